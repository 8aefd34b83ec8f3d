// The column steps of dense lines: where a column ends, and a column's summary in blocks
// against the same points taken one by one and against ClampCoord itself.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "plotting/LineColumns.h"
#include "engine/avx2.h"
#include "plotting/plotmath.h"

using zu::plot::ColumnSummary;
using zu::plot::XToLogical;
using zu::plot::YToLogical;

namespace {

ColumnSummary Sum(const std::vector<float>& y, const YToLogical& map, bool pointwise, size_t block = 0,
                  std::optional<double> jumpLimit = std::nullopt) {
  ColumnSummary s;
  if (block == 0) block = y.size();
  for (size_t b = 0; b < y.size(); b += block) {
    const size_t m = std::min(block, y.size() - b);
    zu::plot::AddToColumn(y.data() + b, m, static_cast<long long>(b) + 1, map, s, jumpLimit, pointwise);
  }
  return s;
}

// The summary straight from ClampCoord, point by point (the reference for both forms), with
// the largest jump between neighbours.
struct Expected {
  ColumnSummary s;
  unsigned maxJump = 0;
};

Expected Reference(const std::vector<float>& y, const YToLogical& map) {
  Expected e;
  ColumnSummary& s = e.s;
  int last = 0;
  bool any = false;
  for (size_t k = 0; k < y.size(); ++k) {
    const double v = y[k];
    if (v == map.nullY || !std::isfinite(v)) {
      s.leftOut = true;
      continue;
    }
    const int p = zu::plot::ClampCoord(map.bottom - (v - map.yMin) * map.yScale, map.lo, map.hi);
    const long long j = static_cast<long long>(k) + 1;
    if (!any) {
      s.firstJ = j;
      s.firstY = s.minY = s.maxY = p;
      s.minJ = s.maxJ = j;
    } else {
      const long long d = std::llabs(static_cast<long long>(p) - last);
      e.maxJump = d > e.maxJump ? static_cast<unsigned>(d) : e.maxJump;
    }
    if (p < s.minY) s.minY = p, s.minJ = j;
    if (p > s.maxY) s.maxY = p, s.maxJ = j;
    s.lastJ = j;
    s.lastY = last = p;
    ++s.points;
    any = true;
  }
  return e;
}

// The first of the fields two summaries of drawn points give that differs, with both values;
// empty when they agree.
std::string DrawnDifference(const ColumnSummary& a, const ColumnSummary& b) {
  const struct {
    const char* name;
    long long a, b;
  } fields[] = {{"firstJ", a.firstJ, b.firstJ}, {"lastJ", a.lastJ, b.lastJ}, {"firstY", a.firstY, b.firstY},
                {"lastY", a.lastY, b.lastY},    {"minY", a.minY, b.minY},    {"minJ", a.minJ, b.minJ},
                {"maxY", a.maxY, b.maxY},       {"maxJ", a.maxJ, b.maxJ}};
  for (const auto& f : fields) {
    if (f.a != f.b) return std::string(f.name) + " " + std::to_string(f.a) + " against " + std::to_string(f.b);
  }
  return "";
}

// The summary of y in blocks of block points (or one by one) against the reference, the
// long jumps asked for at limits just below, at and above the largest jump.
void ExpectSame(const std::vector<float>& y, const YToLogical& map, bool pointwise, size_t block,
                const Expected& e, const std::string& what) {
  const ColumnSummary a = Sum(y, map, pointwise, block);
  const ColumnSummary& b = e.s;
  EXPECT_EQ(a.points, b.points) << what;
  EXPECT_EQ(a.leftOut, b.leftOut) << what;
  if (a.points == 0 || b.points == 0) return;
  EXPECT_EQ(DrawnDifference(a, b), "") << what;
  if (b.leftOut) return;
  const double jump = e.maxJump;
  for (double limit : {jump - 1.0, jump - 0.5, jump, jump + 0.5}) {
    if (limit < 0.0) continue;
    EXPECT_EQ(Sum(y, map, pointwise, block, limit).longJump, jump > limit) << what << ", jump limit " << limit;
  }
}

// The float nearest v on the way to `toward` whose position differs from v's, found by
// halving between values (NaN if toward has v's position): the values either side of it are
// the ones a search for the end of a run of positions must tell apart.
float NextPosition(const YToLogical& map, float v, float toward) {
  auto at = [&](float f) { return zu::plot::ClampCoord(map.bottom - (f - map.yMin) * map.yScale, map.lo, map.hi); };
  const int p = at(v);
  if (at(toward) == p) return NAN;
  float near = v, far = toward;
  while (std::nextafter(near, far) != far) {
    float mid = 0.5f * near + 0.5f * far;
    if (mid == near || mid == far) mid = std::nextafter(near, far);
    (at(mid) == p ? near : far) = mid;
  }
  return far;
}

// Every width of lanes the block step has.
constexpr zu::plot::ColumnLanes kLanes[] = {zu::plot::ColumnLanes::Widest, zu::plot::ColumnLanes::Sse2,
                                            zu::plot::ColumnLanes::Scalar};

struct LanesReset {
  ~LanesReset() { zu::plot::SetColumnLanes(zu::plot::ColumnLanes::Widest); }
};

}  // namespace

