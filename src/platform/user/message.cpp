// Messages: SendMessage, the posted queue, the loop, WM_PAINT and WM_TIMER synthesis,
// timers, default processing and modal loops.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/gdi/surfacedc.h"
#include "platform/user/user_p.h"

namespace zu::user {

namespace {

constexpr size_t kMaxPosted = 10000;  // as Windows limits a thread's queue
constexpr int kMaxSendDepth = 4000;   // runaway recursion ends here, not in a crash
constexpr DWORD kModalIdleLimit = 5000;  // clock time with nothing but timers
// Nesting depth of Send across all windows together, since a chain of sends usually runs through
// several procedures.
int g_sendDepth = 0;

// Both bounds are inclusive. The pair 0, 0 means no filter, so it also lets WM_QUIT, WM_PAINT and
// WM_TIMER through.
bool InRange(UINT msg, UINT lo, UINT hi) { return (lo == 0 && hi == 0) || (msg >= lo && msg <= hi); }

// A filter of 0 takes everything, -1 takes only messages without a window, and any other value
// needs an exact match, so children of the filter window do not match.
bool MatchesWindow(HWND filter, HWND h) {
  if (filter == 0) return true;
  if (filter == static_cast<HWND>(-1)) return h == 0;
  return h == filter;
}

// Searches depth first, a parent before its children. An invisible window cuts off its whole
// subtree, while one with redraw off is passed over itself but its children are still searched.
HWND FindPaintWindow(HWND h, HWND filter) {
  Window* w = W(h);
  if (!w || !(w->style & WS_VISIBLE)) return 0;
  if (w->hasUpdate && w->redraw && MatchesWindow(filter, h)) return h;
  // Children bottom first, as they are drawn.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (HWND p = FindPaintWindow(*it, filter)) return p;
  return 0;
}

}  // namespace

// Milliseconds since the first call plus the offset HostAdvanceClock adds up. The cast to 32 bits
// makes the value wrap after about 49.7 days, so times are compared by signed difference and not
// with a plain less-than.
DWORD Now() {
  static const auto start = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  return static_cast<DWORD>(ms + S().clockOffset);
}

LRESULT Send(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto keep = Share(h);
  Window* w = W(h);
  if (!w || !w->proc) return 0;
  if (g_sendDepth >= kMaxSendDepth) {
    Debug("SendMessage: nesting too deep, message 0x%04X dropped\n", msg);
    return 0;
  }
  WNDPROC proc = w->proc;
  ++g_sendDepth;
  // The destructor lowers the count even when the procedure throws. Without that, the depth would
  // creep up until Send refused every message.
  struct Depth {
    ~Depth() { --g_sendDepth; }
  } depth;
  return proc(h, msg, wp, lp);
}

// Handle 0 is accepted and queues a message for the thread, while any other handle must name a
// live window. Time and cursor position are those of the posting, not of the retrieval.
bool Post(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (h && !W(h)) return false;
  if (S().queue.size() >= kMaxPosted) {
    Debug("PostMessage: queue full\n");
    return false;
  }
  MSG m{h, msg, wp, lp, Now(), S().cursorPos};
  S().queue.push_back(m);
  return true;
}

// Returns -1 when no timer matches, 0 when one is already due, and otherwise the milliseconds
// until the earliest. Callers must keep -1 apart from 0: the first means no timer will ever wake
// them.
long long NextTimerWait(HWND filter) {
  long long best = -1;
  DWORD now = Now();
  for (const Timer& t : S().timers) {
    if (!MatchesWindow(filter, t.hwnd)) continue;
    // The signed difference survives the clock's wrap: due 5 with now 0xFFFFFFFB gives 10, so the
    // wait is 10. Due 100 with now 130 gives -30, so the wait is 0.
    long long wait = static_cast<int32_t>(t.due - now) < 0 ? 0 : static_cast<long long>(t.due - now);
    if (best < 0 || wait < best) best = wait;
  }
  return best;
}

// Sources are tried in a fixed order: posted messages, then quit, then paints, then timers. A
// later source is reached only when the earlier ones have nothing that passes the filters, so a
// steady stream of posts holds back painting and timers.
bool NextMessage(MSG* m, HWND filter, UINT lo, UINT hi, bool remove, const DWORD* timersDueBy) {
  auto& q = S().queue;
  for (auto it = q.begin(); it != q.end(); ++it) {
    // The oldest matching entry wins, and entries that do not match keep their place in the queue.
    if (MatchesWindow(filter, it->hwnd) && InRange(it->message, lo, hi)) {
      *m = *it;
      if (remove) q.erase(it);
      return true;
    }
  }
  // Quit is a flag and not a queue entry, so matching messages posted before it are still
  // delivered first. The window filter is not consulted here, only the message range.
  if (S().quit && InRange(WM_QUIT, lo, hi)) {
    *m = MSG{0, WM_QUIT, static_cast<WPARAM>(S().quitCode), 0, Now(), S().cursorPos};
    if (remove) S().quit = false;
    return true;
  }
  // Nothing is removed for a paint, whatever the remove argument says. The same window is reported
  // again until BeginPaint or ValidateRect clears its update area.
  if (InRange(WM_PAINT, lo, hi)) {
    for (HWND top : S().topLevel.vector()) {
      if (HWND p = FindPaintWindow(top, filter)) {
        *m = MSG{p, WM_PAINT, 0, 0, Now(), S().cursorPos};
        return true;
      }
    }
  }
  if (InRange(WM_TIMER, lo, hi)) {
    DWORD now = Now();
    // With a cutoff given, a timer re-armed during the pass is not seen again. For a cutoff of
    // 1000, a timer due at 990 with period 10 that is fetched at 1005 becomes due at 1015, and
    // 1000 - 1015 is negative, so it is skipped.
    const DWORD by = timersDueBy ? *timersDueBy : now;
    Timer* due = nullptr;
    for (Timer& t : S().timers) {
      if (!MatchesWindow(filter, t.hwnd) || static_cast<int32_t>(by - t.due) < 0) continue;
      // The longest overdue timer goes first, and a tie goes to the one earlier in the list.
      if (!due || static_cast<int32_t>(t.due - due->due) < 0) due = &t;
    }
    if (due) {
      *m = MSG{due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc), now, S().cursorPos};
      // However many periods passed, one WM_TIMER stands for all of them.
      if (remove) due->due = now + due->elapse;
      return true;
    }
  }
  return false;
}

