// The print dialog for the chart base's dialog table.
#pragma once

#include <memory>

#include "chartbase/Printing.h"

namespace zu::dialogs {

std::unique_ptr<CPrintDlg> MakePrintDialog(const char* title, int revolveAllowed, int revolveMaximum,
                                           int orientation, int noHelp, const char* helpFile, CWnd* parent);

}  // namespace zu::dialogs
