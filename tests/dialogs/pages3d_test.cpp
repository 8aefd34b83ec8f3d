// The three-dimensional chart's General and More pages of the customization sheet, driven
// as a person drives them from the modal hook; the chart is read back through its
// properties afterwards.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"
#include "interface/chartwindow_fixture.h"

namespace zu::test {

namespace {

// Works the sheet's General page, template 146, and More page, template 147, by mouse and by
// keyboard, and compares the chart's properties before and after. Make3D builds a chart with a
// given polygon mode; a test then sets the starting values, installs the hook and launches the
// sheet. Inside the hook the current page is asked from the sheet, its controls are operated, and
// the sheet is closed. Accepted edits belong in the plain properties when ZUP_nCUSTOMIZEHOSTVALUES
// is set, and otherwise in their custom copies with ZUP_nUSECUSTOMSETTINGS switched on.
constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
// Button that applies the edits and leaves the sheet open, so a case that uses it has to cancel
// afterwards.
constexpr int kApplyNow = 0xEA00;

// The name shown by a list item: its text up to the blanks that pad it.
std::string ItemName(HWND list, int i) {
  char buffer[128] = {};
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
  std::string s = buffer;
  // The first double blank ends the name. Single blanks belong to it, so "Surface with Shading"
  // stays whole, and a text without a double blank is returned unchanged.
  const size_t gap = s.find("  ");
  return gap == std::string::npos ? s : s.substr(0, gap);
}

// The choice a drop-down list shows.
std::string ComboText(HWND combo) {
  const LRESULT sel = SendMessage(combo, CB_GETCURSEL, 0, 0);
  char buffer[64] = {};
  // Without a selection the index is negative, no text is fetched and the result is the empty
  // string.
  if (sel >= 0) SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

// Keeps the order of the list, so comparing the result also checks the order in which the names
// are offered.
std::vector<std::string> Names(HWND list) {
  std::vector<std::string> out;
  const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) out.push_back(ItemName(list, i));
  return out;
}

class Pages3DTest : public ChartWindowTest {
 protected:
  // The answer depends on the selected tab, so the page has to be asked for again after ClickTab.
  static HWND Page(HWND sheet) { return static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0)); }
  // A page keeps the number of its template in its user data; this is how the tests tell General
  // from More.
  static UINT PageTemplate(HWND sheet) { return static_cast<UINT>(GetWindowLongPtr(Page(sheet), GWLP_USERDATA)); }
  // GetDlgItem finds direct children only, so the parent is the page for a setting and the sheet
  // for OK, Cancel or Apply.
  static void ClickItem(HWND parent, int id) {
    HWND h = GetDlgItem(parent, id);
    ASSERT_NE(h, 0u) << id;
    HostClick(h, 0, 4, 4);
  }
  static bool IsChecked(HWND parent, int id) { return SendMessage(GetDlgItem(parent, id), BM_GETCHECK, 0, 0) == 1; }
  static bool Visible(HWND parent, int id) { return IsWindowVisible(GetDlgItem(parent, id)) != FALSE; }
  // Clicks the tabs from the left until the current page has the wanted template. The condition is
  // tested before each click, so nothing is clicked when that page is already shown, and the last
  // assertion catches a sheet that has no such page.
  static void ClickTab(HWND sheet, UINT templateId) {
    HWND tabs = GetDlgItem(sheet, 0x3020);
    ASSERT_NE(tabs, 0u);
    const int n = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n && PageTemplate(sheet) != templateId; ++i) {
      RECT tab{};
      // The rectangle is relative to the tab control, as are the coordinates HostClick takes, so
      // its centre can be used directly.
      SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
      HostClick(tabs, 0, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    }
    ASSERT_EQ(PageTemplate(sheet), templateId);
  }
  // A click on the list item that shows that name.
  static void ClickName(HWND list, const std::string& name) {
    const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      // The whole name has to match: "Surface" is also the beginning of "Surface with Shading".
      if (ItemName(list, i) != name) continue;
      RECT r{};
      SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
      HostClick(list, 0, r.left + 4, (r.top + r.bottom) / 2);
      return;
    }
    // Reached only when no item matched, because a click returns from the loop.
    ADD_FAILURE() << "no item " << name;
  }
  // An empty result means that nothing is selected, as when the method in use is not among those
  // offered.
  static std::string SelectedName(HWND list) {
    const LRESULT sel = SendMessage(list, LB_GETCURSEL, 0, 0);
    return sel < 0 ? std::string() : ItemName(list, static_cast<int>(sel));
  }
  static int Focused() { return GetDlgCtrlID(GetFocus()); }
  // Tab until the focus is in the ids first..last.
  static void TabTo(int first, int last) {
    // Sends no key when the focus is already in the range. The limit of 80 ends the loop if no
    // control there ever takes the focus, and the assertion then reports where it stopped.
    for (int i = 0; i < 80 && (Focused() < first || Focused() > last); ++i) HostKeyStroke(VK_TAB);
    ASSERT_TRUE(Focused() >= first && Focused() <= last) << first << " " << Focused();
  }
  // Tab into the group, Down to the target, Space unless it is a checked radio already.
  static void KeyTo(int first, int last, int target) {
    TabTo(first, last);
    // Ten steps are enough for the largest group used here, the eight precision radios 1560 to
    // 1567.
    for (int i = 0; i < 10 && Focused() != target; ++i) HostKeyStroke(VK_DOWN);
    ASSERT_EQ(Focused(), target);
    // Equal first and last mean a check box, where Space toggles: it has to be clear beforehand to
    // end up checked. A radio may already have been checked by the arrow key.
    if (first == last || SendMessage(GetFocus(), BM_GETCHECK, 0, 0) != BST_CHECKED) HostKeyStroke(VK_SPACE);
  }
  static void Capture(HWND hwnd, const char* name) {
    // Pictures go to the directory named by ZU_TEST_TMP, or to the current one when it is not set.
    const char* dir = std::getenv("ZU_TEST_TMP");
    const std::string path = std::string(dir ? dir : ".") + "/" + name + ".png";
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(hwnd, path.c_str())) << path;
  }

  // Returns 0 when no chart could be made, which callers assert on before they use the handle.
  HWND Make3D(int polygonMode, int comparisonSubsets) {
    HWND w = MakeChart(ZUOT_SGRAPH3D);
    if (!w) return 0;
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nPOLYGONMODE, polygonMode);
    ZUnset(h, ZUP_nCOMPARISONSUBSETS, comparisonSubsets);
    ZUnset(h, ZUP_nANIMATION, 0);
    // The properties above are set first, so that the chart is rebuilt with them; the custom
    // settings and the image follow.
    ZUreinitialize(h);
    ZUreinitializecustoms(h);
    ZUresetimage(h, 0, 0);
    HostPumpMessages();
    host.clear();
    return w;
  }
  // The cast is not checked at run time, so the window must be a chart of type ZUOT_SGRAPH3D, as
  // Make3D creates.
  static SGraph3D* Chart3D(HWND w) { return static_cast<SGraph3D*>(Object(w)); }
};

