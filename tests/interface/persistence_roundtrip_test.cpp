// Store and load carry an object's settings whole; the partial form carries exactly the
// settings; older streams take their own roads.
#include <gtest/gtest.h>

#include <cmath>

#include "chartbase/RBaseEnt.h"
#include "charts/Graph.h"
#include "charts/PGraph.h"
#include "charts/PieChart.h"
#include "charts/SGraph.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"
#include "interface/catalogue.h"
#include "interface/registry.h"
#include "persistence_util.h"

using namespace persist_test;

namespace {

class RoundTrip : public ::testing::TestWithParam<TypeCase> {};

RBaseEnt* Obj(int32_t h) { return zu::registry::Find(h); }

// Sets every integer, text and list property the type accepts to a value other than the
// one it has; answers the ids that took a new value.
struct Changed {
  std::vector<int32_t> ints, strs, vecs;
};

Changed ChangeEverything(int32_t h, int32_t type) {
  Changed c;
  using namespace zu::props;
  for (size_t i = 0; i < kIntRowCount; ++i) {
    const IntRow& r = kIntRows[i];
    if (!AcceptsProperty(type, r.id) || (r.flags & kReadOnly)) continue;
    // Library-wide, sizing or selecting which element the per-axis ids reach: left alone.
    if (r.id == ZUP_nDEBUGOUTPUT || r.id == ZUP_nSUBSETS || r.id == ZUP_nPOINTS ||
        r.id == ZUP_nCURRENTAXIS)
      continue;
    int32_t was = ZUnget(h, r.id);
    for (int32_t v : {was + 1, was - 1, 1, 2}) {
      if (v == was) continue;
      ZUnset(h, r.id, v);
      if (ZUnget(h, r.id) != was) break;
    }
    if (ZUnget(h, r.id) != was) c.ints.push_back(r.id);
  }
  for (size_t i = 0; i < kStrRowCount; ++i) {
    const StrRow& r = kStrRows[i];
    if (!AcceptsProperty(type, r.id) || r.count != LabelCount::None) continue;
    char before[512] = {};
    ZUszget(h, r.id, before);
    ZUszset(h, r.id, "Changed text");
    char after[512] = {};
    ZUszget(h, r.id, after);
    if (std::strcmp(before, after) != 0) c.strs.push_back(r.id);
  }
  for (size_t i = 0; i < kVecRowCount; ++i) {
    const VecRow& r = kVecRows[i];
    if (!AcceptsProperty(type, r.id)) continue;
    if (r.access != VecAccess::All && r.access != VecAccess::V) continue;
    if (r.flags & kAppend) continue;
    bool set = false;
    switch (r.kind) {
      case VecKind::FloatList: {
        float v[3] = {1.5f, 2.5f, 3.5f};
        set = ZUvset(h, r.id, v, 3) != 0;
        break;
      }
      case VecKind::DoubleList: {
        double v[3] = {1.25, 2.25, 3.25};
        set = ZUvset(h, r.id, v, 3) != 0;
        break;
      }
      case VecKind::IntList: {
        // Index lists must stay within one subset of four points to be kept on loading.
        uint32_t v[3] = {0, 0, 0};
        set = ZUvset(h, r.id, v, 3) != 0;
        break;
      }
      case VecKind::ColorList: {
        uint32_t v[3] = {0x102030, 0x405060, 0x708090};
        set = ZUvset(h, r.id, v, 3) != 0;
        break;
      }
      default:
        break;
    }
    if (set) c.vecs.push_back(r.id);
  }
  return c;
}

Bytes VecBytes(int32_t h, int32_t id) {
  int32_t n = ZUvget(h, id, nullptr);
  Bytes b(n > 0 ? static_cast<size_t>(n) : 0);
  if (n > 0) ZUvget(h, id, b.data());
  return b;
}

std::string Str(int32_t h, int32_t id) {
  char buf[512] = {};
  ZUszget(h, id, buf);
  return buf;
}

}  // namespace

