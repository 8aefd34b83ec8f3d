// The outputs of every chart type, with a window and without, opened by programs written by
// others: the placeable metafile by libwmf, the BMP and the window capture by ImageMagick,
// the JPEG by djpeg and the printed page by poppler. Each must be the chart: its size and
// depth, its titles in the metafile's text, and more than one colour.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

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

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string PdfField(const std::string& pdf, const char* field) {
  const std::string info = Shell("pdfinfo '" + pdf + "'");
  const size_t at = info.find(std::string(field) + ":");
  if (at == std::string::npos) return "";
  const size_t start = info.find_first_not_of(' ', at + std::strlen(field) + 1);
  return info.substr(start, info.find('\n', start) - start);
}

int Colours(const std::string& image) {
  return std::atoi(Shell("identify -format '%k' '" + image + "'").c_str());
}

LRESULT HostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

class ExternalOutputs : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    const char* tmp = std::getenv("ZU_TEST_TMP");
    dir_ = std::string(tmp && *tmp ? tmp : ZU_BINARY_DIR "/testtmp") + "/external_outputs_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Shell("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'");
    HostSetPrintDirectory(dir_.c_str());
    WNDCLASS wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "ZuExternalHost";
    RegisterClass(&wc);
    host_ = CreateWindowEx(0, "ZuExternalHost", "host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0,
                           nullptr);
  }
  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    HostSetPrintDirectory(nullptr);
    PropsTest::TearDown();
    if (host_) DestroyWindow(host_);
  }
  int32_t Chart(int32_t type, bool windowed, const char* title) {
    RECT r{0, 0, 400, 300};
    const int32_t h = windowed ? ZUcreate(type, WS_CHILD | WS_VISIBLE, &r, host_, 300) : ZUcreate(type, 0, &r, 0, 1);
    EXPECT_NE(h, 0);
    if (!h) return 0;
    made_.push_back(h);
    ZUszset(h, ZUP_szMAINTITLE, title);
    ZUszset(h, ZUP_szSUBTITLE, "Quarterly");
    ZUreinitialize(h);
    ZUresetimage(h, 400, 300);
    return h;
  }
  std::string Path(const std::string& name) { return dir_ + "/" + name; }
  std::string LastPrint() {
    char path[1024] = {};
    HostGetPrintOutput(path, sizeof path);
    return path;
  }

  std::string dir_;
  HWND host_ = 0;
};

struct TypeName {
  int32_t type;
  const char* name;
};
constexpr TypeName kTypes[] = {{ZUOT_GRAPH, "Graph"},
                               {ZUOT_PIECHART, "Pie"},
                               {ZUOT_SGRAPH, "Scientific"},
                               {ZUOT_PGRAPH, "Polar"},
                               {ZUOT_SGRAPH3D, "Surface"}};

