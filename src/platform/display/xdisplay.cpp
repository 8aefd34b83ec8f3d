// Top-level windows on an X display. Each top-level window gets one X window; its pixels are
// the composed surfaces of the window tree (what the capture renders), copied out through a
// cairo Xlib surface after painting and again on Expose, without asking the program to
// paint. X input becomes the same messages the Host* input calls make. One thread.
#include <zodorodu_display.h>
#include <zodorodu_user.h>

#include <cairo-xlib.h>
#include <cairo.h>
#include <poll.h>

#include <cerrno>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/display/cursors.h"
#include "platform/display/keymap.h"
#include "platform/user/display_link.h"
#include "platform/user/user.h"

namespace zu::display {

namespace {

struct XWin {
  ::Window xid = 0;
  cairo_surface_t* surface = nullptr;
  int width = 0, height = 0;
  int x = 0, y = 0;
  bool mapped = false;
  bool dirty = false;
  RECT changed{};
  XIC ic = nullptr;
  Cursor cursor = None;  // the one defined on it
  // The request number of our last move or resize: a ConfigureNotify the server made before
  // it is the echo of an earlier request of ours, not a change from outside.
  unsigned long configured = 0;
};

bool AddRect(RECT* into, bool* has, const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) return false;
  if (!*has) {
    *into = r;
    *has = true;
  } else {
    into->left = std::min(into->left, r.left);
    into->top = std::min(into->top, r.top);
    into->right = std::max(into->right, r.right);
    into->bottom = std::max(into->bottom, r.bottom);
  }
  return true;
}

class XDisplay;
XDisplay* g_x = nullptr;

int OnProtocolError(::Display* dpy, XErrorEvent* e) {
  char text[256] = "";
  XGetErrorText(dpy, e->error_code, text, sizeof text);
  user::Debug("display: X protocol error %d (%s), request %d.%d\n", e->error_code, text, e->request_code,
              e->minor_code);
  return 0;
}

int OnIOError(::Display*) { return 0; }  // the exit handler below decides

void OnIOErrorExit(::Display*, void*);

class XDisplay final : public user::DisplayLink {
 public:
  explicit XDisplay(::Display* dpy) : dpy_(dpy) {
    screen_ = DefaultScreen(dpy_);
    visual_ = DefaultVisual(dpy_, screen_);
    depth_ = DefaultDepth(dpy_, screen_);
    XSetErrorHandler(OnProtocolError);
    XSetIOErrorHandler(OnIOError);
    XSetIOErrorExitHandler(dpy_, OnIOErrorExit, nullptr);
    wmProtocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    wmDelete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
    netWmName_ = XInternAtom(dpy_, "_NET_WM_NAME", False);
    utf8_ = XInternAtom(dpy_, "UTF8_STRING", False);
    motif_ = XInternAtom(dpy_, "_MOTIF_WM_HINTS", False);
    XSetLocaleModifiers("");
    im_ = XOpenIM(dpy_, nullptr, nullptr, nullptr);
  }

  void Gone() {
    if (dead_) return;
    dead_ = true;
    user::DropDisplay();
    user::Debug("display: the X connection is lost; running headless\n");
  }

  void Shown(HWND top, bool shown) override {
    requested_ = true;
    if (dead_) return;
    if (shown) {
      XWin& s = Make(top);
      if (!s.xid) return;
      if (!s.mapped) {
        XMapRaised(dpy_, s.xid);
        s.mapped = true;
      }
      Full(s);
      if (focusWhenMapped_ == top) {
        focusWhenMapped_ = 0;
        TakeFocus(top, s);
      }
    } else if (auto it = wins_.find(top); it != wins_.end() && it->second.mapped) {
      XUnmapWindow(dpy_, it->second.xid);
      it->second.mapped = false;
    }
    XFlush(dpy_);
  }

  void Placed(HWND top) override {
    requested_ = true;
    if (dead_) return;
    auto it = wins_.find(top);
    if (it == wins_.end()) return;
    XWin& s = it->second;
    RECT r;
    if (!GetWindowRect(top, &r)) return;
    int w = std::max(1, static_cast<int>(r.right - r.left)), h = std::max(1, static_cast<int>(r.bottom - r.top));
    if (w != s.width || h != s.height || r.left != s.x || r.top != s.y) {
      s.x = r.left;
      s.y = r.top;
      if (w != s.width || h != s.height) {
        s.width = w;
        s.height = h;
        cairo_xlib_surface_set_size(s.surface, w, h);
      }
      s.configured = NextRequest(dpy_);
      XMoveResizeWindow(dpy_, s.xid, s.x, s.y, w, h);
      SizeHints(top, s);
    }
    Full(s);
  }

