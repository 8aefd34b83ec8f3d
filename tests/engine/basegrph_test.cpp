// BaseGrph: the graph settings of a new object, InitDefaults and the longest-value search.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "engine/BaseGrph.h"

namespace {

// Checks the state a BaseGrph has after InitDefaults, then the search for the cell whose value
// prints longest, and last its destructor and date hooks. The defaults are read through tables of
// member pointers, so one loop covers many settings. The search takes its input from the object's
// data arrays and the subset and point counts, and leaves the width and the cell index in two
// members, which each new search overwrites. Its fixture therefore fills the data first, calls the
// search and then reads both members.
class BaseGrphTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(g.InitDefaults()); }
  BaseGrph g;
};

TEST_F(BaseGrphTest, PerAxisSettingsHoldTheirDefaultOnEveryAxis) {
  // The 6 is part of the member's type, so a setting whose array has another length does not
  // compile in this table. The loop below indexes these arrays up to kMaxAxes, which must not
  // exceed 6.
  struct IntCase { const char* name; int (BaseGrph::*member)[6]; int expected; };
  const IntCase ints[] = {
      {"m_nPlotFromZero", &BaseGrph::m_nPlotFromZero, 1},
      {"m_nYAxisScaleType", &BaseGrph::m_nYAxisScaleType, 1},
      {"m_nRYAxisScaleType", &BaseGrph::m_nRYAxisScaleType, 1},
      {"m_nYAxisColor", &BaseGrph::m_nYAxisColor, 1},
      {"m_nRYAxisColor", &BaseGrph::m_nRYAxisColor, 1},
      {"m_nPlottingMethod", &BaseGrph::m_nPlottingMethod, 0},
      {"m_nComparisonSubsets", &BaseGrph::m_nComparisonSubsets, 0},
      {"m_nYAxisRangeControl", &BaseGrph::m_nYAxisRangeControl, 0},
      {"m_nShowRYAxis", &BaseGrph::m_nShowRYAxis, 0},
      {"m_nYAxisWholeNumbers", &BaseGrph::m_nYAxisWholeNumbers, 0},
  };
  struct DoubleCase { const char* name; double (BaseGrph::*member)[6]; double expected; };
  const DoubleCase doubles[] = {
      {"m_dYAxisManualMin", &BaseGrph::m_dYAxisManualMin, 0.0},
      {"m_dYAxisManualMax", &BaseGrph::m_dYAxisManualMax, 100.0},
      {"m_dRYAxisManualMax", &BaseGrph::m_dRYAxisManualMax, 100.0},
      {"m_dYAxisMinorTick", &BaseGrph::m_dYAxisMinorTick, 1.0},
      {"m_dYAxisMajorTick", &BaseGrph::m_dYAxisMajorTick, 1.0},
      {"m_dRYAxisMinorTick", &BaseGrph::m_dRYAxisMinorTick, 1.0},
      {"m_dRYAxisMajorTick", &BaseGrph::m_dRYAxisMajorTick, 1.0},
      {"m_dYAxisZoomMin", &BaseGrph::m_dYAxisZoomMin, 0.0},
      {"m_dYAxisZoomMax", &BaseGrph::m_dYAxisZoomMax, 100.0},
      {"m_dRYAxisZoomMin", &BaseGrph::m_dRYAxisZoomMin, 0.0},
      {"m_dRYAxisZoomMax", &BaseGrph::m_dRYAxisZoomMax, 100.0},
  };
  for (int axis = 0; axis < kMaxAxes; ++axis) {
    // The parentheses are needed because indexing binds tighter than the member-pointer operator.
    // The name travels in the row since a member pointer cannot be printed usefully.
    for (const IntCase& c : ints) EXPECT_EQ((g.*c.member)[axis], c.expected) << c.name << " axis " << axis;
    for (const DoubleCase& c : doubles)
      EXPECT_EQ((g.*c.member)[axis], c.expected) << c.name << " axis " << axis;
    EXPECT_EQ(std::string(g.m_szYAxisLabel[axis]), "Y Axis") << axis;
    EXPECT_EQ(std::string(g.m_szRYAxisLabel[axis]), "Right Y Axis") << axis;
    EXPECT_TRUE(g.m_szYAxisPrefixSuffix[axis].IsEmpty()) << axis;
    EXPECT_TRUE(g.m_szRYAxisPrefixSuffix[axis].IsEmpty()) << axis;
  }
}

