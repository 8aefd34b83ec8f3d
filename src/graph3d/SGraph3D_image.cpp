// SGraph3D: the image build, the partial overlay of scatter points, the scene and the
// surface painter.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "chartbase/framelink.h"
#include "graph3d/ContourWalk.h"
#include "graph3d/SGraph3D.h"
#include "platform/gdi/facefill.h"

using zu::graph3d::ContourCorner;

namespace {

// Builds the chart picture and paints its surface. ResetImage settles the timer, rotation and
// stale data first, then lays out and draws everything inside a guarded build; PartialResetImage
// instead records a run of points and plays it over the existing bitmap. DrawScene either plots
// the points or hands over to PaintPolygons, which draws back parts, faces and front parts in that
// order. Drawing code takes its target from ImageDC, so the same path serves the screen layer and
// a metafile. A FacePainter carries the brush, levels and pending faces from one face to the next.
constexpr UINT kDbgForceReinit = 50025;
constexpr UINT_PTR kAnimationTimer = 1;
constexpr float kProjScaleX = 2500.0f;

void OutlineBox(const SGraph3D& g, CDC* dc, const POLYGONDATA& r) {
  // At most four vertices are used, which leaves the fifth slot for repeating the first one:
  // Polyline does not close a figure by itself.
  const int n = std::clamp(r.nVertices, 0, 4);
  if (n < 2) return;
  POINT pts[5];
  for (int v = 0; v < n; ++v) pts[v] = g.ProjectBoxVertex(r.vertex[v]);
  pts[n] = pts[0];
  dc->Polyline(pts, n + 1);
}

}  // namespace

CDC* SGraph3D::ImageDC() const { return m_bToMetafile ? m_pMetaDC : m_pLayerDC3; }

// A metafile picture does not count as rotating even while the timer runs, so FullDetail holds for
// it and it gets the complete surface.
bool SGraph3D::Rotating() const { return !m_bToMetafile && (m_bTimerRunning || m_bRotating); }

bool SGraph3D::FullDetail() const { return !Rotating() || m_nRotationDetail != 0; }

void SGraph3D::DrawRotationText(CDC* dc) {
  if (!dc) return;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f  ", m_dRotationDegrees);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  HFONT font = CreateFont(m_nFontHeight, m_nFontWidth, 0, 0, 0, 0, 0, 0, static_cast<DWORD>(m_nCharSet & 0xFF),
                          OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN,
                          static_cast<LPCSTR>(m_szLabelFontInUse));
  HGDIOBJ old = dc->SelectObject(font);
  dc->TextOut(m_rectGraphArea.left + 15, m_rectGraphArea.top + 10, text, static_cast<int>(std::strlen(text)));
  dc->SelectObject(old);
  DeleteObject(font);
}

void SGraph3D::RebuildImage() { ResetImage(kResetTotal, 0, 0); }

