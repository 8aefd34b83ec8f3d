// The pie chart's General and Slices pages of the customization sheet, driven as a person
// drives them from the modal hook; the chart is read back through its properties and, for
// the slice lists that have no property, through the chart object.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "charts/PieChart.h"
#include "interface/chartwindow_fixture.h"

namespace zu::test {

namespace {

constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
// The id of the sheet's Apply Now button. In the case table it also marks the run that clicks
// Apply Now and then Cancel.
constexpr int kApplyNow = 0xEA00;

// Returns at most 511 characters, as the last byte of the buffer is kept for the terminator. The
// buffer starts zeroed, so a window without text gives an empty string.
std::string TextOf(HWND h) {
  char buffer[512] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

// Copies the array out in its stored order, so that EXPECT_EQ compares the order as well as the
// members: {4, 2} and {2, 4} differ.
std::vector<UINT> Items(const NCUIntArray& a) {
  std::vector<UINT> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a.GetAt(i));
  return v;
}

// Empties the array first, so a test starts from exactly the given list, in the given order,
// whatever the chart held before.
void SetItems(NCUIntArray& a, const std::vector<UINT>& v) {
  a.RemoveAll();
  for (UINT x : v) a.Add(x);
}

class PiePagesTest : public ChartWindowTest {
 protected:
  // Asks the sheet anew on each call, because the current page changes with the tab. A handle
  // fetched before ClickTab still names the earlier page.
  static HWND Page(HWND sheet) { return static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0)); }
  // Identifies a page by the template id kept in its user data: the tests expect 143 for the
  // General page and 144 for the Slices page.
  static UINT PageTemplate(HWND sheet) { return static_cast<UINT>(GetWindowLongPtr(Page(sheet), GWLP_USERDATA)); }
  // The ASSERT returns from this helper only, so after a missing control the caller carries on
  // with its next step while the test is already marked as failed.
  static void ClickItem(HWND parent, int id) {
    HWND h = GetDlgItem(parent, id);
    ASSERT_NE(h, 0u) << id;
    HostClick(h, 0, 4, 4);
  }
  // Tab until the focus is in the ids first..last, Down until it is on target, then Space
  // unless the target is a checked radio already.
  static void KeyTo(int first, int last, int target) {
    auto focused = [] { return GetDlgCtrlID(GetFocus()); };
    // The limit of 80 strokes ends the loop when Tab never reaches the group; the ASSERT below
    // then reports where the focus stood.
    for (int i = 0; i < 80 && (focused() < first || focused() > last); ++i) HostKeyStroke(VK_TAB);
    // Collects the ids that the focus passes on its way, so that a failure shows the path and not
    // just the last control.
    std::string trail = std::to_string(focused());
    for (int i = 0; i < 10 && focused() != target; ++i) {
      HostKeyStroke(VK_DOWN);
      trail += ' ';
      trail += std::to_string(focused());
    }
    ASSERT_EQ(focused(), target) << trail;
    // A group of one id is a check box, for which Space is always sent. Space toggles it, so the
    // box has to be clear beforehand. In a radio group the arrow key may have checked the target
    // already.
    if (first == last || SendMessage(GetFocus(), BM_GETCHECK, 0, 0) != BST_CHECKED) HostKeyStroke(VK_SPACE);
  }
  static bool IsChecked(HWND parent, int id) { return SendMessage(GetDlgItem(parent, id), BM_GETCHECK, 0, 0) == 1; }
  // Clicks the tab at that position, in the middle of the rectangle the strip gives it.
  static void ClickTabAt(HWND sheet, int index) {
    HWND tabs = GetDlgItem(sheet, 0x3020);
    ASSERT_NE(tabs, 0u);
    RECT tab{};
    // A position without a tab has no rectangle, so nothing is clicked and the current page stays.
    // The test of the offered tabs counts on this when it asks for a fourth tab of three.
    if (!SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab))) return;
    HostClick(tabs, 0, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  }
  // Tries the positions 0 to 3 until the wanted page is current, so callers need not know which
  // tabs are on show. If the page is current already, nothing is clicked.
  static void ClickTab(HWND sheet, UINT templateId) {
    for (int i = 0; i < 4 && PageTemplate(sheet) != templateId; ++i) ClickTabAt(sheet, i);
    ASSERT_EQ(PageTemplate(sheet), templateId);
  }
  // A click on a list item, with Ctrl held when adding to the selection.
  static void ClickListItem(HWND list, int index, bool ctrl) {
    RECT r{};
    ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), 0);
    // Ctrl is held only around this one click. Left down, it would change the meaning of every
    // later click and key.
    if (ctrl) HostKey(VK_CONTROL, TRUE);
    HostClick(list, 0, r.left + 4, (r.top + r.bottom) / 2);
    if (ctrl) HostKey(VK_CONTROL, FALSE);
  }
  // Gives the selected indices in ascending order, whatever order they were chosen in. LB_GETSEL
  // returns a negative value on error, hence the test for more than zero.
  static std::vector<int> Selected(HWND list) {
    std::vector<int> out;
    const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
      if (SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) out.push_back(i);
    return out;
  }
  // Saves a picture for a person to look at; nothing compares it, and the test fails only if it
  // can't be written. Messages are pumped first so that pending painting is done. Without
  // ZU_TEST_TMP the picture goes to the current directory.
  static void Capture(HWND hwnd, const char* name) {
    const char* dir = std::getenv("ZU_TEST_TMP");
    const std::string path = std::string(dir ? dir : ".") + "/" + name + ".png";
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(hwnd, path.c_str())) << path;
  }

  // A pie of one subset over the given points, labelled "Slice 1" ….
  HWND MakePie(int points) {
    HWND w = MakeChart(ZUOT_PIECHART);
    // Zero is passed on so that the caller's ASSERT_NE stops the test there.
    if (!w) return 0;
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nSUBSETS, 1);
    ZUnset(h, ZUP_nPOINTS, points);
    std::string labels;
    // The labels travel as one string with a tab after each, so two points give "Slice 1", tab,
    // "Slice 2", tab.
    for (int p = 0; p < points; ++p) labels += "Slice " + std::to_string(p + 1) + "\t";
    ZUszset(h, ZUP_szPOINTLABELS, labels.c_str());
    std::vector<float> data;
    // The values rise in steps of 5, so every slice has a size of its own: five points give 10,
    // 15, 20, 25 and 30.
    for (int p = 0; p < points; ++p) data.push_back(static_cast<float>(10 + 5 * p));
    ZUvset(h, ZUP_faXDATA, data.data(), points);
    ZUreinitialize(h);
    ZUreinitializecustoms(h);
    ZUresetimage(h, 0, 0);
    HostPumpMessages();
    // Drops what was recorded while the chart was built, so that a test sees only what it causes
    // itself.
    host.clear();
    return w;
  }
  // The cast is unchecked: the window must come from MakePie or otherwise be a pie chart.
  static PieChart* Pie(HWND w) { return static_cast<PieChart*>(Object(w)); }
};

