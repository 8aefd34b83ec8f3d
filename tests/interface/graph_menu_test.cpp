// The Graph and SGraph popup menus: their contents for the allow settings, the check marks,
// the commands chosen through injected input and the notifications the host hears.
#include <string>
#include <vector>

#include "chartwindow_fixture.h"
#include "charts/SGraph.h"
#include "engine/BaseGrph.h"
#include "interface/registry.h"
#include <cmath>

namespace zu::test {
namespace {

// Asks the popup window for the menu it is showing, which lets a test tell that the chart's own
// menu was opened.
HMENU MenuOf(HWND modal) { return static_cast<HMENU>(SendMessage(modal, MN_GETHMENU, 0, 0)); }

// Reads by position, so the result keeps the order, the separators and the submenus of the menu as
// well as its commands.
std::vector<UINT> Ids(HMENU menu) {
  std::vector<UINT> out;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) out.push_back(GetMenuItemID(menu, i));
  return out;
}

// The submenu holding command id, or 0.
HMENU SubmenuWith(HMENU popup, UINT id) {
  // Looks only one level down, and entries that are plain commands are skipped.
  for (int i = 0; i < GetMenuItemCount(popup); ++i) {
    HMENU sub = GetSubMenu(popup, i);
    if (!sub) continue;
    for (UINT item : Ids(sub))
      if (item == id) return sub;
  }
  return 0;
}

// Looks each item up by its id, so it suits flat menus of real commands. For an id that is not
// found, GetMenuState answers 0xFFFFFFFF, in which the check bit is set too.
std::vector<UINT> Checked(HMENU menu) {
  std::vector<UINT> out;
  for (UINT id : Ids(menu))
    if (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) out.push_back(id);
  return out;
}

// Plot method commands are numbered from ZUMC_PLOTMETHOD by method code, so expected menus can be
// written as lists of codes.
constexpr UINT M(int code) { return ZUMC_PLOTMETHOD + static_cast<UINT>(code); }

class GraphMenu : public ChartWindowTest {
 protected:
  // Keeps the window in w_ for Choose, so the menu opens on the chart made last. The cast is
  // unchecked: type must be one whose object derives from BaseGrph.
  BaseGrph* Make(int32_t type) {
    w_ = MakeChart(type);
    return static_cast<BaseGrph*>(Object(w_));
  }
  // Opens the menu with a right click and chooses id (0 dismisses it).
  void Choose(UINT id) {
    // Set before the click, because the menu runs its own message loop and the answer has to come
    // from inside it. The choice is posted, not sent, so that this loop picks it up in turn.
    onModal = [this, id](HWND modal, UINT) {
      shown_ = MenuOf(modal);
      if (id) PostMessage(modal, WM_COMMAND, id, 0);
      else PostMessage(modal, WM_CANCELMODE, 0, 0);
    };
    HostAdvanceClock(2000);
    HostClick(w_, 1, 40, 30);
    // Lets what is still queued arrive, so that callers can check fields and notifications
    // straight away.
    HostPumpMessages();
  }
  // The menu and cursor notifications among the WM_COMMAND codes.
  static std::vector<UINT> Notes() {
    // Drops the other codes but keeps order and repeats. Comparing with a list of one therefore
    // also proves that the host was told exactly once.
    std::vector<UINT> out;
    for (UINT c : Codes())
      if (c == ZUWN_POPUPCOMMAND || c == ZUWN_UNDOZOOM || c == ZUWN_CURSORSTEPPED) out.push_back(c);
    return out;
  }
  HWND w_ = 0;
  // The menu handle seen by the last modal callback.
  HMENU shown_ = 0;
};

// Runs every case on one object, so each pass writes all the settings it depends on and then
// reinitializes to have the menu built again. The expected lists also fix the order of the items.
TEST_F(GraphMenu, GraphMenuItemsFollowTheAllowSettings) {
  BaseGrph* g = Make(ZUOT_GRAPH);
  ASSERT_TRUE(g && g->m_hPopupMenu);
  struct Case {
    const char* name;
    int noStacked, negatives, horzStacked, axes;
    std::vector<UINT> methods;
  };
  // The rows show separate gates. No stacked data takes out 6, 7, 4 and 5. The horizontal setting
  // adds 19 and 20, even when noStacked is 1. A negative value takes out 7, 4, 5 and 20, while 6
  // and 19 stay.
  const Case cases[] = {
      {"stacked allowed", 0, 0, 0, 1,
       {M(0), M(21), M(1), M(18), M(2), M(3), M(6), M(7), M(4), M(5), M(8), M(9), M(13), M(14), M(17), M(15), M(16),
        M(10), M(22)}},
      {"no stacked data", 1, 0, 1, 1,
       {M(0), M(21), M(1), M(18), M(19), M(20), M(2), M(3), M(8), M(9), M(13), M(14), M(17), M(15), M(16), M(10),
        M(22)}},
      {"stacked negatives", 0, 1, 1, 1,
       {M(0), M(21), M(1), M(18), M(19), M(2), M(3), M(6), M(8), M(9), M(13), M(14), M(17), M(15), M(16), M(10),
        M(22)}},
      {"two axes", 0, 0, 0, 2, {}},
  };
  for (const Case& c : cases) {
    g->m_nAllowLine = g->m_nAllowStep = g->m_nAllowBar = g->m_nAllowHorzBar = g->m_nAllowPoint = 1;
    g->m_nAllowArea = g->m_nAllowBestFitLine = g->m_nAllowBestFitLineII = g->m_nAllowBestFitCurve = 1;
    g->m_nAllowBestFitCurveII = g->m_nAllowPointsPlusLine = g->m_nAllowPointsPlusSpline = g->m_nAllowSpline = 1;
    g->m_nAllowHistogram = g->m_nAllowRibbon = 1;
    g->m_nAllowHorzBarStacked = c.horzStacked;
    g->m_nNoStackedData = c.noStacked;
    g->m_nHighLowStyle[0] = 0;
    g->m_nSubsets = 4;
    g->m_nPoints = 6;
    // 4 subsets of 6 points. The size has to agree with the two counts above.
    g->m_faYData.SetSize(24);
    g->m_naMultiAxesSubsets.RemoveAll();
    // The list holds the number of subsets on each axis: {4} for one axis, {1, 3} for two. Either
    // way the entries add up to m_nSubsets.
    g->m_naMultiAxesSubsets.Add(c.axes == 1 ? static_cast<UINT>(g->m_nSubsets) : 1u);
    if (c.axes == 2) g->m_naMultiAxesSubsets.Add(static_cast<UINT>(g->m_nSubsets - 1));
    // Values run 5, 6, 7 and so on; in the negatives case index 1 becomes -5, and this one value
    // is enough to change the menu.
    for (int i = 0; i < g->m_faYData.GetSize(); ++i) g->m_faYData.SetAt(i, c.negatives && i == 1 ? -5.0f : 5.0f + i);
    ASSERT_TRUE(g->Reinitialize()) << c.name;
    HMENU methods = SubmenuWith(g->m_hPopupMenu, M(0));
    if (c.methods.empty()) {
      // With two axes there must be neither a submenu in the popup nor a handle left over from the
      // case before.
      EXPECT_EQ(methods, 0u) << c.name;
      EXPECT_EQ(g->m_hPlotMethodMenu, 0u) << c.name;
      continue;
    }
    ASSERT_NE(methods, 0u) << c.name;
    EXPECT_EQ(Ids(methods), c.methods) << c.name;
  }
}

// The first half turns on the optional entries and checks the whole top level. The second half
// turns them off on the same object, which shows that a rebuild also removes what an earlier one
// had added.
TEST_F(GraphMenu, GraphTopLevelOrderAndTheHighLowItemName) {
  BaseGrph* g = Make(ZUOT_GRAPH);
  g->m_nAllowTable = 1;
  g->m_nAllowAnnotationControl = 1;
  g->m_nZoomMode = 1;
  // The style decides the name of the high-low item: 5 gives "Candle Stick", read back below.
  g->m_nHighLowStyle[0] = 5;
  g->m_nNoHelp = 0;
  ASSERT_TRUE(g->Reinitialize());
  const std::vector<UINT> top = Ids(g->m_hPopupMenu);
  // Submenus read as 0xFFFFFFFF; separators as 0.
  const UINT sub = 0xFFFFFFFFu;
  EXPECT_EQ(top, (std::vector<UINT>{sub, sub, sub, sub, sub, sub, ZUMC_GRIDINFRONT, sub, sub, sub, ZUMC_MARKDATAPOINTS,
                                    ZUMC_ANNOTATIONS, ZUMC_UNDOZOOM, 0, ZUMC_MAXIMIZE, ZUMC_CUSTOMIZEDIALOG,
                                    ZUMC_EXPORTDIALOG, 0, ZUMC_HELP}));
  char text[100] = {};
  GetMenuString(g->m_hPlotMethodMenu, M(ZUGPM_HIGHLOW), text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Candle Stick");
  GetMenuString(g->m_hLabelOrientationMenu, ZUMC_LABELSLANTED, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Slanted");
  EXPECT_EQ(Ids(g->m_hGraphTableMenu), (std::vector<UINT>{ZUMC_SHOWGRAPH, ZUMC_SHOWTABLE, ZUMC_SHOWGRAPHTABLE}));

  // Without table permission the two table submenus are neither built nor shown.
  g->m_nAllowTable = 0;
  g->m_nZoomMode = 0;
  g->m_nNoHelp = 1;
  ASSERT_TRUE(g->Reinitialize());
  EXPECT_EQ(g->m_hGraphTableMenu, 0u);
  EXPECT_EQ(g->m_hTableSubsetsMenu, 0u);
  // Without help, the list ends at the export command, so the separator that stood before the help
  // item has to go as well.
  EXPECT_EQ(Ids(g->m_hPopupMenu).back(), static_cast<UINT>(ZUMC_EXPORTDIALOG));
}

TEST_F(GraphMenu, AnObjectWithoutAWindowHasNoMenu) {
  for (int32_t type : {ZUOT_GRAPH, ZUOT_SGRAPH}) {
    // The qualified call reaches the base fixture's Make, which the one in this class hides. It
    // returns a handle to an object without a window.
    const int32_t h = PropsTest::Make(type);
    RBaseEnt* o = zu::registry::Find(h);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->Reinitialize());
    EXPECT_EQ(o->m_hPopupMenu, 0u) << type;
  }
}

// Follows one choice all the way: right click, command, fields, notification, and the check mark
// at the next opening. Choosing the same item again must leave the host without a notification.
TEST_F(GraphMenu, CommandsThroughTheRightClickNotifyOnceAndSameValuesDoNothing) {
  BaseGrph* g = Make(ZUOT_GRAPH);
  ASSERT_TRUE(g->m_hPopupMenu);
  // Starts from another method, so that choosing the bar counts as a change.
  g->m_nPlottingMethodInUse[0] = 0;
  Choose(M(ZUGPM_BAR));
  EXPECT_EQ(shown_, g->m_hPopupMenu);
  EXPECT_EQ(g->m_nPlottingMethodInUse[0], ZUGPM_BAR);
  EXPECT_EQ(g->m_nCustomPlottingMethod[0], ZUGPM_BAR);
  EXPECT_EQ(g->m_nUseCustomSettings, 1);
  EXPECT_EQ(g->m_nCustomized, 1);
  EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_POPUPCOMMAND});
  // The check mark follows the method in effect when the menu opens next.
  Choose(0);
  // The marks are read after a menu was opened and dismissed, because they are brought up to date
  // on opening.
  EXPECT_EQ(Checked(g->m_hPlotMethodMenu), std::vector<UINT>{M(ZUGPM_BAR)});

