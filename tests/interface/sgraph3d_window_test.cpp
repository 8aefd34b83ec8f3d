// The 3D chart in a window under a person's input: the rotation and elevation bars, the
// animation timer, the double click and the popup commands, with the notifications the host
// receives; host polygons stored at a turned view and loaded again.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "chartwindow_fixture.h"
#include "graph3d/SGraph3D.h"
#include "interface/registry.h"
#include "persistence_util.h"

namespace {

using zu::test::ChartWindowTest;

class SGraph3DWindow : public ChartWindowTest {
 protected:
  SGraph3D* Make() {
    chart_ = MakeChart(ZUOT_SGRAPH3D);
    return static_cast<SGraph3D*>(Object(chart_));
  }
  HWND chart_ = 0;
};

TEST_F(SGraph3DWindow, RotationBarHeldDownEndsWithOneEndScroll) {
  SGraph3D* g = Make();
  ASSERT_NE(g, nullptr);
  ZUresetimage(static_cast<int32_t>(chart_), 0, 0);
  int lo = -1, hi = -1;
  GetScrollRange(chart_, SB_HORZ, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 359);
  GetScrollRange(chart_, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, -50);
  EXPECT_EQ(hi, 50);
  // A person clicks the right arrow: one step, then the end of the action.
  HostScrollBar(chart_, SB_HORZ, SB_LINEDOWN, 0);
  HostPumpMessages();
  EXPECT_EQ(g->m_nRotationAngle, 1);
  EXPECT_EQ(g->m_bRotating, 0);
  // Dragging the elevation thumb to a negative position arrives signed.
  HostScrollBar(chart_, SB_VERT, SB_THUMBTRACK, -15);
  HostPumpMessages();
  EXPECT_EQ(g->m_nElevation, -15);
  EXPECT_EQ(GetScrollPos(chart_, SB_VERT), -15);
  EXPECT_EQ(g->m_bRotating, 0);
  EXPECT_NE(g->m_hMeta, 0u);
}

TEST_F(SGraph3DWindow, TimerDoubleClickAndCommandsNotifyTheHost) {
  SGraph3D* g = Make();
  ASSERT_NE(g, nullptr);
  g->m_nRotationIncrement = 0;  // 15 degrees
  ZUresetimage(static_cast<int32_t>(chart_), 0, 0);
  host.clear();
  // A double click starts the animation and tells the host.
  SendMessage(chart_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(50, 50));
  EXPECT_EQ(g->m_nAnimation, 1);
  EXPECT_EQ(g->m_bTimerRunning, 1);
  const std::vector<UINT> codes = Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), static_cast<UINT>(ZUWN_LBUTTONDBLCLK)), codes.end());
  // Ticks turn the view by the increment.
  SendMessage(chart_, WM_TIMER, 1, 0);
  EXPECT_EQ(g->m_nRotationAngle, 15);
  SendMessage(chart_, WM_TIMER, 1, 0);
  EXPECT_EQ(g->m_nRotationAngle, 30);
  // Ticks wait while a dialog of the chart runs.
  g->m_nDialogActive = 1;
  SendMessage(chart_, WM_TIMER, 1, 0);
  EXPECT_EQ(g->m_nRotationAngle, 30);
  g->m_nDialogActive = 0;
  g->m_bPrinting = 1;  // and while a print job runs
  SendMessage(chart_, WM_TIMER, 1, 0);
  EXPECT_EQ(g->m_nRotationAngle, 30);
  g->m_bPrinting = 0;
  // The animation command stops it: the timer ends and the host hears of the command.
  host.clear();
  SendMessage(chart_, WM_COMMAND, 53081, 0);
  EXPECT_EQ(g->m_nAnimation, 0);
  EXPECT_EQ(g->m_bTimerRunning, 0);
  const std::vector<UINT> after = Codes();
  EXPECT_NE(std::find(after.begin(), after.end(), static_cast<UINT>(ZUWN_POPUPCOMMAND)), after.end());
}

// A frame far slower than the animation's period (a 500 x 500 surface against 10 ms): each
// pump fires the timer at most once and returns, and a command posted meanwhile is handled
// by the next pump.
TEST_F(SGraph3DWindow, SlowAnimationFramesLeaveThePumpResponsive) {
  SGraph3D* g = Make();
  ASSERT_NE(g, nullptr);
  const int32_t h = static_cast<int32_t>(chart_);
  constexpr int32_t kCells = 500;
  ZUnset(h, ZUP_nSUBSETS, kCells);
  ZUnset(h, ZUP_nPOINTS, kCells);
  std::vector<float> y(static_cast<size_t>(kCells) * kCells);
  for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<float>((i * 13) % 97);
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  ZUnset(h, ZUP_nANIMATIONINTERVAL, 10);
  ZUnset(h, ZUP_nANIMATION, 1);
  ZUresetimage(h, 0, 0);
  ASSERT_EQ(g->m_bTimerRunning, 1);
  const int angle = g->m_nRotationAngle;
  HostAdvanceClock(20);  // the tick is due, and due again as soon as its frame is drawn
  const int dispatched = HostPumpMessages();
  EXPECT_GE(dispatched, 1);
  EXPECT_LE(dispatched, 4) << "the timer fired more than once in one pump";
  EXPECT_NE(g->m_nRotationAngle, angle);
  PostMessage(chart_, WM_COMMAND, 53081, 0);  // the popup's animation command
  HostAdvanceClock(20);
  HostPumpMessages();
  EXPECT_EQ(g->m_nAnimation, 0);
  EXPECT_EQ(g->m_bTimerRunning, 0);
}

