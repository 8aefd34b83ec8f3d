// Vector targets (PDF pages). A DC on such a target draws every primitive twice: into its
// raster page, which pixel reads, blits from the DC and raster operations use, and onto the
// target as paths, text and images in device pixels, from the same figures the raster path
// fills. What the target cannot express, raster operations other than painting a colour,
// goes out as the raster page's pixels over the primitive's box.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/gdi/raster.h"

namespace zu::gdi {

// The pen of a figure's outlines, as the raster path draws it.
struct VectorPen {
  bool draw = false;
  int style = PS_SOLID;  // dash style of one-pixel pens
  UINT rawStyle = 0;     // caps and joins of wide pens
  int width = 1;         // device pixels
  uint32_t color = 0;
  bool opaqueGaps = false;
  uint32_t gapColor = 0;
};

struct VectorOutline {
  const std::vector<PointF>* pts;  // pixel index coordinates
  bool closed;
};

// Whether a raster operation on pens is a plain paint; *paint is what it paints with then
// (the pen for R2_COPYPEN), *nothing when it leaves the pixels alone.
bool Rop2IsPaint(int rop2, bool* nothing, int* fixed);

// A figure: fills (pixel-corner coordinates) in the brush, then outlines in the pen, through
// the DC's clip. The raster page already holds it.
void VectorFigure(DC& dc, const std::vector<std::vector<PointF>>& fills, bool winding,
                  const BrushPaint* brush, const std::vector<VectorOutline>& outlines,
                  const VectorPen& pen, int rop2);
// Device rectangles (surface coordinates) filled with a brush, through the DC's clip.
void VectorRects(DC& dc, const std::vector<RECT>& rects, const BrushPaint& brush);
// The raster page's pixels over box (surface coordinates), through the DC's clip.
void VectorPixels(DC& dc, const RECT& box);
// A cairo context on the target for the DC's clip (and extra, when given), saved; the caller
// draws in device pixels and calls VectorEnd. Null for a DC without a vector target.
cairo_t* VectorBegin(DC& dc, const Region* extra = nullptr);
void VectorEnd(DC& dc);

}  // namespace zu::gdi
