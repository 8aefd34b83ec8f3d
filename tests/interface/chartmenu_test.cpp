// The popup menu and its commands, the customization sheet, maximize and help launchers, the
// point-information menu, and the exported wrappers of the chart's user interface.
#include <cstring>
#include <string>
#include <vector>

#include "chartbase/launchdialogs.h"
#include "chartwindow_fixture.h"
#include "interface/registry.h"

namespace zu::test {
namespace {

using Calls = std::vector<std::string>;

// Menu items checked among first .. last.
std::vector<UINT> Checked(HMENU menu, UINT first, UINT last) {
  // Ids are collected in ascending order, so callers can compare the result with a plain list. An
  // id with no item in the menu is left out.
  std::vector<UINT> out;
  for (UINT id = first; id <= last; ++id) {
    // GetMenuState answers 0xFFFFFFFF for a missing item. That value has the MF_CHECKED bit set
    // too, so it must be ruled out before the bit is tested.
    const UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    if (state != 0xFFFFFFFFu && (state & MF_CHECKED)) out.push_back(id);
  }
  return out;
}

// MN_GETHMENU is answered by the popup's window, so this works only while the menu is open, that
// is from within the modal hook.
HMENU MenuOf(HWND modal) { return static_cast<HMENU>(SendMessage(modal, MN_GETHMENU, 0, 0)); }

// A popup menu blocks its caller until it closes, so a test arranges the choice first with
// ChooseNext and then opens the menu. The hook acts for the user and leaves what it saw in the
// members below for checking afterwards.
class ChartMenuTest : public ChartWindowTest {
 protected:
  // A probe with the common popup menu, focused.
  ProbeChart* MenuProbe() {
    ProbeChart* p = MakeProbe();
    AttachCommonMenu(*p);
    SetFocus(p->m_hWnd);
    // Messages caused by the focus change are delivered before both logs are cleared, so a test
    // finds just the calls and notifications of its own actions.
    HostPumpMessages();
    p->calls.clear();
    host.clear();
    return p;
  }
  // Chooses id from the next popup menu (0: dismisses it) and records its check marks.
  void ChooseNext(UINT id) {
    // The id is captured by value because the hook runs after ChooseNext has returned.
    onModal = [this, id](HWND modal, UINT kind) {
      menuKind_ = kind;
      shownMenu_ = MenuOf(modal);
      RECT r{};
      GetWindowRect(modal, &r);
      menuAt_ = POINT{r.left, r.top};
      // Posted, not sent: the choice waits in the queue while the hook finishes, and the menu's
      // own loop then picks it up.
      if (id) PostMessage(modal, WM_COMMAND, id, 0);
      else PostMessage(modal, WM_CANCELMODE, 0, 0);
    };
  }
  UINT menuKind_ = 0;
  HMENU shownMenu_ = 0;
  POINT menuAt_{};
};

}  // namespace

// Follows one choice from the click to the stored value. The value in effect and the end user's
// value become 2, while the host's own m_nPrecision keeps its 3.
TEST_F(ChartMenuTest, TheRightButtonOpensTheMenuAndTheChoiceIsStoredInTheEndUserColumn) {
  ProbeChart* p = MenuProbe();
  ChooseNext(ZUMC_DECIMALS + 2);
  HostClick(p->m_hWnd, 1, 40, 30);
  EXPECT_EQ(menuKind_, static_cast<UINT>(HOST_MODAL_POPUPMENU));
  EXPECT_EQ(shownMenu_, p->m_hPopupMenu);
  // The menu opens at the client point in screen coordinates.
  POINT want{40, 30};
  ClientToScreen(p->m_hWnd, &want);
  EXPECT_EQ(menuAt_.x, want.x);
  EXPECT_EQ(menuAt_.y, want.y);
  EXPECT_EQ(p->m_nPrecisionInUse, 2);
  EXPECT_EQ(p->m_nCustomPrecision, 2);
  EXPECT_EQ(p->m_nPrecision, 3);
  EXPECT_EQ(p->calls, (Calls{"popup 40,30", "command 53100"}));
  // Only the press and release of the button are notified. Opening the menu and choosing from it
  // add no code of their own.
  EXPECT_EQ(Codes(), (std::vector<UINT>{ZUWN_RBUTTONDOWN, ZUWN_RBUTTONUP}));
}

TEST_F(ChartMenuTest, TheQKeyOpensTheMenuAndACommandChosenByKeysArrives) {
  ProbeChart* p = MenuProbe();
  // An item of a submenu, chosen as a click on it chooses it.
  ChooseNext(ZUMC_VIEWMONOCHROME);
  // There is no mouse position to use here, so the menu opens at client point 1,1, as the logged
  // popup call shows.
  HostKeyStroke('Q');
  EXPECT_EQ(menuKind_, static_cast<UINT>(HOST_MODAL_POPUPMENU));
  EXPECT_EQ(p->m_nViewingStyleInUse, 1);
  EXPECT_EQ(p->m_nCustomViewingStyle, 1);
  EXPECT_EQ(p->calls, (Calls{"popup 1,1", "command 53000"}));

  // A chart type's own top item, chosen with the keys: Down to it, Enter.
  InsertMenu(p->m_hPopupMenu, 0, MF_BYPOSITION | MF_STRING, ZUMC_ANNOTATIONS, "Show &Annotations");
  p->calls.clear();
  // The item was inserted at position 0, so a single Down selects it and Enter chooses it.
  // SendMessage finishes the first key before the second is given.
  onModal = [](HWND modal, UINT) {
    SendMessage(modal, WM_KEYDOWN, VK_DOWN, 0);
    SendMessage(modal, WM_KEYDOWN, VK_RETURN, 0);
  };
  HostKeyStroke('Q');
  EXPECT_EQ(p->m_nShowAnnotationsInUse, 1);
  EXPECT_EQ(p->m_nCustomShowAnnotations, 1);
  EXPECT_EQ(p->calls, (Calls{"popup 1,1", "command 53065"}));
}

TEST_F(ChartMenuTest, ThePrecisionSubmenuNamesEachNumberOfDecimals) {
  ProbeChart* p = MenuProbe();
  p->m_nMaxPrecision = 7;
  // The submenus are built from the maximum precision during Reinitialize, so the new maximum
  // needs this call. It makes new submenu handles, which is why the common menu is attached again
  // afterwards.
  p->Reinitialize();
  AttachCommonMenu(*p);
  const char* want[] = {"No Decimals", "1 Decimal",  "2 Decimals", "3 Decimals",
                        "4 Decimals",  "5 Decimals", "6 Decimals", "7 Decimals"};
  ASSERT_EQ(GetMenuItemCount(p->m_hPrecisionMenu), 8);
  for (UINT k = 0; k < 8; ++k) {
    // Cleared for each item, so a missing one compares as an empty text and not as the text of the
    // item before.
    char text[32] = "";
    GetMenuString(p->m_hPrecisionMenu, ZUMC_DECIMALS + k, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, want[k]) << k;
  }
}

TEST_F(ChartMenuTest, CheckMarksFollowTheValuesInEffect) {
  ProbeChart* p = MenuProbe();
  p->m_nMaxPrecision = 7;
  p->Reinitialize();
  AttachCommonMenu(*p);
  // Clicks far enough apart not to make double clicks.
  ChooseNext(ZUMC_DECIMALS + 5);
  HostClick(p->m_hWnd, 1, 10, 10);
  HostAdvanceClock(2000);
  ChooseNext(ZUMC_DECIMALS + 2);
  HostClick(p->m_hWnd, 1, 10, 10);
  HostAdvanceClock(2000);
  ChooseNext(0);
  HostClick(p->m_hWnd, 1, 10, 10);
  EXPECT_EQ(p->m_nPrecisionInUse, 2);
  // The third opening chooses nothing and just lets the marks be set afresh. The mark of the
  // earlier choice, 5 decimals, must be gone.
  EXPECT_EQ(Checked(p->m_hPrecisionMenu, ZUMC_DECIMALS, ZUMC_DECIMALS + 7), std::vector<UINT>{ZUMC_DECIMALS + 2});

  // Each case puts raw values into the three fields in effect and lists the ids that must then
  // carry a mark. An empty list means that the submenu shows none.
  struct Case {
    const char* name;
    int style, font, shadows;
    std::vector<UINT> styles, fonts, shadowMarks;
  };
  const Case cases[] = {
      {"in range", 2, 1, 0, {ZUMC_VIEWMONOSYMBOL}, {ZUMC_FONTMEDIUM}, {ZUMC_SHADOWNONE}},
      {"font above 2 is small", 0, 4, 2, {ZUMC_VIEWCOLOR}, {ZUMC_FONTSMALL}, {ZUMC_SHADOW3D}},
      {"out of range checks nothing", 5, -1, 3, {}, {}, {}},
      {"negative", -1, 0, -2, {}, {ZUMC_FONTLARGE}, {}},
  };
  for (const Case& c : cases) {
    p->m_nViewingStyleInUse = c.style;
    p->m_nFontSizeInUse = c.font;
    p->m_nDataShadowsInUse = c.shadows;
    ChooseNext(0);
    // The fields were written directly, so the marks are stale until the menu is shown. The result
    // is 1 although the menu is dismissed without a choice.
    EXPECT_EQ(p->ShowPopupMenu(5, 5), 1) << c.name;
    EXPECT_EQ(Checked(p->m_hViewingStyleMenu, ZUMC_VIEWCOLOR, ZUMC_VIEWMONOSYMBOL), c.styles) << c.name;
    EXPECT_EQ(Checked(p->m_hFontSizeMenu, ZUMC_FONTLARGE, ZUMC_FONTSMALL), c.fonts) << c.name;
    EXPECT_EQ(Checked(p->m_hDataShadowsMenu, ZUMC_SHADOWNONE, ZUMC_SHADOW3D), c.shadowMarks) << c.name;
  }
  // Precision beyond the submenu (a lower maximum) checks nothing either.
  p->m_nPrecisionInUse = 9;
  ChooseNext(0);
  p->ShowPopupMenu(5, 5);
  // The last opening with a valid precision marked 2 decimals, so this also shows that an old mark
  // is removed when no new one is set.
  EXPECT_TRUE(Checked(p->m_hPrecisionMenu, ZUMC_DECIMALS, ZUMC_DECIMALS + 7).empty());
}

TEST_F(ChartMenuTest, AViewingStyleSubmenuWithoutMonochromePlusSymbolMovesStyleTwoToOne) {
  ProbeChart* p = MenuProbe();
  DeleteMenu(p->m_hViewingStyleMenu, ZUMC_VIEWMONOSYMBOL, MF_BYCOMMAND);
  p->m_nViewingStyleInUse = 2;
  ChooseNext(0);
  p->ShowPopupMenu(5, 5);
  // Showing the menu changes the chart's state here, not just the marks: style 2 has no item left,
  // so the style in effect itself drops to 1.
  EXPECT_EQ(p->m_nViewingStyleInUse, 1);
  EXPECT_EQ(Checked(p->m_hViewingStyleMenu, ZUMC_VIEWCOLOR, ZUMC_VIEWMONOSYMBOL),
            std::vector<UINT>{ZUMC_VIEWMONOCHROME});
}

// Sends the commands straight to the window, with no menu involved. A command that changes
// something stores its value and reaches the logged command call, while one whose value is already
// in effect stops before both.
TEST_F(ChartMenuTest, CommandsStoreTheirValueAndValuesAlreadyInEffectReturnAtOnce) {
  ProbeChart* p = MenuProbe();
  struct Case {
    UINT id;
    // Pointers to members let one table address a different pair of fields in each row.
    int RBaseEnt::*inUse;
    int RBaseEnt::*custom;
    int want;
    bool completes;
  };
  // Makes the medium font and 3 decimals the values in effect, so their rows below are the ones
  // that return at once.
  p->m_nFontSizeInUse = 1;
  p->m_nPrecisionInUse = 3;
  const Case cases[] = {
      {ZUMC_VIEWMONOSYMBOL, &RBaseEnt::m_nViewingStyleInUse, &RBaseEnt::m_nCustomViewingStyle, 2, true},
      {ZUMC_VIEWCOLOR, &RBaseEnt::m_nViewingStyleInUse, &RBaseEnt::m_nCustomViewingStyle, 0, true},
      {ZUMC_FONTMEDIUM, &RBaseEnt::m_nFontSizeInUse, &RBaseEnt::m_nCustomFontSize, 1, false},
      {ZUMC_FONTSMALL, &RBaseEnt::m_nFontSizeInUse, &RBaseEnt::m_nCustomFontSize, 2, true},
      {ZUMC_DECIMALS + 3, &RBaseEnt::m_nPrecisionInUse, &RBaseEnt::m_nCustomPrecision, 3, false},
      {ZUMC_DECIMALS + 7, &RBaseEnt::m_nPrecisionInUse, &RBaseEnt::m_nCustomPrecision, 7, true},
      {ZUMC_SHADOW3D, &RBaseEnt::m_nDataShadowsInUse, &RBaseEnt::m_nCustomDataShadows, 2, true},
      {ZUMC_ANNOTATIONS, &RBaseEnt::m_nShowAnnotationsInUse, &RBaseEnt::m_nCustomShowAnnotations, 1, true},
      {ZUMC_ANNOTATIONS, &RBaseEnt::m_nShowAnnotationsInUse, &RBaseEnt::m_nCustomShowAnnotations, 0, true},
  };
  // The rows build on each other and must stay in order. The annotations command is a toggle, for
  // example: its first row turns them on and its second turns them off again.
  for (const Case& c : cases) {
    p->calls.clear();
    // No row stores 77, so finding it afterwards proves that the command left the end user's field
    // alone.
    p->*c.custom = 77;
    SendMessage(p->m_hWnd, WM_COMMAND, c.id, 0);
    EXPECT_EQ(p->*c.inUse, c.want) << c.id;
    EXPECT_EQ(p->*c.custom, c.completes ? c.want : 77) << c.id;
    EXPECT_EQ(p->calls, c.completes ? Calls{"command " + std::to_string(c.id)} : Calls{}) << c.id;
  }
  // The chart types' own ids only pass the common tail; ids outside the range are not ours.
  p->calls.clear();
  SendMessage(p->m_hWnd, WM_COMMAND, ZUMC_GRIDNONE, 0);
  SendMessage(p->m_hWnd, WM_COMMAND, ZUMC_POINTINFO, 0);
  SendMessage(p->m_hWnd, WM_COMMAND, ZUMC_DECIMALS + 8, 0);
  // One entry for three commands: the grid id is passed on and logged, the other two leave no
  // trace.
  EXPECT_EQ(p->calls, Calls{"command 53045"});
}

TEST_F(ChartMenuTest, AnEndUserChoiceSnapshotsWhatIsShownAndAHostValueChoiceLeavesTheCopyAlone) {
  ProbeChart* p = MenuProbe();
  p->m_szMainTitleFontInUse = "Courier New";
  p->m_nLabelItalicInUse = 1;
  p->m_szTableFontInUse = "Times New Roman";
  p->m_nScrollingSubsetsInUse = 4;
  // Gives each of the seven slots its own colour, so a copy from the wrong slot shows. Slot 0
  // holds 0x010101 and slot 6 holds 0x070707, and slot 2 of the monochrome set holds 0x300000.
  for (int i = 0; i < 7; ++i) {
    p->m_crColorsInUse[i] = 0x010101u * static_cast<COLORREF>(i + 1);
    p->m_crMonoColorsInUse[i] = 0x100000u * static_cast<COLORREF>(i + 1);
  }
  // Any change by command is enough to take the snapshot: this one concerns the shadows, yet
  // fonts, italics, scrolling subsets and colours are copied as well.
  SendMessage(p->m_hWnd, WM_COMMAND, ZUMC_SHADOWNONE, 0);
  EXPECT_EQ(std::string(p->m_szCustomMainTitleFont), "Courier New");
  EXPECT_EQ(p->m_nCustomLabelItalic, 1);
  EXPECT_EQ(std::string(p->m_szCustomTableFont), "Times New Roman");
  EXPECT_EQ(p->m_nCustomScrollingSubsets, 4);
  EXPECT_EQ(p->m_crCustomDeskBackColor, 0x010101u);
  EXPECT_EQ(p->m_crCustomTableBackColor, 0x070707u);
  EXPECT_EQ(p->m_crCustomMonoShadowColor, 0x300000u);
  EXPECT_EQ(p->m_nCustomDataShadows, 0);

  // From here on choices go to the host's column. The changed font and the odd shadow value 5 are
  // there to reveal a snapshot or a store into the end user's copy.
  p->m_nCustomizeHostValues = 1;
  p->m_szMainTitleFontInUse = "Arial";
  p->m_nCustomDataShadows = 5;
  SendMessage(p->m_hWnd, WM_COMMAND, ZUMC_SHADOWSHADOW, 0);
  EXPECT_EQ(p->m_nDataShadows, 1);
  EXPECT_EQ(p->m_nCustomDataShadows, 5);
  EXPECT_EQ(std::string(p->m_szCustomMainTitleFont), "Courier New");
}

// The rule kept here is ownership: a submenu attached to a popup menu is destroyed with that
// popup, so Reinitialize may destroy just those that no popup holds.
TEST_F(ChartMenuTest, ReinitializingReplacesTheSubmenusAndFreesThoseNoPopupMenuHolds) {
  // A chart type that builds no popup menu of its own.
  ProbeChart* p = MakeProbe();
  ASSERT_TRUE(p->Reinitialize());
  const HMENU loose = p->m_hFontSizeMenu;
  ASSERT_TRUE(IsMenu(loose));
  p->Reinitialize();
  EXPECT_FALSE(IsMenu(loose));
  ASSERT_TRUE(IsMenu(p->m_hFontSizeMenu));
  EXPECT_NE(p->m_hFontSizeMenu, loose);
  // Held by the popup menu, they stay for the chart type to destroy with it.
  AttachCommonMenu(*p);
  const HMENU held = p->m_hFontSizeMenu;
  p->Reinitialize();
  EXPECT_TRUE(IsMenu(held));
  EXPECT_NE(p->m_hFontSizeMenu, held);
  // A pie replaces its popup menu, and the submenus it held go with it.
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  // Both old handles are saved, since the object's fields hold the new menus after the call.
  // DestroyMenu on a popup takes its submenus along, so neither handle may remain valid.
  const HMENU pieHeld = o->m_hFontSizeMenu;
  const HMENU piePopup = o->m_hPopupMenu;
  ZUreinitialize(static_cast<int32_t>(w));
  EXPECT_FALSE(IsMenu(pieHeld));
  EXPECT_FALSE(IsMenu(piePopup));
  EXPECT_TRUE(IsMenu(o->m_hPopupMenu));
  // The precision submenu offers entries up to the maximum precision, at least two decimals.
  for (int max : {0, 2, 5, 7, 9}) {
    o->m_nMaxPrecision = max;
    ZUreinitialize(static_cast<int32_t>(w));
    // The entries run from no decimals to the maximum, which counts as at least 2 and at most 7. A
    // maximum of 0 gives 3 entries, 5 gives 6 and 9 gives 8.
    const int want = max < 2 ? 3 : (max > 7 ? 8 : max + 1);
    EXPECT_EQ(GetMenuItemCount(o->m_hPrecisionMenu), want) << max;
  }
}

TEST_F(ChartMenuTest, HelpGoesToTheParentWithTheTypesContext) {
  struct HelpCall {
    HWND hwnd;
    std::string file;
    UINT command;
    uintptr_t data;
  };
  // Static because the callback is a lambda without captures, as a plain function pointer
  // requires, and can still reach a static local. The list outlives the test body, so it is
  // cleared before use.
  static std::vector<HelpCall> calls;
  calls.clear();
  HostSetHelpCallback(
      [](HWND h, LPCSTR file, UINT command, uintptr_t data, void*) -> BOOL {
        calls.push_back({h, file ? file : "", command, data});
        return TRUE;
      },
      nullptr);
  struct Case {
    int32_t type;
    int context;  // 0: no help
  };
  for (const Case& c : {Case{ZUOT_GRAPH, 10}, Case{ZUOT_SGRAPH, 130}, Case{ZUOT_PGRAPH, 130},
                        Case{ZUOT_PIECHART, 220}, Case{ZUOT_SGRAPH3D, 0}}) {
    HWND w = MakeChart(c.type);
    ASSERT_NE(w, 0u);
    calls.clear();
    SendMessage(w, WM_COMMAND, ZUMC_HELP, 0);
    if (c.context) {
      ASSERT_EQ(calls.size(), 1u) << c.type;
      EXPECT_EQ(calls[0].hwnd, parent_);
      EXPECT_EQ(calls[0].file, "zodorodu.hlp");
      EXPECT_EQ(calls[0].command, static_cast<UINT>(HELP_CONTEXT));
      EXPECT_EQ(calls[0].data, static_cast<uintptr_t>(c.context));
    } else {
      EXPECT_TRUE(calls.empty()) << c.type;
    }
  }
  // Takes the callback out again, so help requests of later tests do not end up in this test's
  // list.
  HostSetHelpCallback(nullptr, nullptr);
}

TEST_F(ChartMenuTest, TheSheetsResultDecidesTheColumnInEffect) {
  HWND w = MakeChart(ZUOT_PIECHART);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  struct Case {
    const char* name;
    int result;
    int hostValues;
    int wantUseCustom, wantSaved, wantCustomized;
  };
  const Case cases[] = {
      {"ok", IDOK, 0, 1, 1, 1},          {"ok on host values", IDOK, 1, 0, 0, 1},
      {"original", 1109, 0, 0, 0, 1},    {"cancel", IDCANCEL, 0, 9, 0, 0},
      {"export", 1015, 0, 9, 0, 0},
  };
  // OK puts the end user's column in effect and marks it saved, unless the host's values were
  // being edited. Result 1109 goes back to the host's column. Cancel and export leave the setting
  // alone, which the starting value 9 makes visible.
  for (const Case& c : cases) {
    o->m_nUseCustomSettings = 9;
    o->m_nCustomSettingsSaved = 0;
    o->m_nCustomized = 0;
    o->m_nCustomizeHostValues = c.hostValues;
    int active = -1;
    std::vector<LONG_PTR> runs;  // -1 for the sheet, else the dialog's template
    onModal = [&](HWND modal, UINT k) {
      if (k == HOST_MODAL_PROPERTYSHEET) {
        runs.push_back(-1);
        // Read while the sheet is open, because the flag is back at 0 by the time the launcher
        // returns.
        active = o->m_nDialogActive;
        HostEndModal(modal, c.result);
      } else {
        runs.push_back(GetWindowLongPtr(modal, GWLP_USERDATA));
        HostEndModal(modal, IDCANCEL);
      }
    };
    host.clear();
    // The launcher hands back the sheet's own result. For export it is still 1015, although the
    // export dialog that followed was cancelled.
    EXPECT_EQ(ZUlaunchcustomize(h), c.result) << c.name;
    // Export from the sheet opens the export dialog (template 127) next.
    const std::vector<LONG_PTR> wantRuns =
        c.result == 1015 ? std::vector<LONG_PTR>{-1, 127} : std::vector<LONG_PTR>{-1};
    EXPECT_EQ(runs, wantRuns) << c.name;
    EXPECT_EQ(active, 1) << c.name;
    EXPECT_EQ(o->m_nDialogActive, 0) << c.name;
    EXPECT_EQ(o->m_nUseCustomSettings, c.wantUseCustom == 9 ? 9 : c.wantUseCustom) << c.name;
    EXPECT_EQ(o->m_nCustomSettingsSaved, c.wantSaved) << c.name;
    EXPECT_EQ(o->m_nCustomized, c.wantCustomized) << c.name;
    // The closing notification comes last in all five cases, even when the sheet was cancelled.
    EXPECT_EQ(Codes().back(), UINT{ZUWN_CUSTOMIZEDONE}) << c.name;
  }
  o->m_nUseCustomSettings = 0;
  // Maximize from the sheet opens the maximize window next.
  std::vector<LONG_PTR> templates;
  onModal = [&](HWND modal, UINT k) {
    templates.push_back(k == HOST_MODAL_PROPERTYSHEET ? -1 : GetWindowLongPtr(modal, GWLP_USERDATA));
    // Only the sheet ends with 1016. The window that follows gets IDCANCEL, so it closes without
    // asking for yet another one.
    HostEndModal(modal, k == HOST_MODAL_PROPERTYSHEET ? 1016 : IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchcustomize(h), 1016);
  EXPECT_EQ(templates, (std::vector<LONG_PTR>{-1, 134}));
}

TEST_F(ChartMenuTest, WithoutAHookTheLaunchersAnswerCancel) {
  HWND w = MakeChart(ZUOT_SGRAPH);
  const int32_t h = static_cast<int32_t>(w);
  // With no hook to answer, a modal window ends as cancelled instead of waiting for input.
  HostSetModalHook(nullptr, nullptr);
  EXPECT_EQ(ZUlaunchcustomize(h), IDCANCEL);
  EXPECT_EQ(ZUlaunchcolordialog(h), IDCANCEL);
  EXPECT_EQ(ZUlaunchfontdialog(h), IDCANCEL);
  EXPECT_EQ(ZUlaunchmaximize(h), 1);  // the window ran, and was cancelled
  // A windowless object runs them without an owner.
  const int32_t lone = Make(ZUOT_PIECHART);
  EXPECT_EQ(ZUlaunchcustomize(lone), IDCANCEL);
  POINT pt{5, 5};
  // A popup menu needs a window to belong to, so for a windowless object the answer is 0 even with
  // a valid point.
  EXPECT_EQ(ZUlaunchpopupmenu(lone, &pt), 0);
}

TEST_F(ChartMenuTest, TheColourEntryReappliesTheStyleOnOkAndTheFontEntryOnAnyResult) {
  HWND w = MakeChart(ZUOT_PIECHART);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  // Host column shows monochrome; the end-user copy still says colour.
  o->m_nViewingStyle = 1;
  o->m_nUseCustomSettings = 0;
  // Brings the host's style 1 into effect. The end user's field is set to 0 only afterwards, so
  // that it differs from the style in effect and a reapplied style can be recognised.
  o->ReinitializeCustoms();
  o->m_nCustomViewingStyle = 0;
  HostSetModalHook(nullptr, nullptr);
  EXPECT_EQ(ZUlaunchcolordialog(h), IDCANCEL);
  EXPECT_EQ(o->m_nCustomViewingStyle, 0);  // no command after a cancelled colour entry
  EXPECT_EQ(ZUlaunchfontdialog(h), IDCANCEL);
  EXPECT_EQ(o->m_nCustomViewingStyle, 1);  // the style in effect applied again
}

TEST_F(ChartMenuTest, UnknownHandlesGetTheirFailureResultsAndTheMessage) {
  struct Case {
    const char* name;
    // The wrappers take different arguments, so each call is wrapped to fit one table. The failure
    // value differs too: -1 for the three dialogs, 0 for the others.
    std::function<int32_t()> call;
    int32_t want;
  };
  POINT pt{1, 1};
  const Case cases[] = {
      {"customize", [] { return ZUlaunchcustomize(12345); }, -1},
      {"colour", [] { return ZUlaunchcolordialog(12345); }, -1},
      {"font", [] { return ZUlaunchfontdialog(12345); }, -1},
      {"maximize", [] { return ZUlaunchmaximize(12345); }, 0},
      {"popup menu", [&] { return ZUlaunchpopupmenu(12345, &pt); }, 0},
      {"hot spot", [] { return ZUgethotspot(12345, 1, 1); }, 0},
      {"cursor", [] { return ZUdrawcursor(12345, 0, 1); }, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), c.want) << c.name;
    EXPECT_TRUE(SentOnly(kInvalidHandle)) << c.name;
  }
}

TEST_F(ChartMenuTest, ThePopupMenuWrapperShowsTheMenuAndTheCommandRunsInTheHostsLoop) {
  HWND w = MakeChart(ZUOT_PIECHART);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  // A missing point is refused with 0 and, unlike an unknown handle, without a message to the
  // parent.
  EXPECT_EQ(ZUlaunchpopupmenu(h, nullptr), 0);
  EXPECT_TRUE(SentNothing());
  POINT pt{20, 20};
  const HMENU built = o->m_hPopupMenu;
  // The handle is taken away for one call and put back below, because the later steps need the
  // menu.
  o->m_hPopupMenu = 0;
  EXPECT_EQ(ZUlaunchpopupmenu(h, &pt), 0);  // no popup menu built by the chart type
  o->m_hPopupMenu = built;
  o->m_nPrecisionInUse = 3;
  ChooseNext(ZUMC_DECIMALS + 1);
  EXPECT_EQ(ZUlaunchpopupmenu(h, &pt), 1);
  // The choice is still waiting in the window's queue when the wrapper returns, so the old
  // precision holds until the messages are pumped.
  EXPECT_EQ(o->m_nPrecisionInUse, 3);
  HostPumpMessages();
  EXPECT_EQ(o->m_nPrecisionInUse, 1);
  // Dismissed, it was still shown.
  ChooseNext(0);
  EXPECT_EQ(ZUlaunchpopupmenu(h, &pt), 1);
}

TEST_F(ChartMenuTest, TheCursorWrapperReachesTheChartsCursorDrawing) {
  HWND w = MakeChart(ZUOT_PIECHART);
  EXPECT_EQ(ZUdrawcursor(static_cast<int32_t>(w), 0, 1), 1);  // a pie has no cursor: nothing drawn
  EXPECT_TRUE(SentNothing());
}

TEST_F(ChartMenuTest, TheMaximizeWindowGetsTheStoredObjectAndIsRefusedWhenNotAllowed) {
  HWND w = MakeChart(ZUOT_PIECHART);
  const int32_t h = static_cast<int32_t>(w);
  ZUszset(h, ZUP_szMAINTITLE, "Maximized");
  ZUnset(h, ZUP_nSUBSETS, 3);

  UINT shown = 0;
  std::string title;
  int32_t subsets = 0;
  onModal = [&](HWND modal, UINT) {
    shown = HostGetDialogTemplate(modal);
    // The copy in the window is made from the chart's stored state.
    const int32_t copy = static_cast<int32_t>(GetDlgItem(modal, 100));
    char text[300] = {};
    ZUszget(copy, ZUP_szMAINTITLE, text);
    title = text;
    subsets = ZUnget(copy, ZUP_nSUBSETS);
    HostEndModal(modal, IDOK);
  };
  EXPECT_EQ(ZUlaunchmaximize(h), 1);
  EXPECT_EQ(shown, 134u);
  EXPECT_EQ(title, "Maximized");
  EXPECT_EQ(subsets, 3);

  // The switch must block both ways in: the wrapper answers 0 and the M key does nothing. The run
  // counter stays at 0 if no window was opened.
  ZUnset(h, ZUP_nALLOWMAXIMIZE, 0);
  int runs = 0;
  onModal = [&](HWND modal, UINT) {
    ++runs;
    HostEndModal(modal, IDOK);
  };
  EXPECT_EQ(ZUlaunchmaximize(h), 0);
  SetFocus(w);
  HostKeyStroke('M');
  EXPECT_EQ(runs, 0);
}

TEST_F(ChartMenuTest, AChartDestroyedWhileItsSheetIsOpenGoesAfterTheSheet) {
  HWND w = MakeChart(ZUOT_PIECHART);
  const int32_t h = static_cast<int32_t>(w);
  onModal = [&](HWND modal, UINT) {
    // The chart is destroyed from inside its own modal call, so the object has to live on until
    // the launcher has finished with it. It is also taken off the fixture's list, because the test
    // has disposed of it.
    ZUdestroy(h);
    made_.clear();
    HostEndModal(modal, IDOK);
  };
  // The result still arrives intact. Only after the return are the window gone and the handle
  // unknown, which the property call answers with -1.
  EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), -1);
}

