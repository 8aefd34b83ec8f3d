// The text-export dialog, the maximize window and the printing-progress window for the
// chart base's dialog table.
#pragma once

#include <zodorodu_types.h>

#include <memory>

#include "platform/afx/dialog.h"

class RBaseEnt;
struct TextExportOptions;

namespace zu::dialogs {

std::unique_ptr<CDialog> MakeTextExportDialog(TextExportOptions* options, int noHelp, const char* helpFile,
                                              CWnd* parent, RBaseEnt* chart);
// Takes block over: the window frees it exactly once.
std::unique_ptr<CDialog> MakeMaximizeDialog(int objectType, HGLOBAL block, CWnd* parent);
std::unique_ptr<CDialog> MakePrintingDialog(const char* title, CWnd* parent);

}  // namespace zu::dialogs
