// PGraph: reinitialization with the popup menu, its check marks and the popup commands.
#include <zodorodu_host.h>


#include "charts/GraphMenus.h"
#include "charts/PGraph.h"

namespace {

// By command, Windows also searches the submenus, so the top menu's handle is enough for nested
// items. An id that is not in the menu changes nothing.
void Check(HMENU menu, UINT id, bool on) {
  ::CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// Sizes the data arrays, drops the old menus, lets the base class reinitialize and builds the
// popup menu for the current mode. A FALSE leaves the chart without a new menu.
BOOL PGraph::Reinitialize() {
  if (m_nXAxisScaleType == 0) m_nXAxisScaleType = 1;
  if (m_nYAxisScaleType[0] == 0) m_nYAxisScaleType[0] = 1;
  // Counts below 1 are taken as 1, so at least one cell exists. The product is formed in 64 bits:
  // 50000 by 50000 exceeds an int, and the arrays then keep their size.
  const long long n = static_cast<long long>(m_nSubsets < 1 ? 1 : m_nSubsets) * (m_nPoints < 1 ? 1 : m_nPoints);
  if (n <= INT32_MAX) {
    const int cells = static_cast<int>(n);
    try {
      // Only the array of the precision in use is sized, and only when the size differs, so
      // matching data is left untouched.
      if (m_nDoubleYData) {
        if (m_daYData.GetSize() != cells) m_daYData.SetSize(cells);
      } else if (m_faYData.GetSize() != cells) {
        m_faYData.SetSize(cells);
      }
      if (m_nDoubleXData) {
        if (m_daXData.GetSize() != cells) m_daXData.SetSize(cells);
      } else if (m_faXData.GetSize() != cells) {
        m_faXData.SetSize(cells);
      }
    } catch (...) {
      // Failed allocation ends here, before the old menus are destroyed.
      m_bNeedLayout = 0;
      return FALSE;
    }
  }
  // DestroyMenu takes attached submenus with it. The popup menu therefore goes first, and IsMenu
  // then tells which submenu handles below still need freeing.
  if (m_hPopupMenu && ::IsMenu(m_hPopupMenu)) ::DestroyMenu(m_hPopupMenu);
  m_hPopupMenu = 0;
  // Submenus of this type that no popup menu took are freed here rather than lost.
  for (HMENU* sub : {&m_hGridMenu, &m_hPlotMethodMenu}) {
    if (*sub && ::IsMenu(*sub)) ::DestroyMenu(*sub);
    *sub = 0;
  }
  if (!BaseGrph::Reinitialize()) return FALSE;
  // Without a window there is nothing to pop up over, so the missing menu counts as success.
  if (!m_hWnd) return TRUE;

  const bool smith = Mode() == 1;
  m_hGridMenu = CreatePopupMenu();
  const UINT gridTexts[4] = {smith ? 62063u : 62060u, smith ? 62064u : 62061u, smith ? 62065u : 62062u, 62002u};
  // The offset from ZUMC_GRIDBOTH is the m_nGridLines value itself, 0 for both to 3 for none,
  // which OnPopupCommand recovers by subtraction. The order must not change.
  for (UINT i = 0; i < 4; ++i) AppendPopupItem(m_hGridMenu, gridTexts[i], ZUMC_GRIDBOTH + i);

  m_hPopupMenu = CreatePopupMenu();
  AppendStyleSubmenus(m_hPopupMenu);
  // A stacked chart ignores the plotting method, so it is offered neither methods nor shadows,
  // data labels or point marks.
  if (Mode() != 2) {
    if (m_nAllowPlotCustomization) {
      m_hPlotMethodMenu = CreatePopupMenu();
      // Here too the id carries the value: base plus 17 selects plotting method 17. A new method
      // also needs its id in ShowPopupMenu and OnPopupCommand.
      if (m_nAllowPoint) AppendPopupItem(m_hPlotMethodMenu, 62017, ZUMC_PLOTMETHOD + 2);
      if (m_nAllowLine) AppendPopupItem(m_hPlotMethodMenu, 62014, ZUMC_PLOTMETHOD + 0);
      if (m_nAllowStick) AppendPopupItem(m_hPlotMethodMenu, 62053, ZUMC_PLOTMETHOD + 1);
      if (m_nAllowPointsPlusLine)
        AppendPopupItem(m_hPlotMethodMenu, 62027, ZUMC_PLOTMETHOD + 17);
      AppendPopupSubmenu(m_hPopupMenu, m_hPlotMethodMenu, 62036);
    }
    if (m_hDataShadowsMenu) ::DeleteMenu(m_hDataShadowsMenu, ZUMC_SHADOW3D, MF_BYCOMMAND);
    AppendPopupSubmenu(m_hPopupMenu, m_hDataShadowsMenu, 62037);
    if (m_nAllowDataLabels) AppendPopupItem(m_hPopupMenu, 62055, ZUMC_DATALABELS);
    AppendPopupItem(m_hPopupMenu, 62044, ZUMC_MARKDATAPOINTS);
  } else if (m_hViewingStyleMenu) {
    ::DeleteMenu(m_hViewingStyleMenu, ZUMC_VIEWMONOSYMBOL, MF_BYCOMMAND);
  }
  AppendPopupSubmenu(m_hPopupMenu, m_hGridMenu, 62038);
  AppendPopupItem(m_hPopupMenu, smith ? 62067 : 62066, ZUMC_GRIDINFRONT);
  if (m_naAxisUnstackedSubsets[0].GetSize() > 0)
    AppendPopupItem(m_hPopupMenu, 62043, ZUMC_COMPARISONNORMAL);
  if (m_nAllowAnnotationControl) AppendPopupItem(m_hPopupMenu, 62045, ZUMC_ANNOTATIONS);
  if (m_nZoomMode) AppendPopupItem(m_hPopupMenu, 62046, ZUMC_UNDOZOOM);
  AppendPopupTail(m_hPopupMenu);
  // The data-shadows submenu stays out of a stacked polar chart's menu: it goes now.
  if (!MenuHoldsSubmenu(m_hPopupMenu, m_hDataShadowsMenu) && m_hDataShadowsMenu) {
    ::DestroyMenu(m_hDataShadowsMenu);
    // The handle is cleared along with the menu, so no later code meets a destroyed one.
    m_hDataShadowsMenu = 0;
  }
  return TRUE;
}

// Sets the marks from the values in use just before the menu opens, so changes made outside the
// menu show as well. Without a menu the call goes straight to the base class.
int PGraph::ShowPopupMenu(int x, int y) {
  if (HMENU m = m_hPopupMenu) {
    if (Mode() != 2) {
      if (m_nAllowPlotCustomization) {
        // All methods are cleared before the current one is ticked, because Windows does not keep
        // plain check marks exclusive.
        for (UINT id : {ZUMC_PLOTMETHOD + 2u, ZUMC_PLOTMETHOD + 0u, ZUMC_PLOTMETHOD + 1u, ZUMC_PLOTMETHOD + 17u})
          Check(m, id, false);
        Check(m, ZUMC_PLOTMETHOD + static_cast<UINT>(m_nPlottingMethodInUse[0]), true);
      }
      if (m_nAllowDataLabels) Check(m, ZUMC_DATALABELS, m_nIncludeDataLabelsInUse != 0);
      Check(m, ZUMC_MARKDATAPOINTS, m_nMarkDataPointsInUse != 0);
    }
    for (UINT id = ZUMC_GRIDBOTH; id <= ZUMC_GRIDNONE; ++id) Check(m, id, false);
    // The range test keeps an odd grid value from ticking some unrelated command next to the grid
    // ids.
    if (m_nGridLinesInUse >= 0 && m_nGridLinesInUse <= 3) Check(m, ZUMC_GRIDBOTH + m_nGridLinesInUse, true);
    Check(m, ZUMC_GRIDINFRONT, m_nGridInFrontInUse != 0);
    if (m_naAxisUnstackedSubsets[0].GetSize() > 0) Check(m, ZUMC_COMPARISONNORMAL, m_nComparisonsAsNormalInUse != 0);
    Check(m, ZUMC_ANNOTATIONS, m_nShowAnnotationsInUse != 0);
    if (m_nZoomMode) ::EnableMenuItem(m, ZUMC_UNDOZOOM, MF_BYCOMMAND | (m_nZoomed ? MF_ENABLED : MF_GRAYED));
  }
  return RBaseEnt::ShowPopupMenu(x, y);
}

// Applies one menu choice either to the host's property or to the value in use, then saves or
// drops the custom settings and finishes the command. An id that no branch knows still runs
// through that last part.
BOOL PGraph::OnPopupCommand(UINT id) {
  const bool host = m_nCustomizeHostValues != 0;
  const bool undoZoom = m_nZoomMode && id == ZUMC_UNDOZOOM;
  // The new state is the opposite of the value in use even when the host value is written: in use
  // 1 stores 0 in the host's property.
  auto toggle = [&](int& inUse, int& hostValue) { (host ? hostValue : inUse) = inUse ? 0 : 1; };
  if (undoZoom) {
    m_nZoomed = 0;
  } else if (id == ZUMC_PLOTMETHOD || id == ZUMC_PLOTMETHOD + 1 || id == ZUMC_PLOTMETHOD + 2 ||
             id == ZUMC_PLOTMETHOD + 17) {
    const int method = static_cast<int>(id - ZUMC_PLOTMETHOD);
    // When PickMenuValue declines the choice, the command counts as handled, but nothing is saved
    // and FinishPopupCommand is not called.
    if (!PickMenuValue(host, method, m_nPlottingMethod[0], m_nPlottingMethodInUse[0])) return TRUE;
  } else if (id >= ZUMC_GRIDBOTH && id <= ZUMC_GRIDNONE) {
    const int grid = static_cast<int>(id - ZUMC_GRIDBOTH);
    if (!PickMenuValue(host, grid, m_nGridLines, m_nGridLinesInUse)) return TRUE;
  } else if (id == ZUMC_GRIDINFRONT) {
    toggle(m_nGridInFrontInUse, m_nGridInFront);
  } else if (id == ZUMC_DATALABELS) {
    toggle(m_nIncludeDataLabelsInUse, m_nIncludeDataLabels);
  } else if (id == ZUMC_COMPARISONNORMAL) {
    toggle(m_nComparisonsAsNormalInUse, m_nComparisonsAsNormal);
  } else if (id == ZUMC_MARKDATAPOINTS) {
    toggle(m_nMarkDataPointsInUse, m_nMarkDataPoints);
  }
  if (host) {
    // With the choice stored in the host's property, custom settings must no longer override it.
    m_nUseCustomSettings = 0;
  } else {
    m_nCustomPlottingMethod[0] = m_nPlottingMethodInUse[0];
    m_nCustomComparisonPlottingMethod[0] = m_nComparisonPlottingMethodInUse[0];
    zu::charts::KeepMenuSettingsAsCustom(*this);
    m_nCustomReservedSetting = m_nAnnotationStyleInUse;
    // The random subset list is copied only when custom settings are first switched on, so this
    // test has to come before the flag is set.
    if (!m_nUseCustomSettings) m_naCustomRandomSubsetsToGraph.Copy(m_naRandomSubsetsToGraph);
    m_nUseCustomSettings = 1;
    m_nCustomSettingsSaved = 1;
  }
  FinishPopupCommand(undoZoom ? ZUWN_UNDOZOOM : ZUWN_POPUPCOMMAND);
  return TRUE;
}
