// Scrolling and paging of the graph engine: the two scroll-bar handlers (subset and point
// pages, sliding a zoomed range), the page redraws and the invalidation of the plot and
// table areas; and the engine's message map.
#include <algorithm>
#include <cmath>

#include "engine/BaseGrph.h"
#include "engine/zoombox.h"

// OnVScroll and OnHScroll are also called directly, by each other, so a scroll can enter either
// handler without a window message.
BEGIN_MESSAGE_MAP(BaseGrph, RBaseEnt)
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

// Zoom bars run from 1 to this value whatever the data. ZoomScrollSteps and SlideZoomScales repeat
// the number as a literal, so all three must change together.
constexpr int kZoomBar = 30000;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The new position of a bar for a scroll code, or -1 when the request is dropped (an end of
// the bar reached, a code that moves nothing). Thumb positions are held inside the bar.
int MoveBar(UINT code, int pos, int thumb, int line, int page, int last) {
  // Positions start at 1, which leaves -1 free as the "dropped" answer. With last 10 and page 5, a
  // page down from 8 stops at 10, and the next one is dropped, so no redraw follows.
  switch (code) {
    case SB_LINEUP: return pos <= 1 ? -1 : std::max(1, pos - line);
    case SB_LINEDOWN: return pos >= last ? -1 : std::min(last, pos + line);
    case SB_PAGEUP: return pos <= 1 ? -1 : std::max(1, pos - page);
    case SB_PAGEDOWN: return pos >= last ? -1 : std::min(last, pos + page);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return Clamp(thumb, 1, last);
    case SB_TOP: return 1;
    case SB_BOTTOM: return last;
    default: return -1;
  }
}

// The two ends travel as moves of their own, not as fractions: position 1 divided by 30000 is
// small but not zero.
zu::engine::ZoomBarMove BarMove(UINT code) {
  if (code == SB_TOP) return zu::engine::ZoomBarMove::Top;
  if (code == SB_BOTTOM) return zu::engine::ZoomBarMove::Bottom;
  return zu::engine::ZoomBarMove::Position;
}

// One scale of a zoom bar: its whole range, the zoomed span and its free room, and the zoom
// range it moves.
struct ZoomScale {
  // free is the range less the span, so it is zero or negative when the zoom covers the whole
  // range.
  double rangeMin, rangeMax, span, free;
  double* lo;
  double* hi;
};

// The zoomed ranges of a bar's two scales after its move to next; the second follows the bar's
// position only when it has room to move.
void SlideZoomScales(UINT code, int next, bool fromTop, const ZoomScale& first, const ZoomScale& second) {
  const zu::engine::ZoomBarMove move = BarMove(code);
  const double f = next / 30000.0;
  zu::engine::SlideZoomRange(move, f, first.rangeMin, first.rangeMax, first.span, first.free, fromTop, first.lo, first.hi);
  if (move != zu::engine::ZoomBarMove::Position || second.free > 0.0)
    zu::engine::SlideZoomRange(move, f, second.rangeMin, second.rangeMax, second.span, second.free, fromTop, second.lo,
                               second.hi);
}
}  // namespace

BOOL BaseGrph::ZoomScrollSteps(double span, double free, int* line, int* page) {
  *line = 1;
  *page = 1;
  const double r = span / free;
  // The negated test also rejects a NaN free part, and the finite test rejects the result of
  // dividing by zero or by a tiny value.
  if (!(free > 0.0) || !std::isfinite(r)) return FALSE;
  // The limits are applied while the values are still doubles, because converting one too large
  // for an int is undefined. A ratio of 3 gives a page of 90000, held to 30000.
  const double l = std::trunc(r * 1500.0000223517418);
  const double p = std::trunc(r * 30000.0);
  *line = l > kZoomBar ? kZoomBar : (l < 1.0 ? 1 : static_cast<int>(l));
  *page = p > kZoomBar ? kZoomBar : (p < 1.0 ? 1 : static_cast<int>(p));
  return TRUE;
}

// The rectangle is zeroed first, so a caller gets an empty one when there is no view window. FALSE
// also covers a window whose client area has no width or height.
BOOL BaseGrph::ViewClientRect(RECT* rc) const {
  *rc = RECT{};
  HWND view = ViewWnd();
  if (!view || !::IsWindow(view)) return FALSE;
  ::GetClientRect(view, rc);
  return rc->right > 0 && rc->bottom > 0;
}

