// Capture: a window and its visible children, scroll bars included, as one image.
#include <cstring>

#include "platform/user/user_p.h"

namespace zu::user {

namespace {

// Draws a window tree into one cairo image and hands it out as pixels or as a PNG. RenderWindow
// creates the surface, and Compose paints the client area, recurses into the visible children and
// draws the non-client parts last. Both capture calls get their surface from RenderWindow and must
// destroy it.
void Compose(cairo_t* cr, const Window& w) {
  RECT c = ClientRectInWindow(w);
  if (w.surface) {
    cairo_save(cr);
    cairo_rectangle(cr, c.left, c.top, c.right - c.left, c.bottom - c.top);
    cairo_clip(cr);
    cairo_set_source_surface(cr, w.surface, c.left, c.top);
    cairo_paint(cr);
    // Children are drawn over the client area, bottom of the z-order first.
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
      // A handle that no longer resolves is skipped; a hidden child is left out with its whole
      // subtree.
      Window* child = W(*it);
      if (!child || !(child->style & WS_VISIBLE)) continue;
      cairo_save(cr);
      // Child positions count from the parent's client area: with that at (4, 20), a child at (10,
      // 5) starts at (14, 25).
      cairo_translate(cr, c.left + child->rect.left, c.top + child->rect.top);
      cairo_rectangle(cr, 0, 0, child->rect.right - child->rect.left, child->rect.bottom - child->rect.top);
      cairo_clip(cr);
      Compose(cr, *child);
      cairo_restore(cr);
    }
    cairo_restore(cr);
  }
  // Runs after the restore, outside the client clip.
  DrawNonClient(cr, w);
}

}  // namespace

cairo_surface_t* RenderWindow(HWND hwnd) {
  Window* w = W(hwnd);
  if (!w) return nullptr;
  int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // Cairo reports failure through an error surface rather than null, and that too must be
  // destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  Compose(cr, *w);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

}  // namespace zu::user

using namespace zu::user;

int HostCaptureWindow(HWND hwnd, DWORD* pixels, int maxPixels, int* width, int* height) {
  try {
    cairo_surface_t* s = RenderWindow(hwnd);
    if (!s) return 0;
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (width) *width = w;
    if (height) *height = h;
    long long n = static_cast<long long>(w) * h;
    // A buffer that is too small gets no pixels, but the count is still returned, so a first call
    // can ask for the size.
    if (pixels && maxPixels >= n) {
      const unsigned char* data = cairo_image_surface_get_data(s);
      int stride = cairo_image_surface_get_stride(s);
      for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        // The top byte of an RGB24 pixel is undefined, so it is masked off.
        for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = row[x] & 0x00FFFFFF;
      }
    }
    cairo_surface_destroy(s);
    return static_cast<int>(n);
  } catch (...) {
    Debug("HostCaptureWindow: unexpected exception\n");
    return 0;
  }
}

BOOL HostCaptureWindowPNG(HWND hwnd, LPCSTR path) {
  try {
    if (!path || !*path) return FALSE;
    cairo_surface_t* s = RenderWindow(hwnd);
    if (!s) return FALSE;
    cairo_status_t st = cairo_surface_write_to_png(s, path);
    cairo_surface_destroy(s);
    return st == CAIRO_STATUS_SUCCESS;
  } catch (...) {
    Debug("HostCaptureWindowPNG: unexpected exception\n");
    return FALSE;
  }
}
