// Coordinate mapping: window/viewport arithmetic with Windows' rounding, map modes,
// saving and restoring.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/gdi/gdi_p.h"
#include "platform/gdi/surfacedc.h"

namespace {

// Checks the GDI layer's coordinate mapping and device-context state from the outside, and two
// internal helpers directly. The table-driven cases each set up a fresh memory DC, map one point
// and compare it with a hand-worked answer. The bulk mapper is held against the one-point function
// ToDevice, and the fast divider against plain integer division, so neither needs stored results.
// The remaining tests follow extents, map modes, save levels and failure returns through the
// public calls. Each test creates the DCs it uses, so the tests can run in any order.
struct MapCase {
  const char* name;
  POINT winOrg;
  SIZE winExt;
  POINT vpOrg;
  SIZE vpExt;
  POINT logical;
  POINT device;
};

// Only the TEST_P case uses this fixture. The plain TEST cases with the same suite name derive
// from ::testing::Test, and the parameterized ones are registered under Cases/Mapping, so the two
// do not clash.
class Mapping : public ::testing::TestWithParam<MapCase> {};

TEST_P(Mapping, LogicalToDeviceRoundsHalfUp) {
  const MapCase& c = GetParam();
  HDC dc = CreateCompatibleDC(0);
  ASSERT_NE(dc, 0u);
  // The mode must come before the extents: under MM_TEXT the extent calls succeed but change
  // nothing, and every scaled case would come out as the identity.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, c.winOrg.x, c.winOrg.y, nullptr);
  SetWindowExtEx(dc, c.winExt.cx, c.winExt.cy, nullptr);
  SetViewportOrgEx(dc, c.vpOrg.x, c.vpOrg.y, nullptr);
  SetViewportExtEx(dc, c.vpExt.cx, c.vpExt.cy, nullptr);
  POINT p = c.logical;
  // LPtoDP converts in place, hence the copy of the constant parameter. With window extent 10 and
  // viewport extent 5, x = 1 gives 0.5 and becomes 1, while x = -1 gives -0.5 and becomes 0:
  // halves go towards positive infinity, not away from zero.
  ASSERT_TRUE(LPtoDP(dc, &p, 1));
  EXPECT_EQ(p.x, c.device.x);
  EXPECT_EQ(p.y, c.device.y);
  DeleteDC(dc);
}

// x' = (x - wo) * ve / we + vo, rounded to nearest with halves going up.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mapping,
    ::testing::Values(
        MapCase{"identity", {0, 0}, {1, 1}, {0, 0}, {1, 1}, {17, -4}, {17, -4}},
        MapCase{"chart_grid_to_500x400", {0, 0}, {5000, 5000}, {0, 0}, {500, 400}, {2500, 1250}, {250, 100}},
        MapCase{"half_rounds_up", {0, 0}, {10, 10}, {0, 0}, {5, 5}, {1, 3}, {1, 2}},
        MapCase{"negative_half_rounds_up", {0, 0}, {10, 10}, {0, 0}, {5, 5}, {-1, -3}, {0, -1}},
        MapCase{"below_half_rounds_down", {0, 0}, {5000, 5000}, {0, 0}, {1000, 1000}, {2, 7}, {0, 1}},
        MapCase{"origins", {100, 200}, {1, 1}, {10, 20}, {1, 1}, {100, 200}, {10, 20}},
        MapCase{"flipped_y", {0, 0}, {100, 100}, {0, 300}, {300, -300}, {50, 50}, {150, 150}},
        MapCase{"negative_window_extent", {0, 0}, {-10, 10}, {0, 0}, {10, 10}, {3, 3}, {-3, 3}},
        MapCase{"far_coordinates", {0, 0}, {5000, 5000}, {0, 0}, {1000, 1000}, {2000000000, -2000000000},
                {400000000, -400000000}},
        // Device coordinates stop at ±2^29 rather than wrapping.
        MapCase{"huge_scale_clamps", {0, 0}, {1, 1}, {0, 0}, {2147483647, 2147483647},
                {2147483647, -2147483647}, {536870912, -536870912}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mapping many points at once answers exactly what the general mapping answers, whatever the
// extents and origins: negative and odd extents, extents either side of the range its fast
// forms take, origins and points at the limits of 16 and 32 bits, exact halves.
TEST(Mapping, ManyPointsMapAsOne) {
  using zu::gdi::DCState;
  // One axis's share of the mapping. The axes are computed independently, so any row can serve as
  // x or as y.
  struct Axis {
    LONG winOrg, winExt, vpOrg, vpExt;
  };
  const Axis axes[] = {
      {0, 1, 0, 1},
      {0, 5000, 0, 1600},
      {0, 3750, 0, -1200},
      {100, 7, -3, 3},
      {0, 6, 0, 1},   // halves at every third point past the origin
      {7, -10, 4, 3},
      {0, -10, 0, 10},
      {-5, 10, 7, -10},
      {0, -3, 0, -7},
      {12345, 65536, -77, 4096},
      {0, 32767, 0, -32768},
      {-32768, 3, 32767, 2},
      {INT32_MAX, 1, INT32_MIN, 1},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN},
      {0, INT32_MAX, 0, 1},
      {0, 1, 0, (1 << 29) - 1},  // the largest viewport extent divided by multiplying
      {0, 1, 0, 1 << 29},        // the smallest one that is not
      {0, 3, 0, -(1 << 29) + 1},
      {0, 6, 0, 3 << 28},  // divided down by their common divisor into range
      {0, 2, 0, INT32_MAX},
      {0, INT32_MIN, 0, INT32_MAX},
      {1 << 30, 999999937, -(1 << 30), 999999929},
  };
  // The last two values do not fit 32 bits. They are clamped when stored in a POINT for the bulk
  // call, but reach the single-point call below unclamped.
  const long long values[] = {0,      1,         -1,        2,        -2,           3,           5,
                              -7,     2500,      32767,     -32768,   65535,        1 << 20,     -(1 << 20),
                              1 << 29, -(1 << 29), INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MIN + 1, 4000000000ll,
                              -4000000000ll};
  // The seed is fixed and the numbers are reduced with % rather than a library distribution, so a
  // failing point comes up again on the next run.
  std::mt19937 rng(20261228);
  size_t checked = 0;
  for (size_t i = 0; i < std::size(axes); ++i) {
    // Pairs each row with itself (j = 0) and with every third row after it, wrapping round. The 22
    // rows get 8 partners each, 176 pairs in all, instead of the full 484.
    for (size_t j = 0; j < std::size(axes); j += 3) {
      const Axis& ax = axes[i];
      const Axis& ay = axes[(i + j) % std::size(axes)];
      SCOPED_TRACE(testing::Message() << "x axis " << i << ", y axis " << (i + j) % std::size(axes));
      DCState st;
      st.winOrg = POINT{ax.winOrg, ay.winOrg};
      st.winExt = SIZE{ax.winExt, ay.winExt};
      st.vpOrg = POINT{ax.vpOrg, ay.vpOrg};
      st.vpExt = SIZE{ax.vpExt, ay.vpExt};
      // The listed values, and points around each origin within a few window extents, where
      // the rounding's halves fall.
      std::vector<POINT> pts;
      for (long long x : values)
        for (long long y : values)
          pts.push_back(POINT{static_cast<LONG>(std::clamp<long long>(x, INT32_MIN, INT32_MAX)),
                              static_cast<LONG>(std::clamp<long long>(y, INT32_MIN, INT32_MAX))});
      // Picks a coordinate at most span away from the origin on either side; an extent of -10
      // gives a span of 38. The sum is done in 64 bits because an origin at INT32_MAX plus the
      // span would overflow a LONG, and the remainder is cast to signed before span is subtracted
      // so that it can go negative.
      auto near = [&](LONG org, LONG ext) {
        const long long span = std::min<long long>(std::llabs(ext) * 3 + 8, 1ll << 20);
        const long long v = org + static_cast<long long>(rng() % (2 * span + 1)) - span;
        return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
      };
      for (int k = 0; k < 400; ++k) pts.push_back(POINT{near(ax.winOrg, ax.winExt), near(ay.winOrg, ay.winExt)});
      const zu::gdi::DeviceMapping map(st);
      std::vector<POINT> mapped(pts.size());
      // The offset is added after scaling and rounding. Its two parts differ in size and sign, so
      // swapped axes would show.
      const POINT frame{3, -4};
      map.Map(pts.data(), pts.size(), frame, mapped.data());
      for (size_t k = 0; k < pts.size(); ++k) {
        const POINT want = zu::gdi::ToDevice(st, pts[k].x, pts[k].y);
        ASSERT_EQ(mapped[k].x, want.x + frame.x) << "(" << pts[k].x << ", " << pts[k].y << ")";
        ASSERT_EQ(mapped[k].y, want.y + frame.y) << "(" << pts[k].x << ", " << pts[k].y << ")";
        ++checked;
      }
      // Single points, also beyond 32 bits (the offsets are clamped first).
      for (long long x : values) {
        // Negating x gives the two axes different inputs; at 64 bits even -INT32_MIN is
        // representable.
        const POINT got = map(x, -x), want = zu::gdi::ToDevice(st, x, -x);
        ASSERT_EQ(got.x, want.x) << x;
        ASSERT_EQ(got.y, want.y) << -x;
      }
    }
  }
  // Guards against loops that quietly run empty. The full run checks 176 × (22 × 22 + 400) =
  // 155584 points.
  EXPECT_GT(checked, 50000u);
}

// The division the mapping does by multiplying is exact for every numerator below 2^63 and
// every divisor it is made for.
TEST(Mapping, DividingByMultiplyingIsExact) {
  const uint64_t top = (uint64_t{1} << 63) - 1;
  const uint64_t divisors[] = {2,          3,           5,           7,           10,          50,
                               641,        10000,       65535,       65536,       65537,       (1u << 31) - 1,
                               1u << 31,   (1u << 31) + 1, 3u << 30,  4294967291u, 4294967295u, uint64_t{1} << 32};
  std::mt19937_64 rng(7);
  for (uint64_t d : divisors) {
    const zu::gdi::FloorDivider div(d);
    // Quotients change at multiples of the divisor, so these sit on both sides of such steps. For
    // 7, the numerators 6, 7, 13 and 14 must give 0, 1, 1 and 2. The last entries do the same at
    // the largest multiple that fits below 2^63.
    std::vector<uint64_t> ns = {0, 1, d - 1, d, d + 1, 2 * d - 1, 2 * d, uint64_t{1} << 62, top, top - top % d,
                                top - top % d - 1, top / d * d - 1};
    // The mask clears the top bit, keeping the numerator in the range the divider is made for.
    for (int k = 0; k < 2000; ++k) ns.push_back(rng() & top);
    // Numerators one or two below a multiple of d, where a quotient estimated slightly too high
    // first tips over: 34 / 7 must stay 4 and not become 5.
    for (int k = 0; k < 200; ++k) ns.push_back(std::min(top, (rng() % (top / d)) * d + d - 1 - k % 2));
    for (uint64_t n : ns) ASSERT_EQ(div(n), n / d) << n << " / " << d;
  }
}

TEST(Mapping, DeviceToLogicalInvertsTheMapping) {
  HDC dc = CreateCompatibleDC(0);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 5000, 5000, nullptr);
  SetViewportExtEx(dc, 500, 400, nullptr);
  SetViewportOrgEx(dc, 7, 9, nullptr);
  // Undoes the viewport origin first, then the scale: (257 - 7) × 5000 / 500 = 2500 and (109 - 9)
  // × 5000 / 400 = 1250.
  POINT p{257, 109};
  ASSERT_TRUE(DPtoLP(dc, &p, 1));
  EXPECT_EQ(p.x, 2500);
  EXPECT_EQ(p.y, 1250);
  DeleteDC(dc);
}

TEST(Mapping, FixedModesIgnoreExtentsAndMetricModesFlipY) {
  HDC dc = CreateCompatibleDC(0);
  SIZE old{};
  EXPECT_TRUE(SetWindowExtEx(dc, 5000, 5000, &old));  // accepted, no effect in MM_TEXT
  EXPECT_EQ(old.cx, 1);
  POINT p{10, 10};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p.x, 10);

