// SGraph3D: the fields of a new object, its polygon buffers and the sample surface.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"

namespace {

// Reads the public fields straight after construction and compares them exactly. The tables carry
// the field name, so a failing loop pass says which field is wrong.
TEST(SGraph3DConstruction, TypeAndFieldDefaults) {
  SGraph3D g;
  EXPECT_EQ(g.m_nObjectType, 312);
  EXPECT_EQ(g.m_nAllowCustomization, 1);
  struct Case { const char* name; int value; int expected; };
  const Case cases[] = {
      {"m_nShowRotationValues", g.m_nShowRotationValues, 1},
      {"m_nPlotFromZero", g.m_nPlotFromZero, 0},
      {"m_nAutoScalePadding", g.m_nAutoScalePadding, 5},
      {"m_nPlotLineOption", g.m_nPlotLineOption, 8},
      {"m_nAppendToEnd", g.m_nAppendToEnd, 1},
      {"m_nAllowLine", g.m_nAllowLine, 1},
      {"m_nAllowPointsPlusLine", g.m_nAllowPointsPlusLine, 1},
      {"m_nAllowWireframe", g.m_nAllowWireframe, 1},
      {"m_nAllowPixels", g.m_nAllowPixels, 1},
      {"m_nAxisAnnotationTextSize", g.m_nAxisAnnotationTextSize, 100},
      {"m_nShadingStyle", g.m_nShadingStyle, 1},
      {"m_nShowContourLegend", g.m_nShowContourLegend, 1},
      {"m_nDataPointSize", g.m_nDataPointSize, 1},
      {"m_nAllow2DContour", g.m_nAllow2DContour, 1},
      {"m_nShow2DContour", g.m_nShow2DContour, 0},
      {"m_nXWallColor", g.m_nXWallColor, 1},
      {"m_nYWallColor", g.m_nYWallColor, 1},
      {"m_nPolygonMode", g.m_nPolygonMode, 0},
      {"m_nBuiltPolygonMode", g.m_nBuiltPolygonMode, -1},
      {"m_nAnimationInterval", g.m_nAnimationInterval, 200},
      {"m_nElevationScrollBar", g.m_nElevationScrollBar, 1},
      {"m_nRotationScrollBar", g.m_nRotationScrollBar, 1},
      {"m_nRotationIncrement", g.m_nRotationIncrement, 2},
      {"m_nAllowAnimation", g.m_nAllowAnimation, 1},
      {"m_nXAxisColor", g.m_nXAxisColor, 1},
      {"m_nYAxisColor", g.m_nYAxisColor, 1},
      {"m_nZAxisColor", g.m_nZAxisColor, 1},
      {"m_nAutoScaleData", g.m_nAutoScaleData, 1},
      {"m_nAllowDataLabels", g.m_nAllowDataLabels, 0},
      {"m_nAllowPlotCustomization", g.m_nAllowPlotCustomization, 1},
      {"m_nUnused4009", g.m_nUnused4009, 0},
  };
  // EXPECT rather than ASSERT, so a wrong default is reported by name and the rest of the table is
  // still compared.
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  // Float and double fields are widened to double and compared without tolerance. That is why the
  // font factor is expected as 0.8f: widened, it differs from the double 0.8.
  struct Real { const char* name; double value; double expected; };
  const Real reals[] = {
      {"m_fClampLow", g.m_fClampLow, -10000.0},
      {"m_fClampHigh", g.m_fClampHigh, 15000.0},
      {"m_fLegendFontSizeFactor", g.m_fLegendFontSizeFactor, 0.8f},
      {"m_dContourStepInUse", g.m_dContourStepInUse, 1.0},
      {"m_dContourManualMin", g.m_dContourManualMin, 1.0},
      {"m_dContourManualMax", g.m_dContourManualMax, 100.0},
      {"m_dContourFactor", g.m_dContourFactor, 0.0},
      {"m_fEyeHeightRange", g.m_fEyeHeightRange, 55.0},
      {"m_fCentreShift", g.m_fCentreShift, 4000.0},
      {"m_fScaleYDrop", g.m_fScaleYDrop, -700.0},
      {"m_dXAxisManualMax", g.m_dXAxisManualMax, 10.0},
      {"m_dZAxisManualMax", g.m_dZAxisManualMax, 10.0},
      {"m_dYAxisMajorTick", g.m_dYAxisMajorTick, 1.0},
      {"m_dZCubeFactor", g.m_dZCubeFactor, 1.0},
      {"m_fViewingDistance", g.m_fViewingDistance, -25.0},
      {"m_fProjScaleX", g.m_fProjScaleX, 2500.0},
      {"m_fCentreY", g.m_fCentreY, 2500.0},
      {"m_fDiffuse", g.m_fDiffuse, 1.0},
      {"m_fAmbient", g.m_fAmbient, 1.0},
  };
  for (const Real& r : reals) EXPECT_EQ(r.value, r.expected) << r.name;
}

TEST(SGraph3DConstruction, CubeBufferHoldsTheSixFacesAndTheSurfaceBufferIsEmpty) {
  SGraph3D g;
  ASSERT_NE(g.m_pSurfacePolygons, nullptr);
  EXPECT_EQ(g.m_pSurfacePolygons->GetSize(), 0);
  ASSERT_NE(g.m_pCubePolygons, nullptr);
  // Must stop the test on another count, because the loop below indexes faces 0 to 5 through a raw
  // pointer.
  ASSERT_EQ(g.m_pCubePolygons->GetSize(), 6);
  const POLYGONDATA* faces = g.m_pCubePolygons->GetData();
  ASSERT_NE(faces, nullptr);
  // Each face lies in one plane of the cube: one coordinate is the same +-10 at all vertices.
  const struct { int axis; float value; } planes[6] = {{2, 10}, {0, 10}, {2, -10}, {0, -10}, {1, -10}, {1, 10}};
  // The planes table follows the face order of the buffer. For f = 2 it holds axis 2 and value
  // -10, so the third coordinate of that face's four vertices must be -10.
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(faces[f].nVertices, 4) << f;
    EXPECT_EQ(faces[f].crColor, 25700u) << f;
    EXPECT_EQ(faces[f].nShade, 1) << f;
    EXPECT_EQ(faces[f].fDepth, 0.0f) << f;
    for (int v = 0; v < 4; ++v) {
      EXPECT_EQ(faces[f].vertex[v][planes[f].axis], planes[f].value) << f << "/" << v;
      // With each coordinate at magnitude 10, a vertex can only be a corner of the cube of side 20
      // around the origin.
      for (int k = 0; k < 3; ++k) EXPECT_EQ(std::fabs(faces[f].vertex[v][k]), 10.0f);
    }
  }
  // The plane checks would pass with the vertices of a face in another order. These two samples
  // tie down single positions within a face.
  EXPECT_EQ(faces[0].vertex[0][0], -10.0f);
  EXPECT_EQ(faces[5].vertex[2][2], -10.0f);
}

