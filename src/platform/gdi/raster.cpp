#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zu::gdi {

namespace {

// Scratch memory of this thread's canvases and masks, kept from one primitive to the next:
// a large figure's coverage then costs a clearing pass, not fresh pages.
constexpr size_t kKeptScratch = size_t{64} << 20;

std::vector<std::vector<uint8_t>>& ScratchPool() {
  thread_local std::vector<std::vector<uint8_t>> pool;
  return pool;
}

// A cleared block of at least n bytes.
std::vector<uint8_t> TakeScratch(size_t n) {
  auto& pool = ScratchPool();
  std::vector<uint8_t> v;
  if (!pool.empty()) {
    v = std::move(pool.back());
    pool.pop_back();
  }
  v.assign(n, 0);
  return v;
}

void GiveScratch(std::vector<uint8_t>&& v) {
  auto& pool = ScratchPool();
  if (v.capacity() > 0 && v.capacity() <= kKeptScratch && pool.size() < 4) pool.push_back(std::move(v));
}

// The first index in [x, end) whose byte is not zero, else end; eight bytes at a time.
inline int NextSet(const uint8_t* row, int x, int end) {
  while (x < end && (x & 7)) {
    if (row[x]) return x;
    ++x;
  }
  while (x + 8 <= end) {
    uint64_t w;
    std::memcpy(&w, row + x, 8);
    if (w) return x + __builtin_ctzll(w) / 8;
    x += 8;
  }
  while (x < end && !row[x]) ++x;
  return x;
}

}  // namespace

Canvas::Canvas(const RECT& bounds) : b_(bounds) {
  w_ = std::max<int>(0, b_.right - b_.left);
  h_ = std::max<int>(0, b_.bottom - b_.top);
  if (w_ == 0 || h_ == 0) w_ = h_ = 0;
  px_ = TakeScratch(static_cast<size_t>(w_) * h_);
}

Canvas::~Canvas() { GiveScratch(std::move(px_)); }

void Canvas::FillSpan(int y, int x0, int x1) {
  if (y < b_.top || y >= b_.bottom) return;
  x0 = std::max<int>(x0, b_.left);
  x1 = std::min<int>(x1, b_.right);
  uint8_t* row = Row(y);
  for (int x = x0; x < x1; ++x)
    if (row[x - b_.left] == kNone) row[x - b_.left] = kBrush;
}

const std::vector<int>& DashPattern(int style) {
  static const std::vector<int> solid{};
  static const std::vector<int> dash{18, 6};
  static const std::vector<int> dot{3, 3};
  static const std::vector<int> dashDot{9, 6, 3, 6};
  static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    default: return solid;
  }
}

namespace {

// Whether step `pos` of a pattern is drawn.
bool PatternOn(const std::vector<int>& pat, int total, int pos) {
  int p = pos % total;
  for (size_t i = 0; i < pat.size(); ++i) {
    if (p < pat[i]) return (i % 2) == 0;
    p -= pat[i];
  }
  return true;
}

constexpr long long kFar = 1 << 26;

// The places of a one-pixel pen's pattern (at most 24), worked out once per style: whether
// each is drawn and how many places are left from it to the end of its dash or gap.
struct StylePlaces {
  int total = 0;     // 0: solid
  int firstDash = 0;  // drawn places the pattern begins with
  bool on[32] = {};
  int runLeft[32] = {};
};

StylePlaces PlacesFor(int style) {
  StylePlaces sp;
  const auto& pat = DashPattern(style);
  for (int v : pat) sp.total += v;
  for (int p = 0; p < sp.total; ++p) sp.on[p] = PatternOn(pat, sp.total, p);
  for (int p = sp.total - 1; p >= 0; --p)
    sp.runLeft[p] = p + 1 < sp.total && sp.on[p + 1] == sp.on[p] ? sp.runLeft[p + 1] + 1 : 1;
  sp.firstDash = sp.total ? sp.runLeft[0] : 0;
  return sp;
}

// The styles with a pattern are PS_SOLID … PS_DASHDOTDOT, 0 … 4; any other draws solid.
const StylePlaces& PlacesOf(int style) {
  static_assert(PS_SOLID == 0 && PS_DASH == 1 && PS_DOT == 2 && PS_DASHDOT == 3 && PS_DASHDOTDOT == 4);
  static const StylePlaces places[] = {PlacesFor(PS_SOLID), PlacesFor(PS_DASH), PlacesFor(PS_DOT),
                                       PlacesFor(PS_DASHDOT), PlacesFor(PS_DASHDOTDOT)};
  return places[style >= PS_SOLID && style <= PS_DASHDOTDOT ? style : PS_SOLID];
}

}  // namespace

