// The pure rules of the Graph date/time X axis: the label granularity and the points that
// get a tick.
#pragma once

#include <zodorodu.h>

#include <vector>

namespace zu::charts {

struct GraphDateRules {
  int interval = -1;       // minutes per point, -1 daily, -2 weekly, -3 monthly
  int dateOption = 0;      // points in one day of intraday data
  double xScale = 0.0;     // logical units per point
  int fontWidth = 1;
  int dayStartHour = 0;
  int dayStartMinute = 0;
};

// Unit code of the labels (0 twenty years .. 16 minute).
int GraphDateGranularity(const GraphDateRules& r);

struct GraphDateTick {
  int index;  // position among the graphed points
  int unit;   // label unit of the tick
};
// The points among dates that get a tick at granularity i.
std::vector<GraphDateTick> GraphDateTicks(const std::vector<ZUDateTime>& dates, int i, const GraphDateRules& r);

}  // namespace zu::charts
