// PGraph's mouse: a click on a data point moves the data cursor, a drag inside the polar
// rectangle draws a zoom box that enlarges the circle when released, and the value under
// the mouse is written into the window's top-left corner.
#include <zodorodu_host.h>

#include <cstring>
#include <string>

#include "charts/PGraph.h"
#include "charts/PolarGeometry.h"

// Runs the zoom box across three handlers: a press sets m_bRubberBand and captures the mouse,
// moves stretch m_rectRubberBand, and the release erases the box and turns it into a zoom. The box
// is kept in client pixels, while the chart's rectangles are in image units and pass through
// ToClient before they are compared with it. The box is drawn by inversion, so its rectangle may
// change only between an erasing and a drawing call. Cursor positions index the lists of graphed
// subsets and points, and MoveCursor turns them into the list entries.
BEGIN_MESSAGE_MAP(PGraph, BaseGrph)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// R2_NOT inverts the pixels under the pen, so outlining the same rectangle a second time brings
// the old picture back and nothing beneath has to be saved.
void Outline(HDC dc, const RECT& r) {
  const int old = SetROP2(dc, R2_NOT);
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.top);
  LineTo(dc, r.right, r.bottom);
  LineTo(dc, r.left, r.bottom);
  LineTo(dc, r.left, r.top);
  SetROP2(dc, old);
}

}  // namespace

// Both outputs are written even when the result is false; without a live window they are 0. True
// also means the image sizes are positive, which ToClient relies on for its divisions.
bool PGraph::ClientSize(int* w, int* h) const {
  RECT rc{};
  HWND view = ViewWnd();
  if (view && ::IsWindow(view)) ::GetClientRect(view, &rc);
  *w = rc.right;
  *h = rc.bottom;
  return rc.right > 0 && rc.bottom > 0 && m_nImageWidth > 0 && m_nImageHeight > 0;
}

// With an image 5000 units wide and a client area of 800 pixels, a left edge of 2500 becomes 400.
// Fractions are cut off.
RECT PGraph::ToClient(const RECT& r, int w, int h) const {
  // Logical units to client pixels; y by the image height.
  return RECT{static_cast<int>(static_cast<double>(r.left) * w / m_nImageWidth),
              static_cast<int>(static_cast<double>(r.top) * h / m_nImageHeight),
              static_cast<int>(static_cast<double>(r.right) * w / m_nImageWidth),
              static_cast<int>(static_cast<double>(r.bottom) * h / m_nImageHeight)};
}

void PGraph::DrawRubberBand() {
  HWND target = ViewWnd();
  if (!target) return;
  HDC dc = ::GetDC(target);
  if (!dc) return;
  Outline(dc, m_rectRubberBand);
  ::ReleaseDC(target, dc);
}

void PGraph::OnLButtonDown(UINT flags, CPoint point) {
  if (m_nUserInteraction == 0 || m_nUserInteraction == 3) return;
  if (m_nMouseCursorControl && m_nCursorMode >= 1 && m_nCursorMode <= 3 && !m_bHistogram &&
      !m_nUseRandomPointsToGraphInUse) {
    // Cleared first, so that the type left by an earlier test cannot pass for a hit on a data
    // point.
    m_nHotSpotType = 0;
    HitTestHotSpot(point.x, point.y);
    if (m_nHotSpotType == ZUHS_DATAPOINT) {
      m_nCursorSubset2 = PositionIn(m_pSubsetsToGraph, m_nHotSpotSubset);
      // The plain position in the graphed points, as MoveCursor reads it.
      m_nCursorPoint2 = PositionIn(m_pPointsToGraph, m_nHotSpotPoint);
      DrawCursor(0, 1);
    }
  }
  // With m_nGraphHotSpot set, a plain press does not start a box and Shift is needed; otherwise a
  // nonzero m_nMouseState is enough.
  const bool asked = m_nGraphHotSpot ? (flags & MK_SHIFT) != 0 : m_nMouseState != 0;
  int w = 0, h = 0;
  if (!m_nZoomed && asked && m_nZoomMode && !m_bHistogram && !m_nUseRandomPointsToGraphInUse && ClientSize(&w, &h)) {
    const RECT polar = ToClient(m_rectPolar, w, h);
    if (point.x >= polar.left && point.x < polar.right && point.y >= polar.top && point.y < polar.bottom) {
      m_bRubberBand = 1;
      // The box starts without extent and is not drawn yet. The first move erases it before
      // drawing, which marks nothing because an empty outline has no length.
      m_rectRubberBand = CRect(point.x, point.y, point.x, point.y);
      // The capture keeps moves and the release coming here when the mouse leaves the window in
      // mid-drag.
      if (m_hWnd) ::SetCapture(m_hWnd);
      return;
    }
  }
  RBaseEnt::OnLButtonDown(flags, point);
}

