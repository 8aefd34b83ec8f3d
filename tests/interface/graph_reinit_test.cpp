// Graph reinitialization through the property interface: settings set with ZUnset/ZUvset,
// the object reinitialized, and what the engine decided read back with ZUnget/ZUvget; the
// debug messages of the engine; scroll bars and notifications of a chart with a window.
#include <zodorodu_host.h>

#include <cmath>
#include <vector>

#include "engine/BaseGrph.h"
#include "interface/registry.h"
#include "props_fixture.h"

namespace {

// One WM_COMMAND as the host received it. The low word of wParam is the control id, the high word
// the notification code, and lParam the chart's handle.
struct Command {
  HWND to;
  WPARAM wParam;
  LPARAM lParam;
};
// Global because a window procedure is a plain function that cannot reach the fixture. All host
// windows write here, so tests clear it just before the call they want to watch.
std::vector<Command> g_commands;

// Records commands and passes every message on, so the host otherwise behaves like an ordinary
// window.
LRESULT RecordingHost(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND) g_commands.push_back({hwnd, wp, lp});
  return DefWindowProc(hwnd, msg, wp, lp);
}

class GraphReinit : public PropsTest {
 protected:
  // Takes one row after another, and derives the point count from the length: 25 values in 5
  // subsets are 5 points. The length should be a multiple of subsets, which must not be 0. The
  // null value is set too, so the tests do not depend on a default.
  int32_t Graph(std::vector<float> data, int subsets) {
    const int32_t h = Make(ZUOT_GRAPH);
    ZUnset(h, ZUP_nSUBSETS, subsets);
    ZUnset(h, ZUP_nPOINTS, static_cast<int32_t>(data.size()) / subsets);
    const double null = -99999.0;
    ZUvset(h, ZUP_dNULLDATAVALUE, &null, 0);
    ZUvset(h, ZUP_faYDATA, data.data(), static_cast<int32_t>(data.size()));
    return h;
  }
  static BOOL Reinit(int32_t h) { return ZUreinitialize(h) == 1; }
  static double D(int32_t h, int32_t id) {
    // Starts as NaN. If the property call writes nothing, a near comparison fails instead of
    // passing on a chance 0.
    double v = std::nan("");
    ZUvget(h, id, &v);
    return v;
  }
  static void SetD(int32_t h, int32_t id, double v) { ZUvset(h, id, &v, 0); }
};

TEST_F(GraphReinit, AutomaticRangesReadBackThroughTheProperties) {
  struct Case { std::vector<float> data; double min, max; int power; };
  // The margin is 5% of the span: 3 to 12 spans 9, so 0.45 is added at each end. Data on one side
  // of zero does not cross it: -0.2 + 0.59 is held at 0. Equal values have no span and get 0.77
  // around 7. The last row is scaled by 10^5 to 0.5 to 3, with a margin of 0.125.
  const Case cases[] = {
      {{7, 7, 7, 7}, 6.23, 7.77, 0},
      {{3, 6, 9, 12}, 2.55, 12.45, 0},
      {{0, 6, 12}, 0.0, 12.6, 0},
      {{-12, -6, -0.2f}, -12.59, 0.0, 0},
      {{50000, 100000, 300000}, 0.375, 3.125, 5},
  };
  for (const Case& c : cases) {
    const int32_t h = Graph(c.data, 1);
    ASSERT_TRUE(Reinit(h));
    EXPECT_NEAR(D(h, ZUP_dYAXISMANUALMIN), c.min, 1e-5) << c.data[0];
    EXPECT_NEAR(D(h, ZUP_dYAXISMANUALMAX), c.max, 1e-5) << c.data[0];
    EXPECT_EQ(ZUnget(h, ZUP_nYAXISSCALEPOWER), c.power);
    // A second pass decides the same.
    ASSERT_TRUE(Reinit(h));
    // The first pass may have scaled the data. Scaling it again would change both the range and
    // the power, so the power must still be 5 and not start over.
    EXPECT_NEAR(D(h, ZUP_dYAXISMANUALMAX), c.max, 1e-5) << c.data[0];
    EXPECT_EQ(ZUnget(h, ZUP_nYAXISSCALEPOWER), c.power);
  }
  EXPECT_TRUE(SentNothing());
}

