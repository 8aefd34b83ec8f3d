// Graph: the date/time X axis of equally spaced dated points: a granularity from the room per
// label, a tick wherever a boundary of it falls, labels and the day and month captions.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/enginedate.h"
#include "charts/Graph.h"
#include "charts/GraphDates.h"
#include "engine/axistext.h"
#include "platform/afx/dc.h"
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

// A given dateOption wins over the interval. Without it, 30-minute points give 48 a day, and a
// zero or negative interval counts as one point a day.
double PointsPerDay(const GraphDateRules& r) {
  if (r.dateOption >= 1) return r.dateOption;
  if (r.interval > 0) return 1440.0 / r.interval;
  return 1.0;
}

// Turns the day span of unit i into a number of points. The result sets the room a label gets in
// GraphDateGranularity.
double PointsPerLabel(const GraphDateRules& r, int i) {
  const double span = kSpan[i];
  switch (r.interval) {
    case -1: return span;
    // The spans count 5 days to a week and 22 to a month. The divisors lie slightly below these,
    // so one week or month comes out just above 1 point instead of just under it.
    case -2: return span / 4.999999;
    case -3: return span / 21.99999;
    default: break;
  }
  const double perDay = PointsPerDay(r);
  if (span < 1.0) {
    if (r.interval == 0) return perDay;  // no quotient of a zero interval
    // Hourly labels on 15-minute points give 4 points, and no label spans more than one day's
    // points.
    return std::min(span / (r.interval / 1440.0), perDay);
  }
  return span * perDay;
}

// Called for units 9 and finer only. Day starts are handled before it, so it need not recognise
// them.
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

// Starts at the finest unit the data can have, minutes or days, and coarsens until a label has
// more than 8 font widths of room, stopping at 0 even if none fits. Daily points 2 units apart
// with font width 6 need more than 48: units 8, 7 and 6 give 2, 10 and 44, and unit 5 gives 132.
int GraphDateGranularity(const GraphDateRules& r) {
  const bool minute = r.interval >= 0;
  int i = minute ? 16 : 8;
  while (i > 0 && TruncFinite(r.xScale * PointsPerLabel(r, i)) <= 8 * r.fontWidth) --i;
  // With 6 font widths for every single point the search result is overridden by the data's own
  // unit. Daily points 40 apart at font width 6 fall to unit 7 in the loop and return to 8 here.
  if (TruncFinite(r.xScale) >= 6 * r.fontWidth) {
    if (r.interval > 0) i = 16;
    else if (r.interval == -1) i = 8;
    else if (r.interval == -2) i = 7;
    else if (r.interval == -3) i = 6;
  }
  return i;
}

// Walks the dates in order, remembering the last month seen and the Januaries passed. A tick's
// unit may be coarser than i, so that a January among months is labelled as a year.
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
        // The first point with weekday 1 in days 1 to 7 settles the month. It counts as a new
        // month only at the day's start time, and later points of that month are passed over.
        lastMonth = d.nMonth;
        newMonth = dayStart;
      }
    }
    int unit = -1;
    if (i <= 3) {
      if (newMonth && d.nMonth == 1) {
        // The first January gets a tick, then every 20th, 10th, 5th or 2nd one: at i = 3, the
        // Januaries of 1998 and 2000 but not 1999.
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
      // Points since the day's start. A tick inside the day needs more than 6 font widths to both
      // day starts: at 10:00 with a 9:30 start and 5-minute points, p is 6, which at 8 units a
      // point gives 48, enough for a font width of 6.
      const double p = ((d.nHour - r.dayStartHour) * 60.0 + (d.nMinute - r.dayStartMinute)) / r.interval;
      if (TruncFinite(p * r.xScale) > 6 * r.fontWidth && TruncFinite((r.dateOption - p) * r.xScale) > 6 * r.fontWidth) unit = i;
    }
    // Set only after the unit is chosen, because weekly points at i = 6 may have had newMonth
    // withdrawn; the month then stays open for a later point.
    if (coarse && i <= 6 && newMonth) lastMonth = d.nMonth;
    if (unit >= 0) out.push_back({static_cast<int>(k), unit});
  }
  return out;
}

}  // namespace zu::charts

