// CDialog: the framework's modal dialog.
//
// A dialog is a popup window of class "ZuDialog" with its caption; GWLP_USERDATA holds the
// template id, so that a modal hook can tell dialogs apart. Its items are child windows with
// the control ids of its template, each holding a text (a check box or radio button holds
// "1" while checked, "0" otherwise), which a modal hook reads and sets with GetDlgItem and
// Get/SetWindowText as a person would change the controls.
//
// DoModal creates the window, runs OnInitDialog and then the modal loop (kind
// HOST_MODAL_DIALOG unless a derived class sets m_nModalKind), which the host's modal hook
// drives: WM_COMMAND IDOK calls OnOK, IDCANCEL or WM_CLOSE OnCancel, an id given to
// AddEndCommand ends the dialog with that id, and HostEndModal ends it with any result.
// With no hook the loop answers IDCANCEL. Before the window goes, the item texts are kept:
// the caller reads the answers with GetItemText / IsItemChecked after DoModal returned.
#pragma once

#include <map>
#include <set>

#include "platform/afx/string.h"
#include "platform/afx/wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // IDOK, IDCANCEL or another ending result; -1 when the window cannot be made or a modal
  // run of this object is already going on.
  virtual INT_PTR DoModal();
  // Ends the modal run with nResult (outside a run: nothing).
  void EndDialog(int nResult);

  // Items: declared before the run (the window makes them), read after it.
  void AddItem(int nID, LPCSTR lpszText);
  void AddEndCommand(int nID);
  CString GetItemText(int nID) const;
  void SetItemText(int nID, LPCSTR lpszText);
  BOOL IsItemChecked(int nID) const;
  void CheckItem(int nID, BOOL bCheck);

  UINT GetTemplateID() const { return m_nIDTemplate; }
  // Whether a modal run of this object is going on.
  BOOL InModalRun() const { return m_bModal ? TRUE : FALSE; }

 protected:
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
  CString m_strCaption;
  UINT m_nModalKind;

 private:
  std::map<int, CString> m_items;
  std::set<int> m_endCommands;
  bool m_bModal = false;
  void KeepItems();
};