  host.clear();
  Choose(M(ZUGPM_BAR));
  EXPECT_TRUE(Notes().empty());

  // A pointer to the member lets one loop check different fields. Each is set to 0 first, so the
  // expected 2, 3 or 1 is a real change.
  struct Case { UINT id; int BaseGrph::*field; int want; };
  const Case cases[] = {
      {ZUMC_GRIDX, &BaseGrph::m_nGridLinesInUse, 2},
      {ZUMC_LABELSLANTED, &BaseGrph::m_nPointLabelOrientationInUse, 3},
      {ZUMC_GRIDINFRONT, &BaseGrph::m_nGridInFrontInUse, 1},
  };
  for (const Case& c : cases) {
    host.clear();
    g->*c.field = 0;
    Choose(c.id);
    EXPECT_EQ(g->*c.field, c.want) << c.id;
    EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_POPUPCOMMAND}) << c.id;
  }
  EXPECT_EQ(g->m_nCustomGridLines, 2);
  // Opens the menu once more only to refresh the check marks before they are read.
  Choose(0);
  EXPECT_EQ(Checked(g->m_hGridMenu), std::vector<UINT>{ZUMC_GRIDX});
}

TEST_F(GraphMenu, TheQKeyOpensTheGraphMenuAndAKeyChosenItemApplies) {
  BaseGrph* g = Make(ZUOT_SGRAPH);
  // The key goes to the window with the focus. Messages caused by the focus change are delivered
  // and cleared before the test begins to count.
  SetFocus(w_);
  HostPumpMessages();
  host.clear();
  g->m_nMarkDataPointsInUse = 0;
  // Sets its own callback, since Choose would open the menu with a click and here the key has to
  // do it.
  onModal = [this](HWND modal, UINT) {
    shown_ = MenuOf(modal);
    PostMessage(modal, WM_COMMAND, ZUMC_MARKDATAPOINTS, 0);
  };
  HostKeyStroke('Q');
  HostPumpMessages();
  EXPECT_EQ(shown_, g->m_hPopupMenu);
  EXPECT_EQ(g->m_nMarkDataPointsInUse, 1);
  EXPECT_EQ(g->m_nCustomMarkDataPoints, 1);
  EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_POPUPCOMMAND});
}