  // Tenths of a millimetre on the reference screen: x grows right, y grows up.
  EXPECT_EQ(SetMapMode(dc, MM_LOMETRIC), MM_TEXT);
  const int horzRes = GetDeviceCaps(dc, HORZRES), horzMM = GetDeviceCaps(dc, HORZSIZE);
  // The screen's full width in tenths of a millimetre must land exactly on its width in pixels.
  // The y of 100 is 10 mm upwards, hence a negative device coordinate.
  POINT q{horzMM * 10, 100};
  LPtoDP(dc, &q, 1);
  EXPECT_EQ(q.x, horzRes);
  EXPECT_LT(q.y, 0);
  // MM_ANISOTROPIC keeps the extents of the mode it comes from.
  SIZE we{}, ve{};
  SetMapMode(dc, MM_ANISOTROPIC);
  GetWindowExtEx(dc, &we);
  GetViewportExtEx(dc, &ve);
  EXPECT_EQ(we.cx, horzMM * 10);
  EXPECT_EQ(ve.cx, horzRes);
  EXPECT_LT(ve.cy, 0);
  DeleteDC(dc);
}

TEST(Mapping, IsotropicShrinksTheLongerViewportExtent) {
  HDC dc = CreateCompatibleDC(0);
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExtEx(dc, 100, 100, nullptr);
  // The request means 4 pixels per unit across and 2 down. The smaller scale wins, so the width
  // drops from 400 to 200 and the height stays.
  SetViewportExtEx(dc, 400, 200, nullptr);
  SIZE ve{};
  GetViewportExtEx(dc, &ve);
  EXPECT_EQ(ve.cx, 200);  // the reference screen has square pixels
  EXPECT_EQ(ve.cy, 200);
  DeleteDC(dc);
}

