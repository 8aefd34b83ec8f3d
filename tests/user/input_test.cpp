/*
 * Injects clicks, drags, key strokes and clock steps through the Host calls and checks which
 * messages arrive, at which window, in what order and with what parameters. The fixture records
 * messages in `log`, which a test clears once its windows and focus are set up, so that only the
 * effects of the injected input are counted. A test that needs a window to react installs
 * `handler`, which may answer a message or return no value. The last tests cover cursor handles
 * and how the class cursor is applied.
 */
#include "platform/kernel/resfile.h"
#include "user_fixture.h"

namespace {

using Input = UserTest;

// A child that behaves as a chart window: a press takes the focus and tells the parent.
class InputTest : public UserTest {
 protected:
  void ControlLike() {
  handler = [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_LBUTTONDOWN) {
      // The focus moves before the parent is told, and the expected sequence below depends on this
      // order.
      if (GetFocus() != h) SetFocus(h);
      // The control's id is in the low word and the notification code in the high word, with the
      // child's handle in lParam.
      SendMessage(GetParent(h), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), 0xF72), static_cast<LPARAM>(h));
      return 0;
    }
    return std::nullopt;
  };
  }
};

TEST_F(InputTest, ClickOnChildGivesFocusInWindowsOrder) {
  HWND top = Top();
  HWND other = Child(top, 1, 200, 10);
  HWND c = Child(top, 2, 10, 10, 100, 80);
  SetFocus(other);
  HostPumpMessages();
  ControlLike();
  log.clear();
  ASSERT_TRUE(HostClick(c, 0, 15, 25));
  EXPECT_EQ(GetFocus(), c);
  std::vector<std::pair<HWND, UINT>> seq;
  // WM_SETCURSOR counts only for the child, since default handling also offers it to the parent,
  // which would add entries to the sequence.
  for (const Rec& r : log)
    if (r.msg == WM_SETCURSOR || r.msg == WM_LBUTTONDOWN || r.msg == WM_LBUTTONUP || r.msg == WM_KILLFOCUS ||
        r.msg == WM_SETFOCUS || r.msg == WM_COMMAND)
      if (r.hwnd == c || r.msg != WM_SETCURSOR) seq.emplace_back(r.hwnd, r.msg);
  std::vector<std::pair<HWND, UINT>> want = {{c, WM_SETCURSOR},    {c, WM_LBUTTONDOWN}, {other, WM_KILLFOCUS},
                                             {c, WM_SETFOCUS},     {top, WM_COMMAND},   {c, WM_SETCURSOR},
                                             {c, WM_LBUTTONUP}};
  EXPECT_EQ(seq, want);
  auto down = Of(WM_LBUTTONDOWN), up = Of(WM_LBUTTONUP), cmd = Of(WM_COMMAND);
  // wParam holds the buttons down after the event: the left one on the press, none on the release.
  EXPECT_EQ(down[0].wp, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(up[0].wp, 0u);
  EXPECT_EQ(GET_X_LPARAM(down[0].lp), 15);
  EXPECT_EQ(GET_Y_LPARAM(down[0].lp), 25);
  EXPECT_EQ(cmd[0].wp, MAKEWPARAM(2, 0xF72));
  EXPECT_EQ(static_cast<HWND>(cmd[0].lp), c);
  auto kill = Of(WM_KILLFOCUS);
  // WM_KILLFOCUS names the window that gains the focus, here the clicked child.
  EXPECT_EQ(static_cast<HWND>(kill[0].wp), c);
}

TEST_F(Input, ClickLandsOnTheDeepestChildUnderThePoint) {
  HWND top = Top();
  HWND c = Child(top, 2, 50, 50, 100, 80);
  log.clear();
  // Button 1 is the right one. The point is in the parent's coordinates, so the child at (50, 50)
  // sees (60 - 50, 70 - 50) = (10, 20).
  HostClick(top, 1, 60, 70);
  auto down = Of(WM_RBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].hwnd, c);
  EXPECT_EQ(GET_X_LPARAM(down[0].lp), 10);
  EXPECT_EQ(GET_Y_LPARAM(down[0].lp), 20);
}

