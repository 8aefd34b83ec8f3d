// The "Export Text / Data" dialog driven by clicks: what it shows for each chart type, the
// choices it writes into the text-export record, its help contexts, and Cancel, which
// writes nothing.
#include <cstdlib>
#include <string>
#include <vector>

#include "chartbase/TextExport.h"
#include "interface/chartwindow_fixture.h"
#include "resources/resources.h"

namespace zu::test {
namespace {

// A text of more than 511 characters would come back cut short, since GetWindowText keeps within
// the size it is given.
std::string TextOf(HWND h) {
  char buffer[512] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

// Answers an empty string when the clipboard cannot be opened or holds no text, so a caller cannot
// tell these apart from empty text.
std::string ClipboardText() {
  std::string out;
  if (!OpenClipboard(0)) return out;
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    // The text is copied while the block is locked and the clipboard open, because the handle
    // belongs to the clipboard and not to the caller.
    if (const char* p = static_cast<const char*>(GlobalLock(h))) out = p;
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

void PutOnClipboard(const char* text) {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  // The count includes the terminating null, which CF_TEXT requires.
  const size_t n = std::strlen(text) + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, n);
  std::memcpy(GlobalLock(block), text, n);
  GlobalUnlock(block);
  // From here on the clipboard owns the block, which is why it is not freed.
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

class TextExportDialogTest : public ChartWindowTest {
 protected:
  static HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
  // The click goes to the control's place whether or not it is enabled. Several tests depend on
  // this to show that a disabled control ignores it.
  static void Click(HWND dialog, int id) {
    HWND h = Item(dialog, id);
    ASSERT_NE(h, 0u) << id;
    HostClick(h, 0, 4, 4);
  }
  static bool On(HWND dialog, int id) { return SendMessage(Item(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(Item(dialog, id)) != FALSE; }
  static bool Visible(HWND dialog, int id) { return IsWindowVisible(Item(dialog, id)) != FALSE; }
  // Clicks the entries of a multiple-selection list; each click toggles its entry.
  static void Pick(HWND list, const std::vector<int>& entries) {
    for (int i : entries) {
      HostAdvanceClock(1000);  // separate clicks, not a double click
      // Scrolls the entry into view first. Its rectangle is relative to the list's visible area,
      // so it has to be asked for after the scrolling.
      SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
      RECT r{};
      ASSERT_NE(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)), LB_ERR);
      HostClick(list, 0, r.left + 3, r.top + 2);
    }
  }
  // An empty ZU_TEST_TMP counts as not set, and the picture then goes to the current directory.
  static std::string Capture(HWND hwnd, const char* name) {
    const char* dir = std::getenv("ZU_TEST_TMP");
    const std::string path = std::string(dir && *dir ? dir : ".") + "/" + name + ".png";
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(hwnd, path.c_str())) << path;
    return path;
  }
  // Callbacks test this first and return for any other modal window, so their clicks and counts
  // concern the text-export dialog alone.
  static bool IsTextDialog(HWND modal, UINT kind) { return kind == HOST_MODAL_DIALOG && HostGetDialogTemplate(modal) == 131; }

  // A graph of four subsets and five points with its labels.
  HWND MakeGraph(int32_t type = ZUOT_GRAPH) {
    HWND w = MakeChart(type);
    const int32_t h = static_cast<int32_t>(w);
    // The counts are set before the labels, so that the cells written next lie within the chart's
    // range.
    ZUnset(h, ZUP_nSUBSETS, 4);
    ZUnset(h, ZUP_nPOINTS, 5);
    const char* subsets[] = {"North", "South", "East", "West"};
    for (int i = 0; i < 4; ++i) ZUvsetcell(h, ZUP_szSUBSETLABELS, i, subsets[i]);
    const char* points[] = {"Jan", "Feb", "Mar", "Apr", "May"};
    for (int i = 0; i < 5; ++i) ZUvsetcell(h, ZUP_szPOINTLABELS, i, points[i]);
    ZUszset(h, ZUP_szMAINTITLE, "Quarterly Sales");
    return w;
  }
};

}  // namespace

TEST_F(TextExportDialogTest, ClicksAreWrittenIntoTheRecordUnderItsFieldNames) {
  // The members from dataChoice to precision follow the order in which the record is checked
  // below. Keep them in step when adding a field.
  struct Case {
    const char* name;
    std::vector<int> clicks;
    std::vector<int> subsets, points;  // entries clicked in the lists after the clicks
    int dataChoice, withLabels, styleOption, listStyle, dataType, precision;
    std::vector<int> selSubsets, selPoints;
  };
  // Style and delimiter choices share nStyleOption: under List a 1 means commas, under Table it
  // means points as rows. The dialog has to remember the two separately. Clicking 1559 and then
  // 1516 therefore gives 0, and going back with 1517 gives 1 again. In the second row, 1516, 1520,
  // 1509, 1527 and 1522 set the list style, style option, labels, data type and precision in turn.
  const Case cases[] = {
      {"the dialog's defaults", {}, {}, {}, 0, 1, 0, 1, 0, 0, {}, {}},
      {"table, points as rows, data only, second type, maximum precision",
       {1516, 1520, 1509, 1527, 1522}, {}, {}, 0, 0, 1, 0, 1, 1, {}, {}},
      {"list with commas", {1559}, {}, {}, 0, 1, 1, 1, 0, 0, {}, {}},
      {"a comma under List leaves Table with subsets as rows", {1559, 1516}, {}, {}, 0, 1, 0, 0, 0, 0, {}, {}},
      {"back to List keeps the comma", {1559, 1516, 1517}, {}, {}, 0, 1, 1, 1, 0, 0, {}, {}},
      {"Points/Subsets is disabled under List", {1520}, {}, {}, 0, 1, 0, 1, 0, 0, {}, {}},
      {"selected entries", {1508}, {1, 3}, {0, 4}, 1, 1, 0, 1, 0, 0, {1, 3}, {0, 4}},
      {"an entry clicked twice is not selected", {1508}, {2, 2}, {1}, 1, 1, 0, 1, 0, 0, {}, {1}},
      {"selected data with nothing selected", {1508}, {}, {}, 1, 1, 0, 1, 0, 0, {}, {}},
      {"the lists take no clicks under All Data", {}, {1}, {2}, 0, 1, 0, 1, 0, 0, {}, {}},
  };
  // One chart serves all the cases while the record is new for each, so a choice carried over from
  // one run of the dialog to the next would show up as a failure.
  HWND w = MakeGraph();
  RBaseEnt* o = Object(w);
  ASSERT_NE(o, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextExportOptions record{};
    // The record keeps bare pointers into these strings, so they have to live until the dialog and
    // the export below are done.
    const std::string first = zu::resources::Text(62051), second = zu::resources::Text(62052);
    record.pszTypeLabels[0] = first.c_str();
    record.pszTypeLabels[1] = second.c_str();
    // The two lowest bits, one for each of the two labels filled in above.
    record.nTypeMask = 3;
    int runs = 0;
    onModal = [&](HWND modal, UINT kind) {
      if (!IsTextDialog(modal, kind)) return;
      ++runs;
      for (int id : c.clicks) Click(modal, id);
      // The lists are clicked even when All Data leaves them disabled. The last case depends on
      // that and expects both selections to stay empty.
      Pick(Item(modal, 1505), c.subsets);
      Pick(Item(modal, 1506), c.points);
      Click(modal, IDOK);
    };
    // Fatal on failure, because the selection lists read below are only filled in when the dialog
    // ends with OK.
    ASSERT_EQ(o->RunTextExportDialog(&record), IDOK);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(record.nDataChoice, c.dataChoice);
    EXPECT_EQ(record.bWithLabels, c.withLabels);
    EXPECT_EQ(record.nStyleOption, c.styleOption);
    EXPECT_EQ(record.bListStyle, c.listStyle);
    EXPECT_EQ(record.nDataType, c.dataType);
    EXPECT_EQ(record.nPrecision, c.precision);
    // Pointer and count are turned into a vector, so a count of zero compares equal to an empty
    // selection.
    EXPECT_EQ(std::vector<int>(record.pnSelSubsets, record.pnSelSubsets + record.nSelSubsets), c.selSubsets);
    EXPECT_EQ(std::vector<int>(record.pnSelPoints, record.pnSelPoints + record.nSelPoints), c.selPoints);
    int status = 0;
    // Has to stay behind the two comparisons above, which still read those lists.
    o->WriteExportText(FALSE, nullptr, &status, &record);  // releases the record's lists
  }
}

TEST_F(TextExportDialogTest, EachChartTypeShowsTheKindsOfDataItOffers) {
  struct Case {
    int32_t type;
    // The number of ids is also the number of radios that must be visible, as hidden ones add no
    // text.
    std::vector<UINT> labels;  // string ids of the type radios shown
    std::vector<bool> enabled;
  };
  const Case cases[] = {
      {ZUOT_GRAPH, {62051, 62052}, {true, true}},
      {ZUOT_PIECHART, {62080, 62081}, {true, true}},
      {ZUOT_SGRAPH, {62056}, {false}},  // one text and no kind to choose: shown, disabled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    HWND w = MakeGraph(c.type);
    std::vector<std::string> texts;
    std::vector<bool> enabled, visible;
    bool typeOneChecked = false;
    onModal = [&](HWND modal, UINT kind) {
      if (!IsTextDialog(modal, kind)) return;
      // Visibility is noted for all three radios, but text and enabled state just for the visible
      // ones. That keeps those two vectors in line with the expected labels.
      for (int id = 1526; id <= 1528; ++id) {
        visible.push_back(Visible(modal, id));
        if (!Visible(modal, id)) continue;
        texts.push_back(TextOf(Item(modal, id)));
        enabled.push_back(Enabled(modal, id));
      }
      // Holds for the chart with a single kind as well, where the radio is disabled but must still
      // be checked.
      typeOneChecked = On(modal, 1526);
      if (c.type == ZUOT_GRAPH) Capture(modal, "textexport_dialog_graph");
      Click(modal, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), IDCANCEL);
    std::vector<std::string> want;
    // The expected words come from the same string table as the dialog's, so this checks which
    // string is used and not how it is worded.
    for (UINT id : c.labels) want.push_back(zu::resources::Text(id));
    EXPECT_EQ(texts, want);
    EXPECT_EQ(enabled, c.enabled);
    // Fatal because element 2 is read next. It also fails if the callback did not run, with 0
    // entries, or ran twice, with 6.
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_FALSE(visible[2]);  // no chart type offers a third kind
    EXPECT_TRUE(typeOneChecked);
  }
}

TEST_F(TextExportDialogTest, OpensWithItsDefaultsAndEnablesByStyleAndSelection) {
  HWND w = MakeGraph();
  std::string caption;
  std::vector<bool> opened, table, list, selected, all;
  std::vector<std::string> subsetEntries;
  // Answers six flags in a fixed order: the two lists, the two row choices, the two delimiters.
  // The expected vectors below are written in that order.
  auto state = [](HWND m) {
    std::vector<bool> s;
    for (int id : {1505, 1506, 1519, 1520, 1558, 1559}) s.push_back(Enabled(m, id));
    return s;
  };
  std::vector<bool> checks;
  onModal = [&](HWND modal, UINT kind) {
    if (!IsTextDialog(modal, kind)) return;
    caption = TextOf(modal);
    // Looks at one button from each group before anything is clicked, so these are the dialog's
    // own defaults.
    for (int id : {1507, 1510, 1517, 1558, 1519, 1521}) checks.push_back(On(modal, id));
    opened = state(modal);
    Click(modal, 1516);
    table = state(modal);
    Click(modal, 1517);
    list = state(modal);
    Click(modal, 1508);
    // Taken while List is chosen. Selected Data therefore enables the two lists but not the row
    // choices, which depend on the style alone.
    selected = state(modal);
    HWND l = Item(modal, 1505);
    for (int i = 0; i < SendMessage(l, LB_GETCOUNT, 0, 0); ++i) {
      char text[64] = {};
      SendMessage(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      subsetEntries.push_back(text);
    }
    Click(modal, 1507);
    // Going back to All Data must disable the lists again and leave the delimiters as they are.
    all = state(modal);
    Click(modal, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), IDCANCEL);
  // The caption is "Export " followed by the main title that MakeGraph has set.
  EXPECT_EQ(caption, "Export Quarterly Sales");
  EXPECT_EQ(checks, std::vector<bool>(6, true));
  //                                lists         rows          delimiters
  EXPECT_EQ(opened, (std::vector<bool>{false, false, false, false, true, true}));
  EXPECT_EQ(table, (std::vector<bool>{false, false, true, true, false, false}));
  EXPECT_EQ(list, (std::vector<bool>{false, false, false, false, true, true}));
  EXPECT_EQ(selected, (std::vector<bool>{true, true, false, false, true, true}));
  EXPECT_EQ(all, (std::vector<bool>{false, false, false, false, true, true}));
  EXPECT_EQ(subsetEntries, (std::vector<std::string>{"North", "South", "East", "West"}));
}

TEST_F(TextExportDialogTest, WithoutPointSelectionTheFirstFifteenPointsAreListedAndTheListStaysDisabled) {
  struct Case {
    int32_t type;
    // 0 stands for a type without such a switch, and the property is then not set at all.
    int32_t property;  // the type's point-selection switch
    int noPointSelection;
    int listed;
    bool enabledWhenSelected;
  };
  // The charts have 40 points, so a listed count of 15 shows the limit at work and 40 shows the
  // full list.
  const Case cases[] = {
      {ZUOT_GRAPH, ZUP_nNOPOINTSELECTION, 1, 15, false},
      {ZUOT_GRAPH, ZUP_nNOPOINTSELECTION, 0, 40, true},
      {ZUOT_SGRAPH, ZUP_nSGNOPOINTSELECTION, 1, 15, false},
      {ZUOT_PGRAPH, ZUP_nNOPOINTSELECTION, 1, 15, false},
      {ZUOT_PIECHART, 0, 0, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " no point selection " + std::to_string(c.noPointSelection));
    HWND w = MakeChart(c.type);
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nSUBSETS, 2);
    ZUnset(h, ZUP_nPOINTS, 40);
    // Checks that the chart accepts the switch. A refused property would leave the default in
    // force and the case would test something else.
    if (c.property) { ASSERT_EQ(ZUnset(h, c.property, c.noPointSelection), 1); }
    int listed = -1;
    // Starts out as the wrong answer, like the -1 above, so a callback that never runs makes the
    // case fail.
    bool enabled = !c.enabledWhenSelected;
    std::string last;
    onModal = [&](HWND modal, UINT kind) {
      if (!IsTextDialog(modal, kind)) return;
      // Under All Data the list is disabled in any case. Selected Data has to be chosen before its
      // state says anything about the point-selection switch.
      Click(modal, 1508);
      HWND l = Item(modal, 1506);
      listed = static_cast<int>(SendMessage(l, LB_GETCOUNT, 0, 0));
      enabled = Enabled(modal, 1506);
      Click(modal, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchtextexport(h, FALSE, nullptr), IDCANCEL);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(enabled, c.enabledWhenSelected);
  }
}

TEST_F(TextExportDialogTest, ListsStopAtWhatAListBoxHoldsAndSaySo) {
  HWND w = MakeChart(ZUOT_SGRAPH);
  const int32_t h = static_cast<int32_t>(w);
  // More than the 32767 entries expected in the list, which is the largest signed 16-bit number.
  ZUnset(h, ZUP_nSUBSETS, 40000);
  ZUnset(h, ZUP_nPOINTS, 2);
  // Lifts the limit on listed points, so the short list of 2 is there because the chart has 2
  // points.
  ZUnset(h, ZUP_nSGNOPOINTSELECTION, 0);
  int subsets = -1, points = -1;
  onModal = [&](HWND modal, UINT kind) {
    if (!IsTextDialog(modal, kind)) return;
    subsets = static_cast<int>(SendMessage(Item(modal, 1505), LB_GETCOUNT, 0, 0));
    points = static_cast<int>(SendMessage(Item(modal, 1506), LB_GETCOUNT, 0, 0));
    Click(modal, IDCANCEL);
  };
  // The lines returned here are dropped. The search below looks at what Sent returns after the
  // launch.
  Sent();
  EXPECT_EQ(ZUlaunchtextexport(h, FALSE, nullptr), IDCANCEL);
  EXPECT_EQ(subsets, 32767);
  EXPECT_EQ(points, 2);
  bool said = false;
  // One line with the wording is enough, wherever it stands among the others.
  for (const std::string& line : Sent()) said = said || line.find("first 32767 of 40000") != std::string::npos;
  EXPECT_TRUE(said);
}

TEST_F(TextExportDialogTest, HelpContextsHoldWhileOpenAndGoWithTheDialog) {
  HWND w = MakeGraph();
  std::vector<int32_t> open;
  HWND dialog = 0, button = 0;
  // Starts as true so that the check for a hidden Help button fails if the callback does not run.
  bool helpShown = true;
  onModal = [&](HWND modal, UINT kind) {
    if (!IsTextDialog(modal, kind)) return;
    dialog = modal;
    button = Item(modal, 1505);
    // The dialog's own context comes first and eleven controls follow, which makes the twelve
    // values compared below.
    open.push_back(ZUgethelpcontext(modal));
    for (int id : {1507, 1505, 1506, 1516, 1517, 1519, 1558, 1522, IDOK, IDCANCEL, 1518})
      open.push_back(ZUgethelpcontext(Item(modal, id)));
    helpShown = Visible(modal, 1518);
    Click(modal, IDCANCEL);
  };
  // Help is switched off, which must hide button 1518. The button still has to carry the context
  // like the other controls.
  ZUnset(static_cast<int32_t>(w), ZUP_nNOHELP, 1);
  EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), IDCANCEL);
  EXPECT_EQ(open, std::vector<int32_t>(12, 320));
  EXPECT_FALSE(helpShown);
  EXPECT_FALSE(IsWindow(dialog));
  // The old handles are asked on purpose after the windows are gone, to show that the contexts
  // were removed with them.
  EXPECT_EQ(ZUgethelpcontext(dialog), 0);
  EXPECT_EQ(ZUgethelpcontext(button), 0);
}

TEST_F(TextExportDialogTest, HelpOpensTheChartsHelpFileAtTheTextExportContext) {
  HWND w = MakeGraph();
  ZUszset(static_cast<int32_t>(w), ZUP_szHELPFILE, "charts.hlp");
  // Takes down what the help callback receives. The count shows that one click asks for help once.
  struct Call {
    std::string file;
    UINT command = 0;
    uintptr_t data = 0;
    int calls = 0;
  } call;
  // The callback is a plain function pointer and cannot capture, so the record reaches it through
  // the user pointer.
  HostSetHelpCallback(
      [](HWND, LPCSTR file, UINT command, uintptr_t data, void* user) -> BOOL {
        auto* c = static_cast<Call*>(user);
        c->file = file ? file : "";
        c->command = command;
        c->data = data;
        ++c->calls;
        return TRUE;
      },
      &call);
  bool open = false;
  onModal = [&](HWND modal, UINT kind) {
    if (!IsTextDialog(modal, kind)) return;
    Click(modal, 1518);
    // Asking for help must leave the dialog open.
    open = IsWindowVisible(modal) != FALSE;
    Click(modal, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), IDCANCEL);
  // Taken back before the record it points to goes out of scope.
  HostSetHelpCallback(nullptr, nullptr);
  EXPECT_TRUE(open);
  EXPECT_EQ(call.calls, 1);
  EXPECT_EQ(call.file, "charts.hlp");
  EXPECT_EQ(call.command, static_cast<UINT>(HELP_CONTEXT));
  EXPECT_EQ(call.data, 320u);
}

TEST_F(TextExportDialogTest, CancelAndEscWriteNeitherClipboardNorFile) {
  HWND w = MakeGraph();
  const char* dir = std::getenv("ZU_TEST_TMP");
  const std::string file = std::string(dir && *dir ? dir : ".") + "/cancelled_text_export.txt";
  // A file left by an earlier run would make the check for a missing file fail for the wrong
  // reason.
  std::remove(file.c_str());
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Esc" : "Cancel");
    // A known text has to be there beforehand, as an untouched clipboard could not be told from an
    // emptied one otherwise.
    PutOnClipboard("kept");
    onModal = [&](HWND modal, UINT kind) {
      if (!IsTextDialog(modal, kind)) return;
      // Choices are changed before leaving, so Cancel and Esc have something to throw away.
      Click(modal, 1516);
      Click(modal, 1508);
      if (byKey) HostKeyStroke(VK_ESCAPE);
      else Click(modal, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), IDCANCEL);
    EXPECT_EQ(ClipboardText(), "kept");
    // The same callback serves this second launch, which names a file as its target instead of the
    // clipboard.
    EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), TRUE, file.c_str()), IDCANCEL);
    FILE* f = std::fopen(file.c_str(), "rb");
    EXPECT_EQ(f, nullptr);
    if (f) std::fclose(f);
  }
}

