// Menus and popup menus: items, check and enable states, submenus, and TrackPopupMenu as a
// modal loop on a popup-menu window (class "#32768") with owner-drawn items.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

#include "platform/gdi/gdi.h"
#include "platform/user/user_p.h"

namespace zu::user {

namespace {

// Keeps menus as item lists behind HMENU handles and shows popup menus as a modal loop over a
// chain of windows. TrackPopupMenu fills g_track, lets Layout set the item rectangles, makes the
// level 0 window and blocks in RunModalLoop. Meanwhile CALLBACK_MenuProc turns key, pointer, timer
// and paint messages into changes of g_track.levels, until Choose or Dismiss ends the loop.
// Messages sent to the owner can run code that changes or destroys menus and windows, so handles
// are looked up again after them. The editing and query functions at the end work directly on the
// stored items.
constexpr int kItemHeight = 19;
constexpr int kSeparatorHeight = 9;

Menu* M(HMENU h) { return S().menus.Get(h); }

// The item an MF_BYCOMMAND / MF_BYPOSITION reference names, searched through submenus for
// commands; also answers the menu that holds it.
MenuItem* FindItem(HMENU h, UINT position, UINT flags, HMENU* owner = nullptr, int* index = nullptr,
                   int depth = 0) {
  Menu* m = M(h);
  // The depth limit keeps the recursion finite if submenu references ever form a ring.
  if (!m || depth > 32) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (position >= m->items.size()) return nullptr;
    if (owner) *owner = h;
    if (index) *index = static_cast<int>(position);
    return &m->items[position];
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    // A popup item's id holds its submenu handle, not a command, so it is descended into and never
    // compared. The search is depth first, and the first match wins when an id occurs twice.
    if (it.flags & MF_POPUP) {
      if (MenuItem* sub = FindItem(static_cast<HMENU>(it.id), position, flags, owner, index, depth + 1)) return sub;
    } else if (!(it.flags & MF_SEPARATOR) && it.id == position) {
      if (owner) *owner = h;
      if (index) *index = static_cast<int>(i);
      // This points into the menu's own item container, so it must not be kept across an insert or
      // erase there.
      return &it;
    }
  }
  return nullptr;
}

// Builds an item from InsertMenu-style arguments and writes *out only on success, so a caller's
// item stays untouched on failure. The flags decide how `item` is read: as raw data, as text, or
// not at all for a separator.
bool MakeItem(UINT flags, UINT_PTR id, LPCSTR item, MenuItem* out) {
  MenuItem it;
  it.flags = flags & ~MF_BYPOSITION;  // MF_APPEND and friends share bits with item flags
  it.id = id;
  if (flags & MF_POPUP) {
    // A popup item must name a live menu at the time it is made; the handle may still die later,
    // which is why readers check it again.
    if (!M(static_cast<HMENU>(id))) return false;
  }
  if (flags & MF_OWNERDRAW) {
    // Only the pointer value is kept, and it goes back to the owner as itemData in WM_MEASUREITEM
    // and WM_DRAWITEM.
    it.data = reinterpret_cast<uintptr_t>(item);
  } else if (flags & MF_BITMAP) {
    ZU_NOT_BUILT("bitmap menu items");
    return false;
  } else if (!(flags & MF_SEPARATOR) && item) {
    it.text = item;
  }
  *out = std::move(it);
  return true;
}

// Destroys submenus first, then the menu itself. The `seen` set lets each handle through once, so
// a submenu reached by two paths, or one that leads back to its parent, does not recurse again.
void DestroyTree(HMENU h, std::set<HMENU>& seen) {
  Menu* m = M(h);
  if (!m || !seen.insert(h).second) return;
  for (const MenuItem& it : m->items)
    if (it.flags & MF_POPUP) DestroyTree(static_cast<HMENU>(it.id), seen);
  S().menus.Remove(h);
}

// An open popup menu: the menu TrackPopupMenu shows (level 0) and the submenus opened from
// it, each in a popup-menu window of its own. The modal loop runs on level 0's window.
struct Level {
  HWND window = 0;
  HMENU menu = 0;
  // Index of the highlighted item, -1 for none.
  int hot = -1;
};
// State of the one popup session. The owner is set before the first window exists, so a non-zero
// owner marks a session even while `levels` is still empty.
struct Tracking {
  HWND owner = 0;
  bool notify = true;
  std::vector<Level> levels;
  int hoverLevel = -1, hoverItem = -1;  // the item whose submenu opens when the delay is over
};
Tracking g_track;

constexpr UINT kMenuShowDelay = 400;  // ms a pointer rests on an item before its submenu opens
constexpr UINT_PTR kHoverTimer = 0x5A4D;

bool MenuOpen() { return !g_track.levels.empty(); }

int LevelOf(HWND h) {
  for (size_t i = 0; i < g_track.levels.size(); ++i)
    if (g_track.levels[i].window == h) return static_cast<int>(i);
  return -1;
}

HWND RootWindow() { return MenuOpen() ? g_track.levels.front().window : 0; }

bool Choosable(const MenuItem& it) {
  return !(it.flags & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED));
}
// The submenu handle must still resolve, so a popup item whose submenu has been destroyed does
// nothing.
bool Openable(const MenuItem& it) {
  return (it.flags & MF_POPUP) && !(it.flags & (MF_GRAYED | MF_DISABLED)) && M(static_cast<HMENU>(it.id));
}

