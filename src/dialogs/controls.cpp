#include "dialogs/controls.h"
#include "dialogs/swatchcolor.h"

#include <zodorodu_gdi.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "dialogs/ctlmsgs.h"
#include "platform/kernel/notbuilt.h"

namespace zu::dialogs {

namespace {

constexpr const char* kClass = "ZuDialogControl";
constexpr DWORD kSort = 0x0100;
constexpr LRESULT kDlgcWantArrows = 0x0001;
constexpr LRESULT kDlgcButton = 0x2000;
constexpr LRESULT kDlgcHasSetSel = 0x0008;
constexpr LRESULT kDlgcDefPushButton = 0x0010;
constexpr LRESULT kDlgcUndefPushButton = 0x0020;
constexpr LRESULT kDlgcRadioButton = 0x0040;
constexpr LRESULT kDlgcWantChars = 0x0080;
constexpr LRESULT kDlgcStatic = 0x0100;

struct State {
  Ctl kind = Ctl::Label;
  int check = 0;
  bool selectAll = false;  // focus by click or tab selects the whole edit text
  COLORREF color = 0;
  std::vector<std::string> items;  // combo items or tab labels
  int sel = -1;
  bool selected = false;  // swatch highlight
  HFONT font = 0;         // WM_SETFONT's, not owned
};

std::map<HWND, State>& States() {
  static std::map<HWND, State> states;
  return states;
}

// Controls of a parent in creation order (the dialog's reading order).
std::map<HWND, std::vector<HWND>>& Order() {
  static std::map<HWND, std::vector<HWND>> order;
  return order;
}

State* Find(HWND h) {
  auto it = States().find(h);
  return it == States().end() ? nullptr : &it->second;
}

void Notify(HWND h, int code) {
  HWND parent = ::GetParent(h);
  if (!parent) return;
  ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(h), code), static_cast<LPARAM>(h));
}

// The radio buttons of h's group: from the nearest WS_GROUP control at or before h to the
// control before the next WS_GROUP one.
std::vector<HWND> GroupOf(HWND h) {
  std::vector<HWND> group;
  auto it = Order().find(::GetParent(h));
  if (it == Order().end()) return group;
  const auto& list = it->second;
  auto pos = std::find(list.begin(), list.end(), h);
  if (pos == list.end()) return group;
  size_t first = static_cast<size_t>(pos - list.begin());
  while (first > 0 && !(::GetWindowLong(list[first], GWL_STYLE) & WS_GROUP)) --first;
  for (size_t i = first; i < list.size(); ++i) {
    if (i > first && (::GetWindowLong(list[i], GWL_STYLE) & WS_GROUP)) break;
    group.push_back(list[i]);
  }
  return group;
}

void SetCheck(HWND h, int check) {
  State* s = Find(h);
  if (!s || s->check == check) return;
  s->check = check;
  ::InvalidateRect(h, nullptr, TRUE);
}

void Click(HWND h, State& s) {
  switch (s.kind) {
    case Ctl::Check: SetCheck(h, s.check ? 0 : 1); break;
    case Ctl::Radio:
      for (HWND other : GroupOf(h)) {
        State* o = Find(other);
        if (o && o->kind == Ctl::Radio) SetCheck(other, other == h ? 1 : 0);
      }
      break;
    case Ctl::Push:
    case Ctl::DefPush:
    case Ctl::Swatch: break;
    default: return;  // no click notification
  }
  Notify(h, BN_CLICKED);
}

// Arrow keys move among the swatches 403..418 (two rows of eight); no colour is assigned.
void MoveAmongSwatches(HWND h, UINT key) {
  constexpr int first = 403, last = 418;
  const int id = ::GetDlgCtrlID(h);
  const bool inside = id >= first && id <= last;
  int next = id;
  switch (key) {
    case VK_LEFT: next = (!inside || id == first) ? last : id - 1; break;
    case VK_RIGHT: next = (!inside || id == last) ? first : id + 1; break;
    case VK_UP: next = id >= 411 && id <= 418 ? id - 8 : id; break;
    case VK_DOWN: next = id >= 403 && id <= 410 ? id + 8 : id; break;
    default: return;
  }
  HWND parent = ::GetParent(h);
  CheckRadioRange(parent, first, last, next);
  if (HWND target = ::GetDlgItem(parent, next)) ::SetFocus(target);
}

