// Drawing primitives: lines, polygons, rectangles, ellipses, arcs, pixels, rectangle fills.
//
// Figures are built in device pixels, then rasterized through the coverage canvas:
// outlines run through pixel centres (pixel index coordinates), fills are sampled at pixel
// centres from pixel-corner coordinates, so that right and bottom edges stay out as GDI does.
#include <algorithm>
#include <cmath>

#include "platform/gdi/polyfill.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/vector.h"

using namespace zu::gdi;

namespace {

constexpr double kPi = 3.14159265358979323846;

// An outline passes through pixel centres, so x = 3.0 means the middle of pixel column 3. When
// closed is set, the drawing code joins the last point to the first itself, so the first point
// need not be repeated.
struct Outline {
  std::vector<PointF> pts;  // pixel index coordinates
  bool closed;
};

// The two lists use different coordinate systems: the centre of pixel 3 is 3.0 in an outline but
// 3.5 in a fill. Moving a path from outlines to fill without adding half a pixel therefore gives
// up its right and bottom pixels, which some callers want and others avoid with Shift. The lists
// are independent; an arc has outlines and no fill.
struct Figure {
  std::vector<std::vector<PointF>> fill;  // pixel corner coordinates
  std::vector<Outline> outlines;
};

// A digest of the selected pen in device terms. The defaults describe a DC with no pen, which
// draws no outline.
struct PenInfo {
  bool null = true;
  // The style to step lines with, already reduced to solid for wide and inside-frame pens. Test
  // null rather than this field to find out whether the pen draws, because a null pen wider than
  // one pixel also ends up as PS_SOLID here.
  int style = PS_SOLID;
  // The pen's style word unreduced, handed to the wide-line and vector code.
  UINT rawStyle = 0;
  int width = 1;  // device pixels
  bool insideFrame = false;
};

PenInfo PenOf(const DC& dc) {
  PenInfo p;
  const GdiObject* pen = dc.st.pen.get();
  if (!pen) return p;
  p.rawStyle = pen->pen.lopnStyle;
  p.style = static_cast<int>(pen->pen.lopnStyle & PS_STYLE_MASK);
  p.null = p.style == PS_NULL;
  // For example, width 3 at an x scale of 0.5 rounds 1.5 up to 2 pixels, and width 1 at 0.2 rounds
  // to 0 and is raised to 1. The upper clamp keeps the conversion to int in range.
  int w = pen->pen.lopnWidth.x;
  // Width 0 is one device pixel whatever the mapping; other widths follow the x scale and
  // never fall below one pixel.
  p.width = w <= 0 ? 1 : static_cast<int>(std::clamp(std::round(w * ScaleX(dc.st)), 1.0, 65536.0));
  // Must be read before the next statement, which replaces PS_INSIDEFRAME with PS_SOLID.
  p.insideFrame = p.style == PS_INSIDEFRAME;
  if (p.width > 1 || p.style == PS_INSIDEFRAME) p.style = PS_SOLID;  // wide pens draw solid
  return p;
}

// A DC without a brush counts the same as one holding a hollow brush.
bool BrushNull(const DC& dc) {
  const GdiObject* b = dc.st.brush.get();
  return !b || b->brush.lbStyle == BS_NULL;
}

// Maps a logical point to surface pixels: first the DC's mapping, then the shift to where the DC
// sits on its surface. The arguments are long long so that callers can pass sums such as x + w
// that would overflow an int.
POINT Dev(const DC& dc, long long x, long long y) {
  POINT p = ToDevice(dc.st, x, y);
  return POINT{dc.SurfX(p.x), dc.SurfY(p.y)};
}

POINT RoundPt(const PointF& p) {
  return POINT{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
}

// The clip of a DC on a raster surface when it is one rectangle, in surface pixels (empty
// when nothing is visible); false when it is more than one.
bool ClipRect(const DC& dc, cairo_surface_t* s, RECT& out) {
  // Starts from the whole surface and only shrinks, so a rectangle handed out lies within the
  // pixel buffer. The direct writers depend on that when they index into it.
  RECT r{0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
  auto meet = [&](const RECT& b) {
    r.left = std::max(r.left, b.left);
    r.top = std::max(r.top, b.top);
    r.right = std::min(r.right, b.right);
    r.bottom = std::min(r.bottom, b.bottom);
  };
  // frameVisible is intersected as it stands, while the clip region below is first moved by
  // frameOrigin, because it is kept relative to the DC.
  if (dc.frameVisible) meet(*dc.frameVisible);
  if (dc.st.clip) {
    const int kind = dc.st.clip->Kind();
    if (kind == COMPLEXREGION) return false;
    // A region that is present but empty hides everything, unlike a missing region, which does not
    // restrict drawing.
    if (kind == NULLREGION) {
      r = RECT{0, 0, 0, 0};
    } else {
      RECT b = dc.st.clip->Box();
      meet(RECT{b.left + dc.frameOrigin.x, b.top + dc.frameOrigin.y, b.right + dc.frameOrigin.x,
                b.bottom + dc.frameOrigin.y});
    }
  }
  // Rectangles that do not meet leave crossed edges, such as left 50 and right 20. They become one
  // plain empty rectangle.
  if (r.right <= r.left || r.bottom <= r.top) r = RECT{0, 0, 0, 0};
  out = r;
  return true;
}

// Whether figures on this DC can be written straight onto its raster surface: colours copied
// (R2_COPYPEN) onto a 32-bit surface that is not monochrome, through a clip of one rectangle.
bool CopiesOntoSurface(const DC& dc, cairo_surface_t* s, RECT& clip) {
  // A DC with a vector record is refused because the direct writers touch pixels alone; Render
  // must also add the figure to that record. Success may come with an empty clip, so callers have
  // to handle that case themselves.
  if (!s || dc.vector || dc.st.rop2 != R2_COPYPEN) return false;
  if (dc.kind == OBJ_MEMDC && dc.bitmap && dc.bitmap->bitmap && dc.bitmap->bitmap->bpp == 1) return false;
  const cairo_format_t format = cairo_image_surface_get_format(s);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  return ClipRect(dc, s, clip);
}

// A solid fill written straight onto the surface, span by span. An outline drawn after it
// (straight or through the coverage canvas) lies over it, so a pixel ends as the canvas would
// leave it: pen (or opaque gap) where an outline steps, else brush inside the fill.
bool FillOntoSurface(DC& dc, const Figure& f, double t, double b) {
  // True means the fill is dealt with, even if the clip hid it completely; false means nothing was
  // written and the canvas must do it. Render clears drawBrush on true, so the brush is not
  // applied twice.
  cairo_surface_t* s = dc.Raster();
  RECT clip;
  if (!CopiesOntoSurface(dc, s, clip)) return false;
  const GdiObject* brush = dc.st.brush.get();
  if (!brush || brush->brush.lbStyle != BS_SOLID) return false;
  if (clip.right <= clip.left || clip.bottom <= clip.top) return true;
  // Cairo requires a flush before its pixel memory is touched directly and mark_dirty afterwards,
  // so that its own later drawing sees the change. The other direct writers keep the same pairing.
  cairo_surface_flush(s);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  // Cairo gives the stride in bytes; divided by 4 it counts 32-bit pixels, to match the pointer
  // type.
  const int stride = cairo_image_surface_get_stride(s) / 4;
  const uint32_t colour = ToPixel(brush->brush.lbColor) | 0xFF000000u;
  // The rows to scan are the figure's extent with a small margin, cut to the clip: t = 10.2 and b
  // = 20.0 give rows 8 up to but not including 23. The sums are done in double so that coordinates
  // near the int limits do not wrap before the clip bounds them.
  const int y0 = static_cast<int>(std::max<double>(clip.top, std::floor(t) - 2));
  const int y1 = static_cast<int>(std::min<double>(clip.bottom, std::ceil(b) + 3));
  if (y0 < y1) {
    int first = 0;
    // PolygonRows reports through first which y the first returned row stands for, so row i
    // belongs to first + i.
    const auto rows = PolygonRows(f.fill, dc.st.polyFill == WINDING, y0, y1, first);
    for (size_t i = 0; i < rows.size(); ++i) {
      const int y = first + static_cast<int>(i);
      if (y < clip.top || y >= clip.bottom) continue;
      uint32_t* row = data + static_cast<size_t>(y) * stride;
      for (const Span& sp : rows[i]) {
        const int x0 = std::max<int>(sp.x0, clip.left), x1 = std::min<int>(sp.x1, clip.right);
        if (x0 < x1) std::fill(row + x0, row + x1, colour);
      }
    }
  }
  cairo_surface_mark_dirty(s);
  return true;
}

// The outlines of a figure in a one-pixel pen, stepped straight onto the surface.
bool OutlineOntoSurface(DC& dc, const Figure& f, const PenInfo& pen) {
  // Expects a pen that draws, since the colour is read from dc.st.pen without a test; Render calls
  // it only when drawPen is set. A false return leaves the surface untouched.
  cairo_surface_t* s = dc.Raster();
  RECT clip;
  if (pen.width > 1 || !CopiesOntoSurface(dc, s, clip)) return false;
  const bool empty = clip.right <= clip.left || clip.bottom <= clip.top;
  cairo_surface_flush(s);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  const int stride = cairo_image_surface_get_stride(s) / 4;
  const COLORREF pc = dc.st.pen->pen.lopnColor;
  for (const auto& o : f.outlines) {
    if (o.pts.empty()) continue;
    std::vector<POINT> pts;
    pts.reserve(o.pts.size() + 1);
    for (const auto& p : o.pts) pts.push_back(RoundPt(p));
    // Finds out whether the outline still has a segment of some length after rounding. Points
    // (5.1, 5) and (5.3, 5) both round to (5, 5), so an outline made of them has none.
    bool any = false;
    for (size_t i = 0; i + 1 < pts.size() && !any; ++i) any = pts[i].x != pts[i + 1].x || pts[i].y != pts[i + 1].y;
    if (o.closed && pts.size() > 1) {
      // The closing segment is made explicit by repeating the first point, because the line
      // stepper takes a plain run of points.
      any = any || pts.back().x != pts.front().x || pts.back().y != pts.front().y;
      pts.push_back(pts.front());
    }
    if (!any) {
      // A closed figure that shrank to one pixel still shows it.
      const POINT p = pts.front();
      // The single pixel bypasses the line stepper, so it must be tested against the clip here.
      if (o.closed && !empty && p.x >= clip.left && p.x < clip.right && p.y >= clip.top && p.y < clip.bottom)
        data[static_cast<size_t>(p.y) * stride + p.x] = ToPixel(pc) | 0xFF000000u;
      continue;
    }
    // The style is set up anew for each outline, and the whole outline goes to the stepper in one
    // call.
    LineStyle ls;
    ls.style = pen.style;
    ls.opaqueGaps = dc.st.bkMode == OPAQUE;
    CosmeticLinesOnSurface(data, stride, empty ? RECT{0, 0, 0, 0} : clip, pts.data(), pts.size(), ls, ToPixel(pc),
                           ToPixel(dc.st.bkColor));
  }
  cairo_surface_mark_dirty(s);
  return true;
}

// The outlines of a figure in a wide pen, written straight onto the surface over the box the
// coverage canvas would take (l, t, r, b: the outlines' extent).
bool WideOutlineOntoSurface(DC& dc, const Figure& f, const PenInfo& pen, double l, double t, double r, double b) {
  // Like OutlineOntoSurface, this needs a pen that draws and reports false when the canvas has to
  // take over.
  cairo_surface_t* s = dc.Raster();
  RECT clip;
  if (pen.width <= 1 || !CopiesOntoSurface(dc, s, clip)) return false;
  // The extent covers the centre line alone, so it is widened by half the pen plus two pixels; a
  // 5-pixel pen adds 4. Render uses the same margin for its canvas, which keeps both routes to the
  // same box.
  const RECT bounds = CanvasBounds(dc, dc.ClipSurface(), l, t, r, b, pen.width / 2 + 2);
  if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) return true;
  cairo_surface_flush(s);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  const int stride = cairo_image_surface_get_stride(s) / 4;
  const uint32_t colour = ToPixel(dc.st.pen->pen.lopnColor);
  for (const auto& o : f.outlines)
    if (!o.pts.empty()) WideSegmentsOnSurface(data, stride, clip, bounds, o.pts, o.closed, pen.width, pen.rawStyle, colour);
  cairo_surface_mark_dirty(s);
  return true;
}

// Draws a finished figure by the cheapest route that suits the DC: straight onto the surface where
// possible, otherwise through a coverage canvas, followed by the vector record if there is one.
// The fill goes first because the outline must lie over it. A figure with nothing to draw counts
// as success.
BOOL Render(DC& dc, const Figure& f, bool usePen, bool useBrush) {
  bool nothing = false;
  int fixed = -1;
  // An operation that combines with what lies below needs the page's pixels.
  const bool raster = (Rop2IsPaint(dc.st.rop2, &nothing, &fixed) ? dc.Raster() : dc.RasterForRead()) != nullptr;
  // With neither pixels nor a vector page there is nowhere to draw. An information-only DC reports
  // failure, while other DCs accept the call silently.
  if (!raster && !dc.VectorOnly()) return dc.infoOnly ? FALSE : TRUE;
  PenInfo pen = PenOf(dc);
  bool drawPen = usePen && !pen.null;
  bool drawBrush = useBrush && !BrushNull(dc) && !f.fill.empty();
  if (!drawPen && !drawBrush) return TRUE;
  // The extent starts inside out, so if no point is added l stays greater than r, and the test
  // below recognises an empty figure.
  double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
  auto grow = [&](const PointF& p) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  };
  if (drawPen)
    for (const auto& o : f.outlines)
      for (const auto& p : o.pts) grow(p);
  if (drawBrush)
    for (const auto& poly : f.fill)
      for (const auto& p : poly) grow(p);
  if (l > r) return TRUE;
  // Success here implies that the DC has no vector record, so clearing drawBrush cannot lose the
  // fill from one.
  if (drawBrush && FillOntoSurface(dc, f, t, b)) {
    drawBrush = false;
    if (!drawPen) return TRUE;
  }
  // The direct outline routes wait until no fill is left to do. If the fill still needs the
  // canvas, the outline must go there too, or the fill would be composited over it.
  if (drawPen && !drawBrush && OutlineOntoSurface(dc, f, pen)) return TRUE;
  if (drawPen && !drawBrush && WideOutlineOntoSurface(dc, f, pen, l, t, r, b)) return TRUE;
  Region clip = dc.ClipSurface();
  const RECT bounds = CanvasBounds(dc, clip, l, t, r, b, drawPen ? pen.width / 2 + 2 : 1);
  if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) return TRUE;
  // A page drawn as vectors alone takes no coverage.
  Canvas cv(raster ? bounds : RECT{0, 0, 0, 0});
  if (drawPen && raster) {
    for (const auto& o : f.outlines) {
      if (o.pts.empty()) continue;
      if (pen.width <= 1) {
        LineStyle ls;
        ls.style = pen.style;
        ls.opaqueGaps = dc.st.bkMode == OPAQUE;
        size_t n = o.pts.size();
        if (n == 1) {
          // A closed figure that shrank to one pixel still shows it.
          if (o.closed) {
            POINT p = RoundPt(o.pts[0]);
            cv.SetLine(p.x, p.y, kPen);
          }
          continue;
        }
        size_t segs = o.closed ? n : n - 1;
        bool any = false;
        for (size_t i = 0; i < segs; ++i) {
          // The modulo makes the last segment of a closed outline return to point 0. With 4
          // points, i = 3 joins point 3 to point 0.
          POINT a = RoundPt(o.pts[i]), c = RoundPt(o.pts[(i + 1) % n]);
          // Segments that shrink to nothing after rounding are skipped. If that happens to the
          // whole closed outline, the test after the loop sets one pixel in its place.
          if (a.x == c.x && a.y == c.y) continue;
          CosmeticLine(cv, a, c, ls);
          any = true;
        }
        if (!any && o.closed) {
          POINT p = RoundPt(o.pts[0]);
          cv.SetLine(p.x, p.y, kPen);
        }
      } else {
        WideSegments(cv, o.pts, o.closed, pen.width, pen.rawStyle);
      }
    }
  }
  if (drawBrush && raster) FillPolygons(cv, f.fill, dc.st.polyFill == WINDING);
  // Without a fill to draw, the brush is passed as null, so a brush that is selected but not
  // wanted, as for an arc, does not take part.
  BrushPaint bp = BrushFor(dc, drawBrush ? dc.st.brush.get() : nullptr);
  COLORREF pc = dc.st.pen ? dc.st.pen->pen.lopnColor : 0;
  Composite(dc, cv, bp, ToPixel(pc), ToPixel(dc.st.bkColor), dc.st.rop2);
  if (dc.vector) {
    VectorPen vp;
    vp.draw = drawPen;
    vp.style = pen.style;
    vp.rawStyle = pen.rawStyle;
    vp.width = pen.width;
    vp.color = ToPixel(pc);
    vp.opaqueGaps = dc.st.bkMode == OPAQUE;
    vp.gapColor = ToPixel(dc.st.bkColor);
    std::vector<VectorOutline> outlines;
    // These entries hold pointers to the figure's own point lists, so f must stay alive and
    // unchanged until VectorFigure returns.
    for (const auto& o : f.outlines) outlines.push_back({&o.pts, o.closed});
    // A named empty list lets both arms of the conditional below be const lvalues, so f.fill is
    // passed by reference and not copied.
    static const std::vector<std::vector<PointF>> none;
    VectorFigure(dc, drawBrush ? f.fill : none, dc.st.polyFill == WINDING, drawBrush ? &bp : nullptr,
                 outlines, vp, dc.st.rop2);
  }
  return TRUE;
}

