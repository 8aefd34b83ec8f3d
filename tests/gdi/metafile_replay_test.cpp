// Playing metafiles into a recording: the records copied as they are must be exactly what
// playing them record by record through the DC's calls records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace m = zu::gdi::wmf;

std::vector<uint8_t> BitsOf(HMETAFILE mf) {
  std::vector<uint8_t> bits(GetMetaFileBitsEx(mf, 0, nullptr));
  GetMetaFileBitsEx(mf, static_cast<UINT>(bits.size()), bits.data());
  return bits;
}

HMETAFILE Recorded(const std::function<void(HDC)>& draw) {
  HDC dc = CreateMetaFile(nullptr);
  draw(dc);
  return CloseMetaFile(dc);
}

// A stream of hand-made records, for records no recording makes.
HMETAFILE Raw(const std::function<void(m::Writer&)>& records) {
  m::Writer w;
  records(w);
  const std::vector<uint8_t> bits = w.Finish();
  return SetMetaFileBitsEx(static_cast<UINT>(bits.size()), bits.data());
}

struct Replay {
  std::vector<uint8_t> bits;
  POINT cur{};
};

// The recording made by `before`, the plays of every source, then `after`; the sources
// played as the recording DC plays them, or record by record.
Replay Record(const std::vector<HMETAFILE>& sources, const std::function<void(HDC)>& before,
              const std::function<void(HDC)>& after, bool recordByRecord) {
  zu::gdi::PlayIntoRecordingsRecordByRecord(recordByRecord);
  HDC dc = CreateMetaFile(nullptr);
  before(dc);
  for (HMETAFILE mf : sources) PlayMetaFile(dc, mf);
  Replay out;
  GetCurrentPositionEx(dc, &out.cur);
  after(dc);
  HMETAFILE mf = CloseMetaFile(dc);
  zu::gdi::PlayIntoRecordingsRecordByRecord(false);
  out.bits = BitsOf(mf);
  DeleteMetaFile(mf);
  return out;
}

void Lines(HDC dc, int x0, int y0, int n) {
  MoveToEx(dc, x0, y0, nullptr);
  for (int i = 1; i <= n; ++i) LineTo(dc, x0 + i, y0 + (i * 37) % 23);
}

