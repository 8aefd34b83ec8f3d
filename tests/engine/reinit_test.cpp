// BaseGrph reinitialization: clamps, per-axis lists, the lists in effect, pages, proportions,
// zoom undo, date X values and the page lists.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/BaseGrph.h"
#include "engine/enginedate.h"

namespace {

// Copies a list into a vector so that one EXPECT_EQ compares the whole of it, with length, order
// and repeated entries, and prints both sides on a mismatch.
std::vector<UINT> Items(const NCUIntArray& a) {
  std::vector<UINT> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a.GetAt(i));
  return v;
}

// Add appends, so the list is emptied first; whatever an earlier step of the same test left in it
// would otherwise stay in front of the new values.
void SetList(NCUIntArray& a, std::initializer_list<UINT> values) {
  a.RemoveAll();
  for (UINT v : values) a.Add(v);
}

// A windowless graph with distinct data and a null value absent from it.
class ReinitTest : public ::testing::Test {
 protected:
  // The null value and the data are set after InitDefaults so that the test's own values are the
  // ones that stand. The generated data runs from 1 to 50 and can't meet -99999.
  void SetUp() override {
    g.m_nObjectType = kObjectGraph;
    ASSERT_TRUE(g.InitDefaults());
    g.m_dNullDataValue = -99999.0;
    SetData(5, 10);
  }
  // Lays the data out subset by subset: with 10 points, subset 1 starts at index 10 with the value
  // 11. Values are distinct for up to 10 points a subset, or for a single subset of any length;
  // longer rows of several subsets would repeat values. It doesn't reinitialize, so a test calls
  // Reinitialize after it.
  void SetData(int subsets, int points) {
    g.m_nSubsets = subsets;
    g.m_nPoints = points;
    g.m_faYData.SetSize(subsets * points);
    for (int s = 0; s < subsets; ++s)
      for (int p = 0; p < points; ++p) g.m_faYData.SetAt(s * points + p, static_cast<float>(10 * s + p + 1));
  }
  // Each test gets a fresh fixture and so a fresh graph, but within one test the settings carry
  // over from one Reinitialize to the next.
  BaseGrph g;
};

// Corrected values are written back into the settings themselves. Text sizes are held between
// limits, 150 becoming 100 and 5 becoming 20, while a subset page of 5 or 7 on a graph of 5
// subsets leaves nothing to scroll and becomes 0.
TEST_F(ReinitTest, SettingsAreClampedEveryTime) {
  g.m_nDataHotSpotLimit = 10;
  g.m_nMinTickSpacing = 0;
  g.m_nLineAnnotationTextSize = 150;
  g.m_nAxisAnnotationTextSize = 5;
  g.m_nScrollingSubsets = 5;
  g.m_nCustomScrollingSubsets = 7;
  g.m_nMaxPointsForShadows = 0;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nDataHotSpotLimit, 900000);
  EXPECT_EQ(g.m_nMinTickSpacing, 7);
  EXPECT_EQ(g.m_nLineAnnotationTextSize, 100);
  EXPECT_EQ(g.m_nAxisAnnotationTextSize, 20);
  EXPECT_EQ(g.m_nScrollingSubsets, 0);
  EXPECT_EQ(g.m_nCustomScrollingSubsets, 0);
  EXPECT_EQ(g.m_nMaxPointsForShadows, 100);
}

