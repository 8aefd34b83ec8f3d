// Lines, steps and sticks of one graphed axis.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/DirectLines.h"
#include "plotting/LineColumns.h"
#include "plotting/LineSink.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"
#include "plotting/Plotters.h"

namespace zu::plot {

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

// The Y data of the direct case: point j (1-based) of subset s through the point list, or
// straight from the subset's row when the list is the identity over data stored subset by
// subset. A cell beyond the data reads as 0.
struct DirectData {
  const float* y = nullptr;
  long long size = 0;
  const float* row = nullptr;
  const NCUIntArray* list = nullptr;
  bool subsetMajor = true;
  long long s = 0, points = 0, subsets = 0;

  float At(long long j) const {
    if (row) return row[j - 1];
    const long long q = list->GetAt(static_cast<int>(j - 1));
    const long long cell = subsetMajor ? s * points + q : s + subsets * q;
    return cell >= 0 && cell < size ? y[cell] : 0.0f;
  }
  // Points j … j + m - 1: the row itself, or gathered into buf.
  const float* Block(long long j, size_t m, float* buf) const {
    if (row) return row + (j - 1);
    for (size_t k = 0; k < m; ++k) buf[k] = At(j + static_cast<long long>(k));
    return buf;
  }
};

// Everything one subset's line is drawn with in the direct case.
struct DirectLine {
  DirectData data;
  SubsetAxes ax;
  XToLogical x;
  YToLogical y;
  long long n = 0;

