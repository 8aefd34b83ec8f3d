// The arithmetic of the plot layout, apart from any text measuring: rooms around the plot,
// the bands of stacked axes, the label room of overlapping axes, slack and label intervals.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/kernel/saturate.h"

namespace zu::engine {

// Tick-label codes: 0 and 2 leave room for tick labels, 0, 1 and 4 for the axis title.
inline bool ReservesLabels(int code) { return code == 0 || code == 2; }
inline bool ReservesTitle(int code) { return code == 0 || code == 1 || code == 4; }

// The rooms of one side of the plot, outward from it.
struct SideRooms {
  int tick = 0;
  int label = 0;
  int title = 0;
  int Sum() const { return title + label + tick; }
};

// The rooms below and above the plot: the bottom X axis and the top X axis.
struct XRooms {
  SideRooms bottom;
  SideRooms top;
};

// How far the plot's top edge moves down: the top axis rooms with a third of its tick, the
// legend above and its gap; with the swapped layout the bottom axis stands at the top.
inline int PlotTopInset(const XRooms& x, bool swapped, int legendAbove, int legendGap) {
  if (swapped) return x.bottom.tick / 3 + x.bottom.title + x.bottom.label + legendAbove;
  return x.top.tick / 3 + x.top.title + x.top.label + legendAbove + legendGap;
}

// How far the plot's bottom edge moves up: the legend below and the bottom axis rooms with half
// its tick; with the swapped layout the top axis stands at the bottom.
inline int PlotBottomInset(const XRooms& x, bool swapped, int legendBelow) {
  if (swapped) return legendBelow + x.top.label + x.top.title + x.top.tick / 2;
  return legendBelow + x.bottom.label + x.bottom.title + x.bottom.tick / 2;
}

// Share of the plot height of band j out of count: the stored share when it is a usable
// fraction, else an equal part.
inline double AxisBandShare(float stored, bool present, int count) {
  const float s = present ? stored : 0.0f;
  return (std::isfinite(s) && s > 0.0f && s <= 1.0f) ? static_cast<double>(s) : 1.0 / std::max(count, 1);
}

// Height of a band: the truncated share of the plot height.
inline int AxisBandHeight(int plotHeight, double share) { return zu::kernel::TruncFinite(plotHeight * share); }

// One axis of a group of overlapping axes, in group order: its label width and its code.
struct StackedAxisLabel {
  int width = 0;
  int code = 0;
};

// The label room of a group of overlapping axes side by side: each axis's labels and title
// with 1.75 font widths between an axis and the one before it (none before a code-3 axis).
inline int StackedLabelRoom(const StackedAxisLabel* axes, int count, int fw) {
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && axes[i].code != 3) sum += 1.75 * fw;
    sum += axes[i].width;
    if (ReservesTitle(axes[i].code)) sum += 2 * fw;
  }
  return zu::kernel::TruncFinite(sum);
}

// A caption wider than the room it stands in widens it; the difference is kept as slack.
inline void WidenRoomForCaption(int need, int* room, int* slack) {
  if (need <= *room) return;
  *slack = need - *room;
  *room = need;
}

// Growth of a room by e, taken from the slack a caption left first; a shrink (e < 0) goes to
// the room alone.
inline void GrowRoomFromSlack(int e, int* slack, int* room) {
  const int use = std::clamp(e, 0, *slack);
  *slack -= use;
  *room += e - use;
}

// Labelled points of n points at an interval: a last label closer than a quarter interval to
// the end is not counted.
inline int LabelledPointsAtInterval(int points, int interval) {
  const double f = static_cast<double>(points) / interval;
  const double fl = std::floor(f);
  return zu::kernel::TruncFinite((f - fl >= 0.25) ? fl : fl - 1);
}

// A label font narrowed so that chars characters fit a step of stepUnits: the width becomes
// the step's share of a character and the height follows at the font's proportions.
inline void NarrowFontToStep(double stepUnits, int chars, float aspect, int* h, int* w) {
  if (!(stepUnits < static_cast<double>(*w) * chars)) return;
  *w = zu::kernel::TruncFinite(stepUnits / chars);
  *h = zu::kernel::TruncFinite(*w / 0.425532 * aspect);
}

// A legend of n entries in two rows or columns: the first takes the larger half.
struct LegendSplit {
  int first = 0;
  int second = 0;
};
inline LegendSplit SplitLegendEntries(int n) { return LegendSplit{(n + 1) / 2, n - (n + 1) / 2}; }

}  // namespace zu::engine
