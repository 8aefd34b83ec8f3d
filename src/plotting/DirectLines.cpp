#include "plotting/DirectLines.h"

#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "engine/avx2.h"
#include "plotting/plotmath.h"

namespace zu::plot {

namespace {

std::atomic<DirectForm> gForm{DirectForm::Widest};

// The y of a point that is not drawn: ClampCoord saturates well short of it.
constexpr int kNotDrawn = INT_MIN;
constexpr float kIntLimit = 2.0e9f;  // ClampCoord's saturation

// Points from..m - 1 one by one; the tails of the lanes and log axes.
void PositionsByPoints(const float* y, size_t from, size_t m, long long j0, const DirectMap& map, POINT* pts) {
  for (size_t k = from; k < m; ++k) {
    pts[k].y = kNotDrawn;
    const double v = y[k];
    if (v == map.nullY || !std::isfinite(v)) continue;
    double yp;
    if (map.yLog) {
      if (!(v > 0.0)) continue;
      yp = std::log10(v) - map.yMin;
    } else {
      yp = v - map.yMin;
    }
    const double px = map.left + (static_cast<double>(j0 + static_cast<long long>(k)) - map.xMin) * map.xScale;
    const double py = map.bottom - yp * map.yScale;
    if (std::isnan(px) || std::isnan(py)) continue;
    pts[k] = POINT{ClampCoord(px, map.lo, map.hi), ClampCoord(py, map.lo, map.hi)};
  }
}

// The missing-value marker as a float, NaN (equal to no value) when no float is equal to it:
// a float value is the marker exactly when it equals this.
float MarkerAsFloat(double nullY) {
  if (!(std::fabs(nullY) <= FLT_MAX)) return NAN;
  const float f = static_cast<float>(nullY);
  return static_cast<double>(f) == nullY ? f : NAN;
}

// In the lanes below, the positions are the double steps of PositionsByPoints, rounded to
// float; a point not drawn gets a NaN y, which the clamps keep and the conversion turns into
// kNotDrawn (a NaN position is NaN once rounded). The clamps are ClampCoord's selects:
// max(lo, f) is f < lo ? lo : f, NaN operands included, and min(hi, f) is f > hi ? hi : f.
#if defined(__SSE2__)
// Four points a step in SSE2 registers.
struct Sse2Map {
  __m128d left, xMin, xScale, bottom, yMin, yScale;
  __m128 nul, fmax, abs, lo, hi, lim, negLim;
  explicit Sse2Map(const DirectMap& m)
      : left(_mm_set1_pd(m.left)), xMin(_mm_set1_pd(m.xMin)), xScale(_mm_set1_pd(m.xScale)),
        bottom(_mm_set1_pd(m.bottom)), yMin(_mm_set1_pd(m.yMin)), yScale(_mm_set1_pd(m.yScale)),
        nul(_mm_set1_ps(MarkerAsFloat(m.nullY))), fmax(_mm_set1_ps(FLT_MAX)),
        abs(_mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))), lo(_mm_set1_ps(m.lo)), hi(_mm_set1_ps(m.hi)),
        lim(_mm_set1_ps(kIntLimit)), negLim(_mm_set1_ps(-kIntLimit)) {}

  __m128i Clamp(__m128 f) const {
    return _mm_cvttps_epi32(_mm_min_ps(lim, _mm_max_ps(negLim, _mm_min_ps(hi, _mm_max_ps(lo, f)))));
  }
};

