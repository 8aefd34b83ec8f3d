// The Plot, Subsets and Points pages of the customization sheet, driven as a person drives
// them: list items clicked (Ctrl for more), scroll-bar arrows pressed, keys typed, OK or
// Cancel pressed; what they wrote is read back through the properties afterwards.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "interface/chartwindow_fixture.h"

namespace zu::test {
namespace {

// Builds a chart with known data, opens its customization sheet on one page and works that page
// with simulated clicks and keys. A test sets properties, rebuilds the chart, stores a callback in
// onModal and launches the sheet; the callback drives the page while the launch waits, and the
// properties are read afterwards. Settings exist twice, as the host's values and as the end user's
// custom copies, and ZUP_nCUSTOMIZEHOSTVALUES decides which set the page writes. Many checks
// therefore look at both sets, to see that one changed and the other did not.
constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
// Control id of the sheet's Apply Now button; the plot table also uses it in its button column to
// mean Apply Now followed by Cancel.
constexpr UINT kApplyNow = 0xEA00;

// The plotting methods by the names the lists show.
const std::map<std::string, int>& MethodCodes() {
  // Several names share code 11, so the table works from name to code but not back. Lookups go
  // through at(), which throws for a name that is not listed here.
  static const std::map<std::string, int> codes = {
      {"Line", 0}, {"Bar", 1}, {"Points", 2}, {"Area", 3}, {"Area, Stacked", 4}, {"Area, Stacked Percent", 5},
      {"Bar, Stacked", 6}, {"Bar, Stacked Percent", 7}, {"Points+BestFitLine", 8}, {"Points+BestFitLine II", 9},
      {"Histogram", 10}, {"High/Low", 11}, {"High/Low/Close", 11}, {"Open/High/Low/Close", 11}, {"Box Plot", 11},
      {"Points+BestFitCurve", 13}, {"Points+BestFitCurve II", 14}, {"Points+Spline", 15}, {"Spline", 16},
      {"Points+Line", 17}, {"Horizontal Bar", 18}, {"Horz Bar Stacked", 19}, {"Horz Bar Stacked Percent", 20},
      {"Step", 21}, {"Ribbon", 22}, {"Contour Lines", 23}, {"Contour Colors", 24}};
  return codes;
}

std::string TextOf(HWND h) {
  char buffer[512] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

// An item's text up to the blanks that hide its code.
std::string ItemName(HWND list, int i) {
  // LB_GETTEXT is given no buffer size, so item texts have to stay below 256 characters.
  char buffer[256] = {};
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
  std::string s = buffer;
  // Looks for two blanks in a row, so names with single blanks survive: "Area, Stacked" stays
  // whole while padding and code after it are cut off.
  const size_t gap = s.find("  ");
  return gap == std::string::npos ? s : s.substr(0, gap);
}

std::vector<std::string> ItemNames(HWND list) {
  std::vector<std::string> out;
  const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) out.push_back(ItemName(list, i));
  return out;
}

// Takes a copy, so the caller's list keeps its order and can be compared with the sorted one.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Asks twice: without a buffer for the size in bytes, then for the values. An answer of 12 bytes
// gives three entries; zero or a negative answer gives an empty vector.
std::vector<uint32_t> Vector(int32_t h, int32_t property) {
  const int32_t bytes = ZUvget(h, property, nullptr);
  std::vector<uint32_t> out(bytes > 0 ? static_cast<size_t>(bytes) / 4 : 0);
  if (!out.empty()) ZUvget(h, property, out.data());
  return out;
}

// The current axis is a setting of the chart that decides which axis a read or write refers to. It
// is put back to 0 here, because the other checks read their properties without choosing an axis.
int AxisValue(int32_t h, int32_t property, int axis) {
  ZUnset(h, ZUP_nCURRENTAXIS, axis);
  const int v = ZUnget(h, property);
  ZUnset(h, ZUP_nCURRENTAXIS, 0);
  return v;
}

// Holds the helpers for the sheet, its pages and their list and scroll-bar controls. Most are
// static, so the table rows can call them from lambdas that capture nothing.
class DataPagesTest : public ChartWindowTest {
 protected:
  static HWND Page(HWND sheet) { return static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0)); }
  // A page window keeps its template number in its user data; the tests use 138 for Plot, 139 for
  // Subsets and 140 for Points.
  static UINT PageTemplate(HWND sheet) { return static_cast<UINT>(GetWindowLongPtr(Page(sheet), GWLP_USERDATA)); }
  static void Click(HWND control) { HostClick(control, 0, 4, 4); }
  // A missing control fails the test but ends just this helper; the calling callback carries on,
  // so its later click on OK or Cancel still closes the sheet.
  static void ClickItem(HWND parent, int id) {
    HWND h = GetDlgItem(parent, id);
    ASSERT_NE(h, 0u) << id;
    Click(h);
  }
  static bool IsChecked(HWND parent, int id) { return SendMessage(GetDlgItem(parent, id), BM_GETCHECK, 0, 0) == 1; }
  static bool Enabled(HWND parent, int id) { return IsWindowEnabled(GetDlgItem(parent, id)) != FALSE; }

