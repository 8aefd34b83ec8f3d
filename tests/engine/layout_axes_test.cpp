// Layout, axis drawing and the interim image build of Graph and SGraph, checked on the
// engine directly: rooms and label widths, the point-label interval, the font-size retry,
// the recorded axis records, bounded output for extreme tick spacings, and pictures.
#include <gtest/gtest.h>

#include <cairo.h>

#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "gdi/dib_pixels.h"

namespace {

// One record of a 16-bit metafile: its function and its parameter words.
struct Record {
  uint16_t function;
  // The words after the three of the record head, in stored order. For the drawing records read
  // here that is the reverse of the call's arguments, so y comes before x.
  std::vector<uint16_t> params;
};

// Walks the raw bits of a metafile record by record. Each record starts with its size in 16-bit
// words, held in 4 bytes, then a 2-byte function number; the parameters follow. A null handle
// gives an empty list, so a missing layer shows up as missing texts instead of a crash.
std::vector<Record> ReadRecords(HMETAFILE mf) {
  std::vector<Record> out;
  if (!mf) return out;
  const UINT size = GetMetaFileBitsEx(mf, 0, nullptr);
  std::vector<uint8_t> bytes(size);
  GetMetaFileBitsEx(mf, size, bytes.data());
  size_t at = 18;  // the metafile header
  while (at + 6 <= bytes.size()) {
    // Copied out byte by byte because a record need not lie on a 4-byte boundary of the buffer.
    uint32_t words;
    std::memcpy(&words, &bytes[at], 4);
    uint16_t fn;
    std::memcpy(&fn, &bytes[at + 4], 2);
    // A size below 3 words cannot even cover the record head. It would make the parameter count
    // wrap around, and a size of 0 would keep the loop in place.
    if (words < 3 || at + words * 2 > bytes.size()) break;
    Record r{fn, std::vector<uint16_t>(words - 3)};
    // A record without parameters may end exactly at the end of the buffer, where indexing the
    // byte after its head would be out of range.
    if (words > 3) std::memcpy(r.params.data(), &bytes[at + 6], (words - 3) * 2);
    out.push_back(std::move(r));
    // Function 0 is the end record. It is still added to the list before the walk stops.
    if (fn == 0) break;
    at += words * 2;
  }
  return out;
}

constexpr uint16_t kTextOut = 0x0521, kLineTo = 0x0213, kMoveTo = 0x0214, kCreateFont = 0x02FB,
                   kPatternBrush = 0x0142;

std::string TextOf(const Record& r) {
  // The first word is the length in bytes. The text is padded to a whole word, so the length is
  // needed to leave out the extra byte of an odd text.
  const uint16_t n = r.params[0];
  return std::string(reinterpret_cast<const char*>(&r.params[1]), n);
}

// Texts come back in drawing order, which the axis tests rely on when they compare label
// sequences.
std::vector<std::string> Texts(HMETAFILE mf) {
  std::vector<std::string> out;
  for (const Record& r : ReadRecords(mf))
    if (r.function == kTextOut) out.push_back(TextOf(r));
  return out;
}

std::string TempPath(const std::string& name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

std::vector<uint32_t> Render(HMETAFILE mf, int w, int h) {
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's context, not the memory one: a new memory context holds a monochrome
  // bitmap, and a bitmap compatible with it would have no colours.
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  DeleteDC(screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all{0, 0, w, h};
  // Magenta, so parts of the image that the metafile leaves unpainted are easy to see.
  HBRUSH b = CreateSolidBrush(0xFF00FF);
  FillRect(dc, &all, b);
  DeleteObject(b);
  // In this mode the window extent that a metafile sets is stretched to the viewport of w by h
  // pixels.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetViewportExtEx(dc, w, h, nullptr);
  PlayMetaFile(dc, mf);
  // Back to one unit per pixel, so that the playback scaling does not affect reading the bitmap.
  SetMapMode(dc, MM_TEXT);
  std::vector<uint32_t> px = zu::test::ReadDib32(dc, bmp, w, h);
  // The bitmap must leave the context first, since GDI does not delete a bitmap that is still
  // selected.
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  // GDI drawing does not maintain the alpha byte, and cairo would treat a zero there as
  // transparent, so each pixel is made opaque.
  for (uint32_t& p : px) p = (p & 0xFFFFFF) | 0xFF000000u;
  return px;
}

// The pixels are taken by value: cairo wants a writable buffer, and this copy outlives the surface
// that points into it. The buffer must hold w * h pixels, since the stride is four bytes per pixel
// without padding.
void WritePng(const std::string& path, std::vector<uint32_t> px, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()),
                                                           CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// A windowless graph of the given type with one view axis and given view ranges, as the
// reinitialization and range resolution would leave it.
class GraphFixture : public ::testing::Test {
 protected:
  // Builds a fresh graph on each call, so a test may call it repeatedly and nothing carries over.
  // The counts are set before the two reinitializing calls, and the lists are cleared after them,
  // so what a test adds later is all they hold. A fatal check here ends Make, not the calling
  // test.
  void Make(int type, int subsets = 1, int points = 10) {
    g = std::make_unique<BaseGrph>();
    g->m_nObjectType = static_cast<int16_t>(type);
    g->m_bPointXAxis = type == kObjectGraph;
    ASSERT_TRUE(g->InitDefaults());
    g->m_nSubsets = subsets;
    g->m_nPoints = points;
    g->Reinitialize();
    g->ReinitializeCustoms();
    g->m_bNeedLayout = 1;
    g->m_bDirty = 0;
    // The expected label texts contain a point, so the separator must not depend on the machine's
    // settings.
    std::strcpy(g->m_szDecimalSep, ".");
    // The lists and ranges are set by hand below, as reinitialization would leave them.
    g->m_naViewAxes.RemoveAll();
    for (int k = 0; k < kMaxAxes; ++k) {
      g->m_naAxisGraphedSubsets[k].RemoveAll();
      g->m_naRYAxisSubsets[k].RemoveAll();
      g->m_naAxisUnstackedSubsets[k].RemoveAll();
      g->m_naViewBandAxes[k].RemoveAll();
    }
    g->m_naViewBands.RemoveAll();
    g->m_naTXAxisSubsets.RemoveAll();
    // One view axis with all subsets is the starting state. A Graph's X range runs to points + 1,
    // so 10 points give 0 .. 11; an SGraph gets 0 .. 10.
    View(0, subsets);
    if (type == kObjectGraph) SetX(0, points + 1);
    else SetX(0, 10);
    SetY(0, 0, 100);
  }
  // Appends an axis to the view. The list of graphed subsets is filled at the axis's position in
  // the view, not at its own number, and always with subsets from 0 upward; a test that wants
  // others passes 0 and adds them itself.
  void View(int axis, int subsets) {
    const int k = g->m_naViewAxes.GetSize();
    g->m_naViewAxes.Add(static_cast<UINT>(axis));
    for (int s = 0; s < subsets; ++s) g->m_naAxisGraphedSubsets[k].Add(static_cast<UINT>(s));
    // Shares are rebuilt as equal parts on each call, 0.5 each for two axes, so a test with shares
    // of its own must set them after the last call.
    g->m_faViewAxisShares.RemoveAll();
    for (int i = 0; i <= k; ++i) g->m_faViewAxisShares.Add(1.0f / (k + 1));
  }
  void SetX(double lo, double hi) {
    g->m_dXAxisRangeMin = lo;
    g->m_dXAxisRangeMax = hi;
  }
  void SetTX(double lo, double hi) {
    g->m_dTXAxisRangeMin = lo;
    g->m_dTXAxisRangeMax = hi;
  }
  // Ranges of data axis v (view axis v in these tests).
  void SetY(int v, double lo, double hi) {
    // The right axis gets the same range as the left. For a logarithmic axis these are exponents,
    // so 0 .. 3 stands for 1 .. 1000.
    g->m_dYAxisRangeMin[v] = lo;
    g->m_dYAxisRangeMax[v] = hi;
    g->m_dRYAxisRangeMin[v] = lo;
    g->m_dRYAxisRangeMax[v] = hi;
  }
  // Builds the screen image at a size; answers the build's result.
  BOOL Build(int cx = 800, int cy = 600) { return g->ResetImage(kResetTotal, cx, cy); }
  // For tests that call a single layout step without a build: those steps read font sizes, which
  // are computed here for the image size Build uses by default.
  void ComputeFontSizesAtLevel(int level) {
    g->m_nFontSizeInUse = level;
    g->ComputeFontSizes(800, 600);
  }
  // The axes are recorded in a different layer when the grid is drawn in front. Ask again after
  // each build, since the setting in use and the handles belong to the latest one.
  HMETAFILE AxisLayer() const { return g->m_nGridInFrontInUse ? g->m_hLayerMeta0 : g->m_hLayerMeta3; }
  // Writes the screen image for viewing by eye; its content is not compared with anything. It
  // needs a successful build before it.
  void Picture(const std::string& name, int cx = 800, int cy = 600) {
    ASSERT_NE(g->m_hMeta, 0u);
    WritePng(TempPath(name), Render(g->m_hMeta, cx, cy), cx, cy);
  }

  std::unique_ptr<BaseGrph> g;
};

TEST_F(GraphFixture, PrefixSuffixWidensTheLabelRoom) {
  Make(kObjectSGraph);
  // The bar parts the prefix from the suffix, and the comma asks for thousands separators. The
  // comma is not printed but still counts in the prefix length, hence 2 for "$,".
  g->m_szYAxisPrefixSuffix[0] = "$,|";
  SetY(0, 0, 12000);
  ASSERT_TRUE(Build());
  // Read after the build, because the expected widths are multiples of the font width the build
  // settled on.
  const int fw = g->m_nFontWidth;
  // n = 5 digits + 1 separator + 1 + prefix 2 = 9 characters.
  EXPECT_EQ(g->m_nYSeparatorCount[0], 1);
  EXPECT_EQ(g->m_nYPrefixLength[0], 2);
  EXPECT_EQ(g->m_nYLabelWidths[0], 12 * fw);
  EXPECT_EQ(g->m_nYLabelWidth, 11 * fw);
  // The labels show the prefix without the separator mark, with thousands separators.
  bool found = false;
  for (const std::string& t : Texts(AxisLayer())) found |= t == "$12,000";
  EXPECT_TRUE(found);
}

TEST_F(GraphFixture, OverlappingAxesShareOneLabelRoom) {
  Make(kObjectSGraph, 2);
  // Make gave both subsets to the first axis. It is cut down to subset 0 here, and subset 1 goes
  // to the second axis below.
  g->m_naAxisGraphedSubsets[0].RemoveAll();
  g->m_naAxisGraphedSubsets[0].Add(0);
  View(1, 0);
  g->m_naAxisGraphedSubsets[1].Add(1);
  SetY(1, 0, 100);
  // The entry 2 groups two axes into one overlapping band, and the band lists below must agree
  // with it.
  g->m_naOverlapMultiAxes.Add(2);
  g->m_naViewBands.Add(0);
  g->m_naViewBandAxes[0].Add(0);
  g->m_naViewBandAxes[0].Add(1);
  // Adding the second axis left two shares of one half. The two axes now form one band, which
  // needs a single share of the whole.
  g->m_faViewAxisShares.RemoveAll();
  g->m_faViewAxisShares.Add(1.0f);
  ASSERT_TRUE(Build());
  const int fw = g->m_nFontWidth;
  // Each axis adds its own label width plus two font widths, with 1.75 font widths between the
  // two. The cast drops the fraction, so one unit of difference is allowed.
  const int expected = static_cast<int>(g->m_nYLabelWidths[0] + 2 * fw + 1.75 * fw + g->m_nYLabelWidths[1] + 2 * fw);
  EXPECT_NEAR(g->m_nYLabelWidth, expected, 1);
  // Both axes share the whole plot height.
  EXPECT_EQ(g->m_rectAxisArea[0], g->m_rectAxisArea[1]);
  EXPECT_EQ(g->m_nYAxisLength[0], g->m_rectGraphArea.bottom - g->m_rectGraphArea.top);
}

TEST_F(GraphFixture, StackedBandsSplitThePlotHeightByShares) {
  Make(kObjectSGraph, 2);
  g->m_naAxisGraphedSubsets[0].RemoveAll();
  g->m_naAxisGraphedSubsets[0].Add(0);
  View(1, 0);
  g->m_naAxisGraphedSubsets[1].Add(1);
  SetY(1, -5, 5);
  g->m_faViewAxisShares.RemoveAll();
  g->m_faViewAxisShares.Add(0.75f);
  g->m_faViewAxisShares.Add(0.25f);
  ASSERT_TRUE(Build());
  const int H = g->m_rectGraphArea.bottom - g->m_rectGraphArea.top;
  // Both lengths are cut to whole units, so together they may fall one short of the height: 4001
  // gives 3000 and 1000. The expectation repeats the float product to be cut the same way.
  EXPECT_EQ(g->m_nYAxisLength[0], static_cast<int>(0.75f * H));
  EXPECT_EQ(g->m_nYAxisLength[1], static_cast<int>(0.25f * H));
  EXPECT_EQ(g->m_rectAxisArea[1].top, g->m_rectAxisArea[0].bottom);
}

TEST_F(GraphFixture, PointLabelInterval) {
  struct Case {
    int points;
    std::vector<UINT> list;
    int offset;
    int table;
    int interval, first, labelled;
  };
  // Without a table and with an interval of 9, the labels stand at 9, 18 and so on to 99, which
  // makes 11. From the list 1, 2, 5, 10 the value 10 is chosen, giving 10 labels. An offset of 20
  // cannot apply to an interval of 10, so labelling starts at 0.
  const Case cases[] = {
      {24, {}, 0, 0, 1, 0, 0},            // below the threshold: every point
      {100, {}, 0, 0, 9, 9, 11},          // 100 / 11 = 9.09 → 9
      {100, {1, 2, 5, 10}, 0, 0, 10, 10, 10},
      {100, {0, 10}, 0, 0, 10, 10, 10},   // a zero entry is skipped
      {100, {}, 0, 2, 9, 0, 10},          // with a table: floor(100 / 9) = 11, fraction 0.11 → 10
      {100, {10}, 20, 0, 10, 0, 10},      // offset not below the interval
  };
  for (const Case& c : cases) {
    // A new graph for each case, since the interval list is only appended to below.
    Make(kObjectGraph, 1, c.points);
    g->m_pPointsToGraph = nullptr;
    for (UINT v : c.list) g->m_naPointLabelIntervals.Add(v);
    g->m_nPointLabelOffset = c.offset;
    g->m_nGraphAndTableInUse = c.table;
    g->ChoosePointLabelInterval();
    // Tick spacings are kept in hundredths, so an interval of 9 points is stored as 900.
    EXPECT_EQ(g->m_dXTickMajor100, c.interval * 100.0) << c.points << " " << c.list.size();
    EXPECT_EQ(g->m_nFirstLabelledPoint, c.first) << c.points << " " << c.list.size();
    EXPECT_EQ(g->m_nLabelledPoints, c.labelled) << c.points << " " << c.list.size();
  }
}

TEST_F(GraphFixture, TooTallTextsRaiseTheFontLevelAndStopAtTheSmallest) {
  Make(kObjectSGraph);
  ComputeFontSizesAtLevel(0);
  // Leaves the plot 975 of the 5000 logical units of height, which is too little at the largest
  // level.
  g->m_rectGraphArea = CRect(25, 4000, 4975, 4975);
  // The result 0 reports that this layout did not fit. The level has already been raised by then,
  // so the next attempt uses smaller fonts.
  EXPECT_EQ(g->ComputeLayout(), 0);
  EXPECT_EQ(g->m_nFontSizeInUse, 1);

  // Titles that take the whole image at every level: the build keeps the smallest layout.
  for (int i = 0; i < 400; ++i) g->m_szaMultiSubTitles.SetAtGrow(i, "line");
  // Starts at the smallest level, where no smaller font is left to try; the build must end with an
  // image instead of failing or retrying without end.
  g->m_nFontSizeInUse = 2;
  EXPECT_TRUE(Build());
  EXPECT_EQ(g->m_nFontSizeInUse, 2);  // the level is the build's own
  EXPECT_NE(g->m_hMeta, 0u);
}

TEST_F(GraphFixture, ZeroScaleFailsTheBuild) {
  Make(kObjectSGraph);
  // Equal ends leave no span to divide the axis length by, so the build has to give up.
  SetY(0, 5, 5);
  EXPECT_FALSE(Build());
}

TEST_F(GraphFixture, LinearAxisRecordsTicksLabelsAndGrid) {
  Make(kObjectSGraph);
  SetY(0, 0, 100);
  SetX(0, 10);
  ASSERT_TRUE(Build());
  const std::vector<Record> recs = ReadRecords(AxisLayer());
  // Y labels bottom to top, then X labels left to right, in the chosen format.
  std::vector<std::string> texts = Texts(AxisLayer());
  const double yMajor = g->m_dYTickMajor100[0] / 100.0;
  const double xMajor = g->m_dXTickMajor100 / 100.0;
  std::vector<std::string> expected;
  char b[64];
  // The small allowance keeps the last label when repeated addition of the spacing ends slightly
  // above the maximum.
  for (double v = 0; v <= 100 + 1e-9; v += yMajor) {
    // Uses the format the graph chose, so the test checks the values and their order, not the
    // choice of decimals.
    std::snprintf(b, sizeof b, static_cast<LPCSTR>(g->m_szYLabelFormat[0]), v);
    expected.push_back(b);
  }
  for (double v = 0; v <= 10 + 1e-9; v += xMajor) {
    std::snprintf(b, sizeof b, static_cast<LPCSTR>(g->m_szXLabelFormat), v);
    expected.push_back(b);
  }
  EXPECT_EQ(texts, expected);
  // Every major Y tick has a grid line across the plot at its computed position.
  const CRect plot = g->m_rectGraphArea;
  int gridLines = 0;
  for (size_t i = 1; i < recs.size(); ++i) {
    // A line is a move followed directly by a draw; other neighbours are passed over.
    if (recs[i].function != kLineTo || recs[i - 1].function != kMoveTo) continue;
    // Coordinates are signed 16-bit words stored y first, so the cast is needed to read negative
    // ones correctly.
    const int16_t y0 = static_cast<int16_t>(recs[i - 1].params[0]), x0 = static_cast<int16_t>(recs[i - 1].params[1]);
    const int16_t y1 = static_cast<int16_t>(recs[i].params[0]), x1 = static_cast<int16_t>(recs[i].params[1]);
    // Either direction counts. The right end must meet the plot's edge exactly, while the left end
    // may run past it, as it does when a tick is drawn in the same stroke.
    if (y0 == y1 && ((x0 == plot.right && x1 <= plot.left) || (x1 == plot.right && x0 <= plot.left))) {
      ++gridLines;
      // Turns the height above the plot's bottom back into a value. This works without adding the
      // minimum because the range starts at 0.
      const double value = (plot.bottom - y0) / g->m_dYAxisUnits[0];
      // Shifting by half a spacing makes a value just below a multiple come out near zero and not
      // near a full spacing: with 20, the value 39.9 gives 9.9 - 10 = -0.1. One logical unit of
      // rounding is allowed.
      EXPECT_NEAR(std::fmod(value + yMajor / 2, yMajor) - yMajor / 2, 0.0, 1.0 / g->m_dYAxisUnits[0] + 1e-9);
    }
  }
  // One line fewer than the number of intervals is accepted: a spacing of 20 needs at least 4.
  EXPECT_GE(gridLines, static_cast<int>(100 / yMajor) - 1);
}

TEST_F(GraphFixture, LogAxisLabelsEveryDecadeFromTheMinimum) {
  Make(kObjectSGraph);
  g->m_nXTickEveryPoint = 0;
  g->m_bYAxisLog[0] = 1;
  SetY(0, 0, 3);  // 1 .. 1000
  ASSERT_TRUE(Build());
  // The Y axis is drawn before the X axis, so its labels come first.
  std::vector<std::string> y = Texts(AxisLayer());
  // Drops the X labels that follow. If fewer labels were recorded, the list keeps its size and the
  // comparison fails, where growing it would add empty texts.
  y.resize(std::min<size_t>(y.size(), 4));
  EXPECT_EQ(y, (std::vector<std::string>{"1", "10", "100", "1000"}));

  Make(kObjectSGraph);
  g->m_nXTickEveryPoint = 0;
  g->m_bYAxisLog[0] = 1;
  SetY(0, -2, 0);  // .01 .. 1
  ASSERT_TRUE(Build());
  std::vector<std::string> small = Texts(AxisLayer());
  small.resize(std::min<size_t>(small.size(), 3));
  // Values below 1 are written without a leading zero.
  EXPECT_EQ(small, (std::vector<std::string>{".01", ".1", "1"}));
}

TEST_F(GraphFixture, TitlesCarryPowerMarksAndTurnAlongTheirAxes) {
  Make(kObjectSGraph);
  g->m_szYAxisLabel[0] = "Sales";
  g->m_nYAxisScalePower[0] = 3;
  g->m_szXAxisLabel = "Time";
  ASSERT_TRUE(Build());
  const std::vector<Record> recs = ReadRecords(g->m_hLayerMeta0);
  // Follows the angle of the latest font record, which is taken to be the font of the texts after
  // it. The value -1 means no font has been created yet.
  int escapement = -1;
  std::vector<std::string> titles;
  for (const Record& r : recs) {
    // The third word of a font record is its angle in tenths of a degree, counterclockwise; 900 is
    // a quarter turn, so the Y title reads upward.
    if (r.function == kCreateFont) escapement = static_cast<int16_t>(r.params[2]);
    if (r.function == kTextOut) {
      const std::string t = TextOf(r);
      if (t == "Sales[e3]") {
        EXPECT_EQ(escapement, 900);
      }
      if (t == "Time") {
        EXPECT_EQ(escapement, 0);
      }
      titles.push_back(t);
    }
  }
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Sales[e3]"), titles.end());
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Time"), titles.end());

  // On a logarithmic view the power is part of the labels, not the title.
  g->m_bYAxisLog[0] = 1;
  SetY(0, 0, 2);
  ASSERT_TRUE(Build());
  const std::vector<std::string> t2 = Texts(g->m_hLayerMeta0);
  EXPECT_NE(std::find(t2.begin(), t2.end(), "Sales"), t2.end());
}

TEST_F(GraphFixture, LimitBandsUseThePatternBrushAndTheirLabels) {
  Make(kObjectSGraph);
  g->m_nLimitBands = 3;
  // Set by hand because these tests bypass the range resolution. Both limits lie inside the range
  // 0 .. 100, so both bands have a visible height.
  g->m_bUpperBandShown = g->m_bLowerBandShown = 1;
  g->m_dUpperLimit = 80;
  g->m_dLowerLimit = 20;
  ASSERT_TRUE(Build());
  const std::vector<Record> recs = ReadRecords(g->m_hLayerMeta3);
  bool brush = false;
  // Windows has two records that create a pattern brush, one for device-independent bitmaps and
  // one for the older kind; either will do.
  for (const Record& r : recs) brush |= r.function == kPatternBrush || r.function == 0x01F9;
  EXPECT_TRUE(brush);
  const std::vector<std::string> texts = Texts(g->m_hLayerMeta3);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Upper"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Lower"), texts.end());
}

TEST_F(GraphFixture, TickLabelCodeFourDrawsNoAxisButKeepsTheTitle) {
  Make(kObjectSGraph);
  g->m_nYAxisTickLabels[0] = 4;
  g->m_szYAxisLabel[0] = "Kept";
  ASSERT_TRUE(Build());
  EXPECT_GT(g->m_nYTitleWidth, 0);
  // The labels take no room at all, while the title keeps its own.
  EXPECT_EQ(g->m_nYLabelWidth, 0);
  const std::vector<std::string> titles = Texts(g->m_hLayerMeta0);
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Kept"), titles.end());
  // The top Y label would contain "100", and the X range ends at 10 and cannot produce it, so
  // finding it would mean that Y labels were drawn.
  for (const std::string& t : Texts(AxisLayer())) EXPECT_EQ(t.find("100"), std::string::npos) << t;
}

TEST_F(GraphFixture, ExtremeManualSpacingsGiveBoundedImages) {
  // The small spacing asks for 1e14 ticks on a range of 100, and the large one puts the next tick
  // far outside it.
  for (double spacing : {1e-12, 1e300}) {
    Make(kObjectSGraph);
    g->m_nYAxisManualTicks[0] = 1;
    g->m_dYAxisMajorTick[0] = spacing;
    g->m_dYAxisMinorTick[0] = spacing;
    g->m_nXAxisManualTicks = 1;
    g->m_dXAxisMajorTick = spacing;
    g->m_dXAxisMinorTick = spacing;
    ASSERT_TRUE(Build()) << spacing;
    // At most one tick per logical unit of each axis.
    const UINT bytes = GetMetaFileBitsEx(AxisLayer(), 0, nullptr);
    // A limit on the size of the recording catches tick loops that are not held to the axis
    // length. The texts must stay short too, even for spacings like 1e300.
    EXPECT_LT(bytes, 2000000u) << spacing;
    for (const std::string& t : Texts(AxisLayer())) EXPECT_LE(t.size(), 17u) << spacing;
  }
}

// Builds one image of each type with many features switched on and writes both as pictures. Only
// the success of the build and the presence of the image are checked.
TEST_F(GraphFixture, PicturesOfGraphAndSGraphWithoutData) {
  Make(kObjectGraph, 2, 12);
  g->m_szYAxisLabel[0] = "Units Sold";
  g->m_szXAxisLabel = "Month";
  g->m_nShowRYAxis[0] = 1;
  g->m_szRYAxisLabel[0] = "Revenue";
  g->m_nYAxisScalePower[0] = 3;
  g->m_nLimitBands = 1;
  g->m_bUpperBandShown = 1;
  g->m_dUpperLimit = 85;
  ASSERT_TRUE(Build());
  Picture("engine_graph.png");

  Make(kObjectSGraph, 3);
  g->m_szXAxisLabel = "Temperature";
  g->m_szYAxisLabel[0] = "Pressure";
  g->m_szYAxisLabel[1] = "Flow";
  g->m_szTXAxisLabel = "Top scale";
  g->m_nShowTXAxis = 1;
  SetTX(0, 1);
  g->m_naAxisGraphedSubsets[0].RemoveAll();
  g->m_naAxisGraphedSubsets[0].Add(0);
  View(1, 0);
  g->m_naAxisGraphedSubsets[1].Add(1);
  g->m_bYAxisLog[1] = 1;
  // Exponents again, since this axis was made logarithmic above: 1 to 1000 beside a linear axis
  // that reaches below zero.
  SetY(1, 0, 3);
  g->m_nDataMarkerStyle = 2;
  g->m_nYAxisGrid[0] = 1;
  g->m_szYAxisPrefixSuffix[0] = "$,|";
  SetY(0, -2500, 12000);
  ASSERT_TRUE(Build());
  Picture("engine_sgraph.png");
}

TEST_F(GraphFixture, PointLabelOrientationShrinksThenTurns) {
  auto setup = [&](int points, int orientation, int plotWidth) {
    Make(kObjectGraph, 1, points);
    for (int i = 0; i < points; ++i) g->m_szaPointLabels.SetAtGrow(i, ("Label " + std::to_string(i)).c_str());
    g->m_nWidestPointLabel = -1;
    ComputeFontSizesAtLevel(0);
    g->m_nPointLabelOrientationInUse = orientation;
    // Only the width varies between the cases. It is set directly because the orientation step is
    // called without a full layout.
    g->m_rectGraphArea = CRect(100, 100, 100 + plotWidth, 4000);
  };
  // Measures the widest label at the font size now in force. If that many copies fit side by side,
  // so do the actual labels. The product is formed in 64 bits.
  auto fits = [&](int count) {
    const CString label = g->WidestPointLabel();
    TextExtentSpec s = g->LabelSpec(g->m_nLabelFontHeight, g->m_nLabelFontWidth, label, 3);
    return static_cast<long long>(g->GetTextWidth(&s)) * count <= g->m_rectGraphArea.Width();
  };

  // Many long labels on a narrow plot turn vertical at the base size.
  setup(60, 0, 1000);
  g->ChoosePointLabelOrientation();
  EXPECT_TRUE(g->m_bVerticalPointLabels);
  EXPECT_EQ(g->m_nLabelFontHeight, g->m_nFontHeight);

  // The host asked for horizontal labels: they shrink instead, to a fit or to nothing.
  setup(60, 2, 1000);
  g->ChoosePointLabelOrientation();
  EXPECT_FALSE(g->m_bVerticalPointLabels);
  // Shrinking may run all the way down to a height of 0, so that outcome is accepted beside a real
  // fit.
  EXPECT_TRUE(fits(60) || g->m_nLabelFontHeight == 0);

  // Labels that need 0.9 x 0.9 of the base size stay horizontal at that size.
  setup(3, 0, 4000);
  const int fh = g->m_nFontHeight, fw = g->m_nFontWidth;
  // The size is cut to a whole number after each step, which is not the same as one factor of
  // 0.81: 91 becomes 81 and then 72, whereas 0.81 times 91 would give 73.
  const int h2 = static_cast<int>(static_cast<int>(fh * 0.9) * 0.9), w2 = static_cast<int>(static_cast<int>(fw * 0.9) * 0.9);
  const CString label = g->WidestPointLabel();
  TextExtentSpec s2 = g->LabelSpec(h2, w2, label, 3);
  // Sets the plot to exactly three widest labels at the twice-reduced size, so that size just fits
  // and the search has to stop there.
  g->m_rectGraphArea.right = g->m_rectGraphArea.left + 3 * g->GetTextWidth(&s2);
  g->ChoosePointLabelOrientation();
  EXPECT_FALSE(g->m_bVerticalPointLabels);
  EXPECT_EQ(g->m_nLabelFontHeight, h2);
  EXPECT_EQ(g->m_nLabelFontWidth, w2);
}

TEST_F(GraphFixture, TableFontFitsItsRowsUnderTheUsedHeight) {
  Make(kObjectGraph, 3, 20);
  ComputeFontSizesAtLevel(0);
  g->m_nTableSubsets = 3;
  for (int used : {1000, 4000, 4900, 5000}) {
    g->FitTableFont(used);
    // Three subsets need four rows of text. With 4900 units used, 100 remain and a row may be 25
    // high at most; with 5000 used nothing remains and the height must be 0.
    EXPECT_LE(4LL * g->m_nTableTextHeight, 5000 - used) << used;
    EXPECT_GE(g->m_nTableTextHeight, 0);
  }
  // With the whole height free only the columns can shrink the text, never to nothing here.
  g->FitTableFont(0);
  EXPECT_LE(g->m_nTableTextHeight, g->m_nFontHeight);
  EXPECT_GT(g->m_nTableTextHeight, 0);
}

TEST_F(GraphFixture, TitleTextsOfPercentAndHistogramImages) {
  Make(kObjectGraph);
  g->m_bPercentView = 1;
  g->m_nStackedAxis = 0;
  // Axis 0 is also the stacked axis here, and it gets the percent text although no title was set.
  EXPECT_EQ(g->YTitleText(0, false), "Percent of 100");
  g->m_bPercentView = 0;
  g->m_bHistogram = 1;
  g->m_nPointsToGraphInUse = 12;
  EXPECT_EQ(g->YTitleText(0, false), "12 Occurences");
  g->m_bHistogram = 0;
  g->m_szYAxisLabel[0] = "Sales";
  // A negative power keeps its sign inside the mark.
  g->m_nYAxisScalePower[0] = -2;
  EXPECT_EQ(g->YTitleText(0, false), "Sales[e-2]");
}

TEST_F(GraphFixture, BadInputsEndWithTheirResult) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each one spoils a
    // graph that Make has just prepared.
    void (*apply)(BaseGrph&);
  };
  const Case cases[] = {
      {"NaN range", [](BaseGrph& b) { b.m_dYAxisRangeMax[0] = NAN; }},
      {"infinite range", [](BaseGrph& b) { b.m_dYAxisRangeMin[0] = -INFINITY; }},
      {"min above max", [](BaseGrph& b) { b.m_dYAxisRangeMin[0] = 10, b.m_dYAxisRangeMax[0] = -10; }},
      {"huge range", [](BaseGrph& b) { b.m_dYAxisRangeMin[0] = -1e300, b.m_dYAxisRangeMax[0] = 1e300; }},
      {"tiny range", [](BaseGrph& b) { b.m_dYAxisRangeMin[0] = 1, b.m_dYAxisRangeMax[0] = 1 + 1e-13; }},
      {"fonts shrunk to 0", [](BaseGrph& b) { b.m_fFontSizeFactor = 0.0f; }},
      {"invalid view axis", [](BaseGrph& b) { b.m_naViewAxes.SetAt(0, 99); }},
      {"bad shares", [](BaseGrph& b) { b.m_faViewAxisShares.SetAt(0, NAN); }},
      {"overlap list of zeros", [](BaseGrph& b) { b.m_naOverlapMultiAxes.Add(0), b.m_naOverlapMultiAxes.Add(0xFFFFFFFF); }},
      {"long mask", [](BaseGrph& b) { b.m_szYAxisPrefixSuffix[0] = "|000000000000000000000000000000000000000000000000"; }},
      {"huge log range", [](BaseGrph& b) { b.m_bYAxisLog[0] = 1, b.m_dYAxisRangeMin[0] = -300, b.m_dYAxisRangeMax[0] = 300; }},
      {"negative interval list", [](BaseGrph& b) { b.m_naPointLabelIntervals.Add(0xFFFFFFFF); }},
  };
  for (int type : {kObjectGraph, kObjectSGraph}) {
    for (const Case& c : cases) {
      // A new graph for each case, so one bad input cannot hide or cause the failure of the next.
      Make(type, 1, 40);
      c.apply(*g);
      const BOOL built = Build();
      // Both outcomes are allowed. What must hold is that a reported success comes with an image.
      if (built) {
        EXPECT_NE(g->m_hMeta, 0u) << c.name;
      }
      // Checked after failures as well: the flag has to be cleared on each way out of the build.
      EXPECT_EQ(g->m_bBuildingImage, 0) << c.name;
    }
  }
}

