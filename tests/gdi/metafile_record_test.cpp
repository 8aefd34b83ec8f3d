// Recording through a metafile DC and playing back onto bitmaps and other metafile DCs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sys/stat.h>

#include "files_tools.h"
#include "metafile_scene.h"
#include "platform/gdi/gdi_p.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/metafile_recorder.h"

namespace {

namespace m = zu::gdi::wmf;
using zu::test::Bitmap32;
using zu::test::FunctionsOf;
using zu::test::RecordsOf;

// Asks twice: a null buffer returns the size in bytes, and the second call fills a vector of
// exactly that size. A handle that reports 0 bytes, such as a deleted one, gives an empty vector.
std::vector<uint8_t> BitsOf(HMETAFILE mf) {
  std::vector<uint8_t> bits(GetMetaFileBitsEx(mf, 0, nullptr));
  GetMetaFileBitsEx(mf, static_cast<UINT>(bits.size()), bits.data());
  return bits;
}

int Count(const std::vector<WORD>& fs, WORD f) { return static_cast<int>(std::count(fs.begin(), fs.end(), f)); }

TEST(MetafileRecord, StateAndDrawingBecomeRecordsInOrder) {
  HDC mdc = CreateMetaFile(nullptr);
  ASSERT_NE(mdc, 0u);
  SetWindowOrgEx(mdc, 0, 0, nullptr);
  SetWindowExtEx(mdc, 5000, 4000, nullptr);
  SetTextColor(mdc, RGB(1, 2, 3));
  SetBkMode(mdc, TRANSPARENT);
  SetTextAlign(mdc, TA_CENTER | TA_BOTTOM);
  MoveToEx(mdc, 10, 20, nullptr);
  LineTo(mdc, 30, 40);
  Rectangle(mdc, 1, 2, 3, 4);
  HMETAFILE mf = CloseMetaFile(mdc);
  ASSERT_NE(mf, 0u);
  const auto recs = RecordsOf(mf);
  // The list ends with META_EOF, which no drawing call asked for: closing the DC adds it.
  // Comparing the whole list also shows that no default pen, brush or mapping mode is recorded for
  // a DC that never selects or sets one.
  const std::vector<WORD> want = {m::META_SETWINDOWORG, m::META_SETWINDOWEXT, m::META_SETTEXTCOLOR,
                                  m::META_SETBKMODE,    m::META_SETTEXTALIGN, m::META_MOVETO,
                                  m::META_LINETO,       m::META_RECTANGLE,    m::META_EOF};
  // An assertion rather than an expectation, because the checks below index the records up to
  // recs[7].
  ASSERT_EQ(FunctionsOf(mf), want);
  // Points are stored y first, rectangles bottom, right, top, left.
  EXPECT_EQ(recs[1].params, (std::vector<int16_t>{4000, 5000}));
  // A COLORREF takes two words, low word first. RGB(1, 2, 3) is 0x00030201, so the parameters are
  // 0x0201 and then 3.
  EXPECT_EQ(recs[2].params, (std::vector<int16_t>{0x0201, 3}));
  EXPECT_EQ(recs[4].params, (std::vector<int16_t>{TA_CENTER | TA_BOTTOM}));
  EXPECT_EQ(recs[6].params, (std::vector<int16_t>{40, 30}));
  EXPECT_EQ(recs[7].params, (std::vector<int16_t>{4, 3, 2, 1}));
  // The DC answered queries like any DC while it recorded.
  EXPECT_TRUE(DeleteMetaFile(mf));
}

// Follows the recorder's object table through two selections of one brush and the deletion of a
// pen that is still selected. A handle deleted by the caller must keep its slot until the DC lets
// go of it, or the stream would draw with an empty slot.
TEST(MetafileRecord, ObjectsAreCreatedOnceAndDeletedAfterTheirLastUse) {
  HDC mdc = CreateMetaFile(nullptr);
  HPEN red = CreatePen(PS_DASH, 1, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(mdc, red);
  DeleteObject(red);  // still selected: it must keep drawing
  LineTo(mdc, 5, 5);
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  SelectObject(mdc, green);
  SelectObject(mdc, GetStockObject(WHITE_BRUSH));
  SelectObject(mdc, green);  // second selection: no second creation
  Rectangle(mdc, 0, 0, 10, 10);
  // The pen returned by the first SelectObject is a stock object, yet it needs a creation record
  // of its own here, since records can only name slots of the metafile's table. That makes the
  // second pen creation counted below.
  SelectObject(mdc, old);  // the pen goes now
  // The white brush already has a slot from its earlier selection, so this adds no third brush
  // creation. The call returns green, which is out of the DC by the time DeleteObject gets it.
  DeleteObject(SelectObject(mdc, GetStockObject(WHITE_BRUSH)));
  HMETAFILE mf = CloseMetaFile(mdc);
  const auto recs = RecordsOf(mf);
  const auto fs = FunctionsOf(mf);
  EXPECT_EQ(Count(fs, m::META_CREATEPENINDIRECT), 2);    // the red pen, then the stock pen
  EXPECT_EQ(Count(fs, m::META_CREATEBRUSHINDIRECT), 2);  // green and the stock white brush
  // The red pen's record: style PS_DASH, width 1, colour red.
  const auto pen = std::find_if(recs.begin(), recs.end(), [](const auto& r) { return r.function == m::META_CREATEPENINDIRECT; });
  ASSERT_NE(pen, recs.end());
  // The width is stored as a point, so 1 is followed by an unused 0. The colour RGB(255, 0, 0) is
  // 0x000000FF, giving the low word 0xFF and the high word 0.
  EXPECT_EQ(pen->params, (std::vector<int16_t>{PS_DASH, 1, 0, 0xFF, 0}));
  // DELETEOBJECT of the pen (slot 0) comes after the LINETO that used it and after the pen
  // that replaced it was selected.
  std::size_t lineTo = 0, del = 0, reselect = 0;
  // Index 0 doubles as "not found" for all three positions. If the pen is never deleted, del stays
  // 0 and the comparison with lineTo fails, so a missing record cannot pass. The pen has slot 0
  // because it is the first object created.
  for (std::size_t i = 0; i < recs.size(); ++i) {
    if (recs[i].function == m::META_LINETO) lineTo = i;
    if (recs[i].function == m::META_DELETEOBJECT && recs[i].params[0] == 0 && !del) del = i;
  }
  // Keeps the last selection made between the line and the deletion. A player must have another
  // pen in the DC before slot 0 is emptied.
  for (std::size_t i = lineTo; i < del; ++i)
    if (recs[i].function == m::META_SELECTOBJECT) reselect = i;
  EXPECT_GT(del, lineTo);
  EXPECT_GT(reselect, lineTo);
  m::Header h;
  const auto bits = BitsOf(mf);
  ASSERT_TRUE(m::ReadHeader(bits.data(), bits.size(), &h));
  // The header counts 16-bit words, header included, so twice its size must be the byte length of
  // the whole metafile.
  EXPECT_EQ(h.sizeWords * 2, bits.size());
  // The red pen and the two brushes are in the table together before the pen is replaced, so the
  // header must announce room for at least three objects.
  EXPECT_GE(h.objects, 3);
  DeleteMetaFile(mf);
}

// Records hold 16-bit coordinates, while the DC accepts 32-bit ones. Cutting each segment at the
// edge of the range keeps its slope; clamping the end points would bend it, taking (100000, 50000)
// to (32767, 32767) instead of (32767, 16384).
TEST(MetafileRecord, FarCoordinatesAreClippedKeepingTheirDirection) {
  HDC mdc = CreateMetaFile(nullptr);
  MoveToEx(mdc, 0, 0, nullptr);
  LineTo(mdc, 100000, 50000);   // leaves the 16-bit range half way
  LineTo(mdc, 100000, 60000);   // wholly outside: nothing recorded
  LineTo(mdc, 0, 100);          // comes back in
  const POINT poly[3] = {{-70000, 0}, {70000, 0}, {0, 70000}};
  Polygon(mdc, poly, 3);
  // The width here is 4000000000, more than a signed 32-bit integer holds, so a recorder that
  // subtracted the edges in 32 bits would overflow. The edges are expected to be clamped one by
  // one.
  Rectangle(mdc, -2000000000, 10, 2000000000, 20);
  HMETAFILE mf = CloseMetaFile(mdc);
  const auto recs = RecordsOf(mf);
  std::vector<zu::test::Record> lines, moves;
  for (const auto& r : recs) {
    if (r.function == m::META_LINETO) lines.push_back(r);
    if (r.function == m::META_MOVETO) moves.push_back(r);
  }
  ASSERT_EQ(lines.size(), 2u);
  // The line reaches x = 32767 at y = 16383.5, which is stored rounded as 16384.
  EXPECT_EQ(lines[0].params, (std::vector<int16_t>{16384, 32767}));  // y, x on the line y = x / 2
  // The way back starts where the segment enters the range.
  ASSERT_GE(moves.size(), 2u);
  // With y stored first, params[1] is x. The recorder has to issue this move itself: the test's
  // only MoveToEx was to the origin, and the last recorded line ended at the exit point, not where
  // the path re-enters.
  EXPECT_EQ(moves.back().params[1], 32767);
  EXPECT_EQ(lines[1].params, (std::vector<int16_t>{100, 0}));
  for (const auto& r : recs) {
    if (r.function == m::META_POLYGON) {
      // Clipped to the square: every vertex inside it, and the cut edges on its border.
      ASSERT_GE(r.params[0], 3);
      bool onBorder = false;
      // Point lists are stored x first, unlike MoveTo and LineTo, so this reads the x of vertex i.
      // At y = 32767 the triangle still reaches out to x = ±37233, so the clipped shape spans the
      // full width and has vertices on the left and right borders.
      for (int i = 0; i < r.params[0]; ++i) onBorder |= r.params[1 + 2 * i] == 32767 || r.params[1 + 2 * i] == -32768;
      EXPECT_TRUE(onBorder);
    }
    if (r.function == m::META_RECTANGLE) { EXPECT_EQ(r.params, (std::vector<int16_t>{20, 32767, 10, -32768})); }
  }
  DeleteMetaFile(mf);
}

// A record holds at most 32767 points, and each later record repeats the last point of the one
// before. It therefore adds 32766 new points at most, and 100000 points need four records: 32767 +
// 32766 + 32766 + 1701.
TEST(MetafileRecord, LongPolylinesAreSplitIntoJoinedRecords) {
  const int n = 100000;
  std::vector<POINT> pts(n);
  for (int i = 0; i < n; ++i) pts[i] = POINT{i % 5000, (i * 7) % 3000};
  HDC mdc = CreateMetaFile(nullptr);
  ASSERT_TRUE(Polyline(mdc, pts.data(), n));
  HMETAFILE mf = CloseMetaFile(mdc);
  std::vector<POINT> played;
  for (const auto& r : RecordsOf(mf)) {
    if (r.function != m::META_POLYLINE) continue;
    // Parameters are kept as signed words. Reading the count as unsigned makes one above 32767
    // fail the limit below, where a negative number would slip under it and skip the loop.
    const int k = static_cast<uint16_t>(r.params[0]);
    ASSERT_LE(k, 32767);
    for (int i = 0; i < k; ++i) {
      const POINT p{r.params[1 + 2 * i], r.params[2 + 2 * i]};
      // Each record starts where the previous one ended.
      if (i == 0 && !played.empty()) {
        EXPECT_EQ(p.x, played.back().x);
        EXPECT_EQ(p.y, played.back().y);
        // The joint has been compared and is dropped, so the rebuilt list has each source point
        // once and its length can be compared with the input.
        continue;
      }
      played.push_back(p);
    }
  }
  ASSERT_EQ(played.size(), pts.size());
  for (int i = 0; i < n; i += 997) EXPECT_EQ(played[i].x, pts[i].x) << i;
  DeleteMetaFile(mf);
}

// A polyline within the int16 square is stored straight into the stream; its records are
// those of the clipping path, byte for byte, and a metafile DC takes either path.
TEST(MetafileRecord, InRangePolylinesRecordAsTheClippingPathDoes) {
  // Builds n points well inside the square, x from -1500 to 1500 and y from -1000 to 1002. A
  // nonzero far value moves point 40000 outside it, provided the line is long enough to have one.
  auto line = [](int n, LONG far = 0) {
    std::vector<POINT> v(n);
    for (int i = 0; i < n; ++i) v[i] = POINT{i % 3001 - 1500, (i * 7) % 2003 - 1000};
    if (far && n > 40000) v[40000] = POINT{far, -far};
    return v;
  };
  // The record counts follow from the 32767-point limit with shared joints: two records cover
  // 65533 points, so 65535 need a third. The far point splits 70000 points into 40000 plus the
  // exit point, which take two records, and the entry point plus 29999, which take one.
  struct Case {
    const char* what;
    std::vector<POINT> pts;
    bool inRange;
    int records;  // polyline records
  } cases[] = {
      {"no point", {}, true, 0},
      {"one point", {{5, 6}}, true, 0},
      {"two points", {{5, 6}, {-7, 8}}, true, 1},
      {"32767 points", line(32767), true, 1},
      {"32768 points", line(32768), true, 2},
      {"65535 points", line(65535), true, 3},
      {"the int16 limits", {{-32768, 32767}, {32767, -32768}, {-32768, -32768}, {32767, 32767}}, true, 1},
      {"x just beyond", {{0, 0}, {32768, 5}, {6, 7}}, false, 1},
      {"y just beyond", {{0, 0}, {5, -32769}, {6, 7}}, false, 1},
      {"duplicate points", {{1, 1}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {1, 1}}, true, 1},
      {"a far point amid a long line", line(70000, 100000), false, 3},
      {"wholly outside", {{40000, 40000}, {50000, 40000}}, false, 0},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.pts.size());
    m::Writer direct, clipped;
    // The direct path refuses the whole polyline if a single point is out of range, and must then
    // leave the writer without records. A partial record would stay in the stream when the caller
    // falls back to the clipping path.
    EXPECT_EQ(zu::gdi::RecordPolylineInRange(direct, c.pts.data(), n), c.inRange) << c.what;
    zu::gdi::RecordPolylineClipped(clipped, c.pts.data(), n);
    EXPECT_EQ(direct.RecordCount(), c.inRange ? clipped.RecordCount() : 0u) << c.what;
    // An absolute count besides the comparison, since two paths splitting the line wrongly in the
    // same way would still agree.
    EXPECT_EQ(clipped.RecordCount(), static_cast<std::size_t>(c.records)) << c.what;
    const std::vector<uint8_t> expected = clipped.Finish(), got = direct.Finish();
    if (c.inRange) {
      EXPECT_EQ(got, expected) << c.what;
    }
    // A polyline needs two points, so the shorter cases end with the two writers and are not drawn
    // through a DC.
    if (n < 2) continue;
    HDC mdc = CreateMetaFile(nullptr);
    ASSERT_TRUE(Polyline(mdc, c.pts.data(), n)) << c.what;
    HMETAFILE mf = CloseMetaFile(mdc);
    // Equality of the complete metafile shows that the DC took a path with the same result and put
    // nothing else around the polyline, neither a state record nor an object.
    EXPECT_EQ(BitsOf(mf), expected) << c.what;
    DeleteMetaFile(mf);
  }
}

// The batched call has to match single LineTo calls in two ways: the bytes recorded, and the
// current position left behind. Cases that leave the square matter most, because the recorder's
// last stored point then differs from the DC's position.
TEST(MetafileRecord, LineRunsRecordAsLineToByLineToDoes) {
  struct Case {
    const char* what;
    bool moveFirst;  // a MoveTo to `start` before the run
    POINT start;
    std::vector<POINT> pts;
  } cases[] = {
      {"no point", false, {}, {}},
      {"one point", false, {}, {{5, 6}}},
      {"two points", false, {}, {{5, 6}, {-7, 8}}},
      {"after a MoveTo", true, {100, 200}, {{110, 210}, {120, 190}, {130, 230}}},
      {"after a MoveTo outside", true, {40000, 5}, {{10, 10}, {20, 20}}},
      {"leaving the square mid-run", true, {0, 0}, {{10, 10}, {40000, 20}, {50000, 30}, {30, 40}, {50, 60}}},
      {"wholly outside", true, {-40000, 0}, {{-50000, 10}, {-40000, 40000}}},
      {"the int16 limits", false, {}, {{-32768, 32767}, {32767, -32768}, {32768, 0}}},
      {"repeated points", true, {1, 1}, {{1, 1}, {1, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    // Records one case on a fresh DC, by the batch call or point by point, and returns the bits.
    // The current position goes out through `at`, read before the extra line below moves it.
    auto record = [&](bool batch, POINT& at) {
      HDC mdc = CreateMetaFile(nullptr);
      if (c.moveFirst) MoveToEx(mdc, c.start.x, c.start.y, nullptr);
      if (batch) {
        zu::gdi::LineTos(mdc, c.pts.data(), c.pts.size());
      } else {
        for (const POINT& p : c.pts) LineTo(mdc, p.x, p.y);
      }
      GetCurrentPositionEx(mdc, &at);
      // A line on from where the run left the DC and the recorder.
      LineTo(mdc, 7, 9);
      HMETAFILE mf = CloseMetaFile(mdc);
      std::vector<uint8_t> bits = BitsOf(mf);
      DeleteMetaFile(mf);
      return bits;
    };
    POINT batchAt{}, oneAt{};
    const std::vector<uint8_t> batch = record(true, batchAt), one = record(false, oneAt);
    EXPECT_EQ(batch, one) << c.what;
    EXPECT_EQ(batchAt.x, oneAt.x) << c.what;
    EXPECT_EQ(batchAt.y, oneAt.y) << c.what;
  }
}

TEST(MetafileRecord, PlaybackGivesTheSamePixelsAsDrawingDirectly) {
  Bitmap32 direct(300, 240), played(300, 240);
  // The window is part of the picture, but the viewport belongs to the surface it is drawn on. The
  // direct DC is given the 300 x 240 viewport so that both drawings fill the same pixels.
  SetMapMode(direct.dc, MM_ANISOTROPIC);
  SetViewportExtEx(direct.dc, 300, 240, nullptr);
  zu::test::DrawScene(direct.dc);
  HMETAFILE mf = zu::test::RecordScene();
  ASSERT_NE(mf, 0u);
  ASSERT_TRUE(played.Play(mf));
  const auto a = direct.Pixels(), b = played.Pixels();
  const std::size_t diff = zu::test::CountDiffering(a, b);
  // The pictures are written only on a mismatch, so that they can be compared by eye.
  if (diff) {
    zu::test::WritePpm(zu::test::TmpPath("metafile_direct.ppm"), a, 300, 240);
    zu::test::WritePpm(zu::test::TmpPath("metafile_played.ppm"), b, 300, 240);
  }
  EXPECT_EQ(diff, 0u);
  // And the picture is not blank.
  EXPECT_GT(std::count_if(b.begin(), b.end(), [](uint32_t p) { return p != 0xFFFFFF; }), 3000);
  DeleteMetaFile(mf);
}

// Compares pixels rather than bits: playing into a metafile DC records anew, with its own slot
// numbers and extra records for the objects given back at the end, so the two streams need not be
// equal.
TEST(MetafileRecord, ReRecordingThroughAnotherMetafileDCKeepsThePicture) {
  HMETAFILE original = zu::test::RecordScene();
  HDC outer = CreateMetaFile(nullptr);
  ASSERT_TRUE(PlayMetaFile(outer, original));
  HMETAFILE copy = CloseMetaFile(outer);
  ASSERT_NE(copy, 0u);
  Bitmap32 a(320, 200), b(320, 200);
  ASSERT_TRUE(a.Play(original));
  ASSERT_TRUE(b.Play(copy));
  const auto pa = a.Pixels(), pb = b.Pixels();
  const std::size_t diff = zu::test::CountDiffering(pa, pb);
  if (diff) {
    zu::test::WritePpm(zu::test::TmpPath("metafile_original.ppm"), pa, 320, 200);
    zu::test::WritePpm(zu::test::TmpPath("metafile_rerecorded.ppm"), pb, 320, 200);
  }
  EXPECT_EQ(diff, 0u);
  // The copy made the same objects, and the outer DC's own font again when the player gave
  // the DC back its objects.
  const auto fo = FunctionsOf(original), fc = FunctionsOf(copy);
  EXPECT_EQ(Count(fc, m::META_CREATEFONTINDIRECT), Count(fo, m::META_CREATEFONTINDIRECT) + 1);
  EXPECT_EQ(Count(fc, m::META_DIBCREATEPATTERNBRUSH), 1);
  DeleteMetaFile(original);
  DeleteMetaFile(copy);
}

TEST(MetafileRecord, LayersComposeInPlayOrder) {
  // Two layers: a filled square, then a line over it; composed into one image metafile.
  HDC l1 = CreateMetaFile(nullptr);
  SetWindowExtEx(l1, 100, 100, nullptr);
  DeleteObject(SelectObject(l1, CreateSolidBrush(RGB(0, 0, 255))));
  Rectangle(l1, 10, 10, 90, 90);
  SelectObject(l1, GetStockObject(WHITE_BRUSH));
  HMETAFILE m1 = CloseMetaFile(l1);
  HDC l2 = CreateMetaFile(nullptr);
  SetWindowExtEx(l2, 100, 100, nullptr);
  DeleteObject(SelectObject(l2, CreatePen(PS_SOLID, 0, RGB(255, 0, 0))));
  MoveToEx(l2, 0, 50, nullptr);
  LineTo(l2, 100, 50);
  SelectObject(l2, GetStockObject(BLACK_PEN));
  HMETAFILE m2 = CloseMetaFile(l2);
  HDC image = CreateMetaFile(nullptr);
  SetWindowOrgEx(image, 0, 0, nullptr);
  SetWindowExtEx(image, 100, 100, nullptr);
  PlayMetaFile(image, m1);
  // The null handle stands between two real layers on purpose: it must neither record anything nor
  // stop the second layer from being added.
  PlayMetaFile(image, 0);  // a missing layer plays nothing
  PlayMetaFile(image, m2);
  HMETAFILE composed = CloseMetaFile(image);
  Bitmap32 bmp(100, 100);
  ASSERT_TRUE(bmp.Play(composed));
  const auto px = bmp.Pixels();
  // Pixels are indexed y * width + x and read as 0xRRGGBB, the reverse of a COLORREF, so the red
  // pen shows as 0xFF0000. The three samples are the line's crossing of the square, the square
  // away from the line, and the margin outside it.
  EXPECT_EQ(px[50 * 100 + 50], 0xFF0000u);  // the line over the square
  EXPECT_EQ(px[30 * 100 + 30], 0x0000FFu);
  EXPECT_EQ(px[5 * 100 + 5], 0xFFFFFFu);
  for (HMETAFILE h : {m1, m2, composed}) DeleteMetaFile(h);
}

TEST(MetafileRecord, BitsCopiesAndHandles) {
  HMETAFILE mf = zu::test::RecordScene();
  const auto bits = BitsOf(mf);
  ASSERT_GT(bits.size(), 100u);
  // A buffer one byte short gets nothing.
  std::vector<uint8_t> small(bits.size() - 1, 0xAB);
  EXPECT_EQ(GetMetaFileBitsEx(mf, static_cast<UINT>(small.size()), small.data()), 0u);
  // The 0xAB filling is a marker: it must survive, so a refused call may not write even the part
  // that would fit.
  EXPECT_EQ(small[0], 0xAB);
  HMETAFILE again = SetMetaFileBitsEx(static_cast<UINT>(bits.size()), bits.data());
  ASSERT_NE(again, 0u);
  EXPECT_EQ(BitsOf(again), bits);
  HMETAFILE copy = CopyMetaFile(mf, nullptr);
  ASSERT_NE(copy, 0u);
  EXPECT_NE(copy, mf);
  EXPECT_EQ(BitsOf(copy), bits);
  EXPECT_EQ(GetObjectType(copy), static_cast<DWORD>(OBJ_METAFILE));
  // A copy to a file is a disk metafile there.
  const std::string path = zu::test::TmpPath("metafile_copy.wmf");
  HMETAFILE disk = CopyMetaFile(mf, path.c_str());
  ASSERT_NE(disk, 0u);
  const auto file = zu::test::ReadAll(path);
  ASSERT_EQ(file.size(), bits.size());
  // The type word is stored low byte first, so the first byte tells a disk metafile from a memory
  // one. It is the only difference allowed, which is why the next comparison starts at byte 2.
  EXPECT_EQ(file[0], m::kDiskMetafile);
  EXPECT_TRUE(std::equal(file.begin() + 2, file.end(), bits.begin() + 2));
  EXPECT_EQ(CopyMetaFile(mf, "/nonexistent-dir/x.wmf"), 0u);
  // The placeable file is 22 bytes longer than the bits.
  const std::string wmfPath = zu::test::TmpPath("metafile_placeable.wmf");
  ASSERT_TRUE(zu::gdi::WritePlaceableMetaFile(wmfPath.c_str(), mf, 4000, 3000));
  EXPECT_EQ(zu::test::ReadAll(wmfPath).size(), bits.size() + 22);

  // Deletes the handles before the checks below, which need stale values. Deleting the source has
  // no bearing on the copies: each one still has to be deleted itself and report success.
  for (HMETAFILE h : {mf, again, copy, disk}) EXPECT_TRUE(DeleteMetaFile(h));
  // Deleted, stale and foreign handles.
  EXPECT_FALSE(DeleteMetaFile(mf));
  EXPECT_EQ(GetMetaFileBitsEx(mf, 0, nullptr), 0u);
  EXPECT_EQ(CopyMetaFile(mf, nullptr), 0u);
  Bitmap32 bmp(10, 10);
  EXPECT_FALSE(PlayMetaFile(bmp.dc, mf));
  EXPECT_FALSE(PlayMetaFile(bmp.dc, 0));
  EXPECT_FALSE(PlayMetaFile(0, again));
  EXPECT_EQ(CloseMetaFile(bmp.dc), 0u);  // not a metafile DC
  EXPECT_EQ(CloseMetaFile(0), 0u);
  EXPECT_EQ(SetMetaFileBitsEx(0, nullptr), 0u);
  EXPECT_FALSE(zu::gdi::WritePlaceableMetaFile(wmfPath.c_str(), mf, 1, 1));
}

TEST(MetafileRecord, DamagedRecordsPlayWithoutHarm) {
  // Random damage to the parameters of a valid stream: whatever plays must stay in bounds.
  // Record sizes are kept so that the stream still parses; the player checks the rest.
  HMETAFILE mf = zu::test::RecordScene();
  const auto bits = BitsOf(mf);
  DeleteMetaFile(mf);
  const unsigned seed = 20261227;
  std::mt19937 rng(seed);
  std::vector<std::size_t> paramOffsets;
  m::ForEachRecord(bits.data(), bits.size(), [&](const m::RecordView& r) {
    // A record starts with a 32-bit size and a 16-bit function number, six bytes in all. Only the
    // bytes behind them are listed as targets, so damage cannot change where the next record
    // begins.
    for (std::size_t i = 0; i < r.paramBytes; ++i) paramOffsets.push_back(r.offset + 6 + i);
    return true;
  });
  ASSERT_FALSE(paramOffsets.empty());
  Bitmap32 bmp(64, 64);
  for (int round = 0; round < 200; ++round) {
    // Starts again from the valid bits, so damage does not add up over the rounds and a failing
    // round depends on its own eight writes only. With the fixed seed, the generator gives the
    // same sequence in each run.
    std::vector<uint8_t> d = bits;
    for (int k = 0; k < 8; ++k) d[paramOffsets[rng() % paramOffsets.size()]] = static_cast<uint8_t>(rng());
    HMETAFILE h = SetMetaFileBitsEx(static_cast<UINT>(d.size()), d.data());
    ASSERT_NE(h, 0u) << "seed " << seed << " round " << round;
    // The result is ignored on purpose: a damaged record may be refused or draw something odd, and
    // both are acceptable.
    bmp.Play(h);
    DeleteMetaFile(h);
  }
}

}  // namespace

namespace {

// Clipping, saved states, blits and opaque text: drawn straight and through a metafile.
void DrawStateScene(HDC dc, HDC source, bool shift) {
  // The direct DC has its viewport set before this call. Choosing the anisotropic mode again
  // leaves those extents alone, so the scene sets only the window and scales to whatever surface
  // it is drawn on.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, 400, 300, nullptr);
  HBRUSH grey = CreateSolidBrush(RGB(200, 200, 200));
  RECT all{0, 0, 400, 300};
  FillRect(dc, &all, grey);
  DeleteObject(grey);
  // The clip and the green brush are set inside the saved state, so the RestoreDC below must bring
  // back both the full drawing area and the earlier brush for everything that follows.
  SaveDC(dc);
  IntersectClipRect(dc, 20, 20, 200, 150);
  ExcludeClipRect(dc, 60, 60, 80, 80);
  DeleteObject(SelectObject(dc, CreateSolidBrush(RGB(0, 90, 0))));
  Ellipse(dc, 0, 0, 260, 200);  // cut by the clip
  RestoreDC(dc, -1);
  // A five-word record moves the bitmaps that follow off four-byte alignment in the stream.
  if (shift) SetTextColor(dc, RGB(0, 0, 0));
  // Blit from a memory DC through its own mapping (logical 200 × 100 on 20 × 10 pixels).
  StretchBlt(dc, 220, 20, 160, 80, source, 0, 0, 200, 100, SRCCOPY);
  // Device-independent bits: a 4 × 2 picture, bottom-up.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = 40;
  bi.bmiHeader.biWidth = 4;
  bi.bmiHeader.biHeight = 2;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  // Pixels are blue, green, red, and the first row is the bottom one: red, green, blue, black.
  // Four pixels take 12 bytes, already a multiple of four, so the rows need no padding.
  const uint8_t bits[2][12] = {{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0},
                               {255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 0, 255}};
  StretchDIBits(dc, 220, 120, 160, 60, 0, 0, 4, 2, bits, &bi, DIB_RGB_COLORS, SRCCOPY);
  // Opaque and clipped text with its own spacing, at the current position.
  DeleteObject(SelectObject(dc, CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                           FF_ROMAN, "Times New Roman")));
  SetBkColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  RECT box{20, 200, 180, 240};
  // Five steps of 30 advance the text by 150 units, from x = 24 to 174, within the box that ends
  // at 180. The spacing is explicit, so it does not depend on the font's own widths.
  const INT dx[5] = {30, 30, 30, 30, 30};
  ExtTextOut(dc, 24, 204, ETO_OPAQUE | ETO_CLIPPED, &box, "Chart", 5, dx);
  // With TA_UPDATECP, TextOut ignores its coordinates, starts at the current position and moves it
  // past the text. The player has to track that position too, or "two" would land on top of "one
  // ".
  SetTextAlign(dc, TA_UPDATECP);
  MoveToEx(dc, 200, 210, nullptr);
  TextOut(dc, 0, 0, "one ", 4);
  TextOut(dc, 0, 0, "two", 3);  // after "one "
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  // Drawn twice with R2_NOT: nothing remains.
  SetROP2(dc, R2_NOT);
  const POINT band[5] = {{10, 260}, {390, 260}, {390, 290}, {10, 290}, {10, 260}};
  for (int i = 0; i < 2; ++i) {
    Polyline(dc, band, 5);
    Rectangle(dc, 300, 250, 380, 280);
  }
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

struct Source {
  Bitmap32 bmp{20, 10};
  Source() {
    HBRUSH red = CreateSolidBrush(RGB(220, 0, 0));
    RECT left{0, 0, 10, 10};
    FillRect(bmp.dc, &left, red);
    DeleteObject(red);
    SetPixel(bmp.dc, 15, 5, RGB(0, 0, 255));
    // The mapping comes after the drawing, so the coordinates above are plain pixels. From here on
    // ten logical units make one pixel; had the mapping been set first, the blue dot at (15, 5)
    // would have fallen on pixel (1, 0).
    SetMapMode(bmp.dc, MM_ANISOTROPIC);
    SetWindowExtEx(bmp.dc, 200, 100, nullptr);
    SetViewportExtEx(bmp.dc, 20, 10, nullptr);
  }
};

TEST(MetafileRecord, ClipsSavedStatesBlitsAndTextPlayLikeDirectDrawing) {
  // The sizes cover a scale of one to one, an exact half, and 523 x 311, where logical units fall
  // between pixels and any difference in rounding shows.
  struct Size {
    int w, h;
    bool shift;
  } sizes[] = {{400, 300, false}, {400, 300, true}, {200, 150, false}, {523, 311, true}};
  for (const Size& s : sizes) {
    Source src;
    Bitmap32 direct(s.w, s.h), played(s.w, s.h);
    SetMapMode(direct.dc, MM_ANISOTROPIC);
    SetViewportExtEx(direct.dc, s.w, s.h, nullptr);
    DrawStateScene(direct.dc, src.bmp.dc, s.shift);
    HDC mdc = CreateMetaFile(nullptr);
    DrawStateScene(mdc, src.bmp.dc, s.shift);
    HMETAFILE mf = CloseMetaFile(mdc);
    ASSERT_NE(mf, 0u);
    ASSERT_TRUE(played.Play(mf));
    const auto a = direct.Pixels(), b = played.Pixels();
    const std::size_t diff = zu::test::CountDiffering(a, b);
    if (diff) {
      zu::test::WritePpm(zu::test::TmpPath("metafile_state_direct.ppm"), a, s.w, s.h);
      zu::test::WritePpm(zu::test::TmpPath("metafile_state_played.ppm"), b, s.w, s.h);
    }
    EXPECT_EQ(diff, 0u) << s.w << "x" << s.h;
    const auto fs = FunctionsOf(mf);
    EXPECT_EQ(Count(fs, m::META_DIBSTRETCHBLT), 1);
    EXPECT_EQ(Count(fs, m::META_STRETCHDIB), 1);
    EXPECT_EQ(Count(fs, m::META_PATBLT), 1);  // the FillRect
    DeleteMetaFile(mf);
  }
}

// R2_NOT inverts what is there, so each pixel touched in the first pass must be touched equally
// often in the second. The gradient behind it gives neighbouring pixels different colours, which
// makes a single missed pixel visible.
TEST(MetafileRecord, NotDrawnTwiceThroughAMetafileRestoresTheBitmap) {
  HDC mdc = CreateMetaFile(nullptr);
  SetROP2(mdc, R2_NOT);
  for (int i = 0; i < 2; ++i) {
    MoveToEx(mdc, 3, 3, nullptr);
    LineTo(mdc, 60, 41);
    const POINT tri[3] = {{5, 40}, {30, 2}, {58, 30}};
    Polygon(mdc, tri, 3);
    Rectangle(mdc, 10, 10, 50, 35);
  }
  HMETAFILE mf = CloseMetaFile(mdc);
  Bitmap32 bmp(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) SetPixel(bmp.dc, x, y, RGB(x * 4, y * 5, (x * y) & 255));
  const auto before = bmp.Pixels();
  ASSERT_TRUE(PlayMetaFile(bmp.dc, mf));
  EXPECT_EQ(zu::test::CountDiffering(before, bmp.Pixels()), 0u);
  DeleteMetaFile(mf);
}

TEST(MetafileRecord, DiskMetafileIsWrittenWhenClosed) {
  const std::string path = zu::test::TmpPath("metafile_disk.wmf");
  // Removes a file left by an earlier run, so that the stat below proves the new DC made it.
  std::remove(path.c_str());
  HDC mdc = CreateMetaFile(path.c_str());
  ASSERT_NE(mdc, 0u);
  Rectangle(mdc, 0, 0, 10, 10);
  struct stat st{};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);  // made at once,
  EXPECT_EQ(st.st_size, 0);                 // written at the close
  HMETAFILE mf = CloseMetaFile(mdc);
  ASSERT_NE(mf, 0u);
  const auto file = zu::test::ReadAll(path);
  // Here the bits read from the handle match the file completely, type word included, whereas a
  // file copied from a memory metafile differs from its source in that word.
  EXPECT_EQ(file, BitsOf(mf));
  ASSERT_GE(file.size(), 18u);
  EXPECT_EQ(file[0], m::kDiskMetafile);
  DeleteMetaFile(mf);
  // A file that cannot be made: no metafile DC.
  EXPECT_EQ(CreateMetaFile("/nonexistent-dir/x.wmf"), 0u);
}

}  // namespace

namespace {

// FillRect has to put its own brush in the DC and give the old one back. The blue brush is already
// deleted and lives only through being selected, so that short exchange must not release it.
TEST(MetafileRecord, FillRectLeavesADeletedButSelectedBrushInUse) {
  HDC mdc = CreateMetaFile(nullptr);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  SelectObject(mdc, blue);
  DeleteObject(blue);  // selected: kept until deselected
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT top{0, 0, 20, 5};
  FillRect(mdc, &top, red);
  DeleteObject(red);
  SelectObject(mdc, GetStockObject(NULL_PEN));
  // Without a pen, a rectangle loses its last column and row, so 21 as right and bottom edge fills
  // pixels up to 19, the edge of the bitmap.
  Rectangle(mdc, 0, 10, 21, 21);  // still blue
  SelectObject(mdc, GetStockObject(WHITE_BRUSH));
  HMETAFILE mf = CloseMetaFile(mdc);
  Bitmap32 bmp(20, 20);
  ASSERT_TRUE(PlayMetaFile(bmp.dc, mf));
  const auto px = bmp.Pixels();
  EXPECT_EQ(px[2 * 20 + 5], 0xFF0000u);
  // Row 15 lies in the second rectangle, which must still be blue after the red fill of rows 0 to
  // 4; row 7 lies in the untouched gap.
  EXPECT_EQ(px[15 * 20 + 5], 0x0000FFu);
  EXPECT_EQ(px[7 * 20 + 5], 0xFFFFFFu);
  DeleteMetaFile(mf);
}

}  // namespace

namespace {

// A brush that is selected nowhere but still held by a saved state must count as in use. If its
// slot were emptied when black is selected, the restored state would draw the second rectangle
// without it.
TEST(MetafileRecord, ObjectsOfSavedStatesOutliveTheirDeletion) {
  HDC mdc = CreateMetaFile(nullptr);
  SelectObject(mdc, GetStockObject(NULL_PEN));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  SelectObject(mdc, blue);
  DeleteObject(blue);
  const int state = SaveDC(mdc);
  SelectObject(mdc, GetStockObject(BLACK_BRUSH));  // blue is still in the saved state
  Rectangle(mdc, 0, 0, 21, 6);
  RestoreDC(mdc, state);
  Rectangle(mdc, 0, 10, 21, 21);  // blue again
  SelectObject(mdc, GetStockObject(WHITE_BRUSH));
  HMETAFILE mf = CloseMetaFile(mdc);
  // The blue brush's deletion comes after the last rectangle.
  const auto recs = RecordsOf(mf);
  // Zero stands for "no deletion found". It can never exceed lastRect, so a stream that forgets
  // the deletion fails the check too.
  std::size_t lastRect = 0, firstDelete = 0;
  for (std::size_t i = 0; i < recs.size(); ++i) {
    if (recs[i].function == m::META_RECTANGLE) lastRect = i;
    if (recs[i].function == m::META_DELETEOBJECT && !firstDelete) firstDelete = i;
  }
  EXPECT_GT(firstDelete, lastRect);
  Bitmap32 bmp(20, 20);
  ASSERT_TRUE(PlayMetaFile(bmp.dc, mf));
  const auto px = bmp.Pixels();
  EXPECT_EQ(px[2 * 20 + 5], 0x000000u);
  EXPECT_EQ(px[15 * 20 + 5], 0x0000FFu);
  DeleteMetaFile(mf);
}

}  // namespace

namespace {

// Walks a stream as a player would and checks what every reader relies on: creations fill
// the lowest free slot, selections and deletions name live slots, the header's sizes hold.
void ExpectSoundStream(HMETAFILE mf, const char* what) {
  const auto bits = BitsOf(mf);
  m::Header h;
  ASSERT_TRUE(m::ReadHeader(bits.data(), bits.size(), &h)) << what;
  EXPECT_EQ(h.sizeWords * 2, bits.size()) << what;
  // One flag per slot, true while it holds an object. The vector never shrinks, so its length is
  // the highest number of slots needed so far.
  std::vector<bool> live;
  std::size_t maxRecord = 0, maxSlots = 0;
  auto isCreation = [](WORD f) {
    return f == m::META_CREATEPENINDIRECT || f == m::META_CREATEBRUSHINDIRECT ||
           f == m::META_CREATEFONTINDIRECT || f == m::META_DIBCREATEPATTERNBRUSH ||
           f == m::META_CREATEREGION || f == m::META_CREATEPALETTE;
  };
  m::ForEachRecord(bits.data(), bits.size(), [&](const m::RecordView& r) {
    // Sizes are in words, and the size and function fields take three of them: a rectangle with
    // four parameters counts 7.
    maxRecord = std::max(maxRecord, 3 + r.paramBytes / 2);
    if (isCreation(r.function)) {
      // A player assigns slots without being told: each creation takes the lowest free one. With
      // 0, 1 and 2 in use and 1 deleted, the next object gets 1, not 3, and the recorder must have
      // numbered it the same way.
      std::size_t slot = 0;
      while (slot < live.size() && live[slot]) ++slot;
      if (slot == live.size()) live.push_back(false);
      live[slot] = true;
      maxSlots = std::max(maxSlots, live.size());
    } else if (r.function == m::META_SELECTOBJECT || r.function == m::META_SELECTCLIPREGION) {
      EXPECT_TRUE(r.W(0) < live.size() && live[r.W(0)]) << what << ": select of an empty slot at " << r.offset;
    } else if (r.function == m::META_DELETEOBJECT) {
      EXPECT_TRUE(r.W(0) < live.size() && live[r.W(0)]) << what << ": delete of an empty slot at " << r.offset;
      // The range is tested again because a failed expectation does not stop the walk, and writing
      // past the end of the vector would.
      if (r.W(0) < live.size()) live[r.W(0)] = false;
    }
    return true;
  });
  EXPECT_EQ(h.maxRecord, maxRecord) << what;
  EXPECT_EQ(h.objects, maxSlots) << what;
}

TEST(MetafileRecord, StreamsKeepTheirObjectTableAndHeaderSound) {
  HMETAFILE scene = zu::test::RecordScene();
  ExpectSoundStream(scene, "scene");
  HDC outer = CreateMetaFile(nullptr);
  // The second playback meets a table that the first one has already used, which puts the reuse of
  // slots to the test.
  PlayMetaFile(outer, scene);
  PlayMetaFile(outer, scene);
  HMETAFILE twice = CloseMetaFile(outer);
  ExpectSoundStream(twice, "scene re-recorded twice");
  Source src;
  HDC mdc = CreateMetaFile(nullptr);
  DrawStateScene(mdc, src.bmp.dc, true);
  HMETAFILE state = CloseMetaFile(mdc);
  ExpectSoundStream(state, "state scene");
  for (HMETAFILE h : {scene, twice, state}) DeleteMetaFile(h);
}

}  // namespace

namespace {

// The chart code lays text out on metafile DCs: their measures must be the reference
// screen's, in logical units, whatever the font.
TEST(MetafileRecord, TextMeasuresLikeTheReferenceScreen) {
  // The cases mix negative heights, which give the character height, with positive ones, which
  // give the cell height, and also vary the width and the angle, stated in tenths of a degree.
  struct Case {
    int height, width, escapement, weight;
    const char* face;
  } cases[] = {{-24, 0, 0, FW_NORMAL, "Arial"},       {120, 0, 900, FW_BOLD, "Times New Roman"},
               {80, 30, 2700, FW_NORMAL, "Arial"},     {60, 50, 3250, FW_HEAVY, "Courier New"},
               {200, 0, 0, FW_NORMAL, "Times New Roman"}};
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC mdc = CreateMetaFile(nullptr);
  for (HDC dc : {screen, mdc}) {
    SetMapMode(dc, MM_ANISOTROPIC);
    // The scales differ, 0.1 across and 0.08 down, so a measure that used one for both would show.
    // Fonts also get very small: a height of 120 is 9.6 pixels, so the rounding back to logical
    // units must agree as well.
    SetWindowExtEx(dc, 5000, 5000, nullptr);
    SetViewportExtEx(dc, 500, 400, nullptr);
  }
  for (const Case& c : cases) {
    SIZE a{}, b{};
    TEXTMETRIC ta{}, tb{};
    for (HDC dc : {screen, mdc}) {
      HFONT f = CreateFont(c.height, c.width, c.escapement, c.escapement, c.weight, 0, 0, 0,
                           ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY,
                           FF_ROMAN, c.face);
      HGDIOBJ old = SelectObject(dc, f);
      GetTextExtentPoint32(dc, "Percent of 100 XXX", 18, dc == screen ? &a : &b);
      GetTextMetrics(dc, dc == screen ? &ta : &tb);
      SelectObject(dc, old);
      DeleteObject(f);
    }
    // Guards the comparisons below, which two DCs both reporting zero would satisfy.
    EXPECT_GT(a.cx, 0) << c.face << " " << c.height;
    EXPECT_EQ(a.cx, b.cx) << c.face << " " << c.height << " " << c.escapement;
    EXPECT_EQ(a.cy, b.cy) << c.face << " " << c.height << " " << c.escapement;
    EXPECT_EQ(ta.tmHeight, tb.tmHeight) << c.face;
    EXPECT_EQ(ta.tmAveCharWidth, tb.tmAveCharWidth) << c.face;
  }
  DeleteMetaFile(CloseMetaFile(mdc));
  DeleteDC(screen);
}

}  // namespace

TEST(MetafileRecord, DibPatternBrushesKeepTheirPattern) {
  // A 2x2 24-bit pattern: red, green / blue, white (rows bottom-up, each padded to 4 bytes).
  struct {
    // The pixel bytes must directly follow the header, since the brush is made from one pointer to
    // both. A 24-bit picture has no colour table in between.
    BITMAPINFOHEADER h;
    uint8_t bits[16];
  } dib{};
  dib.h.biSize = sizeof(BITMAPINFOHEADER);
  dib.h.biWidth = 2;
  dib.h.biHeight = 2;
  dib.h.biPlanes = 1;
  dib.h.biBitCount = 24;
  const uint8_t rows[16] = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,   // bottom: blue, white
                            0, 0, 0xFF, 0, 0xFF, 0, 0, 0};        // top: red, green
  std::memcpy(dib.bits, rows, sizeof rows);
  auto draw = [&](HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 48, 36, nullptr);
    HBRUSH b = CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS);
    HGDIOBJ old = SelectObject(dc, b);
    // Leaves out the outline, so the pixels changed by the rectangle come from the pattern alone.
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 4, 4, 40, 30);
    SelectObject(dc, old);
    DeleteObject(b);
  };
  Bitmap32 direct(48, 36), played(48, 36);
  SetMapMode(direct.dc, MM_ANISOTROPIC);
  SetViewportExtEx(direct.dc, 48, 36, nullptr);
  draw(direct.dc);
  HDC rec = CreateMetaFile(nullptr);
  ASSERT_NE(rec, 0u);
  draw(rec);
  HMETAFILE mf = CloseMetaFile(rec);
  ASSERT_NE(mf, 0u);
  EXPECT_EQ(Count(FunctionsOf(mf), m::META_DIBCREATEPATTERNBRUSH), 1);
  ASSERT_TRUE(played.Play(mf));
  // Equal pictures alone would not prove the pattern, as both could have lost it in the same way.
  // The search below therefore looks for its red, green and blue in the played picture.
  const auto a = direct.Pixels(), b = played.Pixels();
  EXPECT_EQ(zu::test::CountDiffering(a, b), 0u);
  // The pattern's colours all show.
  for (uint32_t c : {0xFF0000u, 0x00FF00u, 0x0000FFu})
    EXPECT_NE(std::find(b.begin(), b.end(), c), b.end()) << std::hex << c;
  DeleteMetaFile(mf);
}
