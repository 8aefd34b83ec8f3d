// The gallery of the demo: one picture of each Graph and SGraph style, drawn in a window and
// captured as PNG.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Draws one child-window chart per row of a style table and captures each to a PNG in the given
// directory. Each row passes through a helper that generates its data and sets its properties; the
// chart is then reinitialized, painted, captured and destroyed before the next one is created. A
// failed creation or capture is printed and counted without stopping the run, so a result of 0
// means every picture was written.
int WriteChartGallery(const char* dir, HWND parent);

namespace {

struct Style {
  const char* name;
  int32_t type;
  int method;
  // contour does double duty: nonzero selects the 20 by 24 grid data in Fill, and 2 rather than 1
  // asks for colours instead of lines. The table rows are positional, so a field added or moved
  // here shifts their values.
  int table, horizontalStack, dates, interval, logX, topAxis, contour;
};

void Fill(int32_t h, const Style& s) {
  const bool grid = s.contour != 0;
  const int subsets = grid ? 20 : 4, points = grid ? 24 : (s.dates ? 250 : 12);
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  std::vector<float> x(subsets * points), y(x.size()), z(x.size());
  for (int i = 0; i < subsets; ++i)
    for (int q = 0; q < points; ++q) {
      // Values lie subset by subset: with 12 points, subset 2 point 3 is at 2 * 12 + 3 = 27.
      const int c = i * points + q;
      // On a log axis x grows by a constant factor and stays positive, from 1 at q = 0 to about
      // 7079 at q = 11.
      x[c] = static_cast<float>(grid ? q : (s.logX ? std::pow(10.0, q * 0.35) : q + 1));
      y[c] = static_cast<float>(grid ? i : 20 + 10 * i + 8 * std::sin(q * 0.6 + i) + q * 0.5);
      z[c] = static_cast<float>(50 + 30 * std::sin(q / 4.0) * std::cos(i / 5.0) + q);
    }
  ZUnset(h, ZUP_nDATAORDER, 1);
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  if (s.type == ZUOT_SGRAPH) ZUvset(h, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
  if (grid) {
    ZUvset(h, ZUP_faZDATA, z.data(), static_cast<int32_t>(z.size()));
    ZUnset(h, s.contour == 2 ? ZUP_nALLOWCONTOURCOLORS : ZUP_nALLOWCONTOURLINES, 1);
    ZUnset(h, ZUP_nINCLUDEDATALABELS, 1);
  }
  // Twelve tab-separated labels match the 12 points of an undated Graph; changing that count means
  // changing this list too.
  if (s.type == ZUOT_GRAPH && !s.dates)
    ZUszset(h, ZUP_szPOINTLABELS, "Jan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec");
  if (s.horizontalStack || s.method == ZUGPM_AREASTACKEDPERCENT) ZUnset(h, ZUP_nNOSTACKEDDATA, 0);
  if (s.dates) {
    // The row with interval 30 starts at 45292.375, the one with -1 at the whole number 45292.
    const double start = s.interval > 0 ? 45292.0 + 9.0 / 24 : 45292.0;
    ZUnset(h, ZUP_nDATETIMEMODE, 1);
    ZUnset(h, ZUP_nPOINTDATEINTERVAL, s.interval);
    ZUnset(h, ZUP_nDATEOPTION, s.interval > 0 ? 16 : 0);
    ZUvset(h, ZUP_dDAYSTARTTIME, &start, 0);
  }
  if (s.logX) {
    ZUnset(h, ZUP_nXAXISSCALETYPE, 2);
    ZUnset(h, ZUP_nTXAXISSCALETYPE, 2);
  }
  ZUnset(h, ZUP_nSHOWTXAXIS, s.topAxis);
  ZUnset(h, ZUP_nGRAPHANDTABLE, s.table);
  ZUnset(h, ZUP_nPLOTTINGMETHOD, s.method);
}

}  // namespace

int WriteChartGallery(const char* dir, HWND parent) {
  const Style styles[] = {
      {"gallery-graph-line", ZUOT_GRAPH, ZUGPM_LINE, 0, 0, 0, 0, 0, 0, 0},
      {"gallery-graph-bar", ZUOT_GRAPH, ZUGPM_BAR, 0, 0, 0, 0, 0, 0, 0},
      {"gallery-graph-areapercent-table", ZUOT_GRAPH, ZUGPM_AREASTACKEDPERCENT, 2, 0, 0, 0, 0, 0, 0},
      {"gallery-graph-histogram", ZUOT_GRAPH, ZUGPM_HISTOGRAM, 0, 0, 0, 0, 0, 0, 0},
      {"gallery-graph-horzbarstacked", ZUOT_GRAPH, ZUGPM_HORZBARSTACKED, 0, 1, 0, 0, 0, 0, 0},
      {"gallery-graph-daily", ZUOT_GRAPH, ZUGPM_LINE, 0, 0, 1, -1, 0, 0, 0},
      {"gallery-graph-minutes", ZUOT_GRAPH, ZUGPM_LINE, 0, 0, 1, 30, 0, 0, 0},
      {"gallery-sgraph-logx-top", ZUOT_SGRAPH, ZUGPM_POINTSPLUSLINE, 0, 0, 0, 0, 1, 1, 0},
      {"gallery-sgraph-stick", ZUOT_SGRAPH, 4, 0, 0, 0, 0, 0, 0, 0},
      {"gallery-sgraph-contour-lines", ZUOT_SGRAPH, ZUGPM_CONTOURLINES, 0, 0, 0, 0, 0, 0, 1},
      {"gallery-sgraph-contour-colors", ZUOT_SGRAPH, ZUGPM_CONTOURCOLORS, 0, 0, 0, 0, 0, 0, 2},
  };
  int failures = 0;
  for (const Style& s : styles) {
    const RECT rect{0, 0, 640, 480};
    const int32_t chart = ZUcreate(s.type, WS_CHILD | WS_VISIBLE, &rect, parent, 300);
    if (!chart) {
      std::printf("FAIL %-12s %s: ZUcreate made nothing\n", "gallery", s.name);
      ++failures;
      continue;
    }
    Fill(chart, s);
    ZUreinitialize(chart);
    ZUresetimage(chart, 0, 0);
    // Paints now rather than when messages are next pumped, so the capture below finds the
    // finished chart.
    UpdateWindow(static_cast<HWND>(chart));
    const std::string path = std::string(dir) + "/" + s.name + ".png";
    const bool ok = HostCaptureWindowPNG(static_cast<HWND>(chart), path.c_str()) != 0;
    std::printf("%-4s %-12s %s\n", ok ? "ok" : "FAIL", "gallery", path.c_str());
    if (!ok) ++failures;
    ZUdestroy(chart);
  }
  return failures;
}
