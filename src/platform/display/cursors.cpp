/*
 * Two stateless conversions behind the X cursors: a switch picks a font shape for a standard
 * cursor number, and a loop turns a resource image into 32-bit pixels. The display code tries the
 * image first and falls back to the font shape when no picture cursor could be made.
 */
#include "platform/display/cursors.h"

#include <X11/cursorfont.h>

namespace zu::display {

unsigned FontCursorShape(unsigned standard) {
  switch (standard) {
    case 32513: return XC_xterm;                // IDC_IBEAM
    case 32514: return XC_watch;                // IDC_WAIT
    case 32515: return XC_crosshair;            // IDC_CROSS
    case 32516: return XC_sb_up_arrow;          // IDC_UPARROW
    case 32640: return XC_fleur;                // IDC_SIZE
    case 32641: return XC_icon;                 // IDC_ICON
    case 32642: return XC_bottom_right_corner;  // IDC_SIZENWSE
    case 32643: return XC_bottom_left_corner;   // IDC_SIZENESW
    case 32644: return XC_sb_h_double_arrow;    // IDC_SIZEWE
    case 32645: return XC_sb_v_double_arrow;    // IDC_SIZENS
    case 32646: return XC_fleur;                // IDC_SIZEALL
    case 32648: return XC_X_cursor;             // IDC_NO
    case 32649: return XC_hand2;                // IDC_HAND
    case 32650: return XC_watch;                // IDC_APPSTARTING
    default: return XC_left_ptr;                // IDC_ARROW
  }
}

std::vector<uint32_t> CursorArgb(const kernel::CursorImage& image) {
  // One word per pixel in the same order, so the caller can use a stride of width * 4; an empty
  // image gives an empty vector.
  std::vector<uint32_t> out(image.pixels.size(), 0);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // Alpha is only 0 or 255 here, so the premultiplied colour equals the plain one.
    switch (image.pixels[i]) {
      case kernel::CursorImage::kWhite: out[i] = 0xFFFFFFFFu; break;
      case kernel::CursorImage::kBlack:
      case kernel::CursorImage::kInvert: out[i] = 0xFF000000u; break;
      default: out[i] = 0; break;
    }
  }
  return out;
}

}  // namespace zu::display
