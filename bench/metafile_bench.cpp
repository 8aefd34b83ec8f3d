// A 1,000,000-point polyline recorded into a metafile and played into a 1920 × 1080 bitmap,
// against stroking the same points straight onto a cairo surface of that size. The record
// and play steps are also measured on their own.
//
// Two cairo baselines: one antialiased path of a million segments (cairo's slow road: the
// whole path is rasterised as one polygon with coverage), and the fair one, drawn the way a
// GDI pen draws: antialiasing off, width 1, the line stroked in chunks of a few hundred
// points. BM_RecordAndPlayAgainstBaselines times all three in the same run and reports
// record+play against the fair cairo stroke and against a direct Polyline.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "platform/gdi/surfacedc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"

namespace {

constexpr int kPoints = 1000000;
constexpr int kWidth = 1920, kHeight = 1080;

const std::vector<POINT>& Points() {
  static const std::vector<POINT> pts = [] {
    std::vector<POINT> p(kPoints);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> step(-6, 6);
    int x = kWidth / 2, y = kHeight / 2;
    for (POINT& q : p) {
      x = std::clamp(x + step(rng), 0, kWidth - 1);
      y = std::clamp(y + step(rng), 0, kHeight - 1);
      q = POINT{x, y};
    }
    return p;
  }();
  return pts;
}

struct Target {
  HDC dc;
  HBITMAP bmp;
  HGDIOBJ old;
  Target() {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc = CreateCompatibleDC(screen);
    bmp = CreateCompatibleBitmap(screen, kWidth, kHeight);
    DeleteDC(screen);
    old = SelectObject(dc, bmp);
  }
  ~Target() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
};

HMETAFILE Record() {
  const auto& pts = Points();
  HDC mdc = CreateMetaFile(nullptr);
  Polyline(mdc, pts.data(), static_cast<int>(pts.size()));
  return CloseMetaFile(mdc);
}

void BM_MetafileRecordAndPlay(benchmark::State& state) {
  Target t;
  for (auto _ : state) {
    HMETAFILE mf = Record();
    PatBlt(t.dc, 0, 0, kWidth, kHeight, WHITENESS);
    PlayMetaFile(t.dc, mf);
    GdiFlush();
    DeleteMetaFile(mf);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_MetafileRecordAndPlay)->Unit(benchmark::kMillisecond);

void BM_MetafileRecordOnly(benchmark::State& state) {
  for (auto _ : state) DeleteMetaFile(Record());
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_MetafileRecordOnly)->Unit(benchmark::kMillisecond);

void BM_MetafilePlayOnly(benchmark::State& state) {
  Target t;
  HMETAFILE mf = Record();
  for (auto _ : state) {
    PatBlt(t.dc, 0, 0, kWidth, kHeight, WHITENESS);
    PlayMetaFile(t.dc, mf);
    GdiFlush();
  }
  DeleteMetaFile(mf);
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_MetafilePlayOnly)->Unit(benchmark::kMillisecond);

void BM_DirectPolylineOnDC(benchmark::State& state) {
  Target t;
  const auto& pts = Points();
  for (auto _ : state) {
    PatBlt(t.dc, 0, 0, kWidth, kHeight, WHITENESS);
    Polyline(t.dc, pts.data(), static_cast<int>(pts.size()));
    GdiFlush();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_DirectPolylineOnDC)->Unit(benchmark::kMillisecond);

void BM_DirectCairoStroke(benchmark::State& state) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  const auto& pts = Points();
  for (auto _ : state) {
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, pts[0].x + 0.5, pts[0].y + 0.5);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x + 0.5, pts[i].y + 0.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
  }
  cairo_surface_destroy(s);
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_DirectCairoStroke)->Unit(benchmark::kMillisecond);

// A chart's dashed line as it reaches playback: a run of a million LineTo records (each line
// starting its dash afresh), a random walk of a few pixels a step over a 5000-unit window
// mapped onto the bitmap; state.range(0) is the pen style.
void BM_MetafilePlayLineToRuns(benchmark::State& state) {
  Target t;
  HDC mdc = CreateMetaFile(nullptr);
  HPEN pen = CreatePen(static_cast<int>(state.range(0)), 0, RGB(200, 0, 0));
  HGDIOBJ old = SelectObject(mdc, pen);
  std::mt19937 rng(11);
  std::normal_distribution<float> step;
  float y = 0;
  MoveToEx(mdc, 0, 2500, nullptr);
  for (int i = 1; i < kPoints; ++i) {
    y += step(rng);
    LineTo(mdc, static_cast<int>(static_cast<long long>(i) * 5000 / kPoints),
           std::clamp(static_cast<int>(2500 + y * 2), 0, 5000));
  }
  SelectObject(mdc, old);
  HMETAFILE mf = CloseMetaFile(mdc);
  DeleteObject(pen);
  SetMapMode(t.dc, MM_ANISOTROPIC);
  SetWindowExtEx(t.dc, 5000, 5000, nullptr);
  SetViewportExtEx(t.dc, kWidth, kHeight, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    PatBlt(t.dc, 0, 0, 5000, 5000, WHITENESS);
    state.ResumeTiming();
    PlayMetaFile(t.dc, mf);
    GdiFlush();
  }
  DeleteMetaFile(mf);
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_MetafilePlayLineToRuns)->Arg(PS_SOLID)->Arg(PS_DASH)->Arg(PS_DOT)->Unit(benchmark::kMillisecond);

// Points per stroked chunk of the fair baseline; consecutive chunks share their end point.
constexpr std::size_t kChunk = 400;

void StrokeFair(cairo_surface_t* s) {
  const auto& pts = Points();
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1);
  for (std::size_t start = 0; start + 1 < pts.size(); start += kChunk - 1) {
    const std::size_t end = std::min(pts.size(), start + kChunk);
    cairo_move_to(cr, pts[start].x + 0.5, pts[start].y + 0.5);
    for (std::size_t i = start + 1; i < end; ++i) cairo_line_to(cr, pts[i].x + 0.5, pts[i].y + 0.5);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
}

void BM_CairoStrokeFair(benchmark::State& state) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  for (auto _ : state) StrokeFair(s);
  cairo_surface_destroy(s);
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CairoStrokeFair)->Unit(benchmark::kMillisecond);

