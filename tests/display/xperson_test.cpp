// What a person does with our windows on a real X server (a private Xvfb, real input from
// xdotool): the caption we draw, cursors, pointer grabs, activation by the keyboard focus,
// and the modifier keys the server knows.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/xloop.h"
#include "display/xserver.h"
#include "platform/display/cursors.h"
#include "platform/kernel/resfile.h"

namespace {

using zutest::RunFor;
using zutest::RunUntil;
using zutest::XdoUntil;

// One message as PersonProc received it. The tests drive the windows with xdotool, let the loop
// run until a condition holds, and then search the log of these. Only the kinds listed in
// PersonProc's first case are recorded, so the absence of any other kind proves nothing.
struct Msg {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};
// Shared by all windows of the test class. SetUp empties it, and tests empty it again between
// phases. Find hands out pointers into it, which a clear or a further message can invalidate, so
// read what Find returned before the loop runs again.
std::vector<Msg> g_log;
// While this is 0 a child leaves WM_SETCURSOR to the default handling.
HCURSOR g_childCursor = 0;  // what the child sets on WM_SETCURSOR

// Returns the earliest match, not the latest, so a test that repeats an action has to clear the
// log first. With `h` 0 a message to any window matches.
const Msg* Find(UINT msg, HWND h = 0) {
  for (const Msg& m : g_log)
    if (m.msg == msg && (!h || m.hwnd == h)) return &m;
  return nullptr;
}

LRESULT PersonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_NCLBUTTONDOWN: case WM_ACTIVATE: case WM_SETFOCUS:
    case WM_KILLFOCUS: case WM_MOVE: case WM_CAPTURECHANGED: case WM_SYSCOMMAND: case WM_CLOSE: case WM_HSCROLL:
    case WM_SIZE:
      // Recorded and then passed on: the caption move, the border resize, the scroll bar and the
      // close all come from DefWindowProc, so returning here would stop what the tests look at.
      g_log.push_back(Msg{h, msg, wp, lp});
      break;
    case WM_SETCURSOR:
      if (g_childCursor && (GetWindowLong(h, GWL_STYLE) & WS_CHILD)) {
        SetCursor(g_childCursor);
        // TRUE ends the handling of the message; going on to DefWindowProc could put the class
        // cursor back.
        return TRUE;
      }
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint marks the window as painted. Without it WM_PAINT would keep coming and the
      // loops that wait in the tests would stay busy.
      HDC dc = BeginPaint(h, &ps);
      RECT rc;
      GetClientRect(h, &rc);
      HBRUSH b = CreateSolidBrush((GetWindowLong(h, GWL_STYLE) & WS_CHILD) ? RGB(40, 120, 60) : RGB(240, 235, 220));
      FillRect(dc, &rc, b);
      DeleteObject(b);
      EndPaint(h, &ps);
      return 0;
    }
    default: break;
  }
  return DefWindowProc(h, msg, wp, lp);
}

