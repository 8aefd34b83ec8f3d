// The SGraph date axis: the unit table, and the align, step and add-time arithmetic of its
// walk with the day window off and on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/enginedate.h"
#include "charts/SGraph.h"
#include "charts/SGraphDates.h"

namespace {

using zu::charts::ChooseDateUnits;

TEST(SGraphDateUnits, TableByRange) {
  // R is the visible range in days; minor and major are unit codes, where a higher code means a
  // finer unit. The days value goes with the major unit, such as 20 * 365 = 7300 for unit 0 and 1
  // / 24 for unit 12.
  struct Case { double R; bool window, zoomed; int minor, major; double days; };
  const Case cases[] = {
      {40000, false, false, 2, 0, 7300}, {20000, false, false, 2, 1, 3650}, {4380, false, false, 4, 2, 1825},
      {2000, false, false, 5, 4, 365},   {500, false, false, 6, 5, 96},     {200, false, false, 7, 6, 32},
      {30, false, false, 8, 7, 8},       {7, false, false, 9, 8, 1},        {2, false, false, 11, 9, 0.5},
      {0.5, false, false, 12, 11, 0.125}, {0.2, false, false, 13, 12, 1.0 / 24},
      {0.1, false, false, 14, 13, 1.0 / 48}, {0.02, false, false, 16, 15, 1.0 / 288},
      {0.005, false, false, 18, 16, 1.0 / 1440}, {0.0003, false, false, 20, 19, 5.0 / 86400},
      {0.0001, false, false, 20, 20, 1.0 / 86400},
      // The day window makes both units two codes finer above one day, unless zoomed.
      {2, true, false, 13, 11, 0.5}, {2, true, true, 11, 9, 0.5}, {0.5, true, false, 12, 11, 0.125},
      {3, false, false, 11, 9, 0.5},  // the upper bound belongs to its row
  };
  for (const Case& c : cases) {
    const auto u = ChooseDateUnits(c.R, c.window, c.zoomed);
    EXPECT_EQ(u.minor, c.minor) << c.R << (c.window ? " window" : "");
    EXPECT_EQ(u.major, c.major) << c.R << (c.window ? " window" : "");
    // The day window shifts the codes only: a range of 2 keeps 0.5 days with and without it.
    EXPECT_DOUBLE_EQ(u.days, c.days) << c.R;
  }
}

ZUDateTime Date(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  ZUDateTime r{};
  // nYear holds years since 1900, while the month and day count from 1.
  r.nYear = y - 1900;
  r.nMonth = m;
  r.nDay = d;
  r.nHour = h;
  r.nMinute = mi;
  r.nSecond = s;
  return r;
}

void ExpectDate(const ZUDateTime& d, int y, int m, int day, int h, int mi, const char* what) {
  EXPECT_EQ(d.nYear + 1900, y) << what;
  EXPECT_EQ(d.nMonth, m) << what;
  EXPECT_EQ(d.nDay, day) << what;
  EXPECT_EQ(d.nHour, h) << what;
  EXPECT_EQ(d.nMinute, mi) << what;
}

// Years are raised but smaller units go back to their start. Unit 0 works on the stored field, 113
// to 120, which gives 2020; unit 5 takes August back to July, the start of its quarter.
TEST(SGraphDateArithmetic, AlignToUnits) {
  SGraph g;
  struct Case { int unit; ZUDateTime in; int y, m, d, h, mi; };
  const Case cases[] = {
      {0, Date(2013, 5, 6, 7, 8), 2020, 1, 1, 0, 0},  // the year field raised to a multiple of 20
      {2, Date(2013, 5, 6, 7, 8), 2015, 1, 1, 0, 0},
      {3, Date(2013, 5, 6, 7, 8), 2013, 1, 1, 0, 0},  // no raising to an even year
      {5, Date(2013, 8, 6, 7, 8), 2013, 7, 1, 0, 0},
      {6, Date(2013, 8, 6, 7, 8), 2013, 8, 1, 0, 0},
      {7, Date(2013, 8, 20, 7, 8), 2013, 8, 15, 0, 0},
      {8, Date(2013, 8, 20, 7, 8), 2013, 8, 20, 0, 0},
      {13, Date(2013, 8, 20, 7, 38), 2013, 8, 20, 7, 0},
  };
  for (const Case& c : cases) {
    ZUDateTime d = c.in;
    g.AlignDateToUnit(c.unit, &d);
    ExpectDate(d, c.y, c.m, c.d, c.h, c.mi, std::to_string(c.unit).c_str());
  }
  // The day window aligns days to its start.
  g.m_nDateTimeXAxis = 1;
  g.m_nDayStartHour = 9;
  g.m_nDayStartMinute = 30;
  ZUDateTime d = Date(2013, 8, 20, 14, 8);
  // Unit 12 goes back to 9:30 here rather than to 14:00, so the hourly walk starts where the day
  // window opens.
  g.AlignDateToUnit(12, &d);
  ExpectDate(d, 2013, 8, 20, 9, 30, "day window");
}

TEST(SGraphDateArithmetic, StepsCarryIntoMonthsAndYears) {
  SGraph g;
  // The serial expected below is encoded with this same mode, 1.
  g.m_nDateTimeMode = 1;
  struct Case { int unit; ZUDateTime in; int y, m, d, h, mi; };
  const Case cases[] = {
      {6, Date(2013, 12, 1), 2014, 1, 1, 0, 0},     {5, Date(2013, 10, 1), 2014, 1, 1, 0, 0},
      {7, Date(2013, 8, 22), 2013, 9, 1, 0, 0},     {8, Date(2024, 2, 28), 2024, 2, 29, 0, 0},  // leap
      {8, Date(2023, 2, 28), 2023, 3, 1, 0, 0},     {9, Date(2000, 12, 31), 2001, 1, 1, 0, 0},
      {10, Date(2013, 8, 20, 21), 2013, 8, 21, 0, 0}, {13, Date(2013, 8, 20, 23, 30), 2013, 8, 21, 0, 0},
      {20, Date(2013, 8, 20, 23, 59, 59), 2013, 8, 21, 0, 0},
  };
  for (const Case& c : cases) {
    ZUDateTime d = c.in;
    double serial = 0;
    // The date is stepped in place and the serial written from the result. Carries run upwards:
    // unit 5 turns month 10 + 3 = 13 into January of the next year, and unit 7 goes from 22 August
    // to 1 September, not to a day past the month's end.
    g.StepDateByUnit(c.unit, &serial, &d);
    ExpectDate(d, c.y, c.m, c.d, c.h, c.mi, std::to_string(c.unit).c_str());
    EXPECT_DOUBLE_EQ(serial, zu::engine::EncodeSerial(d, 1));
  }
}

TEST(SGraphDateArithmetic, HourStepsInsideTheDayWindow) {
  SGraph g;
  g.m_nDateTimeMode = 1;
  g.m_nDateTimeXAxis = 1;
  g.m_nDayStartHour = 9;
  g.m_nDayStartMinute = 30;
  g.m_nDayEndHour = 16;
  g.m_nDayEndMinute = 0;
  // Hourly labels of a 9:30 to 16:00 day: 9:30, 11:00, 12:00, 13:00, 14:00, 15:00, next day.
  ZUDateTime d = Date(2013, 8, 20, 9, 30);
  std::vector<std::pair<int, int>> seen;
  for (int i = 0; i < 7; ++i) {
    seen.push_back({d.nHour, d.nMinute});
    // A null serial is accepted when only the date is wanted. The step from 9:30 lands on the full
    // hour 11:00, and the one from 15:00 would reach the window's end at 16:00, so it moves to
    // 9:30 of the next day.
    g.StepDateByUnit(12, nullptr, &d);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{9, 30}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {9, 30}}));
  // The seventh step has already moved d beyond the last pair in seen, but it is still on the
  // 21st.
  EXPECT_EQ(d.nDay, 21);
  // With the window on, an hour past 23 wraps by 24.
  ZUDateTime late = Date(2013, 8, 31, 23, 0);
  // 23 + 2 = 25 becomes hour 1, and the extra day carries 31 August into September.
  g.AddTimeToDate(2, 0, 0, &late);
  ExpectDate(late, 2013, 9, 1, 1, 0, "wrap");
  g.m_nDateTimeXAxis = 0;
  late = Date(2013, 12, 31, 23, 0);
  // With the window off, the carry into the next day sets the hour to 0 instead of keeping the
  // remainder of 1.
  g.AddTimeToDate(2, 0, 0, &late);
  ExpectDate(late, 2014, 1, 1, 0, 0, "no window");
}

}  // namespace

