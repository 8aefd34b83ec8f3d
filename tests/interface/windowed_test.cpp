// Objects with a window: handles from the window layer, taking a windowless object over,
// destruction of the window, rectangles in client pixels.
#include <cstring>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "interface/registry.h"
#include "props_fixture.h"

namespace {

// The host window has no behaviour of its own; each message goes to DefWindowProc, so whatever a
// test sees comes from the chart windows inside it.
LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(hwnd, msg, wp, lp); }

// Each test gets a fresh 800 by 600 top-level window to serve as parent for its charts. The handle
// in parent_ belongs to the fixture, but a test may destroy the window early.
class Windowed : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    // A window class stays registered for the life of the process, and a second registration under
    // the same name would fail. The static flag therefore outlives the fixture object; it stays
    // false after a failure, so the next test tries again.
    static bool registered = false;
    if (!registered) {
      WNDCLASS wc{};
      wc.lpfnWndProc = &HostProc;
      wc.lpszClassName = "PropsTestHost";
      registered = RegisterClass(&wc) != 0;
    }
    parent_ = CreateWindowEx(0, "PropsTestHost", "host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, 0, 0, 0,
                             nullptr);
    ASSERT_NE(parent_, 0u);
    Sent();
  }
  // The parent goes last, after the base class has done its cleanup. The IsWindow check is needed
  // because one test destroys the parent itself.
  void TearDown() override {
    PropsTest::TearDown();
    if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
  }
  // The first argument is either an object type, which makes a new object, or the number of an
  // existing windowless object, which is then taken over. A result of 0 means failure and is not
  // recorded in made_.
  int32_t MakeWindowed(int32_t typeOrHandle, int32_t id = 7) {
    const RECT r{10, 10, 510, 410};
    const int32_t h = ZUcreate(typeOrHandle, 0, &r, parent_, id);
    if (h) made_.push_back(h);
    return h;
  }
  HWND parent_ = 0;
};

}  // namespace

TEST_F(Windowed, WindowHandlesLieOutsideTheWindowlessNumbers) {
  for (int32_t t : kObjectTypes) {
    const int32_t h = MakeWindowed(t);
    ASSERT_NE(h, 0) << t;
    // The handle of a windowed object is its window handle too, so it must stay clear of the small
    // windowless numbers; otherwise a lookup could not tell the two kinds apart.
    EXPECT_GT(h, 32000);
    EXPECT_TRUE(IsWindow(static_cast<HWND>(h)));
    EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), t);
  }
  EXPECT_EQ(Make(ZUOT_GRAPH), 1);  // the windowless numbers start afresh
}

TEST_F(Windowed, AWindowlessObjectTakenOverKeepsItsSettings) {
  const int32_t w = Make(ZUOT_SGRAPH);
  ZUszset(w, ZUP_szMAINTITLE, "kept");
  ZUnset(w, ZUP_nSUBSETS, 3);
  const int32_t h = MakeWindowed(w);
  ASSERT_NE(h, 0);
  EXPECT_GT(h, 32000);
  // The lookup under the old number must fail with -1 and report an invalid handle; the value 3
  // set above is now reached through h alone.
  EXPECT_EQ(ZUnget(w, ZUP_nSUBSETS), -1);  // the old number names nothing now
  EXPECT_TRUE(SentOnly(kInvalidHandle));
  EXPECT_EQ(ZUnget(h, ZUP_nSUBSETS), 3);
  char title[64] = "";
  ZUszget(h, ZUP_szMAINTITLE, title);
  EXPECT_STREQ(title, "kept");
  made_.erase(made_.begin());
  EXPECT_EQ(Make(ZUOT_PIECHART), w);  // and is free again
}

TEST_F(Windowed, AnObjectWithAWindowIsNotTakenOver) {
  const int32_t h = MakeWindowed(ZUOT_GRAPH);
  ASSERT_NE(h, 0);
  // Passing a windowed handle is refused as a bad creation type, and the checks below show that
  // the refused call leaves the object and its window as they were.
  EXPECT_EQ(MakeWindowed(h), 0);
  EXPECT_TRUE(SentOnly(kCreateType));
  EXPECT_EQ(ZUnget(h, ZUP_nOBJECTTYPE), ZUOT_GRAPH);
  EXPECT_TRUE(IsWindow(static_cast<HWND>(h)));
}

