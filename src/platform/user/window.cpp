// Window classes and windows: creation, destruction, relations, rectangles and styles.
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/kernel/kernel.h"
#include "platform/user/dialog_p.h"
#include "platform/user/user_p.h"

namespace zu::user {

namespace {

// Creates, places, links and destroys windows, and holds the class table they are made from. A
// window lives in the handle table and in either its parent's child list or the top-level list; an
// owned one is in its owner's list too. CreateWindowEx builds the object, links it and then sends
// the creation messages; ShowWindow, MoveWindow, SetWindowPos and PersonResize all go through
// PlaceWindow, and DestroyWindow through DestroyTree. Any message sent can run code that destroys
// the window, so after a Send the handle has to be looked up again with W before it is used.
std::string Lower(const char* s) {
  std::string out;
  // A null name gives an empty key. The cast keeps bytes above 127 from reaching tolower as
  // negative values.
  for (; s && *s; ++s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(*s)));
  return out;
}

// Class names may be atoms (MAKEINTRESOURCE values); they are kept as "#n".
std::string ClassKey(LPCSTR name) {
  // This test comes first because such a value is a number in a pointer's place, and reading it as
  // a string would fault. 100 becomes "#100". Real names are lower-cased, so "Button" and "BUTTON"
  // are one class.
  if (IS_INTRESOURCE(name)) {
    std::string key = "#";
    key += std::to_string(static_cast<unsigned>(reinterpret_cast<uintptr_t>(name)));
    return key;
  }
  return Lower(name);
}

// The style bit alone decides this, so it has to change together with the parent link, as
// SetParent does.
bool IsTopLevel(const Window& w) { return (w.style & WS_CHILD) == 0; }

}  // namespace

State& S() {
  static State* state = new State;  // lives to the end: windows may be destroyed at exit
  return *state;
}

// Runs when the last shared pointer goes, which can be after the window has left the handle table.
Window::~Window() {
  if (surface) cairo_surface_destroy(surface);
}

// Text past the 511 characters that fit is cut off, not an error.
void Debug(const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  std::string text = std::string("ZODORODU user: ") + buf;
  OutputDebugString(text.c_str());
}

// DestroyTree sets hwnd to 0 at the end, so a window that a shared pointer still keeps in memory
// counts as dead here.
Window* W(HWND h) {
  Window* w = S().windows.Get(h);
  return w && w->hwnd ? w : nullptr;
}

// Keeps the object in memory while messages run that may destroy the window. It does not keep the
// window alive: W still has to be asked for that.
std::shared_ptr<Window> Share(HWND h) { return S().windows.Share(h); }

