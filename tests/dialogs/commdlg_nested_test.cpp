// The common dialogs inside the chart's dialogs, driven as a person drives them: Browse in the
// export dialog opens the save-file dialog, a double-clicked swatch opens the colour chooser,
// Setup in the print dialog opens the printer setup. The effects are read back through the
// written file, the properties and the printed PDF.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "interface/chartwindow_fixture.h"

namespace zu::test {
namespace {

// Each test puts a callback in onModal and then calls a ZUlaunch function, which returns after the
// dialogs have been answered. The callback runs for the chart's dialog, and the click in it that
// opens a common dialog enters the same callback again before that click returns. Locals captured
// by reference therefore carry the outer dialog's window into the inner run and the observations
// out to the checks. Code after such a click can rely on the common dialog being closed, so the
// order of the clicks matters.
constexpr UINT kGetPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND

// The zeroed buffer makes a window without text come back as an empty string; text beyond 1023
// characters is cut.
std::string TextOf(HWND h) {
  char buffer[1024] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

// The process id keeps test processes that run at the same time apart, as in "./browse_4711". An
// unset or empty ZU_TEST_TMP means the current directory, and a directory that exists already is
// simply used again.
std::string TmpDir(const char* name) {
  const char* tmp = std::getenv("ZU_TEST_TMP");
  std::string dir = std::string(tmp && *tmp ? tmp : ".") + "/" + name + "_" + std::to_string(getpid());
  mkdir(dir.c_str(), 0755);
  return dir;
}

// A failed ASSERT leaves this helper alone, so the callback that called it goes on with its next
// click.
void Click(HWND parent, int id) {
  HWND h = GetDlgItem(parent, id);
  ASSERT_NE(h, 0u) << id;
  HostClick(h, 0, 4, 4);
}

// The menu key stays down around the stroke, so the letter arrives as a mnemonic and not as typed
// text.
void Alt(UINT key) {
  HostKey(VK_MENU, TRUE);
  HostKeyStroke(key);
  HostKey(VK_MENU, FALSE);
}

// Reads at most n bytes in binary mode and shrinks the string to what was read, so a short file
// gives a short string and one that cannot be opened gives an empty string.
std::string Read(const std::string& path, size_t n) {
  std::string out(n, '\0');
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::string();
  out.resize(std::fread(out.data(), 1, n, f));
  std::fclose(f);
  return out;
}

using CommonDialogRuns = ChartWindowTest;

}  // namespace

// Three rows type a name without its extension and expect the dialog to add it: ".../chart_bmp"
// must become ".../chart_bmp.bmp", both in the export dialog's name field and on disk. The fourth
// cancels the save dialog and expects the field to stay empty.
TEST_F(CommonDialogRuns, BrowseChoosesTheFileTheExportWrites) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  // The third row clicks the JPEG format, so it has to be allowed before the export dialog opens.
  ZUnset(h, ZUP_nALLOWJPEGEXPORT, 1);
  const std::string dir = TmpDir("browse");
  struct Case {
    int format;
    const char* ext;
    const char* filter;
    const char* magic;  // the written file's first bytes; null: the save dialog is cancelled
    int opener;         // Browse, or the file-name edit, whose focus runs Browse
  } cases[] = {
      {1500, "wmf", "MetaFiles (*.wmf;*.mfp)|*.wmf;*.mfp|All Files (*.*)|*.*||", "\xD7\xCD\xC6\x9A", 1030},
      {1501, "bmp", "Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|All Files (*.*)|*.*||", "BM", 1027},
      {1502, "jpg", "JPEGS (*.jpg)|*.jpg|All Files (*.*)|*.*||", "\xFF\xD8", 1030},
      {1504, "dat", "Data Files (*.dat;*.txt)|*.dat;*.txt|All Files (*.*)|*.*||", nullptr, 1027},
  };
  for (const Case& c : cases) {
    const std::string base = dir + "/chart_" + c.ext;
    // Made anew for each row, so that what an earlier row saw cannot satisfy this row's checks.
    HOSTCOMMONDIALOG request{};
    std::string filter, ext, nameShown;
    HWND exportDialog = 0;
    bool exportDisabled = false;
    // Entered twice for a row: for the export dialog, and from within its click on c.opener for
    // the save dialog.
    onModal = [&](HWND modal, UINT kind) {
      if (kind == HOST_MODAL_COMMONDIALOG) {
        ASSERT_TRUE(HostGetCommonDialog(modal, &request));
        filter = request.filter;
        ext = request.defExt;
        exportDisabled = !IsWindowEnabled(exportDialog);
        if (!c.magic) {
          Click(modal, IDCANCEL);
          return;
        }
        // HostTypeText takes no window, so the click has to put the focus into the name field
        // first.
        Click(modal, 1152);
        HostTypeText(base.c_str());
        HostKeyStroke(VK_RETURN);
        return;
      }
      // A dialog other than the export dialog is closed at once and not driven with clicks meant
      // for different controls.
      if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 127) {
        HostEndModal(modal, IDCANCEL);
        return;
      }
      // Stored before the opener is clicked, because the nested run asks whether this window is
      // disabled.
      exportDialog = modal;
      Click(modal, c.format);
      Click(modal, 1025);  // File
      Click(modal, c.opener);
      // The save dialog is finished when the opener's click returns, so the field already shows
      // its outcome.
      nameShown = TextOf(GetDlgItem(modal, 1027));
      if (c.magic) Click(modal, IDOK);
      else Click(modal, IDCANCEL);
    };
    ZUlaunchexport(h);
    EXPECT_EQ(request.kind, static_cast<UINT>(HOST_COMMONDIALOG_SAVEFILE)) << c.ext;
    EXPECT_EQ(request.owner, exportDialog) << c.ext;
    EXPECT_TRUE(exportDisabled) << c.ext;
    EXPECT_EQ(filter, c.filter);
    EXPECT_EQ(ext, c.ext);
    if (!c.magic) {
      EXPECT_EQ(nameShown, "") << c.ext;  // cancelled: no name
      continue;
    }
    const std::string path = base + "." + c.ext;
    EXPECT_EQ(nameShown, path);
    // Reads just as many bytes as the expected start has, two for "BM" and four for the metafile,
    // so the comparison covers the beginning of the file alone.
    EXPECT_EQ(Read(path, std::string(c.magic).size()), c.magic) << path;
  }
}

