// The window platform: window classes and windows, messages and the loop, input, scroll
// bars, timers, menus, cursors, the clipboard, message boxes, automation and capture.
//
// The Windows functions are declared with C linkage in include/zodorodu_user.h (every one
// of them is exported for hosts); this header adds what the layer's own modules need.
#pragma once

#include <zodorodu_gdi.h>
#include <zodorodu_user.h>

#include <cairo.h>

#include <functional>

namespace zu::user {

// The clock behind message times, timers and double clicks, in milliseconds: a monotonic
// clock plus whatever HostAdvanceClock added.
DWORD Now();

// Runs once, for the next window CreateWindowEx makes, right after the window exists and
// before it gets WM_NCCREATE; the framework attaches its window objects here.
using CreationHook = void (*)(HWND hwnd, void* data);
void SetCreationHook(CreationHook hook, void* data);

// The pre-translation a host's loop applies to each message (ZUfilterdllmsg): HostPumpMessages
// and the Host* input calls give every message to it first and skip the ones it handled.
// Null removes it.
using MessageFilter = bool (*)(MSG* msg);
void SetMessageFilter(MessageFilter filter);

// A modal loop on window `modal`: runs the modal hook (see HostSetModalHook), then
// dispatches messages until EndModalLoop(modal, …) is called, the window is destroyed,
// WM_QUIT arrives (it is posted again) or nothing is left to wait for; the last three answer
// defaultResult. `filter` (optional) sees every message first and may swallow it by
// answering true, as a dialog's IsDialogMessage does. With `disableOwner` the owner window
// is disabled for the loop's time.
INT_PTR RunModalLoop(HWND modal, UINT kind, INT_PTR defaultResult,
                     const std::function<bool(MSG*)>& filter = {}, bool disableOwner = true);
// Ends the innermost loop running on `modal`; false when none runs on it.
bool EndModalLoop(HWND modal, INT_PTR result);

// The popup menu TrackPopupMenu is showing now (0 when none): the framework finds the
// owner-drawn item of a WM_MEASUREITEM in it.
HMENU TrackedMenu();

// Asks a window what input it wants, as the dialog manager does: WM_GETDLGCODE with the
// message record in lParam (and its key in wParam); 0 for a bad window.
UINT QueryDlgCode(HWND hwnd, const MSG* msg);

// Renders a window and its visible children (scroll bars included) into a new RGB24 image
// surface of the window's size; null for a bad handle. The caller destroys it.
cairo_surface_t* RenderWindow(HWND hwnd);

// Destroys every window, timer, menu, cursor and the clipboard's data, as at the end of a
// process (tests use it between cases).
void ResetForTests();

}  // namespace zu::user