TEST(SGraph3DConstruction, LightComesFromTheUnitVectorOfOneHundredZeroMinusOneHundred) {
  SGraph3D g;
  // The vector (100, 0, -100) has length 100 * sqrt(2), so its unit vector is (0.7071, 0,
  // -0.7071). The outer components are rounded, hence the tolerance below, while the middle one is
  // exactly 0.
  const float h = static_cast<float>(1.0 / std::sqrt(2.0));
  EXPECT_NEAR(g.m_vLightDirection[0], h, 1e-6);
  EXPECT_EQ(g.m_vLightDirection[1], 0.0f);
  EXPECT_NEAR(g.m_vLightDirection[2], -h, 1e-6);
  // Two equal points give a zero vector rather than a division by zero.
  const float p[3] = {1, 2, 3};
  g.SetLightDirection(p, p);
  for (float c : g.m_vLightDirection) EXPECT_EQ(c, 0.0f);
}

TEST(SGraph3DInitDefaults, SampleSurfaceOfTenByTenCellsAndAxisTitles) {
  SGraph3D g;
  // A value left over from before, so the size of 0 checked below shows that InitDefaults empties
  // the double array and does not merely leave it alone.
  g.m_daXData.Add(3.0);
  ASSERT_TRUE(g.InitDefaults());
  EXPECT_EQ(g.m_nSubsets, 10);
  EXPECT_EQ(g.m_nPoints, 10);
  // The sizes are asserted before the cells are read, so a short array ends the test instead of
  // producing a hundred misleading mismatches.
  ASSERT_EQ(g.m_faXData.GetSize(), 100);
  ASSERT_EQ(g.m_faYData.GetSize(), 100);
  ASSERT_EQ(g.m_faZData.GetSize(), 100);
  EXPECT_EQ(g.m_daXData.GetSize(), 0);
  for (int s = 0; s < 10; ++s) {
    for (int p = 0; p < 10; ++p) {
      // Cells run subset by subset: subset 3, point 4 is cell 34. X depends on the point alone and
      // goes from 500 to 1400, Z on the subset alone and goes from 500 to 545.
      const int c = s * 10 + p;
      EXPECT_EQ(g.m_faXData.GetAt(c), static_cast<float>(100.0 * p + 500.0)) << c;
      EXPECT_EQ(g.m_faYData.GetAt(c), static_cast<float>(500.0 * std::sin(0.8 * s) + 500.0 * std::cos(0.94 * p)))
          << c;
      EXPECT_EQ(g.m_faZData.GetAt(c), static_cast<float>(5.0 * s + 500.0)) << c;
    }
  }
  EXPECT_FLOAT_EQ(g.m_faYData.GetAt(0), 500.0f);  // sin 0 + cos 0
  EXPECT_EQ(std::string(g.m_szXAxisLabel), "X Axis");
  EXPECT_EQ(std::string(g.m_szYAxisLabel), "Y Axis");
  EXPECT_EQ(std::string(g.m_szZAxisLabel), "Z Axis");
  // The common defaults come first.
  EXPECT_EQ(std::string(g.m_szMainTitle), "Main Title");
  // The colour list has 16 entries although the sample uses 10 subsets, so its size does not
  // follow m_nSubsets.
  EXPECT_EQ(g.m_craSubsetColors.GetSize(), 16);
}