// The loop belongs to level 0, so a choice made in any submenu ends it there. The id becomes the
// loop's result, and 0 is the value Dismiss uses.
void Choose(UINT_PTR id) { EndModalLoop(RootWindow(), static_cast<INT_PTR>(id)); }
void Dismiss() { EndModalLoop(RootWindow(), 0); }

MenuItem* HotItem(const Level& l) {
  Menu* m = M(l.menu);
  // The item count may have shrunk since `hot` was set, so the index is checked against the
  // current menu.
  if (!m || l.hot < 0 || l.hot >= static_cast<int>(m->items.size())) return nullptr;
  return &m->items[l.hot];
}

// The character after a single '&' of an item's text, lower case; 0 for none.
char Mnemonic(const std::string& text, size_t* at = nullptr) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    // A doubled '&' is a literal ampersand, so both characters are skipped. In "Cut && &Paste" the
    // pair at 4 and 5 is passed over, and the '&' at 7 gives 'p'.
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    if (at) *at = i;
    // std::tolower is undefined for negative values, which a plain char above 0x7F can be; hence
    // the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

void DrawCheck(HDC dc, const RECT& rc, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 2, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  // The tick is drawn around the middle of the row. For a row from 2 to 21 with left edge 2, cy is
  // 11 and the stroke runs (7,11), (10,14), (16,7).
  const int cy = (rc.top + rc.bottom) / 2;
  MoveToEx(dc, rc.left + 5, cy, nullptr);
  LineTo(dc, rc.left + 8, cy + 3);
  LineTo(dc, rc.left + 14, cy - 4);
  // The pen has to be deselected before DeleteObject, as GDI does not delete an object that is
  // selected into a DC.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawArrow(HDC dc, const RECT& rc, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
  const int cy = (rc.top + rc.bottom) / 2, x = rc.right - 12;
  // With a right edge of 122 and cy 11 the triangle is (110,7), (114,11), (110,15), pointing
  // right.
  POINT tri[3] = {{x, cy - 4}, {x + 4, cy}, {x, cy + 4}};
  Polygon(dc, tri, 3);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

// An item's text with its mnemonic underlined, at x, y.
void DrawItemText(HDC dc, const std::string& raw, int x, int y, COLORREF colour) {
  std::string text = raw;
  size_t tab = text.find('\t');
  // Text from the tab on is not drawn, so "&Save\tCtrl+S" shows as "Save".
  if (tab != std::string::npos) text.resize(tab);
  size_t at = std::string::npos;
  Mnemonic(text, &at);
  std::string shown;
  size_t underlined = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      // The underline position is counted in the shown string, since dropped ampersands shift the
      // characters after them. For "E&xit" the '&' is at 1 and the 'x' also lands at 1 of "Exit".
      if (i == at) underlined = shown.size();
      // "A&&B" comes out as "A&B": the first '&' adds one ampersand and steps over the second.
      if (i + 1 < text.size() && text[i + 1] == '&') shown += '&', ++i;
      continue;
    }
    shown += text[i];
  }
  SetTextColor(dc, colour);
  TextOut(dc, x, y, shown.c_str(), static_cast<int>(shown.size()));
  if (underlined == std::string::npos || underlined >= shown.size()) return;
  SIZE before{}, glyph{};
  // The width of the text before the mnemonic gives where the line starts, and the width of the
  // one character gives its length.
  GetTextExtentPoint32(dc, shown.c_str(), static_cast<int>(underlined), &before);
  GetTextExtentPoint32(dc, shown.c_str() + underlined, 1, &glyph);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  const int uy = y + glyph.cy;
  MoveToEx(dc, x + before.cx, uy, nullptr);
  LineTo(dc, x + before.cx + glyph.cx, uy);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void PaintMenu(HWND hwnd, int level) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd, &ps);
  if (!dc) return;
  const HMENU menu = g_track.levels[level].menu;
  RECT client;
  ::GetClientRect(hwnd, &client);
  HBRUSH face = CreateSolidBrush(RGB(240, 240, 240));
  HBRUSH hot = CreateSolidBrush(RGB(0, 120, 215));
  FillRect(dc, &client, face);
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0;; ++i) {
    // The owner's drawing may change the menu or close it: look both up again for every item.
    level = LevelOf(hwnd);
    Menu* m = M(menu);
    if (level < 0 || !m || i >= m->items.size()) break;
    // A copy, because the owner's WM_DRAWITEM handler may edit the menu and leave a reference
    // dangling.
    const MenuItem it = m->items[i];
    UINT state = 0;
    if (static_cast<int>(i) == g_track.levels[level].hot) state |= ODS_SELECTED;
    if (it.flags & MF_GRAYED) state |= ODS_GRAYED;
    if (it.flags & MF_DISABLED) state |= ODS_DISABLED;
    if (it.flags & MF_CHECKED) state |= ODS_CHECKED;
    if (it.flags & MF_OWNERDRAW) {
      // For menus the DRAWITEMSTRUCT carries the HMENU in its window field.
      DRAWITEMSTRUCT dis{ODT_MENU, 0, static_cast<UINT>(it.id), ODA_DRAWENTIRE, state, static_cast<HWND>(menu),
                         dc, it.rc, it.data};
      Send(g_track.owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
      // The handler may have destroyed this window, and then there is nothing left to paint on.
      if (!W(hwnd)) break;
      continue;
    }
    if (it.flags & MF_SEPARATOR) {
      // Two lines, grey above white, give an etched look. A separator from 21 to 30 gets them at y
      // 25 and 26.
      int y = (it.rc.top + it.rc.bottom) / 2;
      HPEN shadow = CreatePen(PS_SOLID, 1, RGB(160, 160, 160)), light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
      HGDIOBJ old = SelectObject(dc, shadow);
      MoveToEx(dc, it.rc.left + 2, y, nullptr);
      LineTo(dc, it.rc.right - 2, y);
      SelectObject(dc, light);
      MoveToEx(dc, it.rc.left + 2, y + 1, nullptr);
      LineTo(dc, it.rc.right - 2, y + 1);
      SelectObject(dc, old);
      DeleteObject(shadow);
      DeleteObject(light);
      continue;
    }
    const bool selected = state & ODS_SELECTED, disabled = state & (ODS_GRAYED | ODS_DISABLED);
    if (selected) FillRect(dc, &it.rc, hot);
    // Disabled wins over selected, so a highlighted disabled item is grey text on the blue bar,
    // without the white copy.
    const COLORREF ink = disabled ? RGB(128, 128, 128) : selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
    // A disabled item is engraved: its text again one pixel down and right, in white.
    if (disabled && !selected) DrawItemText(dc, it.text, it.rc.left + 21, it.rc.top + 3, RGB(255, 255, 255));
    DrawItemText(dc, it.text, it.rc.left + 20, it.rc.top + 2, ink);
    if (it.flags & MF_CHECKED) DrawCheck(dc, it.rc, ink);
    if (it.flags & MF_POPUP) DrawArrow(dc, it.rc, ink);
  }
  DeleteObject(face);
  DeleteObject(hot);
  // EndPaint needs the window. If an owner's handler destroyed it during the loop, the DC is given
  // back by ReleaseDC instead.
  if (W(hwnd)) ::EndPaint(hwnd, &ps);
  else ::ReleaseDC(hwnd, dc);
}

