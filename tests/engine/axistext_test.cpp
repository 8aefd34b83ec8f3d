// Tick steps, decimals and formats, prefix/suffix counts, tick-label texts and date labels.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/BaseGrph.h"
#include "engine/axistext.h"

using namespace zu::engine;

namespace {

// Checks the functions that turn an axis span into tick steps and number formats, and those that
// turn tick values and dates into label texts. Most cases sit in tables of literal input and
// expected output, run in a loop whose failure message names the row. Steps pass through these
// functions as hundredths, so a major value of 100 is a step of 1 on the axis. The date cases
// share a fixture whose graph object supplies the separators and the time settings that the
// formatter reads, so these must be set before a label is asked for.
TEST(TickStep, FirstStepGivesFiveToTwentyFiveSteps) {
  struct Case { double span; double major; };
  // A span of 30 gives 500, a step of 5 and so 6 steps. Spans 25 and 2500 land exactly on the
  // upper limit of 25 steps, and 251 lands just above the lower one: 251 / 50 = 5.02.
  const Case cases[] = {
      {10, 100}, {30, 500}, {80, 1000}, {25, 100}, {1, 10}, {0.3, 5}, {2500, 10000},
      {251, 5000}, {7.5, 100}, {1e-9, 1e-8}, {1e12, 1e13},
  };
  for (const Case& c : cases) {
    const double m = FirstTickStep(c.span);
    EXPECT_NEAR(m, c.major, c.major * 1e-9) << "span " << c.span;
    // Dividing by 100 turns the returned hundredths back into axis units before the steps are
    // counted.
    const double steps = c.span / (m / 100.0);
    EXPECT_GE(steps, 5.0 - 1e-9) << c.span;
    EXPECT_LE(steps, 25.0 + 1e-9) << c.span;
  }
}

// Zero, negative, NaN and infinite spans all fall back to 100, a step of 1, so callers still get a
// step they can divide by.
TEST(TickStep, FirstStepOfUnusableSpansIsOne) {
  for (double span : {0.0, -5.0, double(NAN), double(INFINITY)}) EXPECT_EQ(FirstTickStep(span), 100.0) << span;
}

TEST(TickStep, BinaryFractionsOfNiceSteps) {
  struct Case { double major; double rounded; double minor; };
  // A step of 0.1 (10) becomes 1/8 (12.5), and its minor step of 0.02 becomes 1/32 (3.125). Very
  // small majors stop at 1/64 (1.5625) with a minor of 1/128, as the rows for 0.5, 0.2 and 0.1
  // show.
  const Case cases[] = {
      {10, 12.5, 3.125}, {20, 25, 6.25}, {50, 50, 12.5}, {5, 6.25, 3.125},
      {1, 3.125, 1.5625}, {2, 3.125, 1.5625}, {0.5, 1.5625, 0.78125}, {0.1, 1.5625, 0.78125},
      {0.2, 1.5625, 0.78125},
  };
  for (const Case& c : cases) {
    // Both values are read and overwritten in place, so each row needs fresh copies.
    double major = c.major, minor = c.major / 5;
    RoundToBinaryFraction(&major, &minor);
    EXPECT_NEAR(major, c.rounded, 1e-12) << c.major;
    EXPECT_NEAR(minor, c.minor, 1e-12) << c.major;
  }
}

TEST(TickStep, DecimalsAndFormats) {
  struct Case {
    TickScale scale;
    double major, minor;
    int decimalsField;
    const char* format;
  };
  TickScale manual25;
  manual25.manual = true;
  manual25.manualMajor = 2.5;
  manual25.manualMinor = 0.5;
  manual25.units = 1;
  manual25.room = 10;
  TickScale binary;
  binary.span = 1;
  binary.binary = true;
  // With fitting off the step depends on the span alone: a span of 10 stays at 100 with minor 20,
  // while the fitting test below gets 250 and 50 from the same span.
  binary.fit = false;
  TickScale zeroPad;
  zeroPad.span = 10;
  zeroPad.fit = false;
  zeroPad.zeroPadded = true;
  TickScale least;
  least.span = 10;
  least.fit = false;
  // The minimum shows up only in the format: the row expects "%.4f" while decimalsField stays 0.
  least.leastDecimals = 4;
  TickScale tiny;
  tiny.manual = true;
  tiny.manualMajor = 1e-12;
  tiny.manualMinor = 1e-12;
  TickScale huge;
  huge.manual = true;
  huge.manualMajor = 1e300;
  huge.manualMinor = 1e300;
  const Case cases[] = {
      {manual25, 250, 50, 2, "%.1f"},
      {binary, 12.5, 3.125, 5, "%.4f"},  // 0.125: three significant decimals become four
      {zeroPad, 100, 20, 0, "%03.0f"},
      {least, 100, 20, 0, "%.4f"},
      {tiny, 1e-10, 1e-10, 0, "%.0f"},  // below "%.7f" resolution: labelled without decimals
      {huge, 1e302, 1e302, 0, "%.0f"},
  };
  for (const Case& c : cases) {
    char format[16];
    TickStep t = ChooseTickStep(c.scale, format, sizeof format);
    EXPECT_NEAR(t.major, c.major, c.major * 1e-9);
    EXPECT_NEAR(t.minor, c.minor, c.minor * 1e-9);
    EXPECT_EQ(t.decimalsField, c.decimalsField) << c.format;
    EXPECT_STREQ(format, c.format);
  }
}

TEST(TickStep, FittingLoopGrowsCrowdedMinorsAndShrinksLongMajors) {
  TickScale s;
  s.span = 10;
  // Ten data units at 300 each fill the 3000 of room. The expected major step of 2.5 is then 750
  // units long and the minor step of 0.5 is 150. Passing a null format with size 0 asks for the
  // steps alone.
  s.units = 300;  // an X axis 3000 units long
  s.room = 3000;
  TickStep t = ChooseTickStep(s, nullptr, 0);
  EXPECT_DOUBLE_EQ(t.major, 250);
  EXPECT_DOUBLE_EQ(t.minor, 50);

  // The same span on a 500-unit axis: grown to 2.5, then halved until the major step is at
  // most half the axis.
  s.room = 500;
  // Only the room changed, so a data unit still measures 300. A step of 2.5 would take 750 of the
  // 500 available; the expected 0.5 takes 150, below the half-axis limit of 250.
  t = ChooseTickStep(s, nullptr, 0);
  EXPECT_DOUBLE_EQ(t.major, 50);
  EXPECT_DOUBLE_EQ(t.minor, 25);

  TickScale bands;
  bands.span = 100;
  bands.bands = true;
  t = ChooseTickStep(bands, nullptr, 0);
  EXPECT_DOUBLE_EQ(t.major, 1000);  // ten bands of 10 stay
  bands.span = 1000;
  bands.manual = false;
  t = ChooseTickStep(bands, nullptr, 0);
  // For the wider span only the number of bands is bounded, from 6 to 14, so the exact step may
  // change without failing here.
  const double n = bands.span / (t.major / 100);
  EXPECT_GE(n, 6);
  EXPECT_LE(n, 14);
}

// With such units a tick's length on the axis is zero, negative, NaN or vanishingly small, so
// growing the step cannot be relied on to reach a usable length. The call has to return anyway,
// and only a finite major step is promised, not a particular one.
TEST(TickStep, BadUnitsEndWithinTheRoundLimit) {
  for (double units : {0.0, -1.0, double(NAN), 1e-300}) {
    TickScale s;
    s.span = 10;
    s.units = units;
    s.room = 100;
    TickStep t = ChooseTickStep(s, nullptr, 0);
    EXPECT_TRUE(std::isfinite(t.major)) << units;
  }
}

TEST(PrefixSuffix, Counts) {
  struct Case { const char* text; int prefix, suffix, mask; bool sep; const char* shownPrefix; const char* shownSuffix; };
  // The bar divides prefix from suffix, and text without a bar yields neither. The counts cover
  // the raw text, the displayed strings do not: "$,|" counts 2 but shows "$", its comma becoming
  // the separator flag, and "|0.00" counts 4 but shows nothing. With two bars the middle part is
  // dropped.
  const Case cases[] = {
      {"", 0, 0, 0, false, "", ""},
      {"$,|", 2, 0, 0, true, "$", ""},
      {"|0.00", 0, 4, 4, false, "", ""},
      {"$|%", 1, 1, 0, false, "$", "%"},
      {"|", 0, 0, 0, false, "", ""},
      {"a|b|cd", 1, 2, 0, false, "a", "cd"},
      {"| kg", 0, 3, 0, false, "", " kg"},
      {"USD ", 0, 0, 0, false, "", ""},
  };
  for (const Case& c : cases) {
    PrefixSuffixCounts n = CountPrefixSuffix(c.text);
    EXPECT_EQ(n.prefixLength, c.prefix) << c.text;
    EXPECT_EQ(n.suffixLength, c.suffix) << c.text;
    EXPECT_EQ(n.maskDecimals, c.mask) << c.text;
    EXPECT_EQ(n.separators, c.sep) << c.text;
    std::string p, s;
    // The counts from the first call are an input here, so they must come from the same text.
    DisplayedPrefixSuffix(c.text, n, &p, &s);
    EXPECT_EQ(p, c.shownPrefix) << c.text;
    EXPECT_EQ(s, c.shownSuffix) << c.text;
  }
}

TEST(MaxIntegerDigits, LongerTextAndOverflow) {
  struct Case { double min, max; int power; int log; int expected; };
  // The sign counts, so -12000 gives 6, and values are rounded first, so 9.6 counts as "10". An
  // end of 15 digits or more is left out: 1e14 with 1 gives 1, and when both ends are too long the
  // result is -1.
  const Case cases[] = {
      {0, 12000, 0, 0, 5}, {-12000, 5, 0, 0, 6}, {0.4, 9.6, 0, 0, 2}, {1, 2, 3, 1, 1},
      {1, 2, 3, 0, 1},     {1e13, 1, 0, 0, 14},  {1e14, 1, 0, 0, 1}, {1e14, -1e14, 0, 0, -1}, {1e300, 1e300, 0, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BaseGrph::MaxIntegerDigits(c.min, c.max, c.power, c.log), c.expected) << c.min << " " << c.max;
}

TEST(TickLabel, LinearTexts) {
  struct Case { double value; const char* format; int sep; bool frac; double major; char dec; const char* ps; const char* text; };
  // The decimal character does not affect the grouping, hence "12,345,5". A fraction appears when
  // the major step is a binary one, so 0.4 with a major of 0.2 keeps its decimals, and a whole
  // value such as 2.0 drops the fraction part.
  const Case cases[] = {
      {12345.5, "%.1f", 1, false, 1, '.', "", "12,345.5"},
      {12345.5, "%.1f", 1, false, 1, ',', "", "12,345,5"},
      {-1234567, "%.0f", 2, false, 1, '.', "", "-1,234,567"},
      {1234567890, "%.0f", 3, false, 1, '.', "", "1,234,567,890"},
      {999, "%.0f", 1, false, 1, '.', "", "999"},
      {0.75, "%.4f", 0, true, 0.25, '.', "", "0 3/4"},
      {1.5, "%.4f", 0, true, 0.25, '.', "", "1 1/2"},
      {2.0, "%.4f", 0, true, 0.25, '.', "", "2"},
      {0.4, "%.1f", 0, true, 0.2, '.', "", "0.4"},
      {2.375, "%.4f", 0, true, 0.125, '.', "", "2 3/8"},
      {0.015625, "%.6f", 0, true, 0.015625, '.', "", "0 1/64"},
      {12000, "%.0f", 1, false, 1, '.', "$,|", "$12,000"},
      {12.3456, "%.4f", 0, false, 1, '.', "|0.00", "12.3456"},
      {5, "%.0f", 0, false, 1, '.', "$|%", "$5%"},
      {1e20, "%.2f", 0, false, 1, '.', "", "100000000000000"},  // cut to 15 characters
  };
  for (const Case& c : cases) {
    LinearLabelRule r;
    r.format = c.format;
    r.separators = c.sep;
    r.fractions = c.frac;
    r.major = c.major;
    r.decimal = c.dec;
    r.prefixSuffix = c.ps;
    EXPECT_EQ(LinearTickLabel(c.value, r), c.text) << c.value;
  }
}

TEST(TickLabel, LogAndStationTexts) {
  // The first argument is the digit and the second the power of ten: 3 and 2 give 300. A digit of
  // 10 stands for the bare power, so 10 and 3 give 1000, not 10000. Values below one have no
  // leading zero.
  EXPECT_EQ(LogTickNumber(10, 0), "1");
  EXPECT_EQ(LogTickNumber(10, 3), "1000");
  EXPECT_EQ(LogTickNumber(3, 2), "300");
  EXPECT_EQ(LogTickNumber(5, -2), ".05");
  EXPECT_EQ(LogTickNumber(10, -2), ".01");
  // A huge exponent must give a bounded text instead of one zero per power.
  EXPECT_LE(LogTickNumber(10, 100000).size(), 332u);
  // The plus goes before the last two digits ahead of the decimal point. With fewer digits the
  // left side becomes 0, and the right side is not padded: "5.0" gives "0+5.0".
  EXPECT_EQ(StationLabel("1250"), "12+50");
  EXPECT_EQ(StationLabel("005"), "0+05");
  EXPECT_EQ(StationLabel("5.0"), "0+5.0");
  EXPECT_EQ(StationLabel("12345.6"), "123+45.6");
}

class DateLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::strcpy(g.m_szTimeSep, ":");
    std::strcpy(g.m_szAM, "am");
    std::strcpy(g.m_szPM, "pm");
    g.m_nObjectType = kObjectGraph;
  }
  std::string Label(int unit, int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    // Months count from 1 and years from 1900, so 1999 is passed as 99.
    ZUDateTime dt = {m, d, y - 1900, h, mi, s, 0, 0};
    char out[45];
    // The marker text lets a call that writes nothing be told from one that writes an empty label.
    std::strcpy(out, "untouched");
    g.FormatDateTickLabel(unit, out, &dt);
    return out;
  }
  BaseGrph g;
};

