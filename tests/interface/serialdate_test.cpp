/*
 * Checks the conversion of calendar dates and times to serial day numbers and back, in the two
 * formats ZUSD_FROM1899 and ZUSD_FROMYEAR1. Encode and Decode wrap the two exports and fill the
 * output with marker values first, so a test can tell a result that was written from one left
 * alone. Expected serials come from fixed examples or from the calendar of std::chrono, which
 * keeps the library from being measured against itself. The tests share no changing state and can
 * run in any order.
 */
#include <zodorodu.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

namespace chr = std::chrono;

// The year is stored as an offset from 1900, so 2000 becomes 100 and year 1 becomes -1899, while
// months count from 1. Month and day pass through unchecked because some tests need values such as
// month 13 or day 0. The weekday and the day of the year stay 0.
ZUDateTime Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  ZUDateTime d{};
  d.nMonth = month;
  d.nDay = day;
  d.nYear = year - 1900;
  d.nHour = hour;
  d.nMinute = minute;
  d.nSecond = second;
  return d;
}

// Returns -12345.0 when the export wrote nothing; no date used here encodes to that number.
double Encode(const ZUDateTime& d, int mode) {
  double serial = -12345.0;
  ZUcreateserialdate(&serial, &d, mode);
  return serial;
}

// A field still at -7 was not written. The month is the field to ask, since -7 is no month,
// whereas as a year it would mean 1893.
ZUDateTime Decode(double serial, int mode) {
  ZUDateTime d;
  d.nMonth = d.nDay = d.nYear = d.nHour = d.nMinute = d.nSecond = d.nWeekDay = d.nYearDay = -7;
  ZUdecipherserialdate(&serial, &d, mode);
  return d;
}

// Days since 30 December 1899 of a civil date, from the standard library's calendar.
long Format1Days(chr::year_month_day ymd) {
  // With 30 December 1899 as day 0, 31 December is 1 and 1 January 1900 is 2. Earlier dates come
  // out negative.
  static const chr::sys_days kDay0 = chr::year{1899} / chr::December / 30;
  return (chr::sys_days(ymd) - kDay0).count();
}

// Added to a format 1 serial it gives the format 2 serial of the same day: 36526 + 693594 = 730120
// for 1 January 2000.
constexpr long kFormat2Shift = 693594;

}  // namespace

TEST(SerialDate, EncodesTheDocumentedExamples) {
  struct Case {
    int year, month, day;
    int mode;
    double serial;
  } cases[] = {
      {1900, 1, 1, ZUSD_FROM1899, 2.0},      {2000, 2, 29, ZUSD_FROM1899, 36585.0},
      {1899, 12, 31, ZUSD_FROM1899, 1.0},    {2000, 1, 1, ZUSD_FROM1899, 36526.0},
      {1, 1, 1, ZUSD_FROMYEAR1, 1.0},        {2000, 1, 1, ZUSD_FROMYEAR1, 730120.0},
      {1900, 1, 1, ZUSD_FROMYEAR1, 693596.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " mode " << c.mode);
    // Whole day numbers of this size are exact in a double, so they are compared without a
    // tolerance.
    EXPECT_EQ(Encode(Date(c.year, c.month, c.day), c.mode), c.serial);
  }
  EXPECT_EQ(Encode(Date(2000, 1, 1), ZUSD_FROMYEAR1) - Encode(Date(2000, 1, 1), ZUSD_FROM1899), 693594.0);
}

// 1900 and 2100 are common years, 2000 and 2004 leap years. If 1900 were given a 29 February, its
// gap from 28 February to 1 March would be 2.
TEST(SerialDate, MarchFollowsFebruaryByTheLeapRule) {
  struct Case {
    int year;
    double gap;
  } cases[] = {{1900, 1.0}, {2000, 1.0}, {2004, 1.0}, {2100, 1.0}};
  for (const Case& c : cases) {
    int lastFeb = (c.year % 4 == 0 && c.year % 100 != 0) || c.year % 400 == 0 ? 29 : 28;
    SCOPED_TRACE(c.year);
    EXPECT_EQ(Encode(Date(c.year, 3, 1), 1) - Encode(Date(c.year, 2, lastFeb), 1), c.gap);
    // Day 0 is the last day of the month before; a day past the end counts on.
    EXPECT_EQ(Encode(Date(c.year, 3, 0), 1), Encode(Date(c.year, 2, lastFeb), 1));
    EXPECT_EQ(Encode(Date(c.year, 2, lastFeb + 1), 1), Encode(Date(c.year, 3, 1), 1));
  }
}

// 36526 is 1 January 2000, and 0.75 of a day is 18 hours. The weekday counts from Sunday as 0, so
// 6 is Saturday, and the day of the year counts from 1.
TEST(SerialDate, DecodesTheDocumentedExample) {
  ZUDateTime d = Decode(36526.75, ZUSD_FROM1899);
  EXPECT_EQ(d.nMonth, 1);
  EXPECT_EQ(d.nDay, 1);
  EXPECT_EQ(d.nYear, 100);
  EXPECT_EQ(d.nHour, 18);
  EXPECT_EQ(d.nMinute, 0);
  EXPECT_EQ(d.nSecond, 0);
  EXPECT_EQ(d.nWeekDay, 6);
  EXPECT_EQ(d.nYearDay, 1);
}

