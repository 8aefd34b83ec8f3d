// SGraph3D computations: ranges and ticks, projection, rotation, polygon generation, the
// painter's order, shading, contour levels and the level walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <limits>
#include <vector>

#include "graph3d/AxisRanges.h"
#include "graph3d/ContourWalk.h"
#include "graph3d/SGraph3D.h"
#include "mesh_faces.h"

namespace {

// A g with S x P cells whose values come from the three functions.
template <class FX, class FY, class FZ>
void Fill(SGraph3D& g, int S, int P, FX fx, FY fy, FZ fz) {
  // The counts go in beside the arrays they describe. The old cells are removed first, so a second
  // Fill on the same graph replaces its data instead of appending to it.
  g.m_nSubsets = S;
  g.m_nPoints = P;
  g.m_faXData.RemoveAll();
  g.m_faYData.RemoveAll();
  g.m_faZData.RemoveAll();
  // Subsets run in the outer loop, so cell (s, p) lands at index s * P + p in all three arrays.
  // DataOrderPointMajorBuildsTheSameSurface stores the opposite order and has to set m_nDataOrder
  // for it.
  for (int s = 0; s < S; ++s)
    for (int p = 0; p < P; ++p) {
      // Cells are kept in single precision. A NaN survives the cast, which is how the tests mark a
      // missing cell.
      g.m_faXData.Add(static_cast<float>(fx(s, p)));
      g.m_faYData.Add(static_cast<float>(fy(s, p)));
      g.m_faZData.Add(static_cast<float>(fz(s, p)));
    }
}

// ---- ranges ----

struct RangeCase {
  const char* name;
  // The two ends of the data on each axis, before any widening or padding.
  double xLo, xHi, yLo, yHi;
  // The axis ends expected after padding by 5 % of the span.
  double wantXMin, wantXMax, wantYMin, wantYMax;
};

// Equal values are first opened by a tenth of their size and then padded: 5 becomes 4.5..5.5, and
// 5 % of that span of 1 gives 4.45..5.55. In the last row 5 % of 19.5 is 0.975, which would take
// the minimum from 0.5 to -0.475, so it stops at 0.
TEST(SGraph3DRanges, PaddingPerAxis) {
  const RangeCase cases[] = {
      {"equal Y values", 0, 10, 5, 5, -0.5, 10.5, 4.45, 5.55},
      {"zero minima stay on Y, X is padded", 0, 10, 0, 10, -0.5, 10.5, 0.0, 10.5},
      {"negative X minimum", -1, 20, 0, 10, -2.05, 21.05, 0.0, 10.5},
      {"padding does not cross zero", 0.5, 20, 0, 10, 0.0, 20.975, 0.0, 10.5},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SGraph3D g;
    // Two points per subset at the two ends of each range.
    Fill(g, 1, 2, [&](int, int p) { return p ? c.xHi : c.xLo; }, [&](int, int p) { return p ? c.yHi : c.yLo; },
         [](int, int p) { return p ? 1.0 : 0.0; });
    ASSERT_TRUE(g.ComputeAxisRanges());
    EXPECT_NEAR(g.m_dXAxisMin, c.wantXMin, 1e-9);
    EXPECT_NEAR(g.m_dXAxisMax, c.wantXMax, 1e-9);
    EXPECT_NEAR(g.m_dYAxisMin, c.wantYMin, 1e-9);
    EXPECT_NEAR(g.m_dYAxisMax, c.wantYMax, 1e-9);
    // Automatic ranges are read back into the manual fields.
    EXPECT_EQ(g.m_dXAxisManualMin, g.m_dXAxisMin);
  }
}

// A span of 200000 gives power 5, and the stored cells themselves are divided by 100000: the
// second Y value reads 2 afterwards. Code that needs the unscaled values has to take them before
// ComputeAxisRanges runs.
TEST(SGraph3DRanges, AutomaticPowerRescalesTheData) {
  SGraph3D g;
  Fill(g, 1, 2, [](int, int p) { return p; }, [](int, int p) { return p ? 200000.0 : 0.0; }, [](int, int p) { return p; });
  ASSERT_TRUE(g.ComputeAxisRanges());
  EXPECT_EQ(g.m_nYAxisScalePower, 5);
  EXPECT_FLOAT_EQ(g.m_faYData.GetAt(1), 2.0f);
  EXPECT_NEAR(g.m_dYDataMax, 2.0, 1e-9);
}

TEST(SGraph3DRanges, ManualLimitsInBothOrdersLeaveTheHostFields) {
  for (const auto& [lo, hi] : {std::pair{2.0, 8.0}, std::pair{8.0, 2.0}}) {
    SGraph3D g;
    // The X data run 0..100, far outside the manual 2..8, so an axis taken from the data by
    // mistake would show at once.
    Fill(g, 1, 2, [](int, int p) { return p * 100.0; }, [](int, int p) { return p; }, [](int, int p) { return p; });
    g.m_nXAxisRangeControl = 3;
    g.m_dXAxisManualMin = lo;
    g.m_dXAxisManualMax = hi;
    // Repeated because automatic ranges are written back into these same manual fields. If manual
    // ones were too, the inverted pair 8, 2 would return as other limits and drift with each
    // round.
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(g.ComputeAxisRanges());
    EXPECT_EQ(g.m_dXAxisManualMin, lo);
    EXPECT_EQ(g.m_dXAxisManualMax, hi);
    EXPECT_LT(g.m_dXAxisMin, g.m_dXAxisMax);
    if (lo < hi) {
      EXPECT_EQ(g.m_dXAxisMin, 2.0);
      EXPECT_EQ(g.m_dXAxisMax, 8.0);
    } else {
      // The minimum lowered and the maximum raised by a tenth of the gap, then swapped.
      EXPECT_NEAR(g.m_dXAxisMin, 2.6, 1e-9);
      EXPECT_NEAR(g.m_dXAxisMax, 7.4, 1e-9);
    }
  }
}

TEST(SGraph3DRanges, BarModeAndMissingData) {
  SGraph3D g;
  // The X values step by 7 and the Z values by 9, so neither can be confused with the bar and
  // subset numbers that bar mode puts in their place: 1..8 for the points and 1..3 for the
  // subsets.
  Fill(g, 3, 8, [](int, int p) { return p * 7.0; }, [](int s, int p) { return s + p; }, [](int s, int) { return s * 9.0; });
  g.m_nPolygonMode = 2;
  ASSERT_TRUE(g.ComputeAxisRanges());
  EXPECT_EQ(g.m_dXDataMin, 1.0);
  EXPECT_EQ(g.m_dXDataMax, 8.0);
  EXPECT_EQ(g.m_dZDataMin, 1.0);
  EXPECT_EQ(g.m_dZDataMax, 3.0);
  // Scaling needs the ranges computed just above. Steps are held in hundredths of a unit, so 100
  // means one tick for each bar or subset number.
  ASSERT_TRUE(g.ScaleAxesToCube());
  EXPECT_EQ(g.m_dXMajorStep, 100.0);
  EXPECT_EQ(g.m_dZMinorStep, 100.0);

  // All cells missing (not finite): every axis shows 0..100.
  SGraph3D n;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // With no finite cell there is no minimum or maximum to find, and the axes fall back to the
  // default span that the "no data" row of StepsTable also expects.
  Fill(n, 2, 2, [&](int, int) { return nan; }, [&](int, int) { return nan; }, [&](int, int) { return nan; });
  ASSERT_TRUE(n.ComputeAxisRanges());
  EXPECT_EQ(n.m_dXDataMin, 0.0);
  EXPECT_EQ(n.m_dYDataMax, 100.0);
}

// The range steps on their own: manual limits, drawable spans, powers, padding, manual ends.
TEST(SGraph3DRanges, StepsTable) {
  using zu::graph3d::Span;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct SpanCase {
    const char* name;
    // Both spans are worked out while the table is built, before the loop sets its trace, so a
    // crash inside a helper would not be reported under the row's name.
    Span got, want;
  };
  // In PaddedSpan the first argument is the axis (0 X, 1 Y, 2 Z) and the second the range control,
  // where 1 holds the minimum, 2 the maximum and 3 both. The Y row passes 3 and still gets its
  // padded maximum of 10.5. A single value opens by a tenth of its size, so -20 gives -22..-18,
  // and 0 opens by 1. A manual maximum of 1 under a minimum of 5 is swapped into 1..5.
  const SpanCase spans[] = {
      {"manual in order", zu::graph3d::OrderedManualSpan(2, 8), {2, 8}},
      {"manual equal", zu::graph3d::OrderedManualSpan(5, 5), {4.9, 5.1}},
      {"manual inverted, not swapped", zu::graph3d::OrderedManualSpan(8, 2), {7.4, 2.6}},
      {"manual NaN", zu::graph3d::OrderedManualSpan(nan, 1), {nan, 1.1}},
      {"no data", zu::graph3d::DrawableDataSpan(1e38, -1e38), {0, 100}},
      {"one value", zu::graph3d::DrawableDataSpan(-20, -20), {-22, -18}},
      {"one value at 0", zu::graph3d::DrawableDataSpan(0, 0), {-1, 1}},
      {"a span", zu::graph3d::DrawableDataSpan(-3, 7), {-3, 7}},
      // Padding 5 % of 10: X both ends, Y keeps a minimum at 0, Z too; controls hold their ends.
      {"X automatic", zu::graph3d::PaddedSpan(0, 0, {0, 10}, 5), {-0.5, 10.5}},
      {"Y at zero", zu::graph3d::PaddedSpan(1, 3, {0, 10}, 5), {0, 10.5}},
      {"Z at zero", zu::graph3d::PaddedSpan(2, 0, {0, 10}, 5), {0, 10.5}},
      {"X manual minimum", zu::graph3d::PaddedSpan(0, 1, {2, 12}, 5), {2, 12.5}},
      {"X manual maximum", zu::graph3d::PaddedSpan(0, 2, {2, 12}, 5), {1.5, 12}},
      {"X manual both", zu::graph3d::PaddedSpan(0, 3, {2, 12}, 5), {2, 12}},
      {"padding stops at 0", zu::graph3d::PaddedSpan(0, 0, {0.25, 20}, 5), {0, 20.9875}},
      {"negative span stops at 0", zu::graph3d::PaddedSpan(2, 0, {-20, -0.5}, 5), {-20.975, 0}},
      {"no span, padding 1", zu::graph3d::PaddedSpan(0, 0, {4, 4}, 5), {3, 5}},
      {"no padding", zu::graph3d::PaddedSpan(0, 0, {4, 4}, 0), {4, 4}},
      {"manual ends", zu::graph3d::WithManualEnds(3, {0, 10}, {2, 8}), {2, 8}},
      {"manual maximum below the minimum", zu::graph3d::WithManualEnds(2, {5, 10}, {0, 1}), {1, 5}},
      {"automatic keeps padded", zu::graph3d::WithManualEnds(0, {0, 10}, {2, 8}), {0, 10}},
  };
  for (const SpanCase& c : spans) {
    SCOPED_TRACE(c.name);
    for (auto [got, want] : {std::pair{c.got.min, c.want.min}, std::pair{c.got.max, c.want.max}}) {
      // NaN compares unequal to everything, itself included, so EXPECT_NEAR could not confirm an
      // expected NaN and it needs its own test.
      if (std::isnan(want)) EXPECT_TRUE(std::isnan(got));
      else EXPECT_NEAR(got, want, 1e-9);
    }
  }
  // The sign is ignored and the logarithm is cut toward zero: log10(0.005) is about -2.3 and gives
  // -2. Zero, NaN and infinity have no usable logarithm and give 0. The smallest positive double
  // stops at -307, where the matching factor of 10 to the 307 is still finite.
  const std::pair<double, int> powers[] = {
      {0.0, 0}, {nan, 0}, {std::numeric_limits<double>::infinity(), 0}, {5.0, 0}, {99000.0, 0},
      {200000.0, 5}, {-3e9, 9}, {0.01, 0}, {0.005, -2}, {1e-300, -299}, {5e-324, -307},
  };
  for (auto [span, want] : powers) EXPECT_EQ(zu::graph3d::RescalePower(span), want) << span;
}

struct TickCase {
  double extent;
  // Steps in hundredths of an axis unit: an extent of 100 has a major step of 25 and a minor step
  // of 5, stored as 2500 and 500.
  double major, minor;
  const char* format;
  // Kept apart from the decimals in the label format: "%.1f" goes with 2 and "%.2f" with 3, while
  // whole numbers have 0 in both.
  int precision;
};

TEST(SGraph3DTicks, NiceStepsAndFormats) {
  const TickCase cases[] = {
      {100.0, 2500.0, 500.0, "%.0f", 0},
      {0.5, 10.0, 2.0, "%.1f", 2},
      {1.0, 25.0, 5.0, "%.2f", 3},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.extent);
    SGraph3D g;
    // The extent is the one input set here, so the steps can be tested without data or a range
    // pass. The argument 1 below selects the Y axis, as 0 selects X in the next test.
    g.m_dYExtent = c.extent;
    g.ComputeAxisTicks(1);
    EXPECT_NEAR(g.m_dYMajorStep, c.major, 1e-9);
    EXPECT_NEAR(g.m_dYMinorStep, c.minor, 1e-9);
    EXPECT_STREQ(g.m_szYLabelFormat, c.format);
    EXPECT_EQ(g.m_nYLabelPrecision, c.precision);
  }
}

