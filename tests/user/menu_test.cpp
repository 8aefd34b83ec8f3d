/*
 * Builds menus and runs them through TrackPopupMenu, checking the item calls, the way an item is
 * chosen and the look of the result. TrackPopupMenu does not return until its modal loop ends, so
 * a test first installs a modal hook, which is called with the menu window and sends it keys,
 * commands or clicks. The choice comes back as the return value with TPM_RETURNCMD, and otherwise
 * as a WM_COMMAND in the owner's log. State that hooks need is kept in globals or statics, because
 * a hook is a plain function.
 */
#include "user_fixture.h"

#include <cairo.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using Menus = UserTest;

TEST_F(Menus, ItemsStatesAndSubmenus) {
  HMENU sub = CreatePopupMenu();
  // Above the range of 16-bit command ids, so a handle can't be taken for one.
  ASSERT_GT(sub, 0xFFFFu);
  AppendMenu(sub, MF_STRING, 201, "Inner");
  HMENU m = CreatePopupMenu();
  ASSERT_TRUE(AppendMenu(m, MF_STRING, 101, "&First"));
  ASSERT_TRUE(AppendMenu(m, MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(AppendMenu(m, MF_POPUP, static_cast<UINT_PTR>(sub), "Sub"));
  // Inserting at 0 moves the others down: Zero 0, First 1, the separator 2 and Sub 3, the
  // positions used below.
  ASSERT_TRUE(InsertMenu(m, 0, MF_BYPOSITION | MF_STRING, 100, "Zero"));
  EXPECT_EQ(GetMenuItemCount(m), 4);
  EXPECT_EQ(GetMenuItemID(m, 0), 100u);
  EXPECT_EQ(GetMenuItemID(m, 2), 0u);                      // separator
  EXPECT_EQ(GetMenuItemID(m, 3), static_cast<UINT>(-1));  // popup
  EXPECT_EQ(GetMenuItemID(m, 9), static_cast<UINT>(-1));
  EXPECT_EQ(GetSubMenu(m, 3), sub);
  EXPECT_EQ(GetSubMenu(m, 0), 0u);
  // By command reaches into submenus.
  EXPECT_EQ(CheckMenuItem(m, 201, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
  EXPECT_EQ(CheckMenuItem(m, 201, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
  EXPECT_EQ(CheckMenuItem(m, 999, MF_CHECKED), static_cast<DWORD>(-1));
  EXPECT_EQ(EnableMenuItem(m, 101, MF_GRAYED), MF_ENABLED);
  EXPECT_TRUE(GetMenuState(m, 101, MF_BYCOMMAND) & MF_GRAYED);
  // The count is in the high byte; the submenu has one item, so the shift yields 1.
  EXPECT_EQ(GetMenuState(m, 3, MF_BYPOSITION) >> 8, 1u);  // a popup tells its item count
  char buf[16];
  // The length counts the ampersand but not the closing zero: "&First" is 6.
  EXPECT_EQ(GetMenuString(m, 101, buf, sizeof buf, MF_BYCOMMAND), 6);
  EXPECT_STREQ(buf, "&First");
  // A menu that contained itself would make a loop for whatever walks down into submenus.
  EXPECT_FALSE(AppendMenu(m, MF_POPUP, static_cast<UINT_PTR>(m), "self"));
  EXPECT_FALSE(AppendMenu(m, MF_POPUP, 0x7FFFFFF5u, "stale"));
  EXPECT_TRUE(DestroyMenu(m));
  EXPECT_FALSE(IsMenu(sub));  // destroyed with its parent
  EXPECT_FALSE(DestroyMenu(m));
  EXPECT_EQ(GetMenuItemCount(m), -1);
  EXPECT_FALSE(AppendMenu(m, MF_STRING, 1, "x"));
}

TEST_F(Menus, DeleteDestroysASubmenuRemoveKeepsIt) {
  HMENU m = CreatePopupMenu();
  HMENU a = CreatePopupMenu(), b = CreatePopupMenu();
  AppendMenu(m, MF_POPUP, static_cast<UINT_PTR>(a), "A");
  AppendMenu(m, MF_POPUP, static_cast<UINT_PTR>(b), "B");
  // B moves up to position 0 when A is taken out, so the delete below at the same position hits B.
  EXPECT_TRUE(RemoveMenu(m, 0, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(a));
  EXPECT_TRUE(DeleteMenu(m, 0, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(b));
  EXPECT_EQ(GetMenuItemCount(m), 0);
  EXPECT_FALSE(DeleteMenu(m, 0, MF_BYPOSITION));
  // Once removed, A belongs to no menu and has to be destroyed on its own.
  DestroyMenu(a);
  DestroyMenu(m);
}

// The script for PickHook and what it saw: a test fills in sendId, keys and paint before it opens
// the menu, and reads kind and seenMenu afterwards.
struct Pick {
  UINT sendId = 0;
  std::vector<UINT> keys;
  HMENU seenMenu = 0;
  UINT kind = 0;
  bool paint = false;
};
Pick g_pick;

// Runs while the menu is open. It notes the kind of loop and the menu shown, then paints if asked,
// sends the keys and last the command; a sendId of 0 sends no command.
void PickHook(HWND modal, UINT kind, void*) {
  g_pick.kind = kind;
  g_pick.seenMenu = static_cast<HMENU>(SendMessage(modal, MN_GETHMENU, 0, 0));
  // Has to come before the keys and the command, since either may close the window unpainted.
  if (g_pick.paint) HostPumpMessages();
  for (UINT k : g_pick.keys) SendMessage(modal, WM_KEYDOWN, k, 0);
  if (g_pick.sendId) SendMessage(modal, WM_COMMAND, g_pick.sendId, 0);
}

class PopupMenus : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    // The script is global, so what an earlier test left in it must go.
    g_pick = {};
    owner = Top();
    menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 301, "One");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_GRAYED, 302, "Two");
    AppendMenu(menu, MF_STRING, 303, "Three");
    HostPumpMessages();
  }
  void TearDown() override {
    DestroyMenu(menu);
    UserTest::TearDown();
  }
  std::vector<WPARAM> Commands() {
    std::vector<WPARAM> out;
    for (const Rec& r : Of(WM_COMMAND))
      if (r.hwnd == owner) out.push_back(r.wp);
    return out;
  }
  HWND owner = 0;
  HMENU menu = 0;
};

TEST_F(PopupMenus, ChoiceThroughTheHookArrivesAsCommand) {
  g_pick.sendId = 303;
  HostSetModalHook(PickHook, nullptr);
  log.clear();
  ASSERT_TRUE(TrackPopupMenu(menu, TPM_RIGHTBUTTON, 50, 60, 0, owner, nullptr));
  EXPECT_EQ(g_pick.kind, static_cast<UINT>(HOST_MODAL_POPUPMENU));
  EXPECT_EQ(g_pick.seenMenu, menu);
  // The command is posted to the owner, so it reaches the log only when messages are pumped after
  // the menu has closed.
  HostPumpMessages();
  // The high word is 0 for a command from a menu.
  EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(303, 0)});
  EXPECT_EQ(Msgs(owner, {WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP}),
            (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP}));
}

TEST_F(PopupMenus, ReturnCmdAnswersInsteadOfCommand) {
  g_pick.sendId = 301;
  HostSetModalHook(PickHook, nullptr);
  log.clear();
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 301);
  HostPumpMessages();
  EXPECT_TRUE(Commands().empty());
}

