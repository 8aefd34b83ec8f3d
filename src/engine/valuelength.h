// The length of a value's "%.3f" text, computed without formatting it: the sign, the integer
// digits of the rounded value and ".ddd". Values whose rounding could carry into another
// digit, huge values and values that are not finite are formatted to be sure.
#pragma once

#include <cmath>

#include "chartbase/valuetext.h"

namespace zu::engine {

// 10^k - 0.0005: from there on "%.3f" rounds up to k + 1 integer digits.
inline constexpr double kFixedThreeEdges[15] = {
    9.9995, 99.9995, 999.9995, 9999.9995, 99999.9995, 999999.9995, 9999999.9995, 99999999.9995,
    999999999.9995, 9999999999.9995, 99999999999.9995, 999999999999.9995, 9999999999999.9995,
    99999999999999.9995, 999999999999999.9995};

inline int FixedThreeLength(double v) {
  const double a = std::fabs(v);
  if (!(a < 1e15)) return zu::chartbase::ValueTextLength(v);  // huge or not finite
  int digits = 1;
  for (double e : kFixedThreeEdges) digits += a >= e ? 1 : 0;
  // Too close to an edge to trust the comparison: let the formatter decide.
  const double* edges = kFixedThreeEdges;
  if (digits >= 2 && a - edges[digits - 2] <= edges[digits - 2] * 1e-12) return zu::chartbase::ValueTextLength(v);
  if (digits <= 15 && edges[digits - 1] - a <= edges[digits - 1] * 1e-12) return zu::chartbase::ValueTextLength(v);
  return (std::signbit(v) ? 1 : 0) + digits + 4;
}

// A magnitude below which no value's text has as many as `digits` integer digits (kept a
// little low, so that values near an edge still get the exact length).
inline double FixedThreeThreshold(int digits) {
  if (digits <= 1) return -1.0;
  if (digits - 2 >= 15) return 1e15 * (1.0 - 1e-9);
  return kFixedThreeEdges[digits - 2] * (1.0 - 1e-9);
}

}  // namespace zu::engine