TEST(LineColumns, ColumnEndFindsTheLastPointOfTheSameX) {
  struct Case {
    XToLogical x;
    long long j, n, end;
  };
  const Case cases[] = {
      {{500.0, 0.5, -1e4f, 1.5e4f}, 1, 100, 1},        // 500.5, 501.0: point 2 starts x 501
      {{500.0, 0.25, -1e4f, 1.5e4f}, 4, 100, 7},       // 501.0 … 501.75
      {{500.0, 0.001, -1e4f, 1.5e4f}, 1, 100, 100},    // one column to the end
      {{500.0, 3.0, -1e4f, 1.5e4f}, 5, 9, 5},          // every point its own column
      {{500.0, 1000.0, 0.0f, 4000.0f}, 4, 10, 10},     // clamped at the high limit from point 4
      {{500.0, -0.5, -1e4f, 1.5e4f}, 1, 100, 2},       // x falling: 499.5, 499 → 499, 499 … point 3 is 498.5
      {{500.0, 0.0, -1e4f, 1.5e4f}, 1, 1, 1},          // one point
      {{0.0, NAN, -1e4f, 1.5e4f}, 1, 50, 50},          // no position: all at 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zu::plot::ColumnEnd(c.x, c.j, c.n), c.end) << "x0 " << c.x.x0 << " scale " << c.x.xScale;
  }
}

// The walk gives the columns ColumnEnd gives, one after another, whether or not the scale
// foretells their ends (rounding near a column's edge, falling and clamped x, no position).
TEST(LineColumns, ColumnWalkStepsThroughTheColumnsColumnEndFinds) {
  const XToLogical xs[] = {
      {500.0, 0.25, -1e4f, 1.5e4f},    {535.0, 0.043939560604393954, -1e4f, 1.5e4f},
      {8.0e6, 0.3, -1e7f, 1e7f},       {500.0, 1000.0, 0.0f, 4000.0f},
      {500.0, -0.5, -1e4f, 1.5e4f},    {0.0, NAN, -1e4f, 1.5e4f},
      {-3.3, 0.7, -1e4f, 1.5e4f},      {1.0e9, 1e-3, -2.5e9f, 2.5e9f},
  };
  for (const XToLogical& x : xs) {
    for (long long n : {1LL, 2LL, 97LL, 5000LL}) {
      zu::plot::ColumnWalk walk(x, n);
      long long first, last, expected = 1;
      int at;
      while (walk.Next(first, last, at)) {
        ASSERT_EQ(first, expected) << "x0 " << x.x0 << " scale " << x.xScale << " n " << n;
        ASSERT_EQ(last, zu::plot::ColumnEnd(x, first, n)) << "x0 " << x.x0 << " scale " << x.xScale << " at " << first;
        ASSERT_EQ(at, x.At(first));
        expected = last + 1;
      }
      EXPECT_EQ(expected, n + 1) << "x0 " << x.x0 << " scale " << x.xScale << " n " << n;
    }
  }
}

