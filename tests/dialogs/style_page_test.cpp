// The sheet's Style page driven as a person drives it (list entries and swatches clicked,
// the owner-drawn lists changed by arrows), and its two owner-drawn lists checked by their
// pixels on a small window of their own.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/stylecombos.h"
#include "graph3d/SGraph3D.h"
#include "interface/chartwindow_fixture.h"

namespace zu::test {

namespace {

// The test spells out WM_USER + 118 itself. Page sends it to the sheet and takes the answer as the
// window of the page now shown.
constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
// Id of the sheet button that applies the pending choices while the sheet stays open, so a test
// can look at the chart and then still press Cancel.
constexpr int kApplyNow = 0xEA00;

// LB_GETTEXT is given no buffer size, so an entry must stay below 256 characters with its
// terminating null. The zeroed buffer makes a failed read come back as an empty string.
std::string ItemText(HWND list, int i) {
  char buffer[256] = {};
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

// Static helpers for use inside an onModal callback, which runs while ZUlaunchcustomize is waiting
// for the sheet to close. They take the sheet or page handle from the caller and keep no state
// between calls.
class StylePageTest : public ChartWindowTest {
 protected:
  // The answer changes when another tab is chosen, so fetch the page again after ClickTab rather
  // than keeping an earlier handle.
  static HWND Page(HWND sheet) { return static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0)); }
  // Relies on the page keeping its dialog template id in its user data. ClickTab uses that number
  // to recognise the page it has reached.
  static UINT PageTemplate(HWND sheet) { return static_cast<UINT>(GetWindowLongPtr(Page(sheet), GWLP_USERDATA)); }
  static void ClickItem(HWND parent, int id) {
    HWND h = GetDlgItem(parent, id);
    // A fatal assertion in a helper leaves just the helper. The calling test goes on, with a
    // failure recorded that names the missing control.
    ASSERT_NE(h, 0u) << id;
    HostClick(h, 0, 4, 4);
  }
  // Finds a tab by trial, without knowing how many tabs there are or where they lie. The strip is
  // cut into sixteen equal slices and the middle of each is clicked until the wanted template is
  // shown. With a strip 320 wide the clicks fall at x = 10, 30, 50 and so on up to 310. Pages
  // passed on the way really are activated, which matters to a test that counts visits.
  static void ClickTab(HWND sheet, UINT templateId) {
    HWND tabs = GetDlgItem(sheet, 0x3020);
    ASSERT_NE(tabs, 0u);
    RECT rc;
    GetClientRect(tabs, &rc);
    for (int i = 0; i < 16; ++i) {
      const int w = rc.right / 16;
      HostClick(tabs, 0, i * w + w / 2, 8);
      if (PageTemplate(sheet) == templateId) return;
    }
    ADD_FAILURE() << "no tab for template " << templateId;
  }
  // Clicks entry i of the subset list.
  static void ClickEntry(HWND page, int i) {
    HWND list = GetDlgItem(page, 1635);
    const int ih = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    // Aims just below the middle of the entry's row and assumes the list is scrolled to its top.
    // With rows 13 high, entry 2 covers y = 26 to 38 and the click lands at 26 + 6 + 1 = 33.
    HostClick(list, 0, 10, ih * i + ih / 2 + 1);
  }
  // Reads the texts in list order, so a comparison with an expected vector checks the number and
  // order of the entries as well as their wording.
  static std::vector<std::string> Entries(HWND page) {
    HWND list = GetDlgItem(page, 1635);
    std::vector<std::string> out;
    const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) out.push_back(ItemText(list, i));
    return out;
  }
  // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected. The case tables use -1 for
  // a stored line type that has no entry in the list.
  static int Choice(HWND page, int id) { return static_cast<int>(SendMessage(GetDlgItem(page, id), CB_GETCURSEL, 0, 0)); }
  static int Count(HWND page, int id) { return static_cast<int>(SendMessage(GetDlgItem(page, id), CB_GETCOUNT, 0, 0)); }
  // IsWindowVisible is also false when a parent is hidden, so ask while the control's page is the
  // one shown.
  static bool Visible(HWND page, int id) { return IsWindowVisible(GetDlgItem(page, id)) != FALSE; }
  // Messages are pumped first so that pending painting reaches the window before its picture is
  // taken. The file goes to the ZU_TEST_TMP directory, or to the current one when that is not set.
  static void Capture(HWND hwnd, const std::string& name) {
    const char* dir = std::getenv("ZU_TEST_TMP");
    const std::string path = std::string(dir ? dir : ".") + "/" + name + ".png";
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(hwnd, path.c_str())) << path;
  }
  // Reads an array property in two calls: the first, without a buffer, answers the size in bytes,
  // and the second fills the vector. Twelve bytes give three entries; a size of zero or below
  // gives an empty vector and no second call.
  static std::vector<UINT> Ints(int32_t h, int32_t id) {
    const int32_t bytes = ZUvget(h, id, nullptr);
    std::vector<UINT> v(bytes > 0 ? static_cast<size_t>(bytes) / 4 : 0);
    if (!v.empty()) ZUvget(h, id, v.data());
    return v;
  }
  // The sheet offers only the pages whose enable settings are given.
  static void OnlyPages(int32_t h, std::initializer_list<int32_t> shown) {
    // All eight settings are written, 1 for a listed page and 0 for the others, so the outcome
    // does not depend on the chart's defaults.
    for (int32_t id : {ZUP_nSHOWGENERALPAGE, ZUP_nSHOWPLOTPAGE, ZUP_nSHOWSUBSETSPAGE, ZUP_nSHOWPOINTSPAGE,
                       ZUP_nSHOWFONTPAGE, ZUP_nSHOWCOLORPAGE, ZUP_nSHOWSTYLEPAGE, ZUP_nSHOWAXISPAGE})
      ZUnset(h, id, std::find(shown.begin(), shown.end(), id) != shown.end() ? 1 : 0);
  }
  // The first swatch whose colour differs from c.
  static int OtherSwatch(const RBaseEnt& o, COLORREF c) {
    // Picking a colour unlike the present one makes sure that a swatch click has a visible effect
    // to check.
    for (int i = 0; i < 16; ++i)
      if (o.m_crStylePagePalette[i] != c) return i;
    // Reached only when all sixteen palette entries equal c.
    return 0;
  }
};

}  // namespace