// The settings of the General page, as host values and end user's copies.
struct PieSettings {
  int viewingStyle, fontSize, precision, labelType, groupPercent, shadows;
};

// The order matters: the vectors before and edited, and kCustomIds, use the same positions.
// Position 2, for example, is the precision in all of them.
constexpr int32_t kHostIds[6] = {ZUP_nVIEWINGSTYLE, ZUP_nFONTSIZE,      ZUP_nPRECISION,
                                 ZUP_nDATALABELTYPE, ZUP_nGROUPPERCENT, ZUP_nDATASHADOWS};
// Must keep the order of kHostIds, since one index addresses the same setting in both sets.
constexpr int32_t kCustomIds[6] = {ZUP_nCUSTOMVIEWINGSTYLE, ZUP_nCUSTOMFONTSIZE,      ZUP_nCUSTOMPRECISION,
                                   ZUP_nCUSTOMDATALABELTYPE, ZUP_nCUSTOMGROUPPERCENT, ZUP_nCUSTOMDATASHADOWS};

// The result follows the order of the ids, so it can be compared directly with before or edited.
// The parameter type admits only arrays of six ids.
std::vector<int32_t> Read(int32_t h, const int32_t (&ids)[6]) {
  std::vector<int32_t> v;
  for (int32_t id : ids) v.push_back(ZUnget(h, id));
  return v;
}

}  // namespace

