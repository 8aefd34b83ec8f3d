// PieChart: reinitialization with the data check and the popup menu, the settings in
// effect, the popup commands, scrolling from pie to pie and exploding slices by double-click.
#include <zodorodu_host.h>

#include <cmath>
#include <new>
#include <string>

#include "chartbase/framelink.h"
#include "charts/PieChart.h"
#include "charts/PieGeometry.h"

// Keeps the pie's settings in effect and redraws it as the data, the popup menu, the scroll bar
// and double-clicks change it. Reinitialize checks the data and builds the menus, then
// ReinitializeCustoms copies either the host's or the customized settings into the InUse members,
// which the menu check marks and the double-click handler read. Scrolling and double-clicks change
// the stored state first, then reset the image and invalidate the plot area; a menu command ends
// in FinishPopupCommand instead.
BEGIN_MESSAGE_MAP(PieChart, RBaseEnt)
  ON_WM_VSCROLL()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

// The six group percent commands have consecutive ids; the range tests and the subtraction in
// OnPopupCommand rely on that.
constexpr UINT kGroupPercentLast = ZUMC_GROUPPERCENT + 5;

bool Interactive(int setting) { return setting == 1 || setting == 2; }

}  // namespace

// With 4 pies a stored position of 9 gives pie 4 and a stored 0 gives pie 1. The member itself is
// left uncorrected, so read the pie through here.
int PieChart::PieShown() const {
  if (!m_bSubsetScrolling) return 1;
  // The position comes from the host, a stream or the thumb: only a pie that exists is shown.
  int pie = m_nSubsetScrollPos;
  if (pie < 1) pie = 1;
  if (pie > m_nSubsets) pie = m_nSubsets < 1 ? 1 : m_nSubsets;
  return pie;
}

// pie counts from 1, q from 0. For 3 pies of 4 points, pie 2 and q 1 give cell 1 * 4 + 1 = 5 with
// m_nDataOrder set and 1 * 3 + 1 = 4 without. Widening before the multiplication keeps large
// counts from overflowing int.
long long PieChart::SliceCell(int pie, int q) const {
  if (m_nDataOrder) return static_cast<long long>(pie - 1) * m_nPoints + q;
  return static_cast<long long>(q) * m_nSubsets + (pie - 1);
}

long long PieChart::ExplodeFlagCell(int q) const {
  // The flags live in the Y cells in the data order: of the pie shown when double-clicks
  // explode per pie, else of the first pie.
  return SliceCell(m_nSliceHotSpots == 2 ? PieShown() : 1, q);
}