// A list stands only if its entries are all above zero and add up to the number of subsets;
// otherwise a single axis takes all of them. With 5 subsets, {3, 2} is kept, while {2, 2} makes 4
// and is replaced by {5}.
TEST_F(ReinitTest, MultiAxisListsAreValidated) {
  struct Case { std::vector<UINT> in; std::vector<UINT> out; };
  const Case cases[] = {
      {{2, 2}, {5}},
      {{3, 2}, {3, 2}},
      {{0, 5}, {5}},
      {{6}, {5}},
      {{1, 1, 1, 1, 1, 0, 0, 0}, {5}},   // the first six sum to 5 but hold a 0
      {{1, 1, 1, 1, 1, 1, 1, 1}, {5}},   // six ones make 6
      {{}, {5}},
  };
  for (const Case& c : cases) {
    g.m_naMultiAxesSubsets.RemoveAll();
    for (UINT v : c.in) g.m_naMultiAxesSubsets.Add(v);
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(Items(g.m_naMultiAxesSubsets), c.out) << c.in.size();
  }
  // Only the first six entries count: they make 6 and match the subsets, so the list is kept and
  // the two trailing threes are cut off rather than spoiling the sum.
  SetData(6, 4);
  SetList(g.m_naMultiAxesSubsets, {1, 1, 1, 1, 1, 1, 3, 3});
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Items(g.m_naMultiAxesSubsets), (std::vector<UINT>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(g.m_naViewAxes.GetSize(), 6);
}

// A subset page of 2 is valid for 5 subsets, as is a scroll option of 1, so it is the second axis
// that clears them here, not the clamps on counts.
TEST_F(ReinitTest, SeveralAxesSwitchOffSingleAxisFeatures) {
  SetList(g.m_naMultiAxesSubsets, {3, 2});
  g.m_nAllowHistogram = g.m_nAllowHorzBar = g.m_nAllowBubble = 1;
  g.m_nLimitBands = 3;
  g.m_nScrollingSubsets = 2;
  g.m_nScrollOption = 1;
  SetList(g.m_naAutoStatSubsets, {51});
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nAllowHistogram, 0);
  EXPECT_EQ(g.m_nAllowHorzBar, 0);
  EXPECT_EQ(g.m_nAllowBubble, 0);
  EXPECT_EQ(g.m_nLimitBands, 0);
  EXPECT_EQ(g.m_nScrollingSubsets, 0);
  EXPECT_EQ(g.m_nScrollOption, 0);
  EXPECT_EQ(g.m_nNoScrollingSubsets, 1);
  EXPECT_EQ(g.m_nSubsets, 5);  // no statistics were added
  // Axes take the subsets in order, with zero-based numbers that run on from one axis to the next:
  // 3 and 2 give 0 to 2, then 3 and 4.
  EXPECT_EQ(Items(g.m_naAxisSubsetsWork[0]), (std::vector<UINT>{0, 1, 2}));
  EXPECT_EQ(Items(g.m_naAxisSubsetsWork[1]), (std::vector<UINT>{3, 4}));
  EXPECT_EQ(Items(g.m_naViewAxes), (std::vector<UINT>{0, 1}));
  EXPECT_EQ(Items(g.m_naAxisGraphedSubsets[1]), (std::vector<UINT>{3, 4}));
}

// Comparison and right-axis subsets are taken from the end of the data, the right-axis ones last.
// With one of each among 4 subsets, the unstacked list covers both, {2, 3}, and the right-axis
// list holds only {3}.
TEST_F(ReinitTest, ComparisonAndRightAxisListsFollowTheCounts) {
  SetData(4, 5);
  g.m_nComparisonSubsets[0] = 1;
  g.m_nRYAxisComparisonSubsets[0] = 1;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Items(g.m_naAxisUnstackedSubsets[0]), (std::vector<UINT>{2, 3}));
  EXPECT_EQ(Items(g.m_naRYAxisSubsets[0]), (std::vector<UINT>{3}));

  // Together 3 + 2 = 5 exceed the 4 subsets, so both counts are dropped, not just the one that
  // goes over.
  g.m_nComparisonSubsets[0] = 3;
  g.m_nRYAxisComparisonSubsets[0] = 2;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nComparisonSubsets[0], 0);
  EXPECT_EQ(g.m_nRYAxisComparisonSubsets[0], 0);
  EXPECT_EQ(g.m_naAxisUnstackedSubsets[0].GetSize(), 0);

  // The counts above are zero by now, so this one is tested alone. Two of the 4 subsets are taken
  // from the end; a count of all 4 is reset to 0.
  g.m_nTXAxisComparisonSubsets = 2;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Items(g.m_naTXAxisSubsets), (std::vector<UINT>{2, 3}));
  g.m_nTXAxisComparisonSubsets = 4;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nTXAxisComparisonSubsets, 0);
}