// When the window cannot be made, a taken-over object stays under its old number.
TEST_F(Windowed, FailedWindowKeepsATakenOverObject) {
  const int32_t w = Make(ZUOT_PGRAPH);
  ZUnset(w, ZUP_nPOINTS, 9);
  const RECT r{0, 0, 100, 100};
  // The value is nonzero, so it counts as a parent, but it names no window. Creating the child
  // window therefore fails.
  const HWND bogus = 0x7FFFFFF0u;
  EXPECT_EQ(ZUcreate(w, 0, &r, bogus, 3), 0);
  EXPECT_EQ(ZUnget(w, ZUP_nPOINTS), 9);
  // Counted after the failed takeover, so w is included. The second failure must leave exactly
  // this number, which shows that its half-made object was removed again.
  const std::size_t before = zu::registry::Count();
  EXPECT_EQ(ZUcreate(ZUOT_GRAPH, 0, &r, bogus, 3), 0);  // a new object is not kept
  EXPECT_EQ(zu::registry::Count(), before);
}

TEST_F(Windowed, DestroyEndsTheWindowEvenAfterTheParentWentFirst) {
  const int32_t a = MakeWindowed(ZUOT_GRAPH, 1);
  const int32_t b = MakeWindowed(ZUOT_PIECHART, 2);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_EQ(ZUdestroy(a), 1);
  EXPECT_FALSE(IsWindow(static_cast<HWND>(a)));
  DestroyWindow(parent_);  // takes b's window with it; the object stays registered
  // The object still answers under b although its window is gone, so ZUdestroy must cope with a
  // handle whose window no longer exists.
  EXPECT_EQ(ZUnget(b, ZUP_nOBJECTTYPE), ZUOT_PIECHART);
  EXPECT_EQ(ZUdestroy(b), 1);
  made_.clear();
  EXPECT_EQ(zu::registry::Count(), 0u);
}

TEST_F(Windowed, RectanglesAreGivenInClientPixels) {
  const int32_t h = MakeWindowed(ZUOT_PIECHART);
  ASSERT_NE(h, 0);
  RBaseEnt* o = zu::registry::Find(h);
  RECT client{};
  GetClientRect(static_cast<HWND>(h), &client);
  ASSERT_GT(client.right, 0);
  // The fields are written directly, in units where 5000 spans the full client width or height, so
  // the test covers just the conversion done by ZUvget.
  o->m_rectGraphArea.left = 1000;
  o->m_rectGraphArea.top = 2500;
  o->m_rectGraphArea.right = 5000;
  o->m_rectGraphArea.bottom = 5000;
  RECT r{};
  EXPECT_EQ(ZUvget(h, ZUP_rectGRAPHAREA, &r), 0);
  // The expected value repeats the float arithmetic and the truncation. In a client area 500 wide
  // and 400 high, left 1000 becomes 100 and top 2500 becomes 200.
  EXPECT_EQ(r.left, static_cast<LONG>(1000.0f / 5000.0f * static_cast<float>(client.right)));
  EXPECT_EQ(r.top, static_cast<LONG>(2500.0f / 5000.0f * static_cast<float>(client.bottom)));
  // The full 5000 must land on the client edge itself, with no pixel lost to rounding.
  EXPECT_EQ(r.right, client.right);
}

TEST_F(Windowed, ChartWindowsEnterTheirHelpContextsAtReinitialize) {
  // Two of the types share context 130, and ZUOT_SGRAPH3D is expected to report 0.
  const struct {
    int32_t type;
    int32_t context;
  } cases[] = {{ZUOT_GRAPH, 10}, {ZUOT_PIECHART, 220}, {ZUOT_SGRAPH, 130}, {ZUOT_PGRAPH, 130},
               {ZUOT_SGRAPH3D, 0}};
  for (const auto& c : cases) {
    const int32_t h = MakeWindowed(c.type);
    ASSERT_NE(h, 0) << c.type;
    RBaseEnt* o = zu::registry::Find(h);
    ASSERT_NE(o, nullptr);
    // The common part enters the context, and every type's own part follows it.
    EXPECT_TRUE(o->Reinitialize());
    EXPECT_EQ(ZUgethelpcontext(static_cast<HWND>(h)), c.context) << c.type;
  }
}
