// The pie's pure computations: slice classification and angles with grouping, label
// quadrants, explode offsets and the scroll codes.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cmath>
#include <vector>

#include "charts/PieGeometry.h"

namespace {

using namespace zu::pie;

// Runs each table row through PlanPie and compares the group lists, then walks the returned slices
// to check that they form one unbroken chain of falling angles. A value counts as small when its
// share is at or below the group percent, but a single small value stays an ordinary slice and
// small comes back empty.
TEST(PieGeometry, PlanClassifiesGroupsAndChainsTheSlices) {
  struct Case {
    const char* name;
    std::vector<double> values;
    int group;
    bool grouping;
    // Positions count from 1, which leaves 0 free to stand for the "other" slice in the list
    // below.
    std::vector<int> small, zero;
    std::vector<int> drawnPositions;  // 0 marks the "other" slice
  };
  // In "several small", 3 and 2 of 100 are within the limit of 5, so positions 4 and 5 merge and
  // "other" follows 1, 2, 3. In "zeros join a group", the zero at position 2 is listed in both
  // small and zero, because zeros are reported whether or not a group is formed.
  const Case cases[] = {
      {"several small", {50, 30, 15, 3, 2}, 5, true, {4, 5}, {}, {1, 2, 3, 0}},
      {"one small", {50, 48, 2}, 5, false, {}, {}, {1, 2, 3}},
      {"zeros without grouping", {50, 0, 50}, 0, false, {}, {2}, {1, 3}},
      {"zeros are small but no grouping of nothing", {50, 0, 0, 50}, 5, false, {}, {2, 3}, {1, 4}},
      {"zeros join a group", {90, 0, 3, 2, 5}, 5, true, {2, 3, 4, 5}, {2}, {1, 0}},
      {"single non-zero", {10}, 3, false, {}, {}, {1}},
      {"group 0 never groups", {1, 1, 98}, 0, false, {}, {}, {1, 2, 3}},
      {"small first, other last", {3, 2, 95}, 5, true, {1, 2}, {}, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PiePlan plan = PlanPie(c.values, c.group);
    EXPECT_EQ(plan.grouping, c.grouping);
    EXPECT_EQ(plan.small, c.small);
    EXPECT_EQ(plan.zero, c.zero);
    std::vector<int> drawn;
    for (const PlannedSlice& s : plan.slices) drawn.push_back(s.other ? 0 : s.position);
    EXPECT_EQ(drawn, c.drawnPositions);
    // The checks below call back() on the slices, which is undefined on an empty vector, so the
    // test has to stop here.
    ASSERT_FALSE(plan.slices.empty());
    // Slices are chained from 0 downwards; only the last drawn one ends at -2 pi.
    double at = 0.0;
    // The drawn sweep (start minus end) can be wider than the share of the value, so the true
    // sweeps are summed separately and must still make a full circle.
    double trueSum = 0.0;
    for (size_t i = 0; i < plan.slices.size(); ++i) {
      const PlannedSlice& s = plan.slices[i];
      EXPECT_DOUBLE_EQ(s.start, at);
      // Angles fall along the chain, so start minus end is positive. The 1e-12 only absorbs
      // rounding in that subtraction.
      EXPECT_GE(s.start - s.end, kMinSweep - 1e-12);
      EXPECT_EQ(s.lastDrawn, i + 1 == plan.slices.size());
      at = s.end;
      trueSum += s.trueSweep;
    }
    EXPECT_DOUBLE_EQ(plan.slices.back().end, -kTwoPi);
    EXPECT_NEAR(trueSum, kTwoPi, 1e-6);
    // Every charted slice is drawn or stepped over exactly once, in order.
    std::vector<int> order;
    // A drawn step refers to its slice by index into plan.slices, while a step that is passed over
    // carries the position itself. Both are brought to positions here so that one list can be
    // compared.
    for (const PieStep& st : plan.steps) order.push_back(st.drawn ? plan.slices[st.slice].position : st.position);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1], order[i]);
  }
}

