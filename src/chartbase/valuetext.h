// Value texts shared by the chart types: a number in a printf format, and which cell's
// "%.3f" text is longest.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace zu::chartbase {

// A number in a printf format, whatever its size.
inline std::string FormatValue(const char* format, double v) {
  const int n = std::snprintf(nullptr, 0, format, v);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, v);
  text.resize(static_cast<size_t>(n));
  return text;
}

// Length of "%.3f" of a value, or -1 when the text needs more than 39 characters: such a
// value is never the widest one.
inline int ValueTextLength(double value) {
  // Computed: the sign, the integer digits of the value rounded to three decimals, and ".ddd".
  // Values near a rounding boundary, huge values and non-numbers are printed instead.
  const double a = std::fabs(value);
  if (std::isfinite(value) && a < 1e15) {
    int digits = 1;
    double p = 10.0;
    bool near = false;
    while (digits < 16) {
      const double edge = p - 0.0005;
      if (std::fabs(a - edge) <= 1e-9 * p) {
        near = true;
        break;
      }
      if (a < edge) break;
      ++digits;
      p *= 10.0;
    }
    if (!near && std::fabs(a - 0.0005) > 1e-12) return (std::signbit(value) ? 1 : 0) + digits + 4;
  }
  char buffer[128];
  int n = std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return n > 39 ? -1 : n;
}

// The first cell of the longest value text among cells 0 .. cells - 1, where a cell at or
// beyond size reads as 0: its length goes to width (0 when none qualifies), its index to cell.
template <class Read>
void FindWidestValue(long long cells, int size, Read read, int& width, int32_t& cell) {
  width = 0;
  cell = 0;
  const long long stored = cells < size ? cells : size;
  for (long long c = 0; c < stored; ++c) {
    int n = ValueTextLength(read(static_cast<int>(c)));
    if (n > width) {
      width = n;
      cell = static_cast<int32_t>(c);
    }
  }
  // Every cell beyond the stored ones reads as 0 and gives the same text; only the first
  // of them can win.
  if (cells > stored) {
    int n = ValueTextLength(0.0);
    if (n > width) {
      width = n;
      cell = static_cast<int32_t>(stored);
    }
  }
}

// Number of cells of s subsets of p points, negative counts taken as 0.
inline long long CellCount(int subsets, int points) {
  return static_cast<long long>(subsets < 0 ? 0 : subsets) * static_cast<long long>(points < 0 ? 0 : points);
}

}  // namespace zu::chartbase
