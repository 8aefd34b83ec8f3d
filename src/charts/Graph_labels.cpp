// Graph: the X axis title beside the data table, the point labels and the data table.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "charts/Graph.h"
#include "engine/axistext.h"
#include "platform/afx/dc.h"
#include "platform/kernel/saturate.h"

namespace {

// Converting a NaN or an out-of-range double to int is undefined in C++, so computed coordinates
// go through here with a bound of 1e9, which an int can hold.
int Trunc(double v) { return zu::kernel::TruncFinite(v, 1e9); }

std::string Cut(std::string text, size_t n) {
  if (text.size() > n) text.resize(n);
  return text;
}

}  // namespace

// The cut to 15 characters applies to the bare number. Separators, the percent sign, prefix and
// suffix are added by the callers afterwards, so the finished text can be longer.
std::string Graph::CellNumberText(double value) const {
  std::string text = Cut(NumberText(value), 15);
  return text;
}

// Gives the one-based place in the point list for tick k. With m_dXTickMajor100 at 500 and a shift
// of 2, ticks 1 and 2 give places 3 and 8. At exactly 100 each tick is one point and the shift is
// ignored.
int Graph::PointLabelIndex(int k, int shift) const {
  const double s = m_dXTickMajor100 / 100.0;
  const int j = m_dXTickMajor100 == 100.0 ? k : static_cast<int>(s) * k - shift;
  return j;
}

// Draws the title right-aligned beside the table, shrinking the font by a tenth at a time until
// the text fits, and draws nothing if it never does.
void Graph::DrawTableXAxisTitle() {
  CDC* dc = LayerDC(0);
  if (!dc) return;
  // A histogram's bins run along the data values, so its title is the first Y axis label.
  const std::string text = m_bHistogram ? std::string(static_cast<LPCSTR>(m_szYAxisLabel[0]))
                                        : std::string(static_cast<LPCSTR>(m_szXAxisLabel));
  if (text.empty()) return;
  int h = m_nLabelFontHeight, w = m_nLabelFontWidth;
  const int room = m_rectGraphArea.left - static_cast<int>(m_nImageWidth * 0.01);
  TextExtentSpec spec = LabelSpec(h, w, text.c_str(), 2);
  int width = GetTextWidth(&spec);
  while (width > room) {
    // Truncation makes both sizes smaller on every round, so the loop ends: a height of 10 goes 9,
    // 8, 7 and so on down to 0, where the title is dropped.
    if (h <= 0 || w <= 0) return;
    h = static_cast<int>(h * 0.9);
    w = static_cast<int>(w * 0.9);
    spec = LabelSpec(h, w, text.c_str(), 2);
    width = GetTextWidth(&spec);
  }
  CFont font;
  CreateLabelFont(&font, h, w, 0);
  CFont* old = dc->SelectObject(&font);
  dc->SetTextColor(m_crDeskForeColorInUse);
  dc->SetBkColor(m_crDeskBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_RIGHT | TA_TOP);
  const int x = m_rectTable.left;
  // Sits one scaled unit above the table, centred in the height of the unshrunk font. With the
  // table top at 300, h 10, a scale of 1 and a font height of 14 the text starts at 287.
  const int y = m_rectTable.top - h - static_cast<int>(m_fScaleY) - (m_nFontHeight - h) / 2;
  dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
  // The old font goes back before the local one is destroyed, since a GDI font must not be deleted
  // while a device context has it selected.
  dc->SelectObject(old);
  if (m_nFitPointLabels) m_aGraphHotSpots.Add(x - width, y, x, y + h, ZUHS_XAXISLABEL, 0, 0);
}