// Record+play, the direct Polyline and the fair cairo stroke, each once per iteration; the
// time reported is record+play's, the counters are its ratios to the other two.
void BM_RecordAndPlayAgainstBaselines(benchmark::State& state) {
  Target t;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  const auto& pts = Points();
  using Clock = std::chrono::steady_clock;
  double recordPlay = 0, polyline = 0, cairoFair = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    HMETAFILE mf = Record();
    PatBlt(t.dc, 0, 0, kWidth, kHeight, WHITENESS);
    PlayMetaFile(t.dc, mf);
    GdiFlush();
    DeleteMetaFile(mf);
    auto t1 = Clock::now();
    PatBlt(t.dc, 0, 0, kWidth, kHeight, WHITENESS);
    Polyline(t.dc, pts.data(), static_cast<int>(pts.size()));
    GdiFlush();
    auto t2 = Clock::now();
    StrokeFair(s);
    auto t3 = Clock::now();
    const double rp = std::chrono::duration<double>(t1 - t0).count();
    recordPlay += rp;
    polyline += std::chrono::duration<double>(t2 - t1).count();
    cairoFair += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(rp);
  }
  cairo_surface_destroy(s);
  state.counters["vs_cairo_fair"] = recordPlay / cairoFair;
  state.counters["vs_polyline"] = recordPlay / polyline;
  state.counters["cairo_fair_ms"] = cairoFair * 1e3 / static_cast<double>(state.iterations());
  state.counters["polyline_ms"] = polyline * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RecordAndPlayAgainstBaselines)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
