// BaseGrph: layout of the plot area, the point labels and the data table of Graph and SGraph.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "chartbase/framelink.h"
#include "engine/BaseGrph.h"
#include "engine/axistext.h"
#include "engine/plotlayout.h"
#include "platform/afx/dc.h"
#include "platform/kernel/saturate.h"

namespace {

using zu::engine::ReservesLabels;
using zu::engine::ReservesTitle;
using zu::kernel::TruncFinite;

// Rounds the loop may start again (point labels turned, legend changed, decimals widened,
// label font limited); each cause can ask only a few times, so this is never reached by a
// layout that converges.
constexpr int kLayoutRounds = 24;

}  // namespace

int BaseGrph::GraphedPointCount() const {
  return m_pPointsToGraph ? m_pPointsToGraph->GetSize() : std::max(m_nPoints, 0);
}

int BaseGrph::ViewAxisCount() const { return std::min<int>(m_naViewAxes.GetSize(), kMaxAxes); }

int BaseGrph::ViewAxisData(int k) const {
  if (k < 0 || k >= m_naViewAxes.GetSize()) return 0;
  const int v = static_cast<int>(m_naViewAxes.GetAt(k));
  return (v >= 0 && v < kMaxAxes) ? v : 0;
}

void BaseGrph::CountAllPrefixSuffixes() {
  auto put = [](const CTrimString& text, int& prefix, int& suffix, int& mask) {
    zu::engine::PrefixSuffixCounts c = zu::engine::CountPrefixSuffix(text);
    prefix = c.prefixLength;
    suffix = c.suffixLength;
    mask = c.maskDecimals;
  };
  for (int v = 0; v < kMaxAxes; ++v) {
    put(m_szYAxisPrefixSuffix[v], m_nYPrefixLength[v], m_nYSuffixLength[v], m_nYMaskDecimals[v]);
    put(m_szRYAxisPrefixSuffix[v], m_nRYPrefixLength[v], m_nRYSuffixLength[v], m_nRYMaskDecimals[v]);
  }
  put(m_szXAxisPrefixSuffix, m_nXPrefixLength, m_nXSuffixLength, m_nXMaskDecimals);
  put(m_szTXAxisPrefixSuffix, m_nTXPrefixLength, m_nTXSuffixLength, m_nTXMaskDecimals);
}

int BaseGrph::ScaleLabelChars(double min, double max, int power, int drawLog, const char* ps, bool yScale,
                              int* separatorCount) {
  int n = MaxIntegerDigits(min, max, power, drawLog);
  const zu::engine::PrefixSuffixCounts c = zu::engine::CountPrefixSuffix(ps);
  if (separatorCount) *separatorCount = 0;
  auto separators = [&]() {
    if (n >= 4 && c.separators) {
      const int s = zu::engine::SeparatorCount(n);
      if (separatorCount) *separatorCount = s;
      n += s;
    }
  };
  if (!drawLog) {
    separators();
    if (yScale) n += 1;
  } else if (m_nXTickEveryPoint) {
    if (yScale) n += (std::floor(max) - std::floor(min) >= 2) ? 2 : 4;
    else n += 4;
  } else {
    const double a = std::fabs(std::trunc(min)), b = std::fabs(std::trunc(max));
    n += TruncFinite(std::min(std::max(a, b), 400.0));
    separators();
  }
  if (ps && *ps && (yScale || !drawLog)) {
    n += c.maskDecimals + c.prefixLength + c.suffixLength;
    if (c.maskDecimals >= 1) n += 1;
    if (yScale && drawLog && c.maskDecimals) n -= c.maskDecimals + 1;
  }
  return n;
}

TextExtentSpec BaseGrph::LabelSpec(int height, int width, const char* text, int extraChars) const {
  return TextExtentSpec{height, width, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                        m_szLabelFontInUse, text ? text : "", extraChars};
}

int BaseGrph::CaptionWidth(const char* text) {
  const double p = m_nAxisAnnotationTextSize / 100.0;
  TextExtentSpec spec = LabelSpec(TruncFinite(p * m_nFontHeight), TruncFinite(p * m_nFontWidth), text, 0);
  return GetTextWidth(&spec);
}

int BaseGrph::VerticalCaptionExtent(const char* text) {
  if (!m_pLayoutDC || !text || !*text) return 0;
  const double p = m_nAxisAnnotationTextSize / 100.0;
  CFont font;
  if (!font.CreateFont(TruncFinite(p * m_nFontHeight), TruncFinite(p * m_nFontWidth), 900, 900,
                       m_nLabelBoldInUse ? 900 : 400, static_cast<BYTE>(m_nLabelItalicInUse),
                       static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 2, 1,
                       0, 16, m_szLabelFontInUse))
    return 0;
  CFont* old = m_pLayoutDC->SelectObject(&font);
  const CSize size = m_pLayoutDC->GetTextExtent(text, static_cast<int>(std::strlen(text)));
  m_pLayoutDC->SelectObject(old);
  return size.cx;
}

CString BaseGrph::WidestPointLabel() {
  const int index = MeasurePointLabels(TRUE);
  const CString label = m_szaPointLabels.GetLabel(index);
  if (!label.IsEmpty()) return label;
  // Empty labels show as numbers; the last point's is the widest of them.
  return CString(ShownPointLabel(std::max(m_nPoints - 1, 0)).c_str());
}

std::string BaseGrph::ShownPointLabel(int p) const {
  std::string text = static_cast<LPCSTR>(m_szaPointLabels.GetLabel(p));
  if (text.empty() && p >= 0) text = std::to_string(static_cast<long long>(p) + 1);
  return text;
}

std::string BaseGrph::NumberText(double value) const {
  char buffer[400];
  const char* format = m_szNumberFormat.IsEmpty() ? "%.3f" : static_cast<LPCSTR>(m_szNumberFormat);
  int n = std::snprintf(buffer, sizeof buffer, format, value);
  if (n < 0) return std::string();
  // Values and settings from outside print into at most 63 characters.
  return std::string(buffer, static_cast<size_t>(std::min(n, 63)));
}

