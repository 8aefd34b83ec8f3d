// The maximize window: a copy of the chart over the whole screen, made from the chart's
// stored state with the copy's own settings, closed by a press on its caption or by Esc
// while the copy leaves Esc to the window; the copy goes with the window.
#include <cstdlib>
#include <string>
#include <vector>

#include "chartbase/objectcalls.h"
#include "interface/chartwindow_fixture.h"

namespace zu::test {
namespace {

// Launches the maximize window from a chart and inspects it from the modal hook, where the copy is
// child 100 of the dialog with template 134. What concerns the copy is read inside the hook,
// because the copy no longer exists when the launch call returns; the original chart is read
// afterwards. Two tests change the surroundings, one the screen size and one the calls that create
// and load a chart, and both put them back after the launch. The hook ends the window with a
// caption press unless Esc has already closed it.
class MaximizeTest : public ChartWindowTest {
 protected:
  static bool IsMaximize(HWND modal, UINT kind) { return kind == HOST_MODAL_DIALOG && HostGetDialogTemplate(modal) == 134; }
  // A chart's handle and its window handle are the same number, so the child found here can go
  // straight to ZUnget or ZUszget. The result is 0 when the window holds no copy.
  static int32_t Copy(HWND modal) { return static_cast<int32_t>(GetDlgItem(modal, 100)); }
  // A press on the caption, which lies above the client area.
  static void PressCaption(HWND modal) { HostClick(modal, 0, 200, -GetSystemMetrics(SM_CYCAPTION) / 2); }
};

}  // namespace

TEST_F(MaximizeTest, TheCopyTakesTheChartsStateWithItsOwnSettings) {
  // A property with the value given to the chart and the value then expected in the copy. The
  // chart itself must still read chartValue after the window has closed.
  struct Setting {
    int32_t property, chartValue, copyValue;
  };
  struct Case {
    const char* name;
    int32_t type;
    std::vector<Setting> settings;
  };
  // These apply to every chart type. The rows with equal values, 3 subsets and 6 points, show that
  // the state is carried over; the others show settings the copy replaces, such as font size 0
  // becoming 2.
  const std::vector<Setting> common = {{ZUP_nALLOWMAXIMIZE, 1, 0}, {ZUP_nSUBSETHOTSPOTS, 1, 0},
                                       {ZUP_nFONTSIZE, 0, 2},      {ZUP_nCUSTOMFONTSIZE, 0, 2},
                                       {ZUP_nSUBSETS, 3, 3},       {ZUP_nPOINTS, 6, 6}};
  // Each type lists only the hot spot settings tried on it. The 3D row has none of its own and is
  // checked against the common list alone.
  const Case cases[] = {
      {"graph",
       ZUOT_GRAPH,
       {{ZUP_nNOSCROLLINGSUBSETS, 1, 0},
        {ZUP_nGRAPHHOTSPOT, 1, 0},
        {ZUP_nTABLEHOTSPOTS, 1, 0},
        {ZUP_nPOINTHOTSPOTS, 1, 0},
        {ZUP_nGRAPHANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nXAXISANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nYAXISANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nVERTLINEANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nHORZLINEANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nDATAHOTSPOTS, 1, 0}}},
      {"graph with point information on double click keeps data hot spots",
       ZUOT_GRAPH,
       {{ZUP_nPOINTINFOONDBLCLK, 1, 1}, {ZUP_nDATAHOTSPOTS, 1, 1}, {ZUP_nPOINTHOTSPOTS, 1, 0}}},
      {"scientific graph",
       ZUOT_SGRAPH,
       {{ZUP_nNOSCROLLINGSUBSETS, 1, 0},
        {ZUP_nGRAPHHOTSPOT, 1, 0},
        {ZUP_nGRAPHANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nXAXISANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nHORZLINEANNOTATIONHOTSPOTS, 1, 0},
        {ZUP_nDATAHOTSPOTS, 1, 0}}},
      {"polar graph", ZUOT_PGRAPH, {{ZUP_nGRAPHHOTSPOT, 1, 0}, {ZUP_nGRAPHANNOTATIONHOTSPOTS, 1, 0}, {ZUP_nDATAHOTSPOTS, 1, 0}}},
      {"pie", ZUOT_PIECHART, {{ZUP_nPOINTHOTSPOTS, 1, 0}}},
      {"3D", ZUOT_SGRAPH3D, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND w = MakeChart(c.type);
    const int32_t h = static_cast<int32_t>(w);
    std::vector<Setting> all = common;
    all.insert(all.end(), c.settings.begin(), c.settings.end());
    // A property the chart type refuses stops the test here, before a comparison could mislead.
    for (const Setting& s : all) ASSERT_EQ(ZUnset(h, s.property, s.chartValue), 1) << s.property;
    ZUszset(h, ZUP_szMAINTITLE, "Seen Big");
    std::vector<int32_t> got;
    std::string title;
    bool visible = false, focused = false;
    int32_t copy = 0;
    onModal = [&](HWND modal, UINT kind) {
      if (!IsMaximize(modal, kind)) return;
      copy = Copy(modal);
      // The values are stored in the order of all, which lets the loop after the launch compare
      // them by index.
      for (const Setting& s : all) got.push_back(ZUnget(copy, s.property));
      char text[300] = {};
      ZUszget(copy, ZUP_szMAINTITLE, text);
      title = text;
      visible = IsWindowVisible(static_cast<HWND>(copy)) != FALSE;
      focused = GetFocus() == static_cast<HWND>(copy);
      PressCaption(modal);
    };
    EXPECT_EQ(ZUlaunchmaximize(h), 1);
    // If the hook never ran, got is empty, and the loop below would read past its end.
    ASSERT_EQ(got.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(got[i], all[i].copyValue) << all[i].property;
    EXPECT_EQ(title, "Seen Big");
    EXPECT_TRUE(visible);
    EXPECT_TRUE(focused);
    // The chart itself keeps its settings; the copy went with the window.
    for (const Setting& s : all) EXPECT_EQ(ZUnget(h, s.property), s.chartValue) << s.property;
    EXPECT_FALSE(IsWindow(static_cast<HWND>(copy)));
  }
}

TEST_F(MaximizeTest, CoversTheScreenAndShowsTheCopy) {
  // Differs from the 1024 x 768 set at the end, so a window that ignored the current screen size
  // would fail.
  ASSERT_TRUE(HostSetScreenSize(800, 600));
  HWND w = MakeChart(ZUOT_GRAPH);
  ZUszset(static_cast<int32_t>(w), ZUP_szMAINTITLE, "Whole Screen");
  RECT frame{}, copy{}, client{};
  std::string caption;
  onModal = [&](HWND modal, UINT kind) {
    if (!IsMaximize(modal, kind)) return;
    GetWindowRect(modal, &frame);
    GetClientRect(modal, &client);
    GetClientRect(static_cast<HWND>(Copy(modal)), &copy);
    char text[128] = {};
    GetWindowText(modal, text, sizeof text);
    caption = text;
    // Pending paint messages are handled first, so that the picture shows the finished window.
    HostPumpMessages();
    const char* dir = std::getenv("ZU_TEST_TMP");
    EXPECT_TRUE(HostCaptureWindowPNG(modal, (std::string(dir && *dir ? dir : ".") + "/maximize_window.png").c_str()));
    PressCaption(modal);
  };
  EXPECT_EQ(ZUlaunchmaximize(static_cast<int32_t>(w)), 1);
  HostSetScreenSize(1024, 768);
  EXPECT_EQ(caption, "Click Here or Press 'Esc' to Return");
  EXPECT_EQ(frame.left, 0);
  EXPECT_EQ(frame.top, 0);
  // A border's width is added for both sides. With a border of 1 pixel the frame is 802 wide, and
  // as its left edge is at 0 the surplus lies to the right of the screen.
  EXPECT_EQ(frame.right - frame.left, 800 + 2 * GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(frame.bottom - frame.top, 600);
  // Client rectangles start at 0,0, so equal right and bottom values mean that the copy's client
  // area is as large as the window's.
  EXPECT_EQ(copy.right, client.right);
  EXPECT_EQ(copy.bottom, client.bottom);
}

TEST_F(MaximizeTest, CaptionPressAndEscCloseItWhileClicksInTheCopyDoNot) {
  struct Case {
    const char* name;
    int interaction;  // the chart's ZUP_nUSERINTERACTION, which the copy takes
    bool escCloses;
  };
  const Case cases[] = {
      {"default interaction: Esc reaches the window", 1, true},
      {"the copy takes every key", 0, false},
      {"the copy takes every key (2)", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND w = MakeChart(ZUOT_GRAPH);
    ZUnset(static_cast<int32_t>(w), ZUP_nUSERINTERACTION, c.interaction);
    bool openAfterClick = false, openAfterEsc = false;
    HWND window = 0;
    onModal = [&](HWND modal, UINT kind) {
      if (!IsMaximize(modal, kind)) return;
      window = modal;
      // First a click inside the copy, which must leave the window open, and only then Esc, which
      // may close it.
      HostClick(static_cast<HWND>(Copy(modal)), 0, 50, 50);
      HostPumpMessages();
      openAfterClick = IsWindowVisible(modal) && HostGetModalWindow() == modal;
      // Esc has to arrive at the copy, since the copy's interaction setting decides whether the
      // key is passed on to the window.
      SetFocus(static_cast<HWND>(Copy(modal)));
      HostKeyStroke(VK_ESCAPE);
      openAfterEsc = IsWindow(modal) && HostGetModalWindow() == modal;
      // Pressed only while the window is still there; where Esc closed it, the handle is no longer
      // valid.
      if (openAfterEsc) PressCaption(modal);
    };
    EXPECT_EQ(ZUlaunchmaximize(static_cast<int32_t>(w)), 1);
    EXPECT_TRUE(openAfterClick);
    EXPECT_EQ(openAfterEsc, !c.escCloses);
    EXPECT_FALSE(IsWindow(window));
  }
}

TEST_F(MaximizeTest, ACopyThatCannotBeMadeOrLoadedLeavesTheWindowEmpty) {
  struct Case {
    const char* name;
    bool createFails, loadFails;
  };
  const Case cases[] = {
      {"the copy cannot be made", true, false},
      {"the stored state does not load", false, true},
  };
  // Kept so that the real calls can be put back after each launch.
  const zu::chartbase::ObjectCalls real = zu::chartbase::GetObjectCalls();
  // Static, so that the replacement function below can store the handle without capturing
  // anything.
  static int32_t lastCopy;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zu::chartbase::ObjectCalls calls = real;
    // A handle of 0 reports that no chart was made.
    if (c.createFails) calls.create = [](int32_t, uint32_t, const RECT*, HWND, int32_t) -> int32_t { return 0; };
    if (c.loadFails) {
      // The copy is really created and its handle noted, so that its removal can be checked after
      // the failed load.
      calls.create = [](int32_t type, uint32_t style, const RECT* r, HWND parent, int32_t id) -> int32_t {
        return lastCopy = ZUcreate(type, style, r, parent, id);
      };
      calls.load = [](int32_t, HGLOBAL*) -> int32_t { return 0; };
    }
    zu::chartbase::SetObjectCalls(calls);
    lastCopy = 0;
    HWND w = MakeChart(ZUOT_GRAPH);
    bool empty = false, escCloses = false;
    onModal = [&](HWND modal, UINT kind) {
      if (!IsMaximize(modal, kind)) return;
      empty = GetDlgItem(modal, 100) == 0;
      HostKeyStroke(VK_ESCAPE);
      // The window counts as closed when it is destroyed or is no longer the current modal. If
      // neither holds, the caption press ends it so that the launch can return.
      escCloses = !IsWindow(modal) || HostGetModalWindow() != modal;
      if (!escCloses) PressCaption(modal);
    };
    EXPECT_EQ(ZUlaunchmaximize(static_cast<int32_t>(w)), 1);
    zu::chartbase::SetObjectCalls(real);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(escCloses);
    // A copy that was made but not loaded is gone again.
    if (c.loadFails) {
      // Without a copy having been made, the two checks below would pass on a handle of 0 and show
      // nothing.
      EXPECT_NE(lastCopy, 0);
      EXPECT_EQ(ZUdestroy(lastCopy), 0);  // no longer registered
      EXPECT_FALSE(IsWindow(static_cast<HWND>(lastCopy)));
    }
  }
}

TEST_F(MaximizeTest, TheSheetsMaximizeButtonOpensItAndRefusalsOpenNothing) {
  HWND w = MakeChart(ZUOT_GRAPH);
  const int32_t h = static_cast<int32_t>(w);
  std::vector<UINT> opened;
  onModal = [&](HWND modal, UINT kind) {
    // Recorded before anything is clicked, so the sheet comes first and the maximize window
    // second.
    opened.push_back(HostGetDialogTemplate(modal));
    if (IsMaximize(modal, kind)) {
      PressCaption(modal);
      return;
    }
    // Clicking the sheet's button leads to the maximize window, for which this hook runs again and
    // takes the branch above.
    if (HWND maximize = GetDlgItem(modal, 1016)) HostClick(maximize, 0, 4, 4);
  };
  // The sheet reports the id of the button that ended it.
  EXPECT_EQ(ZUlaunchcustomize(h), 1016);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], 134u);

  // Cleared so that the windows of the first part are not taken for ones opened by the refused
  // launch.
  opened.clear();
  ZUnset(h, ZUP_nALLOWMAXIMIZE, 0);
  EXPECT_EQ(ZUlaunchmaximize(h), 0);
  EXPECT_TRUE(opened.empty());
}

}  // namespace zu::test
