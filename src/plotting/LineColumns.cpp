#include "plotting/LineColumns.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "engine/avx2.h"
#include "plotting/plotmath.h"

namespace zu::plot {

namespace {

// ClampCoord for a value that is not NaN, written as selects so that blocks vectorize.
inline int ClampSelect(double v, float lo, float hi) {
  float f = static_cast<float>(v);
  f = f < lo ? lo : f;
  f = f > hi ? hi : f;
  f = f < -kCoordLimit ? -kCoordLimit : f;
  f = f > kCoordLimit ? kCoordLimit : f;
  return static_cast<int>(f);
}

}  // namespace

bool YToLogical::Vectorizable() const {
  return std::isfinite(bottom) && std::isfinite(yMin) && std::isfinite(yScale) && std::fabs(yMin) < 1e300;
}

int XToLogical::At(long long j) const { return ClampCoord(x0 + static_cast<double>(j) * xScale, lo, hi); }

namespace {

bool Foretells(const XToLogical& x) { return x.xScale > 0.0 && std::isfinite(x.xScale) && std::isfinite(x.x0); }

// The end of the column of point j (at x `at`) that the scale foretells, taken when the two
// points about it agree; 0 when they do not. past receives the x of the point after it.
long long ForetoldEnd(const XToLogical& x, long long j, long long n, int at, double inverse, int& past) {
  const double ahead = std::floor((at + 1 - (x.x0 + static_cast<double>(j) * x.xScale)) * inverse);
  if (!(ahead >= 0.0 && ahead < static_cast<double>(n - j))) return 0;
  const long long guess = j + static_cast<long long>(ahead);
  past = x.At(guess + 1);
  return past != at && x.At(guess) == at ? guess : 0;
}

// The end found by doubling steps and halving.
long long SearchedEnd(const XToLogical& x, long long j, long long n, int at) {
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

}  // namespace

long long ColumnEnd(const XToLogical& x, long long j, long long n) {
  const int at = x.At(j);
  int past;
  const long long end = Foretells(x) ? ForetoldEnd(x, j, n, at, 1.0 / x.xScale, past) : 0;
  return end ? end : SearchedEnd(x, j, n, at);
}

ColumnWalk::ColumnWalk(const XToLogical& x, long long n)
    : x_(x), n_(n), foretold_(Foretells(x)), inverse_(1.0 / x.xScale) {}

bool ColumnWalk::Next(long long& first, long long& last, int& at) {
  if (j_ > n_) return false;
  first = j_;
  at = known_ ? nextAt_ : x_.At(j_);
  last = foretold_ ? ForetoldEnd(x_, j_, n_, at, inverse_, nextAt_) : 0;
  known_ = last != 0;
  if (!known_) last = SearchedEnd(x_, j_, n_, at);
  j_ = last + 1;
  return true;
}

namespace {

std::atomic<ColumnLanes> gLanes{ColumnLanes::Widest};

bool UseAvx2() {
#if defined(ZU_AVX2_BUILD)
  return engine::HasAvx2() && gLanes.load(std::memory_order_relaxed) == ColumnLanes::Widest;
#else
  return false;
#endif
}

bool UseSse2() {
#if defined(__SSE2__)
  return gLanes.load(std::memory_order_relaxed) != ColumnLanes::Scalar;
#else
  return false;
#endif
}

// A point's logical y; v is not NaN.
inline int Position(const YToLogical& map, float v) {
  return ClampSelect(map.bottom - (static_cast<double>(v) - map.yMin) * map.yScale, map.lo, map.hi);
}

inline bool Drawn(float v, float nullF) { return v != nullF && std::fabs(v) <= FLT_MAX; }

inline unsigned Distance(int a, int b) {
  // Differences of positions within ±2e9 fit unsigned.
  return a > b ? static_cast<unsigned>(a) - static_cast<unsigned>(b) : static_cast<unsigned>(b) - static_cast<unsigned>(a);
}

// Floats as integers in the order of their values (-0 just below +0), and back.
inline int32_t OrderKey(float f) {
  int32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b >= 0 ? b : b ^ 0x7FFFFFFF;
}
inline float FromOrderKey(int32_t k) {
  const int32_t b = k >= 0 ? k : k ^ 0x7FFFFFFF;
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

// The drawn values of a block: how many, the smallest and the largest.
struct FloatStats {
  size_t count = 0;
  float low = INFINITY, high = -INFINITY;
};

void StatsOfPoints(const float* y, size_t from, size_t m, float nullF, FloatStats& st) {
  for (size_t k = from; k < m; ++k) {
    const float v = y[k];
    if (!Drawn(v, nullF)) continue;
    ++st.count;
    st.low = v < st.low ? v : st.low;
    st.high = v > st.high ? v : st.high;
  }
}

// The first drawn point from `from` on at or above t (above) or at or below it; m if none.
size_t FirstBeyondByPoints(const float* y, size_t from, size_t m, float t, bool above, float nullF) {
  for (size_t k = from; k < m; ++k) {
    const float v = y[k];
    if ((above ? v >= t : v <= t) && Drawn(v, nullF)) return k;
  }
  return m;
}

// The largest |y[k] - y[k - 1]| of finite values.
float MaxStepByPoints(const float* y, size_t from, size_t m, float best) {
  for (size_t k = from < 1 ? 1 : from; k < m; ++k) {
    const float d = std::fabs(y[k] - y[k - 1]);
    best = d > best ? d : best;
  }
  return best;
}

// The stats of several lanes as one (counts may be null).
FloatStats JoinLanes(const float* lows, const float* highs, const int* counts, int lanes) {
  FloatStats st;
  for (int l = 0; l < lanes; ++l) {
    st.count += counts ? static_cast<size_t>(counts[l]) : 0;
    st.low = lows[l] < st.low ? lows[l] : st.low;
    st.high = highs[l] > st.high ? highs[l] : st.high;
  }
  return st;
}

// The first set bit at or after k, or m.
inline size_t NextStart(const uint64_t* starts, size_t k, size_t m) {
  if (k >= m) return m;
  size_t w = k >> 6;
  uint64_t bits = starts[w] & (~uint64_t{0} << (k & 63));
  const size_t words = (m + 63) >> 6;
  while (!bits) {
    if (++w >= words) return m;
    bits = starts[w];
  }
  const size_t at = (w << 6) + static_cast<size_t>(__builtin_ctzll(bits));
  return at < m ? at : m;
}

#if defined(__SSE2__)
// The passes on SSE2 registers: four floats.
namespace sse2 {
constexpr int kBytes = 16;
inline int SignBits(__m128 v) { return _mm_movemask_ps(v); }
#include "plotting/LineColumns_lanes.inc"
}  // namespace sse2
#endif

#if defined(ZU_AVX2_BUILD)
// The same passes built for AVX2: eight floats a register, on processors that have them.
ZU_AVX2_BEGIN
namespace avx2 {
constexpr int kBytes = 32;
inline int SignBits(__m256 v) { return _mm256_movemask_ps(v); }
#include "plotting/LineColumns_lanes.inc"
}  // namespace avx2
ZU_AVX2_END

// A short block's positions worked out in full, eight at a time: shorter than this, the
// searches the float compares need cost more than the positions.
constexpr size_t kShortBlock = 256;
constexpr int kNoPosition = INT_MIN;  // no position is clamped that far

// Each point's position, or kNoPosition for a point left out, into ys; answers the drawn
// count and (with kExtremes) the lowest and highest position. m is at least 8.
template <bool kExtremes>
__attribute__((target("avx2"))) size_t PositionsAvx2(const float* y, size_t m, const YToLogical& map, float nullF,
                                                      int* ys, int& lowest, int& highest) {
  const __m256 nul = _mm256_set1_ps(nullF), absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
  const __m256 fmax = _mm256_set1_ps(FLT_MAX);
  const __m256d bottom = _mm256_set1_pd(map.bottom), yMin = _mm256_set1_pd(map.yMin),
                yScale = _mm256_set1_pd(map.yScale);
  const __m256 lo = _mm256_set1_ps(map.lo), hi = _mm256_set1_ps(map.hi);
  const __m256 lim = _mm256_set1_ps(kCoordLimit), negLim = _mm256_set1_ps(-kCoordLimit);
  const bool saturate = !(map.lo >= -kCoordLimit && map.lo <= kCoordLimit && map.hi >= -kCoordLimit && map.hi <= kCoordLimit);
  const __m256i none = _mm256_set1_epi32(kNoPosition), intMax = _mm256_set1_epi32(INT_MAX);
  __m256i low = intMax, high = none, count = _mm256_setzero_si256();
  // Points k … k + 7; only the lanes in `fresh` are counted (the others were seen before).
  auto add = [&](size_t from, __m256i fresh) __attribute__((target("avx2"))) {
    const __m256 v = _mm256_loadu_ps(y + from);
    const __m256 okf = _mm256_and_ps(_mm256_cmp_ps(v, nul, _CMP_NEQ_UQ),
                                     _mm256_cmp_ps(_mm256_and_ps(v, absMask), fmax, _CMP_LE_OQ));
    // A point left out is placed at 0 so that no NaN reaches the conversion.
    const __m256 w = _mm256_and_ps(v, okf);
    const __m256d d0 =
        _mm256_sub_pd(bottom, _mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(w)), yMin), yScale));
    const __m256d d1 =
        _mm256_sub_pd(bottom, _mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(w, 1)), yMin), yScale));
    __m256 f = _mm256_set_m128(_mm256_cvtpd_ps(d1), _mm256_cvtpd_ps(d0));
    // ClampSelect's selects; at equal values either operand is the same number.
    f = _mm256_min_ps(_mm256_max_ps(f, lo), hi);
    // Limits within ClampCoord's saturation leave nothing for it.
    if (saturate) f = _mm256_min_ps(_mm256_max_ps(f, negLim), lim);
    const __m256i ok = _mm256_castps_si256(okf);
    const __m256i p = _mm256_cvttps_epi32(f);
    const __m256i kept = _mm256_blendv_epi8(none, p, ok);
    if (kExtremes) {
      low = _mm256_min_epi32(low, _mm256_blendv_epi8(intMax, p, ok));
      high = _mm256_max_epi32(high, kept);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(ys + from), kept);
    count = _mm256_sub_epi32(count, _mm256_and_si256(ok, fresh));
  };
  const __m256i all = _mm256_set1_epi32(-1);
  size_t k = 0;
  for (; k + 8 <= m; k += 8) add(k, all);
  // The rest as the last eight points, the lanes seen already left out of the count.
  if (k < m) {
    const int seen = static_cast<int>(8 - (m - k));
    add(m - 8, _mm256_cmpgt_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(seen - 1)));
  }
  alignas(32) int lows[8], highs[8], counts[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lows), low);
  _mm256_store_si256(reinterpret_cast<__m256i*>(highs), high);
  _mm256_store_si256(reinterpret_cast<__m256i*>(counts), count);
  size_t drawn = 0;
  lowest = INT_MAX;
  highest = kNoPosition;
  for (int l = 0; l < 8; ++l) {
    drawn += static_cast<size_t>(counts[l]);
    lowest = lows[l] < lowest ? lows[l] : lowest;
    highest = highs[l] > highest ? highs[l] : highest;
  }
  return drawn;
}

