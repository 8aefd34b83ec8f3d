// PGraph: construction and the engine defaults a polar chart changes.
#include "charts/PGraph.h"

IMPLEMENT_SERIAL(PGraph, BaseGrph, 1)

PGraph::PGraph() {
  m_nObjectType = kObjectPGraph;
  m_nPolarKeyLabelWidth = 0;
  m_dStackedRadiusMax = 0.0;
  m_nZoomMinDrag = 650;
  m_nZoomMinDrag2 = 650;
  m_bPointXAxis = 0;
  m_nPGraphMode = 0;
  m_nPolarAxisLines = 1;
  m_nSmithRingLabels = 1;  // Smith rings stop at a chosen ring
  // The PGraph menu offers Stick only when the host sets it again, the others never.
  m_nAllowStick = 0;
  m_nAllowBar = 0;
  m_nAllowArea = 0;
  m_nAllowSpline = 0;
  m_nAllowPointsPlusSpline = 0;
  m_nAllowBestFitLine = 0;
  m_nAllowBestFitLineII = 0;
  m_nAllowBestFitCurve = 0;
  m_nAllowBestFitCurveII = 0;
  // On a PGraph this setting labels the radius lines or the R rings.
  m_nGridInFront = 1;
  m_nCustomGridInFront = 1;
  m_nDataShadows = 0;
  m_nCustomDataShadows = 0;
  m_nDegreeLabelWidth = 1;
  m_nZoomAnchorX = 1;
  m_nZoomAnchorY = 1;
  m_fZoomAnchorX = 1.0f;
  m_fZoomAnchorY = 1.0f;
  m_fZoomGrowth = 1.0f;
}

PGraph::~PGraph() = default;
