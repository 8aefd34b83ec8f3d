/*
 * Paints the entries of two owner-drawn drop-down lists, one showing point symbols with their
 * names, the other showing line samples. DrawItem ignores a request that names no item, paints the
 * content only when the whole entry must be drawn, and then lets Frame show the selection. The
 * point list takes the entry index as its type code, while the line list reads the code from the
 * entry's text. Both read m_crColor at each full draw, so a new colour shows only after a repaint.
 */
#include "dialogs/stylecombos.h"

#include <zodorodu_gdi.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "dialogs/ctlmsgs.h"

namespace zu::dialogs {

namespace {

const char* const kPointNames[12] = {"Plus",          "Cross",         "Circle",
                                     "Solid Circle",  "Square",        "Solid Square",
                                     "Diamond",       "Solid Diamond", "Upward Triangle",
                                     "Solid Upward Triangle", "Downward Triangle", "Solid Downward Triangle"};

void Line(HDC dc, int x0, int y0, int x1, int y1) {
  ::MoveToEx(dc, x0, y0, nullptr);
  ::LineTo(dc, x1, y1);
}

// The selection frame: black round a selected item; white round one that lost the selection.
void Frame(HDC dc, const DRAWITEMSTRUCT& d) {
  const bool selected = (d.itemState & ODS_SELECTED) != 0;
  if (selected && (d.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
    ::FrameRect(dc, &d.rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  } else if (!selected && (d.itemAction & ODA_SELECT)) {
    ::FrameRect(dc, &d.rcItem, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
}

// A closed mark through the corners (the last repeats the first), outlined or filled.
void Mark(HDC dc, std::initializer_list<POINT> corners, bool filled) {
  const int n = static_cast<int>(corners.size());
  // Polygon would close the shape itself, but Polyline joins only the points given, so the
  // repeated corner is what closes the outline.
  if (filled) ::Polygon(dc, corners.begin(), n);
  else ::Polyline(dc, corners.begin(), n);
}

}  // namespace

CPointTypeCombo::CPointTypeCombo() {
  m_font = ::CreateFont(-12, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 36, "MS Sans Serif");
}

CPointTypeCombo::~CPointTypeCombo() {
  if (m_font) ::DeleteObject(m_font);
}

const char* CPointTypeCombo::Name(int code) { return code >= 0 && code < 12 ? kPointNames[code] : nullptr; }

void CPointTypeCombo::DrawSymbol(HDC dc, int code, int x, int y, int h, COLORREF pixel) {
  // Code 27 folds to 3, a filled circle. The bounds keep 72 and 73 out of the fold, and codes such
  // as 40 or -1 reach the default and draw nothing.
  if (code >= 12 && code < 36) code %= 12;
  const int l = x - h, r = x + h, t = y - h, b = y + h;
  switch (code) {
    case 0:  // the end points are one further, so that GDI's exclusive end still draws them
      Line(dc, x, t, x, b + 1);
      Line(dc, l, y, r + 1, y);
      break;
    case 1:
      Line(dc, l, t, r, b);
      Line(dc, r, t, l, b);
      break;
    // Equal start and end points make Arc trace the whole ellipse, and unlike Ellipse it leaves
    // the inside unfilled.
    case 2: ::Arc(dc, l, t, r, b, l, y, l, y); break;
    case 3: ::Ellipse(dc, l, t, r, b); break;
    case 4: {
      const POINT p[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
      ::Polyline(dc, p, 5);
      break;
    }
    case 5: ::Rectangle(dc, l, t, r, b); break;
    // The diamond and the two triangles: the even code outlined, the odd one filled.
    case 6:
    case 7: Mark(dc, {{x, t}, {r, y}, {x, b}, {l, y}, {x, t}}, code == 7); break;
    case 8:
    case 9: Mark(dc, {{x, t}, {r, b}, {l, b}, {x, t}}, code == 9); break;
    case 10:
    case 11: Mark(dc, {{l, t}, {r, t}, {x, b}, {l, t}}, code == 11); break;
    case 72: Line(dc, l, y, r, y); break;
    case 73: ::SetPixel(dc, x, y, pixel); break;
    default: break;
  }
}

void CPointTypeCombo::DrawItem(LPDRAWITEMSTRUCT d) {
  if (!d || d->itemID == static_cast<UINT>(-1)) return;
  HDC dc = d->hDC;
  const int code = static_cast<int>(d->itemID);
  if (d->itemAction & ODA_DRAWENTIRE) {
    HBRUSH brush = ::CreateSolidBrush(m_crColor);
    HPEN pen = ::CreatePen(PS_SOLID, 1, m_crColor);
    HGDIOBJ oldBrush = ::SelectObject(dc, brush);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HGDIOBJ oldFont = m_font ? ::SelectObject(dc, m_font) : HGDIOBJ{};
    // The symbol spans left + 2 to left + 14, so the name, starting at left + 16, clears it.
    DrawSymbol(dc, code, d->rcItem.left + 8, d->rcItem.top + 8, 6, m_crColor);
    if (const char* name = Name(code)) {
      RECT text{d->rcItem.left + 16, d->rcItem.top + 2, d->rcItem.right, d->rcItem.bottom};
      ::DrawText(dc, name, -1, &text, 0);
    }
    // The old objects go back first, since a pen or brush must not be deleted while it is selected
    // in a DC.
    if (oldFont) ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(pen);
    ::DeleteObject(brush);
  }
  Frame(dc, *d);
}

void CPointTypeCombo::MeasureItem(LPMEASUREITEMSTRUCT m) {
  // The symbol reaches 14 pixels below the item's top, so a height of 13 is raised to 16 while 20
  // stays.
  if (m && m->itemHeight < 16) m->itemHeight = 16;
}

// CreatePen draws dashed styles only at width 1, so codes 1 to 4 keep it. The solid cases run by
// width, not by code: 9 gives 2, 5 gives 3, 10 gives 4.
HPEN CLineTypeCombo::CreateLinePen(int code, COLORREF color) {
  switch (code) {
    case 0: return ::CreatePen(PS_SOLID, 1, color);
    case 1: return ::CreatePen(PS_DASH, 1, color);
    case 2: return ::CreatePen(PS_DOT, 1, color);
    case 3: return ::CreatePen(PS_DASHDOT, 1, color);
    case 4: return ::CreatePen(PS_DASHDOTDOT, 1, color);
    case 9: return ::CreatePen(PS_SOLID, 2, color);
    case 5: return ::CreatePen(PS_SOLID, 3, color);
    case 10: return ::CreatePen(PS_SOLID, 4, color);
    case 6: return ::CreatePen(PS_SOLID, 5, color);
    case 11: return ::CreatePen(PS_SOLID, 6, color);
    default: return 0;
  }
}

void CLineTypeCombo::DrawItem(LPDRAWITEMSTRUCT d) {
  if (!d || d->itemID == static_cast<UINT>(-1)) return;
  HDC dc = d->hDC;
  HWND list = d->hwndItem ? d->hwndItem : m_hWnd;
  std::string text;
  const LRESULT len = ::SendMessage(list, CB_GETLBTEXTLEN, d->itemID, 0);
  // The limit leaves room for the terminating null, so 63 characters fit. CB_ERR is negative and
  // fails the test too, leaving the text empty.
  if (len > 0 && len < 64) {
    char buffer[64] = {};
    ::SendMessage(list, CB_GETLBTEXT, d->itemID, reinterpret_cast<LPARAM>(buffer));
    text = buffer;
  }
  // The index cannot serve as the code: entry 5 of kCodes is 9, a pen of width 2. Empty text gives
  // 0, the thin solid line.
  const int code = std::atoi(text.c_str());
  if (d->itemAction & ODA_DRAWENTIRE) {
    // The gaps of a styled pen take the background colour: white, as the list's own.
    const COLORREF oldBk = ::SetBkColor(dc, RGB(255, 255, 255));
    if (HPEN pen = CreateLinePen(code, m_crColor)) {
      HGDIOBJ oldPen = ::SelectObject(dc, pen);
      const int y = d->rcItem.top + (d->rcItem.bottom - d->rcItem.top) / 2;
      Line(dc, 0, y, d->rcItem.right, y);
      ::SelectObject(dc, oldPen);
      ::DeleteObject(pen);
    }
    ::SetBkColor(dc, oldBk);
  }
  Frame(dc, *d);
}

}  // namespace zu::dialogs
