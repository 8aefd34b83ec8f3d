// Store and load of a Graph with 100 subsets of 100,000 points (10 M floats of Y data),
// against a plain memcpy of the same number of bytes. Throughput is reported in bytes per
// second of stream.
#include <benchmark/benchmark.h>
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kSubsets = 100;
constexpr int kPoints = 100000;

struct BigGraph {
  int32_t h = 0;
  HGLOBAL block = 0;
  DWORD length = 0;

  BigGraph() {
    RECT rc = {0, 0, 400, 400};
    h = ZUcreate(ZUOT_GRAPH, 0, &rc, 0, 10001);
    ZUnset(h, ZUP_nSUBSETS, kSubsets);
    ZUnset(h, ZUP_nPOINTS, kPoints);
    std::vector<float> y(static_cast<size_t>(kSubsets) * kPoints);
    for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<float>(i % 1000) * 0.5f;
    ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
    ZUstore(h, &block, &length);
  }
  ~BigGraph() {
    if (block) GlobalFree(block);
    if (h) ZUdestroy(h);
  }
};

BigGraph& Shared() {
  static BigGraph g;
  return g;
}

void BM_Store(benchmark::State& state) {
  BigGraph& g = Shared();
  for (auto _ : state) {
    HGLOBAL out = 0;
    DWORD len = 0;
    if (!ZUstore(g.h, &out, &len)) state.SkipWithError("ZUstore failed");
    benchmark::DoNotOptimize(out);
    GlobalFree(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * g.length);
}

void BM_Load(benchmark::State& state) {
  BigGraph& g = Shared();
  for (auto _ : state) {
    if (!ZUload(g.h, &g.block)) state.SkipWithError("ZUload failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * g.length);
}

void BM_Memcpy(benchmark::State& state) {
  BigGraph& g = Shared();
  std::vector<char> from(g.length, 1), to(g.length);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * g.length);
}

}  // namespace

BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
