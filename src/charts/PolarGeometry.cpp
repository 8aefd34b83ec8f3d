// Polar mapping, the square and zoomed polar rectangle, Smith rings, zoom boxes, the polar
// grid's spokes and radius ticks, and the stacked polar radius.
#include "charts/PolarGeometry.h"

#include <zodorodu_host.h>

#include "platform/kernel/saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zu::polar {

namespace {

using zu::kernel::TruncFinite;

// The limits are applied before the cast because converting a float outside int's range is
// undefined. NaN passes both comparisons, so callers have to rule it out. The result is truncated
// toward zero.
int ClampCoord(double v, float lo, float hi) {
  float f = static_cast<float>(v);
  if (f < lo) f = lo;
  if (f > hi) f = hi;
  return static_cast<int>(f);
}

}  // namespace

// With offset 90, 30 degrees becomes 120, or 60 (about 1.047 radians) when inverted.
double AngleRadians(double degrees, int offset, bool invert) {
  return (invert ? offset - degrees : offset + degrees) / 57.29578;
}

// The radius counts from rMin, so r equal to rMin lands on the centre and a smaller r on the
// opposite side. The sine is subtracted because y grows downwards. On false, *pt is left as it
// was.
bool PolarPoint(const PolarMap& m, double degrees, double r, POINT* pt) {
  if (!std::isfinite(degrees) || !std::isfinite(r)) return false;
  const double t = AngleRadians(degrees, m.offset, m.invert);
  const double d = r - m.rMin;
  pt->x = ClampCoord(m.cx + std::cos(t) * d * m.yScale, m.clampLow, m.clampHigh);
  pt->y = ClampCoord(m.cy - std::sin(t) * d * m.xScale, m.clampLow, m.clampHigh);
  return true;
}

// a is the width to height ratio corrected for the pixel shape; the longer side is cut equally at
// both ends. A 4000 by 2000 rectangle at aspect 1 gives a = 2 and d = 1000, leaving 2000 by 2000.
// An empty rectangle or unusable aspect returns r unchanged.
RECT SquarePolar(RECT r, float pixelAspect) {
  const double W = r.right - r.left, H = r.bottom - r.top;
  if (W <= 0 || H <= 0 || !(pixelAspect > 0) || !std::isfinite(pixelAspect)) return r;
  const double a = W / H * pixelAspect;
  if (1.0 / a > 1.0) {
    const int d = TruncFinite((H - a * H) / 2);
    r.top += d;
    r.bottom -= d;
  } else {
    const int d = TruncFinite((W - (1.0 / a) * W) / 2);
    r.left += d;
    r.right -= d;
  }
  return r;
}

// Growth applies to each side, then the whole rectangle is shifted so that the anchor falls on the
// graph area's top left corner. A width of 1000 with growth 0.5 becomes 2000; anchorX 0.25 picks
// the point 500 from the new left edge and moves it to graphArea.left.
RECT ZoomPolar(RECT r, const RECT& graphArea, float growth, float anchorX, float anchorY) {
  // Loaded values are taken as they come: only what keeps the geometry in range is used.
  if (!std::isfinite(growth) || growth < 0.0f || growth > 100.0f) return r;
  if (!std::isfinite(anchorX) || !std::isfinite(anchorY) || std::fabs(anchorX) > 10.0f || std::fabs(anchorY) > 10.0f)
    return r;
  const int W = r.right - r.left, H = r.bottom - r.top;
  const int gx = TruncFinite(growth * static_cast<double>(W)), gy = TruncFinite(growth * static_cast<double>(H));
  RECT z{r.left - gx, r.top - gy, r.right + gx, r.bottom + gy};
  const int ax = z.left + TruncFinite(anchorX * static_cast<double>(z.right - z.left));
  const int ay = z.top + TruncFinite(anchorY * static_cast<double>(z.bottom - z.top));
  const int dx = graphArea.left - ax, dy = graphArea.top - ay;
  z.left += dx;
  z.right += dx;
  z.top += dy;
  z.bottom += dy;
  return z;
}

