// The longest-value search and the block extremes it reads, every way they run (cell by cell,
// SSE2, AVX2 where the processor has it) against formatting every cell.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chartbase/valuetext.h"
#include "engine/BaseGrph.h"
#include "engine/datarange.h"
#include "engine/longesttext.h"

namespace {

using zu::engine::CellBlocks;
using zu::engine::Extent;
using zu::engine::LongestText;
using zu::engine::ScanLanesKind;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
constexpr double kNull = -99999.0;

std::vector<ScanLanesKind> Kinds() {
  std::vector<ScanLanesKind> kinds;
  for (ScanLanesKind k : {ScanLanesKind::kScalar, ScanLanesKind::kSse2, ScanLanesKind::kAvx2, ScanLanesKind::kAuto})
    if (zu::engine::ScanLanesAvailable(k)) kinds.push_back(k);
  return kinds;
}

// Formatting every cell: the first cell of the longest countable text.
template <class T>
LongestText Formatted(const std::vector<T>& y) {
  int width = 0;
  int32_t cell = 0;
  zu::chartbase::FindWidestValue(
      static_cast<long long>(y.size()), static_cast<int>(y.size()),
      [&](int c) { return static_cast<double>(y[static_cast<size_t>(c)]); }, width, cell);
  return {width, cell};
}

// Every way, with the blocks found here and with the blocks of a scan in runs of `run` cells
// (a subset's points), against formatting.
template <class T>
void ExpectEveryWayFormats(const std::vector<T>& y, const std::string& name, long long run = 1000) {
  const LongestText want = Formatted(y);
  const long long n = static_cast<long long>(y.size());
  for (ScanLanesKind kind : Kinds()) {
    const LongestText own = zu::engine::FindLongestTextWith(kind, y.data(), n, nullptr);
    EXPECT_EQ(own.width, want.width) << name << " way " << static_cast<int>(kind);
    EXPECT_EQ(own.cell, want.cell) << name << " way " << static_cast<int>(kind);
    CellBlocks blocks;
    blocks.Reset(n);
    for (long long first = 0; first < n; first += run)
      zu::engine::ScanExtentWith(kind, y.data() + first, std::min(run, n - first), static_cast<T>(kNull), first,
                                 &blocks);
    const LongestText scanned = zu::engine::FindLongestTextWith(kind, y.data(), n, &blocks);
    EXPECT_EQ(scanned.width, want.width) << name << " scanned, way " << static_cast<int>(kind);
    EXPECT_EQ(scanned.cell, want.cell) << name << " scanned, way " << static_cast<int>(kind);
  }
}

struct Case {
  const char* name;
  std::vector<double> y;
};

const std::vector<Case>& EdgeCases() {
  static const std::vector<Case> cases = {
      {"empty", {}},
      {"one cell", {3.25}},
      {"NaN only", {kNaN, -kNaN}},
      {"infinities only", {kInf, -kInf}},
      {"an infinity before a longer number", {kInf, 12345.0, -kInf}},
      {"NaN before a number", {kNaN, 1.5}},
      {"-0 is longer than +0", {0.0, -0.0, 1.0}},
      {"-0 alone", {-0.0}},
      {"-0 ties with 10 and comes first", {0.5, -0.0, 10.0}},
      {"10 ties with -0 and comes first", {10.0, 0.0, -0.0}},
      {"zeros of both signs, +0 first", {0.0, 0.0, -0.0}},
      {"denormals", {1e-45, -1e-45, 4.9e-324}},
      {"a negative denormal rounds to -0.000", {2.0, -1e-40}},
      {"FLT_MAX is too long to count", {FLT_MAX, 1.0}},
      {"only FLT_MAX", {FLT_MAX, -FLT_MAX}},
      {"huge but countable", {1e20, -3e19, 5.0}},
      {"the longest first", {-1234.5, 1.0, 2.0, 3.0}},
      {"the longest last", {1.0, 2.0, 3.0, -1234.5}},
      {"equal lengths: the first", {12.5, 34.5, -1.5, 99.0}},
      {"a negative as long as a larger positive", {100.0, -10.0}},
      {"near a rounding edge", {9.9994, 9.9995, 9.99951, -99.9995}},
      {"null markers count", {1.0, kNull, 2.0}},
  };
  return cases;
}

TEST(LongestText, EdgeCasesFormatAsEveryCellDoes) {
  for (const Case& c : EdgeCases()) {
    ExpectEveryWayFormats(c.y, std::string(c.name) + " (double)");
    ExpectEveryWayFormats(std::vector<float>(c.y.begin(), c.y.end()), std::string(c.name) + " (float)");
  }
}

// The same cases set into long runs of short values, at the first cells, at block edges and in
// the tails of the vector loops, so that each way's blocks, vectors and tails are reached.
TEST(LongestText, EdgeCasesInLongRunsFormatAsEveryCellDoes) {
  const long long k = CellBlocks::kCells;
  for (const Case& c : EdgeCases()) {
    if (c.y.empty()) continue;
    for (long long at : {0ll, 5ll, k - 3, k - 1, k, 2 * k + 7, 3 * k - static_cast<long long>(c.y.size())}) {
      std::vector<double> y(static_cast<size_t>(3 * k));
      for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<double>(i % 7) * 0.25;
      for (size_t i = 0; i < c.y.size(); ++i) y[static_cast<size_t>(at) + i] = c.y[i];
      const std::string name = std::string(c.name) + " at " + std::to_string(at);
      ExpectEveryWayFormats(y, name + " (double)", 1000);
      ExpectEveryWayFormats(std::vector<float>(y.begin(), y.end()), name + " (float)", k);
    }
  }
}

TEST(LongestText, SeededRunsOfEveryKindOfValueFormatAsEveryCellDoes) {
  std::mt19937 rng(2323);
  const double special[] = {0.0, -0.0, kNaN, -kNaN, kInf, -kInf, FLT_MAX, -FLT_MAX, 1e-45, -1e-45, 9.9995, -99.9995,
                            kNull};
  for (int round = 0; round < 120; ++round) {
    const size_t n = round % 4 == 0 ? rng() % 40 : rng() % 20000;
    std::vector<double> y(n);
    const int decades = static_cast<int>(rng() % 8);
    for (double& v : y) {
      if (rng() % 50 == 0) {
        v = special[rng() % std::size(special)];
      } else {
        const double m = std::uniform_real_distribution<double>(-10.0, 10.0)(rng);
        v = m * std::pow(10.0, static_cast<double>(rng() % (decades + 1)) - 2.0);
        if (round % 3 == 0) v = std::fabs(v);  // no negatives: the -0 rule decides
      }
    }
    const long long run = 1 + static_cast<long long>(rng() % 5000);
    ExpectEveryWayFormats(y, "round " + std::to_string(round) + " (double)", run);
    ExpectEveryWayFormats(std::vector<float>(y.begin(), y.end()), "round " + std::to_string(round) + " (float)",
                          run);
  }
}

// The block extremes: per block of the array, min and max of the finite cells, null ones
// included, zeros as +0; the extent beside them as the scan without blocks gives it.
template <class T>
void ExpectBlocksOfRuns(const std::vector<T>& y, long long run, const std::string& name) {
  const long long n = static_cast<long long>(y.size());
  CellBlocks want;
  want.Reset(n);
  for (long long c = 0; c < n; ++c) {
    const double v = static_cast<double>(y[static_cast<size_t>(c)]);
    if (!std::isfinite(v)) continue;
    const size_t b = static_cast<size_t>(c / CellBlocks::kCells);
    want.lo[b] = std::min(want.lo[b], v + 0.0);
    want.hi[b] = std::max(want.hi[b], v + 0.0);
  }
  for (ScanLanesKind kind : Kinds()) {
    CellBlocks blocks;
    blocks.Reset(n);
    for (long long first = 0; first < n; first += run) {
      const long long count = std::min(run, n - first);
      const Extent got =
          zu::engine::ScanExtentWith(kind, y.data() + first, count, static_cast<T>(kNull), first, &blocks);
      const Extent plain = zu::engine::ScanExtent(y.data() + first, count, kNull);
      ASSERT_TRUE(std::memcmp(&got, &plain, sizeof got) == 0) << name << " run at " << first;
    }
    for (size_t b = 0; b < want.lo.size(); ++b) {
      ASSERT_EQ(blocks.lo[b], want.lo[b]) << name << " block " << b << " way " << static_cast<int>(kind);
      ASSERT_EQ(blocks.hi[b], want.hi[b]) << name << " block " << b << " way " << static_cast<int>(kind);
      ASSERT_FALSE(std::signbit(blocks.lo[b]) && blocks.lo[b] == 0.0) << name << " block " << b;
    }
  }
}

TEST(LongestText, BlocksHoldTheFiniteExtremesOfTheirCells) {
  std::mt19937 rng(77);
  const double kinds[] = {kNull, kNaN, kInf, -kInf, 0.0, -0.0, 1e-45, FLT_MAX};
  for (long long n : {0ll, 1ll, 31ll, 4095ll, 4097ll, 20000ll}) {
    for (int trial = 0; trial < 6; ++trial) {
      std::vector<double> y(static_cast<size_t>(n));
      for (double& v : y) v = std::uniform_real_distribution<double>(-1e3, 1e3)(rng);
      for (long long k = 0; k < n / 50 + 1 && n > 0; ++k) y[rng() % y.size()] = kinds[rng() % std::size(kinds)];
      if (trial == 5)
        for (double& v : y) v = -0.0;  // zeros only, all of the negative sign
      for (long long run : {1ll, 7ll, 1000ll, 4096ll, 50000ll}) {
        const std::string name = std::to_string(n) + " cells, trial " + std::to_string(trial) + ", runs of " +
                                 std::to_string(run);
        ExpectBlocksOfRuns(y, run, name + " (double)");
        ExpectBlocksOfRuns(std::vector<float>(y.begin(), y.end()), run, name + " (float)");
      }
    }
  }
}

// Reinitialization hands the search the extremes its own scan found; the answer is the one the
// search finds alone, also when the data was rescaled after the scan, when the first axis's
// scan reads only some subsets or reads cell by cell, and when the array holds fewer cells
// than the subsets.
TEST(LongestText, ReinitializationAnswersAsTheSearchAlone) {
  struct Setup { const char* name; int subsets, points, stored; double lo, hi; bool twoAxes; int order; };
  const Setup setups[] = {
      {"every cell", 3, 5000, 15000, -50, 900, false, 1},
      // Times 1000: from 9.6 to 10.2, texts of two lengths where the scan saw one.
      {"rescaled by a power of ten", 2, 3000, 6000, 9.6e-3, 10.2e-3, false, 1},
      {"two axes", 3, 3000, 9000, -50, 900, true, 1},
      {"points by points", 3, 3000, 9000, -50, 900, false, 0},
      {"fewer cells than the subsets", 3, 5000, 11000, -50, 900, false, 1},
  };
  for (const Setup& s : setups) {
    BaseGrph g;
    g.m_nObjectType = kObjectGraph;
    ASSERT_TRUE(g.InitDefaults());
    g.m_nSubsets = s.subsets;
    g.m_nPoints = s.points;
    g.m_nDataOrder = s.order;
    g.m_dNullDataValue = kNull;
    g.m_faYData.SetSize(s.stored);
    std::mt19937 rng(5);
    for (int i = 0; i < s.stored; ++i)
      g.m_faYData.SetAt(i, static_cast<float>(std::uniform_real_distribution<double>(s.lo, s.hi)(rng)));
    const bool marked = s.lo < 0.0;
    if (marked) g.m_faYData.SetAt(s.stored - 2, -999.25f);  // the longest, near the end
    if (s.twoAxes) {
      g.m_naMultiAxesSubsets.Add(1);
      g.m_naMultiAxesSubsets.Add(2);
    }
    ASSERT_TRUE(g.Reinitialize()) << s.name;
    const int width = g.m_nWidestValueWidth;
    const float cell = g.m_fWidestValue;
    g.FindLongestValueText();
    EXPECT_EQ(width, g.m_nWidestValueWidth) << s.name;
    EXPECT_EQ(cell, g.m_fWidestValue) << s.name;
    if (marked) {
      EXPECT_EQ(cell, static_cast<float>(s.stored - 2)) << s.name;
    }
  }
}

}  // namespace
