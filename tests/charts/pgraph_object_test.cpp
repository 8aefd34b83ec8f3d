// PGraph images as recorded: the arcs of the rings, the radial lines, the degree labels
// with their alignment, the Smith rings, the stacked key, and loaded values out of range.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "charts/PGraph.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace wmf = zu::gdi::wmf;

struct Recorded {
  int arcs = 0;
  int lines = 0;
  int polygons = 0;
  std::vector<POINT> lineStarts;
  std::vector<std::string> texts;
  std::vector<int> aligns;  // the text alignment in effect for each text
};

Recorded Read(HMETAFILE mf) {
  Recorded out;
  const UINT n = GetMetaFileBitsEx(mf, 0, nullptr);
  std::vector<uint8_t> bits(n);
  GetMetaFileBitsEx(mf, n, bits.data());
  int align = 0;
  POINT at{};
  wmf::ForEachRecord(bits.data(), bits.size(), [&](const wmf::RecordView& r) {
    switch (r.function) {
      case wmf::META_ARC: ++out.arcs; break;
      case wmf::META_MOVETO: at = POINT{r.S(1), r.S(0)}; break;
      case wmf::META_LINETO:
        ++out.lines;
        out.lineStarts.push_back(at);
        at = POINT{r.S(1), r.S(0)};
        break;
      case wmf::META_POLYGON: ++out.polygons; break;
      case wmf::META_SETTEXTALIGN: align = r.W(0); break;
      case wmf::META_TEXTOUT:
        out.texts.emplace_back(reinterpret_cast<const char*>(r.params) + 2, static_cast<size_t>(r.S(0)));
        out.aligns.push_back(align);
        break;
      default: break;
    }
    return true;
  });
  return out;
}

std::unique_ptr<PGraph> Built(int mode, const std::function<void(PGraph&)>& set = {}) {
  auto g = std::make_unique<PGraph>();
  EXPECT_TRUE(g->InitDefaults());
  std::strcpy(g->m_szDecimalSep, ".");
  g->m_nPGraphMode = mode;
  if (set) set(*g);
  EXPECT_TRUE(g->Reinitialize());
  EXPECT_TRUE(g->ResetImage(0, 500, 500));
  return g;
}

int IndexOf(const std::vector<std::string>& v, const std::string& s) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == s) return static_cast<int>(i);
  return -1;
}

TEST(PGraphObject, PolarGridDegreeLabelsRadialLinesAndRings) {
  auto g = Built(0);
  const Recorded r = Read(g->m_hLayerMeta3);
  // The eight major angles, in order, each aligned by where it stands.
  const char* labels[] = {"0", "45", "90", "135", "180", "225", "270", "315"};
  const int aligns[] = {TA_LEFT | TA_TOP, TA_LEFT | TA_BOTTOM, TA_CENTER | TA_BOTTOM, TA_RIGHT | TA_BOTTOM,
                        TA_RIGHT | TA_TOP, TA_RIGHT | TA_TOP, TA_CENTER | TA_TOP, TA_LEFT | TA_TOP};
  int at = IndexOf(r.texts, "0");
  ASSERT_GE(at, 0);
  for (int i = 0; i < 8; ++i) {
    ASSERT_LT(at + i, static_cast<int>(r.texts.size()));
    EXPECT_EQ(r.texts[at + i], labels[i]);
    EXPECT_EQ(r.aligns[at + i], aligns[i]) << labels[i];
  }
  // Rings come as pairs of arcs.
  EXPECT_GT(r.arcs, 0);
  EXPECT_EQ(r.arcs % 2, 0);
  // 72 minor ticks and 8 radial lines at least.
  EXPECT_GE(r.lines, 72 + 8);

  // Grid 3 ("neither"): no radial lines and no rings, only ticks.
  auto none = Built(0, [](PGraph& p) { p.m_nGridLines = 3; p.m_nCustomGridLines = 3; });
  const Recorded n = Read(none->m_hLayerMeta3);
  EXPECT_EQ(n.arcs, 0);
  auto fromCentre = [&](const Recorded& rec, const PGraph& p) {
    const POINT c{(p.m_rectPolar.left + p.m_rectPolar.right) / 2, (p.m_rectPolar.top + p.m_rectPolar.bottom) / 2};
    int k = 0;
    for (const POINT& s : rec.lineStarts) k += s.x == c.x && s.y == c.y;
    return k;
  };
  EXPECT_EQ(fromCentre(r, *g), 8);
  EXPECT_EQ(fromCentre(n, *none), 0);
}

