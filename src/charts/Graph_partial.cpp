/*
 * Passes a partial run to zu::plot, turning the comparison flag into a bool.
 */
#include "charts/Graph.h"
#include "plotting/Plotters.h"

void Graph::PlotPartialRun(int k, int method, BOOL comparison) { zu::plot::PlotPartialRun(*this, k, method, comparison != FALSE); }