TEST_F(GraphFixture, AxisAndTitleHotSpots) {
  Make(kObjectSGraph);
  g->m_nAxisHotSpots = 1;
  g->m_nFitPointLabels = 1;
  g->m_nShowRYAxis[0] = 1;
  g->m_nGraphHotSpot = 1;
  ASSERT_TRUE(Build());
  const CRect plot = g->m_rectGraphArea;
  int y = 0, x = 0;
  for (int i = 0; i < g->m_aTableHotSpots.GetSize(); ++i) {
    HOTSPOTDATA h;
    g->m_aTableHotSpots.GetAt(&h, i);
    if (h.nType == ZUHS_YAXIS) {
      ++y;
      EXPECT_EQ(h.nData1, 0);
      // The second data value tells the right axis from the left, and so which edge of the plot
      // the area must straddle.
      const int edge = h.nData2 ? plot.right : plot.left;
      EXPECT_LE(h.rect.left, edge);
      EXPECT_GE(h.rect.right, edge);
    }
    if (h.nType == ZUHS_XAXIS) {
      ++x;
      EXPECT_EQ(h.nData1, 0);
      EXPECT_EQ(h.rect.left, plot.left);
      EXPECT_EQ(h.rect.right, plot.right);
    }
  }
  // The left and the right axis each have a spot of their own, while the X axis has one as wide as
  // the plot.
  EXPECT_EQ(y, 2);
  EXPECT_EQ(x, 1);
  // Index 0 counts Y titles, left and right together, and index 1 counts X titles.
  int titles[2] = {};
  for (int i = 0; i < g->m_aGraphHotSpots.GetSize(); ++i) {
    HOTSPOTDATA h;
    g->m_aGraphHotSpots.GetAt(&h, i);
    if (h.nType == ZUHS_YAXISLABEL) ++titles[0];
    if (h.nType == ZUHS_XAXISLABEL) ++titles[1];
  }
  EXPECT_EQ(titles[0], 2);
  EXPECT_EQ(titles[1], 1);
  // Asked for, the plot area is a hot spot of its own.
  HOTSPOTDATA first;
  ASSERT_GT(g->m_aDataHotSpots.GetSize(), 0);
  g->m_aDataHotSpots.GetAt(&first, 0);
  EXPECT_EQ(first.nType, ZUHS_GRAPH);
}

