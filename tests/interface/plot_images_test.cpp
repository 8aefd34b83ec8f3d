// Data drawn through the exported functions: each plotting method of Graph and SGraph, with
// its picture written out, and the fitted coefficients read back.
#include <cmath>

#include "interface/image_fixture.h"

namespace {

using zu::test::Chart;

constexpr int kW = 600, kH = 450;

// Sets both counts before sending the data, whose length is subsets * points. The values lie
// subset by subset, so point q of subset s is at s * points + q. With 12 points, point 2 of subset
// 1 is at index 14 and holds 20 + 10 + 8 * sin(2.4) + 1, about 36.4. No value falls below 12, so
// the data stay positive.
void SetWalk(int32_t h, int subsets, int points) {
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  std::vector<float> y(static_cast<size_t>(subsets) * points);
  for (int s = 0; s < subsets; ++s)
    for (int q = 0; q < points; ++q)
      y[s * points + q] = static_cast<float>(20 + 10 * s + 8 * std::sin(q * 0.7 + s) + q * 0.5);
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
}

// Pixels of the plot's subset colours (anything not white, black, grey or the desk).
size_t DataInk(const std::vector<uint32_t>& px) {
  size_t n = 0;
  for (uint32_t p : px) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // White, black and greys drop out because their three channels are equal. 0xFF00FF has unequal
    // channels and needs its own exclusion, or the empty desk would count as ink.
    n += !(r == g && g == b) && p != 0xFF00FF;
  }
  return n;
}

// Reinitializes the object so that the settings made before take effect, builds the image and
// replays its metafile at the same size. The checks here are EXPECT because ASSERT returns without
// a value, which a function returning a vector can't do. The PNG is there for a person to look at;
// the tests judge the returned pixels.
std::vector<uint32_t> Draw(int32_t h, const std::string& name) {
  ZUreinitialize(h);
  EXPECT_EQ(ZUresetimage(h, kW, kH), 1) << name;
  const std::vector<uint32_t> px = zu::test::Render(ZUgetmeta(h), kW, kH);
  zu::test::WritePng(zu::test::TempPath("plot_" + name + ".png"), px, kW, kH);
  return px;
}

TEST(PlotImages, EveryGraphMethodDrawsItsData) {
  const struct {
    const char* name;
    int method;
    int stackable;
  } methods[] = {{"line", ZUGPM_LINE, 0},           {"bar", ZUGPM_BAR, 0},
                 {"point", ZUGPM_POINT, 0},         {"area", ZUGPM_AREA, 0},
                 {"areastacked", ZUGPM_AREASTACKED, 1}, {"barstacked", ZUGPM_BARSTACKED, 1},
                 {"barpercent", ZUGPM_BARSTACKEDPERCENT, 1}, {"bfl", ZUGPM_POINTSPLUSBFL, 0},
                 {"bfc", ZUGPM_POINTSPLUSBFC, 0},   {"spline", ZUGPM_POINTSPLUSSPLINE, 0},
                 {"pointsline", ZUGPM_POINTSPLUSLINE, 0}, {"step", ZUGPM_STEP, 0},
                 {"ribbon", ZUGPM_RIBBON, 0},       {"highlow", ZUGPM_HIGHLOW, 0},
                 {"horzbar", ZUGPM_HORZBAR, 0}};
  for (const auto& m : methods) {
    // A new object for each method, so no setting carries over from the pass before.
    Chart c(ZUOT_GRAPH);
    ASSERT_NE(c.h, 0);
    SetWalk(c.h, 4, 12);
    // Must come before the plotting method: while this flag is 1, its default, the setter turns
    // the methods from ZUGPM_AREASTACKED to ZUGPM_BARSTACKEDPERCENT into ZUGPM_LINE, and the
    // picture would show lines under a stacked name.
    if (m.stackable) ZUnset(c.h, ZUP_nNOSTACKEDDATA, 0);
    ZUnset(c.h, ZUP_nPLOTTINGMETHOD, m.method);
    const auto px = Draw(c.h, std::string("graph_") + m.name);
    // 300 of the 270000 pixels is about 0.1 percent: enough to tell a drawn chart from an empty
    // one, but no test of its shape.
    EXPECT_GT(DataInk(px), 300u) << m.name;
  }
}

TEST(PlotImages, ThreeDimensionalBarsAndAreas) {
  for (int method : {ZUGPM_BAR, ZUGPM_AREA, ZUGPM_RIBBON}) {
    Chart c(ZUOT_GRAPH);
    ASSERT_NE(c.h, 0);
    SetWalk(c.h, 3, 8);
    ZUnset(c.h, ZUP_nDATASHADOWS, 2);
    ZUnset(c.h, ZUP_nPLOTTINGMETHOD, method);
    const auto px = Draw(c.h, "graph_3d_" + std::to_string(method));
    EXPECT_GT(DataInk(px), 300u) << method;
  }
}

