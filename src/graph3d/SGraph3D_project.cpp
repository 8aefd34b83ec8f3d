// SGraph3D: data access, axis ranges and ticks, the cube mapping and the perspective
// projection.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "chartbase/framelink.h"
#include "graph3d/AxisRanges.h"
#include "graph3d/SGraph3D.h"


namespace {

// Projected coordinates are kept inside this many logical units before truncation, and the
// perspective denominator at least this far from zero.
constexpr float kProjectionLimit = 1000000.0f;
constexpr float kMinDenominator = 1e-4f;

// NaN is tested first because the later comparisons with it are false and it would be returned as
// it came. A value near zero keeps its sign, so 0.00005 becomes 0.0001 and -0.00005 becomes
// -0.0001; the division stays finite and the point does not change sides.
float SafeDenominator(float d) {
  if (std::isnan(d)) return -kMinDenominator;
  if (std::fabs(d) < kMinDenominator) return d < 0.0f ? -kMinDenominator : kMinDenominator;
  return d;
}

// std::clamp would hand NaN through, so it becomes 0 first. The limit matters because the results
// end up converted to integers, and converting a float beyond the integer's range is undefined.
float ClampProjected(float v) {
  if (std::isnan(v)) return 0.0f;
  return std::clamp(v, -kProjectionLimit, kProjectionLimit);
}

}  // namespace

// ---- data access ----

long long SGraph3D::CellIndex(long long s, long long p) const {
  // -1 marks a cell that has no index; the value readers turn it into 0.
  if (s < 0 || p < 0) return -1;
  // The product is taken in 64 bits and checked afterwards. With 3 subsets and 4 points, subset 1
  // and point 2 give 2 * 3 + 1 = 7 in order 0, and 1 * 4 + 2 = 6 in any other order.
  const long long cell = m_nDataOrder == 0 ? p * m_nSubsets + s : s * m_nPoints + p;
  return cell <= INT32_MAX ? cell : -1;
}

// The three readers pick the double or float array by the axis's own flag, so the axes may differ
// in storage. An index outside the int range, including the -1 from CellIndex, reads as 0.
double SGraph3D::XValue(long long cell) const {
  if (cell < 0 || cell > INT32_MAX) return 0.0;
  const int c = static_cast<int>(cell);
  return m_nDoubleXData ? m_daXData.GetAt(c) : static_cast<double>(m_faXData.GetAt(c));
}

double SGraph3D::YValue(long long cell) const {
  if (cell < 0 || cell > INT32_MAX) return 0.0;
  const int c = static_cast<int>(cell);
  return m_nDoubleYData ? m_daYData.GetAt(c) : static_cast<double>(m_faYData.GetAt(c));
}

double SGraph3D::ZValue(long long cell) const {
  if (cell < 0 || cell > INT32_MAX) return 0.0;
  const int c = static_cast<int>(cell);
  return m_nDoubleZData ? m_daZData.GetAt(c) : static_cast<double>(m_faZData.GetAt(c));
}

// A cell of -1 passes this test, because the readers give 0 for it. A caller that must leave such
// cells out has to check for them itself, as ScanDataSpans does with indexable.
bool SGraph3D::CellFinite(long long cell) const {
  return std::isfinite(XValue(cell)) && std::isfinite(YValue(cell)) && std::isfinite(ZValue(cell));
}

// ---- ranges ----

