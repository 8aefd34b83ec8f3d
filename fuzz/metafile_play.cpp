// libFuzzer target: outside bytes as metafile bits, played into a bitmap and into a metafile
// DC, whose recording is played again. Nothing may read or write out of bounds.
#include <zodorodu_host.h>

#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HMETAFILE mf = SetMetaFileBitsEx(static_cast<UINT>(size), data);
  if (!mf) return 0;
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 64, 48);
  HGDIOBJ old = SelectObject(dc, bmp);
  PlayMetaFile(dc, mf);
  HDC mdc = CreateMetaFile(nullptr);
  PlayMetaFile(mdc, mf);
  HMETAFILE again = CloseMetaFile(mdc);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetViewportExtEx(dc, 64, 48, nullptr);
  PlayMetaFile(dc, again);
  DeleteMetaFile(again);
  DeleteMetaFile(mf);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  DeleteDC(screen);
  return 0;
}