// Maps n logical points to surface pixels, held as whole numbers in doubles. n must not be
// negative, since it sizes the reservation; callers check it first. The mapping is set up once for
// the whole run.
std::vector<PointF> DevicePoints(const DC& dc, const POINT* pts, int n) {
  std::vector<PointF> out;
  out.reserve(static_cast<size_t>(n));
  const DeviceMapping map(dc.st);
  for (int i = 0; i < n; ++i) {
    POINT p = map(pts[i].x, pts[i].y);
    out.push_back(PointF{double(dc.SurfX(p.x)), double(dc.SurfY(p.y))});
  }
  return out;
}

// A device box from two logical corners, normalized.
RECT DevBox(const DC& dc, long long l, long long t, long long r, long long b) {
  // A mapping may flip an axis, and callers may give corners in either order, so the edges are
  // sorted after mapping: corners (10, 20) and (4, 2) give left 4, top 2, right 10, bottom 20.
  POINT a = Dev(dc, l, t), c = Dev(dc, r, b);
  return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// Points of an ellipse arc: centre, radii, from parameter a0 over sweep (radians, counter-
// clockwise on a y-down device).
void ArcPoints(std::vector<PointF>& out, double cx, double cy, double rx, double ry, double a0,
               double sweep) {
  // The arc's length is estimated from the mean radius, which gives about one step per pixel. A
  // full circle of radius 10 is 62.8 pixels long and takes 63 steps, hence 64 points, with the
  // last on top of the first. Small arcs still get 4 steps, and huge ones stop at 20000.
  double per = kPi * (rx + ry) * std::fabs(sweep) / (2 * kPi);
  int n = static_cast<int>(std::clamp(std::ceil(per / 1.0), 4.0, 20000.0));
  for (int i = 0; i <= n; ++i) {
    double a = a0 + sweep * i / n;
    out.push_back(PointF{cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
}

struct EllipseRing {
  // Ring through pixel centres, and the interior in corner coordinates.
  double cx, cy, rx, ry;  // ring, pixel index coordinates
};

// The right and bottom edges of the box are outside the figure, so the ring spans the centres of
// the first and last pixels. A box from 0 to 10 gives centre 4.5 and radius 4.5, reaching from
// pixel 0 to pixel 9. An inset larger than the radius collapses the ring to a line or point
// instead of turning it inside out.
EllipseRing RingOf(const RECT& box, double inset) {
  EllipseRing e;
  e.cx = (box.left + box.right - 1) / 2.0;
  e.cy = (box.top + box.bottom - 1) / 2.0;
  e.rx = std::max(0.0, (box.right - 1 - box.left) / 2.0 - inset);
  e.ry = std::max(0.0, (box.bottom - 1 - box.top) / 2.0 - inset);
  return e;
}

// Moves the centre line of an inside-frame pen inwards so that its outer edge stays in the box. A
// width of 5 gives 2: the line centred on pixel 2 then covers pixels 0 to 4. Other pens straddle
// the edge.
double InsetFor(const PenInfo& p) { return p.insideFrame ? (p.width - 1) / 2.0 : 0.0; }

// Turns an outline's pixel index coordinates into fill coordinates when d is 0.5. The points are
// taken by value, so the caller's outline keeps its place.
std::vector<PointF> Shift(std::vector<PointF> pts, double d) {
  for (auto& p : pts) {
    p.x += d;
    p.y += d;
  }
  return pts;
}

// The parameter on the ellipse where the ray from the centre towards (x, y) meets it.
double RayParam(double cx, double cy, double rx, double ry, double x, double y) {
  // The angle of a ray differs from the ellipse parameter unless the radii are equal. With radii
  // 20 and 10, a ray at 45 degrees has parameter 63.4 degrees, which gives the point (8.9, 8.9)
  // from the centre, on the ray. The y difference is negated because device y grows downwards.
  double th = std::atan2(-(y - cy), x - cx);
  // A flat ellipse has no usable ratio of radii, so the plain angle is returned.
  if (rx <= 0 || ry <= 0) return th;
  return std::atan2(rx * std::sin(th), ry * std::cos(th));
}

// The kinds differ in how the curve is finished: an arc stays open and unfilled, a pie runs
// through the centre, and a chord joins its ends directly.
enum class ArcKind { Arc, Pie, Chord };

// The start and end points need not lie on the ellipse; they only give directions from its centre.
// The curve runs counter-clockwise from start to end, so swapping them draws the other part.
BOOL DrawArc(DC& dc, ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  RECT box = DevBox(dc, l, t, r, b);
  if (box.right - box.left < 1 || box.bottom - box.top < 1) return TRUE;
  PenInfo pen = PenOf(dc);
  EllipseRing e = RingOf(box, InsetFor(pen));
  POINT s = Dev(dc, xs, ys), en = Dev(dc, xe, ye);
  double a0 = RayParam(e.cx, e.cy, e.rx, e.ry, s.x, s.y);
  double a1 = RayParam(e.cx, e.cy, e.rx, e.ry, en.x, en.y);
  // The difference can be negative: from 90 degrees to 0 it is -90, which the loop turns into the
  // 270-degree sweep. It is a loop because angles of 180 and -180 differ by a whole turn, and one
  // step would leave a sweep of zero.
  double sweep = a1 - a0;
  while (sweep <= 1e-12) sweep += 2 * kPi;  // the same radial twice draws the whole ellipse
  std::vector<PointF> arc;
  ArcPoints(arc, e.cx, e.cy, e.rx, e.ry, a0, sweep);
  Figure f;
  if (kind == ArcKind::Arc) {
    f.outlines.push_back({arc, false});
    return Render(dc, f, true, false);
  }
  std::vector<PointF> ring = arc;
  // Adding the centre as a last point gives the closed outline both radial edges.
  if (kind == ArcKind::Pie) ring.push_back(PointF{e.cx, e.cy});
  f.outlines.push_back({ring, true});
  f.fill.push_back(Shift(ring, 0.5));
  return Render(dc, f, true, true);
}

// One-pixel pens copying their colour onto a raster surface through a clip of one rectangle
// are stepped straight onto the surface: the pixels the coverage canvas would collect, with
// no canvas and no clip region per line. False when the drawing needs the general path.
bool CosmeticOnSurface(DC& dc, const POINT* dev, size_t n) {
  cairo_surface_t* s = dc.Raster();
  RECT clip;
  if (!CopiesOntoSurface(dc, s, clip)) return false;
  const PenInfo pen = PenOf(dc);
  // A null pen has nothing to draw, so the call counts as done. This test also guards the pen
  // colour read below, because null is set when the DC has no pen.
  if (pen.null) return true;
  if (pen.width > 1) return false;
  LineStyle ls;
  ls.style = pen.style;
  ls.opaqueGaps = dc.st.bkMode == OPAQUE;
  const COLORREF pc = dc.st.pen->pen.lopnColor;
  cairo_surface_flush(s);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  const int stride = cairo_image_surface_get_stride(s) / 4;
  CosmeticLinesOnSurface(data, stride, clip, dev, n, ls, ToPixel(pc), ToPixel(dc.st.bkColor));
  cairo_surface_mark_dirty(s);
  return true;
}

}  // namespace

BOOL LineTo(HDC hdc, int x, int y) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    // The current position moves before anything is drawn or recorded, so it advances even if the
    // drawing fails or is clipped away.
    POINT from = dc->st.cur;
    dc->st.cur = POINT{x, y};
    if (dc->sink) return dc->sink->LineTo(x, y);
    POINT a = Dev(*dc, from.x, from.y), b = Dev(*dc, x, y);
    const POINT ends[2] = {a, b};
    if (CosmeticOnSurface(*dc, ends, 2)) return TRUE;
    Figure f;
    f.outlines.push_back({{PointF{double(a.x), double(a.y)}, PointF{double(b.x), double(b.y)}}, false});
    return Render(*dc, f, true, false);
  });
}

