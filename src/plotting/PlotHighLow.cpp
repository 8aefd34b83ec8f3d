// The high/low family: floating bars, high/low lines with ticks, open/high/low/close bars
// and candles, from the first four subsets of an axis.
#include <cmath>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"

namespace zu::plot {
namespace {

// The colours of the first four subsets of the axis; subsets the axis does not have take
// the first one's.
void ElementColours(BaseGrph& g, const NCUIntArray& all, COLORREF* c) {
  // Restarting the cycle makes NextSubsetColor hand out the same colours on each call. c[0] is
  // filled on the first round, so later rounds can fall back on it; the caller has already
  // returned for an axis without subsets.
  g.m_nColorCycle = 0;
  for (int k = 0; k < 4; ++k) {
    if (k < all.GetSize())
      c[k] = g.m_nViewingStyleInUse != 0 ? g.NextSubsetColor()
                                         : g.m_craSubsetColors.GetAt(static_cast<int>(all.GetAt(k)));
    else
      c[k] = c[0];
  }
}

// Half width of an element: a quarter of a point step by default on a Graph (the bar width
// setting brought into range and stored back), else half the bar width or X half step;
// never under 16.
double ElementHalfWidth(BaseGrph& g, bool graph) {
  double h;
  if (graph) {
    if (g.m_dBarWidth == 0.0) {
      h = g.m_dXAxisUnits / 4;
    } else {
      // The clamped width is written back to the graph, so code that reads m_dBarWidth later sees
      // the clamped value.
      g.m_dBarWidth = ClampBarWidth(g.m_dBarWidth);
      h = g.m_dBarWidth * 0.5 * g.m_dXAxisUnits;
    }
  } else {
    const double w = g.m_dBarWidth != 0.0 ? g.m_dBarWidth : g.m_dXHalfStep;
    h = w * g.m_dXAxisUnits / 2;
  }
  // Written this way round, the test also turns a NaN width into 16.
  return h >= 16 ? h : 16;
}

}  // namespace

// Draws one element per graphed point. The cell of the axis's first subset gives the X position,
// the values are read from there in equal steps, and a point lacking a needed value is skipped
// whole.
void PlotHighLow(const PlotContext& ctx) {
  if (!ctx.Drawable()) return;
  BaseGrph& g = ctx.g;
  CDC* dc = ctx.dc;
  const int slot = ctx.slot;
  const int a = ctx.a;
  const NCUIntArray& all = g.m_naAxisSubsetsWork[a];
  const int nAll = all.GetSize();
  if (nAll <= 0) return;
  if (g.m_naAxisUnstackedSubsets[a].Contains(ctx.subs.GetAt(0))) return;
  const int type = g.m_nHighLowStyle[a];
  // Values the sub-type reads: A and B always, C from 3 (and above 5), D from 4.
  const int need = type >= 4 || type > 5 ? 4 : type == 3 ? 3 : 2;

  COLORREF c[4] = {};
  ElementColours(g, all, c);
  const int s = static_cast<int>(all.GetAt(0));
  const double h = ElementHalfWidth(g, ctx.graph);
  const double bw = 2 * h;
  const int firstType = static_cast<int>(g.m_naSubsetLineTypes.GetAt(static_cast<int>(ctx.subs.GetAt(0))));
  // Line types 7 and 8 thicken the pen, truncated to whole units: a line width of 4 gives 7 and
  // 12.
  const int lw = firstType == 7 ? static_cast<int>(1.8f * static_cast<float>(g.m_nLineWidth))
               : firstType == 8 ? static_cast<int>(3.0f * static_cast<float>(g.m_nLineWidth)) : 1;
  const bool hlColours = g.m_nHighLowColors != 0;
  const bool bodyColour = g.m_nViewingStyle == 0 && hlColours;
  const bool pointColours = ctx.pointColours;
  GdiCache cache(g, pointColours);

  // These objects are created outside the loop, so they outlive the DcState that selects them for
  // each point.
  ScopedPen linePen(PS_SOLID, lw, c[0]);
  ScopedBrush bodyBrush(bodyColour ? c[3] : c[0]);
  ScopedPen bodyPen(PS_SOLID, 1, bodyColour ? c[3] : c[0]);
  ScopedBrush fallBrush(bodyColour ? c[2] : g.m_crGraphBackColorInUse);
  ScopedPen tick1(PS_SOLID, lw, type == 2 ? c[1] : c[2]);
  ScopedPen tick2(PS_SOLID, lw, type == 2 ? c[2] : c[3]);
  ScopedBrush blackBrush(0);
  ScopedPen blackPen(PS_SOLID, 1, 0);
  int dx, dy;
  g.ApplyAspectRatio(&dx, &dy, 20);
  int mw, mh;
  g.GetMarkerSize(&mw, &mh, 0.003f);
  HotSpots hot(g);
  // Distance between the same point's cells in neighbouring subsets. Stored subset by subset with
  // 12 points, cell 3 leads to 15, 27 and 39.
  const int step = g.m_nDataOrder ? g.m_nPoints : 1;
  const CRect& A = g.m_rectAxisArea[slot];

  auto valueY = [&](double v, int* y) {
    double yp;
    if (MissingY(g, v) || !AxisOffset(v, g.m_bYAxisViewLog[slot], g.m_dYAxisViewMin[slot], &yp)) return false;
    *y = ClampCoord(A.bottom - yp * g.m_dYAxisUnits[slot], g.m_fClampLow, g.m_fClampHigh);
    return true;
  };

  const int n = g.m_pPointsToGraph->GetSize();
  for (int j = 1; j <= n; ++j) {
    const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
    const int cell = CellOf(g, s, q);
    double x;
    if (!PositionX(g, j, q, cell, &x)) continue;
    double xp;
    if (!AxisOffset(x, g.m_bXAxisViewLog, g.m_dXAxisViewMin, &xp)) continue;
    int yv[4] = {};
    bool ok = true;
    // Stops at the first value that cannot be placed. Type 4 on an axis with three subsets
    // therefore draws nothing.
    for (int k = 0; k < need && ok; ++k) {
      if (k >= nAll) ok = false;  // the axis lacks the subset: the value is missing
      else ok = valueY(YValue(g, cell + k * step), &yv[k]);
    }
    if (!ok) continue;
    int &yA = yv[0], &yB = yv[1], &yC = yv[2], &yD = yv[3];
    // Only the left edge is clamped; R and M follow from it, so a clamped element keeps its width.
    // With left 1000, xp 2, 200 units a step and h 50, L is 1350, M 1400 and R 1450.
    const int L = ClampCoord(g.m_rectGraphArea.left + xp * g.m_dXAxisUnits - h, g.m_fClampLow, g.m_fClampHigh);
    const int R = L + static_cast<int>(bw);
    const int M = L + static_cast<int>(h);
    // GDI draws nothing for a line of zero length, so equal values are set one unit apart. yB
    // refers into yv, so the hot spot moves too.
    if (yB == yA) yB += 1;
    if (type == 5 && yD == yC) yD += 1;

    DcState state(dc);
    HPEN lp = linePen.get();
    HBRUSH bb = bodyBrush.get();
    if (pointColours) {
      const COLORREF pc = g.m_craPointColors.GetAt(cell);
      lp = cache.Pen(PS_SOLID, lw, pc);
      bb = cache.Brush(pc);
    }
    auto element = [&](int ox, int oy, bool shadow) {
      auto line = [&](int x0, int y0, int x1, int y1, HPEN pen) {
        state.Pen(shadow ? blackPen.get() : pen);
        dc->MoveTo(x0 + ox, y0 + oy);
        dc->LineTo(x1 + ox, y1 + oy);
      };
      // Point colours override the separate tick colours.
      const HPEN t1 = hlColours && !pointColours ? tick1.get() : lp;
      const HPEN t2 = hlColours && !pointColours ? tick2.get() : lp;
      if (type == 1) {
        state.Pen(shadow ? blackPen.get() : lp);
        state.Brush(shadow ? blackBrush.get() : bb);
        dc->Rectangle(L + ox, yA + oy, R + ox, yB + oy);
        return;
      }
      line(M, yA, M, yB, lp);
      if (type == 2) {
        line(L, yA, R, yA, t1);
        line(L, yB, R, yB, t2);
      } else if (type == 3) {
        line(L, yC, R, yC, t1);
      } else if (type == 4) {
        line(L, yC, M, yC, t1);
        line(R, yD, R - static_cast<int>(h), yD, t2);
      } else if (type == 5) {
        state.Pen(shadow ? blackPen.get() : lp);
        // Y grows downwards, so yC < yD means C is the larger value. Equal values also get the
        // fall brush, because yD was moved down by one.
        state.Brush(shadow ? blackBrush.get() : yC < yD ? fallBrush.get() : bb);
        dc->Rectangle(L + ox, yC + oy, R + ox, yD + oy);
      }
    };
    // The shadow goes first so that the element covers it where they overlap.
    if (g.m_nDataShadowsInUse) element(dx, dy, true);
    element(0, 0, false);

    // The other strips are recorded only if the first one was accepted.
    if (hot.On() && hot.Record(RECT{L, yA - mh, R, yA + mh}, s, q)) {
      hot.Record(RECT{L, yB - mh, R, yB + mh}, s + 1, q, false);
      if (type == 3) hot.Record(RECT{L, yC - mh, R, yC + mh}, s + 2, q, false);
      if (type == 4) {
        // C and D share the width as their ticks do, left half and right half, so they stay
        // distinguishable at equal heights.
        hot.Record(RECT{L, yC - mh, M, yC + mh}, s + 2, q, false);
        hot.Record(RECT{M, yD - mh, R, yD + mh}, s + 3, q, false);
      }
      if (type == 5) {
        hot.Record(RECT{L, yC - mh, R, yC + mh}, s + 2, q, false);
        hot.Record(RECT{L, yD - mh, R, yD + mh}, s + 3, q, false);
      }
    }
  }
}

}  // namespace zu::plot