  // Clicks a list item, scrolling it into view with the list's own bar first; with ctrl the
  // click adds to or takes from the selection.
  static void ClickListItem(HWND list, int index, bool ctrl = false) {
    RECT client;
    GetClientRect(list, &client);
    // Scrolls one line at a time until the item lies wholly inside the client area. With a view 80
    // high and items of 16, item 6 starts at 96 to 112 and needs two steps down to reach 64 to 80.
    // The limit of 200 ends the loop for a list that does not move.
    for (int guard = 0; guard < 200; ++guard) {
      RECT rc{};
      SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc));
      if (rc.top >= 0 && rc.bottom <= client.bottom) break;
      HostScrollBar(list, SB_VERT, rc.top < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    }
    // Asked again, since the scrolling has moved the item and the loop's rectangle is gone.
    RECT rc{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc));
    if (ctrl) HostKey(VK_CONTROL, TRUE);
    HostClick(list, 0, 6, (rc.top + rc.bottom) / 2);
    // Released straight after the click; a key left down would turn the next plain click into one
    // that adds to the selection.
    if (ctrl) HostKey(VK_CONTROL, FALSE);
  }
  // Compares the visible names without their hidden codes and gives -1 if none matches.
  static int FindName(HWND list, const std::string& name) {
    const std::vector<std::string> names = ItemNames(list);
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
  }
  static void ClickName(HWND list, const std::string& name) {
    const int i = FindName(list, name);
    ASSERT_GE(i, 0) << name;
    ClickListItem(list, i);
  }
  static std::string Selected(HWND list) {
    // For a list with a single selection: the negative answer for no selection becomes an empty
    // string, which the locked-list test expects.
    const LRESULT i = SendMessage(list, LB_GETCURSEL, 0, 0);
    return i < 0 ? "" : ItemName(list, static_cast<int>(i));
  }
  // For lists with multiple selection; the test for more than 0 also leaves out the negative error
  // value. The indexes come out in ascending order, as the expected lists are written.
  static std::vector<int> SelectedItems(HWND list) {
    std::vector<int> out;
    const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
      if (SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) out.push_back(i);
    return out;
  }
  // Presses a scroll-bar control's left (-1) or right (+1) arrow.
  static void PressArrow(HWND bar, int direction, int times = 1) {
    RECT rc;
    GetClientRect(bar, &rc);
    // Clicks 3 pixels from the end of the bar at half its height. Each click is one step, so the
    // counts in the tables can be added up by hand; a disabled bar does not react.
    for (int i = 0; i < times; ++i) HostClick(bar, 0, direction < 0 ? 3 : rc.right - 3, rc.bottom / 2);
  }
  static int BarPos(HWND bar) { return static_cast<int>(SendMessage(bar, SBM_GETPOS, 0, 0)); }
  // The two results come back through pointers passed in the message's parameters, so both start
  // at 0 in case the bar writes nothing.
  static std::pair<int, int> BarRange(HWND bar) {
    int lo = 0, hi = 0;
    SendMessage(bar, SBM_GETRANGE, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    return {lo, hi};
  }
  static std::string CapturePath(const std::string& name) {
    const char* dir = std::getenv("ZU_TEST_TMP");
    return std::string(dir ? dir : ".") + "/" + name + ".png";
  }
  static void Capture(HWND hwnd, const std::string& name) {
    // Lets pending painting finish before the picture is taken. The check covers the writing of
    // the file, not what it shows.
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(hwnd, CapturePath(name).c_str())) << name;
  }

  // A chart of a type with data, labels and comparison subsets, whose sheet opens on the page
  // with that template.
  HWND MakeDataChart(int32_t type, UINT firstPage, int subsets = 4, int points = 10) {
    HWND w = MakeChart(type);
    // Passes a failed creation on as 0, which the tests catch with an ASSERT before they use the
    // handle.
    if (!w) return 0;
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nSUBSETS, subsets);
    ZUnset(h, ZUP_nPOINTS, points);
    std::vector<float> y(static_cast<size_t>(subsets) * points);
    // Gives whole numbers from 10 to 22, beginning 10, 17, 11, 18. None is negative, which matters
    // to the list of stacked methods: a negative sum there has to be put in by the row that wants
    // one.
    for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<float>(10 + (i * 7) % 13);
    ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
    std::string s, p;
    // Labels go in as one string with tabs between them, "Region 1", tab, "Region 2" and so on,
    // without a tab at either end.
    for (int i = 0; i < subsets; ++i) s += std::string(i ? "\t" : "") + "Region " + std::to_string(i + 1);
    for (int i = 0; i < points; ++i) p += std::string(i ? "\t" : "") + "P" + std::to_string(i + 1);
    ZUszset(h, ZUP_szSUBSETLABELS, s.c_str());
    ZUszset(h, ZUP_szPOINTLABELS, p.c_str());
    // The sheet opens on its first page, so the pages before the wanted one are hidden. For 139
    // these are General and Plot, for 140 Subsets as well.
    if (firstPage > 137) ZUnset(h, ZUP_nSHOWGENERALPAGE, 0);
    if (firstPage > 138) ZUnset(h, ZUP_nSHOWPLOTPAGE, 0);
    if (firstPage > 139) ZUnset(h, ZUP_nSHOWSUBSETSPAGE, 0);
    return w;
  }
  // Makes the chart take over the properties set so far, then the custom copies, then the image.
  // MakeDataChart leaves this to the test, so that a row can add its own settings first; call it
  // after the last of them and before the launch.
  static void Rebuild(int32_t h) {
    ZUreinitialize(h);
    ZUreinitializecustoms(h);
    ZUresetimage(h, 0, 0);
  }
};

/* ---- Plot page ---- */

TEST_F(DataPagesTest, ThePlotPageStoresTheChosenMethodsInTheSetOfTheMode) {
  // A row names what to click and where the result must appear. In the first, "Bar" and "Points"
  // have to end up as 1 and 2 in the custom properties while the host's stay at 0; the second
  // makes the same clicks in host mode and expects the two sets to swap roles.
  struct Case {
    const char* name;
    int32_t type;
    int hostValues;
    bool twoAxes;
    int axis;                // radio 1601 + axis is clicked when not 0
    const char* method;      // clicked in the plot-style list
    const char* comparison;  // clicked in the comparison list, or null
    int button;              // IDOK, IDCANCEL, or Apply Now then Cancel
  };
  // Rows that click a comparison method have one axis, since the setup below adds a comparison
  // subset just for charts without a second axis.
  const Case cases[] = {
      {"graph, end user", ZUOT_GRAPH, 0, false, 0, "Bar", "Points", IDOK},
      {"graph, host", ZUOT_GRAPH, 1, false, 0, "Bar", "Points", IDOK},
      {"sgraph, end user", ZUOT_SGRAPH, 0, false, 0, "Spline", "Points", IDOK},
      {"pgraph, end user", ZUOT_PGRAPH, 0, false, 0, "Points", nullptr, IDOK},
      {"graph, second axis", ZUOT_GRAPH, 0, true, 1, "Points", nullptr, IDOK},
      {"graph, apply now then cancel", ZUOT_GRAPH, 0, false, 0, "Area", nullptr, static_cast<int>(kApplyNow)},
      {"graph, cancel", ZUOT_GRAPH, 0, false, 0, "Bar", "Points", IDCANCEL},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(c.type, 138);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    if (c.twoAxes) {
      // Splits the four subsets into two for each axis.
      const uint32_t axes[2] = {2, 2};
      ZUvset(h, ZUP_naMULTIAXESSUBSETS, axes, 2);
      ZUszset(h, ZUP_szYAXISLABEL, "Upper");
      // The label is stored for the current axis, so the second axis is selected for one write and
      // the first restored after it.
      ZUnset(h, ZUP_nCURRENTAXIS, 1);
      ZUszset(h, ZUP_szYAXISLABEL, "Lower");
      ZUnset(h, ZUP_nCURRENTAXIS, 0);
    } else {
      ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1);
    }
    Rebuild(h);
    // Read after the rebuild and before the launch, because the page's check box is toggled and
    // the result is judged against the starting value.
    const int shadowsBefore = ZUnget(h, ZUP_nDATASHADOWS);
    const int customShadowsBefore = ZUnget(h, ZUP_nCUSTOMDATASHADOWS);
    std::string secondRadio;
    onModal = [&](HWND sheet, UINT kind) {
      ASSERT_EQ(kind, static_cast<UINT>(HOST_MODAL_PROPERTYSHEET));
      ASSERT_EQ(PageTemplate(sheet), 138u) << c.name;
      HWND page = Page(sheet);
      secondRadio = TextOf(GetDlgItem(page, 1602));
      // The axis is chosen before the method, as the method list works on the axis whose radio is
      // checked. Radio 1601 + 1 = 1602 is the second axis.
      if (c.axis) ClickItem(page, 1601 + c.axis);
      ClickName(GetDlgItem(page, 1089), c.method);
      if (c.comparison) ClickName(GetDlgItem(page, 1090), c.comparison);
      // Toggles the data shadows, which gives the row a second setting to follow besides the
      // method.
      ClickItem(page, 1570);
      if (c.button == static_cast<int>(kApplyNow)) {
        // Apply Now writes the page at once; the Cancel after it closes the sheet without taking
        // that back.
        ClickItem(sheet, kApplyNow);
        ClickItem(sheet, IDCANCEL);
      } else {
        ClickItem(sheet, c.button);
      }
    };
    // The Apply Now row returns IDCANCEL like the cancelled one, since Cancel is what closes its
    // sheet. The two are told apart by the properties, not by the result.
    const int want = c.button == IDCANCEL ? IDCANCEL : c.button == IDOK ? IDOK : IDCANCEL;
    EXPECT_EQ(ZUlaunchcustomize(h), want) << c.name;
    const bool applied = c.button != IDCANCEL;
    const int32_t methodId = c.hostValues ? ZUP_nPLOTTINGMETHOD : ZUP_nCUSTOMPLOTTINGMETHOD;
    const int32_t otherId = c.hostValues ? ZUP_nCUSTOMPLOTTINGMETHOD : ZUP_nPLOTTINGMETHOD;
    const int32_t comparisonId = c.hostValues ? ZUP_nCOMPARISONPLOTTINGMETHOD : ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD;
    // Without an applied change the method stays 0, "Line", which no row clicks, so a change
    // cannot be mistaken for the default.
    EXPECT_EQ(AxisValue(h, methodId, c.axis), applied ? MethodCodes().at(c.method) : 0) << c.name;
    EXPECT_EQ(AxisValue(h, otherId, c.axis), 0) << c.name;
    // Choosing a method for the second axis must leave the first axis at its own.
    if (c.axis) { EXPECT_EQ(AxisValue(h, methodId, 0), 0) << c.name; }
    if (c.comparison) { EXPECT_EQ(AxisValue(h, comparisonId, 0), applied ? MethodCodes().at(c.comparison) : 0) << c.name; }
    if (c.twoAxes) { EXPECT_EQ(secondRadio, "Lower") << c.name; }
    if (c.hostValues) {
      EXPECT_EQ(ZUnget(h, ZUP_nDATASHADOWS), applied ? !shadowsBefore : shadowsBefore) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMDATASHADOWS), customShadowsBefore) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 0) << c.name;
    } else {
      EXPECT_EQ(ZUnget(h, ZUP_nDATASHADOWS), shadowsBefore) << c.name;
      // The end user's copy is expected to be the opposite of the host's value, because the page
      // started from that value and the box was clicked once.
      if (applied) { EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMDATASHADOWS), !shadowsBefore) << c.name; }
      // The chart switches to the custom set just when the end user's changes were applied; the
      // host rows above expect 0 even after OK.
      EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), applied ? 1 : 0) << c.name;
    }
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMIZED), applied ? 1 : 0) << c.name;
    DestroyWindow(w);
  }
}

