// Lines, steps and sticks of one graphed axis.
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

// Whether the reference subset confirms a gap before position j (1-based): its X values
// between the previous and the current raw X must leave a step above the threshold.
bool ReferenceConfirmsGap(const BaseGrph& g, int s, int j, double x, double prevX) {
  const int rs = s == 0 ? 1 : 0;
  const double thr = g.m_dLineGapThreshold;
  double r = x;
  for (int k = j - 1; k >= 1 && k >= j - 20; --k) {
    const int q = static_cast<int>(g.m_pPointsToGraph->GetAt(k - 1));
    const int cell = CellOf(g, rs, q);
    if (MissingY(g, YValue(g, cell))) continue;
    const double xr = XValue(g, cell);
    if (xr > prevX) {
      if (r - xr > thr) return true;
      r = xr;
    } else {
      return r - prevX > thr;
    }
  }
  return false;
}

int StickBase(const BaseGrph& g, int slot, int a, int s) {
  const CRect& A = g.m_rectAxisArea[slot];
  if (!g.m_nPlotFromZero[a]) return A.bottom;
  const bool right = g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s));
  const double lo = right ? g.m_dRYAxisViewMin[slot] : g.m_dYAxisViewMin[slot];
  const double hi = right ? g.m_dRYAxisViewMax[slot] : g.m_dYAxisViewMax[slot];
  const double u = right ? g.m_dRYAxisUnits[slot] : g.m_dYAxisUnits[slot];
  if (lo <= 0 && hi <= 0) return A.top;
  if (lo >= 0 && hi >= 0) return A.bottom;
  return ClampCoord(A.bottom + lo * u, g.m_fClampLow, g.m_fClampHigh);
}

// The first dash of each one-pixel pen style, in device pixels, as the raster steps it; 0 for
// a style without dashes.
int FirstDash(int style) {
  switch (style) {
    case PS_DASH: return 18;
    case PS_DOT: return 3;
    case PS_DASHDOT: return 9;
    case PS_DASHDOTDOT: return 9;
    default: return 0;
  }
}

// A one-pixel styled pen starts its pattern again at each line it draws, so a segment no
// longer than the first dash leaves the pixels a solid pen leaves. When the recording is
// played once onto a bitmap of a known size (a bitmap export) and every segment of the line
// is that short at that size, the line is drawn with a solid pen and can be thinned.
template <class PointAt>
bool ShortStyledLine(const BaseGrph& g, const PenSpec& pen, int n, PointAt& pointAt) {
  if (!g.m_bToMetafile || g.m_nExportRasterWidth <= 0 || g.m_nExportRasterHeight <= 0) return false;
  if (LineSink::GetTestMode() == LineSink::TestMode::Direct) return false;
  const int dash = FirstDash(pen.style);
  if (dash == 0 || pen.width > 1 || g.m_nImageWidth <= 0 || g.m_nImageHeight <= 0) return false;
  const double sx = static_cast<double>(g.m_nExportRasterWidth) / g.m_nImageWidth;
  const double sy = static_cast<double>(g.m_nExportRasterHeight) / g.m_nImageHeight;
  // A pen one unit wide stays one pixel wide while a unit is less than one and a half pixels.
  if (pen.width == 1 && sx >= 1.4) return false;
  // A segment of dx, dy units steps at most max(|dx| sx, |dy| sy) + 1 pixels.
  const double maxX = (dash - 1) / sx, maxY = (dash - 1) / sy;
  bool started = false;
  long long lastX = 0, lastY = 0;
  for (int j = 1; j <= n; ++j) {
    int px, py;
    if (!pointAt(j, px, py)) continue;
    if (started && (std::llabs(px - lastX) > maxX || std::llabs(py - lastY) > maxY)) return false;
    lastX = px;
    lastY = py;
    started = true;
  }
  return true;
}

}  // namespace

