// Menus and popup menus: items, check and enable states, submenus, and TrackPopupMenu as a
// modal loop on a popup-menu window (class "#32768") with owner-drawn items.
#include <algorithm>
#include <cstring>
#include <set>

#include "platform/gdi/gdi.h"
#include "platform/user/user_p.h"

namespace zu::user {

namespace {

constexpr int kItemHeight = 19;
constexpr int kSeparatorHeight = 9;

Menu* M(HMENU h) { return S().menus.Get(h); }

// The item an MF_BYCOMMAND / MF_BYPOSITION reference names, searched through submenus for
// commands; also answers the menu that holds it.
MenuItem* FindItem(HMENU h, UINT position, UINT flags, HMENU* owner = nullptr, int* index = nullptr,
                   int depth = 0) {
  Menu* m = M(h);
  if (!m || depth > 32) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (position >= m->items.size()) return nullptr;
    if (owner) *owner = h;
    if (index) *index = static_cast<int>(position);
    return &m->items[position];
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    if (it.flags & MF_POPUP) {
      if (MenuItem* sub = FindItem(static_cast<HMENU>(it.id), position, flags, owner, index, depth + 1)) return sub;
    } else if (!(it.flags & MF_SEPARATOR) && it.id == position) {
      if (owner) *owner = h;
      if (index) *index = static_cast<int>(i);
      return &it;
    }
  }
  return nullptr;
}

bool MakeItem(UINT flags, UINT_PTR id, LPCSTR item, MenuItem* out) {
  MenuItem it;
  it.flags = flags & ~MF_BYPOSITION;  // MF_APPEND and friends share bits with item flags
  it.id = id;
  if (flags & MF_POPUP) {
    if (!M(static_cast<HMENU>(id))) return false;
  }
  if (flags & MF_OWNERDRAW) {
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

void DestroyTree(HMENU h, std::set<HMENU>& seen) {
  Menu* m = M(h);
  if (!m || !seen.insert(h).second) return;
  for (const MenuItem& it : m->items)
    if (it.flags & MF_POPUP) DestroyTree(static_cast<HMENU>(it.id), seen);
  S().menus.Remove(h);
}

// The popup-menu window while TrackPopupMenu runs.
struct Tracking {
  HWND window = 0;
  HWND owner = 0;
  HMENU menu = 0;
  int hot = -1;
};
std::vector<Tracking> g_tracking;

Tracking* TrackingOf(HWND h) {
  for (auto& t : g_tracking)
    if (t.window == h) return &t;
  return nullptr;
}

bool Choosable(const MenuItem& it) {
  return !(it.flags & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED));
}

void Choose(HWND window, UINT_PTR id) { EndModalLoop(window, static_cast<INT_PTR>(id)); }

void PaintMenu(HWND hwnd, Tracking& t) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd, &ps);
  if (!dc) return;
  Menu* m = M(t.menu);
  RECT client;
  ::GetClientRect(hwnd, &client);
  HBRUSH face = CreateSolidBrush(RGB(240, 240, 240));
  HBRUSH hot = CreateSolidBrush(RGB(0, 120, 215));
  FillRect(dc, &client, face);
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0;; ++i) {
    // The owner's drawing may change the menu: look it up again for every item.
    m = M(t.menu);
    if (!m || i >= m->items.size()) break;
    const MenuItem it = m->items[i];
    UINT state = 0;
    if (static_cast<int>(i) == t.hot) state |= ODS_SELECTED;
    if (it.flags & MF_GRAYED) state |= ODS_GRAYED;
    if (it.flags & MF_DISABLED) state |= ODS_DISABLED;
    if (it.flags & MF_CHECKED) state |= ODS_CHECKED;
    if (it.flags & MF_OWNERDRAW) {
      DRAWITEMSTRUCT dis{ODT_MENU, 0, static_cast<UINT>(it.id), ODA_DRAWENTIRE, state, static_cast<HWND>(t.menu),
                         dc, it.rc, it.data};
      Send(t.owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
      if (!W(hwnd)) break;  // the owner closed the menu while drawing
      continue;
    }
    if (it.flags & MF_SEPARATOR) {
      int y = (it.rc.top + it.rc.bottom) / 2;
      MoveToEx(dc, it.rc.left + 2, y, nullptr);
      LineTo(dc, it.rc.right - 2, y);
      continue;
    }
    if (state & ODS_SELECTED) FillRect(dc, &it.rc, hot);
    SetTextColor(dc, (state & (ODS_GRAYED | ODS_DISABLED)) ? RGB(128, 128, 128)
                     : (state & ODS_SELECTED)             ? RGB(255, 255, 255)
                                                          : RGB(0, 0, 0));
    std::string text = it.text;
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    size_t tab = text.find('\t');
    if (tab != std::string::npos) text.resize(tab);
    TextOut(dc, it.rc.left + 20, it.rc.top + 2, text.c_str(), static_cast<int>(text.size()));
    if (it.flags & MF_CHECKED) TextOut(dc, it.rc.left + 6, it.rc.top + 2, "v", 1);
    if (it.flags & MF_POPUP) TextOut(dc, it.rc.right - 12, it.rc.top + 2, ">", 1);
  }
  DeleteObject(face);
  DeleteObject(hot);
  if (W(hwnd)) ::EndPaint(hwnd, &ps);
  else ::ReleaseDC(hwnd, dc);
}

