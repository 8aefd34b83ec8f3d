// The chart window: its message map, painting, size limits, focus frame, keys, mouse
// buttons, the fit-to-parent message, mouse cursors and the notifications to the parent.
#include <zodorodu_host.h>

#include "chartbase/RBaseEnt.h"
#include "chartbase/framelink.h"
#include "resources/resources.h"

// Handles the messages of the chart window, from creation and painting to sizing, focus, keys and
// mouse. Painting plays the stored metafile, directly or through a memory bitmap, after rebuilding
// it if it is out of date and automatic refresh is on. Mouse positions are converted to a 5000 by
// 5000 space and looked up in the hot spot lists, and the press and double-click handlers keep the
// spot they find in members for the host. Notifications go out by SendMessage, so the host's
// handler runs inside the chart's own handler and may call back into the chart or destroy the
// window.
BEGIN_MESSAGE_MAP(RBaseEnt, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_GETDLGCODE()
  ON_WM_GETMINMAXINFO()
  ON_WM_WINDOWPOSCHANGING()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONUP()
  ON_WM_RBUTTONDBLCLK()
  ON_MESSAGE(ZUWM_FITTOPARENT, OnFitToParent)
END_MESSAGE_MAP()

namespace {

constexpr int kMinimumSize = 50;
constexpr UINT kHandCursor = 1580;
constexpr UINT kZoomCursor = 1581;
constexpr UINT kNoZoomCursor = 1582;

// The high bit of GetKeyState means that the key is held; the low bit is only the toggle state and
// is masked out.
bool KeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The keyboard side of the interaction setting: 1 and 3 accept keys, while the mouse handlers test
// for 1 or 2.
bool Interactive(int userInteraction) { return userInteraction == 1 || userInteraction == 3; }

// Keeps the paint guard set for the handler's time, exceptions included.
struct PaintGuard {
  int& flag;
  explicit PaintGuard(int& f) : flag(f) { flag = 1; }
  // Writing 0 instead of restoring an earlier value is enough, because OnPaint returns before it
  // builds a guard when the flag is already set.
  ~PaintGuard() { flag = 0; }
};

}  // namespace

// ---- Notifications and the view window ----

HWND RBaseEnt::NotifyWnd() const { return m_hNotifyWnd && IsWindow(m_hNotifyWnd) ? m_hNotifyWnd : 0; }

// The window whose client area mouse points are measured against: a live notify window wins over
// the chart's own. m_hWnd is returned unchecked and may be 0, so callers have to test the result.
HWND RBaseEnt::ViewWnd() const {
  if (HWND nw = NotifyWnd()) return nw;
  return m_hWnd;
}

// The control id travels in the low word and the code in the high word, as for standard controls.
// The call returns only after the parent has handled it, so a caller that goes on using the window
// must check that it still exists, as OnKeyDown does.
void RBaseEnt::Notify(UINT code) {
  if (!m_hWnd || !IsWindow(m_hWnd)) return;
  HWND parent = ::GetParent(m_hWnd);
  if (!parent || !IsWindow(parent)) return;
  ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), code), static_cast<LPARAM>(m_hWnd));
}

// Unlike Notify, this prefers the notify window and falls back to the parent only when there is
// none.
void RBaseEnt::NotifyCustomsReinit() {
  if (!m_hWnd || !IsWindow(m_hWnd)) return;
  HWND target = NotifyWnd();
  if (!target) target = ::GetParent(m_hWnd);
  if (!target || !IsWindow(target)) return;
  ::SendMessage(target, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), ZUWN_CUSTOMSREINIT),
                static_cast<LPARAM>(m_hWnd));
}

