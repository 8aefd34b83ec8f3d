// Every float and double a host can set, and the data themselves, at the edges of their type:
// the chart still builds its image, with no overflow or undefined conversion on the way.
#include <gtest/gtest.h>

#include <zodorodu.h>

#include <limits>
#include <string>
#include <vector>

#include "interface/catalogue.h"
#include "interface/image_fixture.h"

namespace {

using zu::props::kIntRowCount;
using zu::props::kIntRows;
using zu::props::kReadOnly;
using zu::props::kVecRowCount;
using zu::props::kVecRows;
using zu::props::TypeBit;
using zu::props::VecAccess;
using zu::props::VecKind;
using zu::test::Chart;
using zu::test::kAllTypes;

constexpr double kExtremes[] = {1e300, -1e300, 1e30, -1e30, 3e9, -3e9, 1e-300,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};

bool Settable(VecAccess a) { return a == VecAccess::All || a == VecAccess::V || a == VecAccess::Set; }

TEST(ExtremeValues, EveryScalarFloatOrDoubleStillGivesAnImage) {
  for (int32_t type : kAllTypes) {
    for (std::size_t i = 0; i < kVecRowCount; ++i) {
      const auto& row = kVecRows[i];
      if (!(row.types & TypeBit(type)) || !Settable(row.access)) continue;
      if (row.kind != VecKind::Float && row.kind != VecKind::Double) continue;
      for (double v : kExtremes) {
        Chart c(type);
        ZUszset(c.h, ZUP_szMAINTITLE, "Title");
        float f = static_cast<float>(v);
        void* value = row.kind == VecKind::Float ? static_cast<void*>(&f) : static_cast<void*>(&v);
        ZUvset(c.h, row.id, value, 1);
        ZUreinitialize(c.h);
        EXPECT_EQ(ZUresetimage(c.h, 320, 240), 1) << row.name << " on " << type << " = " << v;
      }
    }
  }
}

TEST(ExtremeValues, DataAtTheEdgesStillGiveAnImage) {
  for (int32_t type : kAllTypes) {
    for (double v : kExtremes) {
      Chart c(type);
      ZUnset(c.h, ZUP_nSUBSETS, 2);
      ZUnset(c.h, ZUP_nPOINTS, 4);
      // One extreme among ordinary values, and one subset of nothing but the extreme.
      std::vector<float> y = {1, static_cast<float>(v), 3, 4, static_cast<float>(v), static_cast<float>(v),
                              static_cast<float>(v), static_cast<float>(v)};
      std::vector<float> x = {1, 2, static_cast<float>(v), 4, 1, 2, 3, 4};
      ZUvset(c.h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
      ZUvset(c.h, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
      if (type == ZUOT_SGRAPH3D) ZUvset(c.h, ZUP_faZDATA, y.data(), static_cast<int32_t>(y.size()));
      ZUreinitialize(c.h);
      const int built = ZUresetimage(c.h, 320, 240);
      // A pie whose slices have no finite positive total has nothing to lay out.
      if (type != ZUOT_PIECHART) { EXPECT_EQ(built, 1) << type << " " << v; }
    }
  }
}

// Scale powers: presets at the ends of int, and spans so small that their power of ten
// cannot be reached by dividing.
TEST(ExtremeValues, PresetPowersAndTinySpansStillGiveAnImage) {
  const int32_t presets[] = {ZUP_nYAXISPRESETPOWER, ZUP_nRYAXISPRESETPOWER, ZUP_nXAXISPRESETPOWER};
  const int32_t powers[] = {INT32_MIN, INT32_MAX, -400, 400};
  const int32_t types[] = {ZUOT_GRAPH, ZUOT_SGRAPH, ZUOT_PGRAPH};
  for (int32_t type : types)
    for (int32_t prop : presets)
      for (int32_t power : powers)
        for (double tiny : {1e-310, 5e-324, 1e-300}) {
          Chart c(type);
          if (ZUnset(c.h, prop, power) != 1) continue;  // not a property of this type
          ZUnset(c.h, ZUP_nSUBSETS, 1);
          ZUnset(c.h, ZUP_nPOINTS, 3);
          ZUnset(c.h, ZUP_nDOUBLEYDATA, 1);
          double y[3] = {tiny, 2 * tiny, 3 * tiny};
          ZUvset(c.h, ZUP_daYDATA, y, 3);
          ZUreinitialize(c.h);
          EXPECT_EQ(ZUresetimage(c.h, 320, 240), 1) << type << " " << prop << " " << power << " " << tiny;
        }
}

// Every settable integer at the ends of its range, one at a time: a host's or a file's value
// that the setters take must never make the image build overflow or read out of bounds.
class ExtremeInts : public ::testing::TestWithParam<int32_t> {};

TEST_P(ExtremeInts, EachSettableIntegerStillLetsTheImageBuild) {
  const int32_t type = GetParam();
  const int32_t values[] = {INT32_MIN, INT32_MAX, -1};
  for (std::size_t i = 0; i < kIntRowCount; ++i) {
    const auto& row = kIntRows[i];
    if (!(row.types & TypeBit(type)) || (row.flags & kReadOnly)) continue;
    for (int32_t v : values) {
      Chart c(type);
      ZUszset(c.h, ZUP_szMAINTITLE, "Title");
      if (ZUnset(c.h, row.id, v) != 1) continue;
      ZUreinitialize(c.h);
      ZUresetimage(c.h, 100, 80);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ExtremeInts, ::testing::ValuesIn(kAllTypes));

}  // namespace
