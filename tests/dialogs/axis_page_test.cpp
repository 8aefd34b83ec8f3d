// The sheet's Axis page driven as a person drives it: its tab clicked, radios clicked and
// values typed from the modal hook, the chart's axis settings read back afterwards.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "interface/chartwindow_fixture.h"

namespace zu::test {

namespace {

constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
constexpr UINT kGetCheck = 0x00F0;        // BM_GETCHECK
constexpr int kApplyNow = 0xEA00;

// The buffer starts zeroed, so a window without text gives an empty string. Longer texts are cut
// at 511 characters.
std::string TextOf(HWND h) {
  char buffer[512] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

// Gives at most six significant digits: 5000 becomes "5000" and -2.5 becomes "-2.5". The result is
// compared with the edit's text character by character, so the page has to format its numbers in
// the same way.
std::string G(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// The static helpers play the person at the sheet and run inside the onModal hook, while
// ZUlaunchcustomize is still in progress. Chart, SetD and Rebuild prepare the chart before that
// call, and D reads it back during or after it.
class AxisPageTest : public ChartWindowTest {
 protected:
  // The sheet is asked again at each call because the current page changes with the tab. A handle
  // fetched before ClickTab may belong to the page that was left.
  static HWND Page(HWND sheet) { return static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0)); }
  // The page window carries its template id in its user data, and the tests tell the pages apart
  // by that id, 150 being the Axis page.
  static UINT PageTemplate(HWND sheet) { return static_cast<UINT>(GetWindowLongPtr(Page(sheet), GWLP_USERDATA)); }
  static void ClickItem(HWND parent, int id) {
    HWND h = GetDlgItem(parent, id);
    // A failed ASSERT here leaves only this helper. The hook that called it goes on with its next
    // step, so one missing control can bring further failures after it.
    ASSERT_NE(h, 0u) << id;
    HostClick(h, 0, 4, 4);
  }
  // Clicks into the edit, selects its whole text and types over it.
  static void TypeInto(HWND parent, int id, const char* text) {
    ClickItem(parent, id);
    // End followed by Shift+Home selects everything wherever the click put the caret. Shift is
    // released before the typing, so the text does not arrive with the key held down.
    HostKeyStroke(VK_END);
    HostKey(VK_SHIFT, TRUE);
    HostKeyStroke(VK_HOME);
    HostKey(VK_SHIFT, FALSE);
    HostTypeText(text);
  }
  static void ClickTab(HWND sheet, UINT templateId) {
    HWND tabs = GetDlgItem(sheet, 0x3020);
    ASSERT_NE(tabs, 0u);
    const int n = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    // Tabs are tried from the first one on until the wanted page shows. Each tab passed on the way
    // really becomes current, so leaving it has its usual effects on the chart. A test that counts
    // on nothing being applied must allow for that.
    for (int i = 0; i < n; ++i) {
      RECT tab{};
      SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
      HostClick(tabs, 0, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
      if (PageTemplate(sheet) == templateId) return;
    }
    ADD_FAILURE() << "no tab for template " << templateId;
  }
  static bool IsChecked(HWND parent, int id) { return SendMessage(GetDlgItem(parent, id), kGetCheck, 0, 0) == 1; }
  // IsWindowVisible also wants every parent visible, so this is meaningful only while the page
  // holding the control is the current one.
  static bool Visible(HWND parent, int id) { return IsWindowVisible(GetDlgItem(parent, id)) != FALSE; }
  static bool Enabled(HWND parent, int id) { return IsWindowEnabled(GetDlgItem(parent, id)) != FALSE; }
  // The picture is for looking at and is compared with nothing; only a failure to write it fails
  // the test. Without ZU_TEST_TMP it goes to the current directory, and a second capture under the
  // same name replaces the first.
  static void Capture(HWND hwnd, const std::string& name) {
    const char* dir = std::getenv("ZU_TEST_TMP");
    const std::string path = std::string(dir ? dir : ".") + "/" + name + ".png";
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(hwnd, path.c_str())) << path;
  }
  static double D(int32_t h, int32_t id) {
    // Starting from NaN makes a read that leaves v unwritten fail the comparison, since NaN equals
    // no expected value.
    double v = std::nan("");
    ZUvget(h, id, &v);
    return v;
  }
  static void SetD(int32_t h, int32_t id, double v) { ZUvset(h, id, &v, 0); }

  // A chart of the type with the data, rebuilt so that its image shows the axes as drawn.
  HWND Chart(int32_t type, const std::vector<float>& y, int subsets) {
    HWND w = MakeChart(type);
    if (!w) return 0;
    const int32_t h = static_cast<int32_t>(w);
    // y holds the subsets one after another, so its size must be a multiple of subsets: 8 values
    // in 2 subsets make 4 points each.
    const int points = static_cast<int>(y.size()) / subsets;
    ZUnset(h, ZUP_nSUBSETS, subsets);
    ZUnset(h, ZUP_nPOINTS, points);
    ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
    if (type == ZUOT_SGRAPH) {
      std::vector<float> x(y.size());
      // x starts again at 1 for each subset. With 4 points, index 3 gives 4, index 4 gives 1 and
      // index 5 gives 2.
      for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(1 + i % static_cast<size_t>(points));
      ZUvset(h, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
    }
    return w;
  }
  // To be called after the last property is set and before computed values such as the automatic
  // range are read. Chart leaves this to the tests so that they can set more properties first.
  static void Rebuild(int32_t h) {
    ZUreinitialize(h);
    ZUresetimage(h, 0, 0);
    HostPumpMessages();
  }
};

// One action of a person on the page: a click on id, or text typed into the edit id.
struct Act {
  int id;
  // Null means that the control is clicked; otherwise this text replaces what the edit holds.
  const char* text;
};

}  // namespace

// Each case sets up a fresh chart, checks what the page shows, plays the input, closes the sheet
// and reads the chart back. The expected texts are worked out before the sheet opens, because
// applying can change the values they come from.
TEST_F(AxisPageTest, ThePageShowsTheAxesAsDrawnAndWritesWhatAPersonChose) {
  const std::vector<float> decades = {1, 10, 100, 1000, 10000, 100000};
  const std::vector<float> small = {1, 2, 3, 4, 2, 3, 4, 5};
  struct Case {
    const char* name;
    int32_t type;
    const std::vector<float>* y;
    int subsets, rySubsets, txSubsets;
    // For the scale type 0 is automatic, 1 linear and 2 logarithmic. For the range 0 is automatic,
    // 1 fixes the minimum, 2 the maximum and 3 both, which the page shows as radios 1643, 1652,
    // 1653 and 1654.
    int scaleType, range;
    double min, max;
    // The page shows and takes values multiplied by ten to this power: with 3, a stored maximum of
    // 5 reads "5000", and OK must store 5 again, not 5000.
    int preset;
    // What the page shows.
    bool rightY, x, topX;
    // Whether the axis is drawn logarithmic, which can be true while the stored scale type is
    // still 0, as with the decades data.
    bool log;
    int rangeRadio;
    const char* shownMin;  // null: what the chart stores
    const char* shownMax;
    bool minEnabled, maxEnabled;
    // Input and result.
    std::vector<Act> input;
    int button;  // clicked; 0: Enter pressed instead, which is OK
    // OK writes the scale as drawn even when nobody touched its radios, so an automatic 0 ends as
    // 1 or 2.
    int wantScale, wantRange;
    double wantMin, wantMax;  // NaN: not checked (an automatic range is recomputed)
  };
  const double any = std::nan("");
  // The inputs cover one rule each. "2abc" is read as 2, while "1e999" overflows a double and the
  // old maximum 9 stays. Choosing radio 1652 and typing 3 stores range 1 with minimum 3 and leaves
  // the maximum at 9. In the cancel case three inputs are made and the chart must still hold scale
  // 1, range 3 and the limits 1 and 9.
  const Case cases[] = {
      {"sgraph automatic scale drawn logarithmic", ZUOT_SGRAPH, &decades, 1, 0, 0, 0, 0, 0, 0, 0,
       false, true, false, true, 1643, nullptr, nullptr, false, false, {}, IDOK, 2, 0, any, any},
      {"graph manual range with a scale power", ZUOT_GRAPH, &small, 2, 0, 0, 1, 3, 0, 5, 3,
       false, false, false, false, 1654, "0", "5000", true, true, {}, IDOK, 1, 3, 0, 5},
      {"graph typed range", ZUOT_GRAPH, &small, 2, 0, 0, 1, 0, 0, 0, 0,
       false, false, false, false, 1643, nullptr, nullptr, false, false,
       {{1654, nullptr}, {1641, "-2.5"}, {1642, "40"}}, IDOK, 1, 3, -2.5, 40},
      {"graph minimum only", ZUOT_GRAPH, &small, 2, 0, 0, 1, 3, 1, 9, 0,
       false, false, false, false, 1654, "1", "9", true, true,
       {{1652, nullptr}, {1641, "3"}}, IDOK, 1, 1, 3, 9},
      {"a non-finite text keeps the old value, a trailing junk is cut", ZUOT_GRAPH, &small, 2, 0, 0, 1, 3, 1, 9, 0,
       false, false, false, false, 1654, "1", "9", true, true,
       {{1641, "2abc"}, {1642, "1e999"}}, IDOK, 1, 3, 2, 9},
      {"graph right axis made logarithmic", ZUOT_GRAPH, &small, 2, 1, 0, 1, 0, 0, 0, 0,
       true, false, false, false, 1643, nullptr, nullptr, false, false, {{1651, nullptr}}, IDOK, 2, 0, any, any},
      {"sgraph with a top axis", ZUOT_SGRAPH, &small, 2, 0, 1, 1, 3, 2, 4, 0,
       false, true, true, false, 1654, "2", "4", true, true, {{1646, nullptr}, {1653, nullptr}}, IDOK, 1, 2, 2, 4},
      {"Enter instead of OK makes the automatic scale explicit", ZUOT_GRAPH, &small, 2, 0, 0, 0, 0, 0, 0, 0,
       false, false, false, false, 1643, nullptr, nullptr, false, false, {}, 0, 1, 0, any, any},
      {"cancel writes nothing", ZUOT_GRAPH, &small, 2, 0, 0, 1, 3, 1, 9, 0,
       false, false, false, false, 1654, "1", "9", true, true,
       {{1645, nullptr}, {1643, nullptr}, {1641, "77"}}, IDCANCEL, 1, 3, 1, 9},
  };
  for (const Case& c : cases) {
    HWND w = Chart(c.type, *c.y, c.subsets);
    ASSERT_NE(w, 0u) << c.name;
    const int32_t h = static_cast<int32_t>(w);
    auto* g = static_cast<BaseGrph*>(Object(w));
    ZUnset(h, ZUP_nRYAXISCOMPARISONSUBSETS, c.rySubsets);
    ZUnset(h, ZUP_nTXAXISCOMPARISONSUBSETS, c.txSubsets);
    ZUnset(h, ZUP_nYAXISSCALETYPE, c.scaleType);
    ZUnset(h, ZUP_nYAXISRANGECONTROL, c.range);
    SetD(h, ZUP_dYAXISMANUALMIN, c.min);
    SetD(h, ZUP_dYAXISMANUALMAX, c.max);
    // Automatic data scaling is off so that the power is the one the case gives. The assertion
    // after the rebuild confirms it, as the shown limits depend on it.
    ZUnset(h, ZUP_nAUTOSCALEDATA, 0);
    ZUnset(h, ZUP_nYAXISPRESETPOWER, c.preset);
    Rebuild(h);
    ASSERT_EQ(g->m_nYAxisScalePower[0], c.preset) << c.name;
    // Without a given text the page shows the stored range, as 10 raised to it on an
    // automatic logarithmic axis.
    auto shown = [&](const char* given, double stored) {
      // On a logarithmic axis the stored automatic limits are exponents, so a stored 5 is expected
      // as "100000".
      return given ? std::string(given) : G(c.log ? std::pow(10.0, stored) : stored);
    };
    const std::string wantShownMin = shown(c.shownMin, g->m_dYAxisManualMin[0]);
    const std::string wantShownMax = shown(c.shownMax, g->m_dYAxisManualMax[0]);
    // Kept to prove later that a chart without a right axis does not get its right scale written
    // from the page's hidden radios.
    const int rightScaleBefore = g->m_nRYAxisScaleType[0];
    // Stays false when the hook is not run or the Axis page is not reached. Without this check the
    // expectations inside the hook could be skipped unnoticed.
    bool opened = false;
    onModal = [&](HWND sheet, UINT) {
      ClickTab(sheet, 150);
      HWND page = Page(sheet);
      opened = PageTemplate(sheet) == 150;
      // The controls are checked in pairs, two for each optional axis: right y, x and top x.
      EXPECT_EQ(Visible(page, 1675), c.rightY) << c.name;
      EXPECT_EQ(Visible(page, 1662), c.rightY) << c.name;
      EXPECT_EQ(Visible(page, 1673), c.x) << c.name;
      EXPECT_EQ(Visible(page, 1649), c.x) << c.name;
      EXPECT_EQ(Visible(page, 1674), c.topX) << c.name;
      EXPECT_EQ(Visible(page, 1681), c.topX) << c.name;
      EXPECT_EQ(IsChecked(page, 1645), c.log) << c.name;
      EXPECT_EQ(IsChecked(page, 1646), !c.log) << c.name;
      EXPECT_TRUE(IsChecked(page, c.rangeRadio)) << c.name;
      EXPECT_EQ(TextOf(GetDlgItem(page, 1641)), wantShownMin) << c.name;
      EXPECT_EQ(TextOf(GetDlgItem(page, 1642)), wantShownMax) << c.name;
      EXPECT_EQ(Enabled(page, 1641), c.minEnabled) << c.name;
      EXPECT_EQ(Enabled(page, 1642), c.maxEnabled) << c.name;
      // The order matters: in the typed range case radio 1654 is clicked first, because the edits
      // are disabled while the range is automatic.
      for (const Act& a : c.input) {
        if (a.text) TypeInto(page, a.id, a.text);
        else ClickItem(page, a.id);
      }
      // Cases with the same chart type and axes share a name, so the picture left at the end is
      // that of the last such case.
      Capture(sheet, std::string("axis_") + (c.type == ZUOT_GRAPH ? "graph" : "sgraph") +
                         (c.rightY ? "_righty" : "") + (c.topX ? "_topx" : ""));
      // OK and Cancel belong to the sheet, not to the page, so they are looked up there. Enter
      // goes to whatever has the focus after the input.
      if (c.button) ClickItem(sheet, c.button);
      else HostKeyStroke(VK_RETURN);
    };
    const int result = c.button ? c.button : IDOK;
    EXPECT_EQ(ZUlaunchcustomize(h), result) << c.name;
    EXPECT_TRUE(opened) << c.name;
    // With a right axis wantScale is meant for that axis, and the left one must come out linear by
    // itself. Without one, wantScale is meant for the left axis.
    const bool right = c.rySubsets > 0;
    EXPECT_EQ(ZUnget(h, right ? ZUP_nRYAXISSCALETYPE : ZUP_nYAXISSCALETYPE), c.wantScale) << c.name;
    if (right) {
      EXPECT_EQ(ZUnget(h, ZUP_nYAXISSCALETYPE), result == IDOK ? 1 : c.scaleType) << c.name;
    } else {
      EXPECT_EQ(g->m_nRYAxisScaleType[0], rightScaleBefore) << c.name;
    }
    EXPECT_EQ(ZUnget(h, ZUP_nYAXISRANGECONTROL), c.wantRange) << c.name;
    if (!std::isnan(c.wantMin)) { EXPECT_DOUBLE_EQ(D(h, ZUP_dYAXISMANUALMIN), c.wantMin) << c.name; }
    if (!std::isnan(c.wantMax)) { EXPECT_DOUBLE_EQ(D(h, ZUP_dYAXISMANUALMAX), c.wantMax) << c.name; }
    // (Leaving the General tab applied it, so Cancel finds the chart customized too.)
    EXPECT_EQ(g->m_nCustomized, 1) << c.name;
    DestroyWindow(w);
  }
}

}  // namespace zu::test

namespace zu::test {

TEST_F(AxisPageTest, ApplyNowAppliesEachTimeAndATabChangeDoesNotReloadTheEdits) {
  HWND w = Chart(ZUOT_GRAPH, {1, 2, 3, 4, 2, 3, 4, 5}, 2);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  ZUnset(h, ZUP_nAUTOSCALEDATA, 0);
  Rebuild(h);
  // The automatic maximum, read after the rebuild has computed it and before the sheet can change
  // anything.
  const double computedMax = D(h, ZUP_dYAXISMANUALMAX);
  // Filled from inside the hook, since the second Apply overwrites what the first one stored.
  std::vector<double> applied;
  std::string shownAfterReturn;
  onModal = [&](HWND sheet, UINT) {
    ClickTab(sheet, 150);
    HWND page = Page(sheet);
    ClickItem(page, 1654);  // Min/Max
    TypeInto(page, 1641, "2");
    ClickItem(sheet, kApplyNow);
    applied.push_back(D(h, ZUP_dYAXISMANUALMIN));
    // Typing after an Apply must make the button work again; if it stayed dead, the second value
    // recorded would be 2 instead of 3.
    TypeInto(page, 1641, "3");
    ClickItem(sheet, kApplyNow);
    applied.push_back(D(h, ZUP_dYAXISMANUALMIN));
    // Back to an automatic range with a typed maximum: leaving the tab applies it, and the
    // chart computes its range again, but the page keeps what it showed.
    TypeInto(page, 1642, "10");
    ClickItem(page, 1643);
    ClickTab(sheet, 141);
    ClickTab(sheet, 150);
    shownAfterReturn = TextOf(GetDlgItem(Page(sheet), 1642));
    ClickItem(sheet, IDCANCEL);
  };
  // Cancel is the result, yet what was applied before it stays in the chart: the range control is
  // 0 afterwards, not 3.
  EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL);
  EXPECT_EQ(applied, (std::vector<double>{2, 3}));
  EXPECT_EQ(shownAfterReturn, "10");
  EXPECT_EQ(ZUnget(h, ZUP_nYAXISRANGECONTROL), 0);
  // The typed 10 does not survive in the chart: the range is automatic again and the data is
  // unchanged, so the same maximum is computed. Only the page still shows 10.
  EXPECT_DOUBLE_EQ(D(h, ZUP_dYAXISMANUALMAX), computedMax);
}

TEST_F(AxisPageTest, EnterInATypedEditPressesOkAndAppliesIt) {
  HWND w = Chart(ZUOT_SGRAPH, {1, 2, 3, 4}, 1);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  // The Axis page comes first.
  for (int32_t page : {ZUP_nSHOWGENERALPAGE, ZUP_nSHOWPLOTPAGE, ZUP_nSHOWSUBSETSPAGE}) ZUnset(h, page, 0);
  // Both x limits are fixed beforehand, so the maximum edit 1650 can be typed into without
  // choosing a radio first.
  ZUnset(h, ZUP_nXAXISRANGECONTROL, 3);
  SetD(h, ZUP_dXAXISMANUALMIN, 0);
  SetD(h, ZUP_dXAXISMANUALMAX, 8);
  Rebuild(h);
  UINT first = 0;
  std::vector<int32_t> contexts;
  onModal = [&](HWND sheet, UINT) {
    first = PageTemplate(sheet);
    // The page enters no help contexts of its own.
    for (HWND c : {Page(sheet), GetDlgItem(Page(sheet), 1650), GetDlgItem(Page(sheet), 1646)})
      contexts.push_back(ZUgethelpcontext(c));
    TypeInto(Page(sheet), 1650, "6.5");
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(first, 150u);
  // Three entries also prove that the hook ran, as the list would be empty otherwise.
  EXPECT_EQ(contexts, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_DOUBLE_EQ(D(h, ZUP_dXAXISMANUALMAX), 6.5);
  // No scale radio was clicked, yet OK stores the drawn linear scale as an explicit 1.
  EXPECT_EQ(ZUnget(h, ZUP_nXAXISSCALETYPE), 1);
}

}  // namespace zu::test

namespace zu::test {

TEST_F(AxisPageTest, TheAxisTabIsOfferedToGraphsWithOneYAxisAndTheStyleTabToEveryType) {
  struct Case {
    int32_t type;
    // Each entry is the number of subsets on one y axis: {2} puts both on a single axis and keeps
    // the Axis tab, {1, 1} makes two axes and loses it. Empty leaves the property unset.
    std::vector<UINT> multiAxes;
    int showAxis, showStyle;
    bool wantAxis, wantStyle;
  };
  const Case cases[] = {
      {ZUOT_GRAPH, {}, 1, 1, true, true},         {ZUOT_GRAPH, {2}, 1, 1, true, true},
      {ZUOT_GRAPH, {1, 1}, 1, 1, false, true},    {ZUOT_SGRAPH, {}, 1, 0, true, false},
      {ZUOT_SGRAPH, {}, 0, 1, false, true},       {ZUOT_PGRAPH, {}, 1, 1, false, true},
      {ZUOT_PIECHART, {}, 1, 1, false, true},     {ZUOT_SGRAPH3D, {}, 1, 1, false, true},
  };
  for (const Case& c : cases) {
    HWND w = MakeChart(c.type);
    ASSERT_NE(w, 0u) << c.type;
    const int32_t h = static_cast<int32_t>(w);
    if (!c.multiAxes.empty()) {
      ZUnset(h, ZUP_nSUBSETS, 2);
      ZUvset(h, ZUP_naMULTIAXESSUBSETS, c.multiAxes.data(), static_cast<int32_t>(c.multiAxes.size()));
    }
    ZUnset(h, ZUP_nSHOWAXISPAGE, c.showAxis);
    ZUnset(h, ZUP_nSHOWSTYLEPAGE, c.showStyle);
    Rebuild(h);
    std::vector<UINT> pages;
    onModal = [&](HWND sheet, UINT) {
      HWND tabs = GetDlgItem(sheet, 0x3020);
      RECT rc;
      GetClientRect(tabs, &rc);
      // Clicks the middles of sixteen equal slices of the tab strip: at a width of 320 they fall
      // at 10, 30 and so on up to 310. A tab has to be about a slice wide to be sure of a hit.
      for (int i = 0; i < 16; ++i) {
        const int tw = rc.right / 16;
        HostClick(tabs, 0, i * tw + tw / 2, 8);
        const UINT now = PageTemplate(sheet);
        // A wide tab is hit several times in a row, and the repeats are dropped so that each page
        // counts once below. Comparing with the last entry is enough because the clicks run from
        // left to right.
        if (!pages.empty() && pages.back() == now) continue;
        pages.push_back(now);
        if (now == 149 || now == 150)
          Capture(sheet, (now == 149 ? "style_type" : "axis_type") + std::to_string(c.type));
      }
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL) << c.type;
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 150u), c.wantAxis ? 1 : 0) << c.type;
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 149u), c.wantStyle ? 1 : 0) << c.type;
    DestroyWindow(w);
  }
}

}  // namespace zu::test

