// The application object (the library's DLL application): message pre-translation, idle
// processing and the wait cursor.
#pragma once

#include <zodorodu_host.h>

#include "platform/afx/wnd.h"

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
 public:
  // The first CWinApp constructed is the one AfxGetApp answers.
  explicit CWinApp(LPCSTR lpszAppName = nullptr);
  ~CWinApp() override;

  // Gives the message to the framework windows from its target up to the top-level window
  // (CWnd::PreTranslateMessage); TRUE when one of them handled it.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Idle work in steps: 0 asks for more idle time, 1 frees the temporary window and menu
  // objects and is the last step. Answers whether more idle time is wanted.
  virtual BOOL OnIdle(LONG lCount);
  // nCode 1: one more wait cursor, -1: one fewer, 0: show it again if one is active.
  virtual void DoWaitCursor(int nCode);

  // The background and text colours of the library's dialogs (their WM_CTLCOLOR answers).
  void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
  COLORREF GetDialogBkColor() const { return m_crDlgBk; }
  COLORREF GetDialogTextColor() const { return m_crDlgText; }

  LPCSTR m_pszAppName = nullptr;
  HINSTANCE m_hInstance = 0;
  CWnd* m_pMainWnd = nullptr;

 protected:
  COLORREF m_crDlgBk = RGB(240, 240, 240);
  COLORREF m_crDlgText = RGB(0, 0, 0);
  int m_nWaitCursorCount = 0;
  HCURSOR m_hcurWaitCursorRestore = 0;
};

// The application object: the first one constructed, else a built-in default.
CWinApp* AfxGetApp();

// Shows the wait cursor for its lifetime.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore();
};