// Takes client coordinates and relies on the rectangles Layout stored. A point in the two-pixel
// margin hits no item and gives -1.
int ItemAt(const Menu& m, POINT pt) {
  for (size_t i = 0; i < m.items.size(); ++i)
    if (PtInRect(&m.items[i].rc, pt)) return static_cast<int>(i);
  return -1;
}

void SetHot(int level, int item) {
  Level& l = g_track.levels[level];
  // Pointer moves call this constantly, so an unchanged item causes no repaint. The invalidation
  // asks for no erase because PaintMenu fills the background itself.
  if (l.hot == item) return;
  l.hot = item;
  ::InvalidateRect(l.window, nullptr, FALSE);
}

void MoveHot(int level, int dir) {
  Level& l = g_track.levels[level];
  Menu* m = M(l.menu);
  if (!m || m->items.empty()) return;
  int n = static_cast<int>(m->items.size());
  int i = l.hot;
  // At most n steps, so a menu made up of separators cannot loop forever.
  for (int k = 0; k < n; ++k) {
    // Wraps at both ends: with 5 items, going up from 0 gives (0 - 1 + 5) % 5 = 4. With nothing
    // highlighted, down starts at the first item and up at the last.
    i = (i < 0) ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
    if (!(m->items[i].flags & MF_SEPARATOR)) break;
  }
  SetHot(level, i);
}

void CancelHover() {
  // The timer is set on level 0's window, so it must be killed while that window is still in
  // `levels`.
  if (g_track.hoverLevel >= 0 && RootWindow()) ::KillTimer(RootWindow(), kHoverTimer);
  g_track.hoverLevel = g_track.hoverItem = -1;
}

// Closes the submenus deeper than `level`.
void CloseAbove(int level) {
  // A pending hover on a level about to close would refer to a window that is gone.
  if (g_track.hoverLevel > level) CancelHover();
  while (static_cast<int>(g_track.levels.size()) > level + 1) {
    HWND h = g_track.levels.back().window;
    // The level is removed before its window is destroyed, so messages sent during destruction no
    // longer find it in LevelOf.
    g_track.levels.pop_back();
    if (W(h)) ::DestroyWindow(h);
  }
}