void SGraph3D::ScaleAxisData(int axis, float factor) {
  // The stored data is changed in place, so the caller must move the axis power by the matching
  // amount; ComputeAxisRanges does that right after the call.
  if (axis < 0 || axis > 2) return;
  const int dbl = axis == 0 ? m_nDoubleXData : axis == 1 ? m_nDoubleYData : m_nDoubleZData;
  const double null = axis == 0 ? m_dNullDataValueX : axis == 1 ? m_dNullDataValue : m_dNullDataValueZ;
  NCDoubleArray& d = axis == 0 ? m_daXData : axis == 1 ? m_daYData : m_daZData;
  NCFloatArray& f = axis == 0 ? m_faXData : axis == 1 ? m_faYData : m_faZData;
  // Every stored cell of the S x P data; cells beyond the array read 0 and stay.
  const long long cells = static_cast<long long>(std::max(m_nSubsets, 0)) * std::max(m_nPoints, 0);
  const long long n = std::min<long long>(cells, dbl ? d.GetSize() : f.GetSize());
  for (long long c = 0; c < n; ++c) {
    const int i = static_cast<int>(c);
    if (dbl) {
      const double v = d.GetAt(i);
      // A cell equal to the null value keeps it: once scaled it would no longer compare equal and
      // would count as data.
      if (v != null) d.SetAt(i, v * factor);
    } else {
      const float v = f.GetAt(i);
      if (static_cast<double>(v) != null) f.SetAt(i, static_cast<float>(static_cast<double>(v) * factor));
    }
  }
}

namespace zu::graph3d {

// Limits that already rise pass unchanged. Equal limits have no gap, so g becomes 1 and the pair
// is spread by a tenth on both sides: 5 and 5 give 4.9 to 5.1.
Span OrderedManualSpan(double lo, double hi) {
  if (hi > lo) return {lo, hi};
  double g = lo - hi;
  if (!(g > 0.0)) g = 1.0;
  return {lo - 0.1 * g, hi + 0.1 * g};
}

// ScanDataSpans starts from 1e38 and -1e38, so a span still beyond 1e37 saw no data and becomes 0
// to 100. A single value is widened by a tenth of its size: 50 gives 45 to 55, -50 gives -55 to
// -45, and 0, which has no size, gives -1 to 1.
Span DrawableDataSpan(double mn, double mx) {
  if (!(mn < 1e37) || !(mx > -1e37)) return {0.0, 100.0};
  if (mn == mx) {
    double g = 0.1 * mx;
    if (g == 0.0) g = 1.0;
    g = std::fabs(g);
    return {mn - g, mx + g};
  }
  return {mn, mx};
}

// Gives the power of ten to take out of the data; 0 means leave it. A span of 250000 gives 5 and
// shrinks to 2.5. A span of 0.002 gives -2, since ceil(-1 + 2.7) is 2, and grows to 0.2.
int RescalePower(double span) {
  const double e = std::fabs(span);
  if (!std::isfinite(e) || e == 0.0) return 0;
  if (e > 99000.0) return static_cast<int>(std::floor(std::log10(e)));
  if (e < 0.01) return -std::min(307, static_cast<int>(std::ceil(-1.0 - std::log10(e))));
  return 0;
}

// The padding is a percentage of the span: 2 to 10 at 10 percent gives 0.8, so the ends move to
// 1.2 and 10.8. Control 1 means a manual minimum, 2 a manual maximum and 3 both, and off the Y
// axis a manual end gets no padding.
Span PaddedSpan(int axis, int control, Span range, int percent) {
  double pad = percent / 100.0 * (range.max - range.min);
  if (pad == 0.0 && percent != 0) pad = 1.0;
  auto padMax = [&] {
    const double v = range.max;
    // Padding may not carry an end across zero. A maximum of -2 with a pad of 5 stops at 0 instead
    // of reaching 3, and padMin does the same for a positive minimum.
    range.max = (v >= 0.0 || v + pad <= 0.0) ? v + pad : 0.0;
  };
  auto padMin = [&] {
    const double v = range.min;
    range.min = (v <= 0.0 || v - pad >= 0.0) ? v - pad : 0.0;
  };
  if (axis == 1) {
    // Y pads whatever its control; a minimum at 0 stays.
    padMax();
    if (range.min != 0.0) padMin();
  } else if (control != 3) {
    if (control != 2) padMax();
    // An X minimum of 0 is still padded, while a Z minimum of 0 stays, as it does for Y.
    if ((axis == 0 || range.min != 0.0) && control != 1) padMin();
  }
  return range;
}

Span WithManualEnds(int control, Span padded, Span manual) {
  if (control == 1 || control == 3) padded.min = manual.min;
  if (control == 2 || control == 3) padded.max = manual.max;
  // One manual end can lie beyond the opposite data end. A manual minimum of 50 over a padded
  // maximum of 20.8 is turned into 20.8 to 50, so the extent is not negative.
  if (padded.min > padded.max) std::swap(padded.min, padded.max);
  return padded;
}

}  // namespace zu::graph3d

