// Windows on a real X server (a private Xvfb): what the screen shows equals the capture,
// and real input (XTEST through xdotool) arrives as messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <zodorodu_host.h>

#include <cairo.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/xloop.h"
#include "display/xserver.h"
#include "platform/user/user.h"

namespace {

using zutest::Differ;
using zutest::Image;
using zutest::Load;
using zutest::RunFor;
using zutest::RunUntil;
using zutest::Tmp;

// One message as TestProc received it. The log keeps arrival order, which the cases rely on when
// they take the first or last match.
struct Msg {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};
// File scope because a window procedure gets no fixture pointer. SetUp empties it, so the
// WM_DESTROY messages logged while TearDown destroys windows don't leak into the next case.
std::vector<Msg> g_log;
// Selects the background colour in TestProc, so a child stands out from its parent in screenshots.
// It is still 0 while CreateWindowEx runs, since it is assigned from the return value.
HWND g_child = 0;

// With h left at 0 a message to whichever window counts; otherwise the handle must match too.
bool Logged(UINT msg, HWND h = 0) {
  for (const Msg& m : g_log)
    if (m.msg == msg && (!h || m.hwnd == h)) return true;
  return false;
}
// Returns the first match as a pointer into g_log. Another push_back may move the vector's
// storage, so use the result only while no messages are being dispatched.
const Msg* Find(UINT msg, HWND h = 0) {
  for (const Msg& m : g_log)
    if (m.msg == msg && (!h || m.hwnd == h)) return &m;
  return nullptr;
}

// Records the input and lifetime messages the cases check, then still hands them to DefWindowProc.
// That matters for WM_CLOSE, whose default handling destroys the window. WM_PAINT is drawn here,
// and not logged.
LRESULT TestProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_KEYDOWN: case WM_KEYUP:
    case WM_CHAR: case WM_SIZE: case WM_CLOSE: case WM_DESTROY: case WM_MOUSEMOVE:
      g_log.push_back(Msg{h, msg, wp, lp});
      break;
    default: break;
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint validates the update region. Without the BeginPaint and EndPaint pair the window
    // would stay invalid and WM_PAINT would keep coming.
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    HBRUSH back = CreateSolidBrush(h == g_child ? RGB(30, 90, 200) : RGB(250, 240, 200));
    FillRect(dc, &rc, back);
    DeleteObject(back);
    HBRUSH mark = CreateSolidBrush(RGB(200, 20, 40));
    RECT m{10, 10, 60, 30};
    FillRect(dc, &m, mark);
    DeleteObject(mark);
    TextOut(dc, 12, 40, "Zodorodu", 8);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProc(h, msg, wp, lp);
}

class XDisplayTest : public zutest::XSuite {
 protected:
  // Starts the server and registers the window class once for the whole suite. If the server
  // doesn't start, the class stays unregistered, and SetUp skips each case before it can create a
  // window.
  static void SetUpTestSuite() {
    if (!StartServer()) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = TestProc;
    wc.lpszClassName = "ZuDisplayTest";
    wc.style = CS_DBLCLKS;
    RegisterClass(&wc);
  }
  void SetUp() override {
    if (!Running()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    // The case that kills the server leaves the process headless, so whatever runs after it, for
    // instance under shuffling or repetition, is skipped here.
    if (HostDisplayKind() != HOST_DISPLAY_X11) GTEST_SKIP() << "the X display went away in an earlier case";
    g_log.clear();
  }
  void TearDown() override {
    // Some cases destroy their windows themselves, and an owned window goes with its owner, which
    // sits earlier in the list. Hence the IsWindow check before each DestroyWindow.
    for (HWND h : made_)
      if (IsWindow(h)) DestroyWindow(h);
    g_child = 0;
  }
  HWND Make(int x, int y, int w, int h, const char* title = "zu display test") {
    HWND top = CreateWindowEx(0, "ZuDisplayTest", title, WS_OVERLAPPED, x, y, w, h, 0, 0, 0, nullptr);
    made_.push_back(top);
    return top;
  }
  // UpdateWindow paints at once instead of waiting for the queue. The pump and the 100 ms of loop
  // then give the server's events time to arrive and be answered before a case looks at the
  // screen.
  void Show(HWND h) {
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
    HostPumpMessages();
    RunFor(100);
  }
  // Grabs the window's pixels from the X server with ImageMagick's import, independently of the
  // library's own capture. Each call overwrites the same file, so load the result before the next
  // shot.
  std::string Shot(HWND h) {
    std::string path = Tmp("shot.png");
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", static_cast<unsigned long>(HostGetNativeWindow(h)));
    EXPECT_EQ(zutest::Run({"import", "-window", id, path}), 0);
    return path;
  }
  std::vector<HWND> made_;
};

TEST_F(XDisplayTest, TheScreenIsTheXScreenAndLayoutsKeepTheirResolution) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
  HDC dc = GetDC(0);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  ReleaseDC(0, dc);
}

