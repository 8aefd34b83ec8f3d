// The arithmetic shared by every plotter and annotation: where a value lands in the image,
// the least-squares fit, the spline window and the stacking and bar rules. None of it
// touches a DC, so it is tested on its own and SGraph3D can use it too.
#pragma once

#include <zodorodu_types.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace zu::plot {

// The two axes one subset is drawn against (minimum, logical units per unit, logarithm).
struct SubsetAxes {
  double xMin = 0.0;
  double xScale = 1.0;
  int xLog = 0;
  double yMin = 0.0;
  double yScale = 1.0;
  int yLog = 0;
};

enum class Geometry { Cartesian, HorizontalComparison, Polar, Smith };

// Everything but the axes that decides a value's position.
struct PositionRules {
  Geometry geometry = Geometry::Cartesian;
  // The day window of a date X axis: the skipped part of every day is taken out.
  bool dayWindow = false;
  double dayRangeMin = 0.0;
  double offWindowFraction = 0.0;
  int weekendSkipDay = 0;
  // Cartesian origin: the plot area's left and top and the axis band's bottom.
  int left = 0;
  int top = 0;
  int bottom = 0;
  // Polar and Smith charts.
  double polarOffset = 0.0;
  bool xInvert = false;
  double cx = 0.0;
  double cy = 0.0;
  double polarRight = 0.0;
  // Clamp limits; during a partial update the plot area instead.
  float clampLow = -10000.0f;
  float clampHigh = 15000.0f;
  bool clampToArea = false;
  RECT area{};
};

// X with the day window of a date axis taken out (the raw value when the window is off).
double CompressDayWindow(const PositionRules& r, double x);

// Transformed offset along an axis (log10 on a logarithmic axis) minus its minimum; false
// when the value has no finite transform (NaN, ±inf, or ≤ 0 on a logarithmic axis).
bool AxisOffset(double v, int log, double min, double* out);

// Where ClampCoord saturates: room is left within int for the label and marker offsets added later.
constexpr float kCoordLimit = 2.0e9f;

// Clamps a coordinate in single precision and truncates it; ±inf go to the limits. The limits
// are settings a file can carry, so the result also saturates within int.
inline int ClampCoord(double v, float lo, float hi) {
  float f = static_cast<float>(v);
  if (f < lo) f = lo;
  if (f > hi) f = hi;
  if (!(f > -kCoordLimit)) return f != f ? 0 : -static_cast<int>(kCoordLimit);
  if (f > kCoordLimit) return static_cast<int>(kCoordLimit);
  return static_cast<int>(f);
}

// The missing-value marker as a float, NaN (equal to no value) when no float is equal to it:
// a float value is the marker exactly when it equals this. The float passes over Y data
// compare with it.
inline float MarkerAsFloat(double nullY) {
  if (!(std::fabs(nullY) <= FLT_MAX)) return NAN;
  const float f = static_cast<float>(nullY);
  return static_cast<double>(f) == nullY ? f : NAN;
}

// The logical position of the value pair (x, y): false when it has none (a missing value).
// x is the raw X (a Graph's point position, an SGraph X value, a PGraph angle).
bool PositionOf(const PositionRules& r, const SubsetAxes& a, double x, double y, POINT* pt);
// The same from offsets already transformed (xp, yp); x is still the raw X of polar charts.
bool PositionOfOffsets(const PositionRules& r, const SubsetAxes& a, double x, double xp, double yp, POINT* pt);

// ---- Least squares ----

// Solves the (n × n) system a·c = rhs by Crout decomposition without pivoting, a row-major.
// a is overwritten. False when a diagonal falls below 1e-10 in magnitude (nothing written).
bool CroutSolve(double* a, const double* rhs, int n, double* c);

// Accumulates the normal equations of a polynomial of degree n (1..9) over (v, w) pairs.
class PolyFit {
 public:
  static constexpr int kMaxDegree = 9;
  explicit PolyFit(int degree);
  int Degree() const { return degree_; }
  void Add(double v, double w);
  int Count() const { return count_; }
  // Coefficients c0..cn into c (degree + 1 entries); false when the system is singular.
  bool Solve(double* c) const;
  static double Eval(const double* c, int degree, double u);

 private:
  int degree_;
  int count_ = 0;
  double s_[2 * kMaxDegree + 1] = {};
  double t_[kMaxDegree + 1] = {};
};

// The fit degree: the host's per-subset degree, or by mode; always within 1..9.
int FitDegree(int hostDegree, bool curve, int bestFitOption);

// Steps of a fitted curve or a spline by the spline option.
int CurveSteps(int splineOption);

// ---- Splines ----

// A window of at most six points holding a natural cubic spline.
class SplineWindow {
 public:
  static constexpr int kSize = 6;
  int Count() const { return n_; }
  void Clear() { n_ = 0; }
  // Appends a point; a point at the X of the last one replaces nothing and is passed over.
  // When the window is full and push is set the oldest point leaves.
  bool Add(double x, double y, bool push);
  double X(int k) const { return x_[k]; }
  double Y(int k) const { return y_[k]; }
  // Computes the second derivatives; needs at least 2 points.
  void Fit();
  // The spline's value at x (the end pieces extended beyond the window).
  double Eval(double x) const;

 private:
  int n_ = 0;
  double x_[kSize] = {};
  double y_[kSize] = {};
  double m_[kSize] = {};
};

// ---- Stacking and bars ----

// A value as the percentage of its point's total; 0 for a total of 0.
double PercentOf(double y, double total);

// Brings a bar width into 0.25..1.0; 0 stays 0 (automatic).
double ClampBarWidth(double w);

}  // namespace zu::plot
