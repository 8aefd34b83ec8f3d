// SGraph3D: the contour levels shared by the map, the contour-colour surface and the legend,
// and the contour map on the top or bottom face of the cube.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graph3d/ContourWalk.h"
#include "graph3d/SGraph3D.h"

using zu::graph3d::ContourCorner;

// Turns grid data into contour levels and paints the contour map from them. The levels come from a
// start, a step and an upper bound. DrawContours goes through them in ascending order and, for
// each one, through the grid cells, so a higher band covers the lower one beneath it. Corners stay
// in data units until ProjectContourCorner passes them through the projection members. The same
// levels and colour lookup also serve the surface painter.
SGraph3D::ContourLevels SGraph3D::ComputeContourLevels(double bound) const {
  ContourLevels levels;
  const float step = static_cast<float>(m_dContourStepInUse / 100.0);
  // The negated test also turns away a NaN step, which a plain step <= 0 would let through. The
  // levels returned here are not valid, and callers test that flag.
  if (!(step > 0.0f) || !std::isfinite(step) || !std::isfinite(m_dYDataMin)) return levels;
  float first = static_cast<float>(m_dYDataMin);
  if (!m_nXAxisWholeNumbers) {
    double whole = 0.0;
    // The start drops to a multiple of the step. With step 2, a minimum of 7 gives f = 0.5 and
    // starts at 6; a minimum of -7 also gives 0.5 but starts at -8.
    const float f = static_cast<float>(std::fabs(std::modf(m_dYDataMin / step, &whole)));
    first = m_dYDataMin >= 0.0 ? static_cast<float>(m_dYDataMin - f * step)
                               : static_cast<float>(m_dYDataMin - (1.0f - f) * step);
  }
  const int factor = static_cast<int>(m_dContourFactor);
  if (factor == 1 || factor == 3) first = static_cast<float>(m_dContourManualMin);
  if (!std::isfinite(first)) return levels;
  levels.valid = true;
  levels.first = first;
  levels.step = step;
  int count = 0;
  while (count < kMaxContourLevels && levels.Level(count) <= bound) ++count;
  levels.count = count;
  return levels;
}

COLORREF SGraph3D::ContourColor(int k) const {
  // A value below the first level arrives as -1 and gets black, so the array is not read with a
  // negative index.
  if (k < 0) return 0x000000;
  return m_nViewingStyleInUse != 0 ? m_craSubsetShades.GetAt(k) : m_craSubsetColors.GetAt(k);
}

// The point travels through shared members: the inputs must be set before ProjectPoint, and the
// result read before the next projection overwrites it.
POINT SGraph3D::ProjectContourCorner(const ContourCorner& p, BOOL useY) {
  m_dProjectX = p.x;
  m_dProjectY = p.y;
  m_dProjectZ = p.z;
  ProjectPoint(useY);
  return POINT{m_nProjectedX, m_nProjectedY};
}

void SGraph3D::DrawContours(BOOL colours) {
  CDC* dc = ImageDC();
  if (!dc) return;
  if (!FullDetail()) colours = FALSE;
  double bound = m_dYDataMax;
  const int factor = static_cast<int>(m_dContourFactor);
  if (factor == 2 || factor == 3) bound = m_dContourManualMax;
  const ContourLevels levels = ComputeContourLevels(bound);
  if (!levels.valid || levels.count == 0 || m_nSubsets < 2 || m_nPoints < 2) return;
  if (static_cast<long long>(m_nSubsets) * m_nPoints > INT32_MAX) return;  // cells cannot be indexed

  const bool mono = m_nViewingStyleInUse != 0;
  HPEN linePen = CreatePen(PS_SOLID, 1, mono ? 0x000000 : m_craSubsetColors.GetAt(0));
  HGDIOBJ oldPen = dc->SelectObject(linePen);
  HGDIOBJ oldBrush = dc->SelectObject(GetStockObject(NULL_BRUSH));
  auto project = [&](const ContourCorner& p) { return ProjectContourCorner(p, FALSE); };
  // The map reads the grid subset by subset, like the mesh.
  auto corner = [&](long long s, long long p) {
    const long long c = CellIndex(s, p);
    return ContourCorner{XValue(c), ZValue(c), static_cast<float>(YValue(c))};
  };
  std::vector<ContourCorner> crossings;
  for (int k = 0; k < levels.count; ++k) {
    const float L = levels.Level(k);
    HPEN bandPen = 0;
    HBRUSH bandBrush = 0;
    if (colours) {
      const COLORREF c = ContourColor(k);
      bandPen = CreatePen(PS_SOLID, 1, c);
      bandBrush = CreateSolidBrush(c);
      dc->SelectObject(bandPen);
      dc->SelectObject(bandBrush);
    }
    for (long long s = 0; s + 1 < m_nSubsets; ++s) {
      for (long long p = 0; p + 1 < m_nPoints; ++p) {
        // The corners run round the cell, so neighbours in the array share an edge, which the edge
        // tests and the walk rely on.
        const ContourCorner q[4] = {corner(s, p), corner(s, p + 1), corner(s + 1, p + 1), corner(s + 1, p)};
        bool finite = true;
        for (const ContourCorner& c : q) finite = finite && std::isfinite(c.x) && std::isfinite(c.z) && std::isfinite(c.y);
        if (!finite) continue;
        crossings.clear();
        if (zu::graph3d::FirstCrossedEdge(q, 4, L) >= 0) {
          zu::graph3d::WalkLevel(q, 4, L, &crossings, [&](const std::vector<ContourCorner>& run) {
            if (!colours) return;
            std::vector<POINT> pts;
            for (const ContourCorner& c : run) pts.push_back(project(c));
            dc->Polygon(pts.data(), static_cast<int>(pts.size()));
          });
          if (!colours) {
            // Crossings are taken in pairs, each giving one line segment; an odd one at the end is
            // left out.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
              const POINT a = project(crossings[i]), b = project(crossings[i + 1]);
              dc->MoveTo(a.x, a.y);
              dc->LineTo(b.x, b.y);
            }
          }
        } else if (colours) {
          // An uncrossed cell is filled only by the level just below it. With step 5, corners from
          // 11 to 14 are filled at level 10, while corners from 16 to 19 wait for level 15.
          bool allAbove = true, near = false;
          for (const ContourCorner& c : q) {
            if (!(c.y > L)) allAbove = false;
            if (c.y <= L + levels.step) near = true;
          }
          if (allAbove && near) {
            POINT pts[4];
            for (int i = 0; i < 4; ++i) pts[i] = project(q[i]);
            dc->Polygon(pts, 4);
          }
        }
      }
    }
    if (colours) {
      // GDI does not delete a pen or brush properly while it is selected, so both are swapped out
      // first.
      dc->SelectObject(linePen);
      dc->SelectObject(GetStockObject(NULL_BRUSH));
      DeleteObject(bandPen);
      DeleteObject(bandBrush);
    }
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  DeleteObject(linePen);
}
