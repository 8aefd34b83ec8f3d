// SGraph: the logarithmic X axis.
#include "charts/SGraph.h"

void SGraph::DrawLogXAxis(int, int, int) { ZU_NOT_BUILT("SGraph logarithmic X axis"); }