void PositionsSse2(const float* y, size_t m, long long j0, const DirectMap& map, POINT* pts) {
  const Sse2Map c(map);
  const double j = static_cast<double>(j0);
  __m128d j01 = _mm_set_pd(j + 1.0, j), j23 = _mm_set_pd(j + 3.0, j + 2.0);
  const __m128d four = _mm_set1_pd(4.0);
  size_t k = 0;
  for (; k + 4 <= m; k += 4) {
    const __m128 v = _mm_loadu_ps(y + k);
    const __m128d y01 = _mm_cvtps_pd(v), y23 = _mm_cvtps_pd(_mm_movehl_ps(v, v));
    const __m128d x0 = _mm_add_pd(c.left, _mm_mul_pd(_mm_sub_pd(j01, c.xMin), c.xScale));
    const __m128d x1 = _mm_add_pd(c.left, _mm_mul_pd(_mm_sub_pd(j23, c.xMin), c.xScale));
    const __m128d py0 = _mm_sub_pd(c.bottom, _mm_mul_pd(_mm_sub_pd(y01, c.yMin), c.yScale));
    const __m128d py1 = _mm_sub_pd(c.bottom, _mm_mul_pd(_mm_sub_pd(y23, c.yMin), c.yScale));
    const __m128 fx = _mm_movelh_ps(_mm_cvtpd_ps(x0), _mm_cvtpd_ps(x1));
    const __m128 fy = _mm_movelh_ps(_mm_cvtpd_ps(py0), _mm_cvtpd_ps(py1));
    const __m128 ok = _mm_and_ps(_mm_and_ps(_mm_cmpneq_ps(v, c.nul), _mm_cmple_ps(_mm_and_ps(v, c.abs), c.fmax)),
                                 _mm_cmpord_ps(fx, fx));
    const __m128i xs = c.Clamp(fx);
    const __m128i ys = c.Clamp(_mm_or_ps(fy, _mm_andnot_ps(ok, _mm_castsi128_ps(_mm_set1_epi32(-1)))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pts + k), _mm_unpacklo_epi32(xs, ys));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pts + k + 2), _mm_unpackhi_epi32(xs, ys));
    j01 = _mm_add_pd(j01, four);
    j23 = _mm_add_pd(j23, four);
  }
  PositionsByPoints(y, k, m, j0, map, pts);
}
#endif

#if defined(ZU_AVX2_BUILD)
ZU_AVX2_BEGIN
// Eight points a step in AVX2 registers.
struct Avx2Map {
  __m256d left, xMin, xScale, bottom, yMin, yScale;
  __m256 nul, fmax, abs, lo, hi, lim, negLim;
  explicit Avx2Map(const DirectMap& m)
      : left(_mm256_set1_pd(m.left)), xMin(_mm256_set1_pd(m.xMin)), xScale(_mm256_set1_pd(m.xScale)),
        bottom(_mm256_set1_pd(m.bottom)), yMin(_mm256_set1_pd(m.yMin)), yScale(_mm256_set1_pd(m.yScale)),
        nul(_mm256_set1_ps(MarkerAsFloat(m.nullY))), fmax(_mm256_set1_ps(FLT_MAX)),
        abs(_mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF))), lo(_mm256_set1_ps(m.lo)), hi(_mm256_set1_ps(m.hi)),
        lim(_mm256_set1_ps(kIntLimit)), negLim(_mm256_set1_ps(-kIntLimit)) {}

  __m256i Clamp(__m256 f) const {
    return _mm256_cvttps_epi32(_mm256_min_ps(lim, _mm256_max_ps(negLim, _mm256_min_ps(hi, _mm256_max_ps(lo, f)))));
  }
  __m128 X(__m256d j) const { return _mm256_cvtpd_ps(_mm256_add_pd(left, _mm256_mul_pd(_mm256_sub_pd(j, xMin), xScale))); }
  __m128 Y(__m128 v) const {
    return _mm256_cvtpd_ps(_mm256_sub_pd(bottom, _mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(v), yMin), yScale)));
  }
};

