// The captions under the first label of a date/time X axis.
#include <gtest/gtest.h>

#include <string>

#include "engine/dateaxis.h"

namespace {

using zu::engine::DateAxisCaptions;
using zu::engine::DateCaptions;

TEST(DateAxisCaptions, DayAndMonthCaptionsLeaveOutWhatTheLabelSays) {
  // Names are packed three letters each with no separators, so a name is found by its position in
  // the string.
  const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec", days = "SunMonTueWedThuFriSat";
  ZUDateTime tuesday{};  // 5 March 2024
  // Counted from 1900, so 124 stands for 2024, while 99 is printed as two digits.
  tuesday.nYear = 124;
  tuesday.nMonth = 3;
  tuesday.nDay = 5;
  ZUDateTime saturday{};  // 2 January 1999, a two-digit year field
  saturday.nYear = 99;
  saturday.nMonth = 1;
  saturday.nDay = 2;
  struct Case {
    const char* name;
    ZUDateTime d;
    const char* label;
    int unit;
    // When set, the weekday name goes before the day number, as in "Tue 5 ".
    bool dayFirst;
    const char* day;
    const char* month;
  };
  // Day captions end in a blank, yet the label "5 Tue" without one still suppresses the caption.
  // An empty label suppresses nothing. A month label removes the month name but leaves the year.
  const Case cases[] = {
      {"hours: both captions", tuesday, "12:00", 12, false, "5 Tue ", "Mar 2024"},
      {"day name first", tuesday, "12:00", 12, true, "Tue 5 ", "Mar 2024"},
      {"weeks: month only", tuesday, "5", 7, false, "", "Mar 2024"},
      {"years: none", tuesday, "2024", 4, false, "", ""},
      {"month label keeps the year", tuesday, "Mar", 6, false, "", "2024"},
      {"year label: no month caption", tuesday, "2024", 5, false, "", ""},
      {"label is the day caption", tuesday, "5 Tue", 10, false, "", "Mar 2024"},
      {"empty label", tuesday, "", 10, false, "5 Tue ", "Mar 2024"},
      {"two-digit year and its weekday", saturday, "06:00", 12, false, "2 Sat ", "Jan 99"},
  };
  for (const Case& c : cases) {
    const DateCaptions got = DateAxisCaptions(c.d, c.label, c.unit, c.dayFirst, months, days);
    EXPECT_EQ(got.day, c.day) << c.name;
    EXPECT_EQ(got.month, c.month) << c.name;
  }
  // Name tables too short give empty names, not a read past them.
  ZUDateTime december = tuesday;
  december.nMonth = 12;
  const DateCaptions shortTables = DateAxisCaptions(december, "x", 12, false, "Jan", "");
  // The separators stay when the name is empty: day number, blank, no name, blank. The month
  // caption likewise keeps the blank before its year.
  EXPECT_EQ(shortTables.day, "5  ");
  EXPECT_EQ(shortTables.month, " 2024");
}

}  // namespace
