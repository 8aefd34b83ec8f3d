// SGraph3D: reinitialization, the popup menu and its commands, the rotation and elevation
// scroll bars, the animation timer, the double click and the hot-spot test.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "graph3d/SGraph3D.h"
#include "resources/resources.h"

BEGIN_MESSAGE_MAP(SGraph3D, RBaseEnt)
  ZU_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk3D)
  ON_WM_TIMER()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// m_nRotationIncrement is an index into this table. The menu texts in Reinitialize follow the same
// order, so a change here needs the same change there.
constexpr int kIncrements[10] = {15, 10, 5, 2, 1, -1, -2, -5, -10, -15};
const RECT kWholeChart = {50, 50, 4950, 4950};

std::string Res(UINT id) {
  std::string text = zu::resources::Text(id);
  if (text.size() > 79) text.resize(79);
  return text;
}

// The caller owns the new menu until it is attached to a parent; from then on it is destroyed with
// that parent.
HMENU Popup(std::initializer_list<std::pair<const char*, UINT>> items) {
  HMENU menu = ::CreatePopupMenu();
  for (const auto& [text, id] : items) ::AppendMenu(menu, MF_STRING, id, text);
  return menu;
}

// The 16-bit position of a forwarded scroll message, read back signed.
int SignedPosition(UINT position) { return static_cast<int16_t>(static_cast<uint16_t>(position & 0xFFFF)); }

}  // namespace

int SGraph3D::RotationIncrementDegrees() const {
  // An index outside the table falls back to 2, which is 5 degrees. ShowPopupMenu uses the same
  // fallback for its check mark.
  const int i = m_nRotationIncrement >= 0 && m_nRotationIncrement <= 9 ? m_nRotationIncrement : 2;
  return kIncrements[i];
}

int SGraph3D::NextAnimationAngle() const {
  // One correction is enough for an applied angle of 0 to 359, as a step is at most 15 degrees:
  // 350 + 15 wraps to 5, and 10 - 15 wraps to 355.
  int a = RotationIncrementDegrees() + m_nAppliedRotation;
  if (a >= 360) a -= 360;
  else if (a < 0) a += 360;
  return a;
}