// Matches on the window alone, whatever the timer's id. Passing 0 would remove the timers that
// belong to no window.
void KillTimersOf(HWND h) {
  auto& t = S().timers;
  t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == h; }), t.end());
}

namespace {
// Consulted by DispatchAll only while no modal loop is running; null means no filter.
MessageFilter g_filter = nullptr;
}

void SetMessageFilter(MessageFilter filter) { g_filter = filter; }

// Posted messages and paints until none is left; a timer only when it was due as the pass
// began, so a handler slower than its timer's period lowers that timer's rate and the pass
// still returns to its caller.
void DispatchAll(int limit, int* count) {
  const DWORD started = Now();
  MSG m;
  // The limit is tested before a message is fetched, so what lies beyond it stays in the queue.
  // Messages that a filter swallows count as well.
  while (*count < limit && NextMessage(&m, 0, 0, 0, true, &started)) {
    if (m.message == WM_QUIT) {  // left for the host's own loop
      // NextMessage cleared the flag when it handed out WM_QUIT, so it is set again here with the
      // same exit code.
      S().quit = true;
      S().quitCode = static_cast<int>(m.wParam);
      return;
    }
    ++*count;
    // Inside a modal loop the loop's filter stands where the host's loop would be.
    const ModalFrame* frame = nullptr;
    // Looks from the innermost loop outwards. A frame that has ended can still be on the stack
    // until its loop gets control back, so such frames are passed over.
    for (auto it = S().modal.rbegin(); it != S().modal.rend(); ++it)
      if (!it->ended) {
        frame = &*it;
        break;
      }
    if (frame) {
      if (frame->filter && *frame->filter && (*frame->filter)(&m)) continue;
    } else if (g_filter && g_filter(&m)) {
      continue;
    }
    ::TranslateMessage(&m);
    ::DispatchMessage(&m);
  }
}