namespace zu::gdi {

// Gives the result of calling LineTo for the points in turn, but looks up the DC, pen and mapping
// once. An empty run leaves the DC alone, which also keeps pts[n - 1] valid further down.
void LineTos(HDC hdc, const POINT* pts, size_t n) {
  DC* dc = n ? Guard<DC*>(nullptr, [&] { return GetDCPtr(hdc); }) : nullptr;
  if (!dc) return;
  size_t k = 0;
  cairo_surface_t* s = dc->sink ? nullptr : dc->Raster();
  RECT clip;
  const PenInfo pen = s ? PenOf(*dc) : PenInfo{};
  // A null pen takes this branch whatever its width, since it has nothing to step.
  if (s && CopiesOntoSurface(*dc, s, clip) && (pen.null || pen.width <= 1)) {
    // One-pixel lines straight onto the surface, each starting its style afresh as a LineTo
    // does; the start of each is where the one before ended.
    const POINT from = dc->st.cur;
    // Set before the null pen returns, because an invisible line still moves the current position.
    dc->st.cur = pts[n - 1];
    if (pen.null) return;
    const uint32_t colour = ToPixel(dc->st.pen->pen.lopnColor), gap = ToPixel(dc->st.bkColor);
    LineStyle ls;
    ls.style = pen.style;
    ls.opaqueGaps = dc->st.bkMode == OPAQUE;
    cairo_surface_flush(s);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    // Mapped a block at a time, each block starting where the one before ended.
    const DeviceMapping map(dc->st);
    // Blocks keep the mapped points in a fixed stack buffer whatever n is; 2500 points go as 1024,
    // 1024 and 452. The extra slot holds the start of the block's first line.
    constexpr size_t kBlock = 1024;
    POINT dev[kBlock + 1];
    map.Map(&from, 1, dc->frameOrigin, dev);
    for (; k < n; k += kBlock) {
      const size_t m = std::min(kBlock, n - k);
      map.Map(pts + k, m, dc->frameOrigin, dev + 1);
      CosmeticLinesAfreshOnSurface(data, stride, clip, dev, m + 1, ls, colour, gap);
      // The last mapped point becomes the start of the next block. Without it the line between two
      // blocks would be missing.
      dev[0] = dev[m];
    }
    cairo_surface_mark_dirty(s);
    return;
  }
  if (dc->sink) {
    // A recording DC: the lines recorded in one go, as LineTo records each.
    dc->st.cur = pts[n - 1];
    Guard<BOOL>(FALSE, [&] {
      dc->sink->LineTos(pts, n);
      return TRUE;
    });
    return;
  }
  // The slow route for wide pens, other raster operations, complex clips and vector pages. LineTo
  // updates the current position itself, so this branch does not set it.
  for (; k < n; ++k) ::LineTo(hdc, pts[k].x, pts[k].y);
}

}  // namespace zu::gdi