// The fraction is still decoded, 0.5 to 12:00:00, while the five date fields keep their marker.
// Negative zero behaves like zero.
TEST(SerialDate, AWholePartOfZeroOrLessWritesOnlyTheTime) {
  struct Case {
    double serial;
    int mode;
    int hour, minute, second;
  } cases[] = {{0.5, ZUSD_FROM1899, 12, 0, 0}, {0.25, ZUSD_FROMYEAR1, 6, 0, 0}, {-0.0, ZUSD_FROM1899, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    ZUDateTime d = Decode(c.serial, c.mode);
    EXPECT_EQ(d.nHour, c.hour);
    EXPECT_EQ(d.nMinute, c.minute);
    EXPECT_EQ(d.nSecond, c.second);
    for (int field : {d.nMonth, d.nDay, d.nYear, d.nWeekDay, d.nYearDay}) EXPECT_EQ(field, -7);
  }
}

TEST(SerialDate, OtherFormatCodesAndNullPointersWriteNothing) {
  for (int mode : {0, 3, 4, -1, 1000}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(Encode(Date(2000, 1, 1), mode), -12345.0);
    ZUDateTime d = Decode(36526.75, mode);
    for (int field : {d.nMonth, d.nDay, d.nYear, d.nHour, d.nMinute, d.nSecond, d.nWeekDay, d.nYearDay})
      EXPECT_EQ(field, -7);
  }
  // Each call gets one null and one good pointer. The second could overwrite serial, which is why
  // its value is checked at the end.
  ZUDateTime d = Date(2000, 1, 1);
  double serial = 1.0;
  ZUcreateserialdate(nullptr, &d, 1);
  ZUcreateserialdate(&serial, nullptr, 1);
  ZUdecipherserialdate(nullptr, &d, 1);
  ZUdecipherserialdate(&serial, nullptr, 1);
  EXPECT_EQ(serial, 1.0);
}

// Unlike a whole part of zero, these leave the time unwritten too. The finite ones lie outside the
// signed 32-bit range; 4294967296 is 2^32, which would wrap to 0 if cut to 32 bits.
TEST(SerialDate, SerialsThatCannotBeDecodedWriteNothing) {
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e300, -1e300, 4294967296.0, -3e9};
  for (double serial : bad) {
    for (int mode : {ZUSD_FROM1899, ZUSD_FROMYEAR1}) {
      SCOPED_TRACE(testing::Message() << serial << " mode " << mode);
      ZUDateTime d = Decode(serial, mode);
      for (int field : {d.nMonth, d.nDay, d.nYear, d.nHour, d.nMinute, d.nSecond, d.nWeekDay, d.nYearDay})
        EXPECT_EQ(field, -7);
    }
  }
}

TEST(SerialDate, DecodingFarOutsideTheExactRangeStaysInsideTheMonthTables) {
  // Whole parts up to the 32-bit limit, in both formats: whatever is written is a real
  // month and day, or the date fields are left alone.
  for (int mode : {ZUSD_FROM1899, ZUSD_FROMYEAR1}) {
    // Growing steps reach the limit in under sixty serials, and most of them carry a fraction.
    for (double serial = 1.0; serial < 2147483647.0; serial = serial * 1.37 + 11.0) {
      ZUDateTime d = Decode(serial, mode);
      // The month still holds its marker, so the date was left alone and there is nothing to
      // bound.
      if (d.nMonth == -7) continue;
      SCOPED_TRACE(testing::Message() << serial << " mode " << mode);
      EXPECT_GE(d.nMonth, 1);
      EXPECT_LE(d.nMonth, 12);
      EXPECT_GE(d.nDay, 1);
      EXPECT_LE(d.nDay, 31);
      EXPECT_GE(d.nYearDay, 1);
      EXPECT_LE(d.nYearDay, 366);
      EXPECT_GE(d.nWeekDay, 0);
      EXPECT_LE(d.nWeekDay, 6);
    }
  }
}

TEST(SerialDate, EncodingAMonthBeyondDecemberCountsOnButStopsAtTheTable) {
  // Month 13 is January of the next year; later months add no more than the whole year.
  EXPECT_EQ(Encode(Date(1999, 13, 1), 1), Encode(Date(2000, 1, 1), 1));
  // The days added stop at 365: 1 January 1999 is 36161, so months 13 and 1000 both give 36526.
  EXPECT_EQ(Encode(Date(1999, 1000, 1), 1), Encode(Date(1999, 13, 1), 1));
  // A month below 1 counts as January.
  EXPECT_EQ(Encode(Date(2000, -5, 1), 1), Encode(Date(2000, 1, 1), 1));
}