// Reads the names the two lists show for various permissions, chart types and data, and cancels
// the sheet each time. Both contents and order count.
TEST_F(DataPagesTest, ThePlotListsOfferWhatTheHostAllowsAndTheDataFit) {
  const std::vector<std::string> graphDefault = {
      "Area",  "Bar", "Histogram", "Line", "Points", "Points+BestFitCurve", "Points+BestFitCurve II",
      "Points+BestFitLine", "Points+BestFitLine II", "Points+Line", "Points+Spline", "Spline"};
  const std::vector<std::string> scatter = {"Line", "Points", "Points+BestFitCurve", "Points+BestFitCurve II",
                                            "Points+BestFitLine", "Points+BestFitLine II", "Points+Line",
                                            "Points+Spline", "Spline"};
  // Adds names at the end and therefore sorts the result; its counterpart below removes names and
  // keeps the order as it was.
  auto with = [](std::vector<std::string> v, std::initializer_list<const char*> more) {
    for (const char* m : more) v.push_back(m);
    return Sorted(v);
  };
  auto without = [](std::vector<std::string> v, std::initializer_list<const char*> gone) {
    for (const char* g : gone) v.erase(std::remove(v.begin(), v.end(), std::string(g)), v.end());
    return v;
  };
  struct Case {
    const char* name;
    int32_t type;
    // Runs on the finished chart just before it is rebuilt, so a row can overrule what
    // MakeDataChart has set.
    std::function<void(int32_t)> setup;
    int axis;
    std::vector<std::string> plot;
    std::vector<std::string> comparison;  // empty: the comparison list is disabled
    bool normalEnabled;                   // "Comparisons as Normal"
  };
  // Returns the setup itself, so the rows can share it and differ in one flag. It gives two
  // subsets to each axis and sets method 6, "Bar, Stacked", on the second axis only.
  auto twoAxesStackedOnSecond = [](bool negative) {
    return [negative](int32_t h) {
      const uint32_t axes[2] = {2, 2};
      ZUvset(h, ZUP_naMULTIAXESSUBSETS, axes, 2);
      ZUnset(h, ZUP_nNOSTACKEDDATA, 0);
      ZUnset(h, ZUP_nCURRENTAXIS, 1);
      ZUnset(h, ZUP_nPLOTTINGMETHOD, 6);
      ZUnset(h, ZUP_nCURRENTAXIS, 0);
      if (negative) {
        // The other values lie between 10 and 22, so with two subsets on the axis the sum at this
        // point is at most -50 + 22 = -28. That row expects "Bar, Stacked" to remain while the
        // stacked area and the percent methods drop out.
        const float v = -50.0f;
        ZUvsetcellEx(h, ZUP_faYDATA, 2, 3, &v);
      }
    };
  };
  // With two axes the histogram is not allowed.
  const std::vector<std::string> twoAxes = without(graphDefault, {"Histogram"});
  const std::vector<std::string> stacked = with(twoAxes, {"Bar, Stacked", "Area, Stacked", "Area, Stacked Percent",
                                                          "Bar, Stacked Percent"});
  // A single property can bring in a single name: high/low style 3 adds "High/Low/Close" and style
  // 5 adds "Box Plot" to the twelve defaults of the first row. The stacked rows show that the
  // lists depend on the axis, as two of them differ in nothing but the radio clicked.
  const Case cases[] = {
      {"graph", ZUOT_GRAPH, [](int32_t) {}, 0, graphDefault, {}, false},
      {"graph, comparisons", ZUOT_GRAPH, [](int32_t h) { ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1); }, 0, graphDefault,
       scatter, true},
      {"sgraph keeps the graph's own methods out", ZUOT_SGRAPH, [](int32_t h) { ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1); },
       0, without(graphDefault, {"Histogram", "Points+BestFitCurve II", "Points+BestFitLine II"}),
       without(scatter, {"Points+BestFitCurve II", "Points+BestFitLine II"}), true},
      {"line, bar and spline not allowed",
       ZUOT_GRAPH,
       [](int32_t h) {
         ZUnset(h, ZUP_nALLOWLINE, 0);
         ZUnset(h, ZUP_nALLOWBAR, 0);
         ZUnset(h, ZUP_nALLOWSPLINE, 0);
       },
       0, without(graphDefault, {"Line", "Bar", "Spline"}), {}, false},
      {"step, ribbon and horizontal bars allowed",
       ZUOT_GRAPH,
       [](int32_t h) {
         ZUnset(h, ZUP_nALLOWSTEP, 1);
         ZUnset(h, ZUP_nALLOWRIBBON, 1);
         ZUnset(h, ZUP_nALLOWHORZBAR, 1);
         ZUnset(h, ZUP_nALLOWHORZBARSTACKED, 1);
         ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1);
       },
       0,
       with(graphDefault, {"Step", "Ribbon", "Horizontal Bar", "Horz Bar Stacked", "Horz Bar Stacked Percent"}),
       with(scatter, {"Step", "Ribbon"}), true},
      {"sgraph contours, in the plot-style list only",
       ZUOT_SGRAPH,
       [](int32_t h) {
         ZUnset(h, ZUP_nALLOWCONTOURLINES, 1);
         ZUnset(h, ZUP_nALLOWCONTOURCOLORS, 1);
         ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1);
       },
       0,
       with(without(graphDefault, {"Histogram", "Points+BestFitCurve II", "Points+BestFitLine II"}),
            {"Contour Lines", "Contour Colors"}),
       without(scatter, {"Points+BestFitCurve II", "Points+BestFitLine II"}), true},
      {"high/low/close", ZUOT_GRAPH, [](int32_t h) { ZUnset(h, ZUP_nHIGHLOWSTYLE, 3); }, 0,
       with(graphDefault, {"High/Low/Close"}), {}, false},
      {"box plot", ZUOT_GRAPH, [](int32_t h) { ZUnset(h, ZUP_nHIGHLOWSTYLE, 5); }, 0, with(graphDefault, {"Box Plot"}),
       {}, false},
      {"stacked data on the second axis, first axis", ZUOT_GRAPH, twoAxesStackedOnSecond(false), 0, twoAxes, {}, false},
      {"stacked data on the second axis, second axis", ZUOT_GRAPH, twoAxesStackedOnSecond(false), 1, stacked, {},
       false},
      {"negative stacked sums", ZUOT_GRAPH, twoAxesStackedOnSecond(true), 1, with(twoAxes, {"Bar, Stacked"}), {},
       false},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(c.type, 138);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    c.setup(h);
    Rebuild(h);
    std::vector<std::string> plot, comparison;
    bool comparisonEnabled = false, normalEnabled = false;
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      // Has to come before the lists are read, because their contents belong to the axis chosen
      // here.
      if (c.axis) ClickItem(page, 1601 + c.axis);
      plot = ItemNames(GetDlgItem(page, 1089));
      comparisonEnabled = Enabled(page, 1090);
      comparison = ItemNames(GetDlgItem(page, 1090));
      normalEnabled = Enabled(page, 1549);
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL) << c.name;
    // The lists are sorted.
    EXPECT_EQ(plot, Sorted(plot)) << c.name;
    EXPECT_EQ(plot, Sorted(c.plot)) << c.name;
    EXPECT_EQ(comparisonEnabled, !c.comparison.empty()) << c.name;
    // The names in a disabled comparison list are left unchecked; an empty expectation stands for
    // the disabled state.
    if (!c.comparison.empty()) { EXPECT_EQ(comparison, Sorted(c.comparison)) << c.name; }
    EXPECT_EQ(normalEnabled, c.normalEnabled) << c.name;
    DestroyWindow(w);
  }
}

