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

BOOL BaseGrph::ResolveAxisRanges() {
  // not built yet: the view ranges of a build; the spans of the current view ranges stand in
  ZU_NOT_BUILT("BaseGrph::ResolveAxisRanges");
  m_dXAxisSpan = m_dXAxisViewMax - m_dXAxisViewMin;
  m_dTXAxisSpan = m_dTXAxisViewMax - m_dTXAxisViewMin;
  for (int k = 0; k < kMaxAxes; ++k) {
    m_dYAxisSpan[k] = m_dYAxisViewMax[k] - m_dYAxisViewMin[k];
    m_dRYAxisSpan[k] = m_dRYAxisViewMax[k] - m_dRYAxisViewMin[k];
  }
  return TRUE;
}
