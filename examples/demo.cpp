// The demo host: writes what the library can make today into the folder it is given, and
// says on one line per step what it wrote and a value that can be checked by hand.
//
// Steps: serial dates; each chart type made, filled, saved to an object file and made again
// from it; a test drawing as a metafile (.wmf), played into a bitmap (.bmp) and into a window
// (captured to .png), and printed (.pdf); each chart type with a window and without as a
// placeable metafile, BMP, JPEG, window capture, printed PDF and text export; debug output,
// the clipboard and global memory.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int WriteChartGallery(const char* dir, HWND parent);

namespace {

// The test drawing is 400 × 300 logical units; played 1:1 on the screen.
constexpr int kPictureWidth = 400;
constexpr int kPictureHeight = 300;

const char* const kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string g_outDir;
int g_failures = 0;

std::string OutPath(const char* name) { return g_outDir + "/" + name; }

long FileSize(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// One line per step; a failed step is counted so that the exit status tells.
void Report(bool ok, const char* step, const std::string& what) {
  std::printf("%-4s %-12s %s\n", ok ? "ok" : "FAIL", step, what.c_str());
  if (!ok) ++g_failures;
}

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
  char buf[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

void PutWord(std::vector<uint8_t>& out, uint16_t w) {
  out.push_back(static_cast<uint8_t>(w));
  out.push_back(static_cast<uint8_t>(w >> 8));
}
void PutDword(std::vector<uint8_t>& out, uint32_t d) {
  PutWord(out, static_cast<uint16_t>(d));
  PutWord(out, static_cast<uint16_t>(d >> 16));
}

// ---- serial dates ----

// A table of dates with their serials in both formats, decoded again.
void WriteSerialDates(std::FILE* out) {
  const ZUDateTime dates[] = {
      {12, 31, -1, 0, 0, 0, 0, 0},   // 31 December 1899: serial 1
      {1, 1, 0, 0, 0, 0, 0, 0},      // 1 January 1900
      {2, 28, 0, 23, 59, 59, 0, 0},  // 1900 has no 29 February
      {3, 1, 0, 0, 0, 0, 0, 0},
      {1, 1, 100, 18, 0, 0, 0, 0},   // 1 January 2000, 18:00: a Saturday
      {2, 29, 100, 12, 30, 15, 0, 0},
      {7, 20, 69, 20, 17, 40, 0, 0},
      {12, 31, 1111, 23, 59, 59, 0, 0},
  };
  std::fprintf(out, "%-12s %-8s  %16s  %16s  %-10s %s\n", "date", "time", "format 1", "format 2", "weekday",
               "day of year");
  for (const ZUDateTime& in : dates) {
    double s1 = 0, s2 = 0;
    ZUcreateserialdate(&s1, &in, ZUSD_FROM1899);
    ZUcreateserialdate(&s2, &in, ZUSD_FROMYEAR1);
    ZUDateTime back{};
    ZUdecipherserialdate(&s1, &back, ZUSD_FROM1899);
    char date[32], time[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", back.nYear + 1900, back.nMonth, back.nDay);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", back.nHour, back.nMinute, back.nSecond);
    std::fprintf(out, "%-12s %-8s  %16.6f  %16.6f  %-10s %d\n", date, time, s1, s2,
                 back.nWeekDay >= 0 && back.nWeekDay < 7 ? kWeekdays[back.nWeekDay] : "?", back.nYearDay);
  }
  std::fprintf(out, "format 2 - format 1 = 693594 for every row\n");
}

void SerialDatesStep() {
  std::string path = OutPath("serialdates.txt");
  std::FILE* f = std::fopen(path.c_str(), "w");
  bool ok = f != nullptr;
  if (f) {
    WriteSerialDates(f);
    ok = std::fclose(f) == 0;
  }
  // 1 January 2000 is serial 36526 and a Saturday: checkable without the table.
  ZUDateTime day{1, 1, 100, 0, 0, 0, 0, 0}, back{};
  double serial = 0;
  ZUcreateserialdate(&serial, &day, ZUSD_FROM1899);
  ZUdecipherserialdate(&serial, &back, ZUSD_FROM1899);
  Report(ok && serial == 36526.0 && back.nWeekDay == 6, "dates",
         Format("%s (%ld bytes); 2000-01-01 is serial %.0f, a %s", path.c_str(), FileSize(path), serial,
                back.nWeekDay >= 0 && back.nWeekDay < 7 ? kWeekdays[back.nWeekDay] : "?"));
}

// ---- windows ----

// The picture the window paints; set before the window is first painted.
HMETAFILE g_windowPicture = 0;

LRESULT PictureWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    if (g_windowPicture) PlayMetaFile(dc, g_windowPicture);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A top-level host window: the parent of chart windows and the screen the picture shows on.
HWND MakeHostWindow(const char* title, int width, int height) {
  static ATOM atom = 0;
  if (!atom) {
    WNDCLASS wc{};
    wc.lpfnWndProc = PictureWindowProc;
    wc.lpszClassName = "ZodoroduDemo";
    atom = RegisterClass(&wc);
    if (!atom) return 0;
  }
  HWND hwnd = CreateWindowEx(0, "ZodoroduDemo", title, WS_OVERLAPPED | WS_VISIBLE, 0, 0, width, height, 0, 0, 0,
                             nullptr);
  if (hwnd) UpdateWindow(hwnd);
  return hwnd;
}

// ---- charts ----

struct ChartType {
  int32_t type;
  const char* name;
};
const ChartType kChartTypes[] = {
    {ZUOT_GRAPH, "graph"},   {ZUOT_PIECHART, "piechart"}, {ZUOT_SGRAPH, "sgraph"},
    {ZUOT_PGRAPH, "pgraph"}, {ZUOT_SGRAPH3D, "sgraph3d"},
};

// Titles, sizes and Y data of 2 subsets × 5 points.
void FillChart(int32_t chart, const char* name) {
  const float data[10] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 10, 20, 30, 40, 50};
  std::string title = std::string("Demo ") + name;
  ZUszset(chart, ZUP_szMAINTITLE, title.c_str());
  ZUszset(chart, ZUP_szSUBTITLE, "two subsets of five points");
  ZUnset(chart, ZUP_nSUBSETS, 2);
  ZUnset(chart, ZUP_nPOINTS, 5);
  ZUvset(chart, ZUP_faYDATA, data, 10);
  // An SGraph places each point at its X value: without them both subsets would fall on the
  // sample X values of a new object.
  if (ZUnget(chart, ZUP_nOBJECTTYPE) == ZUOT_SGRAPH) {
    const float x[10] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    ZUvset(chart, ZUP_faXDATA, x, 10);
  }
}

// Each type: made windowless, filled, saved to <name>.zuc, then made again from the file
// as a child window of the host window, and read back there.
void ChartStep(const ChartType& t, HWND parent) {
  RECT rect{0, 0, 400, 300};
  int32_t chart = ZUcreate(t.type, 0, &rect, 0, 1);
  if (!chart) {
    Report(false, t.name, "ZUcreate made nothing");
    return;
  }
  FillChart(chart, t.name);

  // The state in memory, loaded into a fresh object of the same type.
  HGLOBAL block = 0;
  DWORD streamBytes = 0;
  bool stored = ZUstore(chart, &block, &streamBytes) == 1;
  int32_t copy = ZUcreate(t.type, 0, &rect, 0, 2);
  char copyTitle[1024] = "";
  if (stored && copy && ZUload(copy, &block) == 1) ZUszget(copy, ZUP_szMAINTITLE, copyTitle);
  if (copy) ZUdestroy(copy);
  if (block) GlobalFree(block);

  std::string path = OutPath((std::string(t.name) + ".zuc").c_str());
  bool saved = ZUsavetofile(chart, path.c_str()) == 1;
  ZUdestroy(chart);

  int32_t again = saved ? ZUcreatefromfile(path.c_str(), parent, &rect, 100 + t.type) : 0;
  char title[1024] = "";
  float y[10] = {};
  int32_t type = 0, points = 0;
  if (again) {
    ZUszget(again, ZUP_szMAINTITLE, title);
    type = ZUnget(again, ZUP_nOBJECTTYPE);
    points = ZUnget(again, ZUP_nPOINTS);
    if (ZUvget(again, ZUP_faYDATA, nullptr) == static_cast<int32_t>(sizeof y)) ZUvget(again, ZUP_faYDATA, y);
    ZUdestroy(again);
  }
  bool ok = stored && saved && again && type == t.type && points == 5 && y[9] == 50.0f &&
            std::strcmp(title, copyTitle) == 0;
  Report(ok, t.name,
         Format("%s (%ld bytes; stream of %lu loads back as \"%s\"); from the file: window %u, type %d, "
                "\"%s\", %d points, last Y %g",
                path.c_str(), FileSize(path), static_cast<unsigned long>(streamBytes), copyTitle,
                static_cast<unsigned>(again), type, title, points, y[9]));
}

// A windowed chart: one data cell set by subset and point and read by its flat index,
// a range read, and the common settings in one record.
void WindowedChartStep(HWND parent) {
  RECT rect{10, 10, 310, 210};
  int32_t chart = ZUcreate(ZUOT_GRAPH, WS_CHILD | WS_VISIBLE, &rect, parent, 7);
  FillChart(chart, "graph");
  const float value = 99.0f;
  float cell = 0, range[3] = {};
  bool ok = chart && ZUvsetcellEx(chart, ZUP_faYDATA, 1, 4, &value) == 1 &&
            ZUvgetcell(chart, ZUP_faYDATA, 9, &cell) == 1 && ZUvgetEx(chart, ZUP_faYDATA, 7, 3, range) == 1;
  ZUGLOBALPROPS props{};
  ok = ok && ZUgetglobal(chart, &props) == 1;
  Report(ok && cell == 99.0f && range[0] == 30.0f && props.nSUBSETS == 2, "windowed",
         Format("graph window %u: Y[1][4] = 99 reads back at cell 9 as %g, Y[7..9] = %g %g %g; "
                "%zu-byte record, \"%.47s\", %d × %d",
                static_cast<unsigned>(chart), cell, range[0], range[1], range[2], sizeof props, props.szMAINTITLE,
                props.nSUBSETS, props.nPOINTS));
  if (chart) ZUdestroy(chart);
}

// ---- chart images ----

// A host window that shows a windowless chart's image, as a host paints one: the 5000 by
// 5000 logical image stretched over its client area.
HMETAFILE g_chartPicture = 0;
LRESULT ChartPictureProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    RECT rc{};
    GetClientRect(hwnd, &rc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, rc.right, rc.bottom, nullptr);
    if (g_chartPicture) PlayMetaFile(dc, g_chartPicture);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Answers the text-export dialog with its defaults (list, tab, data and labels).
void AcceptTextExport(HWND modal, UINT kind, void*) {
  if (kind == HOST_MODAL_DIALOG && GetWindowLongPtr(modal, GWLP_USERDATA) == 131)
    SendMessage(modal, WM_COMMAND, IDOK, 0);
}

// Each type with a window and without: its image as a placeable metafile (4 × 3 inches), a
// BMP and a JPEG of 400 × 300 pixels, a capture of the window it shows in, a printed page
// (PDF, landscape letter, the chart filling the page less 2 % margins) and its data as text.
// The pie and polar gallery: each variant as a 400 x 400 window, captured to PNG.
struct GalleryChart {
  const char* name;
  int32_t type;
  void (*set)(int32_t chart);
  bool zoomDrag;
};

void SetPie(int32_t chart, const float* x, int n, int subsets) {
  ZUnset(chart, ZUP_nSUBSETS, subsets);
  ZUnset(chart, ZUP_nPOINTS, n / subsets);
  ZUvset(chart, ZUP_faXDATA, x, n);
}

const GalleryChart kGallery[] = {
    {"pie-flat", ZUOT_PIECHART, [](int32_t c) { ZUnset(c, ZUP_nDATASHADOWS, 0); }, false},
    {"pie-shadow", ZUOT_PIECHART, [](int32_t c) { ZUnset(c, ZUP_nDATASHADOWS, 1); }, false},
    {"pie-3d", ZUOT_PIECHART, [](int32_t c) { ZUnset(c, ZUP_nDATASHADOWS, 2); }, false},
    {"pie-grouped", ZUOT_PIECHART,
     [](int32_t c) {
       const float x[] = {50, 30, 15, 3, 2};
       SetPie(c, x, 5, 1);
       ZUnset(c, ZUP_nGROUPPERCENT, 5);
       ZUnset(c, ZUP_nDATASHADOWS, 0);
     },
     false},
    {"pie-exploded", ZUOT_PIECHART,
     [](int32_t c) {
       const float flags[] = {0, 1, 0, 0};
       ZUvset(c, ZUP_faYDATA, flags, 4);
     },
     false},
    {"pie-multi", ZUOT_PIECHART,
     [](int32_t c) {
       const float x[] = {100, 150, 75, 175, 10, 20, 30, 40};
       SetPie(c, x, 8, 2);
       ZUnset(c, ZUP_nSUBSETSCROLLPOS, 2);
     },
     false},
    {"polar", ZUOT_PGRAPH, [](int32_t) {}, false},
    {"polar-inverted-top", ZUOT_PGRAPH,
     [](int32_t c) {
       ZUnset(c, ZUP_nDATAMARKERSTYLE, 90);
       ZUnset(c, ZUP_nXAXISINVERT, 1);
     },
     false},
    {"smith", ZUOT_PGRAPH,
     [](int32_t c) {
       ZUnset(c, ZUP_nPGRAPHMODE, 1);
       ZUnset(c, ZUP_nGRIDINFRONT, 1);
     },
     false},
    {"polar-stacked", ZUOT_PGRAPH,
     [](int32_t c) {
       float x[24], y[24];
       for (int s = 0; s < 3; ++s)
         for (int p = 0; p < 8; ++p) {
           x[s * 8 + p] = static_cast<float>(p * 45);
           y[s * 8 + p] = static_cast<float>(1 + s + p % 3);
         }
       ZUnset(c, ZUP_nPGRAPHMODE, 2);
       ZUnset(c, ZUP_nSUBSETS, 3);
       ZUnset(c, ZUP_nPOINTS, 8);
       ZUvset(c, ZUP_faXDATA, x, 24);
       ZUvset(c, ZUP_faYDATA, y, 24);
       ZUszset(c, ZUP_szTABLEWIDTHVALUE, "Wind|rose");
     },
     false},
    {"polar-zoomed", ZUOT_PGRAPH, [](int32_t c) { ZUnset(c, ZUP_nZOOMMODE, 1); }, true},
};

void GalleryStep(const GalleryChart& g, HWND parent) {
  RECT rect{0, 0, 400, 400};
  const int32_t chart = ZUcreate(g.type, WS_CHILD | WS_VISIBLE, &rect, parent, 300);
  if (!chart) {
    Report(false, g.name, "ZUcreate made nothing");
    return;
  }
  HWND w = static_cast<HWND>(chart);
  ShowScrollBar(w, SB_BOTH, FALSE);
  g.set(chart);
  ZUreinitialize(chart);
  ZUresetimage(chart, 0, 0);
  UpdateWindow(w);
  if (g.zoomDrag) {
    // A person drags a box over the upper right of the circle.
    HostMouseMove(w, 200, 120);
    HostDrag(w, 0, 200, 120, 300, 220, 6);
    HostPumpMessages();
  }
  const std::string png = OutPath((std::string("gallery-") + g.name + ".png").c_str());
  const bool captured = HostCaptureWindowPNG(w, png.c_str()) != 0;
  Report(captured, g.name, Format("%s (%ld bytes)", png.c_str(), FileSize(png)));
  ZUdestroy(chart);
}

void ChartImagesStep(const ChartType& t, HWND parent, bool windowed) {
  RECT rect{0, 0, 400, 300};
  const int32_t chart = windowed ? ZUcreate(t.type, WS_CHILD | WS_VISIBLE, &rect, parent, 200 + t.type)
                                 : ZUcreate(t.type, 0, &rect, 0, 1);
  const std::string base = std::string(t.name) + (windowed ? "-window" : "-nowindow");
  if (!chart) {
    Report(false, base.c_str(), "ZUcreate made nothing");
    return;
  }
  FillChart(chart, t.name);
  ZUreinitialize(chart);  // settings changed: the host reinitializes before the image is built
  ZUresetimage(chart, 400, 300);

  const SIZE metaSize{10160, 7620};
  const SIZE pixels{400, 300};
  const std::string wmf = OutPath((base + ".wmf").c_str());
  const std::string bmp = OutPath((base + ".bmp").c_str());
  const std::string jpg = OutPath((base + ".jpg").c_str());
  const std::string png = OutPath((base + ".png").c_str());
  const std::string pdf = OutPath((base + ".pdf").c_str());
  const std::string txt = OutPath((base + ".txt").c_str());
  const bool wroteWmf = ZUcopymetatofile(chart, &metaSize, wmf.c_str()) == 1;
  const bool wroteBmp = ZUcopybitmaptofile(chart, &pixels, bmp.c_str()) == 1;
  const bool wroteJpg = ZUcopyjpegtofile(chart, &pixels, jpg.c_str()) == 1;

  bool captured = false;
  if (windowed) {
    ZUresetimage(chart, 0, 0);
    UpdateWindow(static_cast<HWND>(chart));
    captured = HostCaptureWindowPNG(static_cast<HWND>(chart), png.c_str()) != 0;
  } else {
    static ATOM atom = 0;
    if (!atom) {
      WNDCLASS wc{};
      wc.lpfnWndProc = ChartPictureProc;
      wc.lpszClassName = "ZodoroduDemoChart";
      atom = RegisterClass(&wc);
    }
    ZUresetimage(chart, 400, 300);
    g_chartPicture = ZUgetmeta(chart);
    HWND shown = CreateWindowEx(0, "ZodoroduDemoChart", base.c_str(), WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400,
                                300, 0, 0, 0, nullptr);
    if (shown) {
      UpdateWindow(shown);
      captured = HostCaptureWindowPNG(shown, png.c_str()) != 0;
      DestroyWindow(shown);
    }
    g_chartPicture = 0;
  }

  HostSetPrintDirectory(g_outDir.c_str());
  bool printed = ZUprintgraph(chart, 0, 0, 0, ZUPO_LANDSCAPE) == 1;
  char written[512] = "";
  HostGetPrintOutput(written, sizeof written);
  printed = printed && *written && std::rename(written, pdf.c_str()) == 0;

  HostSetModalHook(AcceptTextExport, nullptr);
  const bool exported = ZUlaunchtextexport(chart, TRUE, txt.c_str()) == 1;
  HostSetModalHook(nullptr, nullptr);
  ZUdestroy(chart);

  Report(wroteWmf && wroteBmp && wroteJpg && captured && printed && exported, base.c_str(),
         Format("%s %ld, %s %ld, %s %ld, %s %ld, %s %ld, %s %ld bytes", wmf.c_str(), FileSize(wmf), bmp.c_str(),
                FileSize(bmp), jpg.c_str(), FileSize(jpg), png.c_str(), FileSize(png), pdf.c_str(), FileSize(pdf),
                txt.c_str(), FileSize(txt)));
}

// ---- the test drawing, as a metafile ----

// Records a white page with a frame, a hatched rectangle, a three-slice pie, a polyline and
// a caption in Liberation Sans (Arial's metric twin) through a metafile DC, as a host that
// hands pictures around would.
HMETAFILE RecordTestDrawing() {
  HDC dc = CreateMetaFile(nullptr);
  if (!dc) return 0;
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, kPictureWidth, kPictureHeight, nullptr);
  SetBkMode(dc, TRANSPARENT);

  HPEN black = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  HGDIOBJ oldPen = SelectObject(dc, black);
  HGDIOBJ oldBrush = SelectObject(dc, white);
  Rectangle(dc, 0, 0, kPictureWidth, kPictureHeight);

  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 160));
  SelectObject(dc, hatch);
  Rectangle(dc, 20, 60, 150, 180);

  // The pie: centre (270, 130), radius 80; slices start on the right and run anticlockwise.
  const COLORREF colours[3] = {RGB(220, 40, 40), RGB(40, 160, 60), RGB(240, 190, 20)};
  const int ends[4][2] = {{350, 130}, {270, 50}, {214, 187}, {350, 130}};
  for (int i = 0; i < 3; ++i) {
    HBRUSH slice = CreateSolidBrush(colours[i]);
    SelectObject(dc, slice);
    Pie(dc, 190, 50, 350, 210, ends[i][0], ends[i][1], ends[i + 1][0], ends[i + 1][1]);
    SelectObject(dc, white);
    DeleteObject(slice);  // the next slice takes its slot in the metafile's object table
  }

  HPEN blue = CreatePen(PS_SOLID, 3, RGB(0, 0, 200));
  SelectObject(dc, blue);
  const POINT line[5] = {{20, 260}, {100, 220}, {180, 250}, {260, 230}, {380, 270}};
  Polyline(dc, line, 5);

  HFONT font = CreateFont(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Liberation Sans");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 0));
  const char caption[] = "Zodorodu drawing test";
  TextOut(dc, 20, 14, caption, static_cast<int>(sizeof caption - 1));

  SelectObject(dc, oldFont);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  HMETAFILE hmf = CloseMetaFile(dc);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(black), static_cast<HGDIOBJ>(white), static_cast<HGDIOBJ>(hatch),
                    static_cast<HGDIOBJ>(blue), static_cast<HGDIOBJ>(font)})
    DeleteObject(o);
  return hmf;
}

