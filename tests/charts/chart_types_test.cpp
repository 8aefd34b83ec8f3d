// Graph, SGraph, PGraph and PieChart: what each constructor changes, the sample data of a new
// object and the pie's longest-value search.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "charts/Graph.h"
#include "charts/PGraph.h"
#include "charts/PieChart.h"
#include "charts/SGraph.h"

namespace {

// Builds the four chart types and checks their fields at the stages of their life: after
// construction, after InitDefaults, after Reinitialize and after the search for the longest value.
// Tests of constructor values use plain objects; tests that need the sample data go through
// NewObject, which runs InitDefaults first. The tests share no objects, and whole data lists are
// compared as vectors, so length and order count as well as the values.
std::vector<float> Values(const NCFloatArray& a) {
  std::vector<float> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a.GetAt(i));
  return v;
}

// A new object as ZUcreate makes it: construction, then InitDefaults.
template <class T>
std::unique_ptr<T> NewObject() {
  auto o = std::make_unique<T>();
  // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and so works only
  // in void functions.
  EXPECT_TRUE(o->InitDefaults());
  return o;
}

TEST(ChartTypes, TypeCodesRunTimeClassesAndPointAxis) {
  struct Case { std::unique_ptr<RBaseEnt> object; int type; const char* name; };
  Case cases[] = {
      {std::make_unique<Graph>(), 300, "Graph"},
      {std::make_unique<PieChart>(), 302, "PieChart"},
      {std::make_unique<SGraph>(), 304, "SGraph"},
      {std::make_unique<PGraph>(), 308, "PGraph"},
  };
  // By reference, because a Case owns its object through a unique_ptr and cannot be copied.
  for (Case& c : cases) {
    EXPECT_EQ(c.object->m_nObjectType, c.type) << c.name;
    // Called through the base pointer, so the name below proves that each class supplies its own
    // run-time class.
    CRuntimeClass* rc = c.object->GetRuntimeClass();
    EXPECT_STREQ(rc->m_lpszClassName, c.name);
    EXPECT_EQ(rc->m_wSchema, 1u) << c.name;
    // CreateObject hands over a new object that the caller must delete; the unique_ptr does so
    // through CObject.
    std::unique_ptr<CObject> made(rc->CreateObject());
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(RBaseEnt))) << c.name;
  }
  // A Graph counts points along X from the start. The other two begin with 0, and an SGraph can
  // still switch to 1 in Reinitialize.
  EXPECT_EQ(Graph().m_bPointXAxis, 1);
  EXPECT_EQ(SGraph().m_bPointXAxis, 0);
  EXPECT_EQ(PGraph().m_bPointXAxis, 0);
  EXPECT_EQ(Graph().m_bBuildingImage, 0);
}

TEST(ChartTypes, SampleDataOfEachGraphType) {
  const std::vector<float> y = {100, 150, 75, 175};
  auto graph = NewObject<Graph>();
  // No X samples, which fits an axis that counts points; the SGraph below gets an X value for each
  // of its four Y values.
  EXPECT_TRUE(Values(graph->m_faXData).empty());
  EXPECT_EQ(Values(graph->m_faYData), y);
  EXPECT_TRUE(Values(graph->m_faZData).empty());

  auto sgraph = NewObject<SGraph>();
  EXPECT_EQ(Values(sgraph->m_faXData), (std::vector<float>{10, 25, 75, 125}));
  EXPECT_EQ(Values(sgraph->m_faYData), y);

  auto pgraph = NewObject<PGraph>();
  const std::vector<float> polar = {0.0f, 0.1f, 1.0f, 10.0f};
  EXPECT_EQ(Values(pgraph->m_faXData), polar);
  EXPECT_EQ(Values(pgraph->m_faYData), polar);
  // The Z list is not one value per point: it has 14 entries against four X and Y values, and its
  // last entry is 0.
  EXPECT_EQ(Values(pgraph->m_faZData),
            (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1, 1.5f, 2, 3, 4, 5, 10, 20, 50, 0}));

  // The casts give the three pointers one common type, which the initializer list needs.
  for (BaseGrph* g : {static_cast<BaseGrph*>(graph.get()), static_cast<BaseGrph*>(sgraph.get()),
                      static_cast<BaseGrph*>(pgraph.get())}) {
    EXPECT_EQ(g->m_naSubsetPointTypes.GetSize(), 14) << g->m_nObjectType;
    EXPECT_EQ(g->m_naSubsetLineTypes.GetSize(), 14) << g->m_nObjectType;
    EXPECT_EQ(std::string(g->m_szMainTitle), "Main Title") << g->m_nObjectType;
  }
}