// Lays the items of a menu out from (2, 2), owner-drawn ones measured by the owner; the
// size of the window that shows them.
SIZE Layout(HMENU menu) {
  Menu* m = M(menu);
  if (!m) return SIZE{0, 0};
  int width = 120, height = 0;
  std::vector<std::pair<int, int>> sizes;
  // The menu is looked up on each pass, because the owner may change or destroy it while answering
  // WM_MEASUREITEM.
  for (size_t i = 0; (m = M(menu)) && i < m->items.size(); ++i) {
    const MenuItem it = m->items[i];
    int w = 0, h = kItemHeight;
    if (it.flags & MF_OWNERDRAW) {
      MEASUREITEMSTRUCT mis{ODT_MENU, 0, static_cast<UINT>(it.id), 0, 0, it.data};
      Send(g_track.owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
      // The cap is applied while the value is still unsigned, so 0xFFFFFFFF becomes 4000 and not a
      // negative width.
      w = static_cast<int>(std::min<UINT>(mis.itemWidth, 4000)) + 24;
      h = static_cast<int>(std::min<UINT>(mis.itemHeight, 4000));
    } else if (it.flags & MF_SEPARATOR) {
      h = kSeparatorHeight;
    } else {
      // Text width is estimated at 7 pixels a character plus 48 for the check and arrow margins.
      // Ten characters give 118, which is below the minimum of 120.
      w = static_cast<int>(it.text.size()) * 7 + 48;
    }
    sizes.emplace_back(w, h);
    width = std::max(width, w);
    height += h;
  }
  if (!(m = M(menu))) return SIZE{0, 0};
  int top = 2;
  // Items may have been added or removed during measuring, so the loop stops at the shorter of the
  // two lists.
  for (size_t i = 0; i < m->items.size() && i < sizes.size(); ++i) {
    m->items[i].rc = RECT{2, top, 2 + width, top + sizes[i].second};
    top += sizes[i].second;
  }
  // Two pixels of margin on each side. Text, separator, text sit at 2-21, 21-30 and 30-49, in a
  // window at least 124 wide and 51 high.
  return SIZE{width + 4, height + 4};
}

HWND MakeMenuWindow(HMENU menu, int x, int y, SIZE size) {
  HWND window = ::CreateWindowEx(WS_EX_TOPMOST, "#32768", "", WS_POPUP | WS_BORDER, x, y, size.cx, size.cy,
                                 g_track.owner, 0, 0, nullptr);
  if (!window) return 0;
  // Recorded before the window is shown, so that its paint messages already find a level.
  // SW_SHOWNA shows it without activating it.
  g_track.levels.push_back(Level{window, menu, -1});
  ::ShowWindow(window, SW_SHOWNA);
  return window;
}

// Opens the submenu of item `item` of `level` beside it: to the right, or to the left when
// the screen ends there; down from the item, or up from it when the screen ends below.
bool OpenSubmenu(int level, int item, bool selectFirst) {
  CancelHover();
  Menu* m = M(g_track.levels[level].menu);
  if (!m || item < 0 || item >= static_cast<int>(m->items.size()) || !Openable(m->items[item])) return false;
  const HMENU sub = static_cast<HMENU>(m->items[item].id);
  // This submenu is already open, so it is kept rather than rebuilt; a keyboard open still
  // highlights its first item if none is.
  if (static_cast<int>(g_track.levels.size()) > level + 1 && g_track.levels[level + 1].menu == sub) {
    if (selectFirst && g_track.levels[level + 1].hot < 0) MoveHot(level + 1, +1);
    return true;
  }
  CloseAbove(level);
  SetHot(level, item);
  const HWND parent = g_track.levels[level].window;
  if (g_track.notify) {
    Send(g_track.owner, WM_INITMENUPOPUP, static_cast<WPARAM>(sub), MAKELPARAM(item, FALSE));
    // The owner may fill the submenu in WM_INITMENUPOPUP, but may also close the chain or destroy
    // a menu. Going on is only valid if the parent window is still at the same level.
    if (!MenuOpen() || LevelOf(parent) != level || !M(sub)) return false;
  }
  SIZE size = Layout(sub);
  // Layout sends messages to the owner too, so the same checks are repeated and `m` is fetched
  // anew before its item is read.
  if (!MenuOpen() || LevelOf(parent) != level || !(m = M(g_track.levels[level].menu)) ||
      item >= static_cast<int>(m->items.size()))
    return false;
  RECT pr, ir = m->items[item].rc;
  ::GetWindowRect(parent, &pr);
  POINT itemTop{ir.left, ir.top}, itemBottom{ir.left, ir.bottom};
  ::ClientToScreen(parent, &itemTop);
  ::ClientToScreen(parent, &itemBottom);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  int x = pr.right - 3, y = itemTop.y - 3;
  // The submenu overlaps its parent by 3 pixels on either side. On a 1024 wide screen, with a
  // parent from 900 to 1020 and a submenu 150 wide, 1017 + 150 is too far, so x becomes 753.
  if (x + size.cx > sw) x = pr.left - size.cx + 3;
  if (y + size.cy > sh) y = itemBottom.y + 3 - size.cy;
  // When neither side fits, the window is pushed inside the screen; one larger than the screen
  // starts at 0.
  x = std::max(0, std::min<int>(x, sw - size.cx));
  y = std::max(0, std::min<int>(y, sh - size.cy));
  if (!MakeMenuWindow(sub, x, y, size)) return false;
  if (selectFirst) MoveHot(level + 1, +1);
  return true;
}

// Opens the hot item's submenu, or chooses the hot item.
void ActOnHot(int level, bool selectFirst) {
  const MenuItem* it = HotItem(g_track.levels[level]);
  if (!it) return;
  // A greyed popup item comes here too, and OpenSubmenu refuses it.
  if (it->flags & MF_POPUP) OpenSubmenu(level, g_track.levels[level].hot, selectFirst);
  else if (Choosable(*it)) Choose(it->id);
}

// The keyboard works on the deepest open level, whichever menu window the key was sent to.
void Key(WPARAM vk) {
  const int d = static_cast<int>(g_track.levels.size()) - 1;
  switch (vk) {
    case VK_ESCAPE:
      // Escape goes back one level at a time and ends the menu only from level 0; Left does the
      // same but leaves level 0 open.
      if (d > 0) CloseAbove(d - 1);
      else Dismiss();
      break;
    case VK_LEFT:
      if (d > 0) CloseAbove(d - 1);
      break;
    case VK_RIGHT:
      if (const MenuItem* it = HotItem(g_track.levels[d]); it && Openable(*it)) OpenSubmenu(d, g_track.levels[d].hot, true);
      break;
    case VK_DOWN: MoveHot(d, +1); break;
    case VK_UP: MoveHot(d, -1); break;
    case VK_RETURN: ActOnHot(d, true); break;
    default: break;
  }
}

// A mnemonic of the deepest level: the one item that has it acts; several take turns to
// be highlighted.
void MnemonicKey(char c) {
  const int d = static_cast<int>(g_track.levels.size()) - 1;
  Menu* m = M(g_track.levels[d].menu);
  if (!m) return;
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<int> matches;
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    // Owner-drawn items hold data in place of text, so they have no mnemonic to compare.
    if (!(it.flags & (MF_SEPARATOR | MF_OWNERDRAW)) && Mnemonic(it.text) == c) matches.push_back(static_cast<int>(i));
  }
  if (matches.empty()) return;
  if (matches.size() == 1) {
    SetHot(d, matches[0]);
    ActOnHot(d, true);
    return;
  }
  // `matches` is in rising order, so upper_bound finds the next one after the highlight. With
  // matches 1, 4 and 6, a hot item of 4 moves to 6, and 6 wraps to 1.
  auto next = std::upper_bound(matches.begin(), matches.end(), g_track.levels[d].hot);
  SetHot(d, next == matches.end() ? matches[0] : *next);
}