// The search as written plainly: every cell visited subset by subset, a cell beyond the data
// reading as 0, the first of equal lengths winning.
void PlainSearch(const SGraph3D& g, int& width, int& cell) {
  // Both results stay 0 if no text qualifies, for example when the one visited cell holds FLT_MAX.
  width = 0;
  cell = 0;
  for (int s = 0; s < g.m_nSubsets; ++s) {
    for (int p = 0; p < g.m_nPoints; ++p) {
      // Order 0 stores the subsets of a point side by side, other orders the points of a subset.
      // With 3 subsets and 4 points, subset 1, point 2 is cell 2 * 3 + 1 = 7 in the first layout
      // and 1 * 4 + 2 = 6 in the second.
      const int c = g.m_nDataOrder == 0 ? p * g.m_nSubsets + s : s * g.m_nPoints + p;
      const double v = g.m_nDoubleXData ? static_cast<float>(g.m_daXData.GetAt(c)) : g.m_faXData.GetAt(c);
      char text[128];
      int n = std::snprintf(text, sizeof text, "%.3f", v);
      // A text over 39 characters is out of the contest. FLT_MAX has 39 digits before the point,
      // 43 characters with the decimals, so it gets -1 and cannot beat even the starting width of
      // 0.
      if (n > 39) n = -1;
      // The strict comparison makes visiting order decide ties, not the cell index. In order 0
      // with 3 subsets, subset 0, point 1 (cell 3) is visited before subset 1, point 0 (cell 1)
      // and wins over it.
      if (n > width) {
        width = n;
        cell = c;
      }
    }
  }
}

