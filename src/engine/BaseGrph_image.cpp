// BaseGrph: the image build of Graph and SGraph: the layout loop with its font-size retry,
// then the plot box, limit bands, axes, data, titles and legend in their drawing order.
#include <algorithm>
#include <cmath>

#include "chartbase/framelink.h"
#include "engine/BaseGrph.h"
#include "platform/afx/dc.h"

namespace {

// The smallest font-size level; every higher level draws at its size.
constexpr int kSmallestFontLevel = 5;

// Legend sample of a plotting method: 1 a point marker, 2 a line sample, 3 a colour box.
int SampleKind(int method) {
  switch (method) {
    case ZUGPM_LINE:
    case ZUGPM_SPLINE:
    case ZUGPM_STEP:
    case ZUGPM_CONTOURLINES:
      return 2;
    case ZUGPM_POINT:
    case ZUGPM_POINTSPLUSBFL:
    case ZUGPM_POINTSPLUSBFLII:
    case ZUGPM_BUBBLE:
    case ZUGPM_POINTSPLUSBFC:
    case ZUGPM_POINTSPLUSBFCII:
    case ZUGPM_POINTSPLUSSPLINE:
    case ZUGPM_POINTSPLUSLINE:
      return 1;
    default:
      return 3;
  }
}

}  // namespace

void BaseGrph::SetLegendSampleKinds() {
  for (int v = 0; v < kMaxAxes; ++v) {
    m_nLegendSampleKind[v] = SampleKind(m_nPlottingMethodInUse[v]);
    m_nComparisonLegendSampleKind[v] = SampleKind(m_nComparisonPlottingMethodInUse[v]);
  }
}

void BaseGrph::PrepareTypeBuild(int action, long long n) {
  ResetHotSpotsForBuild(action, n);
  SetAxesInView();
  CountViewAxisSubsets();
}

BOOL BaseGrph::FinishTypeBuild(int action) {
  EndImage(action);
  m_bToMetafile = 0;
  return TRUE;
}

void BaseGrph::PlotSubsets(int) {}
void BaseGrph::DrawOverAxes() {}

void BaseGrph::ResetHotSpotsForBuild(int action, long long n) {
  const bool gridFront = m_nGridInFrontInUse != 0;
  m_aDataHotSpots.RemoveAll();
  if (action == 0) {
    m_aGraphHotSpots.RemoveAll();
    if (gridFront) m_aTableHotSpots.RemoveAll();
  }
  if (!gridFront) m_aTableHotSpots.RemoveAll();
  m_nDataHotSpotsAllowed = n <= m_nDataHotSpotLimit ? 1 : 0;
  if (m_nDataHotSpotsAllowed) m_aDataHotSpots.SetSize(0, 250);
}

void BaseGrph::CountViewAxisSubsets() {
  const int views = ViewAxisCount();
  for (int k = 0; k < kMaxAxes; ++k) {
    m_nViewAxisNormalSubsets[k] = m_nAxisComparisonCount[k] = 0;
    if (k >= views) continue;
    const NCUIntArray& comparisons = m_naAxisUnstackedSubsets[ViewAxisData(k)];
    for (int i = 0; i < m_naAxisGraphedSubsets[k].GetSize(); ++i) {
      if (comparisons.Contains(m_naAxisGraphedSubsets[k].GetAt(i))) ++m_nAxisComparisonCount[k];
      else ++m_nViewAxisNormalSubsets[k];
    }
  }
}

