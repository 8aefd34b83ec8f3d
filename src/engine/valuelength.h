// The length of a value's "%.3f" text, computed without formatting it: the sign, the integer
// digits of the rounded value and ".ddd". Values whose rounding could carry into another
// digit, huge values and values that are not finite are formatted to be sure.
#pragma once

#include <cmath>

#include "chartbase/valuetext.h"

namespace zu::engine {

inline int FixedThreeLength(double v) {
  if (!std::isfinite(v)) return zu::chartbase::ValueTextLength(v);
  const double a = std::fabs(v);
  if (a >= 1e15) return zu::chartbase::ValueTextLength(v);
  int digits = 1;
  double power = 10.0;
  while (digits < 16) {
    const double edge = power - 0.0005;
    if (std::fabs(a - edge) <= power * 1e-12) return zu::chartbase::ValueTextLength(v);
    if (a < edge) break;
    ++digits;
    power *= 10.0;
  }
  return (std::signbit(v) ? 1 : 0) + digits + 4;
}

}  // namespace zu::engine
