// A recording window class for the window-platform tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/user/user.h"

// One message as Proc received it. The parameters are kept raw, so a pointer in lp may no longer
// be valid once the message has been answered.
struct Rec {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

class UserTest : public ::testing::Test {
 protected:
  // Static because Proc is a plain callback with no test object to reach. It therefore outlives
  // each test, and SetUp and TearDown both clear it.
  static inline std::vector<Rec> log;
  // Answers a message instead of DefWindowProc when it returns a value.
  static inline std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler;

  static LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Recorded before the handler runs, so a message that the handler answers, or throws on, is
    // still in the log.
    log.push_back({h, m, w, l});
    if (handler)
      if (auto r = handler(h, m, w, l)) return *r;
    return DefWindowProc(h, m, w, l);
  }

  void SetUp() override {
    log.clear();
    handler = nullptr;
    WNDCLASS wc{};
    wc.lpfnWndProc = Proc;
    wc.style = CS_DBLCLKS;
    wc.cbWndExtra = 16;
    wc.lpszClassName = "ZuTest";
    RegisterClass(&wc);  // fails harmlessly after the first test
    wc.style = 0;
    wc.lpszClassName = "ZuTestPlain";
    RegisterClass(&wc);
  }

  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    // Runs while the handler is still installed. The log is cleared afterwards, so messages from
    // this reset cannot reach the next test.
    zu::user::ResetForTests();
    log.clear();
    handler = nullptr;
  }

  // The position is fixed at 10, 20, and the coordinate test adds these numbers into its expected
  // screen point.
  HWND Top(int w = 400, int h = 300, DWORD style = WS_VISIBLE, const char* cls = "ZuTest") {
    return CreateWindowEx(0, cls, "top", WS_OVERLAPPED | style, 10, 20, w, h, 0, 0, 0, nullptr);
  }
  // The id travels in the menu argument, which CreateWindowEx reads as the control id when
  // WS_CHILD is set.
  HWND Child(HWND parent, int id, int x = 10, int y = 10, int w = 100, int h = 80,
             DWORD style = WS_VISIBLE, const char* cls = "ZuTest") {
    return CreateWindowEx(0, cls, "child", WS_CHILD | style, x, y, w, h, parent,
                          static_cast<HMENU>(id), 0, nullptr);
  }

  // The messages of one window in order, keeping only those listed (all when empty).
  static std::vector<UINT> Msgs(HWND h, std::vector<UINT> only = {}) {
    // A zero handle selects the messages of every window, for tests that never got a handle back.
    std::vector<UINT> out;
    for (const Rec& r : log)
      if ((!h || r.hwnd == h) && (only.empty() || std::count(only.begin(), only.end(), r.msg))) out.push_back(r.msg);
    return out;
  }
  static std::vector<Rec> Of(UINT msg) {
    std::vector<Rec> out;
    for (const Rec& r : log)
      if (r.msg == msg) out.push_back(r);
    return out;
  }
  static int Count(HWND h, UINT msg) {
    int n = 0;
    for (const Rec& r : log) n += (r.hwnd == h && r.msg == msg);
    return n;
  }
};