// Position i names the same setting here and in kCustomIds. The vectors before and edited in the
// General page test follow this order too, so a change in one has to be made in all.
constexpr int32_t kHostIds[5] = {ZUP_nVIEWINGSTYLE, ZUP_nFONTSIZE, ZUP_nGRIDLINES, ZUP_nPRECISION,
                                 ZUP_nSHOWANNOTATIONS};
constexpr int32_t kCustomIds[5] = {ZUP_nCUSTOMVIEWINGSTYLE, ZUP_nCUSTOMFONTSIZE, ZUP_nCUSTOMGRIDLINES,
                                   ZUP_nCUSTOMPRECISION, ZUP_nCUSTOMSHOWANNOTATIONS};

// Taking the array by reference fixes its length at five, and the values come back in the order of
// the ids.
std::vector<int32_t> Read(int32_t h, const int32_t (&ids)[5]) {
  std::vector<int32_t> v;
  for (int32_t id : ids) v.push_back(ZUnget(h, id));
  return v;
}

}  // namespace

TEST_F(Pages3DTest, TheGeneralPageWritesTheCopyOfTheModeAndTheSettingsWithoutCopies) {
  enum Input { kMouse, kKeyboard };
  struct Case {
    const char* name;
    int hostValues;
    int allowControls;  // annotation control and animation allowed
    Input input;
    // What ends the sheet. The keyboard case presses Enter instead of clicking, and IDOK is then
    // the result expected.
    int button;
    bool applied;
  };
  const Case cases[] = {
      {"end user, ok", 0, 1, kMouse, IDOK, true},
      {"host values, ok", 1, 1, kMouse, IDOK, true},
      {"end user, apply now then cancel", 0, 1, kMouse, kApplyNow, true},
      {"cancel", 0, 1, kMouse, IDCANCEL, false},
      {"annotations and animation locked", 0, 0, kMouse, IDOK, true},
      {"keyboard only", 0, 1, kKeyboard, IDOK, true},
  };
  const std::vector<int32_t> before{0, 1, 0, 1, 0};
  for (const Case& c : cases) {
    HWND w = Make3D(1, 0);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    // Both sets start out equal, so a value written to the wrong set shows up against before.
    for (int i = 0; i < 5; ++i) {
      ZUnset(h, kHostIds[i], before[static_cast<size_t>(i)]);
      ZUnset(h, kCustomIds[i], before[static_cast<size_t>(i)]);
    }
    ZUnset(h, ZUP_nALLOWANNOTATIONCONTROL, c.allowControls);
    ZUnset(h, ZUP_nALLOWANIMATION, c.allowControls);
    ZUnset(h, ZUP_nSHOWBOUNDINGBOX, 0);
    ZUszset(h, ZUP_szMAINTITLE, "Before");
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    // Starts switched off, so that a 1 afterwards can only come from the sheet.
    ZUnset(h, ZUP_nUSECUSTOMSETTINGS, 0);
    ZUreinitializecustoms(h);
    // Drops what the set-up reported, so that a ZUWN_CUSTOMSREINIT found later stems from the
    // sheet.
    host.clear();
    UINT first = 0;
    bool locked = false;
    onModal = [&](HWND sheet, UINT) {
      first = PageTemplate(sheet);
      HWND page = Page(sheet);
      // Radio 1087 is the second of 1086 to 1088 and stands for font size 1; 1614 below stands for
      // no bounding box. Both match the values set above.
      EXPECT_TRUE(IsChecked(page, 1087)) << c.name;
      EXPECT_TRUE(IsChecked(page, 1614)) << c.name;
      // True only when both check boxes, annotations and animation, are disabled.
      locked = !IsWindowEnabled(GetDlgItem(page, 1609)) && !IsWindowEnabled(GetDlgItem(page, 1621));
      // Monochrome + Symbols, Small, no grid, 2 decimals, always a box, annotations, animation.
      const int picks[7] = {1103, 1088, 1543, 1562, 1615, 1609, 1621};
      if (c.input == kMouse) {
        ClickItem(page, 1600);  // then the whole text selected, to type over it
        HostKeyStroke(VK_END);
        HostKey(VK_SHIFT, TRUE);
        HostKeyStroke(VK_HOME);
        HostKey(VK_SHIFT, FALSE);
        HostTypeText("Surface Sales");
        for (int id : picks) ClickItem(page, id);
      } else {
        // The sheet must open with the focus in the title edit. The old title is not selected by
        // any key here, yet the typed text has to replace it completely.
        EXPECT_EQ(GetFocus(), GetDlgItem(page, 1600)) << c.name;
        HostTypeText("Surface Sales");
        // First and last id of each group, in step with picks. The last two are single check
        // boxes, which KeyTo treats differently from radios.
        const int groups[7][2] = {{1101, 1103}, {1086, 1088}, {1540, 1543}, {1560, 1567},
                                  {1614, 1616}, {1609, 1609}, {1621, 1621}};
        for (int i = 0; i < 7; ++i) KeyTo(groups[i][0], groups[i][1], picks[i]);
      }
      if (c.button == kApplyNow) {
        ClickItem(sheet, kApplyNow);
        // Cancel closes the sheet but must not take back what was applied; this case expects the
        // edited values together with the result IDCANCEL.
        ClickItem(sheet, IDCANCEL);
      } else if (c.input == kKeyboard) {
        HostKeyStroke(VK_RETURN);
      } else {
        ClickItem(sheet, c.button);
      }
    };
    EXPECT_EQ(ZUlaunchcustomize(h), c.button == IDOK ? IDOK : IDCANCEL) << c.name;
    EXPECT_EQ(first, 146u) << c.name;
    EXPECT_EQ(locked, c.allowControls == 0) << c.name;
    char title[256] = {};
    ZUszget(h, ZUP_szMAINTITLE, title);
    EXPECT_EQ(std::string(title), c.applied ? "Surface Sales" : "Before") << c.name;
    // With the controls locked, the clicks on the two disabled check boxes change nothing and the
    // value stays 0.
    const int annotations = c.applied && c.allowControls ? 1 : 0;
    // A radio's value is its distance from the first of its group: 1103 - 1101 = 2, 1088 - 1086 =
    // 2, 1543 - 1540 = 3 and 1562 - 1560 = 2.
    const std::vector<int32_t> edited{2, 2, 3, 2, annotations};
    // At most one of the two sets receives the edits, and after Cancel neither does.
    const bool toHost = c.applied && c.hostValues;
    const bool toCustom = c.applied && !c.hostValues;
    EXPECT_EQ(Read(h, kHostIds), toHost ? edited : before) << c.name;
    EXPECT_EQ(Read(h, kCustomIds), toCustom ? edited : before) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), toCustom ? 1 : 0) << c.name;
    // The title, the bounding box and the animation have no custom copy, so they change in both
    // modes.
    EXPECT_EQ(ZUnget(h, ZUP_nSHOWBOUNDINGBOX), c.applied ? 1 : 0) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nANIMATION), annotations) << c.name;
    // The chart must use the new grid whichever set it was written to.
    EXPECT_EQ(Chart3D(w)->m_nGridLinesInUse, c.applied ? 3 : 0) << c.name;
    const std::vector<UINT> codes = Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), UINT{ZUWN_CUSTOMSREINIT}) > 0, c.applied) << c.name;
    ZUnset(h, ZUP_nANIMATION, 0);
    DestroyWindow(w);
  }
}

