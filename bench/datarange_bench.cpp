// The Y extent pass of the scaling pass over 10M cells against one memory-bound read pass of
// the same bytes, float and double, with and without null cells; and one accumulator pair
// walking the cells in order, the shape of the pass before it ran over lanes. Then the pass
// keeping the block extremes, each way it runs, and the longest-value search with and
// without the blocks of the extent pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/datarange.h"
#include "engine/longesttext.h"
#include "readpass.h"

namespace {

constexpr long long kCells = 10000000;
constexpr double kNull = -99999.0;

// A random walk, every 97th cell null when asked.
template <class T>
const std::vector<T>& Cells(bool withNulls) {
  static std::vector<T> plain, nulls;
  std::vector<T>& v = withNulls ? nulls : plain;
  if (v.empty()) {
    v.resize(static_cast<size_t>(kCells));
    T walk = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      walk += static_cast<T>(static_cast<int>((i * 2654435761u) >> 29) - 3);
      v[i] = withNulls && i % 97 == 0 ? static_cast<T>(kNull) : walk;
    }
  }
  return v;
}

template <class T>
zu::engine::Extent OneCellAtATime(const T* y, long long n, double nullValue) {
  double l = zu::engine::kNoMin, h = zu::engine::kNoMax;
  for (long long c = 0; c < n; ++c) {
    const double v = static_cast<double>(y[c]);
    const bool use = v != nullValue && v - v == 0.0;
    l = use && v < l ? v : l;
    h = use && v > h ? v : h;
  }
  return {l, h};
}

template <class T>
void BM_WideReadPass(benchmark::State& state) {
  const std::vector<T>& y = Cells<T>(false);
  for (auto _ : state) benchmark::DoNotOptimize(zu::bench::ReadPass(y.data(), y.size()));
}

// Argument 1: with null cells.
template <class T>
void BM_YExtent(benchmark::State& state) {
  const std::vector<T>& y = Cells<T>(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(zu::engine::ScanExtent(y.data(), kCells, kNull));
}

template <class T>
void BM_YExtentOneCellAtATime(benchmark::State& state) {
  const std::vector<T>& y = Cells<T>(false);
  for (auto _ : state) benchmark::DoNotOptimize(OneCellAtATime(y.data(), kCells, kNull));
}

// Argument: the way (1 cell by cell, 2 SSE2, 3 AVX2), with blocks kept.
template <class T>
void BM_YExtentAndBlocks(benchmark::State& state) {
  const auto kind = static_cast<zu::engine::ScanLanesKind>(state.range(0));
  if (!zu::engine::ScanLanesAvailable(kind)) {
    state.SkipWithError("not on this processor");
    return;
  }
  const std::vector<T>& y = Cells<T>(false);
  zu::engine::CellBlocks blocks;
  for (auto _ : state) {
    blocks.Reset(kCells);
    benchmark::DoNotOptimize(zu::engine::ScanExtentWith(kind, y.data(), kCells, static_cast<T>(kNull), 0, &blocks));
  }
}

// Argument 1: the blocks of the extent pass given, so that only the search runs.
template <class T>
void BM_LongestText(benchmark::State& state) {
  const std::vector<T>& y = Cells<T>(false);
  zu::engine::CellBlocks blocks;
  blocks.Reset(kCells);
  zu::engine::ScanExtent(y.data(), kCells, kNull, 0, blocks);
  const zu::engine::CellBlocks* given = state.range(0) != 0 ? &blocks : nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(zu::engine::FindLongestText(y.data(), kCells, given));
}

BENCHMARK_TEMPLATE(BM_WideReadPass, float)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_YExtent, float)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_YExtentOneCellAtATime, float)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WideReadPass, double)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_YExtent, double)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_YExtentOneCellAtATime, double)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_YExtentAndBlocks, float)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_YExtentAndBlocks, double)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongestText, float)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongestText, double)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
