// The chart's dialogs are built in a layer above the chart base: that layer fills this table
// at start-up, and the launchers make their dialogs through it. An empty entry means the
// dialog is not available.
#pragma once

#include <memory>

#include "platform/afx/dialog.h"

class CExportChoice;
class RBaseEnt;

namespace zu::chartbase {

struct DialogFactory {
  // The customization sheet of chart for a modal run; null when it has no page to show.
  std::unique_ptr<CDialog> (*customizeSheet)(CWnd* parent, RBaseEnt* chart) = nullptr;
  // The export dialog, which stores its choice in the CExportChoice members on OK.
  std::unique_ptr<CExportChoice> (*exportDialog)(CWnd* parent, RBaseEnt* chart) = nullptr;
};

void SetDialogFactory(const DialogFactory& factory);
const DialogFactory& GetDialogFactory();

}  // namespace zu::chartbase