TEST_F(Pages3DTest, PrecisionRadiosAboveTheMaximumAreHiddenAndThePagesEnterNoHelp) {
  for (int maxPrecision : {2, 5}) {
    HWND w = Make3D(1, 0);
    ASSERT_NE(w, 0u);
    ZUnset(static_cast<int32_t>(w), ZUP_nMAXPRECISION, maxPrecision);
    std::vector<bool> visible;
    std::vector<int32_t> contexts;
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      for (int id = 1560; id <= 1567; ++id) visible.push_back(Visible(page, id));
      // Help contexts are read for a page and for one control on it, on both pages, and all four
      // have to be 0.
      contexts = {ZUgethelpcontext(page), ZUgethelpcontext(GetDlgItem(page, 1600))};
      ClickTab(sheet, 147);
      contexts.push_back(ZUgethelpcontext(Page(sheet)));
      contexts.push_back(ZUgethelpcontext(GetDlgItem(Page(sheet), 1618)));
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
    // The loop below indexes eight entries, so a hook that did not run has to stop the test here.
    ASSERT_EQ(visible.size(), 8u);
    // The radios for 0 to 3 decimals are expected whatever the maximum is. With a maximum of 2
    // exactly those four show; with 5 those for 4 and 5 join them, and 6 and 7 stay hidden.
    for (int d = 0; d < 8; ++d) EXPECT_EQ(visible[static_cast<size_t>(d)], d < 4 || d <= maxPrecision) << d;
    EXPECT_EQ(contexts, (std::vector<int32_t>{0, 0, 0, 0}));
    DestroyWindow(w);
  }
}

