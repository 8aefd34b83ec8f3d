// CWnd: attaching objects to windows, message maps, default processing, window wrappers.
#include "platform/afx/wnd.h"

#include <memory>
#include <string>

#include "platform/afx/app.h"
#include "platform/afx/dc.h"
#include "platform/afx/handlemaps_p.h"
#include "platform/afx/menu.h"
#include "platform/kernel/kernel.h"

// CWnd names this struct a friend, so HookCreate, a free function, can set private members through
// the references returned here.
struct CWndAccess {
  static WNDPROC& Super(CWnd* w) { return w->m_pfnSuper; }
  static bool& Temporary(CWnd* w) { return w->m_bTemporary; }
};

namespace {

zu::afx::HandleMaps<HWND, CWnd>& Maps() {
  static auto* maps = new zu::afx::HandleMaps<HWND, CWnd>;  // windows may still be destroyed at exit
  return *maps;
}

// The message AfxWndProc is processing, per thread (nested sends stack it).
thread_local MSG t_current{};

// Runs while CreateWindowEx is still at work, with the object given to SetCreationHook as data. If
// Attach refuses, the window keeps its own procedure and the object gets no messages from it.
void HookCreate(HWND hwnd, void* data) {
  auto* w = static_cast<CWnd*>(data);
  if (!w->Attach(hwnd)) return;
  // The old procedure must be read before it is replaced. Keeping AfxWndProc itself as the super
  // procedure would send unhandled messages back to the same object without end.
  auto old = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hwnd, GWLP_WNDPROC));
  // A class whose procedure is AfxWndProc already defaults to DefWindowProc.
  CWndAccess::Super(w) = (old == &CWnd::AfxWndProc) ? nullptr : old;
  ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc));
}

// Depth-first search for the menu that directly holds the item, which may be a submenu far below
// the one passed in. Items that open a submenu are searched, not compared by id. The depth limit
// ends the recursion if a menu is nested in itself.
HMENU MenuHolding(HMENU menu, UINT id, int depth = 0) {
  if (!menu || depth > 32) return 0;
  int n = ::GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    if (HMENU sub = ::GetSubMenu(menu, i)) {
      if (HMENU found = MenuHolding(sub, id, depth + 1)) return found;
    } else if (::GetMenuItemID(menu, i) == id) {
      return menu;
    }
  }
  return 0;
}

}  // namespace

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The root table holds only its terminator, and the null base pointer in the map ends the walks
  // in OnWndMsg and OnCmdMsg.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}
// The virtual function finds the map of the object's real class; the static GetThisMessageMap
// names one class's map. The links between maps use the static one, since a virtual call would
// lead back to the most derived map each time.
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

void CCmdTarget::BeginWaitCursor() { AfxGetApp()->DoWaitCursor(1); }
void CCmdTarget::EndWaitCursor() { AfxGetApp()->DoWaitCursor(-1); }
void CCmdTarget::RestoreWaitCursor() { AfxGetApp()->DoWaitCursor(0); }

// CWnd's own entries: the end of every chain of maps.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_NCDESTROY()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

CWnd::~CWnd() {
  // Only the permanent object of a window destroys it; a temporary wrapper must leave it alone.
  // Derived parts are already gone here, so the messages sent during destruction reach CWnd's own
  // virtuals and map. A derived class that needs its WM_DESTROY handler or PostNcDestroy has to
  // destroy the window earlier.
  if (m_hWnd && !m_bTemporary && FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
  // DestroyWindow normally leads to WM_NCDESTROY, which clears m_hWnd; this covers a handle that
  // is still set.
  if (m_hWnd && !m_bTemporary) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return Maps().Permanent(hWnd); }

CWnd* CWnd::FromHandle(HWND hWnd) {
  // The factory sets m_hWnd directly instead of calling Attach, so the wrapper does not become the
  // window's permanent object and AfxWndProc does not send it messages. m_bTemporary keeps its
  // destructor away from the window.
  return Maps().FromHandle(hWnd, [](HWND h) { return ::IsWindow(h); }, [&] {
    auto w = std::make_unique<CWnd>();
    w->m_hWnd = hWnd;
    w->m_bTemporary = true;
    return w;
  });
}

void CWnd::DeleteTempMap() {
  Maps().DeleteTemporaries([](CWnd& w) { w.m_hWnd = 0; });
}

BOOL CWnd::Attach(HWND hWndNew) {
  // Only ties object and handle together. Messages reach the object once HookCreate or
  // SubclassWindow has also replaced the window procedure.
  return Maps().Attach(this, m_hWnd, hWndNew, [](HWND h) { return ::IsWindow(h); }) ? TRUE : FALSE;
}

HWND CWnd::Detach() { return Maps().Detach(this, m_hWnd); }

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd) return FALSE;
  // CREATESTRUCT lists its fields in nearly the reverse order of the parameters: height before
  // width, y before x, the extended style last.
  CREATESTRUCT cs{lpParam, AfxGetApp()->m_hInstance, nIDorHMenu, hWndParent, nHeight, nWidth, y, x,
                  static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
  // PreCreateWindow may change cs, which is why the creation below reads cs and not the
  // parameters. On refusal PostNcDestroy may delete the object, so no member is touched after it.
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  // With the hook set, the object is attached before the window's first message, so m_hWnd is
  // already valid in a WM_CREATE handler.
  zu::user::SetCreationHook(&HookCreate, this);
  HWND h = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                            cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // Clearing the hook keeps a creation that failed early from leaving this object to be attached
  // to some later window.
  zu::user::SetCreationHook(nullptr, nullptr);
  // Answers from h and not from m_hWnd, because a failed creation may already have run
  // PostNcDestroy and deleted the object.
  return h ? TRUE : FALSE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, LPVOID lpParam) {
  // The rectangle's edges become a size: left 10 and right 110 give a width of 100. For a child
  // window the menu argument carries the control id.
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : 0, static_cast<HMENU>(nID), lpParam);
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

