// Areas, ribbons and stacked areas.
#include <cmath>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"
#include "plotting/Plotters.h"

namespace zu::plot {
namespace {

// Draws filled areas, ribbons and stacked areas as GDI polygons. Both plotters work in two stages:
// they first turn data into vertex runs stored per subset, recording hot spots on the way, then
// draw dashed edges, symbols or dots from the stored vertices once the fills are down. A run is a
// base vertex, the data points and a closing base vertex, and a count of zero makes later passes
// skip that subset. Plain areas paint while they collect; stacked areas must collect the whole
// stack first, because a subset's height rests on the running totals of those before it.
struct AreaStyle {
  bool threeD = false;
  bool flatShadow = false;
  int dx = 0, dy = 0;
  int sw = 0, sh = 0, d = 0, mw = 0, mh = 0;
  bool mono = false;
  std::vector<COLORREF> colour;  // of each subset of the slot
};

AreaStyle StyleOf(BaseGrph& g, int slot, bool threeD, int nSubs) {
  AreaStyle st;
  st.threeD = threeD;
  if (threeD) {
    st.dx = 80;
    // The cast truncates before the multiplication, so the depth is a multiple of 4: an aspect of
    // 1.0 gives -80, and 0.99 gives -76. Negative is up, as y grows downward here.
    st.dy = -4 * static_cast<int>(20.0f * g.m_fPixelAspect);
  } else {
    g.ApplyAspectRatio(&st.dx, &st.dy, 25);
    st.flatShadow = g.m_nDataShadowsInUse != 0;
  }
  const float sf = g.m_nDataPointSize == 0 ? 0.003f : g.m_nDataPointSize == 2 ? 0.007f : 0.0045f;
  SymbolExtents(g, static_cast<int>(static_cast<float>(g.m_nImageWidth) * sf), &st.sw, &st.sh);
  st.d = SymbolSpacing(g);
  g.GetMarkerSize(&st.mw, &st.mh, 0.003f);
  st.mono = g.m_nViewingStyleInUse != 0;
  st.colour.resize(nSubs);
  g.m_nColorCycle = 0;
  SubsetColours(g, slot, g.m_naSubsetLineTypes, false, st.colour.data(), nSubs);
  return st;
}

// Returns the y that areas are closed against. Plotting from zero, an axis wholly at or below zero
// hangs its areas from the top, and one wholly at or above zero stands them on the bottom. An axis
// that spans zero uses the zero line: yMin -50, scale 2 and bottom 400 give 300.
int BaseLine(const BaseGrph& g, int slot, int a, const SubsetAxes& ax, bool right) {
  const CRect& A = g.m_rectAxisArea[slot];
  if (!g.m_nPlotFromZero[a]) return A.bottom;
  const double lo = ax.yMin;
  const double hi = right ? g.m_dRYAxisViewMax[slot] : g.m_dYAxisViewMax[slot];
  if (lo <= 0 && hi <= 0) return A.top;
  if (lo >= 0 && hi >= 0) return A.bottom;
  return ClampCoord(A.bottom + lo * ax.yScale, g.m_fClampLow, g.m_fClampHigh);
}

// The depth face of the edge from a to b.
void Face(CDC* dc, POINT a, POINT b, int dx, int dy) {
  const POINT q[4] = {a, {a.x + dx, a.y + dy}, {b.x + dx, b.y + dy}, b};
  dc->Polygon(q, 4);
}

// The polygon moved by (dx, dy), its base vertices (first and last) by dx only.
void ShadowPolygon(CDC* dc, const POINT* v, int count, int dx, int dy) {
  std::vector<POINT> s(v, v + count);
  for (int k = 0; k < count; ++k) {
    s[k].x += dx;
    if (k != 0 && k != count - 1) s[k].y += dy;
  }
  dc->Polygon(s.data(), count);
}

// White fills get black symbols and other fills get white ones, so that a symbol shows against its
// area.
COLORREF SymbolColour(COLORREF fill) { return fill == 0xFFFFFF ? 0 : 0xFFFFFF; }

// The position rules of areas: Cartesian, not clamped to the plot area.
PositionRules AreaRules(const BaseGrph& g, int slot) {
  PositionRules rules = RulesOf(g, slot, false);
  rules.geometry = Geometry::Cartesian;
  rules.clampToArea = false;
  return rules;
}

// Point j (1-based) of subset s where an area places it; false when it has no position.
struct AreaPoint {
  int q = 0, cell = 0;
  double x = 0.0, y = 0.0;
  POINT p{0, 0};
};
// The tests run in order and stop at the first failure, so y and p may be unset when this returns
// false; callers use pt only on true. PlotArea and PlotAreaLabels both place points through here,
// which keeps the labels on the vertices.
bool AreaPointAt(const BaseGrph& g, int s, int j, const PositionRules& rules, const SubsetAxes& ax, AreaPoint* pt) {
  pt->q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
  pt->cell = CellOf(g, s, pt->q);
  if (!PositionX(g, j, pt->q, pt->cell, &pt->x)) return false;
  pt->y = YValue(g, pt->cell);
  return !MissingY(g, pt->y) && PositionOf(rules, ax, pt->x, pt->y, &pt->p);
}

}  // namespace

// Puts a symbol below the midpoint of each segment that is far enough from the last symbol drawn.
// A run of one point has no segment and gets none.
void PlaceAreaSymbols(BaseGrph& g, CDC* dc, const POINT* data, int m, int pointType, int sw, int sh, int d,
                      COLORREF fill) {
  const COLORREF c = SymbolColour(fill);
  ScopedPen pen(PS_SOLID, g.m_nLineWidth, c);
  ScopedBrush brush(c);
  DcState state(dc);
  state.Pen(pen.get());
  state.Brush(brush.get());
  POINT last{0, 0};
  for (int k = 1; k < m; ++k) {
    const POINT a = data[k - 1], b = data[k];
    POINT M{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Skips only when both distances are within d: with d 40 and the last symbol at (100,200), a
    // midpoint at (130,210) is passed over and one at (150,210) is drawn. The last position is the
    // shifted one, not the raw midpoint.
    if (std::abs(M.x - last.x) <= d && std::abs(M.y - last.y) <= d) continue;
    // A vertical segment counts as slope 0, which avoids dividing by zero.
    const float slope = b.x == a.x ? 0.0f : static_cast<float>(b.y - a.y) / static_cast<float>(b.x - a.x);
    // On steep edges a purely downward move would leave the symbol on the line, so it also moves
    // sideways into the fill. From (100,300) to (140,200) the slope is -2.5, a rise on screen, and
    // the symbol moves right; a steep fall moves it left.
    if (slope < -1.0f) M.x += g.m_nFontWidth;
    else if (slope > 1.0f) M.x -= g.m_nFontWidth;
    M.y += 2 * sh;
    g.DrawMarker(pointType, dc, M.x, M.y, sw, sh, c);
    last = M;
  }
}

void PlotArea(const PlotContext& ctx, int mode) {
  if (!ctx.Drawable()) return;
  BaseGrph& g = ctx.g;
  CDC* dc = ctx.dc;
  const int slot = ctx.slot, a = ctx.a, nSubs = ctx.nSubs;
  const NCUIntArray& subs = ctx.subs;
  const int n = g.m_pPointsToGraph->GetSize();

  bool threeD = mode == 1 || g.m_nDataShadowsInUse == 2;
  // Too many points turn off depth and also turn a ribbon into an ordinary filled area, since mode
  // 1 draws nothing but depth faces. A flat shadow may still apply.
  if (n > g.m_nMaxPointsForShadows) {
    threeD = false;
    mode = 0;
  }
  const AreaStyle st = StyleOf(g, slot, threeD, nSubs);
  const bool mono = st.mono;
  const std::vector<COLORREF>& colour = st.colour;
  // With WINDING, a region that the outline circles twice in the same direction stays filled;
  // ALTERNATE would leave a hole there.
  dc->SetPolyFillMode(WINDING);
  const bool labels = g.m_nObjectType == kObjectSGraph && g.m_nIncludeDataLabelsInUse;
  int labelH = 0, labelW = 0;
  if (labels) g.SelectPointLabelFont(&labelH, &labelW, dc);

  // Vertices per subset: base, data points, base.
  std::vector<POINT> verts(static_cast<size_t>(nSubs) * (n + 2));
  // Indexed by position i in subs, not by subset number, as is verts. With n = 10, position 2 owns
  // vertices 24 to 35: the base at 24, data from 25, and the closing base right after the last
  // point kept.
  std::vector<int> count(nSubs, 0);
  HotSpots hot(g);
  ScopedBrush blackBrush(0);
  ScopedPen blackPen(PS_SOLID, 1, 0);

  // Runs backwards so that the first subset is painted last and lies on top.
  for (int i = nSubs - 1; i >= 0; --i) {
    const int s = static_cast<int>(subs.GetAt(i));
    if (SkippedByComparison(g, a, s)) continue;
    const SubsetAxes ax = AxesOf(g, slot, s);
    const PositionRules rules = AreaRules(g, slot);
    const bool right = g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s));
    const int base = BaseLine(g, slot, a, ax, right);
    POINT* v = &verts[static_cast<size_t>(i) * (n + 2)];
    int m = 0;
    for (int j = 1; j <= n; ++j) {
      AreaPoint pt;
      if (!AreaPointAt(g, s, j, rules, ax, &pt)) continue;
      const POINT p = pt.p;
      const int q = pt.q;
      // A point on the same pixel as the vertex before it adds nothing to the outline and is
      // dropped, together with its hot spot and dot. The test on m keeps the base vertex out of
      // the comparison.
      if (m > 0 && p.x == v[m].x && p.y == v[m].y) continue;
      if (m == 0) v[0] = POINT{p.x, base};
      v[++m] = p;
      hot.Record(RECT{p.x - st.mw, p.y - st.mh, p.x + st.mw, p.y + st.mh}, s, q);
    }
    if (m == 0) continue;
    v[m + 1] = POINT{v[m].x, base};
    count[i] = m;
    // A run that ends where it began is already a closed shape, so the base vertices are left out:
    // five points give 5 vertices instead of 7.
    const bool closed = m > 1 && v[m].x == v[1].x && v[m].y == v[1].y;
    const POINT* poly = closed ? v + 1 : v;
    const int polyCount = closed ? m : m + 2;

    const COLORREF outline = mono ? g.m_crGraphBackColorInUse : colour[i];
    ScopedPen pen(PS_SOLID, 1, threeD ? 0 : outline);
    ScopedBrush fill(colour[i]);
    ScopedBrush side(HalfColour(colour[i]));
    DcState state(dc);
    // The shadow goes down before the faces and the front, which then cover its inner part.
    if (st.flatShadow) {
      state.Pen(blackPen.get());
      state.Brush(blackBrush.get());
      ShadowPolygon(dc, poly, polyCount, st.dx, st.dy);
    }
    if (threeD) {
      state.Pen(blackPen.get());
      if (mode == 0) {
        state.Brush(side.get());
        // An area shows depth on its two upright sides as well as along the data. The ribbon below
        // starts at k = 2 and stops at m, leaving the uprights out.
        for (int k = 1; k <= m + 1; ++k) Face(dc, v[k - 1], v[k], st.dx, st.dy);
      } else {
        state.Brush(fill.get());
        for (int k = 2; k <= m; ++k) Face(dc, v[k - 1], v[k], st.dx, st.dy);
      }
    }
    if (mode == 0) {
      state.Pen(pen.get());
      state.Brush(fill.get());
      dc->Polygon(poly, polyCount);
    }
  }

