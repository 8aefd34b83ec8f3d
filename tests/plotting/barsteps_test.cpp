// The computing steps of the bar plotter, each over a table of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plotting/PlotBars.h"

using namespace zu::plot;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Plot area 100..1100 wide, axis band 0..1000 high, groups 40 wide of bars 20 wide, 100
// units per X unit.
BarFrame Frame() {
  // h is half the group's width and b the width of one bar.
  BarFrame f;
  f.left = 100;
  f.right = 1100;
  f.top = 0;
  f.bottom = 1000;
  f.h = 20;
  f.b = 20;
  f.xs = 100;
  return f;
}

// A bar at X offset 1 at 10 units per Y unit.
BarValue Value(double y, double yp, double yLo, double yHi) {
  // y is the value itself and yp its height above the axis minimum or, for stacked bars, above
  // zero; each test gives both, since the steps under test take them ready made.
  BarValue v;
  v.xp = 1;
  v.y = y;
  v.yp = yp;
  v.yLo = yLo;
  v.yHi = yHi;
  v.u = 10;
  return v;
}

void ExpectRect(const RECT& r, const RECT& e, const char* name) {
  EXPECT_EQ(r.left, e.left) << name;
  EXPECT_EQ(r.top, e.top) << name;
  EXPECT_EQ(r.right, e.right) << name;
  EXPECT_EQ(r.bottom, e.bottom) << name;
}

}  // namespace

TEST(BarSteps, SideBySideWidthsShareTheGroup) {
  // The group's width b is divided by the count: 20 over 4 bars gives 5, while h stays 10. A
  // result under 1 is raised to 1 and h becomes 0.5, half of it: 0.4 over 2 bars would be 0.2. A
  // count of 0 divides nothing.
  const struct {
    const char* name;
    double h, b;
    int count;
    double eh, eb;
  } cases[] = {
      {"two bars share the group", 10, 20, 2, 10, 10},
      {"four bars", 10, 20, 4, 10, 5},
      {"no visible bars keep the group width", 10, 20, 0, 10, 20},
      {"under one unit becomes one", 0.2, 0.4, 2, 0.5, 1},
      {"a narrow group alone becomes one", 0.2, 0.4, 0, 0.5, 1},
  };
  for (const auto& c : cases) {
    const BarGroup w = SideBySideWidths(BarGroup{c.h, c.b}, c.count);
    EXPECT_DOUBLE_EQ(w.h, c.eh) << c.name;
    EXPECT_DOUBLE_EQ(w.b, c.eb) << c.name;
  }
}

TEST(BarSteps, HeightsOnLogAxesPercentagesAndFromTheMinimum) {
  // On a log axis the height is log10(y) less yLo, which is already a logarithm: 2 - 0.5 = 1.5. A
  // percentage takes the magnitude, 25 of 200 being 12.5, and a zero total gives 0 instead of
  // dividing. Otherwise side by side bars measure from yLo, 30 - 10 = 20, and stacked ones keep y.
  const struct {
    const char* name;
    double y;
    int yLog;
    double yLo;
    bool percent, sideBySide;
    double total;
    bool found;
    double yp;
  } cases[] = {
      {"log offset", 100, 1, 0.5, false, true, 0, true, 1.5},
      {"log of a negative has none", -1, 1, 0, false, true, 0, false, 0},
      {"log of no number has none", kNaN, 1, 0, false, false, 0, false, 0},
      {"percent of the magnitude", -25, 0, 0, true, false, 200, true, 12.5},
      {"percent of a zero total", 25, 0, 0, true, false, 0, true, 0},
      {"side by side from the minimum", 30, 0, 10, false, true, 0, true, 20},
      {"stacked from zero", -5, 0, 10, false, false, 0, true, -5},
  };
  for (const auto& c : cases) {
    double yp = 0;
    const bool found = BarHeight(c.y, c.yLog, c.yLo, c.percent, c.sideBySide, c.total, &yp);
    EXPECT_EQ(found, c.found) << c.name;
    // Where no height was found yp has no agreed value, so it is compared only when one was both
    // given and expected.
    if (found && c.found) {
      EXPECT_DOUBLE_EQ(yp, c.yp) << c.name;
    }
  }
}

