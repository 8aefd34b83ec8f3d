// The maximize window of a chart, as a modal dialog without its chart copy yet, and the
// results of the customization sheet that the launcher acts on.
#pragma once

#include <zodorodu_host.h>

#include "platform/afx/dialog.h"

class RBaseEnt;

// Results of the customization sheet besides IDOK and IDCANCEL.
constexpr int kSheetOriginal = 1109;
constexpr int kSheetExport = 1015;
constexpr int kSheetMaximize = 1016;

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