TEST_F(Pages3DTest, TheMorePageOffersTheMethodsOfThePolygonModeAndStoresTheChoice) {
  struct Case {
    const char* name;
    int polygonMode, comparisonSubsets, hostValues;
    std::vector<std::pair<int32_t, int32_t>> settings;  // properties set before the run
    // Starting value of both the plain and the custom plotting method.
    int methodInUse;
    std::vector<std::string> offered;     // the plotting-method list
    std::vector<std::string> comparison;  // the comparison list, empty when hidden
    bool contour, shading;                // groups shown
    std::string shownAtStart;
    std::string pick, pickComparison;  // "" picks nothing
    int button;
    // The stored property values, which differ from list positions: "Surface with Contouring" is
    // at index 3 but stored as 4, and "Pixels" at index 4 is stored as 3.
    int wantMethod, wantComparison;
    bool applied;
  };
  const std::vector<std::string> surfaces{"Wire Frame", "Surface", "Surface with Shading", "Surface with Contouring",
                                          "Pixels"};
  const std::vector<std::string> three{"Wire Frame", "Surface", "Surface with Shading"};
  const std::vector<std::string> scatter{"Points", "Line", "Points+Line"};
  // Where "Line" is not allowed, "Points+Line" moves up to index 1 but is still stored as 2. In
  // the row without pixels the method in use, 3, is not offered: nothing is selected, and OK
  // without a pick has to leave the 3 alone.
  const Case cases[] = {
      {"surface, pixels", 1, 0, 0, {}, 1, surfaces, {}, true, true, "Surface", "Pixels", "", IDOK, 3, 0, true},
      {"surface, contouring", 1, 0, 0, {}, 0, surfaces, {}, true, true, "Wire Frame", "Surface with Contouring", "",
       IDOK, 4, 0, true},
      {"bars offer three, no contour", 2, 0, 0, {}, 2, three, {}, false, true, "Surface with Shading", "Surface", "",
       IDOK, 1, 0, true},
      {"scatter, line", 4, 0, 0, {}, 0, scatter, {}, false, false, "Points", "Line", "", IDOK, 1, 0, true},
      {"scatter with comparisons", 4, 1, 0, {}, 2, scatter, scatter, false, false, "Points+Line", "Points", "Line",
       IDOK, 0, 1, true},
      {"scatter without lines", 4, 0, 0, {{ZUP_nALLOWLINE, 0}}, 0, {"Points", "Points+Line"}, {}, false, false,
       "Points", "Points+Line", "", IDOK, 2, 0, true},
      {"no pixels allowed", 1, 0, 0, {{ZUP_nALLOWPIXELS, 0}}, 3,
       {"Wire Frame", "Surface", "Surface with Shading", "Surface with Contouring"}, {}, true, true, "", "", "",
       IDOK, 3, 0, true},
      {"no 2D contour allowed", 1, 0, 0, {{ZUP_nALLOW2DCONTOUR, 0}}, 1, surfaces, {}, false, true, "Surface", "",
       "", IDOK, 1, 0, true},
      {"host values", 1, 0, 1, {}, 0, surfaces, {}, true, true, "Wire Frame", "Surface", "", IDOK, 1, 0, true},
      {"cancel", 1, 0, 0, {}, 0, surfaces, {}, true, true, "Wire Frame", "Pixels", "", IDCANCEL, 0, 0, false},
  };
  for (const Case& c : cases) {
    HWND w = Make3D(c.polygonMode, c.comparisonSubsets);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    // These permissions have to be in place before the sheet opens, as they decide what the page
    // offers.
    for (const auto& [id, value] : c.settings) ZUnset(h, id, value);
    ZUnset(h, ZUP_nPLOTTINGMETHOD, c.methodInUse);
    ZUnset(h, ZUP_nCUSTOMPLOTTINGMETHOD, c.methodInUse);
    ZUnset(h, ZUP_nCOMPARISONPLOTTINGMETHOD, 0);
    ZUnset(h, ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD, 0);
    ZUnset(h, ZUP_nROTATIONINCREMENT, 3);
    ZUnset(h, ZUP_nROTATIONDETAIL, 1);
    ZUnset(h, ZUP_nSHADINGSTYLE, 1);
    ZUnset(h, ZUP_nSHOW2DCONTOUR, 0);
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    ZUnset(h, ZUP_nSHOWGENERALPAGE, 0);  // More is the first tab
    ZUnset(h, ZUP_nUSECUSTOMSETTINGS, 0);
    ZUreinitializecustoms(h);
    // Makes sure that the starting method has really taken effect, since the later comparison for
    // the cancelled case relies on it.
    ASSERT_EQ(Chart3D(w)->m_nPlottingMethodInUse, c.methodInUse) << c.name;
    std::vector<std::string> offered, comparison;
    bool contour = false, shading = false, wireDetail = false;
    std::string shownAtStart, increment;
    onModal = [&](HWND sheet, UINT) {
      ASSERT_EQ(PageTemplate(sheet), 147u) << c.name;
      HWND page = Page(sheet);
      HWND list = GetDlgItem(page, 1629);
      HWND other = GetDlgItem(page, 1630);
      // Everything about the opening state is read before the first click changes the page.
      offered = Names(list);
      if (Visible(page, 1630)) comparison = Names(other);
      EXPECT_EQ(Visible(page, 1631), Visible(page, 1630)) << c.name;
      // The group counts as shown only when 1632 and the first and last of the contour choices are
      // all visible.
      contour = Visible(page, 1632) && Visible(page, 1624) && Visible(page, 1628);
      shading = Visible(page, 1634) && Visible(page, 1622) && Visible(page, 1623);
      wireDetail = Visible(page, 1618);
      shownAtStart = SelectedName(list);
      // Increment 3 is shown as "2" and full wire detail is not yet chosen, matching the
      // properties set above.
      EXPECT_EQ(ComboText(GetDlgItem(page, 1617)), "2") << c.name;
      EXPECT_TRUE(IsChecked(page, 1619)) << c.name;
      // "-5" is four steps down from "2" in the closed list.
      ClickItem(page, 1617);  // the focus, and the list drops: Esc closes it again
      HostKeyStroke(VK_ESCAPE);
      for (int i = 0; i < 4; ++i) HostKeyStroke(VK_DOWN);
      increment = ComboText(GetDlgItem(page, 1617));
      ClickItem(page, 1620);  // full detail
      // Hidden groups are not clicked, so in those cases the shading and contour properties must
      // keep their starting values.
      if (c.shading) ClickItem(page, 1622);
      if (c.contour) ClickItem(page, 1627);
      if (!c.pick.empty()) ClickName(list, c.pick);
      if (!c.pickComparison.empty()) ClickName(other, c.pickComparison);
      ClickItem(sheet, c.button);
    };
    // Each case ends with OK or Cancel, and the launch hands back the id of that button.
    EXPECT_EQ(ZUlaunchcustomize(h), c.button) << c.name;
    EXPECT_EQ(offered, c.offered) << c.name;
    EXPECT_EQ(comparison, c.comparison) << c.name;
    EXPECT_EQ(contour, c.contour) << c.name;
    EXPECT_EQ(shading, c.shading) << c.name;
    // Polygon mode 4 is the scatter chart, which has no wire frame detail to choose.
    EXPECT_EQ(wireDetail, c.polygonMode != 4) << c.name;
    EXPECT_EQ(shownAtStart, c.shownAtStart) << c.name;
    EXPECT_EQ(increment, "-5") << c.name;
    // The property is the position in the drop-down list: 3 plus four steps down gives 7, the
    // entry "-5".
    EXPECT_EQ(ZUnget(h, ZUP_nROTATIONINCREMENT), c.applied ? 7 : 3) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nROTATIONDETAIL), c.applied ? 2 : 1) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nSHADINGSTYLE), c.applied && c.shading ? 0 : 1) << c.name;
    // The radio 1627 lies three after 1624, the first of its group, hence 3.
    EXPECT_EQ(ZUnget(h, ZUP_nSHOW2DCONTOUR), c.applied && c.contour ? 3 : 0) << c.name;
    const bool toHost = c.applied && c.hostValues;
    const bool toCustom = c.applied && !c.hostValues;
    // A cancelled case has both flags false, so both copies have to keep the method they started
    // with.
    EXPECT_EQ(ZUnget(h, ZUP_nPLOTTINGMETHOD), toHost ? c.wantMethod : c.methodInUse) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPLOTTINGMETHOD), toCustom ? c.wantMethod : c.methodInUse) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD), toCustom ? c.wantComparison : 0) << c.name;
    EXPECT_EQ(Chart3D(w)->m_nPlottingMethodInUse, c.applied ? c.wantMethod : c.methodInUse) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), toCustom ? 1 : 0) << c.name;
    DestroyWindow(w);
  }
}

