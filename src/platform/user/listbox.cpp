// List boxes (sorted, notify, extended and multiple selection) and drop-down lists (sorted,
// owner-drawn fixed, their list shown as a pop-up child of the dialog).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog_p.h"

namespace zu::user {
namespace {

// One row of a list box or a combo. The sel flag counts only in multiple and extended selection
// boxes; single selection lives in List::cur. The data value belongs to the caller and is handed
// back as itemData when the parent draws the row.
struct Item {
  std::string text;
  uintptr_t data = 0;
  bool sel = false;
};

// The whole state of one list box or combo window, found by its handle through L. The open list of
// a combo has no record of its own: its window stores the combo's handle, and DropProc reads and
// changes the combo's record.
struct List {
  HFONT font = 0;
  std::vector<Item> items;
  int cur = -1;     // single selection; the selected item of a combo
  // Stays 0 for an empty list, so check the item count before using it as an index.
  int caret = 0;    // focus item
  // The fixed end of a Shift range. Plain choices and Ctrl toggles move it, Shift choices leave
  // it, so repeated Shift choices grow or shrink from the same row.
  int anchor = 0;   // extended selection
  // First row shown, in the list box itself or in a combo's open list.
  int top = 0;
  // 0 means not known yet; ItemHeight then measures the font and keeps the result here.
  int itemHeight = 0;
  // Combo boxes
  bool dropped = false;
  HWND drop = 0;    // the open list
  int hot = -1;     // highlighted item of the open list
  // Height the combo was created with, covering the closed field and the open list together. The
  // window itself shrinks to ClosedHeight, so this is the only record of the room for rows.
  int dropHeight = 0;
  // Set once the parent has been asked for a row height or CB_SETITEMHEIGHT has given one; Measure
  // then leaves the height alone.
  bool measured = false;
  bool bar = false;  // made with WS_VSCROLL: the bar comes and goes with the overflow
};

// The map is allocated once and not destroyed at exit, so windows torn down late can still reach
// it. A std::map also keeps references to other entries valid while entries come and go, which the
// window procedures need when a message creates or destroys another control.
std::map<HWND, List>& Lists() {
  static auto* m = new std::map<HWND, List>;
  return *m;
}
// Makes an empty record for an unknown handle, which is how a new control gets its state. For the
// same reason, code that may run after a control has died checks IsWindow or the map first, or it
// would bring a dead entry back.
List& L(HWND h) { return Lists()[h]; }
DWORD Style(HWND h) { return static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)); }

// Three-way compare by lower-cased bytes. When one text is a prefix of the other the shorter sorts
// first, so "abc" against "ABCD" gives -1. The casts matter because tolower is undefined for
// negative char values.
int CompareNoCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

HFONT FontOf(HWND h, const List& l) { return ControlFont(h, l.font); }

