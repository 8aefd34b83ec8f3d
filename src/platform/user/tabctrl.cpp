// The tab strip of property sheets: a row of tabs over the page area.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog_p.h"

namespace zu::user {
namespace {

// Keeps the tabs of each tab strip window and answers its messages. The state sits in one map
// keyed by window handle: TabProc makes an entry with the first message a window gets and drops it
// on WM_NCDESTROY. Painting, hit tests and TCM_GETITEMRECT take their places from TabRects, so a
// click lands on the tab drawn there. A choice by mouse or arrow key goes through Change, which
// asks the parent before it moves the selection; TCM_SETCURSEL moves it without asking.
struct Tabs {
  HFONT font = 0;
  std::vector<std::string> items;
  int cur = -1;
};
// Allocated once and not freed, so that windows destroyed at exit still find their entry.
std::map<HWND, Tabs>& All() {
  static auto* m = new std::map<HWND, Tabs>;
  return *m;
}

constexpr int kTabHeight = 20;

HFONT FontOf(HWND h, const Tabs& t) { return ControlFont(h, t.font); }

// Lays the tabs out from left to right in client coordinates, measured in the strip's own font.
// Texts 30 and 40 pixels wide give {2, 2, 44, 20} and {44, 2, 96, 20}: each tab is its text plus
// 12 and starts where the last one ended.
std::vector<RECT> TabRects(HWND h, const Tabs& t) {
  std::vector<RECT> out;
  HDC dc = ::GetDC(h);
  HGDIOBJ old = ::SelectObject(dc, FontOf(h, t));
  int x = 2;
  for (const auto& s : t.items) {
    SIZE e{};
    std::string plain;
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i] != '&') plain.push_back(s[i]);
    ::GetTextExtentPoint32(dc, plain.c_str(), static_cast<int>(plain.size()), &e);
    RECT r{x, 2, x + e.cx + 12, kTabHeight};
    out.push_back(r);
    x = r.right;
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(h, dc);
  return out;
}

// Answers false when nothing changed: an index out of range, the current tab again, or a parent
// that answered TCN_SELCHANGING with nonzero. The range test also covers the arrow keys at both
// ends, as left from tab 0 asks for -1.
bool Change(HWND h, int to) {
  Tabs& t = All()[h];
  if (to < 0 || to >= static_cast<int>(t.items.size()) || to == t.cur) return false;
  HWND parent = ::GetParent(h);
  NMHDR nm{h, static_cast<uintptr_t>(::GetDlgCtrlID(h)), TCN_SELCHANGING};
  if (::SendMessage(parent, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm))) return false;
  // The parent's handler may have destroyed the strip. Its entry is then gone, and All()[h] would
  // make a new one for a dead window.
  if (!::IsWindow(h)) return false;
  All()[h].cur = to;
  ::InvalidateRect(h, nullptr, TRUE);
  nm.code = TCN_SELCHANGE;
  ::SendMessage(parent, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
  return true;
}

LRESULT TabProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Tabs& t = All()[h];
  switch (msg) {
    // The erase leaves t dangling, so only h is used after it.
    case WM_NCDESTROY: All().erase(h); return ::DefWindowProc(h, msg, wp, lp);
    case WM_SETFONT: t.font = static_cast<HFONT>(wp); return 0;
    case WM_GETFONT: return static_cast<LRESULT>(t.font);
    // Without this the dialog manager would take the arrow keys to move the focus.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_ERASEBKGND: return 1;
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(t.items.size());
    case TCM_INSERTITEMA: {
      auto* item = reinterpret_cast<const TCITEMA*>(lp);
      if (!item) return -1;
      int at = std::clamp(static_cast<int>(wp), 0, static_cast<int>(t.items.size()));
      t.items.insert(t.items.begin() + at, (item->mask & TCIF_TEXT) && item->pszText ? item->pszText : "");
      // The selection stays on the same tab, not the same index: with tab 1 current, an insert at
      // 0 makes it 2. The first tab inserted becomes the current one.
      if (t.cur < 0) t.cur = 0;
      else if (t.cur >= at && t.items.size() > 1) ++t.cur;
      ::InvalidateRect(h, nullptr, TRUE);
      return at;
    }
    case TCM_DELETEALLITEMS:
      t.items.clear();
      t.cur = -1;
      ::InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMA: {
      auto* item = reinterpret_cast<TCITEMA*>(lp);
      if (!item || wp >= t.items.size()) return FALSE;
      if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // cchTextMax counts the closing zero: seven characters into a buffer of 4 copy three and
        // end at index 3.
        size_t n = std::min(t.items[wp].size(), static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, t.items[wp].data(), n);
        item->pszText[n] = 0;
      }
      return TRUE;
    }
    case TCM_GETITEMRECT: {
      auto rects = TabRects(h, t);
      if (wp >= rects.size() || !lp) return FALSE;
      *reinterpret_cast<RECT*>(lp) = rects[wp];
      return TRUE;
    }
    case TCM_GETCURSEL: return t.cur;
    case TCM_SETCURSEL: {
      const int old = t.cur;
      if (wp >= t.items.size()) return -1;
      t.cur = static_cast<int>(wp);
      ::InvalidateRect(h, nullptr, TRUE);
      return old;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: ::InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_LBUTTONDOWN: {
      // The casts to short keep the sign, so that a point left of or above the window stays
      // negative.
      POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
      auto rects = TabRects(h, t);
      for (size_t i = 0; i < rects.size(); ++i)
        if (::PtInRect(&rects[i], pt)) {
          Change(h, static_cast<int>(i));
          return 0;
        }
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_LEFT) Change(h, t.cur - 1);
      else if (wp == VK_RIGHT) Change(h, t.cur + 1);
      return 0;
    case WM_PAINT: {
      ControlPaint p(h, FontOf(h, t));
      if (HDC dc = p.dc) {
        const RECT rc = p.rc;
        FillSolid(dc, rc, SysColor(COLOR_BTNFACE));
        RECT body{0, kTabHeight - 1, rc.right, rc.bottom};
        Edge3D(dc, body, false);
        FillSolid(dc, RECT{body.left + 2, body.top + 2, body.right - 2, body.bottom - 2}, SysColor(COLOR_BTNFACE));
        auto rects = TabRects(h, t);
        for (size_t i = 0; i < rects.size(); ++i) {
          RECT r = rects[i];
          const bool sel = static_cast<int>(i) == t.cur;
          // The current tab grows over its neighbours and down to y 21: {2, 2, 44, 20} becomes {0,
          // 0, 46, 21}. It thus covers both rows of the page's top edge, 19 and 20.
          if (sel) InflateRect(&r, 2, 0), r.top -= 2, r.bottom += 1;
          FillSolid(dc, r, SysColor(COLOR_BTNFACE));
          FillSolid(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, SysColor(COLOR_BTNHIGHLIGHT));
          FillSolid(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, SysColor(COLOR_BTNHIGHLIGHT));
          FillSolid(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom}, SysColor(COLOR_3DDKSHADOW));
          FillSolid(dc, RECT{r.right - 2, r.top + 1, r.right - 1, r.bottom}, SysColor(COLOR_BTNSHADOW));
          RECT tr = r;
          DrawLabel(dc, t.items[i], tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE, ::IsWindowEnabled(h) != 0);
          if (sel && ::GetFocus() == h) {
            RECT f = r;
            InflateRect(&f, -3, -3);
            FocusRect(dc, f);
          }
        }
      }
      return 0;
    }
    default: return ::DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace

void EnsureTabClass() { RegisterControlClass("SysTabControl32", &TabProc, 0); }

// The height of the tab row: pages go below it.
int TabRowHeight() { return kTabHeight; }

}  // namespace zu::user
