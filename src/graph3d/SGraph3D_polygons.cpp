// SGraph3D: the cube, mesh and bar polygons, their turned copies, the painter's order and
// the flat shading.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "chartbase/framelink.h"
#include "graph3d/SGraph3D.h"

namespace {

constexpr UINT kDbgInvalidData = 50021;
constexpr COLORREF kCubeColor = 25700;
constexpr COLORREF kBarDefaultColor = 25600;

constexpr float kCubeFaces[6][4][3] = {
    {{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}},
    {{10, -10, 10}, {10, -10, -10}, {10, 10, -10}, {10, 10, 10}},
    {{10, -10, -10}, {-10, -10, -10}, {-10, 10, -10}, {10, 10, -10}},
    {{-10, -10, -10}, {-10, -10, 10}, {-10, 10, 10}, {-10, 10, -10}},
    {{-10, -10, -10}, {10, -10, -10}, {10, -10, 10}, {-10, -10, 10}},
    {{-10, 10, 10}, {10, 10, 10}, {10, 10, -10}, {-10, 10, -10}},
};

int UsedVertices(const POLYGONDATA& r) { return std::clamp(r.nVertices, 0, 4); }

struct V3 {
  float x, y, z;
};
V3 Vtx(const POLYGONDATA& r, int i) { return {r.vertex[i][0], r.vertex[i][1], r.vertex[i][2]}; }
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(V3 a) {
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return l == 0.0f ? 1e-7f : l;
}
V3 Normal(V3 a, V3 b, V3 c) { return Cross(Sub(c, a), Sub(b, a)); }

void SetVertex(POLYGONDATA& r, int i, float x, float y, float z) {
  r.vertex[i][0] = x;
  r.vertex[i][1] = y;
  r.vertex[i][2] = z;
}

// Copies the records of one buffer into another of the same count.
bool CopyRecords(const CPolygonArray& from, CPolygonArray& to) {
  if (to.GetSize() != from.GetSize()) to.SetSize(from.GetSize());
  if (to.GetSize() != from.GetSize()) return false;
  to.SetDefaultColor(from.GetDefaultColor());
  if (from.GetSize() > 0 && from.GetData() && to.GetData())
    std::memcpy(to.GetData(), from.GetData(), static_cast<size_t>(from.GetSize()) * sizeof(POLYGONDATA));
  return true;
}

}  // namespace

void SGraph3D::RotatePolygons(float ax, float ay, float az, double radians, CPolygonArray* polygons) {
  if (!polygons || !polygons->GetData()) return;
  const double c = std::cos(radians), s = std::sin(radians);
  POLYGONDATA* r = polygons->GetData();
  for (int i = 0; i < polygons->GetSize(); ++i) {
    for (int v = 0, n = UsedVertices(r[i]); v < n; ++v) {
      float& x = r[i].vertex[v][0];
      float& y = r[i].vertex[v][1];
      float& z = r[i].vertex[v][2];
      // Within a step both new coordinates come from the values before it.
      if (az != 0.0f) {
        const float nx = static_cast<float>(c * x - s * y), ny = static_cast<float>(c * y + s * x);
        x = nx;
        y = ny;
      }
      if (ax != 0.0f) {
        const float ny = static_cast<float>(c * y - s * z), nz = static_cast<float>(c * z + s * y);
        y = ny;
        z = nz;
      }
      if (ay != 0.0f) {
        const float nz = static_cast<float>(c * z - s * x), nx = static_cast<float>(c * x + s * z);
        z = nz;
        x = nx;
      }
    }
  }
}

void SGraph3D::RefreshTurnedPolygons() {
  const double r = m_nAppliedRotation * 0.01745329238474369;
  if (m_pCubePolygons && m_pTurnedCube && CopyRecords(*m_pCubePolygons, *m_pTurnedCube) && r != 0.0)
    RotatePolygons(0.0f, 1.0f, 0.0f, r, m_pTurnedCube);
  if (m_pSurfacePolygons && m_pTurnedSurface && CopyRecords(*m_pSurfacePolygons, *m_pTurnedSurface) && r != 0.0)
    RotatePolygons(0.0f, 1.0f, 0.0f, r, m_pTurnedSurface);
}

