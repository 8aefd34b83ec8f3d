// The 16-bit metafile byte format: writer, reader, placeable header.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"
#include "metafile_scene.h"

namespace wmf = zu::gdi::wmf;

namespace {

struct Rec {
  uint32_t words;
  uint16_t function;
  std::size_t offset;
};

std::vector<Rec> Records(const std::vector<uint8_t>& s) {
  std::vector<Rec> out;
  wmf::ForEachRecord(s.data(), s.size(), [&](const wmf::RecordView& r) {
    out.push_back({static_cast<uint32_t>(3 + r.paramBytes / 2), r.function, r.offset});
    return true;
  });
  return out;
}

TEST(MetafileFormat, HeaderFieldsDescribeTheStream) {
  wmf::Writer w;
  w.Record(wmf::META_SETMAPMODE, wmf::Params().W(8));
  const int pen = w.TakeSlot();
  w.Record(wmf::META_CREATEPENINDIRECT, wmf::Params().W(0).S(1).S(0).D(0xFF));
  const int brush = w.TakeSlot();
  w.Record(wmf::META_CREATEBRUSHINDIRECT, wmf::Params().W(0).D(0xFF00).W(0));
  wmf::Params poly;
  poly.W(4);
  for (int i = 0; i < 4; ++i) poly.S(i * 10).S(i * 20);
  w.Record(wmf::META_POLYLINE, poly);
  w.FreeSlot(pen);
  w.FreeSlot(brush);
  const std::vector<uint8_t> s = w.Finish();

  wmf::Header h;
  ASSERT_TRUE(wmf::ReadHeader(s.data(), s.size(), &h));
  EXPECT_EQ(h.type, wmf::kMemoryMetafile);
  EXPECT_EQ(h.headerSize, 9);
  EXPECT_EQ(h.version, 0x0300);
  EXPECT_EQ(h.sizeWords * 2, s.size());
  EXPECT_EQ(h.objects, 2);  // two objects lived at once
  EXPECT_EQ(h.maxRecord, 3u + 1 + 8);  // the polyline
  EXPECT_EQ(h.parameters, 0);

  const std::vector<Rec> recs = Records(s);
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(recs[0].offset, wmf::kHeaderBytes);
  EXPECT_EQ(recs[1].words, 8u);  // CREATEPENINDIRECT: 5 parameter words
  EXPECT_EQ(recs[2].words, 7u);  // CREATEBRUSHINDIRECT: 4 parameter words
  EXPECT_EQ(recs.back().function, wmf::META_EOF);
  EXPECT_EQ(recs.back().words, 3u);
  EXPECT_EQ(recs.back().offset + 6, s.size());
  EXPECT_EQ(wmf::ValidStreamLength(s.data(), s.size()), s.size());
}

TEST(MetafileFormat, SlotsAreTakenLowestFirstAndReused) {
  wmf::Writer w;
  EXPECT_EQ(w.TakeSlot(), 0);
  EXPECT_EQ(w.TakeSlot(), 1);
  EXPECT_EQ(w.TakeSlot(), 2);
  w.FreeSlot(1);
  w.FreeSlot(0);
  EXPECT_EQ(w.TakeSlot(), 0);
  EXPECT_EQ(w.TakeSlot(), 1);
  EXPECT_EQ(w.TakeSlot(), 3);
  w.FreeSlot(-1);  // ignored
  w.FreeSlot(99);
  const std::vector<uint8_t> s = w.Finish();
  EXPECT_EQ(wmf::Word(s.data() + 10), 4);
}

TEST(MetafileFormat, OddTextIsPaddedToWholeWords) {
  wmf::Writer w;
  w.Record(wmf::META_TEXTOUT, wmf::Params().W(3).Bytes("abc", 3).S(7).S(9));
  const std::vector<uint8_t> s = w.Finish();
  const std::vector<Rec> recs = Records(s);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].words, 3u + 1 + 2 + 2);
  const uint8_t* p = s.data() + recs[0].offset + 6;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 2), 3), "abc");
  EXPECT_EQ(p[5], 0);
  EXPECT_EQ(wmf::Short(p + 6), 7);
  EXPECT_EQ(wmf::Short(p + 8), 9);
}

