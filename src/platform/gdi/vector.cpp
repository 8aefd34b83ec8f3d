/*
 * Draws GDI figures, rectangles and blocks of page pixels onto the cairo context held in the DC's
 * vector member, and does nothing when that member is null. Drawing runs between VectorBegin,
 * which saves the cairo state and sets the clip, and VectorEnd, which restores it, so the two must
 * stay paired. Figures go out as fills and strokes when the raster operation ignores what lies
 * beneath; otherwise VectorFigure hands their bounding box to VectorPixels, which copies the
 * finished pixels from the raster page.
 */
#include "platform/gdi/vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zu::gdi {
namespace {

void SetPixelColor(cairo_t* cr, uint32_t p) {
  cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
}

// Only appends to the current path; the caller decides what to do with it. An empty region adds
// nothing.
void AddRegion(cairo_t* cr, const Region& r) {
  for (const auto& b : r.Bands())
    for (const auto& s : b.spans) cairo_rectangle(cr, s.x0, b.y0, s.x1 - s.x0, b.y1 - b.y0);
}

// The brush as a cairo source: a colour, or its tile repeated from the brush origin, with
// what the brush leaves alone transparent. False for a brush that paints nothing.
bool SetBrush(cairo_t* cr, const BrushPaint& bp) {
  if (bp.style == BS_SOLID) {
    SetPixelColor(cr, bp.color);
    return true;
  }
  // Hatches use an 8 by 8 tile; pattern brushes replace this with their own size, at least 1 by 1.
  int w = 8, h = 8;
  if (bp.style == BS_PATTERN || bp.style == BS_DIBPATTERNPT) {
    if (!bp.pattern) return false;
    w = std::max(bp.pattern->width, 1);
    h = std::max(bp.pattern->height, 1);
  } else if (bp.style != BS_HATCHED) {
    return false;
  }
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(tile);
    return false;
  }
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t v = 0;
      // ARGB32 holds premultiplied colour. With alpha either 255 or 0, the colour needs no
      // scaling.
      row[x] = bp.At(bp.orgX + x, bp.orgY + y, v) ? (v | 0xFF000000u) : 0;
    }
  }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pat = cairo_pattern_create_for_surface(tile);
  // The pattern holds its own reference to the tile, so ours can go now.
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
  cairo_matrix_t m;
  // A pattern matrix maps user space to tile space, hence the minus signs. With orgX at 3, user x
  // 3 lands on tile column 0, which was sampled at x 3 above.
  cairo_matrix_init_translate(&m, -bp.orgX, -bp.orgY);
  cairo_pattern_set_matrix(pat, &m);
  cairo_set_source(cr, pat);
  cairo_pattern_destroy(pat);
  return true;
}

// A path denser than the device grid keeps, of each run of points in one pixel column, the
// first, the lowest, the highest and the last: the pixels it covers stay the same, and a
// million-point line costs what the columns it crosses cost.
std::vector<PointF> Thinned(const std::vector<PointF>& pts) {
  if (pts.size() < 64) return pts;
  double l = pts[0].x, r = l, t = pts[0].y, b = t;
  for (const PointF& p : pts) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    t = std::min(t, p.y);
    b = std::max(b, p.y);
  }
  // Thinning starts only when points outnumber twice the box's width plus height, plus 64. A 100
  // by 50 box keeps up to 364 points untouched.
  if (static_cast<double>(pts.size()) <= 2 * ((r - l) + (b - t)) + 64) return pts;
  std::vector<PointF> out;
  size_t i = 0;
  while (i < pts.size()) {
    const double col = std::round(pts[i].x);
    size_t j = i, lo = i, hi = i;
    for (; j < pts.size() && std::round(pts[j].x) == col; ++j) {
      if (pts[j].y < pts[lo].y) lo = j;
      if (pts[j].y > pts[hi].y) hi = j;
    }
    // Ordering the extremes by index keeps the points in path order. For y values 5, 9, 2, 7 in
    // one column the indices are 0, 1, 2, 3, so all four stay; a repeated point is dropped below.
    size_t keep[4] = {i, std::min(lo, hi), std::max(lo, hi), j - 1};
    for (size_t k : keep)
      if (out.empty() || out.back().x != pts[k].x || out.back().y != pts[k].y) out.push_back(pts[k]);
    i = j;
  }
  return out;
}

