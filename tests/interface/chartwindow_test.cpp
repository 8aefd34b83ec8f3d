// The chart window under injected input: the focus frame, the size limits, fit to parent,
// notifications and their order, the dialog codes, the key table, mouse buttons and double
// clicks, hot spots and cursors.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "chartwindow_fixture.h"
#include "interface/registry.h"

namespace zu::test {

// The two scroll handlers are not virtual, so this map is what puts the recorders in place of the
// base handlers. Messages without an entry go on to the map of RBaseEnt. The map defines members
// of ProbeChart, so it has to stand in zu::test and not in the unnamed namespace below.
BEGIN_MESSAGE_MAP(ProbeChart, RBaseEnt)
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

using Calls = std::vector<std::string>;

// Builds the path of a capture kept for looking at by eye. The directory comes from ZU_TEST_TMP,
// or is /tmp when the variable is unset; getenv then returns null, which must not reach the
// std::string constructor.
std::string Png(const char* name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

}  // namespace

// Compares three captures of the same chart: without the focus, with it, and after losing it
// again. Equality of the first and third shows that the frame leaves nothing behind.
TEST_F(ChartWindowTest, TheFocusFrameIsDrawnInvertedAndRemovedWithTheFocus) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  // The parent takes the focus first, so that the reference capture cannot already contain the
  // frame.
  SetFocus(parent_);
  HostPumpMessages();
  const std::vector<DWORD> before = Capture(w);
  // The index arithmetic below assumes rows of 300 pixels and 200 rows, so a capture of another
  // size has to stop the test here.
  ASSERT_EQ(before.size(), 300u * 200u);

  SetFocus(w);
  HostPumpMessages();
  const std::vector<DWORD> focused = Capture(w);
  HostCaptureWindowPNG(w, Png("chartwindow_focus.png").c_str());
  ASSERT_EQ(focused.size(), before.size());
  // The edge pixels are the inverse of the image; the inside is untouched.
  for (int x : {0, 150, 299}) {
    // The complement also flips the top byte, which holds no colour, so the mask cuts it off
    // again. A white pixel 0xFFFFFF becomes 0xFF000000 and then 0, black.
    EXPECT_EQ(focused[x], ~before[x] & 0xFFFFFFu) << "top " << x;
    // Row 199 is the last one and starts at index 199 * 300 = 59700; with x = 299 this reaches
    // 59999, the last element.
    EXPECT_EQ(focused[199 * 300 + x], ~before[199 * 300 + x] & 0xFFFFFFu) << "bottom " << x;
  }
  for (int y : {0, 100, 199}) {
    EXPECT_EQ(focused[y * 300], ~before[y * 300] & 0xFFFFFFu) << "left " << y;
    EXPECT_EQ(focused[y * 300 + 299], ~before[y * 300 + 299] & 0xFFFFFFu) << "right " << y;
  }
  // Differences are counted and checked once, so a wrong fill gives one failure and not up to 198
  // * 298 = 59004 of them. The loops leave out the outermost row and column on each side, where
  // the frame lies.
  size_t insideChanged = 0;
  for (int y = 1; y < 199; ++y)
    for (int x = 1; x < 299; ++x) insideChanged += focused[y * 300 + x] != before[y * 300 + x];
  EXPECT_EQ(insideChanged, 0u);

  SetFocus(parent_);
  HostPumpMessages();
  EXPECT_EQ(Capture(w), before);
  // MakeChart empties the record at its end, so this list covers the whole test. It also shows
  // that giving the focus to the parent at the start sent no code, as the chart did not have it
  // yet.
  EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_SETFOCUS, ZUWN_KILLFOCUS}));
}

TEST_F(ChartWindowTest, WithoutTheFocusRectSettingGainingTheFocusChangesNoPixel) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  ZUnset(static_cast<int32_t>(w), ZUP_nFOCUSRECT, 0);
  // The image is rebuilt and painted before the reference capture, so that the later comparison
  // sees the effect of the focus alone and not that of the changed setting.
  ZUresetimage(static_cast<int32_t>(w), 0, 0);
  InvalidateRect(w, nullptr, FALSE);
  HostPumpMessages();
  const std::vector<DWORD> before = Capture(w);
  SetFocus(w);
  HostPumpMessages();
  EXPECT_EQ(Capture(w), before);
}

// Takes the directly painted picture as the reference and then switches the same chart to the
// memory bitmap, first without and then with keeping it. The reference must be captured before the
// loop, because the setting is never switched back.
TEST_F(ChartWindowTest, TheMemoryBitmapShowsWhatTheDirectPaintShows) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  const std::vector<DWORD> direct = Capture(w);
  for (int keep : {0, 1}) {
    ZUnset(h, ZUP_nMEMORYBITMAP, 1);
    ZUnset(h, ZUP_nKEEPMEMORYBITMAP, keep);
    ZUreinitialize(h);
    ZUresetimage(h, 0, 0);
    InvalidateRect(w, nullptr, FALSE);
    HostPumpMessages();
    EXPECT_EQ(Capture(w), direct) << "keep " << keep;
    // A second paint without a change copies the kept bitmap again.
    InvalidateRect(w, nullptr, FALSE);
    HostPumpMessages();
    EXPECT_EQ(Capture(w), direct) << "keep " << keep << ", second paint";
    // The handle outlives the paint only when keeping is on. With keep 0 it must be zero again
    // after both paints, although the bitmap was used for them.
    EXPECT_EQ(Object(w)->m_hMemoryBitmap != 0, keep == 1);
  }
}

TEST_F(ChartWindowTest, AWindowIsKeptAtFiftyByFiftyAtLeast) {
  HWND w = MakeChart(ZUOT_SGRAPH);
  ASSERT_NE(w, 0u);
  struct Case {
    int cx, cy, wantX, wantY;
  };
  // Each direction is limited by itself: 20 x 120 becomes 50 x 120, so only the short side grows.
  // The 60 x 60 row shows that a size above the limit passes unchanged, and 0 x 0 that an empty
  // size is raised too.
  const Case cases[] = {{20, 20, 50, 50}, {20, 120, 50, 120}, {120, 10, 120, 50}, {60, 60, 60, 60}, {0, 0, 50, 50}};
  for (const Case& c : cases) {
    MoveWindow(w, 5, 5, c.cx, c.cy, TRUE);
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, c.wantX) << c.cx << "x" << c.cy;
    EXPECT_EQ(r.bottom - r.top, c.wantY) << c.cx << "x" << c.cy;
  }
  // A move without a size is left alone.
  MoveWindow(w, 5, 5, 70, 70, TRUE);
  // SWP_NOSIZE makes the 10 x 10 given here meaningless. If the limit were applied regardless of
  // the flag, the width would become 50 instead of staying at 70.
  SetWindowPos(w, 0, 40, 40, 10, 10, SWP_NOSIZE | SWP_NOZORDER);
  RECT r{};
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right - r.left, 70);
  // The structure starts zeroed, so the two values of 50 can only have been written while the
  // message was handled.
  MINMAXINFO mmi{};
  SendMessage(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  EXPECT_EQ(mmi.ptMinTrackSize.x, 50);
  EXPECT_EQ(mmi.ptMinTrackSize.y, 50);
}

