// Mouse zooming of the graph engine: the rubber band dragged over the plot area, its ranges
// on every axis it covers, and the zoomed rebuild; also the data cursor by mouse and the
// prompt tracking of a mouse move.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/BaseGrph.h"
#include "engine/zoombox.h"

namespace {

constexpr double kThin = 2.9999999242136255e-05;

}  // namespace

int BaseGrph::PositionIn(const NCUIntArray* list, int value) {
  if (!list) return 0;
  for (int i = 0; i < list->GetSize(); ++i)
    if (static_cast<int>(list->GetAt(i)) == value) return i;
  return 0;
}

void BaseGrph::DrawRubberBand(HDC hdc) {
  if (!hdc) return;
  CDC dc;
  dc.Attach(hdc);
  const int saved = dc.SaveDC();
  dc.SetMapMode(MM_TEXT);
  dc.SetROP2(R2_NOT);
  const CRect& b = m_rectRubberBand;
  if (m_nZoomStyle < 2) {
    const POINT pts[5] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}, {b.left, b.top}};
    dc.Polyline(pts, 5);
  } else {
    dc.MoveTo(b.left, b.top);
    dc.LineTo(b.right, b.bottom);
  }
  dc.RestoreDC(saved);
  dc.Detach();
}

namespace {

// The band drawn once on the view window's DC.
void BandOnView(BaseGrph& g, HWND view) {
  if (!view || !::IsWindow(view)) return;
  HDC dc = ::GetDC(view);
  if (!dc) return;
  g.DrawRubberBand(dc);
  ::ReleaseDC(view, dc);
}

}  // namespace

void BaseGrph::OnLButtonDown(UINT flags, CPoint point) {
  m_bMouseCaptured = m_nZoomStyle == 2 ? 1 : 0;
  RECT cr{};
  if (!ViewClientRect(&cr) || m_nUserInteraction == 0 || m_nUserInteraction == 3) {
    RBaseEnt::OnLButtonDown(flags, point);
    return;
  }
  const bool randomPoints = m_nUseRandomPointsToGraphInUse != 0;
  if (m_nMouseCursorControl && m_nCursorMode >= 1 && m_nCursorMode <= 3 && !m_bHistogram && !randomPoints) {
    ClearLastHotSpotKind();
    HitTestHotSpot(point.x, point.y);
    if (m_nHotSpotType == ZUHS_DATAPOINT) {
      m_nCursorSubset2 = PositionIn(m_pSubsetsToGraph, m_hsLast.nData1);
      int q = PositionIn(m_pPointsToGraph, m_hsLast.nData2);
      if (m_nObjectType == kObjectGraph && m_pPointsToGraph && m_pPointsToGraph->GetSize() > 0)
        q += static_cast<int>(m_pPointsToGraph->GetAt(0));
      m_nCursorPoint2 = q;
    }
    DrawCursor(0, 1);
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  }
  if (m_nZoomMode != 0 && !m_bHistogram && !randomPoints) {
    ClearLastHotSpotKind();
    HitTestHotSpot(point.x, point.y);
    const bool allowed = m_nHotSpotType == ZUHS_NONE || (m_nHotSpotType == ZUHS_GRAPH && (flags & MK_SHIFT));
    CRect area = LogicalToClient(m_rectGraphArea, cr);
    area.DeflateRect(1, 1);
    if (allowed && area.PtInRect(point)) {
      m_bRubberBand = 1;
      m_rectRubberBand = CRect(point.x, point.y, point.x, point.y);
      const bool fullHeight = m_nZoomMode == 1 ? !m_nHorizontal : (m_nZoomMode == 2 && m_nHorizontal);
      const bool fullWidth = m_nZoomMode == 2 ? !m_nHorizontal : (m_nZoomMode == 1 && m_nHorizontal);
      if (fullHeight) m_rectRubberBand.top = m_rectRubberBand.bottom = area.top;
      if (fullWidth) m_rectRubberBand.left = m_rectRubberBand.right = area.left;
      ::SetCapture(m_hWnd);
      return;
    }
  }
  RBaseEnt::OnLButtonDown(flags, point);
}

