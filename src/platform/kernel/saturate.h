// Conversions of computed sizes and positions to int that stay defined for any input: a
// factor or value read from a file or set by a host can be huge, infinite or NaN.
#pragma once

#include <cmath>

namespace zu::kernel {

// Truncates toward zero like static_cast<int>, saturating at ±2^30 (room for sums of two)
// and giving 0 for NaN.
inline int SaturateToInt(double v) {
  constexpr double kLimit = 1073741824.0;
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return static_cast<int>(kLimit);
  if (v <= -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(v);
}

// Truncates toward zero within ±limit, giving 0 for NaN and ±inf: a layout size or position
// computed from settings that may be anything.
inline int TruncFinite(double v, double limit = 2.0e9) {
  if (!std::isfinite(v)) return 0;
  if (v > limit) return static_cast<int>(limit);
  if (v < -limit) return -static_cast<int>(limit);
  return static_cast<int>(v);
}

}  // namespace zu::kernel
