// The Style page's two owner-drawn drop-down lists. Each is attached to a drop-down list
// made with CBS_OWNERDRAWFIXED | CBS_HASSTRINGS; the parent reflects WM_DRAWITEM,
// WM_MEASUREITEM and WM_COMPAREITEM to the object (CWnd::FromHandlePermanent), which draws
// its items in m_crColor.
#pragma once

#include <zodorodu_host.h>

#include "platform/afx/wnd.h"

namespace zu::dialogs {

// Twelve point types: entry i stands for type code i, drawn as its symbol and its name.
class CPointTypeCombo : public CWnd {
 public:
  CPointTypeCombo();
  ~CPointTypeCombo() override;

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

  // The symbol of a point-type code centred at (x, y) with half extent h, in the DC's pen
  // and brush; codes 12..35 draw as code % 12, 72 as a dash and 73 as one pixel.
  static void DrawSymbol(HDC dc, int code, int x, int y, int h, COLORREF pixel);
  // The name of codes 0..11, else null.
  static const char* Name(int code);

  COLORREF m_crColor = 0;

 private:
  HFONT m_font = 0;
};

// Ten line types; each entry's text is its line-type code, drawn as a line of that pen.
class CLineTypeCombo : public CWnd {
 public:
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

  // The codes in entry order.
  static constexpr int kCodes[10] = {0, 1, 2, 3, 4, 9, 5, 10, 6, 11};
  // The pen of a code (0 for a code no entry has); the caller deletes it.
  static HPEN CreateLinePen(int code, COLORREF color);

  COLORREF m_crColor = 0;
};

}  // namespace zu::dialogs