  void Renamed(HWND top) override {
    requested_ = true;
    if (dead_) return;
    auto it = wins_.find(top);
    if (it != wins_.end()) Name(top, it->second.xid);
  }

  void Destroyed(HWND top) override {
    requested_ = true;
    auto it = wins_.find(top);
    if (it == wins_.end()) return;
    XWin s = it->second;
    wins_.erase(it);
    byX_.erase(s.xid);
    if (pointerTop_ == top) pointerTop_ = 0;
    if (grabbed_ == top) grabbed_ = 0;  // the server ends a grab on a window that goes
    if (keyboard_ == top) keyboard_ = 0;
    if (focusWhenMapped_ == top) focusWhenMapped_ = 0;
    if (dead_) {
      if (focused_ == top) focused_ = 0;
      return;
    }
    if (focused_ == top) GiveFocusBack();
    if (s.ic) XDestroyIC(s.ic);
    cairo_surface_destroy(s.surface);
    XDestroyWindow(dpy_, s.xid);
    XFlush(dpy_);
  }

  // _NET_WM_STATE_MODAL: as a property (read by a window manager when the window maps) and,
  // for a mapped window, as the request to the root window that a running manager acts on.
  void Modal(HWND top, bool modal) override {
    requested_ = true;
    if (dead_) return;
    XWin& s = Make(top);
    if (!s.xid) return;
    Atom state = XInternAtom(dpy_, "_NET_WM_STATE", False), atom = XInternAtom(dpy_, "_NET_WM_STATE_MODAL", False);
    if (modal) {
      Atom value[1] = {atom};  // the property's own copy: the message below reads atom again
      XChangeProperty(dpy_, s.xid, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 1);
    } else
      XDeleteProperty(dpy_, s.xid, state);
    if (s.mapped) {
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = s.xid;
      e.xclient.message_type = state;
      e.xclient.format = 32;
      e.xclient.data.l[0] = modal ? 1 : 0;  // add or remove
      e.xclient.data.l[1] = static_cast<long>(atom);
      e.xclient.data.l[3] = 1;  // from a normal application
      XSendEvent(dpy_, RootWindow(dpy_, screen_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    }
    // The keyboard goes where the person answers, and back to where it was afterwards.
    if (modal) {
      if (s.mapped) TakeFocus(top, s);
      else focusWhenMapped_ = top;
    } else {
      if (focusWhenMapped_ == top) focusWhenMapped_ = 0;
      if (focused_ == top) GiveFocusBack();
    }
    XFlush(dpy_);
  }

  void GrabKeyboard(HWND top) override {
    if (dead_) return;
    requested_ = true;
    XWin* w = GrabTarget(top, &keyboard_, &XUngrabKeyboard);
    if (!w) return;
    // Owner events, as for the pointer: keys meant for our other windows reach them too.
    int r = XGrabKeyboard(dpy_, w->xid, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (r != GrabSuccess) user::Debug("display: the keyboard grab was refused (%d)\n", r);
    keyboard_ = r == GrabSuccess ? top : 0;
  }

  void Changed(HWND top, const RECT& rc) override {
    auto it = wins_.find(top);
    if (it == wins_.end()) return;
    XWin& s = it->second;
    RECT r{std::max<LONG>(rc.left, 0), std::max<LONG>(rc.top, 0), std::min<LONG>(rc.right, s.width),
           std::min<LONG>(rc.bottom, s.height)};
    AddRect(&s.changed, &s.dirty, r);
  }

  // Whether the server is still there; a closed connection is noticed before anything is
  // written to it (cairo's image upload does not come back from a dead one).
  bool Alive() {
    if (dead_) return false;
    pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR))) {
      XPending(dpy_);  // reads the end of the stream: Xlib's I/O error path runs
      Gone();
    }
    return !dead_;
  }

