// The data-cursor setters: positions in the graphed lists, and the missing-value test.
#include <vector>

#include "containers/NCUIntArray.h"
#include "engine/BaseGrph.h"
#include "interface/registry.h"
#include "props_fixture.h"

namespace {

class CursorProps : public PropsTest {
 protected:
  // A graph object of the type with 3 subsets of 4 points, subset-major, and the graphed
  // lists given.
  BaseGrph* MakeGraph(int32_t type, std::vector<UINT> subsets, std::vector<UINT> points) {
    h_ = Make(type);
    ZUnset(h_, ZUP_nSUBSETS, 3);
    ZUnset(h_, ZUP_nPOINTS, 4);
    ZUnset(h_, ZUP_nDATAORDER, 1);
    ZUnset(h_, ZUP_nDOUBLEYDATA, 0);
    ZUnset(h_, ZUP_nDOUBLEXDATA, 0);
    const double null = -1.0;
    ZUvset(h_, ZUP_dNULLDATAVALUE, &null, 0);
    ZUvset(h_, ZUP_dNULLDATAVALUEX, &null, 0);
    std::vector<float> data(12, 5.0f);
    ZUvset(h_, ZUP_faYDATA, data.data(), 12);
    ZUvset(h_, ZUP_faXDATA, data.data(), 12);
    auto* g = static_cast<BaseGrph*>(zu::registry::Find(h_));
    subsets_.CopyFrom(subsets.data(), static_cast<int>(subsets.size()));
    points_.CopyFrom(points.data(), static_cast<int>(points.size()));
    saved_ = {g->m_pSubsetsToGraph, g->m_pPointsToGraph};
    g->m_pSubsetsToGraph = &subsets_;
    g->m_pPointsToGraph = &points_;
    g_ = g;
    return g;
  }
  void TearDown() override {
    if (g_ && zu::registry::Find(h_)) {
      g_->m_pSubsetsToGraph = saved_.first;
      g_->m_pPointsToGraph = saved_.second;
    }
    PropsTest::TearDown();
  }
  void SetY(int32_t s, int32_t p, float v) { ZUvsetcellEx(h_, ZUP_faYDATA, s, p, &v); }

  int32_t h_ = 0;
  BaseGrph* g_ = nullptr;
  NCUIntArray subsets_, points_;
  std::pair<NCUIntArray*, NCUIntArray*> saved_{};
};

}  // namespace

TEST_F(CursorProps, SubsetIsStoredAsItsLastGraphedPosition) {
  BaseGrph* g = MakeGraph(ZUOT_GRAPH, {0, 2, 2}, {});
  ZUnset(h_, ZUP_nCURSORMODE, 2);
  g->m_nCursorSubset = 9;
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORSUBSET, 2), 1);
  EXPECT_EQ(g->m_nCursorSubset2, 2);
  EXPECT_EQ(g->m_nCursorSubset, 9);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORSUBSET, 1), 1);  // not graphed
  EXPECT_EQ(g->m_nCursorSubset2, 0);
  ZUnset(h_, ZUP_nCURSORMODE, 4);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORSUBSET, 1), 1);
  EXPECT_EQ(g->m_nCursorSubset, 1);
}

TEST_F(CursorProps, PointOnAMissingValueIsRefused) {
  BaseGrph* g = MakeGraph(ZUOT_GRAPH, {0, 2}, {});
  ZUnset(h_, ZUP_nCURSORMODE, 2);
  ZUnset(h_, ZUP_nCURSORSUBSET, 2);  // position 1
  SetY(2, 3, -1.0f);
  g->m_nCursorPoint2 = 1;
  g->m_bDirty = 0;
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 3), 0);
  EXPECT_EQ(g->m_nCursorPoint2, 1);
  EXPECT_EQ(g->m_bDirty, 0);
  SetY(0, 3, -1.0f);  // subset 0 is not the cursor's: cell (2, 2) decides
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 2), 1);
  EXPECT_EQ(g->m_nCursorPoint2, 2);
  EXPECT_EQ(g->m_bDirty, 1);
  // Points outside the data count as missing.
  for (int32_t v : {4, -1, INT32_MAX}) EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, v), 0) << v;
  // A list shorter than the data: the cell beyond it has no value.
  float three[3] = {5, 5, 5};
  ZUvset(h_, ZUP_faYDATA, three, 3);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 1), 0);
}

TEST_F(CursorProps, ModesOneAndFourAcceptAnyGraphedSubset) {
  BaseGrph* g = MakeGraph(ZUOT_GRAPH, {0, 1}, {});
  ZUnset(h_, ZUP_nCURSORMODE, 1);
  SetY(0, 2, -1.0f);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 2), 1);  // subset 1 has a value
  SetY(1, 2, -1.0f);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 2), 0);
  ZUnset(h_, ZUP_nCURSORMODE, 5);  // the cross at the mouse: stored as it is
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 2), 1);
  EXPECT_EQ(g->m_nCursorPoint, 2);
}

// On SGraph and PGraph the cursor point is a position in the points-to-graph list, and the
// X value must be present too.
TEST_F(CursorProps, PointsOfAnSGraphAreListPositions) {
  BaseGrph* g = MakeGraph(ZUOT_SGRAPH, {1}, {3, 0});
  ZUnset(h_, ZUP_nCURSORMODE, 3);
  ZUnset(h_, ZUP_nCURSORSUBSET, 1);
  SetY(1, 0, -1.0f);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 1), 0);  // position 1 is point 0
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 0), 1);  // point 3
  EXPECT_EQ(g->m_nCursorPoint2, 0);
  const float nullX = -1.0f;
  ZUvsetcellEx(h_, ZUP_faXDATA, 1, 3, &nullX);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 0), 0);
  EXPECT_EQ(ZUnset(h_, ZUP_nCURSORPOINT, 2), 0);  // beyond the list
}

TEST_F(CursorProps, OtherTypesKeepTheValues) {
  const int32_t pie = Make(ZUOT_PIECHART);
  EXPECT_EQ(ZUnset(pie, ZUP_nCURSORPOINT, 7), 1);
  EXPECT_EQ(ZUnget(pie, ZUP_nCURSORPOINT), 7);
  EXPECT_EQ(ZUnset(pie, ZUP_nCURSORSUBSET, 2), 1);
  EXPECT_EQ(ZUnget(pie, ZUP_nCURSORSUBSET), 2);
}