TEST(MetafileFormat, CoordinatesClampInsteadOfWrapping) {
  struct Case {
    long long in;
    int16_t out;
  } cases[] = {{0, 0},          {32767, 32767},  {32768, 32767},   {65536, 32767},
               {-32768, -32768}, {-32769, -32768}, {2000000000, 32767}, {-2000000000, -32768},
               {-5000, -5000}};
  for (const Case& c : cases) EXPECT_EQ(wmf::Clamp16(c.in), c.out) << c.in;
  wmf::Params p;
  p.S(70000).S(-70000);
  EXPECT_EQ(wmf::Short(p.data()), 32767);
  EXPECT_EQ(wmf::Short(p.data() + 2), -32768);
}

// A valid stream to damage: header, one MOVETO, EOF.
std::vector<uint8_t> Sample() {
  wmf::Writer w;
  w.Record(wmf::META_MOVETO, wmf::Params().S(1).S(2));
  return w.Finish();
}

TEST(MetafileFormat, ReaderRefusesDamagedStreams) {
  struct Case {
    const char* what;
    void (*damage)(std::vector<uint8_t>&);
  } cases[] = {
      {"bad type", [](std::vector<uint8_t>& s) { s[0] = 3; }},
      {"bad header size", [](std::vector<uint8_t>& s) { s[2] = 8; }},
      {"bad version", [](std::vector<uint8_t>& s) { s[5] = 0x02; }},
      {"cut header", [](std::vector<uint8_t>& s) { s.resize(17); }},
      {"no EOF", [](std::vector<uint8_t>& s) { s.resize(s.size() - 6); }},
      {"record shorter than its header", [](std::vector<uint8_t>& s) { s[18] = 2; }},
      {"record past the end", [](std::vector<uint8_t>& s) { s[18] = 200; }},
      {"huge record size", [](std::vector<uint8_t>& s) { s[21] = 0x7F; }},
      {"half record", [](std::vector<uint8_t>& s) { s.resize(s.size() - 7); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> s = Sample();
    ASSERT_NE(wmf::ValidStreamLength(s.data(), s.size()), 0u);
    c.damage(s);
    EXPECT_EQ(wmf::ValidStreamLength(s.data(), s.size()), 0u) << c.what;
    EXPECT_EQ(SetMetaFileBitsEx(static_cast<UINT>(s.size()), s.data()), 0u) << c.what;
  }
  EXPECT_EQ(wmf::ValidStreamLength(nullptr, 100), 0u);
}

TEST(MetafileFormat, BytesAfterEofAreNotPartOfTheStream) {
  std::vector<uint8_t> s = Sample();
  const std::size_t n = s.size();
  s.insert(s.end(), {0xAA, 0xBB, 0xCC, 0xDD});
  EXPECT_EQ(wmf::ValidStreamLength(s.data(), s.size()), n);
  HMETAFILE h = SetMetaFileBitsEx(static_cast<UINT>(s.size()), s.data());
  ASSERT_NE(h, 0u);
  EXPECT_EQ(GetMetaFileBitsEx(h, 0, nullptr), n);
  EXPECT_TRUE(DeleteMetaFile(h));
}

TEST(MetafileFormat, PlaceableHeaderFromHundredthsOfAMillimetre) {
  struct Case {
    int cx, cy;
    int16_t right, bottom;
    uint16_t checksum;
  } cases[] = {
      {2540, 2540, 1000, 1000, 0x54F9},
      {4000, 3000, 1574, 1181, 0x5642},
      {10160, 7620, 4000, 3000, 0x50E1},
      // Beyond 16 bits only the low word is kept.
      {2540 * 70, 2540, static_cast<int16_t>(70000 & 0xFFFF), 1000, 0},
  };
  for (const Case& c : cases) {
    const wmf::PlaceableHeader h = zu::gdi::PlaceableHeaderFor(c.cx, c.cy);
    EXPECT_EQ(h.left, 0);
    EXPECT_EQ(h.top, 0);
    EXPECT_EQ(h.right, c.right) << c.cx;
    EXPECT_EQ(h.bottom, c.bottom) << c.cy;
    EXPECT_EQ(h.unitsPerInch, 1000);
    const std::vector<uint8_t> b = wmf::PlaceableHeaderBytes(h);
    ASSERT_EQ(b.size(), 22u);
    EXPECT_EQ(wmf::Dword(b.data()), 0x9AC6CDD7u);
    uint16_t x = 0;
    for (int i = 0; i < 20; i += 2) x ^= wmf::Word(b.data() + i);
    EXPECT_EQ(wmf::Word(b.data() + 20), x);
    if (c.checksum) { EXPECT_EQ(wmf::Word(b.data() + 20), c.checksum) << c.cx; }
  }
}

TEST(MetafileFormat, PlaceableFileIsHeaderThenBits) {
  const std::string path = std::string(ZU_BINARY_DIR) + "/testtmp/format_placeable.wmf";
  const std::vector<uint8_t> s = Sample();
  ASSERT_TRUE(wmf::WritePlaceableFile(path.c_str(), zu::gdi::PlaceableHeaderFor(2540, 2540),
                                      s.data(), s.size()));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<uint8_t> got(4096);
  got.resize(std::fread(got.data(), 1, got.size(), f));
  std::fclose(f);
  ASSERT_EQ(got.size(), 22 + s.size());
  EXPECT_EQ(std::vector<uint8_t>(got.begin() + 22, got.end()), s);
  EXPECT_EQ(wmf::Word(got.data() + 20), 0x54F9);
  // A file that cannot be created is reported, not half-written.
  EXPECT_FALSE(wmf::WritePlaceableFile("/nonexistent-dir/x.wmf", wmf::PlaceableHeader{}, s.data(),
                                       s.size()));
}

}  // namespace

namespace {

// Records of a small drawing, byte for byte against streams written here from the format's
// own layouts (parameters in the documented order: y before x, rectangles bottom first).
TEST(MetafileFormat, RecordLayoutsByteForByte) {
  HDC mdc = CreateMetaFile(nullptr);
  SetMapMode(mdc, MM_ANISOTROPIC);
  SetWindowOrgEx(mdc, 0, 0, nullptr);
  SetWindowExtEx(mdc, 5000, 5000, nullptr);
  HPEN pen = CreatePen(PS_DOT, 1, RGB(0x11, 0x22, 0x33));
  SelectObject(mdc, pen);
  DeleteObject(pen);
  LOGBRUSH lb{BS_HATCHED, RGB(1, 2, 3), HS_CROSS};
  HBRUSH brush = CreateBrushIndirect(&lb);
  SelectObject(mdc, brush);
  const POINT pts[2] = {{1, 2}, {-3, 4}};
  Polyline(mdc, pts, 2);
  Polygon(mdc, pts, 2);
  Arc(mdc, 1, 2, 3, 4, 5, 6, 7, 8);
  RoundRect(mdc, 10, 20, 30, 40, 5, 6);
  SetPixel(mdc, 9, 8, RGB(7, 6, 5));
  TextOut(mdc, 100, 200, "abc", 3);
  RECT rc{1, 2, 3, 4};
  const INT dx[2] = {11, 12};
  ExtTextOut(mdc, 5, 6, ETO_CLIPPED, &rc, "hi", 2, dx);
  SaveDC(mdc);
  RestoreDC(mdc, -1);
  ScaleViewportExtEx(mdc, 1, 2, 3, 4, nullptr);
  SelectObject(mdc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
  HMETAFILE mf = CloseMetaFile(mdc);

  wmf::Writer w;
  w.Record(wmf::META_SETMAPMODE, wmf::Params().W(MM_ANISOTROPIC));
  w.Record(wmf::META_SETWINDOWORG, wmf::Params().S(0).S(0));
  w.Record(wmf::META_SETWINDOWEXT, wmf::Params().S(5000).S(5000));
  w.TakeSlot();
  w.Record(wmf::META_CREATEPENINDIRECT, wmf::Params().W(PS_DOT).S(1).S(0).D(0x332211));
  w.Record(wmf::META_SELECTOBJECT, wmf::Params().W(0));
  w.TakeSlot();
  w.Record(wmf::META_CREATEBRUSHINDIRECT, wmf::Params().W(BS_HATCHED).D(0x030201).W(HS_CROSS));
  w.Record(wmf::META_SELECTOBJECT, wmf::Params().W(1));
  w.Record(wmf::META_POLYLINE, wmf::Params().W(2).S(1).S(2).S(-3).S(4));
  w.Record(wmf::META_POLYGON, wmf::Params().W(2).S(1).S(2).S(-3).S(4));
  w.Record(wmf::META_ARC, wmf::Params().S(8).S(7).S(6).S(5).S(4).S(3).S(2).S(1));
  w.Record(wmf::META_ROUNDRECT, wmf::Params().S(6).S(5).S(40).S(30).S(20).S(10));
  w.Record(wmf::META_SETPIXEL, wmf::Params().D(0x050607).S(8).S(9));
  w.Record(wmf::META_TEXTOUT, wmf::Params().W(3).Bytes("abc", 3).S(200).S(100));
  w.Record(wmf::META_EXTTEXTOUT,
           wmf::Params().S(6).S(5).W(2).W(ETO_CLIPPED).S(1).S(2).S(3).S(4).Bytes("hi", 2).S(11).S(12));
  w.Record(wmf::META_SAVEDC);
  w.Record(wmf::META_RESTOREDC, wmf::Params().S(-1));
  w.Record(wmf::META_SCALEVIEWPORTEXT, wmf::Params().S(4).S(3).S(2).S(1));
  w.TakeSlot();
  w.Record(wmf::META_CREATEBRUSHINDIRECT, wmf::Params().W(BS_SOLID).D(0xFFFFFF).W(0));
  w.Record(wmf::META_SELECTOBJECT, wmf::Params().W(2));
  w.Record(wmf::META_DELETEOBJECT, wmf::Params().W(1));
  // At the close every object still alive goes, by slot: the pen, deleted while selected,
  // and the stock brush, still selected.
  w.Record(wmf::META_DELETEOBJECT, wmf::Params().W(0));
  w.Record(wmf::META_DELETEOBJECT, wmf::Params().W(2));

  std::vector<uint8_t> got(GetMetaFileBitsEx(mf, 0, nullptr));
  GetMetaFileBitsEx(mf, static_cast<UINT>(got.size()), got.data());
  zu::test::ExpectSameRecords(got, w.Finish());
  DeleteMetaFile(mf);
}

}  // namespace

namespace {

TEST(MetafileFormat, FontRecordCarriesTheWholeLogfont) {
  HDC mdc = CreateMetaFile(nullptr);
  HFONT f = CreateFont(-24, 10, 900, 900, FW_BOLD, 1, 0, 0, GREEK_CHARSET, OUT_CHARACTER_PRECIS,
                       CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN, "Times New Roman");
  DeleteObject(SelectObject(mdc, f));
  SelectObject(mdc, GetStockObject(SYSTEM_FONT));
  HMETAFILE mf = CloseMetaFile(mdc);
  std::vector<uint8_t> got(GetMetaFileBitsEx(mf, 0, nullptr));
  GetMetaFileBitsEx(mf, static_cast<UINT>(got.size()), got.data());
  DeleteMetaFile(mf);
  bool seen = false;
  wmf::ForEachRecord(got.data(), got.size(), [&](const wmf::RecordView& r) {
    if (r.function != wmf::META_CREATEFONTINDIRECT || seen) return true;
    seen = true;
    char face[32] = "Times New Roman";
    wmf::Params want;
    want.S(-24).S(10).S(900).S(900).S(FW_BOLD);
    want.B(1).B(0).B(0).B(GREEK_CHARSET).B(OUT_CHARACTER_PRECIS).B(CLIP_CHARACTER_PRECIS);
    want.B(PROOF_QUALITY).B(FF_ROMAN).Bytes(face, 32);
    EXPECT_EQ(zu::test::Hex(r.params, r.paramBytes), zu::test::Hex(want.data(), want.size()));
    return true;
  });
  EXPECT_TRUE(seen);
}

}  // namespace

TEST(MetafileFormat, ArcPieAndChordEndPointsLieOnTheEllipse) {
  struct Case {
    int l, t, r, b, xs, ys, xe, ye;
    int want[4];  // recorded xs, ys, xe, ye
  } cases[] = {
      // Far points along the rays, as a pie drawing passes them: on the ellipse, same rays.
      {1000, 1000, 3000, 2000, 6000, 1500, 2000, -8000, {3000, 1500, 2000, 1000}},
      {1000, 1000, 3000, 2000, 2000 + 3000, 1500 + 1500, 2000, 1500 + 4000, {2707, 1854, 2000, 2000}},
      // Points inside the ellipse move out to it.
      {0, 0, 100, 100, 60, 50, 50, 40, {100, 50, 50, 0}},
      // A point at the centre has no ray: it stays.
      {0, 0, 100, 100, 50, 50, 50, 0, {50, 50, 50, 0}},
      // A sliver on a tiny ellipse whose rays meet the ellipse in one point keeps its points:
      // equal end points would draw the whole ellipse.
      {0, 0, 4, 4, 100, 1, 100, 2, {100, 1, 100, 2}},
  };
  for (WORD function : {wmf::META_ARC, wmf::META_PIE, wmf::META_CHORD}) {
    for (const Case& c : cases) {
      HDC mdc = CreateMetaFile(nullptr);
      if (function == wmf::META_ARC) Arc(mdc, c.l, c.t, c.r, c.b, c.xs, c.ys, c.xe, c.ye);
      if (function == wmf::META_PIE) Pie(mdc, c.l, c.t, c.r, c.b, c.xs, c.ys, c.xe, c.ye);
      if (function == wmf::META_CHORD) Chord(mdc, c.l, c.t, c.r, c.b, c.xs, c.ys, c.xe, c.ye);
      HMETAFILE mf = CloseMetaFile(mdc);
      std::vector<uint8_t> got(GetMetaFileBitsEx(mf, 0, nullptr));
      GetMetaFileBitsEx(mf, static_cast<UINT>(got.size()), got.data());
      DeleteMetaFile(mf);
      int found = 0;
      wmf::ForEachRecord(got.data(), got.size(), [&](const wmf::RecordView& r) {
        if (r.function != function) return true;
        ++found;
        // Parameters: yEnd, xEnd, yStart, xStart, bottom, right, top, left.
        EXPECT_EQ((std::vector<int>{r.S(3), r.S(2), r.S(1), r.S(0)}),
                  (std::vector<int>{c.want[0], c.want[1], c.want[2], c.want[3]}))
            << std::hex << function << std::dec << " box " << c.l << "," << c.t << "," << c.r << "," << c.b;
        EXPECT_EQ((std::vector<int>{r.S(7), r.S(6), r.S(5), r.S(4)}), (std::vector<int>{c.l, c.t, c.r, c.b}));
        return true;
      });
      EXPECT_EQ(found, 1);
    }
  }
}

TEST(MetafileFormat, InsertBeforeEofAddsARecordAndKeepsTheSizesRight) {
  wmf::Writer w;
  w.Record(wmf::META_SETMAPMODE, wmf::Params().W(8));
  std::vector<uint8_t> s = w.Finish();
  const std::size_t before = s.size();
  ASSERT_TRUE(wmf::InsertBeforeEof(s, wmf::META_SETWINDOWEXT, wmf::Params().S(3000).S(4000)));
  EXPECT_EQ(s.size(), before + 10);
  EXPECT_EQ(wmf::ValidStreamLength(s.data(), s.size()), s.size());
  wmf::Header h;
  ASSERT_TRUE(wmf::ReadHeader(s.data(), s.size(), &h));
  EXPECT_EQ(h.sizeWords, s.size() / 2);
  const std::vector<Rec> recs = Records(s);
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[1].function, wmf::META_SETWINDOWEXT);
  EXPECT_EQ(recs[2].function, wmf::META_EOF);
  // Not a stream: left alone.
  std::vector<uint8_t> junk(40, 0x55);
  EXPECT_FALSE(wmf::InsertBeforeEof(junk, wmf::META_SETWINDOWEXT, wmf::Params().S(1).S(1)));
  EXPECT_EQ(junk, std::vector<uint8_t>(40, 0x55));
}

namespace {

// The blit records in their form without a bitmap, one word longer than the words before the
// bitmap, are pattern operations over the rectangle of their last four words.
TEST(MetafileFormat, BlitRecordsWithoutABitmapPlayAsPatternOperations) {
  wmf::Writer w;
  // DIBBITBLT: raster operation, three unused words, then height, width, y, x.
  w.Record(wmf::META_DIBBITBLT, wmf::Params().D(BLACKNESS).S(0).S(0).S(0).S(5).S(10).S(3).S(2));
  // DIBSTRETCHBLT: raster operation, five unused words, then height, width, y, x.
  w.Record(wmf::META_DIBSTRETCHBLT,
           wmf::Params().D(DSTINVERT).S(0).S(0).S(0).S(0).S(0).S(7).S(6).S(4).S(20));
  const std::vector<uint8_t> s = w.Finish();
  HMETAFILE mf = SetMetaFileBitsEx(static_cast<UINT>(s.size()), s.data());
  ASSERT_NE(mf, 0u);
  zu::test::Bitmap32 b(32, 16);
  ASSERT_TRUE(PlayMetaFile(b.dc, mf));
  const std::vector<uint32_t> px = b.Pixels();
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      const bool first = x >= 2 && x < 12 && y >= 3 && y < 8, second = x >= 20 && x < 26 && y >= 4 && y < 11;
      EXPECT_EQ(px[static_cast<size_t>(y) * b.w + x], first || second ? 0u : 0xFFFFFFu) << x << ", " << y;
    }
  DeleteMetaFile(mf);
}

}  // namespace