TEST_P(RoundTrip, StoreOfALoadedObjectIsTheSameBlock) {
  // A fresh object's block comes back byte for byte.
  Object fresh(GetParam().type), copy(GetParam().type);
  Bytes first = Store(fresh.h());
  ASSERT_EQ(Load(copy.h(), first), 1);
  EXPECT_TRUE(SameBytes(first, Store(copy.h())));
  // With every property changed, the first load may bring positions into range; from then
  // on the block is stable, whole and partial.
  for (bool partial : {false, true}) {
    SCOPED_TRACE(partial ? "partial" : "whole");
    Object a(GetParam().type), b(GetParam().type), c(GetParam().type);
    ChangeEverything(a.h(), GetParam().type);
    ASSERT_EQ(Load(b.h(), Store(a.h(), partial), partial), 1);
    Bytes second = Store(b.h(), partial);
    ASSERT_EQ(Load(c.h(), second, partial), 1);
    EXPECT_TRUE(SameBytes(second, Store(c.h(), partial)));
  }
}

// Integer properties whose members the stream of the type does not carry: state of the
// running object (customized, dialog, refresh, image-changed, notification settings), the
// preset powers and zoom window, the statistics request, and the settings that the Parts
// leave out of a type's part (a PGraph stops after engine item 401; the pie and 3D parts
// name their own items). The cursor subset of a one-subset pie is brought into range, and
// cursor handles that name no cursor of this process (the changed values) fall back to 0.
struct NotCarried {
  int32_t type;
  std::vector<int32_t> ids;
};

const std::vector<int32_t> kRunningState = {2215, 2220, 2615, 2905, 2910, 2915, 2918, 2919, 2920};

bool ExpectedNotCarried(int32_t type, int32_t id) {
  for (int32_t r : kRunningState)
    if (r == id) return true;
  static const NotCarried table[] = {
      {ZUOT_GRAPH, {3035, 3235, 3047, 3048, 3415}},
      {ZUOT_SGRAPH, {3035, 3235, 3600, 3663, 3047, 3048, 3800, 3801, 3802}},
      {ZUOT_PGRAPH, {3035, 3235, 3600, 3663, 3047, 3048, 3415, 3088, 3091, 3092, 3093, 3094,
                     3096, 3097, 3101, 3419, 3421, 3423, 3680, 3681, 3684, 3686, 3687}},
      {ZUOT_PIECHART, {2618, 2924, 2925, 2926}},
      {ZUOT_SGRAPH3D, {3035, 3600, 4051, 3100, 3105, 3260}},
  };
  for (const NotCarried& n : table)
    if (n.type == type)
      for (int32_t i : n.ids)
        if (i == id) return true;
  return false;
}

// Texts and lists left out the same way: table width texts, the statistics list, and the
// prefix and suffix texts that a PGraph's part does not reach.
bool ExpectedNotCarriedText(int32_t type, int32_t id) {
  if (id == 3409 || id == 3410) return true;
  return type == ZUOT_PGRAPH && (id == 3071 || id == 3072 || id == 3678 || id == 3679);
}

TEST_P(RoundTrip, EveryChangedPropertyReadsBackAfterLoad) {
  const int32_t type = GetParam().type;
  Object a(type);
  Changed changed = ChangeEverything(a.h(), type);
  ASSERT_FALSE(changed.ints.empty());
  Object b(type);
  ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
  int carried = 0;
  for (int32_t id : changed.ints) {
    if (ExpectedNotCarried(type, id)) continue;
    EXPECT_EQ(ZUnget(b.h(), id), ZUnget(a.h(), id)) << "integer id " << id;
    ++carried;
  }
  for (int32_t id : changed.strs) {
    if (!ExpectedNotCarriedText(type, id)) {
      EXPECT_EQ(Str(b.h(), id), Str(a.h(), id)) << "text id " << id;
    }
  }
  for (int32_t id : changed.vecs) {
    if (id != ZUP_naAUTOSTATSUBSETS) {
      EXPECT_TRUE(SameBytes(VecBytes(a.h(), id), VecBytes(b.h(), id))) << "list id " << id;
    }
  }
  EXPECT_GT(carried, 30);
}

