// Shared pieces of the Graph and SGraph popup menus and data-cursor stepping.
#pragma once

#include <string>

#include "engine/BaseGrph.h"

namespace zu::charts {

// A string-table text, cut to the 80 characters a menu item holds.
std::string MenuText(UINT id);
// Appends one item (text from the string table, or fixed when id is 0).
void AppendItem(HMENU menu, UINT textId, UINT command, const char* fixed = nullptr);
void AppendSubmenu(HMENU menu, HMENU sub, UINT textId);
// Name of the high/low item after the first axis's high/low style.
UINT HighLowTextId(int style);
// Unchecks every item of a submenu.
void UncheckAll(HMENU menu);
// Checks first + value when that item exists.
void CheckValue(HMENU menu, UINT first, int value);
// Sizes a data list to n values in its float or double form (n out of range leaves it).
void ResizeData(NCFloatArray& f, NCDoubleArray& d, bool useDouble, long long n);
// The grid submenu: both, Y, X, none.
HMENU MakeGridMenu();
// The head of the popup menu: viewing style, font size and precision submenus.
void AppendStyleHead(BaseGrph& g, HMENU popup);
// Comparison subsets as normal, mark data points, annotations and undo zoom, as allowed.
void AppendMarkItems(BaseGrph& g, HMENU popup);
// Check marks of the items both types share: plotting method, grid, grid in front, the mark
// items, and undo zoom enabled while zoomed.
void CheckSharedItems(BaseGrph& g, HMENU popup, HMENU method, HMENU grid);
// After a menu command changed the values in effect: rebuild, repaint and notify code.
void FinishMenuCommand(BaseGrph& g, int notification);
// The tail shared by both types: separator, maximize, customization, export and help.
void AppendCommonTail(BaseGrph& g, HMENU popup);
// Destroys the popup menu and every listed submenu that it does not hold, then clears them.
void DestroyChartMenus(HMENU& popup, std::initializer_list<HMENU*> subs);
// Repaint after a command: the notify window hears ZUWM_INVALIDATE, else the window is
// invalidated without erasing.
void RepaintChart(BaseGrph& g);
// Scrolls the chart's point or X window: the chart window handles WM_HSCROLL itself.
void ScrollChart(BaseGrph& g, int pos);
// Entry i of a list in effect, or -1 outside it.
int ListEntry(const NCUIntArray* list, int i);

}  // namespace zu::charts
