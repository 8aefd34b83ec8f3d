// SGraph: reinitialization with its popup menu, the check marks, the menu commands and the
// data-cursor steps that keep the cursor inside the zoomed X window.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>

#include "charts/GraphMenus.h"
#include "charts/SGraph.h"

using namespace zu::charts;

namespace {


// The method codes an SGraph offers in its menu and accepts as commands.
bool SGraphMethod(int code) {
  // The command handler passes in a menu id less ZUMC_PLOTMETHOD, which may be any number, so a
  // code not listed here is refused.
  switch (code) {
    case ZUGPM_LINE: case ZUGPM_BAR: case ZUGPM_POINT: case ZUGPM_AREA: case 4 /* stick */:
    case ZUGPM_POINTSPLUSBFL: case ZUGPM_HIGHLOW: case ZUGPM_BUBBLE: case ZUGPM_POINTSPLUSBFC:
    case ZUGPM_POINTSPLUSSPLINE: case ZUGPM_SPLINE: case ZUGPM_POINTSPLUSLINE: case ZUGPM_STEP:
    case ZUGPM_RIBBON: case ZUGPM_CONTOURLINES: case ZUGPM_CONTOURCOLORS:
      return true;
    default:
      return false;
  }
}

}  // namespace

BOOL SGraph::Reinitialize() {
  const long long n = static_cast<long long>(m_nSubsets) * m_nPoints;
  ResizeData(m_faYData, m_daYData, m_nDoubleYData != 0, n);
  // Without any X data the engine counts points along X; that choice is kept reachable.
  if ((m_nDoubleXData ? m_daXData.GetSize() : m_faXData.GetSize()) > 0)
    ResizeData(m_faXData, m_daXData, m_nDoubleXData != 0, n);
  // The old menus go before the base class runs. Without a window the method then returns TRUE
  // with no menus built, so they exist only for a chart that has a window.
  DestroyChartMenus(m_hPopupMenu, {&m_hPlotMethodMenu, &m_hGridMenu});
  if (!BaseGrph::Reinitialize()) return FALSE;
  if (!m_hWnd) return TRUE;

  m_hGridMenu = MakeGridMenu();

  m_hPopupMenu = ::CreatePopupMenu();
  AppendStyleSubmenus(m_hPopupMenu);
  if (HasMethodMenu()) {
    HMENU m = m_hPlotMethodMenu = ::CreatePopupMenu();
    auto item = [m](bool allowed, UINT text, int code) { AppendMethodItem(m, allowed, text, code); };
    item(m_nAllowPoint, 62017, ZUGPM_POINT);
    item(m_nAllowLine, 62014, ZUGPM_LINE);
    item(m_nAllowStep, 62138, ZUGPM_STEP);
    item(m_nAllowBar, 62015, ZUGPM_BAR);
    item(m_nAllowArea, 62018, ZUGPM_AREA);
    item(m_nAllowStick, 62053, 4);
    item(m_nAllowBestFitLine, 62023, ZUGPM_POINTSPLUSBFL);
    item(m_nAllowBestFitCurve, 62025, ZUGPM_POINTSPLUSBFC);
    item(m_nAllowPointsPlusLine, 62027, ZUGPM_POINTSPLUSLINE);
    item(m_nAllowPointsPlusSpline, 62028, ZUGPM_POINTSPLUSSPLINE);
    item(m_nAllowSpline, 62029, ZUGPM_SPLINE);
    item(m_nAllowBubble, 62054, ZUGPM_BUBBLE);
    item(m_nAllowRibbon, 62144, ZUGPM_RIBBON);
    item(m_nAllowContourLines, 62145, ZUGPM_CONTOURLINES);
    item(m_nAllowContourColors, 62146, ZUGPM_CONTOURCOLORS);
    AppendMethodTail(*this, m_hPopupMenu, m);
  }
  AppendShadowsAndGrid(*this, m_hPopupMenu, m_hGridMenu);
  if (m_nAllowDataLabels) AppendItem(m_hPopupMenu, 62055, ZUMC_DATALABELS);
  AppendMarkItems(*this, m_hPopupMenu);
  AppendPopupTail(m_hPopupMenu);
  return TRUE;
}

// The method commands write entry 0 of the plotting methods only, so the submenu is offered just
// when there is a single multi-axes entry.
bool SGraph::HasMethodMenu() const { return m_nAllowPlotCustomization && m_naMultiAxesSubsets.GetSize() == 1; }

int SGraph::ShowPopupMenu(int x, int y) {
  CheckSharedItems(*this, m_hPopupMenu, m_hPlotMethodMenu, m_hGridMenu);
  ::CheckMenuItem(m_hPopupMenu, ZUMC_DATALABELS, MF_BYCOMMAND | (m_nIncludeDataLabelsInUse ? MF_CHECKED : MF_UNCHECKED));
  return RBaseEnt::ShowPopupMenu(x, y);
}