TEST(SGraph3DTicks, UnusableManualStepsFallBackToAutomatic) {
  // A step of zero or less would keep a tick loop from advancing, and an infinite one would leave
  // no ticks. The bad minor step discards the usable major step of 10 as well, and the pair comes
  // from the extent: 2500, a quarter of 100.
  for (double step : {0.0, -1.0, std::numeric_limits<double>::infinity()}) {
    SGraph3D g;
    g.m_dXExtent = 100.0;
    g.m_nXAxisManualTicks = 1;
    g.m_dXAxisMinorTick = step;
    g.m_dXAxisMajorTick = 10.0;
    g.ComputeAxisTicks(0);
    EXPECT_EQ(g.m_dXMajorStep, 2500.0);
  }
  // A usable pair is taken as given and multiplied by 100 for storage, so 10 and 2 become 1000 and
  // 200.
  SGraph3D m;
  m.m_dXExtent = 100.0;
  m.m_nXAxisManualTicks = 1;
  m.m_dXAxisMinorTick = 2.0;
  m.m_dXAxisMajorTick = 10.0;
  m.ComputeAxisTicks(0);
  EXPECT_EQ(m.m_dXMajorStep, 1000.0);
  EXPECT_EQ(m.m_dXMinorStep, 200.0);
}

// ---- projection ----

