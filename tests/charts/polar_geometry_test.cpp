// The polar and Smith computations: angle mapping, the square and zoomed polar rectangle,
// Smith rings and their trim, zoom boxes and the stacked radius.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cmath>
#include <utility>
#include <vector>

#include "charts/PolarGeometry.h"

namespace {

using namespace zu::polar;

// An angle runs counterclockwise from the right, as offset + degrees, or offset - degrees when
// inverted. Screen y grows downwards, so 90 degrees at radius 10 gives y = 2500 - 10 * 100 = 1500.
TEST(PolarGeometry, AnglesAndPointsWithOffsetInversionAndClamp) {
  struct Case {
    const char* name;
    int offset;
    bool invert;
    double degrees, r;
    long x, y;
  };
  // Centre (2500, 2500), 100 units per radius unit, radius minimum 0.
  const Case cases[] = {
      {"0 deg right", 0, false, 0, 10, 3500, 2500},
      {"90 deg up", 0, false, 90, 10, 2500, 1500},
      {"offset 90: 0 at the top", 90, false, 0, 10, 2500, 1500},
      {"inverted 90 deg with offset 90: right", 90, true, 90, 10, 3500, 2500},
      {"inverted 90 deg down", 0, true, 90, 10, 2500, 3500},
      {"clamped far out", 0, false, 0, 1e6, 15000, 2500},
  };
  for (const Case& c : cases) {
    PolarMap m;
    m.cx = 2500;
    m.cy = 2500;
    m.xScale = m.yScale = 100;
    m.offset = c.offset;
    m.invert = c.invert;
    POINT pt{};
    ASSERT_TRUE(PolarPoint(m, c.degrees, c.r, &pt)) << c.name;
    // One unit of tolerance lets the conversion to whole coordinates round or truncate.
    EXPECT_NEAR(pt.x, c.x, 1) << c.name;
    EXPECT_NEAR(pt.y, c.y, 1) << c.name;
  }
  PolarMap m;
  POINT pt{};
  // A non-finite angle or radius is reported through the return value, so a caller has to test it
  // before using the point. A radius that is finite but huge is clamped instead and still
  // succeeds.
  EXPECT_FALSE(PolarPoint(m, NAN, 1, &pt));
  EXPECT_FALSE(PolarPoint(m, 0, INFINITY, &pt));
  // The divisor is the rounded 57.29578, not 180 / pi. They differ by about one part in 10^8, far
  // more than EXPECT_DOUBLE_EQ accepts, so a more exact constant in AngleRadians would fail here.
  EXPECT_DOUBLE_EQ(AngleRadians(90, 0, false), 90 / 57.29578);
  EXPECT_DOUBLE_EQ(AngleRadians(30, 90, true), 60 / 57.29578);
}

TEST(PolarGeometry, SquareAndZoomedPolarRectangle) {
  struct Case {
    RECT in;
    // Logical height wanted per logical width: 2 turns 4000 x 4000 into 2000 x 4000.
    float aspect;
    RECT out;
  };
  const Case cases[] = {
      {{0, 0, 4000, 2000}, 1.0f, {1000, 0, 3000, 2000}},  // too wide: sides move in
      {{0, 0, 2000, 4000}, 1.0f, {0, 1000, 2000, 3000}},  // too tall: top and bottom
      {{0, 0, 4000, 4000}, 2.0f, {1000, 0, 3000, 4000}},  // a wide window: square in pixels
      {{0, 0, 3000, 3000}, 1.0f, {0, 0, 3000, 3000}},
  };
  for (const Case& c : cases) {
    // The longer side loses the same amount at both ends, which keeps the centre in place: 4000 x
    // 2000 gives up 1000 on the left and 1000 on the right.
    const RECT r = SquarePolar(c.in, c.aspect);
    EXPECT_EQ(r.left, c.out.left);
    EXPECT_EQ(r.top, c.out.top);
    EXPECT_EQ(r.right, c.out.right);
    EXPECT_EQ(r.bottom, c.out.bottom);
  }
  const RECT polar{1000, 1000, 3000, 3000}, area{500, 500, 4500, 4500};
  const RECT z = ZoomPolar(polar, area, 0.5f, 0.25f, 0.5f);
  // Grown by half its size on each side: 4000 wide; the anchor lands on the area's corner.
  EXPECT_EQ(z.right - z.left, 4000);
  EXPECT_EQ(z.bottom - z.top, 4000);
  // The anchor is a fraction of the grown rectangle, not of the original one: 0.25 * 4000 = 1000
  // across and 0.5 * 4000 = 2000 down. So left is 500 - 1000 = -500 and top is 500 - 2000 = -1500,
  // both outside the area.
  EXPECT_EQ(z.left + 1000, area.left);
  EXPECT_EQ(z.top + 2000, area.top);
  // Unusable growth leaves the rectangle as it was. -1 would give the factor 1 + 2 * -1 = -1, a
  // negative width, and 1e9 a width near 4e12, which a RECT cannot hold.
  for (float bad : {NAN, INFINITY, -1.0f, 1e9f}) {
    const RECT same = ZoomPolar(polar, area, bad, 0.25f, 0.5f);
    EXPECT_EQ(same.left, polar.left) << bad;
    EXPECT_EQ(same.right, polar.right) << bad;
  }
  const RECT badAnchor = ZoomPolar(polar, area, 0.5f, NAN, 0.5f);
  EXPECT_EQ(badAnchor.left, polar.left);
}

TEST(PolarGeometry, ZoomFromABox) {
  const RECT polar{1000, 1000, 3000, 3000}, area{500, 500, 4500, 4500};
  // Client 500 x 500: ten logical units per pixel. A box of 100 x 100 pixels from (150, 120).
  const Zoom z = ZoomFromBox(RECT{250, 220, 150, 120}, 500, 500, polar, area, 5000, 650, 650);
  ASSERT_TRUE(z.zoom);
  // The box arrives with its corners reversed, as after a drag up and to the left, and is put in
  // order first. Its corner (150, 120) is (1500, 1200) in logical units, and the anchor is
  // measured from the polar rectangle's corner: 1500 - 1000 = 500 and 1200 - 1000 = 200.
  EXPECT_EQ(z.anchorX, 500);
  EXPECT_EQ(z.anchorY, 200);
  EXPECT_FLOAT_EQ(z.fAnchorX, 0.25f);
  EXPECT_FLOAT_EQ(z.fAnchorY, 0.1f);
  // Growth counts per side, hence the halving. The area is 400 pixels wide and the box 100, so the
  // factor is 4 and growth (4 - 1) / 2 = 1.5; ZoomPolar gets the factor back as 1 + 2 * 1.5.
  EXPECT_FLOAT_EQ(z.growth, (400.0f / 100.0f - 1.0f) / 2.0f);
  // Applied, the box's corner lands on the area's corner and its width fills the area.
  const RECT grown = ZoomPolar(polar, area, z.growth, z.fAnchorX, z.fAnchorY);
  const double k = (grown.right - grown.left) / double(polar.right - polar.left);
  EXPECT_NEAR(k * 1000, area.right - area.left, 2);

  // The box is 60 pixels wide, 600 logical units, which is under the 650 passed as the smallest
  // width. Its height of 1800 would do, so the width alone refuses it.
  EXPECT_FALSE(ZoomFromBox(RECT{150, 120, 210, 300}, 500, 500, polar, area, 5000, 650, 650).zoom);  // 600 wide
  EXPECT_FALSE(ZoomFromBox(RECT{150, 120, 250, 180}, 500, 500, polar, area, 5000, 650, 650).zoom);  // 600 high
  // Logical units per pixel come from dividing by the client size, so a zero in either direction
  // must give no zoom.
  EXPECT_FALSE(ZoomFromBox(RECT{150, 120, 250, 220}, 0, 500, polar, area, 5000, 650, 650).zoom);
  EXPECT_FALSE(ZoomFromBox(RECT{150, 120, 250, 220}, 500, 0, polar, area, 5000, 650, 650).zoom);
}

TEST(PolarGeometry, SmithResistanceRings) {
  const RECT polar{1000, 1000, 3000, 3000};  // rx = ry = 1000, centre (2000, 2000)
  struct Case {
    double r;
    // Ring radius as a share of the chart's radius: 1 / (1 + r).
    double g;
    long left, top, bottom;
    // The reactance where the ring is trimmed; the larger it is, the smaller the gap at the right
    // edge.
    double q;
  };
  const Case cases[] = {
      {1, 0.5, 2000, 1500, 2500, 5},
      {2, 1.0 / 3, 2334, 1667, 2333, 10},
      {5, 1.0 / 6, 2667, 1834, 2166, 10000},
      {0.5, 2.0 / 3, 1667, 1334, 2666, 3},
  };
  for (const Case& c : cases) {
    const SmithArc a = ResistanceRing(c.r, polar, true);
    ASSERT_FALSE(a.skip) << c.r;
    EXPECT_DOUBLE_EQ(a.g, c.g) << c.r;
    // The rings share the chart's right edge, so the box reaches 2 * 1000 * g to the left of it.
    // Products are truncated before the subtraction: r = 2 gives 666.67, cut to 666, and 3000 -
    // 666 = 2334.
    EXPECT_EQ(a.box.left, c.left) << c.r;
    EXPECT_EQ(a.box.right, polar.right) << c.r;
    EXPECT_EQ(a.box.top, c.top) << c.r;
    EXPECT_EQ(a.box.bottom, c.bottom) << c.r;
    EXPECT_DOUBLE_EQ(TrimReactance(c.r, true), c.q);
    // f is the angle at the ring's centre from its right end to the trim point. For r = 1, tan(f /
    // 2) = 0.2 / 0.5 = 0.4, so cos f is 0.724 and sin f 0.690, and e is (3000 - 137, 2000 - 344) =
    // (2863, 1656).
    const double f = 2 * std::atan2(1 / c.q, c.g);
    EXPECT_DOUBLE_EQ(a.f, f) << c.r;
    EXPECT_EQ(a.e.x, polar.right - static_cast<int>(1000 * c.g * (1 - std::cos(f)))) << c.r;
    EXPECT_EQ(a.e.y, 2000 - static_cast<int>(1000 * c.g * std::sin(f))) << c.r;
    EXPECT_EQ(a.e2.x, a.e.x);
    // e2 is e mirrored in the horizontal axis at y = 2000: for r = 1, 4000 - 1656 = 2344.
    EXPECT_EQ(a.e2.y, 4000 - a.e.y);
    // The trim point lies on the ring.
    const double ex = a.e.x - (polar.right - 1000 * c.g), ey = a.e.y - 2000.0;
    EXPECT_NEAR(std::hypot(ex, ey), 1000 * c.g, 2.0) << c.r;
    // Untrimmed rings close almost completely.
    EXPECT_NEAR(ResistanceRing(c.r, polar, false).f, 2 * std::atan2(1e-4, c.g), 1e-12);
  }
  // At r = -1 the divisor 1 + r is zero, and at -2 the radius would be negative.
  for (double bad : {-1.0, -2.0, double(NAN), double(INFINITY)}) EXPECT_TRUE(ResistanceRing(bad, polar, true).skip) << bad;
  // A ring too large for 16-bit coordinates is skipped.
  EXPECT_TRUE(ResistanceRing(-0.9999999, RECT{-20000, -20000, 20000, 20000}, true).skip);
}

TEST(PolarGeometry, SmithReactanceArcsAndRingLists) {
  const RECT polar{1000, 1000, 3000, 3000};
  const ReactanceArc up = ReactanceRing(1, true, polar, false);
  ASSERT_FALSE(up.skip);
  // The circle has radius 1000 / x = 1000 and touches the horizontal axis at the chart's right
  // end, so its centre is (3000, 1000).
  EXPECT_EQ(up.box.left, 2000);
  EXPECT_EQ(up.box.top, 0);
  EXPECT_EQ(up.box.bottom, 2000);
  // x = 1 meets the outer circle at the top of the chart.
  EXPECT_NEAR(up.to.x, 2000, 1);
  EXPECT_NEAR(up.to.y, 1000, 1);
  const ReactanceArc down = ReactanceRing(1, false, polar, false);
  EXPECT_EQ(down.to.x, up.to.x);
  EXPECT_EQ(down.to.y, 4000 - up.to.y);
  EXPECT_TRUE(ReactanceRing(0, true, polar, false).skip);
  EXPECT_TRUE(ReactanceRing(NAN, true, polar, false).skip);
  // A reactance so small that its ring passes what int holds is skipped, not overflowed.
  EXPECT_TRUE(ReactanceRing(1e-30, true, polar, false).skip);
  EXPECT_TRUE(ReactanceRing(1e-30, false, polar, false).skip);

  const float list[] = {0.2f, -1.0f, NAN, 1.0f, 0.0f, 5.0f};
  // The zero ends the list, so the 5 behind it is not returned; -1 and NaN are passed over without
  // ending it.
  EXPECT_EQ(RingValues(list, 6, true), (std::vector<double>{0.2f, 1.0}));
  EXPECT_EQ(RingValues(list, 6, false), (std::vector<double>{0.2f, 1.0}));
  const float negative[] = {-0.5f, 2.0f};
  // With true, negative values above -1 are kept, since 1 + r stays positive; with false they are
  // dropped.
  EXPECT_EQ(RingValues(negative, 2, true), (std::vector<double>{-0.5f, 2.0}));
  EXPECT_EQ(RingValues(negative, 2, false), (std::vector<double>{2.0}));
}

TEST(PolarGeometry, StackedRadiusAndBarWidths) {
  EXPECT_DOUBLE_EQ(StackedRadiusMax({6, 3, 2}, 0), 6);
  // The result is the largest value, not the sum, and the second argument adds a percentage: 6 *
  // 1.05 = 6.3.
  EXPECT_DOUBLE_EQ(StackedRadiusMax({6, 3, 2}, 5), 6.3);
  EXPECT_DOUBLE_EQ(StackedRadiusMax({-1, -3}, 0), -1);
  EXPECT_DOUBLE_EQ(StackedRadiusMax({}, 5), 0);
  EXPECT_DOUBLE_EQ(StackedBarFactor(1, 3), 0);
  // Subsets count from 1, so the factor is (2 - 1) / (3 - 1) = 0.5.
  EXPECT_DOUBLE_EQ(StackedBarFactor(2, 3), 0.5);
  EXPECT_DOUBLE_EQ(StackedBarFactor(3, 3), 1);
  EXPECT_DOUBLE_EQ(StackedBarFactor(1, 1), 0);  // one subset: a line, no division by zero
}

}  // namespace