TEST_F(StylePageTest, ASubsetGetsTheColourAndTypesChosenForIt) {
  // One row holds the chart to build, what the page must show for it, the input to give and the
  // stored result. New rows need no new code unless they need another kind of input.
  struct Case {
    const char* name;
    int32_t type;
    int polygonMode, plottingMethod;  // SGraph3D only
    int subsets;
    const char* labels;  // null: none stored
    // Indexed by subset. An empty vector leaves the chart's own line types in place.
    std::vector<UINT> lineTypes;
    // What the page shows.
    std::vector<std::string> entries;
    bool typeLists;
    int firstLineEntry;  // the line-type entry shown for subset 0
    // Input: the entry chosen, a swatch click, arrow presses in the point-type list.
    int entry;
    // Zero skips the point-type list altogether, as it must where typeLists is false and the list
    // is hidden.
    int pointArrowsUp;
    int button;
    // Result: the element written and its point type (-1: not checked).
    int wantPointType;
  };
  // Line types are stored as codes but shown by position. Subset 0 of the first row has code 9,
  // which is entry 5 of the list, while code 7 in the second row has no entry and so shows no
  // selection. The wanted point types 7 after two presses and 8 after one both fit a second subset
  // that starts at entry 9.
  const Case cases[] = {
      {"graph, second subset, solid diamond", ZUOT_GRAPH, 0, 0, 3, "North\tSouth\tWest", {9, 7, 0},
       {"North", "South", "West"}, true, 5, 1, 2, IDOK, 7},
      {"sgraph, line type without entry", ZUOT_SGRAPH, 0, 0, 2, "A\tB", {7, 3},
       {"A", "B"}, true, -1, 1, 1, IDOK, 8},
      {"3d surface, wire frame colour", ZUOT_SGRAPH3D, 0, 1, 3, nullptr, {},
       {"Solid Color", "WireFrame Color"}, false, -1, 1, 0, IDOK, -1},
      {"3d scatter lists the subsets", ZUOT_SGRAPH3D, 4, 0, 2, "P\tQ", {1, 2},
       {"P", "Q"}, true, 1, 0, 0, IDOK, -1},
      {"3d contour colours without stored labels", ZUOT_SGRAPH3D, 0, 4, 2, nullptr, {},
       {"Subset 1", "Subset 2"}, false, -1, 0, 0, IDOK, -1},
      {"cancel writes nothing", ZUOT_GRAPH, 0, 0, 3, "North\tSouth\tWest", {9, 7, 0},
       {"North", "South", "West"}, true, 5, 2, 1, IDCANCEL, -1},
  };
  for (const Case& c : cases) {
    HWND w = MakeChart(c.type);
    ASSERT_NE(w, 0u) << c.name;
    const int32_t h = static_cast<int32_t>(w);
    RBaseEnt* o = Object(w);
    ZUnset(h, ZUP_nSUBSETS, c.subsets);
    if (c.labels) ZUszset(h, ZUP_szSUBSETLABELS, c.labels);
    if (!c.lineTypes.empty())
      ZUvset(h, ZUP_naSUBSETLINETYPES, c.lineTypes.data(), static_cast<int32_t>(c.lineTypes.size()));
    if (c.type == ZUOT_SGRAPH3D) {
      ZUnset(h, ZUP_nPOLYGONMODE, c.polygonMode);
      ZUnset(h, ZUP_nPLOTTINGMETHOD, c.plottingMethod);
    }
    ZUreinitialize(h);
    ZUreinitializecustoms(h);
    // The rows without labels must really have none stored. Otherwise the generated names "Subset
    // 1" and "Subset 2" would not be what the page is being tested for.
    ASSERT_EQ(o->m_szaSubsetLabels.GetSize(), c.labels ? c.subsets : 0) << c.name;
    // Both arrays are read before the sheet opens, since they are the base from which the expected
    // result is built.
    const std::vector<UINT> colorsBefore = Ints(h, ZUP_dwaSUBSETCOLORS);
    const std::vector<UINT> pointsBefore = Ints(h, ZUP_naSUBSETPOINTTYPES);
    // Guards the indexing by c.entry here and in the expected vectors further down.
    ASSERT_GT(colorsBefore.size(), static_cast<size_t>(c.entry)) << c.name;
    const int swatch = OtherSwatch(*o, colorsBefore[static_cast<size_t>(c.entry)]);
    const COLORREF picked = o->m_crStylePagePalette[swatch];
    // Set anew for each case because it captures that case's locals by reference. It has to end
    // with a click that closes the sheet, or the launch call would not return.
    onModal = [&](HWND sheet, UINT) {
      // 149 is the template id of the Style page.
      ClickTab(sheet, 149);
      HWND page = Page(sheet);
      EXPECT_EQ(Entries(page), c.entries) << c.name;
      // 1636 is the point-type list and 1637 the line-type list. 1639 and 1640 must come and go
      // together with them.
      for (int id : {1636, 1637, 1639, 1640}) EXPECT_EQ(Visible(page, id), c.typeLists) << c.name << " " << id;
      if (c.typeLists) {
        EXPECT_EQ(Count(page, 1636), 12) << c.name;
        EXPECT_EQ(Count(page, 1637), 10) << c.name;
        // Checked before any entry is clicked, so it shows what the page selects by itself for
        // subset 0.
        EXPECT_EQ(Choice(page, 1637), c.firstLineEntry) << c.name;
      }
      // The subset has to be chosen before the swatch and the arrows, because these act on the
      // entry selected at that moment.
      ClickEntry(page, c.entry);
      EXPECT_EQ(SendMessage(GetDlgItem(page, 1635), LB_GETCURSEL, 0, 0), c.entry) << c.name;
      // The swatches have consecutive ids from 403 in palette order, so palette entry 3 is control
      // 406.
      ClickItem(page, 403 + swatch);
      if (c.pointArrowsUp) {
        ClickItem(page, 1636);  // opens the list; a second click closes it again
        ClickItem(page, 1636);
        // The clicks above left the focus on the closed list, so each press moves its selection up
        // one entry without dropping it down.
        for (int i = 0; i < c.pointArrowsUp; ++i) HostKeyStroke(VK_UP);
      }
      // Taken before the button is pressed, while the sheet still exists.
      Capture(sheet, std::string("style_") + c.name);
      ClickItem(sheet, c.button);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), c.button) << c.name;
    // The expectation starts as a copy of the old arrays and changes a single element on OK.
    // Comparing whole arrays therefore also catches a write to another subset, and after Cancel
    // any write at all.
    std::vector<UINT> wantColors = colorsBefore;
    std::vector<UINT> wantPoints = pointsBefore;
    if (c.button == IDOK) {
      wantColors[static_cast<size_t>(c.entry)] = picked;
      if (c.wantPointType >= 0) wantPoints[static_cast<size_t>(c.entry)] = static_cast<UINT>(c.wantPointType);
    }
    EXPECT_EQ(Ints(h, ZUP_dwaSUBSETCOLORS), wantColors) << c.name;
    EXPECT_EQ(Ints(h, ZUP_naSUBSETPOINTTYPES), wantPoints) << c.name;
    // The chart is destroyed before the next case builds one of another type.
    DestroyWindow(w);
  }
}

