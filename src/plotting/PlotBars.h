// The computing steps of the bar plotter: the bar width of a group, a bar's height and its
// rectangle side by side or stacked on the bars before it.
#pragma once

#include <zodorodu_types.h>

#include "plotting/Plotters.h"

namespace zu::plot {

// The group's half width h and bar width b shared by the visible bars of a side-by-side
// group (count bars; none keeps the group width); never under one logical unit.
BarGroup SideBySideWidths(BarGroup group, int count);

// Where the bars of a slot go: the plot area's left and right, the axis band's top and
// bottom, the clamp limits, the half group width h, the bar width b and X units per unit.
struct BarFrame {
  int left = 0, right = 0, top = 0, bottom = 0;
  float lo = -10000.0f, hi = 15000.0f;
  double h = 0.0, b = 0.0, xs = 1.0;
};

// One bar's value: X offset xp, value y, height yp in axis units, the axis's view range and
// its units per unit.
struct BarValue {
  double xp = 0.0, y = 0.0, yp = 0.0, yLo = 0.0, yHi = 0.0, u = 1.0;
};

// The height of value y in axis units: the log offset on a log axis (false for none), the
// percentage of the point's total, the distance from the axis minimum side by side, else y.
bool BarHeight(double y, int yLog, double yLo, bool percent, bool sideBySide, double total, double* yp);

// The rectangle (left, top, right, bottom) of bar k (1-based) of a side-by-side group, from
// the zero line when fromZero is set and the range spans zero.
RECT SideBySideBar(const BarFrame& f, bool horizontal, const BarValue& v, int k, bool fromZero);

// Running totals of a point's stacked bars above and below the zero line, in logical units.
struct StackTotals {
  long long above = 0, below = 0;
};
// The rectangle of a stacked bar on the bars before it; its height is added to the totals.
RECT StackedBar(const BarFrame& f, bool horizontal, const BarValue& v, bool negative, StackTotals* totals);

}  // namespace zu::plot
