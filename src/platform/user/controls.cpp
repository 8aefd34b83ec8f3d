// The built-in controls: buttons, statics, single-line edits and scroll-bar controls. Each
// keeps its state and tells its parent what a person did, in the order Windows does.
#include <algorithm>
#include <map>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog_p.h"

namespace zu::user {

// Implements the window procedures of the button, static, edit and scroll-bar classes and
// registers them. Each procedure first offers a message to Common, then handles its own, keeping
// state in a Ctl record found by window handle. Input changes that state, invalidates the window
// and notifies the parent; painting later reads the state back through a Painter. A notification
// runs the parent's code before it returns, so state is mostly settled first and the handle is
// tested again where a handler may have destroyed the window. The scroll bar also shares one
// repeat timer among all its instances.
void EnsureListClasses();  // listbox.cpp

namespace {

// One record serves the different kinds of control, and the fields of the other kinds stay at
// their defaults. C makes it at first use and WM_NCDESTROY removes it.
struct Ctl {
  HFONT font = 0;
  // Buttons
  UINT check = 0;
  bool pushed = false;
  // Set by a Space press in this button, so that a key-up whose press went elsewhere does not
  // click it.
  bool spaceDown = false;
  // Statics
  HICON icon = 0;
  // Edits
  int selStart = 0, selEnd = 0;
  // Counts characters and binds EditReplace alone; WM_SETTEXT may store a longer text.
  int limit = 30000;
  // Scroll-bar controls
  int min = 0, max = 100, pos = 0;
  int dragFrom = 0;
  // The position under a dragged thumb. It is kept apart from pos, which changes through
  // SBM_SETPOS and the range messages, so the parent decides whether a drag takes effect.
  int trackPos = 0;
  int pressPart = 0;  // 0 none, 1 left arrow, 2 right arrow, 3 page left, 4 page right, 5 thumb
  // Distance from the thumb's left edge to the point where it was grabbed, so the thumb does not
  // jump to the pointer.
  int grabOffset = 0;
  POINT pointer{};  // while a part is held: where the pointer is, client coordinates
};

// Map nodes do not move, so a Ctl reference held by a procedure survives the adding of other
// controls. It ends when WM_NCDESTROY erases the record.
std::map<HWND, Ctl>& Ctls() {
  static auto* m = new std::map<HWND, Ctl>;
  return *m;
}
// Adds a default record when h has none, so a call with a destroyed handle would leave an entry
// behind.
Ctl& C(HWND h) { return Ctls()[h]; }

DWORD Style(HWND h) { return static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)); }

// Looks the record up with find, so asking for a font does not create one. Without a font of its
// own the control takes the dialog's, then the stock GUI font.
HFONT FontFor(HWND h) {
  auto it = Ctls().find(h);
  return ControlFont(h, it != Ctls().end() ? it->second.font : HFONT{});
}

// Messages every control answers alike; true when handled.
bool Common(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  switch (msg) {
    case WM_SETFONT:
      C(h).font = static_cast<HFONT>(wp);
      if (lp) ::InvalidateRect(h, nullptr, TRUE);
      *r = 0;
      return true;
    case WM_GETFONT: *r = static_cast<LRESULT>(C(h).font); return true;
    case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); *r = 0; return true;
    // Answering 1 leaves the background to WM_PAINT, where the looks drawn here fill their whole
    // rectangle first; a separate erase would flicker.
    case WM_ERASEBKGND: *r = 1; return true;
    case WM_NCDESTROY: Ctls().erase(h); *r = ::DefWindowProc(h, msg, wp, lp); return true;
    default: return false;
  }
}

struct Painter : ControlPaint {
  explicit Painter(HWND hwnd) : ControlPaint(hwnd, FontFor(hwnd)) {}
};

/* ---- buttons ---- */

UINT ButtonType(HWND h) { return Style(h) & BS_TYPEMASK; }

bool IsPush(UINT t) { return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON; }

// A push button shows the default frame while it has the focus, or while no push button
// has it and it is the dialog's default.
bool ShowsDefault(HWND h) {
  if (!IsPush(ButtonType(h))) return false;
  HWND focus = ::GetFocus();
  if (focus == h) return true;
  // Looks for a push button with the focus in the same dialog: that one shows the frame in place
  // of the default. The parents are compared first, so the class name is fetched only for a
  // sibling.
  bool focusIsPush = focus && ::GetParent(focus) == ::GetParent(h) && IsDialog(::GetParent(h)) &&
                     [&] {
                       wchar_t dummy = 0;
                       (void)dummy;
                       char cls[16] = {};
                       ::GetClassName(focus, cls, sizeof cls);
                       return std::string(cls) == "Button" && IsPush(ButtonType(focus));
                     }();
  if (focusIsPush) return false;
  HWND parent = ::GetParent(h);
  // The dialog answers with its default id in the low word and DC_HASDEFID in the high word.
  // Without that mark the button's own style decides.
  LRESULT def = ::SendMessage(parent, DM_GETDEFID, 0, 0);
  if (HIWORD(def) == DC_HASDEFID) return LOWORD(def) == ::GetDlgCtrlID(h);
  return ButtonType(h) == BS_DEFPUSHBUTTON;
}

// A focus change can move the default frame to or from a button that receives no message itself,
// so the push buttons of the dialog are all redrawn.
void RepaintPushSiblings(HWND h) {
  HWND parent = ::GetParent(h);
  for (HWND c : DialogControls(parent)) {
    char cls[16] = {};
    ::GetClassName(c, cls, sizeof cls);
    if (std::string(cls) == "Button" && IsPush(ButtonType(c))) ::InvalidateRect(c, nullptr, TRUE);
  }
}

