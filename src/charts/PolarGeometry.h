// The pure computations of polar and Smith charts: where an angle and radius land, the
// square polar rectangle and its zoom, the rings of the Smith grid, the zoom a dragged box
// asks for, and the stacked polar radius.
#pragma once

#include <zodorodu_types.h>

#include <vector>

namespace zu::polar {

inline constexpr double kDegreesPerRadian = 57.295780181884766;

// Radians of an angle in degrees: counter-clockwise from the right-hand horizontal, turned
// by the offset; clockwise when inverted.
double AngleRadians(double degrees, int offset, bool invert);

struct PolarMap {
  double cx = 0.0, cy = 0.0;
  double rMin = 0.0;
  double xScale = 1.0;  // vertical logical units per radius unit
  double yScale = 1.0;  // horizontal logical units per radius unit
  int offset = 0;
  bool invert = false;
  float clampLow = -10000.0f;
  float clampHigh = 15000.0f;
};
// The logical point of (angle, radius); false for values without a position (non-finite).
bool PolarPoint(const PolarMap& m, double degrees, double r, POINT* pt);

// The polar rectangle made square in pixels: the longer side shrinks, half on each side.
RECT SquarePolar(RECT r, float pixelAspect);
// The zoomed polar rectangle: grown by growth x its size on each side, then moved so that
// the anchor fractions land on the plot area's top-left corner. Unusable values (non-finite,
// negative or huge growth, anchors far outside) leave the rectangle as it is.
RECT ZoomPolar(RECT r, const RECT& graphArea, float growth, float anchorX, float anchorY);

// What a released zoom box asks for, from logical corners and pixel widths.
struct Zoom {
  bool zoom = false;
  int anchorX = 0, anchorY = 0;  // logical units from the polar rectangle's top-left corner
  float fAnchorX = 0, fAnchorY = 0;
  float growth = 0;
};
// box: client pixels (any corner order); client: client size; a box below the minimum
// drag (logical units) or a zero client size zooms nothing.
Zoom ZoomFromBox(RECT box, int clientW, int clientH, const RECT& polar, const RECT& graphArea, int imageWidth,
                 int minDragX, int minDragY);

// The Smith grid's reactance circle that trims the resistance ring r: 3, 5, 10 or 10000.
double TrimReactance(double r, bool trim);

// A ring of the Smith grid drawn as two arcs of its bounding box: from e over the top to the
// left end, and from the left end under the bottom to e2.
struct SmithArc {
  bool skip = true;
  double g = 0.0;  // the ring's radius as a fraction of the chart radius
  double f = 0.0;  // the trim angle seen from the ring's centre, from its right end
  RECT box{};
  POINT e{}, e2{}, leftEnd{};
};
SmithArc ResistanceRing(double r, const RECT& polar, bool trim);
// The reactance arc of x (upper half; lower when !upper) from its meeting point with the
// trimming resistance ring to the outer circle.
struct ReactanceArc {
  bool skip = true;
  RECT box{};
  POINT from{}, to{};
};
ReactanceArc ReactanceRing(double x, bool upper, const RECT& polar, bool trim);

// The ring values of the list, from its start up to its first 0; unusable values skipped.
std::vector<double> RingValues(const float* values, int count, bool resistance);

// An angle step of the polar grid is drawn when it advances (at most one tick per tenth of a
// degree).
bool UsableAngleStep(double step);
// Where the label of the spoke at (offset + degrees) sits: below the edge point in the upper
// half (1 <= v < 180 after reducing to 0..359), centred at 90 and 270, right-aligned on the
// left side; at 0 and 180 it is raised by half a line.
struct SpokeLabel {
  UINT align = 0;
  bool raised = false;
};
SpokeLabel SpokeLabelPlace(int offset, double degrees);
// The number a spoke's label shows when there are no point labels: whole degrees, 360 as 0.
int SpokeDegrees(double degrees);

// One tick of a radius scale: d logical units out from the centre.
struct RadiusTick {
  enum Kind { kMinor, kMajor, kHidden } kind = kMinor;  // hidden: a major tick at the last step
  double value = 0.0;
  double d = 0.0;
};
// The ticks of a radius scale from min (from 0 when stacked) every step up to limit logical
// units, scale units a value; a major tick one step or less from max is hidden, one at 0 of
// a scale from 0 is minor. Unusable steps or scales give none; at most 10000 ticks.
bool UsableRadiusScale(double step, double majorStep, double scale);
std::vector<RadiusTick> RadiusTicks(double min, double max, double step, double majorStep, double scale, double limit,
                                    bool stacked);

// Mode 2: the largest per-point sum of the subsets' values, padded by percent.
double StackedRadiusMax(const std::vector<double>& pointSums, int paddingPercent);
// The bar half-width factor of the k-th (1-based) stacked subset: 0 for one subset.
double StackedBarFactor(int k, int subsets);

}  // namespace zu::polar
