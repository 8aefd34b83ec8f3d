/*
 * Gathers what a plotter needs before it draws: a subset's axes and position rules, the X of each
 * point, the subset colours, and the clipped rectangles kept as data hot spots. A slot is clamped
 * first and then turned into an axis number, and the two index different arrays. Right-axis
 * membership goes by axis number, while the Y minimums, log flags and scales go by slot.
 */
#include "plotting/PlotContext.h"

#include "plotting/PlotGdi.h"

namespace zu::plot {

// The initialisers run in the order the members are declared, so slot must stay ahead of a and
// subs, and subs ahead of nSubs. Inside them graph means the parameter, not the bool member. subs
// is a reference into the graph, which must outlive the context.
PlotContext::PlotContext(BaseGrph& graph, int viewSlot)
    : g(graph),
      dc(TargetDC(graph)),
      slot(ClampSlot(viewSlot)),
      a(AxisOf(graph, slot)),
      subs(graph.m_naAxisGraphedSubsets[slot]),
      nSubs(subs.GetSize()),
      graph(IsGraph(graph)),
      pgraph(IsPGraph(graph)),
      pointColours(graph.m_craPointColors.GetSize() > 0) {}

SubsetAxes AxesOf(const BaseGrph& g, int slot, int s) {
  slot = ClampSlot(slot);
  const int a = AxisOf(g, slot);
  SubsetAxes ax;
  if (g.m_naTXAxisSubsets.Contains(static_cast<UINT>(s))) {
    ax.xMin = g.m_dTXAxisViewMin;
    ax.xLog = g.m_bTXAxisViewLog;
    ax.xScale = g.m_dTXAxisUnits;
  } else {
    ax.xMin = g.m_dXAxisViewMin;
    ax.xLog = g.m_bXAxisViewLog;
    ax.xScale = g.m_dXAxisUnits;
  }
  if (g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s))) {
    ax.yMin = g.m_dRYAxisViewMin[slot];
    ax.yLog = g.m_bRYAxisViewLog[slot];
    ax.yScale = g.m_dRYAxisUnits[slot];
    // Replaces the X scale chosen above; xMin and xLog keep the values of the first test.
    if (IsPGraph(g)) ax.xScale = g.m_dTXAxisUnits;
  } else {
    ax.yMin = g.m_dYAxisViewMin[slot];
    ax.yLog = g.m_bYAxisViewLog[slot];
    ax.yScale = g.m_dYAxisUnits[slot];
  }
  return ax;
}

PositionRules RulesOf(const BaseGrph& g, int slot, bool dayWindow) {
  slot = ClampSlot(slot);
  PositionRules r;
  if (IsPGraph(g)) {
    r.geometry = g.m_nPGraphMode == 1 ? Geometry::Smith : Geometry::Polar;
    r.polarOffset = g.m_nDataMarkerStyle;
    r.xInvert = g.m_nXAxisInvert != 0;
    r.cx = (g.m_rectPolar.left + g.m_rectPolar.right) / 2;
    r.cy = (g.m_rectPolar.top + g.m_rectPolar.bottom) / 2;
    r.polarRight = g.m_rectPolar.right;
  } else if (g.m_nHorizontal && g.m_nPartialDraw) {
    r.geometry = Geometry::HorizontalComparison;
  }
  r.dayWindow = dayWindow && !IsPGraph(g) && g.m_nDateTimeXAxis != 0;
  r.dayRangeMin = g.m_dXAxisRangeMin;
  r.offWindowFraction = g.m_dDayFractionSkipped;
  r.weekendSkipDay = g.m_nDateXAxisFirstSunday;
  r.left = g.m_rectGraphArea.left;
  r.top = g.m_rectGraphArea.top;
  r.bottom = g.m_rectAxisArea[slot].bottom;
  r.clampLow = g.m_fClampLow;
  r.clampHigh = g.m_fClampHigh;
  r.clampToArea = g.m_bPartialUpdate != 0;
  r.area = g.m_rectGraphArea;
  return r;
}

bool PositionX(const BaseGrph& g, int j, int q, int cell, double* x) {
  if (IsGraph(g)) {
    if (g.m_bPartialUpdate && g.m_pPartialPoints) {
      // Counts from the first partial point: if that is 100, q 100 gives 1 and q 99 gives 0, which
      // is still accepted, while q 98 gives -1 and is skipped. The subtraction is done in 64 bits
      // so it cannot overflow.
      const long long p = static_cast<long long>(q) - static_cast<long long>(g.m_pPartialPoints->GetAt(0)) + 1;
      if (p < 0 || p > g.m_pPartialPoints->GetSize()) return false;
      *x = static_cast<double>(p);
    } else {
      *x = j;
    }
    return true;  // a Graph's position is not data: the missing-X test does not apply
  }
  *x = XValue(g, cell);
  return !MissingX(g, *x);
}

bool Intersects(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Intersect(RECT* out, const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.left >= r.right || r.top >= r.bottom) {
    *out = RECT{};
    return false;
  }
  *out = r;
  return true;
}

bool HotSpots::Record(const RECT& r, int s, int q, bool testLast) {
  if (!on_) return false;
  // The overlap test uses the unclipped rectangle, and last_ changes after a successful record, so
  // a rectangle outside the plot area leaves it alone. With testLast false, last_ is neither read
  // nor changed.
  if (testLast && Intersects(r, last_)) return false;
  RECT clip;
  if (!Intersect(&clip, r, g_.m_rectGraphArea)) return false;
  g_.m_aDataHotSpots.Add(clip.left, clip.top, clip.right, clip.bottom, ZUHS_DATAPOINT, s, q);
  if (testLast) last_ = r;
  return true;
}

void SubsetColours(BaseGrph& g, int slot, const NCUIntArray& typeList, bool blackWhiteRule, COLORREF* out,
                   int n) {
  const NCUIntArray& subs = g.m_naAxisGraphedSubsets[ClampSlot(slot)];
  for (int i = 0; i < n; ++i) {
    const int s = static_cast<int>(subs.GetAt(i));
    // This rule wins over the other two, but needs a type list at least as long as the subset
    // count. The result is white on a black background and black on any other.
    if (blackWhiteRule && g.m_nViewingStyleInUse >= 1 && typeList.GetSize() >= g.m_nSubsets)
      out[i] = g.m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0;
    else if (g.m_nViewingStyleInUse != 0)
      out[i] = g.NextSubsetColor();
    else
      out[i] = g.m_craSubsetColors.GetAt(s);
  }
}

}  // namespace zu::plot