// The deepest level whose window holds a screen point, -1 for none.
int LevelAt(POINT screen) {
  // Searched from the deepest level, since a submenu overlaps its parent and lies on top of it.
  for (int i = static_cast<int>(g_track.levels.size()) - 1; i >= 0; --i) {
    RECT r;
    if (::GetWindowRect(g_track.levels[i].window, &r) && PtInRect(&r, screen)) return i;
  }
  return -1;
}

// The item of `level` whose submenu is open as the next level, -1 for none.
int ParentItem(int level) {
  if (level + 1 >= static_cast<int>(g_track.levels.size())) return -1;
  Menu* m = M(g_track.levels[level].menu);
  if (!m) return -1;
  for (size_t i = 0; i < m->items.size(); ++i)
    if ((m->items[i].flags & MF_POPUP) && static_cast<HMENU>(m->items[i].id) == g_track.levels[level + 1].menu)
      return static_cast<int>(i);
  return -1;
}

// The pointer moved, pressed or released over the open menu (or anywhere, when the menu
// holds the pointer).
void Mouse(HWND hwnd, UINT msg, LPARAM lp) {
  // The message may come to one menu window while the pointer is over another, so the point goes
  // through screen coordinates to find its real level. The GET_ macros keep negative coordinates
  // signed.
  POINT screen{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ::ClientToScreen(hwnd, &screen);
  const int level = LevelAt(screen);
  const bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN;
  if (level < 0) {
    if (press) Dismiss();  // a press elsewhere closes the whole chain
    return;
  }
  // A copy, so `l.hot` stays the highlight from before this message while SetHot changes the live
  // level.
  const Level l = g_track.levels[level];
  POINT pt = screen;
  ::ScreenToClient(l.window, &pt);
  Menu* m = M(l.menu);
  if (!m) return;
  const int item = ItemAt(*m, pt);
  const bool childOpen = static_cast<int>(g_track.levels.size()) > level + 1;
  const int childItem = childOpen ? ParentItem(level) : -1;
  // In a submenu, its parent item stays highlighted and a pending change of submenu is off.
  if (level > 0) {
    if (g_track.hoverLevel == level - 1) CancelHover();
    SetHot(level - 1, ParentItem(level - 1));
  }
  if (msg == WM_MOUSEMOVE) {
    if (item < 0) {
      // With a submenu open, the highlight stays on its parent item when the pointer leaves the
      // items.
      if (!childOpen) SetHot(level, -1);
      return;
    }
    // Nothing changes while the pointer stays on an item whose submenu is open or pending. Without
    // this, small movements would restart the delay again and again.
    if (item == l.hot && (item == childItem || g_track.hoverLevel == level)) return;
    SetHot(level, item);
    CancelHover();
    if (item == childItem) return;
    const MenuItem& it = m->items[item];
    // A plain item also starts the timer when a submenu is open, because HoverDue then closes that
    // submenu.
    if (Openable(it) || childOpen) {
      // After the delay the submenu of this item opens, and the one open now closes.
      g_track.hoverLevel = level;
      g_track.hoverItem = item;
      ::SetTimer(RootWindow(), kHoverTimer, kMenuShowDelay, nullptr);
    }
    return;
  }
  if (item < 0) return;
  SetHot(level, item);
  const MenuItem& it = m->items[item];
  // A press only highlights an item or opens its submenu; a command is chosen on release, so the
  // pointer can still slide to another item first.
  if (press) {
    if (Openable(it)) OpenSubmenu(level, item, false);
    return;
  }
  if (msg == WM_LBUTTONUP || msg == WM_RBUTTONUP) {
    if (Openable(it)) OpenSubmenu(level, item, false);
    else if (Choosable(it)) Choose(it.id);
  }
}

void HoverDue() {
  // Read before CancelHover, which resets both to -1.
  const int level = g_track.hoverLevel, item = g_track.hoverItem;
  CancelHover();
  // The highlight may have moved since the timer was set, by keyboard for example, and then the
  // timeout no longer applies.
  if (level < 0 || level >= static_cast<int>(g_track.levels.size()) || g_track.levels[level].hot != item) return;
  Menu* m = M(g_track.levels[level].menu);
  if (!m || item >= static_cast<int>(m->items.size())) return;
  if (Openable(m->items[item])) OpenSubmenu(level, item, false);
  else CloseAbove(level);
}

LRESULT CALLBACK_MenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const int level = LevelOf(hwnd);
  // Holds while the window is being created, before it joins `levels`, and while it is destroyed,
  // after it has left.
  if (level < 0) return ::DefWindowProc(hwnd, msg, wp, lp);
  switch (msg) {
    case MN_GETHMENU: return static_cast<LRESULT>(g_track.levels[level].menu);
    case WM_PAINT: PaintMenu(hwnd, level); return 0;
    case WM_COMMAND: {
      // An item of any level, by its id: what automation does in place of a click on it.
      UINT id = LOWORD(wp);
      // The search starts at level 0's menu, so items in submenus that are not open can be reached
      // as well.
      MenuItem* it = FindItem(g_track.levels.front().menu, id, MF_BYCOMMAND);
      if (it && Choosable(*it)) Choose(it->id);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Pressing Alt closes the whole chain, whatever its depth.
      if (wp == VK_MENU && msg == WM_SYSKEYDOWN) Dismiss();
      else Key(wp);
      return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
      // Space and control characters are left out, as is anything beyond ASCII.
      if (wp > ' ' && wp < 0x80) MnemonicKey(static_cast<char>(wp));
      return 0;
    case WM_TIMER:
      if (wp == kHoverTimer) HoverDue();
      return 0;
    case WM_CANCELMODE: Dismiss(); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      // A double-click message replaces the second press of a quick pair, so it is handled as a
      // press.
      Mouse(hwnd, msg == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : msg == WM_RBUTTONDBLCLK ? WM_RBUTTONDOWN : msg, lp);
      return 0;
    default: return ::DefWindowProc(hwnd, msg, wp, lp);
  }
}

void EnsureMenuClass() {
  WNDCLASS probe;
  // The class is registered once; later calls find it and return.
  if (::GetClassInfo(0, "#32768", &probe)) return;
  WNDCLASS wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = CALLBACK_MenuProc;
  wc.lpszClassName = "#32768";
  ::RegisterClass(&wc);
}

}  // namespace