// Exceptions stop here. One that escaped into RunModalLoop would skip its cleanup, leaving the
// frame on the stack and the owner disabled.
void RunModalHook(HWND modal, UINT kind) {
  if (!S().modalHook) return;
  try {
    S().modalHook(modal, kind, S().modalHookUser);
  } catch (...) {
    Debug("modal hook: unexpected exception\n");
  }
}

// Runs until EndModalLoop marks this frame, the window is gone, WM_QUIT arrives or, without a
// display, nothing is left to wait for. The answer is the one given to EndModalLoop if the frame
// was marked, else defaultResult.
INT_PTR RunModalLoop(HWND modal, UINT kind, INT_PTR defaultResult, const std::function<bool(MSG*)>& filter,
                     bool disableOwner) {
  if (!W(modal)) return defaultResult;
  HWND owner = ::GetWindow(modal, GW_OWNER);
  bool reenable = false;
  // Remembers whether this call did the disabling. An owner that was already disabled, for
  // instance by an outer modal loop, is left as it was found.
  if (disableOwner && owner && ::IsWindowEnabled(owner)) {
    ::EnableWindow(owner, FALSE);
    reenable = true;
  }
  S().modal.push_back(ModalFrame{modal, kind});
  // Only the address is stored. The caller's function outlives this loop, and DispatchAll reads it
  // when a hook or handler pumps messages from inside.
  S().modal.back().filter = &filter;
  // Nested loops push onto the same stack and may move its elements, so the frame is looked up by
  // index each time and no reference is kept.
  const size_t idx = S().modal.size() - 1;
  auto ended = [&] { return S().modal[idx].ended; };
  const bool marked = kind != HOST_MODAL_POPUPMENU && Display();
  if (marked) Display()->Modal(modal, true);
  // The frame is already pushed, so the hook may call HostEndModal at once. The loop below then
  // does not run at all.
  RunModalHook(modal, kind);
  // Headless, a loop nobody drives ends at once; on a display it waits for the person.
  const bool person = Display() != nullptr;
  if (!S().modalHook && !person && !ended()) EndModalLoop(modal, defaultResult);
  DWORD busySince = Now();
  while (!ended()) {
    if (!W(modal)) break;
    MSG m;
    if (NextMessage(&m, 0, 0, 0, true)) {
      if (m.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(m.wParam));
        break;
      }
      // Without a display, timer messages do not count as activity. Otherwise one repeating timer
      // would keep an unattended loop alive for good.
      if (m.message != WM_TIMER || person) {
        busySince = Now();
      } else if (Now() - busySince > kModalIdleLimit) {
        Debug("modal loop: nothing but timers for too long, it ends with its default answer\n");
        break;
      }
      if (filter && filter(&m)) continue;
      ::TranslateMessage(&m);
      ::DispatchMessage(&m);
      continue;
    }
    long long wait = NextTimerWait(0);
    if (DisplayLink* d = Display()) {
      d->Wait(wait);
      continue;
    }
    // Reached only without a display. A negative wait means that there is neither a message nor a
    // timer to hope for.
    if (wait < 0 || Now() - busySince > kModalIdleLimit) {
      Debug("modal loop: nothing left to wait for, it ends with its default answer\n");
      break;
    }
    // Sleeps at most 20 ms at a time and then looks at everything again, so a wait of 500 ms takes
    // several turns.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(wait, 20)));
  }
  INT_PTR result = S().modal[idx].ended ? S().modal[idx].result : defaultResult;
  // Cuts the stack back to its height before this loop, after the result has been read from the
  // frame.
  S().modal.resize(idx);
  if (marked && Display() && W(modal)) Display()->Modal(modal, false);
  // A handler may have destroyed the owner while the loop ran, hence the second lookup.
  if (reenable && W(owner)) ::EnableWindow(owner, TRUE);
  return result;
}

// Only marks the innermost frame of this window that has not ended. The loop itself returns when
// it next checks the mark, so code after this call still runs first. False means no such frame
// exists.
bool EndModalLoop(HWND modal, INT_PTR result) {
  for (auto it = S().modal.rbegin(); it != S().modal.rend(); ++it) {
    if (it->hwnd == modal && !it->ended) {
      it->ended = true;
      it->result = result;
      return true;
    }
  }
  return false;
}

