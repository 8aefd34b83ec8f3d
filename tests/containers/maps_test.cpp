// The handle maps: hashing into 17 buckets, head insertion, node reuse and iteration order.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "containers/CMapHWndToPtr.h"
#include "containers/CMapHWndToWord.h"

namespace {

// GetNextAssoc fills k and v and moves pos on, leaving it null after the last entry, so the result
// lists the pairs in iteration order.
std::vector<std::pair<HWND, WORD>> Walk(const CMapHWndToWord& m) {
  std::vector<std::pair<HWND, WORD>> out;
  POSITION pos = m.GetStartPosition();
  while (pos) {
    HWND k = 0;
    WORD v = 0;
    m.GetNextAssoc(pos, k, v);
    out.emplace_back(k, v);
  }
  return out;
}

TEST(HandleMap, EmptyMap) {
  CMapHWndToWord m(10);
  EXPECT_EQ(m.GetCount(), 0);
  EXPECT_EQ(m.GetHashTableSize(), 17u);
  EXPECT_EQ(m.GetStartPosition(), nullptr);
  EXPECT_FALSE(m.RemoveKey(5));  // no table yet
  // The 7 shows that a failed Lookup leaves the caller's value untouched.
  WORD v = 7;
  EXPECT_FALSE(m.Lookup(5, v));
  EXPECT_EQ(v, 7);
}

TEST(HandleMap, BucketIsKeyShiftedBy4Modulo17) {
  struct Case { HWND key; UINT bucket; };
  // For example, 0x110 >> 4 is 17, which wraps to bucket 0, and 0x10000 >> 4 is 4096 = 17 * 240 +
  // 16. The last key shows that the shift brings in zeros.
  const Case cases[] = {{0x0, 0}, {0xF, 0}, {0x10, 1}, {0x110, 0}, {0x10000, 16}, {0xFFFFFFFF, 0x0FFFFFFF % 17}};
  for (const Case& c : cases) EXPECT_EQ(CMapHWndToWord::HashKey(c.key), c.bucket) << c.key;
}

TEST(HandleMap, IterationVisitsBucketsInOrderAndChainsFromTheHead) {
  CMapHWndToWord m(10);
  // Buckets: 0x00, 0x05, 0x110 and 0x220 in bucket 0, 0x10 in bucket 1, 0x10000 in 16.
  const HWND order[] = {0x10000, 0x00, 0x10, 0x110, 0x05, 0x220};
  // The ids number the insertions, so bucket 0 receives 2, 4, 5, 6 and must be walked as 6, 5, 4,
  // 2.
  WORD id = 1;
  for (HWND k : order) m.SetAt(k, id++);
  EXPECT_EQ(m.GetCount(), 6);
  const std::vector<std::pair<HWND, WORD>> want = {
      {0x220, 6}, {0x05, 5}, {0x110, 4}, {0x00, 2}, {0x10, 3}, {0x10000, 1}};
  EXPECT_EQ(Walk(m), want);
}

TEST(HandleMap, KeysSharingABucketAreAllFound) {
  CMapHWndToWord m(10);
  // These 16 keys differ only in the four bits the hash drops, so all of them land in bucket 16.
  for (HWND k = 0x10000; k < 0x10010; ++k) m[k] = static_cast<WORD>(k & 0xF);
  for (HWND k = 0x10000; k < 0x10010; ++k) {
    WORD v = 0xFFFF;
    ASSERT_TRUE(m.Lookup(k, v)) << k;
    EXPECT_EQ(v, k & 0xF);
  }
  EXPECT_TRUE(m.RemoveKey(0x10007));
  EXPECT_FALSE(m.RemoveKey(0x10007));
  WORD v;
  EXPECT_FALSE(m.Lookup(0x10007, v));
  EXPECT_TRUE(m.Lookup(0x10008, v));
  EXPECT_EQ(m.GetCount(), 15);
}

TEST(HandleMap, OperatorIndexMakesAZeroValueAndOverwrites) {
  CMapHWndToPtr m(10);
  // Merely reading a missing key through operator[] inserts it, hence the count of 1 below.
  EXPECT_EQ(m[0x20000], nullptr);
  EXPECT_EQ(m.GetCount(), 1);
  int dummy;
  // The map only stores and compares this pointer; nothing dereferences it, so the address of an
  // int will do.
  RBaseEnt* p = reinterpret_cast<RBaseEnt*>(&dummy);
  m.SetAt(0x20000, p);
  EXPECT_EQ(m.GetCount(), 1);
  RBaseEnt* got = nullptr;
  EXPECT_TRUE(m.Lookup(0x20000, got));
  EXPECT_EQ(got, p);
}

TEST(HandleMap, RemovalDuringIterationAndRemoveAll) {
  CMapHWndToWord m(3);  // small blocks: several blocks and reused nodes
  // Each value equals its key's multiplier, so the parity test below removes exactly 20 of the 40
  // entries.
  for (HWND k = 1; k <= 40; ++k) m.SetAt(k * 16, static_cast<WORD>(k));
  POSITION pos = m.GetStartPosition();
  int visited = 0;
  while (pos) {
    HWND k = 0;
    WORD v = 0;
    m.GetNextAssoc(pos, k, v);
    if (v % 2 == 0) m.RemoveKey(k);  // the position already names the next entry
    ++visited;
  }
  EXPECT_EQ(visited, 40);
  EXPECT_EQ(m.GetCount(), 20);
  for (HWND k = 41; k <= 60; ++k) m.SetAt(k * 16, static_cast<WORD>(k));  // freed nodes reused
  EXPECT_EQ(m.GetCount(), 40);
  EXPECT_EQ(Walk(m).size(), 40u);
  m.RemoveAll();
  EXPECT_EQ(m.GetCount(), 0);
  EXPECT_EQ(m.GetStartPosition(), nullptr);
  EXPECT_FALSE(m.RemoveKey(16));
  m.SetAt(16, 1);  // usable again after RemoveAll
  EXPECT_EQ(m.GetCount(), 1);
}

}  // namespace
