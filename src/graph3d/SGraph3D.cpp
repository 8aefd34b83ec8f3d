// SGraph3D: construction with its polygon buffers, defaults and sample surface, destruction.
#include "graph3d/SGraph3D.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "chartbase/valuetext.h"

IMPLEMENT_SERIAL(SGraph3D, RBaseEnt, 1)

namespace {

// The six faces of the bounding cube, four vertices (x, y, z) each.
constexpr float kCubeFaces[6][4][3] = {
    {{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}},        // z = 10
    {{10, -10, 10}, {10, -10, -10}, {10, 10, -10}, {10, 10, 10}},        // x = 10
    {{10, -10, -10}, {-10, -10, -10}, {-10, 10, -10}, {10, 10, -10}},    // z = -10
    {{-10, -10, -10}, {-10, -10, 10}, {-10, 10, 10}, {-10, 10, -10}},    // x = -10
    {{-10, -10, -10}, {10, -10, -10}, {10, -10, 10}, {-10, -10, 10}},    // y = -10
    {{-10, 10, 10}, {10, 10, 10}, {10, 10, -10}, {-10, 10, -10}},        // y = 10
};
constexpr COLORREF kCubeColor = 25700;  // 0x006464

}  // namespace

SGraph3D::SGraph3D() {
  m_nObjectType = kObjectSGraph3D;
  m_nAllowCustomization = 1;
  // Both buffers exist for the object's whole life: a buffer that cannot be created fails
  // the construction with the memory exception.
  m_pSurfacePolygons = new (std::nothrow) CPolygonArray;
  m_pCubePolygons = new (std::nothrow) CPolygonArray;
  m_pTurnedSurface = new (std::nothrow) CPolygonArray;
  m_pTurnedCube = new (std::nothrow) CPolygonArray;
  if (!m_pSurfacePolygons || !m_pCubePolygons || !m_pTurnedSurface || !m_pTurnedCube) {
    delete m_pSurfacePolygons;
    delete m_pCubePolygons;
    delete m_pTurnedSurface;
    delete m_pTurnedCube;
    m_pSurfacePolygons = m_pCubePolygons = m_pTurnedSurface = m_pTurnedCube = nullptr;
    AfxThrowMemoryException();
  }
  if (m_pCubePolygons) {
    m_pCubePolygons->SetSize(6);
    if (POLYGONDATA* faces = m_pCubePolygons->GetData(); faces && m_pCubePolygons->GetSize() == 6) {
      for (int f = 0; f < 6; ++f) {
        for (int v = 0; v < 4; ++v)
          for (int k = 0; k < 3; ++k) faces[f].vertex[v][k] = kCubeFaces[f][v][k];
        faces[f].nVertices = 4;
        faces[f].crColor = kCubeColor;
        faces[f].nShade = 1;
        faces[f].fDepth = 0.0f;
      }
    }
  }
  static constexpr float kLightFrom[3] = {100.0f, 0.0f, -100.0f};
  static constexpr float kLightTo[3] = {0.0f, 0.0f, 0.0f};
  SetLightDirection(kLightFrom, kLightTo);
  RefreshTurnedPolygons();
}

SGraph3D::~SGraph3D() {
  delete m_pSurfacePolygons;
  m_pSurfacePolygons = nullptr;
  delete m_pCubePolygons;
  m_pCubePolygons = nullptr;
  delete m_pTurnedSurface;
  m_pTurnedSurface = nullptr;
  delete m_pTurnedCube;
  m_pTurnedCube = nullptr;
}

void SGraph3D::SetLightDirection(const float from[3], const float to[3]) {
  float d[3] = {from[0] - to[0], from[1] - to[1], from[2] - to[2]};
  float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (length == 0.0f) length = 1e-7f;
  for (int k = 0; k < 3; ++k) m_vLightDirection[k] = d[k] / length;
}

BOOL SGraph3D::InitDefaults() {
  if (!RBaseEnt::InitDefaults()) return FALSE;
  try {
    m_faXData.RemoveAll();
    m_faYData.RemoveAll();
    m_faZData.RemoveAll();
    m_daXData.RemoveAll();
    m_daYData.RemoveAll();
    m_daZData.RemoveAll();
    m_nSubsets = 10;
    m_nPoints = 10;
    for (int s = 0; s < 10; ++s) {
      for (int p = 0; p < 10; ++p) {
        m_faXData.Add(static_cast<float>(100.0 * p + 500.0));
        m_faYData.Add(static_cast<float>(500.0 * std::sin(0.8 * s) + 500.0 * std::cos(0.94 * p)));
        m_faZData.Add(static_cast<float>(5.0 * s + 500.0));
      }
    }
    m_szXAxisLabel = "X Axis";
    m_szYAxisLabel = "Y Axis";
    m_szZAxisLabel = "Z Axis";
    return TRUE;
  } catch (const CException&) {
    return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

void SGraph3D::FindLongestValueText() {
  m_nWidestValueWidth = 0;
  m_fWidestValue = 0;
  const long long subsets = m_nSubsets < 0 ? 0 : m_nSubsets;
  const long long points = m_nPoints < 0 ? 0 : m_nPoints;
  if (subsets == 0 || points == 0) return;
  const bool pointMajor = m_nDataOrder == 0;
  const int size = m_nDoubleXData ? m_daXData.GetSize() : m_faXData.GetSize();
  auto read = [this](int c) {
    return static_cast<double>(m_nDoubleXData ? static_cast<float>(m_daXData.GetAt(c)) : m_faXData.GetAt(c));
  };
  // Cells are visited subset by subset; visit = s x points + p orders them. Only the stored
  // cells are read one by one: every other cell reads as 0, so only the first of them visited
  // can win, which keeps the search short whatever the counts.
  int bestWidth = 0;
  long long bestVisit = -1;
  int32_t bestCell = 0;
  auto offer = [&](int width, long long visit, long long cell) {
    if (width > bestWidth || (width == bestWidth && width > 0 && visit < bestVisit)) {
      bestWidth = width;
      bestVisit = visit;
      bestCell = static_cast<int32_t>(cell);
    }
  };
  const long long cells = subsets * points;
  const long long stored = cells < size ? cells : size;
  for (long long c = 0; c < stored; ++c) {
    const long long s = pointMajor ? c % subsets : c / points;
    const long long p = pointMajor ? c / subsets : c % points;
    offer(zu::chartbase::ValueTextLength(read(static_cast<int>(c))), s * points + p, c);
  }
  if (cells > stored) {
    // The first visited cell at or beyond the stored ones.
    for (long long s = 0; s < subsets; ++s) {
      long long p = 0;
      if (pointMajor) {
        const long long need = stored - s;  // p x subsets + s >= stored
        p = need <= 0 ? 0 : (need + subsets - 1) / subsets;
      } else {
        const long long need = stored - s * points;  // s x points + p >= stored
        p = need <= 0 ? 0 : need;
      }
      if (p < points) {
        offer(zu::chartbase::ValueTextLength(0.0), s * points + p, pointMajor ? p * subsets + s : s * points + p);
        break;
      }
    }
  }
  m_nWidestValueWidth = bestWidth;
  m_fWidestValue = bestCell;
}
