// Bars: side by side, stacked and percent, vertical and horizontal, and histogram bins.
#include "plotting/PlotBars.h"

#include <cmath>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/afx/wnd.h"
#include "platform/gdi/gdi.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"
#include "plotting/Plotters.h"

namespace zu::plot {

// Draws bars in three steps: widths, rectangles, faces. PlotBars has BarStyleOf settle once what
// the bars share, including the group width, then calls DrawBar for each subset and point. DrawBar
// reads the value through BarValueAt, gets a rectangle from SideBySideBar or StackedBar, and
// paints it with DrawBarFaces. Stacked bars depend on per-point totals that StackedBar advances,
// so the subsets of a point must be visited in stacking order, once each.
BarGroup BarGroupWidth(BaseGrph& g, int clientWidth) {
  BarGroup r;
  if (IsGraph(g)) {
    if (g.m_dBarWidth == 0.0) {
      // The automatic width leaves a gap between groups: an x unit of 55 gives a half width of 20,
      // so the group fills 40 of the 55.
      r.h = g.m_dXAxisUnits / 2.75;
    } else {
      // The clamped width is stored back in the graph, so this call can change the object.
      g.m_dBarWidth = ClampBarWidth(g.m_dBarWidth);
      // The setting is a fraction of the x unit: 0.8 of a unit of 50 gives a half width of 20.
      r.h = g.m_dBarWidth * 0.5 * g.m_dXAxisUnits;
    }
  } else {
    const double w = g.m_dBarWidth != 0.0 ? g.m_dBarWidth : g.m_dXHalfStep;
    r.h = w * g.m_dXAxisUnits / 2;
  }
  r.b = 2 * r.h;
  if (clientWidth >= 1) {
    // Keeps bars from getting too thin to see. With a client width of 1000 the limit is 5, and a
    // group of width 3 is raised to 6. A width of zero skips this and the division.
    const double p = 5000.0 / clientWidth;
    if (r.b < p) {
      r.b = 1.2 * p;
      r.h = r.b / 2;
    }
  }
  return r;
}

// Takes the group width in b and returns one bar's width there, while h stays half the group: h 20
// and four bars give b 10. A count of zero, as for stacked bars and histograms, leaves the full
// width.
BarGroup SideBySideWidths(BarGroup group, int count) {
  if (count != 0) group.b = 2 * group.h / count;
  // The rectangles truncate b to an integer, so anything below 1 would give bars of no width.
  if (group.b < 1.0) {
    group.b = 1.0;
    group.h = 0.5;
  }
  return group;
}

// Sets the height in axis units, before scaling. A log axis comes first and ignores the percent
// flag, and its offset can fail. Side by side bars are measured from the axis minimum, stacked
// ones from zero, with the minimum applied later in StackedBar.
bool BarHeight(double y, int yLog, double yLo, bool percent, bool sideBySide, double total, double* yp) {
  if (yLog) return AxisOffset(y, 1, yLo, yp);
  // The absolute value makes a negative reading count as a positive share, so percent stacks grow
  // one way only.
  if (percent) *yp = PercentOf(std::fabs(y), total);
  else if (sideBySide) *yp = y - yLo;
  else *yp = y;
  return true;
}

RECT SideBySideBar(const BarFrame& f, bool horizontal, const BarValue& v, int k, bool fromZero) {
  auto C = [&](double c) { return ClampCoord(c, f.lo, f.hi); };
  int L, T, R, B;
  if (!horizontal) {
    // k counts from 1 within the group. With left 100, offset 2, unit 50, h 20 and b 10, the third
    // bar runs from 200 to 210.
    L = C(f.left + v.xp * f.xs - f.h + (k - 1) * f.b);
    R = L + static_cast<int>(f.b);
    const int V = C(f.bottom - v.yp * v.u);
    if (!fromZero) {
      T = V;
      B = f.bottom;
    } else if (v.yLo <= 0 && v.yHi <= 0) {
      // Zero is at or above the top of the axis, so the bar hangs from the top down to its value.
      T = f.top;
      B = V;
    } else if (v.yLo >= 0) {
      T = V;
      B = f.bottom;
    } else {
      // The axis spans zero and bars start at the zero line. With bottom 400, minimum -50 and
      // scale 2, Z is 300; a value of 20 fills 260 to 300 and -20 fills 300 to 340.
      const int Z = C(f.bottom + v.yLo * v.u);
      if (v.y < 0) { T = Z; B = V; } else { T = V; B = Z; }
    }
  } else {
    // Horizontal bars swap the axes: groups advance downward from the top and values grow to the
    // right from the left edge.
    T = C(f.top + v.xp * f.xs - f.h + (k - 1) * f.b);
    B = T + static_cast<int>(f.b);
    const int V = C(f.left + v.yp * v.u);
    if (!fromZero) {
      L = f.left;
      R = V;
    } else if (v.yLo <= 0 && v.yHi <= 0) {
      L = V;
      R = f.right;
    } else if (v.yLo >= 0) {
      L = f.left;
      R = V;
    } else {
      const int Z = C(f.left - v.yLo * v.u);
      if (v.y < 0) { L = V; R = Z; } else { L = Z; R = V; }
    }
  }
  return RECT{L, T, R, B};
}

// Positive and negative values build separate stacks away from the zero line. The call advances
// the totals, so calling it twice for a bar would count that bar twice.
RECT StackedBar(const BarFrame& f, bool horizontal, const BarValue& v, bool negative, StackTotals* totals) {
  auto C = [&](double c) { return ClampCoord(c, f.lo, f.hi); };
  const int d = C(v.yp * v.u);
  int L, T, R, B;
  if (!horizontal) {
    L = C(f.left + v.xp * f.xs - f.h);
    R = L + static_cast<int>(f.b);
    const int Z = C(f.bottom + v.yLo * v.u);
    if (!negative) {
      const long long P = totals->above;
      // With Z at 300, heights 60 and 40 give bars from 240 to 300 and from 200 to 240.
      T = C(static_cast<double>(Z) - P - d);
      B = C(static_cast<double>(Z) - P);
      totals->above = P + d;
    } else {
      const long long N = totals->below;
      // d is negative here, so T lies below B on screen: with Z at 300, d of -40 gives T 340 and B
      // 300. Subtracting d keeps the total a positive 40, where the next bar starts.
      T = C(static_cast<double>(Z) + N - d);
      B = C(static_cast<double>(Z) + N);
      totals->below = N - d;
    }
  } else {
    T = C(f.top + v.xp * f.xs - f.h);
    B = T + static_cast<int>(f.b);
    const int Z = C(f.left - v.yLo * v.u);
    if (!negative) {
      const long long P = totals->above;
      L = C(static_cast<double>(Z) + P);
      R = C(static_cast<double>(Z) + P + d);
      totals->above = P + d;
    } else {
      const long long N = totals->below;
      L = C(static_cast<double>(Z) - N);
      // As d is negative, R ends up left of L; users of the rectangle must not assume ordered
      // corners.
      R = C(static_cast<double>(Z) - N + d);
      totals->below = N - d;
    }
  }
  return RECT{L, T, R, B};
}

namespace {

// What every bar of one call shares: the kind of bar, the colours, the frame, the shadow
// and the symbol size.
struct BarStyle {
  // 0 is side by side, 1 stacked and 2 percent; 3 to 5 are the same three drawn horizontally.
  int mode = 0;
  bool horizontal = false, stacked = false, percent = false, sideBySide = false;
  bool histogram = false, threeD = false, flatShadow = false, pointColours = false, symbols = false;
  int n = 0;  // points, or bins of a histogram
  std::vector<COLORREF> colour;
  int sw = 0, sh = 0;
  int dx = 0, dy = 0;
  BarFrame frame;
};

BarStyle BarStyleOf(const PlotContext& ctx, int mode, int n) {
  BaseGrph& g = ctx.g;
  BarStyle st;
  st.mode = mode;
  st.n = n;
  st.histogram = g.m_bHistogram != 0;
  st.horizontal = mode >= 3;
  st.stacked = mode == 1 || mode == 2 || mode == 4 || mode == 5;
  st.percent = mode == 2 || mode == 5;
  // A histogram is not side by side even in mode 0, so its bars take the full group width.
  st.sideBySide = (mode == 0 || mode == 3) && !st.histogram;
  st.threeD = g.m_nDataShadowsInUse == 2 && n <= g.m_nMaxPointsForShadows;
  st.pointColours = ctx.pointColours && !st.histogram;
  st.colour.resize(ctx.nSubs);
  g.m_nColorCycle = 0;
  SubsetColours(g, ctx.slot, g.m_naSubsetLineTypes, false, st.colour.data(), ctx.nSubs);
  const float sf = g.m_nDataPointSize == 0 ? 0.003f : g.m_nDataPointSize == 2 ? 0.007f : 0.0045f;
  SymbolExtents(g, static_cast<int>(static_cast<float>(g.m_nImageWidth) * sf), &st.sw, &st.sh);

  int clientWidth = 0;
  // Without a window the client width stays zero and no minimum bar width is applied.
  if (g.GetSafeHwnd()) {
    RECT rc{};
    ::GetClientRect(g.GetSafeHwnd(), &rc);
    clientWidth = rc.right - rc.left;
  }
  int count = 0;
  if (st.sideBySide) {
    count = ctx.nSubs;
    // Must leave out the same subsets as BarSkipped, or the groups would sit off centre: five
    // subsets with two listed make room for three bars.
    if (!g.m_nComparisonsAsNormalInUse)
      for (int i = 0; i < ctx.nSubs; ++i)
        if (g.m_naAxisUnstackedSubsets[ctx.a].Contains(ctx.subs.GetAt(i))) --count;
  }
  const BarGroup w = SideBySideWidths(BarGroupWidth(g, clientWidth), count);
  if (st.threeD) {
    st.dx = 80;
    st.dy = -4 * static_cast<int>(20.0f * g.m_fPixelAspect);
  } else {
    g.ApplyAspectRatio(&st.dx, &st.dy, 20);
    st.flatShadow = g.m_nDataShadowsInUse != 0;
  }
  const CRect& G = g.m_rectGraphArea;
  const CRect& A = g.m_rectAxisArea[ctx.slot];
  // Filled by position, so the order must follow BarFrame's fields. Left and right come from the
  // whole graph, top and bottom from this axis alone.
  st.frame = BarFrame{G.left, G.right, A.top, A.bottom, g.m_fClampLow, g.m_fClampHigh, w.h, w.b, g.m_dXAxisUnits};
  st.symbols = SymbolsAlongData(g);
  return st;
}

// Whether subset s (position i) has no bars in this call: comparison subsets drawn apart,
// stacked bars' unstacked subsets, a histogram's statistics subsets.
bool BarSkipped(const PlotContext& ctx, const BarStyle& st, int i, int s) {
  const BaseGrph& g = ctx.g;
  const bool listed = g.m_naAxisUnstackedSubsets[ctx.a].Contains(static_cast<UINT>(s));
  if (st.sideBySide) return listed && !g.m_nComparisonsAsNormalInUse;
  if (st.stacked) return listed;
  // Reached by a histogram only in mode 0 or 3, since the stacked test above returns first.
  if (st.histogram && g.m_nComparisonsAsNormalInUse && g.m_pSubsetsToGraph)
    return g.m_naStatsWork.Contains(g.m_pSubsetsToGraph->GetAt(i)) != 0;
  return false;
}

// Where a bar is read from: its subset, point and cell.
struct BarCell {
  // For histogram bins q stays 0, because a bin belongs to no single point.
  int s = 0, q = 0, cell = 0;
};

// The value of subset position i at point (or bin) j: false when it has no bar.
bool BarValueAt(const PlotContext& ctx, const BarStyle& st, int i, int j, BarCell* at, BarValue* v) {
  const BaseGrph& g = ctx.g;
  const int slot = ctx.slot, a = ctx.a, mode = st.mode;
  at->s = static_cast<int>(ctx.subs.GetAt(i));
  double x;
  if (st.histogram) {
    // Counts lie subset after subset, by position and not by subset number: with 12 bins, position
    // 2 and bin 5 give cell 28.
    at->cell = g.m_nHistogramBins * i + j - 1;
    x = j;
  } else {
    at->q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
    at->cell = CellOf(g, at->s, at->q);
    if (!PositionX(g, j, at->q, at->cell, &x)) return false;
  }
  const double y =
      st.histogram ? static_cast<double>(g.m_naHistogramCounts.GetAt(at->cell)) : YValue(g, at->cell);
  if (!st.histogram && MissingY(g, y)) return false;
  if (!std::isfinite(y)) return false;
  // Measured from zero, such a bar would have no height; dropping it here also spares it a hot
  // spot. Only mode 0 does this.
  if (mode == 0 && g.m_nPlotFromZero[a] && y == 0.0 && !st.histogram) return false;
  // Stacked bars share one set of totals, so they stay on the left axis whatever the subset's
  // setting.
  const bool right = (mode == 0 || mode == 3) && g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(at->s));
  v->y = y;
  v->yLo = right ? g.m_dRYAxisViewMin[slot] : g.m_dYAxisViewMin[slot];
  v->yHi = right ? g.m_dRYAxisViewMax[slot] : g.m_dYAxisViewMax[slot];
  v->u = right ? g.m_dRYAxisUnits[slot] : g.m_dYAxisUnits[slot];
  if (st.histogram) {
    // Bins sit at 1, 2, 3 and so on, and the count goes in as it is, without the log or percent
    // steps below.
    v->xp = j;
    v->yp = y;
    return true;
  }
  const int yLog = right ? g.m_bRYAxisViewLog[slot] : g.m_bYAxisViewLog[slot];
  if (!AxisOffset(x, g.m_bXAxisViewLog, g.m_dXAxisViewMin, &v->xp)) return false;
  const double total = st.percent && g.m_pStackedSums ? g.m_pStackedSums[at->q] : 0.0;
  return BarHeight(y, yLog, v->yLo, st.percent, mode == 0 || mode == 3, total, &v->yp);
}

// The GDI objects of one subset, made when its first bar is drawn.
struct SubsetObjects {
  ScopedBrush brush, side;
  ScopedPen pen;
  // Set by DrawBar, so a subset with nothing to draw creates no pen or brushes.
  bool made = false;
};

// The drawing state of one call: the target, the caches and objects, the stack totals of
// each point and the hot spots.
struct BarDraw {
  // The references point at locals of PlotBars, so this must not outlive that call.
  CDC* dc;
  GdiCache& cache;
  std::vector<SubsetObjects>& objs;
  std::vector<StackTotals>& totals;
  HPEN blackPen;
  HBRUSH blackBrush;
  HotSpots& hot;
};

// The bar's faces: its flat shadow, its front and the top (or bottom) and side of a 3D bar.
void DrawBarFaces(const BarStyle& st, BarDraw& d, DcState& state, const RECT& r, HPEN pen, HBRUSH brush,
                  HBRUSH side) {
  CDC* dc = d.dc;
  const int L = r.left, T = r.top, R = r.right, B = r.bottom, dx = st.dx, dy = st.dy;
  if (st.flatShadow) {
    state.Pen(d.blackPen);
    state.Brush(d.blackBrush);
    // The shadow moves sideways and its top shifts, but its lower edge is not offset; in mode 0 it
    // also stops at the bottom of the axis.
    dc->Rectangle(L + dx, T - dy, R + dx, st.mode == 0 && B > st.frame.bottom ? st.frame.bottom : B);
  }
  state.Pen(pen);
  state.Brush(brush);
  if (!st.threeD) {
    dc->Rectangle(L, T, R, B);
    return;
  }
  const POINT front[4] = {{L, T}, {R, T}, {R, B}, {L, B}};
  dc->Polygon(front, 4);
  state.Pen(d.blackPen);
  // The side brush is made from the subset's colour and would not match a bar coloured by point,
  // so those bars get black faces.
  state.Brush(st.pointColours ? d.blackBrush : side);
  if (!st.horizontal) {
    // dy is negative for 3D bars, so adding it goes up: vertical bars show a top face, and
    // horizontal ones, which subtract it, show a face below.
    const POINT top[4] = {{L, T}, {L + dx, T + dy}, {R + dx, T + dy}, {R, T}};
    const POINT sideFace[4] = {{R, T}, {R + dx, T + dy}, {R + dx, B + dy}, {R, B}};
    dc->Polygon(top, 4);
    dc->Polygon(sideFace, 4);
  } else {
    const POINT bottom[4] = {{L, B}, {L + dx, B - dy}, {R + dx, B - dy}, {R, B}};
    const POINT sideFace[4] = {{R, T}, {R + dx, T - dy}, {R + dx, B - dy}, {R, B}};
    dc->Polygon(bottom, 4);
    dc->Polygon(sideFace, 4);
  }
}

// Bar k of the group at point j of subset position i: its rectangle, faces, hot spot and
// the symbol of the monochrome style.
void DrawBar(const PlotContext& ctx, const BarStyle& st, BarDraw& d, int i, int j, int k) {
  BaseGrph& g = ctx.g;
  BarCell at;
  BarValue v;
  // Leaves before the totals are touched, so a missing value does not move the bars stacked above
  // it.
  if (!BarValueAt(ctx, st, i, j, &at, &v)) return;
  // Percent modes pass false for negative because their heights come from absolute values. The
  // totals are read only on the stacked path; otherwise that vector is empty.
  const RECT r = st.stacked ? StackedBar(st.frame, st.horizontal, v, (st.mode == 1 || st.mode == 4) && v.y < 0,
                                         &d.totals[j - 1])
                            : SideBySideBar(st.frame, st.horizontal, v, k,
                                            st.horizontal ? g.m_nPlotFromZero[0] != 0 : g.m_nPlotFromZero[ctx.a] != 0);
  SubsetObjects& o = d.objs[i];
  if (!o.made) {
    o.brush.Reset(::CreateSolidBrush(st.colour[i]));
    o.pen.Reset(::CreatePen(PS_SOLID, g.m_nLineWidth, st.threeD ? 0 : st.colour[i]));
    o.side.Reset(::CreateSolidBrush(HalfColour(st.colour[i])));
    o.made = true;
  }
  COLORREF barColour = st.colour[i];
  HPEN pen = o.pen.get();
  HBRUSH brush = o.brush.get();
  if (st.pointColours) {
    // Point colours are kept per data cell. They are off for histograms, whose cell number is a
    // place in the bin counts instead.
    barColour = g.m_craPointColors.GetAt(at.cell);
    pen = d.cache.Pen(PS_SOLID, 1, barColour);
    brush = d.cache.Brush(barColour);
  }
  DcState state(d.dc);
  DrawBarFaces(st, d, state, r, pen, brush, o.side.get());
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  // Puts the corners in order, since stacked negative bars come back with them swapped.
  if (!st.histogram) d.hot.Record(RECT{L < R ? L : R, T < B ? T : B, L < R ? R : L, T < B ? B : T}, at.s, at.q, false);
  // The symbol is drawn only where it fits: with sh 10 and sw 8, a bar must be more than 30 high
  // and 16 wide.
  if (st.symbols && B - T > 3 * st.sh && R - L > 2 * st.sw) {
    const COLORREF c = barColour == 0xFFFFFF ? 0 : 0xFFFFFF;
    ScopedPen sp(PS_SOLID, g.m_nLineWidth, c);
    ScopedBrush sbr(c);
    DcState ss(d.dc);
    ss.Pen(sp.get());
    ss.Brush(sbr.get());
    g.DrawMarker(static_cast<int>(g.m_naSubsetPointTypes.GetAt(at.s)), d.dc, L + (R - L) / 2, B - 2 * st.sh, st.sw,
                 st.sh, c);
  }
}

}  // namespace