void SGraph3D::RepaintWholeChart() {
  if (HWND nw = NotifyWnd()) {
    // SendMessage returns after the receiver has handled the message, so the address of this local
    // copy stays valid. A posted message would outlive it.
    RECT r = kWholeChart;
    ::SendMessage(nw, ZUWM_INVALIDATE, 0, reinterpret_cast<LPARAM>(&r));
    return;
  }
  if (m_hWnd && ::IsWindow(m_hWnd)) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// The order matters: the arrays get their size before the ranges scan them, the cube mapping comes
// before the polygons are built, and the settings in use are chosen last.
BOOL SGraph3D::Reinitialize() {
  // The contour menu below is offered for modes 0 and 1, so the other modes drop the setting.
  if (m_nPolygonMode > 1) m_nShow2DContour = 0;
  // Counted in 64 bits with at least one cell, so an empty chart still gets arrays of size 1 and a
  // product too large for an int skips the sizing.
  const long long cells = static_cast<long long>(std::max(m_nSubsets, 1)) * std::max(m_nPoints, 1);
  try {
    if (cells <= INT32_MAX) {
      const int n = static_cast<int>(cells);
      // The float X array is set to exactly n cells even when double X data is in use, so this one
      // can also be cut.
      if (m_faXData.GetSize() != n) m_faXData.SetSize(n);
      // The arrays in use that are short are grown zero-filled; Y and Z are never cut.
      auto grow = [n](auto& array) {
        const int old = array.GetSize();
        if (old < n) {
          array.SetSize(n);
          for (int i = old; i < n; ++i) array.SetAt(i, 0);
        }
      };
      if (m_nDoubleXData) grow(m_daXData);
      if (m_nDoubleYData) grow(m_daYData);
      else grow(m_faYData);
      if (m_nDoubleZData) grow(m_daZData);
      else grow(m_faZData);
    }
    m_naComparisonSubsetList.RemoveAll();
    // The comparison subsets are the last ones: 2 of 5 subsets lists 3 and 4. A count above the
    // number of subsets leaves the list empty.
    if (m_nComparisonSubsets > 0 && m_nComparisonSubsets <= m_nSubsets)
      for (int s = m_nSubsets - m_nComparisonSubsets; s < m_nSubsets; ++s) m_naComparisonSubsetList.Add(static_cast<UINT>(s));
    // A failure of the base or an exception, such as one from growing an array, returns before the
    // menus and polygons are touched.
    if (!ReinitializeBase()) return FALSE;
  } catch (...) {
    m_bNeedLayout = 0;
    return FALSE;
  }

  // DestroyMenu takes attached submenus with it, so the grid, bounding box and other submenus are
  // created anew below instead of being attached again.
  if (m_hPopupMenu) {
    ::DestroyMenu(m_hPopupMenu);
    m_hPopupMenu = 0;
  }
  // Without a window no menu is built and m_hPopupMenu stays 0, in which case ShowPopupMenu skips
  // its check marks.
  if (m_hWnd) {
    const int mode = m_nPolygonMode;
    m_hGridMenu = ::CreatePopupMenu();
    // The four entries use consecutive ids because OnPopupCommand takes the distance from
    // ZUMC_GRIDBOTH as the new grid value.
    for (UINT i = 0; i < 4; ++i) ::AppendMenu(m_hGridMenu, MF_STRING, ZUMC_GRIDBOTH + i, Res(61999 + i).c_str());
    if (mode != 4 && m_hViewingStyleMenu) ::DeleteMenu(m_hViewingStyleMenu, ZUMC_VIEWMONOSYMBOL, MF_BYCOMMAND);
    m_hPopupMenu = ::CreatePopupMenu();
    HMENU pm = m_hPopupMenu;
    ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hViewingStyleMenu), "&Viewing Style");
    ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hFontSizeMenu), "Font &Size");
    ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hPrecisionMenu), "&Numeric Precision");
    if (m_nAllowDataLabels) ::AppendMenu(pm, MF_STRING, ZUMC_DATALABELS, Res(62055).c_str());
    ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hGridMenu), Res(62038).c_str());
    m_hBoundingBoxMenu = Popup({{"&While Rotating", ZUMC_BOXWHILEROTATING}, {"&Always", ZUMC_BOXALWAYS}, {"&Never", ZUMC_BOXNEVER}});
    ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hBoundingBoxMenu), "&Show Bounding Box");
    if (m_nAllowAnnotationControl) ::AppendMenu(pm, MF_STRING, ZUMC_ANNOTATIONS, Res(62045).c_str());
    if (m_nAllowAnimation) {
      ::AppendMenu(pm, MF_STRING, ZUMC_ROTATIONANIMATION, "&Rotation Animation");
      m_hIncrementMenu = ::CreatePopupMenu();
      static const char* kTexts[10] = {"15 degree", "10 degree", "5 degree",  "2 degree",   "1 degree",
                                       "-1 degree", "-2 degree", "-5 degree", "-10 degree", "-15 degree"};
      for (UINT i = 0; i < 10; ++i) ::AppendMenu(m_hIncrementMenu, MF_STRING, ZUMC_ROTATIONINCREMENT + i, kTexts[i]);
      ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hIncrementMenu), "&Rotation Increment");
      m_hDetailMenu = ::CreatePopupMenu();
      // Mode 4 has no wire frame entry, and the end of this method raises a rotation detail of 0,
      // the value of that entry, to 1.
      if (mode != 4) ::AppendMenu(m_hDetailMenu, MF_STRING, ZUMC_DETAILWIREFRAME, "Wire Frame");
      ::AppendMenu(m_hDetailMenu, MF_STRING, ZUMC_DETAILPLOTSTYLE, "Plotting Style");
      ::AppendMenu(m_hDetailMenu, MF_STRING, ZUMC_DETAILFULL, "Full Detail");
      ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hDetailMenu), "&Rotation Detail");
    }
    if (m_nAllowPlotCustomization) {
      m_hPlotMethodMenu = ::CreatePopupMenu();
      HMENU mm = m_hPlotMethodMenu;
      // The same ids carry different meanings here: method 1 is lines in mode 4 and solid in the
      // others. Hiding an entry does not shift the values of the rest.
      if (mode == 4) {
        if (m_nAllowPoint) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD, "Points");
        if (m_nAllowLine) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD + 1, "Lines");
        if (m_nAllowPointsPlusLine) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD + 2, "Points Plus Lines");
      } else {
        if (m_nAllowWireframe) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD, "Wire Frame");
        if (m_nAllowSolidSurface) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD + 1, "Solid");
        if (m_nAllowSurfaceShading) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD + 2, "Solid with Shading");
        if (mode != 2) {
          // This entry is shown before Pixel although its value is 4 and Pixel's is 3, so menu
          // position and value differ.
          if (m_nAllowSurfaceContour && mode != 3) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD + 4, "Solid with Contour");
          if (m_nAllowPixels) ::AppendMenu(mm, MF_STRING, ZUMC_PLOTMETHOD + 3, "Pixel");
        }
      }
      ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(mm), "&Plotting Method");
      if (mode != 4) {
        m_hShadingMenu = Popup({{"White", ZUMC_SHADINGWHITE}, {"Color", ZUMC_SHADINGCOLOR}});
        ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hShadingMenu), "&Shading Style");
      }
    }
    if (m_nAllow2DContour && (mode == 0 || mode == 1)) {
      m_hContourMenu = Popup({{"Off", ZUMC_CONTOUROFF},
                              {"Contour Lines on Top", ZUMC_CONTOURLINESTOP},
                              {"Contour Lines on Bottom", ZUMC_CONTOURLINESBOTTOM},
                              {"Contour Colors on Top", ZUMC_CONTOURCOLORSTOP},
                              {"Contour Colors on Bottom", ZUMC_CONTOURCOLORSBOTTOM}});
      ::AppendMenu(pm, MF_POPUP, static_cast<UINT_PTR>(m_hContourMenu), "&2D Contour");
    }
    ::AppendMenu(pm, MF_SEPARATOR, 0, nullptr);
    if (m_nAllowMaximize) ::AppendMenu(pm, MF_STRING, ZUMC_MAXIMIZE, "&Maximize");
    if (m_nAllowCustomization) ::AppendMenu(pm, MF_STRING, ZUMC_CUSTOMIZEDIALOG, "&Customization Dialog");
    if (m_nAllowExport) ::AppendMenu(pm, MF_STRING, ZUMC_EXPORTDIALOG, "E&xport Dialog");
    ::AppendMenu(pm, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(pm, MF_STRING, ZUMC_HELP, "&Help");
  }

  // This may rescale the stored data, so it has to run before the polygons are built. When it
  // returns FALSE, the cube factors of the previous run stay.
  const BOOL ranges = ComputeAxisRanges();
  if (ranges) ScaleAxesToCube();
  // The surface follows every change of data and settings: the mesh or bars are rebuilt at
  // each reinitialization, unturned, and the cube with them.
  if (m_nPolygonMode == 0 || m_nPolygonMode == 1) {
    m_nBuiltPolygonMode = m_nPolygonMode;
    BuildPolygons(1);
  } else if (m_nPolygonMode == 2) {
    m_nBuiltPolygonMode = m_nPolygonMode;
    BuildPolygons(2);
  } else {
    m_nBuiltPolygonMode = m_nPolygonMode;
    BuildPolygons(0);
  }
  if (m_nPolygonMode == 4 && m_nRotationDetail == 0) m_nRotationDetail = 1;
  return ReinitializeCustoms();
}

