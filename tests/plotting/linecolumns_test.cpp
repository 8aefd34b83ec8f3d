// The column steps of dense lines: where a column ends, and a column's summary in blocks
// against the same points taken one by one and against ClampCoord itself.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "plotting/LineColumns.h"
#include "plotting/plotmath.h"

using zu::plot::ColumnSummary;
using zu::plot::XToLogical;
using zu::plot::YToLogical;

namespace {

ColumnSummary Sum(const std::vector<float>& y, const YToLogical& map, bool pointwise, size_t block = 0) {
  ColumnSummary s;
  std::vector<int> ys(y.size() + 1), valid(y.size() + 1);
  if (block == 0) block = y.size();
  for (size_t b = 0; b < y.size(); b += block) {
    const size_t m = std::min(block, y.size() - b);
    zu::plot::AddToColumn(y.data() + b, m, static_cast<long long>(b) + 1, map, ys.data(), valid.data(), s, true,
                          pointwise);
  }
  return s;
}

// The summary straight from ClampCoord, point by point (the reference for both forms).
ColumnSummary Reference(const std::vector<float>& y, const YToLogical& map) {
  ColumnSummary s;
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
      s.maxJump = d > s.maxJump ? static_cast<unsigned>(d) : s.maxJump;
    }
    if (p < s.minY) s.minY = p, s.minJ = j;
    if (p > s.maxY) s.maxY = p, s.maxJ = j;
    s.lastJ = j;
    s.lastY = last = p;
    ++s.points;
    any = true;
  }
  return s;
}

void ExpectSame(const ColumnSummary& a, const ColumnSummary& b, const std::string& what) {
  EXPECT_EQ(a.points, b.points) << what;
  EXPECT_EQ(a.leftOut, b.leftOut) << what;
  if (a.points == 0 || b.points == 0) return;
  EXPECT_EQ(a.firstJ, b.firstJ) << what;
  EXPECT_EQ(a.lastJ, b.lastJ) << what;
  EXPECT_EQ(a.firstY, b.firstY) << what;
  EXPECT_EQ(a.lastY, b.lastY) << what;
  EXPECT_EQ(a.minY, b.minY) << what;
  EXPECT_EQ(a.minJ, b.minJ) << what;
  EXPECT_EQ(a.maxY, b.maxY) << what;
  EXPECT_EQ(a.maxJ, b.maxJ) << what;
  if (!a.leftOut) {
    EXPECT_EQ(a.maxJump, b.maxJump) << what;
  }
}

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
  for (const Case& c : cases) {
    const ColumnSummary ref = Reference(c.y, c.map);
    ExpectSame(Sum(c.y, c.map, false), ref, std::string(c.what) + ", blocks");
    ExpectSame(Sum(c.y, c.map, true), ref, std::string(c.what) + ", points");
  }
  // Empty input changes nothing.
  ColumnSummary s;
  zu::plot::AddToColumn(nullptr, 0, 1, plain, nullptr, nullptr, s);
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
    const ColumnSummary ref = Reference(y, map);
    for (size_t block : {size_t{1}, size_t{3}, size_t{4}, size_t{9}, size_t{64}, y.size()})
      ExpectSame(Sum(y, map, false, block), ref, "round " + std::to_string(round) + " block " + std::to_string(block));
  }
}

TEST(LineColumns, VectorizableOnlyWithFiniteAxes) {
  EXPECT_TRUE((YToLogical{4500.0, 0.0, 1.0, 0.0f, 1.0f, 0.0}).Vectorizable());
  EXPECT_FALSE((YToLogical{4500.0, NAN, 1.0, 0.0f, 1.0f, 0.0}).Vectorizable());
  EXPECT_FALSE((YToLogical{4500.0, 0.0, INFINITY, 0.0f, 1.0f, 0.0}).Vectorizable());
  EXPECT_FALSE((YToLogical{4500.0, 1e301, 1.0, 0.0f, 1.0f, 0.0}).Vectorizable());
}