// Runs each case on a new chart that starts with the same values in both sets, edits the whole
// page, and then checks that exactly one set changed, or neither after a plain Cancel.
TEST_F(PiePagesTest, TheGeneralPageWritesTheCopyOfTheModeAndCancelWritesNothing) {
  enum Input { kMouse, kKeyboard };
  struct Case {
    const char* name;
    // Goes into ZUP_nCUSTOMIZEHOSTVALUES: with 1 the edits must land in the host's properties,
    // with 0 in the end user's copies.
    int hostValues;
    Input input;
    int button;  // IDOK, IDCANCEL, or Apply Now followed by Cancel
    // Whether the edits must be in the chart at the end. It is true for Apply Now although Cancel
    // follows, because Cancel doesn't take back what was applied.
    bool applied;
  };
  const Case cases[] = {
      {"end user, ok", 0, kMouse, IDOK, true},
      {"host values, ok", 1, kMouse, IDOK, true},
      {"end user, apply now then cancel", 0, kMouse, kApplyNow, true},
      {"end user, cancel", 0, kMouse, IDCANCEL, false},
      {"end user, keyboard only", 0, kKeyboard, IDOK, true},
  };
  const std::vector<int32_t> before{0, 0, 1, 0, 0, 0};
  // The radio values are the offsets of the clicked ids within their groups: 1102 - 1101 = 1, 1088
  // - 1086 = 2, 1562 - 1560 = 2, 1091 - 1090 = 1 and 1577 - 1574 = 3. The last 1 is the check box
  // 1570.
  const std::vector<int32_t> edited{1, 2, 2, 1, 3, 1};  // Monochrome, Small, 2, Value, 3%, shadow
  for (const Case& c : cases) {
    HWND w = MakePie(5);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    // Both sets get the same start values, so a write to the wrong set shows up as a difference.
    for (int i = 0; i < 6; ++i) {
      ZUnset(h, kHostIds[i], before[static_cast<size_t>(i)]);
      ZUnset(h, kCustomIds[i], before[static_cast<size_t>(i)]);
    }
    ZUszset(h, ZUP_szMAINTITLE, "Before");
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    ZUnset(h, ZUP_nUSECUSTOMSETTINGS, 0);
    // An end user's slice mode that is not in effect while the host's set is.
    Pie(w)->m_nCustomSliceMode = 2;
    SetItems(Pie(w)->m_naSlicesToChart, {0, 1});
    ZUreinitializecustoms(h);
    host.clear();
    // Starts at 0, which is no page's template, so the check for 143 also fails if the callback
    // never ran.
    UINT first = 0;
    std::string shown;
    // Runs while ZUlaunchcustomize is still waiting for the sheet to close. What it sees is
    // therefore kept in variables outside and compared after the call returns.
    onModal = [&](HWND sheet, UINT kind) {
      if (kind != HOST_MODAL_PROPERTYSHEET) return;
      first = PageTemplate(sheet);
      HWND page = Page(sheet);
      shown = TextOf(GetDlgItem(page, 1600));
      // The precision was set to 1, and the radio for d decimals has the id 1560 + d.
      EXPECT_TRUE(IsChecked(page, 1561));
      if (c.input == kMouse) {
        ClickItem(page, 1600);  // then the whole text selected, to type over it
        HostKeyStroke(VK_END);
        HostKey(VK_SHIFT, TRUE);
        HostKeyStroke(VK_HOME);
        HostKey(VK_SHIFT, FALSE);
        HostTypeText("Pie Sales");
        for (int id : {1102, 1088, 1562, 1091, 1577, 1570}) ClickItem(page, id);
      } else {
        // The focus starts in the main title; Tab reaches each group, arrows the button in
        // it, Space checks it.
        EXPECT_EQ(GetFocus(), GetDlgItem(page, 1600)) << c.name;
        // Nothing is selected by hand here. The title must end up as exactly "Pie Sales", so this
        // relies on the old text being selected when the sheet opens with the focus in it.
        HostTypeText("Pie Sales");
        // Each row holds the first id of a group, its last id and the target. In the fifth row the
        // focus lands on 1574, checked for group percent 0, and three Downs lead to 1577.
        const int groups[6][3] = {{1101, 1102, 1102}, {1086, 1088, 1088}, {1560, 1567, 1562},
                                  {1090, 1091, 1091}, {1574, 1579, 1577}, {1570, 1570, 1570}};
        for (const auto& g : groups) KeyTo(g[0], g[1], g[2]);
      }
      for (int id : {1102, 1088, 1562, 1091, 1577, 1570}) EXPECT_TRUE(IsChecked(page, id)) << c.name << " " << id;
      // 1101 and 1574 were checked when the page opened; checking another button of the group must
      // have cleared them.
      EXPECT_FALSE(IsChecked(page, 1101)) << c.name;
      EXPECT_FALSE(IsChecked(page, 1574)) << c.name;
      if (c.button == kApplyNow) {
        // Apply Now writes the values and leaves the sheet open, so Cancel is still needed to end
        // the call, which then returns IDCANCEL.
        ClickItem(sheet, kApplyNow);
        ClickItem(sheet, IDCANCEL);
      } else if (c.input == kKeyboard) {
        HostKeyStroke(VK_RETURN);
      } else {
        ClickItem(sheet, c.button);
      }
    };
    EXPECT_EQ(ZUlaunchcustomize(h), c.button == IDOK ? IDOK : IDCANCEL) << c.name;
    EXPECT_EQ(first, 143u) << c.name;
    EXPECT_EQ(shown, "Before") << c.name;
    char title[256] = {};
    ZUszget(h, ZUP_szMAINTITLE, title);
    EXPECT_EQ(std::string(title), c.applied ? "Pie Sales" : "Before") << c.name;
    // At most one of the two flags is true. In "host values, ok" it is toHost, so the end user's
    // copies must still equal before.
    const bool toHost = c.applied && c.hostValues;
    const bool toCustom = c.applied && !c.hostValues;
    EXPECT_EQ(Read(h, kHostIds), toHost ? edited : before) << c.name;
    EXPECT_EQ(Read(h, kCustomIds), toCustom ? edited : before) << c.name;
    // Applying to the end user's copies must also switch the chart over to them; applying to the
    // host's values must not.
    EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), toCustom ? 1 : 0) << c.name;
    PieChart* pie = Pie(w);
    // The values in use change in both modes, since the set that was edited is also the one in
    // effect afterwards.
    EXPECT_EQ(pie->m_nGroupPercentInUse, c.applied ? 3 : 0) << c.name;
    EXPECT_EQ(pie->m_nDataLabelTypeInUse, c.applied ? 1 : 0) << c.name;
    EXPECT_EQ(pie->m_nCustomized, c.applied ? 1 : 0) << c.name;
    // The end user's set that comes into effect shows the slices that were shown.
    EXPECT_EQ(pie->m_nSliceModeInUse, 0) << c.name;
    // When the end user's set takes over, the stored 2 is replaced by the mode 0 that was on show.
    // After a Cancel or an edit of the host's values the 2 remains.
    EXPECT_EQ(pie->m_nCustomSliceMode, toCustom ? 0 : 2) << c.name;
    const std::vector<UINT> codes = Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), UINT{ZUWN_CUSTOMSREINIT}) > 0, c.applied) << c.name;
    DestroyWindow(w);
  }
}

