// The dialog manager as the frame above uses it: dialogs made from templates, their modal
// run, their controls and texts, and the tab strip's measure.
#pragma once

#include <zodorodu_user.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/resfile.h"

namespace zu::user {

// Creates a dialog (hidden unless the template says WS_VISIBLE) from a template, sends it
// WM_INITDIALOG and applies the focus rule; 0 on failure. `kind` is the modal kind its
// modal run will use.
HWND CreateDialogFrom(const kernel::DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param, UINT kind);
// The modal run of a dialog made by CreateDialogFrom: shows it, runs the loop with the dialog
// keyboard, destroys it and gives the focus back; EndDialog's result, IDCANCEL by default.
INT_PTR RunDialog(HWND dlg, INT_PTR fallback = IDCANCEL, std::function<bool(MSG*)> filter = {});
// The template of the resource module, or null.
const kernel::DialogTemplate* FindDialogTemplate(UINT id);

// The dialog's controls in tab order (creation order).
std::vector<HWND> DialogControls(HWND dlg);
// The text of a window, whole.
std::string WindowText(HWND h);
int TabRowHeight();  // the tab strip's row of tabs, in pixels

}  // namespace zu::user