BOOL SGraph3D::ResetImage(int action, int cx, int cy) {
  // A build already under way refuses a second one, so the drawing members are not reset in the
  // middle of it.
  if (m_bBuildingImage) return FALSE;
  ResetOccupiedAreas();
  const bool window = m_hWnd && ::IsWindow(m_hWnd);
  if (!m_bTimerRunning && m_nAnimation) {
    // A windowless object never ticks: it keeps building still pictures.
    if (window && ::SetTimer(m_hWnd, kAnimationTimer, static_cast<UINT>(std::max(m_nAnimationInterval, 1)), nullptr)) {
      m_bTimerRunning = 1;
      // While the timer runs, PaintPolygons leaves the GDI cache alone, so it has to be fresh from
      // the first tick.
      FreeGdiCache();
      CreateGdiCache();
    }
  } else if (m_bTimerRunning && !m_nAnimation) {
    if (window) ::KillTimer(m_hWnd, kAnimationTimer);
    // The flag is cleared before the nested call. That call then finds both timer and animation
    // off, takes none of these branches, and draws the still picture in full detail.
    m_bTimerRunning = 0;
    ResetImage(kResetTotal, 0, 0);
    RepaintWholeChart();
    FreeGdiCache();
  } else if (m_bTimerRunning && m_nAnimation) {
    // Ticks normally share one cache; it is renewed here only for the modes that ask for it.
    if (m_nPolygonMode == 2 || m_nRebuildEachImage) {
      FreeGdiCache();
      CreateGdiCache();
    }
  }

  // An elevation outside -50 to 50 falls back to 0 rather than to the nearer limit, so 60 becomes
  // 0, not 50.
  if (m_nElevation < -50 || m_nElevation > 50) m_nElevation = 0;
  const int absElevation = m_nElevation < 0 ? -m_nElevation : m_nElevation;
  m_fCentreShift = 4000.0f;
  // The shift shrinks as the view tilts: 8000 at elevation 0, 6000 at 25 or -25, and 4000 at 50.
  if (absElevation < 50) m_fCentreShift = 4000.0f + 4000.0f * static_cast<float>(50 - absElevation) / 50.0f;
  if (m_nRotationAngle != m_nAppliedRotation) SetRotation(0.0f, 1.0f, 0.0f, m_nRotationAngle);
  if (window && m_nElevationScrollBar && ::GetScrollPos(m_hWnd, SB_VERT) != m_nElevation)
    ::SetScrollPos(m_hWnd, SB_VERT, m_nElevation, TRUE);
  if (m_bDirty) {
    zu::chartbase::Debug(kDbgForceReinit);
    Reinitialize();
    // A rebuild leaves the polygons unturned: turn them to the angle in effect.
    if (m_nRotationAngle != m_nAppliedRotation) SetRotation(0.0f, 1.0f, 0.0f, m_nRotationAngle);
  }
  // This follows both the rotation and the possible rebuild, so the turned polygons match the
  // final angle and data.
  RefreshTurnedPolygons();
  if (!ImageHasLayout()) return FALSE;

  return RunGuardedBuild([&] {
    BeginImage(&action, &cx, &cy);
    // Hot spots belong to one picture; without clearing, those of the previous layout would remain
    // beside the new ones.
    m_aDataHotSpots.RemoveAll();
    m_aGraphHotSpots.RemoveAll();
    m_aSubsetHotSpots.RemoveAll();
    m_nFontSizeInUse = m_nUseCustomSettings ? m_nCustomFontSize : m_nFontSize;
    const int m = static_cast<int>(m_nImageWidth * 0.005);
    // The vertical margin is derived from the horizontal one. A width of 1000 gives 5 at the
    // sides, and a pixel aspect of 2 makes it 10 at top and bottom.
    const int mv = m_fPixelAspect > 1.0f ? static_cast<int>(m_fPixelAspect * m) : static_cast<int>(m / m_fPixelAspect);
    m_rectGraphArea = CRect(m, mv, m_nImageWidth - m, m_nImageHeight - mv);
    ComputeFontSizes(cx, cy);
    LayoutTitles();
    m_rectGraphArea.right -= m_nShadowDepthY;
    m_rectGraphArea.bottom -= m_nShadowDepthX;

    m_nLegendSymbol = 0;
    m_nComparisonLegendSymbol = 0;
    auto legendSymbol = [](int method) { return method == 0 || method == 2 ? 1 : method == 1 ? 2 : 0; };
    bool legend = false;
    if (m_nPolygonMode != 4) {
      // Outside polygon mode 4 the legend needs a reason: a coloured contour map or plotting
      // method 4 with the contour legend switched on, or legend annotations of its own.
      legend = ((m_nShow2DContour > 2 || m_nPlottingMethodInUse == 4) && m_nShowContourLegend) ||
               m_naLegendAnnotationType.GetSize() > 0;
    } else {
      m_nLegendSymbol = legendSymbol(m_nPlottingMethodInUse);
      if (m_naComparisonSubsetList.GetSize() > 0)
        m_nComparisonLegendSymbol = legendSymbol(m_nComparisonPlottingMethodInUse);
      legend = true;
    }
    m_nLegendKind = 0;
    if (legend) LayoutLegend();

    // This is a reference, not a copy, so the lines below see the area as it stands after the
    // titles, shadow and legend have been laid out. Taking the centre earlier would place the
    // scene by an outdated rectangle.
    const CRect& g = m_rectGraphArea;
    m_fCentreX = static_cast<float>((g.left + g.right) / 2);
    m_fCentreY = static_cast<float>((g.top + g.bottom) / 2);
    m_fEyeHeight = static_cast<float>(m_nElevation) / 50.0f * m_fEyeHeightRange;
    // The centre moves by the tilt times the shift worked out above: elevation 25 gives 0.5 * 6000
    // = 3000 upwards, and a negative elevation moves it downwards.
    m_fCentreY -= static_cast<float>(m_nElevation) / 50.0f * m_fCentreShift;
    m_fProjScaleY = static_cast<float>(absElevation) / 50.0f * m_fScaleYDrop + 2000.0f;
    m_fProjScaleX = kProjScaleX;
    FitSceneToGraphArea();

    DrawShadowedBox(0, g.left, g.top, g.right, g.bottom);
    DrawScene();
    // The mask comes after the scene, to cover what spilled over the graph area, and before the
    // legend and titles, which it would otherwise paint over.
    MaskOutsideRect(g.left, g.top, g.right, g.bottom);
    if (legend) DrawLegend();
    DrawTitles();
    DrawShadowedBox(4, g.left, g.top, g.right, g.bottom);
    EndImage(action);
  });
}

