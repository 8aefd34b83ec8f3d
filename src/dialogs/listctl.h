// The list boxes of the pages: windows of the platform's own "ListBox" class, which keep
// their items and selection and notify the parent (LBN_SELCHANGE by WM_COMMAND).
#pragma once

#include <zodorodu_host.h>

#include <string>
#include <vector>

namespace zu::dialogs {

// Adds an item (placed by the list's sort order) carrying data; its index or LB_ERR.
int ListAdd(HWND list, const std::string& text, LPARAM data);
int ListCount(HWND list);
LPARAM ListData(HWND list, int index);
// The selected indices of a multiple- or extended-selection list, ascending.
std::vector<int> ListSelection(HWND list);

}  // namespace zu::dialogs
