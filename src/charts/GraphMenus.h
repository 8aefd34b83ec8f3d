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
