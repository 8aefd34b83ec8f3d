// The framework arrays: growth steps, zeroing, insertion and removal, the colour form.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/afx.h"

namespace {

// Pins down how the framework arrays manage their block and contents, then checks the rectangle
// and point arithmetic. The array tests follow the allocated size separately from the element
// count, because shrinking keeps the block and growing may reuse it. Others trace elements through
// insertion, removal and copying, and compare the stored form byte for byte before loading it
// again. The bounds checks are tested only where assertions are compiled in.
TEST(FrameworkArray, GrowthWithStepZeroIsAnEighthBetween4And1024) {
  // The step is an eighth of the size, held within 4..1024: 31 / 8 = 3 is raised to 4 and gives
  // 35, 80 / 8 = 10 gives 90, and 16000 / 8 = 2000 is cut to 1024 and gives 17024.
  struct Case { INT_PTR start; INT_PTR cap; };
  // Start at the given size (an exact block), then add one element.
  const Case cases[] = {{1, 5}, {31, 35}, {32, 36}, {80, 90}, {16000, 17024}};
  for (const Case& c : cases) {
    CDWordArray a;
    a.SetSize(c.start);
    EXPECT_EQ(a.GetAllocSize(), c.start);
    a.Add(1);
    EXPECT_EQ(a.GetAllocSize(), c.cap) << c.start;
    EXPECT_EQ(a.GetSize(), c.start + 1);
  }
}

TEST(FrameworkArray, StepAndZeroing) {
  CDWordArray a;
  a.SetSize(0, 10);
  a.Add(5);
  // The first block is exactly as large as needed; the step of 10 counts only when that block
  // grows, 1 + 10 = 11.
  EXPECT_EQ(a.GetAllocSize(), 1);
  a.Add(6);
  EXPECT_EQ(a.GetAllocSize(), 11);
  a.SetSize(8);
  // Marks the slots, so that a stale value in slots 3 to 5 would show as 99 after the regrowth.
  for (INT_PTR i = 0; i < 8; ++i) a[i] = 99;
  a.SetSize(3);
  a.SetSize(6);  // inside the block: the old values must not come back
  EXPECT_EQ(a.GetAllocSize(), 11);
  EXPECT_EQ((std::vector<DWORD>(a.GetData(), a.GetData() + 6)),
            (std::vector<DWORD>{99, 99, 99, 0, 0, 0}));
  a.RemoveAll();
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.GetAllocSize(), 0);
}

TEST(FrameworkArray, SetAtGrowInsertRemove) {
  CStringArray s;
  s.SetAtGrow(3, "d");
  EXPECT_EQ(s.GetSize(), 4);
  EXPECT_TRUE(s[0].IsEmpty());
  // The array goes from {"", "", "", "d"} to {"", "x", "x", "", "", "d"}; removing three from the
  // front then leaves {"", "", "d"}.
  s.InsertAt(1, "x", 2);
  EXPECT_EQ(s.GetSize(), 6);
  EXPECT_EQ(s[1], "x");
  EXPECT_EQ(s[2], "x");
  EXPECT_EQ(s[5], "d");
  s.RemoveAt(0, 3);
  EXPECT_EQ(s.GetSize(), 3);
  EXPECT_EQ(s[2], "d");
  s.Add(s[2]);  // an element of the array itself, while the block moves
  EXPECT_EQ(s[3], "d");
  CStringArray t;
  t.Copy(s);
  EXPECT_EQ(t.GetSize(), 4);
  t.Copy(t);
  EXPECT_EQ(t.GetSize(), 4);
}

#ifndef NDEBUG
TEST(FrameworkArrayDeathTest, UnguardedAccessAssertsInDebugBuilds) {
  CDWordArray a;
  a.SetSize(2);
  EXPECT_DEATH(a.GetAt(2), "");
  EXPECT_DEATH(a.ElementAt(-1), "");
}
#endif

TEST(FrameworkArray, DWordArrayStoresA16BitCount) {
  CDWordArray a;
  a.Add(RGB(1, 2, 3));
  a.Add(0xFFFFFFFF);
  CMemFile f;
  {
    // The inner scope closes the archive before the file's bytes are examined.
    CArchive ar(&f, CArchive::store);
    a.Serialize(ar);
  }
  // The count comes first as a WORD, 02 00. RGB(1, 2, 3) is 0x00030201, so its low byte, red, is
  // stored first.
  const BYTE want[] = {0x02, 0x00, 0x01, 0x02, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  ASSERT_EQ(f.GetLength(), sizeof want);
  EXPECT_EQ(0, std::memcmp(f.GetData(), want, sizeof want));
  f.SeekToBegin();
  CDWordArray b;
  CArchive ar(&f, CArchive::load);
  b.Serialize(ar);
  ASSERT_EQ(b.GetSize(), 2);
  EXPECT_EQ(b[1], 0xFFFFFFFFu);
}

TEST(Coords, RectHelpers) {
  CRect r(10, 20, 30, 60);
  EXPECT_EQ(r.Width(), 20);
  EXPECT_EQ(r.Height(), 40);
  EXPECT_EQ(r.CenterPoint(), CPoint(20, 40));
  EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(r.PtInRect(CPoint(30, 20)));  // the right edge is outside
  CRect i;
  EXPECT_TRUE(i.IntersectRect(r, CRect(25, 0, 100, 30)));
  EXPECT_EQ(i, CRect(25, 20, 30, 30));
  // The two only share the edge x = 30, which belongs to neither's overlap, and the result is
  // reset to a null rectangle.
  EXPECT_FALSE(i.IntersectRect(r, CRect(30, 20, 40, 60)));
  EXPECT_TRUE(i.IsRectNull());
  CRect u;
  u.UnionRect(r, CRect(0, 0, 0, 0));
  EXPECT_EQ(u, r);
  CRect n(5, 5, 1, 1);
  n.NormalizeRect();
  EXPECT_EQ(n, CRect(1, 1, 5, 5));
  n.InflateRect(1, 2);
  EXPECT_EQ(n, CRect(0, -1, 6, 7));
  // The sum of the two edges does not fit in 32 bits, so the centre must be found without forming
  // it in an int.
  EXPECT_EQ(CRect(INT32_MAX - 1, 0, INT32_MAX, 0).CenterPoint().x, INT32_MAX - 1);
  EXPECT_EQ(CPoint(5, 7) - CPoint(1, 2), CSize(4, 5));
}

}  // namespace