  bool Wait(long long ms) override {
    if (!Alive()) return false;
    Flush();
    if (dead_) return false;
    if (!XPending(dpy_) && !dead_) {
      pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&p, 1, ms < 0 ? -1 : static_cast<int>(std::min<long long>(ms, 1000000)));
    }
    while (!dead_ && XPending(dpy_)) {
      XEvent e;
      XNextEvent(dpy_, &e);
      Handle(e);
    }
    if (!dead_) Flush();
    return !dead_;
  }

  int ScreenWidth() override { return dead_ ? 1024 : DisplayWidth(dpy_, screen_); }
  int ScreenHeight() override { return dead_ ? 768 : DisplayHeight(dpy_, screen_); }

  unsigned long NativeWindow(HWND top) override {
    auto it = wins_.find(top);
    return it == wins_.end() || dead_ ? 0 : it->second.xid;
  }

  void CursorChanged(HCURSOR key, unsigned standard, const kernel::CursorImage* image) override {
    if (dead_) return;
    Cursor c = XCursorFor(key, standard, image);
    current_ = c;
    bool sent = false;
    if (auto it = wins_.find(pointerTop_); it != wins_.end() && it->second.cursor != c) {
      XDefineCursor(dpy_, it->second.xid, c);
      it->second.cursor = c;
      sent = true;
    }
    if (grabbed_) {
      XChangeActivePointerGrab(dpy_, kGrabMask, c, CurrentTime);
      sent = true;
    }
    if (sent) requested_ = true;
  }

  void Grab(HWND top) override {
    if (dead_) return;
    requested_ = true;
    XWin* w = GrabTarget(top, &grabbed_, &XUngrabPointer);
    if (!w) return;
    // Owner events: our own windows still get what happens over them; the rest comes to
    // the grabbing window.
    int r = XGrabPointer(dpy_, w->xid, True, kGrabMask, GrabModeAsync, GrabModeAsync, None, current_,
                         CurrentTime);
    if (r != GrabSuccess) user::Debug("display: the pointer grab was refused (%d)\n", r);
    grabbed_ = r == GrabSuccess ? top : 0;
  }

 private:
  // The window a grab goes to: a mapped window of ours. For any other the grab held in *held
  // is let go (with release) and the answer is null.
  XWin* GrabTarget(HWND top, HWND* held, int (*release)(Display*, Time)) {
    auto it = wins_.find(top);
    if (top && it != wins_.end() && it->second.mapped) return &it->second;
    if (*held) release(dpy_, CurrentTime);
    *held = 0;
    XFlush(dpy_);
    return nullptr;
  }

  XWin& Make(HWND top) {
    auto it = wins_.find(top);
    if (it != wins_.end()) return it->second;
    XWin& s = wins_[top];
    RECT r;
    GetWindowRect(top, &r);
    s.x = r.left;
    s.y = r.top;
    s.width = std::max(1, static_cast<int>(r.right - r.left));
    s.height = std::max(1, static_cast<int>(r.bottom - r.top));
    LONG style = GetWindowLong(top, GWL_STYLE);
    HWND owner = GetWindow(top, GW_OWNER);
    XSetWindowAttributes a{};
    a.background_pixmap = None;  // Expose is answered from our surfaces: no clearing first
    a.bit_gravity = NorthWestGravity;
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                   KeyReleaseMask | FocusChangeMask | StructureNotifyMask;
    // Popups without a caption (menus, dropped lists) are placed by us, not by a window manager.
    a.override_redirect = (style & WS_POPUP) && !(style & WS_CAPTION) && owner ? True : False;
    s.xid = XCreateWindow(dpy_, RootWindow(dpy_, screen_), s.x, s.y, s.width, s.height, 0, depth_, InputOutput,
                          visual_, CWBackPixmap | CWBitGravity | CWEventMask | CWOverrideRedirect, &a);
    byX_[s.xid] = top;
    s.surface = cairo_xlib_surface_create(dpy_, s.xid, visual_, s.width, s.height);
    XSetWMProtocols(dpy_, s.xid, &wmDelete_, 1);
    // Our own frame is the one drawn: no decorations from the window manager.
    long motif[5] = {2 /* decorations */, 0, 0, 0, 0};
    XChangeProperty(dpy_, s.xid, motif_, motif_, 32, PropModeReplace, reinterpret_cast<unsigned char*>(motif), 5);
    if (owner) {
      auto o = wins_.find(owner);
      if (o != wins_.end()) XSetTransientForHint(dpy_, s.xid, o->second.xid);
    }
    SizeHints(top, s);
    Name(top, s.xid);
    if (im_)
      s.ic = XCreateIC(im_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, s.xid,
                       XNFocusWindow, s.xid, nullptr);
    return s;
  }