// Values outside the accepted range do not fail the reinitialization; they are replaced, and the
// replacement can be read back: 10 becomes 900000 and 0 becomes 7.
TEST_F(GraphReinit, ClampsReadBack) {
  const int32_t h = Graph({1, 2, 3, 4}, 1);
  ZUnset(h, ZUP_nDATAHOTSPOTLIMIT, 10);
  ZUnset(h, ZUP_nMINTICKSPACING, 0);
  ASSERT_TRUE(Reinit(h));
  EXPECT_EQ(ZUnget(h, ZUP_nDATAHOTSPOTLIMIT), 900000);
  EXPECT_EQ(ZUnget(h, ZUP_nMINTICKSPACING), 7);
}

// With 5 subsets of 5 points the valid indices are 0 to 4. Subset 7 and points 9 and 5 are out,
// where 5 is the first index past the end. That makes three messages, subsets first.
TEST_F(GraphReinit, InvalidListEntriesAreReported) {
  const int32_t h = Graph(std::vector<float>(25, 1.0f), 5);
  const UINT subsets[] = {0, 7, 2};
  ZUvset(h, ZUP_naRANDOMSUBSETSTOGRAPH, subsets, 3);
  ZUnset(h, ZUP_nUSERANDOMPOINTSTOGRAPH, 1);
  const UINT points[] = {9, 1, 5};
  ZUvset(h, ZUP_naRANDOMPOINTSTOGRAPH, points, 3);
  // The result is dropped, so that messages from the setup are not counted below.
  Sent();
  ASSERT_TRUE(Reinit(h));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], "ZODORODU.DLL Invalid RandomSubsetsToGraph index.\n");
  EXPECT_EQ(sent[1], "ZODORODU.DLL Invalid RandomPointsToGraph index.\n");
  EXPECT_EQ(sent[2], "ZODORODU.DLL Invalid RandomPointsToGraph index.\n");
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(h));
  // Bad entries are removed and the rest keep their order. The size is asserted first because the
  // lines after it index the list.
  ASSERT_EQ(g->m_naRandomSubsetsToGraph.GetSize(), 2);
  EXPECT_EQ(g->m_naRandomSubsetsToGraph.GetAt(1), 2u);
  ASSERT_EQ(g->m_naRandomPointsToGraph.GetSize(), 1);
  EXPECT_EQ(g->m_naRandomPointsToGraph.GetAt(0), 1u);

  const UINT codes[] = {7, 52, 200};
  ZUvset(h, ZUP_naAUTOSTATSUBSETS, codes, 3);
  Sent();
  ASSERT_TRUE(Reinit(h));
  EXPECT_TRUE(SentOnly("ZODORODU.DLL Invalid AutoStatSubset value."));
  // Two of the three codes add a subset each, so 5 becomes 7, and the third causes the single
  // message. The list is empty afterwards, so the next reinitialization has nothing left to add.
  EXPECT_EQ(ZUnget(h, ZUP_nSUBSETS), 7);
  EXPECT_EQ(g->m_naAutoStatSubsets.GetSize(), 0);
}

TEST_F(GraphReinit, BadDataFailsWithoutCrashing) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const int32_t h = Graph({nan, inf, -inf, nan}, 1);
  ASSERT_TRUE(Reinit(h));  // nothing finite: the manual pair stands in
  EXPECT_TRUE(std::isfinite(D(h, ZUP_dYAXISMANUALMIN)));
  SetD(h, ZUP_dYAXISMANUALMIN, std::nan(""));
  SetD(h, ZUP_dYAXISMANUALMAX, 1e308);
  ZUnset(h, ZUP_nYAXISRANGECONTROL, 3);
  Sent();
  const BOOL ok = Reinit(h);
  // Success and failure are both accepted for this input, but a failure has to come with exactly
  // this message.
  if (!ok) { EXPECT_TRUE(SentOnly("ZODORODU.DLL Object data is invalid or missing.")); }
  EXPECT_FALSE(std::isnan(D(h, ZUP_dYAXISMANUALMIN)));
  // A range too wide for a finite span fails with the message.
  SetD(h, ZUP_dYAXISMANUALMIN, -1.7e308);
  // Each end is finite, but their difference, 3.4e308, is beyond the largest double of about
  // 1.8e308, so the span becomes infinite.
  SetD(h, ZUP_dYAXISMANUALMAX, 1.7e308);
  Sent();
  EXPECT_FALSE(Reinit(h));
  EXPECT_TRUE(SentOnly("ZODORODU.DLL Object data is invalid or missing."));
}

