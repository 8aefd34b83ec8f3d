// ZUprintgraph and ZUlaunchprintdialog on chart objects: the page the default printer or a
// host's printer DC gets, its orientation, the size checks and bad handles.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_gdi.h>
#include <zodorodu_host.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "props_fixture.h"

#include "gdi/files_tools.h"

namespace {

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
  const size_t start = info.find_first_not_of(' ', at + std::strlen(field) + 1);
  return info.substr(start, info.find('\n', start) - start);
}

class PrintGraph : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    const char* tmp = std::getenv("ZU_TEST_TMP");
    dir_ = std::string(tmp && *tmp ? tmp : ZU_BINARY_DIR "/testtmp") + "/print_graph_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Shell("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'");
    HostSetPrintDirectory(dir_.c_str());
  }
  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    HostSetPrintDirectory(nullptr);
    PropsTest::TearDown();
  }
  std::string Output() {
    char path[1024] = {};
    HostGetPrintOutput(path, sizeof path);
    return path;
  }
  std::string dir_;
};

TEST_F(PrintGraph, UnknownHandlesAndBadSizesAnswerZeroWithTheirMessages) {
  EXPECT_EQ(ZUprintgraph(424242, 0, 0, 0, 0), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUlaunchprintdialog(424242, TRUE, nullptr), 0);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  const int32_t h = Make(ZUOT_GRAPH);
  Sent();
  EXPECT_EQ(ZUprintgraph(h, 0, 1000, 0, 0), 0);
  EXPECT_TRUE(SentOnly("ZODORODU.DLL Illegal export dimension."));
  EXPECT_EQ(ZUprintgraph(h, 0, 0, 1000, 0), 0);
  EXPECT_TRUE(SentOnly("ZODORODU.DLL Illegal export aspect ratio."));
  // The dialog path: a null size without full page reaches the print routine as 0 x 0.
  EXPECT_EQ(ZUlaunchprintdialog(h, FALSE, nullptr), 0);
  EXPECT_TRUE(SentOnly("ZODORODU.DLL Illegal export dimension."));
  EXPECT_EQ(Shell("ls -A '" + dir_ + "' | wc -l"), "0\n");
}

// A print folder that cannot take the document fails the print at its start: 0, the reason
// in the debug output, and nothing printed.
TEST_F(PrintGraph, AFolderThatCannotTakeTheDocumentAnswersZero) {
  const int32_t h = Make(ZUOT_PIECHART);
  const std::string missing = dir_ + "/missing";
  const std::string readOnly = dir_ + "/read_only";
  Shell("mkdir -p '" + readOnly + "' && chmod 555 '" + readOnly + "'");
  std::vector<std::string> folders = {missing};
  if (::geteuid() != 0) folders.push_back(readOnly);  // the system lets root write anywhere
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    HostSetPrintDirectory(folder.c_str());
    Sent();
    EXPECT_EQ(ZUprintgraph(h, 0, 0, 0, 0), 0);
    bool said = false;
    for (const std::string& line : Sent()) said = said || line.find(folder) != std::string::npos;
    EXPECT_TRUE(said);
  }
  HostSetPrintDirectory(dir_.c_str());
  EXPECT_EQ(Shell("ls -A '" + readOnly + "' | wc -l"), "0\n");
  Shell("chmod 755 '" + readOnly + "'");
}

TEST_F(PrintGraph, DefaultPrinterTakesTheOrientationAndPrintsOnePage) {
  const int32_t h = Make(ZUOT_PIECHART);
  ZUszset(h, ZUP_szMAINTITLE, "Orientation");
  struct Case {
    int orientation;
    const char* size;
  } cases[] = {{ZUPO_DEFAULT, "612 x 792 pts (letter)"}, {ZUPO_LANDSCAPE, "792 x 612 pts (letter)"},
               {ZUPO_PORTRAIT, "612 x 792 pts (letter)"}, {3, "792 x 612 pts (letter)"},
               {-1, "792 x 612 pts (letter)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    EXPECT_EQ(ZUprintgraph(h, 0, 0, 0, c.orientation), 1);
    EXPECT_EQ(PdfField(Output(), "Pages"), "1");
    EXPECT_EQ(PdfField(Output(), "Page size"), c.size);
  }
}

TEST_F(PrintGraph, HostPrinterDcKeepsItsOwnOrientation) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUreinitialize(h);  // a windowless object has an image to print once reinitialized
  DEVMODEA dm{};
  dm.dmSize = sizeof dm;
  dm.dmSpecVersion = DM_SPECVERSION;
  dm.dmFields = DM_ORIENTATION;
  dm.dmOrientation = DMORIENT_LANDSCAPE;
  HDC dc = CreateDC("zupdf", "Zodorodu PDF", "FILE:", &dm);
  ASSERT_NE(dc, 0u);
  EXPECT_EQ(ZUprintgraph(h, dc, 10160, 7620, ZUPO_PORTRAIT), 1);
  DeleteDC(dc);
  EXPECT_EQ(PdfField(Output(), "Page size"), "792 x 612 pts (letter)");
}

TEST_F(PrintGraph, PrintedPageShowsTheChart) {
  const int32_t h = Make(ZUOT_GRAPH);
  ZUszset(h, ZUP_szMAINTITLE, "Printed Chart");
  EXPECT_EQ(ZUprintgraph(h, 0, 0, 0, ZUPO_PORTRAIT), 1);
  const std::string pdf = Output();
  const std::string png = dir_ + "/page";
  Shell("pdftoppm -r 50 -png -singlefile '" + pdf + "' '" + png + "'");
  // Not blank: ImageMagick sees more than one colour on the page.
  const std::string colours = Shell("identify -format '%k' '" + png + ".png'");
  EXPECT_GT(std::atoi(colours.c_str()), 1) << colours;
}

}  // namespace

namespace {

// A window whose message, served by the abort procedure during the job, destroys the chart.
int32_t g_doomed = 0;
LRESULT DestroyerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 2) {
    ZUdestroy(g_doomed);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

void AcceptAndDoom(HWND modal, UINT kind, void* user) {
  if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 130) return;
  PostMessage(static_cast<HWND>(reinterpret_cast<uintptr_t>(user)), WM_USER + 2, 0, 0);
  SendMessage(modal, WM_COMMAND, IDOK, 0);
}

TEST_F(PrintGraph, HostDestroyingTheChartDuringTheJobIsServedAfterIt) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DestroyerProc;
  wc.lpszClassName = "ZuPrintDestroyer";
  RegisterClass(&wc);
  HWND destroyer = CreateWindowEx(0, "ZuPrintDestroyer", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
  RECT r{0, 0, 10, 10};
  g_doomed = ZUcreate(ZUOT_PIECHART, 0, &r, 0, 1);
  ASSERT_NE(g_doomed, 0);
  ZUreinitialize(g_doomed);
  HostSetModalHook(AcceptAndDoom, reinterpret_cast<void*>(static_cast<uintptr_t>(destroyer)));
  EXPECT_EQ(ZUlaunchprintdialog(g_doomed, TRUE, nullptr), 1);
  // The object went when the job let go of it: its handle is unknown now.
  Sent();
  ZUnget(g_doomed, ZUP_nOBJECTTYPE);
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  DestroyWindow(destroyer);
}

}  // namespace