// Image units become pixels by one factor per axis, with 5000 standing in for an image size not
// yet set. The casts cut fractions: width 5000 on a 1000 pixel client turns 333 into 66.
CRect BaseGrph::LogicalToClient(const CRect& r, const RECT& client) const {
  const float sx = static_cast<float>(client.right) / static_cast<float>(m_nImageWidth > 0 ? m_nImageWidth : 5000);
  const float sy = static_cast<float>(client.bottom) / static_cast<float>(m_nImageHeight > 0 ? m_nImageHeight : 5000);
  return CRect(static_cast<int>(static_cast<float>(r.left) * sx), static_cast<int>(static_cast<float>(r.top) * sy),
               static_cast<int>(static_cast<float>(r.right) * sx),
               static_cast<int>(static_cast<float>(r.bottom) * sy));
}

void BaseGrph::InvalidateLogical(const CRect& r) {
  if (HWND nw = NotifyWnd()) {
    // The message carries a pointer to this local copy. That works because SendMessage returns
    // only after the receiver has handled it; a posted message would find the copy gone.
    RECT copy = r;
    ::SendMessage(nw, ZUWM_INVALIDATE, 0, reinterpret_cast<LPARAM>(&copy));
    return;
  }
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  const CRect px = LogicalToClient(r, client);
  ::InvalidateRect(m_hWnd, &px, FALSE);
}

// Tells the notify window, or the parent when there is none, in the layout of a scroll-bar
// control's message: code in the low word, position in the high word, own window as sender. Zoom
// positions up to 30000 fit the 16 bits.
void BaseGrph::ForwardScroll(UINT message, UINT code, int position) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  HWND target = NotifyWnd();
  if (!target) target = ::GetParent(m_hWnd);
  if (!target || !::IsWindow(target)) return;
  ::SendMessage(target, message, MAKEWPARAM(code, static_cast<UINT>(position)), static_cast<LPARAM>(m_hWnd));
}

void BaseGrph::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
  // In the horizontal layout the two bars swap roles. The flag makes OnHScroll go straight to
  // PointScroll; without it the handlers would call each other endlessly.
  if (m_nHorizontal && !m_bScrollForwarding) {
    m_bScrollForwarding = 1;
    OnHScroll(code, position, bar);
    m_bScrollForwarding = 0;
    return;
  }
  SubsetScroll(code, position);
}

void BaseGrph::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
  // The cursor step brings its point into view through here: that always pages the points.
  if (m_nHorizontal && !m_bScrollForwarding && !m_bCursorScroll) {
    m_bScrollForwarding = 1;
    OnVScroll(code, position, bar);
    m_bScrollForwarding = 0;
    return;
  }
  PointScroll(code, position);
}

namespace {
void TakeFocus(HWND w) {
  // Focus is taken only by a visible window that lacks it, so repeated scroll messages do not set
  // it again.
  if (w && ::IsWindow(w) && ::IsWindowVisible(w) && ::GetFocus() != w) ::SetFocus(w);
}

// Moves a bar (the window's, else the stored position) for a scroll code and shows the new
// position on the window's bar; -1 when the request is dropped.
int MoveScrollBar(HWND wnd, int barId, int stored, UINT code, UINT position, int line, int page, int last) {
  // The clamp makes a bar that still reads 0 start at 1, and pulls back a position left beyond a
  // shortened bar.
  const int pos = Clamp(wnd ? ::GetScrollPos(wnd, barId) : stored, 1, last);
  const int next = MoveBar(code, pos, static_cast<int>(position), line, page, last);
  if (next >= 0 && wnd) ::SetScrollPos(wnd, barId, next, TRUE);
  return next;
}

// Moves a zoom bar by the steps of the zoomed span and its free part; movable tells whether the
// range can slide at all.
int MoveZoomBar(HWND wnd, int barId, int stored, UINT code, UINT position, double span, double free, BOOL* movable) {
  // When the range cannot slide, both steps are 1 and the bar still moves; the caller must test
  // movable before changing any range.
  int line = 1, page = 1;
  *movable = BaseGrph::ZoomScrollSteps(span, free, &line, &page);
  return MoveScrollBar(wnd, barId, stored, code, position, line, page, kZoomBar);
}
}  // namespace

