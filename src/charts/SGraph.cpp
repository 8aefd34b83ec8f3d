// SGraph: construction.
#include "charts/SGraph.h"

IMPLEMENT_SERIAL(SGraph, BaseGrph, 1)

SGraph::SGraph() {
  m_nObjectType = kObjectSGraph;
  m_bPointXAxis = 0;  // X values come from the X data
}

SGraph::~SGraph() = default;