TEST_F(XDisplayTest, AShownWindowHasItsXWindowWithItsTitleAndOwner) {
  HWND top = Make(40, 30, 300, 200, "Chart \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(HostGetNativeWindow(top), 0u) << "no X window before it is shown";
  Show(top);
  auto xid = static_cast<::Window>(HostGetNativeWindow(top));
  ASSERT_NE(xid, 0u);
  HWND owned = CreateWindowEx(0, "ZuDisplayTest", "owned", WS_POPUP | WS_CAPTION, 60, 60, 120, 80, top, 0, 0, nullptr);
  made_.push_back(owned);
  Show(owned);
  ::Display* dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  // The length 256 counts 32-bit units, so up to 1024 bytes are read. For UTF8_STRING data n is
  // the byte count, and the buffer belongs to Xlib's allocator, hence XFree.
  XGetWindowProperty(dpy, xid, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 256, False,
                     XInternAtom(dpy, "UTF8_STRING", False), &type, &format, &n, &after, &data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), n), "Chart \xC3\xA9t\xC3\xA9");
  XFree(data);
  SetWindowText(top, "renamed");
  HostPumpMessages();
  char* name = nullptr;
  // The new title was sent over the library's connection and is read over this one, so the pump
  // comes first.
  XSync(dpy, False);
  XFetchName(dpy, xid, &name);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "renamed");
  XFree(name);
  ::Window owner = 0;
  XGetTransientForHint(dpy, static_cast<::Window>(HostGetNativeWindow(owned)), &owner);
  EXPECT_EQ(owner, xid);
  XWindowAttributes a;
  XGetWindowAttributes(dpy, xid, &a);
  EXPECT_EQ(a.width, 300);
  EXPECT_EQ(a.height, 200);
  EXPECT_EQ(a.map_state, IsViewable);
  // Hiding unmaps the X window but must keep it: the same xid is queried again below.
  ShowWindow(top, SW_HIDE);
  HostPumpMessages();
  XSync(dpy, False);
  XGetWindowAttributes(dpy, xid, &a);
  EXPECT_NE(a.map_state, IsViewable);
  XCloseDisplay(dpy);
}

