// Cursors on X: the standard ones as X font cursors, resource cursors as ARGB images.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kernel/resfile.h"

namespace zu::display {

// The X font cursor (XC_*) that shows a standard cursor (an IDC_* number); the arrow's
// for a number that is none of them.
unsigned FontCursorShape(unsigned standard);

// A resource cursor as premultiplied ARGB pixels, row by row. An X cursor cannot invert the
// screen under it: those pixels are black.
std::vector<uint32_t> CursorArgb(const kernel::CursorImage& image);

}  // namespace zu::display
