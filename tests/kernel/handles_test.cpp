/*
 * Checks that handles from separate tables do not collide or come back after removal, and that
 * unknown ones resolve to nothing.
 */
#include "platform/kernel/handles.h"

#include <gtest/gtest.h>

#include <set>

using zu::kernel::HandleTable;

TEST(HandleTable, HandlesAreNeverReusedAndStayAboveTheWindowlessRange) {
  HandleTable<int> a;
  HandleTable<int> b;
  std::set<HANDLE> seen;
  for (int i = 0; i < 1000; ++i) {
    // Odd numbers go to a and even ones to b, but one set collects both, so a handle repeated
    // across tables would fail too.
    HANDLE h = (i % 2 ? a : b).Emplace(i);
    EXPECT_GT(h, 32000u);
    EXPECT_TRUE(seen.insert(h).second);
    // Removing every third entry gives the table freed handles that it must not hand out again.
    if (i % 3 == 0) (i % 2 ? a : b).Remove(h);
  }
}

TEST(HandleTable, StaleZeroAndForeignHandlesResolveToNothing) {
  HandleTable<int> a;
  HandleTable<int> b;
  HANDLE h = a.Emplace(7);
  ASSERT_NE(a.Get(h), nullptr);
  EXPECT_EQ(*a.Get(h), 7);
  EXPECT_EQ(b.Get(h), nullptr);
  EXPECT_EQ(a.Get(0), nullptr);
  EXPECT_TRUE(a.Remove(h));
  EXPECT_FALSE(a.Remove(h));
  EXPECT_EQ(a.Get(h), nullptr);
  EXPECT_EQ(a.Add(nullptr), 0u);
}