// Histogram sample text: the longer of the printed data minimum and maximum of axis 0.
std::string BaseGrph::HistogramSample() const {
  double lo = m_dYAxisDataMin[0], hi = m_dYAxisDataMax[0];
  if (m_bYAxisLog[0] && m_nYAxisScalePower[0]) {
    lo += m_nYAxisScalePower[0];
    hi += m_nYAxisScalePower[0];
  }
  std::string a = NumberText(lo), b = NumberText(hi);
  return a.size() >= b.size() ? a : b;
}

void BaseGrph::ChoosePointLabelInterval() {
  m_nLabelledPoints = 0;
  m_nFirstLabelledPoint = 0;
  const int n = GraphedPointCount();
  int interval = 1;
  if (!m_bHistogram && n >= m_nPointLabelThreshold) {
    if (m_naPointLabelIntervals.GetSize() > 0) {
      int best = 30000;
      for (int i = 0; i < m_naPointLabelIntervals.GetSize(); ++i) {
        const UINT v = m_naPointLabelIntervals.GetAt(i);
        if (v < 1 || v > 0x7FFFFFFF) continue;
        const float f = static_cast<float>(n) / static_cast<float>(v);
        const double fl = std::floor(f);
        const double c = (f - fl >= 0.25) ? fl : fl - 1;
        const double d = std::fabs(c - m_nPointLabelTarget);
        if (d < best) {
          best = TruncFinite(d);
          interval = static_cast<int>(v);
        }
      }
    } else if (m_nPointLabelTarget + 1 > 0) {
      const double f = static_cast<double>(n) / (m_nPointLabelTarget + 1.0);
      interval = (std::ceil(f) - f < f - std::floor(f)) ? TruncFinite(std::ceil(f)) : TruncFinite(std::floor(f));
    }
    interval = std::max(interval, 1);
    const bool table = m_nGraphAndTableInUse >= 1;
    if (table) {
      if (interval != 1) m_nLabelledPoints = zu::engine::LabelledPointsAtInterval(n, interval);
    } else if (m_nPointLabelOffset < interval) {
      const double p0 = (m_pPointsToGraph && m_pPointsToGraph->GetSize() > 0) ? m_pPointsToGraph->GetAt(0) : 0.0;
      const double q = p0 / interval;
      int first = TruncFinite(interval - interval * (q - std::floor(q)) + 0.01);
      if (first > interval) first -= interval;
      first += std::max(m_nPointLabelOffset, 0);
      if (first > interval) first -= interval;
      m_nFirstLabelledPoint = first;
      m_nLabelledPoints = TruncFinite(std::ceil(static_cast<double>(n - first + 1) / interval));
    } else if (interval != 1) {
      m_nLabelledPoints = TruncFinite(std::ceil(static_cast<double>(n) / interval));
    }
  }
  m_dXTickMajor100 = interval * 100.0;
  m_dXTickMinor100 = m_dXTickMajor100;
}

void BaseGrph::ChoosePointLabelOrientation() {
  std::string sample;
  int count;
  int extra = 3;
  if (m_bHistogram) {
    sample = HistogramSample();
    count = m_nHistogramBins;
    if (m_bYAxisViewLog[0]) extra = 4;
  } else {
    sample = m_szTableWidthText.IsEmpty() ? std::string(WidestPointLabel()) : std::string(m_szTableWidthText);
    count = m_nLabelledPoints ? m_nLabelledPoints : GraphedPointCount();
  }
  m_nLabelFontHeight = m_nFontHeight;
  m_nLabelFontWidth = m_nFontWidth;
  m_bVerticalPointLabels = 0;
  const int plotWidth = m_rectGraphArea.right - m_rectGraphArea.left;
  // Each round shrinks the font by a tenth, so it reaches 0 within a few hundred rounds.
  for (int round = 0; round < 400; ++round) {
    TextExtentSpec spec = LabelSpec(m_nLabelFontHeight, m_nLabelFontWidth, sample.c_str(), extra);
    const long long w = GetTextWidth(&spec);
    if (w * count <= plotWidth) return;
    if (round >= 1 && m_nDateTimeMode == 0 && m_nPointLabelOrientationInUse != 2 &&
        (m_nLabelFontWidth < TruncFinite(0.0055 * m_nImageWidth) || m_nLabelFontWidth < TruncFinite(0.65 * m_nFontWidth))) {
      m_bVerticalPointLabels = 1;
      m_nLabelFontHeight = m_nFontHeight;
      m_nLabelFontWidth = m_nFontWidth;
      return;
    }
    m_nLabelFontHeight = TruncFinite(m_nLabelFontHeight * 0.9);
    m_nLabelFontWidth = TruncFinite(m_nLabelFontWidth * 0.9);
    if (m_nLabelFontHeight <= 0 || m_nLabelFontWidth <= 0) {
      m_nLabelFontHeight = m_nLabelFontWidth = 0;
      return;
    }
  }
}