void BaseGrph::OnMouseMove(UINT flags, CPoint point) {
  m_ptLastMouseMove = point;
  RECT cr{};
  if (!ViewClientRect(&cr)) {
    RBaseEnt::OnMouseMove(flags, point);
    return;
  }
  if (m_nCursorMode == 4 || m_nCursorMode == 5) {
    if (m_nMouseCursorControl) {
      m_nCursorSubset = point.y;
      if (m_nCursorMode == 5) m_nCursorPoint = point.x;
    }
    DrawCursor(0, 1);
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  }
  if (m_nCursorPromptTracking && m_nGraphAndTableInUse != 1) {
    char text[kPromptTextMax + 8];
    if (GetPromptText(&point, text)) {
      std::strcat(text, "     ");
      HWND view = ViewWnd();
      if (HDC hdc = ::GetDC(view)) {
        CDC dc;
        dc.Attach(hdc);
        const int saved = dc.SaveDC();
        dc.SetMapMode(MM_TEXT);
        DrawPromptText(&dc, text);
        dc.RestoreDC(saved);
        dc.Detach();
        ::ReleaseDC(view, hdc);
      }
    }
  }
  if (m_bRubberBand) {
    const CRect area = LogicalToClient(m_rectGraphArea, cr);
    CPoint p(std::clamp<int>(point.x, area.left - 1, area.right + 1), std::clamp<int>(point.y, area.top - 2, area.bottom + 1));
    const bool fullHeight = m_nZoomMode == 1 ? !m_nHorizontal : (m_nZoomMode == 2 && m_nHorizontal);
    const bool fullWidth = m_nZoomMode == 2 ? !m_nHorizontal : (m_nZoomMode == 1 && m_nHorizontal);
    if (fullHeight) p.y = area.bottom + 1;
    if (fullWidth) p.x = area.right + 1;
    if (p.x != m_rectRubberBand.right || p.y != m_rectRubberBand.bottom) {
      HWND view = ViewWnd();
      BandOnView(*this, view);
      m_rectRubberBand.right = p.x;
      m_rectRubberBand.bottom = p.y;
      BandOnView(*this, view);
    }
  }
  RBaseEnt::OnMouseMove(flags, point);
}

namespace {

struct ZoomSnapshot {
  NCUIntArray axes;
  NCFloatArray shares;
  double yMin[6], yMax[6], ryMin[6], ryMax[6];
  double xMin, xMax, txMin, txMax;
  int top, bottom;
};

// The zoom state of g copied into the snapshot, or back from it (restore).
void CopyZoomState(BaseGrph& g, ZoomSnapshot& snap, bool restore) {
  auto copy = [restore](auto& live, auto& kept) {
    if (restore) live = kept;
    else kept = live;
  };
  if (restore) {
    g.m_naZoomAxes.Copy(snap.axes);
    g.m_faZoomAxisShares.RemoveAll();
    for (int i = 0; i < snap.shares.GetSize(); ++i) g.m_faZoomAxisShares.Add(snap.shares.GetAt(i));
  } else {
    snap.axes.Copy(g.m_naZoomAxes);
    snap.shares.RemoveAll();
    for (int i = 0; i < g.m_faZoomAxisShares.GetSize(); ++i) snap.shares.Add(g.m_faZoomAxisShares.GetAt(i));
  }
  for (int i = 0; i < 6; ++i) {
    copy(g.m_dYAxisZoomMin[i], snap.yMin[i]);
    copy(g.m_dYAxisZoomMax[i], snap.yMax[i]);
    copy(g.m_dRYAxisZoomMin[i], snap.ryMin[i]);
    copy(g.m_dRYAxisZoomMax[i], snap.ryMax[i]);
  }
  copy(g.m_dXAxisZoomMin, snap.xMin);
  copy(g.m_dXAxisZoomMax, snap.xMax);
  copy(g.m_dTXAxisZoomMin, snap.txMin);
  copy(g.m_dTXAxisZoomMax, snap.txMax);
  copy(g.m_nZoomTopAxis, snap.top);
  copy(g.m_nZoomBottomAxis, snap.bottom);
}

}  // namespace

// The values at the zoom box's corners on every axis, on the axes' scales.
struct BaseGrph::ZoomCorners {
  zu::engine::ZoomBoxCorners box;  // logical units
  int kU = 0, kL = 0;              // the view axes of the upper and lower corners
  double yU = 0, yL = 0, ryU = 0, ryL = 0, xU = 0, xL = 0, txU = 0, txL = 0;
};

