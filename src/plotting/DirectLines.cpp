#include "plotting/DirectLines.h"

#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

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
// Four points a step in SSE2 registers.
namespace sse2 {
constexpr int kBytes = 16;
#include "plotting/DirectLines_lanes.inc"
}  // namespace sse2
#endif

#if defined(ZU_AVX2_BUILD)
// Eight points a step in AVX2 registers, on processors that have them.
ZU_AVX2_BEGIN
namespace avx2 {
constexpr int kBytes = 32;
#include "plotting/DirectLines_lanes.inc"
}  // namespace avx2
ZU_AVX2_END
#endif

// Each point's position into pts, y being kNotDrawn for a point not drawn.
void Positions(const float* y, size_t m, long long j0, const DirectMap& map, DirectForm form, POINT* pts) {
  if (!map.yLog) {
#if defined(ZU_AVX2_BUILD)
    if (form == DirectForm::Widest && engine::HasAvx2()) return avx2::PositionsInLanes(y, m, j0, map, pts);
#endif
#if defined(__SSE2__)
    if (form == DirectForm::Widest || form == DirectForm::Sse2) return sse2::PositionsInLanes(y, m, j0, map, pts);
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