TEST(SerialDate, EveryDayOfTheExactRangesMatchesTheCivilCalendar) {
  struct Range {
    int mode;
    chr::year_month_day first, last;
    long shift;
  } ranges[] = {
      {ZUSD_FROM1899, chr::year{1899} / 12 / 31, chr::year{3395} / 12 / 31, 0},
      {ZUSD_FROMYEAR1, chr::year{1505} / 1 / 1, chr::year{3011} / 12 / 31, kFormat2Shift},
  };
  // Stopping after five failures per range keeps one systematic error from flooding the log with
  // thousands of days.
  for (const Range& r : ranges) {
    int failures = 0;
    for (chr::sys_days day = r.first; day <= chr::sys_days(r.last) && failures < 5; day += chr::days{1}) {
      chr::year_month_day ymd(day);
      int year = static_cast<int>(ymd.year());
      int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
      int dom = static_cast<int>(static_cast<unsigned>(ymd.day()));
      double expected = static_cast<double>(Format1Days(ymd) + r.shift);
      ZUDateTime in = Date(year, month, dom);
      // Decoding starts from the calendar's serial, not from Encode's result, so an error in one
      // direction cannot hide one in the other.
      ZUDateTime out = Decode(expected, r.mode);
      int weekday = static_cast<int>(chr::weekday(day).c_encoding());
      // The difference is 0 on 1 January, while nYearDay starts at 1.
      int yearday = static_cast<int>((day - chr::sys_days(ymd.year() / 1 / 1)).count()) + 1;
      bool ok = Encode(in, r.mode) == expected && out.nMonth == month && out.nDay == dom &&
                out.nYear == year - 1900 && out.nWeekDay == weekday && out.nYearDay == yearday &&
                out.nHour == 0 && out.nMinute == 0 && out.nSecond == 0;
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "mode " << r.mode << " " << year << "-" << month << "-" << dom << ": serial "
                      << Encode(in, r.mode) << " (want " << expected << "), decoded " << out.nYear + 1900
                      << "-" << out.nMonth << "-" << out.nDay << " weekday " << out.nWeekDay << " (want "
                      << weekday << ") yearday " << out.nYearDay << " (want " << yearday << ")";
      }
    }
  }
}

// Encoding is checked up to year 9999, well past the years for which the test above also requires
// exact decoding.
TEST(SerialDate, EncodingIsExactFromTheStartOfEachFormat) {
  // Format 2 from 1 January of year 1, format 1 from 31 December 1899, to year 9999.
  struct Range {
    int mode;
    chr::year_month_day first;
    long shift;
  } ranges[] = {{ZUSD_FROMYEAR1, chr::year{1} / 1 / 1, kFormat2Shift}, {ZUSD_FROM1899, chr::year{1899} / 12 / 31, 0}};
  for (const Range& r : ranges) {
    int failures = 0;
    for (chr::sys_days day = r.first; day <= chr::sys_days(chr::year{9999} / 12 / 31) && failures < 5;
         day += chr::days{1}) {
      chr::year_month_day ymd(day);
      // Before 1899 the day count is negative and the shift lifts it: 1 January of year 1 is
      // -693593 + 693594 = 1.
      double expected = static_cast<double>(Format1Days(ymd) + r.shift);
      double got = Encode(Date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                               static_cast<int>(static_cast<unsigned>(ymd.day()))),
                          r.mode);
      if (got != expected) {
        ++failures;
        ADD_FAILURE() << "mode " << r.mode << " " << static_cast<int>(ymd.year()) << "-"
                      << static_cast<unsigned>(ymd.month()) << "-" << static_cast<unsigned>(ymd.day())
                      << ": " << got << " want " << expected;
      }
    }
  }
}

// Most seconds have no exact fraction of a day, so decoding has to round. The larger the whole
// part, the coarser the fraction: in year 3000 of format 2 it passes 2^20, which leaves steps of
// 2^-32 day, about 0.00002 seconds.
TEST(SerialDate, EverySecondOfADayComesBackUnchanged) {
  for (int mode : {ZUSD_FROM1899, ZUSD_FROMYEAR1}) {
    for (int year : {1900, 2000, 3000}) {
      int failures = 0;
      for (int t = 0; t < 86400 && failures < 5; ++t) {
        // Splits the second of the day: 3661 becomes 1:01:01.
        ZUDateTime in = Date(year, 7, 15, t / 3600, t / 60 % 60, t % 60);
        ZUDateTime out = Decode(Encode(in, mode), mode);
        // The date is compared as well, since rounding 23:59:59 upwards would move it to the 16th.
        if (out.nHour != in.nHour || out.nMinute != in.nMinute || out.nSecond != in.nSecond ||
            out.nDay != 15 || out.nMonth != 7 || out.nYear != in.nYear) {
          ++failures;
          ADD_FAILURE() << "mode " << mode << " year " << year << " " << in.nHour << ":" << in.nMinute << ":"
                        << in.nSecond << " came back " << out.nHour << ":" << out.nMinute << ":" << out.nSecond;
        }
      }
    }
  }
}
