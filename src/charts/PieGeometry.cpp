// Slice classification, slice angles, the pie box, label quadrants and places, explode
// offsets, rim points, the 3D face order and pie scrolling.
#include "charts/PieGeometry.h"

#include <cmath>

#include <zodorodu_host.h>

#include "platform/kernel/saturate.h"

namespace zu::pie {

// total must not be 0; PlanPie tests it first. A value of 1 in a total of 4 gives about 90.
float SliceDegrees(double value, double total) {
  const float sweep = static_cast<float>(value / total * kTwoPi);
  return static_cast<float>(sweep * 57.29578f);
}

// A first pass finds the small and empty slices, a second lays the drawn ones end to end from
// angle 0 downwards. Values 50, 47, 2, 1 at 5 percent: the last two measure 7.2 and 3.6 degrees,
// under the limit of 18.00005, so slices 1 and 2 are drawn and then one "other" of 10.8 degrees.
PiePlan PlanPie(const std::vector<double>& values, int groupPercent) {
  PiePlan plan;
  double total = 0.0;
  for (double v : values) total += v;
  plan.total = total;
  if (!(total > 0.0) || !std::isfinite(total)) return plan;

  const int n = static_cast<int>(values.size());
  // Being slightly above 3.6, the factor lets a slice of exactly the given percentage still count
  // as small.
  const float limit = static_cast<float>(groupPercent) * 3.60001f;
  bool anyAboveZero = false;
  for (int i = 1; i <= n; ++i) {
    const float degrees = SliceDegrees(values[i - 1], total);
    if (degrees == 0.0f)
      plan.zero.push_back(i);
    else
      plan.lastNonZero = i;
    if (limit >= degrees) {
      plan.small.push_back(i);
      if (degrees > 0.0f) anyAboveZero = true;
    }
  }
  // A lone small slice has nothing to join, and small slices that are all empty would make an
  // empty "other"; both cases are left ungrouped.
  plan.grouping = plan.small.size() >= 2 && anyAboveZero;
  if (!plan.grouping) plan.small.clear();

  // Flags by position: a pie can have as many slices as a chart has points.
  std::vector<char> smallAt(static_cast<size_t>(n) + 1, 0), zeroAt(static_cast<size_t>(n) + 1, 0);
  for (int s : plan.small) smallAt[static_cast<size_t>(s)] = 1;
  for (int z : plan.zero) zeroAt[static_cast<size_t>(z)] = 1;
  auto isSmall = [&](int i) { return smallAt[static_cast<size_t>(i)] != 0; };
  auto isZero = [&](int i) { return zeroAt[static_cast<size_t>(i)] != 0; };

  // drawnAngle includes the widening of thin slices, trueAngle does not, so "other" gets its true
  // share.
  double drawnAngle = 0.0, trueAngle = 0.0;
  bool otherDrawn = false;
  auto draw = [&](int position, bool other, double trueSweep) {
    PlannedSlice s;
    s.position = position;
    s.other = other;
    s.trueSweep = trueSweep;
    s.start = drawnAngle;
    s.lastDrawn = other || (!plan.grouping && position == plan.lastNonZero);
    const double drawnSweep = trueSweep < kMinSweep ? kMinSweep : trueSweep;
    if (s.lastDrawn) {
      // The last slice closes the circle at -2 pi and so absorbs what widened slices took. If less
      // than kMinSweep is left, it still gets kMinSweep and runs past the full turn.
      s.end = s.start - (-kTwoPi) < kMinSweep ? s.start - kMinSweep : -kTwoPi;
    } else {
      s.end = s.start - drawnSweep;
    }
    drawnAngle = s.end;
    trueAngle += trueSweep;
    plan.steps.push_back({true, static_cast<int>(plan.slices.size()), position});
    plan.slices.push_back(s);
  };

  for (int i = 1; i <= n; ++i) {
    if (plan.grouping && isSmall(i) && !otherDrawn) {
      // Small slices are just recorded until the last position, where "other" is drawn in their
      // place.
      if (i != n) {
        plan.steps.push_back({false, -1, i});
        continue;
      }
      otherDrawn = true;
      draw(i, true, kTwoPi - trueAngle);
      continue;
    }
    if (!plan.grouping && isZero(i)) {
      plan.steps.push_back({false, -1, i});
      continue;
    }
    draw(i, false, values[i - 1] / total * kTwoPi);
  }
  // Needed when the last charted slice is not small. Both it and "other" then have position n; the
  // other flag tells them apart.
  if (plan.grouping && !otherDrawn) draw(n, true, kTwoPi - trueAngle);
  return plan;
}

// Angles run from 0 down to -2 pi with y growing downwards, so -pi / 2 is the top. A boundary
// belongs to the quadrant that follows it: exactly -pi / 2 is UpperLeft.
LabelQuadrant QuadrantOf(double mid) {
  constexpr double kPi = 3.14159265358979323846;
  if (mid > -kPi / 2 && mid <= 0) return LabelQuadrant::UpperRight;
  if (mid > -kPi && mid <= -kPi / 2) return LabelQuadrant::UpperLeft;
  if (mid > -3 * kPi / 2 && mid <= -kPi) return LabelQuadrant::LowerLeft;
  return LabelQuadrant::LowerRight;
}

// At an image width of 5000 the distance is 250, so a mid angle of 0 moves the slice by (250, 0).
Offset ExplodeOffset(double mid, int imageWidth) {
  const double d = 0.05 * imageWidth;
  return {static_cast<int>(std::cos(mid) * d), static_cast<int>(std::sin(mid) * d)};
}

Box FitPieBox(const Box& area, int margin, int labelRoom, int labelHeight, int titleRoom, int legendRoom) {
  Box b{area.left + margin + labelRoom, area.top + margin + labelHeight + titleRoom, area.right - labelRoom - margin,
        area.bottom - margin - labelHeight - legendRoom};
  const int bw = b.right - b.left, bh = b.bottom - b.top;
  if (bw > bh) {
    b.left += (bw - bh) / 2;
    // The odd unit comes off this end: a box 101 wide and 96 high loses 2 on the left and 3 on the
    // right.
    b.right -= (bw - bh) - (bw - bh) / 2;
  } else if (bh > bw) {
    b.top += (bh - bw) / 2;
    b.bottom -= (bh - bw) - (bh - bw) / 2;
  }
  return b;
}

Box LabelBoxAt(int cx, int cy, double mid, double radius, int textWidth, int height) {
  const LabelQuadrant quadrant = QuadrantOf(mid);
  POINT a{static_cast<int>(cx + std::cos(mid) * radius), static_cast<int>(cy + std::sin(mid) * radius)};
  if (IsUpper(quadrant)) a.y -= height;
  if (IsRightSide(quadrant)) return {a.x, a.y, a.x + textWidth, a.y + height};
  return {a.x - textWidth, a.y, a.x, a.y + height};
}

bool PlaceLabel(int cx, int cy, double mid, double outer, int textWidth, int height, const Box& area,
                const std::vector<Box>& taken, double* radius) {
  auto free = [&](const Box& box) {
    if (box.left < area.left || box.right > area.right || box.top < area.top || box.bottom > area.bottom) return false;
    // The strict comparisons let boxes share an edge without counting as overlapping.
    for (const Box& other : taken)
      if (box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom)
        return false;
    return true;
  };
  // With outer 1000 and height 100 the radii tried are 1000, 1100 and so on to 1400. On failure
  // the caller still receives the last one.
  double r = outer;
  bool placed = taken.empty() || free(LabelBoxAt(cx, cy, mid, r, textWidth, height));
  for (int step = 1; step <= 4 && !placed; ++step) {
    r = outer + step * height;
    placed = free(LabelBoxAt(cx, cy, mid, r, textWidth, height));
  }
  *radius = r;
  return placed;
}

POINT RimPoint(int cx, int cy, Offset off, double angle, int hx, int hy) {
  return {zu::kernel::SaturateToInt(cx + off.dx + std::cos(angle) * hx),
          zu::kernel::SaturateToInt(cy + off.dy + std::sin(angle) * hy)};
}

// Rim ends (2000, 1500) and (3000, 1700) give 1600 + 1000 = 2600. An end at exactly 2500 causes no
// shift.
int FaceDepth(POINT startRim, POINT endRim) {
  int depth = (startRim.y + endRim.y) / 2;
  if (startRim.x < 2500 && endRim.x > 2500) depth += 1000;
  else if (startRim.x > 2500 && endRim.x < 2500) depth -= 1000;
  return depth;
}

ScrollStep PieScrollStep(UINT code, int current, int thumb, int pies) {
  if (pies < 1) pies = 1;
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
      if (current <= 1) return {ScrollStep::kStop, 0};
      // current may lie beyond the last pie: from 9 with 4 pies this goes to 4, not 8.
      return {ScrollStep::kShow, current - 1 > pies ? pies : current - 1};
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
      if (current >= pies) return {ScrollStep::kStop, 0};
      return {ScrollStep::kShow, current + 1 < 1 ? 1 : current + 1};
    case SB_THUMBPOSITION: return {ScrollStep::kShow, thumb < 1 ? 1 : (thumb > pies ? pies : thumb)};
    case SB_TOP: return {ScrollStep::kShow, 1};
    case SB_BOTTOM: return {ScrollStep::kShow, pies};
    case SB_THUMBTRACK: return {ScrollStep::kMoveBox, thumb < 1 ? 1 : (thumb > pies ? pies : thumb)};
    default: return {ScrollStep::kForwardOnly, 0};
  }
}

}  // namespace zu::pie