// With a live notify window only that window is told and the chart's own area is not invalidated;
// the receiver has to do the repainting.
void RBaseEnt::InvalidateView() {
  if (HWND nw = NotifyWnd()) {
    ::SendMessage(nw, ZUWM_INVALIDATE, 0, 0);
    return;
  }
  if (m_hWnd && IsWindow(m_hWnd)) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// ---- Hot spots and cursors ----

BOOL RBaseEnt::ClientToLogical(int x, int y, int* lx, int* ly) const {
  // Maps a pixel to the 0 to 5000 space of the hot spot rectangles, so that they stay valid at any
  // window size: x = 200 in a view 800 pixels wide gives 200 * 5000 / 800 = 1250. On FALSE the
  // outputs are left untouched.
  RECT rc{};
  HWND view = ViewWnd();
  if (view && IsWindow(view)) ::GetClientRect(view, &rc);
  if (rc.right <= 0 || rc.bottom <= 0) {
    // No window (or an empty one): the point is taken against the size of the last build,
    // never divided by zero.
    if (m_nHitWidth <= 0 || m_nHitHeight <= 0) return FALSE;
    rc.right = m_nHitWidth;
    rc.bottom = m_nHitHeight;
  }
  *lx = static_cast<int>(static_cast<float>(x) * 5000.0f / static_cast<float>(rc.right));
  *ly = static_cast<int>(static_cast<float>(y) * 5000.0f / static_cast<float>(rc.bottom));
  return TRUE;
}

namespace {
// Right and bottom edges are outside, so two spots that share an edge never both match: left 100
// and right 200 accept 100 to 199, and an empty rectangle accepts nothing.
bool Contains(const HOTSPOTDATA& hs, int lx, int ly) {
  return lx >= hs.rect.left && lx < hs.rect.right && ly >= hs.rect.top && ly < hs.rect.bottom;
}
}  // namespace

// The lowest matching index wins. The output is written only on a hit and may be null when the
// caller needs just the answer, as in OnMouseMove.
BOOL RBaseEnt::FindHotSpot(const CHotSpotArray& spots, int lx, int ly, BOOL skipPlotArea, HOTSPOTDATA* found) const {
  const int n = static_cast<int>(spots.GetSize());
  HOTSPOTDATA hs{};
  for (int i = 0; i < n; ++i) {
    spots.GetAt(&hs, i);
    if (skipPlotArea && hs.nType == ZUHS_GRAPH) continue;
    if (Contains(hs, lx, ly)) {
      if (found) *found = hs;
      return TRUE;
    }
  }
  return FALSE;
}

// Searches backwards, so the spot recorded last wins. The output doubles as the scratch record: it
// must not be null, and after FALSE it holds the last spot examined, not a match.
BOOL RBaseEnt::FindLastHotSpot(const CHotSpotArray& spots, int lx, int ly, HOTSPOTDATA* found) const {
  for (int i = static_cast<int>(spots.GetSize()) - 1; i >= 0; --i) {
    spots.GetAt(found, i);
    if (Contains(*found, lx, ly)) return TRUE;
  }
  return FALSE;
}

// A miss, or a point that cannot be mapped, leaves the previous hot spot in place, so callers run
// ClearLastHotSpotKind first. Table and data spots are not searched here; only OnMouseMove looks
// at those.
void RBaseEnt::HitTestHotSpot(int x, int y) {
  int lx = 0, ly = 0;
  if (!ClientToLogical(x, y, &lx, &ly)) return;
  // Titles first, from the last recorded, so that a title over a legend entry wins; then
  // subset and point labels in index order.
  HOTSPOTDATA hs{};
  if (FindLastHotSpot(m_aGraphHotSpots, lx, ly, &hs)) {
    SetLastHotSpot(hs);
    return;
  }
  for (const CHotSpotArray* spots : {&m_aSubsetHotSpots, &m_aPointHotSpots}) {
    if (FindHotSpot(*spots, lx, ly, FALSE, &hs)) {
      SetLastHotSpot(hs);
      return;
    }
  }
}

// Keeps the full record and the three separate members in step; setting one without the other
// would give the host two different answers.
void RBaseEnt::SetLastHotSpot(const HOTSPOTDATA& hs) {
  m_hsLast = hs;
  m_nHotSpotType = hs.nType;
  m_nHotSpotSubset = hs.nData1;
  m_nHotSpotPoint = hs.nData2;
}

// Only the type is reset. The subset and point numbers keep their old values, so they mean
// something only after the type has been checked.
void RBaseEnt::ClearLastHotSpotKind() {
  m_nHotSpotType = ZUHS_NONE;
  m_hsLast.nType = ZUHS_NONE;
}

void RBaseEnt::SetMouseCursor(int setting) {
  static const LPCSTR kStandard[] = {nullptr,  IDC_ARROW, IDC_IBEAM,    IDC_WAIT,     IDC_CROSS,  IDC_UPARROW,
                                     IDC_SIZE, IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};
  if (setting == ZUCS_NONE) return;
  // One int carries two kinds of value: up to ZUCS_SIZENS it is an index into the table, above
  // that it is a cursor handle. This is how OnMouseMove passes its zoom and hot spot cursors
  // through the same parameter.
  if (setting > ZUCS_SIZENS) {
    ::SetCursor(static_cast<HCURSOR>(static_cast<UINT>(setting)));
    return;
  }
  // A negative value would index in front of the table, so the cursor stays as it is.
  if (setting < 0) return;
  if (HCURSOR c = ::LoadCursor(0, kStandard[setting])) ::SetCursor(c);
}

// ---- Window life ----

int RBaseEnt::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  Reinitialize();
  const int result = CWnd::OnCreate(lpCreateStruct);
  // A failure is only reported at this point; the cursors are still loaded, and the base result
  // goes back to the caller, where it decides whether creation succeeds.
  if (result != 0) zu::chartbase::Debug(ZUDBG_CREATEERROR);
  HINSTANCE module = zu::resources::ResourceModule();
  for (HCURSOR* c : {&m_hDefNoZoomCursor, &m_hDefHotSpotCursor, &m_hDefZoomCursor}) {
    if (*c) ::DestroyCursor(*c);
    *c = 0;
  }
  // The m_hDef members hold the handles loaded here, while the members without Def are the ones
  // OnMouseMove shows. Each creation sets the latter back to the defaults, so a cursor assigned
  // before the window was created is replaced.
  m_hDefNoZoomCursor = ::LoadCursor(module, MAKEINTRESOURCE(kNoZoomCursor));
  m_hNoZoomCursor = m_hDefNoZoomCursor;
  m_hDefHotSpotCursor = ::LoadCursor(module, MAKEINTRESOURCE(kHandCursor));
  m_hHotSpotCursor = m_hDefHotSpotCursor;
  m_hDefZoomCursor = ::LoadCursor(module, MAKEINTRESOURCE(kZoomCursor));
  m_hZoomCursor = m_hDefZoomCursor;
  return result;
}

