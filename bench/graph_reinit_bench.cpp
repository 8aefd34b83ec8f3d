// Reinitialization and image build of a large Graph (100 subsets x 100,000 float points)
// against one summing pass over the same array, and the engine's steps on their own.
#include <benchmark/benchmark.h>
#include <zodorodu.h>

#include <vector>

#include "engine/BaseGrph.h"
#include "readpass.h"
#include "interface/registry.h"

namespace {

// 100 x 100,000 gives 10,000,000 floats, 40 MB, a count that still fits the int32_t passed to
// ZUvset.
constexpr int kSubsets = 100;
constexpr int kPoints = 100000;

struct LargeGraph {
  LargeGraph() {
    const RECT r{0, 0, 800, 600};
    h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
    ZUnset(h, ZUP_nSUBSETS, kSubsets);
    ZUnset(h, ZUP_nPOINTS, kPoints);
    std::vector<float> y(static_cast<size_t>(kSubsets) * kPoints);
    // The values run from 1.0 to 250.75; i = 1 gives 919 * 0.25 + 1 = 230.75. As 7919 and 1000
    // share no factor, any 1000 consecutive cells take each value once, so every subset has the
    // same extremes.
    for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<float>((i * 7919) % 1000) * 0.25f + 1.0f;
    ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
    // The unchecked downcast relies on the handle having been created as ZUOT_GRAPH.
    g = static_cast<BaseGrph*>(zu::registry::Find(h));
  }
  ~LargeGraph() { ZUdestroy(h); }
  int32_t h = 0;
  BaseGrph* g = nullptr;
};

// Built on the first call and shared by the benchmarks that call it, so state left by one is seen
// by the next. They call it before their loops, which keeps the costly construction out of the
// timing.
LargeGraph& Chart() {
  static LargeGraph chart;
  return chart;
}

void BM_SummingPass(benchmark::State& state) {
  LargeGraph& c = Chart();
  // Reads the array held by the chart itself, so the baseline covers the very cells that were set.
  const float* y = c.g->m_faYData.GetData();
  const int n = c.g->m_faYData.GetSize();
  for (auto _ : state) {
    benchmark::DoNotOptimize(zu::bench::ReadPass(y, static_cast<size_t>(n)));
  }
}
BENCHMARK(BM_SummingPass)->Unit(benchmark::kMillisecond);

void BM_ReinitializeAndResetImage(benchmark::State& state) {
  LargeGraph& c = Chart();
  for (auto _ : state) {
    ZUreinitialize(c.h);
    benchmark::DoNotOptimize(ZUresetimage(c.h, 800, 600));
  }
}
BENCHMARK(BM_ReinitializeAndResetImage)->Unit(benchmark::kMillisecond);

void BM_ComputeDataRanges(benchmark::State& state) {
  LargeGraph& c = Chart();
  // One untimed reinitialization first, so that the step measured alone starts from an initialized
  // graph.
  ZUreinitialize(c.h);
  for (auto _ : state) benchmark::DoNotOptimize(c.g->ComputeDataRanges());
}
BENCHMARK(BM_ComputeDataRanges)->Unit(benchmark::kMillisecond);

void BM_LongestValueSearch(benchmark::State& state) {
  LargeGraph& c = Chart();
  for (auto _ : state) c.g->FindLongestValueText();
}
BENCHMARK(BM_LongestValueSearch)->Unit(benchmark::kMillisecond);

void BM_ReinitializeCustoms(benchmark::State& state) {
  LargeGraph& c = Chart();
  ZUreinitialize(c.h);
  for (auto _ : state) benchmark::DoNotOptimize(c.g->ReinitializeCustoms());
}
BENCHMARK(BM_ReinitializeCustoms)->Unit(benchmark::kMillisecond);

// Together with BM_ReinitializeOnly this splits BM_ReinitializeAndResetImage into its two calls.
void BM_ResetImage(benchmark::State& state) {
  LargeGraph& c = Chart();
  ZUreinitialize(c.h);
  for (auto _ : state) benchmark::DoNotOptimize(ZUresetimage(c.h, 800, 600));
}
BENCHMARK(BM_ResetImage)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

void BM_ReinitializeOnly(benchmark::State& state) {
  LargeGraph& c = Chart();
  for (auto _ : state) benchmark::DoNotOptimize(ZUreinitialize(c.h));
}
BENCHMARK(BM_ReinitializeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// Reinitialization of a Graph of many subsets of four points: the time per doubling of the
// subsets shows whether any per-subset list grows with the square of their count.
void BM_ReinitializeManySubsets(benchmark::State& state) {
  // With 4 points each, 200,000 subsets make 800,000 values and 400,000 make 1,600,000. Linear
  // work would about double the time between the two arguments, quadratic work would about
  // quadruple it.
  const int32_t subsets = static_cast<int32_t>(state.range(0));
  const RECT r{0, 0, 800, 600};
  const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, 4);
  std::vector<float> y(static_cast<size_t>(subsets) * 4);
  for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<float>((i * 31) % 97) + 1.0f;
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  // Only this call is timed; creating, filling and destroying the graph stay outside the loop.
  for (auto _ : state) benchmark::DoNotOptimize(ZUreinitialize(h));
  ZUdestroy(h);
}
BENCHMARK(BM_ReinitializeManySubsets)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);