int TextHeight(HWND h, const List& l) {
  HDC dc = ::GetDC(h);
  HGDIOBJ old = ::SelectObject(dc, FontOf(h, l));
  TEXTMETRIC tm{};
  ::GetTextMetrics(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(h, dc);
  // The floor of 8 keeps the row height above zero even if the metrics come back empty; other code
  // divides by it.
  return std::max<int>(tm.tmHeight, 8);
}

int ItemHeight(HWND h, List& l) {
  if (l.itemHeight <= 0) l.itemHeight = TextHeight(h, l);
  return l.itemHeight;
}

// Insertion shared by list and combo: sorted adds go after the equal ones.
int Insert(List& l, int at, const std::string& text, bool sorted) {
  // With this cap every index fits a signed 16-bit value, the width in which scroll positions
  // arrive in WM_VSCROLL.
  if (l.items.size() >= 32767) return LB_ERR;
  int index;
  // The add messages pass -2 as the position. The binary search needs the items already in order:
  // adding "BEE" to Ant, bee, Cat skips the equal bee and gives index 2.
  if (sorted && at == -2) {
    auto it = std::upper_bound(l.items.begin(), l.items.end(), text,
                               [](const std::string& t, const Item& i) { return CompareNoCase(t, i.text) < 0; });
    index = static_cast<int>(it - l.items.begin());
  } else if (at < 0 || at > static_cast<int>(l.items.size())) {
    // -1 and -2 append; other negative positions and those past the end are refused.
    if (at != -1 && at != -2) return LB_ERR;
    index = static_cast<int>(l.items.size());
  } else {
    index = at;
  }
  l.items.insert(l.items.begin() + index, Item{text, 0, false});
  // Keeps the same item selected when a row goes in at or above it: with cur 2, an insert at 1
  // makes cur 3. A cur of -1 stays, since index is at least 0.
  if (l.cur >= index) ++l.cur;
  return index;
}

// Searches in a circle beginning after start, so the start item is looked at last: with 4 items
// and start 2 the order is 3, 0, 1, 2. A start out of range, such as -1, searches from item 0.
// Without exact, want has to match only the beginning of the item, again ignoring case.
int Find(const List& l, int start, const char* text, bool exact) {
  if (!text) return LB_ERR;
  const int n = static_cast<int>(l.items.size());
  const std::string want = text;
  for (int k = 1; k <= n; ++k) {
    int i = (start < 0 || start >= n) ? k - 1 : (start + k) % n;
    const std::string& t = l.items[static_cast<size_t>(i)].text;
    if (exact ? CompareNoCase(t, want) == 0 : CompareNoCase(t.substr(0, want.size()), want) == 0) return i;
  }
  return LB_ERR;
}

// Also serves as the test for "something is selected", because -1 fails it.
bool Valid(const List& l, int i) { return i >= 0 && i < static_cast<int>(l.items.size()); }

// An item's text copied into a caller's buffer (with its zero) and its length; error for a
// bad item or no buffer.
LRESULT ItemText(const List& l, WPARAM item, char* buffer, LRESULT error) {
  if (!Valid(l, static_cast<int>(item)) || !buffer) return error;
  const std::string& text = l.items[item].text;
  // The message carries no buffer size, so the caller must provide room for the length
  // ItemTextLength reports plus one.
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

LRESULT ItemTextLength(const List& l, WPARAM item, LRESULT error) {
  return Valid(l, static_cast<int>(item)) ? static_cast<LRESULT>(l.items[item].text.size()) : error;
}

/* ---- list boxes ---- */

bool Multi(HWND h) { return (Style(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool NotifyOn(HWND h) { return (Style(h) & LBS_NOTIFY) != 0; }

// Counts whole rows only. The 4 is the 2-pixel border at top and bottom: a client height of 100
// with 16-pixel rows gives 96 / 16 = 6. At least 1 is returned, so a very small box can still
// scroll to its caret.
int Visible(HWND h, List& l) {
  RECT rc;
  ::GetClientRect(h, &rc);
  return std::max(1, static_cast<int>((rc.bottom - 4) / ItemHeight(h, l)));
}

// The largest top is the one that still fills the box: 10 items with 6 visible allow 0 to 4. When
// everything fits the range becomes 0 to 0, which makes the system hide the bar.
void UpdateBar(HWND h, List& l) {
  if (!l.bar) return;
  const int over = static_cast<int>(l.items.size()) - Visible(h, l);
  l.top = std::clamp(l.top, 0, std::max(over, 0));
  ::SetScrollRange(h, SB_VERT, 0, std::max(over, 0), FALSE);
  ::SetScrollPos(h, SB_VERT, l.top, TRUE);
}

// Scrolls by the least amount that shows the caret row. With 6 visible rows, top 0 and caret 8,
// top becomes 3 and the caret is the last row shown.
void ShowCaret(HWND h, List& l) {
  const int vis = Visible(h, l);
  if (l.caret < l.top) l.top = l.caret;
  if (l.caret >= l.top + vis) l.top = l.caret - vis + 1;
  UpdateBar(h, l);
}

// For changes to the item count, the row height or top, which affect the bar; a change of
// selection alone needs just a repaint.
void Changed(HWND h, List& l) {
  UpdateBar(h, l);
  ::InvalidateRect(h, nullptr, TRUE);
}

// An index out of range clears every flag and sets none.
void SelectOnly(List& l, int i) {
  for (auto& it : l.items) it.sel = false;
  if (Valid(l, i)) l.items[static_cast<size_t>(i)].sel = true;
}

// Takes the ends in either order, so an anchor of 5 and a choice of 2 select rows 2 to 5. The loop
// is bounded by the item count because deletions can leave the anchor past the end.
void SelectRange(List& l, int a, int b, bool clearOthers) {
  if (clearOthers)
    for (auto& it : l.items) it.sel = false;
  if (a > b) std::swap(a, b);
  for (int i = std::max(a, 0); i <= b && i < static_cast<int>(l.items.size()); ++i) l.items[static_cast<size_t>(i)].sel = true;
}

// Taken before and after a choice and compared, so that multiple selection boxes report
// LBN_SELCHANGE only when a flag really changed.
std::vector<bool> Snapshot(const List& l) {
  std::vector<bool> s;
  for (const auto& it : l.items) s.push_back(it.sel);
  s.push_back(false);
  return s;
}

// What a person's choice of item i does to the selection, with the modifiers held.
void Choose(HWND h, List& l, int i, bool shift, bool ctrl, bool fromMouse) {
  if (!Valid(l, i)) return;
  const DWORD st = Style(h);
  if (st & LBS_EXTENDEDSEL) {
    // The anchor is left alone here so the next Shift choice starts from it again; Ctrl held as
    // well adds the range to what is already selected.
    if (shift) {
      SelectRange(l, l.anchor, i, !ctrl);
    } else if (ctrl) {
      // Ctrl with a click toggles one row and makes it the new anchor. From the keyboard this
      // branch changes no flag.
      if (fromMouse) {
        l.items[static_cast<size_t>(i)].sel = !l.items[static_cast<size_t>(i)].sel;
        l.anchor = i;
      }
    } else {
      SelectOnly(l, i);
      l.anchor = i;
    }
  } else if (st & LBS_MULTIPLESEL) {
    // A click toggles the row, while a keyboard choice only moves the caret.
    if (fromMouse) l.items[static_cast<size_t>(i)].sel = !l.items[static_cast<size_t>(i)].sel;
  } else {
    l.cur = i;
  }
  l.caret = i;
}

// Draws rows for both a list box and a combo's open list. Styles, row height and parent come from
// owner, which is the list box itself or the combo behind the pop-up; highlight is used only for a
// combo.
void PaintItems(HWND h, HWND owner, List& l, HDC dc, RECT area, int top, bool combo, int highlight, bool focused) {
  const int ih = ItemHeight(owner, l);
  const bool ownerDraw = combo && (Style(owner) & CBS_OWNERDRAWFIXED);
  // Stops after the last item or at the first row below the area. A row that is partly visible is
  // still drawn and left to clipping.
  for (int i = top, y = area.top; Valid(l, i) && y < area.bottom; ++i, y += ih) {
    RECT r{area.left, y, area.right, y + ih};
    const Item& it = l.items[static_cast<size_t>(i)];
    // Three sources of "selected": the hot row in an open list, the row's own flag in a multiple
    // selection box, and cur in a single selection box.
    const bool sel = combo ? i == highlight : (Multi(owner) ? it.sel : i == l.cur);
    if (ownerDraw) {
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_COMBOBOX;
      dis.CtlID = static_cast<UINT>(::GetDlgCtrlID(owner));
      dis.itemID = static_cast<UINT>(i);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = sel ? ODS_SELECTED : 0;
      dis.hwndItem = owner;
      dis.hDC = dc;
      dis.rcItem = r;
      dis.itemData = it.data;
      // The background is cleared before the parent draws. The device context is saved and clipped
      // to the row around the message, so whatever font, colours or clipping the parent sets do
      // not carry over to the next row.
      FillSolid(dc, r, SysColor(COLOR_WINDOW));
      ::SaveDC(dc);
      ::IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
      ::SendMessage(::GetParent(owner), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      ::RestoreDC(dc, -1);
    } else {
      FillSolid(dc, r, sel ? SysColor(COLOR_HIGHLIGHT) : SysColor(COLOR_WINDOW));
      ::SetBkMode(dc, TRANSPARENT);
      ::SetTextColor(dc, sel ? SysColor(COLOR_HIGHLIGHTTEXT) : SysColor(COLOR_WINDOWTEXT));
      RECT tr{r.left + 2, r.top, r.right, r.bottom};
      ::DrawText(dc, it.text.c_str(), static_cast<int>(it.text.size()), &tr, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    }
    if (focused && i == l.caret && !combo) FocusRect(dc, r);
  }
  (void)h;
}

// Notify runs the dialog's code, which may change the list or destroy the window. The cases here
// therefore finish their own work first and return straight after notifying, without touching l or
// n again.
LRESULT ListBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  List& l = L(h);
  const bool notify = NotifyOn(h);
  const int n = static_cast<int>(l.items.size());
  switch (msg) {
    // The record goes away here, so l is dangling from this point and must not be used.
    case WM_NCDESTROY: Lists().erase(h); return ::DefWindowProc(h, msg, wp, lp);
    case WM_CREATE:
      l.bar = (Style(h) & WS_VSCROLL) != 0;
      UpdateBar(h, l);
      return 0;
    case WM_SETFONT:
      l.font = static_cast<HFONT>(wp);
      // Forgets the cached height, so the next use measures the new font.
      l.itemHeight = 0;
      Changed(h, l);
      return 0;
    case WM_GETFONT: return static_cast<LRESULT>(l.font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Claims the background is erased, since WM_PAINT fills the whole client area; erasing as well
    // would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_SIZE: UpdateBar(h, l); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      ::InvalidateRect(h, nullptr, TRUE);
      if (notify) Notify(h, msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      const char* t = lp ? reinterpret_cast<const char*>(lp) : "";
      int at = msg == LB_ADDSTRING ? -2 : static_cast<int>(wp);
      // Without LBS_SORT the -2 of an add falls through to an append. LB_INSERTSTRING goes where
      // it is told, even in a sorted box.
      int i = Insert(l, at, t, msg == LB_ADDSTRING && (Style(h) & LBS_SORT));
      Changed(h, l);
      return i;
    }
    case LB_DELETESTRING: {
      const int i = static_cast<int>(wp);
      if (!Valid(l, i)) return LB_ERR;
      l.items.erase(l.items.begin() + i);
      // Deleting the selected row leaves nothing selected; deleting one above it moves cur down so
      // it names the same item, for example from 5 to 4.
      if (l.cur == i) l.cur = -1;
      else if (l.cur > i) --l.cur;
      // Falls back to the new last row, or to 0 when the list is now empty.
      l.caret = std::clamp(l.caret, 0, std::max(static_cast<int>(l.items.size()) - 1, 0));
      Changed(h, l);
      return static_cast<LRESULT>(l.items.size());
    }
    case LB_RESETCONTENT:
      l.items.clear();
      l.cur = -1;
      l.caret = l.anchor = l.top = 0;
      Changed(h, l);
      return 0;
    case LB_GETCOUNT: return n;
    case LB_GETTEXT: return ItemText(l, wp, reinterpret_cast<char*>(lp), LB_ERR);
    case LB_GETTEXTLEN: return ItemTextLength(l, wp, LB_ERR);
    case LB_SETCURSEL: {
      if (Multi(h)) return LB_ERR;
      const int i = static_cast<int>(wp);
      // An index out of range, -1 included, clears the selection and returns LB_ERR. No
      // notification is sent for a change made by the program.
      l.cur = Valid(l, i) ? i : -1;
      if (Valid(l, i)) {
        l.caret = i;
        ShowCaret(h, l);
      }
      ::InvalidateRect(h, nullptr, TRUE);
      return Valid(l, i) ? i : LB_ERR;
    }
    case LB_GETCURSEL:
      // A multiple selection box has no single selected item, so the caret row is reported
      // instead.
      if (Multi(h)) return n ? l.caret : LB_ERR;
      return l.cur;
    case LB_SETSEL: {
      if (!Multi(h)) return LB_ERR;
      // The index comes in lParam and the new state in wParam. An index of -1 applies the state to
      // all rows.
      const int i = static_cast<int>(lp);
      if (i == -1) {
        for (auto& it : l.items) it.sel = wp != 0;
      } else if (Valid(l, i)) {
        l.items[static_cast<size_t>(i)].sel = wp != 0;
      } else {
        return LB_ERR;
      }
      ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case LB_GETSEL: {
      const int i = static_cast<int>(wp);
      if (!Valid(l, i)) return LB_ERR;
      return Multi(h) ? (l.items[static_cast<size_t>(i)].sel ? 1 : 0) : (l.cur == i ? 1 : 0);
    }
    case LB_GETSELCOUNT: {
      if (!Multi(h)) return LB_ERR;
      return std::count_if(l.items.begin(), l.items.end(), [](const Item& it) { return it.sel; });
    }
    case LB_GETSELITEMS: {
      if (!Multi(h)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lp);
      const int room = static_cast<int>(wp);
      if (!out && room > 0) return LB_ERR;
      int k = 0;
      // Writes indices in ascending order and stops when the buffer is full, so the result is the
      // number written, which may be less than LB_GETSELCOUNT.
      for (int i = 0; i < n && k < room; ++i)
        if (l.items[static_cast<size_t>(i)].sel) out[k++] = i;
      return k;
    }
    case LB_FINDSTRINGEXACT: return Find(l, static_cast<int>(wp), reinterpret_cast<const char*>(lp), true);
    case LB_FINDSTRING: return Find(l, static_cast<int>(wp), reinterpret_cast<const char*>(lp), false);
    case LB_GETITEMDATA: return Valid(l, static_cast<int>(wp)) ? static_cast<LRESULT>(l.items[wp].data) : LB_ERR;
    case LB_SETITEMDATA:
      if (!Valid(l, static_cast<int>(wp))) return LB_ERR;
      l.items[wp].data = static_cast<uintptr_t>(lp);
      return 0;
    case LB_GETTOPINDEX: return l.top;
    case LB_SETTOPINDEX:
      // Index 0 is accepted for an empty list too, although no such item exists.
      if (!Valid(l, static_cast<int>(wp)) && !(wp == 0 && n == 0)) return LB_ERR;
      l.top = static_cast<int>(wp);
      Changed(h, l);
      return 0;
    case LB_GETCARETINDEX: return n ? l.caret : 0;
    case LB_GETITEMHEIGHT: return ItemHeight(h, l);
    // The rectangle may lie outside the client area if the row is scrolled away. With top 3 and
    // 16-pixel rows, item 5 spans y 34 to 50, the 2 being the border.
    case LB_GETITEMRECT: {
      RECT* r = reinterpret_cast<RECT*>(lp);
      if (!r || !Valid(l, static_cast<int>(wp))) return LB_ERR;
      RECT rc;
      ::GetClientRect(h, &rc);
      const int ih = ItemHeight(h, l);
      *r = RECT{2, 2 + (static_cast<int>(wp) - l.top) * ih, rc.right - 2, 2 + (static_cast<int>(wp) - l.top + 1) * ih};
      return 0;
    }
    case WM_VSCROLL: {
      const int vis = Visible(h, l);
      int top = l.top;
      switch (LOWORD(wp)) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= vis; break;
        case SB_PAGEDOWN: top += vis; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: top = static_cast<short>(HIWORD(wp)); break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = n; break;
        default: return 0;
      }
      // The new value may be out of range, as SB_BOTTOM sets it to n; in a box with a bar,
      // UpdateBar, reached through Changed, clamps it to the last full page.
      l.top = top;
      Changed(h, l);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (::GetFocus() != h) ::SetFocus(h);
      // Taking the focus notifies the dialog, which may destroy this window. After the check the
      // record is fetched again instead of relying on l.
      if (!::IsWindow(h)) return 0;
      List& lb = L(h);
      const int y = static_cast<short>(HIWORD(lp));
      // The inverse of LB_GETITEMRECT: with top 3, 16-pixel rows and y 40 the row is 3 + 38 / 16 =
      // 5. A y of 0 or 1, inside the border, rounds to the first visible row.
      const int i = lb.top + (y - 2) / ItemHeight(h, lb);
      if (!Valid(lb, i)) return 0;
      // The first press of a double click came as WM_LBUTTONDOWN and has already chosen the row,
      // so the second only reports.
      if (msg == WM_LBUTTONDBLCLK) {
        if (notify) Notify(h, LBN_DBLCLK);
        return 0;
      }
      const auto before = Snapshot(lb);
      const int curBefore = lb.cur;
      Choose(h, lb, i, (wp & MK_SHIFT) != 0, (wp & MK_CONTROL) != 0, true);
      ShowCaret(h, lb);
      ::InvalidateRect(h, nullptr, TRUE);
      // A single selection box reports each click on a row, even on the one already selected; a
      // multiple selection box only a change.
      if (notify && (Snapshot(lb) != before || lb.cur != curBefore || !Multi(h))) Notify(h, LBN_SELCHANGE);
      return 0;
    }
    case WM_KEYDOWN: {
      if (!n) return 0;
      const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
      const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
      const int vis = Visible(h, l);
      int from = Multi(h) ? l.caret : (l.cur < 0 ? 0 : l.cur);
      int to = from;
      switch (wp) {
        case VK_UP: case VK_LEFT: to = from - 1; break;
        case VK_DOWN: case VK_RIGHT: to = from + 1; break;
        // Pages move one row less than fits, so a row stays in view for orientation: with 6
        // visible rows the step is 5.
        case VK_PRIOR: to = from - (vis - 1); break;
        case VK_NEXT: to = from + (vis - 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = n - 1; break;
        case VK_SPACE: {
          if (!Multi(h)) return 0;
          const auto before = Snapshot(l);
          // Space toggles the caret row in a multiple selection box, or with Ctrl in an extended
          // one. Otherwise it selects the row the way a plain or Shift choice would.
          if ((Style(h) & LBS_MULTIPLESEL) || ctrl) {
            l.items[static_cast<size_t>(l.caret)].sel = !l.items[static_cast<size_t>(l.caret)].sel;
            l.anchor = l.caret;
          } else {
            Choose(h, l, l.caret, shift, false, false);
          }
          ::InvalidateRect(h, nullptr, TRUE);
          if (notify && Snapshot(l) != before) Notify(h, LBN_SELCHANGE);
          return 0;
        }
        default: return 0;
      }
      to = std::clamp(to, 0, n - 1);
      const auto before = Snapshot(l);
      const int curBefore = l.cur;
      // Arrow keys move only the caret in a multiple selection box, and with Ctrl alone in an
      // extended one, so that Space can then act on a distant row. In the remaining cases the
      // selection moves too.
      if (Style(h) & LBS_MULTIPLESEL) l.caret = to;
      else if ((Style(h) & LBS_EXTENDEDSEL) && ctrl && !shift) l.caret = to;
      else Choose(h, l, to, shift, ctrl, false);
      ShowCaret(h, l);
      ::InvalidateRect(h, nullptr, TRUE);
      if (notify && (Snapshot(l) != before || l.cur != curBefore)) Notify(h, LBN_SELCHANGE);
      return 0;
    }
    case WM_PAINT: {
      ControlPaint p(h, FontOf(h, l));
      if (HDC dc = p.dc) {
        const RECT rc = p.rc;
        FillSolid(dc, rc, ::IsWindowEnabled(h) ? SysColor(COLOR_WINDOW) : SysColor(COLOR_BTNFACE));
        RECT area{2, 2, rc.right - 2, rc.bottom - 2};
        ::SaveDC(dc);
        ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
        PaintItems(h, h, l, dc, area, l.top, false, -1, ::GetFocus() == h);
        ::RestoreDC(dc, -1);
        // Drawn after the clip is lifted, as the edge belongs in the border that the clip leaves
        // out.
        Edge3D(dc, rc, true);
      }
      return 0;
    }
    default: return ::DefWindowProc(h, msg, wp, lp);
  }
}

/* ---- drop-down lists ---- */

void SetComboText(HWND h, List& l) {
  // The window text mirrors the chosen item and is empty without one. It goes straight to
  // DefWindowProc because ComboProc refuses WM_SETTEXT.
  const std::string t = Valid(l, l.cur) ? l.items[static_cast<size_t>(l.cur)].text : std::string();
  ::DefWindowProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
  ::InvalidateRect(h, nullptr, TRUE);
}

// Asks the parent once for the row height of an owner-drawn combo. The font's height is offered as
// the default and stays in force if the reply is outside 1 to 255.
void Measure(HWND h, List& l) {
  if (!(Style(h) & CBS_OWNERDRAWFIXED) || l.measured) return;
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = ODT_COMBOBOX;
  mis.CtlID = static_cast<UINT>(::GetDlgCtrlID(h));
  mis.itemID = 0;
  mis.itemHeight = static_cast<UINT>(ItemHeight(h, l));
  ::SendMessage(::GetParent(h), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
  if (mis.itemHeight > 0 && mis.itemHeight < 256) l.itemHeight = static_cast<int>(mis.itemHeight);
  l.measured = true;
}

// The extra 6 pixels cover the 2-pixel edges and leave the field 2 pixels taller than a row.
int ClosedHeight(HWND h, List& l) { return ItemHeight(h, l) + 6; }

// Does nothing if the list is closed, so callers need not check. The state is cleared before the
// window is destroyed, so messages sent meanwhile already find the combo closed. Callers that
// still have an item to choose pass false and send CBN_CLOSEUP themselves afterwards.
void CloseDrop(HWND h, bool notifyClose) {
  List& l = L(h);
  if (!l.dropped) return;
  l.dropped = false;
  HWND d = l.drop;
  l.drop = 0;
  if (d && ::IsWindow(d)) ::DestroyWindow(d);
  ::InvalidateRect(h, nullptr, TRUE);
  if (notifyClose) Notify(h, CBN_CLOSEUP);
}

// A choice made by the user. Choosing the current item again is silent. The text is updated before
// CBN_SELCHANGE, so the parent's handler reads the new one. That handler may destroy the combo, so
// callers must check IsWindow before using it again.
void ChooseItem(HWND h, int i) {
  List& l = L(h);
  if (!Valid(l, i) || i == l.cur) return;
  l.cur = i;
  SetComboText(h, l);
  Notify(h, CBN_SELCHANGE);
}

LRESULT DropProc(HWND d, UINT msg, WPARAM wp, LPARAM lp);

void OpenDrop(HWND h) {
  List& l = L(h);
  if (l.dropped) return;
  // Sent before anything is measured, so a parent that fills the list in its handler gets a pop-up
  // of the right size. The handler could also destroy the combo, hence the check that follows.
  Notify(h, CBN_DROPDOWN);
  if (!::IsWindow(h)) return;
  List& lb = L(h);
  HWND parent = ::GetParent(h);
  RECT wr;
  ::GetWindowRect(h, &wr);
  // The pop-up is a child of the combo's parent, so its position is needed in the parent's
  // coordinates.
  POINT o{wr.left, wr.bottom};
  ::ScreenToClient(parent, &o);
  const int ih = ItemHeight(h, lb);
  // Shows as many rows as there are items, limited by the height left below the field, and one row
  // for an empty list. A dropHeight of 100 with 16-pixel rows leaves 100 - 22 = 78, so 4 rows at
  // most.
  const int rows = std::clamp(static_cast<int>(lb.items.size()), 1, std::max(1, (lb.dropHeight - ClosedHeight(h, lb)) / ih));
  lb.hot = lb.cur;
  // Puts the chosen item on the last visible row where it can: item 7 of 10 with 4 rows gives top
  // 4. With nothing chosen top is 0.
  lb.top = std::clamp(lb.cur - rows + 1, 0, std::max(static_cast<int>(lb.items.size()) - rows, 0));
  lb.dropped = true;
  lb.drop = ::CreateWindowEx(0, "ComboLBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER, o.x, o.y, wr.right - wr.left,
                             rows * ih + 2, parent, 0, 0, nullptr);
  // The combo's handle is stored only after creation, so DropProc has to cope with a zero handle
  // in the first messages. Raising the window puts it above sibling controls it overlaps.
  if (lb.drop) {
    ::SetWindowLongPtr(lb.drop, GWLP_USERDATA, static_cast<LONG_PTR>(h));
    ::SetWindowPos(lb.drop, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  ::InvalidateRect(h, nullptr, TRUE);
}

LRESULT DropProc(HWND d, UINT msg, WPARAM wp, LPARAM lp) {
  HWND combo = static_cast<HWND>(::GetWindowLongPtr(d, GWLP_USERDATA));
  switch (msg) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      // The map is checked first, since L would create a record for a combo that is gone.
      List* l = combo && Lists().count(combo) ? &L(combo) : nullptr;
      ControlPaint p(d, l ? FontOf(combo, *l) : HFONT{});
      if (p.dc && l) {
        FillSolid(p.dc, p.rc, SysColor(COLOR_WINDOW));
        PaintItems(d, combo, *l, p.dc, p.rc, l->top, true, l->hot, false);
      }
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      if (!combo || !Lists().count(combo)) return 0;
      List& l = L(combo);
      // No border is subtracted here, unlike in a list box, because rows start at the top of the
      // pop-up's client area.
      const int i = l.top + static_cast<short>(HIWORD(lp)) / ItemHeight(combo, l);
      if (Valid(l, i) && i != l.hot) {
        l.hot = i;
        ::InvalidateRect(d, nullptr, TRUE);
      }
      // CloseDrop destroys d, the very window handling this message, so only combo is used
      // afterwards. The parent sees CBN_SELCHANGE before CBN_CLOSEUP.
      if (msg == WM_LBUTTONUP && Valid(l, i)) {
        CloseDrop(combo, false);
        ChooseItem(combo, i);
        if (::IsWindow(combo)) Notify(combo, CBN_CLOSEUP);
      }
      return 0;
    }
    default: return ::DefWindowProc(d, msg, wp, lp);
  }
}

// The keyboard's open-or-close of the drop-down list (F4, Alt+arrow): closing it takes the
// highlighted item.
void ToggleDrop(HWND h, const List& l) {
  if (!l.dropped) {
    OpenDrop(h);
    return;
  }
  CloseDrop(h, false);
  // CloseDrop leaves hot as it was, so the highlighted row can still be read from the record.
  ChooseItem(h, L(h).hot);
  if (::IsWindow(h)) Notify(h, CBN_CLOSEUP);
}

// Keeps the focus and handles the keyboard even while the list is open. With the list open, keys
// move hot; cur and the window text change when a row is taken.
LRESULT ComboProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  List& l = L(h);
  const bool sorted = (Style(h) & CBS_SORT) != 0;
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      l.dropHeight = cs ? cs->cy : 100;
      return 0;
    }
    case WM_NCDESTROY:
      // The pop-up belongs to the parent, so destroying the combo would not take it along.
      if (l.drop && ::IsWindow(l.drop)) ::DestroyWindow(l.drop);
      Lists().erase(h);
      return ::DefWindowProc(h, msg, wp, lp);
    case WM_SETFONT: {
      l.font = static_cast<HFONT>(wp);
      // A height given by the owner of an owner-drawn combo survives a change of font; any other
      // is measured again.
      if (!(Style(h) & CBS_OWNERDRAWFIXED) || !l.measured) l.itemHeight = 0;
      Measure(h, l);
      RECT wr;
      ::GetWindowRect(h, &wr);
      ::SetWindowPos(h, 0, 0, 0, wr.right - wr.left, ClosedHeight(h, l), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_GETFONT: return static_cast<LRESULT>(l.font);
    case WM_GETDLGCODE: {
      const MSG* m = reinterpret_cast<const MSG*>(lp);
      // While the list is open, Return and Escape are claimed for it; otherwise the dialog would
      // use them for its default and cancel buttons.
      if (l.dropped && m && (m->message == WM_KEYDOWN) && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
        return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTMESSAGE;
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_SETFOCUS:
      ::InvalidateRect(h, nullptr, TRUE);
      Notify(h, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      CloseDrop(h, true);
      ::InvalidateRect(h, nullptr, TRUE);
      // The CBN_CLOSEUP sent by CloseDrop may have led the parent to destroy the combo.
      if (::IsWindow(h)) Notify(h, CBN_KILLFOCUS);
      return 0;
    case WM_SETTEXT: return CB_ERR;  // the text is the chosen item's
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
      const char* t = lp ? reinterpret_cast<const char*>(lp) : "";
      int i = Insert(l, msg == CB_ADDSTRING ? -2 : static_cast<int>(wp), t, msg == CB_ADDSTRING && sorted);
      ::InvalidateRect(h, nullptr, TRUE);
      return i;
    }
    case CB_DELETESTRING: {
      const int i = static_cast<int>(wp);
      if (!Valid(l, i)) return CB_ERR;
      l.items.erase(l.items.begin() + i);
      // Losing the chosen item empties the window text. Losing one above it only shifts the index,
      // as the text is still right.
      if (l.cur == i) {
        l.cur = -1;
        SetComboText(h, l);
      } else if (l.cur > i) {
        --l.cur;
      }
      return static_cast<LRESULT>(l.items.size());
    }
    case CB_RESETCONTENT:
      l.items.clear();
      l.cur = -1;
      SetComboText(h, l);
      return CB_OKAY;
    case CB_GETCOUNT: return static_cast<LRESULT>(l.items.size());
    case CB_GETLBTEXT: return ItemText(l, wp, reinterpret_cast<char*>(lp), CB_ERR);
    case CB_GETLBTEXTLEN: return ItemTextLength(l, wp, CB_ERR);
    case CB_SETCURSEL: {
      const int i = static_cast<int>(wp);
      // As in a list box, an index out of range clears the choice and returns CB_ERR.
      // CBN_SELCHANGE is left to ChooseItem, for choices by the user.
      l.cur = Valid(l, i) ? i : -1;
      SetComboText(h, l);
      return Valid(l, i) ? i : CB_ERR;
    }
    case CB_GETCURSEL: return l.cur;
    case CB_FINDSTRINGEXACT: return Find(l, static_cast<int>(wp), reinterpret_cast<const char*>(lp), true);
    case CB_FINDSTRING: return Find(l, static_cast<int>(wp), reinterpret_cast<const char*>(lp), false);
    case CB_GETITEMDATA: return Valid(l, static_cast<int>(wp)) ? static_cast<LRESULT>(l.items[wp].data) : CB_ERR;
    case CB_SETITEMDATA:
      if (!Valid(l, static_cast<int>(wp))) return CB_ERR;
      l.items[wp].data = static_cast<uintptr_t>(lp);
      return CB_OKAY;
    case CB_SETITEMHEIGHT:
      if (lp <= 0 || lp > 255) return CB_ERR;
      l.itemHeight = static_cast<int>(lp);
      // Stops a later WM_SETFONT from asking the parent and replacing this height.
      l.measured = true;
      return CB_OKAY;
    case CB_GETITEMHEIGHT: return ItemHeight(h, l);
    case CB_SHOWDROPDOWN:
      if (wp) OpenDrop(h);
      else CloseDrop(h, true);
      return TRUE;
    case CB_GETDROPPEDSTATE: return l.dropped ? TRUE : FALSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (::GetFocus() != h) ::SetFocus(h);
      // Focus notifications may have destroyed the window. The record is looked up again below for
      // the same reason.
      if (!::IsWindow(h)) return 0;
      if (L(h).dropped) CloseDrop(h, true);
      else OpenDrop(h);
      return 0;
    case WM_SYSKEYDOWN:
      // Arrow keys arrive as WM_SYSKEYDOWN while Alt is held.
      if (wp == VK_DOWN || wp == VK_UP) {
        ToggleDrop(h, l);
        return 0;
      }
      return ::DefWindowProc(h, msg, wp, lp);
    case WM_KEYDOWN: {
      const int n = static_cast<int>(l.items.size());
      if (wp == VK_F4) {
        ToggleDrop(h, l);
        return 0;
      }
      // Return takes the highlighted row and Escape leaves cur as it was; both end with
      // CBN_CLOSEUP, after any CBN_SELCHANGE.
      if (l.dropped && (wp == VK_RETURN || wp == VK_ESCAPE)) {
        const int hot = l.hot;
        CloseDrop(h, false);
        if (wp == VK_RETURN) ChooseItem(h, hot);
        if (::IsWindow(h)) Notify(h, CBN_CLOSEUP);
        return 0;
      }
      if (!n) return 0;
      // With the list closed and nothing chosen, from is -1, so Down gives 0; Up has its own case
      // to give 0 too.
      const int from = l.dropped ? (l.hot < 0 ? 0 : l.hot) : (l.cur < 0 ? -1 : l.cur);
      int to = from;
      switch (wp) {
        case VK_UP: case VK_LEFT: to = from < 0 ? 0 : from - 1; break;
        case VK_DOWN: case VK_RIGHT: to = from + 1; break;
        case VK_HOME: to = 0; break;
        case VK_END: to = n - 1; break;
        case VK_PRIOR: to = from - 8; break;
        case VK_NEXT: to = from + 8; break;
        default: return 0;
      }
      to = std::clamp(to, 0, n - 1);
      // In an open list only the highlight moves, and nothing is reported until a row is taken. In
      // a closed combo each key chooses at once and sends CBN_SELCHANGE.
      if (l.dropped) {
        l.hot = to;
        if (to < l.top) l.top = to;
        if (l.drop) ::InvalidateRect(l.drop, nullptr, TRUE);
      } else {
        ChooseItem(h, to);
      }
      return 0;
    }
    case WM_CHAR: {
      const unsigned char c = static_cast<unsigned char>(wp);
      if (!std::isprint(c) || l.items.empty()) return 0;
      const int n = static_cast<int>(l.items.size());
      const int from = l.dropped ? l.hot : l.cur;
      for (int k = 1; k <= n; ++k) {
        // Starts after the current row and wraps, so repeating a letter steps through its items:
        // in Ant, Bee, Bat from Bee, "b" gives Bat and the next "b" gives Bee. A from of -1 starts
        // at row 0.
        const int i = ((from < 0 ? -1 : from) + k) % n;
        const std::string& t = l.items[static_cast<size_t>(i)].text;
        if (!t.empty() && std::tolower(static_cast<unsigned char>(t[0])) == std::tolower(c)) {
          if (l.dropped) {
            l.hot = i;
            if (l.drop) ::InvalidateRect(l.drop, nullptr, TRUE);
          } else {
            ChooseItem(h, i);
          }
          // Must leave the loop at once, since the notification from ChooseItem may have ended the
          // combo and with it l.
          break;
        }
      }
      return 0;
    }
    case WM_PAINT: {
      ControlPaint p(h, FontOf(h, l));
      if (HDC dc = p.dc) {
        const RECT rc = p.rc;
        const bool enabled = ::IsWindowEnabled(h) != 0;
        const bool focused = ::GetFocus() == h;
        FillSolid(dc, rc, enabled ? SysColor(COLOR_WINDOW) : SysColor(COLOR_BTNFACE));
        // The button takes at most half of a narrow combo.
        const int bw = std::min<int>(16, rc.right / 2);
        RECT field{2, 2, rc.right - 2 - bw, rc.bottom - 2};
        if (Style(h) & CBS_OWNERDRAWFIXED) {
          DRAWITEMSTRUCT dis{};
          dis.CtlType = ODT_COMBOBOX;
          dis.CtlID = static_cast<UINT>(::GetDlgCtrlID(h));
          // With nothing chosen the parent is still asked to draw, with item -1 and data 0.
          dis.itemID = Valid(l, l.cur) ? static_cast<UINT>(l.cur) : static_cast<UINT>(-1);
          dis.itemAction = ODA_DRAWENTIRE;
          // The field looks selected only while the list is closed; once open, the highlight is
          // shown on the hot row instead.
          dis.itemState = (focused && !l.dropped ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
          dis.hwndItem = h;
          dis.hDC = dc;
          dis.rcItem = field;
          dis.itemData = Valid(l, l.cur) ? l.items[static_cast<size_t>(l.cur)].data : 0;
          ::SaveDC(dc);
          ::IntersectClipRect(dc, field.left, field.top, field.right, field.bottom);
          ::SendMessage(::GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
          ::RestoreDC(dc, -1);
        } else {
          const bool hl = focused && !l.dropped;
          if (hl) FillSolid(dc, field, SysColor(COLOR_HIGHLIGHT));
          const std::string t = Valid(l, l.cur) ? l.items[static_cast<size_t>(l.cur)].text : std::string();
          ::SetBkMode(dc, TRANSPARENT);
          ::SetTextColor(dc, hl ? SysColor(COLOR_HIGHLIGHTTEXT) : enabled ? SysColor(COLOR_WINDOWTEXT) : SysColor(COLOR_GRAYTEXT));
          RECT tr{field.left + 2, field.top, field.right, field.bottom};
          ::DrawText(dc, t.c_str(), static_cast<int>(t.size()), &tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
          if (hl) FocusRect(dc, field);
        }
        RECT btn{rc.right - 2 - bw, 2, rc.right - 2, rc.bottom - 2};
        FillSolid(dc, btn, SysColor(COLOR_BTNFACE));
        Edge3D(dc, btn, l.dropped);
        const int cx = (btn.left + btn.right) / 2, cy = (btn.top + btn.bottom) / 2;
        // Builds the down arrow from four one-pixel rows, 7, 5, 3 and 1 pixels wide.
        for (int i = 0; i < 4; ++i)
          FillSolid(dc, RECT{cx - 3 + i, cy - 1 + i, cx + 4 - i, cy + i}, enabled ? SysColor(COLOR_BTNTEXT) : SysColor(COLOR_GRAYTEXT));
        Edge3D(dc, rc, true);
      }
      return 0;
    }
    default: return ::DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

// Must run before a dialog creates these controls. OpenDrop creates its pop-up by the third class
// name, so the two must match. With CS_DBLCLKS a second quick press arrives as WM_LBUTTONDBLCLK;
// the pop-up does without and gets a normal press.
void EnsureListClasses() {
  RegisterControlClass("ListBox", &ListBoxProc, CS_DBLCLKS);
  RegisterControlClass("ComboBox", &ComboProc, CS_DBLCLKS);
  RegisterControlClass("ComboLBox", &DropProc, 0);
}

}  // namespace zu::user