void RBaseEnt::OnPaint() {
  if (m_nPainting) {
    // A paint asked for while one runs (from a host's notification handler): the region is
    // taken as painted, so that it is not asked for again and again.
    ::ValidateRect(m_hWnd, nullptr);
    return;
  }
  PaintGuard guard(m_nPainting);
  // The rebuilds run before the paint DC is opened, so a region invalidated during them belongs to
  // this paint instead of asking for another. With m_nAutoRefresh off, the old image is painted as
  // it stands.
  if (m_bDirty && m_nAutoRefresh) {
    zu::chartbase::Debug(ZUDBG_FORCEREINITANDRESET);
    Reinitialize();
    ResetImage(ZURI_TOTAL, 0, 0);
  }
  if (m_bImageStale && m_nAutoRefresh) {
    zu::chartbase::Debug(ZUDBG_FORCERESETIMAGE);
    ResetImage(ZURI_TOTAL, 0, 0);
  }

  CPaintDC dc(this);
  RECT rc{};
  GetClientRect(&rc);
  const int cw = rc.right, ch = rc.bottom;

  bool drawn = false;
  if (m_nMemoryBitmap) {
    bool created = false;
    if (m_nKeepMemoryBitmap) {
      // A kept bitmap is reused from paint to paint; it is allocated again only when it or its DC
      // is missing or the image has changed.
      if (!m_hMemoryBitmap || !m_hMemoryDC || m_nImageChanged) created = AllocateMemoryBitmap() != FALSE;
    } else {
      if (m_hMemoryDC) ::DeleteDC(m_hMemoryDC);
      if (m_hMemoryBitmap) ::DeleteObject(m_hMemoryBitmap);
      m_hMemoryDC = ::CreateCompatibleDC(dc.m_hDC);
      // An empty client area gets no bitmap; drawn then stays false and the direct path below
      // takes over.
      m_hMemoryBitmap = m_hMemoryDC && cw > 0 && ch > 0 ? ::CreateCompatibleBitmap(dc.m_hDC, cw, ch) : 0;
      if (m_hMemoryDC) ::SetMapMode(m_hMemoryDC, MM_ANISOTROPIC);
      created = true;
    }
    // For the copy to the screen, the window extent maps m_nImageWidth by m_nImageHeight units
    // onto cw by ch pixels, because StretchBlt takes its source size in logical units. With an
    // image width of 1000 and cw = 800, the 1000 source units cover exactly 800 pixels.
    if (m_hMemoryDC && m_hMemoryBitmap) {
      HGDIOBJ old = ::SelectObject(m_hMemoryDC, m_hMemoryBitmap);
      if (!m_nKeepMemoryBitmap || m_nImageChanged || created) {
        // A new bitmap starts as the desk, so that no old pixel memory shows.
        ::SetMapMode(m_hMemoryDC, MM_TEXT);
        // The fill needs MM_TEXT because cw and ch are pixels. The anisotropic mode and the
        // viewport set after it let the metafile stretch to the client size.
        RECT all{0, 0, cw, ch};
        HBRUSH desk = ::CreateSolidBrush(m_crDeskBackColorInUse);
        ::FillRect(m_hMemoryDC, &all, desk);
        ::DeleteObject(desk);
        ::SetMapMode(m_hMemoryDC, MM_ANISOTROPIC);
        ::SetViewportExtEx(m_hMemoryDC, cw, ch, nullptr);
        if (m_hMeta) {
          ::PlayMetaFile(m_hMemoryDC, m_hMeta);
        } else {
          CDC* memory = CDC::FromHandle(m_hMemoryDC);
          DrawPlaceholder(memory);
        }
      }
      ::SetMapMode(m_hMemoryDC, MM_ANISOTROPIC);
      ::SetWindowOrgEx(m_hMemoryDC, 0, 0, nullptr);
      ::SetWindowExtEx(m_hMemoryDC, m_nImageWidth, m_nImageHeight, nullptr);
      ::SetViewportOrgEx(m_hMemoryDC, 0, 0, nullptr);
      ::SetViewportExtEx(m_hMemoryDC, cw, ch, nullptr);
      ::StretchBlt(dc.m_hDC, 0, 0, cw, ch, m_hMemoryDC, 0, 0, m_nImageWidth, m_nImageHeight, SRCCOPY);
      ::SelectObject(m_hMemoryDC, old);
      // Cleared only after the bitmap has been drawn. The direct path leaves the flag set, so a
      // kept bitmap used later is still redrawn with the new image.
      m_nImageChanged = 0;
      drawn = true;
    }
  }
  if (!drawn) {
    const int oldMode = dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(cw, ch);
    if (m_hMeta) dc.PlayMetaFile(m_hMeta);
    else DrawPlaceholder(&dc);
    dc.SetMapMode(oldMode);
  }
  // Without keeping, the DC and bitmap live for one paint. This also runs when m_nMemoryBitmap is
  // off, so a bitmap kept under earlier settings is released. Zeroing the handles stops the next
  // paint from deleting them again.
  if (!m_nKeepMemoryBitmap) {
    if (m_hMemoryDC) ::DeleteDC(m_hMemoryDC);
    if (m_hMemoryBitmap) ::DeleteObject(m_hMemoryBitmap);
    m_hMemoryDC = 0;
    m_hMemoryBitmap = 0;
  }
  // The frame inverts the pixels below it, so it shows on any colour. It is drawn on the window
  // after the copy and never enters the kept bitmap, so losing the focus needs only a repaint of
  // the edge.
  if (m_bHasFocus && m_nFocusRect) {
    const int oldRop = dc.SetROP2(R2_NOT);
    const int oldMode = dc.SetMapMode(MM_TEXT);
    const POINT frame[5] = {{0, 0}, {cw - 1, 0}, {cw - 1, ch - 1}, {0, ch - 1}, {0, 0}};
    dc.Polyline(frame, 5);
    dc.SetMapMode(oldMode);
    dc.SetROP2(oldRop);
  }
  DrawCursor(dc.m_hDC, 0);
}

