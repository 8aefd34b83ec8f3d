// Window lists kept by the windows themselves: children in z-order, owned windows, the
// top-level windows; destroying windows in any order leaves the others' order intact.
#include <gtest/gtest.h>

#include <vector>

#include "platform/user/zorder.h"
#include "user_fixture.h"

using zu::user::ZOrder;

namespace {

class Teardown : public UserTest {
 protected:
  // The children of a window from the top down, walked as a host walks them.
  static std::vector<HWND> Walk(HWND parent) {
    std::vector<HWND> out;
    for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) out.push_back(h);
    return out;
  }
};

}  // namespace

TEST(ZOrderList, KeepsOrderThroughInsertsMovesAndRemovals) {
  ZOrder z;
  for (HWND h : {1u, 2u, 3u}) z.push_back(h);
  z.push_front(4);                 // 4 1 2 3
  z.insert_after(1, 3);            // 4 1 3 2
  z.insert_after(99, 2);           // not there: to the front: 2 4 1 3
  z.push_back(4);                  // a handle is in the list once: 2 1 3 4
  z.insert_after(1, 1);            // after itself: to the front: 1 2 3 4
  EXPECT_EQ(z.vector(), (std::vector<HWND>{1, 2, 3, 4}));
  z.erase(3);
  z.erase(42);  // not there: nothing
  EXPECT_EQ(z.vector(), (std::vector<HWND>{1, 2, 4}));
  EXPECT_EQ(z.next(2), 4u);
  EXPECT_EQ(z.prev(2), 1u);
  EXPECT_EQ(z.next(4), 0u);
  EXPECT_EQ(z.prev(1), 0u);
  EXPECT_EQ(z.next(3), 0u);
  EXPECT_TRUE(z.contains(4));
  EXPECT_FALSE(z.contains(3));
  EXPECT_EQ(z.size(), 3u);
}

TEST_F(Teardown, SiblingsDestroyedInAnyOrderLeaveTheRestInZOrder) {
  HWND top = Top();
  std::vector<HWND> kids;
  for (int i = 0; i < 12; ++i) kids.insert(kids.begin(), Child(top, i + 1));  // newest on top
  ASSERT_EQ(Walk(top), kids);
  // First, last, middle, then every third of what is left.
  for (int which = 0; which < 3; ++which) {
    const std::size_t at = which == 0 ? 0 : which == 1 ? kids.size() - 1 : kids.size() / 2;
    ASSERT_TRUE(DestroyWindow(kids[at]));
    kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(Walk(top), kids);
  }
  for (std::size_t at = 0; at < kids.size(); at += 2) {
    ASSERT_TRUE(DestroyWindow(kids[at]));
    kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(Walk(top), kids);
  }
  // Moving in z-order still works on what is left.
  ASSERT_GE(kids.size(), 3u);
  SetWindowPos(kids.front(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  std::rotate(kids.begin(), kids.begin() + 1, kids.end());
  EXPECT_EQ(Walk(top), kids);
  SetWindowPos(kids.back(), kids.front(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  kids.insert(kids.begin() + 1, kids.back());
  kids.pop_back();
  EXPECT_EQ(Walk(top), kids);
  EXPECT_EQ(GetWindow(kids.front(), GW_HWNDFIRST), kids.front());
  EXPECT_EQ(GetWindow(kids.front(), GW_HWNDLAST), kids.back());
  EXPECT_EQ(GetWindow(kids.back(), GW_HWNDPREV), kids[kids.size() - 2]);
}

TEST_F(Teardown, AnOwnedWindowGoesWithTheOwnerItHasNow) {
  HWND first = Top(), second = Top();
  HWND owned = CreateWindowEx(0, "ZuTest", "", WS_POPUP, 0, 0, 50, 50, first, 0, 0, nullptr);
  HWND stays = CreateWindowEx(0, "ZuTest", "", WS_POPUP, 0, 0, 50, 50, first, 0, 0, nullptr);
  ASSERT_EQ(GetWindow(owned, GW_OWNER), first);
  SetWindowLongPtr(owned, GWLP_HWNDPARENT, static_cast<LONG_PTR>(second));
  EXPECT_EQ(GetWindow(owned, GW_OWNER), second);
  // An owned window destroyed first leaves its owner's list.
  HWND early = CreateWindowEx(0, "ZuTest", "", WS_POPUP, 0, 0, 50, 50, second, 0, 0, nullptr);
  ASSERT_TRUE(DestroyWindow(early));
  ASSERT_TRUE(DestroyWindow(second));
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_TRUE(IsWindow(stays));
  EXPECT_TRUE(IsWindow(first));
  ASSERT_TRUE(DestroyWindow(first));
  EXPECT_FALSE(IsWindow(stays));
}

TEST_F(Teardown, TopLevelWindowsKeepTheirOrderAsOthersGo) {
  std::vector<HWND> tops;
  for (int i = 0; i < 6; ++i) tops.push_back(Top());
  ASSERT_TRUE(DestroyWindow(tops[2]));
  ASSERT_TRUE(DestroyWindow(tops[0]));
  // The newest is on top: next goes towards the older ones.
  EXPECT_EQ(GetWindow(tops[5], GW_HWNDFIRST), tops[5]);
  EXPECT_EQ(GetWindow(tops[5], GW_HWNDLAST), tops[1]);
  EXPECT_EQ(GetWindow(tops[3], GW_HWNDNEXT), tops[1]);
  EXPECT_EQ(GetWindow(tops[1], GW_HWNDPREV), tops[3]);
  EXPECT_EQ(GetWindow(tops[1], GW_HWNDNEXT), 0u);
}
