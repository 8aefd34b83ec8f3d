#include "plotting/LineColumns.h"

#include <cfloat>
#include <climits>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "plotting/plotmath.h"

namespace zu::plot {

namespace {

constexpr float kIntLimit = 2.0e9f;  // ClampCoord's saturation

// ClampCoord for a value that is not NaN, written as selects so that blocks vectorize.
inline int ClampSelect(double v, float lo, float hi) {
  float f = static_cast<float>(v);
  f = f < lo ? lo : f;
  f = f > hi ? hi : f;
  f = f < -kIntLimit ? -kIntLimit : f;
  f = f > kIntLimit ? kIntLimit : f;
  return static_cast<int>(f);
}

}  // namespace

bool YToLogical::Vectorizable() const {
  return std::isfinite(bottom) && std::isfinite(yMin) && std::isfinite(yScale) && std::fabs(yMin) < 1e300;
}

int XToLogical::At(long long j) const { return ClampCoord(x0 + static_cast<double>(j) * xScale, lo, hi); }

long long ColumnEnd(const XToLogical& x, long long j, long long n) {
  const int at = x.At(j);
  if (x.xScale > 0.0 && std::isfinite(x.xScale) && std::isfinite(x.x0)) {
    // The end the scale foretells, taken when the two points about it agree.
    const double ahead = std::floor((at + 1 - (x.x0 + static_cast<double>(j) * x.xScale)) / x.xScale);
    if (ahead >= 0.0 && ahead < static_cast<double>(n - j)) {
      const long long guess = j + static_cast<long long>(ahead);
      if (x.At(guess) == at && x.At(guess + 1) != at) return guess;
    }
  }
  // The last point known in the column and the first known past it.
  long long in = j, past = n + 1;
  for (long long step = 1; in + step <= n; step *= 2) {
    if (x.At(in + step) != at) {
      past = in + step;
      break;
    }
    in += step;
  }
  while (past - in > 1) {
    const long long mid = in + (past - in) / 2;
    if (x.At(mid) == at)
      in = mid;
    else
      past = mid;
  }
  return in;
}

namespace {

// One block's points: their positions and flags, the count with a position, and the first
// lowest and highest among those (each as a value and the first block index holding it).
struct BlockSum {
  int count = 0;
  int lowest = INT_MAX, highest = INT_MIN;
  size_t lowAt = 0, highAt = 0;
};

// The point-by-point form of the block step (and its tail).
void SumPoints(const float* y, size_t from, size_t m, const YToLogical& map, float nullF, int* ys, int* valid,
               BlockSum& b) {
  for (size_t k = from; k < m; ++k) {
    const float v = y[k];
    const int ok = (v != nullF) & (std::fabs(v) <= FLT_MAX);
    // A point left out is placed at 0 so that no NaN reaches the conversion.
    const float w = ok ? v : 0.0f;
    const int p = ClampSelect(map.bottom - (static_cast<double>(w) - map.yMin) * map.yScale, map.lo, map.hi);
    ys[k] = p;
    valid[k] = ok;
    b.count += ok;
    if (ok && p < b.lowest) {
      b.lowest = p;
      b.lowAt = k;
    }
    if (ok && p > b.highest) {
      b.highest = p;
      b.highAt = k;
    }
  }
}

#if defined(__SSE2__)
inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// Four points at a time; each lane keeps its own first lowest and highest, and the lanes
// are joined at the end, the earliest index winning between equal values.
void SumBlock(const float* y, size_t m, const YToLogical& map, float nullF, int* ys, int* valid, BlockSum& b) {
  const __m128 nul = _mm_set1_ps(nullF);
  const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  const __m128 fmax = _mm_set1_ps(FLT_MAX);
  const __m128d bottom = _mm_set1_pd(map.bottom), yMin = _mm_set1_pd(map.yMin), yScale = _mm_set1_pd(map.yScale);
  const __m128 lo = _mm_set1_ps(map.lo), hi = _mm_set1_ps(map.hi);
  const __m128 lim = _mm_set1_ps(kIntLimit), negLim = _mm_set1_ps(-kIntLimit);
  const __m128i one = _mm_set1_epi32(1), four = _mm_set1_epi32(4);
  const __m128i intMax = _mm_set1_epi32(INT_MAX), intMin = _mm_set1_epi32(INT_MIN);
  __m128i low = intMax, high = intMin, lowAt = _mm_setzero_si128(), highAt = _mm_setzero_si128();
  __m128i at = _mm_setr_epi32(0, 1, 2, 3), count = _mm_setzero_si128();
  size_t k = 0;
  for (; k + 4 <= m; k += 4) {
    const __m128 v = _mm_loadu_ps(y + k);
    const __m128 okf = _mm_and_ps(_mm_cmpneq_ps(v, nul), _mm_cmple_ps(_mm_and_ps(v, absMask), fmax));
    const __m128 w = _mm_and_ps(v, okf);
    const __m128d d0 = _mm_sub_pd(bottom, _mm_mul_pd(_mm_sub_pd(_mm_cvtps_pd(w), yMin), yScale));
    const __m128d d1 = _mm_sub_pd(bottom, _mm_mul_pd(_mm_sub_pd(_mm_cvtps_pd(_mm_movehl_ps(w, w)), yMin), yScale));
    __m128 f = _mm_movelh_ps(_mm_cvtpd_ps(d0), _mm_cvtpd_ps(d1));
    // The selects of ClampSelect; at equal values either operand is the same number.
    f = _mm_min_ps(_mm_max_ps(f, lo), hi);
    f = _mm_min_ps(_mm_max_ps(f, negLim), lim);
    const __m128i p = _mm_cvttps_epi32(f);
    const __m128i ok = _mm_castps_si128(okf);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ys + k), p);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(valid + k), _mm_and_si128(ok, one));
    count = _mm_sub_epi32(count, ok);
    const __m128i lower = _mm_and_si128(ok, _mm_cmplt_epi32(p, low));
    low = Select(lower, p, low);
    lowAt = Select(lower, at, lowAt);
    const __m128i higher = _mm_and_si128(ok, _mm_cmpgt_epi32(p, high));
    high = Select(higher, p, high);
    highAt = Select(higher, at, highAt);
    at = _mm_add_epi32(at, four);
  }
  alignas(16) int lanes[4][4];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes[0]), low);
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes[1]), lowAt);
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes[2]), high);
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes[3]), highAt);
  alignas(16) int counts[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(counts), count);
  for (int l = 0; l < 4; ++l) {
    b.count += counts[l];
    const size_t la = static_cast<size_t>(lanes[1][l]), ha = static_cast<size_t>(lanes[3][l]);
    // A lane that never saw a point keeps the sentinel, which no point beats.
    if (lanes[0][l] < b.lowest || (lanes[0][l] == b.lowest && lanes[0][l] != INT_MAX && la < b.lowAt)) {
      b.lowest = lanes[0][l];
      b.lowAt = la;
    }
    if (lanes[2][l] > b.highest || (lanes[2][l] == b.highest && lanes[2][l] != INT_MIN && ha < b.highAt)) {
      b.highest = lanes[2][l];
      b.highAt = ha;
    }
  }
  BlockSum tail;
  SumPoints(y, k, m, map, nullF, ys, valid, tail);
  b.count += tail.count;
  if (tail.count > 0 && (tail.lowest < b.lowest || b.count == tail.count)) {
    b.lowest = tail.lowest;
    b.lowAt = tail.lowAt;
  }
  if (tail.count > 0 && (tail.highest > b.highest || b.count == tail.count)) {
    b.highest = tail.highest;
    b.highAt = tail.highAt;
  }
}
#else
void SumBlock(const float* y, size_t m, const YToLogical& map, float nullF, int* ys, int* valid, BlockSum& b) {
  SumPoints(y, 0, m, map, nullF, ys, valid, b);
}
#endif

}  // namespace

