#include "platform/gdi/polyfill.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/gdi/gdi_p.h"

namespace zu::gdi {

namespace {

// The raster surface and clip one or more direct fills draw into.
struct FillTarget {
  cairo_surface_t* s = nullptr;
  unsigned char* data = nullptr;
  int stride = 0;
  std::optional<Region> region;
  RECT box{};
  bool winding = false;
};

// Whether the DC's state lets a polygon of its null pen and a solid brush be filled directly,
// whatever the brush (its kind is checked by the caller).
bool DirectFillState(DC& dc) {
  if (dc.vector || dc.st.rop2 != R2_COPYPEN || !dc.Raster()) return false;
  const GdiObject* pen = dc.st.pen.get();
  if (pen && (pen->pen.lopnStyle & PS_STYLE_MASK) != PS_NULL) return false;
  if (dc.kind == OBJ_MEMDC && dc.bitmap && dc.bitmap->bitmap && dc.bitmap->bitmap->bpp == 1) return false;
  return true;
}

// The surface, its clip (the surface, or the DC's region when it has a frame or a clip) and
// the fill mode, flushed for writing.
FillTarget OpenFillTarget(DC& dc) {
  FillTarget t;
  t.s = dc.Raster();
  const int sw = cairo_image_surface_get_width(t.s), sh = cairo_image_surface_get_height(t.s);
  t.box = RECT{0, 0, sw, sh};
  if (dc.frameVisible || dc.st.clip) {
    t.region = dc.ClipSurface();
    t.box = t.region->Box();
  }
  t.winding = dc.st.polyFill == WINDING;
  cairo_surface_flush(t.s);
  t.data = cairo_image_surface_get_data(t.s);
  t.stride = cairo_image_surface_get_stride(t.s);
  return t;
}

// Device points in surface pixels, where fills are sampled at pixel centres.
void SurfacePoints(DC& dc, const POINT* pts, int n, double* px, double* py) {
  for (int i = 0; i < n; ++i) {
    const POINT d = ToDevice(dc.st, pts[i].x, pts[i].y);
    px[i] = dc.SurfX(d.x);
    py[i] = dc.SurfY(d.y);
  }
}

// Fills one polygon of at most kDirectFillVertices points, given in surface pixels, in the
// pixel colour.
void FillOne(const FillTarget& t, const double* px, const double* py, int n, uint32_t colour) {
  double l = 1e300, tp = 1e300, r = -1e300, b = -1e300;
  for (int i = 0; i < n; ++i) {
    l = std::min(l, px[i]);
    tp = std::min(tp, py[i]);
    r = std::max(r, px[i]);
    b = std::max(b, py[i]);
  }
  const RECT& box = t.box;
  // The rows and columns a one-pixel margin around the figure can reach.
  const RECT bd{static_cast<LONG>(std::max<double>(box.left, std::floor(l) - 1)),
                static_cast<LONG>(std::max<double>(box.top, std::floor(tp) - 1)),
                static_cast<LONG>(std::min<double>(box.right, std::ceil(r) + 2)),
                static_cast<LONG>(std::min<double>(box.bottom, std::ceil(b) + 2))};
  if (bd.right <= bd.left || bd.bottom <= bd.top) return;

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
  if (ne == 0) return;
  const int ry0 = static_cast<int>(std::max<double>(bd.top, std::floor(minY) - 1));
  const int ry1 = static_cast<int>(std::min<double>(bd.bottom, std::ceil(maxY) + 1));
  if (ry0 >= ry1) return;

  for (int y = ry0; y < ry1; ++y) {
    const double yc = y + 0.5;
    // Left uninitialized: a pair's constructor would clear the whole table on every row.
    struct Crossing {
      double first;
      int second;
    };
    Crossing xs[kDirectFillVertices];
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
    if (t.region) {
      clipRow = t.region->Row(y);
      if (!clipRow) continue;
    }
    auto* row = reinterpret_cast<uint32_t*>(t.data + static_cast<size_t>(y) * t.stride);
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
    if (!t.winding) {
      for (int i = 0; i + 1 < nx; i += 2) span(xs[i].first, xs[i + 1].first);
    } else {
      int wind = 0;
      for (int i = 0; i + 1 < nx; ++i) {
        wind += xs[i].second;
        if (wind != 0) span(xs[i].first, xs[i + 1].first);
      }
    }
  }
}

}  // namespace

bool DirectFillPolygon(DC& dc, const POINT* pts, int n) {
  if (n < 2 || n > kDirectFillVertices || !DirectFillState(dc)) return false;
  const GdiObject* brush = dc.st.brush.get();
  if (!brush || brush->brush.lbStyle != BS_SOLID) return false;
  const FillTarget t = OpenFillTarget(dc);
  double px[kDirectFillVertices], py[kDirectFillVertices];
  SurfacePoints(dc, pts, n, px, py);
  FillOne(t, px, py, n, ToPixel(brush->brush.lbColor) | 0xFF000000u);
  cairo_surface_mark_dirty(t.s);
  return true;
}

bool DirectFillFaces(DC& dc, const FaceFill* faces, size_t n) {
  if (!DirectFillState(dc)) return false;
  for (size_t i = 0; i < n; ++i)
    if (faces[i].n < 2 || faces[i].n > kDirectFillVertices) return false;
  const FillTarget t = OpenFillTarget(dc);
  // Logical x maps to surface x and y to y on their own: when the faces share few values,
  // as a mesh's corners do, each is mapped once into a table.
  long long x0 = LLONG_MAX, x1 = LLONG_MIN, y0 = LLONG_MAX, y1 = LLONG_MIN;
  size_t points = 0;
  for (size_t i = 0; i < n; ++i) {
    for (int v = 0; v < faces[i].n; ++v) {
      x0 = std::min<long long>(x0, faces[i].pts[v].x);
      x1 = std::max<long long>(x1, faces[i].pts[v].x);
      y0 = std::min<long long>(y0, faces[i].pts[v].y);
      y1 = std::max<long long>(y1, faces[i].pts[v].y);
    }
    points += static_cast<size_t>(faces[i].n);
  }
  const bool table = points > 0 && x1 - x0 < static_cast<long long>(points) && y1 - y0 < static_cast<long long>(points);
  std::vector<double> sx, sy;
  if (table) {
    sx.resize(static_cast<size_t>(x1 - x0 + 1));
    sy.resize(static_cast<size_t>(y1 - y0 + 1));
    for (long long x = x0; x <= x1; ++x) sx[static_cast<size_t>(x - x0)] = dc.SurfX(ToDevice(dc.st, x, y0).x);
    for (long long y = y0; y <= y1; ++y) sy[static_cast<size_t>(y - y0)] = dc.SurfY(ToDevice(dc.st, x0, y).y);
  }
  for (size_t i = 0; i < n; ++i) {
    const FaceFill& f = faces[i];
    double px[kDirectFillVertices], py[kDirectFillVertices];
    if (table) {
      for (int v = 0; v < f.n; ++v) {
        px[v] = sx[static_cast<size_t>(f.pts[v].x - x0)];
        py[v] = sy[static_cast<size_t>(f.pts[v].y - y0)];
      }
    } else {
      SurfacePoints(dc, f.pts, f.n, px, py);
    }
    FillOne(t, px, py, f.n, ToPixel(f.colour) | 0xFF000000u);
  }
  cairo_surface_mark_dirty(t.s);
  return true;
}

}  // namespace zu::gdi
