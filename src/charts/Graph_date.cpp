// Graph: the date/time X axis of equally spaced dated points: a granularity from the room per
// label, a tick wherever a boundary of it falls, labels and the day and month captions.
#include <zodorodu_host.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/enginedate.h"
#include "charts/Graph.h"
#include "charts/GraphDates.h"
#include "engine/axistext.h"
#include "platform/afx/dc.h"
#include "resources/resources.h"
#include "platform/kernel/saturate.h"

namespace zu::charts {

using zu::kernel::TruncFinite;

namespace {

// Spacing of two labels in days that the search assumes for each unit.
constexpr float kSpan[21] = {5300.0f,         2650.0f,         1325.0f,         530.0f,          265.0f,
                             66.25f,          22.0f,           5.0f,            1.0f,            0.125f,
                             0.125f,          1.0f / 12,       1.0f / 24,       1.0f / 48,       1.0f / 96,
                             1.0f / 288,      1.0f / 1440,     1.0f / 2880,     1.0f / 5760,     5.0f / 86400,
                             1.0f / 86400};

double PointsPerDay(const GraphDateRules& r) {
  if (r.dateOption >= 1) return r.dateOption;
  if (r.interval > 0) return 1440.0 / r.interval;
  return 1.0;
}

double PointsPerLabel(const GraphDateRules& r, int i) {
  const double span = kSpan[i];
  switch (r.interval) {
    case -1: return span;
    case -2: return span / 4.999999;
    case -3: return span / 21.99999;
    default: break;
  }
  const double perDay = PointsPerDay(r);
  if (span < 1.0) {
    if (r.interval == 0) return perDay;  // no quotient of a zero interval
    return std::min(span / (r.interval / 1440.0), perDay);
  }
  return span * perDay;
}

bool OnBoundary(int i, const ZUDateTime& d) {
  switch (i) {
    case 9: return d.nHour == 12 && d.nMinute == 0;
    case 10: return (d.nHour == 6 || d.nHour == 12 || d.nHour == 18) && d.nMinute == 0;
    case 11: return d.nHour % 3 == 2 && d.nMinute == 0;
    case 12: return d.nMinute == 0;
    case 13: return d.nMinute == 0 || d.nMinute == 30;
    case 14: return d.nMinute % 15 == 0;
    case 15: return d.nMinute % 5 == 0;
    default: return d.nSecond == 0;
  }
}

}  // namespace

int GraphDateGranularity(const GraphDateRules& r) {
  const bool minute = r.interval >= 0;
  int i = minute ? 16 : 8;
  while (i > 0 && TruncFinite(r.xScale * PointsPerLabel(r, i)) <= 8 * r.fontWidth) --i;
  if (TruncFinite(r.xScale) >= 6 * r.fontWidth) {
    if (r.interval > 0) i = 16;
    else if (r.interval == -1) i = 8;
    else if (r.interval == -2) i = 7;
    else if (r.interval == -3) i = 6;
  }
  return i;
}

std::vector<GraphDateTick> GraphDateTicks(const std::vector<ZUDateTime>& dates, int i, const GraphDateRules& r) {
  std::vector<GraphDateTick> out;
  const bool coarse = r.interval == -2 || r.interval == -3;  // weekly or monthly points
  const int counterWrap[4] = {20, 10, 5, 2};
  int lastMonth = 0, counter = 0;
  for (size_t k = 0; k < dates.size(); ++k) {
    const ZUDateTime& d = dates[k];
    const bool dayStart = d.nHour == r.dayStartHour && d.nMinute == r.dayStartMinute;
    const bool firstWeek = d.nDay >= 1 && d.nDay <= 7;
    bool newMonth = false;
    if (i <= 6) {
      if (coarse) {
        newMonth = d.nMonth != lastMonth;
      } else if (d.nMonth != lastMonth && firstWeek && d.nWeekDay == 1) {
        lastMonth = d.nMonth;
        newMonth = dayStart;
      }
    }
    int unit = -1;
    if (i <= 3) {
      if (newMonth && d.nMonth == 1) {
        if (counter == 0) unit = i;
        counter = (counter + 1) % counterWrap[i];
      }
    } else if (i == 4) {
      if (newMonth && d.nMonth == 1) unit = 4;
    } else if (i == 5) {
      if (newMonth && (d.nMonth == 1 || d.nMonth == 4 || d.nMonth == 7 || d.nMonth == 10))
        unit = d.nMonth == 1 ? 4 : 5;
    } else if (i == 6) {
      if (r.interval == -2) newMonth = newMonth && firstWeek;
      if (newMonth) unit = d.nMonth == 1 ? 4 : 6;
    } else if (i == 7) {
      if (coarse || (d.nWeekDay == 1 && dayStart)) unit = firstWeek ? 6 : 7;
    } else if (i == 8) {
      if (dayStart) unit = 8;
    } else if (dayStart) {
      unit = 8;
    } else if (r.interval > 0 && r.dateOption > 0 && OnBoundary(i, d)) {
      const double p = ((d.nHour - r.dayStartHour) * 60.0 + (d.nMinute - r.dayStartMinute)) / r.interval;
      if (TruncFinite(p * r.xScale) > 6 * r.fontWidth && TruncFinite((r.dateOption - p) * r.xScale) > 6 * r.fontWidth) unit = i;
    }
    if (coarse && i <= 6 && newMonth) lastMonth = d.nMonth;
    if (unit >= 0) out.push_back({static_cast<int>(k), unit});
  }
  return out;
}

}  // namespace zu::charts

