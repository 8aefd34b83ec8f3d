// BaseGrph legend: layout in one or two rows or columns, and the entries with their marker,
// line or colour-box samples, the legend annotations and the contour band legend.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/BaseGrph.h"
#include "engine/legendsample.h"
#include "engine/plotlayout.h"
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

// A solid pen and brush selected for a sample's drawing, put back and deleted after it.
class SamplePen {
 public:
  SamplePen(CDC* dc, COLORREF penColor, int penWidth, COLORREF brushColor)
      : m_dc(dc), m_pen(::CreatePen(PS_SOLID, penWidth, penColor)), m_brush(::CreateSolidBrush(brushColor)) {
    m_oldPen = dc->SelectObject(static_cast<HGDIOBJ>(m_pen));
    m_oldBrush = dc->SelectObject(static_cast<HGDIOBJ>(m_brush));
  }
  ~SamplePen() {
    m_dc->SelectObject(m_oldBrush);
    m_dc->SelectObject(m_oldPen);
    ::DeleteObject(m_brush);
    ::DeleteObject(m_pen);
  }
  SamplePen(const SamplePen&) = delete;
  SamplePen& operator=(const SamplePen&) = delete;

 private:
  CDC* m_dc;
  HPEN m_pen;
  HBRUSH m_brush;
  HGDIOBJ m_oldPen = 0;
  HGDIOBJ m_oldBrush = 0;
};

}  // namespace

struct BaseGrph::LegendSample {
  int code = 0;
  int lineType = -1;
};

void BaseGrph::LayoutLegend(int availableWidth) {
  m_nLegendRow1 = m_nLegendRow2 = m_nLegendCol1 = m_nLegendCol2 = 0;
  m_nLegendHeight = m_nLegendWidth = m_nLegendEntryWidth = 0;
  // A host's or a file's factor: legend text stays within a hundred times the font size, so
  // the legend's sums of text heights cannot overflow.
  const float factor = std::isfinite(m_fLegendFontSizeFactor) ? std::clamp(m_fLegendFontSizeFactor, -100.0f, 100.0f) : 1.0f;
  m_nLegendTextHeight = TruncFinite(static_cast<float>(m_nFontHeight) * factor);
  m_nLegendTextWidth = TruncFinite(static_cast<float>(m_nFontWidth) * factor);

  BuildBandLegend();
  const bool bandsBuilt = m_naLegendBandOrder.GetSize() > 0;
  int annotations = 0;
  m_nLegendEntryWidth = LegendEntryWidth(bandsBuilt, &annotations);
  const int n = CountLegendEntries(bandsBuilt, annotations);
  if (m_nLegendStyle == 2 || m_nLegendStyle == 3) {
    LayoutLegendColumns(n, availableWidth, bandsBuilt);
    return;
  }
  int W = availableWidth;
  if (W == 0)
    W = m_nImageWidth - m_nYTitleWidth - m_nYLabelWidth - m_nYTickLength - m_nRYTitleWidth - m_nRYLabelWidth -
        m_nRYTickLength - m_nShadowDepthY - TruncFinite(0.01 * m_nImageWidth);
  LayoutLegendRows(n, W, bandsBuilt);
}

// The contour band legend keeps its labels and order in lists of its own: one entry per band
// of the colour contour, the band below the first multiple of the step too, as the plot paints
// it.
void BaseGrph::BuildBandLegend() {
  m_bBandLegend = (m_nAllowContourLines || m_nAllowContourColors) ? 1 : 0;
  m_szaLegendBandLabels.RemoveAll();
  m_naLegendBandOrder.RemoveAll();
  if (!m_bBandLegend || m_nPlottingMethodInUse[0] != 24) return;
  const double step = m_dBandTickMajor100 / 100.0;
  if (!(step > 0.0 && std::isfinite(step) && std::isfinite(m_dZDataMin) && std::isfinite(m_dZDataMax))) return;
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
  for (int i = 0; i < bands; ++i) m_naLegendBandOrder.Add(static_cast<UINT>(m_nLegendStyle >= 2 ? bands - 1 - i : i));
}