void BaseGrph::FitTableFont(int used) {
  int x = 0;
  if (m_nTableAxisColors) {
    for (int v = 0; v < kMaxAxes; ++v) {
      x = std::max(x, m_nYSeparatorCount[v] + m_nYPrefixLength[v] + m_nYSuffixLength[v]);
      x = std::max(x, m_nRYSeparatorCount[v] + m_nRYPrefixLength[v] + m_nRYSuffixLength[v]);
    }
    if (x > 0) x += 2;
  }
  int h = m_nFontHeight, w = m_nFontWidth;
  m_nTableTextHeight = h;
  m_nTableTextWidth = w;
  const CString label = m_szaSubsetLabels.GetLabel(MeasureSubsetLabels(FALSE, TRUE));

  std::string value;
  int columns;
  if (m_bHistogram) {
    char b[64];
    std::snprintf(b, sizeof b, "%.0f", static_cast<double>(m_nHistogramMaxCount));
    value = b;
    columns = m_nHistogramBins;
  } else {
    if (!m_szTableWidthValue.IsEmpty()) {
      value = NumberText(std::atof(m_szTableWidthValue));
    } else {
      FindLongestValueText();
      const int cell = m_fWidestValue;
      double y = 0.0;
      if (m_nDoubleYData) {
        if (cell >= 0 && cell < m_daYData.GetSize()) y = m_daYData.GetAt(cell);
      } else if (cell >= 0 && cell < m_faYData.GetSize()) {
        y = m_faYData.GetAt(cell);
      }
      value = NumberText(y);
    }
    columns = m_nLabelledPoints ? m_nLabelledPoints : GraphedPointCount();
  }
  // The table's text is plain: neither bold, italic nor underlined.
  auto tableSpec = [&](const char* text, int extra, int hh, int ww) {
    return TextExtentSpec{hh, ww, 0, 0, 0, m_szTableFontInUse, text, extra};
  };
  if (m_bPercentView) {
    bool unstacked = false;
    const int sa = std::clamp(m_nStackedAxis, 0, kMaxAxes - 1);
    for (int i = 0; m_pSubsetsToTable && i < m_pSubsetsToTable->GetSize(); ++i)
      if (m_naAxisUnstackedSubsets[sa].Contains(m_pSubsetsToTable->GetAt(i))) unstacked = true;
    const std::string hundred = NumberText(100.0);
    if (unstacked) {
      value = hundred;
    } else {
      TextExtentSpec a = tableSpec(value.c_str(), 2, h, w), b = tableSpec(hundred.c_str(), 2, h, w);
      if (GetTextWidth(&b) > GetTextWidth(&a)) value = hundred;
    }
  }
  const int valueExtra = (m_bPercentView ? 2 : 0) + x + 3;
  for (int round = 0; round < 400; ++round) {
    TextExtentSpec ls = LabelSpec(h, w, label, 1);
    TextExtentSpec vs = tableSpec(value.c_str(), valueExtra, h, w);
    const long long labelWidth = GetTextWidth(&ls);
    const long long valueWidth = GetTextWidth(&vs);
    const long long room = m_nImageWidth - labelWidth - m_nShadowDepthY - TruncFinite(0.01 * m_nImageWidth);
    if (room >= (static_cast<long long>(columns) + 1) * valueWidth) break;
    h = TruncFinite(h * 0.9);
    w = TruncFinite(w * 0.9);
    if (h <= 0 || w <= 0) {
      h = w = 0;
      break;
    }
  }
  for (int round = 0; round < 400 && h > 0; ++round) {
    if (static_cast<long long>(m_nTableSubsets + 1) * h <= m_nImageHeight - used) break;
    h = TruncFinite(h * 0.9);
    w = TruncFinite(w * 0.9);
    if (h <= 0 || w <= 0) h = w = 0;
  }
  m_nTableTextHeight = h;
  m_nTableTextWidth = w;
}

void BaseGrph::PointLabelOverhang(int* right, int rooms, bool table) {
  const int n = GraphedPointCount();
  if (n < 1) return;
  const int c = m_nLabelledPoints ? m_nLabelledPoints : n;
  const int interval = std::max(TruncFinite(m_dXTickMajor100 / 100.0), 1);
  double f;
  if (table) f = m_nLabelledPoints ? static_cast<double>(interval) * c : c;
  else if (!m_nLabelledPoints) f = c;
  else if (m_nFirstLabelledPoint) f = static_cast<double>(interval) * (c - 1) + m_nFirstLabelledPoint - 1;
  else f = static_cast<double>(interval) * c;
  const int m = TruncFinite((*right - m_rectGraphArea.left) * (1.0 - f / (n + 1.0)));
  const CString label = WidestPointLabel();
  TextExtentSpec spec = LabelSpec(m_nLabelFontHeight, m_nLabelFontWidth, label, 0);
  const int widest = GetTextWidth(&spec);
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  const int half = m_bSlantedPointLabels ? TruncFinite(TruncFinite(0.75 * aspect * widest) / aspect) : TruncFinite(0.5 * widest);
  // In 64 bits: m and half come from settings and labels of any size.
  const long long room = static_cast<long long>(m_nShadowDepthY) + rooms + m;
  if (room < half) *right = TruncFinite(static_cast<double>(*right) + static_cast<double>(room - half));
}

// What the passes of the layout loop carry from one round to the next: the label decimals
// already given room, and whether the legend is laid out again at the plot width.
struct BaseGrph::LayoutGrants {
  int y[kMaxAxes] = {};
  int ry[kMaxAxes] = {};
  int left = 0, right = 0, x = 0, tx = 0;
  bool relayoutLegend = false;
  bool legendChecked = false;
};

// The driver: rooms measured once (steps 1 to 10), then the passes that repeat until the sizes
// settle (step 11), then the check of the scales (step 12).
int BaseGrph::ComputeLayout() {
  ResetLayoutRooms();
  CheckTableMode();
  if (m_bPointXAxis) ChoosePointLabelInterval();
  CountAllPrefixSuffixes();
  if (m_nGraphAndTableInUse != 1 && m_bAnyYAxisInView) ReserveYAxisRooms(false);
  if (m_nGraphAndTableInUse != 1 && m_bAnyRYAxisInView) ReserveYAxisRooms(true);
  ReserveXLabelRooms();
  ReserveXTickAndTitleRooms();
  // Contour bands are labelled with the band spacing, which depends on the Z range alone, so
  // it is chosen here ahead of the other tick steps.
  if ((m_nAllowContourLines || m_nAllowContourColors) && !m_bPointXAxis) ComputeTickStep(0, 4);
  LayoutLegend(0);
  m_nTopLegendGap = 0;
  SetPointLabelOrientation();
  const CRect entry = m_rectGraphArea;
  ReserveAnnotationCaptions();
  const int passes = RunLayoutPasses(entry);
  if (passes <= 0) return passes;
  return CheckLayoutScales();
}

