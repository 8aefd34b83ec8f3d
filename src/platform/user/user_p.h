// The window platform's state, shared by its source files.
#pragma once

#include <cairo.h>

#include <deque>
#include <map>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/handles.h"
#include "platform/user/display_link.h"
#include "platform/user/user.h"
#include "platform/user/zorder.h"

#include "platform/kernel/notbuilt.h"

namespace zu::user {

void Debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

struct WndClass {
  std::string name;  // as registered
  WNDCLASS wc{};
  std::string menuName;
};

struct ScrollBar {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  bool tracking = false;
};

struct Window {
  HWND hwnd = 0;
  std::shared_ptr<WndClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = 0;  // child windows
  HWND owner = 0;   // top-level windows
  ZOrder children;  // z-order, topmost first
  ZOrder owned;  // the top-level windows this one owns, in the order they were given it
  int id = 0;
  HMENU menu = 0;
  HINSTANCE instance = 0;
  LONG_PTR userData = 0;
  std::vector<BYTE> extra;  // cbWndExtra
  std::string text;
  RECT rect{};  // in the parent's client coordinates (screen for top-level windows)
  ScrollBar bars[2];
  cairo_surface_t* surface = nullptr;  // client area
  bool hasUpdate = false;
  bool erase = false;
  RECT update{};  // bounding box of the invalid area, client coordinates
  unsigned invalidations = 0;  // counts InvalidateRect calls that added to the area
  bool redraw = true;  // WM_SETREDRAW
  bool destroying = false;
  bool created = false;
  // On a display a captioned top-level window gets the caption and frame that a window
  // manager would otherwise draw; decided once, at creation.
  bool ownFrame = false;
  HWND lastFocus = 0;  // top-level windows: the focus it had when it last lost activation

  ~Window();
};

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  TIMERPROC proc;
  DWORD due;
};

struct MenuItem {
  UINT flags = 0;
  UINT_PTR id = 0;  // the submenu for MF_POPUP
  std::string text;
  uintptr_t data = 0;  // owner-drawn items
  RECT rc{};           // place in the open popup window
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
};

struct Cursor {
  bool shared = true;
  uintptr_t shape = 0;  // IDC_* value or resource id
  HINSTANCE module = 0;
};

struct ModalFrame {
  HWND hwnd;
  UINT kind;
  bool ended = false;
  INT_PTR result = 0;
  // The loop's own pre-translation (a dialog's keyboard); input a hook injects meets it too.
  const std::function<bool(MSG*)>* filter = nullptr;
};

struct State {
  kernel::HandleTable<Window> windows;
  std::map<std::string, std::shared_ptr<WndClass>> classes;  // key: lower-case name
  ZOrder topLevel;  // creation order
  std::deque<MSG> queue;
  bool quit = false;
  int quitCode = 0;
  MSG lastMsg{};
  std::vector<Timer> timers;
  UINT_PTR nextTimerId = 0x7FFF0000;
  HWND focus = 0;
  HWND active = 0;
  HWND capture = 0;
  BYTE keys[256] = {};
  POINT cursorPos{};
  HCURSOR cursor = 0;
  int cursorShow = 0;
  kernel::HandleTable<Cursor> cursors;
  std::map<std::pair<HINSTANCE, uintptr_t>, HCURSOR> sharedCursors;
  kernel::HandleTable<Menu> menus;
  HMENU trackedMenu = 0;
  std::vector<ModalFrame> modal;
  HOSTMODALPROC modalHook = nullptr;
  void* modalHookUser = nullptr;
  HOSTHELPPROC helpHook = nullptr;
  void* helpHookUser = nullptr;
  CreationHook creationHook = nullptr;
  void* creationHookData = nullptr;
  std::map<HDC, HWND> dcs;  // DCs handed out by GetDC / BeginPaint, under dcsLock
  std::mutex dcsLock;       // screen DCs are taken by threads drawing objects of their own
  // Double clicks: the last button down.
  UINT lastDownMsg = 0;
  HWND lastDownWnd = 0;
  DWORD lastDownTime = 0;
  POINT lastDownPt{};
  long long clockOffset = 0;
  int screenWidth = 1024, screenHeight = 768;  // HostSetScreenSize
};

State& S();

// Runs f at an exported boundary: whatever it throws ends as the failure answer.
template <class R, class F>
R Guarded(const char* fn, R fail, F f) {
  try {
    return f();
  } catch (...) {
    Debug("%s: unexpected exception\n", fn);
    return fail;
  }
}

