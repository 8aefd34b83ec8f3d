// The one data-size limit of every road into an object: the counts, the lists, the stored
// stream. Checked before anything is allocated.
#pragma once

#include <zodorodu.h>

#include <cstdint>

namespace zu::limits {

#ifdef ZU_FUZZ_CELL_LIMIT
// Fuzzing builds reach the same refusals under a smaller limit, so that no input spends the
// run filling and drawing tens of millions of cells that a small file only claims.
inline constexpr int64_t kMaxCells = ZU_FUZZ_CELL_LIMIT;
inline constexpr int64_t kMaxListBytes = kMaxCells * 8;
#else
inline constexpr int64_t kMaxCells = ZU_MAX_CELLS;
inline constexpr int64_t kMaxListBytes = ZU_MAX_LIST_BYTES;
static_assert(kMaxCells == int64_t{1} << 26 && kMaxListBytes == kMaxCells * 8);
#endif

// A subset and point count whose lists fit; either count alone sizes lists too, so a count
// below 1 counts as 1.
constexpr bool ShapeFits(int64_t subsets, int64_t points) {
  const int64_t s = subsets > 0 ? subsets : 1;
  const int64_t p = points > 0 ? points : 1;
  return s <= kMaxCells && p <= kMaxCells && s * p <= kMaxCells;
}

// A list of n elements.
constexpr bool CountFits(int64_t n) { return n >= 0 && n <= kMaxCells; }

// A list of the given bytes as it is exchanged.
constexpr bool BytesFit(int64_t bytes) { return bytes >= 0 && bytes <= kMaxListBytes; }

// The refusal of a request beyond the limit: debug message 50013; answers false.
bool Refuse();

}  // namespace zu::limits
