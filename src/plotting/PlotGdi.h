// Drawing helpers of the plotters: line-type pen specs, symbol sizes and spacing, the per-call
// GDI caches and scoped GDI objects and selections.
#pragma once

#include <zodorodu_types.h>

#include "platform/afx/afx.h"

class BaseGrph;
class RBaseEnt;
class CDC;

namespace zu::plot {

// Pen style and width of a line type, as the engine's line-type pen makes them.
struct PenSpec {
  int style;
  int width;
};
PenSpec LineTypePen(BaseGrph& g, int lineType);

// Symbol half extents of the monochrome-with-symbols marks (the plotters' s rule).
void SymbolExtents(const RBaseEnt& g, int s, int* sw, int* sh);
// Symbol spacing; the plot-line option is brought into 0..9 and stored back.
int SymbolSpacing(BaseGrph& g);

// The chart base's per-pass pen and brush caches, opened for one plotter call when per-cell
// colours are in use; Pen and Brush answer cached objects without selecting them.
class GdiCache {
 public:
  GdiCache(RBaseEnt& g, bool open);
  ~GdiCache();
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;
  HPEN Pen(int style, int width, COLORREF colour);
  HBRUSH Brush(COLORREF colour);

 private:
  RBaseEnt& g_;
  bool open_;
};

// A GDI object deleted with its scope, or when another takes its place.
class ScopedObject {
 public:
  ScopedObject() = default;
  ~ScopedObject();
  ScopedObject(const ScopedObject&) = delete;
  ScopedObject& operator=(const ScopedObject&) = delete;
  void Reset(HGDIOBJ h);
  HGDIOBJ get() const { return h_; }

 protected:
  explicit ScopedObject(HGDIOBJ h) : h_(h) {}

 private:
  HGDIOBJ h_ = 0;
};

// A pen made here, or one handed over.
class ScopedPen : public ScopedObject {
 public:
  ScopedPen() = default;
  explicit ScopedPen(HPEN h) : ScopedObject(h) {}
  ScopedPen(int style, int width, COLORREF c);
};

// A solid brush.
class ScopedBrush : public ScopedObject {
 public:
  ScopedBrush() = default;
  explicit ScopedBrush(COLORREF c);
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
