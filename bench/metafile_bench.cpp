// A 1,000,000-point polyline recorded into a metafile and played into a 1920 × 1080 bitmap,
// against stroking the same points straight onto a cairo surface of that size. The record
// and play steps are also measured on their own.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/gdi/dc_internal.h"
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

}  // namespace