TEST(BarSteps, SideBySideRectangles) {
  // Across the axis, bar k starts at 100 + 1 * 100 - 20 + (k - 1) * 20, so 180 for the first and
  // 200 for the second. Along it, a value of 30 is 300 units long: from the bottom at 1000 up to
  // 700. With fromZero and a range of -50 to 50 the zero line is at 1000 - 50 * 10 = 500, and bars
  // go up or down from there. Horizontal bars swap the axes, with X offsets counted from the top
  // edge.
  const struct {
    const char* name;
    bool horizontal;
    BarValue v;
    int k;
    // Matters only where the range reaches below zero; on 0 to 100 both settings give the same
    // rectangle.
    bool fromZero;
    RECT expected;
  } cases[] = {
      {"from the axis bottom", false, Value(30, 30, 0, 100), 1, false, {180, 700, 200, 1000}},
      {"second bar of the group", false, Value(30, 30, 0, 100), 2, false, {200, 700, 220, 1000}},
      {"from zero on a positive range", false, Value(30, 30, 0, 100), 1, true, {180, 700, 200, 1000}},
      {"negative range hangs from the top", false, Value(-30, 70, -100, 0), 1, true, {180, 0, 200, 300}},
      {"range across zero, above", false, Value(30, 80, -50, 50), 1, true, {180, 200, 200, 500}},
      {"range across zero, below", false, Value(-30, 20, -50, 50), 1, true, {180, 500, 200, 800}},
      {"not from zero ignores the range", false, Value(-30, 20, -50, 50), 1, false, {180, 800, 200, 1000}},
      {"far beyond the top is clamped", false, Value(1e9, 1e9, 0, 100), 1, false, {180, -10000, 200, 1000}},
      {"horizontal from the left", true, Value(30, 30, 0, 100), 1, false, {100, 80, 400, 100}},
      {"horizontal negative range reaches the right", true, Value(-30, 70, -100, 0), 1, true, {800, 80, 1100, 100}},
      {"horizontal across zero, above", true, Value(30, 80, -50, 50), 2, true, {600, 100, 900, 120}},
      {"horizontal across zero, below", true, Value(-30, 20, -50, 50), 1, true, {300, 80, 600, 100}},
  };
  for (const auto& c : cases) ExpectRect(SideBySideBar(Frame(), c.horizontal, c.v, c.k, c.fromZero), c.expected, c.name);
}

TEST(BarSteps, StackedBarsBuildOnTheTotalsOfTheirPoint) {
  // One bar of a point, in the order drawn; its place depends on the bars before it.
  struct Bar {
    BarValue v;
    bool negative;
    // The end away from zero goes into top even for a negative bar, so there top is greater than
    // bottom.
    RECT expected;
  };
  const struct {
    const char* name;
    bool horizontal;
    std::vector<Bar> bars;
    // The lengths stacked on either side of zero in logical units, both counted as positive: -10
    // and -5 at 10 units each leave 150 below.
    long long above, below;
  } cases[] = {
      {"two above zero",
       false,
       {{Value(30, 30, 0, 100), false, {180, 700, 200, 1000}}, {Value(20, 20, 0, 100), false, {180, 500, 200, 700}}},
       500,
       0},
      {"negatives hang below zero apart from the positives",
       false,
       {{Value(30, 30, 0, 100), false, {180, 700, 200, 1000}},
        {Value(-10, -10, 0, 100), true, {180, 1100, 200, 1000}},
        {Value(-5, -5, 0, 100), true, {180, 1150, 200, 1100}}},
       300,
       150},
      {"zero line above a negative minimum",
       false,
       {{Value(30, 30, -50, 50), false, {180, 200, 200, 500}}},
       300,
       0},
      {"horizontal from the left",
       true,
       {{Value(30, 30, 0, 100), false, {100, 80, 400, 100}}, {Value(20, 20, 0, 100), false, {400, 80, 600, 100}}},
       500,
       0},
      {"a zero bar adds nothing", false, {{Value(0, 0, 0, 100), false, {180, 1000, 200, 1000}}}, 0, 0},
  };
  for (const auto& c : cases) {
    // New for each case, as the totals belong to one point. StackedBar starts each bar where they
    // stand and adds its length: 30 ends at 700, so 20 more runs from 700 to 500.
    StackTotals totals;
    for (const Bar& b : c.bars) ExpectRect(StackedBar(Frame(), c.horizontal, b.v, b.negative, &totals), b.expected, c.name);
    EXPECT_EQ(totals.above, c.above) << c.name;
    EXPECT_EQ(totals.below, c.below) << c.name;
  }
}
