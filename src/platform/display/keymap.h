// Virtual-key codes of X keysyms.
#pragma once

#include <zodorodu_display.h>
#include <zodorodu_user.h>

namespace zu::display {

// The virtual key of a keysym (the keysym of a key without modifiers), 0 for none;
// *extended tells whether the key is one of the extended keys (arrows, Insert, Delete,
// Home, End, PgUp, PgDn, right Control and Alt, keypad divide and Enter).
UINT VirtualKey(unsigned long keysym, bool* extended);

}  // namespace zu::display
