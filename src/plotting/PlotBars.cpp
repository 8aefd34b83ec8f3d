// Bars: side by side, stacked and percent, vertical and horizontal, and histogram bins.
#include <cmath>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/afx/wnd.h"
#include "platform/gdi/gdi.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"
#include "plotting/Plotters.h"

namespace zu::plot {

BarGroup BarGroupWidth(BaseGrph& g, int clientWidth) {
  BarGroup r;
  if (IsGraph(g)) {
    if (g.m_dBarWidth == 0.0) {
      r.h = g.m_dXAxisUnits / 2.75;
    } else {
      g.m_dBarWidth = ClampBarWidth(g.m_dBarWidth);
      r.h = g.m_dBarWidth * 0.5 * g.m_dXAxisUnits;
    }
  } else {
    const double w = g.m_dBarWidth != 0.0 ? g.m_dBarWidth : g.m_dXHalfStep;
    r.h = w * g.m_dXAxisUnits / 2;
  }
  r.b = 2 * r.h;
  if (clientWidth >= 1) {
    const double p = 5000.0 / clientWidth;
    if (r.b < p) {
      r.b = 1.2 * p;
      r.h = r.b / 2;
    }
  }
  return r;
}

void PlotBars(const PlotContext& ctx, int mode) {
  if (!ctx.Drawable() || mode < 0 || mode > 5) return;
  BaseGrph& g = ctx.g;
  CDC* dc = ctx.dc;
  const int slot = ctx.slot, a = ctx.a, nSubs = ctx.nSubs;
  const NCUIntArray& subs = ctx.subs;
  const bool histogram = g.m_bHistogram != 0;
  const int n = histogram ? g.m_nHistogramBins : g.m_pPointsToGraph->GetSize();
  if (n <= 0) return;
  const bool horizontal = mode >= 3;
  const bool stacked = mode == 1 || mode == 2 || mode == 4 || mode == 5;
  const bool percent = mode == 2 || mode == 5;
  const bool threeD = g.m_nDataShadowsInUse == 2 && n <= g.m_nMaxPointsForShadows;
  const bool pointColours = ctx.pointColours && !histogram;
  GdiCache cache(g, pointColours);

  std::vector<COLORREF> colour(nSubs);
  g.m_nColorCycle = 0;
  for (int i = 0; i < nSubs; ++i)
    colour[i] = g.m_nViewingStyleInUse != 0 ? g.NextSubsetColor()
                                          : g.m_craSubsetColors.GetAt(static_cast<int>(subs.GetAt(i)));
  const float sf = g.m_nDataPointSize == 0 ? 0.003f : g.m_nDataPointSize == 2 ? 0.007f : 0.0045f;
  int sw, sh;
  SymbolExtents(g, static_cast<int>(static_cast<float>(g.m_nImageWidth) * sf), &sw, &sh);

  int clientWidth = 0;
  if (g.GetSafeHwnd()) {
    RECT rc{};
    ::GetClientRect(g.GetSafeHwnd(), &rc);
    clientWidth = rc.right - rc.left;
  }
  BarGroup grp = BarGroupWidth(g, clientWidth);
  double h = grp.h, b = grp.b;
  if ((mode == 0 || mode == 3) && !histogram) {
    if (g.m_nComparisonsAsNormalInUse) {
      b = 2 * h / nSubs;
    } else {
      int m = nSubs;
      for (int i = 0; i < nSubs; ++i)
        if (g.m_naAxisUnstackedSubsets[a].Contains(subs.GetAt(i))) --m;
      if (m != 0) b = 2 * h / m;
    }
  }
  if (b < 1.0) {
    b = 1.0;
    h = 0.5;
  }
  int dx, dy;
  bool flatShadow = false;
  if (threeD) {
    dx = 80;
    dy = -4 * static_cast<int>(20.0f * g.m_fPixelAspect);
  } else {
    g.ApplyAspectRatio(&dx, &dy, 20);
    flatShadow = g.m_nDataShadowsInUse != 0;
  }

  std::vector<long long> posTotal(stacked ? n : 0, 0), negTotal(stacked ? n : 0, 0);
  ScopedBrush blackBrush(0);
  ScopedPen blackPen(PS_SOLID, 1, 0);
  const CRect G = g.m_rectGraphArea;
  const CRect A = g.m_rectAxisArea[slot];
  const float lo = g.m_fClampLow, hi = g.m_fClampHigh;
  auto C = [&](double v) { return ClampCoord(v, lo, hi); };
  const bool symbols = SymbolsAlongData(g);
  HotSpots hot(g);

  // Per-subset GDI objects, made when the subset's first bar is drawn.
  struct SubsetObjects {
    ScopedBrush brush, side;
    ScopedPen pen;
    bool made = false;
  };
  std::vector<SubsetObjects> objs(nSubs);

  auto skipped = [&](int i, int s) {
    const bool listed = g.m_naAxisUnstackedSubsets[a].Contains(static_cast<UINT>(s));
    if ((mode == 0 || mode == 3) && !histogram) return listed && !g.m_nComparisonsAsNormalInUse;
    if (stacked) return listed;
    if (histogram && g.m_nComparisonsAsNormalInUse && g.m_pSubsetsToGraph)
      return g.m_naStatsWork.Contains(g.m_pSubsetsToGraph->GetAt(i)) != 0;
    return false;
  };

  auto drawBar = [&](int i, int j, int k) {
    const int s = static_cast<int>(subs.GetAt(i));
    int q = 0, cell;
    if (histogram) {
      cell = g.m_nHistogramBins * i + j - 1;
    } else {
      q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
      cell = CellOf(g, s, q);
    }
    double x;
    if (histogram) {
      x = j;
    } else if (!PositionX(g, j, q, cell, &x)) {
      return;
    }
    const double y = histogram ? static_cast<double>(g.m_naHistogramCounts.GetAt(cell)) : YValue(g, cell);
    if (!histogram && MissingY(g, y)) return;
    if (!std::isfinite(y)) return;
    if (mode == 0 && g.m_nPlotFromZero[a] && y == 0.0 && !histogram) return;
    const bool right = (mode == 0 || mode == 3) && g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s));
    const double yLo = right ? g.m_dRYAxisViewMin[slot] : g.m_dYAxisViewMin[slot];
    const double yHi = right ? g.m_dRYAxisViewMax[slot] : g.m_dYAxisViewMax[slot];
    const int yLog = right ? g.m_bRYAxisViewLog[slot] : g.m_bYAxisViewLog[slot];
    const double u = right ? g.m_dRYAxisUnits[slot] : g.m_dYAxisUnits[slot];
    double xp, yp;
    if (histogram) {
      xp = j;
      yp = y;
    } else {
      if (!AxisOffset(x, g.m_bXAxisViewLog, g.m_dXAxisViewMin, &xp)) return;
      if (yLog) {
        if (!AxisOffset(y, 1, yLo, &yp)) return;
      } else if (percent) {
        yp = PercentOf(std::fabs(y), g.m_pStackedSums ? g.m_pStackedSums[q] : 0.0);
      } else if (mode == 0 || mode == 3) {
        yp = y - yLo;
      } else {
        yp = y;
      }
    }
    const bool negative = (mode == 1 || mode == 4) && y < 0;
    int L, T, R, B;
    const double xs = g.m_dXAxisUnits;
    switch (mode) {
      case 0: {
        L = C(G.left + xp * xs - h + (k - 1) * b);
        R = L + static_cast<int>(b);
        const int V = C(A.bottom - yp * u);
        if (!g.m_nPlotFromZero[a]) {
          T = V;
          B = A.bottom;
        } else if (yLo <= 0 && yHi <= 0) {
          T = A.top;
          B = V;
        } else if (yLo >= 0) {
          T = V;
          B = A.bottom;
        } else {
          const int Z = C(A.bottom + yLo * u);
          if (y < 0) { T = Z; B = V; } else { T = V; B = Z; }
        }
        break;
      }
      case 3: {
        T = C(A.top + xp * xs - h + (k - 1) * b);
        B = T + static_cast<int>(b);
        const int V = C(G.left + yp * u);
        if (!g.m_nPlotFromZero[0]) {
          L = G.left;
          R = V;
        } else if (yLo <= 0 && yHi <= 0) {
          L = V;
          R = G.right;
        } else if (yLo >= 0) {
          L = G.left;
          R = V;
        } else {
          const int Z = C(G.left - yLo * u);
          if (y < 0) { L = V; R = Z; } else { L = Z; R = V; }
        }
        break;
      }
      case 1:
      case 2: {
        L = C(G.left + xp * xs - h);
        R = L + static_cast<int>(b);
        const int d = C(yp * u);
        const int Z = C(A.bottom + yLo * u);
        if (!negative) {
          const long long P = posTotal[j - 1];
          T = C(static_cast<double>(Z) - P - d);
          B = C(static_cast<double>(Z) - P);
          posTotal[j - 1] = P + d;
        } else {
          const long long N = negTotal[j - 1];
          T = C(static_cast<double>(Z) + N - d);
          B = C(static_cast<double>(Z) + N);
          negTotal[j - 1] = N - d;
        }
        break;
      }
      default: {
        T = C(A.top + xp * xs - h);
        B = T + static_cast<int>(b);
        const int d = C(yp * u);
        const int Z = C(G.left - yLo * u);
        if (!negative) {
          const long long P = posTotal[j - 1];
          L = C(static_cast<double>(Z) + P);
          R = C(static_cast<double>(Z) + P + d);
          posTotal[j - 1] = P + d;
        } else {
          const long long N = negTotal[j - 1];
          L = C(static_cast<double>(Z) - N);
          R = C(static_cast<double>(Z) - N + d);
          negTotal[j - 1] = N - d;
        }
        break;
      }
    }

