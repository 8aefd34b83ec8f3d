// Every id of the catalogue read back from a new windowless object of every type that accepts
// it: the value must be the member's initial value, read through the row's binding on an
// object built as ZUcreate builds one (construction and InitDefaults).
#include <gtest/gtest.h>
#include <zodorodu.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "containers/CColorArray.h"
#include "containers/CLabelArray.h"
#include "containers/NCDoubleArray.h"
#include "containers/NCFloatArray.h"
#include "containers/NCUIntArray.h"
#include "interface/bindings.h"
#include "interface/catalogue.h"
#include "interface/objects.h"

using namespace zu::props;

namespace {

constexpr int32_t kTypes[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D};

bool GraphType(int32_t type) { return type == ZUOT_GRAPH || type == ZUOT_SGRAPH || type == ZUOT_PGRAPH; }

// One new object of each type, made once: reading never changes an object, and the per-axis
// reads leave the current axis back at 0.
class Defaults : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const RECT r{0, 0, 400, 300};
    for (int i = 0; i < 5; ++i) handles_[i] = ZUcreate(kTypes[i], 0, &r, 0, 1000 + i);
  }
  static void TearDownTestSuite() {
    for (int32_t& h : handles_) {
      if (h) ZUdestroy(h);
      h = 0;
    }
  }

  // Runs f(type, handle, axis) once, or for each of the six axes where the id is per axis.
  template <class F>
  static void ForEachAxis(int32_t type, int32_t h, bool perAxis, F f) {
    if (!perAxis || !GraphType(type)) {
      f(-1);
      return;
    }
    for (int32_t axis = 0; axis < 6; ++axis) {
      ASSERT_EQ(ZUnset(h, ZUP_nCURRENTAXIS, axis), 1);
      f(axis);
    }
    ZUnset(h, ZUP_nCURRENTAXIS, 0);
  }

  static int32_t Handle(int32_t type) {
    for (int i = 0; i < 5; ++i)
      if (kTypes[i] == type) return handles_[i];
    return 0;
  }

  static int32_t handles_[5];
};

int32_t Defaults::handles_[5] = {};

TEST_F(Defaults, ObjectsExist) {
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(handles_[i], 0) << kTypes[i];
    EXPECT_EQ(ZUnget(handles_[i], ZUP_nOBJECTTYPE), kTypes[i]);
  }
}

// A new object of the type as ZUcreate builds it, kept outside the registry, whose members
// the rows' bindings read directly.
std::unique_ptr<RBaseEnt> Fresh(int32_t type) {
  std::unique_ptr<RBaseEnt> o = zu::objects::NewObject(type);
  if (o && !o->InitDefaults()) o.reset();
  return o;
}

// Points the fresh object's per-axis bindings at the same axis as the handle's.
void SetAxis(RBaseEnt& o, int32_t axis) {
  if (int32_t* p = IntMember(o, ZUP_nCURRENTAXIS)) *p = axis < 0 ? 0 : axis;
}

int64_t ListBytes(VecKind k, void* p) {
  switch (k) {
    case VecKind::FloatList: return static_cast<NCFloatArray*>(p)->GetSize() * 4;
    case VecKind::DoubleList: return static_cast<NCDoubleArray*>(p)->GetSize() * 8;
    case VecKind::IntList: return static_cast<NCUIntArray*>(p)->GetSize() * 4;
    case VecKind::ColorList: return static_cast<CColorArray*>(p)->GetSize() * 4;
    default: return -1;
  }
}

TEST_F(Defaults, EveryIntegerIdOnEveryType) {
  for (int i = 0; i < 5; ++i) {
    const int32_t type = kTypes[i], h = handles_[i];
    ASSERT_NE(h, 0);
    std::unique_ptr<RBaseEnt> fresh = Fresh(type);
    ASSERT_TRUE(fresh);
    for (std::size_t r = 0; r < kIntRowCount; ++r) {
      const IntRow& row = kIntRows[r];
      if (!(row.types & TypeBit(type))) continue;
      if (!row.bind.at) continue;  // own storage: the special-id tests read these
      ForEachAxis(type, h, row.bind.PerAxis(), [&](int32_t axis) {
        SetAxis(*fresh, axis);
        const int32_t* member = IntMember(*fresh, row.id);
        if (!member) {
          // A type without the member (a page it has no switch for) reads 0.
          EXPECT_EQ(ZUnget(h, row.id), 0) << row.name << " on type " << type;
          return;
        }
        EXPECT_EQ(ZUnget(h, row.id), *member) << row.name << " on type " << type << " axis " << axis;
      });
    }
  }
}

