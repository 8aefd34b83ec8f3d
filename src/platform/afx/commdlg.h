// The framework's common dialogs: the save-file dialog with a "|"-separated filter and the
// colour dialog, each a modal run of the platform's common dialog owned by its parent.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/string.h"
#include "platform/afx/wnd.h"

class CFileDialog {
 public:
  // lpszFilter: "description|patterns|...", closed by "||"; a filter that lacks the closing
  // entry ends where its text ends.
  CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr, DWORD dwFlags = 0,
              LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog() = default;
  // IDOK with the chosen path, IDCANCEL otherwise.
  virtual INT_PTR DoModal();
  CString GetPathName() const;
  CString GetFileName() const;

  OPENFILENAMEA m_ofn{};

 private:
  BOOL m_bOpenFileDialog;
  CWnd* m_pParentWnd;
  std::string m_filter;  // NUL-separated
  std::string m_defExt;
  std::vector<char> m_file;
};

class CColorDialog {
 public:
  CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
  virtual ~CColorDialog() = default;
  // IDOK with the chosen colour in GetColor(), IDCANCEL otherwise.
  virtual INT_PTR DoModal();
  COLORREF GetColor() const { return m_cc.rgbResult; }

  CHOOSECOLORA m_cc{};

 private:
  CWnd* m_pParentWnd;
  COLORREF m_custom[16];
};