BOOL SGraph3D::PartialResetImage(int first, int count) {
  NCUIntArray points;
  // The destructor runs on every way out, exceptions included, and clears the members that switch
  // plotting to a partial run. The guard is declared after points, so it is destroyed first and
  // m_pRedrawPoints does not outlive the array it refers to.
  struct Release {
    SGraph3D& g;
    ~Release() {
      g.m_pRedrawPoints = nullptr;
      g.m_bPlottingComparison = 0;
      g.m_bPartialUpdate = 0;
    }
  } release{*this};
  if (!m_hWnd || !::IsWindow(m_hWnd) || !m_hMemoryDC || !m_hMemoryBitmap || m_bBuildingImage) return FALSE;
  // An empty run or an empty chart counts as success, since there is nothing to draw.
  if (count <= 0 || m_nPoints <= 0) return TRUE;
  // The run is kept inside the points.
  const long long lo = std::clamp<long long>(first, 0, m_nPoints - 1);
  // The sum is made in 64 bits so that a large first plus count cannot overflow. With 10 points,
  // first 8 and count 5 give 8 to 9.
  const long long hi = std::clamp<long long>(static_cast<long long>(first) + count - 1, 0, m_nPoints - 1);
  if (hi < lo) return TRUE;
  m_bPartialUpdate = 1;
  m_pRedrawPoints = &points;
  try {
    if (m_hLayerMeta3) {
      DeleteMetaFile(m_hLayerMeta3);
      m_hLayerMeta3 = 0;
    }
    delete m_pLayerDC3;
    m_pLayerDC3 = new CMetaFileDC;
    // On failure the half-made DC is removed and its pointer cleared, so that no later code draws
    // to it or deletes it again.
    if (!m_pLayerDC3->Create(nullptr)) {
      delete m_pLayerDC3;
      m_pLayerDC3 = nullptr;
      return FALSE;
    }
    m_pLayerDC3->SetWindowOrg(0, 0);
    m_pLayerDC3->SetWindowExt(m_nImageWidth, m_nImageHeight);
    // PlotData finds its points through m_pRedrawPoints, which refers to this array, so refilling
    // it is enough for each method. With joinBefore, a run of 5 to 7 becomes 4 to 7, linking the
    // first new point to the one before it.
    auto fill = [&](int method, bool joinBefore) {
      points.RemoveAll();
      if (joinBefore && lo > 0) points.Add(static_cast<UINT>(lo - 1));
      for (long long p = lo; p <= hi; ++p) points.Add(static_cast<UINT>(p));
      PlotData(method);
    };
    const int method = m_nPlottingMethodInUse;
    if (method == 0) fill(0, false);
    else if (method >= 1 && method <= 3) fill(method, true);
    if (m_naComparisonSubsetList.GetSize() > 0) {
      const int cm = m_nComparisonPlottingMethodInUse;
      m_bPlottingComparison = 1;
      if (cm == 0) fill(0, false);
      else if (cm == 1 || cm == 2) fill(cm, true);
      m_bPlottingComparison = 0;
    }
    m_pRedrawPoints = nullptr;
    // The recording has to be closed before its DC is deleted, because closing is what yields the
    // metafile handle to play.
    m_hLayerMeta3 = CloseRecording(m_pLayerDC3);
    delete m_pLayerDC3;
    m_pLayerDC3 = nullptr;
    HGDIOBJ old = ::SelectObject(m_hMemoryDC, m_hMemoryBitmap);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    ::SetViewportExtEx(m_hMemoryDC, client.right - client.left, client.bottom - client.top, nullptr);
    // Playing adds to what the bitmap already holds; nothing is erased first. The viewport set
    // above scales the picture from image size to the current client area.
    if (m_hLayerMeta3) ::PlayMetaFile(m_hMemoryDC, m_hLayerMeta3);
    ::SelectObject(m_hMemoryDC, old);
  } catch (...) {
    delete m_pLayerDC3;
    m_pLayerDC3 = nullptr;
    return FALSE;
  }
  // These flags are cleared only on success. With m_bDirty at 0, the next ResetImage does not
  // reinitialize for this change; after a failure they keep their former values.
  m_nImageChanged = 0;
  m_bDirty = 0;
  m_bImageStale = 0;
  return TRUE;
}

