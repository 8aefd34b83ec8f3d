// The work of reinitializing and drawing grows in proportion to the data: the elements the
// library's lists move while growing are counted at n, 2n and 4n subsets (and points) for
// every chart type, and each doubling may at most about double them. A list grown one
// element at a time moves n^2/2 elements and fails here long before it is felt in time.
#include <gtest/gtest.h>

#include <zodorodu.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/afx/collections.h"

namespace {

struct Road {
  const char* name;
  int32_t type;
  bool growSubsets;  // which count doubles; the other stays small
  int32_t base;
};

// Moves counted over one reinitialization and one image build of a windowless object.
unsigned long long MovesFor(const Road& r, int32_t n) {
  const RECT rect{0, 0, 640, 480};
  const int32_t h = ZUcreate(r.type, 0, &rect, 0, 1);
  if (!h) return ~0ull;
  const int32_t subsets = r.growSubsets ? n : 2;
  const int32_t points = r.growSubsets ? 4 : n;
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  std::vector<float> y(static_cast<size_t>(subsets) * points);
  for (size_t i = 0; i < y.size(); ++i) y[i] = 1.0f + static_cast<float>((i * 37) % 101);
  // A pie's slices are its X data; the other types read Y (and X where they plot it).
  ZUvset(h, r.type == ZUOT_PIECHART ? ZUP_faXDATA : ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  if (r.type == ZUOT_SGRAPH || r.type == ZUOT_PGRAPH || r.type == ZUOT_SGRAPH3D) {
    std::vector<float> x(y.size());
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i % static_cast<size_t>(points));
    ZUvset(h, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
  }
  const unsigned long long before = zu::afx::ElementsMovedByGrowth();
  ZUreinitialize(h);
  ZUresetimage(h, 640, 480);
  const unsigned long long moved = zu::afx::ElementsMovedByGrowth() - before;
  ZUdestroy(h);
  return moved;
}

// Per doubling at most 2.2 times the moves, past a constant share of small fixed lists.
bool Linear(unsigned long long small, unsigned long long large) { return large <= 2.2 * small + 4096; }

TEST(ScalingCounts, EveryChartTypeMovesListElementsInProportionToItsData) {
  const Road roads[] = {
      {"Graph subsets", ZUOT_GRAPH, true, 1000},       {"Graph points", ZUOT_GRAPH, false, 5000},
      {"SGraph subsets", ZUOT_SGRAPH, true, 1000},     {"SGraph points", ZUOT_SGRAPH, false, 5000},
      {"PGraph subsets", ZUOT_PGRAPH, true, 1000},     {"PGraph points", ZUOT_PGRAPH, false, 5000},
      {"PieChart slices", ZUOT_PIECHART, true, 1000},  {"PieChart points", ZUOT_PIECHART, false, 1000},
      {"SGraph3D rows", ZUOT_SGRAPH3D, true, 50},      {"SGraph3D columns", ZUOT_SGRAPH3D, false, 50},
  };
  for (const Road& r : roads) {
    const unsigned long long m1 = MovesFor(r, r.base);
    const unsigned long long m2 = MovesFor(r, 2 * r.base);
    const unsigned long long m4 = MovesFor(r, 4 * r.base);
    std::printf("%-18s moves at n, 2n, 4n: %llu %llu %llu\n", r.name, m1, m2, m4);
    EXPECT_TRUE(Linear(m1, m2) && Linear(m2, m4)) << r.name << ": " << m1 << " " << m2 << " " << m4;
  }
}

}  // namespace