// Handles the subset direction in two modes: paging through subsets, or sliding the zoomed Y
// ranges. Both move the bar first, then redraw through ScrollSubsets, then forward the new
// position.
void BaseGrph::SubsetScroll(UINT code, UINT position) {
  // m_bScrolling is set while a redraw runs, so a scroll message arriving from inside that redraw
  // is dropped.
  if (m_bScrolling || (!m_bSubsetScrolling && !m_bZoomScrollY)) return;
  const bool zoom = m_nZoomStyle == 0 && m_nZoomed && m_bZoomScrollY;
  // The bar and the forwarded message must match the swap made in OnVScroll and OnHScroll.
  const int barId = m_nHorizontal ? SB_HORZ : SB_VERT;
  const UINT message = m_nHorizontal ? WM_HSCROLL : WM_VSCROLL;
  HWND wnd = m_hWnd && ::IsWindow(m_hWnd) ? m_hWnd : 0;
  TakeFocus(wnd);
  if (!zoom) {
    const int next = MoveScrollBar(wnd, barId, m_nSubsetScrollPos, code, position, 1,
                                   std::max(1, m_nScrollingSubsetsInUse), std::max(1, m_nSubsetScrollMax));
    if (next < 0) return;
    // While the thumb is dragged only the bar moves and the target is told; the redraw waits for a
    // later code such as SB_THUMBPOSITION.
    if (code != SB_THUMBTRACK) ScrollSubsets(next);
    // The window is tested again because messages sent during the redraw run other code that may
    // have destroyed it.
    if (m_hWnd && ::IsWindow(m_hWnd)) ForwardScroll(message, code, next);
    return;
  }
  // A range of 0 to 100 zoomed to 20 to 30 gives span 10 and free 90. Only the first axis of each
  // side is read.
  const double spanL = m_dYAxisZoomMax[0] - m_dYAxisZoomMin[0];
  const double freeL = m_dYAxisRangeMax[0] - m_dYAxisRangeMin[0] - spanL;
  const double spanR = m_dRYAxisZoomMax[0] - m_dRYAxisZoomMin[0];
  const double freeR = m_dRYAxisRangeMax[0] - m_dRYAxisRangeMin[0] - spanR;
  BOOL movable = FALSE;
  // The left axis, when in view, sets the step sizes and decides whether anything slides;
  // otherwise the right one does.
  const bool left = m_bYAxisInView[0] != 0;
  const int next =
      MoveZoomBar(wnd, barId, m_nYZoomScrollPos, code, position, left ? spanL : spanR, left ? freeL : freeR, &movable);
  if (next < 0) return;
  if (code == SB_THUMBTRACK) {
    ForwardScroll(message, code, next);
    return;
  }
  // The ranges must change before ScrollSubsets, which may paint at once.
  if (movable)
    SlideZoomScales(code, next, true,
                    ZoomScale{m_dYAxisRangeMin[0], m_dYAxisRangeMax[0], spanL, freeL, &m_dYAxisZoomMin[0], &m_dYAxisZoomMax[0]},
                    ZoomScale{m_dRYAxisRangeMin[0], m_dRYAxisRangeMax[0], spanR, freeR, &m_dRYAxisZoomMin[0],
                              &m_dRYAxisZoomMax[0]});
  m_nYZoomScrollPos = next;
  // The subset page stays as it is: the zoom position has its own member.
  ScrollSubsets(m_nSubsetScrollPos);
  if (m_hWnd && ::IsWindow(m_hWnd)) ForwardScroll(message, code, next);
}

void BaseGrph::PointScroll(UINT code, UINT position) {
  if (m_bScrolling || !m_bPointScrolling) return;
  // Unlike the subset direction, sliding here also requires the object type kObjectSGraph.
  const bool zoom = m_nZoomStyle == 0 && m_nZoomed && m_nObjectType == kObjectSGraph && m_nScrollZoomedX;
  const int barId = m_nHorizontal ? SB_VERT : SB_HORZ;
  const UINT message = m_nHorizontal ? WM_VSCROLL : WM_HSCROLL;
  HWND wnd = m_hWnd && ::IsWindow(m_hWnd) ? m_hWnd : 0;
  TakeFocus(wnd);
  if (!zoom) {
    // The last position is the one that still fills the page: 100 points shown 20 at a time end at
    // 81, which shows points 81 to 100.
    const int next = MoveScrollBar(wnd, barId, m_nPointScrollPos, code, position, 1, std::max(1, m_nPointsToGraphInUse),
                                   std::max(1, m_nPoints - m_nPointsToGraphInUse + 1));
    if (next < 0) return;
    if (code != SB_THUMBTRACK) ScrollPoints(next);
    if (m_hWnd && ::IsWindow(m_hWnd)) ForwardScroll(message, code, next);
    return;
  }
  // A date axis keeps its end in a separate member, while the start is shared by both kinds.
  const double end = m_nDateTimeXAxis ? m_dDateXAxisEnd : m_dXAxisRangeMax;
  const double spanX = m_dXAxisZoomMax - m_dXAxisZoomMin;
  const double freeX = end - m_dXAxisRangeMin - spanX;
  const double spanT = m_dTXAxisZoomMax - m_dTXAxisZoomMin;
  const double freeT = m_dTXAxisRangeMax - m_dTXAxisRangeMin - spanT;
  BOOL movable = FALSE;
  const int next = MoveZoomBar(wnd, barId, m_nPointScrollPos, code, position, m_bXAxisInUse ? spanX : spanT,
                               m_bXAxisInUse ? freeX : freeT, &movable);
  if (next < 0) return;
  if (code == SB_THUMBTRACK) {
    ForwardScroll(message, code, next);
    return;
  }
  if (movable)
    SlideZoomScales(code, next, false, ZoomScale{m_dXAxisRangeMin, end, spanX, freeX, &m_dXAxisZoomMin, &m_dXAxisZoomMax},
                    ZoomScale{m_dTXAxisRangeMin, m_dTXAxisRangeMax, spanT, freeT, &m_dTXAxisZoomMin, &m_dTXAxisZoomMax});

  // Point paging and X zoom share m_nPointScrollPos, so here ScrollPoints stores the zoom
  // position.
  ScrollPoints(next);
  if (m_hWnd && ::IsWindow(m_hWnd)) ForwardScroll(message, code, next);
}