void OutlinePath(cairo_t* cr, const VectorOutline& o) {
  const std::vector<PointF> pts = Thinned(*o.pts);
  for (size_t i = 0; i < pts.size(); ++i) {
    // Outlines run through pixel centres.
    const double x = pts[i].x + 0.5, y = pts[i].y + 0.5;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  if (o.closed) cairo_close_path(cr);
}

}  // namespace

// Sets fixed to 0 for black, 1 for white and -1 when the pen and brush keep their own colours. A
// false result means that the outcome depends on the destination, so a plain paint can't express
// it.
bool Rop2IsPaint(int rop2, bool* nothing, int* fixed) {
  *nothing = rop2 == R2_NOP;
  *fixed = rop2 == R2_BLACK ? 0 : rop2 == R2_WHITE ? 1 : -1;
  return rop2 == R2_COPYPEN || rop2 == R2_NOP || rop2 == R2_BLACK || rop2 == R2_WHITE;
}

cairo_t* VectorBegin(DC& dc, const Region* extra) {
  cairo_t* cr = dc.vector;
  if (!cr) return nullptr;
  cairo_save(cr);
  Region clip = dc.ClipSurface();
  if (extra) clip = Region::Combine(clip, *extra, Region::Op::And);
  AddRegion(cr, clip);
  // Clipping also clears the path, so the caller starts with an empty one. An empty region clips
  // everything away.
  cairo_clip(cr);
  return cr;
}

void VectorEnd(DC& dc) {
  if (dc.vector) cairo_restore(dc.vector);
}

void VectorPixels(DC& dc, const RECT& box) {
  if (!dc.vector) return;
  cairo_surface_t* page = dc.RasterForRead();
  if (!page) return;
  const int pw = cairo_image_surface_get_width(page), ph = cairo_image_surface_get_height(page);
  // The box is cut to the page: left -5 and right 20 on a page 100 wide become 0 and 20.
  const int l = std::max<int>(0, box.left), t = std::max<int>(0, box.top);
  const int r = std::min<int>(pw, box.right), b = std::min<int>(ph, box.bottom);
  if (r <= l || b <= t) return;
  // A copy: the page goes on changing while the document still holds the image.
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r - l, b - t);
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(img);
    return;
  }
  cairo_surface_flush(page);
  cairo_surface_flush(img);
  const unsigned char* src = cairo_image_surface_get_data(page);
  unsigned char* dst = cairo_image_surface_get_data(img);
  const int ss = cairo_image_surface_get_stride(page), ds = cairo_image_surface_get_stride(img);
  // Rows are copied one by one because the two strides can differ; a pixel takes 4 bytes.
  for (int y = t; y < b; ++y)
    std::memcpy(dst + static_cast<size_t>(y - t) * ds, src + static_cast<size_t>(y) * ss + 4 * l,
                4 * static_cast<size_t>(r - l));
  cairo_surface_mark_dirty(img);
  const Region area = Region::FromRect(l, t, r, b);
  if (cairo_t* cr = VectorBegin(dc, &area)) {
    // The image's corner goes to l, t, so pixels land at the same coordinates they had on the
    // page.
    cairo_set_source_surface(cr, img, l, t);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    VectorEnd(dc);
  }
  cairo_surface_destroy(img);
}

void VectorRects(DC& dc, const std::vector<RECT>& rects, const BrushPaint& brush) {
  if (!dc.vector || rects.empty()) return;
  cairo_t* cr = VectorBegin(dc);
  if (SetBrush(cr, brush)) {
    // Empty or inverted rectangles are skipped. Starting the sums with 0.0 makes them double, so
    // extreme coordinates can't overflow an integer.
    for (const RECT& r : rects)
      if (r.right > r.left && r.bottom > r.top)
        cairo_rectangle(cr, r.left, r.top, 0.0 + r.right - r.left, 0.0 + r.bottom - r.top);
    cairo_fill(cr);
  }
  VectorEnd(dc);
}

