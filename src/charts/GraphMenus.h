// Shared pieces of the graph types' popup menus.
#pragma once

#include <string>

#include "engine/BaseGrph.h"

namespace zu::charts {

// Appends one item (text from the string table, or fixed when id is 0).
void AppendItem(HMENU menu, UINT textId, UINT command, const char* fixed = nullptr);
// A plotting-method item of code, when allowed.
void AppendMethodItem(HMENU method, bool allowed, UINT textId, int code);
// The method submenu's high/low item (for a high/low style) and the submenu into the popup.
void AppendMethodTail(BaseGrph& g, HMENU popup, HMENU method);
// The data-shadows and grid submenus and the grid-in-front item.
void AppendShadowsAndGrid(BaseGrph& g, HMENU popup, HMENU grid);
// The end user's copies of the grid, data-label, comparison, mark and annotation settings a
// popup command leaves in effect (the plotting methods are each type's own).
void KeepMenuSettingsAsCustom(BaseGrph& g);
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
// Comparison subsets as normal, mark data points, annotations and undo zoom, as allowed.
void AppendMarkItems(BaseGrph& g, HMENU popup);
// Check marks of the items both types share: plotting method, grid, grid in front, the mark
// items, and undo zoom enabled while zoomed.
void CheckSharedItems(BaseGrph& g, HMENU popup, HMENU method, HMENU grid);
// Destroys the popup menu and every listed submenu that it does not hold, then clears them.
void DestroyChartMenus(HMENU& popup, std::initializer_list<HMENU*> subs);
// Scrolls the chart's point or X window: the chart window handles WM_HSCROLL itself.
void ScrollChart(BaseGrph& g, int pos);

}  // namespace zu::charts
