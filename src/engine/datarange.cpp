// The computations of the scaling pass; see datarange.h.
#include "engine/datarange.h"

#include <cfloat>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zu::engine {

namespace {

// A cell-by-cell pass keeps the first zero it meets when the extreme is zero; lanes may have
// met another one, of the other sign.
template <class T>
Extent WithFirstZero(Extent e, const T* y, long long n, T null) {
  if (e.min != 0.0 && e.max != 0.0) return e;
  for (long long c = 0; c < n; ++c) {
    if (y[c] == T(0) && y[c] != null) {
      const double zero = std::signbit(y[c]) ? -0.0 : 0.0;
      if (e.min == 0.0) e.min = zero;
      if (e.max == 0.0) e.max = zero;
      break;
    }
  }
  return e;
}

// Extremes over independent lanes, so that several comparisons are in flight and the pass
// runs at the speed memory delivers the cells. A cell that does not count becomes NaN, which
// neither comparison takes; the lanes start at the infinities, which no counted cell is.
template <class T, int kLanes>
Extent ScanLanes(const T* y, long long n, T null, long long from, const T* lanesLo, const T* lanesHi) {
  const T skip = std::numeric_limits<T>::quiet_NaN();
  T lo[kLanes], hi[kLanes];
  for (int k = 0; k < kLanes; ++k) {
    lo[k] = lanesLo ? lanesLo[k] : std::numeric_limits<T>::infinity();
    hi[k] = lanesHi ? lanesHi[k] : -std::numeric_limits<T>::infinity();
  }
  long long i = from;
  for (; i + kLanes <= n; i += kLanes) {
    for (int k = 0; k < kLanes; ++k) {
      const T v = y[i + k];
      // Both tests always run (no short circuit), so the loop has no branch.
      const T w = ((v != null) & (v - v == T(0))) ? v : skip;
      lo[k] = w < lo[k] ? w : lo[k];
      hi[k] = w > hi[k] ? w : hi[k];
    }
  }
  for (; i < n; ++i) {
    const T v = y[i];
    const T w = ((v != null) & (v - v == T(0))) ? v : skip;
    lo[0] = w < lo[0] ? w : lo[0];
    hi[0] = w > hi[0] ? w : hi[0];
  }
  Extent e;
  for (int k = 0; k < kLanes; ++k) {
    const double l = static_cast<double>(lo[k]), h = static_cast<double>(hi[k]);
    if (l < e.min) e.min = l;
    if (h > e.max) e.max = h;
  }
  return WithFirstZero(e, y, n, null);
}

#if defined(__SSE2__)
// The SSE operations by lane type, so that one loop serves floats and doubles. MINPS/MINPD
// and MAXPS/MAXPD answer their second operand when the first is NaN, as the comparisons of
// the lanes above do.
inline __m128 Load(const float* p) { return _mm_loadu_ps(p); }
inline __m128d Load(const double* p) { return _mm_loadu_pd(p); }
inline void Store(float* p, __m128 v) { _mm_storeu_ps(p, v); }
inline void Store(double* p, __m128d v) { _mm_storeu_pd(p, v); }
inline __m128 Splat(float v) { return _mm_set1_ps(v); }
inline __m128d Splat(double v) { return _mm_set1_pd(v); }
inline __m128 Min(__m128 a, __m128 b) { return _mm_min_ps(a, b); }
inline __m128d Min(__m128d a, __m128d b) { return _mm_min_pd(a, b); }
inline __m128 Max(__m128 a, __m128 b) { return _mm_max_ps(a, b); }
inline __m128d Max(__m128d a, __m128d b) { return _mm_max_pd(a, b); }
// v where it counts (not null, finite), else skip.
inline __m128 Counted(__m128 v, __m128 null, __m128 skip) {
  const __m128 use = _mm_and_ps(_mm_cmpneq_ps(v, null), _mm_cmpeq_ps(_mm_sub_ps(v, v), _mm_setzero_ps()));
  return _mm_or_ps(_mm_and_ps(use, v), _mm_andnot_ps(use, skip));
}
inline __m128d Counted(__m128d v, __m128d null, __m128d skip) {
  const __m128d use = _mm_and_pd(_mm_cmpneq_pd(v, null), _mm_cmpeq_pd(_mm_sub_pd(v, v), _mm_setzero_pd()));
  return _mm_or_pd(_mm_and_pd(use, v), _mm_andnot_pd(use, skip));
}

// The lanes in four SSE registers each for the minimum and the maximum (the compiler turns
// the plain loop over doubles into branches); the tail and the zero rule as above.
template <class T>
Extent ScanLanesSse(const T* y, long long n, T null) {
  using V = decltype(Splat(T()));
  constexpr int kPerRegister = 16 / sizeof(T);
  constexpr int kLanes = 4 * kPerRegister;
  const V nul = Splat(null), skip = Splat(std::numeric_limits<T>::quiet_NaN());
  V lo[4], hi[4];
  for (int k = 0; k < 4; ++k) {
    lo[k] = Splat(std::numeric_limits<T>::infinity());
    hi[k] = Splat(-std::numeric_limits<T>::infinity());
  }
  long long i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    for (int k = 0; k < 4; ++k) {
      const V w = Counted(Load(y + i + kPerRegister * k), nul, skip);
      lo[k] = Min(w, lo[k]);
      hi[k] = Max(w, hi[k]);
    }
  }
  T l[kLanes], h[kLanes];
  for (int k = 0; k < 4; ++k) {
    Store(l + kPerRegister * k, lo[k]);
    Store(h + kPerRegister * k, hi[k]);
  }
  return ScanLanes<T, kLanes>(y, n, null, i, l, h);
}
#endif