struct ProjectionCase {
  int angle;
  int elevation;
  // Negative because it is added to the depth of the turned point. A cube point reaches about 14.2
  // from the axis at most, so even -25 leaves the divisor well below zero.
  float distance;
};

TEST(SGraph3DProjection, DataAndCubePointsAgreeAtKnownAngles) {
  std::vector<ProjectionCase> cases;
  for (int a : {0, 90, 180, 359})
    for (int e : {-50, 0, 50})
      for (float d : {-25.0f, -40.0f}) cases.push_back({a, e, d});
  for (const ProjectionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " " << c.elevation << " " << c.distance);
    SGraph3D g;
    g.m_dXCubeMin = g.m_dYCubeMin = g.m_dZCubeMin = 0.0;
    g.m_dXCubeFactor = g.m_dYCubeFactor = g.m_dZCubeFactor = 1.0;  // data 0..20 = cube -10..10
    g.m_fViewingDistance = c.distance;
    // This sets the vertical scale, and the expected values below also read the eye height and the
    // centre from the graph, so it has to come before any projection.
    g.ApplyElevationParameters(c.elevation);
    EXPECT_FLOAT_EQ(g.m_fProjScaleY, c.elevation == 0 ? 2000.0f : 1300.0f);
    // The divisor is the number of degrees in a radian, rounded to single precision.
    g.m_dRotationRadians = c.angle / 57.295780181884766;
    const double th = g.m_dRotationRadians;
    // One point off every axis, one bottom corner, and one on the turning axis. The last has u = w
    // = 0, so its screen position must be the same at all angles.
    for (const auto& [x, y, z] : {std::tuple{3.0, 5.0, 17.0}, std::tuple{20.0, 0.0, 0.0}, std::tuple{10.0, 20.0, 10.0}}) {
      g.m_dProjectX = x;
      g.m_dProjectY = y;
      g.m_dProjectZ = z;
      g.ProjectPoint(TRUE);
      // The expected position is worked out independently: move the origin to the cube's middle,
      // turn about the vertical axis into depth d and sideways offset h, then divide by the
      // distance plus d.
      const double u = x - 10, v = y - 10, w = z - 10;
      const double d = std::cos(th) * w - std::sin(th) * u, h = std::cos(th) * u + std::sin(th) * w;
      const double sx = 2500.0 * h / (c.distance + d) + g.m_fCentreX;
      const double sy = (v - g.m_fEyeHeight) * g.m_fProjScaleY / (c.distance + d) + g.m_fCentreY;
      // One pixel of slack, since a tiny rounding difference near a whole number makes truncation
      // give the neighbouring pixel.
      EXPECT_NEAR(g.m_nProjectedX, std::trunc(sx), 1.0);
      EXPECT_NEAR(g.m_nProjectedY, std::trunc(sy), 1.0);
      // The cube-point helpers take the height the other way round.
      float px = 0, py = 0;
      g.ProjectToScreen(static_cast<float>(u), static_cast<float>(-v), static_cast<float>(w), &px, &py);
      EXPECT_NEAR(px, sx, 0.5);
      EXPECT_NEAR(py, sy, 0.5);
    }
  }
}