TEST_F(ChartWindowTest, FitToParentScalesThePageLocationToTheParentsClientArea) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  RECT pw{}, pc{};
  GetWindowRect(parent_, &pw);
  GetClientRect(parent_, &pc);
  // MoveWindow takes the outer size, while the test needs a client area of 400 x 310. The
  // difference between window and client size, which is the frame and caption, is therefore added
  // on both axes.
  MoveWindow(parent_, 0, 0, 400 + (pw.right - pw.left) - pc.right, 310 + (pw.bottom - pw.top) - pc.bottom, FALSE);
  GetClientRect(parent_, &pc);
  ASSERT_EQ(pc.right, 400);
  ASSERT_EQ(pc.bottom, 310);
  EXPECT_EQ(SendMessage(w, ZUWM_FITTOPARENT, 0, 0), 0);
  RECT r{};
  GetWindowRect(w, &r);
  POINT tl{r.left, r.top};
  // GetWindowRect gives screen coordinates, but the expected location (2, 2) is relative to the
  // parent's client area. Width and height need no conversion.
  ScreenToClient(parent_, &tl);
  EXPECT_EQ(tl.x, 2);
  EXPECT_EQ(tl.y, 2);
  // The result is 10 pixels smaller than the parent's client area in both directions: 400 - 10 =
  // 390 and 310 - 10 = 300.
  EXPECT_EQ(r.right - r.left, 390);
  EXPECT_EQ(r.bottom - r.top, 300);
  EXPECT_TRUE(SentNothing());

  // A page of width or height 0 counts as factor 1, with its debug message.
  ZUnset(static_cast<int32_t>(w), ZUP_nPAGEWIDTH, 0);
  SendMessage(w, ZUWM_FITTOPARENT, 0, 0);
  EXPECT_TRUE(SentOnly("ZODORODU.DLL ZUP_nPAGEWIDTH = 0."));
  GetWindowRect(w, &r);
  // The parent still has its 400 client pixels; only the page width differs. The chart is now 780
  // wide, exactly twice the 390 from before, and so wider than its parent.
  EXPECT_EQ(r.right - r.left, 780);
}

TEST_F(ChartWindowTest, ButtonsNotifyTheParentInOrderWithIdAndWindow) {
  HWND w = MakeChart(ZUOT_PIECHART, 42);
  ASSERT_NE(w, 0u);
  // With the popup menu allowed, the right click below could open it, and the menu would add to
  // the recorded sequence.
  ZUnset(static_cast<int32_t>(w), ZUP_nALLOWPOPUPMENU, 0);
  // A changed pie reinitializes at its next paint, which notifies; that is not under test.
  ZUreinitialize(static_cast<int32_t>(w));
  HostPumpMessages();
  host.clear();
  HostClick(w, 0, 100, 100);
  HostMouseMove(w, 120, 110);
  HostClick(w, 1, 120, 110);
  // The first click also brings the focus to the chart, and that code comes before the button's
  // own. The right click adds no second focus code, because the chart has the focus by then.
  EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_SETFOCUS, ZUWN_LBUTTONDOWN, ZUWN_LBUTTONUP, ZUWN_MOUSEMOVE,
                                        ZUWN_RBUTTONDOWN, ZUWN_RBUTTONUP}));
  for (const HostMsg& m : host) {
    EXPECT_EQ(m.id, 42u);
    EXPECT_EQ(static_cast<HWND>(m.lp), w);
  }
  EXPECT_EQ(GetFocus(), w);
}

TEST_F(ChartWindowTest, DoubleClicksRunTheSheetOutsideHotSpotsOnly) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  RBaseEnt* o = Object(w);
  int sheets = 0;
  // The hook counts property sheets and closes whatever opens from inside, so that the click that
  // opened it can return. It captures the local counter by reference; TearDown clears the hook
  // before the windows go.
  onModal = [&](HWND modal, UINT kind) {
    if (kind == HOST_MODAL_PROPERTYSHEET) ++sheets;
    HostEndModal(modal, IDCANCEL);
  };
  // Two clicks at one place with no clock advance between them make a double click. The second
  // press therefore arrives as ZUWN_LBUTTONDBLCLK instead of ZUWN_LBUTTONDOWN.
  HostClick(w, 0, 50, 50);
  HostClick(w, 0, 50, 50);
  EXPECT_EQ(sheets, 1);
  // The sheet takes the focus while it is up and gives it back.
  EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_SETFOCUS, ZUWN_LBUTTONDOWN, ZUWN_LBUTTONUP, ZUWN_KILLFOCUS,
                                        ZUWN_SETFOCUS, ZUWN_CUSTOMIZEDONE, ZUWN_LBUTTONDBLCLK, ZUWN_LBUTTONUP}));

  // On the main title's hot spot the sheet stays closed and the hit is reported.
  o->m_aGraphHotSpots.Add(0, 0, 5000, 1000, ZUHS_MAINTITLE, 0, 0);
  host.clear();
  // Moves the host's clock on, so that the next click starts a new pair and is not taken as the
  // continuation of the last one.
  HostAdvanceClock(2000);
  // The window is 300 x 200 pixels for 5000 x 5000 logical units. Pixel (150, 10) is therefore
  // logical (2500, 250), inside the title's spot, which reaches down to 1000.
  HostClick(w, 0, 150, 10);
  HostClick(w, 0, 150, 10);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_MAINTITLE);
  EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_LBUTTONDOWN, ZUWN_LBUTTONUP, ZUWN_LBUTTONDBLCLK, ZUWN_LBUTTONUP}));

  // The right button's double click only tests.
  host.clear();
  HostAdvanceClock(2000);
  ZUnset(static_cast<int32_t>(w), ZUP_nALLOWPOPUPMENU, 0);
  // Pixel row 150 is logical 3750, well below the title's spot, so the hit test has to replace the
  // title kept from the previous clicks by ZUHS_NONE.
  HostClick(w, 1, 150, 150);
  HostClick(w, 1, 150, 150);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_NONE);
  EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_RBUTTONDOWN, ZUWN_RBUTTONUP, ZUWN_RBUTTONDBLCLK, ZUWN_RBUTTONUP}));
}

// Interaction 2 still opens the sheet on a double click, although the same value keeps the keys
// from acting; interaction 3 does not open it. The three-dimensional graph refuses it even with
// customization allowed.
TEST_F(ChartWindowTest, DoubleClicksOpenNoSheetWithoutCustomizationOrOnTheThreeDimensionalGraph) {
  struct Case {
    int32_t type;
    int allow;
    int interaction;
    int want;
  };
  const Case cases[] = {{ZUOT_PIECHART, 1, 1, 1}, {ZUOT_PIECHART, 0, 1, 0}, {ZUOT_PIECHART, 1, 2, 1},
                        {ZUOT_PIECHART, 1, 3, 0}, {ZUOT_SGRAPH3D, 1, 1, 0}};
  for (const Case& c : cases) {
    HWND w = MakeChart(c.type);
    ASSERT_NE(w, 0u);
    ZUnset(static_cast<int32_t>(w), ZUP_nALLOWCUSTOMIZATION, c.allow);
    ZUnset(static_cast<int32_t>(w), ZUP_nUSERINTERACTION, c.interaction);
    int sheets = 0;
    // The hook is installed again in each pass because it refers to the counter of that pass. The
    // bool from the comparison adds 1 for a sheet and 0 for another modal window.
    onModal = [&](HWND modal, UINT kind) {
      sheets += kind == HOST_MODAL_PROPERTYSHEET;
      HostEndModal(modal, IDCANCEL);
    };
    // Without this the first click could pair with the clicks of the previous case, as the
    // position is the same.
    HostAdvanceClock(2000);
    HostClick(w, 0, 60, 60);
    HostClick(w, 0, 60, 60);
    EXPECT_EQ(sheets, c.want) << c.type << " allow " << c.allow << " interaction " << c.interaction;
    // The chart goes at the end of its pass, so that the next one, created at the same place with
    // the same id, does not share the parent with it.
    DestroyWindow(w);
  }
}

