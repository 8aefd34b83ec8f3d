// The image of a chart with titles exported to a 2000 x 2000 BMP and JPEG file, whole, and
// in its three steps: recording (the export build and the screen rebuild after it),
// playback of the export image into the bitmap, and encoding (DIB and file).
#include <benchmark/benchmark.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdio>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "platform/gdi/conv_jpg.h"
#include "platform/kernel/kernel.h"

namespace {

// Used for the requested export size, the bitmap and the viewport extent alike, so the steps timed
// one by one handle the same 2000 x 2000 pixels as the whole exports.
constexpr int kSide = 2000;

std::string OutPath(const char* name) { return std::string("/tmp/zu_bench_") + name; }

// Owns one chart handle from ZUcreate to ZUdestroy. The titles are set before ZUreinitialize, so
// the chart is ready for export when the constructor ends and no setup falls inside a timed loop.
struct TitledChart {
  int32_t h = 0;
  TitledChart() {
    RECT r{0, 0, 400, 300};
    h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
    ZUszset(h, ZUP_szMAINTITLE, "Quarterly Results by Region");
    ZUszset(h, ZUP_szSUBTITLE, "Units shipped, thousands");
    ZUvset(h, ZUP_szaMULTISUBTITLES, "North|Central|South\tFirst half|", 2);
    ZUvset(h, ZUP_szaMULTIBOTTOMTITLES, "Source: sales ledger|Draft|Page 1", 1);
    ZUreinitialize(h);
  }
  ~TitledChart() { ZUdestroy(h); }
  // The reference is good only while h is alive, so it must not outlive this struct.
  RBaseEnt& object() const { return *zu::registry::Find(h); }
};

void BM_ExportBmp2000(benchmark::State& state) {
  TitledChart chart;
  SIZE size{kSide, kSide};
  const std::string path = OutPath("export.bmp");
  for (auto _ : state) benchmark::DoNotOptimize(ZUcopybitmaptofile(chart.h, &size, path.c_str()));
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportBmp2000)->Unit(benchmark::kMillisecond);

void BM_ExportJpeg2000(benchmark::State& state) {
  TitledChart chart;
  SIZE size{kSide, kSide};
  const std::string path = OutPath("export.jpg");
  for (auto _ : state) benchmark::DoNotOptimize(ZUcopyjpegtofile(chart.h, &size, path.c_str()));
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportJpeg2000)->Unit(benchmark::kMillisecond);

// Both rebuilds count towards the time. The metafile is deleted on each turn and its member
// zeroed, so the chart never keeps a handle to a deleted metafile.
void BM_ExportStepRecording(benchmark::State& state) {
  TitledChart chart;
  RBaseEnt& o = chart.object();
  for (auto _ : state) {
    o.ResetImage(kResetExport, kSide, kSide);
    o.ResetImage(kResetTotal, 0, 0);
    DeleteMetaFile(o.m_hExportMeta);
    o.m_hExportMeta = 0;
  }
}
BENCHMARK(BM_ExportStepRecording)->Unit(benchmark::kMillisecond);

// The members initialize in declaration order, and each needs the ones above it. The bitmap is
// made from the screen DC because one made from a fresh memory DC would be monochrome. The
// destructor selects the old bitmap back first, since a bitmap still selected into a DC must not
// be deleted.
struct Canvas {
  HDC screen = GetDC(0);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, kSide, kSide);
  HGDIOBJ old = SelectObject(dc, bmp);
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(0, screen);
  }
  void Play(HMETAFILE mf) {
    // The mode comes before the extent because MM_TEXT ignores SetViewportExtEx. Going back to
    // MM_TEXT afterwards lets every Play start from the same mode.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, kSide, kSide, nullptr);
    PlayMetaFile(dc, mf);
    SetMapMode(dc, MM_TEXT);
  }
};

// The export image is recorded once, outside the loop. The canvas is not cleared between turns, so
// each playback draws over the last.
void BM_ExportStepPlayback(benchmark::State& state) {
  TitledChart chart;
  RBaseEnt& o = chart.object();
  o.ResetImage(kResetExport, kSide, kSide);
  Canvas canvas;
  for (auto _ : state) canvas.Play(o.m_hExportMeta);
}
BENCHMARK(BM_ExportStepPlayback)->Unit(benchmark::kMillisecond);

void BM_ExportStepEncodeBmp(benchmark::State& state) {
  TitledChart chart;
  RBaseEnt& o = chart.object();
  o.ResetImage(kResetExport, kSide, kSide);
  Canvas canvas;
  canvas.Play(o.m_hExportMeta);
  // GDI wants a bitmap out of any DC while its bits are fetched. The destructor's second
  // SelectObject of the same old bitmap does no harm.
  SelectObject(canvas.dc, canvas.old);
  const std::string path = OutPath("encode.bmp");
  for (auto _ : state) {
    OFSTRUCT of{};
    // OF_CREATE truncates the file, so every turn writes it from the start; opening and closing
    // are timed too.
    HFILE file = OpenFile(path.c_str(), &of, OF_CREATE | OF_WRITE);
    RBaseEnt::WriteBitmapFile(file, canvas.bmp);
    _lclose(file);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportStepEncodeBmp)->Unit(benchmark::kMillisecond);

void BM_ExportStepEncodeJpeg(benchmark::State& state) {
  TitledChart chart;
  RBaseEnt& o = chart.object();
  o.ResetImage(kResetExport, kSide, kSide);
  Canvas canvas;
  canvas.Play(o.m_hExportMeta);
  SelectObject(canvas.dc, canvas.old);
  const std::string path = OutPath("encode.jpg");
  for (auto _ : state) {
    // The DIB is built anew and freed on every turn, so the time covers conversion as well as JPEG
    // encoding and file writing.
    HGLOBAL dib = o.DibFromBitmap(canvas.bmp, BI_RGB, RBaseEnt::kOutputBitCount, 0);
    DibToJpegFile(path.c_str(), dib);
    GlobalFree(dib);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportStepEncodeJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
