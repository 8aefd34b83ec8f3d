// The chart's popup menu as a person uses it on a real X server (a private Xvfb, real input
// from xdotool): submenus opened by resting on an item, by a click and by the Right key, Esc
// closing one level, and the keyboard reaching the menu with the pointer elsewhere.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/xloop.h"
#include "display/xserver.h"

namespace {

std::string S(long v) { return std::to_string(v); }

using zutest::RunFor;
using zutest::XdoUntil;

std::vector<UINT> g_commands;       // WM_COMMAND ids the chart received
std::vector<WPARAM> g_scrolls;      // WM_HSCROLL wParams the chart received
WNDPROC g_chartProc = nullptr;

LRESULT ChartSpy(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND && lp == 0) g_commands.push_back(LOWORD(wp));
  if (msg == WM_HSCROLL) g_scrolls.push_back(wp);
  return CallWindowProc(g_chartProc, h, msg, wp, lp);
}

LRESULT HostProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(h, msg, wp, lp); }

// What the next popup menu does: the xdotool steps the hook starts once it is open ("sleep"
// and its seconds pause between two runs).
struct Plan {
  std::function<std::vector<std::string>(HWND modal, HMENU menu)> steps;
  pid_t xdo = -1;
  HMENU menu = 0;
  UINT_PTR guard = 0;
};
Plan g_plan;

// Screen geometry of an open popup menu window's items (19 pixels, separators 9).
int ItemTop(HWND modal, HMENU menu, int index) {
  RECT r;
  GetWindowRect(modal, &r);
  int y = r.top + 3;
  for (int i = 0; i < index; ++i) y += GetMenuItemID(menu, i) == 0 ? 9 : 19;
  return y;
}


void Hook(HWND modal, UINT kind, void*) {
  if (kind != HOST_MODAL_POPUPMENU) {
    HostEndModal(modal, 0);  // a dialog a command opens is not what these tests look at
    return;
  }
  HMENU menu = static_cast<HMENU>(SendMessage(modal, MN_GETHMENU, 0, 0));
  g_plan.menu = menu;
  // A menu that nothing reaches is closed after a while, so that the test goes on to fail.
  g_plan.guard = SetTimer(0, 0, 15000, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(0, id);
    g_plan.guard = 0;
    HostEndModal(HostGetModalWindow(), 0);
  });
  if (!g_plan.steps) return;
  // One xdotool run per step, "sleep" between them a pause of the shell's.
  const std::vector<std::string> steps = g_plan.steps(modal, menu);
  std::string script = "xdotool";
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "sleep" && i + 1 < steps.size()) script += "; sleep " + steps[++i] + "; xdotool";
    else script += " " + steps[i];
  }
  g_plan.xdo = zutest::Spawn({"sh", "-c", script});
}

class XMenu : public zutest::XSuite {
 protected:
  static void SetUpTestSuite() {
    if (!StartServer()) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "ZuMenuHost";
    RegisterClass(&wc);
  }
  void SetUp() override {
    if (!Running()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    if (!zutest::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_EQ(HostDisplayKind(), HOST_DISPLAY_X11);
    g_commands.clear();
    g_scrolls.clear();
    g_plan = Plan{};
    HostSetModalHook(Hook, nullptr);
  }
  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    if (g_plan.xdo > 0) waitpid(g_plan.xdo, nullptr, 0);
    if (host_ && IsWindow(host_)) DestroyWindow(host_);
    host_ = 0;
  }
  // A host window at (100, 100) with a chart of `type` filling it.
  HWND Chart(int type, int w = 500, int h = 380) {
    host_ = CreateWindowEx(0, "ZuMenuHost", "host", WS_POPUP, 100, 100, w, h, 0, 0, 0, nullptr);
    RECT rc{0, 0, w, h};
    HWND chart = static_cast<HWND>(ZUcreate(type, WS_CHILD | WS_VISIBLE, &rc, host_, 1));
    g_chartProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(chart, GWLP_WNDPROC));
    SetWindowLongPtr(chart, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChartSpy));
    ShowWindow(host_, SW_SHOW);
    UpdateWindow(host_);
    RunFor(200);
    return chart;
  }
  // Right-clicks the chart and lets the plan run; true when the menu closed and `commands`
  // commands arrived. Two clicks in a row are a few pixels apart, not a double click.
  bool Popup(size_t commands) {
    g_plan.xdo = -1;
    const std::string at = S(200 + 8 * (++popups_ % 2));
    const bool ok = XdoUntil({"mousemove", at, at, "click", "3"}, [&] {
      if (g_plan.xdo > 0 && waitpid(g_plan.xdo, nullptr, WNOHANG) == g_plan.xdo) g_plan.xdo = 0;
      return g_plan.xdo == 0 && !HostGetModalWindow() && g_commands.size() >= commands;
    });
    if (g_plan.guard) KillTimer(0, g_plan.guard);
    g_plan.guard = 0;
    RunFor(100);
    return ok;
  }
  // Pixels of the host window with clearly different red, green and blue.
  long Coloured() {
    std::string shot = zutest::Tmp("chart.png");
    if (zutest::Run({"import", "-window", std::to_string(HostGetNativeWindow(host_)), shot}) != 0) return -1;
    zutest::Image im = zutest::Load(shot);
    long n = 0;
    for (uint32_t p : im.px) {
      int r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
      n += std::max({r, g, b}) - std::min({r, g, b}) > 60;
    }
    return n;
  }
  HWND host_ = 0;
  int popups_ = 0;
};

