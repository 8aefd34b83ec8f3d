// The stored form of chart objects, byte for byte: header, the common part of a fresh pie,
// the engine head and per-axis records of a fresh graph, the palettes that end the pie and
// polar parts, object-file headers, and the fixture stream of a fresh object of each type.
#include <gtest/gtest.h>

#include <cstdlib>

#include "chartbase/RBaseEnt.h"
#include "engine/BaseGrph.h"
#include "interface/registry.h"
#include "persistence_util.h"

using namespace persist_test;

class EveryType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(EveryType, StreamOpensWithCurrentIdentifierAndVersion3000) {
  Object o(GetParam().type);
  ASSERT_NE(o.h(), 0);
  Bytes b = Store(o.h());
  ASSERT_GE(b.size(), 20u);
  Bytes head(b.begin(), b.begin() + 20);
  Builder expected;
  expected.raw(kCurrentIdentifier, 16).dw(3000);
  EXPECT_TRUE(SameBytes(expected.get(), head));
}

TEST_P(EveryType, FreshObjectStoresItsFixture) {
  // The fixture pins item order, count widths and encodings: any change to them shows here.
  // ZU_UPDATE_STREAM_FIXTURES=1 writes the fixtures anew (and fails, so that it is seen).
  Object o(GetParam().type);
  Bytes actual = Store(o.h());
  ASSERT_FALSE(actual.empty());
  std::string path = FixturePath(GetParam().name);
  if (const char* u = std::getenv("ZU_UPDATE_STREAM_FIXTURES"); u && *u == '1') {
    ASSERT_TRUE(WriteFile(path, actual));
    FAIL() << "fixture written: " << path;
  }
  Bytes expected;
  ASSERT_TRUE(ReadFile(path, &expected)) << path;
  EXPECT_TRUE(SameBytes(expected, actual));
}

TEST_P(EveryType, SavedFileIsHeaderAndStream) {
  Object o(GetParam().type);
  std::string path = TempPath(std::string("format_") + GetParam().name + ".zuf");
  ASSERT_EQ(ZUsavetofile(o.h(), path.c_str()), 1);
  Bytes file;
  ASSERT_TRUE(ReadFile(path, &file));
  Bytes stream = Store(o.h());
  Builder head;
  head.w(3).w(0).dw(static_cast<uint32_t>(GetParam().type)).dw(static_cast<uint32_t>(stream.size()))
      .zeros(32);
  ASSERT_EQ(file.size(), 44 + stream.size());
  EXPECT_TRUE(SameBytes(head.get(), Bytes(file.begin(), file.begin() + 44)));
  EXPECT_TRUE(SameBytes(stream, Bytes(file.begin() + 44, file.end())));
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Types, EveryType, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamFormat, FreshPieChartCommonPartUpToItem38) {
  Object o(ZUOT_PIECHART);
  Bytes b = Store(o.h());
  Builder e;
  e.raw(kCurrentIdentifier, 16).dw(3000);
  e.dw(4).f(100).f(150).f(75).f(175);  // X data
  e.dw(0).dw(0);                       // Y and Z data
  e.dws({1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 3, 3, 1, 1, 1, 0});
  e.dws({800, 620, 5, 5, 785, 605, 5000, 5000, 1, 4, 0});
  e.str("Main Title").str("Sub Title");
  e.w(0).dw(0).str("");  // point labels: none, no count override, empty prefix
  e.w(0).dw(0).str("");  // subset labels
  e.w(16).bytes({0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00,
                 0x80, 0x00, 0x80, 0x00, 0x80, 0x80, 0x00, 0x00, 0x00, 0x80, 0x80, 0x00,
                 0x80, 0x80, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00,
                 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00,
                 0x00, 0x00, 0xFF, 0x00, 0xC0, 0xC0, 0xC0, 0x00, 0xFF, 0xFF, 0xFF, 0x00,
                 0x50, 0x50, 0x50, 0x00});
  e.w(32);
  for (int i = 0; i < 8; ++i)
    e.bytes({0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xC0, 0xC0, 0x00, 0x80, 0x80, 0x80, 0x00, 0, 0, 0, 0});
  ASSERT_EQ(e.size(), 395u);
  ASSERT_GE(b.size(), e.size());
  EXPECT_TRUE(SameBytes(e.get(), Bytes(b.begin(), b.begin() + static_cast<long>(e.size()))));
}

