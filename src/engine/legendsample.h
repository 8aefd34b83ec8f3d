// The line piece of a legend entry: the bars and gaps that draw a line type at the legend's
// text size.
#pragma once

#include "platform/kernel/saturate.h"

namespace zu::engine {

// A bar of the sample (length > 0, height across it) or a gap (length < 0).
struct LegendBar {
  int length = 0;
  int height = 0;
};
inline constexpr int kMaxLegendBars = 7;

// The bars of line type lineType at text width w and height h, into bars; answers their count.
// Dashes are five characters long, dots one and a half, gaps half a dot; the solid types (0
// and those of 5 and above) are one bar of six and a half characters, as thick as the type.
inline int LegendLineBars(int lineType, int w, int h, LegendBar* bars) {
  using zu::kernel::TruncFinite;
  const int dash = TruncFinite(5.0 * w), dot = TruncFinite(1.5 * w), gap = dot / 2;
  const int barHeight = TruncFinite(0.3 * h);
  switch (lineType) {
    case 1:
      bars[0] = {dash, barHeight}, bars[1] = {-gap, 0}, bars[2] = {dash, barHeight};
      return 3;
    case 2:
      for (int i = 0; i < 7; ++i) bars[i] = i % 2 ? LegendBar{-gap, 0} : LegendBar{dot, barHeight};
      return 7;
    case 3:
      bars[0] = {dash, barHeight}, bars[1] = {-gap, 0}, bars[2] = {dot, barHeight};
      return 3;
    case 4:
      bars[0] = {dash, barHeight}, bars[1] = {-gap, 0}, bars[2] = {dot, barHeight};
      bars[3] = {-gap, 0}, bars[4] = {dot, barHeight};
      return 5;
    default: {
      const double heights[12] = {0.3, 0, 0, 0, 0, 0.5, 0.75, 0, 0, 0.4, 0.63, 0.9};
      const double f = lineType >= 0 && lineType < 12 && heights[lineType] > 0 ? heights[lineType] : 0.3;
      bars[0] = {2 * TruncFinite(3.25 * w), TruncFinite(f * h)};
      return 1;
    }
  }
}

}  // namespace zu::engine