// The largest distance between neighbouring positions.
__attribute__((target("avx2"))) unsigned MaxJumpAvx2(const int* ys, size_t m) {
  __m256i best = _mm256_setzero_si256();
  size_t k = 1;
  for (; k + 8 <= m; k += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + k));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + k - 1));
    // The difference of the larger and the smaller, exact as unsigned.
    best = _mm256_max_epu32(best, _mm256_sub_epi32(_mm256_max_epi32(a, b), _mm256_min_epi32(a, b)));
  }
  alignas(32) unsigned lanes[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), best);
  unsigned jump = 0;
  for (unsigned l : lanes) jump = l > jump ? l : jump;
  for (; k < m; ++k) {
    const unsigned d = Distance(ys[k], ys[k - 1]);
    jump = d > jump ? d : jump;
  }
  return jump;
}

// The first index from `from` on holding position p.
__attribute__((target("avx2"))) size_t FirstOfAvx2(const int* ys, size_t from, size_t m, int p) {
  const __m256i pp = _mm256_set1_epi32(p);
  size_t k = from;
  for (; k + 8 <= m; k += 8) {
    const int hit = _mm256_movemask_ps(
        _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + k)), pp)));
    if (hit) return k + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hit)));
  }
  while (k < m && ys[k] != p) ++k;
  return k;
}