// The first row accepts RGB(12, 34, 56) in the chooser, the second leaves it with Escape. Both use
// one chart, so the colour before is read again for each row.
TEST_F(CommonDialogRuns, ADoubleClickedSwatchTakesTheChosenColour) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  RBaseEnt* o = Object(w);
  ZUnset(h, ZUP_nVIEWINGSTYLE, 0);
  ZUreinitializecustoms(h);
  struct Case {
    bool ok;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    const COLORREF before = o->m_crColorPagePalette[3];
    const COLORREF chosen = RGB(12, 34, 56);
    HOSTCOMMONDIALOG request{};
    HWND page = 0, sheet = 0;
    bool sheetDisabled = false;
    onModal = [&](HWND modal, UINT kind) {
      if (kind == HOST_MODAL_COMMONDIALOG) {
        ASSERT_TRUE(HostGetCommonDialog(modal, &request));
        sheetDisabled = !IsWindowEnabled(sheet);
        if (!c.ok) {
          HostKeyStroke(VK_ESCAPE);
          return;
        }
        // Each mnemonic moves the focus to one field before its digits are typed; the values are
        // the three parts of the chosen colour.
        for (auto [key, text] : {std::pair<UINT, const char*>{'R', "12"}, {'G', "34"}, {'U', "56"}}) {
          Alt(key);
          HostTypeText(text);
        }
        const char* tmp = std::getenv("ZU_TEST_TMP");
        HostCaptureWindowPNG(modal, (std::string(tmp ? tmp : ".") + "/swatch_chooser.png").c_str());
        HostKeyStroke(VK_RETURN);
        return;
      }
      // The nested run for the chooser tests whether the sheet is disabled, so the handle is
      // stored before the clicks that open it.
      sheet = modal;
      // The Color tab, "Graph Background", then a double click on the fourth swatch.
      // Sixteen points across the tab strip reach each of up to eight tabs.
      HWND tabs = GetDlgItem(sheet, 0x3020);
      RECT rc;
      GetClientRect(tabs, &rc);
      // With a strip 320 wide the clicks fall at 10, 30, 50 and so on up to 310. After each click
      // the sheet is asked for its current page, and the search ends at template 142.
      for (int i = 0; i < 16; ++i) {
        HostClick(tabs, 0, i * (rc.right / 16) + rc.right / 32, 8);
        page = static_cast<HWND>(SendMessage(sheet, kGetPage, 0, 0));
        if (GetWindowLongPtr(page, GWLP_USERDATA) == 142) break;
      }
      ASSERT_EQ(GetWindowLongPtr(page, GWLP_USERDATA), 142);
      // The attribute is picked before the swatch, since a swatch click applies its colour to the
      // chosen attribute.
      Click(page, 205);
      HWND swatch = GetDlgItem(page, 406);
      HostClick(swatch, 0, 4, 4);
      // The second click at the same spot completes the double click and returns when the chooser
      // has closed; the sheet's OK comes after that.
      HostClick(swatch, 0, 4, 4);
      Click(sheet, IDOK);
    };
    // The sheet is closed by its own OK in both rows, so IDOK comes back even when the chooser was
    // cancelled.
    EXPECT_EQ(ZUlaunchcustomize(h), IDOK);
    EXPECT_EQ(request.kind, static_cast<UINT>(HOST_COMMONDIALOG_COLOR));
    EXPECT_EQ(request.owner, page);  // the page owns the chooser: the sheet waits
    EXPECT_TRUE(sheetDisabled);
    EXPECT_EQ(request.color, before);
    const COLORREF expected = c.ok ? chosen : before;
    EXPECT_EQ(o->m_crColorPagePalette[3], expected) << c.ok;
    // The first click gave the attribute the old colour, the chooser's OK the new one.
    EXPECT_EQ(o->m_crCustomGraphBackColor, expected) << c.ok;
  }
}

