// The customization sheet driven as a person drives it: opened by a double click or a
// launcher, its controls clicked and typed into from the modal hook, the result read back
// through the properties, the launcher's result and the host's notifications.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "interface/chartwindow_fixture.h"
#include "platform/kernel/kernel.h"
#include "resources/resources.h"

namespace zu::test {

// The window fixture's probe chart; these tests use registered charts only.
BEGIN_MESSAGE_MAP(ProbeChart, RBaseEnt)
END_MESSAGE_MAP()

namespace {

constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
constexpr UINT kGetCheck = 0x00F0;        // BM_GETCHECK

// The zeroed buffer makes the result an empty string when nothing is copied; text beyond 511
// characters is cut.
std::string TextOf(HWND h) {
  char buffer[512] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

// Steps and lookups shared by the tests below. A test sets onModal and then opens the sheet; the
// hook works the controls and ends on a button that closes the sheet, and only then does the
// opening call return. What has to be compared afterwards is therefore copied into locals inside
// the hook, while the controls still exist.
class SheetTest : public ChartWindowTest {
 protected:
  // Asked afresh on each call because a tab click changes the current page; a handle kept from
  // before the click would still name the old page.
  static HWND Page(HWND sheet) { return static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0)); }
  static UINT PageTemplate(HWND sheet) { return static_cast<UINT>(GetWindowLongPtr(Page(sheet), GWLP_USERDATA)); }
  static void Click(HWND control) { HostClick(control, 0, 4, 4); }
  // The fatal assertion returns from this helper only: the calling hook goes on with its next step
  // after a missing control.
  static void ClickItem(HWND parent, int id) {
    HWND h = GetDlgItem(parent, id);
    ASSERT_NE(h, 0u) << id;
    Click(h);
  }
  // Clicks into the edit, selects its whole text with Shift+Home from the end and types over it.
  static void TypeInto(HWND parent, int id, const char* text) {
    ClickItem(parent, id);
    HostKeyStroke(VK_END);
    HostKey(VK_SHIFT, TRUE);
    HostKeyStroke(VK_HOME);
    // Shift has to be up again before typing, or the text would be typed with the key still held.
    HostKey(VK_SHIFT, FALSE);
    HostTypeText(text);
  }
  // Clicks the tab of the page with that template id.
  static void ClickTab(HWND sheet, UINT templateId) {
    HWND tabs = GetDlgItem(sheet, 0x3020);
    ASSERT_NE(tabs, 0u);
    const int n = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    // Tries the tabs from the first one on and stops when the page that came up has the wanted
    // template, so the tests need not know the tab order. The pages on the way are really opened,
    // and leaving a page can apply its changes.
    for (int i = 0; i < n; ++i) {
      RECT tab{};
      ASSERT_TRUE(SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab)));
      // Clicks the middle of the tab's rectangle: a tab from 60 to 120 is hit at 90.
      HostClick(tabs, 0, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
      if (PageTemplate(sheet) == templateId) return;
    }
    ADD_FAILURE() << "no tab for template " << templateId;
  }
  // Only the answer 1, checked, counts; 0 and the indeterminate state 2 both give false.
  static bool IsChecked(HWND parent, int id) { return SendMessage(GetDlgItem(parent, id), kGetCheck, 0, 0) == 1; }
  // Writes a picture for a person to look at, into ZU_TEST_TMP or else the current directory. Only
  // the success of the writing is tested, not the picture's content.
  static std::string Capture(HWND hwnd, const char* name) {
    const char* dir = std::getenv("ZU_TEST_TMP");
    std::string path = std::string(dir ? dir : ".") + "/" + name + ".png";
    HostPumpMessages();  // pending repaints first
    EXPECT_TRUE(HostCaptureWindowPNG(hwnd, path.c_str())) << path;
    return path;
  }
  static std::string Title(HWND w) {
    char buffer[512] = {};
    ZUszget(static_cast<int32_t>(w), ZUP_szMAINTITLE, buffer);
    return buffer;
  }
};

}  // namespace

