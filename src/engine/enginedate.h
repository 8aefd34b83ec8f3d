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

// A serial date broken down as the exported serial-date functions do it (the same small
// round-up, date fields only for a whole part above 0; year counted from 1900).
inline void DecipherSerial(double serial, ZUDateTime* out, int mode) {
  *out = ZUDateTime{};
  if (mode != 1 && mode != 2) return;
  const double s = serial + 0.00000157407;
  if (!std::isfinite(s)) return;
  double whole = 0.0;
  const double fraction = std::modf(s, &whole);
  if (whole > INT32_MAX || whole < INT32_MIN) return;
  const int64_t day = static_cast<int64_t>(whole);
  if (day > 0) {
    int64_t y = 0;
    int m = 1, d = 1;
    CivilFromDays(ToFormat1(day, mode) - kSerialOf1970, &y, &m, &d);
    out->nMonth = m;
    out->nDay = d;
    out->nYear = static_cast<int32_t>(std::clamp<int64_t>(y - 1900, INT32_MIN, INT32_MAX));
  }
  const double hours = fraction * 24.0;
  out->nHour = static_cast<int32_t>(hours);
  const double minutes = (hours - out->nHour) * 60.0;
  out->nMinute = static_cast<int32_t>(minutes);
  out->nSecond = static_cast<int32_t>((minutes - out->nMinute) * 60.0);
}

}  // namespace zu::engine
