// Graph: the point axis and the value axis of the horizontal orientation.
#include <zodorodu_host.h>

#include "charts/Graph.h"

void Graph::DrawHorzPointAxis(int) { ZU_NOT_BUILT("Graph horizontal point axis"); }
void Graph::DrawHorzValueAxis(int, BOOL) { ZU_NOT_BUILT("Graph horizontal value axis"); }
