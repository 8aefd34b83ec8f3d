// Helpers of the metafile tests: a bitmap to play into, the records of a metafile,
// and a test drawing that uses every primitive, pen style, brush kind and text alignment.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dib_pixels.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace zu::test {

// A w × h bitmap selected into a memory DC, cleared to white.
struct Bitmap32 {
  HDC dc = 0;
  HBITMAP bmp = 0;
  HGDIOBJ old = 0;
  int w, h;
  Bitmap32(int width, int height) : w(width), h(height) {
    // Compatible with the screen: a colour bitmap (a memory DC's own bitmap is monochrome).
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc = CreateCompatibleDC(screen);
    bmp = CreateCompatibleBitmap(screen, w, h);
    DeleteDC(screen);
    old = SelectObject(dc, bmp);
    PatBlt(dc, 0, 0, w, h, WHITENESS);
  }
  ~Bitmap32() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  // Pixels top row first, as 0x00RRGGBB.
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> bits = ReadDib32(dc, bmp, w, h);
    for (uint32_t& p : bits) p &= 0xFFFFFF;
    return bits;
  }
  // Plays a metafile whose own records set its window, over the whole bitmap.
  BOOL Play(HMETAFILE mf) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetViewportExtEx(dc, w, h, nullptr);
    return PlayMetaFile(dc, mf);
  }
};

inline std::size_t CountDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// Writes a 24-bit PPM of the pixels, for looking at a failure.
inline void WritePpm(const std::string& path, const std::vector<uint32_t>& px, int w, int h) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", w, h);
  for (uint32_t p : px) {
    const unsigned char c[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                static_cast<unsigned char>(p)};
    std::fwrite(c, 1, 3, f);
  }
  std::fclose(f);
}

struct Record {
  WORD function;
  std::vector<int16_t> params;  // as signed words
};

inline std::vector<Record> RecordsOf(HMETAFILE mf) {
  std::vector<Record> out;
  const UINT n = GetMetaFileBitsEx(mf, 0, nullptr);
  std::vector<uint8_t> bits(n);
  GetMetaFileBitsEx(mf, n, bits.data());
  zu::gdi::wmf::ForEachRecord(bits.data(), bits.size(), [&](const zu::gdi::wmf::RecordView& r) {
    Record rec{r.function, {}};
    for (std::size_t i = 0; i < r.paramBytes / 2; ++i) rec.params.push_back(r.S(i));
    out.push_back(rec);
    return true;
  });
  return out;
}

inline std::vector<WORD> FunctionsOf(HMETAFILE mf) {
  std::vector<WORD> out;
  for (const Record& r : RecordsOf(mf)) out.push_back(r.function);
  return out;
}

