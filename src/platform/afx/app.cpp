// The application object: message pre-translation through the window objects, idle-time
// clean-up of temporary objects, and the wait cursor.
#include "platform/afx/app.h"

#include "platform/afx/menu.h"

namespace {
CWinApp* g_app = nullptr;
}

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName) {
  if (!g_app) g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() {
  if (!g_app) {
    static CWinApp* fallback = new CWinApp(nullptr);  // lives to the end of the process
    g_app = fallback;
  }
  return g_app;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
  if (!pMsg) return FALSE;
  // From the target window up to its top-level window.
  for (HWND h = pMsg->hwnd; h && ::IsWindow(h);) {
    HWND next = (::GetWindowLong(h, GWL_STYLE) & WS_CHILD) ? ::GetParent(h) : 0;
    if (CWnd* w = CWnd::FromHandlePermanent(h))
      if (w->PreTranslateMessage(pMsg)) return TRUE;
    h = next;
  }
  return FALSE;
}

BOOL CWinApp::OnIdle(LONG lCount) {
  if (lCount <= 0) return TRUE;
  CWnd::DeleteTempMap();
  CMenu::DeleteTempMap();
  return FALSE;
}

void CWinApp::DoWaitCursor(int nCode) {
  HCURSOR wait = ::LoadCursor(0, IDC_WAIT);
  if (nCode == 0) {
    if (m_nWaitCursorCount > 0) ::SetCursor(wait);
    return;
  }
  if (nCode > 0) {
    if (m_nWaitCursorCount++ == 0) m_hcurWaitCursorRestore = ::SetCursor(wait);
    else ::SetCursor(wait);
    return;
  }
  if (m_nWaitCursorCount == 0) return;
  if (--m_nWaitCursorCount == 0) ::SetCursor(m_hcurWaitCursorRestore);
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) {
  m_crDlgBk = clrCtlBk;
  m_crDlgText = clrCtlText;
}

CWaitCursor::CWaitCursor() { AfxGetApp()->BeginWaitCursor(); }
CWaitCursor::~CWaitCursor() { AfxGetApp()->EndWaitCursor(); }
void CWaitCursor::Restore() { AfxGetApp()->RestoreWaitCursor(); }