int BaseGrph::LegendTextWidth(const char* text, int extraChars) {
  TextExtentSpec spec = LabelSpec(m_nLegendTextHeight, m_nLegendTextWidth, text, extraChars);
  return GetTextWidth(&spec);
}

// The widest subset label, or band label, with three extra characters.
int BaseGrph::WidestLegendLabel(bool bandsBuilt) {
  if (!bandsBuilt) return MeasureSubsetLabels(FALSE, FALSE);
  int w = 0;
  for (int i = 0; i < m_szaLegendBandLabels.GetSize(); ++i) w = std::max(w, LegendTextWidth(m_szaLegendBandLabels.GetAt(i), 3));
  return w;
}

// The width of an entry: the widest label or shown annotation, at least twelve characters in a
// column. The annotations whose axis shows the side they belong to are counted.
int BaseGrph::LegendEntryWidth(bool bandsBuilt, int* annotations) {
  int entry = WidestLegendLabel(bandsBuilt);
  *annotations = 0;
  if (m_nShowAnnotationsInUse) {
    int longest = -1;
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
      ++*annotations;
      if (longest < 0 || m_szaLegendAnnotationText.GetAt(i).GetLength() > m_szaLegendAnnotationText.GetAt(longest).GetLength())
        longest = i;
    }
    if (longest >= 0) entry = std::max(entry, LegendTextWidth(m_szaLegendAnnotationText.GetAt(longest), 3));
  }
  if (m_nLegendStyle == 2 || m_nLegendStyle == 3) entry = std::max(entry, 12 * m_nLegendTextWidth);
  return entry;
}

// Entries: the graphed subsets (or bands) the legend lists, less the high-low subsets drawn as
// one, the ones left out of the legend, unstacked comparisons and a histogram's right axis;
// then the annotations; at most fourteen.
int BaseGrph::CountLegendEntries(bool bandsBuilt, int annotations) const {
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
  return n;
}

// A legend beside the plot: one column, or two when one is taller than the plot; the text
// shrinks by tenths until two columns fit, and a legend that does not fit at height 1 is dropped.
void BaseGrph::LayoutLegendColumns(int n, int availableWidth, bool bandsBuilt) {
  int H = m_rectGraphArea.Height();
  if (m_nGraphAndTableInUse != 0 && availableWidth != 0) {
    if (m_nGraphAndTableInUse == 1) return;  // the table alone: no legend
    H = m_rectTable.bottom - m_rectGraphArea.top;
  }
  H -= m_nTXTickLength + m_nTXLabelHeight + m_nTXTitleHeight + m_nXTickLength + m_nXLabelHeight + m_nXTitleHeight;
  if (2LL * m_nLegendTextHeight * n >= H) {
    const zu::engine::LegendSplit split = zu::engine::SplitLegendEntries(n);
    m_nLegendCol1 = split.first;
    m_nLegendCol2 = split.second;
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
    if (shrunk) m_nLegendEntryWidth = std::max(WidestLegendLabel(bandsBuilt), 12 * m_nLegendTextWidth);
  } else {
    m_nLegendCol1 = n;
  }
  m_nLegendWidth = m_nLegendCol2 > 0 ? 2 * m_nLegendEntryWidth : m_nLegendEntryWidth;
  if (m_nLegendCol1 < 1) m_nLegendWidth = 0;
}