TEST_F(ChartWindowTest, TheLastKeyIsKeptBeforeTheKeyDownNotification) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  SetFocus(w);
  HostPumpMessages();
  host.clear();
  KEYDATA seen{};
  // The key data is read through the public call while the notification is still being handled.
  // Reading it after the stroke would not show whether it was stored before the parent was told.
  onHost = [&](const HostMsg& m) {
    if (m.code == ZUWN_KEYDOWN) ZUvget(static_cast<int32_t>(w), ZUP_structKEYDATA, &seen);
  };
  HostKeyStroke('K');
  EXPECT_EQ(seen.nVirtKey, 'K');
  EXPECT_EQ(seen.nRepeat, 1);
  EXPECT_EQ(seen.nFlags & 0x8000, 0);  // a key-down
  EXPECT_EQ(Codes(), std::vector<UINT>{ZUWN_KEYDOWN});
}

TEST_F(ChartWindowTest, TheDialogCodeClaimsTheKeysTheChartHandles) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  RBaseEnt* o = Object(w);
  // A query without a message gives the code the chart returns in general. The cases then check
  // only which bits a particular message adds to it.
  const UINT base = zu::user::QueryDlgCode(w, nullptr);
  struct Case {
    const char* name;
    UINT msg;
    UINT key;
    std::function<void(RBaseEnt&)> setup;
    UINT want;  // added to the default code
  };
  // Key and scroll messages ask for DLGC_WANTALLKEYS, characters for DLGC_WANTCHARS. Case matters
  // for some characters: M is claimed and m is not, while d and z are claimed in lower case.
  // Cursor mode 1 claims horizontal scrolling but not vertical; mode 2 claims vertical too. Rows
  // without a setup run with the values set at the top of the loop.
  const Case cases[] = {
      {"up, always", WM_KEYDOWN, VK_UP, nullptr, DLGC_WANTALLKEYS},
      {"down, always", WM_KEYDOWN, VK_DOWN, nullptr, DLGC_WANTALLKEYS},
      {"home, nothing scrolls", WM_KEYDOWN, VK_HOME, nullptr, 0},
      {"page down, subsets scroll", WM_KEYDOWN, VK_NEXT, [](RBaseEnt& c) { c.m_bSubsetScrolling = 1; }, DLGC_WANTALLKEYS},
      {"end, cursor mode", WM_KEYDOWN, VK_END, [](RBaseEnt& c) { c.m_nCursorMode = 1; }, DLGC_WANTALLKEYS},
      {"left, subsets scroll upright", WM_KEYDOWN, VK_LEFT, [](RBaseEnt& c) { c.m_bSubsetScrolling = 1; }, 0},
      {"left, subsets scroll horizontally", WM_KEYDOWN, VK_LEFT,
       [](RBaseEnt& c) { c.m_bSubsetScrolling = 1; c.m_nHorizontal = 1; }, DLGC_WANTALLKEYS},
      {"right, points scroll", WM_KEYDOWN, VK_RIGHT, [](RBaseEnt& c) { c.m_bPointScrolling = 1; }, DLGC_WANTALLKEYS},
      {"space, customization", WM_KEYDOWN, VK_SPACE, nullptr, DLGC_WANTALLKEYS},
      {"space, no customization", WM_KEYDOWN, VK_SPACE, [](RBaseEnt& c) { c.m_nAllowCustomization = 0; }, 0},
      {"X, export", WM_KEYDOWN, 'X', nullptr, DLGC_WANTALLKEYS},
      {"P, no export", WM_KEYDOWN, 'P', [](RBaseEnt& c) { c.m_nAllowExport = 0; }, 0},
      {"M, maximize", WM_KEYDOWN, 'M', nullptr, DLGC_WANTALLKEYS},
      {"U, not to the parent", WM_KEYDOWN, 'U', nullptr, 0},
      {"U, to the parent", WM_KEYDOWN, 'U', [](RBaseEnt& c) { c.m_nClearKeyToParent = 1; }, DLGC_WANTALLKEYS},
      {"Q, always", WM_KEYDOWN, 'Q', [](RBaseEnt& c) { c.m_nAllowPopupMenu = 0; }, DLGC_WANTALLKEYS},
      {"K, never", WM_KEYDOWN, 'K', nullptr, 0},
      {"K, passive chart", WM_KEYDOWN, 'K', [](RBaseEnt& c) { c.m_nUserInteraction = 0; }, DLGC_WANTALLKEYS},
      {"K, passive chart 2", WM_KEYDOWN, 'K', [](RBaseEnt& c) { c.m_nUserInteraction = 2; }, DLGC_WANTALLKEYS},
      {"char d", WM_CHAR, 'd', nullptr, DLGC_WANTCHARS},
      {"char d, no export", WM_CHAR, 'd', [](RBaseEnt& c) { c.m_nAllowExport = 0; }, 0},
      {"char m lower", WM_CHAR, 'm', nullptr, 0},
      {"char M", WM_CHAR, 'M', nullptr, DLGC_WANTCHARS},
      {"char z", WM_CHAR, 'z', nullptr, DLGC_WANTCHARS},
      {"char k", WM_CHAR, 'k', nullptr, 0},
      {"char k, passive", WM_CHAR, 'k', [](RBaseEnt& c) { c.m_nUserInteraction = 0; }, DLGC_WANTCHARS},
      {"vscroll, nothing", WM_VSCROLL, 0, nullptr, 0},
      {"vscroll, subsets", WM_VSCROLL, 0, [](RBaseEnt& c) { c.m_bSubsetScrolling = 1; }, DLGC_WANTALLKEYS},
      {"vscroll, cursor mode 1", WM_VSCROLL, 0, [](RBaseEnt& c) { c.m_nCursorMode = 1; }, 0},
      {"vscroll, cursor mode 2", WM_VSCROLL, 0, [](RBaseEnt& c) { c.m_nCursorMode = 2; }, DLGC_WANTALLKEYS},
      {"hscroll, cursor mode 1", WM_HSCROLL, 0, [](RBaseEnt& c) { c.m_nCursorMode = 1; }, DLGC_WANTALLKEYS},
      {"hscroll, points horizontal", WM_HSCROLL, 0, [](RBaseEnt& c) { c.m_bPointScrolling = 1; }, DLGC_WANTALLKEYS},
  };
  for (const Case& c : cases) {
    // One chart serves all the rows, so whatever a setup may have changed is put back first. A new
    // row that touches another member needs that member reset here too, or it will affect the rows
    // after it.
    o->m_nUserInteraction = 1;
    o->m_nAllowCustomization = o->m_nAllowExport = o->m_nAllowMaximize = o->m_nAllowPopupMenu = 1;
    o->m_nClearKeyToParent = o->m_nCursorMode = o->m_nHorizontal = 0;
    o->m_bSubsetScrolling = o->m_bPointScrolling = 0;
    if (c.setup) c.setup(*o);
    // The members are window, message, wParam, lParam, time and point. The key or character goes
    // into wParam, as in a real message.
    MSG m{w, c.msg, c.key, 0, 0, {}};
    EXPECT_EQ(zu::user::QueryDlgCode(w, &m), base | c.want) << c.name;
  }
}

