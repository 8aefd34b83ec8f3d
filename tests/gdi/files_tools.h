// Running the external programs that check the files the layer writes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zu::test {

inline bool HaveTool(const char* name) {
  const std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// The command's standard output; status receives its exit status.
inline std::string RunTool(const std::string& cmd, int* status = nullptr) {
  std::string out;
  FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int rc = pclose(p);
  if (status) *status = rc;
  return out;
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