void SGraph3D::DrawAxesAndBackAnnotations(bool graphAnnotations) {
  // The widest label is measured anew for each axis, so a wide label on one does not carry over to
  // the next.
  m_nWidestAxisLabel = 0;
  if (m_nShowXAxisAnnotations || m_nShowAnnotationsInUse) DrawXAxisAnnotations();
  DrawXAxis();
  m_nWidestAxisLabel = 0;
  if (m_nShowYAxisAnnotations || m_nShowAnnotationsInUse) DrawYAxisAnnotations();
  DrawYAxis();
  m_nWidestAxisLabel = 0;
  if (m_nShowZAxisAnnotations || m_nShowAnnotationsInUse) DrawZAxisAnnotations();
  DrawZAxis();
  if (!m_nAnnotationsInFront && graphAnnotations) DrawGraphAnnotations();
}

void SGraph3D::DrawScene() {
  if (m_nPointHotSpots) m_aPointHotSpots.RemoveAll();
  m_placedLabels.clear();
  CDC* dc = ImageDC();
  if (!dc) return;
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  // PaintPolygons draws its own rotation text, axes and annotations, so this branch returns at
  // once; going on would draw them twice.
  if (m_nPolygonMode >= 1 && m_nPolygonMode <= 3) {
    PaintPolygons(m_pTurnedSurface, dc);
    return;
  }
  if (m_nShowRotationValues) DrawRotationText(dc);
  const bool graphAnnotations = m_nShowAnnotationsInUse && m_daGraphAnnotationZ.GetSize() > 0;
  DrawAxesAndBackAnnotations(graphAnnotations);
  if (m_nPlottingMethodInUse >= 0 && m_nPlottingMethodInUse <= 3) PlotData(m_nPlottingMethodInUse);
  if (m_naComparisonSubsetList.GetSize() > 0) {
    m_bPlottingComparison = 1;
    if (m_nComparisonPlottingMethodInUse >= 0 && m_nComparisonPlottingMethodInUse <= 2)
      PlotData(m_nComparisonPlottingMethodInUse);
    m_bPlottingComparison = 0;
  }
  if (m_nAnnotationsInFront && graphAnnotations) DrawGraphAnnotations();
}

// For values 1 to 4, exactly one of the two passes accepts any given elevation, so the map is
// drawn once. With value 1, elevation 10 belongs to the back pass and 11 to the front pass; with
// value 2, the switch lies between -10 and -9.
bool SGraph3D::ContourDrawnWith(int show2DContour, int elevation, bool front) {
  if (show2DContour == 1 || show2DContour == 3) return front ? elevation > 10 : elevation <= 10;
  if (show2DContour == 2 || show2DContour == 4) return front ? elevation <= -10 : elevation > -10;
  return false;
}