TEST_F(SGraph3DWindow, PopupMenuChecksOnlyValuesInRange) {
  SGraph3D* g = Make();
  ASSERT_NE(g, nullptr);
  ZUresetimage(static_cast<int32_t>(chart_), 0, 0);
  ASSERT_NE(g->m_hPopupMenu, 0u);
  EXPECT_EQ(GetMenuState(g->m_hPopupMenu, 53001, MF_BYCOMMAND), static_cast<UINT>(-1));  // no mono symbols
  g->m_nRotationIncrement = 20;  // outside 0..9: counts as 2
  g->m_nShadingStyle = 2;
  onModal = [](HWND modal, UINT) { SendMessage(modal, WM_KEYDOWN, VK_ESCAPE, 0); };
  g->ShowPopupMenu(10, 10);
  EXPECT_TRUE(GetMenuState(g->m_hPopupMenu, 53073, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(g->m_hPopupMenu, 53091, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(g->m_hPopupMenu, 53094, MF_BYCOMMAND) & MF_CHECKED);
}

TEST(SGraph3DStream, HostPolygonsStoredAtATurnedViewLoadAndDrawAtTheSameAngle) {
  persist_test::Object a(ZUOT_SGRAPH3D);
  ASSERT_NE(a.h(), 0);
  POLYGONDATA faces[2] = {};
  const float v[4][3] = {{-5, -10, -5}, {5, -10, -5}, {5, 0, 5}, {-5, 0, 5}};
  for (int f = 0; f < 2; ++f) {
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 3; ++k) faces[f].vertex[i][k] = v[i][k] + f;
    faces[f].nVertices = 4;
    faces[f].crColor = 0x2040C0;
  }
  ZUnset(a.h(), ZUP_nPOLYGONMODE, 3);
  ASSERT_EQ(ZUvset(a.h(), ZUP_structaPOLYGONDATA, faces, 2), 1);
  ZUnset(a.h(), ZUP_nROTATIONANGLE, 40);
  ZUreinitialize(a.h());
  ASSERT_EQ(ZUresetimage(a.h(), 400, 300), 1);
  const persist_test::Bytes first = persist_test::Store(a.h());
  ASSERT_FALSE(first.empty());

  persist_test::Object b(ZUOT_SGRAPH3D);
  ASSERT_EQ(persist_test::Load(b.h(), first), 1);
  ZUreinitialize(b.h());
  ASSERT_EQ(ZUresetimage(b.h(), 400, 300), 1);
  const persist_test::Bytes second = persist_test::Store(b.h());
  EXPECT_EQ(persist_test::FirstDifference(first, second), -1);
  // The drawn records of both are the masters turned once by 40 degrees.
  auto* ga = static_cast<SGraph3D*>(zu::registry::Find(a.h()));
  auto* gb = static_cast<SGraph3D*>(zu::registry::Find(b.h()));
  ASSERT_TRUE(ga && gb);
  EXPECT_EQ(gb->m_nAppliedRotation, 40);
  const double r = 40 * 0.01745329238474369;
  const POLYGONDATA& master = gb->m_pSurfacePolygons->GetData()[0];
  EXPECT_EQ(master.vertex[0][0], -5.0f);
  float want = static_cast<float>(std::cos(r) * -5.0 + std::sin(r) * -5.0);
  bool found = false;
  for (int i = 0; i < gb->m_pTurnedSurface->GetSize(); ++i)
    found = found || std::fabs(gb->m_pTurnedSurface->GetData()[i].vertex[0][0] - want) < 1e-4f;
  EXPECT_TRUE(found);
}

TEST(SGraph3DStream, PerCellColoursBeyondASixteenBitCountAreNotStored) {
  persist_test::Object a(ZUOT_SGRAPH3D);
  std::vector<DWORD> colours(70000, 0x00FF00);
  ASSERT_EQ(ZUvset(a.h(), ZUP_dwaPOINTCOLORS, colours.data(), static_cast<int32_t>(colours.size())), 1);
  HGLOBAL block = 0;
  DWORD len = 0;
  EXPECT_EQ(ZUstore(a.h(), &block, &len), 0);
  EXPECT_EQ(block, 0u);
  colours.resize(100);
  ASSERT_EQ(ZUvset(a.h(), ZUP_dwaPOINTCOLORS, colours.data(), 100), 1);
  EXPECT_FALSE(persist_test::Store(a.h()).empty());
}

}  // namespace