  void TakeFocus(HWND top, XWin& s) {
    if (!focused_) {
      int revert = 0;
      XGetInputFocus(dpy_, &focusBefore_, &revert);
    }
    XSetInputFocus(dpy_, s.xid, RevertToPointerRoot, CurrentTime);
    focused_ = top;
  }

  // Back to the window that had the keyboard before, when it is still there; else to the
  // window under the pointer.
  void GiveFocusBack() {
    focused_ = 0;
    ::Window to = PointerRoot;
    if (focusBefore_ != None && focusBefore_ != PointerRoot) {
      HWND before = Top(focusBefore_);
      auto it = wins_.find(before);
      if (before && it != wins_.end() && it->second.mapped) to = focusBefore_;
    }
    XSetInputFocus(dpy_, to, RevertToPointerRoot, CurrentTime);
    focusBefore_ = None;
  }

  static constexpr unsigned kGrabMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

  // The X cursor of a cursor, made once. Key 0 (no cursor) is a cursor with no pixels.
  Cursor XCursorFor(HCURSOR key, unsigned standard, const kernel::CursorImage* image) {
    auto it = cursors_.find(key);
    if (it != cursors_.end()) return it->second;
    Cursor c = None;
    if (image || !key) {
      kernel::CursorImage blank{1, 1, 0, 0, {kernel::CursorImage::kTransparent}};
      c = ArgbCursor(image ? *image : blank);
    }
    if (c == None) c = XCreateFontCursor(dpy_, FontCursorShape(standard));
    cursors_[key] = c;
    return c;
  }

  Cursor ArgbCursor(const kernel::CursorImage& im) {
    if (im.width <= 0 || im.height <= 0 || im.pixels.size() != static_cast<size_t>(im.width) * im.height)
      return None;
    int event, error;
    if (!XRenderQueryExtension(dpy_, &event, &error)) return None;  // the arrow stands in
    XRenderPictFormat* format = XRenderFindStandardFormat(dpy_, PictStandardARGB32);
    if (!format) return None;
    std::vector<uint32_t> argb = CursorArgb(im);
    ::Window root = RootWindow(dpy_, screen_);
    Pixmap pm = XCreatePixmap(dpy_, root, static_cast<unsigned>(im.width), static_cast<unsigned>(im.height), 32);
    XImage* xi = XCreateImage(dpy_, visual_, 32, ZPixmap, 0, reinterpret_cast<char*>(argb.data()),
                              static_cast<unsigned>(im.width), static_cast<unsigned>(im.height), 32, im.width * 4);
    Cursor c = None;
    if (xi) {
      const uint32_t probe = 1;
      xi->byte_order = *reinterpret_cast<const unsigned char*>(&probe) ? LSBFirst : MSBFirst;  // ours, not the server's
      GC gc = XCreateGC(dpy_, pm, 0, nullptr);
      XPutImage(dpy_, pm, gc, xi, 0, 0, 0, 0, static_cast<unsigned>(im.width), static_cast<unsigned>(im.height));
      XFreeGC(dpy_, gc);
      xi->data = nullptr;  // the vector owns the pixels
      XDestroyImage(xi);
      Picture pic = XRenderCreatePicture(dpy_, pm, format, 0, nullptr);
      c = XRenderCreateCursor(dpy_, pic, static_cast<unsigned>(std::clamp(im.hotX, 0, im.width - 1)),
                              static_cast<unsigned>(std::clamp(im.hotY, 0, im.height - 1)));
      XRenderFreePicture(dpy_, pic);
    }
    XFreePixmap(dpy_, pm);
    return c;
  }

  // The modifiers and lock as the server has them in an event's state.
  static void SyncModifiers(unsigned state) {
    const bool shift = state & ShiftMask, control = state & ControlMask, alt = state & Mod1Mask;
    const struct {
      UINT vk, left, right;
      bool down;
    } keys[] = {{VK_SHIFT, VK_LSHIFT, VK_RSHIFT, shift},
                {VK_CONTROL, VK_LCONTROL, VK_RCONTROL, control},
                {VK_MENU, VK_LMENU, VK_RMENU, alt}};
    for (const auto& k : keys) {
      user::PersonKeyState(k.vk, k.down);
      if (k.down) continue;  // which side is held, the state does not tell
      user::PersonKeyState(k.left, false);
      user::PersonKeyState(k.right, false);
    }
    user::PersonKeyToggle(VK_CAPITAL, (state & LockMask) != 0);
  }

