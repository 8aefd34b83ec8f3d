/*
 * Checks where debug text goes and what the basic system queries answer. Text passed to
 * OutputDebugString reaches the host callback if one is set, and otherwise stderr if the
 * environment asks for it. The callback and the environment variable are process-wide, so the
 * tests that set them also clear them before ending.
 */
#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The user pointer is the vector given at registration, so it must outlive the callback; the tests
// remove the callback while their vector is still in scope.
void Collect(const char* text, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(text); }

}  // namespace

TEST(DebugOutput, TheHostCallbackReceivesTextsUnchanged) {
  std::vector<std::string> got;
  HostSetDebugCallback(Collect, &got);
  OutputDebugString("first\n");
  OutputDebugString("");
  OutputDebugString(nullptr);
  HostSetDebugCallback(nullptr, nullptr);
  OutputDebugString("after removal");
  // A null text arrives as an empty string, hence two empty entries, and the line sent after
  // removal is missing.
  EXPECT_EQ(got, (std::vector<std::string>{"first\n", "", ""}));
}

TEST(DebugOutput, StderrOnlyWhenTheSettingAsksAndNoCallbackIsSet) {
  HostSetDebugCallback(nullptr, nullptr);
  ::unsetenv("ZU_DEBUG_STDERR");
  testing::internal::CaptureStderr();
  OutputDebugString("quiet\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  ::setenv("ZU_DEBUG_STDERR", "1", 1);
  testing::internal::CaptureStderr();
  OutputDebugString("loud\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "loud\n");

  std::vector<std::string> got;
  HostSetDebugCallback(Collect, &got);
  testing::internal::CaptureStderr();
  OutputDebugString("to the host\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(got.size(), 1u);
  HostSetDebugCallback(nullptr, nullptr);
  ::unsetenv("ZU_DEBUG_STDERR");
}

TEST(SystemInfo, VersionReportsWindowsNtFourOrLater) {
  // The top bit is clear on the NT family, and the lowest byte holds the major version.
  DWORD v = GetVersion();
  EXPECT_EQ(v & 0x80000000u, 0u);  // NT
  EXPECT_GE(LOBYTE(LOWORD(v)), 4);
}

TEST(SystemInfo, TickCountNeverRunsBackwards) {
  DWORD a = GetTickCount();
  DWORD b = GetTickCount();
  // Unsigned subtraction survives a counter wrap: from 0xFFFFFFFF to 4 gives 5. A step backwards
  // would give a huge difference instead.
  EXPECT_LT(static_cast<DWORD>(b - a), 0x80000000u);
}

TEST(SystemInfo, LastErrorIsPerThreadState) {
  SetLastError(1234);
  // Starts at 99 so that the 0 checked below must have come from the new thread.
  DWORD seenByOther = 99;
  std::thread([&] { seenByOther = GetLastError(); }).join();
  EXPECT_EQ(seenByOther, 0u);
  EXPECT_EQ(GetLastError(), 1234u);
  SetLastError(0);
}
