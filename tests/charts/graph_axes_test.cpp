// The tick walk of the horizontal-orientation axes of a Graph.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "charts/GraphAxes.h"

namespace {

using zu::charts::FirstTickAt;
using zu::charts::HorzTickWalk;

TEST(HorzAxes, FirstTickIsTheFirstMultipleAtOrAboveTheMinimum) {
  struct Case { double min, step, first; };
  const Case cases[] = {
      {0.0, 1.0, 0.0}, {0.5, 1.0, 1.0}, {12.3, 5.0, 15.0}, {-12.3, 5.0, -10.0}, {-10.0, 5.0, -10.0}, {20.0, 5.0, 20.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(FirstTickAt(c.min, c.step), c.first, 1e-9) << c.min;
}

TEST(HorzAxes, MajorTicksAndOffsets) {
  // 12.3 .. 40, minor 1, major 5, 10 units per value.
  const auto ticks = HorzTickWalk(12.3, 40.0, 100.0, 500.0, 10.0);
  ASSERT_FALSE(ticks.empty());
  EXPECT_NEAR(ticks.front().pos, 7.0, 1e-9);  // 13 - 12.3 = 0.7 values
  int majors = 0;
  for (const auto& t : ticks) majors += t.major;
  EXPECT_EQ(majors, 6);  // 15, 20, 25, 30, 35, 40
  EXPECT_TRUE(ticks[2].major);  // 15
  // A value within 0.03 of a major multiple counts as major.
  EXPECT_TRUE(zu::charts::IsMajorTick(1001.0, 500.0));
  EXPECT_TRUE(zu::charts::IsMajorTick(999.0, 500.0));
  EXPECT_FALSE(zu::charts::IsMajorTick(1020.0, 500.0));
}

TEST(HorzAxes, StepsThatCannotWalkGiveNoTicks) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(HorzTickWalk(0, 10, 0, 100, 5).empty());
  EXPECT_TRUE(HorzTickWalk(0, 10, -100, 100, 5).empty());
  EXPECT_TRUE(HorzTickWalk(0, 10, std::nan(""), 100, 5).empty());
  EXPECT_TRUE(HorzTickWalk(0, inf, 100, 100, 5).empty());
  // A tiny step over a wide range is capped.
  EXPECT_LE(HorzTickWalk(0, 1e9, 1e-6, 1, 1, 1000).size(), 1000u);
}

}  // namespace