TEST_F(StylePageTest, TabsAwayAndBackKeepTheListsWholeAndApplyLeavesTheHostsSetInEffect) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  // Neither the Axis nor the Style page takes part in the switch to the end user's set.
  OnlyPages(h, {ZUP_nSHOWAXISPAGE, ZUP_nSHOWSTYLEPAGE});
  ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, 0);
  ZUnset(h, ZUP_nUSECUSTOMSETTINGS, 0);
  ZUreinitializecustoms(h);
  const std::vector<UINT> lineBefore = Ints(h, ZUP_naSUBSETLINETYPES);
  std::vector<int> counts;
  // -1 is neither setting, so the later comparison with 0 fails if the callback never gets as far
  // as Apply.
  int useCustomAfterApply = -1;
  onModal = [&](HWND sheet, UINT) {
    // Leaves the Style page for page 150 and returns. If the page filled its lists again on each
    // visit, the counts would come out as 24 and 20 instead of 12 and 10.
    ClickTab(sheet, 149);
    ClickTab(sheet, 150);
    ClickTab(sheet, 149);
    HWND page = Page(sheet);
    counts = {Count(page, 1636), Count(page, 1637), static_cast<int>(Entries(page).size())};
    ClickItem(page, 1636);
    EXPECT_TRUE(SendMessage(GetDlgItem(page, 1636), CB_GETDROPPEDSTATE, 0, 0));
    Capture(sheet, "style_point_list_dropped");
    // Closes the list again, so that the next click goes to the line-type list and not to an open
    // drop-down.
    ClickItem(page, 1636);
    // Subset 0's line type from the keyboard: the closed list takes the arrow.
    ClickItem(page, 1637);
    // The second click closes the list but leaves the focus on it, ready for the arrow key.
    ClickItem(page, 1637);
    HostKeyStroke(VK_DOWN);
    ClickItem(sheet, kApplyNow);
    // Has to be read between Apply and Cancel, because it is the effect of Apply alone that is in
    // question.
    useCustomAfterApply = ZUnget(h, ZUP_nUSECUSTOMSETTINGS);
    ClickItem(sheet, IDCANCEL);
  };
  // The launch reports Cancel although Apply has already written. What was applied stays, as the
  // line-type check at the end of the test shows.
  EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL);
  EXPECT_EQ(counts, (std::vector<int>{12, 10, o->m_nSubsets}));
  EXPECT_EQ(useCustomAfterApply, 0);
  ASSERT_FALSE(lineBefore.empty());
  // Entry order 0, 1, 2, 3, 4, 9, 5, 10, 6, 11: one step down from the entry of the old type.
  const int order[10] = {0, 1, 2, 3, 4, 9, 5, 10, 6, 11};
  // std::find answers the end, index 10, for a code without an entry, and index 9 is the last
  // entry with none below it. The assertion that follows turns away both. For an old code of 4 the
  // index is 4 and the next entry holds code 9, so the expected value is 9 and not 5.
  const int at = static_cast<int>(std::find(order, order + 10, static_cast<int>(lineBefore[0])) - order);
  ASSERT_LT(at, 9);
  std::vector<UINT> want = lineBefore;
  want[0] = static_cast<UINT>(order[at + 1]);
  EXPECT_EQ(Ints(h, ZUP_naSUBSETLINETYPES), want);
}

