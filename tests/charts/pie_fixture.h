// Helpers of the pie tests: a windowless pie with the locale texts a created object gets, its
// image played into a bitmap, and the records of that image.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "charts/PieChart.h"
#include "gdi/dib_pixels.h"
#include "platform/gdi/gdi.h"

namespace zu::test {

inline std::string PieTempPath(const std::string& name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

struct Pie {
  std::unique_ptr<PieChart> o = std::make_unique<PieChart>();
  Pie() {
    EXPECT_TRUE(o->InitDefaults());
    std::strcpy(o->m_szListSep, ", ");
    std::strcpy(o->m_szDecimalSep, ".");
  }
  // Sets S pies of the values (subset-major, data order 1).
  void Values(int subsets, const std::vector<float>& v) {
    o->m_nSubsets = subsets;
    o->m_nPoints = static_cast<int>(v.size()) / subsets;
    o->m_faXData.RemoveAll();
    for (float x : v) o->m_faXData.Add(x);
  }
  BOOL Build(int size = 500) {
    if (!o->Reinitialize()) return FALSE;
    return o->ResetImage(0, size, size);
  }
};

inline std::vector<uint32_t> RenderMeta(HMETAFILE mf, int w, int h) {
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  DeleteDC(screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  PatBlt(dc, 0, 0, w, h, WHITENESS);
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
