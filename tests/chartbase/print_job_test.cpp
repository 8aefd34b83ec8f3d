// The print routine on the layer's printers: the sheet geometry, the PDF it writes (pages,
// size, where the image lands), subset paging, cancel through the progress window, refused
// devices, failing printers and the state put back afterwards.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_gdi.h>
#include <zodorodu_host.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chartbase/Printing.h"
#include "chartbase/RBaseEnt.h"
#include "chartbase/dialogfactory.h"
#include "platform/user/user.h"

#include "gdi/files_tools.h"

namespace {

std::string TempDir(const char* name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : std::string(ZU_BINARY_DIR) + "/testtmp";
  base += std::string("/") + name;
  std::string cmd = "rm -rf '" + base + "' && mkdir -p '" + base + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return base;
}

// The command's standard output; an outside program that fails fails the test with its
// stderr.
std::string Shell(const std::string& cmd) {
  int status = 0;
  std::string out = zu::test::RunTool(cmd, &status);
  EXPECT_EQ(status, 0) << zu::test::ToolFailure(cmd);
  return out;
}

std::string PdfField(const std::string& pdf, const char* field) {
  const std::string info = Shell("pdfinfo '" + pdf + "'");
  const size_t at = info.find(std::string(field) + ":");
  if (at == std::string::npos) return "";
  size_t start = info.find_first_not_of(' ', at + std::strlen(field) + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// The bounding box of the dark pixels of page 1 rendered at the printer's resolution, as
// "left top right bottom" (inclusive), through pdftoppm's PGM output.
std::string DarkBox(const std::string& pdf, int dpi, int page = 1) {
  const std::string pgm = pdf + "." + std::to_string(page) + ".pgm";
  Shell("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
      std::to_string(page) + " -singlefile '" + pdf + "' '" + pdf + "." + std::to_string(page) + "'");
  FILE* f = std::fopen(pgm.c_str(), "rb");
  if (!f) return "no image";
  int w = 0, h = 0, maxv = 0;
  if (std::fscanf(f, "P5 %d %d %d", &w, &h, &maxv) != 3) {
    std::fclose(f);
    return "bad image";
  }
  std::fgetc(f);
  std::vector<unsigned char> px(static_cast<size_t>(w) * h);
  const size_t got = std::fread(px.data(), 1, px.size(), f);
  std::fclose(f);
  if (got != px.size()) return "short image";
  int l = w, t = h, r = -1, b = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px[static_cast<size_t>(y) * w + x] < 128) {
        l = std::min(l, x);
        t = std::min(t, y);
        r = std::max(r, x);
        b = std::max(b, y);
      }
  if (r < 0) return "blank";
  return std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) + " " + std::to_string(b);
}

// The progress window (or its focused button) has the focus while the job runs: a person
// clicks its "Cancel Printing".
void ClickCancelPrinting() {
  HWND focus = ::GetFocus();
  HWND dialog = ::GetDlgCtrlID(focus) == IDCANCEL ? ::GetParent(focus) : focus;
  HostClick(::GetDlgItem(dialog, IDCANCEL), 0, 4, 4);
}

// A chart whose export image is a black square over the whole image, and which records
// the subset page of each sheet it builds.
class PrintChart : public RBaseEnt {
 public:
  BOOL ResetImage(int action, int cx, int cy) override {
    if (action == kResetExport) {
      sheets.push_back(m_nSubsetScrollPos);
      // The progress window has the focus while the job runs and counts the pages.
      char page[16] = "";
      HWND focus = ::GetFocus();
      HWND progress = ::GetDlgCtrlID(focus) == IDCANCEL ? ::GetParent(focus) : focus;
      if (HWND number = ::GetDlgItem(progress, 1539)) ::GetWindowText(number, page, sizeof page);
      pageTexts.push_back(page);
      if (m_hNotifyWnd && ::IsWindow(m_hNotifyWnd)) notifyEnabledAtSheet.push_back(::IsWindowEnabled(m_hNotifyWnd) != 0);
      if (m_hWnd) {
        enabledAtSheet.push_back(::IsWindowEnabled(m_hWnd) != 0);
        barAtSheet.push_back(::GetScrollPos(m_hWnd, SB_VERT));
      }
      sizes.push_back({cx, cy});
      HDC dc = CreateMetaFile(nullptr);
      SetWindowOrgEx(dc, 0, 0, nullptr);
      SetWindowExtEx(dc, 5000, 5000, nullptr);
      SelectObject(dc, GetStockObject(BLACK_BRUSH));
      SelectObject(dc, GetStockObject(BLACK_PEN));
      const int over = overdraw ? 1000 : 0;
      Rectangle(dc, -over, -over, 5000 + over, 5000 + over);
      if (m_hExportMeta) DeleteMetaFile(m_hExportMeta);
      m_hExportMeta = CloseMetaFile(dc);
      if (cancelAtSheet >= 0 && static_cast<int>(sheets.size()) == cancelAtSheet + 1)
        ClickCancelPrinting();
    } else if (action == kResetTotal) {
      ++screenRebuilds;
    }
    return TRUE;
  }
  int RandomSubsetCount() const override { return randomSubsets; }