TEST(SGraph3DProjection, DegenerateDistanceStaysFinite) {
  SGraph3D g;
  g.m_fViewingDistance = 0.0f;
  g.m_dXCubeFactor = g.m_dYCubeFactor = g.m_dZCubeFactor = 1.0;
  g.m_dXCubeMin = g.m_dYCubeMin = g.m_dZCubeMin = 10.0;  // the point lands on the eye plane
  g.m_dProjectX = g.m_dProjectY = g.m_dProjectZ = 10.0;
  g.m_dProjectX = 1e30;
  g.ProjectPoint(TRUE);
  // Converting a float too large for the integer type is undefined in C++, so the coordinate has
  // to be limited to a million either way before it is stored as an integer.
  EXPECT_LE(std::abs(g.m_nProjectedX), 1000000);
  float sx = 0, sy = 0;
  g.ProjectToScreen(1e30f, 0.0f, 0.0f, &sx, &sy);
  EXPECT_TRUE(std::isfinite(sx));
  EXPECT_LE(std::fabs(sx), 1e6f);
}

// ---- rotation ----

CPolygonArray* OneRecord(CPolygonArray& a, std::initializer_list<std::array<float, 3>> vertices, int n) {
  // The array is sized before GetData, as an empty array has no record to point at.
  a.SetSize(1);
  POLYGONDATA& r = a.GetData()[0];
  int i = 0;
  for (const auto& v : vertices) {
    for (int k = 0; k < 3; ++k) r.vertex[i][k] = v[k];
    ++i;
  }
  // The count is passed separately from the vertices, so a test can store one that does not match
  // them, such as 7 or -1. The list itself must not exceed the record's four vertices.
  r.nVertices = n;
  return &a;
}

// A quarter turn about y takes (10, 0, 0) to (0, 0, -10). If z were computed from the already
// changed x, which is 0 by then, it would come out as 0 and the vertex would collapse: that is the
// shear this guards against.
TEST(SGraph3DRotation, StepsAreTurnsNotShears) {
  CPolygonArray a;
  OneRecord(a, {{{10, 0, 0}}, {{0, 10, 0}}, {{0, 0, 10}}, {{3, 4, 5}}}, 4);
  SGraph3D::RotatePolygons(0, 1, 0, 3.14159265358979 / 2, &a);
  const POLYGONDATA& r = a.GetData()[0];
  EXPECT_NEAR(r.vertex[0][0], 0.0f, 1e-5);
  EXPECT_NEAR(r.vertex[0][2], -10.0f, 1e-5);  // z' = c z - s x
  EXPECT_NEAR(r.vertex[2][0], 10.0f, 1e-5);   // x' = c x + s z
  // z, then x, then y, each from the values before it: lengths stay.
  SGraph3D::RotatePolygons(1, 1, 1, 0.7, &a);
  // The vertex started as (3, 4, 5), whose squared length is 9 + 16 + 25 = 50, and neither the
  // first turn nor this combined one may change it.
  EXPECT_NEAR(std::hypot(r.vertex[3][0], r.vertex[3][1], r.vertex[3][2]), std::sqrt(50.0), 1e-4);
}

TEST(SGraph3DRotation, FullTurnInStepsReturnsAndBadCountsStayInside) {
  CPolygonArray a;
  OneRecord(a, {{{-10, -10, 10}}, {{10, -10, 10}}, {{10, 10, 10}}, {{-10, 10, 10}}}, 4);
  // 24 steps of 15 degrees make 360. Each step works on the rounded result of the one before,
  // hence the wider tolerance of 0.001 below.
  for (int i = 0; i < 24; ++i) SGraph3D::RotatePolygons(0, 1, 0, 15 * 0.01745329238474369, &a);
  EXPECT_NEAR(a.GetData()[0].vertex[1][0], 10.0f, 1e-3);
  EXPECT_NEAR(a.GetData()[0].vertex[1][2], 10.0f, 1e-3);
  // A host count of 7 or -1 turns at most the four vertices of the record.
  for (int n : {7, -1}) {
    CPolygonArray b;
    OneRecord(b, {{{1, 0, 0}}}, n);
    SGraph3D::RotatePolygons(0, 1, 0, 1.0, &b);
    // The bad count is limited just for the loop over the vertices. The record keeps what the host
    // stored.
    EXPECT_EQ(b.GetData()[0].nVertices, n);
  }
}

