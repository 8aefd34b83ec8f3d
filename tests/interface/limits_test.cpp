// The data-size limit on every road into an object: each road taken to the limit succeeds,
// one step past it is refused with its failure result and debug message, before anything is
// allocated, and the object keeps its counts and data.
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "containers/CLabelArray.h"
#include "interface/registry.h"
#include "persistence_util.h"
#include "props_fixture.h"

using Limits = PropsTest;
using persist_test::Bytes;
using persist_test::Load;
using persist_test::Object;
using persist_test::Store;

namespace {

constexpr int32_t kCells = ZU_MAX_CELLS;
constexpr const char* kMemory = "ZODORODU.DLL Memory Exception setting properties.";
constexpr const char* kLoadRefused = "ZODORODU.DLL Object data is invalid or missing.";

// Sets both counts as a host's global record carries them (no pre-sizing).
int32_t Global(int32_t h, int32_t subsets, int32_t points) {
  ZUGLOBALPROPS g{};
  if (!ZUgetglobal(h, &g)) return 0;
  g.nSUBSETS = subsets;
  g.nPOINTS = points;
  return ZUsetglobal(h, &g);
}

// What a refusal must leave as it was.
struct State {
  int32_t subsets, points, y, x, z, pointLabels, legend;
  bool operator==(const State&) const = default;
};

State Snapshot(int32_t h) {
  return {ZUnget(h, ZUP_nSUBSETS),          ZUnget(h, ZUP_nPOINTS),
          ZUvget(h, ZUP_faYDATA, nullptr),  ZUvget(h, ZUP_faXDATA, nullptr),
          ZUvget(h, ZUP_faZDATA, nullptr),  ZUvget(h, ZUP_szPOINTLABELS, nullptr),
          ZUvget(h, ZUP_naSUBSETSTOLEGEND, nullptr)};
}

// A float for the cell calls that resize a list (nCell -1).
float Size(int64_t n) { return static_cast<float>(n); }

// Bytes of a pie's stream with its counts replaced (subsets at 152, points at 156).
Bytes PieStreamWithCounts(int32_t subsets, int32_t points) {
  Object source(ZUOT_PIECHART);
  Bytes b = Store(source.h());
  std::memcpy(&b[152], &subsets, 4);
  std::memcpy(&b[156], &points, 4);
  return b;
}

struct Road {
  const char* name;
  int32_t type;
  std::function<void(int32_t h)> prepare;
  // The call at the limit (null where only the refusal can be reached cheaply) and one past.
  std::function<int32_t(int32_t h)> at, past;
  const char* message = kMemory;
};

std::vector<Road> Roads() {
  static std::vector<float> four(4, 1.0f);
  return {
      {"ZUnset subsets", ZUOT_GRAPH, [](int32_t h) { Global(h, 1, 64); },
       [](int32_t h) { return ZUnset(h, ZUP_nSUBSETS, kCells / 64); },
       [](int32_t h) { return ZUnset(h, ZUP_nSUBSETS, kCells / 64 + 1); }},
      {"ZUnset points", ZUOT_GRAPH, [](int32_t h) { Global(h, kCells / 64, 1); },
       [](int32_t h) { return ZUnset(h, ZUP_nPOINTS, 64); },
       [](int32_t h) { return ZUnset(h, ZUP_nPOINTS, 65); }},
      {"ZUnset points INT_MAX", ZUOT_GRAPH, nullptr, nullptr,
       [](int32_t h) { return ZUnset(h, ZUP_nPOINTS, INT_MAX); }},
      {"ZUnset 500,000,000 points", ZUOT_GRAPH, nullptr, nullptr,
       [](int32_t h) { return ZUnset(h, ZUP_nPOINTS, 500000000); }},
      {"ZUnset points alone past the limit", ZUOT_PIECHART, [](int32_t h) { Global(h, 0, 1); },
       nullptr, [](int32_t h) { return ZUnset(h, ZUP_nPOINTS, kCells + 1); }},
      {"ZUsetglobal points", ZUOT_GRAPH, nullptr, [](int32_t h) { return Global(h, 1, kCells); },
       [](int32_t h) { return Global(h, 1, kCells + 1); }},
      {"ZUsetglobal subsets x points", ZUOT_PGRAPH, nullptr,
       [](int32_t h) { return Global(h, 8192, 8192); },
       [](int32_t h) { return Global(h, 8192, 8193); }},
      {"ZUsetglobal subsets with no points", ZUOT_SGRAPH3D, nullptr,
       [](int32_t h) { return Global(h, kCells, 0); },
       [](int32_t h) { return Global(h, kCells + 1, 0); }},
      // The counts at the limit are taken, but filling the labels up to 2^26 points with
      // default labels ("Point 1" ... "Point 67108864") passes the bytes; 2^20 of them fit.
      {"label append after the counts", ZUOT_GRAPH, [](int32_t h) { Global(h, 1, kCells); },
       [](int32_t h) {
         return Global(h, 64, kCells / 64) && ZUvset(h, ZUP_szaAPPENDPOINTLABELS, "new", 1) ? 1 : 0;
       },
       [](int32_t h) { return ZUvset(h, ZUP_szaAPPENDPOINTLABELS, "new", 1); }},
      {"ZUvsetcell -1 resize", ZUOT_GRAPH, nullptr,
       [](int32_t h) {
         const float n = Size(kCells);
         return ZUvsetcell(h, ZUP_faYDATA, -1, &n);
       },
       [](int32_t h) {
         const float n = std::nextafter(Size(kCells), 1e30f);  // the next size a float holds
         return ZUvsetcell(h, ZUP_faYDATA, -1, &n);
       }},
      {"ZUvsetcell -1 past 2 GiB", ZUOT_GRAPH, nullptr, nullptr,
       [](int32_t h) {
         const float n = 6e8f;
         return ZUvsetcell(h, ZUP_faYDATA, -1, &n);
       }},
      {"ZUvsetcell -1 on a label list", ZUOT_GRAPH, nullptr, nullptr,
       [](int32_t h) { return ZUvsetcell(h, ZUP_szPOINTLABELS, -1, "67108865"); }},
      {"ZUvsetcell -1 on an integer list", ZUOT_GRAPH, nullptr, nullptr,
       [](int32_t h) {
         const int32_t n = kCells + 1;
         return ZUvsetcell(h, ZUP_naSUBSETSTOLEGEND, -1, &n);
       }},
      {"ZUvsetcell growing a list", ZUOT_PGRAPH, nullptr,
       [](int32_t h) {
         const float v = 1.0f;
         return ZUvsetcell(h, ZUP_faZDATA, kCells - 1, &v);
       },
       [](int32_t h) {
         const float v = 1.0f;
         return ZUvsetcell(h, ZUP_faZDATA, kCells, &v);
       }},
      {"ZUvsetEx range", ZUOT_GRAPH, nullptr,
       [](int32_t h) { return ZUvsetEx(h, ZUP_faYDATA, kCells - 1, 1, four.data(), nullptr); },
       [](int32_t h) { return ZUvsetEx(h, ZUP_faYDATA, kCells - 1, 2, four.data(), nullptr); }},
      {"ZUvsetEx label range", ZUOT_GRAPH, nullptr, nullptr,
       [](int32_t h) { return ZUvsetEx(h, ZUP_szPOINTLABELS, kCells, 1, "x", nullptr); }},
      {"ZUvset list", ZUOT_GRAPH, nullptr,
       [](int32_t h) {
         std::vector<float> all(kCells, 2.0f);
         return ZUvset(h, ZUP_faYDATA, all.data(), kCells);
       },
       // Refused before the source is read: four floats stand for 2^26 + 1.
       [](int32_t h) { return ZUvset(h, ZUP_faYDATA, four.data(), kCells + 1); }},
      // Refused by its count alone, before the source or the shape is looked at.
      {"ZUvset data append", ZUOT_GRAPH, nullptr, nullptr,
       [](int32_t h) { return ZUvset(h, ZUP_faAPPENDYDATA, four.data(), kCells + 1); }},
      {"ZUvset double data append", ZUOT_SGRAPH, nullptr, nullptr,
       [](int32_t h) { return ZUvset(h, ZUP_daAPPENDXDATA, four.data(), kCells + 1); }},
      // At the limit the two tokens make the list: the count builds no empty labels first.
      {"ZUvset labels", ZUOT_GRAPH, nullptr,
       [](int32_t h) { return ZUvset(h, ZUP_szSUBSETLABELS, "a\tb", kCells) && ZUvget(h, ZUP_szSUBSETLABELS, nullptr) > 0 ? 1 : 0; },
       [](int32_t h) { return ZUvset(h, ZUP_szSUBSETLABELS, "a\tb", kCells + 1); }},
      {"ZUload counts", ZUOT_PIECHART, nullptr,
       [](int32_t h) { return Load(h, PieStreamWithCounts(8192, 8192)); },
       [](int32_t h) { return Load(h, PieStreamWithCounts(8192, 8193)); }, kLoadRefused},
  };
}

}  // namespace