void SGraph3D::DrawContourPass(bool front) {
  // The map lies under the mesh when seen from above, over it from below.
  if (m_nPolygonMode != 0 && m_nPolygonMode != 1) return;
  if (ContourDrawnWith(m_nShow2DContour, m_nElevation, front)) DrawContours(m_nShow2DContour >= 3 ? TRUE : FALSE);
}

// The caller owns the returned pen and deletes it. A result of 0 means that no pen was made and
// the selected one stays. Method 2 in full detail gets a null pen, so its filled faces show no
// edges.
HPEN SGraph3D::CreateSurfacePen(int method, bool full, bool mono) const {
  auto colourOf = [&](int i) { return mono ? 0x000000 : m_craSubsetColors.GetAt(i); };
  switch (method) {
    case 0: return CreatePen(PS_SOLID, 1, colourOf(0));
    case 1: return CreatePen(PS_SOLID, 1, full ? colourOf(1) : colourOf(0));
    case 2: return full ? CreatePen(PS_NULL, 1, 0) : CreatePen(PS_SOLID, 1, colourOf(0));
    case 3: return 0;  // the frame pen stays
    case 4: return CreatePen(PS_SOLID, 1, full ? m_crGraphForeColorInUse : colourOf(0));
    default: return CreatePen(PS_SOLID, 1, colourOf(0));
  }
}

namespace {
// This switch is shared by all charts in the process, not kept per object.
bool g_faceBatching = true;
}  // namespace

void SGraph3D::SetFaceBatching(bool on) { g_faceBatching = on; }

// Neighbouring faces often share a colour, so a repeated request returns early. Code that selects
// another brush into the DC between faces would defeat this, as lastColour would no longer match
// the DC.
void SGraph3D::SelectFaceBrush(FacePainter& f, COLORREF c) {
  if (f.haveBrush && c == f.lastColour) return;
  f.lastColour = c;
  f.haveBrush = true;
  if (!f.batch) {
    SelectCachedBrush(f.dc, c);
    return;
  }
  // The cache gives the brush it would select, which is the nearest it holds once it is full;
  // the batch fills with that brush's colour and selects it only at the end.
  for (const FacePainter::Brush& b : f.brushes) {
    if (b.asked == c) {
      f.brush = b;
      return;
    }
  }
  FacePainter::Brush b{c, SelectCachedBrush(nullptr, c), c};
  LOGBRUSH lb{};
  // If the brush cannot be read back, the requested colour stays in the entry.
  if (b.handle && ::GetObject(b.handle, sizeof lb, &lb) == sizeof lb) b.colour = lb.lbColor;
  f.brushes.push_back(b);
  f.brush = b;
}

// Faces go out in the order they were added, which keeps the painter's order across batches.
void SGraph3D::FlushFaces(FacePainter& f) {
  if (f.faces.empty()) return;
  zu::gdi::FillFaces(f.dc->GetSafeHdc(), f.faces.data(), f.faces.size());
  f.faces.clear();
}

void SGraph3D::DrawFace(FacePainter& f, const POLYGONDATA& r) {
  const int n = r.nVertices;
  if (n != 3 && n != 4) return;
  POINT pts[5];
  for (int v = 0; v < n; ++v) pts[v] = ProjectFaceVertex(r.vertex[v]);
  pts[n] = pts[0];
  // Method 0 and reduced detail draw only the closed outline; the other branches fill.
  if (f.method == 0 || !f.full) {
    f.dc->Polyline(pts, n + 1);
  } else if (f.batch) {
    // The batch stores no edge. That loses nothing, because batching is limited to method 2 in
    // full detail, whose pen is null.
    zu::gdi::FaceFill& face = f.faces.emplace_back();
    face.colour = f.brush.colour;
    face.n = n;
    std::copy(pts, pts + n, face.pts);
    if (f.faces.size() >= FacePainter::kBatch) FlushFaces(f);
  } else {
    f.dc->Polygon(pts, n);
  }
}

