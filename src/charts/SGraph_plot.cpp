/*
 * Forwards data and annotation drawing to the shared plotters, passing the chart itself.
 */
#include "charts/SGraph.h"
#include "plotting/Plotters.h"

void SGraph::PlotSubsets(int k) { zu::plot::PlotViewAxis(*this, k, ViewAxisCount()); }
void SGraph::DrawOverAxes() { zu::plot::DrawAxisAnnotationPass(*this); }