BOOL SGraph3D::ReinitializeCustoms() {
  try {
    m_bReinitialized = 1;
    FreeGdiCache();
    CreateGdiCache();
    RBaseEnt::ReinitializeCustoms();
    const bool custom = m_nUseCustomSettings != 0;
    // The fields in use are copied from the end user's column or the host's. Choices made in the
    // popup menu survive this because OnPopupCommand writes them to the column that will be read
    // here.
    m_nPlottingMethodInUse = custom ? m_nCustomPlottingMethod : m_nPlottingMethod;
    m_nComparisonPlottingMethodInUse = custom ? m_nCustomComparisonPlottingMethod : m_nComparisonPlottingMethod;
    m_nIncludeDataLabelsInUse = custom ? m_nCustomIncludeDataLabels : m_nIncludeDataLabels;
    m_nGridLinesInUse = custom ? m_nCustomGridLines : m_nGridLines;
    m_bReinitialized = 0;
  } catch (...) {
    m_bNeedLayout = 0;
    return FALSE;
  }
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    // The range matches the limits in HandleViewScroll. An equal minimum and maximum, as in the
    // other branch, makes Windows hide the bar.
    if (m_nElevationScrollBar) {
      ::SetScrollRange(m_hWnd, SB_VERT, -50, 50, FALSE);
      ::SetScrollPos(m_hWnd, SB_VERT, m_nElevation, TRUE);
    } else {
      ::SetScrollRange(m_hWnd, SB_VERT, 0, 0, FALSE);
    }
    if (m_nRotationScrollBar) {
      ::SetScrollRange(m_hWnd, SB_HORZ, 0, 359, FALSE);
      ::SetScrollPos(m_hWnd, SB_HORZ, m_nRotationAngle, TRUE);
    } else {
      ::SetScrollRange(m_hWnd, SB_HORZ, 0, 0, FALSE);
    }
  }
  // Sent after the settings and scroll bars are up to date; the failure path above returns without
  // it.
  NotifyCustomsReinit();
  return TRUE;
}

