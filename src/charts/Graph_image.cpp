// Graph: the image build. The layout, the axes of both orientations, the data of every
// plotting method with the comparison pass, the titles, point labels, legend and data table,
// each into its layer.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "chartbase/framelink.h"
#include "charts/Graph.h"
#include "platform/afx/app.h"
#include "platform/afx/dc.h"

namespace {

// LayoutGraph adds 8 to this for its retry limit, so 13 passes at most run before it gives up.
constexpr int kSmallestFontLevel = 5;

// Methods 4 to 7, 19 and 20 stack; the percent methods 5, 7 and 20 are a subset of them, so a
// percent method passes both tests.
bool StackMethod(int m) { return (m >= 4 && m <= 7) || m == 19 || m == 20; }
bool PercentMethod(int m) { return m == 5 || m == 7 || m == 20; }

}  // namespace

BOOL Graph::ResetImage(int action, int cx, int cy) {
  return RunTypeBuild(ZUDBG_FORCEREINITGRAPH, [&] { return BuildGraphImage(action, cx, cy); });
}

// Repeats the layout pass until it gives a nonzero result and hands that result back; zero asks
// for another attempt. BuildGraphImage goes on to draw only when the result is 1.
int Graph::LayoutGraph(int cx, int cy) {
  m_bLayoutAtSmallestFont = 0;
  const int stackAxis = std::clamp(m_nStackedAxis, 0, kMaxAxes - 1);
  for (int attempt = 0; attempt < kSmallestFontLevel + 8; ++attempt) {
    // The first argument is half a percent of the image width, truncated: a width of 1100 gives 5.
    StartLayoutPass(static_cast<int>(m_nImageWidth * 0.005f), m_nImageWidth, m_nImageHeight, cx, cy);
    SetViewMethodFlags();
    const int stackMethod = m_nPlottingMethodInUse[stackAxis];
    if (PercentMethod(stackMethod)) {
      // A percent table shows the graphed subsets.
      m_nSubsetsToTableInUse = 0;
      m_pSubsetsToTable = m_pSubsetsToGraph;
    }
    // One graphed subset outside the unstacked list is enough to keep the lists as they are.
    // Graphing subsets 2 and 3 with both of them unstacked leaves nothing, and the full list takes
    // over.
    if (StackMethod(stackMethod) && !m_bSubsetScrolling && m_pSubsetsToGraph) {
      bool anyLeft = false;
      for (int i = 0; i < m_pSubsetsToGraph->GetSize() && !anyLeft; ++i)
        anyLeft = !m_naAxisUnstackedSubsets[0].Contains(m_pSubsetsToGraph->GetAt(i));
      if (!anyLeft) {
        // Nothing is left to stack: every subset is shown.
        if (m_nUseCustomSettings && m_naCustomRandomSubsetsToGraph.GetSize() > 0)
          m_naCustomRandomSubsetsToGraph.RemoveAll();
        // Both pointers are aimed at the member list, not at a copy, so graph and table show the
        // same subsets.
        m_pSubsetsToGraph = &m_naSubsetIndex;
        m_pSubsetsToTable = &m_naSubsetIndex;
      }
    }
    const int r = LayoutPass();
    if (r != 0) return r;
  }
  // Thirteen passes in a row asked for a retry. The caller treats -1 like any result other than 1
  // and closes the build without drawing.
  return -1;
}

// Draws the visible value axes and then one point axis. BuildGraphImage calls it with pass 1
// before the data and pass 2 after it, or once with pass 0 after the data when the grid lies in
// front.
void Graph::GraphAxisPass(int pass) {
  const int views = ViewAxisCount();
  for (int k = 0; k < views; ++k) {
    for (int side = 0; side < 2; ++side) {
      const BOOL right = side == 1;
      if (!(right ? m_bRYAxisInView[k] : m_bYAxisInView[k])) continue;
      const bool log = right ? m_bRYAxisDrawLog[k] : m_bYAxisDrawLog[k];
      // The log test comes first, so a log axis takes this route even in a horizontal chart.
      if (log) DrawLogYAxis(k, pass, right);
      else if (m_nHorizontal) DrawHorzValueAxis(pass, right);
      else DrawYAxis(k, pass, right);
    }
  }
  // Date mode wins over the horizontal layout, and tick label settings of 4 and above leave the
  // date axis out.
  if (m_nDateTimeMode) {
    if (m_nXAxisTickLabels < 4) DrawDateXAxis(pass);
  } else if (m_nHorizontal) {
    DrawHorzPointAxis(pass);
  } else {
    DrawXAxis(pass, FALSE, 0);
  }
}