bool Takes(Ctl k) { return k != Ctl::Label && k != Ctl::Group; }

void Paint(HWND h, State& s) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(h, &ps);
  RECT rc;
  ::GetClientRect(h, &rc);
  const bool enabled = ::IsWindowEnabled(h) != FALSE;
  const bool focused = ::GetFocus() == h;
  HGDIOBJ oldFont = ::SelectObject(dc, s.font ? static_cast<HGDIOBJ>(s.font) : ::GetStockObject(DEFAULT_GUI_FONT));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, enabled ? RGB(0, 0, 0) : RGB(128, 128, 128));
  HBRUSH face = ::CreateSolidBrush(RGB(192, 192, 192));
  HBRUSH white = ::CreateSolidBrush(RGB(255, 255, 255));
  HBRUSH black = ::CreateSolidBrush(RGB(0, 0, 0));
  HBRUSH grey = ::CreateSolidBrush(RGB(128, 128, 128));
  std::string text = WindowText(h);
  RECT t = rc;
  const UINT line = DT_SINGLELINE | DT_VCENTER;
  switch (s.kind) {
    case Ctl::Label: ::FillRect(dc, &rc, face); ::DrawText(dc, text.c_str(), -1, &t, DT_SINGLELINE); break;
    case Ctl::Group: {  // only the frame and the label: the controls inside show through
      RECT frame{rc.left, rc.top + 6, rc.right, rc.bottom};
      ::FrameRect(dc, &frame, grey);
      RECT label{rc.left + 6, rc.top, rc.right - 6, rc.top + 13};
      if (!text.empty()) {
        SIZE size{};
        ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
        RECT back{label.left, label.top, label.left + size.cx + 4, label.bottom};
        ::FillRect(dc, &back, face);
        label.left += 2;
        ::DrawText(dc, text.c_str(), -1, &label, DT_SINGLELINE);
      }
      break;
    }
    case Ctl::Edit:
    case Ctl::ReadOnly:
      ::FillRect(dc, &rc, s.kind == Ctl::Edit && enabled ? white : face);
      ::FrameRect(dc, &rc, grey);
      t.left += 3;
      ::DrawText(dc, text.c_str(), -1, &t, line);
      if (focused) {
        SIZE size{};
        ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
        RECT caret{t.left + size.cx, rc.top + 3, t.left + size.cx + 1, rc.bottom - 3};
        ::FillRect(dc, &caret, black);
      }
      break;
    case Ctl::Push:
    case Ctl::DefPush:
      ::FillRect(dc, &rc, face);
      ::FrameRect(dc, &rc, s.kind == Ctl::DefPush ? black : grey);
      ::DrawText(dc, text.c_str(), -1, &t, line | DT_CENTER);
      break;
    case Ctl::Check:
    case Ctl::Radio: {
      ::FillRect(dc, &rc, face);
      const int mid = (rc.top + rc.bottom) / 2;
      RECT box{rc.left, mid - 6, rc.left + 12, mid + 6};
      ::FillRect(dc, &box, white);
      ::FrameRect(dc, &box, grey);
      if (s.check) {
        RECT dot{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3};
        ::FillRect(dc, &dot, black);
      }
      t.left += 16;
      ::DrawText(dc, text.c_str(), -1, &t, line);
      break;
    }
    case Ctl::Swatch: {
      HBRUSH fill = ::CreateSolidBrush(s.color);
      ::FillRect(dc, &rc, fill);
      ::DeleteObject(fill);
      ::FrameRect(dc, &rc, black);
      if (s.selected) {  // the chosen swatch shows an inverted band inside its frame
        RECT band{rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2};
        ::InvertRect(dc, &band);
        RECT inner{rc.left + 5, rc.top + 5, rc.right - 5, rc.bottom - 5};
        ::InvertRect(dc, &inner);
      }
      break;
    }
    case Ctl::Combo: {
      ::FillRect(dc, &rc, enabled ? white : face);
      ::FrameRect(dc, &rc, grey);
      RECT arrow{rc.right - 16, rc.top + 1, rc.right - 1, rc.bottom - 1};
      ::FillRect(dc, &arrow, face);
      t.left += 3;
      t.right -= 18;
      if (s.sel >= 0 && s.sel < static_cast<int>(s.items.size()))
        ::DrawText(dc, s.items[static_cast<size_t>(s.sel)].c_str(), -1, &t, line);
      break;
    }
    case Ctl::Tabs: {
      ::FillRect(dc, &rc, face);
      const int n = static_cast<int>(s.items.size());
      for (int i = 0; i < n; ++i) {
        const int w = n ? (rc.right - rc.left) / std::max(n, 4) : 0;
        RECT tab{rc.left + i * w, rc.top + (i == s.sel ? 0 : 2), rc.left + (i + 1) * w - 1, rc.bottom};
        ::FillRect(dc, &tab, i == s.sel ? white : face);
        ::FrameRect(dc, &tab, grey);
        ::DrawText(dc, s.items[static_cast<size_t>(i)].c_str(), -1, &tab, line | DT_CENTER);
      }
      break;
    }
  }
  if (focused && s.kind != Ctl::Edit && s.kind != Ctl::ReadOnly && s.kind != Ctl::Swatch) {
    RECT f{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    ::FrameRect(dc, &f, black);
  }
  ::DeleteObject(face);
  ::DeleteObject(white);
  ::DeleteObject(black);
  ::DeleteObject(grey);
  ::SelectObject(dc, oldFont);
  ::EndPaint(h, &ps);
}

