// The walk of one contour level around a cell of the surface: the crossing points of the
// level on the cell's edges, and the parts of the cell at or above the level.
#pragma once

#include <cmath>
#include <vector>

namespace zu::graph3d {

struct ContourCorner {
  double x, z;  // data units across the grid
  float y;      // height
};

inline bool EdgeCrossed(float ha, float hb, float level) {
  return (ha <= level && level <= hb) || (hb <= level && level <= ha);
}

// Where the level crosses the edge a-b, interpolated along that edge.
inline ContourCorner Crossing(const ContourCorner& a, const ContourCorner& b, float level) {
  const float dh = b.y - a.y;
  const double t = dh != 0.0f ? static_cast<double>(level - a.y) / dh : 0.5;
  return {a.x + t * (b.x - a.x), a.z + t * (b.z - a.z), level};
}

// The index of the first crossed edge (corner i to i + 1) in perimeter order, or -1.
inline int FirstCrossedEdge(const ContourCorner* c, int n, float level) {
  for (int i = 0; i < n; ++i)
    if (EdgeCrossed(c[i].y, c[(i + 1) % n].y, level)) return i;
  return -1;
}

// Walks the perimeter from the first crossed edge towards its higher corner. Lines: the
// crossing points in walk order. Fill: each run of crossings and corners above the level,
// ended by a corner at or below it, goes to fill.
template <class Fill>
void WalkLevel(const ContourCorner* c, int n, float level, std::vector<ContourCorner>* crossings, Fill fill) {
  const int first = FirstCrossedEdge(c, n, level);
  if (first < 0) return;
  const int a = first, b = (first + 1) % n;
  const bool forward = c[b].y >= c[a].y;
  const int start = forward ? a : b;
  std::vector<ContourCorner> run;
  for (int e = 0; e < n; ++e) {
    const int i = forward ? (start + e) % n : (start - e + n) % n;
    const int j = forward ? (i + 1) % n : (i - 1 + n) % n;
    if (EdgeCrossed(c[i].y, c[j].y, level)) {
      const ContourCorner p = Crossing(c[i], c[j], level);
      run.push_back(p);
      if (crossings) crossings->push_back(p);
    }
    if (c[j].y > level) {
      run.push_back(c[j]);
    } else {
      if (run.size() >= 3) fill(run);
      run.clear();
    }
  }
  if (run.size() >= 3) fill(run);
}

}  // namespace zu::graph3d
