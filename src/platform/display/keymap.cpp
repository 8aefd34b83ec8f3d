/*
 * Maps an X keysym to a virtual key without keeping state: runs of consecutive codes are computed
 * by offset, and single keys go through a switch. The display's key handler looks up the unshifted
 * keysym, then passes the key and its extended flag on, or sends no key event when the result is
 * 0.
 */
#include "platform/display/keymap.h"

#include <X11/keysym.h>

namespace zu::display {

UINT VirtualKey(unsigned long k, bool* extended) {
  bool ext = false;
  UINT vk = 0;
  // Each range relies on both sides counting up in step: XK_c is XK_a + 2, which gives 'C'. Either
  // letter case gives the capital's code.
  if (k >= XK_a && k <= XK_z) vk = static_cast<UINT>('A' + (k - XK_a));
  else if (k >= XK_A && k <= XK_Z) vk = static_cast<UINT>('A' + (k - XK_A));
  else if (k >= XK_0 && k <= XK_9) vk = static_cast<UINT>('0' + (k - XK_0));
  else if (k >= XK_F1 && k <= XK_F12) vk = static_cast<UINT>(VK_F1 + (k - XK_F1));
  else if (k >= XK_KP_0 && k <= XK_KP_9) vk = static_cast<UINT>(VK_NUMPAD0 + (k - XK_KP_0));
  else {
    switch (k) {
      // The extended flag is all that separates these keys from the keypad ones below, which share
      // their codes.
      case XK_Left: vk = VK_LEFT; ext = true; break;
      case XK_Right: vk = VK_RIGHT; ext = true; break;
      case XK_Up: vk = VK_UP; ext = true; break;
      case XK_Down: vk = VK_DOWN; ext = true; break;
      case XK_Home: vk = VK_HOME; ext = true; break;
      case XK_End: vk = VK_END; ext = true; break;
      case XK_Prior: vk = VK_PRIOR; ext = true; break;
      case XK_Next: vk = VK_NEXT; ext = true; break;
      case XK_Insert: vk = VK_INSERT; ext = true; break;
      case XK_Delete: vk = VK_DELETE; ext = true; break;
      // The keypad without NumLock: the navigation keys, not extended.
      case XK_KP_Left: vk = VK_LEFT; break;
      case XK_KP_Right: vk = VK_RIGHT; break;
      case XK_KP_Up: vk = VK_UP; break;
      case XK_KP_Down: vk = VK_DOWN; break;
      case XK_KP_Home: vk = VK_HOME; break;
      case XK_KP_End: vk = VK_END; break;
      case XK_KP_Prior: vk = VK_PRIOR; break;
      case XK_KP_Next: vk = VK_NEXT; break;
      case XK_KP_Insert: vk = VK_INSERT; break;
      case XK_KP_Delete: vk = VK_DELETE; break;
      case XK_KP_Multiply: vk = VK_MULTIPLY; break;
      case XK_KP_Add: vk = VK_ADD; break;
      case XK_KP_Subtract: vk = VK_SUBTRACT; break;
      case XK_KP_Decimal: vk = VK_DECIMAL; break;
      case XK_KP_Divide: vk = VK_DIVIDE; ext = true; break;
      // Same code as the main Enter; only the flag differs.
      case XK_KP_Enter: vk = VK_RETURN; ext = true; break;
      // X commonly reports Shift+Tab as XK_ISO_Left_Tab, so both must give Tab.
      case XK_Tab: case XK_ISO_Left_Tab: vk = VK_TAB; break;
      case XK_Return: vk = VK_RETURN; break;
      case XK_Escape: vk = VK_ESCAPE; break;
      case XK_Caps_Lock: vk = VK_CAPITAL; break;
      case XK_BackSpace: vk = VK_BACK; break;
      case XK_space: vk = VK_SPACE; break;
      // Both Shift keys give the same result, without the flag; the side is not reported here.
      case XK_Shift_L: case XK_Shift_R: vk = VK_SHIFT; break;
      case XK_Control_L: vk = VK_CONTROL; break;
      case XK_Control_R: vk = VK_CONTROL; ext = true; break;
      case XK_Alt_L: case XK_Meta_L: vk = VK_MENU; break;
      // AltGr usually arrives as XK_ISO_Level3_Shift and counts as the right Alt.
      case XK_Alt_R: case XK_Meta_R: case XK_ISO_Level3_Shift: vk = VK_MENU; ext = true; break;
      default: break;
    }
  }
  // The caller may pass null when it does not need the flag; an unmapped keysym reports false.
  if (extended) *extended = vk != 0 && ext;
  return vk;
}

}  // namespace zu::display