void BaseGrph::SetAxesInView() {
  const bool graph = m_nObjectType == kObjectGraph;
  m_bAnyYAxisInView = m_bAnyRYAxisInView = 0;
  bool bottom = false, topX = m_nShowTXAxis != 0;
  for (int k = 0; k < kMaxAxes; ++k) m_bYAxisInView[k] = m_bRYAxisInView[k] = 0;
  const int views = ViewAxisCount();
  for (int k = 0; k < views; ++k) {
    const int v = ViewAxisData(k);
    const NCUIntArray& graphed = m_naAxisGraphedSubsets[k];
    for (int i = 0; i < graphed.GetSize(); ++i) {
      const UINT s = graphed.GetAt(i);
      if (m_naRYAxisSubsets[v].Contains(s)) m_bRYAxisInView[k] = 1;
      else m_bYAxisInView[k] = 1;
      if (m_naTXAxisSubsets.Contains(s)) topX = true;
      else bottom = true;
    }
    if (m_nShowRYAxis[v]) m_bRYAxisInView[k] = 1;
  }
  if (graph) {
    m_bXAxisInUse = 1;
    m_bTXAxisInUse = 0;
    if (m_nPlottingMethodInUse[0] == ZUGPM_HISTOGRAM) m_bRYAxisInView[0] = 0;
  } else {
    m_bXAxisInUse = bottom;
    m_bTXAxisInUse = topX;
  }
  for (int k = 0; k < views; ++k) {
    if (m_bYAxisInView[k]) m_bAnyYAxisInView = 1;
    if (m_bRYAxisInView[k]) m_bAnyRYAxisInView = 1;
  }
}

void BaseGrph::SetViewMethodFlags() {
  m_bHistogram = m_bStackedView = m_bPercentView = 0;
  if (m_nObjectType != kObjectGraph) return;
  const int method = m_nPlottingMethodInUse[std::clamp(m_nStackedAxis, 0, kMaxAxes - 1)];
  if (method == 5 || method == 7 || method == 20) m_bStackedView = m_bPercentView = 1;
  if ((method >= 4 && method <= 7) || method == 19 || method == 20) m_bStackedView = 1;
  if (m_nPlottingMethodInUse[0] == ZUGPM_HISTOGRAM) m_bHistogram = 1;
}

int BaseGrph::LayoutImage(int cx, int cy) {
  m_bLayoutAtSmallestFont = 0;
  const int S = m_nImageWidth;
  // Each pass that does not fit raises the font level by one; from the smallest level on the
  // last layout is kept.
  for (int attempt = 0; attempt < kSmallestFontLevel + 8; ++attempt) {
    StartLayoutPass(static_cast<int>(0.005 * S), S, S, cx, cy);
    SetViewMethodFlags();
    const int r = LayoutPass();
    if (r != 0) return r;
  }
  return -1;
}

int BaseGrph::LayoutPass() {
  if (!ResolveAxisRanges()) return -1;
  const int r = ComputeLayout();
  if (r != 0) return r;
  if (m_nFontSizeInUse > kSmallestFontLevel) {
    m_nFontSizeInUse = kSmallestFontLevel;
    m_bLayoutAtSmallestFont = 1;
  }
  return 0;
}

void BaseGrph::StartLayoutPass(int m, int width, int height, int cx, int cy) {
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  const int mv = aspect > 1.0f ? static_cast<int>(m * aspect) : static_cast<int>(m / aspect);
  m_rectGraphArea = CRect(m, mv, width - m, height - mv);
  ComputeFontSizes(cx, cy);
  LayoutTitles();
}

BOOL BaseGrph::ResetImage(int action, int cx, int cy) {
  if (m_nObjectType != kObjectGraph && m_nObjectType != kObjectSGraph) return RBaseEnt::ResetImage(action, cx, cy);
  if (m_bBuildingImage) return FALSE;
  if (m_bDirty && m_nAutoRefresh) {
    zu::chartbase::Debug(m_nObjectType == kObjectGraph ? ZUDBG_FORCEREINITGRAPH : ZUDBG_FORCEREINITSGRAPH);
    Reinitialize();
  }
  if (!ImageHasLayout()) return TRUE;
  if (action != kResetTotal && action != kResetSubsets && action != kResetPoints && action != kResetExport) {
    zu::chartbase::Debug(ZUDBG_RESETIMAGEACTION);
    action = kResetTotal;
  }
  m_bBuildingImage = 1;
  const BuildRestore restore{*this, m_nFontSizeInUse};
  try {
    return BuildImage(action, cx, cy);
  } catch (...) {
    // The recordings of a build cut short are dropped; the exported boundary reports it.
    AbandonImage();
    throw;
  }
}