BOOL PieChart::Reinitialize() {
  try {
    // Counts below 1 are taken as 1, so the array never ends up empty. The product is 64-bit so
    // that the test below sees the true size before it is cast to int; the throw is caught here
    // and returns FALSE.
    const long long cells = static_cast<long long>(m_nSubsets < 1 ? 1 : m_nSubsets) * (m_nPoints < 1 ? 1 : m_nPoints);
    if (cells > INT32_MAX) throw std::bad_alloc();
    if (m_faXData.GetSize() != cells) {
      const int old = m_faXData.GetSize();
      m_faXData.SetSize(static_cast<int>(cells));
      for (int i = old; i < cells; ++i) m_faXData.SetAt(i, 0.0f);
    }
    if (!ReinitializeBase()) return FALSE;
    // Exploding by double-click needs point hot spots: OnLButtonDblClk acts on a slice only for a
    // ZUHS_POINT hit.
    if (m_nSliceHotSpots) m_nPointHotSpots = 1;
    if (m_nSubsets > 1) {
      m_bSubsetScrolling = 1;
      m_nSubsetScrollMax = m_nSubsets;
    } else {
      m_bSubsetScrolling = 0;
    }
    m_bScrollRedraws = m_bSubsetScrolling;

    // The check covers the cells of all pies: one negative, infinite or NaN value rejects the
    // data. The negated comparisons catch NaN, which fails every ordering test. One pie may still
    // sum to 0 if another does not; PlanPie then plans nothing for it.
    double total = 0.0;
    bool valid = true;
    for (int i = 0; i < m_faXData.GetSize(); ++i) {
      const double v = m_faXData.GetAt(i);
      if (!(v >= 0.0) || !std::isfinite(v)) valid = false;
      total += v;
    }
    if (!valid || !(total > 0.0) || !std::isfinite(total)) {
      m_bNeedLayout = 0;
      zu::chartbase::Debug(ZUDBG_INVALIDDATA);
      return FALSE;
    }

    if (m_hWnd) {
      // The top menu has to go first: DestroyMenu takes attached submenus along, and IsMenu then
      // tells which handles are still left to destroy.
      if (m_hPopupMenu && ::IsMenu(m_hPopupMenu)) ::DestroyMenu(m_hPopupMenu);
      m_hPopupMenu = 0;
      // Submenus of the previous menu went with it; one that never got into a menu goes now.
      for (HMENU* sub : {&m_hDataLabelTypeMenu, &m_hGroupPercentMenu}) {
        if (*sub && ::IsMenu(*sub)) ::DestroyMenu(*sub);
        *sub = 0;
      }
      if (m_hViewingStyleMenu) ::DeleteMenu(m_hViewingStyleMenu, ZUMC_VIEWMONOSYMBOL, MF_BYCOMMAND);
      m_hDataLabelTypeMenu = CreatePopupMenu();
      AppendPopupItem(m_hDataLabelTypeMenu, 62070, ZUMC_PIELABELPERCENT);
      AppendPopupItem(m_hDataLabelTypeMenu, 62071, ZUMC_PIELABELVALUE);
      m_hGroupPercentMenu = CreatePopupMenu();
      // Text ids and command ids run in step, so entry i can be turned back into the value i by
      // subtraction.
      for (UINT i = 0; i < 6; ++i)
        AppendPopupItem(m_hGroupPercentMenu, 62072 + i, ZUMC_GROUPPERCENT + i);
      m_hPopupMenu = CreatePopupMenu();
      AppendStyleSubmenus(m_hPopupMenu);
      AppendPopupSubmenu(m_hPopupMenu, m_hDataShadowsMenu, 62037);
      AppendPopupSubmenu(m_hPopupMenu, m_hDataLabelTypeMenu, 62078);
      AppendPopupSubmenu(m_hPopupMenu, m_hGroupPercentMenu, 62079);
      AppendPopupTail(m_hPopupMenu);
    }
    return ReinitializeCustoms();
  } catch (const CException&) {
    m_bNeedLayout = 0;
    return FALSE;
  } catch (const std::bad_alloc&) {
    m_bNeedLayout = 0;
    return FALSE;
  }
}

// m_bReinitialized is 1 only while the settings are being replaced. It is back to 0 before
// NotifyCustomsReinit, and the exception path clears it as well.
BOOL PieChart::ReinitializeCustoms() {
  try {
    m_bReinitialized = 1;
    RBaseEnt::ReinitializeCustoms();
    if (m_nUseCustomSettings) {
      m_nGroupPercentInUse = m_nCustomGroupPercent;
      m_nDataLabelTypeInUse = m_nCustomDataLabelType;
      m_nSliceModeInUse = m_nCustomSliceMode;
    } else {
      m_nGroupPercentInUse = m_nGroupPercent;
      m_nDataLabelTypeInUse = m_nDataLabelType;
      // The slice mode has no host setting, so without custom settings it is 0 and neither slice
      // list is used.
      m_nSliceModeInUse = 0;
    }
    // This points at a member array and owns nothing. It follows the slice mode, so it must be set
    // after it.
    m_pSlicesInUse = m_nSliceModeInUse == 2 ? &m_naSlicesToChart : &m_naPointIndex;
    if (m_hWnd && ::IsWindow(m_hWnd)) {
      // A range of 1 to m_nSubsets makes the scroll position the pie number itself. An equal
      // minimum and maximum hides the bar.
      if (m_bSubsetScrolling) {
        ::SetScrollRange(m_hWnd, SB_VERT, 1, m_nSubsets, FALSE);
        ::SetScrollPos(m_hWnd, SB_VERT, PieShown(), TRUE);
      } else {
        ::SetScrollRange(m_hWnd, SB_VERT, 0, 0, TRUE);
      }
      ::SetScrollRange(m_hWnd, SB_HORZ, 0, 0, TRUE);
    }
    FindLongestValueText();
    m_bReinitialized = 0;
    NotifyCustomsReinit();
    return TRUE;
  } catch (const CException&) {
  } catch (const std::bad_alloc&) {
  }
  m_bReinitialized = 0;
  m_bNeedLayout = 0;
  return FALSE;
}

