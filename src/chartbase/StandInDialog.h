// A modeless dialog window of the chart (the printing-progress window): a pop-up with the
// dialog's caption and its controls as child windows. GWLP_USERDATA holds the dialog
// template id, so a host can tell it apart; FromHandle finds the object.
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

  // The dialog whose window this is, or null.
  static StandInDialog* FromHandle(HWND hwnd);

  UINT TemplateId() const { return templateId_; }
  HWND Window() const { return hwnd_; }
  int m_nDialogFlag = 0;  // the caller's ZUP_nDIALOGFLAG, kept and not used

 protected:
  // The window's messages; answers true when handled.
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
};

// A child control of a stand-in window: a text, and for buttons a click that reports
// BN_CLICKED to the parent.
HWND CreateStandInControl(HWND parent, int id, const char* text, bool button, int x, int y, int cx,
                          int cy);

}  // namespace zu::chartbase
