// The dialogs' controls: each kind is a window of the platform's class with its styles, and
// the colour swatch draws, highlights and tells its parent of a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/controls.h"

namespace zu::test {
namespace {

using zu::dialogs::Ctl;

// Creates the dialogs' controls on a small popup parent and checks their window class, style bits,
// drawing and notifications. The parent's window procedure appends the messages of interest to a
// global list, which the click test compares in order of arrival, and it passes owner-draw
// requests to the code under test, without which a swatch would stay unpainted. Colours are
// checked by capturing the parent and reading single pixels.
struct Heard {
  UINT msg;
  int code;  // WM_COMMAND: the notification; the swatch's click: the id
};
// Global because the window procedure has no way to the fixture; SetUp empties it after the parent
// exists, so messages from the creation do not count.
std::vector<Heard> g_heard;

// Swatch clicks are answered with 1 and go no further, while WM_COMMAND is noted and still reaches
// DefWindowProc. A draw request that DrawOwnerItem declines falls through as well.
LRESULT ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == zu::dialogs::kSwatchClick) {
    g_heard.push_back({m, static_cast<int>(w)});
    return 1;
  }
  if (m == WM_COMMAND) g_heard.push_back({m, HIWORD(w)});
  if (m == WM_DRAWITEM && zu::dialogs::DrawOwnerItem(reinterpret_cast<const DRAWITEMSTRUCT*>(l))) return TRUE;
  return DefWindowProc(h, m, w, l);
}

class DialogControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = &ParentProc;
    wc.lpszClassName = "DialogControlsParent";
    RegisterClass(&wc);
    parent_ = CreateWindowEx(0, "DialogControlsParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 120, 60, 0, 0, 0, nullptr);
    g_heard.clear();
  }
  void TearDown() override {
    if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
    // Works off what the destroyed window left in the queue before the next test starts.
    HostPumpMessages();
  }
  // Pumps messages first so that pending painting is done, then captures twice: once without a
  // buffer for the size, once for the pixels. In a capture 120 wide, (13, 22) is entry 22 * 120 +
  // 13 = 2653. A failed capture gives 0xFFFFFFFF, which equals no 0x00RRGGBB colour.
  DWORD Pixel(int x, int y) {
    HostPumpMessages();
    int w = 0, h = 0;
    HostCaptureWindow(parent_, nullptr, 0, &w, &h);
    std::vector<DWORD> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (px.empty() || HostCaptureWindow(parent_, px.data(), static_cast<int>(px.size()), &w, &h) <= 0) return 0xFFFFFFFF;
    return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
  HWND parent_ = 0;
};

}  // namespace