  // Dashed top edges, symbols and dots.
  dc->SetBkMode(TRANSPARENT);
  // A second pass, after the last fill, so that edges of areas hidden behind others can still be
  // seen.
  for (int i = nSubs - 1; i >= 0; --i) {
    const int m = count[i];
    if (m == 0) continue;
    const int s = static_cast<int>(subs.GetAt(i));
    const POINT* v = &verts[static_cast<size_t>(i) * (n + 2)];
    const COLORREF outline = mono ? g.m_crGraphBackColorInUse : colour[i];
    DcState state(dc);
    if (!threeD && g.m_nAreaPlotOption == 0) {
      // GDI draws dashes only with pens of width 1, so the width must not follow the line width
      // setting.
      ScopedPen dash(PS_DASH, 1, outline);
      state.Pen(dash.get());
      dc->Polyline(v + 1, m);
      if (SymbolsAlongData(g))
        PlaceAreaSymbols(g, dc, v + 1, m, static_cast<int>(g.m_naSubsetPointTypes.GetAt(s)), st.sw, st.sh, st.d,
                         colour[i]);
    }
    if (g.m_nMarkDataPointsInUse) {
      ScopedPen dotPen(PS_SOLID, 1, colour[i]);
      state.Pen(dotPen.get());
      state.Brush(blackBrush.get());
      for (int k = 1; k <= m; ++k)
        dc->Ellipse(v[k].x - st.mw + 1, v[k].y - st.mh + 1, v[k].x + st.mw + 1, v[k].y + st.mh + 1);
    }
  }
  if (labels) PlotAreaLabels(g, dc, slot, labelH, labelW);
}