// The end of a drag: a box big enough zooms into its ranges (style 0 and 1) or records the line
// (style 2); the host is told of the zoom.
void BaseGrph::OnLButtonUp(UINT flags, CPoint point) {
  RECT cr{};
  if (!m_bRubberBand || !ViewClientRect(&cr)) {
    if (m_bRubberBand) {
      m_bRubberBand = 0;
      ::ReleaseCapture();
    }
    RBaseEnt::OnLButtonUp(flags, point);
    return;
  }
  BandOnView(*this, ViewWnd());
  m_bRubberBand = 0;
  ::ReleaseCapture();
  const CRect band = m_rectRubberBand;
  if (m_nZoomStyle < 2 &&
      (std::abs(band.left - band.right) < m_nZoomMinDrag || std::abs(band.top - band.bottom) < m_nZoomMinDrag2)) {
    RBaseEnt::OnLButtonUp(flags, point);
    return;
  }
  const int views = ViewAxisCount();
  if (views < 1) {
    RBaseEnt::OnLButtonUp(flags, point);
    return;
  }
  ZoomCorners c;
  c.box = ZoomBoxInLogicalUnits(band, cr);
  c.kU = AxisBandAt(c.box.upperY, 0);
  c.kL = AxisBandAt(c.box.lowerY, views - 1);
  ZoomSnapshot snap;
  CopyZoomState(*this, snap, false);
  m_nZoomTopAxis = ViewAxisData(c.kU);
  m_nZoomBottomAxis = ViewAxisData(c.kL);
  ReadZoomCorners(&c);
  SetZoomRanges(c);
  if (m_nZoomStyle >= 1) {
    if (m_nObjectType == kObjectGraph && m_bPointScrolling) {
      m_dXAxisZoomMin += m_nPointScrollPos - 1;
      m_dXAxisZoomMax += m_nPointScrollPos - 1;
    }
    if (m_nZoomStyle == 1) m_nZoomed = 1;
    HWND self = m_hWnd;
    RBaseEnt::OnLButtonUp(flags, point);
    if (self && ::IsWindow(self)) Notify(ZUWN_ZOOMIN);
    return;
  }
  SetZoomAxes(c);
  if (m_nObjectType == kObjectGraph && !ZoomGraphPoints()) {
    // A refused zoom leaves the view as it was: the next rebuild shows the old ranges.
    CopyZoomState(*this, snap, true);
    RBaseEnt::OnLButtonUp(flags, point);
    return;
  }
  m_nZoomed = 1;
  ReinitializeCustoms();
  m_nCustomized = 1;
  ResetImage(kResetTotal, 0, 0);
  InvalidateView();
  HWND self = m_hWnd;
  Notify(ZUWN_ZOOMIN);
  if (self && ::IsWindow(self) && CWnd::FromHandlePermanent(self) == this) RBaseEnt::OnLButtonUp(flags, point);
}

// The box's corners in logical units, the upper one limited to the top of the bands and the
// lower one to their bottom.
zu::engine::ZoomBoxCorners BaseGrph::ZoomBoxInLogicalUnits(const CRect& band, const RECT& client) const {
  int bandTop = 32000, bandBottom = -32000;
  for (int k = 0; k < ViewAxisCount(); ++k) {
    bandTop = std::min<int>(bandTop, m_rectAxisArea[k].top);
    bandBottom = std::max<int>(bandBottom, m_rectAxisArea[k].bottom);
  }
  return zu::engine::ResolveZoomBox(band.left, band.top, band.right, band.bottom, m_nZoomStyle == 2, m_nHorizontal != 0,
                                    client.right, client.bottom, bandTop, bandBottom);
}

// The view axis whose band holds logical y, else fallback.
int BaseGrph::AxisBandAt(int y, int fallback) const {
  for (int k = 0; k < ViewAxisCount(); ++k)
    if (y >= m_rectAxisArea[k].top && y <= m_rectAxisArea[k].bottom) return k;
  return fallback;
}

// A view end as the zoom stores it: decades turned to values, except in the decade style.
double BaseGrph::ZoomViewEnd(double v, int log) const {
  return (log && m_nZoomStyle != 0) ? std::pow(10.0, v) : v;
}

