// Graph: the point axis down the left edge and the value axis across the top and bottom of
// the horizontal orientation.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/Graph.h"
#include "charts/GraphAxes.h"
#include "engine/axistext.h"
#include "platform/afx/dc.h"
#include "platform/kernel/saturate.h"

namespace zu::charts {

// The fraction keeps the sign of min because trunc rounds toward zero, so only a positive min
// needs the extra step. With step 1, min 0.5 gives 0 and then 1, while min -2.5 gives -2 at once.
// The step must not be zero.
double FirstTickAt(double min, double step) {
  const double q = min / step;
  const double f = q - std::trunc(q);
  double first = min - step * f;
  if (f != 0.0 && min > 0.0) first += step;
  return first;
}

// The tolerance absorbs rounding on either side of a multiple: with major100 500, a tick at 1010
// gives 2.02 and is major, one at 1025 gives 2.05 and is minor.
bool IsMajorTick(double v100, double major100) {
  const double r = v100 / major100;
  const double f = std::fabs(r - std::trunc(r));
  return f <= 0.03 || f >= 0.97;
}

std::vector<HorzTick> HorzTickWalk(double min, double max, double minor100, double major100, double units,
                                   int limit) {
  std::vector<HorzTick> out;
  const double step = minor100 / 100.0;
  // The negated comparisons also turn away NaN, which would fail a plain test for zero or less.
  if (!std::isfinite(step) || !(step > 0.0) || !std::isfinite(major100) || !(major100 > 0.0) ||
      !std::isfinite(min) || !std::isfinite(max) || !std::isfinite(units))
    return out;
  const double first = FirstTickAt(min, step);
  const double length = (max - min) * units;
  for (int i = 0; i < limit; ++i) {
    // Each position is computed from the index instead of being added up, so rounding errors do
    // not grow along the axis. For min 0.5, max 3.5, a step of 1 and 20 units, the offsets are 10,
    // 30 and 50.
    const double pos = (first - min) * units + i * step * units;
    // The spare unit keeps a tick that lies exactly at max when rounding pushes it slightly past
    // the end.
    if (!(pos < length + 1)) break;
    const double v100 = first * 100.0 + i * minor100;
    out.push_back({pos, v100, IsMajorTick(v100, major100)});
  }
  return out;
}

}  // namespace zu::charts

namespace {

int Trunc(double v) { return zu::kernel::TruncFinite(v, 1e9); }


}  // namespace