template <class T>
Extent ScanCells(const T* y, long long n, T null) {
#if defined(__SSE2__)
  return ScanLanesSse(y, n, null);
#else
  return ScanLanes<T, 64 / sizeof(T)>(y, n, null, 0, nullptr, nullptr);
#endif
}

}  // namespace

Extent ScanExtent(const float* y, long long n, double nullValue) {
  // A float cell equals the null value only when the null value is a float itself; otherwise
  // no cell is null (NaN compares unequal to every cell).
  float null = std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(nullValue) <= FLT_MAX && static_cast<double>(static_cast<float>(nullValue)) == nullValue)
    null = static_cast<float>(nullValue);
  return ScanCells(y, n, null);
}

Extent ScanExtent(const double* y, long long n, double nullValue) { return ScanCells(y, n, nullValue); }

Extent RepairManual(Extent m) {
  if (!std::isfinite(m.min)) m.min = 0.0;
  if (!std::isfinite(m.max)) m.max = 100.0;
  if (!(m.max > m.min)) {
    double d = m.min - m.max;
    if (d == 0.0) d = 1.0;
    m.min -= d * 0.1;
    m.max += d * 0.1;
  }
  return m;
}

Extent ApplyRangeControl(Extent scanned, int control, Extent manual) {
  if (control == 1 || control == 3) scanned.min = manual.min;
  if (control == 2 || control == 3) scanned.max = manual.max;
  return scanned;
}

Extent OrWhenEmpty(Extent e, Extent fallback) { return e.Empty() ? fallback : e; }

Extent Ordered(Extent e) {
  if (e.max < e.min) std::swap(e.min, e.max);
  return e;
}

Extent WidenedZero(Extent e) {
  if (e.max == e.min) {
    double pad = e.max * 0.1;
    if (pad == 0.0) pad = 1.0;
    pad = std::fabs(pad);
    e.min -= pad;
    e.max += pad;
  }
  return e;
}

bool ChooseLog(int scaleType, double min, double max) {
  if (!(min > 0.0 && max > 0.0)) return false;
  if (scaleType == 2) return true;
  if (scaleType == 0) return std::ceil(std::log10(max)) - std::floor(std::log10(min)) > 3.0;
  return false;
}

int PowerForSpan(double span, bool smallAllowed) {
  const double a = std::fabs(span);
  if (!std::isfinite(a) || a == 0.0) return 0;
  if (a > 99000.0) return static_cast<int>(std::floor(std::log10(a)));
  // log10(0.1 / a) without the quotient, which overflows for the smallest doubles; the
  // factor 10^-e must stay a finite double.
  if (smallAllowed && a < 0.01) return -std::min(307, static_cast<int>(std::ceil(-1.0 - std::log10(a))));
  return 0;
}

