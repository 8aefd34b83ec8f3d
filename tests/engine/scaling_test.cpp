// BaseGrph scaling pass, view ranges, histogram and statistics subsets, checked against
// hand-computed values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "engine/valuelength.h"

namespace {

// -99999 is a whole number that float stores exactly, so a null written through the float array
// still compares equal to this marker when it is read back.
constexpr double kNull = -99999.0;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Each test gets its own graph with defaults applied. Within one test the graph keeps its state
// between passes, so tests that run several cases put back the fields that an earlier pass may
// have written.
class ScalingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.m_nObjectType = kObjectGraph;
    ASSERT_TRUE(g.InitDefaults());
    g.m_dNullDataValue = kNull;  // so that 0 counts as data
  }
  // Subsets given subset by subset.
  void SetData(const std::vector<std::vector<double>>& subsets) {
    // The first subset sets the point count, so the list must not be empty and no later subset may
    // be shorter than the first. Only the two counts and the float Y array change here: scale
    // powers, limits, comparison counts and pending statistics codes carry over from earlier
    // passes.
    g.m_nSubsets = static_cast<int>(subsets.size());
    g.m_nPoints = static_cast<int>(subsets[0].size());
    g.m_faYData.SetSize(g.m_nSubsets * g.m_nPoints);
    for (int s = 0; s < g.m_nSubsets; ++s)
      for (int p = 0; p < g.m_nPoints; ++p)
        g.m_faYData.SetAt(s * g.m_nPoints + p, static_cast<float>(subsets[static_cast<size_t>(s)][static_cast<size_t>(p)]));
  }
  // Uses the same subset-by-subset index as SetData, so it reads subsets appended by a pass as
  // well: with 3 subsets of 2 points, the first added subset starts at cell 6.
  double Y(int s, int p) const { return g.m_faYData.GetAt(s * g.m_nPoints + p); }
  BaseGrph g;
};

TEST_F(ScalingTest, AutomaticRangesAreWrittenBack) {
  struct Case { std::vector<double> data; double min, max; };
  // Padding is 5 % of the span on each side: 3..12 spans 9, so 0.45 gives 2.55..12.45. A flat set
  // is first opened by 10 %, so 7 becomes 6.3..7.7 and padding of 0.07 gives 6.23..7.77; flat zero
  // opens to -1..1 instead. Padding stops at zero when the data lies on one side of it: -0.2 +
  // 0.59 would pass zero, so the maximum becomes 0.
  const Case cases[] = {
      {{7, 7, 7, 7}, 6.23, 7.77},
      {{0, 0, 0}, -1.1, 1.1},
      {{3, 6, 9, 12}, 2.55, 12.45},
      {{0, 6, 12}, 0.0, 12.6},
      {{-0.2, 6, 12}, -0.81, 12.61},
      {{-12, -6, -0.2}, -12.59, 0.0},
      {{5, 100, 500}, 0.0, 524.75},           // the padded minimum would cross zero
      {{1, kNaN, 3, kInf, -kInf}, 0.9, 3.1},   // values that are not finite are skipped
      {{kNull, kNull}, 0.0, 105.0},            // no data: the manual pair 0..100, padded
  };
  for (const Case& c : cases) {
    SetData({c.data});
    // A pass writes its result into the manual pair, so the pair is put back for each case. The
    // case without data depends on it, because it falls back to 0..100.
    g.m_nYAxisRangeControl[0] = 0;
    g.m_dYAxisManualMin[0] = 0.0;
    g.m_dYAxisManualMax[0] = 100.0;
    ASSERT_TRUE(g.Reinitialize()) << c.data[0];
    EXPECT_NEAR(g.m_dYAxisManualMin[0], c.min, 1e-5) << c.data[0];
    EXPECT_NEAR(g.m_dYAxisManualMax[0], c.max, 1e-5) << c.data[0];
    // Exact equality is intended: the range in use and the value written back must be the same
    // number, not merely close.
    EXPECT_EQ(g.m_dYAxisRangeMin[0], g.m_dYAxisManualMin[0]);
    EXPECT_NEAR(g.m_dYAxisSpan[0], c.max - c.min, 1e-5);
  }
}

TEST_F(ScalingTest, ManualControlsAndPadding) {
  struct Case { int control; double manMin, manMax; int padding; double min, max; };
  // Control 0 takes both ends from the data, 1 keeps the manual minimum, 2 the manual maximum and
  // 3 both. Only a computed end is padded, by a share of the mixed span: manual 1 with data
  // maximum 12 spans 11, so the maximum is 12 + 0.55. Likewise 20 - 3 = 17 gives a minimum of 3 -
  // 0.85 = 2.15.
  const Case cases[] = {
      {1, 1.0, 100.0, 5, 1.0, 12.55},
      {2, 0.0, 20.0, 5, 2.15, 20.0},
      {3, 2.0, 30.0, 5, 2.0, 30.0},
      {3, 30.0, 2.0, 5, 27.2, 4.8},  // max below min: moved by 10 % of the gap each way
      {0, 0.0, 0.0, -50, 3.0, 12.0},  // negative padding counts as none
      {0, 0.0, 0.0, 0, 3.0, 12.0},
      {3, kNaN, kInf, 5, 0.0, 100.0},  // host values that are not finite fall back
  };
  for (const Case& c : cases) {
    SetData({{3, 6, 9, 12}});
    g.m_nYAxisRangeControl[0] = c.control;
    g.m_dYAxisManualMin[0] = c.manMin;
    g.m_dYAxisManualMax[0] = c.manMax;
    g.m_nAutoScalePadding = c.padding;
    const bool ok = g.Reinitialize();
    // Comparisons with NaN are false, so the row holding NaN and infinity does not enter this
    // branch and is checked against its fallback of 0..100 below. For the reversed row the gap is
    // 28, so 30 drops by 2.8 to 27.2 and 2 rises by 2.8 to 4.8.
    if (c.control == 3 && c.manMin > c.manMax) {
      // The repaired pair is still reversed; ordering swaps it.
      ASSERT_TRUE(ok);
      EXPECT_NEAR(g.m_dYAxisRangeMin[0], 4.8, 1e-9);
      EXPECT_NEAR(g.m_dYAxisRangeMax[0], 27.2, 1e-9);
      continue;
    }
    ASSERT_TRUE(ok) << c.control;
    EXPECT_NEAR(g.m_dYAxisRangeMin[0], c.min, 1e-9) << c.control << " " << c.padding;
    EXPECT_NEAR(g.m_dYAxisRangeMax[0], c.max, 1e-9) << c.control << " " << c.padding;
  }
}

