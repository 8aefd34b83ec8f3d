// SGraph: contour lines and colour bands of the data grid.
#include "charts/SGraph.h"

void SGraph::PlotContour(int) { ZU_NOT_BUILT("SGraph contour plotting"); }