TEST_F(PopupMenus, WithoutHookOrChoiceTheMenuIsDismissed) {
  log.clear();
  // No hook is set yet, so nobody can choose: the call must end with 0 and not wait for input.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
  g_pick.sendId = 302;  // grayed: cannot be chosen, so the loop runs out
  HostSetModalHook(PickHook, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
  HostPumpMessages();
  EXPECT_TRUE(Commands().empty());
  EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, 0x7FFFFFF7u, nullptr));  // bad owner
  EXPECT_FALSE(TrackPopupMenu(0x7FFFFFF7u, 0, 0, 0, 0, owner, nullptr));
}

TEST_F(PopupMenus, ItemsOfSubmenusCanBeChosen) {
  HMENU sub = CreatePopupMenu();
  AppendMenu(sub, MF_STRING, 501, "Deep");
  AppendMenu(menu, MF_POPUP, static_cast<UINT_PTR>(sub), "More");
  // The submenu is not opened here; a command sent to the first window finds the item by its id at
  // a deeper level.
  g_pick.sendId = 501;
  HostSetModalHook(PickHook, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 501);
}

TEST_F(PopupMenus, KeyboardSkipsSeparatorsAndChooses) {
  // The separator is skipped but the grayed item takes a step: One, Two, Three. Were Two skipped
  // as well, the third Down would go past Three and Enter would not give 303.
  g_pick.keys = {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN};  // One, (separator), Two (grayed), Three
  HostSetModalHook(PickHook, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 303);
  g_pick.keys = {VK_ESCAPE};
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
}