// One row of the key table: the key, with Shift or Ctrl, the settings, and what the chart did.
struct KeyCase {
  const char* name;
  UINT key;
  bool shift;
  bool ctrl;
  // Value given to m_nCursorMode before the key is sent; it decides whether the navigation keys
  // scroll or move the data cursor.
  int cursorMode;
  // The recorded calls in exact order, without the cursor drawing. An empty list means the key
  // only notifies the parent.
  Calls want;
};

// Sends real key input to a focused probe and compares what its overrides and scroll handlers
// recorded. The probe's OnPopupCommand only records, so the command rows check which id is
// requested without carrying it out.
TEST_F(ChartWindowTest, EveryKeyOfTheKeyTable) {
  ProbeChart* p = MakeProbe();
  ASSERT_NE(p->m_hWnd, 0u);
  const std::string v = "vscroll ", hs = "hscroll ";
  // The numbers after the scroll prefixes are the Windows scroll codes: 0 and 1 for a line, 2 and
  // 3 for a page, 6 for the top and 7 for the bottom. Shift turns the vertical page, home and end
  // keys into horizontal ones. Ctrl suppresses page up and Z altogether.
  const KeyCase cases[] = {
      {"page up", VK_PRIOR, false, false, 0, {v + "2"}},
      {"page down", VK_NEXT, false, false, 0, {v + "3"}},
      {"end", VK_END, false, false, 0, {v + "7"}},
      {"home", VK_HOME, false, false, 0, {v + "6"}},
      {"shift page up", VK_PRIOR, true, false, 0, {hs + "2"}},
      {"shift page down", VK_NEXT, true, false, 0, {hs + "3"}},
      {"shift end", VK_END, true, false, 0, {hs + "7"}},
      {"shift home", VK_HOME, true, false, 0, {hs + "6"}},
      {"left", VK_LEFT, false, false, 0, {hs + "0"}},
      {"right", VK_RIGHT, false, false, 0, {hs + "1"}},
      {"up", VK_UP, false, false, 0, {v + "0"}},
      {"down", VK_DOWN, false, false, 0, {v + "1"}},
      {"ctrl page up", VK_PRIOR, false, true, 0, {}},
      // Cursor keys in cursor modes: the data cursor moves instead.
      {"cursor page up", VK_PRIOR, false, false, 2, {"cursor 5"}},
      {"cursor shift page up", VK_PRIOR, true, false, 2, {"cursor 9"}},
      {"cursor page down", VK_NEXT, false, false, 2, {"cursor 3"}},
      {"cursor shift page down", VK_NEXT, true, false, 2, {"cursor 11"}},
      {"cursor end", VK_END, false, false, 2, {"cursor 1"}},
      {"cursor shift end", VK_END, true, false, 2, {"cursor 7"}},
      {"cursor home", VK_HOME, false, false, 2, {"cursor 0"}},
      {"cursor shift home", VK_HOME, true, false, 2, {"cursor 6"}},
      {"cursor left", VK_LEFT, false, false, 2, {"cursor 4"}},
      {"cursor shift left", VK_LEFT, true, false, 2, {"cursor 4"}},
      {"cursor up", VK_UP, false, false, 2, {"cursor 10"}},
      {"cursor right", VK_RIGHT, false, false, 2, {"cursor 2"}},
      {"cursor down", VK_DOWN, false, false, 2, {"cursor 8"}},
      {"cursor shift down", VK_DOWN, true, false, 3, {"cursor 8"}},
      // Modes 1 and 4 step points only: these keys scroll instead.
      {"mode 1 up", VK_UP, false, false, 1, {v + "0"}},
      {"mode 4 down", VK_DOWN, false, false, 4, {v + "1"}},
      {"mode 1 shift page up", VK_PRIOR, true, false, 1, {hs + "2"}},
      {"mode 4 shift page down", VK_NEXT, true, false, 4, {hs + "3"}},
      {"mode 1 page up", VK_PRIOR, false, false, 1, {"cursor 5"}},
      {"mode 5 page up", VK_PRIOR, false, false, 5, {v + "2"}},
      // Letters.
      {"space", VK_SPACE, false, false, 0, {"customize"}},
      {"C", 'C', false, false, 0, {"customize", "command 52997"}},
      {"F", 'F', false, false, 0, {"customize", "command 52996"}},
      {"D", 'D', false, false, 0, {"text clipboard"}},
      {"Z", 'Z', false, false, 0, {"command 53053"}},
      {"shift Z", 'Z', true, false, 0, {"command 53053"}},
      {"ctrl Z", 'Z', false, true, 0, {}},
      {"K", 'K', false, false, 0, {}},
  };
  SetFocus(p->m_hWnd);
  HostPumpMessages();
  for (const KeyCase& c : cases) {
    p->m_nCursorMode = c.cursorMode;
    p->calls.clear();
    host.clear();
    // Modifiers go down before the key and come up after it, and both are released within the
    // pass; a modifier left down would change the meaning of the keys in later rows.
    if (c.shift) HostKey(VK_SHIFT, TRUE);
    if (c.ctrl) HostKey(VK_CONTROL, TRUE);
    HostKeyStroke(c.key);
    if (c.ctrl) HostKey(VK_CONTROL, FALSE);
    if (c.shift) HostKey(VK_SHIFT, FALSE);
    // Repaints after a dialog draw the cursor again; they are not the key's doing.
    Calls did;
    for (const std::string& call : p->calls)
      if (call.rfind("draw cursor", 0) != 0) did.push_back(call);
    EXPECT_EQ(did, c.want) << c.name;
    // Every key down notifies first, the modifiers included.
    const std::vector<UINT> codes = Codes();
    // This has to be an assertion, as front() on an empty vector is undefined.
    ASSERT_FALSE(codes.empty()) << c.name;
    // The two flags count as 0 or 1. Shift with Z gives 1 + 1 + 0 = 2 key-down codes, a plain Z
    // gives one; the releases do not count.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), UINT{ZUWN_KEYDOWN}), 1 + c.shift + c.ctrl) << c.name;
    EXPECT_EQ(codes.front(), UINT{ZUWN_KEYDOWN}) << c.name;
  }
}

TEST_F(ChartWindowTest, KeysOfAPassiveChartOnlyNotify) {
  ProbeChart* p = MakeProbe();
  SetFocus(p->m_hWnd);
  HostPumpMessages();
  for (int interaction : {0, 2}) {
    p->m_nUserInteraction = interaction;
    for (UINT key : {UINT{VK_PRIOR}, UINT{VK_UP}, UINT{VK_SPACE}, UINT{'C'}, UINT{'D'}, UINT{'Z'}, UINT{'S'}}) {
      p->calls.clear();
      host.clear();
      HostKeyStroke(key);
      // The list is compared unfiltered, so even a redraw of the cursor caused by one of these
      // keys would fail the test.
      EXPECT_TRUE(p->calls.empty()) << interaction << " key " << key;
      EXPECT_EQ(Codes(), std::vector<UINT>{ZUWN_KEYDOWN}) << interaction << " key " << key;
    }
  }
}