TEST_F(GraphFixture, ExportBuildDrawsEverythingIntoOneMetafile) {
  Make(kObjectSGraph);
  g->m_szYAxisLabel[0] = "Exported";
  ASSERT_TRUE(g->ResetImage(kResetExport, 1200, 900));
  ASSERT_NE(g->m_hExportMeta, 0u);
  // The mode flag must be back at 0 after an export, before the screen build further down.
  EXPECT_EQ(g->m_bToMetafile, 0);
  // Title and axis labels sit in separate layers in a screen build; here both are looked for in
  // the one export metafile.
  const std::vector<std::string> texts = Texts(g->m_hExportMeta);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Exported"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "100"), texts.end());
  // A rebuild of the legend and data layers leaves the titles' layer alone.
  ASSERT_TRUE(Build());
  // Compares the size of the recording, not its bytes, before and after the partial rebuild.
  const UINT titlesBefore = GetMetaFileBitsEx(g->m_hLayerMeta0, 0, nullptr);
  ASSERT_TRUE(g->ResetImage(kResetSubsets, 800, 600));
  EXPECT_EQ(GetMetaFileBitsEx(g->m_hLayerMeta0, 0, nullptr), titlesBefore);
}

TEST_F(GraphFixture, TableBelowTheGraphTakesItsRows) {
  for (int mode : {1, 2}) {
    Make(kObjectGraph, 3, 12);
    NCUIntArray rows;
    for (UINT s : {0u, 1u, 2u}) rows.Add(s);
    // The graph is handed the address of a local list, so the pointer is cleared at the end of the
    // pass, before the list goes away.
    g->m_pSubsetsToTable = &rows;
    g->m_nGraphAndTableInUse = mode;
    g->m_nGraphAndTable = mode;
    ASSERT_TRUE(Build()) << mode;
    EXPECT_EQ(g->m_nTableSubsets, 3);
    EXPECT_EQ(g->m_nTableHeight, 3 * g->m_nTableTextHeight);
    const CRect plot = g->m_rectGraphArea;
    // In mode 2 the rows start below the plot, its ticks and its X labels. In mode 1 they start
    // one text row under the plot's top, lower still if the point labels are vertical.
    const int top = mode == 2 ? plot.bottom + g->m_nXLabelHeight + g->m_nXTickLength
                              : plot.top + g->m_nTableTextHeight + (g->m_bVerticalPointLabels ? g->m_nXLabelHeight : 0);
    // The rectangle is deeper than the rows by the shadow, while the table height counts the three
    // rows alone.
    EXPECT_EQ(g->m_rectTable, CRect(plot.left, top, plot.right, top + g->m_nTableHeight + g->m_nShadowDepthX)) << mode;
    EXPECT_LE(g->m_rectTable.bottom, 5000) << mode;
    EXPECT_GT(g->m_nTableTextHeight, 0) << mode;
    // The table's label column lies left of the plot.
    EXPECT_GE(plot.left, g->m_nTableLabelWidth) << mode;
    g->m_pSubsetsToTable = nullptr;
  }
}

