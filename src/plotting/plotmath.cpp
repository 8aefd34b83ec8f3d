/*
 * Turns data values into device positions and supplies the numerical work behind fitted curves and
 * splines. A value is first made an offset from its axis minimum, by logarithm on log axes, and
 * then placed by the chart's geometry; curve code that already has offsets enters at the second
 * step. Polynomial fits gather power sums with Add and solve them with Solve. A spline window
 * needs Fit after its points have changed and before Eval, which reads the stored second
 * derivatives.
 */
#include "plotting/plotmath.h"

#include <cmath>
#include <cstring>

namespace zu::plot {

// Removes the hidden part of each day from X. With dayRangeMin 10 and fraction 0.5, X 12.25 is two
// days in and becomes 11.25. From weekendSkipDay on, two days are removed whole: with 15 as that
// day, X 15 becomes 15 - 3 * 0.5 - 2 = 11.5, where day 13 would have been.
double CompressDayWindow(const PositionRules& r, double x) {
  if (!r.dayWindow) return x;
  const double k = std::trunc(x) - std::trunc(r.dayRangeMin);
  if (r.weekendSkipDay != 0 && std::trunc(x) >= r.weekendSkipDay)
    return x - (k - 2) * r.offWindowFraction - 2;
  return x - k * r.offWindowFraction;
}

// On a log axis min is itself a logarithm: value 1000 with min 1 gives offset 2. Zero and negative
// values have no position there.
bool AxisOffset(double v, int log, double min, double* out) {
  if (!std::isfinite(v)) return false;
  if (log) {
    if (!(v > 0.0)) return false;
    v = std::log10(v);
  }
  *out = v - min;
  return true;
}

bool PositionOf(const PositionRules& r, const SubsetAxes& a, double x, double y, POINT* pt) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  double yp;
  if (!AxisOffset(y, a.yLog, a.yMin, &yp)) return false;
  double xp = 0.0;
  // The other geometries use x directly, so a log X axis cannot reject the point for them.
  if (r.geometry == Geometry::Cartesian || r.geometry == Geometry::HorizontalComparison) {
    if (!AxisOffset(CompressDayWindow(r, x), a.xLog, a.xMin, &xp)) return false;
  }
  return PositionOfOffsets(r, a, x, xp, yp, pt);
}

bool PositionOfOffsets(const PositionRules& r, const SubsetAxes& a, double x, double xp, double yp, POINT* pt) {
  double px, py;
  switch (r.geometry) {
    case Geometry::Polar: {
      // Degrees to radians. The angle runs counterclockwise from the right, as device Y grows
      // downwards: offset 90 with x 0 points straight up.
      const double t = (r.xInvert ? r.polarOffset - x : r.polarOffset + x) / 57.29578;
      px = r.cx + std::cos(t) * yp * a.yScale;
      py = r.cy - std::sin(t) * yp * a.xScale;
      break;
    }
    case Geometry::Smith: {
      // g would divide by zero here.
      if (x == -1.0) return false;
      const double g = 1.0 / (x + 1.0);
      const double b = yp == 0.0 ? 1e9 : 1.0 / yp;
      double f = 2.0 * std::atan2(b, g);
      // Angles beyond a quarter turn are folded back and u is mirrored to match. For x 1 and yp 0,
      // g is 0.5 and the folded angle about 0, so u is about 1 and v about 0.
      const bool mirrored = f > 1.5707963f;
      if (mirrored) f = 3.1415925f - f;
      double u = g * std::cos(f);
      const double v = g * std::sin(f);
      u = mirrored ? u + g : g - u;
      px = r.polarRight - u * a.yScale;
      py = r.cy - v * a.xScale;
      break;
    }
    case Geometry::HorizontalComparison:
      py = r.top + xp * a.xScale;
      px = r.left + yp * a.yScale;
      break;
    default:
      px = r.left + xp * a.xScale;
      py = r.bottom - yp * a.yScale;
      break;
  }
  if (std::isnan(px) || std::isnan(py)) return false;
  if (r.clampToArea) {
    pt->x = ClampCoord(px, static_cast<float>(r.area.left), static_cast<float>(r.area.right));
    pt->y = ClampCoord(py, static_cast<float>(r.area.top), static_cast<float>(r.area.bottom));
  } else {
    pt->x = ClampCoord(px, r.clampLow, r.clampHigh);
    pt->y = ClampCoord(py, r.clampLow, r.clampHigh);
  }
  return true;
}

// Factors a in place, so the caller's matrix is lost. There is no row exchange: a pivot below
// 1e-10 counts as singular. The limit of 64 is the size of y.
bool CroutSolve(double* a, const double* rhs, int n, double* c) {
  if (n < 1 || n > 64) return false;
  // a becomes L (diagonal and below) and the unit upper triangle U (above).
  for (int r = 0; r < n; ++r) {
    for (int col = 0; col < n; ++col) {
      const int kmax = r < col ? r : col;
      double sum = 0.0;
      for (int k = 0; k < kmax; ++k) sum += a[k * n + col] * a[r * n + k];
      a[r * n + col] -= sum;
      if (r < col) {
        const double d = a[r * n + r];
        if (d == 0.0 || std::fabs(d) < 1e-10) return false;
        a[r * n + col] /= d;
      }
    }
  }
  double y[64];
  for (int r = 0; r < n; ++r) {
    const double d = a[r * n + r];
    // The factoring loop tests a pivot only when it divides by it, so the last one is first tested
    // here.
    if (d == 0.0 || std::fabs(d) < 1e-10) return false;
    double s = rhs[r];
    for (int k = 0; k < r; ++k) s -= a[r * n + k] * y[k];
    y[r] = s / d;
  }
  for (int r = n - 1; r >= 0; --r) {
    double s = y[r];
    for (int k = r + 1; k < n; ++k) s -= a[r * n + k] * c[k];
    c[r] = s;
  }
  return true;
}