// Fixture that plays two parts: it makes the library's windows, and through an X connection of its
// own it acts as another program that owns windows, grabs the pointer and asks the server what is
// really there.
class XPerson : public zutest::XSuite {
 protected:
  static void SetUpTestSuite() {
    // Without a server nothing is registered; SetUp then skips each test.
    if (!StartServer()) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = PersonProc;
    wc.lpszClassName = "ZuPersonTest";
    // A crosshair, so that the client area's cursor can be told from the arrow shown over the
    // caption.
    wc.hCursor = LoadCursor(0, IDC_CROSS);
    RegisterClass(&wc);
  }
  void SetUp() override {
    if (!Running()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    if (!zutest::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_EQ(HostDisplayKind(), HOST_DISPLAY_X11);
    // Opened after the skips, so dpy_ is still null in TearDown when a test was skipped.
    dpy_ = XOpenDisplay(nullptr);
    ASSERT_NE(dpy_, nullptr);
    g_log.clear();
  }
  void TearDown() override {
    // Tests may already have closed a window themselves, as the close box test does, hence the
    // IsWindow check. Children are not listed; they go with their parent.
    for (HWND h : made_)
      if (IsWindow(h)) DestroyWindow(h);
    g_childCursor = 0;
    // Closing the connection also destroys the windows that Other made on it.
    if (dpy_) XCloseDisplay(dpy_);
  }
  HWND Top(DWORD style, int x, int y, int w, int h) {
    HWND top = CreateWindowEx(0, "ZuPersonTest", "person", style, x, y, w, h, 0, 0, 0, nullptr);
    // Remembered so that TearDown destroys it even when an ASSERT leaves the test early.
    made_.push_back(top);
    return top;
  }
  HWND Child(HWND parent, int x, int y, int w, int h) {
    return CreateWindowEx(0, "ZuPersonTest", "", WS_CHILD | WS_VISIBLE, x, y, w, h, parent, 0, 0, nullptr);
  }
  void Show(HWND h) {
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
    // Lets the loop handle the mapping and first exposure, so that input and screenshots find the
    // window already there.
    RunFor(100);
  }
  // The X window id in decimal, the form in which xdotool and import take it.
  static std::string Id(HWND h) { return std::to_string(HostGetNativeWindow(h)); }
  // A window of another program: somewhere else for the keyboard and the pointer.
  ::Window Other(int x, int y, int w, int h, Cursor cursor = None) {
    XSetWindowAttributes a{};
    // Override-redirect keeps a window manager from moving, framing or focusing the window. A
    // `cursor` of None makes it show its parent's cursor.
    a.override_redirect = True;
    a.background_pixel = 0x808080;
    a.cursor = cursor;
    ::Window win = XCreateWindow(dpy_, DefaultRootWindow(dpy_), x, y, w, h, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel | CWCursor, &a);
    XMapRaised(dpy_, win);
    // Requests wait in this connection's buffer. The sync makes sure the server has the window
    // before xdotool, which is a separate client, is told its id.
    XSync(dpy_, False);
    return win;
  }

 public:
  // Whether another client could take the pointer now (it is given back at once).
  bool PointerFree() {
    // The grab fails while another client holds the pointer. This works only because dpy_ is not
    // the library's connection: a client can always replace its own grab. The method is public
    // because the popup menu test calls it through an XPerson pointer from a hook, which protected
    // access would not allow.
    int r = XGrabPointer(dpy_, DefaultRootWindow(dpy_), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                         None, CurrentTime);
    if (r == GrabSuccess) XUngrabPointer(dpy_, CurrentTime);
    // Sends the ungrab now. Left in the buffer, it would keep the pointer with this connection and
    // our windows would get no mouse input.
    XSync(dpy_, False);
    return r == GrabSuccess;
  }

 protected:
  ::Display* dpy_ = nullptr;
  std::vector<HWND> made_;
};

// Follows one window through a drag by its caption, a click in its client area at the new place,
// and the loss of the keyboard. Screenshots are compared with the library's own capture before and
// after, so both the drawing and what reaches the screen are covered.
TEST_F(XPerson, OurCaptionTakesThePressAndADragOnItMovesTheWindow) {
  HWND top = Top(WS_OVERLAPPED | WS_CAPTION, 100, 100, 300, 200);
  Show(top);
  // The frame and caption are ours: the client area starts below them, and the screen shows
  // what the capture draws.
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  EXPECT_EQ(origin.x, 100 + GetSystemMetrics(SM_CXDLGFRAME));
  EXPECT_EQ(origin.y, 100 + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION));
  std::string capture = zutest::Tmp("caption.png"), shot = zutest::Tmp("caption-shot.png");
  ASSERT_TRUE(HostCaptureWindowPNG(top, capture.c_str()));
  ASSERT_EQ(zutest::Run({"import", "-window", Id(top), shot}), 0);
  // Kept until the end of the test, where the inactive caption has to differ from it.
  zutest::Image active = zutest::Load(capture);
  EXPECT_EQ(zutest::Differ(zutest::Load(shot), active), 0);

  auto moved = [&] {
    RECT r;
    GetWindowRect(top, &r);
    // The pointer goes from (150, 110) to (270, 170), that is by 120 and 60, so the corner goes
    // from (100, 100) to (220, 160).
    return r.left == 220 && r.top == 160;
  };
  EXPECT_TRUE(XdoUntil({"mousemove", "150", "110", "mousedown", "1", "mousemove", "210", "140", "mousemove", "270",
                        "170", "mouseup", "1"},
                       moved));
  const Msg* press = Find(WM_NCLBUTTONDOWN, top);
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->wp, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(GET_X_LPARAM(press->lp), 150);
  EXPECT_EQ(GET_Y_LPARAM(press->lp), 110);
  EXPECT_EQ(Find(WM_LBUTTONDOWN), nullptr) << "the press was the caption's";
  EXPECT_EQ(Find(WM_LBUTTONUP), nullptr) << "the release ended the move";
  EXPECT_NE(Find(WM_MOVE, top), nullptr);
  EXPECT_EQ(GetCapture(), 0u);
  EXPECT_TRUE(PointerFree());
  // The pointer is still over the caption here, because the window moved along with it.
  EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW)) << "the class cursor is the client area's";
  RunFor(100);
  // The X window is where the layer says.
  int x = -1, y = -1;
  ::Window child;
  // Asks the server itself, on the second connection, where the window's corner lies on the root
  // window. GetWindowRect alone would only repeat what the library believes.
  XTranslateCoordinates(dpy_, static_cast<::Window>(HostGetNativeWindow(top)), DefaultRootWindow(dpy_), 0, 0, &x, &y,
                        &child);
  EXPECT_EQ(x, 220);
  EXPECT_EQ(y, 160);
  // A press in the client area of the moved window is an ordinary press there.
  EXPECT_TRUE(XdoUntil({"mousemove", "300", "260", "click", "1"}, [] { return Find(WM_LBUTTONUP) != nullptr; }));
  // The log was not cleared after the drag, but the checks above found no client button messages
  // in it, so this is the new click's press.
  const Msg* down = Find(WM_LBUTTONDOWN, top);
  ASSERT_NE(down, nullptr);
  POINT o{0, 0};
  ClientToScreen(top, &o);
  EXPECT_EQ(GET_X_LPARAM(down->lp), 300 - o.x);
  EXPECT_EQ(GET_Y_LPARAM(down->lp), 260 - o.y);

  // The keyboard goes to another program: the caption shows an inactive window, on the
  // screen as in the capture.
  ::Window other = Other(700, 600, 100, 100);
  // The window gets the keyboard first, so that the next step really takes it away. With --sync
  // xdotool waits for the focus itself, which leaves no further condition to test.
  EXPECT_TRUE(XdoUntil({"windowfocus", "--sync", Id(top)}, [] { return true; }));
  EXPECT_TRUE(XdoUntil({"windowfocus", "--sync", std::to_string(other)}, [&] { return GetActiveWindow() == 0; }));
  RunFor(50);
  ASSERT_TRUE(HostCaptureWindowPNG(top, capture.c_str()));
  ASSERT_EQ(zutest::Run({"import", "-window", Id(top), shot}), 0);
  zutest::Image inactive = zutest::Load(capture);
  EXPECT_EQ(zutest::Differ(zutest::Load(shot), inactive), 0);
  // The comparison of screen and capture would also pass if the caption never changed, so the two
  // states are compared as well.
  EXPECT_GT(zutest::Differ(inactive, active), 0) << "the caption looks the same inactive";
}

