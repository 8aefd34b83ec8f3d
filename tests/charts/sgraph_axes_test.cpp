// The rules of the SGraph logarithmic X axis: which multiples get ticks and labels, and the
// plain decade texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "charts/SGraphAxes.h"

namespace {

using zu::charts::LogTicks;

std::vector<double> LabelledValues(double lo, double hi) {
  std::vector<double> out;
  for (const auto& t : LogTicks(lo, hi))
    if (t.labelled) out.push_back(t.K * std::pow(10.0, t.n));
  return out;
}

TEST(LogXAxis, LabelSetsByDecadeCount) {
  struct Case { double lo, hi; std::vector<double> labels; size_t ticks; };
  const Case cases[] = {
      // Three decades: 1 x 10^n only; the maximum itself starts no decade.
      {0.0, 3.0, {1, 10, 100}, 27},
      // Less than two whole decades: 1, 2, 4, 6, 8 of each.
      {0.0, std::log10(50.0), {1, 2, 4, 6, 8, 10, 20, 40}, 14},
      // Less than 0.7 decades: every multiple.
      {std::log10(2.0), std::log10(9.0), {2, 3, 4, 5, 6, 7, 8, 9}, 8},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = LabelledValues(c.lo, c.hi);
    ASSERT_EQ(got.size(), c.labels.size()) << c.hi;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.labels[i], 1e-9) << c.hi;
    EXPECT_EQ(LogTicks(c.lo, c.hi).size(), c.ticks) << c.hi;
  }
}

TEST(LogXAxis, BoundsThatCannotBeDrawnGiveNoTicks) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(LogTicks(std::nan(""), 2).empty());
  EXPECT_TRUE(LogTicks(0, inf).empty());
  EXPECT_TRUE(LogTicks(-400, 400).empty());  // more than 700 decades
  EXPECT_TRUE(LogTicks(3, 1).empty());
  EXPECT_FALSE(LogTicks(-300, 300).empty());
}

TEST(LogXAxis, PlainLabels) {
  struct Case { int K, p; bool separators; char decimal; const char* text; };
  const Case cases[] = {
      {1, 0, false, '.', "1"},        {1, 2, false, '.', "100"},     {1, -1, false, '.', ".1"},
      {1, -2, false, ',', ",01"},     {1, 9, true, '.', "1,000,000,000"}, {5, 4, true, '.', "50,000"},
      {2, -3, true, '.', ".002"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zu::charts::PlainLogLabel(c.K, c.p, c.separators, c.decimal), c.text) << c.K << "e" << c.p;
  // A huge exponent is built without overflow.
  EXPECT_GT(zu::charts::PlainLogLabel(1, 300, false, '.').size(), 300u);
}

}  // namespace
