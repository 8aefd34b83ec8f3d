// BaseGrph legend: layout in one or two rows or columns, and the entries with their marker,
// line or colour-box samples, the legend annotations and the contour band legend.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/BaseGrph.h"
#include "platform/kernel/saturate.h"

namespace {

constexpr int kMaxEntries = 14;
constexpr int kMaxBands = 31;
constexpr int kAnnotationBase = 10000;
constexpr int kBandBase = 20000;

using zu::kernel::TruncFinite;

bool HighLowSkip(int method, int style, int* skip) {
  if (method != 11) return false;
  if (style == 1 || style == 2) *skip = 2;
  else if (style == 3) *skip = 3;
  else if (style == 4 || style == 5) *skip = 4;
  else return false;
  return true;
}

}  // namespace

void BaseGrph::LayoutLegend(int availableWidth) {
  m_nLegendRow1 = m_nLegendRow2 = m_nLegendCol1 = m_nLegendCol2 = 0;
  m_nLegendHeight = m_nLegendWidth = m_nLegendEntryWidth = 0;
  // A host's or a file's factor: legend text stays within a hundred times the font size, so
  // the legend's sums of text heights cannot overflow.
  const float factor = std::isfinite(m_fLegendFontSizeFactor) ? std::clamp(m_fLegendFontSizeFactor, -100.0f, 100.0f) : 1.0f;
  m_nLegendTextHeight = TruncFinite(static_cast<float>(m_nFontHeight) * factor);
  m_nLegendTextWidth = TruncFinite(static_cast<float>(m_nFontWidth) * factor);

  int W = availableWidth;
  if (W == 0)
    W = m_nImageWidth - m_nYTitleWidth - m_nYLabelWidth - m_nYTickLength - m_nRYTitleWidth - m_nRYLabelWidth -
        m_nRYTickLength - m_nShadowDepthY - TruncFinite(0.01 * m_nImageWidth);

  // The contour band legend keeps its labels and order in lists of its own.
  m_bBandLegend = (m_nAllowContourLines || m_nAllowContourColors) ? 1 : 0;
  m_szaLegendBandLabels.RemoveAll();
  m_naLegendBandOrder.RemoveAll();
  if (m_bBandLegend && m_nPlottingMethodInUse[0] == 24) {
    const double step = m_dBandTickMajor100 / 100.0;
    if (step > 0.0 && std::isfinite(step) && std::isfinite(m_dZDataMin) && std::isfinite(m_dZDataMax)) {
      // The band below the first multiple of the step is listed too, as the plot paints it.
      const double first = m_nXAxisWholeNumbers ? m_dZDataMin : std::floor(m_dZDataMin / step) * step;
      const char* format = m_szBandLabelFormat.IsEmpty() ? "%.0f" : static_cast<LPCSTR>(m_szBandLabelFormat);
      for (int i = 0; i < kMaxBands; ++i) {
        const double b = first + i * step;
        if (!(b <= m_dZDataMax)) break;
        char lo[18], hi[18];
        std::snprintf(lo, sizeof lo, format, b);
        std::snprintf(hi, sizeof hi, format, b + step);
        LocalizeDecimalPoint(lo);
        LocalizeDecimalPoint(hi);
        const std::string label = std::string(lo) + " to " + hi;
        m_szaLegendBandLabels.SetSize(i + 1);
        m_szaLegendBandLabels.SetAt(i, label.c_str());
      }
      const int bands = m_szaLegendBandLabels.GetSize();
      for (int i = 0; i < bands; ++i)
        m_naLegendBandOrder.Add(static_cast<UINT>(m_nLegendStyle >= 2 ? bands - 1 - i : i));
    }
  }
  const bool bandsBuilt = m_naLegendBandOrder.GetSize() > 0;

  // Entry width: the widest label with three extra characters.
  auto measure = [this](const char* text, int extra) {
    TextExtentSpec spec{m_nLegendTextHeight, m_nLegendTextWidth, m_nLabelBoldInUse, m_nLabelItalicInUse,
                        m_nLabelUnderlineInUse, m_szLabelFontInUse, text, extra};
    return GetTextWidth(&spec);
  };
  auto widestLabel = [&]() {
    if (!bandsBuilt) return MeasureSubsetLabels(FALSE, FALSE);
    int w = 0;
    for (int i = 0; i < m_szaLegendBandLabels.GetSize(); ++i)
      w = std::max(w, measure(m_szaLegendBandLabels.GetAt(i), 3));
    return w;
  };
  int entry = widestLabel();

  // Annotations whose axis shows the side they belong to.
  int annotations = 0;
  int longest = -1;
  if (m_nShowAnnotationsInUse) {
    for (int i = 0; i < m_szaLegendAnnotationText.GetSize(); ++i) {
      const UINT type = m_naLegendAnnotationType.GetAt(i);
      const int axis = m_naLegendAnnotationAxis.GetSize() ? static_cast<int>(m_naLegendAnnotationAxis.GetAt(i)) : 0;
      const int k = [&] {
        for (int j = 0; j < m_naViewAxes.GetSize() && j < kMaxAxes; ++j)
          if (static_cast<int>(m_naViewAxes.GetAt(j)) == axis) return j;
        return -1;
      }();
      if (k < 0) continue;
      if (!(type >= 1000 ? m_bRYAxisInView[k] : m_bYAxisInView[k])) continue;
      ++annotations;
      if (longest < 0 || m_szaLegendAnnotationText.GetAt(i).GetLength() > m_szaLegendAnnotationText.GetAt(longest).GetLength())
        longest = i;
    }
    if (longest >= 0) entry = std::max(entry, measure(m_szaLegendAnnotationText.GetAt(longest), 3));
  }
  const bool columns = m_nLegendStyle == 2 || m_nLegendStyle == 3;
  if (columns) entry = std::max(entry, 12 * m_nLegendTextWidth);
  m_nLegendEntryWidth = entry;

  // Entry count.
  const int graphed = m_pSubsetsToGraph ? m_pSubsetsToGraph->GetSize() : 0;
  int n = 0;
  if (m_nSubsets == 1) {
    n = m_naSubsetsToLegend.GetSize() > 0 ? 1 : 0;
  } else {
    n = bandsBuilt ? m_naLegendBandOrder.GetSize() : graphed;
    for (int k = 0; k < m_naViewAxes.GetSize() && k < kMaxAxes; ++k) {
      const int v = static_cast<int>(m_naViewAxes.GetAt(k));
      int skip = 0;
      if (v >= 0 && v < kMaxAxes && HighLowSkip(m_nPlottingMethodInUse[v], m_nHighLowStyle[v], &skip)) n -= skip;
    }
  }
  n += annotations;
  if (!bandsBuilt && m_pSubsetsToGraph) {
    for (int i = 0; i < graphed; ++i) {
      const UINT s = m_pSubsetsToGraph->GetAt(i);
      if (m_naSubsetsToLegend.GetSize() > 0 && !m_naSubsetsToLegend.Contains(s)) --n;
    }
    const int sa = std::clamp(m_nStackedAxis, 0, kMaxAxes - 1);
    if (m_bPercentView || (m_bStackedView && m_nComparisonsAsNormalInUse)) {
      for (int i = 0; i < m_naAxisUnstackedSubsets[sa].GetSize(); ++i)
        if (!m_naRYAxisSubsets[sa].Contains(m_naAxisUnstackedSubsets[sa].GetAt(i))) --n;
    }
    if (m_bHistogram) n -= m_naRYAxisSubsets[0].GetSize();
  }
  // Contour lines carry their values on the lines; the grid rows they are drawn from are no
  // entries a reader could use.
  if (m_bBandLegend && !bandsBuilt && m_nPlottingMethodInUse[0] == ZUGPM_CONTOURLINES) n = annotations;
  n = std::clamp(n, 0, kMaxEntries);
  if (n == 0 && m_bSubsetScrolling && m_naSubsetsToLegend.GetSize() > 0 &&
      m_naSubsetsToLegend.GetAt(0) < static_cast<UINT>(m_nSubsets))
    n = 1;

  if (columns) {
    int H = m_rectGraphArea.Height();
    if (m_nGraphAndTableInUse != 0 && availableWidth != 0) {
      if (m_nGraphAndTableInUse == 1) return;  // the table alone: no legend
      H = m_rectTable.bottom - m_rectGraphArea.top;
    }
    H -= m_nTXTickLength + m_nTXLabelHeight + m_nTXTitleHeight + m_nXTickLength + m_nXLabelHeight + m_nXTitleHeight;
    if (2LL * m_nLegendTextHeight * n >= H) {
      m_nLegendCol1 = (n + 1) / 2;
      m_nLegendCol2 = n - m_nLegendCol1;
      // Shrink in steps of 0.9; a legend that still does not fit at height 1 is dropped.
      bool shrunk = false;
      while (H < 2LL * m_nLegendTextHeight * m_nLegendCol1) {
        if (m_nLegendTextHeight <= 1 || H <= 0) {
          m_nLegendCol1 = m_nLegendCol2 = 0;
          m_nLegendWidth = 0;
          return;
        }
        m_nLegendTextHeight = static_cast<int>(static_cast<float>(m_nLegendTextHeight) * 0.9f);
        m_nLegendTextWidth = static_cast<int>(static_cast<float>(m_nLegendTextWidth) * 0.9f);
        shrunk = true;
      }
      if (shrunk) m_nLegendEntryWidth = std::max(widestLabel(), 12 * m_nLegendTextWidth);
    } else {
      m_nLegendCol1 = n;
    }
    m_nLegendWidth = m_nLegendCol2 > 0 ? 2 * m_nLegendEntryWidth : m_nLegendEntryWidth;
    if (m_nLegendCol1 < 1) m_nLegendWidth = 0;
    return;
  }

  if (static_cast<long long>(m_nLegendEntryWidth) * n >= W && n > 0) {
    m_nLegendRow1 = (n + 1) / 2;
    m_nLegendRow2 = n - m_nLegendRow1;
    if (m_nLegendRow1 >= 1 && W > 0) {
      const int widest = bandsBuilt ? 0 : MeasureSubsetLabels(FALSE, TRUE);
      const std::string text = bandsBuilt ? std::string(m_szaLegendBandLabels.GetAt(0))
                                          : std::string(m_szaSubsetLabels.GetLabel(widest));
      FitFontToWidth(&m_nLegendTextHeight, &m_nLegendTextWidth, W / m_nLegendRow1, text.c_str(), 2, 2);
    }
  } else {
    m_nLegendRow1 = n;
  }
  if (m_nLegendRow1 < 1) return;
  m_nLegendHeight = (m_nLegendRow2 > 0 ? 4 : 2) * m_nLegendTextHeight;
}

