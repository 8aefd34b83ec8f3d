// The window a chart's print and text-export choices are made in until the dialog pages are
// built: a hidden window with the dialog's caption whose modal loop the host's modal hook
// drives. IDOK (WM_COMMAND) takes the choices the object holds, IDCANCEL or WM_CLOSE cancel,
// and a loop nobody drives answers IDCANCEL. GWLP_USERDATA holds the dialog template id, so
// a hook can tell the dialogs apart; tests reach the object with FromHandle.
#pragma once

#include <zodorodu_host.h>

#include <string>

namespace zu::chartbase {

class StandInDialog {
 public:
  StandInDialog(UINT templateId, std::string caption, HWND owner);
  virtual ~StandInDialog();
  StandInDialog(const StandInDialog&) = delete;
  StandInDialog& operator=(const StandInDialog&) = delete;

  // The modal run: IDOK, IDCANCEL, or -1 when the window cannot be made.
  INT_PTR DoModal();

  // The dialog whose window this is (modal or modeless), or null.
  static StandInDialog* FromHandle(HWND hwnd);

  UINT TemplateId() const { return templateId_; }
  HWND Window() const { return hwnd_; }
  int m_nDialogFlag = 0;  // the caller's ZUP_nDIALOGFLAG, kept and not used

 protected:
  // Takes the choices into the caller's record just before the run ends with IDOK.
  virtual void OnOK() {}
  // Messages other than the ending commands; answers true when handled.
  virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

  // Creates the window (hidden); false when it cannot be made.
  bool CreateWindowOnce(DWORD style);
  void DestroyWindowOnce();

 private:
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  UINT templateId_;
  std::string caption_;
  HWND owner_;
  HWND hwnd_ = 0;
  bool modal_ = false;
};

// A child control of a stand-in window: a text, and for buttons a click that reports
// BN_CLICKED to the parent.
HWND CreateStandInControl(HWND parent, int id, const char* text, bool button, int x, int y, int cx,
                          int cy);

}  // namespace zu::chartbase
