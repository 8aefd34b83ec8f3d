// SGraph: the date/time X axis of free serial dates: a minor and a major unit from the range,
// walks from a unit boundary with ticks, grid lines, labels and captions, the day window's
// compression, and the date arithmetic of the walk.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/enginedate.h"
#include "charts/SGraph.h"
#include "charts/SGraphDates.h"
#include "platform/afx/dc.h"
#include "platform/kernel/saturate.h"

namespace zu::charts {

// Takes the first row whose bound is below R, so the rows must stay in falling order. Larger codes
// step as finely or finer in StepDateByUnit. A range of 30 days passes 14 and gets minor 8, major
// 7; a range under 15 seconds matches no row and keeps one-second units.
DateUnits ChooseDateUnits(double R, bool dayWindow, bool zoomed) {
  struct Row { double above; int a, b; double d; };
  static const Row kRows[] = {
      {36500, 2, 0, 7300},        {9125, 2, 1, 3650},          {3650, 4, 2, 1825},
      {1095, 5, 4, 365},          {365, 6, 5, 96},             {96, 7, 6, 32},
      {14, 8, 7, 8},              {3, 9, 8, 1},                {1, 11, 9, 0.5},
      {0.25, 12, 11, 0.125},      {0.125, 13, 12, 1.0 / 24},   {1.0 / 24, 14, 13, 1.0 / 48},
      {1.0 / 96, 16, 15, 1.0 / 288}, {1.0 / 1440, 18, 16, 1.0 / 1440}, {1.0 / 5760, 20, 19, 5.0 / 86400},
  };
  DateUnits u{20, 20, 1.0 / 86400};
  for (const Row& r : kRows)
    if (R > r.above) {
      u = {r.a, r.b, r.d};
      break;
    }
  // Here the 30-day range becomes minor 10, major 9; 20 is the finest code StepDateByUnit knows.
  if (R > 1 && dayWindow && !zoomed) {
    u.minor = std::min(u.minor + 2, 20);
    u.major = std::min(u.major + 2, 20);
  }
  return u;
}

// Room 94 with width 10 falls short of 100, so the width becomes 9 and, at aspect 1, the height
// 21.
DateLabelFont FitDateLabelFont(int room, int height, int width, float aspect) {
  if (room >= 10 * width) return {height, width};
  const int w = room / 10;
  return {zu::kernel::SaturateToInt(w / 0.425532f * aspect), w};
}

}  // namespace zu::charts

namespace {

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Takes the full year. A month outside 1 to 12 is clamped to keep the index inside the table.
int MonthLength(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && Leap(year)) return 29;
  return kDays[std::clamp(month, 1, 12) - 1];
}

// nYear counts from 1900, hence the addition for the leap test: 28 February of year 124 (2024)
// goes to the 29th, of year 123 to 1 March. nWeekDay is not updated.
void NextDay(ZUDateTime* d) {
  if (++d->nDay > MonthLength(d->nMonth, d->nYear + 1900)) {
    d->nDay = 1;
    if (++d->nMonth > 12) {
      d->nMonth = 1;
      ++d->nYear;
    }
  }
}

}  // namespace

// An overflowing second or minute is set to 0, so steps have to land on 60 exactly, as 45 + 15
// does; AlignDateToUnit provides such starts. Adding 24 hours keeps the time of day under the day
// window, 9:00 to 9:00, and goes to midnight otherwise.
void SGraph::AddTimeToDate(int hours, int minutes, int seconds, ZUDateTime* d) {
  if (!d) return;
  d->nHour += hours;
  d->nMinute += minutes;
  d->nSecond += seconds;
  if (d->nSecond > 59) {
    d->nSecond = 0;
    ++d->nMinute;
  }
  if (d->nMinute > 59) {
    d->nMinute = 0;
    ++d->nHour;
  }
  if (d->nHour > 23) {
    d->nHour = m_nDateTimeXAxis ? d->nHour - 24 : 0;
    NextDay(d);
  }
}