TEST(PieGeometry, OtherSweepSlivesAndEmptyPies) {
  const PiePlan grouped = PlanPie({50, 30, 15, 3, 2}, 5);
  ASSERT_TRUE(grouped.slices.back().other);
  // The factor is 100 / (2 pi) and turns radians into percent: 3 + 2 of 100 is 0.314159 rad, which
  // gives 5.0.
  EXPECT_NEAR(grouped.slices.back().trueSweep * 15.915494, 5.0, 1e-4);  // labelled 5 %

  // A sliver still gets 0.009 rad; at the closing seam it takes that past its start.
  const PiePlan sliver = PlanPie({999, 1}, 0);
  // By value, 1 of 1000 is 0.00628 rad, less than the minimum sweep. The tiny slice comes last
  // here and first in the next plan, so widening is checked both at the seam and at the start of
  // the chain.
  ASSERT_EQ(sliver.slices.size(), 2u);
  EXPECT_NEAR(sliver.slices[1].start - sliver.slices[1].end, kMinSweep, 1e-12);
  const PiePlan thin = PlanPie({1, 999}, 0);
  EXPECT_NEAR(thin.slices[0].start - thin.slices[0].end, kMinSweep, 1e-12);

  // Zeros on both sides must not cut into the only real slice: it alone is drawn, and its sweep
  // has to reach kFullSweep.
  const PiePlan whole = PlanPie({0, 7, 0}, 0);
  ASSERT_EQ(whole.slices.size(), 1u);
  EXPECT_GE(whole.slices[0].start - whole.slices[0].end, kFullSweep);

  // No values, a sum of zero, an infinite value and a NaN give no usable total, so the plan must
  // come back without slices and without a legend.
  for (const std::vector<double>& bad : {std::vector<double>{}, {0, 0}, {INFINITY, 1}, {NAN}}) {
    const PiePlan none = PlanPie(bad, 5);
    EXPECT_TRUE(none.slices.empty());
    EXPECT_FALSE(none.HasLegend());
  }

  // More than 255 slices: positions are plain ints.
  std::vector<double> many(300, 1.0);
  // The large value makes each of the 300 ones about 0.01 % of the total, far below the limit of 1
  // %, so they all fall into the group.
  many.push_back(10000.0);
  const PiePlan big = PlanPie(many, 1);
  ASSERT_TRUE(big.grouping);
  EXPECT_EQ(big.small.size(), 300u);
  EXPECT_EQ(big.small.back(), 300);
}

TEST(PieGeometry, DegreesInSinglePrecision) {
  EXPECT_FLOAT_EQ(SliceDegrees(1, 4), 90.0f);
  // 5 % of a pie is exactly at the 5 % grouping limit's side.
  EXPECT_GE(5 * 3.60001f, SliceDegrees(5, 100));
  // 5 of 100 is 18 degrees. A limit of 5 allows 18.00005 and takes the slice in, while a limit of
  // 4 allows only 14.40004 and leaves it out.
  EXPECT_LT(4 * 3.60001f, SliceDegrees(5, 100));
}

// Angles run from 0 at the right towards negative values, which is up on the screen because y
// grows downwards: -pi/2 is the top and -pi the left. An angle exactly on a border belongs to the
// quadrant that begins there, so -pi/2 is already UpperLeft.
TEST(PieGeometry, LabelQuadrantsAndExplodeOffsets) {
  constexpr double kPi = 3.14159265358979323846;
  struct Case {
    double mid;
    LabelQuadrant q;
  };
  const Case cases[] = {
      {0.0, LabelQuadrant::UpperRight},      {-0.1, LabelQuadrant::UpperRight},
      {-kPi / 2, LabelQuadrant::UpperLeft},  {-3.0, LabelQuadrant::UpperLeft},
      {-kPi, LabelQuadrant::LowerLeft},      {-4.0, LabelQuadrant::LowerLeft},
      {-3 * kPi / 2, LabelQuadrant::LowerRight}, {-6.0, LabelQuadrant::LowerRight},
  };
  for (const Case& c : cases) EXPECT_EQ(QuadrantOf(c.mid), c.q) << c.mid;
  EXPECT_TRUE(IsRightSide(LabelQuadrant::LowerRight));
  EXPECT_FALSE(IsRightSide(LabelQuadrant::UpperLeft));

  struct OffsetCase {
    double mid;
    int dx, dy;
  };
  // The distance is a twentieth of the size, so 5000 gives 250. On the diagonal 250 * 0.7071 is
  // 176.78, cut towards zero to 176 and -176; rounding down would give -177 for dy.
  const OffsetCase offsets[] = {{0.0, 250, 0}, {-kPi / 2, 0, -250}, {-kPi, -250, 0}, {-kPi / 4, 176, -176}};
  for (const OffsetCase& c : offsets) {
    const Offset o = ExplodeOffset(c.mid, 5000);
    EXPECT_EQ(o.dx, c.dx) << c.mid;
    EXPECT_EQ(o.dy, c.dy) << c.mid;
  }
}

