// Calendar arithmetic of serial dates for the engine: days since 30 December 1899 (format 1)
// or that count plus 693594 (format 2, from the year 1), on the proleptic Gregorian calendar.
// Only whole days are handled; callers keep the fraction themselves.
#pragma once

#include <zodorodu.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace zu::engine {

inline constexpr int64_t kFormat2DayOffset = 693594;

// Days from 1970-01-01 of a civil date (any month >= 1 day, days beyond the month carry on).
inline int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = (m + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

inline void CivilFromDays(int64_t z, int64_t* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = yoe + era * 400 + (*m <= 2);
}

// Serial day (format 1) of 1970-01-01.
inline constexpr int64_t kSerialOf1970 = 25569;

inline int64_t ToFormat1(int64_t day, int mode) { return mode == 2 ? day - kFormat2DayOffset : day; }
inline int64_t FromFormat1(int64_t day, int mode) { return mode == 2 ? day + kFormat2DayOffset : day; }

// Weekday of a whole serial day: 0 Sunday .. 6 Saturday.
inline int WeekDay(int64_t day, int mode) {
  int64_t w = (ToFormat1(day, mode) - 1) % 7;
  if (w < 0) w += 7;
  return static_cast<int>(w);
}

// The same day of the month in the next month; a day beyond that month's length carries over.
inline int64_t NextMonthSameDay(int64_t day, int mode) {
  int64_t y = 0;
  int m = 1, d = 1;
  CivilFromDays(ToFormat1(day, mode) - kSerialOf1970, &y, &m, &d);
  if (++m > 12) {
    m = 1;
    ++y;
  }
  const int64_t first = DaysFromCivil(y, m, 1) + kSerialOf1970;
  return FromFormat1(first + d - 1, mode);
}

// Serials are rounded up by about 0.136 seconds, so that a time stored a hair below a whole
// second decodes to that second (as the exported serial-date functions do).
inline constexpr double kSerialRoundUp = 0.00000157407;

inline void TimeOfDay(double fraction, ZUDateTime* out) {
  const double hours = fraction * 24.0;
  out->nHour = static_cast<int32_t>(hours);
  const double minutes = (hours - out->nHour) * 60.0;
  out->nMinute = static_cast<int32_t>(minutes);
  out->nSecond = static_cast<int32_t>((minutes - out->nMinute) * 60.0);
}

// Fills date from a serial (year counted from 1900, weekday and day of the year included);
// FALSE, date untouched, for a serial that is not finite, not above 0 or beyond 32 bits, or
// an unknown format.
inline bool DecodeSerial(double serial, int mode, ZUDateTime* date) {
  if (!date || (mode != 1 && mode != 2)) return false;
  const double s = serial + kSerialRoundUp;
  if (!std::isfinite(s)) return false;
  double whole = 0.0;
  const double fraction = std::modf(s, &whole);
  if (!(whole > 0.0) || whole > INT32_MAX) return false;
  const int64_t day = static_cast<int64_t>(whole);
  int64_t y = 0;
  int m = 1, d = 1;
  CivilFromDays(ToFormat1(day, mode) - kSerialOf1970, &y, &m, &d);
  date->nYear = static_cast<int32_t>(y - 1900);
  date->nMonth = m;
  date->nDay = d;
  date->nWeekDay = WeekDay(day, mode);
  date->nYearDay = static_cast<int32_t>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1) + 1);
  TimeOfDay(fraction, date);
  return true;
}

// The serial of a date (month and day may run past their ranges and carry on).
inline double EncodeSerial(const ZUDateTime& date, int mode) {
  // Months beyond the year carry into the next ones.
  int64_t y = static_cast<int64_t>(date.nYear) + 1900;
  int64_t m = date.nMonth;
  y += (m - 1) >= 0 ? (m - 1) / 12 : -((12 - m) / 12);
  m = ((m - 1) % 12 + 12) % 12 + 1;
  const int64_t days = DaysFromCivil(y, m, 1) + date.nDay - 1 + kSerialOf1970;
  return static_cast<double>(FromFormat1(days, mode)) + date.nHour / 24.0 + date.nMinute / 1440.0 +
         date.nSecond / 86400.0;
}

// A serial broken down for texts: all zero for an unknown format or a serial beyond 32 bits,
// only the time of day for a whole part of 0 or below.
inline void DecipherSerial(double serial, ZUDateTime* out, int mode) {
  *out = ZUDateTime{};
  if (mode != 1 && mode != 2) return;
  if (DecodeSerial(serial, mode, out)) return;
  const double s = serial + kSerialRoundUp;
  if (!std::isfinite(s)) return;
  double whole = 0.0;
  const double fraction = std::modf(s, &whole);
  if (whole > INT32_MAX || whole < INT32_MIN) return;
  TimeOfDay(fraction, out);
}

}  // namespace zu::engine