// Moves the date to a boundary from which repeated StepDateByUnit calls stay on round values.
// Units 0 to 2 move the year forward; months, quarters and units from 13 up move back, and
// WalkDateUnit skips results at or before the view's start.
void SGraph::AlignDateToUnit(int unit, ZUDateTime* d) {
  if (!d || unit < 0 || unit > 20) return;
  auto midnight = [d]() { d->nHour = d->nMinute = d->nSecond = 0; };
  auto dayStart = [this, d, &midnight]() {
    if (m_nDateTimeXAxis) {
      d->nHour = m_nDayStartHour;
      d->nMinute = m_nDayStartMinute;
      d->nSecond = 0;
    } else {
      midnight();
    }
  };
  switch (unit) {
    case 0:
    case 1:
    case 2: {
      // nYear counts from 1900, itself a multiple of 20, so 103 (2003) becomes 105 for unit 2 and
      // 120 for unit 0. Adding m keeps the remainder from being negative for years before 1900.
      const int m = unit == 0 ? 20 : unit == 1 ? 10 : 5;
      // Raised one year at a time until the year field is a multiple.
      while (((d->nYear % m) + m) % m != 0) ++d->nYear;
      d->nMonth = 1;
      d->nDay = 1;
      midnight();
      break;
    }
    case 3:
    case 4:
      d->nMonth = 1;
      d->nDay = 1;
      midnight();
      break;
    case 5:
      // First month of the quarter: May gives 4 / 3 * 3 + 1 = 4, December gives 10.
      d->nMonth = (std::clamp(d->nMonth, 1, 12) - 1) / 3 * 3 + 1;
      d->nDay = 1;
      midnight();
      break;
    case 6:
      d->nDay = 1;
      midnight();
      break;
    case 7:
      // The same four days on which unit 7 stops in StepDateByUnit.
      d->nDay = d->nDay >= 22 ? 22 : d->nDay >= 15 ? 15 : d->nDay >= 8 ? 8 : 1;
      midnight();
      break;
    case 8: case 9: case 10: case 11: case 12:
      dayStart();
      break;
    case 13: case 14: case 15: case 16:
      d->nMinute = 0;
      d->nSecond = 0;
      break;
    default:
      d->nSecond = 0;
      break;
  }
}