TEST_P(RoundTrip, PartialLoadKeepsTheTargetsDataAndLabels) {
  const int32_t type = GetParam().type;
  Object a(type), b(type);
  ZUszset(a.h(), ZUP_szMAINTITLE, "Settings from A");
  ZUnset(a.h(), ZUP_nMAXPRECISION, 2);
  float ya[4] = {1, 2, 3, 4}, yb[4] = {9, 8, 7, 6};
  ZUvset(a.h(), ZUP_faYDATA, ya, 4);
  ZUvset(b.h(), ZUP_faYDATA, yb, 4);
  ZUszset(b.h(), ZUP_szPOINTLABELS, "p\tq\tr\ts");
  Bytes bData = VecBytes(b.h(), ZUP_faYDATA);
  std::string bLabels = Str(b.h(), ZUP_szPOINTLABELS);
  ASSERT_EQ(Load(b.h(), Store(a.h(), true), true), 1);
  EXPECT_EQ(Str(b.h(), ZUP_szMAINTITLE), "Settings from A");
  EXPECT_EQ(ZUnget(b.h(), ZUP_nMAXPRECISION), 2);
  EXPECT_TRUE(SameBytes(bData, VecBytes(b.h(), ZUP_faYDATA)));
  EXPECT_EQ(Str(b.h(), ZUP_szPOINTLABELS), bLabels);
  // Both objects now hold the same settings: their partial blocks are equal.
  EXPECT_TRUE(SameBytes(Store(a.h(), true), Store(b.h(), true)));
}

INSTANTIATE_TEST_SUITE_P(Types, RoundTrip, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundTripGraph, AxisAnnotationColoursAreWrittenTwice) {
  Object a(ZUOT_GRAPH);
  auto* g = static_cast<BaseGrph*>(Obj(a.h()));
  g->m_craYAxisAnnotationColor.Add(0x00ABCDEF);
  g->m_craXAxisAnnotationColor.Add(0x00123456);
  Bytes b = Store(a.h());
  Builder y, x;
  y.w(1).dw(0x00ABCDEF);
  x.w(1).dw(0x00123456);
  EXPECT_EQ(CountOccurrences(b, y.get()), 2);
  EXPECT_EQ(CountOccurrences(b, x.get()), 2);
  // The partial form carries neither copy.
  Bytes p = Store(a.h(), true);
  EXPECT_EQ(CountOccurrences(p, y.get()), 0);
}

TEST(RoundTripGraph, SharedSlotCarriesTheSettingOfTheType) {
  // Graph: horizontal stacked bars; SGraph and PGraph: X tick option. The other setting of
  // the pair keeps the loading object's value.
  for (int32_t type : {ZUOT_GRAPH, ZUOT_SGRAPH, ZUOT_PGRAPH}) {
    SCOPED_TRACE(type);
    Object a(type), b(type);
    auto* ga = static_cast<BaseGrph*>(Obj(a.h()));
    auto* gb = static_cast<BaseGrph*>(Obj(b.h()));
    ga->m_nAllowHorzBarStacked = 41;
    ga->m_nXAxisTickOption = 42;
    gb->m_nAllowHorzBarStacked = 7;
    gb->m_nXAxisTickOption = 8;
    ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
    if (type == ZUOT_GRAPH) {
      EXPECT_EQ(gb->m_nAllowHorzBarStacked, 41);
      EXPECT_EQ(gb->m_nXAxisTickOption, 8);
    } else {
      EXPECT_EQ(gb->m_nAllowHorzBarStacked, 7);
      EXPECT_EQ(gb->m_nXAxisTickOption, 42);
    }
  }
}

TEST(RoundTripGraph, PartialStreamCarriesMultiAxisAndZoomListsOnly) {
  Object a(ZUOT_GRAPH), b(ZUOT_GRAPH);
  auto* ga = static_cast<BaseGrph*>(Obj(a.h()));
  auto* gb = static_cast<BaseGrph*>(Obj(b.h()));
  ga->m_naMultiAxesSubsets.Add(1);
  ga->m_faMultiAxesProportions.Add(0.5f);
  ga->m_naZoomAxes.Add(1);
  ga->m_faZoomAxisShares.Add(0.25f);
  ga->m_daXData.Add(1.0);
  gb->m_daXData.Add(2.0);
  gb->m_daXData.Add(3.0);
  ASSERT_EQ(Load(b.h(), Store(a.h(), true), true), 1);
  ASSERT_EQ(gb->m_naMultiAxesSubsets.GetSize(), 1);
  EXPECT_EQ(gb->m_faMultiAxesProportions.GetSize(), 1);
  EXPECT_EQ(gb->m_naZoomAxes.GetSize(), 1);
  EXPECT_EQ(gb->m_faZoomAxisShares.GetSize(), 1);
  EXPECT_EQ(gb->m_daXData.GetSize(), 2);
}