// Reinitialize can only turn the flag on. It does so when the float and the double X list are both
// empty; one value in either is enough to leave the flag as it was.
TEST(ChartTypes, ReinitializeCountsPointsWhenBothXDataListsAreEmpty) {
  auto sgraph = NewObject<SGraph>();
  ASSERT_TRUE(sgraph->Reinitialize());
  EXPECT_EQ(sgraph->m_bPointXAxis, 0) << "float X data present";
  // The float samples give way to a single double, so that the second list is tested alone.
  sgraph->m_faXData.RemoveAll();
  sgraph->m_daXData.Add(1.0);
  ASSERT_TRUE(sgraph->Reinitialize());
  EXPECT_EQ(sgraph->m_bPointXAxis, 0) << "double X data present";
  sgraph->m_daXData.RemoveAll();
  ASSERT_TRUE(sgraph->Reinitialize());
  EXPECT_EQ(sgraph->m_bPointXAxis, 1);
  // Nothing clears it again.
  sgraph->m_faXData.Add(5.0f);
  ASSERT_TRUE(sgraph->Reinitialize());
  EXPECT_EQ(sgraph->m_bPointXAxis, 1);
}

TEST(ChartTypes, PGraphChangesTheEngineDefaultsItsMenuAndZoomNeed) {
  // InitDefaults is not called, so these are the values that construction alone leaves.
  PGraph p;
  struct Case { const char* name; int value; int expected; };
  const Case cases[] = {
      {"m_nZoomMinDrag", p.m_nZoomMinDrag, 650},
      {"m_nZoomMinDrag2", p.m_nZoomMinDrag2, 650},
      {"m_nPGraphMode", p.m_nPGraphMode, 0},
      {"m_nPolarAxisLines", p.m_nPolarAxisLines, 1},
      {"m_nSmithRingLabels", p.m_nSmithRingLabels, 1},
      {"m_nAllowStick", p.m_nAllowStick, 0},
      {"m_nAllowBar", p.m_nAllowBar, 0},
      {"m_nAllowArea", p.m_nAllowArea, 0},
      {"m_nAllowSpline", p.m_nAllowSpline, 0},
      {"m_nAllowPointsPlusSpline", p.m_nAllowPointsPlusSpline, 0},
      {"m_nAllowBestFitLine", p.m_nAllowBestFitLine, 0},
      {"m_nAllowBestFitLineII", p.m_nAllowBestFitLineII, 0},
      {"m_nAllowBestFitCurve", p.m_nAllowBestFitCurve, 0},
      {"m_nAllowBestFitCurveII", p.m_nAllowBestFitCurveII, 0},
      {"m_nAllowLine", p.m_nAllowLine, 1},
      {"m_nAllowPoint", p.m_nAllowPoint, 1},
      {"m_nGridInFront", p.m_nGridInFront, 1},
      {"m_nCustomGridInFront", p.m_nCustomGridInFront, 1},
      {"m_nDataShadows", p.m_nDataShadows, 0},
      {"m_nCustomDataShadows", p.m_nCustomDataShadows, 0},
      {"m_nDegreeLabelWidth", p.m_nDegreeLabelWidth, 1},
      {"m_nZoomAnchorX", p.m_nZoomAnchorX, 1},
      {"m_nZoomAnchorY", p.m_nZoomAnchorY, 1},
      {"m_nPolarKeyLabelWidth", p.m_nPolarKeyLabelWidth, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  EXPECT_EQ(p.m_fZoomAnchorX, 1.0f);
  EXPECT_EQ(p.m_fZoomAnchorY, 1.0f);
  EXPECT_EQ(p.m_fZoomGrowth, 1.0f);
  EXPECT_EQ(p.m_dStackedRadiusMax, 0.0);
  // The other graph types keep the engine's values.
  SGraph s;
  // The counterpart to the PGraph's 650: its changes must stay in its own object and not reach the
  // shared defaults.
  EXPECT_EQ(s.m_nZoomMinDrag, 20);
  EXPECT_EQ(s.m_nAllowBar, 1);
  EXPECT_EQ(s.m_nSmithRingLabels, 0);
  EXPECT_EQ(s.m_nDataShadows, 1);
}

TEST(ChartTypes, PieChartIsOnePieOfFourSlicesFromTheXData) {
  auto pie = NewObject<PieChart>();
  EXPECT_EQ(Values(pie->m_faXData), (std::vector<float>{100, 150, 75, 175}));
  EXPECT_TRUE(Values(pie->m_faYData).empty());
  // The one subset is the pie and the four points are its slices, matching the four X values.
  EXPECT_EQ(pie->m_nSubsets, 1);
  EXPECT_EQ(pie->m_nPoints, 4);
  EXPECT_EQ(pie->m_nSubsetScrollPos, 1);
  EXPECT_EQ(pie->m_bSubsetScrolling, 0);
  for (int v : {pie->m_nGroupPercent, pie->m_nCustomGroupPercent, pie->m_nDataLabelType,
                pie->m_nCustomDataLabelType, pie->m_nSliceHotSpots, pie->m_nCustomSliceMode})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(pie->m_hDataLabelTypeMenu, 0u);
  EXPECT_EQ(pie->m_hGroupPercentMenu, 0u);
  EXPECT_EQ(pie->m_naSlicesToChart.GetSize(), 0);
  EXPECT_EQ(pie->m_naSlicesToExplode.GetSize(), 0);
  // Common values a pie does not override.
  EXPECT_EQ(pie->m_nAllowJpegExport, 0);
  EXPECT_EQ(pie->m_craSubsetColors.GetSize(), 16);
  EXPECT_EQ(pie->m_craSubsetShades.GetSize(), 32);
}

// The search prints subsets x points cells with three decimals and keeps the longest text. Only a
// longer text replaces the current one, so the first of equals wins. In the second case "1.000"
// has 5 characters, "-2.500" has 6 with its sign and "1000.000" has 8, which gives width 8 at cell
// 2.
TEST(ChartTypes, PieLongestValueReadsTheXDataAndMeasuresEveryText) {
  struct Case { std::vector<float> x; int subsets; int points; int width; int cell; };
  const Case cases[] = {
      {{100, 150, 75, 175}, 1, 4, 7, 0},   // "100.000" first of four equal lengths
      {{1, -2.5f, 1000}, 1, 3, 8, 2},
      {{FLT_MAX, 2}, 1, 2, 43, 0},         // "%.3f" of FLT_MAX needs 43 characters
      {{5, 6}, 2, 2, 5, 0},                // cells 2 and 3 read as 0
  };
  for (const Case& c : cases) {
    // Left without InitDefaults, so the sample values do not mix with those of the case.
    PieChart pie;
    for (float v : c.x) pie.m_faXData.Add(v);
    // Printed, this would take 35 characters, more than the X texts of every case but the FLT_MAX
    // one, so reading Y by mistake would change the width.
    pie.m_faYData.Add(1e30f);  // the Y data plays no part
    // The shape may ask for more cells than there is data: 2 x 2 with two values reads two zeros,
    // whose "0.000" is no longer than "5.000", so cell 0 stays.
    pie.m_nSubsets = c.subsets;
    pie.m_nPoints = c.points;
    pie.FindLongestValueText();
    EXPECT_EQ(pie.m_nWidestValueWidth, c.width) << c.x.size();
    // Despite its name the field receives the index of the cell, not its value: 2 for the 1000 in
    // the second case.
    EXPECT_EQ(pie.m_fWidestValue, c.cell) << c.x.size();
  }
}

}  // namespace
