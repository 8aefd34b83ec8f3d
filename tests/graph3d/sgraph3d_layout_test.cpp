// SGraph3D layout read as a person reads it: the 3D types at eight rotations, three
// elevations and three picture sizes, through the picture check (no overlapping texts,
// nothing outside the picture or the graph frame, no axis title across the cube).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"
#include "support/picture_check.h"

namespace {

// Builds 360 export pictures, five kinds at eight rotations, three elevations and three sizes, and
// checks the position of their texts. Each picture comes from a new graph, is read back from its
// export metafile as text boxes and goes through the general check. Two further checks use the
// graph's own geometry, scaled to the picture: texts must stay in the graph area and axis titles
// must stay off the projected cube. Findings are gathered per picture and reported together, and
// the run goes on to the next combination.
struct Kind {
  const char* name;
  int mode;
  int method;
};

TEST(SGraph3DLayout, EveryTypeAngleElevationAndSizeReads) {
  const Kind kinds[] = {{"wire frame", 1, 0}, {"shaded surface", 1, 2}, {"contour surface", 1, 4},
                        {"bars", 2, 2},       {"scatter", 4, 2}};
  const int rotations[] = {0, 30, 75, 120, 200, 245, 290, 330};
  const int elevations[] = {-50, 20, 50};
  const SIZE sizes[] = {{200, 150}, {640, 480}, {2000, 1500}};
  int failed = 0;
  for (const Kind& k : kinds)
    for (int r : rotations)
      for (int e : elevations)
        for (const SIZE& s : sizes) {
          SGraph3D g;
          g.InitDefaults();
          g.m_nPolygonMode = k.mode;
          g.m_nPlottingMethod = k.method;
          g.m_nRotationAngle = r;
          g.m_nElevation = e;
          g.m_nShadingStyle = 1;
          ASSERT_TRUE(g.Reinitialize());
          ASSERT_TRUE(g.ResetImage(kResetExport, s.cx, s.cy));
          const zu::test::Picture p = zu::test::ReadPicture(g.m_hExportMeta, s.cx, s.cy);
          zu::test::CheckOptions o;
          const CRect& a = g.m_rectGraphArea;
          // The graph area and the projected points are in the graph's image units, while the text
          // boxes are in picture units. With an image width of 1000 and a picture 200 wide, fx
          // would be 0.2 and an edge at 900 would lie at 180.
          const double fx = static_cast<double>(s.cx) / g.m_nImageWidth, fy = static_cast<double>(s.cy) / g.m_nImageHeight;
          o.frame = {0, 0, static_cast<double>(s.cx), static_cast<double>(s.cy)};
          const std::vector<std::string> problems = zu::test::Check(p, o);
          // The scene itself stays inside the graph frame.
          std::vector<std::string> outside;
          for (const zu::test::TextBox& t : p.texts) {
            const zu::test::Box& b = t.bounds;
            // One unit of slack on each side absorbs rounding between the two coordinate systems.
            const bool inFrame = b.left >= a.left * fx - 1 && b.right <= a.right * fx + 1 && b.top >= a.top * fy - 1 &&
                                 b.bottom <= a.bottom * fy + 1;
            // The titles and the legend have their own room outside the graph area.
            bool own = t.text == "Main Title" || t.text == "Sub Title";
            // Legend texts are matched by content, so a text elsewhere in the picture that reads
            // the same is excused as well.
            for (const std::string& band : g.m_saContourBandTexts) own = own || t.text == band;
            // The mode test is part of the loop condition, so subset labels are excused for
            // scatter pictures only.
            for (int i = 0; k.mode == 4 && i < g.m_nSubsets; ++i)
              own = own || t.text == static_cast<LPCSTR>(g.m_szaSubsetLabels.GetLabel(i));
            if (!inFrame && !own) outside.push_back("\"" + t.text + "\" leaves the graph frame");
          }
          // No axis title crosses the cube, where the data lie: each face of the cube as the
          // picture shows it.
          static const int kFaces[6][4][3] = {
              {{-10, -10, -10}, {10, -10, -10}, {10, 10, -10}, {-10, 10, -10}},
              {{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}},
              {{-10, -10, -10}, {-10, 10, -10}, {-10, 10, 10}, {-10, -10, 10}},
              {{10, -10, -10}, {10, 10, -10}, {10, 10, 10}, {10, -10, 10}},
              {{-10, -10, -10}, {10, -10, -10}, {10, -10, 10}, {-10, -10, 10}},
              {{-10, 10, -10}, {10, 10, -10}, {10, 10, 10}, {-10, 10, 10}}};
          for (const zu::test::TextBox& t : p.texts) {
            if (t.text != "X Axis" && t.text != "Y Axis" && t.text != "Z Axis") continue;
            // Each face is projected by itself, since the outline of the cube changes with
            // rotation and elevation, while a single face always projects from the same four
            // corners.
            for (const auto& face : kFaces) {
              zu::test::TextBox f;
              // Starts inverted, so that the first projected corner sets all four sides and the
              // later ones only widen them.
              f.bounds = {1e9, 1e9, -1e9, -1e9};
              for (int v = 0; v < 4; ++v) {
                float sx = 0, sy = 0;
                // Needs the graph in the state left by ResetImage, because the projection has to
                // be the one used for the recorded picture.
                g.ProjectToScreen(face[v][0], face[v][1], face[v][2], &sx, &sy);
                f.corner[v][0] = sx * fx;
                f.corner[v][1] = sy * fy;
                f.bounds.left = std::min(f.bounds.left, f.corner[v][0]);
                f.bounds.right = std::max(f.bounds.right, f.corner[v][0]);
                f.bounds.top = std::min(f.bounds.top, f.corner[v][1]);
                f.bounds.bottom = std::max(f.bounds.bottom, f.corner[v][1]);
              }
              // The face is put into a TextBox with corners as well as bounds, so a title and a
              // slanted face can go through the same overlap test.
              if (zu::test::Overlap(t, f, 1.0)) {
                outside.push_back("\"" + t.text + "\" crosses the cube");
                // One crossed face is enough; a title over several faces is reported once.
                break;
              }
            }
          }
          if (!problems.empty() || !outside.empty()) {
            ++failed;
            // A non-fatal failure, so one run lists all combinations with problems, while a failed
            // build ends the test at once.
            ADD_FAILURE() << k.name << " at " << r << " degrees, elevation " << e << ", " << s.cx << "x" << s.cy << ":\n"
                          << ::testing::PrintToString(problems) << ::testing::PrintToString(outside);
          }
        }
  EXPECT_EQ(failed, 0);
}

}  // namespace