void PlotBars(const PlotContext& ctx, int mode) {
  if (!ctx.Drawable() || mode < 0 || mode > 5) return;
  BaseGrph& g = ctx.g;
  const int n = g.m_bHistogram ? g.m_nHistogramBins : g.m_pPointsToGraph->GetSize();
  if (n <= 0) return;
  GdiCache cache(g, ctx.pointColours && !g.m_bHistogram);
  const BarStyle st = BarStyleOf(ctx, mode, n);

  std::vector<StackTotals> totals(st.stacked ? n : 0);
  ScopedBrush blackBrush(0);
  ScopedPen blackPen(PS_SOLID, 1, 0);
  HotSpots hot(g);
  std::vector<SubsetObjects> objs(ctx.nSubs);
  BarDraw d{ctx.dc, cache, objs, totals, blackPen.get(), blackBrush.get(), hot};

  // 3D groups are drawn point by point so that nearer bars cover the ones behind.
  if (st.threeD && ctx.nSubs >= 2) {
    // k restarts at each point here, while the other branch fixes it per subset; a bar gets the
    // same k either way. Both visit subsets in ascending order, which the stack totals need.
    for (int j = 1; j <= n; ++j) {
      int k = 0;
      for (int i = 0; i < ctx.nSubs; ++i) {
        if (BarSkipped(ctx, st, i, static_cast<int>(ctx.subs.GetAt(i)))) continue;
        DrawBar(ctx, st, d, i, j, ++k);
      }
    }
  } else {
    int k = 0;
    for (int i = 0; i < ctx.nSubs; ++i) {
      if (BarSkipped(ctx, st, i, static_cast<int>(ctx.subs.GetAt(i)))) continue;
      ++k;
      for (int j = 1; j <= n; ++j) DrawBar(ctx, st, d, i, j, k);
    }
  }
}

}  // namespace zu::plot
