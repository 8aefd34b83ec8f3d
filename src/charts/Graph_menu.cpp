// Graph: reinitialization with its popup menu, the check marks, the menu commands and the
// data-cursor steps.
#include <zodorodu_host.h>

#include "charts/Graph.h"
#include "charts/GraphMenus.h"

using namespace zu::charts;

// Sizes the Y data to the current counts, then replaces the popup menus. It fails only when the
// base class does.
BOOL Graph::Reinitialize() {
  // The product is taken in 64 bits, since subsets times points can exceed an int.
  ResizeData(m_faYData, m_daYData, m_nDoubleYData != 0, static_cast<long long>(m_nSubsets) * m_nPoints);
  // The old menus go first, because the handles are overwritten below and the former menus could
  // no longer be freed.
  DestroyChartMenus(m_hPopupMenu, {&m_hPlotMethodMenu, &m_hGridMenu, &m_hGraphTableMenu, &m_hTableSubsetsMenu,
                                   &m_hLabelOrientationMenu});
  if (!BaseGrph::Reinitialize()) return FALSE;
  // Without a window there is nothing to attach a menu to, and the call still succeeds with the
  // data resized.
  if (!m_hWnd) return TRUE;

  m_hGridMenu = MakeGridMenu();
  if (m_nAllowTable) {
    m_hGraphTableMenu = ::CreatePopupMenu();
    AppendItem(m_hGraphTableMenu, 62003, ZUMC_SHOWGRAPH);
    AppendItem(m_hGraphTableMenu, 62004, ZUMC_SHOWTABLE);
    AppendItem(m_hGraphTableMenu, 62005, ZUMC_SHOWGRAPHTABLE);
  }
  m_hLabelOrientationMenu = ::CreatePopupMenu();
  AppendItem(m_hLabelOrientationMenu, 62006, ZUMC_LABELAUTO);
  AppendItem(m_hLabelOrientationMenu, 62007, ZUMC_LABELVERTICAL);
  AppendItem(m_hLabelOrientationMenu, 62008, ZUMC_LABELHORIZONTAL);
  AppendItem(m_hLabelOrientationMenu, 0, ZUMC_LABELSLANTED, "Slanted");
  if (m_nAllowTable) {
    m_hTableSubsetsMenu = ::CreatePopupMenu();
    AppendItem(m_hTableSubsetsMenu, 62009, ZUMC_TABLEGRAPHEDSUBSETS);
    AppendItem(m_hTableSubsetsMenu, 62010, ZUMC_TABLEALLSUBSETS);
  }

  m_hPopupMenu = ::CreatePopupMenu();
  AppendStyleSubmenus(m_hPopupMenu);
  if (HasMethodMenu()) {
    HMENU m = m_hPlotMethodMenu = ::CreatePopupMenu();
    auto item = [m](bool allowed, UINT text, int code) { AppendMethodItem(m, allowed, text, code); };
    item(m_nAllowLine, 62014, ZUGPM_LINE);
    item(m_nAllowStep, 62138, ZUGPM_STEP);
    item(m_nAllowBar, 62015, ZUGPM_BAR);
    item(m_nAllowHorzBar, 62016, ZUGPM_HORZBAR);
    // The horizontal percent form is refused when the stacked data has negative values. The
    // vertical group below is stricter and then keeps only the stacked bar.
    if (m_nAllowHorzBarStacked) {
      item(true, 62134, ZUGPM_HORZBARSTACKED);
      item(!(m_nStackedHasNegatives || m_bStackedNegative), 62135, ZUGPM_HORZBARSTACKEDPERCENT);
    }
    item(m_nAllowPoint, 62017, ZUGPM_POINT);
    item(m_nAllowArea, 62018, ZUGPM_AREA);
    if (!m_nNoStackedData) {
      item(true, 62019, ZUGPM_BARSTACKED);
      if (!(m_nStackedHasNegatives || m_bStackedNegative)) {
        item(true, 62020, ZUGPM_BARSTACKEDPERCENT);
        item(true, 62021, ZUGPM_AREASTACKED);
        item(true, 62022, ZUGPM_AREASTACKEDPERCENT);
      }
    }
    item(m_nAllowBestFitLine, 62023, ZUGPM_POINTSPLUSBFL);
    item(m_nAllowBestFitLineII, 62024, ZUGPM_POINTSPLUSBFLII);
    item(m_nAllowBestFitCurve, 62025, ZUGPM_POINTSPLUSBFC);
    item(m_nAllowBestFitCurveII, 62026, ZUGPM_POINTSPLUSBFCII);
    item(m_nAllowPointsPlusLine, 62027, ZUGPM_POINTSPLUSLINE);
    item(m_nAllowPointsPlusSpline, 62028, ZUGPM_POINTSPLUSSPLINE);
    item(m_nAllowSpline, 62029, ZUGPM_SPLINE);
    item(m_nAllowHistogram, 62030, ZUGPM_HISTOGRAM);
    item(m_nAllowRibbon, 62144, ZUGPM_RIBBON);
    AppendMethodTail(*this, m_hPopupMenu, m);
  }
  AppendShadowsAndGrid(*this, m_hPopupMenu, m_hGridMenu);
  if (m_nAllowTable) {
    AppendPopupSubmenu(m_hPopupMenu, m_hGraphTableMenu, 62040);
    AppendPopupSubmenu(m_hPopupMenu, m_hTableSubsetsMenu, 62041);
  }
  AppendPopupSubmenu(m_hPopupMenu, m_hLabelOrientationMenu, 62042);
  AppendMarkItems(*this, m_hPopupMenu);
  AppendPopupTail(m_hPopupMenu);
  return TRUE;
}