// With m_nCustomizeHostValues on, a choice goes into the host's own field and custom settings are
// switched off. The value in use is then 3 because it is taken from the host field.
TEST_F(GraphMenu, HostValuesAreWrittenWhenTheHostAsksForIt) {
  for (int32_t type : {ZUOT_GRAPH, ZUOT_SGRAPH}) {
    BaseGrph* g = Make(type);
    g->m_nCustomizeHostValues = 1;
    g->m_nUseCustomSettings = 1;
    g->m_nGridLinesInUse = 0;
    g->m_nGridLines = 0;
    host.clear();
    Choose(ZUMC_GRIDNONE);
    EXPECT_EQ(g->m_nGridLines, 3) << type;
    EXPECT_EQ(g->m_nGridLinesInUse, 3) << type;  // resolved again from the host value
    EXPECT_EQ(g->m_nUseCustomSettings, 0) << type;
    EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_POPUPCOMMAND}) << type;
    // Each type has its own window, which is removed before the next pass makes another.
    DestroyWindow(w_);
    HostPumpMessages();
  }
}

// Three stages on one object: not zoomed, zoomed with a style, zoomed without one. In the last two
// the host hears of the undo once; only the last checks that the point window is put back.
TEST_F(GraphMenu, UndoZoomIsGreyedUntilZoomedAndOnlyNotifiesWithAZoomStyle) {
  BaseGrph* g = Make(ZUOT_GRAPH);
  g->m_nZoomMode = 1;
  ASSERT_TRUE(g->Reinitialize());
  Choose(0);
  EXPECT_TRUE(GetMenuState(g->m_hPopupMenu, ZUMC_UNDOZOOM, MF_BYCOMMAND) & MF_GRAYED);
  g->m_nZoomed = 1;
  g->m_nZoomStyle = 1;
  host.clear();
  Choose(ZUMC_UNDOZOOM);
  EXPECT_EQ(g->m_nZoomed, 0);
  EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_UNDOZOOM});

  // Without a zoom style the saved point window comes back.
  g->m_nZoomStyle = 0;
  g->m_nZoomed = 1;
  // Saved and current values differ in both fields, 1 and 0 against 3 and 2, so the undo has to
  // restore each of them to pass.
  g->m_nSavedPointScrollPos = 1;
  g->m_nSavedPointsToGraph = 0;
  g->m_nPointScrollPos = 3;
  g->m_nPointsToGraph = 2;
  host.clear();
  Choose(ZUMC_UNDOZOOM);
  EXPECT_EQ(g->m_nPointScrollPos, 1);
  EXPECT_EQ(g->m_nPointsToGraph, 0);
  EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_UNDOZOOM});
}