TEST(RoundTripGraph, LoadedGraphAlwaysPlotsAgainstPointNumbers) {
  Object a(ZUOT_GRAPH), b(ZUOT_GRAPH);
  Bytes s = Store(a.h());
  // Item 10 of the engine head follows the 36 bytes of items 1-9.
  Bytes head;
  Builder e;
  e.dw(1).zeros(32).dw(1);
  long at = Find(s, e.get());
  ASSERT_GE(at, 0);
  s[static_cast<size_t>(at) + 36] = 0;
  ASSERT_EQ(Load(b.h(), s), 1);
  EXPECT_EQ(static_cast<BaseGrph*>(Obj(b.h()))->m_bPointXAxis, 1);
}

TEST(RoundTripGraph, LoadedPositionsAndListsAreBroughtIntoRange) {
  Object a(ZUOT_GRAPH), b(ZUOT_GRAPH);
  auto* ga = static_cast<BaseGrph*>(Obj(a.h()));
  ga->m_nCursorSubset = 5000;
  ga->m_nCursorPoint = -3;
  ga->m_naRandomSubsetsToGraph.Add(0);
  ga->m_naRandomSubsetsToGraph.Add(9999);
  ga->m_naRandomPointsToGraph.Add(3);
  ga->m_naRandomPointsToGraph.Add(4);  // a fresh Graph has 4 points: 4 is beyond
  ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
  auto* gb = static_cast<BaseGrph*>(Obj(b.h()));
  EXPECT_GE(gb->m_nCursorSubset, 0);
  EXPECT_LT(gb->m_nCursorSubset, gb->m_nSubsets);
  EXPECT_EQ(gb->m_nCursorPoint, 0);
  ASSERT_EQ(gb->m_naRandomSubsetsToGraph.GetSize(), 1);
  EXPECT_EQ(gb->m_naRandomSubsetsToGraph.GetAt(0), 0u);
  ASSERT_EQ(gb->m_naRandomPointsToGraph.GetSize(), 1);
  EXPECT_EQ(gb->m_naRandomPointsToGraph.GetAt(0), 3u);
}

TEST(RoundTripPie, SliceListsBeyondThePointsAreDropped) {
  Object a(ZUOT_PIECHART), b(ZUOT_PIECHART);
  auto* pa = static_cast<PieChart*>(Obj(a.h()));
  pa->m_naSlicesToExplode.Add(2);
  pa->m_naSlicesToExplode.Add(77);
  ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
  auto* pb = static_cast<PieChart*>(Obj(b.h()));
  ASSERT_EQ(pb->m_naSlicesToExplode.GetSize(), 1);
  EXPECT_EQ(pb->m_naSlicesToExplode.GetAt(0), 2u);
}

