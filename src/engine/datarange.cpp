// The computations of the scaling pass; see datarange.h.
#include "engine/datarange.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/avx2.h"


namespace zu::engine {

namespace {

// A cell-by-cell pass keeps the first zero it meets when the extreme is zero; lanes may have
// met another one, of the other sign. `counts(c)` tells whether cell c counts.
template <class T, class Counts>
Extent WithFirstZero(Extent e, const T* y, long long n, Counts counts) {
  if (e.min != 0.0 && e.max != 0.0) return e;
  for (long long c = 0; c < n; ++c) {
    if (y[c] == T(0) && counts(c)) {
      const double zero = std::signbit(y[c]) ? -0.0 : 0.0;
      if (e.min == 0.0) e.min = zero;
      if (e.max == 0.0) e.max = zero;
      break;
    }
  }
  return e;
}

// What one cell adds: w to the extent when it counts (not null, finite; else NaN, which no
// comparison takes) and f to its block when finite (else NaN). v - v + v is v for a finite
// cell, NaN otherwise, and +0 for -0, whose sign the zero rule restores.
template <class T>
struct CellScan {
  T lo = std::numeric_limits<T>::infinity(), hi = -std::numeric_limits<T>::infinity();
  void Add(T v, T null, T& blockLo, T& blockHi) {
    const T f = (v - v) + v;
    const T w = v == null ? std::numeric_limits<T>::quiet_NaN() : f;
    lo = w < lo ? w : lo;
    hi = w > hi ? w : hi;
    blockLo = f < blockLo ? f : blockLo;
    blockHi = f > blockHi ? f : blockHi;
  }
};

// The cells of one run in pieces that end at block edges (one piece without blocks); `lanes`
// takes the front of a piece in vector registers and answers where it stopped, the rest goes
// cell by cell.
template <class T, class Lanes>
Extent ScanPieces(const T* y, long long n, T null, long long first, CellBlocks* blocks, Lanes lanes) {
  CellScan<T> scan;
  long long i = 0;
  while (i < n) {
    const long long end = blocks ? std::min(n, i + CellBlocks::kCells - (first + i) % CellBlocks::kCells) : n;
    T blockLo = std::numeric_limits<T>::infinity(), blockHi = -std::numeric_limits<T>::infinity();
    i = lanes(y, i, end, null, scan, blockLo, blockHi);
    for (; i < end; ++i) scan.Add(y[i], null, blockLo, blockHi);
    if (blocks) {
      const size_t b = static_cast<size_t>((first + end - 1) / CellBlocks::kCells);
      blocks->lo[b] = std::min(blocks->lo[b], static_cast<double>(blockLo));
      blocks->hi[b] = std::max(blocks->hi[b], static_cast<double>(blockHi));
    }
  }
  Extent e;
  if (scan.lo < e.min) e.min = static_cast<double>(scan.lo);
  if (scan.hi > e.max) e.max = static_cast<double>(scan.hi);
  return WithFirstZero(e, y, n, [&](long long c) { return y[c] != null; });
}

struct NoLanes {
  template <class T>
  long long operator()(const T*, long long from, long long, T, CellScan<T>&, T&, T&) const {
    return from;
  }
};

// The loops on SSE2 registers: four floats or two doubles.
#if defined(__SSE2__)
namespace sse2 {
constexpr int kBytes = 16;
#include "engine/datarange_lanes.inc"
}  // namespace sse2
#endif

#if defined(ZU_AVX2_BUILD)
// The same loops built for AVX2: eight floats or four doubles a register, the operations
// three-operand.
ZU_AVX2_BEGIN
namespace avx2 {
constexpr int kBytes = 32;
#include "engine/datarange_lanes.inc"
}  // namespace avx2
ZU_AVX2_END
#endif

struct NoPairedLanes {
  template <class T>
  long long operator()(const T*, const T*, long long, T, T, T&, T&) const {
    return 0;
  }
};

// The X extremes of the cells whose X and Y count, as a pass in cell order gives them (the
// first counted zero gives a zero extreme its sign).
template <class T, class Lanes>
Extent ScanPairs(const T* x, const T* y, long long n, T nullX, T nullY, Lanes lanes) {
  auto counts = [&](long long i) {
    const T vx = x[i], vy = y[i];
    return (vy != nullY) & (vy - vy == T(0)) & (vx != nullX) & (vx - vx == T(0));
  };
  T lo = std::numeric_limits<T>::infinity(), hi = -std::numeric_limits<T>::infinity();
  long long i = lanes(x, y, n, nullX, nullY, lo, hi);
  for (; i < n; ++i) {
    const bool c = counts(i);
    lo = c && x[i] < lo ? x[i] : lo;
    hi = c && x[i] > hi ? x[i] : hi;
  }
  Extent e;
  if (lo < e.min) e.min = static_cast<double>(lo);
  if (hi > e.max) e.max = static_cast<double>(hi);
  return WithFirstZero(e, x, n, counts);
}

// The vector loops of one instruction set; the scalar way has none.
struct ScalarWay {
  using Cells = NoLanes;
  using Pairs = NoPairedLanes;
};

// Runs `scan` with the loops of the way `kind` names; kAuto, or a way this processor lacks,
// takes the widest it has.
template <class Scan>
Extent WithWay(ScanLanesKind kind, Scan scan) {
  switch (kind) {
    case ScanLanesKind::kScalar:
      return scan(ScalarWay());
#if defined(__SSE2__)
    case ScanLanesKind::kSse2:
      return scan(sse2::Way());
#endif
    default:
      break;
  }
#if defined(ZU_AVX2_BUILD)
  if (HasAvx2()) return scan(avx2::Way());
#endif
#if defined(__SSE2__)
  return scan(sse2::Way());
#else
  return scan(ScalarWay());
#endif
}

template <class T>
Extent ScanCells(ScanLanesKind kind, const T* y, long long n, T null, long long first, CellBlocks* blocks) {
  return WithWay(kind, [&](auto way) {
    return ScanPieces(y, n, null, first, blocks, typename decltype(way)::Cells());
  });
}

template <class T>
Extent ScanPairedCells(ScanLanesKind kind, const T* x, const T* y, long long n, T nullX, T nullY) {
  return WithWay(kind, [&](auto way) { return ScanPairs(x, y, n, nullX, nullY, typename decltype(way)::Pairs()); });
}

// A float cell equals the null value only when the null value is a float itself; otherwise
// no cell is null (NaN compares unequal to every cell).
float FloatNull(double nullValue) {
  if (std::fabs(nullValue) <= FLT_MAX && static_cast<double>(static_cast<float>(nullValue)) == nullValue)
    return static_cast<float>(nullValue);
  return std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

void CellBlocks::Reset(long long cells) {
  const size_t count = static_cast<size_t>(cells > 0 ? (cells + kCells - 1) / kCells : 0);
  lo.assign(count, std::numeric_limits<double>::infinity());
  hi.assign(count, -std::numeric_limits<double>::infinity());
}

Extent ScanExtent(const float* y, long long n, double nullValue) {
  return ScanCells(ScanLanesKind::kAuto, y, n, FloatNull(nullValue), 0, nullptr);
}

Extent ScanExtent(const double* y, long long n, double nullValue) {
  return ScanCells(ScanLanesKind::kAuto, y, n, nullValue, 0, nullptr);
}

Extent ScanExtent(const float* y, long long n, double nullValue, long long first, CellBlocks& blocks) {
  return ScanCells(ScanLanesKind::kAuto, y, n, FloatNull(nullValue), first, &blocks);
}

Extent ScanExtent(const double* y, long long n, double nullValue, long long first, CellBlocks& blocks) {
  return ScanCells(ScanLanesKind::kAuto, y, n, nullValue, first, &blocks);
}

Extent ScanPairedExtent(const float* x, const float* y, long long n, double nullX, double nullY) {
  return ScanPairedCells(ScanLanesKind::kAuto, x, y, n, FloatNull(nullX), FloatNull(nullY));
}

Extent ScanPairedExtent(const double* x, const double* y, long long n, double nullX, double nullY) {
  return ScanPairedCells(ScanLanesKind::kAuto, x, y, n, nullX, nullY);
}

bool ScanLanesAvailable(ScanLanesKind kind) {
  switch (kind) {
    case ScanLanesKind::kAuto:
    case ScanLanesKind::kScalar:
      return true;
    case ScanLanesKind::kSse2:
#if defined(__SSE2__)
      return true;
#else
      return false;
#endif
    case ScanLanesKind::kAvx2:
#if defined(ZU_AVX2_BUILD)
      return HasAvx2();
#else
      return false;
#endif
  }
  return false;
}

template <class T>
Extent ScanExtentWith(ScanLanesKind kind, const T* y, long long n, T null, long long first, CellBlocks* blocks) {
  return ScanCells(kind, y, n, null, first, blocks);
}
template <class T>
Extent ScanPairedExtentWith(ScanLanesKind kind, const T* x, const T* y, long long n, T nullX, T nullY) {
  return ScanPairedCells(kind, x, y, n, nullX, nullY);
}
template Extent ScanExtentWith(ScanLanesKind, const float*, long long, float, long long, CellBlocks*);
template Extent ScanExtentWith(ScanLanesKind, const double*, long long, double, long long, CellBlocks*);

template Extent ScanPairedExtentWith(ScanLanesKind, const float*, const float*, long long, float, float);
template Extent ScanPairedExtentWith(ScanLanesKind, const double*, const double*, long long, double, double);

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