TEST_F(ScalingTest, LogarithmicChoice) {
  struct Case { std::vector<double> data; int type; int bands; double lower; bool log; };
  // Type 0 decides from the data: a ratio of 10000 between the extremes turns logarithmic, a ratio
  // of 100 does not. Type 2 asks for a logarithmic axis but a negative value refuses it, and type
  // 1 stays linear whatever the spread.
  const Case cases[] = {
      {{5, 50, 50000}, 0, 0, 1.0, true},
      {{5, 50, 500}, 0, 0, 1.0, false},
      {{5, 50, 500}, 2, 0, 1.0, true},
      {{-5, 50, 500}, 2, 0, 1.0, false},
      {{5, 50, 50000}, 1, 0, 1.0, false},
      {{5, 50, 50000}, 0, 1, 0.0, false},  // a limit at or below 0 keeps the axis linear
      {{5, 50, 50000}, 0, 1, 2.0, true},
  };
  for (const Case& c : cases) {
    SetData({c.data});
    // Power-of-ten scaling is off so that the extremes keep their original units. The logarithms
    // checked below are those of the raw data.
    g.m_nAutoScaleData = 0;
    g.m_nYAxisScaleType[0] = c.type;
    g.m_nLimitBands = c.bands;
    g.m_dLowerLimit = c.lower;
    g.m_dUpperLimit = 10.0;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_bYAxisLog[0], c.log ? 1 : 0) << c.data[2] << " type " << c.type;
    // A logarithmic axis stores the exponents as its range, without padding: 5..50000 becomes
    // about 0.699..4.699. Rows with a limit band are left out because a limit can take part in
    // their range.
    if (c.log && c.bands == 0) {
      EXPECT_NEAR(g.m_dYAxisManualMin[0], std::log10(5.0), 1e-6);
      EXPECT_NEAR(g.m_dYAxisManualMax[0], std::log10(c.data[2]), 1e-6);
    }
  }
}

TEST_F(ScalingTest, PowerOfTenIsAppliedOnce) {
  // The span of 250000 gives power 5, so the cells become 0.5, 1 and 3. Padding is then 5 % of the
  // scaled span of 2.5, which puts the minimum at 0.5 - 0.125 = 0.375.
  SetData({{50000, 100000, 300000}});
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nYAxisScalePower[0], 5);
  EXPECT_NEAR(Y(0, 0), 0.5, 1e-6);
  EXPECT_NEAR(g.m_dYAxisRangeMin[0], 0.375, 1e-6);
  // The cells now hold scaled values whose span needs no further power. The stored power must stay
  // at 5 rather than be replaced by the 0 that this pass would find by itself.
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nYAxisScalePower[0], 5);
  EXPECT_NEAR(Y(0, 2), 3.0, 1e-6);

  // Small spans are multiplied up.
  SetData({{1.0, 1.001, 1.002}});
  // The power left by the earlier data is cleared, so the result comes from the new data alone. A
  // span of 0.002 gives -2, which multiplies the cells by 100: 1.002 becomes 100.2.
  g.m_nYAxisScalePower[0] = 0;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nYAxisScalePower[0], -2);
  EXPECT_NEAR(Y(0, 2), 100.2, 1e-3);

  SetData({{50000, 100000, 300000}});
  g.m_nYAxisScalePower[0] = 0;
  g.m_nAutoScaleData = 0;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nYAxisScalePower[0], 0);
  EXPECT_EQ(Y(0, 0), 50000.0);
}

TEST_F(ScalingTest, PresetPowerAndLimitsSurviveRepeatedPasses) {
  SetData({{50000, 100000, 300000}});
  // The preset is added to the reported power but does not divide the cells: 5 from the data plus
  // 3 gives 8, while the data and the limits are divided by 1e5 only.
  g.m_nYAxisPresetPower[0] = 3;
  g.m_dUpperLimit = 200000.0;
  g.m_dLowerLimit = 60000.0;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nYAxisScalePower[0], 8);
  EXPECT_NEAR(g.m_dUpperLimit, 200000.0 * 1e-5, 1e-12);
  // Repeating the pass must neither add the preset again nor divide the limits again. Otherwise
  // the power would grow past 8 and the upper limit would shrink below 2.
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nYAxisScalePower[0], 8) << pass;
    EXPECT_NEAR(g.m_dUpperLimit, 2.0, 1e-12) << pass;
    EXPECT_NEAR(g.m_dLowerLimit, 0.6, 1e-12) << pass;
    EXPECT_NEAR(Y(0, 0), 0.5, 1e-6) << pass;
  }
  // New data in original units: the preset applies again.
  SetData({{50000, 100000, 300000}});
  // The stored power is still 8 here, yet the fresh cells are in original units. The pass must
  // arrive at 5 + 3 again instead of adding to the old figure.
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nYAxisScalePower[0], 8);
  // A new limit from the host is converted from its own value.
  g.m_dUpperLimit = 100000.0;
  // Only the upper limit was replaced, so it alone is in original units now: 100000 / 1e5 = 1. The
  // pass has to tell a newly set limit from one it has already converted.
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_NEAR(g.m_dUpperLimit, 1.0, 1e-12);
}

TEST_F(ScalingTest, LimitBandsWidenTheRange) {
  struct Case { double upper, lower; int bands; double min, max; int upperShown, lowerShown; };
  // A band widens the range to 2 beyond its limit before padding. With limits 12 and -1 the range
  // is -3..14, and 5 % of 17 gives -3.85..14.85. An upper limit of 100 lies too far from data
  // ending at 10, so it is not shown and does not stretch the axis. With bands at 1 only the upper
  // side widens, and with 0 neither does.
  const Case cases[] = {
      {12, -1, 3, -3.85, 14.85, 1, 1},
      {100, -1, 3, -3.65, 10.65, 0, 1},
      {12, -1, 1, 0.0, 14.7, 1, 1},
      {12, -1, 0, 0.0, 10.5, 1, 1},
  };
  for (const Case& c : cases) {
    SetData({{0, 5, 10}});
    g.m_dUpperLimit = c.upper;
    g.m_dLowerLimit = c.lower;
    g.m_nLimitBands = c.bands;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_NEAR(g.m_dYAxisRangeMin[0], c.min, 1e-9) << c.upper << " " << c.bands;
    EXPECT_NEAR(g.m_dYAxisRangeMax[0], c.max, 1e-9) << c.upper << " " << c.bands;
    EXPECT_EQ(g.m_bUpperBandShown, c.upperShown);
    EXPECT_EQ(g.m_bLowerBandShown, c.lowerShown);
    // The data extremes must stay those of the cells. The limits widen the axis range but are not
    // data.
    EXPECT_EQ(g.m_dYAxisDataMin[0], 0.0);
    EXPECT_EQ(g.m_dYAxisDataMax[0], 10.0);
  }
}