TEST_F(GraphFixture, AutomaticSpacingsAreWrittenBackUnlessManual) {
  Make(kObjectSGraph);
  ASSERT_TRUE(Build());
  // The spacing the build chose is kept in hundredths and written back to the public setting in
  // plain units.
  EXPECT_DOUBLE_EQ(g->m_dYAxisMajorTick[0], g->m_dYTickMajor100[0] / 100.0);
  EXPECT_DOUBLE_EQ(g->m_dYAxisMinorTick[0], g->m_dYTickMinor100[0] / 100.0);
  EXPECT_DOUBLE_EQ(g->m_dXAxisMajorTick, g->m_dXTickMajor100 / 100.0);
  // From here on the host's values stand: the build may read them but not replace them. A spacing
  // of 2.5 is stored as 250 and makes the labels show one decimal.
  g->m_nYAxisManualTicks[0] = 1;
  g->m_dYAxisMajorTick[0] = 2.5;
  g->m_dYAxisMinorTick[0] = 0.5;
  ASSERT_TRUE(Build());
  EXPECT_EQ(g->m_dYAxisMajorTick[0], 2.5);
  EXPECT_EQ(g->m_dYTickMajor100[0], 250.0);
  EXPECT_STREQ(g->m_szYLabelFormat[0], "%.1f");
}