void BaseGrph::ResetLayoutRooms() {
  m_nYTickLength = m_nYLabelWidth = m_nYTitleWidth = 0;
  m_nRYTickLength = m_nRYLabelWidth = m_nRYTitleWidth = 0;
  m_nXTickLength = m_nXLabelHeight = m_nXTitleHeight = 0;
  m_nTXTickLength = m_nTXLabelHeight = m_nTXTitleHeight = 0;
  for (int k = 0; k < kMaxAxes; ++k) m_nYLabelWidths[k] = m_nRYLabelWidths[k] = 0;
  m_nLegendHeight = m_nLegendWidth = 0;
  m_nTableHeight = 0;
  m_nTableLabelWidth = 0;
  m_nLeftSlack = m_nRightSlack = m_nTopSlack = m_nBottomSlack = 0;
  m_bVerticalPointLabels = m_bSlantedPointLabels = 0;
}

// The long X title, and the table rows: statistics subsets and a histogram's right-axis
// subsets have none; a horizontal graph or a table without rows shows the graph alone.
void BaseGrph::CheckTableMode() {
  const bool vertical = m_nHorizontal == 0;
  if (m_bHistogram) m_bLongXAxisTitle = m_szYAxisLabel[0].GetLength() >= 18;
  else m_bLongXAxisTitle = m_szXAxisLabel.GetLength() >= 18 && vertical;
  if (!vertical) {
    m_nGraphAndTableInUse = 0;
  } else {
    m_nTableSubsets = m_pSubsetsToTable ? m_pSubsetsToTable->GetSize() : 0;
    if (m_nGraphAndTableInUse >= 1) {
      for (int i = 0; m_pSubsetsToTable && i < m_pSubsetsToTable->GetSize(); ++i) {
        const UINT s = m_pSubsetsToTable->GetAt(i);
        if (m_naStatsWork.Contains(s) || (m_bHistogram && m_naRYAxisSubsets[0].Contains(s))) --m_nTableSubsets;
      }
      if (m_nTableSubsets <= 0) m_nGraphAndTableInUse = 0;
    }
  }
  if (m_nGraphAndTableInUse == 0) m_nTableSubsets = std::max(m_nTableSubsets, 0);
}

// The rooms of the left (or right) value scale. A horizontal graph has its value scale along
// the top (the right one under the plot); a vertical one beside the plot, its label room the
// widest label, or the widest group of overlapping axes side by side.
void BaseGrph::ReserveYAxisRooms(bool right) {
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const int* codes = right ? m_nRYAxisTickLabels : m_nYAxisTickLabels;
  if (m_nHorizontal != 0) {
    const int code = codes[ViewAxisData(0)];
    int& title = right ? m_nXTitleHeight : m_nTXTitleHeight;
    int& tick = right ? m_nXTickLength : m_nTXTickLength;
    int& label = right ? m_nXLabelHeight : m_nTXLabelHeight;
    if (ReservesTitle(code)) title = fh;
    tick = TruncFinite(0.6 * fh);
    if (ReservesLabels(code)) label = fh;
    return;
  }
  const int views = ViewAxisCount();
  const int* inView = right ? m_bRYAxisInView : m_bYAxisInView;
  int* widths = right ? m_nRYLabelWidths : m_nYLabelWidths;
  int largestN = 0;
  bool anyWidth = false;
  for (int k = 0; k < views; ++k) {
    const int v = ViewAxisData(k);
    if (ReservesTitle(codes[v])) (right ? m_nRYTitleWidth : m_nYTitleWidth) = 2 * fw;
    widths[k] = 0;
    if (inView[k] && ReservesLabels(codes[v])) {
      const double lo = right ? m_dRYAxisViewMin[k] : m_dYAxisViewMin[k];
      const double hi = right ? m_dRYAxisViewMax[k] : m_dYAxisViewMax[k];
      const int power = right ? m_nRYAxisScalePower[v] : m_nYAxisScalePower[v];
      const int drawLog = right ? m_bRYAxisDrawLog[k] : m_bYAxisDrawLog[k];
      int sep = 0;
      const int n = ScaleLabelChars(lo, hi, power, drawLog,
                                    right ? m_szRYAxisPrefixSuffix[v] : m_szYAxisPrefixSuffix[v], true, &sep);
      (right ? m_nRYSeparatorCount : m_nYSeparatorCount)[v] = sep;
      widths[k] = fw * (n + 3);
      largestN = std::max(largestN, n);
      anyWidth = true;
    }
  }
  if (anyWidth) {
    const int groupMax = OverlapGroupsLabelRoom(right);
    (right ? m_nRYLabelWidth : m_nYLabelWidth) = groupMax >= 1 ? groupMax : fw * (largestN + 2);
  }
  (right ? m_nRYTickLength : m_nYTickLength) = fw;
}

// The widest group of overlapping axes of one side, 0 without groups.
int BaseGrph::OverlapGroupsLabelRoom(bool right) const {
  const int* codes = right ? m_nRYAxisTickLabels : m_nYAxisTickLabels;
  const int* inView = right ? m_bRYAxisInView : m_bYAxisInView;
  const int* widths = right ? m_nRYLabelWidths : m_nYLabelWidths;
  const int views = ViewAxisCount();
  int groupMax = 0;
  int start = 0;
  for (int g = 0; g < m_naOverlapMultiAxes.GetSize() && start < kMaxAxes; ++g) {
    const int len = static_cast<int>(std::min<UINT>(m_naOverlapMultiAxes.GetAt(g), kMaxAxes));
    zu::engine::StackedAxisLabel members[kMaxAxes];
    int count = 0;
    for (int k = 0; k < views; ++k) {
      const int v = ViewAxisData(k);
      if (v < start || v >= start + len || !inView[k]) continue;
      members[count++] = zu::engine::StackedAxisLabel{widths[k], codes[v]};
    }
    groupMax = std::max(groupMax, zu::engine::StackedLabelRoom(members, count, m_nFontWidth));
    start += std::max(len, 1);
  }
  return groupMax;
}