// Walks the ticks from left to right, turns each into a pixel position and a text, and places the
// text according to its rotation. A histogram gets the bin edges as labels; other charts get the
// label of the point at PointLabelIndex.
void Graph::DrawPointLabels(BOOL tableMode) {
  // Cleared ahead of the early returns, so hidden labels leave no old hot spots behind.
  if (m_nPointHotSpots) m_aPointHotSpots.RemoveAll();
  if (m_nXAxisTickLabels == 1 || m_nXAxisTickLabels == 3 || m_nXAxisTickLabels == 4) return;
  CDC* dc = LayerDC(2);
  if (!dc || !m_pPointsToGraph) return;
  const double s = m_dXTickMajor100 / 100.0;
  // The step is a divisor further down, so zero, negative and non-finite values end here.
  if (!std::isfinite(s) || !(s > 0.0)) return;
  // The distance between two labels: a step of 5 points at 8 units each gives 40.
  const float e = static_cast<float>(s * m_dXAxisUnits);
  if (!std::isfinite(e)) return;
  const int gat = m_nGraphAndTableInUse;
  const bool histogram = m_bHistogram != 0;
  int escapement = 0;
  // Escapement counts tenths of a degree counterclockwise: 900 reads upward, 2700 downward, and
  // 3250 slopes down to the right. The slanted setting is tested last and so overrides the
  // vertical one.
  if (m_bVerticalPointLabels) escapement = gat == 1 ? 900 : (m_nXLabelsVertical ? 900 : 2700);
  if (m_bSlantedPointLabels) escapement = 3250;
  const bool turned = escapement != 0;
  const int fh = m_nLabelFontHeight, fw = m_nLabelFontWidth;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;

  CFont font;
  CreateLabelFont(&font, fh, fw, escapement);
  CFont* old = dc->SelectObject(&font);
  // An axis colour of 1 stands for the desk foreground colour.
  dc->SetTextColor(m_nXAxisColor != 1 ? static_cast<COLORREF>(m_nXAxisColor) : m_crDeskForeColorInUse);
  dc->SetBkColor(m_crDeskBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(turned ? (TA_LEFT | TA_TOP) : (TA_CENTER | TA_TOP));

  const int listSize = m_pPointsToGraph->GetSize();
  int n = listSize;
  if (m_nLabelledPoints) n = m_nLabelledPoints;
  // One label more than there are bins, because every bin edge is labelled, the last one included.
  if (histogram) n = m_nHistogramBins + 1;
  int off = 0, shift = 0;
  // Moves the first label onto the chosen point. With a step of 5, first point 2 and 40 units per
  // label, off is 24 and shift is 3: label 1 lands at 40 - 24 = 16 units, two points in, and its
  // list place is 5 - 3 = 2. Both values must change together or texts and positions part.
  if (gat == 0 && m_nFirstLabelledPoint >= 1 && m_nLabelledPoints != 0) {
    off = Trunc((s - m_nFirstLabelledPoint) / s * e);
    shift = static_cast<int>(s) - m_nFirstLabelledPoint;
  }
  const CRect plot = m_rectGraphArea;
  const int B = plot.bottom + m_nXTickLength;
  const char decimal = m_szDecimalSep[0] ? m_szDecimalSep[0] : '.';
  for (int k = 1; k <= n; ++k) {
    int x = Trunc(k * static_cast<double>(e) + plot.left) - off;
    // Half a step left puts the label on a bin's edge, not its middle.
    if (histogram) x -= Trunc(e / 2);
    // Turned text is anchored at its top-left corner, and its body lies left of that point when it
    // reads downward and right of it when it reads upward. The shift centres it on the tick; a
    // font width of 8 moves it 10 units.
    if (turned) x += escapement == 2700 ? Trunc(fw * 1.25) : -Trunc(fw * 1.25);

    std::string text;
    int p = -1;
    if (histogram) {
      // Edges start at the histogram's start: 10 with a bin width of 5 gives 10, 15, 20.
      double v = (k - 1) * m_dHistogramBinWidth + m_dHistogramStart;
      text = CellNumberText(v);
      zu::engine::LocalizeDecimal(&text, decimal);
    } else {
      const int j = PointLabelIndex(k, shift);
      // A place before the list is skipped because later ticks may still fall inside it; a place
      // past the end stops the loop because the places do not decrease.
      if (j < 1) continue;
      if (j > listSize) break;
      p = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
      text = ShownPointLabel(p);
    }
    const TextExtentSpec spec = LabelSpec(fh, fw, text.c_str(), 0);
    int y;
    if (tableMode && gat == 1) {
      if (!turned) y = m_rectTable.top - static_cast<int>(m_fScaleY) - fh - (m_nXLabelHeight - fh) / 2;
      else if (escapement == 2700) y = m_rectTable.top - m_nXLabelHeight;
      else y = m_rectTable.top - m_nXTickLength / 4;
    } else if (!turned) {
      y = B + (m_nFontHeight - fh) / 2;
    } else if (escapement == 2700 || escapement == 3250) {
      // These two directions run down from the anchor, so they start right at the tick's end.
      y = B;
    } else {
      // Upward text begins at its lower end, so the anchor drops by the text's length. The pixel
      // aspect turns that horizontal measure into vertical units: 60 at an aspect of 1.5 gives 90.
      TextExtentSpec upright = spec;
      upright.bold = 0;
      y = B + Trunc(GetTextWidth(&upright) * aspect);
    }
    // Histogram labels belong to no point, and p is still -1 for them. The turned boxes are 2.5
    // font widths thick, twice the centring shift.
    if (!histogram && m_nPointHotSpots) {
      TextExtentSpec measure = spec;
      const int w = GetTextWidth(&measure);
      if (!turned) m_aPointHotSpots.Add(x - w / 2, y, x + w / 2, y + fh, ZUHS_POINT, p, 0);
      else if (escapement == 2700) m_aPointHotSpots.Add(x - Trunc(fw * 2.5), y, x, y + Trunc(aspect * w), ZUHS_POINT, p, 0);
      else m_aPointHotSpots.Add(x, y - Trunc(aspect * w), x + Trunc(fw * 2.5), y, ZUHS_POINT, p, 0);
    }
    dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
  }
  dc->SelectObject(old);
}

// Returns the text of one cell: empty for a null value, a percentage for a stacked subset in
// percent view, otherwise the number, dressed like its axis when rowAxis is not negative.
std::string Graph::TableCellText(int s, int p, int rowAxis, bool rightAxis) const {
  const long long cell = CellIndex(s, p);
  const double value = YValueAt(cell);
  // Tested before anything else so that a null never turns into a share; the table leaves an empty
  // cell blank.
  if (value == m_dNullDataValue) return std::string();
  const char decimal = m_szDecimalSep[0] ? m_szDecimalSep[0] : '.';
  const int stackAxis = std::clamp(m_nStackedAxis, 0, kMaxAxes - 1);
  if (m_bPercentView && m_naAxisSubsetsWork[stackAxis].Contains(static_cast<UINT>(s)) &&
      !m_naAxisUnstackedSubsets[0].Contains(static_cast<UINT>(s))) {
    double share = 0.0;
    // Missing totals, a point outside the range and a zero total all give 0%. A value of 30 in a
    // stack of 120 gives 25%.
    if (m_pStackedSums && p >= 0 && p < m_nPoints && m_pStackedSums[p] != 0.0)
      share = value / m_pStackedSums[p] * 100.0;
    std::string text = CellNumberText(share);
    zu::engine::LocalizeDecimal(&text, decimal);
    return text + "%";
  }
  std::string text = CellNumberText(value);
  if (rowAxis >= 0) {
    const int a = rowAxis;
    const int separators = rightAxis ? m_nRYSeparatorCount[a] : m_nYSeparatorCount[a];
    // Separators go in before the decimal mark is localized, and prefix and suffix come last,
    // outside the 15-character cut.
    if (separators >= 1) zu::engine::InsertThousandsSeparators(&text);
    zu::engine::LocalizeDecimal(&text, decimal);
    const char* ps = rightAxis ? static_cast<LPCSTR>(m_szRYAxisPrefixSuffix[a]) : static_cast<LPCSTR>(m_szYAxisPrefixSuffix[a]);
    std::string prefix, suffix;
    zu::engine::DisplayedPrefixSuffix(ps, zu::engine::CountPrefixSuffix(ps), &prefix, &suffix);
    return prefix + text + suffix;
  }
  zu::engine::LocalizeDecimal(&text, decimal);
  return text;
}

// Draws one row per subset, first its label left of the table and then its cells, bold when
// highlighted. The hot subset list is rebuilt on the way with the rows really drawn.
void Graph::DrawDataTable(BOOL recordHotSpots) {
  CDC* dc = LayerDC(3);
  if (!dc || !m_pPointsToGraph) return;
  const bool histogram = m_bHistogram != 0;
  // Histogram counts are stored in the order of the graphed subsets, so the rows must follow that
  // list.
  const NCUIntArray* rows = histogram ? m_pSubsetsToGraph : m_pSubsetsToTable;
  if (!rows) return;
  const double s = m_dXTickMajor100 / 100.0;
  if (!std::isfinite(s) || !(s > 0.0)) return;
  const double e = s * m_dXAxisUnits;
  const int th = m_nTableTextHeight, tw = m_nTableTextWidth;

  auto makeFonts = [&](CFont* cell, CFont* label, int weight, bool bold) {
    cell->CreateFont(th, tw, 0, 0, bold ? 800 : 300, 0, 0, 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                     m_szTableFontInUse);
    label->CreateFont(th, tw, 0, 0, bold ? 800 : weight, static_cast<BYTE>(m_nLabelItalicInUse),
                      static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0,
                      FF_ROMAN, m_szLabelFontInUse);
  };
  CFont cellFont, labelFont, cellBold, labelBold;
  makeFonts(&cellFont, &labelFont, m_nLabelWeight, false);
  makeFonts(&cellBold, &labelBold, m_nLabelWeight, true);
  CFont* old = dc->SelectObject(&cellFont);
  dc->SetBkMode(TRANSPARENT);

  const int R = rows->GetSize();
  const int listSize = m_pPointsToGraph->GetSize();
  int C = histogram ? m_nHistogramBins : (m_nLabelledPoints ? m_nLabelledPoints : listSize);
  m_naHotSubsets.RemoveAll();
  int shown = 0;
  // Axis formatting needs at least two axis groups and applies to neither histograms nor percent
  // view.
  const bool axisFormat = m_nTableAxisColors && !histogram && !m_bPercentView && m_naMultiAxesSubsets.GetSize() >= 2;
  const int views = ViewAxisCount();
  for (int r = 1; r <= R; ++r) {
    const UINT subset = rows->GetAt(r - 1);
    const int sIdx = static_cast<int>(subset);
    int rowAxis = -1;
    if (axisFormat) {
      // Starts at axis 0 for a subset found in no view; if several views hold it, the last one
      // wins.
      rowAxis = 0;
      for (int k = 0; k < views; ++k)
        if (m_naAxisGraphedSubsets[k].Contains(subset)) rowAxis = ViewAxisData(k);
    }
    // Skipped subsets do not raise shown, so they leave no gap, while r goes on counting list
    // places, which the histogram lookup below depends on.
    if (m_naStatsWork.Contains(subset)) continue;
    if (histogram && m_naRYAxisSubsets[0].Contains(subset)) continue;
    ++shown;
    m_naHotSubsets.Add(subset);
    bool highlight = false;
    if (m_nSubsetsToTableInUse == 0) {
      highlight = m_bSubsetScrolling && r > m_nScrollingSubsetsInUse;
    } else if (!histogram) {
      const int graphed = m_pSubsetsToGraph ? m_pSubsetsToGraph->GetSize() : 0;
      // With no scrolling and as many graphed subsets as rows, highlighting would mark the whole
      // table, so none is marked.
      if (!(m_nScrollingSubsetsInUse == 0 && graphed == R))
        highlight = m_pSubsetsToGraph && m_pSubsetsToGraph->Contains(subset);
    }
    // With a text height of 14 the first row starts 4 units below the table top and the second 18
    // units below.
    const int y = m_rectTable.top + static_cast<int>(th / 3.5) + th * (shown - 1);

    // Row label.
    dc->SelectObject(highlight ? &labelBold : &labelFont);
    dc->SetTextColor(m_crDeskForeColorInUse);
    dc->SetBkColor(m_crDeskBackColorInUse);
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    const std::string label = static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(sIdx));
    const int lx = m_rectTable.left - tw / 2;
    dc->TextOut(lx, y, label.c_str(), static_cast<int>(label.size()));
    if (m_nSubsetHotSpots && recordHotSpots) {
      TextExtentSpec spec = LabelSpec(th, tw, label.c_str(), 0);
      const int w = GetTextWidth(&spec);
      m_aSubsetHotSpots.Add(lx - w, y, lx, y + th, ZUHS_SUBSET, sIdx, 0);
    }

    // Cells.
    dc->SelectObject(highlight ? &cellBold : &cellFont);
    dc->SetTextColor(m_crTableForeColorInUse);
    dc->SetBkColor(m_crTableBackColorInUse);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    const bool right = rowAxis >= 0 && m_naRYAxisSubsets[rowAxis].Contains(subset);
    for (int c = 1; c <= C; ++c) {
      std::string text;
      if (histogram) {
        // With 10 bins, column 3 of the second listed subset reads entry 12. Entries past the end
        // count as 0.
        const long long cell = static_cast<long long>(m_nHistogramBins) * (r - 1) + c - 1;
        // The bin counts of the graphed subsets, bins entries each.
        const double count = cell < m_naHistogramCounts.GetSize() ? m_naHistogramCounts.GetAt(static_cast<int>(cell)) : 0.0;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", count);
        text = Cut(buffer, 15);
      } else {
        const int j = m_dXTickMajor100 == 100.0 ? c : static_cast<int>(s) * c;
        // A step below one point truncates to place 0, which has no point.
        if (j < 1) continue;
        if (j > listSize) break;
        const int p = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
        text = TableCellText(sIdx, p, rowAxis, right);
      }
      if (text.empty()) continue;
      // Column centres are one label step apart: with e at 40 and the table's left edge at 100
      // they fall on 140, 180 and so on.
      const int x = Trunc(c * e + m_rectTable.left);
      dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
    }
  }
  dc->SelectObject(old);
}
