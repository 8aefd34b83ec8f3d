// The dialogs' controls are windows of the platform's built-in classes; only the colour
// swatch is the library's own, an owner-drawn button whose parent reflects WM_DRAWITEM to it.
#include "dialogs/controls.h"

#include <zodorodu_gdi.h>

#include <vector>

#include "dialogs/ctlmsgs.h"
#include "dialogs/swatchcolor.h"
#include "platform/afx/wnd.h"

namespace zu::dialogs {

namespace {

constexpr int kDropRows = 8;  // a drop-down list shows up to this many items

// The colour swatch: its colour, its highlight, the click told to the parent before the
// focus moves, and the arrows that walk the two rows of eight.
class CSwatch : public CWnd {
 public:
  COLORREF m_color = RGB(255, 255, 255);
  bool m_bSelected = false;

  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    if (!dis || !dis->hDC) return;
    HDC dc = dis->hDC;
    const RECT rc = dis->rcItem;
    HBRUSH fill = ::CreateSolidBrush(m_color);
    ::FillRect(dc, &rc, fill);
    ::DeleteObject(fill);
    HBRUSH frame = ::CreateSolidBrush(::GetSysColor(COLOR_WINDOWFRAME));
    ::FrameRect(dc, &rc, frame);
    ::DeleteObject(frame);
    if (m_bSelected) {  // the chosen swatch shows an inverted band inside its frame
      RECT band{rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2};
      ::InvertRect(dc, &band);
      RECT inner{rc.left + 5, rc.top + 5, rc.right - 5, rc.bottom - 5};
      ::InvertRect(dc, &inner);
    }
  }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_BUTTON;
      case WM_LBUTTONDOWN: {
        const HWND self = m_hWnd;
        ::SendMessage(::GetParent(self), kSwatchClick, static_cast<WPARAM>(::GetDlgCtrlID(self)), 0);
        if (!::IsWindow(self)) return 0;
        break;
      }
      case WM_LBUTTONDBLCLK:
        ChooseSwatchColor(m_hWnd);  // may end with the window: nothing of this object after it
        return 0;
      case WM_SETFOCUS:  // the focused swatch highlights itself
        m_bSelected = true;
        break;
      case WM_KEYDOWN:
      case WM_KEYUP:  // no space click: the keys only move among the swatches
        if (msg == WM_KEYDOWN) MoveAmongSwatches(static_cast<UINT>(wp));
        return 0;
      case BM_SETCHECK: return 0;  // no check state
      default: break;
    }
    const HWND self = m_hWnd;
    LRESULT r = CWnd::WindowProc(msg, wp, lp);
    if (msg == WM_SETFOCUS && ::IsWindow(self)) ::UpdateWindow(self);
    return r;
  }

  void PostNcDestroy() override { delete this; }

 private:
  void MoveAmongSwatches(UINT key) {
    const int id = ::GetDlgCtrlID(m_hWnd);
    const bool inside = id >= kFirstSwatch && id <= kLastSwatch;
    int next = id;
    switch (key) {
      case VK_LEFT: next = (!inside || id == kFirstSwatch) ? kLastSwatch : id - 1; break;
      case VK_RIGHT: next = (!inside || id == kLastSwatch) ? kFirstSwatch : id + 1; break;
      case VK_UP: next = id >= kFirstSwatch + 8 && id <= kLastSwatch ? id - 8 : id; break;
      case VK_DOWN: next = id >= kFirstSwatch && id < kFirstSwatch + 8 ? id + 8 : id; break;
      default: return;
    }
    if (HWND target = ::GetDlgItem(::GetParent(m_hWnd), next)) ::SetFocus(target);
  }
};

CSwatch* SwatchOf(HWND h) { return h ? dynamic_cast<CSwatch*>(CWnd::FromHandlePermanent(h)) : nullptr; }

struct Kind {
  const char* cls;
  DWORD style;
  bool tabStop;
};

