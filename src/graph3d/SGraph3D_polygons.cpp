// SGraph3D: the cube, mesh and bar polygons, their turned copies, the painter's order and
// the flat shading.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "chartbase/framelink.h"
#include "graph3d/SGraph3D.h"

namespace {

// Turns chart data into four-vertex faces inside a cube spanning -10 to 10 on each axis, then
// turns, orders and shades them. BuildPolygons fills the cube records, resets the angle to zero
// and then prepares either a mesh grid or a list of bar records. Mesh faces are not stored as
// records: MeshFace works each one out from m_surfaceGrid when given its id, while bars are five
// written records each. The unturned records stay as the source, and RefreshTurnedPolygons derives
// the turned copies from them. SortPolygons orders records, PainterOrder orders mesh face ids by
// the same depth rule, and FaceShade and ShadeColor give the light level and the final colour.
constexpr COLORREF kCubeColor = 25700;
constexpr COLORREF kBarDefaultColor = 25600;

// One row a face, in the order +z, +x, -z, -x, -y, +y. The vertex order decides which way Normal
// points, so reordering a row can change its shading.
constexpr float kCubeFaces[6][4][3] = {
    {{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}},
    {{10, -10, 10}, {10, -10, -10}, {10, 10, -10}, {10, 10, 10}},
    {{10, -10, -10}, {-10, -10, -10}, {-10, 10, -10}, {10, 10, -10}},
    {{-10, -10, -10}, {-10, -10, 10}, {-10, 10, 10}, {-10, 10, -10}},
    {{-10, -10, -10}, {10, -10, -10}, {10, -10, 10}, {-10, -10, 10}},
    {{-10, 10, 10}, {10, 10, 10}, {10, 10, -10}, {-10, 10, -10}},
};

// The clamp keeps loops inside the record's four vertices whatever count it carries.
int UsedVertices(const POLYGONDATA& r) { return std::clamp(r.nVertices, 0, 4); }

struct V3 {
  float x, y, z;
};
V3 Vtx(const POLYGONDATA& r, int i) { return {r.vertex[i][0], r.vertex[i][1], r.vertex[i][2]}; }
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero length comes back as 1e-7, so FaceShade can divide by it; the dot product of a zero
// normal is 0 anyway, and only the ambient part remains.
float Length(V3 a) {
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return l == 0.0f ? 1e-7f : l;
}
// The result is not of unit length, and its sign follows the vertex order. The first cube face, at
// z = 10, gives (0, 0, -400), which points into the cube.
V3 Normal(V3 a, V3 b, V3 c) { return Cross(Sub(c, a), Sub(b, a)); }

void SetVertex(POLYGONDATA& r, int i, float x, float y, float z) {
  r.vertex[i][0] = x;
  r.vertex[i][1] = y;
  r.vertex[i][2] = z;
}

// Copies the records of one buffer into another of the same count.
bool CopyRecords(const CPolygonArray& from, CPolygonArray& to) {
  if (to.GetSize() != from.GetSize()) to.SetSize(from.GetSize());
  // The size is read back because SetSize may not have delivered it; copying then would run past
  // the target.
  if (to.GetSize() != from.GetSize()) return false;
  to.SetDefaultColor(from.GetDefaultColor());
  if (from.GetSize() > 0 && from.GetData() && to.GetData())
    std::memcpy(to.GetData(), from.GetData(), static_cast<size_t>(from.GetSize()) * sizeof(POLYGONDATA));
  return true;
}

// Turns one record's vertices: about z, then x, then y, each step from the values before it.
void TurnRecord(POLYGONDATA& r, float ax, float ay, float az, double c, double s) {
  for (int v = 0, n = UsedVertices(r); v < n; ++v) {
    float& x = r.vertex[v][0];
    float& y = r.vertex[v][1];
    float& z = r.vertex[v][2];
    if (az != 0.0f) {
      // Both new values are worked out before either is stored, since x and y are references into
      // the record and the second formula needs the old x.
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

// Radians in one degree. The record, corner and depth paths all use this same constant, so their
// turned coordinates agree.
constexpr double kDegree = 0.01745329238474369;

}  // namespace

// Turns the records in place, so a second call adds to the first. RefreshTurnedPolygons therefore
// makes a fresh copy before each turn.
void SGraph3D::RotatePolygons(float ax, float ay, float az, double radians, CPolygonArray* polygons) {
  if (!polygons || !polygons->GetData()) return;
  const double c = std::cos(radians), s = std::sin(radians);
  POLYGONDATA* r = polygons->GetData();
  for (int i = 0; i < polygons->GetSize(); ++i) TurnRecord(r[i], ax, ay, az, c, s);
}

// Counts the faces the grid's size calls for, including those MeshFace refuses for a corner that
// is not finite. It is no upper limit for ids, which are spaced by kFaceKinds.
size_t SGraph3D::SurfaceFaceCount() const { return m_surfaceGrid.built ? m_surfaceGrid.faces : 0; }

bool SGraph3D::SurfaceFace(uint32_t id, bool turned, POLYGONDATA* out) const {
  if (!MeshFace(m_surfaceGrid.xyz.data(), id, out)) return false;
  if (turned && m_nAppliedRotation != 0) {
    // The cosine and sine are kept from call to call because this runs once a face; they are
    // worked out again only when the angle changes. Angle zero never gets here.
    if (m_nTurnCacheAngle != m_nAppliedRotation) {
      const double r = m_nAppliedRotation * kDegree;
      m_dTurnCos = std::cos(r);
      m_dTurnSin = std::sin(r);
      m_nTurnCacheAngle = m_nAppliedRotation;
    }
    TurnRecord(*out, 0.0f, 1.0f, 0.0f, m_dTurnCos, m_dTurnSin);
  }
  return true;
}

// The result has the layout of m_surfaceGrid.xyz, so it can be handed to MeshFace in its place.
// Each corner is then turned once rather than once for every face that shares it.
std::vector<float> SGraph3D::TurnedCorners() const {
  // Each corner as TurnRecord turns a vertex about y; a skirt's floor vertex shares its x and z.
  const std::vector<float>& xyz = m_surfaceGrid.xyz;
  std::vector<float> out(xyz.size());
  const double r = m_nAppliedRotation * kDegree, c = std::cos(r), s = std::sin(r);
  for (size_t i = 0; i + 2 < xyz.size(); i += 3) {
    const float x = xyz[i], z = xyz[i + 2];
    out[i] = static_cast<float>(c * x + s * z);
    out[i + 1] = xyz[i + 1];
    out[i + 2] = static_cast<float>(c * z - s * x);
  }
  return out;
}

// Builds the face from the given corner array, which may be the stored or the turned one. On
// false, out is left untouched.
bool SGraph3D::MeshFace(const float* xyz, uint32_t id, POLYGONDATA* out) const {
  const SurfaceGrid& g = m_surfaceGrid;
  if (!out || !xyz || !g.built || g.rows < 2 || g.cols < 2) return false;
  // An id is the quad's index times kFaceKinds plus the kind: 0 for the quad itself, 1 to 4 for
  // the skirt below one of its edges. With 5 columns, quad 9 has s = 2 and p = 1, so its corners
  // are 11, 16, 17 and 12. The check above must come first, as one column would make the divisor
  // zero.
  const size_t P = g.cols, q = id / kFaceKinds, kind = id % kFaceKinds;
  const size_t s = q / (P - 1), p = q % (P - 1);
  if (s + 1 >= g.rows || kind > 4 || (kind > 0 && !g.skirts)) return false;
  // Corners in the mesh's order: (s, p), (s + 1, p), (s + 1, p + 1), (s, p + 1).
  const size_t corner[4] = {s * P + p, (s + 1) * P + p, (s + 1) * P + p + 1, s * P + p + 1};
  // One corner that is not finite drops the quad and also the skirts hanging from it.
  for (size_t c : corner)
    if (!g.finite[c]) return false;
  POLYGONDATA quad{};
  for (int v = 0; v < 4; ++v) SetVertex(quad, v, xyz[3 * corner[v]], xyz[3 * corner[v] + 1], xyz[3 * corner[v] + 2]);
  quad.nVertices = 4;
  quad.nShade = 1;
  quad.crColor = g.colours.empty() ? g.base : g.colours[q];
  if (kind == 0) {
    *out = quad;
  } else {
    // The two quad corners a skirt hangs from, by kind: first row, last row, first column, last
    // column. Entry 0 is only filler, so that the kind can be the index. PainterOrder holds the
    // same table, and the two must stay alike.
    static constexpr int kEdge[5][2] = {{0, 0}, {0, 3}, {2, 1}, {1, 0}, {3, 2}};
    const int a = kEdge[kind][0], b = kEdge[kind][1];
    // A skirt exists only at the rim of the grid, so an inner quad refuses the kinds whose edge is
    // not on the border.
    if ((kind == 1 && s != 0) || (kind == 2 && s + 2 != g.rows) || (kind == 3 && p != 0) || (kind == 4 && p + 2 != P))
      return false;
    POLYGONDATA& k = *out;
    k = POLYGONDATA{};
    SetVertex(k, 0, quad.vertex[a][0], quad.vertex[a][1], quad.vertex[a][2]);
    SetVertex(k, 1, quad.vertex[b][0], quad.vertex[b][1], quad.vertex[b][2]);
    // The lower two vertices lie on the cube's floor, straight below the edge.
    SetVertex(k, 2, quad.vertex[b][0], -10.0f, quad.vertex[b][2]);
    SetVertex(k, 3, quad.vertex[a][0], -10.0f, quad.vertex[a][2]);
    k.nVertices = 4;
    k.nShade = 1;
    k.crColor = g.base;
  }
  return true;
}

void SGraph3D::RefreshTurnedPolygons() {
  const double r = m_nAppliedRotation * kDegree;
  // The copy stands before the angle test in the condition, so at angle zero the turned buffer
  // still receives the plain records. Turning from the unturned source each time keeps rounding
  // from piling up.
  if (m_pCubePolygons && m_pTurnedCube && CopyRecords(*m_pCubePolygons, *m_pTurnedCube) && r != 0.0)
    RotatePolygons(0.0f, 1.0f, 0.0f, r, m_pTurnedCube);
  if (m_pSurfacePolygons && m_pTurnedSurface && CopyRecords(*m_pSurfacePolygons, *m_pTurnedSurface) && r != 0.0)
    RotatePolygons(0.0f, 1.0f, 0.0f, r, m_pTurnedSurface);
}

// Kind 1 builds the mesh and kind 2 the bars. Any other kind rebuilds the cube and drops the grid,
// but leaves the surface records as they were. Once the surface buffer is known to exist, every
// way out passes through RefreshTurnedPolygons, so the turned copies do not lag behind.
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
  // The mesh's grid lives only while the mesh is what is drawn.
  m_surfaceGrid = SurfaceGrid{};
  if (kind != 1 && kind != 2) {
    RefreshTurnedPolygons();
    return;
  }
  if (!m_pSurfacePolygons) return;
  const size_t P = static_cast<size_t>(std::max(m_nPoints, 0));
  const size_t S = static_cast<size_t>(std::max(m_nSubsets, 0));
  const double xf = m_dXCubeFactor, yf = m_dYCubeFactor, zf = m_dZCubeFactor;
  // Maps a data value to cube units, with the axis minimum at -10. With a minimum of 0 and a
  // factor of 0.2, the value 50 lands at 0.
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
    // One skirt for each edge on the rim. With S = 3 and P = 4 there are 6 quads and 6 + 8 - 4 =
    // 10 skirts, 16 faces in all. The test keeps the unsigned subtraction from wrapping when the
    // grid is empty.
    const size_t skirts = m_nSkirts && (2 * S + 2 * P >= 4) ? 2 * S + 2 * P - 4 : 0;
    const size_t total = quads + skirts;
    // The mesh keeps no records; the emptied buffer also empties its turned copy at the next
    // refresh.
    m_pSurfacePolygons->SetSize(0);
    if (total > static_cast<size_t>(CPolygonArray::kMaxPolygons)) {
      zu::chartbase::Debug(ZUDBG_INVALIDDATA);
      RefreshTurnedPolygons();
      return;
    }
    m_pSurfacePolygons->SetDefaultColor(m_craSubsetColors.GetAt(0));
    SurfaceGrid& g = m_surfaceGrid;
    g.built = true;
    g.rows = S;
    g.cols = P;
    g.skirts = m_nSkirts != 0;
    g.faces = total;
    g.base = m_craSubsetColors.GetAt(0);
    // The cube is centred on 0, so a change of sign mirrors an axis within the same -10 to 10
    // range.
    const float fx = m_nXAxisInvert ? -1.0f : 1.0f;
    const float fy = m_nYAxisInvert ? -1.0f : 1.0f;
    const float fz = m_nZAxisInvert ? -1.0f : 1.0f;
    try {
      g.xyz.resize(3 * S * P);
      g.finite.resize(S * P);
      // Left empty when there are no point colours, which MeshFace takes as the sign to use the
      // base colour.
      if (m_craPointColors.GetSize() > 0 && quads > 0) g.colours.resize(quads);
    } catch (const std::bad_alloc&) {
      // As a record block that cannot be had: nothing to draw.
      m_surfaceGrid = SurfaceGrid{};
      RefreshTurnedPolygons();
      return;
    }
    for (size_t s = 0; s < S; ++s) {
      for (size_t p = 0; p < P; ++p) {
        const long long cell = CellIndex(s, p);
        const size_t c = s * P + p;
        // Cells that are not finite still take their slot, so the index s * P + p holds for all;
        // readers must look at this flag before using the coordinates.
        g.finite[c] = CellFinite(cell);
        g.xyz[3 * c] = fx * cubeX(XValue(cell));
        g.xyz[3 * c + 1] = fy * cubeY(YValue(cell));
        g.xyz[3 * c + 2] = fz * cubeZ(ZValue(cell));
        // A quad takes the colour of its corner with the lowest row and column. Cells in the last
        // row or column start no quad and are passed over.
        if (!g.colours.empty() && s + 1 < S && p + 1 < P) g.colours[s * (P - 1) + p] = cellColor(cell, g.base);
      }
    }
  } else {
    m_nPolygonMode = 2;
    const size_t total = P * S * 5;
    // Five records a bar, a top and four sides. Keeping within the limit here lets the total be
    // cast to int below.
    if (P * S > static_cast<size_t>(CPolygonArray::kMaxPolygons) / 5) {
      m_pSurfacePolygons->SetSize(0);
      zu::chartbase::Debug(ZUDBG_INVALIDDATA);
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
    // Each bar fills about two thirds of its cell, with half of the spare third on either side.
    // With P = 4 a cell is 5 wide, and the first bar runs from about -9.17 to -5.83.
    const double w = 20.0 / static_cast<double>(P), d = 20.0 / static_cast<double>(S);
    const double gx = w * 0.3333 / 2.0, gz = d * 0.3333 / 2.0;
    float g = -10.0f;
    // Bars stand on the floor unless they are to start from zero and the axis goes below it. With
    // a minimum of -5 and a factor of 1, the base is at -5, and negative values hang down from it.
    if (m_nPlotFromZero && m_dYCubeMin < 0.0) g = cubeY(0.0);
    size_t n = 0;
    for (size_t s = 0; s < S; ++s) {
      for (size_t p = 0; p < P; ++p) {
        const long long cell = CellIndex(s, p);
        const double y = YValue(cell);
        // A skipped cell does not advance n, so the written records stay contiguous and the
        // unwritten ones gather at the end.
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
          // Side e hangs from the top's corner e and the next one; the remainder closes the ring
          // from corner 3 back to 0.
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

// The mean y or the mean z of the vertices. For bars seen by z, height counts too: elevation 35,
// mean z 2 and mean y 5 give 2 + 0.1 * 5 = 2.5. The count must not be zero, which SortPolygons
// ensures by passing only 3 or 4.
float SGraph3D::FaceDepth(const POLYGONDATA& r, BOOL byHeight) const {
  const int n = r.nVertices, axis = byHeight ? 1 : 2;
  float sum = 0.0f, sumY = 0.0f;
  for (int v = 0; v < n; ++v) {
    sum += r.vertex[v][axis];
    sumY += r.vertex[v][1];
  }
  float depth = sum / static_cast<float>(n);
  if (!byHeight && m_nPolygonMode == 2) depth += static_cast<float>(m_nElevation) / 350.0f * (sumY / static_cast<float>(n));
  return depth;
}

void SGraph3D::SortPolygons(CPolygonArray* polygons, BOOL byHeight) {
  if (!polygons || !polygons->GetData() || polygons->GetSize() <= 0) return;
  POLYGONDATA* r = polygons->GetData();
  const int count = polygons->GetSize();
  for (int i = 0; i < count; ++i) {
    const int n = r[i].nVertices;
    // Other records keep the fDepth they already have and are still sorted by it.
    if (n != 3 && n != 4) continue;
    r[i].fDepth = FaceDepth(r[i], byHeight);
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
  // The records follow the permutation in place, cycle by cycle; a moved slot is marked by
  // its key's index turning negative.
  for (int i = 0; i < count; ++i) {
    if (keys[i].second < 0 || keys[i].second == i) continue;
    // The first record of a cycle is held because its slot is overwritten first. Depths 3, 1, 2
    // give the indices 1, 2, 0: slot 0 takes record 1, slot 1 takes record 2, and slot 2 takes the
    // held record.
    const POLYGONDATA held = r[i];
    int at = i;
    for (;;) {
      const int from = keys[at].second;
      keys[at].second = -1;
      if (from == i) {
        r[at] = held;
        break;
      }
      r[at] = r[from];
      at = from;
    }
  }
}

std::vector<uint64_t> SGraph3D::PainterOrder() const {
  // One word a face: the depth's bits made to order as the floats do (-0 as +0), above the
  // face id, so that one in-place sort gives the stable order of the depths.
  std::vector<uint64_t> keys;
  keys.reserve(m_surfaceGrid.faces);
  const SurfaceGrid& g = m_surfaceGrid;
  const bool turn = m_nAppliedRotation != 0;
  const double r = m_nAppliedRotation * kDegree, c = std::cos(r), sn = std::sin(r);
  // A corner's z as the turned face has it.
  auto z = [&](size_t corner) {
    const float x0 = g.xyz[3 * corner], z0 = g.xyz[3 * corner + 2];
    // The cast to float repeats the rounding in TurnRecord, so the depths match those of the
    // turned faces.
    return turn ? static_cast<float>(c * z0 - sn * x0) : z0;
  };
  const size_t P = g.cols;
  ForEachSurfaceFace([&](uint32_t id) {
    // The depth of the face's record (FaceDepth): its z values summed in vertex order.
    const size_t q = id / kFaceKinds, kind = id % kFaceKinds, fs = q / (P - 1), fp = q % (P - 1);
    const size_t corner[4] = {fs * P + fp, (fs + 1) * P + fp, (fs + 1) * P + fp + 1, fs * P + fp + 1};
    static constexpr int kEdge[5][2] = {{0, 0}, {0, 3}, {2, 1}, {1, 0}, {3, 2}};
    float sum = 0.0f;
    if (kind == 0) {
      for (size_t k : corner) sum += z(k);
    } else {
      // MeshFace lists a skirt's vertices as a, b, b, a. The sum keeps that order because float
      // addition can round differently in another.
      const float za = z(corner[kEdge[kind][0]]), zb = z(corner[kEdge[kind][1]]);
      sum += za;
      sum += zb;
      sum += zb;
      sum += za;
    }
    float depth = sum / 4.0f;
    // Not idle: -0 compares equal to 0 and is replaced by +0. Without this the two would get
    // different bits, and equal depths would no longer fall back on the id.
    if (depth == 0.0f) depth = 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &depth, sizeof bits);
    // Negative values have all bits flipped, which reverses their order; the others get the top
    // bit set, which puts them above. So -2, -1 and 1 become 3FFFFFFF, 407FFFFF and BF800000 in
    // hex, ascending as unsigned numbers.
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    keys.push_back(static_cast<uint64_t>(bits) << 32 | id);
  });
  SortByHighHalf(keys);
  return keys;
}

// Callers must supply words whose low halves already ascend, as the larger case never looks at
// them; the small case compares whole words and gives the same result.
void SGraph3D::SortByHighHalf(std::vector<uint64_t>& keys) {
  // Below this many a comparison sort is as quick as the passes' counts.
  constexpr size_t kRadixFrom = 1 << 14;
  if (keys.size() < kRadixFrom) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  // The low halves ascend already, so two stable passes over the high half's 16-bit digits
  // leave the words in ascending order.
  std::vector<uint64_t> other(keys.size());
  std::vector<size_t> count(1 << 16);
  // The lower digit goes first; the second pass keeps its order among words with equal upper
  // digits.
  for (const int shift : {32, 48}) {
    std::fill(count.begin(), count.end(), 0);
    for (const uint64_t k : keys) ++count[(k >> shift) & 0xFFFF];
    size_t at = 0;
    // Turns the counts into start positions: 2, 0, 3 becomes 0, 2, 2.
    for (size_t& c : count) {
      const size_t n = c;
      c = at;
      at += n;
    }
    for (const uint64_t k : keys) other[count[(k >> shift) & 0xFFFF]++] = k;
    keys.swap(other);
  }
}

int SGraph3D::FaceShade(const POLYGONDATA& r) const {
  const int n = r.nVertices;
  const V3 eye{m_vViewPoint[0], m_vViewPoint[1] + m_fEyeHeight, m_vViewPoint[2] - m_fViewingDistance};
  const V3 light{m_vLightDirection[0], m_vLightDirection[1], m_vLightDirection[2]};
  V3 normal = Normal(Vtx(r, 0), Vtx(r, 1), Vtx(r, 2));
  if (n == 4) {
    bool away = true;
    for (int t = 0; t < 3; ++t) {
      // A quad need not be flat and may have coinciding vertices, so three runs of three
      // consecutive vertices are tried. The first whose normal points against the direction to the
      // eye supplies the normal for the light. Triangles skip this test.
      normal = Normal(Vtx(r, t), Vtx(r, (t + 1) % 4), Vtx(r, (t + 2) % 4));
      if (Dot(normal, Sub(eye, Vtx(r, t))) < 0.0f) {
        away = false;
        break;
      }
    }
    if (away) return m_nSkirts ? 0 : static_cast<int>(m_fAmbient);
  }
  // Dividing by the length removes the face's size from the result. With ambient 6, diffuse 0.5
  // and a dot product of 0.8 for the unit normal, 6 + 31 * 0.5 * 0.8 = 18.4, cut to 18. Light from
  // the other side adds nothing, and the sum stops at 31.
  const float lit = std::max(0.0f, 31.0f / Length(normal) * m_fDiffuse * Dot(normal, light));
  return static_cast<int>(std::min(31.0f, m_fAmbient + lit));
}

void SGraph3D::ShadePolygons(CPolygonArray* polygons) {
  if (!polygons || !polygons->GetData()) return;
  POLYGONDATA* r = polygons->GetData();
  for (int i = 0; i < polygons->GetSize(); ++i) {
    const int n = r[i].nVertices;
    if (n == 3 || n == 4) r[i].nShade = FaceShade(r[i]);
  }
}

// Moves each channel from its base value towards 255 as the shade goes from 0 to 31. A channel of
// 100 at shade 18 gives 155 / 31 * 18 + 100 = 190.
COLORREF SGraph3D::ShadeColor(COLORREF base, int shade) const {
  const COLORREF c = m_nViewingStyleInUse != 0 ? 0x808080 : base;
  int ch[3] = {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
  for (int& v : ch) {
    if (m_nShadingStyle != 0) {
      // In this style a channel starts no higher than 128, leaving room to brighten, and a channel
      // at zero stays there, so a pure red does not fade towards white.
      v = std::min(v, 128);
      if (v == 0) continue;
    }
    const double exact = (255.0 - v) / 31.0 * shade + v;
    v = std::clamp(static_cast<int>(exact), 0, 255);
  }
  return static_cast<COLORREF>(ch[0] | (ch[1] << 8) | (ch[2] << 16));
}
