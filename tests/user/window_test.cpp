/*
 * Exercises the window calls of the platform layer, from creation and destruction through
 * geometry, relations, input and text to the refusal of bad arguments, and also the plain
 * rectangle functions. The tests build windows with Top and Child, make a call, and judge it by
 * its answer, by later queries or by the messages Proc logged. A test that has to steer the
 * procedure installs a handler, which then sees the messages of every window still using Proc.
 * Creation fills the log too, so tests that look at later messages clear it first.
 */
#include "user_fixture.h"

namespace {

using Window = UserTest;

TEST_F(Window, HandlesAreHighAndNeverReused) {
  HWND a = Top();
  ASSERT_NE(a, 0u);
  // Handles start above 32000. BadHandlesAreRefused relies on the same boundary when it uses 31999
  // as a handle that names nothing.
  EXPECT_GT(a, 32000u);
  EXPECT_TRUE(DestroyWindow(a));
  EXPECT_FALSE(IsWindow(a));
  HWND b = Top();
  EXPECT_NE(a, b);
  EXPECT_GT(b, 32000u);
  EXPECT_FALSE(DestroyWindow(a));  // stale handle stays dead
}

TEST_F(Window, CreationMessagesInWindowsOrder) {
  HWND top = Top();
  ASSERT_TRUE(top);
  std::vector<UINT> want = {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE};
  auto got = Msgs(top, {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE});
  // Must stop the test here, because the next line reads five elements from the start of got.
  ASSERT_GE(got.size(), want.size());
  // Only the first five are compared. Creation may send further messages of these kinds, such as a
  // second WM_SIZE, without failing the test.
  EXPECT_EQ(std::vector<UINT>(got.begin(), got.begin() + 5), want);
  auto sizes = Of(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  // The window has neither border nor scroll bars, so the client size in WM_SIZE equals the 400 ×
  // 300 asked for.
  EXPECT_EQ(LOWORD(sizes[0].lp), 400);
  EXPECT_EQ(HIWORD(sizes[0].lp), 300);
  EXPECT_TRUE(IsWindowVisible(top));
}

TEST_F(Window, CreateFailsWhenWmCreateAnswersMinusOne) {
  // Other messages return nullopt and go on to DefWindowProc. Only WM_CREATE is answered, and -1
  // there tells CreateWindowEx to give up.
  handler = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_CREATE) return -1;
    return std::nullopt;
  };
  EXPECT_EQ(Top(), 0u);
  // The half-made window was still destroyed properly.
  EXPECT_EQ(Msgs(0, {WM_DESTROY, WM_NCDESTROY}), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(Window, CreateRefusesBadArguments) {
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 10, 10, 0, 0, 0, nullptr), 0u);
  EXPECT_EQ(CreateWindowEx(0, "ZuTest", "", WS_CHILD, 0, 0, 10, 10, 0, 0, 0, nullptr), 0u);  // child without parent
  // This parent is non-zero but names no window, unlike the line above, where it is missing
  // altogether.
  EXPECT_EQ(CreateWindowEx(0, "ZuTest", "", WS_CHILD, 0, 0, 10, 10, 0x7FFFFFF0u, 0, 0, nullptr), 0u);
  EXPECT_EQ(CreateWindowEx(0, nullptr, "", 0, 0, 0, 10, 10, 0, 0, 0, nullptr), 0u);
}

// A scroll bar takes 17 pixels and a border one pixel on each side. So 200 wide becomes 183 with a
// vertical bar, 198 with a border, and 200 - 2 - 17 = 181 with both.
TEST_F(Window, ScrollBarsAndBorderShrinkTheClientArea) {
  struct Case {
    DWORD style;
    LONG cw, ch;
  } cases[] = {
      {0, 200, 100},
      {WS_VSCROLL, 183, 100},
      {WS_HSCROLL, 200, 83},
      {WS_VSCROLL | WS_HSCROLL, 183, 83},
      {WS_BORDER, 198, 98},
      {WS_BORDER | WS_VSCROLL, 181, 98},
  };
  HWND top = Top();
  for (const Case& c : cases) {
    HWND h = Child(top, 1, 0, 0, 200, 100, WS_VISIBLE | c.style);
    RECT rc;
    ASSERT_TRUE(GetClientRect(h, &rc));
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    EXPECT_EQ(rc.right, c.cw) << std::hex << c.style;
    EXPECT_EQ(rc.bottom, c.ch) << std::hex << c.style;
    RECT wr;
    GetWindowRect(h, &wr);
    // The outer size must stay 200: bars and border are taken from the inside, not added around
    // it.
    EXPECT_EQ(wr.right - wr.left, 200);
    DestroyWindow(h);
  }
}