// The keys act in different ways, so three records are checked: the probe's calls for
// customization and text export, the modal counter for dialogs, and the host's messages for the
// clear request of U. The U key is not governed by the three permissions removed here; it is
// expected to stay silent with the clear setting the probe starts with.
TEST_F(ChartWindowTest, PermissionKeysDoNothingWithoutThePermission) {
  ProbeChart* p = MakeProbe();
  SetFocus(p->m_hWnd);
  HostPumpMessages();
  p->m_nAllowCustomization = 0;
  p->m_nAllowExport = 0;
  p->m_nAllowMaximize = 0;
  int modal = 0;
  onModal = [&](HWND h, UINT) {
    ++modal;
    HostEndModal(h, IDCANCEL);
  };
  for (UINT key : {UINT{VK_SPACE}, UINT{'C'}, UINT{'F'}, UINT{'D'}, UINT{'M'}, UINT{'X'}, UINT{'P'}, UINT{'U'}}) {
    p->calls.clear();
    HostKeyStroke(key);
    EXPECT_TRUE(p->calls.empty()) << "key " << key;
  }
  EXPECT_EQ(modal, 0);
  // The host record is not emptied inside the loop, so this covers what arrived for all eight
  // keys.
  for (const HostMsg& m : host) EXPECT_NE(m.msg, static_cast<UINT>(WM_CLEAR));
}

TEST_F(ChartWindowTest, TheUKeyClearsAtTheParentAndTheMKeyOpensTheMaximizeWindow) {
  ProbeChart* p = MakeProbe();
  SetFocus(p->m_hWnd);
  HostPumpMessages();
  p->m_nClearKeyToParent = 1;
  host.clear();
  HostKeyStroke('U');
  // Two elements are read below, so fewer messages have to end the test first.
  ASSERT_GE(host.size(), 2u);
  EXPECT_EQ(host[0].code, UINT{ZUWN_KEYDOWN});
  EXPECT_EQ(host[1].msg, static_cast<UINT>(WM_CLEAR));

  // Starts at 0, so the check for template 134 also fails if no dialog came up at all.
  LONG_PTR templ = 0;
  // Template and active flag can only be looked at here, while the dialog is up. After the stroke
  // the flag must be back at 0 and the focus back on the chart.
  onModal = [&](HWND h, UINT kind) {
    EXPECT_EQ(kind, static_cast<UINT>(HOST_MODAL_DIALOG));
    templ = GetWindowLongPtr(h, GWLP_USERDATA);
    EXPECT_EQ(p->m_nDialogActive, 1);
    HostEndModal(h, IDOK);
  };
  HostKeyStroke('M');
  EXPECT_EQ(templ, 134);
  EXPECT_EQ(p->m_nDialogActive, 0);
  EXPECT_EQ(GetFocus(), p->m_hWnd);
}

// Follows two copies of the viewing style. S goes 0, 1, 0 and, once m_nMonoWithSymbols is set,
// from 0 to 2. T then makes the end-user copy, 1, the one in use; S changes that to 0 and leaves
// the other at 2, and a last T brings the 2 back into use.
TEST_F(ChartWindowTest, SAndTCycleTheViewingStyleAndTheColumnInEffect) {
  ProbeChart* p = MakeProbe();
  SetFocus(p->m_hWnd);
  HostPumpMessages();
  HostKeyStroke('S');
  EXPECT_EQ(p->m_nViewingStyle, 1);
  EXPECT_EQ(p->m_nViewingStyleInUse, 1);
  HostKeyStroke('S');
  EXPECT_EQ(p->m_nViewingStyleInUse, 0);
  p->m_nMonoWithSymbols = 1;
  HostKeyStroke('S');
  EXPECT_EQ(p->m_nViewingStyleInUse, 2);

  // T switches columns only once the end user saved settings.
  p->m_nCustomViewingStyle = 1;
  HostKeyStroke('T');
  // The end-user style was set by hand just above, which is not enough: while
  // m_nCustomSettingsSaved is 0 the key leaves the column as it is.
  EXPECT_EQ(p->m_nUseCustomSettings, 0);
  p->m_nCustomSettingsSaved = 1;
  HostKeyStroke('T');
  EXPECT_EQ(p->m_nUseCustomSettings, 1);
  EXPECT_EQ(p->m_nViewingStyleInUse, 1);
  // In the end-user column S changes the end-user copy.
  HostKeyStroke('S');
  EXPECT_EQ(p->m_nCustomViewingStyle, 0);
  EXPECT_EQ(p->m_nViewingStyle, 2);
  HostKeyStroke('T');
  EXPECT_EQ(p->m_nUseCustomSettings, 0);
  EXPECT_EQ(p->m_nViewingStyleInUse, 2);
}

TEST_F(ChartWindowTest, TheQKeyOpensThePopupMenuOnRelease) {
  ProbeChart* p = MakeProbe();
  SetFocus(p->m_hWnd);
  HostPumpMessages();
  struct Case {
    int interaction;
    int allow;
    bool opens;
  };
  for (const Case& c : {Case{1, 1, true}, Case{3, 1, true}, Case{2, 1, false}, Case{0, 1, false}, Case{1, 0, false}}) {
    p->m_nUserInteraction = c.interaction;
    p->m_nAllowPopupMenu = c.allow;
    p->calls.clear();
    // Press and release are sent separately, because the menu must not appear on the press. A
    // complete key stroke could not tell the two apart.
    HostKey('Q', TRUE);
    EXPECT_TRUE(p->calls.empty());
    HostKey('Q', FALSE);
    // Both conditions are needed: interaction 1 or 3, and the menu allowed. The whole list is
    // compared, so a second call would fail as well.
    EXPECT_EQ(p->calls, c.opens ? Calls{"popup 1,1"} : Calls{}) << c.interaction << " " << c.allow;
  }
}

TEST_F(ChartWindowTest, XAndPOpenTheExportAndPrintDialogs) {
  ProbeChart* p = MakeProbe();
  SetFocus(p->m_hWnd);
  HostPumpMessages();
  std::vector<LONG_PTR> templates;
  onModal = [&](HWND h, UINT) {
    templates.push_back(GetWindowLongPtr(h, GWLP_USERDATA));
    HostEndModal(h, IDCANCEL);
  };
  HostKeyStroke('X');
  HostKeyStroke('P');
  // The order of the strokes shows in the list: 127 comes from X and 130 from P. A missing or
  // additional dialog changes its length.
  EXPECT_EQ(templates, (std::vector<LONG_PTR>{127, 130}));
}

// ---- Painting and sizing ----

TEST_F(ChartWindowTest, PaintingRebuildsAChangedObjectOnlyWithAutoRefresh) {
  ProbeChart* p = MakeProbe();
  struct Case {
    int autoRefresh, dirty, stale;
    // The calls expected from one paint, in order. A dirty object is reinitialized before its
    // image is reset, and the cursor is drawn last. Without auto refresh the flags cause no
    // rebuild and only the cursor is drawn.
    Calls want;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {1, 1, 0, {"reinitialize", "reset 0 0x0", "draw cursor 0"},
       {"ZODORODU.DLL Forcing ZUreinitialize and ZUresetimage.\n"}},
      {1, 0, 1, {"reset 0 0x0", "draw cursor 0"}, {"ZODORODU.DLL Forcing ZUresetimage.\n"}},
      {1, 0, 0, {"draw cursor 0"}, {}},
      {0, 1, 1, {"draw cursor 0"}, {}},
  };
  // The probe is not registered: switch the library's debug output on through a chart that is.
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  for (const Case& c : cases) {
    p->m_nAutoRefresh = c.autoRefresh;
    p->m_bDirty = c.dirty;
    p->m_bImageStale = c.stale;
    p->calls.clear();
    // Called for its effect of emptying the collected debug output, so that the texts read after
    // the paint belong to this case.
    Sent();
    InvalidateRect(p->m_hWnd, nullptr, FALSE);
    HostPumpMessages();
    EXPECT_EQ(p->calls, c.want) << c.autoRefresh << c.dirty << c.stale;
    std::vector<std::string> sent;
    // Only the texts about forced rebuilds are compared; other debug output of the paint does not
    // matter here.
    for (const std::string& t : Sent())
      if (t.rfind("ZODORODU.DLL Forcing", 0) == 0) sent.push_back(t);
    EXPECT_EQ(sent, c.messages) << c.autoRefresh << c.dirty << c.stale;
  }
}