TEST_F(PiePagesTest, TabVisitsThePageControlsInReadingOrderAndShiftTabReversesIt) {
  struct Case {
    const char* name;
    int firstTab;  // 0 General, 1 Slices
    int sliceMode;
    std::vector<int> stops;  // the page's stops from its first control
  };
  const Case cases[] = {
      {"general", 0, 0, {1600, 1601, 1101, 1087, 1090, 1562, 1574, 1570}},
      {"slices, default", 1, 0, {1527}},
      {"slices, to explode", 1, 1, {1528, 1524}},
  };
  for (const Case& c : cases) {
    HWND w = MakePie(5);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    for (auto [id, value] : {std::pair{ZUP_nVIEWINGSTYLE, 0}, {ZUP_nFONTSIZE, 1}, {ZUP_nPRECISION, 2},
                             {ZUP_nDATALABELTYPE, 0}, {ZUP_nGROUPPERCENT, 0}})
      ZUnset(h, id, value);
    // Without the General page the sheet opens on Slices, so no tab has to be clicked and the
    // focus starts in the page.
    ZUnset(h, ZUP_nSHOWGENERALPAGE, c.firstTab == 0);
    Pie(w)->m_nCustomSliceMode = c.sliceMode;
    ZUnset(h, ZUP_nUSECUSTOMSETTINGS, c.sliceMode != 0);
    ZUreinitializecustoms(h);
    std::vector<int> forward, backward;
    int mnemonic = 0;
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      HWND start = GetFocus();
      // Round the whole sheet once each way; the page's own stops are kept.
      for (int i = 0; i < 40; ++i) {
        // The parent test leaves out the tab strip and the sheet's own buttons. Recording comes
        // before the Tab here, but after it on the way back. So forward begins with the start
        // control and backward ends with it, which makes one the exact reverse of the other: 1528,
        // 1524 against 1524, 1528.
        if (GetParent(GetFocus()) == page) forward.push_back(GetDlgCtrlID(GetFocus()));
        HostKeyStroke(VK_TAB);
        if (GetFocus() == start) break;
      }
      for (int i = 0; i < 40; ++i) {
        HostKey(VK_SHIFT, TRUE);
        HostKeyStroke(VK_TAB);
        HostKey(VK_SHIFT, FALSE);
        if (GetParent(GetFocus()) == page) backward.push_back(GetDlgCtrlID(GetFocus()));
        if (GetFocus() == start) break;
      }
      if (c.firstTab == 0) {
        // Alt+S has to move the focus to control 1601, which is checked after the sheet has
        // closed.
        HostKey(VK_MENU, TRUE);
        HostKeyStroke('S');
        HostKey(VK_MENU, FALSE);
        mnemonic = GetDlgCtrlID(GetFocus());
      }
      HostKeyStroke(VK_ESCAPE);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL) << c.name;
    EXPECT_EQ(forward, c.stops) << c.name;
    std::vector<int> reversed(c.stops.rbegin(), c.stops.rend());
    EXPECT_EQ(backward, reversed) << c.name;
    if (c.firstTab == 0) { EXPECT_EQ(mnemonic, 1601) << c.name; }
    DestroyWindow(w);
  }
}