  // Keys held while the keyboard was elsewhere: the whole keymap, as the window gets it.
  void SyncKeymap() {
    char keys[32];
    XQueryKeymap(dpy_, keys);
    struct Side {
      KeySym sym;
      UINT vk;
    };
    static const Side sides[] = {{XK_Shift_L, VK_LSHIFT},     {XK_Shift_R, VK_RSHIFT}, {XK_Control_L, VK_LCONTROL},
                                 {XK_Control_R, VK_RCONTROL}, {XK_Alt_L, VK_LMENU},    {XK_Alt_R, VK_RMENU}};
    bool down[6] = {};
    for (int i = 0; i < 6; ++i) {
      KeyCode kc = XKeysymToKeycode(dpy_, sides[i].sym);
      down[i] = kc && (keys[kc / 8] & (1 << (kc % 8)));
      user::PersonKeyState(sides[i].vk, down[i]);
    }
    user::PersonKeyState(VK_SHIFT, down[0] || down[1]);
    user::PersonKeyState(VK_CONTROL, down[2] || down[3]);
    user::PersonKeyState(VK_MENU, down[4] || down[5]);
    ::Window root, child;
    int rx, ry, wx, wy;
    unsigned mask = 0;
    if (XQueryPointer(dpy_, RootWindow(dpy_, screen_), &root, &child, &rx, &ry, &wx, &wy, &mask))
      user::PersonKeyToggle(VK_CAPITAL, (mask & LockMask) != 0);
  }

