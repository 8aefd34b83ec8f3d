// The computing steps of the points plotter, each over a table of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plotting/PlotPoints.h"

using namespace zu::plot;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// X from 0 at 100 units per unit, Y from 0 at 10 units per unit; the axis band's bottom at 1000.
PositionRules Plain() {
  // Fields left alone keep their defaults, so a value pair lands at x = 100 × X and y = 1000 - 10
  // × Y, which makes the expected numbers below easy to check.
  PositionRules r;
  r.bottom = 1000;
  return r;
}
SubsetAxes Axes(int xLog = 0, int yLog = 0, double xMin = 0, double yMin = 0) {
  SubsetAxes a;
  a.xMin = xMin;
  a.xScale = 100;
  a.xLog = xLog;
  a.yMin = yMin;
  a.yScale = 10;
  a.yLog = yLog;
  return a;
}

// Splitting the points into plain lists lets EXPECT_EQ compare a whole curve in one go and print
// both sides.
std::vector<long> Xs(const std::vector<POINT>& pts) {
  std::vector<long> out;
  for (const POINT& p : pts) out.push_back(p.x);
  return out;
}
std::vector<long> Ys(const std::vector<POINT>& pts) {
  std::vector<long> out;
  for (const POINT& p : pts) out.push_back(p.y);
  return out;
}

}  // namespace

TEST(PointSteps, SymbolSizeByShareHitCellsAndBestFitFloor) {
  const struct {
    const char* name;
    int size, width, hitW, hitH;
    bool window;
    int bestFit, expected;
  } cases[] = {
      {"small share", 0, 10000, 0, 0, false, 0, 30},
      {"large share", 2, 10000, 0, 0, false, 0, 70},
      {"smallest share", 3, 10000, 0, 0, false, 0, 10},
      {"one hit cell of the larger side", 0, 10000, 50, 200, false, 0, 50},
      {"best-fit floor on a window", 0, 10000, 50, 200, true, 2, 150},
      {"best-fit floor needs a window", 0, 10000, 50, 200, false, 2, 50},
      {"best-fit setting out of range", 0, 10000, 50, 200, true, 4, 50},
      {"no image width", 2, 0, 50, 200, true, 3, 0},
  };
  // Of a width of 10000 the shares are 30, 70 and 10. A hit cell raises a smaller symbol to 50,
  // and a best-fit setting of 2 on a window raises it to three times that, 150; setting 4 is
  // unknown and adds nothing. A width of 0 gives 0 whatever the floors say.
  for (const auto& c : cases)
    EXPECT_EQ(PointSymbolSize(c.size, c.width, c.hitW, c.hitH, c.window, c.bestFit), c.expected) << c.name;
}

TEST(PointSteps, BubbleScaleAndExtents) {
  const struct {
    const char* name;
    int setting;
    double zMin, zMax;
    float largest, range;
    int kept;
  } scales[] = {
      {"small", 0, 0, 10, 0.034f, 10, 0},
      {"large", 2, 0, 10, 0.075f, 10, 2},
      {"any other setting is kept as medium", 7, 0, 10, 0.05f, 10, 1},
      {"empty range counts as 1", 1, 5, 5, 0.05f, 1, 1},
      {"no-number range counts as 1", 1, 0, kNaN, 0.05f, 1, 1},
  };
  // A Z range of 0 or NaN is replaced by 1, since the extent divides by it.
  for (const auto& c : scales) {
    const BubbleScale b = BubbleScaleOf(c.setting, c.zMin, c.zMax);
    EXPECT_FLOAT_EQ(b.largest, c.largest) << c.name;
    EXPECT_FLOAT_EQ(b.smallest, c.largest / 10) << c.name;
    EXPECT_FLOAT_EQ(b.zRange, c.range) << c.name;
    EXPECT_EQ(b.size, c.kept) << c.name;
  }
  const BubbleScale b = BubbleScaleOf(1, 0, 10);
  const struct {
    float z;
    int expected;
  } extents[] = {{0, 50}, {10, 500}, {std::nanf(""), 50}, {-10, -400}};
  // The medium scale runs from 0.005 to 0.05 of the width: Z = 10 gives 500 and Z = 0 gives 50, as
  // does NaN. Z is not held within the range, so -10 gives (0.005 - 0.045) × 10000 = -400.
  for (const auto& e : extents) EXPECT_EQ(BubbleExtent(b, e.z, 0, 10000), e.expected) << e.z;
}

TEST(PointSteps, PassesInDrawingOrder) {
  const struct {
    bool shadows, mark, bubble;
    int mode;
    bool labels, symbols;
    std::vector<int> expected;
  } cases[] = {
      {false, false, false, 0, false, false, {kMainPass}},
      {true, true, false, 0, false, false, {kShadowPass, kMainPass}},
      {false, true, true, 0, false, false, {kMainPass, kDotPass}},
      {false, true, false, 6, false, true, {kMainPass, kDotPass, kLabelPass}},
      {false, false, false, 5, false, true, {kMainPass}},
      {true, false, false, 1, true, false, {kShadowPass, kMainPass, kLabelPass}},
  };
  // Shadows come first so that the main pass paints over them, and labels last so that nothing
  // covers them. In mode 6 the label pass runs for symbols even with labels off; in mode 5 it does
  // not.
  for (const auto& c : cases)
    EXPECT_EQ(PointPasses(c.shadows, c.mark, c.bubble, c.mode, c.labels, c.symbols), c.expected)
        << c.shadows << c.mark << c.bubble << c.mode << c.labels << c.symbols;
}

