// The dialog theme: fixed system colours, 3D edges, focus rectangles and labels with their
// mnemonic underlined.
#include <algorithm>
#include <cctype>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog_p.h"

namespace zu::user {

// Gives the dialogs their look from one fixed colour table and a few drawing helpers. Edges and
// label underlines are built from FillSolid, which the control code also uses directly. Label text
// carries its mnemonic as an ampersand: Mnemonic finds the key and DrawLabel draws the text
// without the mark. WindowText and Notify are the controls' way to read a caption and to report to
// the parent.
COLORREF SysColor(int index) {
  switch (index) {
    case COLOR_SCROLLBAR: return RGB(200, 200, 200);
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
    case COLOR_ACTIVECAPTION: return RGB(0, 0, 128);
    case COLOR_INACTIVECAPTION: return RGB(128, 128, 128);
    case COLOR_MENU: return RGB(240, 240, 240);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_MENUTEXT: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_CAPTIONTEXT: return RGB(255, 255, 255);
    case COLOR_HIGHLIGHT: return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(212, 208, 200);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: return RGB(212, 208, 200);
    default: return 0;
  }
}

// The brush lives for this one call. Like other rectangles here, rc leaves out its right and
// bottom edges.
void FillSolid(HDC dc, const RECT& rc, COLORREF c) {
  if (!dc) return;
  HBRUSH b = ::CreateSolidBrush(c);
  ::FillRect(dc, &rc, b);
  ::DeleteObject(b);
}

void FrameSolid(HDC dc, const RECT& rc, COLORREF c) {
  if (!dc) return;
  HBRUSH b = ::CreateSolidBrush(c);
  ::FrameRect(dc, &rc, b);
  ::DeleteObject(b);
}

namespace {
void HLine(HDC dc, int x0, int x1, int y, COLORREF c) { FillSolid(dc, RECT{x0, y, x1, y + 1}, c); }
void VLine(HDC dc, int x, int y0, int y1, COLORREF c) { FillSolid(dc, RECT{x, y0, x + 1, y1}, c); }
}  // namespace

// Draws two rings, each one pixel wide, inside r. A raised edge has its light on the top and left,
// a sunken one on the bottom and right. A rectangle under 2 pixels either way gets nothing, one
// under 4 only the outer ring.
void Edge3D(HDC dc, RECT r, bool sunken) {
  const COLORREF outerTL = sunken ? SysColor(COLOR_BTNSHADOW) : SysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF outerBR = sunken ? SysColor(COLOR_BTNHIGHLIGHT) : SysColor(COLOR_3DDKSHADOW);
  const COLORREF innerTL = sunken ? SysColor(COLOR_3DDKSHADOW) : SysColor(COLOR_3DLIGHT);
  const COLORREF innerBR = sunken ? SysColor(COLOR_3DLIGHT) : SysColor(COLOR_BTNSHADOW);
  if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
  // The top and left lines stop one pixel short and the other two run the full length, so the top
  // right and bottom left corners take the bottom right colour.
  HLine(dc, r.left, r.right - 1, r.top, outerTL);
  VLine(dc, r.left, r.top, r.bottom - 1, outerTL);
  HLine(dc, r.left, r.right, r.bottom - 1, outerBR);
  VLine(dc, r.right - 1, r.top, r.bottom, outerBR);
  InflateRect(&r, -1, -1);
  if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
  HLine(dc, r.left, r.right - 1, r.top, innerTL);
  VLine(dc, r.left, r.top, r.bottom - 1, innerTL);
  HLine(dc, r.left, r.right, r.bottom - 1, innerBR);
  VLine(dc, r.right - 1, r.top, r.bottom, innerBR);
}

// The pixels are set, not inverted as in Windows' DrawFocusRect, so a second call does not remove
// the rectangle; the control has to paint over it.
void FocusRect(HDC dc, const RECT& rc) {
  // Dotted, every other pixel, in black.
  for (int x = rc.left; x < rc.right; x += 2) {
    ::SetPixelV(dc, x, rc.top, RGB(0, 0, 0));
    ::SetPixelV(dc, x, rc.bottom - 1, RGB(0, 0, 0));
  }
  for (int y = rc.top; y < rc.bottom; y += 2) {
    ::SetPixelV(dc, rc.left, y, RGB(0, 0, 0));
    ::SetPixelV(dc, rc.right - 1, y, RGB(0, 0, 0));
  }
}

// Answers the mnemonic in lower case, or 0 when there is none. A doubled ampersand is a literal
// one and is stepped over: "Save && &Quit" gives 'q'. A single ampersand at the very end marks
// nothing.
char Mnemonic(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    // tolower needs an unsigned value; a plain char above 127 could be negative.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

// Splits the text into what is shown and where the underline goes: "R&&D &Lab" becomes "R&D Lab"
// with the underline at index 4. The first marked letter wins, and a single ampersand at the end
// is shown as it is.
void DrawLabel(HDC dc, const std::string& text, RECT rc, UINT format, bool enabled) {
  std::string plain;
  int underline = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      if (text[i + 1] != '&' && underline < 0) underline = static_cast<int>(plain.size());
      ++i;
    }
    plain.push_back(text[i]);
  }
  ::SetBkMode(dc, TRANSPARENT);
  auto draw = [&](int dx, int dy, COLORREF c) {
    RECT r = rc;
    OffsetRect(&r, dx, dy);
    ::SetTextColor(dc, c);
    ::DrawText(dc, plain.c_str(), static_cast<int>(plain.size()), &r, format | DT_NOPREFIX);
    // Text that wraps gets no underline, since the sums below hold for one line.
    if (underline < 0 || (format & DT_WORDBREAK)) return;
    // The underline sits under the mnemonic's letter on the first line.
    SIZE before{}, letter{}, whole{};
    ::GetTextExtentPoint32(dc, plain.c_str(), underline, &before);
    ::GetTextExtentPoint32(dc, plain.c_str() + underline, 1, &letter);
    ::GetTextExtentPoint32(dc, plain.c_str(), static_cast<int>(plain.size()), &whole);
    int x = r.left;
    // Repeats the placing DrawText does for the same flags: a text 40 wide centred in 0 to 100
    // starts at 30.
    if (format & DT_CENTER) x = (r.left + r.right - whole.cx) / 2;
    else if (format & DT_RIGHT) x = r.right - whole.cx;
    int y = r.top;
    if (format & DT_VCENTER) y = (r.top + r.bottom - whole.cy) / 2;
    FillSolid(dc, RECT{x + before.cx, y + whole.cy - 1, x + before.cx + letter.cx, y + whole.cy}, c);
  };
  if (enabled) {
    draw(0, 0, SysColor(COLOR_BTNTEXT));
  } else {
    // Disabled text looks engraved: a white copy one pixel down and right, then the grey text over
    // it.
    draw(1, 1, SysColor(COLOR_BTNHIGHLIGHT));
    draw(0, 0, SysColor(COLOR_GRAYTEXT));
  }
}

std::string WindowText(HWND h) {
  int n = ::GetWindowTextLength(h);
  if (n <= 0) return {};
  // The extra byte is for the closing zero that GetWindowText writes; the resize then drops it,
  // along with whatever the window left unfilled.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  int got = ::GetWindowText(h, s.data(), n + 1);
  s.resize(static_cast<size_t>(std::max(got, 0)));
  return s;
}

// Packs the control's id in the low word and the code in the high word of wParam, as WM_COMMAND
// wants. A control without a parent reports to nobody.
void Notify(HWND ctl, int code) {
  HWND parent = ::GetParent(ctl);
  if (!parent) return;
  ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(ctl), code), static_cast<LPARAM>(ctl));
}

}  // namespace zu::user

DWORD GetSysColor(int index) { return zu::user::SysColor(index); }