// The method menu appears only for a single axis group, as a command from it changes the method of
// axis 0 alone.
bool Graph::HasMethodMenu() const { return m_nAllowPlotCustomization && m_naMultiAxesSubsets.GetSize() == 1; }

// Rebuilds the check marks from the values in use at every opening, so commands need not touch the
// menus. The first item of each group stands for value 0.
int Graph::ShowPopupMenu(int x, int y) {
  CheckSharedItems(*this, m_hPopupMenu, m_hPlotMethodMenu, m_hGridMenu);
  UncheckAll(m_hGraphTableMenu);
  CheckValue(m_hGraphTableMenu, ZUMC_SHOWGRAPH, m_nGraphAndTableInUse);
  UncheckAll(m_hTableSubsetsMenu);
  CheckValue(m_hTableSubsetsMenu, ZUMC_TABLEGRAPHEDSUBSETS, m_nSubsetsToTableInUse);
  UncheckAll(m_hLabelOrientationMenu);
  CheckValue(m_hLabelOrientationMenu, ZUMC_LABELAUTO, m_nPointLabelOrientationInUse);
  return RBaseEnt::ShowPopupMenu(x, y);
}

// Applies a menu choice to the value in use, copies the values in use to the host's or the end
// user's fields, and lets FinishPopupCommand complete the work with a notification code. Undoing a
// zoom is dealt with first and stores none of those values.
BOOL Graph::OnPopupCommand(UINT id) {
  if (m_nZoomMode && id == ZUMC_UNDOZOOM) {
    m_nZoomed = 0;
    // With a zoom style set the host is only notified, and the point range stays as it is.
    if (m_nZoomStyle) {
      Notify(ZUWN_UNDOZOOM);
      return TRUE;
    }
    // Only zoom modes 1 and 3 bring back the saved scroll position and point counts.
    if (m_nZoomMode == 1 || m_nZoomMode == 3) {
      m_nPointScrollPos = m_nSavedPointScrollPos;
      m_nPointsToGraph = m_nSavedPointsToGraph;
      m_nCustomPointsToGraph = m_nSavedCustomPointsToGraph;
    }
    m_nCustomSettingsSaved = 1;
    FinishPopupCommand(ZUWN_UNDOZOOM);
    return TRUE;
  }

  // Maps a run of consecutive command ids onto 0, 1, 2 and so on. The result is 0 when the id lies
  // outside the run, -1 when the value was already set and 1 when it changed; the first id plus 2
  // stores 2.
  auto select = [id](UINT first, UINT last, int& field) {
    if (id < first || id > last) return 0;
    const int value = static_cast<int>(id - first);
    if (field == value) return -1;
    field = value;
    return 1;
  };
  int r = 0;
  // The first group that claims the id stops the search, so one command changes one of these
  // fields at most.
  if (!r) r = select(ZUMC_PLOTMETHOD, ZUMC_PLOTMETHOD + ZUGPM_RIBBON, m_nPlottingMethodInUse[0]);
  if (!r) r = select(ZUMC_GRIDBOTH, ZUMC_GRIDNONE, m_nGridLinesInUse);
  if (!r) r = select(ZUMC_SHOWGRAPH, ZUMC_SHOWGRAPHTABLE, m_nGraphAndTableInUse);
  if (!r) r = select(ZUMC_TABLEGRAPHEDSUBSETS, ZUMC_TABLEALLSUBSETS, m_nSubsetsToTableInUse);
  if (!r) r = select(ZUMC_LABELAUTO, ZUMC_LABELSLANTED, m_nPointLabelOrientationInUse);
  // Choosing the item already checked counts as handled, but nothing is stored and no notification
  // follows.
  if (r < 0) return TRUE;
  if (id == ZUMC_COMPARISONNORMAL) m_nComparisonsAsNormalInUse = m_nComparisonsAsNormalInUse ? 0 : 1;
  if (id == ZUMC_GRIDINFRONT) m_nGridInFrontInUse = m_nGridInFrontInUse ? 0 : 1;
  if (id == ZUMC_MARKDATAPOINTS) m_nMarkDataPointsInUse = m_nMarkDataPointsInUse ? 0 : 1;

  // The values in effect become the host values or the end user's copies.
  const bool host = m_nCustomizeHostValues != 0;
  // The end user's first change starts from the host's random lists. This must happen before
  // m_nUseCustomSettings is set below, or the custom lists would take over with whatever they
  // held.
  if (!host && !m_nUseCustomSettings) {
    m_naCustomRandomSubsetsToGraph.Copy(m_naRandomSubsetsToGraph);
    m_naCustomRandomPointsToGraph.Copy(m_naRandomPointsToGraph);
  }
  // Picks the destination by reference, so exactly one of the two fields is written and the other
  // keeps its value.
  auto put = [host](int inUse, int& hostField, int& customField) { (host ? hostField : customField) = inUse; };
  // All axes are stored, not just the one changed, so the chosen side holds a complete set.
  for (int a = 0; a < kMaxAxes; ++a) {
    put(m_nPlottingMethodInUse[a], m_nPlottingMethod[a], m_nCustomPlottingMethod[a]);
    put(m_nComparisonPlottingMethodInUse[a], m_nComparisonPlottingMethod[a], m_nCustomComparisonPlottingMethod[a]);
  }
  put(m_nGridLinesInUse, m_nGridLines, m_nCustomGridLines);
  put(m_nGridInFrontInUse, m_nGridInFront, m_nCustomGridInFront);
  put(m_nComparisonsAsNormalInUse, m_nComparisonsAsNormal, m_nCustomComparisonsAsNormal);
  put(m_nUseRandomPointsToGraphInUse, m_nUseRandomPointsToGraph, m_nCustomUseRandomPointsToGraph);
  put(m_nPointsToGraphInUse, m_nPointsToGraph, m_nCustomPointsToGraph);
  put(m_nPointLabelOrientationInUse, m_nPointLabelOrientation, m_nCustomPointLabelOrientation);
  put(m_nGraphAndTableInUse, m_nGraphAndTable, m_nCustomGraphAndTable);
  put(m_nSubsetsToTableInUse, m_nSubsetsToTable, m_nCustomSubsetsToTable);
  put(m_nMarkDataPointsInUse, m_nMarkDataPoints, m_nCustomMarkDataPoints);
  put(m_nShowAnnotationsInUse, m_nShowAnnotations, m_nCustomShowAnnotations);
  // Storing into the host's fields switches the custom copies off; storing into the custom ones
  // switches them on and marks them as saved.
  if (host) {
    m_nUseCustomSettings = 0;
  } else {
    m_nUseCustomSettings = 1;
    m_nCustomSettingsSaved = 1;
  }

  FinishPopupCommand(ZUWN_POPUPCOMMAND);
  return TRUE;
}