// Both groups are cleared before marking, so at most one entry in each stays checked. A value
// outside the menu, such as a group percent of 7, leaves its group unmarked.
int PieChart::ShowPopupMenu(int x, int y) {
  if (m_hPopupMenu) {
    for (UINT id : {static_cast<UINT>(ZUMC_PIELABELPERCENT), static_cast<UINT>(ZUMC_PIELABELVALUE)})
      ::CheckMenuItem(m_hPopupMenu, id, MF_BYCOMMAND | MF_UNCHECKED);
    for (UINT id = ZUMC_GROUPPERCENT; id <= kGroupPercentLast; ++id)
      ::CheckMenuItem(m_hPopupMenu, id, MF_BYCOMMAND | MF_UNCHECKED);
    if (m_nDataLabelTypeInUse == 0 || m_nDataLabelTypeInUse == 1)
      ::CheckMenuItem(m_hPopupMenu, ZUMC_PIELABELPERCENT + m_nDataLabelTypeInUse, MF_BYCOMMAND | MF_CHECKED);
    if (m_nGroupPercentInUse >= 0 && m_nGroupPercentInUse <= 5)
      ::CheckMenuItem(m_hPopupMenu, ZUMC_GROUPPERCENT + m_nGroupPercentInUse, MF_BYCOMMAND | MF_CHECKED);
  }
  return RBaseEnt::ShowPopupMenu(x, y);
}

// Ids outside both groups go straight to the shared steps below. When PickMenuValue returns false
// the command counts as handled, but those steps are skipped.
BOOL PieChart::OnPopupCommand(UINT id) {
  if (id == ZUMC_PIELABELPERCENT || id == ZUMC_PIELABELVALUE) {
    const int value = static_cast<int>(id - ZUMC_PIELABELPERCENT);
    if (!PickMenuValue(m_nCustomizeHostValues != 0, value, m_nDataLabelType, m_nDataLabelTypeInUse)) return TRUE;
  } else if (id >= ZUMC_GROUPPERCENT && id <= kGroupPercentLast) {
    const int value = static_cast<int>(id - ZUMC_GROUPPERCENT);
    if (!PickMenuValue(m_nCustomizeHostValues != 0, value, m_nGroupPercent, m_nGroupPercentInUse)) return TRUE;
  }
  // One switch selects all three custom settings together, so all three are copied from the values
  // in use; copying just the changed one would bring back old values of the others.
  if (m_nCustomizeHostValues) {
    m_nUseCustomSettings = 0;
  } else {
    m_nCustomDataLabelType = m_nDataLabelTypeInUse;
    m_nCustomGroupPercent = m_nGroupPercentInUse;
    m_nCustomSliceMode = m_nSliceModeInUse;
    m_nUseCustomSettings = 1;
    m_nCustomSettingsSaved = 1;
  }
  FinishPopupCommand(ZUWN_POPUPCOMMAND);
  return TRUE;
}

// Works in image units and converts to pixels only for its own window: with an image 5000 wide in
// a client 1000 wide, a graph area starting at 500 is inset by 16 to 516 and becomes pixel 103.
// With a notify window, updateNow has no effect.
void PieChart::InvalidatePlotArea(BOOL updateNow) {
  const int m = static_cast<int>(0.0033 * m_nImageWidth);
  RECT r{m_rectGraphArea.left + m, m_rectGraphArea.top + m, m_rectGraphArea.right - m, m_rectGraphArea.bottom - m};
  // The message carries the address of a local, so it must be sent, not posted.
  if (HWND nw = NotifyWnd()) {
    ::SendMessage(nw, ZUWM_INVALIDATE, 0, reinterpret_cast<LPARAM>(&r));
    return;
  }
  if (!m_hWnd || !::IsWindow(m_hWnd) || m_nImageWidth <= 0 || m_nImageHeight <= 0) return;
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  const double sx = static_cast<double>(client.right) / m_nImageWidth;
  const double sy = static_cast<double>(client.bottom) / m_nImageHeight;
  RECT px{static_cast<int>(r.left * sx), static_cast<int>(r.top * sy), static_cast<int>(r.right * sx),
          static_cast<int>(r.bottom * sy)};
  ::InvalidateRect(m_hWnd, &px, FALSE);
  if (updateNow) ::UpdateWindow(m_hWnd);
}

