// A page of the customization sheet: a child window of the sheet made on its first
// activation, with its controls. The sheet runs OnSetActive each time the page becomes the
// active tab and OnKillActive when it stops being active and on OK, Apply Now, Export and
// Maximize. GWLP_USERDATA of the page window holds the template id.
#pragma once

#include <zodorodu_host.h>

#include <string>
#include <vector>

#include "dialogs/controls.h"

class RBaseEnt;

namespace zu::dialogs {

class CPropSheet;

class CPropPage {
 public:
  CPropPage(UINT nIDTemplate, const char* caption);
  virtual ~CPropPage();
  CPropPage(const CPropPage&) = delete;
  CPropPage& operator=(const CPropPage&) = delete;

  UINT TemplateId() const { return m_nIDTemplate; }
  const std::string& Caption() const { return m_strCaption; }
  HWND Window() const { return m_hWnd; }

  // Makes the window and its controls and runs OnInitDialog; false when it cannot be made.
  bool Create(CPropSheet* sheet, HWND parent, const RECT& area);
  void Destroy();

  virtual BOOL OnSetActive() { return TRUE; }
  // Writes the controls into the chart and applies them; FALSE keeps the page.
  virtual BOOL OnKillActive() { return TRUE; }
  // Whether applying the page completes the end user's set; pages that edit settings with no
  // end user's copies leave that to OK.
  virtual bool TakesPartInSwitch() const { return true; }

  void SetModified(BOOL changed = TRUE);
  BOOL IsModified() const { return m_bModified; }

  RBaseEnt* m_pChart = nullptr;

 protected:
  // The template: the page's controls.
  virtual void BuildControls() = 0;
  virtual BOOL OnInitDialog() { return TRUE; }
  virtual void OnCommand(int id, int code, HWND control) {}
  // Other messages of the page window; *handled set when answered.
  virtual LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled) { return 0; }

  HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
  HWND Add(Ctl kind, int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0) {
    return CreateControl(m_hWnd, kind, id, text, x, y, cx, cy, style);
  }
  void Show(int id, bool show);
  void Enable(int id, bool enable);
  void SetText(int id, const char* text);
  std::string Text(int id, int max) const { return WindowText(Item(id), max); }
  void Check(int id, bool check);
  bool Checked(int id) const;
  void CheckRadio(int first, int last, int offset) { CheckRadioRange(m_hWnd, first, last, first + offset); }
  // The checked offset, or keep when none is checked.
  int RadioOffset(int first, int last, int keep) const;

  // Enters a window of the page into the help-context map; the entries go with the page.
  void Help(HWND h, WORD context);
  void Help(int first, int last, WORD context) {
    for (int id = first; id <= last; ++id) Help(Item(id), context);
  }

  CPropSheet* m_pSheet = nullptr;

 private:
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  UINT m_nIDTemplate;
  std::string m_strCaption;
  HWND m_hWnd = 0;
  BOOL m_bModified = FALSE;
  std::vector<HWND> m_help;
};

}  // namespace zu::dialogs