// A short block with every position worked out.
__attribute__((target("avx2"))) void AddShortBlockAvx2(const float* y, size_t m, long long j0, const YToLogical& map,
                                                       float nullF, ColumnSummary& sum,
                                                       std::optional<double> jumpLimit) {
  int ys[kShortBlock];
  int lowest, highest;
  const size_t drawn = PositionsAvx2<true>(y, m, map, nullF, ys, lowest, highest);
  if (drawn == 0) {
    sum.leftOut = true;
    return;
  }
  size_t first = 0, last = m - 1;
  if (drawn != m) {
    sum.leftOut = true;
    while (ys[first] == kNoPosition) ++first;
    while (ys[last] == kNoPosition) --last;
  }
  if (jumpLimit && !sum.leftOut) {
    if (sum.points > 0 && Distance(ys[0], sum.lastY) > *jumpLimit) sum.longJump = true;
    if (MaxJumpAvx2(ys, m) > *jumpLimit) sum.longJump = true;
  }
  if (sum.points == 0) {
    sum.firstJ = j0 + static_cast<long long>(first);
    sum.firstY = ys[first];
  }
  if (sum.points == 0 || lowest < sum.minY) {
    sum.minY = lowest;
    sum.minJ = j0 + static_cast<long long>(FirstOfAvx2(ys, first, m, lowest));
  }
  if (sum.points == 0 || highest > sum.maxY) {
    sum.maxY = highest;
    sum.maxJ = j0 + static_cast<long long>(FirstOfAvx2(ys, first, m, highest));
  }
  sum.points += static_cast<long long>(drawn);
  sum.lastJ = j0 + static_cast<long long>(last);
  sum.lastY = ys[last];
}

// The logical x of points j0 … j0 + m - 1 into xs, eight at a time (up to eight past m), as
// XToLogical::At works it out: the same double steps, then ClampSelect's selects (left out
// where x, rising, stays within the limits all through the block); bit k of starts is set
// where point k's x differs from the one before it, whose x is at xs[-1].
template <bool kClamp>
__attribute__((target("avx2"))) void XPositionsAvx2(const XToLogical& x, long long j0, size_t m, int* xs,
                                                     uint64_t* starts) {
  const __m256d x0 = _mm256_set1_pd(x.x0), scale = _mm256_set1_pd(x.xScale), four = _mm256_set1_pd(4.0);
  const __m256 lo = _mm256_set1_ps(x.lo), hi = _mm256_set1_ps(x.hi);
  const __m256 lim = _mm256_set1_ps(kCoordLimit), negLim = _mm256_set1_ps(-kCoordLimit);
  const __m256i rotate = _mm256_setr_epi32(7, 0, 1, 2, 3, 4, 5, 6);
  const double j = static_cast<double>(j0);
  __m256d jj = _mm256_setr_pd(j, j + 1.0, j + 2.0, j + 3.0);  // whole numbers, exact
  // Lane 0: the x before the register's first point.
  __m256i before = _mm256_set1_epi32(xs[-1]);
  for (size_t k = 0; k < m; k += 8) {
    const __m256d a = _mm256_add_pd(x0, _mm256_mul_pd(jj, scale));
    jj = _mm256_add_pd(jj, four);
    const __m256d b = _mm256_add_pd(x0, _mm256_mul_pd(jj, scale));
    jj = _mm256_add_pd(jj, four);
    __m256 f = _mm256_set_m128(_mm256_cvtpd_ps(b), _mm256_cvtpd_ps(a));
    if (kClamp) {
      f = _mm256_min_ps(_mm256_max_ps(f, lo), hi);
      f = _mm256_min_ps(_mm256_max_ps(f, negLim), lim);
    }
    const __m256i at = _mm256_cvttps_epi32(f);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(xs + k), at);
    // The x of each point's predecessor: the register turned one lane up, the x before it in lane 0.
    const __m256i turned = _mm256_permutevar8x32_epi32(at, rotate);
    const __m256i same = _mm256_cmpeq_epi32(at, _mm256_blend_epi32(turned, before, 0x01));
    before = turned;
    const uint64_t bits = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(same))) & 0xFFu;
    starts[k >> 6] |= bits << (k & 63);
  }
}