TEST_F(XDisplayTest, AScreenshotEqualsTheCaptureAlsoAfterTheWindowWasCovered) {
  HWND top = Make(100, 100, 320, 240);
  g_child = CreateWindowEx(0, "ZuDisplayTest", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 150, 80, 120, 100, top, 0, 0,
                           nullptr);
  Show(top);
  std::string capture = Tmp("capture.png");
  ASSERT_TRUE(HostCaptureWindowPNG(top, capture.c_str()));
  // Kept in memory as the reference for the later comparisons, because capture.png is overwritten
  // after the child moves.
  Image want = Load(capture);
  EXPECT_EQ(Differ(Load(Shot(top)), want), 0);

  // Another program's window covers the chart and goes away: Expose is answered from the
  // surfaces, with no painting asked of the program.
  ::Display* dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  XSetWindowAttributes a{};
  // Override-redirect keeps a window manager from placing or framing the cover. It spans 80..480
  // by 80..380 and so hides the whole window at 100..420 by 100..340.
  a.override_redirect = True;
  a.background_pixel = 0x00FF00;
  ::Window cover = XCreateWindow(dpy, DefaultRootWindow(dpy), 80, 80, 400, 300, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(dpy, cover);
  XSync(dpy, False);
  RunFor(100);
  XDestroyWindow(dpy, cover);
  XSync(dpy, False);
  XCloseDisplay(dpy);
  g_log.clear();
  RunFor(200);
  EXPECT_EQ(Differ(Load(Shot(top)), want), 0);

  // A program's change shows after its painting.
  MoveWindow(g_child, 20, 120, 90, 60, TRUE);
  UpdateWindow(top);
  RunFor(100);
  ASSERT_TRUE(HostCaptureWindowPNG(top, capture.c_str()));
  Image moved = Load(capture);
  // Shows that the move really changed the picture, so the equality below isn't just comparing the
  // old image with itself.
  EXPECT_NE(Differ(moved, want), 0);
  EXPECT_EQ(Differ(Load(Shot(top)), moved), 0);
}

TEST_F(XDisplayTest, RealClicksAndKeysArriveAsMessagesOfTheWindowUnderThePointerAndTheFocus) {
  if (!zutest::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  HWND top = Make(200, 150, 300, 200);
  g_child = CreateWindowEx(0, "ZuDisplayTest", "", WS_CHILD | WS_VISIBLE, 50, 40, 100, 80, top, 0, 0, nullptr);
  Show(top);
  // Keys follow the focus, not the pointer, so the child needs the focus for the key checks below.
  SetFocus(g_child);
  char id[32];
  std::snprintf(id, sizeof id, "%lu", static_cast<unsigned long>(HostGetNativeWindow(top)));
  // xdotool runs beside the loop, which must keep answering while it works.
  pid_t p = zutest::Spawn({"xdotool", "windowfocus", "--sync", id, "mousemove", "260", "200", "click", "1", "key",
                           "a", "key", "F5", "type", "\xC3\xA9"});
  ASSERT_GT(p, 0);
  int status = -1;
  bool xdoDone = false;
  EXPECT_TRUE(RunUntil([&] {
    // The flag stops waitpid from being called again once the process is reaped. g_log.back() is
    // reached only after the Logged checks, so the log can't be empty there.
    if (!xdoDone && waitpid(p, &status, WNOHANG) == p) xdoDone = true;
    return xdoDone && Logged(WM_LBUTTONUP) && Logged(WM_KEYUP) && Find(WM_CHAR) && g_log.back().msg != WM_KEYDOWN;
  }));
  // After a timeout xdotool is still to be reaped; this blocks until it ends.
  if (!xdoDone) waitpid(p, &status, 0);
  RunFor(200);
  const Msg* down = Find(WM_LBUTTONDOWN);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->hwnd, g_child);
  // The pointer is at 260,200 on the screen. Taking off the top window's origin 200,150 and the
  // child's offset 50,40 leaves 10,10 in the child's client coordinates.
  EXPECT_EQ(GET_X_LPARAM(down->lp), 260 - 200 - 50);
  EXPECT_EQ(GET_Y_LPARAM(down->lp), 200 - 150 - 40);

  std::vector<const Msg*> keys;
  std::string chars;
  for (const Msg& m : g_log) {
    if (m.msg == WM_KEYDOWN) keys.push_back(&m);
    // Each WM_CHAR adds one byte, so a character of two UTF-8 bytes takes two messages.
    if (m.msg == WM_CHAR) chars += static_cast<char>(m.wp);
  }
  // A lower bound, since typing the last character may add key presses of its own after A and F5.
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0]->wp, static_cast<WPARAM>('A'));
  EXPECT_EQ(keys[0]->hwnd, g_child);
  EXPECT_EQ(keys[1]->wp, static_cast<WPARAM>(VK_F1 + 4));
  // lParam: repeat count 1, the scan code (X keycode - 8), no transition bits on a press.
  DWORD lp = static_cast<DWORD>(keys[0]->lp);
  EXPECT_EQ(lp & 0xFFFF, 1u);
  EXPECT_NE((lp >> 16) & 0xFF, 0u);
  EXPECT_EQ(lp >> 30, 0u);
  const Msg* up = Find(WM_KEYUP);
  ASSERT_NE(up, nullptr);
  // On a release bit 30 (key was down before) and bit 31 (transition) are both set, which gives 3.
  EXPECT_EQ(static_cast<DWORD>(up->lp) >> 30, 3u);
  // 'a' from the key, then the UTF-8 bytes of a character no US key types.
  EXPECT_EQ(chars, "a\xC3\xA9");
}