// Runs the same two edits, title and grid lines, through four ways of closing the sheet. A new
// chart per case keeps one case's settings out of the next.
TEST_F(SheetTest, TheGeneralPageAppliesTitleAndGridByTheButtonAPersonPresses) {
  struct Case {
    const char* name;
    // Chooses where accepted edits go: 1 writes them into the host's own properties, 0 into the
    // separate custom set, which is then switched on.
    int hostValues;
    int button;  // IDOK, IDCANCEL or the Apply Now button followed by Cancel
    int wantResult;
    bool wantApplied;
  };
  const Case cases[] = {
      {"ok in end-user mode", 0, IDOK, IDOK, true},
      {"ok in host mode", 1, IDOK, IDOK, true},
      {"cancel", 0, IDCANCEL, IDCANCEL, false},
      {"apply now then cancel", 0, 0xEA00, IDCANCEL, true},
  };
  for (const Case& c : cases) {
    HWND w = MakeChart(ZUOT_GRAPH);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    auto* o = static_cast<BaseGrph*>(Object(w));
    ZUszset(h, ZUP_szMAINTITLE, "Before");
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    ZUnset(h, ZUP_nGRIDLINES, 0);
    ZUreinitializecustoms(h);
    // The baseline for Cancel, which must leave the custom value as it was. It is read after the
    // reinitialization so that a change made by that call is not taken for one made by the sheet.
    const int customGridBefore = o->m_nCustomGridLines;
    // Drops what was recorded during the setup, so that the codes checked at the end come from the
    // sheet.
    host.clear();
    UINT firstPage = 0;
    std::string shownTitle;
    onModal = [&](HWND sheet, UINT kind) {
      // A failed assertion here leaves only the hook, not the test, and so skips the click that
      // closes the sheet.
      ASSERT_EQ(kind, static_cast<UINT>(HOST_MODAL_PROPERTYSHEET));
      firstPage = PageTemplate(sheet);
      HWND page = Page(sheet);
      shownTitle = TextOf(GetDlgItem(page, 1600));
      TypeInto(page, 1600, "Sales 2026");
      ClickItem(page, 1543);  // grid lines "None"
      EXPECT_TRUE(IsChecked(page, 1543));
      EXPECT_FALSE(IsChecked(page, 1540));
      // Apply Now leaves the sheet open, so Cancel has to follow. The launcher then answers
      // IDCANCEL although the edits are kept, which is why wantResult and wantApplied are separate
      // columns.
      if (c.button == 0xEA00) {
        ClickItem(sheet, 0xEA00);
        ClickItem(sheet, IDCANCEL);
      } else {
        ClickItem(sheet, c.button);
      }
    };
    EXPECT_EQ(ZUlaunchcustomize(h), c.wantResult) << c.name;
    EXPECT_EQ(firstPage, 137u) << c.name;
    EXPECT_EQ(shownTitle, "Before") << c.name;
    EXPECT_EQ(Title(w), c.wantApplied ? "Sales 2026" : "Before") << c.name;
    // The chart starts with grid value 0 and the hook picks button 1543; counted from 1540 as 0,
    // that is value 3.
    const int wantGrid = c.wantApplied ? 3 : 0;
    EXPECT_EQ(o->m_nGridLinesInUse, wantGrid) << c.name;
    // The value in use is the same in both modes, but its source differs. After OK in host mode
    // ZUP_nGRIDLINES itself is 3 and the custom switch stays 0; in end-user mode ZUP_nGRIDLINES
    // stays 0, the custom value is 3 and the switch is 1.
    if (c.hostValues) {
      EXPECT_EQ(ZUnget(h, ZUP_nGRIDLINES), wantGrid) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 0) << c.name;
    } else {
      EXPECT_EQ(ZUnget(h, ZUP_nGRIDLINES), 0) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nCUSTOMGRIDLINES), c.wantApplied ? 3 : customGridBefore) << c.name;
      EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), c.wantApplied ? 1 : 0) << c.name;
    }
    EXPECT_EQ(o->m_nCustomized, c.wantApplied ? 1 : 0) << c.name;
    // Must be fatal: back() on an empty vector is undefined.
    ASSERT_FALSE(Codes().empty()) << c.name;
    // Expected as the last notification after Cancel too, not only when something was applied.
    EXPECT_EQ(Codes().back(), UINT{ZUWN_CUSTOMIZEDONE}) << c.name;
    EXPECT_EQ(o->m_nDialogActive, 0) << c.name;
    DestroyWindow(w);
  }
}