// Pass 1 draws the part inside the plot (ticks and grid lines), pass 2 the outer ticks and labels,
// and another value both. Tick label settings of 4 and up suppress the axis, while 0 and 2 give
// outer ticks and text.
void Graph::DrawHorzPointAxis(int pass) {
  // Cleared ahead of the early returns, so an axis that is not drawn leaves no old point hot spots
  // behind.
  if (m_nPointHotSpots) m_aPointHotSpots.RemoveAll();
  CDC* dc = LayerDC(m_nGridInFrontInUse ? 0 : 3);
  if (!dc || !m_pPointsToGraph) return;
  const int t = m_nXAxisTickLabels;
  if (t >= 4) return;
  const CRect plot = m_rectGraphArea;
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  CFont font;
  CFont* oldFont = nullptr;
  if (pass != 1) {
    dc->SetTextColor(m_nXAxisColor != 1 ? static_cast<COLORREF>(m_nXAxisColor) : m_crDeskForeColorInUse);
    dc->SetBkColor(m_crDeskBackColorInUse);
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    CreateLabelFont(&font, fh, fw, 0);
    oldFont = dc->SelectObject(&font);
  }
  CPen pen;
  CPen* oldPen = SelectAxisGridPen(dc, &pen);

  const double major = m_dXTickMajor100 / 100.0;
  const std::vector<zu::charts::HorzTick> ticks =
      zu::charts::HorzTickWalk(m_dXAxisViewMin, m_dXAxisViewMax, m_dXTickMinor100, m_dXTickMajor100, m_dXAxisUnits);
  // This is the offset before shiftUp is applied.
  if (!ticks.empty()) m_fXFirstTickOffset = static_cast<float>(ticks.front().pos);
  double shiftUp = 0.0;
  int shift = 0;
  if (m_nGraphAndTableInUse == 0 && m_nFirstLabelledPoint >= 1 && m_nLabelledPoints != 0 && major > 0) {
    // Moves the ticks up so that the first major one falls on the first labelled point. With major
    // 5 and first point 2, the ticks rise by 3 points and shift is 3.
    shiftUp = (major - m_nFirstLabelledPoint) / major * major * m_dXAxisUnits;
    shift = static_cast<int>(major) - m_nFirstLabelledPoint;
  }
  if (m_nAxisHotSpots) m_aTableHotSpots.Add(plot.left - fw, plot.top, plot.left + fw, plot.bottom, ZUHS_XAXIS, 0, 0);
  const int gap = m_nYTickLength;
  const bool outer = t == 0 || t == 2;
  const int listSize = m_pPointsToGraph->GetSize();
  int count = 0;
  for (const zu::charts::HorzTick& tick : ticks) {
    const int y = Trunc(plot.top + tick.pos - shiftUp);
    if (m_nLabelledPoints && count >= m_nLabelledPoints) break;
    // Ticks within 6 units of either end are dropped before counting, so they use up neither a
    // label nor a place in the labelled-point limit.
    if (y - plot.top < 6 || plot.bottom - y < 6) continue;
    if (pass != 2) Line(dc, plot.left + gap, y, plot.left, y);
    if (!tick.major) continue;
    ++count;
    const bool nearEdge = y - plot.top < m_nShadowDepthY || plot.bottom - y < m_nShadowDepthY;
    int from;
    if (pass == 2) from = plot.left;
    else if (m_nGridLinesInUse == 2 || (m_nGridLinesInUse == 0 && !nearEdge)) from = plot.right;
    else from = plot.left + gap;
    const int to = (pass == 1 || !outer) ? plot.left : plot.left - gap;
    Line(dc, from, y, to, y);
    if (pass == 1 || !outer) continue;
    // The 1-based position in the graphed list follows from the count of major ticks, not from the
    // tick value: major 5 and shift 3 give 2, 7, 12.
    const int j = m_dXTickMajor100 == 100.0 ? count : static_cast<int>(major) * count - shift;
    if (j < 1) continue;
    if (j > listSize) break;
    const int p = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
    const std::string text = ShownPointLabel(p);
    const int lx = plot.left - gap, ly = y - fh / 2;
    dc->TextOut(lx, ly, text.c_str(), static_cast<int>(text.size()));
    if (m_nPointHotSpots) {
      TextExtentSpec spec = LabelSpec(fh, fw, text.c_str(), 2);
      // The text is right-aligned at lx, so the hot spot's left side needs the measured width.
      const int w = GetTextWidth(&spec);
      m_aPointHotSpots.Add(lx - w, ly, lx, ly + fh, ZUHS_POINT, p, 0);
    }
  }
  // The old pen and font go back before the local ones are destroyed, since a GDI object must not
  // be deleted while selected.
  dc->SelectObject(oldPen);
  if (oldFont) dc->SelectObject(oldFont);
}