using zu::graph3d::Span;

void SGraph3D::ScanDataSpans(Span spans[3]) const {
  double mn[3] = {1e38, 1e38, 1e38};
  double mx[3] = {-1e38, -1e38, -1e38};
  // In these two modes null values are left out of the spans; in the other modes they count as
  // ordinary numbers.
  const bool nullsEnd = m_nPolygonMode == 2 || m_nPolygonMode == 4;
  // Cells that cannot be indexed hold no data.
  const bool indexable = static_cast<long long>(std::max(m_nSubsets, 0)) * std::max(m_nPoints, 0) <= INT32_MAX;
  for (long long s = 0; indexable && s < m_nSubsets; ++s) {
    for (long long p = 0; p < m_nPoints; ++p) {
      const long long c = CellIndex(s, p);
      if (!CellFinite(c)) continue;  // a non-finite value counts as a missing cell
      const double y = YValue(c);
      // The axes are tested in the order Y, X, Z, and a null ends the cell at that point. A null X
      // therefore keeps the cell's Y in the span but drops its X and Z.
      if (nullsEnd && y == m_dNullDataValue) continue;
      mn[1] = std::min(mn[1], y);
      mx[1] = std::max(mx[1], y);
      const double x = XValue(c);
      if (nullsEnd && x == m_dNullDataValueX) continue;
      mn[0] = std::min(mn[0], x);
      mx[0] = std::max(mx[0], x);
      const double z = ZValue(c);
      if (nullsEnd && z == m_dNullDataValueZ) continue;
      mn[2] = std::min(mn[2], z);
      mx[2] = std::max(mx[2], z);
    }
  }
  if (m_nPolygonMode == 2) {
    // Bars stand on the point and subset numbers.
    mn[0] = 1.0;
    mx[0] = m_nPoints;
    mn[2] = 1.0;
    mx[2] = m_nSubsets;
  }
  for (int a = 0; a < 3; ++a) spans[a] = {mn[a], mx[a]};
}

