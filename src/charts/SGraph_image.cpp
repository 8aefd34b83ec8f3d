// SGraph: the image build. Bottom and top X axes (linear, logarithmic or dates), the data of
// every SGraph plotting method with the comparison pass, titles and legend, each into its
// layer.
#include <zodorodu_host.h>

#include <memory>

#include "chartbase/framelink.h"
#include "charts/SGraph.h"
#include "platform/afx/app.h"
#include "platform/afx/dc.h"

BOOL SGraph::ResetImage(int action, int cx, int cy) {
  return RunTypeBuild(ZUDBG_FORCEREINITSGRAPH, [&] { return BuildSGraphImage(action, cx, cy); });
}

// Date mode replaces both numeric X axes, and with tick label mode 4 or higher not even the date
// axis is drawn. In DrawLogXAxis pass 1 draws the grid part without labels, pass 2 the outer tick
// ends and labels, and pass 0 both at once.
void SGraph::SGraphAxisPass(int pass) {
  DrawYAxes(pass);
  if (m_nDateTimeMode) {
    if (m_nXAxisTickLabels < 4) DrawDateXAxis(pass);
    return;
  }
  if (m_bXAxisInUse) {
    if (m_bXAxisDrawLog) DrawLogXAxis(pass, 0, 0);
    else DrawXAxis(pass, FALSE, 0);
  }
  if (m_bTXAxisInUse) {
    if (m_bTXAxisDrawLog) DrawLogXAxis(pass, 1, 0);
    else DrawXAxis(pass, TRUE, 0);
  }
}

BOOL SGraph::BuildSGraphImage(int action, int cx, int cy) {
  m_nDataHotSpotsAllowed = 1;
  BeginImage(&action, &cx, &cy);
  if (action < 2 && m_bSubsetScrolling) BuildPageSubsetList();
  // Widened before multiplying, since 70,000 subsets of 40,000 points already exceed an int. A
  // null subset array counts as no data.
  const long long n = static_cast<long long>(m_pSubsetsToGraph ? m_pSubsetsToGraph->GetSize() : 0) * m_nPoints;
  std::unique_ptr<CWaitCursor> wait;
  if (n > m_nCursorDataLimit) wait = std::make_unique<CWaitCursor>();

  PrepareTypeBuild(action, n);
  const bool gridFront = m_nGridInFrontInUse != 0;
  const int views = ViewAxisCount();

  // Only a full build, action 0, makes the layout, and a failed one still leaves through
  // FinishTypeBuild.
  if (action == 0 && LayoutImage(cx, cy) != 1) return FinishTypeBuild(action);
  for (int v = 0; v < kMaxAxes; ++v) {
    const int m = m_nPlottingMethodInUse[v];
    const int c = m_nComparisonPlottingMethodInUse[v];
    // Sample kinds: 2 for methods drawn as lines only, 1 for those with point symbols, 3 for the
    // rest, such as bars and areas.
    auto kind = [](int method) {
      switch (method) {
        case ZUGPM_LINE: case 4: case ZUGPM_SPLINE: case ZUGPM_STEP: case ZUGPM_CONTOURLINES: return 2;
        case ZUGPM_POINT: case ZUGPM_POINTSPLUSBFL: case ZUGPM_BUBBLE: case ZUGPM_POINTSPLUSBFC:
        case ZUGPM_POINTSPLUSSPLINE: case ZUGPM_POINTSPLUSLINE: return 1;
        default: return 3;
      }
    };
    m_nLegendSampleKind[v] = kind(m);
    m_nComparisonLegendSampleKind[v] = kind(c);
  }

  const CRect plot = m_rectGraphArea;
  if (m_nGraphHotSpot && m_nGraphAndTableInUse != 1)
    m_aDataHotSpots.Add(plot.left, plot.top, plot.right, plot.bottom, ZUHS_GRAPH, 0, 0);
  ResetOccupiedAreas();
  m_nColorCycle = 0;
  DrawShadowedBox(0, plot.left, plot.top, plot.right, plot.bottom);
  if (m_nLimitBandMode > 0 || m_nLimitBands > 0) DrawLimitBands();
  // With the grid behind, the axes are split around the data: pass 1 goes under it and pass 2
  // follows the mask, because tick ends and labels lie outside the plot rectangle. With the grid
  // in front, a single pass 0 comes after the titles, and only for action 0.
  if (!gridFront) SGraphAxisPass(1);
  // The data of each view axis; the annotation passes behind and in front ride with it.
  for (int k = 0; k < views; ++k) PlotSubsets(k);
  MaskOutsideRect(plot.left, plot.top, plot.right, plot.bottom);
  DrawShadowedBox(4, plot.left, plot.top, plot.right, plot.bottom);
  if (!gridFront) SGraphAxisPass(2);
  DrawOverAxes();
  if (action == 0) {
    DrawTitles();
    DrawAxisTitles(FALSE);
    if (gridFront) SGraphAxisPass(0);
  }
  if (action < 2) DrawLegend();
  wait.reset();
  return FinishTypeBuild(action);
}