// Unlike LineTo, this neither starts from the current position nor moves it.
BOOL Polyline(HDC hdc, const POINT* pts, int n) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc || !pts || n < 2) return FALSE;
    if (dc->sink) return dc->sink->Polyline(pts, n);
    // Tries the one-pixel route first, mapping straight to integer points. A vector DC is left out
    // because that route would refuse it and the mapping would be wasted.
    if (dc->Raster() && !dc->vector) {
      std::vector<POINT> dev(static_cast<size_t>(n));
      DeviceMapping(dc->st).Map(pts, dev.size(), dc->frameOrigin, dev.data());
      if (CosmeticOnSurface(*dc, dev.data(), dev.size())) return TRUE;
    }
    Figure f;
    f.outlines.push_back({DevicePoints(*dc, pts, n), false});
    return Render(*dc, f, true, false);
  });
}

BOOL Polygon(HDC hdc, const POINT* pts, int n) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc || !pts || n < 2) return FALSE;
    if (dc->sink) return dc->sink->Polygon(pts, n);
    if (DirectFillPolygon(*dc, pts, n)) return TRUE;
    Figure f;
    auto dp = DevicePoints(*dc, pts, n);
    f.outlines.push_back({dp, true});
    // The same numbers serve as outline and fill without a shift. For a square from 0 to 4 the
    // outline runs through pixels 0 and 4, while the fill covers centres 0.5 to 3.5, pixels 0 to
    // 3, so without a pen the right and bottom edges stay out.
    f.fill.push_back(dp);
    return Render(*dc, f, true, true);
  });
}