// Whether x, rising, stays within its limits from point j0 to point j0 + m - 1 rounded up to
// eight, so that no point of a block is clamped.
bool WithinLimits(const XToLogical& x, long long j0, size_t m) {
  const long long last = j0 + static_cast<long long>((m + 7) / 8 * 8) - 1;
  const float first = static_cast<float>(x.x0 + static_cast<double>(j0) * x.xScale);
  const float end = static_cast<float>(x.x0 + static_cast<double>(last) * x.xScale);
  return first >= x.lo && first >= -kCoordLimit && end <= x.hi && end <= kCoordLimit;
}

// The column starts of a block whose x, rising by less than one a point, stays within its
// limits (so that a point's x is its truncated float): each x from the first point's to the
// last one's has a column, whose start is foretold from the scale four columns at a time and
// confirmed by the x of the points about it. The start's bit goes into starts and its x into
// xs (the x before the block at xs[-1]); false, with starts to be cleared, where a start is
// not confirmed (as about 0, where truncation makes a column twice as wide).
__attribute__((target("avx2"))) bool ForetoldStartsAvx2(const XToLogical& x, long long j0, size_t m, int* xs,
                                                         uint64_t* starts) {
  auto at = [&x](double j) { return static_cast<int>(static_cast<float>(x.x0 + j * x.xScale)); };
  const double j = static_cast<double>(j0);
  const int first = at(j), last = at(j + static_cast<double>(m - 1));
  xs[0] = first;
  // The starts go in rising, so that the word being filled is kept in a register (starts is
  // clear on the way in).
  size_t w = 0;
  uint64_t word = first != xs[-1] ? 1 : 0;
  const __m256d x0 = _mm256_set1_pd(x.x0), scale = _mm256_set1_pd(x.xScale), inverse = _mm256_set1_pd(1.0 / x.xScale);
  const __m256d one = _mm256_set1_pd(1.0);
  auto atLanes = [&](__m256d jj) __attribute__((target("avx2"))) {
    return _mm_cvttps_epi32(_mm256_cvtpd_ps(_mm256_add_pd(x0, _mm256_mul_pd(jj, scale))));
  };
  for (int c = first + 1; c <= last; c += 4) {
    const __m128i cs = _mm_add_epi32(_mm_set1_epi32(c), _mm_setr_epi32(0, 1, 2, 3));
    // h: the point where x reaches c, rounded down; the start is h or h + 1.
    const __m256d h = _mm256_floor_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_cvtepi32_pd(cs), x0), inverse));
    const __m128i below = atLanes(_mm256_sub_pd(h, one)), atH = atLanes(h), above = atLanes(_mm256_add_pd(h, one));
    const __m128i before = _mm_sub_epi32(cs, _mm_set1_epi32(1));
    // At h when h has x c and h - 1 has c - 1, else at h + 1 when h has c - 1 and h + 1 has c.
    const __m128i startsAtH = _mm_and_si128(_mm_cmpeq_epi32(atH, cs), _mm_cmpeq_epi32(below, before));
    const __m128i startsAbove = _mm_and_si128(_mm_cmpeq_epi32(atH, before), _mm_cmpeq_epi32(above, cs));
    const int wanted = last - c >= 3 ? 0xF : (1 << (last - c + 1)) - 1;
    if ((_mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(startsAtH, startsAbove))) & wanted) != wanted) return false;
    alignas(32) double hs[4];
    alignas(16) int atStart[4];
    _mm256_store_pd(hs, h);
    _mm_store_si128(reinterpret_cast<__m128i*>(atStart), startsAtH);
    for (int l = 0; l < 4 && c + l <= last; ++l) {
      const double start = hs[l] + (atStart[l] ? 0.0 : 1.0);
      // Past the block only when the scale is far from what the points show.
      if (!(start > j && start <= j + static_cast<double>(m - 1))) return false;
      const size_t k = static_cast<size_t>(start - j);
      starts[w] = word;
      word = ((k >> 6) == w ? word : 0) | uint64_t{1} << (k & 63);
      w = k >> 6;
      xs[k] = c + l;
    }
  }
  starts[w] = word;
  return true;
}

// The lowest of eight ints in every lane.
__attribute__((target("avx2"))) inline __m256i LowestOf(__m256i v) {
  v = _mm256_min_epi32(v, _mm256_permute2x128_si256(v, v, 1));
  v = _mm256_min_epi32(v, _mm256_shuffle_epi32(v, 0x4E));
  return _mm256_min_epi32(v, _mm256_shuffle_epi32(v, 0xB1));
}
__attribute__((target("avx2"))) inline __m256i HighestOf(__m256i v) {
  v = _mm256_max_epi32(v, _mm256_permute2x128_si256(v, v, 1));
  v = _mm256_max_epi32(v, _mm256_shuffle_epi32(v, 0x4E));
  return _mm256_max_epi32(v, _mm256_shuffle_epi32(v, 0xB1));
}