TEST_F(StylePageTest, OkFromTheStylePageSwitchesToTheEndUsersSetWithWhatWasShown) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  OnlyPages(h, {ZUP_nSHOWSTYLEPAGE});
  ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, 0);
  ZUnset(h, ZUP_nUSECUSTOMSETTINGS, 0);
  ZUnset(h, ZUP_nVIEWINGSTYLE, 1);  // shown: monochrome; the end user's copy still says colour
  ZUreinitializecustoms(h);
  // The premise of the test: the chart is showing style 1 before the sheet opens.
  ASSERT_EQ(o->m_nViewingStyleInUse, 1);
  // Kept so that the test can prove the custom value was not 1 beforehand. Without that, finding 1
  // afterwards would say nothing about OK having copied it.
  const int customBefore = o->m_nCustomViewingStyle;
  UINT first = 0;
  std::vector<int32_t> contexts;
  onModal = [&](HWND sheet, UINT) {
    // Read before any click, so it is the page the sheet opens on. With the other pages switched
    // off that must be the Style page.
    first = PageTemplate(sheet);
    // The page enters no help contexts of its own.
    HWND page = Page(sheet);
    for (HWND c : {page, GetDlgItem(page, 1635), GetDlgItem(page, 1636), GetDlgItem(page, 403)})
      contexts.push_back(ZUgethelpcontext(c));
    // Enter stands for the OK button, which the launch result confirms.
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(first, 149u);
  EXPECT_EQ(contexts, (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_NE(customBefore, 1);
  // OK turns the end user's set on, whereas Apply in the test above leaves the same setting at 0.
  // The style shown stays 1 throughout, and the custom copy takes that value over.
  EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 1);
  EXPECT_EQ(o->m_nViewingStyleInUse, 1);
  EXPECT_EQ(o->m_nCustomViewingStyle, 1);
}

// By the keyboard alone: arrows in the subset list and in the closed owner-drawn lists, Tab
// between them, Enter for OK.
TEST_F(StylePageTest, TheKeyboardAloneGivesASubsetItsPointAndLineTypes) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  OnlyPages(h, {ZUP_nSHOWSTYLEPAGE});
  ZUnset(h, ZUP_nSUBSETS, 3);
  // The second subset starts at line type 1, so one step down gives type 2. The neighbours 9 and 0
  // must come through unchanged.
  const std::vector<UINT> lines = {9, 1, 0};
  ZUvset(h, ZUP_naSUBSETLINETYPES, lines.data(), 3);
  ZUreinitialize(h);
  const std::vector<UINT> pointsBefore = Ints(h, ZUP_naSUBSETPOINTTYPES);
  ASSERT_GE(pointsBefore.size(), 2u);
  // Two presses of the up arrow need two entries above the present one. The check also keeps the
  // later subtraction of 2 from wrapping round in an unsigned value.
  ASSERT_GE(pointsBefore[1], 2u);
  std::vector<int> focus;
  onModal = [&](HWND sheet, UINT) {
    auto at = [&] { focus.push_back(GetDlgCtrlID(GetFocus())); };
    // Taken before any key is sent, to show that the subset list has the focus as soon as the
    // sheet opens.
    at();
    HostKeyStroke(VK_DOWN);  // the second subset
    HostKeyStroke(VK_TAB);
    at();
    HostKeyStroke(VK_UP);
    HostKeyStroke(VK_UP);
    HostKeyStroke(VK_TAB);
    at();
    HostKeyStroke(VK_DOWN);
    // Enter is sent with the focus still in the line-type list and must close the sheet with OK
    // from there.
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(focus, (std::vector<int>{1635, 1636, 1637}));
  std::vector<UINT> wantPoints = pointsBefore;
  // In the point-type list the entry number is the code itself, so two entries up means two less.
  // The line-type list is ordered differently, and the step from 1 to 2 holds just because its
  // first five entries are codes 0 to 4.
  wantPoints[1] -= 2;
  EXPECT_EQ(Ints(h, ZUP_naSUBSETPOINTTYPES), wantPoints);
  EXPECT_EQ(Ints(h, ZUP_naSUBSETLINETYPES), (std::vector<UINT>{9, 2, 0}));
}

namespace {

// A small window holding one owner-drawn drop-down list that reflects the owner-draw
// messages to the list's object, as the Style page does.
class ComboFixture : public ChartWindowTest {
 protected:
  // Window procedure of the holder. Draw and measure requests go to the parent of an owner-drawn
  // list, so it has to hand them back to the object that knows how to draw. Other messages get the
  // default handling.
  static LRESULT Reflect(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_DRAWITEM) {
      auto* d = reinterpret_cast<LPDRAWITEMSTRUCT>(l);
      // Only a window attached to a lasting object is found here. For another one the item stays
      // undrawn, and the message still counts as handled.
      if (CWnd* ctl = CWnd::FromHandlePermanent(d->hwndItem)) ctl->DrawItem(d);
      return TRUE;
    }
    if (m == WM_MEASUREITEM) {
      // A measure request carries the control's id and no window handle, so the list is looked up
      // by the id in wParam. A request that arrives before MakeCombo has attached the object finds
      // none and leaves the structure as it came.
      if (CWnd* ctl = CWnd::FromHandlePermanent(GetDlgItem(h, static_cast<int>(w))))
        ctl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(l));
      return TRUE;
    }
    return DefWindowProc(h, m, w, l);
  }
  // Builds the holder and its list and attaches the caller's object to the list. Set the object's
  // colour before calling and add the entries afterwards, so that painting goes through the object
  // with the right colour.
  HWND MakeCombo(CWnd* object) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &Reflect;
    wc.lpszClassName = "ComboFixtureParent";
    RegisterClass(&wc);
    holder_ = CreateWindowEx(0, "ComboFixtureParent", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 60, parent_, 0, 0, nullptr);
    HWND combo = CreateWindowEx(0, "ComboBox", "",
                                WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 4, 4, 160,
                                120, holder_, static_cast<HMENU>(1u), 0, nullptr);
    // Attaching comes before the font is set and before entries are added, so Reflect can find the
    // object for the messages that follow.
    object->SubclassWindow(combo);
    SendMessage(combo, WM_SETFONT, static_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return combo;
  }
  // The buffer has room for 65536 pixels, ample for a list 160 wide. It is cut to the number
  // captured, and a failed capture gives an empty vector, which the callers notice by comparing
  // the size with width times height.
  static std::vector<DWORD> Pixels(HWND h, int* width, int* height) {
    std::vector<DWORD> px(64 * 1024);
    const int n = HostCaptureWindow(h, px.data(), static_cast<int>(px.size()), width, height);
    px.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return px;
  }
  void TearDown() override {
    // Destroying the holder takes the list with it. This is done before the base class clears up
    // the parent window they live in.
    if (holder_ && IsWindow(holder_)) DestroyWindow(holder_);
    ChartWindowTest::TearDown();
  }
  HWND holder_ = 0;
};

