/*
 * Forwards a partial plotting run to the shared plotters, with BOOL turned into bool.
 */
#include "charts/SGraph.h"
#include "plotting/Plotters.h"

void SGraph::PlotPartialRun(int k, int method, BOOL comparison) { zu::plot::PlotPartialRun(*this, k, method, comparison != FALSE); }