// Computes the growth and anchor fractions that ZoomPolar takes. Every early return comes before
// the first assignment to z, so a refused drag yields a Zoom as constructed. The box may be
// dragged in either direction.
Zoom ZoomFromBox(RECT box, int clientW, int clientH, const RECT& polar, const RECT& graphArea, int imageWidth,
                 int minDragX, int minDragY) {
  Zoom z;
  if (clientW <= 0 || clientH <= 0 || imageWidth <= 0) return z;
  if (box.left > box.right) std::swap(box.left, box.right);
  if (box.top > box.bottom) std::swap(box.top, box.bottom);
  // Measured in 5000ths of the client area, so the minimum drag is the same share of any window:
  // 100 of 1000 pixels is 500.
  const int w = static_cast<int>(static_cast<double>(box.right - box.left) * 5000 / clientW);
  const int h = static_cast<int>(static_cast<double>(box.bottom - box.top) * 5000 / clientH);
  if (w < minDragX || h < minDragY) return z;
  const int boxPx = box.right - box.left;
  const int pw = polar.right - polar.left, ph = polar.bottom - polar.top;
  if (boxPx <= 0 || pw <= 0 || ph <= 0) return z;
  z.anchorX = static_cast<int>(static_cast<double>(box.left) * 5000 / clientW) - polar.left;
  z.anchorY = static_cast<int>(static_cast<double>(box.top) * 5000 / clientH) - polar.top;
  z.fAnchorX = static_cast<float>(z.anchorX) / static_cast<float>(pw);
  z.fAnchorY = static_cast<float>(z.anchorY) / static_cast<float>(ph);
  const int areaPx = static_cast<int>(static_cast<double>(graphArea.right) * clientW / imageWidth) -
                     static_cast<int>(static_cast<double>(graphArea.left) * clientW / imageWidth);
  // Growth counts per side, hence the halving: an area of 800 pixels and a box of 200 give (4 - 1)
  // / 2 = 1.5, and ZoomPolar then makes the chart 4 times as wide. The height of the box plays no
  // part.
  z.growth = (static_cast<float>(areaPx) / static_cast<float>(boxPx) - 1.0f) / 2.0f;
  z.zoom = true;
  return z;
}

// Serves both families of rings: the reactance where a resistance ring stops and the resistance
// where a reactance arc stops. 10000 lets the curve run almost to the right-hand point where they
// all meet.
double TrimReactance(double r, bool trim) {
  if (!trim) return 10000.0;
  if (r < 1) return 3.0;
  if (r < 2) return 5.0;
  if (r < 5) return 10.0;
  return 10000.0;
}

// Each ring touches the right edge at mid height and has g = 1 / (r + 1) times the chart's radius:
// r 0 is the outer circle, r 1 half its size. skip is cleared only once every member is set.
SmithArc ResistanceRing(double r, const RECT& polar, bool trim) {
  SmithArc a;
  if (!std::isfinite(r) || r + 1 <= 0) return a;
  const double rx = (polar.right - polar.left) / 2.0, ry = (polar.bottom - polar.top) / 2.0;
  const double cy = (polar.top + polar.bottom) / 2;
  a.g = 1.0 / (r + 1.0);
  const double left = static_cast<double>(polar.right) - TruncFinite(2 * a.g * rx);
  const double top = cy - TruncFinite(a.g * ry), bottom = cy + TruncFinite(a.g * ry);
  // Tested while still in double, before the casts to int.
  if (left < -32000 || top < -32000 || top > 32000 || bottom < -32000 || bottom > 32000) return a;
  a.box = RECT{static_cast<int>(left), static_cast<int>(top), polar.right, static_cast<int>(bottom)};
  const double q = TrimReactance(r, trim);
  // The angle at the ring's centre, from the right edge to the cut. For r 0 with trimming, q is 3
  // and g is 1, so f is about 0.64 radians. e and e2 mirror each other about the middle line.
  a.f = 2.0 * std::atan2(1.0 / q, a.g);
  a.e = POINT{polar.right - TruncFinite(rx * a.g * (1 - std::cos(a.f))), static_cast<int>(cy) - TruncFinite(ry * a.g * std::sin(a.f))};
  a.e2 = POINT{a.e.x, static_cast<int>(cy) + TruncFinite(ry * a.g * std::sin(a.f))};
  a.leftEnd = POINT{static_cast<int>(left), static_cast<int>(cy)};
  a.skip = false;
  return a;
}