PolyFit::PolyFit(int degree) : degree_(degree < 1 ? 1 : degree > kMaxDegree ? kMaxDegree : degree) {}

void PolyFit::Add(double v, double w) {
  if (!std::isfinite(v) || !std::isfinite(w)) return;
  double p = 1.0;
  for (int k = 0; k <= 2 * degree_; ++k) {
    s_[k] += p;
    if (k <= degree_) t_[k] += p * w;
    p *= v;
  }
  ++count_;
}

// Entry (r, col) of the normal equations is the power sum r + col. For points (0,1) and (1,3) at
// degree 1 the system is 2a + b = 4, a + b = 3, giving 1 + 2x. The result is copied only on
// success, so c is untouched on failure.
bool PolyFit::Solve(double* c) const {
  if (count_ == 0) return false;
  const int n = degree_ + 1;
  double a[(kMaxDegree + 1) * (kMaxDegree + 1)];
  for (int r = 0; r < n; ++r)
    for (int col = 0; col < n; ++col) a[r * n + col] = s_[r + col];
  double out[kMaxDegree + 1];
  if (!CroutSolve(a, t_, n, out)) return false;
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(out[k])) return false;
  std::memcpy(c, out, sizeof(double) * n);
  return true;
}

double PolyFit::Eval(const double* c, int degree, double u) {
  double y = 0.0;
  for (int k = degree; k >= 0; --k) y = y * u + c[k];
  return y;
}

// A host degree of 0 means none was set: a line gets 1, a curve with option 1 gets 3.
int FitDegree(int hostDegree, bool curve, int bestFitOption) {
  int n = hostDegree;
  if (n == 0) n = curve ? bestFitOption + 2 : 1;
  if (n < 1) n = 1;
  if (n > PolyFit::kMaxDegree) n = PolyFit::kMaxDegree;
  return n;
}

int CurveSteps(int splineOption) { return splineOption == 0 ? 200 : splineOption == 2 ? 800 : 400; }

bool SplineWindow::Add(double x, double y, bool push) {
  // A repeated X would make an interval of zero width, by which Eval divides.
  if (n_ > 0 && x == x_[n_ - 1]) return false;
  if (n_ == kSize) {
    if (!push) return false;
    std::memmove(x_, x_ + 1, sizeof(double) * (kSize - 1));
    std::memmove(y_, y_ + 1, sizeof(double) * (kSize - 1));
    --n_;
  }
  x_[n_] = x;
  y_[n_] = y;
  ++n_;
  return true;
}

// Finds second derivatives that are zero at both ends. For (0,0), (1,1), (2,0) the single equation
// is 4m = -12, so m is -3.
void SplineWindow::Fit() {
  const int c = n_;
  for (int k = 0; k < kSize; ++k) m_[k] = 0.0;
  if (c < 3) return;
  double h[kSize], g[kSize];
  for (int k = 0; k + 1 < c; ++k) {
    h[k] = x_[k + 1] - x_[k];
    g[k] = h[k] != 0.0 ? 6.0 * (y_[k + 1] - y_[k]) / h[k] : (k > 0 ? g[k - 1] : 0.0);
  }
  // Tridiagonal system over the interior points 1..c-2.
  double sub[kSize], diag[kSize], sup[kSize], rhs[kSize];
  for (int k = 1; k <= c - 2; ++k) {
    sub[k] = h[k - 1];
    diag[k] = 2.0 * (h[k - 1] + h[k]);
    sup[k] = h[k];
    rhs[k] = g[k] - g[k - 1];
  }
  for (int k = 2; k <= c - 2; ++k) {
    if (diag[k - 1] == 0.0) continue;
    const double f = sub[k] / diag[k - 1];
    diag[k] -= f * sup[k - 1];
    rhs[k] -= f * rhs[k - 1];
  }
  for (int k = c - 2; k >= 1; --k) {
    double v = rhs[k];
    if (k + 1 <= c - 2) v -= sup[k] * m_[k + 1];
    m_[k] = diag[k] != 0.0 ? v / diag[k] : v;
  }
}

double SplineWindow::Eval(double x) const {
  if (n_ == 0) return 0.0;
  if (n_ == 1) return y_[0];
  // Bisection for the interval; beyond the ends the end pieces are extended.
  int lo = 0, hi = n_ - 1;
  // Outside the window the first or last cubic is continued. The bisection relies on ascending X.
  if (x <= x_[0]) {
    hi = 1;
  } else if (x >= x_[n_ - 1]) {
    lo = n_ - 2;
  } else {
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      if (x_[mid] <= x) lo = mid; else hi = mid;
    }
  }
  const int k = lo;
  const double hk = x_[k + 1] - x_[k];
  const double A = (m_[k + 1] - m_[k]) / (6.0 * hk);
  const double B = m_[k] / 2.0;
  const double C = (y_[k + 1] - y_[k]) / hk - hk * (2.0 * m_[k] + m_[k + 1]) / 6.0;
  const double t = x - x_[k];
  return ((A * t + B) * t + C) * t + y_[k];
}

double PercentOf(double y, double total) { return total == 0.0 ? 0.0 : y / total * 100.0; }

double ClampBarWidth(double w) {
  if (w == 0.0) return 0.0;
  // Written as a negated test so that NaN, like a negative width, also ends at 0.25.
  if (!(w >= 0.25)) return 0.25;
  if (w > 1.0) return 1.0;
  return w;
}

}  // namespace zu::plot