// Check marks are refreshed from the current fields right before the menu opens, so changes made
// elsewhere show as well. The customization entry is grayed while the timer runs.
int SGraph3D::ShowPopupMenu(int x, int y) {
  HMENU pm = m_hPopupMenu;
  if (pm) {
    if (m_nAllowDataLabels)
      ::CheckMenuItem(pm, ZUMC_DATALABELS, MF_BYCOMMAND | (m_nIncludeDataLabelsInUse ? MF_CHECKED : MF_UNCHECKED));
    // The whole group is cleared before one entry is checked, otherwise the previous choice would
    // stay marked.
    UncheckMenuRange(pm, ZUMC_GRIDBOTH, ZUMC_GRIDNONE);
    CheckMenuInRange(pm, ZUMC_GRIDBOTH, m_nGridLinesInUse, 4);
    UncheckMenuRange(pm, ZUMC_BOXWHILEROTATING, ZUMC_BOXNEVER);
    CheckMenuInRange(pm, ZUMC_BOXWHILEROTATING, m_nShowBoundingBox, 3);
    ::CheckMenuItem(pm, ZUMC_ANNOTATIONS, MF_BYCOMMAND | (m_nShowAnnotationsInUse ? MF_CHECKED : MF_UNCHECKED));
    if (m_nAllowAnimation) {
      ::CheckMenuItem(pm, ZUMC_ROTATIONANIMATION, MF_BYCOMMAND | (m_nAnimation ? MF_CHECKED : MF_UNCHECKED));
      UncheckMenuRange(pm, ZUMC_ROTATIONINCREMENT, ZUMC_ROTATIONINCREMENT + 9);
      CheckMenuInRange(pm, ZUMC_ROTATIONINCREMENT,
                       m_nRotationIncrement >= 0 && m_nRotationIncrement <= 9 ? m_nRotationIncrement : 2, 10);
      UncheckMenuRange(pm, ZUMC_DETAILWIREFRAME, ZUMC_DETAILFULL);
      CheckMenuInRange(pm, ZUMC_DETAILWIREFRAME, m_nRotationDetail, 3);
    }
    if (m_nAllowPlotCustomization) {
      UncheckMenuRange(pm, ZUMC_PLOTMETHOD, ZUMC_PLOTMETHOD + 4);
      CheckMenuInRange(pm, ZUMC_PLOTMETHOD, m_nPlottingMethodInUse, m_nPolygonMode == 4 ? 3 : 5);
      if (m_nPolygonMode != 4) {
        UncheckMenuRange(pm, ZUMC_SHADINGWHITE, ZUMC_SHADINGCOLOR);
        CheckMenuInRange(pm, ZUMC_SHADINGWHITE, m_nShadingStyle, 2);
      }
    }
    if (m_nAllow2DContour) {
      UncheckMenuRange(pm, ZUMC_CONTOUROFF, ZUMC_CONTOURCOLORSBOTTOM);
      CheckMenuInRange(pm, ZUMC_CONTOUROFF, m_nShow2DContour, 5);
    }
    ::EnableMenuItem(pm, ZUMC_CUSTOMIZEDIALOG, MF_BYCOMMAND | (m_bTimerRunning ? MF_GRAYED : MF_ENABLED));
  }
  return RBaseEnt::ShowPopupMenu(x, y);
}