// The cursor image the server shows now.
struct CursorShot {
  // All zero and empty when the server gives no image, which a test can detect by the width.
  int width = 0, height = 0, hotX = 0, hotY = 0;
  std::vector<uint32_t> argb;
  bool operator==(const CursorShot& o) const {
    return width == o.width && height == o.height && hotX == o.hotX && hotY == o.hotY && argb == o.argb;
  }
};
CursorShot ShownCursor(::Display* dpy) {
  CursorShot c;
  XFixesCursorImage* im = XFixesGetCursorImage(dpy);
  if (!im) return c;
  c.width = im->width;
  c.height = im->height;
  c.hotX = im->xhot;
  c.hotY = im->yhot;
  // XFixes stores each 32-bit ARGB pixel in an unsigned long, which may be 64 bits wide, so the
  // pixels are converted one by one and not copied as a block.
  for (int i = 0; i < im->width * im->height; ++i) c.argb.push_back(static_cast<uint32_t>(im->pixels[i]));
  XFree(im);
  return c;
}

// The library's cursor resources, from their source text.
std::shared_ptr<zu::kernel::ResourceSet> LibraryCursors() {
  std::ifstream in(std::string(ZU_SOURCE_DIR) + "/src/resources/cursors.rc");
  std::stringstream text;
  text << in.rdbuf();
  std::string rc = text.str();
  // The file wraps its text in a C++ raw string literal. The opening mark is 7 characters long, so
  // the text starts at from + 7 and ends just before the closing mark. A file that cannot be read
  // gives empty text, no mark is found, and the result is nullptr.
  size_t from = rc.find("R\"ZURC("), to = rc.rfind(")ZURC\"");
  auto set = std::make_shared<zu::kernel::ResourceSet>();
  std::string error;
  if (from == std::string::npos || to == std::string::npos ||
      !zu::kernel::ParseResources(rc.substr(from + 7, to - from - 7), set.get(), &error))
    return nullptr;
  return set;
}

