// Store and load of a Graph with 100 subsets of 100,000 points (10 M floats of Y data), and
// a bulk set of those 10 M floats, against a plain memcpy of the same number of bytes.
// Throughput is reported in bytes per second; the counter x_memcpy is the speed as a
// fraction of a memcpy measured in the same run (1 = as fast as memcpy).
#include <benchmark/benchmark.h>
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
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

// The best of several memcpy runs of n bytes between warm buffers, in seconds.
double MemcpySeconds(size_t n) {
  static std::map<size_t, double> known;
  auto it = known.find(n);
  if (it != known.end()) return it->second;
  std::vector<char> from(n, 1), to(n, 2);
  double best = 1e9;
  for (int i = 0; i < 7; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), n);
    benchmark::ClobberMemory();
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
  }
  return known[n] = best;
}

// Sets x_memcpy: memcpy time over the measured time per iteration.
void ReportRatio(benchmark::State& state, size_t bytes, double seconds) {
  if (state.iterations() == 0 || seconds <= 0) return;
  state.counters["x_memcpy"] = MemcpySeconds(bytes) / (seconds / static_cast<double>(state.iterations()));
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_Store(benchmark::State& state) {
  BigGraph& g = Shared();
  MemcpySeconds(g.length);
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    HGLOBAL out = 0;
    DWORD len = 0;
    if (!ZUstore(g.h, &out, &len)) state.SkipWithError("ZUstore failed");
    benchmark::DoNotOptimize(out);
    GlobalFree(out);
  }
  ReportRatio(state, g.length, Seconds(t0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * g.length);
}

void BM_Load(benchmark::State& state) {
  BigGraph& g = Shared();
  MemcpySeconds(g.length);
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!ZUload(g.h, &g.block)) state.SkipWithError("ZUload failed");
  }
  ReportRatio(state, g.length, Seconds(t0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * g.length);
}

// ZUvset of the 10 M floats into a list that already holds as many.
void BM_VsetFloats(benchmark::State& state) {
  BigGraph& g = Shared();
  const size_t n = static_cast<size_t>(kSubsets) * kPoints;
  std::vector<float> y(n, 0.25f);
  const size_t bytes = n * sizeof(float);
  MemcpySeconds(bytes);
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!ZUvset(g.h, ZUP_faYDATA, y.data(), static_cast<int32_t>(n))) state.SkipWithError("ZUvset failed");
  }
  ReportRatio(state, bytes, Seconds(t0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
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
BENCHMARK(BM_VsetFloats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
