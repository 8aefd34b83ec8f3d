#include "plotting/PlotGdi.h"

#include <cmath>
#include <cstdlib>

#include "engine/BaseGrph.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"

namespace zu::plot {

PenSpec LineTypePen(const BaseGrph& g, int t) {
  const float gw = static_cast<float>(g.m_nGridLineWidth);
  switch (t) {
    case 0: return {PS_SOLID, 1};
    case 1: return {PS_DASH, 1};
    case 2: return {PS_DOT, 1};
    case 3: return {PS_DASHDOT, 1};
    case 4: return {PS_DASHDOTDOT, 1};
    case 5: return {PS_SOLID, g.m_nGridLineWidth};
    case 6: return {PS_SOLID, 2 * g.m_nGridLineWidth};
    case 7:
    case 8:
      switch (g.m_nGridStyle) {
        case 1: return {PS_SOLID, g.m_nGridLineWidth};
        case 2: return {PS_DOT, 1};
        case 3: return {PS_DASH, 1};
        default: return {PS_SOLID, g.m_nLineWidth};
      }
    case 9: return {PS_SOLID, static_cast<int>(0.6f * gw)};
    case 10: return {PS_SOLID, static_cast<int>(1.2f * gw)};
    case 11: return {PS_SOLID, static_cast<int>(3.0f * gw)};
    default: return {PS_NULL, 1};
  }
}

HPEN CreateLinePen(const BaseGrph& g, COLORREF colour, int lineType) {
  const PenSpec p = LineTypePen(g, lineType);
  return ::CreatePen(p.style, p.width, colour);
}

void ApplyAspectRatio(const RBaseEnt& g, int* hx, int* hy, int size) {
  if (g.m_fPixelAspect > 1.0f) {
    *hx = size;
    *hy = static_cast<int>(g.m_fPixelAspect * static_cast<float>(size));
  } else {
    *hy = size;
    *hx = static_cast<int>(static_cast<float>(size) / g.m_fPixelAspect);
  }
}

void GetMarkerSize(BaseGrph& g, int* hx, int* hy, float fraction) {
  if (g.m_nPointSize < 0) g.m_nPointSize = 0;
  if (g.m_nPointSize > 2) g.m_nPointSize = 2;
  const float scale = 1.0f + 0.125f * static_cast<float>(g.m_nPointSize);
  int size = static_cast<int>(static_cast<float>(g.m_nImageWidth) * scale * fraction);
  const int ext = g.m_nHitWidth > g.m_nHitHeight ? g.m_nHitWidth : g.m_nHitHeight;
  if (ext > 0 && g.m_nImageWidth > 0) {
    const float minPixels = 2.0f + 0.5f * static_cast<float>(g.m_nPointSize);
    if (minPixels / static_cast<float>(ext) > static_cast<float>(size) / static_cast<float>(g.m_nImageWidth))
      size = static_cast<int>(std::ceil(static_cast<double>(g.m_nImageWidth) / ext) * minPixels);
  }
  ApplyAspectRatio(g, hx, hy, size);
}

void SymbolExtents(const RBaseEnt& g, int s, int* sw, int* sh) {
  if (g.m_fPixelAspect > 1.0f) {
    *sw = s;
    *sh = static_cast<int>(static_cast<float>(s) * g.m_fPixelAspect);
  } else {
    *sh = s;
    *sw = static_cast<int>(static_cast<float>(s) / g.m_fPixelAspect);
  }
}

int SymbolSpacing(BaseGrph& g) {
  if (g.m_nPlotLineOption < 0) g.m_nPlotLineOption = 0;
  if (g.m_nPlotLineOption > 9) g.m_nPlotLineOption = 9;
  return static_cast<int>((0.21f - 0.02f * static_cast<float>(g.m_nPlotLineOption)) *
                          static_cast<float>(g.m_nImageWidth));
}

void DrawMarker(int code, CDC* dc, int x, int y, int hx, int hy, COLORREF colour) {
  if (code == 72) {
    dc->MoveTo(x - hx, y);
    dc->LineTo(x + hx, y);
    return;
  }
  if (code == 73) {
    dc->SetPixel(x, y, colour);
    return;
  }
  if (code < 0 || code > 35) return;
  POINT p[5];
  switch (code % 12) {
    case 0:
      dc->MoveTo(x, y - hy);
      dc->LineTo(x, y + hy);
      dc->MoveTo(x - hx, y);
      dc->LineTo(x + hx, y);
      break;
    case 1:
      dc->MoveTo(x - hx, y - hy);
      dc->LineTo(x + hx, y + hy);
      dc->MoveTo(x + hx, y - hy);
      dc->LineTo(x - hx, y + hy);
      break;
    case 2:
      dc->Arc(x - hx, y - hy, x + hx, y + hy, x - hx, y, x - hx, y);
      break;
    case 3:
      dc->Ellipse(x - hx, y - hy, x + hx, y + hy);
      break;
    case 4:
      p[0] = {x - hx, y - hy}; p[1] = {x + hx, y - hy}; p[2] = {x + hx, y + hy};
      p[3] = {x - hx, y + hy}; p[4] = p[0];
      dc->Polyline(p, 5);
      break;
    case 5:
      dc->Rectangle(x - hx, y - hy, x + hx, y + hy);
      break;
    case 6:
    case 7:
      p[0] = {x, y - hy}; p[1] = {x + hx, y}; p[2] = {x, y + hy}; p[3] = {x - hx, y}; p[4] = p[0];
      if (code % 12 == 6) dc->Polyline(p, 5); else dc->Polygon(p, 5);
      break;
    case 8:
    case 9:
      p[0] = {x, y - hy}; p[1] = {x + hx, y + hy}; p[2] = {x - hx, y + hy}; p[3] = p[0];
      if (code % 12 == 8) dc->Polyline(p, 4); else dc->Polygon(p, 4);
      break;
    default:
      p[0] = {x - hx, y - hy}; p[1] = {x + hx, y - hy}; p[2] = {x, y + hy}; p[3] = p[0];
      if (code % 12 == 10) dc->Polyline(p, 4); else dc->Polygon(p, 4);
      break;
  }
}

COLORREF NextSubsetColor(RBaseEnt& g) {
  const bool mono = g.m_nViewingStyleInUse != 0;
  const CColorArray& list = mono ? g.m_craSubsetShades : g.m_craSubsetColors;
  const int n = list.GetSize();
  if (n <= 0) return mono ? 0 : g.m_crGraphForeColorInUse;
  if (g.m_nColorCycle < 0 || g.m_nColorCycle >= n) g.m_nColorCycle = 0;
  // One full round at most; with every entry excluded the entry at the start is taken.
  const int start = g.m_nColorCycle;
  for (int k = 0; k < n; ++k) {
    const COLORREF c = list.GetAt(g.m_nColorCycle);
    g.m_nColorCycle = (g.m_nColorCycle + 1) % n;
    const bool excluded = c == g.m_crGraphBackColorInUse || (!mono && c == g.m_crGraphForeColorInUse);
    if (!excluded) return c;
  }
  g.m_nColorCycle = (start + 1) % n;
  return list.GetAt(start);
}

GdiCache::~GdiCache() {
  for (int k = 0; k < penCount_; ++k) ::DeleteObject(pens_[k].pen);
  for (int k = 0; k < brushCount_; ++k) ::DeleteObject(brushes_[k].brush);
}

static unsigned ColourDistance(COLORREF a, COLORREF b) {
  return a > b ? a - b : b - a;
}

HPEN GdiCache::Pen(int style, int width, COLORREF colour) {
  for (int k = 0; k < penCount_; ++k)
    if (pens_[k].style == style && pens_[k].width == width && pens_[k].colour == colour) return pens_[k].pen;
  if (penCount_ < kMax) {
    HPEN p = ::CreatePen(style, width, colour);
    pens_[penCount_++] = {p, style, width, colour};
    return p;
  }
  int best = 0;
  for (int k = 1; k < penCount_; ++k)
    if (ColourDistance(pens_[k].colour, colour) < ColourDistance(pens_[best].colour, colour)) best = k;
  return pens_[best].pen;
}

HBRUSH GdiCache::Brush(COLORREF colour) {
  for (int k = 0; k < brushCount_; ++k)
    if (brushes_[k].colour == colour) return brushes_[k].brush;
  if (brushCount_ < kMax) {
    HBRUSH b = colour == 0xFFFFFFFF ? static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH))
                                    : ::CreateSolidBrush(colour);
    brushes_[brushCount_++] = {b, colour};
    return b;
  }
  int best = 0;
  for (int k = 1; k < brushCount_; ++k)
    if (ColourDistance(brushes_[k].colour, colour) < ColourDistance(brushes_[best].colour, colour)) best = k;
  return brushes_[best].brush;
}