BOOL SGraph3D::ComputeAxisRanges() {
  // A preset power other than 0 replaces the stored one before automatic scaling adds to it, so
  // this has to come first.
  if (m_nXAxisPresetPower) m_nXAxisScalePower = m_nXAxisPresetPower;
  if (m_nYAxisPresetPower) m_nYAxisScalePower = m_nYAxisPresetPower;
  if (m_nZAxisPresetPower) m_nZAxisScalePower = m_nZAxisPresetPower;

  // Manual limits are put in order on working copies; the host's fields stay as set.
  const Span manual[3] = {zu::graph3d::OrderedManualSpan(m_dXAxisManualMin, m_dXAxisManualMax),
                          zu::graph3d::OrderedManualSpan(m_dYAxisManualMin, m_dYAxisManualMax),
                          zu::graph3d::OrderedManualSpan(m_dZAxisManualMin, m_dZAxisManualMax)};
  Span data[3];
  ScanDataSpans(data);
  for (Span& d : data) {
    d = zu::graph3d::DrawableDataSpan(d.min, d.max);
    if (d.max - d.min == 0.0) return FALSE;
  }

  const int control[3] = {m_nXAxisRangeControl, m_nYAxisRangeControl, m_nZAxisRangeControl};
  int* power[3] = {&m_nXAxisScalePower, &m_nYAxisScalePower, &m_nZAxisScalePower};
  if (m_nAutoScaleData) {
    for (int a = 0; a < 3; ++a) {
      // Axes with a manual end are not rescaled, because their limits would no longer match the
      // changed data.
      if (control[a] != 0) continue;
      const double e = std::fabs(data[a].max - data[a].min);
      if (!std::isfinite(e) || e == 0.0) continue;
      // A stored power can be any int.
      *power[a] = std::clamp(*power[a], -1000000, 1000000);
      const int k = zu::graph3d::RescalePower(e);
      if (k == 0) continue;
      const double f = std::pow(10.0, -k);
      ScaleAxisData(a, static_cast<float>(f));
      *power[a] += k;
      // The measured span is scaled along with the data, which saves a second scan and lets the
      // padding below work in the new units.
      data[a].min *= f;
      data[a].max *= f;
    }
  }

  double* wmin[3] = {&m_dXAxisMin, &m_dYAxisMin, &m_dZAxisMin};
  double* wmax[3] = {&m_dXAxisMax, &m_dYAxisMax, &m_dZAxisMax};
  double* dmin[3] = {&m_dXDataMin, &m_dYDataMin, &m_dZDataMin};
  double* dmax[3] = {&m_dXDataMax, &m_dYDataMax, &m_dZDataMax};
  double* mmin[3] = {&m_dXAxisManualMin, &m_dYAxisManualMin, &m_dZAxisManualMin};
  double* mmax[3] = {&m_dXAxisManualMax, &m_dYAxisManualMax, &m_dZAxisManualMax};
  for (int a = 0; a < 3; ++a) {
    *dmin[a] = data[a].min;
    *dmax[a] = data[a].max;
    // Padding comes first and the manual ends go over it, so a manual limit is used exactly as
    // given, apart from a possible swap.
    const Span padded = zu::graph3d::PaddedSpan(a, control[a], data[a], m_nAutoScalePadding);
    const Span w = zu::graph3d::WithManualEnds(control[a], padded, manual[a]);
    *wmin[a] = w.min;
    *wmax[a] = w.max;
    // Automatic ranges are read back into the manual fields.
    if (control[a] == 0) {
      *mmin[a] = w.min;
      *mmax[a] = w.max;
    }
  }
  m_dXExtent = m_dXAxisMax - m_dXAxisMin;
  m_dYExtent = m_dYAxisMax - m_dYAxisMin;
  m_dZExtent = m_dZAxisMax - m_dZAxisMin;
  // An extent is a divisor in the cube mapping, so zero or infinity ends here. The axis limits and
  // extents written above stay as they are.
  if (m_dXExtent == 0.0 || m_dYExtent == 0.0 || m_dZExtent == 0.0 || !std::isfinite(m_dXExtent) ||
      !std::isfinite(m_dYExtent) || !std::isfinite(m_dZExtent)) {
    zu::chartbase::Debug(ZUDBG_INVALIDDATA);
    return FALSE;
  }
  return TRUE;
}

// Maps each axis range onto -10 to 10 of a cube. A range of 0 to 50 gives the factor 20 / 50 =
// 0.4, and the value 30 lands at 30 * 0.4 - 10 = 2. Ticks are computed last because they read the
// extents set here.
BOOL SGraph3D::ScaleAxesToCube() {
  m_dXCubeMin = m_dXAxisMin;
  m_dXCubeMax = m_dXAxisMax;
  m_dYCubeMin = m_dYAxisMin;
  m_dYCubeMax = m_dYAxisMax;
  m_dZCubeMin = m_dZAxisMin;
  m_dZCubeMax = m_dZAxisMax;
  m_dXExtent = m_dXCubeMax - m_dXCubeMin;
  m_dYExtent = m_dYCubeMax - m_dYCubeMin;
  m_dZExtent = m_dZCubeMax - m_dZCubeMin;
  if (m_dXExtent == 0.0 || m_dYExtent == 0.0 || m_dZExtent == 0.0) {
    zu::chartbase::Debug(ZUDBG_INVALIDDATA);
    return FALSE;
  }
  m_dXCubeFactor = 20.0 / m_dXExtent;
  m_dYCubeFactor = 20.0 / m_dYExtent;
  m_dZCubeFactor = 20.0 / m_dZExtent;
  ComputeAllTicks();
  return TRUE;
}