// The values at the corners, limited to the view; a zoom mode that keeps one direction whole
// takes that direction's view ends.
void BaseGrph::ReadZoomCorners(ZoomCorners* c) const {
  const CRect& plot = m_rectGraphArea;
  // A corner value limited to the view range; upper corners limit from above, lower from below.
  auto limit = [&](double v, double vmin, double vmax, int log, bool upper) {
    // v is on the axis scale (decades when logarithmic).
    if (upper && v > vmax) v = vmax;
    if (!upper && v < vmin) v = vmin;
    return ZoomViewEnd(v, log);
  };
  auto xAt = [&](int x, int y, bool upper) {
    const double f = (m_nHorizontal ? (y - plot.top) : (x - plot.left)) / m_dXAxisUnits;
    return limit(m_dXAxisViewMin + f, m_dXAxisViewMin, m_dXAxisViewMax, m_bXAxisViewLog, upper);
  };
  auto txAt = [&](int x, bool upper) {
    const double f = (x - plot.left) / m_dTXAxisUnits;
    return limit(m_dTXAxisViewMin + f, m_dTXAxisViewMin, m_dTXAxisViewMax, m_bTXAxisViewLog, upper);
  };
  auto yAt = [&](int x, int y, int k, bool right, bool upper) {
    const double units = right ? m_dRYAxisUnits[k] : m_dYAxisUnits[k];
    const double vmin = right ? m_dRYAxisViewMin[k] : m_dYAxisViewMin[k];
    const double vmax = right ? m_dRYAxisViewMax[k] : m_dYAxisViewMax[k];
    const int log = right ? m_bRYAxisViewLog[k] : m_bYAxisViewLog[k];
    const double f =
        m_nHorizontal ? (x - plot.left) / (right ? m_dRYAxisUnits[0] : m_dYAxisUnits[0]) : (m_rectAxisArea[k].bottom - y) / units;
    return limit(vmin + f, vmin, vmax, log, upper);
  };
  const zu::engine::ZoomBoxCorners& b = c->box;
  c->yU = yAt(b.upperX, b.upperY, c->kU, false, true), c->yL = yAt(b.lowerX, b.lowerY, c->kL, false, false);
  c->ryU = yAt(b.upperX, b.upperY, c->kU, true, true), c->ryL = yAt(b.lowerX, b.lowerY, c->kL, true, false);
  c->xU = xAt(b.upperX, b.upperY, true), c->xL = xAt(b.lowerX, b.lowerY, false);
  c->txU = txAt(b.upperX, true), c->txL = txAt(b.lowerX, false);
  if (m_nZoomMode == 1) {
    c->yU = ZoomViewEnd(m_dYAxisViewMax[c->kU], m_bYAxisViewLog[c->kU]);
    c->yL = ZoomViewEnd(m_dYAxisViewMin[c->kL], m_bYAxisViewLog[c->kL]);
    c->ryU = ZoomViewEnd(m_dRYAxisViewMax[c->kU], m_bRYAxisViewLog[c->kU]);
    c->ryL = ZoomViewEnd(m_dRYAxisViewMin[c->kL], m_bRYAxisViewLog[c->kL]);
  } else if (m_nZoomMode == 2) {
    c->xU = ZoomViewEnd(m_dXAxisViewMax, m_bXAxisViewLog);
    c->xL = ZoomViewEnd(m_dXAxisViewMin, m_bXAxisViewLog);
    c->txU = ZoomViewEnd(m_dTXAxisViewMax, m_bTXAxisViewLog);
    c->txL = ZoomViewEnd(m_dTXAxisViewMin, m_bTXAxisViewLog);
  }
}

// The zoom ranges of the first slot and the X axes: the corners' values, or the whole view
// when the box is too thin on that axis (the line style records its ends as they are).
void BaseGrph::SetZoomRanges(const ZoomCorners& c) {
  const bool lineStyle = m_nZoomStyle == 2;
  const int kU = c.kU, kL = c.kL;
  if (lineStyle || kU != kL || std::fabs(c.yU - c.yL) > kThin) {
    m_dYAxisZoomMin[0] = c.yL, m_dYAxisZoomMax[0] = c.yU;
  } else {
    m_dYAxisZoomMin[0] = ZoomViewEnd(m_dYAxisViewMin[kL], m_bYAxisViewLog[kL]);
    m_dYAxisZoomMax[0] = ZoomViewEnd(m_dYAxisViewMax[kU], m_bYAxisViewLog[kU]);
  }
  if (lineStyle || kU != kL || std::fabs(c.ryU - c.ryL) > kThin) {
    m_dRYAxisZoomMin[0] = c.ryL, m_dRYAxisZoomMax[0] = c.ryU;
  } else {
    m_dRYAxisZoomMin[0] = ZoomViewEnd(m_dRYAxisViewMin[kL], m_bRYAxisViewLog[kL]);
    m_dRYAxisZoomMax[0] = ZoomViewEnd(m_dRYAxisViewMax[kU], m_bRYAxisViewLog[kU]);
  }
  if (m_nDateTimeMode || lineStyle || std::fabs(c.xU - c.xL) > kThin) {
    m_dXAxisZoomMin = c.xL, m_dXAxisZoomMax = c.xU;
  } else {
    m_dXAxisZoomMin = ZoomViewEnd(m_dXAxisViewMin, m_bXAxisViewLog);
    m_dXAxisZoomMax = ZoomViewEnd(m_dXAxisViewMax, m_bXAxisViewLog);
  }
  if (lineStyle || std::fabs(c.txU - c.txL) > kThin) {
    m_dTXAxisZoomMin = c.txL, m_dTXAxisZoomMax = c.txU;
  } else {
    m_dTXAxisZoomMin = ZoomViewEnd(m_dTXAxisViewMin, m_bTXAxisViewLog);
    m_dTXAxisZoomMax = ZoomViewEnd(m_dTXAxisViewMax, m_bTXAxisViewLog);
  }
}