// The list starts with points, not the line as in a Graph menu, and holds the stick, bubble and
// contour methods. The order is part of the check.
TEST_F(GraphMenu, SGraphMenuHasItsOwnMethodsAndDataLabels) {
  BaseGrph* g = Make(ZUOT_SGRAPH);
  g->m_nAllowPoint = g->m_nAllowLine = g->m_nAllowStep = g->m_nAllowBar = g->m_nAllowArea = 1;
  g->m_nAllowStick = g->m_nAllowBestFitLine = g->m_nAllowBestFitCurve = g->m_nAllowPointsPlusLine = 1;
  g->m_nAllowPointsPlusSpline = g->m_nAllowSpline = g->m_nAllowBubble = g->m_nAllowRibbon = 1;
  g->m_nAllowContourLines = g->m_nAllowContourColors = 1;
  g->m_nAllowDataLabels = 1;
  g->m_nHighLowStyle[0] = 3;
  ASSERT_TRUE(g->Reinitialize());
  ASSERT_NE(g->m_hPlotMethodMenu, 0u);
  EXPECT_EQ(Ids(g->m_hPlotMethodMenu),
            (std::vector<UINT>{M(2), M(0), M(21), M(1), M(3), M(4), M(8), M(13), M(17), M(15), M(16), M(12), M(22),
                               M(23), M(24), M(11)}));
  char text[100] = {};
  GetMenuString(g->m_hPlotMethodMenu, M(4), text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Stick");
  // GetMenuState answers 0xFFFFFFFF for an id that is not in the menu, so any other value means
  // the item is there.
  EXPECT_NE(GetMenuState(g->m_hPopupMenu, ZUMC_DATALABELS, MF_BYCOMMAND), 0xFFFFFFFFu);

  g->m_nIncludeDataLabelsInUse = 0;
  host.clear();
  Choose(ZUMC_DATALABELS);
  EXPECT_EQ(g->m_nIncludeDataLabelsInUse, 1);
  EXPECT_EQ(g->m_nCustomIncludeDataLabels, 1);
  EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_POPUPCOMMAND});
  host.clear();
  Choose(M(ZUGPM_CONTOURLINES));
  EXPECT_EQ(g->m_nPlottingMethodInUse[0], ZUGPM_CONTOURLINES);
  Choose(0);
  EXPECT_EQ(Checked(g->m_hPlotMethodMenu), std::vector<UINT>{M(ZUGPM_CONTOURLINES)});
  // A Graph-only code is no SGraph command: nothing but the rebuild of an unknown command.
  g->m_nPlottingMethodInUse[0] = 0;
  // Called directly, because the menu has no such item to choose.
  g->OnPopupCommand(M(ZUGPM_HISTOGRAM));
  EXPECT_EQ(g->m_nPlottingMethodInUse[0], 0);
}