// Pies count from 1 and there are four of them. Stepping beyond either end stops, whereas a thumb
// position outside the range is clamped: 99 shows pie 4 and 0 shows pie 1. Tracking the thumb only
// moves the box.
TEST(PieGeometry, ScrollCodes) {
  struct Case {
    UINT code;
    int current, thumb;
    ScrollStep::Kind kind;
    int pie;
  };
  const Case cases[] = {
      {SB_LINEUP, 1, 0, ScrollStep::kStop, 0},        {SB_PAGEUP, 1, 0, ScrollStep::kStop, 0},
      {SB_LINEUP, 3, 0, ScrollStep::kShow, 2},        {SB_PAGEUP, 2, 0, ScrollStep::kShow, 1},
      {SB_LINEDOWN, 4, 0, ScrollStep::kStop, 0},      {SB_PAGEDOWN, 4, 0, ScrollStep::kStop, 0},
      {SB_LINEDOWN, 1, 0, ScrollStep::kShow, 2},      {SB_THUMBPOSITION, 1, 3, ScrollStep::kShow, 3},
      {SB_THUMBPOSITION, 1, 99, ScrollStep::kShow, 4}, {SB_THUMBPOSITION, 2, 0, ScrollStep::kShow, 1},
      {SB_TOP, 3, 0, ScrollStep::kShow, 1},           {SB_BOTTOM, 1, 0, ScrollStep::kShow, 4},
      {SB_THUMBTRACK, 1, 3, ScrollStep::kMoveBox, 3}, {SB_ENDSCROLL, 2, 0, ScrollStep::kForwardOnly, 0},
  };
  for (const Case& c : cases) {
    const ScrollStep s = PieScrollStep(c.code, c.current, c.thumb, 4);
    EXPECT_EQ(s.kind, c.kind) << c.code << " from " << c.current;
    // The pie number is compared only for the two kinds that carry one; the 0 in the other rows is
    // just a filler.
    if (c.kind == ScrollStep::kShow || c.kind == ScrollStep::kMoveBox) { EXPECT_EQ(s.pie, c.pie) << c.code; }
  }
}

}  // namespace

