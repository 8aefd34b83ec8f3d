// The link to a real display. The window layer keeps every window's pixels in its own
// surfaces; a display, when one is chosen at start-up, shows the top-level windows from them
// and feeds a person's input back as messages. The display module above installs a starter;
// without one (or when it answers null) the layer is headless.
#pragma once

#include <zodorodu_user.h>

#include "platform/kernel/resfile.h"

namespace zu::user {

class DisplayLink {
 public:
  virtual ~DisplayLink() = default;
  // A top-level window was shown or hidden, moved or resized, renamed, or is being destroyed.
  virtual void Shown(HWND top, bool shown) = 0;
  virtual void Placed(HWND top) = 0;
  virtual void Renamed(HWND top) = 0;
  virtual void Destroyed(HWND top) = 0;
  // A modal loop (dialog, message box, sheet) starts or ends on a top-level window: it has
  // the keyboard focus while it runs.
  virtual void Modal(HWND top, bool modal) = 0;
  // Pixels of `top` changed inside `rc` (window coordinates): copied out before the next wait.
  virtual void Changed(HWND top, const RECT& rc) = 0;
  // Sends what changed, then waits up to `ms` milliseconds (-1: without end) for input and
  // turns what arrived into messages. False when the display is gone.
  virtual bool Wait(long long ms) = 0;
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  virtual unsigned long NativeWindow(HWND top) = 0;
  // The cursor a person sees from now on: `key` names it (0: hidden); a standard cursor
  // comes with its IDC_ number, a resource cursor with its image (valid for this call).
  virtual void CursorChanged(HCURSOR key, unsigned standard, const kernel::CursorImage* image) {}
  // The pointer goes to `top` alone (a capture or an open popup menu); 0 gives it back.
  virtual void Grab(HWND top) {}
  // The keyboard goes to `top` alone wherever the pointer is (an open popup menu); 0 gives
  // it back.
  virtual void GrabKeyboard(HWND top) {}
};

using DisplayStarter = DisplayLink* (*)();
void SetDisplayStarter(DisplayStarter starter);
// The display chosen at start-up (the starter runs once, on first use); null when headless
// or after the display went away.
DisplayLink* Display();
// The display is gone: the layer is headless from now on. The link stays owned by its module.
void DropDisplay();

// A key a person pressed or released, as HostKey, with the scan code and extended bit of
// the real key in lParam.
bool PersonKey(UINT virtKey, bool down, UINT scanCode, bool extended);
// The real state of a key, learned from the display without a key event: its down bit,
// or the toggle of a lock key.
void PersonKeyState(UINT virtKey, bool down);
void PersonKeyToggle(UINT virtKey, bool on);
// The display gave a top-level window the keyboard, or took it away: WM_ACTIVATE, and the
// focus back on the control that had it last.
void PersonActivate(HWND top, bool active);

void Debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zu::user
