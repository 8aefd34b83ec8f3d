// Framework wrappers of device contexts and GDI objects: CDC and its window, paint and
// metafile kinds; CGdiObject with CPen, CBrush, CFont, CBitmap and CRgn.
//
// A wrapper made by the framework for a handle it did not create (FromHandle, the answers
// of SelectObject) is temporary: it lives until its handle is gone and never deletes it.
#pragma once

#include <zodorodu_host.h>

#include "platform/afx/coords.h"
#include "platform/afx/exceptions.h"
#include "platform/afx/object.h"
#include "platform/afx/string.h"
#include "platform/gdi/gdi.h"

// Declares wrappers that tie GDI handles and device contexts to the lifetime of C++ objects. A
// wrapper starts empty, gains a handle by a Create call or Attach, and gives it up through Detach
// or deletes it at destruction. Objects are put to use by selecting them into a CDC, which returns
// the previous object so that the caller can restore it before its own is destroyed. The short
// inline overloads taking points, sizes, rectangles or strings only unpack their argument and call
// the full version.
class CWnd;

// Thrown when a GDI object cannot be made (the framework's constructors that create).
class CResourceException : public CException {
 public:
  // Writes at most nMaxError bytes, terminator included; returns FALSE when there is no buffer to
  // write to.
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError) const override;
};
// Marked as not returning, so code after a call to it may rely on the creation having succeeded.
[[noreturn]] void AfxThrowResourceException();

// Base of the object wrappers, holding the one handle and the rule for freeing it. Derived classes
// add typed creation and conversion but no data of their own.
class CGdiObject : public CObject {
 public:
  HGDIOBJ m_hObject = 0;

  CGdiObject() = default;
  // Copying is barred because two wrappers would each delete the same handle.
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  ~CGdiObject() override;

  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ h);
  // Passes ownership to the caller: the wrapper is empty afterwards and will not delete the
  // handle.
  HGDIOBJ Detach();
  // The object should no longer be selected into a DC when this is called.
  BOOL DeleteObject();
  int GetObject(int size, LPVOID out) const;
  UINT GetObjectType() const;
  // The handle is shared by the whole system and not owned, so the destructor leaves it alone.
  BOOL CreateStockObject(int index);
  // Null for a zero handle. The result belongs to the calling thread's map, so do not delete it,
  // and do not keep it past the life of its handle.
  static CGdiObject* FromHandle(HGDIOBJ h);

 protected:
  // True when the handle is borrowed; read by the destructor alone, so an explicit DeleteObject
  // still deletes.
  bool m_temporary = false;
  // The friend needs access because it creates wrappers from outside the class and must mark them
  // temporary.
  template <class T>
  friend T* AfxTemporaryGdi(HGDIOBJ h);
};

class CPen : public CGdiObject {
 public:
  // Starts empty; a Create call then reports failure by FALSE, where the other constructor throws.
  CPen() = default;
  CPen(int style, int width, COLORREF color);
  operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL CreatePenIndirect(const LOGPEN* lp);
  // Returns the number of bytes stored, or 0 on failure.
  int GetLogPen(LOGPEN* lp) const { return GetObject(sizeof(LOGPEN), lp); }
  static CPen* FromHandle(HPEN h);
};

// Needed by CBrush, which takes bitmap pointers before the class is defined.
class CBitmap;

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  // Explicit because a COLORREF is a plain integer, and a stray number should not turn into a
  // brush.
  explicit CBrush(COLORREF color);
  CBrush(int hatch, COLORREF color);
  explicit CBrush(CBitmap* bitmap);
  operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatch, COLORREF color);
  BOOL CreatePatternBrush(CBitmap* bitmap);
  BOOL CreateBrushIndirect(const LOGBRUSH* lb);
  int GetLogBrush(LOGBRUSH* lb) const { return GetObject(sizeof(LOGBRUSH), lb); }
  static CBrush* FromHandle(HBRUSH h);
};

class CFont : public CGdiObject {
 public:
  operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
  // A negative height asks for a character height and a positive one for a cell height. For 10
  // points at 96 dots per inch, 10 * 96 / 72 is about 13, so pass -13.
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                  BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face);
  BOOL CreateFontIndirect(const LOGFONTA* lf);
  int GetLogFont(LOGFONTA* lf) const { return GetObject(sizeof(LOGFONTA), lf); }
  static CFont* FromHandle(HFONT h);
};

class CDC;

// A bitmap can be selected into only one DC at a time, so select the old one back before using it
// in another.
class CBitmap : public CGdiObject {
 public:
  operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  // The format follows the DC given. A fresh memory DC holds a monochrome bitmap, so pass the DC
  // of the real target to get its colours.
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  int GetBitmap(BITMAP* bm) const { return GetObject(sizeof(BITMAP), bm); }
  static CBitmap* FromHandle(HBITMAP h);
};