TEST_F(ScalingTest, StackedSumsAreZeroBased) {
  // The sums add magnitudes point by point: 1 + 4, 2 + 5 and 3 + 6. The range keeps the signs
  // apart: the highest positive stack is 5 and the lowest negative one is -6, so the span is 11
  // and padding of 0.55 gives -6.55..5.55.
  SetData({{1, -2, 3}, {4, 5, -6}});
  g.m_nNoStackedData = 0;
  g.m_nPlottingMethod[0] = 4;
  ASSERT_TRUE(g.Reinitialize());
  ASSERT_NE(g.m_pStackedSums, nullptr);
  EXPECT_EQ(g.m_pStackedSums[0], 5.0);
  EXPECT_EQ(g.m_pStackedSums[1], 7.0);
  EXPECT_EQ(g.m_pStackedSums[2], 9.0);
  EXPECT_EQ(g.m_bStackedNegative, 1);
  EXPECT_NEAR(g.m_dStackedMin, -6.55, 1e-9);
  EXPECT_NEAR(g.m_dStackedMax, 5.55, 1e-9);

  // A comparison subset takes no part.
  g.m_nComparisonSubsets[0] = 1;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_pStackedSums[1], 2.0);
  EXPECT_NEAR(g.m_dStackedMax, 3.0 + 0.05 * 5.0, 1e-9);

  // Several axes: the stacked axis comes from the methods of the set in effect.
  SetData({{1, 1}, {2, 2}, {30, 30}});
  g.m_nComparisonSubsets[0] = 0;
  g.m_naMultiAxesSubsets.RemoveAll();
  // Axis 0 takes the first two subsets and axis 1 the third. Stacking axis 1 therefore sums to 30
  // at each point, and stacking axis 0 sums to 1 + 2 = 3.
  g.m_naMultiAxesSubsets.Add(2);
  g.m_naMultiAxesSubsets.Add(1);
  g.m_nPlottingMethod[0] = 0;
  g.m_nPlottingMethod[1] = 4;
  g.m_nCustomPlottingMethod[0] = 4;
  g.m_nCustomPlottingMethod[1] = 0;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nStackedAxis, 1);
  EXPECT_EQ(g.m_pStackedSums[0], 30.0);
  // Switching to the custom set makes its method array decide, which moves the stacked axis from 1
  // to 0. The sums must be rebuilt for that axis.
  g.m_nUseCustomSettings = 1;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nStackedAxis, 0);
  EXPECT_EQ(g.m_pStackedSums[0], 3.0);
}

TEST_F(ScalingTest, ViewRangesOfAnImage) {
  SetData({{1, 2, 3, 4}});
  // The pass has to come first, because an unzoomed view takes its Y range from the values stored
  // here. The point axis leaves one place free at each end, so 4 points give 0..5.
  ASSERT_TRUE(g.Reinitialize());
  g.m_bXAxisInUse = 1;
  g.m_bYAxisInView[0] = 1;
  ASSERT_TRUE(g.ResolveAxisRanges());
  EXPECT_EQ(g.m_dXAxisViewMin, 0.0);
  EXPECT_EQ(g.m_dXAxisViewMax, 5.0);
  EXPECT_EQ(g.m_dYAxisViewMin[0], g.m_dYAxisRangeMin[0]);

  // A stacked percentage view ignores the data range and runs over 0..102, leaving a little room
  // above 100.
  g.m_bStackedView = g.m_bPercentView = 1;
  ASSERT_TRUE(g.ResolveAxisRanges());
  EXPECT_EQ(g.m_dYAxisViewMin[0], 0.0);
  EXPECT_EQ(g.m_dYAxisViewMax[0], 102.0);
  g.m_bStackedView = g.m_bPercentView = 0;

  g.m_nZoomed = 1;
  // Equal zoom ends would give a span of zero, so the view keeps a small positive one. A zoom end
  // that is NaN cannot be repaired this way, and the call reports failure.
  g.m_dYAxisZoomMin[0] = 2.0;
  g.m_dYAxisZoomMax[0] = 2.0;  // lowered by 0.00003
  ASSERT_TRUE(g.ResolveAxisRanges());
  EXPECT_NEAR(g.m_dYAxisSpan[0], 0.00003, 1e-12);
  g.m_dYAxisZoomMin[0] = kNaN;
  EXPECT_FALSE(g.ResolveAxisRanges());
}

TEST_F(ScalingTest, HistogramBinsByPointCount) {
  // The pairs sit on both sides of each step in the bin count: 29 points give 7 bins and 30 give
  // 9, with further steps at 70, 150 and 250. 349 points still give 15.
  const std::pair<int, int> cases[] = {{29, 7}, {30, 9}, {69, 9}, {70, 11}, {149, 11},
                                       {150, 13}, {249, 13}, {250, 15}, {349, 15}};
  for (auto [points, bins] : cases) {
    std::vector<double> data(static_cast<size_t>(points));
    for (int p = 0; p < points; ++p) data[static_cast<size_t>(p)] = p + 1;
    SetData({data});
    ASSERT_TRUE(g.Reinitialize());
    g.BuildHistogram();
    EXPECT_EQ(g.m_nHistogramBins, bins) << points;
    // The bin counts must add up to the number of points, which shows that the smallest and the
    // largest value, lying on the outer edges, are neither lost nor counted twice.
    long long total = 0;
    for (int i = 0; i < g.m_naHistogramCounts.GetSize(); ++i) total += g.m_naHistogramCounts.GetAt(i);
    EXPECT_EQ(total, points);
  }
}

