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

using zu::graph3d::ContourCorner;

namespace {

constexpr UINT kDbgForceReinit = 50025;
constexpr UINT_PTR kAnimationTimer = 1;
constexpr float kProjScaleX = 2500.0f;

void OutlineBox(const SGraph3D& g, CDC* dc, const POLYGONDATA& r) {
  const int n = std::clamp(r.nVertices, 0, 4);
  if (n < 2) return;
  POINT pts[5];
  for (int v = 0; v < n; ++v) pts[v] = g.ProjectBoxVertex(r.vertex[v]);
  pts[n] = pts[0];
  dc->Polyline(pts, n + 1);
}

}  // namespace

CDC* SGraph3D::ImageDC() const { return m_bToMetafile ? m_pMetaDC : m_pLayerDC3; }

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
  if (m_bBuildingImage) return FALSE;
  ResetOccupiedAreas();
  const bool window = m_hWnd && ::IsWindow(m_hWnd);
  if (!m_bTimerRunning && m_nAnimation) {
    // A windowless object never ticks: it keeps building still pictures.
    if (window && ::SetTimer(m_hWnd, kAnimationTimer, static_cast<UINT>(std::max(m_nAnimationInterval, 1)), nullptr)) {
      m_bTimerRunning = 1;
      FreeGdiCache();
      CreateGdiCache();
    }
  } else if (m_bTimerRunning && !m_nAnimation) {
    if (window) ::KillTimer(m_hWnd, kAnimationTimer);
    m_bTimerRunning = 0;
    ResetImage(kResetTotal, 0, 0);
    RepaintWholeChart();
    FreeGdiCache();
  } else if (m_bTimerRunning && m_nAnimation) {
    if (m_nPolygonMode == 2 || m_nRebuildEachImage) {
      FreeGdiCache();
      CreateGdiCache();
    }
  }

  if (m_nElevation < -50 || m_nElevation > 50) m_nElevation = 0;
  const int absElevation = m_nElevation < 0 ? -m_nElevation : m_nElevation;
  m_fCentreShift = 4000.0f;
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
  RefreshTurnedPolygons();
  if (!ImageHasLayout()) return FALSE;

  return RunGuardedBuild([&] {
    BeginImage(&action, &cx, &cy);
    m_aDataHotSpots.RemoveAll();
    m_aGraphHotSpots.RemoveAll();
    m_aSubsetHotSpots.RemoveAll();
    m_nFontSizeInUse = m_nUseCustomSettings ? m_nCustomFontSize : m_nFontSize;
    do {
      const int m = static_cast<int>(m_nImageWidth * 0.005);
      const int mv = m_fPixelAspect > 1.0f ? static_cast<int>(m_fPixelAspect * m) : static_cast<int>(m / m_fPixelAspect);
      m_rectGraphArea = CRect(m, mv, m_nImageWidth - m, m_nImageHeight - mv);
      ComputeFontSizes(cx, cy);
      LayoutTitles();
      m_rectGraphArea.right -= m_nShadowDepthY;
      m_rectGraphArea.bottom -= m_nShadowDepthX;
    } while (!CheckLayout() && m_nFontSizeInUse < 3);

    m_nLegendSymbol = 0;
    m_nComparisonLegendSymbol = 0;
    auto legendSymbol = [](int method) { return method == 0 || method == 2 ? 1 : method == 1 ? 2 : 0; };
    bool legend = false;
    if (m_nPolygonMode != 4) {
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

    const CRect& g = m_rectGraphArea;
    m_fCentreX = static_cast<float>((g.left + g.right) / 2);
    m_fCentreY = static_cast<float>((g.top + g.bottom) / 2);
    m_fEyeHeight = static_cast<float>(m_nElevation) / 50.0f * m_fEyeHeightRange;
    m_fCentreY -= static_cast<float>(m_nElevation) / 50.0f * m_fCentreShift;
    m_fProjScaleY = static_cast<float>(absElevation) / 50.0f * m_fScaleYDrop + 2000.0f;
    m_fProjScaleX = kProjScaleX;
    FitSceneToGraphArea();

    DrawShadowedBox(0, g.left, g.top, g.right, g.bottom);
    DrawScene();
    MaskOutsideRect(g.left, g.top, g.right, g.bottom);
    if (legend) DrawLegend();
    DrawTitles();
    DrawShadowedBox(4, g.left, g.top, g.right, g.bottom);
    EndImage(action);
  });
}

