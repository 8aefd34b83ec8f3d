// Points, fitted lines and curves, splines, bubbles and point lines of one graphed axis.
#include <cmath>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/LineSink.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"
#include "plotting/Plotters.h"

using namespace zu::plot;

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

void BaseGrph::PlotPoints(int slot, int mode) {
  CDC* dc = TargetDC(*this);
  if (!dc || !m_pPointsToGraph) return;
  slot = ClampSlot(slot);
  const int a = AxisOf(*this, slot);
  const NCUIntArray& subs = m_naAxisGraphedSubsets[slot];
  const int nSubs = subs.GetSize();
  if (nSubs <= 0) return;
  dc->SetBkMode(TRANSPARENT);

  const bool graph = IsGraph(*this);
  const bool bubble = !graph && !m_nPartialDraw && m_nAllowBubble && m_nPlottingMethodInUse[a] == ZUGPM_BUBBLE;
  const bool pointColours = m_craPointColors.GetSize() > 0;
  GdiCache cache(*this, pointColours);

  std::vector<COLORREF> colour(nSubs);
  m_nColorCycle = 0;
  SubsetColours(*this, slot, m_naSubsetPointTypes, !bubble, colour.data(), nSubs);

  // Symbol half size, with the floors of the best-fit display setting on a window.
  const float sf = m_nDataPointSize == 3 ? 0.001f : m_nDataPointSize == 0 ? 0.003f
                 : m_nDataPointSize == 2 ? 0.007f : 0.0045f;
  int sz = static_cast<int>(static_cast<float>(m_nImageWidth) * sf);
  const int P = m_nHitWidth > m_nHitHeight ? m_nHitWidth : m_nHitHeight;
  if (P > 0 && m_nImageWidth > 0) {
    const float rel = static_cast<float>(sz) / static_cast<float>(m_nImageWidth);
    if (rel < 1.0f / static_cast<float>(P)) sz = static_cast<int>(std::ceil(static_cast<double>(m_nImageWidth) / P));
    if (GetSafeHwnd() && m_nBestFitDisplay >= 1 && m_nBestFitDisplay <= 3) {
      static const int kThreshold[3] = {1, 8, 12};
      static const int kSize[3] = {1, 3, 5};
      const int k = m_nBestFitDisplay - 1;
      if (static_cast<float>(sz) / static_cast<float>(m_nImageWidth) < static_cast<float>(kThreshold[k]) / P)
        sz = static_cast<int>(std::ceil(static_cast<double>(m_nImageWidth) * kSize[k] / P));
    }
  }
  int sw0, sh0;
  SymbolExtents(*this, sz, &sw0, &sh0);
  const int d = SymbolSpacing(*this);
  const bool symbols = SymbolsAlongData(*this);

  float B = 0.05f;
  if (bubble) {
    if (m_nBubbleSize == 0) B = 0.034f;
    else if (m_nBubbleSize == 2) B = 0.075f;
    else m_nBubbleSize = 1;
  }
  const float b = B / 10.0f;
  float R = static_cast<float>(m_dZDataMax - m_dZDataMin);
  if (R == 0.0f || !std::isfinite(R)) R = 1.0f;

  int dx, dy;
  ApplyAspectRatio(&dx, &dy, 10);
  int mw, mh;
  GetMarkerSize(&mw, &mh, 0.003f);
  ScopedPen blackPen(PS_SOLID, 1, 0);

  const bool labels = !graph && m_nIncludeDataLabelsInUse && mode != 6;

  enum { kShadow, kMain, kDot, kLabel };
  std::vector<int> passes;
  if (m_nDataShadowsInUse) passes.push_back(kShadow);
  passes.push_back(kMain);
  if (m_nMarkDataPointsInUse && (bubble || mode == 6)) passes.push_back(kDot);
  if (labels || (mode == 6 && symbols)) passes.push_back(kLabel);
  int labelH = 0, labelW = 0;
  if (labels) SelectPointLabelFont(&labelH, &labelW, dc);

  POINT lastSymbol{0, 0};
  const int n = m_pPointsToGraph->GetSize();
  for (int pass : passes) {
    HotSpots hot(*this);
    for (int i = 0; i < nSubs; ++i) {
      const int s = static_cast<int>(subs.GetAt(i));
      if (SkippedByComparison(*this, a, s, bubble)) continue;
      const SubsetAxes ax = AxesOf(*this, slot, s);
      const PositionRules rules = RulesOf(*this, slot, true);
      PositionRules markRules = rules;
      markRules.clampToArea = false;
      const bool right = m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s));
      const double xMax = m_naTXAxisSubsets.Contains(static_cast<UINT>(s)) ? m_dTXAxisViewMax : m_dXAxisViewMax;
      const double yMinAxis = ax.yMin;
      (void)right;
      const int lineType = static_cast<int>(m_naSubsetLineTypes.GetAt(s));
      const int pointType = static_cast<int>(m_naSubsetPointTypes.GetAt(s));
      const COLORREF c0 = pass == kShadow ? 0 : colour[i];

      ScopedBrush brush(c0);
      ScopedPen markerPen(lineType < 5 ? ::CreatePen(PS_SOLID, 1, c0) : CreateLinePen(nullptr, c0, lineType));
      DcState state(dc);
      state.Brush(brush.get());
      state.Pen(pass == kDot ? blackPen.get() : markerPen.get());

      // Curves, in the main pass before the markers.
      if (pass == kMain && mode >= 1 && mode <= 4) {
        const int host = m_naBestFitDegree.GetSize() ? static_cast<int>(m_naBestFitDegree.GetAt(s)) : 0;
        PolyFit fit(FitDegree(host, mode >= 3, m_nBestFitOption));
        const bool all = mode == 1 || mode == 3;
        const int count = all ? m_nPoints : n;
        for (int k = 0; k < count; ++k) {
          const int p = all ? k : static_cast<int>(m_pPointsToGraph->GetAt(k));
          const int cell = CellOf(*this, s, p);
          double v = graph ? p + 1 : XValue(*this, cell);
          if (MissingX(*this, v)) continue;
          double w = YValue(*this, cell);
          if (MissingY(*this, w)) continue;
          if (m_nPointPlotOption) v -= ax.xMin;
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
            for (int k = 0; k <= fit.Degree(); ++k) m_dBestFitCoeffs[s * 10 + k] = coeffs[k];
          const int N = CurveSteps(m_nSplineOption);
          const double h = static_cast<float>((xMax - ax.xMin) / N);
          const double first = graph ? m_pPointsToGraph->GetAt(0) : 0.0;
          CurveOut out{dc};
          POINT prevV{0, 0};
          bool any = false;
          for (int k = 0; k <= N; ++k) {
            const double x = ax.xMin + k * h;
            double u;
            if (ax.xLog) {
              u = m_nPointPlotOption ? std::log10(std::pow(10.0, x) - ax.xMin) : x;
            } else {
              u = x - (m_nPointPlotOption ? ax.xMin : 0.0) + first;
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
                DrawMarker(pointType, dc, m.x, m.y, sw0, sh0, c0);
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
        const int N = CurveSteps(m_nSplineOption);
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
          const int q = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
          const int cell = CellOf(*this, s, q);
          const double x = graph ? j : XValue(*this, cell);
          const double y = YValue(*this, cell);
          const bool missing = (!graph && MissingX(*this, x)) || MissingY(*this, y) || !std::isfinite(x) ||
                               !std::isfinite(y);
          if (missing) {
            if (j == n) drawPiece(true, true);
            continue;
          }
          win.Add(x, y, pieceDrawn);
          if (win.Count() == SplineWindow::kSize || j == n) drawPiece(false, j == n);
        }
      } else if (pass == kMain && mode == 7) {
        const PenSpec ps = LineTypePen(*this, lineType);
        ScopedPen linePen(CreateLinePen(nullptr, c0, lineType));
        state.Pen(linePen.get());
        const bool dense = !pointColours && ps.style == PS_SOLID && ps.width <= 1;
        LineSink sink(dc, dense);
        const bool gapOn = m_dLineGapThreshold < 1e30;
        bool first = true, pendingBreak = false;
        double prevRawX = 0;
        POINT prev{0, 0};
        for (int j = 1; j <= n; ++j) {
          const int q = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
          const int cell = CellOf(*this, s, q);
          double x;
          const bool xOk = PositionX(*this, j, q, cell, &x);
          if (!xOk && graph) continue;
          const double y = YValue(*this, cell);
          POINT p;
          if (!xOk || MissingY(*this, y) || !PositionOf(rules, ax, x, y, &p)) {
            pendingBreak = true;
            continue;
          }
          if (pointColours) {
            const COLORREF pc = m_craPointColors.GetAt(cell);
            state.Pen(cache.Pen(ps.style, ps.width, pc));
            state.Brush(cache.Brush(pc));
          }
          if (!first && p.x == prev.x && p.y == prev.y) continue;
          if (first) {
            sink.MoveTo(p.x, p.y);
          } else if (gapOn && x - prevRawX > m_dLineGapThreshold) {
            sink.MoveTo(p.x, p.y);
            pendingBreak = false;
          } else if (m_nPointLineOption && pendingBreak) {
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
        const int q = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
        const int cell = CellOf(*this, s, q);
        double x;
        const bool xOk = PositionX(*this, j, q, cell, &x);
        if (!xOk) continue;
        const double y = YValue(*this, cell);
        if (MissingY(*this, y)) continue;
        POINT p;
        if (!PositionOf(markRules, ax, x, y, &p)) continue;
        if (!firstPoint && p.x == prev.x && p.y == prev.y) continue;
        firstPoint = false;
        prev = p;
        COLORREF c = c0;
        if (pass == kMain && pointColours) {
          c = m_craPointColors.GetAt(cell);
          state.Pen(cache.Pen(PS_SOLID, 1, c));
          state.Brush(cache.Brush(c));
        }
        if (pass == kShadow) {
          p.x += dx;
          p.y += dy;
        }
        int sw = sw0, sh = sh0;
        if (bubble) {
          float z = m_faZData.GetAt(cell);
          if (!std::isfinite(z)) z = static_cast<float>(m_dZDataMin);
          const float f = (z - static_cast<float>(m_dZDataMin)) / R;
          SymbolExtents(*this, static_cast<int>(((B - b) * f + b) * static_cast<float>(m_nImageWidth)), &sw, &sh);
        }
        if (pass == kDot) {
          dc->Ellipse(p.x - mw, p.y - mh, p.x + mw, p.y + mh);
        } else if (pass == kLabel) {
          if (labels) {
            const std::string t = DataLabelText(*this, x, y, q, cell);
            if (!t.empty())
              DrawDataLabel(*this, dc, " " + t, p.x, p.y, static_cast<int>(0.75f * sw), static_cast<int>(0.75f * sh),
                            labelH, labelW);
          }
          if (mode == 6 && symbols && (std::abs(p.x - lastSymbol.x) > d || std::abs(p.y - lastSymbol.y) > d)) {
            DrawMarker(pointType, dc, p.x, p.y, sw, sh, c);
            lastSymbol = p;
          }
          continue;
        } else if (bubble) {
          dc->Ellipse(p.x - sw, p.y - sh, p.x + sw, p.y + sh);
        } else if (mode != 6) {
          DrawMarker(pointType, dc, p.x, p.y, sw, sh, c);
        }
        if (pass == kMain) {
          if (m_nIncludeDataLabelsInUse) {
            const int ow = static_cast<int>(0.65f * sw), oh = static_cast<int>(0.65f * sh);
            m_aOccupiedRects.Add(p.x - ow, p.y - oh, p.x + ow, p.y + oh);
          }
          hot.Record(RECT{p.x - mw, p.y - mh, p.x + mw, p.y + mh}, s, q);
        }
      }
    }
  }
}