// The first index from `from` on holding the value in every lane of p; one is known to.
__attribute__((target("avx2"))) inline size_t FirstHolding(const int* ys, size_t from, __m256i p) {
  for (size_t k = from;; k += 8) {
    const int hit = _mm256_movemask_ps(
        _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + k)), p)));
    if (hit) return k + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hit)));
  }
}

// The summary of the column of points a … b - 1 from their positions ys (readable eight past
// b and one before a), point k being j0 + k; false, leaving sum as it was, when one of them is
// left out (looked for only when mayLeaveOut).
template <int kChunks>
__attribute__((target("avx2"), always_inline)) inline bool SumPositionsAvx2(const int* ys, size_t a, size_t b,
                                                                           long long j0, bool mayLeaveOut,
                                                                           std::optional<double> jumpLimit,
                                                                           ColumnSummary& sum) {
  const __m256i iota = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i none = _mm256_set1_epi32(kNoPosition), intMax = _mm256_set1_epi32(INT_MAX);
  const bool jumps = jumpLimit.has_value();
  __m256i lowest, highest, jump = _mm256_setzero_si256();
  size_t minK, maxK;
  if (kChunks > 0) {
    // A column of 8 … 8 · kChunks points as kChunks registers starting at a + min(8 i, n - 8):
    // the last ones overlap the others, which neither the extremes nor their first places mind,
    // and no lane holds a point of another column.
    const size_t n = b - a;
    __m256i v[kChunks];
    size_t at[kChunks];
    __m256i missing = _mm256_setzero_si256();
    for (int i = 0; i < kChunks; ++i) {
      at[i] = std::min<size_t>(8 * static_cast<size_t>(i), n - 8);
      v[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + a + at[i]));
      if (mayLeaveOut) missing = _mm256_or_si256(missing, _mm256_cmpeq_epi32(v[i], none));
      if (jumps) {
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + a + at[i] - 1));
        __m256i d = _mm256_sub_epi32(_mm256_max_epi32(u, v[i]), _mm256_min_epi32(u, v[i]));
        // Lane 0 of a register at the column's start pairs its first point with the one before.
        if (at[i] == 0) d = _mm256_and_si256(d, _mm256_cmpgt_epi32(iota, _mm256_setzero_si256()));
        jump = _mm256_max_epu32(jump, d);
      }
    }
    if (mayLeaveOut && !_mm256_testz_si256(missing, missing)) return false;
    __m256i low = v[0], high = v[0];
    for (int i = 1; i < kChunks; ++i) {
      low = _mm256_min_epi32(low, v[i]);
      high = _mm256_max_epi32(high, v[i]);
    }
    lowest = LowestOf(low);
    highest = HighestOf(high);
    uint64_t lows = 0, highs = 0;
    for (int i = 0; i < kChunks; ++i) {
      lows |= static_cast<uint64_t>(static_cast<unsigned>(
                  _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(v[i], lowest)))))
              << at[i];
      highs |= static_cast<uint64_t>(static_cast<unsigned>(
                   _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(v[i], highest)))))
               << at[i];
    }
    minK = a + static_cast<size_t>(__builtin_ctzll(lows));
    maxK = a + static_cast<size_t>(__builtin_ctzll(highs));
  } else {
    // Any length, the lanes past b masked.
    __m256i low = intMax, high = none, missing = _mm256_setzero_si256();
    for (size_t k = a; k < b; k += 8) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + k));
      const __m256i in = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(b - k)), iota);
      low = _mm256_min_epi32(low, _mm256_blendv_epi8(intMax, v, in));
      high = _mm256_max_epi32(high, _mm256_blendv_epi8(none, v, in));
      missing = _mm256_or_si256(missing, _mm256_and_si256(in, _mm256_cmpeq_epi32(v, none)));
      if (jumps) {
        // Neighbours k + l - 1 and k + l, both in the column.
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + k - 1));
        const __m256i pair = k == a ? _mm256_and_si256(in, _mm256_cmpgt_epi32(iota, _mm256_setzero_si256())) : in;
        const __m256i d = _mm256_sub_epi32(_mm256_max_epi32(u, v), _mm256_min_epi32(u, v));
        jump = _mm256_max_epu32(jump, _mm256_and_si256(d, pair));
      }
    }
    if (mayLeaveOut && !_mm256_testz_si256(missing, missing)) return false;
    lowest = LowestOf(low);
    highest = HighestOf(high);
    minK = FirstHolding(ys, a, lowest);
    maxK = FirstHolding(ys, a, highest);
  }
  sum.points = static_cast<long long>(b - a);
  sum.firstJ = j0 + static_cast<long long>(a);
  sum.lastJ = j0 + static_cast<long long>(b - 1);
  sum.firstY = ys[a];
  sum.lastY = ys[b - 1];
  sum.minY = _mm256_cvtsi256_si32(lowest);
  sum.maxY = _mm256_cvtsi256_si32(highest);
  sum.minJ = j0 + static_cast<long long>(minK);
  sum.maxJ = j0 + static_cast<long long>(maxK);
  sum.leftOut = false;
  sum.longJump = false;
  if (jumps) {
    alignas(32) unsigned lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), jump);
    unsigned most = 0;
    for (unsigned l : lanes) most = l > most ? l : most;
    sum.longJump = most > *jumpLimit;
  }
  return true;
}