void SGraph3D::ComputeAllTicks() {
  m_nXLabelPrecision = 0;
  if (m_nPolygonMode == 2) {
    // Steps are held in hundredths of a data unit, so 100 is one point or subset number.
    m_dXMajorStep = m_dXMinorStep = 100.0;
  } else {
    ComputeAxisTicks(0);
  }
  m_nYLabelPrecision = 0;
  ComputeAxisTicks(1);
  m_nZLabelPrecision = 0;
  if (m_nPolygonMode == 2) {
    m_dZMajorStep = m_dZMinorStep = 100.0;
  } else {
    ComputeAxisTicks(2);
  }
  // With no contour interval set, the contours follow the Y major step, so the Y ticks must be
  // done before this. An interval of 2.5 is stored as 250.
  m_dContourStepInUse = m_dContourInterval != 0.0 ? 100.0 * m_dContourInterval : m_dYMajorStep;
}

void SGraph3D::ComputeAxisTicks(int axis) {
  if (axis < 0 || axis > 2) return;
  const double E = axis == 0 ? m_dXExtent : axis == 1 ? m_dYExtent : m_dZExtent;
  const int manual = axis == 0 ? m_nXAxisManualTicks : axis == 1 ? m_nYAxisManualTicks : m_nZAxisManualTicks;
  const double manMinor = axis == 0 ? m_dXAxisMinorTick : axis == 1 ? m_dYAxisMinorTick : m_dZAxisMinorTick;
  const double manMajor = axis == 0 ? m_dXAxisMajorTick : axis == 1 ? m_dYAxisMajorTick : m_dZAxisMajorTick;
  double M = 100.0, m = 20.0;
  // Manual steps that cannot make ticks (zero, negative, not finite) fall back to automatic.
  const bool manualUsable = manual && std::isfinite(manMinor) && std::isfinite(manMajor) && manMinor > 0.0 &&
                            manMajor > 0.0;
  if (manualUsable) {
    M = 100.0 * manMajor;
    m = 100.0 * manMinor;
  } else {
    // The extent is brought to between 100 and 1000 with its power of ten kept in k. An extent of
    // 20 gives b = 200 and k = 0; 0.3 gives b = 300 and k = -2.
    double b = 10.0 * E;
    int k = 0;
    for (int round = 0; round < 20 && !(b >= 100.0 && b <= 1000.0); ++round) {
      if (b < 100.0) {
        b *= 10.0;
        --k;
      } else {
        b /= 10.0;
        ++k;
      }
    }
    const double pk = std::pow(10.0, k);
    if (b > 500.0) {
      // The first step is 100, 500 or 1000 times the power, whichever b lies closer to, with
      // values near 0 taking 100.
      M = std::fabs(b - 1000.0) > std::fabs(b - 500.0) ? 500.0 * pk : 100.0 * std::pow(10.0, k + 1);
    } else {
      M = std::fabs(b) <= std::fabs(b - 500.0) ? 100.0 * pk : 500.0 * pk;
    }
    m = M / 5.0;
    // The step moves along 1, 2.5, 5, 10 until it cuts the extent into 2 to 6 intervals. For 20 it
    // starts at 100 with 20 intervals, goes to 250 with 8, then to 500 with 4, which is a major
    // step of 5 and a minor step of 1.
    for (int round = 0; round < 50 && M > 0.0; ++round) {
      const double intervals = E / (M / 100.0);
      const double p = std::pow(10.0, std::floor(std::log10(M)));
      if (intervals > 6.0) {
        M = (M == 5.0 * p || M == 2.5 * p) ? M * 2.0 : M * 2.5;
        m = M / 5.0;
      } else if (intervals < 2.0) {
        M = M == 2.5 * p ? M * 8.0 / 10.0 : M * 0.5;
        m = M / 2.0;
      } else {
        break;
      }
    }
  }
  double& major = axis == 0 ? m_dXMajorStep : axis == 1 ? m_dYMajorStep : m_dZMajorStep;
  double& minor = axis == 0 ? m_dXMinorStep : axis == 1 ? m_dYMinorStep : m_dZMinorStep;
  major = M;
  minor = m;

  // Decimals up to the last non-zero one of the step's "%.7f" text.
  char text[400];
  std::snprintf(text, sizeof text, "%.7f", M / 100.0);
  // Reading the text backwards makes trailing zeros come first, and the distance from the first
  // other digit to the point is the number of decimals. 0.25 gives "0.2500000", reversed
  // "0000052.0", so 7 - 5 = 2. For 5 the search stops at the point itself and gives 0.
  std::string rev(text);
  std::reverse(rev.begin(), rev.end());
  const size_t dot = rev.find('.');
  const size_t sig = rev.find_first_of("123456789.");
  int d = 0;
  if (dot != std::string::npos && sig != std::string::npos) d = static_cast<int>(dot) - static_cast<int>(sig);
  if (d < 0) d = 0;
  if (d > 9) d = 9;
  int& precision = axis == 0 ? m_nXLabelPrecision : axis == 1 ? m_nYLabelPrecision : m_nZLabelPrecision;
  // The precision field holds one more than the decimals when there are any, so 2 is stored as 3,
  // while the format text gets the plain number.
  precision = d > 0 ? d + 1 : d;
  char* format = axis == 0 ? m_szXLabelFormat : axis == 1 ? m_szYLabelFormat : m_szZLabelFormat;
  std::snprintf(format, sizeof m_szXLabelFormat, "%%.%df", d);
}

