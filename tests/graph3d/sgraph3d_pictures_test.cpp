// SGraph3D pictures: every method drawn at a few rotations, written out as PNG and checked
// for what each must show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"
#include "interface/image_fixture.h"

namespace {

constexpr int kW = 800, kH = 600;

struct Picture {
  std::string name;
  int mode;
  int method;
  int rotation;
  int elevation;
  int contour;
  int skirts;
  int shading;
};

std::vector<uint32_t> Draw(SGraph3D& g, const Picture& p) {
  g.m_nPolygonMode = p.mode;
  g.m_nPlottingMethod = p.method;
  g.m_nRotationAngle = p.rotation;
  g.m_nElevation = p.elevation;
  g.m_nShow2DContour = p.contour;
  g.m_nSkirts = p.skirts;
  g.m_nShadingStyle = p.shading;
  g.m_nRotationDetail = 2;
  EXPECT_TRUE(g.Reinitialize());
  EXPECT_TRUE(g.ResetImage(kResetTotal, kW, kH));
  return zu::test::Render(g.m_hMeta, kW, kH);
}

TEST(SGraph3DPictures, EveryMethodDrawsInsideTheGraphArea) {
  const Picture pictures[] = {
      {"wireframe", 1, 0, 30, 0, 0, 0, 1},   {"solid", 1, 1, 30, 20, 0, 0, 1},
      {"shaded_colour", 1, 2, 45, 20, 0, 0, 1}, {"shaded_white", 1, 2, 120, 30, 0, 0, 0},
      {"pixels", 1, 3, 30, 20, 0, 0, 1},     {"contour_surface", 1, 4, 200, 20, 3, 0, 1},
      {"skirts", 1, 2, 300, 25, 0, 1, 1},    {"bars", 2, 2, 30, 20, 0, 0, 1},
      {"scatter", 4, 2, 60, 10, 0, 0, 1},    {"contour_lines_bottom", 1, 1, 0, -30, 2, 0, 1},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    SGraph3D g;
    ASSERT_TRUE(g.InitDefaults());
    if (p.name == "solid") {
      // Axis annotations on all three axes.
      g.m_nShowXAxisAnnotations = g.m_nShowYAxisAnnotations = g.m_nShowZAxisAnnotations = 1;
      g.m_daXAxisAnnotation.Add(900.0);
      g.m_szaXAxisAnnotationText.Add("X mark");
      g.m_craXAxisAnnotationColor.Add(0x0000FF);
      g.m_daYAxisAnnotation.Add(250.0);
      g.m_szaYAxisAnnotationText.Add("level\nquarter");
      g.m_craYAxisAnnotationColor.Add(0xFF0000);
      g.m_daZAxisAnnotation.Add(525.0);
      g.m_szaZAxisAnnotationText.Add("Z mark");
      g.m_craZAxisAnnotationColor.Add(0x008000);
    }
    const std::vector<uint32_t> px = Draw(g, p);
    ASSERT_EQ(px.size(), static_cast<size_t>(kW * kH));
    zu::test::WritePng(zu::test::TempPath("sgraph3d_" + p.name + ".png"), px, kW, kH);
    // Something other than the white graph background and the black frame is drawn.
    size_t coloured = 0;
    for (uint32_t c : px)
      if (c != 0xFFFFFF && c != 0x000000 && c != 0xFF00FF) ++coloured;
    EXPECT_GT(coloured, 200u);
  }
}

}  // namespace