TEST_F(GraphFixture, VerticalStationLabelsOnTheXAxis) {
  Make(kObjectSGraph);
  SetX(0, 5000);
  g->m_nPointLabelOrientation = 1;
  g->m_nXAxisTickOption = 1;
  ASSERT_TRUE(Build());
  // At least three digits, so that there is always one left before the plus sign: 1000 is shown as
  // 10+00, with the last two digits split off.
  EXPECT_STREQ(g->m_szXLabelFormat, "%03.0f");
  int escapement = 0;
  bool station = false;
  for (const Record& r : ReadRecords(AxisLayer())) {
    if (r.function == kCreateFont) escapement = static_cast<int16_t>(r.params[2]);
    if (r.function == kTextOut && TextOf(r) == "10+00") {
      station = true;
      // 2700 tenths of a degree is three quarters of a turn counterclockwise, so the labels read
      // downward.
      EXPECT_EQ(escapement, 2700);
    }
  }
  EXPECT_TRUE(station);
  // The turned labels take their room below the plot.
  EXPECT_GT(g->m_nXLabelHeight, g->m_nFontHeight);
  Picture("engine_sgraph_stations.png");
}

TEST_F(GraphFixture, LimitWithoutLogarithmSitsAtTheClampLimit) {
  Make(kObjectSGraph);
  g->m_bYAxisLog[0] = 1;
  // The range is 1 .. 100 in exponents, but the limits below are plain values whose logarithm must
  // be taken; -5 has none.
  SetY(0, 0, 2);
  g->m_nLimitBands = 3;
  g->m_bUpperBandShown = g->m_bLowerBandShown = 1;
  g->m_dUpperLimit = 1e300;  // far above: clamped to the low limit of the coordinates
  g->m_dLowerLimit = -5;     // no logarithm: at the high clamp limit
  ASSERT_TRUE(Build());
  std::vector<int> tops, bottoms;
  for (const Record& r : ReadRecords(g->m_hLayerMeta3))
    if (r.function == 0x041B) {  // rectangle: bottom, right, top, left
      // The parameters are stored in reverse order, and clamped coordinates may be negative, hence
      // the signed cast.
      bottoms.push_back(static_cast<int16_t>(r.params[0]));
      tops.push_back(static_cast<int16_t>(r.params[2]));
    }
  const CRect plot = g->m_rectGraphArea;
  bool upper = false, lower = false;
  // The layer may hold other rectangles, so it is enough that one of them matches each band: the
  // upper from the plot's top to the low clamp, the lower from the high clamp to the plot's
  // bottom.
  for (size_t i = 0; i < tops.size(); ++i) {
    upper |= tops[i] == plot.top && bottoms[i] == static_cast<int>(g->m_fClampLow);
    lower |= tops[i] == static_cast<int>(g->m_fClampHigh) && bottoms[i] == plot.bottom;
  }
  EXPECT_TRUE(upper);
  EXPECT_TRUE(lower);
}

}  // namespace