// Both rows make the same changes in the printer setup, but the second cancels them. It must then
// show Portrait and Letter again, although the first row printed the same chart in Landscape on
// A4.
TEST_F(CommonDialogRuns, SetupChangesThePrintersSettingsForThePrintedPage) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  const std::string dir = TmpDir("setup");
  ZUnset(h, ZUP_nPRINTORIENTATION, ZUPO_PORTRAIT);  // the dialog starts in portrait
  HostSetPrintDirectory(dir.c_str());
  struct Case {
    bool ok;
    const char* orientation;
    const char* paper;
    bool wide;  // the printed page is wider than tall
  } cases[] = {{true, "Landscape", "A4", true}, {false, "Portrait", "Letter", false}};
  for (const Case& c : cases) {
    HOSTCOMMONDIALOG request{};
    std::string printer, orientation, paper;
    HWND printDialog = 0;
    onModal = [&](HWND modal, UINT kind) {
      if (kind == HOST_MODAL_COMMONDIALOG) {
        ASSERT_TRUE(HostGetCommonDialog(modal, &request));
        printer = request.printer;
        Click(modal, 1057);  // Landscape
        HWND papers = GetDlgItem(modal, 1137);
        SetFocus(papers);
        // Steps down until the box shows A4; ten steps bound the search if the paper is not in the
        // list.
        for (int i = 0; i < 10 && TextOf(papers) != "A4"; ++i) HostKeyStroke(VK_DOWN);
        Click(modal, c.ok ? IDOK : IDCANCEL);
        return;
      }
      if (GetWindowLongPtr(modal, GWLP_USERDATA) != 130) return;
      printDialog = modal;
      Click(modal, 1071);  // Setup
      // Setup's click returns after the printer setup has closed, so these two texts show what the
      // print dialog took over from it.
      orientation = TextOf(GetDlgItem(modal, 1079));
      paper = TextOf(GetDlgItem(modal, 1080));
      Click(modal, IDOK);
    };
    // The size is the same in both rows, so the different page shapes come from the printer setup.
    const SIZE size{10160, 7620};
    EXPECT_EQ(ZUlaunchprintdialog(h, TRUE, &size), 1);
    EXPECT_EQ(request.kind, static_cast<UINT>(HOST_COMMONDIALOG_PRINTSETUP));
    EXPECT_EQ(request.owner, printDialog);
    EXPECT_EQ(request.flags, static_cast<DWORD>(DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER));
    EXPECT_FALSE(printer.empty());
    EXPECT_EQ(orientation, c.orientation);
    EXPECT_EQ(paper, c.paper);
    char path[1024] = {};
    ASSERT_GT(HostGetPrintOutput(path, sizeof path), 0);
    // The page box of the PDF: "/MediaBox [ 0 0 W H ]".
    const std::string pdf = Read(path, 1 << 20);
    const size_t at = pdf.find("/MediaBox");
    ASSERT_NE(at, std::string::npos) << path;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(pdf.c_str() + at, "/MediaBox [ %lf %lf %lf %lf", &x0, &y0, &x1, &y1), 4);
    // PDF units are 1/72 inch. A4 across is about 842 by 595, which is wide; Letter upright is 612
    // by 792, which is not.
    EXPECT_EQ(x1 - x0 > y1 - y0, c.wide) << x1 << " x " << y1;
    if (c.ok) { EXPECT_NEAR(x1 - x0, 842, 1); }  // A4 across
    else EXPECT_NEAR(x1 - x0, 612, 1);  // Letter
  }
  // Ends the redirection, so that later prints do not go to this test's directory.
  HostSetPrintDirectory(nullptr);
}