class WindowedReinit : public GraphReinit {
 protected:
  void SetUp() override {
    GraphReinit::SetUp();
    // A window class can be registered only once under its name in a process, while SetUp runs for
    // each test. The flag is set only on success, so a failed attempt would be tried again.
    static bool registered = false;
    if (!registered) {
      WNDCLASS wc{};
      wc.lpfnWndProc = &RecordingHost;
      wc.lpszClassName = "GraphReinitHost";
      registered = RegisterClass(&wc) != 0;
    }
    parent_ = CreateWindowEx(0, "GraphReinitHost", "host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, 0, 0, 0, nullptr);
    ASSERT_NE(parent_, 0u);
    // Forgets what earlier tests recorded.
    g_commands.clear();
  }
  void TearDown() override {
    // The base cleanup runs while the parent still exists; the parent is destroyed after it, if it
    // is still a window.
    GraphReinit::TearDown();
    if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
  }
  // Makes a 500 by 400 chart inside the parent and adds it to the fixture's list of handles. The
  // id is what the parent later finds in the low word of a notification.
  int32_t Windowed(int id = 7) {
    const RECT r{10, 10, 510, 410};
    const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &r, parent_, id);
    if (h) made_.push_back(h);
    return h;
  }
  std::vector<Command> CommandsOf(UINT code) {
    std::vector<Command> out;
    for (const Command& c : g_commands)
      if (HIWORD(c.wParam) == code) out.push_back(c);
    return out;
  }
  HWND parent_ = 0;
};

TEST_F(WindowedReinit, ParentHearsOfTheReinitialization) {
  const int32_t h = Windowed(7);
  ASSERT_NE(h, 0);
  // Dropped so that only commands from the reinitialization are counted, not those sent while the
  // chart was created.
  g_commands.clear();
  ASSERT_TRUE(Reinit(h));
  const auto done = CommandsOf(ZUWN_CUSTOMSREINIT);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].to, parent_);
  EXPECT_EQ(LOWORD(done[0].wParam), 7);
  EXPECT_EQ(static_cast<HWND>(done[0].lParam), static_cast<HWND>(h));
}

// The number of scroll positions is total - shown + 1: 6 - 2 + 1 = 5 for subsets and 100 - 20 + 1
// = 81 for points. The requested 99 and 500 are too large, so both the bars and the properties
// must end at 5 and 81.
TEST_F(WindowedReinit, ScrollBarsFollowThePages) {
  const int32_t h = Windowed();
  ASSERT_NE(h, 0);
  ZUnset(h, ZUP_nSUBSETS, 6);
  ZUnset(h, ZUP_nPOINTS, 100);
  std::vector<float> data(600, 1.0f);
  ZUvset(h, ZUP_faYDATA, data.data(), 600);
  ZUnset(h, ZUP_nSCROLLINGSUBSETS, 2);
  ZUnset(h, ZUP_nSUBSETSCROLLPOS, 99);
  ZUnset(h, ZUP_nPOINTSTOGRAPH, 20);
  ZUnset(h, ZUP_nPOINTSCROLLPOS, 500);
  ASSERT_TRUE(Reinit(h));
  const HWND w = static_cast<HWND>(h);
  int lo = -1, hi = -1;
  GetScrollRange(w, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 5);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 5);
  EXPECT_EQ(ZUnget(h, ZUP_nSUBSETSCROLLPOS), 5);
  GetScrollRange(w, SB_HORZ, &lo, &hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 81);
  EXPECT_EQ(GetScrollPos(w, SB_HORZ), 81);
  EXPECT_EQ(ZUnget(h, ZUP_nPOINTSCROLLPOS), 81);
}