void BaseGrph::PlotLine(int slot, int mode, BOOL step) {
  CDC* dc = TargetDC(*this);
  if (!dc || !m_pPointsToGraph) return;
  slot = ClampSlot(slot);
  const int a = AxisOf(*this, slot);
  const NCUIntArray& subs = m_naAxisGraphedSubsets[slot];
  const int nSubs = subs.GetSize();
  if (nSubs <= 0) return;
  dc->SetBkMode(TRANSPARENT);

  const bool graph = IsGraph(*this);
  const bool pgraph = IsPGraph(*this);
  const bool pointColours = m_craPointColors.GetSize() > 0;
  const bool histogram = m_bHistogram != 0;
  const bool gapOn = mode != 1 && m_dLineGapThreshold < 1e30;
  GdiCache cache(*this, pointColours);
  const bool labels = !graph && m_nIncludeDataLabelsInUse;
  int labelH = 0, labelW = 0;
  if (labels) SelectPointLabelFont(&labelH, &labelW, dc);

  std::vector<COLORREF> colour(nSubs);
  m_nColorCycle = 0;
  SubsetColours(*this, slot, m_naSubsetLineTypes, true, colour.data(), nSubs);

  int mw, mh;
  GetMarkerSize(&mw, &mh, 0.003f);
  const float sf = m_nDataPointSize == 0 ? 0.003f : m_nDataPointSize == 2 ? 0.007f : 0.0045f;
  int sw, sh;
  SymbolExtents(*this, static_cast<int>(static_cast<float>(m_nImageWidth) * sf), &sw, &sh);
  const int d = SymbolSpacing(*this);
  const bool symbols = SymbolsAlongData(*this);
  const int passes = labels || m_nViewingStyleInUse == 2 ? 2 : 1;

  ScopedBrush black(0);
  const double cx = (m_rectPolar.left + m_rectPolar.right) / 2;
  const double cy = (m_rectPolar.top + m_rectPolar.bottom) / 2;

  for (int pass = 0; pass < passes; ++pass) {
    HotSpots hot(*this);
    POINT lastSymbol{0, 0};
    for (int i = 0; i < nSubs; ++i) {
      const int s = static_cast<int>(subs.GetAt(i));
      if (SkippedByComparison(*this, a, s)) continue;
      const int listed = static_cast<int>(m_pSubsetsToGraph ? m_pSubsetsToGraph->GetAt(i) : s);
      if (histogram && m_naRYAxisSubsets[0].Contains(static_cast<UINT>(listed))) continue;
      const SubsetAxes ax = AxesOf(*this, slot, s);
      const PositionRules rules = RulesOf(*this, slot, true);
      const int lineType = static_cast<int>(m_naSubsetLineTypes.GetAt(s));
      const int pointType = static_cast<int>(m_naSubsetPointTypes.GetAt(s));

      ScopedPen linePen, dotPen;
      DcState state(dc);
      bool solidThin = false;
      if (pass == 1) {
        linePen.Reset(::CreatePen(PS_SOLID, m_nLineWidth, colour[i]));
        state.Pen(linePen.get());
      } else if (histogram || !pointColours) {
        linePen.Reset(CreateLinePen(nullptr, colour[i], lineType));
        dotPen.Reset(::CreatePen(PS_SOLID, 1, colour[i]));
        state.Pen(linePen.get());
        const PenSpec ps = LineTypePen(*this, lineType);
        solidThin = ps.style == PS_SOLID && ps.width <= 1;
      }
      state.Brush(black.get());

      // Histogram stat subsets: one vertical line at their first value.
      if (histogram && m_naStatsWork.Contains(static_cast<UINT>(listed))) {
        if (pass == 0) {
          const double v = YValue(*this, m_nDataOrder ? s * m_nPoints : s);
          const double span = m_dHistogramEnd - m_dHistogramStart;
          if (span != 0.0 && std::isfinite(v)) {
            const int x = ClampCoord(m_rectGraphArea.left + (v - m_dHistogramStart) *
                                                               (m_rectGraphArea.right - m_rectGraphArea.left) / span,
                                     m_fClampLow, m_fClampHigh);
            dc->MoveTo(x, m_rectGraphArea.bottom);
            dc->LineTo(x, m_rectGraphArea.top);
            if (m_nViewingStyleInUse == 2 && m_pSubsetsToGraph &&
                (m_pSubsetsToGraph->GetSize() > 1 || m_pSubsetsToGraph == &m_naCustomRandomSubsetsToGraph)) {
              ScopedBrush sb(colour[i]);
              state.Brush(sb.get());
              DrawMarker(pointType, dc, x, (m_rectGraphArea.top + m_rectGraphArea.bottom) / 2, sw, sh,
                                   colour[i]);
              state.Brush(black.get());
            }
          }
        }
        continue;
      }

      const int n = histogram ? m_nHistogramBins : m_pPointsToGraph->GetSize();
      const int base = mode == 1 && !pgraph ? StickBase(*this, slot, a, s) : 0;
      // Dense lines: nothing but the line between points, so columns can be thinned.
      bool dense = pass == 0 && mode == 0 && solidThin && !m_nMarkDataPointsInUse;
      // The common dense case runs through the float data directly: nothing is drawn but the
      // line, so breaks, markers, dots and hot spots cannot occur.
      const bool direct = graph && !m_bPartialUpdate && !histogram && !gapOn && !m_nPointLineOption && !hot.On() &&
                          !m_nDoubleYData && rules.geometry == Geometry::Cartesian && !rules.dayWindow && !ax.xLog;
      const float* yd = m_faYData.GetData();
      const long long size = m_faYData.GetSize();
      const UINT* pts = m_pPointsToGraph ? m_pPointsToGraph->GetData() : nullptr;
      const double nullY = m_dNullDataValue;
      const double x0 = rules.left - ax.xMin * ax.xScale;
      const float lo = rules.clampLow, hi = rules.clampHigh;
      // The identity point list over data stored subset by subset reads the subset's row.
      const bool row = !histogram && pts && m_pPointsToGraph == &m_naPointIndex && m_nDataOrder &&
                       (static_cast<long long>(s) + 1) * m_nPoints <= size && n <= m_nPoints && n > 0 &&
                       pts[0] == 0 && pts[n - 1] == static_cast<UINT>(n - 1);
      const float* rowY = row ? yd + static_cast<long long>(s) * m_nPoints : nullptr;
      // Point j of the direct case in logical units; false for a point that is not drawn.
      auto pointAt = [&](int j, int& px, int& py) {
        double y;
        if (row) {
          y = rowY[j - 1];
        } else {
          const long long cell = m_nDataOrder ? static_cast<long long>(s) * m_nPoints + pts[j - 1]
                                              : s + static_cast<long long>(m_nSubsets) * pts[j - 1];
          y = cell >= 0 && cell < size ? yd[cell] : 0.0;
        }
        if (y == nullY || !std::isfinite(y)) return false;
        double yp;
        if (ax.yLog) {
          if (!(y > 0)) return false;
          yp = std::log10(y) - ax.yMin;
        } else {
          yp = y - ax.yMin;
        }
        px = ClampCoord(x0 + j * ax.xScale, lo, hi);
        py = ClampCoord(rules.bottom - yp * ax.yScale, lo, hi);
        return true;
      };
      if (!dense && direct && pass == 0 && mode == 0 && !m_nMarkDataPointsInUse && pts && !pointColours &&
          ShortStyledLine(*this, LineTypePen(*this, lineType), n, pointAt)) {
        // Every segment lies within the first dash of the style: the pixels are a solid pen's.
        linePen.Reset(::CreatePen(PS_SOLID, LineTypePen(*this, lineType).width, colour[i]));
        state.Pen(linePen.get());
        dense = true;
      }
      LineSink sink(dc, dense);

      if (dense && direct) {
        // The current column: its x, every y (for the last column), and its first, lowest,
        // highest and last y, kept in locals so that the loop stays in registers.
        std::vector<int> col;
        col.reserve(4096);
        bool started = false;
        int cxCol = 0, firstY = 0, lastY = 0, minY = 0, maxY = 0, minAt = 0, maxAt = 0, seq = 0;
        const bool columns = sink.TakesColumns();
        for (int j = 1; j <= n; ++j) {
          int px, py;
          if (!pointAt(j, px, py)) continue;
          if (!columns) {
            // The every-vertex test mode: each point goes through the sink as drawn.
            if (!started) {
              sink.MoveTo(px, py);
              started = true;
            } else {
              if (step) sink.LineTo(px, lastY);
              sink.LineTo(px, py);
            }
            lastY = py;
            continue;
          }
          if (started && px == cxCol) {
            // A repeated position adds nothing to a thinned column, so it is not tested for.
            if (step) col.push_back(lastY);
            col.push_back(py);
            seq += step ? 2 : 1;
            const bool lower = py < minY, higher = py > maxY;
            minY = lower ? py : minY;
            minAt = lower ? seq : minAt;
            maxY = higher ? py : maxY;
            maxAt = higher ? seq : maxAt;
            lastY = py;
            continue;
          }
          if (started) sink.AddColumn(cxCol, firstY, minY, minAt, maxY, maxAt, lastY);
          col.clear();
          // A step enters the new column at the previous height, then moves to the point.
          const int entryY = started && step ? lastY : py;
          cxCol = px;
          firstY = minY = maxY = entryY;
          minAt = maxAt = seq = 0;
          col.push_back(entryY);
          if (entryY != py) {
            col.push_back(py);
            seq = 1;
            const bool lower = py < minY;
            minY = lower ? py : minY;
            minAt = lower ? 1 : 0;
            maxY = lower ? maxY : py;
            maxAt = lower ? 0 : 1;
          }
          lastY = py;
          started = true;
        }
        if (columns && started) sink.EndWithColumn(cxCol, col.data(), col.size());
        sink.Flush();
        continue;
      }

      bool first = true, runStart = true, pendingBreak = false, anyDrawn = false;
      double prevRawX = 0.0;
      POINT prev{0, 0};
      POINT markPt{0, 0};
      int markQ = 0;
      COLORREF markColour = colour[i];
      HPEN cellPen = 0;

      auto mark = [&](POINT p, int q, COLORREF c, HPEN pen) {
        if (m_nMarkDataPointsInUse) {
          sink.Flush();
          state.Pen(pointColours && !histogram ? pen : dotPen.get());
          dc->Ellipse(p.x - mw + 1, p.y - mh + 1, p.x + mw + 1, p.y + mh + 1);
          state.Pen(pointColours && !histogram ? pen : linePen.get());
        }
        hot.Record(RECT{p.x - mw, p.y - mh, p.x + mw, p.y + mh}, s, q);
      };
      auto isolated = [&](POINT p, COLORREF c) {
        if (m_nMarkDataPointsInUse) return;
        sink.Flush();
        DrawMarker(pointType, dc, p.x, p.y, sw, sh, c);
      };

      for (int j = 1; j <= n; ++j) {
        int q = 0, cell = 0;
        double x, y;
        COLORREF c = colour[i];
        POINT p;
        if (histogram) {
          x = j;
          y = m_naHistogramCounts.GetAt(m_nHistogramBins * i + j - 1);
          if (!PositionOf(rules, ax, x, y, &p)) continue;
        } else {
          q = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
          cell = CellOf(*this, s, q);
          const bool xOk = PositionX(*this, j, q, cell, &x);
          if (!xOk && graph) continue;  // outside the replotted run
          y = YValue(*this, cell);
          if (!xOk || MissingY(*this, y) || !PositionOf(rules, ax, x, y, &p)) {
            if (pass == 0 && j == n && anyDrawn) {
              mark(markPt, markQ, markColour, cellPen);
              if (m_nPointLineOption && runStart) isolated(markPt, markColour);
            }
            if (anyDrawn) pendingBreak = true;
            continue;
          }
        }
        if (pass == 0 && pointColours && !histogram) {
          c = m_craPointColors.GetAt(cell);
          const PenSpec ps = LineTypePen(*this, lineType);
          cellPen = cache.Pen(ps.style, ps.width, c);
          state.Pen(cellPen);
        }
        if (p.x == prev.x && p.y == prev.y) continue;

        if (pass == 0) {
          if (mode == 1) {
            dc->MoveTo(p.x, p.y);
            if (pgraph) dc->LineTo(static_cast<int>(cx), static_cast<int>(cy));
            else dc->LineTo(p.x, base);
            runStart = false;
          } else if (first) {
            sink.MoveTo(p.x, p.y);
            runStart = true;
          } else {
            bool gap = gapOn && x - prevRawX > m_dLineGapThreshold;
            if (gap && m_nXAxisTickOption && m_nSubsets > 1 && j > 1)
              gap = ReferenceConfirmsGap(*this, s, j, x, prevRawX);
            if (gap || (m_nPointLineOption && pendingBreak)) {
              if (runStart) isolated(prev, markColour);
              if (j == n) isolated(p, c);
              sink.MoveTo(p.x, p.y);
              runStart = true;
              pendingBreak = false;
            } else {
              if (step) sink.LineTo(p.x, prev.y);
              sink.LineTo(p.x, p.y);
              runStart = false;
            }
          }
          prevRawX = x;
          if (!first && !histogram) {
            mark(markPt, markQ, markColour, cellPen);
            if (j == n) mark(p, q, c, cellPen);
          }
        } else if (labels) {
          DrawDataLabel(*this, dc, DataLabelText(*this, x, y, q, cell), p.x, p.y, 0, 0, labelH, labelW);
        }
        if (pass == 1 && !first && symbols) {
          const POINT m{(prev.x + p.x) / 2, (prev.y + p.y) / 2};
          if (std::abs(m.x - lastSymbol.x) > d || std::abs(m.y - lastSymbol.y) > d) {
            ScopedBrush sb(colour[i]);
            state.Brush(sb.get());
            DrawMarker(pointType, dc, m.x, m.y, sw, sh, colour[i]);
            state.Brush(black.get());
            lastSymbol = m;
          }
        }
        prev = p;
        markPt = p;
        markQ = q;
        markColour = c;
        first = false;
        anyDrawn = true;
      }
      sink.Flush();
    }
  }
}