// The chart draws bars, but bars are no longer allowed and the lists are locked. The page shows no
// selection then, and OK must still store the bar method unchanged together with the mark-points
// switch.
TEST_F(DataPagesTest, AMethodNoLongerOfferedStaysAndLockedListsStillLetTheSwitchesApply) {
  HWND w = MakeDataChart(ZUOT_GRAPH, 138);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_BAR);
  ZUnset(h, ZUP_nALLOWBAR, 0);
  ZUnset(h, ZUP_nALLOWPLOTCUSTOMIZATION, 0);
  // Set to 0 so that one click on its check box has the known result 1.
  ZUnset(h, ZUP_nMARKDATAPOINTS, 0);
  ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1);
  Rebuild(h);
  // These start at the opposite of what is expected, so the test fails if the callback does not
  // run.
  bool listsEnabled = true, radioEnabled = true;
  std::string shown = "?";
  onModal = [&](HWND sheet, UINT) {
    HWND page = Page(sheet);
    listsEnabled = Enabled(page, 1089) || Enabled(page, 1090);
    radioEnabled = Enabled(page, 1601);
    shown = Selected(GetDlgItem(page, 1089));
    Click(GetDlgItem(page, 1089));  // a disabled list takes no click
    ClickItem(page, 1613);
    ClickItem(sheet, IDOK);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_FALSE(listsEnabled);
  EXPECT_FALSE(radioEnabled);
  EXPECT_EQ(shown, "");
  EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPLOTTINGMETHOD), ZUGPM_BAR);
  EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMMARKDATAPOINTS), 1);
}

TEST_F(DataPagesTest, APGraphInPolarModeTwoHasNoPlotTab) {
  struct Case {
    int32_t mode;
    UINT first;
  };
  // The sheet may open on Plot in all three rows, as just the General page is hidden. In mode 2 it
  // opens on 139, which shows that Plot has been left out.
  for (const Case c : {Case{0, 138u}, Case{1, 138u}, Case{2, 139u}}) {
    HWND w = MakeDataChart(ZUOT_PGRAPH, 138);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nPGRAPHMODE, c.mode);
    UINT first = 0;
    onModal = [&](HWND sheet, UINT) {
      first = PageTemplate(sheet);
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL);
    EXPECT_EQ(first, c.first) << c.mode;
    DestroyWindow(w);
  }
}

/* ---- every page, per chart type that shows it ---- */

TEST_F(DataPagesTest, EachPageIsDrawnForEveryChartTypeThatShowsIt) {
  // The chart gets labels, selections and a scrolling count, so that the pages are drawn with
  // content. Besides the picture, the test checks that no control sticks out of its page.
  struct Case {
    const char* name;
    int32_t type;
    UINT page;
  };
  const Case cases[] = {
      {"plot_graph", ZUOT_GRAPH, 138},     {"plot_sgraph", ZUOT_SGRAPH, 138},     {"plot_pgraph", ZUOT_PGRAPH, 138},
      {"subsets_graph", ZUOT_GRAPH, 139},  {"subsets_sgraph", ZUOT_SGRAPH, 139},  {"subsets_pgraph", ZUOT_PGRAPH, 139},
      {"points_graph", ZUOT_GRAPH, 140},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(c.type, c.page, 4, 12);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    if (c.type == ZUOT_GRAPH && c.page == 138) {
      // Three subsets on the first axis and one on the second; the two axis labels fill the page's
      // axis radios.
      const uint32_t axes[2] = {3, 1};
      ZUvset(h, ZUP_naMULTIAXESSUBSETS, axes, 2);
      ZUszset(h, ZUP_szYAXISLABEL, "Revenue");
      ZUnset(h, ZUP_nCURRENTAXIS, 1);
      ZUszset(h, ZUP_szYAXISLABEL, "Margin");
      ZUnset(h, ZUP_nCURRENTAXIS, 0);
    }
    ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1);
    // Zero-based indexes that fit the four subsets and the twelve points alike, so one array
    // serves both properties.
    const uint32_t chosen[3] = {0, 2, 3};
    ZUvset(h, ZUP_naRANDOMSUBSETSTOGRAPH, chosen, 3);
    ZUvset(h, ZUP_naRANDOMPOINTSTOGRAPH, chosen, 3);
    ZUnset(h, ZUP_nSCROLLINGSUBSETS, 2);
    Rebuild(h);
    UINT shown = 0;
    std::vector<int> ids;
    onModal = [&](HWND sheet, UINT) {
      shown = PageTemplate(sheet);
      HWND page = Page(sheet);
      // Walks the page's direct children from sibling to sibling.
      for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Every control lies inside the page.
        RECT pr, cr;
        // Both rectangles are in screen coordinates, so they can be compared without conversion.
        GetWindowRect(page, &pr);
        GetWindowRect(child, &cr);
        EXPECT_TRUE(cr.left >= pr.left && cr.top >= pr.top && cr.right <= pr.right && cr.bottom <= pr.bottom)
            << c.name << " control " << GetDlgCtrlID(child);
      }
      Capture(sheet, std::string("sheet_") + c.name);
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL) << c.name;
    EXPECT_EQ(shown, c.page) << c.name;
    DestroyWindow(w);
  }
}