// The byte order is the reverse of a COLORREF, where RGB(255, 0, 0) is 0x000000FF. Compare these
// constants with captured pixels, not with GetPixel results.
constexpr DWORD kRed = 0x00FF0000;    // 0x00RRGGBB as captured
constexpr DWORD kWhite = 0x00FFFFFF;

}  // namespace

TEST_F(ComboFixture, StyledLinesFillTheirGapsWhiteAndSolidOnesAreWhole) {
  struct Case {
    int entry;
    int rows;       // rows of the line
    bool gaps;      // white gaps between the marks
  };
  // The first column is a position in the list and not a line code: position 6 holds code 5 and
  // position 9 holds code 11.
  const Case cases[] = {{0, 1, false}, {1, 1, true}, {2, 1, true}, {4, 1, true}, {6, 3, false}, {9, 6, false}};
  zu::dialogs::CLineTypeCombo line;
  line.m_crColor = RGB(255, 0, 0);
  HWND combo = MakeCombo(&line);
  // The entries are the codes written as text, added in the order of kCodes.
  for (int code : zu::dialogs::CLineTypeCombo::kCodes) {
    const std::string text = std::to_string(code);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  for (const Case& c : cases) {
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(c.entry), 0);
    HostPumpMessages();
    int cw = 0, ch = 0;
    const std::vector<DWORD> px = Pixels(combo, &cw, &ch);
    ASSERT_EQ(px.size(), static_cast<size_t>(cw * ch));
    if (c.entry == 1) HostCaptureWindowPNG(combo, (std::string(std::getenv("ZU_TEST_TMP") ? std::getenv("ZU_TEST_TMP") : ".") + "/style_line_dash.png").c_str());
    // Rows holding red in the item field (inside the 2-pixel frame, left of the button).
    const int right = cw - 2 - 16;
    int redRows = 0, reds = 0, whites = 0, others = 0;
    for (int y = 2; y < ch - 2; ++y) {
      int rowReds = 0;
      for (int x = 2; x < right; ++x) rowReds += px[static_cast<size_t>(y * cw + x)] == kRed;
      // Rows without red are left out, as their plain background would count as white and make a
      // solid line look as if it had gaps.
      if (rowReds == 0) continue;
      ++redRows;
      for (int x = 2; x < right; ++x) {
        const DWORD p = px[static_cast<size_t>(y * cw + x)];
        reds += p == kRed;
        whites += p == kWhite;
        others += p != kRed && p != kWhite;
      }
    }
    EXPECT_EQ(redRows, c.rows) << c.entry;
    // Nothing but pure red and pure white may appear in the line's rows, so blended edges or a
    // selection colour showing through would fail.
    EXPECT_EQ(others, 0) << c.entry;
    EXPECT_EQ(whites > 0, c.gaps) << c.entry;
    EXPECT_GT(reds, 0) << c.entry;
  }
}

