// The choice of display at start-up. It is made once per process, so each case runs this
// program again in a child with the environment of the case, and the child reports.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <zodorodu_host.h>

#include <fstream>
#include <string>
#include <vector>

#include "display/xserver.h"

namespace {

std::vector<std::string> g_debug;

// Not run by itself: the child's side. Writes the display kind and the debug texts.
TEST(DisplayChild, DISABLED_Report) {
  const char* out = std::getenv("ZU_TEST_REPORT");
  ASSERT_NE(out, nullptr);
  HostSetDebugCallback([](const char* t, void*) { g_debug.push_back(t); }, nullptr);
  int kind = HostDisplayKind();
  int again = HostDisplayKind();
  std::ofstream f(out);
  f << kind << " " << again << " " << GetSystemMetrics(SM_CXSCREEN) << "\n";
  for (const std::string& t : g_debug) f << t;
}

struct Report {
  int kind = -1, again = -1, width = 0;
  std::string debug;
};

// Runs the child with DISPLAY (null: unset) and ZU_DISPLAY (null: unset).
Report RunChild(const char* display, const char* zuDisplay) {
  std::string out = std::string(std::getenv("ZU_TEST_TMP") ? std::getenv("ZU_TEST_TMP") : "/tmp") + "/display-child-" +
                    std::to_string(getpid()) + ".txt";
  std::remove(out.c_str());
  pid_t pid = fork();
  if (pid == 0) {
    if (display) setenv("DISPLAY", display, 1);
    else unsetenv("DISPLAY");
    if (zuDisplay) setenv("ZU_DISPLAY", zuDisplay, 1);
    else unsetenv("ZU_DISPLAY");
    setenv("ZU_TEST_REPORT", out.c_str(), 1);
    execl("/proc/self/exe", "child", "--gtest_filter=DisplayChild.DISABLED_Report", "--gtest_also_run_disabled_tests",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  Report r;
  if (pid < 0) return r;
  int st = 0;
  waitpid(pid, &st, 0);
  std::ifstream f(out);
  f >> r.kind >> r.again >> r.width;
  std::string line;
  std::getline(f, line);
  while (std::getline(f, line)) r.debug += line + "\n";
  std::remove(out.c_str());
  return r;
}

TEST(DisplayChoice, WithoutADisplayTheLibraryIsHeadlessAndSilent) {
  Report r = RunChild(nullptr, nullptr);
  EXPECT_EQ(r.kind, HOST_DISPLAY_HEADLESS);
  EXPECT_EQ(r.again, HOST_DISPLAY_HEADLESS);
  EXPECT_EQ(r.width, 1024);
  EXPECT_EQ(r.debug, "");
}

TEST(DisplayChoice, ADeadDisplayGivesHeadlessAndOneMessage) {
  // A display number no server listens on (its socket does not exist).
  Report r = RunChild(":65000", nullptr);
  EXPECT_EQ(r.kind, HOST_DISPLAY_HEADLESS);
  EXPECT_EQ(r.again, HOST_DISPLAY_HEADLESS);
  EXPECT_EQ(r.width, 1024);
  int n = 0;
  for (size_t p = r.debug.find("cannot open the X display"); p != std::string::npos;
       p = r.debug.find("cannot open the X display", p + 1))
    ++n;
  EXPECT_EQ(n, 1) << r.debug;
  // The display's name and the system's reason: no socket there, or nobody listening.
  const std::string named = "cannot open the X display \":65000\" (";
  EXPECT_TRUE(r.debug.find(named + std::strerror(ENOENT) + ")") != std::string::npos ||
              r.debug.find(named + std::strerror(ECONNREFUSED) + ")") != std::string::npos)
      << r.debug;
}

TEST(DisplayChoice, ALiveDisplayIsUsedUnlessHeadlessIsAskedFor) {
  if (!zutest::HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  zutest::XServer x;
  ASSERT_FALSE(x.display().empty());
  Report live = RunChild(x.display().c_str(), nullptr);
  EXPECT_EQ(live.kind, HOST_DISPLAY_X11);
  EXPECT_EQ(live.width, 1280);
  Report forced = RunChild(x.display().c_str(), "headless");
  EXPECT_EQ(forced.kind, HOST_DISPLAY_HEADLESS);
  EXPECT_EQ(forced.width, 1024);
  EXPECT_EQ(forced.debug, "");
}

}  // namespace