TEST_F(SheetTest, ADoubleClickOpensTheSheetAndOkRepaintsTheChart) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  std::string caption;
  onModal = [&](HWND sheet, UINT) {
    caption = TextOf(sheet);
    TypeInto(Page(sheet), 1600, "Opened by a double click");
    Capture(sheet, "sheet_general");
    ClickItem(sheet, IDOK);
  };
  // Two clicks at the same point make the double click. The sheet runs inside the second call, so
  // it is already closed when the title is read.
  HostClick(w, 0, 3, 3);
  HostClick(w, 0, 3, 3);
  EXPECT_EQ(Title(w), "Opened by a double click");
  const std::vector<UINT> codes = Codes();
  // Exactly one notification: the double click must not open the sheet twice.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), UINT{ZUWN_CUSTOMIZEDONE}), 1);
  // The ending is 14 characters long, the space and the 13 letters of "Customization"; what stands
  // before it is left open here.
  EXPECT_EQ(caption.substr(caption.size() - 14), " Customization");
  Capture(w, "sheet_general_applied_chart");
}

// Two launches on one chart. The second relies on the custom viewing style that the first leaves
// behind, so their order matters.
TEST_F(SheetTest, OriginalReturnsToTheHostsSetAndAPageLeftStaysAppliedAfterCancel) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  ZUnset(h, ZUP_nVIEWINGSTYLE, 0);
  ZUreinitializecustoms(h);

  // A viewing style chosen on the General page, then the Font tab: leaving General applies it,
  // and Cancel on the Font page keeps it.
  onModal = [&](HWND sheet, UINT) {
    ClickItem(Page(sheet), 1102);  // Monochrome
    ClickTab(sheet, 141);
    // Checked while the sheet is still open, which shows that the change of tab applied the style
    // and not the closing.
    EXPECT_EQ(o->m_nViewingStyleInUse, 1);
    Capture(sheet, "sheet_font");
    ClickItem(sheet, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL);
  EXPECT_EQ(o->m_nViewingStyleInUse, 1);
  EXPECT_EQ(o->m_nCustomViewingStyle, 1);
  EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 1);
  // The host's own value is untouched by the customization; this is what Original can go back to
  // below.
  EXPECT_EQ(ZUnget(h, ZUP_nVIEWINGSTYLE), 0);

  // Original: the host's set comes back into effect.
  onModal = [&](HWND sheet, UINT) {
    // The reopened sheet shows the custom style in use, not the host's 0.
    EXPECT_TRUE(IsChecked(Page(sheet), 1102));
    // This button closes the sheet by itself, so no OK or Cancel follows and its id is the
    // launcher's result.
    ClickItem(sheet, 1109);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), 1109);
  EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 0);
  EXPECT_EQ(o->m_nViewingStyleInUse, 0);
  // Remains 1 although the custom switch is back at 0: the two are not the same state.
  EXPECT_EQ(o->m_nCustomized, 1);
}

TEST_F(SheetTest, TheSheetShowsItsButtonsByTheChartsSettingsAndCutsTheCaption) {
  struct Case {
    int32_t type;
    int hostValues, allowExport, allowMaximize, noHelp;
  };
  // The second row, for example, has host values 1, export 0, maximize 1 and no help 1: buttons
  // 57669, 1109 and 1015 must be hidden while 1016 and the first three stay visible.
  const Case cases[] = {{ZUOT_GRAPH, 0, 1, 1, 0}, {ZUOT_PIECHART, 1, 0, 1, 1}, {ZUOT_SGRAPH, 0, 1, 0, 0}};
  // Longer than the 48 characters the caption keeps, so the expected caption is 48 + 14 = 62
  // characters long.
  const std::string title(60, 'T');
  for (const Case& c : cases) {
    HWND w = MakeChart(c.type);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUszset(h, ZUP_szMAINTITLE, title.c_str());
    ZUnset(h, ZUP_nCUSTOMIZEHOSTVALUES, c.hostValues);
    ZUnset(h, ZUP_nALLOWEXPORT, c.allowExport);
    ZUnset(h, ZUP_nALLOWMAXIMIZE, c.allowMaximize);
    ZUnset(h, ZUP_nNOHELP, c.noHelp);
    std::vector<bool> shown;
    std::string caption;
    onModal = [&](HWND sheet, UINT) {
      caption = TextOf(sheet);
      // The order of these ids must match the order of the expected vector below; visibility is
      // read while the sheet is open.
      for (int id : {IDOK, IDCANCEL, 0xEA00, 57669, 1109, 1015, 1016})
        shown.push_back(IsWindowVisible(GetDlgItem(sheet, id)) != FALSE);
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL);
    EXPECT_EQ(caption, std::string(48, 'T') + " Customization") << c.type;
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, !c.noHelp, !c.hostValues, c.allowExport != 0,
                                        c.allowMaximize != 0}))
        << c.type;
    DestroyWindow(w);
  }
}