TEST_F(ChartWindowTest, APaintAskedForDuringAPaintReturnsAtOnce) {
  ProbeChart* p = MakeProbe();
  int nested = 0;
  p->onDrawCursor = [&] {
    // The counter lets only the first drawing send the nested paint. If the chart did paint again
    // inside a paint, the test would record a second cursor drawing and fail, rather than recurse
    // without end.
    if (nested++ == 0) SendMessage(p->m_hWnd, WM_PAINT, 0, 0);
  };
  p->calls.clear();
  InvalidateRect(p->m_hWnd, nullptr, FALSE);
  HostPumpMessages();
  EXPECT_EQ(p->calls, Calls{"draw cursor 0"});
  // The painting count has to return to 0 even though one paint was turned away, or later paints
  // would be turned away too.
  EXPECT_EQ(p->m_nPainting, 0);
  // The callback refers to a local counter, so it must be gone before the function ends; the probe
  // lives on until TearDown.
  p->onDrawCursor = nullptr;
}

TEST_F(ChartWindowTest, WithoutAnImageThePlaceholderIsShown) {
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  // With auto refresh on, the paint might build a new image and the placeholder would not appear.
  o->m_nAutoRefresh = 0;
  DeleteMetaFile(o->m_hMeta);
  // The handle is cleared along with the metafile, because a zero handle is how the chart can tell
  // there is no image, and a stale one must not be used or deleted again.
  o->m_hMeta = 0;
  InvalidateRect(w, nullptr, FALSE);
  HostPumpMessages();
  HostCaptureWindowPNG(w, Png("chartwindow_placeholder.png").c_str());
  const std::vector<DWORD> px = Capture(w);
  size_t white = 0, black = 0;
  for (DWORD c : px) {
    white += c == 0xFFFFFFu;
    black += c == 0;
  }
  // For 300 x 200 pixels the bound is 48000 of 60000, so a mostly white picture is required
  // without fixing the exact lines.
  EXPECT_GT(white, px.size() * 8 / 10);
  EXPECT_GT(black, 100u);  // the ellipses
  // The centre of the small middle ellipse (logical 2500, 2500) is inside it, not on it.
  EXPECT_EQ(px[100 * 300 + 150], 0xFFFFFFu);
}

TEST_F(ChartWindowTest, ResizingRebuildsOnceReinitializedAndInvalidatesTheView) {
  ProbeChart* p = MakeProbe();
  // While this flag is set, a new size must not trigger a reset. The second half of the test
  // clears it and expects exactly one.
  p->m_bReinitialized = 1;
  p->calls.clear();
  MoveWindow(p->m_hWnd, 10, 10, 200, 150, TRUE);
  EXPECT_TRUE(std::none_of(p->calls.begin(), p->calls.end(),
                           [](const std::string& c) { return c.rfind("reset", 0) == 0; }));
  p->m_bReinitialized = 0;
  p->m_bDirty = 1;
  // The window is of the fixture's host class, so an invalidation sent to it ends up in the same
  // record as the parent's messages.
  HWND other = CreateWindowEx(0, "ChartWindowHost", "paint", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
  p->m_hNotifyWnd = other;
  p->calls.clear();
  host.clear();
  // The size differs from the 200 x 150 set before; the same size again would not count as
  // resizing.
  MoveWindow(p->m_hWnd, 10, 10, 250, 160, TRUE);
  EXPECT_EQ(p->calls, Calls{"reset 0 0x0"});
  EXPECT_EQ(p->m_bDirty, 0);
  ASSERT_FALSE(host.empty());
  EXPECT_EQ(host.back().msg, static_cast<UINT>(ZUWM_INVALIDATE));
  // The probe outlives this window, so its handle is taken back before the window is destroyed.
  p->m_hNotifyWnd = 0;
  DestroyWindow(other);
}

TEST_F(ChartWindowTest, ClosingTheWindowForgetsItsHelpContext) {
  HWND w = MakeChart(ZUOT_PIECHART);
  EXPECT_EQ(ZUgethelpcontext(w), 220);
  SendMessage(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(ZUgethelpcontext(w), 0);
}

// ---- Hot spots and cursors ----

struct SpotCase {
  int kind;
  // Pointer to the member array the spot is put into; applied with ->* it lets one loop body serve
  // all the arrays.
  CHotSpotArray RBaseEnt::*array;
  // False for the kinds kept in the data and table arrays, which the base class does not report
  // here.
  bool reported;  // by the base hit test
};

TEST_F(ChartWindowTest, TheHitTestReportsTitlesAndLabelsOfEveryKindInItsArrays) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  const SpotCase cases[] = {
      {ZUHS_SUBSET, &RBaseEnt::m_aSubsetHotSpots, true},     {ZUHS_POINT, &RBaseEnt::m_aPointHotSpots, true},
      {ZUHS_GRAPH, &RBaseEnt::m_aDataHotSpots, false},       {ZUHS_TABLE, &RBaseEnt::m_aDataHotSpots, false},
      {ZUHS_DATAPOINT, &RBaseEnt::m_aDataHotSpots, false},   {ZUHS_GRAPHANNOTATION, &RBaseEnt::m_aDataHotSpots, false},
      {ZUHS_VERTLINEANNOTATION, &RBaseEnt::m_aDataHotSpots, false},
      {ZUHS_HORZLINEANNOTATION, &RBaseEnt::m_aDataHotSpots, false},
      {ZUHS_YAXISANNOTATION, &RBaseEnt::m_aDataHotSpots, false},
      {ZUHS_XAXISANNOTATION, &RBaseEnt::m_aDataHotSpots, false},
      {ZUHS_MAINTITLE, &RBaseEnt::m_aGraphHotSpots, true},   {ZUHS_SUBTITLE, &RBaseEnt::m_aGraphHotSpots, true},
      {ZUHS_MULTISUBTITLE, &RBaseEnt::m_aGraphHotSpots, true},
      {ZUHS_MULTIBOTTOMTITLE, &RBaseEnt::m_aGraphHotSpots, true},
      {ZUHS_YAXISLABEL, &RBaseEnt::m_aGraphHotSpots, true},  {ZUHS_XAXISLABEL, &RBaseEnt::m_aGraphHotSpots, true},
      {ZUHS_YAXIS, &RBaseEnt::m_aTableHotSpots, false},      {ZUHS_XAXIS, &RBaseEnt::m_aTableHotSpots, false},
  };
  // 300 x 200 pixels: pixel (150, 100) is logical (2500, 2500).
  for (const SpotCase& c : cases) {
    // The arrays are emptied before each case, so that the single spot added next is the only
    // possible hit.
    for (CHotSpotArray* a : {&o->m_aSubsetHotSpots, &o->m_aPointHotSpots, &o->m_aDataHotSpots, &o->m_aGraphHotSpots,
                             &o->m_aTableHotSpots})
      a->RemoveAll();
    (o->*c.array).Add(2000, 2000, 3000, 3000, c.kind, c.kind * 10, c.kind + 1);
    // A value that is no expected result, so a hit test that leaves the old result in place is
    // noticed for misses as well as hits.
    o->m_hsLast.nType = 99;
    // The call returns 1 for hits and misses alike; whether something was hit is told only by the
    // kind stored. Pixel 150 of 300 is 150 * 5000 / 300 = 2500 across, and 100 of 200 is 2500
    // down.
    EXPECT_EQ(ZUgethotspot(h, 150, 100), 1);
    HOTSPOTDATA got{};
    EXPECT_EQ(ZUvget(h, ZUP_structHOTSPOTDATA, &got), 0);
    if (c.reported) {
      EXPECT_EQ(got.nType, c.kind);
      // The two data values are derived from the kind in different ways, so exchanging them would
      // show.
      EXPECT_EQ(got.nData1, c.kind * 10);
      EXPECT_EQ(got.nData2, c.kind + 1);
      EXPECT_EQ(got.rect.left, 2000);
      EXPECT_EQ(o->m_nHotSpotType, c.kind);
    } else {
      EXPECT_EQ(got.nType, ZUHS_NONE) << c.kind;
    }
    // Right and bottom edges are outside: pixel (180, 120) is logical (3000, 3000).
    ZUgethotspot(h, 180, 120);
    ZUvget(h, ZUP_structHOTSPOTDATA, &got);
    EXPECT_EQ(got.nType, ZUHS_NONE) << c.kind;
    // Left and top are inside: pixel (120, 80) is logical (2000, 2000).
    ZUgethotspot(h, 120, 80);
    ZUvget(h, ZUP_structHOTSPOTDATA, &got);
    EXPECT_EQ(got.nType, c.reported ? c.kind : ZUHS_NONE) << c.kind;
  }
}

TEST_F(ChartWindowTest, TitlesWinOverLabelsAndTheFirstLabelWins) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  RBaseEnt* o = Object(w);
  // Spots overlap on purpose, to test precedence. Row 10 is logical 250, inside both titles; row
  // 60 is 1500, inside the main title only; row 150 is 3750, where only the two labels are left
  // and the first one, with data 1, wins.
  o->m_aSubsetHotSpots.Add(0, 0, 5000, 5000, ZUHS_SUBSET, 1, 0);
  o->m_aSubsetHotSpots.Add(0, 0, 5000, 5000, ZUHS_SUBSET, 2, 0);
  o->m_aGraphHotSpots.Add(0, 0, 5000, 2000, ZUHS_MAINTITLE, 0, 0);
  o->m_aGraphHotSpots.Add(0, 0, 5000, 1000, ZUHS_SUBTITLE, 0, 0);
  const int32_t h = static_cast<int32_t>(w);
  ZUgethotspot(h, 10, 10);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_SUBTITLE);  // the last title recorded
  ZUgethotspot(h, 10, 60);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_MAINTITLE);
  ZUgethotspot(h, 10, 150);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_SUBSET);
  EXPECT_EQ(o->m_hsLast.nData1, 1);
}

