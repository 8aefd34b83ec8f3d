// Bitmaps and DIBs: round trips through every supported depth, size queries, blits with the
// source DC's mapping, monochrome conversions, StretchDIBits.
#include <cstring>

#include "gdi_fixture.h"

namespace {

std::vector<uint8_t> DibBytes(int w, int h, int bpp, std::vector<uint8_t> fill) {
  size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
  std::vector<uint8_t> bits(stride * h, 0);
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = fill[i % fill.size()];
  // Padding is not pixels: clear the bits past the last pixel of each row.
  size_t used = static_cast<size_t>(w) * bpp;
  for (int y = 0; y < h; ++y)
    for (size_t bit = used; bit < stride * 8; ++bit) bits[y * stride + bit / 8] &= ~(0x80 >> (bit % 8));
  return bits;
}

struct Info {
  BITMAPINFOHEADER h{};
  RGBQUAD colors[256]{};
  BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

Info MakeInfo(int w, int h, int bpp) {
  Info i;
  i.h.biSize = sizeof(BITMAPINFOHEADER);
  i.h.biWidth = w;
  i.h.biHeight = h;
  i.h.biPlanes = 1;
  i.h.biBitCount = static_cast<WORD>(bpp);
  i.h.biCompression = BI_RGB;
  return i;
}

TEST(Dib, RoundTripsThroughABitmapAtEveryDepth) {
  HDC screen = zu::gdi::CreateScreenDC();
  const int w = 13, h = 5;  // odd widths exercise the row padding
  for (int bpp : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(bpp);
    Info in = MakeInfo(w, h, bpp);
    if (bpp <= 8) {
      // Colours of the table we write back, so that indices survive.
      Info probe = MakeInfo(w, h, bpp);
      HBITMAP tmp = CreateCompatibleBitmap(screen, 1, 1);
      GetDIBits(screen, tmp, 0, 1, nullptr, probe.get(), DIB_RGB_COLORS);
      DeleteObject(tmp);
      std::memcpy(in.colors, probe.colors, sizeof in.colors);
    }
    std::vector<uint8_t> fill;
    for (int i = 0; i < 97; ++i) fill.push_back(static_cast<uint8_t>(i * 53 + 7));
    if (bpp == 32)
      for (size_t i = 3; i < fill.size(); i += 4) fill[i] = 0;
    std::vector<uint8_t> bits = DibBytes(w, h, bpp, fill);
    if (bpp == 32)
      for (size_t i = 3; i < bits.size(); i += 4) bits[i] = 0;  // the unused byte reads back 0
    HBITMAP bm = CreateDIBitmap(screen, &in.h, CBM_INIT, bits.data(), in.get(), DIB_RGB_COLORS);
    ASSERT_NE(bm, 0u);
    Info out = MakeInfo(w, h, bpp);
    std::vector<uint8_t> back(bits.size(), 0xEE);
    EXPECT_EQ(GetDIBits(screen, bm, 0, h, back.data(), out.get(), DIB_RGB_COLORS), h);
    EXPECT_EQ(out.h.biSizeImage, bits.size());
    EXPECT_EQ(back, bits);
    DeleteObject(bm);
  }
  DeleteDC(screen);
}

TEST(Dib, SizeQueriesAndPartialScanLines) {
  HDC screen = zu::gdi::CreateScreenDC();
  HBITMAP bm = CreateCompatibleBitmap(screen, 10, 7);
  Info q = MakeInfo(0, 0, 0);
  EXPECT_EQ(GetDIBits(screen, bm, 0, 7, nullptr, q.get(), DIB_RGB_COLORS), 7);
  EXPECT_EQ(q.h.biWidth, 10);
  EXPECT_EQ(q.h.biHeight, 7);
  EXPECT_EQ(q.h.biBitCount, 32);  // planes × bits of the device
  EXPECT_EQ(q.h.biSizeImage, 10u * 4 * 7);
  Info q24 = MakeInfo(10, 7, 24);
  EXPECT_EQ(GetDIBits(screen, bm, 0, 7, nullptr, q24.get(), DIB_RGB_COLORS), 7);
  EXPECT_EQ(q24.h.biSizeImage, 32u * 7);  // 30 bytes padded to 32
  // Lines past the bottom are not copied; the start line counts from the bottom.
  std::vector<uint8_t> buf(32 * 7);
  EXPECT_EQ(GetDIBits(screen, bm, 5, 10, buf.data(), q24.get(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(GetDIBits(screen, bm, 7, 1, buf.data(), q24.get(), DIB_RGB_COLORS), 0);
  Info bad = MakeInfo(10, 7, 7);
  EXPECT_EQ(GetDIBits(screen, bm, 0, 7, buf.data(), bad.get(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(screen, 0, 0, 7, buf.data(), q24.get(), DIB_RGB_COLORS), 0);
  bad.h.biSize = 20;
  EXPECT_EQ(SetDIBits(screen, bm, 0, 7, buf.data(), bad.get(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(CreateCompatibleBitmap(screen, -1, 5), 0u);
  EXPECT_EQ(CreateCompatibleBitmap(screen, 40000, 5), 0u);
  DeleteObject(bm);
  DeleteDC(screen);
}

TEST(Blit, StretchBltHonoursTheSourceMapping) {
  // The paint path: a memory bitmap drawn in a 5000-unit grid, copied to the window.
  PixelCanvas src(50, 40), dst(25, 20);
  SetMapMode(src.dc, MM_ANISOTROPIC);
  SetWindowExtEx(src.dc, 5000, 5000, nullptr);
  SetViewportExtEx(src.dc, 50, 40, nullptr);
  SelectObject(src.dc, GetStockObject(NULL_PEN));
  SelectObject(src.dc, GetStockObject(BLACK_BRUSH));
  Rectangle(src.dc, 0, 0, 2500, 2500);  // the top-left quarter, 25 × 20 pixels
  ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 25, 20, src.dc, 0, 0, 5000, 5000, SRCCOPY));
  RECT ink = dst.InkBox();
  EXPECT_EQ(ink.left, 0);
  EXPECT_EQ(ink.top, 0);
  EXPECT_NEAR(ink.right, 12, 1);
  EXPECT_NEAR(ink.bottom, 10, 1);
}

TEST(Blit, MonochromeSourcesTakeTheDestinationColours) {
  HBITMAP mono = CreateBitmap(8, 1, 1, 1, nullptr);  // black
  HDC mdc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(mdc, mono);
  SetPixel(mdc, 0, 0, RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mdc, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(SetPixel(mdc, 2, 0, RGB(200, 200, 200)), RGB(255, 255, 255));  // nearest of two
  PixelCanvas dst;
  SetTextColor(dst.dc, RGB(255, 0, 0));
  SetBkColor(dst.dc, RGB(0, 0, 255));
  BitBlt(dst.dc, 0, 0, 8, 1, mdc, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), RGB(0, 0, 255));  // white takes the background colour
  EXPECT_EQ(dst.At(1, 0), RGB(255, 0, 0));  // black the text colour
  // Colour to monochrome: the source background becomes white, the rest black.
  PixelCanvas colour;
  colour.Clear(RGB(10, 20, 30));
  SetPixel(colour.dc, 3, 0, RGB(200, 0, 0));
  SetBkColor(colour.dc, RGB(10, 20, 30));
  BitBlt(mdc, 0, 0, 8, 1, colour.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(mdc, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mdc, 3, 0), RGB(0, 0, 0));
  SelectObject(mdc, old);
  DeleteObject(mono);
  DeleteDC(mdc);
}

TEST(Blit, RasterOperationsAndOverlap) {
  PixelCanvas cv;
  for (int x = 0; x < 10; ++x) SetPixel(cv.dc, x, 0, RGB(x * 20, 0, 0));
  // Overlapping source and destination: the copy reads the pixels as they were.
  BitBlt(cv.dc, 1, 0, 10, 1, cv.dc, 0, 0, SRCCOPY);
  for (int x = 1; x < 11; ++x) EXPECT_EQ(cv.At(x, 0), RGB((x - 1) * 20, 0, 0)) << x;
  BitBlt(cv.dc, 0, 5, 4, 1, cv.dc, 0, 0, SRCINVERT);  // white XOR source
  EXPECT_EQ(cv.At(2, 5), RGB(255 ^ 20, 255, 255));
  BitBlt(cv.dc, 0, 6, 4, 1, 0, 0, 0, BLACKNESS);
  EXPECT_EQ(cv.At(3, 6), RGB(0, 0, 0));
  EXPECT_FALSE(BitBlt(cv.dc, 0, 0, 4, 1, 0, 0, 0, SRCCOPY));
}

TEST(Blit, StretchDIBitsReadsBottomUpAndTopDown) {
  // 2 × 2 pixels: bottom row red, top row green (bottom-up storage).
  const uint8_t bottomUp[] = {0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0};
  for (bool topDown : {false, true}) {
    Info in = MakeInfo(2, topDown ? -2 : 2, 24);
    PixelCanvas cv;
    EXPECT_EQ(StretchDIBits(cv.dc, 0, 0, 4, 4, 0, 0, 2, 2, bottomUp, in.get(), DIB_RGB_COLORS, SRCCOPY), 2);
    COLORREF top = cv.At(1, 0), bottom = cv.At(1, 3);
    EXPECT_EQ(top, topDown ? RGB(255, 0, 0) : RGB(0, 255, 0));
    EXPECT_EQ(bottom, topDown ? RGB(0, 255, 0) : RGB(255, 0, 0));
  }
  PixelCanvas cv;
  Info bad = MakeInfo(2, 2, 24);
  bad.h.biCompression = BI_RLE8;
  EXPECT_EQ(StretchDIBits(cv.dc, 0, 0, 2, 2, 0, 0, 2, 2, bottomUp, bad.get(), DIB_RGB_COLORS, SRCCOPY), 0);
  EXPECT_EQ(StretchDIBits(cv.dc, 0, 0, 2, 2, 0, 0, 2, 2, nullptr, bad.get(), DIB_RGB_COLORS, SRCCOPY), 0);
}

}  // namespace

namespace {

TEST(Dib, PackedSizeChecksEveryPart) {
  // 3 × 2 at 8 bits: 40-byte header, 256 colours, two rows of 4 bytes.
  std::vector<uint8_t> dib(40 + 256 * 4 + 8, 0);
  BITMAPINFOHEADER h{};
  h.biSize = 40;
  h.biWidth = 3;
  h.biHeight = 2;
  h.biPlanes = 1;
  h.biBitCount = 8;
  std::memcpy(dib.data(), &h, sizeof h);
  size_t off = 0;
  EXPECT_EQ(zu::gdi::PackedDibSize(dib.data(), dib.size(), DIB_RGB_COLORS, &off), dib.size());
  EXPECT_EQ(off, 40u + 1024u);
  EXPECT_EQ(zu::gdi::PackedDibSize(dib.data(), dib.size() - 1, DIB_RGB_COLORS), 0u);  // bits cut short
  EXPECT_EQ(zu::gdi::PackedDibSize(dib.data(), dib.size(), DIB_PAL_COLORS), 40u + 512u + 8u);
  h.biClrUsed = 2;  // a short colour table
  std::memcpy(dib.data(), &h, sizeof h);
  EXPECT_EQ(zu::gdi::PackedDibSize(dib.data(), dib.size(), DIB_RGB_COLORS, &off), 40u + 8u + 8u);
  EXPECT_EQ(off, 48u);
  h.biBitCount = 5;
  std::memcpy(dib.data(), &h, sizeof h);
  EXPECT_EQ(zu::gdi::PackedDibSize(dib.data(), dib.size(), DIB_RGB_COLORS), 0u);
  EXPECT_EQ(zu::gdi::PackedDibSize(dib.data(), 3, DIB_RGB_COLORS), 0u);
  EXPECT_EQ(zu::gdi::PackedDibSize(nullptr, 100, DIB_RGB_COLORS), 0u);
  h.biBitCount = 8;
  h.biWidth = 100000;  // wider than any bitmap
  std::memcpy(dib.data(), &h, sizeof h);
  EXPECT_EQ(zu::gdi::PackedDibSize(dib.data(), dib.size(), DIB_RGB_COLORS), 0u);
}

}  // namespace

namespace {

TEST(Dib, BitFieldMasksFollowTheShortHeaderOnly) {
  // 2 × 1 at 16 bits, 5-6-5: pure red then pure blue.
  struct {
    BITMAPINFOHEADER h;
    DWORD masks[3];
    uint16_t px[2];
  } dib{};
  dib.h.biSize = 40;
  dib.h.biWidth = 2;
  dib.h.biHeight = 1;
  dib.h.biPlanes = 1;
  dib.h.biBitCount = 16;
  dib.h.biCompression = BI_BITFIELDS;
  dib.masks[0] = 0xF800;
  dib.masks[1] = 0x07E0;
  dib.masks[2] = 0x001F;
  dib.px[0] = 0xF800;
  dib.px[1] = 0x001F;
  size_t off = 0;
  ASSERT_EQ(zu::gdi::PackedDibSize(&dib, sizeof dib, DIB_RGB_COLORS, &off), sizeof dib);
  EXPECT_EQ(off, 52u);
  PixelCanvas cv;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(&dib);
  EXPECT_EQ(StretchDIBits(cv.dc, 0, 0, 2, 1, 0, 0, 2, 1, dib.px, info, DIB_RGB_COLORS, SRCCOPY), 1);
  EXPECT_EQ(cv.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(cv.At(1, 0), RGB(0, 0, 255));
  dib.h.biSize = 44;  // too short to hold the masks, and not followed by them
  EXPECT_EQ(zu::gdi::PackedDibSize(&dib, sizeof dib, DIB_RGB_COLORS), 0u);
  EXPECT_EQ(StretchDIBits(cv.dc, 0, 0, 2, 1, 0, 0, 2, 1, dib.px, info, DIB_RGB_COLORS, SRCCOPY), 0);
}

}  // namespace

namespace {

TEST(Blit, HalftoneAveragesWhenShrinkingOtherModesPick) {
  // A 4 × 4 checkerboard of black and white shrunk to one pixel.
  PixelCanvas src(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) SetPixel(src.dc, x, y, (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  for (int mode : {COLORONCOLOR, HALFTONE}) {
    PixelCanvas dst(2, 2);
    SetStretchBltMode(dst.dc, mode);
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, 4, 4, SRCCOPY));
    COLORREF c = dst.At(0, 0);
    if (mode == HALFTONE) {
      EXPECT_EQ(c, RGB(128, 128, 128));
    }
    else
      EXPECT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255));
  }
}

}  // namespace
