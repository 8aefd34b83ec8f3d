// The pixel-level raster path: every primitive is first rasterized into a coverage canvas
// (which pixel is brush, pen or styled-gap), then composited once through the DC's raster
// operation and clip. A pixel is therefore written exactly once per primitive, so R2_NOT and
// R2_XORPEN drawings undo themselves when drawn again, and nothing is anti-aliased.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi_p.h"

namespace zu::gdi {

struct PointF {
  double x, y;
};

enum : uint8_t { kNone = 0, kBrush = 1, kPen = 2, kGap = 3 };

class Canvas {
 public:
  // bounds in surface coordinates; empty bounds give a canvas that takes nothing.
  explicit Canvas(const RECT& bounds);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  bool Empty() const { return w_ <= 0 || h_ <= 0; }
  const RECT& Bounds() const { return b_; }
  void SetLine(int x, int y, uint8_t c) {
    if (x >= b_.left && x < b_.right && y >= b_.top && y < b_.bottom)
      px_[static_cast<size_t>(y - b_.top) * w_ + (x - b_.left)] = c;
  }
  // Brush spans never cover line pixels.
  void FillSpan(int y, int x0, int x1);
  uint8_t At(int x, int y) const { return px_[static_cast<size_t>(y - b_.top) * w_ + (x - b_.left)]; }
  uint8_t* Row(int y) { return px_.data() + static_cast<size_t>(y - b_.top) * w_; }
  const uint8_t* RowAt(int y) const { return px_.data() + static_cast<size_t>(y - b_.top) * w_; }

 private:
  RECT b_;
  int w_, h_;
  std::vector<uint8_t> px_;
};

// A one-pixel pen's dash state, carried along the segments of one figure.
struct LineStyle {
  int style = PS_SOLID;
  bool opaqueGaps = false;
  int phase = 0;
};

// Dash pattern of one-pixel pens, in device pixels: on, off, on, off … (empty: solid).
const std::vector<int>& DashPattern(int style);

// The cairo line cap and join of a geometric pen's style bits (round where none is set).
void SetCapAndJoin(cairo_t* cr, UINT penStyle);

// Cosmetic (one device pixel) line from a to b, leaving out b's pixel.
void CosmeticLine(Canvas& cv, POINT a, POINT b, LineStyle& ls);
// Cosmetic lines through pts[0] ... pts[n - 1] (surface pixels) written straight onto a
// 32-bit surface as R2_COPYPEN writes them, inside one clip rectangle: the pixels
// CosmeticLine gives for each segment, the style carried along. Segments of no length are
// left out, as Render leaves them out.
void CosmeticLinesOnSurface(uint32_t* data, int stridePixels, const RECT& clip, const POINT* pts, size_t n,
                            LineStyle& ls, uint32_t pen, uint32_t gap);
// The same lines each starting the style afresh, as one LineTo after another draws them.
void CosmeticLinesAfreshOnSurface(uint32_t* data, int stridePixels, const RECT& clip, const POINT* pts, size_t n,
                                  const LineStyle& style, uint32_t pen, uint32_t gap);
// Wide pen: round-capped segments of width w through pixel centres.
void WideSegments(Canvas& cv, const std::vector<PointF>& pts, bool closed, double width,
                  UINT penStyle);
// The same outline written straight onto a 32-bit surface as R2_COPYPEN writes it, through
// one clip rectangle: what WideSegments over a canvas of bounds and Composite give.
void WideSegmentsOnSurface(uint32_t* data, int stridePixels, const RECT& clip, const RECT& bounds,
                           const std::vector<PointF>& pts, bool closed, double width, UINT penStyle, uint32_t pen);
// Fills polygons (pixel-corner coordinates) by pixel centres; alternate or winding.
void FillPolygons(Canvas& cv, const std::vector<std::vector<PointF>>& polys, bool winding);
// The same fill as spans, for regions.
std::vector<std::vector<Span>> PolygonRows(const std::vector<std::vector<PointF>>& polys,
                                           bool winding, int y0, int y1, int& firstRow);

// What the DC's brush paints at a surface pixel; false where it paints nothing.
struct BrushPaint {
  int style = BS_NULL;
  uint32_t color = 0;
  int hatch = 0;
  const Bitmap* pattern = nullptr;
  uint32_t text = 0, bk = 0;
  bool opaque = true;
  int orgX = 0, orgY = 0;
  bool At(int x, int y, uint32_t& out) const;
};
BrushPaint BrushFor(const DC& dc, const GdiObject* brush);

// Writes the canvas onto the DC's raster surface through its clip and raster operation.
void Composite(DC& dc, const Canvas& cv, const BrushPaint& brush, uint32_t pen, uint32_t gap,
               int rop2);

// The canvas bounds for a primitive: its box (surface coordinates) widened by margin,
// meeting the DC's clip box.
RECT CanvasBounds(const DC& dc, const Region& clip, double l, double t, double r, double b,
                  int margin);

}  // namespace zu::gdi