// ---- projection ----

void SGraph3D::ProjectPoint(BOOL useY) {
  // Input comes from m_dProjectX, m_dProjectY and m_dProjectZ and the result goes to m_nProjectedX
  // and m_nProjectedY, so a caller must read it before the next projection.
  const double u = (m_dProjectX - m_dXCubeMin) * m_dXCubeFactor - 10.0;
  const double w = (m_dProjectZ - m_dZCubeMin) * m_dZCubeFactor - 10.0;
  // Without useY the data's own Y is ignored and the point is laid flat on one of the two Y faces
  // of the cube.
  double v = 10.0;
  if (useY) {
    v = (m_dProjectY - m_dYCubeMin) * m_dYCubeFactor - 10.0;
  } else if (m_nShow2DContour == 2 || m_nShow2DContour == 4) {
    v = -10.0;
  }
  const double c = std::cos(m_dRotationRadians), s = std::sin(m_dRotationRadians);
  // A turn about the vertical axis: d is the depth and h the sideways position. At 90 degrees d is
  // -u and h is w.
  const double d = c * w - s * u;
  const double h = c * u + s * w;
  const float den = SafeDenominator(static_cast<float>(m_fViewingDistance + d));
  const float sx = ClampProjected(static_cast<float>(m_fProjScaleX * h / den + m_fCentreX));
  const float sy = ClampProjected(static_cast<float>((v - m_fEyeHeight) * m_fProjScaleY / den + m_fCentreY));
  m_nProjectedX = static_cast<int>(sx);
  m_nProjectedY = static_cast<int>(sy);
}

// Takes cube coordinates, not data units, and turns them itself. The vertical runs opposite to v
// in ProjectPoint: y here lands where v = -y does there. Either output pointer may be null.
void SGraph3D::ProjectToScreen(float x, float y, float z, float* sx, float* sy) const {
  const double c = std::cos(m_dRotationRadians), s = std::sin(m_dRotationRadians);
  const double d = c * z - s * x;
  const double h = c * x + s * z;
  const float den = SafeDenominator(static_cast<float>(m_fViewingDistance + d));
  const float px = static_cast<float>(m_fProjScaleX * h / den + m_fCentreX);
  const float py = static_cast<float>(m_fCentreY - (m_fEyeHeight + y) * m_fProjScaleY / den);
  if (sx) *sx = ClampProjected(px);
  if (sy) *sy = ClampProjected(py);
}