// The auto types change their check before the parent hears BN_CLICKED, so a handler that reads it
// sees the new state. Plain check boxes and radios only notify and leave the change to the parent.
void ButtonClick(HWND h) {
  const UINT t = ButtonType(h);
  if (t == BS_AUTOCHECKBOX) {
    C(h).check = C(h).check ? BST_UNCHECKED : BST_CHECKED;
    ::InvalidateRect(h, nullptr, TRUE);
  } else if (t == BS_AUTORADIOBUTTON) {
    HWND parent = ::GetParent(h);
    // Every other auto radio of the group goes off.
    HWND c = h;
    // The group walk wraps round and normally ends back at h; the count ends it if it never
    // returns there.
    for (int i = 0; i < 256; ++i) {
      c = ::GetNextDlgGroupItem(parent, c, FALSE);
      if (!c || c == h) break;
      char cls[16] = {};
      ::GetClassName(c, cls, sizeof cls);
      if (std::string(cls) == "Button" && ButtonType(c) == BS_AUTORADIOBUTTON)
        ::SendMessage(c, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    // A radio between groups of disabled or hidden siblings: the walk above skips those, so
    // sweep the whole group by style as well.
    std::vector<HWND> all = DialogControls(parent);
    auto at = std::find(all.begin(), all.end(), h);
    if (at != all.end()) {
      // The group runs from the nearest WS_GROUP at or before h up to the next one after it. With
      // A (group), B, C, D (group) and h = C, lo stops at A and hi at D, so A and B are switched
      // off.
      auto lo = at;
      while (lo != all.begin() && !(Style(*lo) & WS_GROUP)) --lo;
      auto hi = at + 1;
      while (hi != all.end() && !(Style(*hi) & WS_GROUP)) ++hi;
      for (auto it = lo; it != hi; ++it) {
        char cls[16] = {};
        ::GetClassName(*it, cls, sizeof cls);
        if (*it != h && std::string(cls) == "Button" && ButtonType(*it) == BS_AUTORADIOBUTTON)
          ::SendMessage(*it, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
    C(h).check = BST_CHECKED;
    ::InvalidateRect(h, nullptr, TRUE);
  }
  // Comes last because the parent may destroy the button while handling it.
  Notify(h, BN_CLICKED);
}

void PaintButton(HWND h) {
  Painter p(h);
  if (!p.dc) return;
  const UINT t = ButtonType(h);
  const bool enabled = ::IsWindowEnabled(h) != 0;
  const bool focused = ::GetFocus() == h;
  const std::string text = WindowText(h);
  const Ctl& c = C(h);
  RECT rc = p.rc;
  // An owner-drawn button paints nothing itself. The DC and the structure hold only for the length
  // of this SendMessage, so the parent must draw before it returns.
  if (t == BS_OWNERDRAW) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(::GetDlgCtrlID(h));
    dis.itemID = 0;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (c.pushed ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    dis.hwndItem = h;
    dis.hDC = p.dc;
    dis.rcItem = rc;
    ::SendMessage(::GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    return;
  }
  FillSolid(p.dc, rc, SysColor(COLOR_BTNFACE));
  if (IsPush(t)) {
    if (ShowsDefault(h)) {
      FrameSolid(p.dc, rc, SysColor(COLOR_WINDOWFRAME));
      // The default frame uses up one pixel, and the edge, label and focus mark are laid out
      // inside what is left.
      InflateRect(&rc, -1, -1);
    }
    if (c.pushed) {
      FrameSolid(p.dc, rc, SysColor(COLOR_BTNSHADOW));
    } else {
      Edge3D(p.dc, rc, false);
    }
    RECT tr = rc;
    // Moving the label one pixel right and down makes the button look pressed.
    if (c.pushed) OffsetRect(&tr, 1, 1);
    DrawLabel(p.dc, text, tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    if (focused) {
      RECT f = rc;
      InflateRect(&f, -4, -4);
      FocusRect(p.dc, f);
    }
    return;
  }
  if (t == BS_GROUPBOX) {
    SIZE ext{};
    // The caption as it appears, used for measuring: a single & is dropped and a double one counts
    // once, so "&Red" gives "Red" and "A&&B" gives "A&B".
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] != '&' || (i + 1 < text.size() && text[i + 1] == '&' && (++i, true))) plain.push_back(text[i]);
    ::GetTextExtentPoint32(p.dc, plain.c_str(), static_cast<int>(plain.size()), &ext);
    // The frame's top line runs through the middle of the caption: a text 14 pixels high puts it 7
    // below the top.
    const int mid = std::max<int>(ext.cy / 2, 1);
    RECT frame{rc.left, rc.top + mid, rc.right, rc.bottom};
    FrameSolid(p.dc, frame, SysColor(COLOR_BTNSHADOW));
    RECT inner{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    if (inner.right - inner.left > 1 && inner.bottom - inner.top > 1) {
      RECT tl{inner.left, inner.top, inner.right - 1, inner.top + 1};
      FillSolid(p.dc, tl, SysColor(COLOR_BTNHIGHLIGHT));
      RECT ll{inner.left, inner.top, inner.left + 1, inner.bottom - 1};
      FillSolid(p.dc, ll, SysColor(COLOR_BTNHIGHLIGHT));
      FillSolid(p.dc, RECT{frame.left, frame.bottom, frame.right + 1, frame.bottom + 1}, SysColor(COLOR_BTNHIGHLIGHT));
      FillSolid(p.dc, RECT{frame.right, frame.top, frame.right + 1, frame.bottom}, SysColor(COLOR_BTNHIGHLIGHT));
    }
    if (!plain.empty()) {
      // Clears a gap in the frame for the caption, two pixels wider than the text on either side.
      // It has to follow the frame and come before the label.
      RECT tr{rc.left + 8, rc.top, rc.left + 12 + ext.cx, rc.top + ext.cy};
      FillSolid(p.dc, tr, SysColor(COLOR_BTNFACE));
      tr.left += 2;
      DrawLabel(p.dc, text, tr, DT_LEFT | DT_SINGLELINE, enabled);
    }
    return;
  }
  // Check boxes and radio buttons: a 13-pixel glyph, then the text.
  const int box = 13;
  // Centres the glyph vertically: in a height of 20 it starts at (20 - 13) / 2 = 3.
  const int top = rc.top + (rc.bottom - rc.top - box) / 2;
  RECT g{rc.left, top, rc.left + box, top + box};
  const bool radio = t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
  if (radio) {
    HPEN pen = ::CreatePen(PS_SOLID, 1, SysColor(COLOR_BTNSHADOW));
    HBRUSH fill = ::CreateSolidBrush(enabled ? SysColor(COLOR_WINDOW) : SysColor(COLOR_BTNFACE));
    // The old pen and brush are kept so they can be selected back before the new ones are deleted;
    // an object still selected into a DC must not be deleted.
    HGDIOBJ op = ::SelectObject(p.dc, pen), ob = ::SelectObject(p.dc, fill);
    ::Ellipse(p.dc, g.left, g.top, g.right, g.bottom);
    ::SelectObject(p.dc, op);
    ::SelectObject(p.dc, ob);
    ::DeleteObject(pen);
    ::DeleteObject(fill);
    if (c.check) {
      HBRUSH dot = ::CreateSolidBrush(enabled ? SysColor(COLOR_BTNTEXT) : SysColor(COLOR_GRAYTEXT));
      HPEN none = static_cast<HPEN>(::GetStockObject(NULL_PEN));
      HGDIOBJ op2 = ::SelectObject(p.dc, none), ob2 = ::SelectObject(p.dc, dot);
      ::Ellipse(p.dc, g.left + 4, g.top + 4, g.right - 3, g.bottom - 3);
      ::SelectObject(p.dc, op2);
      ::SelectObject(p.dc, ob2);
      ::DeleteObject(dot);
    }
  } else {
    FillSolid(p.dc, g, enabled ? SysColor(COLOR_WINDOW) : SysColor(COLOR_BTNFACE));
    Edge3D(p.dc, g, true);
    if (c.check) {
      const COLORREF ink = enabled ? SysColor(COLOR_BTNTEXT) : SysColor(COLOR_GRAYTEXT);
      // A tick: down from (3,5) to (5,7), then up to (9,3), three pixels thick.
      for (int i = 0; i < 3; ++i) {
        for (int k = 0; k <= 2; ++k) ::SetPixelV(p.dc, g.left + 3 + k, g.top + 5 + k + i, ink);
        for (int k = 0; k <= 4; ++k) ::SetPixelV(p.dc, g.left + 5 + k, g.top + 7 - k + i, ink);
      }
    }
  }
  RECT tr{g.right + 4, rc.top, rc.right, rc.bottom};
  DrawLabel(p.dc, text, tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
  // The focus mark surrounds the text, not the glyph, and is cut off at the control's right edge.
  // A box without text shows none.
  if (focused && !text.empty()) {
    SIZE ext{};
    ::GetTextExtentPoint32(p.dc, text.c_str(), static_cast<int>(text.size()), &ext);
    RECT f{tr.left - 1, (rc.top + rc.bottom - ext.cy) / 2 - 1, std::min<LONG>(tr.left + ext.cx + 1, rc.right),
           (rc.top + rc.bottom + ext.cy) / 2 + 1};
    FocusRect(p.dc, f);
  }
}

LRESULT ButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT r = 0;
  if (Common(h, msg, wp, lp, &r)) return r;
  const UINT t = ButtonType(h);
  switch (msg) {
    // These codes tell the dialog manager how to treat the control: which push button is the
    // default now, which could become it, and which controls are radios. A group box answers as a
    // static.
    case WM_GETDLGCODE:
      switch (t) {
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
      }
    case WM_PAINT: PaintButton(h); return 0;
    case WM_SETTEXT:
      r = ::DefWindowProc(h, msg, wp, lp);
      ::InvalidateRect(h, nullptr, TRUE);
      return r;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Losing the focus in the middle of a press cancels it: with pushed and spaceDown cleared,
      // the later release does not click.
      if (msg == WM_KILLFOCUS && C(h).pushed) {
        C(h).pushed = false;
        C(h).spaceDown = false;
        if (::GetCapture() == h) ::ReleaseCapture();
      }
      ::InvalidateRect(h, nullptr, TRUE);
      if (IsPush(t)) RepaintPushSiblings(h);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (t == BS_GROUPBOX) return 0;
      if (::GetFocus() != h) ::SetFocus(h);
      // SetFocus runs other windows' handlers, which may destroy this button; C(h) would then make
      // a record for a dead handle.
      if (!::IsWindow(h)) return 0;
      C(h).pushed = true;
      ::SetCapture(h);
      ::InvalidateRect(h, nullptr, TRUE);
      // Sent at the second press; the release that follows still sends BN_CLICKED, so a parent
      // that handles both codes acts twice.
      if (msg == WM_LBUTTONDBLCLK && (t == BS_OWNERDRAW || t == BS_AUTORADIOBUTTON || t == BS_RADIOBUTTON))
        Notify(h, BN_DOUBLECLICKED);
      return 0;
    case WM_LBUTTONUP: {
      if (t == BS_GROUPBOX) return 0;
      // A click needs both ends: a press that began here and a release inside the client area.
      // Dragging off the button before letting go cancels it.
      const bool was = C(h).pushed;
      C(h).pushed = false;
      if (::GetCapture() == h) ::ReleaseCapture();
      ::InvalidateRect(h, nullptr, TRUE);
      RECT rc;
      ::GetClientRect(h, &rc);
      // With the capture held the pointer can be left of or above the button. The cast keeps the
      // sign: 0xFFFB is -5, not 65531.
      POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
      if (was && ::PtInRect(&rc, pt)) ButtonClick(h);
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_SPACE && t != BS_GROUPBOX) {
        C(h).pushed = true;
        C(h).spaceDown = true;
        ::InvalidateRect(h, nullptr, TRUE);
      }
      return 0;
    case WM_KEYUP:
      if (wp == VK_SPACE && C(h).spaceDown) {
        // Both flags are cleared before the click, so code run by the parent already sees the
        // button released.
        C(h).pushed = false;
        C(h).spaceDown = false;
        ::InvalidateRect(h, nullptr, TRUE);
        ButtonClick(h);
      }
      return 0;
    case BM_CLICK:
      if (t == BS_GROUPBOX || !::IsWindowEnabled(h)) return 0;
      // A push button clicked by message leaves the focus where it was, while the other kinds take
      // it.
      if (::GetFocus() != h && !IsPush(t)) ::SetFocus(h);
      if (::IsWindow(h)) ButtonClick(h);
      return 0;
    case BM_GETCHECK: return (t == BS_AUTOCHECKBOX || t == BS_CHECKBOX || t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON || t == BS_OWNERDRAW) ? C(h).check : 0;
    case BM_SETCHECK:
      // The check has two states here: any value but 0 is stored as BST_CHECKED.
      C(h).check = wp ? BST_CHECKED : BST_UNCHECKED;
      ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    case BM_GETSTATE:
      return C(h).check | (C(h).pushed ? BST_PUSHED : 0) | (::GetFocus() == h ? BST_FOCUS : 0);
    case BM_SETSTATE:
      C(h).pushed = wp != 0;
      ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    // Replaces the type bits alone and keeps the rest of the style. A dialog uses this to turn
    // BS_PUSHBUTTON into BS_DEFPUSHBUTTON and back as its default moves.
    case BM_SETSTYLE:
      ::SetWindowLong(h, GWL_STYLE, static_cast<LONG>((Style(h) & ~BS_TYPEMASK) | (wp & BS_TYPEMASK)));
      if (lp) ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    default: return ::DefWindowProc(h, msg, wp, lp);
  }
}

/* ---- statics ---- */

void DrawIconShape(HDC dc, int x, int y, int id) {
  // Our icons: the portrait and landscape sheets, and the question mark in a bubble.
  if (id == 528 || id == 529) {
    // In the 32-pixel cell the portrait sheet is 16 by 28 and the landscape one 28 by 16.
    RECT sheet = id == 528 ? RECT{x + 8, y + 2, x + 24, y + 30} : RECT{x + 2, y + 8, x + 30, y + 24};
    FillSolid(dc, sheet, RGB(255, 255, 255));
    FrameSolid(dc, sheet, RGB(0, 0, 0));
    // One text line every three pixels, clear of the edge: with y = 0 the portrait sheet gets
    // seven, at 6 to 24, and the landscape sheet three, at 12, 15 and 18.
    for (int ly = sheet.top + 4; ly < sheet.bottom - 3; ly += 3)
      FillSolid(dc, RECT{sheet.left + 3, ly, sheet.right - 3, ly + 1}, RGB(0, 0, 128));
    return;
  }
  HBRUSH b = ::CreateSolidBrush(RGB(255, 255, 255));
  HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ ob = ::SelectObject(dc, b), op = ::SelectObject(dc, pen);
  ::Ellipse(dc, x + 1, y + 1, x + 31, y + 27);
  ::SelectObject(dc, ob);
  ::SelectObject(dc, op);
  ::DeleteObject(b);
  ::DeleteObject(pen);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(0, 0, 255));
  RECT tr{x, y + 3, x + 32, y + 25};
  const char* mark = id == 32513 ? "X" : id == 32515 ? "!" : id == 32516 ? "i" : "?";
  ::SetTextColor(dc, id == 32513 ? RGB(192, 0, 0) : id == 32515 ? RGB(160, 120, 0) : RGB(0, 0, 255));
  ::DrawText(dc, mark, 1, &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

LRESULT StaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT r = 0;
  if (Common(h, msg, wp, lp, &r)) return r;
  switch (msg) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_SETTEXT:
      r = ::DefWindowProc(h, msg, wp, lp);
      ::InvalidateRect(h, nullptr, TRUE);
      return r;
    case STM_SETICON: {
      HICON old = C(h).icon;
      C(h).icon = static_cast<HICON>(wp);
      ::InvalidateRect(h, nullptr, TRUE);
      return static_cast<LRESULT>(old);
    }
    case STM_GETICON: return static_cast<LRESULT>(C(h).icon);
    case WM_PAINT: {
      Painter p(h);
      if (!p.dc) return 0;
      FillSolid(p.dc, p.rc, SysColor(COLOR_BTNFACE));
      const DWORD type = Style(h) & SS_TYPEMASK;
      if (type == SS_ICON) {
        // An icon handle is the icon's id, so the cast is the whole lookup. Without an icon set, a
        // text such as "#528" names the id; text after the # that is not a number gives 0 and
        // nothing is drawn.
        int id = static_cast<int>(static_cast<uintptr_t>(C(h).icon));
        const std::string text = WindowText(h);
        if (!id && text.size() > 1 && text[0] == '#') id = std::atoi(text.c_str() + 1);
        if (id) DrawIconShape(p.dc, 0, 0, id);
        return 0;
      }
      UINT fmt = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
      fmt |= DT_WORDBREAK;
      const std::string text = WindowText(h);
      if (Style(h) & SS_NOPREFIX) {
        ::SetBkMode(p.dc, TRANSPARENT);
        ::SetTextColor(p.dc, ::IsWindowEnabled(h) ? SysColor(COLOR_BTNTEXT) : SysColor(COLOR_GRAYTEXT));
        RECT tr = p.rc;
        ::DrawText(p.dc, text.c_str(), static_cast<int>(text.size()), &tr, fmt | DT_NOPREFIX);
      } else {
        // Text without a line break loses DT_WORDBREAK and stays on one line even where it is too
        // wide.
        DrawLabel(p.dc, text, p.rc, text.find('\n') == std::string::npos ? (fmt & ~DT_WORDBREAK) : fmt,
                  ::IsWindowEnabled(h) != 0);
      }
      return 0;
    }
    default: return ::DefWindowProc(h, msg, wp, lp);
  }
}

/* ---- single-line edits ---- */

bool ReadOnly(HWND h) { return (Style(h) & ES_READONLY) != 0; }

// Typing, EM_REPLACESEL and WM_SETTEXT all end here, so text set by a program notifies the parent
// as well. A dialog that fills its own edits has to allow for that.
void EditChanged(HWND h) {
  ::InvalidateRect(h, nullptr, TRUE);
  Notify(h, EN_UPDATE);
  Notify(h, EN_CHANGE);
}

void EditReplace(HWND h, const std::string& with) {
  Ctl& c = C(h);
  std::string text = WindowText(h);
  // The selection can run backwards and can reach past the end of the text, so it is sorted and
  // clamped before use.
  int a = std::min(c.selStart, c.selEnd), b = std::max(c.selStart, c.selEnd);
  a = std::clamp(a, 0, static_cast<int>(text.size()));
  b = std::clamp(b, 0, static_cast<int>(text.size()));
  std::string add = with;
  // The selected characters make room for the new ones. With limit 3, text "255" and the middle 5
  // selected, room is 3 - (3 - 1) = 1, so inserting "12" is cut to "1" and gives "215".
  const int room = c.limit - (static_cast<int>(text.size()) - (b - a));
  bool cut = false;
  if (static_cast<int>(add.size()) > room) {
    // Room is negative when the text is already longer than the limit; it then counts as 0.
    add.resize(static_cast<size_t>(std::max(room, 0)));
    cut = true;
  }
  // With nothing to insert and nothing to remove the parent gets no change notice, only EN_MAXTEXT
  // if text was refused.
  if (add.empty() && a == b) {
    if (cut) Notify(h, EN_MAXTEXT);
    return;
  }
  // The new text goes straight to DefWindowProc. Sent as WM_SETTEXT it would pass through
  // EditProc, which resets the selection and notifies by itself.
  text = text.substr(0, static_cast<size_t>(a)) + add + text.substr(static_cast<size_t>(b));
  ::DefWindowProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // The caret goes behind the inserted text before the notices are sent, so a handler that asks
  // for the selection gets the new one.
  c.selStart = c.selEnd = a + static_cast<int>(add.size());
  EditChanged(h);
  if (cut) Notify(h, EN_MAXTEXT);
}

int EditHit(HWND h, int x) {
  std::string text = WindowText(h);
  HDC dc = ::GetDC(h);
  // Measuring needs the font that painting uses, or the caret would land beside the character
  // clicked.
  HGDIOBJ old = ::SelectObject(dc, FontFor(h));
  int best = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    SIZE e{};
    ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(i), &e);
    // Text starts at x = 3, and the longest prefix ending no more than 2 pixels right of the click
    // wins. With prefix widths 0, 7 and 14, a click at 10 gives 1 and a click at 15 gives 2; left
    // of the text gives 0.
    if (3 + e.cx <= x + 2) best = static_cast<int>(i);
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(h, dc);
  return best;
}

void PaintEdit(HWND h) {
  Painter p(h);
  if (!p.dc) return;
  const bool enabled = ::IsWindowEnabled(h) != 0;
  FillSolid(p.dc, p.rc, (ReadOnly(h) || !enabled) ? SysColor(COLOR_BTNFACE) : SysColor(COLOR_WINDOW));
  Edge3D(p.dc, p.rc, true);
  const std::string text = WindowText(h);
  const Ctl& c = C(h);
  const bool focused = ::GetFocus() == h;
  // The line height comes from fixed letters, so an empty edit still has a caret of full height in
  // the right place.
  SIZE full{};
  ::GetTextExtentPoint32(p.dc, "Ag", 2, &full);
  const int y = (p.rc.bottom - full.cy) / 2;
  ::SetBkMode(p.dc, TRANSPARENT);
  // Keeps long text off the two-pixel edge; the clip lasts until RestoreDC.
  RECT clip{2, 2, p.rc.right - 2, p.rc.bottom - 2};
  ::SaveDC(p.dc);
  ::IntersectClipRect(p.dc, clip.left, clip.top, clip.right, clip.bottom);
  ::SetTextColor(p.dc, enabled ? SysColor(COLOR_WINDOWTEXT) : SysColor(COLOR_GRAYTEXT));
  ::TextOut(p.dc, 3, y, text.c_str(), static_cast<int>(text.size()));
  int a = std::min(c.selStart, c.selEnd), b = std::max(c.selStart, c.selEnd);
  a = std::clamp(a, 0, static_cast<int>(text.size()));
  b = std::clamp(b, 0, static_cast<int>(text.size()));
  // The whole text is already drawn; the selected part is painted over it in the highlight
  // colours. Without a selection a one-pixel bar at selEnd is the caret. Neither shows without the
  // focus.
  if (focused && a != b) {
    SIZE ea{}, eb{};
    ::GetTextExtentPoint32(p.dc, text.c_str(), a, &ea);
    ::GetTextExtentPoint32(p.dc, text.c_str(), b, &eb);
    FillSolid(p.dc, RECT{3 + ea.cx, y, 3 + eb.cx, y + full.cy}, SysColor(COLOR_HIGHLIGHT));
    ::SetTextColor(p.dc, SysColor(COLOR_HIGHLIGHTTEXT));
    ::TextOut(p.dc, 3 + ea.cx, y, text.c_str() + a, b - a);
  } else if (focused) {
    SIZE e{};
    ::GetTextExtentPoint32(p.dc, text.c_str(), std::clamp(c.selEnd, 0, static_cast<int>(text.size())), &e);
    FillSolid(p.dc, RECT{3 + e.cx, y, 4 + e.cx, y + full.cy}, SysColor(COLOR_WINDOWTEXT));
  }
  ::RestoreDC(p.dc, -1);
}

LRESULT EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT r = 0;
  if (Common(h, msg, wp, lp, &r)) return r;
  // selEnd is the end that moves, where the caret stands, and selStart is the anchor, so selStart
  // may be the larger of the two.
  Ctl& c = C(h);
  const int len = ::GetWindowTextLength(h);
  const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  switch (msg) {
    // Arrow keys and characters stay with the edit, and DLGC_HASSETSEL lets the dialog select the
    // text when Tab enters it.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_PAINT: PaintEdit(h); return 0;
    case WM_SETTEXT: {
      std::string t = lp ? reinterpret_cast<const char*>(lp) : "";
      r = ::DefWindowProc(h, msg, wp, reinterpret_cast<LPARAM>(t.c_str()));
      c.selStart = c.selEnd = 0;
      EditChanged(h);
      return r;
    }
    case WM_SETFOCUS:
      ::InvalidateRect(h, nullptr, TRUE);
      Notify(h, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      ::InvalidateRect(h, nullptr, TRUE);
      Notify(h, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (::GetFocus() != h) ::SetFocus(h);
      if (!::IsWindow(h)) return 0;
      if (msg == WM_LBUTTONDBLCLK) {
        // A double click selects the whole text, not one word.
        c.selStart = 0;
        c.selEnd = len;
      } else {
        c.selStart = c.selEnd = EditHit(h, static_cast<short>(LOWORD(lp)));
      }
      ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_KEYDOWN: {
      int caret = std::clamp(c.selEnd, 0, len);
      switch (wp) {
        case VK_LEFT: caret = std::max(caret - 1, 0); break;
        case VK_RIGHT: caret = std::min(caret + 1, len); break;
        case VK_HOME: caret = 0; break;
        case VK_END: caret = len; break;
        case VK_DELETE:
          if (ReadOnly(h)) return 0;
          // Without a selection, Delete selects the next character and removes that. At the end of
          // the text the range stays empty and EditReplace returns without a notice.
          if (c.selStart == c.selEnd) c.selEnd = std::min(c.selEnd + 1, len);
          EditReplace(h, "");
          return 0;
        default: return 0;
      }
      c.selEnd = caret;
      // With Shift held the anchor stays: from the end of "255", two steps left give selStart 3
      // and selEnd 1, and typing 0 then makes "20".
      if (!shift) c.selStart = caret;
      ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_CHAR: {
      const unsigned char ch = static_cast<unsigned char>(wp);
      if (ReadOnly(h)) return 0;
      if (ch == 8) {
        // Backspace works like Delete but reaches for the character before the caret; at position
        // 0 nothing happens.
        if (c.selStart == c.selEnd) c.selStart = std::max(c.selStart - 1, 0);
        EditReplace(h, "");
        return 0;
      }
      if (ch < 32 || ch == 127) return 0;
      // ES_NUMBER filters typed characters alone; EM_REPLACESEL and WM_SETTEXT can still bring in
      // others.
      if ((Style(h) & ES_NUMBER) && (ch < '0' || ch > '9')) return 0;
      EditReplace(h, std::string(1, static_cast<char>(ch)));
      return 0;
    }
    case EM_GETSEL: {
      const int a = std::min(c.selStart, c.selEnd), b = std::max(c.selStart, c.selEnd);
      if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(a);
      if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(b);
      // The result has 16 bits for each end; for positions above 65535 the pointers give the full
      // values.
      return MAKELONG(a, b);
    }
    case EM_SETSEL: {
      int a = static_cast<int>(wp), b = static_cast<int>(lp);
      // A negative start drops the selection at its current end. A negative end means the end of
      // the text, so 0 and -1 select everything.
      if (a < 0) {
        c.selStart = c.selEnd = std::clamp(c.selEnd, 0, len);
      } else {
        if (b < 0 || b > len) b = len;
        c.selStart = std::min(a, len);
        c.selEnd = b;
      }
      ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case EM_REPLACESEL:
      EditReplace(h, lp ? reinterpret_cast<const char*>(lp) : "");
      return 0;
    case EM_LIMITTEXT:
      // Zero or anything too large means the greatest limit, which still fits an int.
      c.limit = wp == 0 || wp > 0x7FFFFFFE ? 0x7FFFFFFE : static_cast<int>(wp);
      return 0;
    case EM_GETLIMITTEXT: return c.limit;
    case EM_SETREADONLY:
      ::SetWindowLong(h, GWL_STYLE, static_cast<LONG>(wp ? Style(h) | ES_READONLY : Style(h) & ~ES_READONLY));
      ::InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    default: return ::DefWindowProc(h, msg, wp, lp);
  }
}

/* ---- scroll-bar controls ---- */

struct BarGeometry {
  int arrow, shaftLeft, shaftRight, thumbLeft, thumbRight, height;
};

// Lays the bar out along x from the client size and pos. At 100 by 16 with range 0 to 100 and pos
// 50, the arrows take 16 each, the shaft is 68, the thumb 16 and its travel 52, so the thumb runs
// from 42 to 58.
BarGeometry Geometry(HWND h) {
  RECT rc;
  ::GetClientRect(h, &rc);
  const Ctl& c = C(h);
  BarGeometry g{};
  g.height = rc.bottom;
  // In a bar narrower than two full arrows, each gets half the width.
  g.arrow = std::min<int>(rc.bottom, rc.right / 2);
  g.shaftLeft = g.arrow;
  g.shaftRight = rc.right - g.arrow;
  const int shaft = std::max(g.shaftRight - g.shaftLeft, 0);
  const int thumb = std::min(std::max(g.height, 8), shaft);
  const int span = std::max(c.max - c.min, 0);
  const int travel = shaft - thumb;
  // The product is formed in 64 bits because a wide range would overflow an int. An empty or
  // reversed range has span 0 and rests the thumb at the left.
  const int at = span ? static_cast<int>(static_cast<long long>(travel) * (c.pos - c.min) / span) : 0;
  g.thumbLeft = g.shaftLeft + at;
  g.thumbRight = g.thumbLeft + thumb;
  return g;
}

// The inverse of Geometry for a thumb dragged to thumbLeft, rounded to the nearest position: with
// the bar above, 42 is 26 into the travel and gives 2626 / 52 = 50. With no travel the answer is
// the minimum.
int PosAt(HWND h, int thumbLeft) {
  const Ctl& c = C(h);
  BarGeometry g = Geometry(h);
  const int travel = (g.shaftRight - g.shaftLeft) - (g.thumbRight - g.thumbLeft);
  if (travel <= 0) return c.min;
  const int off = std::clamp(thumbLeft - g.shaftLeft, 0, travel);
  return c.min + static_cast<int>((static_cast<long long>(off) * (c.max - c.min) + travel / 2) / travel);
}

void Scroll(HWND h, int code, int pos = 0) {
  HWND parent = ::GetParent(h);
  if (!parent) return;
  // The bar only reports; the parent answers with SBM_SETPOS if it accepts the move. MAKEWPARAM
  // has 16 bits for pos, so larger positions arrive cut.
  const UINT msg = (Style(h) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  ::SendMessage(parent, msg, MAKEWPARAM(code, pos), static_cast<LPARAM>(h));
}

// The part (as pressPart counts them) at a point, 0 for none.
int PartAt(HWND h, POINT pt) {
  BarGeometry g = Geometry(h);
  RECT rc;
  ::GetClientRect(h, &rc);
  if (!PtInRect(&rc, pt)) return 0;
  const int x = pt.x;
  // Each boundary belongs to the part on its right: with the thumb from 42 to 58, x = 42 is the
  // thumb and x = 58 the page area after it.
  if (x < g.shaftLeft) return 1;
  if (x >= g.shaftRight) return 2;
  if (x < g.thumbLeft) return 3;
  if (x >= g.thumbRight) return 4;
  return 5;
}

// Meant for parts 1 to 4; any other value would come out as SB_PAGERIGHT, so callers rule out 0
// and the thumb first.
int StepOf(int part) {
  return part == 1 ? SB_LINELEFT : part == 2 ? SB_LINERIGHT : part == 3 ? SB_PAGELEFT : SB_PAGERIGHT;
}

// An arrow or the trough held down repeats its step, first after a pause, then at a steady
// rate, while the pointer stays on it.
constexpr UINT kRepeatDelay = 400, kRepeatRate = 50;  // ms
// One bar at a time can hold the capture, so a single handle and timer serve all of them.
HWND g_repeating = 0;
UINT_PTR g_repeatTimer = 0;

void StopRepeat() {
  if (g_repeatTimer) ::KillTimer(0, g_repeatTimer);
  g_repeatTimer = 0;
  g_repeating = 0;
}

// The first tick sets the same timer id again at the faster rate, so steps come about 400, 450 and
// 500 ms after the press.
void CALLBACK_RepeatStep(HWND, UINT, UINT_PTR id, DWORD) {
  const HWND h = g_repeating;
  // A late tick of a timer already replaced ends only itself. If the bar is gone or has lost the
  // capture, the repeat ends altogether.
  if (id != g_repeatTimer || !::IsWindow(h) || ::GetCapture() != h) {
    ::KillTimer(0, id);
    if (id == g_repeatTimer) g_repeatTimer = 0, g_repeating = 0;
    return;
  }
  ::SetTimer(0, id, kRepeatRate, CALLBACK_RepeatStep);
  const Ctl& c = C(h);
  // Off the part the tick is skipped but the timer runs on, so stepping resumes when the pointer
  // returns. Paging also pauses once the thumb arrives under the pointer, since the part there is
  // then 5.
  if (c.pressPart < 1 || c.pressPart > 4 || PartAt(h, c.pointer) != c.pressPart) return;
  Scroll(h, StepOf(c.pressPart));
  if (::IsWindow(h)) ::InvalidateRect(h, nullptr, TRUE);
}

void Arrow(HDC dc, RECT r, bool left, bool enabled, bool pressed) {
  FillSolid(dc, r, SysColor(COLOR_BTNFACE));
  Edge3D(dc, r, pressed);
  if (pressed) OffsetRect(&r, 1, 1);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const COLORREF ink = enabled ? SysColor(COLOR_BTNTEXT) : SysColor(COLOR_GRAYTEXT);
  for (int i = 0; i < 4; ++i) {
    // Four columns form the triangle, from a tip 1 pixel high to a base of 7. With cx = 8 the left
    // arrow has its tip at x = 6 and its base at x = 9.
    const int x = left ? cx - 2 + i : cx + 1 - i;
    FillSolid(dc, RECT{x, cy - i, x + 1, cy + i + 1}, ink);
  }
}

LRESULT ScrollBarProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT r = 0;
  if (Common(h, msg, wp, lp, &r)) return r;
  Ctl& c = C(h);
  switch (msg) {
    case WM_CREATE: c.min = 0; c.max = 100; c.pos = 0; return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case SBM_SETPOS: {
      const int old = c.pos;
      // std::clamp needs its bounds in order, and a program may set a range whose minimum is above
      // its maximum.
      c.pos = std::clamp(static_cast<int>(wp), std::min(c.min, c.max), std::max(c.min, c.max));
      if (lp) ::InvalidateRect(h, nullptr, TRUE);
      return old;
    }
    case SBM_GETPOS: return c.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      const int old = c.pos;
      c.min = static_cast<int>(wp);
      c.max = static_cast<int>(lp);
      c.pos = std::clamp(c.pos, std::min(c.min, c.max), std::max(c.min, c.max));
      if (msg == SBM_SETRANGEREDRAW) ::InvalidateRect(h, nullptr, TRUE);
      return old;
    }
    case SBM_GETRANGE:
      if (wp) *reinterpret_cast<int*>(wp) = c.min;
      if (lp) *reinterpret_cast<int*>(lp) = c.max;
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: ::InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (::GetFocus() != h && (Style(h) & WS_TABSTOP)) ::SetFocus(h);
      if (!::IsWindow(h)) return 0;
      const int x = static_cast<short>(LOWORD(lp));
      BarGeometry g = Geometry(h);
      ::SetCapture(h);
      c.pointer = POINT{x, static_cast<short>(HIWORD(lp))};
      c.pressPart = PartAt(h, c.pointer);
      if (c.pressPart == 5) {
        // A press at 50 on a thumb starting at 42 gives an offset of 8; moving to 60 then asks
        // PosAt for 52, which is position 69 in a range of 0 to 100.
        c.grabOffset = x - g.thumbLeft;
        c.trackPos = c.pos;
      } else if (c.pressPart) {
        StopRepeat();
        // The timer is set before the first step goes out, so if the parent's handler takes the
        // capture away, WM_CAPTURECHANGED finds a timer to stop.
        g_repeating = h;
        g_repeatTimer = ::SetTimer(0, 0, kRepeatDelay, CALLBACK_RepeatStep);
        Scroll(h, StepOf(c.pressPart));
      }
      if (::IsWindow(h)) ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (c.pressPart && ::GetCapture() == h) {
        const int x = static_cast<short>(LOWORD(lp));
        // Taken before the pointer is updated, so that an arrow or page area is repainted only
        // when the pointer crosses its edge.
        const bool wasOn = PartAt(h, c.pointer) == c.pressPart;
        c.pointer = POINT{x, static_cast<short>(HIWORD(lp))};
        if (c.pressPart == 5) {
          c.trackPos = PosAt(h, x - c.grabOffset);
          ::InvalidateRect(h, nullptr, TRUE);
          Scroll(h, SB_THUMBTRACK, c.trackPos);
        } else if (wasOn != (PartAt(h, c.pointer) == c.pressPart)) {
          ::InvalidateRect(h, nullptr, TRUE);
        }
      }
      return 0;
    // Losing the capture ends the press without SB_THUMBPOSITION or SB_ENDSCROLL.
    case WM_CAPTURECHANGED:
      if (c.pressPart) {
        c.pressPart = 0;
        if (g_repeating == h) StopRepeat();
        ::InvalidateRect(h, nullptr, TRUE);
      }
      return 0;
    case WM_LBUTTONUP: {
      // The part is saved and cleared before ReleaseCapture, whose WM_CAPTURECHANGED then finds no
      // press to cancel. The parent hears the final thumb position first and SB_ENDSCROLL after
      // it.
      const int part = c.pressPart;
      c.pressPart = 0;
      if (g_repeating == h) StopRepeat();
      ::InvalidateRect(h, nullptr, TRUE);
      if (::GetCapture() == h) ::ReleaseCapture();
      if (part == 5) Scroll(h, SB_THUMBPOSITION, c.trackPos);
      if (part) Scroll(h, SB_ENDSCROLL);
      return 0;
    }
    case WM_KEYDOWN:
      switch (wp) {
        // The left and up codes have the same values, as do right and down, so one set serves both
        // WM_HSCROLL and WM_VSCROLL.
        case VK_LEFT: case VK_UP: Scroll(h, SB_LINELEFT); return 0;
        case VK_RIGHT: case VK_DOWN: Scroll(h, SB_LINERIGHT); return 0;
        case VK_PRIOR: Scroll(h, SB_PAGELEFT); return 0;
        case VK_NEXT: Scroll(h, SB_PAGERIGHT); return 0;
        case VK_HOME: Scroll(h, SB_LEFT); return 0;
        case VK_END: Scroll(h, SB_RIGHT); return 0;
        default: return 0;
      }
    case WM_KEYUP:
      switch (wp) {
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
          Scroll(h, SB_ENDSCROLL);
          return 0;
        default: return 0;
      }
    case WM_PAINT: {
      Painter p(h);
      if (!p.dc) return 0;
      BarGeometry g = Geometry(h);
      // A bar without a range looks disabled: grey arrows and no thumb.
      const bool enabled = ::IsWindowEnabled(h) && c.max > c.min;
      // The part held down shows sunk while the pointer is on it; a dragged thumb is drawn
      // where the pointer has it.
      const bool on = c.pressPart && PartAt(h, c.pointer) == c.pressPart;
      FillSolid(p.dc, p.rc, SysColor(COLOR_SCROLLBAR));
      if (on && c.pressPart == 3) FillSolid(p.dc, RECT{g.shaftLeft, 0, g.thumbLeft, g.height}, SysColor(COLOR_3DDKSHADOW));
      if (on && c.pressPart == 4) FillSolid(p.dc, RECT{g.thumbRight, 0, g.shaftRight, g.height}, SysColor(COLOR_3DDKSHADOW));
      Arrow(p.dc, RECT{0, 0, g.arrow, g.height}, true, enabled, on && c.pressPart == 1);
      Arrow(p.dc, RECT{g.shaftRight, 0, p.rc.right, g.height}, false, enabled, on && c.pressPart == 2);
      if (enabled) {
        // While dragged, the thumb is placed by trackPos instead of pos; after the release it is
        // drawn at pos again, wherever the parent has set it.
        if (c.pressPart == 5) {
          const int width = g.thumbRight - g.thumbLeft, span = std::max(c.max - c.min, 0);
          const int travel = (g.shaftRight - g.shaftLeft) - width;
          g.thumbLeft = g.shaftLeft + (span ? static_cast<int>(static_cast<long long>(travel) *
                                                               (std::clamp(c.trackPos, c.min, c.max) - c.min) / span)
                                            : 0);
          g.thumbRight = g.thumbLeft + width;
        }
        RECT t{g.thumbLeft, 0, g.thumbRight, g.height};
        FillSolid(p.dc, t, SysColor(COLOR_BTNFACE));
        Edge3D(p.dc, t, false);
        if (::GetFocus() == h) {
          RECT f = t;
          InflateRect(&f, -3, -3);
          FocusRect(p.dc, f);
        }
      }
      return 0;
    }
    default: return ::DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

void RegisterControlClass(const char* name, WNDPROC proc, UINT style) {
  WNDCLASS probe;
  // A class already registered is left alone, so EnsureControlClasses may run any number of times.
  if (::GetClassInfo(0, name, &probe)) return;
  WNDCLASS wc{};
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  ::RegisterClass(&wc);
}

HFONT ControlFont(HWND ctl, HFONT own) {
  if (own) return own;
  if (HFONT f = DialogFont(::GetParent(ctl))) return f;
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// The constructor and destructor pair BeginPaint with EndPaint, so a paint routine that returns
// early for lack of a DC still ends the paint.
ControlPaint::ControlPaint(HWND hwnd, HFONT font) : h(hwnd) {
  dc = ::BeginPaint(h, &ps);
  if (dc && font) oldFont = ::SelectObject(dc, font);
  ::GetClientRect(h, &rc);
}

ControlPaint::~ControlPaint() {
  // The old font goes back before EndPaint gives up the DC.
  if (dc && oldFont) ::SelectObject(dc, oldFont);
  ::EndPaint(h, &ps);
}

void EnsureControlClasses() {
  // CS_DBLCLKS makes a quick second press arrive as WM_LBUTTONDBLCLK, which the button and edit
  // treat differently from a single press. Statics do without it.
  RegisterControlClass("Button", &ButtonProc, CS_DBLCLKS);
  RegisterControlClass("Static", &StaticProc, 0);
  RegisterControlClass("Edit", &EditProc, CS_DBLCLKS);
  RegisterControlClass("ScrollBar", &ScrollBarProc, CS_DBLCLKS);
  EnsureListClasses();
  EnsureTabClass();
}

}  // namespace zu::user

using namespace zu::user;

// Icon handles are the icons' ids: the shapes are drawn, not loaded.
HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  // Icons are known by number alone; a name given as a string yields 0.
  if (!IS_INTRESOURCE(name)) return 0;
  const UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(name));
  // Without an instance the four system ids are valid, and with one the two sheet icons; any other
  // id gives 0, which callers see as a failed load.
  if (!instance) return id >= 32513 && id <= 32516 ? static_cast<HICON>(id) : 0;
  return id == 528 || id == 529 ? static_cast<HICON>(id) : 0;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
  const UINT id = static_cast<UINT>(icon);
  // Ids with no shape are refused here, since DrawIconShape would draw a question mark for them.
  if (!hdc || !(id == 528 || id == 529 || (id >= 32513 && id <= 32516))) return FALSE;
  DrawIconShape(hdc, x, y, static_cast<int>(id));
  return TRUE;
}