  // Point j in logical units; false for a point that is not drawn.
  bool PointAt(long long j, int& px, int& py) const {
    const double v = data.At(j);
    if (v == y.nullY || !std::isfinite(v)) return false;
    double yp;
    if (ax.yLog) {
      if (!(v > 0)) return false;
      yp = std::log10(v) - ax.yMin;
    } else {
      yp = v - ax.yMin;
    }
    px = x.At(j);
    py = ClampCoord(y.bottom - yp * ax.yScale, y.lo, y.hi);
    return true;
  }
  // Whether the columns can be summed up in blocks.
  bool ByBlocks() const {
    return !ax.yLog && y.Vectorizable() && LineSink::GetTestMode() != LineSink::TestMode::PointByPoint;
  }
};

DirectLine DirectLineOf(const BaseGrph& g, int s, long long n, const SubsetAxes& ax, const PositionRules& rules) {
  DirectLine d;
  DirectData& data = d.data;
  data.y = g.m_faYData.GetData();
  data.size = g.m_faYData.GetSize();
  data.list = g.m_pPointsToGraph;
  data.subsetMajor = g.m_nDataOrder != 0;
  data.s = s;
  data.points = g.m_nPoints;
  data.subsets = g.m_nSubsets;
  const NCUIntArray* pts = g.m_pPointsToGraph;
  const bool row = pts && pts == &g.m_naPointIndex && g.m_nDataOrder &&
                   (static_cast<long long>(s) + 1) * g.m_nPoints <= data.size && n <= g.m_nPoints && n > 0 &&
                   pts->GetAt(0) == 0 && pts->GetAt(static_cast<int>(n - 1)) == static_cast<UINT>(n - 1);
  if (row) data.row = data.y + static_cast<long long>(s) * g.m_nPoints;
  d.ax = ax;
  d.x = XToLogical{rules.left - ax.xMin * ax.xScale, ax.xScale, rules.clampLow, rules.clampHigh};
  d.y = YToLogical{static_cast<double>(rules.bottom), ax.yMin, ax.yScale, rules.clampLow, rules.clampHigh,
                   g.m_dNullDataValue};
  d.n = n;
  return d;
}

// Calls onColumns(columns, count) with the columns of the line that have a drawn point, in
// order and a run of them at a time, until it answers false; answers whether every column was
// taken. With a jumpLimit the summaries tell whether neighbours jump farther.
template <class OnColumns>
bool ForEachColumn(const DirectLine& d, std::optional<double> jumpLimit, OnColumns&& onColumns) {
  constexpr size_t kBlock = ColumnBatch::kBlock;
  std::vector<float> buf(d.data.row ? 0 : kBlock);
  if (ColumnBatch::Suits(d.x, d.y)) {
    // Many short columns: summed up a block of points at a time.
    ColumnBatch batch(d.x, d.y, jumpLimit);
    for (long long b = 1; b <= d.n; b += static_cast<long long>(kBlock)) {
      const size_t m = static_cast<size_t>(std::min<long long>(static_cast<long long>(kBlock), d.n - b + 1));
      const size_t closed = batch.Add(d.data.Block(b, m, buf.data()), m, b);
      if (closed && !onColumns(batch.Columns(), closed)) return false;
    }
    return !batch.Finish() || onColumns(batch.Columns(), 1);
  }
  ColumnWalk walk(d.x, d.n);
  long long j, end;
  SummedColumn c;
  while (walk.Next(j, end, c.x)) {
    c.sum = ColumnSummary{};
    for (long long b = j; b <= end; b += static_cast<long long>(kBlock)) {
      const size_t m = static_cast<size_t>(std::min<long long>(static_cast<long long>(kBlock), end - b + 1));
      AddToColumn(d.data.Block(b, m, buf.data()), m, b, d.y, c.sum, jumpLimit);
    }
    if (c.sum.points > 0 && !onColumns(&c, 1)) return false;
  }
  return true;
}

// A line's columns as they were summed up, kept so that the line is summed once when it is
// both looked at and drawn; complete only when every column was taken.
struct SummedColumns {
  using Column = SummedColumn;
  std::vector<Column> columns;
  bool complete = false;
  // More columns than this are summed again rather than kept.
  static constexpr size_t kMost = size_t{1} << 16;
};

// A one-pixel styled pen starts its pattern again at each line it draws, so a segment no
// longer than the first dash leaves the pixels a solid pen leaves. When the recording is
// played once onto a bitmap of a known size (a bitmap export) and every segment of the line
// is that short at that size, the line is drawn with a solid pen and can be thinned. The
// columns summed on the way go to summed.
bool ShortStyledLine(const BaseGrph& g, const PenSpec& pen, const DirectLine& d, SummedColumns& summed) {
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
  bool started = false, pointwise = !d.ByBlocks();
  long long lastX = 0, lastY = 0;
  if (!pointwise) {
    // A column tells whether neighbours within it jump farther than the limit; a column with
    // points left out is not summed up that far, and the line is then looked at point by point.
    bool keep = true;
    const bool all = ForEachColumn(d, maxY, [&](const SummedColumn* cs, size_t count) {
      for (size_t k = 0; k < count; ++k) {
        const int x = cs[k].x;
        const ColumnSummary& c = cs[k].sum;
        if (c.leftOut) {
          pointwise = true;
          return false;
        }
        keep = keep && summed.columns.size() < SummedColumns::kMost;
        if (keep) summed.columns.push_back(cs[k]);
        if (c.longJump) return false;
        if (started && (std::llabs(x - lastX) > maxX || std::llabs(c.firstY - lastY) > maxY)) return false;
        lastX = x;
        lastY = c.lastY;
        started = true;
      }
      return true;
    });
    summed.complete = all && keep && !pointwise;
    if (!pointwise) return all;
    started = false;
  }
  for (long long j = 1; j <= d.n; ++j) {
    int px, py;
    if (!d.PointAt(j, px, py)) continue;
    if (started && (std::llabs(px - lastX) > maxX || std::llabs(py - lastY) > maxY)) return false;
    lastX = px;
    lastY = py;
    started = true;
  }
  return true;
}

// The vertices of the line's last column as a gathering by points keeps them: the entry
// height, then each drawn point (a step first repeating the height it comes from).
void LastColumnVertices(const DirectLine& d, const ColumnSummary& c, int entryY, bool step, std::vector<int>& col) {
  col.clear();
  col.push_back(entryY);
  bool first = true;
  int lastY = entryY;
  for (long long j = c.firstJ; j <= c.lastJ; ++j) {
    int px, py;
    if (!d.PointAt(j, px, py)) continue;
    if (first) {
      if (py != entryY) col.push_back(py);
      first = false;
    } else {
      if (step) col.push_back(lastY);
      col.push_back(py);
    }
    lastY = py;
  }
}

// A dense line summed up column by column (or its columns as summed before): each column
// goes to the sink as its first, lowest, highest and last y, the last column whole.
void DrawDenseByColumns(LineSink& sink, const DirectLine& d, bool step, const SummedColumns& summed) {
  // Each column waits for the next, so that the last one is drawn whole.
  bool pending = false;
  SummedColumn held;
  int heldEntry = 0;
  auto onColumns = [&](const SummedColumn* cs, size_t count) {
    // A step enters a column at the previous height, then moves to the point.
    int entry = pending && step ? held.sum.lastY : cs[0].sum.firstY;
    if (pending) sink.AddColumns(&held, 1, heldEntry, step);
    sink.AddColumns(cs, count - 1, entry, step);
    if (count > 1) entry = step ? cs[count - 2].sum.lastY : cs[count - 1].sum.firstY;
    held = cs[count - 1];
    heldEntry = entry;
    pending = true;
    return true;
  };
  if (summed.complete) {
    if (!summed.columns.empty()) onColumns(summed.columns.data(), summed.columns.size());
  } else {
    ForEachColumn(d, std::nullopt, onColumns);
  }
  if (!pending) return;
  std::vector<int> col;
  LastColumnVertices(d, held.sum, heldEntry, step, col);
  sink.EndWithColumn(held.x, col.data(), col.size());
}

// The same line point by point, the sink gathering the columns (log axes, non-finite axes,
// the every-vertex test modes, and the reference the block sums are tested against).
void DrawDenseByPoints(LineSink& sink, const DirectLine& d, bool step) {
  bool started = false;
  int lastY = 0;
  for (long long j = 1; j <= d.n; ++j) {
    int px, py;
    if (!d.PointAt(j, px, py)) continue;
    if (!started) {
      sink.MoveTo(px, py);
      started = true;
    } else {
      if (step) sink.LineTo(px, lastY);
      sink.LineTo(px, py);
    }
    lastY = py;
  }
}

// A line of the direct case that is not thinned (a styled or wide pen): each drawn point
// that moves goes to the sink, at the position the general rule gives it (PositionOf of a
// Cartesian Graph point), the first move included. This form, a LineTo call a point, is the
// one the block form is tested against.
void DrawDirectLinesByPoints(LineSink& sink, const DirectLine& d, const PositionRules& rules, bool step) {
  const SubsetAxes& ax = d.ax;
  bool first = true;
  POINT prev{0, 0};
  for (long long j = 1; j <= d.n; ++j) {
    const double y = d.data.At(j);
    if (y == d.y.nullY || !std::isfinite(y)) continue;
    double yp;
    if (ax.yLog) {
      if (!(y > 0.0)) continue;
      yp = std::log10(y) - ax.yMin;
    } else {
      yp = y - ax.yMin;
    }
    const double px = rules.left + (static_cast<double>(j) - ax.xMin) * ax.xScale;
    const double py = rules.bottom - yp * ax.yScale;
    if (std::isnan(px) || std::isnan(py)) continue;
    const POINT p{ClampCoord(px, rules.clampLow, rules.clampHigh), ClampCoord(py, rules.clampLow, rules.clampHigh)};
    if (p.x == prev.x && p.y == prev.y) continue;
    if (first) {
      sink.MoveTo(p.x, p.y);
    } else {
      if (step) sink.LineTo(p.x, prev.y);
      sink.LineTo(p.x, p.y);
    }
    prev = p;
    first = false;
  }
}

// The same a block of points at a time, the lines of each block going to the DC in one call.
void DrawDirectLines(LineSink& sink, const DirectLine& d, const PositionRules& rules, bool step) {
  if (GetDirectForm() == DirectForm::PointByPoint) return DrawDirectLinesByPoints(sink, d, rules, step);
  const SubsetAxes& ax = d.ax;
  DirectMap map;
  map.left = rules.left;
  map.xMin = ax.xMin;
  map.xScale = ax.xScale;
  map.bottom = rules.bottom;
  map.yMin = ax.yMin;
  map.yScale = ax.yScale;
  map.yLog = ax.yLog != 0;
  map.lo = rules.clampLow;
  map.hi = rules.clampHigh;
  map.nullY = d.y.nullY;
  constexpr size_t kBlock = DirectVertices::kBlock;
  DirectVertices walk(map, step);
  std::vector<float> buf(d.data.row ? 0 : kBlock);
  std::vector<POINT> out(2 * kBlock);
  bool moved = false;
  for (long long j = 1; j <= d.n; j += static_cast<long long>(kBlock)) {
    const size_t m = static_cast<size_t>(std::min<long long>(static_cast<long long>(kBlock), d.n - j + 1));
    size_t count = walk.Add(d.data.Block(j, m, buf.data()), m, j, out.data());
    const POINT* p = out.data();
    if (!moved && count > 0) {
      sink.MoveTo(p->x, p->y);
      ++p;
      --count;
      moved = true;
    }
    sink.LineTos(p, count);
  }
}

// What one call draws with, the same for every subset.
struct LineCall {
  CDC* dc = nullptr;
  int slot = 0, a = 0, mode = 0;
  bool step = false, graph = false, pgraph = false, pointColours = false, histogram = false, gapOn = false;
  bool labels = false, symbols = false;
  int labelH = 0, labelW = 0;
  int mw = 0, mh = 0, sw = 0, sh = 0, d = 0;
  double cx = 0.0, cy = 0.0;
  HBRUSH black = 0;
};

// A histogram stat subset: one vertical line at its first value.
void DrawHistogramStat(BaseGrph& g, const LineCall& c, DcState& state, int s, int pointType, COLORREF colour) {
  const double v = YValue(g, g.m_nDataOrder ? s * g.m_nPoints : s);
  const double span = g.m_dHistogramEnd - g.m_dHistogramStart;
  if (span == 0.0 || !std::isfinite(v)) return;
  const CRect& area = g.m_rectGraphArea;
  const int x = ClampCoord(area.left + (v - g.m_dHistogramStart) * (area.right - area.left) / span, g.m_fClampLow,
                           g.m_fClampHigh);
  c.dc->MoveTo(x, area.bottom);
  c.dc->LineTo(x, area.top);
  if (SymbolsAlongData(g)) {
    ScopedBrush sb(colour);
    state.Brush(sb.get());
    g.DrawMarker(pointType, c.dc, x, (area.top + area.bottom) / 2, c.sw, c.sh, colour);
    state.Brush(c.black);
  }
}

// One subset's line point by point, with everything a line can carry: breaks at gaps and
// missing values, markers, isolated-point symbols, point colours, hot spots, sticks, data
// labels (pass 1) and symbols along the data (pass 1).
struct GeneralLine {
  BaseGrph& g;
  const LineCall& c;
  DcState& state;
  LineSink& sink;
  HotSpots& hot;
  POINT& lastSymbol;
  GdiCache& cache;
  HPEN linePen, dotPen;
  int pass, i, s, lineType, pointType, n, base;
  COLORREF colour;
  SubsetAxes ax;
  PositionRules rules;

