// The longest value text; see longesttext.h.
#include "engine/longesttext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/valuelength.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zu::engine {

namespace {

// Texts such as "nan", or values too long to count, break the order by magnitude: every cell
// is measured.
template <class T>
LongestText MeasureEveryCell(const T* y, long long n) {
  LongestText r;
  for (long long c = 0; c < n; ++c) {
    const int length = FixedThreeLength(static_cast<double>(y[c]));
    if (length > r.width) {
      r.width = length;
      r.cell = c;
    }
  }
  return r;
}

// The smallest magnitudes, by sign, of a text of a given length (kept a little low): a cell
// below them cannot have it.
struct Thresholds {
  double positive, negative;
};

// Digits of a text of length `length`: length - 4 for a positive value, length - 5 for a
// negative one.
Thresholds ThresholdsFor(int length) { return {FixedThreeThreshold(length - 4), FixedThreeThreshold(length - 5)}; }

template <class T>
bool MayHaveLength(T v, Thresholds t) {
  const double d = static_cast<double>(v);
  return std::fabs(d) >= (std::signbit(d) ? t.negative : t.positive);
}

// The first of cells from .. to - 1 with a text of `length` characters, or -1.
struct CellByCell {
  template <class T>
  long long operator()(const T* y, long long from, long long to, int length, Thresholds t) const {
    for (long long c = from; c < to; ++c)
      if (MayHaveLength(y[c], t) && FixedThreeLength(static_cast<double>(y[c])) == length) return c;
    return -1;
  }
};

#if defined(__SSE2__)
// The largest float not above d, so that a float compare keeps every cell the double compare
// keeps.
float FloatAtMost(double d) {
  float f = static_cast<float>(d);
  if (static_cast<double>(f) > d) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
  return f;
}

// The exact length of the cells of a movemask's set lanes, first lane first.
template <class T>
long long FirstOfHits(const T* y, long long c, int hits, int length) {
  while (hits != 0) {
    const int k = __builtin_ctz(static_cast<unsigned>(hits));
    hits &= hits - 1;
    if (FixedThreeLength(static_cast<double>(y[c + k])) == length) return c + k;
  }
  return -1;
}

// The lanes of a vector of cells whose magnitude reaches the threshold its sign bit picks, as
// movemask bits.
struct FloatHits {
  static constexpr int kLanes = 4;
  explicit FloatHits(Thresholds t)
      : positive(_mm_set1_ps(FloatAtMost(t.positive))), negative(_mm_set1_ps(FloatAtMost(t.negative))) {}
  int operator()(const float* p) const {
    const __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128 a = _mm_castsi128_ps(_mm_and_si128(bits, _mm_set1_epi32(0x7FFFFFFF)));
    const __m128 sign = _mm_castsi128_ps(_mm_srai_epi32(bits, 31));
    const __m128 threshold = _mm_or_ps(_mm_and_ps(sign, negative), _mm_andnot_ps(sign, positive));
    return _mm_movemask_ps(_mm_cmpge_ps(a, threshold));
  }
  __m128 positive, negative;
};

struct DoubleHits {
  static constexpr int kLanes = 2;
  explicit DoubleHits(Thresholds t) : positive(_mm_set1_pd(t.positive)), negative(_mm_set1_pd(t.negative)) {}
  int operator()(const double* p) const {
    const __m128d v = _mm_loadu_pd(p);
    const __m128d a = _mm_and_pd(v, _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFll)));
    // The sign of each half spread over it: the high words' arithmetic shift, copied down.
    const __m128d sign =
        _mm_castsi128_pd(_mm_shuffle_epi32(_mm_srai_epi32(_mm_castpd_si128(v), 31), _MM_SHUFFLE(3, 3, 1, 1)));
    const __m128d threshold = _mm_or_pd(_mm_and_pd(sign, negative), _mm_andnot_pd(sign, positive));
    return _mm_movemask_pd(_mm_cmpge_pd(a, threshold));
  }
  __m128d positive, negative;
};

