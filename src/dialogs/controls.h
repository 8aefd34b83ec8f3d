// The controls of the chart's dialogs: child windows that keep their own state, answer the
// standard control messages (BM_GETCHECK/BM_SETCHECK, CB_*, WM_GETTEXT/WM_SETTEXT) and send
// their notifications to the parent as a person's input gives them: a click sets the focus
// first, then a button notifies BN_CLICKED; typed characters and SetWindowText change an edit
// and notify EN_CHANGE; arrows in a drop-down list change its choice with CBN_SELCHANGE.
// Programmatic selection and checking never notify.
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
  Tabs,      // the sheet's tab strip: a click on a tab sends PSM_SETCURSEL to the parent
};

// Creates a visible control; style adds WS_GROUP, WS_TABSTOP, WS_DISABLED or CBS_SORT (0x0100)
// for a combo.
HWND CreateControl(HWND parent, Ctl kind, int id, const char* text, int x, int y, int cx, int cy,
                   DWORD style = 0);

// The swatch's colour (drawn as its face).
void SetSwatchColor(HWND swatch, COLORREF color);
COLORREF GetSwatchColor(HWND swatch);
// The swatch's highlight (the focus sets it; the page clears the others').
void SetSwatchSelected(HWND swatch, bool selected);
bool IsSwatchSelected(HWND swatch);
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