void AddToColumn(const float* y, size_t m, long long j0, const YToLogical& map, int* ys, int* valid,
                 ColumnSummary& sum, bool jumps, bool pointwise) {
  if (m == 0) return;
  // The marker as a float: a double no float equals becomes NaN, which no value equals either.
  const float nullF = static_cast<double>(static_cast<float>(map.nullY)) == map.nullY
                          ? static_cast<float>(map.nullY)
                          : std::nanf("");
  BlockSum b;
  // A few points are quicker one by one than through the lanes.
  if (pointwise || m < 8)
    SumPoints(y, 0, m, map, nullF, ys, valid, b);
  else
    SumBlock(y, m, map, nullF, ys, valid, b);
  if (b.count == 0) {
    sum.leftOut = true;
    return;
  }
  size_t first = 0, last = m - 1;
  if (static_cast<size_t>(b.count) != m) {
    sum.leftOut = true;
    while (!valid[first]) ++first;
    while (!valid[last]) --last;
  }
  // Differences of positions within ±2e9 fit unsigned.
  auto distance = [](int a, int b) {
    return a > b ? static_cast<unsigned>(a) - static_cast<unsigned>(b) : static_cast<unsigned>(b) - static_cast<unsigned>(a);
  };
  unsigned jump = 0;
  if (jumps && !sum.leftOut) {
    for (size_t k = 1; k < m; ++k) {
      const unsigned d = distance(ys[k], ys[k - 1]);
      jump = d > jump ? d : jump;
    }
  }
  if (sum.points == 0) {
    sum.firstJ = j0 + static_cast<long long>(first);
    sum.firstY = ys[first];
    sum.minY = b.lowest;
    sum.minJ = j0 + static_cast<long long>(b.lowAt);
    sum.maxY = b.highest;
    sum.maxJ = j0 + static_cast<long long>(b.highAt);
    sum.maxJump = jump;
  } else {
    if (jumps && !sum.leftOut) {
      const unsigned d = distance(ys[0], sum.lastY);
      sum.maxJump = d > sum.maxJump ? d : sum.maxJump;
      sum.maxJump = jump > sum.maxJump ? jump : sum.maxJump;
    }
    if (b.lowest < sum.minY) {
      sum.minY = b.lowest;
      sum.minJ = j0 + static_cast<long long>(b.lowAt);
    }
    if (b.highest > sum.maxY) {
      sum.maxY = b.highest;
      sum.maxJ = j0 + static_cast<long long>(b.highAt);
    }
  }
  sum.points += b.count;
  sum.lastJ = j0 + static_cast<long long>(last);
  sum.lastY = ys[last];
}

}  // namespace zu::plot