// Twelve subsets at two a graph make six graphs, so the count starts at 5, the graphs after the
// current one. The last row leaves it at 3 and expects 1 + 3 = 4 pages.
TEST_F(CommonDialogRuns, TheRevolveScrollBarSetsHowManyGraphsFollow) {
  const std::string dir = TmpDir("revolve");
  HostSetPrintDirectory(dir.c_str());
  struct Case {
    const char* name;
    int scrolling;      // subsets per page; 0: no scrolling, no revolve offer
    bool revolve;       // check "Print from current graph and revolve"
    int sheets;         // pages of the PDF
  } cases[] = {
      {"no scrolling subsets", 0, false, 1},
      {"current graph", 2, false, 1},
      {"revolve three more", 2, true, 4},
  };
  for (const Case& c : cases) {
    HWND w = MakeChart(ZUOT_GRAPH);
    ASSERT_NE(w, 0u);
    const int32_t h = static_cast<int32_t>(w);
    ZUnset(h, ZUP_nSUBSETS, 12);
    ZUnset(h, ZUP_nPOINTS, 4);
    if (c.scrolling) ZUnset(h, ZUP_nSCROLLINGSUBSETS, c.scrolling);
    ZUreinitialize(h);
    std::vector<std::string> counts;
    bool groupShown = false, countEnabledFirst = true;
    onModal = [&](HWND modal, UINT kind) {
      if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 130) return;
      HWND bar = GetDlgItem(modal, 1537);
      ASSERT_NE(bar, 0u);
      groupShown = IsWindowVisible(bar) && IsWindowVisible(GetDlgItem(modal, 1532));
      // Read before radio 1532 is clicked, to catch the state the dialog opens with.
      countEnabledFirst = IsWindowEnabled(bar) != FALSE;
      if (!groupShown) {
        Click(modal, IDOK);
        return;
      }
      counts.push_back(TextOf(GetDlgItem(modal, 1533)));
      Click(modal, 1532);
      HostClick(bar, 0, 2, 8);  // the left arrow, twice
      HostClick(bar, 0, 2, 8);
      counts.push_back(TextOf(GetDlgItem(modal, 1533)));
      RECT rc;
      GetClientRect(bar, &rc);
      HostClick(bar, 0, rc.right - 2, 8);  // the right arrow
      counts.push_back(TextOf(GetDlgItem(modal, 1533)));
      // The stroke names no window; it reaches the bar through the focus left by the arrow clicks.
      HostKeyStroke(VK_HOME);
      counts.push_back(TextOf(GetDlgItem(modal, 1533)));
      HostKeyStroke(VK_END);
      HostKeyStroke(VK_LEFT);
      HostKeyStroke(VK_LEFT);
      counts.push_back(TextOf(GetDlgItem(modal, 1533)));
      // Goes back to the current graph with the count still at 3, so a single page shows that the
      // count is ignored then.
      if (!c.revolve) Click(modal, 1531);
      const char* tmp = std::getenv("ZU_TEST_TMP");
      HostPumpMessages();
      HostCaptureWindowPNG(modal, (std::string(tmp ? tmp : ".") + "/print_revolve.png").c_str());
      Click(modal, IDOK);
    };
    const SIZE size{10160, 7620};
    EXPECT_EQ(ZUlaunchprintdialog(h, TRUE, &size), 1) << c.name;
    EXPECT_EQ(groupShown, c.scrolling != 0) << c.name;
    if (c.scrolling) {
      EXPECT_FALSE(countEnabledFirst) << c.name;  // "Print current graph." comes checked
      // From 5, two steps left give 3 and one right gives 4; Home gives 1; End and two steps left
      // give 3 again.
      EXPECT_EQ(counts, (std::vector<std::string>{"5", "3", "4", "1", "3"})) << c.name;
    }
    char path[1024] = {};
    ASSERT_GT(HostGetPrintOutput(path, sizeof path), 0);
    const std::string pdf = Read(path, 1 << 22);
    const size_t at = pdf.find("/Type /Pages");
    ASSERT_NE(at, std::string::npos) << path;
    const size_t count = pdf.find("/Count ", at);
    ASSERT_NE(count, std::string::npos);
    // The number starts 7 characters on, the length of "/Count ". Searching from the page tree's
    // own entry keeps an earlier count elsewhere in the file from being read.
    EXPECT_EQ(std::atoi(pdf.c_str() + count + 7), c.sheets) << c.name;
    ZUdestroy(h);
  }
  HostSetPrintDirectory(nullptr);
}

}  // namespace zu::test