TEST(PGraphObject, InvertedWithZeroAtTheTop) {
  auto g = Built(0, [](PGraph& p) {
    p.m_nDataMarkerStyle = 90;
    p.m_nXAxisInvert = 1;
  });
  const Recorded r = Read(g->m_hLayerMeta3);
  const int at = IndexOf(r.texts, "0");
  ASSERT_GE(at, 0);
  // Clockwise from the top: 0 centred above, 315 up left, 270 at the left.
  EXPECT_EQ(r.aligns[at], TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(r.texts[at + 1], "315");
  EXPECT_EQ(r.aligns[at + 1], TA_RIGHT | TA_BOTTOM);
  EXPECT_EQ(r.texts[at + 2], "270");
}

TEST(PGraphObject, SmithGridArcsAndLabels) {
  auto g = Built(1, [](PGraph& p) { p.m_nGridInFront = 1; });
  const Recorded r = Read(g->m_hLayerMeta3);
  // Thirteen ring values: two arcs per R ring, one per X ring and half.
  EXPECT_EQ(r.arcs, 13 * 2 + 13 * 2);
  for (const char* t : {"0.2", "1", "1.5", "50", "-0.2", "-50"}) EXPECT_GE(IndexOf(r.texts, t), 0) << t;

  // The list stops at its first 0; unusable values are skipped.
  auto short_ = Built(1, [](PGraph& p) {
    p.m_faZData.RemoveAll();
    for (float v : {0.5f, -1.0f, 2.0f, 0.0f, 7.0f}) p.m_faZData.Add(v);
  });
  EXPECT_EQ(Read(short_->m_hLayerMeta3).arcs, 2 * 2 + 2 * 2);
}

TEST(PGraphObject, StackedPolarKeyAndCentreText) {
  auto g = Built(2, [](PGraph& p) {
    p.m_nSubsets = 3;
    p.m_nPoints = 4;
    p.m_faXData.RemoveAll();
    p.m_faYData.RemoveAll();
    for (int s = 0; s < 3; ++s)
      for (int q = 0; q < 4; ++q) {
        p.m_faXData.Add(static_cast<float>(q * 90));
        p.m_faYData.Add(static_cast<float>(s + 1));
      }
    p.m_szTableWidthValue = "up|down";
  });
  // A point of 1, 2 and 3 stacks to 6: the radius runs to 6 padded, from -0.1 of that.
  EXPECT_NEAR(g->m_dStackedRadiusMax, 6 * (1 + 0.01 * g->m_nAutoScalePadding), 1e-9);
  EXPECT_NEAR(g->m_dYAxisViewMin[0], -0.1 * g->m_dStackedRadiusMax, 1e-9);
  const Recorded r = Read(g->m_hLayerMeta3);
  for (const char* t : {"Subset 1", "Subset 2", "Subset 3", "up", "down"}) EXPECT_GE(IndexOf(r.texts, t), 0) << t;
  // Two bar subsets of four points each.
  EXPECT_GE(r.polygons, 8);
}

TEST(PGraphObject, LoadedValuesOutOfRangeAreClampedWhereUsed) {
  struct Case {
    const char* name;
    int mode;
    float growth, ax, ay;
  };
  const Case cases[] = {
      {"mode 7 draws a polar chart", 7, 1.0f, 1.0f, 1.0f},
      {"mode -1 draws a polar chart", -1, 1.0f, 1.0f, 1.0f},
      {"infinite growth", 0, INFINITY, 0.5f, 0.5f},
      {"nan anchor", 0, 0.5f, NAN, 0.5f},
      {"huge anchor", 0, 0.5f, 0.5f, 1e30f},
  };
  auto plain = Built(0);
  for (const Case& c : cases) {
    auto g = Built(c.mode, [&](PGraph& p) {
      p.m_nZoomed = c.mode == 0 ? 1 : 0;
      p.m_fZoomGrowth = c.growth;
      p.m_fZoomAnchorX = c.ax;
      p.m_fZoomAnchorY = c.ay;
    });
    EXPECT_EQ(g->Mode(), 0) << c.name;
    EXPECT_EQ(g->m_rectPolar.left, plain->m_rectPolar.left) << c.name;
    EXPECT_EQ(g->m_rectPolar.right, plain->m_rectPolar.right) << c.name;
  }
  // A nested build answers FALSE.
  auto g = Built(0);
  g->m_bBuildingImage = 1;
  EXPECT_FALSE(g->ResetImage(0, 500, 500));
  g->m_bBuildingImage = 0;
}

}  // namespace

namespace {

TEST(PGraphObject, MoveCursorMapsAndClampsThePositions) {
  auto g = Built(0);
  ASSERT_NE(g->m_pPointsToGraph, nullptr);
  ASSERT_GT(g->m_pPointsToGraph->GetSize(), 1);
  g->m_nCursorMode = 0;
  g->m_nCursorPoint2 = 1;
  g->m_nCursorPoint = 77;
  g->MoveCursor(ZUCA_NONE);
  EXPECT_EQ(g->m_nCursorPoint, 77);  // no cursor: nothing

  g->m_nCursorMode = 1;
  g->m_nCursorPoint2 = 1;
  g->MoveCursor(ZUCA_NONE);
  EXPECT_EQ(g->m_nCursorPoint, static_cast<int>(g->m_pPointsToGraph->GetAt(1)));
  EXPECT_EQ(g->m_bCursorStepping, 0);
  // A position beyond the graphed points (a host's or a stream's) is clamped.
  g->m_nCursorPoint2 = 1000;
  g->m_nCursorSubset2 = -3;
  g->MoveCursor(ZUCA_NONE);
  EXPECT_EQ(g->m_nCursorPoint2, g->m_pPointsToGraph->GetSize() - 1);
  EXPECT_EQ(g->m_nCursorSubset2, 0);
  EXPECT_EQ(g->m_nCursorSubset, static_cast<int>(g->m_pSubsetsToGraph->GetAt(0)));
}

}  // namespace