void SetCapAndJoin(cairo_t* cr, UINT penStyle) {
  const UINT cap = penStyle & PS_ENDCAP_MASK, join = penStyle & PS_JOIN_MASK;
  cairo_set_line_cap(cr, cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                         : cap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT
                                                 : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, join == PS_JOIN_BEVEL   ? CAIRO_LINE_JOIN_BEVEL
                          : join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER
                                                  : CAIRO_LINE_JOIN_ROUND);
}

bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double lo, double hi) {
  double t0 = 0, t1 = 1, dx = x1 - x0, dy = y1 - y0;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
    return true;
  };
  if (!edge(-dx, x0 - lo) || !edge(dx, hi - x0) || !edge(-dy, y0 - lo) || !edge(dy, hi - y0))
    return false;
  double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy, nx1 = x0 + t1 * dx, ny1 = y0 + t1 * dy;
  x0 = nx0;
  y0 = ny0;
  x1 = nx1;
  y1 = ny1;
  return true;
}

namespace {

// Steps a cosmetic line from a to b (leaving out b's pixel) as GDI does, the style advancing
// one place per pixel stepped, and hands plot(x, y, kPen or kGap) every pixel inside bd.
// Empty bounds take no pixel but the style still advances.
template <class Plot>
void StepCosmetic(POINT a, POINT b, LineStyle& ls, const RECT& bd, bool empty, Plot&& plot) {
  if (std::llabs(a.x) > kFar || std::llabs(a.y) > kFar || std::llabs(b.x) > kFar ||
      std::llabs(b.y) > kFar) {
    // Far points: keep the part that can be seen, so that the step arithmetic stays exact.
    double fx0 = a.x, fy0 = a.y, fx1 = b.x, fy1 = b.y;
    if (!ClipSegment(fx0, fy0, fx1, fy1, -double(kFar), double(kFar))) return;
    a = POINT{static_cast<LONG>(std::lround(fx0)), static_cast<LONG>(std::lround(fy0))};
    b = POINT{static_cast<LONG>(std::lround(fx1)), static_cast<LONG>(std::lround(fy1))};
  }
  long long x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
  long long adx = std::llabs(x1 - x0), ady = std::llabs(y1 - y0);
  long long steps = std::max(adx, ady);
  if (steps == 0) return;
  const StylePlaces& places = PlacesOf(ls.style);
  const int total = places.total;
  const bool* on = places.on;
  int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
  // Steps along the major axis that can meet the bounds.
  long long i0 = 0, i1 = steps;  // half-open: the last pixel is left out
  if (!empty) {
    long long lo, hi, c0 = adx >= ady ? x0 : y0, s = adx >= ady ? sx : sy;
    long long bl = adx >= ady ? bd.left : bd.top, bh = adx >= ady ? bd.right : bd.bottom;
    if (s > 0) {
      lo = bl - c0;
      hi = bh - c0;
    } else {
      lo = c0 - (bh - 1);
      hi = c0 - bl + 1;
    }
    i0 = std::max(i0, lo);
    i1 = std::min(i1, hi);
  } else {
    i1 = 0;
  }
  // Minor-axis position at step i: floor((2·i·minor + major) / (2·major)), kept
  // incrementally as a quotient and remainder.
  const bool xMajor = adx >= ady;
  const long long major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  const long long den = 2 * major;
  long long num = 2 * i0 * minor + major;
  long long q = num / den, rem = num % den;
  int place = total ? static_cast<int>((ls.phase + i0) % total) : 0;
  for (long long i = i0; i < i1; ++i) {
    long long x = xMajor ? x0 + sx * i : x0 + sx * q;
    long long y = xMajor ? y0 + sy * q : y0 + sy * i;
    rem += 2 * minor;
    if (rem >= den) {
      rem -= den;
      ++q;
    }
    const bool drawn = total == 0 || on[place];
    if (total && ++place == total) place = 0;
    if (y < bd.top || y >= bd.bottom || x < bd.left || x >= bd.right) continue;
    if (drawn)
      plot(static_cast<int>(x), static_cast<int>(y), kPen);
    else if (ls.opaqueGaps)
      plot(static_cast<int>(x), static_cast<int>(y), kGap);
  }
  if (total) ls.phase = static_cast<int>((ls.phase + steps) % total);
}

}  // namespace

