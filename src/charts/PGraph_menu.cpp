// PGraph: reinitialization with the popup menu, its check marks and the popup commands.
#include <zodorodu_host.h>

#include <string>

#include "charts/PGraph.h"
#include "resources/resources.h"

namespace {

std::string MenuText(UINT id) {
  std::string text = zu::resources::Text(id);
  if (text.size() > 80) text.resize(80);
  return text;
}

void AppendSub(HMENU popup, HMENU sub, UINT textId) {
  if (popup && sub) AppendMenu(popup, MF_POPUP | MF_STRING, static_cast<UINT_PTR>(sub), MenuText(textId).c_str());
}

bool Held(HMENU popup, HMENU sub) {
  if (!popup || !sub || !::IsMenu(popup)) return false;
  const int n = ::GetMenuItemCount(popup);
  for (int i = 0; i < n; ++i)
    if (::GetSubMenu(popup, i) == sub) return true;
  return false;
}

void Check(HMENU menu, UINT id, bool on) {
  ::CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

BOOL PGraph::Reinitialize() {
  if (m_nXAxisScaleType == 0) m_nXAxisScaleType = 1;
  if (m_nYAxisScaleType[0] == 0) m_nYAxisScaleType[0] = 1;
  const long long n = static_cast<long long>(m_nSubsets < 1 ? 1 : m_nSubsets) * (m_nPoints < 1 ? 1 : m_nPoints);
  if (n <= INT32_MAX) {
    const int cells = static_cast<int>(n);
    try {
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
      m_bNeedLayout = 0;
      return FALSE;
    }
  }
  if (m_hPopupMenu && ::IsMenu(m_hPopupMenu)) ::DestroyMenu(m_hPopupMenu);
  m_hPopupMenu = 0;
  // Submenus of this type that no popup menu took are freed here rather than lost.
  for (HMENU* sub : {&m_hGridMenu, &m_hPlotMethodMenu}) {
    if (*sub && ::IsMenu(*sub)) ::DestroyMenu(*sub);
    *sub = 0;
  }
  if (!BaseGrph::Reinitialize()) return FALSE;
  if (!m_hWnd) return TRUE;

  const bool smith = Mode() == 1;
  m_hGridMenu = CreatePopupMenu();
  const UINT gridTexts[4] = {smith ? 62063u : 62060u, smith ? 62064u : 62061u, smith ? 62065u : 62062u, 62002u};
  for (UINT i = 0; i < 4; ++i) AppendMenu(m_hGridMenu, MF_STRING, ZUMC_GRIDBOTH + i, MenuText(gridTexts[i]).c_str());

  m_hPopupMenu = CreatePopupMenu();
  AppendSub(m_hPopupMenu, m_hViewingStyleMenu, 62011);
  AppendSub(m_hPopupMenu, m_hFontSizeMenu, 62012);
  AppendSub(m_hPopupMenu, m_hPrecisionMenu, 62013);
  if (Mode() != 2) {
    if (m_nAllowPlotCustomization) {
      m_hPlotMethodMenu = CreatePopupMenu();
      if (m_nAllowPoint) AppendMenu(m_hPlotMethodMenu, MF_STRING, ZUMC_PLOTMETHOD + 2, MenuText(62017).c_str());
      if (m_nAllowLine) AppendMenu(m_hPlotMethodMenu, MF_STRING, ZUMC_PLOTMETHOD + 0, MenuText(62014).c_str());
      if (m_nAllowStick) AppendMenu(m_hPlotMethodMenu, MF_STRING, ZUMC_PLOTMETHOD + 1, MenuText(62053).c_str());
      if (m_nAllowPointsPlusLine)
        AppendMenu(m_hPlotMethodMenu, MF_STRING, ZUMC_PLOTMETHOD + 17, MenuText(62027).c_str());
      AppendSub(m_hPopupMenu, m_hPlotMethodMenu, 62036);
    }
    if (m_hDataShadowsMenu) ::DeleteMenu(m_hDataShadowsMenu, ZUMC_SHADOW3D, MF_BYCOMMAND);
    AppendSub(m_hPopupMenu, m_hDataShadowsMenu, 62037);
    if (m_nAllowDataLabels) AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_DATALABELS, MenuText(62055).c_str());
    AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_MARKDATAPOINTS, MenuText(62044).c_str());
  } else if (m_hViewingStyleMenu) {
    ::DeleteMenu(m_hViewingStyleMenu, ZUMC_VIEWMONOSYMBOL, MF_BYCOMMAND);
  }
  AppendSub(m_hPopupMenu, m_hGridMenu, 62038);
  AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_GRIDINFRONT, MenuText(smith ? 62067 : 62066).c_str());
  if (m_naAxisUnstackedSubsets[0].GetSize() > 0)
    AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_COMPARISONNORMAL, MenuText(62043).c_str());
  if (m_nAllowAnnotationControl) AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_ANNOTATIONS, MenuText(62045).c_str());
  if (m_nZoomMode) AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_UNDOZOOM, MenuText(62046).c_str());
  AppendMenu(m_hPopupMenu, MF_SEPARATOR, 0, nullptr);
  if (m_nAllowMaximize) AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_MAXIMIZE, MenuText(62047).c_str());
  if (m_nAllowCustomization) AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_CUSTOMIZEDIALOG, MenuText(62048).c_str());
  if (m_nAllowExport) AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_EXPORTDIALOG, MenuText(62049).c_str());
  if (!m_nNoHelp) {
    AppendMenu(m_hPopupMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m_hPopupMenu, MF_STRING, ZUMC_HELP, MenuText(62050).c_str());
  }
  // The data-shadows submenu stays out of a stacked polar chart's menu: it goes now.
  if (!Held(m_hPopupMenu, m_hDataShadowsMenu) && m_hDataShadowsMenu) {
    ::DestroyMenu(m_hDataShadowsMenu);
    m_hDataShadowsMenu = 0;
  }
  return TRUE;
}

