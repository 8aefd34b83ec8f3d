// A page of the customization sheet: a property page of the framework (a child dialog of the
// sheet, made on its first activation from its template, which gives its controls). The sheet runs OnSetActive each time the page becomes the active tab
// and OnKillActive when it stops being active and on OK, Apply Now, Export and Maximize.
// GWLP_USERDATA of the page window holds the template id.
#pragma once

#include <zodorodu_host.h>

#include <cstddef>
#include <string>
#include <vector>

#include "dialogs/controls.h"
#include "dialogs/helpentries.h"
#include "platform/afx/propsheet.h"

class RBaseEnt;

namespace zu::dialogs {

class CPropSheet;

// A setting a page shows: a radio group first..last whose checked offset is the value, or a
// check box when last == first (1 checked, 0 not). In host mode the host's value, when one is
// named, takes what the page read.
template <class Chart>
struct PageSetting {
  int first;
  int last;
  int Chart::*inUse;
  int Chart::*host = nullptr;
};

class CPropPage : public CPropertyPage {
 public:
  CPropPage(UINT nIDTemplate, const char* caption);
  ~CPropPage() override;
  CPropPage(const CPropPage&) = delete;
  CPropPage& operator=(const CPropPage&) = delete;

  UINT TemplateId() const { return GetTemplateID(); }
  const std::string& Caption() const { return m_caption; }
  HWND Window() const { return m_hWnd; }

  // Takes the page's help entries out and its window down.
  void Destroy();

  BOOL OnSetActive() override { return TRUE; }
  // Writes the controls into the chart and applies them; FALSE keeps the page.
  BOOL OnKillActive() override { return TRUE; }
  // Whether applying the page completes the end user's set; pages that edit settings with no
  // end user's copies leave that to OK.
  virtual bool TakesPartInSwitch() const { return true; }

  void SetModified(BOOL changed = TRUE) { CPropertyPage::SetModified(changed); }
  BOOL IsModified() const { return CPropertyPage::IsModified(); }

  RBaseEnt* m_pChart = nullptr;

 protected:
  BOOL OnInitDialog() override { return TRUE; }
  virtual void OnCommand(int id, int code, HWND control) {}
  // Other messages of the page window; *handled set when answered.
  virtual LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled) { return 0; }

  HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
  void Show(int id, bool show);
  void Enable(int id, bool enable);
  void SetText(int id, const char* text);
  std::string Text(int id, int max) const { return WindowText(Item(id), max); }
  void Check(int id, bool check);
  bool Checked(int id) const;
  // An offset outside the group (a host's value past its range) checks none.
  void CheckRadio(int first, int last, int offset) {
    const long long id = static_cast<long long>(first) + offset;
    CheckRadioRange(m_hWnd, first, last, id < first || id > last ? last + 1 : static_cast<int>(id));
  }
  // The checked offset, or keep when none is checked.
  int RadioOffset(int first, int last, int keep) const;

  template <class Chart, size_t N>
  void ShowSettings(const Chart& c, const PageSetting<Chart> (&rows)[N]) {
    for (const auto& r : rows) {
      if (r.first == r.last) Check(r.first, c.*r.inUse != 0);
      else CheckRadio(r.first, r.last, c.*r.inUse);
    }
  }
  template <class Chart, size_t N>
  void ReadSettings(Chart& c, const PageSetting<Chart> (&rows)[N]) const {
    for (const auto& r : rows)
      c.*r.inUse = r.first == r.last ? (Checked(r.first) ? 1 : 0) : RadioOffset(r.first, r.last, c.*r.inUse);
    if (c.m_nCustomizeHostValues)
      for (const auto& r : rows)
        if (r.host) c.*r.host = c.*r.inUse;
  }
  // The title edits of the General pages (1600 main, 1601 sub); read back up to the longest
  // title a chart keeps.
  void ShowTitles();
  void ReadTitles();

  // Enters a window of the page into the help-context map; the entries go with the page.
  void Help(HWND h, WORD context) { m_help.Add(h, context); }
  void Help(int first, int last, WORD context) {
    for (int id = first; id <= last; ++id) Help(Item(id), context);
  }

  CPropSheet* m_pSheet = nullptr;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class CPropSheet;

  std::string m_caption;
  HelpEntries m_help;
};

}  // namespace zu::dialogs