void SGraph::StepDateByUnit(int unit, double* serial, ZUDateTime* d) {
  if (!d) return;
  const bool window = m_nDateTimeXAxis != 0;
  auto nextDayStart = [&]() {
    NextDay(d);
    d->nHour = m_nDayStartHour;
    d->nMinute = m_nDayStartMinute;
    d->nSecond = 0;
  };
  const bool atStart = d->nHour == m_nDayStartHour && d->nMinute == m_nDayStartMinute;
  const int he = m_nDayEndHour;
  switch (unit) {
    case 0: d->nYear += 20; break;
    case 1: d->nYear += 10; break;
    case 2: d->nYear += 5; break;
    case 3: d->nYear += 2; break;
    case 4: d->nYear += 1; break;
    case 5:
    case 6:
      d->nMonth += unit == 5 ? 3 : 1;
      // One carry is enough because at most 3 months are added: October plus 3 is 13, January of
      // the next year.
      if (d->nMonth > 12) {
        d->nMonth -= 12;
        ++d->nYear;
      }
      break;
    case 7:
      // From the 22nd this runs on to the 1st of the next month, 7 to 10 days.
      AddTimeToDate(24, 0, 0, d);
      for (int i = 0; i < 31 && d->nDay != 1 && d->nDay != 8 && d->nDay != 15 && d->nDay != 22; ++i)
        AddTimeToDate(24, 0, 0, d);
      break;
    case 8:
    case 9: AddTimeToDate(24, 0, 0, d); break;
    case 10:
    case 11:
    case 12: {
      const int hours = unit == 10 ? 6 : unit == 11 ? 3 : 1;
      // room is twice the step, so later ticks of a day stay at least one step short of the end
      // hour. Hourly ticks from 9 with the end at 16 run to 15, since 15 + 2 exceeds 16, and
      // continue at the next day's start.
      const int room = unit == 10 ? 12 : unit == 11 ? 6 : 2;
      if (!window) {
        AddTimeToDate(hours, 0, 0, d);
      } else if (atStart) {
        // A day opening at half past takes a first step that lands on a full hour: 9:30 goes to
        // 12:00 for unit 11 and to 11:00 for unit 12.
        if (unit == 10 && d->nHour + 12 > he) nextDayStart();
        else if (m_nDayStartMinute == 30) AddTimeToDate(unit == 12 ? 1 : hours - 1, 30, 0, d);
        else AddTimeToDate(hours, 0, 0, d);
      } else if (d->nHour + room <= he) {
        AddTimeToDate(hours, 0, 0, d);
      } else {
        nextDayStart();
      }
      break;
    }
    case 13: AddTimeToDate(0, 30, 0, d); break;
    case 14: AddTimeToDate(0, 15, 0, d); break;
    case 15: AddTimeToDate(0, 5, 0, d); break;
    case 16: AddTimeToDate(0, 1, 0, d); break;
    case 17: AddTimeToDate(0, 0, 30, d); break;
    case 18: AddTimeToDate(0, 0, 15, d); break;
    case 19: AddTimeToDate(0, 0, 5, d); break;
    case 20: AddTimeToDate(0, 0, 1, d); break;
    default: break;
  }
  if (serial) *serial = zu::engine::EncodeSerial(*d, m_nDateTimeMode == 2 ? 2 : 1);
}

double SGraph::DateAxisX(double s) const {
  double sp = s;
  if (m_nDateTimeXAxis) {
    // The day window leaves out the hours outside it and, from the first Sunday on, weekends.
    const double k = std::trunc(s) - std::trunc(m_dXAxisRangeMin);
    // Whole days since the range minimum each take out their skipped hours; from the first Sunday
    // on, two of them go entirely. With the minimum at 100, that Sunday at 103 and 0.75 skipped,
    // Friday 101.5 maps to 100.75 and Monday 104.5 to 104.5 - 1.5 - 2 = 101, one window further.
    sp = s - k * m_dDayFractionSkipped;
    if (m_nDateXAxisFirstSunday && std::trunc(s) >= m_nDateXAxisFirstSunday) sp = s - (k - 2) * m_dDayFractionSkipped - 2;
  }
  return (sp - m_dXAxisViewMin) * m_dXAxisUnits + m_rectGraphArea.left;
}

bool SGraph::OutsideDayWindow(double s, const ZUDateTime& d, bool major) const {
  const double tod = s - std::floor(s);
  ZUDateTime w{};
  zu::engine::DecodeSerial(s, m_nDateTimeMode == 2 ? 2 : 1, &w);
  // The weekday comes from decoding s because the walk's date arithmetic does not update nWeekDay.
  const bool weekend = w.nWeekDay == 0 || w.nWeekDay == 6;
  const bool atEnd = major && d.nHour == m_nDayEndHour && d.nMinute == m_nDayEndMinute;
  // The tolerance keeps a tick at the opening time despite rounding and drops one at the closing
  // time.
  return tod < m_dDayStartTime - 1e-9 || tod >= m_dDayEndTime - 1e-9 || weekend || atEnd;
}

