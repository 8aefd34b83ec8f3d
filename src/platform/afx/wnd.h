// Window objects of the framework: CCmdTarget, CWnd with message maps, CScrollBar.
//
// A CWnd is attached to its window when CreateEx runs (the creation hook of the window
// platform subclasses the window with AfxWndProc before its first message), or by Attach.
// Messages go WindowProc -> OnWndMsg, which searches the object's message map, then its
// base class's map and so on up to CWnd's own; a message no map handles goes to
// DefWindowProc, which calls the window class's procedure. WM_COMMAND goes to the virtual
// OnCommand first.
//
// Message maps read as in the framework's own books:
//
//   class CChart : public CWnd {
//     DECLARE_MESSAGE_MAP()
//    protected:
//     afx_msg void OnPaint();
//     afx_msg LRESULT OnFitToParent(WPARAM, LPARAM);
//   };
//   BEGIN_MESSAGE_MAP(CChart, CWnd)
//     ON_WM_PAINT()
//     ON_MESSAGE(ZUWM_FITTOPARENT, OnFitToParent)
//   END_MESSAGE_MAP()
//
// Handlers are named without their class (ON_MESSAGE(msg, OnX), ON_COMMAND(id, OnX)).
#pragma once

#include <zodorodu_host.h>

#include "platform/afx/coords.h"
#include "platform/afx/object.h"
#include "platform/user/user.h"

#ifndef afx_msg
#define afx_msg
#endif

class CWnd;

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;    // WM_COMMAND: the notification code (0 for menu commands)
  UINT nID;      // WM_COMMAND: first id of the range
  UINT nLastID;  // WM_COMMAND: last id of the range
  LRESULT (*pfn)(CWnd* self, WPARAM wParam, LPARAM lParam);  // null ends a table
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for CCmdTarget's
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    static_assert(sizeof(ThisClass*) != 0);                                         \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                     \
  {0, 0, 0, 0, nullptr}};                                                                     \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                       \
  }

#define ZU_MSG_ENTRY(msg, body) \
  {(UINT)(msg), 0, 0, 0, [](CWnd* w_, WPARAM wp_, LPARAM lp_) -> LRESULT { (void)wp_; (void)lp_; auto* t_ = static_cast<ThisClass*>(w_); body }},

// Generic and command entries.
#define ON_MESSAGE(message, memberFxn) ZU_MSG_ENTRY(message, return t_->memberFxn(wp_, lp_);)
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                           \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(idLast), [](CWnd* w_, WPARAM wp_, LPARAM) -> LRESULT { \
     static_cast<ThisClass*>(w_)->memberFxn((UINT)LOWORD(wp_)); return 0; }},
#define ON_CONTROL(code, id, memberFxn)                                                       \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), [](CWnd* w_, WPARAM, LPARAM) -> LRESULT { \
     static_cast<ThisClass*>(w_)->memberFxn(); return 0; }},
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) ON_CONTROL_RANGE(0, id, idLast, memberFxn)