TEST_F(SheetTest, ASwatchClickedGivesTheCheckedAttributeItsColourAndArrowsOnlyMoveTheFocus) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  ZUnset(h, ZUP_nVIEWINGSTYLE, 0);
  ZUreinitializecustoms(h);
  const COLORREF deskFore = o->m_crColorsInUse[1];
  // Swatch ids run from 403 for palette entry 0, so 415 is entry 415 - 403 = 12. The arrow steps
  // below fit two rows of eight, 403 to 410 and 411 to 418.
  const COLORREF wanted = o->m_crColorPagePalette[12];  // swatch 415, lower row
  onModal = [&](HWND sheet, UINT) {
    ClickTab(sheet, 142);
    HWND page = Page(sheet);
    // The attribute checked on opening is the one that receives the colour of the first swatch
    // clicked.
    EXPECT_TRUE(IsChecked(page, 201));
    // Arrows move the focus among the swatches but assign nothing.
    Click(GetDlgItem(page, 403));
    // Left from the first swatch wraps to the last, 418. Up then goes one row back, 418 - 8 = 410,
    // and a second Up stays there because no row lies above.
    HostKeyStroke(VK_LEFT);
    EXPECT_EQ(GetFocus(), GetDlgItem(page, 418));
    HostKeyStroke(VK_UP);
    EXPECT_EQ(GetFocus(), GetDlgItem(page, 410));
    HostKeyStroke(VK_UP);
    EXPECT_EQ(GetFocus(), GetDlgItem(page, 410));
    ClickItem(page, 205);  // Graph Background
    ClickItem(page, 415);
    Capture(sheet, "sheet_color");
    ClickItem(sheet, IDOK);
  };
  // The click on 403 assigned its colour to "Desk Foreground" before the arrows moved on.
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_EQ(o->m_crCustomGraphBackColor, wanted);
  EXPECT_EQ(o->m_crColorsInUse[4], wanted);
  // Entry 0 belongs to swatch 403. Had the arrows assigned colours as well, the attribute would
  // have ended with that of 410, entry 7.
  EXPECT_EQ(o->m_crCustomDeskForeColor, o->m_crColorPagePalette[0]);
  EXPECT_NE(deskFore, 0xFFFFFFFFu);
  EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 1);
}

