/*
 * Checks how messages reach windows: sent ones at once, then posted, paint and timer messages
 * through the queue, and last the modal loops that run that queue inside a call. A test makes
 * windows, may install a handler, acts, pumps with HostPumpMessages or GetMessage and reads the
 * log back through Count, Msgs and Of. Pumping right after creation takes out what creation left
 * pending, so that it does not mix into the counts. The modal hooks are plain functions and share
 * state with their tests through g_nest and g_timerOwner.
 */
#include "user_fixture.h"

#include "platform/gdi/gdi.h"

namespace {

using Messages = UserTest;

// With wp going 0, 1, 2, 3 the handler re-enters itself three times through SendMessage. The
// innermost call answers 1 and the three levels above add 10 each, so 31 shows that the results
// came back through their own callers.
TEST_F(Messages, SendIsSynchronousAndReentrant) {
  HWND h = Top();
  handler = [](HWND w, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_USER && wp < 3) return SendMessage(w, WM_USER, wp + 1, 0) + 10;
    if (m == WM_USER) return 1;
    return std::nullopt;
  };
  log.clear();
  EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 31);
  EXPECT_EQ(Count(h, WM_USER), 4);
}

TEST_F(Messages, PostedMessagesComeInOrderAndFilters) {
  HWND a = Top(), b = Top();
  HostPumpMessages();
  PostMessage(a, WM_USER + 1, 1, 0);
  PostMessage(b, WM_USER + 2, 2, 0);
  PostMessage(a, WM_USER + 3, 3, 0);
  MSG m;
  ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_USER + 1u);
  // The first peek left message 1 in the queue, so this one has to pass over it to find the one
  // for b. Message 1 must still be there for the unfiltered peek below.
  ASSERT_TRUE(PeekMessage(&m, b, 0, 0, PM_REMOVE));  // window filter
  EXPECT_EQ(m.message, WM_USER + 2u);
  ASSERT_TRUE(PeekMessage(&m, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));  // range filter
  EXPECT_EQ(m.wParam, 3u);
  ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 1u);
  EXPECT_FALSE(PeekMessage(&m, 0, WM_USER, WM_USER + 10, PM_REMOVE));
}

// True means the message is used up: the pump takes it from the queue and counts it, but does not
// dispatch it. Hence 2 pumped and one seen by the window.
bool EatUser(MSG* m) { return m->message == WM_USER; }

TEST_F(Messages, TheHostLoopAppliesThePreTranslation) {
  HWND h = Top();
  HostPumpMessages();
  zu::user::SetMessageFilter(EatUser);
  PostMessage(h, WM_USER, 0, 0);
  PostMessage(h, WM_USER + 1, 0, 0);
  log.clear();
  EXPECT_EQ(HostPumpMessages(), 2);
  zu::user::SetMessageFilter(nullptr);
  EXPECT_EQ(Msgs(h, {WM_USER, WM_USER + 1}), std::vector<UINT>{WM_USER + 1});
}

TEST_F(Messages, InvalidationGivesExactlyOnePaint) {
  HWND h = Top();
  HostPumpMessages();
  log.clear();
  RECT r1{10, 10, 20, 20}, r2{50, 5, 60, 30};
  InvalidateRect(h, &r1, FALSE);
  InvalidateRect(h, &r2, FALSE);
  RECT upd;
  ASSERT_TRUE(GetUpdateRect(h, &upd, FALSE));
  EXPECT_EQ(upd.left, 10);
  EXPECT_EQ(upd.right, 60);
  EXPECT_EQ(upd.bottom, 30);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 1);
  EXPECT_EQ(Count(h, WM_ERASEBKGND), 0);  // invalidated without erasing
  EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 1);
  InvalidateRect(h, nullptr, TRUE);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 2);
  EXPECT_EQ(Count(h, WM_ERASEBKGND), 1);
}