TEST_F(ScalingTest, HistogramCountsStayOutOfTheHostData) {
  SetData({{0.5, 1, 1.5, 7, 8, 0, kNaN}});
  // One value stands in the Z array before the histogram is built. It must still be there, alone
  // and unchanged, afterwards.
  g.m_faZData.RemoveAll();
  g.m_faZData.Add(42.0f);
  ASSERT_TRUE(g.Reinitialize());
  // The extremes are replaced after the pass so that 7 bins over 0..7 are exactly 1 wide. The pass
  // would otherwise use the data maximum of 8.
  g.m_dYAxisDataMin[0] = 0.0;
  g.m_dYAxisDataMax[0] = 7.0;
  g.BuildHistogram();
  ASSERT_EQ(g.m_naHistogramCounts.GetSize(), 7);
  // An inner edge belongs to the bin below it: 0, 0.5 and 1 fall in the first bin and 1.5 in the
  // second. The value 8 lies above the maximum and is counted with 7 in the last bin. NaN is in no
  // bin.
  const std::vector<UINT> expected = {3, 1, 0, 0, 0, 0, 2};
  for (int b = 0; b < 7; ++b) EXPECT_EQ(g.m_naHistogramCounts.GetAt(b), expected[static_cast<size_t>(b)]) << b;
  // The stored maximum is one more than the tallest bin, which holds 3.
  EXPECT_EQ(g.m_nHistogramMaxCount, 4);
  ASSERT_EQ(g.m_faZData.GetSize(), 1);
  EXPECT_EQ(g.m_faZData.GetAt(0), 42.0f);
  // A zero width puts every value in one of the end bins, without converting infinities.
  g.m_dYAxisDataMax[0] = 0.0;
  g.BuildHistogram();
  EXPECT_GE(g.m_nHistogramMaxCount, 1);
}

TEST_F(ScalingTest, ScaleDataUsesADoubleFactorForDoubleData) {
  SetData({{1, 2}});
  g.m_nDoubleYData = 1;
  g.m_daYData.RemoveAll();
  g.m_daYData.Add(123456789.0);
  g.m_daYData.Add(kNull);
  // ScaleData takes its subsets from this work list. No pass has run here to fill it, so it is
  // filled by hand.
  g.m_naAxisSubsetsWork[0].Add(0);
  g.ScaleData(0, 1, 1e-7);
  // The comparison allows only a few units in the last place. A factor rounded to float would be
  // off by roughly one part in 1e8 and fail.
  EXPECT_DOUBLE_EQ(g.m_daYData.GetAt(0), 123456789.0 * 1e-7);
  // Null cells must be left alone: a scaled null would no longer equal the null value and would
  // count as data.
  EXPECT_EQ(g.m_daYData.GetAt(1), kNull);
}

TEST_F(ScalingTest, SGraphXRangeAndHalfStep) {
  g.m_nObjectType = kObjectSGraph;
  g.m_bPointXAxis = 0;
  SetData({{1, 2, 3, 4}});
  g.m_faXData.RemoveAll();
  // X values pair with the Y cells by position, so the NaN belongs to the fourth point and takes
  // no part in the range. The smallest gap is 14 - 10 = 4, giving a half step of 2. The span of 10
  // gives padding of 0.5 on each side.
  for (float x : {10.0f, 14.0f, 20.0f, static_cast<float>(kNaN)}) g.m_faXData.Add(x);
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_dXHalfStep, 2.0);
  EXPECT_NEAR(g.m_dXAxisRangeMin, 9.5, 1e-9);
  EXPECT_NEAR(g.m_dXAxisRangeMax, 20.5, 1e-9);
  EXPECT_EQ(g.m_nNoStackedData, 1);
  // No top X subsets: the top X axis takes the bottom one's range.
  EXPECT_EQ(g.m_dTXAxisManualMin, g.m_dXAxisRangeMin);
}

TEST_F(ScalingTest, DateAxisValues) {
  g.m_nObjectType = kObjectSGraph;
  g.m_bPointXAxis = 0;
  g.m_nDateTimeXAxis = 1;
  g.m_nDateTimeMode = 1;
  // The day window is stored as fractions of a day: 0.25 and 0.75 are hours 6 and 18, and the half
  // day outside them is skipped.
  g.m_dDayStartTime = 0.25;
  g.m_dDayEndTime = 0.75;
  SetData({{1, 2, 3}});
  g.m_faXData.RemoveAll();
  // Serial 44197 is a Friday, so the first Sunday on the axis is two days later, 44199.
  const double friday = 44197.0;
  for (double x : {friday, friday + 3.5, friday + 10.0}) g.m_faXData.Add(static_cast<float>(x));
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nDateXAxisFirstSunday, 44199);
  EXPECT_EQ(g.m_nDayStartHour, 6);
  EXPECT_EQ(g.m_nDayEndHour, 18);
  EXPECT_DOUBLE_EQ(g.m_dDayFractionSkipped, 0.5);
  // The end is shortened from friday + 10 to friday + 4: 2 whole days are taken out, and each of
  // the 8 others loses the skipped half day.
  EXPECT_DOUBLE_EQ(g.m_dDateXAxisEnd, friday + 10.0 - 8.0 * 0.5 - 2.0);
  // Huge serials do not overflow the day arithmetic.
  g.m_faXData.SetAt(2, 3e38f);
  EXPECT_TRUE(g.Reinitialize());
  EXPECT_TRUE(std::isfinite(g.m_dDateXAxisEnd));
}

// ---- statistics subsets ----

TEST_F(ScalingTest, PerPointStatistics) {
  SetData({{1, 10}, {2, 20}, {3, 30}});
  // The codes ask for sum, mean, mean plus one deviation, minimum, maximum and mean minus one
  // deviation. The first point holds 1, 2, 3, so its mean is 2 and its deviation 1, giving 6, 2,
  // 3, 1, 3, 1.
  for (UINT c : {51u, 54u, 55u, 52u, 53u, 58u}) g.m_naAutoStatSubsets.Add(c);
  ASSERT_TRUE(g.Reinitialize());
  ASSERT_EQ(g.m_nSubsets, 9);
  const double expected[6][2] = {{6, 60}, {2, 20}, {3, 30}, {1, 10}, {3, 30}, {1, 10}};
  // Results are appended behind the 3 data subsets in the order the codes were given, so code k
  // lands in subset 3 + k.
  for (int k = 0; k < 6; ++k)
    for (int p = 0; p < 2; ++p) EXPECT_NEAR(Y(3 + k, p), expected[k][p], 1e-5) << k << " " << p;
  EXPECT_EQ(std::string(g.m_szaSubsetLabels.GetAt(3)), "* Sum per pt");
  EXPECT_EQ(std::string(g.m_szaSubsetLabels.GetAt(5)), "* u+1s per pt");
  EXPECT_EQ(std::string(g.m_szaSubsetLabels.GetAt(8)), "* u-1s per pt");
  // The added subsets count as comparison subsets and are listed as unstacked, so they do not
  // enter stacks or later statistics. The axis total grows to 9 to include them, and the code list
  // is emptied so that the next pass does not add them again.
  EXPECT_EQ(g.m_nComparisonSubsets[0], 6);
  EXPECT_EQ(g.m_naMultiAxesSubsets.GetAt(0), 9u);
  EXPECT_EQ(g.m_naAutoStatSubsets.GetSize(), 0);
  EXPECT_EQ(g.m_naAxisUnstackedSubsets[0].GetSize(), 6);
  EXPECT_EQ(g.m_naSubsetIndex.GetSize(), 9);
  // Consumed: a second pass adds nothing.
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nSubsets, 9);
}

