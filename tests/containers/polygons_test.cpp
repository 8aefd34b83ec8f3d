// POLYGONDATA and CPolygonArray: the record layout, sizing in global memory, the stream form.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cstring>

#include "containers/CPolygonArray.h"
#include "afx/archive_fixtures.h"

namespace {

using zu::test::Bytes;
using zu::test::Hex;
using zu::test::Loader;
using zu::test::Store;

TEST(PolygonArray, NewBufferAndSizing) {
  CPolygonArray p;
  EXPECT_EQ(p.GetSize(), 0);
  EXPECT_EQ(p.GetData(), nullptr);
  EXPECT_EQ(p.GetDefaultColor(), 0x8000u);
  p.SetSize(3);
  ASSERT_EQ(p.GetSize(), 3);
  // A record is 12 floats (48 bytes) and four 4-byte fields (16 bytes), so 64 bytes, with no slack
  // in the block.
  EXPECT_EQ(GlobalSize(p.GetHandle()), 3u * 64u);
  POLYGONDATA zero{};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(0, std::memcmp(&p.GetData()[i], &zero, 64));
  p.GetData()[0].nVertices = 4;
  // Keeps the old handle, so that its release can be checked after SetSize has replaced it.
  HGLOBAL old = p.GetHandle();
  p.SetSize(2);  // a fresh block: records are not kept
  EXPECT_EQ(p.GetData()[0].nVertices, 0);
  EXPECT_EQ(GlobalSize(old), 0u);  // the old block is gone
  // The first count, 0, empties an array that holds two records. The other two must leave it
  // empty, with neither a block nor a handle.
  for (int bad : {0, -1, CPolygonArray::kMaxPolygons + 1}) {
    p.SetSize(bad);
    EXPECT_EQ(p.GetSize(), 0) << bad;
    EXPECT_EQ(p.GetData(), nullptr);
    EXPECT_EQ(p.GetHandle(), 0u);
  }
}

TEST(PolygonArray, StoredFormIsCountAndRawRecords) {
  CPolygonArray p;
  p.SetSize(2);
  POLYGONDATA& r = p.GetData()[1];
  r.vertex[0][0] = 1.0f;
  r.vertex[3][2] = -10.0f;
  r.nVertices = 3;
  r.crColor = RGB(1, 2, 3);
  r.nShade = 31;
  r.fDepth = 0.5f;
  Bytes b = Store([&](CArchive& ar) { p.Serialize(ar, FALSE); });
  ASSERT_EQ(b.size(), 4u + 128u);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), Hex("02000000"));
  // Record 1 field by field at its documented offsets.
  const BYTE* rec = b.data() + 4 + 64;
  EXPECT_EQ(Bytes(rec, rec + 4), Hex("0000803F"));
  // vertex[3][2] is float 3 * 3 + 2 = 11, hence offset 44. -10.0f is 0xC1200000, stored low byte
  // first.
  EXPECT_EQ(Bytes(rec + 44, rec + 48), Hex("000020C1"));
  EXPECT_EQ(Bytes(rec + 48, rec + 64), Hex("03000000 01020300 1F000000 0000003F"));

  Loader l(b, 3000);
  CPolygonArray q;
  q.Serialize(l.ar, TRUE);
  ASSERT_EQ(q.GetSize(), 2);
  EXPECT_EQ(0, std::memcmp(q.GetData(), p.GetData(), 128));
  EXPECT_TRUE(l.AtEnd());
}

TEST(PolygonArray, CountsTheStreamCannotHoldFailBeforeAllocating) {
  // A count of 2 needs 128 bytes where 64 follow, FFFFFFFF is -1 or far too many, and 0200 is half
  // a count.
  for (const char* hex : {"02000000", "FFFFFFFF", "0200"}) {
    SCOPED_TRACE(hex);
    Bytes b = Hex(hex);
    b.resize(b.size() + 64, 0);  // one record of data only
    // Drops the padding again, so that the stream ends inside the count itself.
    if (std::string(hex) == "0200") b.resize(2);
    Loader l(b, 3000);
    CPolygonArray p;
    // Starts with one record, so that a load which cleared or resized the array before failing
    // would show.
    p.SetSize(1);
    EXPECT_THROW(p.Serialize(l.ar, FALSE), CArchiveException);
    EXPECT_EQ(p.GetSize(), 1);  // nothing was changed
  }
}

}  // namespace
