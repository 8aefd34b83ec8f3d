// The tick walk of the Graph axes of the horizontal orientation.
#pragma once

#include <vector>

namespace zu::charts {

// The first multiple of step at or above min: min - step x frac(min / step), one step more
// when that fraction is non-zero and min is positive.
double FirstTickAt(double min, double step);
// A tick at V (hundredths) is major when V / major100 lies within 0.03 of a whole number.
bool IsMajorTick(double v100, double major100);
// Thousands separators and the table/axis number rules: "," before the last 9, 6 and 3
// integer digits.
struct HorzTick {
  double pos;  // logical offset from the low end of the axis
  double v100;
  bool major;
};
// The ticks of an axis of length units x (max - min): empty for a step that is not positive
// or not finite. At most limit ticks.
std::vector<HorzTick> HorzTickWalk(double min, double max, double minor100, double major100, double units,
                                   int limit = 100000);

}  // namespace zu::charts