// No turn is applied, so the vertex must already be turned. Its vertical has the same sign as v in
// ProjectPoint.
POINT SGraph3D::ProjectFaceVertex(const float* v) const {
  const float d = SafeDenominator(v[2] + m_fViewingDistance);
  const float sx = ClampProjected(v[0] * m_fProjScaleX / d + m_fCentreX);
  const float sy = ClampProjected((v[1] - m_fEyeHeight) * m_fProjScaleY / d + m_fCentreY);
  return {static_cast<LONG>(sx), static_cast<LONG>(sy)};
}

// Like ProjectFaceVertex, but the vertical has the opposite sign, as in ProjectToScreen. Mixing
// the two up mirrors the shape.
POINT SGraph3D::ProjectBoxVertex(const float* v) const {
  const float d = SafeDenominator(v[2] + m_fViewingDistance);
  const float sx = ClampProjected(v[0] * m_fProjScaleX / d + m_fCentreX);
  const float sy = ClampProjected(m_fCentreY - (v[1] + m_fEyeHeight) * m_fProjScaleY / d);
  return {static_cast<LONG>(sx), static_cast<LONG>(sy)};
}

// On an inverted axis of 0 to 50 the value 30 maps to 2, is mirrored to -2 and goes back to 20.
// ScaleAxesToCube must have set the factors, since they are divisors here, and the m_dProject
// fields are overwritten.
POINT SGraph3D::ProjectDataPoint(double X, double Y, double Z) {
  // Inversion mirrors the cube coordinates; the projection then runs from data units.
  const double fx = m_nXAxisInvert ? -1.0 : 1.0, fy = m_nYAxisInvert ? -1.0 : 1.0, fz = m_nZAxisInvert ? -1.0 : 1.0;
  const double u = fx * ((X - m_dXCubeMin) * m_dXCubeFactor - 10.0);
  const double v = fy * ((Y - m_dYCubeMin) * m_dYCubeFactor - 10.0);
  const double w = fz * ((Z - m_dZCubeMin) * m_dZCubeFactor - 10.0);
  m_dProjectX = (u + 10.0) / m_dXCubeFactor + m_dXCubeMin;
  m_dProjectY = (v + 10.0) / m_dYCubeFactor + m_dYCubeMin;
  m_dProjectZ = (w + 10.0) / m_dZCubeFactor + m_dZCubeMin;
  ProjectPoint(TRUE);
  return POINT{m_nProjectedX, m_nProjectedY};
}

void SGraph3D::MoveTo3D(CDC* dc, float x, float y, float z) {
  float sx = 0, sy = 0;
  ProjectToScreen(x, y, z, &sx, &sy);
  if (dc) dc->MoveTo(static_cast<int>(sx), static_cast<int>(sy));
}

// Draws from the device context's current position, so a MoveTo3D or an earlier LineTo3D has to
// set the start.
void SGraph3D::LineTo3D(CDC* dc, float x, float y, float z) {
  float sx = 0, sy = 0;
  ProjectToScreen(x, y, z, &sx, &sy);
  if (dc) dc->LineTo(static_cast<int>(sx), static_cast<int>(sy));
}

// For e = 25 the shift is 6000, the eye height 27.5, the centre 2500 - 3000 = -500 and the Y scale
// 1650. For -25 the eye height becomes -27.5 and the centre 5500, with the same scale. The range
// of e is not checked here; HandleViewScroll keeps it within -50 to 50.
void SGraph3D::ApplyElevationParameters(int e) {
  m_fEyeHeightRange = 55.0f;
  m_fCentreShift = 4000.0f;
  m_fScaleYDrop = -700.0f;
  const int a = e < 0 ? -e : e;
  if (a < 50) m_fCentreShift = 4000.0f + 4000.0f * static_cast<float>(50 - a) / 50.0f;
  m_nElevation = e;
  m_fEyeHeight = static_cast<float>(e) / 50.0f * m_fEyeHeightRange;
  m_fCentreY = 2500.0f - static_cast<float>(e) / 50.0f * m_fCentreShift;
  m_fProjScaleY = static_cast<float>(a) / 50.0f * m_fScaleYDrop + 2000.0f;
}
