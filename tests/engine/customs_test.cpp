// The rules of reinitializing the customs, each against a table of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/customs.h"

namespace {

using zu::engine::PointList;
using zu::engine::SubsetList;

TEST(CustomsRules, ListsDrawnAndTabled) {
  struct Case {
    const char* name;
    // The eight values of s are positional, in the order of the comment above the table. A member
    // added to or moved within ListSettings would shift their meaning without necessarily failing
    // to compile.
    zu::engine::ListSettings s;
    SubsetList graphed;
    // Separate from the graphed list: one row graphs the random subsets yet tables all of them.
    // With method 10 a subsets-to-table value of 1 leaves this false.
    bool tableAll;
    PointList points;
  };
  // scrolling, random subsets empty, subsets to table, method 0, use random points, random
  // points empty, points to graph, points
  const Case cases[] = {
      {"plain", {0, true, 0, 0, false, true, 0, 10}, SubsetList::kIndex, false, PointList::kIndex},
      {"paged subsets", {2, false, 0, 0, false, true, 0, 10}, SubsetList::kPage, false, PointList::kIndex},
      {"random subsets", {0, false, 0, 0, false, true, 10, 10}, SubsetList::kRandom, false, PointList::kIndex},
      {"table of all subsets", {0, false, 1, 0, false, true, 0, 10}, SubsetList::kRandom, true, PointList::kIndex},
      {"a histogram tables what it graphs", {0, true, 1, 10, false, true, 0, 10}, SubsetList::kIndex, false,
       PointList::kIndex},
      {"point pages", {0, true, 0, 0, false, true, 4, 10}, SubsetList::kIndex, false, PointList::kPage},
      {"random points", {0, true, 0, 0, true, false, 4, 10}, SubsetList::kIndex, false, PointList::kRandom},
      {"random points, empty list", {0, true, 0, 0, true, true, 4, 10}, SubsetList::kIndex, false, PointList::kIndex},
      {"no points", {0, true, 0, 0, false, true, 0, 0}, SubsetList::kIndex, false, PointList::kIndex},
  };
  for (const Case& c : cases) {
    const zu::engine::ListChoice l = zu::engine::ChooseLists(c.s);
    EXPECT_EQ(l.graphed, c.graphed) << c.name;
    EXPECT_EQ(l.tableAll, c.tableAll) << c.name;
    EXPECT_EQ(l.points, c.points) << c.name;
  }
}

TEST(CustomsRules, SubsetPages) {
  struct Case {
    const char* name;
    int subsets;
    std::vector<unsigned> random, unstacked;
    int pageSize;
    zu::engine::SubsetPages want;
  };
  // Page starts advance by one subset, not by one page. Five subsets in pages of two start at 0,
  // 1, 2 and 3, the last page showing 3 and 4, and scrollMax is the number of starts. Random and
  // unstacked subsets are taken out first: of six without 0 and 2, the subsets 1, 3, 4 and 5
  // remain, so the starts are 1, 3 and 4. A page size above the remaining count is cut to it.
  const Case cases[] = {
      {"pages of two", 5, {}, {}, 2, {true, 2, 4, {0, 1, 2, 3}}},
      {"a page larger than the subsets", 3, {}, {}, 5, {true, 3, 1, {0}}},
      {"random subsets passed over", 6, {0, 2}, {}, 2, {true, 2, 3, {1, 3, 4}}},
      {"comparison subsets not paged", 6, {}, {4, 5}, 2, {true, 2, 3, {0, 1, 2}}},
      {"a random comparison subset counts once", 6, {5}, {5}, 2, {true, 2, 4, {0, 1, 2, 3}}},
      {"nothing left to page", 2, {0, 1}, {}, 1, {false, 0, 0, {}}},
      {"no subsets", 0, {}, {}, 1, {false, 0, 0, {}}},
  };
  for (const Case& c : cases) {
    const zu::engine::SubsetPages p = zu::engine::BuildSubsetPages(c.subsets, c.random, c.unstacked, c.pageSize);
    EXPECT_EQ(p.paged, c.want.paged) << c.name;
    EXPECT_EQ(p.pageSize, c.want.pageSize) << c.name;
    EXPECT_EQ(p.scrollMax, c.want.scrollMax) << c.name;
    EXPECT_EQ(p.starts, c.want.starts) << c.name;
  }
}

TEST(CustomsRules, ZoomBarPositions) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case { double offset, range; bool fromTop; int want; };
  // The bar runs from 1 to 30000. Half of the range gives 15000; an offset of 2.5 in 10 is 7500
  // from the start, so counted from the top it is 30000 - 7500 = 22500. An offset of 0 would give
  // 0 and is raised to 1, which is also the answer for a range that is not positive or a quotient
  // that overflows.
  const Case cases[] = {
      {0, 10, false, 1},          // at the start: the first position
      {5, 10, false, 15000},
      {10, 10, false, 30000},
      {20, 10, false, 30000},     // beyond the range
      {2.5, 10, true, 22500},     // counted from the top
      {0, 10, true, 30000},
      {5, 0, false, 1},           // nothing to scroll
      {5, -3, false, 1},
      {kNaN, 10, false, 1},
      {1e308, 1e-308, false, 1},  // not finite
  };
  for (const Case& c : cases)
    EXPECT_EQ(zu::engine::ZoomBarPosition(c.offset, c.range, c.fromTop), c.want) << c.offset << " / " << c.range;
}