TEST_F(ExternalOutputs, EveryTypeWithAndWithoutAWindowIsReadBackAsTheChart) {
  for (const TypeName& t : kTypes) {
    for (bool windowed : {false, true}) {
      const std::string title = std::string(t.name) + (windowed ? " Window" : " Alone");
      SCOPED_TRACE(title);
      const int32_t h = Chart(t.type, windowed, title.c_str());
      const std::string base = Path(std::string(t.name) + (windowed ? "-w" : "-n"));

      // Placeable metafile, 4 x 3 inches: libwmf reads it and finds both titles.
      const SIZE meta{10160, 7620};
      ASSERT_EQ(ZUcopymetatofile(h, &meta, (base + ".wmf").c_str()), 1);
      Shell("wmf2svg -o '" + base + ".svg' '" + base + ".wmf'");
      const std::string svg = ReadFile(base + ".svg");
      EXPECT_NE(svg.find(title), std::string::npos);
      EXPECT_NE(svg.find("Quarterly"), std::string::npos);

      // BMP at 400 x 300: 24 bits, and not one colour.
      const SIZE px{400, 300};
      ASSERT_EQ(ZUcopybitmaptofile(h, &px, (base + ".bmp").c_str()), 1);
      EXPECT_EQ(Shell("identify -format '%w %h %m' '" + base + ".bmp'"), "400 300 BMP3");
      const std::string bmp = ReadFile(base + ".bmp");
      ASSERT_GE(bmp.size(), 30u);
      EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24u);
      EXPECT_GT(Colours(base + ".bmp"), 1);

      // JPEG: djpeg decodes it to a 400 x 300 colour picture.
      ASSERT_EQ(ZUcopyjpegtofile(h, &px, (base + ".jpg").c_str()), 1);
      Shell("djpeg -pnm -outfile '" + base + ".ppm' '" + base + ".jpg'");
      EXPECT_EQ(ReadFile(base + ".ppm").substr(0, 15), "P6\n400 300\n255\n");
      EXPECT_GT(Colours(base + ".ppm"), 1);

      // The window it shows in, captured: the chart window itself, or a host window that
      // paints the image of a windowless chart.
      if (windowed) {
        ZUresetimage(h, 0, 0);
        UpdateWindow(static_cast<HWND>(h));
        ASSERT_TRUE(HostCaptureWindowPNG(static_cast<HWND>(h), (base + ".png").c_str()));
        EXPECT_EQ(Shell("identify -format '%w %h' '" + base + ".png'"), "400 300");
        EXPECT_GT(Colours(base + ".png"), 1);
      }

      // The printed page: one landscape letter page, not blank.
      ASSERT_EQ(ZUprintgraph(h, 0, 0, 0, ZUPO_LANDSCAPE), 1);
      const std::string pdf = LastPrint();
      EXPECT_EQ(PdfField(pdf, "Pages"), "1");
      EXPECT_EQ(PdfField(pdf, "Page size"), "792 x 612 pts (letter)");
      Shell("pdftoppm -r 30 -png -singlefile '" + pdf + "' '" + base + "-page'");
      EXPECT_GT(Colours(base + "-page.png"), 1);
    }
  }
}

// A helper window that, once the print job runs, presses "Cancel Printing" on the progress
// window (which has the focus while the job runs).
LRESULT CancelProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 1) {
    // The progress window's button has the focus: a person clicks "Cancel Printing".
    HWND focus = GetFocus();
    HWND progress = GetDlgCtrlID(focus) == IDCANCEL ? GetParent(focus) : focus;
    HostClick(GetDlgItem(progress, IDCANCEL), 0, 4, 4);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

struct PrintHook {
  HWND canceller = 0;
  int dialogs = 0;
};

void AcceptPrint(HWND modal, UINT kind, void* user) {
  auto* p = static_cast<PrintHook*>(user);
  if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 130) return;
  ++p->dialogs;
  // The message waits in the queue until the abort procedure serves it during the job.
  if (p->canceller) PostMessage(p->canceller, WM_USER + 1, 0, 0);
  SendMessage(modal, WM_COMMAND, IDOK, 0);
}

TEST_F(ExternalOutputs, PrintDialogPrintsTheChartAndCancelPrintingLeavesNoDocument) {
  const int32_t h = Chart(ZUOT_GRAPH, true, "Dialog Print");
  PrintHook hook;
  HostSetModalHook(AcceptPrint, &hook);
  const SIZE size{10160, 7620};
  EXPECT_EQ(ZUlaunchprintdialog(h, FALSE, &size), 1);
  EXPECT_EQ(hook.dialogs, 1);
  const std::string pdf = LastPrint();
  EXPECT_EQ(pdf, dir_ + "/Dialog_Print.pdf");
  EXPECT_EQ(PdfField(pdf, "Pages"), "1");
  Shell("pdftoppm -r 30 -png -singlefile '" + pdf + "' '" + dir_ + "/dialog-page'");
  EXPECT_GT(Colours(dir_ + "/dialog-page.png"), 1);
  EXPECT_TRUE(IsWindowEnabled(static_cast<HWND>(h)));

  WNDCLASS wc{};
  wc.lpfnWndProc = CancelProc;
  wc.lpszClassName = "ZuCancelPrinting";
  RegisterClass(&wc);
  hook.canceller = CreateWindowEx(0, "ZuCancelPrinting", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
  std::remove(pdf.c_str());
  EXPECT_EQ(ZUlaunchprintdialog(h, TRUE, nullptr), 1);  // a cancelled job still answers 1
  EXPECT_EQ(Shell("ls -A '" + dir_ + "' | grep -c pdf || true"), "0\n");
  EXPECT_TRUE(IsWindowEnabled(static_cast<HWND>(h)));
  EXPECT_EQ(GetFocus(), static_cast<HWND>(h));
  DestroyWindow(hook.canceller);
}

}  // namespace