bool BarVisible(const Window& w, int bar) {
  return (w.style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

bool HasDialogFrame(const Window& w) {
  return !(w.style & WS_CHILD) && ((w.exStyle & WS_EX_DLGMODALFRAME) || w.ownFrame);
}
// WS_CAPTION is two bits, WS_BORDER being one of them, so both must be set; a test for nonzero
// would give every bordered window a caption.
bool HasCaption(const Window& w) { return HasDialogFrame(w) && (w.style & WS_CAPTION) == WS_CAPTION; }

// Takes the frame, the caption and then the scroll bars off the window's size. A 200 by 100 window
// with dialog frame, caption and vertical bar goes from {0, 0, 200, 100} to {3, 3, 197, 97}, then
// top 22, then right 180: a client area of 177 by 75.
RECT ClientRectInWindow(const Window& w) {
  RECT rc{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
  if (HasDialogFrame(w)) {
    InflateRect(&rc, -GetSystemMetrics(SM_CXDLGFRAME), -GetSystemMetrics(SM_CYDLGFRAME));
    if (HasCaption(w)) rc.top += GetSystemMetrics(SM_CYCAPTION);
  } else if (w.style & WS_BORDER) {
    InflateRect(&rc, -1, -1);
  }
  if (BarVisible(w, SB_VERT)) rc.right -= GetSystemMetrics(SM_CXVSCROLL);
  if (BarVisible(w, SB_HORZ)) rc.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  // A window smaller than its own frame gets an empty client area, not one with a negative size.
  if (rc.right < rc.left) rc.right = rc.left;
  if (rc.bottom < rc.top) rc.bottom = rc.top;
  return rc;
}

// The bars lie just outside the client area, which has already made room for them. For the client
// area {3, 22, 180, 97} the vertical bar is {180, 22, 197, 97}. With both bars shown, the corner
// between them belongs to neither.
RECT ScrollBarRect(const Window& w, int bar) {
  RECT rc{};
  if (!BarVisible(w, bar)) return rc;
  RECT c = ClientRectInWindow(w);
  if (bar == SB_VERT) {
    rc = {c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
  } else {
    rc = {c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
  }
  return rc;
}

// Climbs the parents and adds up their origins, because a child's rectangle is relative to its
// parent's client area. With the parent's client area at (103, 122), a bordered child at (10, 20)
// has its own at (114, 143).
POINT ClientOrigin(const Window& w) {
  RECT c = ClientRectInWindow(w);
  POINT p{w.rect.left + c.left, w.rect.top + c.top};
  if (!IsTopLevel(w)) {
    if (Window* parent = W(w.parent)) {
      POINT o = ClientOrigin(*parent);
      p.x += o.x;
      p.y += o.y;
    }
  }
  return p;
}

// Keeps the surface at the size of the client area. With the size unchanged the old surface stays,
// pixels and all.
void ResizeSurface(Window& w) {
  RECT c = ClientRectInWindow(w);
  int cw = c.right - c.left, ch = c.bottom - c.top;
  if (w.surface && cairo_image_surface_get_width(w.surface) == cw &&
      cairo_image_surface_get_height(w.surface) == ch)
    return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cw, ch);
  cairo_t* cr = cairo_create(s);
  // White is what shows in an area that has grown, until the window paints it.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  if (w.surface) {  // what was shown stays where it was
    cairo_set_source_surface(cr, w.surface, 0, 0);
    cairo_paint(cr);
    // The cairo context still holds its own reference to the old surface as its source; this gives
    // up the window's.
    cairo_surface_destroy(w.surface);
  }
  cairo_destroy(cr);
  w.surface = s;
}

void InvalidateAll(Window& w, bool erase) { ::InvalidateRect(w.hwnd, nullptr, erase); }

// One hook waits at a time: a second call before the next window is made replaces the first.
void SetCreationHook(CreationHook hook, void* data) {
  S().creationHook = hook;
  S().creationHookData = data;
}

namespace {

// Applies a new window rectangle (parent coordinates) with Windows' messages.
BOOL PlaceWindow(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags, bool person) {
  // Holds the object through the messages below, so that w can still be read if SetFocus or the
  // display leads to the window's end.
  auto keep = Share(hwnd);
  Window* w = W(hwnd);
  if (!w) return FALSE;
  // The working copy that WM_WINDOWPOSCHANGING may edit. From there on its flags count, not the
  // ones passed in.
  WINDOWPOS wp{hwnd, after, x, y, cx, cy, flags};
  // Values the caller asked to ignore are replaced by the present ones, so that handlers see the
  // real place and size.
  if (flags & SWP_NOMOVE) {
    wp.x = w->rect.left;
    wp.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    wp.cx = w->rect.right - w->rect.left;
    wp.cy = w->rect.bottom - w->rect.top;
  }
  // Tracking limits apply to sizing frames and top-level windows, and to a person's resize.
  if (!(flags & SWP_NOSIZE) && (person || (w->style & WS_THICKFRAME) || IsTopLevel(*w))) {
    MINMAXINFO mmi{};
    mmi.ptMaxSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
    // A child with a sizing frame may shrink to nothing when a program sizes it; the 112 by 27
    // minimum is for top-level windows and a person's resize.
    if (!IsTopLevel(*w) && !person) mmi.ptMinTrackSize = {0, 0};
    mmi.ptMaxTrackSize = {32767, 32767};
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    if (!(w = W(hwnd))) return FALSE;
    // std::clamp needs its upper bound at or above the lower one, and a handler can break that.
    // The inner max settles it: a minimum of 200 with a maximum of 150 gives 200.
    wp.cx = std::clamp<int>(wp.cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
    wp.cy = std::clamp<int>(wp.cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    Send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!(w = W(hwnd))) return FALSE;
  }
  // Done after the messages, since their handlers may have put any number in. The size ends at
  // 4096 at most, even where the tracking limit is 32767.
  wp.x = ClampCoord(wp.x);
  wp.y = ClampCoord(wp.y);
  wp.cx = ClampSize(wp.cx);
  wp.cy = ClampSize(wp.cy);
  // Taken before the rectangle changes, to tell below whether the client area moved or changed its
  // size.
  RECT oldClient = ClientRectInWindow(*w);
  RECT oldRect = w->rect;
  // Moves both edges by the same amount, so a move alone keeps the size. Resizing comes second and
  // measures from the new left and top.
  if (!(wp.flags & SWP_NOMOVE)) OffsetRect(&w->rect, wp.x - w->rect.left, wp.y - w->rect.top);
  if (!(wp.flags & SWP_NOSIZE)) {
    w->rect.right = w->rect.left + wp.cx;
    w->rect.bottom = w->rect.top + wp.cy;
  }
  // Applies to children only: the top-level list stays in creation order.
  if (!(wp.flags & SWP_NOZORDER) && !IsTopLevel(*w)) {
    if (Window* p = W(w->parent)) {
      ZOrder& c = p->children;
      if (wp.hwndInsertAfter == HWND_BOTTOM) c.push_back(hwnd);
      else if (wp.hwndInsertAfter == HWND_TOP || wp.hwndInsertAfter == HWND_TOPMOST ||
               wp.hwndInsertAfter == HWND_NOTOPMOST) c.push_front(hwnd);
      else c.insert_after(wp.hwndInsertAfter, hwnd);
    }
  }
  // Set only on a real change, so showing a visible window again does not repaint it.
  bool shown = false, hidden = false;
  if ((wp.flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
    w->style |= WS_VISIBLE;
    shown = true;
  }
  if ((wp.flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
    w->style &= ~WS_VISIBLE;
    hidden = true;
  }
  RECT newClient = ClientRectInWindow(*w);
  // The surface still has the client size the window was last told (a frame change may
  // already have moved the client edges).
  int oldW = w->surface ? cairo_image_surface_get_width(w->surface) : oldClient.right - oldClient.left;
  int oldH = w->surface ? cairo_image_surface_get_height(w->surface) : oldClient.bottom - oldClient.top;
  bool sized = newClient.right - newClient.left != oldW || newClient.bottom - newClient.top != oldH;
  // A client area that shifts inside an unmoved window counts as a move too, as when a frame
  // appears.
  bool moved = oldRect.left != w->rect.left || oldRect.top != w->rect.top ||
               oldClient.left != newClient.left || oldClient.top != newClient.top;
  if (sized || (wp.flags & SWP_FRAMECHANGED)) ResizeSurface(*w);
  if (shown && !(wp.flags & SWP_NOREDRAW)) {
    // What was hidden shows now, children included.
    std::vector<HWND> stack{hwnd};
    // Each window has a surface of its own, so marking the parent alone would leave the children
    // with old pixels.
    while (!stack.empty()) {
      HWND h = stack.back();
      stack.pop_back();
      if (Window* x = W(h)) {
        InvalidateAll(*x, true);
        stack.insert(stack.end(), x->children.begin(), x->children.end());
      }
    }
  } else if (sized && !(wp.flags & SWP_NOREDRAW)) {
    InvalidateAll(*w, true);
  }
  // A hidden window must not go on getting the keys, nor may one of its children.
  if (hidden && S().focus && (S().focus == hwnd || IsChild(hwnd, S().focus))) ::SetFocus(0);
  // Display() is null when running headless, and then there is nobody to tell. A top-level window
  // is reported itself; for a child it is the parent's picture that changed.
  if (Display()) {
    if (IsTopLevel(*w)) {
      if (shown) Display()->Shown(hwnd, true);
      if (hidden) Display()->Shown(hwnd, false);
      if (moved || sized) Display()->Placed(hwnd);
    } else if (moved || sized || shown || hidden) {
      NoteChanged(w->parent);
    }
  }
  WINDOWPOS done = wp;
  // The flags are worked out afresh from the result: a call that asks for the place and size the
  // window already has reports both SWP_NOMOVE and SWP_NOSIZE.
  done.flags &= ~(SWP_NOMOVE | SWP_NOSIZE);  // what really changed, frame changes included
  if (!moved) done.flags |= SWP_NOMOVE;
  if (!sized) done.flags |= SWP_NOSIZE;
  Send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
  // FALSE when the last message's handler destroyed the window.
  return W(hwnd) ? TRUE : FALSE;
}

// Destruction goes on whatever a window procedure throws, so that no half-destroyed window
// is left behind.
void SendSafely(HWND hwnd, UINT msg) {
  try {
    Send(hwnd, msg, 0, 0);
  } catch (...) {
    Debug("DestroyWindow: exception in message 0x%04X\n", msg);
  }
}

// WM_DESTROY goes from the top down and WM_NCDESTROY from the bottom up. A parent with one child
// gives: parent WM_DESTROY, child WM_DESTROY, child WM_NCDESTROY, parent WM_NCDESTROY. The handle
// stays valid through all of it, so handlers can still ask about the window.
void DestroyTree(HWND hwnd) {
  auto keep = Share(hwnd);
  Window* w = W(hwnd);
  if (!w || w->destroying) return;
  // Stops a handler that calls DestroyWindow on the same window from starting over: this function
  // and DestroyWindow both turn back on the flag.
  w->destroying = true;
  if (Display()) {
    if (IsTopLevel(*w)) Display()->Destroyed(hwnd);
    else NoteChanged(w->parent);
  }
  ForgetWindowInput(hwnd);
  SendSafely(hwnd, WM_DESTROY);
  // Owned windows and children go before the window itself gets WM_NCDESTROY. Each window
  // keeps both lists, so that a destroy touches only the windows it destroys.
  if ((w = W(hwnd))) {
    for (HWND h : w->owned.vector()) {
      Window* o = W(h);
      // A handler run in the meantime may have given the window another owner or made it a child,
      // so the link is checked again.
      if (o && o->owner == hwnd && IsTopLevel(*o)) DestroyTree(h);
    }
  }
  if ((w = W(hwnd))) {
    for (HWND c : w->children.vector()) DestroyTree(c);
  }
  // Comes after WM_DESTROY, so that timers started by its handler go as well.
  KillTimersOf(hwnd);
  ClipboardOwnerDestroyed(hwnd);
  MenuWindowDestroyed(hwnd);
  SendSafely(hwnd, WM_NCDESTROY);
  if (!(w = W(hwnd))) return;
  if (!IsTopLevel(*w)) {
    if (Window* p = W(w->parent)) p->children.erase(hwnd);
  }
  S().topLevel.erase(hwnd);
  if (Window* o = W(w->owner)) o->owned.erase(hwnd);
  // The handles are gathered under the lock, as other threads use the same map, and deleted once
  // it is released.
  std::vector<HDC> gone;
  {
    std::lock_guard<std::mutex> guard(S().dcsLock);
    for (auto it = S().dcs.begin(); it != S().dcs.end();) {
      if (it->second == hwnd) {
        gone.push_back(it->first);
        it = S().dcs.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (HDC dc : gone) DeleteDC(dc);
  // From here W answers null, even though keep still holds the object until the function returns.
  w->hwnd = 0;
  S().windows.Remove(hwnd);
  // Messages still queued for it are dropped.
  auto& q = S().queue;
  q.erase(std::remove_if(q.begin(), q.end(), [&](const MSG& m) { return m.hwnd == hwnd; }), q.end());
}

}  // namespace

// Brings the layer back to its starting state between test cases. Windows go first, while the rest
// of the state their handlers may use is still there.
void ResetForTests() {
  for (HWND h : S().topLevel.vector()) ::DestroyWindow(h);
  // Picks up windows the first pass did not reach. A handle that went with its parent or owner
  // just gets FALSE.
  for (HWND h : S().windows.Handles()) ::DestroyWindow(h);
  for (HMENU m : S().menus.Handles()) ::DestroyMenu(m);
  ResetClipboard();
  S().queue.clear();
  S().timers.clear();
  S().quit = false;
  S().screenWidth = 1024;
  S().screenHeight = 768;
  std::memset(S().keys, 0, sizeof S().keys);
  S().focus = S().active = S().capture = 0;
  // Callbacks set by one case must not run in the next.
  S().modalHook = nullptr;
  S().helpHook = nullptr;
  S().creationHook = nullptr;
  SetMessageFilter(nullptr);
  S().lastDownMsg = 0;
  S().cursor = 0;
}

}  // namespace zu::user

using namespace zu::user;

// Wraps a function's body in a lambda for Guarded, so that no exception leaves an exported
// function. The type of fail sets the return type, which is why many returns below carry a cast.
// The body arrives as __VA_ARGS__ because it may contain commas.
#define GUARD(fail, ...) return Guarded(__func__, fail, [&]() -> decltype(fail) __VA_ARGS__)

/* ---- rectangles ---- */

BOOL SetRect(LPRECT rc, int l, int t, int r, int b) {
  if (!rc) return FALSE;
  *rc = {l, t, r, b};
  return TRUE;
}
BOOL SetRectEmpty(LPRECT rc) { return SetRect(rc, 0, 0, 0, 0); }
BOOL CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}
// Null counts as empty, and so does a rectangle whose edges have crossed.
BOOL IsRectEmpty(const RECT* rc) { return !rc || rc->left >= rc->right || rc->top >= rc->bottom; }
BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
// The right and bottom edges are outside: {0, 0, 10, 10} holds (9, 9) but not (10, 10). Two
// rectangles side by side therefore do not share a point.
BOOL PtInRect(const RECT* rc, POINT pt) {
  return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}
// The sums stop at the ends of the int range, so a far-off edge stays far off and does not wrap to
// the other side.
BOOL OffsetRect(LPRECT rc, int dx, int dy) {
  if (!rc) return FALSE;
  rc->left = AddSat(rc->left, dx);
  rc->right = AddSat(rc->right, dx);
  rc->top = AddSat(rc->top, dy);
  rc->bottom = AddSat(rc->bottom, dy);
  return TRUE;
}
// Positive values grow the rectangle on both sides, negative ones shrink it: {10, 10, 20, 20} by
// -3 is {13, 13, 17, 17}. Shrinking by -6 crosses the edges, {16, 16, 14, 14}; a caller who minds
// has to put that right, as ClientRectInWindow does.
BOOL InflateRect(LPRECT rc, int dx, int dy) {
  if (!rc) return FALSE;
  // The lowest int has no positive counterpart, so negating it would overflow; the highest one
  // stands in.
  rc->left = AddSat(rc->left, dx == (-0x7FFFFFFF - 1) ? 0x7FFFFFFF : -dx);
  rc->right = AddSat(rc->right, dx);
  rc->top = AddSat(rc->top, dy == (-0x7FFFFFFF - 1) ? 0x7FFFFFFF : -dy);
  rc->bottom = AddSat(rc->bottom, dy);
  return TRUE;
}
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Built in a local first, so dst may be the same rectangle as a or b. Rectangles that only touch
  // leave nothing and give FALSE with a zeroed dst.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *dst = {0, 0, 0, 0};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Empty rectangles are left out of the union. {0, 0, 0, 0} joined with {50, 50, 60, 60} gives
  // the second one, not {0, 0, 60, 60}.
  if (IsRectEmpty(a)) {
    if (IsRectEmpty(b)) {
      *dst = {0, 0, 0, 0};
      return FALSE;
    }
    *dst = *b;
    return TRUE;
  }
  if (IsRectEmpty(b)) {
    *dst = *a;
    return TRUE;
  }
  *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
          std::max(a->bottom, b->bottom)};
  return TRUE;
}
// Cuts b off a when the rest is still one rectangle: {0, 0, 100, 50} less {60, 0, 120, 50} is {0,
// 0, 60, 50}. A band through the middle would leave two pieces, so a is then answered whole. When
// b covers a, the left edge moves onto the right one and the result is empty.
BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r = *a, i;
  if (IntersectRect(&i, a, b)) {
    // Only a full band across a shrinks the rectangle.
    if (i.top == r.top && i.bottom == r.bottom) {
      if (i.left == r.left) r.left = i.right;
      else if (i.right == r.right) r.right = i.left;
    } else if (i.left == r.left && i.right == r.right) {
      if (i.top == r.top) r.top = i.bottom;
      else if (i.bottom == r.bottom) r.bottom = i.top;
    }
  }
  *dst = r;
  if (IsRectEmpty(&r)) {
    *dst = {0, 0, 0, 0};
    return FALSE;
  }
  return TRUE;
}

/* ---- classes ---- */

ATOM RegisterClass(const WNDCLASS* wc) {
  // Copies the class and answers a number from 0xC000 up, which stays at 0xFFFF once it gets
  // there. A missing name or procedure, or a name already taken in any letter case, gives 0. A
  // count of extra bytes outside 0 to 40000 is taken as 0.
  GUARD((ATOM)0, {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return (ATOM)0;
    if (!IS_INTRESOURCE(wc->lpszClassName) && !*wc->lpszClassName) return (ATOM)0;
    std::string key = ClassKey(wc->lpszClassName);
    if (S().classes.count(key)) return (ATOM)0;
    auto c = std::make_shared<WndClass>();
    c->name = IS_INTRESOURCE(wc->lpszClassName) ? key : std::string(wc->lpszClassName);
    c->wc = *wc;
    if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
    c->wc.lpszClassName = nullptr;  // caller's memory is not kept
    c->wc.lpszMenuName = nullptr;
    if (c->wc.cbWndExtra < 0 || c->wc.cbWndExtra > 40000) c->wc.cbWndExtra = 0;
    S().classes[key] = c;
    static ATOM next = 0xC000;
    return next < 0xFFFF ? next++ : (ATOM)0xFFFF;
  });
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  // Refuses while a living window uses the class. The instance plays no part: classes are found by
  // name alone.
  GUARD(FALSE, {
    if (!className) return FALSE;
    auto it = S().classes.find(ClassKey(className));
    if (it == S().classes.end()) return FALSE;
    for (HWND h : S().windows.Handles())
      if (Window* w = W(h); w && w->cls == it->second) return FALSE;  // still in use
    S().classes.erase(it);
    return TRUE;
  });
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, LPWNDCLASS wc) {
  // The name handed out points into the class record, so it is good only as long as the class
  // stays registered.
  GUARD(FALSE, {
    if (!className || !wc) return FALSE;
    auto it = S().classes.find(ClassKey(className));
    if (it == S().classes.end()) return FALSE;
    *wc = it->second->wc;
    wc->lpszClassName = it->second->name.c_str();
    return TRUE;
  });
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  // Cuts the name to fit and closes it with a zero: "Button" into a buffer of 4 gives "But" and
  // answers 3.
  GUARD(0, {
    Window* w = W(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    int n = static_cast<int>(std::min<size_t>(w->cls->name.size(), size - 1));
    std::memcpy(buffer, w->cls->name.data(), n);
    buffer[n] = 0;
    return n;
  });
}

/* ---- windows ---- */

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param) {
  // The messages come in a fixed order: WM_GETMINMAXINFO for top-level windows, WM_NCCREATE,
  // WM_CREATE, WM_SIZE, WM_MOVE, and only then is the window shown. Zero from WM_NCCREATE or -1
  // from WM_CREATE ends the creation. A handler may also destroy the window at any of these steps,
  // and the caller then gets 0.
  GUARD((HWND)0, {
    if (!className) return (HWND)0;
    auto it = S().classes.find(ClassKey(className));
    if (it == S().classes.end()) {
      // The system's classes (dialog, controls, tab strip) exist before anyone asks for them.
      EnsureDialogClasses();
      EnsureTabClass();
      it = S().classes.find(ClassKey(className));
    }
    if (it == S().classes.end()) {
      Debug("CreateWindowEx: class not registered\n");
      return (HWND)0;
    }
    bool child = (style & WS_CHILD) != 0;
    if (parent && !W(parent)) return (HWND)0;
    if (child && !parent) return (HWND)0;
    auto w = std::make_shared<Window>();
    w->cls = it->second;
    w->proc = it->second->wc.lpfnWndProc;
    w->style = style & ~WS_VISIBLE;  // shown after WM_CREATE
    w->exStyle = exStyle;
    w->instance = instance;
    w->extra.assign(static_cast<size_t>(it->second->wc.cbWndExtra), 0);
    if (windowName) w->text = windowName;
    if (child) {
      // The same argument is a child's id and a top-level window's menu.
      w->parent = parent;
      w->id = static_cast<int>(menuOrId);
    } else {
      // The owner of a top-level window is the top-level ancestor of the window given.
      HWND o = parent;
      while (o && W(o) && (W(o)->style & WS_CHILD)) o = W(o)->parent;
      w->owner = o;
      w->menu = menuOrId;
    }
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) {
      // A default width sets the height as well, whatever was passed for it, just as a default x
      // sets y to 0.
      width = child ? 0 : 640;
      height = child ? 0 : 480;
    }
    x = ClampCoord(x);
    y = ClampCoord(y);
    width = ClampSize(width);
    height = ClampSize(height);
    w->rect = {x, y, x + width, y + height};
    // No window manager decorates it (the display asks for none): the caption is ours.
    w->ownFrame = !child && (style & WS_CAPTION) == WS_CAPTION && Display();
    HWND h = S().windows.Add(w);
    w->hwnd = h;
    if (child) {
      // A new child goes on top of its siblings.
      W(parent)->children.push_front(h);
    } else {
      // New top-level windows go to the end, so GetWindow has to read this list backwards to have
      // the newest on top.
      S().topLevel.push_back(h);
      // DestroyTree finds the windows to take along in this list; the owner field alone would not
      // lead it to them.
      if (Window* o = W(w->owner)) o->owned.push_back(h);
    }
    ResizeSurface(*w);
    if (S().creationHook) {
      // Copied and cleared before the call, so that a window made inside the hook does not run it
      // again.
      CreationHook hook = S().creationHook;
      void* data = S().creationHookData;
      S().creationHook = nullptr;
      hook(h, data);
    }
    CREATESTRUCT cs{param, instance, menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
                    windowName, className, exStyle};
    if (!child) {
      // This goes out before any creation message, so a window procedure has to be able to answer
      // it before it has set up its own data.
      MINMAXINFO mmi{};
      mmi.ptMaxSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
      mmi.ptMaxTrackSize = {32767, 32767};
      Send(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    }
    if (!W(h) || !Send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !W(h)) {
      ::DestroyWindow(h);
      // If the window is already gone, the DestroyWindow before this line finds no handle and does
      // nothing.
      return (HWND)0;
    }
    if (Send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !W(h)) {
      ::DestroyWindow(h);
      return (HWND)0;
    }
    Window* ww = W(h);
    ww->created = true;
    RECT c = ClientRectInWindow(*ww);
    Send(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    if (!(ww = W(h))) return (HWND)0;
    POINT o{ww->rect.left + c.left, ww->rect.top + c.top};
    Send(h, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
    if ((style & WS_VISIBLE) && W(h)) ::ShowWindow(h, SW_SHOW);
    return W(h) ? h : (HWND)0;
  });
}

BOOL DestroyWindow(HWND hwnd) {
  // A window already on its way out answers TRUE, so a handler may call this again without harm to
  // the order of messages.
  GUARD(FALSE, {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    if (w->destroying) return TRUE;
    DestroyTree(hwnd);
    return TRUE;
  });
}

BOOL IsWindow(HWND hwnd) { return W(hwnd) != nullptr; }

BOOL IsWindowVisible(HWND hwnd) {
  // A child is visible only if each parent up to the top-level window is. The owner of a top-level
  // window is not asked.
  for (Window* w = W(hwnd); w; w = (w->style & WS_CHILD) ? W(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return FALSE;
  return W(hwnd) ? TRUE : FALSE;
}

// Looks at the window's own bit only: a child of a disabled parent still counts as enabled.
BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = W(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  // Answers whether the window was disabled before, and sends WM_ENABLE only on a change. The
  // style bit is set first, so handlers run by the focus change or by WM_ENABLE already see the
  // new state.
  GUARD(FALSE, {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
      w->style &= ~WS_DISABLED;
      Send(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
      w->style |= WS_DISABLED;
      // A disabled window loses the focus and the capture.
      if (S().focus == hwnd || IsChild(hwnd, S().focus)) ::SetFocus(0);
      if (S().capture == hwnd) ::ReleaseCapture();
      Send(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
  });
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
  // Answers whether the window was visible before, not whether the call worked. Asking for the
  // state it already has sends nothing. WM_SHOWWINDOW goes out while the style still has the old
  // state.
  GUARD(FALSE, {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    BOOL was = (w->style & WS_VISIBLE) != 0;
    bool show = cmdShow != SW_HIDE;
    if (show == static_cast<bool>(was)) return was;
    Send(hwnd, WM_SHOWWINDOW, show, 0);
    if (!W(hwnd)) return was;
    UINT f = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    PlaceWindow(hwnd, 0, 0, 0, 0, 0, f, false);
    if (show && !(W(hwnd) && (W(hwnd)->style & WS_CHILD)) && cmdShow != SW_SHOWNA &&
        cmdShow != SW_SHOWNOACTIVATE && cmdShow != SW_SHOWMINNOACTIVE && W(hwnd)) {
      // A top-level window that appears takes the focus, unless one of its children already has
      // it, perhaps given by a handler while the window was being shown.
      if (!S().focus || !IsChild(hwnd, S().focus)) ::SetFocus(hwnd);
    }
    return was;
  });
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  GUARD(FALSE, {
    if (!W(hwnd)) return FALSE;
    return PlaceWindow(hwnd, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW),
                       false);
  });
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  GUARD(FALSE, { return PlaceWindow(hwnd, insertAfter, x, y, cx, cy, flags, false); });
}

namespace zu::user {
// The last argument marks the resize as a person's, so the minimum tracking size holds for child
// windows too.
BOOL PersonResize(HWND hwnd, int width, int height) {
  return PlaceWindow(hwnd, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER, true);
}
}  // namespace zu::user

BOOL GetWindowRect(HWND hwnd, LPRECT rc) {
  Window* w = W(hwnd);
  if (!w || !rc) return FALSE;
  *rc = w->rect;
  // A child's rectangle is stored relative to its parent's client area and has to be moved to the
  // screen; a top-level one is there already.
  if (w->style & WS_CHILD) {
    if (Window* p = W(w->parent)) {
      POINT o = ClientOrigin(*p);
      OffsetRect(rc, o.x, o.y);
    }
  }
  return TRUE;
}

// The answer starts at (0, 0), so right and bottom are the width and height.
BOOL GetClientRect(HWND hwnd, LPRECT rc) {
  Window* w = W(hwnd);
  if (!w || !rc) return FALSE;
  RECT c = ClientRectInWindow(*w);
  *rc = {0, 0, c.right - c.left, c.bottom - c.top};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT pt) {
  Window* w = W(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOrigin(*w);
  pt->x = AddSat(pt->x, o.x);
  pt->y = AddSat(pt->y, o.y);
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT pt) {
  Window* w = W(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOrigin(*w);
  pt->x = AddSat(pt->x, -o.x);
  pt->y = AddSat(pt->y, -o.y);
  return TRUE;
}

// Shifts each point by the distance between the two client areas; a null handle stands for the
// screen. From an origin of (100, 50) to one of (30, 20) the shift is (70, 30), so (5, 5) becomes
// (75, 35). The answer packs the shift, x in the low word. It is 0 on failure, but also when the
// origins are the same.
int MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT count) {
  if ((from && !W(from)) || (to && !W(to)) || (!pts && count)) return 0;
  POINT a{0, 0}, b{0, 0};
  if (from) a = ClientOrigin(*W(from));
  if (to) b = ClientOrigin(*W(to));
  for (UINT i = 0; i < count; ++i) {
    pts[i].x = AddSat(pts[i].x, a.x - b.x);
    pts[i].y = AddSat(pts[i].y, a.y - b.y);
  }
  return MAKELONG(a.x - b.x, a.y - b.y);
}

// For a top-level window this is the owner, so a notification sent to the parent reaches the owner
// from there.
HWND GetParent(HWND hwnd) {
  Window* w = W(hwnd);
  if (!w) return 0;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND SetParent(HWND hwnd, HWND newParent) {
  // Refuses the window itself or one of its descendants as the new parent: the links would form a
  // ring, and walks up the parents such as IsChild and ClientOrigin would not end.
  GUARD((HWND)0, {
    Window* w = W(hwnd);
    if (!w || (newParent && !W(newParent)) || newParent == hwnd || (newParent && IsChild(hwnd, newParent)))
      return (HWND)0;
    HWND old = (w->style & WS_CHILD) ? w->parent : 0;
    if (old) W(old)->children.erase(hwnd);
    else S().topLevel.erase(hwnd);
    if (newParent) {
      // The link, the style bit and the list change together, since the rest of the code reads
      // whichever is at hand. The rectangle keeps its numbers, which now count from the new
      // parent's client area.
      w->parent = newParent;
      w->style |= WS_CHILD;
      W(newParent)->children.push_front(hwnd);
    } else {
      w->parent = 0;
      w->style &= ~WS_CHILD;
      S().topLevel.push_back(hwnd);
    }
    return old ? old : GetDesktopWindow();
  });
}

HWND GetDesktopWindow(void) {
  // The desktop is not a window of this layer; 0 stands for it everywhere.
  return 0;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  // Finds a parent at any depth but stops at the first top-level window, so an owned window is not
  // a child. A window is not its own child, and a null handle on either side gives FALSE.
  Window* w = W(hwnd);
  while (w && (w->style & WS_CHILD)) {
    if (w->parent == parent) return parent != 0;
    w = W(w->parent);
  }
  return FALSE;
}

// Both lists are read as topmost first. Child lists are kept that way; the top-level list is not,
// so its ends and directions are swapped. With A, B and C created in that order, GW_HWNDFIRST
// gives C and GW_HWNDNEXT from C gives B.
HWND GetWindow(HWND hwnd, UINT cmd) {
  Window* w = W(hwnd);
  if (!w) return 0;
  if (cmd == GW_OWNER) return (w->style & WS_CHILD) ? 0 : w->owner;
  if (cmd == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  const ZOrder* sib = nullptr;
  bool reversed = false;  // top-level windows: the newest is on top
  if (w->style & WS_CHILD) {
    Window* p = W(w->parent);
    if (!p) return 0;
    sib = &p->children;
  } else {
    sib = &S().topLevel;
    reversed = true;
  }
  if (sib->empty()) return 0;
  switch (cmd) {
    case GW_HWNDFIRST: return reversed ? sib->back() : sib->front();
    case GW_HWNDLAST: return reversed ? sib->front() : sib->back();
    case GW_HWNDNEXT: return reversed ? sib->prev(hwnd) : sib->next(hwnd);
    case GW_HWNDPREV: return reversed ? sib->next(hwnd) : sib->prev(hwnd);
    default: return 0;
  }
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = W(hwnd);
  return (w && (w->style & WS_CHILD)) ? w->id : 0;
}

// Looks at direct children only, topmost first, so of two with the same id the upper one is found.
HWND GetDlgItem(HWND parent, int id) {
  Window* p = W(parent);
  if (!p) return 0;
  for (HWND c : p->children)
    if (Window* w = W(c); w && w->id == id) return c;
  return 0;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = W(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return static_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return static_cast<LONG_PTR>(GetParent(hwnd));
    case GWLP_ID: return (w->style & WS_CHILD) ? w->id : static_cast<LONG_PTR>(w->menu);
    // Passes through LONG, so a style with its top bit set comes back as a negative number.
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    default:
      // The whole value has to fit in the extra bytes: with 16 of them index 8 works and 9 does
      // not. It is copied bytewise because the index need not be aligned.
      if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
      }
      return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  // Answers the value from before the change. 0 also stands for a bad window, an unknown index or
  // a null window procedure, which is refused.
  GUARD((LONG_PTR)0, {
    Window* w = W(hwnd);
    if (!w) return (LONG_PTR)0;
    LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
      case GWLP_WNDPROC:
        if (!value) return (LONG_PTR)0;
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
      case GWLP_HINSTANCE: w->instance = static_cast<HINSTANCE>(value); break;
      case GWLP_ID:
        if (w->style & WS_CHILD) w->id = static_cast<int>(value);
        else w->menu = static_cast<HMENU>(value);
        break;
      case GWLP_USERDATA: w->userData = value; break;
      case GWL_STYLE: {
        // The visible and child bits stay as the window's state has them.
        DWORD keep = WS_VISIBLE | WS_CHILD;
        DWORD before = w->style;
        w->style = (static_cast<DWORD>(value) & ~keep) | (w->style & keep);
        // These bits change the client area, and the surface has to keep its size. No message is
        // sent for it here.
        if ((before ^ w->style) & (WS_HSCROLL | WS_VSCROLL | WS_BORDER)) ResizeSurface(*w);
        break;
      }
      case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
      case GWLP_HWNDPARENT:
        if (!(w->style & WS_CHILD)) {
          // The old owner's list lets go before the new one takes the window, so only one owner
          // takes it along when destroyed. A child ignores this index.
          if (Window* o = W(w->owner)) o->owned.erase(hwnd);
          w->owner = static_cast<HWND>(value);
          if (Window* o = W(w->owner)) o->owned.push_back(hwnd);
        }
        break;
      default:
        if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
          std::memcpy(w->extra.data() + index, &value, sizeof value);
          break;
        }
        return (LONG_PTR)0;
    }
    return old;
  });
}

LONG GetWindowLong(HWND hwnd, int index) {
  // Extra bytes are read here, four at a time, and not through GetWindowLongPtr, which wants room
  // for a full LONG_PTR: a class with four extra bytes could not use them otherwise. Negative
  // indexes go on to it and lose their upper half.
  Window* w = W(hwnd);
  if (w && index >= 0) {
    if (static_cast<size_t>(index) + sizeof(LONG) > w->extra.size()) return 0;
    LONG v;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  // Writes four bytes only, so a neighbouring value in the extra bytes stays as it was.
  Window* w = W(hwnd);
  if (w && index >= 0) {
    if (static_cast<size_t>(index) + sizeof(LONG) > w->extra.size()) return 0;
    LONG old;
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  // A window procedure does not fit 32 bits on this platform.
  if (index == GWL_WNDPROC) return 0;
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

// Text is set and read by message, so a window procedure that keeps its text elsewhere can answer
// for itself. A null text is sent as an empty one.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  if (!W(hwnd)) return FALSE;
  return static_cast<BOOL>(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
  if (!W(hwnd) || !buffer || size <= 0) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  if (!W(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

int GetSystemMetrics(int index) {
  // On a display the screen is the display's; headless it is the host's (HostSetScreenSize).
  DisplayLink* d = Display();
  switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return d ? d->ScreenWidth() : S().screenWidth;
    case SM_CYSCREEN: return d ? d->ScreenHeight() : S().screenHeight;
    // The screen less one caption of 19: 749 of the default 768.
    case SM_CYFULLSCREEN: return (d ? d->ScreenHeight() : S().screenHeight) - 19;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    // The frame of 3 and the caption of 19 are what ClientRectInWindow takes off, so changing them
    // moves the client area of every framed window.
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_MOUSEPRESENT: return 1;
    case SM_SWAPBUTTON: return 0;
    // Together with SM_CYMIN this is the smallest size PlaceWindow offers a top-level window
    // before its procedure has a say.
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    default: return 0;
  }
}

BOOL HostSetScreenSize(int width, int height) {
  // Both limits are allowed values: 640 by 480 passes, 639 by 480 does not. A refused size leaves
  // the old one in place.
  if (width < 640 || height < 480 || width > 16384 || height > 16384) return FALSE;
  S().screenWidth = width;
  S().screenHeight = height;
  return TRUE;
}