TEST_F(ScalingTest, WholeDataStatisticsAndInvalidCodes) {
  SetData({{1, 10}, {2, 20}, {3, 30}});
  // Code 7 works over all points together, 52 works per point, and 200 is not a known code and
  // yields no subset. That leaves two new subsets rather than three.
  for (UINT c : {7u, 52u, 200u}) g.m_naAutoStatSubsets.Add(c);
  ASSERT_TRUE(g.Reinitialize());
  ASSERT_EQ(g.m_nSubsets, 5);
  // The six values sum to 66 with squares summing to 1414, and the divisor is n - 1 = 5. The
  // deviation is about 11.73, so the line lies near -0.73 and is the same at both points.
  const double s = std::sqrt((1414.0 - 66.0 * 66.0 / 6.0) / 5.0);
  EXPECT_NEAR(Y(3, 0), 11.0 - s, 1e-5);
  EXPECT_NEAR(Y(3, 1), 11.0 - s, 1e-5);
  EXPECT_EQ(Y(4, 0), 1.0);
  EXPECT_EQ(Y(4, 1), 10.0);
  EXPECT_EQ(std::string(g.m_szaSubsetLabels.GetAt(3)), "* u-1s all pts");
  EXPECT_EQ(std::string(g.m_szaSubsetLabels.GetAt(4)), "* Min per pt");
}

TEST_F(ScalingTest, StatisticsEdgeCounts) {
  // A null value counts in n but not in the sum; no contributing value gives the null value.
  SetData({{1, kNull}, {kNull, kNull}, {3, kNull}});
  for (UINT c : {54u, 52u, 2u, 55u}) g.m_naAutoStatSubsets.Add(c);
  ASSERT_TRUE(g.Reinitialize());
  // The first point has the sum 1 + 3 = 4 and is divided by all 3 subsets, the null one included.
  // Dividing by the 2 values present would give 2 instead.
  EXPECT_NEAR(Y(3, 0), 4.0 / 3.0, 1e-6);
  EXPECT_EQ(Y(3, 1), kNull);
  EXPECT_EQ(Y(4, 1), kNull);
  // Code 2 is the maximum over all points. The nulls, which are far below the data, take no part
  // in it.
  EXPECT_EQ(Y(5, 0), 3.0);
  EXPECT_TRUE(std::isfinite(Y(6, 0)));
  EXPECT_EQ(Y(6, 1), kNull);

  // One subset: the deviation is 0.
  SetData({{4, 8}});
  for (UINT c : {55u, 6u}) g.m_naAutoStatSubsets.Add(c);
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Y(1, 0), 4.0);
  EXPECT_EQ(Y(1, 1), 8.0);
  // Here the divisor n - 1 counts values over all points, so one subset of two points still has a
  // deviation: the square root of 80 - 72 = 8, about 2.83, above and below the mean of 6.
  const double s = std::sqrt((80.0 - 144.0 / 2.0) / 1.0);
  EXPECT_NEAR(Y(2, 0), 6.0 + 3.0 * s, 1e-5);
}

TEST_F(ScalingTest, ComparisonSubsetsDoNotContributeOnTheFirstPass) {
  SetData({{1, 1}, {2, 2}, {100, 100}});
  // The last subset is marked as comparison, so the sum is 1 + 2 and leaves out the 100. The new
  // sum subset joins it at the end, which raises the comparison count to 2.
  g.m_nComparisonSubsets[0] = 1;
  g.m_naAutoStatSubsets.Add(51);
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Y(3, 0), 3.0);
  EXPECT_EQ(g.m_nComparisonSubsets[0], 2);
}

TEST_F(ScalingTest, SortWithCumulativePercentages) {
  SetData({{3, 1, 2}});
  g.m_szaPointLabels.SetSize(3);
  g.m_szaPointLabels.SetAt(0, "c");
  g.m_szaPointLabels.SetAt(1, "a");
  g.m_szaPointLabels.SetAt(2, "b");
  // Code 90 sorts in ascending order and adds a running percentage of the subset total: 1, 3 and 6
  // out of 6 give 16.67, 50 and 100. The point labels move with their values, so "a", which
  // belonged to 1, comes first.
  g.m_naAutoStatSubsets.Add(90);
  g.m_naAutoStatSubsets.Add(51);  // dropped after the sort
  ASSERT_TRUE(g.Reinitialize());
  ASSERT_EQ(g.m_nSubsets, 2);
  EXPECT_EQ(Y(0, 0), 1.0);
  EXPECT_EQ(Y(0, 2), 3.0);
  EXPECT_NEAR(Y(1, 0), 100.0 / 6.0, 1e-4);
  EXPECT_NEAR(Y(1, 1), 50.0, 1e-4);
  EXPECT_NEAR(Y(1, 2), 100.0, 1e-4);
  EXPECT_EQ(std::string(g.m_szaPointLabels.GetAt(0)), "a");
  EXPECT_EQ(std::string(g.m_szaSubsetLabels.GetAt(1)), "* Subset 1 Accum %");
  // The percentages go to the right axis, which is given its own title and a fixed range of
  // 0..103, independent of the range of the data.
  EXPECT_EQ(std::string(g.m_szRYAxisLabel[0]), "Percentage");
  EXPECT_EQ(g.m_nRYAxisRangeControl[0], 3);
  EXPECT_EQ(g.m_dRYAxisRangeMin[0], 0.0);
  EXPECT_EQ(g.m_dRYAxisRangeMax[0], 103.0);
  EXPECT_EQ(g.m_nRYAxisComparisonSubsets[0], 1);

  // Descending, with a zero total.
  SetData({{0, 0, 0}, {1, 5, 2}});
  // The right axis count left by the first part is cleared before new percentages are added. Code
  // 91 sorts in descending order, so 5 comes first and makes up 5 of 8, or 62.5 %. A subset whose
  // total is 0 gets 0 % instead of a division by zero.
  g.m_nRYAxisComparisonSubsets[0] = 0;
  g.m_naAutoStatSubsets.Add(91);
  ASSERT_TRUE(g.Reinitialize());
  ASSERT_EQ(g.m_nSubsets, 4);
  EXPECT_EQ(Y(1, 0), 5.0);
  EXPECT_EQ(Y(2, 2), 0.0);
  EXPECT_NEAR(Y(3, 0), 62.5, 1e-4);
}