/* ---- Subsets page ---- */

TEST_F(DataPagesTest, TheSubsetsPageWritesTheChosenSubsetsAndTheScrollingCount) {
  // A plain click replaces the selection, one with ctrl adds an item or takes it away. Inside this
  // test the name hides the fixture's Click helper.
  struct Click {
    int index;
    bool ctrl;
  };
  struct Case {
    const char* name;
    int32_t type;
    int hostValues;
    std::vector<uint32_t> hostList;  // the host's subsets list before
    std::vector<Click> clicks;
    std::vector<int> arrows;  // -1 left, +1 right, in order
    int button;
    std::vector<uint32_t> wantList;  // of the set the mode writes
    int wantScrolling;
  };
  // In the third row the host's list {1, 3} is shown as selected, and a ctrl click on both items
  // leaves it empty. In the row about the limits one step left of 0 stays at 0, and six steps
  // right stop at 4, the number of subsets.
  const Case cases[] = {
      {"end user picks two", ZUOT_GRAPH, 0, {}, {{0, false}, {2, true}}, {1, 1}, IDOK, {0, 2}, 2},
      {"host picks two", ZUOT_GRAPH, 1, {}, {{0, false}, {2, true}}, {1, 1}, IDOK, {0, 2}, 2},
      {"the list in effect is shown and can be emptied", ZUOT_GRAPH, 0, {1, 3}, {{1, true}, {3, true}}, {}, IDOK, {}, 0},
      {"steps stop at the limits", ZUOT_GRAPH, 0, {}, {{3, false}}, {-1, 1, 1, 1, 1, 1, 1}, IDOK, {3}, 4},
      {"sgraph", ZUOT_SGRAPH, 0, {}, {{1, false}, {2, true}}, {1}, IDOK, {1, 2}, 1},
      {"pgraph", ZUOT_PGRAPH, 0, {}, {{0, false}, {3, true}}, {1}, IDOK, {0, 3}, 1},
      {"cancel", ZUOT_GRAPH, 0, {}, {{0, false}, {2, true}}, {1}, IDCANCEL, {0, 2}, 1},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(c.type, 139);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    if (!c.hostList.empty())
      ZUvset(h, ZUP_naRANDOMSUBSETSTOGRAPH, c.hostList.data(), static_cast<int32_t>(c.hostList.size()));
    Rebuild(h);
    // Kept so that the rows can prove what did not change: the host's list in end-user mode, and
    // the custom list and count after Cancel.
    const std::vector<uint32_t> hostBefore = Vector(h, ZUP_naRANDOMSUBSETSTOGRAPH);
    const std::vector<uint32_t> customBefore = Vector(h, ZUP_naCUSTOMRANDOMSUBSETSTOGRAPH);
    const int customScrollingBefore = ZUnget(h, ZUP_nCUSTOMSCROLLINGSUBSETS);
    std::vector<int> shown;
    std::vector<std::string> labels;
    std::string edit;
    std::pair<int, int> range;
    onModal = [&](HWND sheet, UINT) {
      ASSERT_EQ(PageTemplate(sheet), 139u) << c.name;
      HWND page = Page(sheet);
      HWND list = GetDlgItem(page, 1110);
      // Taken before the first click, so it shows what the page loaded.
      shown = SelectedItems(list);
      labels = ItemNames(list);
      range = BarRange(GetDlgItem(page, 1120));
      for (const Click& k : c.clicks) ClickListItem(list, k.index, k.ctrl);
      for (int a : c.arrows) PressArrow(GetDlgItem(page, 1120), a);
      edit = TextOf(GetDlgItem(page, 1113));
      ClickItem(sheet, c.button);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), c.button) << c.name;
    EXPECT_EQ(labels, (std::vector<std::string>{"Region 1", "Region 2", "Region 3", "Region 4"})) << c.name;
    // The host's list is expected in end-user mode too, since the custom copy starts from it. Item
    // indexes and subset numbers are the same here because both count from 0.
    EXPECT_EQ(shown, std::vector<int>(c.hostList.begin(), c.hostList.end())) << c.name;
    EXPECT_EQ(range, std::make_pair(0, 4)) << c.name;
    // Applies to the cancelled row as well: the field shows the new count although it is not
    // stored.
    EXPECT_EQ(edit, std::to_string(c.wantScrolling)) << c.name;
    const bool applied = c.button == IDOK;
    if (c.hostValues) {
      // Host mode is expected to write without asking for applied, as its one row ends with OK.
      EXPECT_EQ(Vector(h, ZUP_naRANDOMSUBSETSTOGRAPH), c.wantList) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nSCROLLINGSUBSETS), c.wantScrolling) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 0) << c.name;
    } else {
      EXPECT_EQ(Vector(h, ZUP_naRANDOMSUBSETSTOGRAPH), hostBefore) << c.name;
      EXPECT_EQ(Vector(h, ZUP_naCUSTOMRANDOMSUBSETSTOGRAPH), applied ? c.wantList : customBefore) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMSCROLLINGSUBSETS), applied ? c.wantScrolling : customScrollingBefore) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nSCROLLINGSUBSETS), 0) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), applied ? 1 : 0) << c.name;
    }
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMIZED), applied ? 1 : 0) << c.name;
    DestroyWindow(w);
  }
}