TEST_F(TextExportDialogTest, TabVisitsEachGroupOnceInReadingOrderAndWraps) {
  // The clicks end with the control that should have the focus, so its id has to be the first
  // stop. In the second case 1508 is clicked last for that reason. It also enables lists 1505 and
  // 1506, which then appear as stops of their own.
  struct Case {
    const char* name;
    std::vector<int> clicks;
    std::vector<int> stops;  // from the initial focus on
  };
  const Case cases[] = {
      {"as it opens", {}, {1507, 1510, 1526, 1517, 1558, 1521, IDOK, IDCANCEL, 1518}},
      {"Table, Selected Data and Data", {1516, 1509, 1508}, {1508, 1505, 1506, 1509, 1526, 1516, 1519, 1521, IDOK, IDCANCEL, 1518}},
  };
  HWND w = MakeGraph();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> forward, backward;
    onModal = [&](HWND modal, UINT kind) {
      if (!IsTextDialog(modal, kind)) return;
      for (int id : c.clicks) Click(modal, id);
      forward.push_back(GetDlgCtrlID(GetFocus()));
      // As many Tabs as there are stops lead back to the first one, which proves that the order
      // wraps.
      for (size_t i = 0; i < c.stops.size(); ++i) {
        HostKeyStroke(VK_TAB);
        forward.push_back(GetDlgCtrlID(GetFocus()));
      }
      // Shift is held down during the second round, so each Tab goes backwards. It has to be
      // released before the closing click.
      HostKey(VK_SHIFT, TRUE);
      backward.push_back(GetDlgCtrlID(GetFocus()));
      for (size_t i = 0; i < c.stops.size(); ++i) {
        HostKeyStroke(VK_TAB);
        backward.push_back(GetDlgCtrlID(GetFocus()));
      }
      HostKey(VK_SHIFT, FALSE);
      Click(modal, IDCANCEL);
    };
    EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), IDCANCEL);
    // For stops a, b, c the forward walk is a, b, c, a and the backward walk a, c, b, a. The loop
    // counts down through index 0, so the backward list ends on its first stop as well.
    std::vector<int> wantForward = c.stops, wantBackward{c.stops.front()};
    wantForward.push_back(c.stops.front());
    for (size_t i = c.stops.size(); i-- > 0;) wantBackward.push_back(c.stops[i]);
    EXPECT_EQ(forward, wantForward);
    EXPECT_EQ(backward, wantBackward);
  }
}