namespace {

using namespace zu::pie;

TEST(PieGeometry, PieBoxIsSquareAndSharesTheCut) {
  struct Case {
    const char* name;
    Box area;
    int margin, labelRoom, labelHeight, titleRoom, legendRoom;
    Box want;
  };
  // In "wide", margin and label room leave x from 60 to 940, and margin and label height leave y
  // from 30 to 470. The width of 880 exceeds the height of 440 by 440, so 220 goes from each side,
  // giving 280 to 720. An odd excess such as 101 against 100 halves to 0 on the left, and the
  // right takes the remaining 1.
  const Case cases[] = {
      // 1000 wide, 400 high less the rooms: the width is cut, half on each side.
      {"wide", {0, 0, 1000, 500}, 10, 50, 20, 0, 0, {280, 30, 720, 470}},
      {"tall", {0, 0, 400, 1000}, 0, 0, 0, 0, 0, {0, 300, 400, 700}},
      {"title and legend", {0, 0, 600, 600}, 0, 0, 10, 30, 20, {35, 40, 565, 570}},
      {"odd cut goes to the far end", {0, 0, 101, 100}, 0, 0, 0, 0, 0, {0, 0, 100, 100}},
      {"square stays", {100, 100, 300, 300}, 0, 0, 0, 0, 0, {100, 100, 300, 300}},
      // Rooms larger than the area: an inverted box, cut the other way, is kept as computed.
      {"rooms exceed the area", {0, 0, 100, 100}, 60, 0, 0, 0, 0, {60, 60, 40, 40}},
  };
  for (const Case& c : cases) {
    const Box b = FitPieBox(c.area, c.margin, c.labelRoom, c.labelHeight, c.titleRoom, c.legendRoom);
    EXPECT_EQ(b.left, c.want.left) << c.name;
    EXPECT_EQ(b.top, c.want.top) << c.name;
    EXPECT_EQ(b.right, c.want.right) << c.name;
    EXPECT_EQ(b.bottom, c.want.bottom) << c.name;
  }
}

TEST(PieGeometry, LabelsMoveOutAlongTheLeaderUntilFree) {
  constexpr double kPi = 3.14159265358979323846;
  const Box area{0, 0, 1000, 1000};
  struct Case {
    const char* name;
    double mid;
    int width;
    std::vector<Box> taken;
    bool placed;
    // The expected radius on return, which is also checked when no place was found.
    double radius;
  };
  // Centre (500, 500), leader end at 100, labels 10 high.
  const Case cases[] = {
      {"first label takes the leader end even outside", -kPi / 4, 2000, {}, true, 100},
      {"free place", -kPi / 4, 40, {{0, 0, 10, 10}}, true, 100},
      {"covered twice moves two lines out", 0.0, 40, {{600, 495, 615, 505}}, true, 120},
      {"past the area is not free", 0.0, 480, {{0, 0, 1, 1}}, false, 140},
      {"covered at every step is left out", 0.0, 40, {{590, 490, 700, 520}}, false, 140},
  };
  // Each try moves one label height, here 10, further out. In "covered twice" the taken box ends
  // at x 615, so labels starting at 600 and 610 overlap it and the one at 620 is free, hence
  // radius 120. With nothing taken yet the first place is accepted without testing the area.
  for (const Case& c : cases) {
    double radius = 0;
    EXPECT_EQ(PlaceLabel(500, 500, c.mid, 100, c.width, 10, area, c.taken, &radius), c.placed) << c.name;
    EXPECT_DOUBLE_EQ(radius, c.radius) << c.name;
  }
  // The box sits right of the anchor on the right side, left of it on the left, and above it
  // in the upper half.
  const Box right = LabelBoxAt(500, 500, 0.0, 100, 40, 10);
  EXPECT_EQ(right.left, 600);
  EXPECT_EQ(right.right, 640);
  EXPECT_EQ(right.top, 490);
  // The anchor is 500 - 70.71 = 429.29 in both directions, cut to 429. The label ends there and
  // starts 40 further left.
  const Box upperLeft = LabelBoxAt(500, 500, -3 * kPi / 4, 100, 40, 10);
  EXPECT_EQ(upperLeft.right, 429);
  EXPECT_EQ(upperLeft.left, 389);
  EXPECT_EQ(upperLeft.bottom, 429);
}

TEST(PieGeometry, RimPointsAndTheFaceOrder) {
  constexpr double kPi = 3.14159265358979323846;
  // The offset is added to the centre before the half axes: 2500 + 10 + 1000 is 3510 and 2500 - 20
  // is 2480.
  const POINT east = RimPoint(2500, 2500, {10, -20}, 0.0, 1000, 800);
  EXPECT_EQ(east.x, 3510);
  EXPECT_EQ(east.y, 2480);
  // A positive angle points down the screen, the opposite way to the falling slice angles.
  const POINT south = RimPoint(2500, 2500, {}, kPi / 2, 1000, 800);
  EXPECT_EQ(south.x, 2500);
  EXPECT_EQ(south.y, 3300);
  // A huge half axis saturates at 2^30 instead of wrapping.
  const POINT far = RimPoint(2500, 2500, {}, 0.0, 2147483000, 0);
  // Added up, 2500 + 2147483000 is above 2147483647, the largest value of a 32-bit POINT member.
  EXPECT_EQ(far.x, 1 << 30);

  struct Case {
    const char* name;
    POINT a, b;
    int depth;
  };
  const Case cases[] = {
      {"right half", {3000, 2000}, {3200, 3000}, 2500},
      {"across the middle from the left comes forward", {2000, 3000}, {3000, 3000}, 4000},
      {"across the middle from the right goes back", {3000, 2000}, {2000, 2000}, 1000},
      {"on the middle line stays", {2500, 2000}, {3000, 2000}, 2000},
  };
  // The depth is the mean y of the two points. A face that crosses x 2500 from left to right gets
  // 1000 added, and one that crosses from right to left gets 1000 taken off: 3000 becomes 4000,
  // and 2000 becomes 1000.
  for (const Case& c : cases) EXPECT_EQ(FaceDepth(c.a, c.b), c.depth) << c.name;
}

}  // namespace