TEST(SGraph3DRotation, AngleIsNormalizedAndTheViewFollowsTheMaster) {
  SGraph3D g;
  // An angle past the full circle is reset to 0 and not wrapped, which would have given 40.
  g.SetRotation(0, 1, 0, 400);
  EXPECT_EQ(g.m_nRotationAngle, 0);
  g.SetRotation(0, 1, 0, 90);
  EXPECT_EQ(g.m_nAppliedRotation, 90);
  EXPECT_NEAR(g.m_dRotationRadians, 3.14159265 / 2, 1e-6);
  // The turned cube comes from the unturned master: many turns do not drift.
  for (int i = 0; i < 500; ++i) g.SetRotation(0, 1, 0, (i * 37) % 360);
  g.SetRotation(0, 1, 0, 0);
  // Comparing for exact equality is possible because the result depends on the last angle alone.
  // Had the 500 turns been applied on top of each other, rounding would show here.
  ASSERT_EQ(g.m_pTurnedCube->GetSize(), 6);
  for (int f = 0; f < 6; ++f)
    for (int v = 0; v < 4; ++v)
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(g.m_pTurnedCube->GetData()[f].vertex[v][k], g.m_pCubePolygons->GetData()[f].vertex[v][k]);
  // The animation step wraps once.
  g.m_nAppliedRotation = 350;
  // From 350 the step of 15 degrees gives 365, and taking off one full circle leaves 5.
  g.m_nRotationIncrement = 0;
  EXPECT_EQ(g.NextAnimationAngle(), 5);
  g.m_nRotationIncrement = 20;  // outside 0..9 counts as 2 (5 degrees)
  EXPECT_EQ(g.RotationIncrementDegrees(), 5);
}

// ---- polygons ----

struct MeshCase {
  // An S x P grid has (S - 1)(P - 1) faces, and skirts add 2 * ((S - 1) + (P - 1)) along the
  // border. For 10 x 10 that is 81 + 36 = 117. A single row of 5 points has no surface, but its
  // skirts still give 8.
  int S, P, skirts;
  int records;
};

TEST(SGraph3DPolygons, MeshSkirtAndBarCounts) {
  const MeshCase cases[] = {{10, 10, 0, 81}, {10, 10, 1, 117}, {1, 5, 0, 0}, {1, 5, 1, 8}, {3, 4, 0, 6}};
  for (const MeshCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.S << "x" << c.P << " skirts " << c.skirts);
    SGraph3D g;
    Fill(g, c.S, c.P, [](int, int p) { return p; }, [](int s, int p) { return s * p; }, [](int s, int) { return s; });
    g.m_nSkirts = c.skirts;
    // The order matters: scaling reads the ranges, and the polygons are built from the scaled cube
    // positions.
    g.ComputeAxisRanges();
    g.ScaleAxesToCube();
    g.BuildPolygons(1);
    EXPECT_EQ(g.SurfaceFaceCount(), static_cast<size_t>(c.records));
    EXPECT_EQ(g.m_pCubePolygons->GetSize(), 6);
    EXPECT_EQ(g.m_nPolygonMode, 1);
  }
  SGraph3D b;
  Fill(b, 2, 4, [](int, int p) { return p; }, [](int s, int p) { return 1 + s + p; }, [](int s, int) { return s; });
  b.m_nPolygonMode = 2;
  b.ComputeAxisRanges();
  b.ScaleAxesToCube();
  b.BuildPolygons(2);
  // Two subsets of four bars, each bar with five faces.
  ASSERT_EQ(b.m_pSurfacePolygons->GetSize(), 40);
  const POLYGONDATA& top = b.m_pSurfacePolygons->GetData()[0];
  // Four bars share the cube's width of 20, so each has a slot of 5 and the first is centred at
  // -7.5. The bar fills about two thirds of its slot, roughly 3.33, which puts its sides near
  // -9.17 and -5.83.
  EXPECT_FLOAT_EQ(top.vertex[0][0], -9.16675f);
  EXPECT_FLOAT_EQ(top.vertex[2][0], -5.833415f);
  EXPECT_EQ(b.m_pSurfacePolygons->GetDefaultColor(), 25600u);
}

TEST(SGraph3DPolygons, MissingCellsAreCountedButNotDrawn) {
  SGraph3D g;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The missing cell is the middle one of the 3 x 3 grid, a corner of all four faces, so no face
  // is left to draw although the face count stays 4.
  Fill(g, 3, 3, [](int, int p) { return p; }, [&](int s, int p) { return s == 1 && p == 1 ? nan : s + p; },
       [](int s, int) { return s; });
  g.ComputeAxisRanges();
  g.ScaleAxesToCube();
  g.BuildPolygons(1);
  ASSERT_EQ(g.SurfaceFaceCount(), 4u);
  EXPECT_TRUE(MeshFaces(g, false).empty());  // all touch (1,1)

  // A null bar leaves its five records zero at the end.
  SGraph3D b;
  // The middle bar has height 0 and the others 5 and 7. The two drawn bars fill records 0 to 9
  // without a gap.
  Fill(b, 1, 3, [](int, int p) { return p; }, [](int, int p) { return p == 1 ? 0.0 : 5.0 + p; }, [](int, int) { return 0; });
  b.m_nPolygonMode = 2;
  b.ComputeAxisRanges();
  b.ScaleAxesToCube();
  b.BuildPolygons(2);
  ASSERT_EQ(b.m_pSurfacePolygons->GetSize(), 15);
  for (int i = 10; i < 15; ++i) EXPECT_EQ(b.m_pSurfacePolygons->GetData()[i].nVertices, 0);
}

