// The columns of a dense line: a Graph's points j = 1 … n at x0 + j · xScale, their Y values
// on a linear axis, each point's logical position clamped and truncated as ClampCoord does.
// Points sharing one logical x form a column, which the thinned line needs only as its first,
// lowest, highest and last y. These steps find the columns and sum them up in blocks, from
// the float values where positions are monotone in them, so that a line of millions of points
// costs about one read of them.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace zu::plot {

// Where a point's Y lands: ClampCoord(bottom - (y - yMin) · yScale, lo, hi), with the point
// left out when y is the missing-value marker or not finite.
struct YToLogical {
  double bottom = 0.0;
  double yMin = 0.0;
  double yScale = 1.0;
  float lo = 0.0f, hi = 0.0f;
  double nullY = 0.0;
  // Whether the block steps give ClampCoord's answers (bottom, yMin and yScale finite, so no
  // position is NaN); otherwise points go one by one.
  bool Vectorizable() const;
};

// The logical x of point j (1-based): ClampCoord(x0 + j · xScale, lo, hi).
struct XToLogical {
  double x0 = 0.0;
  double xScale = 1.0;
  float lo = 0.0f, hi = 0.0f;
  int At(long long j) const;
};

// The last point of the column that point j starts, among points j … n: x is monotone in j,
// so the column is found by doubling steps and halving.
long long ColumnEnd(const XToLogical& x, long long j, long long n);

// The columns of points 1 … n in order, each ending where ColumnEnd says; the x of the point
// past a foretold end is carried into the next column.
class ColumnWalk {
 public:
  ColumnWalk(const XToLogical& x, long long n);
  // The next column's first and last point and its logical x; false when none is left.
  bool Next(long long& first, long long& last, int& at);

 private:
  XToLogical x_;
  long long n_;
  long long j_ = 1;
  int nextAt_ = 0;
  bool known_ = false;
  bool foretold_;  // whether the scale foretells where columns end
  double inverse_;
};

// One column's points with a position, in order of j.
struct ColumnSummary {
  long long points = 0;  // points with a position; the others are left out
  long long firstJ = 0, lastJ = 0;
  int firstY = 0, lastY = 0;
  int minY = 0, maxY = 0;
  long long minJ = 0, maxJ = 0;  // the first point at the lowest and the highest y
  // Whether two neighbours lie farther apart in y than the jump limit; valid only when no
  // point of the column was left out (and a limit was given).
  bool longJump = false;
  bool leftOut = false;
};

// Adds the points j0 … j0 + m - 1 with Y values y[0 … m - 1] to the column sum (which may
// already hold earlier points of the same column). With a jumpLimit (not negative), longJump
// is looked for too; pointwise takes the points one by one (the form the block step is
// tested against).
void AddToColumn(const float* y, size_t m, long long j0, const YToLogical& map, ColumnSummary& sum,
                 std::optional<double> jumpLimit = std::nullopt, bool pointwise = false);

// A column of a line: its logical x and the summary of its points.
struct SummedColumn {
  int x = 0;
  ColumnSummary sum;
};

// The columns of points 1 … n summed up a block of points at a time, for lines of many short
// columns: a block's x and y positions are worked out together, eight at a time, and each
// column's summary taken from them with a few vector steps, where ColumnWalk and AddToColumn
// cost a search and a call a column. The columns and summaries are theirs.
class ColumnBatch {
 public:
  static constexpr size_t kBlock = 4096;
  // Whether the batch is the quicker form for the line: x rising at a foretold scale with few
  // points a column, block steps for y, and lanes wide enough for the positions.
  static bool Suits(const XToLogical& x, const YToLogical& map);
  ColumnBatch(const XToLogical& x, const YToLogical& map, std::optional<double> jumpLimit = std::nullopt);
  // Adds the next points j … j + m - 1 (the first call from j = 1; m at most kBlock) with Y
  // values y; answers how many columns they close that have a drawn point, in Columns().
  size_t Add(const float* y, size_t m, long long j);
  // Closes the last column; answers 1 (in Columns()) if it has a drawn point.
  size_t Finish();
  // The columns the last call closed, valid until the next.
  const SummedColumn* Columns() const { return out_.data(); }

 private:
  XToLogical x_;
  YToLogical map_;
  std::optional<double> jumpLimit_;
  float nullF_;
  bool open_ = false;  // a column is being summed: the last one of the points so far
  SummedColumn held_;
  std::vector<int> xs_, ys_;  // the block's positions, after a pad of eight
  std::vector<SummedColumn> out_;
};

// The widest lanes the block step may use: the widest the processor has, unless a test asks
// for narrower ones.
enum class ColumnLanes { Widest, Sse2, Scalar };
void SetColumnLanes(ColumnLanes lanes);

}  // namespace zu::plot