namespace zu::gdi {

BOOL FillFaces(HDC hdc, const FaceFill* faces, size_t n) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc || (!faces && n > 0)) return FALSE;
    // Sizes are checked for the whole list before drawing starts, so a bad face cannot leave the
    // earlier ones half drawn.
    for (size_t i = 0; i < n; ++i)
      if (faces[i].n > kFaceFillVertices) return FALSE;
    if (dc->sink) return dc->sink->FillFaces(faces, n);
    if (DirectFillFaces(*dc, faces, n)) return TRUE;
    // The general path: a brush per run of one colour, the DC's own brush back at the end.
    HGDIOBJ old = ::GetCurrentObject(hdc, OBJ_BRUSH);
    HBRUSH brush = 0;
    COLORREF colour = 0;
    for (size_t i = 0; i < n; ++i) {
      if (faces[i].n < 2) continue;
      // The test on brush covers the first face, whose colour may equal the initial 0. After that
      // a new brush is made only when the colour changes.
      if (!brush || faces[i].colour != colour) {
        HBRUSH next = ::CreateSolidBrush(faces[i].colour);
        ::SelectObject(hdc, next);
        // The previous brush is deleted after its successor is selected, because GDI brushes must
        // not be deleted while selected into a DC. The last one likewise waits until the old brush
        // is back.
        if (brush) ::DeleteObject(brush);
        brush = next;
        colour = faces[i].colour;
      }
      ::Polygon(hdc, faces[i].pts, faces[i].n);
    }
    ::SelectObject(hdc, old);
    if (brush) ::DeleteObject(brush);
    return TRUE;
  });
}

}  // namespace zu::gdi