// The radio button appears twice because its tab stop depends on WS_GROUP: the first of a group
// has one, the others do not.
TEST_F(DialogControlsTest, EachKindIsAWindowOfThePlatformsClassWithItsStyles) {
  struct Case {
    Ctl kind;
    DWORD style;
    const char* cls;
    // A mask of 0 with type 0 holds for whatever style is found, so those rows rely on the class
    // name and the other bits.
    DWORD typeMask, type;  // the class's type bits
    DWORD set, clear;      // further bits present and absent
  };
  const Case cases[] = {
      {Ctl::Label, 0, "Static", SS_TYPEMASK, SS_LEFT, 0, WS_TABSTOP},
      {Ctl::Icon, 0, "Static", SS_TYPEMASK, SS_ICON, 0, WS_TABSTOP},
      {Ctl::Edit, WS_GROUP, "Edit", 0, 0, WS_TABSTOP | WS_GROUP, ES_READONLY},
      {Ctl::ReadOnly, 0, "Edit", 0, 0, WS_TABSTOP | ES_READONLY, 0},
      {Ctl::Push, 0, "Button", BS_TYPEMASK, BS_PUSHBUTTON, WS_TABSTOP, 0},
      {Ctl::DefPush, 0, "Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, WS_TABSTOP, 0},
      {Ctl::Check, 0, "Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP, 0},
      {Ctl::Radio, WS_GROUP, "Button", BS_TYPEMASK, BS_AUTORADIOBUTTON, WS_TABSTOP | WS_GROUP, 0},
      {Ctl::Radio, 0, "Button", BS_TYPEMASK, BS_AUTORADIOBUTTON, 0, WS_TABSTOP},
      {Ctl::Group, 0, "Button", BS_TYPEMASK, BS_GROUPBOX, 0, WS_TABSTOP},
      {Ctl::Swatch, 0, "Button", BS_TYPEMASK, BS_OWNERDRAW, WS_TABSTOP, 0},
      {Ctl::Combo, CBS_SORT, "ComboBox", 0x3, CBS_DROPDOWNLIST, CBS_SORT | WS_TABSTOP, WS_VSCROLL},
      {Ctl::Combo, 0, "ComboBox", 0x3, CBS_DROPDOWNLIST, 0, CBS_SORT},
      {Ctl::List, LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL, "ListBox", 0, 0,
       LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL | WS_TABSTOP, LBS_MULTIPLESEL},
      {Ctl::List, LBS_MULTIPLESEL, "ListBox", 0, 0, LBS_MULTIPLESEL, LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL},
      {Ctl::HScroll, 0, "ScrollBar", SBS_VERT, SBS_HORZ, WS_TABSTOP, 0},
      {Ctl::Tabs, 0, "SysTabControl32", 0, 0, 0, 0},
  };
  int id = 100;
  for (const Case& c : cases) {
    HWND h = zu::dialogs::CreateControl(parent_, c.kind, ++id, "", 2, 2, 60, 20, c.style);
    ASSERT_NE(h, HWND{}) << id;
    char cls[32] = {};
    GetClassName(h, cls, sizeof cls);
    EXPECT_EQ(std::string(cls), c.cls) << id;
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    EXPECT_EQ(style & c.typeMask, c.type) << id;
    EXPECT_EQ(style & c.set, c.set) << id;
    EXPECT_EQ(style & c.clear, 0u) << id;
    EXPECT_TRUE(style & WS_VISIBLE) << id;
    EXPECT_EQ(GetDlgCtrlID(h), id);
    DestroyWindow(h);
  }
}

TEST_F(DialogControlsTest, ASwatchShowsItsColourAndTheInvertedBandWhileSelected) {
  HWND s = zu::dialogs::CreateControl(parent_, Ctl::Swatch, 403, "", 10, 10, 22, 24);
  ASSERT_NE(s, HWND{});
  // RGB puts red in the low byte, while the captured pixels hold it in the high one, hence
  // 0xFF0000 in the table.
  zu::dialogs::SetSwatchColor(s, RGB(255, 0, 0));
  EXPECT_EQ(zu::dialogs::GetSwatchColor(s), RGB(255, 0, 0));
  struct Spot {
    int dx, dy;
    DWORD plain, selected;  // 0x00RRGGBB
  };
  const Spot spots[] = {
      {0, 12, 0x000000, 0x000000},   // the frame
      {3, 12, 0xFF0000, 0x00FFFF},   // the band, inverted while selected
      {11, 12, 0xFF0000, 0xFF0000},  // the middle keeps the colour
  };
  // The last round goes back to unselected, to prove that the band returns from 0x00FFFF to the
  // plain red.
  for (bool selected : {false, true, false}) {
    zu::dialogs::SetSwatchSelected(s, selected);
    EXPECT_EQ(zu::dialogs::IsSwatchSelected(s), selected);
    for (const Spot& p : spots)
      EXPECT_EQ(Pixel(10 + p.dx, 10 + p.dy), selected ? p.selected : p.plain) << p.dx << (selected ? " selected" : "");
  }
}

// The parent must hear of the click before the edit loses the focus, and of BN_CLICKED last.
TEST_F(DialogControlsTest, ASwatchClickIsToldBeforeTheFocusMovesAndTheFocusSelectsIt) {
  HWND edit = zu::dialogs::CreateControl(parent_, Ctl::Edit, 10, "", 40, 10, 60, 20);
  HWND s = zu::dialogs::CreateControl(parent_, Ctl::Swatch, 405, "", 10, 10, 22, 24);
  SetFocus(edit);
  // Drops the notifications that giving the edit the focus has caused, so the list starts with the
  // click.
  g_heard.clear();
  HostClick(s, 0, 5, 5);
  // At least three, because other notifications may come between; the checks pin the first two and
  // the last.
  ASSERT_GE(g_heard.size(), 3u);
  EXPECT_EQ(g_heard[0].msg, zu::dialogs::kSwatchClick);
  EXPECT_EQ(g_heard[0].code, 405);
  EXPECT_EQ(g_heard[1].code, EN_KILLFOCUS);  // the edit's, as the swatch takes the focus
  EXPECT_EQ(g_heard.back().code, BN_CLICKED);
  EXPECT_EQ(GetFocus(), s);
  EXPECT_TRUE(zu::dialogs::IsSwatchSelected(s));
  // Programmatic checking of a swatch changes nothing and tells nobody.
  g_heard.clear();
  SendMessage(s, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessage(s, BM_GETCHECK, 0, 0), 0);
  EXPECT_TRUE(g_heard.empty());
}

}  // namespace zu::test
