// The handle maps' chains under removal: whatever node of a bucket's chain goes (head, middle,
// tail, the only one), the rest keep their order, stay found, and the key can come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "containers/CMapHWndToWord.h"

namespace {

std::vector<HWND> Keys(const CMapHWndToWord& m) {
  std::vector<HWND> out;
  for (POSITION pos = m.GetStartPosition(); pos;) {
    HWND k = 0;
    WORD v = 0;
    m.GetNextAssoc(pos, k, v);
    out.push_back(k);
  }
  return out;
}

}  // namespace

TEST(HandleMapChains, RemovingAnyNodeKeepsTheRestInOrder) {
  // Keys 17 * 16 apart share a bucket; a new key goes to the head of its chain.
  const std::vector<HWND> chain = {0x100, 0x100 + 272, 0x100 + 544, 0x100 + 816};
  for (HWND k : chain) ASSERT_EQ(CMapHWndToWord::HashKey(k), CMapHWndToWord::HashKey(chain[0]));
  struct Case {
    const char* what;
    std::size_t at;  // index in head-first order
  } cases[] = {{"head", 0}, {"middle", 1}, {"tail", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMapHWndToWord m(2);
    m[0x5] = 1;  // another bucket, before the chain's
    for (HWND k : chain) m[k] = static_cast<WORD>(k & 0xFF);
    std::vector<HWND> want = {0x5};
    want.insert(want.end(), chain.rbegin(), chain.rend());  // head first
    ASSERT_EQ(Keys(m), want);
    const HWND gone = want[1 + c.at];
    EXPECT_TRUE(m.RemoveKey(gone));
    EXPECT_FALSE(m.RemoveKey(gone));
    want.erase(std::find(want.begin(), want.end(), gone));
    EXPECT_EQ(Keys(m), want);
    EXPECT_EQ(m.GetCount(), static_cast<int>(want.size()));
    WORD v = 0;
    EXPECT_FALSE(m.Lookup(gone, v));
    for (HWND k : want) EXPECT_TRUE(m.Lookup(k, v)) << k;
    // Back in, it is the chain's head again.
    m[gone] = 9;
    want.insert(want.begin() + 1, gone);
    EXPECT_EQ(Keys(m), want);
  }
  CMapHWndToWord single(1);
  single[0x40] = 3;
  EXPECT_TRUE(single.RemoveKey(0x40));
  EXPECT_EQ(single.GetStartPosition(), nullptr);
  single[0x40] = 4;
  WORD v = 0;
  EXPECT_TRUE(single.Lookup(0x40, v));
  EXPECT_EQ(v, 4);
  single.RemoveAll();
  EXPECT_FALSE(single.Lookup(0x40, v));
  EXPECT_FALSE(single.RemoveKey(0x40));
}