// Handle 0 gives a screen DC. The new DC is recorded with its window, and ReleaseDC accepts only
// DCs found in that record.
HDC MakeWindowDC(HWND h) {
  HDC dc = 0;
  if (!h) {
    dc = gdi::CreateScreenDC();
  } else {
    Window* w = W(h);
    if (!w || !w->surface) return 0;
    dc = gdi::CreateSurfaceDC(w->surface, gdi::ReferenceCaps());
  }
  if (dc) {
    std::lock_guard<std::mutex> guard(S().dcsLock);
    S().dcs[dc] = h;
  }
  return dc;
}

}  // namespace zu::user

using namespace zu::user;

namespace {

// An index not listed gets white.
COLORREF SysColor(int index) {
  switch (index) {
    case 5: return RGB(255, 255, 255);   // COLOR_WINDOW
    case 15: return RGB(240, 240, 240);  // COLOR_BTNFACE
    case 8: return RGB(0, 0, 0);         // COLOR_WINDOWTEXT
    case 12: return RGB(171, 171, 171);  // COLOR_APPWORKSPACE
    default: return RGB(255, 255, 255);
  }
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return Guarded<LRESULT>("SendMessage", 0, [&] { return Send(hwnd, msg, wParam, lParam); });
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return Guarded<BOOL>("PostMessage", FALSE, [&] { return Post(hwnd, msg, wParam, lParam) ? TRUE : FALSE; });
}

// Nothing is queued, so a full queue cannot lose the request. A second call before the quit is
// fetched replaces the exit code.
void PostQuitMessage(int exitCode) {
  S().quit = true;
  S().quitCode = exitCode;
}

// Has three outcomes: -1 for a null pointer or a dead window, 0 for WM_QUIT, and TRUE for any
// other message. Callers must not take -1 for a message.
BOOL GetMessage(LPMSG msg, HWND hwnd, UINT lo, UINT hi) {
  return Guarded<BOOL>("GetMessage", -1, [&]() -> BOOL {
    if (!msg) return -1;
    if (hwnd && hwnd != static_cast<HWND>(-1) && !W(hwnd)) return -1;
    for (;;) {
      if (NextMessage(msg, hwnd, lo, hi, true)) {
        S().lastMsg = *msg;
        return msg->message != WM_QUIT;
      }
      long long wait = NextTimerWait(hwnd);
      // With a display the loop does not give up when there are no timers, because input may still
      // come from outside.
      if (DisplayLink* d = Display()) {
        d->Wait(wait);
        continue;
      }
      if (wait < 0) {
        // Nothing can ever arrive on this thread: answer as WM_QUIT instead of hanging.
        Debug("GetMessage: nothing left to wait for; answering WM_QUIT\n");
        *msg = MSG{0, WM_QUIT, 0, 0, Now(), S().cursorPos};
        return FALSE;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(wait, 50)));
    }
  });
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT lo, UINT hi, UINT removeMsg) {
  return Guarded<BOOL>("PeekMessage", FALSE, [&]() -> BOOL {
    if (!msg) return FALSE;
    if (!NextMessage(msg, hwnd, lo, hi, (removeMsg & PM_REMOVE) != 0)) return FALSE;
    // Recorded even when the message stays in the queue, so GetMessageTime reports a message that
    // was merely peeked at.
    S().lastMsg = *msg;
    return TRUE;
  });
}

BOOL WaitMessage(void) {
  return Guarded<BOOL>("WaitMessage", FALSE, [&]() -> BOOL {
    MSG m;
    // Peeks without removing, so the message that ends the wait is still there for the caller to
    // fetch, and a due timer is not re-armed.
    while (!NextMessage(&m, 0, 0, 0, false)) {
      long long wait = NextTimerWait(0);
      if (DisplayLink* d = Display()) {
        d->Wait(wait);
        continue;
      }
      if (wait < 0) return FALSE;
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(wait, 50)));
    }
    return TRUE;
  });
}

LONG GetMessageTime(void) { return static_cast<LONG>(S().lastMsg.time); }

