// The longest-value search shared by the chart types: which cell's "%.3f" text is longest.
#pragma once

#include <cstdint>
#include <cstdio>

namespace zu::chartbase {

// Length of "%.3f" of a value, or -1 when the text needs more than 39 characters: such a
// value is never the widest one.
inline int ValueTextLength(double value) {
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
