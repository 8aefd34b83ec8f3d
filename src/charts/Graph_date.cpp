// Graph: the date/time X axis of equally spaced dated points.
#include <zodorodu_host.h>

#include "charts/Graph.h"

void Graph::DrawDateXAxis(int) { ZU_NOT_BUILT("Graph date/time X axis"); }