// Injects real key strokes and does not send messages to the menu window, so the routing of keys
// is tested too.
void StrokeHook(HWND, UINT, void*) {
  HostKeyStroke(VK_DOWN);
  HostKeyStroke(VK_RETURN);
}

TEST_F(PopupMenus, KeyStrokesGoToTheOpenMenu) {
  // The owner has the focus and would get the keys if the open menu did not take them.
  SetFocus(owner);
  HostSetModalHook(StrokeHook, nullptr);
  log.clear();
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 301);
  EXPECT_EQ(Count(owner, WM_KEYDOWN), 0);
}

// Gives the hook the owner's handle, which it can't reach through the fixture.
HWND g_owner;
void ClickOutsideHook(HWND, UINT, void*) { HostClick(g_owner, 0, 5, 5); }

TEST_F(PopupMenus, ClickElsewhereDismisses) {
  g_owner = owner;
  HostSetModalHook(ClickOutsideHook, nullptr);
  log.clear();
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
  EXPECT_EQ(Count(owner, WM_LBUTTONDOWN), 0);  // the click only closed the menu
}

TEST_F(PopupMenus, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
  // The item data is this pointer itself, so the check at the end compares addresses and not text.
  static const char* kData = "point info";
  HMENU od = CreatePopupMenu();
  AppendMenu(od, MF_OWNERDRAW, 401, kData);
  AppendMenu(od, MF_OWNERDRAW, 402, kData);
  handler = [](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (m == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      mis->itemWidth = 90;
      mis->itemHeight = 30;
      return TRUE;
    }
    return std::nullopt;
  };
  // Holds copies, because the structure behind lParam belongs to the sender and is good only while
  // the message is handled.
  std::vector<DRAWITEMSTRUCT> drawn;
  // The new handler keeps a copy of the old one for the other messages; a reference to `handler`
  // would make it call itself without end.
  auto base = handler;
  handler = [&drawn, base](HWND h, UINT m, WPARAM w, LPARAM lp) -> std::optional<LRESULT> {
    if (m == WM_DRAWITEM) {
      drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
      return TRUE;
    }
    return base(h, m, w, lp);
  };
  // Without a paint before the choice, the menu would close with no WM_DRAWITEM sent.
  g_pick.paint = true;
  g_pick.sendId = 402;
  HostSetModalHook(PickHook, nullptr);
  log.clear();
  EXPECT_EQ(TrackPopupMenu(od, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 402);
  auto measured = Of(WM_MEASUREITEM);
  ASSERT_EQ(measured.size(), 2u);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].CtlType, static_cast<UINT>(ODT_MENU));
  EXPECT_EQ(drawn[1].itemID, 402u);
  EXPECT_EQ(static_cast<HMENU>(drawn[0].hwndItem), od);
  EXPECT_NE(drawn[0].hDC, 0u);
  EXPECT_EQ(drawn[0].rcItem.bottom - drawn[0].rcItem.top, 30);
  // The second item begins where the first ends, with no gap or overlap.
  EXPECT_EQ(drawn[1].rcItem.top, drawn[0].rcItem.bottom);
  EXPECT_EQ(reinterpret_cast<const char*>(drawn[0].itemData), kData);
  DestroyMenu(od);
}

}  // namespace