namespace {

using namespace zu::polar;

TEST(PolarGeometry, SpokeLabelsAndAngleSteps) {
  struct Case {
    int offset;
    double degrees;
    UINT align;
    bool raised;
    int shown;
  };
  const Case cases[] = {
      {0, 0, TA_TOP | TA_LEFT, true, 0},       {0, 45, TA_BOTTOM | TA_LEFT, false, 45},
      {0, 90, TA_BOTTOM | TA_CENTER, false, 90}, {0, 135, TA_BOTTOM | TA_RIGHT, false, 135},
      {0, 180, TA_TOP | TA_RIGHT, true, 180},  {0, 270, TA_TOP | TA_CENTER, false, 270},
      {0, 315, TA_TOP | TA_LEFT, false, 315},  {90, 0, TA_BOTTOM | TA_CENTER, false, 0},
      // Inverted grids walk negative angles: -90 is the clockwise quarter, shown as 90.
      {0, -90, TA_TOP | TA_CENTER, false, 90}, {0, -360, TA_TOP | TA_LEFT, true, 0},
      {30, 340, TA_BOTTOM | TA_LEFT, false, 340},
  };
  for (const Case& c : cases) {
    // Placement follows offset + degrees, while the text shows the degrees alone: 30 + 340 is 10
    // degrees on screen, above and to the right, yet the label reads 340.
    const SpokeLabel place = SpokeLabelPlace(c.offset, c.degrees);
    EXPECT_EQ(place.align, c.align) << c.offset << " " << c.degrees;
    EXPECT_EQ(place.raised, c.raised) << c.offset << " " << c.degrees;
    EXPECT_EQ(SpokeDegrees(c.degrees), c.shown) << c.degrees;
  }
  EXPECT_TRUE(UsableAngleStep(45));
  EXPECT_TRUE(UsableAngleStep(0.5));
  EXPECT_FALSE(UsableAngleStep(0.05));
  EXPECT_FALSE(UsableAngleStep(0));
  EXPECT_FALSE(UsableAngleStep(-5));
  EXPECT_FALSE(UsableAngleStep(NAN));
  EXPECT_FALSE(UsableAngleStep(INFINITY));
}

TEST(PolarGeometry, RadiusTicksFromTheScale) {
  using K = RadiusTick::Kind;
  struct Case {
    const char* name;
    double min, max, step, major, scale, limit;
    bool stacked;
    std::vector<std::pair<K, double>> ticks;  // kind and value
  };
  const Case cases[] = {
      {"from 0: no tick at the centre, the last major hidden", 0, 10, 1, 5, 100, 1000, false,
       {{K::kMinor, 1}, {K::kMinor, 2}, {K::kMinor, 3}, {K::kMinor, 4}, {K::kMajor, 5}, {K::kMinor, 6},
        {K::kMinor, 7}, {K::kMinor, 8}, {K::kMinor, 9}, {K::kHidden, 10}}},
      {"stops at the limit", 0, 10, 1, 2, 100, 250, false, {{K::kMinor, 1}, {K::kMajor, 2}}},
      {"a negative start rounds up past min", -2.5, 2, 1, 1, 10, 50, false,
       {{K::kMajor, -2}, {K::kMajor, -1}, {K::kMajor, 0}, {K::kHidden, 1}, {K::kHidden, 2}}},
      {"stacked starts at 0 below min", 1, 3, 1, 1, 10, 15, true, {{K::kMajor, 0}, {K::kMajor, 1}, {K::kHidden, 2}}},
      {"zero step", 0, 10, 0, 5, 100, 1000, false, {}},
      {"NaN scale", 0, 10, 1, 5, NAN, 1000, false, {}},
      {"zero major step", 0, 10, 1, 0, 100, 1000, false, {}},
  };
  for (const Case& c : cases) {
    // In these cases the hidden ticks are majors within one step of the maximum: 1 and 2 for a
    // maximum of 2. A minor tick there, such as 9 of 10, stays minor.
    const std::vector<RadiusTick> got = RadiusTicks(c.min, c.max, c.step, c.major, c.scale, c.limit, c.stacked);
    ASSERT_EQ(got.size(), c.ticks.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, c.ticks[i].first) << c.name << " " << i;
      EXPECT_DOUBLE_EQ(got[i].value, c.ticks[i].second) << c.name << " " << i;
      // Distances count from min, so a stacked walk from 0 can start negative: (0 - 1) * 10 = -10.
      EXPECT_DOUBLE_EQ(got[i].d, (c.ticks[i].second - c.min) * c.scale) << c.name << " " << i;
    }
  }
  // A NaN minimum never passes the limit: the walk is bounded.
  EXPECT_EQ(RadiusTicks(NAN, 10, 1, 5, 100, 1000, false).size(), 10000u);
}

}  // namespace