TEST_F(Input, DragWithCaptureKeepsSignedClientCoordinates) {
  HWND top = Top();
  HWND c = Child(top, 2, 100, 100, 100, 80);
  handler = [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_LBUTTONDOWN) SetCapture(h);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  };
  log.clear();
  // Four steps from (50, 40) to (-30, -20) give four moves. The end lies outside the child but
  // inside its parent, so without the capture the parent would get the last moves.
  ASSERT_TRUE(HostDrag(c, 0, 50, 40, -30, -20, 4));
  EXPECT_EQ(GetCapture(), 0u);
  auto moves = Of(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 4u);
  for (const Rec& r : moves) {
    EXPECT_EQ(r.hwnd, c);  // even outside its area
    EXPECT_EQ(r.wp, static_cast<WPARAM>(MK_LBUTTON));
  }
  // GET_X_LPARAM reads the low word as signed; read as unsigned, -30 would come out as 65506.
  EXPECT_EQ(GET_X_LPARAM(moves.back().lp), -30);
  EXPECT_EQ(GET_Y_LPARAM(moves.back().lp), -20);
  auto up = Of(WM_LBUTTONUP);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].hwnd, c);
  EXPECT_EQ(Count(c, WM_CAPTURECHANGED), 1);
}

TEST_F(Input, DoubleClicksNeedTheClassTimeAndDistance) {
  // The pairs stand on both sides of each limit: 480 ms is in time and 520 is not, 2 pixels are
  // near enough and 3 are not. The plain class gets no double clicks even for two clicks at once
  // on one spot.
  struct Case {
    const char* cls;
    DWORD pause;
    int dx;
    bool dbl;
  } cases[] = {
      {"ZuTest", 0, 0, true},     {"ZuTest", 480, 2, true},  {"ZuTest", 520, 0, false},
      {"ZuTest", 0, 3, false},    {"ZuTestPlain", 0, 0, false},
  };
  for (const Case& k : cases) {
    HWND top = Top(400, 300, WS_VISIBLE, k.cls);
    log.clear();
    HostClick(top, 0, 20, 20);
    HostAdvanceClock(k.pause);
    HostClick(top, 0, 20 + k.dx, 20);
    EXPECT_EQ(Count(top, WM_LBUTTONDBLCLK), k.dbl ? 1 : 0) << k.cls << " " << k.pause << " " << k.dx;
    // A double click replaces the second WM_LBUTTONDOWN and does not come on top of it.
    EXPECT_EQ(Count(top, WM_LBUTTONDOWN), k.dbl ? 1 : 2);
    DestroyWindow(top);
    // Moves past the double-click time, so the first click of the next case can't pair with the
    // last one of this case.
    HostAdvanceClock(1000);
  }
}

