// The example viewer, zu_view, on a private X server and without one.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "display/xserver.h"

namespace {

namespace fs = std::filesystem;

const std::string kBin = std::string(ZU_BINARY_DIR) + "/bin/";

// The pixels of a PNG (0x00RRGGBB); empty when it does not load.
std::vector<uint32_t> Pixels(const std::string& png, int* w, int* h) {
  std::vector<uint32_t> px;
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    // The picture is painted onto an RGB24 surface so that PNGs with and without an alpha channel
    // end in the same pixel layout and can be compared directly.
    cairo_surface_t* rgb =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Finishes pending drawing before the pixel memory is read directly.
    cairo_surface_flush(rgb);
    *w = cairo_image_surface_get_width(rgb);
    *h = cairo_image_surface_get_height(rgb);
    const unsigned char* d = cairo_image_surface_get_data(rgb);
    // Rows are found by the stride, in bytes, since a row may be longer than its pixels. The mask
    // drops the top byte, which RGB24 leaves unused and which could otherwise make equal pictures
    // differ.
    for (int y = 0; y < *h; ++y)
      for (int x = 0; x < *w; ++x)
        px.push_back(reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(rgb))[x] & 0xFFFFFF);
    cairo_surface_destroy(rgb);
  }
  // Needed on the failure path too: cairo returns an error surface, not null, for a file it can't
  // load. *w and *h then keep the caller's values.
  cairo_surface_destroy(s);
  return px;
}

// Gives a test its own folder, named by the process id, for charts, captures and screenshots, and
// removes it with its contents afterwards.
class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here leaves dir_ empty, which is how TearDown knows there is no folder to remove.
    if (!fs::exists(kBin + "zu_view") || !fs::exists(kBin + "zu_demo")) GTEST_SKIP() << "the examples are not built";
    dir_ = std::string(std::getenv("ZU_TEST_TMP") ? std::getenv("ZU_TEST_TMP") : "/tmp") + "/viewer-" +
           std::to_string(getpid());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  // The chart files the demo writes.
  std::vector<std::string> Charts() {
    std::vector<std::string> out;
    // Only a negative result gives up. A demo that ran but ended with another status still has its
    // chart files listed.
    if (zutest::Run({kBin + "zu_demo", dir_}) < 0) return out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().extension() == ".zuc") out.push_back(e.path().string());
    // A directory is listed in no fixed order; sorting keeps charts[0] and the order of the loops
    // the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string dir_;
};

TEST_F(ViewerTest, WithoutADisplayItSaysWhyAndExitsWith2) {
  std::vector<std::string> charts = Charts();
  ASSERT_FALSE(charts.empty());
  // Changes this process's own environment, which the viewer started below inherits through the
  // shell.
  unsetenv("DISPLAY");
  std::string err = dir_ + "/err.txt";
  std::string cmd = kBin + "zu_view '" + charts[0] + "' 2>'" + err + "'";
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 2);
  std::FILE* f = std::fopen(err.c_str(), "r");
  ASSERT_NE(f, nullptr);
  // Starts empty, so if nothing was written to the error file the search below fails on an empty
  // string. Only the first line of the output is examined.
  char line[512] = "";
  std::fgets(line, sizeof line, f);
  std::fclose(f);
  EXPECT_NE(std::string(line).find("no display"), std::string::npos) << line;
  // A capture needs no display.
  EXPECT_EQ(zutest::Run({kBin + "zu_view", "--capture", dir_ + "/c.png", "--size", "320x240", charts[0]}), 0);
  int w = 0, h = 0;
  EXPECT_FALSE(Pixels(dir_ + "/c.png", &w, &h).empty());
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
}