void VectorFigure(DC& dc, const std::vector<std::vector<PointF>>& fills, bool winding,
                  const BrushPaint* brush, const std::vector<VectorOutline>& outlines,
                  const VectorPen& pen, int rop2) {
  if (!dc.vector) return;
  bool nothing = false;
  int fixed = -1;
  if (!Rop2IsPaint(rop2, &nothing, &fixed)) {
    // The page holds the result of the operation: its pixels over the figure go out.
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    auto grow = [&](const std::vector<PointF>& ps) {
      for (const PointF& p : ps) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
      }
    };
    if (brush)
      for (const auto& f : fills) grow(f);
    if (pen.draw)
      for (const auto& o : outlines) grow(*o.pts);
    // With no points collected, l keeps its huge start value and there is nothing to copy.
    if (l > r) return;
    // Half the pen width reaches past the points, plus 2 pixels to spare: a width of 10 gives a
    // margin of 7.
    const double m = pen.draw ? pen.width / 2 + 2 : 1;
    // Clamping comes first because converting a double outside the range of LONG is undefined.
    auto clampI = [](double v) { return static_cast<LONG>(std::clamp(v, -1e9, 1e9)); };
    VectorPixels(dc, RECT{clampI(std::floor(l - m)), clampI(std::floor(t - m)), clampI(std::ceil(r + m) + 1),
                          clampI(std::ceil(b + m) + 1)});
    return;
  }
  if (nothing) return;
  cairo_t* cr = VectorBegin(dc);
  if (brush && !fills.empty()) {
    // A copy, so that forcing black or white leaves the caller's brush unchanged. The forced
    // colour also replaces any hatch or pattern with a solid fill.
    BrushPaint bp = *brush;
    if (fixed >= 0) {
      bp.style = BS_SOLID;
      bp.color = fixed ? 0xFFFFFFFFu : 0xFF000000u;
    }
    if (SetBrush(cr, bp)) {
      for (const auto& poly : fills) {
        // Fill points are used as they are, without the half-pixel shift that OutlinePath applies.
        const std::vector<PointF> pts = Thinned(poly);
        for (size_t i = 0; i < pts.size(); ++i) {
          if (i == 0)
            cairo_move_to(cr, pts[i].x, pts[i].y);
          else
            cairo_line_to(cr, pts[i].x, pts[i].y);
        }
        cairo_close_path(cr);
      }
      // The polygons form one path and are filled together, so the rule decides how overlaps look:
      // under even-odd, a polygon inside another cuts a hole.
      cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
      cairo_fill(cr);
    }
  }
  if (pen.draw && !outlines.empty()) {
    const uint32_t color = fixed < 0 ? pen.color : fixed ? 0xFFFFFFFFu : 0xFF000000u;
    cairo_set_line_width(cr, pen.width);
    if (pen.width <= 1) {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    } else {
      SetCapAndJoin(cr, pen.rawStyle);
    }
    for (const VectorOutline& o : outlines) {
      if (o.pts->empty()) continue;
      if (o.pts->size() == 1 || (o.pts->size() == 2 && (*o.pts)[0].x == (*o.pts)[1].x &&
                                 (*o.pts)[0].y == (*o.pts)[1].y)) {
        // A figure that shrank to one pixel shows that pixel when closed.
        if (!o.closed) continue;
        const PointF p = (*o.pts)[0];
        SetPixelColor(cr, color);
        // Centres a square of the pen's width on the pixel: at x 10, width 3 covers 9 to 12 and
        // width 1 covers 10 to 11.
        cairo_rectangle(cr, std::round(p.x) - (pen.width - 1) / 2, std::round(p.y) - (pen.width - 1) / 2,
                        pen.width, pen.width);
        cairo_fill(cr);
        continue;
      }
      // Dashes apply only to pens of width 1 or less; wider ones are stroked with the solid
      // pattern.
      const std::vector<int>& dash = pen.width <= 1 ? DashPattern(pen.style) : DashPattern(PS_SOLID);
      // The gaps are coloured by a solid stroke laid down first, which the dashes then partly
      // cover.
      if (!dash.empty() && pen.opaqueGaps) {
        SetPixelColor(cr, pen.gapColor);
        cairo_set_dash(cr, nullptr, 0, 0);
        OutlinePath(cr, o);
        cairo_stroke(cr);
      }
      std::vector<double> d(dash.begin(), dash.end());
      // An empty pattern passes a count of 0, which turns dashing off.
      cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), 0);
      SetPixelColor(cr, color);
      OutlinePath(cr, o);
      cairo_stroke(cr);
    }
  }
  VectorEnd(dc);
}

}  // namespace zu::gdi