// Checks the cursor at the server, not only through GetCursor: first a font cursor from the window
// class, then image cursors set by the child, then hiding and showing.
TEST_F(XPerson, TheCursorFollowsSetCursorAsAFontCursorOrAnImageWithoutInversion) {
  int event, error;
  ASSERT_TRUE(XFixesQueryExtension(dpy_, &event, &error));
  int major = 4, minor = 0;
  XFixesQueryVersion(dpy_, &major, &minor);
  auto cursors = LibraryCursors();
  ASSERT_NE(cursors, nullptr);
  // And one of the test's own with pixels that invert the screen: a ring around them.
  zu::kernel::CursorImage ring{6, 6, 2, 3, std::vector<unsigned char>(36, zu::kernel::CursorImage::kTransparent)};
  // Rows are 6 pixels wide. Indices 0 to 5 and 30 to 35 are the top and bottom rows, in white. 13
  // to 16 and 19 to 22 are columns 1 to 4 of rows 2 and 3, the inverting block. The rest stays
  // transparent.
  for (int i = 0; i < 6; ++i) ring.pixels[i] = ring.pixels[30 + i] = zu::kernel::CursorImage::kWhite;
  for (int i = 13; i < 17; ++i) ring.pixels[i] = ring.pixels[i + 6] = zu::kernel::CursorImage::kInvert;
  // Stored under a resource id, so that LoadCursor finds it the same way as the library's cursors.
  cursors->cursors[1599] = ring;
  const HMODULE module = zu::kernel::LibraryModule();
  ASSERT_TRUE(zu::kernel::SetModuleResources(module, cursors));

  // What the server shows for the crosshair font cursor, over a window of the test's.
  Cursor cross = XCreateFontCursor(dpy_, XC_crosshair);
  Other(800, 100, 100, 100, cross);
  ASSERT_EQ(zutest::Run({"xdotool", "mousemove", "850", "150"}), 0);
  XSync(dpy_, False);
  // The reference comes from this same server, so the test needs no knowledge of how its cursor
  // font draws a crosshair.
  CursorShot want = ShownCursor(dpy_);
  ASSERT_GT(want.width, 0);

  HWND top = Top(WS_OVERLAPPED, 100, 100, 300, 200);
  ASSERT_NE(Child(top, 150, 50, 100, 100), 0u);  // over 250..350, 150..250 of the screen
  Show(top);
  HCURSOR classCursor = LoadCursor(0, IDC_CROSS);
  // (130, 130) is inside the top window but left of and above the child, so the class cursor
  // applies.
  EXPECT_TRUE(XdoUntil({"mousemove", "130", "130"}, [&] { return GetCursor() == classCursor; }));
  RunFor(50);
  EXPECT_TRUE(ShownCursor(dpy_) == want) << "the class cursor over the client area";

  // The child's own: cursor resources are images, and the pixels that would invert the
  // screen are black.
  struct Case {
    UINT id;
    int x, y;
  };
  // All points lie inside the child, and each differs from the one before, so the pointer really
  // moves and WM_SETCURSOR is sent again. The order matters: the check after ShowCursor(TRUE)
  // expects 1582, the last one set.
  const Case cases[] = {{1580, 280, 180}, {1581, 300, 200}, {1599, 310, 210}, {1582, 290, 190}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const zu::kernel::CursorImage& image = cursors->cursors.at(c.id);
    g_childCursor = LoadCursor(module, MAKEINTRESOURCE(c.id));
    ASSERT_NE(g_childCursor, 0u);
    EXPECT_TRUE(XdoUntil({"mousemove", std::to_string(c.x), std::to_string(c.y)},
                         [&] { return GetCursor() == g_childCursor; }));
    RunFor(50);
    CursorShot shown = ShownCursor(dpy_);
    EXPECT_EQ(shown.width, image.width);
    EXPECT_EQ(shown.height, image.height);
    EXPECT_EQ(shown.hotX, image.hotX);
    EXPECT_EQ(shown.hotY, image.hotY);
    EXPECT_EQ(shown.argb, zu::display::CursorArgb(image));
    for (size_t i = 0; i < image.pixels.size() && i < shown.argb.size(); ++i)
      if (image.pixels[i] == zu::kernel::CursorImage::kInvert) {
        // The comparison above relies on the library's own conversion, so the inverting pixels are
        // also held against a fixed value, opaque black.
        EXPECT_EQ(shown.argb[i], 0xFF000000u) << i;
      }
  }
  // Hidden: nothing shows.
  ShowCursor(FALSE);
  RunFor(50);
  CursorShot hidden = ShownCursor(dpy_);
  // The top byte is alpha. The server may report a blank image of any size, so only transparency
  // is required.
  for (uint32_t p : hidden.argb) EXPECT_EQ(p >> 24, 0u);
  // ShowCursor keeps a count, so the FALSE above has to be balanced or the cursor would stay
  // hidden for later tests.
  ShowCursor(TRUE);
  RunFor(50);
  EXPECT_EQ(ShownCursor(dpy_).argb, zu::display::CursorArgb(cursors->cursors.at(1582)));
  XFreeCursor(dpy_, cross);
}