int ItemAt(const Menu& m, POINT pt) {
  for (size_t i = 0; i < m.items.size(); ++i)
    if (PtInRect(&m.items[i].rc, pt)) return static_cast<int>(i);
  return -1;
}

void MoveHot(Tracking& t, int dir) {
  Menu* m = M(t.menu);
  if (!m || m->items.empty()) return;
  int n = static_cast<int>(m->items.size());
  int i = t.hot;
  for (int k = 0; k < n; ++k) {
    i = (i < 0) ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
    if (!(m->items[i].flags & MF_SEPARATOR)) break;
  }
  t.hot = i;
  ::InvalidateRect(t.window, nullptr, FALSE);
}

LRESULT CALLBACK_MenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Tracking* t = TrackingOf(hwnd);
  if (!t) return ::DefWindowProc(hwnd, msg, wp, lp);
  Menu* m = M(t->menu);
  switch (msg) {
    case MN_GETHMENU: return static_cast<LRESULT>(t->menu);
    case WM_PAINT: PaintMenu(hwnd, *t); return 0;
    case WM_COMMAND: {
      UINT id = LOWORD(wp);
      MenuItem* it = FindItem(t->menu, id, MF_BYCOMMAND);
      if (it && Choosable(*it)) Choose(hwnd, it->id);
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_ESCAPE) EndModalLoop(hwnd, 0);
      else if (wp == VK_DOWN) MoveHot(*t, +1);
      else if (wp == VK_UP) MoveHot(*t, -1);
      else if (wp == VK_RIGHT && m && t->hot >= 0 && t->hot < static_cast<int>(m->items.size()) &&
               (m->items[t->hot].flags & MF_POPUP))
        ZU_NOT_BUILT("opening a submenu of a popup menu (its items are chosen by WM_COMMAND with their id)");
      else if (wp == VK_RETURN && m && t->hot >= 0 && t->hot < static_cast<int>(m->items.size()) &&
               Choosable(m->items[t->hot]))
        Choose(hwnd, m->items[t->hot].id);
      return 0;
    case WM_CANCELMODE: EndModalLoop(hwnd, 0); return 0;
    case WM_MOUSEMOVE:
      if (m) {
        int i = ItemAt(*m, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        if (i != t->hot) {
          t->hot = i;
          ::InvalidateRect(hwnd, nullptr, FALSE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (m) {
        int i = ItemAt(*m, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        if (i >= 0 && Choosable(m->items[i])) Choose(hwnd, m->items[i].id);
      }
      return 0;
    default: return ::DefWindowProc(hwnd, msg, wp, lp);
  }
}

void EnsureMenuClass() {
  WNDCLASS probe;
  if (::GetClassInfo(0, "#32768", &probe)) return;
  WNDCLASS wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = CALLBACK_MenuProc;
  wc.lpszClassName = "#32768";
  ::RegisterClass(&wc);
}

}  // namespace

HMENU TrackedMenu() { return S().trackedMenu; }

HWND OpenMenuWindow() { return g_tracking.empty() ? 0 : g_tracking.back().window; }

void MenuWindowDestroyed(HWND h) {
  for (auto& t : g_tracking)
    if (t.window == h) EndModalLoop(h, 0);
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
    if ((flags & MF_POPUP) && static_cast<HMENU>(idNewItem) == menu) return FALSE;
    MenuItem it;
    if (!MakeItem(flags, idNewItem, item, &it)) return FALSE;
    if (flags & MF_BYPOSITION) {
      size_t at = position >= m->items.size() ? m->items.size() : position;
      m->items.insert(m->items.begin() + static_cast<long>(at), std::move(it));
      return TRUE;
    }
    HMENU holder = 0;
    int index = 0;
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
BOOL Take(HMENU menu, UINT position, UINT flags, bool destroy) {
  HMENU holder = 0;
  int index = 0;
  MenuItem* it = FindItem(menu, position, flags, &holder, &index);
  if (!it) return FALSE;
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
  if (it.flags & MF_POPUP) return static_cast<UINT>(-1);
  if (it.flags & MF_SEPARATOR) return 0;
  return static_cast<UINT>(it.id);
}

HMENU GetSubMenu(HMENU menu, int pos) {
  Menu* m = M(menu);
  if (!m || pos < 0 || static_cast<size_t>(pos) >= m->items.size()) return 0;
  const MenuItem& it = m->items[pos];
  return ((it.flags & MF_POPUP) && M(static_cast<HMENU>(it.id))) ? static_cast<HMENU>(it.id) : 0;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
  MenuItem* it = FindItem(menu, id, flags);
  if (!it) return static_cast<UINT>(-1);
  UINT state = it->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP | MF_OWNERDRAW |
                            MF_MENUBREAK | MF_MENUBARBREAK | MF_DEFAULT);
  if (it->flags & MF_POPUP) {
    int n = GetMenuItemCount(static_cast<HMENU>(it->id));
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
  if (!buffer || size <= 0) return static_cast<int>(it->text.size());
  int n = static_cast<int>(std::min<size_t>(it->text.size(), size - 1));
  std::memcpy(buffer, it->text.data(), n);
  buffer[n] = 0;
  return n;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return Guarded<BOOL>("TrackPopupMenu", FALSE, [&]() -> BOOL {
    Menu* m = M(menu);
    if (!m || !W(owner)) return FALSE;
    if (!g_tracking.empty()) return FALSE;  // one popup menu at a time, as in Windows
    bool notify = !(flags & TPM_NONOTIFY);
    if (notify) {
      Send(owner, WM_ENTERMENULOOP, TRUE, 0);
      Send(owner, WM_INITMENUPOPUP, static_cast<WPARAM>(menu), 0);
      if (!(m = M(menu)) || !W(owner)) return FALSE;
    }
    // Items are measured now: owner-drawn ones by the owner.
    int width = 120, height = 0;
    std::vector<std::pair<int, int>> sizes;
    for (MenuItem& it : m->items) {
      int w = 0, h = kItemHeight;
      if (it.flags & MF_OWNERDRAW) {
        MEASUREITEMSTRUCT mis{ODT_MENU, 0, static_cast<UINT>(it.id), 0, 0, it.data};
        S().trackedMenu = menu;
        Send(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
        S().trackedMenu = 0;
        w = static_cast<int>(std::min<UINT>(mis.itemWidth, 4000)) + 24;
        h = static_cast<int>(std::min<UINT>(mis.itemHeight, 4000));
      } else if (it.flags & MF_SEPARATOR) {
        h = kSeparatorHeight;
      } else {
        w = static_cast<int>(it.text.size()) * 7 + 48;
      }
      sizes.emplace_back(w, h);
      width = std::max(width, w);
      height += h;
    }
    if (!(m = M(menu))) return FALSE;
    int top = 2;
    for (size_t i = 0; i < m->items.size() && i < sizes.size(); ++i) {
      m->items[i].rc = RECT{2, top, 2 + width, top + sizes[i].second};
      top += sizes[i].second;
    }
    int ww = width + 4, wh = height + 4;
    if (flags & TPM_RIGHTALIGN) x -= ww;
    else if (flags & TPM_CENTERALIGN) x -= ww / 2;
    if (flags & TPM_BOTTOMALIGN) y -= wh;
    else if (flags & TPM_VCENTERALIGN) y -= wh / 2;
    EnsureMenuClass();
    HWND window = ::CreateWindowEx(WS_EX_TOPMOST, "#32768", "", WS_POPUP | WS_BORDER, x, y, ww, wh, owner, 0, 0,
                                   nullptr);
    if (!window) return FALSE;
    g_tracking.push_back(Tracking{window, owner, menu, -1});
    S().trackedMenu = menu;
    ::ShowWindow(window, SW_SHOWNA);
    HWND capture = ::GetCapture();
    if (capture) ::ReleaseCapture();
    UpdateGrab();  // on a display the open menu has the pointer
    INT_PTR chosen = RunModalLoop(window, HOST_MODAL_POPUPMENU, 0, {}, false);
    g_tracking.erase(std::remove_if(g_tracking.begin(), g_tracking.end(),
                                    [&](const Tracking& t) { return t.window == window; }),
                     g_tracking.end());
    UpdateGrab();
    S().trackedMenu = g_tracking.empty() ? 0 : g_tracking.back().menu;
    ::DestroyWindow(window);
    if (notify && W(owner)) Send(owner, WM_EXITMENULOOP, TRUE, 0);
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen && W(owner)) Post(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
  });
}