// The test drawing on a 1000 × 1000 logical window. Every object it makes is deleted right
// after selection, as the chart code does with metafile DCs.
inline void DrawScene(HDC dc) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, 1000, 1000, nullptr);
  auto select = [&](HGDIOBJ o) { DeleteObject(SelectObject(dc, o)); };
  // Background.
  SelectObject(dc, GetStockObject(NULL_PEN));
  select(CreateSolidBrush(RGB(255, 255, 255)));
  Rectangle(dc, 0, 0, 1001, 1001);

  // Pen styles, width 1 (one device pixel) and a wide solid pen.
  const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
  for (int i = 0; i < 6; ++i) {
    select(CreatePen(styles[i], 1, RGB(0, 0, 160)));
    MoveToEx(dc, 40, 40 + 30 * i, nullptr);
    LineTo(dc, 460, 40 + 30 * i);
  }
  select(CreatePen(PS_SOLID, 12, RGB(200, 0, 0)));
  MoveToEx(dc, 40, 240, nullptr);
  LineTo(dc, 460, 260);

  // Brushes: solid, hatched, hollow, pattern.
  select(CreatePen(PS_SOLID, 0, RGB(0, 0, 0)));
  select(CreateSolidBrush(RGB(0, 160, 0)));
  Rectangle(dc, 520, 40, 700, 160);
  select(CreateHatchBrush(HS_CROSS, RGB(160, 0, 160)));
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 200));
  Ellipse(dc, 740, 40, 960, 160);
  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  RoundRect(dc, 520, 190, 700, 300, 60, 60);
  static const WORD dot[8] = {0xFF, 0xFF, 0xFF, 0xE7, 0xE7, 0xFF, 0xFF, 0xFF};
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, dot);
  SetTextColor(dc, RGB(0, 0, 200));
  SetBkColor(dc, RGB(230, 230, 255));
  select(CreatePatternBrush(pattern));
  DeleteObject(pattern);
  const POINT tri[3] = {{740, 300}, {850, 180}, {960, 300}};
  Polygon(dc, tri, 3);

  // Arcs, pies, chords, polylines, poly-polygons, pixels.
  select(CreateSolidBrush(RGB(255, 160, 0)));
  Pie(dc, 40, 320, 240, 520, 240, 420, 140, 320);
  Chord(dc, 260, 320, 460, 520, 260, 420, 460, 420);
  Arc(dc, 520, 340, 700, 500, 700, 420, 520, 420);
  const POINT zig[5] = {{740, 500}, {790, 340}, {840, 500}, {890, 340}, {960, 500}};
  Polyline(dc, zig, 5);
  SetPolyFillMode(dc, WINDING);
  select(CreateSolidBrush(RGB(0, 120, 200)));
  const POINT pp[8] = {{40, 560}, {240, 560}, {240, 700}, {40, 700},
                       {80, 600}, {200, 600}, {200, 660}, {80, 660}};
  const INT counts[2] = {4, 4};
  PolyPolygon(dc, pp, counts, 2);
  SetPolyFillMode(dc, ALTERNATE);
  PolyPolygon(dc, pp + 0, counts, 1);
  for (int i = 0; i < 20; ++i) SetPixel(dc, 300 + 5 * i, 600, RGB(255, 0, 0));

  // Text: alignments, transparent and opaque, rotated.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  struct Placed {
    UINT align;
    int x, y, esc;
  } texts[] = {{TA_LEFT | TA_TOP, 520, 560, 0},        {TA_CENTER | TA_BOTTOM, 740, 700, 0},
               {TA_RIGHT | TA_TOP, 960, 720, 0},        {TA_LEFT | TA_BOTTOM, 300, 960, 900},
               {TA_CENTER | TA_TOP, 420, 760, 2700},     {TA_LEFT | TA_TOP, 560, 960, 450}};
  for (const Placed& t : texts) {
    select(CreateFont(50, 0, t.esc, t.esc, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                      CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_SWISS, "Arial"));
    SetTextAlign(dc, t.align);
    TextOut(dc, t.x, t.y, "Zodorodu", 8);
  }
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 0));
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  TextOut(dc, 40, 760, "Opaque", 6);

  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

inline HMETAFILE RecordScene() {
  HDC mdc = CreateMetaFile(nullptr);
  DrawScene(mdc);
  return CloseMetaFile(mdc);
}

}  // namespace zu::test

namespace zu::test {

inline std::string Hex(const uint8_t* p, std::size_t n) {
  std::string s;
  char b[4];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02X ", p[i]);
    s += b;
  }
  return s;
}

// Compares two streams record by record; a mismatch names the record's function and offset
// and shows the bytes of both sides.
inline void ExpectSameRecords(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  struct R {
    std::size_t offset, size;
    WORD function;
  };
  auto split = [](const std::vector<uint8_t>& s) {
    std::vector<R> out;
    zu::gdi::wmf::ForEachRecord(s.data(), s.size(), [&](const zu::gdi::wmf::RecordView& r) {
      out.push_back({r.offset, 6 + r.paramBytes, r.function});
      return true;
    });
    return out;
  };
  const auto a = split(got), b = split(want);
  ASSERT_FALSE(b.empty()) << "the expected stream does not parse";
  EXPECT_EQ(Hex(got.data(), std::min<std::size_t>(got.size(), 18)), Hex(want.data(), 18)) << "METAHEADER";
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i >= a.size() || i >= b.size()) {
      ADD_FAILURE() << "record " << i << ": " << (i >= a.size() ? "missing" : "extra") << " record";
      return;
    }
    const std::string ha = Hex(got.data() + a[i].offset, a[i].size);
    const std::string hb = Hex(want.data() + b[i].offset, b[i].size);
    if (ha != hb) {
      char head[80];
      std::snprintf(head, sizeof head, "record %zu, function 0x%04X at offset %zu", i, b[i].function, b[i].offset);
      ADD_FAILURE() << head << "\n  got:  " << ha << "\n  want: " << hb;
    }
  }
}

}  // namespace zu::test