// Room for the X tick labels: a Graph's point labels (beside the plot when it is horizontal),
// an SGraph's numbers measured as turned text, or one line.
void BaseGrph::ReserveXLabelRooms() {
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  if (m_nObjectType != kObjectSGraph) {
    if (m_nHorizontal != 0) {
      m_nLabelFontHeight = fh;
      m_nLabelFontWidth = fw;
      if (ReservesLabels(m_nXAxisTickLabels)) m_nYLabelWidth = MeasurePointLabels(FALSE) + fw;
      if (ReservesTitle(m_nXAxisTickLabels)) m_nYTitleWidth = 2 * fw;
      m_nYTickLength = fw;
    } else if (ReservesLabels(m_nXAxisTickLabels)) {
      m_nXLabelHeight = fh;
    }
  } else if (m_nPointLabelOrientation) {
    if (m_bXAxisInUse) {
      const bool unzoomed = m_nZoomStyle == 0 && m_nZoomMode == 1 && m_nZoomed;
      int n = ScaleLabelChars(unzoomed ? m_dXAxisRangeMin : m_dXAxisViewMin,
                              unzoomed ? m_dXAxisRangeMax : m_dXAxisViewMax, m_nXAxisScalePower, m_bXAxisDrawLog,
                              m_szXAxisPrefixSuffix, false, &m_nXSeparatorCount);
      if (m_nXAxisTickOption) n += 2;
      if (m_nDateTimeMode) n = 7;
      if (ReservesLabels(m_nXAxisTickLabels)) m_nXLabelHeight = TruncFinite(fw * (n + 2) * aspect);
    }
    if (m_bTXAxisInUse) {
      const int n = ScaleLabelChars(m_dTXAxisViewMin, m_dTXAxisViewMax, m_nTXAxisScalePower, m_bTXAxisDrawLog,
                                    m_szTXAxisPrefixSuffix, false, &m_nTXSeparatorCount);
      if (ReservesLabels(m_nTXAxisTickLabels)) m_nTXLabelHeight = TruncFinite(fw * (n + 2) * aspect);
    }
  } else {
    if (m_bXAxisInUse && ReservesLabels(m_nXAxisTickLabels)) m_nXLabelHeight = fh;
    if (m_bTXAxisInUse && ReservesLabels(m_nTXAxisTickLabels)) m_nTXLabelHeight = fh;
  }
}

void BaseGrph::ReserveXTickAndTitleRooms() {
  if (m_nHorizontal != 0) return;
  const int fh = m_nFontHeight;
  if (m_bXAxisInUse) {
    m_nXTickLength = fh;
    if (ReservesTitle(m_nXAxisTickLabels)) m_nXTitleHeight = fh;
  }
  if (m_bTXAxisInUse) {
    m_nTXTickLength = fh;
    if (ReservesTitle(m_nTXAxisTickLabels)) m_nTXTitleHeight = fh;
  }
}

int BaseGrph::LegendAbove() const { return m_nLegendStyle == 0 ? m_nLegendHeight : 0; }
int BaseGrph::LegendBelow() const { return m_nLegendStyle == 1 ? m_nLegendHeight : 0; }

// Above the plot the rooms leave an axis title touching the legend, the horizontal bars'
// title and an SGraph's top labels stand higher than their rooms: a quarter line between
// legend and title, and those overshoots, are added.
int BaseGrph::TopLegendGap() const {
  if (LegendAbove() <= 0) return 0;
  const int fh = m_nFontHeight;
  int extra = 0;
  if (m_nTXTitleHeight > 0) extra += fh / 4;
  // The value axis title of the horizontal bars stands a whole tick above the labels.
  if (m_nHorizontal && m_nTXTitleHeight > 0) extra += m_nTXTickLength / 2;
  if (m_nObjectType == kObjectSGraph && m_bTXAxisInUse && m_nTXLabelHeight > 0)
    extra += std::max(0, m_nTXTickLength + TruncFinite(0.75 * fh) - m_nTXTickLength / 3 - m_nTXLabelHeight);
  return extra;
}

// A Graph's point labels turn or slant as their setting says.
void BaseGrph::SetPointLabelOrientation() {
  if (!m_bPointXAxis || m_nHorizontal != 0) return;
  m_nLabelFontHeight = m_nFontHeight;
  m_nLabelFontWidth = m_nFontWidth;
  m_bVerticalPointLabels = m_nPointLabelOrientationInUse == 1 || m_nPointLabelOrientationInUse == 3;
  m_bSlantedPointLabels = m_nPointLabelOrientationInUse == 3;
}

// The axis-annotation captions widen the label rooms they stand in; what they add is kept as
// slack that a later widening for decimals uses first.
void BaseGrph::ReserveAnnotationCaptions() {
  const bool yCaptions = m_nShowAnnotationsInUse || m_nShowYAxisAnnotations;
  const bool xCaptions = m_nShowAnnotationsInUse || m_nShowXAxisAnnotations;
  if (yCaptions && !m_szYAxisAnnotationTitle.IsEmpty())
    zu::engine::WidenRoomForCaption(CaptionWidth(m_szYAxisAnnotationTitle), &m_nYLabelWidth, &m_nLeftSlack);
  if (yCaptions && !m_szRYAxisAnnotationTitle.IsEmpty())
    zu::engine::WidenRoomForCaption(CaptionWidth(m_szRYAxisAnnotationTitle), &m_nRYLabelWidth, &m_nRightSlack);
  if (xCaptions && !m_szXAxisAnnotationTitle.IsEmpty())
    zu::engine::WidenRoomForCaption(TurnedCaptionRoom(m_szXAxisAnnotationTitle), &m_nTXLabelHeight, &m_nTopSlack);
  ReserveTopXCaption();
}

// The top X axis caption stands in the room of the bottom labels.
void BaseGrph::ReserveTopXCaption() {
  const bool xCaptions = m_nShowAnnotationsInUse || m_nShowXAxisAnnotations;
  if (!xCaptions || m_szTXAxisAnnotationTitle.IsEmpty()) return;
  zu::engine::WidenRoomForCaption(TurnedCaptionRoom(m_szTXAxisAnnotationTitle), &m_nXLabelHeight, &m_nBottomSlack);
}