// The left axis runs along the top of the plot and the right axis along the bottom, with the same
// pass meaning as in DrawHorzPointAxis. Limits, units, tick steps and formats come from view axis
// 0, but label, colour, inversion and affix settings from the data axis behind it.
void Graph::DrawHorzValueAxis(int pass, BOOL right) {
  CDC* dc = LayerDC(m_nGridInFrontInUse ? 0 : 3);
  if (!dc) return;
  const int a = ViewAxisCount() > 0 ? ViewAxisData(0) : 0;
  const double min = right ? m_dRYAxisViewMin[0] : m_dYAxisViewMin[0];
  const double max = right ? m_dRYAxisViewMax[0] : m_dYAxisViewMax[0];
  const double units = right ? m_dRYAxisUnits[0] : m_dYAxisUnits[0];
  const double minor100 = right ? m_dRYTickMinor100[0] : m_dYTickMinor100[0];
  const double major100 = right ? m_dRYTickMajor100[0] : m_dYTickMajor100[0];
  const int t = right ? m_nRYAxisTickLabels[a] : m_nYAxisTickLabels[a];
  const int gridFlag = right ? m_nRYAxisGrid[a] : m_nYAxisGrid[a];
  const bool invert = (right ? m_nRYAxisInvert[a] : m_nYAxisInvert[a]) != 0;
  const int colour = right ? m_nRYAxisColor[a] : m_nYAxisColor[a];
  const CString& format = right ? m_szRYLabelFormat[0] : m_szYLabelFormat[0];
  const CString& ps = right ? m_szRYAxisPrefixSuffix[a] : m_szYAxisPrefixSuffix[a];
  const int separators = right ? m_nRYSeparatorCount[a] : m_nYSeparatorCount[a];
  const int tick = right ? m_nXTickLength : m_nTXTickLength;
  if (t >= 4) return;
  const CRect plot = m_rectGraphArea;
  const int edge = right ? plot.bottom : plot.top;
  const int far = right ? plot.top : plot.bottom;
  // Points from the edge into the plot, so subtracting it leads outward, above the top edge or
  // below the bottom one.
  const int inward = right ? -1 : 1;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  const char* fmt = format.IsEmpty() ? "%.0f" : static_cast<LPCSTR>(format);
  const zu::engine::PrefixSuffixCounts counts = zu::engine::CountPrefixSuffix(ps);
  std::string prefix, suffix;
  zu::engine::DisplayedPrefixSuffix(ps, counts, &prefix, &suffix);

  CFont font;
  CFont* oldFont = nullptr;
  if (pass != 1) {
    dc->SetTextColor(colour != 1 ? static_cast<COLORREF>(colour) : m_crDeskForeColorInUse);
    dc->SetBkColor(m_crDeskBackColorInUse);
    dc->SetTextAlign(right ? (TA_CENTER | TA_TOP) : (TA_CENTER | TA_BOTTOM));
    int fh = m_nFontHeight, fw = m_nFontWidth;
    char lo[64], hi[64];
    // The clamp to 15 matches the cut made when the labels are printed, and turns a negative
    // snprintf result into 0.
    const int la = std::clamp(std::snprintf(lo, sizeof lo, fmt, min), 0, 15);
    const int lb = std::clamp(std::snprintf(hi, sizeof hi, fmt, max), 0, 15);
    int length = std::max(la, lb) + 3;
    if (counts.separators) length += (length > 3) + (length > 6) + (length > 9);
    length += counts.prefixLength + counts.suffixLength;
    const double room = major100 / 100.0 * units;
    // Shrinks the font until the widest label fits between two major ticks. A 7-character number
    // with separators counts as 7 + 3 + 3 = 13; with room 52 and a width of 6, the width becomes 4
    // and, at aspect 1, the height 9.
    if (Trunc(room) < fw * length && length > 0) {
      fw = Trunc(room / length);
      fh = Trunc(fw / 0.425532 * aspect);
    }
    CreateLabelFont(&font, fh, fw, 0);
    oldFont = dc->SelectObject(&font);
  }
  CPen pen;
  CPen* oldPen = SelectAxisGridPen(dc, &pen);
  if (m_nAxisHotSpots)
    m_aTableHotSpots.Add(plot.left, edge - m_nFontHeight / 2, plot.right, edge + m_nFontHeight / 2, ZUHS_YAXIS, 0,
                         right ? 1 : 0);

  const std::vector<zu::charts::HorzTick> ticks = zu::charts::HorzTickWalk(min, max, minor100, major100, units);
  if (!ticks.empty()) m_fYFirstTickOffset[0] = static_cast<float>(ticks.front().pos);
  const bool outer = t == 0 || t == 2;
  const bool minorGrid = gridFlag && (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 1);
  const char decimal = m_szDecimalSep[0] ? m_szDecimalSep[0] : '.';
  for (const zu::charts::HorzTick& tk : ticks) {
    const int x = Trunc(plot.left + tk.pos);
    if (pass != 2) {
      if (minorGrid) Line(dc, x, far, x, edge);
      else Line(dc, x, edge, x, edge + inward * tick);
    }
    if (!tk.major) continue;
    const bool nearEdge = x - plot.left < m_nShadowDepthX || plot.right - x < m_nShadowDepthX;
    bool grid;
    // The left axis draws its grid line near the plot's sides only under setting 1. The right axis
    // never does, and draws none at all while the left axis is in view, so the two sets of lines
    // do not mix.
    if (!right) grid = !((nearEdge || m_nGridLinesInUse != 0) && m_nGridLinesInUse != 1);
    else grid = !(nearEdge || m_bYAxisInView[0] || (m_nGridLinesInUse != 0 && m_nGridLinesInUse != 1));
    int from;
    if (pass == 2) from = edge;
    else from = grid ? far : edge + inward * tick;
    const int to = (pass == 1 || !outer) ? edge : edge - inward * tick;
    Line(dc, x, from, x, to);
    if (pass == 1 || !outer) continue;
    double value = tk.v100 / 100.0;
    // An inverted axis shows the negated position: the tick at -20 is labelled 20.
    if (invert) value = -value;
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, fmt, value);
    // Only the bare number is cut to 15 characters; separators, prefix and suffix are added
    // afterwards and stay whole.
    std::string text(buffer, static_cast<size_t>(std::clamp(n, 0, 15)));
    if (separators >= 1) zu::engine::InsertThousandsSeparators(&text);
    zu::engine::LocalizeDecimal(&text, decimal);
    text = prefix + text + suffix;
    dc->TextOut(x, edge - inward * tick, text.c_str(), static_cast<int>(text.size()));
  }
  dc->SelectObject(oldPen);
  if (oldFont) dc->SelectObject(oldFont);
}
