/*
 * Exercises the scroll bars in a window's own frame. First come range, page and position as the
 * Set and Get calls keep them, with the room the bars take from the client area; then the
 * WM_HSCROLL and WM_VSCROLL sequences that HostScrollBar, clicks and drags produce. Those messages
 * only ask: the position changes when the window itself calls SetScrollPos, and as the drag test's
 * handler does not, its bar stays at 0.
 */
#include "user_fixture.h"

namespace {

using ScrollBars = UserTest;

TEST_F(ScrollBars, PositionsAreClampedToTheRange) {
  struct Case {
    int min, max;
    UINT page;
    int set, want;
  } cases[] = {
      {0, 100, 0, 50, 50},   {0, 100, 0, 150, 100},  {-50, 50, 0, -100, -50}, {-50, 50, 0, 20, 20},
      {1, 10, 0, 0, 1},      {0, 99, 10, 95, 90},    {0, 99, 10, -5, 0},      {-20, -10, 0, 0, -10},
  };
  HWND top = Top();
  HWND h = Child(top, 1, 0, 0, 200, 150, WS_VISIBLE | WS_VSCROLL);
  for (const Case& c : cases) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, c.min, c.max, c.page, 0, 0};
    SetScrollInfo(h, SB_VERT, &si, FALSE);
    SetScrollPos(h, SB_VERT, c.set, TRUE);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), c.want) << c.min << ".." << c.max << " page " << c.page << " set " << c.set;
    int lo, hi;
    // The page limits the position, not the range that is reported back.
    GetScrollRange(h, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, c.min);
    EXPECT_EQ(hi, c.max);
  }
}

TEST_F(ScrollBars, EmptyRangeHidesTheBarAndGivesTheRoomBack) {
  HWND top = Top();
  HWND h = Child(top, 1, 0, 0, 200, 150, WS_VISIBLE | WS_VSCROLL);
  RECT rc;
  GetClientRect(h, &rc);
  // A bar takes 17 pixels: 200 - 17 = 183 here, and 150 - 17 = 133 for the height once the
  // horizontal one is shown below.
  EXPECT_EQ(rc.right, 183);
  log.clear();
  SetScrollRange(h, SB_VERT, 0, 0, TRUE);
  GetClientRect(h, &rc);
  EXPECT_EQ(rc.right, 200);
  EXPECT_FALSE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
  auto sizes = Of(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(LOWORD(sizes[0].lp), 200);
  SetScrollRange(h, SB_HORZ, 1, 30, FALSE);  // a bar the window was made without
  SetScrollRange(h, SB_VERT, 1, 30, FALSE);
  GetClientRect(h, &rc);
  EXPECT_EQ(rc.right, 183);
  EXPECT_EQ(rc.bottom, 133);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 1);  // clamped into the new range
}

TEST_F(ScrollBars, SetScrollPosAnswersTheOldPosition) {
  HWND h = Top(200, 150, WS_VISIBLE | WS_HSCROLL);
  SetScrollRange(h, SB_HORZ, 0, 10, FALSE);
  EXPECT_EQ(SetScrollPos(h, SB_HORZ, 4, FALSE), 0);
  EXPECT_EQ(SetScrollPos(h, SB_HORZ, 8, TRUE), 4);
  SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(h, SB_HORZ, &si));
  EXPECT_EQ(si.nPos, 8);
  // With no drag going on, the track position equals the position.
  EXPECT_EQ(si.nTrackPos, 8);
  EXPECT_EQ(si.nMax, 10);
  // 3 is not the size of a SCROLLINFO, so both calls refuse the struct and answer 0.
  SCROLLINFO bad{3, SIF_ALL, 0, 0, 0, 0, 0};
  EXPECT_FALSE(GetScrollInfo(h, SB_HORZ, &bad));
  EXPECT_EQ(SetScrollInfo(h, SB_HORZ, &bad, TRUE), 0);
  EXPECT_EQ(GetScrollPos(h, 7), 0);
  EXPECT_FALSE(SetScrollRange(h, SB_HORZ, 5, 1, FALSE));
}

TEST_F(ScrollBars, ThumbDragSendsTrackPositionThenEnd) {
  HWND h = Top(200, 300, WS_VISIBLE | WS_VSCROLL);
  SetScrollRange(h, SB_VERT, 0, 100000, FALSE);
  std::vector<int> trackSeen;
  handler = [&trackSeen](HWND w, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_VSCROLL && LOWORD(wp) == SB_THUMBTRACK) {
      SCROLLINFO si{sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      // Read while the message is being handled, since its wParam has just 16 bits for the
      // position: 70000 arrives there as 70000 - 65536 = 4464.
      GetScrollInfo(w, SB_VERT, &si);
      trackSeen.push_back(si.nTrackPos);
    }
    return std::nullopt;
  };
  log.clear();
  ASSERT_TRUE(HostScrollBar(h, SB_VERT, SB_THUMBTRACK, 70000));
  auto msgs = Of(WM_VSCROLL);
  ASSERT_GE(msgs.size(), 3u);
  for (size_t i = 0; i + 2 < msgs.size(); ++i) EXPECT_EQ(LOWORD(msgs[i].wp), SB_THUMBTRACK);
  EXPECT_EQ(LOWORD(msgs[msgs.size() - 2].wp), SB_THUMBPOSITION);
  EXPECT_EQ(HIWORD(msgs[msgs.size() - 2].wp), 70000 & 0xFFFF);  // 16 bits in the message
  EXPECT_EQ(LOWORD(msgs.back().wp), SB_ENDSCROLL);
  ASSERT_FALSE(trackSeen.empty());
  EXPECT_EQ(trackSeen.back(), 70000);  // all 32 bits through GetScrollInfo
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);  // the window moves its bar itself
}

