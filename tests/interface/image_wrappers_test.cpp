// The image wrappers on windowed and windowless objects: the refresh rules of ZUgetmeta, the
// window's size as the fallback build size, the memory bitmap, and the conversion between
// client pixels and graph values.
#include <cmath>

#include "chartbase/RBaseEnt.h"
#include "engine/BaseGrph.h"
#include "interface/image_fixture.h"
#include "interface/registry.h"

namespace {

using zu::test::Chart;

class HostWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "ZuImageWrapperHost";
    RegisterClass(&wc);
    parent = CreateWindowEx(0, "ZuImageWrapperHost", "host", WS_VISIBLE, 0, 0, 800, 600, 0, 0, 0, nullptr);
    ASSERT_TRUE(parent);
  }
  void TearDown() override {
    for (int32_t h : charts) ZUdestroy(h);
    DestroyWindow(parent);
  }
  // A child chart whose client area is w x h pixels (the chart windows have no frame).
  int32_t Windowed(int32_t type, int w, int h) {
    RECT r{0, 0, w, h};
    const int32_t chart = ZUcreate(type, WS_VISIBLE, &r, parent, 100 + static_cast<int32_t>(charts.size()));
    if (chart) {
      charts.push_back(chart);
      ZUreinitialize(chart);
    }
    return chart;
  }
  HWND parent = 0;
  std::vector<int32_t> charts;
};

TEST_F(HostWindow, InvalidSizeBuildsAtTheClientSizeOrFiveHundred) {
  struct Case {
    int w, h;
    bool tooNarrow;
  };
  const Case cases[] = {{300, 200, false}, {40, 200, true}};
  for (const Case& c : cases) {
    const int32_t h = Windowed(ZUOT_GRAPH, c.w, c.h);
    ASSERT_NE(h, 0);
    RECT client{};  // the window less its scroll bars
    GetClientRect(static_cast<HWND>(h), &client);
    ASSERT_EQ(client.right < 50 || client.bottom < 50, c.tooNarrow);
    ASSERT_EQ(ZUresetimage(h, 0, 0), 1);
    RBaseEnt* o = zu::registry::Find(h);
    EXPECT_EQ(o->m_nHitWidth, c.tooNarrow ? 500 : client.right) << c.w;
    EXPECT_EQ(o->m_nHitHeight, c.tooNarrow ? 500 : client.bottom) << c.w;
  }
}

TEST_F(HostWindow, MemoryBitmapHasTheClientSize) {
  const int32_t h = Windowed(ZUOT_PIECHART, 320, 240);
  ASSERT_NE(h, 0);
  RECT client{};
  GetClientRect(static_cast<HWND>(h), &client);
  ASSERT_EQ(ZUallocateindmemory(h), 1);
  RBaseEnt* o = zu::registry::Find(h);
  ASSERT_NE(o->m_hMemoryDC, 0u);
  ASSERT_NE(o->m_hMemoryBitmap, 0u);
  EXPECT_EQ(GetMapMode(o->m_hMemoryDC), MM_ANISOTROPIC);
  BITMAP bm{};
  GetObject(o->m_hMemoryBitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, client.right);
  EXPECT_EQ(bm.bmHeight, client.bottom);
  // A second call replaces both.
  const HBITMAP first = o->m_hMemoryBitmap;
  ASSERT_EQ(ZUallocateindmemory(h), 1);
  EXPECT_NE(o->m_hMemoryBitmap, first);
}

TEST(MemoryBitmap, WindowlessObjectHasNoClientToMatch) {
  Chart c(ZUOT_GRAPH);
  EXPECT_EQ(ZUallocateindmemory(c.h), 0);
  EXPECT_EQ(zu::registry::Find(c.h)->m_hMemoryDC, 0u);
}

