// The Graph date axis: the label granularity from the room per label, the points that get a
// tick, and the serial dates broken down as the exported decoder does.
#include <gtest/gtest.h>

#include <vector>

#include "engine/enginedate.h"
#include "charts/GraphDates.h"

namespace {

using zu::charts::GraphDateGranularity;
using zu::charts::GraphDateRules;

GraphDateRules Rules(int interval, int perDay, double xScale) {
  GraphDateRules r;
  r.interval = interval;
  r.dateOption = perDay;
  r.xScale = xScale;
  r.fontWidth = 50;
  return r;
}

TEST(GraphDateAxis, GranularityFromTheRoomPerLabel) {
  struct Case { const char* name; int interval, perDay; double xScale; int unit; };
  const Case cases[] = {
      // Daily data, ten years on 4600 units: about 1.26 units a day.
      {"daily over ten years: two-year labels", -1, 0, 4600.0 / 3650, 3},
      {"daily over one year: quarters", -1, 0, 4600.0 / 365, 5},
      {"daily, a label a day fits", -1, 0, 300.0, 8},
      {"weekly over two years", -2, 0, 4600.0 / 104, 5},
      {"weekly with room", -2, 0, 400.0, 7},
      {"monthly over four years", -3, 0, 4600.0 / 48, 4},
      {"monthly with room", -3, 0, 400.0, 6},
      {"daily over 200 days: months", -1, 0, 4600.0 / 200, 6},
      {"half-hour data over six days", 30, 16, 4600.0 / 96, 8},
      {"half-hour data over one day", 30, 16, 4600.0 / 16, 12},
      {"minute data with room", 1, 480, 400.0, 16},
      // A zero interval forms no quotient: the points per day stand for every label.
      {"interval 0", 0, 10, 10.0, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(GraphDateGranularity(Rules(c.interval, c.perDay, c.xScale)), c.unit) << c.name;
}

std::vector<ZUDateTime> Days(double first, int n, double step) {
  std::vector<ZUDateTime> out(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) zu::engine::DecodeSerial(first + i * step, 1, &out[i]);
  return out;
}

TEST(GraphDateAxis, BoundaryTicks) {
  // Daily points from Monday 1 January 2024 for 100 days.
  const auto days = Days(45292.0, 100, 1.0);
  GraphDateRules r = Rules(-1, 0, 10.0);
  // Months: the first Monday of each month at the day start; January labels the year.
  const auto months = zu::charts::GraphDateTicks(days, 6, r);
  ASSERT_EQ(months.size(), 4u);
  EXPECT_EQ(months[0].index, 0);
  EXPECT_EQ(months[0].unit, 4);
  EXPECT_EQ(days[months[1].index].nMonth, 2);
  EXPECT_EQ(days[months[1].index].nWeekDay, 1);
  EXPECT_EQ(months[1].unit, 6);
  // Weeks: every Monday; the ones in the first seven days of a month label the month.
  const auto weeks = zu::charts::GraphDateTicks(days, 7, r);
  EXPECT_EQ(weeks.size(), 15u);
  EXPECT_EQ(weeks[0].unit, 6);
  EXPECT_EQ(weeks[1].unit, 7);
  // Days: every point.
  EXPECT_EQ(zu::charts::GraphDateTicks(days, 8, r).size(), 100u);
}

TEST(GraphDateAxis, IntradayTicksStayAwayFromTheDayEnds) {
  // Three days of 16 half hours from 9:00.
  std::vector<ZUDateTime> points;
  for (int d = 0; d < 3; ++d) {
    const auto day = Days(45292.0 + d + 9.0 / 24, 16, 1.0 / 48);
    points.insert(points.end(), day.begin(), day.end());
  }
  GraphDateRules r = Rules(30, 16, 40.0);
  r.dayStartHour = 9;
  const auto hours = zu::charts::GraphDateTicks(points, 12, r);
  // Each day start labels the day; the hours in between need 300 units to either end.
  int dayLabels = 0, hourLabels = 0;
  for (const auto& t : hours) (t.unit == 8 ? dayLabels : hourLabels)++;
  EXPECT_EQ(dayLabels, 3);
  for (const auto& t : hours)
    if (t.unit == 12) {
      const int p = t.index % 16;
      EXPECT_GT(p * 40, 300);
      EXPECT_GT((16 - p) * 40, 300);
    }
  EXPECT_GT(hourLabels, 0);
  // Without points per day no tick stands away from the day starts.
  r.dateOption = 0;
  for (const auto& t : zu::charts::GraphDateTicks(points, 12, r)) EXPECT_EQ(t.unit, 8);
}

TEST(GraphDateAxis, YearCountersPlaceTheFirstLabelAtTheFirstJanuary) {
  // Ten years of daily points from 1 July 2010.
  const auto days = Days(40360.0, 3650, 1.0);
  const auto ticks = zu::charts::GraphDateTicks(days, 2, Rules(-1, 0, 1.26));
  ASSERT_EQ(ticks.size(), 2u);  // 2011 and 2016
  EXPECT_EQ(days[ticks[0].index].nYear + 1900, 2011);
  EXPECT_EQ(days[ticks[1].index].nYear + 1900, 2016);
}

TEST(ChartDates, DecodeAndEncodeAgree) {
  struct Case { double serial; int y, m, d, wd, h, mi; };
  const Case cases[] = {
      {1.0, 1899, 12, 31, 0, 0, 0},   {2.0, 1900, 1, 1, 1, 0, 0},     {45292.0, 2024, 1, 1, 1, 0, 0},
      {45351.5, 2024, 2, 29, 4, 12, 0}, {36526.25, 2000, 1, 1, 6, 6, 0}, {44561.99999, 2021, 12, 31, 5, 23, 59},
  };
  for (const Case& c : cases) {
    ZUDateTime d{};
    ASSERT_TRUE(zu::engine::DecodeSerial(c.serial, 1, &d)) << c.serial;
    EXPECT_EQ(d.nYear + 1900, c.y) << c.serial;
    EXPECT_EQ(d.nMonth, c.m) << c.serial;
    EXPECT_EQ(d.nDay, c.d) << c.serial;
    EXPECT_EQ(d.nWeekDay, c.wd) << c.serial;
    EXPECT_EQ(d.nHour, c.h) << c.serial;
    EXPECT_EQ(d.nMinute, c.mi) << c.serial;
    d.nSecond = 0;
    EXPECT_NEAR(zu::engine::EncodeSerial(d, 1), c.serial, 1.0 / 1440) << c.serial;
    ZUDateTime d2{};
    ASSERT_TRUE(zu::engine::DecodeSerial(c.serial + 693594, 2, &d2));
    EXPECT_EQ(d2.nDay, d.nDay);
    EXPECT_EQ(d2.nYear, d.nYear);
  }
  ZUDateTime untouched{};
  untouched.nDay = 77;
  EXPECT_FALSE(zu::engine::DecodeSerial(0.0, 1, &untouched));
  EXPECT_FALSE(zu::engine::DecodeSerial(1e300, 1, &untouched));
  EXPECT_EQ(untouched.nDay, 77);
  // Month 13 carries into January of the next year.
  ZUDateTime carry{};
  carry.nYear = 123;
  carry.nMonth = 13;
  carry.nDay = 1;
  EXPECT_EQ(zu::engine::EncodeSerial(carry, 1), 45292.0);
}

}  // namespace