void BaseGrph::DrawLegend() {
  if (m_nSubsetHotSpots) m_aSubsetHotSpots.RemoveAll();
  if (m_nLegendRow1 < 1 && m_nLegendCol1 < 1) return;
  CDC* dc = LayerDC(1);
  if (!dc) return;
  dc->SetBkColor(m_crDeskBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_CENTER | TA_TOP);
  m_nColorCycle = 0;
  const HFONT font = ::CreateFont(m_nLegendTextHeight, m_nLegendTextWidth, 0, 0, m_nLabelWeight,
                                  m_nLabelItalicInUse ? 1 : 0, m_nLabelUnderlineInUse ? 1 : 0, 0,
                                  static_cast<DWORD>(m_nCharSet), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, FF_ROMAN | DEFAULT_PITCH, m_szLabelFontInUse);
  const HGDIOBJ oldFont = font ? dc->SelectObject(static_cast<HGDIOBJ>(font)) : 0;

  const bool rows = m_nLegendStyle == 0 || m_nLegendStyle == 1;
  int c = 0;
  if (rows && m_nLegendRow1 >= 1) c = m_nLegendRow1 == 1 ? m_nXAxisLength / 3 : m_nXAxisLength / m_nLegendRow1;
  const int h = m_nLegendTextHeight;
  const bool tableShown = m_nGraphAndTableInUse != 0;
  int drawn = 0;

  auto place = [&](int i, int* x, int* y) {
    const CRect& r = m_rectGraphArea;
    switch (m_nLegendStyle) {
      case 0: {
        const bool second = i > m_nLegendRow1;
        *x = r.left + (second ? i - m_nLegendRow1 : i) * c - c / 2;
        *y = m_nTXAxisLayout ? r.top - m_nXTickLength / 2 - m_nXLabelHeight - m_nXTitleHeight
                             : r.top - m_nTXTickLength / 2 - m_nTXLabelHeight - m_nTXTitleHeight - m_nTopLegendGap;
        if (!second && m_nLegendRow2 > 0) *y -= 2 * h;
        break;
      }
      case 1: {
        const bool second = i > m_nLegendRow1;
        *x = r.left + (second ? i - m_nLegendRow1 : i) * c - c / 2;
        int base;
        if (tableShown)
          base = m_rectTable.bottom + m_nShadowDepthX;
        else if (m_nTXAxisLayout)
          base = r.bottom + m_nTXTitleHeight + m_nShadowDepthX + m_nTXLabelHeight + m_nTXTickLength + h / 8;
        else
          base = r.bottom + m_nXTitleHeight + m_nXLabelHeight + m_nXTickLength;
        *y = base + (second ? 4 : 2) * h;
        break;
      }
      case 2: {
        const bool second = i > m_nLegendCol1;
        *y = r.top + (second ? i - m_nLegendCol1 : i) * 2 * h;
        *x = second ? TruncFinite(1.5 * m_nLegendEntryWidth) : TruncFinite(0.5 * m_nLegendEntryWidth);
        break;
      }
      default: {
        const bool second = i > m_nLegendCol1;
        *y = r.top + (second ? i - m_nLegendCol1 : i) * 2 * h;
        *x = (!second && m_nLegendCol2 > 0) ? m_nImageWidth - TruncFinite(1.5 * m_nLegendEntryWidth)
                                            : m_nImageWidth - TruncFinite(0.5 * m_nLegendEntryWidth);
        break;
      }
    }
  };
  auto entry = [&](int id, int v) {
    if (drawn >= kMaxEntries) return;
    int x = 0, y = 0;
    place(drawn + 1, &x, &y);
    DrawLegendEntry(dc, x, y, id, static_cast<char>('A' + drawn), v, 0);
    ++drawn;
  };

  const bool bandsBuilt = m_naLegendBandOrder.GetSize() > 0;
  const int sa = std::clamp(m_nStackedAxis, 0, kMaxAxes - 1);
  for (int k = 0; k < m_naViewAxes.GetSize() && k < kMaxAxes; ++k) {
    const int v = static_cast<int>(m_naViewAxes.GetAt(k));
    if (v < 0 || v >= kMaxAxes) continue;
    const NCUIntArray& list = m_naAxisGraphedSubsets[k];
    int start = 0;
    int skip = 0;
    if (m_nViewAxisNormalSubsets[k] != 0 && HighLowSkip(m_nPlottingMethodInUse[v], m_nHighLowStyle[v], &skip)) {
      start = std::min(skip, list.GetSize());
      NextSubsetColor();
    }
    for (int j = start; j < list.GetSize(); ++j) {
      const UINT s = list.GetAt(j);
      if (bandsBuilt) {
        if (j < m_naLegendBandOrder.GetSize()) entry(kBandBase + static_cast<int>(m_naLegendBandOrder.GetAt(j)), v);
        continue;
      }
      if (m_naSubsetsToLegend.GetSize() > 0 && !m_naSubsetsToLegend.Contains(s)) {
        NextSubsetColor();
        continue;
      }
      const bool unstacked = m_naAxisUnstackedSubsets[v].Contains(s);
      if ((m_bPercentView || (m_bStackedView && m_nComparisonsAsNormalInUse)) && v == sa && unstacked &&
          !m_naRYAxisSubsets[v].Contains(s)) {
        NextSubsetColor();
        continue;
      }
      if (m_bHistogram && m_naRYAxisSubsets[v].Contains(s)) {
        NextSubsetColor();
        continue;
      }
      entry(static_cast<int>(s), v);
    }
    if (m_nShowAnnotationsInUse) {
      for (int i = 0; i < m_szaLegendAnnotationText.GetSize(); ++i) {
        const int axis = m_naLegendAnnotationAxis.GetSize() ? static_cast<int>(m_naLegendAnnotationAxis.GetAt(i)) : 0;
        if (axis != v) continue;
        const bool right = m_naLegendAnnotationType.GetAt(i) >= 1000;
        if (!(right ? m_bRYAxisInView[k] : m_bYAxisInView[k])) continue;
        entry(kAnnotationBase + i, v);
      }
    }
  }
  if (oldFont) dc->SelectObject(oldFont);
  if (font) ::DeleteObject(font);
}