TEST(RoundTrip3D, HostPolygonsTravelOnlyInWholeBlocksOfPolygonMode3) {
  Object a(ZUOT_SGRAPH3D), b(ZUOT_SGRAPH3D);
  uint8_t rec[2][64] = {};
  for (int k = 0; k < 2; ++k) {
    float v[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, static_cast<float>(12 + k)};
    std::memcpy(rec[k], v, 48);
    int32_t n = 4;
    std::memcpy(rec[k] + 48, &n, 4);
    uint32_t colour = 0x00336699u + static_cast<uint32_t>(k);
    std::memcpy(rec[k] + 52, &colour, 4);
  }
  ASSERT_EQ(ZUvset(a.h(), ZUP_structaPOLYGONDATA, rec, 2), 1);
  ZUnset(a.h(), ZUP_nPOLYGONMODE, 3);
  Bytes whole = Store(a.h());
  Builder block;
  block.dw(2).raw(rec[0], 48);
  EXPECT_EQ(CountOccurrences(whole, block.get()), 1);
  ASSERT_EQ(Load(b.h(), whole), 1);
  auto* pb = static_cast<SGraph3D*>(Obj(b.h()));
  ASSERT_NE(pb->m_pSurfacePolygons, nullptr);
  EXPECT_TRUE(SameBytes(whole, Store(b.h())));
  Bytes part = Store(a.h(), true);
  EXPECT_EQ(CountOccurrences(part, block.get()), 0);
  // Another mode stores no block either.
  ZUnset(a.h(), ZUP_nPOLYGONMODE, 1);
  EXPECT_EQ(CountOccurrences(Store(a.h()), block.get()), 0);
}

TEST(RoundTrip3D, ContourFactorTravelsAsItsWholeNumber) {
  Object a(ZUOT_SGRAPH3D), b(ZUOT_SGRAPH3D);
  static_cast<SGraph3D*>(Obj(a.h()))->m_dContourFactor = 2.7;
  ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
  EXPECT_EQ(static_cast<SGraph3D*>(Obj(b.h()))->m_dContourFactor, 2.0);
  static_cast<SGraph3D*>(Obj(a.h()))->m_dContourFactor = -1e300;
  ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
  EXPECT_EQ(static_cast<SGraph3D*>(Obj(b.h()))->m_dContourFactor, -2147483648.0);
}

TEST(RoundTripText, LoadedTextsAreCutToTheSetterLimits) {
  Object a(ZUOT_GRAPH), b(ZUOT_GRAPH);
  RBaseEnt* oa = Obj(a.h());
  oa->m_szMainTitle = CString(std::string(300, 'x').c_str());
  // A UTF-8 text is cut at a character boundary: 254 ASCII bytes then a 2-byte character.
  oa->m_szSubTitle = CString((std::string(254, 'y') + "\xC3\xA9" + "z").c_str());
  ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
  EXPECT_EQ(Str(b.h(), ZUP_szMAINTITLE), std::string(255, 'x'));
  EXPECT_EQ(Str(b.h(), ZUP_szSUBTITLE), std::string(254, 'y'));
}

// Older streams.

TEST(OldStreams, EarlierIdentifierLoadsNothingAndAnswersZero) {
  for (const TypeCase& t : kTypes) {
    SCOPED_TRACE(t.name);
    Object a(t.type), b(t.type);
    ZUszset(a.h(), ZUP_szMAINTITLE, "From an earlier release");
    Bytes s = Store(a.h());
    s[15] = 0xF4;
    ZUszset(b.h(), ZUP_szMAINTITLE, "Kept");
    Bytes before = Store(b.h());
    EXPECT_EQ(Load(b.h(), s), 0);
    EXPECT_TRUE(SameBytes(before, Store(b.h())));
  }
}

// The stream of a pie as a release before version 3000 wrote it: the float and double
// arrays with 16-bit counts, and either no header or one with the given version. The pie
// carries marker values in its graph annotation positions, so that the two double arrays
// of the common part can be found.
Bytes OldPieStream(int32_t h, bool withHeader, uint32_t version) {
  RBaseEnt* o = Obj(h);
  o->m_daGraphAnnotationX.RemoveAll();
  o->m_daGraphAnnotationY.RemoveAll();
  o->m_daGraphAnnotationX.Add(1234.5678);
  o->m_daGraphAnnotationY.Add(8765.4321);
  Bytes s = Store(h);
  Builder xs;
  xs.dw(1).d(1234.5678).dw(1).d(8765.4321);
  long ax = Find(s, xs.get());
  if (ax < 0) return Bytes();
  // X data (4 values) at 20, Y and Z data (empty) at 40 and 44, the annotations at ax.
  const long counts[] = {20, 40, 44, ax, ax + 12};
  Bytes out;
  if (withHeader) {
    out.assign(s.begin(), s.begin() + 20);
    std::memcpy(&out[16], &version, 4);
  }
  long from = 20;
  for (long at : counts) {
    out.insert(out.end(), s.begin() + from, s.begin() + at + 2);
    from = at + 4;
  }
  out.insert(out.end(), s.begin() + from, s.end());
  return out;
}