TEST_F(DateLabelTest, TextsByUnitClass) {
  struct Case { int timeFormat; int leadingZero; int unit; int y, m, d, h, mi, s; const char* text; };
  // Month units add the year in January only, with 1905 shortened to "5". In the hour and minute
  // rows midnight shows the day instead of a time. A time format of 1 puts the weekday or month
  // before the day and uses 24-hour times; unit 17 shows 24-hour times even with format 0.
  const Case cases[] = {
      {0, 0, 0, 1999, 5, 3, 0, 0, 0, "1999"},
      {0, 0, 5, 2000, 1, 1, 0, 0, 0, "Jan 2000"},
      {0, 0, 6, 1999, 1, 1, 0, 0, 0, "Jan 99"},
      {0, 0, 5, 1905, 1, 1, 0, 0, 0, "Jan 5"},
      {0, 0, 5, 1999, 3, 1, 0, 0, 0, "Mar"},
      {0, 0, 7, 1999, 3, 15, 0, 0, 0, "15 Mon"},
      {1, 0, 7, 1999, 3, 15, 0, 0, 0, "Mon 15"},
      {0, 0, 8, 1999, 4, 1, 0, 0, 0, "1 Apr"},
      {1, 0, 8, 1999, 4, 1, 0, 0, 0, "Apr 1"},
      {0, 0, 7, 2000, 2, 29, 0, 0, 0, "29 Tue"},
      {0, 0, 9, 1999, 3, 15, 0, 0, 0, "15 Mon"},
      {0, 0, 9, 1999, 3, 15, 12, 0, 0, "12pm"},
      {0, 1, 10, 1999, 3, 15, 9, 0, 0, "09am"},
      {0, 0, 11, 1999, 3, 15, 15, 0, 0, "3pm"},
      {1, 0, 12, 1999, 3, 15, 14, 0, 0, "14:00"},
      {0, 0, 13, 1999, 3, 15, 0, 30, 0, "0:30"},
      {0, 1, 13, 1999, 3, 15, 0, 30, 0, "00:30"},
      {1, 0, 14, 1999, 3, 15, 15, 30, 0, "15:30"},
      {0, 0, 17, 1999, 3, 15, 15, 30, 5, "15:30:05"},
      {0, 0, 20, 1999, 3, 15, 0, 0, 0, "15 Mon"},
  };
  for (const Case& c : cases) {
    g.m_nTimeFormat = c.timeFormat;
    g.m_nTimeLeadingZero = c.leadingZero;
    EXPECT_EQ(Label(c.unit, c.y, c.m, c.d, c.h, c.mi, c.s), c.text) << c.unit << " " << c.text;
  }
}