// The action decides how much is rebuilt. 0 does everything, including layout and titles; 1 redoes
// the subset side with data, legend and table; 2 redoes the point side with data, point labels and
// table; from 3 on only the boxes, the mask, axis pass 2 and the annotations over the axes remain.
BOOL Graph::BuildGraphImage(int action, int cx, int cy) {
  BeginImage(&action, &cx, &cy);
  if (action < 2 && m_bSubsetScrolling) BuildPageSubsetList();
  if ((action == 0 || action == 2) && (m_bPointScrolling || m_nUseRandomPointsToGraphInUse >= 1))
    BuildPagePointList();

  // Widened before multiplying, because 70,000 subsets of 40,000 points make 2.8 billion, more
  // than an int holds.
  const long long n = static_cast<long long>(m_pSubsetsToGraph ? m_pSubsetsToGraph->GetSize() : 0) *
                      (m_pPointsToGraph ? m_pPointsToGraph->GetSize() : 0);
  // Held by a smart pointer so that the early return below also restores the cursor.
  std::unique_ptr<CWaitCursor> wait;
  if (n > m_nCursorDataLimit) wait = std::make_unique<CWaitCursor>();

  PrepareTypeBuild(action, n);
  const bool gridFront = m_nGridInFrontInUse != 0;
  const int views = ViewAxisCount();

  // Nothing to draw: the layers opened are closed as they are.
  if (action == 0 && LayoutGraph(cx, cy) != 1) return FinishTypeBuild(action);
  SetLegendSampleKinds();
  // A histogram of several subsets draws its bins as lines, and its legend shows lines.
  if (m_bHistogram && m_pSubsetsToGraph && m_pSubsetsToGraph->GetSize() > 1) m_nLegendSampleKind[0] = 2;

  // 0 shows the graph alone, 1 the table alone and 2 both, which is why the tests below read "not
  // 1" for the graph and "above 0" for the table.
  const int gat = m_nGraphAndTableInUse;
  const bool histogram = m_nPlottingMethodInUse[0] == ZUGPM_HISTOGRAM;
  const CRect plot = m_rectGraphArea;
  const CRect table = m_rectTable;
  if (m_nTableHotSpots && gat > 0 && !histogram)
    m_aDataHotSpots.Add(table.left, table.top, table.right, table.bottom, ZUHS_TABLE, 0, 0);
  if (m_nGraphHotSpot && gat != 1 && !histogram)
    m_aDataHotSpots.Add(plot.left, plot.top, plot.right, plot.bottom, ZUHS_GRAPH, 0, 0);
  ResetOccupiedAreas();
  m_nColorCycle = 0;

  if (gat != 1 && action < 3) {
    DrawShadowedBox(0, plot.left, plot.top, plot.right, plot.bottom);
    const int stackMethod = m_nPlottingMethodInUse[std::clamp(m_nStackedAxis, 0, kMaxAxes - 1)];
    // Limit bands come before the axes and the data so that both are drawn over them.
    if (!m_bHistogram && (m_nLimitBandMode > 0 || m_nLimitBands > 0) && !StackMethod(stackMethod)) DrawLimitBands();
    if (!gridFront) GraphAxisPass(1);
    // The data of each view axis; the annotation passes behind and in front ride with it.
    for (int k = 0; k < views; ++k) PlotSubsets(k);
  }
  MaskOutsideRect(gat == 1 ? table.left : plot.left, gat == 1 ? table.top : plot.top,
                  gat == 1 ? table.right : plot.right, gat == 1 ? table.bottom : plot.bottom);
  if (gat != 1) {
    DrawShadowedBox(4, plot.left, plot.top, plot.right, plot.bottom);
    if (!gridFront) GraphAxisPass(2);
    DrawOverAxes();
  }
  if (action == 0) DrawTitles();
  const bool labelsOk = m_nLabelFontHeight != 0 && m_nLabelFontWidth != 0;
  const bool tableOk = m_nTableTextHeight != 0 && m_nTableTextWidth != 0;
  if (gat != 1) {
    if (action == 0) {
      DrawAxisTitles(FALSE);
      // With the grid in front this single pass replaces passes 1 and 2, and it runs only in a
      // full build.
      if (gridFront) GraphAxisPass(0);
    }
    if (action == 0 && gat == 2 && !m_bLongXAxisTitle && tableOk) DrawTableXAxisTitle();
    if ((action == 0 || action == 2) && labelsOk && !m_nHorizontal && m_nDateTimeMode == 0)
      DrawPointLabels(gat > 0);
    if (action < 2) DrawLegend();
  }
  if (gat > 0) {
    DrawShadowedBox(1, table.left, table.top, table.right, table.bottom);
    if (action == 0 && tableOk) {
      // With the graph shown too the title beside the table is already drawn.
      if (gat == 1 && m_bLongXAxisTitle) DrawAxisTitles(TRUE);
      else if (!m_bLongXAxisTitle && gat == 1) DrawTableXAxisTitle();
    }
    if ((action == 0 || action == 2) && labelsOk && gat == 1 && m_nDateTimeMode == 0) DrawPointLabels(TRUE);
    if (action < 3 && tableOk) DrawDataTable(action == 0);
    DrawShadowedBox(5, table.left, table.top, table.right, table.bottom);
  }
  wait.reset();
  return FinishTypeBuild(action);
}
