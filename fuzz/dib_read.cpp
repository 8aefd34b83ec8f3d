// Packed DIBs from outside (stored blocks, metafile records, clipboard data): the size check,
// then every reader of DIB bits, onto a small bitmap.
#include <cstdint>
#include <vector>

#include "platform/gdi/surfacedc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static HDC screen = zu::gdi::CreateScreenDC();
  static HBITMAP target = CreateCompatibleBitmap(screen, 32, 32);
  static HDC mem = [] {
    HDC dc = CreateCompatibleDC(screen);
    SelectObject(dc, target);
    return dc;
  }();
  if (size < 1) return 0;
  UINT usage = data[0] & 1;
  std::vector<uint8_t> dib(data + 1, data + size);  // exactly as long as given
  size_t bits = 0;
  if (zu::gdi::PackedDibSize(dib.data(), dib.size(), usage, &bits) == 0) return 0;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  StretchDIBits(mem, 0, 0, 32, 32, 0, 0, 32, 32, dib.data() + bits, info, usage, SRCCOPY);
  SetDIBits(mem, target, 0, 32, dib.data() + bits, info, usage);
  HBITMAP bm = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, dib.data() + bits, info, usage);
  DeleteObject(bm);
  HBRUSH brush = CreateDIBPatternBrushPt(dib.data(), usage);
  RECT rc{0, 0, 32, 32};
  if (brush) {
    FillRect(mem, &rc, brush);
    DeleteObject(brush);
  }
  return 0;
}
