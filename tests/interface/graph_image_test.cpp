// The Graph and SGraph image builds: which layers each action rebuilds, the hot spots of the
// plot and table, point labels and data-table cells, the re-entry guard, and the gallery of
// methods written out as pictures.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "charts/Graph.h"
#include "charts/SGraph.h"
#include "interface/image_fixture.h"
#include "interface/registry.h"
#include "support/picture_check.h"

namespace {

using zu::test::Chart;
using zu::test::CheckOptions;
using zu::test::Picture;

// One size serves the image build, the rendering and the reference comparison, so all three agree
// on the pixel grid.
constexpr int kW = 640, kH = 480;

// Sets the two counts first, then the Y values as one row per subset. With labels false it returns
// before touching the label properties, which leaves the object with whatever labels it already
// had.
void SetData(int32_t h, int subsets, int points, bool labels = true) {
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  std::vector<float> y(static_cast<size_t>(subsets) * points);
  // Subset s, point q lands at s * points + q. With 6 points, subset 1, point 2 is index 8 and
  // gets 20 + 10 + 8 * sin(2.4) + 1, about 36.4. The 10 * s term keeps the curves apart.
  for (int s = 0; s < subsets; ++s)
    for (int q = 0; q < points; ++q)
      y[s * points + q] = static_cast<float>(20 + 10 * s + 8 * std::sin(q * 0.7 + s) + q * 0.5);
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  if (!labels) return;
  std::string p, s;
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Labels go in as one tab-separated string, with no tab before the first. The months wrap after
  // twelve, so 14 points end in Dec, Jan, Feb.
  for (int q = 0; q < points; ++q) p += std::string(q ? "\t" : "") + months[q % 12];
  for (int i = 0; i < subsets; ++i) s += std::string(i ? "\t" : "") + "Series " + std::to_string(i + 1);
  ZUszset(h, ZUP_szPOINTLABELS, p.c_str());
  ZUszset(h, ZUP_szSUBSETLABELS, s.c_str());
}

// Reinitializes before building, so properties set by the caller take effect in the picture. The
// PNG is written before any comparison takes place and is therefore there to look at when a later
// check fails. A failed build is recorded under the picture's name without stopping the function.
std::vector<uint32_t> Draw(int32_t h, const std::string& name) {
  ZUreinitialize(h);
  EXPECT_EQ(ZUresetimage(h, kW, kH), 1) << name;
  const std::vector<uint32_t> px = zu::test::Render(ZUgetmeta(h), kW, kH);
  zu::test::WritePng(zu::test::TempPath("gallery_" + name + ".png"), px, kW, kH);
  return px;
}

// A gallery picture: drawn, read with the picture check and compared with its reference.
void GalleryDraw(int32_t h, const std::string& name) {
  // Has to come first: the metafile read on the next line is the one this call builds.
  const std::vector<uint32_t> px = Draw(h, name);
  const Picture picture = zu::test::ReadPicture(ZUgetmeta(h), kW, kH);
  CheckOptions o;
  // The remaining options keep their defaults.
  o.minTextHeight = 6;
  const auto problems = zu::test::Check(picture, o);
  // The first problem is indexed only when the list has one, because the message is put together
  // from whatever the check returned.
  EXPECT_TRUE(problems.empty()) << name << ": " << problems.size() << " problems, first: "
                                << (problems.empty() ? "" : problems[0]) << "\n" << zu::test::Describe(picture);
  // The comparison answers with a text, so on a mismatch the failure output shows that text and
  // not just false.
  EXPECT_EQ(zu::test::MatchesChartReference("gallery_" + name, zu::test::Pixels{kW, kH, px}), "");
}

// Starts from a zeroed struct, so any field that GetAt leaves alone reads as 0 and not as stack
// garbage.
HOTSPOTDATA At(const CHotSpotArray& a, int i) {
  HOTSPOTDATA d{};
  a.GetAt(&d, i);
  return d;
}

// Gives null when the handle belongs to another kind of object. The pointer is borrowed: the tests
// never delete it, and it is of use only while their Chart is in scope.
Graph* AsGraph(int32_t h) { return dynamic_cast<Graph*>(zu::registry::Find(h)); }

// All settings are made before Draw, which reinitializes and builds. The hot spot arrays are then
// read straight from the object, so they describe that one build of 3 subsets by 6 points.
TEST(GraphImage, PointLabelsAndTableCellsAreWrittenWithTheirHotSpots) {
  Chart c(ZUOT_GRAPH);
  SetData(c.h, 3, 6);
  // 2 asks for plot and table together. The search further down needs both, since it expects one
  // kind of hot spot from each.
  ZUnset(c.h, ZUP_nGRAPHANDTABLE, 2);
  ZUnset(c.h, ZUP_nTABLEHOTSPOTS, 1);
  ZUnset(c.h, ZUP_nGRAPHHOTSPOT, 1);
  ZUnset(c.h, ZUP_nPOINTHOTSPOTS, 1);
  Draw(c.h, "graph_table");
  Graph* g = AsGraph(c.h);
  ASSERT_NE(g, nullptr);
  // One point hot spot per label, carrying the point index.
  ASSERT_EQ(g->m_aPointHotSpots.GetSize(), 6);
  // nData1 has to match the position in the array, so the labels must also be recorded from left
  // to right, not merely be complete.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(At(g->m_aPointHotSpots, i).nData1, i);
  // The rows of the table are the graphed subsets, in order.
  ASSERT_EQ(g->m_naHotSubsets.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g->m_naHotSubsets.GetAt(i), static_cast<UINT>(i));
  // Table and plot hot spots, the table first.
  bool table = false, graph = false;
  // The flags gather over the whole array, so this shows that both kinds occur, whatever their
  // number or position.
  for (int i = 0; i < g->m_aDataHotSpots.GetSize(); ++i) {
    table |= At(g->m_aDataHotSpots, i).nType == ZUHS_TABLE;
    graph |= At(g->m_aDataHotSpots, i).nType == ZUHS_GRAPH;
  }
  EXPECT_TRUE(table);
  EXPECT_TRUE(graph);
}

// Calls TableCellText directly, without building an image. The first argument is the subset and
// the second the point, which the percent cases show: (0, 1) reads the value 2 and the total 4.
TEST(GraphImage, TableCellTexts) {
  Chart c(ZUOT_GRAPH);
  SetData(c.h, 2, 3, false);
  // Two subsets of three points: 1234567.5, 2, 3 and 0, -99999, 6. The first value is exact in a
  // float, so its one-decimal text is not blurred by rounding.
  const float y[6] = {1234567.5f, 2, 3, 0, -99999.0f, 6};
  ZUvset(c.h, ZUP_faYDATA, y, 6);
  // The same number as the fifth value. It is exact as float and as double, so the null test can
  // match it across the two types.
  const double null = -99999.0;
  ZUvset(c.h, ZUP_dNULLDATAVALUE, &null, 0);
  ZUreinitialize(c.h);
  Graph* g = AsGraph(c.h);
  // The values as drawn (the reinitialization may have scaled them by a power of ten).
  for (int i = 0; i < 6; ++i) g->m_faYData.SetAt(i, y[i]);
  // Format, order and the settings below are written to the object after the reinitialization, so
  // that step has no part in them.
  g->m_szNumberFormat = "%.1f";
  g->m_nDataOrder = 1;
  EXPECT_EQ(g->TableCellText(0, 0, -1, false), "1234567.5");
  EXPECT_EQ(g->TableCellText(1, 1, -1, false), "");  // null
  // With 0 as the axis argument, the separators and the affixes of axis 0 apply. The text "$|k" is
  // split at the bar: "$" goes in front and "k" behind.
  g->m_nYSeparatorCount[0] = 1;
  g->m_szYAxisPrefixSuffix[0] = "$|k";
  EXPECT_EQ(g->TableCellText(0, 0, 0, false), "$1,234,567.5k");
  // Shares of a percent image: 0 where the total is 0.
  g->m_bPercentView = 1;
  g->m_nStackedAxis = 0;
  // Both subsets are put on axis 0 and none is left unstacked, so each cell is a share of the
  // stacked total for its point.
  g->m_naAxisSubsetsWork[0].RemoveAll();
  g->m_naAxisSubsetsWork[0].Add(0);
  g->m_naAxisSubsetsWork[0].Add(1);
  g->m_naAxisUnstackedSubsets[0].RemoveAll();
  // One total per point. Subset 0, point 1 gives 2 / 4 = 50.0%. Subset 1, point 0 would be 0 / 0,
  // and the text must be 0.0% and not a NaN.
  double totals[3] = {0.0, 4.0, 12.0};
  // The object is lent a local array. Its own pointer has to be back before the test ends, because
  // the array dies before the Chart does. The checks in between are EXPECT, which carry on after a
  // failure, so the restoring line is still reached.
  double* saved = g->m_pStackedSums;
  g->m_pStackedSums = totals;
  EXPECT_EQ(g->TableCellText(0, 1, -1, false), "50.0%");
  EXPECT_EQ(g->TableCellText(1, 0, -1, false), "0.0%");
  g->m_pStackedSums = saved;
}

// Copies the metafile bytes: the first call asks for the size, the second fills the buffer. A copy
// stays comparable after a rebuild has replaced the handle. A null handle or an empty metafile
// gives an empty vector.
std::vector<unsigned char> Bits(HMETAFILE mf) {
  std::vector<unsigned char> out;
  if (!mf) return out;
  const UINT n = GetMetaFileBitsEx(mf, 0, nullptr);
  out.resize(n);
  if (n) GetMetaFileBitsEx(mf, n, out.data());
  return out;
}

// Compares layers by their bytes. One full build gives the baseline, then each action runs on the
// same object, without a reinitialization in between, so a changed layer can only come from
// ResetImage.
TEST(GraphImage, ActionsRebuildOnlyTheirLayers) {
  Chart c(ZUOT_GRAPH);
  SetData(c.h, 3, 8);
  ZUreinitialize(c.h);
  ASSERT_EQ(ZUresetimage(c.h, kW, kH), 1);
  Graph* g = AsGraph(c.h);
  const auto titles = Bits(g->m_hLayerMeta0), legend = Bits(g->m_hLayerMeta1), labels = Bits(g->m_hLayerMeta2);
  // Without these two, the later equalities could pass by comparing nothing with nothing.
  ASSERT_FALSE(titles.empty());
  ASSERT_FALSE(labels.empty());
  // A changed label font shows which layers are drawn again.
  g->m_szaPointLabels.SetAt(0, "Changed");
  // Both texts change before either action runs. The first action must therefore leave the point
  // label layer with its old bytes although the array already says "Changed".
  g->m_szaSubsetLabels.SetAt(0, "Renamed");
  // Subsets: legend and data again, titles and point labels kept.
  ASSERT_EQ(g->ResetImage(1, 0, 0), TRUE);
  EXPECT_EQ(Bits(g->m_hLayerMeta0), titles);
  EXPECT_EQ(Bits(g->m_hLayerMeta2), labels);
  EXPECT_NE(Bits(g->m_hLayerMeta1), legend);
  // Points: labels and data again, the legend kept.
  const auto legend2 = Bits(g->m_hLayerMeta1);
  ASSERT_EQ(g->ResetImage(2, 0, 0), TRUE);
  EXPECT_EQ(Bits(g->m_hLayerMeta0), titles);
  // The baseline here is the legend after the first action, since that action had already drawn it
  // again with "Renamed".
  EXPECT_EQ(Bits(g->m_hLayerMeta1), legend2);
  EXPECT_NE(Bits(g->m_hLayerMeta2), labels);
}

// Builds the same chart twice, with the grid behind and then in front, and compares the byte sizes
// of two layers. What leaves layer 3 has to turn up in layer 0, so one grows while the other
// shrinks. Each pass has its own Chart, so nothing carries over.
TEST(GraphImage, GridInFrontMovesTheAxesIntoTheStaticLayer) {
  size_t static0[2], data3[2];
  for (int front = 0; front < 2; ++front) {
    Chart c(ZUOT_GRAPH);
    SetData(c.h, 3, 8);
    ZUnset(c.h, ZUP_nGRIDINFRONT, front);
    ZUreinitialize(c.h);
    ASSERT_EQ(ZUresetimage(c.h, kW, kH), 1);
    Graph* g = AsGraph(c.h);
    static0[front] = Bits(g->m_hLayerMeta0).size();
    data3[front] = Bits(g->m_hLayerMeta3).size();
  }
  EXPECT_GT(static0[1], static0[0]);
  EXPECT_LT(data3[1], data3[0]);
}

TEST(GraphImage, ANestedBuildIsRefusedAndAnUnreadyObjectHasNoImage) {
  Chart c(ZUOT_GRAPH);
  Graph* g = AsGraph(c.h);
  // Set by hand, this makes the object look as if a build were already running, which is the state
  // a nested call would meet.
  g->m_bBuildingImage = 1;
  EXPECT_FALSE(g->ResetImage(0, kW, kH));
  // Cleared again so that the next refusal can come only from m_bNeedLayout.
  g->m_bBuildingImage = 0;
  g->m_bNeedLayout = 0;
  EXPECT_FALSE(g->ResetImage(0, kW, kH));
  // A refused build still marks the image as changed and leaves the building flag at 0. A flag
  // left at 1 would make every later build look nested and be refused.
  EXPECT_EQ(g->m_nImageChanged, 1);
  EXPECT_EQ(g->m_bBuildingImage, 0);
}

// One row per picture, each drawn on a new Chart so that no setting leaks from one row to the
// next. The row name becomes part of the file and reference names, so renaming a row also means
// another reference.
TEST(GraphImage, Gallery) {
  const struct {
    const char* name;
    int method, stackable, table;
  } charts[] = {
      {"graph_line", ZUGPM_LINE, 0, 0},          {"graph_bar", ZUGPM_BAR, 0, 0},
      {"graph_areapercent_table", ZUGPM_AREASTACKEDPERCENT, 1, 2},
      {"graph_points_fit", ZUGPM_POINTSPLUSBFL, 0, 0}, {"graph_barstacked", ZUGPM_BARSTACKED, 1, 0},
      {"graph_table_only", ZUGPM_LINE, 0, 1},    {"graph_histogram", ZUGPM_HISTOGRAM, 0, 0},
      {"graph_horzbar", ZUGPM_HORZBAR, 0, 0},    {"graph_horzbarstacked", ZUGPM_HORZBARSTACKED, 1, 0},
  };
  for (const auto& m : charts) {
    Chart c(ZUOT_GRAPH);
    SetData(c.h, 4, 12);
    // Only the stacked methods clear this setting; the other rows keep the default.
    if (m.stackable) ZUnset(c.h, ZUP_nNOSTACKEDDATA, 0);
    ZUnset(c.h, ZUP_nPLOTTINGMETHOD, m.method);
    // 0 draws the plot alone, 1 the table alone and 2 both.
    ZUnset(c.h, ZUP_nGRAPHANDTABLE, m.table);
    GalleryDraw(c.h, m.name);
  }
}

// Gives each subset the same X row. With logX, dx counts decades: x0 = 0.5 and dx = 0.2 reach 5 at
// point 5 and about 31548 at point 24. Without it dx is a plain step: -3 and 0.5 end at 9. No
// labels are set.
void SetXY(int32_t h, int subsets, int points, double x0, double dx, bool logX) {
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  // y takes its length from x, which is declared just before it, so the two arrays cannot differ
  // in size.
  std::vector<float> x(static_cast<size_t>(subsets) * points), y(x.size());
  for (int s = 0; s < subsets; ++s)
    for (int q = 0; q < points; ++q) {
      const size_t i = static_cast<size_t>(s) * points + q;
      x[i] = static_cast<float>(logX ? x0 * std::pow(10.0, q * dx) : x0 + q * dx);
      y[i] = static_cast<float>(10 + 5 * s + 4 * std::cos(q * 0.5 + s));
    }
  ZUvset(h, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
}

TEST(SGraphImage, Gallery) {
  const struct {
    const char* name;
    int method, logX, topAxis;
  } charts[] = {
      {"sgraph_line", ZUGPM_LINE, 0, 0},       {"sgraph_points_fit", ZUGPM_POINTSPLUSBFL, 0, 0},
      {"sgraph_stick", 4, 0, 0},                {"sgraph_bubble", ZUGPM_BUBBLE, 0, 0},
      {"sgraph_top_axis", ZUGPM_LINE, 0, 1},   {"sgraph_logx", ZUGPM_LINE, 1, 0},
      {"sgraph_logx_top", ZUGPM_POINTSPLUSLINE, 1, 1},
  };
  for (const auto& m : charts) {
    Chart c(ZUOT_SGRAPH);
    // Log rows start at 0.5 because a log axis cannot show zero or negative X; the linear rows
    // start at -3 and cross zero.
    SetXY(c.h, 3, 25, m.logX ? 0.5 : -3.0, m.logX ? 0.2 : 0.5, m.logX);
    ZUnset(c.h, ZUP_nPLOTTINGMETHOD, m.method);
    ZUnset(c.h, ZUP_nXAXISSCALETYPE, m.logX ? 2 : 1);
    // The top axis gets the same scale type as the bottom one, so a row with topAxis set does not
    // mix log and linear scales.
    ZUnset(c.h, ZUP_nTXAXISSCALETYPE, m.logX ? 2 : 1);
    ZUnset(c.h, ZUP_nSHOWTXAXIS, m.topAxis);
    if (m.method == ZUGPM_BUBBLE) {
      // One Z value per point: 3 subsets of 25 points. The 75 has to follow if the counts passed
      // to SetXY change. The sizes cycle through 1 to 7.
      std::vector<float> z(75);
      for (size_t i = 0; i < z.size(); ++i) z[i] = static_cast<float>(1 + i % 7);
      ZUvset(c.h, ZUP_faZDATA, z.data(), 75);
      ZUnset(c.h, ZUP_nALLOWBUBBLE, 1);
    }
    GalleryDraw(c.h, m.name);
  }
}

// Both passes draw the same surface, first as lines, then as colours. The subsets are the rows of
// a 25 by 30 grid and the points its columns, so X is the column number, Y the row number and Z
// the height at that node.
TEST(SGraphImage, ContourGallery) {
  for (int colours = 0; colours < 2; ++colours) {
    Chart c(ZUOT_SGRAPH);
    const int S = 25, P = 30;
    ZUnset(c.h, ZUP_nSUBSETS, S);
    ZUnset(c.h, ZUP_nPOINTS, P);
    std::vector<float> x(S * P), y(S * P), z(S * P);
    for (int s = 0; s < S; ++s)
      for (int p = 0; p < P; ++p) {
        const int i = s * P + p;
        x[i] = static_cast<float>(p);
        y[i] = static_cast<float>(s);
        // Dividing by 5.0 and 6.0 keeps the surface smooth; integer division would turn it into
        // steps. At row 0, column 0 the height is 50.
        z[i] = static_cast<float>(50 + 30 * std::sin(p / 5.0) * std::cos(s / 6.0) + p);
      }
    ZUvset(c.h, ZUP_faXDATA, x.data(), S * P);
    ZUvset(c.h, ZUP_faYDATA, y.data(), S * P);
    ZUvset(c.h, ZUP_faZDATA, z.data(), S * P);
    ZUnset(c.h, ZUP_nDATAORDER, 1);
    // The allow setting has to go with the plotting method chosen below, so both follow the same
    // flag.
    ZUnset(c.h, colours ? ZUP_nALLOWCONTOURCOLORS : ZUP_nALLOWCONTOURLINES, 1);
    ZUnset(c.h, ZUP_nINCLUDEDATALABELS, 1);
    ZUnset(c.h, ZUP_nPLOTTINGMETHOD, colours ? ZUGPM_CONTOURCOLORS : ZUGPM_CONTOURLINES);
    GalleryDraw(c.h, colours ? "sgraph_contour_colors" : "sgraph_contour_lines");
  }
}

// The step is in days, so 1.0 / 24 is an hour and 1.0 / 48 half an hour. The four rows cover spans
// from days to years, which call for different date labels on the axis.
TEST(SGraphImage, DateAxisGallery) {
  const struct {
    const char* name;
    double first, step;
    int points, window;
  } charts[] = {
      {"sgraph_date_years", 40000.0, 30.0, 150, 0},     // twelve years
      {"sgraph_date_months", 45292.0, 2.0, 100, 0},     // two hundred days
      {"sgraph_date_days", 45292.0, 1.0 / 24, 60, 0},   // two and a half days
      {"sgraph_date_window", 45292.0 + 9.5 / 24, 1.0 / 48, 150, 1},
  };
  for (const auto& m : charts) {
    Chart c(ZUOT_SGRAPH);
    ZUnset(c.h, ZUP_nSUBSETS, 2);
    ZUnset(c.h, ZUP_nPOINTS, m.points);
    std::vector<double> x;
    std::vector<float> y;
    for (int s = 0; s < 2; ++s) {
      // Each subset starts again at the first date, so both share the same X values.
      double at = m.first;
      for (int q = 0; q < m.points; ++q) {
        // With the day window the points run from 9:30 to 16:00 on weekdays.
        if (m.window) {
          // Moves on by half hours until the time falls inside the window. After the 15:30 point,
          // the step gives 16:00, which is outside, and 35 more half hours lead to 9:30 the next
          // day. Every weekday has such times, so the loop ends.
          while (true) {
            const double tod = at - std::floor(at);
            // 0 is Sunday and 6 Saturday. For day 45292 the result is 45291 mod 7 = 1, a Monday.
            const int wd = static_cast<int>(std::fmod(std::floor(at) - 1, 7.0));
            // 1.0 / 48 has no exact binary form and is added again and again. The tolerance
            // accepts a 9:30 that falls a hair short and keeps out a 16:00 that does.
            if (tod >= 9.5 / 24 - 1e-9 && tod < 16.0 / 24 - 1e-9 && wd != 0 && wd != 6) break;
            at += 1.0 / 48;
          }
        }
        x.push_back(at);
        y.push_back(static_cast<float>(10 + 5 * s + 4 * std::sin(q * 0.2 + s)));
        at += m.step;
      }
    }
    // The dates go in as doubles. Near 45292 a float moves in steps of 1/256 day, over five
    // minutes, which would shift the half-hour points.
    ZUvset(c.h, ZUP_daXDATA, x.data(), static_cast<int32_t>(x.size()));
    ZUnset(c.h, ZUP_nDOUBLEXDATA, 1);
    ZUvset(c.h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
    ZUnset(c.h, ZUP_nDATETIMEMODE, 1);
    if (m.window) {
      ZUnset(c.h, ZUP_nDATETIMEXAXIS, 1);
      // The same bounds as in the loop that made the points. If they differed, points would lie
      // outside the window the axis shows.
      const double start = 9.5 / 24, end = 16.0 / 24;
      ZUvset(c.h, ZUP_dDAYSTARTTIME, &start, 0);
      ZUvset(c.h, ZUP_dDAYENDTIME, &end, 0);
    }
    GalleryDraw(c.h, m.name);
  }
}

// The claim is modest: whatever the input, the build returns TRUE and leaves a metafile. The
// result of the reinitialization is not checked, since it is not what the cases are about.
TEST(SGraphImage, BadInputEndsWithAnImage) {
  struct Case {
    const char* name;
    int32_t type;
    void (*setup)(int32_t h, BaseGrph* g);
  };
  const Case cases[] = {
      {"contour with a short Z array", ZUOT_SGRAPH,
       [](int32_t h, BaseGrph*) {
         SetXY(h, 4, 5, 0, 1, false);
         // Three heights for 20 points, so most of the grid has no Z value.
         const float z[3] = {1, 2, 3};
         ZUvset(h, ZUP_faZDATA, z, 3);
         ZUnset(h, ZUP_nALLOWCONTOURLINES, 1);
         ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_CONTOURLINES);
       }},
      {"contour with non-finite Z", ZUOT_SGRAPH,
       [](int32_t h, BaseGrph*) {
         SetXY(h, 4, 5, 0, 1, false);
         // One finite height among 19 NaN values leaves no spread of levels to contour.
         std::vector<float> z(20, std::numeric_limits<float>::quiet_NaN());
         z[3] = 5;
         ZUvset(h, ZUP_faZDATA, z.data(), 20);
         ZUnset(h, ZUP_nALLOWCONTOURCOLORS, 1);
         ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_CONTOURCOLORS);
       }},
      {"dates with interval 0", ZUOT_GRAPH,
       [](int32_t h, BaseGrph*) {
         SetData(h, 2, 50, false);
         const double start = 45292.0;
         ZUnset(h, ZUP_nDATETIMEMODE, 1);
         ZUnset(h, ZUP_nPOINTDATEINTERVAL, 0);
         ZUvset(h, ZUP_dDAYSTARTTIME, &start, 0);
       }},
      {"point labels with a huge label count", ZUOT_GRAPH,
       [](int32_t h, BaseGrph*) { SetData(h, 2, 6); }},
      {"log X over huge decades", ZUOT_SGRAPH,
       [](int32_t h, BaseGrph*) {
         // In double the X values are 1e-300, 1e-150, 1 and 1e150. A float can hold only the third
         // of them, so the log axis meets values from outside its range.
         SetXY(h, 1, 4, 1e-300, 150, true);
         ZUnset(h, ZUP_nXAXISSCALETYPE, 2);
       }},
  };
  for (const Case& c : cases) {
    Chart chart(c.type);
    auto* g = dynamic_cast<BaseGrph*>(zu::registry::Find(chart.h));
    c.setup(chart.h, g);
    ZUreinitialize(chart.h);
    // Set after the reinitialization, so that step cannot replace it. The case is found by its
    // name: rename it without "label count" and the huge count is silently dropped.
    if (std::string(c.name).find("label count") != std::string::npos) g->m_nLabelledPoints = 1000000;
    EXPECT_EQ(g->ResetImage(0, kW, kH), TRUE) << c.name;
    EXPECT_NE(ZUgetmeta(chart.h), 0u) << c.name;
  }
}

// Uses one object for two builds. With both subsets in the top axis list, nothing is left for the
// bottom axis; with only subset 1 listed, subset 0 brings it back. The second half shows that the
// flags are worked out anew by each build.
TEST(SGraphImage, EveryGraphedSubsetOnTopLeavesNoBottomAxis) {
  Chart c(ZUOT_SGRAPH);
  SetXY(c.h, 2, 10, 0, 1, false);
  ZUreinitialize(c.h);
  auto* g = dynamic_cast<SGraph*>(zu::registry::Find(c.h));
  ASSERT_NE(g, nullptr);
  // The list is written after the reinitialization, and only ResetImage follows, so the image
  // build itself must read it.
  g->m_naTXAxisSubsets.RemoveAll();
  g->m_naTXAxisSubsets.Add(0);
  g->m_naTXAxisSubsets.Add(1);
  ASSERT_EQ(g->ResetImage(0, kW, kH), TRUE);
  EXPECT_EQ(g->m_bXAxisInUse, 0);
  EXPECT_EQ(g->m_bTXAxisInUse, 1);
  g->m_naTXAxisSubsets.RemoveAll();
  g->m_naTXAxisSubsets.Add(1);
  ASSERT_EQ(g->ResetImage(0, kW, kH), TRUE);
  EXPECT_EQ(g->m_bXAxisInUse, 1);
  EXPECT_EQ(g->m_bTXAxisInUse, 1);
}

// No X values and no labels are given: the dates come from the start date and the interval alone.
// -1, -2 and -3 stand for days, weeks and months, and a positive interval counts minutes. The
// minutes row has 96 points at 16 a day, so it covers six days.
TEST(GraphImage, DateAxisGallery) {
  const struct {
    const char* name;
    int interval, points, perDay;
    double start;
  } charts[] = {
      {"graph_date_daily", -1, 400, 0, 45292.0},        // 1 January 2024
      {"graph_date_weekly", -2, 120, 0, 45292.0},
      {"graph_date_monthly", -3, 48, 0, 45292.0},
      {"graph_date_minutes", 30, 96, 16, 45292.0 + 9.0 / 24},  // 16 half hours a day from 9:00
      {"graph_date_tenyears", -1, 3650, 0, 40000.0},
  };
  for (const auto& m : charts) {
    Chart c(ZUOT_GRAPH);
    SetData(c.h, 2, m.points, false);
    ZUnset(c.h, ZUP_nDATETIMEMODE, 1);
    ZUnset(c.h, ZUP_nPOINTDATEINTERVAL, m.interval);
    ZUnset(c.h, ZUP_nDATEOPTION, m.perDay);
    // The start carries the time of day in its fraction: 9.0 / 24 makes the minutes row begin at
    // 9:00.
    ZUvset(c.h, ZUP_dDAYSTARTTIME, &m.start, 0);
    GalleryDraw(c.h, m.name);
  }
}

}  // namespace
