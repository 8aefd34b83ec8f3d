/*
 * Converts between serial day numbers and broken-down calendar dates through the engine's
 * civil-day functions. Both directions work on format 1 days: the other format is mapped to it
 * when decoding and mapped back when encoding. The time of day travels as the fraction of a day.
 */
#include "charts/ChartDates.h"

#include <cmath>
#include <cstdint>

#include "engine/enginedate.h"

namespace zu::charts {

namespace {
// About 0.136 seconds: a time stored a hair below a whole second decodes to that second.
constexpr double kRoundUp = 0.00000157407;
}  // namespace

bool DecodeSerial(double serial, int mode, ZUDateTime* date) {
  if (!date || (mode != ZUSD_FROM1899 && mode != ZUSD_FROMYEAR1)) return false;
  // The nudge comes before the split, so a serial of 1.9999999 becomes day 2 at 00:00:00 instead
  // of day 1 at 23:59:59.
  const double s = serial + kRoundUp;
  if (!std::isfinite(s)) return false;
  double whole = 0.0;
  const double fraction = std::modf(s, &whole);
  if (!(whole > 0.0) || whole > INT32_MAX) return false;
  const int64_t day = static_cast<int64_t>(whole);
  int64_t y = 0;
  int m = 1, d = 1;
  zu::engine::CivilFromDays(zu::engine::ToFormat1(day, mode) - zu::engine::kSerialOf1970, &y, &m, &d);
  date->nYear = static_cast<int32_t>(y - 1900);
  date->nMonth = m;
  date->nDay = d;
  date->nWeekDay = zu::engine::WeekDay(day, mode);
  date->nYearDay = static_cast<int32_t>(zu::engine::DaysFromCivil(y, m, d) - zu::engine::DaysFromCivil(y, 1, 1) + 1);
  const double hours = fraction * 24.0;
  date->nHour = static_cast<int32_t>(hours);
  const double minutes = (hours - date->nHour) * 60.0;
  date->nMinute = static_cast<int32_t>(minutes);
  date->nSecond = static_cast<int32_t>((minutes - date->nMinute) * 60.0);
  return true;
}

double EncodeSerial(const ZUDateTime& date, int mode) {
  // Months beyond the year carry into the next ones.
  int64_t y = static_cast<int64_t>(date.nYear) + 1900;
  int64_t m = date.nMonth;
  // Floor division, since C++ division rounds toward zero: month 14 becomes February of the next
  // year, month 0 December of the year before.
  y += (m - 1) >= 0 ? (m - 1) / 12 : -((12 - m) / 12);
  m = ((m - 1) % 12 + 12) % 12 + 1;
  const int64_t days = zu::engine::DaysFromCivil(y, m, 1) + date.nDay - 1 + zu::engine::kSerialOf1970;
  return static_cast<double>(zu::engine::FromFormat1(days, mode)) + date.nHour / 24.0 + date.nMinute / 1440.0 +
         date.nSecond / 86400.0;
}

}  // namespace zu::charts