TEST_F(Window, DestroyGoesToChildrenBeforeTheParentEnds) {
  HWND top = Top();
  HWND a = Child(top, 1), b = Child(top, 2);
  HWND a1 = Child(a, 3);
  // The focus sits on the deepest window, so destroying the top one has to take it away. The
  // WM_KILLFOCUS and GetFocus checks at the end depend on this.
  SetFocus(a1);
  log.clear();
  ASSERT_TRUE(DestroyWindow(top));
  for (HWND h : {top, a, b, a1}) EXPECT_FALSE(IsWindow(h));
  // Gives the log index of the first such message to that window, or -1 when there was none, which
  // is why the WM_KILLFOCUS check asks for at least 0.
  auto order = [&](HWND h, UINT m) {
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].hwnd == h && log[i].msg == m) return static_cast<int>(i);
    return -1;
  };
  // WM_DESTROY: parent first; WM_NCDESTROY: children first.
  EXPECT_LT(order(top, WM_DESTROY), order(a, WM_DESTROY));
  EXPECT_LT(order(a, WM_DESTROY), order(a1, WM_DESTROY));
  EXPECT_LT(order(a1, WM_NCDESTROY), order(a, WM_NCDESTROY));
  EXPECT_LT(order(a, WM_NCDESTROY), order(top, WM_NCDESTROY));
  EXPECT_LT(order(b, WM_NCDESTROY), order(top, WM_NCDESTROY));
  EXPECT_GE(order(a1, WM_KILLFOCUS), 0);
  EXPECT_EQ(GetFocus(), 0u);
}