TEST(SGraph3DPolygons, DataOrderPointMajorBuildsTheSameSurface) {
  SGraph3D a, b;
  Fill(a, 3, 4, [](int, int p) { return p; }, [](int s, int p) { return s * 10 + p; }, [](int s, int) { return s; });
  // The same cells stored point by point.
  b.m_nSubsets = 3;
  b.m_nPoints = 4;
  b.m_nDataOrder = 0;
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 3; ++s) {
      // Points run in the outer loop here, so cell (s, p) lies at p * 3 + s, where the first graph
      // has it at s * 4 + p.
      b.m_faXData.Add(static_cast<float>(p));
      b.m_faYData.Add(static_cast<float>(s * 10 + p));
      b.m_faZData.Add(static_cast<float>(s));
    }
  for (SGraph3D* g : {&a, &b}) {
    g->ComputeAxisRanges();
    g->ScaleAxesToCube();
    g->BuildPolygons(1);
  }
  const std::vector<POLYGONDATA> fa = MeshFaces(a, false), fb = MeshFaces(b, false);
  ASSERT_EQ(fa.size(), 6u);
  ASSERT_EQ(fa.size(), fb.size());
  // Exact comparison is right, since the same floats go through the same arithmetic whichever way
  // they were stored.
  for (size_t i = 0; i < fa.size(); ++i)
    for (int v = 0; v < 4; ++v)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(fa[i].vertex[v][k], fb[i].vertex[v][k]);
}

TEST(SGraph3DPolygons, SortIsStableWithTheBarBias) {
  SGraph3D g;
  CPolygonArray a;
  a.SetSize(4);
  const float zs[4] = {2, 1, 2, 1};
  for (int i = 0; i < 4; ++i) {
    POLYGONDATA& r = a.GetData()[i];
    r.nVertices = 4;
    // The colour serves as a name tag, showing after the sort where each record started.
    r.crColor = static_cast<COLORREF>(i);
    for (int v = 0; v < 4; ++v) r.vertex[v][2] = zs[i];
  }
  // Faces are put in ascending depth, so the nearest comes last and is painted over the others.
  g.SortPolygons(&a, FALSE);
  const COLORREF order[4] = {1, 3, 0, 2};  // equal keys keep their order
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.GetData()[i].crColor, order[i]);
  // Bars at a positive elevation: a higher face counts as nearer.
  g.m_nPolygonMode = 2;
  g.m_nElevation = 35;
  for (int i = 0; i < 4; ++i)
    for (int v = 0; v < 4; ++v) {
      a.GetData()[i].vertex[v][2] = 0;
      a.GetData()[i].vertex[v][1] = static_cast<float>(3 - i);
    }
  g.SortPolygons(&a, FALSE);
  // All z are now 0, so the depth is the height bias alone: the top face at height 3 gets 0.3, a
  // tenth of its height, and moves to the end.
  EXPECT_NEAR(a.GetData()[3].fDepth, 0.3f, 1e-6);
  EXPECT_GT(a.GetData()[3].vertex[0][1], a.GetData()[0].vertex[0][1]);
}

// The painter's keys: ids ascending in build order, so a stable sort by the depth half is a
// full sort, also past the size where the digit passes take over.
TEST(SGraph3DPolygons, SortByHighHalfIsAFullSort) {
  // A fixed seed makes every run sort the same keys. The unsigned arithmetic below wraps by
  // definition.
  uint32_t seed = 99;
  for (const size_t n : {size_t{0}, size_t{1}, size_t{1000}, size_t{200000}}) {
    std::vector<uint64_t> keys(n);
    for (size_t i = 0; i < n; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // Few distinct depths, so that equal high halves are common.
      const uint64_t high = i % 3 == 0 ? (seed >> 20) : seed;
      // The low half rises with the index, so no two keys are equal. A full sort then has one
      // possible answer, and a sort on the high half matches it just when equal depths keep their
      // order.
      keys[i] = high << 32 | static_cast<uint32_t>(i * 8);
    }
    std::vector<uint64_t> want = keys;
    std::sort(want.begin(), want.end());
    SGraph3D::SortByHighHalf(keys);
    EXPECT_EQ(keys, want) << n;
  }
}

// A floor axis title's escapement from its projected edge: the turn, the far side's half
// turn, the pixel aspect taken out of y (above 1) or x (below).
TEST(SGraph3DTicks, TitleEscapementTable) {
  struct Case {
    float x1, y1, x2, y2, k;
    // Angles are in tenths of a degree, so 3600 is a full circle.
    double turn;
    bool farSide;
    double want;
  };
  // The edge's own angle is added to the turn, with another 1800 for the far side, and the sum is
  // brought below 3600. For (2, 2) with k = 2, y shrinks to 1 and atan(1/2) is 26.56 degrees: 900
  // + 265 = 1165. With k = 0.5, x shrinks to 1 instead and 63.43 degrees gives 1534.
  const Case cases[] = {
      {0, 0, 1, 0, 1, 2700, false, 2700}, {1, 0, 0, 0, 1, 2700, false, 900}, {1, 0, 0, 0, 1, 2700, true, 2700},
      {0, 0, 0, 1, 1, 900, false, 1800},  {0, 0, 0, 1, 1, 900, true, 0},      {0, 0, 2, 2, 2, 900, false, 1165},
      {0, 0, 2, 2, 0.5f, 900, false, 1534},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SGraph3D::TitleEscapement(c.x1, c.y1, c.x2, c.y2, c.k, c.turn, c.farSide), c.want)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " k " << c.k << " far " << c.farSide;
}