// Works the positions out again instead of reading stored vertices, because the label text needs
// the data values, point and cell, which the vertices do not carry.
void PlotAreaLabels(BaseGrph& g, CDC* dc, int slot, int labelH, int labelW) {
  const int a = AxisOf(g, slot);
  const NCUIntArray& subs = g.m_naAxisGraphedSubsets[slot];
  const int n = g.m_pPointsToGraph->GetSize();
  for (int i = subs.GetSize() - 1; i >= 0; --i) {
    const int s = static_cast<int>(subs.GetAt(i));
    if (SkippedByComparison(g, a, s)) continue;
    const SubsetAxes ax = AxesOf(g, slot, s);
    const PositionRules rules = AreaRules(g, slot);
    POINT last{-30000, -30000};
    for (int j = 1; j <= n; ++j) {
      AreaPoint pt;
      if (!AreaPointAt(g, s, j, rules, ax, &pt)) continue;
      const POINT p = pt.p;
      // Matches the duplicate rule of PlotArea, so points that fall together share the first one's
      // label.
      if (p.x == last.x && p.y == last.y) continue;
      last = p;
      DrawDataLabel(g, dc, DataLabelText(g, pt.x, pt.y, pt.q, pt.cell), p.x, p.y, 0, 0, labelH, labelW);
    }
  }
}