// Subset 2 fills cells 8 to 11, three of them 5 and the last null. The two comparison subsets are
// 1 and 2, but subset 1 still runs from 11 to 14, so only 2 is listed.
TEST_F(ReinitTest, ConstantComparisonSubsetsAreListed) {
  SetData(3, 4);
  for (int p = 0; p < 4; ++p) g.m_faYData.SetAt(2 * 4 + p, 5.0f);
  g.m_faYData.SetAt(2 * 4 + 3, -99999.0f);  // a null value does not break the constant
  g.m_nComparisonSubsets[0] = 2;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Items(g.m_naStatsWork), (std::vector<UINT>{2}));
}

// Entries are zero-based, so point 10 is already outside 10 points; the rest keep their order.
TEST_F(ReinitTest, RandomListsLoseEntriesOutsideTheData) {
  SetList(g.m_naRandomSubsetsToGraph, {0, 7, 2});
  g.m_nUseRandomPointsToGraph = 1;
  SetList(g.m_naRandomPointsToGraph, {1, 10, 3, 99});
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Items(g.m_naRandomSubsetsToGraph), (std::vector<UINT>{0, 2}));
  EXPECT_EQ(Items(g.m_naRandomPointsToGraph), (std::vector<UINT>{1, 3}));
  // Addresses are compared: the list in effect is the member itself, not a copy, and changes to
  // that member show through the pointer.
  EXPECT_EQ(g.m_pSubsetsToGraph, &g.m_naRandomSubsetsToGraph);
  EXPECT_EQ(g.m_pPointsToGraph, &g.m_naRandomPointsToGraph);
  EXPECT_EQ(g.m_nPointsToGraphInUse, 2);
  EXPECT_EQ(g.m_bPointScrolling, 0);
  EXPECT_EQ(Items(g.m_naAxisGraphedSubsets[0]), (std::vector<UINT>{0, 2}));
}

// Both sets of settings stay stored, and Reinitialize picks the one in effect, so a change of the
// switch takes hold only with the next call. Four of 10 points also turn on point scrolling, which
// makes the page list the one in effect.
TEST_F(ReinitTest, EndUserSetIsChosenByTheSwitch) {
  g.m_nPlottingMethod[0] = 1;
  g.m_nCustomPlottingMethod[0] = 2;
  g.m_nCustomGridLines = 3;
  g.m_nCustomPointsToGraph = 4;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nPlottingMethodInUse[0], 1);
  EXPECT_EQ(g.m_nPointsToGraphInUse, 10);
  g.m_nUseCustomSettings = 1;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nPlottingMethodInUse[0], 2);
  EXPECT_EQ(g.m_nGridLinesInUse, 3);
  EXPECT_EQ(g.m_nPointsToGraphInUse, 4);
  EXPECT_EQ(g.m_bPointScrolling, 1);
  EXPECT_EQ(g.m_pPointsToGraph, &g.m_naPagePoints);
}

// The stored methods of both sets are replaced, not only the one in use. Stacking is therefore
// allowed again before method 19 is set.
TEST_F(ReinitTest, StackedMethodsAreLinesWithoutStacking) {
  g.m_nNoStackedData = 1;
  g.m_nPlottingMethod[0] = 5;
  g.m_nCustomPlottingMethod[0] = 7;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nPlottingMethod[0], 0);
  EXPECT_EQ(g.m_nCustomPlottingMethod[0], 0);
  g.m_nNoStackedData = 0;
  g.m_nPlottingMethod[0] = 19;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nHorizontal, 1);
}