void RBaseEnt::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (m_bReinitialized) return;
  // The image is rebuilt right here, so the flag is cleared to keep the next OnPaint from forcing
  // another full reinitialization.
  m_bDirty = 0;
  UpdateScreenScale();
  // Nothing paints while the image is being rebuilt. Turning redraw on again does not repaint by
  // itself, so InvalidateView has to come after it.
  SetRedraw(FALSE);
  ResetImage(ZURI_TOTAL, 0, 0);
  SetRedraw(TRUE);
  InvalidateView();
}

// Invalidates a ring two pixels wide: for a 100 by 60 client area, the whole rectangle minus the
// one from (2, 2) to (98, 58). Painting is clipped to that ring, so the chart inside does not
// flicker when the focus changes.
void RBaseEnt::InvalidateFocusFrame() {
  RECT rc{};
  GetClientRect(&rc);
  HRGN frame = ::CreateRectRgn(0, 0, rc.right, rc.bottom);
  HRGN inner = ::CreateRectRgn(2, 2, rc.right - 2, rc.bottom - 2);
  ::CombineRgn(frame, frame, inner, RGN_DIFF);
  ::InvalidateRgn(m_hWnd, frame, FALSE);
  ::DeleteObject(inner);
  ::DeleteObject(frame);
}

void RBaseEnt::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  // The flag must change before the frame is invalidated, since OnPaint reads it to decide whether
  // to draw the frame. The host is told last, when the state is complete.
  m_bHasFocus = 1;
  // Only the frame along the edge changes.
  InvalidateFocusFrame();
  Notify(ZUWN_SETFOCUS);
}