TEST(LineColumns, BlockSumsAnswerAsPointsOneByOne) {
  const YToLogical plain{4500.0, 0.0, 10.0, -1e4f, 1.5e4f, -99.0};
  const YToLogical clamped{4500.0, 0.0, 10.0, 1000.0f, 4000.0f, 0.0};
  const YToLogical falling{500.0, 0.0, -10.0, -1e4f, 1.5e4f, 1e-40};  // a marker no float equals
  const YToLogical saturating{0.0, 0.0, 1e12, -2.5e9f, 2.5e9f, -99.0};
  struct Case {
    const char* what;
    std::vector<float> y;
    YToLogical map;
  };
  const Case cases[] = {
      {"one point", {3.0f}, plain},
      {"ties keep the first", {1.0f, 3.0f, 1.0f, 3.0f, 2.0f}, plain},
      {"a fraction truncates toward zero", {450.05f, 449.95f, 450.0f, 449.99f}, plain},
      {"markers and NaN left out", {-99.0f, 5.0f, NAN, 2.0f, -99.0f}, plain},
      {"infinities left out", {INFINITY, 1.0f, -INFINITY}, plain},
      {"nothing drawn", {-99.0f, NAN, INFINITY}, plain},
      {"clamped at both ends", {-1000.0f, 1000.0f, 200.0f, 300.0f, 1e30f}, clamped},
      {"a zero marker", {0.0f, -0.0f, 7.0f}, clamped},
      {"falling scale", {1.0f, 2.0f, -3.0f, 2.0f}, falling},
      {"saturates within int", {1.0f, -1.0f, 3e38f, -3e38f}, saturating},
      {"eleven points: lanes and tail", {5, 4, 3, 9, 9, 1, 1, 9, 0, 0, 7}, plain},
      {"ties across lanes keep the first", {2, 2, 2, 2, 8, 8, 1, 1, 8, 1, 2, 8}, plain},
  };
  LanesReset reset;
  for (const Case& c : cases) {
    const Expected ref = Reference(c.y, c.map);
    for (zu::plot::ColumnLanes lanes : kLanes) {
      zu::plot::SetColumnLanes(lanes);
      ExpectSame(c.y, c.map, false, 0, ref, std::string(c.what) + ", blocks");
    }
    ExpectSame(c.y, c.map, true, 0, ref, std::string(c.what) + ", points");
  }
  // Empty input changes nothing.
  ColumnSummary s;
  zu::plot::AddToColumn(nullptr, 0, 1, plain, s);
  EXPECT_EQ(s.points, 0);
  EXPECT_FALSE(s.leftOut);
}

// Seeded walks with markers, NaN and excursions, summed in blocks of every size.
TEST(LineColumns, SeededWalksInBlocksOfAnySize) {
  std::mt19937 rng(9001);
  std::normal_distribution<float> step(0.0f, 3.0f);
  const YToLogical map{4500.0, -50.0, 7.3, 600.0f, 4400.0f, -1.0};
  for (int round = 0; round < 200; ++round) {
    std::vector<float> y(rng() % 300 + 1);
    float v = 0;
    for (float& e : y) {
      const unsigned r = rng() % 100;
      e = r < 3 ? -1.0f : r < 5 ? NAN : r < 7 ? 900.0f : (v += step(rng));
    }
    const Expected ref = Reference(y, map);
    for (size_t block : {size_t{1}, size_t{3}, size_t{4}, size_t{9}, size_t{64}, y.size()})
      ExpectSame(y, map, false, block, ref, "round " + std::to_string(round) + " block " + std::to_string(block));
  }
}