// A legend above or below the plot: one row, or two with the text fitted to half the entries
// when one row is wider than the room W.
void BaseGrph::LayoutLegendRows(int n, int W, bool bandsBuilt) {
  if (static_cast<long long>(m_nLegendEntryWidth) * n >= W && n > 0) {
    const zu::engine::LegendSplit split = zu::engine::SplitLegendEntries(n);
    m_nLegendRow1 = split.first;
    m_nLegendRow2 = split.second;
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

// An entry: its sample (a marker, a line piece or a colour box) above its text, and the text's
// hot spot. id is a subset, kAnnotationBase + an annotation, or kBandBase + a contour band.
void BaseGrph::DrawLegendEntry(CDC* dc, int x, int y, int id, char letter, int axis, int) {
  if (!dc || letter > 'N') return;
  const int v = std::clamp(axis, 0, kMaxAxes - 1);
  const bool annotation = id >= kAnnotationBase && id < kBandBase;
  const bool band = id >= kBandBase;
  const int index = annotation ? id - kAnnotationBase : (band ? id - kBandBase : id);
  const std::string text = LegendEntryText(index, annotation, band);

  int kind = 0;
  if (!annotation && !band) {
    const bool comparison = m_naAxisUnstackedSubsets[v].Contains(static_cast<UINT>(index)) && !m_nComparisonsAsNormalInUse;
    kind = comparison ? m_nComparisonLegendSampleKind[v] : m_nLegendSampleKind[v];
  }
  COLORREF fill, outline;
  LegendSampleColours(index, annotation, kind, &fill, &outline);
  dc->SetTextColor(kind == 1 && m_nViewingStyleInUse == 2 ? m_crGraphForeColorInUse : m_crDeskForeColorInUse);

  const UINT pointType = m_naSubsetPointTypes.GetAt(index);
  const LegendSample sample = ChooseLegendSample(index, annotation, kind, pointType, v);
  if (sample.code >= 1 && sample.code <= 36 && sample.lineType < 0)
    DrawLegendMarkerSample(dc, x, y, sample.code, fill);
  else if (sample.lineType >= 0)
    DrawLegendLineSample(dc, x, y, sample.lineType, pointType, fill, outline, annotation);
  else
    DrawLegendBoxSample(dc, x, y, pointType, fill, annotation || band);

  const int h = m_nLegendTextHeight;
  dc->TextOut(x, y - h, text.c_str(), static_cast<int>(text.size()));
  if (m_nSubsetHotSpots && !annotation && !band) {
    const int tw = LegendTextWidth(text.c_str(), 1);
    m_aSubsetHotSpots.Add(x - tw / 2, y - h, x + tw / 2, y, ZUHS_SUBSET, index, 0);
  }
}

std::string BaseGrph::LegendEntryText(int index, bool annotation, bool band) const {
  if (annotation) return static_cast<LPCSTR>(m_szaLegendAnnotationText.GetAt(index));
  if (band) return static_cast<LPCSTR>(m_szaLegendBandLabels.GetAt(index));
  return static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(index));
}

// The sample's fill and outline: the annotation's or subset's colour, or in the monochrome
// styles the next colour of the cycle, turned to the contrast colour for markers and lines.
void BaseGrph::LegendSampleColours(int index, bool annotation, int kind, COLORREF* fill, COLORREF* outline) {
  const COLORREF contrast = m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0x000000;
  *outline = m_crGraphForeColorInUse;
  if (annotation) {
    *fill = m_craLegendAnnotationColor.GetAt(index);
  } else if (m_nViewingStyleInUse == 0) {
    *fill = m_craSubsetColors.GetAt(index);
  } else {
    *fill = NextSubsetColor();
    if (kind == 1) *fill = contrast;
    if (kind == 2) *fill = *outline = contrast;
  }
}

// The sample: marker codes 1..36, line samples 38..44 (or a line type of 7 and above), box.
BaseGrph::LegendSample BaseGrph::ChooseLegendSample(int index, bool annotation, int kind, UINT pointType, int v) const {
  LegendSample s;
  if (annotation) {
    const UINT type = m_naLegendAnnotationType.GetAt(index);
    s.code = static_cast<int>(type >= 1000 ? type - 1000 : type);
    if (s.code >= 38 && s.code <= 44) s.lineType = s.code - 38;
  } else if (kind == 1) {
    if (pointType < 36) {
      const int shape = static_cast<int>(pointType % 12);
      s.code = shape + (m_nDataPointSize == 0 ? 13 : (m_nDataPointSize == 2 ? 25 : 1));
    }
  } else if (kind == 2) {
    s.lineType = static_cast<int>(m_naSubsetLineTypes.GetAt(index));
    if (m_nPlottingMethodInUse[v] == 16) s.lineType = 0;
    s.code = 38;
  }
  return s;
}

// A marker on a background-filled frame; codes 13..24 are the small markers, 25..36 the large.
void BaseGrph::DrawLegendMarkerSample(CDC* dc, int x, int y, int code, COLORREF fill) {
  const int h = m_nLegendTextHeight;
  const float aspect = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;
  const int symbolY = y - TruncFinite(1.5 * h);
  const int a = TruncFinite(0.5 * h / aspect);
  const int b = TruncFinite(0.45 * h);
  {
    SamplePen pen(dc, fill, m_nLineWidth, m_crGraphBackColorInUse);
    DrawMarker(5, dc, x, symbolY, 2 * a, b, fill);
  }
  int shape = code - 1;
  double scale = 1.0;
  if (code >= 13 && code <= 24) {
    shape = code - 13;
    scale = 0.8;
  } else if (code >= 25) {
    shape = code - 25;
    scale = 1.2;
  }
  SamplePen pen(dc, fill, m_nLineWidth, fill);
  DrawMarker(shape, dc, x, symbolY, TruncFinite(a / 2 * scale), TruncFinite(b / 2 * scale), fill);
}

// A piece of line of the subset's line type as bars, centred on x, with the subset's marker in
// front of it in the marker style; line types 7 and 8 draw nothing.
void BaseGrph::DrawLegendLineSample(CDC* dc, int x, int y, int lineType, UINT pointType, COLORREF fill,
                                    COLORREF outline, bool annotation) {
  if (lineType == 7 || lineType == 8) return;
  const int h = m_nLegendTextHeight;
  const int w = m_nLegendTextWidth;
  const float aspect = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;
  const int symbolY = y - TruncFinite(1.5 * h);
  zu::engine::LegendBar bars[zu::engine::kMaxLegendBars];
  const int count = zu::engine::LegendLineBars(lineType, w, h, bars);
  int total = 0;
  for (int i = 0; i < count; ++i) total += std::abs(bars[i].length);
  const bool withMarker = m_nViewingStyleInUse == 2 && !annotation;
  if (withMarker) total += w;
  int cx = x - total / 2;
  if (withMarker) {
    const int shape = pointType < 36 ? static_cast<int>(pointType % 12) : 5;
    SamplePen pen(dc, fill, m_nLineWidth, fill);
    DrawMarker(shape, dc, cx, symbolY, TruncFinite(0.5 * h / aspect) / 2, (h / 2) / 2, fill);
    cx += w;
  }
  SamplePen pen(dc, outline, m_nLineWidth, fill);
  for (int i = 0; i < count; ++i) {
    const int len = bars[i].length;
    if (len > 0) DrawMarker(5, dc, cx + len / 2, symbolY, len / 2, std::max(1, bars[i].height / 2), fill);
    cx += std::abs(len);
  }
}

// A colour box, with the subset's marker inside in the marker style.
void BaseGrph::DrawLegendBoxSample(CDC* dc, int x, int y, UINT pointType, COLORREF fill, bool noMarker) {
  const int h = m_nLegendTextHeight;
  const int w = m_nLegendTextWidth;
  const float aspect = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;
  const int left = x - 2 * w, right = x + 2 * w;
  const int top = y - 2 * h + TruncFinite(0.1 * h), bottom = y - h;
  {
    SamplePen pen(dc, m_crGraphForeColorInUse, m_nLineWidth, fill);
    dc->Rectangle(left, top, right, bottom);
  }
  if (m_nViewingStyleInUse != 2 || noMarker) return;
  const COLORREF marker = fill == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
  const int shape = pointType < 36 ? static_cast<int>(pointType % 12) : 5;
  SamplePen pen(dc, marker, m_nLineWidth, marker);
  DrawMarker(shape, dc, (left + right) / 2 - 1, (top + bottom) / 2, TruncFinite(0.5 * h / aspect) / 2, (h / 2) / 2, marker);
}