int PGraph::ShowPopupMenu(int x, int y) {
  if (HMENU m = m_hPopupMenu) {
    if (Mode() != 2) {
      if (m_nAllowPlotCustomization) {
        for (UINT id : {ZUMC_PLOTMETHOD + 2u, ZUMC_PLOTMETHOD + 0u, ZUMC_PLOTMETHOD + 1u, ZUMC_PLOTMETHOD + 17u})
          Check(m, id, false);
        Check(m, ZUMC_PLOTMETHOD + static_cast<UINT>(m_nPlottingMethodInUse[0]), true);
      }
      if (m_nAllowDataLabels) Check(m, ZUMC_DATALABELS, m_nIncludeDataLabelsInUse != 0);
      Check(m, ZUMC_MARKDATAPOINTS, m_nMarkDataPointsInUse != 0);
    }
    for (UINT id = ZUMC_GRIDBOTH; id <= ZUMC_GRIDNONE; ++id) Check(m, id, false);
    if (m_nGridLinesInUse >= 0 && m_nGridLinesInUse <= 3) Check(m, ZUMC_GRIDBOTH + m_nGridLinesInUse, true);
    Check(m, ZUMC_GRIDINFRONT, m_nGridInFrontInUse != 0);
    if (m_naAxisUnstackedSubsets[0].GetSize() > 0) Check(m, ZUMC_COMPARISONNORMAL, m_nComparisonsAsNormalInUse != 0);
    Check(m, ZUMC_ANNOTATIONS, m_nShowAnnotationsInUse != 0);
    if (m_nZoomMode) ::EnableMenuItem(m, ZUMC_UNDOZOOM, MF_BYCOMMAND | (m_nZoomed ? MF_ENABLED : MF_GRAYED));
  }
  return RBaseEnt::ShowPopupMenu(x, y);
}

BOOL PGraph::OnPopupCommand(UINT id) {
  const bool host = m_nCustomizeHostValues != 0;
  const bool undoZoom = m_nZoomMode && id == ZUMC_UNDOZOOM;
  auto toggle = [&](int& inUse, int& hostValue) { (host ? hostValue : inUse) = inUse ? 0 : 1; };
  if (undoZoom) {
    m_nZoomed = 0;
  } else if (id == ZUMC_PLOTMETHOD || id == ZUMC_PLOTMETHOD + 1 || id == ZUMC_PLOTMETHOD + 2 ||
             id == ZUMC_PLOTMETHOD + 17) {
    const int method = static_cast<int>(id - ZUMC_PLOTMETHOD);
    if (method == m_nPlottingMethodInUse[0]) return TRUE;
    (host ? m_nPlottingMethod[0] : m_nPlottingMethodInUse[0]) = method;
  } else if (id >= ZUMC_GRIDBOTH && id <= ZUMC_GRIDNONE) {
    const int grid = static_cast<int>(id - ZUMC_GRIDBOTH);
    if (grid == m_nGridLinesInUse) return TRUE;
    (host ? m_nGridLines : m_nGridLinesInUse) = grid;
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
    m_nUseCustomSettings = 0;
  } else {
    m_nCustomPlottingMethod[0] = m_nPlottingMethodInUse[0];
    m_nCustomComparisonPlottingMethod[0] = m_nComparisonPlottingMethodInUse[0];
    m_nCustomGridLines = m_nGridLinesInUse;
    m_nCustomGridInFront = m_nGridInFrontInUse;
    m_nCustomIncludeDataLabels = m_nIncludeDataLabelsInUse;
    m_nCustomComparisonsAsNormal = m_nComparisonsAsNormalInUse;
    m_nCustomMarkDataPoints = m_nMarkDataPointsInUse;
    m_nCustomShowAnnotations = m_nShowAnnotationsInUse;
    m_nCustomReservedSetting = m_nAnnotationStyleInUse;
    if (!m_nUseCustomSettings) m_naCustomRandomSubsetsToGraph.Copy(m_naRandomSubsetsToGraph);
    m_nUseCustomSettings = 1;
    m_nCustomSettingsSaved = 1;
  }
  m_nCustomized = 1;
  ReinitializeCustoms();
  ResetImage(ZURI_TOTAL, 0, 0);
  InvalidateView();
  Notify(undoZoom ? ZUWN_UNDOZOOM : ZUWN_POPUPCOMMAND);
  return TRUE;
}