TEST(Mapping, ZeroExtentsAreRefused) {
  HDC dc = CreateCompatibleDC(0);
  SetMapMode(dc, MM_ANISOTROPIC);
  EXPECT_FALSE(SetWindowExtEx(dc, 0, 10, nullptr));
  EXPECT_FALSE(SetViewportExtEx(dc, 10, 0, nullptr));
  // Here the zero is the x divisor, not an extent.
  EXPECT_FALSE(ScaleWindowExtEx(dc, 1, 0, 1, 1, nullptr));
  SIZE we{};
  GetWindowExtEx(dc, &we);
  // The refused calls left the extent at its initial value.
  EXPECT_EQ(we.cx, 1);
  EXPECT_EQ(SetMapMode(dc, 99), 0);
  EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
  DeleteDC(dc);
}

TEST(SaveRestore, LevelsAndRelativeRestore) {
  HDC dc = CreateCompatibleDC(0);
  SetTextColor(dc, RGB(1, 2, 3));
  int one = SaveDC(dc);
  EXPECT_EQ(one, 1);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 50, 50, nullptr);
  SetTextColor(dc, RGB(9, 9, 9));
  int two = SaveDC(dc);
  EXPECT_EQ(two, 2);
  // Changed after the second save, so the first restore must undo this and keep the colour set
  // before that save.
  SetROP2(dc, R2_NOT);
  EXPECT_TRUE(RestoreDC(dc, -1));  // the latest: level 2
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_EQ(GetTextColor(dc), RGB(9, 9, 9));
  EXPECT_FALSE(RestoreDC(dc, 2));  // already popped
  // Returns to the state as it was at the first SaveDC, before the mode, extent and second colour
  // were set. This empties the stack, so a further relative restore has nothing to pop.
  EXPECT_TRUE(RestoreDC(dc, one));
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_FALSE(RestoreDC(dc, -1));
  EXPECT_FALSE(RestoreDC(dc, 0));
  DeleteDC(dc);
}

