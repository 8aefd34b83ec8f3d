// The controls of the chart's dialogs: windows of the platform's built-in classes ("Static",
// "Edit", "Button", "ComboBox", "ListBox", "ScrollBar", "SysTabControl32"), which keep their
// own state, answer the standard control messages and notify their parent in Windows order.
// The colour swatch is the library's own owner-drawn button: a parent that is no framework
// window passes its WM_DRAWITEM to DrawOwnerItem.
#pragma once

#include <zodorodu_host.h>

#include <string>

namespace zu::dialogs {

enum class Ctl {
  Label,     // static text
  Edit,      // single-line edit
  ReadOnly,  // read-only edit (takes the focus, ignores typing)
  Push,
  DefPush,
  Check,     // auto check box
  Radio,     // auto radio button: checking one unchecks the others of its WS_GROUP group
  Group,     // group box
  Swatch,    // owner-drawn colour button (the colour swatch)
  Combo,     // drop-down list
  Tabs,      // the sheet's tab strip (TCN_SELCHANGING / TCN_SELCHANGE to the parent)
  List,      // list box: style selects LBS_SORT, LBS_NOTIFY, LBS_EXTENDEDSEL, LBS_MULTIPLESEL
  HScroll,   // horizontal scroll-bar control (WM_HSCROLL to the parent)
  Icon,      // icon static: text "#528" or STM_SETICON chooses the icon
};

// Creates a visible control; style adds WS_GROUP, WS_TABSTOP, WS_DISABLED, CBS_SORT (0x0100)
// for a combo or the list styles for a list. A combo's closed height follows its font; its
// dropped list has room for eight items of cy.
HWND CreateControl(HWND parent, Ctl kind, int id, const char* text, int x, int y, int cx, int cy,
                   DWORD style = 0);

// The palette swatches of the Color and Style pages: sixteen ids in two rows of eight.
constexpr int kFirstSwatch = 403;
constexpr int kLastSwatch = 418;

// Makes an owner-drawn button of a template the colour swatch; false when it cannot.
bool AttachSwatch(HWND button);

// The swatch's colour (drawn as its face).
void SetSwatchColor(HWND swatch, COLORREF color);
COLORREF GetSwatchColor(HWND swatch);
// The swatch's highlight (the focus sets it; the page clears the others').
void SetSwatchSelected(HWND swatch, bool selected);
bool IsSwatchSelected(HWND swatch);
// Draws an owner-drawn control of this set (the swatch); false when the item is not one.
bool DrawOwnerItem(const DRAWITEMSTRUCT* dis);
// A swatch tells its parent of a click: wParam = its id, lParam 0; the parent answers 1.
constexpr UINT kSwatchClick = 1524;

// The tab strip's labels and active tab.
void SetTabs(HWND tabs, const std::string* labels, int count, int active);

// Enables or disables a control and repaints it.
void EnableControl(HWND control, bool enable);

// The text of a window, read up to max characters.
std::string WindowText(HWND hwnd, int max = 255);

// Checks last..first one of the ids and unchecks the others (the framework's radio check
// for an id range); id outside the range unchecks them all.
void CheckRadioRange(HWND parent, int first, int last, int id);
// The offset of the checked button from first, or -1 when none is checked.
int CheckedOffset(HWND parent, int first, int last);

}  // namespace zu::dialogs
