#include "platform/gdi/polyfill.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/gdi/gdi_p.h"

namespace zu::gdi {

bool DirectFillPolygon(DC& dc, const POINT* pts, int n) {
  if (n < 2 || n > kDirectFillVertices || dc.vector || dc.st.rop2 != R2_COPYPEN) return false;
  cairo_surface_t* s = dc.Raster();
  if (!s) return false;
  const GdiObject* pen = dc.st.pen.get();
  if (pen && (pen->pen.lopnStyle & PS_STYLE_MASK) != PS_NULL) return false;
  const GdiObject* brush = dc.st.brush.get();
  if (!brush || brush->brush.lbStyle != BS_SOLID) return false;
  if (dc.kind == OBJ_MEMDC && dc.bitmap && dc.bitmap->bitmap && dc.bitmap->bitmap->bpp == 1) return false;

  // Device points in surface pixels; fills are sampled at pixel centres.
  double px[kDirectFillVertices], py[kDirectFillVertices];
  double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
  for (int i = 0; i < n; ++i) {
    const POINT d = ToDevice(dc.st, pts[i].x, pts[i].y);
    px[i] = dc.SurfX(d.x);
    py[i] = dc.SurfY(d.y);
    l = std::min(l, px[i]);
    t = std::min(t, py[i]);
    r = std::max(r, px[i]);
    b = std::max(b, py[i]);
  }

  // The clip: the surface, or the DC's region when it has a frame or a clip.
  const int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
  std::optional<Region> region;
  RECT box{0, 0, sw, sh};
  if (dc.frameVisible || dc.st.clip) {
    region = dc.ClipSurface();
    box = region->Box();
  }
  // The rows and columns a one-pixel margin around the figure can reach.
  const RECT bd{static_cast<LONG>(std::max<double>(box.left, std::floor(l) - 1)),
                static_cast<LONG>(std::max<double>(box.top, std::floor(t) - 1)),
                static_cast<LONG>(std::min<double>(box.right, std::ceil(r) + 2)),
                static_cast<LONG>(std::min<double>(box.bottom, std::ceil(b) + 2))};
  if (bd.right <= bd.left || bd.bottom <= bd.top) return true;

  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  Edge edges[kDirectFillVertices];
  int ne = 0;
  double minY = 1e300, maxY = -1e300;
  for (int i = 0; i < n; ++i) {
    double ax = px[i], ay = py[i], bx = px[(i + 1) % n], by = py[(i + 1) % n];
    if (ay == by) continue;
    int dir = 1;
    if (ay > by) {
      std::swap(ax, bx);
      std::swap(ay, by);
      dir = -1;
    }
    edges[ne++] = {ax, ay, bx, by, dir};
    minY = std::min(minY, ay);
    maxY = std::max(maxY, by);
  }
  if (ne == 0) return true;
  const int ry0 = static_cast<int>(std::max<double>(bd.top, std::floor(minY) - 1));
  const int ry1 = static_cast<int>(std::min<double>(bd.bottom, std::ceil(maxY) + 1));
  if (ry0 >= ry1) return true;

  const bool winding = dc.st.polyFill == WINDING;
  const uint32_t colour = ToPixel(brush->brush.lbColor) | 0xFF000000u;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = ry0; y < ry1; ++y) {
    const double yc = y + 0.5;
    std::pair<double, int> xs[kDirectFillVertices];
    int nx = 0;
    for (int i = 0; i < ne; ++i) {
      const Edge& e = edges[i];
      if (e.y0 <= yc && e.y1 > yc) xs[nx++] = {e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir};
    }
    if (nx < 2) continue;
    // A handful of crossings: insertion sort (their order among equal x draws the same).
    for (int i = 1; i < nx; ++i)
      for (int j = i; j > 0 && xs[j].first < xs[j - 1].first; --j) std::swap(xs[j], xs[j - 1]);
    const std::vector<Span>* clipRow = nullptr;
    if (region) {
      clipRow = region->Row(y);
      if (!clipRow) continue;
    }
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    auto put = [&](int a, int c) {
      a = std::max<int>(a, bd.left);
      c = std::min<int>(c, bd.right);
      if (!clipRow) {
        for (int x = a; x < c; ++x) row[x] = colour;
        return;
      }
      for (const Span& sp : *clipRow)
        for (int x = std::max(a, sp.x0), e = std::min(c, sp.x1); x < e; ++x) row[x] = colour;
    };
    // Pixels whose centres lie in [xa, xb).
    auto span = [&](double xa, double xb) {
      double ca = std::ceil(xa - 0.5), cb = std::ceil(xb - 0.5);
      ca = std::max(ca, -2e9);
      cb = std::min(cb, 2e9);
      if (ca < cb) put(static_cast<int>(ca), static_cast<int>(cb));
    };
    if (!winding) {
      for (int i = 0; i + 1 < nx; i += 2) span(xs[i].first, xs[i + 1].first);
    } else {
      int wind = 0;
      for (int i = 0; i + 1 < nx; ++i) {
        wind += xs[i].second;
        if (wind != 0) span(xs[i].first, xs[i + 1].first);
      }
    }
  }
  cairo_surface_mark_dirty(s);
  return true;
}

}  // namespace zu::gdi
