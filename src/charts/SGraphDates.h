// The unit choice of the SGraph date/time X axis.
#pragma once

namespace zu::charts {

struct DateUnits {
  int minor;     // A
  int major;     // B
  double days;   // D: length of the major unit
};

// Units for a range of R days (already less the skipped weekend), two codes finer when the
// day window is on, the chart is not zoomed and R is above 1.
DateUnits ChooseDateUnits(double R, bool dayWindow, bool zoomed);

struct DateLabelFont {
  int height;
  int width;
};
// The upright label font of the axis: the font as it is while a major unit's room (logical
// units) holds ten characters, else narrowed to a tenth of the room, its height following
// the width and the pixel aspect.
DateLabelFont FitDateLabelFont(int room, int height, int width, float aspect);

}  // namespace zu::charts