TEST_F(Window, DestructionSurvivesAThrowingProcedure) {
  HWND top = Top();
  HWND c = Child(top, 1);
  // The child throws from both of its destruction messages. Neither exception may leave
  // DestroyWindow or stop the child and its parent from being removed.
  handler = [c](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (h == c && (m == WM_DESTROY || m == WM_NCDESTROY)) throw 1;
    return std::nullopt;
  };
  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_FALSE(IsWindow(c));
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(Window, OwnedWindowsGoWithTheirOwner) {
  HWND owner = Top();
  // Without WS_CHILD the parent argument names an owner. The popup is then no child of that
  // window, but GetParent still answers the owner for it.
  HWND owned = CreateWindowEx(0, "ZuTest", "", WS_POPUP, 0, 0, 50, 50, owner, 0, 0, nullptr);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  EXPECT_EQ(GetParent(owned), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
}

TEST_F(Window, WindowPosChangingMayChangeTheSize) {
  HWND top = Top();
  HWND h = Child(top, 7, 0, 0, 100, 100);
  // As a chart window does: never below 50 × 50 unless SWP_NOSIZE.
  handler = [](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (m == WM_WINDOWPOSCHANGING) {
      auto* wp = reinterpret_cast<WINDOWPOS*>(lp);
      // With SWP_NOSIZE the cx and cy fields carry no request, so they are left alone.
      if (!(wp->flags & SWP_NOSIZE)) {
        wp->cx = std::max(wp->cx, 50);
        wp->cy = std::max(wp->cy, 50);
      }
    }
    return std::nullopt;
  };
  log.clear();
  // Asks for 20 × 300. The handler raises the width to 50 and leaves the height, so the window
  // ends at 50 × 300, and WM_SIZE must report the corrected width.
  ASSERT_TRUE(MoveWindow(h, 5, 6, 20, 300, FALSE));
  RECT rc;
  GetClientRect(h, &rc);
  EXPECT_EQ(rc.right, 50);
  EXPECT_EQ(rc.bottom, 300);
  auto sizes = Of(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(LOWORD(sizes[0].lp), 50);
  // WM_MOVE and WM_SIZE come after WM_WINDOWPOSCHANGED. Both are expected because the position
  // went from 0, 0 to 5, 6 and the size changed as well.
  EXPECT_EQ(Msgs(h, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
  log.clear();
  // The 1 × 1 size is ignored because of SWP_NOSIZE, so there is one WM_MOVE, no WM_SIZE, and the
  // width is still 50.
  SetWindowPos(h, 0, 40, 40, 1, 1, SWP_NOSIZE | SWP_NOZORDER);
  GetClientRect(h, &rc);
  EXPECT_EQ(rc.right, 50);
  EXPECT_EQ(Count(h, WM_SIZE), 0);
  EXPECT_EQ(Count(h, WM_MOVE), 1);
}

TEST_F(Window, PersonResizeKeepsTheTrackingLimits) {
  HWND top = Top();
  HWND h = Child(top, 7, 0, 0, 100, 100);
  // Installed after the child exists, so its creation at 100 × 100 did not see this limit.
  handler = [](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (m == WM_GETMINMAXINFO) reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = {50, 50};
    return std::nullopt;
  };
  log.clear();
  // The width 10 is raised to the tracking minimum of 50, while 200 already lies above it and
  // stays.
  ASSERT_TRUE(HostResize(h, 10, 200));
  RECT rc;
  GetWindowRect(h, &rc);
  EXPECT_EQ(rc.right - rc.left, 50);
  EXPECT_EQ(rc.bottom - rc.top, 200);
  // WM_PAINT is expected although nothing was pumped here, so HostResize has to deliver the
  // repaint itself before it returns.
  EXPECT_EQ(Msgs(h, {WM_GETMINMAXINFO, WM_WINDOWPOSCHANGING, WM_SIZE, WM_PAINT}),
            (std::vector<UINT>{WM_GETMINMAXINFO, WM_WINDOWPOSCHANGING, WM_SIZE, WM_PAINT}));
  // A program's own MoveWindow of a child is not a person's tracking.
  MoveWindow(h, 0, 0, 10, 10, TRUE);
  GetWindowRect(h, &rc);
  EXPECT_EQ(rc.right - rc.left, 10);
  // A negative size is refused outright instead of being raised to the minimum.
  EXPECT_FALSE(HostResize(h, -1, 5));
}

TEST_F(Window, MoveWindowRepaintsOnlyWhenAsked) {
  HWND top = Top();
  HWND h = Child(top, 1);
  // Lets the paint left over from creation happen now, so the counts below come from the two moves
  // alone.
  HostPumpMessages();
  log.clear();
  MoveWindow(h, 0, 0, 150, 120, FALSE);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 0);
  MoveWindow(h, 0, 0, 160, 130, TRUE);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 1);
}

TEST_F(Window, RelationsAndIds) {
  HWND top = Top();
  HWND a = Child(top, 11), b = Child(top, 12);
  HWND a1 = Child(a, 13);
  EXPECT_EQ(GetParent(a), top);
  EXPECT_EQ(GetParent(top), 0u);
  EXPECT_EQ(GetDlgCtrlID(a), 11);
  EXPECT_EQ(GetDlgCtrlID(top), 0);
  EXPECT_EQ(GetDlgItem(top, 12), b);
  EXPECT_EQ(GetDlgItem(top, 13), 0u);  // only direct children
  EXPECT_TRUE(IsChild(top, a1));
  EXPECT_FALSE(IsChild(a, b));
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);  // the newest child is on top
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0u);
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
}

TEST_F(Window, ClientAndScreenCoordinatesRoundTrip) {
  HWND top = Top(400, 300, WS_VISIBLE | WS_BORDER);  // at 10, 20 on the screen
  HWND c = Child(top, 1, 30, 40, 100, 100, WS_VISIBLE | WS_BORDER);
  POINT p{5, 6};
  ASSERT_TRUE(ClientToScreen(c, &p));
  // Each step outward adds a position and a one-pixel border: 10 + 1 for the top window, 30 + 1
  // for the child, then the point's own 5, which makes 47.
  EXPECT_EQ(p.x, 10 + 1 + 30 + 1 + 5);
  EXPECT_EQ(p.y, 20 + 1 + 40 + 1 + 6);
  ASSERT_TRUE(ScreenToClient(c, &p));
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 6);
  POINT q{0, 0};
  // Both windows share the top window's offset, so it cancels out. What remains is the child's
  // position plus its own border, 30 + 1 and 40 + 1.
  MapWindowPoints(c, top, &q, 1);
  EXPECT_EQ(q.x, 31);
  EXPECT_EQ(q.y, 41);
}

