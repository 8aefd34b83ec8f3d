#include "dialogs/PropPage.h"

#include <zodorodu_gdi.h>

#include <map>

#include "chartbase/objectlife.h"
#include "containers/CMapHWndToWord.h"
#include "dialogs/PropSheet.h"
#include "dialogs/ctlmsgs.h"

namespace zu::dialogs {

namespace {
constexpr const char* kPageClass = "ZuPropertyPage";

std::map<HWND, CPropPage*>& Pages() {
  static std::map<HWND, CPropPage*> pages;
  return pages;
}
}  // namespace

CPropPage::CPropPage(UINT nIDTemplate, const char* caption) : m_nIDTemplate(nIDTemplate), m_strCaption(caption) {}

CPropPage::~CPropPage() { Destroy(); }

bool CPropPage::Create(CPropSheet* sheet, HWND parent, const RECT& area) {
  if (m_hWnd) return true;
  WNDCLASS probe;
  if (!::GetClassInfo(0, kPageClass, &probe)) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &CPropPage::Proc;
    wc.lpszClassName = kPageClass;
    ::RegisterClass(&wc);
  }
  m_pSheet = sheet;
  m_hWnd = ::CreateWindowEx(0, kPageClass, m_strCaption.c_str(), WS_CHILD, area.left, area.top,
                            area.right - area.left, area.bottom - area.top, parent, 0, 0, nullptr);
  if (!m_hWnd) return false;
  Pages()[m_hWnd] = this;
  ::SetWindowLongPtr(m_hWnd, GWLP_USERDATA, static_cast<LONG_PTR>(m_nIDTemplate));
  BuildControls();
  OnInitDialog();
  return true;
}

void CPropPage::Help(HWND h, WORD context) {
  if (!g_mapHelpContexts || !h) return;
  g_mapHelpContexts->SetAt(h, context);
  m_help.push_back(h);
}

void CPropPage::Destroy() {
  if (g_mapHelpContexts)
    for (HWND h : m_help) g_mapHelpContexts->RemoveKey(h);
  m_help.clear();
  if (!m_hWnd) return;
  HWND h = m_hWnd;
  m_hWnd = 0;
  Pages().erase(h);
  if (::IsWindow(h)) ::DestroyWindow(h);
}

void CPropPage::SetModified(BOOL changed) {
  m_bModified = changed;
  if (m_pSheet) m_pSheet->PageModified(this);
}

void CPropPage::Show(int id, bool show) {
  if (HWND h = Item(id)) ::ShowWindow(h, show ? SW_SHOW : SW_HIDE);
}

void CPropPage::Enable(int id, bool enable) {
  EnableControl(Item(id), enable);
}

void CPropPage::SetText(int id, const char* text) {
  if (HWND h = Item(id)) ::SetWindowText(h, text ? text : "");
}

void CPropPage::Check(int id, bool check) {
  if (HWND h = Item(id)) ::SendMessage(h, BM_SETCHECK, check ? BST_CHECKED : 0, 0);
}

bool CPropPage::Checked(int id) const {
  HWND h = Item(id);
  return h && ::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int CPropPage::RadioOffset(int first, int last, int keep) const {
  const int offset = CheckedOffset(m_hWnd, first, last);
  return offset < 0 ? keep : offset;
}

LRESULT CPropPage::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto it = Pages().find(hwnd);
  CPropPage* page = it == Pages().end() ? nullptr : it->second;
  if (page && msg != WM_COMMAND) {
    bool handled = false;
    LRESULT r = page->OnMessage(msg, wp, lp, &handled);
    if (handled) return r;
  }
  switch (msg) {
    case WM_COMMAND:
      if (page) {
        const int code = HIWORD(wp);
        // A click, a selection change or an edit change marks the page changed.
        if (code == 0 || code == 1 || code == EN_CHANGE) page->SetModified(TRUE);
        page->OnCommand(LOWORD(wp), code, static_cast<HWND>(lp));
      }
      return 0;
    case WM_DRAWITEM:
      if (DrawOwnerItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp))) return TRUE;
      break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      RECT rc;
      ::GetClientRect(hwnd, &rc);
      HBRUSH face = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
      ::FillRect(dc, &rc, face);
      ::DeleteObject(face);
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    default: break;
  }
  return ::DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace zu::dialogs