TEST_F(ComboFixture, AStyledLineDrawnOnGreyLeavesWhiteInItsGapsAndTheBackgroundColourAsItWas) {
  zu::dialogs::CLineTypeCombo line;
  line.m_crColor = RGB(255, 0, 0);
  HWND combo = MakeCombo(&line);
  // The entry stands at position 0 yet holds the text "1". Since position 0 with text "0" is the
  // solid line in the test above, gaps here show that the text decides the line type.
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("1"));  // dashed
  HDC screen = GetDC(combo);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 40, 12);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all{0, 0, 40, 12};
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  FillRect(dc, &all, grey);
  // Green is used nowhere else, so it gives away two faults: gaps filled with the current
  // background colour, and a background colour that is not put back after drawing.
  SetBkColor(dc, RGB(0, 255, 0));
  // The draw request is filled in by hand and passed straight to the object, so the result does
  // not depend on how the list paints itself.
  DRAWITEMSTRUCT d{};
  d.CtlType = ODT_COMBOBOX;
  d.itemID = 0;
  d.itemAction = ODA_DRAWENTIRE;
  d.hwndItem = combo;
  d.hDC = dc;
  d.rcItem = RECT{0, 0, 40, 12};
  line.DrawItem(&d);
  int reds = 0, whites = 0, others = 0;
  // Row 6 is the middle of an item 12 high, where the line is expected. The whole width is
  // scanned, so grey left in a gap or at either end is counted among the others.
  for (int x = 0; x < 40; ++x) {
    const COLORREF p = GetPixel(dc, x, 6);
    reds += p == RGB(255, 0, 0);
    whites += p == RGB(255, 255, 255);
    others += p != RGB(255, 0, 0) && p != RGB(255, 255, 255);
  }
  EXPECT_GT(reds, 0);
  EXPECT_GT(whites, 0);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(GetPixel(dc, 5, 2), RGB(128, 128, 128));  // off the line the item is untouched
  EXPECT_EQ(GetBkColor(dc), RGB(0, 255, 0));
  // The bitmap has to be deselected before it is deleted, since GDI does not delete a bitmap that
  // is still selected into a device context.
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteObject(grey);
  DeleteDC(dc);
  ReleaseDC(combo, screen);
}

