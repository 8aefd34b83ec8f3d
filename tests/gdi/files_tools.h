// Running the external programs that check the files the layer writes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace zu::test {

inline bool HaveTool(const char* name) {
  const std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// What the last RunTool's program wrote to its standard error, so that a failing check can
// show why the program failed (a missing font, a missing delegate).
inline std::string& LastToolError() {
  thread_local std::string err;
  return err;
}

// The command's standard output; status receives its exit status and LastToolError() its
// standard error.
inline std::string RunTool(const std::string& cmd, int* status = nullptr) {
  std::string out;
  char errPath[] = "/tmp/zu_tool_stderr_XXXXXX";
  const int fd = mkstemp(errPath);
  const std::string redirect = fd >= 0 ? std::string(" 2>'") + errPath + "'" : " 2>/dev/null";
  LastToolError().clear();
  FILE* p = popen(("{ " + cmd + " ; }" + redirect).c_str(), "r");
  if (!p) {
    if (fd >= 0) {
      close(fd);
      unlink(errPath);
    }
    if (status) *status = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int rc = pclose(p);
  if (fd >= 0) {
    ssize_t got;
    while ((got = read(fd, buf, sizeof buf)) > 0) LastToolError().append(buf, std::size_t(got));
    close(fd);
    unlink(errPath);
  }
  if (status) *status = rc;
  return out;
}

// The failure text of a program run by RunTool: its command line and its standard error.
inline std::string ToolFailure(const std::string& what) {
  return what + " failed; its stderr:\n" + LastToolError();
}

inline std::string TmpPath(const std::string& name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : std::string(ZU_BINARY_DIR) + "/testtmp";
  return base + "/" + name;
}

inline std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

}  // namespace zu::test

#define ZU_REQUIRE_TOOL(name)                                              \
  do {                                                                     \
    if (!::zu::test::HaveTool(name)) GTEST_SKIP() << name << " is missing"; \
  } while (0)
