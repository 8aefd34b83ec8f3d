/*
 * Checks that X keysyms translate to the expected Windows virtual keys and extended-key flag, from
 * a table of cases, and that a keysym with no virtual key gives 0 and a cleared flag.
 */
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "platform/display/keymap.h"

namespace {

struct KeyCase {
  unsigned long sym;
  UINT vk;
  bool extended;
};

TEST(Keymap, KeysymsGiveTheirVirtualKeysAndExtendedBit) {
  const KeyCase cases[] = {
      {XK_a, 'A', false},          {XK_Z, 'Z', false},          {XK_0, '0', false},
      {XK_9, '9', false},          {XK_F1, VK_F1, false},       {XK_F12, VK_F1 + 11, false},
      {XK_Left, VK_LEFT, true},    {XK_Next, VK_NEXT, true},    {XK_Delete, VK_DELETE, true},
      {XK_KP_Left, VK_LEFT, false}, {XK_KP_5, VK_NUMPAD0 + 5, false}, {XK_KP_Enter, VK_RETURN, true},
      {XK_KP_Divide, VK_DIVIDE, true}, {XK_Return, VK_RETURN, false}, {XK_Tab, VK_TAB, false},
      {XK_ISO_Left_Tab, VK_TAB, false}, {XK_BackSpace, VK_BACK, false}, {XK_space, VK_SPACE, false},
      {XK_Shift_R, VK_SHIFT, false}, {XK_Control_R, VK_CONTROL, true}, {XK_Alt_L, VK_MENU, false},
      {XK_Escape, VK_ESCAPE, false}, {XK_Caps_Lock, VK_CAPITAL, false},
  };
  for (const KeyCase& c : cases) {
    // Goes in as the opposite of the expected flag, so a call that left it untouched would fail:
    // for XK_Left it enters false and must come back true.
    bool ext = !c.extended;
    EXPECT_EQ(zu::display::VirtualKey(c.sym, &ext), c.vk) << std::hex << c.sym;
    EXPECT_EQ(ext, c.extended) << std::hex << c.sym;
  }
  bool ext = true;
  EXPECT_EQ(zu::display::VirtualKey(XK_eacute, &ext), 0u);
  EXPECT_FALSE(ext);
}

}  // namespace