// Controls that the page locks must refuse clicks, yet OK still stores the values the page was
// opened with. The same clicks are made in all rows; what they change depends on the locks.
TEST_F(DataPagesTest, SubsetControlsLockedByZoomOrSettingsStillApplyWhatThePageLoaded) {
  struct Case {
    const char* name;
    bool twoAxesZoomed;
    int noScrolling;
    bool listEnabled, countEnabled;
  };
  const Case cases[] = {
      {"zoomed with two axes", true, 0, false, false},
      {"no scrolling subsets", false, 1, true, false},
      {"free", false, 0, true, true},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(ZUOT_GRAPH, 139);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    const uint32_t hostList[2] = {1, 2};
    ZUvset(h, ZUP_naRANDOMSUBSETSTOGRAPH, hostList, 2);
    if (c.twoAxesZoomed) {
      const uint32_t axes[2] = {2, 2};
      ZUvset(h, ZUP_naMULTIAXESSUBSETS, axes, 2);
    }
    ZUnset(h, ZUP_nNOSCROLLINGSUBSETS, c.noScrolling);
    Rebuild(h);
    // Set on the object itself and after the rebuild, so it is the last thing done to the chart
    // before the sheet opens.
    if (c.twoAxesZoomed) static_cast<BaseGrph*>(Object(w))->m_nZoomed = 1;  // as a zoom by the mouse leaves it
    bool list = false, edit = false, bar = false;
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      list = Enabled(page, 1110);
      edit = Enabled(page, 1113);
      bar = Enabled(page, 1120);
      ClickListItem(GetDlgItem(page, 1110), 3, true);  // taken only by an enabled list
      PressArrow(GetDlgItem(page, 1120), 1);
      ClickItem(sheet, IDOK);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDOK) << c.name;
    EXPECT_EQ(list, c.listEnabled) << c.name;
    EXPECT_EQ(edit, c.countEnabled) << c.name;
    EXPECT_EQ(bar, c.countEnabled) << c.name;
    // The extra item 3 joins the loaded {1, 2} where the list was enabled; a locked list stores
    // {1, 2} as it came.
    const std::vector<uint32_t> want = c.listEnabled ? std::vector<uint32_t>{1, 2, 3} : std::vector<uint32_t>{1, 2};
    EXPECT_EQ(Vector(h, ZUP_naCUSTOMRANDOMSUBSETSTOGRAPH), want) << c.name;
    if (!c.twoAxesZoomed) { EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMSCROLLINGSUBSETS), c.countEnabled ? 1 : 0) << c.name; }
    DestroyWindow(w);
  }
}

/* ---- Points page ---- */

TEST_F(DataPagesTest, ThePointsPageWritesTheModeTheCountTheChosenPointsAndTheOrientation) {
  // The page holds a mode, a count for a run of points, a list of chosen points and a label
  // orientation. A row drives them through act and gives the values expected in the set its mode
  // writes.
  struct Case {
    const char* name;
    int hostValues;
    int points, maxPoints;
    std::function<void(int32_t)> setup;
    // The rows leave the fixture pointer unnamed, because the helpers they call are static.
    std::function<void(DataPagesTest*, HWND)> act;  // on the page
    int button;
    std::pair<int, int> wantRange;
    std::string wantEditBefore;
    std::string wantMessage;  // the refusal shown, or empty
    int wantMode, wantCount, wantOrientation;
    std::vector<uint32_t> wantList;  // of the set the mode writes
  };
  auto none = [](int32_t) {};
  // In the first row three steps left take 10 to 7. In the second, eight steps right from 5 stop
  // at 10, and a run of all points is stored as 0. In the third the limit of 100 holds for 1000
  // points, so two steps right change nothing and one left gives 99.
  const Case cases[] = {
      {"a shorter run by the arrows", 0, 10, 100, none,
       [](DataPagesTest*, HWND page) { PressArrow(GetDlgItem(page, 1121), -1, 3); }, IDOK, {2, 10}, "10", "", 0, 7, 0,
       {}},
      {"a run of every point is stored as 0", 0, 10, 100, [](int32_t h) { ZUnset(h, ZUP_nPOINTSTOGRAPH, 5); },
       [](DataPagesTest*, HWND page) { PressArrow(GetDlgItem(page, 1121), 1, 8); }, IDOK, {2, 10}, "5", "", 0, 0, 0,
       {}},
      {"the allowed maximum ends the range", 0, 1000, 100, none,
       [](DataPagesTest*, HWND page) {
         PressArrow(GetDlgItem(page, 1121), 1, 2);
         PressArrow(GetDlgItem(page, 1121), -1);
       },
       IDOK, {2, 100}, "100", "", 0, 99, 0, {}},
      {"selected points, vertical labels", 0, 10, 100, none,
       [](DataPagesTest*, HWND page) {
         // Switches to selected points before the list is touched; in sequential mode the list is
         // not even a tab stop.
         ClickItem(page, 1553);
         HWND list = GetDlgItem(page, 1554);
         ClickListItem(list, 1);
         ClickListItem(list, 3, true);
         ClickListItem(list, 5, true);
         ClickItem(page, 1611);
       },
       IDOK, {2, 10}, "10", "", 1, 0, 1, {1, 3, 5}},
      {"host mode", 1, 10, 100, none,
       [](DataPagesTest*, HWND page) {
         ClickItem(page, 1553);
         HWND list = GetDlgItem(page, 1554);
         ClickListItem(list, 0);
         ClickListItem(list, 9, true);
         ClickItem(page, 1612);
       },
       IDOK, {2, 10}, "10", "", 1, 0, 2, {0, 9}},
      {"one selected point is refused", 0, 10, 100, none,
       [](DataPagesTest*, HWND page) {
         ClickItem(page, 1553);
         ClickListItem(GetDlgItem(page, 1554), 2);
         // Changes the orientation as well, so the expected 0 shows that a refusal stores none of
         // the page's settings, not just no points.
         ClickItem(page, 1611);
       },
       IDOK, {2, 10}, "10", "At least two points must be selected. ", 0, 0, 0, {}},
      {"slanted labels check no radio and stay", 0, 10, 100,
       [](int32_t h) { ZUnset(h, ZUP_nPOINTLABELORIENTATION, 3); }, [](DataPagesTest*, HWND) {}, IDOK, {2, 10}, "10",
       "", 0, 0, 3, {}},
      {"cancel", 0, 10, 100, none,
       [](DataPagesTest*, HWND page) {
         ClickItem(page, 1553);
         ClickListItem(GetDlgItem(page, 1554), 1);
         ClickListItem(GetDlgItem(page, 1554), 2, true);
       },
       IDCANCEL, {2, 10}, "10", "", 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(ZUOT_GRAPH, 140, 3, c.points);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    ZUnset(h, ZUP_nMAXPOINTSTOGRAPH, c.maxPoints);
    c.setup(h);
    Rebuild(h);
    std::vector<std::string> messages;
    UINT messageType = 0;
    bool stayed = false;
    std::string editBefore;
    std::pair<int, int> range;
    bool checkedAny = true;
    // The message box arrives as a second run of this callback, from within the click on the
    // sheet's button. It is answered first, and the code after the click then sees whether the
    // sheet is still there.
    onModal = [&](HWND modal, UINT kind) {
      if (kind == HOST_MODAL_MESSAGEBOX) {
        messages.push_back(TextOf(GetDlgItem(modal, 0xFFFF)));
        // The box keeps its type flags in its user data; the check below masks out the icon bits
        // with 0xF0.
        messageType = static_cast<UINT>(GetWindowLongPtr(modal, GWLP_USERDATA));
        HostEndModal(modal, IDOK);
        return;
      }
      HWND page = Page(modal);
      editBefore = TextOf(GetDlgItem(page, 1119));
      range = BarRange(GetDlgItem(page, 1121));
      checkedAny = IsChecked(page, 1610) || IsChecked(page, 1611) || IsChecked(page, 1612);
      c.act(this, page);
      ClickItem(modal, c.button);
      // If the sheet is still the active modal window after OK, the page has refused. It must then
      // show the same page and needs a Cancel to let the launch return.
      stayed = HostGetModalWindow() == modal;
      if (stayed) {
        EXPECT_EQ(Page(modal), page) << c.name;
        ClickItem(modal, IDCANCEL);
      }
    };
    EXPECT_EQ(ZUlaunchcustomize(h), c.button == IDOK && c.wantMessage.empty() ? IDOK : IDCANCEL) << c.name;
    EXPECT_EQ(range, c.wantRange) << c.name;
    EXPECT_EQ(editBefore, c.wantEditBefore) << c.name;
    // Orientation 3 has no radio of its own on the page, so none may be checked; the other rows
    // need one of the three.
    EXPECT_EQ(checkedAny, c.wantOrientation != 3) << c.name;
    const bool applied = c.button == IDOK && c.wantMessage.empty();
    if (c.wantMessage.empty()) {
      EXPECT_TRUE(messages.empty()) << c.name;
    } else {
      EXPECT_EQ(messages, std::vector<std::string>{c.wantMessage}) << c.name;
      EXPECT_EQ(messageType & 0xF0, static_cast<UINT>(MB_ICONEXCLAMATION)) << c.name;
      EXPECT_TRUE(stayed) << c.name;
    }
    if (c.hostValues) {
      EXPECT_EQ(ZUnget(h, ZUP_nUSERANDOMPOINTSTOGRAPH), c.wantMode) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nPOINTSTOGRAPH), c.wantCount) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nPOINTLABELORIENTATION), c.wantOrientation) << c.name;
      EXPECT_EQ(Vector(h, ZUP_naRANDOMPOINTSTOGRAPH), c.wantList) << c.name;
    } else {
      // A refused or cancelled page leaves the end user's copies at their defaults.
      EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMUSERANDOMPOINTSTOGRAPH), c.wantMode) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPOINTSTOGRAPH), c.wantCount) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPOINTLABELORIENTATION), c.wantOrientation) << c.name;
      EXPECT_EQ(Vector(h, ZUP_naCUSTOMRANDOMPOINTSTOGRAPH), c.wantList) << c.name;
      // In end-user mode the host's own mode and list must stay untouched.
      EXPECT_EQ(ZUnget(h, ZUP_nUSERANDOMPOINTSTOGRAPH), 0) << c.name;
      EXPECT_TRUE(Vector(h, ZUP_naRANDOMPOINTSTOGRAPH).empty()) << c.name;
    }
    EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), applied && !c.hostValues ? 1 : 0) << c.name;
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMIZED), applied ? 1 : 0) << c.name;
    DestroyWindow(w);
  }
}

