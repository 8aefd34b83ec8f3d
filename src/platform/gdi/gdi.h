// The GDI declarations live in the public header, which hosts that draw include too.
#pragma once

#include <zodorodu_gdi.h>

#include <cstddef>

namespace zu::gdi {

// LineTo to each of pts[0 … n - 1] in turn: the pixels, records and current position of n
// LineTo calls, with the DC looked up and a raster surface prepared once for the run.
void LineTos(HDC hdc, const POINT* pts, size_t n);

}  // namespace zu::gdi