TEST_F(BaseGrphTest, ScalarSettingsWithANonZeroDefault) {
  struct Case { const char* name; int BaseGrph::*member; int expected; };
  // Some defaults of 0 are pinned here too, such as m_nAllowStep and m_nMinTickSpacing, so
  // switching one of them on by default fails this test.
  const Case cases[] = {
      {"m_nXAxisScaleType", &BaseGrph::m_nXAxisScaleType, 1},
      {"m_nTXAxisScaleType", &BaseGrph::m_nTXAxisScaleType, 1},
      {"m_nXAxisColor", &BaseGrph::m_nXAxisColor, 1},
      {"m_nTXAxisColor", &BaseGrph::m_nTXAxisColor, 1},
      {"m_nXTickEveryPoint", &BaseGrph::m_nXTickEveryPoint, 1},
      {"m_nAllowPlotCustomization", &BaseGrph::m_nAllowPlotCustomization, 1},
      {"m_nAllowLine", &BaseGrph::m_nAllowLine, 1},
      {"m_nAllowBestFitCurveII", &BaseGrph::m_nAllowBestFitCurveII, 1},
      {"m_nAllowStick", &BaseGrph::m_nAllowStick, 1},
      {"m_nAllowDataLabels", &BaseGrph::m_nAllowDataLabels, 1},
      {"m_nAllowStep", &BaseGrph::m_nAllowStep, 0},
      {"m_nAllowRibbon", &BaseGrph::m_nAllowRibbon, 0},
      {"m_nAllowHorzBarStacked", &BaseGrph::m_nAllowHorzBarStacked, 0},
      {"m_nAllowContourColors", &BaseGrph::m_nAllowContourColors, 0},
      {"m_nAutoScaleData", &BaseGrph::m_nAutoScaleData, 1},
      {"m_nAutoScalePadding", &BaseGrph::m_nAutoScalePadding, 5},
      {"m_nCursorDataLimit", &BaseGrph::m_nCursorDataLimit, 6000},
      {"m_nDataHotSpotLimit", &BaseGrph::m_nDataHotSpotLimit, 32000},
      {"m_nLineAnnotationTextSize", &BaseGrph::m_nLineAnnotationTextSize, 50},
      {"m_nAxisAnnotationTextSize", &BaseGrph::m_nAxisAnnotationTextSize, 50},
      {"m_nPointScrollPos", &BaseGrph::m_nPointScrollPos, 1},
      {"m_nNoStackedData", &BaseGrph::m_nNoStackedData, 1},
      {"m_nPointLabelTarget", &BaseGrph::m_nPointLabelTarget, 10},
      {"m_nPointLabelThreshold", &BaseGrph::m_nPointLabelThreshold, 25},
      {"m_nDataPointSize", &BaseGrph::m_nDataPointSize, 1},
      {"m_nBubbleSize", &BaseGrph::m_nBubbleSize, 1},
      {"m_nSplineOption", &BaseGrph::m_nSplineOption, 1},
      {"m_nPlotLineOption", &BaseGrph::m_nPlotLineOption, 8},
      {"m_nMaxPointsToGraph", &BaseGrph::m_nMaxPointsToGraph, 100},
      {"m_nAppendToEnd", &BaseGrph::m_nAppendToEnd, 1},
      {"m_nMinTickSpacing", &BaseGrph::m_nMinTickSpacing, 0},
      {"m_nZoomBottomAxis", &BaseGrph::m_nZoomBottomAxis, 0},
      {"m_nCurrentAxis", &BaseGrph::m_nCurrentAxis, 0},
      {"m_nMaxPointsForShadows", &BaseGrph::m_nMaxPointsForShadows, 0},
      {"m_bPointXAxis", &BaseGrph::m_bPointXAxis, 1},
      {"m_nZoomMinDrag", &BaseGrph::m_nZoomMinDrag, 20},
      {"m_nZoomMinDrag2", &BaseGrph::m_nZoomMinDrag2, 20},
      {"m_nSubsetScrollPos", &BaseGrph::m_nSubsetScrollPos, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(g.*c.member, c.expected) << c.name;
  // Exact comparison is fine for these floats, because each expected value can be held in single
  // precision without rounding.
  EXPECT_EQ(g.m_fClampLow, -10000.0f);
  EXPECT_EQ(g.m_fClampHigh, 15000.0f);
  EXPECT_EQ(g.m_fReservedFactor, 1.0f);
  EXPECT_EQ(g.m_fLegendFontSizeFactor, 1.0f);
  // The line gap threshold below is compared exactly as well, so a default stored as a double 1e37
  // would fail: it differs from the single-precision value after the eighth digit.
  EXPECT_EQ(g.m_dZAxisManualMax, 100.0);
  // 1e37 held in single precision.
  EXPECT_EQ(g.m_dLineGapThreshold, 9.999999933815813e36);
}

TEST_F(BaseGrphTest, ZoomRangesRunFromZeroToOneHundred) {
  EXPECT_EQ(g.m_dXAxisZoomMin, 0.0);
  EXPECT_EQ(g.m_dXAxisZoomMax, 100.0);
  for (int axis = 0; axis < kMaxAxes; ++axis) {
    EXPECT_EQ(g.m_dYAxisZoomMin[axis], 0.0);
    EXPECT_EQ(g.m_dYAxisZoomMax[axis], 100.0);
  }
}

TEST_F(BaseGrphTest, InitDefaultsSetsTitlesLimitLabelsAndTheMarkerAndLineLists) {
  EXPECT_EQ(std::string(g.m_szXAxisLabel), "X Axis");
  EXPECT_EQ(std::string(g.m_szTXAxisLabel), "Top X Axis");
  EXPECT_EQ(std::string(g.m_szUpperLimitLabel), "Upper");
  EXPECT_EQ(std::string(g.m_szLowerLimitLabel), "Lower");
  EXPECT_EQ(std::string(g.m_szLeftLimitLabel), "Left");
  EXPECT_EQ(std::string(g.m_szRightLimitLabel), "Right");
  EXPECT_TRUE(g.m_szXAxisPrefixSuffix.IsEmpty());
  // The first twelve marker types are 0 to 11, each once in a mixed order, and then the list
  // starts again with 3 and 9. The seven line types simply run through twice.
  const UINT points[14] = {3, 9, 5, 11, 1, 0, 2, 4, 8, 10, 7, 6, 3, 9};
  const UINT lines[14] = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6};
  // The sizes are asserted, not just expected, so that a short list ends the test before GetAt
  // reads past its end.
  ASSERT_EQ(g.m_naSubsetPointTypes.GetSize(), 14);
  ASSERT_EQ(g.m_naSubsetLineTypes.GetSize(), 14);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(g.m_naSubsetPointTypes.GetAt(i), points[i]) << i;
    EXPECT_EQ(g.m_naSubsetLineTypes.GetAt(i), lines[i]) << i;
  }
  EXPECT_EQ(g.m_naPointLabelIntervals.GetSize(), 0);
  // An engine object of no chart type gets no sample X data.
  EXPECT_EQ(g.m_faXData.GetSize(), 0);
  // The Y data does get its four sample values, although the X data stays empty.
  EXPECT_EQ(g.m_faYData.GetSize(), 4);
}