// d is a copy, so changes made through the pointer given to FormatDateTickLabel do not reach the
// walk.
void SGraph::DrawDateUnitTick(CDC* dc, int pass, int unit, bool major, int captionUnit, int x, ZUDateTime d,
                              DateAxisText* text) {
  const CRect plot = m_rectGraphArea;
  if (!major) {
    dc->MoveTo(x, plot.bottom - m_nFontHeight / 3);
    dc->LineTo(x, plot.bottom);
    return;
  }
  DrawDateMajorTick(dc, x, pass);
  const int t = m_nXAxisTickLabels;
  if (pass == 1 || !(t == 0 || t == 2)) return;
  char label[45] = {};
  FormatDateTickLabel(unit, label, &d);
  DrawDateTickLabel(dc, x, label, text);
  // The flag lives in the text object shared by the whole walk, so captions accompany the first
  // label alone.
  if (text->captioned) return;
  text->captioned = true;
  DrawDateCaptions(dc, d, label, captionUnit, *text);
}

void SGraph::WalkDateUnit(CDC* dc, int pass, int unit, bool major, int captionUnit, DateAxisText* text) {
  const double lo = m_dXAxisViewMin, hi = m_dXAxisViewMax;
  const bool window = m_nDateTimeXAxis != 0;
  const int mode = m_nDateTimeMode == 2 ? 2 : 1;
  // The day window shifts later dates to the left, so serials past the view's maximum can still
  // fall inside the plot.
  const double end = hi + (window ? 5.0 : 0.0);
  ZUDateTime d{};
  if (!zu::engine::DecodeSerial(lo, mode, &d)) return;
  AlignDateToUnit(unit, &d);
  double s = zu::engine::EncodeSerial(d, mode);
  for (int guard = 0; guard < 200000 && s <= end; ++guard) {
    const double before = s;
    // s decides position and visibility, d the label text. A tick exactly at the view's start is
    // not drawn.
    if (s > lo && !(window && OutsideDayWindow(s, d, major))) {
      const double xf = DateAxisX(s);
      if (!std::isfinite(xf)) break;
      // Clamped first because converting an out-of-range double to int is undefined.
      const int x = static_cast<int>(std::clamp(xf, -1e9, 1e9));
      if (x > m_rectGraphArea.right) break;
      if (x >= m_rectGraphArea.left) DrawDateUnitTick(dc, pass, unit, major, captionUnit, x, d, text);
    }
    StepDateByUnit(unit, &s, &d);
    if (!(s > before)) break;  // a walk that does not move ends
  }
}

void SGraph::DrawDateXAxis(int pass) {
  const double lo = m_dXAxisViewMin, hi = m_dXAxisViewMax;
  // The negated comparison also returns for a NaN minimum.
  if (!(lo >= 1.0) || !std::isfinite(hi)) return;
  const bool window = m_nDateTimeXAxis != 0;
  const DateAxisTimeFormat timeFormat(*this, window);
  double R = hi - lo;
  // The weekend that DateAxisX leaves out takes no room, so it must not count in the choice of
  // units.
  if (window && !m_nZoomed && m_nDateXAxisFirstSunday) R -= 2;
  const zu::charts::DateUnits units = zu::charts::ChooseDateUnits(R, window, m_nZoomed != 0);
  CDC* dc = LayerDC(m_nGridInFrontInUse ? 0 : 3);
  if (!dc) return;
  DateAxisText text;
  // Tenths of a degree: 900 reads upward, 2700 downward.
  text.escapement = m_nPointLabelOrientation ? (m_nXLabelsVertical ? 900 : 2700) : 0;
  text.fh = m_nFontHeight;
  text.fw = m_nFontWidth;
  if (!text.escapement) {
    const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
    const zu::charts::DateLabelFont font = zu::charts::FitDateLabelFont(
        zu::kernel::SaturateToInt(m_dXAxisUnits * units.days), m_nFontHeight, m_nFontWidth, aspect);
    text.fh = font.height;
    text.fw = font.width;
  }
  DrawWithDateAxisObjects(dc, pass, text, [&] {
    // Minor ticks come first, so major ones are drawn over them; passes other than 0 and 1 walk
    // the major unit alone.
    if (pass == 0 || pass == 1) WalkDateUnit(dc, pass, units.minor, false, units.major, &text);
    WalkDateUnit(dc, pass, units.major, true, units.major, &text);
  });
}