void PositionsAvx2(const float* y, size_t m, long long j0, const DirectMap& map, POINT* pts) {
  const Avx2Map c(map);
  const double j = static_cast<double>(j0);
  __m256d jLow = _mm256_setr_pd(j, j + 1.0, j + 2.0, j + 3.0), jHigh = _mm256_add_pd(jLow, _mm256_set1_pd(4.0));
  const __m256d eight = _mm256_set1_pd(8.0);
  const __m256 allOnes = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
  size_t k = 0;
  for (; k + 8 <= m; k += 8) {
    const __m256 v = _mm256_loadu_ps(y + k);
    const __m256 fx = _mm256_set_m128(c.X(jHigh), c.X(jLow));
    const __m256 fy = _mm256_set_m128(c.Y(_mm256_extractf128_ps(v, 1)), c.Y(_mm256_castps256_ps128(v)));
    const __m256 ok = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(v, c.nul, _CMP_NEQ_UQ),
                                                  _mm256_cmp_ps(_mm256_and_ps(v, c.abs), c.fmax, _CMP_LE_OQ)),
                                    _mm256_cmp_ps(fx, fx, _CMP_ORD_Q));
    const __m256i xs = c.Clamp(fx);
    const __m256i ys = c.Clamp(_mm256_or_ps(fy, _mm256_andnot_ps(ok, allOnes)));
    // Interleaved within the halves (points 0, 1, 4, 5 and 2, 3, 6, 7), then in order.
    const __m256i low = _mm256_unpacklo_epi32(xs, ys), high = _mm256_unpackhi_epi32(xs, ys);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pts + k), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pts + k + 4), _mm256_permute2x128_si256(low, high, 0x31));
    jLow = _mm256_add_pd(jLow, eight);
    jHigh = _mm256_add_pd(jHigh, eight);
  }
  PositionsByPoints(y, k, m, j0, map, pts);
}
ZU_AVX2_END
#endif

// Each point's position into pts, y being kNotDrawn for a point not drawn.
void Positions(const float* y, size_t m, long long j0, const DirectMap& map, DirectForm form, POINT* pts) {
  if (!map.yLog) {
#if defined(ZU_AVX2_BUILD)
    if (form == DirectForm::Widest && engine::HasAvx2()) return PositionsAvx2(y, m, j0, map, pts);
#endif
#if defined(__SSE2__)
    if (form == DirectForm::Widest || form == DirectForm::Sse2) return PositionsSse2(y, m, j0, map, pts);
#endif
  }
  PositionsByPoints(y, 0, m, j0, map, pts);
}

// The vertices of points from … m - 1, the line standing at prev (its last point drawn),
// into out from n; answers the new count. Every point is stored; the count moves on past
// those that are drawn and move. A point that did not move stands where the line is, so no
// point waits on whether the one before moved. Written without branches: whether a point
// moves does not predict.
size_t CompactByPoints(const POINT* pts, size_t from, size_t m, bool step, POINT& prev, POINT* out, size_t n) {
  POINT at = prev;
  if (step) {
    for (size_t k = from; k < m; ++k) {
      const int px = pts[k].x, py = pts[k].y;
      const bool drawn = py != kNotDrawn;
      const bool moves = drawn & ((px != at.x) | (py != at.y));
      out[n] = POINT{px, at.y};
      out[n + 1] = POINT{px, py};
      n += moves ? 2 : 0;
      at = drawn ? POINT{px, py} : at;
    }
  } else {
    for (size_t k = from; k < m; ++k) {
      const int px = pts[k].x, py = pts[k].y;
      const bool drawn = py != kNotDrawn;
      const bool moves = drawn & ((px != at.x) | (py != at.y));
      out[n] = POINT{px, py};
      n += moves;
      at = drawn ? POINT{px, py} : at;
    }
  }
  prev = at;
  return n;
}

#if defined(ZU_AVX2_BUILD)
// Lane indices that gather the points (or, for steps, the pairs of points) a mask keeps to
// the front of a register.
struct GatherTable {
  int32_t points[16][8];
  int32_t pairs[4][8];
};
constexpr GatherTable MakeGatherTable() {
  GatherTable t{};
  for (int mask = 0; mask < 16; ++mask) {
    int o = 0;
    for (int i = 0; i < 4; ++i)
      if (mask >> i & 1) {
        t.points[mask][o++] = 2 * i;
        t.points[mask][o++] = 2 * i + 1;
      }
  }
  for (int mask = 0; mask < 4; ++mask) {
    int o = 0;
    for (int i = 0; i < 2; ++i)
      if (mask >> i & 1)
        for (int w = 0; w < 4; ++w) t.pairs[mask][o++] = 4 * i + w;
  }
  return t;
}
constexpr GatherTable kGather = MakeGatherTable();
constexpr int kBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