TEST_F(ScalingTest, CodesBeforeASortAreCounted) {
  // Each subset is sorted on its own: 3, 1 becomes 1, 3 while 2, 4 stays as it is. The first
  // percentages are therefore 1 of 4 and 2 of 6. Sorting whole points by the first subset would
  // have put 4 first in the second.
  SetData({{3, 1}, {2, 4}});
  g.m_naAutoStatSubsets.Add(51);
  g.m_naAutoStatSubsets.Add(90);
  ASSERT_TRUE(g.Reinitialize());
  ASSERT_EQ(g.m_nSubsets, 5);
  // The total is 2 data subsets, 1 sum and 2 percentages. The sum counts as a comparison subset on
  // the left axis and the percentages count on the right, where they begin at subset 3.
  EXPECT_EQ(g.m_naMultiAxesSubsets.GetAt(0), 5u);
  EXPECT_EQ(g.m_nComparisonSubsets[0], 1);
  EXPECT_EQ(g.m_nRYAxisComparisonSubsets[0], 2);
  EXPECT_EQ(Y(2, 0), 5.0);  // the sum, taken before the sort
  EXPECT_EQ(Y(2, 1), 5.0);
  EXPECT_NEAR(Y(3, 0), 25.0, 1e-4);  // subset 0 sorted 1, 3
  EXPECT_NEAR(Y(4, 0), 100.0 / 3.0, 1e-4);
  EXPECT_EQ(g.m_naRYAxisSubsets[0].GetSize(), 2);
  EXPECT_EQ(g.m_naRYAxisSubsets[0].GetAt(0), 3u);
  // The data holds exactly the subsets counted, so a later pass keeps them.
  EXPECT_EQ(g.m_faYData.GetSize(), 10);
}

TEST_F(ScalingTest, NoStatisticsWithoutAPointAxis) {
  g.m_nObjectType = kObjectSGraph;
  g.m_bPointXAxis = 0;
  SetData({{1, 2}});
  g.m_faXData.RemoveAll();
  g.m_faXData.Add(1.0f);
  g.m_faXData.Add(2.0f);
  g.m_naAutoStatSubsets.Add(51);
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nSubsets, 1);
  // The code stays in the list instead of being consumed, and no subset is added, because these
  // statistics need an axis on which the subsets share their points.
  EXPECT_EQ(g.m_naAutoStatSubsets.GetSize(), 1);
}

}  // namespace

namespace {

TEST(ValueLength, ArithmeticLengthAgreesWithFormatting) {
  // The list gathers values around which the length changes: those that round up into another
  // digit at three decimals, signed zeros, values that are not finite, and sizes near 1e35.
  std::vector<double> values = {0.0, -0.0, 0.0004, 0.0005, 0.0006, -0.0004, 1.0, 9.999, 9.9994, 9.9995, 9.99951,
                                9.9996, 10.0, 99.9995, 99.99949, 999.9995, 1e6 - 0.0005, 123456.789, -5.5,
                                -12.25, 1e14, 99999999999999.9, 1e15, 1e34, 1e35, 1e36, -1e35, 1e300,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min()};
  for (int k = 1; k < 16; ++k) {
    const double p = std::pow(10.0, k);
    // Each power of ten is approached at, just above and just below half of the last decimal,
    // where rounding decides whether one more digit appears: 9.9996 prints as 10.000, one
    // character longer than 9.999.
    for (double d : {-0.0005, -0.00050001, -0.00049999, 0.0, -0.001})
      for (double sgn : {1.0, -1.0}) values.push_back(sgn * (p + d));
  }
  unsigned seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    // The unsigned arithmetic wraps by definition, so the same values are tested on each run. The
    // magnitude m lies in 0..1 and the exponent e in -10..29.
    seed = seed * 1103515245u + 12345u;
    const double m = (seed >> 8) / 16777216.0;
    seed = seed * 1103515245u + 12345u;
    const int e = static_cast<int>(seed >> 16) % 40 - 10;
    values.push_back((seed & 1 ? -1 : 1) * m * std::pow(10.0, e));
    // The float copy is tested as well, since float cells widened to double carry rounding errors
    // of their own near such edges.
    values.push_back(static_cast<float>(values.back()));
  }
  for (double v : values) EXPECT_EQ(zu::engine::FixedThreeLength(v), zu::chartbase::ValueTextLength(v)) << v;
}

}  // namespace

namespace {

TEST(ValueLength, LongestValueSearchAgreesWithFormattingEveryCell) {
  BaseGrph g;
  g.m_nSubsets = 3;
  g.m_nPoints = 400;
  unsigned seed = 777;
  for (int round = 0; round < 40; ++round) {
    // The graph still declares 1200 cells in that round while the array holds 1000, so both
    // searches have to deal with cells past the end in the same way.
    g.m_faYData.SetSize(round == 39 ? 1000 : 1200);  // the last round leaves cells beyond the array
    for (int i = 0; i < g.m_faYData.GetSize(); ++i) {
      seed = seed * 1103515245u + 12345u;
      // The exponent range grows with the round, from 0 alone up to 0..7. Rounds thus differ in
      // how many cells share the greatest length.
      const int e = static_cast<int>(seed >> 20) % (round % 8 + 1);
      seed = seed * 1103515245u + 12345u;
      float v = static_cast<float>((seed >> 9) % 100000) / 1000.0f * std::pow(10.0f, static_cast<float>(e));
      if (seed & 1) v = -v;
      // The special cases are assigned in order and later ones win, so rounds 8 and 9 replace each
      // cell whatever was drawn before.
      if (i % 97 == round) v = std::numeric_limits<float>::quiet_NaN();
      if (round == 5 && i == 600) v = 9.9995f;
      if (round == 7 && i % 50 == 0) v = (i % 100 ? 1 : -1) * 1e36f;  // texts too long to count
      if (round == 8) v = i == 3 ? -0.0f : 0.25f;                      // "-0.000" is the longest
      if (round == 9) v = std::numeric_limits<float>::quiet_NaN();
      if (round == 10 && i > 100) v = std::numeric_limits<float>::infinity();
      g.m_faYData.SetAt(i, v);
    }
    int width = 0;
    int32_t cell = 0;
    zu::chartbase::FindWidestValue(
        1200, g.m_faYData.GetSize(), [&](int c) { return static_cast<double>(g.m_faYData.GetAt(c)); }, width, cell);
    g.FindLongestValueText();
    // Both the width and the cell are compared. When several cells are equally long, the quick
    // search has to settle on the same one as the search that formats each value.
    EXPECT_EQ(g.m_nWidestValueWidth, width) << round;
    EXPECT_EQ(g.m_fWidestValue, cell) << round;
  }
}

}  // namespace