TEST_F(Pages3DTest, TheMorePageByKeyboardAlone) {
  HWND w = Make3D(1, 0);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  ZUnset(h, ZUP_nSHOWGENERALPAGE, 0);
  ZUnset(h, ZUP_nROTATIONINCREMENT, 3);
  ZUnset(h, ZUP_nPLOTTINGMETHOD, 0);
  ZUnset(h, ZUP_nCUSTOMPLOTTINGMETHOD, 0);
  ZUreinitializecustoms(h);
  onModal = [&](HWND sheet, UINT) {
    HWND page = Page(sheet);
    // The groups are visited in the page's tab order, so a few Tabs lead from one to the next.
    KeyTo(1618, 1620, 1620);
    TabTo(1617, 1617);
    // Tab gives the list the focus without dropping it, so the arrow keys change the choice at
    // once and no Esc is needed.
    for (int i = 0; i < 4; ++i) HostKeyStroke(VK_DOWN);
    KeyTo(1622, 1623, 1622);
    KeyTo(1624, 1628, 1626);
    TabTo(1629, 1629);
    HostKeyStroke(VK_DOWN);  // Wire Frame to Surface
    EXPECT_EQ(SelectedName(GetDlgItem(page, 1629)), "Surface");
    // Enter works as OK although the focus is in the list, which the result IDOK confirms.
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(ZUnget(h, ZUP_nROTATIONDETAIL), 2);
  EXPECT_EQ(ZUnget(h, ZUP_nROTATIONINCREMENT), 7);
  EXPECT_EQ(ZUnget(h, ZUP_nSHADINGSTYLE), 0);
  // Radio 1626 is two after 1624, so the contour value is 2.
  EXPECT_EQ(ZUnget(h, ZUP_nSHOW2DCONTOUR), 2);
  EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPLOTTINGMETHOD), 1);
}

