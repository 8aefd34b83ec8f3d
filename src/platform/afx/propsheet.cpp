// CPropertySheet and CPropertyPage.
#include "platform/afx/propsheet.h"

#include <algorithm>

#include "platform/kernel/resfile.h"
#include "platform/user/dialogmgr.h"

namespace {

// Where a page's focus starts: its first tab stop, or for a radio group the checked button.
HWND FirstStop(HWND page) {
  // Starting from 0 and going forward gives the page's first tab stop, or 0 when it has none.
  HWND first = ::GetNextDlgTabItem(page, 0, FALSE);
  if (!first || !(::SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) return first;
  HWND c = first;
  // Walks the radio group once. It ends on returning to the first button, and the count of 256
  // bounds a walk that never gets back there.
  for (int i = 0; i < 256 && c; ++i) {
    if (::SendMessage(c, BM_GETCHECK, 0, 0) == BST_CHECKED) return c;
    c = ::GetNextDlgGroupItem(page, c, FALSE);
    if (c == first) break;
  }
  // With no button checked, the group's first button takes the focus.
  return first;
}

// Gives the page's first stop the focus as the dialog keyboard does: an edit's whole text is
// selected.
HWND FirstFocus(HWND page) {
  HWND first = FirstStop(page);
  // The 0 tells WindowProc that nothing took the focus, so it falls back to the dialog's own
  // handling.
  if (!first) return 0;
  ::SetFocus(first);
  if (::SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) ::SendMessage(first, EM_SETSEL, 0, -1);
  return first;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate) : CDialog(nIDTemplate) { m_bChild = true; }

void CPropertyPage::SetModified(BOOL bChanged) {
  m_bModified = bChanged != 0;
  // Before AddPage there is no sheet to tell, and only the flag is kept.
  if (m_pSheet) m_pSheet->UpdateApply();
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

// Moves the controls' values into the page's members. A FALSE answer keeps the user on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CString CPropertyPage::GetTitle() const {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  const zu::kernel::DialogTemplate* t = zu::user::FindDialogTemplate(m_nIDTemplate);
  return t ? CString(t->caption.c_str()) : CString();
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0, pParentWnd), m_nStartPage(iSelectPage) {
  m_strCaption = pszCaption ? pszCaption : "";
  m_nModalKind = HOST_MODAL_PROPERTYSHEET;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  if (!pPage) return;
  // The sheet keeps the bare pointer and never deletes it, so the page must outlive its use by the
  // sheet.
  pPage->m_pSheet = this;
  m_pages.push_back(pPage);
  // Before the window exists no tab can be added, and OnInitDialog inserts them all. Later pages
  // get theirs here, at the index they have in m_pages.
  if (m_hWnd) {
    TCITEMA item{TCIF_TEXT, 0, 0, nullptr, 0, 0, 0};
    // The title needs its own variable, since item.pszText points into its buffer until the
    // message has been handled.
    CString title = pPage->GetTitle();
    item.pszText = const_cast<char*>(static_cast<const char*>(title));
    ::SendDlgItemMessage(m_hWnd, AFX_IDC_TAB_CONTROL, TCM_INSERTITEMA, m_pages.size() - 1,
                         reinterpret_cast<LPARAM>(&item));
  }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  // The range test also covers m_nActive being -1, so GetActivePage gives null while no page is
  // active.
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActive); }

INT_PTR CPropertySheet::DoModal() {
  if (m_pages.empty()) return -1;  // a sheet needs a page
  INT_PTR r = CDialog::DoModal();
  // Reset for the next run: with the old index left in place, SetActivePage would take the start
  // page for the current one and return without showing it.
  m_nActive = -1;
  return r;
}

// The frame: large enough for the largest page, the tab row over it and the buttons below.
bool CPropertySheet::BuildTemplate(zu::kernel::DialogTemplate* out) {
  int cx = 100, cy = 60;
  for (CPropertyPage* p : m_pages) {
    if (const zu::kernel::DialogTemplate* t = zu::user::FindDialogTemplate(p->GetTemplateID())) {
      cx = std::max(cx, t->cx);
      cy = std::max(cy, t->cy);
    }
  }
  *out = zu::kernel::DialogTemplate{};
  out->caption = static_cast<const char*>(m_strCaption);
  out->style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_SYSMENU | DS_CENTER;
  // The second operand is 220, the least width that holds four buttons of 50 with their gaps. A
  // largest page of 300 by 200 gives a frame of 314 by 244.
  out->cx = std::max(cx + 14, 4 * (50 + 4) + 4);
  out->cy = cy + 14 + 30;
  auto add = [&](const char* cls, int id, const char* text, int x, int y, int w, int h, DWORD style) {
    zu::kernel::DialogItemTemplate it;
    it.className = cls;
    it.id = id;
    it.text = text;
    it.x = x;
    it.y = y;
    it.cx = w;
    it.cy = h;
    it.style = WS_CHILD | WS_VISIBLE | style;
    out->items.push_back(it);
  };
  add("SysTabControl32", AFX_IDC_TAB_CONTROL, "", 4, 4, out->cx - 8, cy + 18, WS_TABSTOP | WS_GROUP);
  // For that 300 by 200 page the tab control ends at 222 and the buttons start at 226, ending at
  // 240 with 4 units left below.
  const int by = cy + 26, bw = 50, gap = 4;
  // Right-aligns the row: with a width of 314 the buttons start at 98, 152, 206 and 260, and the
  // last ends 4 units short of the edge.
  int bx = out->cx - 4 * (bw + gap);
  add("Button", IDOK, "OK", bx, by, bw, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON);
  bx += bw + gap;
  add("Button", IDCANCEL, "Cancel", bx, by, bw, 14, WS_TABSTOP);
  bx += bw + gap;
  add("Button", ID_APPLY_NOW, "&Apply Now", bx, by, bw, 14, WS_TABSTOP | WS_DISABLED);
  bx += bw + gap;
  add("Button", ID_HELP, "Help", bx, by, bw, 14, WS_TABSTOP);
  return true;
}

BOOL CPropertySheet::OnInitDialog() {
  HWND tabs = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL);
  for (size_t i = 0; i < m_pages.size(); ++i) {
    CString title = m_pages[i]->GetTitle();
    TCITEMA item{TCIF_TEXT, 0, 0, const_cast<char*>(static_cast<const char*>(title)), 0, 0, 0};
    ::SendMessage(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // The sheet's own creation handler runs now, with the standard buttons in place.
  CREATESTRUCT cs{};
  cs.hwndParent = ::GetWindow(m_hWnd, GW_OWNER);
  cs.lpszName = m_strCaption;
  // The qualified call bypasses this class's WindowProc, whose WM_CREATE case would only do the
  // default handling. An answer of -1 ends the sheet with code -1, before any page is made.
  if (CWnd::WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    EndDialog(-1);
    return FALSE;
  }
  // The page area follows the tab strip where the handler left it.
  RECT tr;
  ::GetWindowRect(tabs, &tr);
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&tr.left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&tr.right));
  // In client coordinates: below the row of tabs, and 4 inside the control's sides and bottom.
  // SetActivePage places each page here when it creates it.
  m_rcPage = RECT{tr.left + 4, tr.top + zu::user::TabRowHeight() + 2, tr.right - 4, tr.bottom - 4};
  // A start index past the end selects the last page, so 5 with three pages becomes 2. One too
  // large for int turns negative and ends up as 0.
  const int start = std::min<int>(static_cast<int>(m_nStartPage), GetPageCount() - 1);
  SetActivePage(start < 0 ? 0 : start);
  return FALSE;  // the page has the focus
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  CPropertyPage* next = GetPage(nPage);
  if (!next || !m_hWnd) return FALSE;
  // Choosing the current page again succeeds without running its kill-active or set-active.
  if (nPage == m_nActive) return TRUE;
  if (CPropertyPage* cur = GetActivePage()) {
    // Asked before anything changes, so a refusal leaves the current page active and visible.
    if (!PageKillActive(cur)) return FALSE;
    if (cur->m_hWnd) ::ShowWindow(cur->m_hWnd, SW_HIDE);
  }
  if (!next->m_hWnd) {
    if (!next->Create(next->GetTemplateID(), this)) return FALSE;
    ::MoveWindow(next->m_hWnd, m_rcPage.left, m_rcPage.top, m_rcPage.right - m_rcPage.left,
                 m_rcPage.bottom - m_rcPage.top, FALSE);
    // In tab order the page's controls come right after the tab strip, before the buttons.
    HWND tabs = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL);
    HWND above = tabs ? ::GetWindow(tabs, GW_HWNDPREV) : 0;
    if (tabs && above != next->m_hWnd)
      ::SetWindowPos(next->m_hWnd, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Set before PageSetActive, so that code running there already sees the new page as the active
  // one.
  m_nActive = nPage;
  ::SendDlgItemMessage(m_hWnd, AFX_IDC_TAB_CONTROL, TCM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
  // Runs before the page is shown, so that changes to its controls are made while it is hidden.
  // The answer is not used.
  PageSetActive(next);
  ::ShowWindow(next->m_hWnd, SW_SHOW);
  HWND focus = ::GetFocus();
  // Focus that is already inside the page, for instance set by OnSetActive, is left where it is.
  if (!focus || !::IsChild(next->m_hWnd, focus)) {
    FirstFocus(next->m_hWnd);
  }
  return TRUE;
}

void CPropertySheet::UpdateApply() {
  if (!m_hWnd) return;
  bool any = false;
  for (CPropertyPage* p : m_pages) any = any || p->m_bModified;
  if (HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW)) ::EnableWindow(apply, any ? TRUE : FALSE);
}

void CPropertySheet::OnOK() {
  CPropertyPage* cur = GetActivePage();
  // Only the active page is asked here, because the others ran their kill-active when the user
  // left them.
  if (cur && !PageKillActive(cur)) return;
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel() { EndDialog(IDCANCEL); }

void CPropertySheet::OnApplyNow() {
  CPropertyPage* cur = GetActivePage();
  if (cur && !PageKillActive(cur)) return;
  // Clears every page's flag, not just the active one's, so UpdateApply then disables the button.
  for (CPropertyPage* p : m_pages) p->m_bModified = false;
  UpdateApply();
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ID_APPLY_NOW) {
    OnApplyNow();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::PreTranslateDialog(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && (::GetKeyState(VK_CONTROL) & 0x8000)) {
    const int n = GetPageCount();
    if (n > 1) {
      const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
      // Adding n - 1 steps back without a negative remainder. With three pages, going back from 0
      // gives 2 and going forward from 2 gives 0.
      const int to = (m_nActive + (back ? n - 1 : 1)) % n;
      if (SetActivePage(to)) {
        FirstFocus(GetActivePage()->m_hWnd);
      }
    }
    // The key is consumed even when the page refuses to leave or is the only one, so it never acts
    // as a plain Tab.
    return TRUE;
  }
  return CDialog::PreTranslateDialog(pMsg);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Handled once the standard buttons exist (OnInitDialog).
      return Default();
    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (nm && nm->idFrom == AFX_IDC_TAB_CONTROL) {
        if (nm->code == TCN_SELCHANGING) {
          CPropertyPage* cur = GetActivePage();
          // TRUE tells the tab control to cancel the change, and its selection stays on the
          // current page.
          return cur && !PageKillActive(cur) ? TRUE : FALSE;
        }
        if (nm->code == TCN_SELCHANGE) {
          const int to = static_cast<int>(::SendMessage(nm->hwndFrom, TCM_GETCURSEL, 0, 0));
          // The kill-active ran at TCN_SELCHANGING: switch without asking again.
          CPropertyPage* cur = GetActivePage();
          if (cur && cur->m_hWnd) ::ShowWindow(cur->m_hWnd, SW_HIDE);
          // With no active page, SetActivePage skips the kill-active step and its early return for
          // an unchanged index.
          m_nActive = -1;
          SetActivePage(to);
          return 0;
        }
      }
      break;
    }
    case WM_SETFOCUS:
      // Focus given to the sheet itself passes on to the active page's first stop. Without a page
      // or a stop, the dialog handles the message.
      if (CPropertyPage* cur = GetActivePage(); cur && cur->m_hWnd) {
        if (FirstFocus(cur->m_hWnd)) return 0;
      }
      break;
    case PSM_GETCURRENTPAGEHWND: {
      CPropertyPage* cur = GetActivePage();
      return cur ? static_cast<LRESULT>(cur->m_hWnd) : 0;
    }
    default: break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
