// The printing-progress window while a job runs: what it shows, its page counter, and
// "Cancel Printing" (clicked, or Esc or Enter waiting in the queue), after which the job is
// abandoned and no document is left.
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chartbase/Printing.h"
#include "interface/chartwindow_fixture.h"

namespace zu::test {
namespace {

enum class Act { Nothing, Click, Esc, Enter, CountPages };

struct Seen {
  Act act = Act::Nothing;
  int ticks = 0;
  bool visible = false;
  std::string caption, title, page, pagesAfter;
  HWND window = 0;
  std::string capture;
};
Seen* g_seen = nullptr;

std::string TextOf(HWND h) {
  char buffer[256] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

// The progress window, found from the focus the print routine gave it.
HWND ProgressWindow() {
  HWND focus = GetFocus();
  if (!focus) return 0;
  HWND dialog = HostGetDialogTemplate(focus) == 133 ? focus : GetParent(focus);
  return HostGetDialogTemplate(dialog) == 133 ? dialog : 0;
}

// Runs while the abort procedure serves the job's messages.
void OnTick(HWND, UINT, UINT_PTR id, DWORD) {
  if (!g_seen) return;  // the job is over: nothing to look at
  Seen& s = *g_seen;
  HWND progress = ProgressWindow();
  if (!progress) {
    return;  // not printing yet: the timer comes again
  }
  KillTimer(0, id);
  ++s.ticks;
  s.window = progress;
  s.visible = IsWindowVisible(progress) != FALSE;
  s.caption = TextOf(progress);
  s.title = TextOf(GetDlgItem(progress, 1538));
  s.page = TextOf(GetDlgItem(progress, 1539));
  if (!s.capture.empty()) {
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(progress, s.capture.c_str()));
  }
  HWND cancel = GetDlgItem(progress, IDCANCEL);
  switch (s.act) {
    case Act::Click: HostClick(cancel, 0, 4, 4); break;
    // A key pressed while the driver spools waits in the queue for the abort procedure.
    case Act::Esc: PostMessage(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1); break;
    case Act::Enter: PostMessage(GetFocus(), WM_KEYDOWN, VK_RETURN, 1); break;
    case Act::CountPages:
      SendMessage(progress, ZUWM_NEXTPAGE, 0, 0);
      SendMessage(progress, ZUWM_NEXTPAGE, 0, 0);
      s.pagesAfter = TextOf(GetDlgItem(progress, 1539));
      break;
    case Act::Nothing: break;
  }
}

// The chosen entry of a drop-down list.
std::string Chosen(HWND list) {
  char name[128] = {};
  const LRESULT at = SendMessage(list, CB_GETCURSEL, 0, 0);
  if (at >= 0) SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(name));
  return name;
}

// Walks the print dialog's printer list with the arrows to the named printer.
void ChoosePrinter(HWND dialog, const char* name) {
  HWND list = GetDlgItem(dialog, 1067);
  HostClick(list, 0, 4, 4);  // the focus, and the list drops: Esc closes it again
  HostKeyStroke(VK_ESCAPE);
  const int n = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n && Chosen(list) != name; ++i) {
    const LRESULT before = SendMessage(list, CB_GETCURSEL, 0, 0);
    HostKeyStroke(VK_DOWN);
    if (SendMessage(list, CB_GETCURSEL, 0, 0) == before) HostKeyStroke(VK_UP);
  }
  EXPECT_EQ(Chosen(list), name);
}

UINT_PTR g_timer = 0;

// Opens the print dialog's job: the draft printer, a timer that looks at the job, OK.
void StartJob(HWND modal, UINT kind) {
  if (kind != HOST_MODAL_DIALOG || HostGetDialogTemplate(modal) != 130) return;
  ChoosePrinter(modal, "Draft Printer");
  if (g_timer) KillTimer(0, g_timer);
  g_timer = SetTimer(0, 0, 10, &OnTick);
  ASSERT_NE(g_timer, 0u);
  HostClick(GetDlgItem(modal, IDOK), 0, 4, 4);
}