TEST_F(Messages, BeginPaintReportsTheInvalidArea) {
  HWND h = Top();
  HostPumpMessages();
  RECT seen{};
  handler = [&seen](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(w, &ps);
    seen = ps.rcPaint;
    EndPaint(w, &ps);
    return 0;
  };
  RECT r{5, 6, 7, 8}, outside{-50, -50, -10, -10};
  InvalidateRect(h, &outside, FALSE);  // nothing of the client: no paint
  InvalidateRect(h, &r, FALSE);
  HostPumpMessages();
  // Were the outside rectangle not clipped away first, the union would reach from -50 to 7 and
  // rcPaint would differ from r.
  EXPECT_TRUE(EqualRect(&seen, &r));
}

TEST_F(Messages, ShowingAWindowPaintsItsChildrenToo) {
  HWND top = Top(400, 300, 0);  // hidden
  HWND c = Child(top, 1);
  HostPumpMessages();
  EXPECT_EQ(Count(c, WM_PAINT), 0);
  ShowWindow(top, SW_SHOW);
  HostPumpMessages();
  EXPECT_EQ(Count(top, WM_PAINT), 1);
  EXPECT_EQ(Count(c, WM_PAINT), 1);
}

// An area left invalid would make WM_PAINT ready again after each dispatch, and the pump would not
// come to an end. Delivering the paint therefore has to clear the area even when the handler skips
// BeginPaint.
TEST_F(Messages, APaintHandlerThatDoesNotValidateIsNotAskedForever) {
  HWND h = Top();
  handler = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_PAINT) return 0;  // no BeginPaint
    return std::nullopt;
  };
  log.clear();
  InvalidateRect(h, nullptr, FALSE);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 1);
  EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
}

TEST_F(Messages, RegionsInvalidateTheirBox) {
  HWND h = Top(200, 100);
  HostPumpMessages();
  // The two-pixel frame along the client edge, as a focus change asks for.
  HRGN outer = CreateRectRgn(0, 0, 183, 100), inner = CreateRectRgn(2, 2, 181, 98);
  CombineRgn(outer, outer, inner, RGN_DIFF);
  ASSERT_TRUE(InvalidateRgn(h, outer, FALSE));
  RECT upd;
  ASSERT_TRUE(GetUpdateRect(h, &upd, FALSE));
  EXPECT_EQ(upd.right, 183);
  EXPECT_EQ(upd.bottom, 100);
  ASSERT_TRUE(ValidateRgn(h, outer));
  EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
  EXPECT_FALSE(InvalidateRgn(h, 0x7FFFFFF1u, FALSE));  // not a region
  DeleteObject(outer);
  DeleteObject(inner);
}

TEST_F(Messages, UpdateWindowPaintsAtOnceOnlyWhenInvalid) {
  HWND h = Top();
  HostPumpMessages();
  log.clear();
  UpdateWindow(h);
  EXPECT_EQ(Count(h, WM_PAINT), 0);
  InvalidateRect(h, nullptr, FALSE);
  UpdateWindow(h);
  EXPECT_EQ(Count(h, WM_PAINT), 1);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 1);
}

TEST_F(Messages, SetRedrawOffIgnoresInvalidation) {
  HWND h = Top();
  HostPumpMessages();
  log.clear();
  SendMessage(h, WM_SETREDRAW, FALSE, 0);
  // This invalidation is dropped, not put off: switching redraw on again brings no paint until a
  // new InvalidateRect.
  InvalidateRect(h, nullptr, FALSE);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 0);
  SendMessage(h, WM_SETREDRAW, TRUE, 0);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 0);  // switching it on does not invalidate by itself
  InvalidateRect(h, nullptr, FALSE);
  HostPumpMessages();
  EXPECT_EQ(Count(h, WM_PAINT), 1);
}