TEST_F(BaseGrphTest, InitDefaultsReplacesListsAHostFilledBefore) {
  // A separate object is needed because the fixture's own has already been through InitDefaults.
  BaseGrph other;
  other.m_naSubsetPointTypes.Add(77);
  other.m_naPointLabelIntervals.Add(5);
  ASSERT_TRUE(other.InitDefaults());
  // Appending instead of replacing would give 15 entries with 77 in front.
  EXPECT_EQ(other.m_naSubsetPointTypes.GetSize(), 14);
  EXPECT_EQ(other.m_naSubsetPointTypes.GetAt(0), 3u);
  EXPECT_EQ(other.m_naPointLabelIntervals.GetSize(), 0);
}

// The fixture does not call InitDefaults, so the searches run on a newly constructed object plus
// whatever the test sets.
class LongestValue : public ::testing::Test {
 protected:
  // The counts are given apart from the values, so a test can claim more cells than there is data,
  // or a negative number of them. The double data is left alone.
  void Fill(std::initializer_list<float> values, int subsets, int points) {
    g.m_faYData.RemoveAll();
    for (float v : values) g.m_faYData.Add(v);
    g.m_nSubsets = subsets;
    g.m_nPoints = points;
  }
  BaseGrph g;
};

TEST_F(LongestValue, LongestTextWinsAndTheFirstOfEqualLengthsKeepsTheIndex) {
  struct Case { std::initializer_list<float> values; int width; int cell; };
  // Values are measured as text with three decimals, sign included: 5.5 is "5.500" with 5
  // characters, and 100 is "100.000" with 7. Magnitude does not matter, so -12.25 beats 5.5 by its
  // length.
  const Case cases[] = {
      {{5.5f, -12.25f}, 7, 1},        // "-12.250"
      {{12.5f, 34.5f, 1.0f}, 6, 0},   // equal lengths: the first
      {{1.0f, 2.0f, 100.0f}, 7, 2},
      {{-0.5f}, 6, 0},
  };
  for (const Case& c : cases) {
    Fill(c.values, 1, static_cast<int>(c.values.size()));
    g.FindLongestValueText();
    EXPECT_EQ(g.m_nWidestValueWidth, c.width);
    // Despite its name, m_fWidestValue holds the index of the winning cell, kept as a float.
    EXPECT_EQ(g.m_fWidestValue, c.cell);
  }
}