namespace {

// A menu of three levels: One, &More > (&Deep, &Inner > (&Last, &Least)), Three.
class Submenus : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    owner = Top();
    // Built from the innermost level outward, since a parent item needs the handle of its submenu.
    inner = CreatePopupMenu();
    AppendMenu(inner, MF_STRING, 601, "&Last");
    AppendMenu(inner, MF_STRING, 602, "L&east");
    sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 501, "&Deep");
    AppendMenu(sub, MF_POPUP, static_cast<UINT_PTR>(inner), "&Inner");
    menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 301, "One");
    AppendMenu(menu, MF_POPUP, static_cast<UINT_PTR>(sub), "&More");
    AppendMenu(menu, MF_STRING, 303, "Three");
    HostPumpMessages();
  }
  void TearDown() override {
    // This also destroys sub and inner, which hang below it.
    DestroyMenu(menu);
    // The stored steps may refer to locals of the finished test, so they are dropped.
    drive = nullptr;
    UserTest::TearDown();
  }
  // Runs the menu at (x, y) with `steps` done by the hook; the id chosen.
  int Run(std::function<void(HWND)> steps, int x = 100, int y = 100) {
    // The hook has no captures and finds the steps in the static `drive`. They run before
    // TrackPopupMenu returns, so steps that capture the caller's locals by reference are fine.
    drive = std::move(steps);
    HostSetModalHook([](HWND modal, UINT, void*) { drive(modal); }, nullptr);
    return TrackPopupMenu(menu, TPM_RETURNCMD, x, y, 0, owner, nullptr);
  }
  static void Keys(HWND modal, std::initializer_list<UINT> keys) {
    for (UINT k : keys) SendMessage(modal, WM_KEYDOWN, k, 0);
  }
  // The centre of item `i` of the window at `r`, on the screen.
  static POINT Item(const RECT& r, int i) { return POINT{(r.left + r.right) / 2, r.top + 3 + 19 * i + 9}; }
  static inline std::function<void(HWND)> drive;
  HWND owner = 0;
  HMENU menu = 0, sub = 0, inner = 0;
};

