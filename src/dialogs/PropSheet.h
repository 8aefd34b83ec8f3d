// The customization sheet of a chart: the framework's property sheet with the pages that fit
// the chart type and its page-enable settings, and the button row OK, Cancel, Apply Now,
// Help, Original, Export, Maximize. Leaving the active page (a tab, OK, Apply Now) runs its
// kill-active step, which applies it; a page that refuses keeps the tab. The modal result is
// IDOK, IDCANCEL, 1109 (Original), 1015 (Export) or 1016 (Maximize).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chartbase/launchdialogs.h"
#include "dialogs/PropPage.h"
#include "platform/afx/propsheet.h"

class RBaseEnt;

namespace zu::dialogs {

class CPropSheet : public CPropertySheet {
 public:
  // The results besides IDOK and IDCANCEL, as the launcher reads them.
  static constexpr int kOriginal = kSheetOriginal;
  static constexpr int kExport = kSheetExport;
  static constexpr int kMaximize = kSheetMaximize;
  static constexpr int kTabs = AFX_IDC_TAB_CONTROL;

  CPropSheet(CWnd* pParentWnd, RBaseEnt* chart);
  ~CPropSheet() override;

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  // Apply Now follows the pages' modified flags.
  void PageModified(CPropPage*) { UpdateApply(); }
  // Whether a page ran the end-user snapshot during this run.
  void NoteApplied() { m_bApplied = true; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PageKillActive(CPropertyPage* pPage) override;
  BOOL PageSetActive(CPropertyPage* pPage) override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()

 private:
  void AddPages();
  BOOL LeaveActive();
  CPropPage* Active() const;

  RBaseEnt* m_pChart;
  std::vector<std::unique_ptr<CPropPage>> m_pages;
  HelpEntries m_helpWindows;
  bool m_bApplied = false;
};

}  // namespace zu::dialogs
