// SGraph: the logarithmic X axis, bottom or top, with decade labels as "10" and a raised
// exponent or as plain numbers.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>

#include "charts/SGraph.h"
#include "charts/SGraphAxes.h"
#include "engine/axistext.h"
#include "platform/afx/dc.h"

namespace zu::charts {

// Bounds are base 10 exponents. Answers 0 to label decades only, 1 to add the even multiples and 2
// to label every multiple: 0.5 to 2.1 gives 0, 0.2 to 1.1 gives 1, and 0.1 to 0.6 gives 2.
int LogLabelDensity(double lo, double hi) {
  if (std::floor(hi) - std::floor(lo) >= 2) return 0;
  return hi - lo <= 0.7 ? 2 : 1;
}

std::vector<LogTick> LogTicks(double lo, double hi) {
  std::vector<LogTick> out;
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return out;
  const double w = std::floor(lo), e = std::ceil(hi);
  // Limits the list to 700 decades of nine ticks each; a wider range gives no ticks at all.
  if (e - w > 700) return out;
  const int D = LogLabelDensity(lo, hi);
  for (int n = static_cast<int>(w); n < static_cast<int>(e); ++n)
    for (int K = 1; K <= 9; ++K) {
      // The position is an exponent too: K = 2 in decade n = 1 stands for 20 and lies at about
      // 1.301.
      const double v = std::log10(static_cast<double>(K)) + n;
      if (v < lo || v > hi) continue;
      out.push_back({v, K, n, K == 1 || D == 2 || (D == 1 && K % 2 == 0)});
    }
  return out;
}

std::string PlainLogLabel(int K, int p, bool separators, char decimal) {
  std::string text = zu::engine::LogTickNumber(K, p);
  if (separators) zu::engine::InsertThousandsSeparators(&text);
  zu::engine::LocalizeDecimal(&text, decimal);
  return text;
}

}  // namespace zu::charts