void RBaseEnt::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  m_bHasFocus = 0;
  InvalidateFocusFrame();
  Notify(ZUWN_KILLFOCUS);
}

void RBaseEnt::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  if (lpMMI) {
    lpMMI->ptMinTrackSize.x = kMinimumSize;
    lpMMI->ptMinTrackSize.y = kMinimumSize;
  }
  CWnd::OnGetMinMaxInfo(lpMMI);
}

void RBaseEnt::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  // With SWP_NOSIZE set, cx and cy carry no size and are left alone. Otherwise a request for 30 by
  // 200 becomes 50 by 200, also for sizes set by code, such as the MoveWindow in OnFitToParent.
  if (lpwndpos && !(lpwndpos->flags & SWP_NOSIZE)) {
    if (lpwndpos->cx < kMinimumSize) lpwndpos->cx = kMinimumSize;
    if (lpwndpos->cy < kMinimumSize) lpwndpos->cy = kMinimumSize;
  }
  CWnd::OnWindowPosChanging(lpwndpos);
}

// Scales the stored page rectangle to the parent's client area. With a page width of 800 and a
// parent 1200 wide, the factor is 1.5, so left 100 and right 500 become 150 and 750. Edges are
// scaled before the width is taken, so charts that share an edge on the page still meet. A page
// size of zero is reported and keeps the factor at 1.
LRESULT RBaseEnt::OnFitToParent(WPARAM, LPARAM) {
  HWND parent = m_hWnd ? ::GetParent(m_hWnd) : 0;
  if (!parent || !IsWindow(parent)) return 0;
  RECT pr{};
  ::GetClientRect(parent, &pr);
  float sx = 1.0f, sy = 1.0f;
  if (m_nPageWidth == 0) zu::chartbase::Debug(ZUDBG_PAGEWIDTHZERO);
  else sx = static_cast<float>(pr.right) / static_cast<float>(m_nPageWidth);
  if (m_nPageHeight == 0) zu::chartbase::Debug(ZUDBG_PAGEHEIGHTZERO);
  else sy = static_cast<float>(pr.bottom) / static_cast<float>(m_nPageHeight);
  const int left = static_cast<int>(static_cast<float>(m_rectPageLocation.left) * sx);
  const int top = static_cast<int>(static_cast<float>(m_rectPageLocation.top) * sy);
  const int right = static_cast<int>(static_cast<float>(m_rectPageLocation.right) * sx);
  const int bottom = static_cast<int>(static_cast<float>(m_rectPageLocation.bottom) * sy);
  MoveWindow(left, top, right - left, bottom - top, FALSE);
  return 0;
}

// ---- Keys ----

