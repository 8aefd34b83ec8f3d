// Moving a top-level window by its own caption. On a display no window manager draws a
// caption for our windows, so the drag a person makes on ours is followed here: the
// window keeps the offset the press had, until the left button goes up.
#include "platform/user/user_p.h"

namespace zu::user {

namespace {

struct CaptionMove {
  HWND hwnd = 0;
  POINT start{};   // the press, screen coordinates
  POINT origin{};  // the window's top-left corner then
};
CaptionMove g_move;

}  // namespace

void StartCaptionMove(HWND top, POINT screen) {
  Window* w = W(top);
  // Headless, a host moves its windows itself; a drag there stays a pair of messages.
  if (!w || (w->style & WS_CHILD) || !Display()) return;
  g_move = CaptionMove{top, screen, POINT{w->rect.left, w->rect.top}};
  ::SetCapture(top);
}

bool CaptionMoveMouse(UINT msg, POINT screen) {
  if (!g_move.hwnd) return false;
  if (!W(g_move.hwnd) || S().capture != g_move.hwnd) {  // the capture went elsewhere: over
    g_move = CaptionMove{};
    return false;
  }
  if (msg == WM_MOUSEMOVE) {
    ::SetWindowPos(g_move.hwnd, 0, AddSat(g_move.origin.x, screen.x - g_move.start.x),
                   AddSat(g_move.origin.y, screen.y - g_move.start.y), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (msg == WM_LBUTTONUP) {
    g_move = CaptionMove{};
    ::ReleaseCapture();
  }
  return true;  // other buttons meanwhile do nothing
}

}  // namespace zu::user