// With point selection switched off, 15 of the 40 labels are listed and the selection controls are
// disabled, but the run's scroll bar still works. OK must then store the new count and leave both
// point lists as they were.
TEST_F(DataPagesTest, WithoutPointSelectionFifteenLabelsShowAndThePointsListIsNeverWritten) {
  HWND w = MakeDataChart(ZUOT_GRAPH, 140, 2, 40);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  // Two different lists, so it would show if one were copied over the other.
  const uint32_t host[2] = {1, 2}, custom[2] = {4, 5};
  ZUvset(h, ZUP_naRANDOMPOINTSTOGRAPH, host, 2);
  ZUvset(h, ZUP_naCUSTOMRANDOMPOINTSTOGRAPH, custom, 2);
  ZUnset(h, ZUP_nNOPOINTSELECTION, 1);
  Rebuild(h);
  int items = 0;
  // Each flag starts at the opposite of its expected value, so a callback that does not run cannot
  // pass.
  bool sequential = true, selected = true, list = true, bar = false;
  onModal = [&](HWND sheet, UINT) {
    HWND page = Page(sheet);
    items = static_cast<int>(SendMessage(GetDlgItem(page, 1554), LB_GETCOUNT, 0, 0));
    sequential = Enabled(page, 1552);
    selected = Enabled(page, 1553);
    list = Enabled(page, 1554);
    bar = Enabled(page, 1121);
    ClickItem(page, 1553);  // disabled: no effect
    // One step left from 40 gives the 39 checked at the end.
    PressArrow(GetDlgItem(page, 1121), -1);
    ClickItem(sheet, IDOK);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(items, 15);
  EXPECT_FALSE(sequential);
  EXPECT_FALSE(selected);
  EXPECT_FALSE(list);
  EXPECT_TRUE(bar);
  EXPECT_EQ(Vector(h, ZUP_naCUSTOMRANDOMPOINTSTOGRAPH), (std::vector<uint32_t>{4, 5}));
  EXPECT_EQ(Vector(h, ZUP_naRANDOMPOINTSTOGRAPH), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMUSERANDOMPOINTSTOGRAPH), 0);
  EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPOINTSTOGRAPH), 39);
}

/* ---- keyboard ---- */

// Alt+letter.
void Mnemonic(char letter) {
  // A letter's virtual key code equals its upper-case character, so callers have to pass 'P' and
  // not 'p'.
  HostKey(VK_MENU, TRUE);
  HostKeyStroke(static_cast<UINT>(letter));
  HostKey(VK_MENU, FALSE);
}

TEST_F(DataPagesTest, TabVisitsEachPagesControlsInReadingOrderAndShiftTabInReverse) {
  struct Case {
    const char* name;
    UINT page;
    std::function<void(int32_t)> setup;
    // A radio group counts as one stop, entered at its checked button, so the points rows start at
    // 1552 or 1553 depending on the mode.
    std::vector<int> order;  // the page's stops from the initial focus
  };
  auto twoAxes = [](int32_t h) {
    const uint32_t axes[2] = {2, 2};
    ZUvset(h, ZUP_naMULTIAXESSUBSETS, axes, 2);
    ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1);
  };
  const Case cases[] = {
      {"plot, two axes with comparisons", 138, twoAxes, {1601, 1089, 1090, 1570, 1613, 1549}},
      {"plot, one axis without comparisons", 138, [](int32_t) {}, {1089, 1570, 1613}},
      {"subsets", 139, [](int32_t) {}, {1110, 1120}},
      {"points, sequential", 140, [](int32_t) {}, {1552, 1121, 1610}},
      {"points, selected", 140, [](int32_t h) { ZUnset(h, ZUP_nUSERANDOMPOINTSTOGRAPH, 1); }, {1553, 1554, 1610}},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(ZUOT_GRAPH, c.page);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    if (c.page == 140) {
      // Gives the selected mode two points to show in its list.
      const uint32_t points[2] = {1, 2};
      ZUvset(h, ZUP_naRANDOMPOINTSTOGRAPH, points, 2);
    }
    c.setup(h);
    Rebuild(h);
    std::vector<int> forward, backward;
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      // The page's stops, then the sheet's buttons, then the page's again.
      auto walk = [&](bool back, std::vector<int>* out) {
        out->push_back(GetDlgCtrlID(GetFocus()));
        // Collects two full rounds of the page plus the start, five entries for the two stops of
        // Subsets. Focus on the sheet's own buttons is passed over, and 40 strokes bound the walk
        // if the focus gets stuck.
        for (int i = 0; i < 40 && out->size() < 2 * c.order.size() + 1; ++i) {
          if (back) HostKey(VK_SHIFT, TRUE);
          HostKeyStroke(VK_TAB);
          if (back) HostKey(VK_SHIFT, FALSE);
          if (GetParent(GetFocus()) == page) out->push_back(GetDlgCtrlID(GetFocus()));
        }
      };
      walk(false, &forward);
      // The first walk ends on the stop where it began, so the way back starts from the same
      // control.
      walk(true, &backward);
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL) << c.name;
    // For stops a, b, c the loops build a b c a b c a forward and a c b a c b a backward; the
    // modulo closes each round at the first stop.
    std::vector<int> wantForward{c.order.front()}, wantBackward{c.order.front()};
    for (int round = 0; round < 2; ++round) {
      for (size_t i = 1; i <= c.order.size(); ++i) wantForward.push_back(c.order[i % c.order.size()]);
      for (size_t i = 1; i <= c.order.size(); ++i) wantBackward.push_back(c.order[(c.order.size() - i) % c.order.size()]);
    }
    wantForward.resize(2 * c.order.size() + 1);
    wantBackward.resize(2 * c.order.size() + 1);
    EXPECT_EQ(forward, wantForward) << c.name;
    EXPECT_EQ(backward, wantBackward) << c.name;
    DestroyWindow(w);
  }
}