// Style 0: the axes shown while zoomed, from the upper corner's band down to the lower one's,
// each with its range and the share of the height it gets.
void BaseGrph::SetZoomAxes(const ZoomCorners& c) {
  m_naZoomAxes.RemoveAll();
  m_faZoomAxisShares.RemoveAll();
  const int kU = c.kU, kL = c.kL, uy = c.box.upperY, ly = c.box.lowerY;
  const float h = static_cast<float>(ly - uy) > 0.0f ? static_cast<float>(ly - uy) : 1.0f;
  if (!(m_naOverlapMultiAxes.GetSize() > 0 && m_naViewBands.GetSize() > 0)) {
    if (kU == kL) {
      SetZoomSlot(0, kU, m_dYAxisZoomMin[0], m_dYAxisZoomMax[0], m_dRYAxisZoomMin[0], m_dRYAxisZoomMax[0]);
      m_faZoomAxisShares.Add(1.0f);
      return;
    }
    int t = 0;
    for (int i = kU; i <= kL; ++i, ++t) {
      const CRect& a = m_rectAxisArea[i];
      if (i == kU) {
        SetZoomSlot(t, i, ViewEndOf(i, false, false), c.yU, ViewEndOf(i, true, false), c.ryU);
        m_faZoomAxisShares.Add(static_cast<float>(a.bottom - uy) / h);
      } else if (i < kL) {
        SetZoomSlot(t, i, ViewEndOf(i, false, false), ViewEndOf(i, false, true), ViewEndOf(i, true, false),
                    ViewEndOf(i, true, true));
        m_faZoomAxisShares.Add(static_cast<float>(a.bottom - a.top) / h);
      } else {
        SetZoomSlot(t, i, c.yL, ViewEndOf(i, false, true), c.ryL, ViewEndOf(i, true, true));
        m_faZoomAxisShares.Add(static_cast<float>(ly - a.top) / h);
      }
    }
    return;
  }
  SetZoomOverlapAxes(c, h);
}