void SGraph3D::BuildPolygons(int kind) {
  if (m_pCubePolygons) {
    m_pCubePolygons->SetSize(6);
    if (POLYGONDATA* f = m_pCubePolygons->GetData(); f && m_pCubePolygons->GetSize() == 6) {
      for (int i = 0; i < 6; ++i) {
        for (int v = 0; v < 4; ++v) SetVertex(f[i], v, kCubeFaces[i][v][0], kCubeFaces[i][v][1], kCubeFaces[i][v][2]);
        f[i].nVertices = 4;
        f[i].crColor = kCubeColor;
        f[i].nShade = 1;
        f[i].fDepth = 0.0f;
      }
    }
  }
  // Built polygons are unturned: the next image turns them to the requested angle.
  m_nAppliedRotation = 0;
  m_dRotationDegrees = 0.0;
  m_dRotationRadians = 0.0;
  if (kind != 1 && kind != 2) {
    RefreshTurnedPolygons();
    return;
  }
  if (!m_pSurfacePolygons) return;
  const size_t P = static_cast<size_t>(std::max(m_nPoints, 0));
  const size_t S = static_cast<size_t>(std::max(m_nSubsets, 0));
  const double xf = m_dXCubeFactor, yf = m_dYCubeFactor, zf = m_dZCubeFactor;
  auto cubeX = [&](double v) { return static_cast<float>((v - m_dXCubeMin) * xf - 10.0); };
  auto cubeY = [&](double v) { return static_cast<float>((v - m_dYCubeMin) * yf - 10.0); };
  auto cubeZ = [&](double v) { return static_cast<float>((v - m_dZCubeMin) * zf - 10.0); };
  auto cellColor = [&](long long cell, COLORREF fallback) {
    if (m_craPointColors.GetSize() > 0) return m_craPointColors.GetAt(static_cast<int>(cell));
    return fallback;
  };

  if (kind == 1) {
    m_nPolygonMode = 1;
    const size_t quads = (P > 1 && S > 1) ? (P - 1) * (S - 1) : 0;
    const size_t skirts = m_nSkirts && (2 * S + 2 * P >= 4) ? 2 * S + 2 * P - 4 : 0;
    const size_t total = quads + skirts;
    if (total > static_cast<size_t>(CPolygonArray::kMaxPolygons)) {
      m_pSurfacePolygons->SetSize(0);
      zu::chartbase::Debug(kDbgInvalidData);
      RefreshTurnedPolygons();
      return;
    }
    m_pSurfacePolygons->SetSize(static_cast<int>(total));
    m_pSurfacePolygons->SetDefaultColor(m_craSubsetColors.GetAt(0));
    POLYGONDATA* out = m_pSurfacePolygons->GetData();
    if (!out || m_pSurfacePolygons->GetSize() != static_cast<int>(total)) {
      RefreshTurnedPolygons();
      return;
    }
    const float fx = m_nXAxisInvert ? -1.0f : 1.0f;
    const float fy = m_nYAxisInvert ? -1.0f : 1.0f;
    const float fz = m_nZAxisInvert ? -1.0f : 1.0f;
    const COLORREF base = m_craSubsetColors.GetAt(0);
    size_t n = 0;
    for (size_t s = 0; s + 1 < S; ++s) {
      for (size_t p = 0; p + 1 < P; ++p) {
        POLYGONDATA& q = out[n++];
        const long long cells[4] = {CellIndex(s, p), CellIndex(s + 1, p), CellIndex(s + 1, p + 1), CellIndex(s, p + 1)};
        bool finite = true;
        for (int v = 0; v < 4; ++v) {
          if (!CellFinite(cells[v])) finite = false;
          SetVertex(q, v, fx * cubeX(XValue(cells[v])), fy * cubeY(YValue(cells[v])), fz * cubeZ(ZValue(cells[v])));
        }
        // A quad with a missing corner is counted but never drawn.
        q.nVertices = finite ? 4 : 0;
        q.nShade = 1;
        q.crColor = cellColor(CellIndex(s, p), base);
        if (!m_nSkirts) continue;
        auto skirt = [&](int a, int b) {
          POLYGONDATA& k = out[n++];
          SetVertex(k, 0, q.vertex[a][0], q.vertex[a][1], q.vertex[a][2]);
          SetVertex(k, 1, q.vertex[b][0], q.vertex[b][1], q.vertex[b][2]);
          SetVertex(k, 2, q.vertex[b][0], -10.0f, q.vertex[b][2]);
          SetVertex(k, 3, q.vertex[a][0], -10.0f, q.vertex[a][2]);
          k.nVertices = finite ? 4 : 0;
          k.nShade = 1;
          k.crColor = base;
        };
        if (s == 0) skirt(0, 3);
        if (s == S - 2) skirt(2, 1);
        if (p == 0) skirt(1, 0);
        if (p == P - 2) skirt(3, 2);
      }
    }
  } else {
    m_nPolygonMode = 2;
    const size_t total = P * S * 5;
    if (P * S > static_cast<size_t>(CPolygonArray::kMaxPolygons) / 5) {
      m_pSurfacePolygons->SetSize(0);
      zu::chartbase::Debug(kDbgInvalidData);
      RefreshTurnedPolygons();
      return;
    }
    m_pSurfacePolygons->SetSize(static_cast<int>(total));
    m_pSurfacePolygons->SetDefaultColor(kBarDefaultColor);
    POLYGONDATA* out = m_pSurfacePolygons->GetData();
    if (!out || m_pSurfacePolygons->GetSize() != static_cast<int>(total)) {
      RefreshTurnedPolygons();
      return;
    }
    const double w = 20.0 / static_cast<double>(P), d = 20.0 / static_cast<double>(S);
    const double gx = w * 0.3333 / 2.0, gz = d * 0.3333 / 2.0;
    float g = -10.0f;
    if (m_nPlotFromZero && m_dYCubeMin < 0.0) g = cubeY(0.0);
    size_t n = 0;
    for (size_t s = 0; s < S; ++s) {
      for (size_t p = 0; p < P; ++p) {
        const long long cell = CellIndex(s, p);
        const double y = YValue(cell);
        if (y == m_dNullDataValue || !std::isfinite(y)) continue;
        const float h = cubeY(y);
        const float x0 = static_cast<float>(w * p + gx - 10.0);
        const float x1 = static_cast<float>(gx + w * (p + 1) - 10.0 - w * 0.333333);
        const float z0 = static_cast<float>(d * s + gz - 10.0);
        const float z1 = static_cast<float>(gz + d * (s + 1) - 10.0 - d * 0.333333);
        const COLORREF colour = cellColor(cell, m_craSubsetColors.GetAt(static_cast<int>(s)));
        POLYGONDATA& top = out[n++];
        SetVertex(top, 0, x0, h, z0);
        SetVertex(top, 1, x0, h, z1);
        SetVertex(top, 2, x1, h, z1);
        SetVertex(top, 3, x1, h, z0);
        top.nVertices = 4;
        top.nShade = 1;
        top.crColor = colour;
        for (int e = 0; e < 4; ++e) {
          const int a = e, b = (e + 1) % 4;
          POLYGONDATA& side = out[n++];
          SetVertex(side, 0, top.vertex[a][0], h, top.vertex[a][2]);
          SetVertex(side, 1, top.vertex[a][0], g, top.vertex[a][2]);
          SetVertex(side, 2, top.vertex[b][0], g, top.vertex[b][2]);
          SetVertex(side, 3, top.vertex[b][0], h, top.vertex[b][2]);
          side.nVertices = 4;
          side.nShade = 0;
          side.crColor = colour;
        }
      }
    }
  }
  RefreshTurnedPolygons();
}

