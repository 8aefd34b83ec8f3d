// The dialog manager's and the controls' shared internals.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/resfile.h"
#include "platform/user/dialogmgr.h"
#include "platform/user/user_p.h"

namespace zu::user {

// Registers "#32770" and the control classes (once).
void EnsureDialogClasses();
void EnsureControlClasses();
void EnsureTabClass();

// The dialog's font (0 for a window that is not a dialog) and its base units in pixels.
HFONT DialogFont(HWND dlg);
SIZE DialogBaseUnits(HWND dlg);
bool IsDialog(HWND h);


// The theme: fixed colours and the common shapes.
COLORREF SysColor(int index);
void FillSolid(HDC dc, const RECT& rc, COLORREF c);
void FrameSolid(HDC dc, const RECT& rc, COLORREF c);
void Edge3D(HDC dc, RECT rc, bool sunken);
void FocusRect(HDC dc, const RECT& rc);
// Draws a control text with its mnemonic underlined; grey when disabled.
void DrawLabel(HDC dc, const std::string& text, RECT rc, UINT format, bool enabled);
// The mnemonic letter of a text ("&File" → 'f'), 0 when it has none.
char Mnemonic(const std::string& text);

// The notification a control sends its parent.
void Notify(HWND ctl, int code);

// Registers a control class of the platform's own (once: a class already there is kept).
void RegisterControlClass(const char* name, WNDPROC proc, UINT style);

// The font a control draws with: its own (WM_SETFONT), else its dialog's, else the GUI font.
HFONT ControlFont(HWND ctl, HFONT own);

// A window's WM_PAINT: BeginPaint, the font selected (none for 0) and the client rectangle;
// leaving the scope puts the font back and ends the paint. dc is 0 when nothing is painted.
struct ControlPaint {
  HWND h;
  PAINTSTRUCT ps{};
  HDC dc;
  HGDIOBJ oldFont{};
  RECT rc{};
  ControlPaint(HWND hwnd, HFONT font);
  ~ControlPaint();
  ControlPaint(const ControlPaint&) = delete;
  ControlPaint& operator=(const ControlPaint&) = delete;
};

}  // namespace zu::user
