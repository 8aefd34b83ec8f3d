// The plotter calls of the partial image: the run in the point list of view axis k, by the
// plotting method; the comparison pass draws only the methods that join points or mark them.
#include "plotting/Plotters.h"

#include "plotting/PlotContext.h"

namespace zu::plot {

void PlotPartialRun(BaseGrph& g, int k, int method, bool comparison) {
  const PlotContext ctx(g, k);
  switch (method) {
    case ZUGPM_LINE: g.PlotLine(k, 0, FALSE); return;
    case ZUGPM_POINT: PlotPoints(ctx, 0); return;
    case ZUGPM_POINTSPLUSLINE: PlotPoints(ctx, 7); return;
    case ZUGPM_STEP: g.PlotLine(k, 0, TRUE); return;
    case ZUGPM_RIBBON: PlotArea(ctx, 1); return;
    default: break;
  }
  if (comparison) return;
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
