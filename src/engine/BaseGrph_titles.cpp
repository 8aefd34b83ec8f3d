// BaseGrph: axis titles with their power-of-ten marks, and the hatched limit bands.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/BaseGrph.h"
#include "platform/afx/dc.h"
#include "resources/resources.h"
#include "platform/kernel/saturate.h"

namespace {

using zu::kernel::TruncFinite;

bool ShowsTitle(int mode) { return mode == 0 || mode == 1 || mode == 4; }

std::string PowerMark(const char* open, int power) { return std::string(open) + std::to_string(power) + "]"; }

}  // namespace

void BaseGrph::FitTextToWidth(int* height, int* width, LPCSTR text, int maxLength, int* length) {
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  auto measure = [&]() {
    TextExtentSpec spec = LabelSpec(*height, *width, text, 2);
    return TruncFinite(GetTextWidth(&spec) * aspect);
  };
  int n = measure();
  for (int shrinks = 0; n > maxLength && shrinks < 100; ++shrinks) {
    *height = TruncFinite(*height * 0.9);
    *width = TruncFinite(*width * 0.9);
    n = measure();
  }
  if (length) *length = n;
}

std::string BaseGrph::YTitleText(int k, bool right) const {
  const int v = ViewAxisData(k);
  if (m_bPercentView && v == m_nStackedAxis) {
    std::string t = zu::resources::Text(62106);
    if (t.size() > 50) t.resize(50);
    return t;
  }
  if (m_bHistogram) return std::to_string(m_nPointsToGraphInUse) + zu::resources::Text(62107);
  std::string t = right ? static_cast<LPCSTR>(m_szRYAxisLabel[v]) : static_cast<LPCSTR>(m_szYAxisLabel[v]);
  const int power = right ? m_nRYAxisScalePower[v] : m_nYAxisScalePower[v];
  const int viewLog = right ? m_bRYAxisViewLog[k] : m_bYAxisViewLog[k];
  if (power && !viewLog) t += PowerMark("[e", power);
  return t;
}

