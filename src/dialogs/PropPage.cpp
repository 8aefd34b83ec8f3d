/*
 * Moves values between a page's controls and its chart by control id, and hands window messages to
 * the handlers a derived page overrides. Show, SetText and Check skip an id the page lacks. The
 * window can end through Destroy or with its sheet, and both ways clear the help entries.
 */
#include "dialogs/PropPage.h"

#include "chartbase/RBaseEnt.h"
#include "dialogs/ctlmsgs.h"

namespace zu::dialogs {

CPropPage::CPropPage(UINT nIDTemplate, const char* caption) : CPropertyPage(nIDTemplate), m_caption(caption) {
  m_strCaption = caption;  // the tab's title
}

// The derived part is already gone here, so messages sent during teardown reach the base handlers,
// not a page's overrides.
CPropPage::~CPropPage() { Destroy(); }

void CPropPage::Destroy() {
  m_help.Clear();
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CPropPage::Show(int id, bool show) {
  if (HWND h = Item(id)) ::ShowWindow(h, show ? SW_SHOW : SW_HIDE);
}

void CPropPage::Enable(int id, bool enable) { EnableControl(Item(id), enable); }

void CPropPage::SetText(int id, const char* text) {
  if (HWND h = Item(id)) ::SetWindowText(h, text ? text : "");
}

void CPropPage::Check(int id, bool check) {
  if (HWND h = Item(id)) ::SendMessage(h, BM_SETCHECK, check ? BST_CHECKED : 0, 0);
}

// A missing control or an indeterminate box counts as unchecked.
bool CPropPage::Checked(int id) const {
  HWND h = Item(id);
  return h && ::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CPropPage::ShowTitles() {
  SetText(1600, static_cast<const char*>(m_pChart->m_szMainTitle));
  SetText(1601, static_cast<const char*>(m_pChart->m_szSubTitle));
}

void CPropPage::ReadTitles() {
  constexpr int kTitleMax = 255;
  m_pChart->m_szMainTitle = Text(1600, kTitleMax).c_str();
  m_pChart->m_szSubTitle = Text(1601, kTitleMax).c_str();
}

// With 1540 to 1543 and 1542 checked the result is 2; with none checked, keep preserves the
// current setting.
int CPropPage::RadioOffset(int first, int last, int keep) const {
  const int offset = CheckedOffset(m_hWnd, first, last);
  return offset < 0 ? keep : offset;
}

BOOL CPropPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int code = HIWORD(wParam);
  // A click, a selection change or an edit change marks the page changed.
  if (code == 0 || code == 1 || code == EN_CHANGE) SetModified(TRUE);
  // Runs after the page is marked, so a handler can still clear the mark.
  OnCommand(LOWORD(wParam), code, static_cast<HWND>(lParam));
  return TRUE;
}

LRESULT CPropPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Commands bypass OnMessage and go to the base class.
    case WM_COMMAND: break;
    default: {
      bool handled = false;
      const LRESULT r = OnMessage(message, wParam, lParam, &handled);
      // A page that ends with its sheet takes its help entries along.
      if (message == WM_DESTROY) m_help.Clear();
      if (handled) return r;
      break;
    }
  }
  return CPropertyPage::WindowProc(message, wParam, lParam);
}

}  // namespace zu::dialogs