TEST_F(Pages3DTest, TabVisitsThePageControlsInReadingOrderAndShiftTabReversesIt) {
  struct Case {
    const char* name;
    int polygonMode, comparisonSubsets;
    UINT page;
    // A radio group is a single stop, at its checked button, so the ids depend on the values set
    // below.
    std::vector<int> stops;  // the page's stops from its first control
  };
  const Case cases[] = {
      // The annotation check box is disabled while annotation control is not allowed.
      {"general", 1, 0, 146, {1600, 1601, 1101, 1087, 1540, 1561, 1614, 1621}},
      {"more, surface", 1, 0, 147, {1619, 1617, 1623, 1624, 1629}},
      {"more, scatter with comparisons", 4, 1, 147, {1619, 1617, 1629, 1630}},
  };
  for (const Case& c : cases) {
    HWND w = Make3D(c.polygonMode, c.comparisonSubsets);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    // These values decide which radio is checked: precision 1 makes 1561 the stop of its group,
    // and shading style 1 makes it 1623.
    for (auto [id, value] : {std::pair{ZUP_nVIEWINGSTYLE, 0}, {ZUP_nFONTSIZE, 1}, {ZUP_nGRIDLINES, 0},
                             {ZUP_nPRECISION, 1}, {ZUP_nSHOWBOUNDINGBOX, 0}, {ZUP_nROTATIONDETAIL, 1},
                             {ZUP_nSHADINGSTYLE, 1}, {ZUP_nSHOW2DCONTOUR, 0}, {ZUP_nALLOWANNOTATIONCONTROL, 0}})
      ZUnset(h, id, value);
    // With the General page switched off, More is the page the sheet opens with.
    ZUnset(h, ZUP_nSHOWGENERALPAGE, c.page == 146);
    ZUreinitializecustoms(h);
    std::vector<int> forward, backward;
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      // Both rounds end when the focus is back here; the limit of 40 keys guards against never
      // returning.
      HWND start = GetFocus();
      for (int i = 0; i < 40; ++i) {
        // Only children of the page count, so the sheet's own buttons and tabs are passed over.
        // Recording comes before the key, which puts the starting control first.
        if (GetParent(GetFocus()) == page) forward.push_back(GetDlgCtrlID(GetFocus()));
        HostKeyStroke(VK_TAB);
        if (GetFocus() == start) break;
      }
      for (int i = 0; i < 40; ++i) {
        HostKey(VK_SHIFT, TRUE);
        HostKeyStroke(VK_TAB);
        HostKey(VK_SHIFT, FALSE);
        // Recorded after the key here, so the starting control comes last and the list is the
        // exact reverse of forward: 1621 first and 1600 last on the General page.
        if (GetParent(GetFocus()) == page) backward.push_back(GetDlgCtrlID(GetFocus()));
        if (GetFocus() == start) break;
      }
      HostKeyStroke(VK_ESCAPE);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL) << c.name;
    EXPECT_EQ(forward, c.stops) << c.name;
    EXPECT_EQ(backward, std::vector<int>(c.stops.rbegin(), c.stops.rend())) << c.name;
    DestroyWindow(w);
  }
}

TEST_F(Pages3DTest, CapturesOfThe3DPages) {
  struct Case {
    int polygonMode, comparisonSubsets;
    const char* general;
    const char* more;
  };
  const Case cases[] = {{1, 0, "pages3d_general", "pages3d_more_surface"},
                        {4, 1, nullptr, "pages3d_more_scatter"}};
  for (const Case& c : cases) {
    HWND w = Make3D(c.polygonMode, c.comparisonSubsets);
    ASSERT_NE(w, 0u);
    onModal = [&](HWND sheet, UINT) {
      // The scatter case has no name for the General page and so takes a picture of More only.
      if (c.general) Capture(sheet, c.general);
      ClickTab(sheet, 147);
      Capture(sheet, c.more);
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
    DestroyWindow(w);
  }
}

}  // namespace zu::test
