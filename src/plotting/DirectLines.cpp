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
void PositionsByPoints(const float* y, size_t from, size_t m, long long j0, const DirectMap& map, int* xs, int* ys) {
  for (size_t k = from; k < m; ++k) {
    ys[k] = kNotDrawn;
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
    xs[k] = ClampCoord(px, map.lo, map.hi);
    ys[k] = ClampCoord(py, map.lo, map.hi);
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

void PositionsSse2(const float* y, size_t m, long long j0, const DirectMap& map, int* xs, int* ys) {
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
    _mm_storeu_si128(reinterpret_cast<__m128i*>(xs + k), c.Clamp(_mm_movelh_ps(_mm_cvtpd_ps(x0), _mm_cvtpd_ps(x1))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ys + k), c.Clamp(_mm_movelh_ps(_mm_cvtpd_ps(y0), _mm_cvtpd_ps(y1))));
    j01 = _mm_add_pd(j01, four);
    j23 = _mm_add_pd(j23, four);
  }
  PositionsByPoints(y, k, m, j0, map, xs, ys);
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

void PositionsAvx2(const float* y, size_t m, long long j0, const DirectMap& map, int* xs, int* ys) {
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
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(xs + k),
                        c.Clamp(_mm256_set_m128(_mm256_cvtpd_ps(x1), _mm256_cvtpd_ps(x0))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(ys + k),
                        c.Clamp(_mm256_set_m128(_mm256_cvtpd_ps(y1), _mm256_cvtpd_ps(y0))));
    jLow = _mm256_add_pd(jLow, eight);
    jHigh = _mm256_add_pd(jHigh, eight);
  }
  PositionsByPoints(y, k, m, j0, map, xs, ys);
}
ZU_AVX2_END
#endif

// Each point's position into xs and ys, ys[k] being kNotDrawn for a point not drawn.
void Positions(const float* y, size_t m, long long j0, const DirectMap& map, int* xs, int* ys) {
  const DirectForm form = gForm.load(std::memory_order_relaxed);
  if (!map.yLog) {
#if defined(ZU_AVX2_BUILD)
    if (form == DirectForm::Widest && engine::HasAvx2()) return PositionsAvx2(y, m, j0, map, xs, ys);
#endif
#if defined(__SSE2__)
    if (form == DirectForm::Widest || form == DirectForm::Sse2) return PositionsSse2(y, m, j0, map, xs, ys);
#endif
  }
  PositionsByPoints(y, 0, m, j0, map, xs, ys);
}

}  // namespace

void SetDirectForm(DirectForm form) { gForm.store(form, std::memory_order_relaxed); }
DirectForm GetDirectForm() { return gForm.load(std::memory_order_relaxed); }

DirectVertices::DirectVertices(const DirectMap& map, bool step) : map_(map), step_(step), xs_(kBlock), ys_(kBlock) {}

size_t DirectVertices::Add(const float* y, size_t m, long long j0, POINT* out) {
  const int* xs = xs_.data();
  const int* ys = ys_.data();
  Positions(y, m, j0, map_, xs_.data(), ys_.data());
  size_t n = 0, k = 0;
  POINT prev = prev_;
  for (; !started_ && k < m; ++k) {
    if (ys[k] == kNotDrawn || (xs[k] == prev.x && ys[k] == prev.y)) continue;
    prev = out[n++] = POINT{xs[k], ys[k]};
    started_ = true;
  }
  // Every point is stored; the count moves on past those that are drawn and move. Written
  // without branches: whether a point moves does not predict.
  if (step_) {
    for (; k < m; ++k) {
      const int px = xs[k], py = ys[k];
      const bool moves = (py != kNotDrawn) & ((px != prev.x) | (py != prev.y));
      out[n] = POINT{px, prev.y};
      out[n + 1] = POINT{px, py};
      n += moves ? 2 : 0;
      prev = moves ? POINT{px, py} : prev;
    }
  } else {
    for (; k < m; ++k) {
      const int px = xs[k], py = ys[k];
      const bool moves = (py != kNotDrawn) & ((px != prev.x) | (py != prev.y));
      out[n] = POINT{px, py};
      n += moves;
      prev = moves ? POINT{px, py} : prev;
    }
  }
  prev_ = prev;
  return n;
}

}  // namespace zu::plot