TEST_F(ViewerTest, EachChartFileOnTheScreenEqualsItsCapture) {
  if (!zutest::HaveProgram("Xvfb") || !zutest::HaveProgram("xdotool") || !zutest::HaveProgram("import"))
    GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
  std::vector<std::string> charts = Charts();
  ASSERT_FALSE(charts.empty());
  zutest::XServer x;
  ASSERT_FALSE(x.display().empty());
  setenv("DISPLAY", x.display().c_str(), 1);
  // A value of "headless" inherited from the caller would keep the viewer off the X server, and no
  // window would appear.
  unsetenv("ZU_DISPLAY");
  for (const std::string& chart : charts) {
    SCOPED_TRACE(chart);
    std::string capture = dir_ + "/capture.png", shot = dir_ + "/shot.png";
    ASSERT_EQ(zutest::Run({kBin + "zu_view", "--capture", capture, chart}), 0);
    pid_t view = zutest::Spawn({kBin + "zu_view", chart});
    ASSERT_GT(view, 0);
    std::string name = fs::path(chart).filename().string();
    std::string idFile = dir_ + "/id.txt";
    // The window is found by its title once it is mapped.
    std::string find = "xdotool search --sync --onlyvisible --name '^" + name + "$' > '" + idFile + "'";
    // With --sync xdotool blocks until a window matches, so the id file is filled when the command
    // returns.
    ASSERT_EQ(std::system(find.c_str()), 0);
    std::FILE* f = std::fopen(idFile.c_str(), "r");
    ASSERT_NE(f, nullptr);
    unsigned long id = 0;
    ASSERT_EQ(std::fscanf(f, "%lu", &id), 1);
    std::fclose(f);
    // Drawn by now: the viewer paints before it waits for input.
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    std::vector<uint32_t> want = Pixels(capture, &w1, &h1), got;
    // A screenshot can be taken before the window is fully painted, so up to 50 are tried until
    // one matches. got starts empty, so a loaded capture leads to at least one screenshot.
    for (int attempt = 0; attempt < 50 && got != want; ++attempt) {
      ASSERT_EQ(zutest::Run({"import", "-window", std::to_string(id), shot}), 0);
      got = Pixels(shot, &w2, &h2);
    }
    EXPECT_EQ(w2, w1);
    EXPECT_EQ(h2, h1);
    EXPECT_TRUE(got == want) << "the screenshot differs from the capture";
    // Closing the window ends the viewer.
    EXPECT_EQ(zutest::Run({"xdotool", "windowclose", std::to_string(id)}), 0);
    int st = 0;
    // Collects the viewer before the next chart starts, so that two viewers never share the
    // screen. A viewer that ended by a signal fails the check below.
    waitpid(view, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
  }
}


// Waits (bounded) until the file holds the text.
bool WaitForText(const std::string& file, const std::string& text) {
  // 400 tries with 50 ms between them: about 20 seconds before giving up. The file is reopened on
  // each try to see what the viewer has added since.
  for (int i = 0; i < 400; ++i) {
    std::ifstream f(file);
    std::stringstream ss;
    ss << f.rdbuf();
    if (ss.str().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST_F(ViewerTest, RealInputOnTheChartGivesItsNotificationsMenuAndSize) {
  if (!zutest::HaveProgram("Xvfb") || !zutest::HaveProgram("xdotool") || !zutest::HaveProgram("import"))
    GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
  std::vector<std::string> charts = Charts();
  std::string chart;
  for (const std::string& c : charts)
    if (fs::path(c).filename() == "graph.zuc") chart = c;
  // The clicks and the window search below count on this one chart, so a demo that no longer
  // writes it stops the test here.
  ASSERT_FALSE(chart.empty());
  zutest::XServer x;
  ASSERT_FALSE(x.display().empty());
  setenv("DISPLAY", x.display().c_str(), 1);
  unsetenv("ZU_DISPLAY");
  std::string out = dir_ + "/notifications.txt";
  // The shell is there only to redirect the output: $0 is the viewer, $1 the chart, $2 the file.
  // exec replaces the shell, so view is the viewer's own process id and waitpid gives its exit
  // status.
  pid_t view = zutest::Spawn({"sh", "-c", "exec \"$0\" \"$1\" > \"$2\"", kBin + "zu_view", chart, out});
  ASSERT_GT(view, 0);
  std::string idFile = dir_ + "/id.txt";
  ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name '^graph.zuc$' > '" + idFile + "'").c_str()), 0);
  std::string id;
  std::ifstream(idFile) >> id;
  ASSERT_FALSE(id.empty());

  // A resize from outside: the chart follows, as a capture of that size shows it (first,
  // while the chart has not the focus, which it marks).
  EXPECT_EQ(zutest::Run({"xdotool", "windowsize", id, "500", "400"}), 0);
  std::string capture = dir_ + "/capture.png", shot = dir_ + "/shot.png";
  ASSERT_EQ(zutest::Run({kBin + "zu_view", "--capture", capture, "--size", "500x400", chart}), 0);
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  std::vector<uint32_t> want = Pixels(capture, &w1, &h1), got;
  // The resize may still be under way; a screenshot of the old size has a different number of
  // pixels from the 500x400 capture, so the loop tries again.
  for (int attempt = 0; attempt < 50 && got != want; ++attempt) {
    ASSERT_EQ(zutest::Run({"import", "-window", id, shot}), 0);
    got = Pixels(shot, &w2, &h2);
  }
  EXPECT_EQ(w2, 500);
  EXPECT_EQ(h2, 400);
  EXPECT_TRUE(got == want) << "the resized window differs from a capture of that size";
  // TearDown deletes the folder, so a mismatch can be looked at later only if both pictures are
  // copied out here.
  if (got != want && std::getenv("ZU_KEEP_SHOTS")) {
    fs::copy_file(shot, std::string(std::getenv("ZU_KEEP_SHOTS")) + "/resized-shot.png", fs::copy_options::overwrite_existing);
    fs::copy_file(capture, std::string(std::getenv("ZU_KEEP_SHOTS")) + "/resized-capture.png", fs::copy_options::overwrite_existing);
  }

  // A click in the chart (the window is at the screen's origin): the press and the release.
  EXPECT_EQ(zutest::Run({"xdotool", "mousemove", "320", "240", "click", "1"}), 0);
  // The viewer is still running, so its text has to reach the file while the window is open. The
  // newline in the search makes the name match up to the end of its line.
  EXPECT_TRUE(WaitForText(out, "ZUWN_LBUTTONDOWN\n"));
  EXPECT_TRUE(WaitForText(out, "ZUWN_LBUTTONUP\n"));

  // The right button opens the popup menu, a window of its own over the chart; Escape
  // closes it, and the notification follows the menu.
  EXPECT_EQ(zutest::Run({"xdotool", "mousemove", "300", "200", "click", "3"}), 0);
  std::string menus = dir_ + "/menus.txt";
  bool open = false;
  for (int i = 0; i < 200 && !open; ++i) {
    // Lists visible windows with an empty title. Without --sync the command may find nothing and
    // fail, so its status is ignored and the file decides.
    std::system(("xdotool search --onlyvisible --name '^$' > '" + menus + "' 2>/dev/null").c_str());
    std::ifstream f(menus);
    std::string line;
    while (std::getline(f, line) && !open) open = !line.empty() && line != id;
    // 200 tries with this pause allow the menu at least 10 seconds to appear.
    if (!open) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(open) << "no popup menu window appeared";
  // Must come before the wait below: the notification is written only after the menu has closed.
  EXPECT_EQ(zutest::Run({"xdotool", "key", "Escape"}), 0);
  EXPECT_TRUE(WaitForText(out, "ZUWN_RBUTTONDOWN\n"));

  EXPECT_EQ(zutest::Run({"xdotool", "windowclose", id}), 0);
  int st = 0;
  // Waits for the viewer to end by itself after its window closes; status 0 shows a normal exit.
  waitpid(view, &st, 0);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
}

}  // namespace
