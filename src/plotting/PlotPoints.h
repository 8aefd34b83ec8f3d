// The computing steps of the points plotter: symbol and bubble sizes, the passes, the
// best-fit coefficients and the points of fitted curves and splines.
#pragma once

#include <zodorodu_types.h>

#include <vector>

#include "plotting/plotmath.h"

namespace zu::plot {

// Symbol half size: a share of the image width by the data-point size, at least one hit
// cell of the larger of hitWidth and hitHeight cells, on a window with the best-fit display
// setting's floor (1 to 3).
int PointSymbolSize(int dataPointSize, int imageWidth, int hitWidth, int hitHeight, bool window, int bestFitDisplay);

// The bubble sizes as shares of the image width, from the smallest to the largest, over the
// Z range (1 where the range is empty or no number); size is the setting as kept (0, 2, else 1).
struct BubbleScale {
  float largest = 0.05f;
  float smallest = 0.005f;
  float zRange = 1.0f;
  int size = 1;
};
BubbleScale BubbleScaleOf(int bubbleSize, double zMin, double zMax);
// The symbol size of a bubble of value z (no number counts as the smallest).
int BubbleExtent(const BubbleScale& scale, float z, double zMin, int imageWidth);

// The passes over the subsets, in drawing order.
enum PointPass { kShadowPass, kMainPass, kDotPass, kLabelPass };
std::vector<int> PointPasses(bool shadows, bool markPoints, bool bubble, int mode, bool labels, bool symbols);

// The least-squares coefficients (degree + 1 of them) of the present values of a subset:
// X taken from the axis minimum when fromAxisMin is set, logarithms on log axes, where
// values at or below zero are left out. False when nothing is left or the system is singular.
struct XY {
  double x, y;
};
bool BestFitCoefficients(const std::vector<XY>& samples, int degree, const SubsetAxes& ax, bool fromAxisMin,
                         double* coeffs);

// The positions of a fitted curve in steps + 1 steps from the axis minimum to xMax; first
// is the X of the first point of a Graph (0 otherwise). Steps with no position are left out.
std::vector<POINT> FitCurvePoints(const double* coeffs, int degree, const SubsetAxes& ax, const PositionRules& rules,
                                  double xMax, int steps, double first, bool fromAxisMin);

// The positions of the spline through the values of a subset, piece by piece over windows of
// six points, in steps of h along X; a missing value is passed over.
struct SplineSample {
  double x, y;
  bool missing;
};
std::vector<POINT> SplinePoints(const std::vector<SplineSample>& samples, const SubsetAxes& ax,
                                const PositionRules& rules, double h);

}  // namespace zu::plot