// The items of a menu that open submenus.
std::vector<int> SubmenuItems(HMENU menu) {
  std::vector<int> out;
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (GetSubMenu(menu, i)) out.push_back(i);
  return out;
}

// How many Down presses from nothing highlighted reach item `index` (separators are skipped).
int Downs(HMENU menu, int index) {
  int n = 0;
  for (int i = 0; i <= index; ++i) n += GetMenuItemID(menu, i) != 0;
  return n;
}

TEST_F(XMenu, EverySubmenuOfEveryChartOpensByRestingByAClickAndByRight) {
  const int types[] = {ZUOT_GRAPH, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_PIECHART, ZUOT_SGRAPH3D};
  for (int type : types) {
    SCOPED_TRACE(type);
    HWND chart = Chart(type);
    // A first look at the menu: which items open submenus.
    g_plan.steps = [](HWND, HMENU) { return std::vector<std::string>{"key", "Escape"}; };
    ASSERT_TRUE(Popup(0));
    HMENU menu = g_plan.menu;
    ASSERT_NE(menu, 0u);
    const std::vector<int> subs = SubmenuItems(menu);
    EXPECT_GE(subs.size(), 2u);
    for (int item : subs) {
      const UINT first = GetMenuItemID(GetSubMenu(menu, item), 0);
      const char* ways[] = {"rest", "click", "right"};
      for (const char* way : ways) {
        SCOPED_TRACE(std::string(way) + " on item " + S(item));
        const std::string how = way;
        g_plan.steps = [item, how](HWND modal, HMENU m) {
          RECT r;
          GetWindowRect(modal, &r);
          const int y = ItemTop(modal, m, item) + 9, x = (r.left + r.right) / 2;
          // The submenu's first item is level with its item, right of the menu.
          const std::string sx = S(r.right + 30), sy = S(y);
          // A person's pace: the submenu shows before the pointer goes on into it.
          if (how == "rest") return std::vector<std::string>{"mousemove", S(x), sy, "sleep", "0.8", "mousemove", sx, sy, "click", "1"};
          if (how == "click") return std::vector<std::string>{"mousemove", S(x), sy, "click", "1", "sleep", "0.3", "mousemove", sx, sy, "click", "1"};
          std::vector<std::string> keys{"mousemove", S(r.left - 40), S(r.top - 40)};
          for (int i = 0; i < Downs(m, item); ++i) keys.insert(keys.end(), {"key", "Down"});
          keys.insert(keys.end(), {"key", "Right", "key", "Return"});
          return keys;
        };
        g_commands.clear();
        EXPECT_TRUE(Popup(1));
        EXPECT_EQ(g_commands, std::vector<UINT>{first});
      }
    }
    DestroyWindow(host_);
    host_ = 0;
    (void)chart;
  }
}

TEST_F(XMenu, MonochromeChosenByMouseThroughViewingStyleTurnsTheChartMonochrome) {
  HWND chart = Chart(ZUOT_GRAPH);
  const long before = Coloured();
  EXPECT_GT(before, 500);
  g_plan.steps = [](HWND modal, HMENU m) {
    int style = -1;
    for (int i : SubmenuItems(m))
      if (GetMenuState(GetSubMenu(m, i), ZUMC_VIEWMONOCHROME, MF_BYCOMMAND) != 0xFFFFFFFFu) style = i;
    RECT r;
    GetWindowRect(modal, &r);
    const int y = ItemTop(modal, m, style) + 9;
    return std::vector<std::string>{"mousemove", S(r.left + 40), S(y), "sleep", "0.8", "mousemove",
                                    S(r.right + 30), S(y + 19), "click", "1"};
  };
  ASSERT_TRUE(Popup(1));
  EXPECT_EQ(g_commands, std::vector<UINT>{ZUMC_VIEWMONOCHROME});
  EXPECT_EQ(ZUnget(static_cast<int32_t>(chart), ZUP_nCUSTOMVIEWINGSTYLE), 1);
  RunFor(300);
  EXPECT_EQ(Coloured(), 0);
}

