// Serial dates: a double whose whole part counts days and whose fraction is the time of day.
//
// The arithmetic follows the library's historic formulas exactly (a year estimated by
// dividing by 365 and corrected once), so that serials stored by hosts keep decoding to the
// same fields. Inputs from outside are guarded: non-finite and huge serials, months outside
// the tables and days that fall outside the decoded year write nothing rather than read past
// the month tables.
#include <zodorodu.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int kMonthDays[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// About 0.136 seconds, so that a time stored a hair below a whole second still decodes to
// that second.
constexpr double kRoundUp = 0.00000157407;

constexpr int64_t kFormat2Offset = 693135;  // 365 days for each of the years 1 to 1899

bool IsLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The leap days counted up to year n (n / 4 + n / 400 - n / 100, truncating toward zero).
int64_t LeapTerm(int64_t n) { return n / 4 + n / 400 - n / 100; }

}  // namespace

ZU_API void ZUcreateserialdate(double* lpdSerial, const ZUDateTime* lpDateTime, int32_t nMode) {
  if (!lpdSerial || !lpDateTime) return;
  if (nMode != ZUSD_FROM1899 && nMode != ZUSD_FROMYEAR1) return;
  const int64_t y = lpDateTime->nYear;
  const int64_t before = y + 1899;  // the year before, counted from year 0
  int64_t days = 365 * y;
  if (nMode == ZUSD_FROM1899)
    days += LeapTerm(before) - 459;
  else
    days += kFormat2Offset + LeapTerm(before);
  // Months before the record's month; a month beyond December counts on over the whole year
  // but never past the table.
  const int* lengths = kMonthDays[IsLeap(y + 1900) ? 1 : 0];
  const int64_t monthsBefore = lpDateTime->nMonth - int64_t{1};
  for (int64_t m = 0; m < monthsBefore && m < 12; ++m) days += lengths[m];
  days += lpDateTime->nDay;  // day 0 is the last day of the month before
  double serial = static_cast<double>(days);
  serial += lpDateTime->nHour / 24.0;
  serial += lpDateTime->nMinute / 1440.0;
  serial += lpDateTime->nSecond / 86400.0;
  *lpdSerial = serial;
}

ZU_API void ZUdecipherserialdate(const double* lpdSerial, ZUDateTime* lpDateTime, int32_t nMode) {
  if (!lpdSerial || !lpDateTime) return;
  if (nMode != ZUSD_FROM1899 && nMode != ZUSD_FROMYEAR1) return;
  const double s = *lpdSerial + kRoundUp;
  if (!std::isfinite(s)) return;
  double whole = 0.0;
  const double fraction = std::modf(s, &whole);
  if (whole > INT32_MAX || whole < INT32_MIN) return;
  const int64_t w = static_cast<int64_t>(whole);

  if (w > 0) {
    const int64_t estimate = w / 365;
    int64_t yearField;
    int64_t dayOfYear;
    if (nMode == ZUSD_FROM1899) {
      dayOfYear = w - 365 * estimate - (LeapTerm(estimate + 1899) - 459);
      yearField = estimate;
    } else {
      dayOfYear = w - 365 * estimate + 365 - LeapTerm(estimate - 1);
      yearField = estimate - 1900;
    }
    if (dayOfYear < 1) {  // the single correction of the estimate
      yearField -= 1;
      dayOfYear += 365;
      if (IsLeap(yearField + 1900)) dayOfYear += 1;
    }
    const bool leap = IsLeap(yearField + 1900);
    // Far outside the exact range one correction is not enough; such a day has no month.
    if (dayOfYear >= 1 && dayOfYear <= (leap ? 366 : 365)) {
      const int* lengths = kMonthDays[leap ? 1 : 0];
      int month = 0;
      int64_t daysBefore = 0;
      while (month < 11 && daysBefore + lengths[month] < dayOfYear) daysBefore += lengths[month++];
      const int64_t day = dayOfYear - daysBefore;
      ++month;
      // Zeller-style weekday; January and February count as months 13 and 14 of the year
      // before, and the year is the full year number.
      int64_t r = yearField + 1900;
      int64_t m = month;
      if (m < 3) {
        m += 12;
        r -= 1;
      }
      int64_t wd = (day + (26 * (m + 1)) / 10 + (125 * r) / 100 - r / 100 + r / 400 - 1) % 7;
      if (wd < 0) wd += 7;
      lpDateTime->nMonth = month;
      lpDateTime->nDay = static_cast<int32_t>(day);
      lpDateTime->nYear = static_cast<int32_t>(yearField);
      lpDateTime->nWeekDay = static_cast<int32_t>(wd);
      lpDateTime->nYearDay = static_cast<int32_t>(dayOfYear);
    }
  }

  const double hours = fraction * 24.0;
  const int32_t hour = static_cast<int32_t>(hours);
  const double minutes = (hours - hour) * 60.0;
  const int32_t minute = static_cast<int32_t>(minutes);
  const double seconds = (minutes - minute) * 60.0;
  lpDateTime->nHour = hour;
  lpDateTime->nMinute = minute;
  lpDateTime->nSecond = static_cast<int32_t>(seconds);
}
