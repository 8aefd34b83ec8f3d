// BaseGrph pens, markers and their sizes, and the legend: layout counts, the entries drawn
// into the legend layer, samples and hot spots.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace wmf = zu::gdi::wmf;

// One metafile record copied out of the stream, so it stays usable after the walk ends. The same
// parameters are kept twice: as bytes for strings and as signed 16-bit words for counts and
// coordinates.
struct Record {
  WORD function;
  std::vector<uint8_t> bytes;
  std::vector<int16_t> params;
};

// Copies out each record the walk visits, including the end record, so an empty picture gives a
// list of one. A handle without bits gives an empty list.
std::vector<Record> Records(HMETAFILE mf) {
  std::vector<Record> out;
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  if (!bits) return out;
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    Record rec{r.function, {}, {}};
    // Only whole words are taken: with 5 parameter bytes this stops after two words, and the odd
    // byte appears in bytes alone.
    for (size_t i = 0; 2 * i + 2 <= r.paramBytes; ++i) rec.params.push_back(r.S(i));
    // Splits the words back into bytes, low byte first: byte 2 is the low half of word 1 and byte
    // 3 its high half. The cast to unsigned keeps the shift free of sign bits.
    for (size_t i = 0; i < r.paramBytes; ++i)
      rec.bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(r.S(i / 2)) >> (8 * (i % 2))));
    out.push_back(rec);
    return true;
  });
  return out;
}

// The strings of the TEXTOUT records in order (count, string, y, x).
std::vector<std::string> Texts(HMETAFILE mf) {
  std::vector<std::string> out;
  for (const Record& r : Records(mf)) {
    if (r.function != wmf::META_TEXTOUT || r.params.empty()) continue;
    const int n = r.params[0];
    // The string starts at byte 2, after the count word, so a count of 8 needs at least 10 bytes.
    // Records whose count is negative or runs past the parameters are skipped rather than read out
    // of bounds.
    if (n < 0 || static_cast<size_t>(2 + n) > r.bytes.size()) continue;
    out.emplace_back(reinterpret_cast<const char*>(r.bytes.data() + 2), static_cast<size_t>(n));
  }
  return out;
}

// Tallies the records of one function by adding the comparison, which is 1 on a match and 0
// otherwise.
int Count(HMETAFILE mf, WORD function) {
  int n = 0;
  for (const Record& r : Records(mf)) n += r.function == function;
  return n;
}

TEST(Pens, LineTypesGiveTheirStyleAndWidth) {
  BaseGrph g;
  // The wide types are multiples of this width: with 10, types 5, 6, 9, 10 and 11 expect 10, 20,
  // 6, 12 and 30.
  g.m_nGridLineWidth = 10;
  // None of the expected widths is 4, so a pen that took this member's width directly would fail
  // its case.
  g.m_nLineWidth = 4;
  struct Case { int type; int gridStyle; UINT style; int width; };
  const Case cases[] = {
      {0, 0, PS_SOLID, 1}, {1, 0, PS_DASH, 1}, {2, 0, PS_DOT, 1}, {3, 0, PS_DASHDOT, 1},
      {4, 0, PS_DASHDOTDOT, 1}, {5, 0, PS_SOLID, 10}, {6, 0, PS_SOLID, 20}, {7, 1, PS_SOLID, 10},
      {8, 2, PS_DOT, 1}, {7, 3, PS_DASH, 1}, {8, 0, PS_SOLID, 1}, {9, 0, PS_SOLID, 6},
      {10, 0, PS_SOLID, 12}, {11, 0, PS_SOLID, 30}, {12, 0, PS_NULL, 1}, {-1, 0, PS_NULL, 1},
  };
  for (const Case& c : cases) {
    // Only types 7 and 8 are tried with different grid styles: type 7 expects a solid pen under
    // style 1 and a dashed one under style 3.
    g.m_nGridStyle = c.gridStyle;
    HPEN out = 0;
    const HPEN pen = g.CreateLinePen(&out, 0x123456, c.type);
    ASSERT_NE(pen, 0u) << c.type;
    // The pen comes back both ways, as the result and through the pointer, but it is one handle
    // and is deleted once.
    EXPECT_EQ(out, pen);
    LOGPEN lp{};
    ASSERT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, c.style) << c.type;
    // For a null pen only the style is compared, since it draws nothing and its width and colour
    // have no effect.
    if (c.style != PS_NULL) {
      EXPECT_EQ(lp.lopnWidth.x, c.width) << c.type;
      EXPECT_EQ(lp.lopnColor, 0x123456u) << c.type;
    }
    DeleteObject(pen);
  }
  g.m_nGridLineWidth = 1;
  // The output pointer may be null, in which case the result is the only handle to the pen.
  HPEN pen = g.CreateLinePen(nullptr, 0, 9);  // 0.6 truncates to 0
  LOGPEN lp{};
  GetObject(pen, sizeof lp, &lp);
  EXPECT_EQ(lp.lopnWidth.x, 0);
  DeleteObject(pen);
}

