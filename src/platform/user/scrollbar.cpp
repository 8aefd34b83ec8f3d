// The standard window scroll bars (SB_HORZ, SB_VERT): range, page, position and their
// clamping, showing and hiding with the client area, a person's clicks and drags, drawing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/user_p.h"

namespace zu::user {

namespace {

// Keeps, operates and paints a window's own scroll bars, and paints its dialog frame, caption and
// close box. The state sits in the window's bars array; SetScrollInfo clamps it, and Geometry
// turns it into pixels for hit testing, dragging and drawing alike. Mouse input is held in one
// shared press record and reaches the window as scroll messages; the window must answer by setting
// the position itself, as a click or drag does not change it here. A handler may destroy the
// window during a send, so code must look the window up again by handle before touching it
// afterwards.
DWORD BarStyle(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

// The highest position the page allows.
int MaxPos(const ScrollBar& b) {
  // Without a page the position may run up to max itself.
  if (b.page == 0) return b.max;
  // The last page must end at max: with range 0 to 99 and page 10 the highest position is 90. The
  // sum is done in 64 bits because page is unsigned and max may be near the int limits. A page
  // larger than the range gives min.
  long long m = static_cast<long long>(b.max) - static_cast<long long>(b.page) + 1;
  return static_cast<int>(std::max<long long>(m, b.min));
}

// std::clamp needs its upper bound not below the lower one, hence the inner max.
int Clamp(const ScrollBar& b, int pos) { return std::clamp(pos, b.min, std::max(b.min, MaxPos(b))); }

// Whether there is anything to scroll: an empty range (or a page that holds it all) hides
// the bar.
bool Scrollable(const ScrollBar& b) {
  if (b.max <= b.min) return false;
  if (b.page == 0) return true;
  // Both ends count: 0 to 99 is 100 positions, so a page of 99 still scrolls and a page of 100
  // does not.
  return static_cast<long long>(b.max) - b.min + 1 > static_cast<long long>(b.page);
}

// Shows or hides the bar; the client area changes and the window hears WM_SIZE.
void ShowBar(HWND hwnd, int bar, bool show) {
  Window* w = W(hwnd);
  // Returning when nothing changes spares the window a needless frame change and WM_SIZE.
  if (!w || BarVisible(*w, bar) == show) return;
  if (show) w->style |= BarStyle(bar);
  else w->style &= ~BarStyle(bar);
  ::SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

bool StandardBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

// SB_CTL names the window itself, which must be a scroll-bar control: the calls become its
// SBM_* messages.
bool BarControl(HWND hwnd, int bar) {
  if (bar != SB_CTL) return false;
  // The buffer is longer than the class name sought, so a longer name cut to fit still cannot
  // match.
  char cls[16] = {};
  return ::GetClassName(hwnd, cls, sizeof cls) > 0 && strcasecmp(cls, "ScrollBar") == 0;
}

// Geometry along the bar, in pixels from the bar's start.
struct Track {
  int length = 0;  // whole bar
  // Length of one arrow box; there is one at each end.
  int arrow = 0;
  int thumbPos = 0;  // start of the thumb
  int thumbLen = 0;  // 0: no thumb (too small, or nothing to scroll)
};

// Takes the bar's values separately from the window so that painting can pass a copy holding the
// dragged position.
Track Geometry(const Window& w, int bar, const ScrollBar& b) {
  Track t;
  RECT rc = ScrollBarRect(w, bar);
  t.length = bar == SB_VERT ? rc.bottom - rc.top : rc.right - rc.left;
  t.arrow = GetSystemMetrics(bar == SB_VERT ? SM_CYVSCROLL : SM_CXHSCROLL);
  // A bar too short for two full arrows splits its length between them, which leaves no shaft and
  // so no thumb.
  if (t.length < 2 * t.arrow) t.arrow = t.length / 2;
  int shaft = t.length - 2 * t.arrow;
  if (!Scrollable(b) || shaft <= 0) return t;
  // The thumb takes the page's share of the shaft: a shaft of 100 pixels, range 0 to 99 and page
  // 25 give 25 pixels. Position 30 of at most 75 then puts it 30 pixels into the 75 left over.
  long long range = static_cast<long long>(b.max) - b.min + 1;
  int len = b.page ? static_cast<int>(shaft * static_cast<long long>(b.page) / range)
                   : GetSystemMetrics(bar == SB_VERT ? SM_CYVTHUMB : SM_CXHTHUMB);
  // Keeps the thumb large enough to grab when the page is a tiny part of the range.
  len = std::max(len, 8);
  // A thumb that would fill the shaft has no room to move, so thumbLen stays 0 and PartAt reports
  // the shaft as no part.
  if (len >= shaft) return t;
  t.thumbLen = len;
  int span = MaxPos(b) - b.min;
  int room = shaft - len;
  t.thumbPos = t.arrow + (span > 0 ? static_cast<int>(static_cast<long long>(room) * (b.pos - b.min) / span) : 0);
  return t;
}

Track Geometry(const Window& w, int bar) { return Geometry(w, bar, w.bars[bar]); }

// The zero LPARAM marks the message as coming from the window's own bar and not from a control. A
// position of 70000 arrives as 4464, so a handler with a large range has to ask for the track
// position.
void SendScroll(HWND hwnd, int bar, int code, int pos) {
  // The position travels in 16 bits; GetScrollInfo(SIF_TRACKPOS) has all 32.
  Send(hwnd, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, pos & 0xFFFF), 0);
}

// A person's press on a bar, until the button comes up. An arrow or the trough held down
// repeats its step: first after a pause, then at a steady rate, while the pointer stays on
// the part pressed.
struct Press {
  HWND hwnd = 0;
  int bar = 0;
  bool thumb = false;
  // Subtracted while dragging, so the thumb does not jump to put its start under the pointer.
  int grab = 0;  // where on the thumb it was taken
  // Stays -1 for a thumb drag, which has nothing to repeat.
  int code = -1;  // the step an arrow or the trough repeats
  POINT last{};   // the pointer, screen coordinates
  UINT_PTR timer = 0;
};
// One press at a time for all windows; a non-zero hwnd means it is in progress.
Press g_press;

constexpr UINT kRepeatDelay = 400, kRepeatRate = 50;  // ms

int Along(const Window& w, int bar, POINT screen) {
  RECT rc = ScrollBarRect(w, bar);
  RECT wr;
  ::GetWindowRect(w.hwnd, &wr);
  // The bar's rectangle is relative to the window's corner, so both offsets come off. The result
  // may be negative or past the bar's end while a drag is outside it.
  return bar == SB_VERT ? screen.y - wr.top - rc.top : screen.x - wr.left - rc.left;
}

// The part of a bar at a screen point: a step code, SB_THUMBTRACK for the thumb, -1 for
// none (off the bar, or nothing to scroll).
int PartAt(const Window& w, int bar, POINT screen) {
  RECT rc = ScrollBarRect(w, bar), wr;
  ::GetWindowRect(w.hwnd, &wr);
  POINT in{screen.x - wr.left, screen.y - wr.top};
  if (!PtInRect(&rc, in) || !Scrollable(w.bars[bar])) return -1;
  Track t = Geometry(w, bar);
  int a = Along(w, bar, screen);
  // Arrows are tested before the thumb's existence, so they still work on a bar too short to show
  // a thumb.
  if (a < t.arrow) return SB_LINEUP;
  if (a >= t.length - t.arrow) return SB_LINEDOWN;
  if (!t.thumbLen) return -1;
  if (a < t.thumbPos) return SB_PAGEUP;
  if (a >= t.thumbPos + t.thumbLen) return SB_PAGEDOWN;
  return SB_THUMBTRACK;
}

void CALLBACK_Repeat(HWND, UINT, UINT_PTR id, DWORD) {
  Window* w = W(g_press.hwnd);
  // Ends the timer when the window is gone, the press is over or has been replaced by another, or
  // a thumb is held. The stored id is cleared only if it is this timer's, so a newer press keeps
  // its own.
  if (!w || id != g_press.timer || g_press.code < 0) {
    ::KillTimer(0, id);
    if (id == g_press.timer) g_press.timer = 0;
    return;
  }
  ::SetTimer(0, id, kRepeatRate, CALLBACK_Repeat);
  if (PartAt(*w, g_press.bar, g_press.last) != g_press.code) return;  // off the part: it waits
  // The timer was set again before this send. A release handled inside the window's procedure can
  // therefore kill it, and nothing here starts it afterwards.
  SendScroll(g_press.hwnd, g_press.bar, g_press.code, 0);
  if (W(g_press.hwnd)) NoteChanged(g_press.hwnd);
}

// The inverse of the thumb position in Geometry: with an arrow of 16, 75 pixels of room and a span
// of 75, a thumb start of 46 gives position 30.
int PosAt(const Window& w, int bar, int thumbStart) {
  Track t = Geometry(w, bar);
  const ScrollBar& b = w.bars[bar];
  int room = t.length - 2 * t.arrow - t.thumbLen;
  // With no room to move, the position stays and the division below is avoided.
  if (room <= 0) return b.pos;
  long long span = static_cast<long long>(MaxPos(b)) - b.min;
  long long p = b.min + (static_cast<long long>(thumbStart) - t.arrow) * span / room;
  // Limited while still 64 bits wide, because a pointer far off the bar can give a value that does
  // not fit an int.
  return Clamp(b, static_cast<int>(std::clamp<long long>(p, b.min, MaxPos(b))));
}

}  // namespace

// Returns true when the event is used up here and false when the caller should go on with it.
// While a press is held, target and captured play no part: the pressed window gets the events.
bool NonClientMouse(HWND target, UINT msg, POINT screen, bool captured) {
  Window* w = W(target);
  if (g_press.hwnd) {
    Window* pw = W(g_press.hwnd);
    HWND h = g_press.hwnd;
    // The window died during the press: the timer and the record go, and this event is swallowed
    // with them.
    if (!pw) {
      if (g_press.timer) ::KillTimer(0, g_press.timer);
      g_press = {};
      return true;
    }
    // Updated on each event, because the repeat timer and the painting test this point and not the
    // live pointer.
    g_press.last = screen;
    if (msg == WM_MOUSEMOVE && g_press.thumb) {
      int p = PosAt(*pw, g_press.bar, Along(*pw, g_press.bar, screen) - g_press.grab);
      // Stored before the message goes out, so a handler asking for SIF_TRACKPOS gets the full new
      // position.
      pw->bars[g_press.bar].trackPos = p;
      NoteChanged(h);
      SendScroll(h, g_press.bar, SB_THUMBTRACK, p);
    } else if (msg == WM_MOUSEMOVE) {
      NoteChanged(h);  // the part pressed shows whether the pointer is still on it
    } else if (msg == WM_LBUTTONUP) {
      Press done = g_press;
      // The record is cleared before the messages below, so a handler that causes more mouse input
      // does not meet a press that is already over. The copy keeps what is still needed.
      g_press = {};
      if (done.timer) ::KillTimer(0, done.timer);
      NoteChanged(h);
      if (done.thumb) {
        int p = pw->bars[done.bar].trackPos;
        SendScroll(h, done.bar, SB_THUMBPOSITION, p);
        // Tracking ends only after SB_THUMBPOSITION, so its handler can still read the track
        // position. From then on the thumb is drawn at the position the window has set.
        if ((pw = W(h))) pw->bars[done.bar].tracking = false;
      }
      if (W(h)) SendScroll(h, done.bar, SB_ENDSCROLL, 0);
    }
    return true;  // the bar has the mouse until the button is released
  }
  if (!w || captured) return false;  // the capture window gets everything as client input
  RECT wr;
  ::GetWindowRect(target, &wr);
  POINT in{screen.x - wr.left, screen.y - wr.top};
  RECT client = ClientRectInWindow(*w);
  // Client points and points outside the window are left to the caller.
  if (PtInRect(&client, in) || !PtInRect(&wr, screen)) return false;
  // A double click counts as another press, so quick clicks on an arrow each scroll a step.
  if (msg != WM_LBUTTONDOWN && msg != WM_LBUTTONDBLCLK) return true;  // nothing else here acts
  for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
    RECT rc = ScrollBarRect(*w, bar);
    if (!PtInRect(&rc, in) || !Scrollable(w->bars[bar]) || !IsWindowEnabled(target)) continue;
    Track t = Geometry(*w, bar);
    int a = Along(*w, bar, screen);
    int code = PartAt(*w, bar, screen);
    // The shaft of a bar without a thumb: the click is used up without a scroll.
    if (code < 0) return true;
    // The record is complete before the first message, since the handler may repaint or run
    // further input. The grab offset has meaning only for the thumb.
    g_press = Press{target, bar, code == SB_THUMBTRACK, a - t.thumbPos, -1, screen, 0};
    NoteChanged(target);
    if (code == SB_THUMBTRACK) {
      w->bars[bar].tracking = true;
      // A release without any movement then reports the position the drag began at.
      w->bars[bar].trackPos = w->bars[bar].pos;
    } else {
      g_press.code = code;
      // Started before the first step is sent. If that step's handler destroys the window, the
      // next tick finds no window and kills the timer.
      g_press.timer = ::SetTimer(0, 0, kRepeatDelay, CALLBACK_Repeat);
      SendScroll(target, bar, code, 0);
    }
    return true;
  }
  return false;  // the frame or the caption: a non-client press of its own
}

RECT CaptionRect(const Window& w) {
  if (!HasCaption(w)) return RECT{};
  const int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
  // In window coordinates, like the bar rectangles; the caption lies inside the dialog frame.
  return RECT{fx, fy, w.rect.right - w.rect.left - fx, fy + GetSystemMetrics(SM_CYCAPTION)};
}

RECT CloseBoxRect(const Window& w) {
  RECT cap = CaptionRect(w);
  if (IsRectEmpty(&cap) || !(w.style & WS_SYSMENU)) return RECT{};
  // 16 by 14 pixels, set 2 pixels in from the caption's top and right. The caption text leaves 20
  // pixels free for it.
  return RECT{cap.right - 18, cap.top + 2, cap.right - 2, cap.top + 16};
}

namespace {

void Rgb(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void FillBox(cairo_t* cr, double x, double y, double w, double h, COLORREF c) {
  Rgb(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// The dialog frame: a raised edge on the face colour, and the caption bar with its text.
void DrawDialogFrame(cairo_t* cr, const Window& w) {
  const int ww = w.rect.right - w.rect.left, wh = w.rect.bottom - w.rect.top;
  const int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The face colour goes down first and the edge lines over it. Light lines run along the top and
  // left, dark ones along the bottom and right; the dark ones are drawn later and so own the two
  // shared corners.
  FillBox(cr, 0, 0, ww, fy, face);
  FillBox(cr, 0, wh - fy, ww, fy, face);
  FillBox(cr, 0, 0, fx, wh, face);
  FillBox(cr, ww - fx, 0, fx, wh, face);
  FillBox(cr, 0, 0, ww, 1, GetSysColor(COLOR_3DLIGHT));
  FillBox(cr, 0, 0, 1, wh, GetSysColor(COLOR_3DLIGHT));
  FillBox(cr, 1, 1, ww - 2, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  FillBox(cr, 1, 1, 1, wh - 2, GetSysColor(COLOR_BTNHIGHLIGHT));
  FillBox(cr, 0, wh - 1, ww, 1, GetSysColor(COLOR_3DDKSHADOW));
  FillBox(cr, ww - 1, 0, 1, wh, GetSysColor(COLOR_3DDKSHADOW));
  FillBox(cr, 1, wh - 2, ww - 2, 1, GetSysColor(COLOR_BTNSHADOW));
  FillBox(cr, ww - 2, 1, 1, wh - 2, GetSysColor(COLOR_BTNSHADOW));
  RECT cap = CaptionRect(w);
  if (IsRectEmpty(&cap)) return;
  const bool active = GetActiveWindow() == w.hwnd;
  FillBox(cr, cap.left, cap.top, cap.right - cap.left, cap.bottom - cap.top - 1,
          GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  FillBox(cr, cap.left, cap.bottom - 1, cap.right - cap.left, 1, face);
  // The text goes through the drawing layer's fonts, on a bitmap of the bar's size.
  const int cw = cap.right - cap.left - 20, ch = cap.bottom - cap.top - 1;
  if (cw > 0 && ch > 0 && !w.text.empty()) {
    HDC screen = GetDC(0);
    HDC mem = CreateCompatibleDC(screen);
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // it would lose the colours.
    HBITMAP bmp = CreateCompatibleBitmap(screen, cw, ch);
    ReleaseDC(0, screen);
    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    RECT all{0, 0, cw, ch};
    HBRUSH bar = CreateSolidBrush(GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    FillRect(mem, &all, bar);
    DeleteObject(bar);
    HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ oldFont = SelectObject(mem, font);
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, GetSysColor(COLOR_CAPTIONTEXT));
    RECT tr{3, 0, cw, ch};
    DrawText(mem, w.text.c_str(), static_cast<int>(w.text.size()), &tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(mem, oldFont);
    DeleteObject(font);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = cw;
    // A negative height asks for rows from the top down, the order cairo stores them in.
    bi.bmiHeader.biHeight = -ch;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    // GetDIBits requires that the bitmap is not selected into a DC.
    SelectObject(mem, oldBmp);
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cw, ch);
    cairo_surface_flush(img);
    std::vector<uint32_t> px(static_cast<size_t>(cw) * ch);
    // If not all rows arrive, the caption keeps the plain colour painted above and goes without
    // its text.
    if (GetDIBits(mem, bmp, 0, static_cast<UINT>(ch), px.data(), &bi, DIB_RGB_COLORS) == ch) {
      unsigned char* data = cairo_image_surface_get_data(img);
      const int stride = cairo_image_surface_get_stride(img);
      // Copied row by row because cairo decides the stride; both sides use 32 bits a pixel.
      for (int y = 0; y < ch; ++y) std::memcpy(data + y * stride, px.data() + static_cast<size_t>(y) * cw, static_cast<size_t>(cw) * 4);
      // Cairo must be told that its pixels were written directly, as it was flushed before the
      // access.
      cairo_surface_mark_dirty(img);
      cairo_set_source_surface(cr, img, cap.left, cap.top);
      cairo_paint(cr);
    }
    cairo_surface_destroy(img);
    DeleteObject(bmp);
    DeleteDC(mem);
  }
  RECT box = CloseBoxRect(w);
  if (!IsRectEmpty(&box)) {
    // The close box: raised, or sunk while a press on it is held over it.
    const bool pressed = CloseBoxPressed(w.hwnd);
    const double bx = box.left, by = box.top, bw = box.right - box.left, bh = box.bottom - box.top;
    const COLORREF lit = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW);
    FillBox(cr, bx, by, bw, bh, face);
    FillBox(cr, bx, by, bw, 1, pressed ? dark : lit);
    FillBox(cr, bx, by, 1, bh, pressed ? dark : lit);
    FillBox(cr, bx, by + bh - 1, bw, 1, pressed ? lit : dark);
    FillBox(cr, bx + bw - 1, by, 1, bh, pressed ? lit : dark);
    // A pressed box moves its cross one pixel down and right, along with the swapped edge colours.
    const double off = pressed ? 1 : 0;
    Rgb(cr, GetSysColor(COLOR_BTNTEXT));
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, bx + 4.5 + off, by + 3.5 + off);
    cairo_line_to(cr, bx + bw - 4.5 + off, by + bh - 4.5 + off);
    cairo_move_to(cr, bx + bw - 4.5 + off, by + 3.5 + off);
    cairo_line_to(cr, bx + 4.5 + off, by + bh - 4.5 + off);
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawNonClient(cairo_t* cr, const Window& w) {
  int ww = w.rect.right - w.rect.left, wh = w.rect.bottom - w.rect.top;
  if (HasDialogFrame(w)) {
    DrawDialogFrame(cr, w);
  } else if (w.style & WS_BORDER) {
    cairo_set_source_rgb(cr, 0.39, 0.39, 0.39);
    // The half-pixel offset centres a line of width 1 on whole pixels; on integer coordinates it
    // would blur across two.
    cairo_rectangle(cr, 0.5, 0.5, ww - 1, wh - 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
    RECT rc = ScrollBarRect(w, bar);
    if (IsRectEmpty(&rc)) continue;
    bool vert = bar == SB_VERT;
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);  // shaft
    cairo_rectangle(cr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    cairo_fill(cr);
    Track t = Geometry(w, bar);
    if (w.bars[bar].tracking && t.thumbLen) {
      // A dragged thumb is drawn where the pointer has it.
      ScrollBar b = w.bars[bar];
      // Only the copy gets the dragged position; the stored one waits for the window to set it.
      b.pos = Clamp(b, b.trackPos);
      t = Geometry(w, bar, b);
    }
    // The part held down shows sunk while the pointer is on it.
    const bool held = g_press.hwnd == w.hwnd && g_press.bar == bar;
    const int under = held ? PartAt(w, bar, g_press.last) : -1;
    // A held thumb stays sunk wherever the pointer goes, while an arrow or the trough is sunk only
    // with the pointer over it, which is also when it repeats.
    auto sunk = [&](int code) { return held && (g_press.thumb ? code == SB_THUMBTRACK : g_press.code == code && under == code); };
    // Takes a start and length along the bar, and draws one pixel smaller on each side to leave
    // gaps between the parts.
    auto box = [&](int from, int len, double shade) {
      cairo_set_source_rgb(cr, shade, shade, shade);
      if (vert) cairo_rectangle(cr, rc.left + 1, rc.top + from + 1, rc.right - rc.left - 2, len - 2);
      else cairo_rectangle(cr, rc.left + from + 1, rc.top + 1, len - 2, rc.bottom - rc.top - 2);
      cairo_fill(cr);
    };
    // An arrow: its box, and a triangle pointing along the bar.
    auto arrow = [&](int from, bool back) {
      const bool down = sunk(back ? SB_LINEUP : SB_LINEDOWN);
      box(from, t.arrow, down ? 0.55 : 0.80);
      const double across = vert ? (rc.left + rc.right) / 2.0 : (rc.top + rc.bottom) / 2.0;
      const double mid = (vert ? rc.top : rc.left) + from + t.arrow / 2.0 + (down ? 1 : 0);
      // A fifth of the box's smaller side, at least 1: a 16-pixel box gives 3.2, so a triangle
      // 12.8 wide and 4.8 deep.
      const double half = std::max(1.0, std::min(t.arrow, vert ? static_cast<int>(rc.right - rc.left) : static_cast<int>(rc.bottom - rc.top)) / 5.0);
      const double tip = back ? -half : half, off = down ? 1 : 0;
      cairo_set_source_rgb(cr, IsWindowEnabled(w.hwnd) ? 0.0 : 0.5, IsWindowEnabled(w.hwnd) ? 0.0 : 0.5,
                           IsWindowEnabled(w.hwnd) ? 0.0 : 0.5);
      if (vert) {
        cairo_move_to(cr, across - 2 * half + off, mid - tip / 2);
        cairo_line_to(cr, across + 2 * half + off, mid - tip / 2);
        cairo_line_to(cr, across + off, mid + tip);
      } else {
        cairo_move_to(cr, mid - tip / 2, across - 2 * half + off);
        cairo_line_to(cr, mid - tip / 2, across + 2 * half + off);
        cairo_line_to(cr, mid + tip, across + off);
      }
      cairo_close_path(cr);
      cairo_fill(cr);
    };
    if (t.thumbLen) {
      // The extra pixel at each end cancels the inset in box, so the shading fills the trough
      // exactly from arrow to thumb.
      if (sunk(SB_PAGEUP)) box(t.arrow - 1, t.thumbPos - t.arrow + 2, 0.45);
      if (sunk(SB_PAGEDOWN)) box(t.thumbPos + t.thumbLen - 1, t.length - t.arrow - t.thumbPos - t.thumbLen + 2, 0.45);
    }
    if (t.arrow > 2) {
      arrow(0, true);
      arrow(t.length - t.arrow, false);
    }
    if (t.thumbLen > 2) box(t.thumbPos, t.thumbLen, sunk(SB_THUMBTRACK) ? 0.50 : 0.65);
  }
  // The corner between two bars.
  RECT v = ScrollBarRect(w, SB_VERT), h = ScrollBarRect(w, SB_HORZ);
  // With both bars showing, neither covers the square where they meet, so it is filled in the
  // shaft's colour.
  if (!IsRectEmpty(&v) && !IsRectEmpty(&h)) {
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_rectangle(cr, v.left, h.top, v.right - v.left, h.bottom - h.top);
    cairo_fill(cr);
  }
}

}  // namespace zu::user

using namespace zu::user;


// Returns the position after clamping, which may differ from the one asked for. A 0 can be a
// failure or a real position.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO si, BOOL redraw) {
  return Guarded<int>("SetScrollInfo", 0, [&]() -> int {
    if (BarControl(hwnd, bar)) {
      // The size may also be one int less, for callers whose structure has no nTrackPos.
      if (!si || (si->cbSize != sizeof(SCROLLINFO) && si->cbSize != sizeof(SCROLLINFO) - sizeof(int))) return 0;
      if (si->fMask & ~(SIF_ALL | SIF_DISABLENOSCROLL)) return 0;
      if (si->fMask & SIF_RANGE) {
        // When a position follows, the range goes out without a redraw and SBM_SETPOS does the
        // drawing, so the control is not painted twice.
        if (static_cast<long long>(si->nMax) - si->nMin > 0x7FFFFFFFLL) return 0;
        ::SendMessage(hwnd, redraw && !(si->fMask & SIF_POS) ? SBM_SETRANGEREDRAW : SBM_SETRANGE,
                      static_cast<WPARAM>(si->nMin), static_cast<LPARAM>(std::max(si->nMin, si->nMax)));
      }
      if (si->fMask & SIF_POS) ::SendMessage(hwnd, SBM_SETPOS, static_cast<WPARAM>(si->nPos), redraw);
      return static_cast<int>(::SendMessage(hwnd, SBM_GETPOS, 0, 0));
    }
    Window* w = W(hwnd);
    if (!w || !si || !StandardBar(bar)) return 0;
    if (si->cbSize != sizeof(SCROLLINFO) && si->cbSize != sizeof(SCROLLINFO) - sizeof(int)) return 0;
    if (si->fMask & ~(SIF_ALL | SIF_DISABLENOSCROLL)) return 0;
    ScrollBar& b = w->bars[bar];
    if (si->fMask & SIF_RANGE) {
      // Checked before the first write, so a refused call leaves the bar as it was.
      if (static_cast<long long>(si->nMax) - si->nMin > 0x7FFFFFFFLL) return 0;
      b.min = si->nMin;
      // A max below min becomes an empty range at min, which keeps max from falling below min.
      b.max = std::max(si->nMin, si->nMax);
    }
    if (si->fMask & SIF_PAGE) {
      // The range is applied first, so a page given in the same call is limited by the new range.
      long long range = static_cast<long long>(b.max) - b.min + 1;
      b.page = static_cast<UINT>(std::min<long long>(si->nPage, range));
    }
    if (si->fMask & SIF_POS) b.pos = si->nPos;
    // Runs even when no position was given: without a page, cutting max from 100 to 50 pulls
    // position 80 back to 50.
    b.pos = Clamp(b, b.pos);
    // Setting only a position neither shows nor hides the bar. SIF_DISABLENOSCROLL keeps a bar
    // visible that has nothing to scroll.
    if (si->fMask & (SIF_RANGE | SIF_PAGE)) {
      bool show = Scrollable(b) || (si->fMask & SIF_DISABLENOSCROLL);
      ShowBar(hwnd, bar, show);
    }
    // ShowBar may have sent WM_SIZE, and its handler may have destroyed the window. The reference
    // b must not be used from here on.
    w = W(hwnd);
    if (w) NoteChanged(hwnd);
    return w ? w->bars[bar].pos : 0;
  });
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO si) {
  if (BarControl(hwnd, bar)) {
    if (!si || (si->cbSize != sizeof(SCROLLINFO) && si->cbSize != sizeof(SCROLLINFO) - sizeof(int))) return FALSE;
    if (si->fMask & SIF_RANGE)
      ::SendMessage(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(&si->nMin), reinterpret_cast<LPARAM>(&si->nMax));
    // For a control the page is reported as 0 and the track position equals the position.
    if (si->fMask & SIF_PAGE) si->nPage = 0;
    const int pos = static_cast<int>(::SendMessage(hwnd, SBM_GETPOS, 0, 0));
    if (si->fMask & SIF_POS) si->nPos = pos;
    if ((si->fMask & SIF_TRACKPOS) && si->cbSize == sizeof(SCROLLINFO)) si->nTrackPos = pos;
    return TRUE;
  }
  Window* w = W(hwnd);
  if (!w || !si || !StandardBar(bar)) return FALSE;
  if (si->cbSize != sizeof(SCROLLINFO) && si->cbSize != sizeof(SCROLLINFO) - sizeof(int)) return FALSE;
  const ScrollBar& b = w->bars[bar];
  if (si->fMask & SIF_RANGE) {
    si->nMin = b.min;
    si->nMax = b.max;
  }
  if (si->fMask & SIF_PAGE) si->nPage = b.page;
  if (si->fMask & SIF_POS) si->nPos = b.pos;
  // Written only when the caller's structure has the field. Outside a drag it is the current
  // position.
  if ((si->fMask & SIF_TRACKPOS) && si->cbSize == sizeof(SCROLLINFO)) si->nTrackPos = b.tracking ? b.trackPos : b.pos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  if (BarControl(hwnd, bar)) return static_cast<int>(::SendMessage(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
  Window* w = W(hwnd);
  if (!w || !StandardBar(bar)) return 0;
  int old = w->bars[bar].pos;
  // Going through SetScrollInfo clamps the new position; the caller gets the old one, read
  // beforehand.
  SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hwnd, bar, &si, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  if (BarControl(hwnd, bar)) return static_cast<int>(::SendMessage(hwnd, SBM_GETPOS, 0, 0));
  Window* w = W(hwnd);
  if (!w || !StandardBar(bar)) return 0;
  return w->bars[bar].pos;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  if (BarControl(hwnd, bar)) {
    if (static_cast<long long>(maxPos) - minPos > 0x7FFFFFFFLL || maxPos < minPos) return FALSE;
    ::SendMessage(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(minPos),
                  static_cast<LPARAM>(maxPos));
    return TRUE;
  }
  Window* w = W(hwnd);
  if (!w || !StandardBar(bar)) return FALSE;
  // A reversed range is refused here, whereas SetScrollInfo turns it into an empty one.
  if (static_cast<long long>(maxPos) - minPos > 0x7FFFFFFFLL || maxPos < minPos) return FALSE;
  SCROLLINFO si{sizeof si, SIF_RANGE, minPos, maxPos, 0, 0, 0};
  SetScrollInfo(hwnd, bar, &si, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
  if (BarControl(hwnd, bar)) {
    if (!minPos || !maxPos) return FALSE;
    ::SendMessage(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
    return TRUE;
  }
  Window* w = W(hwnd);
  if (!w || !StandardBar(bar) || !minPos || !maxPos) return FALSE;
  *minPos = w->bars[bar].min;
  *maxPos = w->bars[bar].max;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  return Guarded<BOOL>("ShowScrollBar", FALSE, [&]() -> BOOL {
    if (!W(hwnd)) return FALSE;
    if (bar == SB_BOTH) {
      ShowBar(hwnd, SB_HORZ, show != 0);
      // ShowBar looks the window up itself, so this call does nothing if a handler destroyed the
      // window during the first.
      ShowBar(hwnd, SB_VERT, show != 0);
      return TRUE;
    }
    if (BarControl(hwnd, bar)) {
      ::ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
      return TRUE;
    }
    if (!StandardBar(bar)) return FALSE;
    ShowBar(hwnd, bar, show != 0);
    return TRUE;
  });
}

// Plays a person's scroll without the mouse, sending the messages a press and release would cause.
// pos matters only for SB_THUMBTRACK; a hidden bar or a disabled window gives FALSE.
BOOL HostScrollBar(HWND hwnd, int bar, int action, int pos) {
  return Guarded<BOOL>("HostScrollBar", FALSE, [&]() -> BOOL {
    Window* w = W(hwnd);
    if (!w || (bar != SB_HORZ && bar != SB_VERT) || !BarVisible(*w, bar)) return FALSE;
    if (!IsWindowEnabled(hwnd)) return FALSE;
    int n = 0;
    switch (action) {
      case SB_LINEUP:
      case SB_LINEDOWN:
      case SB_PAGEUP:
      case SB_PAGEDOWN: {
        if (!Scrollable(w->bars[bar])) return FALSE;
        // Press: one step; release: the end of the scroll.
        SendScroll(hwnd, bar, action, 0);
        if (W(hwnd)) SendScroll(hwnd, bar, SB_ENDSCROLL, 0);
        break;
      }
      case SB_THUMBTRACK: {
        Track t = Geometry(*w, bar);
        if (!t.thumbLen) return FALSE;
        ScrollBar& b = w->bars[bar];
        int target = Clamp(b, pos);
        // Kept apart from the bar, because a handler that follows the drag changes the position
        // between steps.
        int from = b.pos;
        b.tracking = true;
        // The thumb moves in a few steps, each a thumb-track message with the new place.
        const int steps = std::max(1, std::min(4, std::abs(target - from)));
        for (int i = 1; i <= steps && W(hwnd); ++i) {
          // From 10 to 20 takes four steps, 12, 15, 17 and 20; the last always lands on the
          // target. A drag to the current position still sends one.
          int p = from + static_cast<int>(static_cast<long long>(target - from) * i / steps);
          W(hwnd)->bars[bar].trackPos = p;
          SendScroll(hwnd, bar, SB_THUMBTRACK, p);
        }
        if (W(hwnd)) SendScroll(hwnd, bar, SB_THUMBPOSITION, target);
        if (W(hwnd)) {
          // Cleared after SB_THUMBPOSITION, in the same order as a real release in NonClientMouse.
          W(hwnd)->bars[bar].tracking = false;
          SendScroll(hwnd, bar, SB_ENDSCROLL, 0);
        }
        break;
      }
      default:
        return FALSE;
    }
    DispatchAll(100000, &n);
    return TRUE;
  });
}
