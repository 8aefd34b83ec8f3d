// List boxes and horizontal scroll-bar controls of the pages: windows of the platform's own
// "ListBox" and "ScrollBar" classes, which keep their items, selection and position and
// notify the parent (LBN_SELCHANGE by WM_COMMAND, WM_HSCROLL with the bar's handle).
#pragma once

#include <zodorodu_host.h>

#include <string>
#include <vector>

namespace zu::dialogs {

// A visible, bordered list box with a vertical bar; style adds LBS_SORT, LBS_NOTIFY,
// LBS_EXTENDEDSEL, WS_GROUP or WS_DISABLED.
HWND CreateListBox(HWND parent, int id, int x, int y, int cx, int cy, DWORD style);
// A visible horizontal scroll-bar control that takes the focus by Tab.
HWND CreateHScrollBar(HWND parent, int id, int x, int y, int cx, int cy, DWORD style = 0);

// Takes a control out of the Tab order (the later buttons of a radio group, which Tab reaches
// through the group's checked one).
void NoTabStop(HWND control);

// Adds an item (placed by the list's sort order) carrying data; its index or LB_ERR.
int ListAdd(HWND list, const std::string& text, LPARAM data);
int ListCount(HWND list);
LPARAM ListData(HWND list, int index);
// The selected indices of a multiple- or extended-selection list, ascending.
std::vector<int> ListSelection(HWND list);

}  // namespace zu::dialogs