  void SizeHints(HWND top, XWin& s) {
    XSizeHints* h = XAllocSizeHints();
    if (!h) return;
    h->flags = USPosition | USSize | PMinSize | PMaxSize;
    h->x = s.x;
    h->y = s.y;
    h->width = s.width;
    h->height = s.height;
    MINMAXINFO mmi{};
    mmi.ptMaxSize = {ScreenWidth(), ScreenHeight()};
    mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
    mmi.ptMaxTrackSize = {32767, 32767};
    SendMessage(top, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    h->min_width = std::max(1, static_cast<int>(mmi.ptMinTrackSize.x));
    h->min_height = std::max(1, static_cast<int>(mmi.ptMinTrackSize.y));
    h->max_width = std::clamp(static_cast<int>(mmi.ptMaxTrackSize.x), h->min_width, 4096);
    h->max_height = std::clamp(static_cast<int>(mmi.ptMaxTrackSize.y), h->min_height, 4096);
    XSetWMNormalHints(dpy_, s.xid, h);
    XFree(h);
  }

  void Name(HWND top, ::Window xid) {
    int n = GetWindowTextLength(top);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    GetWindowText(top, text.data(), n + 1);
    text.resize(std::strlen(text.c_str()));
    XChangeProperty(dpy_, xid, netWmName_, utf8_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    XStoreName(dpy_, xid, text.c_str());
  }

  void Full(XWin& s) { AddRect(&s.changed, &s.dirty, RECT{0, 0, s.width, s.height}); }

  // Copies every changed rectangle from the composed surfaces to its X window.
  void Flush() {
    if (!Alive()) return;
    bool any = false;
    for (auto& [top, s] : wins_) {
      if (!s.dirty || !s.mapped) continue;
      s.dirty = false;
      cairo_surface_t* img = user::RenderWindow(top);
      if (!img) continue;
      cairo_t* cr = cairo_create(s.surface);
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_rectangle(cr, s.changed.left, s.changed.top, s.changed.right - s.changed.left,
                      s.changed.bottom - s.changed.top);
      cairo_fill(cr);
      cairo_destroy(cr);
      cairo_surface_destroy(img);
      cairo_surface_flush(s.surface);
      any = true;
    }
    // A round trip, so that what another client reads of a window (a screenshot, its name, its
    // map state) is what was painted and set.
    if ((any || requested_) && !dead_) XSync(dpy_, False);
    requested_ = false;
  }

  HWND Top(::Window xid) {
    auto it = byX_.find(xid);
    return it == byX_.end() ? 0 : it->second;
  }

  // A point of the screen in the client coordinates of a top-level window. The root
  // position is used, not the one in the event's window: the window may have moved since
  // (a drag on its caption moves it under the pointer), and a grab reports other windows'
  // points to the grabbing one.
  static POINT ToClient(HWND top, int rootX, int rootY) {
    POINT o{0, 0};
    ClientToScreen(top, &o);
    return POINT{rootX - o.x, rootY - o.y};
  }

  // Where the pointer is now, for the cursor: the window it is over gets the cursor shown.
  void PointerOver(HWND top, XWin& s) {
    pointerTop_ = top;
    if (current_ != None && s.cursor != current_) {
      XDefineCursor(dpy_, s.xid, current_);
      s.cursor = current_;
    }
  }

  void Handle(XEvent& e) {
    HWND top = Top(e.xany.window);
    if (e.type == DestroyNotify) {
      // Destroyed from outside: the window goes with its WM_DESTROYs.
      if (!top) return;
      auto it = wins_.find(top);
      if (it != wins_.end()) {
        if (it->second.ic) XDestroyIC(it->second.ic);
        cairo_surface_destroy(it->second.surface);
        wins_.erase(it);
      }
      byX_.erase(e.xdestroywindow.window);
      if (pointerTop_ == top) pointerTop_ = 0;
      if (grabbed_ == top) grabbed_ = 0;
      if (keyboard_ == top) keyboard_ = 0;
      if (focused_ == top) focused_ = 0;
      DestroyWindow(top);
      return;
    }
    if (!top) return;
    auto it = wins_.find(top);
    if (it == wins_.end()) return;
    XWin& s = it->second;
    switch (e.type) {
      case Expose:
        AddRect(&s.changed, &s.dirty,
                RECT{e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width, e.xexpose.y + e.xexpose.height});
        break;
      case ConfigureNotify: {
        // Applying an echo of an older request would undo the newer one (a person's drag of
        // a border sends many).
        if (static_cast<long>(e.xconfigure.serial - s.configured) < 0) break;
        int w = e.xconfigure.width, h = e.xconfigure.height;
        if (!e.xconfigure.send_event && !e.xconfigure.override_redirect) {
          s.x = e.xconfigure.x;
          s.y = e.xconfigure.y;
        }
        if (w != s.width || h != s.height) {
          s.width = w;
          s.height = h;
          cairo_xlib_surface_set_size(s.surface, w, h);
          HostResize(top, w, h);
        }
        break;
      }
      case ClientMessage:
        if (static_cast<Atom>(e.xclient.message_type) == wmProtocols_ &&
            static_cast<Atom>(e.xclient.data.l[0]) == wmDelete_)
          PostMessage(top, WM_CLOSE, 0, 0);
        break;
      case ButtonPress:
      case ButtonRelease: {
        SyncModifiers(e.xbutton.state);
        PointerOver(top, s);
        POINT p = ToClient(top, e.xbutton.x_root, e.xbutton.y_root);
        bool down = e.type == ButtonPress;
        unsigned b = e.xbutton.button;
        if (b == 4 || b == 5) {
          if (!down) break;
          HWND target = GetFocus() ? GetFocus() : top;
          short delta = b == 4 ? 120 : -120;
          PostMessage(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)),
                      MAKELPARAM(e.xbutton.x_root, e.xbutton.y_root));
          break;
        }
        if (b < 1 || b > 3) break;
        // X: 1 left, 2 middle, 3 right; HostMouseButton: 0 left, 1 right, 2 middle.
        HostMouseButton(top, b == 1 ? 0 : b == 3 ? 1 : 2, down, p.x, p.y);
        break;
      }
      case MotionNotify: {
        // Only the latest position of a burst counts: motions queued right behind this one,
        // never one beyond a press or a release.
        while (XEventsQueued(dpy_, QueuedAlready) > 0) {
          XEvent next;
          XPeekEvent(dpy_, &next);
          if (next.type != MotionNotify || next.xmotion.window != e.xmotion.window) break;
          XNextEvent(dpy_, &e);
        }
        SyncModifiers(e.xmotion.state);
        PointerOver(top, s);
        POINT p = ToClient(top, e.xmotion.x_root, e.xmotion.y_root);
        HostMouseMove(top, p.x, p.y);
        break;
      }
      case KeyPress:
      case KeyRelease: Key(s, e.xkey, e.type == KeyPress); break;
      case FocusIn:
      case FocusOut:
        // The keyboard moved between windows: what only the pointer's position or a
        // keyboard grab did is no change of the active window.
        if (e.xfocus.mode == NotifyGrab || e.xfocus.mode == NotifyUngrab || e.xfocus.detail == NotifyPointer ||
            e.xfocus.detail == NotifyPointerRoot || e.xfocus.detail == NotifyDetailNone ||
            e.xfocus.detail == NotifyInferior)
          break;
        if (e.type == FocusIn) SyncKeymap();
        user::PersonActivate(top, e.type == FocusIn);
        break;
      default: break;
    }
  }