// Uses plain TEST, not the fixture, because both functions are pure mappings that need no server.
// The id 4711 is not a standard cursor and shows the fallback to the arrow.
TEST(CursorMaps, StandardCursorsHaveTheirFontCursorsAndInvertedPixelsTurnBlack) {
  const std::pair<unsigned, unsigned> standard[] = {
      {32512, XC_left_ptr},  {32513, XC_xterm},    {32514, XC_watch},        {32515, XC_crosshair},
      {32644, XC_sb_h_double_arrow}, {32645, XC_sb_v_double_arrow}, {32646, XC_fleur}, {32649, XC_hand2},
      {32648, XC_X_cursor},  {4711, XC_left_ptr}};
  for (auto [idc, shape] : standard) EXPECT_EQ(zu::display::FontCursorShape(idc), shape) << idc;
  // One pixel of each code: 0 becomes fully transparent, 2 opaque white, and both 1 and 3 opaque
  // black.
  zu::kernel::CursorImage im{4, 1, 0, 0, {0, 1, 2, 3}};
  EXPECT_EQ(zu::display::CursorArgb(im), (std::vector<uint32_t>{0, 0xFF000000u, 0xFFFFFFFFu, 0xFF000000u}));
}

// Tests the pointer grab from outside: PointerFree has to fail while a window has the capture or a
// menu is open, and to succeed again afterwards.
TEST_F(XPerson, CaptureAndAnOpenPopupMenuHoldThePointer) {
  HWND top = Top(WS_OVERLAPPED, 100, 100, 300, 200);
  HWND child = Child(top, 20, 20, 100, 80);
  Show(top);
  EXPECT_TRUE(PointerFree());
  SetCapture(child);
  RunFor(20);
  EXPECT_FALSE(PointerFree());
  // A click far outside still goes to the capture window, in its client coordinates.
  EXPECT_TRUE(XdoUntil({"mousemove", "900", "800", "click", "1"}, [] { return Find(WM_LBUTTONUP) != nullptr; }));
  const Msg* down = Find(WM_LBUTTONDOWN);
  ASSERT_NE(down, nullptr);
  // Find was called without a window, so this also shows that no other window got the press first.
  EXPECT_EQ(down->hwnd, child);
  POINT o{0, 0};
  ClientToScreen(child, &o);
  EXPECT_EQ(GET_X_LPARAM(down->lp), 900 - o.x);
  EXPECT_EQ(GET_Y_LPARAM(down->lp), 800 - o.y);
  ReleaseCapture();
  RunFor(20);
  EXPECT_TRUE(PointerFree());

  // The menu holds it while it is open; a press outside it closes it and gives it back.
  static XPerson* self;
  static bool heldWhileOpen, timedOut;
  static pid_t xdo;
  // The hook and the timer callback are plain function pointers and cannot capture, so they share
  // statics with the test. These are set again here because statics keep their values when the
  // test is repeated in one process.
  self = this;
  heldWhileOpen = timedOut = false;
  xdo = -1;
  HostSetModalHook(
      [](HWND modal, UINT kind, void*) {
        if (kind != HOST_MODAL_POPUPMENU) return;
        heldWhileOpen = !self->PointerFree();
        // TrackPopupMenu returns only when the menu closes. If the click gets lost, this timer
        // closes the menu and timedOut makes the test fail instead of hang. A timer without a
        // window gets its id from the system, so the callback uses the one passed to it.
        SetTimer(0, 0, 20000, [](HWND, UINT, UINT_PTR id, DWORD) {
          KillTimer(0, id);
          timedOut = true;
          HostEndModal(HostGetModalWindow(), 0);
        });
        // Started without waiting, since the menu needs its own loop running to see the click.
        xdo = zutest::Spawn({"xdotool", "mousemove", "1000", "900", "click", "1"});
      },
      nullptr);
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 101, "First");
  AppendMenu(menu, MF_STRING, 102, "Second");
  // With TPM_RETURNCMD the result is the chosen item's id, or 0 when the menu closes without a
  // choice.
  BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD, 150, 150, 0, top, nullptr);
  HostSetModalHook(nullptr, nullptr);
  // Collects the finished xdotool process, so that it does not remain as a zombie.
  if (xdo > 0) waitpid(xdo, nullptr, 0);
  DestroyMenu(menu);
  EXPECT_TRUE(heldWhileOpen);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(chosen, 0);
  RunFor(20);
  EXPECT_TRUE(PointerFree());
}