LRESULT DispatchMessage(const MSG* msg) {
  return Guarded<LRESULT>("DispatchMessage", 0, [&]() -> LRESULT {
    if (!msg) return 0;
    S().lastMsg = *msg;
    if (msg->message == WM_TIMER && msg->lParam) {
      // Only a live timer's own procedure is called: lParam of a forged message is no pointer.
      for (const Timer& t : S().timers) {
        if (t.hwnd == msg->hwnd && t.id == msg->wParam && reinterpret_cast<LPARAM>(t.proc) == msg->lParam) {
          // The pointer is copied first because the procedure may kill or add timers and so change
          // the list being walked. Returning right after the call keeps the loop from going on
          // with a stale position.
          TIMERPROC p = t.proc;
          p(msg->hwnd, WM_TIMER, msg->wParam, Now());
          return 0;
        }
      }
      return 0;
    }
    if (!msg->hwnd || !W(msg->hwnd)) return 0;
    if (msg->message != WM_PAINT) return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // The counter tells a handler that asked for another paint from one that did nothing. If it is
    // 3 before and after and the area is still set, the area is cleared; if the handler painted
    // and then invalidated again, it is 4 and the request stands.
    unsigned before = W(msg->hwnd)->invalidations;
    LRESULT r = Send(msg->hwnd, WM_PAINT, msg->wParam, msg->lParam);
    // A paint handler that neither painted nor asked for more would be asked again forever.
    Window* w = W(msg->hwnd);
    if (w && w->hasUpdate && w->invalidations == before) {
      Debug("WM_PAINT left the window invalid; it is validated\n");
      ::ValidateRect(msg->hwnd, nullptr);
    }
    return r;
  });
}

int HostPumpMessages(void) {
  return Guarded<int>("HostPumpMessages", 0, [&] {
    int count = 0;
    if (DisplayLink* d = Display()) d->Wait(0);
    // The limit ends a pass in which handlers keep posting new messages to themselves.
    DispatchAll(100000, &count);
    if (count >= 100000) Debug("HostPumpMessages: stopped after %d messages\n", count);
    return count;
  });
}

// Makes timers due without real waiting: after advancing by 500, a timer that had 500 ms left
// fires in the next pass.
void HostAdvanceClock(DWORD milliseconds) { S().clockOffset += milliseconds; }

/* ---- timers ---- */

UINT_PTR SetTimer(HWND hwnd, UINT_PTR idEvent, UINT elapse, TIMERPROC proc) {
  return Guarded<UINT_PTR>("SetTimer", 0, [&]() -> UINT_PTR {
    if (hwnd && !W(hwnd)) return 0;
    // A period of 0 becomes 10. The upper bound keeps the distance to the due time positive as a
    // signed 32-bit number, which the comparisons in NextMessage rely on.
    elapse = std::clamp<UINT>(elapse, 10, 0x7FFFFFFF);
    auto& ts = S().timers;
    if (hwnd) {
      for (Timer& t : ts) {
        if (t.hwnd == hwnd && t.id == idEvent) {  // replaces the timer of that id
          t.elapse = elapse;
          t.proc = proc;
          t.due = Now() + elapse;
          // Zero would read as failure, so a timer with id 0 answers 1. It is still stored under
          // 0, and KillTimer needs that id.
          return idEvent ? idEvent : 1;
        }
      }
      ts.push_back(Timer{hwnd, idEvent, elapse, proc, Now() + elapse});
      return idEvent ? idEvent : 1;
    }
    for (Timer& t : ts) {
      // Without a window, the id given matters only if it names an existing timer to replace.
      // Otherwise it is ignored and a fresh id is handed out below, which the caller must keep for
      // KillTimer.
      if (t.hwnd == 0 && idEvent && t.id == idEvent) {
        t.elapse = elapse;
        t.proc = proc;
        t.due = Now() + elapse;
        return idEvent;
      }
    }
    UINT_PTR id = ++S().nextTimerId;
    ts.push_back(Timer{0, id, elapse, proc, Now() + elapse});
    return id;
  });
}

BOOL KillTimer(HWND hwnd, UINT_PTR idEvent) {
  auto& ts = S().timers;
  auto it = std::find_if(ts.begin(), ts.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == idEvent; });
  if (it == ts.end()) return FALSE;
  ts.erase(it);
  return TRUE;
}

