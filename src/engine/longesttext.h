// Which Y cell has the longest "%.3f" text: the widest value a table or a tip must make room
// for. The length grows with the magnitude on either sign, so the finite extremes of the cells
// give the longest length, and the block extremes point to the blocks that can hold its first
// cell; only their cells are read again.
#pragma once

#include "engine/datarange.h"

namespace zu::engine {

struct LongestText {
  int width = 0;  // 0 when no cell has a text that counts (more than 39 characters never do)
  long long cell = 0;
};

// The first of the cells y[0 .. n-1] whose text is longest. `blocks` holds their finite
// extremes (ScanExtent's blocks of exactly these cells); without it they are scanned here.
LongestText FindLongestText(const float* y, long long n, const CellBlocks* blocks);
LongestText FindLongestText(const double* y, long long n, const CellBlocks* blocks);

// The same with the cell search run as `kind` says, for the tests that hold the ways against
// each other.
template <class T>
LongestText FindLongestTextWith(ScanLanesKind kind, const T* y, long long n, const CellBlocks* blocks);

}  // namespace zu::engine
