// A memory DC on a small colour bitmap, cleared to white, with pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dib_pixels.h"
#include "platform/gdi/surfacedc.h"

struct PixelCanvas {
  HDC dc = 0;
  HBITMAP bmp = 0;
  HGDIOBJ oldBmp = 0;
  int w, h;
  PixelCanvas(int width = 64, int height = 48) : w(width), h(height) {
    HDC screen = zu::gdi::CreateScreenDC();
    dc = CreateCompatibleDC(0);
    bmp = CreateCompatibleBitmap(screen, w, h);
    DeleteDC(screen);
    oldBmp = SelectObject(dc, bmp);
    Clear(RGB(255, 255, 255));
  }
  ~PixelCanvas() {
    SelectObject(dc, oldBmp);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  void Clear(COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    RECT rc{0, 0, w, h};
    int mode = GetMapMode(dc);
    SetMapMode(dc, MM_TEXT);
    FillRect(dc, &rc, b);
    SetMapMode(dc, mode);
    DeleteObject(b);
  }
  // Device pixels, read back whatever the mapping.
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> out;
    for (uint32_t p : zu::test::ReadDib32(dc, bmp, w, h))
      out.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    return out;
  }
  COLORREF At(int x, int y) const { return Pixels()[static_cast<size_t>(y) * w + x]; }
  // The pixels that differ from white, as (x, y) in scan order.
  std::vector<std::pair<int, int>> Inked() const {
    std::vector<std::pair<int, int>> out;
    auto px = Pixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (px[static_cast<size_t>(y) * w + x] != RGB(255, 255, 255)) out.emplace_back(x, y);
    return out;
  }
  // The bounding box of the inked pixels, right and bottom exclusive.
  RECT InkBox() const {
    RECT r{w, h, 0, 0};
    for (auto [x, y] : Inked()) {
      r.left = std::min<LONG>(r.left, x);
      r.top = std::min<LONG>(r.top, y);
      r.right = std::max<LONG>(r.right, x + 1);
      r.bottom = std::max<LONG>(r.bottom, y + 1);
    }
    return r;
  }
};
