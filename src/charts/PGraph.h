// PGraph (object type 308): the polar, Smith and stacked polar chart.
#pragma once

#include "engine/BaseGrph.h"

class PGraph : public BaseGrph {
  DECLARE_DYNCREATE(PGraph)

 public:
  PGraph();
  ~PGraph() override;

  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;

  void SerializeObject(CArchive& ar, BOOL partial) override;

  int m_nPolarKeyLabelWidth = 0;   // mode 2: widest subset label plus five characters
  double m_dStackedRadiusMax = 0.0;  // mode 2: the largest stacked radius, padded
  // The zoom box's top-left corner relative to m_rectPolar, in logical units and as
  // fractions of its size, and the growth of the polar rectangle while zoomed.
  int m_nZoomAnchorX = 1;
  int m_nZoomAnchorY = 1;
  float m_fZoomAnchorX = 1.0f;
  float m_fZoomAnchorY = 1.0f;
  float m_fZoomGrowth = 1.0f;
};
