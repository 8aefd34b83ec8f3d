// The data step of the Graph and SGraph image builds: the plotting method of each view axis,
// the comparison pass, the data hot-spot allowance and the annotation passes; and the
// plotter calls of the partial image.
#include "plotting/PlotContext.h"
#include "plotting/Plotters.h"

namespace zu::plot {

namespace {

// Asked before each stacked method of a Graph in Dispatch; when it answers false, that method
// draws nothing.
bool Stackable(const BaseGrph& g) { return !g.m_nNoStackedData; }

// The methods that join points or mark them, which the comparison pass draws as well; false
// for any other method.
bool PlotJoinedOrMarked(const PlotContext& ctx, int method) {
  switch (method) {
    case ZUGPM_LINE: PlotLine(ctx, 0, false); return true;
    case ZUGPM_POINT: PlotPoints(ctx, 0); return true;
    case ZUGPM_POINTSPLUSLINE: PlotPoints(ctx, 7); return true;
    case ZUGPM_STEP: PlotLine(ctx, 0, true); return true;
    case ZUGPM_RIBBON: PlotArea(ctx, 1); return true;
    default: return false;
  }
}

// Tries the methods in three tiers: joined or marked ones, then fits and splines, then those that
// depend on the object type. The comparison pass ends after the second tier. For a Graph using
// random points, point modes 1 and 3 become 2 and 4, the same modes the II methods ask for
// directly.
void Dispatch(BaseGrph& g, int i, int method, bool comparison, bool graph) {
  const PlotContext ctx(g, i);
  if (PlotJoinedOrMarked(ctx, method)) return;
  const bool random = g.m_nUseRandomPointsToGraphInUse != 0;
  switch (method) {
    case ZUGPM_POINTSPLUSBFL: PlotPoints(ctx, graph && random ? 2 : 1); return;
    case ZUGPM_POINTSPLUSBFC: PlotPoints(ctx, graph && random ? 4 : 3); return;
    case ZUGPM_POINTSPLUSSPLINE: PlotPoints(ctx, 5); return;
    case ZUGPM_SPLINE: PlotPoints(ctx, 6); return;
    default: break;
  }
  // Bars, areas, high-low, bubbles and contours belong to the normal pass alone.
  if (comparison) return;
  // Every case in this branch returns, so the switch after it serves objects other than a Graph.
  if (graph) {
    switch (method) {
      case ZUGPM_POINTSPLUSBFLII: PlotPoints(ctx, 2); return;
      case ZUGPM_POINTSPLUSBFCII: PlotPoints(ctx, 4); return;
      case ZUGPM_BAR: PlotBars(ctx, 0); return;
      case ZUGPM_AREA: PlotArea(ctx, 0); return;
      case ZUGPM_AREASTACKED: if (Stackable(g)) PlotStackedArea(g, 0); return;
      case ZUGPM_AREASTACKEDPERCENT: if (Stackable(g)) PlotStackedArea(g, 1); return;
      case ZUGPM_BARSTACKED: if (Stackable(g)) PlotBars(ctx, 1); return;
      case ZUGPM_BARSTACKEDPERCENT: if (Stackable(g)) PlotBars(ctx, 2); return;
      case ZUGPM_HISTOGRAM:
        // Bars need exactly one subset; several subsets, or no subset list at all, give lines.
        if (g.m_pSubsetsToGraph && g.m_pSubsetsToGraph->GetSize() == 1) PlotBars(ctx, 0);
        else PlotLine(ctx, 0, false);
        return;
      case ZUGPM_HIGHLOW: PlotHighLow(ctx); return;
      case ZUGPM_HORZBAR: PlotBars(ctx, 3); return;
      case ZUGPM_HORZBARSTACKED: if (Stackable(g)) PlotBars(ctx, 4); return;
      case ZUGPM_HORZBARSTACKEDPERCENT: if (Stackable(g)) PlotBars(ctx, 5); return;
      default: return;
    }
  }
  switch (method) {
    case ZUGPM_BAR: PlotBars(ctx, 0); return;
    case ZUGPM_AREA: PlotArea(ctx, 0); return;
    case 4: PlotLine(ctx, 1, false); return;  // sticks
    case ZUGPM_HIGHLOW: PlotHighLow(ctx); return;
    case ZUGPM_BUBBLE: PlotPoints(ctx, 0); return;
    case ZUGPM_CONTOURLINES:
    case ZUGPM_CONTOURCOLORS: g.PlotContour(method == ZUGPM_CONTOURCOLORS ? 1 : 0); return;
    default: return;
  }
}

// Works with the context of slot 0. A show flag is enough by itself to draw a kind of annotation;
// the general flag also needs positions, and for line annotations texts as well. A horizontal
// Graph skips the line annotations but can still have graph annotations.
void AnnotationPass(BaseGrph& g) {
  const PlotContext ctx(g);
  const bool any = g.m_nShowAnnotationsInUse != 0;
  if (!g.m_nHorizontal || g.m_nObjectType != kObjectGraph) {
    if (g.m_nShowVertLineAnnotations ||
        (any && g.m_daVertLineAnnotation.GetSize() > 0 && g.m_szaVertLineAnnotationText.GetSize() > 0))
      DrawLineAnnotations(ctx, true);
    if (g.m_nShowHorzLineAnnotations ||
        (any && g.m_daHorzLineAnnotation.GetSize() > 0 && g.m_szaHorzLineAnnotationText.GetSize() > 0))
      DrawLineAnnotations(ctx, false);
  }
  if (g.m_nShowGraphAnnotations || (any && g.m_daGraphAnnotationX.GetSize() > 0)) DrawGraphAnnotations(ctx);
}

}  // namespace

// Call with k running from 0 to views - 1: the first call sets the hot-spot allowance that the
// plotters' recording depends on, and the last draws the annotations that go in front. With a
// single view, both happen in the same call.
void PlotViewAxis(BaseGrph& g, int k, int views) {
  const bool graph = IsGraph(g);
  if (k == 0) {
    // Subsets times points, multiplied in 64 bits: 3 subsets of 500 points make 1500, which turns
    // hot spots off under a limit of 1000. A missing list counts as 0.
    const long long n = static_cast<long long>(g.m_pSubsetsToGraph ? g.m_pSubsetsToGraph->GetSize() : 0) *
                        (g.m_pPointsToGraph ? g.m_pPointsToGraph->GetSize() : 0);
    g.m_nDataHotSpotsAllowed = n <= g.m_nDataHotSpotLimit;
    if (g.m_nDataHotSpotsAllowed) g.m_aDataHotSpots.SetSize(g.m_aDataHotSpots.GetSize(), 250);
    if (!g.m_nAnnotationsInFront && !g.m_bHistogram) AnnotationPass(g);
  }
  const int a = AxisOf(g, k);
  // Reset once per view axis and not between the two passes, so the comparison pass starts from
  // whatever value the normal pass leaves.
  g.m_nColorCycle = 0;
  Dispatch(g, k, g.m_nPlottingMethodInUse[a], false, graph);
  if (!g.m_nComparisonsAsNormalInUse) {
    // SkippedByComparison and RulesOf read this flag, so it must be set before the dispatch and
    // cleared after it. Left at 1, it would make the next axis's normal pass draw just the
    // comparison subsets.
    g.m_nPartialDraw = 1;
    Dispatch(g, k, g.m_nComparisonPlottingMethodInUse[a], true, graph);
    g.m_nPartialDraw = 0;
  }
  if (k == views - 1 && g.m_nAnnotationsInFront && !g.m_bHistogram) AnnotationPass(g);
}

void DrawAxisAnnotationPass(BaseGrph& g) {
  if (g.m_bHistogram) return;
  const PlotContext ctx(g);
  const bool any = g.m_nShowAnnotationsInUse != 0;
  if (g.m_nShowYAxisAnnotations || (any && g.m_daYAxisAnnotation.GetSize() > 0)) DrawYAxisAnnotations(ctx);
  if (g.m_nShowXAxisAnnotations || (any && g.m_daXAxisAnnotation.GetSize() > 0)) DrawXAxisAnnotations(ctx);
}

void PlotPartialRun(BaseGrph& g, int k, int method, bool comparison) {
  const PlotContext ctx(g, k);
  // The plotter call comes first in the test, so joined and marked methods are drawn for a
  // comparison run too, and other methods are not. Unlike PlotViewAxis, this function leaves
  // m_nPartialDraw as the caller set it.
  if (PlotJoinedOrMarked(ctx, method) || comparison) return;
  switch (method) {
    case ZUGPM_BAR: PlotBars(ctx, 0); return;
    // Stacked runs build their totals over the subsets within the call.
    case ZUGPM_BARSTACKED: PlotBars(ctx, 1); return;
    case ZUGPM_BARSTACKEDPERCENT: PlotBars(ctx, 2); return;
    case ZUGPM_HIGHLOW: PlotHighLow(ctx); return;
    default: return;
  }
}

}  // namespace zu::plot