class CRgn : public CGdiObject {
 public:
  operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }
  BOOL CreateRectRgn(int l, int t, int r, int b);
  BOOL CreateRectRgnIndirect(LPCRECT rc);
  BOOL CreateEllipticRgn(int l, int t, int r, int b);
  BOOL CreatePolygonRgn(const POINT* pts, int n, int fillMode);
  // Stores the combination in this region, which must already exist; the result is a region type
  // code, or ERROR.
  int CombineRgn(CRgn* a, CRgn* b, int mode);
  int OffsetRgn(int dx, int dy);
  void SetRectRgn(int l, int t, int r, int b);
  BOOL PtInRegion(int x, int y) const;
  int GetRgnBox(LPRECT rc) const;
  static CRgn* FromHandle(HRGN h);
};

// Used in two steps on a DC: SelectPalette, then RealizePalette.
class CPalette : public CGdiObject {
 public:
  operator HPALETTE() const { return static_cast<HPALETTE>(GetSafeHandle()); }
  BOOL CreatePalette(const LOGPALETTE* lp);
  static CPalette* FromHandle(HPALETTE h);
};

class CDC : public CObject {
 public:
  // The target of drawing and of state changes.
  HDC m_hDC = 0;
  // The source for queries such as text metrics, colours and device capabilities. It is kept apart
  // from m_hDC so that the two could differ, though Attach makes them equal.
  HDC m_hAttribDC = 0;