TEST_F(XPerson, TheKeyboardFocusActivatesTheWindowAndGivesTheFocusBackToItsControl) {
  HWND top = Top(WS_OVERLAPPED, 100, 100, 300, 200);
  HWND first = Child(top, 10, 10, 80, 60);
  HWND second = Child(top, 120, 10, 80, 60);
  Show(top);
  // Focus goes to one child and then the other, so that giving it back to `second` shows that the
  // last focus is remembered, not just the first child taken.
  SetFocus(first);
  SetFocus(second);
  ::Window other = Other(600, 600, 100, 100);
  std::string otherId = std::to_string(other);
  EXPECT_TRUE(XdoUntil({"windowfocus", "--sync", Id(top)}, [] { return true; }));
  RunFor(50);
  EXPECT_EQ(GetActiveWindow(), top);
  EXPECT_EQ(GetFocus(), second);

  // Find returns the oldest match, so the activation just logged must go before the deactivation
  // is looked for.
  g_log.clear();
  EXPECT_TRUE(XdoUntil({"windowfocus", "--sync", otherId}, [] { return GetActiveWindow() == 0; }));
  const Msg* off = Find(WM_ACTIVATE, top);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(LOWORD(off->wp), 0u /* WA_INACTIVE */);
  EXPECT_EQ(GetFocus(), 0u);
  EXPECT_NE(Find(WM_KILLFOCUS, second), nullptr);

  g_log.clear();
  EXPECT_TRUE(XdoUntil({"windowfocus", "--sync", Id(top)}, [&] { return GetActiveWindow() == top; }));
  const Msg* on = Find(WM_ACTIVATE, top);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(LOWORD(on->wp), 1u /* WA_ACTIVE */);
  EXPECT_EQ(GetFocus(), second);
  EXPECT_NE(Find(WM_SETFOCUS, second), nullptr);
  // The focus must go straight to `second`, without passing through the other child.
  EXPECT_EQ(Find(WM_SETFOCUS, first), nullptr);
}

TEST_F(XPerson, GetKeyStateFollowsTheModifiersTheServerHas) {
  HWND top = Top(WS_OVERLAPPED, 100, 100, 300, 200);
  Show(top);
  ::Window other = Other(600, 600, 100, 100);
  const std::string otherId = std::to_string(other), topId = Id(top);
  // GetKeyState reports a held key in the high bit and a toggle such as Caps Lock in the low bit.
  auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
  auto toggled = [](int vk) { return (GetKeyState(vk) & 1) != 0; };
  // Each step changes a key while the keyboard is with another program, and then the
  // pointer moves over our window (the event's state tells) or the keyboard comes back
  // (the keymap tells). None of these keys reaches the window as a key message.
  struct Step {
    const char* what;
    std::vector<std::string> xdo;
    std::function<bool()> holds;
  };
  const Step steps[] = {
      {"Shift held elsewhere, then the pointer comes",
       {"windowfocus", "--sync", otherId, "keydown", "shift", "mousemove", "150", "150"},
       [&] { return down(VK_SHIFT); }},
      {"Shift let go elsewhere", {"keyup", "shift", "mousemove", "160", "160"}, [&] { return !down(VK_SHIFT); }},
      {"Caps Lock switched on elsewhere", {"key", "Caps_Lock", "mousemove", "150", "150"},
       [&] { return toggled(VK_CAPITAL); }},
      {"Caps Lock switched off elsewhere", {"key", "Caps_Lock", "mousemove", "160", "160"},
       [&] { return !toggled(VK_CAPITAL); }},
      {"Control held elsewhere, then the keyboard comes",
       {"keydown", "ctrl", "windowfocus", "--sync", topId},
       [&] { return down(VK_CONTROL) && down(VK_LCONTROL) && !down(VK_RCONTROL); }},
      {"Alt held with the keyboard here", {"keydown", "alt"}, [&] { return down(VK_MENU) && down(VK_CONTROL); }},
      {"both let go here", {"keyup", "alt", "keyup", "ctrl"}, [&] { return !down(VK_MENU) && !down(VK_CONTROL); }},
  };
  // The steps build on each other: Shift stays down from the first to the second, Control from the
  // fifth to the last. The pointer alternates between 150 and 160 so that each move is a real one,
  // and the last step leaves no modifier held.
  for (const Step& s : steps) {
    EXPECT_TRUE(XdoUntil(s.xdo, s.holds)) << s.what;
  }
}