namespace zu::test {

// The same choices as a person with the mouse makes, by the keyboard alone: arrows within the
// radio groups and Space on the radio reached, Tab between the groups and into the edits,
// Enter for OK.
TEST_F(AxisPageTest, TheKeyboardAloneChoosesAScaleAndARange) {
  HWND w = Chart(ZUOT_SGRAPH, {1, 2, 3, 4, 5, 6}, 1);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  // The Axis page comes first.
  for (int32_t page : {ZUP_nSHOWGENERALPAGE, ZUP_nSHOWPLOTPAGE, ZUP_nSHOWSUBSETSPAGE}) ZUnset(h, page, 0);
  ZUnset(h, ZUP_nAUTOSCALEDATA, 0);
  Rebuild(h);
  std::vector<int> focus;
  onModal = [&](HWND sheet, UINT) {
    // Records the id of the focused control, so the list compared at the end is the path the focus
    // took.
    auto at = [&] { focus.push_back(GetDlgCtrlID(GetFocus())); };
    at();
    HostKeyStroke(VK_RIGHT);  // Log
    HostKeyStroke(VK_SPACE);
    at();
    HostKeyStroke(VK_TAB);    // the range group, at its checked radio
    at();
    // Three steps take the focus from the automatic radio 1643 to 1654. Space then checks it, and
    // only after that can Tab go on into the edit 1641.
    for (int i = 0; i < 3; ++i) HostKeyStroke(VK_RIGHT);  // Min/Max
    HostKeyStroke(VK_SPACE);
    at();
    HostKeyStroke(VK_TAB);
    at();
    // Nothing is selected by hand here: tabbing into an edit selects its whole text, so the typed
    // digit replaces the old value.
    HostTypeText("2");
    HostKeyStroke(VK_TAB);
    at();
    HostTypeText("7");
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(focus, (std::vector<int>{1646, 1645, 1643, 1654, 1641, 1642}));
  EXPECT_EQ(ZUnget(h, ZUP_nYAXISSCALETYPE), 2);
  EXPECT_EQ(ZUnget(h, ZUP_nYAXISRANGECONTROL), 3);
  EXPECT_DOUBLE_EQ(D(h, ZUP_dYAXISMANUALMIN), 2);
  EXPECT_DOUBLE_EQ(D(h, ZUP_dYAXISMANUALMAX), 7);
}

}  // namespace zu::test