int BaseGrph::TurnedCaptionRoom(const char* text) {
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  return TruncFinite((m_nFontWidth + VerticalCaptionExtent(text)) * aspect);
}

// The loop of the layout: each round starts from the entry rectangle and ends when no label
// turned, the legend kept its size and no decimals asked for more room.
int BaseGrph::RunLayoutPasses(const CRect& entry) {
  const bool vertical = m_nHorizontal == 0;
  LayoutGrants grants;
  for (int round = 0; round < kLayoutRounds; ++round) {
    m_rectGraphArea = entry;
    CRect& r = m_rectGraphArea;
    if (m_nLegendStyle == 2) r.left += m_nLegendWidth;
    if (m_nLegendStyle == 3) r.right -= m_nLegendWidth;
    if (m_bVerticalPointLabels && vertical && m_bPointXAxis) ReserveTurnedPointLabels();
    if (LayoutHeightNeed() > 0.9666667 * m_nImageWidth && !m_bLayoutAtSmallestFont) {
      RaiseFontLevel();
      return 0;
    }
    if (m_nGraphAndTableInUse >= 1 && !FitTableRows()) {
      RaiseFontLevel();
      return 0;
    }
    if (m_nGraphAndTableInUse == 0) PlaceGraphAlone(&r);
    else PlaceGraphWithTable(&r, &grants);
    SplitAxisBands(r);
    if (m_nGraphAndTableInUse >= 1) PlaceTable(r);
    // Point labels that must turn, and the legend at the plot width.
    if (m_bPointXAxis && vertical && !m_bVerticalPointLabels && !m_bSlantedPointLabels) {
      ChoosePointLabelOrientation();
      if (m_bVerticalPointLabels) continue;
    }
    if (grants.relayoutLegend) {
      grants.relayoutLegend = false;
      const int h = m_nLegendHeight, w = m_nLegendWidth;
      LayoutLegend(m_nXAxisLength);
      if (h != m_nLegendHeight || w != m_nLegendWidth) continue;
    }
    ApplyAxisScales();
    ComputeTickSteps();
    if (WidenForDecimals(&grants)) continue;
    if (LimitTurnedLabelFont()) continue;
    break;
  }
  return 1;
}

// Room under the plot for turned point labels (a histogram's for its bin values).
void BaseGrph::ReserveTurnedPointLabels() {
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  if (m_bHistogram) {
    const std::string sample = HistogramSample();
    TextExtentSpec s = LabelSpec(m_nLabelFontHeight, m_nLabelFontWidth, sample.c_str(), m_bYAxisLog[0] ? 3 : 2);
    if (ReservesLabels(m_nXAxisTickLabels)) m_nXLabelHeight = TruncFinite(GetTextWidth(&s) * aspect);
  } else if (ReservesLabels(m_nXAxisTickLabels)) {
    const CString label = WidestPointLabel();
    TextExtentSpec s = LabelSpec(m_nLabelFontHeight, m_nLabelFontWidth, label, 0);
    const int widest = GetTextWidth(&s);
    m_nXLabelHeight = m_bSlantedPointLabels ? std::max(TruncFinite(0.75 * aspect * widest), TruncFinite(4 * aspect * m_nLabelFontWidth))
                                            : TruncFinite(aspect * widest);
  }
  if (!m_bHistogram) ReserveTopXCaption();
}

// The height the rooms above and below the plot take with the least plot of a fifth.
long long BaseGrph::LayoutHeightNeed() const {
  long long need = static_cast<long long>(m_rectGraphArea.top) + TruncFinite(0.2 * m_nImageWidth) + m_nXLabelHeight +
                   m_nTXTitleHeight + m_nShadowDepthX + m_nXTickLength + m_nTXLabelHeight + m_nLegendHeight +
                   m_nTXTickLength;
  if (m_nGraphAndTableInUse == 0 || m_bLongXAxisTitle) need += m_nXTitleHeight;
  return need;
}

// The table's text and rows at the height left: FALSE when the rooms leave none.
bool BaseGrph::FitTableRows() {
  const int S = m_nImageWidth;
  const CRect& r = m_rectGraphArea;
  long long used = r.top + (m_bLongXAxisTitle ? m_nXTitleHeight : 0);
  if (m_nGraphAndTableInUse == 2)
    used += TruncFinite(0.2 * S) + m_nXLabelHeight + 2 * m_nShadowDepthX + m_nLegendHeight;
  else
    used += m_nShadowDepthX + (m_bVerticalPointLabels ? m_nXLabelHeight : 0);
  if (used > 0.9666667 * S && !m_bLayoutAtSmallestFont) return false;
  FitTableFont(static_cast<int>(used));
  ThinTableColumns(static_cast<int>(used));
  m_nTableLabelWidth = MeasureSubsetLabels(TRUE, FALSE) + m_nTableTextWidth;
  m_nTableHeight = m_nTableTextHeight * m_nTableSubsets;
  return true;
}

// Columns too many for a readable text: like the point labels, the table shows every second,
// third ... point until its text keeps the least size on the device.
void BaseGrph::ThinTableColumns(int used) {
  const int points = GraphedPointCount();
  if (!m_bPointXAxis || m_bHistogram || m_nHitHeight <= 0 || m_nImageHeight <= 0) return;
  auto readable = [&]() {
    return static_cast<long long>(m_nTableTextHeight) * m_nHitHeight >=
           static_cast<long long>(kMinTableTextPixels) * m_nImageHeight;
  };
  const int current = std::clamp(TruncFinite(m_dXTickMajor100 / 100.0), 1, std::max(points, 1));
  for (int interval = std::max(2, current + 1); !readable() && interval <= points / 2; ++interval) {
    m_nLabelledPoints = zu::engine::LabelledPointsAtInterval(points, interval);
    m_nFirstLabelledPoint = 0;
    m_dXTickMajor100 = m_dXTickMinor100 = interval * 100.0;
    FitTableFont(used);
  }
}