BOOL SGraph3D::OnPopupCommand(UINT id) {
  // Returns true when the chosen value is already set, and the command then ends without saving. A
  // changed field and an id outside the range both return false, so the chain below goes on. With
  // ZUMC_GRIDBOTH + 2, a grid value of 2 stops at once, while 0 becomes 2 and is saved.
  auto choose = [&](int& field, UINT first, UINT count) {
    if (id < first || id >= first + count) return false;
    const int value = static_cast<int>(id - first);
    if (field == value) return true;
    field = value;
    return false;
  };
  const UINT methods = m_nPolygonMode == 4 ? 3 : 5;
  if (choose(m_nPlottingMethodInUse, ZUMC_PLOTMETHOD, methods) || choose(m_nGridLinesInUse, ZUMC_GRIDBOTH, 4) ||
      choose(m_nRotationIncrement, ZUMC_ROTATIONINCREMENT, 10) || choose(m_nShowBoundingBox, ZUMC_BOXWHILEROTATING, 3) ||
      choose(m_nRotationDetail, ZUMC_DETAILWIREFRAME, 3) || choose(m_nShow2DContour, ZUMC_CONTOUROFF, 5) ||
      choose(m_nShadingStyle, ZUMC_SHADINGWHITE, 2))
    return TRUE;
  if (id == ZUMC_DATALABELS) m_nIncludeDataLabelsInUse = m_nIncludeDataLabelsInUse ? 0 : 1;
  if (id == ZUMC_ROTATIONANIMATION) m_nAnimation = m_nAnimation ? 0 : 1;

  // The shown values are kept in the end user's column, or with the host's values customized
  // in the host's own.
  const bool host = m_nCustomizeHostValues != 0;
  auto keep = [host](int& custom, int& hostValue, int inUse) { (host ? hostValue : custom) = inUse; };
  keep(m_nCustomPlottingMethod, m_nPlottingMethod, m_nPlottingMethodInUse);
  keep(m_nCustomComparisonPlottingMethod, m_nComparisonPlottingMethod, m_nComparisonPlottingMethodInUse);
  keep(m_nCustomIncludeDataLabels, m_nIncludeDataLabels, m_nIncludeDataLabelsInUse);
  keep(m_nCustomGridLines, m_nGridLines, m_nGridLinesInUse);
  keep(m_nCustomShowAnnotations, m_nShowAnnotations, m_nShowAnnotationsInUse);
  // The flag must name the column just written, or the next ReinitializeCustoms would load the
  // other one and undo the choice.
  m_nUseCustomSettings = host ? 0 : 1;
  if (!host) m_nCustomSettingsSaved = 1;
  FinishPopupCommand(ZUWN_POPUPCOMMAND);
  return TRUE;
}

void SGraph3D::SetRotation(float ax, float ay, float az, int angle) {
  // An angle outside 0 to 359 becomes 0 and is not wrapped, so callers wrap it first, as
  // NextAnimationAngle does.
  if (angle >= 360 || angle < 0) angle = 0;
  // The angle shown is the one in effect.
  m_nRotationAngle = angle;
  if (m_nRotationScrollBar && m_hWnd && ::IsWindow(m_hWnd)) {
    ::SetScrollPos(m_hWnd, SB_HORZ, angle, TRUE);
    if (HWND nw = NotifyWnd()) ::SetScrollPos(nw, SB_HORZ, angle, TRUE);
  }
  // The bars are already set at this point; an unchanged angle then skips turning the polygons.
  // The three axis arguments have no effect.
  if (angle == m_nAppliedRotation) return;
  (void)ax;
  (void)ay;
  (void)az;
  m_nAppliedRotation = angle;
  m_dRotationDegrees = angle;
  // Converts degrees to radians: 90 gives about 1.5708. The projection methods take their sine and
  // cosine from this field.
  m_dRotationRadians = angle / 57.295780181884766;
  // The drawn copies are turned from the unturned masters by the whole angle.
  RefreshTurnedPolygons();
}

