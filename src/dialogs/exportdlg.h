// The export dialog for the chart base's dialog table.
#pragma once

#include <memory>

#include "chartbase/ExportDlg.h"

namespace zu::dialogs {

std::unique_ptr<CExportChoice> MakeExportDialog(CWnd* parent, RBaseEnt* chart);

}  // namespace zu::dialogs
