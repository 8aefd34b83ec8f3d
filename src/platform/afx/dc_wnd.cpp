// The DCs of windows; apart from dc.cpp so that only code with windows links the window layer.
#include "platform/afx/dc.h"
#include "platform/afx/wnd.h"

namespace {

HWND HwndOf(CWnd* wnd) { return wnd ? wnd->m_hWnd : 0; }

}  // namespace

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(HwndOf(wnd)) {
  if (!Attach(::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach();  // EndPaint released the DC
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(HwndOf(wnd)) {
  if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