void SGraph3D::StartViewChange() {
  // The drawing cache is renewed at the first step of a change and not again until the
  // SB_ENDSCROLL branch clears m_bRotating. A running timer leaves the cache alone.
  if (!m_bRotating) {
    m_bRotating = 1;
    if (!m_bTimerRunning) {
      FreeGdiCache();
      CreateGdiCache();
    }
  }
  m_nCustomized = 1;
}

void SGraph3D::ApplyScrollRotation(int angle) {
  StartViewChange();
  // In this mode the cache is renewed at each scroll step, not just at the first.
  if (m_nPolygonMode == 2) {
    FreeGdiCache();
    CreateGdiCache();
  }
  SetRotation(0.0f, 1.0f, 0.0f, angle);
  RebuildImage();
  RepaintWholeChart();
  // Invalidating alone waits for the next paint message; UpdateWindow paints now, so the picture
  // keeps up with a dragged bar.
  if (!NotifyWnd() && m_hWnd && ::IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
}

void SGraph3D::SetElevation(int e) {
  StartViewChange();
  ApplyElevationParameters(e);
  // While the timer runs, an elevation step also turns the chart by one animation step, as OnTimer
  // would. The image is rebuilt afterwards so that it shows both changes.
  if (m_bTimerRunning) SetRotation(0.0f, 1.0f, 0.0f, NextAnimationAngle());
  RebuildImage();
  RepaintWholeChart();
  if (!NotifyWnd() && m_hWnd && ::IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
}

// Elevations can be negative but arrive as 16 unsigned bits: 0xFFF6 is read back as -10.
void SGraph3D::OnHScroll(UINT code, UINT position, CScrollBar*) { HandleHScroll(code, SignedPosition(position)); }

void SGraph3D::OnVScroll(UINT code, UINT position, CScrollBar*) { HandleVScroll(code, SignedPosition(position)); }

namespace {

// The new position of a bar for one scroll code; false when the step does nothing.
bool ScrollStep(UINT code, int p, int position, int lo, int hi, bool rotating, bool topIsMax, int* out) {
  switch (code) {
    case SB_LINEUP:
      // Line steps are ignored from the first change until SB_ENDSCROLL, so holding the arrow
      // moves the bar by one.
      if (rotating || p == lo) return false;
      *out = p - 1;
      return true;
    case SB_LINEDOWN:
      if (rotating || p == hi) return false;
      *out = p + 1;
      return true;
    case SB_PAGEUP:
      // A page is 15 units, cut off at the limit: from 10 with a lower limit of 0 it goes to 0.
      // Rotation does not wrap round here.
      if (p == lo) return false;
      *out = std::max(lo, p - 15);
      return true;
    case SB_PAGEDOWN:
      if (p == hi) return false;
      *out = std::min(hi, p + 15);
      return true;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: *out = std::clamp(position, lo, hi); return true;
    // For elevation the top of the bar is the highest value, 50, while for rotation it is the
    // lowest, 0.
    case SB_TOP: *out = topIsMax ? hi : lo; return true;
    case SB_BOTTOM: *out = topIsMax ? lo : hi; return true;
    default: return false;
  }
}

}  // namespace

void SGraph3D::HandleHScroll(UINT code, int position) { HandleViewScroll(false, code, position); }

void SGraph3D::HandleVScroll(UINT code, int position) { HandleViewScroll(true, code, position); }

// Both bars share this path: find the position, work out the next one, apply it through
// SetElevation or ApplyScrollRotation, then pass the message on.
void SGraph3D::HandleViewScroll(bool elevation, UINT code, int position) {
  const int bar = elevation ? SB_VERT : SB_HORZ;
  HWND view = ViewWnd();
  if (view && ::IsWindowVisible(view) && ::GetFocus() != view) ::SetFocus(view);
  const bool window = m_hWnd && ::IsWindow(m_hWnd);
  // Without a window there is no bar to ask, so the position comes from the chart's own fields.
  const int p = window ? ::GetScrollPos(m_hWnd, bar) : elevation ? m_nElevation : m_nRotationAngle;
  // The end of scrolling clears the rotating state first, so that the image rebuilt here is drawn
  // as a resting one. The cache is kept if the timer still needs it.
  if (code == SB_ENDSCROLL) {
    m_bRotating = 0;
    if (!m_bTimerRunning) FreeGdiCache();
    RebuildImage();
    RepaintWholeChart();
  } else {
    int next = p;
    // A step that changes nothing also returns before the message is forwarded.
    if (!ScrollStep(code, p, position, elevation ? -50 : 0, elevation ? 50 : 359, m_bRotating != 0, elevation, &next))
      return;
    if (window) ::SetScrollPos(m_hWnd, bar, next, TRUE);
    if (elevation) SetElevation(next);
    else ApplyScrollRotation(next);
  }
  if (!window) return;
  HWND target = NotifyWnd();
  if (!target) target = ::GetParent(m_hWnd);
  if (target && ::IsWindow(target)) {
    // The position is read again because it has just changed. It travels as 16 bits, so -10 is
    // sent as 0xFFF6, the form that OnVScroll reads back.
    const int pos = ::GetScrollPos(m_hWnd, bar);
    ::SendMessage(target, elevation ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<uint16_t>(pos)),
                  static_cast<LPARAM>(m_hWnd));
  }
}

void SGraph3D::OnTimer(UINT_PTR id) {
  if (id != 1) return;
  // Ticks wait while a dialog or a print job of the chart runs.
  if (m_nDialogActive || m_bPrinting) return;
  // The next angle is counted from the applied rotation, so the animation goes on from wherever a
  // scroll has left the chart.
  SetRotation(0.0f, 1.0f, 0.0f, NextAnimationAngle());
  RebuildImage();
  RepaintWholeChart();
}

void SGraph3D::OnLButtonDblClk3D(UINT, CPoint point) {
  // Clearing first keeps a miss from reporting the previous hot spot. The test runs before the
  // notification so that its receiver finds the result in place.
  ClearLastHotSpotKind();
  HitTestHotSpot(point.x, point.y);
  // A double click switches the animation on or off, except with user interaction 0 or 3 or when
  // animation is not allowed.
  if (m_nUserInteraction != 0 && m_nUserInteraction != 3 && m_nAllowAnimation) {
    m_nAnimation = m_nAnimation ? 0 : 1;
    RebuildImage();
    RepaintWholeChart();
  }
  Notify(ZUWN_LBUTTONDBLCLK);
}

// Graph hot spots are tried before data hot spots, and the base class comes last.
void SGraph3D::HitTestHotSpot(int x, int y) {
  int lx = 0, ly = 0;
  // A zero client size (minimized, windowless) is no hit.
  if (!ClientToLogical(x, y, &lx, &ly)) return;
  auto contains = [&](const HOTSPOTDATA& hs) {
    // The right and bottom edges are outside: with left 100 and right 200, 199 hits and 200 does
    // not, so touching rectangles do not both match.
    return lx >= hs.rect.left && lx < hs.rect.right && ly >= hs.rect.top && ly < hs.rect.bottom;
  };
  HOTSPOTDATA hs{};
  // Searching from the end lets the hot spot added last win where several overlap.
  for (int i = static_cast<int>(m_aGraphHotSpots.GetSize()) - 1; i >= 0; --i) {
    m_aGraphHotSpots.GetAt(&hs, i);
    if (contains(hs)) {
      SetLastHotSpot(hs);
      return;
    }
  }
  for (int i = static_cast<int>(m_aDataHotSpots.GetSize()) - 1; i >= 0; --i) {
    m_aDataHotSpots.GetAt(&hs, i);
    if (contains(hs)) {
      SetLastHotSpot(hs);
      // These types are final. Another type is recorded too, but the base test still runs
      // afterwards and may replace it.
      if (hs.nType == ZUHS_DATAPOINT || hs.nType == ZUHS_GRAPH || hs.nType == ZUHS_TABLE) return;
      break;
    }
  }
  // The base test gets the client coordinates as they came in, not the logical ones.
  RBaseEnt::HitTestHotSpot(x, y);
}