    SubsetObjects& o = objs[i];
    if (!o.made) {
      o.brush.Reset(::CreateSolidBrush(colour[i]));
      o.pen.Reset(::CreatePen(PS_SOLID, g.m_nLineWidth, threeD ? 0 : colour[i]));
      o.side.Reset(::CreateSolidBrush(HalfColour(colour[i])));
      o.made = true;
    }
    COLORREF barColour = colour[i];
    HPEN pen = o.pen.get();
    HBRUSH brush = o.brush.get();
    if (pointColours) {
      barColour = g.m_craPointColors.GetAt(cell);
      pen = cache.Pen(PS_SOLID, 1, barColour);
      brush = cache.Brush(barColour);
    }
    DcState state(dc);
    if (flatShadow) {
      state.Pen(blackPen.get());
      state.Brush(blackBrush.get());
      dc->Rectangle(L + dx, T - dy, R + dx, mode == 0 && B > A.bottom ? A.bottom : B);
    }
    state.Pen(pen);
    state.Brush(brush);
    if (!threeD) {
      dc->Rectangle(L, T, R, B);
    } else {
      const POINT front[4] = {{L, T}, {R, T}, {R, B}, {L, B}};
      dc->Polygon(front, 4);
      state.Pen(blackPen.get());
      state.Brush(pointColours ? blackBrush.get() : o.side.get());
      if (!horizontal) {
        const POINT top[4] = {{L, T}, {L + dx, T + dy}, {R + dx, T + dy}, {R, T}};
        const POINT side[4] = {{R, T}, {R + dx, T + dy}, {R + dx, B + dy}, {R, B}};
        dc->Polygon(top, 4);
        dc->Polygon(side, 4);
      } else {
        const POINT bottom[4] = {{L, B}, {L + dx, B - dy}, {R + dx, B - dy}, {R, B}};
        const POINT side[4] = {{R, T}, {R + dx, T - dy}, {R + dx, B - dy}, {R, B}};
        dc->Polygon(bottom, 4);
        dc->Polygon(side, 4);
      }
    }
    if (!histogram) {
      const RECT r{L < R ? L : R, T < B ? T : B, L < R ? R : L, T < B ? B : T};
      hot.Record(r, s, q, false);
    }
    if (symbols && B - T > 3 * sh && R - L > 2 * sw) {
      const COLORREF c = barColour == 0xFFFFFF ? 0 : 0xFFFFFF;
      ScopedPen sp(PS_SOLID, g.m_nLineWidth, c);
      ScopedBrush sbr(c);
      DcState ss(dc);
      ss.Pen(sp.get());
      ss.Brush(sbr.get());
      g.DrawMarker(static_cast<int>(g.m_naSubsetPointTypes.GetAt(s)), dc, L + (R - L) / 2, B - 2 * sh, sw,
                           sh, c);
    }
  };

  if (threeD && nSubs >= 2) {
    for (int j = 1; j <= n; ++j) {
      int k = 0;
      for (int i = 0; i < nSubs; ++i) {
        if (skipped(i, static_cast<int>(subs.GetAt(i)))) continue;
        drawBar(i, j, ++k);
      }
    }
  } else {
    int k = 0;
    for (int i = 0; i < nSubs; ++i) {
      if (skipped(i, static_cast<int>(subs.GetAt(i)))) continue;
      ++k;
      for (int j = 1; j <= n; ++j) drawBar(i, j, k);
    }
  }
}

}  // namespace zu::plot