// The same over groups of overlapping axes: the first axis of a group takes the corner's value,
// the others the same fraction of their own range; each group adds one share.
void BaseGrph::SetZoomOverlapAxes(const ZoomCorners& c, float h) {
  const int views = ViewAxisCount();
  const int kU = c.kU, kL = c.kL, uy = c.box.upperY, ly = c.box.lowerY;
  auto frac = [&](int k, double v, bool right) {
    const double vmin = right ? m_dRYAxisViewMin[k] : m_dYAxisViewMin[k];
    const double vmax = right ? m_dRYAxisViewMax[k] : m_dYAxisViewMax[k];
    return static_cast<float>(vmax - vmin != 0.0 ? (vmax - v) / (vmax - vmin) : 0.0);
  };
  const float fU = frac(kU, c.yU, false), fL = frac(kL, c.yL, false);
  const float rfU = frac(kU, c.ryU, true), rfL = frac(kL, c.ryL, true);
  const int bands = std::min<int>(m_naViewBands.GetSize(), kMaxAxes);
  auto bandOf = [&](int k) {
    for (int b = 0; b < bands; ++b)
      if (m_naViewBandAxes[b].Contains(static_cast<UINT>(k))) return b;
    return 0;
  };
  const int bU = bandOf(kU), bL = std::max(bU, bandOf(kL));
  int t = 0;
  for (int b = bU; b <= bL; ++b) {
    for (int j = 0; j < m_naViewBandAxes[b].GetSize(); ++j) {
      const int i = static_cast<int>(m_naViewBandAxes[b].GetAt(j));
      if (i < 0 || i >= views || t >= kMaxAxes) continue;
      const CRect& a = m_rectAxisArea[i];
      const bool firstOfBand = j == 0;
      auto span = [&](bool right, float f) {
        return ViewEndOf(i, right, true) - f * (ViewEndOf(i, right, true) - ViewEndOf(i, right, false));
      };
      double lo, hi, rlo, rhi;
      float share;
      if (bU == bL) {
        lo = firstOfBand ? c.yL : span(false, fL), hi = firstOfBand ? c.yU : span(false, fU);
        rlo = firstOfBand ? c.ryL : span(true, rfL), rhi = firstOfBand ? c.ryU : span(true, rfU);
        share = static_cast<float>(a.bottom - uy) / h;
      } else if (b == bU) {
        lo = firstOfBand ? ViewEndOf(kU, false, false) : ViewEndOf(i, false, false);
        hi = firstOfBand ? c.yU : span(false, fU);
        rlo = firstOfBand ? ViewEndOf(kU, true, false) : ViewEndOf(i, true, false);
        rhi = firstOfBand ? c.ryU : span(true, rfU);
        share = static_cast<float>(a.bottom - uy) / h;
      } else if (b < bL) {
        lo = ViewEndOf(i, false, false), hi = ViewEndOf(i, false, true);
        rlo = ViewEndOf(i, true, false), rhi = ViewEndOf(i, true, true);
        share = static_cast<float>(a.bottom - a.top) / h;
      } else {
        lo = firstOfBand ? c.yL : span(false, fL);
        hi = firstOfBand ? ViewEndOf(kL, false, true) : ViewEndOf(i, false, true);
        rlo = firstOfBand ? c.ryL : span(true, rfL);
        rhi = firstOfBand ? ViewEndOf(kL, true, true) : ViewEndOf(i, true, true);
        share = static_cast<float>(ly - a.top) / h;
      }
      SetZoomSlot(t++, i, lo, hi, rlo, rhi);
      if (firstOfBand) m_faZoomAxisShares.Add(std::min(1.0f, share));
    }
  }
}

double BaseGrph::ViewEndOf(int k, bool right, bool max) const {
  return right ? (max ? m_dRYAxisViewMax[k] : m_dRYAxisViewMin[k]) : (max ? m_dYAxisViewMax[k] : m_dYAxisViewMin[k]);
}

void BaseGrph::SetZoomSlot(int t, int k, double lo, double hi, double rlo, double rhi) {
  if (t >= kMaxAxes) return;
  m_naZoomAxes.Add(static_cast<UINT>(ViewAxisData(k)));
  m_dYAxisZoomMin[t] = lo, m_dYAxisZoomMax[t] = hi;
  m_dRYAxisZoomMin[t] = rlo, m_dRYAxisZoomMax[t] = rhi;
}

// A Graph zooms into whole points: at least three, which become the points shown from the box's
// first one (the zoom modes that cover X). FALSE when the box holds fewer.
bool BaseGrph::ZoomGraphPoints() {
  const double first = std::ceil(m_dXAxisZoomMin), last = std::floor(m_dXAxisZoomMax);
  const double count = last - first + 1.0;
  if (!(count >= 3.0) || !std::isfinite(count) || count > 2.0e9) return false;
  int start = static_cast<int>(first);
  if (m_bPointScrolling) {
    const int barPos = m_hWnd ? ::GetScrollPos(m_hWnd, m_nHorizontal ? SB_VERT : SB_HORZ) : m_nPointScrollPos;
    start = start + barPos - 1;
  }
  if (m_nZoomMode == 1 || m_nZoomMode == 3) {
    if (!m_nZoomed) {
      m_nSavedPointScrollPos = m_nPointScrollPos;
      m_nSavedPointsToGraph = m_nPointsToGraph;
      m_nSavedCustomPointsToGraph = m_nUseCustomSettings ? m_nCustomPointsToGraph : m_nPointsToGraph;
    }
    m_nPointsToGraph = m_nCustomPointsToGraph = static_cast<int>(count);
    m_nPointScrollPos = start;
  }
  return true;
}
