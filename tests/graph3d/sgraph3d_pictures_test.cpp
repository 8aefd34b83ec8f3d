// SGraph3D pictures: every method drawn at a few rotations, written out as PNG and checked
// for what each must show.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"
#include "interface/image_fixture.h"

namespace {

// Draws surfaces, bars and scatter plots as pixels and checks the images. Configure copies a
// Picture into a graph, and Draw then reinitializes, builds and renders it. One test writes each
// image as a PNG and asks only that enough coloured pixels appear; the other exports the same
// seeded surface to two bitmap files, with face batching off and on, and requires identical bytes.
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

void Configure(SGraph3D& g, const Picture& p) {
  g.m_nPolygonMode = p.mode;
  g.m_nPlottingMethod = p.method;
  g.m_nRotationAngle = p.rotation;
  g.m_nElevation = p.elevation;
  g.m_nShow2DContour = p.contour;
  g.m_nSkirts = p.skirts;
  g.m_nShadingStyle = p.shading;
  // Full detail is fixed for all pictures, so none depends on the default.
  g.m_nRotationDetail = 2;
}

// The order matters: the settings must be in place before Reinitialize prepares the mesh, and the
// metafile exists only after ResetImage. Failures are non-fatal here, and the caller checks the
// pixel count.
std::vector<uint32_t> Draw(SGraph3D& g, const Picture& p) {
  Configure(g, p);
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
      // COLORREF keeps red in the low byte, so the three marks are red for X, blue for Y and green
      // for Z.
      g.m_craXAxisAnnotationColor.Add(0x0000FF);
      g.m_daYAxisAnnotation.Add(250.0);
      g.m_szaYAxisAnnotationText.Add("level\nquarter");
      g.m_craYAxisAnnotationColor.Add(0xFF0000);
      g.m_daZAxisAnnotation.Add(525.0);
      g.m_szaZAxisAnnotationText.Add("Z mark");
      g.m_craZAxisAnnotationColor.Add(0x008000);
    }
    const std::vector<uint32_t> px = Draw(g, p);
    // A full render is 800 * 600 = 480000 pixels; the PNG writer relies on that size.
    ASSERT_EQ(px.size(), static_cast<size_t>(kW * kH));
    zu::test::WritePng(zu::test::TempPath("sgraph3d_" + p.name + ".png"), px, kW, kH);
    // Something other than the white graph background and the black frame is drawn.
    size_t coloured = 0;
    // Magenta is left out along with white and black, so a picture made of these three colours
    // alone would count 0.
    for (uint32_t c : px)
      if (c != 0xFFFFFF && c != 0x000000 && c != 0xFF00FF) ++coloured;
    EXPECT_GT(coloured, 200u);
  }
}

// Reads the raw bytes without any text conversion. A file that cannot be opened gives an empty
// vector, which the caller's size check catches.
std::vector<char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A bitmap export takes the shaded mesh's faces in bulk; the file is the one a brush and a
// polygon per face give, over seeded surfaces in several views, styles and colourings.
TEST(SGraph3DPictures, FacesInBulkGiveTheBitmapOfOneFaceAtATime) {
  struct View {
    const char* name;
    int rotation, elevation, skirts, shading, viewing;
    bool pointColours;
    int contour;
  };
  const View views[] = {
      {"front", 30, 20, 0, 1, 0, false, 0},      {"behind, from below", 210, -35, 1, 0, 0, false, 0},
      {"side, white shading", 95, 45, 0, 0, 0, false, 1}, {"point colours", 300, 10, 1, 1, 0, true, 0},
      {"monochrome", 150, 30, 0, 1, 1, false, 3},
  };
  // Declared outside the view loop, so every view continues the sequence and gets a different
  // surface, while each run of the test repeats the same ones.
  uint32_t seed = 2024;
  auto next = [&] {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. Dropping the low 8 bits
    // leaves 24, and dividing by 2^24 = 16777216 gives a value from 0 up to but not including 1.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    SGraph3D g;
    ASSERT_TRUE(g.InitDefaults());
    const int S = 37, P = 41;
    g.m_nSubsets = S;
    g.m_nPoints = P;
    g.m_faXData.SetSize(S * P);
    g.m_faYData.SetSize(S * P);
    g.m_faZData.SetSize(S * P);
    // Removes colours set by the defaults, so only the view with pointColours has them.
    g.m_craPointColors.RemoveAll();
    for (int s = 0; s < S; ++s)
      for (int p = 0; p < P; ++p) {
        // Cells are stored subset by subset: s = 2, p = 3 is cell 2 * 41 + 3 = 85 of 1517.
        const int c = s * P + p;
        g.m_faXData.SetAt(c, static_cast<float>(p));
        g.m_faZData.SetAt(c, static_cast<float>(s));
        g.m_faYData.SetAt(c, static_cast<float>(std::sin(p * 0.3) * std::cos(s * 0.2) * 50.0 + 20.0 * next()));
        if (v.pointColours) g.m_craPointColors.Add(static_cast<COLORREF>(next() * 16777215.0));
      }
    Configure(g, Picture{v.name, 1, 2, v.rotation, v.elevation, v.contour, v.skirts, v.shading});
    // Not part of Picture, so it is set separately, still ahead of Reinitialize.
    g.m_nViewingStyle = v.viewing;
    ASSERT_TRUE(g.Reinitialize());
    std::vector<char> files[2];
    for (int bulk = 0; bulk < 2; ++bulk) {
      // Run 0 draws face by face and run 1 in bulk, both from the same graph, so batching is the
      // only setting that differs.
      SGraph3D::SetFaceBatching(bulk == 1);
      const std::string path = zu::test::TempPath(std::string("sgraph3d_faces_") + (bulk ? "bulk" : "each") + ".bmp");
      ASSERT_TRUE(g.CopyBitmapToFile(900, 700, path.c_str()));
      files[bulk] = FileBytes(path);
    }
    SGraph3D::SetFaceBatching(true);
    // Three bytes per pixel make 1890000 bytes, and a file with headers must exceed that. This
    // keeps two empty files from passing as equal.
    ASSERT_GT(files[0].size(), 900u * 700u * 3u);
    // Compares inside EXPECT_TRUE, so a mismatch does not print the contents of two large byte
    // vectors.
    EXPECT_TRUE(files[0] == files[1]);
  }
}

}  // namespace