TEST_F(SheetTest, AnOverrideResourceFileWithAChangedGeneralTemplateChangesThatPage) {
  // The built-in resources with the General page's main title row changed: the label
  // renamed, the edit moved down and made narrower.
  std::string text = zu::resources::BuiltinText();
  // Both lines must match the built-in text character for character, spaces and line end included;
  // otherwise the search fails and the assertions below stop the test.
  const std::string label = "control text -1 \"&Main Title:\" 8 10 70 16\n";
  const std::string edit = "control edit 1600 \"\" 80 8 330 20 WS_GROUP\n";
  const size_t general = text.find("[dialog 137 ");
  ASSERT_NE(general, std::string::npos);
  // The search starts at the General dialog's header, so an equal line in an earlier dialog is not
  // picked up.
  const size_t at = text.find(label, general), editAt = text.find(edit, general);
  ASSERT_NE(at, std::string::npos);
  ASSERT_NE(editAt, std::string::npos);
  // The edit comes after the label, so it is replaced first: a change of length there leaves the
  // label's offset valid.
  text.replace(editAt, edit.size(), "control edit 1600 \"\" 120 12 200 24 WS_GROUP\n");
  text.replace(at, label.size(), "control text -1 \"&Haupttitel:\" 8 14 110 16\n");
  const char* dir = std::getenv("ZU_TEST_TMP");
  const std::string path = std::string(dir ? dir : ".") + "/override_general.rc";
  // The unnamed stream is closed at the end of this statement, so the file is complete before
  // LoadLibrary reads it.
  std::ofstream(path) << text;

  struct Seen {
    RECT edit{};
    std::string label;
  };
  // Opens and cancels the sheet once and records the title row, so that both resource sets are
  // measured in the same way.
  auto look = [&](Seen* seen) {
    HWND w = MakeChart(ZUOT_GRAPH);
    ASSERT_NE(w, 0u);
    onModal = [&](HWND sheet, UINT) {
      HWND page = Page(sheet);
      ASSERT_EQ(PageTemplate(sheet), 137u);
      HWND e = GetDlgItem(page, 1600);
      GetWindowRect(e, &seen->edit);
      // Turns the rectangle, taken as two points, from screen into page coordinates; only then can
      // it be compared with the template's numbers.
      MapWindowPoints(0, page, reinterpret_cast<POINT*>(&seen->edit), 2);
      seen->label = TextOf(GetWindow(e, GW_HWNDNEXT));  // the label made just before it
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
  };
  Seen builtin, overridden;
  look(&builtin);
  HMODULE bundle = LoadLibrary(path.c_str());
  ASSERT_NE(bundle, 0u);
  zu::resources::SetResourceModule(bundle);
  look(&overridden);
  // The module is taken out of use before it is freed, so that later lookups do not go to an
  // unloaded bundle.
  zu::resources::SetResourceModule(0);
  FreeLibrary(bundle);

  EXPECT_EQ(builtin.label, "&Main Title:");
  // The template gives left, top, width and height: "80 8 330 20" means left 80 and width 330, and
  // the override's "120 12 200 24" means left 120, top 12, width 200 and height 24.
  EXPECT_EQ(builtin.edit.left, 80);
  EXPECT_EQ(builtin.edit.right - builtin.edit.left, 330);
  EXPECT_EQ(overridden.label, "&Haupttitel:");
  EXPECT_EQ(overridden.edit.left, 120);
  EXPECT_EQ(overridden.edit.top, 12);
  EXPECT_EQ(overridden.edit.right - overridden.edit.left, 200);
  EXPECT_EQ(overridden.edit.bottom - overridden.edit.top, 24);
}

TEST_F(SheetTest, TheFontPageSelectsInstalledFacesAndTheirMetricTwinsButNoMissingFace) {
  struct Case {
    const char* face;      // the chart's main title face
    const char* selected;  // what the main title list shows ("" for no selection)
  };
  const Case cases[] = {
      {"Arial", "Arial"},
      {"Times New Roman", "Times New Roman"},
      {"Courier New", "Courier New"},
      {"Liberation Serif", "Liberation Serif"},
      {"No Such Face", ""},
  };
  for (const Case& c : cases) {
    HWND w = MakeChart(ZUOT_GRAPH);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUszset(h, ZUP_szMAINTITLEFONT, c.face);
    ZUreinitializecustoms(h);
    // Tells a hook that did not run from an empty selection; starting with "" would let the
    // missing-face case pass without the page being opened.
    std::string shown = "(not opened)";
    onModal = [&](HWND sheet, UINT) {
      ClickTab(sheet, 141);
      HWND list = GetDlgItem(Page(sheet), 1009);
      const LRESULT sel = SendMessage(list, 0x0147 /* CB_GETCURSEL */, 0, 0);
      char face[64] = {};
      // Without a selection the index is negative, the text is not fetched and the face stays
      // empty, as the last case expects.
      if (sel >= 0) SendMessage(list, 0x0148 /* CB_GETLBTEXT */, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(face));
      shown = face;
      ClickItem(sheet, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL) << c.face;
    EXPECT_EQ(shown, c.selected) << c.face;
  }
}

TEST_F(SheetTest, AFontChosenByArrowsInTheMainTitleListIsStoredWithItsStyles) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  std::string chosen;
  onModal = [&](HWND sheet, UINT) {
    ClickTab(sheet, 141);
    HWND page = Page(sheet);
    HWND list = GetDlgItem(page, 1009);
    ASSERT_GT(SendMessage(list, 0x0146 /* CB_GETCOUNT */, 0, 0), 0);
    Click(list);  // the focus, and the list drops: Esc closes it, arrows then change the choice
    HostKeyStroke(VK_ESCAPE);
    HostKeyStroke(VK_DOWN);
    const LRESULT sel = SendMessage(list, 0x0147 /* CB_GETCURSEL */, 0, 0);
    ASSERT_GE(sel, 0);
    char face[64] = {};
    SendMessage(list, 0x0148 /* CB_GETLBTEXT */, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(face));
    // The face is taken from the list instead of being fixed in the test, because the installed
    // fonts differ between machines.
    chosen = face;
    ClickItem(page, 1010);  // bold
    EXPECT_EQ(TextOf(GetDlgItem(page, 1084)), "AaBbCcDdEeFfGg");
    Capture(sheet, "sheet_font_chosen");
    ClickItem(sheet, IDOK);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_FALSE(chosen.empty());
  EXPECT_EQ(std::string(static_cast<const char*>(o->m_szCustomMainTitleFont)), chosen);
  EXPECT_EQ(o->m_nCustomMainTitleBold, 1);
  EXPECT_EQ(ZUnget(h, ZUP_nUSECUSTOMSETTINGS), 1);
}

}  // namespace zu::test

namespace zu::test {

TEST_F(SheetTest, HelpContextsHoldWhileTheSheetIsOpenAndGoWithIt) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  struct Entry {
    // Says where the id is looked up: on the current page, or among the sheet's own buttons.
    bool onPage;
    int id;
    int32_t context;
  };
  const Entry entries[] = {{false, IDOK, 310},  {false, IDCANCEL, 10}, {false, 57669, 10}, {false, 1109, 310},
                           {false, 1015, 300},  {false, 1016, 350},    {true, 1600, 15},   {true, 1101, 20},
                           {true, 1086, 30},    {true, 1540, 70},      {true, 1557, 125},  {true, 1563, 80},
                           {true, 1609, 128},   {true, 1106, 50},      {true, 1111, 60}};
  // Keeps the sheet's handle and those of the 15 controls, to ask about them again after closing.
  std::vector<HWND> windows;
  std::vector<int32_t> seen;
  int32_t sheetContext = 0;
  onModal = [&](HWND sheet, UINT) {
    sheetContext = ZUgethelpcontext(sheet);
    windows.push_back(sheet);
    for (const Entry& e : entries) {
      HWND h = GetDlgItem(e.onPage ? Page(sheet) : sheet, e.id);
      windows.push_back(h);
      seen.push_back(ZUgethelpcontext(h));
    }
    ClickItem(sheet, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
  EXPECT_EQ(sheetContext, 10);
  // Guards the index into entries below, and fails if the hook did not run.
  ASSERT_EQ(seen.size(), std::size(entries));
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], entries[i].context) << entries[i].id;
  // The closed sheet's windows are gone and so are their entries.
  for (HWND h : windows) {
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(ZUgethelpcontext(h), 0);
  }
}

}  // namespace zu::test

