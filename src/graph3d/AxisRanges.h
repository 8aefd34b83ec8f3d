// The steps of the 3D axis ranges that need no chart: the manual limits put in order, a data
// span made drawable, the automatic power of ten, and the padding by the range control.
#pragma once

namespace zu::graph3d {

struct Span {
  double min, max;
};

// Manual limits whose maximum is not above the minimum are moved apart by a tenth of their
// gap (of 1 when they are equal); the pair is not swapped.
Span OrderedManualSpan(double lo, double hi);
// The span found in the data, drawable: none found gives 0..100, one value is widened by a
// tenth of itself either way (by 1 at 0).
Span DrawableDataSpan(double mn, double mx);
// The power of ten an automatic axis takes out of a span: its magnitude above 99000, minus
// the digits below 0.01 (at most 307), 0 otherwise and for a span of nothing or beyond double.
int RescalePower(double span);
// The working range padded by percent of its span as axis 0 (X), 1 (Y) or 2 (Z) and its
// range control (0 automatic, 1 manual minimum, 2 manual maximum, 3 both) allow; a padded end
// stops at 0 rather than cross it.
Span PaddedSpan(int axis, int control, Span range, int percent);
// The padded range with the manual ends the control asks for, in order.
Span WithManualEnds(int control, Span padded, Span manual);

}  // namespace zu::graph3d
