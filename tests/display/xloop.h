// What the display tests share: running the library's loop until something holds (with a
// 20 s guard), xdotool beside it, and PNG pixels to compare.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <zodorodu_host.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "display/xserver.h"

namespace zutest {

inline std::string Tmp(const std::string& name) {
  const char* d = std::getenv("ZU_TEST_TMP");
  return std::string(d ? d : "/tmp") + "/display-" + std::to_string(getpid()) + "-" + name;
}

// Runs the library's loop until done() holds; false when a guard timer (20 s unless told)
// ended it first.
inline bool RunUntil(const std::function<bool()>& done, int ms = 20000) {
  UINT_PTR guard = SetTimer(0, 0, static_cast<UINT>(ms), nullptr);
  UINT_PTR tick = SetTimer(0, 0, 25, nullptr);  // wakes the loop to look at done()
  bool timedOut = false;
  while (!done()) {
    MSG m;
    if (GetMessage(&m, 0, 0, 0) <= 0) break;
    if (m.message == WM_TIMER && m.hwnd == 0 && m.wParam == guard) {
      timedOut = true;
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  KillTimer(0, guard);
  KillTimer(0, tick);
  return !timedOut && done();
}

// Runs the loop for a while (events from the server, Expose among them, are answered).
inline void RunFor(int ms) {
  bool over = false;
  UINT_PTR t = SetTimer(0, 0, static_cast<UINT>(ms), nullptr);
  UINT_PTR tick = SetTimer(0, 0, 10, nullptr);
  while (!over) {
    MSG m;
    if (GetMessage(&m, 0, 0, 0) <= 0) break;
    if (m.message == WM_TIMER && m.hwnd == 0 && m.wParam == t) over = true;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  KillTimer(0, t);
  KillTimer(0, tick);
}

// Runs xdotool with args beside the library's loop until it has ended and done() holds.
inline bool XdoUntil(const std::vector<std::string>& args, const std::function<bool()>& done) {
  std::vector<std::string> cmd{"xdotool"};
  cmd.insert(cmd.end(), args.begin(), args.end());
  pid_t p = Spawn(cmd);
  if (p < 0) return false;
  bool ended = false;
  bool ok = RunUntil([&] {
    if (!ended && waitpid(p, nullptr, WNOHANG) == p) ended = true;
    return ended && done();
  });
  if (!ended) waitpid(p, nullptr, 0);
  return ok;
}

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> px;  // 0x00RRGGBB
};

inline Image Load(const std::string& png) {
  Image im;
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(s),
                                                      cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(rgb);
    im.width = cairo_image_surface_get_width(rgb);
    im.height = cairo_image_surface_get_height(rgb);
    const unsigned char* d = cairo_image_surface_get_data(rgb);
    int stride = cairo_image_surface_get_stride(rgb);
    for (int y = 0; y < im.height; ++y)
      for (int x = 0; x < im.width; ++x)
        im.px.push_back(reinterpret_cast<const uint32_t*>(d + y * stride)[x] & 0xFFFFFF);
    cairo_surface_destroy(rgb);
  }
  cairo_surface_destroy(s);
  return im;
}

// How many pixels differ; -1 when the sizes differ.
inline long Differ(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.px.empty()) return -1;
  long n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
  return n;
}

}  // namespace zutest