// Draws the axis at the plot edge, or for a bottom axis at yPos when that is not 0. A nonzero yPos
// also suppresses the labels.
void SGraph::DrawLogXAxis(int pass, int top, int yPos) {
  if (!(top ? m_bTXAxisInUse : m_bXAxisInUse)) return;
  CDC* dc = LayerDC(m_nGridInFrontInUse ? 0 : 3);
  if (!dc) return;
  const CRect plot = m_rectGraphArea;
  const int y0 = yPos ? yPos : plot.bottom;
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const bool exponentForm = m_nXTickEveryPoint != 0;

  CFont font, small;
  CFont* oldFont = nullptr;
  if (pass != 1) {
    dc->SetTextColor(m_crDeskForeColorInUse);
    dc->SetBkColor(m_crDeskBackColorInUse);
    const int colour = top ? m_nTXAxisColor : m_nXAxisColor;
    // The value 1 means no colour of its own, so the desk foreground colour set above stays.
    if (colour != 1) dc->SetTextColor(static_cast<COLORREF>(colour));
    dc->SetTextAlign(TA_CENTER);
    font.CreateFont(fh, fw, 0, 0, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                    static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 2, 1, 2, 16,
                    m_szLabelFontInUse);
    if (exponentForm) {
      small.CreateFont(static_cast<int>(fh * 0.7), static_cast<int>(fw * 0.7), 0, 0, m_nLabelWeight,
                       static_cast<BYTE>(m_nLabelItalicInUse), static_cast<BYTE>(m_nLabelUnderlineInUse), 0,
                       static_cast<BYTE>(m_nCharSet), 2, 1, 2, 16, m_szLabelFontInUse);
      // Replaces the centred alignment. With TA_UPDATECP each TextOut ignores its coordinates and
      // starts where the previous one ended, which joins prefix, base, exponent and suffix.
      dc->SetTextAlign(TA_UPDATECP);
    }
    oldFont = dc->SelectObject(&font);
  }
  CPen pen;
  CPen* oldPen = SelectAxisGridPen(dc, &pen);
  // Declared after the fonts and the pen, so it is destroyed first and deselects them before they
  // are deleted. This also covers the early return below.
  struct Restore {
    CDC* dc;
    CFont* font;
    CPen* pen;
    ~Restore() {
      if (font) dc->SelectObject(font);
      dc->SelectObject(pen);
    }
  } restore{dc, oldFont, oldPen};

  const double lo = top ? m_dTXAxisViewMin : m_dXAxisViewMin;
  const double hi = top ? m_dTXAxisViewMax : m_dXAxisViewMax;
  const double k = top ? m_dTXAxisUnits : m_dXAxisUnits;
  const int G = top ? m_nTXTickLength : m_nXTickLength;
  const int t = top ? m_nTXAxisTickLabels : m_nXAxisTickLabels;
  const CString& ps = top ? m_szTXAxisPrefixSuffix : m_szXAxisPrefixSuffix;
  const bool separators = (top ? m_nTXSeparatorCount : m_nXSeparatorCount) > 0;
  if (t > 3 || !std::isfinite(k)) return;
  const std::vector<zu::charts::LogTick> ticks = zu::charts::LogTicks(lo, hi);
  const double w = std::floor(lo), e = std::ceil(hi);
  // The top axis draws grid lines only when no bottom axis is in use.
  const bool g = !top || !m_bXAxisInUse;
  bool side = top != 0;
  // The layout flag swaps the edge the axis is drawn on, while range, units and label mode still
  // come from the axis chosen by top.
  if (m_nTXAxisLayout) side = !side;
  const int power = side ? (m_bTXAxisViewLog && m_nTXAxisScalePower ? m_nTXAxisScalePower : 0)
                         : (m_bXAxisViewLog && m_nXAxisScalePower ? m_nXAxisScalePower : 0);
  const int D = zu::charts::LogLabelDensity(lo, hi);
  if (m_nAxisHotSpots) {
    const int Y = side ? plot.top : plot.bottom;
    m_aTableHotSpots.Add(plot.left, Y - fh / 2, plot.right, Y + fh / 2, ZUHS_XAXIS, side ? 1 : 0, 0);
  }
  const zu::engine::PrefixSuffixCounts counts = zu::engine::CountPrefixSuffix(ps);
  std::string prefix, suffix;
  zu::engine::DisplayedPrefixSuffix(ps, counts, &prefix, &suffix);
  const bool gridX = m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2;
  const char decimal = m_szDecimalSep[0] ? m_szDecimalSep[0] : '.';
  const bool showsLabels = t == 0 || t == 2;
  for (const zu::charts::LogTick& tick : ticks) {
    const double xf = plot.left + k * (tick.v - lo);
    if (!std::isfinite(xf)) continue;
    // Clamped first, since converting a double outside the int range is undefined.
    const int x = static_cast<int>(std::clamp(xf, -1e9, 1e9));
    const bool outer = pass != 1 && showsLabels && tick.labelled;
    // Too many decades drop the tick and grid lines but not the labels: 0.5 to 3.2 counts as 4 - 0
    // = 4.
    if (e - w < m_nMinTickSpacing) {
      int from, to;
      if (!side) {
        // Pass 2 starts at the axis line, as pass 1 has drawn the inner part: a grid line across
        // the plot or a tick half a font height long.
        from = pass == 2 ? y0 : (g && gridX ? plot.top : y0 - static_cast<int>(fh * 0.5));
        to = outer ? y0 + (yPos ? static_cast<int>(fh * 0.5) : static_cast<int>(fh * 0.75)) : y0;
      } else {
        from = pass == 2 ? plot.top : (g && gridX ? y0 : plot.top + static_cast<int>(fh * 0.5));
        to = outer ? plot.top - (yPos ? static_cast<int>(fh * 0.5) : static_cast<int>(fh * 0.75)) : plot.top;
      }
      dc->MoveTo(x, from);
      dc->LineTo(x, to);
    }
    if (yPos != 0 || !outer) continue;
    // The scale power shifts only the label, not the tick: n = 5 with a power of -3 shows exponent
    // 2.
    const int p = tick.n + power;
    const int ly = side ? plot.top - G - static_cast<int>(fh * 0.75) : y0 + G;
    if (exponentForm && small.GetSafeHandle()) {
      const std::string base = D == 0 || tick.K == 1 ? std::string("10") : std::to_string(tick.K) + "*10";
      const std::string exponent = std::to_string(p);
      // This text is not centred, so it starts one character width left of the tick, or two when
      // labels may carry a multiplier such as 2*10.
      int lx = x - fw;
      if (D != 0) lx -= fw;
      dc->MoveTo(lx, ly);
      if (!prefix.empty()) dc->TextOut(0, 0, prefix.c_str(), static_cast<int>(prefix.size()));
      dc->TextOut(0, 0, base.c_str(), static_cast<int>(base.size()));
      // Text is aligned by its top edge, so the smaller font alone makes the exponent look raised.
      dc->SelectObject(&small);
      dc->TextOut(0, 0, exponent.c_str(), static_cast<int>(exponent.size()));
      dc->SelectObject(&font);
      if (!suffix.empty()) dc->TextOut(0, 0, suffix.c_str(), static_cast<int>(suffix.size()));
    } else {
      const std::string text = prefix + zu::charts::PlainLogLabel(tick.K, p, separators, decimal) + suffix;
      dc->TextOut(x, ly, text.c_str(), static_cast<int>(text.size()));
    }
  }
}
