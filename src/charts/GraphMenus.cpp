#include "charts/GraphMenus.h"

#include <zodorodu_host.h>

#include "resources/resources.h"

namespace zu::charts {

std::string MenuText(UINT id) {
  std::string text = zu::resources::Text(id);
  if (text.size() > 80) text.resize(80);
  return text;
}

void AppendItem(HMENU menu, UINT textId, UINT command, const char* fixed) {
  const std::string text = fixed ? std::string(fixed) : MenuText(textId);
  ::AppendMenu(menu, MF_STRING, command, text.c_str());
}

void AppendSubmenu(HMENU menu, HMENU sub, UINT textId) {
  if (!sub) return;
  ::AppendMenu(menu, MF_POPUP, static_cast<UINT_PTR>(sub), MenuText(textId).c_str());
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
  if (!menu || value < 0) return;
  ::CheckMenuItem(menu, first + static_cast<UINT>(value), MF_BYCOMMAND | MF_CHECKED);
}

void AppendCommonTail(BaseGrph& g, HMENU popup) {
  ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
  if (g.m_nAllowMaximize) AppendItem(popup, 62047, ZUMC_MAXIMIZE);
  if (g.m_nAllowCustomization) AppendItem(popup, 62048, ZUMC_CUSTOMIZEDIALOG);
  if (g.m_nAllowExport) AppendItem(popup, 62049, ZUMC_EXPORTDIALOG);
  if (!g.m_nNoHelp) {
    ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    AppendItem(popup, 62050, ZUMC_HELP);
  }
}

namespace {
bool Holds(HMENU popup, HMENU sub) {
  if (!popup || !sub || !::IsMenu(popup)) return false;
  const int n = ::GetMenuItemCount(popup);
  for (int i = 0; i < n; ++i)
    if (::GetSubMenu(popup, i) == sub) return true;
  return false;
}
}  // namespace

void DestroyChartMenus(HMENU& popup, std::initializer_list<HMENU*> subs) {
  for (HMENU* sub : subs) {
    if (*sub && !Holds(popup, *sub) && ::IsMenu(*sub)) ::DestroyMenu(*sub);
    *sub = 0;
  }
  if (popup && ::IsMenu(popup)) ::DestroyMenu(popup);
  popup = 0;
}

void RepaintChart(BaseGrph& g) { g.InvalidateView(); }

void ScrollChart(BaseGrph& g, int pos) {
  if (!g.m_hWnd || !::IsWindow(g.m_hWnd)) return;
  ::SendMessage(g.m_hWnd, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)), 0);
}

int ListEntry(const NCUIntArray* list, int i) {
  if (!list || i < 0 || i >= list->GetSize()) return -1;
  return static_cast<int>(list->GetAt(i));
}

}  // namespace zu::charts
