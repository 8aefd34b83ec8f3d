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

#if defined(__SSE2__)
// The positions of two points in double lanes: y of a point not drawn is NaN, which the
// clamps keep and the conversion turns into kNotDrawn.
struct Sse2Map {
  __m128d nul, dmax, abs, nan, left, xMin, xScale, bottom, yMin, yScale;
  __m128 lo, hi, lim, negLim;
  explicit Sse2Map(const DirectMap& m)
      : nul(_mm_set1_pd(m.nullY)), dmax(_mm_set1_pd(DBL_MAX)),
        abs(_mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFLL))), nan(_mm_set1_pd(NAN)),
        left(_mm_set1_pd(m.left)), xMin(_mm_set1_pd(m.xMin)), xScale(_mm_set1_pd(m.xScale)),
        bottom(_mm_set1_pd(m.bottom)), yMin(_mm_set1_pd(m.yMin)), yScale(_mm_set1_pd(m.yScale)),
        lo(_mm_set1_ps(m.lo)), hi(_mm_set1_ps(m.hi)), lim(_mm_set1_ps(kIntLimit)), negLim(_mm_set1_ps(-kIntLimit)) {}

  void Two(__m128 v, __m128d j, __m128d& px, __m128d& py) const {
    const __m128d yd = _mm_cvtps_pd(v);
    const __m128d drawnValue = _mm_and_pd(_mm_cmpneq_pd(yd, nul), _mm_cmple_pd(_mm_and_pd(yd, abs), dmax));
    px = _mm_add_pd(left, _mm_mul_pd(_mm_sub_pd(j, xMin), xScale));
    py = _mm_sub_pd(bottom, _mm_mul_pd(_mm_sub_pd(yd, yMin), yScale));
    const __m128d ok = _mm_and_pd(drawnValue, _mm_and_pd(_mm_cmpord_pd(px, px), _mm_cmpord_pd(py, py)));
    py = _mm_or_pd(_mm_and_pd(ok, py), _mm_andnot_pd(ok, nan));
  }
  // f < t ? t : f and the like, as ClampCoord's comparisons.
  static __m128 Select(__m128 take, __m128 t, __m128 f) { return _mm_or_ps(_mm_and_ps(take, t), _mm_andnot_ps(take, f)); }
  __m128i Clamp(__m128 f) const {
    f = Select(_mm_cmplt_ps(f, lo), lo, f);
    f = Select(_mm_cmpgt_ps(f, hi), hi, f);
    f = Select(_mm_cmplt_ps(f, negLim), negLim, f);
    f = Select(_mm_cmpgt_ps(f, lim), lim, f);
    return _mm_cvttps_epi32(f);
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
    __m128d x0, y0, x1, y1;
    c.Two(v, j01, x0, y0);
    c.Two(_mm_movehl_ps(v, v), j23, x1, y1);
    const __m128i xs = c.Clamp(_mm_movelh_ps(_mm_cvtpd_ps(x0), _mm_cvtpd_ps(x1)));
    const __m128i ys = c.Clamp(_mm_movelh_ps(_mm_cvtpd_ps(y0), _mm_cvtpd_ps(y1)));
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
// The same in AVX2 lanes: four doubles a register, eight points a step.
struct Avx2Map {
  __m256d nul, dmax, abs, nan, left, xMin, xScale, bottom, yMin, yScale;
  __m256 lo, hi, lim, negLim;
  explicit Avx2Map(const DirectMap& m)
      : nul(_mm256_set1_pd(m.nullY)), dmax(_mm256_set1_pd(DBL_MAX)),
        abs(_mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL))), nan(_mm256_set1_pd(NAN)),
        left(_mm256_set1_pd(m.left)), xMin(_mm256_set1_pd(m.xMin)), xScale(_mm256_set1_pd(m.xScale)),
        bottom(_mm256_set1_pd(m.bottom)), yMin(_mm256_set1_pd(m.yMin)), yScale(_mm256_set1_pd(m.yScale)),
        lo(_mm256_set1_ps(m.lo)), hi(_mm256_set1_ps(m.hi)), lim(_mm256_set1_ps(kIntLimit)),
        negLim(_mm256_set1_ps(-kIntLimit)) {}

  void Four(__m128 v, __m256d j, __m256d& px, __m256d& py) const {
    const __m256d yd = _mm256_cvtps_pd(v);
    const __m256d drawnValue = _mm256_and_pd(_mm256_cmp_pd(yd, nul, _CMP_NEQ_UQ),
                                             _mm256_cmp_pd(_mm256_and_pd(yd, abs), dmax, _CMP_LE_OQ));
    px = _mm256_add_pd(left, _mm256_mul_pd(_mm256_sub_pd(j, xMin), xScale));
    py = _mm256_sub_pd(bottom, _mm256_mul_pd(_mm256_sub_pd(yd, yMin), yScale));
    const __m256d ok =
        _mm256_and_pd(drawnValue, _mm256_and_pd(_mm256_cmp_pd(px, px, _CMP_ORD_Q), _mm256_cmp_pd(py, py, _CMP_ORD_Q)));
    py = _mm256_blendv_pd(nan, py, ok);
  }
  __m256i Clamp(__m256 f) const {
    f = _mm256_blendv_ps(f, lo, _mm256_cmp_ps(f, lo, _CMP_LT_OQ));
    f = _mm256_blendv_ps(f, hi, _mm256_cmp_ps(f, hi, _CMP_GT_OQ));
    f = _mm256_blendv_ps(f, negLim, _mm256_cmp_ps(f, negLim, _CMP_LT_OQ));
    f = _mm256_blendv_ps(f, lim, _mm256_cmp_ps(f, lim, _CMP_GT_OQ));
    return _mm256_cvttps_epi32(f);
  }
};

void PositionsAvx2(const float* y, size_t m, long long j0, const DirectMap& map, POINT* pts) {
  const Avx2Map c(map);
  const double j = static_cast<double>(j0);
  __m256d jLow = _mm256_setr_pd(j, j + 1.0, j + 2.0, j + 3.0), jHigh = _mm256_add_pd(jLow, _mm256_set1_pd(4.0));
  const __m256d eight = _mm256_set1_pd(8.0);
  size_t k = 0;
  for (; k + 8 <= m; k += 8) {
    const __m256 v = _mm256_loadu_ps(y + k);
    __m256d x0, y0, x1, y1;
    c.Four(_mm256_castps256_ps128(v), jLow, x0, y0);
    c.Four(_mm256_extractf128_ps(v, 1), jHigh, x1, y1);
    const __m256i xs = c.Clamp(_mm256_set_m128(_mm256_cvtpd_ps(x1), _mm256_cvtpd_ps(x0)));
    const __m256i ys = c.Clamp(_mm256_set_m128(_mm256_cvtpd_ps(y1), _mm256_cvtpd_ps(y0)));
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