// The 2D contour lies behind the mesh seen from its side and in front seen from the other.
TEST(SGraph3DContours, DrawnBehindOrInFrontByElevation) {
  struct Case {
    int show, elevation;
    bool behind, front;
  };
  // No row has both flags set, so the contour is painted once at most, and modes 0 and 5 do not
  // paint it at all. For mode 1 the change of side lies between elevations 10 and 20, not at level
  // view.
  const Case cases[] = {
      {0, 20, false, false}, {1, 20, false, true}, {1, 10, true, false}, {3, -40, true, false},
      {2, 20, true, false},  {2, -10, false, true}, {4, -9, true, false}, {5, 20, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SGraph3D::ContourDrawnWith(c.show, c.elevation, false), c.behind) << c.show << " " << c.elevation;
    EXPECT_EQ(SGraph3D::ContourDrawnWith(c.show, c.elevation, true), c.front) << c.show << " " << c.elevation;
  }
}

TEST(SGraph3DPolygons, ShadingFrontTestAndLevels) {
  SGraph3D g;  // eye at (0, 0, 25), light from (100, 0, -100)
  CPolygonArray a;
  a.SetSize(3);
  auto quad = [](POLYGONDATA& r, std::initializer_list<std::array<float, 3>> vs, int n) {
    int i = 0;
    for (const auto& v : vs) {
      for (int k = 0; k < 3; ++k) r.vertex[i][k] = v[k];
      ++i;
    }
    r.nVertices = n;
  };
  // A face whose normal (c - a) x (b - a) points at the eye counts as turned away; the same
  // face wound the other way faces the eye; a triangle always faces it.
  quad(a.GetData()[0], {{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}}, 4);
  quad(a.GetData()[1], {{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}}}, 4);
  quad(a.GetData()[2], {{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}}, 3);
  g.ShadePolygons(&a);
  // ShadePolygons writes into the records, so the levels are copied out before the second call
  // replaces them.
  const int away = a.GetData()[0].nShade, facing = a.GetData()[1].nShade, triangle = a.GetData()[2].nShade;
  EXPECT_GE(facing, 1);
  EXPECT_LE(facing, 31);
  EXPECT_EQ(away, 1);  // the ambient level of an open surface's underside
  EXPECT_GE(triangle, 1);
  // With skirts on, the same turned-away face drops from the ambient level to 0.
  g.m_nSkirts = 1;
  g.ShadePolygons(&a);
  EXPECT_EQ(a.GetData()[0].nShade, 0);
}

struct ShadeCase {
  int style;
  int viewing;
  COLORREF base;
  int shade;
  COLORREF want;
};

TEST(SGraph3DPolygons, ShadeColours) {
  // Style 1 runs from half the base colour at 0 to the full colour at 31, and style 0 from the
  // base to white. For 0x80 at level 16 that is 128 + 127 * 16 / 31 = 193, or 0xC1. The viewing
  // style in the last row replaces red by the middle grey 0x808080, hence the same result.
  const ShadeCase cases[] = {
      {1, 0, 0x0000FF, 0, 0x000080},  {1, 0, 0x0000FF, 31, 0x0000FF}, {0, 0, 0x0000FF, 31, 0xFFFFFF},
      {0, 0, 0x808080, 1, 0x848484},  {0, 0, 0x808080, 16, 0xC1C1C1}, {0, 0, 0x808080, 31, 0xFFFFFF},
      {1, 1, 0x0000FF, 16, 0xC1C1C1},
  };
  for (const ShadeCase& c : cases) {
    SGraph3D g;
    g.m_nShadingStyle = c.style;
    g.m_nViewingStyleInUse = c.viewing;
    EXPECT_EQ(g.ShadeColor(c.base, c.shade), c.want) << c.style << " " << c.shade;
  }
}

// ---- contours ----

struct LevelCase {
  double lo, hi, interval;
  // When set, the levels start at the data minimum itself instead of at a whole number below it.
  int whole;
  int factor;
  double manualMax;
  bool valid;
  float first;
  int count;
};

TEST(SGraph3DContours, LevelsAreSharedAndBounded) {
  // A negative minimum is cut toward zero and lowered by one: -2.5 gives -3, and -3 gives -4, one
  // level under the data. From -4 to 3 there are 8 levels. A zero interval is refused, and the
  // tiny one, which would ask for about 1e14 levels, stops at the limit.
  const LevelCase cases[] = {
      {0, 10, 1, 0, 0, 0, true, 0.0f, 11},   {-2.5, 3, 1, 0, 0, 0, true, -3.0f, 7},
      {-3, 3, 1, 0, 0, 0, true, -4.0f, 8},   {-2.5, 2.5, 1, 1, 0, 0, true, -2.5f, 6},
      {0, 10, 1, 0, 2, 5, true, 0.0f, 6},    {0, 10, 0, 0, 0, 0, false, 0.0f, 0},
      {0, 1e8, 1e-6, 0, 0, 0, true, 0.0f, SGraph3D::kMaxContourLevels},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " step " << c.interval);
    SGraph3D g;
    g.m_dYDataMin = c.lo;
    g.m_dYDataMax = c.hi;
    g.m_dContourStepInUse = 100.0 * c.interval;
    g.m_nXAxisWholeNumbers = c.whole;
    g.m_dContourFactor = c.factor;
    g.m_dContourManualMax = c.manualMax;
    // With factor 2 or 3 the levels end at the manual maximum and not at the data: 0..5 in steps
    // of 1 gives 6 levels, although the data reach 10.
    const double bound = (c.factor == 2 || c.factor == 3) ? c.manualMax : c.hi;
    const SGraph3D::ContourLevels l = g.ComputeContourLevels(bound);
    EXPECT_EQ(l.valid, c.valid);
    // For refused input the first level and the count are left unchecked, so callers have to look
    // at valid before using them.
    if (!c.valid) continue;
    EXPECT_FLOAT_EQ(l.first, c.first);
    EXPECT_EQ(l.count, c.count);
  }
}