  void Key(XWin& s, XKeyEvent& k, bool down) {
    SyncModifiers(k.state);  // as before this key: the key itself comes next
    KeySym sym = XLookupKeysym(&k, 0);
    bool extended = false;
    UINT vk = VirtualKey(sym, &extended);
    if (vk) user::PersonKey(vk, down, k.keycode >= 8 ? k.keycode - 8 : 0, extended);
    if (!down) return;
    // Characters no key of the US layout types (TranslateMessage makes the others) arrive
    // as WM_CHAR, one per byte.
    char buf[64];
    int n = 0;
    if (s.ic) {
      Status st;
      KeySym ks;
      n = Xutf8LookupString(s.ic, &k, buf, sizeof buf - 1, &ks, &st);
      if (st != XLookupChars && st != XLookupBoth) n = 0;
    } else {
      n = XLookupString(&k, buf, sizeof buf - 1, nullptr, nullptr);
    }
    bool ascii = true;
    for (int i = 0; i < n; ++i)
      if (static_cast<unsigned char>(buf[i]) >= 0x80) ascii = false;
    if (n <= 0 || (ascii && vk)) return;
    HWND target = GetFocus();
    if (!target) return;
    for (int i = 0; i < n; ++i) PostMessage(target, WM_CHAR, static_cast<unsigned char>(buf[i]), 1);
  }

  ::Display* dpy_;
  int screen_ = 0;
  Visual* visual_ = nullptr;
  int depth_ = 24;
  Atom wmProtocols_ = 0, wmDelete_ = 0, netWmName_ = 0, utf8_ = 0, motif_ = 0;
  XIM im_ = nullptr;
  std::map<HWND, XWin> wins_;
  std::map<::Window, HWND> byX_;
  std::map<HCURSOR, Cursor> cursors_;
  Cursor current_ = None;
  HWND pointerTop_ = 0;  // the top-level window the pointer was last over
  HWND grabbed_ = 0;
  HWND keyboard_ = 0;          // has the keyboard grabbed (an open popup menu)
  HWND focused_ = 0;           // a modal window the keyboard focus was given to
  HWND focusWhenMapped_ = 0;   // a modal window that takes the focus once it shows
  ::Window focusBefore_ = None;  // where the keyboard focus was before
  bool dead_ = false;
  bool requested_ = false;  // requests sent since the last round trip
};

void OnIOErrorExit(::Display*, void*) {
  if (g_x) g_x->Gone();
}

user::DisplayLink* Start() {
  const char* kind = std::getenv("ZU_DISPLAY");
  if (kind && std::strcmp(kind, "headless") == 0) return nullptr;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  errno = 0;
  ::Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    // Xlib leaves the socket's errno behind when the server cannot be reached.
    const int error = errno;
    user::Debug("display: cannot open the X display \"%s\" (%s); running headless\n", name,
                error ? std::strerror(error) : "no answer");
    return nullptr;
  }
  // Lives as long as the process: the connection is the process's.
  g_x = new XDisplay(dpy);
  return g_x;
}

const bool g_registered = (user::SetDisplayStarter(&Start), true);

HWND TopLevelOf(HWND hwnd) {
  while (hwnd && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) hwnd = GetParent(hwnd);
  return hwnd;
}

}  // namespace

}  // namespace zu::display

using namespace zu;

int HostDisplayKind(void) {
  (void)display::g_registered;
  return user::Display() ? HOST_DISPLAY_X11 : HOST_DISPLAY_HEADLESS;
}

UINT_PTR HostGetNativeWindow(HWND hwnd) {
  user::DisplayLink* d = user::Display();
  if (!d || !IsWindow(hwnd)) return 0;
  return d->NativeWindow(display::TopLevelOf(hwnd));
}