TEST_F(DataPagesTest, EachPageIsDrivenByTheKeyboardAloneToTheResultOfTheMouse) {
  // Plot: the lists by arrows, the shadow check by the space bar, OK by Enter; as the first
  // mouse row of the Plot table.
  {
    HWND w = MakeDataChart(ZUOT_GRAPH, 138);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nCOMPARISONSUBSETS, 1);
    Rebuild(h);
    const int shadows = ZUnget(h, ZUP_nDATASHADOWS);
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      // The strokes below name no window, so the initial focus has to be on the list for them to
      // reach it.
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1089));
      HostKeyStroke(VK_HOME);  // "Area"
      HostKeyStroke(VK_DOWN);  // "Bar"
      HostKeyStroke(VK_TAB);
      HostKeyStroke(VK_HOME);  // "Line"
      HostKeyStroke(VK_DOWN);  // "Points"
      HostKeyStroke(VK_TAB);
      HostKeyStroke(VK_SPACE);
      Mnemonic('P');  // the label "&Plot Style" hands the focus to its list
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1089));
      // The mnemonics come after the choices on purpose of order: they move the focus between the
      // lists and must leave the selected methods alone.
      Mnemonic('C');
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1090));
      HostKeyStroke(VK_RETURN);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPLOTTINGMETHOD), ZUGPM_BAR);
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD), ZUGPM_POINT);
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMDATASHADOWS), !shadows);
    DestroyWindow(w);
  }
  // Subsets: Shift+Down extends the selection, the bar's arrow keys set the count.
  {
    HWND w = MakeDataChart(ZUOT_GRAPH, 139);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1110));
      HostKeyStroke(VK_HOME);
      // Shift is held for one step from the first item, which selects 0 and 1, and is released
      // before Tab so that Tab goes forward.
      HostKey(VK_SHIFT, TRUE);
      HostKeyStroke(VK_DOWN);
      HostKey(VK_SHIFT, FALSE);
      HostKeyStroke(VK_TAB);
      // Two steps right from 0 give the 2 that the field shows.
      HostKeyStroke(VK_RIGHT);
      HostKeyStroke(VK_RIGHT);
      EXPECT_EQ(TextOf(GetDlgItem(page, 1113)), "2");
      Mnemonic('G');  // the group "Subsets to &Graph" hands the focus to its list
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1110));
      HostKeyStroke(VK_RETURN);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
    EXPECT_EQ(Vector(h, ZUP_naCUSTOMRANDOMSUBSETSTOGRAPH), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMSCROLLINGSUBSETS), 2);
    DestroyWindow(w);
  }
  // Points: the arrow checks "Selected", the list takes a run, the orientation arrow "Vertical".
  {
    HWND w = MakeDataChart(ZUOT_GRAPH, 140);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1552));
      // The arrow moves the focus to the second radio; the space bar then makes sure that it is
      // checked, which has to happen before Tab can reach the list.
      HostKeyStroke(VK_DOWN);
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1553));
      HostKeyStroke(VK_SPACE);
      EXPECT_TRUE(IsChecked(page, 1553));
      HostKeyStroke(VK_TAB);
      EXPECT_EQ(GetFocus(), GetDlgItem(page, 1554));
      HostKeyStroke(VK_HOME);
      HostKey(VK_SHIFT, TRUE);
      // Two extended steps from the first item select the points 0, 1 and 2.
      HostKeyStroke(VK_DOWN);
      HostKeyStroke(VK_DOWN);
      HostKey(VK_SHIFT, FALSE);
      HostKeyStroke(VK_TAB);
      // Moves from the first orientation radio to 1611, whose stored value is 1.
      HostKeyStroke(VK_DOWN);
      HostKeyStroke(VK_SPACE);
      HostKeyStroke(VK_RETURN);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMUSERANDOMPOINTSTOGRAPH), 1);
    EXPECT_EQ(Vector(h, ZUP_naCUSTOMRANDOMPOINTSTOGRAPH), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMPOINTLABELORIENTATION), 1);
    DestroyWindow(w);
  }
}

// The help contexts are read while the sheet is open and once more after it has closed, when the
// same windows must give 0.
TEST_F(DataPagesTest, HelpContextsOfThePagesHoldWhileTheSheetIsOpen) {
  struct Case {
    UINT page;
    std::vector<std::pair<int, int32_t>> contexts;  // control id (0: the page window), context
  };
  const Case cases[] = {
      {138, {{0, 10}, {1089, 40}, {1090, 40}, {1601, 40}, {1606, 40}, {1570, 126}, {1549, 100}, {1613, 10}}},
      {139, {{0, 10}, {1110, 100}, {1120, 100}}},
      {140, {{0, 10}, {1552, 90}, {1553, 90}, {1121, 90}, {1554, 90}, {1610, 90}, {1611, 90}, {1612, 90}}},
  };
  for (const Case& c : cases) {
    HWND w = MakeDataChart(ZUOT_GRAPH, c.page);
    ASSERT_NE(w, 0u);
    // Keeps the handles beyond the callback, since the second reading takes place after the sheet
    // is gone.
    std::vector<HWND> windows;
    std::vector<std::pair<int, int32_t>> seen;
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      for (const auto& e : c.contexts) {
        HWND hw = e.first ? GetDlgItem(page, e.first) : page;
        windows.push_back(hw);
        seen.emplace_back(e.first, ZUgethelpcontext(hw));
      }
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
    EXPECT_EQ(seen, c.contexts) << c.page;
    for (HWND hw : windows) EXPECT_EQ(ZUgethelpcontext(hw), 0) << c.page;
    DestroyWindow(w);
  }
}

// Selecting a single point and pressing OK brings up the message box, which is captured and closed
// in a nested run of the callback. The sheet is still open after that, so a Cancel has to follow
// before the launch returns.
TEST_F(DataPagesTest, TheRefusalOfTooFewPointsIsAMessageBoxOverTheSheet) {
  HWND w = MakeDataChart(ZUOT_GRAPH, 140);
  ASSERT_NE(w, 0u);
  bool shown = false;
  onModal = [&](HWND modal, UINT kind) {
    if (kind == HOST_MODAL_MESSAGEBOX) {
      shown = true;
      Capture(modal, "sheet_points_refusal");
      HostEndModal(modal, IDOK);
      return;
    }
    HWND page = Page(modal);
    ClickItem(page, 1553);
    ClickListItem(GetDlgItem(page, 1554), 4);
    Capture(modal, "sheet_points_selected");
    ClickItem(modal, IDOK);
    ClickItem(modal, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zu::test