void BaseGrph::DrawAxisTitles(BOOL noYTitles) {
  CDC* dc = LayerDC(0);
  if (!dc) return;
  dc->SetBkColor(m_crDeskBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  const int views = ViewAxisCount();
  for (int k = 0; k < views && !noYTitles; ++k) {
    for (int side = 0; side < 2; ++side) {
      const bool right = side == 1;
      const int v = ViewAxisData(k);
      if (!(right ? m_bRYAxisInView[k] : m_bYAxisInView[k])) continue;
      if (!ShowsTitle(right ? m_nRYAxisTickLabels[v] : m_nYAxisTickLabels[v])) continue;
      const std::string text = YTitleText(k, right);
      if (text.empty()) continue;
      SetTitleColour(dc, right ? m_nRYAxisColor[v] : m_nYAxisColor[v]);
      if (m_nHorizontal) DrawHorizontalYTitle(dc, k, right, text);
      else DrawTurnedYTitle(dc, k, right, text);
    }
  }
  if (!m_bLongXAxisTitle && m_nGraphAndTableInUse != 0) return;
  if ((m_bXAxisInUse || m_bLongXAxisTitle) && ShowsTitle(m_nXAxisTickLabels)) DrawXTitle(dc);
  if (m_bTXAxisInUse && ShowsTitle(m_nTXAxisTickLabels)) DrawTXTitle(dc);
}

void BaseGrph::MakeTitleFont(CFont* font, int h, int w, int escapement, int weight, int quality) {
  font->CreateFont(h, w, escapement, escapement, weight, static_cast<BYTE>(m_nLabelItalicInUse),
                   static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0,
                   static_cast<BYTE>(quality), FF_ROMAN, m_szLabelFontInUse);
}

void BaseGrph::SetTitleColour(CDC* dc, int setting) {
  dc->SetTextColor(setting == 1 ? m_crDeskForeColorInUse : static_cast<COLORREF>(setting));
}

// An unturned title at (x, y), with its hot spot: its width centred on x, one height tall,
// below y or above it. alignAfterSelect, unless -1, is set once the font is in.
void BaseGrph::DrawFlatTitle(CDC* dc, CFont* font, int alignAfterSelect, int x, int y, const std::string& text, int h,
                             int w, bool below, int kind, int data1, int data2) {
  CFont* old = dc->SelectObject(font);
  if (alignAfterSelect >= 0) dc->SetTextAlign(static_cast<UINT>(alignAfterSelect));
  dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
  dc->SelectObject(old);
  if (!m_nFitPointLabels) return;
  TextExtentSpec s = LabelSpec(h, w, text.c_str(), 1);
  const int half = GetTextWidth(&s) / 2;
  if (below) m_aGraphHotSpots.Add(x - half, y, x + half, y + h, kind, data1, data2);
  else m_aGraphHotSpots.Add(x - half, y - h, x + half, y, kind, data1, data2);
}

// A turned title at (x, y), reading upwards or downwards from there, with its hot spot.
void BaseGrph::DrawTurnedTitle(CDC* dc, CFont* font, int x, int y, const std::string& text, int h, int length,
                               bool upwards, int kind, int data1, int data2) {
  CFont* old = dc->SelectObject(font);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
  dc->SelectObject(old);
  if (!m_nFitPointLabels) return;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  const int across = TruncFinite(h / aspect);
  if (upwards) m_aGraphHotSpots.Add(x, y - length, x + across, y, kind, data1, data2);
  else m_aGraphHotSpots.Add(x - across, y, x, y + length, kind, data1, data2);
}

// A horizontal graph's value scale runs along the top (the right one under the plot): its
// title stands centred above (below) the rooms.
void BaseGrph::DrawHorizontalYTitle(CDC* dc, int k, bool right, const std::string& text) {
  const CRect& plot = m_rectGraphArea;
  const int h = m_nFontHeight, w = m_nFontWidth;
  CFont font;
  MakeTitleFont(&font, h, w, 0, m_nLabelBoldInUse ? 900 : 400, 0);
  const int x = plot.left + (plot.right - plot.left) / 2;
  const int y = right ? plot.bottom + m_nXLabelHeight + m_nXTickLength
                      : plot.top - m_nTXTickLength - m_nTXLabelHeight - m_nTXTitleHeight;
  DrawFlatTitle(dc, &font, TA_CENTER | TA_TOP, x, y, text, h, w, true, ZUHS_YAXISLABEL, ViewAxisData(k), right ? 1 : 0);
}

// The title of view axis k beside its band, fitted to the band's height: the left one reads
// upwards, the right one downwards; the option exchanges the sides. Overlapping axes stand
// their titles beside their own labels.
void BaseGrph::DrawTurnedYTitle(CDC* dc, int k, bool right, const std::string& text) {
  const CRect& plot = m_rectGraphArea;
  int h = m_nFontHeight, w = m_nFontWidth;
  int length = 0;
  FitTextToWidth(&h, &w, text.c_str(), m_nYAxisLength[k], &length);
  const bool drawnRight = m_nAxisLabelOption ? !right : right;
  const int escapement = drawnRight ? 2700 : 900;
  CFont font;
  MakeTitleFont(&font, h, w, escapement, m_nLabelBoldInUse ? 900 : 400, 0);
  const int offset = YAxisOverlapOffset(k, right);
  const bool groups = m_naOverlapMultiAxes.GetSize() > 0;
  const int tick = right ? m_nRYTickLength : m_nYTickLength;
  const int labels = right ? m_nRYLabelWidth : m_nYLabelWidth;
  const int own = right ? m_nRYLabelWidths[k] : m_nYLabelWidths[k];
  const int title = right ? m_nRYTitleWidth : m_nYTitleWidth;
  int x;
  if (!drawnRight) {
    x = groups ? plot.left + title / 2 - tick - own - title - offset : plot.left - tick - labels - title;
  } else {
    x = groups ? plot.right + own + title + tick + m_nShadowDepthY + offset - title / 2
               : plot.right + title + tick + labels + m_nShadowDepthY;
  }
  const int mid = m_rectAxisArea[k].top + m_nYAxisLength[k] / 2;
  const int y = escapement == 900 ? mid + length / 2 : mid - length / 2;
  DrawTurnedTitle(dc, &font, x, y, text, h, length, escapement == 900, ZUHS_YAXISLABEL, ViewAxisData(k), right ? 1 : 0);
}

// An unturned X title's font fitted to the axis length; answers its x, the middle of the axis.
int BaseGrph::FlatXTitleFont(CFont* font, const std::string& text, int* h, int* w) {
  FitFontToWidth(h, w, m_nXAxisLength, text.c_str(), 2, 2);
  MakeTitleFont(font, *h, *w, 0, m_nLabelWeight, PROOF_QUALITY);
  return m_rectGraphArea.left + m_nXAxisLength / 2;
}

// The X title under the labels (above them with the swapped layout; under the table when one
// is shown), or turned beside the plot of a horizontal graph. A histogram's X axis carries the
// values, and the title of Y axis 0.
void BaseGrph::DrawXTitle(CDC* dc) {
  std::string text;
  if (m_bHistogram) {
    text = static_cast<LPCSTR>(m_szYAxisLabel[0]);
    if (m_nYAxisScalePower[0] && !m_bYAxisLog[0]) text += PowerMark("[10e", m_nYAxisScalePower[0]);
  } else {
    text = static_cast<LPCSTR>(m_szXAxisLabel);
    if (m_nXAxisScalePower && !m_bXAxisViewLog) text += PowerMark("[e", m_nXAxisScalePower);
  }
  if (text.empty()) return;
  SetTitleColour(dc, m_nXAxisColor);
  const CRect& plot = m_rectGraphArea;
  const int fh = m_nFontHeight;
  int h = fh, w = m_nFontWidth;
  CFont font;
  if (m_nHorizontal) {
    int length = 0;
    FitTextToWidth(&h, &w, text.c_str(), m_nYAxisLength[0], &length);
    MakeTitleFont(&font, h, w, 900, m_nLabelWeight, PROOF_QUALITY);
    const int x = plot.left - m_nYTickLength - m_nYLabelWidth - m_nYTitleWidth;
    const int y = m_rectAxisArea[0].top + m_nYAxisLength[0] / 2 + length / 2;
    DrawTurnedTitle(dc, &font, x, y, text, h, length, true, ZUHS_XAXISLABEL, 0, 0);
    return;
  }
  const int x = FlatXTitleFont(&font, text, &h, &w);
  int y;
  bool below;
  if (m_nTXAxisLayout) {
    dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    y = plot.top - m_nXTickLength / 2 - m_nXLabelHeight - (fh - h) / 2;
    below = false;
  } else {
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    y = m_nGraphAndTableInUse ? m_rectTable.bottom + m_nShadowDepthX
                              : plot.bottom + m_nXLabelHeight + m_nXTickLength + (fh - h) / 2;
    // The layout keeps half a tick of room under the labels, the title sits a whole tick
    // down: on a small picture, where the font is large against the image, it stays inside.
    y = std::min(y, m_nImageHeight - h - TruncFinite(0.005 * m_nImageHeight));
    below = true;
  }
  DrawFlatTitle(dc, &font, -1, x, y, text, h, w, below, ZUHS_XAXISLABEL, 0, 0);
}

// The top X title above its labels (below the plot with the swapped layout).
void BaseGrph::DrawTXTitle(CDC* dc) {
  std::string text = static_cast<LPCSTR>(m_szTXAxisLabel);
  if (m_nTXAxisScalePower && !m_bTXAxisViewLog) text += PowerMark("[e", m_nTXAxisScalePower);
  if (text.empty()) return;
  SetTitleColour(dc, m_nTXAxisColor);
  const CRect& plot = m_rectGraphArea;
  const int fh = m_nFontHeight;
  int h = fh, w = m_nFontWidth;
  CFont font;
  const int x = FlatXTitleFont(&font, text, &h, &w);
  int y;
  bool below;
  if (m_nTXAxisLayout) {
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    y = plot.bottom + m_nTXLabelHeight + m_nTXTickLength + (fh - h) / 2;
    below = true;
  } else {
    dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    y = plot.top - m_nTXTickLength / 2 - m_nTXLabelHeight - (fh - h) / 2;
    // The top labels stand three quarters of a line above their ticks: the title ends
    // above them rather than across them.
    if (m_nTXAxisTickLabels == 0 || m_nTXAxisTickLabels == 2)
      y = std::min(y, plot.top - m_nTXTickLength - TruncFinite(0.75 * fh));
    below = false;
  }
  DrawFlatTitle(dc, &font, -1, x, y, text, h, w, below, ZUHS_XAXISLABEL, 1, 0);
}

void BaseGrph::DrawLimitBands() {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  // An 8 x 8 monochrome pattern: background with a 2 x 2 dot in the middle.
  static const WORD kDot[8] = {0xFF, 0xFF, 0xFF, 0xE7, 0xE7, 0xFF, 0xFF, 0xFF};
  CBitmap pattern;
  pattern.CreateBitmap(8, 8, 1, 1, kDot);
  CBrush brush;
  brush.CreatePatternBrush(&pattern);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, m_crGraphForeColorInUse);
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  CBrush* oldBrush = dc->SelectObject(&brush);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_CENTER | TA_TOP);

  const bool upper = m_bUpperBandShown && (m_nLimitBands == 1 || m_nLimitBands == 3);
  const bool lower = m_bLowerBandShown && (m_nLimitBands == 2 || m_nLimitBands == 3);
  if (m_nLimitBands >= 1 && (upper || lower)) {
    const CRect& plot = m_rectGraphArea;
    auto position = [&](double value) {
      double y;
      if (m_bYAxisDrawLog[0]) {
        // A limit with no logarithm sits at the clamp limit below the plot.
        y = value > 0 ? plot.bottom - (std::log10(value) - m_dYAxisViewMin[0]) * m_dYAxisUnits[0] : m_fClampHigh;
      } else {
        y = plot.bottom - (value - m_dYAxisViewMin[0]) * m_dYAxisUnits[0];
      }
      if (std::isnan(y)) y = m_fClampHigh;
      return TruncFinite(std::clamp(y, static_cast<double>(m_fClampLow), static_cast<double>(m_fClampHigh)));
    };
    const int h = TruncFinite(0.85 * m_nFontHeight), w = TruncFinite(0.85 * m_nFontWidth);
    CFont font;
    font.CreateFont(h, w, 0, 0, m_nLabelWeight, 0, 0, 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                    m_szLabelFontInUse);
    CFont* oldFont = dc->SelectObject(&font);
    const int cx = plot.left + (plot.right - plot.left) / 2;
    if (upper) {
      const int y = position(m_dUpperLimit);
      // The brush paints its dots in the text colour, the rest in the background colour.
      dc->SetBkMode(OPAQUE);
      dc->Rectangle(plot.left, plot.top, plot.right, y);
      dc->SetBkMode(TRANSPARENT);
      dc->TextOut(cx, y - h - h / 10, m_szUpperLimitLabel);
    }
    if (lower) {
      const int y = position(m_dLowerLimit);
      dc->SetBkMode(OPAQUE);
      dc->Rectangle(plot.left, y, plot.right, plot.bottom);
      dc->SetBkMode(TRANSPARENT);
      dc->TextOut(cx, y + h / 10, m_szLowerLimitLabel);
    }
    dc->SelectObject(oldFont);
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}