TEST(MetafileReplay, CopiedRecordsAreWhatPlayingRecordByRecordRecords) {
  const auto nothing = [](HDC) {};
  // Goes on from wherever the play left the current position: the far line is clipped
  // from there.
  const auto lineOn = [](HDC dc) {
    LineTo(dc, 40000, 30000);
    LineTo(dc, 5, 6);
  };
  struct Case {
    std::string name;
    std::vector<HMETAFILE> sources;
    std::function<void(HDC)> before, after;
  };
  std::vector<Case> cases;
  cases.push_back({"lines, polyline and polygon",
                   {Recorded([](HDC dc) {
                     Lines(dc, 10, 10, 3000);
                     const POINT p[] = {{1, 2}, {300, 4}, {5, 600}, {7, 8}};
                     Polyline(dc, p, 4);
                     Polygon(dc, p, 3);
                     // The stream's largest record, named in its header.
                     std::vector<POINT> zigzag(300);
                     for (int i = 0; i < 300; ++i) zigzag[i] = POINT{i, i % 2 * 50};
                     Polyline(dc, zigzag.data(), 300);
                     LineTo(dc, 40, 41);
                   })},
                   nothing, lineOn});
  cases.push_back({"objects made, selected and deleted between lines",
                   {Recorded([](HDC dc) {
                     HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
                     HPEN dash = CreatePen(PS_DASH, 1, RGB(0, 0, 255));
                     HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
                     HGDIOBJ old = SelectObject(dc, red);
                     Lines(dc, 0, 0, 50);
                     SelectObject(dc, dash);
                     for (int i = 0; i < 50; ++i) LineTo(dc, 100 - i, i);
                     SelectObject(dc, old);
                     DeleteObject(red);
                     SelectObject(dc, brush);
                     const POINT p[] = {{1, 1}, {90, 1}, {45, 70}};
                     Polygon(dc, p, 3);
                     LineTo(dc, 3, 3);
                     SelectObject(dc, GetStockObject(WHITE_BRUSH));
                     DeleteObject(brush);
                     DeleteObject(dash);
                   })},
                   [](HDC dc) { SelectObject(dc, GetStockObject(BLACK_PEN)); }, lineOn});
  // The recording's position lies outside the recordable square: the first line of the
  // play is clipped, also where a polyline comes before it.
  for (bool polylineFirst : {false, true})
    cases.push_back({polylineFirst ? "far position, polyline first" : "far position",
                     {Recorded([polylineFirst](HDC dc) {
                       if (polylineFirst) {
                         const POINT p[] = {{1, 2}, {3, 4}};
                         Polyline(dc, p, 2);
                       }
                       // Recorded from the position (0, 0): no MoveTo record comes first.
                       LineTo(dc, 100, 200);
                       LineTo(dc, 110, 220);
                     })},
                     [](HDC dc) { MoveToEx(dc, 40000, -50000, nullptr); }, lineOn});
  cases.push_back({"far coordinates, clipped in the source",
                   {Recorded([](HDC dc) {
                     MoveToEx(dc, -70000, 5, nullptr);
                     LineTo(dc, 70000, 9);
                     LineTo(dc, 10, 10);
                     const POINT p[] = {{-40000, 0}, {10, 10}, {40000, 20}};
                     Polyline(dc, p, 3);
                     Polygon(dc, p, 3);
                   })},
                   nothing, lineOn});
  cases.push_back({"int16 edges",
                   {Recorded([](HDC dc) {
                     MoveToEx(dc, -32768, 32767, nullptr);
                     LineTo(dc, 32767, -32768);
                     LineTo(dc, -32768, -32768);
                     const POINT p[] = {{32767, 32767}, {-32768, 0}, {0, -32768}};
                     Polyline(dc, p, 3);
                     Polygon(dc, p, 3);
                   })},
                   nothing, lineOn});
  cases.push_back({"damaged and short records",
                   {Raw([](m::Writer& w) {
                     w.RecordOf(m::META_MOVETO, 7, 8);
                     w.RecordOf(m::META_LINETO, 9);              // short
                     w.RecordOf(m::META_LINETO, 10, 11, 12);     // a word too many
                     w.RecordOf(m::META_LINETO, 13, 14);
                     w.RecordOf(m::META_MOVETO, 15);             // short
                     w.RecordOf(m::META_MOVETO, 16, 17, 18);     // a word too many
                     w.RecordOf(m::META_LINETO, 19, 20);
                     w.RecordOf(m::META_POLYLINE, 3, 1, 2, 3, 4);  // fewer points than counted
                     w.RecordOf(m::META_POLYLINE, 2, 1, 2, 3, 4, 5, 6);  // more
                     w.RecordOf(m::META_POLYLINE, 1, 1, 2);      // one point
                     w.RecordOf(m::META_POLYLINE, 0);
                     w.RecordOf(m::META_POLYLINE, 0xFFFF, 1, 2, 3, 4);  // a negative count
                     w.RecordOf(m::META_POLYLINE);
                     w.RecordOf(m::META_POLYGON, 2, 1, 2, 3, 4);
                     w.RecordOf(m::META_POLYGON, 3, 1, 2, 3, 4);
                     w.RecordOf(m::META_SELECTOBJECT, 5);        // a slot that holds nothing
                     w.RecordOf(m::META_LINETO, 21, 22);
                   })},
                   nothing, lineOn});
  cases.push_back({"empty layers around one with lines",
                   {Recorded([](HDC) {}), Recorded([](HDC dc) { Lines(dc, 3, 4, 20); }),
                    Recorded([](HDC) {})},
                   nothing, lineOn});
  // Each play goes on from where the one before left the position: the second has no move.
  cases.push_back({"position carried from one play to the next",
                   {Recorded([](HDC dc) { Lines(dc, 50, 60, 10); }),
                    Recorded([](HDC dc) {
                      LineTo(dc, 1, 1);
                      LineTo(dc, 2, 3);
                    })},
                   [](HDC dc) { LineTo(dc, 7, 7); }, lineOn});
  for (const Case& c : cases) {
    for (HMETAFILE mf : c.sources) ASSERT_NE(mf, 0u) << c.name;
    const Replay copied = Record(c.sources, c.before, c.after, false);
    const Replay reference = Record(c.sources, c.before, c.after, true);
    EXPECT_EQ(copied.bits, reference.bits) << c.name;
    EXPECT_EQ(copied.cur.x, reference.cur.x) << c.name;
    EXPECT_EQ(copied.cur.y, reference.cur.y) << c.name;
    for (HMETAFILE mf : c.sources) DeleteMetaFile(mf);
  }
}

}  // namespace
