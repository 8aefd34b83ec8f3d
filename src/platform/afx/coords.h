// CPoint, CSize and CRect: the Windows POINT, SIZE and RECT with the framework's helpers.
// A rectangle is normal when left <= right and top <= bottom; its right and bottom edges
// lie outside it, as in Windows.
#pragma once

#include <zodorodu_types.h>

// Gives the plain POINT, SIZE and RECT structures constructors, arithmetic and tests without
// adding data, so an object can go wherever the C structure or its pointer is expected. Points and
// sizes combine by type: a point moved by a size is a point, while one point taken from another is
// a size. The rectangle code works directly on the four edges, and the operators forward to the
// named methods. No operation normalizes its result by itself, so a rectangle with crossed edges
// counts as empty until NormalizeRect is called.
class CSize;
class CRect;

class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int initX, int initY) : POINT{initX, initY} {}
  CPoint(POINT initPt) : POINT(initPt) {}
  // Explicit, so that a size is not silently taken for a position where a CPoint is expected.
  explicit CPoint(SIZE initSize) : POINT{initSize.cx, initSize.cy} {}

  void Offset(int xOffset, int yOffset) { x += xOffset; y += yOffset; }
  void Offset(POINT point) { Offset(point.x, point.y); }
  void SetPoint(int X, int Y) { x = X; y = Y; }

  bool operator==(POINT point) const { return x == point.x && y == point.y; }
  bool operator!=(POINT point) const { return !(*this == point); }
  CPoint& operator+=(SIZE size) { x += size.cx; y += size.cy; return *this; }
  CPoint& operator-=(SIZE size) { x -= size.cx; y -= size.cy; return *this; }
  CPoint& operator+=(POINT point) { x += point.x; y += point.y; return *this; }
  CPoint& operator-=(POINT point) { x -= point.x; y -= point.y; return *this; }
  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
  CPoint operator-() const { return CPoint(-x, -y); }
  // The difference of two points is a size.
  CSize operator-(POINT point) const;
};

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}
  CSize(SIZE initSize) : SIZE(initSize) {}
  explicit CSize(POINT initPt) : SIZE{initPt.x, initPt.y} {}

  void SetSize(int CX, int CY) { cx = CX; cy = CY; }

  bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
  bool operator!=(SIZE size) const { return !(*this == size); }
  CSize& operator+=(SIZE size) { cx += size.cx; cy += size.cy; return *this; }
  CSize& operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; return *this; }
  CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
  CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
};

// Defined down here because CSize must be complete before it can be returned by value. For
// example, (7, 9) - (2, 3) gives the size (5, 6).
inline CSize CPoint::operator-(POINT point) const { return CSize(x - point.x, y - point.y); }

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& srcRect) : RECT(srcRect) {}
  // A null pointer gives the zero rectangle, which lets UnionRect build its copies before it looks
  // at the pointers.
  CRect(LPCRECT lpSrcRect) : RECT(lpSrcRect ? *lpSrcRect : RECT{0, 0, 0, 0}) {}
  // The far edges are origin plus size: point (10, 20) with size (30, 5) gives (10, 20, 40, 25).
  CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
  CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // Negative while the edges are crossed: left 20 and right 5 give -15.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Each coordinate is the halved sum, computed without overflow.
  CPoint CenterPoint() const {
    // The division truncates toward zero: edges 10 and 21 give 15, edges -3 and 0 give -1.
    return CPoint(static_cast<int>((static_cast<long long>(left) + right) / 2),
                  static_cast<int>((static_cast<long long>(top) + bottom) / 2));
  }

  // The pointer is to this object itself, so whatever a callee writes through it changes the
  // rectangle in place.
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }

  // Empty: no area (width or height not positive). Null: all four coordinates zero.
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  BOOL PtInRect(POINT point) const {
    // (0, 0, 10, 10) holds (9, 9) but not (10, 10), so two rectangles sharing an edge never both
    // claim a point.
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  void SetRect(int x1, int y1, int x2, int y2) { left = x1; top = y1; right = x2; bottom = y2; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  // Null leaves the rectangle as it was, unlike the pointer constructor, which zeroes it.
  void CopyRect(LPCRECT lpSrcRect) { if (lpSrcRect) *static_cast<RECT*>(this) = *lpSrcRect; }
  BOOL EqualRect(LPCRECT lpRect) const {
    // Edges are compared, not areas, so two empty rectangles with different edges are unequal.
    // Null compares as FALSE.
    return lpRect && left == lpRect->left && top == lpRect->top && right == lpRect->right &&
           bottom == lpRect->bottom;
  }

  // Both sides move, so the width grows by twice x: (10, 10, 20, 20) inflated by (2, 3) becomes
  // (8, 7, 22, 23).
  void InflateRect(int x, int y) { left -= x; top -= y; right += x; bottom += y; }
  void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
  void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
  // Taking off more than half the width crosses the edges: 0 to 4 deflated by 3 becomes 3 to 1,
  // which counts as empty.
  void DeflateRect(int x, int y) { InflateRect(-x, -y); }
  void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(int x, int y) { left += x; top += y; right += x; bottom += y; }
  void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
  void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
  void NormalizeRect() {
    if (left > right) { LONG t = left; left = right; right = t; }
    if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
  }

  // The overlap of two rectangles; empty rectangles give (0, 0, 0, 0) and FALSE.
  BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) {
    if (!lpRect1 || !lpRect2) { SetRectEmpty(); return FALSE; }
    // Working on copies lets the target be one of the two inputs.
    CRect a(*lpRect1), b(*lpRect2);
    if (a.IsRectEmpty() || b.IsRectEmpty()) { SetRectEmpty(); return FALSE; }
    // The inner edges win: (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10).
    CRect r(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom);
    // Rectangles that merely touch end here: right edge 10 against left edge 10 leaves a width of
    // 0.
    if (r.IsRectEmpty()) { SetRectEmpty(); return FALSE; }
    *this = r;
    return TRUE;
  }
  // The smallest rectangle holding both; an empty one does not count.
  BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) {
    CRect a(lpRect1), b(lpRect2);
    // An empty input must be left out, or its edges would stretch the result: (0, 0, 0, 0) joined
    // with (50, 50, 60, 60) has to stay (50, 50, 60, 60), not reach back to the origin.
    bool ea = !lpRect1 || a.IsRectEmpty(), eb = !lpRect2 || b.IsRectEmpty();
    if (ea && eb) { SetRectEmpty(); return FALSE; }
    if (ea) { *this = b; return TRUE; }
    if (eb) { *this = a; return TRUE; }
    SetRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
    return TRUE;
  }

  bool operator==(const RECT& rect) const { return EqualRect(&rect); }
  bool operator!=(const RECT& rect) const { return !EqualRect(&rect); }
  CRect& operator=(const RECT& srcRect) { CopyRect(&srcRect); return *this; }
  void operator+=(POINT point) { OffsetRect(point); }
  void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
  CRect operator+(POINT point) const { CRect r(*this); r.OffsetRect(point); return r; }
  CRect operator-(POINT point) const { CRect r(*this); r.OffsetRect(-point.x, -point.y); return r; }
  // The BOOL is dropped; when nothing overlaps, this rectangle ends up as (0, 0, 0, 0).
  void operator&=(const RECT& rect) { CRect a(*this); IntersectRect(&a, &rect); }
  void operator|=(const RECT& rect) { CRect a(*this); UnionRect(&a, &rect); }
  CRect operator&(const RECT& rect) const { CRect r; r.IntersectRect(this, &rect); return r; }
  CRect operator|(const RECT& rect) const { CRect r; r.UnionRect(this, &rect); return r; }
};