TEST_F(TextExportDialogTest, EachMnemonicReachesItsGroup) {
  struct Step {
    char letter;
    int focus;  // the checked button of the group the mnemonic names
  };
  // "&Select Subsets and Points" and "Export &Style" share S: the presses take turns.
  const Step steps[] = {{'W', 1510}, {'N', 1521}, {'S', 1507}, {'S', 1517}, {'S', 1507}};
  HWND w = MakeGraph();
  std::vector<int> seen;
  onModal = [&](HWND modal, UINT kind) {
    if (!IsTextDialog(modal, kind)) return;
    // The steps build on one another, since where a shared letter leads depends on where the focus
    // is. Changing their order changes the expected answers.
    for (const Step& st : steps) {
      // Alt has to be down when the letter arrives for it to count as a mnemonic, and up again
      // before the next step.
      HostKey(VK_MENU, TRUE);
      HostKeyStroke(static_cast<UINT>(st.letter));
      HostKey(VK_MENU, FALSE);
      seen.push_back(GetDlgCtrlID(GetFocus()));
    }
    Click(modal, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), IDCANCEL);
  std::vector<int> want;
  for (const Step& st : steps) want.push_back(st.focus);
  EXPECT_EQ(seen, want);
}

TEST_F(TextExportDialogTest, TheKeyboardAloneExportsLikeTheMouse) {
  // The style group's mnemonic reaches List, the arrow moves to Table, Space chooses it and
  // Enter presses Export.
  HWND w = MakeGraph();
  std::string byMouse, byKeys;
  // First run: the mouse chooses Table and exports. Its clipboard text is the standard for the
  // keyboard run.
  onModal = [&](HWND modal, UINT kind) {
    if (!IsTextDialog(modal, kind)) return;
    Click(modal, 1516);
    Click(modal, IDOK);
  };
  EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), 1);
  byMouse = ClipboardText();
  // Replaces the text from the mouse run, so that a keyboard run which exports nothing cannot pass
  // by finding the old text.
  PutOnClipboard("");
  bool tableChosen = false;
  onModal = [&](HWND modal, UINT kind) {
    if (!IsTextDialog(modal, kind)) return;
    HostKey(VK_MENU, TRUE);
    HostKeyStroke('S');
    HostKey(VK_MENU, FALSE);
    HostKeyStroke(VK_DOWN);
    HostKeyStroke(VK_SPACE);
    // Has to be read before Enter, which closes the dialog.
    tableChosen = On(modal, 1516);
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(ZUlaunchtextexport(static_cast<int32_t>(w), FALSE, nullptr), 1);
  byKeys = ClipboardText();
  EXPECT_TRUE(tableChosen);
  EXPECT_EQ(byKeys, byMouse);
}

}  // namespace zu::test