namespace {

// The label is taken as ten characters wide, so the width is cut to room / 10 when 10 * width
// exceeds the room: 300 gives 30. The height is then not scaled in proportion, which would give
// 60, but comes out as 70 times the aspect.
TEST(SGraphDateUnits, LabelFontNarrowsToTheRoomOfAMajorUnit) {
  struct Case {
    int room, height, width;
    float aspect;
    int wantHeight, wantWidth;
  };
  const Case cases[] = {
      {1000, 100, 50, 1.0f, 100, 50},  // ten characters fit
      {500, 100, 50, 1.0f, 100, 50},   // just fit
      {300, 100, 50, 1.0f, 70, 30},
      {300, 100, 50, 2.0f, 140, 30},
      {9, 100, 50, 1.0f, 0, 0},  // less than ten units: no width left
  };
  for (const Case& c : cases) {
    // The division is in whole numbers, so a room of 9 gives width 0, and the height becomes 0
    // with it.
    const zu::charts::DateLabelFont f = zu::charts::FitDateLabelFont(c.room, c.height, c.width, c.aspect);
    EXPECT_EQ(f.height, c.wantHeight) << c.room << " " << c.aspect;
    EXPECT_EQ(f.width, c.wantWidth) << c.room << " " << c.aspect;
  }
}

}  // namespace