TEST_F(LongestValue, CellsRunSubsetBySubsetWhateverTheDataOrder) {
  // Two subsets of two points: the long value at cell 3 is subset 1, point 1.
  Fill({1, 2, 3, 12345}, 2, 2);
  g.m_nDataOrder = 0;
  g.FindLongestValueText();
  // The index is subset times points plus point, here 1 * 2 + 1 = 3. The text "12345.000" has 9
  // characters.
  EXPECT_EQ(g.m_fWidestValue, 3);
  EXPECT_EQ(g.m_nWidestValueWidth, 9);
}

TEST_F(LongestValue, ATextLongerThanThirtyNineCharactersIsNeverChosen) {
  // FLT_MAX has 39 digits before the point, so with ".000" it needs 43 characters and is passed
  // over. The 1 beside it wins with "1.000".
  Fill({FLT_MAX, 1.0f}, 1, 2);
  g.FindLongestValueText();
  EXPECT_EQ(g.m_nWidestValueWidth, 5);
  EXPECT_EQ(g.m_fWidestValue, 1);
  // With no other candidate, width and index both end at 0, so a width of 0 is what tells "nothing
  // found" from "cell 0 won".
  Fill({FLT_MAX}, 1, 1);
  g.FindLongestValueText();
  EXPECT_EQ(g.m_nWidestValueWidth, 0);
  EXPECT_EQ(g.m_fWidestValue, 0);
}

TEST_F(LongestValue, CellsBeyondTheDataReadAsZero) {
  // Three million cells are claimed for a single stored value. The search must neither read past
  // the array nor let a later "0.000" of equal length take the index from cell 0.
  Fill({1}, 3, 1000000);
  g.FindLongestValueText();
  EXPECT_EQ(g.m_nWidestValueWidth, 5);  // "1.000" and "0.000"
  EXPECT_EQ(g.m_fWidestValue, 0);
  // Four cells without any data still count as zeros, which is why the width is 5 and not 0.
  Fill({}, 2, 2);
  g.FindLongestValueText();
  EXPECT_EQ(g.m_nWidestValueWidth, 5);
  EXPECT_EQ(g.m_fWidestValue, 0);
  // Negative counts mean no cells at all.
  Fill({-123.5f}, -1, 4);
  g.FindLongestValueText();
  EXPECT_EQ(g.m_nWidestValueWidth, 0);
}

