// Graph: construction.
#include "charts/Graph.h"

IMPLEMENT_SERIAL(Graph, BaseGrph, 1)

Graph::Graph() {
  m_nObjectType = kObjectGraph;
  m_bPointXAxis = 1;  // a Graph has no X data: X values are point numbers
  m_bBuildingImage = 0;
}

Graph::~Graph() = default;
