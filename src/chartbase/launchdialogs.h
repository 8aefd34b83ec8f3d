// The customization sheet and the maximize window of a chart, as modal dialogs without their
// pages and chart copy yet: a modal hook ends them with the results a person's choice would
// give; without a hook they answer IDCANCEL.
#pragma once

#include <zodorodu_host.h>

#include "platform/afx/dialog.h"

class RBaseEnt;

// The customization sheet. Ends with IDOK, IDCANCEL, 1109 ("Original"), 1015 (Export) or
// 1016 (Maximize): WM_COMMAND with that id, or HostEndModal. Modal kind
// HOST_MODAL_PROPERTYSHEET.
class CPropSheet : public CDialog {
 public:
  static constexpr int kOriginal = 1109;
  static constexpr int kExport = 1015;
  static constexpr int kMaximize = 1016;
  CPropSheet(CWnd* pParentWnd, RBaseEnt* chart);
  RBaseEnt* Chart() const { return m_pChart; }

 protected:
  BOOL OnInitDialog() override;

 private:
  RBaseEnt* m_pChart;
};

// The maximize window (template 134). It owns the stored block of the chart from its
// construction and frees it when it goes.
class CMaximizeDlg : public CDialog {
 public:
  static constexpr UINT kTemplate = 134;
  CMaximizeDlg(int objectType, HGLOBAL block, CWnd* pParentWnd);
  ~CMaximizeDlg() override;
  int ObjectType() const { return m_nObjectType; }
  HGLOBAL Block() const { return m_hBlock; }
  // Gives the block back to the caller (after a run that could not be shown).
  HGLOBAL ReleaseBlock();

 protected:
  BOOL OnInitDialog() override;

 private:
  int m_nObjectType;
  HGLOBAL m_hBlock;
};