TEST_F(LongestValue, DoubleYDataIsReadWhenSwitchedOn) {
  Fill({1, 2}, 1, 2);
  g.m_daYData.Add(1.0);
  g.m_daYData.Add(-1234567.0);
  // The switch selects the second array. Its -1234567 prints as "-1234567.000", 12 characters at
  // cell 1, while the float data would have given width 5 at cell 0.
  g.m_nDoubleYData = 1;
  g.FindLongestValueText();
  EXPECT_EQ(g.m_nWidestValueWidth, 12);
  EXPECT_EQ(g.m_fWidestValue, 1);
}

// Float data is searched by its bits; the same values as double data are searched by value.
// Both must choose the same cell and width, over seeded runs of every kind of value.
TEST_F(LongestValue, FloatBitsAnswerAsTheDoubleValues) {
  // The fixed seed makes a failing round repeatable with the same standard library; the sequence
  // of a distribution may differ between libraries.
  std::mt19937 rng(4242);
  // These values sit where bits and printed text are easy to get wrong: signed zeros, NaNs,
  // infinities, the smallest subnormals and a text that is too long. 999.9995f is stored as about
  // 999.99951 and rounds up to "1000.000", gaining a digit, while -99.9995f is stored just short
  // of the midpoint and stays at "-99.999".
  const float special[] = {0.0f, -0.0f, NAN, -NAN, INFINITY, -INFINITY, FLT_MAX, -FLT_MAX, 1e-45f, -1e-45f,
                           999.9995f, -99.9995f, 1e9f, -1e9f};
  for (int round = 0; round < 300; ++round) {
    const int n = static_cast<int>(rng() % 12) + 1;
    g.m_faYData.RemoveAll();
    g.m_daYData.RemoveAll();
    for (int i = 0; i < n; ++i) {
      float v;
      if (rng() % 3 == 0) {
        v = special[rng() % std::size(special)];
      } else {
        std::uniform_real_distribution<float> mantissa(-10.0f, 10.0f);
        // The exponent runs from -4 to 9, so the values go from ones that print as zero to ones
        // with ten digits before the point.
        v = mantissa(rng) * std::pow(10.0f, static_cast<float>(rng() % 14) - 4.0f);
      }
      g.m_faYData.Add(v);
      // Widening a float to double is exact, so both arrays hold the same numbers and any
      // difference comes from the search itself.
      g.m_daYData.Add(static_cast<double>(v));
    }
    g.m_nSubsets = 1;
    g.m_nPoints = n;
    // The previous round left the switch at 1, so without this reset both searches would read the
    // double data and the comparison would prove nothing.
    g.m_nDoubleYData = 0;
    g.FindLongestValueText();
    // The first result must be saved here, because the second search writes to the same two
    // members.
    const int width = g.m_nWidestValueWidth;
    const float cell = g.m_fWidestValue;
    g.m_nDoubleYData = 1;
    g.FindLongestValueText();
    ASSERT_EQ(width, g.m_nWidestValueWidth) << "round " << round;
    ASSERT_EQ(cell, g.m_fWidestValue) << "round " << round;
  }
}

TEST(BaseGrphDestruction, FreesTheStackedSums) {
  // LeakSanitizer reports the buffer if the destructor leaves it.
  auto g = std::make_unique<BaseGrph>();
  // From here on the graph owns the buffer, so the test must not delete it. It is allocated as an
  // array, which the release in the destructor has to match.
  g->m_pStackedSums = new double[16]();
  g.reset();
  // Without a leak checker this shows only that destruction completes.
  SUCCEED();
}

TEST(BaseGrphVirtuals, DateAxisHooksOfTheEngineLeaveTheirArgumentsAlone) {
  BaseGrph g;
  // The fields are set to non-zero values where a hook might act, and the date is later compared
  // byte by byte with its copy, so a change to any field shows, not only to those a hook is meant
  // to handle.
  ZUDateTime date = {3, 4, 99, 1, 2, 3, 0, 0};
  const ZUDateTime before = date;
  double serial = 36000.5;
  g.AddTimeToDate(1, 2, 3, &date);
  g.AlignDateToUnit(2, &date);
  g.StepDateByUnit(2, &serial, &date);
  EXPECT_EQ(std::memcmp(&date, &before, sizeof date), 0);
  EXPECT_EQ(serial, 36000.5);
}

}  // namespace