TEST_F(Submenus, KeysOpenAndCloseOneLevelAtATime) {
  struct Case {
    const char* what;
    std::vector<UINT> keys;
    int chosen;
  };
  // A submenu opens with its first item selected, and closing it returns to the item that opened
  // it. In the fifth case Left closes Inner with the selection on Inner, Up moves to Deep and
  // Enter gives 501. In the fourth, Esc returns to More and Down reaches Three, 303.
  const Case cases[] = {
      {"Right opens, Enter chooses in the submenu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, 501},
      {"three levels", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, 602},
      {"Enter on a submenu item opens it", {VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN}, 501},
      {"Esc closes one level: Down moves in the first again", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_DOWN, VK_RETURN}, 303},
      {"Left closes one level", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, 501},
      {"Left on the first level does nothing", {VK_DOWN, VK_LEFT, VK_RETURN}, 301},
      {"Right on a plain item does nothing", {VK_DOWN, VK_RIGHT, VK_RETURN}, 301},
      {"Esc twice closes the menu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE, VK_RETURN}, 0},
  };
  for (const Case& c : cases) {
    const std::vector<UINT> keys = c.keys;
    EXPECT_EQ(Run([&](HWND modal) {
                // Keys go to the first window even when a submenu is open; the menu passes them to
                // the deepest open level.
                for (UINT k : keys) SendMessage(modal, WM_KEYDOWN, k, 0);
              }),
              c.chosen)
        << c.what;
  }
}

TEST_F(Submenus, MnemonicsWorkInEveryLevel) {
  EXPECT_EQ(Run([](HWND m) {
              // The letter m opens More, i opens Inner and E picks Least, whose letter is a small
              // e, so case does not matter.
              for (char c : {'m', 'i', 'E'}) SendMessage(m, WM_CHAR, static_cast<WPARAM>(c), 0);
            }),
            602);
  // Two items share a letter: it moves on to the next of them, Enter chooses.
  AppendMenu(sub, MF_STRING, 503, "&Dull");
  // More opens with Deep selected, so the first d moves on to Dull (503) and a second one wraps
  // round to Deep (501).
  for (auto [letters, chosen] : {std::pair<const char*, int>{"md", 503}, {"mdd", 501}}) {
    // Static, so the lambda can read it without a capture; it is set anew in each round.
    static const char* typed;
    typed = letters;
    EXPECT_EQ(Run([](HWND m) {
                for (const char* c = typed; *c; ++c) SendMessage(m, WM_CHAR, static_cast<WPARAM>(*c), 0);
                SendMessage(m, WM_KEYDOWN, VK_RETURN, 0);
              }),
              chosen)
        << letters;
  }
}

TEST_F(Submenus, APointerThatRestsOpensTheSubmenuAfterTheDelayAndAClickChooses) {
  // Resting on "More", then a click where its submenu's first item is (level with it, right
  // of the menu): shorter than the delay, nothing is open there and the click closes the menu.
  for (auto [rest, chosen] : {std::pair<DWORD, int>{100, 0}, {500, 501}}) {
    static DWORD resting;
    resting = rest;
    EXPECT_EQ(Run([](HWND m) {
                RECT r;
                GetWindowRect(m, &r);
                // Items are 19 pixels high below a 3-pixel frame, so the centre of item 1 is 3 +
                // 19 + 9 = 31 below the top of the window.
                POINT more = Item(r, 1);
                // Turns screen coordinates into client ones: less the window's corner and one
                // pixel of border.
                HostMouseMove(m, more.x - r.left - 1, more.y - r.top - 1);
                HostAdvanceClock(resting);
                // Advancing the clock only makes the timer due; pumping lets it fire and open the
                // submenu.
                HostPumpMessages();
                // 20 pixels past the right edge, at the height of More. After 500 ms Deep is there
                // and gives 501; after 100 ms the click falls outside the menu and gives 0.
                HostClick(m, 0, r.right - r.left + 20, more.y - r.top - 1);
              }),
              chosen)
        << rest;
  }
  // A click on "More" opens it at once; the pointer passing over Three on its way into the
  // submenu leaves it open, and resting on Inner opens Inner beside it.
  EXPECT_EQ(Run([](HWND m) {
              RECT r;
              GetWindowRect(m, &r);
              POINT more = Item(r, 1), three = Item(r, 2);
              const int width = r.right - r.left;
              HostClick(m, 0, more.x - r.left - 1, more.y - r.top - 1);
              // The clock stands still during this move, so the pointer does not rest on Three
              // long enough to close the submenu.
              HostMouseMove(m, three.x - r.left - 1, three.y - r.top - 1);
              // The submenu's first item is level with More, so its second, Inner, is level with
              // Three.
              HostMouseMove(m, width + 20, three.y - r.top - 1);
              HostAdvanceClock(500);
              HostPumpMessages();
              // Two menu widths and 20 pixels to the right lies in the third window, whose first
              // item, Last, is level with Inner.
              HostClick(m, 0, 2 * width + 20, three.y - r.top - 1);
            }),
            601);
}

TEST_F(Submenus, ASubmenuThatDoesNotFitOpensToTheOtherSideOrUpward) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // At the right edge: it opens to the left of the menu.
  EXPECT_EQ(Run([](HWND m) {
              RECT r;
              GetWindowRect(m, &r);
              POINT more = Item(r, 1);
              SendMessage(m, WM_CHAR, 'm', 0);
              // The menu starts 130 pixels from the screen's right edge, too near for a second one
              // beside it, so Deep is looked for 20 pixels left of the menu.
              HostClick(m, 0, -20, more.y - r.top - 1);
            },
                sw - 130, 100),
            501);
  // Near the bottom: Inner (two items) opens upward from its item, its last item level with it.
  EXPECT_EQ(Run([](HWND m) {
              SendMessage(m, WM_CHAR, 'm', 0);
              SendMessage(m, WM_CHAR, 'i', 0);
              RECT r;
              GetWindowRect(m, &r);
              // Inner's item is the second of More, which is level with the first menu's second item.
              POINT innerItem = Item(r, 2);
              // The menu's top is at sh - 71, which puts the centre of Inner's item at sh - 71 + 3
              // + 38 + 9 = sh - 21. Opened downward, a second item would be centred at sh - 2 and
              // cut off. Opened upward, Least is at the height of the click, which gives 602; Last
              // there would give 601.
              HostClick(m, 0, r.right - r.left + 150, innerItem.y - r.top - 1);
            },
                100, sh - 3 * 19 - 4 - 10),
            602);
  // Every menu stays inside the screen, the first one too.
  EXPECT_EQ(Run([&](HWND m) {
              RECT r;
              GetWindowRect(m, &r);
              // The position asked for is 50 pixels beyond both edges, so the menu has to be moved
              // back to pass.
              EXPECT_LE(r.right, sw);
              EXPECT_LE(r.bottom, sh);
              EXPECT_GE(r.left, 0);
              Keys(m, {VK_ESCAPE});
            },
                sw + 50, sh + 50),
            0);
}