void CosmeticLine(Canvas& cv, POINT a, POINT b, LineStyle& ls) {
  StepCosmetic(a, b, ls, cv.Bounds(), cv.Empty(), [&](int x, int y, uint8_t c) { cv.SetLine(x, y, c); });
}

namespace {

// A line stepped straight over a surface: the index of its pixel, and the remainder that keeps
// the minor-axis position at step i as floor((2·i·minor + major) / (2·major)).
struct SurfaceStepper {
  uint32_t* data;
  std::ptrdiff_t at, majorStep, minorStep;
  long long rem, twoMinor, twoMajor;

  void Step() {
    at += majorStep;
    rem += twoMinor;
    if (rem >= twoMajor) {
      rem -= twoMajor;
      at += minorStep;
    }
  }
  void Write(long long k, uint32_t colour) {
    for (; k > 0; --k) {
      data[at] = colour;
      Step();
    }
  }
  void Skip(long long k) {
    for (; k > 0; --k) Step();
  }
};

// The surface pixels of one-pixel lines: the colours written, whether gaps are written, and
// the places of the style.
struct SurfacePen {
  uint32_t* data;
  int stridePixels;
  uint32_t pen, gap;
  bool opaqueGaps;
  const StylePlaces& places;
};

// The pixels StepCosmetic gives a line from a to b that lies inside the surface's clip, a dash
// or gap at a time with no test per pixel; phase is the style's place at a and becomes its place
// at b. A line of no length takes no pixel.
inline void StepInside(const SurfacePen& sp, POINT a, POINT b, int& phase) {
  const long long dx = 0ll + b.x - a.x, dy = 0ll + b.y - a.y;
  const long long adx = std::llabs(dx), ady = std::llabs(dy);
  const bool xMajor = adx >= ady;
  const long long steps = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  const std::ptrdiff_t stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? sp.stridePixels : -std::ptrdiff_t{sp.stridePixels};
  SurfaceStepper st{sp.data,
                    static_cast<std::ptrdiff_t>(a.y) * sp.stridePixels + a.x,
                    xMajor ? stepX : stepY,
                    xMajor ? stepY : stepX,
                    steps,
                    2 * minor,
                    2 * steps};
  const StylePlaces& places = sp.places;
  const int total = places.total;
  if (phase + steps <= places.firstDash || total == 0) {
    st.Write(steps, sp.pen);  // solid, or within the first dash as most short lines are
  } else {
    int place = phase;
    for (long long left = steps; left > 0;) {
      const long long k = std::min<long long>(left, places.runLeft[place]);
      if (places.on[place])
        st.Write(k, sp.pen);
      else if (sp.opaqueGaps)
        st.Write(k, sp.gap);
      else
        st.Skip(k);
      left -= k;
      place += static_cast<int>(k);
      if (place == total) place = 0;
    }
  }
  if (total) phase = static_cast<int>((phase + steps) % total);
}

inline bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// One segment of CosmeticLinesOnSurface; a segment of no length is left out. A line's pixels
// lie in the box of its ends.
inline void SegmentOnSurface(const SurfacePen& sp, const RECT& clip, bool empty, POINT a, POINT b, LineStyle& ls) {
  if (Inside(clip, a) && Inside(clip, b)) {
    StepInside(sp, a, b, ls.phase);
  } else if (a.x != b.x || a.y != b.y) {
    StepCosmetic(a, b, ls, clip, empty, [&](int x, int y, uint8_t c) {
      sp.data[static_cast<size_t>(y) * sp.stridePixels + x] = c == kPen ? sp.pen : sp.gap;
    });
  }
}

}  // namespace

