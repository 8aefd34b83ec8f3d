// The line plotter alone: one subset of N float points of a seeded random walk drawn by
// zu::plot::PlotLine into a metafile, against one summing pass over the same points.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/BaseGrph.h"
#include "readpass.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/DirectLines.h"
#include "plotting/PlotContext.h"
#include "plotting/Plotters.h"

namespace {

struct Walk {
  BaseGrph g;
  explicit Walk(int n) {
    g.m_nObjectType = kObjectGraph;
    g.m_nSubsets = 1;
    g.m_nPoints = n;
    g.m_faYData.SetSize(n);
    std::mt19937 rng(20261227);
    std::normal_distribution<float> step(0.0f, 1.0f);
    float v = 0, lo = 0, hi = 0;
    for (int i = 0; i < n; ++i) {
      v += step(rng);
      g.m_faYData.SetAt(i, v);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    g.m_naPointIndex.SetSize(n);
    for (int q = 0; q < n; ++q) g.m_naPointIndex.GetData()[q] = static_cast<UINT>(q);
    g.m_pPointsToGraph = &g.m_naPointIndex;
    g.m_naSubsetIndex.Add(0u);
    g.m_pSubsetsToGraph = &g.m_naSubsetIndex;
    g.m_naViewAxes.Add(0u);
    g.m_naAxisGraphedSubsets[0].Add(0u);
    g.m_rectGraphArea = CRect(500, 500, 4500, 4500);
    g.m_rectAxisArea[0] = g.m_rectGraphArea;
    g.m_dXAxisViewMin = 1;
    g.m_dXAxisUnits = 4000.0 / n;
    g.m_dYAxisViewMin[0] = lo;
    g.m_dYAxisUnits[0] = 4000.0 / (hi - lo);
    g.m_dNullDataValue = -1e30;
  }
};

// The walk drawn once into a metafile.
void PlotOnce(Walk& w) {
  CMetaFileDC dc;
  dc.Create();
  w.g.m_pLayerDC3 = &dc;
  zu::plot::PlotLine(zu::plot::PlotContext(w.g, 0), 0, false);
  w.g.m_pLayerDC3 = nullptr;
  ::DeleteMetaFile(dc.Close());
}

void BM_PlotLine(benchmark::State& state) {
  Walk w(static_cast<int>(state.range(0)));
  for (auto _ : state) PlotOnce(w);
  w.g.m_pPointsToGraph = nullptr;
  w.g.m_pSubsetsToGraph = nullptr;
}
BENCHMARK(BM_PlotLine)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

void BM_ReadPass(benchmark::State& state) {
  Walk w(static_cast<int>(state.range(0)));
  const float* y = w.g.m_faYData.GetData();
  for (auto _ : state) {
    benchmark::DoNotOptimize(zu::bench::ReadPass(y, static_cast<size_t>(w.g.m_faYData.GetSize())));
  }
  w.g.m_pPointsToGraph = nullptr;
  w.g.m_pSubsetsToGraph = nullptr;
}
BENCHMARK(BM_ReadPass)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// A dashed line, drawn point by point with every moving point a LineTo record: its positions
// in blocks and its lines in runs (form 0 in the widest lanes, 1 in SSE2 lanes, 2 one point at
// a time), or a LineTo call a point (form 3, the form the blocks replaced).
void BM_PlotDashedLine(benchmark::State& state) {
  Walk w(static_cast<int>(state.range(0)));
  w.g.m_naSubsetLineTypes.SetAtGrow(0, 1u);
  zu::plot::SetDirectForm(static_cast<zu::plot::DirectForm>(state.range(1)));
  for (auto _ : state) PlotOnce(w);
  zu::plot::SetDirectForm(zu::plot::DirectForm::Widest);
  w.g.m_pPointsToGraph = nullptr;
  w.g.m_pSubsetsToGraph = nullptr;
}
BENCHMARK(BM_PlotDashedLine)->Args({1200000, 0})->Args({1200000, 1})->Args({1200000, 2})->Args({1200000, 3})->Unit(benchmark::kMillisecond);

}  // namespace