TEST_F(Window, EnableWindowAnswersThePreviousStateAndBlocksInput) {
  HWND top = Top();
  HWND c = Child(top, 1);
  // The answer tells whether the window was disabled before the call, not whether the call worked.
  EXPECT_FALSE(EnableWindow(c, FALSE));  // was enabled
  EXPECT_TRUE(EnableWindow(c, FALSE));   // was disabled
  EXPECT_FALSE(IsWindowEnabled(c));
  log.clear();
  EXPECT_FALSE(HostClick(c, 0, 5, 5));
  EXPECT_EQ(Count(c, WM_LBUTTONDOWN), 0);
  EXPECT_TRUE(EnableWindow(c, TRUE));
  EXPECT_TRUE(HostClick(c, 0, 5, 5));
  EXPECT_EQ(Count(c, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(Count(c, WM_ENABLE), 1);  // the re-enabling; log was cleared before
}

TEST_F(Window, WindowLongsAndExtraBytes) {
  HWND top = Top();
  HWND c = Child(top, 5);
  EXPECT_EQ(SetWindowLongPtr(c, GWLP_USERDATA, 0x1234), 0);
  EXPECT_EQ(GetWindowLongPtr(c, GWLP_USERDATA), 0x1234);
  EXPECT_EQ(GetWindowLongPtr(c, GWLP_ID), 5);
  EXPECT_TRUE(GetWindowLong(c, GWL_STYLE) & WS_CHILD);
  EXPECT_EQ(SetWindowLong(c, 4, 77), 0);
  EXPECT_EQ(GetWindowLong(c, 4), 77);
  // A long takes four bytes, so offset 14 would reach byte 18. The write is refused, and the read
  // below gets 0 as well.
  EXPECT_EQ(SetWindowLong(c, 14, 1), 0);  // would run past the 16 extra bytes
  EXPECT_EQ(GetWindowLong(c, 14), 0);
  EXPECT_EQ(GetWindowLongPtr(c, -100), 0);
  // Subclassing through GWLP_WNDPROC.
  static bool called;
  // Static so that the replacement procedure can reach it without a capture, and reset here
  // because a static keeps its value if the test is repeated.
  called = false;
  WNDPROC old = reinterpret_cast<WNDPROC>(GetWindowLongPtr(c, GWLP_WNDPROC));
  // The unary plus turns the lambda into a plain function pointer, which works only while it
  // captures nothing. From here on the child bypasses Proc, and its messages are no longer logged.
  SetWindowLongPtr(c, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                     if (m == WM_USER) called = true;
                     return DefWindowProc(h, m, w, l);
                   }));
  SendMessage(c, WM_USER, 0, 0);
  EXPECT_TRUE(called);
  EXPECT_NE(old, nullptr);
}

TEST_F(Window, WindowText) {
  HWND top = Top();
  ASSERT_TRUE(SetWindowText(top, "Chart 1"));
  char buf[5];
  // Five bytes hold four characters and the closing zero, so the text is cut to "Char" and the
  // answer counts the copied characters, while GetWindowTextLength still gives the full 7.
  EXPECT_EQ(GetWindowText(top, buf, sizeof buf), 4);
  EXPECT_STREQ(buf, "Char");
  EXPECT_EQ(GetWindowTextLength(top), 7);
  EXPECT_EQ(GetWindowText(top, buf, 0), 0);
}