zu::engine::XRooms BaseGrph::CurrentXRooms() const {
  zu::engine::XRooms x;
  x.bottom = zu::engine::SideRooms{m_nXTickLength, m_nXLabelHeight, m_nXTitleHeight};
  x.top = zu::engine::SideRooms{m_nTXTickLength, m_nTXLabelHeight, m_nTXTitleHeight};
  return x;
}

// The rooms drawn left and right of the plot: the option exchanges the sides of a vertical
// graph.
zu::engine::SideRooms BaseGrph::SideRoomsDrawn(bool rightSide) const {
  const zu::engine::SideRooms left{m_nYTickLength, m_nYLabelWidth, m_nYTitleWidth};
  const zu::engine::SideRooms right{m_nRYTickLength, m_nRYLabelWidth, m_nRYTitleWidth};
  const bool swapSides = m_nHorizontal == 0 && m_nAxisLabelOption;
  return (rightSide != swapSides) ? right : left;
}

// The plot of a graph without table: the rooms around it, the tick room of a side without a
// scale, and the point labels that stand out past the right edge.
void BaseGrph::PlaceGraphAlone(CRect* r) {
  const bool sgraph = m_nObjectType == kObjectSGraph;
  const zu::engine::SideRooms left = SideRoomsDrawn(false), right = SideRoomsDrawn(true);
  if (!m_nTXAxisLayout) m_nTopLegendGap = TopLegendGap();
  const zu::engine::XRooms x = CurrentXRooms();
  r->top += zu::engine::PlotTopInset(x, m_nTXAxisLayout != 0, LegendAbove(), m_nTopLegendGap);
  r->bottom -= zu::engine::PlotBottomInset(x, m_nTXAxisLayout != 0, LegendBelow());
  r->left += left.Sum();
  r->right -= m_nShadowDepthY + right.Sum();
  if (sgraph && m_nPointLabelOrientationInUse == 0) {
    if (left.tick == 0) r->left += 3 * right.tick;
    if (right.tick == 0) r->right -= 3 * left.tick;
  } else if (!sgraph && (!m_bVerticalPointLabels || m_bSlantedPointLabels)) {
    if (!m_bSlantedPointLabels && left.tick == 0) r->left += 3 * right.tick;
    if (m_bPointXAxis) {
      int edge = r->right;
      PointLabelOverhang(&edge, right.Sum(), false);
      r->right = edge;
    }
  }
  r->bottom -= m_nShadowDepthX;
}

// The plot above the table: the table's label column on the left takes the larger of its width
// and the rooms; the first time it is the wider, the legend is laid out again at the plot width.
void BaseGrph::PlaceGraphWithTable(CRect* r, LayoutGrants* grants) {
  const zu::engine::SideRooms left = SideRoomsDrawn(false), right = SideRoomsDrawn(true);
  if (m_nGraphAndTableInUse == 2) {
    m_nTopLegendGap = TopLegendGap();
    r->top += zu::engine::PlotTopInset(CurrentXRooms(), false, LegendAbove(), m_nTopLegendGap);
  }
  r->left += std::max(left.Sum(), m_nTableLabelWidth);
  if (!grants->legendChecked && m_nTableLabelWidth >= left.Sum()) grants->relayoutLegend = true;
  grants->legendChecked = true;
  r->bottom -= LegendBelow() + m_nXTickLength + 2 * m_nShadowDepthX + m_nXLabelHeight + m_nTableHeight;
  if (m_bLongXAxisTitle) r->bottom -= m_nXTitleHeight;
  r->right -= m_nShadowDepthY + right.Sum();
  if (m_bPointXAxis) {
    int edge = r->right;
    PointLabelOverhang(&edge, right.Sum(), true);
    r->right = edge;
  }
}

// The X axis length and the band of each view axis: stacked from the top by their shares, or
// one band per group of overlapping axes.
void BaseGrph::SplitAxisBands(const CRect& r) {
  m_nXAxisLength = r.right - r.left;
  const int H = r.bottom - r.top;
  auto share = [&](int j, int count) {
    return zu::engine::AxisBandShare(j < m_faViewAxisShares.GetSize() ? m_faViewAxisShares.GetAt(j) : 0.0f,
                                     j < m_faViewAxisShares.GetSize(), count);
  };
  int sum = 0;
  if (m_naOverlapMultiAxes.GetSize() > 0 && m_naViewBands.GetSize() > 0) {
    const int bands = std::min<int>(m_naViewBands.GetSize(), kMaxAxes);
    for (int j = 0; j < bands; ++j) {
      const int h = zu::engine::AxisBandHeight(H, share(j, bands));
      for (int i = 0; i < m_naViewBandAxes[j].GetSize(); ++i) {
        const int k = static_cast<int>(m_naViewBandAxes[j].GetAt(i));
        if (k < 0 || k >= kMaxAxes) continue;
        m_rectAxisArea[k] = CRect(r.left, r.top + sum, r.right, r.top + sum + h);
        m_nYAxisLength[k] = h;
      }
      sum += h;
    }
    return;
  }
  const int n = std::max(ViewAxisCount(), 1);
  for (int k = 0; k < n; ++k) {
    const int h = zu::engine::AxisBandHeight(H, share(k, n));
    m_rectAxisArea[k] = CRect(r.left, r.top + sum, r.right, r.top + sum + h);
    m_nYAxisLength[k] = h;
    sum += h;
  }
}

// The table under the plot (with the graph) or at the top of the area (the table alone).
void BaseGrph::PlaceTable(const CRect& r) {
  const int top = m_nGraphAndTableInUse == 2 ? r.bottom + m_nXLabelHeight + m_nXTickLength
                                              : r.top + m_nTableTextHeight + (m_bVerticalPointLabels ? m_nXLabelHeight : 0);
  m_rectTable = CRect(r.left, top, r.right, top + m_nTableHeight + m_nShadowDepthX);
}

