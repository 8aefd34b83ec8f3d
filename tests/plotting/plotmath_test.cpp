/*
 * Checks the plotting arithmetic without drawing anything: the mapping from data values to device
 * points, the squeezing of days, the linear solver, the polynomial and spline fits, and the limits
 * on percentages and bar widths. The tests pass small inputs and compare the results with numbers
 * worked out by hand. The solver and the fits report refusal through their return value, so those
 * tests also look at whether the caller's array was left alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plotting/plotmath.h"

using namespace zu::plot;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PosCase {
  const char* name;
  Geometry geo;
  int xLog, yLog;
  double x, y;
  bool found;
  int px, py;
};

}  // namespace

// With these axes the plain row gives x = 500 + 2 × 100 = 700 and y = 4500 - 30 × 10 = 4200, and a
// log Y of 100 counts as 2, so y = 4480. The horizontal comparison swaps the axes: 30 × 10 runs
// right from 500 and 2 × 100 runs down from 500. In the polar row the radius goes by the X scale:
// 10 × 100 = 1000 above the centre.
TEST(PositionOf, TableOfCases) {
  // Axes: X from 0 at 100 units per unit, Y from 0 at 10 units per unit; plot origin (500, 4500).
  const PosCase cases[] = {
      {"plain", Geometry::Cartesian, 0, 0, 2, 30, true, 700, 4200},
      {"log y of 100", Geometry::Cartesian, 0, 1, 2, 100, true, 700, 4480},
      {"log y of 0 is missing", Geometry::Cartesian, 0, 1, 2, 0, false, 0, 0},
      {"log y of -5 is missing", Geometry::Cartesian, 0, 1, 2, -5, false, 0, 0},
      {"log x of 0 is missing", Geometry::Cartesian, 1, 0, 0, 5, false, 0, 0},
      {"NaN y is missing", Geometry::Cartesian, 0, 0, 2, kNaN, false, 0, 0},
      {"inf y is missing", Geometry::Cartesian, 0, 0, 2, kInf, false, 0, 0},
      {"-inf x is missing", Geometry::Cartesian, 0, 0, -kInf, 1, false, 0, 0},
      {"far above clamps low", Geometry::Cartesian, 0, 0, 2, 1e30, true, 700, -10000},
      {"far right clamps high", Geometry::Cartesian, 0, 0, 1e300, 1, true, 15000, 4490},
      {"horizontal comparison swaps", Geometry::HorizontalComparison, 0, 0, 2, 30, true, 800, 700},
      {"polar 90 degrees above centre", Geometry::Polar, 0, 0, 90, 10, true, 2500, 1500},
      {"smith x = -1 is missing", Geometry::Smith, 0, 0, -1, 1, false, 0, 0},
      {"smith y' = 0 takes b = 1e9", Geometry::Smith, 0, 0, 0, 0, true, 4480, 2500},
  };
  for (const PosCase& c : cases) {
    PositionRules r;
    r.geometry = c.geo;
    r.left = 500;
    r.top = 500;
    r.bottom = 4500;
    r.cx = 2500;
    r.cy = 2500;
    r.polarRight = 4500;
    SubsetAxes a;
    a.xScale = 100;
    a.yScale = 10;
    a.xLog = c.xLog;
    a.yLog = c.yLog;
    POINT p{0, 0};
    const bool found = PositionOf(r, a, c.x, c.y, &p);
    EXPECT_EQ(found, c.found) << c.name;
    if (found && c.found) {
      EXPECT_EQ(p.x, c.px) << c.name;
      EXPECT_EQ(p.y, c.py) << c.name;
    }
  }
}

TEST(PositionOf, PolarInversionAndPartialClamp) {
  PositionRules r;
  r.geometry = Geometry::Polar;
  r.cx = 2500;
  r.cy = 2500;
  SubsetAxes a;
  a.xScale = 10;
  a.yScale = 10;
  POINT p;
  r.xInvert = true;
  ASSERT_TRUE(PositionOf(r, a, 90, 100, &p));
  EXPECT_EQ(p.x, 2500);
  EXPECT_EQ(p.y, 3500);  // below the centre
  r.polarOffset = 90;
  r.xInvert = false;
  ASSERT_TRUE(PositionOf(r, a, 0, 100, &p));
  EXPECT_EQ(p.y, 1500);  // the offset turns 0 degrees upwards

  PositionRules c;
  c.left = 500;
  c.bottom = 4500;
  c.clampToArea = true;
  c.area = RECT{500, 500, 4500, 4500};
  SubsetAxes b;
  b.xScale = 100;
  b.yScale = 100;
  // Unclamped this would be x = 500 + 100 × 100 = 10500 and y = 4500 + 10000 = 14500; both are cut
  // back to the area's edge at 4500.
  ASSERT_TRUE(PositionOf(c, b, 100, -100, &p));
  EXPECT_EQ(p.x, 4500);
  EXPECT_EQ(p.y, 4500);
}

TEST(PositionOf, WideClampMarginStaysInRange) {
  PositionRules r;
  r.clampLow = 10.0f - 1.9e9f;
  r.clampHigh = 4990.0f + 1.9e9f;
  SubsetAxes a;
  a.xScale = 1e12;
  POINT p;
  // 1e6 × 1e12 is far beyond int, so the value must be cut to the limit before it is converted.
  // The expected number is cast from the float limit itself, because floats of that size lie 128
  // apart and a decimal literal could miss it.
  ASSERT_TRUE(PositionOf(r, a, 1e6, 0, &p));
  EXPECT_EQ(p.x, static_cast<int>(r.clampHigh));
  ASSERT_TRUE(PositionOf(r, a, -1e6, 0, &p));
  EXPECT_EQ(p.x, static_cast<int>(r.clampLow));
}

// Clamp limits come from stored files: limits beyond int, or none at all (NaN), still give a
// defined coordinate.
TEST(PositionOf, ClampLimitsBeyondIntSaturate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    double v;
    float lo, hi;
    int expected;
  } cases[] = {
      {1e300, -1e20f, 1e20f, 2000000000},
      {-1e300, -1e20f, 1e20f, -2000000000},
      {std::numeric_limits<double>::quiet_NaN(), 0.0f, 100.0f, 0},
      {50.0, nan, nan, 50},
      {1e12, nan, nan, 2000000000},
  };
  // A limit of ±1e20 does not fit an int, so 2e9 takes over; with NaN limits 50 passes unchanged
  // and 1e12 still stops at 2e9.
  for (const Case& c : cases) EXPECT_EQ(zu::plot::ClampCoord(c.v, c.lo, c.hi), c.expected) << c.v;
}

TEST(PositionOf, DayWindowTakesOutSkippedHours) {
  PositionRules r;
  r.dayWindow = true;
  r.dayRangeMin = 100.0;
  r.offWindowFraction = 0.5;
  // 102.25 lies two whole days after 100, and each gives up half a day: 101.25. With a weekend at
  // day 101, both days go out entirely and no half days are taken, which leaves 100.25.
  EXPECT_DOUBLE_EQ(CompressDayWindow(r, 102.25), 102.25 - 2 * 0.5);
  r.weekendSkipDay = 101;
  EXPECT_DOUBLE_EQ(CompressDayWindow(r, 102.25), 102.25 - 0 * 0.5 - 2);
}

TEST(CroutSolve, SolvesAndRefusesSmallPivots) {
  double a[9] = {4, 2, 0, 2, 5, 3, 0, 3, 6};
  const double rhs[3] = {2, 10, 9};
  double c[3] = {};
  ASSERT_TRUE(CroutSolve(a, rhs, 3, c));
  // The solver receives a as writable storage, so the answer is multiplied back through a second
  // copy of the matrix.
  const double m[9] = {4, 2, 0, 2, 5, 3, 0, 3, 6};
  for (int r = 0; r < 3; ++r)
    EXPECT_NEAR(m[r * 3] * c[0] + m[r * 3 + 1] * c[1] + m[r * 3 + 2] * c[2], rhs[r], 1e-9);

  double singular[4] = {1, 2, 2, 4};
  const double rhs2[2] = {1, 2};
  double keep[2] = {7, 8};
  EXPECT_FALSE(CroutSolve(singular, rhs2, 2, keep));
  EXPECT_EQ(keep[0], 7);  // nothing written on failure
  EXPECT_EQ(keep[1], 8);

  double zeroFirst[4] = {0, 1, 1, 0};  // no pivoting: a zero first pivot abandons
  EXPECT_FALSE(CroutSolve(zeroFirst, rhs2, 2, keep));
}

TEST(PolyFit, LineThroughThreePointsAndTooFewPoints) {
  // The points lie on y = 2x - 1; coefficients are stored from the constant term upwards.
  PolyFit line(1);
  line.Add(1, 1);
  line.Add(2, 3);
  line.Add(3, 5);
  double c[10] = {};
  ASSERT_TRUE(line.Solve(c));
  EXPECT_NEAR(c[0], -1.0, 1e-9);
  EXPECT_NEAR(c[1], 2.0, 1e-9);

  PolyFit quad(2);
  quad.Add(1, 1);
  quad.Add(2, 3);
  double old[10] = {42, 43, 44};
  EXPECT_FALSE(quad.Solve(old));  // fewer points than coefficients
  EXPECT_EQ(old[0], 42);

  PolyFit none(3);
  EXPECT_FALSE(none.Solve(old));
}

TEST(FitDegree, ByOptionAndLimitedToNine) {
  // With the flag off and no degree given, the result is 1 and the 5 is ignored; with it on, 0
  // gives 2 and 7 gives 9. An explicit 12 is cut to 9, the limit PolyFit applies as well.
  EXPECT_EQ(FitDegree(0, false, 5), 1);
  EXPECT_EQ(FitDegree(0, true, 0), 2);
  EXPECT_EQ(FitDegree(0, true, 7), 9);
  EXPECT_EQ(FitDegree(12, false, 0), 9);
  EXPECT_EQ(PolyFit(12).Degree(), 9);
  // Settings 0 to 2 double the steps each time, and an unknown setting such as 7 falls back to the
  // 400 of setting 1.
  EXPECT_EQ(CurveSteps(0), 200);
  EXPECT_EQ(CurveSteps(1), 400);
  EXPECT_EQ(CurveSteps(2), 800);
  EXPECT_EQ(CurveSteps(7), 400);
}

TEST(SplineWindow, InterpolatesAndPassesOverRepeatedX) {
  SplineWindow w;
  EXPECT_TRUE(w.Add(1, 1, false));
  EXPECT_TRUE(w.Add(2, 4, false));
  EXPECT_FALSE(w.Add(2, 9, false));  // a repeated X counts once
  EXPECT_TRUE(w.Add(3, 9, false));
  EXPECT_TRUE(w.Add(4, 16, false));
  EXPECT_EQ(w.Count(), 4);
  w.Fit();
  for (int k = 0; k < w.Count(); ++k) EXPECT_NEAR(w.Eval(w.X(k)), w.Y(k), 1e-9);
  const double mid = w.Eval(2.5);
  EXPECT_TRUE(std::isfinite(mid));
  EXPECT_GT(mid, 4.0);
  EXPECT_LT(mid, 9.0);

  // The window keeps six points, pushing out the oldest when asked.
  SplineWindow full;
  for (int k = 0; k < 6; ++k) full.Add(k, k, false);
  EXPECT_FALSE(full.Add(6, 6, false));
  EXPECT_TRUE(full.Add(6, 6, true));
  EXPECT_EQ(full.X(0), 1);
  EXPECT_EQ(full.X(5), 6);
}

// A total of 0 gives 0 percent instead of a division by zero. A bar width of 0 passes unchanged,
// while 0.1 is raised to 0.25 and NaN ends at 0.25 too.
TEST(Stacking, PercentWithZeroTotalAndBarWidthClamp) {
  EXPECT_DOUBLE_EQ(PercentOf(10, 30), 100.0 / 3);
  EXPECT_DOUBLE_EQ(PercentOf(10, 0), 0.0);
  EXPECT_DOUBLE_EQ(PercentOf(-5, 10), -50.0);
  EXPECT_DOUBLE_EQ(ClampBarWidth(0.1), 0.25);
  EXPECT_DOUBLE_EQ(ClampBarWidth(3), 1.0);
  EXPECT_DOUBLE_EQ(ClampBarWidth(0.5), 0.5);
  EXPECT_DOUBLE_EQ(ClampBarWidth(0), 0.0);
  EXPECT_DOUBLE_EQ(ClampBarWidth(std::nan("")), 0.25);
}