ZU_AVX2_BEGIN
// The same four points a register: a register of points all drawn is compared with itself
// moved on by one (the first lane with where the line stands) and the points that move are
// gathered to the front; one with a point not drawn goes by points.
size_t CompactAvx2(const POINT* pts, size_t m, bool step, POINT& prev, POINT* out, size_t n) {
  const __m256i none = _mm256_set1_epi32(kNotDrawn);
  long long at;
  __builtin_memcpy(&at, &prev, sizeof at);
  __m256i atV = _mm256_set1_epi64x(at);
  size_t k = 0;
  for (; k + 4 <= m; k += 4) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pts + k));
    if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(p, none))) & 0xAA) {
      n = CompactByPoints(pts, k, k + 4, step, prev, out, n);
      __builtin_memcpy(&at, &prev, sizeof at);
      atV = _mm256_set1_epi64x(at);
      continue;
    }
    // Each point's predecessor: where the line stands, then points 0, 1 and 2.
    const __m256i before = _mm256_blend_epi32(_mm256_permute4x64_epi64(p, _MM_SHUFFLE(2, 1, 0, 0)), atV, 0x03);
    const int moves = ~_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(p, before))) & 0xF;
    if (step) {
      // (x, the predecessor's y) and the point, pair by pair: pairs 0, 2 and 1, 3, then in order.
      const __m256i across = _mm256_blend_epi32(p, before, 0xAA);
      const __m256i even = _mm256_unpacklo_epi64(across, p), odd = _mm256_unpackhi_epi64(across, p);
      const __m256i first = _mm256_permute2x128_si256(even, odd, 0x20), second = _mm256_permute2x128_si256(even, odd, 0x31);
      const __m256i gather0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kGather.pairs[moves & 3]));
      const __m256i gather1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kGather.pairs[moves >> 2]));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n), _mm256_permutevar8x32_epi32(first, gather0));
      n += 2 * static_cast<size_t>(kBits[moves & 3]);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n), _mm256_permutevar8x32_epi32(second, gather1));
      n += 2 * static_cast<size_t>(kBits[moves >> 2]);
    } else {
      const __m256i gather = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kGather.points[moves]));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n), _mm256_permutevar8x32_epi32(p, gather));
      n += static_cast<size_t>(kBits[moves]);
    }
    atV = _mm256_permute4x64_epi64(p, _MM_SHUFFLE(3, 3, 3, 3));
    prev = pts[k + 3];
  }
  return CompactByPoints(pts, k, m, step, prev, out, n);
}
ZU_AVX2_END
#endif

}  // namespace

void SetDirectForm(DirectForm form) { gForm.store(form, std::memory_order_relaxed); }
DirectForm GetDirectForm() { return gForm.load(std::memory_order_relaxed); }

DirectVertices::DirectVertices(const DirectMap& map, bool step) : map_(map), step_(step), pts_(kBlock) {}

size_t DirectVertices::Add(const float* y, size_t m, long long j0, POINT* out) {
  const DirectForm form = gForm.load(std::memory_order_relaxed);
  POINT* pts = pts_.data();
  Positions(y, m, j0, map_, form, pts);
  size_t n = 0, k = 0;
  for (; !started_ && k < m; ++k) {
    if (pts[k].y == kNotDrawn || (pts[k].x == prev_.x && pts[k].y == prev_.y)) continue;
    prev_ = out[n++] = pts[k];
    started_ = true;
  }
#if defined(ZU_AVX2_BUILD)
  if (form == DirectForm::Widest && engine::HasAvx2()) return CompactAvx2(pts + k, m - k, step_, prev_, out, n);
#endif
  return CompactByPoints(pts, k, m, step_, prev_, out, n);
}

}  // namespace zu::plot