TEST(SGraph3DContours, SaddleGivesTwoPiecesAndAFlatCellNone) {
  using zu::graph3d::ContourCorner;
  // Low and high corners alternate, so level 1 crosses all four edges, each at (1 - 0) / (2 - 0) =
  // 0.5. The two high corners are cut off as separate triangles and not joined through the middle.
  const ContourCorner saddle[4] = {{0, 0, 0.0f}, {1, 0, 2.0f}, {1, 1, 0.0f}, {0, 1, 2.0f}};
  std::vector<ContourCorner> crossings;
  int fills = 0;
  zu::graph3d::WalkLevel(saddle, 4, 1.0f, &crossings, [&](const std::vector<ContourCorner>& run) {
    ++fills;
    EXPECT_EQ(run.size(), 3u);  // crossing, high corner, crossing
  });
  EXPECT_EQ(crossings.size(), 4u);
  EXPECT_EQ(fills, 2);
  // Crossings lie on their own edge, halfway.
  EXPECT_DOUBLE_EQ(crossings[0].x + crossings[0].z, 0.5);
  // The corners differ, but all lie above 2.0, so no edge passes through the level and -1 reports
  // that.
  const ContourCorner flat[4] = {{0, 0, 2.2f}, {1, 0, 2.5f}, {1, 1, 2.9f}, {0, 1, 2.4f}};
  EXPECT_EQ(zu::graph3d::FirstCrossedEdge(flat, 4, 2.0f), -1);
}

}  // namespace

TEST(SGraph3DPolygons, TurnedFacesAreTheBuiltFacesTurnedAsRecords) {
  SGraph3D g;
  Fill(g, 4, 5, [](int, int p) { return p * 1.5; }, [](int s, int p) { return s * p - 3.0 * s; }, [](int s, int) { return s; });
  g.m_nSkirts = 1;
  g.ComputeAxisRanges();
  g.ScaleAxesToCube();
  g.BuildPolygons(1);
  // 30 comes twice with other angles between, so a turn that depended on the one before it would
  // show.
  for (int angle : {0, 30, 200, 359, 30}) {
    SCOPED_TRACE(angle);
    g.SetRotation(0, 1, 0, angle);
    const std::vector<POLYGONDATA> built = MeshFaces(g, false), turned = MeshFaces(g, true);
    // The 4 x 5 grid has 3 * 4 = 12 faces, and its skirts add 2 * (3 + 4) = 14.
    ASSERT_EQ(built.size(), 12u + 14u);
    ASSERT_EQ(turned.size(), built.size());
    CPolygonArray records;
    records.SetSize(static_cast<int>(built.size()));
    std::memcpy(records.GetData(), built.data(), built.size() * sizeof(POLYGONDATA));
    // At angle 0 the turned faces are the built ones, so the records stay as copied.
    if (angle != 0) SGraph3D::RotatePolygons(0, 1, 0, angle * 0.01745329238474369, &records);
    for (size_t i = 0; i < built.size(); ++i)
      for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(turned[i].vertex[v][k], records.GetData()[i].vertex[v][k]) << i;
    // The painter's keys carry each turned face's depth, skirts included; a face made from
    // the turned corners is the turned face.
    const std::vector<uint64_t> order = g.PainterOrder();
    // No cell is missing in this data, so each face must have its key.
    ASSERT_EQ(order.size(), built.size());
    const std::vector<float> corners = g.TurnedCorners();
    for (const uint64_t key : order) {
      // Both records start zeroed, because the memcmp below compares whole records, including
      // fields that neither call may write.
      POLYGONDATA f{}, m{};
      ASSERT_TRUE(g.SurfaceFace(static_cast<uint32_t>(key), true, &f));
      // The low half of a key is the face id, which the cast keeps while dropping the depth. At
      // angle 0 the corners come straight from the grid.
      ASSERT_TRUE(g.MeshFace(angle != 0 ? corners.data() : g.m_surfaceGrid.xyz.data(), static_cast<uint32_t>(key), &m));
      EXPECT_EQ(std::memcmp(&f, &m, sizeof f), 0) << key;
      float d = g.FaceDepth(f, FALSE);
      // Turns -0.0 into +0.0. They compare equal, but their bits differ, and the mapping below
      // would give them two different keys.
      if (d == 0.0f) d = 0.0f;
      uint32_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      // The mapping makes unsigned order follow float order: negative values have all bits
      // inverted, the others get the top bit set. So -2 becomes 0x3FFFFFFF, -1 becomes 0x407FFFFF,
      // 0 becomes 0x80000000 and 1 becomes 0xBF800000.
      EXPECT_EQ(static_cast<uint32_t>(key >> 32), (bits & 0x80000000u) ? ~bits : bits | 0x80000000u) << key;
    }
  }
}