void CosmeticLinesOnSurface(uint32_t* data, int stridePixels, const RECT& clip, const POINT* pts, size_t n,
                            LineStyle& ls, uint32_t pen, uint32_t gap) {
  const bool empty = clip.right <= clip.left || clip.bottom <= clip.top;
  const StylePlaces& places = PlacesOf(ls.style);
  if (places.total) ls.phase %= places.total;
  const SurfacePen sp{data, stridePixels, pen | 0xFF000000u, gap | 0xFF000000u, ls.opaqueGaps, places};
  for (size_t i = 0; i + 1 < n; ++i) SegmentOnSurface(sp, clip, empty, pts[i], pts[i + 1], ls);
}

void CosmeticLinesAfreshOnSurface(uint32_t* data, int stridePixels, const RECT& clip, const POINT* pts, size_t n,
                                  const LineStyle& style, uint32_t pen, uint32_t gap) {
  const bool empty = clip.right <= clip.left || clip.bottom <= clip.top;
  const SurfacePen sp{data, stridePixels, pen | 0xFF000000u, gap | 0xFF000000u, style.opaqueGaps,
                      PlacesOf(style.style)};
  LineStyle ls = style;
  for (size_t i = 0; i + 1 < n; ++i) {
    ls.phase = 0;
    SegmentOnSurface(sp, clip, empty, pts[i], pts[i + 1], ls);
  }
}

namespace {

// Masks of wide outlines: blocks that are all zero whenever they are in the pool (a mask's
// bytes are cleared as they are read), so that a mask needs no clearing pass; a new block
// comes zeroed from the system and is touched only where the outline lies.
struct ZeroBlock {
  uint8_t* data = nullptr;
  size_t capacity = 0;
};

std::vector<ZeroBlock>& ZeroPool() {
  struct Pool {
    std::vector<ZeroBlock> blocks;
    ~Pool() {
      for (const ZeroBlock& b : blocks) std::free(b.data);
    }
  };
  thread_local Pool pool;
  return pool.blocks;
}

ZeroBlock TakeZeroed(size_t n) {
  auto& pool = ZeroPool();
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i].capacity >= n) {
      const ZeroBlock b = pool[i];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
      return b;
    }
  }
  return ZeroBlock{static_cast<uint8_t*>(std::calloc(std::max<size_t>(n, 1), 1)), std::max<size_t>(n, 1)};
}

void GiveZeroed(ZeroBlock b) {
  if (!b.data) return;
  auto& pool = ZeroPool();
  if (b.capacity <= kKeptScratch && pool.size() < 4) {
    pool.push_back(b);
  } else {
    std::free(b.data);
  }
}

