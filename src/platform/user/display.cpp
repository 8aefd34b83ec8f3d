// The display link: which display, chosen once, and the notes the layer sends it.
#include "platform/user/display_link.h"
#include "platform/user/user_p.h"

namespace zu::user {

namespace {
// Keeps the one link to a display and tells it what the window layer's state calls for: who holds
// the pointer and keyboard, which cursor shows, which pixels changed. Display() asks the starter
// once, so SetDisplayStarter has to run before the first call. The notes below test g_display
// directly, so they do nothing before that call or after DropDisplay.
DisplayStarter g_starter = nullptr;
DisplayLink* g_display = nullptr;
bool g_started = false;
}  // namespace

void SetDisplayStarter(DisplayStarter starter) { g_starter = starter; }

DisplayLink* Display() {
  if (!g_started) {
    g_started = true;
    if (g_starter) g_display = g_starter();
  }
  return g_display;
}

void DropDisplay() { g_display = nullptr; }

namespace {
HWND g_grab = 0;
HWND g_keyboard = 0;
}

// An open menu wins over a capture. g_grab and g_keyboard hold what was last sent, so a repeated
// call sends nothing.
void UpdateGrab() {
  if (!g_display) return;
  HWND want = OpenMenuWindow();
  if (want != g_keyboard) {
    g_keyboard = want;
    g_display->GrabKeyboard(want);
  }
  if (!want && W(S().capture)) {
    want = S().capture;
    while (Window* w = W(want)) {
      if (!(w->style & WS_CHILD) || !W(w->parent)) break;
      want = w->parent;
    }
  }
  if (want == g_grab) return;
  g_grab = want;
  g_display->Grab(want);
}

void ShowCursorShape() {
  if (!g_display) return;
  State& s = S();
  const Cursor* c = s.cursors.Get(s.cursor);
  if (!c || s.cursorShow < 0) {
    g_display->CursorChanged(0, 0, nullptr);
    return;
  }
  if (!c->module) {
    g_display->CursorChanged(s.cursor, static_cast<unsigned>(c->shape), nullptr);
    return;
  }
  auto resources = kernel::ModuleResources(c->module);
  if (!resources) return;
  auto it = resources->cursors.find(static_cast<UINT>(c->shape));
  if (it == resources->cursors.end()) return;
  g_display->CursorChanged(s.cursor, 0, &it->second);
}

void NoteChanged(HWND h) {
  if (!g_display) return;
  Window* w = W(h);
  if (!w) return;
  RECT rc{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  // Up to the top-level window, in its window coordinates.
  while (w && (w->style & WS_CHILD)) {
    Window* p = W(w->parent);
    if (!p) return;
    RECT c = ClientRectInWindow(*p);
    // A child at (10,20) in a parent whose client area starts at (4,23) shifts the rectangle by
    // (14,43).
    OffsetRect(&rc, w->rect.left + c.left, w->rect.top + c.top);
    h = w->parent;
    w = p;
  }
  if (w && (w->style & WS_VISIBLE)) g_display->Changed(h, rc);
}

}  // namespace zu::user