BOOL PolyPolygon(HDC hdc, const POINT* pts, const INT* counts, int polys) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc || !pts || !counts || polys <= 0) return FALSE;
    // Counts are summed in 64 bits, since many large ones could overflow an int and slip under the
    // limit below.
    long long total = 0;
    for (int i = 0; i < polys; ++i) {
      if (counts[i] < 2) return FALSE;
      total += counts[i];
    }
    if (total > (1ll << 28)) return FALSE;
    if (dc->sink) return dc->sink->PolyPolygon(pts, counts, polys);
    // The polygons share one figure so that the fill rule sees them together. Under the alternate
    // rule a square inside another leaves a hole, which separate Polygon calls would paint over.
    Figure f;
    const POINT* p = pts;
    for (int i = 0; i < polys; ++i) {
      auto dp = DevicePoints(*dc, p, counts[i]);
      f.outlines.push_back({dp, true});
      f.fill.push_back(dp);
      p += counts[i];
    }
    return Render(*dc, f, true, true);
  });
}

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    if (dc->sink) return dc->sink->Rectangle(l, t, r, b);
    RECT box = DevBox(*dc, l, t, r, b);
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return TRUE;
    PenInfo pen = PenOf(*dc);
    double in = InsetFor(pen);
    Figure f;
    double L = box.left + in, T = box.top + in, R = box.right - 1 - in, B = box.bottom - 1 - in;
    // An inside-frame pen wider than the box would cross the edges over; they collapse onto the
    // left and top instead.
    if (R < L) R = L;
    if (B < T) B = T;
    f.outlines.push_back({{{L, T}, {R, T}, {R, B}, {L, B}}, true});
    // With a pen the interior lies inside the border; without one the figure is one pixel
    // smaller on the right and bottom, as on Windows.
    double d = pen.null ? 0 : 1;
    // For a box from 0 to 10 with a pen, the outline runs through pixels 0 and 9 and the fill
    // covers 1 to 8. Without a pen the fill covers 0 to 8.
    double fl = box.left + d, ft = box.top + d, fr = box.right - 1, fb = box.bottom - 1;
    // A box too small to have an interior gets no fill; with a pen, 2 pixels across is already too
    // small.
    if (fr > fl && fb > ft) f.fill.push_back({{fl, ft}, {fr, ft}, {fr, fb}, {fl, fb}});
    return Render(*dc, f, true, true);
  });
}

BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int w, int h) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    if (dc->sink) return dc->sink->RoundRect(l, t, r, b, w, h);
    RECT box = DevBox(*dc, l, t, r, b);
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return TRUE;
    PenInfo pen = PenOf(*dc);
    double in = InsetFor(pen);
    double L = box.left + in, T = box.top + in, R = box.right - 1 - in, B = box.bottom - 1 - in;
    // w and h are the full size of the corner ellipse, so they are halved into radii. Limiting
    // them to the box first makes oversized corners meet in the middle instead of overlapping.
    double rx = std::min<double>(DeviceLengthX(dc->st, w), R - L) / 2.0;
    double ry = std::min<double>(DeviceLengthY(dc->st, h), B - T) / 2.0;
    std::vector<PointF> ring;
    // The quarter arcs go counter-clockwise: top right, top left, bottom left, bottom right. The
    // order matters, because the straight sides are simply the segments joining the end of one arc
    // to the start of the next.
    ArcPoints(ring, R - rx, T + ry, rx, ry, 0, kPi / 2);
    ArcPoints(ring, L + rx, T + ry, rx, ry, kPi / 2, kPi / 2);
    ArcPoints(ring, L + rx, B - ry, rx, ry, kPi, kPi / 2);
    ArcPoints(ring, R - rx, B - ry, rx, ry, 3 * kPi / 2, kPi / 2);
    Figure f;
    f.outlines.push_back({ring, true});
    // With a pen, the fill follows the ring through pixel centres. With a null pen the unshifted
    // ring makes the figure one pixel smaller on the right and bottom, as in Rectangle. Ellipse
    // does the same.
    f.fill.push_back(pen.null ? ring : Shift(ring, 0.5));
    return Render(*dc, f, true, true);
  });
}

BOOL Ellipse(HDC hdc, int l, int t, int r, int b) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    if (dc->sink) return dc->sink->Ellipse(l, t, r, b);
    RECT box = DevBox(*dc, l, t, r, b);
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return TRUE;
    PenInfo pen = PenOf(*dc);
    EllipseRing e = RingOf(box, InsetFor(pen));
    std::vector<PointF> ring;
    ArcPoints(ring, e.cx, e.cy, e.rx, e.ry, 0, 2 * kPi);
    // A full turn ends where it began, and the outline is closed anyway, so the repeated last
    // point is dropped.
    ring.pop_back();
    Figure f;
    f.outlines.push_back({ring, true});
    f.fill.push_back(pen.null ? ring : Shift(ring, 0.5));
    return Render(*dc, f, true, true);
  });
}

namespace {

// Arc, Pie and Chord: recorded through the sink's method for the kind, or drawn.
BOOL ArcFigure(HDC hdc, ArcKind kind, BOOL (MetaSink::*record)(int, int, int, int, int, int, int, int), int l,
               int t, int r, int b, int xs, int ys, int xe, int ye) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    // Recording receives the logical coordinates untouched; mapping happens only when the figure
    // is drawn.
    if (dc->sink) return (dc->sink.get()->*record)(l, t, r, b, xs, ys, xe, ye);
    return DrawArc(*dc, kind, l, t, r, b, xs, ys, xe, ye);
  });
}

}  // namespace

BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcFigure(hdc, ArcKind::Arc, &MetaSink::Arc, l, t, r, b, xs, ys, xe, ye);
}

BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcFigure(hdc, ArcKind::Pie, &MetaSink::Pie, l, t, r, b, xs, ys, xe, ye);
}

BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcFigure(hdc, ArcKind::Chord, &MetaSink::Chord, l, t, r, b, xs, ys, xe, ye);
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c) {
  return Guard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return CLR_INVALID;
    if (dc->sink) return dc->sink->SetPixel(x, y, c);
    cairo_surface_t* s = dc->Raster();
    if (!s && !dc->VectorOnly()) return CLR_INVALID;
    POINT p = Dev(*dc, x, y);
    // This must precede the write below, which indexes the pixel buffer without a check of its
    // own.
    if (!dc->ClipSurface().Contains(p.x, p.y)) return CLR_INVALID;
    uint32_t v = ToPixel(c);
    // A monochrome bitmap is held in 32-bit pixels too, so the colour is reduced to one of its two
    // values before it is stored. The return value is that stored colour, which may differ from
    // the one asked for.
    if (dc->kind == OBJ_MEMDC && dc->bitmap && dc->bitmap->bitmap && dc->bitmap->bitmap->bpp == 1)
      v = ToMono(v);
    if (s) {
      cairo_surface_flush(s);
      // The stride is in bytes here, so the row offset is added before the cast to pixels, not
      // after it as in the span writers above.
      auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                              static_cast<size_t>(p.y) * cairo_image_surface_get_stride(s));
      row[p.x] = v;
      cairo_surface_mark_dirty(s);
    }
    if (dc->vector) {
      BrushPaint bp;
      bp.style = BS_SOLID;
      bp.color = v;
      VectorRects(*dc, {RECT{p.x, p.y, p.x + 1, p.y + 1}}, bp);
    }
    return FromPixel(v);
  });
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF c) {
  // A pixel outside the clip therefore gives FALSE.
  return SetPixel(hdc, x, y, c) == CLR_INVALID ? FALSE : TRUE;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  return Guard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
    DC* dc = GetDCPtr(hdc);
    // A recording DC has no pixels to read back.
    if (!dc || dc->sink) return CLR_INVALID;
    cairo_surface_t* s = dc->RasterForRead();
    if (!s) return CLR_INVALID;
    POINT p = Dev(*dc, x, y);
    if (!dc->ClipSurface().Contains(p.x, p.y)) return CLR_INVALID;
    cairo_surface_flush(s);
    auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                  static_cast<size_t>(p.y) * cairo_image_surface_get_stride(s));
    return FromPixel(row[p.x]);
  });
}

namespace {

// Fills a device rectangle (surface coordinates) with a brush, or applies a pattern raster
// operation to it.
void PatRect(DC& dc, RECT box, const GdiObject* brush, DWORD rop) {
  // These three operations ignore what lies below, so the surface is fetched for writing alone.
  // Others need the existing pixels and go through RasterForRead.
  const bool paints = rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS;
  cairo_surface_t* s = paints ? dc.Raster() : dc.RasterForRead();
  if (!s && !dc.VectorOnly()) return;
  Region clip = Region::Combine(dc.ClipSurface(),
                                Region::FromRect(box.left, box.top, box.right, box.bottom),
                                Region::Op::And);
  if (clip.Empty()) return;
  BrushPaint bp = BrushFor(dc, brush);
  // Set whatever BrushFor chose, so the background mode does not decide how a rectangle fill
  // treats the brush's gaps.
  bp.opaque = true;
  bool mono = dc.kind == OBJ_MEMDC && dc.bitmap && dc.bitmap->bitmap && dc.bitmap->bitmap->bpp == 1;
  if (s) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (const auto& band : clip.Bands())
      for (int y = band.y0; y < band.y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (const auto& sp : band.spans)
          for (int x = sp.x0; x < sp.x1; ++x) {
            // If the brush gives no pixel, the pattern value stays 0 and operations other than
            // PATCOPY still go ahead; DSTINVERT, for one, does not depend on it.
            uint32_t pat = 0;
            bool has = bp.At(x, y, pat);
            if (!has && rop == PATCOPY) continue;  // a hollow brush paints nothing
            // The source argument is a constant 0, which is sound because PatBlt turns away
            // operations that depend on a source.
            uint32_t v = ApplyRop3(rop, pat, 0, row[x]);
            row[x] = mono ? ToMono(v) : v;
          }
      }
    cairo_surface_mark_dirty(s);
  }
  if (dc.vector) {
    if (paints) {
      // BLACKNESS and WHITENESS do not use the brush, so the vector record gets a solid fill of
      // the resulting colour.
      if (rop != PATCOPY) {
        bp.style = BS_SOLID;
        bp.color = rop == WHITENESS ? 0xFFFFFFFFu : 0xFF000000u;
      }
      VectorRects(dc, {box}, bp);
    } else {
      // The result depends on what was there before, which a brush fill cannot express, so the box
      // is passed on as pixels. This comes after the raster loop has updated them.
      VectorPixels(dc, box);
    }
  }
}

RECT DevRectLogical(const DC& dc, long long l, long long t, long long r, long long b) {
  return DevBox(dc, l, t, r, b);
}

}  // namespace

int FillRect(HDC hdc, const RECT* rc, HBRUSH brush) {
  return Guard<int>(0, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc || !rc) return 0;
    if (brush != 0 && brush < 0x10000) {
      ZU_NOT_BUILT("FillRect with a system colour index as the brush");
      return 0;
    }
    GdiObject* b = Objects().Get(brush);
    // The handle is checked before the sink is asked, so an invalid brush is refused on a
    // recording DC as well.
    if (!b || b->type != OBJ_BRUSH) return 0;
    if (dc->sink) return dc->sink->FillRect(rc, brush);
    PatRect(*dc, DevRectLogical(*dc, rc->left, rc->top, rc->right, rc->bottom), b, PATCOPY);
    return 1;
  });
}