int AddPower(int power, int e) {
  constexpr long long kLimit = 1000000;
  return static_cast<int>(std::clamp(static_cast<long long>(power) + e, -kLimit, kLimit));
}

Extent Padded(Extent e, int control, int percent, double span, bool zeroKept) {
  if (control == 3) return e;
  if (percent < 0) percent = 0;
  double p = percent / 100.0 * span;
  if (p == 0.0 && percent != 0) p = 1.0;
  if (!std::isfinite(p)) return e;
  if (control != 2) {
    // A negative maximum that would cross zero stops at zero.
    if (e.max >= 0.0 || e.max + p <= 0.0)
      e.max += p;
    else
      e.max = 0.0;
  }
  if (control != 1) {
    if (e.min == 0.0 && zeroKept) {
    } else if (e.min <= 0.0 || e.min - p >= 0.0) {
      e.min -= p;
    } else {
      e.min = 0.0;
    }
  }
  return e;
}

StackedSubsets ChooseStackedSubsets(const AxisCounts& axes, int subsets,
                                    const std::vector<std::vector<unsigned>>& unstacked) {
  StackedSubsets out;
  out.member.assign(static_cast<size_t>(std::max(0, subsets)), 0);
  const int n = static_cast<int>(axes.subsets.size());
  if (n >= 2) {
    int t = 0;
    int chosen = -1;
    for (int a = 0; a < n; ++a) {
      if (axes.methods[a] >= 4 && axes.methods[a] <= 7) {
        chosen = a;
        break;
      }
      t += axes.subsets[a];
    }
    if (chosen >= 0) {
      out.axis = chosen;
      int from = t, to = t + axes.subsets[chosen] - axes.comparison[chosen] - axes.ryComparison[chosen] - 1;
      if (from > subsets - 1) from = to = 0;
      for (int s = std::max(0, from); s <= to && s < subsets; ++s) out.member[static_cast<size_t>(s)] = 1;
    } else {
      // No stacked method: the sums of the first axis's own subsets.
      for (int s = 0; s < axes.subsets[0] - axes.comparison[0] - axes.ryComparison[0] && s < subsets; ++s)
        out.member[static_cast<size_t>(s)] = 1;
    }
  } else {
    std::fill(out.member.begin(), out.member.end(), 1);
  }
  if (static_cast<size_t>(out.axis) < unstacked.size())
    for (unsigned s : unstacked[static_cast<size_t>(out.axis)])
      if (s < static_cast<unsigned>(std::max(0, subsets))) out.member[s] = 0;
  return out;
}

LimitBandRange ApplyLimitBands(Extent y, bool log, int bands, double lower, double upper) {
  LimitBandRange r{y, true, true};
  if (bands < 1) return r;
  const double span = y.max - y.min;
  if (log) {
    const double L = static_cast<float>(std::log10(lower));
    const double U = static_cast<float>(std::log10(upper));
    if (y.min - 0.333 * span > L || y.min >= L) r.lowerShown = false;
    if (y.max + 0.333 * span < U || y.max <= U) r.upperShown = false;
    return r;
  }
  if (y.min - 0.333 * span > lower) r.lowerShown = false;
  if (y.max + 0.333 * span < upper) r.upperShown = false;
  if (r.lowerShown && (bands == 2 || bands == 3)) r.y.min = std::min(y.min, lower - 0.2 * span);
  if (r.upperShown && (bands == 1 || bands == 3)) r.y.max = std::max(y.max, upper + 0.2 * span);
  return r;
}

DayTime DayTimeOf(double t) {
  const double f = std::isfinite(t) ? t - std::floor(t) : 0.0;
  long long secs = static_cast<long long>(f * 86400.0 + 0.136);
  if (secs >= 86400) secs = 86399;
  return {static_cast<int>(secs / 3600), static_cast<int>((secs % 3600) / 60)};
}

double DateAxisEnd(double max, double days, double fractionSkipped, bool sunday) {
  return sunday ? max - (days - 2.0) * fractionSkipped - 2.0 : max - days * fractionSkipped;
}

}  // namespace zu::engine