TEST_F(XDisplayTest, AResizeFromOutsideFollowsThePersonsResizePath) {
  if (!zutest::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  HWND top = Make(10, 10, 300, 200);
  Show(top);
  std::string id = std::to_string(HostGetNativeWindow(top));
  pid_t p = zutest::Spawn({"xdotool", "windowsize", id, "420", "330"});
  ASSERT_GT(p, 0);
  EXPECT_TRUE(RunUntil([&] {
    RECT r;
    GetWindowRect(top, &r);
    return r.right - r.left == 420 && r.bottom - r.top == 330;
  }));
  waitpid(p, nullptr, 0);
  const Msg* size = nullptr;
  // Showing the window may already have logged a WM_SIZE, so the loop keeps the last one.
  for (const Msg& m : g_log)
    if (m.msg == WM_SIZE && m.hwnd == top) size = &m;
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(LOWORD(size->lp), 420);
  EXPECT_EQ(HIWORD(size->lp), 330);
  RunFor(100);
  std::string capture = Tmp("capture.png");
  ASSERT_TRUE(HostCaptureWindowPNG(top, capture.c_str()));
  EXPECT_EQ(Differ(Load(Shot(top)), Load(capture)), 0);
}

TEST_F(XDisplayTest, WmDeleteWindowClosesThroughWmClose) {
  HWND top = Make(10, 10, 200, 100);
  Show(top);
  ::Display* dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<::Window>(HostGetNativeWindow(top));
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  // A WM_PROTOCOLS message carries the protocol atom in the first data item and a timestamp in the
  // second.
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // here the library's connection.
  XSendEvent(dpy, e.xclient.window, False, NoEventMask, &e);
  XSync(dpy, False);
  XCloseDisplay(dpy);
  EXPECT_TRUE(RunUntil([&] { return !IsWindow(top); }));
  EXPECT_TRUE(Logged(WM_CLOSE, top));
  EXPECT_TRUE(Logged(WM_DESTROY, top));
}

TEST_F(XDisplayTest, AnXWindowDestroyedFromOutsideDestroysItsWindowAndTheHostGoesOn) {
  if (!zutest::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  HWND top = Make(10, 10, 200, 100);
  g_child = CreateWindowEx(0, "ZuDisplayTest", "", WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, top, 0, 0, nullptr);
  HWND child = g_child;
  Show(top);
  pid_t p = zutest::Spawn({"xdotool", "windowclose", std::to_string(HostGetNativeWindow(top))});
  ASSERT_GT(p, 0);
  EXPECT_TRUE(RunUntil([&] { return !IsWindow(top); }));
  waitpid(p, nullptr, 0);
  EXPECT_TRUE(Logged(WM_DESTROY, top));
  EXPECT_TRUE(Logged(WM_DESTROY, child));
  // The X window is already gone, so there is no close request for the program to answer, only the
  // destruction.
  EXPECT_FALSE(Logged(WM_CLOSE, top));
  HWND next = Make(10, 10, 200, 100);
  Show(next);
  EXPECT_NE(HostGetNativeWindow(next), 0u);
  EXPECT_EQ(HostDisplayKind(), HOST_DISPLAY_X11);
}

TEST_F(XDisplayTest, AModalLoopMarksItsWindowModalForItsTime) {
  HWND top = Make(10, 10, 300, 200);
  Show(top);
  HWND dialog = CreateWindowEx(0, "ZuDisplayTest", "dialog", WS_POPUP | WS_CAPTION, 40, 40, 150, 100, top, 0, 0, nullptr);
  made_.push_back(dialog);
  Show(dialog);
  // Static because the timer callback must convert to a plain function pointer and so can't
  // capture locals. The values are set anew below on each run.
  static ::Display* dpy;
  static HWND s_dialog;
  static bool s_marked;
  dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  s_dialog = dialog;
  s_marked = false;
  auto modalState = [](HWND h) {
    Atom type;
    int format;
    unsigned long n = 0, after;
    unsigned char* data = nullptr;
    XSync(dpy, False);
    XGetWindowProperty(dpy, static_cast<::Window>(HostGetNativeWindow(h)), XInternAtom(dpy, "_NET_WM_STATE", False), 0,
                       8, False, XA_ATOM, &type, &format, &n, &after, &data);
    // A missing property leaves data null and counts as not modal. Xlib returns 32-bit items as
    // longs, which is why the buffer can be read as Atoms.
    bool modal = data && n == 1 && reinterpret_cast<Atom*>(data)[0] == XInternAtom(dpy, "_NET_WM_STATE_MODAL", False);
    if (data) XFree(data);
    return modal;
  };
  // The unary plus turns the captureless lambda into a function pointer, which the timer callback
  // can reach through this static.
  static bool (*check)(HWND) = +modalState;
  EXPECT_FALSE(check(dialog));
  // The loop waits for the person; a timer looks at the window and ends it.
  SetTimer(0, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    // Makes the timer one-shot. The 7 passed to EndModalLoop comes back as RunModalLoop's result.
    KillTimer(0, id);
    s_marked = check(s_dialog);
    zu::user::EndModalLoop(s_dialog, 7);
  });
  EXPECT_EQ(zu::user::RunModalLoop(dialog, HOST_MODAL_DIALOG, -1), 7);
  EXPECT_TRUE(s_marked);
  // The state goes to the server over the library's own connection; this one may ask first.
  bool cleared = false;
  // Up to 100 tries with 10 ms pauses, so about a second before the check fails.
  for (int i = 0; i < 100 && !cleared; ++i) {
    HostPumpMessages();
    cleared = !check(dialog);
    if (!cleared) usleep(10000);
  }
  EXPECT_TRUE(cleared);
  XCloseDisplay(dpy);
}

// Last in the file: the server goes away, the process stays and is headless from then on.
TEST_F(XDisplayTest, ZLosingTheServerLeavesTheHostRunningHeadless) {
  HWND top = Make(10, 10, 200, 100);
  Show(top);
  std::vector<std::string> debug;
  HostSetDebugCallback([](const char* text, void* u) { static_cast<std::vector<std::string>*>(u)->push_back(text); },
                       &debug);
  server_->Kill();
  // Gives the loop something to paint while the server is gone.
  InvalidateRect(top, nullptr, TRUE);
  RunFor(100);
  HostPumpMessages();
  EXPECT_EQ(HostDisplayKind(), HOST_DISPLAY_HEADLESS);
  EXPECT_EQ(HostGetNativeWindow(top), 0u);
  // The screen width is now the headless one, 1024, no longer the X server's 1280.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  int lost = 0;
  for (const std::string& t : debug) lost += t.find("X connection is lost") != std::string::npos;
  EXPECT_EQ(lost, 1);
  std::string capture = Tmp("after.png");
  // Capturing still works without a server or an X window.
  EXPECT_TRUE(HostCaptureWindowPNG(top, capture.c_str()));
  // The callback holds a pointer to the local debug vector, so it must be removed before the
  // vector goes out of scope.
  HostSetDebugCallback(nullptr, nullptr);
}

}  // namespace