// Logical units per value unit of every axis.
void BaseGrph::ApplyAxisScales() {
  if (m_nHorizontal != 0) {
    m_dXAxisUnits = m_nYAxisLength[0] / m_dXAxisSpan;
    if (m_bAnyYAxisInView) m_dYAxisUnits[0] = m_nXAxisLength / m_dYAxisSpan[0];
    if (m_bAnyRYAxisInView) m_dRYAxisUnits[0] = m_nXAxisLength / m_dRYAxisSpan[0];
    return;
  }
  if (m_bXAxisInUse) m_dXAxisUnits = m_nXAxisLength / m_dXAxisSpan;
  if (m_bTXAxisInUse) m_dTXAxisUnits = m_nXAxisLength / m_dTXAxisSpan;
  for (int k = 0; k < ViewAxisCount(); ++k) {
    m_dYAxisUnits[k] = m_nYAxisLength[k] / m_dYAxisSpan[k];
    m_dRYAxisUnits[k] = m_nYAxisLength[k] / m_dRYAxisSpan[k];
  }
}

// Room for the label decimals the tick steps chose: TRUE when a room changed and the loop
// must run again.
bool BaseGrph::WidenForDecimals(LayoutGrants* grants) {
  bool again = false;
  if (m_bAnyYAxisInView) again |= WidenYLabelsForDecimals(false, grants);
  if (m_bAnyRYAxisInView) again |= WidenYLabelsForDecimals(true, grants);
  if (m_nObjectType == kObjectSGraph && m_nPointLabelOrientation && !m_nDateTimeMode) {
    const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
    auto widenX = [&](int decimals, int& granted, int& height, int& slack) {
      if (decimals == granted) return;
      const int e = TruncFinite((decimals - granted) * m_nFontWidth * aspect);
      granted = decimals;
      zu::engine::GrowRoomFromSlack(e, &slack, &height);
      again = true;
    };
    if (m_bXAxisInUse && ReservesLabels(m_nXAxisTickLabels))
      widenX(m_nXLabelDecimals, grants->x, m_nXLabelHeight, m_nBottomSlack);
    if (m_bTXAxisInUse && ReservesLabels(m_nTXAxisTickLabels))
      widenX(m_nTXLabelDecimals, grants->tx, m_nTXLabelHeight, m_nTopSlack);
  }
  return again;
}

// One side's label widths for the decimals beyond the mask; the side's room takes the largest
// extra (the largest sum of a group of overlapping axes).
bool BaseGrph::WidenYLabelsForDecimals(bool right, LayoutGrants* grants) {
  const int fw = m_nFontWidth;
  const int views = ViewAxisCount();
  const int* codes = right ? m_nRYAxisTickLabels : m_nYAxisTickLabels;
  const int* decimals = right ? m_nRYLabelDecimals : m_nYLabelDecimals;
  const int* mask = right ? m_nRYMaskDecimals : m_nYMaskDecimals;
  const int* inView = right ? m_bRYAxisInView : m_bYAxisInView;
  int* widths = right ? m_nRYLabelWidths : m_nYLabelWidths;
  int* granted = right ? grants->ry : grants->y;
  int& side = right ? grants->right : grants->left;
  int needed = 0;
  int groupExtra[kMaxAxes] = {};
  bool anyLabels = false;
  const bool groups = m_naOverlapMultiAxes.GetSize() > 0;
  for (int k = 0; k < views; ++k) {
    if (!inView[k]) continue;
    const int v = ViewAxisData(k);
    const int extra = decimals[k] - mask[v];
    if (ReservesLabels(codes[v])) {
      anyLabels = true;
      if (granted[k] < extra) {
        widths[k] += (extra - granted[k]) * fw;
        granted[k] = extra;
      }
    }
    if (groups) {
      const int g = OverlapGroupOf(v);
      if (g >= 0 && g < kMaxAxes) groupExtra[g] += std::max(extra, 0);
    } else {
      needed = std::max(needed, extra);
    }
  }
  if (groups)
    for (int g = 0; g < kMaxAxes; ++g) needed = std::max(needed, groupExtra[g]);
  if (m_nHorizontal != 0 || !anyLabels || needed == side) return false;
  const int e = (needed - side) * fw;
  side = needed;
  zu::engine::GrowRoomFromSlack(e, right ? &m_nRightSlack : &m_nLeftSlack, right ? &m_nRYLabelWidth : &m_nYLabelWidth);
  return true;
}

// Turned point labels no taller than their spacing: TRUE when the font shrank.
bool BaseGrph::LimitTurnedLabelFont() {
  if (!m_bVerticalPointLabels || !m_bPointXAxis || m_bXAxisViewLog) return false;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  const double u = (m_dXTickMajor100 / 100.0) * m_dXAxisUnits * 1.428;
  if (u >= m_nLabelFontHeight) return false;
  m_nLabelFontHeight = TruncFinite(u);
  m_nLabelFontWidth = TruncFinite(m_nLabelFontHeight * 0.425532 / aspect);
  return true;
}

// A zero or unusable scale fails the build.
int BaseGrph::CheckLayoutScales() {
  auto bad = [](double u) { return u == 0.0 || !std::isfinite(u); };
  bool invalid = (m_bXAxisInUse && bad(m_dXAxisUnits)) || (m_bTXAxisInUse && bad(m_dTXAxisUnits));
  for (int k = 0; k < ViewAxisCount(); ++k) {
    if (m_bYAxisInView[k] && bad(m_dYAxisUnits[k])) invalid = true;
    if (m_bRYAxisInView[k] && bad(m_dRYAxisUnits[k])) invalid = true;
  }
  if (invalid) {
    zu::chartbase::Debug(ZUDBG_INVALIDDATA);
    return -1;
  }
  return 1;
}

int BaseGrph::OverlapGroupOf(int v) const {
  int start = 0;
  for (int g = 0; g < m_naOverlapMultiAxes.GetSize(); ++g) {
    const int len = static_cast<int>(std::min<UINT>(m_naOverlapMultiAxes.GetAt(g), kMaxAxes));
    if (v >= start && v < start + len) return g;
    start += std::max(len, 1);
    if (start >= kMaxAxes) break;
  }
  return -1;
}