// The circle has 1 / x times the chart's radius and touches the middle line at the right edge. box
// holds the whole circle; from and to bound the part to draw. For x 0 the radius would be
// infinite, so it is refused.
ReactanceArc ReactanceRing(double x, bool upper, const RECT& polar, bool trim) {
  ReactanceArc a;
  if (!std::isfinite(x) || x <= 0) return a;
  const double rx = (polar.right - polar.left) / 2.0, ry = (polar.bottom - polar.top) / 2.0;
  const double cy = (polar.top + polar.bottom) / 2;
  const double k = 1.0 / x;
  // In double: a ring of a tiny reactance is larger than int holds, and is then skipped.
  const double top = upper ? cy - 2.0 * TruncFinite(k * ry) : cy;
  const double bottom = upper ? cy : cy + 2.0 * TruncFinite(k * ry);
  const double left = static_cast<double>(polar.right) - TruncFinite(k * rx);
  const double right = static_cast<double>(polar.right) + TruncFinite(k * rx);
  if (left < -32000 || right > 32000 || top < -32000 || bottom > 32000) return a;
  a.box = RECT{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
  // A point where the arc meets the resistance ring of radius g, mapped as the ring's E.
  auto meet = [&](double g) {
    const double f = 2.0 * std::atan2(k, g);
    const int px = polar.right - TruncFinite(rx * g * (1 - std::cos(f)));
    const int dy = TruncFinite(ry * g * std::sin(f));
    return POINT{px, upper ? static_cast<int>(cy) - dy : static_cast<int>(cy) + dy};
  };
  // from is the end near the right edge; to, with g 1, lies on the outer circle.
  a.from = meet(1.0 / (TrimReactance(x, trim) + 1.0));
  a.to = meet(1.0);
  a.skip = false;
  return a;
}

std::vector<double> RingValues(const float* values, int count, bool resistance) {
  std::vector<double> out;
  for (int i = 0; i < count && values; ++i) {
    const double v = values[i];
    if (v == 0.0) break;
    if (!std::isfinite(v)) continue;
    if (resistance ? v + 1 <= 0 : v < 0) continue;
    out.push_back(v);
  }
  return out;
}

// any lets sums that are all negative yield their largest instead of 0. Sums of 20 and 40 with
// padding 10 give 44.
double StackedRadiusMax(const std::vector<double>& pointSums, int paddingPercent) {
  double m = 0.0;
  bool any = false;
  for (double s : pointSums) {
    if (!std::isfinite(s)) continue;
    if (!any || s > m) m = s;
    any = true;
  }
  return m + m * 0.01 * paddingPercent;
}

// k counts from 1: of 5 subsets, the first gives 0, the third 0.5 and the last 1. The early return
// avoids dividing by 0.
double StackedBarFactor(int k, int subsets) {
  if (subsets <= 1) return 0.0;
  return static_cast<double>(k - 1) / (subsets - 1);
}

// Limits a full turn to 3600 spokes; NaN fails the first test.
bool UsableAngleStep(double step) { return step > 0 && std::isfinite(step) && 360.0 / step <= 3600; }

SpokeLabel SpokeLabelPlace(int offset, double degrees) {
  // The remainder keeps the sign, so -30 is lifted to 330 for the range tests below.
  int v = static_cast<int>(offset + degrees) % 360;
  if (v < 0) v += 360;
  SpokeLabel out;
  out.align = (v >= 1 && v < 180) ? TA_BOTTOM : TA_TOP;
  if (v == 90 || v == 270) out.align |= TA_CENTER;
  else out.align |= (v >= 91 && v < 270) ? TA_RIGHT : TA_LEFT;
  out.raised = v == 0 || v == 180;
  return out;
}

// Drops sign and fraction, and a full turn reads 0: -45.7 gives 45.
int SpokeDegrees(double degrees) {
  const int whole = static_cast<int>(std::fabs(degrees));
  return whole == 360 ? 0 : whole;
}

bool UsableRadiusScale(double step, double majorStep, double scale) {
  return step > 0 && std::isfinite(step) && scale > 0 && std::isfinite(scale) && majorStep > 0;
}

std::vector<RadiusTick> RadiusTicks(double min, double max, double step, double majorStep, double scale, double limit,
                                    bool stacked) {
  std::vector<RadiusTick> ticks;
  if (!UsableRadiusScale(step, majorStep, scale)) return ticks;
  // Starts at the first multiple of step above min, since a tick at min would have radius 0: min
  // 15 with step 10 starts at 20. Stacked charts start at 0.
  double value = stacked ? 0.0 : std::ceil(min / step) * step;
  if (value <= min && !stacked) value += step;
  // The guard ends the loop even when step is too small to change value.
  for (int guard = 0; guard < 10000; ++guard, value += step) {
    const double d = (value - min) * scale;
    if (d > limit) break;
    const double ratio = value / majorStep;
    // The tolerance of 0.05 major steps absorbs the rounding error of repeated addition.
    const bool major = std::fabs(ratio - std::round(ratio)) < 0.05 && !(value == 0.0 && min == 0.0);
    RadiusTick t;
    // A major tick with no further step below max is hidden: with max 100, step 10 and major step
    // 50, 50 is kMajor and 100 is kHidden.
    t.kind = !major ? RadiusTick::kMinor : value + step >= max ? RadiusTick::kHidden : RadiusTick::kMajor;
    t.value = value;
    t.d = d;
    ticks.push_back(t);
  }
  return ticks;
}

}  // namespace zu::polar
