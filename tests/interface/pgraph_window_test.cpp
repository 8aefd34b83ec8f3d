// A polar chart window under injected input: the zoom box (drag, too small, the Shift rule),
// Undo Zoom, the popup menu of each mode and the commands with their notifications.
#include <cstdlib>
#include <string>
#include <vector>

#include "chartwindow_fixture.h"
#include "charts/PGraph.h"

namespace zu::test {
namespace {

// Each test builds a window with MakePolar, drives it with injected mouse input or WM_COMMAND,
// then checks two sides: the chart object's own fields and the notifications recorded in host.
// Sent searches all of host, so a test clears host between phases; otherwise a code from an
// earlier phase would satisfy a later check.
class PGraphWindowTest : public ChartWindowTest {
 protected:
  PGraph* Polar(HWND w) { return static_cast<PGraph*>(Object(w)); }
  HWND MakePolar(int mode) {
    HWND w = MakeChart(ZUOT_PGRAPH);
    PGraph* g = Polar(w);
    // The mode and zoom setting are written straight into the object, so the reinitialize and
    // image reset below must follow before a test reads menus or m_rectPolar.
    g->m_nPGraphMode = mode;
    g->m_nZoomMode = 1;
    ZUreinitialize(static_cast<int32_t>(w));
    ZUresetimage(static_cast<int32_t>(w), 0, 0);
    HostPumpMessages();
    // Cleared only after the pump, so that messages still queued from the setup are not counted as
    // results of the test.
    host.clear();
    return w;
  }
  std::vector<UINT> CommandCodes() {
    std::vector<UINT> out;
    for (const HostMsg& m : host)
      if (m.msg == WM_COMMAND) out.push_back(m.code);
    return out;
  }
  bool Sent(UINT code) {
    for (UINT c : CommandCodes())
      if (c == code) return true;
    return false;
  }
  // The polar rectangle's centre in client pixels.
  POINT Centre(HWND w) {
    RECT rc{};
    GetClientRect(w, &rc);
    const CRect& p = Polar(w)->m_rectPolar;
    // Chart rectangles use 5000 units across the client area. With left 1000, right 4000 and a
    // client width of 400, the middle 2500 becomes 2500 * 400 / 5000 = 200 pixels.
    return POINT{static_cast<int>((p.left + p.right) / 2 * rc.right / 5000),
                 static_cast<int>((p.top + p.bottom) / 2 * rc.bottom / 5000)};
  }
};

TEST_F(PGraphWindowTest, ADragInsideTheCircleZoomsAndUndoZoomTakesItBack) {
  HWND w = MakePolar(0);
  PGraph* g = Polar(w);
  // A copy, not a reference: the zoom changes m_rectPolar, and the undo is checked against this
  // width.
  const CRect before = g->m_rectPolar;
  const POINT c = Centre(w);
  const char* tmp = std::getenv("ZU_TEST_TMP");
  EXPECT_TRUE(HostCaptureWindowPNG(w, (std::string(tmp ? tmp : "/tmp") + "/pgraph_window.png").c_str()));
  HostMouseMove(w, c.x - 40, c.y - 30);
  HostDrag(w, 0, c.x - 40, c.y - 30, c.x + 40, c.y + 30, 6);
  HostPumpMessages();
  ASSERT_EQ(g->m_nZoomed, 1);
  EXPECT_EQ(g->m_bRubberBand, 0);
  EXPECT_GT(g->m_fZoomGrowth, 0.0f);
  EXPECT_GT(g->m_rectPolar.Width(), before.Width());
  EXPECT_TRUE(Sent(ZUWN_ZOOMIN));
  const char* dir = std::getenv("ZU_TEST_TMP");
  EXPECT_TRUE(HostCaptureWindowPNG(w, (std::string(dir ? dir : "/tmp") + "/pgraph_window_zoomed.png").c_str()));
  // Zoomed: a second box cannot start.
  host.clear();
  // Compared exactly below, since a refused box must leave the value untouched, not merely close.
  const float growth = g->m_fZoomGrowth;
  HostMouseMove(w, c.x - 40, c.y - 30);
  HostDrag(w, 0, c.x - 40, c.y - 30, c.x + 20, c.y + 20, 4);
  EXPECT_FALSE(Sent(ZUWN_ZOOMIN));
  EXPECT_EQ(g->m_fZoomGrowth, growth);

  host.clear();
  SendMessage(w, WM_COMMAND, ZUMC_UNDOZOOM, 0);
  EXPECT_EQ(g->m_nZoomed, 0);
  EXPECT_EQ(g->m_rectPolar.Width(), before.Width());
  EXPECT_TRUE(Sent(ZUWN_UNDOZOOM));
  // Undoing the zoom reports its own code and not the general popup command code.
  EXPECT_FALSE(Sent(ZUWN_POPUPCOMMAND));
}

TEST_F(PGraphWindowTest, ASmallBoxIsAPlainClickAndThePlotHotSpotNeedsShift) {
  HWND w = MakePolar(0);
  PGraph* g = Polar(w);
  const POINT c = Centre(w);
  HostMouseMove(w, c.x, c.y);
  // An 8 by 6 pixel box, against the 80 by 60 one that zooms: it ends as a click, so the button-up
  // notification arrives and no zoom does.
  HostDrag(w, 0, c.x, c.y, c.x + 8, c.y + 6, 3);
  EXPECT_EQ(g->m_nZoomed, 0);
  EXPECT_FALSE(Sent(ZUWN_ZOOMIN));
  EXPECT_TRUE(Sent(ZUWN_LBUTTONUP));

  g->m_nGraphHotSpot = 1;
  host.clear();
  HostMouseMove(w, c.x - 40, c.y - 30);
  HostDrag(w, 0, c.x - 40, c.y - 30, c.x + 40, c.y + 30, 6);
  EXPECT_EQ(g->m_nZoomed, 0);
  // The same drag with Shift held: the button messages carry MK_SHIFT.
  SendMessage(w, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(c.x - 40, c.y - 30));
  // Checked between button down and release, because the rubber band flag is back at 0 once a drag
  // has ended.
  EXPECT_EQ(g->m_bRubberBand, 1);
  SendMessage(w, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(c.x + 40, c.y + 30));
  SendMessage(w, WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(c.x + 40, c.y + 30));
  EXPECT_EQ(g->m_nZoomed, 1);
}

TEST_F(PGraphWindowTest, MenusFollowTheModeAndCommandsNotify) {
  HWND w = MakePolar(1);
  PGraph* g = Polar(w);
  char text[100] = {};
  GetMenuString(g->m_hGridMenu, ZUMC_GRIDBOTH, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Both R and X Rings");
  GetMenuString(g->m_hPopupMenu, ZUMC_GRIDINFRONT, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "R Ring Labels");
  // GetMenuState returns 0xFFFFFFFF when the item does not exist, so equality means absent from
  // the menu and inequality means present.
  EXPECT_EQ(GetMenuState(g->m_hDataShadowsMenu, ZUMC_SHADOW3D, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_NE(GetMenuState(g->m_hPopupMenu, ZUMC_MARKDATAPOINTS, MF_BYCOMMAND), 0xFFFFFFFFu);

  // The method in effect: nothing at all.
  SendMessage(w, WM_COMMAND, ZUMC_PLOTMETHOD + g->m_nPlottingMethodInUse[0], 0);
  // The id was built from the method in use, so the check holds whichever method the chart starts
  // with.
  EXPECT_TRUE(CommandCodes().empty());
  SendMessage(w, WM_COMMAND, ZUMC_GRIDNONE, 0);
  EXPECT_EQ(g->m_nGridLinesInUse, 3);
  // The choice lands in both the in-use field and the custom one, and the flag below marks custom
  // settings as active.
  EXPECT_EQ(g->m_nCustomGridLines, 3);
  EXPECT_EQ(g->m_nUseCustomSettings, 1);
  EXPECT_TRUE(Sent(ZUWN_POPUPCOMMAND));
  host.clear();
  SendMessage(w, WM_COMMAND, ZUMC_GRIDINFRONT, 0);
  EXPECT_EQ(g->m_nGridInFrontInUse, 0);
  EXPECT_TRUE(Sent(ZUWN_POPUPCOMMAND));

  g->m_nPGraphMode = 2;
  ZUreinitialize(static_cast<int32_t>(w));
  // The menu handles are read from the object again after the reinitialize, so the checks do not
  // depend on the old handles staying valid.
  EXPECT_EQ(GetMenuState(g->m_hPopupMenu, ZUMC_MARKDATAPOINTS, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuState(g->m_hPopupMenu, ZUMC_PLOTMETHOD + 2, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuState(g->m_hViewingStyleMenu, ZUMC_VIEWMONOSYMBOL, MF_BYCOMMAND), 0xFFFFFFFFu);
  GetMenuString(g->m_hPopupMenu, ZUMC_GRIDINFRONT, text, sizeof text, MF_BYCOMMAND);
  // The same command id carries a different text here than in mode 1, where it read "R Ring
  // Labels".
  EXPECT_STREQ(text, "Radius Line Labels");
}

}  // namespace
}  // namespace zu::test