TEST(OldStreams, VersionsBelow3000ReadShortCountsAndStopAfterTheOlderItems) {
  // Pie items 14 on are read only from version 3000; the common part always.
  Object a(ZUOT_PIECHART), b(ZUOT_PIECHART);
  ZUszset(a.h(), ZUP_szMAINTITLE, "Old");
  ZUnset(a.h(), ZUP_nMAXPRECISION, 1);
  for (uint32_t v : {0u, 1000u, 2999u}) {
    SCOPED_TRACE(v);
    Bytes old = OldPieStream(a.h(), v != 0, v);
    ASSERT_FALSE(old.empty());
    ZUnset(b.h(), ZUP_nMAXPRECISION, 3);
    ZUszset(b.h(), ZUP_szMAINTITLE, "New");
    ASSERT_EQ(Load(b.h(), old), 1);
    RBaseEnt* ob = Obj(b.h());
    EXPECT_EQ(Str(b.h(), ZUP_szMAINTITLE), "Old");
    ASSERT_EQ(ob->m_faXData.GetSize(), 4);
    EXPECT_EQ(ob->m_faXData.GetAt(3), 175.0f);
    ASSERT_EQ(ob->m_daGraphAnnotationY.GetSize(), 1);
    EXPECT_EQ(ob->m_daGraphAnnotationY.GetAt(0), 8765.4321);
    EXPECT_EQ(ZUnget(b.h(), ZUP_nMAXPRECISION), 3);
  }
}