TEST(Markers, SizesAreClampedStoredAndCorrectedForTheAspect) {
  BaseGrph g;
  // Marker sizes are a fraction of this width: 0.003 of 5000 gives 15 units, and 0.004 gives 20.
  // Dividing by the hit width gives the units in a pixel, so 5000 over 500 is 10.
  g.m_nImageWidth = 5000;
  struct Case { int pointSize; int hitW, hitH; float aspect; float fraction; int stored; int hx, hy; };
  const Case cases[] = {
      {0, 500, 400, 1.0f, 0.003f, 0, 20, 20},   // 15 is below two pixels of 10 units
      {7, 5000, 5000, 1.0f, 0.003f, 2, 18, 18},
      {-1, 5000, 5000, 1.0f, 0.003f, 0, 15, 15},
      {0, 5000, 5000, 1.5f, 0.004f, 0, 20, 30},
      {0, 5000, 5000, 0.8f, 0.004f, 0, 25, 20},
      {2, 100, 100, 1.0f, 0.0f, 2, 150, 150},   // three pixels of 50 units
      {0, 0, 0, 1.0f, 0.003f, 0, 15, 15},       // no output extents yet
  };
  for (const Case& c : cases) {
    // Set again for each case because GetMarkerSize writes the clamped size back to this member: 7
    // becomes 2 and -1 becomes 0.
    g.m_nPointSize = c.pointSize;
    g.m_nHitWidth = c.hitW;
    g.m_nHitHeight = c.hitH;
    // The correction only enlarges. At 1.5 a size of 20 grows in height to 30, while at 0.8 the
    // width grows to 20 / 0.8 = 25 and the height stays 20.
    g.m_fPixelAspect = c.aspect;
    int hx = -1, hy = -1;
    g.GetMarkerSize(&hx, &hy, c.fraction);
    EXPECT_EQ(g.m_nPointSize, c.stored) << c.pointSize;
    EXPECT_EQ(hx, c.hx) << c.pointSize << " " << c.aspect;
    EXPECT_EQ(hy, c.hy) << c.pointSize << " " << c.aspect;
  }
}

// Markers drawn into a metafile: which primitive each code records.
TEST(Markers, CodesDrawTheirShapes) {
  BaseGrph g;
  struct Case { int code; WORD function; int count; };
  const Case cases[] = {
      {0, wmf::META_LINETO, 2}, {13, wmf::META_LINETO, 2}, {2, wmf::META_ARC, 1}, {27, wmf::META_ELLIPSE, 1},
      {4, wmf::META_POLYLINE, 1}, {5, wmf::META_RECTANGLE, 1}, {7, wmf::META_POLYGON, 1},
      {8, wmf::META_POLYLINE, 1}, {35, wmf::META_POLYGON, 1}, {72, wmf::META_LINETO, 1},
      {73, wmf::META_SETPIXEL, 1}, {40, wmf::META_LINETO, 0}, {-3, wmf::META_SETPIXEL, 0},
  };
  for (const Case& c : cases) {
    // A new metafile for each code keeps the counts to the records of a single marker.
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    g.DrawMarker(c.code, &dc, 100, 100, 10, 10, 0xFF);
    const HMETAFILE mf = dc.Close();
    EXPECT_EQ(Count(mf, c.function), c.count) << c.code;
    // A zero count of one function would miss a shape drawn with another, so these codes are held
    // to the whole record list.
    if (c.code == 40 || c.code < 0) { EXPECT_EQ(Records(mf).size(), 1u) << c.code; }  // the end record only
    DeleteMetaFile(mf);
  }
  g.DrawMarker(3, nullptr, 0, 0, 1, 1, 0);  // no DC: nothing
}

