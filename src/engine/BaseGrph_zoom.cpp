// Mouse zooming of the graph engine: the rubber band dragged over the plot area, its ranges
// on every axis it covers, and the zoomed rebuild; also the data cursor by mouse and the
// prompt tracking of a mouse move.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/BaseGrph.h"

namespace {

constexpr double kThin = 2.9999999242136255e-05;

}  // namespace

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
      int j = 0;
      if (m_pSubsetsToGraph)
        for (int i = 0; i < m_pSubsetsToGraph->GetSize(); ++i)
          if (static_cast<int>(m_pSubsetsToGraph->GetAt(i)) == m_hsLast.nData1) {
            j = i;
            break;
          }
      m_nCursorSubset2 = j;
      int q = 0;
      if (m_pPointsToGraph)
        for (int i = 0; i < m_pPointsToGraph->GetSize(); ++i)
          if (static_cast<int>(m_pPointsToGraph->GetAt(i)) == m_hsLast.nData2) {
            q = i;
            break;
          }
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

}  // namespace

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
  CRect box;
  if (m_nZoomStyle == 2) {
    box = CRect(band.right, band.top, band.left, band.bottom);
  } else {
    box = band;
    box.NormalizeRect();
  }
  int bandTop = 32000, bandBottom = -32000;
  for (int k = 0; k < views; ++k) {
    bandTop = std::min<int>(bandTop, m_rectAxisArea[k].top);
    bandBottom = std::max<int>(bandBottom, m_rectAxisArea[k].bottom);
  }
  auto logical = [&](int x, int y, int* lx, int* ly) {
    *lx = static_cast<int>(static_cast<float>(x) * 5000.0f / static_cast<float>(cr.right));
    *ly = static_cast<int>(static_cast<float>(y) * 5000.0f / static_cast<float>(cr.bottom));
  };
  int ux = 0, uy = 0, lx = 0, ly = 0;
  logical(box.right, m_nHorizontal ? box.bottom : box.top, &ux, &uy);
  uy = std::max(uy, bandTop);
  logical(box.left, m_nHorizontal ? box.top : box.bottom, &lx, &ly);
  ly = std::min(ly, bandBottom);
  int kU = 0, kL = views - 1;
  for (int k = 0; k < views; ++k)
    if (uy >= m_rectAxisArea[k].top && uy <= m_rectAxisArea[k].bottom) {
      kU = k;
      break;
    }
  for (int k = 0; k < views; ++k)
    if (ly >= m_rectAxisArea[k].top && ly <= m_rectAxisArea[k].bottom) {
      kL = k;
      break;
    }
  ZoomSnapshot snap;
  snap.axes.Copy(m_naZoomAxes);
  snap.shares.RemoveAll();
  for (int i = 0; i < m_faZoomAxisShares.GetSize(); ++i) snap.shares.Add(m_faZoomAxisShares.GetAt(i));
  std::copy(m_dYAxisZoomMin, m_dYAxisZoomMin + 6, snap.yMin);
  std::copy(m_dYAxisZoomMax, m_dYAxisZoomMax + 6, snap.yMax);
  std::copy(m_dRYAxisZoomMin, m_dRYAxisZoomMin + 6, snap.ryMin);
  std::copy(m_dRYAxisZoomMax, m_dRYAxisZoomMax + 6, snap.ryMax);
  snap.xMin = m_dXAxisZoomMin, snap.xMax = m_dXAxisZoomMax, snap.txMin = m_dTXAxisZoomMin, snap.txMax = m_dTXAxisZoomMax;
  snap.top = m_nZoomTopAxis, snap.bottom = m_nZoomBottomAxis;
  m_nZoomTopAxis = ViewAxisData(kU);
  m_nZoomBottomAxis = ViewAxisData(kL);

  const CRect& plot = m_rectGraphArea;
  const bool decades = m_nZoomStyle == 0;
  // A corner value limited to the view range; upper corners limit from above, lower from below.
  auto limit = [&](double v, double vmin, double vmax, int log, bool upper) {
    // v is on the axis scale (decades when logarithmic).
    if (upper && v > vmax) v = vmax;
    if (!upper && v < vmin) v = vmin;
    return (log && !decades) ? std::pow(10.0, v) : v;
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
  auto viewEnd = [&](double v, int log) { return (log && !decades) ? std::pow(10.0, v) : v; };
  double yU = yAt(ux, uy, kU, false, true), yL = yAt(lx, ly, kL, false, false);
  double ryU = yAt(ux, uy, kU, true, true), ryL = yAt(lx, ly, kL, true, false);
  double xU = xAt(ux, uy, true), xL = xAt(lx, ly, false);
  double txU = txAt(ux, true), txL = txAt(lx, false);
  if (m_nZoomMode == 1) {
    yU = viewEnd(m_dYAxisViewMax[kU], m_bYAxisViewLog[kU]);
    yL = viewEnd(m_dYAxisViewMin[kL], m_bYAxisViewLog[kL]);
    ryU = viewEnd(m_dRYAxisViewMax[kU], m_bRYAxisViewLog[kU]);
    ryL = viewEnd(m_dRYAxisViewMin[kL], m_bRYAxisViewLog[kL]);
  } else if (m_nZoomMode == 2) {
    xU = viewEnd(m_dXAxisViewMax, m_bXAxisViewLog);
    xL = viewEnd(m_dXAxisViewMin, m_bXAxisViewLog);
    txU = viewEnd(m_dTXAxisViewMax, m_bTXAxisViewLog);
    txL = viewEnd(m_dTXAxisViewMin, m_bTXAxisViewLog);
  }
  const bool lineStyle = m_nZoomStyle == 2;
  if (lineStyle || kU != kL || std::fabs(yU - yL) > kThin) {
    m_dYAxisZoomMin[0] = yL, m_dYAxisZoomMax[0] = yU;
  } else {
    m_dYAxisZoomMin[0] = viewEnd(m_dYAxisViewMin[kL], m_bYAxisViewLog[kL]);
    m_dYAxisZoomMax[0] = viewEnd(m_dYAxisViewMax[kU], m_bYAxisViewLog[kU]);
  }
  if (lineStyle || kU != kL || std::fabs(ryU - ryL) > kThin) {
    m_dRYAxisZoomMin[0] = ryL, m_dRYAxisZoomMax[0] = ryU;
  } else {
    m_dRYAxisZoomMin[0] = viewEnd(m_dRYAxisViewMin[kL], m_bRYAxisViewLog[kL]);
    m_dRYAxisZoomMax[0] = viewEnd(m_dRYAxisViewMax[kU], m_bRYAxisViewLog[kU]);
  }
  if (m_nDateTimeMode || lineStyle || std::fabs(xU - xL) > kThin) {
    m_dXAxisZoomMin = xL, m_dXAxisZoomMax = xU;
  } else {
    m_dXAxisZoomMin = viewEnd(m_dXAxisViewMin, m_bXAxisViewLog);
    m_dXAxisZoomMax = viewEnd(m_dXAxisViewMax, m_bXAxisViewLog);
  }
  if (lineStyle || std::fabs(txU - txL) > kThin) {
    m_dTXAxisZoomMin = txL, m_dTXAxisZoomMax = txU;
  } else {
    m_dTXAxisZoomMin = viewEnd(m_dTXAxisViewMin, m_bTXAxisViewLog);
    m_dTXAxisZoomMax = viewEnd(m_dTXAxisViewMax, m_bTXAxisViewLog);
  }
  const bool graph = m_nObjectType == kObjectGraph;
  if (m_nZoomStyle >= 1) {
    if (graph && m_bPointScrolling) {
      m_dXAxisZoomMin += m_nPointScrollPos - 1;
      m_dXAxisZoomMax += m_nPointScrollPos - 1;
    }
    if (m_nZoomStyle == 1) m_nZoomed = 1;
    HWND self = m_hWnd;
    RBaseEnt::OnLButtonUp(flags, point);
    if (self && ::IsWindow(self)) Notify(ZUWN_ZOOMIN);
    return;
  }

  // Style 0: the axes shown while zoomed and the share of the height each gets.
  m_naZoomAxes.RemoveAll();
  m_faZoomAxisShares.RemoveAll();
  const float h = static_cast<float>(ly - uy) > 0.0f ? static_cast<float>(ly - uy) : 1.0f;
  const double pairY[2] = {m_dYAxisZoomMin[0], m_dYAxisZoomMax[0]};
  const double pairRY[2] = {m_dRYAxisZoomMin[0], m_dRYAxisZoomMax[0]};
  auto frac = [&](int k, double v, bool right) {
    const double vmin = right ? m_dRYAxisViewMin[k] : m_dYAxisViewMin[k];
    const double vmax = right ? m_dRYAxisViewMax[k] : m_dYAxisViewMax[k];
    return static_cast<float>(vmax - vmin != 0.0 ? (vmax - v) / (vmax - vmin) : 0.0);
  };
  const float fU = frac(kU, yU, false), fL = frac(kL, yL, false);
  const float rfU = frac(kU, ryU, true), rfL = frac(kL, ryL, true);
  auto setSlot = [&](int t, int k, double lo, double hi, double rlo, double rhi) {
    if (t >= kMaxAxes) return;
    m_naZoomAxes.Add(static_cast<UINT>(ViewAxisData(k)));
    m_dYAxisZoomMin[t] = lo, m_dYAxisZoomMax[t] = hi;
    m_dRYAxisZoomMin[t] = rlo, m_dRYAxisZoomMax[t] = rhi;
  };
  auto view = [&](int k, bool right, bool max) {
    return right ? (max ? m_dRYAxisViewMax[k] : m_dRYAxisViewMin[k]) : (max ? m_dYAxisViewMax[k] : m_dYAxisViewMin[k]);
  };
  const bool overlap = m_naOverlapMultiAxes.GetSize() > 0 && m_naViewBands.GetSize() > 0;
  if (!overlap && kU == kL) {
    setSlot(0, kU, pairY[0], pairY[1], pairRY[0], pairRY[1]);
    m_faZoomAxisShares.Add(1.0f);
  } else if (!overlap) {
    int t = 0;
    for (int i = kU; i <= kL; ++i, ++t) {
      const CRect& a = m_rectAxisArea[i];
      if (i == kU) {
        setSlot(t, i, view(i, false, false), yU, view(i, true, false), ryU);
        m_faZoomAxisShares.Add(static_cast<float>(a.bottom - uy) / h);
      } else if (i < kL) {
        setSlot(t, i, view(i, false, false), view(i, false, true), view(i, true, false), view(i, true, true));
        m_faZoomAxisShares.Add(static_cast<float>(a.bottom - a.top) / h);
      } else {
        setSlot(t, i, yL, view(i, false, true), ryL, view(i, true, true));
        m_faZoomAxisShares.Add(static_cast<float>(ly - a.top) / h);
      }
    }
  } else {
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
        auto span = [&](bool right, float f) { return view(i, right, true) - f * (view(i, right, true) - view(i, right, false)); };
        double lo, hi, rlo, rhi;
        float share;
        if (bU == bL) {
          lo = firstOfBand ? yL : span(false, fL), hi = firstOfBand ? yU : span(false, fU);
          rlo = firstOfBand ? ryL : span(true, rfL), rhi = firstOfBand ? ryU : span(true, rfU);
          share = static_cast<float>(a.bottom - uy) / h;
        } else if (b == bU) {
          lo = firstOfBand ? view(kU, false, false) : view(i, false, false);
          hi = firstOfBand ? yU : span(false, fU);
          rlo = firstOfBand ? view(kU, true, false) : view(i, true, false);
          rhi = firstOfBand ? ryU : span(true, rfU);
          share = static_cast<float>(a.bottom - uy) / h;
        } else if (b < bL) {
          lo = view(i, false, false), hi = view(i, false, true), rlo = view(i, true, false), rhi = view(i, true, true);
          share = static_cast<float>(a.bottom - a.top) / h;
        } else {
          lo = firstOfBand ? yL : span(false, fL);
          hi = firstOfBand ? view(kL, false, true) : view(i, false, true);
          rlo = firstOfBand ? ryL : span(true, rfL);
          rhi = firstOfBand ? view(kL, true, true) : view(i, true, true);
          share = static_cast<float>(ly - a.top) / h;
        }
        setSlot(t++, i, lo, hi, rlo, rhi);
        if (firstOfBand) m_faZoomAxisShares.Add(std::min(1.0f, share));
      }
    }
  }

  if (graph) {
    const double first = std::ceil(m_dXAxisZoomMin), last = std::floor(m_dXAxisZoomMax);
    const double count = last - first + 1.0;
    if (!(count >= 3.0) || !std::isfinite(count) || count > 2.0e9) {
      // A refused zoom leaves the view as it was: the next rebuild shows the old ranges.
      m_naZoomAxes.Copy(snap.axes);
      m_faZoomAxisShares.RemoveAll();
      for (int i = 0; i < snap.shares.GetSize(); ++i) m_faZoomAxisShares.Add(snap.shares.GetAt(i));
      std::copy(snap.yMin, snap.yMin + 6, m_dYAxisZoomMin);
      std::copy(snap.yMax, snap.yMax + 6, m_dYAxisZoomMax);
      std::copy(snap.ryMin, snap.ryMin + 6, m_dRYAxisZoomMin);
      std::copy(snap.ryMax, snap.ryMax + 6, m_dRYAxisZoomMax);
      m_dXAxisZoomMin = snap.xMin, m_dXAxisZoomMax = snap.xMax;
      m_dTXAxisZoomMin = snap.txMin, m_dTXAxisZoomMax = snap.txMax;
      m_nZoomTopAxis = snap.top, m_nZoomBottomAxis = snap.bottom;
      RBaseEnt::OnLButtonUp(flags, point);
      return;
    }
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