TEST_F(Submenus, ACommandOfAnyLevelArrivesAsTheHeadlessPathSendsIt) {
  // Sets the steps itself and does not use Run, which asks for the id as the return value and so
  // would send no command.
  drive = [](HWND m) { Keys(m, {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}); };
  HostSetModalHook([](HWND modal, UINT, void*) { drive(modal); }, nullptr);
  log.clear();
  ASSERT_TRUE(TrackPopupMenu(menu, 0, 50, 50, 0, owner, nullptr));
  HostPumpMessages();
  std::vector<WPARAM> commands;
  std::vector<WPARAM> inits;
  for (const Rec& r : log) {
    if (r.hwnd == owner && r.msg == WM_COMMAND) commands.push_back(r.wp);
    if (r.hwnd == owner && r.msg == WM_INITMENUPOPUP) inits.push_back(r.wp);
  }
  EXPECT_EQ(commands, std::vector<WPARAM>{MAKEWPARAM(501, 0)});
  // Each menu is announced when it opens, the outer one first; Inner stays closed and so is
  // absent.
  EXPECT_EQ(inits, (std::vector<WPARAM>{static_cast<WPARAM>(menu), static_cast<WPARAM>(sub)}));
}

TEST_F(Submenus, CheckMarksArrowsAndDisabledItemsAreDrawn) {
  CheckMenuItem(menu, 301, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(menu, 303, MF_BYCOMMAND | MF_GRAYED);
  std::string png = ::testing::TempDir() + "menu-marks.png";
  // Static, so the lambda without captures can reach the file name.
  static std::string path;
  path = png;
  Run([](HWND m) {
    // Lets the menu paint itself before its picture is taken.
    HostPumpMessages();
    HostCaptureWindowPNG(m, path.c_str());
    Keys(m, {VK_ESCAPE});
  });
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  // The stride is in bytes and may be more than four times the width, so the row is found before
  // the cast to 32-bit pixels. The mask drops the top byte and keeps the colour.
  auto px = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(d + y * stride)[x] & 0xFFFFFF; };
  // Pixels of a colour in a box of the picture.
  auto count = [&](int x0, int y0, int x1, int y1, auto pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pred(px(x, y));
    return n;
  };
  auto dark = [](uint32_t p) { return (p & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p >> 16) < 80; };
  // Equal channels in a middle range: this leaves out black text, the light background and any
  // tinted pixel.
  auto grey = [](uint32_t p) {
    const int r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r == g && g == b && r > 100 && r < 170;
  };
  const int w = cairo_image_surface_get_width(s);
  // The rows of the three items are 3 to 22, 22 to 41 and 41 to 60. Check marks are looked for in
  // the columns from 3 to 19, arrows in the last 16 before the right frame.
  EXPECT_GT(count(3, 3, 19, 22, dark), 3) << "the check mark of One";
  EXPECT_EQ(count(3, 22, 19, 41, dark), 0) << "More has none";
  EXPECT_GT(count(w - 16, 22, w - 3, 41, dark), 3) << "the arrow of More";
  EXPECT_EQ(count(w - 16, 3, w - 3, 22, dark), 0) << "One has none";
  EXPECT_GT(count(20, 41, w - 3, 60, grey), 5) << "Three is grey";
  // Grey pixels alone would not prove the item disabled if black text were drawn there too.
  EXPECT_EQ(count(20, 41, w - 3, 60, dark), 0) << "and not black";
  // The pixels behind `d` belong to the surface, so it is released only after the last count.
  cairo_surface_destroy(s);
}

}  // namespace
