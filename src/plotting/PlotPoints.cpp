// Points, fitted lines and curves, splines, bubbles and point lines of one graphed axis.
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

}  // namespace

void PlotPoints(const PlotContext& ctx, int mode) {
  if (!ctx.Drawable()) return;
  BaseGrph& g = ctx.g;
  CDC* dc = ctx.dc;
  const int slot = ctx.slot, a = ctx.a, nSubs = ctx.nSubs;
  const NCUIntArray& subs = ctx.subs;
  dc->SetBkMode(TRANSPARENT);

  const bool graph = ctx.graph;
  const bool bubble = !graph && !g.m_nPartialDraw && g.m_nAllowBubble && g.m_nPlottingMethodInUse[a] == ZUGPM_BUBBLE;
  const bool pointColours = ctx.pointColours;
  GdiCache cache(g, pointColours);

  std::vector<COLORREF> colour(nSubs);
  g.m_nColorCycle = 0;
  SubsetColours(g, slot, g.m_naSubsetPointTypes, !bubble, colour.data(), nSubs);

  // Symbol half size, with the floors of the best-fit display setting on a window.
  const float sf = g.m_nDataPointSize == 3 ? 0.001f : g.m_nDataPointSize == 0 ? 0.003f
                 : g.m_nDataPointSize == 2 ? 0.007f : 0.0045f;
  int sz = static_cast<int>(static_cast<float>(g.m_nImageWidth) * sf);
  const int P = g.m_nHitWidth > g.m_nHitHeight ? g.m_nHitWidth : g.m_nHitHeight;
  if (P > 0 && g.m_nImageWidth > 0) {
    const float rel = static_cast<float>(sz) / static_cast<float>(g.m_nImageWidth);
    if (rel < 1.0f / static_cast<float>(P)) sz = static_cast<int>(std::ceil(static_cast<double>(g.m_nImageWidth) / P));
    if (g.GetSafeHwnd() && g.m_nBestFitDisplay >= 1 && g.m_nBestFitDisplay <= 3) {
      static const int kThreshold[3] = {1, 8, 12};
      static const int kSize[3] = {1, 3, 5};
      const int k = g.m_nBestFitDisplay - 1;
      if (static_cast<float>(sz) / static_cast<float>(g.m_nImageWidth) < static_cast<float>(kThreshold[k]) / P)
        sz = static_cast<int>(std::ceil(static_cast<double>(g.m_nImageWidth) * kSize[k] / P));
    }
  }
  int sw0, sh0;
  SymbolExtents(g, sz, &sw0, &sh0);
  const int d = SymbolSpacing(g);
  const bool symbols = SymbolsAlongData(g);

  float B = 0.05f;
  if (bubble) {
    if (g.m_nBubbleSize == 0) B = 0.034f;
    else if (g.m_nBubbleSize == 2) B = 0.075f;
    else g.m_nBubbleSize = 1;
  }
  const float b = B / 10.0f;
  float R = static_cast<float>(g.m_dZDataMax - g.m_dZDataMin);
  if (R == 0.0f || !std::isfinite(R)) R = 1.0f;

  int dx, dy;
  g.ApplyAspectRatio(&dx, &dy, 10);
  int mw, mh;
  g.GetMarkerSize(&mw, &mh, 0.003f);
  ScopedPen blackPen(PS_SOLID, 1, 0);

  const bool labels = !graph && g.m_nIncludeDataLabelsInUse && mode != 6;

  enum { kShadow, kMain, kDot, kLabel };
  std::vector<int> passes;
  if (g.m_nDataShadowsInUse) passes.push_back(kShadow);
  passes.push_back(kMain);
  if (g.m_nMarkDataPointsInUse && (bubble || mode == 6)) passes.push_back(kDot);
  if (labels || (mode == 6 && symbols)) passes.push_back(kLabel);
  int labelH = 0, labelW = 0;
  if (labels) g.SelectPointLabelFont(&labelH, &labelW, dc);

  POINT lastSymbol{0, 0};
  const int n = g.m_pPointsToGraph->GetSize();
  for (int pass : passes) {
    HotSpots hot(g);
    for (int i = 0; i < nSubs; ++i) {
      const int s = static_cast<int>(subs.GetAt(i));
      if (SkippedByComparison(g, a, s, bubble)) continue;
      const SubsetAxes ax = AxesOf(g, slot, s);
      const PositionRules rules = RulesOf(g, slot, true);
      PositionRules markRules = rules;
      markRules.clampToArea = false;
      const bool right = g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s));
      const double xMax = g.m_naTXAxisSubsets.Contains(static_cast<UINT>(s)) ? g.m_dTXAxisViewMax : g.m_dXAxisViewMax;
      const double yMinAxis = ax.yMin;
      (void)right;
      const int lineType = static_cast<int>(g.m_naSubsetLineTypes.GetAt(s));
      const int pointType = static_cast<int>(g.m_naSubsetPointTypes.GetAt(s));
      const COLORREF c0 = pass == kShadow ? 0 : colour[i];

      ScopedBrush brush(c0);
      ScopedPen markerPen(lineType < 5 ? ::CreatePen(PS_SOLID, 1, c0) : g.CreateLinePen(nullptr, c0, lineType));
      DcState state(dc);
      state.Brush(brush.get());
      state.Pen(pass == kDot ? blackPen.get() : markerPen.get());

      // Curves, in the main pass before the markers.
      if (pass == kMain && mode >= 1 && mode <= 4) {
        const int host = g.m_naBestFitDegree.GetSize() ? static_cast<int>(g.m_naBestFitDegree.GetAt(s)) : 0;
        PolyFit fit(FitDegree(host, mode >= 3, g.m_nBestFitOption));
        const bool all = mode == 1 || mode == 3;
        const int count = all ? g.m_nPoints : n;
        for (int k = 0; k < count; ++k) {
          const int p = all ? k : static_cast<int>(g.m_pPointsToGraph->GetAt(k));
          const int cell = CellOf(g, s, p);
          double v = graph ? p + 1 : XValue(g, cell);
          if (MissingX(g, v)) continue;
          double w = YValue(g, cell);
          if (MissingY(g, w)) continue;
          if (g.m_nPointPlotOption) v -= ax.xMin;
          if (ax.xLog) {
            if (!(v > 0)) continue;
            v = std::log10(v);
          }
          if (ax.yLog) {
            if (!(w > 0)) continue;
            w = std::log10(w);
          }
          fit.Add(v, w);
        }
        double coeffs[11];
        if (fit.Solve(coeffs)) {
          if (s >= 0 && s < 14)
            for (int k = 0; k <= fit.Degree(); ++k) g.m_dBestFitCoeffs[s * 10 + k] = coeffs[k];
          const int N = CurveSteps(g.m_nSplineOption);
          const double h = static_cast<float>((xMax - ax.xMin) / N);
          const double first = graph ? g.m_pPointsToGraph->GetAt(0) : 0.0;
          CurveOut out{dc};
          POINT prevV{0, 0};
          bool any = false;
          for (int k = 0; k <= N; ++k) {
            const double x = ax.xMin + k * h;
            double u;
            if (ax.xLog) {
              u = g.m_nPointPlotOption ? std::log10(std::pow(10.0, x) - ax.xMin) : x;
            } else {
              u = x - (g.m_nPointPlotOption ? ax.xMin : 0.0) + first;
            }
            const double y = PolyFit::Eval(coeffs, fit.Degree(), u);
            const double xp = x - ax.xMin;
            double yp = y - yMinAxis;
            if (ax.yLog && y <= 0) yp = 0;
            POINT pv;
            PositionRules cr = rules;
            cr.clampToArea = false;
            if (!std::isfinite(u) || !std::isfinite(yp) || !PositionOfOffsets(cr, ax, x, xp, yp, &pv)) continue;
            out.Vertex(pv);
            if (any && symbols) {
              const POINT m{(prevV.x + pv.x) / 2, (prevV.y + pv.y) / 2};
              if (std::abs(m.x - lastSymbol.x) > d || std::abs(m.y - lastSymbol.y) > d) {
                g.DrawMarker(pointType, dc, m.x, m.y, sw0, sh0, c0);
                lastSymbol = m;
              }
            }
            prevV = pv;
            any = true;
          }
        }
      } else if (pass == kMain && (mode == 5 || mode == 6)) {
        SplineWindow win;
        bool pieceDrawn = false;
        CurveOut out{dc};
        const int N = CurveSteps(g.m_nSplineOption);
        const double h = (xMax - ax.xMin) / N;
        auto drawPiece = [&](bool lastMissing, bool atEnd) {
          const int c = win.Count();
          if (c < 3) return;
          win.Fit();
          int i0 = lastMissing ? c - 3 : c - 4;
          int i1 = lastMissing ? c - 2 : c - 3;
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
          const long long steps = h > 0 && std::isfinite(h) && x1 >= x0 ? static_cast<long long>((x1 - x0) / h) : 0;
          for (long long k = 0; k <= steps && k <= 1000000; ++k) {
            const double x = x0 + k * h;
            const double X = ax.xLog ? std::pow(10.0, x) : x;
            const double S = win.Eval(X);
            const double xp = (ax.xLog ? x : X) - ax.xMin;
            double yp;
            if (ax.yLog) yp = S <= 0 ? 0 : std::log10(S) - ax.yMin;
            else yp = S - ax.yMin;
            POINT pv;
            PositionRules cr = rules;
            cr.clampToArea = false;
            if (!std::isfinite(yp) || !PositionOfOffsets(cr, ax, X, xp, yp, &pv)) continue;
            out.Vertex(pv);
          }
          pieceDrawn = true;
        };
        for (int j = 1; j <= n; ++j) {
          const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
          const int cell = CellOf(g, s, q);
          const double x = graph ? j : XValue(g, cell);
          const double y = YValue(g, cell);
          const bool missing = (!graph && MissingX(g, x)) || MissingY(g, y) || !std::isfinite(x) ||
                               !std::isfinite(y);
          if (missing) {
            if (j == n) drawPiece(true, true);
            continue;
          }
          win.Add(x, y, pieceDrawn);
          if (win.Count() == SplineWindow::kSize || j == n) drawPiece(false, j == n);
        }
      } else if (pass == kMain && mode == 7) {
        const PenSpec ps = LineTypePen(g, lineType);
        ScopedPen linePen(g.CreateLinePen(nullptr, c0, lineType));
        state.Pen(linePen.get());
        const bool dense = !pointColours && ps.style == PS_SOLID && ps.width <= 1;
        LineSink sink(dc, dense);
        const bool gapOn = g.m_dLineGapThreshold < 1e30;
        bool first = true, pendingBreak = false;
        double prevRawX = 0;
        POINT prev{0, 0};
        for (int j = 1; j <= n; ++j) {
          const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
          const int cell = CellOf(g, s, q);
          double x;
          const bool xOk = PositionX(g, j, q, cell, &x);
          if (!xOk && graph) continue;
          const double y = YValue(g, cell);
          POINT p;
          if (!xOk || MissingY(g, y) || !PositionOf(rules, ax, x, y, &p)) {
            pendingBreak = true;
            continue;
          }
          if (pointColours) {
            const COLORREF pc = g.m_craPointColors.GetAt(cell);
            state.Pen(cache.Pen(ps.style, ps.width, pc));
            state.Brush(cache.Brush(pc));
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
        state.Pen(markerPen.get());
        state.Brush(brush.get());
      }

      // Markers, bubbles, dots, occupied areas and hot spots.
      POINT prev{0, 0};
      bool firstPoint = true;
      for (int j = 1; j <= n; ++j) {
        const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
        const int cell = CellOf(g, s, q);
        double x;
        const bool xOk = PositionX(g, j, q, cell, &x);
        if (!xOk) continue;
        const double y = YValue(g, cell);
        if (MissingY(g, y)) continue;
        POINT p;
        if (!PositionOf(markRules, ax, x, y, &p)) continue;
        if (!firstPoint && p.x == prev.x && p.y == prev.y) continue;
        firstPoint = false;
        prev = p;
        COLORREF c = c0;
        if (pass == kMain && pointColours) {
          c = g.m_craPointColors.GetAt(cell);
          state.Pen(cache.Pen(PS_SOLID, 1, c));
          state.Brush(cache.Brush(c));
        }
        if (pass == kShadow) {
          p.x += dx;
          p.y += dy;
        }
        int sw = sw0, sh = sh0;
        if (bubble) {
          float z = g.m_faZData.GetAt(cell);
          if (!std::isfinite(z)) z = static_cast<float>(g.m_dZDataMin);
          const float f = (z - static_cast<float>(g.m_dZDataMin)) / R;
          SymbolExtents(g, static_cast<int>(((B - b) * f + b) * static_cast<float>(g.m_nImageWidth)), &sw, &sh);
        }
        if (pass == kDot) {
          dc->Ellipse(p.x - mw, p.y - mh, p.x + mw, p.y + mh);
        } else if (pass == kLabel) {
          if (labels) {
            const std::string t = DataLabelText(g, x, y, q, cell);
            if (!t.empty())
              DrawDataLabel(g, dc, " " + t, p.x, p.y, static_cast<int>(0.75f * sw), static_cast<int>(0.75f * sh),
                            labelH, labelW);
          }
          if (mode == 6 && symbols && (std::abs(p.x - lastSymbol.x) > d || std::abs(p.y - lastSymbol.y) > d)) {
            g.DrawMarker(pointType, dc, p.x, p.y, sw, sh, c);
            lastSymbol = p;
          }
          continue;
        } else if (bubble) {
          dc->Ellipse(p.x - sw, p.y - sh, p.x + sw, p.y + sh);
        } else if (mode != 6) {
          g.DrawMarker(pointType, dc, p.x, p.y, sw, sh, c);
        }
        if (pass == kMain) {
          if (g.m_nIncludeDataLabelsInUse) {
            const int ow = static_cast<int>(0.65f * sw), oh = static_cast<int>(0.65f * sh);
            g.m_aOccupiedRects.Add(p.x - ow, p.y - oh, p.x + ow, p.y + oh);
          }
          hot.Record(RECT{p.x - mw, p.y - mh, p.x + mw, p.y + mh}, s, q);
        }
      }
    }
  }
}

}  // namespace zu::plot