TEST_F(WindowedReinit, ZoomWithoutGraphedAxesIsUndoneOnce) {
  const int32_t h = Windowed(9);
  ASSERT_NE(h, 0);
  ZUnset(h, ZUP_nSUBSETS, 2);
  // Two axes with one subset each, which makes axis 3 below one that cannot be graphed.
  const UINT axes[] = {1, 1};
  ZUvset(h, ZUP_naMULTIAXESSUBSETS, axes, 2);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(h));
  // The zoom state is written to the object directly, as no zoom has been made by hand.
  g->m_nZoomed = 1;
  g->m_naZoomAxes.RemoveAll();
  g->m_naZoomAxes.Add(3);  // an axis the object does not have
  g_commands.clear();
  ASSERT_TRUE(Reinit(h));
  EXPECT_EQ(ZUnget(h, ZUP_nZOOMED), 0);
  const auto undo = CommandsOf(ZUWN_UNDOZOOM);
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(undo[0].to, parent_);
  EXPECT_EQ(LOWORD(undo[0].wParam), 9);
  EXPECT_EQ(static_cast<HWND>(undo[0].lParam), static_cast<HWND>(h));
}

}  // namespace

namespace {

// The window is 20 wide, so the free range is the data range less 20, and the position is the
// share of it in 30000 steps. If the range were 0 to 100, that would be 20 / 80 * 30000 = 7500.
// The test computes it from the range the object arrived at.
TEST_F(WindowedReinit, SGraphZoomScrollsOnItsOwnRange) {
  const RECT r{10, 10, 510, 410};
  const int32_t h = ZUcreate(ZUOT_SGRAPH, 0, &r, parent_, 5);
  ASSERT_NE(h, 0);
  // Windowed makes only Graph objects, so this handle is added to the fixture's list by hand.
  made_.push_back(h);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(h));
  g->m_nZoomed = 1;
  g->m_nScrollZoomedX = 1;
  g->m_dXAxisZoomMin = 20.0;
  g->m_dXAxisZoomMax = 40.0;
  ASSERT_TRUE(Reinit(h));
  const double range = g->m_dXAxisRangeMax - g->m_dXAxisRangeMin - 20.0;
  const int expected = static_cast<int>((20.0 - g->m_dXAxisRangeMin) / range * 30000);
  const HWND w = static_cast<HWND>(h);
  int lo = -1, hi = -1;
  GetScrollRange(w, SB_HORZ, &lo, &hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 30000);
  EXPECT_EQ(GetScrollPos(w, SB_HORZ), expected);
  // The property has to report the same position as the bar.
  EXPECT_EQ(ZUnget(h, ZUP_nPOINTSCROLLPOS), expected);
  // A zoom wider than the data leaves no free range: the bar sits at 1.
  g->m_dXAxisZoomMin = -1e6;
  g->m_dXAxisZoomMax = 1e6;
  ASSERT_TRUE(Reinit(h));
  EXPECT_EQ(GetScrollPos(w, SB_HORZ), 1);
}

// Both windows use the recording class, so a command to either is captured and the field to tells
// them apart. Exactly one entry means that the parent is not told as well.
TEST_F(WindowedReinit, NotifyWindowTakesTheReinitNotice) {
  const int32_t h = Windowed(3);
  ASSERT_NE(h, 0);
  const HWND other = CreateWindowEx(0, "GraphReinitHost", "other", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, 0, 0, 0, nullptr);
  ASSERT_NE(other, 0u);
  zu::registry::Find(h)->m_hNotifyWnd = other;
  g_commands.clear();
  ASSERT_TRUE(Reinit(h));
  const auto done = CommandsOf(ZUWN_CUSTOMSREINIT);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].to, other);
  // Reset before the window is destroyed, so that later notices are not addressed to a window that
  // no longer exists.
  zu::registry::Find(h)->m_hNotifyWnd = 0;
  DestroyWindow(other);
}

}  // namespace