void PGraph::OnMouseMove(UINT flags, CPoint point) {
  int w = 0, h = 0;
  const bool sized = ClientSize(&w, &h);
  if (sized && m_nCursorPromptTracking && m_nGraphAndTableInUse != 1) {
    char text[256] = {};
    CPoint at = point;
    if (GetPromptText(&at, text)) {
      // The trailing blanks, painted with an opaque background, wipe the end of a longer text
      // shown before.
      const std::string shown = std::string(text, strnlen(text, sizeof text - 1)) + "     ";
      HWND target = ViewWnd();
      if (HDC dc = target ? ::GetDC(target) : 0) {
        // Restoring this state deselects the new font, which has to happen before the font is
        // deleted.
        const int saved = ::SaveDC(dc);
        HFONT font = ::CreateFont(static_cast<int>(::GetSystemMetrics(SM_CYMENU) / 1.5), 0, 0, 0, 400, 0, 0, 0,
                                  static_cast<DWORD>(m_nCharSet & 0xFF), 2, 1, 2, 16, m_szLabelFontInUse);
        ::SelectObject(dc, font);
        ::SetBkMode(dc, OPAQUE);
        ::SetTextColor(dc, m_crDeskForeColorInUse);
        ::SetBkColor(dc, m_crDeskBackColorInUse);
        ::SetTextAlign(dc, TA_LEFT | TA_TOP);
        ::TextOut(dc, 6, 3, shown.c_str(), static_cast<int>(shown.size()));
        ::RestoreDC(dc, saved);
        ::DeleteObject(font);
        ::ReleaseDC(target, dc);
      }
    }
  }
  if (m_bRubberBand && sized) {
    const RECT polar = ToClient(m_rectPolar, w, h);
    const RECT area = ToClient(m_rectGraphArea, w, h);
    int x = point.x < polar.left ? polar.left : (point.x > polar.right ? polar.right : point.x);
    int y = point.y < polar.top ? polar.top : (point.y > polar.bottom ? polar.bottom : point.y);
    // The box keeps the plot area's shape.
    const double dx = x - m_rectRubberBand.left, dy = y - m_rectRubberBand.top;
    const double areaH = area.bottom - area.top;
    const double A = areaH != 0 ? (area.right - area.left) / areaH : 0.0;
    const double B = dy != 0 ? std::abs(dx / dy) : 0.0;
    // A is the plot area's width over height, B the box's. With A = 2, a drag of 100 by 100 is too
    // tall and its height becomes 50; a drag of 300 by 100 is too wide and its width becomes 200.
    // The signs of dx and dy survive, so dragging up or left works too.
    if (A > B && A != 0) {
      y = m_rectRubberBand.top + static_cast<int>(dy * B / A);
    } else if (B != 0) {
      x = m_rectRubberBand.left + static_cast<int>(dx * A / B);
    }
    if (x != m_rectRubberBand.right || y != m_rectRubberBand.bottom) {
      DrawRubberBand();
      m_rectRubberBand.right = x;
      m_rectRubberBand.bottom = y;
      DrawRubberBand();
    }
  }
  RBaseEnt::OnMouseMove(flags, point);
}

void PGraph::OnLButtonUp(UINT flags, CPoint point) {
  if (!m_bRubberBand) {
    RBaseEnt::OnLButtonUp(flags, point);
    return;
  }
  // Erases the box while its rectangle is still the one last drawn.
  DrawRubberBand();
  m_bRubberBand = 0;
  ::ReleaseCapture();
  int w = 0, h = 0;
  ClientSize(&w, &h);
  const zu::polar::Zoom z = zu::polar::ZoomFromBox(m_rectRubberBand, w, h, m_rectPolar, m_rectGraphArea,
                                                   m_nImageWidth, m_nZoomMinDrag, m_nZoomMinDrag2);
  if (!z.zoom) {
    RBaseEnt::OnLButtonUp(flags, point);
    return;
  }
  // The zoom values are stored before ResetImage so that the rebuild can use them. m_nZoomed also
  // keeps OnLButtonDown from starting another box.
  m_nZoomAnchorX = z.anchorX;
  m_nZoomAnchorY = z.anchorY;
  m_fZoomAnchorX = z.fAnchorX;
  m_fZoomAnchorY = z.fAnchorY;
  m_fZoomGrowth = z.growth;
  m_nZoomed = 1;
  m_nCustomized = 1;
  ResetImage(ZURI_TOTAL, 0, 0);
  if (HWND nw = NotifyWnd()) {
    RECT r{75, 75, 4925, 4925};
    ::SendMessage(nw, ZUWM_INVALIDATE, 0, reinterpret_cast<LPARAM>(&r));
  } else if (m_hWnd) {
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
  }
  Notify(ZUWN_ZOOMIN);
  RBaseEnt::OnLButtonUp(flags, point);
}

void PGraph::MoveCursor(int action) {
  if (m_nCursorMode == 0) return;
  BaseGrph::MoveCursor(action);
  // Positions index the graphed lists; one outside them (a host's, a stream's) is clamped.
  auto at = [](const NCUIntArray* list, int& pos) -> int {
    // An empty or absent list gives position 0 and entry 0. With the list {4, 7, 9}, position 5 is
    // written back as 2 and the result is 9.
    if (!list || list->GetSize() == 0) {
      pos = 0;
      return 0;
    }
    if (pos < 0) pos = 0;
    if (pos >= list->GetSize()) pos = list->GetSize() - 1;
    return static_cast<int>(list->GetAt(pos));
  };
  m_nCursorPoint = at(m_pPointsToGraph, m_nCursorPoint2);
  m_nCursorSubset = at(m_pSubsetsToGraph, m_nCursorSubset2);
  m_bCursorStepping = 1;
  // Taken after the clamping, so a difference found after Notify comes from the notification and
  // not from the clamp.
  const int subset2 = m_nCursorSubset2, point2 = m_nCursorPoint2;
  Notify(ZUWN_CURSORSTEPPED);
  // A position the host set while handling the notification is taken over.
  if (m_nCursorSubset2 != subset2) m_nCursorSubset = at(m_pSubsetsToGraph, m_nCursorSubset2);
  if (m_nCursorPoint2 != point2) m_nCursorPoint = at(m_pPointsToGraph, m_nCursorPoint2);
  m_bCursorStepping = 0;
  // A polar chart never scrolls to the cursor.
  DrawCursor(0, 1);
}