// Stores the subset page, marks the image for rebuilding, then invalidates just the areas that
// depend on it. A call made while another redraw runs returns before storing the position.
void BaseGrph::ScrollSubsets(int position) {
  if (m_bScrolling) return;
  m_nSubsetScrollPos = position;
  m_bScrolling = 1;
  m_nCustomized = 1;
  const int graphed = m_pSubsetsToGraph ? static_cast<int>(m_pSubsetsToGraph->GetSize()) : 0;
  int w = 0;
  // Estimates the width of one legend entry: a third of the axis for a single subset, else the
  // axis shared by the first row's entries. An axis of 3000 with 5 entries gives 600.
  if (graphed == 1) w = static_cast<int>(m_nXAxisLength / 3.0);
  else if (m_nLegendRow1 >= 1) w = m_nXAxisLength / m_nLegendRow1;
  const int extra = m_nLegendRow2 >= 1 ? 2 * m_nLegendTextHeight : 0;
  const int sy = static_cast<int>(m_fScaleY);
  const int sx = static_cast<int>(m_fScaleX);
  const CRect& g = m_rectGraphArea;
  // In these modes the whole image is reset, so one large rectangle replaces the separate legend,
  // plot and table areas.
  if (m_bHistogram || m_nHorizontal || m_bZoomScrollY) {
    ResetImage(kResetTotal, 0, 0);
    InvalidateLogical(CRect(50, 50, 4950, 4950));
  } else {
    ResetImage(kResetSubsets, 0, 0);
    const int h = m_nLegendTextHeight;
    // Invalidates one legend row of n entries. Side legends ignore n and the row, since their
    // strip spans the full side.
    auto strip = [&](int n, bool secondRow) {
      CRect r;
      switch (m_nLegendStyle) {
        case 0:
          // The first row sits higher when a second exists. With text height 50, graph top 1000
          // and extra 100, it starts at 800 and the second at 900.
          r.top = g.top - 2 * h - (secondRow ? 0 : extra);
          r.left = g.left;
          r.right = g.left + n * w;
          r.bottom = r.top + 2 * h - sy;
          break;
        case 1: {
          const int add = secondRow ? extra : 0;
          if (m_nGraphAndTableInUse >= 1) {
            r.bottom = m_rectTable.bottom + 2 * h + m_nShadowDepthX + add;
            r.left = m_rectTable.left;
            r.right = m_rectTable.left + n * w;
          } else {
            // The legend lies below whatever is drawn under the plot, and the layout decides which
            // X axis that is.
            int rooms = m_nTXAxisLayout ? h / 8 + m_nTXTitleHeight + m_nShadowDepthX + m_nTXLabelHeight + m_nTXTickLength
                                        : m_nXTitleHeight + m_nXLabelHeight + m_nXTickLength;
            r.bottom = g.bottom + 2 * h + rooms + add;
            r.left = g.left;
            r.right = g.left + n * w;
          }
          // The top is taken before the bottom grows by sy, so the extra unit lengthens the strip
          // and does not shift it.
          r.top = r.bottom - 2 * h;
          r.bottom += sy;
          break;
        }
        case 2: r = CRect(static_cast<int>(2 * m_fScaleX), g.top, g.left, m_nImageHeight - static_cast<int>(2 * m_fScaleY)); break;
        case 3:
          r = CRect(g.right, g.top, m_nImageWidth - static_cast<int>(2 * m_fScaleX),
                    m_nImageHeight - static_cast<int>(2 * m_fScaleY));
          break;
        default: return;
      }
      InvalidateLogical(r);
    };
    if (m_nGraphAndTableInUse != 1) {
      // With 4 entries in the first row and 6 subsets in use, the strips cover 4 and then 2
      // entries.
      const int n = std::min(m_nLegendRow1, m_nScrollingSubsetsInUse);
      strip(n, false);
      if ((m_nLegendStyle == 0 || m_nLegendStyle == 1) && m_nScrollingSubsetsInUse > m_nLegendRow1)
        strip(m_nScrollingSubsetsInUse - m_nLegendRow1, true);
    }
    InvalidatePlotArea(FALSE);
    if (m_nGraphAndTableInUse >= 1) {
      CRect r;
      r.left = static_cast<int>(5 * m_fScaleX);
      r.top = m_rectTable.top + m_nTableTextHeight / 4;
      r.right = m_rectTable.right - sx;
      // Without separate table subsets, or in a histogram, the height is one text row per
      // scrolling subset; otherwise the area reaches the table's bottom.
      r.bottom = (m_nSubsetsToTableInUse == 0 || m_bHistogram) ? r.top + m_nTableTextHeight * m_nScrollingSubsetsInUse
                                                                : m_rectTable.bottom - sy;
      InvalidateLogical(r);
    }
  }
  // Paints at once while m_bScrolling is still set, so scrolls raised by the painting are ignored.
  // With a notify window the painting is left to that window.
  if (!NotifyWnd() && m_hWnd && ::IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
  m_bScrolling = 0;
}

void BaseGrph::ScrollPoints(int position) {
  if (m_bScrolling) return;
  m_bScrolling = 1;
  m_nCustomized = 1;
  m_nPointScrollPos = position;
  // A zoomed range or a histogram needs the full reset; plain paging renews only the plot with its
  // axis labels and the table.
  if (m_bHistogram || (m_nZoomStyle == 0 && m_nZoomed && m_nObjectType == kObjectSGraph)) {
    ResetImage(kResetTotal, 0, 0);
    InvalidateLogical(CRect(25, 25, 4975, 4975));
  } else {
    ResetImage(kResetPoints, 0, 0);
    InvalidatePlotArea(TRUE);
    InvalidateTableArea();
  }
  if (!NotifyWnd() && m_hWnd && ::IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
  m_bScrolling = 0;
}

void BaseGrph::InvalidatePlotArea(BOOL withAxisMargins) {
  if (m_nGraphAndTableInUse == 1) return;
  CRect r = m_rectGraphArea;
  // A small margin around the plot, growing with the image: a width of 5000 gives 11 units.
  const int m = static_cast<int>(static_cast<float>(m_nImageWidth) * 0.002366f);
  r.left -= m;
  r.top -= m;
  r.right += m;
  // Paging points changes the axis labels, so their room is added; paging subsets passes FALSE and
  // gets just the plain margin.
  if (withAxisMargins) {
    if (m_nHorizontal) {
      r.left -= m_nYLabelWidth + m_nYTickLength;
    } else if (m_bXAxisInUse) {
      // The area takes nearly the full logical width, replacing the margins set above, so labels
      // reaching past the plot's sides are covered too.
      r.left = 25;
      r.right = 4975;
      if (m_nTXAxisLayout == 0) r.bottom += m_nXLabelHeight + 2 * m_nXTickLength;
      else r.top -= m_nXLabelHeight + 2 * m_nXTickLength;
    }
  } else {
    r.bottom += m;
  }
  const bool annotations = m_nShowAnnotationsInUse || m_nShowXAxisAnnotations;
  // The second X axis, or annotations with a title, lie on the side opposite the first axis, so
  // the layout test extends the other edge.
  if (m_bTXAxisInUse || (!m_szXAxisAnnotationTitle.IsEmpty() && annotations)) {
    if (m_nTXAxisLayout == 0) r.top -= m_nTXLabelHeight + 2 * m_nTXTickLength;
    else r.bottom += m_nTXLabelHeight + 2 * m_nTXTickLength;
  }
  InvalidateLogical(r);
}

void BaseGrph::InvalidateTableArea() {
  if (m_nGraphAndTableInUse < 1) return;
  CRect r = m_rectTable;
  r.left += static_cast<int>(m_fScaleX);
  r.right -= static_cast<int>(m_fScaleX);
  // With the value 1 InvalidatePlotArea does nothing, so the tick and label room above the table
  // has to be added here.
  if (m_nGraphAndTableInUse == 1) r.top -= m_nXTickLength + m_nXLabelHeight;
  InvalidateLogical(r);
}
