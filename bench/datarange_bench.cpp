// The Y extent pass of the scaling pass over 10M cells against one memory-bound read pass of
// the same bytes, float and double, with and without null cells; and one accumulator pair
// walking the cells in order, the shape of the pass before it ran over lanes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/datarange.h"
#include "readpass.h"

namespace {

constexpr long long kCells = 10000000;
constexpr double kNull = -99999.0;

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

double ReadPassDouble(const double* y, size_t n) {
  double s[8] = {};
  size_t i = 0;
  for (; i + 8 <= n; i += 8)
    for (int k = 0; k < 8; ++k) s[k] += y[i + k];
  double sum = 0;
  for (; i < n; ++i) sum += y[i];
  for (double v : s) sum += v;
  return sum;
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

void BM_ReadPassFloat(benchmark::State& state) {
  const std::vector<float>& y = Cells<float>(false);
  for (auto _ : state) benchmark::DoNotOptimize(zu::bench::ReadPass(y.data(), y.size()));
}
BENCHMARK(BM_ReadPassFloat)->Unit(benchmark::kMillisecond);

void BM_YExtentFloat(benchmark::State& state) {
  const std::vector<float>& y = Cells<float>(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(zu::engine::ScanExtent(y.data(), kCells, kNull));
}
BENCHMARK(BM_YExtentFloat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_YExtentFloatOneCellAtATime(benchmark::State& state) {
  const std::vector<float>& y = Cells<float>(false);
  for (auto _ : state) benchmark::DoNotOptimize(OneCellAtATime(y.data(), kCells, kNull));
}
BENCHMARK(BM_YExtentFloatOneCellAtATime)->Unit(benchmark::kMillisecond);

void BM_ReadPassDouble(benchmark::State& state) {
  const std::vector<double>& y = Cells<double>(false);
  for (auto _ : state) benchmark::DoNotOptimize(ReadPassDouble(y.data(), y.size()));
}
BENCHMARK(BM_ReadPassDouble)->Unit(benchmark::kMillisecond);

void BM_YExtentDouble(benchmark::State& state) {
  const std::vector<double>& y = Cells<double>(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(zu::engine::ScanExtent(y.data(), kCells, kNull));
}
BENCHMARK(BM_YExtentDouble)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_YExtentDoubleOneCellAtATime(benchmark::State& state) {
  const std::vector<double>& y = Cells<double>(false);
  for (auto _ : state) benchmark::DoNotOptimize(OneCellAtATime(y.data(), kCells, kNull));
}
BENCHMARK(BM_YExtentDoubleOneCellAtATime)->Unit(benchmark::kMillisecond);

}  // namespace