// Holds one graph for each test. Data must run before Build, and settings changed between two
// Builds carry over, so a test can compare successive layouts of the same graph.
class LegendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.m_nObjectType = kObjectGraph;
    ASSERT_TRUE(g.InitDefaults());
    g.m_dNullDataValue = -99999.0;
  }
  void Data(int subsets, int points) {
    g.m_nSubsets = subsets;
    g.m_nPoints = points;
    g.m_faYData.SetSize(subsets * points);
    // Values cycle through 1 to 7, so no cell equals the null value set in SetUp.
    for (int i = 0; i < subsets * points; ++i) g.m_faYData.SetAt(i, static_cast<float>(i % 7 + 1));
    ASSERT_TRUE(g.Reinitialize());
  }
  // Lays the legend out and draws it into the legend layer of one build.
  void Build(int cx = 500, int cy = 400) {
    int action = kResetTotal;
    g.BeginImage(&action, &cx, &cy);
    g.ComputeFontSizes(cx, cy);
    // The plot area is set by hand, 3800 wide and 3400 high, and the axis lengths below repeat
    // those extents. It has to be in place before LayoutLegend, which fits the entries to it, and
    // DrawLegend then draws from the layout's results.
    g.m_rectGraphArea = CRect(600, 800, 4400, 4200);
    g.m_nXAxisLength = 3800;
    g.m_nYAxisLength[0] = 3400;
    g.m_bYAxisInView[0] = 1;
    g.LayoutLegend(0);
    g.DrawLegend();
    g.EndImage(action);
  }
  BaseGrph g;
};

TEST_F(LegendTest, EntriesInDrawingOrderUpToFourteen) {
  Data(20, 3);
  g.m_nSubsetHotSpots = 1;
  Build();
  EXPECT_EQ(g.m_nLegendRow1 + g.m_nLegendRow2, 14);
  EXPECT_EQ(g.m_nLegendRow1, 7);  // 14 entries do not fit one row
  // Two rows take four text heights, so a row is two text heights high. The column test counts the
  // same two for an entry.
  EXPECT_EQ(g.m_nLegendHeight, 4 * g.m_nLegendTextHeight);
  const std::vector<std::string> texts = Texts(g.m_hLayerMeta1);
  ASSERT_EQ(texts.size(), 14u);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(texts[static_cast<size_t>(i)], "Subset " + std::to_string(i + 1));
  // Hot spots follow the entries drawn, 14, and not the 20 subsets.
  EXPECT_EQ(g.m_aSubsetHotSpots.GetSize(), 14);
  HOTSPOTDATA hs{};
  g.m_aSubsetHotSpots.GetAt(&hs, 3);
  EXPECT_EQ(hs.nType, ZUHS_SUBSET);
  // The hot spot carries the zero-based subset, so 3 belongs to the entry labelled "Subset 4".
  EXPECT_EQ(hs.nData1, 3);
}

TEST_F(LegendTest, SubsetsToLegendKeepTheColourCycle) {
  Data(4, 3);
  // The list holds zero-based indices: 2 selects "Subset 3".
  g.m_naSubsetsToLegend.Add(2);
  g.m_nViewingStyleInUse = 1;  // monochrome: colours come from the cycle
  Build();
  EXPECT_EQ(g.m_nLegendRow1, 1);
  EXPECT_EQ(Texts(g.m_hLayerMeta1), (std::vector<std::string>{"Subset 3"}));
  // Subsets 0, 1 and 3 are skipped and subset 2 drawn: four colours of the cycle are used.
  const int after = g.m_nColorCycle;
  // Replays the cycle from its start to get the expected position. If skipped subsets took no
  // colour, Build would stop after one step, and the legend's colour for subset 2 would differ
  // from its place in the cycle.
  g.m_nColorCycle = 0;
  for (int i = 0; i < 4; ++i) g.NextSubsetColor();
  EXPECT_EQ(after, g.m_nColorCycle);
}

TEST_F(LegendTest, ColumnStylesSplitAndShrink) {
  Data(14, 3);
  for (int style : {2, 3}) {
    g.m_nLegendStyle = style;
    Build(500, 120);  // a low image: the column does not fit at first
    EXPECT_EQ(g.m_nLegendRow1, 0);
    ASSERT_EQ(g.m_nLegendCol1, 7) << style;
    EXPECT_EQ(g.m_nLegendCol2, 7);
    EXPECT_EQ(g.m_nLegendWidth, 2 * g.m_nLegendEntryWidth);
    // Seven entries of two text heights must fit in 3400 units, which limits the text height to
    // 242.
    EXPECT_LE(2 * g.m_nLegendTextHeight * 7, g.m_rectGraphArea.Height());
    EXPECT_EQ(Texts(g.m_hLayerMeta1).size(), 14u);
  }
  // No room at all: the legend is dropped rather than shrunk for ever.
  g.m_nLegendStyle = 2;
  // Build would install its own tall plot area, so its steps are written out here with a different
  // rectangle.
  int action = kResetTotal, cx = 500, cy = 400;
  g.BeginImage(&action, &cx, &cy);
  g.ComputeFontSizes(cx, cy);
  // The bottom, 700, lies above the top, 800, so the height is -100 and no text size can fit.
  g.m_rectGraphArea = CRect(600, 800, 4400, 700);
  g.LayoutLegend(0);
  EXPECT_EQ(g.m_nLegendCol1, 0);
  EXPECT_EQ(g.m_nLegendWidth, 0);
  g.DrawLegend();
  g.EndImage(action);
  EXPECT_TRUE(Texts(g.m_hLayerMeta1).empty());
}

