// The scroll-bar calls with SB_CTL work on a scroll-bar control through its own messages.
#include "user_fixture.h"

#include <algorithm>

namespace {

using ScrollBarControl = UserTest;

TEST_F(ScrollBarControl, TheBarCallsReachTheControl) {
  HWND top = Top();
  HWND bar = CreateWindowEx(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 10, 120, 16, top,
                            static_cast<HMENU>(7), 0, nullptr);
  ASSERT_NE(bar, 0u);
  EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 1, 5, TRUE));
  EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 1);  // the position keeps inside the range
  struct Case {
    int set, shown;
  } cases[] = {{3, 3}, {9, 5}, {-4, 1}, {5, 5}};
  int before = 1;
  // SetScrollPos answers the position before the call and stores a clamped one, so the answers run
  // 1, 3, 5, 1 while the bar shows 3, 5, 1, 5.
  for (const Case& c : cases) {
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, c.set, TRUE), before) << c.set;
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), c.shown) << c.set;
    before = c.shown;
  }
  int lo = 0, hi = 0;
  ASSERT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 5);
  EXPECT_FALSE(SetScrollRange(bar, SB_CTL, 5, 1, FALSE));

  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_POS, 10, 20, 0, 15, 0};
  // Unlike SetScrollPos, this answers the position after the call: 15, not the 5 left by the loop.
  EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &si, TRUE), 15);
  SCROLLINFO back{sizeof back, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &back));
  EXPECT_EQ(back.nMin, 10);
  EXPECT_EQ(back.nMax, 20);
  EXPECT_EQ(back.nPos, 15);

  // The bar's own arrows move it only through its parent's WM_HSCROLL.
  std::vector<int> codes;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (h == top && m == WM_HSCROLL && static_cast<HWND>(lp) == bar) codes.push_back(LOWORD(wp));
    return std::nullopt;
  };
  // x 2 is on the left arrow. The handler just records the code and sets no position, so the bar
  // stays at 15.
  HostClick(bar, 0, 2, 8);
  EXPECT_EQ(codes, (std::vector<int>{SB_LINELEFT, SB_ENDSCROLL}));
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 15);
  // The lambda refers to locals of this test, and the handler outlives them.
  handler = nullptr;

  EXPECT_TRUE(ShowScrollBar(bar, SB_CTL, FALSE));
  EXPECT_FALSE(IsWindowVisible(bar));

  // SB_CTL on a window that is no scroll-bar control does nothing.
  HWND plain = Child(top, 8);
  EXPECT_EQ(SetScrollPos(plain, SB_CTL, 3, TRUE), 0);
  EXPECT_FALSE(SetScrollRange(plain, SB_CTL, 0, 4, TRUE));
  EXPECT_FALSE(GetScrollRange(plain, SB_CTL, &lo, &hi));
  EXPECT_FALSE(GetScrollInfo(plain, SB_CTL, &back));
}

// Each case presses a part, holds it through the pause and the repeats, leaves it, comes back and
// releases. The parent records WM_HSCROLL but does not move the bar, so the thumb stays at 50: x
// 30 remains in the trough, and the second case starts where the first did.
TEST_F(ScrollBarControl, AHeldPartRepeatsItsStepWhileThePointerStaysOnIt) {
  HWND top = Top();
  HWND bar = CreateWindowEx(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 10, 120, 16, top,
                            static_cast<HMENU>(7), 0, nullptr);
  SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
  SetScrollPos(bar, SB_CTL, 50, TRUE);
  std::vector<int> codes;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (h == top && m == WM_HSCROLL && static_cast<HWND>(lp) == bar) codes.push_back(LOWORD(wp));
    return std::nullopt;
  };
  auto wait = [](DWORD ms) {
    HostAdvanceClock(ms);
    HostPumpMessages();
  };
  auto count = [&](int code) { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); };
  struct Case {
    const char* what;
    int x;  // where on the bar it is pressed
    int code;
  };
  const Case cases[] = {{"the right arrow", 115, SB_LINERIGHT}, {"the trough left of the thumb", 30, SB_PAGELEFT}};
  for (const Case& c : cases) {
    codes.clear();
    HostMouseButton(bar, 0, TRUE, c.x, 8);
    EXPECT_EQ(count(c.code), 1) << c.what;
    wait(100);  // the pause before it repeats
    EXPECT_EQ(count(c.code), 1) << c.what;
    wait(350);
    // One pump per 60 ms, since periods that pass in a single jump of the clock can merge into one
    // tick. The first step and three repeats make the 4.
    for (int i = 0; i < 3; ++i) wait(60);
    EXPECT_GE(count(c.code), 4) << c.what;
    // Off the part, it waits; back on it, it goes on.
    HostMouseMove(bar, c.x, 40);
    // The pointer is now at y 40, below the 16-pixel bar, with the button still down: the next 120
    // ms must add no step.
    const int off = count(c.code);
    wait(60);
    wait(60);
    EXPECT_EQ(count(c.code), off) << c.what;
    HostMouseMove(bar, c.x, 8);
    wait(60);
    // One step for these 60 ms: the time spent off the part is not made up.
    EXPECT_EQ(count(c.code), off + 1) << c.what;
    HostMouseButton(bar, 0, FALSE, c.x, 8);
    const int done = count(c.code);
    wait(500);
    EXPECT_EQ(count(c.code), done) << c.what << ": it ends with the release";
    EXPECT_EQ(codes.back(), SB_ENDSCROLL) << c.what;
  }
  handler = nullptr;
}

}  // namespace