// Window messages, unpacked as the framework does.
#define ON_WM_CREATE() ZU_MSG_ENTRY(WM_CREATE, return t_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lp_));)
#define ON_WM_DESTROY() ZU_MSG_ENTRY(WM_DESTROY, t_->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() ZU_MSG_ENTRY(WM_NCDESTROY, t_->OnNcDestroy(); return 0;)
#define ON_WM_PAINT() ZU_MSG_ENTRY(WM_PAINT, t_->OnPaint(); return 0;)
#define ON_WM_CLOSE() ZU_MSG_ENTRY(WM_CLOSE, t_->OnClose(); return 0;)
#define ON_WM_SIZE() ZU_MSG_ENTRY(WM_SIZE, t_->OnSize((UINT)wp_, LOWORD(lp_), HIWORD(lp_)); return 0;)
#define ON_WM_MOVE() ZU_MSG_ENTRY(WM_MOVE, t_->OnMove(GET_X_LPARAM(lp_), GET_Y_LPARAM(lp_)); return 0;)
#define ON_WM_SETFOCUS() ZU_MSG_ENTRY(WM_SETFOCUS, t_->OnSetFocus(CWnd::FromHandle((HWND)wp_)); return 0;)
#define ON_WM_KILLFOCUS() ZU_MSG_ENTRY(WM_KILLFOCUS, t_->OnKillFocus(CWnd::FromHandle((HWND)wp_)); return 0;)
#define ON_WM_GETDLGCODE() ZU_MSG_ENTRY(WM_GETDLGCODE, return (LRESULT)t_->OnGetDlgCode();)
#define ON_WM_GETMINMAXINFO() ZU_MSG_ENTRY(WM_GETMINMAXINFO, t_->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lp_)); return 0;)
#define ON_WM_WINDOWPOSCHANGING() ZU_MSG_ENTRY(WM_WINDOWPOSCHANGING, t_->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lp_)); return 0;)
#define ON_WM_WINDOWPOSCHANGED() ZU_MSG_ENTRY(WM_WINDOWPOSCHANGED, t_->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lp_)); return 0;)
#define ON_WM_SHOWWINDOW() ZU_MSG_ENTRY(WM_SHOWWINDOW, t_->OnShowWindow((BOOL)wp_, (UINT)lp_); return 0;)
#define ON_WM_ENABLE() ZU_MSG_ENTRY(WM_ENABLE, t_->OnEnable((BOOL)wp_); return 0;)
#define ON_WM_TIMER() ZU_MSG_ENTRY(WM_TIMER, t_->OnTimer((UINT_PTR)wp_); return 0;)
#define ON_WM_SETCURSOR() ZU_MSG_ENTRY(WM_SETCURSOR, return t_->OnSetCursor(CWnd::FromHandle((HWND)wp_), LOWORD(lp_), HIWORD(lp_));)
#define ON_WM_CAPTURECHANGED() ZU_MSG_ENTRY(WM_CAPTURECHANGED, t_->OnCaptureChanged(CWnd::FromHandle((HWND)lp_)); return 0;)
#define ON_WM_DRAWITEM() ZU_MSG_ENTRY(WM_DRAWITEM, t_->OnDrawItem((int)wp_, reinterpret_cast<LPDRAWITEMSTRUCT>(lp_)); return TRUE;)
#define ON_WM_MEASUREITEM() ZU_MSG_ENTRY(WM_MEASUREITEM, t_->OnMeasureItem((int)wp_, reinterpret_cast<LPMEASUREITEMSTRUCT>(lp_)); return TRUE;)
#define ZU_KEY_ENTRY(msg, fn) ZU_MSG_ENTRY(msg, t_->fn((UINT)wp_, LOWORD(lp_), HIWORD(lp_)); return 0;)
#define ON_WM_KEYDOWN() ZU_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() ZU_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() ZU_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() ZU_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() ZU_KEY_ENTRY(WM_SYSKEYUP, OnSysKeyUp)
#define ZU_MOUSE_ENTRY(msg, fn) ZU_MSG_ENTRY(msg, t_->fn((UINT)wp_, CPoint(GET_X_LPARAM(lp_), GET_Y_LPARAM(lp_))); return 0;)
#define ON_WM_MOUSEMOVE() ZU_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() ZU_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() ZU_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ZU_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ZU_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() ZU_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() ZU_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() ZU_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() ZU_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)
#define ZU_SCROLL_ENTRY(msg, fn) \
  ZU_MSG_ENTRY(msg, t_->fn((UINT)LOWORD(wp_), (UINT)HIWORD(wp_), CScrollBar::FromHandleBar((HWND)lp_)); return 0;)
#define ON_WM_HSCROLL() ZU_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() ZU_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)

class CScrollBar;
class CRgn;

// The framework's command target: wait cursors and the message-map root.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  HWND m_hWnd = 0;

  CWnd() = default;
  // Destroys a window still attached.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The permanent object of a window, else a temporary one that lives until idle time
  // (CWinApp::OnIdle) — never keep it. Null for 0.
  static CWnd* FromHandle(HWND hWnd);
  // The object attached to a window, or null.
  static CWnd* FromHandlePermanent(HWND hWnd);
  // Frees the temporary objects (idle time).
  static void DeleteTempMap();
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  // Attaches this object to an existing window and routes its messages through the
  // object, the window's own procedure behind it (Default).
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  // Owner-drawn controls: the parent's WM_DRAWITEM, WM_MEASUREITEM and WM_COMPAREITEM for
  // a control reach the control's object here.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  // The next window creation attaches `wnd` (as CreateEx does); the dialog manager's
  // windows are made this way.
  static void AttachNextCreated(CWnd* wnd);
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                        LPVOID lpParam = nullptr);
  // A child window (WS_CHILD is added) with control id nID.
  virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();

  // The message currently processed by AfxWndProc on this thread (a WM_NULL record outside).
  static const MSG* GetCurrentMessage();

  // Window operations on m_hWnd.
  DWORD GetStyle() const;
  CWnd* GetParent() const;
  CWnd* GetDlgItem(int nID) const;
  int GetDlgCtrlID() const;
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void UpdateWindow();
  void SetRedraw(BOOL bRedraw = TRUE);
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();
  void SetWindowText(LPCSTR lpszString);
  int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
  int GetWindowTextLength() const;
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
  int GetScrollPos(int nBar) const;
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
  BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
  int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);

  // Message processing.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: searches the maps for an ON_COMMAND / ON_CONTROL entry; TRUE when handled.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCmdMsg(UINT nID, int nCode);
  // Called by CWinApp::PreTranslateMessage for this window and its parents; TRUE swallows.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // After WM_NCDESTROY, once the object is detached; an object may delete itself here.
  virtual void PostNcDestroy();
  // DefWindowProc with the current message.
  LRESULT Default();

  // The window procedure of every framework window.
  static LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  const AFX_MSGMAP* GetMessageMap() const override;

  // Default handlers: each gives the message to Default().
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnNcDestroy();
  afx_msg void OnPaint();
  afx_msg void OnClose();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  // Owner-drawn menu items go to the CMenu object of the menu (DrawItem / MeasureItem).
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

 private:
  friend struct CWndAccess;
  WNDPROC m_pfnSuper = nullptr;  // the class procedure, reached through DefWindowProc
  bool m_bTemporary = false;
};

// A scroll-bar control window; the standard window bars pass none (null).
class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  // The object for a scroll-bar handle of a scroll message (null for 0).
  static CScrollBar* FromHandleBar(HWND hWnd);
};