// The host may move the cursor while it handles the notification. The callback does so from inside
// MoveCursor, first to a position in the list, then to one far outside. The first must be taken
// over and the second refused.
TEST_F(GraphMenu, CursorStepsNotifyWhileSteppingAndTakeOverTheHostsPosition) {
  for (int32_t type : {ZUOT_GRAPH, ZUOT_SGRAPH}) {
    BaseGrph* g = Make(type);
    ASSERT_NE(g->m_pPointsToGraph, nullptr);
    g->m_nCursorMode = 2;
    // Neither 0 nor 1, so a notification that never came would show up as a failure.
    int stepping = -1;
    struct Move { int point2; };
    std::vector<Move> moves = {{3}, {100000}};  // a valid host change, then one outside the lists
    size_t next = 0;
    // The callback refers to locals of this pass, so it has to be removed before they go out of
    // scope.
    onHost = [&](const HostMsg& m) {
      if (m.msg != WM_COMMAND || m.code != ZUWN_CURSORSTEPPED) return;
      stepping = g->m_bCursorStepping;
      if (next < moves.size()) g->m_nCursorPoint2 = moves[next++].point2;
    };
    host.clear();
    g->MoveCursor(1);
    EXPECT_EQ(stepping, 1) << type;
    EXPECT_EQ(g->m_bCursorStepping, 0) << type;
    EXPECT_EQ(Notes(), std::vector<UINT>{ZUWN_CURSORSTEPPED}) << type;
    // The host wrote a position in the list of graphed points, so the cursor point is the entry at
    // that position and not the number 3 itself.
    EXPECT_EQ(g->m_nCursorPoint, static_cast<int>(g->m_pPointsToGraph->GetAt(3))) << type;
    const int before = g->m_nCursorPoint;
    g->MoveCursor(1);
    EXPECT_EQ(g->m_nCursorPoint, before) << type;  // the position outside is not taken
    // The refused position is also replaced in the field, by the last valid one, so the host does
    // not read its own 100000 back.
    EXPECT_EQ(g->m_nCursorPoint2, 3) << type;
    // Without a cursor mode nothing is notified.
    g->m_nCursorMode = 0;
    host.clear();
    g->MoveCursor(1);
    EXPECT_TRUE(Notes().empty()) << type;
    onHost = nullptr;
    DestroyWindow(w_);
    HostPumpMessages();
  }
}

