// CColorArray (framework growth, 16-bit stored count), CHotSpotArray and CRectArray.
#include <gtest/gtest.h>

#include <vector>

#include "containers/CColorArray.h"
#include "containers/CHotSpotArray.h"
#include "containers/CRectArray.h"
#include "afx/archive_fixtures.h"

namespace {

using zu::test::Bytes;
using zu::test::Hex;
using zu::test::Loader;
using zu::test::Store;
using zu::test::ToHex;

TEST(ColorArray, GrowsAsTheFrameworkArray) {
  CColorArray a;
  a.Add(RGB(1, 2, 3));
  EXPECT_EQ(a.GetAllocSize(), 1);  // first block: exactly the size
  a.Add(RGB(4, 5, 6));
  EXPECT_EQ(a.GetAllocSize(), 5);  // step 0: at least 4 more
  // A request for 64 exceeds 5 plus the minimum step of 4, so the block becomes exactly 64. The
  // next Add then grows it by 64 / 8 = 8, which gives the 72 below.
  a.SetSize(64);
  a.Add(0);
  EXPECT_EQ(a.GetAllocSize(), 72);  // one eighth of 64
}

TEST(ColorArray, GuardedAndBulkAccess) {
  CColorArray a;
  EXPECT_EQ(a.GetAt(0), 0u);
  a.SetAt(0, 1);
  EXPECT_EQ(a.GetSize(), 0);
  const COLORREF fill = RGB(9, 9, 9);
  a.SetRange(&fill, 0, 0, nullptr);  // nothing to copy into an array with no block
  EXPECT_EQ(a.GetSize(), 0);
  // With a null source the fill colour is written instead, to 2 elements from index 1. The array
  // grows to 3 to take them, and the skipped element 0 reads as zero.
  a.SetRange(nullptr, 1, 2, &fill);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a.GetAt(0), 0u);
  EXPECT_EQ(a.GetAt(2), fill);
  EXPECT_EQ(a.GetAt(3), 0u);
  COLORREF out[3];
  // Asks for 3 elements from index 1 although 2 remain: out[0] and out[1] get the fill, and the
  // place past the end is set to zero.
  a.GetRange(out, 1, 3);
  EXPECT_EQ(out[0], fill);
  EXPECT_EQ(out[2], 0u);
  const COLORREF src[2] = {1, 2};
  // A negative count must leave the array as it was, not empty it.
  a.CopyFrom(src, -1);
  EXPECT_EQ(a.GetSize(), 3);
  a.CopyFrom(src, 2);
  a.CopyTo(out);
  EXPECT_EQ(out[1], 2u);
  CColorArray b;
  b.Copy(a);
  EXPECT_EQ(b.GetSize(), 2);
  // Copying an array onto itself must not free or clear the block it is about to read.
  b.Copy(b);
  EXPECT_EQ(b.GetAt(1), 2u);
}

TEST(ColorArray, SerializedFormIsA16BitCount) {
  CColorArray a;
  a.Add(RGB(0x11, 0x22, 0x33));
  a.Add(RGB(0xFF, 0, 0));
  // The count is little-endian, then each colour takes four bytes: red, green, blue and a zero.
  const char* hex = "0200 11223300 FF000000";
  EXPECT_EQ(ToHex(Store([&](CArchive& ar) { a.Serialize(ar); })), ToHex(Hex(hex)));
  for (DWORD version : {0u, 3000u}) {
    Loader l(Hex(hex), version);
    CColorArray b;
    b.Serialize(l.ar);
    ASSERT_EQ(b.GetSize(), 2);
    EXPECT_EQ(b.GetAt(0), RGB(0x11, 0x22, 0x33));
    EXPECT_TRUE(l.AtEnd());
  }
}

TEST(ColorArray, MoreThan65535ColoursStoreACountThatMatchesTheElements) {
  CColorArray a;
  a.SetSize(70000);
  for (int i = 0; i < 70000; ++i) a.SetAt(i, static_cast<COLORREF>(i));
  Bytes b = Store([&](CArchive& ar) {
    a.Serialize(ar);
    ar << static_cast<DWORD>(0xC0FFEE);  // the next item must still be found
  });
  // Count and elements stop together at 65535. Keeping just the low 16 bits of 70000 would store
  // 4464, and a loader would then take the remaining colours for the next item.
  ASSERT_EQ(b.size(), 2u + 65535u * 4u + 4u);
  EXPECT_EQ(b[0], 0xFF);
  EXPECT_EQ(b[1], 0xFF);
  Loader l(b, 3000);
  CColorArray c;
  c.Serialize(l.ar);
  DWORD next;
  l.ar >> next;
  EXPECT_EQ(c.GetSize(), 65535);
  EXPECT_EQ(c.GetAt(65534), 65534u);
  EXPECT_EQ(next, 0xC0FFEEu);
}

TEST(HotSpotArray, RecordsBuiltFromSevenInts) {
  CHotSpotArray h;
  h.SetSize(0, 250);
  EXPECT_EQ(h.Add(1, 2, 3, 4, 5, 6, 7), 0);
  h.SetAtGrow(2, 10, 20, 30, 40, 3, -1, 8);
  EXPECT_EQ(h.GetSize(), 3);
  // The first block holds exactly 1 record. Growing to 3 then adds the step of 250 given to
  // SetSize: 1 + 250 = 251.
  EXPECT_EQ(h.GetAllocSize(), 251);
  HOTSPOTDATA d;
  EXPECT_EQ(h.GetAt(&d, 0), &d);
  EXPECT_EQ(d.rect.left, 1);
  EXPECT_EQ(d.rect.bottom, 4);
  EXPECT_EQ(d.nType, 5);
  EXPECT_EQ(d.nData1, 6);
  EXPECT_EQ(d.nData2, 7);
  h.GetAt(&d, 1);  // the gap left by SetAtGrow is zero
  EXPECT_EQ(d.nType, 0);
  EXPECT_EQ(d.rect.right, 0);
  h.GetAt(&d, 2);
  EXPECT_EQ(d.nData1, -1);
  // A nonzero marker, so that the zero read below proves GetAt cleared the record.
  d.nType = 99;
  h.GetAt(&d, 3);  // outside: cleared, not read past the block
  EXPECT_EQ(d.nType, 0);
}

TEST(RectArray, AddSetAtGrowGetAt) {
  CRectArray r;
  r.Add(1, 2, 3, 4);
  r.SetAtGrow(1, 5, 6, 7, 8);
  RECT out;
  r.GetAt(&out, 1);
  EXPECT_EQ(out.left, 5);
  EXPECT_EQ(out.bottom, 8);
  r.RemoveAll();
  EXPECT_EQ(r.GetSize(), 0);
  EXPECT_EQ(r.GetData(), nullptr);
}

}  // namespace