int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush) {
  return Guard<int>(0, [&]() -> int {
    if (!rc || rc->right <= rc->left || rc->bottom <= rc->top) return 0;
    // One logical unit wide, drawn as four fills (a metafile records them so).
    RECT sides[4] = {{rc->left, rc->top, rc->right, rc->top + 1},
                     {rc->left, rc->bottom - 1, rc->right, rc->bottom},
                     {rc->left, rc->top + 1, rc->left + 1, rc->bottom - 1},
                     {rc->right - 1, rc->top + 1, rc->right, rc->bottom - 1}};
    int ok = 1;
    for (const RECT& s : sides)
      if (s.right > s.left && s.bottom > s.top && !FillRect(hdc, &s, brush)) ok = 0;
    return ok;
  });
}

BOOL InvertRect(HDC hdc, const RECT* rc) {
  if (!rc) return FALSE;
  // The difference is taken in 64 bits and clamped, since a rectangle reaching from very negative
  // to very positive coordinates is wider than an int can hold.
  auto len = [](long long a, long long b) { return static_cast<int>(std::clamp<long long>(b - a, INT32_MIN, INT32_MAX)); };
  return PatBlt(hdc, rc->left, rc->top, len(rc->left, rc->right), len(rc->top, rc->bottom), DSTINVERT);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    // This byte is the operation's truth table over pattern, source and destination. The test
    // below compares the entries for source 1 with those for source 0: PATCOPY (0xF0) gives 0x30
    // on both sides and passes, while SRCCOPY (0xCC) gives 0x33 against 0 and is refused.
    unsigned idx = (rop >> 16) & 0xFF;
    // A pattern operation never uses a source: its table is the same for both source values.
    if (((idx >> 2) & 0x33) != (idx & 0x33)) return FALSE;
    if (dc->sink) return dc->sink->PatBlt(x, y, w, h, rop);
    // The leading 0ll makes the sums 64-bit, so x + w cannot overflow. A negative width or height
    // works too, because the device box is sorted.
    PatRect(*dc, DevRectLogical(*dc, x, y, 0ll + x + w, 0ll + y + h), dc->st.brush.get(), rop);
    return dc->Raster() || !dc->infoOnly ? TRUE : FALSE;
  });
}

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    GdiObject* r = Objects().Get(rgn);
    GdiObject* b = Objects().Get(brush);
    if (!dc || !r || r->type != OBJ_REGION || !b || b->type != OBJ_BRUSH) return FALSE;
    if (dc->sink) {
      ZU_NOT_BUILT("FillRgn on a metafile DC");
      return FALSE;
    }
    const bool raster = dc->Raster() != nullptr;
    if (!raster && !dc->VectorOnly()) return dc->infoOnly ? FALSE : TRUE;
    // One canvas for the whole region; only the bands and spans that meet the clip count.
    Region clip = dc->ClipSurface();
    RECT cb = clip.Box();
    if (cb.right <= cb.left || cb.bottom <= cb.top) return TRUE;
    Canvas cv(raster ? cb : RECT{0, 0, 0, 0});
    std::vector<RECT> rects;
    for (const auto& band : r->region.Bands()) {
      // The band's rows are mapped first with a dummy x range, so a band above or below the clip
      // is dropped without mapping its spans.
      RECT rows = DevRectLogical(*dc, 0, band.y0, 0, band.y1);
      if (rows.bottom <= cb.top || rows.top >= cb.bottom) continue;
      for (const auto& sp : band.spans) {
        RECT d = DevRectLogical(*dc, sp.x0, band.y0, sp.x1, band.y1);
        if (d.right <= cb.left || d.left >= cb.right) continue;
        // The vector record takes the whole mapped rectangle, while the canvas spans below are cut
        // to the clip's box, which is the canvas's own size.
        if (dc->vector) rects.push_back(d);
        for (LONG y = std::max(d.top, cb.top); y < std::min(d.bottom, cb.bottom); ++y)
          cv.FillSpan(y, std::max(d.left, cb.left), std::min(d.right, cb.right));
      }
    }
    BrushPaint bp = BrushFor(*dc, b);
    // The copy operation is fixed, so the DC's own raster operation does not affect region fills.
    // The pen and gap colours are 0 because the canvas holds no pen coverage.
    Composite(*dc, cv, bp, 0, 0, R2_COPYPEN);
    VectorRects(*dc, rects, bp);
    return TRUE;
  });
}

HRGN CreatePolygonRgn(const POINT* pts, int n, int fillMode) {
  return Guard<HRGN>(0, [&]() -> HRGN {
    // No DC takes part, so the points become region coordinates unmapped, and the fill rule comes
    // from the argument instead of a DC.
    if (!pts || n < 2 || (fillMode != ALTERNATE && fillMode != WINDING)) return 0;
    std::vector<PointF> poly;
    for (int i = 0; i < n; ++i) poly.push_back(PointF{double(pts[i].x), double(pts[i].y)});
    int first = 0;
    // Regions keep rows within ±2^15, enough for any device; rows are sampled exactly.
    auto rows = PolygonRows({poly}, fillMode == WINDING, -(1 << 15), 1 << 15, first);
    HRGN h = CreateRectRgn(0, 0, 0, 0);
    // The handle is made with an empty region, which is then replaced by the sampled rows. A
    // polygon without area leaves no pixels in it.
    if (GdiObject* o = Objects().Get(h)) o->region = Region::FromRows(first, rows);
    return h;
  });
}

HRGN CreateEllipticRgn(int l, int t, int r, int b) {
  return Guard<HRGN>(0, [&]() -> HRGN {
    // Corners may come in any order; sorting keeps the radii positive and the row range the right
    // way round.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    std::vector<PointF> poly;
    // The ellipse touches the given edges directly, as regions use corner coordinates: 0 to 10
    // gives centre 5 and radius 5, not the 4.5 of a drawn ring. Starting the sums with 0.0 makes
    // them double, so large coordinates do not overflow.
    ArcPoints(poly, (0.0 + l + r) / 2.0, (0.0 + t + b) / 2.0, (0.0 + r - l) / 2.0, (0.0 + b - t) / 2.0, 0, 2 * kPi);
    int first = 0;
    // The rows are limited to the ellipse's own height within the region range. The fill rule
    // makes no difference for a single convex outline.
    auto rows = PolygonRows({poly}, false, std::max(t, -(1 << 15)), std::min(b, 1 << 15), first);
    HRGN h = CreateRectRgn(0, 0, 0, 0);
    if (GdiObject* o = Objects().Get(h)) o->region = Region::FromRows(first, rows);
    return h;
  });
}