TEST(OldStreams, EveryVersionFrom3000ReadsLike3000) {
  Object a(ZUOT_PIECHART), b(ZUOT_PIECHART);
  ZUnset(a.h(), ZUP_nMAXPRECISION, 1);
  Bytes s = Store(a.h());
  for (uint32_t v : {3000u, 3001u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(v);
    Bytes c = s;
    std::memcpy(&c[16], &v, 4);
    ZUnset(b.h(), ZUP_nMAXPRECISION, 3);
    ASSERT_EQ(Load(b.h(), c), 1);
    EXPECT_EQ(ZUnget(b.h(), ZUP_nMAXPRECISION), 1);
  }
  // The same bytes read as an older version misread the 32-bit counts and are refused.
  Bytes c = s;
  uint32_t old = 2999;
  std::memcpy(&c[16], &old, 4);
  Bytes before = Store(b.h());
  EXPECT_EQ(Load(b.h(), c), 0);
  EXPECT_TRUE(SameBytes(before, Store(b.h())));
}

TEST(RoundTripCursors, OnlyCursorsOfThisProcessAreKept) {
  // Cursor handles are stored as numbers; on loading, a number that names no cursor here
  // falls back to 0 (the built-in cursor), while a live one is kept.
  HCURSOR live = LoadCursor(0, IDC_ARROW);
  ASSERT_NE(live, 0u);
  HCURSOR shown = GetCursor();
  for (int32_t type : {ZUOT_GRAPH, ZUOT_PGRAPH, ZUOT_PIECHART, ZUOT_SGRAPH3D}) {
    SCOPED_TRACE(type);
    Object a(type), b(type);
    RBaseEnt* oa = Obj(a.h());
    oa->m_hZoomCursor = 0x7FFF1234;
    oa->m_hNoZoomCursor = live;
    oa->m_hHotSpotCursor = 12;
    ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
    RBaseEnt* ob = Obj(b.h());
    EXPECT_EQ(ob->m_hZoomCursor, 0u);
    EXPECT_EQ(ob->m_hNoZoomCursor, live);
    EXPECT_EQ(ob->m_hHotSpotCursor, 0u);
    // Looking at the handles leaves the cursor on the screen as it was.
    EXPECT_EQ(GetCursor(), shown);
  }
}

namespace {

// The bytes with the 32-bit counts at the given offsets (ascending) cut to 16 bits.
Bytes ShortCounts(const Bytes& s, size_t from, size_t to, std::vector<long> counts) {
  Bytes out;
  size_t at = from;
  for (long c : counts) {
    out.insert(out.end(), s.begin() + static_cast<long>(at), s.begin() + c + 2);
    at = static_cast<size_t>(c) + 4;
  }
  out.insert(out.end(), s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(to));
  return out;
}

// Offset of the count in front of a one-element array holding the marker.
template <class T>
long CountBefore(const Bytes& s, T marker) {
  Builder b;
  b.dw(1).raw(&marker, sizeof marker);
  return Find(s, b.get());
}

}  // namespace

TEST(OldStreams, HeaderlessPGraphHoldsTheCommonPartTwice) {
  // Written the way a release without the header wrote a PGraph: the common part twice,
  // the engine items up to 401 and the polar items up to 17, with 16-bit counts for the
  // float and double arrays. Marker values find each array and each boundary.
  Object a(ZUOT_PGRAPH);
  auto* g = static_cast<PGraph*>(Obj(a.h()));
  ZUszset(a.h(), ZUP_szMAINTITLE, "Polar, headerless");
  g->m_nPGraphMode = 1;
  g->m_daGraphAnnotationX.Add(101.5);
  g->m_daGraphAnnotationY.Add(102.5);
  g->m_nReserved2638 = 0x5EED2638;
  g->m_daVertLineAnnotation.Add(201.5);
  g->m_daHorzLineAnnotation.Add(202.5);
  g->m_daYAxisAnnotation.Add(203.5);
  g->m_daXAxisAnnotation.Add(204.5);
  g->m_faMultiAxesProportions.Add(205.5f);
  g->m_faZoomAxisShares.Add(206.5f);
  g->m_daXData.Add(207.5);
  g->m_daYData.Add(208.5);
  g->m_fZoomGrowth = 3.25f;
  g->m_naOverlapMultiAxes.RemoveAll();
  Bytes s = Store(a.h());

  const long nx = g->m_faXData.GetSize(), ny = g->m_faYData.GetSize();
  Builder endMark;
  endMark.dw(0x5EED2638);
  const long commonEnd = Find(s, endMark.get()) + 4;
  float growth = 3.25f;
  Builder growthMark;
  growthMark.raw(&growth, 4);
  const long polar = Find(s, growthMark.get()) - 28;
  ASSERT_GT(commonEnd, 20);
  ASSERT_GT(polar, commonEnd);
  std::vector<long> common = {20, 24 + 4 * nx, 28 + 4 * nx + 4 * ny, CountBefore(s, 101.5),
                              CountBefore(s, 102.5)};
  std::vector<long> engine = {CountBefore(s, 201.5), CountBefore(s, 202.5), CountBefore(s, 203.5),
                              CountBefore(s, 204.5), CountBefore(s, 205.5f), CountBefore(s, 206.5f),
                              CountBefore(s, 207.5), CountBefore(s, 208.5)};
  for (long c : common) ASSERT_GT(c, 0);
  for (long c : engine) ASSERT_GT(c, commonEnd);
  Bytes c0 = ShortCounts(s, 20, static_cast<size_t>(commonEnd), common);
  Bytes e0 = ShortCounts(s, static_cast<size_t>(commonEnd), static_cast<size_t>(polar), engine);
  // Polar items 1-17: five DWORDs, three floats, an empty list, eight DWORDs.
  Bytes p0(s.begin() + polar, s.begin() + polar + 68);
  Bytes v0 = c0;
  v0.insert(v0.end(), c0.begin(), c0.end());
  v0.insert(v0.end(), e0.begin(), e0.end());
  v0.insert(v0.end(), p0.begin(), p0.end());

  Object b(ZUOT_PGRAPH);
  ZUnset(b.h(), ZUP_nMAXPRECISION, 3);
  ASSERT_EQ(Load(b.h(), v0), 1);
  auto* gb = static_cast<PGraph*>(Obj(b.h()));
  EXPECT_EQ(Str(b.h(), ZUP_szMAINTITLE), "Polar, headerless");
  EXPECT_EQ(gb->m_nPGraphMode, 1);
  EXPECT_EQ(gb->m_fZoomGrowth, 3.25f);
  ASSERT_EQ(gb->m_daYData.GetSize(), 1);
  EXPECT_EQ(gb->m_daYData.GetAt(0), 208.5);
  ASSERT_EQ(gb->m_faXData.GetSize(), nx);
  // Polar items 18 on belong to version 3000: the loading object keeps its own.
  EXPECT_EQ(ZUnget(b.h(), ZUP_nMAXPRECISION), 3);
  // With the common part only once the same bytes do not read as a PGraph.
  Bytes once = c0;
  once.insert(once.end(), e0.begin(), e0.end());
  once.insert(once.end(), p0.begin(), p0.end());
  Object c(ZUOT_PGRAPH);
  Bytes before = Store(c.h());
  if (Load(c.h(), once) == 0) {
    EXPECT_TRUE(SameBytes(before, Store(c.h())));
  } else {
    EXPECT_NE(static_cast<PGraph*>(Obj(c.h()))->m_nPGraphMode, 1);
  }
}

TEST(RoundTripGraph, PerAxisSettingsOfEveryAxisTravelInTheirOwnRecord) {
  using namespace zu::props;
  for (int32_t type : {ZUOT_GRAPH, ZUOT_SGRAPH}) {
    SCOPED_TRACE(type);
    Object a(type), b(type);
    // Axis k gets values of its own (k * 10 + 1, + 2, ...), so that records stored in the
    // wrong order or under the wrong axis read back wrong.
    std::vector<std::pair<int, int32_t>> set;  // (axis, id)
    for (int axis = 0; axis < 6; ++axis) {
      ZUnset(a.h(), ZUP_nCURRENTAXIS, axis);
      int n = 0;
      for (size_t i = 0; i < kIntRowCount; ++i) {
        const IntRow& r = kIntRows[i];
        if (!r.bind.PerAxis() || (r.flags & kReadOnly) || !AcceptsProperty(type, r.id)) continue;
        if (ExpectedNotCarried(type, r.id)) continue;
        int32_t was = ZUnget(a.h(), r.id);
        ZUnset(a.h(), r.id, axis * 10 + 1 + (n++ % 3));
        if (ZUnget(a.h(), r.id) != was) set.emplace_back(axis, r.id);
      }
    }
    ASSERT_GT(set.size(), 30u);
    ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
    for (const auto& [axis, id] : set) {
      ZUnset(a.h(), ZUP_nCURRENTAXIS, axis);
      ZUnset(b.h(), ZUP_nCURRENTAXIS, axis);
      EXPECT_EQ(ZUnget(b.h(), id), ZUnget(a.h(), id)) << "axis " << axis << ", id " << id;
    }
  }
}

TEST(RoundTrip3D, LoadingResetsTheRotationStateAndPartialKeepsTheDoubleData) {
  Object a(ZUOT_SGRAPH3D), b(ZUOT_SGRAPH3D);
  auto* ga = static_cast<SGraph3D*>(Obj(a.h()));
  auto* gb = static_cast<SGraph3D*>(Obj(b.h()));
  ga->m_nRotationAngle = 45;
  ga->m_daXData.Add(1.0);
  gb->m_daXData.Add(7.0);
  gb->m_daXData.Add(8.0);
  gb->m_nAppliedRotation = 30;
  gb->m_dRotationDegrees = 30.0;
  gb->m_dRotationRadians = 0.5;
  gb->m_nBuiltPolygonMode = 2;
  ASSERT_EQ(Load(b.h(), Store(a.h(), true), true), 1);
  EXPECT_EQ(gb->m_nRotationAngle, 45);
  EXPECT_EQ(gb->m_nAppliedRotation, 0);
  EXPECT_EQ(gb->m_dRotationDegrees, 0.0);
  EXPECT_EQ(gb->m_dRotationRadians, 0.0);
  EXPECT_EQ(gb->m_nBuiltPolygonMode, -1);
  EXPECT_EQ(gb->m_daXData.GetSize(), 2);
  ASSERT_EQ(Load(b.h(), Store(a.h())), 1);
  EXPECT_EQ(gb->m_daXData.GetSize(), 1);
}
