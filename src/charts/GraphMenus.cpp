/*
 * Builds, marks and destroys the popup menu parts that the graph types share. The append functions
 * put items and submenus into menus the caller passes in, and CheckSharedItems then sets the check
 * marks from the chart's in-use settings. Items and marks meet through command ids of the form
 * base plus value, so an item's offset has to equal the setting it stands for. DestroyChartMenus
 * ends the cycle and clears the handles.
 */
#include "charts/GraphMenus.h"

#include <zodorodu_host.h>


namespace zu::charts {

void AppendItem(HMENU menu, UINT textId, UINT command, const char* fixed) {
  // A non-null fixed text wins over textId, whatever the id.
  const std::string text = fixed ? std::string(fixed) : RBaseEnt::PopupMenuText(textId);
  ::AppendMenu(menu, MF_STRING, command, text.c_str());
}

void AppendMethodItem(HMENU method, bool allowed, UINT textId, int code) {
  if (allowed) AppendItem(method, textId, ZUMC_PLOTMETHOD + static_cast<UINT>(code));
}

void AppendMethodTail(BaseGrph& g, HMENU popup, HMENU method) {
  // Style 0 has no high/low item; otherwise it comes last, just before the submenu joins the
  // popup.
  if (g.m_nHighLowStyle[0]) AppendItem(method, HighLowTextId(g.m_nHighLowStyle[0]), ZUMC_PLOTMETHOD + ZUGPM_HIGHLOW);
  RBaseEnt::AppendPopupSubmenu(popup, method, 62036);
}

void AppendShadowsAndGrid(BaseGrph& g, HMENU popup, HMENU grid) {
  RBaseEnt::AppendPopupSubmenu(popup, g.m_hDataShadowsMenu, 62037);
  RBaseEnt::AppendPopupSubmenu(popup, grid, 62038);
  AppendItem(popup, 62039, ZUMC_GRIDINFRONT);
}

void KeepMenuSettingsAsCustom(BaseGrph& g) {
  g.m_nCustomGridLines = g.m_nGridLinesInUse;
  g.m_nCustomGridInFront = g.m_nGridInFrontInUse;
  g.m_nCustomIncludeDataLabels = g.m_nIncludeDataLabelsInUse;
  g.m_nCustomComparisonsAsNormal = g.m_nComparisonsAsNormalInUse;
  g.m_nCustomMarkDataPoints = g.m_nMarkDataPointsInUse;
  g.m_nCustomShowAnnotations = g.m_nShowAnnotationsInUse;
}

UINT HighLowTextId(int style) {
  switch (style) {
    case 1:
    case 2: return 62031;
    case 3: return 62032;
    case 4: return 62033;
    case 5: return 62034;
    default: return 62035;
  }
}

void UncheckAll(HMENU menu) {
  if (!menu) return;
  const int n = ::GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) ::CheckMenuItem(menu, static_cast<UINT>(i), MF_BYPOSITION | MF_UNCHECKED);
}

void CheckValue(HMENU menu, UINT first, int value) {
  // A negative value would give an id below first, outside this group of items.
  if (!menu || value < 0) return;
  ::CheckMenuItem(menu, first + static_cast<UINT>(value), MF_BYCOMMAND | MF_CHECKED);
}

void ResizeData(NCFloatArray& f, NCDoubleArray& d, bool useDouble, long long n) {
  if (n < 0 || n > INT32_MAX) return;
  const int size = static_cast<int>(n);
  // Touches just the list in use, and only when its size differs; the other list stays as it is.
  if (useDouble) {
    if (d.GetSize() != size) d.SetSize(size);
  } else if (f.GetSize() != size) {
    f.SetSize(size);
  }
}

HMENU MakeGridMenu() {
  HMENU m = ::CreatePopupMenu();
  AppendItem(m, 61999, ZUMC_GRIDBOTH);
  AppendItem(m, 62000, ZUMC_GRIDY);
  AppendItem(m, 62001, ZUMC_GRIDX);
  AppendItem(m, 62002, ZUMC_GRIDNONE);
  return m;
}

void AppendMarkItems(BaseGrph& g, HMENU popup) {
  if (g.m_nComparisonSubsets[0] > 0) AppendItem(popup, 62043, ZUMC_COMPARISONNORMAL);
  AppendItem(popup, 62044, ZUMC_MARKDATAPOINTS);
  if (g.m_nAllowAnnotationControl) AppendItem(popup, 62045, ZUMC_ANNOTATIONS);
  if (g.m_nZoomMode) AppendItem(popup, 62046, ZUMC_UNDOZOOM);
}

void CheckSharedItems(BaseGrph& g, HMENU popup, HMENU method, HMENU grid) {
  if (method) {
    // Cleared first, so that the method chosen earlier does not stay checked beside the new one.
    UncheckAll(method);
    CheckValue(method, ZUMC_PLOTMETHOD, g.m_nPlottingMethodInUse[0]);
  }
  UncheckAll(grid);
  // Needs the grid command ids to run on from ZUMC_GRIDBOTH in the order of the m_nGridLinesInUse
  // values.
  CheckValue(grid, ZUMC_GRIDBOTH, g.m_nGridLinesInUse);
  auto check = [popup](UINT id, int on) {
    ::CheckMenuItem(popup, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  };
  check(ZUMC_GRIDINFRONT, g.m_nGridInFrontInUse);
  check(ZUMC_COMPARISONNORMAL, g.m_nComparisonsAsNormalInUse);
  check(ZUMC_MARKDATAPOINTS, g.m_nMarkDataPointsInUse);
  check(ZUMC_ANNOTATIONS, g.m_nShowAnnotationsInUse);
  if (g.m_nZoomMode)
    ::EnableMenuItem(popup, ZUMC_UNDOZOOM, MF_BYCOMMAND | (g.m_nZoomed ? MF_ENABLED : MF_GRAYED));
}

void DestroyChartMenus(HMENU& popup, std::initializer_list<HMENU*> subs) {
  for (HMENU* sub : subs) {
    // DestroyMenu also destroys the submenus a menu holds, so held ones are left to the popup.
    // This loop has to run while the popup still exists to be asked.
    if (*sub && !RBaseEnt::MenuHoldsSubmenu(popup, *sub) && ::IsMenu(*sub)) ::DestroyMenu(*sub);
    *sub = 0;
  }
  if (popup && ::IsMenu(popup)) ::DestroyMenu(popup);
  popup = 0;
}

void ScrollChart(BaseGrph& g, int pos) {
  if (!g.m_hWnd || !::IsWindow(g.m_hWnd)) return;
  ::SendMessage(g.m_hWnd, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)), 0);
}

}  // namespace zu::charts