TEST_F(DateLabelTest, TwelveHourMinutesOnADateAxisAndDayWindowStart) {
  g.m_nDateTimeMode = 1;
  EXPECT_EQ(Label(13, 1999, 3, 15, 15, 30), "3:30");
  // With a day window starting at 8:30, that time takes the place of midnight as the start of the
  // day, so an hour unit prints the day there.
  g.m_nObjectType = kObjectSGraph;
  g.m_nDateTimeXAxis = 1;
  g.m_nDayStartHour = 8;
  g.m_nDayStartMinute = 30;
  EXPECT_EQ(Label(9, 1999, 3, 15, 8, 30), "15 Mon");
}

TEST_F(DateLabelTest, UnknownUnitLeavesTheBuffer) {
  // Units 0 to 20 have labels, so -1 and 21 are the nearest values outside.
  for (int unit : {-1, 21, 1000}) EXPECT_EQ(Label(unit, 1999, 3, 15), "untouched") << unit;
}

TEST(Weekday, AgreesWithTheCivilCalendar) {
  using namespace std::chrono;
  // Steps of 7 years reach leap and common years alike, because 7 and 4 share no factor.
  for (int y = 1900; y <= 2100; y += 7) {
    for (unsigned m = 1; m <= 12; ++m) {
      // These days exist in every month, so the reference date is always valid; the 28th and the
      // 1st lie on either side of a possible leap day.
      for (unsigned d : {1u, 15u, 28u}) {
        const year_month_day ymd{year{y}, month{m}, day{d}};
        const weekday w{sys_days{ymd}};
        // WeekdayOf takes day, month and full year, in that order, and counts from Sunday as 0, as
        // c_encoding does.
        EXPECT_EQ(WeekdayOf(static_cast<int>(d), static_cast<int>(m), y), static_cast<int>(w.c_encoding()))
            << y << "-" << m << "-" << d;
      }
    }
  }
}

}  // namespace