TEST_F(Defaults, EveryTextIdOnEveryType) {
  for (int i = 0; i < 5; ++i) {
    const int32_t type = kTypes[i], h = handles_[i];
    ASSERT_NE(h, 0);
    std::unique_ptr<RBaseEnt> fresh = Fresh(type);
    ASSERT_TRUE(fresh);
    for (std::size_t r = 0; r < kStrRowCount; ++r) {
      const StrRow& row = kStrRows[r];
      if (!(row.types & TypeBit(type)) || !row.bind.at) continue;
      ForEachAxis(type, h, row.bind.PerAxis(), [&](int32_t axis) {
        SetAxis(*fresh, axis);
        const CString* member = StrMember(*fresh, row.id);
        ASSERT_NE(member, nullptr) << row.name << " on type " << type;
        std::vector<char> buf(1024, '\x7f');
        EXPECT_EQ(ZUszget(h, row.id, buf.data()), 1) << row.name;
        EXPECT_EQ(std::string(buf.data()), std::string(static_cast<const char*>(*member)))
            << row.name << " on type " << type << " axis " << axis;
      });
    }
  }
}

TEST_F(Defaults, EveryVectorIdOnEveryType) {
  for (int i = 0; i < 5; ++i) {
    const int32_t type = kTypes[i], h = handles_[i];
    ASSERT_NE(h, 0);
    std::unique_ptr<RBaseEnt> fresh = Fresh(type);
    ASSERT_TRUE(fresh);
    for (std::size_t r = 0; r < kVecRowCount; ++r) {
      const VecRow& row = kVecRows[r];
      if (!(row.types & TypeBit(type))) continue;
      // Write-only appends and records that results fill have no default.
      if (row.access == VecAccess::Set || row.access == VecAccess::CellGet) continue;
      ForEachAxis(type, h, row.bind.PerAxis(), [&](int32_t axis) {
        const std::string where = std::string(row.name) + " on type " + std::to_string(type) +
                                  " axis " + std::to_string(axis);
        SetAxis(*fresh, axis);
        void* member = VecMember(*fresh, row.id);
        ASSERT_NE(member, nullptr) << where;
        switch (row.kind) {
          case VecKind::Float: {
            float f = -123.0f;
            EXPECT_EQ(ZUvget(h, row.id, nullptr), 4) << where;
            EXPECT_EQ(ZUvget(h, row.id, &f), 0) << where;
            EXPECT_EQ(f, *static_cast<float*>(member)) << where;
            break;
          }
          case VecKind::Double: {
            double d = -123.0;
            EXPECT_EQ(ZUvget(h, row.id, nullptr), 8) << where;
            EXPECT_EQ(ZUvget(h, row.id, &d), 0) << where;
            EXPECT_EQ(d, *static_cast<double*>(member)) << where;
            break;
          }
          case VecKind::FloatList:
          case VecKind::DoubleList:
          case VecKind::IntList:
          case VecKind::ColorList:
            EXPECT_EQ(ZUvget(h, row.id, nullptr), ListBytes(row.kind, member)) << where;
            break;
          case VecKind::LabelList:
            // Label lists sized by the counts are built from them (below); the others start
            // empty.
            if (row.set.bound == Bound::Subsets || row.set.bound == Bound::Points ||
                row.set.bound == Bound::SubsetsTimesPoints)
              break;
            EXPECT_EQ(static_cast<CLabelArray*>(member)->GetSize(), 0) << where;
            EXPECT_EQ(ZUvget(h, row.id, nullptr), 0) << where;
            break;
          default:
            break;
        }
      });
    }
  }
}