TEST_F(Window, BadHandlesAreRefused) {
  // Covers zero, a small number, the last value below the handle range, and a high value that was
  // not handed out.
  const HWND bad[] = {0, 1, 31999, 0x7FFFFFF1u};
  for (HWND h : bad) {
    RECT rc{1, 2, 3, 4};
    POINT p{1, 1};
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(GetClientRect(h, &rc));
    EXPECT_FALSE(GetWindowRect(h, &rc));
    EXPECT_FALSE(ClientToScreen(h, &p));
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(MoveWindow(h, 0, 0, 1, 1, TRUE));
    EXPECT_FALSE(EnableWindow(h, FALSE));
    EXPECT_EQ(GetParent(h), 0u);
    EXPECT_EQ(GetDlgCtrlID(h), 0);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);
    if (h) {
      EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0u);  // 0 would make a thread timer
    }
    EXPECT_EQ(BeginPaint(h, nullptr), 0u);
    // Zero is replaced by 1 because InvalidateRect gives a null window a meaning of its own: it
    // repaints all windows.
    EXPECT_FALSE(InvalidateRect(h == 0 ? 1 : h, nullptr, FALSE));
  }
  // Uses 1 and not 0, since posting to a null window is a valid way to post to the thread.
  EXPECT_FALSE(PostMessage(1, WM_USER, 0, 0));
  EXPECT_FALSE(GetClientRect(Top(), nullptr));
}

TEST_F(Window, ExtremeGeometryIsBounded) {
  // The smallest int is written as a subtraction because its magnitude does not fit in an int
  // literal.
  const int big = 0x7FFFFFFF, small = -0x7FFFFFFF - 1;
  // Position plus size would overflow an int here, so the size has to be limited before the edges
  // are computed. The checks below want a non-empty width of at most 4096.
  HWND top = CreateWindowEx(0, "ZuTest", "", WS_VISIBLE, big, small, big, big, 0, 0, 0, nullptr);
  ASSERT_TRUE(top);
  RECT rc;
  GetWindowRect(top, &rc);
  EXPECT_GT(rc.right, rc.left);
  EXPECT_LE(rc.right - rc.left, 4096);
  HWND c = Child(top, 1);
  // The height of -5 has to become 0, not a rectangle whose bottom lies above its top.
  EXPECT_TRUE(MoveWindow(c, small, big, big, -5, TRUE));
  GetClientRect(c, &rc);
  EXPECT_EQ(rc.bottom, 0);
  EXPECT_TRUE(HostDrag(top, 0, small, small, big, big, 3));
  EXPECT_TRUE(HostClick(c, 2, big, small));
  POINT p{big, small};
  ClientToScreen(c, &p);  // stays defined: no overflow
  HostPumpMessages();
}

