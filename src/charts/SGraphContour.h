// The contour walk of an SGraph grid: levels, and per cell the crossing points of one level
// as line segments or as the polygons of the part above it.
#pragma once

#include <vector>

namespace zu::charts {

// Levels from zmin to zmax at step s (single precision, as the scale keeps them): the first
// is zmin itself when whole is set, else the first multiple of s not below zmin. Empty for a
// step that is not positive or not finite; ends when a level stops growing; at most 10,000.
std::vector<float> ContourLevels(double zmin, double zmax, double step, bool whole);

struct ContourPoint {
  double x, y;
};

// One cell: corners 1 (n), 2 (n + 1), 3 (n + P), 4 (n + P + 1).
struct ContourCell {
  double x[4], y[4], z[4];
};

struct ContourCellResult {
  std::vector<ContourPoint> crossings;             // in walk order
  std::vector<std::vector<ContourPoint>> polygons;  // colours mode
  bool wholeCell = false;                           // colours mode: the cell lies in the band
};

// Walks the cell for level L (band up to L + s in colours mode).
ContourCellResult WalkContourCell(const ContourCell& cell, double L, double s, bool colours);

}  // namespace zu::charts