using zu::kernel::TruncFinite;

void Graph::DrawDateXAxis(int pass) {
  const int savedFormat = m_nTimeFormat;
  m_nTimeFormat = 0;
  struct Restore {
    int& field;
    int value;
    ~Restore() { field = value; }
  } restore{m_nTimeFormat, savedFormat};
  for (char* s : {m_szAM, m_szPM})
    for (char* c = s; *c; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  const bool doubles = m_nDoubleXData != 0;
  if ((doubles ? m_daXData.GetSize() : m_faXData.GetSize()) == 0 || !m_pPointsToGraph) return;
  CDC* dc = LayerDC(m_nGridInFrontInUse ? 0 : 3);
  if (!dc) return;
  const CRect plot = m_rectGraphArea;
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;

  zu::charts::GraphDateRules rules;
  rules.interval = m_nPointDateInterval;
  rules.dateOption = m_nDateOption;
  rules.xScale = m_dXAxisUnits;
  rules.fontWidth = std::max(fw, 1);
  double start = m_dDayStartTime < 1.0 ? m_dDayStartTime + 35000.0 : m_dDayStartTime;
  ZUDateTime startTime{};
  zu::engine::DecodeSerial(start, 1, &startTime);
  rules.dayStartHour = startTime.nHour;
  rules.dayStartMinute = startTime.nMinute;
  const int granularity = zu::charts::GraphDateGranularity(rules);

  const int t = m_nXAxisTickLabels;
  const bool labels = pass != 1 && (t == 0 || t == 2);
  const int escapement = m_bVerticalPointLabels ? (m_nXLabelsVertical ? 900 : 2700) : 0;
  CFont font;
  CFont* oldFont = nullptr;
  if (pass != 1) {
    dc->SetTextColor(m_nXAxisColor != 1 ? static_cast<COLORREF>(m_nXAxisColor) : m_crDeskForeColorInUse);
    dc->SetBkColor(m_crDeskBackColorInUse);
    dc->SetTextAlign(escapement ? (TA_LEFT | TA_TOP) : (TA_CENTER | TA_TOP));
    font.CreateFont(fh, fw, escapement, escapement, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                    static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                    m_szLabelFontInUse);
    oldFont = dc->SelectObject(&font);
  }
  if (m_nAxisHotSpots)
    m_aTableHotSpots.Add(plot.left, plot.bottom - fh / 2, plot.right, plot.bottom + fh / 2, ZUHS_XAXIS, 0, 0);
  CPen pen;
  MakeGridPen(&pen);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->SetBkMode(TRANSPARENT);

  // The dates of the graphed points; a point without a finite serial has no tick.
  const int n = m_pPointsToGraph->GetSize();
  std::vector<ZUDateTime> dates(static_cast<size_t>(n));
  std::vector<bool> valid(static_cast<size_t>(n), false);
  for (int k = 0; k < n; ++k) {
    const int p = static_cast<int>(m_pPointsToGraph->GetAt(k));
    const double serial = doubles ? m_daXData.GetAt(p) : m_faXData.GetAt(p);
    if (!zu::engine::DecodeSerial(serial, m_nDateTimeMode, &dates[k])) {
      dates[k].nDay = 99;  // matches no boundary
      dates[k].nHour = -1;
      continue;
    }
    valid[k] = true;
  }
  const std::vector<zu::charts::GraphDateTick> ticks = zu::charts::GraphDateTicks(dates, granularity, rules);

  const std::string months = zu::resources::Text(62057), days = zu::resources::Text(62058);
  auto name3 = [](const std::string& table, int index) {
    const size_t at = static_cast<size_t>(std::max(index, 0)) * 3;
    return at + 3 <= table.size() ? table.substr(at, 3) : std::string();
  };
  const int labelY = plot.bottom + m_nXTickLength;
  bool captioned = false;
  int lastLabelEnd = INT_MIN / 2;
  for (const zu::charts::GraphDateTick& tick : ticks) {
    if (!valid[tick.index]) continue;
    const int x = TruncFinite((tick.index + 1 - m_dXAxisViewMin) * m_dXAxisUnits + plot.left);
    int from;
    if (pass == 2) from = plot.bottom;
    else if (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2) from = plot.top;
    else from = plot.bottom - static_cast<int>(fh * 0.5);
    const int to = (pass == 1 || t == 1 || t == 3) ? plot.bottom : plot.bottom + static_cast<int>(fh * 0.75);
    dc->MoveTo(x, from);
    dc->LineTo(x, to);
    if (!labels) continue;
    char text[45] = {};
    FormatDateTickLabel(tick.unit, text, &dates[tick.index]);
    const size_t length = std::strlen(text);
    auto turnedWidth = [&](const char* s) {
      TextExtentSpec spec = LabelSpec(fh, fw, s, 0);
      return GetTextWidth(&spec);
    };
    int lx = x, ly = labelY;
    if (escapement == 2700) lx += static_cast<int>(fw * 1.25);
    if (escapement == 900) {
      lx -= fw;
      ly += static_cast<int>(aspect * turnedWidth(text));
    }
    // Upright labels that would run into the one before them, or past the picture, are left out.
    if (!escapement) {
      const int half = turnedWidth(text) / 2;
      if (lx - half < lastLabelEnd + fw / 2 || lx + half > m_nImageWidth) continue;
      lastLabelEnd = lx + half;
    }
    dc->TextOut(lx, ly, text, static_cast<int>(length));

    if (captioned || m_nGraphAndTableInUse != 0) continue;
    captioned = true;
    // The day, and the month and year, at the left of the first label.
    const ZUDateTime& d = dates[tick.index];
    int cx = plot.left - 2 * fw;
    int cy = labelY + (escapement ? 0 : m_nXLabelHeight);
    auto beginsWithLabel = [&](const std::string& caption) {
      return length > 0 && caption.compare(0, length, text) == 0;
    };
    // Left-aligned from the left end; the month caption continues after the day caption.
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    auto writeCaption = [&](const std::string& caption) {
      int wx = cx, wy = cy;
      if (escapement == 2700) wx += static_cast<int>(1.25 * fw);
      if (escapement == 900) {
        wx -= fw;
        wy += static_cast<int>(aspect * turnedWidth(caption.c_str()));
      }
      dc->TextOut(wx, wy, caption.c_str(), static_cast<int>(caption.size()));
      if (!escapement) cx += turnedWidth(caption.c_str());
    };
    if (granularity >= 10) {
      int m = d.nMonth, y = d.nYear + 1900;
      if (m < 3) {
        m += 12;
        y -= 1;
      }
      const int w = (((m + 1) * 26 / 10 + y * 125 / 100 + d.nDay - y / 100 + y / 400 - 1) % 7 + 7) % 7;
      const std::string caption = std::to_string(d.nDay) + " " + name3(days, w) + " ";
      if (!beginsWithLabel(caption)) writeCaption(caption);
      if (escapement) {
        cx = plot.left - 4 * fw;
        cy = labelY;
      }
    }
    if (granularity >= 5) {
      std::string monthText = name3(months, d.nMonth - 1) + " ";
      if (beginsWithLabel(monthText)) monthText.clear();
      const std::string caption = monthText + std::to_string(d.nYear <= 99 ? d.nYear : d.nYear + 1900);
      // A label that already names the year ("2024") is not repeated by the caption under it.
      const bool endsWithLabel = length > 0 && caption.size() >= length &&
                                 caption.compare(caption.size() - length, length, text) == 0;
      if (!beginsWithLabel(caption) && !endsWithLabel) writeCaption(caption);
    }
    dc->SetTextAlign(escapement ? (TA_LEFT | TA_TOP) : (TA_CENTER | TA_TOP));
  }
  dc->SelectObject(oldPen);
  if (oldFont) dc->SelectObject(oldFont);
}