UINT RBaseEnt::OnGetDlgCode() {
  UINT code = CWnd::OnGetDlgCode();
  const MSG* current = GetCurrentMessage();
  // A dialog passes the message it is about to handle in lParam. Without one, only the general
  // question is asked and the base answer stands.
  if (!current || current->message != WM_GETDLGCODE || !current->lParam) return code;
  const MSG* msg = reinterpret_cast<const MSG*>(current->lParam);
  // In these modes OnKeyDown does nothing itself but still notifies the parent, so every key is
  // claimed to let the host see it.
  const bool passive = m_nUserInteraction == 0 || m_nUserInteraction == 2;
  const bool cursor = m_nCursorMode != 0;
  const UINT key = static_cast<UINT>(msg->wParam);
  switch (msg->message) {
    case WM_KEYDOWN: {
      bool want = passive;
      if (!want) {
        switch (key) {
          case VK_HOME:
          case VK_END:
          case VK_PRIOR:
          case VK_NEXT: want = m_bSubsetScrolling || m_bPointScrolling || cursor; break;
          case VK_UP:
          case VK_DOWN: want = true; break;
          case VK_LEFT:
          case VK_RIGHT: want = (m_nHorizontal && m_bSubsetScrolling) || m_bPointScrolling || cursor; break;
          case VK_SPACE: want = m_nAllowCustomization != 0; break;
          case 'X':
          case 'P':
          case 'D': want = m_nAllowExport != 0; break;
          case 'M': want = m_nAllowMaximize != 0; break;
          case 'U': want = m_nClearKeyToParent != 0; break;
          case 'C':
          case 'F':
          case 'Q':
          case 'S':
          case 'T':
          case 'Z': want = true; break;
          default: break;
        }
      }
      if (want) code |= DLGC_WANTALLKEYS;
      break;
    }
    case WM_CHAR: {
      bool want = passive;
      if (!want) {
        // WM_CHAR brings character codes, not virtual keys, so lower case letters arrive as such:
        // 'x' is folded to 'X' before the switch.
        const UINT upper = (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key;
        switch (upper) {
          case 'X':
          case 'P':
          case 'D': want = m_nAllowExport != 0; break;
          // M and U are claimed in upper case only.
          case 'M': want = key == 'M' && m_nAllowMaximize != 0; break;
          case 'U': want = key == 'U' && m_nClearKeyToParent != 0; break;
          case 'S':
          case 'T':
          case 'C':
          case 'F':
          case 'Z':
          case 'Q': want = true; break;
          default: break;
        }
      }
      if (want) code |= DLGC_WANTCHARS;
      break;
    }
    case WM_VSCROLL:
      if ((m_nHorizontal && m_bPointScrolling) || m_bSubsetScrolling || m_nCursorMode > 1) code |= DLGC_WANTALLKEYS;
      break;
    case WM_HSCROLL:
      if ((m_nHorizontal && m_bSubsetScrolling) || m_bPointScrolling || cursor) code |= DLGC_WANTALLKEYS;
      break;
    default: break;
  }
  return code;
}

void RBaseEnt::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // The key is stored before the notification, so the host's handler can read it while it runs.
  // The chart's own action follows only afterwards.
  m_kdLastKey.nVirtKey = static_cast<int32_t>(nChar);
  m_kdLastKey.nRepeat = static_cast<int32_t>(nRepCnt);
  m_kdLastKey.nFlags = static_cast<int32_t>(nFlags);
  Notify(ZUWN_KEYDOWN);
  if (!m_hWnd || !IsWindow(m_hWnd)) return;  // the host's handler destroyed the window
  if (m_nUserInteraction == 0 || m_nUserInteraction == 2 || KeyDown(VK_CONTROL)) return;
  const bool shift = KeyDown(VK_SHIFT);
  const UINT pageMessage = shift ? WM_HSCROLL : WM_VSCROLL;

  // In cursor modes 1 to 4 the navigation keys move the data cursor. An action of -1 means that
  // the cursor has no use for the key, which then falls through to scrolling: in mode 1, Up sends
  // WM_VSCROLL and Shift+Page Up sends WM_HSCROLL.
  if (m_nCursorMode >= 1 && m_nCursorMode <= 4) {
    const bool rowModes = m_nCursorMode == 1 || m_nCursorMode == 4;
    int action = -1;
    switch (nChar) {
      case VK_PRIOR: action = !shift ? ZUCA_PREVPAGE : (rowModes ? -1 : ZUCA_NEXTFIVESUBSETS); break;
      case VK_NEXT: action = !shift ? ZUCA_NEXTPAGE : (rowModes ? -1 : ZUCA_PREVFIVESUBSETS); break;
      case VK_END: action = shift ? ZUCA_LASTSUBSET : ZUCA_LASTPOINT; break;
      case VK_HOME: action = shift ? ZUCA_FIRSTSUBSET : ZUCA_FIRSTPOINT; break;
      case VK_LEFT: action = ZUCA_PREVPOINT; break;
      case VK_UP: action = rowModes ? -1 : ZUCA_PREVSUBSET; break;
      case VK_RIGHT: action = ZUCA_NEXTPOINT; break;
      case VK_DOWN: action = rowModes ? -1 : ZUCA_NEXTSUBSET; break;
      default: break;
    }
    if (action >= 0) {
      MoveCursor(action);
      return;
    }
  }

  switch (nChar) {
    case VK_SPACE:
      if (m_nAllowCustomization) LaunchCustomize();
      break;
    case VK_PRIOR: SendMessage(pageMessage, SB_PAGEUP, 0); break;
    case VK_NEXT: SendMessage(pageMessage, SB_PAGEDOWN, 0); break;
    case VK_END: SendMessage(pageMessage, SB_BOTTOM, 0); break;
    case VK_HOME: SendMessage(pageMessage, SB_TOP, 0); break;
    // SB_LINEUP and SB_LINEDOWN have the same values as SB_LINELEFT and SB_LINERIGHT, so they
    // serve the horizontal message as well.
    case VK_LEFT: SendMessage(WM_HSCROLL, SB_LINEUP, 0); break;
    case VK_RIGHT: SendMessage(WM_HSCROLL, SB_LINEDOWN, 0); break;
    case VK_UP: SendMessage(WM_VSCROLL, SB_LINEUP, 0); break;
    case VK_DOWN: SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); break;
    case 'C':
      if (m_nAllowCustomization) SendMessage(WM_COMMAND, ZUMC_COLORDIALOG, 0);
      break;
    case 'D':
      if (m_nAllowExport) ExportText(FALSE, nullptr);
      break;
    case 'F':
      if (m_nAllowCustomization) SendMessage(WM_COMMAND, ZUMC_FONTDIALOG, 0);
      break;
    case 'M':
      if (m_nAllowMaximize) LaunchMaximize();
      break;
    case 'P':
      if (m_nAllowExport) LaunchPrintDialog(0, 0, TRUE);
      break;
    case 'S': {
      // The reference picks the setting in force, so the key changes the custom or the normal
      // style but not both. Any style other than 0 goes back to 0; from 0 it goes to 2 with
      // symbols and to 1 without.
      int& style = m_nUseCustomSettings ? m_nCustomViewingStyle : m_nViewingStyle;
      style = style != 0 ? 0 : (m_nMonoWithSymbols ? 2 : 1);
      ApplyViewChange();
      break;
    }
    case 'T':
      // The switch works only once custom settings have been saved; otherwise there is nothing to
      // change over to.
      if (m_nCustomSettingsSaved) {
        m_nUseCustomSettings = m_nUseCustomSettings ? 0 : 1;
        ApplyViewChange();
      }
      break;
    case 'U':
      if (m_nClearKeyToParent) {
        HWND parent = ::GetParent(m_hWnd);
        if (parent && IsWindow(parent)) ::SendMessage(parent, WM_CLEAR, 0, 0);
      }
      break;
    case 'X':
      if (m_nAllowExport) LaunchExport();
      break;
    case 'Z': SendMessage(WM_COMMAND, ZUMC_UNDOZOOM, 0); break;
    default: break;
  }
}