TEST(PointSteps, BestFitCoefficientsOnLinearAndLogAxes) {
  const struct {
    const char* name;
    std::vector<XY> samples;
    int xLog, yLog;
    double xMin;
    bool fromMin, found;
    double c0, c1;
  } cases[] = {
      {"line through three points", {{1, 3}, {2, 5}, {3, 7}}, 0, 0, 0, false, true, 1, 2},
      {"log Y fits the exponents", {{1, 10}, {2, 100}}, 0, 1, 0, false, true, 0, 1},
      {"log X leaves out X at or below 0", {{-1, 5}, {0, 9}, {10, 1}, {100, 2}}, 1, 0, 0, false, true, 0, 1},
      {"log Y leaves out Y at or below 0", {{1, -5}, {1, 10}, {2, 100}}, 0, 1, 0, false, true, 0, 1},
      {"X from the axis minimum", {{2, 1}, {3, 2}}, 0, 0, 1, true, true, 0, 1},
      {"X from the axis minimum only when asked", {{2, 1}, {3, 2}}, 0, 0, 1, false, true, -1, 1},
      {"no values", {}, 0, 0, 0, false, false, 0, 0},
      {"one value cannot carry a line", {{2, 4}}, 0, 0, 0, false, false, 0, 0},
      {"every value left out", {{-1, 1}, {0, 2}}, 1, 0, 0, false, false, 0, 0},
  };
  // On log axes the fit works on exponents: (1, 10) and (2, 100) become (1, 1) and (2, 2), so the
  // line is 0 + 1u. Counting X from the minimum 1 turns (2, 1), (3, 2) into (1, 1), (2, 2), the
  // same line.
  for (const auto& c : cases) {
    double coeffs[PolyFit::kMaxDegree + 1] = {};
    const bool found = BestFitCoefficients(c.samples, 1, Axes(c.xLog, c.yLog, c.xMin), c.fromMin, coeffs);
    EXPECT_EQ(found, c.found) << c.name;
    // A refused fit has no coefficients worth comparing.
    if (!found || !c.found) continue;
    EXPECT_NEAR(coeffs[0], c.c0, 1e-9) << c.name;
    EXPECT_NEAR(coeffs[1], c.c1, 1e-9) << c.name;
  }
}

TEST(PointSteps, FitCurvePointsAcrossTheAxis) {
  const double line[2] = {1, 2};  // y = 1 + 2u
  const double below[2] = {-1, 0};
  const double none[2] = {kNaN, 0};
  const struct {
    const char* name;
    const double* coeffs;
    int yLog;
    double first;
    std::vector<long> xs, ys;
  } cases[] = {
      {"steps from the axis minimum", line, 0, 0, {0, 100, 200}, {990, 970, 950}},
      {"a Graph's first point shifts U", line, 0, 3, {0, 100, 200}, {930, 910, 890}},
      {"log Y at or below 0 sits on the axis", below, 1, 0, {0, 100, 200}, {1000, 1000, 1000}},
      {"no number gives no position", none, 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    // Two steps over 0 to 2 give three points: y = 1, 3, 5 lands at 990, 970, 950. A first point
    // of 3 shifts U alone, so y = 7, 9, 11 is drawn at the same X places.
    const std::vector<POINT> pts = FitCurvePoints(c.coeffs, 1, Axes(0, c.yLog), Plain(), 2, 2, c.first, false);
    EXPECT_EQ(Xs(pts), c.xs) << c.name;
    EXPECT_EQ(Ys(pts), c.ys) << c.name;
  }
}

TEST(PointSteps, SplinePiecesOverTheWindow) {
  auto run = [](int n) {
    std::vector<SplineSample> s;
    for (int k = 0; k < n; ++k) s.push_back(SplineSample{static_cast<double>(k), static_cast<double>(k), false});
    return s;
  };
  std::vector<SplineSample> gap = run(3);
  // The missing sample carries Y = 99, so using it by mistake would bend the straight line and
  // fail the check.
  gap.insert(gap.begin() + 1, SplineSample{0.5, 99, true});
  std::vector<SplineSample> missingLast = run(3);
  missingLast.push_back(SplineSample{3, 99, true});
  const struct {
    const char* name;
    std::vector<SplineSample> samples;
    int xLog;
    std::vector<long> xs;
  } cases[] = {
      {"no values", {}, 0, {}},
      {"two values draw nothing", run(2), 0, {}},
      {"three values, one piece", run(3), 0, {0, 100, 200}},
      {"a missing value is passed over", gap, 0, {0, 100, 200}},
      {"a missing last value ends the piece", missingLast, 0, {0, 100, 200}},
      {"log X of 0 draws nothing", run(3), 1, {}},
      // The window of six moves on by one point; each piece starts where the last ended.
      {"eight values, three pieces", run(8), 0, {0, 100, 200, 300, 300, 400, 400, 500, 600, 700}},
  };
  for (const auto& c : cases) {
    // With eight values the window covers 0 to 5, then 1 to 6, then 2 to 7. The first draws up to
    // 3, the second from 3 to 4 and the last the rest to 7, which is why 300 and 400 appear twice.
    const std::vector<POINT> pts = SplinePoints(c.samples, Axes(c.xLog), Plain(), 1);
    EXPECT_EQ(Xs(pts), c.xs) << c.name;
    // Straight data give a straight spline: Y = X / 10.
    for (const POINT& p : pts) EXPECT_EQ(p.y, 1000 - p.x / 10) << c.name;
  }
}