TEST_F(PiePagesTest, OkKeepsAMainTitleLongerThanTheOldReadBack) {
  // The title is 203 characters long and ends in letters of its own, so a cut at any earlier point
  // fails the comparison.
  const std::string title = std::string(200, 'M') + "end";
  const std::string subtitle = std::string(130, 's');
  for (int32_t type : {ZUOT_PIECHART, ZUOT_SGRAPH3D}) {
    HWND w = MakeChart(type);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUszset(h, ZUP_szMAINTITLE, title.c_str());
    ZUszset(h, ZUP_szSUBTITLE, subtitle.c_str());
    // OK is pressed without an edit: the page must write back the full texts it was opened with.
    onModal = [&](HWND sheet, UINT) { ClickItem(sheet, IDOK); };
    EXPECT_EQ(ZUlaunchcustomize(h), IDOK) << type;
    // Has room for the 203 characters and the terminator. The shorter subtitle is read into the
    // same buffer later, and its own terminator ends the string.
    char buffer[300] = {};
    ZUszget(h, ZUP_szMAINTITLE, buffer);
    EXPECT_EQ(std::string(buffer), title) << type;
    ZUszget(h, ZUP_szSUBTITLE, buffer);
    EXPECT_EQ(std::string(buffer), subtitle) << type;
    DestroyWindow(w);
  }
}