  CDC() = default;
  // Not copyable, for the same reason as CGdiObject: the DC would be deleted twice.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  // Deletes a DC this wrapper created or attached.
  ~CDC() override;

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  // Gives one temporary wrapper per DC and thread, or null for a zero handle; destroying it leaves
  // the DC alone.
  static CDC* FromHandle(HDC h);
  BOOL Attach(HDC h);
  HDC Detach();
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode);
  BOOL CreateIC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode);
  BOOL DeleteDC();
  // Pair each call with RestoreDC; together they bring back selected objects, clip and mapping in
  // one step.
  int SaveDC();
  BOOL RestoreDC(int saved);
  int GetDeviceCaps(int index) const;

  // Mapping.
  int SetMapMode(int mode);
  int GetMapMode() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT pt) { return SetWindowOrg(pt.x, pt.y); }
  CSize SetWindowExt(int x, int y);
  CSize SetWindowExt(SIZE sz) { return SetWindowExt(sz.cx, sz.cy); }
  // Returns the previous origin, so a caller can shift the drawing and then set the old value
  // back.
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT pt) { return SetViewportOrg(pt.x, pt.y); }
  CSize SetViewportExt(int x, int y);
  CSize SetViewportExt(SIZE sz) { return SetViewportExt(sz.cx, sz.cy); }
  CSize GetWindowExt() const;
  CSize GetViewportExt() const;
  CPoint OffsetWindowOrg(int dx, int dy);
  CPoint OffsetViewportOrg(int dx, int dy);
  CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
  CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
  // Converts in place; the default count suits a single point.
  void LPtoDP(LPPOINT pts, int n = 1) const;
  void LPtoDP(LPRECT rc) const;
  void DPtoLP(LPPOINT pts, int n = 1) const;
  void DPtoLP(LPRECT rc) const;

  // Objects.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  int SelectObject(CRgn* rgn);
  HGDIOBJ SelectObject(HGDIOBJ obj);
  // Returns an untyped wrapper, because the class of the replaced object depends on the index.
  CGdiObject* SelectStockObject(int index);
  CPalette* SelectPalette(CPalette* pal, BOOL forceBackground);
  UINT RealizePalette();

  // Attributes.
  COLORREF SetTextColor(COLORREF c);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF c);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  UINT SetTextAlign(UINT align);
  UINT GetTextAlign() const;
  int SetROP2(int rop);
  int GetROP2() const;
  int SetPolyFillMode(int mode);
  int GetPolyFillMode() const;
  int SetStretchBltMode(int mode);
  int SetTextCharacterExtra(int extra);

  // Drawing.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT pt) { return MoveTo(pt.x, pt.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT pt) { return LineTo(pt.x, pt.y); }
  // LineTo to each point in turn, in one call.
  void LineTos(const POINT* pts, size_t n);
  CPoint GetCurrentPosition() const;
  // Draws through the given points without using or moving the current position, unlike LineTo and
  // LineTos.
  BOOL Polyline(const POINT* pts, int n);
  BOOL Polygon(const POINT* pts, int n);
  BOOL PolyPolygon(const POINT* pts, const INT* counts, int polys);
  BOOL Rectangle(int l, int t, int r, int b);
  // The rectangle is read without a check, so it must not be null; the other LPCRECT overloads
  // that unpack their edges need the same.
  BOOL Rectangle(LPCRECT rc) { return Rectangle(rc->left, rc->top, rc->right, rc->bottom); }
  BOOL RoundRect(int l, int t, int r, int b, int w, int h);
  BOOL RoundRect(LPCRECT rc, POINT pt) { return RoundRect(rc->left, rc->top, rc->right, rc->bottom, pt.x, pt.y); }
  BOOL Ellipse(int l, int t, int r, int b);
  BOOL Ellipse(LPCRECT rc) { return Ellipse(rc->left, rc->top, rc->right, rc->bottom); }
  // The first four values bound the full ellipse. The last four are two points whose rays from the
  // centre mark where the arc starts and ends; they need not lie on the curve.
  BOOL Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  BOOL Arc(LPCRECT rc, POINT s, POINT e) { return Arc(rc->left, rc->top, rc->right, rc->bottom, s.x, s.y, e.x, e.y); }
  BOOL Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  BOOL Pie(LPCRECT rc, POINT s, POINT e) { return Pie(rc->left, rc->top, rc->right, rc->bottom, s.x, s.y, e.x, e.y); }
  BOOL Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  BOOL Chord(LPCRECT rc, POINT s, POINT e) { return Chord(rc->left, rc->top, rc->right, rc->bottom, s.x, s.y, e.x, e.y); }
  COLORREF SetPixel(int x, int y, COLORREF c);
  COLORREF SetPixel(POINT pt, COLORREF c) { return SetPixel(pt.x, pt.y, c); }
  COLORREF GetPixel(int x, int y) const;
  void FillRect(LPCRECT rc, CBrush* brush);
  void FillSolidRect(LPCRECT rc, COLORREF c);
  // The third and fourth values are width and height, while Rectangle and Ellipse take right and
  // bottom edges.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF c);
  void FrameRect(LPCRECT rc, CBrush* brush);
  void InvertRect(LPCRECT rc);
  BOOL PatBlt(int x, int y, int w, int h, DWORD rop);
  BOOL BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop);
  BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs, DWORD rop);
  BOOL PlayMetaFile(HMETAFILE hmf);

  // Text.
  BOOL TextOut(int x, int y, LPCSTR text, int n);
  // Passes the string's own length, so the caller cannot get the count wrong.
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rc, LPCSTR text, UINT n, const INT* dx);
  CSize GetTextExtent(LPCSTR text, int n) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRIC tm) const;
  int GetTextFace(int size, LPSTR face) const;

  // Clipping.
  int IntersectClipRect(int l, int t, int r, int b);
  int IntersectClipRect(LPCRECT rc) { return IntersectClipRect(rc->left, rc->top, rc->right, rc->bottom); }
  int ExcludeClipRect(int l, int t, int r, int b);
  int ExcludeClipRect(LPCRECT rc) { return ExcludeClipRect(rc->left, rc->top, rc->right, rc->bottom); }
  int SelectClipRgn(CRgn* rgn);
  int GetClipBox(LPRECT rc) const;

 protected:
  // Set for wrappers from FromHandle; it keeps ~CDC from deleting a DC that belongs to someone
  // else.
  bool m_temporary = false;
};

// The client area of a window between BeginPaint and EndPaint.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  // ~CDC runs after this destructor and deletes a handle still in m_hDC unless the wrapper is
  // temporary. A DC that goes back through EndPaint therefore has to be out of m_hDC by then.
  ~CPaintDC() override;
  // EndPaint needs the structure that BeginPaint filled in, so it lives as long as the DC; it also
  // carries the rectangle to repaint.
  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd = 0;
};

// A window's client area (or the screen for a null window) through GetDC / ReleaseDC.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  // Kept because ReleaseDC takes the window as well as the DC.
  HWND m_hWnd = 0;
};

// The window platform draws no non-client frame, so a window DC is its client DC.
class CWindowDC : public CClientDC {
 public:
  explicit CWindowDC(CWnd* wnd) : CClientDC(wnd) {}
};

// A memory metafile (or a file one) recorded through a DC.
class CMetaFileDC : public CDC {
 public:
  // Holds no DC until Create succeeds, so check its result before drawing.
  CMetaFileDC() = default;
  // A metafile still open is closed and its handle deleted.
  ~CMetaFileDC() override;
  // Without a file name the metafile is recorded in memory. FALSE is also the answer while a
  // recording is still open.
  BOOL Create(LPCSTR file = nullptr);
  // Call this to keep the recording: the returned handle is the caller's to play and delete.
  HMETAFILE Close();
};
