// A subset page step of a large Graph against a whole rebuild, and the partial image of an
// appended run against a whole rebuild.
#include <benchmark/benchmark.h>
#include <zodorodu.h>

#include <vector>

#include "engine/BaseGrph.h"
#include "interface/registry.h"

namespace {

// Answers a handle that is not yet reinitialized, so a caller can set more properties first; the
// caller must also destroy it. The values lie between 1.0 and 250.75, so no cell equals the null
// value.
int32_t MakeLineGraph(int subsets, int points) {
  const RECT r{0, 0, 800, 600};
  const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  const double null = -99999.0;
  ZUvset(h, ZUP_dNULLDATAVALUE, &null, 0);
  std::vector<float> y(static_cast<size_t>(subsets) * points);
  for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<float>((i * 7919) % 1000) * 0.25f + 1.0f;
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  return h;
}

// 100 subsets of 10,000 points. The scrolling count is set before ZUreinitialize, and a first
// image is built here so that the timed steps start from a complete chart.
struct PagedGraph {
  PagedGraph() {
    h = MakeLineGraph(100, 10000);
    ZUnset(h, ZUP_nSCROLLINGSUBSETS, 10);
    ZUreinitialize(h);
    ZUreinitializecustoms(h);
    ZUresetimage(h, 800, 600);
    g = static_cast<BaseGrph*>(zu::registry::Find(h));
  }
  ~PagedGraph() { ZUdestroy(h); }
  int32_t h = 0;
  BaseGrph* g = nullptr;
};

PagedGraph& Paged() {
  static PagedGraph chart;
  return chart;
}

void BM_SubsetPageStep(benchmark::State& state) {
  PagedGraph& c = Paged();
  int page = 1;
  for (auto _ : state) {
    // Cycles through 1 to m_nSubsetScrollMax: with a maximum of 10, page 1 goes to 2 and page 10
    // back to 1. A maximum above 1 thus gives a different page on every turn; it must not be zero.
    page = page % c.g->m_nSubsetScrollMax + 1;
    c.g->ScrollSubsets(page);
  }
}
BENCHMARK(BM_SubsetPageStep)->Unit(benchmark::kMillisecond);

// The whole rebuild with the repaint that a page step also does.
void BM_PagedTotalRebuild(benchmark::State& state) {
  PagedGraph& c = Paged();
  const HWND w = static_cast<HWND>(c.h);
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.g->ResetImage(ZURI_TOTAL, 0, 0));
    // The repaint runs only if the handle is a window. UpdateWindow paints at once instead of
    // leaving it to the message queue, so the cost falls inside the timing.
    if (IsWindow(w)) {
      InvalidateRect(w, nullptr, FALSE);
      UpdateWindow(w);
    }
  }
}
BENCHMARK(BM_PagedTotalRebuild)->Unit(benchmark::kMillisecond);

// One subset of 1,000,000 points, as many in total as PagedGraph holds.
struct LongGraph {
  LongGraph() {
    h = MakeLineGraph(1, 1000000);
    ZUreinitialize(h);
    ZUreinitializecustoms(h);
    ZUresetimage(h, 800, 600);
    g = static_cast<BaseGrph*>(zu::registry::Find(h));
  }
  ~LongGraph() { ZUdestroy(h); }
  int32_t h = 0;
  BaseGrph* g = nullptr;
};

LongGraph& Long() {
  static LongGraph chart;
  return chart;
}

void BM_PartialResetImage100(benchmark::State& state) {
  LongGraph& c = Long();
  // Starts at 999,900 and takes 100 points, ending exactly at the last one. The points are already
  // in the data, so each turn draws the same run again.
  for (auto _ : state) benchmark::DoNotOptimize(ZUpartialresetimage(c.h, 1000000 - 100, 100));
}
BENCHMARK(BM_PartialResetImage100)->Unit(benchmark::kMillisecond);

void BM_LongTotalRebuild(benchmark::State& state) {
  LongGraph& c = Long();
  for (auto _ : state) benchmark::DoNotOptimize(ZUresetimage(c.h, 800, 600));
}
BENCHMARK(BM_LongTotalRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