TEST_F(Window, NullPointersAndDeadHandlesAreRefused) {
  HWND h = Top();
  HMENU m = CreatePopupMenu();
  AppendMenu(m, MF_STRING, 1, "x");
  // Two kinds of wrong handle are prepared: ones that were valid and have been destroyed, and
  // further down live handles of the other kind.
  HWND dead = Top();
  DestroyWindow(dead);
  HMENU deadMenu = CreatePopupMenu();
  DestroyMenu(deadMenu);
  EXPECT_FALSE(GetWindowRect(h, nullptr));
  EXPECT_FALSE(ClientToScreen(h, nullptr));
  EXPECT_EQ(GetClassName(h, nullptr, 10), 0);
  EXPECT_FALSE(GetScrollInfo(h, SB_VERT, nullptr));
  EXPECT_EQ(SetScrollInfo(h, SB_VERT, nullptr, TRUE), 0);
  EXPECT_FALSE(GetScrollRange(h, SB_VERT, nullptr, nullptr));
  EXPECT_EQ(GetMenuString(m, 1, nullptr, 0, MF_BYCOMMAND), 1);  // the length it needs
  EXPECT_FALSE(RegisterClass(nullptr));
  EXPECT_FALSE(GetClassInfo(0, "ZuTest", nullptr));
  EXPECT_FALSE(PeekMessage(nullptr, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(DispatchMessage(nullptr), 0);
  EXPECT_FALSE(TranslateMessage(nullptr));
  EXPECT_EQ(BeginPaint(h, nullptr), 0u);
  EXPECT_FALSE(EndPaint(h, nullptr));
  EXPECT_FALSE(GetCursorPos(nullptr));
  EXPECT_EQ(MapWindowPoints(h, 0, nullptr, 3), 0);
  EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
  for (HWND bad : {dead, static_cast<HWND>(m)}) {  // a menu handle is no window
    EXPECT_FALSE(IsWindow(bad));
    EXPECT_EQ(SetWindowLongPtr(bad, GWLP_USERDATA, 1), 0);
    EXPECT_FALSE(SetWindowText(bad, "x"));
    EXPECT_FALSE(OpenClipboard(bad));
    EXPECT_EQ(SetFocus(bad), 0u);
    EXPECT_EQ(SetCapture(bad), 0u);
    EXPECT_FALSE(HostClick(bad, 0, 1, 1));
    EXPECT_FALSE(HostScrollBar(bad, SB_VERT, SB_LINEDOWN, 0));
    EXPECT_EQ(HostCaptureWindow(bad, nullptr, 0, nullptr, nullptr), 0);
  }
  for (HMENU bad : {deadMenu, static_cast<HMENU>(h)}) {  // a window handle is no menu
    EXPECT_FALSE(IsMenu(bad));
    EXPECT_EQ(GetMenuItemCount(bad), -1);
    // CheckMenuItem answers the previous state as a DWORD, so its failure value is -1 converted to
    // unsigned.
    EXPECT_EQ(CheckMenuItem(bad, 1, MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_FALSE(DeleteMenu(bad, 0, MF_BYPOSITION));
    EXPECT_FALSE(TrackPopupMenu(bad, 0, 0, 0, 0, h, nullptr));
  }
  DestroyMenu(m);
}

// Uses TEST without the fixture, because these functions work on plain rectangles and need no
// window or class.
TEST(Rects, SetOperations) {
  struct Case {
    RECT a, b, inter;
    BOOL overlaps;
    RECT uni;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE, {0, 0, 15, 15}},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE, {0, 0, 20, 10}},  // edges only touch
      {{0, 0, 10, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}, FALSE, {0, 0, 10, 10}},     // empty is ignored
      {{-5, -5, 5, 5}, {-10, -1, 0, 1}, {-5, -1, 0, 1}, TRUE, {-10, -5, 5, 5}},
  };
  for (const Case& c : cases) {
    RECT r;
    EXPECT_EQ(IntersectRect(&r, &c.a, &c.b), c.overlaps);
    // The result is checked even without an overlap: IntersectRect must then write an empty
    // rectangle, not leave r as it was.
    EXPECT_TRUE(EqualRect(&r, &c.inter));
    UnionRect(&r, &c.a, &c.b);
    EXPECT_TRUE(EqualRect(&r, &c.uni));
  }
  RECT rc{0, 0, 10, 10};
  EXPECT_TRUE(PtInRect(&rc, POINT{0, 0}));
  EXPECT_FALSE(PtInRect(&rc, POINT{10, 5}));  // right and bottom are outside
  EXPECT_FALSE(PtInRect(&rc, POINT{5, 10}));
  // The band covers the full height at the left edge, so cutting it off leaves a rectangle again,
  // running from 4 to 10. Only such a cut shrinks the result.
  RECT band{0, 0, 4, 10}, left;
  EXPECT_TRUE(SubtractRect(&left, &rc, &band));
  EXPECT_EQ(left.left, 4);
  RECT middle{3, 3, 6, 6};
  SubtractRect(&left, &rc, &middle);  // a hole leaves the rectangle whole
  EXPECT_TRUE(EqualRect(&left, &rc));
  EXPECT_FALSE(IntersectRect(nullptr, &rc, &rc));
}

}  // namespace
