// The drawing services the plotters use: line-type pens, markers, marker sizes, the subset
// colour cycle and the per-pass pen and brush caches. They follow the engine's and the chart
// base's rules; the plotters reach them only through here, so that one file changes when
// those layers offer them as members.
#pragma once

#include <zodorodu_types.h>

#include "platform/afx/afx.h"

class BaseGrph;
class RBaseEnt;
class CDC;

namespace zu::plot {

// Pen style and width of a line type (the null pen for unknown codes).
struct PenSpec {
  int style;
  int width;
};
PenSpec LineTypePen(const BaseGrph& g, int lineType);
HPEN CreateLinePen(const BaseGrph& g, COLORREF colour, int lineType);

// Half extents of a point dot of the given nominal fraction of the image width.
void GetMarkerSize(BaseGrph& g, int* hx, int* hy, float fraction);
void ApplyAspectRatio(const RBaseEnt& g, int* hx, int* hy, int size);
// Symbol half extents of the monochrome-with-symbols marks (the plotters' s rule).
void SymbolExtents(const RBaseEnt& g, int s, int* sw, int* sh);
// Symbol spacing; the plot-line option is brought into 0..9 and stored back.
int SymbolSpacing(BaseGrph& g);

void DrawMarker(int code, CDC* dc, int x, int y, int hx, int hy, COLORREF colour);

COLORREF NextSubsetColor(RBaseEnt& g);

// Per-call pens and brushes of per-cell colours: at most 99 of each, then the nearest colour.
class GdiCache {
 public:
  GdiCache() = default;
  ~GdiCache();
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;
  HPEN Pen(int style, int width, COLORREF colour);
  HBRUSH Brush(COLORREF colour);

 private:
  static constexpr int kMax = 99;
  struct PenEntry { HPEN pen; int style; int width; COLORREF colour; };
  struct BrushEntry { HBRUSH brush; COLORREF colour; };
  PenEntry pens_[kMax];
  int penCount_ = 0;
  BrushEntry brushes_[kMax];
  int brushCount_ = 0;
};

// Solid GDI objects made and deleted by scope.
class ScopedPen {
 public:
  ScopedPen() = default;
  explicit ScopedPen(HPEN h) : h_(h) {}
  ScopedPen(int style, int width, COLORREF c);
  ~ScopedPen();
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;
  void Reset(HPEN h);
  HPEN get() const { return h_; }

 private:
  HPEN h_ = 0;
};

class ScopedBrush {
 public:
  ScopedBrush() = default;
  explicit ScopedBrush(COLORREF c);
  ~ScopedBrush();
  ScopedBrush(const ScopedBrush&) = delete;
  ScopedBrush& operator=(const ScopedBrush&) = delete;
  void Reset(HBRUSH h);
  HBRUSH get() const { return h_; }

 private:
  HBRUSH h_ = 0;
};

// Selects into a DC and puts the original objects back when it goes.
class DcState {
 public:
  explicit DcState(CDC* dc);
  ~DcState();
  void Pen(HPEN p);
  void Brush(HBRUSH b);

 private:
  CDC* dc_;
  HGDIOBJ pen0_ = 0;
  HGDIOBJ brush0_ = 0;
};

// Colour with each channel halved (the side faces of 3D bars and areas).
inline COLORREF HalfColour(COLORREF c) {
  return RGB(GetRValue(c) >> 1, GetGValue(c) >> 1, GetBValue(c) >> 1);
}

}  // namespace zu::plot