HMENU TrackedMenu() { return S().trackedMenu; }

HWND OpenMenuWindow() { return RootWindow(); }

bool IsMenuWindow(HWND h) { return h && LevelOf(h) >= 0; }

// Keeps the chain consistent when a menu window goes away by other means. Losing level 0 ends the
// loop with 0, and losing a submenu closes it and the ones below it.
void MenuWindowDestroyed(HWND h) {
  const int level = LevelOf(h);
  if (level == 0) EndModalLoop(h, 0);
  else if (level > 0) CloseAbove(level - 1);
}

}  // namespace zu::user

using namespace zu::user;


HMENU CreateMenu(void) {
  return Guarded<HMENU>("CreateMenu", 0, [] { return S().menus.Emplace(); });
}

HMENU CreatePopupMenu(void) {
  return Guarded<HMENU>("CreatePopupMenu", 0, [] {
    HMENU h = S().menus.Emplace();
    S().menus.Get(h)->popup = true;
    return h;
  });
}

BOOL DestroyMenu(HMENU menu) {
  return Guarded<BOOL>("DestroyMenu", FALSE, [&]() -> BOOL {
    if (!M(menu)) return FALSE;
    std::set<HMENU> seen;
    DestroyTree(menu, seen);
    return TRUE;
  });
}

