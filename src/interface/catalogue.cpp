// Row lookups and the validator's acceptance rule.
#include "interface/catalogue.h"

#include <algorithm>
#include <iterator>

namespace zu::props {

namespace {

// The graph-range ids of every family that an SGraph3D accepts besides its own 4000 range
// (the first three are common ids, admitted anyway).
constexpr int32_t kSGraph3DIds[] = {
    2135, 2140, 2900, 3000, 3005, 3011, 3012, 3013, 3014, 3016, 3017, 3024, 3027, 3029, 3032,
    3033, 3035, 3036, 3038, 3040, 3042, 3043, 3050, 3055, 3057, 3060, 3063, 3078, 3081, 3082,
    3089, 3090, 3092, 3095, 3100, 3105, 3130, 3202, 3208, 3210, 3211, 3213, 3214, 3216, 3217,
    3218, 3219, 3221, 3222, 3223, 3227, 3228, 3229, 3236, 3242, 3244, 3246, 3258, 3260, 3261,
    3262, 3263, 3264, 3268, 3269, 3270, 3271, 3276, 3277, 3279, 3280, 3287, 3289, 3290, 3291,
    3292, 3293, 3415, 3600, 3605, 3615, 3620, 3625, 3630, 3635, 3642, 3643, 3644, 3645, 3646,
    3656, 3658, 3659, 3674, 3682, 3683, 3684, 3685};
// Catches an id dropped or added by accident, but not a misplaced one: the binary search in
// AcceptsProperty needs the ids ascending.
static_assert(std::size(kSGraph3DIds) == 98);

template <class Row>
const Row* FindRow(const Row* rows, std::size_t count, int32_t id) {
  const Row* end = rows + count;
  // Needs rows in ascending id order. The search stops at the first id not below the wanted one,
  // so a gap lands on a larger id or on end, and the check below turns both into null.
  const Row* it = std::lower_bound(rows, end, id, [](const Row& r, int32_t v) { return r.id < v; });
  return (it != end && it->id == id) ? it : nullptr;
}

}  // namespace

uint8_t TypeBit(int32_t nObjectType) {
  switch (nObjectType) {
    case 300: return kGraph;
    case 302: return kPie;
    case 304: return kSGraph;
    case 308: return kPGraph;
    case 312: return kSGraph3D;
    default: return 0;
  }
}

const IntRow* FindIntRow(int32_t id) { return FindRow(kIntRows, kIntRowCount, id); }
const VecRow* FindVecRow(int32_t id) { return FindRow(kVecRows, kVecRowCount, id); }
const StrRow* FindStrRow(int32_t id) { return FindRow(kStrRows, kStrRowCount, id); }

// Ranges are half open and tested by type, without consulting the row tables. Id 3415 passes for
// 300 and 308 by range and for 312 through the list, but fails for 304, whose first range ends at
// 3299.
bool AcceptsProperty(int32_t nObjectType, int32_t nProperty) {
  // Compared unsigned, so that a negative id lies beyond every range.
  const uint32_t id = static_cast<uint32_t>(nProperty);
  // Tested before the type, so these ids pass even for an unknown object type.
  if (id >= 2100 && id < 3000) return true;
  if (nObjectType == 312) {
    if (id >= 4000 && id < 4200) return true;
    return std::binary_search(std::begin(kSGraph3DIds), std::end(kSGraph3DIds),
                              static_cast<int32_t>(id));
  }
  if ((nObjectType == 300 || nObjectType == 308) && id >= 3000 && id < 3600) return true;
  // Type 308 appears in both this test and the one above, so it takes the union: 3000 to 3899
  // without a gap.
  if ((nObjectType == 304 || nObjectType == 308) &&
      ((id >= 3000 && id < 3300) || (id >= 3600 && id < 3900)))
    return true;
  if (nObjectType == 302 && ((id >= 3900 && id < 4000) || id == 3049)) return true;
  return false;
}

}  // namespace zu::props