using zu::kernel::TruncFinite;

zu::charts::GraphDateRules Graph::DateRules() const {
  zu::charts::GraphDateRules rules;
  rules.interval = m_nPointDateInterval;
  rules.dateOption = m_nDateOption;
  rules.xScale = m_dXAxisUnits;
  rules.fontWidth = std::max(m_nFontWidth, 1);
  // A value below 1 is a bare time without a day. Only the hour and minute are read, so the day
  // added does not matter.
  double start = m_dDayStartTime < 1.0 ? m_dDayStartTime + 35000.0 : m_dDayStartTime;
  ZUDateTime startTime{};
  zu::engine::DecodeSerial(start, 1, &startTime);
  rules.dayStartHour = startTime.nHour;
  rules.dayStartMinute = startTime.nMinute;
  return rules;
}

// Returns one entry for each graphed point, undated ones included, so that a tick's index is still
// its place on the axis. The caller must have checked m_pPointsToGraph.
std::vector<ZUDateTime> Graph::GraphedPointDates(std::vector<bool>* valid) const {
  const bool doubles = m_nDoubleXData != 0;
  const int n = m_pPointsToGraph->GetSize();
  std::vector<ZUDateTime> dates(static_cast<size_t>(n));
  valid->assign(static_cast<size_t>(n), false);
  for (int k = 0; k < n; ++k) {
    const int p = static_cast<int>(m_pPointsToGraph->GetAt(k));
    const double serial = doubles ? m_daXData.GetAt(p) : m_faXData.GetAt(p);
    if (!zu::engine::DecodeSerial(serial, m_nDateTimeMode, &dates[k])) {
      dates[k].nDay = 99;  // matches no boundary
      dates[k].nHour = -1;
      continue;
    }
    (*valid)[k] = true;
  }
  return dates;
}

void Graph::DrawDateXAxis(int pass) {
  const DateAxisTimeFormat timeFormat(*this, true);
  const bool doubles = m_nDoubleXData != 0;
  if ((doubles ? m_daXData.GetSize() : m_faXData.GetSize()) == 0 || !m_pPointsToGraph) return;
  CDC* dc = LayerDC(m_nGridInFrontInUse ? 0 : 3);
  if (!dc) return;
  const zu::charts::GraphDateRules rules = DateRules();
  const int granularity = zu::charts::GraphDateGranularity(rules);
  const int t = m_nXAxisTickLabels;
  const bool labels = pass != 1 && (t == 0 || t == 2);
  DateAxisText text;
  text.fh = m_nFontHeight;
  text.fw = m_nFontWidth;
  // In tenths of a degree: 900 reads upward, 2700 downward.
  text.escapement = m_bVerticalPointLabels ? (m_nXLabelsVertical ? 900 : 2700) : 0;
  DrawWithDateAxisObjects(dc, pass, text, [&] {
    // The dates of the graphed points; a point without a finite serial has no tick.
    std::vector<bool> valid;
    const std::vector<ZUDateTime> dates = GraphedPointDates(&valid);
    for (const zu::charts::GraphDateTick& tick : zu::charts::GraphDateTicks(dates, granularity, rules)) {
      // At granularity 7, weekly and monthly points get a tick whatever their date, so undated
      // ones can arrive here.
      if (!valid[tick.index]) continue;
      // Graphed points count from 1 on the axis: with view minimum 0.5, 20 units a point and the
      // plot at 100, the first lies at 110.
      const int x = TruncFinite((tick.index + 1 - m_dXAxisViewMin) * m_dXAxisUnits + m_rectGraphArea.left);
      DrawDateMajorTick(dc, x, pass);
      if (!labels) continue;
      char label[45] = {};
      ZUDateTime d = dates[tick.index];
      FormatDateTickLabel(tick.unit, label, &d);
      if (!DrawDateTickLabel(dc, x, label, &text)) continue;
      if (text.captioned || m_nGraphAndTableInUse != 0) continue;
      // The captions are drawn once, with the first label that was really drawn, and not at all
      // beside a data table.
      text.captioned = true;
      DrawDateCaptions(dc, dates[tick.index], label, granularity, text);
    }
  });
}