// Returns true when at least one level crosses the face, which is then complete. Otherwise it
// returns false with a suitable brush selected, and PaintFace fills the whole face with it.
bool SGraph3D::PaintContourBands(FacePainter& f, const POLYGONDATA& r) {
  // Back to data units; the perimeter runs P0, P3, P2, P1.
  ContourCorner pc[4];
  const int order[4] = {0, 3, 2, 1};
  const int nv = r.nVertices;
  int k = 0;
  float faceMax = -3.4e38f;
  for (int o = 0; o < 4; ++o) {
    // A triangle keeps its order 0, 1, 2 and skips the fourth turn, so k ends at 3 for a triangle
    // and 4 for a quad.
    const int v = nv == 4 ? order[o] : (o < 3 ? o : -1);
    if (v < 0) continue;
    const float x = r.vertex[v][0], y = r.vertex[v][1], z = r.vertex[v][2];
    // The chart's rotation is undone first, since the cube factors apply to unturned axes. Then a
    // y of 0 with factor 2 and minimum 5 becomes (0 + 10) / 2 + 5 = 10.
    const float zr = static_cast<float>(f.cos * z - f.sin * x), xr = static_cast<float>(f.sin * z + f.cos * x);
    pc[k].x = (xr + 10.0f) / m_dXCubeFactor + m_dXCubeMin;
    pc[k].y = static_cast<float>((y + 10.0f) / m_dYCubeFactor + m_dYCubeMin);
    pc[k].z = (zr + 10.0f) / m_dZCubeFactor + m_dZCubeMin;
    faceMax = std::max(faceMax, pc[k].y);
    ++k;
  }
  int below = 0;
  bool all = true;
  for (int l = 0; l < f.fallbackLevels.count; ++l) {
    if (f.fallbackLevels.Level(l) <= faceMax) ++below;
    else all = false;
  }
  // With levels 0, 10, 20 and 30, a highest corner of 15 has two levels at or below it and takes
  // colour 1. A highest corner of 35 passes all four and takes colour 4, one beyond the last
  // level.
  SelectFaceBrush(f, ContourColor(all ? below : below - 1));
  bool crossed = false;
  const ContourLevels& bands = f.bands;
  for (int l = 0; l < bands.count; ++l) {
    const float L = bands.Level(l);
    if (zu::graph3d::FirstCrossedEdge(pc, k, L) >= 0) {
      crossed = true;
      SelectFaceBrush(f, ContourColor(l));
      // Only the filled runs are wanted here, so no list for the crossing points is passed. Levels
      // ascend, so each run covers part of the band painted before it.
      zu::graph3d::WalkLevel(pc, k, L, nullptr, [&](const std::vector<ContourCorner>& run) {
        std::vector<POINT> pts;
        pts.reserve(run.size());
        for (const ContourCorner& p : run) pts.push_back(ProjectContourCorner(p, TRUE));
        f.dc->Polygon(pts.data(), static_cast<int>(pts.size()));
      });
    } else {
      bool allAbove = true, near = false;
      for (int o = 0; o < k; ++o) {
        if (!(pc[o].y > L)) allAbove = false;
        if (pc[o].y <= L + bands.step) near = true;
      }
      if (allAbove && near) {
        SelectFaceBrush(f, ContourColor(l));
        POINT pts[4];
        for (int o = 0; o < k; ++o) pts[o] = ProjectContourCorner(pc[o], TRUE);
        f.dc->Polygon(pts, k);
      }
    }
  }
  return crossed;
}

void SGraph3D::PaintFace(FacePainter& f, const POLYGONDATA& r) {
  const int method = f.method;
  const bool full = f.full;
  if (method == 4 && full) {
    if (r.nShade == 0 || (r.nVertices != 3 && r.nVertices != 4)) return;
    if (f.bands.valid && PaintContourBands(f, r)) return;
  }
  // In full detail, a shade of 0 marks a face that is not painted. Shades must therefore be set
  // before a face gets here.
  if (method > 0 && full && r.nShade == 0) return;
  if (method == 3) {
    for (int v = 0, n = std::clamp(r.nVertices, 0, 4); v < n; ++v) {
      const POINT p = ProjectFaceVertex(r.vertex[v]);
      f.dc->SetPixel(p.x, p.y, f.pixelColour);
    }
    return;
  }
  if (r.nVertices != 3 && r.nVertices != 4) return;
  // When none of these cases applies, the brush already selected is used: the base brush, or for
  // method 4 the one PaintContourBands left.
  if (m_nPolygonMode == 2 && method == 1 && full) SelectFaceBrush(f, r.crColor);
  else if (method == 2 && full) SelectFaceBrush(f, ShadeColor(r.crColor, r.nShade));
  else if (method == 1 && m_craPointColors.GetSize() > 0) SelectFaceBrush(f, r.crColor);
  DrawFace(f, r);
}

