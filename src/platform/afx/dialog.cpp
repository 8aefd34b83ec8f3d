// CDialog: window, items and the modal run.
#include "platform/afx/dialog.h"

#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

constexpr const char* kDialogClass = "ZuDialog";
constexpr const char* kItemClass = "ZuDialogItem";

LRESULT PlainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return ::DefWindowProc(hwnd, msg, wp, lp); }

void EnsureClass(const char* name) {
  WNDCLASS probe;
  if (::GetClassInfo(0, name, &probe)) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = &PlainProc;
  wc.lpszClassName = name;
  ::RegisterClass(&wc);
}

CString TextOf(HWND hwnd) {
  int n = ::GetWindowTextLength(hwnd);
  if (n <= 0) return CString();
  std::vector<char> buffer(static_cast<size_t>(n) + 1, '\0');
  ::GetWindowText(hwnd, buffer.data(), n + 1);
  return CString(buffer.data());
}

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd), m_nModalKind(HOST_MODAL_DIALOG) {}

CDialog::~CDialog() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CDialog::AddItem(int nID, LPCSTR lpszText) { m_items[nID] = lpszText ? lpszText : ""; }

void CDialog::AddEndCommand(int nID) { m_endCommands.insert(nID); }

CString CDialog::GetItemText(int nID) const {
  if (m_hWnd) {
    if (HWND item = ::GetDlgItem(m_hWnd, nID)) return TextOf(item);
  }
  auto it = m_items.find(nID);
  return it == m_items.end() ? CString() : it->second;
}

void CDialog::SetItemText(int nID, LPCSTR lpszText) {
  m_items[nID] = lpszText ? lpszText : "";
  if (m_hWnd) {
    if (HWND item = ::GetDlgItem(m_hWnd, nID)) ::SetWindowText(item, lpszText ? lpszText : "");
  }
}

BOOL CDialog::IsItemChecked(int nID) const { return GetItemText(nID) == "1" ? TRUE : FALSE; }

void CDialog::CheckItem(int nID, BOOL bCheck) { SetItemText(nID, bCheck ? "1" : "0"); }

void CDialog::KeepItems() {
  if (!m_hWnd) return;
  for (auto& [id, text] : m_items) {
    if (HWND item = ::GetDlgItem(m_hWnd, id)) text = TextOf(item);
  }
}

INT_PTR CDialog::DoModal() {
  if (m_bModal || m_hWnd) return -1;
  EnsureClass(kDialogClass);
  EnsureClass(kItemClass);
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : 0;
  if (owner && !::IsWindow(owner)) owner = 0;
  if (!CreateEx(WS_EX_DLGMODALFRAME, kDialogClass, m_strCaption, WS_POPUP | WS_CAPTION | WS_BORDER, 100, 100,
                400, 300, owner, 0))
    return -1;
  const HWND self = m_hWnd;
  ::SetWindowLongPtr(self, GWLP_USERDATA, static_cast<LONG_PTR>(m_nIDTemplate));
  int y = 8;
  for (const auto& [id, text] : m_items) {
    ::CreateWindowEx(0, kItemClass, text, WS_CHILD, 8, y, 200, 16, self,
                     static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
    y += 18;
  }
  HWND hadFocus = ::GetFocus();
  m_bModal = true;
  INT_PTR result = IDCANCEL;
  if (OnInitDialog()) ::SetFocus(self);
  ::ShowWindow(self, SW_SHOW);
  if (m_bModal) result = zu::user::RunModalLoop(self, m_nModalKind, IDCANCEL);
  m_bModal = false;
  if (::IsWindow(self)) {
    KeepItems();
    ::DestroyWindow(self);
  }
  if (m_hWnd) Detach();
  if (hadFocus && ::IsWindow(hadFocus)) ::SetFocus(hadFocus);
  return result;
}

void CDialog::EndDialog(int nResult) {
  if (!m_bModal || !m_hWnd) return;
  KeepItems();
  zu::user::EndModalLoop(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == 0) {  // a menu command or a button click
    if (id == IDOK) {
      OnOK();
      return TRUE;
    }
    if (id == IDCANCEL) {
      OnCancel();
      return TRUE;
    }
    if (m_endCommands.count(id)) {
      EndDialog(id);
      return TRUE;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    OnCancel();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