namespace zu::test {

TEST_F(SheetTest, TabWalksThePageInReadingOrderThenTheButtonsAndWrapsShiftTabBack) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  // Each radio group is one stop, its checked button; the disabled annotations box and Apply
  // Now are passed over.
  const std::vector<int> order = {1600, 1601, 1101, 1087, 1540, 1563, 1557, 1106, 1111, IDOK,
                                  IDCANCEL, 57669, 1109, 1015, 1016, 0x3020};
  std::vector<int> forward, backward;
  onModal = [&](HWND sheet, UINT) {
    forward.push_back(GetDlgCtrlID(GetFocus()));
    // The starting focus plus 16 steps gives 17 ids, the last one being 1600 again; hence the
    // extra front element in wantForward.
    for (size_t i = 0; i < order.size(); ++i) {
      HostKeyStroke(VK_TAB);
      forward.push_back(GetDlgCtrlID(GetFocus()));
    }
    // The backward walk starts on 1600, where the forward one ended. Its first step wraps to the
    // tab control 0x3020 and its sixteenth returns to 1600, which is the order exactly reversed.
    HostKey(VK_SHIFT, TRUE);
    for (size_t i = 0; i < order.size(); ++i) {
      HostKeyStroke(VK_TAB);
      backward.push_back(GetDlgCtrlID(GetFocus()));
    }
    HostKey(VK_SHIFT, FALSE);
    ClickItem(sheet, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchcustomize(static_cast<int32_t>(w)), IDCANCEL);
  std::vector<int> wantForward = order;
  wantForward.push_back(order.front());
  EXPECT_EQ(forward, wantForward);
  std::vector<int> wantBackward(order.rbegin(), order.rend());
  EXPECT_EQ(backward, wantBackward);
}

}  // namespace zu::test