// Positions count from 1, so 4 free subsets in pages of 3 give 4 - 3 + 1 = 2 of them. The free
// subsets are 0, 1, 3 and 4, and each page moves one along. The named ones follow every page as
// they were given, repeats included.
TEST_F(ReinitTest, SubsetPagesSkipTheNamedSubsets) {
  SetData(6, 4);
  g.m_nScrollingSubsets = 3;
  SetList(g.m_naRandomSubsetsToGraph, {2, 5, 5});  // a repeated entry counts once
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_bSubsetScrolling, 1);
  EXPECT_EQ(g.m_nSubsetScrollMax, 2);  // 6 - 2 named = 4 subsets, pages of 3
  EXPECT_EQ(Items(g.m_naSubsetPageStarts), (std::vector<UINT>{0, 1}));
  EXPECT_EQ(Items(g.m_naPageSubsets), (std::vector<UINT>{0, 1, 3, 2, 5, 5}));
  g.m_nSubsetScrollPos = 2;
  g.BuildPageSubsetList();
  EXPECT_EQ(Items(g.m_naPageSubsets), (std::vector<UINT>{1, 3, 4, 2, 5, 5}));
  // A position past the end is pulled back to the last page and stored, so the field agrees with
  // the page shown.
  g.m_nSubsetScrollPos = 40;
  g.BuildPageSubsetList();
  EXPECT_EQ(g.m_nSubsetScrollPos, 2);
}

// With all four subsets named, none is free to page through, and the named list goes into effect
// directly.
TEST_F(ReinitTest, NoSubsetsLeftToPageTurnsSubsetScrollingOff) {
  SetData(4, 4);
  g.m_nScrollingSubsets = 2;
  SetList(g.m_naRandomSubsetsToGraph, {0, 1, 2, 3});
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_bSubsetScrolling, 0);
  EXPECT_EQ(g.m_pSubsetsToGraph, &g.m_naRandomSubsetsToGraph);
  EXPECT_EQ(g.m_naSubsetPageStarts.GetSize(), 0);
}

// The last page starts at position 100 - 20 + 1 = 81, which is the zero-based point 80. The at-end
// flag overrides a stored position of 1, and positions outside 1 to 81 are held at the nearer
// limit.
TEST_F(ReinitTest, PointPagesAreClampedAndStoredBack) {
  SetData(1, 100);
  g.m_nPointsToGraph = 20;
  struct Case { int pos; int atEnd; int stored; UINT first; };
  const Case cases[] = {{81, 0, 81, 80}, {1, 0, 1, 0}, {1, 1, 81, 80}, {500, 0, 81, 80}, {-3, 0, 1, 0}};
  for (const Case& c : cases) {
    g.m_nPointScrollPos = c.pos;
    g.m_nPointScrollAtEnd = c.atEnd;
    ASSERT_TRUE(g.Reinitialize());
    g.BuildPagePointList();
    EXPECT_EQ(g.m_nPointScrollPos, c.stored) << c.pos;
    ASSERT_EQ(g.m_naPagePoints.GetSize(), 20) << c.pos;
    EXPECT_EQ(g.m_naPagePoints.GetAt(0), c.first) << c.pos;
    EXPECT_EQ(g.m_naPagePoints.GetAt(19), c.first + 19) << c.pos;
    // The view's upper end depends on the page size, 20 + 1, and not on the position.
    EXPECT_EQ(g.m_dXAxisViewMax, 21.0);
  }
}