TEST_F(Input, ThirdClickIsASingleClickAgain) {
  HWND top = Top();
  log.clear();
  // The second click uses up the pair, so the third starts a new one although time and place still
  // match.
  for (int i = 0; i < 3; ++i) HostClick(top, 0, 20, 20);
  EXPECT_EQ(Msgs(top, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(Input, KeysAreTranslatedIntoCharacters) {
  HWND top = Top();
  SetFocus(top);
  struct Case {
    std::vector<UINT> hold;
    UINT key;
    int ch;  // -1: no WM_CHAR
  } cases[] = {
      {{}, 'A', 'a'},        {{VK_SHIFT}, 'A', 'A'},     {{VK_CONTROL}, 'C', 3},
      {{}, '1', '1'},        {{VK_SHIFT}, '1', '!'},     {{}, VK_LEFT, -1},
      {{}, VK_SPACE, ' '},   {{}, VK_RETURN, '\r'},
  };
  for (const Case& c : cases) {
    // Held keys go down before the log is cleared and come up after the checks, so their own
    // messages do not disturb the counts of one.
    for (UINT k : c.hold) HostKey(k, TRUE);
    log.clear();
    HostKeyStroke(c.key);
    auto chars = Of(WM_CHAR);
    if (c.ch < 0) {
      EXPECT_TRUE(chars.empty()) << c.key;
    } else {
      ASSERT_EQ(chars.size(), 1u) << c.key;
      EXPECT_EQ(chars[0].wp, static_cast<WPARAM>(c.ch)) << c.key;
    }
    auto downs = Of(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].wp, c.key);
    auto ups = Of(WM_KEYUP);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_TRUE(static_cast<DWORD>(ups[0].lp) & 0x80000000u);  // transition bit
    // Releases the held keys, or the next case would still see Shift or Ctrl down.
    for (UINT k : c.hold) HostKey(k, FALSE);
  }
}

TEST_F(Input, KeyStateFollowsInjectedKeys) {
  HWND top = Top();
  SetFocus(top);
  SHORT during = 0;
  // The state is read while the message is being handled, which is when a program would ask for
  // it.
  handler = [&during](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_KEYDOWN && wp == VK_NEXT) during = GetKeyState(VK_SHIFT);
    return std::nullopt;
  };
  HostKey(VK_SHIFT, TRUE);
  HostKeyStroke(VK_NEXT);
  // The high bit marks a key that is down, which makes the SHORT negative.
  EXPECT_LT(during, 0);
  HostKey(VK_SHIFT, FALSE);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  // The low bit toggles on each press.
  SHORT t0 = GetKeyState(VK_CAPITAL) & 1;
  HostKeyStroke(VK_CAPITAL);
  EXPECT_NE(GetKeyState(VK_CAPITAL) & 1, t0);
  // Codes outside the key range read as a key that is up and not toggled.
  EXPECT_EQ(GetKeyState(-1), 0);
  EXPECT_EQ(GetKeyState(0x1000), 0);
}

TEST_F(Input, TypedTextArrivesAsCharacters) {
  HWND top = Top();
  SetFocus(top);
  log.clear();
  // The text mixes capitals, a shifted sign and a byte above 0x7F; each must come back as one
  // WM_CHAR, and Shift must not be left down.
  ASSERT_TRUE(HostTypeText("Hi! \xE9"));
  std::string got;
  for (const Rec& r : Of(WM_CHAR)) got += static_cast<char>(r.wp);
  EXPECT_EQ(got, "Hi! \xE9");
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Input, FocusMessagesNameTheOtherWindow) {
  HWND top = Top();
  HWND a = Child(top, 1), b = Child(top, 2);
  SetFocus(a);
  log.clear();
  EXPECT_EQ(SetFocus(b), a);
  auto kill = Of(WM_KILLFOCUS), set = Of(WM_SETFOCUS);
  ASSERT_EQ(kill.size(), 1u);
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(kill[0].hwnd, a);
  EXPECT_EQ(static_cast<HWND>(kill[0].wp), b);
  EXPECT_EQ(static_cast<HWND>(set[0].wp), a);
  // The call answers 0, as it also does when nothing had the focus, so the next line checks that b
  // still has it.
  EXPECT_EQ(SetFocus(0x7FFFFFF3u), 0u);  // a bad window changes nothing
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(SetFocus(0), b);
  EXPECT_EQ(GetFocus(), 0u);
}

TEST_F(Input, KeysGoToTheFocusWindow) {
  HWND top = Top();
  HWND a = Child(top, 1);
  SetFocus(a);
  log.clear();
  HostKeyStroke('Q');
  EXPECT_EQ(Count(a, WM_KEYDOWN), 1);
  EXPECT_EQ(Count(a, WM_KEYUP), 1);
  // Keys are not passed on to the parent of the focus window.
  EXPECT_EQ(Count(top, WM_KEYDOWN), 0);
}

TEST_F(Input, CursorsAreSharedHandlesAboveEleven) {
  HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  ASSERT_GT(arrow, 11u);
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow);
  const LPCSTR shapes[] = {IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZE, IDC_ICON,
                           IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};
  for (LPCSTR s : shapes) {
    HCURSOR c = LoadCursor(0, s);
    EXPECT_GT(c, 11u);
    EXPECT_NE(c, arrow);
  }
  // An id that is not among the standard shapes gives 0 and not a default cursor.
  EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1234)), 0u);
  // Resource cursors come from a module's resources.
  const HMODULE module = zu::kernel::LibraryModule();
  auto resources = std::make_shared<zu::kernel::ResourceSet>();
  // Only id 1580 exists in the module, so 1581 must fail though the module itself is valid.
  resources->cursors[1580] = zu::kernel::CursorImage{2, 2, 0, 0, {1, 2, 2, 1}};
  ASSERT_TRUE(zu::kernel::SetModuleResources(module, resources));
  EXPECT_EQ(LoadCursor(module, MAKEINTRESOURCE(1581)), 0u);
  EXPECT_EQ(LoadCursor(0x10001, MAKEINTRESOURCE(1580)), 0u);  // no such module
  HCURSOR hand = LoadCursor(module, MAKEINTRESOURCE(1580));
  EXPECT_GT(hand, 11u);
  HCURSOR before = SetCursor(hand);
  // SetCursor returns the cursor it replaces, which shows that `hand` was really set.
  EXPECT_EQ(SetCursor(arrow), hand);
  EXPECT_EQ(SetCursor(12345), 0u);  // not a cursor
  EXPECT_EQ(GetCursor(), arrow);
  // A loaded cursor is shared: destroying it reports success, yet the next load returns the same
  // handle.
  EXPECT_TRUE(DestroyCursor(hand));
  EXPECT_EQ(LoadCursor(module, MAKEINTRESOURCE(1580)), hand);
  SetCursor(before);
}

TEST_F(Input, ClassCursorIsSetOverTheClient) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hCursor = LoadCursor(0, IDC_CROSS);
  wc.lpszClassName = "ZuCrossCursor";
  RegisterClass(&wc);
  HWND h = CreateWindowEx(0, "ZuCrossCursor", "", WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
  // Starts from another shape, so that the cross can only come from the mouse move.
  SetCursor(LoadCursor(0, IDC_ARROW));
  HostMouseMove(h, 10, 10);
  EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_CROSS));
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 10);
}

}  // namespace