int AddItem(State& s, const std::string& item, DWORD style) {
  if (!(style & kSort)) {
    s.items.push_back(item);
    return static_cast<int>(s.items.size()) - 1;
  }
  auto less = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
  };
  auto pos = std::upper_bound(s.items.begin(), s.items.end(), item, less);
  const int index = static_cast<int>(pos - s.items.begin());
  s.items.insert(pos, item);
  if (s.sel >= index) ++s.sel;
  return index;
}

void ChooseByKey(HWND h, State& s, int step) {
  const int n = static_cast<int>(s.items.size());
  if (n == 0) return;
  const int next = std::clamp(s.sel < 0 ? 0 : s.sel + step, 0, n - 1);
  if (next == s.sel) return;
  s.sel = next;
  ::InvalidateRect(h, nullptr, TRUE);
  Notify(h, CBN_SELCHANGE);
}

LRESULT Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  State* s = Find(h);
  if (!s) return ::DefWindowProc(h, msg, wp, lp);
  switch (msg) {
    case WM_PAINT: Paint(h, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_LBUTTONDOWN:
      if (!Takes(s->kind)) return 0;
      if (s->kind == Ctl::Swatch) {
        ::SendMessage(::GetParent(h), kSwatchClick, static_cast<WPARAM>(::GetDlgCtrlID(h)), 0);
        if ((s = Find(h)) == nullptr) return 0;
      }
      if (s->kind == Ctl::Tabs) {
        RECT rc;
        ::GetClientRect(h, &rc);
        const int n = static_cast<int>(s->items.size());
        const int w = n ? (rc.right - rc.left) / std::max(n, 4) : 0;
        const int index = w > 0 ? static_cast<short>(LOWORD(lp)) / w : -1;
        if (index >= 0 && index < n && index != s->sel)
          ::SendMessage(::GetParent(h), PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
        return 0;
      }
      if (::GetFocus() != h) ::SetFocus(h);  // kill-focus notifications come before the click
      return 0;
    case WM_LBUTTONUP:
      if (::GetFocus() == h && (s = Find(h)) != nullptr) Click(h, *s);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (s->kind == Ctl::Swatch) ChooseSwatchColor(h);
      return 0;
    case WM_GETDLGCODE:
      // What the dialog's keyboard handling leaves to the control.
      switch (s->kind) {
        case Ctl::Edit: return kDlgcWantArrows | kDlgcHasSetSel | kDlgcWantChars;
        case Ctl::ReadOnly: return kDlgcWantArrows | kDlgcHasSetSel;
        case Ctl::Combo: return kDlgcWantArrows | kDlgcWantChars;
        case Ctl::Radio: return kDlgcButton | kDlgcRadioButton;
        case Ctl::Check: return kDlgcButton;
        case Ctl::Push: return kDlgcButton | kDlgcUndefPushButton;
        case Ctl::DefPush: return kDlgcButton | kDlgcDefPushButton;
        case Ctl::Swatch: return kDlgcWantArrows | kDlgcButton;
        case Ctl::Tabs: return kDlgcWantArrows;
        default: return kDlgcStatic;
      }
    case WM_SETFOCUS:
      if (s->kind == Ctl::Swatch) {  // the focused swatch highlights itself
        s->selected = true;
        ::InvalidateRect(h, nullptr, TRUE);
        ::UpdateWindow(h);
        return 0;
      }
      s->selectAll = true;
      ::InvalidateRect(h, nullptr, TRUE);
      if (s->kind == Ctl::Edit || s->kind == Ctl::ReadOnly) Notify(h, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      ::InvalidateRect(h, nullptr, TRUE);
      if (s->kind == Ctl::Edit || s->kind == Ctl::ReadOnly) Notify(h, EN_KILLFOCUS);
      return 0;
    case WM_CHAR: {
      if (s->kind != Ctl::Edit) return 0;
      std::string text = s->selectAll ? std::string() : WindowText(h, 0x7FFF);
      const bool hadText = !WindowText(h, 1).empty();
      s->selectAll = false;
      if (wp == VK_BACK) {
        if (!text.empty()) text.pop_back();
      } else if (wp >= 32 && wp < 256) {
        text.push_back(static_cast<char>(wp));
      } else {
        return 0;
      }
      if (text.empty() && !hadText) return 0;
      ::DefWindowProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
      ::InvalidateRect(h, nullptr, TRUE);
      Notify(h, EN_CHANGE);
      return 0;
    }
    case WM_KEYDOWN:
      if (s->kind == Ctl::Swatch) {
        MoveAmongSwatches(h, static_cast<UINT>(wp));
        return 0;
      }
      if (s->kind == Ctl::Combo && (wp == VK_DOWN || wp == VK_RIGHT)) ChooseByKey(h, *s, 1);
      if (s->kind == Ctl::Combo && (wp == VK_UP || wp == VK_LEFT)) ChooseByKey(h, *s, -1);
      if (wp == VK_SPACE && s->kind != Ctl::Edit && s->kind != Ctl::Combo) Click(h, *s);
      return 0;
    case WM_SETTEXT: {
      LRESULT r = ::DefWindowProc(h, msg, wp, lp);
      ::InvalidateRect(h, nullptr, TRUE);
      if ((s = Find(h)) != nullptr && (s->kind == Ctl::Edit || s->kind == Ctl::ReadOnly)) Notify(h, EN_CHANGE);
      return r;
    }
    case WM_SETFONT:
      s->font = static_cast<HFONT>(wp);
      if (lp) ::InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return static_cast<LRESULT>(s->font);
    case BM_GETCHECK: return s->kind == Ctl::Swatch ? 0 : s->check;
    case BM_SETCHECK:
      if (s->kind != Ctl::Swatch) SetCheck(h, static_cast<int>(wp));  // owner-drawn: no check state
      return 0;
    case CB_ADDSTRING:
      ::InvalidateRect(h, nullptr, TRUE);
      return AddItem(*s, lp ? reinterpret_cast<const char*>(lp) : "", static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)));
    case CB_RESETCONTENT: s->items.clear(); s->sel = -1; ::InvalidateRect(h, nullptr, TRUE); return 0;
    case CB_GETCOUNT: return static_cast<LRESULT>(s->items.size());
    case CB_GETCURSEL: return s->sel;
    case CB_SETCURSEL: {
      const int i = static_cast<int>(wp);
      s->sel = i >= 0 && i < static_cast<int>(s->items.size()) ? i : -1;
      ::InvalidateRect(h, nullptr, TRUE);
      return s->sel == i ? i : CB_ERR;
    }
    case CB_GETLBTEXTLEN:
      if (wp >= s->items.size()) return CB_ERR;
      return static_cast<LRESULT>(s->items[wp].size());
    case CB_GETLBTEXT:
      if (wp >= s->items.size() || !lp) return CB_ERR;
      std::copy(s->items[wp].begin(), s->items[wp].end(), reinterpret_cast<char*>(lp));
      reinterpret_cast<char*>(lp)[s->items[wp].size()] = '\0';
      return static_cast<LRESULT>(s->items[wp].size());
    case CB_FINDSTRINGEXACT: {
      std::string want = lp ? reinterpret_cast<const char*>(lp) : "";
      auto same = [&](const std::string& a) {
        return a.size() == want.size() && std::equal(a.begin(), a.end(), want.begin(), [](char x, char y) {
                 return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
      };
      for (size_t i = 0; i < s->items.size(); ++i)
        if (same(s->items[i])) return static_cast<LRESULT>(i);
      return CB_ERR;
    }
    case WM_DESTROY: {
      auto& order = Order()[::GetParent(h)];
      order.erase(std::remove(order.begin(), order.end(), h), order.end());
      if (order.empty()) Order().erase(::GetParent(h));
      States().erase(h);
      return 0;
    }
    default: break;
  }
  return ::DefWindowProc(h, msg, wp, lp);
}

}  // namespace

HWND CreateControl(HWND parent, Ctl kind, int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  WNDCLASS probe;
  if (!::GetClassInfo(0, kClass, &probe)) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &Proc;
    wc.lpszClassName = kClass;
    ::RegisterClass(&wc);
  }
  // A radio group is one tab stop: its first button.
  if (Takes(kind) && kind != Ctl::Tabs && (kind != Ctl::Radio || (style & WS_GROUP))) style |= WS_TABSTOP;
  HWND h = ::CreateWindowEx(0, kClass, text ? text : "", WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                            static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
  if (!h) return 0;
  States()[h].kind = kind;
  Order()[parent].push_back(h);
  return h;
}

void SetSwatchColor(HWND swatch, COLORREF color) {
  if (State* s = Find(swatch)) {
    s->color = color;
    ::InvalidateRect(swatch, nullptr, TRUE);
  }
}

void SetSwatchSelected(HWND swatch, bool selected) {
  State* s = Find(swatch);
  if (!s || s->selected == selected) return;
  s->selected = selected;
  ::InvalidateRect(swatch, nullptr, TRUE);
  ::UpdateWindow(swatch);
}

bool IsSwatchSelected(HWND swatch) {
  State* s = Find(swatch);
  return s && s->selected;
}

COLORREF GetSwatchColor(HWND swatch) {
  State* s = Find(swatch);
  return s ? s->color : 0;
}

void SetTabs(HWND tabs, const std::string* labels, int count, int active) {
  State* s = Find(tabs);
  if (!s) return;
  s->items.assign(labels, labels + count);
  s->sel = active;
  ::InvalidateRect(tabs, nullptr, TRUE);
}

void EnableControl(HWND control, bool enable) {
  if (!control) return;
  ::EnableWindow(control, enable ? TRUE : FALSE);
  ::InvalidateRect(control, nullptr, TRUE);
  ::UpdateWindow(control);
}

std::string WindowText(HWND hwnd, int max) {
  if (!hwnd || max <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(max) + 1, '\0');
  ::GetWindowText(hwnd, buffer.data(), max + 1);
  return std::string(buffer.data());
}

void CheckRadioRange(HWND parent, int first, int last, int id) {
  for (int i = first; i <= last; ++i)
    if (HWND b = ::GetDlgItem(parent, i)) ::SendMessage(b, BM_SETCHECK, i == id ? BST_CHECKED : 0, 0);
}

int CheckedOffset(HWND parent, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (HWND b = ::GetDlgItem(parent, i); b && ::SendMessage(b, BM_GETCHECK, 0, 0) == BST_CHECKED) return i - first;
  return -1;
}

}  // namespace zu::dialogs