namespace {

class PointAxisTest : public ScalingTest {};

TEST_F(PointAxisTest, ManyPointsDoNotRescaleThePointAxis) {
  // The point axis runs to 100001, a span that would call for a power of ten if it were treated
  // like data. Point numbers must stay as they are over repeated passes.
  SetData({std::vector<double>(100000, 2.0)});
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nXAxisScalePower, 0) << pass;
    EXPECT_EQ(g.m_dXAxisRangeMax, 100001.0);
  }
}

}  // namespace

namespace {

TEST_F(ScalingTest, DateViewOfAnSGraph) {
  g.m_nObjectType = kObjectSGraph;
  g.m_bPointXAxis = 0;
  g.m_nDateTimeMode = 1;
  g.m_dDayStartTime = 0.25;
  g.m_dDayEndTime = 0.75;
  SetData({{1, 2, 3}});
  g.m_faXData.RemoveAll();
  const double friday = 44197.0;
  for (double x : {friday, friday + 3.5, friday + 10.0}) g.m_faXData.Add(static_cast<float>(x));
  // Without padding the view starts exactly on the first date and ends on the last one, so the
  // shortening by the day window can be checked by itself.
  g.m_nAutoScalePadding = 0;
  for (int window : {0, 1}) {
    g.m_nDateTimeXAxis = window;
    ASSERT_TRUE(g.Reinitialize());
    // The axis flags are set after the pass and before the ranges are resolved, since they tell
    // ResolveAxisRanges which axes to work out.
    g.m_bXAxisInUse = 1;
    g.m_bYAxisInView[0] = 1;
    ASSERT_TRUE(g.ResolveAxisRanges());
    EXPECT_EQ(g.m_dDateXAxisViewMin, friday);
    // With the day window one weekend and the off-hours of ten days come out.
    EXPECT_DOUBLE_EQ(g.m_dDateXAxisViewEnd, window ? friday + 10.0 - 8.0 * 0.5 - 2.0 : friday + 10.0) << window;
    EXPECT_DOUBLE_EQ(g.m_dXAxisSpan, g.m_dDateXAxisViewEnd - friday);
  }
}

TEST(PointLabelFont, HeightWidthAndTextState) {
  BaseGrph g;
  g.m_nFontHeight = 100;
  g.m_nFontWidth = 41;
  g.m_szLabelFontInUse = "Arial";
  g.m_crGraphForeColorInUse = 0x0000FF;
  // Recording into a metafile gives a device context without a window. Close hands back the
  // metafile handle, which the test then owns and must delete.
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  int h = 0, w = 0;
  g.SelectPointLabelFont(&h, &w, &dc);
  // The label font is 85 % of the graph font with fractions cut off: 41 * 0.85 = 34.85 gives 34.
  EXPECT_EQ(h, 85);
  EXPECT_EQ(w, 34);
  EXPECT_EQ(dc.GetTextColor(), 0x0000FFu);
  EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_LEFT | TA_TOP));
  const char text[] = "x";
  EXPECT_TRUE(dc.TextOut(0, 0, text, 1));  // the font stays usable after its handle is given up
  DeleteMetaFile(dc.Close());
}

}  // namespace

