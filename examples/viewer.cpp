// zu_view: shows a chart object file in a window of its own.
//
//   zu_view [--capture OUT.png] [--size WxH] CHART.zuc
//
// On a display the window stays until it is closed; the chart's own popup menu, sheet,
// export and printing work in it, and each notification the chart sends is printed by name.
// With --capture the window is rendered headless, written to OUT.png, and the program ends.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HWND g_chart = 0;

const char* NotificationName(unsigned code) {
  switch (code) {
    case ZUWN_CURSORMOVED: return "ZUWN_CURSORMOVED";
    case ZUWN_LBUTTONDOWN: return "ZUWN_LBUTTONDOWN";
    case ZUWN_LBUTTONDBLCLK: return "ZUWN_LBUTTONDBLCLK";
    case ZUWN_SETFOCUS: return "ZUWN_SETFOCUS";
    case ZUWN_KILLFOCUS: return "ZUWN_KILLFOCUS";
    case ZUWN_CUSTOMSREINIT: return "ZUWN_CUSTOMSREINIT";
    case ZUWN_ZOOMIN: return "ZUWN_ZOOMIN";
    case ZUWN_UNDOZOOM: return "ZUWN_UNDOZOOM";
    case ZUWN_RBUTTONDOWN: return "ZUWN_RBUTTONDOWN";
    case ZUWN_MOUSEMOVE: return "ZUWN_MOUSEMOVE";
    case ZUWN_RBUTTONDBLCLK: return "ZUWN_RBUTTONDBLCLK";
    case ZUWN_LBUTTONUP: return "ZUWN_LBUTTONUP";
    case ZUWN_RBUTTONUP: return "ZUWN_RBUTTONUP";
    case ZUWN_CURSORSTEPPED: return "ZUWN_CURSORSTEPPED";
    case ZUWN_CUSTOMIZEDONE: return "ZUWN_CUSTOMIZEDONE";
    case ZUWN_POPUPCOMMAND: return "ZUWN_POPUPCOMMAND";
    case ZUWN_KEYDOWN: return "ZUWN_KEYDOWN";
    default: return nullptr;
  }
}

LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      // The chart fills the window.
      if (g_chart && IsWindow(g_chart)) MoveWindow(g_chart, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    case WM_COMMAND:
      if (static_cast<HWND>(lp) == g_chart) {
        if (const char* name = NotificationName(HIWORD(wp))) {
          std::printf("%s\n", name);
          std::fflush(stdout);
        }
      }
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

int Usage() {
  std::fprintf(stderr, "usage: zu_view [--capture OUT.png] [--size WxH] CHART.zuc\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* capture = nullptr;
  const char* file = nullptr;
  int width = 640, height = 480;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--capture") == 0 && i + 1 < argc) {
      capture = argv[++i];
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 32 || height < 32 || width > 4096 ||
          height > 4096)
        return Usage();
    } else if (argv[i][0] == '-' || file) {
      return Usage();
    } else {
      file = argv[i];
    }
  }
  if (!file) return Usage();
  // A capture is made headless whatever DISPLAY says; the choice is made at the first call.
  if (capture) setenv("ZU_DISPLAY", "headless", 1);
  if (!capture && HostDisplayKind() != HOST_DISPLAY_X11) {
    std::fprintf(stderr,
                 "zu_view: no display to show the chart on (DISPLAY is not set, its X server does not answer, or "
                 "ZU_DISPLAY=headless); use --capture OUT.png to write a picture instead\n");
    return 2;
  }

  WNDCLASS wc{};
  wc.lpfnWndProc = HostProc;
  wc.lpszClassName = "ZuViewHost";
  wc.hbrBackground = static_cast<HBRUSH>(5 + 1);  // the window colour
  RegisterClass(&wc);
  const char* slash = std::strrchr(file, '/');
  std::string title = slash ? slash + 1 : file;
  HWND host = CreateWindowEx(0, "ZuViewHost", title.c_str(), WS_OVERLAPPED, 0, 0, width, height, 0, 0, 0, nullptr);
  if (!host) {
    std::fprintf(stderr, "zu_view: cannot make the window\n");
    return 1;
  }
  RECT rc;
  GetClientRect(host, &rc);
  g_chart = static_cast<HWND>(ZUcreatefromfile(file, host, &rc, 1));
  if (!g_chart) {
    std::fprintf(stderr, "zu_view: %s is no chart file this library can read\n", file);
    DestroyWindow(host);
    return 1;
  }
  ShowWindow(host, SW_SHOW);
  UpdateWindow(host);

  if (capture) {
    HostPumpMessages();
    bool ok = HostCaptureWindowPNG(host, capture);
    if (!ok) std::fprintf(stderr, "zu_view: cannot write %s\n", capture);
    DestroyWindow(host);
    return ok ? 0 : 1;
  }

  MSG m;
  while (GetMessage(&m, 0, 0, 0) > 0) {
    if (ZUfilterdllmsg(&m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
    if (!PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) ZUprocessdllidle();
  }
  return 0;
}