TEST_F(Limits, EveryRoadToTheLimitAndOnePast) {
  for (const Road& road : Roads()) {
    SCOPED_TRACE(road.name);
    const int32_t h = Make(road.type);
    ASSERT_NE(h, 0);
    if (road.prepare) road.prepare(h);
    Sent();
    const State before = Snapshot(h);
    EXPECT_EQ(road.past(h), 0);
    EXPECT_TRUE(SentOnly(road.message));
    EXPECT_EQ(Snapshot(h), before);
    if (road.at) {
      EXPECT_EQ(road.at(h), 1);
      EXPECT_TRUE(SentNothing());
    }
    // Lets go of what the road at the limit allocated.
    ZUdestroy(h);
    made_.pop_back();
  }
}

// A data append grows the data to the shape first: at the limit it does, and an object whose
// counts were put past the limit from inside (no road of the interface gets there) is
// refused before the data grows.
TEST_F(Limits, DataAppendGrowsToTheShapeOnlyWithinTheLimit) {
  // An SGraph: the append rebuilds no image, whose cost is not this test's concern.
  const int32_t h = Make(ZUOT_SGRAPH);
  ASSERT_EQ(Global(h, kCells / 64, 64), 1);
  std::vector<float> fresh(kCells / 64, 1.0f);  // one new point of every subset
  Sent();
  EXPECT_EQ(ZUvset(h, ZUP_faAPPENDYDATA, fresh.data(), 1), 1);
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), kCells * 4);
  EXPECT_TRUE(SentNothing());
  ZUvsetcell(h, ZUP_faYDATA, -1, "\0\0\0\0");  // empty again

  RBaseEnt* o = zu::registry::Find(h);
  ASSERT_NE(o, nullptr);
  o->m_nPoints = 65;
  EXPECT_EQ(ZUvset(h, ZUP_faAPPENDYDATA, fresh.data(), 1), 0);
  EXPECT_TRUE(SentOnly(kMemory));
  EXPECT_EQ(ZUvget(h, ZUP_faYDATA, nullptr), 0);
}