TEST_F(Messages, PostedBeforePaintBeforeTimer) {
  HWND h = Top();
  HostPumpMessages();
  // The work is set up in the reverse of the expected order: the timer is due first (20 ms passed,
  // period 10), then the paint, then the post. Delivery follows the kind of message, not its age.
  SetTimer(h, 9, 10, nullptr);
  HostAdvanceClock(20);
  InvalidateRect(h, nullptr, FALSE);
  PostMessage(h, WM_USER, 0, 0);
  log.clear();
  HostPumpMessages();
  EXPECT_EQ(Msgs(h, {WM_USER, WM_PAINT, WM_TIMER}), (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
}

TEST_F(Messages, TimersCoalesceAndStop) {
  HWND h = Top();
  HostPumpMessages();
  ASSERT_EQ(SetTimer(h, 5, 100, nullptr), 5u);
  log.clear();
  HostAdvanceClock(1000);  // ten periods
  HostPumpMessages();
  // A timer does not count the periods it missed: ten of them give one WM_TIMER, and the next
  // needs another 100 ms.
  auto t = Of(WM_TIMER);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].wp, 5u);
  HostAdvanceClock(100);
  HostPumpMessages();
  EXPECT_EQ(Of(WM_TIMER).size(), 2u);
  EXPECT_TRUE(KillTimer(h, 5));
  EXPECT_FALSE(KillTimer(h, 5));
  HostAdvanceClock(1000);
  HostPumpMessages();
  EXPECT_EQ(Of(WM_TIMER).size(), 2u);
}

int g_procCalls = 0;
void CALLBACK_Timer(HWND, UINT, UINT_PTR, DWORD) { ++g_procCalls; }

TEST_F(Messages, TimerProcsAreCalledOnlyForLiveTimers) {
  g_procCalls = 0;
  UINT_PTR id = SetTimer(0, 0, 10, CALLBACK_Timer);
  ASSERT_NE(id, 0u);
  HostAdvanceClock(10);
  HostPumpMessages();
  EXPECT_EQ(g_procCalls, 1);
  KillTimer(0, id);
  // A posted WM_TIMER naming a procedure that is no timer's calls nothing.
  MSG forged{0, WM_TIMER, id, reinterpret_cast<LPARAM>(&CALLBACK_Timer), 0, {}};
  // Dispatching a WM_TIMER calls the procedure in lParam, so DispatchMessage first has to find a
  // running timer that owns it; this one was killed above.
  DispatchMessage(&forged);
  EXPECT_EQ(g_procCalls, 1);
}