// Lets the base class move the cursor, then scrolls the chart if the cursor's point has left the
// shown range, and redraws the cursor last.
void Graph::MoveCursor(int action) {
  if (m_nCursorMode == 0) return;
  BaseGrph::MoveCursor(action);
  const int mode = m_nCursorMode;
  TakeCursorStep(true);

  if (mode >= 1 && mode <= 4 && m_pPointsToGraph && m_pPointsToGraph->GetSize() > 0) {
    const int first = static_cast<int>(m_pPointsToGraph->GetAt(0));
    const int last = static_cast<int>(m_pPointsToGraph->GetAt(m_pPointsToGraph->GetSize() - 1));
    int pos = -1;
    // Works out a one-based scroll position that just brings the point into view. With points 0 to
    // 9 shown, moving to point 10 gives 10 - 10 + 2 = 2; with point 5 first, moving back to 4
    // gives 5. Inside the range pos stays -1 and nothing scrolls.
    if (m_nCursorPoint2 > last) pos = m_nCursorPoint2 - m_nPointsToGraphInUse + 2;
    else if (m_nCursorPoint2 < first) pos = m_nCursorPoint2 + 1;
    if (pos >= 0) {
      // Raised only around the scroll call, and only for a horizontal chart.
      m_bCursorScroll = m_nHorizontal ? 1 : 0;
      ScrollChart(*this, pos);
      m_bCursorScroll = 0;
    }
  }
  DrawCursor(0, 1);
}
