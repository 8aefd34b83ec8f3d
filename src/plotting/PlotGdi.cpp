/*
 * Supplies the plotters with pen data, symbol sizes and GDI lifetimes. The classes tie cleanup to
 * scope: a cache is freed, an object deleted, or a DC's first selection restored when the holder
 * goes.
 */
#include "plotting/PlotGdi.h"

#include <cmath>
#include <cstdlib>

#include "engine/BaseGrph.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"

namespace zu::plot {

PenSpec LineTypePen(BaseGrph& g, int t) {
  HPEN pen = g.CreateLinePen(nullptr, 0, t);
  // Zeroed first, so a failed query yields a solid pen of width 0.
  LOGPEN lp{};
  ::GetObject(pen, sizeof(lp), &lp);
  ::DeleteObject(pen);
  return PenSpec{static_cast<int>(lp.lopnStyle), static_cast<int>(lp.lopnWidth.x)};
}

// The smaller extent stays s: with s 4, an aspect of 1.5 gives 4 by 6 and 0.5 gives 8 by 4.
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
  // Runs from 21% of the image width at option 0 down to 3% at option 9.
  return static_cast<int>((0.21f - 0.02f * static_cast<float>(g.m_nPlotLineOption)) *
                          static_cast<float>(g.m_nImageWidth));
}

GdiCache::GdiCache(RBaseEnt& g, bool open) : g_(g), open_(open) {
  if (open_) g_.CreateGdiCache();
}
GdiCache::~GdiCache() {
  if (open_) g_.FreeGdiCache();
}
HPEN GdiCache::Pen(int style, int width, COLORREF colour) { return g_.SelectCachedPen(nullptr, style, width, colour); }
HBRUSH GdiCache::Brush(COLORREF colour) { return g_.SelectCachedBrush(nullptr, colour); }

ScopedObject::~ScopedObject() { if (h_) ::DeleteObject(h_); }
void ScopedObject::Reset(HGDIOBJ h) {
  if (h_) ::DeleteObject(h_);
  h_ = h;
}
ScopedPen::ScopedPen(int style, int width, COLORREF c) : ScopedObject(::CreatePen(style, width, c)) {}
ScopedBrush::ScopedBrush(COLORREF c) : ScopedObject(::CreateSolidBrush(c)) {}

DcState::DcState(CDC* dc) : dc_(dc) {}
// Must run before the selected ScopedPen or ScopedBrush is deleted, so declare the DcState after
// them.
DcState::~DcState() {
  if (pen0_) ::SelectObject(dc_->GetSafeHdc(), pen0_);
  if (brush0_) ::SelectObject(dc_->GetSafeHdc(), brush0_);
}
void DcState::Pen(HPEN p) {
  HGDIOBJ old = ::SelectObject(dc_->GetSafeHdc(), p);
  // Keeps the object found by the first call; later ones are the plotter's own.
  if (!pen0_) pen0_ = old;
}
void DcState::Brush(HBRUSH b) {
  HGDIOBJ old = ::SelectObject(dc_->GetSafeHdc(), b);
  if (!brush0_) brush0_ = old;
}

}  // namespace zu::plot