// Needs no window, as the object is only used to calculate. The window is 20 wide in a range of
// 100, which leaves 80 to scroll over 30000 steps. The extra 600 is a tenth of the window as a
// share of the whole range: 2 / 100 * 30000.
TEST(SGraphCursor, ScrollPositionKeepsTheCursorATenthInsideTheWindow) {
  SGraph g;
  g.m_dXAxisRangeMin = 0;
  g.m_dXAxisRangeMax = 100;
  g.m_dXAxisZoomMin = 40;
  g.m_dXAxisZoomMax = 60;
  g.m_dXAxisViewMin = 40;
  g.m_dXAxisViewMax = 60;
  struct Case { double x; int want; };
  // For 20 the window start goes to 20: 20 / 80 * 30000 = 7500, less 600 is 6900. For 90 the
  // window end goes to 90, so the start is 70: 26250 plus 600 is 26850. At 0 and 100 the extra
  // would lead past the ends, so the result is held at 0 and 30000.
  const Case cases[] = {
      {50, -1},                                   // inside: no scroll
      {20, static_cast<int>(20.0 / 80 * 30000) - 600},
      {90, static_cast<int>(70.0 / 80 * 30000) + 600},
      {0, 0},                                     // clamped
      {100, 30000},
      {std::nan(""), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(g.CursorScrollPosition(c.x), c.want) << c.x;
  // A window as wide as the range cannot scroll.
  g.m_dXAxisZoomMin = 0;
  // Range and window are now equal, so the free width is 0. The answer has to be -1, without
  // dividing by it.
  g.m_dXAxisZoomMax = 100;
  EXPECT_EQ(g.CursorScrollPosition(150), -1);
  // On a log axis the decade is compared; no log of zero.
  g.m_bXAxisLog = 1;
  // Range and window now count decades, while the argument stays a plain X value. 1000 is decade
  // 3, so the window would start at 2 of 3 free decades: 20000, plus 0.1 / 4 * 30000 = 750.
  g.m_dXAxisRangeMin = 0;
  g.m_dXAxisRangeMax = 4;
  g.m_dXAxisZoomMin = 1;
  g.m_dXAxisZoomMax = 2;
  g.m_dXAxisViewMin = 1;
  g.m_dXAxisViewMax = 2;
  EXPECT_EQ(g.CursorScrollPosition(0.0), -1);
  EXPECT_EQ(g.CursorScrollPosition(1000.0), static_cast<int>(2.0 / 3 * 30000) + 750);
}

}  // namespace
}  // namespace zu::test