BOOL SGraph3D::PartialResetImage(int first, int count) {
  NCUIntArray points;
  struct Release {
    SGraph3D& g;
    ~Release() {
      g.m_pRedrawPoints = nullptr;
      g.m_bPlottingComparison = 0;
      g.m_bPartialUpdate = 0;
    }
  } release{*this};
  if (!m_hWnd || !::IsWindow(m_hWnd) || !m_hMemoryDC || !m_hMemoryBitmap || m_bBuildingImage) return FALSE;
  if (count <= 0 || m_nPoints <= 0) return TRUE;
  // The run is kept inside the points.
  const long long lo = std::clamp<long long>(first, 0, m_nPoints - 1);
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
    if (!m_pLayerDC3->Create(nullptr)) {
      delete m_pLayerDC3;
      m_pLayerDC3 = nullptr;
      return FALSE;
    }
    m_pLayerDC3->SetWindowOrg(0, 0);
    m_pLayerDC3->SetWindowExt(m_nImageWidth, m_nImageHeight);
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
    m_pLayerDC3->SelectStockObject(BLACK_PEN);
    m_pLayerDC3->SelectStockObject(WHITE_BRUSH);
    m_pLayerDC3->SelectStockObject(SYSTEM_FONT);
    m_hLayerMeta3 = m_pLayerDC3->Close();
    delete m_pLayerDC3;
    m_pLayerDC3 = nullptr;
    HGDIOBJ old = ::SelectObject(m_hMemoryDC, m_hMemoryBitmap);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    ::SetViewportExtEx(m_hMemoryDC, client.right - client.left, client.bottom - client.top, nullptr);
    if (m_hLayerMeta3) ::PlayMetaFile(m_hMemoryDC, m_hLayerMeta3);
    ::SelectObject(m_hMemoryDC, old);
  } catch (...) {
    delete m_pLayerDC3;
    m_pLayerDC3 = nullptr;
    return FALSE;
  }
  m_nImageChanged = 0;
  m_bDirty = 0;
  m_bImageStale = 0;
  return TRUE;
}

void SGraph3D::DrawScene() {
  if (m_nPointHotSpots) m_aPointHotSpots.RemoveAll();
  m_placedLabels.clear();
  CDC* dc = ImageDC();
  if (!dc) return;
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  if (m_nPolygonMode >= 1 && m_nPolygonMode <= 3) {
    PaintPolygons(m_pTurnedSurface, dc);
    return;
  }
  if (m_nShowRotationValues) DrawRotationText(dc);
  const bool graphAnnotations = m_nShowAnnotationsInUse && m_daGraphAnnotationZ.GetSize() > 0;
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
  if (m_nPlottingMethodInUse >= 0 && m_nPlottingMethodInUse <= 3) PlotData(m_nPlottingMethodInUse);
  if (m_naComparisonSubsetList.GetSize() > 0) {
    m_bPlottingComparison = 1;
    if (m_nComparisonPlottingMethodInUse >= 0 && m_nComparisonPlottingMethodInUse <= 2)
      PlotData(m_nComparisonPlottingMethodInUse);
    m_bPlottingComparison = 0;
  }
  if (m_nAnnotationsInFront && graphAnnotations) DrawGraphAnnotations();
}