TEST_F(ScrollBars, ClicksSendOneStepThenEnd) {
  HWND h = Top(200, 300, WS_VISIBLE | WS_HSCROLL);
  SetScrollRange(h, SB_HORZ, -10, 10, FALSE);
  for (int action : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN}) {
    log.clear();
    ASSERT_TRUE(HostScrollBar(h, SB_HORZ, action, 0));
    auto msgs = Of(WM_HSCROLL);
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(LOWORD(msgs[0].wp), action);
    EXPECT_EQ(LOWORD(msgs[1].wp), SB_ENDSCROLL);
    EXPECT_EQ(msgs[0].lp, 0);  // a window's own bar, not a control
  }
  EXPECT_FALSE(HostScrollBar(h, SB_VERT, SB_LINEDOWN, 0));  // no such bar shown
  EXPECT_FALSE(HostScrollBar(h, SB_HORZ, SB_TOP, 0));       // not something a click gives
}

TEST_F(ScrollBars, MouseOnTheBarScrollsInsteadOfClicking) {
  HWND h = Top(200, 300, WS_VISIBLE | WS_VSCROLL);  // client 183 wide: the bar is x 183..199
  SetScrollRange(h, SB_VERT, 0, 100, FALSE);
  struct Case {
    int y, code;
  } cases[] = {{5, SB_LINEUP}, {295, SB_LINEDOWN}, {200, SB_PAGEDOWN}};
  // The position is 0, so the thumb sits at the top and y 200 is trough below it, which means a
  // page down; 5 and 295 fall on the arrows at the two ends.
  for (const Case& c : cases) {
    log.clear();
    HostAdvanceClock(1000);  // no double clicks
    ASSERT_TRUE(HostClick(h, 0, 190, c.y));
    auto msgs = Of(WM_VSCROLL);
    ASSERT_EQ(msgs.size(), 2u) << c.y;
    EXPECT_EQ(LOWORD(msgs[0].wp), c.code);
    EXPECT_EQ(LOWORD(msgs[1].wp), SB_ENDSCROLL);
    EXPECT_EQ(Count(h, WM_LBUTTONDOWN), 0);
  }
  // Halfway in 0..100 brings the thumb to the middle of the 300-pixel bar, under y 150 where the
  // drag starts.
  SetScrollPos(h, SB_VERT, 50, TRUE);
  log.clear();
  HostAdvanceClock(1000);
  ASSERT_TRUE(HostDrag(h, 0, 190, 150, 190, 40, 3));  // take the thumb in the middle, pull it up
  auto msgs = Of(WM_VSCROLL);
  // The three moves give three SB_THUMBTRACK, then the release adds SB_THUMBPOSITION and
  // SB_ENDSCROLL.
  ASSERT_EQ(msgs.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LOWORD(msgs[i].wp), SB_THUMBTRACK);
  EXPECT_EQ(LOWORD(msgs[3].wp), SB_THUMBPOSITION);
  EXPECT_LT(HIWORD(msgs[3].wp), 50);
  EXPECT_EQ(HIWORD(msgs[3].wp), HIWORD(msgs[2].wp));
  EXPECT_EQ(LOWORD(msgs[4].wp), SB_ENDSCROLL);
  EXPECT_EQ(Count(h, WM_MOUSEMOVE), 0);
  EXPECT_EQ(Count(h, WM_LBUTTONUP), 0);
}

TEST_F(ScrollBars, CaptureShowsTheBar) {
  HWND h = Top(100, 100, WS_VISIBLE | WS_VSCROLL);
  HostPumpMessages();
  std::vector<DWORD> px(100 * 100);
  int w = 0, hh = 0;
  ASSERT_EQ(HostCaptureWindow(h, px.data(), static_cast<int>(px.size()), &w, &hh), 100 * 100);
  // The 17-pixel bar covers x 83 to 99, so column 92 lies in it until the empty range hides the
  // bar.
  EXPECT_NE(px[50 * 100 + 92], 0xFFFFFFu);  // inside the bar
  SetScrollRange(h, SB_VERT, 0, 0, TRUE);
  HostPumpMessages();
  HostCaptureWindow(h, px.data(), static_cast<int>(px.size()), &w, &hh);
  EXPECT_EQ(px[50 * 100 + 92], 0xFFFFFFu);  // the client area now
}

}  // namespace
