// The corners of a mouse zoom box in the image's logical units.
#pragma once

#include <algorithm>

namespace zu::engine {

// The upper corner gives the zoom's maxima, the lower one its minima.
struct ZoomBoxCorners {
  int upperX = 0, upperY = 0;
  int lowerX = 0, lowerY = 0;
};

// The box dragged from (startX, startY) to (endX, endY) in client pixels of a client of
// clientW x clientH, on the 5000-unit grid. A box is taken corner to corner whichever way it
// was dragged; a line (lineStyle) keeps the drag's direction across: its start gives the
// maxima. On a horizontal graph the X values run down the plot: the corners take the other
// edges. The upper corner stays below bandTop, the lower one above bandBottom.
inline ZoomBoxCorners ResolveZoomBox(int startX, int startY, int endX, int endY, bool lineStyle, bool horizontal,
                                     int clientW, int clientH, int bandTop, int bandBottom) {
  int left, top, right, bottom;
  if (lineStyle) {
    left = endX, top = startY, right = startX, bottom = endY;
  } else {
    left = std::min(startX, endX), right = std::max(startX, endX);
    top = std::min(startY, endY), bottom = std::max(startY, endY);
  }
  auto logical = [&](int v, int extent) {
    return static_cast<int>(static_cast<float>(v) * 5000.0f / static_cast<float>(extent));
  };
  ZoomBoxCorners c;
  c.upperX = logical(right, clientW);
  c.upperY = std::max(logical(horizontal ? bottom : top, clientH), bandTop);
  c.lowerX = logical(left, clientW);
  c.lowerY = std::min(logical(horizontal ? top : bottom, clientH), bandBottom);
  return c;
}

// A zoom bar's move: to its top, to its bottom, or to a position.
enum class ZoomBarMove { Top, Bottom, Position };

// Where a bar's move puts a zoomed range of span inside [rangeMin, rangeMax] with free room
// beside it: at one end, or the fraction f of the free room from the bar's top. The top of a
// value axis's bar shows the largest values (fromTop), that of an X bar the smallest.
inline void SlideZoomRange(ZoomBarMove move, double f, double rangeMin, double rangeMax, double span, double free,
                           bool fromTop, double* lo, double* hi) {
  const bool atMax = move == (fromTop ? ZoomBarMove::Top : ZoomBarMove::Bottom);
  const bool atMin = move == (fromTop ? ZoomBarMove::Bottom : ZoomBarMove::Top);
  if (atMax) {
    *hi = rangeMax, *lo = rangeMax - span;
  } else if (atMin) {
    *lo = rangeMin, *hi = rangeMin + span;
  } else if (fromTop) {
    *hi = rangeMax - f * free, *lo = *hi - span;
  } else {
    *lo = f * free + rangeMin, *hi = span + *lo;
  }
}

}  // namespace zu::engine