// The documented first values of the lists that a new object fills.
TEST_F(Defaults, SampleListsHoldTheirValues) {
  struct Case {
    int32_t type, id;
    std::vector<float> values;
  } cases[] = {
      {ZUOT_GRAPH, ZUP_faYDATA, {100, 150, 75, 175}},
      {ZUOT_PIECHART, ZUP_faXDATA, {100, 150, 75, 175}},
      {ZUOT_SGRAPH, ZUP_faXDATA, {10, 25, 75, 125}},
      {ZUOT_PGRAPH, ZUP_faXDATA, {0, 0.1f, 1, 10}},
      {ZUOT_PGRAPH, ZUP_faYDATA, {0, 0.1f, 1, 10}},
      {ZUOT_PGRAPH, ZUP_faZDATA, {0.2f, 0.4f, 0.6f, 0.8f, 1, 1.5f, 2, 3, 4, 5, 10, 20, 50, 0}},
  };
  for (const Case& c : cases) {
    const int32_t h = Handle(c.type);
    std::vector<float> got(c.values.size() + 1, -1.0f);
    ASSERT_EQ(ZUvget(h, c.id, nullptr), static_cast<int32_t>(c.values.size() * 4)) << c.type << " " << c.id;
    ZUvget(h, c.id, got.data());
    got.pop_back();
    EXPECT_EQ(got, c.values) << c.type << " " << c.id;
  }

  const std::vector<uint32_t> colours = {0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000,
                                         0x808080, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                         0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050};
  const std::vector<uint32_t> pointTypes = {3, 9, 5, 11, 1, 0, 2, 4, 8, 10, 7, 6, 3, 9};
  const std::vector<uint32_t> lineTypes = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 5; ++i) {
    std::vector<uint32_t> got(16);
    ZUvget(handles_[i], ZUP_dwaSUBSETCOLORS, got.data());
    EXPECT_EQ(got, colours) << kTypes[i];
    std::vector<uint32_t> shades(32);
    ZUvget(handles_[i], ZUP_dwaSUBSETSHADES, shades.data());
    for (std::size_t k = 0; k < shades.size(); ++k)
      EXPECT_EQ(shades[k], (std::vector<uint32_t>{0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000}[k % 4]));
    if (!GraphType(kTypes[i])) continue;
    std::vector<uint32_t> types(14);
    ZUvget(handles_[i], ZUP_naSUBSETPOINTTYPES, types.data());
    EXPECT_EQ(types, pointTypes) << kTypes[i];
    ZUvget(handles_[i], ZUP_naSUBSETLINETYPES, types.data());
    EXPECT_EQ(types, lineTypes) << kTypes[i];
  }

  for (int i = 0; i < 5; ++i) {
    RECT page{};
    EXPECT_EQ(ZUvget(handles_[i], ZUP_rectPAGELOCATION, nullptr), 16);
    ZUvget(handles_[i], ZUP_rectPAGELOCATION, &page);
    EXPECT_EQ(page.left, 5) << kTypes[i];
    EXPECT_EQ(page.top, 5) << kTypes[i];
    EXPECT_EQ(page.right, 785) << kTypes[i];
    EXPECT_EQ(page.bottom, 605) << kTypes[i];
  }
}

// A new SGraph3D holds ten subsets of ten points, subset by subset.
TEST_F(Defaults, SurfaceSampleData) {
  const int32_t h = Handle(ZUOT_SGRAPH3D);
  std::vector<float> x(100), y(100), z(100);
  ASSERT_EQ(ZUvget(h, ZUP_faXDATA, x.data()), 0);
  ASSERT_EQ(ZUvget(h, ZUP_faYDATA, y.data()), 0);
  ASSERT_EQ(ZUvget(h, ZUP_faZDATA, z.data()), 0);
  for (int s = 0; s < 10; ++s) {
    for (int p = 0; p < 10; ++p) {
      const int c = s * 10 + p;
      EXPECT_EQ(x[c], static_cast<float>(100 * p + 500)) << c;
      EXPECT_EQ(y[c], static_cast<float>(500 * std::sin(0.8 * s) + 500 * std::cos(0.94 * p))) << c;
      EXPECT_EQ(z[c], static_cast<float>(5 * s + 500)) << c;
    }
  }
}

}  // namespace