// SumPositionsAvx2 in the form for the column's length.
__attribute__((target("avx2"), always_inline)) inline bool SumColumnAvx2(const int* ys, size_t a, size_t b, long long j0,
                                                          bool mayLeaveOut, std::optional<double> jumpLimit,
                                                          ColumnSummary& sum) {
  const size_t n = b - a;
  return n < 8 ? SumPositionsAvx2<0>(ys, a, b, j0, mayLeaveOut, jumpLimit, sum)
         : n <= 24 ? SumPositionsAvx2<3>(ys, a, b, j0, mayLeaveOut, jumpLimit, sum)
         : n <= 32 ? SumPositionsAvx2<4>(ys, a, b, j0, mayLeaveOut, jumpLimit, sum)
                   : SumPositionsAvx2<0>(ys, a, b, j0, mayLeaveOut, jumpLimit, sum);
}

// The same for a column on its own.
__attribute__((target("avx2"), noinline)) bool SumOneColumnAvx2(const int* ys, size_t a, size_t b, long long j0,
                                                                 bool mayLeaveOut, std::optional<double> jumpLimit,
                                                                 ColumnSummary& sum) {
  return SumColumnAvx2(ys, a, b, j0, mayLeaveOut, jumpLimit, sum);
}

// The columns from the one starting at a on, each into out[closed++], while they end before
// m and have every point drawn; answers the start of the first column it leaves.
__attribute__((target("avx2"))) size_t SumColumnsAvx2(const int* xs, const int* ys, const uint64_t* starts, size_t a,
                                                      size_t m, long long j0, bool mayLeaveOut,
                                                      std::optional<double> jumpLimit, SummedColumn* out,
                                                      size_t& closed) {
  for (;;) {
    const size_t b = NextStart(starts, a + 1, m);
    if (b >= m) return a;
    SummedColumn& c = out[closed];
    if (!SumColumnAvx2(ys, a, b, j0, mayLeaveOut, jumpLimit, c.sum)) return a;
    c.x = xs[a];
    ++closed;
    a = b;
  }
}
#endif

FloatStats StatsOf(const float* y, size_t m, float nullF) {
#if defined(ZU_AVX2_BUILD)
  if (UseAvx2()) return avx2::Stats(y, m, nullF);
#endif
#if defined(__SSE2__)
  if (UseSse2()) return sse2::Stats(y, m, nullF);
#endif
  FloatStats st;
  StatsOfPoints(y, 0, m, nullF, st);
  return st;
}

size_t FirstBeyond(const float* y, size_t from, size_t m, float t, bool above, float nullF) {
#if defined(ZU_AVX2_BUILD)
  if (UseAvx2()) return avx2::FirstBeyond(y, from, m, t, above, nullF);
#endif
#if defined(__SSE2__)
  if (UseSse2()) return sse2::FirstBeyond(y, from, m, t, above, nullF);
#endif
  return FirstBeyondByPoints(y, from, m, t, above, nullF);
}

float MaxStep(const float* y, size_t m) {
#if defined(ZU_AVX2_BUILD)
  if (UseAvx2()) return avx2::MaxStep(y, m);
#endif
#if defined(__SSE2__)
  if (UseSse2()) return sse2::MaxStep(y, m);
#endif
  return MaxStepByPoints(y, 1, m, 0.0f);
}

// The last value at the position target on the way from `in` (at target) to `out` (not at
// it), by the order of floats: positions are monotone in y, so the values at target form one
// run from `in` on. guess is a value near the run's end: the value there and its two
// neighbours are tried first (at once), then the search gallops and halves.
float LastAtPosition(const YToLogical& map, int target, float in, float out, double guess) {
  long long a = OrderKey(in), b = OrderKey(out);
  const long long dir = b > a ? 1 : -1;
  auto at = [&](long long key) { return Position(map, FromOrderKey(static_cast<int32_t>(key))) == target; };
  long long g = std::fabs(guess) <= FLT_MAX ? OrderKey(static_cast<float>(guess)) : a;
  if ((g - a) * dir <= 0) g = a + dir;
  if ((b - g) * dir <= 0) g = b - dir;
  // g lies strictly between a and b here unless they are neighbours.
  if ((b - a) * dir <= 1) return in;
  const bool before = at(g - dir), here = at(g), after = (g + dir - b) * dir < 0 && at(g + dir);
  if (before && !here) return FromOrderKey(static_cast<int32_t>(g - dir));
  if (here && !after) return FromOrderKey(static_cast<int32_t>(g));
  if (here) {
    a = g + dir;
    for (long long step = 1; (b - (a + dir * step)) * dir > 0; step *= 2) {
      if (!at(a + dir * step)) {
        b = a + dir * step;
        break;
      }
      a += dir * step;
    }
  } else {
    b = g - dir;
    for (long long step = 1; (b - dir * step - a) * dir > 0; step *= 2) {
      if (at(b - dir * step)) {
        a = b - dir * step;
        break;
      }
      b -= dir * step;
    }
  }
  while ((b - a) * dir > 1) {
    const long long mid = a + (b - a) / 2;
    if (at(mid))
      a = mid;
    else
      b = mid;
  }
  return FromOrderKey(static_cast<int32_t>(a));
}