// Draws one item of the list's object into a grey 40 x 20 bitmap and answers its pixels
// (COLORREF, row by row).
std::vector<COLORREF> DrawOnGrey(CWnd& list, HWND combo, UINT item, UINT action, UINT state) {
  HDC screen = GetDC(combo);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 40, 20);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all{0, 0, 40, 20};
  // Grey is none of the colours the lists draw with, so a pixel that is still grey was not
  // touched.
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  FillRect(dc, &all, grey);
  DRAWITEMSTRUCT d{};
  d.CtlType = ODT_COMBOBOX;
  // Passed on without looking at the list's contents, so a caller can ask for codes that have no
  // entry, or for the "no item" value.
  d.itemID = item;
  d.itemAction = action;
  d.itemState = state;
  d.hwndItem = combo;
  d.hDC = dc;
  d.rcItem = all;
  list.DrawItem(&d);
  // Pixel (x, y) ends up at index y * 40 + x, and the vector holds 800 values.
  std::vector<COLORREF> px;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) px.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteObject(grey);
  DeleteDC(dc);
  ReleaseDC(combo, screen);
  return px;
}

TEST_F(ComboFixture, PointItemsDrawTheirCodesSymbolAndFrameTheSelection) {
  zu::dialogs::CPointTypeCombo point;
  point.m_crColor = RGB(0, 0, 255);
  // No entries are added here. The point-type list has to take the item number itself as the code,
  // unlike the line-type list, which goes by the text.
  HWND combo = MakeCombo(&point);
  constexpr COLORREF blue = RGB(0, 0, 255), grey = RGB(128, 128, 128), black = RGB(0, 0, 0),
                     white = RGB(255, 255, 255);
  struct Case {
    const char* name;
    UINT item, action, state;
    COLORREF centre;  // the symbol's centre (8, 8)
    COLORREF corner;  // a pixel of the item's edge (0, 19)
  };
  // The last two rows cover the action rather than the symbol. ODA_SELECT may repaint the frame
  // but not the symbol, so the centre stays grey, and item -1 must not even get a frame although
  // it is marked as selected.
  const Case cases[] = {
      {"solid square", 5, ODA_DRAWENTIRE, 0, blue, grey},
      {"code 17 draws as 5", 17, ODA_DRAWENTIRE, 0, blue, grey},
      {"code 29 draws as 5", 29, ODA_DRAWENTIRE, 0, blue, grey},
      {"code 73 is one pixel", 73, ODA_DRAWENTIRE, 0, blue, grey},
      {"circle outline leaves its centre", 2, ODA_DRAWENTIRE, 0, grey, grey},
      {"code 40 draws nothing", 40, ODA_DRAWENTIRE, 0, grey, grey},
      {"selected: black frame", 5, ODA_DRAWENTIRE, ODS_SELECTED, blue, black},
      {"selection lost: white frame, nothing redrawn", 5, ODA_SELECT, 0, grey, white},
      {"no item draws nothing", static_cast<UINT>(-1), ODA_DRAWENTIRE, ODS_SELECTED, grey, grey},
  };
  for (const Case& c : cases) {
    const std::vector<COLORREF> px = DrawOnGrey(point, combo, c.item, c.action, c.state);
    EXPECT_EQ(px[8 * 40 + 8], c.centre) << c.name;
    EXPECT_EQ(px[19 * 40 + 0], c.corner) << c.name;
  }
  // Code 72: a dash through the centre row from the left to the right end, exclusive.
  const std::vector<COLORREF> dash = DrawOnGrey(point, combo, 72, ODA_DRAWENTIRE, 0);
  // With the centre at x = 8 and a half extent of 6, the dash runs from 2 up to but not including
  // 14. Row 7 is checked as well, to show that it is one pixel thick.
  EXPECT_EQ(dash[8 * 40 + 2], blue);
  EXPECT_EQ(dash[8 * 40 + 13], blue);
  EXPECT_EQ(dash[8 * 40 + 14], grey);
  EXPECT_EQ(dash[7 * 40 + 8], grey);
}