BOOL IsMenu(HMENU menu) { return M(menu) != nullptr; }

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item) {
  return Guarded<BOOL>("InsertMenu", FALSE, [&]() -> BOOL {
    Menu* m = M(menu);
    if (!m) return FALSE;
    // A menu placed directly in itself is refused.
    if ((flags & MF_POPUP) && static_cast<HMENU>(idNewItem) == menu) return FALSE;
    MenuItem it;
    if (!MakeItem(flags, idNewItem, item, &it)) return FALSE;
    if (flags & MF_BYPOSITION) {
      // Positions past the end append, which is what AppendMenu relies on when it passes the
      // largest UINT.
      size_t at = position >= m->items.size() ? m->items.size() : position;
      m->items.insert(m->items.begin() + static_cast<long>(at), std::move(it));
      return TRUE;
    }
    HMENU holder = 0;
    int index = 0;
    // The new item goes before the one found, in whichever submenu holds that one. An id that is
    // not found, or -1, appends to `menu` itself.
    if (position != static_cast<UINT>(-1) && FindItem(menu, position, MF_BYCOMMAND, &holder, &index)) {
      Menu* h = M(holder);
      h->items.insert(h->items.begin() + index, std::move(it));
    } else {
      m->items.push_back(std::move(it));
    }
    return TRUE;
  });
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR item) {
  return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, idNewItem, item);
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item) {
  return Guarded<BOOL>("ModifyMenu", FALSE, [&]() -> BOOL {
    MenuItem* it = FindItem(menu, position, flags);
    MenuItem fresh;
    // The new item is built before the old one is touched, so a failure leaves the menu as it was.
    if (!it || !MakeItem(flags, idNewItem, item, &fresh)) return FALSE;
    if ((it->flags & MF_POPUP) && !(fresh.flags & MF_POPUP)) {
      // The submenu is replaced, so it goes as DeleteMenu would take it.
      ::DestroyMenu(static_cast<HMENU>(it->id));
    }
    *it = std::move(fresh);
    return TRUE;
  });
}

namespace {
// Shared by DeleteMenu and RemoveMenu, which differ only in whether the submenu of a removed popup
// item is destroyed or stays alive for the caller.
BOOL Take(HMENU menu, UINT position, UINT flags, bool destroy) {
  HMENU holder = 0;
  int index = 0;
  MenuItem* it = FindItem(menu, position, flags, &holder, &index);
  if (!it) return FALSE;
  // Read before the erase, after which `it` is no longer valid.
  HMENU sub = (it->flags & MF_POPUP) ? static_cast<HMENU>(it->id) : 0;
  Menu* h = M(holder);
  h->items.erase(h->items.begin() + index);
  if (destroy && sub) ::DestroyMenu(sub);
  return TRUE;
}
}  // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  return Guarded<BOOL>("DeleteMenu", FALSE, [&] { return Take(menu, position, flags, true); });
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  return Guarded<BOOL>("RemoveMenu", FALSE, [&] { return Take(menu, position, flags, false); });
}

