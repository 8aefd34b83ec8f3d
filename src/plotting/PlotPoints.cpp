// Points, fitted lines and curves, splines, bubbles and point lines of one graphed axis.
#include "plotting/PlotPoints.h"

#include <cmath>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/LineSink.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"
#include "plotting/Plotters.h"

namespace zu::plot {
namespace {

// Turns a stream of positions into one connected line on the DC. Only the first vertex moves the
// pen. A vertex on the same pixel as the one before is dropped, as a fine-stepped curve gives many
// of these. The pen used is the one selected by the caller.
struct CurveOut {
  CDC* dc;
  bool first = true;
  POINT prev{0, 0};
  void Vertex(POINT p) {
    if (!first && p.x == prev.x && p.y == prev.y) return;
    if (first) dc->MoveTo(p.x, p.y); else dc->LineTo(p.x, p.y);
    first = false;
    prev = p;
  }
};

// What every pass over every subset uses: the colours, the symbol, bubble, shadow and
// marker sizes, the labels and the passes.
struct PointStyle {
  // The plotting mode as passed to PlotPoints: 0 markers only, 1 to 4 fits, 5 and 6 splines, 7
  // joined points.
  int mode = 0;
  bool bubble = false;
  // Indexed by position in the slot's subset list, not by subset number.
  std::vector<COLORREF> colour;
  int sw = 0, sh = 0;  // symbol extents
  int d = 0;           // spacing of symbols along the data
  bool symbols = false;
  BubbleScale bubbles;
  int dx = 0, dy = 0;  // shadow offset
  int mw = 0, mh = 0;  // dot and hot-spot half size
  bool labels = false;
  std::vector<int> passes;
};

// Settles once what stays the same for the whole call, so the passes agree on colours and sizes.
// It also writes to the graph: the colour cycle is reset, and in bubble style the normalised
// bubble size is stored back.
PointStyle PointStyleOf(const PlotContext& ctx, int mode) {
  BaseGrph& g = ctx.g;
  PointStyle st;
  st.mode = mode;
  // Bubbles are ruled out for a Graph and during a partial draw; those fall back to ordinary
  // markers.
  st.bubble = !ctx.graph && !g.m_nPartialDraw && g.m_nAllowBubble && g.m_nPlottingMethodInUse[ctx.a] == ZUGPM_BUBBLE;
  st.colour.resize(ctx.nSubs);
  // Reset before the colours are assigned, so a cycle left over from an earlier plotter does not
  // shift them.
  g.m_nColorCycle = 0;
  SubsetColours(g, ctx.slot, g.m_naSubsetPointTypes, !st.bubble, st.colour.data(), ctx.nSubs);
  const int sz = PointSymbolSize(g.m_nDataPointSize, g.m_nImageWidth, g.m_nHitWidth, g.m_nHitHeight,
                                 g.GetSafeHwnd() != 0, g.m_nBestFitDisplay);
  SymbolExtents(g, sz, &st.sw, &st.sh);
  st.d = SymbolSpacing(g);
  st.symbols = SymbolsAlongData(g);
  st.bubbles = BubbleScaleOf(g.m_nBubbleSize, g.m_dZDataMin, g.m_dZDataMax);
  if (st.bubble) g.m_nBubbleSize = st.bubbles.size;
  g.ApplyAspectRatio(&st.dx, &st.dy, 10);
  g.GetMarkerSize(&st.mw, &st.mh, 0.003f);
  // Mode 6 has no data labels, but it may still need the label pass for its symbols; PointPasses
  // handles that case apart.
  st.labels = !ctx.graph && g.m_nIncludeDataLabelsInUse && mode != 6;
  st.passes = PointPasses(g.m_nDataShadowsInUse != 0, g.m_nMarkDataPointsInUse != 0, st.bubble, mode, st.labels,
                          st.symbols);
  return st;
}

// One subset in one pass: its axes, position rules, types and colour.
struct SubsetPass {
  int pass;
  int s;
  SubsetAxes ax;
  PositionRules rules;
  // Right end of the X axis this subset is plotted on; fitted curves and splines take their step
  // width from it.
  double xMax;
  int lineType, pointType;
  COLORREF c0;
};

// The drawing state of a pass over a subset: the DC's selections, the point-colour cache,
// the label font's size and the last symbol placed along the data (kept across subsets).
struct PassDraw {
  // References and plain handles only: the objects belong to PlotPoints and must outlive the pass.
  // lastSymbol refers to a single variable there, which is why symbol spacing carries on from one
  // subset to the next.
  CDC* dc;
  DcState& state;
  GdiCache& cache;
  int labelH, labelW;
  POINT& lastSymbol;
};

// Present values of subset s for its fit: every point (modes 1 and 3) or the point list.
std::vector<XY> FitSamples(const PlotContext& ctx, int s, bool all) {
  // In a Graph X is the point number counted from 1, so point index 0 gives X = 1; otherwise it
  // comes from the X data. A point missing either value is left out entirely, since half a sample
  // cannot enter the fit.
  const BaseGrph& g = ctx.g;
  const int count = all ? g.m_nPoints : g.m_pPointsToGraph->GetSize();
  std::vector<XY> out;
  for (int k = 0; k < count; ++k) {
    const int p = all ? k : static_cast<int>(g.m_pPointsToGraph->GetAt(k));
    const int cell = CellOf(g, s, p);
    const double v = ctx.graph ? p + 1 : XValue(g, cell);
    if (MissingX(g, v)) continue;
    const double w = YValue(g, cell);
    if (MissingY(g, w)) continue;
    out.push_back(XY{v, w});
  }
  return out;
}

// The best-fit line or curve (modes 1 to 4), its coefficients kept for the host; symbols of
// the monochrome style between its steps.
void DrawFitCurve(const PlotContext& ctx, const PointStyle& st, const SubsetPass& sp, PassDraw& out) {
  // Fits first, then samples the polynomial along the axis and joins the samples. The same degree
  // and fromAxisMin value must go to both BestFitCoefficients and FitCurvePoints, or the curve is
  // evaluated in another X than it was fitted in.
  BaseGrph& g = ctx.g;
  const int mode = st.mode;
  const int s = sp.s;
  // An empty degree array reads as 0, which makes FitDegree choose the degree from the mode and
  // the best-fit option.
  const int host = g.m_naBestFitDegree.GetSize() ? static_cast<int>(g.m_naBestFitDegree.GetAt(s)) : 0;
  const int degree = PolyFit(FitDegree(host, mode >= 3, g.m_nBestFitOption)).Degree();
  const bool fromAxisMin = g.m_nPointPlotOption != 0;
  double coeffs[PolyFit::kMaxDegree + 1];
  // Without a solution nothing is drawn and the coefficients stored earlier stay as they are.
  if (!BestFitCoefficients(FitSamples(ctx, s, mode == 1 || mode == 3), degree, sp.ax, fromAxisMin, coeffs)) return;
  // The host array has ten places per subset, lowest power first, so the coefficients of subset 2
  // start at index 20. Subsets from 14 on are drawn but not stored.
  if (s >= 0 && s < 14)
    for (int k = 0; k <= degree; ++k) g.m_dBestFitCoeffs[s * 10 + k] = coeffs[k];
  const double first = ctx.graph ? g.m_pPointsToGraph->GetAt(0) : 0.0;
  const std::vector<POINT> curve =
      FitCurvePoints(coeffs, degree, sp.ax, sp.rules, sp.xMax, CurveSteps(g.m_nSplineOption), first, fromAxisMin);
  CurveOut line{out.dc};
  for (size_t k = 0; k < curve.size(); ++k) {
    line.Vertex(curve[k]);
    if (k == 0 || !st.symbols) continue;
    // The symbol sits in the middle of the step just drawn, and is placed only if it is more than
    // the spacing away from the last one in X or in Y.
    const POINT m{(curve[k - 1].x + curve[k].x) / 2, (curve[k - 1].y + curve[k].y) / 2};
    if (std::abs(m.x - out.lastSymbol.x) > st.d || std::abs(m.y - out.lastSymbol.y) > st.d) {
      g.DrawMarker(sp.pointType, out.dc, m.x, m.y, st.sw, st.sh, sp.c0);
      out.lastSymbol = m;
    }
  }
}

// The spline through the subset's values (modes 5 and 6).
void DrawSpline(const PlotContext& ctx, const SubsetPass& sp, PassDraw& out) {
  // Missing values are passed on with a flag instead of being removed, because SplinePoints must
  // still notice the end of the list when the last value is missing.
  const BaseGrph& g = ctx.g;
  const int n = g.m_pPointsToGraph->GetSize();
  std::vector<SplineSample> samples;
  samples.reserve(n);
  for (int j = 1; j <= n; ++j) {
    const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
    const int cell = CellOf(g, sp.s, q);
    const double x = ctx.graph ? j : XValue(g, cell);
    const double y = YValue(g, cell);
    const bool missing =
        (!ctx.graph && MissingX(g, x)) || MissingY(g, y) || !std::isfinite(x) || !std::isfinite(y);
    samples.push_back(SplineSample{x, y, missing});
  }
  // On a log axis the limits are logarithms, so h is a step in decades there, matching the way
  // SplinePoints walks a piece.
  const double h = (sp.xMax - sp.ax.xMin) / CurveSteps(g.m_nSplineOption);
  CurveOut line{out.dc};
  for (const POINT& pv : SplinePoints(samples, sp.ax, sp.rules, h)) line.Vertex(pv);
}

// The line joining the points (mode 7), with the gap and break rules of lines.
void DrawPointLine(const PlotContext& ctx, const SubsetPass& sp, PassDraw& out) {
  // Walks the point list once and decides at each position whether to join it to the last one or
  // to start afresh. It leaves its own pen, and perhaps a point's brush, selected; PlotPoints
  // selects the marker ones again afterwards.
  BaseGrph& g = ctx.g;
  const int n = g.m_pPointsToGraph->GetSize();
  const PenSpec ps = LineTypePen(g, sp.lineType);
  ScopedPen linePen(g.CreateLinePen(nullptr, sp.c0, sp.lineType));
  out.state.Pen(linePen.get());
  // The dense form is asked for only when one thin solid pen serves the whole line; with point
  // colours the pen changes between segments.
  const bool dense = !ctx.pointColours && ps.style == PS_SOLID && ps.width <= 1;
  LineSink sink(out.dc, dense);
  // A threshold of 1e30 or more switches the gap rule off.
  const bool gapOn = g.m_dLineGapThreshold < 1e30;
  bool first = true, pendingBreak = false;
  double prevRawX = 0;
  POINT prev{0, 0};
  for (int j = 1; j <= n; ++j) {
    const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
    const int cell = CellOf(g, sp.s, q);
    double x;
    const bool xOk = PositionX(g, j, q, cell, &x);
    // In a Graph a point without an X position is passed over and does not count as a break;
    // elsewhere it does.
    if (!xOk && ctx.graph) continue;
    const double y = YValue(g, cell);
    POINT p;
    if (!xOk || MissingY(g, y) || !PositionOf(sp.rules, sp.ax, x, y, &p)) {
      // The break is only remembered here. Whether it interrupts the line is decided at the next
      // point that has a position.
      pendingBreak = true;
      continue;
    }
    // Selected before the segment is drawn, so the segment leading to a point has that point's
    // colour.
    if (ctx.pointColours) {
      const COLORREF pc = g.m_craPointColors.GetAt(cell);
      out.state.Pen(out.cache.Pen(ps.style, ps.width, pc));
      out.state.Brush(out.cache.Brush(pc));
    }
    if (!first && p.x == prev.x && p.y == prev.y) continue;
    if (first) {
      sink.MoveTo(p.x, p.y);
    } else if (gapOn && x - prevRawX > g.m_dLineGapThreshold) {
      sink.MoveTo(p.x, p.y);
      pendingBreak = false;
    } else if (g.m_nPointLineOption && pendingBreak) {
      sink.MoveTo(p.x, p.y);
      pendingBreak = false;
    } else {
      sink.LineTo(p.x, p.y);
    }
    if (gapOn) prevRawX = x;
    prev = p;
    first = false;
  }
  sink.Flush();
}

// Markers, bubbles, dots or labels of the pass at the subset's points, with the areas the
// labels keep clear of and the hot spots of the main pass.
void DrawPointMarks(const PlotContext& ctx, const PointStyle& st, const SubsetPass& sp, PassDraw& out,
                    HotSpots& hot) {
  // Runs in each pass, and the pass decides what is drawn at a point. Besides drawing, the main
  // pass records hot spots and occupied areas, so it must come before the label pass that relies
  // on them.
  BaseGrph& g = ctx.g;
  CDC* dc = out.dc;
  const int n = g.m_pPointsToGraph->GetSize();
  const int pass = sp.pass;
  PositionRules markRules = sp.rules;
  // Without this, marks beyond the plot area would be pulled onto its edge and shown at a false
  // position.
  markRules.clampToArea = false;
  POINT prev{0, 0};
  bool firstPoint = true;
  for (int j = 1; j <= n; ++j) {
    const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
    const int cell = CellOf(g, sp.s, q);
    double x;
    if (!PositionX(g, j, q, cell, &x)) continue;
    const double y = YValue(g, cell);
    if (MissingY(g, y)) continue;
    POINT p;
    if (!PositionOf(markRules, sp.ax, x, y, &p)) continue;
    // Neighbouring points on the same pixel count as one: the later gets no mark, label or hot
    // spot. The comparison uses the position before the shadow offset.
    if (!firstPoint && p.x == prev.x && p.y == prev.y) continue;
    firstPoint = false;
    prev = p;
    COLORREF c = sp.c0;
    if (pass == kMainPass && ctx.pointColours) {
      c = g.m_craPointColors.GetAt(cell);
      out.state.Pen(out.cache.Pen(PS_SOLID, 1, c));
      out.state.Brush(out.cache.Brush(c));
    }
    if (pass == kShadowPass) {
      p.x += st.dx;
      p.y += st.dy;
    }
    int sw = st.sw, sh = st.sh;
    // Bubble extents depend on the point's Z value, so they replace the common symbol size here.
    if (st.bubble)
      SymbolExtents(g, BubbleExtent(st.bubbles, g.m_faZData.GetAt(cell), g.m_dZDataMin, g.m_nImageWidth), &sw, &sh);
    if (pass == kDotPass) {
      dc->Ellipse(p.x - st.mw, p.y - st.mh, p.x + st.mw, p.y + st.mh);
    } else if (pass == kLabelPass) {
      if (st.labels) {
        const std::string t = DataLabelText(g, x, y, q, cell);
        if (!t.empty())
          DrawDataLabel(g, dc, " " + t, p.x, p.y, static_cast<int>(0.75f * sw), static_cast<int>(0.75f * sh),
                        out.labelH, out.labelW);
      }
      // Mode 6 draws no markers in the other passes; its symbols come here, thinned by the same
      // distance rule as on fitted curves.
      if (st.mode == 6 && st.symbols &&
          (std::abs(p.x - out.lastSymbol.x) > st.d || std::abs(p.y - out.lastSymbol.y) > st.d)) {
        g.DrawMarker(sp.pointType, dc, p.x, p.y, sw, sh, c);
        out.lastSymbol = p;
      }
      // Labels add neither hot spots nor occupied areas.
      continue;
    } else if (st.bubble) {
      dc->Ellipse(p.x - sw, p.y - sh, p.x + sw, p.y + sh);
    } else if (st.mode != 6) {
      g.DrawMarker(sp.pointType, dc, p.x, p.y, sw, sh, c);
    }
    if (pass == kMainPass) {
      if (g.m_nIncludeDataLabelsInUse) {
        // The area kept clear is 0.65 of the extent to either side of the point, a little less
        // than the 0.75 by which labels are offset.
        const int ow = static_cast<int>(0.65f * sw), oh = static_cast<int>(0.65f * sh);
        g.m_aOccupiedRects.Add(p.x - ow, p.y - oh, p.x + ow, p.y + oh);
      }
      // Uses the marker half size even for large bubbles, so the hot spot covers the centre and
      // not the whole bubble.
      hot.Record(RECT{p.x - st.mw, p.y - st.mh, p.x + st.mw, p.y + st.mh}, sp.s, q);
    }
  }
}

}  // namespace

// Starts from a share of the image width and then raises it to the floors. With width 1000 and the
// default share 0.0045 the size is 4; with 200 hit cells one cell is 5 units, so it becomes 5. On
// a window with bestFitDisplay 2 that is under 8 cells and gives 3 cells, 15.
int PointSymbolSize(int dataPointSize, int imageWidth, int hitWidth, int hitHeight, bool window, int bestFitDisplay) {
  const float sf = dataPointSize == 3 ? 0.001f : dataPointSize == 0 ? 0.003f : dataPointSize == 2 ? 0.007f : 0.0045f;
  int sz = static_cast<int>(static_cast<float>(imageWidth) * sf);
  const int P = hitWidth > hitHeight ? hitWidth : hitHeight;
  // Guards the divisions below; without hit cells or an image width the plain share stands.
  if (P > 0 && imageWidth > 0) {
    const float rel = static_cast<float>(sz) / static_cast<float>(imageWidth);
    if (rel < 1.0f / static_cast<float>(P)) sz = static_cast<int>(std::ceil(static_cast<double>(imageWidth) / P));
    if (window && bestFitDisplay >= 1 && bestFitDisplay <= 3) {
      static const int kThreshold[3] = {1, 8, 12};
      static const int kSize[3] = {1, 3, 5};
      const int k = bestFitDisplay - 1;
      if (static_cast<float>(sz) / static_cast<float>(imageWidth) < static_cast<float>(kThreshold[k]) / P)
        sz = static_cast<int>(std::ceil(static_cast<double>(imageWidth) * kSize[k] / P));
    }
  }
  return sz;
}

// A setting other than 0 or 2 is treated as 1. The range of 1 for equal limits keeps BubbleExtent
// from dividing by zero; a Z at the minimum then gets the smallest bubble.
BubbleScale BubbleScaleOf(int bubbleSize, double zMin, double zMax) {
  BubbleScale b;
  b.size = bubbleSize == 0 || bubbleSize == 2 ? bubbleSize : 1;
  b.largest = bubbleSize == 0 ? 0.034f : bubbleSize == 2 ? 0.075f : 0.05f;
  b.smallest = b.largest / 10.0f;
  b.zRange = static_cast<float>(zMax - zMin);
  if (b.zRange == 0.0f || !std::isfinite(b.zRange)) b.zRange = 1.0f;
  return b;
}

// Linear between the two shares. With the middle size, width 1000 and Z halfway up the range:
// (0.045 * 0.5 + 0.005) * 1000 = 27.5, cut to 27.
int BubbleExtent(const BubbleScale& scale, float z, double zMin, int imageWidth) {
  if (!std::isfinite(z)) z = static_cast<float>(zMin);
  const float f = (z - static_cast<float>(zMin)) / scale.zRange;
  return static_cast<int>(((scale.largest - scale.smallest) * f + scale.smallest) * static_cast<float>(imageWidth));
}

// The order is the stacking order, shadows lowest and labels on top. Dots are added only for
// bubbles and mode 6, since the other modes already show a marker at the point.
std::vector<int> PointPasses(bool shadows, bool markPoints, bool bubble, int mode, bool labels, bool symbols) {
  std::vector<int> passes;
  if (shadows) passes.push_back(kShadowPass);
  passes.push_back(kMainPass);
  if (markPoints && (bubble || mode == 6)) passes.push_back(kDotPass);
  if (labels || (mode == 6 && symbols)) passes.push_back(kLabelPass);
  return passes;
}

bool BestFitCoefficients(const std::vector<XY>& samples, int degree, const SubsetAxes& ax, bool fromAxisMin,
                         double* coeffs) {
  PolyFit fit(degree);
  for (XY p : samples) {
    // The shift comes before the logarithm, and FitCurvePoints repeats that order when it
    // evaluates the curve.
    if (fromAxisMin) p.x -= ax.xMin;
    if (ax.xLog) {
      if (!(p.x > 0)) continue;
      p.x = std::log10(p.x);
    }
    if (ax.yLog) {
      if (!(p.y > 0)) continue;
      p.y = std::log10(p.y);
    }
    fit.Add(p.x, p.y);
  }
  return fit.Solve(coeffs);
}

std::vector<POINT> FitCurvePoints(const double* coeffs, int degree, const SubsetAxes& ax, const PositionRules& rules,
                                  double xMax, int steps, double first, bool fromAxisMin) {
  std::vector<POINT> out;
  const double h = static_cast<float>((xMax - ax.xMin) / steps);
  // Curve positions may lie outside the plot area. Clamping them to it would flatten the curve
  // along the edge.
  PositionRules cr = rules;
  cr.clampToArea = false;
  for (int k = 0; k <= steps; ++k) {
    const double x = ax.xMin + k * h;
    double u;
    if (ax.xLog) {
      // x is already a logarithm here. It is turned back into a value, shifted and logged again,
      // which is how the samples were prepared. At the axis start the result may not be finite,
      // and that step is dropped below.
      u = fromAxisMin ? std::log10(std::pow(10.0, x) - ax.xMin) : x;
    } else {
      u = x - (fromAxisMin ? ax.xMin : 0.0) + first;
    }
    const double y = PolyFit::Eval(coeffs, degree, u);
    const double xp = x - ax.xMin;
    double yp = y - ax.yMin;
    if (ax.yLog && y <= 0) yp = 0;
    POINT pv;
    if (!std::isfinite(u) || !std::isfinite(yp) || !PositionOfOffsets(cr, ax, x, xp, yp, &pv)) continue;
    out.push_back(pv);
  }
  return out;
}

// Slides a window of six points over the values and draws only its middle interval, where the
// neighbours on both sides shape the curve. For eight present values the pieces run over points 1
// to 4, 4 to 5 and 5 to 8. Fewer than three usable points give no curve.
std::vector<POINT> SplinePoints(const std::vector<SplineSample>& samples, const SubsetAxes& ax,
                                const PositionRules& rules, double h) {
  std::vector<POINT> out;
  SplineWindow win;
  bool pieceDrawn = false;
  PositionRules cr = rules;
  cr.clampToArea = false;
  // The piece of the window from where the last piece ended to its newest points.
  auto piece = [&](bool lastMissing, bool atEnd) {
    const int c = win.Count();
    if (c < 3) return;
    win.Fit();
    // Indices into the window. Normally a point has just been added, so the last piece's end has
    // moved down one place, from 3 to 2. After a missing value the window has not moved, so the
    // start is one index higher.
    int i0 = lastMissing ? c - 3 : c - 4;
    int i1 = lastMissing ? c - 2 : c - 3;
    // The first piece starts at the oldest point and the last one, below, runs to the newest, so
    // the ends of the data are covered.
    if (!pieceDrawn) i0 = 0;
    if (atEnd) i1 = c - 1;
    i0 = i0 < 0 ? 0 : i0 > 5 ? 5 : i0;
    i1 = i1 < 0 ? 0 : i1 > 5 ? 5 : i1;
    double x0 = win.X(i0), x1 = win.X(i1);
    if (ax.xLog) {
      if (!(x0 > 0) || !(x1 > 0)) return;
      x0 = std::log10(x0);
      x1 = std::log10(x1);
    }
    // An unusable step or a reversed interval gives 0 steps, so only the start of the piece is
    // evaluated. The loop limit bounds the work when h is tiny.
    const long long steps = h > 0 && std::isfinite(h) && x1 >= x0 ? static_cast<long long>((x1 - x0) / h) : 0;
    for (long long k = 0; k <= steps && k <= 1000000; ++k) {
      const double x = x0 + k * h;
      // The spline is fitted in plain values even on log axes, so X is converted back before Eval
      // and only the result is logged.
      const double X = ax.xLog ? std::pow(10.0, x) : x;
      const double S = win.Eval(X);
      const double xp = (ax.xLog ? x : X) - ax.xMin;
      double yp;
      // A spline can dip to zero or below between positive values; it is then held at the axis
      // minimum, as there is no logarithm.
      if (ax.yLog) yp = S <= 0 ? 0 : std::log10(S) - ax.yMin;
      else yp = S - ax.yMin;
      POINT pv;
      if (!std::isfinite(yp) || !PositionOfOffsets(cr, ax, X, xp, yp, &pv)) continue;
      out.push_back(pv);
    }
    pieceDrawn = true;
  };
  const int n = static_cast<int>(samples.size());
  for (int j = 1; j <= n; ++j) {
    const SplineSample& v = samples[j - 1];
    if (v.missing) {
      // When the list ends in a missing value, the tail still held in the window has to be drawn
      // here.
      if (j == n) piece(true, true);
      continue;
    }
    // The oldest point may be pushed out only once a piece has been drawn, or the start of the
    // curve would be lost.
    win.Add(v.x, v.y, pieceDrawn);
    if (win.Count() == SplineWindow::kSize || j == n) piece(false, j == n);
  }
  return out;
}

// Sets up the style, then goes through the subsets once per pass, so the shadows of the whole slot
// lie below its markers and its labels above them.
void PlotPoints(const PlotContext& ctx, int mode) {
  if (!ctx.Drawable()) return;
  BaseGrph& g = ctx.g;
  CDC* dc = ctx.dc;
  dc->SetBkMode(TRANSPARENT);
  GdiCache cache(g, ctx.pointColours);
  const PointStyle st = PointStyleOf(ctx, mode);
  ScopedPen blackPen(PS_SOLID, 1, 0);
  int labelH = 0, labelW = 0;
  if (st.labels) g.SelectPointLabelFont(&labelH, &labelW, dc);

  // Declared outside both loops so that symbol spacing also holds between subsets and passes.
  POINT lastSymbol{0, 0};
  for (int pass : st.passes) {
    HotSpots hot(g);
    for (int i = 0; i < ctx.nSubs; ++i) {
      const int s = static_cast<int>(ctx.subs.GetAt(i));
      if (SkippedByComparison(g, ctx.a, s, st.bubble)) continue;
      // Built anew for each pass because the colour depends on it: shadows are black, other passes
      // use the subset's colour at list position i.
      const SubsetPass sp{pass,
                          s,
                          AxesOf(g, ctx.slot, s),
                          RulesOf(g, ctx.slot, true),
                          g.m_naTXAxisSubsets.Contains(static_cast<UINT>(s)) ? g.m_dTXAxisViewMax : g.m_dXAxisViewMax,
                          static_cast<int>(g.m_naSubsetLineTypes.GetAt(s)),
                          static_cast<int>(g.m_naSubsetPointTypes.GetAt(s)),
                          pass == kShadowPass ? 0 : st.colour[i]};
      ScopedBrush brush(sp.c0);
      ScopedPen markerPen(sp.lineType < 5 ? ::CreatePen(PS_SOLID, 1, sp.c0)
                                          : g.CreateLinePen(nullptr, sp.c0, sp.lineType));
      // Declared after the brush and pens, so it is destroyed before them; a GDI object must not
      // be deleted while a DC still has it selected.
      DcState state(dc);
      state.Brush(brush.get());
      state.Pen(pass == kDotPass ? blackPen.get() : markerPen.get());
      PassDraw out{dc, state, cache, labelH, labelW, lastSymbol};
      // Curves, in the main pass before the markers.
      if (pass == kMainPass && mode >= 1 && mode <= 4) {
        DrawFitCurve(ctx, st, sp, out);
      } else if (pass == kMainPass && (mode == 5 || mode == 6)) {
        DrawSpline(ctx, sp, out);
      } else if (pass == kMainPass && mode == 7) {
        DrawPointLine(ctx, sp, out);
        // DrawPointLine has changed the selection, and the markers that follow need the subset's
        // own pen and brush.
        state.Pen(markerPen.get());
        state.Brush(brush.get());
      }
      DrawPointMarks(ctx, st, sp, out, hot);
    }
  }
}

}  // namespace zu::plot
