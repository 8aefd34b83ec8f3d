// Pie images: flat, shadowed, 3D, grouped, exploded and scrolled pies played back and
// written out as PNG for looking at them.
#include <gtest/gtest.h>

#include "charts/pie_fixture.h"

namespace {

using zu::test::Pie;

// Builds a chart for each row, plays its metafile into a 500 by 500 bitmap and saves it. Only the
// success of the build and of the writing is checked; the pixels are left for a person to judge.
TEST(PieImage, GalleryPictures) {
  struct Case {
    const char* name;
    int shadows;
    int subsets;
    std::vector<float> values;
    int group;
    bool explodeSecond;
  };
  const Case cases[] = {
      {"pie_flat.png", 0, 1, {100, 150, 75, 175}, 0, false},
      {"pie_shadow.png", 1, 1, {100, 150, 75, 175}, 0, false},
      {"pie_3d.png", 2, 1, {100, 150, 75, 175}, 0, false},
      {"pie_grouped.png", 0, 1, {50, 30, 15, 3, 2}, 5, false},
      {"pie_exploded.png", 0, 1, {100, 150, 75, 175}, 0, true},
      {"pie_multi.png", 0, 2, {100, 150, 75, 175, 10, 20, 30, 40}, 0, false},
  };
  for (const Case& c : cases) {
    Pie pie;
    pie.Values(c.subsets, c.values);
    pie.o->m_nDataShadows = c.shadows;
    pie.o->m_nGroupPercent = c.group;
    if (c.explodeSecond) {
      // The old Y values go first so that the flags start at index 0; the 1 at index 1 moves the
      // second slice out.
      pie.o->m_faYData.RemoveAll();
      for (float f : {0.0f, 1.0f, 0.0f, 0.0f}) pie.o->m_faYData.Add(f);
    }
    // Scroll positions count from 1, so this shows the pie of 10, 20, 30, 40.
    if (c.subsets > 1) pie.o->m_nSubsetScrollPos = 2;
    ASSERT_TRUE(pie.Build()) << c.name;
    ASSERT_NE(pie.o->m_hMeta, 0u) << c.name;
    const auto px = zu::test::RenderMeta(pie.o->m_hMeta, 500, 500);
    EXPECT_TRUE(zu::test::WritePng(zu::test::TempPath(c.name), px, 500, 500));
  }
}

}  // namespace