TEST_F(ChartMenuTest, ThePointInformationItemIsMeasuredAndDrawnByTheChartsMenu) {
  HWND w = MakeChart(ZUOT_PIECHART);
  RBaseEnt* o = Object(w);
  // For an owner-drawn item the menu is given this pointer as item data, not a copy of the text,
  // so the text must outlive the menu.
  static const char kText[] = "Subset 1, Point 2: 150";
  ASSERT_TRUE(o->m_menuPointInfo.CreatePopupMenu());
  ASSERT_TRUE(o->m_menuPointInfo.AppendMenu(MF_OWNERDRAW, ZUMC_POINTINFO, kText));
  std::vector<DWORD> px;
  int mw = 0, mh = 0;
  onModal = [&](HWND modal, UINT) {
    // Lets the menu paint itself before its picture is taken.
    HostPumpMessages();
    // The first capture has no buffer and just asks for the size. The second one fills the buffer
    // made to that size.
    HostCaptureWindow(modal, nullptr, 0, &mw, &mh);
    px.resize(static_cast<size_t>(mw) * static_cast<size_t>(mh));
    HostCaptureWindow(modal, px.data(), static_cast<int>(px.size()), &mw, &mh);
    HostCaptureWindowPNG(modal, (std::string(std::getenv("ZU_TEST_TMP") ? std::getenv("ZU_TEST_TMP") : "/tmp") +
                                 "/pointinfo_menu.png")
                                    .c_str());
    PostMessage(modal, WM_CANCELMODE, 0, 0);
  };
  POINT pt{30, 30};
  ClientToScreen(w, &pt);
  // TrackPopupMenu wants screen coordinates, hence the conversion above. It reports success
  // although the menu is dismissed without a choice.
  EXPECT_TRUE(o->m_menuPointInfo.TrackPopupMenu(TPM_LEFTALIGN, pt.x, pt.y, o));
  ASSERT_GT(mw, 0);
  // The item holds the text's extent (plus the frame of the menu window).
  SIZE extent{};
  HDC screen = GetDC(0);
  GetTextExtentPoint32(screen, kText, static_cast<int>(std::strlen(kText)), &extent);
  ReleaseDC(0, screen);
  EXPECT_GE(mw, extent.cx);
  EXPECT_GE(mh, extent.cy);
  // Counts exact colours, so the check does not depend on where the text falls. Grey must cover
  // more than half the picture, while black and white need just over ten pixels each.
  size_t grey = 0, black = 0, white = 0;
  for (DWORD p : px) {
    grey += p == 0xC0C0C0u;
    black += p == 0;
    white += p == 0xFFFFFFu;
  }
  EXPECT_GT(grey, px.size() / 2);  // light grey face
  EXPECT_GT(black, 10u);          // the text
  EXPECT_GT(white, 10u);          // the light edge
}

}  // namespace zu::test