namespace {

// Data with X values laid out subset by subset is scanned straight from both arrays; the same
// cells laid out point by point go cell by cell. Every range, power and answer must agree, with
// null, non-finite and signed-zero cells, top X subsets, double arrays, and arrays shorter than
// the cells (read as 0, so the point-by-point side holds zeros there).
TEST(PairedRangeScan, SubsetRunsAnswerAsTheCellByCellPass) {
  std::mt19937 rng(31);
  const double special[] = {kNull, kNaN, kInf, -kInf, 0.0, -0.0, 1e-45, -7.5};
  // Comparing bytes tells 0.0 from -0.0 and accepts identical NaN values, neither of which ==
  // would do.
  auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (int round = 0; round < 40; ++round) {
    const int subsets = 1 + static_cast<int>(rng() % 4), points = 1 + static_cast<int>(rng() % 3000);
    const int cells = subsets * points;
    const bool doubles = round % 2 == 1;
    // At most points - 1 cells are missing, so in the subset-by-subset layout the gap lies within
    // the last subset.
    const int ySize = round % 5 == 2 ? cells - static_cast<int>(rng() % points) : cells;
    const int xSize = round % 5 == 3 ? cells - static_cast<int>(rng() % points) : cells;
    auto value = [&](double scale) {
      if (rng() % 20 == 0) return special[rng() % std::size(special)];
      return std::uniform_real_distribution<double>(-1.0, 1.0)(rng) * scale;
    };
    std::vector<double> y(static_cast<size_t>(cells)), x(static_cast<size_t>(cells));
    for (int c = 0; c < cells; ++c) {
      y[static_cast<size_t>(c)] = c < ySize ? value(round % 3 == 0 ? 1e6 : 50.0) : 0.0;
      x[static_cast<size_t>(c)] = c < xSize ? value(round % 4 == 0 ? 1e7 : 300.0) : 0.0;
      // X values are made non-negative here so that zeros of both signs compete for the minimum.
      // They compare equal, so which sign is kept depends on how ties are settled, and both scans
      // must settle them alike.
      if (round % 6 == 5) {  // minima of zero, of either sign
        double& v = x[static_cast<size_t>(c)];
        v = rng() % 9 == 0 ? (rng() % 2 ? -0.0 : 0.0) : std::fabs(v);
      }
    }
    BaseGrph runs, byPoint;
    for (BaseGrph* g : {&runs, &byPoint}) {
      g->m_nObjectType = kObjectSGraph;
      ASSERT_TRUE(g->InitDefaults());
      g->m_bPointXAxis = 0;  // as an SGraph has it
      g->m_nSubsets = subsets;
      g->m_nPoints = points;
      g->m_dNullDataValue = kNull;
      g->m_dNullDataValueX = kNull;
      g->m_nDoubleXData = g->m_nDoubleYData = doubles ? 1 : 0;
      if (round % 3 == 1 && subsets > 1) g->m_naTXAxisSubsets.Add(1);
    }
    runs.m_nDataOrder = 1;
    byPoint.m_nDataOrder = 0;
    auto fill = [&](BaseGrph& g, int size, const std::vector<double>& v, NCFloatArray& f, NCDoubleArray& d) {
      const bool point = g.m_nDataOrder == 0;
      // The point-by-point array is filled in full, because the cells missing from the end of the
      // other layout are spread through this one. They are written as the zeros that the short
      // array is read as.
      f.SetSize(point ? cells : size);
      d.SetSize(point ? cells : size);
      for (int s = 0; s < subsets; ++s)
        for (int p = 0; p < points; ++p) {
          const int from = s * points + p;
          // The source is laid out by subset, so the point layout needs a new position: with 3
          // subsets, subset 1 at point 2 goes to 2 * 3 + 1 = 7.
          const int to = point ? p * subsets + s : from;
          if (to >= f.GetSize()) continue;
          f.SetAt(to, static_cast<float>(v[static_cast<size_t>(from)]));
          d.SetAt(to, v[static_cast<size_t>(from)]);
        }
    };
    for (BaseGrph* g : {&runs, &byPoint}) {
      fill(*g, ySize, y, g->m_faYData, g->m_daYData);
      fill(*g, xSize, x, g->m_faXData, g->m_daXData);
    }
    const BOOL answer = runs.Reinitialize();
    // The two answers have to agree but need not be TRUE, since random cells may leave a graph
    // without a usable range.
    ASSERT_EQ(answer, byPoint.Reinitialize()) << round;
    const std::string r = "round " + std::to_string(round);
    EXPECT_TRUE(same(runs.m_dXAxisRangeMin, byPoint.m_dXAxisRangeMin)) << r;
    EXPECT_TRUE(same(runs.m_dXAxisRangeMax, byPoint.m_dXAxisRangeMax)) << r;
    EXPECT_TRUE(same(runs.m_dTXAxisRangeMin, byPoint.m_dTXAxisRangeMin)) << r;
    EXPECT_TRUE(same(runs.m_dTXAxisRangeMax, byPoint.m_dTXAxisRangeMax)) << r;
    EXPECT_TRUE(same(runs.m_dYAxisRangeMin[0], byPoint.m_dYAxisRangeMin[0])) << r;
    EXPECT_TRUE(same(runs.m_dYAxisRangeMax[0], byPoint.m_dYAxisRangeMax[0])) << r;
    EXPECT_EQ(runs.m_nXAxisScalePower, byPoint.m_nXAxisScalePower) << r;
    EXPECT_EQ(runs.m_nYAxisScalePower[0], byPoint.m_nYAxisScalePower[0]) << r;
  }
}

}  // namespace

namespace {

// Dividing by a power of ten rewrites each cell of the chosen subsets in the array once, null
// cells kept, whatever the layout: against the same product cell by cell.
TEST(ScaleDataPass, EverySubsetCellInTheArrayIsScaledOnce) {
  std::mt19937 rng(41);
  for (int round = 0; round < 16; ++round) {
    BaseGrph g;
    g.m_nSubsets = 3;
    g.m_nPoints = 1 + static_cast<int>(rng() % 700);
    g.m_nDataOrder = round % 2;
    g.m_nDoubleYData = (round / 2) % 2;
    g.m_dNullDataValue = kNull;
    const int cells = g.m_nSubsets * g.m_nPoints;
    // A short array ends before the last declared cell, and scaling must not touch anything past
    // that end.
    const int size = round % 4 >= 2 ? cells - static_cast<int>(rng() % g.m_nPoints) : cells;  // fewer cells
    std::vector<double> v(static_cast<size_t>(size));
    for (double& x : v)
      x = rng() % 10 == 0 ? (rng() % 2 ? kNull : kNaN) : std::uniform_real_distribution<double>(-1e6, 1e6)(rng);
    g.m_faYData.SetSize(size);
    g.m_daYData.SetSize(size);
    for (int c = 0; c < size; ++c) {
      g.m_faYData.SetAt(c, static_cast<float>(v[static_cast<size_t>(c)]));
      g.m_daYData.SetAt(c, v[static_cast<size_t>(c)]);
    }
    g.m_naAxisSubsetsWork[0].RemoveAll();
    // The subsets are listed out of order, so the result must not depend on their sequence.
    g.m_naAxisSubsetsWork[0].Add(2);  // subsets 0 and 2; 1 stays as it is
    g.m_naAxisSubsetsWork[0].Add(0);
    const double factor = 1e-3;
    // Copies of both arrays are kept, although only the one in use is scaled. The comparison at
    // the end thus also shows that the other array was left untouched.
    std::vector<float> wantF(g.m_faYData.GetData(), g.m_faYData.GetData() + size);
    std::vector<double> wantD(g.m_daYData.GetData(), g.m_daYData.GetData() + size);
    for (int s : {0, 2})
      for (int p = 0; p < g.m_nPoints; ++p) {
        // CellIndex follows the layout of the round, so the same loop gives the expected cells for
        // both orders.
        const long long c = g.CellIndex(s, p);
        if (c >= size) continue;
        float& f = wantF[static_cast<size_t>(c)];
        double& d = wantD[static_cast<size_t>(c)];
        if (g.m_nDoubleYData) {
          if (d != kNull) d *= factor;
        } else if (static_cast<double>(f) != kNull) {
          // The factor is rounded to float before multiplying. A product formed in double could
          // differ in the last bit, and the byte comparison below would reject it.
          f = f * static_cast<float>(factor);
        }
      }
    g.ScaleData(0, 1, factor);
    ASSERT_EQ(std::memcmp(wantF.data(), g.m_faYData.GetData(), wantF.size() * sizeof(float)), 0) << round;
    ASSERT_EQ(std::memcmp(wantD.data(), g.m_daYData.GetData(), wantD.size() * sizeof(double)), 0) << round;
  }
}

}  // namespace
