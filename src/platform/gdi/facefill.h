// Many small polygons, each filled in its own solid colour, in one call: the faces of a shaded
// 3D surface. On a raster DC they are filled straight onto the surface; on a metafile DC they
// go into a few escape records of this library, which its own playback fills the same way
// (other readers skip them), so a metafile that is only played onto a bitmap costs neither a
// brush selection nor a record per face.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>

namespace zu::gdi {

// The most points a face has; a metafile DC takes more than four only when they lie in the
// 16-bit range (clipping a face to it adds up to four).
constexpr int kFaceFillVertices = 8;

struct FaceFill {
  COLORREF colour;
  int n;
  POINT pts[kFaceFillVertices];
};

// Draws each face as selecting a solid brush of its colour and calling Polygon would (the
// DC's pen, fill mode, mode and clip as they are); the DC's brush is left as it was. FALSE,
// with nothing drawn, for a face of more points than the DC takes.
BOOL FillFaces(HDC hdc, const FaceFill* faces, size_t n);

// The escape number of the face records, and their data: per face the colour (DWORD), the
// point count (WORD) and the points (two int16 each).
constexpr WORD kFaceFillEscape = 0x5A46;

}  // namespace zu::gdi
