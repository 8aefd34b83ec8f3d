// CMenu: the framework's menu object over a menu handle.
#include "platform/afx/menu.h"

#include <memory>

#include "platform/afx/handlemaps_p.h"
#include "platform/afx/wnd.h"

namespace {

zu::afx::HandleMaps<HMENU, CMenu>& Maps() {
  // Allocated on first use and never deleted, so a CMenu with static storage can still detach
  // through the maps when its destructor runs at program exit.
  static auto* maps = new zu::afx::HandleMaps<HMENU, CMenu>;
  return *maps;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu() {
  // A temporary object only borrows its handle, so its end must not destroy a menu that belongs
  // elsewhere.
  if (m_hMenu && !m_bTemporary) DestroyMenu();
}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu) { return Maps().Permanent(hMenu); }

CMenu* CMenu::FromHandle(HMENU hMenu) {
  // Repeated calls for one handle give the same object until DeleteTempMap, or until another
  // object attaches the handle and takes precedence.
  return Maps().FromHandle(hMenu, [](HMENU h) { return ::IsMenu(h); }, [&] {
    auto m = std::make_unique<CMenu>();
    m->m_hMenu = hMenu;
    m->m_bTemporary = true;
    return m;
  });
}

void CMenu::DeleteTempMap() {
  // With m_hMenu zero the destructor skips DestroyMenu. Pointers obtained earlier from FromHandle
  // for unattached menus dangle after this call.
  Maps().DeleteTemporaries([](CMenu& m) { m.m_hMenu = 0; });
}

BOOL CMenu::Attach(HMENU hMenu) {
  return Maps().Attach(this, m_hMenu, hMenu, [](HMENU h) { return ::IsMenu(h); }) ? TRUE : FALSE;
}

// The menu itself survives, and the caller becomes responsible for destroying it.
HMENU CMenu::Detach() { return Maps().Detach(this, m_hMenu); }

BOOL CMenu::CreateMenu() {
  // Tested before the creation, because Attach would refuse the new menu and leave it without an
  // owner.
  if (m_hMenu) return FALSE;
  // A failed creation gives 0, which Attach turns into FALSE.
  return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu() {
  if (m_hMenu) return FALSE;
  return Attach(::CreatePopupMenu());
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // Detach runs first, as the argument, so the map entry and m_hMenu are gone before the handle
  // dies and cannot match a later menu that reuses its value.
  return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
  return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
  return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
  return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  // The cast turns a -1 answer into 0xFFFFFFFF, so compare with that value and not with a negative
  // number.
  return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}
UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuString(UINT nIDItem, LPSTR lpString, int nMaxCount, UINT nFlags) const {
  return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
// A submenu without an attached object comes back as a temporary one, so don't keep the pointer
// past DeleteTempMap.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : 0, lpRect);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