TEST_F(XPerson, TheCloseBoxClosesTheWindowWhenReleasedOverIt) {
  HWND top = Top(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 300, 200);
  Show(top);
  g_log.clear();
  RECT r;
  GetWindowRect(top, &r);
  const int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
  const std::string bx = std::to_string(r.right - fx - 10), by = std::to_string(r.top + fy + 9);
  // Confirms that the point computed from the frame sizes is on the close box, so that a later
  // failure is not one of aim.
  EXPECT_EQ(SendMessage(top, WM_NCHITTEST, 0, MAKELPARAM(r.right - fx - 10, r.top + fy + 9)), HTCLOSE);
  // Pressed on it and released elsewhere: nothing closes, and the window did not move.
  EXPECT_TRUE(XdoUntil({"mousemove", bx, by, "mousedown", "1", "mousemove", "150", "250", "mouseup", "1"},
                       [] { return Find(WM_NCLBUTTONDOWN) != nullptr && GetCapture() == 0; }));
  // Gives a late close or move time to arrive before the checks that nothing happened.
  RunFor(50);
  EXPECT_TRUE(IsWindow(top));
  EXPECT_EQ(Find(WM_SYSCOMMAND), nullptr);
  EXPECT_EQ(Find(WM_MOVE), nullptr);
  const Msg* press = Find(WM_NCLBUTTONDOWN, top);
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->wp, static_cast<WPARAM>(HTCLOSE));
  // Pressed and released on it: closed, as a window manager's close closes it.
  g_log.clear();
  EXPECT_TRUE(XdoUntil({"mousemove", bx, by, "click", "1"}, [&] { return !IsWindow(top); }));
  std::vector<UINT> order;
  for (const Msg& m : g_log)
    if (m.msg == WM_SYSCOMMAND || m.msg == WM_CLOSE) order.push_back(m.msg);
  // The order shows the route: the box sends the system command, whose default handling sends
  // WM_CLOSE, whose default handling destroys the window.
  EXPECT_EQ(order, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE}));
  const Msg* sys = Find(WM_SYSCOMMAND);
  ASSERT_NE(sys, nullptr);
  // The low four bits of this wParam are reserved for the system and must be masked off before
  // comparing.
  EXPECT_EQ(sys->wp & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
}