// 0.5 + 0.3 makes only 0.8, so the shares are replaced by equal parts, 1 / 2 each.
TEST_F(ReinitTest, ProportionsAreValidatedAndShared) {
  SetList(g.m_naMultiAxesSubsets, {3, 2});
  g.m_faMultiAxesProportions.RemoveAll();
  g.m_faMultiAxesProportions.Add(0.5f);
  g.m_faMultiAxesProportions.Add(0.3f);
  ASSERT_TRUE(g.Reinitialize());
  ASSERT_EQ(g.m_faMultiAxesProportions.GetSize(), 2);
  EXPECT_FLOAT_EQ(g.m_faMultiAxesProportions.GetAt(0), 0.5f);
  EXPECT_FLOAT_EQ(g.m_faMultiAxesProportions.GetAt(1), 0.5f);

  g.m_faMultiAxesProportions.SetAt(0, 0.7f);
  g.m_faMultiAxesProportions.SetAt(1, 0.3f);
  // Shares of the axes in view are rescaled to fill the plot, 0.3 becoming 1.0, while the stored
  // 0.7 is kept for when the first axis returns.
  SetList(g.m_naRandomSubsetsToGraph, {3, 4});  // only the second axis is in view
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Items(g.m_naViewAxes), (std::vector<UINT>{1}));
  ASSERT_EQ(g.m_faViewAxisShares.GetSize(), 1);
  EXPECT_FLOAT_EQ(g.m_faViewAxisShares.GetAt(0), 1.0f);
  EXPECT_FLOAT_EQ(g.m_faMultiAxesProportions.GetAt(0), 0.7f);

  g.m_faMultiAxesProportions.SetAt(0, std::nanf(""));
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_FLOAT_EQ(g.m_faMultiAxesProportions.GetAt(0), 0.5f);
}

TEST_F(ReinitTest, BandsListTheirViewAxes) {
  SetData(6, 4);
  SetList(g.m_naMultiAxesSubsets, {2, 2, 2});
  SetList(g.m_naOverlapMultiAxes, {2, 1});
  ASSERT_TRUE(g.Reinitialize());
  // These lists hold the axis numbers of each band, not subset numbers: the overlap list {2, 1}
  // puts axes 0 and 1 in the first band and axis 2 in the second.
  EXPECT_EQ(Items(g.m_naAxisSubsets[0]), (std::vector<UINT>{0, 1}));
  EXPECT_EQ(Items(g.m_naAxisSubsets[1]), (std::vector<UINT>{2}));
  EXPECT_EQ(Items(g.m_naViewBands), (std::vector<UINT>{0, 1}));
  EXPECT_EQ(Items(g.m_naViewBandAxes[0]), (std::vector<UINT>{0, 1}));
  EXPECT_EQ(Items(g.m_naViewBandAxes[1]), (std::vector<UINT>{2}));
  EXPECT_EQ(g.m_faMultiAxesProportions.GetSize(), 2);  // one share per band
  EXPECT_EQ(g.m_faViewAxisShares.GetSize(), 2);
}

// The zoom names axis 1, but the only graphed subset, 0, belongs to axis 0. Nothing would be in
// view, so the zoom is dropped and the saved scroll position and point count come back.
TEST_F(ReinitTest, ZoomThatShowsNoAxisIsUndone) {
  SetList(g.m_naMultiAxesSubsets, {3, 2});
  g.m_nZoomed = 1;
  g.m_nZoomMode = 3;
  SetList(g.m_naZoomAxes, {1});
  SetList(g.m_naRandomSubsetsToGraph, {0});
  g.m_nSavedPointScrollPos = 4;
  g.m_nSavedPointsToGraph = 6;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nZoomed, 0);
  EXPECT_EQ(g.m_nPointScrollPos, 4);
  EXPECT_EQ(g.m_nPointsToGraph, 6);
  EXPECT_EQ(Items(g.m_naViewAxes), (std::vector<UINT>{0}));

  g.m_nZoomed = 1;
  SetList(g.m_naZoomAxes, {0});
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_nZoomed, 1);
  EXPECT_EQ(Items(g.m_naViewAxes), (std::vector<UINT>{0}));
}

