// The chart's dialogs are built in a layer above the chart base: that layer fills this table
// at start-up, and the launchers make their dialogs through it. An empty entry means the
// dialog is not available.
#pragma once

#include <memory>

#include "platform/afx/dialog.h"

class CExportChoice;
class CPrintDlg;
class RBaseEnt;

namespace zu::chartbase {

struct DialogFactory {
  // The customization sheet of chart for a modal run; null when it has no page to show.
  std::unique_ptr<CDialog> (*customizeSheet)(CWnd* parent, RBaseEnt* chart) = nullptr;
  // The export dialog, which stores its choice in the CExportChoice members on OK.
  std::unique_ptr<CExportChoice> (*exportDialog)(CWnd* parent, RBaseEnt* chart) = nullptr;
  // The print dialog, with the arguments of CPrintDlg's constructor.
  std::unique_ptr<CPrintDlg> (*printDialog)(const char* title, int revolveAllowed, int revolveMaximum,
                                            int orientation, int noHelp, const char* helpFile,
                                            CWnd* parent) = nullptr;
};

void SetDialogFactory(const DialogFactory& factory);
const DialogFactory& GetDialogFactory();

}  // namespace zu::chartbase