TEST(SGraph3DLongestValue, AgreesWithThePlainSearchInBothDataOrders) {
  // Several values print at the same length, such as -2.500, 12.000 and -1.000, so ties are
  // frequent and the choice of the winning cell is put to the test.
  const std::vector<float> pool = {1, -2.5f, 1000, 3.25f, -77777, 12, FLT_MAX, 0.5f, 99999, -1};
  // The fixed seed gives the same 200 rounds in each run. The shift in the generator drops the low
  // bits, which repeat with short periods in this kind of generator.
  unsigned seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int round = 0; round < 200; ++round) {
    SGraph3D g;
    g.m_nSubsets = 1 + static_cast<int>(next() % 5);
    g.m_nPoints = 1 + static_cast<int>(next() % 5);
    g.m_nDataOrder = static_cast<int>(next() % 2);
    g.m_nDoubleXData = static_cast<int>(next() % 2);
    // Ranges from 0 to two more than subsets times points, so rounds occur with no data, too
    // little, just enough and more than the counts cover.
    const int stored = static_cast<int>(next() % (g.m_nSubsets * g.m_nPoints + 3));
    for (int i = 0; i < stored; ++i) {
      const float v = pool[next() % pool.size()];
      g.m_faXData.Add(v);
      // The double array differs from the float array by a factor of ten, so reading the wrong one
      // changes the text lengths.
      g.m_daXData.Add(static_cast<double>(v) * 10.0);
    }
    int width, cell;
    PlainSearch(g, width, cell);
    g.FindLongestValueText();
    EXPECT_EQ(g.m_nWidestValueWidth, width) << "round " << round << " seed " << seed;
    // m_fWidestValue is compared with the cell index, not with the data value found there.
    EXPECT_EQ(g.m_fWidestValue, cell) << "round " << round << " seed " << seed;
  }
}

// The counts describe 10 billion cells, more than a 32-bit index can number and too many to visit
// one by one. The search has to deal with the unfilled cells, which read as 0.000, without walking
// through them.
TEST(SGraph3DLongestValue, HugeCountsWithLittleDataFinishAtOnce) {
  SGraph3D g;
  g.m_faXData.Add(-1.5f);
  g.m_nSubsets = 100000;
  g.m_nPoints = 100000;
  for (int order : {0, 1}) {
    g.m_nDataOrder = order;
    g.FindLongestValueText();
    EXPECT_EQ(g.m_nWidestValueWidth, 6) << order;  // "-1.500"
    EXPECT_EQ(g.m_fWidestValue, 0) << order;
  }
  g.m_faXData.SetAt(0, FLT_MAX);  // too long: the first zero cell wins
  // Cell 0 is now disqualified and the next one visited is subset 0, point 1. In order 0 that is
  // cell 1 * 100000 + 0, with the five characters of 0.000.
  g.m_nDataOrder = 0;
  g.FindLongestValueText();
  EXPECT_EQ(g.m_nWidestValueWidth, 5);
  EXPECT_EQ(g.m_fWidestValue, 100000);  // subset 0, point 1
}

TEST(SGraph3DDestruction, FreesBothPolygonBuffers) {
  // LeakSanitizer reports the buffers and their blocks if the destructor leaves them.
  auto g = std::make_unique<SGraph3D>();
  // Gives the surface buffer a block of its own, since it is empty after construction and there
  // would be little to free.
  g->m_pSurfacePolygons->SetSize(50);
  ASSERT_EQ(g->m_pSurfacePolygons->GetSize(), 50);
  g.reset();
  SUCCEED();
}

}  // namespace