// The 22-byte placeable header: key, bounding box in metafile units, units per inch and
// a checksum, the XOR of its first ten words.
std::vector<uint8_t> PlaceableHeader(int width, int height, int unitsPerInch) {
  std::vector<uint8_t> h;
  PutDword(h, 0x9AC6CDD7);
  for (int w : {0, 0, 0, width, height, unitsPerInch}) PutWord(h, static_cast<uint16_t>(w));  // handle, box, units
  PutDword(h, 0);
  uint16_t sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= static_cast<uint16_t>(h[2 * i] | (h[2 * i + 1] << 8));
  PutWord(h, sum);
  return h;
}

// Records the drawing, reads its bits back with GetMetaFileBitsEx and writes the .wmf.
HMETAFILE MetafileStep() {
  HMETAFILE hmf = RecordTestDrawing();
  UINT size = hmf ? GetMetaFileBitsEx(hmf, 0, nullptr) : 0;
  std::vector<uint8_t> file = PlaceableHeader(kPictureWidth, kPictureHeight, 96);
  std::size_t headerBytes = file.size();
  file.resize(headerBytes + size);
  bool ok = size > 18 && GetMetaFileBitsEx(hmf, size, file.data() + headerBytes) == size;
  std::string path = OutPath("drawing.wmf");
  ok = ok && WriteBytes(path, file);
  Report(ok, "metafile",
         Format("%s (%ld bytes = 22-byte placeable header + %u-byte stream, 4.17 × 3.13 in)", path.c_str(),
                FileSize(path), size));
  return hmf;
}

