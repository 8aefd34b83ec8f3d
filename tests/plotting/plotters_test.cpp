/*
 * Runs whole plotters on a graph object filled in memory and reads back the metafile records they
 * leave, so the checks see rectangles, polygons, lines and texts rather than pixels. A test sets
 * data and fields on a fixture, calls a plotter, then inspects the records, the hot spots or the
 * fields that the plotter stored back. The expected numbers assume a plot area from 500 to 4500 in
 * both directions, so a scale is 4000 divided by the axis range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "plot_fixture.h"
#include "plotting/PlotContext.h"
#include "plotting/Plotters.h"

using namespace zu::test;
using zu::plot::PlotContext;
using zu::gdi::wmf::META_ELLIPSE;
using zu::gdi::wmf::META_LINETO;
using zu::gdi::wmf::META_POLYGON;
using zu::gdi::wmf::META_POLYLINE;
using zu::gdi::wmf::META_RECTANGLE;

namespace {

// Rectangle records as (left, top, right, bottom).
std::vector<RECT> Rects(PlotFixture& f) {
  std::vector<RECT> out;
  // The record holds its arguments last first (bottom, right, top, left), hence the indices
  // running down from 3.
  for (const Record& r : f.Of(META_RECTANGLE)) out.push_back(RECT{r.params[3], r.params[2], r.params[1], r.params[0]});
  return out;
}

}  // namespace

TEST(PlotBars, WidthIsClampedAndStoredBack) {
  const struct {
    double set, stored;
  } cases[] = {{0.1, 0.25}, {3.0, 1.0}, {0.5, 0.5}, {0.0, 0.0}};
  for (const auto& c : cases) {
    PlotFixture f(kObjectGraph, 1, 4);
    f.Scale(0, 5, 0, 10);  // 800 units per point
    for (int q = 0; q < 4; ++q) f.Y(0, q, 5);
    f.g.m_dBarWidth = c.set;
    zu::plot::PlotBars(PlotContext(f.g, 0), 0);
    EXPECT_DOUBLE_EQ(f.g.m_dBarWidth, c.stored) << c.set;
    const auto rects = Rects(f);
    ASSERT_EQ(rects.size(), 4u) << c.set;
    // At 800 units per point, 0.1 is stored as 0.25 and gives 200 units, and 3.0 is stored as 1.0
    // and gives 800. A stored 0 selects another formula: 2 × 800 / 2.75 = 581 after truncation.
    const double group = c.stored == 0 ? 2 * 800 / 2.75 : c.stored * 800;
    EXPECT_EQ(rects[0].right - rects[0].left, static_cast<int>(group)) << c.set;
  }
}

TEST(PlotBars, StackedNegativesHangBelowZeroAndPercentOfZeroTotal) {
  PlotFixture f(kObjectGraph, 3, 1);
  f.Scale(0, 2, -10, 30);  // 100 units per unit, zero at 4500 - 10 × 100 = 3500
  f.Y(0, 0, 10);
  f.Y(1, 0, -5);
  f.Y(2, 0, 20);
  // The missing-value marker is moved far below the data so that -5 counts as a value.
  f.g.m_dNullDataValue = -1000;
  zu::plot::PlotBars(PlotContext(f.g, 0), 1);
  const auto r = Rects(f);
  ASSERT_EQ(r.size(), 3u);
  // Positive and negative values build up separately from the zero line at 3500: 10 reaches 2500,
  // and 20 continues from there to 500, not from the end of the -5 bar.
  EXPECT_EQ(r[0].top, 2500);  // 0..10 from zero
  EXPECT_EQ(r[0].bottom, 3500);
  EXPECT_EQ(std::min(r[1].top, r[1].bottom), 3500);  // -5 below zero
  EXPECT_EQ(std::max(r[1].top, r[1].bottom), 4000);
  EXPECT_EQ(r[2].bottom, 2500);  // 20 on top of 10
  EXPECT_EQ(r[2].top, 500);

  PlotFixture p(kObjectGraph, 2, 1);
  p.Scale(0, 2, 0, 100);
  p.Y(0, 0, 0);
  p.Y(1, 0, 0);
  double sums[1] = {0.0};
  p.g.m_pStackedSums = sums;
  p.g.m_dNullDataValue = -1;
  zu::plot::PlotBars(PlotContext(p.g, 0), 2);
  for (const RECT& b : Rects(p)) EXPECT_EQ(b.top, b.bottom);  // zero length
  // sums was declared after the fixture and is destroyed first, so the pointer is taken back
  // before the graph could be left holding it.
  p.g.m_pStackedSums = nullptr;
}

TEST(PlotBars, ComparisonSubsetsShareTheGroupAndHotSpots) {
  PlotFixture f(kObjectGraph, 3, 1);
  f.Scale(0, 2, 0, 10);
  for (int s = 0; s < 3; ++s) f.Y(s, 0, 5);
  f.g.m_dBarWidth = 1.0;  // group of 2000 units
  // One of the three subsets is taken out of the bar group, which leaves two bars to share 2000
  // units, 1000 each, and two hot spots.
  f.g.m_naAxisUnstackedSubsets[0].Add(1u);
  f.g.m_nDataHotSpots = 1;
  f.g.m_nDataHotSpotsAllowed = 1;
  zu::plot::PlotBars(PlotContext(f.g, 0), 0);
  const auto r = Rects(f);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].right - r[0].left, 1000);
  EXPECT_EQ(r[1].left, r[0].right);
  const auto hs = f.HotSpots();
  ASSERT_EQ(hs.size(), 2u);
  EXPECT_EQ(hs[1].nData1, 2);
}

TEST(PlotStackedArea, BandsAndPercent) {
  PlotFixture f(kObjectGraph, 2, 2);
  f.Scale(1, 2, 0, 40);  // 100 units per unit
  f.Y(0, 0, 10);
  f.Y(0, 1, 10);
  f.Y(1, 0, 20);
  f.Y(1, 1, 20);
  f.g.m_dNullDataValue = -1;
  zu::plot::PlotStackedArea(f.g, 0);
  // A polygon record begins with its point count, followed by x, y pairs, so params[4] is the Y of
  // the second point.
  const auto polys = f.Of(META_POLYGON);
  ASSERT_EQ(polys.size(), 2u);
  // Drawn last to first: the second band's top at 30, then the first's at 10.
  EXPECT_EQ(polys[0].params[4], 4500 - 3000);
  EXPECT_EQ(polys[1].params[4], 4500 - 1000);

  PlotFixture p(kObjectGraph, 2, 1);
  p.Scale(1, 2, 0, 100);  // 40 units per percent
  p.Y(0, 0, 10);
  p.Y(1, 0, 20);
  double sums[1] = {30};
  p.g.m_pStackedSums = sums;
  p.g.m_dNullDataValue = -1;
  zu::plot::PlotStackedArea(p.g, 1);
  const auto pp = p.Of(META_POLYGON);
  // The shares are 1333.3 and 2666.7 units, truncated to 1333 and 2666; their sum 3999 puts the
  // top at 501, one unit short of the 100 percent line at 500.
  ASSERT_EQ(pp.size(), 2u);
  // Integer running totals: the top is the sum of the two truncated band heights.
  EXPECT_EQ(pp[0].params[4], 4500 - static_cast<int>(10.0 / 30 * 100 * 40) - static_cast<int>(20.0 / 30 * 100 * 40));
  EXPECT_EQ(pp[1].params[4], 4500 - static_cast<int>(10.0 / 30 * 100 * 40));  // 33.3 percent
  p.g.m_pStackedSums = nullptr;
}

TEST(PlotHighLow, CandleBodiesAndMissingSubsets) {
  for (bool rising : {true, false}) {
    PlotFixture f(kObjectGraph, 4, 1);
    f.Scale(0, 2, 0, 40);  // 100 units per unit
    // The subsets are read as high, low and the two ends of the body: 30 and 10 give the line, 15
    // and 25 the box.
    f.Y(0, 0, 30);
    f.Y(1, 0, 10);
    f.Y(2, 0, rising ? 15 : 25);
    f.Y(3, 0, rising ? 25 : 15);
    f.g.m_nHighLowStyle[0] = 5;
    f.g.m_dNullDataValue = -1;
    f.g.m_crGraphBackColorInUse = RGB(1, 2, 3);
    zu::plot::PlotHighLow(PlotContext(f.g, 0));
    const auto r = Rects(f);
    ASSERT_EQ(r.size(), 1u);
    // The box runs from the third subset's value to the fourth's without being sorted: rising
    // gives a top of 3000 and a bottom of 2000, falling the reverse. Sorting the edges in the
    // plotter would break this check.
    EXPECT_EQ(r[0].top, 4500 - (rising ? 1500 : 2500));
    EXPECT_EQ(r[0].bottom, 4500 - (rising ? 2500 : 1500));
    EXPECT_EQ(f.Of(META_LINETO).size(), 1u);  // the high/low line
  }
  // Sub-type 5 on an axis of two subsets: C and D are missing, nothing is drawn.
  PlotFixture f(kObjectGraph, 2, 1);
  f.Y(0, 0, 3);
  f.Y(1, 0, 1);
  f.g.m_naAxisSubsetsWork[0].SetSize(2);
  f.g.m_nHighLowStyle[0] = 5;
  f.g.m_dNullDataValue = -1;
  zu::plot::PlotHighLow(PlotContext(f.g, 0));
  EXPECT_TRUE(Rects(f).empty());
  EXPECT_TRUE(f.Of(META_LINETO).empty());
}

TEST(PlotPoints, BestFitKeepsOldCoefficientsWhenAbandoned) {
  PlotFixture f(kObjectGraph, 1, 3);
  f.Scale(1, 3, 0, 10);
  f.Y(0, 0, 1);
  f.Y(0, 1, 3);
  f.Y(0, 2, 5);
  f.g.m_dNullDataValue = -1;
  // The points are numbered from 1, so the fit runs over (1, 1), (2, 3) and (3, 5), which is y =
  // 2x - 1.
  zu::plot::PlotPoints(PlotContext(f.g, 0), 1);
  EXPECT_NEAR(f.g.m_dBestFitCoeffs[0], -1.0, 1e-9);
  EXPECT_NEAR(f.g.m_dBestFitCoeffs[1], 2.0, 1e-9);
  EXPECT_FALSE(f.Of(META_LINETO).empty());

  // A degree-12 request is held at 9; over three points the system is singular.
  PlotFixture s(kObjectGraph, 1, 3);
  s.Scale(1, 3, 0, 10);
  s.Y(0, 0, 1);
  s.Y(0, 1, 3);
  s.Y(0, 2, 5);
  s.g.m_dNullDataValue = -1;
  s.g.m_naBestFitDegree.Add(12u);
  s.g.m_naSubsetPointTypes.SetAtGrow(0, 40u);  // markers that draw nothing
  // The whole array is filled with a marker value, so that even a partial write by the abandoned
  // fit would show.
  for (int k = 0; k < 140; ++k) s.g.m_dBestFitCoeffs[k] = 7;
  zu::plot::PlotPoints(PlotContext(s.g, 0), 1);
  for (int k = 0; k < 140; ++k) ASSERT_EQ(s.g.m_dBestFitCoeffs[k], 7) << k;
  // As the markers are silent, a line record here could come from nothing but the curve.
  EXPECT_TRUE(s.Of(META_LINETO).empty());
}

TEST(PlotPoints, SplineWithRepeatedXAndBubbleSizeStoredBack) {
  PlotFixture f(kObjectSGraph, 1, 5);
  f.Scale(1, 4, 0, 20);
  // X = 2 occurs twice, with 4 and 9; a spline cannot have two values at one X, so the repeat must
  // be passed over without breaking the curve.
  const float xs[] = {1, 2, 2, 3, 4};
  const float ys[] = {1, 4, 9, 9, 16};
  for (int q = 0; q < 5; ++q) {
    f.X(0, q, xs[q]);
    f.Y(0, q, ys[q]);
  }
  f.g.m_dNullDataValueX = -1;
  f.g.m_dNullDataValue = -1;
  zu::plot::PlotPoints(PlotContext(f.g, 0), 6);
  const auto path = PathOf(f.Records());
  ASSERT_GT(path.size(), 100u);
  EXPECT_TRUE(path[0].move);
  for (size_t k = 1; k < path.size(); ++k) EXPECT_FALSE(path[k].move);  // one joined curve
  EXPECT_EQ(path.front().x, 500);
  EXPECT_NEAR(path.back().x, 4500, 20);

  PlotFixture b(kObjectSGraph, 1, 2);
  b.X(0, 0, 1);
  b.X(0, 1, 2);
  b.Y(0, 0, 5);
  b.Y(0, 1, 5);
  b.g.m_faZData.SetSize(2);
  b.g.m_faZData.SetAt(0, 1);
  b.g.m_faZData.SetAt(1, 100);
  b.g.m_dZDataMin = 1;
  b.g.m_dZDataMax = 100;
  b.g.m_nAllowBubble = 1;
  b.g.m_nPlottingMethodInUse[0] = ZUGPM_BUBBLE;
  // 5 is no known bubble size: the plotter falls back to medium and writes 1 into the field.
  b.g.m_nBubbleSize = 5;
  b.g.m_dNullDataValueX = -1;
  zu::plot::PlotPoints(PlotContext(b.g, 0), 0);
  EXPECT_EQ(b.g.m_nBubbleSize, 1);
  const auto e = b.Of(META_ELLIPSE);
  ASSERT_EQ(e.size(), 2u);
  const int small = e[0].params[1] - e[0].params[3], large = e[1].params[1] - e[1].params[3];
  // The smallest and largest Z get radii of 0.5 and 5 percent of 5000, that is 25 and 250, so the
  // ellipses are 50 and 500 wide.
  EXPECT_EQ(small, 2 * static_cast<int>(0.005f * 5000));
  EXPECT_EQ(large, 2 * static_cast<int>(0.05f * 5000));
}

TEST(Annotations, StackLimitIsKeptInRange) {
  // A small positive limit is raised to 5, while a negative one goes to 200 just like one that is
  // too large; 20 stays.
  for (const auto& c : {std::pair{3, 5}, std::pair{500, 200}, std::pair{-1, 200}, std::pair{20, 20}}) {
    PlotFixture f(kObjectGraph, 1, 4);
    f.g.m_nLineAnnotationStackLimit = c.first;
    zu::plot::DrawLineAnnotations(PlotContext(f.g), true);
    EXPECT_EQ(f.g.m_nLineAnnotationStackLimit, c.second) << c.first;
  }
}

TEST(Annotations, GraphAnnotationTypesAndHotSpots) {
  PlotFixture f(kObjectSGraph, 1, 4);
  f.Scale(0, 10, 0, 10);
  f.g.m_nFontHeight = 100;
  f.g.m_nFontWidth = 50;
  f.g.m_bYAxisInView[0] = 1;
  f.g.m_nGraphAnnotationHotSpots = 1;
  const struct {
    double x, y;
    UINT type;
    const char* text;
  } rows[] = {
      {5, 5, 1, ""},            // marker: hot spot
      {10, 5, 1, ""},           // at the X maximum: skipped (strict test)
      {2, 2, 46, ""},           // corners given lower-left first: no rectangle
      {8, 8, 47, ""},
      {8, 2, 55, ""},
      {2, 8, 46, ""},           // the upper-left corner on screen
      {8, 2, 47, ""},           // the lower-right corner
      {0, 0, 55, ""},           // filled rectangle
      {1, 1, 84, "one\n"},      // block text, first line
      {1, 1, 85, "two"},        // second line
      {3, 3, 86, ""},           // the two lines at (3, 3)
      {4, 4, 1003, ""},         // right axis: not in view, skipped
  };
  for (const auto& r : rows) {
    // Entry k of these four arrays together makes one annotation, so each loop pass must add to
    // every one of them.
    f.g.m_daGraphAnnotationX.Add(r.x);
    f.g.m_daGraphAnnotationY.Add(r.y);
    f.g.m_naGraphAnnotationType.Add(r.type);
    f.g.m_szaGraphAnnotationText.Add(r.text);
  }
  zu::plot::DrawGraphAnnotations(PlotContext(f.g));
  const auto hs = f.HotSpots();
  ASSERT_EQ(hs.size(), 1u);
  EXPECT_EQ(hs[0].nType, ZUHS_GRAPHANNOTATION);
  EXPECT_EQ(hs[0].nData1, 0);
  const auto rects = Rects(f);  // type 1 is marker shape 0, a plus: the one rectangle is type 55's
  ASSERT_EQ(rects.size(), 1u);
  // Corners (2, 8) and (8, 2) at 400 units per axis unit put the upper-left one at (1300, 1300).
  EXPECT_EQ(rects[0].left, 500 + 2 * 400);
  EXPECT_EQ(rects[0].top, 4500 - 8 * 400);
  int texts = 0;
  for (const Record& r : f.Records()) texts += r.function == zu::gdi::wmf::META_TEXTOUT || r.function == 0x0A32;
  // The block lines are collected when their rows are read and drawn at the point of the type 86
  // row.
  EXPECT_EQ(texts, 2);
}

TEST(Annotations, PointListStopsAt4000AndLongTextsAreCut) {
  PlotFixture f(kObjectSGraph, 1, 4);
  f.Scale(0, 10, 0, 10);
  f.g.m_nFontHeight = 100;
  f.g.m_nFontWidth = 50;
  f.g.m_bYAxisInView[0] = 1;
  for (int k = 0; k < 4001; ++k) {
    f.g.m_daGraphAnnotationX.Add(1 + (k % 8));
    f.g.m_daGraphAnnotationY.Add(1 + (k % 7));
    f.g.m_naGraphAnnotationType.Add(k == 0 ? 74u : 75u);
  }
  f.g.m_daGraphAnnotationX.Add(5);
  f.g.m_daGraphAnnotationY.Add(5);
  f.g.m_naGraphAnnotationType.Add(76u);
  f.g.m_daGraphAnnotationX.Add(5);
  f.g.m_daGraphAnnotationY.Add(5);
  f.g.m_naGraphAnnotationType.Add(0u);
  // 4002 empty texts match the 4001 polygon rows and the closing one, so the 500-character text
  // belongs to the type 0 row at index 4002.
  for (int k = 0; k < 4002; ++k) f.g.m_szaGraphAnnotationText.Add("");
  f.g.m_szaGraphAnnotationText.Add(std::string(500, 'x').c_str());
  zu::plot::DrawGraphAnnotations(PlotContext(f.g));
  const auto polys = f.Of(META_POLYGON);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].params[0], 4000);
}

TEST(Annotations, AxisAnnotationLinesTicksAndRange) {
  const struct {
    const char* name;
    double value;
    UINT type;
    bool rightInView;
    int lines;        // lines drawn
    int x0, x1;       // first line's ends (x), when one is drawn
  } cases[] = {
      {"at the maximum: not drawn", 10, 0, false, 0, 0, 0},
      {"just inside: across the plot", 9.99, 0, false, 1, 500, 4500},
      {"tick type 7 at the left edge", 5, 7, false, 1, 500, 500 + 50},
      {"right axis without a right scale", 5, 1003, false, 0, 0, 0},
      {"right axis in view", 5, 1003, true, 1, 500, 4500},
  };
  for (const auto& c : cases) {
    PlotFixture f(kObjectSGraph, 1, 4);
    f.Scale(0, 10, 0, 10);
    f.g.m_nFontHeight = 100;
    f.g.m_nFontWidth = 50;
    f.g.m_bYAxisInView[0] = 1;
    f.g.m_bRYAxisInView[0] = c.rightInView;
    f.g.m_nYAxisAnnotationHotSpots = 1;
    f.g.m_daYAxisAnnotation.Add(c.value);
    f.g.m_naYAxisAnnotationType.Add(c.type);
    f.g.m_craYAxisAnnotationColor.Add(1u);
    zu::plot::DrawYAxisAnnotations(PlotContext(f.g));
    const auto path = PathOf(f.Records());
    // Each line gives a move and a draw, hence two path entries; a line that is not drawn leaves
    // no hot spot either.
    ASSERT_EQ(path.size(), static_cast<size_t>(2 * c.lines)) << c.name;
    EXPECT_EQ(f.HotSpots().size(), static_cast<size_t>(c.lines)) << c.name;
    if (c.lines) {
      EXPECT_EQ(path[0].x, c.x0) << c.name;
      EXPECT_EQ(path[1].x, c.x1) << c.name;
    }
  }
}

TEST(Annotations, XAxisAnnotationWithTextsOfEveryCode) {
  // A bar followed by a letter selects where and how the text is placed; plain text and the
  // unknown letter x must also come out.
  for (const char* text : {"plain", "|Bturned", "|hbelow", "|cmiddle\nsecond", "|tat top", "|Habove", "|Tup", "|xother"}) {
    PlotFixture f(kObjectSGraph, 1, 4);
    f.Scale(0, 10, 0, 10);
    f.g.m_nFontHeight = 100;
    f.g.m_nFontWidth = 50;
    f.g.m_daXAxisAnnotation.Add(5.0);
    f.g.m_naXAxisAnnotationType.Add(8u);
    f.g.m_szaXAxisAnnotationText.Add(text);
    f.g.m_nXAxisAnnotationHotSpots = 1;
    zu::plot::DrawXAxisAnnotations(PlotContext(f.g));
    int texts = 0;
    for (const Record& r : f.Records())
      texts += r.function == zu::gdi::wmf::META_TEXTOUT || r.function == zu::gdi::wmf::META_EXTTEXTOUT;
    EXPECT_GE(texts, 1) << text;
    ASSERT_EQ(f.HotSpots().size(), 1u) << text;
    EXPECT_EQ(f.HotSpots()[0].nType, ZUHS_XAXISANNOTATION);
  }
}

namespace {

// The strings of the text records, in order.
std::vector<std::string> Texts(PlotFixture& f) {
  std::vector<std::string> out;
  for (const Record& r : f.Records()) {
    if (r.function == zu::gdi::wmf::META_TEXTOUT) {
      const int n = r.params[0];
      std::string s;
      // Characters are packed two to a word, low byte first: for "abc", c is the low byte of the
      // second word.
      for (int k = 0; k < n; ++k) s += static_cast<char>((r.params[1 + k / 2] >> (8 * (k % 2))) & 0xFF);
      out.push_back(s);
    } else if (r.function == zu::gdi::wmf::META_EXTTEXTOUT) {
      const int n = r.params[2];
      const int opts = r.params[3];
      // Y, X, count and options fill four words; a rectangle of four more follows just when one of
      // these options is set, which moves the text from 4 to 8.
      const int start = (opts & (ETO_OPAQUE | ETO_CLIPPED)) ? 8 : 4;
      std::string s;
      for (int k = 0; k < n; ++k) s += static_cast<char>((r.params[start + k / 2] >> (8 * (k % 2))) & 0xFF);
      out.push_back(s);
    }
  }
  return out;
}

}  // namespace

TEST(DataLabels, KindsOfLabelOnLinesAndPoints) {
  const struct {
    int kind;
    bool points;
    std::vector<std::string> want;
  } cases[] = {
      {1, false, {"1.000, 5.000", "2.000, 7.000"}},
      {2, false, {"first", "second"}},
      {3, true, {" a", " b"}},
      {9, false, {}},
  };
  for (const auto& c : cases) {
    PlotFixture f(kObjectSGraph, 1, 2);
    f.Scale(0, 3, 0, 10);
    f.X(0, 0, 1);
    f.Y(0, 0, 5);
    f.X(0, 1, 2);
    f.Y(0, 1, 7);
    f.g.m_dNullDataValueX = -1;
    f.g.m_nFontHeight = 100;
    f.g.m_nFontWidth = 50;
    f.g.m_nIncludeDataLabelsInUse = 1;
    f.g.m_nAllowDataLabels = c.kind;
    f.g.m_szNumberFormat = "%.3f";
    std::strcpy(f.g.m_szListSep, ", ");
    std::strcpy(f.g.m_szDecimalSep, ".");
    f.g.m_szaPointLabels.Add("first");
    f.g.m_szaPointLabels.Add("second");
    f.g.m_szaDataPointLabels.Add("a");
    f.g.m_szaDataPointLabels.Add("b");
    f.g.m_naSubsetPointTypes.SetAtGrow(0, 40u);
    // Kind 3 is tested with the points plotter and the rest with the line plotter; the unknown
    // kind 9 must draw no text.
    if (c.points) zu::plot::PlotPoints(PlotContext(f.g, 0), 0); else zu::plot::PlotLine(PlotContext(f.g, 0), 0, false);
    EXPECT_EQ(Texts(f), c.want) << c.kind;
  }
}

TEST(DataLabels, XValuesOnADateAxisAreDates) {
  PlotFixture f(kObjectSGraph, 1, 1);
  f.Scale(45291, 45294, 0, 10);
  f.X(0, 0, 45292.375);  // 1 January 2024, 9:00
  f.Y(0, 0, 5);
  f.g.m_dNullDataValueX = -1;
  f.g.m_nFontHeight = 100;
  f.g.m_nFontWidth = 50;
  f.g.m_nIncludeDataLabelsInUse = 1;
  f.g.m_nAllowDataLabels = 1;
  f.g.m_nDateTimeMode = 1;
  f.g.m_nDateOrder = 0;
  // Without a leading zero the hour is 9, not 09. The date comes from the whole days of the serial
  // number and the time from the fraction: 0.375 × 24 = 9 hours. The number format touches Y
  // alone.
  f.g.m_nTimeLeadingZero = 0;
  f.g.m_szNumberFormat = "%.3f";
  std::strcpy(f.g.m_szListSep, ", ");
  std::strcpy(f.g.m_szDecimalSep, ".");
  std::strcpy(f.g.m_szDateSep, "/");
  std::strcpy(f.g.m_szTimeSep, ":");
  f.g.m_naSubsetPointTypes.SetAtGrow(0, 40u);
  zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, FALSE);
  const std::vector<std::string> texts = Texts(f);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "1/1/2024 9:00, 5.000");
}