// The order matters: the settings are refreshed first, the image is built from them, and only then
// is the view invalidated. UpdateWindow paints at once instead of waiting for the queue to run
// empty.
void RBaseEnt::ApplyViewChange() {
  ReinitializeCustoms();
  ResetImage(ZURI_TOTAL, 0, 0);
  InvalidateView();
  HWND view = ViewWnd();
  if (view && IsWindow(view)) ::UpdateWindow(view);
}

void RBaseEnt::OnKeyUp(UINT nChar, UINT, UINT) {
  // The menu opens on release of the key, at a fixed point, since a key brings no mouse position.
  // OnKeyDown has no case for this letter.
  if (nChar == 'Q' && Interactive(m_nUserInteraction) && m_nAllowPopupMenu) ShowPopupMenu(1, 1);
}

// ---- Mouse ----

void RBaseEnt::OnLButtonDown(UINT, CPoint point) {
  // The hot spot is settled before the notification, so the host's handler finds the spot of this
  // click, or a cleared type when nothing was hit.
  ClearLastHotSpotKind();
  HitTestHotSpot(point.x, point.y);
  if (m_nUserInteraction == 1 || m_nUserInteraction == 2) {
    HWND view = ViewWnd();
    if (view && ::GetFocus() != view) ::SetFocus(view);
  }
  Notify(ZUWN_LBUTTONDOWN);
}

void RBaseEnt::OnLButtonUp(UINT, CPoint) { Notify(ZUWN_LBUTTONUP); }

