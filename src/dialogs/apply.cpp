/*
 * Turns the settings a chart is working with into the end user's own set, then makes the chart
 * show them. ApplyChange picks the set: in host mode it switches the end user's set off, otherwise
 * EndUserSnapshot copies the working values over and switches it on. The snapshot copies the base
 * settings first, then those of the chart's family, and sets its flags last. Redraw then has the
 * picture made again and the view repainted.
 */
#include "dialogs/apply.h"

#include <zodorodu.h>

#include "charts/PieChart.h"
#include "chartbase/RBaseEnt.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"

namespace zu::dialogs {

namespace {

// The settings every family keeps in the chart base.
void SnapshotBase(RBaseEnt& c, bool tables) {
  c.m_nCustomViewingStyle = c.m_nViewingStyleInUse;
  c.m_nCustomFontSize = c.m_nFontSizeInUse;
  c.m_nCustomPrecision = c.m_nPrecisionInUse;
  c.m_nCustomShowAnnotations = c.m_nShowAnnotationsInUse;
  c.m_szCustomMainTitleFont = c.m_szMainTitleFontInUse;
  c.m_nCustomMainTitleBold = c.m_nMainTitleBoldInUse;
  c.m_nCustomMainTitleItalic = c.m_nMainTitleItalicInUse;
  c.m_nCustomMainTitleUnderline = c.m_nMainTitleUnderlineInUse;
  c.m_szCustomSubTitleFont = c.m_szSubTitleFontInUse;
  c.m_nCustomSubTitleBold = c.m_nSubTitleBoldInUse;
  c.m_nCustomSubTitleItalic = c.m_nSubTitleItalicInUse;
  c.m_nCustomSubTitleUnderline = c.m_nSubTitleUnderlineInUse;
  c.m_szCustomLabelFont = c.m_szLabelFontInUse;
  c.m_nCustomLabelBold = c.m_nLabelBoldInUse;
  c.m_nCustomLabelItalic = c.m_nLabelItalicInUse;
  c.m_nCustomLabelUnderline = c.m_nLabelUnderlineInUse;
  // Both tables must keep the index order of the in-use arrays, since one index serves all four: i
  // = 2 copies the shadow colour in each. The table colours stand last, at 5 and 6, so that a
  // count of 5 leaves them out.
  COLORREF* mono[7] = {&c.m_crCustomMonoDeskBackColor,  &c.m_crCustomMonoDeskForeColor,
                       &c.m_crCustomMonoShadowColor,    &c.m_crCustomMonoGraphForeColor,
                       &c.m_crCustomMonoGraphBackColor, &c.m_crCustomMonoTableForeColor,
                       &c.m_crCustomMonoTableBackColor};
  COLORREF* colour[7] = {&c.m_crCustomDeskBackColor,  &c.m_crCustomDeskForeColor,  &c.m_crCustomShadowColor,
                         &c.m_crCustomGraphForeColor, &c.m_crCustomGraphBackColor, &c.m_crCustomTableForeColor,
                         &c.m_crCustomTableBackColor};
  const int count = tables ? 7 : 5;  // the 3D chart has no table colours
  for (int i = 0; i < count; ++i) {
    *mono[i] = c.m_crMonoColorsInUse[i];
    *colour[i] = c.m_crColorsInUse[i];
  }
  if (tables) {
    c.m_szCustomTableFont = c.m_szTableFontInUse;
    c.m_nCustomScrollingSubsets = c.m_nScrollingSubsetsInUse;
    c.m_nCustomDataShadows = c.m_nDataShadowsInUse;
    c.m_nCustomReservedSetting = c.m_nAnnotationStyleInUse;
  }
}

void SnapshotGraph(BaseGrph& g) {
  g.m_nCustomGridLines = g.m_nGridLinesInUse;
  g.m_nCustomGraphAndTable = g.m_nGraphAndTableInUse;
  g.m_nCustomSubsetsToTable = g.m_nSubsetsToTableInUse;
  g.m_nCustomGridInFront = g.m_nGridInFrontInUse;
  for (int a = 0; a < 6; ++a) {
    g.m_nCustomPlottingMethod[a] = g.m_nPlottingMethodInUse[a];
    g.m_nCustomComparisonPlottingMethod[a] = g.m_nComparisonPlottingMethodInUse[a];
  }
  g.m_nCustomComparisonsAsNormal = g.m_nComparisonsAsNormalInUse;
  g.m_nCustomUseRandomPointsToGraph = g.m_nUseRandomPointsToGraphInUse;
  g.m_nCustomPointsToGraph = g.m_nPointsToGraphInUse;
  g.m_nCustomPointLabelOrientation = g.m_nPointLabelOrientationInUse;
  g.m_nCustomMarkDataPoints = g.m_nMarkDataPointsInUse;
  // The flag still tells which set was in effect before the snapshot. When it is already set, the
  // end user's lists are kept as they are and not overwritten.
  if (!g.m_nUseCustomSettings) {
    g.m_naCustomRandomSubsetsToGraph.Copy(g.m_naRandomSubsetsToGraph);
    g.m_naCustomRandomPointsToGraph.Copy(g.m_naRandomPointsToGraph);
  }
}

}  // namespace

void EndUserSnapshot(RBaseEnt* chart) {
  if (!chart) return;
  switch (chart->m_nObjectType) {
    case ZUOT_PIECHART: {
      SnapshotBase(*chart, true);
      auto& pie = static_cast<PieChart&>(*chart);
      pie.m_nCustomGroupPercent = pie.m_nGroupPercentInUse;
      pie.m_nCustomDataLabelType = pie.m_nDataLabelTypeInUse;
      pie.m_nCustomSliceMode = pie.m_nSliceModeInUse;
      break;
    }
    case ZUOT_SGRAPH3D: {
      SnapshotBase(*chart, false);
      auto& s = static_cast<SGraph3D&>(*chart);
      s.m_nCustomGridLines = s.m_nGridLinesInUse;
      s.m_nCustomPlottingMethod = s.m_nPlottingMethodInUse;
      s.m_nCustomComparisonPlottingMethod = s.m_nComparisonPlottingMethodInUse;
      break;
    }
    // Any other object type is cast to BaseGrph unchecked, so a new family that does not derive
    // from it needs its own case above.
    default:
      SnapshotBase(*chart, true);
      SnapshotGraph(static_cast<BaseGrph&>(*chart));
      break;
  }
  // Set only after the copying, because SnapshotGraph reads this flag to decide on the subset and
  // point lists; set earlier, it would skip them.
  chart->m_nUseCustomSettings = 1;
  chart->m_nCustomSettingsSaved = 1;
}

void ApplyChange(RBaseEnt* chart) {
  if (!chart) return;
  if (chart->m_nCustomizeHostValues)
    chart->m_nUseCustomSettings = 0;
  else
    EndUserSnapshot(chart);
  // Both flags are settled before ReinitializeCustoms runs, and the redraw comes last so that the
  // picture is made after it.
  chart->m_nCustomized = 1;
  chart->ReinitializeCustoms();
  Redraw(*chart);
}

void Redraw(RBaseEnt& chart) {
  chart.ResetImage(ZURI_TOTAL, 0, 0);
  HWND view = chart.NotifyWnd();
  if (!view) view = chart.m_hWnd;
  // The null rectangle marks the whole client area, and FALSE leaves the background unerased. The
  // painting itself waits for the window's next WM_PAINT.
  if (view && ::IsWindow(view)) ::InvalidateRect(view, nullptr, FALSE);
}

}  // namespace zu::dialogs