BOOL BaseGrph::BuildImage(int action, int cx, int cy) {
  BeginImage(&action, &cx, &cy);
  if ((action == kResetTotal || action == kResetSubsets) && m_bSubsetScrolling) BuildPageSubsetList();
  if (m_nObjectType == kObjectGraph && (action == kResetTotal || action == kResetPoints) &&
      (m_bPointScrolling || m_nUseRandomPointsToGraphInUse))
    BuildPagePointList();
  SetAxesInView();
  m_aDataHotSpots.RemoveAll();
  m_aTableHotSpots.RemoveAll();
  if (action == kResetTotal) m_aGraphHotSpots.RemoveAll();

  if (LayoutImage(cx, cy) != 1) {
    // Nothing is drawn into the layers; the frame is closed so that no recording is left open.
    EndImage(action);
    m_bToMetafile = 0;
    return FALSE;
  }

  // Legend samples and the count of each view axis's normally drawn subsets.
  SetLegendSampleKinds();
  const int views = ViewAxisCount();
  for (int k = 0; k < kMaxAxes; ++k) {
    m_nViewAxisNormalSubsets[k] = 0;
    if (k >= views) continue;
    const int v = ViewAxisData(k);
    for (int i = 0; i < m_naAxisGraphedSubsets[k].GetSize(); ++i)
      if (!m_naAxisUnstackedSubsets[v].Contains(m_naAxisGraphedSubsets[k].GetAt(i))) ++m_nViewAxisNormalSubsets[k];
  }

  const CRect plot = m_rectGraphArea;
  // The plot area is a hot spot of its own only when the host asks for it; otherwise a press
  // there starts a zoom.
  if (m_nGraphHotSpot && m_nGraphAndTableInUse != 1)
    m_aDataHotSpots.Add(plot.left, plot.top, plot.right, plot.bottom, ZUHS_GRAPH, 0, 0);
  ResetOccupiedAreas();
  m_nColorCycle = 0;
  // A table shown alone has no plot: only its long X title is drawn here.
  const bool graphShown = m_nGraphAndTableInUse != 1;
  if (graphShown) {
    DrawShadowedBox(0, plot.left, plot.top, plot.right, plot.bottom);
    const int stackedMethod = m_nPlottingMethodInUse[std::clamp(m_nStackedAxis, 0, kMaxAxes - 1)];
    const bool bandsHidden = m_nObjectType == kObjectGraph &&
                             (stackedMethod == 6 || stackedMethod == 7 || stackedMethod == 19 || stackedMethod == 20);
    if ((m_nLimitBands > 0 || m_nLimitBandMode > 0) && !bandsHidden) DrawLimitBands();
    if (!m_nGridInFrontInUse) DrawAxes(1);
    for (int k = 0; k < views; ++k) {
      m_nColorCycle = 0;
      PlotSubsets(k);
    }
    MaskOutsideRect(plot.left, plot.top, plot.right, plot.bottom);
    DrawShadowedBox(4, plot.left, plot.top, plot.right, plot.bottom);
    if (!m_nGridInFrontInUse) DrawAxes(2);
    DrawOverAxes();
  }
  if (action == kResetTotal) {
    DrawTitles();
    if (graphShown) {
      DrawAxisTitles(FALSE);
      if (m_nGridInFrontInUse) DrawAxes(0);
    } else if (m_bLongXAxisTitle) {
      DrawAxisTitles(TRUE);
    }
  }
  if (graphShown && action < kResetPoints) DrawLegend();
  EndImage(action);
  m_bToMetafile = 0;
  return TRUE;
}