// Strokes a wide outline into a mask over bd (surface coordinates) and hands row(y, bytes,
// width) each mask row that may hold ink; the row's bytes are cleared afterwards.
template <class Row>
void StrokeWide(const RECT& bd, const std::vector<PointF>& pts, bool closed, double width, UINT penStyle,
                Row&& row) {
  int w = bd.right - bd.left, h = bd.bottom - bd.top;
  if (w <= 0 || h <= 0 || pts.empty()) return;
  const int maskStride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
  const size_t bytes = static_cast<size_t>(maskStride) * h;
  ZeroBlock block = TakeZeroed(bytes);
  if (!block.data) return;
  cairo_surface_t* mask = cairo_image_surface_create_for_data(block.data, CAIRO_FORMAT_A8, w, h, maskStride);
  cairo_t* cr = cairo_create(mask);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, width);
  UINT cap = penStyle & PS_ENDCAP_MASK;
  UINT join = penStyle & PS_JOIN_MASK;
  bool separate = join == PS_JOIN_ROUND && cap == PS_ENDCAP_ROUND;
  SetCapAndJoin(cr, penStyle);
  double margin = width + 4;
  double lo = -margin, hiX = w + margin, hiY = h + margin;
  double hi = std::max(hiX, hiY);
  size_t n = pts.size();
  size_t segs = closed ? n : n - 1;
  if (n == 1) {
    cairo_move_to(cr, pts[0].x - bd.left + 0.5, pts[0].y - bd.top + 0.5);
    cairo_close_path(cr);
  }
  if (separate) {
    // Round caps and joins: every segment stroked on its own covers the same pixels, and
    // far-away points can be clipped per segment.
    for (size_t i = 0; i < segs; ++i) {
      const PointF& p = pts[i];
      const PointF& q = pts[(i + 1) % n];
      double x0 = p.x - bd.left + 0.5, y0 = p.y - bd.top + 0.5;
      double x1 = q.x - bd.left + 0.5, y1 = q.y - bd.top + 0.5;
      if (!ClipSegment(x0, y0, x1, y1, lo, hi)) continue;
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
    }
  } else {
    for (size_t i = 0; i < n; ++i) {
      double x = std::clamp(pts[i].x - bd.left + 0.5, -double(kFar), double(kFar));
      double y = std::clamp(pts[i].y - bd.top + 0.5, -double(kFar), double(kFar));
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    if (closed) cairo_close_path(cr);
  }
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  uint8_t* d = cairo_image_surface_get_data(mask);
  if (d) {
    for (int y = 0; y < h; ++y) {
      uint8_t* in = d + static_cast<size_t>(y) * maskStride;
      row(bd.top + y, in, w);
    }
  }
  cairo_surface_destroy(mask);
  if (d) {
    GiveZeroed(block);
  } else {
    std::free(block.data);  // an unreadable mask may hold ink
  }
}

// Each inked x of a mask row over [0, w), cleared as it is read.
template <class Ink>
void TakeInk(uint8_t* in, int w, Ink&& ink) {
  for (int x = NextSet(in, 0, w); x < w; x = NextSet(in, x + 1, w)) {
    in[x] = 0;
    ink(x);
  }
}

}  // namespace

void WideSegments(Canvas& cv, const std::vector<PointF>& pts, bool closed, double width,
                  UINT penStyle) {
  if (cv.Empty() || pts.empty()) return;
  const RECT& bd = cv.Bounds();
  // The mask has the canvas's bounds; a wide outline covers little of its box.
  StrokeWide(bd, pts, closed, width, penStyle, [&](int y, uint8_t* in, int w) {
    uint8_t* out = cv.Row(y);
    TakeInk(in, w, [&](int x) { out[x] = kPen; });
  });
}

void WideSegmentsOnSurface(uint32_t* data, int stridePixels, const RECT& clip, const RECT& bounds,
                           const std::vector<PointF>& pts, bool closed, double width, UINT penStyle, uint32_t pen) {
  const uint32_t colour = pen | 0xFF000000u;
  StrokeWide(bounds, pts, closed, width, penStyle, [&](int y, uint8_t* in, int w) {
    const bool rowSeen = y >= clip.top && y < clip.bottom;
    uint32_t* out = data + static_cast<size_t>(y) * stridePixels + bounds.left;
    TakeInk(in, w, [&](int x) {
      const int sx = bounds.left + x;
      if (rowSeen && sx >= clip.left && sx < clip.right) out[x] = colour;
    });
  });
}