void BaseGrph::DrawLegendEntry(CDC* dc, int x, int y, int id, char letter, int axis, int) {
  if (!dc || letter > 'N') return;
  const int v = std::clamp(axis, 0, kMaxAxes - 1);
  const int h = m_nLegendTextHeight;
  const int w = m_nLegendTextWidth;
  const bool annotation = id >= kAnnotationBase && id < kBandBase;
  const bool band = id >= kBandBase;
  const int index = annotation ? id - kAnnotationBase : (band ? id - kBandBase : id);

  std::string text;
  if (annotation)
    text = static_cast<LPCSTR>(m_szaLegendAnnotationText.GetAt(index));
  else if (band)
    text = static_cast<LPCSTR>(m_szaLegendBandLabels.GetAt(index));
  else
    text = static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(index));

  int kind = 0;
  if (!annotation && !band) {
    const bool comparison = m_naAxisUnstackedSubsets[v].Contains(static_cast<UINT>(index)) && !m_nComparisonsAsNormalInUse;
    kind = comparison ? m_nComparisonLegendSampleKind[v] : m_nLegendSampleKind[v];
  }

  const bool mono = m_nViewingStyleInUse != 0;
  const COLORREF contrast = m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0x000000;
  COLORREF fill;
  COLORREF outline = m_crGraphForeColorInUse;
  if (annotation) {
    fill = m_craLegendAnnotationColor.GetAt(index);
  } else if (!mono) {
    fill = m_craSubsetColors.GetAt(index);
  } else {
    fill = NextSubsetColor();
    if (kind == 1) fill = contrast;
    if (kind == 2) fill = outline = contrast;
  }

  dc->SetTextColor(kind == 1 && m_nViewingStyleInUse == 2 ? m_crGraphForeColorInUse : m_crDeskForeColorInUse);

  // The sample: marker codes 1..36, line samples 38..44 (or a line type of 7 and above), box.
  int code = 0;
  int lineType = -1;
  const UINT pointType = m_naSubsetPointTypes.GetAt(index);
  if (annotation) {
    const UINT type = m_naLegendAnnotationType.GetAt(index);
    code = static_cast<int>(type >= 1000 ? type - 1000 : type);
    if (code >= 38 && code <= 44) lineType = code - 38;
  } else if (kind == 1) {
    if (pointType < 36) {
      const int shape = static_cast<int>(pointType % 12);
      code = shape + (m_nDataPointSize == 0 ? 13 : (m_nDataPointSize == 2 ? 25 : 1));
    }
  } else if (kind == 2) {
    lineType = static_cast<int>(m_naSubsetLineTypes.GetAt(index));
    if (m_nPlottingMethodInUse[v] == 16) lineType = 0;
    code = 38;
  }
  const float aspect = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;

  auto withPenBrush = [&](COLORREF penColor, int penWidth, COLORREF brushColor, auto&& draw) {
    const HPEN pen = ::CreatePen(PS_SOLID, penWidth, penColor);
    const HBRUSH brush = ::CreateSolidBrush(brushColor);
    const HGDIOBJ oldPen = dc->SelectObject(static_cast<HGDIOBJ>(pen));
    const HGDIOBJ oldBrush = dc->SelectObject(static_cast<HGDIOBJ>(brush));
    draw();
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    ::DeleteObject(brush);
    ::DeleteObject(pen);
  };
  const int symbolY = y - TruncFinite(1.5 * h);
  const int markerA = TruncFinite(0.5 * h / aspect) / 2;
  const int markerB = (h / 2) / 2;

  if (code >= 1 && code <= 36 && lineType < 0) {
    const int a = TruncFinite(0.5 * h / aspect);
    const int b = TruncFinite(0.45 * h);
    withPenBrush(fill, m_nLineWidth, m_crGraphBackColorInUse, [&] { DrawMarker(5, dc, x, symbolY, 2 * a, b, fill); });
    int shape = code - 1;
    double scale = 1.0;
    if (code >= 13 && code <= 24) {
      shape = code - 13;
      scale = 0.8;
    } else if (code >= 25) {
      shape = code - 25;
      scale = 1.2;
    }
    withPenBrush(fill, m_nLineWidth, fill,
                 [&] { DrawMarker(shape, dc, x, symbolY, TruncFinite(a / 2 * scale), TruncFinite(b / 2 * scale), fill); });
  } else if (lineType >= 0) {
    if (lineType != 7 && lineType != 8) {
      const int dash = TruncFinite(5.0 * w), dot = TruncFinite(1.5 * w), gap = dot / 2;
      struct Bar { int length; int height; };
      Bar bars[7];
      int count = 0;
      int barHeight = TruncFinite(0.3 * h);
      switch (lineType) {
        case 1: bars[0] = {dash, barHeight}; bars[1] = {-gap, 0}; bars[2] = {dash, barHeight}; count = 3; break;
        case 2:
          for (int i = 0; i < 7; ++i) bars[i] = i % 2 ? Bar{-gap, 0} : Bar{dot, barHeight};
          count = 7;
          break;
        case 3: bars[0] = {dash, barHeight}; bars[1] = {-gap, 0}; bars[2] = {dot, barHeight}; count = 3; break;
        case 4:
          bars[0] = {dash, barHeight}; bars[1] = {-gap, 0}; bars[2] = {dot, barHeight};
          bars[3] = {-gap, 0}; bars[4] = {dot, barHeight}; count = 5;
          break;
        default: {
          const double heights[12] = {0.3, 0, 0, 0, 0, 0.5, 0.75, 0, 0, 0.4, 0.63, 0.9};
          const double f = lineType < 12 && heights[lineType] > 0 ? heights[lineType] : 0.3;
          bars[0] = {2 * TruncFinite(3.25 * w), TruncFinite(f * h)};
          count = 1;
          break;
        }
      }
      int total = 0;
      for (int i = 0; i < count; ++i) total += std::abs(bars[i].length);
      const bool withMarker = m_nViewingStyleInUse == 2 && !annotation;
      if (withMarker) total += w;
      int cx = x - total / 2;
      if (withMarker) {
        const int shape = pointType < 36 ? static_cast<int>(pointType % 12) : 5;
        withPenBrush(fill, m_nLineWidth, fill, [&] { DrawMarker(shape, dc, cx, symbolY, markerA, markerB, fill); });
        cx += w;
      }
      withPenBrush(outline, m_nLineWidth, fill, [&] {
        for (int i = 0; i < count; ++i) {
          const int len = bars[i].length;
          if (len > 0) DrawMarker(5, dc, cx + len / 2, symbolY, len / 2, std::max(1, bars[i].height / 2), fill);
          cx += std::abs(len);
        }
      });
    }
  } else {
    const int left = x - 2 * w, right = x + 2 * w;
    const int top = y - 2 * h + TruncFinite(0.1 * h), bottom = y - h;
    withPenBrush(m_crGraphForeColorInUse, m_nLineWidth, fill, [&] { dc->Rectangle(left, top, right, bottom); });
    if (m_nViewingStyleInUse == 2 && !annotation && !band) {
      const COLORREF marker = fill == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
      const int shape = pointType < 36 ? static_cast<int>(pointType % 12) : 5;
      withPenBrush(marker, m_nLineWidth, marker,
                   [&] { DrawMarker(shape, dc, (left + right) / 2 - 1, (top + bottom) / 2, markerA, markerB, marker); });
    }
  }

  dc->TextOut(x, y - h, text.c_str(), static_cast<int>(text.size()));
  if (m_nSubsetHotSpots && !annotation && !band) {
    TextExtentSpec spec{h, w, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse, m_szLabelFontInUse,
                        text.c_str(), 1};
    const int tw = GetTextWidth(&spec);
    m_aSubsetHotSpots.Add(x - tw / 2, y - h, x + tw / 2, y, ZUHS_SUBSET, index, 0);
  }
}