// m_bScrolling stays 1 during the immediate repaint, so OnVScroll ignores scroll messages arriving
// meanwhile. The position is stored before the image is reset.
void PieChart::ScrollToPie(int pie) {
  m_bScrolling = 1;
  m_nCustomized = 1;
  m_nSubsetScrollPos = pie;
  ResetImage(ZURI_SUBSETS, 0, 0);
  InvalidatePlotArea(TRUE);
  m_bScrolling = 0;
}

// PieScrollStep decides what happens. Dragging the thumb moves just the box; the pie changes when
// the thumb is released. At either end kStop returns early, so the parent hears nothing.
void PieChart::OnVScroll(UINT code, UINT position, CScrollBar*) {
  if (m_bScrolling || !m_bSubsetScrolling) return;
  if (m_hWnd && ::IsWindowVisible(m_hWnd) && ::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
  const zu::pie::ScrollStep step =
      zu::pie::PieScrollStep(code, PieShown(), static_cast<int>(position), m_nSubsets);
  switch (step.kind) {
    case zu::pie::ScrollStep::kStop: return;
    case zu::pie::ScrollStep::kMoveBox: ::SetScrollPos(m_hWnd, SB_VERT, step.pie, TRUE); break;
    case zu::pie::ScrollStep::kShow:
      ::SetScrollPos(m_hWnd, SB_VERT, step.pie, TRUE);
      ScrollToPie(step.pie);
      break;
    case zu::pie::ScrollStep::kForwardOnly: break;
  }
  HWND target = NotifyWnd();
  if (!target && m_hWnd) target = ::GetParent(m_hWnd);
  if (target && ::IsWindow(target)) {
    // Read back after the step, so the parent gets the resulting position.
    const int pos = ::GetScrollPos(m_hWnd, SB_VERT);
    ::SendMessage(target, WM_VSCROLL, MAKEWPARAM(code, pos), static_cast<LPARAM>(m_hWnd));
  }
}

// Clearing the hot spot type first keeps an earlier hit from counting when this one misses. The
// grouped slice stands for several slices and cannot be toggled, so it goes to the base class.
void PieChart::OnLButtonDblClk(UINT flags, CPoint point) {
  m_nHotSpotType = 0;
  HitTestHotSpot(point.x, point.y);
  if (!Interactive(m_nUserInteraction)) {
    RBaseEnt::OnLButtonDblClk(flags, point);
    return;
  }
  if (m_nSliceHotSpots && m_nHotSpotType == ZUHS_POINT && m_hsLast.nData1 != zu::pie::kOtherPoint &&
      m_hsLast.nData1 >= 0) {
    const int q = m_hsLast.nData1;
    // Mode 1 edits the list of exploded slices; other modes flip a flag in the Y data.
    if (m_nSliceModeInUse == 1) {
      int found = -1;
      for (int i = 0; i < m_naSlicesToExplode.GetSize(); ++i)
        if (static_cast<int>(m_naSlicesToExplode.GetAt(i)) == q) {
          found = i;
          break;
        }
      if (found >= 0)
        m_naSlicesToExplode.RemoveAt(found);
      else
        m_naSlicesToExplode.Add(static_cast<UINT>(q));
    } else {
      const long long cell = ExplodeFlagCell(q);
      if (cell < 0 || cell >= INT32_MAX) return;
      // A host that never set flags has an empty Y array: it grows, zero-filled, to the cell.
      if (m_faYData.GetSize() <= cell) {
        const int old = m_faYData.GetSize();
        m_faYData.SetSize(static_cast<int>(cell) + 1);
        for (int i = old; i <= cell; ++i) m_faYData.SetAt(i, 0.0f);
      }
      const float v = m_faYData.GetAt(static_cast<int>(cell));
      // The flag is truncated to int: 0.5 counts as not exploded and becomes 1, while 2 becomes 0.
      m_faYData.SetAt(static_cast<int>(cell), static_cast<int>(v) == 0 ? 1.0f : 0.0f);
    }
    ResetImage(ZURI_SUBSETS, 0, 0);
    m_nCustomized = 1;
    InvalidatePlotArea(FALSE);
    return;
  }
  RBaseEnt::OnLButtonDblClk(flags, point);
}
