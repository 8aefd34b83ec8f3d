// A person's press on the frame we draw for a top-level window. On a display no window
// manager draws a frame for our windows, so what a person does with ours is followed here:
// a drag on the caption moves the window keeping the press's offset, a drag on a sizing
// border moves that border, and a release over the close box closes the window. Each
// lasts until the left button goes up.
#include <algorithm>

#include "platform/user/user_p.h"

namespace zu::user {

namespace {

struct FrameTrack {
  HWND hwnd = 0;
  WPARAM hit = 0;
  POINT start{};  // the press, screen coordinates
  RECT origin{};  // the window's rectangle then
  bool over = false;  // the pointer is over the close box
};
FrameTrack g_track;

bool Sizing(WPARAM hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }

bool OverCloseBox(HWND h, POINT screen) {
  Window* w = W(h);
  if (!w) return false;
  RECT box = CloseBoxRect(*w);
  POINT in{screen.x - w->rect.left, screen.y - w->rect.top};
  return PtInRect(&box, in) != 0;
}

// The rectangle a drag of `delta` on a sizing border makes, no smaller than the least
// size the window takes.
RECT Resized(HWND h, WPARAM hit, RECT r, POINT delta) {
  MINMAXINFO mmi{};
  mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
  mmi.ptMaxTrackSize = {32767, 32767};
  Send(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  const int minW = std::max<int>(1, mmi.ptMinTrackSize.x), minH = std::max<int>(1, mmi.ptMinTrackSize.y);
  const int maxW = std::max<int>(minW, mmi.ptMaxTrackSize.x), maxH = std::max<int>(minH, mmi.ptMaxTrackSize.y);
  const bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
  const bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
  const bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
  const bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
  if (left) r.left = r.right - std::clamp<int>(r.right - AddSat(r.left, delta.x), minW, maxW);
  if (right) r.right = r.left + std::clamp<int>(AddSat(r.right, delta.x) - r.left, minW, maxW);
  if (top) r.top = r.bottom - std::clamp<int>(r.bottom - AddSat(r.top, delta.y), minH, maxH);
  if (bottom) r.bottom = r.top + std::clamp<int>(AddSat(r.bottom, delta.y) - r.top, minH, maxH);
  return r;
}

}  // namespace

void StartFrameTrack(HWND top, WPARAM hit, POINT screen) {
  Window* w = W(top);
  if (!w || (w->style & WS_CHILD)) return;
  if (hit == HTCLOSE) {
    g_track = FrameTrack{top, hit, screen, w->rect, true};
    ::SetCapture(top);
    NoteChanged(top);
    return;
  }
  // Headless, a host moves and sizes its windows itself; a drag there stays a pair of
  // messages.
  if ((hit != HTCAPTION && !Sizing(hit)) || !Display()) return;
  g_track = FrameTrack{top, hit, screen, w->rect, false};
  ::SetCapture(top);
}

bool CloseBoxPressed(HWND top) { return g_track.hwnd == top && g_track.hit == HTCLOSE && g_track.over; }

bool FrameTrackMouse(UINT msg, POINT screen) {
  if (!g_track.hwnd) return false;
  const HWND h = g_track.hwnd;
  if (!W(h) || S().capture != h) {  // the capture went elsewhere: over
    g_track = FrameTrack{};
    if (W(h)) NoteChanged(h);
    return false;
  }
  const POINT delta{screen.x - g_track.start.x, screen.y - g_track.start.y};
  if (msg == WM_MOUSEMOVE) {
    if (g_track.hit == HTCAPTION) {
      ::SetWindowPos(h, 0, AddSat(g_track.origin.left, delta.x), AddSat(g_track.origin.top, delta.y), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (g_track.hit == HTCLOSE) {
      const bool over = OverCloseBox(h, screen);
      if (over != g_track.over) {
        g_track.over = over;
        NoteChanged(h);
      }
    } else {
      RECT r = Resized(h, g_track.hit, g_track.origin, delta);
      if (W(h))
        ::SetWindowPos(h, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  } else if (msg == WM_LBUTTONUP) {
    const FrameTrack done = g_track;
    g_track = FrameTrack{};
    ::ReleaseCapture();
    if (done.hit == HTCLOSE && W(h)) {
      NoteChanged(h);
      if (OverCloseBox(h, screen)) Post(h, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(screen.x, screen.y));
    }
  }
  return true;  // other buttons meanwhile do nothing
}

}  // namespace zu::user