TEST_F(XMenu, EscClosesOneLevelAndKeysReachTheMenuWithThePointerElsewhere) {
  Chart(ZUOT_GRAPH);
  static UINT want;
  want = 0;
  g_plan.steps = [](HWND modal, HMENU m) {
    const std::vector<int> subs = SubmenuItems(m);
    const int item = subs.front();
    // The item after it, reached by Down once the submenu is closed again.
    int next = item + 1;
    while (GetMenuItemID(m, next) == 0) ++next;
    want = GetSubMenu(m, next) ? GetMenuItemID(GetSubMenu(m, next), 0) : GetMenuItemID(m, next);
    RECT r;
    GetWindowRect(modal, &r);
    std::vector<std::string> keys{"mousemove", "1200", "1000"};  // over no window of ours
    for (int i = 0; i < Downs(m, item); ++i) keys.insert(keys.end(), {"key", "Down"});
    keys.insert(keys.end(), {"key", "Right", "key", "Escape", "key", "Down", "key", "Right", "key", "Return"});
    return keys;
  };
  ASSERT_TRUE(Popup(1));
  ASSERT_NE(want, 0u);
  EXPECT_EQ(g_commands, std::vector<UINT>{want});
}

// The 3D chart's scroll bars as a person uses them: a click on an arrow turns or tilts it by
// one step; an arrow held down repeats its step (the chart takes one step a press); a drag
// of the thumb turns it as far as the thumb goes.
TEST_F(XMenu, The3DChartsScrollBarsTurnAndTiltIt) {
  HWND chart = Chart(ZUOT_SGRAPH3D);
  const int32_t h = static_cast<int32_t>(chart);
  ZUnset(h, ZUP_nROTATIONSCROLLBAR, 1);
  ZUnset(h, ZUP_nELEVATIONSCROLLBAR, 1);
  ZUreinitialize(h);
  ZUresetimage(h, 0, 0);
  RunFor(200);
  RECT r;
  GetWindowRect(chart, &r);
  const int arrow = GetSystemMetrics(SM_CXHSCROLL), bar = GetSystemMetrics(SM_CYHSCROLL),
            vbar = GetSystemMetrics(SM_CXVSCROLL);
  const std::string right = S(r.right - vbar - arrow / 2), bottom = S(r.bottom - bar / 2);
  const std::string up = S(r.top + arrow / 2), side = S(r.right - vbar / 2);
  const int turned = ZUnget(h, ZUP_nROTATIONANGLE), tilted = ZUnget(h, ZUP_nELEVATION);
  EXPECT_TRUE(XdoUntil({"mousemove", right, bottom, "click", "1"}, [&] { return ZUnget(h, ZUP_nROTATIONANGLE) != turned; }));
  EXPECT_EQ(std::abs(ZUnget(h, ZUP_nROTATIONANGLE) - turned), 1);
  EXPECT_TRUE(XdoUntil({"mousemove", side, up, "click", "1"}, [&] { return ZUnget(h, ZUP_nELEVATION) != tilted; }));
  EXPECT_EQ(std::abs(ZUnget(h, ZUP_nELEVATION) - tilted), 1);
  // Held for a second: the step comes again and again, until the release.
  g_scrolls.clear();
  auto count = [](int code) {
    int n = 0;
    for (WPARAM wp : g_scrolls) n += LOWORD(wp) == code;
    return n;
  };
  EXPECT_TRUE(XdoUntil({"mousemove", right, bottom, "mousedown", "1", "sleep", "1", "mouseup", "1"},
                       [&] { return count(SB_ENDSCROLL) == 1; }));
  EXPECT_GT(count(SB_LINEDOWN), 3);
  // The thumb taken and moved a third of the bar to the right.
  const int angle = ZUnget(h, ZUP_nROTATIONANGLE);
  const int length = r.right - r.left - vbar, room = length - 2 * arrow - GetSystemMetrics(SM_CXHTHUMB);
  const int thumb = r.left + arrow + room * angle / 359 + GetSystemMetrics(SM_CXHTHUMB) / 2;
  g_scrolls.clear();
  EXPECT_TRUE(XdoUntil({"mousemove", S(thumb), bottom, "mousedown", "1", "mousemove", S(thumb + room / 6), bottom,
                        "mousemove", S(thumb + room / 3), bottom, "mouseup", "1"},
                       [&] { return count(SB_ENDSCROLL) == 1; }));
  EXPECT_GE(count(SB_THUMBTRACK), 1);
  EXPECT_NEAR(ZUnget(h, ZUP_nROTATIONANGLE), angle + 120, 5);
}

}  // namespace
