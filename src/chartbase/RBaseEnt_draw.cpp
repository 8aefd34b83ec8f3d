// Drawing services of the chart object base.
#include "chartbase/RBaseEnt.h"

#include <zodorodu_host.h>

void RBaseEnt::UpdateClientSize() { ZU_NOT_BUILT("RBaseEnt::UpdateClientSize"); }
void RBaseEnt::UpdateScreenScale() { ZU_NOT_BUILT("RBaseEnt::UpdateScreenScale"); }
void RBaseEnt::GetPrinterMetrics(CDC*) { ZU_NOT_BUILT("RBaseEnt::GetPrinterMetrics"); }
void RBaseEnt::UpdatePrinterScale(CDC*) { ZU_NOT_BUILT("RBaseEnt::UpdatePrinterScale"); }
void RBaseEnt::BeginImage(int*, int*, int*) { ZU_NOT_BUILT("RBaseEnt::BeginImage"); }
void RBaseEnt::EndImage(int) { ZU_NOT_BUILT("RBaseEnt::EndImage"); }
void RBaseEnt::ReleaseImage() { ZU_NOT_BUILT("RBaseEnt::ReleaseImage"); }
CDC* RBaseEnt::LayerDC(int) const { return nullptr; }
void RBaseEnt::DrawPlaceholder(CDC*) { ZU_NOT_BUILT("RBaseEnt::DrawPlaceholder"); }
BOOL RBaseEnt::AllocateMemoryBitmap() { ZU_NOT_BUILT("RBaseEnt::AllocateMemoryBitmap"); return 0; }
void RBaseEnt::CreateGdiCache() { ZU_NOT_BUILT("RBaseEnt::CreateGdiCache"); }
void RBaseEnt::FreeGdiCache() { ZU_NOT_BUILT("RBaseEnt::FreeGdiCache"); }
HPEN RBaseEnt::SelectCachedPen(CDC*, int, int, COLORREF) { ZU_NOT_BUILT("RBaseEnt::SelectCachedPen"); return 0; }
HBRUSH RBaseEnt::SelectCachedBrush(CDC*, COLORREF) { ZU_NOT_BUILT("RBaseEnt::SelectCachedBrush"); return 0; }
void RBaseEnt::ComputeFontSizes(int, int) { ZU_NOT_BUILT("RBaseEnt::ComputeFontSizes"); }
void RBaseEnt::LayoutTitles() { ZU_NOT_BUILT("RBaseEnt::LayoutTitles"); }
int RBaseEnt::FitFontToWidth(int*, int*, int maxWidth, LPCSTR, int, int) { ZU_NOT_BUILT("RBaseEnt::FitFontToWidth"); return maxWidth; }
void RBaseEnt::DrawTitles() { ZU_NOT_BUILT("RBaseEnt::DrawTitles"); }
void RBaseEnt::DrawShadowedBox(int, int, int, int, int) { ZU_NOT_BUILT("RBaseEnt::DrawShadowedBox"); }
void RBaseEnt::MaskOutsideRect(int, int, int, int) { ZU_NOT_BUILT("RBaseEnt::MaskOutsideRect"); }
int RBaseEnt::GetTextWidth(const TextExtentSpec*) { ZU_NOT_BUILT("RBaseEnt::GetTextWidth"); return 0; }
int RBaseEnt::MeasureSubsetLabels(BOOL, BOOL) { ZU_NOT_BUILT("RBaseEnt::MeasureSubsetLabels"); return 0; }
int RBaseEnt::MeasurePointLabels(BOOL) { ZU_NOT_BUILT("RBaseEnt::MeasurePointLabels"); return 0; }
void RBaseEnt::ResetOccupiedAreas() { ZU_NOT_BUILT("RBaseEnt::ResetOccupiedAreas"); }
void RBaseEnt::PlaceLabelRect(int, int, RECT*, int, int, int, int, int) { ZU_NOT_BUILT("RBaseEnt::PlaceLabelRect"); }
COLORREF RBaseEnt::NextSubsetColor() { ZU_NOT_BUILT("RBaseEnt::NextSubsetColor"); return 0; }
void RBaseEnt::LocalizeDecimalPoint(char*) { ZU_NOT_BUILT("RBaseEnt::LocalizeDecimalPoint"); }