// The u = bottom - (y - yMin) · yScale at which the run of position p ends toward the next
// higher or lower position: truncation puts p at u in [p, p + 1) for p > 0, (p - 1, p] for
// p < 0 and (-1, 1) for 0, and rounding to float moves each end by half a step of floats.
double Midpoint(float e, int toward) {
  return 0.5 * (static_cast<double>(e) + FromOrderKey(OrderKey(e) + toward));
}
double EdgeAbove(int p) {
  return p >= 0 ? Midpoint(static_cast<float>(p) + 1.0f, -1) : Midpoint(static_cast<float>(p), 1);
}
double EdgeBelow(int p) { return p > 0 ? Midpoint(static_cast<float>(p), -1) : Midpoint(static_cast<float>(p) - 1.0f, 1); }

// Whether two neighbours of a block whose points are all drawn lie farther apart than limit.
// |p(a) - p(b)| stays below |a - b| · |yScale| + 1 (truncation) plus the rounding of both to
// float, at most 2^-23 of the largest magnitude the map reaches; only where that bound passes
// the limit are the neighbours' positions worked out.
bool LongJumpWithin(const float* y, size_t m, const YToLogical& map, double limit, const FloatStats& st) {
  const double scale = std::fabs(map.yScale) * (1.0 + 0x1p-20);
  const double reach = std::fabs(map.bottom) + std::fmax(std::fabs(st.low - map.yMin), std::fabs(st.high - map.yMin)) *
                                                   std::fabs(map.yScale);
  const double slack = 1.0 + reach * 0x1p-20;
  if (!(MaxStep(y, m) * scale + slack > limit)) return false;
  for (size_t k = 1; k < m; ++k) {
    if (std::fabs(y[k] - y[k - 1]) * scale + slack > limit &&
        Distance(Position(map, y[k]), Position(map, y[k - 1])) > limit)
      return true;
  }
  return false;
}

// The point-by-point form of the block step.
void AddPoints(const float* y, size_t m, long long j0, const YToLogical& map, float nullF, ColumnSummary& sum,
               std::optional<double> jumpLimit) {
  for (size_t k = 0; k < m; ++k) {
    const float v = y[k];
    if (!Drawn(v, nullF)) {
      sum.leftOut = true;
      continue;
    }
    const int p = Position(map, v);
    const long long j = j0 + static_cast<long long>(k);
    if (sum.points == 0) {
      sum.firstJ = sum.minJ = sum.maxJ = j;
      sum.firstY = sum.minY = sum.maxY = p;
    } else {
      if (jumpLimit && !sum.leftOut && Distance(p, sum.lastY) > *jumpLimit) sum.longJump = true;
      if (p < sum.minY) sum.minY = p, sum.minJ = j;
      if (p > sum.maxY) sum.maxY = p, sum.maxJ = j;
    }
    sum.lastJ = j;
    sum.lastY = p;
    ++sum.points;
  }
}

// A block by its float values: their count and extremes in one pass, the positions of the
// extremes, and the first point at each extreme position found by a compare of floats.
void AddBlock(const float* y, size_t m, long long j0, const YToLogical& map, float nullF, ColumnSummary& sum,
              std::optional<double> jumpLimit) {
  const FloatStats st = StatsOf(y, m, nullF);
  if (st.count == 0) {
    sum.leftOut = true;
    return;
  }
  size_t first = 0, last = m - 1;
  if (st.count != m) {
    sum.leftOut = true;
    while (!Drawn(y[first], nullF)) ++first;
    while (!Drawn(y[last], nullF)) --last;
  }
  // The position falls as y grows for a positive scale, rises for a negative one.
  const bool rising = map.yScale < 0.0;
  const float lowV = rising ? st.low : st.high, highV = rising ? st.high : st.low;
  const int minY = Position(map, lowV), maxY = Position(map, highV);
  // The value the map puts at u, from its inverse.
  const double inverse = 1.0 / map.yScale;
  auto firstAt = [&](int target, float in, float out, double edge) {
    if (minY == maxY) return first;
    const float t = LastAtPosition(map, target, in, out, map.yMin + (map.bottom - edge) * inverse);
    return FirstBeyond(y, first, m, t, in > out, nullF);
  };
  const int firstY = Position(map, y[first]);
  if (jumpLimit && !sum.leftOut) {
    if (sum.points > 0 && Distance(firstY, sum.lastY) > *jumpLimit) sum.longJump = true;
    if (!sum.longJump && LongJumpWithin(y, m, map, *jumpLimit, st)) sum.longJump = true;
  }
  if (sum.points == 0) {
    sum.firstJ = j0 + static_cast<long long>(first);
    sum.firstY = firstY;
  }
  if (sum.points == 0 || minY < sum.minY) {
    sum.minY = minY;
    sum.minJ = j0 + static_cast<long long>(firstAt(minY, lowV, highV, EdgeAbove(minY)));
  }
  if (sum.points == 0 || maxY > sum.maxY) {
    sum.maxY = maxY;
    sum.maxJ = j0 + static_cast<long long>(firstAt(maxY, highV, lowV, EdgeBelow(maxY)));
  }
  sum.points += static_cast<long long>(st.count);
  sum.lastJ = j0 + static_cast<long long>(last);
  sum.lastY = Position(map, y[last]);
}

}  // namespace