// The engine part of a fresh Graph or SGraph opens with 60 bytes of items 1-15 and six equal
// 216-byte per-axis records.
Bytes EngineHead(uint32_t pointXAxis) {
  Builder e;
  e.dw(1).zeros(32).dw(pointXAxis).zeros(20);
  for (int axis = 0; axis < 6; ++axis) {
    e.dws({0, 0, 0, 0, 1, 0}).str("Y Axis").dw(0).d(0.0).d(100.0);
    e.dws({0, 1, 0, 0}).d(0.0).d(100.0).str("Right Y Axis");
    e.dws({0, 1, 0}).d(1.0).d(1.0).dw(0).d(1.0).d(1.0).dws({0, 0});
    e.d(0.0).d(100.0).d(0.0).d(100.0).dws({0, 0, 0, 0, 1, 1, 0, 0});
  }
  return e.get();
}

TEST(StreamFormat, FreshGraphsCarryEngineHeadAndSixAxisRecords) {
  struct Case {
    int32_t type;
    uint32_t pointXAxis;
  } cases[] = {{ZUOT_GRAPH, 1}, {ZUOT_SGRAPH, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Object o(c.type);
    Bytes head = EngineHead(c.pointXAxis);
    ASSERT_EQ(head.size(), 60u + 6 * 216u);
    EXPECT_EQ(CountOccurrences(Store(o.h()), head), 1);
  }
}

TEST(StreamFormat, PieAndPolarPartsEndWithInterleavedPalettes) {
  for (int32_t type : {ZUOT_PIECHART, ZUOT_PGRAPH}) {
    SCOPED_TRACE(type);
    Object o(type);
    RBaseEnt* obj = zu::registry::Find(o.h());
    ASSERT_NE(obj, nullptr);
    // Distinct entries, so that a swapped or uninterleaved order shows.
    for (int i = 0; i < 16; ++i) {
      obj->m_crColorPagePalette[i] = 0x010000u * i + 0x11;
      obj->m_crStylePagePalette[i] = 0x000100u * i + 0x22;
    }
    obj->m_nMaxPrecision = 7;
    Bytes b = Store(o.h());
    ASSERT_GE(b.size(), 136u);
    Builder tail;
    for (int i = 0; i < 16; ++i) tail.dw(obj->m_crColorPagePalette[i]).dw(obj->m_crStylePagePalette[i]);
    EXPECT_TRUE(SameBytes(tail.get(), Bytes(b.end() - 128, b.end())));
    // Pie: the maximum precision comes right before; PGraph: it comes one DWORD earlier.
    size_t at = b.size() - 128 - (type == ZUOT_PIECHART ? 4 : 8);
    Builder prec;
    prec.dw(7);
    EXPECT_TRUE(SameBytes(prec.get(), Bytes(b.begin() + static_cast<long>(at),
                                            b.begin() + static_cast<long>(at) + 4)));
  }
}

TEST(StreamFormat, PartialStreamIsTheWholeOneLessItsBulkItems) {
  // A fresh Graph holds data and labels; the partial form leaves them out and is shorter,
  // but opens with the same header and ends with the same palettes.
  Object o(ZUOT_GRAPH);
  Bytes whole = Store(o.h());
  Bytes part = Store(o.h(), true);
  ASSERT_FALSE(part.empty());
  EXPECT_LT(part.size(), whole.size());
  EXPECT_TRUE(SameBytes(Bytes(whole.begin(), whole.begin() + 20), Bytes(part.begin(), part.begin() + 20)));
  EXPECT_TRUE(SameBytes(Bytes(whole.end() - 128, whole.end()), Bytes(part.end() - 128, part.end())));
  // The partial form goes straight from the header to the print orientation (item 4).
  Builder after;
  after.dw(1).dw(1);
  EXPECT_TRUE(SameBytes(after.get(), Bytes(part.begin() + 20, part.begin() + 28)));
}

TEST(StreamFormat, AxisRecordsGoInAxisOrder) {
  // Axis k's record is the k-th after the 60-byte head: a label of the same length marks it.
  Object o(ZUOT_GRAPH);
  Bytes plain = Store(o.h());
  long head = Find(plain, EngineHead(1));
  ASSERT_GT(head, 0);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(o.h()));
  for (int axis = 0; axis < 6; ++axis) {
    SCOPED_TRACE(axis);
    g->m_szYAxisLabel[axis] = "Y Ax #";
    Bytes b = Store(o.h());
    long at = head + 60 + 216 * axis + 24;  // items 1-6 are six DWORDs
    ASSERT_LE(static_cast<size_t>(at + 7), b.size());
    EXPECT_TRUE(SameBytes(Builder().str("Y Ax #").get(), Bytes(b.begin() + at, b.begin() + at + 7)));
    g->m_szYAxisLabel[axis] = "Y Axis";
  }
}