std::vector<std::vector<Span>> PolygonRows(const std::vector<std::vector<PointF>>& polys,
                                           bool winding, int y0, int y1, int& firstRow) {
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  double minY = 1e300, maxY = -1e300;
  for (const auto& poly : polys) {
    size_t n = poly.size();
    if (n < 2) continue;
    for (size_t i = 0; i < n; ++i) {
      PointF a = poly[i], b = poly[(i + 1) % n];
      if (a.y == b.y) continue;
      int dir = 1;
      if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
      }
      edges.push_back({a.x, a.y, b.x, b.y, dir});
      minY = std::min(minY, a.y);
      maxY = std::max(maxY, b.y);
    }
  }
  std::vector<std::vector<Span>> rows;
  firstRow = y0;
  if (edges.empty()) return rows;
  int ry0 = static_cast<int>(std::max<double>(y0, std::floor(minY) - 1));
  int ry1 = static_cast<int>(std::min<double>(y1, std::ceil(maxY) + 1));
  if (ry0 >= ry1) return rows;
  firstRow = ry0;
  rows.resize(static_cast<size_t>(ry1 - ry0));
  // Edges enter the active list in order of their top and leave after their bottom.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  size_t next = 0;
  std::vector<const Edge*> active;
  std::vector<std::pair<double, int>> xs;
  for (int y = ry0; y < ry1; ++y) {
    double yc = y + 0.5;
    while (next < edges.size() && edges[next].y0 <= yc) active.push_back(&edges[next++]);
    active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->y1 <= yc; }),
                 active.end());
    xs.clear();
    for (const Edge* e : active) {
      double x = e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0);
      xs.emplace_back(x, e->dir);
    }
    if (xs.size() < 2) continue;
    std::sort(xs.begin(), xs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto& row = rows[static_cast<size_t>(y - ry0)];
    auto addSpan = [&](double xa, double xb) {
      // Pixels whose centres lie in [xa, xb).
      double ca = std::ceil(xa - 0.5), cb = std::ceil(xb - 0.5);
      ca = std::max(ca, -2e9);
      cb = std::min(cb, 2e9);
      if (ca >= cb) return;
      int a = static_cast<int>(ca), b = static_cast<int>(cb);
      if (!row.empty() && row.back().x1 >= a)
        row.back().x1 = std::max(row.back().x1, b);
      else
        row.push_back({a, b});
    };
    if (!winding) {
      for (size_t i = 0; i + 1 < xs.size(); i += 2) addSpan(xs[i].first, xs[i + 1].first);
    } else {
      int wind = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        wind += xs[i].second;
        if (wind != 0) addSpan(xs[i].first, xs[i + 1].first);
      }
    }
  }
  return rows;
}

void FillPolygons(Canvas& cv, const std::vector<std::vector<PointF>>& polys, bool winding) {
  if (cv.Empty()) return;
  const RECT& bd = cv.Bounds();
  int first = 0;
  auto rows = PolygonRows(polys, winding, bd.top, bd.bottom, first);
  for (size_t i = 0; i < rows.size(); ++i)
    for (const auto& s : rows[i]) cv.FillSpan(first + static_cast<int>(i), s.x0, s.x1);
}

bool BrushPaint::At(int x, int y, uint32_t& out) const {
  int px = ((x - orgX) % 8 + 8) % 8, py = ((y - orgY) % 8 + 8) % 8;
  switch (style) {
    case BS_SOLID: out = color; return true;
    case BS_HATCHED: {
      bool on = false;
      switch (hatch) {
        case HS_HORIZONTAL: on = py == 0; break;
        case HS_VERTICAL: on = px == 0; break;
        case HS_FDIAGONAL: on = px == py; break;
        case HS_BDIAGONAL: on = px + py == 7; break;
        case HS_CROSS: on = px == 0 || py == 0; break;
        case HS_DIAGCROSS: on = px == py || px + py == 7; break;
      }
      if (on) {
        out = color;
        return true;
      }
      if (!opaque) return false;
      out = bk;
      return true;
    }
    case BS_PATTERN:
    case BS_DIBPATTERNPT: {
      if (!pattern) return false;
      int w = std::max(pattern->width, 1), h = std::max(pattern->height, 1);
      int bx = ((x - orgX) % w + w) % w, by = ((y - orgY) % h + h) % h;
      uint32_t p = pattern->Row(by)[bx];
      if (pattern->bpp == 1)
        out = (p & 0xFFFFFF) ? bk : text;  // monochrome: black takes the text colour
      else
        out = p | 0xFF000000u;
      return true;
    }
    default: return false;
  }
}