// ---- the drawing played into a bitmap and a window ----

// Pixels of a DIB section read back top-down as 0x00RRGGBB.
std::vector<DWORD> PlayIntoBitmap(HMETAFILE hmf, int width, int height) {
  std::vector<DWORD> pixels;
  // A memory DC starts with a 1 × 1 monochrome bitmap: the colour bitmap must be made
  // compatible with the screen instead.
  HDC screen = GetDC(0);
  HBITMAP bmp = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(0, screen);
  HDC dc = CreateCompatibleDC(0);
  if (!dc || !bmp) {
    if (dc) DeleteDC(dc);
    if (bmp) DeleteObject(bmp);
    return pixels;
  }
  HGDIOBJ old = SelectObject(dc, bmp);
  PlayMetaFile(dc, hmf);
  SelectObject(dc, old);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  pixels.resize(static_cast<std::size_t>(width) * height);
  if (GetDIBits(dc, bmp, 0, height, pixels.data(), &info, DIB_RGB_COLORS) != height) pixels.clear();
  for (DWORD& p : pixels) p &= 0x00FFFFFF;
  DeleteObject(bmp);
  DeleteDC(dc);
  return pixels;
}

// A 24-bit bottom-up BMP file: file header, info header, rows padded to four bytes.
std::vector<uint8_t> BmpFile(const std::vector<DWORD>& pixels, int width, int height) {
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = stride * height;
  std::vector<uint8_t> f;
  PutWord(f, 0x4D42);  // "BM"
  PutDword(f, 14 + 40 + imageBytes);
  PutDword(f, 0);
  PutDword(f, 14 + 40);
  PutDword(f, 40);
  PutDword(f, width);
  PutDword(f, height);
  PutWord(f, 1);
  PutWord(f, 24);
  PutDword(f, BI_RGB);
  PutDword(f, imageBytes);
  PutDword(f, 3780);  // 96 dpi in pixels per metre
  PutDword(f, 3780);
  PutDword(f, 0);
  PutDword(f, 0);
  for (int y = height - 1; y >= 0; --y) {
    std::size_t rowStart = f.size();
    for (int x = 0; x < width; ++x) {
      DWORD p = pixels[static_cast<std::size_t>(y) * width + x];
      f.push_back(static_cast<uint8_t>(p));        // blue
      f.push_back(static_cast<uint8_t>(p >> 8));   // green
      f.push_back(static_cast<uint8_t>(p >> 16));  // red
    }
    f.resize(rowStart + stride, 0);
  }
  return f;
}