// Columns of every length built from the values that matter at the edges (equal values at
// the extremes, markers as a float and as a double no float equals, infinities, NaN, values
// far beyond the clamp, points left out first and last, columns left out whole) under maps
// that rise, fall, stand still, clamp and round coarsely, in blocks of every size the
// callers give, with every width of lanes.
TEST(LineColumns, EdgeCasesInBlocksAndLanesAnswerAsTheReference) {
  const YToLogical maps[] = {
      {4500.0, -50.0, 7.3, 600.0f, 4400.0f, -99.0},         // clamped at both ends
      {500.0, 3.0, -10.0, -1e4f, 1.5e4f, 0.1},              // falling scale; 0.1 no float equals
      {4500.0, 0.0, 0.0, -1e4f, 1.5e4f, -99.0},             // no scale: one position
      {1.0e6, 0.0, 0.37, -1e7f, 1e7f, -99.0},               // positions far out, floats coarse
      {0.0, 0.0, 1e12, -2.5e9f, 2.5e9f, -99.0},             // saturates within int
      {4500.0, 1.0, 0.001, -1e4f, 1.5e4f, -99.0},           // many values to a position
      {-20.0, 0.0, -0.75, -1e4f, 1.5e4f, -99.0},            // positions about 0 and below
  };
  std::mt19937 rng(2027);
  std::normal_distribution<float> step(0.0f, 2.0f);
  LanesReset reset;
  int round = 0;
  for (const YToLogical& map : maps) {
    const float marker = static_cast<float>(map.nullY);
    for (int r = 0; r < 60; ++r, ++round) {
      const size_t sizes[] = {1, 2, 7, 8, 9, 31, 255, 256, 257, 700, 2100};
      const size_t n = r < 22 ? sizes[r % 11] : rng() % 3000 + 1;
      std::vector<float> y(n);
      float v = 0.0f;
      const unsigned odd = r % 3 == 0 ? 0 : rng() % 20;  // percent of edge values
      const bool plateaus = r % 4 == 1;
      for (float& e : y) {
        v += step(rng);
        e = plateaus ? std::round(v / 4.0f) * 4.0f : v;
        if (rng() % 100 < odd) {
          const float edges[] = {marker, NAN, INFINITY, -INFINITY, 1e30f, -1e30f, 3e38f, 0.0f, -0.0f};
          e = edges[rng() % 9];
        }
      }
      if (r % 4 == 3) {
        // Values at the ends of the extreme positions' runs, and their neighbours just inside.
        float lo = INFINITY, hi = -INFINITY;
        for (float e : y) {
          if (std::isfinite(e) && e != marker) lo = std::min(lo, e), hi = std::max(hi, e);
        }
        for (float past : {NextPosition(map, lo, hi), NextPosition(map, hi, lo)}) {
          if (!std::isfinite(past)) continue;
          const float inside = std::nextafter(past, past > lo + (hi - lo) / 2 ? hi : lo);
          for (int c = 0; c < 6; ++c) y[rng() % n] = c % 2 ? past : inside;
        }
      }
      if (r % 5 == 2) y.front() = marker;
      if (r % 5 == 3) y.back() = NAN;
      if (r % 17 == 4) std::fill(y.begin(), y.end(), marker);
      const Expected ref = Reference(y, map);
      for (zu::plot::ColumnLanes lanes : kLanes) {
        zu::plot::SetColumnLanes(lanes);
        for (size_t block : {size_t{7}, size_t{255}, size_t{2048}}) {
          ExpectSame(y, map, false, block, ref,
                     "round " + std::to_string(round) + " block " + std::to_string(block) + " lanes " +
                         std::to_string(static_cast<int>(lanes)));
        }
      }
      ExpectSame(y, map, true, 2048, ref, "round " + std::to_string(round) + " points");
      if (HasFailure()) return;
    }
  }
}

TEST(LineColumns, VectorizableOnlyWithFiniteAxes) {
  EXPECT_TRUE((YToLogical{4500.0, 0.0, 1.0, 0.0f, 1.0f, 0.0}).Vectorizable());
  EXPECT_FALSE((YToLogical{4500.0, NAN, 1.0, 0.0f, 1.0f, 0.0}).Vectorizable());
  EXPECT_FALSE((YToLogical{4500.0, 0.0, INFINITY, 0.0f, 1.0f, 0.0}).Vectorizable());
  EXPECT_FALSE((YToLogical{4500.0, 1e301, 1.0, 0.0f, 1.0f, 0.0}).Vectorizable());
}