void RBaseEnt::OnLButtonDblClk(UINT, CPoint point) {
  ClearLastHotSpotKind();
  HitTestHotSpot(point.x, point.y);
  // The type comes from the hit test just made, so a double click on a title or label does not
  // open customization and only reaches the host.
  if ((m_nUserInteraction == 1 || m_nUserInteraction == 2) && m_nObjectType != kObjectSGraph3D &&
      m_nAllowCustomization && m_nHotSpotType == 0)
    LaunchCustomize();
  Notify(ZUWN_LBUTTONDBLCLK);
}

void RBaseEnt::OnRButtonDown(UINT, CPoint point) {
  if (m_nUserInteraction == 1 || m_nUserInteraction == 2) {
    // With the popup menu allowed, no hit test is made and the hot spot members keep the result of
    // an earlier click. Without the menu, the click is resolved for the host, as for the left
    // button.
    if (m_nAllowPopupMenu) {
      HWND view = ViewWnd();
      if (view && ::GetFocus() != view) ::SetFocus(view);
      ShowPopupMenu(point.x, point.y);
    } else {
      ClearLastHotSpotKind();
      HitTestHotSpot(point.x, point.y);
    }
  }
  Notify(ZUWN_RBUTTONDOWN);
}

void RBaseEnt::OnRButtonUp(UINT, CPoint) { Notify(ZUWN_RBUTTONUP); }

void RBaseEnt::OnRButtonDblClk(UINT, CPoint point) {
  ClearLastHotSpotKind();
  HitTestHotSpot(point.x, point.y);
  Notify(ZUWN_RBUTTONDBLCLK);
}

void RBaseEnt::OnMouseMove(UINT, CPoint point) {
  m_ptLastMouseMove = point;
  int lx = 0, ly = 0;
  const BOOL mapped = ClientToLogical(point.x, point.y, &lx, &ly);
  if (m_bRubberBand) {
    if (m_bMouseCaptured) {
      SetMouseCursor(m_nCursor);
      m_nMouseState = 1;
    } else {
      // The band may be dragged in any direction, so only the absolute width and height count.
      int bandX = m_rectRubberBand.left - m_rectRubberBand.right;
      int bandY = m_rectRubberBand.top - m_rectRubberBand.bottom;
      if (bandX < 0) bandX = -bandX;
      if (bandY < 0) bandY = -bandY;
      // If either limit is 301 or more, both band sizes are converted from pixels to the 5000
      // scale. A band 80 pixels wide in a view of 800 then counts as 500 and passes a limit of
      // 400.
      if (m_nZoomMinDrag >= 301 || m_nZoomMinDrag2 >= 301) {
        RECT rc{};
        HWND view = ViewWnd();
        if (view) ::GetClientRect(view, &rc);
        bandX = rc.right > 0 ? static_cast<int>(static_cast<float>(bandX) * 5000.0f / static_cast<float>(rc.right)) : 0;
        bandY = rc.bottom > 0 ? static_cast<int>(static_cast<float>(bandY) * 5000.0f / static_cast<float>(rc.bottom)) : 0;
      }
      // The band has to exceed both limits; a size equal to its limit still shows the no-zoom
      // cursor.
      const bool tooSmall = m_nZoomMinDrag >= bandX || m_nZoomMinDrag2 >= bandY;
      SetMouseCursor(static_cast<int>(tooSmall ? m_hNoZoomCursor : m_hZoomCursor));
      m_nMouseState = 0;
    }
    Notify(ZUWN_MOUSEMOVE);
    return;
  }
  bool hit = false;
  if (mapped) {
    // Only whether some spot is hit matters here, so the order of the lists does not change the
    // result. The members of the last hot spot are not touched; they belong to clicks.
    const CHotSpotArray* order[] = {&m_aSubsetHotSpots, &m_aPointHotSpots, &m_aGraphHotSpots, &m_aTableHotSpots,
                                    &m_aDataHotSpots};
    for (const CHotSpotArray* spots : order) {
      // With m_nDataHotSpots set, the plot area entry in the data list is passed over; otherwise
      // the hot spot cursor would show across the whole plot and not just over the data.
      const BOOL skip = spots == &m_aDataHotSpots && m_nDataHotSpots;
      if (FindHotSpot(*spots, lx, ly, skip, nullptr)) {
        hit = true;
        break;
      }
    }
  }
  if (hit) {
    SetMouseCursor(static_cast<int>(m_hHotSpotCursor));
    m_nMouseState = 0;
  } else {
    SetMouseCursor(m_nCursor);
    m_nMouseState = 1;
  }
  Notify(ZUWN_MOUSEMOVE);
}
