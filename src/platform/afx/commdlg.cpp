// The framework's save-file and colour dialogs over the platform's common dialogs.
#include "platform/afx/commdlg.h"

#include <cstring>

#include "platform/kernel/notbuilt.h"

namespace {
constexpr size_t kPathSize = 4096;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd), m_file(kPathSize, '\0') {
  // The caller separates entries with '|', the platform with NUL: "Text|*.txt||" becomes "Text",
  // "*.txt" and an empty entry.
  if (lpszFilter) {
    m_filter = lpszFilter;
    for (char& c : m_filter)
      if (c == '|') c = '\0';
  }
  // Two NULs end the list even when the text lacked its closing "||".
  m_filter.push_back('\0');
  m_filter.push_back('\0');
  if (lpszDefExt) m_defExt = lpszDefExt;
  // The buffer starts zero-filled and its last byte is never copied over, so a longer name is cut
  // but still terminated.
  if (lpszFileName) std::strncpy(m_file.data(), lpszFileName, kPathSize - 1);
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.Flags = dwFlags;
  m_ofn.nFilterIndex = 1;
}

INT_PTR CFileDialog::DoModal() {
  if (m_bOpenFileDialog) {
    ZU_NOT_BUILT("open-file dialog");
    return IDCANCEL;
  }
  // The structure points into this object's own strings, which must stay unchanged while the
  // dialog runs. The chosen path is written into m_file, where GetPathName and GetFileName find
  // it.
  m_ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : 0;
  m_ofn.lpstrFilter = m_filter.c_str();
  m_ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
  m_ofn.lpstrFile = m_file.data();
  m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
  return ::GetSaveFileName(&m_ofn) ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_file.data()); }

CString CFileDialog::GetFileName() const {
  // Without a slash the whole text is the name.
  const char* p = m_file.data();
  const char* slash = std::strrchr(p, '/');
  return CString(slash ? slash + 1 : p);
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
  for (COLORREF& c : m_custom) c = RGB(255, 255, 255);
  m_cc.lStructSize = sizeof m_cc;
  m_cc.rgbResult = clrInit;
  // CC_RGBINIT makes the dialog start from rgbResult, which also receives the chosen colour.
  m_cc.Flags = dwFlags | CC_RGBINIT;
  m_cc.lpCustColors = m_custom;
}

INT_PTR CColorDialog::DoModal() {
  m_cc.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : 0;
  return ::ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}