TEST_F(ChartWindowTest, AWindowlessObjectTestsAgainstItsLastBuildSize) {
  const int32_t h = Make(ZUOT_PIECHART);
  RBaseEnt* o = zu::registry::Lookup(h);
  ASSERT_NE(o, nullptr);
  // Stands in for the window size: pixel (250, 125) of 500 x 250 is logical (2500, 2500), the
  // middle of the spot.
  o->m_nHitWidth = 500;
  o->m_nHitHeight = 250;
  o->m_aSubsetHotSpots.Add(2000, 2000, 3000, 3000, ZUHS_SUBSET, 0, 0);
  EXPECT_EQ(ZUgethotspot(h, 250, 125), 1);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_SUBSET);
  o->m_nHitWidth = 0;  // no size known: no hit, no division
  EXPECT_EQ(ZUgethotspot(h, 250, 125), 1);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_NONE);
}

TEST_F(ChartWindowTest, AClickOutsideEveryHotSpotLeavesKindNone) {
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  o->m_aSubsetHotSpots.Add(0, 0, 1000, 1000, ZUHS_SUBSET, 3, 0);
  HostClick(w, 0, 10, 10);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_SUBSET);
  HostAdvanceClock(2000);
  // Pixel (200, 150) is about logical (3333, 3750), outside the spot that ends at 1000. The kind
  // kept from the first click must not survive.
  HostClick(w, 0, 200, 150);
  EXPECT_EQ(o->m_hsLast.nType, ZUHS_NONE);
  EXPECT_EQ(o->m_nHotSpotType, 0);
}

TEST_F(ChartWindowTest, TheMouseShowsTheHandOverEveryHotSpotAndTheSettingElsewhere) {
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  ASSERT_NE(o->m_hHotSpotCursor, 0u);
  const HCURSOR hand = o->m_hHotSpotCursor;
  struct Case {
    CHotSpotArray RBaseEnt::*array;
    int kind;
    // Value for m_nDataHotSpots. With 1 the spot of kind ZUHS_GRAPH no longer brings up the hand;
    // with 0 it does.
    int dataHotSpots;
    bool handShown;
  };
  const Case cases[] = {{&RBaseEnt::m_aSubsetHotSpots, ZUHS_SUBSET, 0, true},
                        {&RBaseEnt::m_aPointHotSpots, ZUHS_POINT, 0, true},
                        {&RBaseEnt::m_aGraphHotSpots, ZUHS_SUBTITLE, 0, true},
                        {&RBaseEnt::m_aTableHotSpots, ZUHS_XAXIS, 0, true},
                        {&RBaseEnt::m_aDataHotSpots, ZUHS_DATAPOINT, 1, true},
                        {&RBaseEnt::m_aDataHotSpots, ZUHS_GRAPH, 0, true},
                        {&RBaseEnt::m_aDataHotSpots, ZUHS_GRAPH, 1, false}};
  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  for (const Case& c : cases) {
    for (CHotSpotArray* a : {&o->m_aSubsetHotSpots, &o->m_aPointHotSpots, &o->m_aDataHotSpots, &o->m_aGraphHotSpots,
                             &o->m_aTableHotSpots})
      a->RemoveAll();
    (o->*c.array).Add(0, 0, 2500, 2500, c.kind, 0, 0);
    o->m_nDataHotSpots = c.dataHotSpots;
    host.clear();
    // Pixel (20, 20) is about logical (333, 500) and inside the spot; (250, 150) is about (4166,
    // 3750) and outside. The second move checks that the hand goes away again. Unlike the hit test
    // above, the cursor also responds to the data and table arrays.
    HostMouseMove(w, 20, 20);
    EXPECT_EQ(GetCursor(), c.handShown ? hand : arrow) << c.kind << " " << c.dataHotSpots;
    EXPECT_EQ(o->m_nMouseState, c.handShown ? 0 : 1);
    HostMouseMove(w, 250, 150);
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(o->m_nMouseState, 1);
    EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_MOUSEMOVE, ZUWN_MOUSEMOVE}));
  }
}