  std::vector<int> sheets;
  std::vector<std::pair<int, int>> sizes;
  std::vector<bool> enabledAtSheet;
  std::vector<bool> notifyEnabledAtSheet;
  std::vector<std::string> pageTexts;
  std::vector<int> barAtSheet;
  int screenRebuilds = 0;
  int cancelAtSheet = -1;
  int randomSubsets = 0;
  bool overdraw = false;  // draws beyond the image: the clip must cut it
};

struct Hook {
  std::string printer;     // chosen in the print dialog; empty keeps the default
  int printMode = 0;       // 1: one sheet per subset page
  bool answer = true;
  int dialogs = 0;
  int revolveAllowed = -1, revolveMaximum = -1;
  std::vector<std::string> boxes;  // texts of the message boxes seen
  bool chartEnabledInJob = true;
};

void DrivePrint(HWND modal, UINT kind, void* user) {
  auto* h = static_cast<Hook*>(user);
  if (kind == HOST_MODAL_MESSAGEBOX) {
    char text[512];
    GetWindowText(GetDlgItem(modal, 0xFFFF), text, sizeof text);
    h->boxes.push_back(text);
    return;
  }
  if (GetWindowLongPtr(modal, GWLP_USERDATA) != 130) return;
  ++h->dialogs;
  if (auto* dlg = dynamic_cast<CPrintDlg*>(CWnd::FromHandlePermanent(modal))) {
    h->revolveAllowed = dlg->RevolveAllowed();
    h->revolveMaximum = dlg->RevolveMaximum();
  }
  if (!h->answer) return;
  // As a person would: pick the printer by name and the revolve option, then OK.
  if (!h->printer.empty()) SetWindowText(GetDlgItem(modal, 1067), h->printer.c_str());
  SetWindowText(GetDlgItem(modal, 1531), h->printMode ? "0" : "1");
  SetWindowText(GetDlgItem(modal, 1532), h->printMode ? "1" : "0");
  SendMessage(modal, WM_COMMAND, IDOK, 0);
}

// The image starts at (x, y) and spans width x height dots; the rasterized edge may reach
// one dot further.
void ExpectBox(const std::string& box, int x, int y, int width, int height) {
  int l = 0, t = 0, r = 0, b = 0;
  ASSERT_EQ(std::sscanf(box.c_str(), "%d %d %d %d", &l, &t, &r, &b), 4) << box;
  EXPECT_EQ(l, x);
  EXPECT_EQ(t, y);
  EXPECT_NEAR(r, x + width - 1, 1);
  EXPECT_NEAR(b, y + height - 1, 1);
}

// The progress window the dialogs give the print routine, reduced to what the routine
// relies on: the page number it advances and the Cancel that stops the job.
class ProgressWindow : public CDialog {
 public:
  explicit ProgressWindow(CWnd* parent) : CDialog(133, parent) { Create(133, parent); }

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CreateWindowEx(0, "Static", "1", WS_CHILD | WS_VISIBLE, 10, 10, 60, 16, m_hWnd, static_cast<HMENU>(1539u), 0,
                   nullptr);
    CreateWindowEx(0, "Button", "Cancel Printing", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 100, 24, m_hWnd,
                   static_cast<HMENU>(static_cast<UINT>(IDCANCEL)), 0, nullptr);
    return TRUE;
  }
  void OnCancel() override { g_bPrintCancelled = 1; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ZUWM_NEXTPAGE) {
      char text[16] = {};
      ::GetWindowText(::GetDlgItem(m_hWnd, 1539), text, sizeof text);
      ::SetWindowText(::GetDlgItem(m_hWnd, 1539), std::to_string(std::atoi(text) + 1).c_str());
      return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }
};