TEST(CustomsRules, Proportions) {
  struct Case { std::vector<float> in; int n; std::vector<float> want; };
  // Accepted proportions come back unchanged, not rescaled to a sum of 1, so the exact float
  // comparison below holds. One bad share or a bad sum replaces the whole list with equal shares
  // of 1 / n.
  const Case cases[] = {
      {{0.25f, 0.75f}, 2, {0.25f, 0.75f}},
      {{0.5f, 0.495f}, 2, {0.5f, 0.495f}},          // a sum of 0.995 is near enough
      {{0.5f, 0.4f}, 2, {0.5f, 0.5f}},              // sums to 0.9
      {{0.04f, 0.96f}, 2, {0.5f, 0.5f}},            // a share too small
      {{}, 3, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
      {{std::numeric_limits<float>::quiet_NaN(), 1.0f}, 1, {1.0f}},
  };
  for (const Case& c : cases) EXPECT_EQ(zu::engine::ValidProportions(c.in, c.n), c.want) << c.in.size() << " " << c.n;
}

TEST(CustomsRules, ViewShares) {
  struct Case { const char* name; zu::engine::ShareInputs in; std::vector<float> want; };
  // Shares in view are divided by their own sum: 0.2 and 0.5 of three axes become 0.2 / 0.7 and
  // 0.5 / 0.7, about 0.286 and 0.714. The expected values add in double and round to float once,
  // because the comparison is exact. With everything in view nothing is divided, so 0.25 and 0.25
  // stay as they are.
  const Case cases[] = {
      {"every axis in view", {{0.25f, 0.75f}, 2, 0, {0, 1}, {}, {}}, {0.25f, 0.75f}},
      {"more proportions than axes: the first ones", {{0.25f, 0.25f, 0.5f}, 2, 0, {0, 1}, {}, {}}, {0.25f, 0.25f}},
      {"one axis of three in view", {{0.2f, 0.3f, 0.5f}, 3, 0, {1}, {}, {}}, {1.0f}},
      {"two of three", {{0.2f, 0.3f, 0.5f}, 3, 0, {0, 2}, {}, {}}, {static_cast<float>(0.2f / (static_cast<double>(0.2f) + 0.5f)),
                                                                   static_cast<float>(0.5f / (static_cast<double>(0.2f) + 0.5f))}},
      {"no proportions: equal shares", {{}, 3, 0, {0, 2}, {}, {}}, {0.5f, 0.5f}},
      {"every band shown", {{0.4f, 0.6f}, 3, 2, {0, 1, 2}, {0, 1}, {}}, {0.4f, 0.6f}},
      {"one band of two", {{0.4f, 0.6f}, 3, 2, {2}, {1}, {}}, {1.0f}},
      {"zoom shares copied", {{0.4f, 0.6f}, 2, 0, {0}, {}, {0.3f, 0.7f}}, {0.3f, 0.7f}},
      {"zoom shares of the shown bands", {{0.4f, 0.6f}, 3, 2, {1}, {1}, {0.3f, 0.7f}}, {1.0f}},
      {"nothing in view", {{0.4f, 0.6f}, 2, 0, {}, {}, {}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(zu::engine::ViewShares(c.in), c.want) << c.name;
}

}  // namespace