// In this mode the zoom doesn't bring its own axes: the zoom list is filled from the graphed axes,
// and their current ranges and shares are copied with it.
TEST_F(ReinitTest, ZoomModeOneCopiesTheRangesOfTheGraphedAxes) {
  SetList(g.m_naMultiAxesSubsets, {3, 2});
  g.m_faMultiAxesProportions.Add(0.5f);
  g.m_faMultiAxesProportions.Add(0.5f);
  g.m_nZoomed = 1;
  g.m_nZoomMode = 1;
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(Items(g.m_naZoomAxes), (std::vector<UINT>{0, 1}));
  EXPECT_EQ(g.m_dYAxisZoomMin[1], g.m_dYAxisRangeMin[1]);
  EXPECT_EQ(g.m_dYAxisZoomMax[0], g.m_dYAxisRangeMax[0]);
  ASSERT_EQ(g.m_faZoomAxisShares.GetSize(), 2);
  EXPECT_FLOAT_EQ(g.m_faZoomAxisShares.GetAt(0), 0.5f);
}

// An expected value of -1 means that only the limits 1 to 30000 are checked. A zoom near 1e6 lies
// far beyond the X data of 1 to 10 and is held at 30000; a NaN end falls back to 1.
TEST_F(ReinitTest, ZoomScrollPositionsStayInTheBarRange) {
  g.m_nObjectType = kObjectSGraph;
  g.m_bPointXAxis = 0;
  g.m_faXData.SetSize(50);
  for (int i = 0; i < 50; ++i) g.m_faXData.SetAt(i, static_cast<float>(i % 10 + 1));
  g.m_nScrollZoomedX = 1;
  g.m_nZoomed = 1;
  struct Case { double zmin, zmax; int expected; };
  // The zoomed span covers the whole range (or more): no free range, position 1.
  const Case cases[] = {{-1e9, 1e9, 1}, {0.0, 0.0, -1}, {std::nan(""), 5.0, 1}, {1e300, 1e301, 1}, {1e6, 1e6 + 1, 30000}};
  for (const Case& c : cases) {
    g.m_dXAxisZoomMin = c.zmin;
    g.m_dXAxisZoomMax = c.zmax;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_GE(g.m_nPointScrollPos, 1);
    EXPECT_LE(g.m_nPointScrollPos, 30000);
    if (c.expected > 0) { EXPECT_EQ(g.m_nPointScrollPos, c.expected) << c.zmin; }
  }
  // The Y zoom position has a field of its own.
  g.m_nObjectType = kObjectGraph;
  // The graph is still zoomed from the loop above, which the Y position needs here.
  g.m_nScrollOption = 1;
  g.m_nPointScrollPos = 1;
  g.m_dYAxisZoomMin[0] = std::nan("");
  ASSERT_TRUE(g.Reinitialize());
  EXPECT_EQ(g.m_bZoomScrollY, 1);
  EXPECT_EQ(g.m_nYZoomScrollPos, 1);
}

// Day 1 is a Sunday, weekday 0, so 44197 gives 44196 % 7 = 5. A month's step adds the length of
// the starting month, so a day missing from the next month runs over into the one after.
TEST(EngineDate, WeekdaysAndMonths) {
  const int64_t friday = 44197;  // 1 January 2021
  EXPECT_EQ(zu::engine::WeekDay(friday, 1), 5);
  EXPECT_EQ(zu::engine::WeekDay(1, 1), 0);  // 31 December 1899, a Sunday
  EXPECT_EQ(zu::engine::WeekDay(friday + zu::engine::kFormat2DayOffset, 2), 5);
  EXPECT_EQ(zu::engine::NextMonthSameDay(friday, 1), friday + 31);
  EXPECT_EQ(zu::engine::NextMonthSameDay(friday + 30, 1), friday + 30 + 31);  // 31 Jan -> 3 Mar
  EXPECT_EQ(zu::engine::NextMonthSameDay(friday + 334, 1), friday + 365);    // 1 Dec -> 1 Jan
}

