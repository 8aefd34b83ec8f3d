// The vertices of a line of the direct case that is drawn point by point (a styled or wide
// pen, which is not thinned): every drawn point that moves is one vertex, placed as the
// general rule places a Cartesian Graph point. The positions of a block of points are worked
// out in vector lanes with the same double steps as one point's, so that a line of millions
// of points costs a few operations a point before its LineTo records.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <vector>

namespace zu::plot {

// Where point j (1-based) of value v lands: x = left + (j - xMin) · xScale and
// y = bottom - (v - yMin) · yScale (log10 v on a log axis), each through ClampCoord. A point
// with the missing-value marker, a value that is not finite (or not positive on a log axis),
// or a NaN position is not drawn.
struct DirectMap {
  double left = 0.0, xMin = 0.0, xScale = 1.0;
  double bottom = 0.0, yMin = 0.0, yScale = 1.0;
  bool yLog = false;
  float lo = 0.0f, hi = 0.0f;
  double nullY = 0.0;
};

// A line's vertices, block by block.
class DirectVertices {
 public:
  static constexpr size_t kBlock = 1024;
  DirectVertices(const DirectMap& map, bool step);
  // Points j0 … j0 + m - 1 with values y[0 … m - 1] (m at most kBlock): stores the vertices
  // they add at out (room for 2m) and answers how many. A drawn point that moves from the
  // last one (the first point from (0, 0)) adds itself, as a step first (its x, the last
  // one's y) unless it is the line's first; the line's first vertex is its move.
  size_t Add(const float* y, size_t m, long long j0, POINT* out);

 private:
  DirectMap map_;
  bool step_;
  bool started_ = false;
  POINT prev_{0, 0};
  std::vector<POINT> pts_;  // the block's positions
};

// For tests: how the direct styled lines are drawn from now on: their positions in the
// widest lanes the processor has, in narrower ones, one by one, or the whole line point by
// point with a LineTo call each (the form the others are tested against).
enum class DirectForm { Widest, Sse2, Scalar, PointByPoint };
void SetDirectForm(DirectForm form);
DirectForm GetDirectForm();

}  // namespace zu::plot