void PlotStackedArea(BaseGrph& g, int mode) {
  CDC* dc = TargetDC(g);
  if (!dc || !g.m_pPointsToGraph) return;
  int slot = 0;
  // Takes the first view whose axis is the stacked one; slot 0 stands when none matches.
  for (int k = 0; k < g.m_naViewAxes.GetSize(); ++k)
    if (static_cast<int>(g.m_naViewAxes.GetAt(k)) == g.m_nStackedAxis) {
      slot = k;
      break;
    }
  slot = ClampSlot(slot);
  const int a = g.m_nStackedAxis >= 0 && g.m_nStackedAxis < kMaxAxes ? g.m_nStackedAxis : 0;
  const NCUIntArray& subs = g.m_naAxisGraphedSubsets[slot];
  const int nSubs = subs.GetSize();
  const int n = g.m_pPointsToGraph->GetSize();
  if (nSubs <= 0 || n <= 0) return;

  bool threeD = g.m_nDataShadowsInUse == 2 && n <= g.m_nMaxPointsForShadows;
  const AreaStyle st = StyleOf(g, slot, threeD, nSubs);
  const bool mono = st.mono;
  const std::vector<COLORREF>& colour = st.colour;
  dc->SetPolyFillMode(WINDING);

  std::vector<POINT> verts(static_cast<size_t>(nSubs) * (n + 2));
  std::vector<int> count(nSubs, 0);
  // Height stacked so far at each point, in device units. The wide type leaves room for sums of
  // heights that were clamped one by one.
  std::vector<long long> total(n, 0);
  HotSpots hot(g);
  const CRect& A = g.m_rectAxisArea[slot];
  const double ys = g.m_dYAxisUnits[slot];
  const double yMin = g.m_dYAxisViewMin[slot];
  const float lo = g.m_fClampLow, hi = g.m_fClampHigh;
  int last = -1;

  // Runs forwards because each subset rests on the totals left by the earlier ones. With bottom
  // 400, scale 2 and yMin 0, values 30 and 20 give tops at 340 and 300.
  for (int i = 0; i < nSubs; ++i) {
    const int s = static_cast<int>(subs.GetAt(i));
    if (g.m_naAxisUnstackedSubsets[a].Contains(static_cast<UINT>(s))) continue;
    POINT* v = &verts[static_cast<size_t>(i) * (n + 2)];
    int m = 0;
    for (int j = 1; j <= n; ++j) {
      const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
      double y = YValue(g, CellOf(g, s, q));
      // A missing or non-finite value adds no vertex and leaves the total alone, so the edge runs
      // straight across the gap.
      if (MissingY(g, y) || !std::isfinite(y)) continue;
      if (mode == 1) y = PercentOf(y, g.m_pStackedSums ? g.m_pStackedSums[q] : 0.0);
      // Points are spaced by their ordinal j, not by an x value: left 100, minimum 0 and unit 50
      // put the third point at 250.
      const int px = ClampCoord(g.m_rectGraphArea.left + (j - g.m_dXAxisViewMin) * g.m_dXAxisUnits, lo, hi);
      const int h = ClampCoord(y * ys, lo, hi);
      const long long P = total[j - 1];
      // The heights are measured from zero, so the axis minimum is taken off once for the whole
      // stack: yMin 10 at scale 2 lowers it by 20.
      const int py = ClampCoord(static_cast<double>(A.bottom) - h - static_cast<double>(P) + yMin * ys, lo, hi);
      total[j - 1] = P + h;
      if (m == 0) v[0] = POINT{px, A.bottom};
      v[++m] = POINT{px, py};
      hot.Record(RECT{px - st.mw, py - st.mh, px + st.mw, py + st.mh}, s, q);
    }
    if (m == 0) continue;
    v[m + 1] = POINT{v[m].x, A.bottom};
    count[i] = m;
    // Ends as the topmost subset that has points, which need not be the last in the list.
    last = i;
  }

  ScopedBrush blackBrush(0);
  ScopedPen blackPen(PS_SOLID, 1, 0);
  // Each polygon reaches down to the axis, so the top of the stack must be painted first and the
  // lower subsets over it. In the other order the top subset would hide the rest.
  for (int i = nSubs - 1; i >= 0; --i) {
    const int m = count[i];
    if (m == 0) continue;
    const POINT* v = &verts[static_cast<size_t>(i) * (n + 2)];
    const COLORREF outline = mono ? g.m_crGraphBackColorInUse : colour[i];
    ScopedPen pen(PS_SOLID, 1, threeD ? 0 : outline);
    ScopedBrush fill(colour[i]);
    ScopedBrush side(HalfColour(colour[i]));
    DcState state(dc);
    // The top subset's outline encloses the stack beneath it, so one shadow serves for all.
    if (i == last && st.flatShadow) {
      state.Pen(blackPen.get());
      state.Brush(blackBrush.get());
      ShadowPolygon(dc, v, m + 2, st.dx, st.dy);
    }
    if (threeD) {
      state.Pen(blackPen.get());
      state.Brush(side.get());
      // Only the top subset shows its upper faces; the others start at m + 1 and draw just the
      // right-hand wall.
      for (int k = i == last ? 1 : m + 1; k <= m + 1; ++k) Face(dc, v[k - 1], v[k], st.dx, st.dy);
    }
    state.Pen(pen.get());
    state.Brush(fill.get());
    dc->Polygon(v, m + 2);
  }
  for (int i = nSubs - 1; i >= 0; --i) {
    const int m = count[i];
    if (m == 0) continue;
    const POINT* v = &verts[static_cast<size_t>(i) * (n + 2)];
    DcState state(dc);
    if (g.m_nMarkDataPointsInUse) {
      ScopedPen dotPen(PS_SOLID, 1, mono ? g.m_crGraphBackColorInUse : colour[i]);
      state.Pen(dotPen.get());
      state.Brush(blackBrush.get());
      for (int k = 1; k <= m; ++k)
        dc->Ellipse(v[k].x - st.mw + 1, v[k].y - st.mh + 1, v[k].x + st.mw + 1, v[k].y + st.mh + 1);
    }
  }
  if (SymbolsAlongData(g))
    for (int i = nSubs - 1; i >= 0; --i)
      if (count[i])
        PlaceAreaSymbols(g, dc, &verts[static_cast<size_t>(i) * (n + 2)] + 1, count[i],
                         static_cast<int>(g.m_naSubsetPointTypes.GetAt(static_cast<int>(subs.GetAt(i)))), st.sw,
                         st.sh, st.d, colour[i]);
}

}  // namespace zu::plot