/* ---- painting ---- */

BOOL InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase) {
  return Guarded<BOOL>("InvalidateRect", FALSE, [&]() -> BOOL {
    if (!hwnd) {
      for (HWND h : S().windows.Handles()) ::InvalidateRect(h, nullptr, erase);
      return TRUE;
    }
    Window* w = W(hwnd);
    if (!w) return FALSE;
    // Reports success but records nothing: a window that is hidden or has redraw off collects no
    // update area.
    if (!w->redraw || !IsWindowVisible(hwnd)) return TRUE;
    RECT client;
    ::GetClientRect(hwnd, &client);
    RECT r = client;
    if (rc && !IntersectRect(&r, rc, &client)) return TRUE;
    if (IsRectEmpty(&r)) return TRUE;
    // The update area is a single rectangle, so separate parts merge into their bounding box:
    // {0,0,10,10} and {50,50,60,60} become {0,0,60,60}.
    if (w->hasUpdate) UnionRect(&w->update, &w->update, &r);
    else w->update = r;
    ++w->invalidations;
    w->hasUpdate = true;
    // An erase request sticks until the area is painted or validated; a later call without erase
    // does not withdraw it.
    if (erase) w->erase = true;
    return TRUE;
  });
}

BOOL ValidateRect(HWND hwnd, const RECT* rc) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  if (!w->hasUpdate) return TRUE;
  if (!rc) {
    w->hasUpdate = false;
    w->erase = false;
    return TRUE;
  }
  RECT left;
  // The remainder must be a rectangle too. From {0,0,100,100}, taking {0,0,100,40} leaves
  // {0,40,100,100}, but taking the corner {0,0,50,50} leaves the whole area. A zero return means
  // that nothing remains.
  if (!SubtractRect(&left, &w->update, rc)) {
    w->hasUpdate = false;
    w->erase = false;
  } else {
    w->update = left;
  }
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  if (!rgn) return ::InvalidateRect(hwnd, nullptr, erase);
  RECT box;
  if (GetRgnBox(rgn, &box) == 0) return FALSE;  // not a region
  // An empty region changes nothing, so the answer only tells whether the window exists.
  return IsRectEmpty(&box) ? (W(hwnd) ? TRUE : FALSE) : ::InvalidateRect(hwnd, &box, erase);
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) {
  if (!rgn) return ::ValidateRect(hwnd, nullptr);
  RECT box;
  if (GetRgnBox(rgn, &box) == 0) return FALSE;
  return ::ValidateRect(hwnd, &box);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rc, BOOL) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  if (rc) *rc = w->hasUpdate ? w->update : RECT{0, 0, 0, 0};
  return w->hasUpdate ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  return Guarded<BOOL>("UpdateWindow", FALSE, [&]() -> BOOL {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    // Goes straight to the window procedure, ahead of anything in the posted queue.
    if (w->hasUpdate && w->redraw && IsWindowVisible(hwnd)) Send(hwnd, WM_PAINT, 0, 0);
    return TRUE;
  });
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  return Guarded<HDC>("BeginPaint", 0, [&]() -> HDC {
    Window* w = W(hwnd);
    if (!w || !ps) return 0;
    std::memset(ps, 0, sizeof *ps);
    HDC dc = MakeWindowDC(hwnd);
    if (!dc) return 0;
    ps->hdc = dc;
    ps->rcPaint = w->hasUpdate ? w->update : RECT{0, 0, 0, 0};
    bool erase = w->erase;
    // Cleared before WM_ERASEBKGND is sent, so that an invalidation made while erasing survives
    // and brings another paint. The area and the erase flag have been copied out by then.
    w->hasUpdate = false;
    w->erase = false;
    // Drawing stays inside the area being painted.
    zu::gdi::SetDeviceFrame(dc, POINT{0, 0}, &ps->rcPaint);
    // fErase stays set when the handler returned 0, which tells the caller that the background is
    // still to be drawn.
    ps->fErase = erase ? !Send(hwnd, WM_ERASEBKGND, dc, 0) : FALSE;
    return dc;
  });
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  ::ReleaseDC(hwnd, ps->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  return Guarded<HDC>("GetDC", 0, [&]() -> HDC {
    if (hwnd && !W(hwnd)) return 0;
    return MakeWindowDC(hwnd);
  });
}