DWORD CheckMenuItem(HMENU menu, UINT idItem, UINT check) {
  // `check` carries two things at once: how to look the item up (MF_BYPOSITION or not) and the new
  // check state. The old state is returned, or -1 when there is no such item.
  MenuItem* it = FindItem(menu, idItem, check);
  if (!it) return static_cast<DWORD>(-1);
  DWORD old = it->flags & MF_CHECKED;
  it->flags = (it->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT idItem, UINT enable) {
  MenuItem* it = FindItem(menu, idItem, enable);
  if (!it) return -1;
  BOOL old = static_cast<BOOL>(it->flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, so passing neither of them enables the item.
  it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return old;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = M(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int pos) {
  Menu* m = M(menu);
  if (!m || pos < 0 || static_cast<size_t>(pos) >= m->items.size()) return static_cast<UINT>(-1);
  const MenuItem& it = m->items[pos];
  // A popup item's id is a handle, so it is not given out as a command id.
  if (it.flags & MF_POPUP) return static_cast<UINT>(-1);
  if (it.flags & MF_SEPARATOR) return 0;
  return static_cast<UINT>(it.id);
}

HMENU GetSubMenu(HMENU menu, int pos) {
  Menu* m = M(menu);
  if (!m || pos < 0 || static_cast<size_t>(pos) >= m->items.size()) return 0;
  const MenuItem& it = m->items[pos];
  // A submenu destroyed on its own leaves its handle in the item; that case answers 0 as well.
  return ((it.flags & MF_POPUP) && M(static_cast<HMENU>(it.id))) ? static_cast<HMENU>(it.id) : 0;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
  MenuItem* it = FindItem(menu, id, flags);
  if (!it) return static_cast<UINT>(-1);
  UINT state = it->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP | MF_OWNERDRAW |
                            MF_MENUBREAK | MF_MENUBARBREAK | MF_DEFAULT);
  if (it->flags & MF_POPUP) {
    int n = GetMenuItemCount(static_cast<HMENU>(it->id));
    // For a popup item the second byte holds the submenu's item count, so 3 items add 0x300. A
    // dead submenu counts -1, which becomes 0.
    state |= static_cast<UINT>(std::max(n, 0) & 0xFF) << 8;
  }
  return state;
}

int GetMenuString(HMENU menu, UINT idItem, LPSTR buffer, int size, UINT flags) {
  MenuItem* it = FindItem(menu, idItem, flags);
  if (!it || (it->flags & (MF_OWNERDRAW | MF_SEPARATOR))) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  // Without a buffer the answer is the full text length, not counting the terminator.
  if (!buffer || size <= 0) return static_cast<int>(it->text.size());
  // One byte is kept for the terminator: a size of 5 with a text of 6 characters copies 4.
  int n = static_cast<int>(std::min<size_t>(it->text.size(), size - 1));
  std::memcpy(buffer, it->text.data(), n);
  buffer[n] = 0;
  return n;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return Guarded<BOOL>("TrackPopupMenu", FALSE, [&]() -> BOOL {
    Menu* m = M(menu);
    if (!m || !W(owner)) return FALSE;
    // The owner test covers the time when Layout is sending WM_MEASUREITEM and no window exists
    // yet, so a nested call from that handler is refused.
    if (MenuOpen() || g_track.owner) return FALSE;  // one popup menu at a time, as in Windows
    bool notify = !(flags & TPM_NONOTIFY);
    if (notify) {
      Send(owner, WM_ENTERMENULOOP, TRUE, 0);
      Send(owner, WM_INITMENUPOPUP, static_cast<WPARAM>(menu), 0);
      // The owner may have rebuilt or destroyed the menu, or itself, while handling these
      // messages.
      if (!(m = M(menu)) || !W(owner)) return FALSE;
    }
    // Must come before Layout, which sends its measuring messages to g_track.owner.
    g_track = Tracking{owner, notify, {}, -1, -1};
    S().trackedMenu = menu;  // items are measured now: owner-drawn ones by the owner
    SIZE size = Layout(menu);
    if (!M(menu) || !W(owner)) {
      g_track = Tracking{};
      S().trackedMenu = 0;
      return FALSE;
    }
    const int ww = size.cx, wh = size.cy;
    if (flags & TPM_RIGHTALIGN) x -= ww;
    else if (flags & TPM_CENTERALIGN) x -= ww / 2;
    if (flags & TPM_BOTTOMALIGN) y -= wh;
    else if (flags & TPM_VCENTERALIGN) y -= wh / 2;
    // Inside the screen: to the other side of the point where it does not fit.
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // On a 1024 wide screen, a menu 124 wide at x 1000 would end at 1124, so it flips to 876. If
    // flipping would go below 0, the clamp after it moves the menu in instead.
    if (x + ww > sw && x - ww >= 0) x -= ww;
    if (y + wh > sh && y - wh >= 0) y -= wh;
    x = std::max(0, std::min(x, sw - ww));
    y = std::max(0, std::min(y, sh - wh));
    EnsureMenuClass();
    HWND window = MakeMenuWindow(menu, x, y, size);
    if (!window) {
      g_track = Tracking{};
      S().trackedMenu = 0;
      return FALSE;
    }
    HWND capture = ::GetCapture();
    if (capture) ::ReleaseCapture();
    UpdateGrab();  // on a display the open menu has the pointer and the keyboard
    INT_PTR chosen = RunModalLoop(window, HOST_MODAL_POPUPMENU, 0, {}, false);
    // Order matters from here on. The hover timer is killed while level 0 is still listed, and the
    // submenus close before their root.
    CancelHover();
    CloseAbove(0);
    // Emptied before the root window is destroyed, so MenuWindowDestroyed finds no level for it
    // and does not end a loop that has already ended. UpdateGrab then also sees no open menu.
    g_track.levels.clear();
    UpdateGrab();
    S().trackedMenu = 0;
    ::DestroyWindow(window);
    // Resetting the owner ends the session before WM_EXITMENULOOP is sent, so a handler may open
    // another popup menu.
    g_track = Tracking{};
    if (notify && W(owner)) Send(owner, WM_EXITMENULOOP, TRUE, 0);
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    // Posted, not sent, so the command is handled from the owner's message queue and not inside
    // this call. A dismissed menu gives 0 and posts nothing, yet the call still returns TRUE.
    if (chosen && W(owner)) Post(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
  });
}