namespace {

// Large streams live in mapped blocks that grow in place, are handed to the finished stream
// and go to the next writers when the stream goes: the bytes stay what was written through
// every growth, reuse of a block larger or smaller than needed, copy and move.
TEST(MetafileFormat, LargeStreamsKeepTheirBytesThroughGrowthAndReuse) {
  auto write = [](int lines, int seed) {
    wmf::Writer w;
    for (int i = 0; i < lines; ++i) w.RecordOf(wmf::META_LINETO, seed + i, i);
    return w.FinishStream();
  };
  auto intact = [](const wmf::Stream& s, int lines, int seed) {
    if (s.size() != wmf::kHeaderBytes + 10 * static_cast<std::size_t>(lines) + 6) return false;
    int i = 0;
    bool same = true;
    wmf::ForEachRecord(s.data(), s.size(), [&](const wmf::RecordView& r) {
      if (r.function == wmf::META_EOF) return true;
      same = same && r.function == wmf::META_LINETO && r.W(0) == static_cast<uint16_t>(seed + i) &&
             r.W(1) == static_cast<uint16_t>(i);
      ++i;
      return same;
    });
    return same && i == lines;
  };
  // About 3, 2, 5 and 1.5 MB: a block kept from one is taken by the next, larger or smaller.
  const int sizes[] = {300000, 200000, 500000, 150000, 500000};
  std::vector<wmf::Stream> kept;
  for (int k = 0; k < 5; ++k) {
    wmf::Stream s = write(sizes[k], k * 7);
    ASSERT_TRUE(intact(s, sizes[k], k * 7)) << k;
    const wmf::Stream copy = s;
    EXPECT_TRUE(std::equal(copy.begin(), copy.end(), s.begin(), s.end())) << k;
    // Every second stream goes at once, giving its block to the next writer.
    if (k % 2) kept.push_back(std::move(s));
  }
  for (std::size_t j = 0; j < kept.size(); ++j)
    EXPECT_TRUE(intact(kept[j], sizes[2 * j + 1], 7 * (2 * static_cast<int>(j) + 1)));
  wmf::Stream moved;
  moved = std::move(kept[0]);
  EXPECT_TRUE(kept[0].empty());
  EXPECT_TRUE(intact(moved, sizes[1], 7));
  kept.clear();
  // A block kept from a stream of half a megabyte, then a writer past that size already
  // when it first needs a large block: one long record first. On a thread of its own, whose
  // pool holds only that block.
  bool same = false;
  std::thread([&] {
    { const wmf::Stream small = write(52500, 1); }
    wmf::Writer w;
    uint8_t* p = w.Begin(wmf::META_POLYLINE, 1 + 2 * 150000);
    wmf::StoreWord(p, 30000);
    for (int i = 0; i < 2 * 150000; ++i) wmf::StoreWord(p + 2 + 2 * i, static_cast<uint16_t>(i));
    for (int i = 0; i < 100000; ++i) w.RecordOf(wmf::META_LINETO, i, 3);
    const wmf::Stream s = w.FinishStream();
    ASSERT_EQ(s.size(), wmf::kHeaderBytes + 6 + 600002 + 10 * 100000 + 6);
    same = wmf::Word(s.data() + wmf::kHeaderBytes + 6) == 30000;
    for (int i = 0; i < 2 * 150000; ++i)
      same = same && wmf::Word(s.data() + wmf::kHeaderBytes + 8 + 2 * i) == static_cast<uint16_t>(i);
    const uint8_t* last = s.data() + s.size() - 16;
    same = same && wmf::Word(last + 6) == static_cast<uint16_t>(99999) && wmf::Word(last + 8) == 3;
  }).join();
  EXPECT_TRUE(same);
}

}  // namespace