namespace {

// The columns of y under x as ColumnWalk finds them and the points one by one sum them up:
// the reference for the batch.
std::vector<zu::plot::SummedColumn> WalkedColumns(const std::vector<float>& y, const XToLogical& x,
                                                  const YToLogical& map, std::optional<double> jumpLimit) {
  std::vector<zu::plot::SummedColumn> out;
  const long long n = static_cast<long long>(y.size());
  zu::plot::ColumnWalk walk(x, n);
  long long first, last;
  zu::plot::SummedColumn c;
  while (walk.Next(first, last, c.x)) {
    c.sum = ColumnSummary{};
    zu::plot::AddToColumn(y.data() + first - 1, static_cast<size_t>(last - first + 1), first, map, c.sum, jumpLimit,
                          true);
    if (c.sum.points > 0) out.push_back(c);
  }
  return out;
}

// The columns the batch gives, fed the points in pieces of the given sizes (cycled).
std::vector<zu::plot::SummedColumn> BatchedColumns(const std::vector<float>& y, const XToLogical& x,
                                                   const YToLogical& map, std::optional<double> jumpLimit,
                                                   const std::vector<size_t>& pieces) {
  std::vector<zu::plot::SummedColumn> out;
  zu::plot::ColumnBatch batch(x, map, jumpLimit);
  size_t at = 0;
  for (size_t p = 0; at < y.size(); ++p) {
    const size_t m = std::min(pieces[p % pieces.size()], y.size() - at);
    const size_t closed = batch.Add(y.data() + at, m, static_cast<long long>(at) + 1);
    out.insert(out.end(), batch.Columns(), batch.Columns() + closed);
    at += m;
  }
  if (batch.Finish()) out.push_back(batch.Columns()[0]);
  return out;
}

void ExpectSameColumns(const std::vector<zu::plot::SummedColumn>& a, const std::vector<zu::plot::SummedColumn>& b,
                       bool jumps, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t k = 0; k < a.size(); ++k) {
    const ColumnSummary &s = a[k].sum, &r = b[k].sum;
    const std::string at = what + ", column " + std::to_string(k);
    ASSERT_EQ(a[k].x, b[k].x) << at;
    ASSERT_EQ(s.points, r.points) << at;
    ASSERT_EQ(s.leftOut, r.leftOut) << at;
    ASSERT_EQ(DrawnDifference(s, r), "") << at;
    if (jumps && !r.leftOut) {
      ASSERT_EQ(s.longJump, r.longJump) << at;
    }
  }
}

}  // namespace