TEST(DeviceCaps, ReferenceScreenHasFixedMetrics) {
  const zu::gdi::DeviceCaps& ref = zu::gdi::ReferenceCaps();
  HDC mem = CreateCompatibleDC(0);
  HDC screen = zu::gdi::CreateScreenDC();
  for (HDC dc : {mem, screen}) {
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), ref.horzRes);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), ref.vertRes);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT);
  }
  // Millimetres agree with pixels and resolution.
  EXPECT_NEAR(ref.horzSizeMM, ref.horzRes * 25.4 / ref.logPixelsX, 1.0);
  // At 96 pixels per inch, 96 pixels are 25.4 mm. The tolerance of 1 leaves room for sizes in
  // whole millimetres.
  EXPECT_NEAR(ref.vertSizeMM, ref.vertRes * 25.4 / ref.logPixelsY, 1.0);
  DeleteDC(mem);
  DeleteDC(screen);
}

TEST(DeviceContexts, BadHandlesGetFailureResults) {
  HDC dc = CreateCompatibleDC(0);
  DeleteDC(dc);
  HGDIOBJ pen = GetStockObject(BLACK_PEN);
  // Four kinds of bad handle: null, a DC already deleted, a live object of another type, and an
  // arbitrary number. The failure value depends on the function: 0 or FALSE for many, CLR_INVALID
  // for colours, ERROR for clip regions.
  for (HDC bad : {HDC(0), dc, HDC(pen), HDC(12345)}) {
    EXPECT_EQ(SetMapMode(bad, MM_TEXT), 0);
    EXPECT_EQ(GetDeviceCaps(bad, HORZRES), 0);
    EXPECT_FALSE(LineTo(bad, 1, 1));
    EXPECT_FALSE(Rectangle(bad, 0, 0, 1, 1));
    EXPECT_EQ(SelectObject(bad, pen), 0u);
    EXPECT_EQ(SetTextColor(bad, 0), CLR_INVALID);
    EXPECT_EQ(SaveDC(bad), 0);
    EXPECT_FALSE(DeleteDC(bad));
    POINT p{1, 1};
    EXPECT_FALSE(LPtoDP(bad, &p, 1));
    SIZE sz{};
    TEXTMETRIC tm{};
    EXPECT_FALSE(GetTextExtentPoint32(bad, "a", 1, &sz));
    EXPECT_FALSE(GetTextMetrics(bad, &tm));
    EXPECT_FALSE(TextOut(bad, 0, 0, "a", 1));
    EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID);
    EXPECT_EQ(IntersectClipRect(bad, 0, 0, 1, 1), ERROR);
    EXPECT_FALSE(BitBlt(bad, 0, 0, 1, 1, bad, 0, 0, SRCCOPY));
    EXPECT_EQ(CreateCompatibleBitmap(bad, 1, 1), 0u);
    RECT rc{0, 0, 1, 1};
    EXPECT_EQ(FillRect(bad, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
  }
  // From here the DC is valid and the arguments are bad. It is created after the loop because a
  // new DC could be given the deleted one's handle value.
  HDC ok = CreateCompatibleDC(0);
  EXPECT_FALSE(LPtoDP(ok, nullptr, 3));
  EXPECT_FALSE(Polyline(ok, nullptr, 2));
  POINT one{0, 0};
  EXPECT_FALSE(Polyline(ok, &one, 1));
  EXPECT_FALSE(Polygon(ok, &one, -5));
  // A polygon of a single point is refused, like the one-point polyline above.
  INT counts[] = {1};
  EXPECT_FALSE(PolyPolygon(ok, &one, counts, 1));
  EXPECT_FALSE(TextOut(ok, 0, 0, nullptr, 3));
  EXPECT_FALSE(TextOut(ok, 0, 0, "abc", -1));
  DeleteDC(ok);
}

}  // namespace
