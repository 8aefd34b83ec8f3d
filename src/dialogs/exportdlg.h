// The export dialog for the chart base's dialog table.
#pragma once

#include <zodorodu_types.h>

#include <memory>

#include "chartbase/ExportDlg.h"

namespace zu::dialogs {

// The export dialog's help topic; the sheet's Export button leads to it too.
constexpr WORD kHelpExport = 300;

std::unique_ptr<CExportChoice> MakeExportDialog(CWnd* parent, RBaseEnt* chart);

}  // namespace zu::dialogs