TEST(PlotImages, SGraphPointsWithFitStoreTheCoefficients) {
  Chart c(ZUOT_SGRAPH);
  ASSERT_NE(c.h, 0);
  ZUnset(c.h, ZUP_nSUBSETS, 1);
  ZUnset(c.h, ZUP_nPOINTS, 3);
  // The points lie exactly on y = 2x - 1, so the fitted line has no residual and its coefficients
  // are known beforehand.
  const float x[3] = {1, 2, 3}, y[3] = {1, 3, 5};
  ZUvset(c.h, ZUP_faXDATA, x, 3);
  ZUvset(c.h, ZUP_faYDATA, y, 3);
  ZUnset(c.h, ZUP_nPLOTTINGMETHOD, ZUGPM_POINTSPLUSBFL);
  const auto px = Draw(c.h, "sgraph_bfl");
  EXPECT_GT(DataInk(px), 100u);
  double c0 = 0, c1 = 0;
  // Read only after Draw, since the test is about what drawing the chart stores. Cell 0 is the
  // constant term, -1, and cell 1 the slope, 2.
  ASSERT_GT(ZUvgetcell(c.h, ZUP_daBESTFITCOEFFS, 0, &c0), 0);
  ASSERT_GT(ZUvgetcell(c.h, ZUP_daBESTFITCOEFFS, 1, &c1), 0);
  EXPECT_NEAR(c0, -1.0, 1e-6);
  EXPECT_NEAR(c1, 2.0, 1e-6);
}

TEST(PlotImages, SGraphMethods) {
  const struct {
    const char* name;
    int method;
  } methods[] = {{"line", ZUGPM_LINE}, {"bar", ZUGPM_BAR}, {"area", ZUGPM_AREA}, {"stick", 4},
                 {"point", ZUGPM_POINT}, {"spline", ZUGPM_SPLINE}};
  for (const auto& m : methods) {
    Chart c(ZUOT_SGRAPH);
    ASSERT_NE(c.h, 0);
    SetWalk(c.h, 2, 15);
    std::vector<float> x(30);
    // Both subsets get the same x values, 1, 3 and so on to 29, in the same subset-by-subset
    // layout as the y values.
    for (int s = 0; s < 2; ++s)
      for (int q = 0; q < 15; ++q) x[s * 15 + q] = static_cast<float>(q * 2 + 1);
    ZUvset(c.h, ZUP_faXDATA, x.data(), 30);
    ZUnset(c.h, ZUP_nPLOTTINGMETHOD, m.method);
    const auto px = Draw(c.h, std::string("sgraph_") + m.name);
    EXPECT_GT(DataInk(px), 200u) << m.name;
  }
}

}  // namespace

namespace {

TEST(PlotImages, AnnotationsOfEveryKind) {
  Chart c(ZUOT_SGRAPH);
  ASSERT_NE(c.h, 0);
  SetWalk(c.h, 1, 15);
  std::vector<float> x(15);
  for (int q = 0; q < 15; ++q) x[q] = static_cast<float>(q * 2 + 1);
  ZUvset(c.h, ZUP_faXDATA, x.data(), 15);
  const double gx[] = {5, 9, 13, 20, 24, 24, 0};
  const double gy[] = {25, 20, 30, 18, 22, 26, 0};
  const UINT gt[] = {3, 37, 0, 74, 75, 76, 0};
  // Six entries are passed; the seventh element of each array is not used.
  ZUvset(c.h, ZUP_daGRAPHANNOTATIONX, gx, 6);
  ZUvset(c.h, ZUP_daGRAPHANNOTATIONY, gy, 6);
  ZUvset(c.h, ZUP_naGRAPHANNOTATIONTYPE, gt, 6);
  // Each text ends with a tab, so the three tabs after the third text stand for three empty ones
  // and bring the count to six.
  ZUvset(c.h, ZUP_szaGRAPHANNOTATIONTEXT, "dot\tpointer\t|lleft-bottom\t\t\t\t", 6);
  ZUnset(c.h, ZUP_nSHOWGRAPHANNOTATIONS, 1);
  // The first two lines are only half a unit apart on data running from 1 to 29, so their texts
  // compete for the same place.
  const double vx[] = {7, 7.5, 21};
  ZUvset(c.h, ZUP_daVERTLINEANNOTATION, vx, 3);
  ZUvset(c.h, ZUP_szaVERTLINEANNOTATIONTEXT, "first\tsecond\tthird\t", 3);
  ZUnset(c.h, ZUP_nSHOWVERTLINEANNOTATIONS, 1);
  const double ya[] = {22};
  const UINT yt[] = {1};
  ZUvset(c.h, ZUP_daYAXISANNOTATION, ya, 1);
  ZUvset(c.h, ZUP_naYAXISANNOTATIONTYPE, yt, 1);
  ZUvset(c.h, ZUP_szaYAXISANNOTATIONTEXT, "|Rlimit\t", 1);
  ZUnset(c.h, ZUP_nSHOWYAXISANNOTATIONS, 1);
  const double xa[] = {17};
  ZUvset(c.h, ZUP_daXAXISANNOTATION, xa, 1);
  ZUvset(c.h, ZUP_szaXAXISANNOTATIONTEXT, "|tevent\t", 1);
  ZUnset(c.h, ZUP_nSHOWXAXISANNOTATIONS, 1);
  const auto px = Draw(c.h, "sgraph_annotations");
  EXPECT_GT(DataInk(px), 100u);
}

}  // namespace