int ReleaseDC(HWND hwnd, HDC hdc) {
  {
    // The lock covers only the lookup and removal and is released before DeleteDC and NoteChanged.
    // A DC that was already released, or is paired with another window, is refused.
    std::lock_guard<std::mutex> guard(S().dcsLock);
    auto it = S().dcs.find(hdc);
    if (it == S().dcs.end() || it->second != hwnd) return 0;
    S().dcs.erase(it);
  }
  DeleteDC(hdc);
  if (hwnd) NoteChanged(hwnd);
  return 1;
}

// The answer 0 stands both for a screen DC and for a DC that is not recorded.
HWND WindowFromDC(HDC hdc) {
  std::lock_guard<std::mutex> guard(S().dcsLock);
  auto it = S().dcs.find(hdc);
  return it == S().dcs.end() ? 0 : it->second;
}

/* ---- default processing ---- */

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return Guarded<LRESULT>("DefWindowProc", 0, [&]() -> LRESULT {
    Window* w = W(hwnd);
    if (!w) return 0;
    switch (msg) {
      case WM_NCCREATE: return TRUE;
      case WM_CLOSE: ::DestroyWindow(hwnd); return 0;
      case WM_SETREDRAW: w->redraw = wp != 0; return 0;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        // The pair is enough to validate the window and have its background erased, so a window
        // without its own paint handler is not asked again and again.
        if (::BeginPaint(hwnd, &ps)) ::EndPaint(hwnd, &ps);
        return 0;
      }
      case WM_ERASEBKGND: {
        HBRUSH br = w->cls->wc.hbrBackground;
        if (!br || !wp) return 0;
        RECT rc;
        ::GetClientRect(hwnd, &rc);
        // Small values are a system colour index plus one, not brush handles: 6 means index 5,
        // which is white. The temporary brush made for it is deleted after the fill.
        if (br <= 31) {
          HBRUSH solid = CreateSolidBrush(SysColor(static_cast<int>(br) - 1));
          FillRect(static_cast<HDC>(wp), &rc, solid);
          DeleteObject(solid);
        } else {
          FillRect(static_cast<HDC>(wp), &rc, br);
        }
        return 1;
      }
      case WM_WINDOWPOSCHANGED: {
        auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
        if (!pos) return 0;
        RECT c = ClientRectInWindow(*w);
        if (!(pos->flags & SWP_NOMOVE)) {
          // WM_MOVE carries the client area's origin, not the window's. A window at (100, 50)
          // whose client area starts at (3, 22) inside it reports (103, 72).
          POINT o{w->rect.left + c.left, w->rect.top + c.top};
          Send(hwnd, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
        }
        // The WM_MOVE handler may have destroyed the window, so it is looked up again before
        // WM_SIZE.
        if (!(pos->flags & SWP_NOSIZE) && W(hwnd))
          Send(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
        return 0;
      }
      case WM_SETTEXT:
        w->text = lp ? reinterpret_cast<const char*>(lp) : "";
        if (!(w->style & WS_CHILD) && Display()) Display()->Renamed(hwnd);
        return TRUE;
      case WM_GETTEXT: {
        auto* buf = reinterpret_cast<char*>(lp);
        if (!buf || wp == 0) return 0;
        // Leaves room for the terminator: with "Hello" and a buffer of 4, three characters are
        // copied, then the zero, and 3 is returned.
        size_t n = std::min<size_t>(w->text.size(), wp - 1);
        std::memcpy(buf, w->text.data(), n);
        buf[n] = 0;
        return static_cast<LRESULT>(n);
      }
      case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
      case WM_NCLBUTTONDOWN:
        if (!(w->style & WS_CHILD)) StartFrameTrack(hwnd, wp, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
      case WM_SYSCOMMAND:
        // The low four bits of the command are masked off before comparing. FrameTrackMouse posts
        // this command when the button is released over the close box, and WM_CLOSE in turn
        // destroys the window by default.
        if ((wp & 0xFFF0) == SC_CLOSE) Send(hwnd, WM_CLOSE, 0, 0);
        return 0;
      case WM_NCHITTEST: {
        POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        RECT wr;
        ::GetWindowRect(hwnd, &wr);
        if (!PtInRect(&wr, p)) return HTNOWHERE;
        POINT inWin{p.x - wr.left, p.y - wr.top};
        RECT c = ClientRectInWindow(*w);
        if (PtInRect(&c, inWin)) return HTCLIENT;
        if (!(w->style & WS_CHILD) && (w->style & WS_THICKFRAME) && HasDialogFrame(*w)) {
          // The frame of a window that may be resized: its sides, and its corners a caption
          // height along them.
          const int ww = wr.right - wr.left, wh = wr.bottom - wr.top, corner = GetSystemMetrics(SM_CYCAPTION);
          const int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
          const bool left = inWin.x < fx, right = inWin.x >= ww - fx, top = inWin.y < fy, bottom = inWin.y >= wh - fy;
          const bool nearLeft = inWin.x < corner, nearRight = inWin.x >= ww - corner, nearTop = inWin.y < corner,
                     nearBottom = inWin.y >= wh - corner;
          // Corners come before sides. With a 200 by 100 window, a frame of 3 and a caption height
          // of 20, the point (10, 1) is at the top and near the left, so it is the top left
          // corner, while (100, 1) is plain top.
          if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
          if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
          if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
          if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
          if (left) return HTLEFT;
          if (right) return HTRIGHT;
          if (top) return HTTOP;
          if (bottom) return HTBOTTOM;
        }
        // Tested before the caption, so that a point lying in both counts as the close box.
        RECT close = CloseBoxRect(*w);
        if (PtInRect(&close, inWin)) return HTCLOSE;
        RECT cap = CaptionRect(*w);
        if (PtInRect(&cap, inWin)) return HTCAPTION;
        RECT v = ScrollBarRect(*w, SB_VERT), h = ScrollBarRect(*w, SB_HORZ);
        if (PtInRect(&v, inWin)) return HTVSCROLL;
        if (PtInRect(&h, inWin)) return HTHSCROLL;
        return HTBORDER;
      }
      case WM_SETCURSOR: {
        // A parent may set the cursor for its children first.
        if ((w->style & WS_CHILD) && w->parent && Send(w->parent, WM_SETCURSOR, wp, lp)) return TRUE;
        // The parent's handler may have destroyed this window, so the pointer is fetched anew
        // before use.
        if (!(w = W(hwnd))) return 0;
        if (LOWORD(lp) == HTCLIENT && w->cls->wc.hCursor) {
          ::SetCursor(w->cls->wc.hCursor);
          return TRUE;
        }
        if (LOWORD(lp) != HTCLIENT && !(w->style & WS_CHILD)) {  // the frame and the caption
          ::SetCursor(::LoadCursor(0, IDC_ARROW));
          return TRUE;
        }
        return FALSE;
      }
      case WM_MOUSEWHEEL:
        // Each child hands the wheel to its parent, so an unhandled turn climbs until a procedure
        // takes it or a window without WS_CHILD drops it.
        if ((w->style & WS_CHILD) && w->parent) return Send(w->parent, msg, wp, lp);
        return 0;
      case WM_CANCELMODE:
        if (S().capture == hwnd) ::ReleaseCapture();
        return 0;
      default: return 0;
    }
  });
}

// Calls the procedure directly, so this step does not add to the nesting depth that Send limits.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  return Guarded<LRESULT>("CallWindowProc", 0, [&] { return proc(hwnd, msg, wParam, lParam); });
}

/* ---- automation ---- */

void HostSetModalHook(HOSTMODALPROC proc, void* user) {
  // The user pointer is handed back to the hook as it is. With a null hook and no display, a new
  // modal loop ends at once with its default result.
  S().modalHook = proc;
  S().modalHookUser = user;
}

BOOL HostEndModal(HWND modal, INT_PTR result) { return EndModalLoop(modal, result) ? TRUE : FALSE; }

// The innermost modal window whose loop has not been told to end, or 0 when there is none.
HWND HostGetModalWindow(void) {
  for (auto it = S().modal.rbegin(); it != S().modal.rend(); ++it)
    if (!it->ended) return it->hwnd;
  return 0;
}
