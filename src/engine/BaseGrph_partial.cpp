// The partial image: a run of points appended to a Graph is drawn into a fresh data layer
// and played over the kept memory bitmap, without rebuilding the image.
#include <algorithm>

#include "engine/BaseGrph.h"
#include "platform/afx/afx.h"

namespace {

// Methods that join a point to the one before it: their run starts one point earlier.
bool Joins(int method) {
  return method == ZUGPM_LINE || method == ZUGPM_POINTSPLUSLINE || method == ZUGPM_STEP || method == ZUGPM_RIBBON;
}

}  // namespace

// The plotters live above the engine: the chart types that have them draw the run.
void BaseGrph::PlotPartialRun(int, int, BOOL) {}

BOOL BaseGrph::PartialResetImage(int first, int count) {
  if (m_nPoints < 1) return TRUE;
  // The run is held inside the data: a run that lies beyond it draws nothing.
  first = std::clamp(first, 0, m_nPoints - 1);
  count = std::clamp(count, 0, m_nPoints - first);
  if (count < 1) return TRUE;

  auto* layer = new CMetaFileDC;
  if (!layer->Create()) {
    delete layer;
    return FALSE;
  }
  NCUIntArray partial;
  m_bPartialUpdate = 1;
  m_pPartialPoints = m_pPointsToGraph;
  m_pPointsToGraph = &partial;
  if (m_hLayerMeta3) {
    ::DeleteMetaFile(m_hLayerMeta3);
    m_hLayerMeta3 = 0;
  }
  delete m_pLayerDC3;
  m_pLayerDC3 = layer;

  auto fill = [&](int method) {
    partial.RemoveAll();
    if (Joins(method) && first >= 1) partial.Add(static_cast<UINT>(first - 1));
    for (int p = first; p < first + count; ++p) partial.Add(static_cast<UINT>(p));
  };
  auto plot = [&](int k, int method, bool comparison) {
    fill(method);
    PlotPartialRun(k, method, comparison ? TRUE : FALSE);
  };
  const int views = ViewAxisCount();
  for (int k = 0; k < views; ++k) {
    const int a = ViewAxisData(k);
    m_nColorCycle = 0;
    plot(k, m_nPlottingMethodInUse[a], false);
    if (!m_nComparisonsAsNormalInUse) {
      partial.RemoveAll();
      m_nPartialDraw = 1;
      plot(k, m_nComparisonPlottingMethodInUse[a], true);
      m_nPartialDraw = 0;
    }
  }
  m_pPointsToGraph = m_pPartialPoints;

  m_hLayerMeta3 = CloseRecording(layer);
  delete layer;
  m_pLayerDC3 = nullptr;

  // Before the first paint, or without a window, there is no bitmap to draw over.
  RECT cr{};
  if (m_hMemoryDC && m_hMemoryBitmap && m_hLayerMeta3 && ViewClientRect(&cr)) {
    HGDIOBJ old = ::SelectObject(m_hMemoryDC, m_hMemoryBitmap);
    const int saved = ::SaveDC(m_hMemoryDC);
    ::SetMapMode(m_hMemoryDC, MM_ANISOTROPIC);
    ::SetWindowOrgEx(m_hMemoryDC, 0, 0, nullptr);
    ::SetWindowExtEx(m_hMemoryDC, m_nImageWidth, m_nImageHeight, nullptr);
    ::SetViewportOrgEx(m_hMemoryDC, 0, 0, nullptr);
    ::SetViewportExtEx(m_hMemoryDC, cr.right, cr.bottom, nullptr);
    ::PlayMetaFile(m_hMemoryDC, m_hLayerMeta3);
    ::RestoreDC(m_hMemoryDC, saved);
    ::SelectObject(m_hMemoryDC, old);
  }
  m_nImageChanged = 0;
  m_bDirty = 0;
  m_bImageStale = 0;
  m_bPartialUpdate = 0;
  return TRUE;
}