ScopedPen::ScopedPen(int style, int width, COLORREF c) : h_(::CreatePen(style, width, c)) {}
ScopedPen::~ScopedPen() { if (h_) ::DeleteObject(h_); }
void ScopedPen::Reset(HPEN h) {
  if (h_) ::DeleteObject(h_);
  h_ = h;
}
ScopedBrush::ScopedBrush(COLORREF c) : h_(::CreateSolidBrush(c)) {}
ScopedBrush::~ScopedBrush() { if (h_) ::DeleteObject(h_); }
void ScopedBrush::Reset(HBRUSH h) {
  if (h_) ::DeleteObject(h_);
  h_ = h;
}

DcState::DcState(CDC* dc) : dc_(dc) {}
DcState::~DcState() {
  if (pen0_) ::SelectObject(dc_->GetSafeHdc(), pen0_);
  if (brush0_) ::SelectObject(dc_->GetSafeHdc(), brush0_);
}
void DcState::Pen(HPEN p) {
  HGDIOBJ old = ::SelectObject(dc_->GetSafeHdc(), p);
  if (!pen0_) pen0_ = old;
}
void DcState::Brush(HBRUSH b) {
  HGDIOBJ old = ::SelectObject(dc_->GetSafeHdc(), b);
  if (!brush0_) brush0_ = old;
}

}  // namespace zu::plot