void SGraph3D::PaintPolygons(CPolygonArray* polygons, CDC* dc) {
  if (!dc) return;
  const bool full = FullDetail();
  const bool mono = m_nViewingStyleInUse != 0;
  const int method = m_nPlottingMethodInUse;
  if (m_nShowRotationValues) DrawRotationText(dc);

  const bool surfaceMode = m_nPolygonMode == 0 || m_nPolygonMode == 1;
  auto contour = [&](bool front) {
    if (!surfaceMode) return;
    const int c = m_nShow2DContour;
    bool draw = false;
    if (c == 1 || c == 3) draw = front ? m_nElevation > 10 : m_nElevation <= 10;
    if (c == 2 || c == 4) draw = front ? m_nElevation <= -10 : m_nElevation > -10;
    if (draw) DrawContours(c >= 3 ? TRUE : FALSE);
  };
  contour(false);
  if (!m_bTimerRunning && !m_bRotating) {
    FreeGdiCache();
    CreateGdiCache();
  }

  HPEN framePen = CreatePen(PS_SOLID, 1, m_crGraphForeColorInUse);
  HBRUSH baseBrush = CreateSolidBrush(mono ? m_craSubsetShades.GetAt(0) : m_craSubsetColors.GetAt(0));
  HGDIOBJ oldPen = dc->SelectObject(framePen);
  HGDIOBJ oldBrush = dc->SelectObject(baseBrush);

  if (polygons && method > 0 && full) {
    ShadePolygons(polygons);
    SortPolygons(polygons, FALSE);
  }
  const bool box = m_nShowBoundingBox == 1 || (m_nShowBoundingBox == 0 && (m_bTimerRunning || m_bRotating) && !m_bToMetafile);
  CPolygonArray* cube = m_pTurnedCube;
  if (box && cube && cube->GetData())
    for (int i = 0; i < cube->GetSize(); ++i) OutlineBox(*this, dc, cube->GetData()[i]);

  const bool graphAnnotations = m_nShowAnnotationsInUse && m_daGraphAnnotationZ.GetSize() > 0;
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

  dc->SelectObject(baseBrush);
  auto colourOf = [&](int i) { return mono ? 0x000000 : m_craSubsetColors.GetAt(i); };
  HPEN surfacePen = 0;
  switch (method) {
    case 0: surfacePen = CreatePen(PS_SOLID, 1, colourOf(0)); break;
    case 1: surfacePen = CreatePen(PS_SOLID, 1, full ? colourOf(1) : colourOf(0)); break;
    case 2: surfacePen = full ? CreatePen(PS_NULL, 1, 0) : CreatePen(PS_SOLID, 1, colourOf(0)); break;
    case 3: break;  // the frame pen stays
    case 4: surfacePen = CreatePen(PS_SOLID, 1, full ? m_crGraphForeColorInUse : colourOf(0)); break;
    default: surfacePen = CreatePen(PS_SOLID, 1, colourOf(0)); break;
  }
  if (surfacePen) dc->SelectObject(surfacePen);
  const COLORREF pixelColour = mono ? 0x000000 : m_craSubsetColors.GetAt(0);
  bool haveBrush = false;
  COLORREF lastBrush = 0;
  auto selectBrush = [&](COLORREF c) {
    if (haveBrush && c == lastBrush) return;
    SelectCachedBrush(dc, c);
    lastBrush = c;
    haveBrush = true;
  };

  // The contour-colour method: bands of the shared levels over each face.
  const ContourLevels bands = method == 4 && full ? ComputeContourLevels(m_dYDataMax) : ContourLevels{};
  ContourLevels fallbackLevels{};
  if (method == 4 && full) {
    double b = m_dYDataMax;
    const int factor = static_cast<int>(m_dContourFactor);
    if (factor == 2 || factor == 3) b = m_dContourManualMax;
    fallbackLevels = ComputeContourLevels(b);
  }

  auto drawFace = [&](const POLYGONDATA& r) {
    const int n = r.nVertices;
    if (n != 3 && n != 4) return;
    POINT pts[5];
    for (int v = 0; v < n; ++v) pts[v] = ProjectFaceVertex(r.vertex[v]);
    pts[n] = pts[0];
    if (method == 0 || !full) dc->Polyline(pts, n + 1);
    else dc->Polygon(pts, n);
  };

  const double c = std::cos(-m_dRotationRadians), s = std::sin(-m_dRotationRadians);
  auto paintFace = [&](const POLYGONDATA& r) {
    if (method == 4 && full) {
      if (r.nShade == 0 || (r.nVertices != 3 && r.nVertices != 4)) return;
      if (bands.valid) {
        // Back to data units; the perimeter runs P0, P3, P2, P1.
        ContourCorner pc[4];
        const int order[4] = {0, 3, 2, 1};
        const int nv = r.nVertices;
        int k = 0;
        float faceMax = -3.4e38f;
        for (int o = 0; o < 4; ++o) {
          const int v = nv == 4 ? order[o] : (o < 3 ? o : -1);
          if (v < 0) continue;
          const float x = r.vertex[v][0], y = r.vertex[v][1], z = r.vertex[v][2];
          const float zr = static_cast<float>(c * z - s * x), xr = static_cast<float>(s * z + c * x);
          pc[k].x = (xr + 10.0f) / m_dXCubeFactor + m_dXCubeMin;
          pc[k].y = static_cast<float>((y + 10.0f) / m_dYCubeFactor + m_dYCubeMin);
          pc[k].z = (zr + 10.0f) / m_dZCubeFactor + m_dZCubeMin;
          faceMax = std::max(faceMax, pc[k].y);
          ++k;
        }
        int below = 0;
        bool all = true;
        for (int l = 0; l < fallbackLevels.count; ++l) {
          if (fallbackLevels.Level(l) <= faceMax) ++below;
          else all = false;
        }
        selectBrush(ContourColor(all ? below : below - 1));
        bool crossed = false;
        auto project = [&](const ContourCorner& p) {
          m_dProjectX = p.x;
          m_dProjectY = p.y;
          m_dProjectZ = p.z;
          ProjectPoint(TRUE);
          return POINT{m_nProjectedX, m_nProjectedY};
        };
        for (int l = 0; l < bands.count; ++l) {
          const float L = bands.Level(l);
          if (zu::graph3d::FirstCrossedEdge(pc, k, L) >= 0) {
            crossed = true;
            selectBrush(ContourColor(l));
            zu::graph3d::WalkLevel(pc, k, L, nullptr, [&](const std::vector<ContourCorner>& run) {
              std::vector<POINT> pts;
              pts.reserve(run.size());
              for (const ContourCorner& p : run) pts.push_back(project(p));
              dc->Polygon(pts.data(), static_cast<int>(pts.size()));
            });
          } else {
            bool allAbove = true, near = false;
            for (int o = 0; o < k; ++o) {
              if (!(pc[o].y > L)) allAbove = false;
              if (pc[o].y <= L + bands.step) near = true;
            }
            if (allAbove && near) {
              selectBrush(ContourColor(l));
              POINT pts[4];
              for (int o = 0; o < k; ++o) pts[o] = project(pc[o]);
              dc->Polygon(pts, k);
            }
          }
        }
        if (crossed) return;
      }
    }
    if (method > 0 && full && r.nShade == 0) return;
    if (method == 3) {
      for (int v = 0, n = std::clamp(r.nVertices, 0, 4); v < n; ++v) {
        const POINT p = ProjectFaceVertex(r.vertex[v]);
        dc->SetPixel(p.x, p.y, pixelColour);
      }
      return;
    }
    if (r.nVertices != 3 && r.nVertices != 4) return;
    if (m_nPolygonMode == 2 && method == 1 && full) selectBrush(r.crColor);
    else if (method == 2 && full) selectBrush(ShadeColor(r.crColor, r.nShade));
    else if (method == 1 && m_craPointColors.GetSize() > 0) selectBrush(r.crColor);
    drawFace(r);
  };

  if (m_surfaceGrid.built) {
    // The mesh's faces are made from its grid one at a time, in the painter's order when
    // it is sorted; a face's depth and shade are those of its record.
    POLYGONDATA r{};
    if (method > 0 && full) {
      for (const uint64_t k : PainterOrder()) {
        SurfaceFace(static_cast<uint32_t>(k), true, &r);
        r.nShade = FaceShade(r);
        paintFace(r);
      }
    } else {
      ForEachSurfaceFace([&](uint32_t id) {
        SurfaceFace(id, true, &r);
        paintFace(r);
      });
    }
  } else if (polygons && polygons->GetData()) {
    for (int i = 0; i < polygons->GetSize(); ++i) paintFace(polygons->GetData()[i]);
  }
  if (method == 2 && full) dc->SelectObject(framePen);

  if (box && cube && cube->GetData() && cube->GetSize() > 0) {
    dc->SelectObject(framePen);
    SortPolygons(cube, FALSE);
    OutlineBox(*this, dc, cube->GetData()[cube->GetSize() - 1]);
    if (m_nElevation != 0) {
      SortPolygons(cube, TRUE);
      const POLYGONDATA& face = m_nElevation < 0 ? cube->GetData()[cube->GetSize() - 1] : cube->GetData()[0];
      const int n = std::clamp(face.nVertices, 0, 4);
      int nearest = 0;
      float best = 3.4e38f;
      for (int v = 0; v < n; ++v) {
        const float dx = face.vertex[v][0] + 1.0f, dy = face.vertex[v][1] - m_vViewPoint[1],
                    dz = face.vertex[v][2] - 100.0f;
        const float dist = dx * dx + dy * dy + dz * dz;
        if (dist < best) {
          best = dist;
          nearest = v;
        }
      }
      if (n > 0) {
        const LONG ny = ProjectBoxVertex(face.vertex[nearest]).y;
        bool outline = false;
        for (int v = 0; v < n; ++v) {
          const LONG y = ProjectBoxVertex(face.vertex[v]).y;
          if ((m_nElevation > 0 && y < ny) || (m_nElevation < 0 && y > ny)) outline = true;
        }
        if (outline) OutlineBox(*this, dc, face);
      }
    }
  }
  contour(true);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  if (surfacePen) DeleteObject(surfacePen);
  DeleteObject(framePen);
  DeleteObject(baseBrush);
  if (m_nAnnotationsInFront && graphAnnotations) DrawGraphAnnotations();
}
