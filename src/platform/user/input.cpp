// Input: focus, activation, capture, the key state, cursors, and the Host* calls that
// play a person's mouse and keyboard actions.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/kernel/resfile.h"
#include "platform/user/user_p.h"

namespace zu::user {

void ForgetWindowInput(HWND h) {
  State& s = S();
  if (s.capture == h) ::ReleaseCapture();
  if (s.focus == h || IsChild(h, s.focus)) {
    // The focus goes to nobody; WM_KILLFOCUS still tells the window.
    HWND old = s.focus;
    s.focus = 0;
    Send(old, WM_KILLFOCUS, 0, 0);
  }
  if (s.active == h) s.active = 0;
  if (s.lastDownWnd == h) s.lastDownMsg = 0;
}

namespace {

HWND TopLevelOf(HWND h) {
  Window* w = W(h);
  while (w && (w->style & WS_CHILD) && W(w->parent)) {
    h = w->parent;
    w = W(h);
  }
  return w ? h : 0;
}

void Activate(HWND top) {
  State& s = S();
  if (s.active == top) return;
  HWND old = s.active;
  // The focus it leaves is where a person finds it again when the window is activated.
  if (Window* o = W(old))
    if (s.focus && (s.focus == old || IsChild(old, s.focus))) o->lastFocus = s.focus;
  s.active = top;
  // Captions show whether their window is the active one: a display copies them again.
  NoteChanged(old);
  NoteChanged(top);
  if (old && W(old)) Send(old, WM_ACTIVATE, 0 /* WA_INACTIVE */, static_cast<LPARAM>(top));
  if (top && W(top)) Send(top, WM_ACTIVATE, 1 /* WA_ACTIVE */, static_cast<LPARAM>(old));
}

UINT MouseKeys() {
  const BYTE* k = S().keys;
  UINT mk = 0;
  if (k[VK_LBUTTON] & 0x80) mk |= MK_LBUTTON;
  if (k[VK_RBUTTON] & 0x80) mk |= MK_RBUTTON;
  if (k[VK_MBUTTON] & 0x80) mk |= MK_MBUTTON;
  if (k[VK_SHIFT] & 0x80) mk |= MK_SHIFT;
  if (k[VK_CONTROL] & 0x80) mk |= MK_CONTROL;
  return mk;
}

// The deepest visible child of hwnd under a point in hwnd's client coordinates.
HWND ChildAt(HWND hwnd, POINT pt) {
  Window* w = W(hwnd);
  if (!w) return 0;
  for (HWND c : w->children) {
    Window* cw = W(c);
    if (!cw || !(cw->style & WS_VISIBLE)) continue;
    if (PtInRect(&cw->rect, pt)) {
      RECT cr = ClientRectInWindow(*cw);
      POINT inner{pt.x - cw->rect.left - cr.left, pt.y - cw->rect.top - cr.top};
      if (!PtInRect(&cr, POINT{pt.x - cw->rect.left, pt.y - cw->rect.top})) return c;
      return ChildAt(c, inner);
    }
  }
  return hwnd;
}

bool InputBlocked(HWND h) {
  for (Window* w = W(h); w; w = (w->style & WS_CHILD) ? W(w->parent) : nullptr)
    if (w->style & WS_DISABLED) return true;
  return !W(h);
}

// While a popup menu is open, a click elsewhere dismisses it.
bool DismissMenuFor(HWND target, UINT msg, POINT) {
  HWND modal = HostGetModalWindow();
  if (!modal || !S().trackedMenu) return false;
  // The menu's own windows have the pointer while it is open (a display grabs it); they
  // tell a press outside them from one on an item.
  if (IsMenuWindow(target)) return false;
  if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN) {
    EndModalLoop(modal, 0);
    return true;
  }
  return msg != WM_MOUSEMOVE;
}

// Sends a mouse message as the system would: to the capture window while there is one,
// else to the window under the point; with WM_SETCURSOR first.
bool DeliverMouse(HWND hwnd, UINT msg, POINT client) {
  client = POINT{ClampCoord(client.x), ClampCoord(client.y)};
  POINT screen = client;
  ::ClientToScreen(hwnd, &screen);
  S().cursorPos = screen;
  if (FrameTrackMouse(msg, screen)) return true;
  HWND target = S().capture;
  bool captured = target && W(target);
  if (!captured) target = ChildAt(hwnd, client);
  if (DismissMenuFor(target, msg, screen)) {
    int n = 0;
    DispatchAll(100000, &n);
    return true;
  }
  if (InputBlocked(target)) return false;
  if (NonClientMouse(target, msg, screen, captured)) {
    int n = 0;
    DispatchAll(100000, &n);
    return true;
  }
  if (!captured && (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE)) {
    // A press on the frame or the caption is a non-client message carrying the hit code.
    LRESULT hit = Send(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (!W(target)) return false;
    if (hit == HTCAPTION || hit == HTBORDER || hit == HTCLOSE || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)) {
      Send(target, WM_SETCURSOR, target, MAKELPARAM(hit, msg));
      if (!W(target)) return false;
      if (msg != WM_MOUSEMOVE) {
        if (msg == WM_LBUTTONDOWN) Activate(TopLevelOf(target));
        Post(target, msg == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP, static_cast<WPARAM>(hit),
             MAKELPARAM(screen.x, screen.y));
      }
      int n = 0;
      DispatchAll(100000, &n);
      return true;
    }
  }
  POINT pt = screen;
  ::ScreenToClient(target, &pt);
  // Double clicks: same button, same window, within the time and the distance.
  if ((msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN)) {
    State& s = S();
    DWORD now = Now();
    bool dbl = (W(target)->cls->wc.style & CS_DBLCLKS) && s.lastDownMsg == msg && s.lastDownWnd == target &&
               now - s.lastDownTime <= ::GetDoubleClickTime() &&
               std::abs(screen.x - s.lastDownPt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(screen.y - s.lastDownPt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (dbl) {
      s.lastDownMsg = 0;  // a third click is a single click again
      msg += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    } else {
      s.lastDownMsg = msg;
      s.lastDownWnd = target;
      s.lastDownTime = now;
      s.lastDownPt = screen;
    }
    Activate(TopLevelOf(target));
  }
  if (!S().capture) Send(target, WM_SETCURSOR, target, MAKELPARAM(HTCLIENT, msg));
  if (!W(target)) return false;
  Post(target, msg, MouseKeys(), MAKELPARAM(pt.x, pt.y));
  int n = 0;
  DispatchAll(100000, &n);
  return true;
}

UINT ButtonVk(int button) { return button == 1 ? VK_RBUTTON : button == 2 ? VK_MBUTTON : VK_LBUTTON; }

void SetKey(UINT vk, bool down) {
  BYTE& k = S().keys[vk & 0xFF];
  if (down) {
    if (!(k & 0x80)) k ^= 0x01;  // toggle state flips on each press
    k |= 0x80;
  } else {
    k &= ~0x80;
  }
}

// The character a key gives (US layout), 0 for none.
int KeyChar(UINT vk, bool shift, bool caps, bool ctrl) {
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return static_cast<int>(vk - 'A' + 1);
    return (shift != caps) ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
  }
  if (ctrl) return 0;
  if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : static_cast<int>(vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int>('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case 0xBA: return shift ? ':' : ';';
    case 0xBB: return shift ? '+' : '=';
    case 0xBC: return shift ? '<' : ',';
    case 0xBD: return shift ? '_' : '-';
    case 0xBE: return shift ? '>' : '.';
    case 0xBF: return shift ? '?' : '/';
    case 0xC0: return shift ? '~' : '`';
    case 0xDB: return shift ? '{' : '[';
    case 0xDC: return shift ? '|' : '\\';
    case 0xDD: return shift ? '}' : ']';
    case 0xDE: return shift ? '"' : '\'';
    default: return 0;
  }
}

// The key (and whether Shift is needed) that types a character, US layout.
bool CharKey(unsigned char c, UINT* vk, bool* shift) {
  *shift = false;
  if (c >= 'a' && c <= 'z') { *vk = c - 'a' + 'A'; return true; }
  if (c >= 'A' && c <= 'Z') { *vk = c; *shift = true; return true; }
  for (UINT k = 0; k < 0x100; ++k) {
    if ((k >= 'A' && k <= 'Z') || (k >= VK_NUMPAD0 && k <= VK_DIVIDE)) continue;
    for (int sh = 0; sh < 2; ++sh) {
      if (KeyChar(k, sh != 0, false, false) == c) {
        *vk = k;
        *shift = sh != 0;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

}  // namespace zu::user

using namespace zu::user;


namespace zu::user {
void ActivateWindow(HWND top) { Activate(TopLevelOf(top)); }

UINT QueryDlgCode(HWND hwnd, const MSG* msg) {
  if (!W(hwnd)) return 0;
  return static_cast<UINT>(Send(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}
}  // namespace zu::user

HWND SetFocus(HWND hwnd) {
  return Guarded<HWND>("SetFocus", 0, [&]() -> HWND {
    State& s = S();
    if (hwnd && !W(hwnd)) return 0;
    HWND old = W(s.focus) ? s.focus : 0;
    if (old == hwnd) return old;
    if (hwnd) Activate(TopLevelOf(hwnd));
    s.focus = hwnd;
    if (old) Send(old, WM_KILLFOCUS, hwnd, 0);
    // The window may have been destroyed or moved the focus elsewhere meanwhile.
    if (hwnd && s.focus == hwnd && W(hwnd)) Send(hwnd, WM_SETFOCUS, old, 0);
    return old;
  });
}

HWND GetFocus(void) { return W(S().focus) ? S().focus : 0; }
HWND GetActiveWindow(void) { return W(S().active) ? S().active : 0; }

HWND SetCapture(HWND hwnd) {
  return Guarded<HWND>("SetCapture", 0, [&]() -> HWND {
    if (!W(hwnd)) return 0;
    HWND old = W(S().capture) ? S().capture : 0;
    S().capture = hwnd;
    UpdateGrab();
    if (old && old != hwnd) Send(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(hwnd));
    return old;
  });
}

BOOL ReleaseCapture(void) {
  return Guarded<BOOL>("ReleaseCapture", FALSE, [&]() -> BOOL {
    HWND old = S().capture;
    S().capture = 0;
    UpdateGrab();
    if (old && W(old)) Send(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
  });
}

HWND GetCapture(void) { return W(S().capture) ? S().capture : 0; }

SHORT GetKeyState(int virtKey) {
  if (virtKey < 0 || virtKey > 0xFF) return 0;
  BYTE k = S().keys[virtKey];
  return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtKey) {
  if (virtKey < 0 || virtKey > 0xFF) return 0;
  return (S().keys[virtKey] & 0x80) ? static_cast<SHORT>(0x8000) : 0;
}

UINT GetDoubleClickTime(void) { return 500; }

BOOL GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  *pt = S().cursorPos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  S().cursorPos = POINT{std::clamp(x, 0, GetSystemMetrics(SM_CXSCREEN) - 1),
                        std::clamp(y, 0, GetSystemMetrics(SM_CYSCREEN) - 1)};
  return TRUE;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  return Guarded<HCURSOR>("LoadCursor", 0, [&]() -> HCURSOR {
    if (!name || !IS_INTRESOURCE(name)) {
      // Cursors named by strings are not in this layer's resources.
      return 0;
    }
    uintptr_t id = reinterpret_cast<uintptr_t>(name);
    if (!instance) {
      static const uintptr_t standard[] = {32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642,
                                           32643, 32644, 32645, 32646, 32648, 32649, 32650};
      if (std::find(std::begin(standard), std::end(standard), id) == std::end(standard)) return 0;
    } else {
      // A resource cursor must be one of the module's resources.
      auto resources = zu::kernel::ModuleResources(instance);
      if (id == 0 || !resources || !resources->cursors.count(static_cast<UINT>(id))) return 0;
    }
    auto key = std::make_pair(instance, id);
    auto it = S().sharedCursors.find(key);
    if (it != S().sharedCursors.end() && S().cursors.Contains(it->second)) return it->second;
    // Headless: a resource cursor is known by its module and id; its image is never shown.
    HCURSOR h = S().cursors.Emplace(Cursor{true, id, instance});
    S().sharedCursors[key] = h;
    return h;
  });
}

HCURSOR SetCursor(HCURSOR cursor) {
  if (cursor && !S().cursors.Contains(cursor)) return 0;
  HCURSOR old = S().cursor;
  S().cursor = cursor;
  ShowCursorShape();  // also when it is the same: the pointer may be over another window now
  return old;
}

HCURSOR GetCursor(void) { return S().cursor; }

BOOL DestroyCursor(HCURSOR cursor) {
  Cursor* c = S().cursors.Get(cursor);
  if (!c) return FALSE;
  // Shared cursors (all that LoadCursor gives) stay loaded, as Windows keeps them.
  if (!c->shared) S().cursors.Remove(cursor);
  return TRUE;
}

int ShowCursor(BOOL show) {
  int count = show ? ++S().cursorShow : --S().cursorShow;
  if (count == 0 || count == -1) ShowCursorShape();  // shown or hidden from now on
  return count;
}

BOOL MessageBeep(UINT) { return TRUE; }

BOOL TranslateMessage(const MSG* msg) {
  return Guarded<BOOL>("TranslateMessage", FALSE, [&]() -> BOOL {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const BYTE* k = S().keys;
    int c = KeyChar(static_cast<UINT>(msg->wParam), (k[VK_SHIFT] & 0x80) != 0, (k[VK_CAPITAL] & 0x01) != 0,
                    (k[VK_CONTROL] & 0x80) != 0);
    if (!c) return FALSE;
    UINT charMsg = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    Post(msg->hwnd, charMsg, static_cast<WPARAM>(c), msg->lParam);
    return TRUE;
  });
}

/* ---- a person's input ---- */

BOOL HostMouseMove(HWND hwnd, int x, int y) {
  return Guarded<BOOL>("HostMouseMove", FALSE, [&]() -> BOOL {
    if (!W(hwnd)) return FALSE;
    return DeliverMouse(hwnd, WM_MOUSEMOVE, POINT{x, y});
  });
}

BOOL HostMouseButton(HWND hwnd, int button, BOOL down, int x, int y) {
  return Guarded<BOOL>("HostMouseButton", FALSE, [&]() -> BOOL {
    if (!W(hwnd) || button < 0 || button > 2) return FALSE;
    SetKey(ButtonVk(button), down != 0);
    static const UINT downMsg[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const UINT upMsg[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    return DeliverMouse(hwnd, down ? downMsg[button] : upMsg[button], POINT{x, y});
  });
}

BOOL HostClick(HWND hwnd, int button, int x, int y) {
  if (!HostMouseButton(hwnd, button, TRUE, x, y)) return FALSE;
  // The window may be gone after the press (a click that closes it); the release then
  // goes nowhere.
  if (!W(hwnd)) return TRUE;
  return HostMouseButton(hwnd, button, FALSE, x, y);
}

BOOL HostDrag(HWND hwnd, int button, int x0, int y0, int x1, int y1, int steps) {
  return Guarded<BOOL>("HostDrag", FALSE, [&]() -> BOOL {
    if (!W(hwnd) || steps < 1 || steps > 10000) return FALSE;
    POINT origin{0, 0};
    ::ClientToScreen(hwnd, &origin);
    if (!HostMouseButton(hwnd, button, TRUE, x0, y0)) return FALSE;
    for (int i = 1; i <= steps; ++i) {
      int x = static_cast<int>(x0 + (static_cast<long long>(x1) - x0) * i / steps);
      int y = static_cast<int>(y0 + (static_cast<long long>(y1) - y0) * i / steps);
      // Coordinates stay relative to where the drag started, even if hwnd goes away.
      if (!W(hwnd)) return TRUE;
      HostMouseMove(hwnd, x, y);
    }
    if (!W(hwnd)) return TRUE;
    return HostMouseButton(hwnd, button, FALSE, x1, y1);
  });
}

BOOL HostKey(UINT virtKey, BOOL down) { return zu::user::PersonKey(virtKey, down != 0, 0, false) ? TRUE : FALSE; }

namespace zu::user {
bool PersonKey(UINT virtKey, bool down, UINT scanCode, bool extended) {
  return Guarded<bool>("HostKey", false, [&]() -> bool {
    if (virtKey == 0 || virtKey > 0xFE) return FALSE;
    bool wasDown = (S().keys[virtKey] & 0x80) != 0;
    SetKey(virtKey, down != 0);
    if (virtKey == VK_LSHIFT || virtKey == VK_RSHIFT) SetKey(VK_SHIFT, down != 0);
    if (virtKey == VK_LCONTROL || virtKey == VK_RCONTROL) SetKey(VK_CONTROL, down != 0);
    if (virtKey == VK_LMENU || virtKey == VK_RMENU) SetKey(VK_MENU, down != 0);
    HWND target = GetFocus();
    if (!target) target = GetActiveWindow();
    // An open popup menu has the keyboard to itself.
    if (S().trackedMenu && HostGetModalWindow()) target = HostGetModalWindow();
    if (!target || InputBlocked(target)) return false;
    bool alt = (S().keys[VK_MENU] & 0x80) != 0 && virtKey != VK_MENU;
    UINT msg = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    DWORD lp = 1;  // repeat count
    lp |= (scanCode & 0xFF) << 16;
    if (extended) lp |= 1u << 24;
    if (alt) lp |= 1u << 29;
    if (wasDown) lp |= 1u << 30;
    if (!down) lp |= (1u << 30) | (1u << 31);
    Post(target, msg, virtKey, static_cast<LPARAM>(lp));
    int n = 0;
    DispatchAll(100000, &n);
    return true;
  });
}
}  // namespace zu::user

namespace zu::user {

void PersonKeyState(UINT virtKey, bool down) {
  if (virtKey == 0 || virtKey > 0xFE) return;
  BYTE& k = S().keys[virtKey];
  k = down ? (k | 0x80) : (k & ~0x80);
}

void PersonKeyToggle(UINT virtKey, bool on) {
  if (virtKey == 0 || virtKey > 0xFE) return;
  BYTE& k = S().keys[virtKey];
  k = on ? (k | 0x01) : (k & ~0x01);
}

void PersonActivate(HWND top, bool active) {
  Guarded<int>("PersonActivate", 0, [&] {
    State& s = S();
    Window* w = W(top);
    if (!w || (w->style & WS_CHILD)) return 0;
    if (!active) {
      if (s.active != top) return 0;
      Activate(0);
      if (s.focus && (s.focus == top || IsChild(top, s.focus))) {
        HWND old = s.focus;
        s.focus = 0;
        Send(old, WM_KILLFOCUS, 0, 0);
      }
      return 0;
    }
    // A window that a modal loop of its own has disabled stays as it is.
    if (!IsWindowEnabled(top)) return 0;
    Activate(top);
    if (!(w = W(top))) return 0;
    HWND f = GetFocus();
    if (f && (f == top || IsChild(top, f))) return 0;
    HWND want = w->lastFocus;
    if (!W(want) || (want != top && !IsChild(top, want)) || !IsWindowVisible(want) || !IsWindowEnabled(want))
      want = top;
    ::SetFocus(want);
    return 0;
  });
}

}  // namespace zu::user

BOOL HostKeyStroke(UINT virtKey) {
  if (!HostKey(virtKey, TRUE)) return FALSE;
  return HostKey(virtKey, FALSE);
}

BOOL HostTypeText(LPCSTR text) {
  return Guarded<BOOL>("HostTypeText", FALSE, [&]() -> BOOL {
    if (!text) return FALSE;
    for (const char* p = text; *p; ++p) {
      UINT vk;
      bool shift;
      if (CharKey(static_cast<unsigned char>(*p), &vk, &shift)) {
        bool hadShift = (S().keys[VK_SHIFT] & 0x80) != 0;
        if (shift && !hadShift) HostKey(VK_SHIFT, TRUE);
        HostKeyStroke(vk);
        if (shift && !hadShift) HostKey(VK_SHIFT, FALSE);
      } else {
        // Bytes no key types arrive as characters of their own.
        HWND target = GetFocus();
        if (!target) return FALSE;
        Post(target, WM_CHAR, static_cast<unsigned char>(*p), 1);
        int n = 0;
        DispatchAll(100000, &n);
      }
    }
    return TRUE;
  });
}

BOOL HostResize(HWND hwnd, int width, int height) {
  return Guarded<BOOL>("HostResize", FALSE, [&]() -> BOOL {
    if (!W(hwnd) || width < 0 || height < 0) return FALSE;
    BOOL ok = PersonResize(hwnd, width, height);
    int n = 0;
    DispatchAll(100000, &n);
    return ok;
  });
}
