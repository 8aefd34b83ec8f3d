// The chart's dialogs are built in a layer above the chart base: that layer fills this table
// at start-up, and the launchers make their dialogs through it. An empty entry means the
// dialog is not available.
#pragma once

#include <memory>

#include "platform/afx/dialog.h"

class CExportChoice;
class CPrintDlg;
class RBaseEnt;
struct TextExportOptions;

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
  // The text-export dialog on the chart type's record, which it completes on OK.
  std::unique_ptr<CDialog> (*textExportDialog)(TextExportOptions* options, int noHelp, const char* helpFile,
                                               CWnd* parent, RBaseEnt* chart) = nullptr;
  // The maximize window for a modal run. It owns block (made by storing the chart) from this
  // call on and frees it exactly once, also when it cannot be made or shown.
  std::unique_ptr<CDialog> (*maximizeDialog)(int objectType, HGLOBAL block, CWnd* parent) = nullptr;
  // The printing-progress window, made modeless and hidden; null when it cannot be made.
  std::unique_ptr<CDialog> (*progressDialog)(const char* title, CWnd* parent) = nullptr;
};

void SetDialogFactory(const DialogFactory& factory);
const DialogFactory& GetDialogFactory();

}  // namespace zu::chartbase
