#include "user_fixture.h"

#include <cstring>

namespace {

using Menus = UserTest;

TEST_F(Menus, ItemsStatesAndSubmenus) {
  HMENU sub = CreatePopupMenu();
  ASSERT_GT(sub, 0xFFFFu);
  AppendMenu(sub, MF_STRING, 201, "Inner");
  HMENU m = CreatePopupMenu();
  ASSERT_TRUE(AppendMenu(m, MF_STRING, 101, "&First"));
  ASSERT_TRUE(AppendMenu(m, MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(AppendMenu(m, MF_POPUP, static_cast<UINT_PTR>(sub), "Sub"));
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
  EXPECT_EQ(GetMenuState(m, 3, MF_BYPOSITION) >> 8, 1u);  // a popup tells its item count
  char buf[16];
  EXPECT_EQ(GetMenuString(m, 101, buf, sizeof buf, MF_BYCOMMAND), 6);
  EXPECT_STREQ(buf, "&First");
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
  EXPECT_TRUE(RemoveMenu(m, 0, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(a));
  EXPECT_TRUE(DeleteMenu(m, 0, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(b));
  EXPECT_EQ(GetMenuItemCount(m), 0);
  EXPECT_FALSE(DeleteMenu(m, 0, MF_BYPOSITION));
  DestroyMenu(a);
  DestroyMenu(m);
}

struct Pick {
  UINT sendId = 0;
  std::vector<UINT> keys;
  HMENU seenMenu = 0;
  UINT kind = 0;
  bool paint = false;
};
Pick g_pick;

void PickHook(HWND modal, UINT kind, void*) {
  g_pick.kind = kind;
  g_pick.seenMenu = static_cast<HMENU>(SendMessage(modal, MN_GETHMENU, 0, 0));
  if (g_pick.paint) HostPumpMessages();
  for (UINT k : g_pick.keys) SendMessage(modal, WM_KEYDOWN, k, 0);
  if (g_pick.sendId) SendMessage(modal, WM_COMMAND, g_pick.sendId, 0);
}

class PopupMenus : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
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
  HostPumpMessages();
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
  g_pick.sendId = 501;
  HostSetModalHook(PickHook, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 501);
}

TEST_F(PopupMenus, KeyboardSkipsSeparatorsAndChooses) {
  g_pick.keys = {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN};  // One, (separator), Two (grayed), Three
  HostSetModalHook(PickHook, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 303);
  g_pick.keys = {VK_ESCAPE};
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
}

void StrokeHook(HWND, UINT, void*) {
  HostKeyStroke(VK_DOWN);
  HostKeyStroke(VK_RETURN);
}

TEST_F(PopupMenus, KeyStrokesGoToTheOpenMenu) {
  SetFocus(owner);
  HostSetModalHook(StrokeHook, nullptr);
  log.clear();
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 301);
  EXPECT_EQ(Count(owner, WM_KEYDOWN), 0);
}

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
  std::vector<DRAWITEMSTRUCT> drawn;
  auto base = handler;
  handler = [&drawn, base](HWND h, UINT m, WPARAM w, LPARAM lp) -> std::optional<LRESULT> {
    if (m == WM_DRAWITEM) {
      drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
      return TRUE;
    }
    return base(h, m, w, lp);
  };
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
  EXPECT_EQ(drawn[1].rcItem.top, drawn[0].rcItem.bottom);
  EXPECT_EQ(reinterpret_cast<const char*>(drawn[0].itemData), kData);
  DestroyMenu(od);
}

}  // namespace