std::unique_ptr<CDialog> MakeProgressWindow(const char*, CWnd* parent) {
  return std::make_unique<ProgressWindow>(parent);
}

class PrintJob : public ::testing::Test {
 protected:
  void SetUp() override {
    zu::chartbase::DialogFactory factory = zu::chartbase::GetDialogFactory();
    saved_ = factory;
    factory.progressDialog = &MakeProgressWindow;
    zu::chartbase::SetDialogFactory(factory);
    dir_ = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    HostSetPrintDirectory(dir_.c_str());
    chart_ = std::make_unique<PrintChart>();
    chart_->m_szMainTitle = "Sales";
    HostSetModalHook(DrivePrint, &hook_);
  }
  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    HostSetPrintDirectory(nullptr);
    HostRemovePrinter("Test Plotter");
    HostRemovePrinter("Test A4 600");
    chart_.reset();
    zu::chartbase::SetDialogFactory(saved_);
    zu::user::ResetForTests();
  }
  std::string Output() {
    char path[1024];
    HostGetPrintOutput(path, sizeof path);
    return path;
  }
  int FilesInDir() { return std::atoi(Shell("ls -A '" + dir_ + "' | wc -l").c_str()); }

  std::string dir_;
  std::unique_ptr<PrintChart> chart_;
  Hook hook_;
  zu::chartbase::DialogFactory saved_;
};