  void Draw();
};

void GeneralLine::Draw() {
  bool first = true, runStart = true, pendingBreak = false, anyDrawn = false;
  double prevRawX = 0.0;
  POINT prev{0, 0};
  POINT markPt{0, 0};
  int markQ = 0;
  COLORREF markColour = colour;
  HPEN cellPen = 0;
  CDC* dc = c.dc;

  auto mark = [&](POINT p, int q, HPEN pen) {
    if (g.m_nMarkDataPointsInUse) {
      sink.Flush();
      state.Pen(c.pointColours && !c.histogram ? pen : dotPen);
      dc->Ellipse(p.x - c.mw + 1, p.y - c.mh + 1, p.x + c.mw + 1, p.y + c.mh + 1);
      state.Pen(c.pointColours && !c.histogram ? pen : linePen);
    }
    hot.Record(RECT{p.x - c.mw, p.y - c.mh, p.x + c.mw, p.y + c.mh}, s, q);
  };
  auto isolated = [&](POINT p, COLORREF col) {
    if (g.m_nMarkDataPointsInUse) return;
    sink.Flush();
    g.DrawMarker(pointType, dc, p.x, p.y, c.sw, c.sh, col);
  };

  for (int j = 1; j <= n; ++j) {
    int q = 0, cell = 0;
    double x, y;
    COLORREF col = colour;
    POINT p;
    if (c.histogram) {
      x = j;
      y = g.m_naHistogramCounts.GetAt(g.m_nHistogramBins * i + j - 1);
      if (!PositionOf(rules, ax, x, y, &p)) continue;
    } else {
      q = static_cast<int>(g.m_pPointsToGraph->GetAt(j - 1));
      cell = CellOf(g, s, q);
      const bool xOk = PositionX(g, j, q, cell, &x);
      if (!xOk && c.graph) continue;  // outside the replotted run
      y = YValue(g, cell);
      if (!xOk || MissingY(g, y) || !PositionOf(rules, ax, x, y, &p)) {
        if (pass == 0 && j == n && anyDrawn) {
          mark(markPt, markQ, cellPen);
          if (g.m_nPointLineOption && runStart) isolated(markPt, markColour);
        }
        if (anyDrawn) pendingBreak = true;
        continue;
      }
    }
    if (pass == 0 && c.pointColours && !c.histogram) {
      col = g.m_craPointColors.GetAt(cell);
      const PenSpec ps = LineTypePen(g, lineType);
      cellPen = cache.Pen(ps.style, ps.width, col);
      state.Pen(cellPen);
    }
    if (p.x == prev.x && p.y == prev.y) continue;

    if (pass == 0) {
      if (c.mode == 1) {
        dc->MoveTo(p.x, p.y);
        if (c.pgraph) dc->LineTo(static_cast<int>(c.cx), static_cast<int>(c.cy));
        else dc->LineTo(p.x, base);
        runStart = false;
      } else if (first) {
        sink.MoveTo(p.x, p.y);
        runStart = true;
      } else {
        bool gap = c.gapOn && x - prevRawX > g.m_dLineGapThreshold;
        if (gap && g.m_nXAxisTickOption && g.m_nSubsets > 1 && j > 1) gap = ReferenceConfirmsGap(g, s, j, x, prevRawX);
        if (gap || (g.m_nPointLineOption && pendingBreak)) {
          if (runStart) isolated(prev, markColour);
          if (j == n) isolated(p, col);
          sink.MoveTo(p.x, p.y);
          runStart = true;
          pendingBreak = false;
        } else {
          if (c.step) sink.LineTo(p.x, prev.y);
          sink.LineTo(p.x, p.y);
          runStart = false;
        }
      }
      prevRawX = x;
      if (!first && !c.histogram) {
        mark(markPt, markQ, cellPen);
        if (j == n) mark(p, q, cellPen);
      }
    } else if (c.labels) {
      DrawDataLabel(g, dc, DataLabelText(g, x, y, q, cell), p.x, p.y, 0, 0, c.labelH, c.labelW);
    }
    if (pass == 1 && !first && c.symbols) {
      const POINT m{(prev.x + p.x) / 2, (prev.y + p.y) / 2};
      if (std::abs(m.x - lastSymbol.x) > c.d || std::abs(m.y - lastSymbol.y) > c.d) {
        ScopedBrush sb(colour);
        state.Brush(sb.get());
        g.DrawMarker(pointType, dc, m.x, m.y, c.sw, c.sh, colour);
        state.Brush(c.black);
        lastSymbol = m;
      }
    }
    prev = p;
    markPt = p;
    markQ = q;
    markColour = col;
    first = false;
    anyDrawn = true;
  }
}

// The call's settings: kind of line, label font, subset colours (into colour), marker and
// symbol sizes.
LineCall LineCallOf(const PlotContext& ctx, int mode, bool step, std::vector<COLORREF>& colour) {
  BaseGrph& g = ctx.g;
  LineCall c;
  c.dc = ctx.dc;
  c.slot = ctx.slot;
  c.a = ctx.a;
  c.mode = mode;
  c.step = step;
  c.graph = ctx.graph;
  c.pgraph = ctx.pgraph;
  c.pointColours = ctx.pointColours;
  c.histogram = g.m_bHistogram != 0;
  c.gapOn = mode != 1 && g.m_dLineGapThreshold < 1e30;
  c.labels = !c.graph && g.m_nIncludeDataLabelsInUse;
  if (c.labels) g.SelectPointLabelFont(&c.labelH, &c.labelW, c.dc);
  g.m_nColorCycle = 0;
  SubsetColours(g, c.slot, g.m_naSubsetLineTypes, true, colour.data(), static_cast<int>(colour.size()));
  g.GetMarkerSize(&c.mw, &c.mh, 0.003f);
  const float sf = g.m_nDataPointSize == 0 ? 0.003f : g.m_nDataPointSize == 2 ? 0.007f : 0.0045f;
  SymbolExtents(g, static_cast<int>(static_cast<float>(g.m_nImageWidth) * sf), &c.sw, &c.sh);
  c.d = SymbolSpacing(g);
  c.symbols = SymbolsAlongData(g);
  c.cx = (g.m_rectPolar.left + g.m_rectPolar.right) / 2;
  c.cy = (g.m_rectPolar.top + g.m_rectPolar.bottom) / 2;
  return c;
}

// One subset of one pass: its pens, then the histogram stat line, the dense direct line or
// the general line.
void DrawSubsetLine(BaseGrph& g, const LineCall& c, GdiCache& cache, HotSpots& hot, POINT& lastSymbol, int pass,
                    int i, COLORREF colour) {
  const int s = static_cast<int>(g.m_naAxisGraphedSubsets[c.slot].GetAt(i));
  if (SkippedByComparison(g, c.a, s)) return;
  const int listed = static_cast<int>(g.m_pSubsetsToGraph ? g.m_pSubsetsToGraph->GetAt(i) : s);
  if (c.histogram && g.m_naRYAxisSubsets[0].Contains(static_cast<UINT>(listed))) return;
  const SubsetAxes ax = AxesOf(g, c.slot, s);
  const PositionRules rules = RulesOf(g, c.slot, true);
  const int lineType = static_cast<int>(g.m_naSubsetLineTypes.GetAt(s));
  const int pointType = static_cast<int>(g.m_naSubsetPointTypes.GetAt(s));
  CDC* dc = c.dc;

  ScopedPen linePen, dotPen;
  DcState state(dc);
  bool solidThin = false;
  if (pass == 1) {
    linePen.Reset(::CreatePen(PS_SOLID, g.m_nLineWidth, colour));
    state.Pen(linePen.get());
  } else if (c.histogram || !c.pointColours) {
    linePen.Reset(g.CreateLinePen(nullptr, colour, lineType));
    dotPen.Reset(::CreatePen(PS_SOLID, 1, colour));
    state.Pen(linePen.get());
    const PenSpec ps = LineTypePen(g, lineType);
    solidThin = ps.style == PS_SOLID && ps.width <= 1;
  }
  state.Brush(c.black);

  if (c.histogram && g.m_naStatsWork.Contains(static_cast<UINT>(listed))) {
    if (pass == 0) DrawHistogramStat(g, c, state, s, pointType, colour);
    return;
  }

  const int n = c.histogram ? g.m_nHistogramBins : g.m_pPointsToGraph->GetSize();
  const int base = c.mode == 1 && !c.pgraph ? StickBase(g, c.slot, c.a, s) : 0;
  // Dense lines: nothing but the line between points, so columns can be thinned.
  bool dense = pass == 0 && c.mode == 0 && solidThin && !g.m_nMarkDataPointsInUse;
  // The common dense case runs through the float data directly: nothing is drawn but the
  // line, so breaks, markers, dots and hot spots cannot occur.
  const bool direct = c.graph && !g.m_bPartialUpdate && !c.histogram && !c.gapOn && !g.m_nPointLineOption &&
                      !hot.On() && !g.m_nDoubleYData && rules.geometry == Geometry::Cartesian && !rules.dayWindow &&
                      !ax.xLog;
  const DirectLine line = direct ? DirectLineOf(g, s, n, ax, rules) : DirectLine{};
  SummedColumns summed;
  if (!dense && direct && pass == 0 && c.mode == 0 && !g.m_nMarkDataPointsInUse && !c.pointColours &&
      ShortStyledLine(g, LineTypePen(g, lineType), line, summed)) {
    // Every segment lies within the first dash of the style: the pixels are a solid pen's.
    linePen.Reset(::CreatePen(PS_SOLID, LineTypePen(g, lineType).width, colour));
    state.Pen(linePen.get());
    dense = true;
  }
  LineSink sink(dc, dense);
  if (dense && direct) {
    if (sink.TakesColumns() && line.ByBlocks())
      DrawDenseByColumns(sink, line, c.step, summed);
    else
      DrawDenseByPoints(sink, line, c.step);
    sink.Flush();
    return;
  }
  if (direct && pass == 0 && c.mode == 0 && !g.m_nMarkDataPointsInUse && !c.pointColours &&
      LineSink::GetTestMode() != LineSink::TestMode::PointByPoint) {
    // Nothing but the line: no marks, breaks, colours or hot spots to look after.
    DrawDirectLines(sink, line, rules, c.step);
    sink.Flush();
    return;
  }
  GeneralLine{g, c, state, sink, hot, lastSymbol, cache, linePen.get(), dotPen.get(), pass, i, s, lineType,
              pointType, n, base, colour, ax, rules}
      .Draw();
  sink.Flush();
}

}  // namespace

void PlotLine(const PlotContext& ctx, int mode, bool step) {
  if (!ctx.Drawable()) return;
  BaseGrph& g = ctx.g;
  ctx.dc->SetBkMode(TRANSPARENT);
  GdiCache cache(g, ctx.pointColours);
  std::vector<COLORREF> colour(ctx.nSubs);
  LineCall c = LineCallOf(ctx, mode, step, colour);
  const int passes = c.labels || g.m_nViewingStyleInUse == 2 ? 2 : 1;
  ScopedBrush black(0);
  c.black = black.get();
  for (int pass = 0; pass < passes; ++pass) {
    HotSpots hot(g);
    POINT lastSymbol{0, 0};
    for (int i = 0; i < ctx.nSubs; ++i) DrawSubsetLine(g, c, cache, hot, lastSymbol, pass, i, colour[i]);
  }
}

}  // namespace zu::plot
