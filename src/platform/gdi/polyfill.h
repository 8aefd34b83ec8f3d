// The direct path of a small polygon filled by a solid brush with no outline, the common
// face of a shaded 3D surface: rows of spans written straight to the raster surface,
// without a coverage canvas, giving the pixels the canvas path gives.
#pragma once

#include <zodorodu_types.h>

namespace zu::gdi {

struct DC;

// Fills the polygon (logical points) when the DC draws to a raster surface with a null
// pen, a solid brush and R2_COPYPEN and the polygon has at most kDirectFillVertices
// vertices; false when the general path must draw it.
constexpr int kDirectFillVertices = 8;
bool DirectFillPolygon(DC& dc, const POINT* pts, int n);

}  // namespace zu::gdi