void SetColumnLanes(ColumnLanes lanes) { gLanes.store(lanes, std::memory_order_relaxed); }

void AddToColumn(const float* y, size_t m, long long j0, const YToLogical& map, ColumnSummary& sum,
                 std::optional<double> jumpLimit, bool pointwise) {
  if (m == 0) return;
  const float nullF = MarkerAsFloat(map.nullY);
  // A few points are quicker one by one than through the lanes.
  if (pointwise || m < 8) {
    AddPoints(y, m, j0, map, nullF, sum, jumpLimit);
    return;
  }
#if defined(ZU_AVX2_BUILD)
  if (m < kShortBlock && UseAvx2()) {
    AddShortBlockAvx2(y, m, j0, map, nullF, sum, jumpLimit);
    return;
  }
#endif
  AddBlock(y, m, j0, map, nullF, sum, jumpLimit);
}

namespace {

// Lines with more points a column than this are quicker by ColumnWalk, whose per-column search
// is then paid once for many points, and whose long columns go by their float values.
constexpr double kBatchScale = 1.0 / 64.0;

constexpr size_t kPad = 8;
// Below this scale no x is skipped from point to point, so that the starts can be foretold.
constexpr double kForetoldScale = 0.99;  // positions kept before a block's first, for the neighbour before it


}  // namespace

bool ColumnBatch::Suits(const XToLogical& x, const YToLogical& map) {
  return UseAvx2() && Foretells(x) && x.xScale >= kBatchScale && map.Vectorizable();
}

ColumnBatch::ColumnBatch(const XToLogical& x, const YToLogical& map, std::optional<double> jumpLimit)
    : x_(x),
      map_(map),
      jumpLimit_(jumpLimit),
      nullF_(MarkerAsFloat(map.nullY)),
      xs_(kPad + kBlock + 8),
      ys_(kPad + kBlock + 8) {}

size_t ColumnBatch::Add(const float* y, size_t m, long long j0) {
  size_t closed = 0;
  if (m == 0) return 0;
  int* xs = xs_.data() + kPad;
  [[maybe_unused]] int* ys = ys_.data() + kPad;
  uint64_t starts[(kBlock + 63) / 64] = {};
  // The x before the block's first point: the open column's, or one that differs.
  xs[-1] = open_ ? held_.x : x_.At(j0) ^ 1;
  bool lanes = false;
#if defined(ZU_AVX2_BUILD)
  lanes = UseAvx2() && Foretells(x_) && map_.Vectorizable() && m >= 8;
  if (lanes) {
    const bool within = WithinLimits(x_, j0, m);
    if (!(within && x_.xScale < kForetoldScale && ForetoldStartsAvx2(x_, j0, m, xs, starts))) {
      std::fill(std::begin(starts), std::end(starts), uint64_t{0});
      if (within)
        XPositionsAvx2<false>(x_, j0, m, xs, starts);
      else
        XPositionsAvx2<true>(x_, j0, m, xs, starts);
    }
  }
#endif
  if (!lanes) {
    for (size_t k = 0; k < m; ++k) {
      xs[k] = x_.At(j0 + static_cast<long long>(k));
      if (xs[k] != xs[static_cast<long long>(k) - 1]) starts[k >> 6] |= uint64_t{1} << (k & 63);
    }
  }
  [[maybe_unused]] bool mayLeaveOut = true;
#if defined(ZU_AVX2_BUILD)
  if (lanes) {
    int lowest, highest;
    mayLeaveOut = PositionsAvx2<false>(y, m, map_, nullF_, ys, lowest, highest) != m;
    ys[-1] = kNoPosition;
  }
#endif
  // Room for every column the block closes: one a start, and the open one.
  size_t most = 1;
  for (uint64_t w : starts) most += static_cast<size_t>(__builtin_popcountll(w));
  if (out_.size() < most) out_.resize(std::max(most, 2 * out_.size()));
  size_t a = NextStart(starts, 0, m);
  // The points before the first start go on with the open column.
  if (a > 0) AddToColumn(y, a, j0, map_, held_.sum, jumpLimit_);
  if (a < m && open_) {
    if (held_.sum.points > 0) out_[closed++] = held_;
    open_ = false;
  }
  while (a < m) {
#if defined(ZU_AVX2_BUILD)
    if (lanes) {
      a = SumColumnsAvx2(xs, ys, starts, a, m, j0, mayLeaveOut, jumpLimit_, out_.data(), closed);
    }
#endif
    // A column with a point left out, or the block's last, which may go on in the next.
    const size_t b = NextStart(starts, a + 1, m);
    SummedColumn c;
    c.x = xs[a];
    bool summed = false;
#if defined(ZU_AVX2_BUILD)
    if (lanes) summed = SumOneColumnAvx2(ys, a, b, j0, mayLeaveOut, jumpLimit_, c.sum);
#endif
    if (!summed) AddToColumn(y + a, b - a, j0 + static_cast<long long>(a), map_, c.sum, jumpLimit_);
    if (b < m) {
      if (c.sum.points > 0) out_[closed++] = c;
    } else {
      held_ = c;
      open_ = true;
    }
    a = b;
  }
  return closed;
}

size_t ColumnBatch::Finish() {
  const bool any = open_ && held_.sum.points > 0;
  if (out_.empty()) out_.resize(1);
  if (any) out_[0] = held_;
  open_ = false;
  return any ? 1 : 0;
}

}  // namespace zu::plot