TEST_F(ComboFixture, PointSymbolsAreDrawnInTheListsColourAtTheItemsCorner) {
  zu::dialogs::CPointTypeCombo point;
  point.m_crColor = RGB(255, 0, 0);
  HWND combo = MakeCombo(&point);
  EXPECT_GE(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), 16);  // measured when attached
  // Twelve blank entries give the list positions 0 to 11 to select. Their text plays no part in
  // what is drawn.
  for (int i = 0; i < 12; ++i) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(" "));
  // Item rectangle from (2, 2): the symbol's centre is (10, 10), half extent 6.
  struct Case {
    int code;
    std::vector<POINT> red;    // pixels of the symbol
    std::vector<POINT> white;  // pixels it leaves alone
  };
  // The two squares differ in their far edge: the filled one covers 4 to 15 and leaves (16, 16)
  // white, while the outline reaches 16. Both follow from centre 10 and half extent 6.
  const Case cases[] = {
      {0, {{10, 4}, {10, 16}, {4, 10}, {16, 10}}, {{5, 5}, {15, 15}}},  // plus, both end pixels drawn
      {5, {{4, 4}, {15, 15}, {10, 10}}, {{16, 16}, {3, 3}}},            // solid square, exclusive end
      {4, {{4, 4}, {16, 4}, {16, 16}, {4, 16}}, {{10, 10}}},            // square outline
      {9, {{10, 6}, {10, 15}, {6, 15}}, {{5, 5}}},                      // solid upward triangle
  };
  for (const Case& c : cases) {
    // Position and code are the same in this list, so the code can be selected directly.
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(c.code), 0);
    HostPumpMessages();
    int cw = 0, ch = 0;
    const std::vector<DWORD> px = Pixels(combo, &cw, &ch);
    ASSERT_EQ(px.size(), static_cast<size_t>(cw * ch));
    auto at = [&](POINT p) { return px[static_cast<size_t>(p.y * cw + p.x)]; };
    for (POINT p : c.red) EXPECT_EQ(at(p), kRed) << c.code << " at " << p.x << "," << p.y;
    for (POINT p : c.white) EXPECT_EQ(at(p), kWhite) << c.code << " at " << p.x << "," << p.y;
  }
  // The picture shows the last case of the loop and is meant for looking at. No check depends on
  // it.
  HostCaptureWindowPNG(combo, (std::string(std::getenv("ZU_TEST_TMP") ? std::getenv("ZU_TEST_TMP") : ".") + "/style_point_combo.png").c_str());
}

}  // namespace zu::test