BOOL SGraph::OnPopupCommand(UINT id) {
  if (m_nZoomMode && id == ZUMC_UNDOZOOM) {
    m_nZoomed = 0;
    // With a zoom style set, the host is notified and the command ends here, without marking
    // custom settings as saved or calling FinishPopupCommand.
    if (m_nZoomStyle) {
      Notify(ZUWN_UNDOZOOM);
      return TRUE;
    }
    m_nCustomSettingsSaved = 1;
    FinishPopupCommand(ZUWN_UNDOZOOM);
    return TRUE;
  }

  // The target is the value in effect, or the host value when the host's values are edited.
  const bool host = m_nCustomizeHostValues != 0;
  const int method = static_cast<int>(id) - static_cast<int>(ZUMC_PLOTMETHOD);
  if (id >= ZUMC_PLOTMETHOD && SGraphMethod(method)) {
    // A false answer from PickMenuValue ends the command before any setting is kept or announced.
    // The grid branch works the same way.
    if (!PickMenuValue(host, method, m_nPlottingMethod[0], m_nPlottingMethodInUse[0])) return TRUE;
  } else if (id >= ZUMC_GRIDBOTH && id <= ZUMC_GRIDNONE) {
    const int grid = static_cast<int>(id - ZUMC_GRIDBOTH);
    if (!PickMenuValue(host, grid, m_nGridLines, m_nGridLinesInUse)) return TRUE;
  } else {
    // The new value is the opposite of the one in effect, even when the host field is written:
    // with 1 in use, the host field becomes 0 whatever it held before.
    auto toggle = [host](int inUse, int& hostField, int& inUseField) { (host ? hostField : inUseField) = inUse ? 0 : 1; };
    if (id == ZUMC_GRIDINFRONT) toggle(m_nGridInFrontInUse, m_nGridInFront, m_nGridInFrontInUse);
    if (id == ZUMC_DATALABELS) toggle(m_nIncludeDataLabelsInUse, m_nIncludeDataLabels, m_nIncludeDataLabelsInUse);
    if (id == ZUMC_COMPARISONNORMAL)
      toggle(m_nComparisonsAsNormalInUse, m_nComparisonsAsNormal, m_nComparisonsAsNormalInUse);
    if (id == ZUMC_MARKDATAPOINTS) toggle(m_nMarkDataPointsInUse, m_nMarkDataPoints, m_nMarkDataPointsInUse);
  }

  if (host) {
    m_nUseCustomSettings = 0;
  } else {
    // The host's random subset list is copied only on the step into custom settings; once they are
    // in use, a further command leaves the custom list as it is.
    if (!m_nUseCustomSettings) m_naCustomRandomSubsetsToGraph.Copy(m_naRandomSubsetsToGraph);
    for (int a = 0; a < kMaxAxes; ++a) {
      m_nCustomPlottingMethod[a] = m_nPlottingMethodInUse[a];
      m_nCustomComparisonPlottingMethod[a] = m_nComparisonPlottingMethodInUse[a];
    }
    KeepMenuSettingsAsCustom(*this);
    m_nUseCustomSettings = 1;
    m_nCustomSettingsSaved = 1;
  }
  FinishPopupCommand(ZUWN_POPUPCOMMAND);
  return TRUE;
}

// Answers the scroll position, 0 to 30000, that brings x into view, or -1 when x is already
// visible or no position can be worked out. With a range of 0 to 100, a zoom width of 20 and a
// view of 40 to 60, w is 600; x = 30 gives 30 / 80 * 30000 - 600 = 10650, and x = 70 gives 50 / 80
// * 30000 + 600 = 19350.
int SGraph::CursorScrollPosition(double x) const {
  if (m_bXAxisLog) {
    // Written as a negated test so that NaN is refused along with zero and negative values, which
    // have no logarithm.
    if (!(x > 0.0)) return -1;
    x = std::log10(x);
  }
  const double R = m_dXAxisRangeMax - m_dXAxisRangeMin;
  const double Z = m_dXAxisZoomMax - m_dXAxisZoomMin;
  // R - Z is the divisor below, so a zoom window as wide as the whole range ends here: there is
  // nothing to scroll.
  if (!std::isfinite(x) || !std::isfinite(R) || !std::isfinite(Z) || !(R > 0.0) || !(R - Z > 0.0)) return -1;
  const int w = static_cast<int>(Z / R * 3000.0);
  double pos;
  if (x < m_dXAxisViewMin) pos = (x - m_dXAxisRangeMin) / (R - Z) * 30000.0 - w;
  else if (x > m_dXAxisViewMax) pos = (x - m_dXAxisRangeMin - Z) / (R - Z) * 30000.0 + w;
  else return -1;
  if (!std::isfinite(pos)) return -1;
  // Clamped before the cast, because the margin w can push the result past either end: in the
  // example above, x = 1 gives 375 - 600 = -225, which becomes 0.
  return static_cast<int>(std::clamp(pos, 0.0, 30000.0));
}

void SGraph::MoveCursor(int action) {
  if (m_nCursorMode == 0) return;
  BaseGrph::MoveCursor(action);
  // Read after the base class has moved the cursor, so a mode changed there is respected.
  const int mode = m_nCursorMode;
  TakeCursorStep(false);

  if (mode >= 1 && mode <= 4) {
    // Mode 4 takes its X value from subset 0, whichever subset the cursor is on.
    const int subset = mode == 4 ? 0 : m_nCursorSubset;
    const double x = XValueAt(CellIndex(subset, m_nCursorPoint));
    const int pos = CursorScrollPosition(x);
    if (pos >= 0) ScrollChart(*this, pos);
  }
  // Drawn last, so that the cursor appears on the chart as it stands after scrolling.
  DrawCursor(0, 1);
}