std::vector<DWORD> BitmapStep(HMETAFILE hmf) {
  std::vector<DWORD> pixels = PlayIntoBitmap(hmf, kPictureWidth, kPictureHeight);
  std::string path = OutPath("drawing.bmp");
  bool ok = !pixels.empty() && WriteBytes(path, BmpFile(pixels, kPictureWidth, kPictureHeight));
  // Inside the first slice, up and right of the pie's centre: red.
  DWORD red = ok ? pixels[100 * kPictureWidth + 310] : 0;
  Report(ok && red == 0xDC2828, "bitmap",
         Format("%s (%ld bytes, %d × %d, 24 bits); pixel (310,100) is #%06X", path.c_str(), FileSize(path),
                kPictureWidth, kPictureHeight, static_cast<unsigned>(red)));
  return pixels;
}

// The window paints the same metafile; its capture must match the bitmap pixel for pixel.
void WindowStep(HMETAFILE hmf, const std::vector<DWORD>& bitmap) {
  g_windowPicture = hmf;
  HWND hwnd = MakeHostWindow("Zodorodu drawing", kPictureWidth, kPictureHeight);
  std::string path = OutPath("drawing.png");
  bool ok = hwnd && HostCaptureWindowPNG(hwnd, path.c_str());

  std::vector<DWORD> shown(static_cast<std::size_t>(kPictureWidth) * kPictureHeight);
  int w = 0, h = 0;
  long differ = -1;
  if (hwnd && HostCaptureWindow(hwnd, shown.data(), static_cast<int>(shown.size()), &w, &h) > 0 &&
      w == kPictureWidth && h == kPictureHeight && bitmap.size() == shown.size()) {
    differ = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) differ += (shown[i] & 0xFFFFFF) != bitmap[i];
  }
  Report(ok && differ == 0, "window",
         Format("%s (%ld bytes, %d × %d); %ld pixels differ from the bitmap", path.c_str(), FileSize(path), w, h,
                differ));
  if (hwnd) DestroyWindow(hwnd);
  g_windowPicture = 0;
}

// ---- printing ----

// One page on the built-in PDF printer: the drawing scaled to the page width less
// one-inch margins.
void PrintStep(HMETAFILE hmf) {
  HostSetPrintDirectory(g_outDir.c_str());
  HDC dc = CreateDC("zupdf", "Zodorodu PDF", nullptr, nullptr);
  if (!dc) {
    Report(false, "print", "CreateDC made no printer DC");
    return;
  }
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  const int pageW = GetDeviceCaps(dc, HORZRES), pageH = GetDeviceCaps(dc, VERTRES);
  std::string path = OutPath("drawing.pdf");
  DOCINFO doc{};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = "Zodorodu drawing test";
  doc.lpszOutput = path.c_str();
  bool ok = StartDoc(dc, &doc) > 0 && StartPage(dc) > 0;
  if (ok) {
    const int width = pageW - 2 * dpi;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kPictureWidth, kPictureHeight, nullptr);
    SetViewportExtEx(dc, width, width * kPictureHeight / kPictureWidth, nullptr);
    SetViewportOrgEx(dc, dpi, dpi, nullptr);
    ok = PlayMetaFile(dc, hmf) && EndPage(dc) > 0;
  }
  ok = EndDoc(dc) > 0 && ok;
  DeleteDC(dc);
  char written[512] = "";
  HostGetPrintOutput(written, sizeof written);
  Report(ok && path == written, "print",
         Format("%s (%ld bytes, 1 page of %d × %d dots at %d dpi)", written, FileSize(written), pageW, pageH, dpi));
}

