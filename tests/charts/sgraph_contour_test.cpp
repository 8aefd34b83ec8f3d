// The SGraph contour walk: the levels of a Z range and the crossings and bands of one cell.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "charts/SGraphContour.h"

namespace {

using zu::charts::ContourCell;
using zu::charts::ContourLevels;
using zu::charts::WalkContourCell;

TEST(ContourLevels, FirstLevelAndCount) {
  struct Case { double zmin, zmax, step; bool whole; std::vector<float> levels; };
  const Case cases[] = {
      // The values below the first multiple get the band of the multiple under the minimum;
      // a level equal to the maximum is drawn.
      {2.5, 5.0, 1.0, false, {2, 3, 4, 5}},
      {-2.5, 0.5, 1.0, false, {-3, -2, -1, 0}},
      {2.5, 5.0, 1.0, true, {2.5f, 3.5f, 4.5f}},
      {-2.5, -0.6, 1.0, true, {-2.5f, -1.5f}},
      {0.0, 1.0, 0.25, false, {0, 0.25f, 0.5f, 0.75f, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ContourLevels(c.zmin, c.zmax, c.step, c.whole), c.levels) << c.zmin;
}

TEST(ContourLevels, StepsThatCannotMakeLevels) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(ContourLevels(0, 10, 0, false).empty());
  EXPECT_TRUE(ContourLevels(0, 10, -1, false).empty());
  EXPECT_TRUE(ContourLevels(0, 10, std::nan(""), false).empty());
  EXPECT_TRUE(ContourLevels(0, inf, 1, false).empty());
  // A step too small to move the level in single precision ends the loop.
  EXPECT_EQ(ContourLevels(1e8, 2e8, 1e-3, true).size(), 1u);
  // Many levels are capped.
  EXPECT_EQ(ContourLevels(0, 1e6, 1, false).size(), 10000u);
}

// A unit cell with corner values z1 (0,0), z2 (1,0), z3 (0,1), z4 (1,1).
ContourCell Cell(double z1, double z2, double z3, double z4) {
  return ContourCell{{0, 1, 0, 1}, {0, 0, 1, 1}, {z1, z2, z3, z4}};
}

TEST(ContourCellWalk, CrossingsOfOneLevel) {
  // One corner above: crossings on edges 1 and 4, interpolated on their own edges.
  auto r = WalkContourCell(Cell(0, 0, 0, 4), 1.0, 1.0, false);
  ASSERT_EQ(r.crossings.size(), 2u);
  EXPECT_NEAR(r.crossings[0].x, 1.0, 1e-12);  // edge 2 (corners 2-4), a quarter up
  EXPECT_NEAR(r.crossings[0].y, 0.25, 1e-12);
  EXPECT_NEAR(r.crossings[1].x, 0.25, 1e-12);  // edge 3 (corners 3-4)
  EXPECT_NEAR(r.crossings[1].y, 1.0, 1e-12);

  // Saddle: two corners above on one diagonal give four crossings (two segments).
  r = WalkContourCell(Cell(2, 0, 0, 2), 1.0, 1.0, false);
  EXPECT_EQ(r.crossings.size(), 4u);

  // A corner exactly on the level crosses both its edges.
  r = WalkContourCell(Cell(1, 0, 0, 0), 1.0, 1.0, false);
  EXPECT_EQ(r.crossings.size(), 2u);
  EXPECT_NEAR(r.crossings[0].x, 0.0, 1e-12);
  EXPECT_NEAR(r.crossings[0].y, 0.0, 1e-12);

  // A flat edge on the level crosses at its start, never at 0/0.
  r = WalkContourCell(Cell(1, 1, 0, 0), 1.0, 1.0, false);
  for (const auto& p : r.crossings) {
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(p.y));
  }

  // No crossing: nothing in lines mode.
  EXPECT_TRUE(WalkContourCell(Cell(5, 6, 7, 8), 1.0, 1.0, false).crossings.empty());
}

TEST(ContourCellWalk, BandsInColoursMode) {
  // A cell wholly inside the band from L to L + s is filled whole.
  auto r = WalkContourCell(Cell(1.2, 1.4, 1.6, 1.8), 1.0, 1.0, true);
  EXPECT_TRUE(r.wholeCell);
  EXPECT_TRUE(r.polygons.empty());
  // A cell below the level is not filled.
  EXPECT_FALSE(WalkContourCell(Cell(0.1, 0.2, 0.3, 0.4), 1.0, 1.0, true).wholeCell);
  // One corner above: a polygon of the two crossings and that corner.
  r = WalkContourCell(Cell(0, 0, 0, 4), 1.0, 1.0, true);
  ASSERT_FALSE(r.polygons.empty());
  size_t points = 0;
  bool corner4 = false;
  for (const auto& poly : r.polygons)
    for (const auto& p : poly) {
      ++points;
      corner4 = corner4 || (p.x == 1.0 && p.y == 1.0);
    }
  EXPECT_EQ(points, 3u);
  EXPECT_TRUE(corner4);
}

}  // namespace
