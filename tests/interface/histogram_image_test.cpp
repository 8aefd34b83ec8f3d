// Histogram images: the bins the engine counts are the bars and lines the data layer records,
// and the legend samples match what is drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "charts/Graph.h"
#include "interface/image_fixture.h"
#include "interface/registry.h"
#include "plotting/plot_fixture.h"

namespace {

using zu::test::Chart;
using zu::test::PathOf;
using zu::test::Record;

constexpr int kW = 640, kH = 480;

// Values lie subset by subset, point q of subset s at s * points + q. The phase s and the offset 4
// * s give the subsets different shapes and levels.
std::vector<float> Values(int subsets, int points) {
  std::vector<float> y(static_cast<size_t>(subsets) * points);
  for (int s = 0; s < subsets; ++s)
    for (int q = 0; q < points; ++q)
      y[static_cast<size_t>(s) * points + q] = static_cast<float>(50 + 30 * std::sin(q * 0.37 + s) + 4 * s);
  return y;
}

// The counts a histogram of these values must show: the bin count by the number of points, the
// bins spread evenly over the range of all values, a value on a bin's upper edge in that bin.
std::vector<int> ExpectedCounts(const std::vector<float>& y, int subsets, int points, int* binsOut) {
  const int bins = points < 30 ? 7 : points < 70 ? 9 : points < 150 ? 11 : points < 250 ? 13 : 15;
  const auto [lo, hi] = std::minmax_element(y.begin(), y.end());
  // One width serves all subsets. The values must not all be equal, since a width of 0 would leave
  // the division below without a meaning.
  const double width = (static_cast<double>(*hi) - *lo) / bins;
  std::vector<int> counts(static_cast<size_t>(subsets) * bins, 0);
  for (int s = 0; s < subsets; ++s)
    for (int q = 0; q < points; ++q) {
      const double u = y[static_cast<size_t>(s) * points + q] - static_cast<double>(*lo);
      // Rounding up puts a value exactly one width above the minimum in bin 1 and one at 1.2
      // widths in bin 2. The minimum itself gives 0 and is raised to bin 1; the maximum is held in
      // the last bin should rounding carry it past.
      const int bin = std::clamp(static_cast<int>(std::ceil(u / width)), 1, bins);
      // The bin is one-based and the storage zero-based: with 9 bins, bin 1 of subset 1 is element
      // 9.
      ++counts[static_cast<size_t>(s) * bins + bin - 1];
    }
  *binsOut = bins;
  return counts;
}

// The engine object g is looked up in the registry, not owned here, and lives no longer than
// chart. It stays null when Build stops early.
struct Built {
  Chart chart{ZUOT_GRAPH};
  Graph* g = nullptr;
  std::vector<float> y;
};

void Build(Built& b, int subsets, int points, const std::string& name) {
  const int32_t h = b.chart.h;
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  ZUnset(h, ZUP_nDATAORDER, 1);
  b.y = Values(subsets, points);
  ZUvset(h, ZUP_faYDATA, b.y.data(), static_cast<int32_t>(b.y.size()));
  ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_HISTOGRAM);
  ZUreinitialize(h);
  // A failed ASSERT returns from Build only, not from the test that called it, so callers must
  // check g before going on.
  ASSERT_EQ(ZUresetimage(h, kW, kH), 1) << name;
  const auto px = zu::test::Render(ZUgetmeta(h), kW, kH);
  zu::test::WritePng(zu::test::TempPath("histogram_" + name + ".png"), px, kW, kH);
  b.g = dynamic_cast<Graph*>(zu::registry::Find(h));
  ASSERT_NE(b.g, nullptr);
}

TEST(HistogramImage, CountsFollowTheValues) {
  // One point count from each step of the bin rule: 7, 9, 11, 13 and 15 bins.
  for (int points : {12, 40, 100, 200, 400}) {
    Built b;
    Build(b, 2, points, "counts_" + std::to_string(points));
    if (!b.g) return;
    int bins = 0;
    const std::vector<int> want = ExpectedCounts(b.y, 2, points, &bins);
    ASSERT_EQ(b.g->m_nHistogramBins, bins) << points;
    ASSERT_EQ(b.g->m_naHistogramCounts.GetSize(), static_cast<int>(want.size())) << points;
    for (size_t e = 0; e < want.size(); ++e)
      EXPECT_EQ(static_cast<int>(b.g->m_naHistogramCounts.GetAt(static_cast<int>(e))), want[e]) << points << " " << e;
  }
}

// Where bin j's count c lies in the data layer.
POINT BinPosition(const Graph& g, int j, int count) {
  // Bin j is centred j axis units right of the plot's left edge. Y grows downwards, so a count is
  // subtracted from the bottom of the axis area.
  return POINT{static_cast<int>(g.m_rectGraphArea.left + j * g.m_dXAxisUnits),
               static_cast<int>(g.m_rectAxisArea[0].bottom - count * g.m_dYAxisUnits[0])};
}

TEST(HistogramImage, OneSubsetDrawsABarOverEachBin) {
  Built b;
  Build(b, 1, 40, "bars");
  if (!b.g) return;
  const Graph& g = *b.g;
  EXPECT_NE(g.m_nLegendSampleKind[0], 2);  // a colour box, as the bars
  std::vector<RECT> bars;
  for (const Record& r : zu::test::RecordsOf(g.m_hLayerMeta3))
    if (r.function == zu::gdi::wmf::META_RECTANGLE)
      bars.push_back(RECT{r.params[3], r.params[2], r.params[1], r.params[0]});
  const int bins = g.m_nHistogramBins;
  // With no bins the loop below would check nothing and the test would pass.
  ASSERT_GT(bins, 0);
  for (int j = 1; j <= bins; ++j) {
    const int count = static_cast<int>(g.m_naHistogramCounts.GetAt(j - 1));
    const POINT at = BinPosition(g, j, count);
    const bool found = std::any_of(bars.begin(), bars.end(), [&](const RECT& r) {
      // The bar's middle must lie on the bin and its top on the count. The foot on the axis and
      // the minimum width keep other rectangles of the layer from matching.
      return std::abs((r.left + r.right) / 2 - at.x) <= 2 && std::abs(r.top - at.y) <= 1 &&
             std::abs(r.bottom - g.m_rectAxisArea[0].bottom) <= 1 && r.right - r.left > 10;
    });
    EXPECT_TRUE(found) << "bin " << j << " count " << count;
  }
}

TEST(HistogramImage, SeveralSubsetsDrawALineThroughTheirBins) {
  Built b;
  Build(b, 3, 40, "lines");
  if (!b.g) return;
  const Graph& g = *b.g;
  EXPECT_EQ(g.m_nLegendSampleKind[0], 2);  // line samples, as the data
  const auto path = PathOf(zu::test::RecordsOf(g.m_hLayerMeta3));
  const int bins = g.m_nHistogramBins;
  ASSERT_GT(bins, 0);
  for (int s = 0; s < 3; ++s)
    for (int j = 1; j <= bins; ++j) {
      // Counts lie subset by subset: 40 points give 9 bins, so bin 1 of subset 2 is element 18.
      const int count = static_cast<int>(g.m_naHistogramCounts.GetAt(s * bins + j - 1));
      const POINT at = BinPosition(g, j, count);
      const bool found = std::any_of(path.begin(), path.end(), [&](const zu::test::PathPoint& p) {
        return std::abs(p.x - at.x) <= 1 && std::abs(p.y - at.y) <= 1;
      });
      EXPECT_TRUE(found) << "subset " << s << " bin " << j << " count " << count;
    }
}

}  // namespace
