// Helpers of the image tests: objects of every type, their image played into a bitmap, and
// pictures written out as PNG for looking at them.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "gdi/dib_pixels.h"

namespace zu::test {

inline constexpr int32_t kAllTypes[5] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D};

inline std::string TempPath(const std::string& name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

// A shown 700 × 500 top-level window of a class of that name, for chart windows to live in.
inline HWND HostWindow(const char* className) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = className;
  RegisterClass(&wc);
  return CreateWindowEx(0, className, "host", WS_VISIBLE, 0, 0, 700, 500, 0, 0, 0, nullptr);
}

// A windowless object of the type, reinitialized; destroyed with the fixture.
struct Chart {
  int32_t h = 0;
  explicit Chart(int32_t type) {
    RECT r{0, 0, 400, 300};
    h = ZUcreate(type, 0, &r, 0, 1);
    if (h) ZUreinitialize(h);
  }
  ~Chart() {
    if (h) ZUdestroy(h);
  }
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;
};

// A metafile whose records set its window, played over a w x h screen-compatible bitmap
// cleared to a colour that no chart uses, as 0x00RRGGBB pixels top row first.
inline std::vector<uint32_t> Render(HMETAFILE mf, int w, int h, uint32_t clear = 0x00FF00FF) {
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  DeleteDC(screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all{0, 0, w, h};
  HBRUSH b = CreateSolidBrush(((clear & 0xFF) << 16) | (clear & 0xFF00) | ((clear >> 16) & 0xFF));
  FillRect(dc, &all, b);
  DeleteObject(b);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetViewportExtEx(dc, w, h, nullptr);
  if (mf) PlayMetaFile(dc, mf);
  SetMapMode(dc, MM_TEXT);
  std::vector<uint32_t> px = ReadDib32(dc, bmp, w, h);
  for (uint32_t& p : px) p &= 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  return px;
}

inline bool WritePng(const std::string& path, const std::vector<uint32_t>& px, int w, int h) {
  std::vector<uint32_t> argb(px.size());
  for (size_t i = 0; i < px.size(); ++i) argb[i] = px[i] | 0xFF000000u;
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                           CAIRO_FORMAT_ARGB32, w, h, w * 4);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

inline size_t CountColour(const std::vector<uint32_t>& px, uint32_t rgb) {
  size_t n = 0;
  for (uint32_t p : px) n += p == rgb;
  return n;
}

}  // namespace zu::test