TEST_F(XPerson, AFrameThatMayBeResizedResizesByItsBorder) {
  HWND top = Top(WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME, 100, 100, 300, 200);
  Show(top);
  // The window ends at (400, 300), so this point is 2 pixels inside its corner. Dragging from
  // there to (458, 338) adds 60 and 40, giving 460 and 340.
  EXPECT_EQ(SendMessage(top, WM_NCHITTEST, 0, MAKELPARAM(398, 298)), HTBOTTOMRIGHT);
  // The bottom right corner dragged by 60 x 40; the left border by -30.
  EXPECT_TRUE(XdoUntil({"mousemove", "398", "298", "mousedown", "1", "mousemove", "430", "320", "mousemove", "458",
                        "338", "mouseup", "1"},
                       [&] {
                         RECT r;
                         GetWindowRect(top, &r);
                         return r.right == 460 && r.bottom == 340;
                       }));
  EXPECT_NE(Find(WM_SIZE, top), nullptr);
  EXPECT_TRUE(XdoUntil({"mousemove", "101", "200", "mousedown", "1", "mousemove", "80", "200", "mousemove", "71",
                        "200", "mouseup", "1"},
                       [&] {
                         RECT r;
                         GetWindowRect(top, &r);
                         // The pointer moves from 101 to 71, so the left edge goes from 100 to 70
                         // while the right and top edges must stay.
                         return r.left == 70 && r.right == 460 && r.top == 100;
                       }));
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(XPerson, AHeldScrollBarArrowRepeatsAndADraggedThumbTracks) {
  HWND top = Top(WS_OVERLAPPED | WS_HSCROLL, 100, 100, 300, 200);
  SetScrollRange(top, SB_HORZ, 0, 100, FALSE);
  Show(top);
  RECT r;
  GetWindowRect(top, &r);
  const int arrow = GetSystemMetrics(SM_CXHSCROLL), bar = GetSystemMetrics(SM_CYHSCROLL);
  const std::string y = std::to_string(r.bottom - bar / 2);
  auto count = [](int code) {
    int n = 0;
    // The low word of wParam is the scroll code. The right arrow counts as SB_LINEDOWN, which has
    // the same value as SB_LINERIGHT.
    for (const Msg& m : g_log) n += m.msg == WM_HSCROLL && LOWORD(m.wp) == code;
    return n;
  };
  // The right arrow held for a second: one step on the press, more while it is held.
  EXPECT_TRUE(XdoUntil({"mousemove", std::to_string(r.right - arrow / 2), y, "mousedown", "1", "sleep", "1", "mouseup",
                        "1"},
                       [&] { return count(SB_ENDSCROLL) == 1; }));
  EXPECT_GT(count(SB_LINEDOWN), 3);
  const int steps = count(SB_LINEDOWN);
  RunFor(200);
  EXPECT_EQ(count(SB_LINEDOWN), steps) << "the steps end with the release";
  // The thumb taken at its middle and moved to the right: tracked, then placed.
  g_log.clear();
  // PersonProc does not move the thumb itself, so its place is set here. At position 0 it lies
  // against the left arrow, and 4 pixels past the arrow is on it.
  SetScrollPos(top, SB_HORZ, 0, TRUE);
  const int thumbX = r.left + arrow + 4;
  EXPECT_TRUE(XdoUntil({"mousemove", std::to_string(thumbX), y, "mousedown", "1", "mousemove",
                        std::to_string(thumbX + 40), y, "mousemove", std::to_string(thumbX + 100), y, "mouseup", "1"},
                       [&] { return count(SB_ENDSCROLL) == 1; }));
  EXPECT_GE(count(SB_THUMBTRACK), 1);
  ASSERT_EQ(count(SB_THUMBPOSITION), 1);
  int placed = -1, lastTrack = -1;
  for (const Msg& m : g_log) {
    if (m.msg == WM_HSCROLL && LOWORD(m.wp) == SB_THUMBTRACK) lastTrack = HIWORD(m.wp);
    if (m.msg == WM_HSCROLL && LOWORD(m.wp) == SB_THUMBPOSITION) placed = HIWORD(m.wp);
  }
  EXPECT_GT(placed, 20);
  // The high word carries the position. Where the thumb is dropped has to match the last position
  // tracked.
  EXPECT_EQ(placed, lastTrack);
}

TEST_F(XPerson, AModalWindowHasTheKeyboardFocusWhileItRunsAndGivesItBack) {
  HWND top = Top(WS_OVERLAPPED | WS_CAPTION, 100, 100, 300, 200);
  Show(top);
  EXPECT_TRUE(XdoUntil({"windowfocus", "--sync", Id(top)}, [] { return true; }));
  static ::Display* dpy;
  static ::Window during, owner;
  dpy = dpy_;
  during = owner = 0;
  HostSetModalHook(
      [](HWND modal, UINT kind, void*) {
        if (kind != HOST_MODAL_MESSAGEBOX) return;
        // Lets the focus change reach the server before it is asked who has the keyboard.
        RunFor(100);
        int revert = 0;
        XGetInputFocus(dpy, &during, &revert);
        owner = static_cast<::Window>(HostGetNativeWindow(modal));
        // MessageBox does not return until the box is ended, so the hook has to do it.
        HostEndModal(modal, IDOK);
      },
      nullptr);
  MessageBox(top, "A question", "person", MB_OK);
  HostSetModalHook(nullptr, nullptr);
  RunFor(100);
  // Both statics start at 0, so without this check the next comparison would pass even if the hook
  // never ran.
  EXPECT_NE(owner, 0u);
  EXPECT_EQ(during, owner) << "the message box has the keyboard";
  ::Window after = 0;
  int revert = 0;
  XGetInputFocus(dpy_, &after, &revert);
  EXPECT_EQ(after, static_cast<::Window>(HostGetNativeWindow(top))) << "and gives it back";
}

}  // namespace