TEST_F(LegendTest, SampleKindsDrawMarkerLineOrBox) {
  Data(2, 3);
  struct Case { int kind; WORD function; };
  const Case cases[] = {{1, wmf::META_RECTANGLE}, {2, wmf::META_RECTANGLE}, {0, wmf::META_RECTANGLE}};
  for (const Case& c : cases) {
    g.m_nLegendSampleKind[0] = c.kind;
    Build();
    // A lower bound, because one sample can take several rectangles, as the dashed line below
    // does.
    EXPECT_GE(Count(g.m_hLayerMeta1, c.function), 2) << c.kind;
    EXPECT_EQ(Texts(g.m_hLayerMeta1).size(), 2u);
  }
  // Markers: subset point types 3 (solid circle) and 9 (solid up-triangle), size 1.
  g.m_nLegendSampleKind[0] = 1;
  Build();
  EXPECT_EQ(Count(g.m_hLayerMeta1, wmf::META_ELLIPSE), 1);
  EXPECT_EQ(Count(g.m_hLayerMeta1, wmf::META_POLYGON), 1);
  // Point types of the second group show the same shape.
  g.m_naSubsetPointTypes.SetAt(0, 15);
  Build();
  EXPECT_EQ(Count(g.m_hLayerMeta1, wmf::META_ELLIPSE), 1);
  // A dash line type gives two bars.
  g.m_nLegendSampleKind[0] = 2;
  g.m_naSubsetLineTypes.SetAt(0, 1);
  g.m_naSubsetLineTypes.SetAt(1, 0);
  Build();
  // The dashed sample of subset 0 gives two rectangles and the solid one of subset 1 gives one.
  EXPECT_EQ(Count(g.m_hLayerMeta1, wmf::META_RECTANGLE), 3);
}

TEST_F(LegendTest, ContourBandsUseListsOfTheirOwn) {
  Data(12, 3);
  g.m_nAllowContourColors = 1;
  g.m_nPlottingMethodInUse[0] = 24;
  g.m_dZDataMin = 0.0;
  g.m_dZDataMax = 100.0;
  // The member holds a hundred times the band step, so 1000 means bands of 10. From 0 to 100 that
  // makes 11 bands, the last one starting at the maximum.
  g.m_dBandTickMajor100 = 1000.0;
  g.m_szBandLabelFormat = "%.0f";
  // A subset filter that must not reach the bands: all 11 are still drawn, and the list keeps its
  // single entry.
  g.m_naSubsetsToLegend.Add(5);
  Build();
  ASSERT_EQ(g.m_szaLegendBandLabels.GetSize(), 11);
  EXPECT_EQ(std::string(g.m_szaLegendBandLabels.GetAt(0)), "0 to 10");
  EXPECT_EQ(std::string(g.m_szaLegendBandLabels.GetAt(10)), "100 to 110");
  EXPECT_EQ(std::string(g.m_szaSubsetLabels.GetLabel(0)), "Subset 1");  // host labels kept
  EXPECT_EQ(g.m_naSubsetsToLegend.GetSize(), 1);
  const std::vector<std::string> texts = Texts(g.m_hLayerMeta1);
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts[0], "0 to 10");
  // A step of 1 over the same range would need 101 bands, but the list stops at 31.
  g.m_dBandTickMajor100 = 100.0;
  Build();
  EXPECT_EQ(g.m_szaLegendBandLabels.GetSize(), 31);
  // A step that is not a number leaves no bands, and the 31 labels of the previous build must be
  // gone too.
  g.m_dBandTickMajor100 = std::nan("");
  Build();
  EXPECT_EQ(g.m_szaLegendBandLabels.GetSize(), 0);
}

TEST_F(LegendTest, AnnotationsFollowTheirAxisSide) {
  Data(2, 3);
  g.m_nShowAnnotationsInUse = 1;
  g.m_szaLegendAnnotationText.SetSize(2);
  g.m_szaLegendAnnotationText.SetAt(0, "Left note");
  g.m_szaLegendAnnotationText.SetAt(1, "Right note");
  g.m_naLegendAnnotationType.Add(3);
  // Type 1003 is the right-axis counterpart of type 3. Its note is left out until the right axis
  // is in view, which raises the texts from three to four.
  g.m_naLegendAnnotationType.Add(1003);
  Build();
  EXPECT_EQ(Texts(g.m_hLayerMeta1), (std::vector<std::string>{"Subset 1", "Subset 2", "Left note"}));
  g.m_bRYAxisInView[0] = 1;
  Build();
  EXPECT_EQ(Texts(g.m_hLayerMeta1).size(), 4u);
}

}  // namespace
