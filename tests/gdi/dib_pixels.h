// Reading a bitmap back as 32-bit top-down rows, for the pixel helpers of the GDI tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi.h"

namespace zu::test {

// The w × h pixels of bmp (selected into dc or not), top row first, as GetDIBits gives them.
inline std::vector<uint32_t> ReadDib32(HDC dc, HBITMAP bmp, int w, int h) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  std::vector<uint32_t> bits(static_cast<size_t>(w) * h);
  // GetDIBits needs the bitmap deselected on Windows; ours reads it in place.
  GetDIBits(dc, bmp, 0, h, bits.data(), &bi, DIB_RGB_COLORS);
  return bits;
}

}  // namespace zu::test
