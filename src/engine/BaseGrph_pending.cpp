// BaseGrph: the legend, until its layout and drawing land.
#include "engine/BaseGrph.h"

void BaseGrph::LayoutLegend(int) {
  // not built yet: the legend layout
  ZU_NOT_BUILT("BaseGrph::LayoutLegend");
  m_nLegendHeight = 0;
  m_nLegendWidth = 0;
}

void BaseGrph::DrawLegend() {
  // not built yet: the legend drawing
  ZU_NOT_BUILT("BaseGrph::DrawLegend");
}