// The threshold compare on two vectors of cells at a time, the exact length only for the
// cells it keeps.
struct VectorCells {
  template <class T>
  long long operator()(const T* y, long long from, long long to, int length, Thresholds t) const {
    using Hits = std::conditional_t<sizeof(T) == 4, FloatHits, DoubleHits>;
    constexpr int k = Hits::kLanes;
    const Hits hits(t);
    long long c = from;
    for (; c + 2 * k <= to; c += 2 * k) {
      const int h = hits(y + c) | hits(y + c + k) << k;
      if (h == 0) continue;
      const long long hit = FirstOfHits(y, c, h, length);
      if (hit >= 0) return hit;
    }
    return CellByCell()(y, c, to, length, t);
  }
};
#endif

// The first cell of a text of `length` characters, reading only the blocks whose extremes
// reach a threshold, or -1. An empty block reaches none.
template <class T, class Search>
long long FirstOfLength(const T* y, long long n, const CellBlocks& blocks, int length, Search search) {
  const Thresholds t = ThresholdsFor(length);
  for (long long b = 0; b < blocks.Count(); ++b) {
    const size_t k = static_cast<size_t>(b);
    if (!(blocks.hi[k] >= t.positive || blocks.lo[k] <= -t.negative)) continue;
    const long long from = b * CellBlocks::kCells;
    const long long hit = search(y, from, std::min(n, from + CellBlocks::kCells), length, t);
    if (hit >= 0) return hit;
  }
  return -1;
}

template <class T, class Search>
LongestText Longest(const T* y, long long n, const CellBlocks& blocks, Search search) {
  if (n <= 0) return {};
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (size_t k = 0; k < blocks.lo.size(); ++k) {
    lo = std::min(lo, blocks.lo[k]);
    hi = std::max(hi, blocks.hi[k]);
  }
  // Without a finite cell only the texts of NaN and the infinities are left.
  if (!(lo <= hi)) return MeasureEveryCell(y, n);
  const int positive = hi >= 0.0 ? FixedThreeLength(hi) : 0;
  const int negative = lo < 0.0 ? FixedThreeLength(lo) : 0;
  if (positive < 0 || negative < 0) return MeasureEveryCell(y, n);
  const int best = std::max(positive, negative);
  // The blocks read -0 as +0: with a zero the smallest value, a "-0.000" may be longest.
  if (lo == 0.0 && best < 6) {
    const long long cell = FirstOfLength(y, n, blocks, 6, search);
    if (cell >= 0) return {6, cell};
  }
  const long long cell = FirstOfLength(y, n, blocks, best, search);
  if (cell >= 0) return {best, cell};
  return MeasureEveryCell(y, n);
}

// The blocks of the cells when the caller has none (or none of these cells): the scan with
// no null value.
template <class T>
const CellBlocks& BlocksOf(ScanLanesKind kind, const T* y, long long n, const CellBlocks* given, CellBlocks& own) {
  if (given && given->Count() == (n > 0 ? (n + CellBlocks::kCells - 1) / CellBlocks::kCells : 0)) return *given;
  own.Reset(n);
  if (n > 0) ScanExtentWith(kind, y, n, std::numeric_limits<T>::quiet_NaN(), 0, &own);
  return own;
}

}  // namespace

template <class T>
LongestText FindLongestTextWith(ScanLanesKind kind, const T* y, long long n, const CellBlocks* given) {
  CellBlocks own;
  const CellBlocks& blocks = BlocksOf(kind, y, n, given, own);
#if defined(__SSE2__)
  if (kind != ScanLanesKind::kScalar) return Longest(y, n, blocks, VectorCells());
#endif
  return Longest(y, n, blocks, CellByCell());
}
template LongestText FindLongestTextWith(ScanLanesKind, const float*, long long, const CellBlocks*);
template LongestText FindLongestTextWith(ScanLanesKind, const double*, long long, const CellBlocks*);

LongestText FindLongestText(const float* y, long long n, const CellBlocks* blocks) {
  return FindLongestTextWith(ScanLanesKind::kAuto, y, n, blocks);
}

LongestText FindLongestText(const double* y, long long n, const CellBlocks* blocks) {
  return FindLongestTextWith(ScanLanesKind::kAuto, y, n, blocks);
}

}  // namespace zu::engine