// The counts at the limit can be stored and loaded again.
TEST_F(Limits, CountsAtTheLimitStoreAndLoad) {
  const int32_t h = Make(ZUOT_PIECHART);
  ASSERT_EQ(Global(h, 8192, 8192), 1);
  const Bytes b = Store(h);
  ASSERT_FALSE(b.empty());
  const int32_t t = Make(ZUOT_PIECHART);
  EXPECT_EQ(Load(t, b), 1);
  EXPECT_EQ(ZUnget(t, ZUP_nSUBSETS), 8192);
  EXPECT_EQ(ZUnget(t, ZUP_nPOINTS), 8192);
}

// A label list's tabbed length is counted in 64 bits: the saturated form ends at the last
// whole label within INT_MAX, the full one says how much there really is.
TEST(LabelBytes, CountedInSixtyFourBits) {
  CLabelArray labels;
  labels.SetPrefix("Point ");
  labels.SetCountOverride(INT_MAX);
  const int64_t full = labels.GetTabbedBytes();
  EXPECT_GT(full, int64_t{INT_MAX});
  EXPECT_LE(labels.GetTabbedLength(), INT_MAX);
  // "Point 1\t" ... "Point 9\t": 8 bytes each; "Point 10\t" ... "Point 99\t": 9 bytes each.
  EXPECT_EQ(labels.GetTabbedBytes(9), 72);
  EXPECT_EQ(labels.GetTabbedBytes(99), 72 + 90 * 9);
  labels.SetCountOverride(99);
  EXPECT_EQ(labels.GetTabbedBytes(), labels.GetTabbedLength());
}
