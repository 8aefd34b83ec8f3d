// CDialog: the framework's dialog on the dialog manager.
//
// A dialog is a window of class "#32770" made from its template in the resource module,
// with the template's controls; GWLP_USERDATA holds the template id, so that a modal hook
// can tell dialogs apart. A dialog whose template the resources lack gets an empty frame of
// the manager with m_strCaption.
//
// Items declared with AddItem give a template control its first state (a check box or radio
// button is checked by "1"); an item the template lacks is a hidden child holding a text,
// which a modal hook reads and sets with GetDlgItem and Get/SetWindowText. GetItemText and
// IsItemChecked read the controls (after the run: their last state).
//
// DoModal creates the window, runs OnInitDialog (through WM_INITDIALOG) and then the modal
// loop with the dialog keyboard (kind HOST_MODAL_DIALOG unless a derived class sets
// m_nModalKind): WM_COMMAND IDOK calls OnOK, IDCANCEL or WM_CLOSE OnCancel, an id given to
// AddEndCommand ends the dialog with that id, and HostEndModal ends it with any result.
// With no hook the loop answers IDCANCEL. -1 when the window cannot be made.
#pragma once

#include <map>
#include <set>

#include "platform/afx/string.h"
#include "platform/afx/wnd.h"

class CDataExchange;
namespace zu::kernel {
struct DialogTemplate;
}

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // IDOK, IDCANCEL or another ending result; -1 when the window cannot be made or a modal
  // run of this object is already going on.
  virtual INT_PTR DoModal();
  // A modeless dialog of template nIDTemplate (hidden unless the template says WS_VISIBLE).
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  using CWnd::Create;
  // Ends the modal run with nResult (outside a run: nothing).
  void EndDialog(int nResult);
  // Data exchange: FALSE moves the members into the controls, TRUE reads them back; a
  // refused value shows its message, puts the focus on its control and answers FALSE.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // Items: declared before the run (the window makes them), read after it.
  void AddItem(int nID, LPCSTR lpszText);
  void AddEndCommand(int nID);
  CString GetItemText(int nID) const;
  void SetItemText(int nID, LPCSTR lpszText);
  BOOL IsItemChecked(int nID) const;

  UINT GetTemplateID() const { return m_nIDTemplate; }
  // Whether a modal run of this object is going on.
  BOOL InModalRun() const { return m_bModal ? TRUE : FALSE; }
  // A modeless dialog takes its keyboard messages from the host's loop (the modal run has its
  // own pre-translation).
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(class CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The template the window is made from: the resource module's by default.
  virtual bool BuildTemplate(zu::kernel::DialogTemplate* out);
  // What a dialog without a template is made from: an empty frame of the manager's.
  static void EmptyFrame(UINT id, zu::kernel::DialogTemplate* out);
  // The modal loop's pre-translation: the dialog keyboard by default.
  virtual BOOL PreTranslateDialog(MSG* pMsg);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
  bool m_bChild = false;  // a child dialog (a property page) inside its parent
  CString m_strCaption;
  UINT m_nModalKind;

 private:
  std::map<int, CString> m_items;
  std::set<int> m_endCommands;
  bool m_bModal = false;
  void KeepItems();
  void PlaceItems();
  bool MakeWindow(HWND owner, UINT kind);
};

// Data exchange between a dialog's members and its controls.
class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}
  // The control an exchange works on now (the focus goes there when it fails).
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC) { return PrepareCtrl(nIDC); }
  // Ends the exchange as refused (thrown, caught by UpdateData).
  [[noreturn]] void Fail();
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  HWND m_hWndLastControl = 0;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A number the text does not hold shows 61713 "Please enter a number." and fails.
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio in tab order from the group's first button nIDC, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A message box owned by the active window, with the application's name as its caption.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
