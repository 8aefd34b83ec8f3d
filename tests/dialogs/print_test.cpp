// The print dialog: the printer is chosen in its list by the keyboard, the orientation and
// paper of the chosen printer are shown, OK prints the chart to that printer's PDF.
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "interface/chartwindow_fixture.h"

namespace zu::test {
namespace {

std::string TextOf(HWND h) {
  char buffer[512] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

class PrintDialogTest : public ChartWindowTest {
 protected:
  void SetUp() override {
    ChartWindowTest::SetUp();
    const char* tmp = std::getenv("ZU_TEST_TMP");
    dir_ = std::string(tmp && *tmp ? tmp : ".") + "/print_dialog";
    mkdir(dir_.c_str(), 0755);
    HostSetPrintDirectory(dir_.c_str());
    const HOSTPRINTER wide{"Wide Plotter", 4200, 2970, 100, 100, 2, DMORIENT_LANDSCAPE};
    ASSERT_TRUE(HostDefinePrinter(&wide));
  }
  void TearDown() override {
    HostRemovePrinter("Wide Plotter");
    HostSetPrintDirectory(nullptr);
    ChartWindowTest::TearDown();
  }
  std::string dir_;
};

}  // namespace

TEST_F(PrintDialogTest, ThePrinterChosenInTheListPrintsTheChart) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  ZUszset(h, ZUP_szMAINTITLE, "Printed By Dialog");
  std::vector<std::string> printers;
  std::string chosen, orientation;
  onModal = [&](HWND modal, UINT kind) {
    if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 130) return;
    HWND list = GetDlgItem(modal, 1067);
    ASSERT_NE(list, 0u);
    const int n = static_cast<int>(SendMessage(list, 0x0146 /* CB_GETCOUNT */, 0, 0));
    for (int i = 0; i < n; ++i) {
      char name[128] = {};
      SendMessage(list, 0x0148 /* CB_GETLBTEXT */, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
      printers.push_back(name);
    }
    // Arrows in the closed list walk to the plotter.
    HostClick(list, 0, 4, 4);  // the focus, and the list drops: Esc closes it again
    HostKeyStroke(VK_ESCAPE);
    for (int i = 0; i < n && TextOf(list) != "Wide Plotter"; ++i) {
      const LRESULT before = SendMessage(list, 0x0147 /* CB_GETCURSEL */, 0, 0);
      HostKeyStroke(VK_DOWN);
      if (SendMessage(list, 0x0147, 0, 0) == before) HostKeyStroke(VK_UP);
      char name[128] = {};
      SendMessage(list, 0x0148, static_cast<WPARAM>(SendMessage(list, 0x0147, 0, 0)), reinterpret_cast<LPARAM>(name));
      chosen = name;
      if (chosen == "Wide Plotter") break;
    }
    orientation = TextOf(GetDlgItem(modal, 1079));
    const char* dir = std::getenv("ZU_TEST_TMP");
    EXPECT_TRUE(HostCaptureWindowPNG(modal, (std::string(dir ? dir : ".") + "/print_dialog.png").c_str()));
    HostClick(GetDlgItem(modal, IDOK), 0, 4, 4);
  };
  const SIZE size{10160, 7620};
  EXPECT_EQ(ZUlaunchprintdialog(h, FALSE, &size), 1);
  EXPECT_GE(printers.size(), 2u);
  EXPECT_EQ(chosen, "Wide Plotter");
  EXPECT_EQ(orientation, "Landscape");
  char path[1024] = {};
  ASSERT_GT(HostGetPrintOutput(path, sizeof path), 0);
  struct stat st {};
  EXPECT_EQ(stat(path, &st), 0) << path;
  EXPECT_GT(st.st_size, 0);
}

}  // namespace zu::test