Kind KindOf(Ctl kind) {
  switch (kind) {
    case Ctl::Label: return {"Static", SS_LEFT, false};
    case Ctl::Edit: return {"Edit", ES_AUTOHSCROLL | WS_BORDER, true};
    case Ctl::ReadOnly: return {"Edit", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, true};
    case Ctl::Push: return {"Button", BS_PUSHBUTTON, true};
    case Ctl::DefPush: return {"Button", BS_DEFPUSHBUTTON, true};
    case Ctl::Check: return {"Button", BS_AUTOCHECKBOX, true};
    case Ctl::Radio: return {"Button", BS_AUTORADIOBUTTON, true};
    case Ctl::Group: return {"Button", BS_GROUPBOX, false};
    case Ctl::Swatch: return {"Button", BS_OWNERDRAW, true};
    case Ctl::Combo: return {"ComboBox", CBS_DROPDOWNLIST, true};
    case Ctl::Tabs: return {"SysTabControl32", 0, false};
    case Ctl::List: return {"ListBox", WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT, true};
    case Ctl::HScroll: return {"ScrollBar", SBS_HORZ, true};
    case Ctl::Icon: return {"Static", SS_ICON, false};
  }
  return {"Static", SS_LEFT, false};
}

}  // namespace

HWND CreateControl(HWND parent, Ctl kind, int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  if (!parent || !::IsWindow(parent)) return 0;
  const Kind k = KindOf(kind);
  // Only the kind's own style bits come from the caller beside the window styles.
  DWORD own = style & 0xFFFF0000u;
  switch (kind) {
    case Ctl::Combo: own |= style & CBS_SORT; break;
    case Ctl::List: own |= style & (LBS_NOTIFY | LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL); break;
    default: break;
  }
  // A radio group is one tab stop: its first button (the dialog keyboard goes on to the
  // checked one).
  if (k.tabStop && (kind != Ctl::Radio || (style & WS_GROUP))) own |= WS_TABSTOP;
  // A drop-down list's window height is its dropped height; the font sets the closed one.
  const int height = kind == Ctl::Combo ? cy * (kDropRows + 1) : cy;
  HWND h = ::CreateWindowEx(0, k.cls, text ? text : "", WS_CHILD | WS_VISIBLE | k.style | own, x, y, cx, height,
                            parent, static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
  if (!h) return 0;
  ::SendMessage(h, WM_SETFONT, static_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  if (kind == Ctl::Swatch && !AttachSwatch(h)) {
    ::DestroyWindow(h);
    return 0;
  }
  if (kind == Ctl::DefPush && id != IDOK) ::SendMessage(parent, DM_SETDEFID, static_cast<WPARAM>(id), 0);
  return h;
}

bool AttachSwatch(HWND button) {
  if (!button || SwatchOf(button)) return button != 0;
  auto* swatch = new CSwatch;
  if (swatch->SubclassWindow(button)) return true;
  delete swatch;
  return false;
}

void SetSwatchColor(HWND swatch, COLORREF color) {
  if (CSwatch* s = SwatchOf(swatch)) {
    s->m_color = color;
    ::InvalidateRect(swatch, nullptr, TRUE);
  }
}

COLORREF GetSwatchColor(HWND swatch) {
  CSwatch* s = SwatchOf(swatch);
  return s ? s->m_color : 0;
}

void SetSwatchSelected(HWND swatch, bool selected) {
  CSwatch* s = SwatchOf(swatch);
  if (!s || s->m_bSelected == selected) return;
  s->m_bSelected = selected;
  ::InvalidateRect(swatch, nullptr, TRUE);
  ::UpdateWindow(swatch);
}

bool IsSwatchSelected(HWND swatch) {
  CSwatch* s = SwatchOf(swatch);
  return s && s->m_bSelected;
}

bool DrawOwnerItem(const DRAWITEMSTRUCT* dis) {
  if (!dis) return false;
  CSwatch* s = SwatchOf(dis->hwndItem);
  if (!s) return false;
  s->DrawItem(const_cast<DRAWITEMSTRUCT*>(dis));
  return true;
}

void SetTabs(HWND tabs, const std::string* labels, int count, int active) {
  if (!tabs) return;
  if (labels) {
    ::SendMessage(tabs, TCM_DELETEALLITEMS, 0, 0);
    for (int i = 0; i < count; ++i) {
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<char*>(labels[i].c_str());
      ::SendMessage(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
  }
  if (active >= 0) ::SendMessage(tabs, TCM_SETCURSEL, static_cast<WPARAM>(active), 0);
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