// ---- debug output, clipboard, global memory ----

struct DebugLog {
  std::string text;
  int count = 0;
};

void CatchDebug(const char* text, void* user) {
  auto* log = static_cast<DebugLog*>(user);
  log->text += text;
  ++log->count;
}

// Silent until switched on (through any chart: it acts on the library as a whole), then
// every message reaches the host's callback.
void DebugStep() {
  RECT rect{0, 0, 100, 100};
  int32_t chart = ZUcreate(ZUOT_GRAPH, 0, &rect, 0, 1);
  DebugLog log;
  HostSetDebugCallback(CatchDebug, &log);
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);  // switched off: nothing
  int before = log.count;
  ZUnset(chart, ZUP_nDEBUGOUTPUT, 1);
  ZUnget(12345, ZUP_nOBJECTTYPE);      // an unregistered handle reports itself
  ZUnset(chart, ZUP_nDEBUGOUTPUT, 0);
  HostSetDebugCallback(nullptr, nullptr);
  ZUdestroy(chart);
  std::string first = log.text.substr(0, log.text.find('\n'));
  Report(before == 0 && log.count > 0, "debug",
         Format("%d message(s) caught, first: \"%s\"", log.count, first.c_str()));
}

// Text through the clipboard, as a host pastes what a chart copies.
void ClipboardStep(HWND owner) {
  const char text[] = "Zodorodu clipboard text";
  HGLOBAL block = GlobalAlloc(GHND, sizeof text);
  if (char* p = static_cast<char*>(GlobalLock(block))) {
    std::memcpy(p, text, sizeof text);
    GlobalUnlock(block);
  }
  bool put = OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_TEXT, block) != 0;
  CloseClipboard();
  if (!put) GlobalFree(block);  // the clipboard owns the block only once it took it

  std::string back;
  if (OpenClipboard(owner)) {
    HANDLE data = GetClipboardData(CF_TEXT);
    if (const char* p = static_cast<const char*>(GlobalLock(data))) {
      back = p;
      GlobalUnlock(data);
    }
    CloseClipboard();
  }
  Report(put && back == text, "clipboard", Format("CF_TEXT read back: \"%s\"", back.c_str()));
}

// A host-owned movable block, as the library hands out stored charts; a freed one is refused.
void GlobalMemoryStep() {
  HGLOBAL block = GlobalAlloc(GHND, 64);
  std::size_t size = GlobalSize(block);
  GlobalFree(block);
  std::size_t afterFree = GlobalSize(block);
  Report(size == 64 && afterFree == 0, "memory",
         Format("a 64-byte block reports %zu bytes; freed, it reports %zu", size, afterFree));
}

bool MakeFolder(const char* path) { return ::mkdir(path, 0777) == 0 || errno == EEXIST; }

}  // namespace