// The job disables the chart window when it starts (the print dialog's own loop disabled the
// host window before the timer was set): the clock moves on then, so that the timer is due
// when the abort procedure first looks at the queue, however fast the machine.
WNDPROC g_chartProc = nullptr;
LRESULT ClockAtJobStart(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_ENABLE && !w) HostAdvanceClock(100);
  return g_chartProc(h, m, w, l);
}

class ProgressTest : public ChartWindowTest {
 protected:
  void SetUp() override {
    ChartWindowTest::SetUp();
    const char* tmp = std::getenv("ZU_TEST_TMP");
    // Never the working directory: a run from the source tree would leave its pages there.
    dir_ = (tmp && *tmp ? std::string(tmp) + "/" : ::testing::TempDir()) + "progress_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::system(("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'").c_str());
    HostSetPrintDirectory(dir_.c_str());
    const HOSTPRINTER draft{"Draft Printer", 2159, 2794, 40, 40, 2, DMORIENT_PORTRAIT};
    ASSERT_TRUE(HostDefinePrinter(&draft));
  }
  void TearDown() override {
    if (g_timer) KillTimer(0, g_timer);
    g_timer = 0;
    HostRemovePrinter("Draft Printer");
    HostSetPrintDirectory(nullptr);
    g_seen = nullptr;
    ChartWindowTest::TearDown();
  }
  // The chart window, with the clock moved on when the print job disables it.
  HWND MakePrintedChart() {
    HWND w = MakeChart(ZUOT_GRAPH);
    g_chartProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ClockAtJobStart)));
    return w;
  }
  int Documents() const {
    const std::string out = dir_ + "/count.txt";
    std::system(("ls -A '" + dir_ + "' | grep -c '\\.pdf$' > '" + out + "' || true").c_str());
    FILE* f = std::fopen(out.c_str(), "r");
    int n = -1;
    if (f) {
      if (std::fscanf(f, "%d", &n) != 1) n = -1;
      std::fclose(f);
    }
    return n;
  }
  std::string dir_;
};

}  // namespace

TEST_F(ProgressTest, CancelPrintingAbandonsTheJob) {
  struct Case {
    const char* name;
    Act act;
    bool cancelled;
  };
  const Case cases[] = {
      {"nobody cancels", Act::Nothing, false},
      {"Cancel Printing clicked", Act::Click, true},
      {"Esc", Act::Esc, true},
      {"Enter presses Cancel Printing", Act::Enter, true},
  };
  HWND w = MakePrintedChart();
  const int32_t h = static_cast<int32_t>(w);
  ZUszset(h, ZUP_szMAINTITLE, "Progress Shown");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::system(("rm -f '" + dir_ + "'/*.pdf").c_str());
    Seen seen;
    seen.act = c.act;
    if (c.act == Act::Nothing) seen.capture = dir_ + "/../progress_window.png";
    g_seen = &seen;
    onModal = &StartJob;
    const SIZE size{10160, 7620};
    EXPECT_EQ(ZUlaunchprintdialog(h, FALSE, &size), 1);  // a cancelled job answers 1 too
    EXPECT_EQ(seen.ticks, 1);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.caption, "Printing Graph");
    EXPECT_EQ(seen.title, "Progress Shown");
    EXPECT_EQ(seen.page, "1");
    EXPECT_EQ(g_bPrintCancelled, c.cancelled ? 1 : 0);
    EXPECT_EQ(Documents(), c.cancelled ? 0 : 1);
    EXPECT_FALSE(IsWindow(seen.window));  // the window goes with the job
    EXPECT_TRUE(IsWindowEnabled(w));
  }
}

TEST_F(ProgressTest, EachNextPageRaisesTheShownNumberByOne) {
  HWND w = MakePrintedChart();
  Seen seen;
  seen.act = Act::CountPages;
  g_seen = &seen;
  onModal = &StartJob;
  EXPECT_EQ(ZUlaunchprintdialog(static_cast<int32_t>(w), TRUE, nullptr), 1);
  EXPECT_EQ(seen.page, "1");
  EXPECT_EQ(seen.pagesAfter, "3");
}

}  // namespace zu::test
