#include "charts/Graph.h"
#include "plotting/Plotters.h"

void Graph::PlotStackedArea(int mode) { zu::plot::PlotStackedArea(*this, mode); }