TEST_F(Messages, DestroyedWindowsLoseTheirQueuedMessagesAndTimers) {
  HWND h = Top();
  PostMessage(h, WM_USER, 0, 0);
  SetTimer(h, 1, 10, nullptr);
  DestroyWindow(h);
  log.clear();
  HostAdvanceClock(50);
  EXPECT_EQ(HostPumpMessages(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(Messages, GetMessageNeverWaitsForNothing) {
  MSG m;
  HostPumpMessages();
  // No message, no timer: nothing can ever come, so the loop is told to end.
  EXPECT_FALSE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  HWND h = Top();
  HostPumpMessages();
  PostMessage(h, WM_USER, 0, 0);
  PostQuitMessage(3);
  ASSERT_TRUE(GetMessage(&m, 0, 0, 0));  // posted messages first
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
  EXPECT_FALSE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.wParam, 3u);
  // -1 is not zero, so a loop that tests GetMessage for plain truth would go on after this error.
  EXPECT_EQ(GetMessage(nullptr, 0, 0, 0), -1);
}

TEST_F(Messages, ModalLoopWithoutHookEndsAtOnce) {
  HWND owner = Top();
  HWND modal = CreateWindowEx(0, "ZuTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, 0, 0, nullptr);
  // The last argument is the answer for a loop that ends without HostEndModal. With no hook and
  // nothing to wait for, 42 comes straight back.
  EXPECT_EQ(zu::user::RunModalLoop(modal, HOST_MODAL_DIALOG, 42), 42);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

// Carries what NestHook sees back to the test. depth counts hook calls and is not lowered again,
// so 0 marks the outer loop's call and 1 the inner's; the test must reset the struct first.
struct Nest {
  int depth = 0;
  HWND outer = 0, inner = 0;
  INT_PTR innerResult = 0;
  bool ownerDisabledInside = false;
};
Nest g_nest;

void NestHook(HWND modal, UINT, void*) {
  if (g_nest.depth++ == 0) {
    g_nest.outer = modal;
    g_nest.ownerDisabledInside = !IsWindowEnabled(GetWindow(modal, GW_OWNER));
    HWND inner = CreateWindowEx(0, "ZuTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, modal, 0, 0, nullptr);
    // Runs a second loop inside the first one's hook: NestHook is entered again and ends the inner
    // window with 5, and control returns here before the outer one is ended with 7.
    g_nest.innerResult = zu::user::RunModalLoop(inner, HOST_MODAL_DIALOG, -1);
    DestroyWindow(inner);
    HostEndModal(modal, 7);
  } else {
    g_nest.inner = modal;
    EXPECT_EQ(HostGetModalWindow(), modal);
    HostEndModal(modal, 5);
  }
}

TEST_F(Messages, NestedModalLoopsEndCleanly) {
  g_nest = {};
  HWND owner = Top();
  HWND modal = CreateWindowEx(0, "ZuTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, 0, 0, nullptr);
  HostSetModalHook(NestHook, nullptr);
  EXPECT_EQ(zu::user::RunModalLoop(modal, HOST_MODAL_DIALOG, -1), 7);
  EXPECT_EQ(g_nest.innerResult, 5);
  EXPECT_TRUE(g_nest.ownerDisabledInside);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(HostGetModalWindow(), 0u);
}

HWND g_timerOwner;
void TimerHook(HWND modal, UINT, void*) {
  // A person answers later: the owner's timer ticks meanwhile, then the answer comes.
  SetTimer(g_timerOwner, 1, 50, nullptr);
  SetTimer(modal, 2, 200, [](HWND w, UINT, UINT_PTR, DWORD) { HostEndModal(w, IDRETRY); });
  // 60 ms makes the owner's 50 ms timer due but not the 200 ms answer; the other 140 ms have to
  // pass in the loop after the hook returns.
  HostAdvanceClock(60);
}

TEST_F(Messages, TimersFireInsideModalLoops) {
  g_timerOwner = Top();
  HostPumpMessages();
  HWND modal = CreateWindowEx(0, "ZuTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, g_timerOwner, 0, 0, nullptr);
  HostSetModalHook(TimerHook, nullptr);
  log.clear();
  EXPECT_EQ(zu::user::RunModalLoop(modal, HOST_MODAL_DIALOG, -1), IDRETRY);
  EXPECT_GE(Count(g_timerOwner, WM_TIMER), 1);
}

void BusyTimerHook(HWND, UINT, void*) {
  // Only an unrelated repeating timer keeps the loop busy, and the clock runs on.
  SetTimer(g_timerOwner, 3, 10, [](HWND, UINT, UINT_PTR, DWORD) { HostAdvanceClock(1000); });
}

TEST_F(Messages, AModalLoopKeptBusyOnlyByTimersEnds) {
  g_timerOwner = Top();
  HWND modal = CreateWindowEx(0, "ZuTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, g_timerOwner, 0, 0, nullptr);
  HostSetModalHook(BusyTimerHook, nullptr);
  EXPECT_EQ(zu::user::RunModalLoop(modal, HOST_MODAL_DIALOG, -4), -4);
  KillTimer(g_timerOwner, 3);
}

void QuitHook(HWND, UINT, void*) { PostQuitMessage(9); }

TEST_F(Messages, QuitEndsAModalLoopAndStaysForTheOuterLoop) {
  HWND owner = Top();
  HWND modal = CreateWindowEx(0, "ZuTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, 0, 0, nullptr);
  HostSetModalHook(QuitHook, nullptr);
  EXPECT_EQ(zu::user::RunModalLoop(modal, HOST_MODAL_DIALOG, -3), -3);
  MSG m;
  while (GetMessage(&m, 0, 0, 0)) DispatchMessage(&m);
  // GetMessage also answers FALSE with WM_QUIT when nothing can come any more, so the exit code 9
  // is what shows that the posted quit outlived the modal loop.
  EXPECT_EQ(m.wParam, 9u);
}

}  // namespace
