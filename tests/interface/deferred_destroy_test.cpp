// A host that destroys a chart from inside a handler of a message the chart itself passed on
// to the parent: the chart's frame is still on the stack, so the object must outlive it.
#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "props_fixture.h"

namespace {

// What the parent's handler saw when it destroyed the chart.
struct Seen {
  int32_t chart = 0;
  UINT message = 0;
  int calls = 0;
  int32_t destroyed = -1;      // ZUdestroy's answer
  bool windowAfter = false;    // the chart's window still there right after ZUdestroy
  int32_t handleAfter = 0;     // ZUnget of the object type right after ZUdestroy
  bool pinned = false;         // the registry held the object busy meanwhile
  RBaseEnt* object = nullptr;
};
Seen g_seen;

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // WM_SETCURSOR names the window under the cursor; the wheel message names none.
  const bool fromChart = g_seen.chart && msg == g_seen.message &&
                         (msg != WM_SETCURSOR || static_cast<HWND>(wp) == static_cast<HWND>(g_seen.chart));
  if (!fromChart) return DefWindowProc(hwnd, msg, wp, lp);
  ++g_seen.calls;
  g_seen.destroyed = ZUdestroy(g_seen.chart);
  g_seen.windowAfter = IsWindow(static_cast<HWND>(g_seen.chart)) != 0;
  g_seen.handleAfter = ZUnget(g_seen.chart, ZUP_nOBJECTTYPE);
  g_seen.pinned = zu::registry::IsBusy(g_seen.object);
  return TRUE;
}

class DeferredDestroy : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    static bool registered = false;
    if (!registered) {
      WNDCLASS wc{};
      wc.lpfnWndProc = &ParentProc;
      wc.lpszClassName = "DeferredDestroyHost";
      registered = RegisterClass(&wc) != 0;
    }
    parent_ = CreateWindowEx(0, "DeferredDestroyHost", "host", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, 0, 0, 0,
                             nullptr);
    ASSERT_NE(parent_, 0u);
    g_seen = Seen{};
  }
  void TearDown() override {
    g_seen = Seen{};
    PropsTest::TearDown();
    if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
  }
  HWND parent_ = 0;
};

}  // namespace

// The chart passes WM_SETCURSOR and WM_MOUSEWHEEL on to its parent while it handles them.
TEST_F(DeferredDestroy, DestroyedFromTheParentWhileTheChartHandlesAMessage) {
  struct Case {
    UINT message;
    WPARAM wp;
    LPARAM lp;
  } cases[] = {
      {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(50, 50)},
  };
  for (int32_t type : {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH3D}) {
    for (const Case& c : cases) {
      const RECT r{10, 10, 310, 210};
      const int32_t h = ZUcreate(type, 0, &r, parent_, 5);
      ASSERT_NE(h, 0) << type;
      const HWND hwnd = static_cast<HWND>(h);
      g_seen = Seen{};
      g_seen.chart = h;
      g_seen.message = c.message;
      g_seen.object = zu::registry::Find(h);
      ASSERT_NE(g_seen.object, nullptr);
      const WPARAM wp = c.message == WM_SETCURSOR ? static_cast<WPARAM>(hwnd) : c.wp;

      SendMessage(hwnd, c.message, wp, c.lp);

      EXPECT_EQ(g_seen.calls, 1) << type << " message " << c.message;
      EXPECT_EQ(g_seen.destroyed, 1);
      // Unregistered at once, but the window and the object live until the chart's frame ends.
      EXPECT_EQ(g_seen.handleAfter, -1);
      EXPECT_TRUE(g_seen.windowAfter);
      EXPECT_TRUE(g_seen.pinned);
      // Once the message is done the object is gone, window and all.
      EXPECT_FALSE(IsWindow(hwnd));
      EXPECT_FALSE(zu::registry::IsBusy(g_seen.object));
      EXPECT_EQ(zu::registry::Find(h), nullptr);
      EXPECT_EQ(ZUdestroy(h), 0);
      Sent();
    }
  }
}

// Outside any chart frame, destruction is immediate.
TEST_F(DeferredDestroy, DestroyedOutsideAChartFrameGoesAtOnce) {
  const RECT r{10, 10, 310, 210};
  const int32_t h = ZUcreate(ZUOT_SGRAPH, 0, &r, parent_, 5);
  ASSERT_NE(h, 0);
  RBaseEnt* object = zu::registry::Find(h);
  EXPECT_FALSE(zu::registry::IsBusy(object));
  EXPECT_EQ(ZUdestroy(h), 1);
  EXPECT_FALSE(IsWindow(static_cast<HWND>(h)));
}
