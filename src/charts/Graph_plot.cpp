/*
 * Hands the plotting to zu::plot functions that work on this object.
 */
#include "charts/Graph.h"
#include "plotting/Plotters.h"

void Graph::PlotStackedArea(int mode) { zu::plot::PlotStackedArea(*this, mode); }
void Graph::PlotSubsets(int k) { zu::plot::PlotViewAxis(*this, k, ViewAxisCount()); }
void Graph::DrawOverAxes() { zu::plot::DrawAxisAnnotationPass(*this); }