TEST_F(ChartWindowTest, DuringAZoomDragTheCursorTellsWhetherTheBoxIsBigEnough) {
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  // 300 x 200 pixels: 30 pixels across are 500 logical units, 20 down are 500.
  struct Case {
    const char* name;
    int minX, minY;
    CRect band;
    bool zoomShown;
  };
  // The box must be larger than the minimum, not equal to it: 30 pixels fail against 30 and 500
  // units against 500. Minimums up to 30 here count as pixels, one of 301 as logical units, and
  // then both are taken that way. In the last row 30 pixels are 500 > 301 and 1 pixel is 25 > 20,
  // whereas 1 pixel against 20 pixels would fail.
  const Case cases[] = {
      {"pixels, big enough", 20, 20, CRect(10, 10, 40, 40), true},
      {"pixels, too narrow", 30, 20, CRect(10, 10, 40, 40), false},
      {"pixels, too low", 20, 30, CRect(10, 40, 40, 10), false},
      {"pixels, drawn backwards", 20, 20, CRect(40, 40, 10, 10), true},
      {"logical units, big enough", 400, 301, CRect(0, 0, 30, 20), true},
      {"logical units, too narrow", 500, 301, CRect(0, 0, 30, 20), false},
      // 1 pixel down is 25 logical units: enough for a minimum of 20 once both are logical.
      {"logical units for both once one is", 301, 20, CRect(0, 0, 30, 1), true},
  };
  for (const Case& c : cases) {
    o->m_bRubberBand = 1;
    // The drag state is set by hand, without the mouse being captured; the end of the test covers
    // the captured state, where the choice between the two zoom cursors does not apply.
    o->m_bMouseCaptured = 0;
    o->m_nZoomMinDrag = c.minX;
    o->m_nZoomMinDrag2 = c.minY;
    o->m_rectRubberBand = c.band;
    host.clear();
    SendMessage(w, WM_MOUSEMOVE, 0, MAKELPARAM(50, 50));
    EXPECT_EQ(GetCursor(), c.zoomShown ? o->m_hZoomCursor : o->m_hNoZoomCursor) << c.name;
    EXPECT_EQ(o->m_nMouseState, 0) << c.name;
    EXPECT_EQ(Codes(), std::vector<UINT>{ZUWN_MOUSEMOVE}) << c.name;
  }
  // With the mouse captured by the drag the chart's own cursor setting shows.
  o->m_bMouseCaptured = 1;
  o->m_nCursor = ZUCS_CROSS;
  SendMessage(w, WM_MOUSEMOVE, 0, MAKELPARAM(50, 50));
  EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_CROSS));
  EXPECT_EQ(o->m_nMouseState, 1);
  EXPECT_EQ(o->m_ptLastMouseMove, CPoint(50, 50));
  // Ends the simulated drag before the fixture destroys the chart.
  o->m_bRubberBand = 0;
}

TEST_F(ChartWindowTest, CursorSettingsAreStandardShapesOrHandles) {
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  // The index is the cursor code, so slot 0 is only a filler and the loop starts at 1.
  const LPCSTR shapes[] = {nullptr,  IDC_ARROW, IDC_IBEAM,    IDC_WAIT,     IDC_CROSS,  IDC_UPARROW,
                           IDC_SIZE, IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};
  for (int code = 1; code <= 11; ++code) {
    o->SetMouseCursor(code);
    EXPECT_EQ(GetCursor(), LoadCursor(0, shapes[code])) << code;
  }
  const HCURSOR before = GetCursor();
  // This code must leave the current cursor alone, which is why the one left by the loop is
  // remembered first.
  o->SetMouseCursor(ZUCS_NONE);
  EXPECT_EQ(GetCursor(), before);
  // Values above 11 are taken as cursor handles, so shape codes and handles share one integer
  // setting. This works only as long as real handles stay above that range.
  o->SetMouseCursor(static_cast<int>(o->m_hDefZoomCursor));
  EXPECT_EQ(GetCursor(), o->m_hDefZoomCursor);
  // The three built-in cursors are loaded at creation and are distinct handles above 11.
  for (HCURSOR c : {o->m_hDefZoomCursor, o->m_hDefNoZoomCursor, o->m_hDefHotSpotCursor}) EXPECT_GT(c, 11u);
  EXPECT_NE(o->m_hDefZoomCursor, o->m_hDefHotSpotCursor);
}

TEST_F(ChartWindowTest, ADestroyedNotifyWindowCountsAsUnset) {
  HWND w = MakeChart(ZUOT_PIECHART);
  const int32_t h = static_cast<int32_t>(w);
  HWND other = CreateWindowEx(0, "ChartWindowHost", "paint", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
  ASSERT_EQ(ZUnset(h, ZUP_nNOTIFYWINDOW, static_cast<int32_t>(other)), 1);
  RBaseEnt* o = Object(w);
  EXPECT_EQ(o->ViewWnd(), other);
  HostClick(w, 0, 50, 50);
  EXPECT_EQ(GetFocus(), other);  // the click focuses the window the chart is shown on
  // The setting is left as it is, so from here on the chart holds the handle of a window that no
  // longer exists.
  DestroyWindow(other);
  // Emptied after the window is gone, so that codes sent because of the focus or the destruction
  // do not enter the list below.
  host.clear();
  EXPECT_EQ(o->ViewWnd(), w);
  HostAdvanceClock(2000);
  HostClick(w, 0, 50, 50);
  EXPECT_EQ(GetFocus(), w);
  // A size message would send an invalidation to a live notify window; with the dead one none may
  // arrive. The customs notification, in contrast, still has to reach the parent.
  SendMessage(w, WM_SIZE, 0, MAKELPARAM(300, 200));
  o->NotifyCustomsReinit();
  EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_SETFOCUS, ZUWN_LBUTTONDOWN, ZUWN_LBUTTONUP, ZUWN_CUSTOMSREINIT}));
  for (const HostMsg& m : host) EXPECT_NE(m.msg, static_cast<UINT>(ZUWM_INVALIDATE));
}

TEST_F(ChartWindowTest, ALiveNotifyWindowGetsTheCustomsNotificationAndTheInvalidations) {
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  HWND other = CreateWindowEx(0, "ChartWindowHost", "paint", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
  o->m_hNotifyWnd = other;
  host.clear();
  o->NotifyCustomsReinit();
  o->InvalidateView();
  ASSERT_EQ(host.size(), 2u);
  EXPECT_EQ(host[0].code, static_cast<UINT>(ZUWN_CUSTOMSREINIT));
  EXPECT_EQ(static_cast<HWND>(host[0].lp), w);
  EXPECT_EQ(host[1].msg, static_cast<UINT>(ZUWM_INVALIDATE));
  // No rectangle comes with the message, which is also why HostProc tests lParam before reading a
  // RECT through it.
  EXPECT_EQ(host[1].lp, 0);
  DestroyWindow(other);
}

TEST_F(ChartWindowTest, AHostThatDestroysTheChartFromANotificationIsSafe) {
  HWND w = MakeChart(ZUOT_PIECHART);
  const int32_t h = static_cast<int32_t>(w);
  // The chart is destroyed in the middle of its own button handler, so that the handler returns
  // into an object that has been torn down. The button release of the same click then finds no
  // window either.
  onHost = [&](const HostMsg& m) {
    if (m.code == ZUWN_LBUTTONDOWN) {
      ZUdestroy(h);
      // The fixture's list still names the destroyed chart, so it is emptied along with it.
      made_.clear();
    }
  };
  HostClick(w, 0, 50, 50);
  EXPECT_FALSE(IsWindow(w));
  // A handle that no longer names a chart gives -1.
  EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), -1);
  onHost = nullptr;
}

}  // namespace zu::test
