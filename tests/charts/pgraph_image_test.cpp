// PGraph images: polar, inverted polar with 0 degrees at the top, Smith with trimmed and
// labelled rings, stacked polar with its key, and a zoomed polar chart, played back and
// written out as PNG for looking at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "charts/PGraph.h"
#include "charts/pie_fixture.h"

namespace {

std::unique_ptr<PGraph> NewPGraph(int mode) {
  auto g = std::make_unique<PGraph>();
  EXPECT_TRUE(g->InitDefaults());
  std::strcpy(g->m_szListSep, ", ");
  std::strcpy(g->m_szDecimalSep, ".");
  g->m_nPGraphMode = mode;
  return g;
}

TEST(PGraphImage, GalleryPictures) {
  struct Case {
    const char* name;
    int mode;
    int offset;
    int invert;
    int zoomed;
    int ringLabels;
  };
  const Case cases[] = {
      {"polar_default.png", 0, 0, 0, 0, 1},
      {"polar_inverted_top.png", 0, 90, 1, 0, 1},
      {"smith.png", 1, 0, 0, 0, 1},
      {"stacked_polar.png", 2, 0, 0, 0, 1},
      {"polar_zoomed.png", 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    auto g = NewPGraph(c.mode);
    if (c.mode == 2) {
      g->m_nSubsets = 3;
      g->m_nPoints = 8;
      g->m_faXData.RemoveAll();
      g->m_faYData.RemoveAll();
      for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 8; ++p) {
          g->m_faXData.Add(static_cast<float>(p * 45));
          g->m_faYData.Add(static_cast<float>(1 + s + (p % 3)));
        }
      g->m_szTableWidthValue = "Wind|rose";
    }
    g->m_nDataMarkerStyle = c.offset;
    g->m_nXAxisInvert = c.invert;
    g->m_nGridInFront = c.ringLabels;
    if (c.zoomed) {
      g->m_nZoomed = 1;
      g->m_fZoomGrowth = 0.5f;
      g->m_fZoomAnchorX = 0.4f;
      g->m_fZoomAnchorY = 0.2f;
    }
    ASSERT_TRUE(g->Reinitialize()) << c.name;
    ASSERT_TRUE(g->ResetImage(0, 500, 500)) << c.name;
    ASSERT_NE(g->m_hMeta, 0u) << c.name;
    const auto px = zu::test::RenderMeta(g->m_hMeta, 500, 500);
    EXPECT_TRUE(zu::test::WritePng(zu::test::TempPath(c.name), px, 500, 500));
  }
}

// Two subsets in a legend of rows: each sample sits in its own share of the width.
TEST(PGraphImage, LegendRowsSpreadOverTheWidth) {
  auto g = NewPGraph(0);
  g->m_nSubsets = 2;
  g->m_nPoints = 8;
  g->m_faXData.RemoveAll();
  g->m_faYData.RemoveAll();
  for (int s = 0; s < 2; ++s)
    for (int p = 0; p < 8; ++p) {
      g->m_faXData.Add(static_cast<float>(p * 45));
      g->m_faYData.Add(static_cast<float>(2 + s + (p % 3)));
    }
  g->m_nLegendStyle = 0;
  ASSERT_TRUE(g->Reinitialize());
  ASSERT_TRUE(g->ResetImage(0, 500, 500));
  const auto px = zu::test::RenderMeta(g->m_hMeta, 500, 500);
  // Leftmost pixel of a colour above the circle, where the legend is.
  auto leftmost = [&](uint32_t rgb) {
    int best = 500;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 500; ++x)
        if (px[static_cast<size_t>(y) * 500 + x] == rgb) best = std::min(best, x);
    return best;
  };
  const int first = leftmost(0x008000);   // subset 1, green
  const int second = leftmost(0x000080);  // subset 2, navy
  ASSERT_LT(first, 500);
  ASSERT_LT(second, 500);
  EXPECT_GT(first, 50);
  EXPECT_GT(second, first + 100);
}

}  // namespace