// The record changes with the next message on the thread; a caller that needs it longer must copy
// it.
const MSG* CWnd::GetCurrentMessage() { return &t_current; }

LRESULT CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* w = FromHandlePermanent(hWnd);
  // A window can still have this procedure after its object was detached. The procedure it had
  // before is stored in the object, so only the system default is left.
  if (!w) return ::DefWindowProc(hWnd, message, wParam, lParam);
  // A handler may send messages that come back into this function. Restoring the record afterwards
  // lets a WM_SIZE handler call Default() after such a send and still pass on WM_SIZE.
  MSG saved = t_current;
  t_current = MSG{hWnd, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
  LRESULT result = 0;
  try {
    result = w->WindowProc(message, wParam, lParam);
  } catch (...) {
    // A handler's failure ends the message, never the host: creation fails, and a paint
    // counts as done so that it is not asked for again and again.
    OutputDebugString("ZODORODU framework: exception in a message handler\n");
    if (message == WM_CREATE) result = -1;
    if (message == WM_PAINT) ::ValidateRect(hWnd, nullptr);
  }
  // Placed after the catch block so that it also runs when a handler threw.
  t_current = saved;
  if (message == WM_NCDESTROY) {
    // An object that did not chain to CWnd's handling is detached all the same.
    auto& p = Maps().permanent;
    auto it = p.find(hWnd);
    if (it != p.end()) {
      it->second->m_hWnd = 0;
      p.erase(it);
    }
  }
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT dummy;
  // Lets a caller that does not want the result pass null.
  if (!pResult) pResult = &dummy;
  // Commands must not reach the search below: it matches the message number alone and would run
  // the first command entry whatever its id. A FALSE from OnCommand sends the message on to
  // DefWindowProc.
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *pResult = 0;
    return TRUE;
  }
  // The most derived map first, then each base's.
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      // The first match ends the search, so a base class's handler for the same message runs only
      // if the derived handler calls it.
      if (e->nMessage == message) {
        *pResult = e->pfn(this, wParam, lParam);
        return TRUE;
      }
    }
  }
  return FALSE;
}

// A wParam of 0x00020064 splits into id 100 and code 2. The lParam is dropped here; an override
// that needs the control's handle has to read it itself.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam)); }

