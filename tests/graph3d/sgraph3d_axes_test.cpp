// SGraph3D floor axes: the short tick marks of the X and Z axes stand where their tick values
// fall along their own axis, at both floor edges, in the recorded picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "graph3d/SGraph3D.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace wmf = zu::gdi::wmf;

struct Segment {
  POINT a, b;
};

// Each MOVETO followed by a LINETO of the picture.
std::vector<Segment> Segments(HMETAFILE mf) {
  std::vector<Segment> out;
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  if (!bits) return out;
  bool moved = false;
  POINT from{0, 0};
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    if (r.function == wmf::META_MOVETO) {
      from = POINT{r.S(1), r.S(0)};
      moved = true;
    } else if (r.function == wmf::META_LINETO && moved) {
      out.push_back({from, POINT{r.S(1), r.S(0)}});
      moved = false;
    } else {
      moved = false;
    }
    return true;
  });
  return out;
}

POINT Projected(const SGraph3D& g, float x, float y, float z) {
  float sx = 0, sy = 0;
  g.ProjectToScreen(x, y, z, &sx, &sy);
  return POINT{static_cast<LONG>(sx), static_cast<LONG>(sy)};
}

bool Near(POINT p, POINT q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; }

bool Holds(const std::vector<Segment>& segs, POINT a, POINT b) {
  for (const Segment& s : segs)
    if (Near(s.a, a) && Near(s.b, b)) return true;
  return false;
}

// The cube positions of an axis's minor ticks: multiples of the step from the cube's start.
std::vector<float> TickPositions(double minorStepHundredths, double cubeMin, double cubeFactor) {
  std::vector<float> out;
  const double m = minorStepHundredths / 100.0;
  for (double v = std::ceil(cubeMin / m) * m;; v += m) {
    const double c = (v - cubeMin) * cubeFactor - 10.0;
    if (c >= 10.05 || out.size() > 200) break;
    out.push_back(static_cast<float>(c));
  }
  return out;
}

TEST(SGraph3DAxes, FloorTickMarksStandAlongTheirOwnAxis) {
  for (int rotation : {35, 125, 215, 305}) {
    SGraph3D g;
    g.InitDefaults();
    g.m_nPolygonMode = 1;
    g.m_nPlottingMethod = 2;
    g.m_nRotationAngle = rotation;
    g.m_nElevation = 20;
    g.m_nRotationDetail = 2;
    g.m_nXAxisGrid = 0;
    g.m_nZAxisGrid = 0;
    g.Reinitialize();
    ASSERT_TRUE(g.ResetImage(kResetTotal, 800, 600));
    const std::vector<Segment> segs = Segments(g.m_hMeta);
    struct Axis {
      const char* name;
      std::vector<float> ticks;
      bool alongX;
    } axes[] = {{"X", TickPositions(g.m_dXMinorStep, g.m_dXCubeMin, g.m_dXCubeFactor), true},
                {"Z", TickPositions(g.m_dZMinorStep, g.m_dZCubeMin, g.m_dZCubeFactor), false}};
    for (const Axis& a : axes) {
      ASSERT_GE(a.ticks.size(), 2u) << a.name;
      for (float c : a.ticks)
        for (float edge : {1.0f, -1.0f}) {
          // A mark runs from just inside the floor edge to the edge, across its axis.
          const float in = 9.8f * edge, out = 10.0f * edge;
          const POINT p = a.alongX ? Projected(g, c, 10, in) : Projected(g, in, 10, c);
          const POINT q = a.alongX ? Projected(g, c, 10, out) : Projected(g, out, 10, c);
          EXPECT_TRUE(Holds(segs, p, q)) << a.name << " tick at " << c << ", edge " << edge << ", rotation "
                                         << rotation;
        }
    }
  }
}

}  // namespace