// The 3D gallery (demo3d.cpp); answers its failures.
namespace {

// ---- the gallery ----

// Data for the gallery pictures: subsets × points of Y values with some shape, X values for
// the scientific and polar charts.
void GalleryData(int32_t chart, int subsets, int points, bool withX, double xFrom, double xStep) {
  ZUnset(chart, ZUP_nSUBSETS, subsets);
  ZUnset(chart, ZUP_nPOINTS, points);
  std::vector<float> y, x;
  for (int s = 0; s < subsets; ++s) {
    for (int p = 0; p < points; ++p) {
      y.push_back(static_cast<float>(20 + 10 * s + 8 * ((p * (s + 3)) % 7) + p));
      x.push_back(static_cast<float>(xFrom + xStep * p));
    }
  }
  ZUvset(chart, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  if (withX) ZUvset(chart, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
}

void GraphMethod(int32_t chart, int method) {
  GalleryData(chart, 3, 8, false, 0, 0);
  ZUnset(chart, ZUP_nPLOTTINGMETHOD, method);
}

// High, low and close of ten days: three subsets.
void HighLowClose(int32_t chart) {
  ZUnset(chart, ZUP_nSUBSETS, 3);
  ZUnset(chart, ZUP_nPOINTS, 10);
  std::vector<float> y;
  for (int s = 0; s < 3; ++s)
    for (int p = 0; p < 10; ++p) y.push_back(static_cast<float>(50 + 3 * (p % 4) + p + (s == 0 ? 6 : s == 1 ? -6 : 1)));
  ZUvset(chart, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  ZUnset(chart, ZUP_nHIGHLOWSTYLE, 3);  // high, low and close from the three subsets
  ZUnset(chart, ZUP_nPLOTTINGMETHOD, ZUGPM_HIGHLOW);
}

void Surface3D(int32_t chart, int mode, int method) {
  ZUnset(chart, ZUP_nPOLYGONMODE, mode);
  ZUnset(chart, ZUP_nPLOTTINGMETHOD, method);
  ZUnset(chart, ZUP_nROTATIONANGLE, 30);
  ZUnset(chart, ZUP_nELEVATION, 20);
  ZUnset(chart, ZUP_nSHADINGSTYLE, 1);
}

// One picture of the gallery: its file name (out/gallery/NAME.png and NAME.zuc), the chart
// type, the caption, and its settings; `notBuilt` says why a row has no picture yet. A row
// with a `dialog` launcher pictures that dialog, opened over its chart, instead of the chart;
// `opens` says how a person opens it in the viewer.
struct GalleryTableRow {
  const char* name;
  int32_t type;
  const char* caption;
  void (*setup)(int32_t chart);
  const char* notBuilt;
  int32_t (*dialog)(int32_t chart) = nullptr;
  const char* opens = nullptr;
  // A person's click in the dialog before its picture; a dialog the click opens is pictured
  // in its place.
  void (*click)(HWND dialog) = nullptr;
  // A picture of a step a person takes on the chart, in place of the chart alone.
  bool (*picture)(int32_t chart, const std::string& png) = nullptr;
};

bool PopupPicture(int32_t chart, const std::string& png);
bool ScrolledPicture(int32_t chart, const std::string& png);

// The tab of the sheet with that title, clicked.
void ClickTab(HWND sheet, const char* title) {
  HWND tabs = GetDlgItem(sheet, 0x3020);
  const int n = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[64] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    if (std::string(text) != title) continue;
    RECT r{};
    SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    HostClick(tabs, 0, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
}
const GalleryTableRow kGalleryTable[] = {
    {"graph-line", ZUOT_GRAPH, "Graph: lines", [](int32_t c) { GraphMethod(c, ZUGPM_LINE); }, nullptr},
    {"graph-bar", ZUOT_GRAPH, "Graph: bars", [](int32_t c) { GraphMethod(c, ZUGPM_BAR); }, nullptr},
    {"graph-stacked-bar", ZUOT_GRAPH, "Graph: stacked bars",
     [](int32_t c) {
       ZUnset(c, ZUP_nNOSTACKEDDATA, 0);  // the host says its data may be stacked
       GraphMethod(c, ZUGPM_BARSTACKED);
     },
     nullptr},
    {"graph-area", ZUOT_GRAPH, "Graph: area", [](int32_t c) { GraphMethod(c, ZUGPM_AREA); }, nullptr},
    {"graph-points-best-fit", ZUOT_GRAPH, "Graph: points with a best-fit line",
     [](int32_t c) { GraphMethod(c, ZUGPM_POINTSPLUSBFL); }, nullptr},
    {"graph-high-low-close", ZUOT_GRAPH, "Graph: high, low and close", HighLowClose, nullptr},
    {"graph-data-table", ZUOT_GRAPH, "Graph: lines with the data table",
     [](int32_t c) {
       GraphMethod(c, ZUGPM_LINE);
       ZUnset(c, ZUP_nGRAPHANDTABLE, 2);
     },
     nullptr},
    {"sgraph-numeric-x", ZUOT_SGRAPH, "SGraph: numeric X axis",
     [](int32_t c) { GalleryData(c, 2, 12, true, 0.5, 1.25); }, nullptr},
    {"sgraph-log-x", ZUOT_SGRAPH, "SGraph: logarithmic X axis",
     [](int32_t c) {
       GalleryData(c, 2, 12, true, 1, 0);
       std::vector<float> x;
       for (int s = 0; s < 2; ++s)
         for (int p = 0; p < 12; ++p) x.push_back(static_cast<float>(std::pow(2.0, p)));
       ZUvset(c, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
       ZUnset(c, ZUP_nXAXISSCALETYPE, 2);
     },
     nullptr},
    {"sgraph-date-x", ZUOT_SGRAPH, "SGraph: date/time X axis",
     [](int32_t c) {
       GalleryData(c, 2, 12, true, 45000.0, 7.0);  // weekly, from March 2023
       ZUnset(c, ZUP_nDATETIMEMODE, 1);
     },
     nullptr},
    {"sgraph-contour-colours", ZUOT_SGRAPH, "SGraph: contour colours",
     [](int32_t c) {
       // A grid: subset s is the row y = s, point p the column x = p, Z the height there.
       const int rows = 20, cols = 24;
       ZUnset(c, ZUP_nSUBSETS, rows);
       ZUnset(c, ZUP_nPOINTS, cols);
       std::vector<float> x, y, z;
       for (int s = 0; s < rows; ++s)
         for (int p = 0; p < cols; ++p) {
           x.push_back(static_cast<float>(p));
           y.push_back(static_cast<float>(s));
           z.push_back(static_cast<float>(50 + 30 * std::sin(p / 4.0) * std::cos(s / 5.0) + p));
         }
       ZUnset(c, ZUP_nDATAORDER, 1);
       ZUvset(c, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
       ZUvset(c, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
       ZUvset(c, ZUP_faZDATA, z.data(), static_cast<int32_t>(z.size()));
       ZUnset(c, ZUP_nALLOWCONTOURCOLORS, 1);
       ZUnset(c, ZUP_nPLOTTINGMETHOD, ZUGPM_CONTOURCOLORS);
     },
     nullptr},
    {"pgraph-polar", ZUOT_PGRAPH, "PGraph: polar",
     [](int32_t c) {
       GalleryData(c, 2, 36, true, 0, 10);
       ZUnset(c, ZUP_nPGRAPHMODE, 0);
     },
     nullptr},
    {"pgraph-smith", ZUOT_PGRAPH, "PGraph: Smith chart",
     [](int32_t c) {
       GalleryData(c, 1, 12, true, 0.1, 0.2);
       ZUnset(c, ZUP_nPGRAPHMODE, 1);
     },
     nullptr},
    {"pie-grouped", ZUOT_PIECHART, "PieChart: small slices grouped",
     [](int32_t c) {
       const float y[9] = {40, 25, 15, 8, 4, 3, 2, 2, 1};
       ZUnset(c, ZUP_nSUBSETS, 1);
       ZUnset(c, ZUP_nPOINTS, 9);
       ZUvset(c, ZUP_faYDATA, y, 9);
       ZUnset(c, ZUP_nGROUPPERCENT, 5);
     },
     nullptr},
    {"pie-exploded", ZUOT_PIECHART, "PieChart: an exploded slice",
     [](int32_t c) {
       const float flags[] = {0, 1, 0, 0};  // Y data of a pie: the exploded slices
       ZUvset(c, ZUP_faYDATA, flags, 4);
     },
     nullptr},
    {"graph-30-subsets", ZUOT_GRAPH, "Graph: 30 subsets",
     [](int32_t c) {
       const int subsets = 30, points = 12;
       ZUnset(c, ZUP_nSUBSETS, subsets);
       ZUnset(c, ZUP_nPOINTS, points);
       std::vector<float> y;
       for (int s = 0; s < subsets; ++s)
         for (int p = 0; p < points; ++p) y.push_back(static_cast<float>(20 + 3 * s + 8 * std::sin(p * 0.7 + s)));
       ZUvset(c, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
     },
     nullptr},
    {"graph-100000-points", ZUOT_GRAPH, "Graph: 100,000 points",
     [](int32_t c) {
       const int points = 100000;
       ZUnset(c, ZUP_nSUBSETS, 1);
       ZUnset(c, ZUP_nPOINTS, points);
       std::vector<float> y;
       for (int p = 0; p < points; ++p) y.push_back(static_cast<float>(50 + 30 * std::sin(p / 4000.0) + (p % 97) * 0.2));
       ZUvset(c, ZUP_faYDATA, y.data(), points);
     },
     nullptr},
    {"pie-40-slices", ZUOT_PIECHART, "PieChart: 40 slices",
     [](int32_t c) {
       ZUnset(c, ZUP_nSUBSETS, 1);
       ZUnset(c, ZUP_nPOINTS, 40);
       std::vector<float> x;
       for (int i = 0; i < 40; ++i) x.push_back(static_cast<float>(1 + (i * 7) % 11));
       ZUvset(c, ZUP_faXDATA, x.data(), 40);
     },
     nullptr},
    {"sgraph3d-wireframe", ZUOT_SGRAPH3D, "SGraph3D: wire frame",
     [](int32_t c) { Surface3D(c, 1, ZU3DPM_WIREFRAME); }, nullptr},
    {"sgraph3d-shaded-surface", ZUOT_SGRAPH3D, "SGraph3D: shaded surface",
     [](int32_t c) { Surface3D(c, 1, ZU3DPM_SURFACESHADING); }, nullptr},
    {"sgraph3d-contour-surface", ZUOT_SGRAPH3D, "SGraph3D: surface with contour colours",
     [](int32_t c) { Surface3D(c, 1, ZU3DPM_SURFACECONTOUR); }, nullptr},
    {"sgraph3d-bars", ZUOT_SGRAPH3D, "SGraph3D: bars", [](int32_t c) { Surface3D(c, 2, ZU3DPM_SURFACESHADING); },
     nullptr},
    {"sgraph3d-scatter", ZUOT_SGRAPH3D, "SGraph3D: scatter of points and lines",
     [](int32_t c) { Surface3D(c, 4, ZU3DPM_POINTSPLUSLINES); }, nullptr},
    {"sgraph3d-bars-turned-high", ZUOT_SGRAPH3D, "SGraph3D: bars turned to 200 degrees, seen from high above",
     [](int32_t c) {
       Surface3D(c, 2, ZU3DPM_SURFACESHADING);
       ZUnset(c, ZUP_nROTATIONANGLE, 200);
       ZUnset(c, ZUP_nELEVATION, 50);
     },
     nullptr},
    {"dialog-customization", ZUOT_GRAPH, "The customization sheet",
     [](int32_t c) {
       ZUszset(c, ZUP_szMAINTITLE, "Monthly sales");  // the sheet's caption names the chart
       GraphMethod(c, ZUGPM_LINE);
     },
     nullptr, ZUlaunchcustomize, "double-click the chart"},
    {"dialog-export", ZUOT_GRAPH, "The export dialog",
     [](int32_t c) {
       ZUszset(c, ZUP_szMAINTITLE, "Monthly sales");
       GraphMethod(c, ZUGPM_BAR);
     },
     nullptr, ZUlaunchexport, "choose Export from the right button's menu"},
    {"dialog-customization-font-tab", ZUOT_GRAPH, "The customization sheet after a click on its Font tab",
     [](int32_t c) {
       ZUszset(c, ZUP_szMAINTITLE, "Monthly sales");
       GraphMethod(c, ZUGPM_LINE);
     },
     nullptr, ZUlaunchcustomize, "double-click the chart, then click the Font tab",
     [](HWND sheet) { ClickTab(sheet, "Font"); }},
    {"dialog-export-browse", ZUOT_GRAPH, "The export dialog's Browse: where the file goes",
     [](int32_t c) {
       ZUszset(c, ZUP_szMAINTITLE, "Monthly sales");
       GraphMethod(c, ZUGPM_BAR);
     },
     nullptr, ZUlaunchexport, "in the export dialog, click File, then Browse",
     [](HWND dialog) {
       // The save-file dialog lists the working folder: an empty one of a fixed name, so that
       // the picture is the same everywhere.
       char before[4096] = {};
       const bool moved = getcwd(before, sizeof before) &&
                          (::mkdir("/tmp/zodorodu-dialog-scene", 0755) == 0 || errno == EEXIST) &&
                          chdir("/tmp/zodorodu-dialog-scene") == 0;
       HostClick(GetDlgItem(dialog, 1025), 0, 4, 4);  // File
       HostClick(GetDlgItem(dialog, 1030), 0, 4, 4);  // Browse
       if (moved && chdir(before) != 0) Report(false, "gallery", "cannot go back to the working folder");
     }},
    {"popup-viewing-style", ZUOT_GRAPH, "The popup menu with its Viewing Style submenu open",
     [](int32_t c) {
       ZUszset(c, ZUP_szMAINTITLE, "Monthly sales");
       GraphMethod(c, ZUGPM_BAR);
     },
     nullptr, nullptr, "click it with the right button and rest the pointer on Viewing Style", nullptr,
     PopupPicture},
    {"sgraph3d-scrolled", ZUOT_SGRAPH3D, "SGraph3D after its scroll bars turned and tilted it",
     [](int32_t c) {
       Surface3D(c, 1, ZU3DPM_SURFACESHADING);
       ZUnset(c, ZUP_nROTATIONSCROLLBAR, 1);
       ZUnset(c, ZUP_nELEVATIONSCROLLBAR, 1);
     },
     nullptr, nullptr, "press the arrows of its scroll bars", nullptr, ScrolledPicture},
};

// Pieces of windows put together as they lie on the screen, in a window of their own that
// is captured: the chart with the popup menus open over it.
struct Piece {
  std::vector<DWORD> pixels;
  int width = 0, height = 0, x = 0, y = 0;
};
std::vector<Piece>* g_pieces = nullptr;

bool Take(HWND hwnd, POINT origin, std::vector<Piece>* into) {
  Piece p;
  int n = HostCaptureWindow(hwnd, nullptr, 0, &p.width, &p.height);
  if (n <= 0) return false;
  p.pixels.resize(static_cast<size_t>(n));
  if (HostCaptureWindow(hwnd, p.pixels.data(), n, &p.width, &p.height) <= 0) return false;
  RECT r;
  GetWindowRect(hwnd, &r);
  p.x = r.left - origin.x;
  p.y = r.top - origin.y;
  into->push_back(std::move(p));
  return true;
}

LRESULT PiecesProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT || !g_pieces) return DefWindowProc(h, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  HDC mem = CreateCompatibleDC(dc);
  for (const Piece& p : *g_pieces) {
    HBITMAP bmp = CreateBitmap(p.width, p.height, 1, 32, p.pixels.data());
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(dc, p.x, p.y, p.width, p.height, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
  }
  DeleteDC(mem);
  EndPaint(h, &ps);
  return 0;
}

bool PiecesPicture(std::vector<Piece>& pieces, const std::string& png) {
  int w = 0, h = 0;
  for (const Piece& p : pieces) {
    w = std::max(w, p.x + p.width);
    h = std::max(h, p.y + p.height);
  }
  WNDCLASS wc{};
  wc.lpfnWndProc = PiecesProc;
  wc.lpszClassName = "ZuDemoPieces";
  RegisterClass(&wc);
  HWND shown = CreateWindowEx(0, "ZuDemoPieces", "", WS_POPUP, 0, 0, w, h, 0, 0, 0, nullptr);
  g_pieces = &pieces;
  ShowWindow(shown, SW_SHOWNA);
  UpdateWindow(shown);
  const bool ok = HostCaptureWindowPNG(shown, png.c_str()) != FALSE;
  g_pieces = nullptr;
  DestroyWindow(shown);
  return ok;
}

// The chart's popup menu opened with the right button, and its Viewing Style submenu opened
// from it with the keys, as a person sees them over the chart.
bool PopupPicture(int32_t chart, const std::string& png) {
  struct Shot {
    int32_t chart;
    const std::string* png;
    bool ok;
  } shot{chart, &png, false};
  HostSetModalHook(
      [](HWND modal, UINT kind, void* user) {
        auto* s = static_cast<Shot*>(user);
        if (kind != HOST_MODAL_POPUPMENU) {
          HostEndModal(modal, 0);
          return;
        }
        HMENU menu = static_cast<HMENU>(SendMessage(modal, MN_GETHMENU, 0, 0));
        // Down to the submenu that holds Monochrome, Right to open it.
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
          if (GetMenuItemID(menu, i) != 0) SendMessage(modal, WM_KEYDOWN, VK_DOWN, 0);
          HMENU sub = GetSubMenu(menu, i);
          if (sub && GetMenuState(sub, ZUMC_VIEWMONOCHROME, MF_BYCOMMAND) != 0xFFFFFFFFu) break;
        }
        SendMessage(modal, WM_KEYDOWN, VK_RIGHT, 0);
        SendMessage(modal, WM_KEYDOWN, VK_DOWN, 0);
        HostPumpMessages();
        std::vector<Piece> pieces;
        POINT origin{0, 0};
        HWND view = static_cast<HWND>(s->chart);
        ClientToScreen(view, &origin);
        bool ok = Take(view, origin, &pieces);
        // The menu windows, bottom first.
        std::vector<HWND> menus;
        for (HWND w = GetWindow(modal, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
          char cls[16] = "";
          GetClassName(w, cls, sizeof cls);
          if (std::strcmp(cls, "#32768") == 0 && IsWindowVisible(w)) menus.push_back(w);
        }
        if (menus.size() >= 2 && menus.front() != modal) std::reverse(menus.begin(), menus.end());
        for (HWND m : menus) ok = Take(m, origin, &pieces) && ok;
        s->ok = ok && menus.size() == 2 && PiecesPicture(pieces, *s->png);
        HostEndModal(modal, 0);
      },
      &shot);
  HostClick(static_cast<HWND>(chart), 1, 120, 90);
  HostSetModalHook(nullptr, nullptr);
  return shot.ok;
}

// The 3D chart turned by its horizontal scroll bar and tilted by its vertical one.
bool ScrolledPicture(int32_t chart, const std::string& png) {
  HWND w = static_cast<HWND>(chart);
  bool ok = true;
  for (int i = 0; i < 6; ++i) ok = HostScrollBar(w, SB_HORZ, SB_PAGEDOWN, 0) && ok;
  for (int i = 0; i < 3; ++i) ok = HostScrollBar(w, SB_VERT, SB_LINEUP, 0) && ok;
  UpdateWindow(w);
  return ok && HostCaptureWindowPNG(w, png.c_str()) != FALSE;
}

// The dialog a row's launcher opens, captured as the library draws it when it opens, and
// closed again with Cancel.
bool DialogPicture(const GalleryTableRow& row, int32_t chart, const std::string& png) {
  struct Shot {
    const std::string* png;
    void (*click)(HWND);
    bool taken;
    bool ok;
  } shot{&png, row.click, false, false};
  HostSetModalHook(
      [](HWND modal, UINT kind, void* user) {
        auto* s = static_cast<Shot*>(user);
        if (!s->taken && s->click) {
          void (*click)(HWND) = s->click;
          s->click = nullptr;
          click(modal);  // a dialog it opens runs this hook in turn, and is pictured there
        }
        if (!s->taken && (kind == HOST_MODAL_PROPERTYSHEET || kind == HOST_MODAL_DIALOG ||
                          kind == HOST_MODAL_COMMONDIALOG)) {
          s->taken = true;
          HostPumpMessages();  // its first painting
          s->ok = HostCaptureWindowPNG(modal, s->png->c_str()) != FALSE;
        }
        HostEndModal(modal, IDCANCEL);
      },
      &shot);
  row.dialog(chart);
  HostSetModalHook(nullptr, nullptr);
  return shot.taken && shot.ok;
}

std::vector<std::string>* g_galleryDebug = nullptr;

// Each row's picture as the library draws it now (640 × 480, the chart window captured) and
// its chart file; index.txt lists every row, with what the library said it has not built.
void GalleryTableStep(HWND parent) {
  std::string dir = OutPath("gallery");
  ::mkdir(dir.c_str(), 0777);
  std::FILE* index = std::fopen((dir + "/index.txt").c_str(), "w");
  for (const GalleryTableRow& row : kGalleryTable) {
    if (!row.setup) {
      Report(true, "gallery", Format("%s: not built (%s)", row.name, row.notBuilt));
      if (index) std::fprintf(index, "%s\t%s\tnot built: %s\n", row.name, row.caption, row.notBuilt);
      continue;
    }
    std::vector<std::string> said;
    g_galleryDebug = &said;
    HostSetDebugCallback([](const char* text, void*) { if (g_galleryDebug) g_galleryDebug->push_back(text); },
                         nullptr);
    RECT rect{0, 0, 640, 480};
    int32_t chart = ZUcreate(row.type, WS_CHILD | WS_VISIBLE, &rect, parent, 500);
    bool ok = chart != 0;
    std::string png = dir + "/" + row.name + ".png", zuc = dir + "/" + row.name + ".zuc";
    if (ok) {
      ZUszset(chart, ZUP_szMAINTITLE, row.caption);
      row.setup(chart);
      ZUreinitialize(chart);
      ZUresetimage(chart, 0, 0);
      UpdateWindow(static_cast<HWND>(chart));
      ok = row.picture  ? row.picture(chart, png)
           : row.dialog ? DialogPicture(row, chart, png)
                        : HostCaptureWindowPNG(static_cast<HWND>(chart), png.c_str());
      ok = ok && ZUsavetofile(chart, zuc.c_str()) == 1;
      ZUdestroy(chart);
    }
    HostSetDebugCallback(nullptr, nullptr);
    g_galleryDebug = nullptr;
    std::string missing;
    for (const std::string& t : said) {
      size_t at = t.find("not built yet: ");
      if (at == std::string::npos) continue;
      std::string what = t.substr(at + 15);
      while (!what.empty() && what.back() == '\n') what.pop_back();
      missing += (missing.empty() ? "" : "; ") + what;
    }
    Report(ok, "gallery", Format("%s (%ld bytes) and %s%s%s", png.c_str(), FileSize(png), zuc.c_str(),
                                 missing.empty() ? "" : "; the library has not built: ", missing.c_str()));
    if (index)
      std::fprintf(index, "%s\t%s\t%s%s%s%s\n", row.name, row.caption, missing.empty() ? "drawn" : "not built: ",
                   missing.c_str(), row.opens ? "\t" : "", row.opens ? row.opens : "");
  }
  if (index) std::fclose(index);
}

}  // namespace

int Gallery3DStep(const std::string& outDir, HWND parent);
int DialogCapturesStep(const std::string& outDir, HWND parent);

int main(int argc, char** argv) {
  g_outDir = argc > 1 ? argv[1] : "out";
  if (!MakeFolder(g_outDir.c_str())) {
    std::fprintf(stderr, "zodorodu demo: cannot make %s: %s\n", g_outDir.c_str(), std::strerror(errno));
    return 1;
  }
  std::printf("zodorodu demo: writing into %s\n", g_outDir.c_str());

  SerialDatesStep();

  HWND host = MakeHostWindow("Zodorodu demo", 640, 480);
  Report(host != 0, "host window", Format("window %u, the parent of chart windows", static_cast<unsigned>(host)));
  // First, so that the library's "not built yet" notes (said once per process) reach it.
  GalleryTableStep(host);
  for (const ChartType& t : kChartTypes) ChartStep(t, host);
  WindowedChartStep(host);
  g_failures += WriteChartGallery(g_outDir.c_str(), host);
  for (const ChartType& t : kChartTypes) {
    ChartImagesStep(t, host, false);
    ChartImagesStep(t, host, true);
  }
  for (const GalleryChart& g : kGallery) GalleryStep(g, host);
  g_failures += Gallery3DStep(g_outDir, host);
  g_failures += DialogCapturesStep(g_outDir, host);

  HMETAFILE hmf = MetafileStep();
  if (hmf) {
    std::vector<DWORD> pixels = BitmapStep(hmf);
    WindowStep(hmf, pixels);
    PrintStep(hmf);
    DeleteMetaFile(hmf);
  }

  DebugStep();
  ClipboardStep(host);
  GlobalMemoryStep();
  if (host) DestroyWindow(host);

  std::printf("%s\n", g_failures ? "zodorodu demo: some steps failed" : "zodorodu demo: every step passed");
  return g_failures ? 1 : 0;
}