TEST_F(PiePagesTest, PrecisionRadiosAboveTheMaximumAreHidden) {
  for (int maxPrecision : {2, 3, 5, 7}) {
    HWND w = MakePie(4);
    ASSERT_NE(w, 0u);
    ZUnset(static_cast<int32_t>(w), ZUP_nMAXPRECISION, maxPrecision);
    std::vector<bool> visible;
    onModal = [&](HWND sheet, UINT) {
      for (int id = 1560; id <= 1567; ++id) visible.push_back(IsWindowVisible(GetDlgItem(Page(sheet), id)) != FALSE);
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
    // Guards the indexing below: the callback must have run once and looked at all eight radios.
    ASSERT_EQ(visible.size(), 8u);
    // The radios for 0 to 3 decimals stay visible whatever the maximum. So 2 and 3 both show four
    // radios, 5 shows those for 0 to 5, and 7 shows all eight.
    for (int d = 0; d < 8; ++d) EXPECT_EQ(visible[static_cast<size_t>(d)], d < 4 || d <= maxPrecision) << maxPrecision << " " << d;
    DestroyWindow(w);
  }
}

TEST_F(PiePagesTest, TheSlicesTabIsOfferedOnlyForTheEndUsersSet) {
  struct Case {
    int hostValues;
    std::vector<UINT> tabs;
  };
  // With the host's values there are three tabs. The click at position 3 finds none, so the last
  // page, 142, is read twice.
  const Case cases[] = {{0, {143, 144, 141, 142}}, {1, {143, 141, 142, 142}}};
  for (const Case& c : cases) {
    HWND w = MakePie(4);
    ASSERT_NE(w, 0u);
    ZUnset(static_cast<int32_t>(w), ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    ZUnset(static_cast<int32_t>(w), ZUP_nSHOWSTYLEPAGE, 0);  // the pie's own pages, Font and Color only
    std::vector<UINT> seen;
    onModal = [&](HWND sheet, UINT) {
      for (int i = 0; i < 4; ++i) {
        ClickTabAt(sheet, i);
        seen.push_back(PageTemplate(sheet));
      }
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
    EXPECT_EQ(seen, c.tabs) << c.hostValues;
    DestroyWindow(w);
  }
}

TEST_F(PiePagesTest, HelpContextsOfThePiePagesHoldWhileOpen) {
  HWND w = MakePie(4);
  ASSERT_NE(w, 0u);
  struct Entry {
    // Zero stands for the page window itself.
    int id;
    int32_t context;
  };
  const Entry general[] = {{0, 220},    {1600, 225}, {1601, 225}, {1101, 230}, {1102, 230}, {1086, 240},
                           {1088, 240}, {1090, 260}, {1091, 260}, {1560, 260}, {1563, 260}, {1564, 0},
                           {1570, 295}, {1574, 270}, {1579, 270}};
  const Entry slices[] = {{0, 220}, {1527, 250}, {1528, 250}, {1529, 250}, {1524, 250}};
  std::vector<int32_t> seenGeneral, seenSlices;
  // Keeps the handles from both pages, to ask for their contexts again once the sheet is closed.
  std::vector<HWND> windows;
  onModal = [&](HWND sheet, UINT) {
    auto read = [&](const Entry* e, size_t n, std::vector<int32_t>* out) {
      // Fetched inside the lambda, because the second call comes after the tab has changed.
      HWND page = Page(sheet);
      for (size_t i = 0; i < n; ++i) {
        HWND h = e[i].id ? GetDlgItem(page, e[i].id) : page;
        windows.push_back(h);
        out->push_back(ZUgethelpcontext(h));
      }
    };
    read(general, std::size(general), &seenGeneral);
    ClickTab(sheet, 144);
    read(slices, std::size(slices), &seenSlices);
    ClickItem(sheet, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
  ASSERT_EQ(seenGeneral.size(), std::size(general));
  ASSERT_EQ(seenSlices.size(), std::size(slices));
  for (size_t i = 0; i < std::size(general); ++i) EXPECT_EQ(seenGeneral[i], general[i].context) << general[i].id;
  for (size_t i = 0; i < std::size(slices); ++i) EXPECT_EQ(seenSlices[i], slices[i].context) << slices[i].id;
  // The contexts last only as long as the sheet: afterwards each of these handles must give 0.
  for (HWND h : windows) EXPECT_EQ(ZUgethelpcontext(h), 0);
}

TEST_F(PiePagesTest, TheSlicesPageStoresTheModeAndTheListsAPersonChose) {
  // One step of a person's input on the page (or on the message box it may show).
  enum Kind { kRadio, kItem, kCtrlItem, kKey };
  struct Step {
    Kind kind;
    // A control id for kRadio, an index from 0 in the list for the two item kinds, and a virtual
    // key for kKey.
    int arg;
  };
  struct Case {
    const char* name;
    int mode;  // the end user's slice mode in effect
    std::vector<UINT> explode, chart;
    std::vector<Step> steps;
    int button;        // IDOK or IDCANCEL on the sheet; 0 when the steps end the run
    int answer;        // the answer to the "not enough slices" question, 0 when none is expected
    int wantResult;
    int wantMode;
    std::vector<UINT> wantExplode, wantChart;
    std::vector<int> shownAtStart;  // the list's selection when the page opens
  };
  // A selection that ends up with the same members keeps the stored order: {3, 1} is shown as 1
  // and 3, and stays {3, 1}. After OK to the question the mode goes back to 0, yet the one chosen
  // slice is still stored, as in wantChart {4}.
  const Case cases[] = {
      {"explode two slices", 0, {}, {}, {{kRadio, 1528}, {kItem, 1}, {kCtrlItem, 3}}, IDOK, 0, IDOK, 1, {1, 3}, {}, {}},
      {"chart three slices", 0, {}, {}, {{kRadio, 1529}, {kItem, 0}, {kCtrlItem, 2}, {kCtrlItem, 4}}, IDOK, 0,
       IDOK, 2, {}, {0, 2, 4}, {}},
      {"untouched in mode 1 keeps the list", 1, {4, 2}, {0, 1}, {}, IDOK, 0, IDOK, 1, {4, 2}, {0, 1}, {2, 4}},
      {"enter in the untouched list keeps its order", 2, {}, {3, 1}, {{kItem, 1}, {kCtrlItem, 3}, {kKey, VK_RETURN}},
       0, 0, IDOK, 2, {}, {3, 1}, {1, 3}},
      {"back to the default slices", 2, {}, {1, 2}, {{kRadio, 1527}}, IDOK, 0, IDOK, 0, {}, {1, 2}, {1, 2}},
      // Enter presses OK with the focus still in the list: the selection is taken all the same.
      {"enter from the list", 0, {}, {}, {{kRadio, 1529}, {kItem, 1}, {kCtrlItem, 2}, {kKey, VK_RETURN}}, 0, 0,
       IDOK, 2, {}, {1, 2}, {}},
      {"one slice to chart, ok switches to default", 0, {3}, {}, {{kRadio, 1529}, {kItem, 4}}, IDOK, IDOK, IDOK, 0,
       {3}, {4}, {}},
      {"one slice to chart, cancel keeps the page", 0, {}, {}, {{kRadio, 1529}, {kItem, 4}}, IDOK, IDCANCEL,
       IDCANCEL, 0, {}, {}, {}},
      {"none to chart, enter asks too", 0, {}, {}, {{kRadio, 1529}, {kKey, VK_RETURN}}, 0, IDOK, IDOK, 0, {}, {},
       {}},
      {"each mode shows its own selection", 0, {0}, {1, 2},
       {{kRadio, 1528}, {kCtrlItem, 3}, {kRadio, 1529}, {kRadio, 1528}}, IDOK, 0, IDOK, 1, {0, 3}, {1, 2}, {}},
      {"cancel writes nothing", 1, {1}, {}, {{kRadio, 1528}, {kCtrlItem, 2}}, IDCANCEL, 0, IDCANCEL, 1, {1}, {},
       {1}},
  };
  for (const Case& c : cases) {
    HWND w = MakePie(6);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    PieChart* pie = Pie(w);
    pie->m_nCustomSliceMode = c.mode;
    // The lists have no property, so they are set on the object. This has to come before
    // ZUreinitializecustoms, which puts the end user's set into effect.
    SetItems(pie->m_naSlicesToExplode, c.explode);
    SetItems(pie->m_naSlicesToChart, c.chart);
    ZUnset(h, ZUP_nUSECUSTOMSETTINGS, 1);
    ZUnset(h, ZUP_nSHOWGENERALPAGE, 0);  // Slices is the first tab
    ZUreinitializecustoms(h);
    ASSERT_EQ(pie->m_nSliceModeInUse, c.mode) << c.name;
    std::vector<std::string> questions;
    std::vector<int> shownAtStart;
    bool listEnabledAtStart = false;
    bool stayed = false;
    onModal = [&](HWND modal, UINT kind) {
      // The same callback serves the sheet and the question that OK may raise, so the kind of
      // window has to be told apart first.
      if (kind == HOST_MODAL_MESSAGEBOX) {
        questions.push_back(TextOf(GetDlgItem(modal, 0xFFFF)));
        // The low byte of the user data holds the type of the box: MB_OKCANCEL is 0x01 and
        // MB_ICONEXCLAMATION is 0x30, together 0x31.
        EXPECT_EQ(GetWindowLongPtr(modal, GWLP_USERDATA) & 0xFF, MB_OKCANCEL | MB_ICONEXCLAMATION) << c.name;
        // A question that no case expects is answered with Cancel, so the run can go on; the check
        // that questions is empty reports it later.
        HostEndModal(modal, c.answer ? c.answer : IDCANCEL);
        return;
      }
      ASSERT_EQ(PageTemplate(modal), 144u) << c.name;
      HWND page = Page(modal);
      HWND list = GetDlgItem(page, 1524);
      EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 6) << c.name;
      char text[64] = {};
      SendMessage(list, LB_GETTEXT, 5, reinterpret_cast<LPARAM>(text));
      EXPECT_STREQ(text, "Slice 6") << c.name;
      shownAtStart = Selected(list);
      listEnabledAtStart = IsWindowEnabled(list) != FALSE;
      for (const Step& s : c.steps) {
        switch (s.kind) {
          case kRadio: ClickItem(page, s.arg); break;
          case kItem: ClickListItem(list, s.arg, false); break;
          case kCtrlItem: ClickListItem(list, s.arg, true); break;
          case kKey: HostKeyStroke(static_cast<UINT>(s.arg)); break;
        }
      }
      // With button 0 the Return among the steps has already pressed OK, so there is nothing left
      // to click.
      if (c.button) ClickItem(modal, c.button);
      // Cancel in the question leaves the sheet open. It then has to be closed here, or
      // ZUlaunchcustomize wouldn't return; in the other cases the sheet has gone and its page may
      // not be touched.
      stayed = HostGetModalWindow() == modal;
      if (stayed) {
        EXPECT_TRUE(IsChecked(page, 1529)) << c.name;
        ClickItem(modal, IDCANCEL);
      }
    };
    EXPECT_EQ(ZUlaunchcustomize(h), c.wantResult) << c.name;
    EXPECT_EQ(shownAtStart, c.shownAtStart) << c.name;
    EXPECT_EQ(listEnabledAtStart, c.mode != 0) << c.name;
    if (c.answer) {
      EXPECT_EQ(questions, std::vector<std::string>{"Not enough slices, switching to default slice parameters."})
          << c.name;
    } else {
      EXPECT_TRUE(questions.empty()) << c.name;
    }
    // The answer is 0 where no question is expected, so the sheet may stay open only in the case
    // that answers Cancel.
    EXPECT_EQ(stayed, c.answer == IDCANCEL) << c.name;
    EXPECT_EQ(pie->m_nCustomSliceMode, c.wantMode) << c.name;
    EXPECT_EQ(pie->m_nSliceModeInUse, c.wantMode) << c.name;
    EXPECT_EQ(Items(pie->m_naSlicesToExplode), c.wantExplode) << c.name;
    EXPECT_EQ(Items(pie->m_naSlicesToChart), c.wantChart) << c.name;
    DestroyWindow(w);
  }
}

TEST_F(PiePagesTest, TwentySlicesAreListedAndTheLastIsReachedByTheKeyboard) {
  HWND w = MakePie(20);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  ZUnset(h, ZUP_nSHOWGENERALPAGE, 0);
  int count = 0;
  std::vector<int> selected;
  onModal = [&](HWND sheet, UINT) {
    HWND page = Page(sheet);
    HWND list = GetDlgItem(page, 1524);
    count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    ClickItem(page, 1528);
    // Sets the point from which Shift+End extends the selection.
    ClickListItem(list, 0, false);
    HostKey(VK_SHIFT, TRUE);
    HostKeyStroke(VK_END);  // everything from the first slice to the last
    HostKey(VK_SHIFT, FALSE);
    selected = Selected(list);
    // Taken before Return, which closes the sheet.
    Capture(sheet, "pie_page_slices_twenty");
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(count, 20);
  std::vector<UINT> all;
  for (UINT i = 0; i < 20; ++i) all.push_back(i);
  EXPECT_EQ(selected.size(), 20u);
  // The stored indices count from 0, so twenty slices give 0 to 19 in ascending order.
  EXPECT_EQ(Items(Pie(w)->m_naSlicesToExplode), all);
  EXPECT_EQ(Pie(w)->m_nSliceModeInUse, 1);
}

TEST_F(PiePagesTest, CapturesOfThePiePages) {
  HWND w = MakePie(8);
  ASSERT_NE(w, 0u);
  onModal = [&](HWND sheet, UINT) {
    Capture(sheet, "pie_page_general");
    ClickTab(sheet, 144);
    HWND page = Page(sheet);
    ClickItem(page, 1528);
    ClickListItem(GetDlgItem(page, 1524), 2, false);
    ClickListItem(GetDlgItem(page, 1524), 5, true);
    Capture(sheet, "pie_page_slices");
    ClickItem(sheet, IDOK);
  };
  EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDOK);
  // Shows that the pictures were taken with the intended selection, since the pictures themselves
  // aren't compared.
  EXPECT_EQ(Items(Pie(w)->m_naSlicesToExplode), (std::vector<UINT>{2, 5}));
  // Taken after OK, so the chart is drawn with the slices 2 and 5 to explode.
  Capture(w, "pie_page_slices_chart");
}

}  // namespace zu::test