void SGraph3D::PaintFaces(FacePainter& f, CPolygonArray* polygons) {
  if (m_surfaceGrid.built) {
    // The mesh's faces are made from its grid one at a time, in the painter's order when
    // it is sorted; a face's depth and shade are those of its record.
    POLYGONDATA r{};
    std::vector<float> turned;
    // The vector is declared outside the condition because corners points into it for the whole
    // loop. Without rotation the grid's own corners are read and nothing is copied.
    if (m_nAppliedRotation != 0) turned = TurnedCorners();
    const float* corners = m_nAppliedRotation != 0 ? turned.data() : m_surfaceGrid.xyz.data();
    if (f.method > 0 && f.full) {
      for (const uint64_t k : PainterOrder()) {
        // The low 32 bits of the sort key hold the face number; the cast drops the rest.
        MeshFace(corners, static_cast<uint32_t>(k), &r);
        r.nShade = FaceShade(r);
        PaintFace(f, r);
      }
    } else {
      // Outline and reduced drawing need neither order nor shade, so the cost of sorting is saved.
      // PaintFace does not test the shade in these cases.
      ForEachSurfaceFace([&](uint32_t id) {
        MeshFace(corners, id, &r);
        PaintFace(f, r);
      });
    }
  } else if (polygons && polygons->GetData()) {
    for (int i = 0; i < polygons->GetSize(); ++i) PaintFace(f, polygons->GetData()[i]);
  }
  if (f.batch) {
    // The last batch is seldom full, so what remains is drawn here; otherwise those faces would be
    // missing.
    FlushFaces(f);
    // The DC ends with the brush the last face would have selected.
    if (f.haveBrush) f.dc->SelectObject(f.brush.handle);
  }
}

// The cube must hold at least one polygon, which the caller checks. Both sorts reorder it in
// place, so its indexes mean something different after each one.
void SGraph3D::OutlineFrontOfBox(CDC* dc, CPolygonArray* cube) {
  SortPolygons(cube, FALSE);
  OutlineBox(*this, dc, cube->GetData()[cube->GetSize() - 1]);
  if (m_nElevation == 0) return;
  // The floor or top seen edge-on from the eye's side is outlined when a vertex of it lies
  // beyond its nearest one.
  SortPolygons(cube, TRUE);
  const POLYGONDATA& face = m_nElevation < 0 ? cube->GetData()[cube->GetSize() - 1] : cube->GetData()[0];
  const int n = std::clamp(face.nVertices, 0, 4);
  int nearest = 0;
  float best = 3.4e38f;
  for (int v = 0; v < n; ++v) {
    // The eye is taken at x = -1 and z = 100, with its height from m_vViewPoint. Squared distances
    // are enough for finding the nearest vertex.
    const float dx = face.vertex[v][0] + 1.0f, dy = face.vertex[v][1] - m_vViewPoint[1], dz = face.vertex[v][2] - 100.0f;
    const float dist = dx * dx + dy * dy + dz * dz;
    if (dist < best) {
      best = dist;
      nearest = v;
    }
  }
  if (n == 0) return;
  const LONG ny = ProjectBoxVertex(face.vertex[nearest]).y;
  bool outline = false;
  for (int v = 0; v < n; ++v) {
    const LONG y = ProjectBoxVertex(face.vertex[v]).y;
    // Screen y grows downwards. At elevation 20 with the nearest vertex at y 400, another vertex
    // at 380 lies higher on the screen and the face is outlined.
    if ((m_nElevation > 0 && y < ny) || (m_nElevation < 0 && y > ny)) outline = true;
  }
  if (outline) OutlineBox(*this, dc, face);
}