TEST(PrintGeometry, FullPageMarginsAndGivenSizesCentred) {
  struct Case {
    const char* name;
    int horz, vert, dpiX, dpiY;
    bool full;
    int cx, cy;
    zu::chartbase::SheetRect expected;
  } cases[] = {
      // The single-precision 2 % makes 4800 x 6600 dots margins 95 and 131.
      {"full page 4800 x 6600", 4800, 6600, 600, 600, true, 0, 0, {95, 131, 4610, 6338}},
      {"full page letter 300 dpi", 2550, 3300, 300, 300, true, 0, 0, {50, 65, 2450, 3170}},
      {"4 x 3 inches at 600 dpi", 4800, 6600, 600, 600, false, 10160, 7620, {1200, 2400, 2400, 1800}},
      {"larger than the page", 2550, 3300, 300, 300, false, 30000, 10000, {-496, 1059, 3543, 1181}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = zu::chartbase::SheetGeometry(c.horz, c.vert, c.dpiX, c.dpiY, c.full, c.cx, c.cy);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
  }
}

TEST(PrintGeometry, SizeChecks) {
  struct Case {
    int cx, cy, id;
  } cases[] = {{0, 1000, 50005},   {1000, 0, 50005}, {1000, 3010, 50006}, {10010, 1000, 50006},
               {1000, 3000, 0},    {10000, 1000, 0}, {-1000, 1000, 50006}, {2540, 2540, 0},
               {1000, -1000, 50006}, {-5000, -5000, 50006}};
  for (const Case& c : cases)
    EXPECT_EQ(zu::chartbase::CheckPrintSize(c.cx, c.cy), c.id) << c.cx << " x " << c.cy;
  // Without dialogs a zero width is an aspect fault, a zero height a dimension fault.
  EXPECT_EQ(zu::chartbase::CheckPrintSize(0, 1000, true), 50006);
  EXPECT_EQ(zu::chartbase::CheckPrintSize(1000, 0, true), 50005);
}

TEST_F(PrintJob, FullPageOnTheFilePrinterGivesOneLetterPageWithTwoPercentMargins) {
  chart_->m_nPrintOrientation = 2;  // portrait (the stored default is landscape)
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(hook_.dialogs, 1);
  const std::string pdf = Output();
  EXPECT_EQ(pdf, dir_ + "/Sales.pdf");
  EXPECT_EQ(PdfField(pdf, "Pages"), "1");
  EXPECT_EQ(PdfField(pdf, "Page size"), "612 x 792 pts (letter)");
  ASSERT_EQ(chart_->sizes.size(), 1u);
  EXPECT_EQ(chart_->sizes[0], std::make_pair(2450, 3170));
  ExpectBox(DarkBox(pdf, 300), 50, 65, 2450, 3170);
  EXPECT_EQ(chart_->m_hExportMeta, 0u);
  EXPECT_EQ(chart_->screenRebuilds, 1);
}

TEST_F(PrintJob, GivenSizeIsCentredAtThePrintersResolution) {
  HOSTPRINTER a4{"Test A4 600", 2100, 2970, 600, 600, 2, DMORIENT_PORTRAIT};
  ASSERT_TRUE(HostDefinePrinter(&a4));
  hook_.printer = "Test A4 600";
  chart_->m_nPrintOrientation = 2;
  EXPECT_EQ(chart_->LaunchPrintDialog(10160, 7620, FALSE), 1);
  const std::string pdf = Output();
  EXPECT_EQ(PdfField(pdf, "Pages"), "1");
  EXPECT_EQ(PdfField(pdf, "Page size"), "595.276 x 841.89 pts (A4)");
  // A4 at 600 dpi is 4961 x 7016 dots; 4 x 3 inches are 2400 x 1800, centred.
  ASSERT_EQ(chart_->sizes.size(), 1u);
  EXPECT_EQ(chart_->sizes[0], std::make_pair(2400, 1800));
  ExpectBox(DarkBox(pdf, 600), 1280, 2608, 2400, 1800);
}

TEST_F(PrintJob, TheSheetIsClippedToItsRectangle) {
  chart_->m_nPrintOrientation = 2;
  chart_->overdraw = true;
  EXPECT_EQ(chart_->LaunchPrintDialog(10160, 7620, FALSE), 1);
  // 4 x 3 inches at 300 dpi: 1200 x 900 dots at (675, 1200); nothing outside them.
  ExpectBox(DarkBox(Output(), 300), 675, 1200, 1200, 900);
}

TEST_F(PrintJob, OrientationOfTheChartReachesThePrinter) {
  chart_->m_nPrintOrientation = 1;  // landscape
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(PdfField(Output(), "Page size"), "792 x 612 pts (letter)");
  chart_->m_nPrintOrientation = 2;
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(PdfField(Output(), "Page size"), "612 x 792 pts (letter)");
}

TEST_F(PrintJob, OneSheetPerSubsetPageMovesTheScrollPositionAndPutsItBack) {
  chart_->m_nSubsets = 12;
  chart_->m_bSubsetScrolling = 1;
  chart_->m_bScrollRedraws = 1;
  chart_->m_nScrollingSubsetsInUse = 4;
  chart_->m_nSubsetScrollPos = 1;
  chart_->m_nSubsetScrollMax = 9;
  hook_.printMode = 1;
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(hook_.revolveAllowed, 1);
  EXPECT_EQ(hook_.revolveMaximum, 2);
  EXPECT_EQ(chart_->sheets, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(chart_->pageTexts, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(PdfField(Output(), "Pages"), "3");
  EXPECT_EQ(chart_->m_nSubsetScrollPos, 1);
}

TEST_F(PrintJob, PagingIsNotOfferedWhenEveryPageShowsEverySubset) {
  chart_->m_nSubsets = 8;
  chart_->m_bSubsetScrolling = 1;
  chart_->m_bScrollRedraws = 1;
  chart_->m_nScrollingSubsetsInUse = 6;
  chart_->m_nSubsetScrollPos = 1;
  chart_->m_nSubsetScrollMax = 3;
  chart_->randomSubsets = 2;
  hook_.printMode = 0;
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(hook_.revolveAllowed, 0);
  EXPECT_EQ(chart_->sheets.size(), 1u);
}

TEST_F(PrintJob, CancelPrintingEndsTheJobWithoutASpooledDocument) {
  chart_->m_nSubsets = 12;
  chart_->m_bSubsetScrolling = 1;
  chart_->m_bScrollRedraws = 1;
  chart_->m_nScrollingSubsetsInUse = 4;
  chart_->m_nSubsetScrollMax = 9;
  hook_.printMode = 1;
  chart_->cancelAtSheet = 1;  // during the second sheet
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(chart_->sheets, (std::vector<int>{1, 5}));  // no third sheet
  EXPECT_EQ(g_bPrintCancelled, 1);
  EXPECT_EQ(FilesInDir(), 0);  // the abandoned job wrote nothing
  EXPECT_EQ(chart_->m_nSubsetScrollPos, 1);
  EXPECT_EQ(chart_->screenRebuilds, 1);
}

TEST_F(PrintJob, WindowsAreDisabledDuringTheJobAndGivenBackAfter) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "ZuPrintTestParent";
  RegisterClass(&wc);
  HWND parent = CreateWindowEx(0, "ZuPrintTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, 0, 0, 0, nullptr);
  ASSERT_TRUE(chart_->CreateEx(0, "ZuPrintTestParent", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 400, 300,
                               parent, 0));
  chart_->m_nSubsets = 12;
  chart_->m_bSubsetScrolling = 1;
  chart_->m_bScrollRedraws = 1;
  chart_->m_nScrollingSubsetsInUse = 4;
  chart_->m_nSubsetScrollMax = 9;
  SetScrollRange(chart_->m_hWnd, SB_VERT, 1, 9, FALSE);
  SetScrollPos(chart_->m_hWnd, SB_VERT, 1, FALSE);
  hook_.printMode = 1;
  // Sheets see the scroll bar at their page.
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(chart_->sheets, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(chart_->barAtSheet, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(chart_->enabledAtSheet, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(IsWindowEnabled(chart_->m_hWnd));
  EXPECT_EQ(GetFocus(), chart_->m_hWnd);
  EXPECT_EQ(GetScrollPos(chart_->m_hWnd, SB_VERT), 1);
  chart_->DestroyWindow();
  DestroyWindow(parent);
}

TEST_F(PrintJob, TheHostPaintWindowIsDisabledDuringTheJobAndAStaleOneIsIgnored) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "ZuPrintTestPaint";
  RegisterClass(&wc);
  HWND paint = CreateWindowEx(0, "ZuPrintTestPaint", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, nullptr);
  chart_->m_hNotifyWnd = paint;
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(chart_->notifyEnabledAtSheet, (std::vector<bool>{false}));
  EXPECT_TRUE(IsWindowEnabled(paint));
  EXPECT_EQ(GetFocus(), paint);
  DestroyWindow(paint);  // the host's window goes; the chart still names it
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 1);
  EXPECT_EQ(chart_->sheets.size(), 2u);
}

TEST_F(PrintJob, NonRasterDevicesAreRefusedWithTheMessageBeforeAnythingIsSpooled) {
  HOSTPRINTER plotter{"Test Plotter", 2159, 2794, 300, 300, 0, DMORIENT_PORTRAIT};
  ASSERT_TRUE(HostDefinePrinter(&plotter));
  hook_.printer = "Test Plotter";
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 0);
  ASSERT_EQ(hook_.boxes.size(), 1u);
  EXPECT_EQ(hook_.boxes[0],
            "The output device does not support raster capabilities.  The print operation will be "
            "canceled.");
  EXPECT_TRUE(chart_->sheets.empty());
  EXPECT_EQ(FilesInDir(), 0);
}

TEST_F(PrintJob, APrinterThatCannotBeOpenedGivesTheDriverMessage) {
  hook_.printer = "No Such Printer";
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 0);
  ASSERT_EQ(hook_.boxes.size(), 1u);
  EXPECT_EQ(hook_.boxes[0], "An error occured while attempting to initialize the printer driver.");
  EXPECT_TRUE(chart_->sheets.empty());
}

// A folder that cannot take the document fails the job as it starts: the print answers 0
// (as a printer that cannot start a document does), draws no sheet and writes nothing.
TEST_F(PrintJob, AFolderThatCannotTakeTheDocumentFailsThePrintAndLeavesTheObjectAsItWas) {
  HostSetPrintDirectory((dir_ + "/missing/deeper").c_str());
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 0);
  EXPECT_EQ(chart_->sheets.size(), 0u);
  EXPECT_EQ(FilesInDir(), 0);
  EXPECT_EQ(chart_->m_hExportMeta, 0u);
  EXPECT_EQ(chart_->m_nSubsetScrollPos, 1);
}

TEST_F(PrintJob, RefusalsBeforeTheDialog) {
  chart_->m_nAllowExport = 0;
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 0);
  EXPECT_EQ(hook_.dialogs, 0);
  chart_->m_nAllowExport = 1;
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, FALSE), 0);     // no size: 50005
  EXPECT_EQ(chart_->LaunchPrintDialog(100, 1000, FALSE), 0);  // aspect: 50006
  EXPECT_EQ(hook_.dialogs, 0);
  hook_.answer = false;  // the dialog cancelled
  EXPECT_EQ(chart_->LaunchPrintDialog(0, 0, TRUE), 0);
  EXPECT_EQ(hook_.dialogs, 1);
  EXPECT_EQ(FilesInDir(), 0);
}

}  // namespace