Window* W(HWND h);                 // null for a bad or dead handle
std::shared_ptr<Window> Share(HWND h);

// Geometry. Positions and sizes from outside are kept in these bounds, so that no sum of
// coordinates overflows and no surface becomes absurd.
constexpr int kMaxCoord = 1 << 24;
constexpr int kMaxSize = 4096;
inline int ClampCoord(int v) { return v < -kMaxCoord ? -kMaxCoord : v > kMaxCoord ? kMaxCoord : v; }
inline int ClampSize(int v) { return v < 0 ? 0 : v > kMaxSize ? kMaxSize : v; }
// a + b, kept inside the int range.
inline LONG AddSat(LONG a, LONG b) {
  long long r = static_cast<long long>(a) + b;
  return r > 0x7FFFFFFF ? 0x7FFFFFFF : r < -0x7FFFFFFF - 1 ? -0x7FFFFFFF - 1 : static_cast<LONG>(r);
}

// Top-level windows with WS_EX_DLGMODALFRAME have a dialog frame, and a caption bar when
// they have WS_CAPTION too.
bool HasDialogFrame(const Window& w);
bool HasCaption(const Window& w);
RECT CaptionRect(const Window& w);  // in window coordinates; empty without a caption
RECT CloseBoxRect(const Window& w);  // in window coordinates; empty without a close box
RECT ClientRectInWindow(const Window& w);  // client area in window coordinates
RECT ScrollBarRect(const Window& w, int bar);  // in window coordinates; empty when hidden
bool BarVisible(const Window& w, int bar);
POINT ClientOrigin(const Window& w);      // client (0,0) in screen coordinates
void ResizeSurface(Window& w);
void InvalidateAll(Window& w, bool erase);

// Messages.
LRESULT Send(HWND h, UINT msg, WPARAM wp, LPARAM lp);
bool Post(HWND h, UINT msg, WPARAM wp, LPARAM lp);
// Takes the next message as PeekMessage(PM_REMOVE) would; false when there is none.
// A timer is offered only when it was due by *timersDueBy (when given): a dispatching pass
// that stops there fires each timer at most once however long its handlers take.
bool NextMessage(MSG* m, HWND filter, UINT lo, UINT hi, bool remove, const DWORD* timersDueBy = nullptr);
// Milliseconds until the next timer is due (0: one is due), -1 without timers.
long long NextTimerWait(HWND filter = 0);
void KillTimersOf(HWND h);
void DispatchAll(int limit, int* count);
HDC MakeWindowDC(HWND h);  // a DC on the window's surface (0: the screen)
BOOL PersonResize(HWND hwnd, int width, int height);

// Tells the display that the pixels of h (and what it covers) changed.
void NoteChanged(HWND h);

// Input.
void ActivateWindow(HWND h);  // makes the window's top-level window the active one
void ForgetWindowInput(HWND h);  // focus, capture, active on destruction
void MenuWindowDestroyed(HWND h);

// A left press on a top-level window's own frame, driven by the mouse until the button goes
// up: the caption moves the window, a sizing border resizes it, the close box closes it when
// released over it. FrameTrackMouse answers true for the mouse input it took.
void StartFrameTrack(HWND top, WPARAM hit, POINT screen);
bool FrameTrackMouse(UINT msg, POINT screen);
bool CloseBoxPressed(HWND top);  // drawn pressed: the press is on it and the pointer too
// The pointer grab a display holds: the open popup menu's window, else the capture's.
void UpdateGrab();
HWND OpenMenuWindow();  // the open popup menu's window, 0 when none is open
bool IsMenuWindow(HWND h);  // a window of the open popup menu or of one of its open submenus
// Tells the display the cursor to show (the current one, or none while hidden).
void ShowCursorShape();

// A person's mouse on the non-client parts (the scroll bars); true when it was theirs.
bool NonClientMouse(HWND target, UINT msg, POINT screen, bool captured);

// Drawing of the non-client parts (scroll bars, border) onto a window's capture image.
void DrawNonClient(cairo_t* cr, const Window& w);

// Clipboard.
void ClipboardOwnerDestroyed(HWND h);
void ResetClipboard();

// Modal loops and the hooks.
void RunModalHook(HWND modal, UINT kind);

}  // namespace zu::user