void SGraph3D::PaintPolygons(CPolygonArray* polygons, CDC* dc) {
  if (!dc) return;
  FacePainter f;
  f.dc = dc;
  f.full = FullDetail();
  f.method = m_nPlottingMethodInUse;
  const bool mono = m_nViewingStyleInUse != 0;
  if (m_nShowRotationValues) DrawRotationText(dc);

  DrawContourPass(false);
  // The cache is renewed for still pictures only. The test reads the flags directly instead of
  // calling Rotating, so a metafile made during animation leaves the running cache in place.
  if (!m_bTimerRunning && !m_bRotating) {
    FreeGdiCache();
    CreateGdiCache();
  }

  HPEN framePen = CreatePen(PS_SOLID, 1, m_crGraphForeColorInUse);
  HBRUSH baseBrush = CreateSolidBrush(mono ? m_craSubsetShades.GetAt(0) : m_craSubsetColors.GetAt(0));
  HGDIOBJ oldPen = dc->SelectObject(framePen);
  HGDIOBJ oldBrush = dc->SelectObject(baseBrush);

  if (polygons && f.method > 0 && f.full) {
    // Shading and sorting are done only where faces are filled, as the outline styles use neither.
    ShadePolygons(polygons);
    SortPolygons(polygons, FALSE);
  }
  // A setting of 1 shows the box at all times, 0 only while the chart turns on screen, and other
  // values not at all.
  const bool box = m_nShowBoundingBox == 1 || (m_nShowBoundingBox == 0 && (m_bTimerRunning || m_bRotating) && !m_bToMetafile);
  CPolygonArray* cube = m_pTurnedCube;
  if (box && cube && cube->GetData())
    for (int i = 0; i < cube->GetSize(); ++i) OutlineBox(*this, dc, cube->GetData()[i]);

  const bool graphAnnotations = m_nShowAnnotationsInUse && m_daGraphAnnotationZ.GetSize() > 0;
  DrawAxesAndBackAnnotations(graphAnnotations);

  // Drawing the axes may have selected another brush, so faces without a colour of their own start
  // again from the base brush.
  dc->SelectObject(baseBrush);
  HPEN surfacePen = CreateSurfacePen(f.method, f.full, mono);
  if (surfacePen) dc->SelectObject(surfacePen);
  f.pixelColour = mono ? 0x000000 : m_craSubsetColors.GetAt(0);

  // The contour-colour method: bands of the shared levels over each face.
  if (f.method == 4 && f.full) {
    // Both sets share start and step and differ only in their bound. Bands run up to the data
    // maximum, while the colour of an uncrossed face is first looked up among levels that may stop
    // at the manual maximum.
    f.bands = ComputeContourLevels(m_dYDataMax);
    double b = m_dYDataMax;
    const int factor = static_cast<int>(m_dContourFactor);
    if (factor == 2 || factor == 3) b = m_dContourManualMax;
    f.fallbackLevels = ComputeContourLevels(b);
  }
  // The negated angle gives the inverse turn, worked out once here for all faces.
  f.cos = std::cos(-m_dRotationRadians);
  f.sin = std::sin(-m_dRotationRadians);
  // A picture recorded only to be played onto a bitmap takes the shaded mesh's faces in bulk.
  f.batch = g_faceBatching && m_bToMetafile && m_nExportRasterWidth > 0 && m_surfaceGrid.built && f.method == 2 && f.full;
  PaintFaces(f, polygons);
  if (f.method == 2 && f.full) dc->SelectObject(framePen);

  if (box && cube && cube->GetData() && cube->GetSize() > 0) {
    dc->SelectObject(framePen);
    OutlineFrontOfBox(dc, cube);
  }
  DrawContourPass(true);
  // The original pen and brush go back before the deletions below, so none of the objects being
  // deleted is still selected.
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  if (surfacePen) DeleteObject(surfacePen);
  DeleteObject(framePen);
  DeleteObject(baseBrush);
  if (m_nAnnotationsInFront && graphAnnotations) DrawGraphAnnotations();
}