BOOL CWnd::OnCmdMsg(UINT nID, int nCode) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      // Both ends of the id range count; an entry for a single id has the two equal.
      if (e->nMessage == WM_COMMAND && e->nCode == static_cast<UINT>(nCode) && nID >= e->nID && nID <= e->nLastID) {
        // The wParam is rebuilt because range handlers read the id from its low word. The entry's
        // return value is ignored: a match counts as handled.
        e->pfn(this, MAKEWPARAM(nID, nCode), 0);
        return TRUE;
      }
    }
  }
  return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // m_pfnSuper is null when the window's procedure was AfxWndProc from the start.
  if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  // Uses the message as it arrived, not the handler's arguments, so changing a parameter inside a
  // handler does not change what the default processing sees.
  const MSG& m = t_current;
  return DefWindowProc(m.message, m.wParam, m.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
void CWnd::PostNcDestroy() {}

/* ---- default handlers ---- */

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() {
  // The order matters: default processing still needs m_hWnd and m_pfnSuper, the application must
  // drop its pointer before the object can go, and Detach has to come before PostNcDestroy, which
  // may delete the object.
  Default();
  CWinApp* app = AfxGetApp();
  if (app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  Detach();
  PostNcDestroy();  // the object may be gone after this
}
void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct && lpDrawItemStruct->CtlType == ODT_MENU) {
    // For menu items hwndItem carries the menu's handle, not a window's. A menu without a
    // permanent object falls through to Default().
    if (CMenu* menu = CMenu::FromHandlePermanent(static_cast<HMENU>(lpDrawItemStruct->hwndItem))) {
      menu->DrawItem(lpDrawItemStruct);
      return;
    }
  } else if (lpDrawItemStruct) {
    // The comparison with this keeps a window from taking a request about itself for one about a
    // child control.
    if (CWnd* ctl = FromHandlePermanent(lpDrawItemStruct->hwndItem); ctl && ctl != this) {
      ctl->DrawItem(lpDrawItemStruct);
      return;
    }
  }
  Default();
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Zero ranks the two items as equal.
int CWnd::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

// Unlike CreateEx, this returns with the hook still set, so wnd must stay alive until the creation
// that follows.
void CWnd::AttachNextCreated(CWnd* wnd) { zu::user::SetCreationHook(&HookCreate, wnd); }

BOOL CWnd::SubclassWindow(HWND hWnd) {
  // Attaching comes first: once the procedure is replaced, AfxWndProc must find the object, or
  // messages would bypass the old procedure.
  if (!Attach(hWnd)) return FALSE;
  auto old = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
  m_pfnSuper = (old == &CWnd::AfxWndProc) ? nullptr : old;
  ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc));
  // An owner-drawn combo was measured before this object existed: measure it now.
  char cls[16] = {};
  ::GetClassName(hWnd, cls, sizeof cls);
  // "ComboBox" fits the 16-byte buffer with room to spare, and a longer class name that was cut
  // off cannot equal it.
  if (std::string(cls) == "ComboBox" && (::GetWindowLong(hWnd, GWL_STYLE) & CBS_OWNERDRAWFIXED)) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = static_cast<UINT>(::GetDlgCtrlID(hWnd));
    // Starts from the present height, so a MeasureItem that does nothing leaves the combo as it
    // is.
    mis.itemHeight = static_cast<UINT>(::SendMessage(hWnd, CB_GETITEMHEIGHT, 0, 0));
    MeasureItem(&mis);
    // Heights outside 1 to 255 are ignored: 20 is applied, 0 or 300 is not.
    if (mis.itemHeight > 0 && mis.itemHeight < 256) ::SendMessage(hWnd, CB_SETITEMHEIGHT, 0, static_cast<LPARAM>(mis.itemHeight));
  }
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  // The parent's window must exist already, since the control is looked up by id among its
  // children.
  if (!pParent || !pParent->m_hWnd) return FALSE;
  HWND item = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
  return item ? SubclassWindow(item) : FALSE;
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  if (lpMeasureItemStruct && lpMeasureItemStruct->CtlType != ODT_MENU) {
    // WM_MEASUREITEM names the control by id, while WM_DRAWITEM brings its handle; hence the
    // GetDlgItem step here.
    if (CWnd* ctl = FromHandlePermanent(::GetDlgItem(m_hWnd, nIDCtl)); ctl && ctl != this) {
      ctl->MeasureItem(lpMeasureItemStruct);
      return;
    }
  }
  if (lpMeasureItemStruct && lpMeasureItemStruct->CtlType == ODT_MENU) {
    // The message gives an item id but no menu handle, so the menu being tracked is searched for
    // the submenu that holds the item.
    HMENU holder = MenuHolding(zu::user::TrackedMenu(), lpMeasureItemStruct->itemID);
    if (CMenu* menu = CMenu::FromHandlePermanent(holder)) {
      menu->MeasureItem(lpMeasureItemStruct);
      return;
    }
  }
  Default();
}

/* ---- window operations ---- */

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ClientToScreen(LPRECT lpRect) const {
  // The casts rely on left/top and right/bottom lying next to each other in RECT like the two
  // fields of a POINT. Each corner is converted on its own.
  if (!lpRect) return;
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const {
  // Same corner-by-corner conversion as in ClientToScreen.
  if (!lpRect) return;
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect)
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  // Null becomes 0, which is HWND_TOP: the window moves to the top of the order unless nFlags has
  // SWP_NOZORDER.
  return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : 0, x, y, cx, cy, nFlags);
}
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
// A null region passes 0, which stands for the whole client area.
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) {
  ::InvalidateRgn(m_hWnd, pRgn ? static_cast<HRGN>(pRgn->GetSafeHandle()) : 0, bErase);
}
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// Only switches drawing on or off; it does not invalidate what changed in between.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessage(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
  return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}
void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
  ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  if (!lpScrollInfo) return FALSE;
  // Filled in here, so callers need not set the size.
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
  // The system call returns the scroll position, where 0 is a valid value, so it is not used as a
  // sign of success.
  return TRUE;
}
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
  if (!lpScrollInfo) return FALSE;
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  // Overwrites the caller's fMask; the fields wanted are chosen by nMask alone.
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}
void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow); }
int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
  // Without a caption the application's name is shown.
  return ::MessageBox(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetApp()->m_pszAppName, nType);
}

// Looks only among permanent objects, because a temporary wrapper is a plain CWnd. The
// dynamic_cast gives null if the handle belongs to an object of another class.
CScrollBar* CScrollBar::FromHandleBar(HWND hWnd) {
  // Standard window bars send no handle; only attached scroll-bar objects are answered.
  return hWnd ? dynamic_cast<CScrollBar*>(FromHandlePermanent(hWnd)) : nullptr;
}