// Negative intervals step by calendar and drop the time of day: -1 by days, -2 by weeks, -3 by
// months; positive ones are minutes, 30 being 1 / 48 of a day. From 31 January the month steps are
// 31, 31, 30 and 31 days, so the day stays the 3rd after the first. With option 4, four points
// make a day and the fifth opens the next one at the start time.
TEST_F(ReinitTest, DateXValuesOfAGraph) {
  const double friday = 44197.0;
  g.m_nDateTimeMode = 1;
  SetData(1, 5);
  struct Case { int interval; int option; int skip; double start; std::vector<double> x; double startAfter; };
  const Case cases[] = {
      {-1, 0, 1, friday + 0.25, {friday, friday + 3, friday + 4, friday + 5, friday + 6}, 0.0},
      {-1, 0, 0, friday + 0.25, {friday, friday + 1, friday + 2, friday + 3, friday + 4}, 0.0},
      {-2, 0, 0, friday + 0.25, {friday, friday + 7, friday + 14, friday + 21, friday + 28}, 0.0},
      {-3, 0, 0, friday + 30.5, {friday + 30, friday + 61, friday + 92, friday + 122, friday + 153}, 0.0},
      {30, 4, 1, friday + 0.25,
       {friday + 0.25, friday + 0.25 + 1.0 / 48, friday + 0.25 + 2.0 / 48, friday + 0.25 + 3.0 / 48, friday + 3.25},
       0.25},
      {30, 4, 1, friday + 1.25,  // Saturday: the first change of day goes to Monday
       {friday + 1.25, friday + 1.25 + 1.0 / 48, friday + 1.25 + 2.0 / 48, friday + 1.25 + 3.0 / 48, friday + 3.25},
       0.25},
      {0, 0, 0, friday + 0.5, {friday + 0.5, friday + 0.5, friday + 0.5, friday + 0.5, friday + 0.5}, 0.5},
      {-7, 0, 0, friday + 0.5, {friday, friday, friday, friday, friday}, 0.0},
  };
  for (const Case& c : cases) {
    // Both arrays are emptied because values that already fill the array are kept, and the start
    // is set anew because each pass cuts it down to its time of day, or to 0 for negative
    // intervals.
    g.m_nDoubleXData = 1;
    g.m_daXData.RemoveAll();
    g.m_faXData.RemoveAll();
    g.m_nPointDateInterval = c.interval;
    g.m_nDateOption = c.option;
    g.m_nSkipWeekends = c.skip;
    g.m_dDayStartTime = c.start;
    ASSERT_TRUE(g.ReinitializeCustoms());
    ASSERT_EQ(g.m_daXData.GetSize(), 5) << c.interval;
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(g.m_daXData.GetAt(i), c.x[static_cast<size_t>(i)], 1e-9) << c.interval << " point " << i;
    EXPECT_NEAR(g.m_dDayStartTime, c.startAfter, 1e-12) << c.interval;
  }
  // Generated once: a second pass keeps values that fill the array.
  g.m_daXData.SetAt(0, 1.0);
  ASSERT_TRUE(g.ReinitializeCustoms());
  EXPECT_EQ(g.m_daXData.GetAt(0), 1.0);
  // Host starts that are not finite give values that are.
  g.m_daXData.RemoveAll();
  g.m_dDayStartTime = std::nan("");
  g.m_nPointDateInterval = -1;
  ASSERT_TRUE(g.ReinitializeCustoms());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::isfinite(g.m_daXData.GetAt(i)));
}

}  // namespace

