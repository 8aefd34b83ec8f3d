// CPropertySheet and CPropertyPage: a modal sheet of tabbed pages on the dialog manager.
//
// Pages are made on their first activation (OnInitDialog runs then), as child dialogs in
// the sheet. OnSetActive runs on every activation; OnKillActive (by default UpdateData)
// when leaving a page, on Apply Now and on OK; a FALSE answer keeps the page and blocks OK.
// Apply Now (59904) is enabled by SetModified and runs the active page's kill-active only.
// Cancel ends with IDCANCEL without it. The standard buttons OK, Cancel, Apply Now and Help
// exist before the sheet's WM_CREATE handler runs, which may move them and add its own;
// EndDialog takes any code. The modal kind is HOST_MODAL_PROPERTYSHEET, and the sheet
// answers PSM_GETCURRENTPAGEHWND. Ctrl+Tab and Ctrl+Shift+Tab change the tab.
#pragma once

#include <vector>

#include "platform/afx/dialog.h"

#define ID_APPLY_NOW 59904
#define ID_HELP 57669
#define AFX_IDC_TAB_CONTROL 0x3020

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  explicit CPropertyPage(UINT nIDTemplate);
  void SetModified(BOOL bChanged = TRUE);
  BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  // The page's title: the caption given to the object, else its template's.
  CString GetTitle() const;

 protected:
  void OnOK() override {}
  void OnCancel() override {}

 private:
  friend class CPropertySheet;
  CPropertySheet* m_pSheet = nullptr;
  bool m_bModified = false;
};

class CPropertySheet : public CDialog {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  void AddPage(CPropertyPage* pPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nActive; }
  // Activates a page (its kill-active may refuse); FALSE when it stays.
  BOOL SetActivePage(int nPage);
  INT_PTR DoModal() override;
  // Re-evaluates Apply Now from the pages' modified flags.
  void UpdateApply();

 protected:
  bool BuildTemplate(zu::kernel::DialogTemplate* out) override;
  BOOL PreTranslateDialog(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;
  void OnApplyNow();
  // Every kill-active and set-active step of the sheet goes through these (tab changes, OK,
  // Apply Now); a derived sheet may add to them.
  virtual BOOL PageKillActive(CPropertyPage* pPage) { return pPage->OnKillActive(); }
  virtual BOOL PageSetActive(CPropertyPage* pPage) { return pPage->OnSetActive(); }

 private:
  std::vector<CPropertyPage*> m_pages;
  int m_nActive = -1;
  UINT m_nStartPage;
  RECT m_rcPage{};
};
