// The computations of the statistics subsets, each against a table of hand-computed cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/statistics.h"

namespace {

// This value stands for missing data in the tests below, and it is also the result expected when
// no subset contributes.
constexpr double kNull = -99999.0;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(StatisticsSteps, ValidCodes) {
  // Both ends of each accepted range are tried (1 and 9, 51 and 60, 90 and 91); the next line
  // tries the neighbours just outside them.
  for (unsigned c : {1u, 9u, 51u, 60u, 90u, 91u}) EXPECT_TRUE(zu::engine::ValidStatisticCode(c)) << c;
  for (unsigned c : {0u, 10u, 50u, 61u, 89u, 92u, 200u, 0xFFFFFFFFu}) EXPECT_FALSE(zu::engine::ValidStatisticCode(c)) << c;
}

// Three subsets, values at one point 1, 2, 3 (and a null in some rows).
TEST(StatisticsSteps, PerPointStatistics) {
  // The column holds one value per subset, and a 1 in excluded leaves out the subset at the same
  // index.
  struct Case { const char* name; std::vector<double> column; std::vector<char> excluded; int code; double want; };
  // The divisor is n - 1: the squared deviations 1, 0, 1 add up to 2, and 2 / 2 = 1.
  const double s1 = 1.0;  // sample deviation of 1, 2, 3
  const Case cases[] = {
      {"sum", {1, 2, 3}, {0, 0, 0}, 51, 6},
      {"minimum", {1, 2, 3}, {0, 0, 0}, 52, 1},
      {"maximum", {1, 2, 3}, {0, 0, 0}, 53, 3},
      {"mean", {1, 2, 3}, {0, 0, 0}, 54, 2},
      {"mean + s", {1, 2, 3}, {0, 0, 0}, 55, 2 + s1},
      {"mean + 3s", {1, 2, 3}, {0, 0, 0}, 57, 2 + 3 * s1},
      {"mean - 2s", {1, 2, 3}, {0, 0, 0}, 59, 2 - 2 * s1},
      {"an excluded subset", {1, 2, 30}, {0, 0, 1}, 53, 2},
      {"a null lowers the mean: n keeps counting it", {3, kNull, 3}, {0, 0, 0}, 54, 2},
      {"NaN skipped like a null", {3, kNaN, 3}, {0, 0, 0}, 51, 6},
      {"nothing contributed: the null value", {kNull, kNull, kNull}, {0, 0, 0}, 54, kNull},
      {"one subset: no deviation", {4}, {0}, 55, 4},
  };
  for (const Case& c : cases) {
    const int subsets = static_cast<int>(c.column.size());
    int excluded = 0;
    for (char e : c.excluded) excluded += e;
    // The count passed in leaves out excluded subsets but still includes null ones. For 3, null, 3
    // it is 3, so the mean is 6 / 3 = 2 and not 3.
    const std::vector<double> v = zu::engine::PerPointStatistic(
        c.code, subsets, 1, c.excluded, subsets - excluded, kNull,
        [&](int s, int) { return c.column[static_cast<size_t>(s)]; });
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0], c.want, 1e-12) << c.name;
  }
}

TEST(StatisticsSteps, WholeDataStatistics) {
  // Two subsets of two points: 1, 2 and 3, 4; s = sqrt(5/3).
  const std::vector<std::vector<double>> data = {{1, 2}, {3, 4}};
  auto value = [&](int s, int p) { return data[static_cast<size_t>(s)][static_cast<size_t>(p)]; };
  // The mean is 2.5 and the squared deviations 2.25, 0.25, 0.25, 2.25 add up to 5, divided by 4 -
  // 1.
  const double s = std::sqrt(5.0 / 3.0);
  struct Case { int code; std::vector<char> excluded; double want; };
  const Case cases[] = {
      {1, {0, 0}, 1}, {2, {0, 0}, 4}, {3, {0, 0}, 2.5}, {4, {0, 0}, 2.5 + s}, {6, {0, 0}, 2.5 + 3 * s},
      {7, {0, 0}, 2.5 - s}, {9, {0, 0}, 2.5 - 3 * s},
      {3, {1, 0}, 3.5},  // the first subset excluded
  };
  for (const Case& c : cases) {
    // Here n counts points, not subsets: with the first subset excluded it is (2 - 1) * 2 = 2,
    // giving the mean (3 + 4) / 2 = 3.5.
    const double n = (2.0 - (c.excluded[0] + c.excluded[1])) * 2;
    EXPECT_NEAR(zu::engine::WholeDataStatistic(c.code, 2, 2, c.excluded, n, kNull, value), c.want, 1e-12) << c.code;
  }
}

TEST(StatisticsSteps, LabelIds) {
  struct Case { int code; unsigned id; };
  // Per-point and whole-data labels alternate: these ids fit 62087 + 2 * (code - 51) and 62088 + 2
  // * (code - 1), so 60 gives 62105 and 7 gives 62100.
  const Case cases[] = {{51, 62087}, {1, 62088}, {52, 62089}, {2, 62090}, {7, 62100}, {60, 62105}};
  for (const Case& c : cases) EXPECT_EQ(zu::engine::StatisticLabelId(c.code), c.id) << c.code;
}

TEST(StatisticsSteps, SortsAndCumulativePercentages) {
  // The order lists indices into values, not the sorted values themselves. Descending is not
  // ascending reversed, because ties stay in input order both ways.
  struct Case { std::vector<double> values; bool ascending; std::vector<int> order; };
  const Case cases[] = {
      {{3, 1, 2}, true, {1, 2, 0}},
      {{3, 1, 2}, false, {0, 2, 1}},
      {{2, 1, 2, 1}, true, {1, 3, 0, 2}},   // equal values keep their order
      {{2, 1, 2, 1}, false, {0, 2, 1, 3}},
      {{}, true, {}},
      {{5}, false, {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(zu::engine::SortOrder(c.values, c.ascending), c.order) << c.values.size();

  // Each entry is the running sum over the total: 1/6, 3/6 and 6/6 for 1, 2, 3. An unusable total
  // gives zeros, one per input.
  struct Percent { std::vector<double> values; std::vector<double> want; };
  const Percent percents[] = {
      {{1, 2, 3}, {100.0 / 6, 50, 100}},
      {{1, -1}, {0, 0}},                    // a total of zero
      {{1, kNaN}, {0, 0}},                  // a total that is not a number
      {{}, {}},
  };
  for (const Percent& p : percents) {
    const std::vector<double> got = zu::engine::CumulativePercentages(p.values);
    ASSERT_EQ(got.size(), p.want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], p.want[i], 1e-12) << i;
  }
}

}  // namespace