void SGraph3D::SortPolygons(CPolygonArray* polygons, BOOL byHeight) {
  if (!polygons || !polygons->GetData() || polygons->GetSize() <= 0) return;
  POLYGONDATA* r = polygons->GetData();
  const int count = polygons->GetSize();
  const int axis = byHeight ? 1 : 2;
  for (int i = 0; i < count; ++i) {
    const int n = r[i].nVertices;
    if (n != 3 && n != 4) continue;
    float sum = 0.0f, sumY = 0.0f;
    for (int v = 0; v < n; ++v) {
      sum += r[i].vertex[v][axis];
      sumY += r[i].vertex[v][1];
    }
    r[i].fDepth = sum / static_cast<float>(n);
    if (!byHeight && m_nPolygonMode == 2)
      r[i].fDepth += static_cast<float>(m_nElevation) / 350.0f * (sumY / static_cast<float>(n));
  }
  // A stable sort gives the order of a complete bubble sort: equal keys keep their order.
  // The keys are sorted with the record indices, then the records are moved once.
  std::vector<std::pair<float, int>> keys(static_cast<size_t>(count));
  bool sorted = true;
  for (int i = 0; i < count; ++i) {
    keys[i] = {r[i].fDepth, i};
    if (i > 0 && r[i].fDepth < r[i - 1].fDepth) sorted = false;
  }
  if (sorted) return;
  std::stable_sort(keys.begin(), keys.end(),
                   [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a.first < b.first; });
  std::vector<POLYGONDATA> work(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) work[i] = r[keys[i].second];
  std::memcpy(r, work.data(), static_cast<size_t>(count) * sizeof(POLYGONDATA));
}

