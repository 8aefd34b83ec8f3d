// The pure texts of the date/time X axis that both graph types draw: the day and the month
// captions at the left of the first label.
#pragma once

#include <zodorodu.h>

#include <string>

namespace zu::engine {

struct DateCaptions {
  std::string day;    // "5 Mon " ("Mon 5 " day name first); empty when not written
  std::string month;  // "Jan 2024", without the month when the label starts with it; empty when not written
};

// Captions of date d under a first label of unit code unit (the day caption from 10 on, the
// month caption from 5 on); a caption the label already begins with, or that ends with the
// label (a year label), is left out. months and days hold three letters a name.
DateCaptions DateAxisCaptions(const ZUDateTime& d, const std::string& label, int unit, bool dayNameFirst,
                              const std::string& months, const std::string& days);

}  // namespace zu::engine