BrushPaint BrushFor(const DC& dc, const GdiObject* brush) {
  BrushPaint bp;
  if (!brush) return bp;
  bp.style = static_cast<int>(brush->brush.lbStyle);
  bp.color = ToPixel(brush->brush.lbColor);
  bp.hatch = static_cast<int>(brush->brush.lbHatch);
  bp.pattern = brush->pattern.get();
  bp.text = ToPixel(dc.st.textColor);
  bp.bk = ToPixel(dc.st.bkColor);
  bp.opaque = dc.st.bkMode == OPAQUE;
  bp.orgX = dc.st.brushOrg.x + dc.frameOrigin.x;
  bp.orgY = dc.st.brushOrg.y + dc.frameOrigin.y;
  return bp;
}

void Composite(DC& dc, const Canvas& cv, const BrushPaint& brush, uint32_t pen, uint32_t gap,
               int rop2) {
  cairo_surface_t* s = dc.Raster();
  if (!s || cv.Empty()) return;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  bool mono = dc.kind == OBJ_MEMDC && dc.bitmap && dc.bitmap->bitmap && dc.bitmap->bitmap->bpp == 1;
  const RECT& bd = cv.Bounds();
  Region clip = Region::Combine(dc.ClipSurface(),
                                Region::FromRect(bd.left, bd.top, bd.right, bd.bottom),
                                Region::Op::And);
  if (rop2 == R2_COPYPEN && !mono && (brush.style == BS_SOLID || brush.style == BS_NULL)) {
    // The common case by far: every class of pixel has one colour, written as it is.
    const uint32_t colours[4] = {0, brush.color | 0xFF000000u, pen | 0xFF000000u, gap | 0xFF000000u};
    const bool brushPaints = brush.style == BS_SOLID;
    for (const auto& band : clip.Bands()) {
      for (int y = band.y0; y < band.y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const uint8_t* classes = cv.RowAt(y) - bd.left;
        for (const auto& sp : band.spans) {
          for (int x = NextSet(classes, sp.x0, sp.x1); x < sp.x1; x = NextSet(classes, x + 1, sp.x1)) {
            const uint8_t c = classes[x];
            if (c == kBrush && !brushPaints) continue;
            row[x] = colours[c];
          }
        }
      }
    }
    cairo_surface_mark_dirty(s);
    return;
  }
  for (const auto& band : clip.Bands()) {
    for (int y = band.y0; y < band.y1; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (const auto& sp : band.spans) {
        for (int x = sp.x0; x < sp.x1; ++x) {
          uint8_t c = cv.At(x, y);
          if (c == kNone) continue;
          uint32_t src;
          if (c == kPen)
            src = pen;
          else if (c == kGap)
            src = gap;
          else if (!brush.At(x, y, src))
            continue;
          uint32_t v = rop2 == R2_COPYPEN ? (src | 0xFF000000u) : ApplyRop2(rop2, src, row[x]);
          row[x] = mono ? ToMono(v) : v;
        }
      }
    }
  }
  cairo_surface_mark_dirty(s);
}

RECT CanvasBounds(const DC& dc, const Region& clip, double l, double t, double r, double b,
                  int margin) {
  RECT box = clip.Box();
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  double L = std::floor(l) - margin, T = std::floor(t) - margin;
  double R = std::ceil(r) + margin + 1, B = std::ceil(b) + margin + 1;
  RECT out;
  out.left = static_cast<LONG>(std::max<double>(box.left, L));
  out.top = static_cast<LONG>(std::max<double>(box.top, T));
  out.right = static_cast<LONG>(std::min<double>(box.right, R));
  out.bottom = static_cast<LONG>(std::min<double>(box.bottom, B));
  if (out.right <= out.left || out.bottom <= out.top) out = RECT{0, 0, 0, 0};
  return out;
}

}  // namespace zu::gdi