namespace {

// Outside input of every kind ends with the documented result, never a crash or a hang.
TEST(ReinitBadInput, EveryCaseEndsWithItsResult) {
  // The preparation is a plain function pointer, so the lambdas below can't capture anything; each
  // works only on the graph it is handed.
  struct Case {
    const char* name;
    void (*prepare)(BaseGrph&);
    bool ok;
  };
  // Only the cell count makes Reinitialize fail: 70000 * 70000 is 4.9 billion, above the
  // 4294967296 that 32 bits can count. Other bad settings are corrected and the call succeeds.
  const Case cases[] = {
      {"no subsets", [](BaseGrph& g) { g.m_nSubsets = 0; }, true},
      {"negative points", [](BaseGrph& g) { g.m_nPoints = -5; }, true},
      {"no data", [](BaseGrph& g) { g.m_faYData.RemoveAll(); }, true},
      {"all null", [](BaseGrph& g) { for (int i = 0; i < g.m_faYData.GetSize(); ++i) g.m_faYData.SetAt(i, 0.0f); }, true},
      {"cells beyond 32 bits", [](BaseGrph& g) { g.m_nSubsets = 70000; g.m_nPoints = 70000; }, false},
      {"data order 0", [](BaseGrph& g) { g.m_nDataOrder = 0; g.m_naAutoStatSubsets.Add(51); }, true},
      {"axis list of zeros", [](BaseGrph& g) { g.m_naMultiAxesSubsets.Add(0); g.m_naMultiAxesSubsets.Add(0); }, true},
      {"huge axis entry", [](BaseGrph& g) { g.m_naMultiAxesSubsets.Add(0xFFFFFFFFu); }, true},
      {"overlap of huge bands", [](BaseGrph& g) { g.m_naOverlapMultiAxes.Add(0xFFFFFFFFu); g.m_naOverlapMultiAxes.Add(9); }, true},
      {"negative counts", [](BaseGrph& g) { g.m_nComparisonSubsets[0] = -3; g.m_nRYAxisComparisonSubsets[0] = -9; }, true},
      {"scroll page past the end", [](BaseGrph& g) { g.m_nScrollingSubsets = 1; g.m_nSubsetScrollPos = -40; }, true},
      {"points to graph huge", [](BaseGrph& g) { g.m_nPointsToGraph = 0x7FFFFFFF; g.m_nPointScrollPos = 0x7FFFFFFF; }, true},
      {"proportions not finite", [](BaseGrph& g) { g.m_faMultiAxesProportions.Add(std::nanf("")); }, true},
      {"zoom ranges not finite", [](BaseGrph& g) {
         g.m_nZoomed = 1;
         g.m_nScrollOption = 1;
         g.m_dYAxisZoomMax[0] = std::nan("");
       }, true},
      {"manual ranges not finite", [](BaseGrph& g) {
         g.m_nYAxisRangeControl[0] = 3;
         g.m_dYAxisManualMin[0] = -std::numeric_limits<double>::infinity();
       }, true},
      {"padding huge", [](BaseGrph& g) { g.m_nAutoScalePadding = 0x7FFFFFFF; }, true},
      {"statistics of every code", [](BaseGrph& g) {
         for (UINT c = 0; c < 100; ++c) g.m_naAutoStatSubsets.Add(c);
       }, true},
      {"date start not finite", [](BaseGrph& g) {
         g.m_nDateTimeMode = 1;
         g.m_nPointDateInterval = 5;
         g.m_dDayStartTime = std::numeric_limits<double>::infinity();
       }, true},
  };
  // A new graph for each case keeps one bad setting from hiding or causing the result of the next.
  for (const Case& c : cases) {
    BaseGrph g;
    g.m_nObjectType = kObjectGraph;
    ASSERT_TRUE(g.InitDefaults());
    c.prepare(g);
    EXPECT_EQ(g.Reinitialize() != 0, c.ok) << c.name;
    if (!c.ok) { EXPECT_EQ(g.m_bNeedLayout, 0) << c.name; }
    if (c.ok) {
      // Whatever came in, the first axis must end with a finite start and a span above zero.
      EXPECT_GT(g.m_dYAxisSpan[0], 0.0) << c.name;
      EXPECT_TRUE(std::isfinite(g.m_dYAxisRangeMin[0])) << c.name;
      // The axis flags are raised by hand so that the range step has axes to work on. The calls
      // that follow have no checks of their own: they pass by returning.
      g.m_bXAxisInUse = 1;
      g.m_bYAxisInView[0] = 1;
      g.ResolveAxisRanges();
      g.BuildPagePointList();
      g.BuildHistogram();
    }
  }
}

}  // namespace
