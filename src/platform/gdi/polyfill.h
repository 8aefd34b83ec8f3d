// The direct path of a small polygon filled by a solid brush with no outline, the common
// face of a shaded 3D surface: rows of spans written straight to the raster surface,
// without a coverage canvas, giving the pixels the canvas path gives.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>

#include "platform/gdi/facefill.h"

namespace zu::gdi {

struct DC;

// Fills the polygon (logical points) when the DC draws to a raster surface with a null
// pen, a solid brush and R2_COPYPEN and the polygon has at most kDirectFillVertices
// vertices; false when the general path must draw it.
constexpr int kDirectFillVertices = 8;
bool DirectFillPolygon(DC& dc, const POINT* pts, int n);
// Fills every face in its colour, in order, as DirectFillPolygon would with a solid brush of
// that colour; false (nothing drawn) when the DC's state or a face needs the general path.
bool DirectFillFaces(DC& dc, const FaceFill* faces, size_t n);

}  // namespace zu::gdi