void SGraph3D::ShadePolygons(CPolygonArray* polygons) {
  if (!polygons || !polygons->GetData()) return;
  const V3 eye{m_vViewPoint[0], m_vViewPoint[1] + m_fEyeHeight, m_vViewPoint[2] - m_fViewingDistance};
  const V3 light{m_vLightDirection[0], m_vLightDirection[1], m_vLightDirection[2]};
  POLYGONDATA* r = polygons->GetData();
  for (int i = 0; i < polygons->GetSize(); ++i) {
    const int n = r[i].nVertices;
    if (n != 3 && n != 4) continue;
    V3 normal = Normal(Vtx(r[i], 0), Vtx(r[i], 1), Vtx(r[i], 2));
    bool away = false;
    if (n == 4) {
      away = true;
      for (int t = 0; t < 3; ++t) {
        normal = Normal(Vtx(r[i], t), Vtx(r[i], (t + 1) % 4), Vtx(r[i], (t + 2) % 4));
        if (Dot(normal, Sub(eye, Vtx(r[i], t))) < 0.0f) {
          away = false;
          break;
        }
      }
    }
    if (away) {
      r[i].nShade = m_nSkirts ? 0 : static_cast<int>(m_fAmbient);
      continue;
    }
    const float lit = std::max(0.0f, 31.0f / Length(normal) * m_fDiffuse * Dot(normal, light));
    r[i].nShade = static_cast<int>(std::min(31.0f, m_fAmbient + lit));
  }
}

COLORREF SGraph3D::ShadeColor(COLORREF base, int shade) const {
  const COLORREF c = m_nViewingStyleInUse != 0 ? 0x808080 : base;
  int ch[3] = {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
  for (int& v : ch) {
    if (m_nShadingStyle != 0) {
      v = std::min(v, 128);
      if (v == 0) continue;
    }
    const double exact = (255.0 - v) / 31.0 * shade + v;
    v = std::clamp(static_cast<int>(exact), 0, 255);
  }
  return static_cast<COLORREF>(ch[0] | (ch[1] << 8) | (ch[2] << 16));
}