// The batch gives the columns of the walk and the summaries of the points one by one: many
// short columns a block, columns cut by the pieces the points come in, points left out at a
// column's edges, x clamped at both ends, one to three points a column, boundaries at whole
// numbers exactly, long columns, and every width of lanes, with and without a jump limit.
TEST(LineColumns, ColumnBatchAnswersAsTheWalkPointByPoint) {
  const XToLogical xs[] = {
      {535.0, 1.0 / 21.3, -1e4f, 1.5e4f},       // about 21 points a column
      {500.0, 0.25, -1e4f, 1.5e4f},             // four a column, boundaries at whole numbers
      {500.0, 0.125, -1e4f, 1.5e4f},            // eight: one register a column
      {500.0, 0.5, -1e4f, 1.5e4f},              // two
      {500.0, 1.0 / 3.0, -1e4f, 1.5e4f},        // three, rounding at each boundary
      {-3.3, 0.9999, -1e4f, 1.5e4f},            // one or two, about 0, where truncation doubles a column
      {500.0, 1.0, -1e4f, 1.5e4f},              // one
      {400.0, 3.0, -1e4f, 1.5e4f},              // one, x skipping
      {-40.0, 0.05, -10.0f, 60.0f},             // clamped at the low and the high limit
      {1.0e9, 1e-3 * 16, -2.5e9f, 2.5e9f},      // far out, coarse floats
      {500.0, 1.0 / 40.0, -1e4f, 1.5e4f},       // columns of 40, past the short forms
      {500.0, 1.0 / 300.0, -1e4f, 1.5e4f},      // long columns, over several blocks
      {-30.0, 0.1, -1e4f, 1.5e4f},              // rising through 0: a column twice as wide
      {535.0, 0.043939560604393954, -1e4f, 1.5e4f},  // starts foretold near their points
      {1.0e6, 0.01, -2e9f, 2e9f},               // floats coarser than a step: starts before the foretold
  };
  const YToLogical maps[] = {
      {4500.0, -50.0, 7.3, 600.0f, 4400.0f, -99.0},  // clamped at both ends
      {500.0, 3.0, -10.0, -1e4f, 1.5e4f, 0.1},       // falling; a marker no float equals
      {4500.0, 1.0, 0.001, -1e4f, 1.5e4f, -99.0},    // many values to a position: ties
  };
  const std::vector<size_t> pieceSets[] = {{zu::plot::ColumnBatch::kBlock}, {7, 64, 2048, 1, 300}, {8, 9, 1000}};
  std::mt19937 rng(4242);
  std::normal_distribution<float> step(0.0f, 2.0f);
  LanesReset reset;
  int round = 0;
  for (const XToLogical& x : xs) {
    for (const YToLogical& map : maps) {
      for (int r = 0; r < 4; ++r, ++round) {
        const size_t n = r == 0 ? 9 : rng() % 9000 + 1;
        std::vector<float> y(n);
        float v = 0.0f;
        const unsigned odd = r == 1 ? 0 : rng() % 6;  // percent of points left out
        for (float& e : y) {
          v += step(rng);
          e = map.yScale == 0.001 ? std::round(v) : v;
          if (rng() % 100 < odd) e = rng() % 2 ? static_cast<float>(map.nullY) : NAN;
        }
        // Points left out at the first and the last point of columns, and a column left out whole.
        if (r == 3) {
          for (long long j = 2; j <= static_cast<long long>(n); ++j) {
            if (x.At(j) != x.At(j - 1) && rng() % 3 == 0) y[j - 1] = static_cast<float>(map.nullY);
            if (x.At(j) != x.At(j - 1) && rng() % 3 == 0) y[j - 2] = INFINITY;
          }
          for (size_t k = n / 3; k < n / 3 + 25 && k < n; ++k) y[k] = NAN;
        }
        for (std::optional<double> jump : {std::optional<double>{}, std::optional<double>{3.0}}) {
          const auto ref = WalkedColumns(y, x, map, jump);
          for (zu::plot::ColumnLanes lanes : kLanes) {
            zu::plot::SetColumnLanes(lanes);
            for (const auto& pieces : pieceSets) {
              ExpectSameColumns(BatchedColumns(y, x, map, jump, pieces), ref, jump.has_value(),
                                "round " + std::to_string(round) + " x0 " + std::to_string(x.x0) + " scale " +
                                    std::to_string(x.xScale) + " lanes " + std::to_string(static_cast<int>(lanes)) +
                                    " pieces from " + std::to_string(pieces[0]) + (jump ? " with jumps" : ""));
              if (HasFailure()) return;
            }
          }
          zu::plot::SetColumnLanes(zu::plot::ColumnLanes::Widest);
        }
      }
    }
  }
}

// The batch is taken only where it is quicker: x rising at a foretold scale with few points a
// column, and y by blocks.
TEST(LineColumns, ColumnBatchSuitsShortColumnsOnly) {
  const YToLogical map{4500.0, 0.0, 1.0, -1e4f, 1.5e4f, -99.0};
  LanesReset reset;
  EXPECT_FALSE(zu::plot::ColumnBatch::Suits({500.0, 1e-4, -1e4f, 1.5e4f}, map));   // long columns
  EXPECT_FALSE(zu::plot::ColumnBatch::Suits({500.0, -0.05, -1e4f, 1.5e4f}, map));  // falling x
  EXPECT_FALSE(zu::plot::ColumnBatch::Suits({NAN, 0.05, -1e4f, 1.5e4f}, map));
  EXPECT_FALSE(zu::plot::ColumnBatch::Suits({500.0, 0.05, -1e4f, 1.5e4f}, {4500.0, NAN, 1.0, 0.0f, 1.0f, 0.0}));
  zu::plot::SetColumnLanes(zu::plot::ColumnLanes::Sse2);
  EXPECT_FALSE(zu::plot::ColumnBatch::Suits({500.0, 0.05, -1e4f, 1.5e4f}, map));
  zu::plot::SetColumnLanes(zu::plot::ColumnLanes::Widest);
#if defined(ZU_AVX2_BUILD)
  EXPECT_EQ(zu::plot::ColumnBatch::Suits({500.0, 0.05, -1e4f, 1.5e4f}, map), zu::engine::HasAvx2());
#endif
}