TEST(GetMeta, RebuildsOnlyWithAutoRefresh) {
  Chart c(ZUOT_SGRAPH);
  ASSERT_EQ(ZUresetimage(c.h, 400, 300), 1);
  const HMETAFILE first = ZUgetmeta(c.h);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(ZUgetmeta(c.h), first);  // nothing changed: the same image

  ZUnset(c.h, ZUP_nAUTOREFRESH, 0);
  ZUszset(c.h, ZUP_szMAINTITLE, "Changed");
  EXPECT_EQ(ZUgetmeta(c.h), first);  // changed, but not refreshed

  ZUnset(c.h, ZUP_nAUTOREFRESH, 1);
  const HMETAFILE rebuilt = ZUgetmeta(c.h);
  EXPECT_NE(rebuilt, first);
  RBaseEnt* o = zu::registry::Find(c.h);
  EXPECT_EQ(o->m_bDirty, 0);
  EXPECT_EQ(o->m_bImageStale, 0);

  ZUreinitialize(c.h);  // marks the image stale
  EXPECT_NE(ZUgetmeta(c.h), rebuilt);
}

TEST(GetMeta, FreshObjectWithoutReinitializationHasNoImage) {
  RECT r{0, 0, 10, 10};
  const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
  ASSERT_NE(h, 0);
  EXPECT_EQ(ZUgetmeta(h), 0u);
  EXPECT_EQ(ZUreinitialize(h), 1);
  EXPECT_EQ(ZUreinitializecustoms(h), 1);
  EXPECT_NE(ZUgetmeta(h), 0u);  // stale after the reinitialization: rebuilt
  ZUdestroy(h);
}

// ---- pixels and graph values ----

TEST(ConvPixelToGraph, PieConvertsNothingAndTheThreeDimensionalGraphAnswersOne) {
  Chart pie(ZUOT_PIECHART), surface(ZUOT_SGRAPH3D);
  int32_t axis = 3, x = 10, y = 20;
  double dx = 1.5, dy = 2.5;
  EXPECT_EQ(ZUconvpixeltograph(pie.h, &axis, &x, &y, &dx, &dy, FALSE, FALSE, FALSE), 0);
  EXPECT_EQ(ZUconvpixeltograph(surface.h, &axis, &x, &y, &dx, &dy, FALSE, FALSE, FALSE), 1);
  EXPECT_EQ(axis, 3);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(dx, 1.5);
  EXPECT_EQ(dy, 2.5);
}

// A scientific graph laid out by hand: plot area 1000..4000 by 1000..4000, one view axis
// band over all of it, X from 0 with 30 units per value, Y from min with 300 per decade or value.
void LayOut(BaseGrph& g, bool logY) {
  g.m_rectGraphArea = CRect(1000, 1000, 4000, 4000);
  g.m_rectAxisArea[0] = CRect(1000, 1000, 4000, 4000);
  g.m_naViewAxes.RemoveAll();
  g.m_naViewAxes.Add(0);
  g.m_dXAxisViewMin = 0.0;
  g.m_bXAxisViewLog = 0;
  g.m_dXAxisUnits = 30.0;
  g.m_dYAxisViewMin[0] = logY ? 1.0 : 0.0;
  g.m_bYAxisViewLog[0] = logY ? 1 : 0;
  g.m_dYAxisUnits[0] = 300.0;
  g.m_nHorizontal = 0;
  g.m_nHitWidth = 500;
  g.m_nHitHeight = 400;
}

TEST(ConvPixelToGraph, PixelsBecomeLogicalUnitsAndValuesOnTheScales) {
  Chart c(ZUOT_SGRAPH);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(c.h));
  LayOut(*g, false);
  int32_t axis = 9, x = 250, y = 200;
  double dx = 0, dy = 0;
  ASSERT_EQ(ZUconvpixeltograph(c.h, &axis, &x, &y, &dx, &dy, FALSE, FALSE, FALSE), 1);
  EXPECT_EQ(x, 2500);
  EXPECT_EQ(y, 2500);
  EXPECT_EQ(axis, 0);
  EXPECT_DOUBLE_EQ(dx, 1500.0 / 30.0);
  EXPECT_DOUBLE_EQ(dy, 1500.0 / 300.0);
}

