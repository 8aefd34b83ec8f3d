// The chart's dialogs as a person uses them on a real X server (a private Xvfb, real clicks
// from xdotool): a click at the centre of every control, as its window rectangle gives it,
// must reach that control and make it answer; the export dialog writes a file by mouse alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/xloop.h"
#include "display/xserver.h"

namespace {

using zutest::RunFor;

constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
constexpr int kTabs = 0x3020;

std::string ClassOf(HWND h) {
  char cls[64] = {};
  GetClassName(h, cls, sizeof cls);
  return cls;
}

std::string TextOf(HWND h) {
  char text[256] = {};
  GetWindowText(h, text, sizeof text);
  return text;
}

UINT PageTemplate(HWND sheet) {
  HWND page = static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0));
  return page ? static_cast<UINT>(GetWindowLongPtr(page, GWLP_USERDATA)) : 0;
}

// A real click at a screen point (our screen is the X screen), answered by the loop while
// xdotool works; true when done() holds within two seconds after it.
bool ClickAt(int x, int y, const std::function<bool()>& done) {
  pid_t p = zutest::Spawn({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
  if (p < 0) return false;
  bool ended = false;
  zutest::RunUntil([&] { return ended || (ended = waitpid(p, nullptr, WNOHANG) == p); }, 10000);
  if (!ended) waitpid(p, nullptr, 0);
  const bool ok = zutest::RunUntil(done, 2000);
  RunFor(60);  // past the double-click time, so that the next click is a click of its own
  return ok;
}

POINT Centre(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool ClickCentre(HWND h, const std::function<bool()>& done) {
  const POINT c = Centre(h);
  return ClickAt(c.x, c.y, done);
}

bool Checked(HWND h) { return SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// What one control did; empty when it answered its click.
using Verdict = std::string;

// Modal loops opened by a click (a file dialog from Browse, the printer's setup), which the
// tests' hook closes again at once.
int g_opened = 0;

// Clicks the centre of a control of a page or dialog and checks the answer its kind gives.
// *clicked counts the controls that took part.
Verdict ClickControl(HWND c, int* clicked) {
  const std::string cls = ClassOf(c);
  const DWORD style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
  const int id = GetDlgCtrlID(c);
  auto focused = [c] { return GetFocus() == c; };
  if (cls == "Button") {
    switch (style & BS_TYPEMASK) {
      case BS_GROUPBOX: return {};
      case BS_AUTORADIOBUTTON:
        ++*clicked;
        return ClickCentre(c, [c] { return Checked(c); }) ? Verdict() : "the radio was not checked";
      case BS_AUTOCHECKBOX: {
        ++*clicked;
        const bool was = Checked(c);
        return ClickCentre(c, [c, was] { return Checked(c) != was; }) ? Verdict() : "the check box kept its state";
      }
      case BS_OWNERDRAW:  // a colour swatch: the click chooses it, and it takes the focus
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON: {
        ++*clicked;
        // A push button takes the focus, or opens the dialog it stands for.
        const int opened = g_opened;
        return ClickCentre(c, [&] { return focused() || g_opened > opened; }) ? Verdict()
                                                                              : "the button did not take the click";
      }
      default: return "a button of an unknown kind";
    }
  }
  if (cls == "Edit") {
    ++*clicked;
    // A read-only count hands its focus on to the scroll bar beside it.
    // The export dialog's file name opens the file dialog instead.
    const bool handsOn = (style & ES_READONLY) != 0;
    const int opened = g_opened;
    auto answered = [c, handsOn, opened] {
      HWND f = GetFocus();
      return f == c || (handsOn && f && GetParent(f) == GetParent(c) && ClassOf(f) == "ScrollBar") ||
             (handsOn && g_opened > opened);
    };
    return ClickCentre(c, answered) ? Verdict() : "the edit did not take the focus";
  }
  if (cls == "ListBox") {
    ++*clicked;
    const bool items = SendMessage(c, LB_GETCOUNT, 0, 0) > 0;
    const bool multi = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    // The first item, where a person would click a short list.
    RECT r{};
    GetWindowRect(c, &r);
    RECT item{};
    SendMessage(c, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    const POINT at = items ? POINT{r.left + 2 + (item.left + item.right) / 2, r.top + 2 + (item.top + item.bottom) / 2}
                           : Centre(c);
    const bool ok = ClickAt(at.x, at.y, [&] {
      if (!focused()) return false;
      if (!items) return true;
      return multi ? SendMessage(c, LB_GETSEL, 0, 0) > 0 : SendMessage(c, LB_GETCURSEL, 0, 0) == 0;
    });
    return ok ? Verdict() : "the list did not select the item clicked";
  }
  if (cls == "ComboBox") {
    ++*clicked;
    if (!ClickCentre(c, [c] { return SendMessage(c, CB_GETDROPPEDSTATE, 0, 0) != 0; }))
      return "the drop-down did not drop";
    const int count = static_cast<int>(SendMessage(c, CB_GETCOUNT, 0, 0));
    const int itemHeight = static_cast<int>(SendMessage(c, CB_GETITEMHEIGHT, 0, 0));
    // The dropped list: a window of its own beside the box, scrolled so that the current
    // item shows in its last row at most.
    HWND drop = 0;
    for (HWND k = GetWindow(GetParent(c), GW_CHILD); k; k = GetWindow(k, GW_HWNDNEXT))
      if (ClassOf(k) == "ComboLBox" && IsWindowVisible(k)) drop = k;
    if (!drop || itemHeight <= 0) return "no dropped list shows";
    RECT list{};
    GetWindowRect(drop, &list);
    const int rows = std::max(1, (list.bottom - list.top - 2) / itemHeight);
    const int cur = static_cast<int>(SendMessage(c, CB_GETCURSEL, 0, 0));
    const int top = std::clamp(cur - rows + 1, 0, std::max(count - rows, 0));
    const int row = cur - top == 0 && count > 1 ? 1 : 0;  // a row other than the current item
    const int want = top + row;
    const int y = list.top + 1 + row * itemHeight + itemHeight / 2;
    const bool chose = ClickAt((list.left + list.right) / 2, y, [c, want, count] {
      return SendMessage(c, CB_GETDROPPEDSTATE, 0, 0) == 0 && (count == 0 || SendMessage(c, CB_GETCURSEL, 0, 0) == want);
    });
    return chose ? Verdict() : "a click in the dropped list did not choose its item " + std::to_string(want);
  }
  if (cls == "ScrollBar") {
    int lo = 0, hi = 0;
    GetScrollRange(c, SB_CTL, &lo, &hi);
    if (hi <= lo) return {};  // nothing to scroll: the arrows have no answer to give
    ++*clicked;
    RECT r{};
    GetWindowRect(c, &r);
    const int arrow = r.bottom - r.top;  // square arrows at both ends
    const int mid = (r.top + r.bottom) / 2;
    SetScrollPos(c, SB_CTL, (lo + hi) / 2, TRUE);
    const int start = GetScrollPos(c, SB_CTL);
    if (!ClickAt(r.right - arrow / 2, mid, [c, start] { return GetScrollPos(c, SB_CTL) > start; }))
      return "the right arrow did not scroll";
    const int after = GetScrollPos(c, SB_CTL);
    if (!ClickAt(r.left + arrow / 2, mid, [c, after] { return GetScrollPos(c, SB_CTL) < after; }))
      return "the left arrow did not scroll";
    return {};
  }
  (void)id;
  return {};  // statics and icons have nothing to answer
}

// Every visible, enabled control of parent in creation order; the answers that were missing.
std::string ClickEveryControl(HWND parent, int* clicked, const std::vector<int>& skip = {}) {
  std::vector<HWND> controls;
  HWND c = GetWindow(parent, GW_CHILD);
  for (c = c ? GetWindow(c, GW_HWNDLAST) : 0; c; c = GetWindow(c, GW_HWNDPREV)) controls.push_back(c);
  std::ostringstream failures;
  for (HWND k : controls) {
    if (!IsWindow(k) || !IsWindowVisible(k) || !IsWindowEnabled(k)) continue;
    bool skipped = false;
    for (int id : skip) skipped = skipped || GetDlgCtrlID(k) == id;
    if (skipped) continue;
    const Verdict v = ClickControl(k, clicked);
    if (!v.empty()) failures << "control " << GetDlgCtrlID(k) << " \"" << TextOf(k) << "\": " << v << "; ";
  }
  return failures.str();
}

class XDialogs : public ::testing::Test {
 protected:
  // One server for the process: the library keeps its connection to the first display it
  // opens, so the page cases and the dialog cases share it; it ends with the process.
  static void SetUpTestSuite() {
    static std::unique_ptr<zutest::XServer> server(zutest::StartSuiteServer());
    server_ = server.get();
  }
  void SetUp() override {
    if (!server_ || server_->display().empty()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    if (!zutest::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_EQ(HostDisplayKind(), HOST_DISPLAY_X11);
  }
  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    for (int32_t h : charts_) DestroyWindow(static_cast<HWND>(h));
    HostPumpMessages();
  }
  // A chart in a top-level window of its own, on screen.
  int32_t Chart(int32_t type) {
    const RECT r{40, 40, 440, 340};
    const int32_t h = ZUcreate(type, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, &r, 0, 1);
    if (!h) return 0;
    charts_.push_back(h);
    ZUszset(h, ZUP_szMAINTITLE, "Quarterly Sales");
    ZUreinitialize(h);
    ZUresetimage(h, 0, 0);
    RunFor(150);
    return h;
  }

 public:
  // Runs drive on each modal loop that opens (nested ones too) while launch runs.
  static void OnModal(const std::function<void(HWND, UINT)>& drive, const std::function<void()>& launch) {
    static std::function<void(HWND, UINT)> current;
    current = drive;
    HostSetModalHook(
        [](HWND modal, UINT kind, void*) {
          RunFor(200);  // mapped and painted before a person would click
          current(modal, kind);
        },
        nullptr);
    launch();
    HostSetModalHook(nullptr, nullptr);
  }

 protected:
  static zutest::XServer* server_;
  std::vector<int32_t> charts_;
};
zutest::XServer* XDialogs::server_ = nullptr;

// The sheet's page of template page, opened by a real click on its tab; its controls clicked.
struct PageCase {
  const char* name;
  int32_t type;
  UINT page;
};

class XSheetPages : public XDialogs, public ::testing::WithParamInterface<PageCase> {};

TEST_P(XSheetPages, EveryControlOfThePageAnswersARealClickAtItsCentre) {
  const PageCase& c = GetParam();
  const int32_t chart = Chart(c.type);
  ASSERT_NE(chart, 0);
  std::string failures = "(the sheet did not open)";
  int clicked = 0;
  bool tabReached = false;
  OnModal(
      [&](HWND modal, UINT kind) {
        if (kind != HOST_MODAL_PROPERTYSHEET) {
          // A colour chooser from a double click, a message box: closed again.
          ++g_opened;
          HostEndModal(modal, IDCANCEL);
          return;
        }
        HWND tabs = GetDlgItem(modal, kTabs);
        const int n = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < n && !tabReached; ++i) {
          RECT tab{};
          SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
          MapWindowPoints(tabs, 0, reinterpret_cast<POINT*>(&tab), 2);
          const int before = static_cast<int>(SendMessage(tabs, TCM_GETCURSEL, 0, 0));
          // A click on a tab makes it the current one (and shows its page).
          const bool moved = ClickAt((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2, [&] {
            return SendMessage(tabs, TCM_GETCURSEL, 0, 0) == i;
          });
          if (!moved && before != i) {
            failures = "the tab " + std::to_string(i) + " did not take the click";
            HostEndModal(modal, IDCANCEL);
            return;
          }
          tabReached = PageTemplate(modal) == c.page;
        }
        if (!tabReached) {
          failures = "no tab shows the page";
          HostEndModal(modal, IDCANCEL);
          return;
        }
        HWND page = static_cast<HWND>(SendMessage(modal, kGetPage, 0, 0));
        failures = ClickEveryControl(page, &clicked);
        HostEndModal(modal, IDCANCEL);
      },
      [&] { ZUlaunchcustomize(chart); });
  EXPECT_TRUE(tabReached);
  EXPECT_EQ(failures, "");
  EXPECT_GT(clicked, 0);
}

const PageCase kPages[] = {
    {"GraphGeneral", ZUOT_GRAPH, 137}, {"GraphPlot", ZUOT_GRAPH, 138},   {"GraphSubsets", ZUOT_GRAPH, 139},
    {"GraphPoints", ZUOT_GRAPH, 140},  {"GraphAxis", ZUOT_GRAPH, 150},   {"GraphFont", ZUOT_GRAPH, 141},
    {"GraphColor", ZUOT_GRAPH, 142},   {"GraphStyle", ZUOT_GRAPH, 149},  {"PieGeneral", ZUOT_PIECHART, 143},
    {"PieSlices", ZUOT_PIECHART, 144}, {"ThreeDGeneral", ZUOT_SGRAPH3D, 146}, {"ThreeDMore", ZUOT_SGRAPH3D, 147},
};
INSTANTIATE_TEST_SUITE_P(Pages, XSheetPages, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

// A dialog of the chart opened by launch; every control clicked except those of skip, then
// those of last. Modal loops that a click opens are closed again.
std::string ClickDialog(UINT kind, const std::function<void()>& launch, const std::vector<int>& skip,
                        const std::vector<int>& last, int* clicked) {
  std::string failures = "(the dialog did not open)";
  int depth = 0;
  g_opened = 0;
  XDialogs::OnModal(
      [&](HWND modal, UINT k) {
        if (depth > 0 || k != kind) {
          ++g_opened;
          HostEndModal(modal, IDCANCEL);
          return;
        }
        ++depth;
        failures = ClickEveryControl(modal, clicked, skip);
        for (int id : last)
          if (HWND h = GetDlgItem(modal, id); h && IsWindowVisible(h) && IsWindowEnabled(h)) {
            const Verdict v = ClickControl(h, clicked);
            if (!v.empty()) failures += "control " + std::to_string(id) + ": " + v + "; ";
          }
        HostEndModal(modal, IDCANCEL);
        --depth;
      },
      launch);
  return failures;
}

TEST_F(XDialogs, EveryControlOfTheExportDialogAnswersARealClick) {
  const int32_t chart = Chart(ZUOT_GRAPH);
  ASSERT_NE(chart, 0);
  int clicked = 0;
  // Export and Cancel end it. The printer hides the size and the bitmap formats take the
  // units away: they come last, "Text / Data Only", which hides the size, at the very end.
  EXPECT_EQ(ClickDialog(HOST_MODAL_DIALOG, [&] { ZUlaunchexport(chart); }, {IDOK, IDCANCEL, 1026, 1501, 1504},
                        {1026, 1501, 1504}, &clicked),
            "");
  EXPECT_GE(clicked, 15);
  EXPECT_GT(g_opened, 0);  // Browse opened the file dialog
}

TEST_F(XDialogs, EveryControlOfThePrintDialogAnswersARealClick) {
  const int32_t chart = Chart(ZUOT_GRAPH);
  ASSERT_NE(chart, 0);
  // Subsets that scroll one at a time: the dialog offers to print them in turn.
  ZUnset(chart, ZUP_nSUBSETS, 4);
  ZUnset(chart, ZUP_nPOINTS, 6);
  ZUnset(chart, ZUP_nSCROLLINGSUBSETS, 1);
  ZUnset(chart, ZUP_nCUSTOMSCROLLINGSUBSETS, 1);
  ZUreinitialize(chart);
  ZUresetimage(chart, 0, 0);
  const HOSTPRINTER printer{"Office Printer", 2100, 2970, 300, 300, 2, DMORIENT_PORTRAIT};
  HostDefinePrinter(&printer);
  int clicked = 0;
  const SIZE size{10160, 7620};
  EXPECT_EQ(ClickDialog(HOST_MODAL_DIALOG, [&] { ZUlaunchprintdialog(chart, FALSE, &size); }, {IDOK, IDCANCEL}, {},
                        &clicked),
            "");
  HostRemovePrinter(printer.name);
  // The printer list, both revolve choices, the count beside them and its bar, Setup, Help.
  EXPECT_GE(clicked, 6);
}

TEST_F(XDialogs, EveryControlOfTheTextExportDialogAnswersARealClick) {
  const int32_t chart = Chart(ZUOT_GRAPH);
  ASSERT_NE(chart, 0);
  int clicked = 0;
  // "Selected Data" enables the two lists: it comes first, "All Data" after them.
  EXPECT_EQ(ClickDialog(HOST_MODAL_DIALOG, [&] { ZUlaunchtextexport(chart, FALSE, nullptr); }, {IDOK, IDCANCEL, 1507},
                        {1507}, &clicked),
            "");
  EXPECT_GE(clicked, 12);
}

// A click that ends the modal loop it lands in: xdotool works while the hook has returned
// and the loop runs; a guard ends the loop with 0 should the click be lost.
std::vector<pid_t> g_ending;
std::vector<UINT_PTR> g_guards;
void ClickToEnd(HWND h) {
  const POINT c = Centre(h);
  g_ending.push_back(zutest::Spawn({"xdotool", "mousemove", std::to_string(c.x), std::to_string(c.y), "click", "1"}));
  g_guards.push_back(SetTimer(0, 0, 20000, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(0, id);
    HostEndModal(HostGetModalWindow(), 0);
  }));
}
void AwaitEnding() {
  for (pid_t p : g_ending)
    if (p > 0) waitpid(p, nullptr, 0);
  for (UINT_PTR t : g_guards) KillTimer(0, t);
  g_ending.clear();
  g_guards.clear();
}

TEST_F(XDialogs, ARealClickOnMonochromeChecksItAndOkEndsTheSheetWithOne) {
  const int32_t chart = Chart(ZUOT_GRAPH);
  ASSERT_NE(chart, 0);
  bool checked = false;
  INT_PTR result = -1;
  OnModal(
      [&](HWND sheet, UINT kind) {
        if (kind != HOST_MODAL_PROPERTYSHEET) return;
        HWND page = static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0));
        HWND mono = GetDlgItem(page, 1102);
        checked = ClickCentre(mono, [mono] { return Checked(mono); });
        ClickToEnd(GetDlgItem(sheet, IDOK));
      },
      [&] { result = ZUlaunchcustomize(chart); });
  AwaitEnding();
  EXPECT_TRUE(checked);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ZUnget(chart, ZUP_nCUSTOMVIEWINGSTYLE), 1);  // the end user's choice
}

TEST_F(XDialogs, TheExportDialogDrivenByTheMouseAloneWritesABitmapFile) {
  const int32_t chart = Chart(ZUOT_GRAPH);
  ASSERT_NE(chart, 0);
  // The save-file dialog lists the working folder: one of our own, holding a bitmap to replace.
  char before[PATH_MAX] = {};
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  const std::string dir = zutest::Tmp("export");
  mkdir(dir.c_str(), 0755);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  std::ofstream(dir + "/chart.bmp") << "old";
  bool fileChosen = false;
  std::string steps;
  OnModal(
      [&](HWND modal, UINT kind) {
        if (kind == HOST_MODAL_COMMONDIALOG) {
          // The file list shows chart.bmp: a click on it names it, Save takes it.
          HWND files = GetDlgItem(modal, 1120);
          RECT r{}, item{};
          GetWindowRect(files, &r);
          SendMessage(files, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
          HWND name = GetDlgItem(modal, 1152);
          fileChosen = ClickAt(r.left + 2 + (item.left + item.right) / 2, r.top + 2 + (item.top + item.bottom) / 2,
                               [name] { return TextOf(name) == "chart.bmp"; });
          ClickToEnd(GetDlgItem(modal, IDOK));  // Save
          return;
        }
        if (kind != HOST_MODAL_DIALOG) return;
        for (int id : {1501, 1025, 1030}) {  // BMP, File, Browse
          HWND h = GetDlgItem(modal, id);
          const bool ok = ClickCentre(h, [h, id] { return id == 1030 || Checked(h); });
          steps += std::to_string(id) + (ok ? " ok; " : " missed; ");
        }
        const std::string shown = TextOf(GetDlgItem(modal, 1027));
        steps += "file " + shown + "; ";
        ClickToEnd(GetDlgItem(modal, IDOK));  // Export
      },
      [&] { EXPECT_EQ(ZUlaunchexport(chart), 1); });
  AwaitEnding();
  EXPECT_EQ(chdir(before), 0);
  EXPECT_TRUE(fileChosen);
  EXPECT_EQ(steps, "1501 ok; 1025 ok; 1030 ok; file " + dir + "/chart.bmp; ");
  std::ifstream in(dir + "/chart.bmp", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
}

}  // namespace
