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

}  // namespace zu::charts