TEST(ConvPixelToGraph, LogarithmicValuesGoBackToTheirPixels) {
  Chart c(ZUOT_SGRAPH);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(c.h));
  LayOut(*g, true);
  int32_t axis = 0, x = 0, y = 0;
  double dx = 50.0, dy = 100.0;  // Y = 100: one decade above the view minimum 10^1
  ASSERT_EQ(ZUconvpixeltograph(c.h, &axis, &x, &y, &dx, &dy, FALSE, FALSE, TRUE), 1);
  EXPECT_DOUBLE_EQ(dy, 1.0);
  EXPECT_EQ(x, static_cast<int32_t>((50.0 * 30.0 + 1000.0) / 5000.0 * 500.0));
  EXPECT_EQ(y, static_cast<int32_t>((4000.0 - 300.0) / 5000.0 * 400.0));
  // And back: the pixel gives the value again, to the pixel's resolution.
  int32_t px = x, py = y;
  double vx = 0, vy = 0;
  ASSERT_EQ(ZUconvpixeltograph(c.h, &axis, &px, &py, &vx, &vy, FALSE, FALSE, FALSE), 1);
  EXPECT_NEAR(vx, 50.0, 0.5);
  EXPECT_NEAR(std::log10(vy), 2.0, 0.02);
}

TEST(ConvPixelToGraph, OutOfRangeValuesGiveBoundedPixels) {
  Chart c(ZUOT_SGRAPH);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(c.h));
  LayOut(*g, true);
  int32_t axis = 0, x = 2147483647, y = -2147483647;
  double dx = 1e300, dy = -5.0;  // log of a negative value
  EXPECT_EQ(ZUconvpixeltograph(c.h, &axis, &x, &y, &dx, &dy, FALSE, FALSE, TRUE), 1);
  EXPECT_EQ(y, 0);  // NaN
  EXPECT_EQ(x, 2147483647);
  x = 2147483647;
  y = -2147483647;
  EXPECT_EQ(ZUconvpixeltograph(c.h, &axis, &x, &y, &dx, &dy, FALSE, FALSE, FALSE), 1);
}

TEST(ConvPixelToGraph, GraphCountsPointsFromTheFirstShown) {
  Chart c(ZUOT_GRAPH);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(c.h));
  LayOut(*g, false);
  NCUIntArray points;
  for (UINT p : {5u, 6u, 7u}) points.Add(p);
  g->m_pPointsToGraph = &points;
  int32_t axis = 0, x = 250, y = 200;
  double dx = 0, dy = 0;
  ASSERT_EQ(ZUconvpixeltograph(c.h, &axis, &x, &y, &dx, &dy, FALSE, FALSE, FALSE), 1);
  EXPECT_DOUBLE_EQ(dx, 50.0 + 5.0);
  g->m_pPointsToGraph = nullptr;
}

TEST(ConvPixelToGraph, PolarAngleAndRadiusRoundTrip) {
  Chart c(ZUOT_PGRAPH);
  auto* g = static_cast<BaseGrph*>(zu::registry::Find(c.h));
  LayOut(*g, false);
  g->m_rectPolar = CRect(1000, 1000, 4000, 4000);
  g->m_nPGraphMode = 0;
  g->m_dXAxisUnits = 300.0;
  g->m_nDataMarkerStyle = 0;
  g->m_nXAxisInvert = 0;
  // A point right of the centre at 1500 logical units: angle 0, radius 5.
  int32_t axis = 0, x = 400, y = 200;  // 4000, 2500 logical
  double angle = 0, radius = 0;
  ASSERT_EQ(ZUconvpixeltograph(c.h, &axis, &x, &y, &angle, &radius, FALSE, FALSE, FALSE), 1);
  EXPECT_NEAR(angle, 0.0, 1e-6);
  EXPECT_NEAR(radius, 5.0, 1e-6);
  double a = 90.0, r = 5.0;
  ASSERT_EQ(ZUconvpixeltograph(c.h, &axis, &x, &y, &a, &r, FALSE, FALSE, TRUE), 1);
  EXPECT_EQ(x, 250);  // straight above the centre
  EXPECT_EQ(y, static_cast<int32_t>(1000.0 / 5000.0 * 400.0));
}

}  // namespace
