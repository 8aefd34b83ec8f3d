// The contract between device contexts and metafile recording.
//
// A metafile DC is an ordinary DC (it keeps the full drawing state, so that text can be
// measured on it and queries answer) whose drawing is recorded instead of rasterized.
// Every GDI function that a 16-bit Windows metafile can hold calls the DC's sink, when it
// has one, with its arguments exactly as the caller passed them (logical units); the sink
// writes the records. Drawing functions then return the sink's answer without touching any
// surface; state functions apply the change to the DC's state as well, so that later
// queries on the DC (GetTextExtentPoint32, GetMapMode, LPtoDP …) answer as on any DC.
//
// The sink resolves objects through the public GDI functions (GetObject, GetObjectType),
// so it needs nothing of the DC's internals.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>

#include "platform/gdi/facefill.h"

namespace zu::gdi {

class MetaSink {
 public:
  virtual ~MetaSink() = default;

  // State.
  virtual void SetBkColor(COLORREF c) = 0;
  virtual void SetBkMode(int mode) = 0;
  virtual void SetMapMode(int mode) = 0;
  virtual void SetROP2(int rop) = 0;
  virtual void SetPolyFillMode(int mode) = 0;
  virtual void SetStretchBltMode(int mode) = 0;
  virtual void SetTextColor(COLORREF c) = 0;
  virtual void SetTextAlign(UINT align) = 0;
  virtual void SetTextCharacterExtra(int extra) = 0;
  virtual void SetWindowOrg(int x, int y) = 0;
  virtual void SetWindowExt(int x, int y) = 0;
  virtual void SetViewportOrg(int x, int y) = 0;
  virtual void SetViewportExt(int x, int y) = 0;
  virtual void OffsetWindowOrg(int dx, int dy) = 0;
  virtual void OffsetViewportOrg(int dx, int dy) = 0;
  virtual void ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) = 0;
  virtual void ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) = 0;
  virtual void SaveDC() = 0;
  virtual void RestoreDC(int saved) = 0;
  virtual void IntersectClipRect(int l, int t, int r, int b) = 0;
  virtual void ExcludeClipRect(int l, int t, int r, int b) = 0;
  virtual void OffsetClipRgn(int dx, int dy) = 0;
  virtual void SelectClipRgn(HRGN rgn) = 0;
  // Records the object's creation the first time it is selected here, then its selection.
  virtual void SelectObject(HGDIOBJ obj) = 0;
  // Called for every live sink when a GDI object is deleted anywhere, before it goes.
  virtual void ObjectDeleted(HGDIOBJ obj) = 0;

  // Drawing; the answer is the drawing function's answer.
  virtual BOOL MoveTo(int x, int y) = 0;
  virtual BOOL LineTo(int x, int y) = 0;
  // Lines on to each point in turn, as that many LineTo calls make them.
  virtual void LineTos(const POINT* pts, size_t n) {
    for (size_t k = 0; k < n; ++k) LineTo(pts[k].x, pts[k].y);
  }
  virtual BOOL Polyline(const POINT* pts, int n) = 0;
  virtual BOOL Polygon(const POINT* pts, int n) = 0;
  virtual BOOL PolyPolygon(const POINT* pts, const INT* counts, int polys) = 0;
  // Faces of at most four points, each in its own solid colour (see facefill.h).
  virtual BOOL FillFaces(const FaceFill* faces, size_t n) = 0;
  virtual BOOL Rectangle(int l, int t, int r, int b) = 0;
  virtual BOOL RoundRect(int l, int t, int r, int b, int w, int h) = 0;
  virtual BOOL Ellipse(int l, int t, int r, int b) = 0;
  virtual BOOL Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) = 0;
  virtual BOOL Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) = 0;
  virtual BOOL Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) = 0;
  virtual COLORREF SetPixel(int x, int y, COLORREF c) = 0;
  virtual BOOL PatBlt(int x, int y, int w, int h, DWORD rop) = 0;
  // FillRect is recorded as the brush's selection and a PatBlt, as Windows does.
  virtual BOOL FillRect(const RECT* rc, HBRUSH brush) = 0;
  virtual BOOL TextOut(int x, int y, const char* text, int n) = 0;
  virtual BOOL ExtTextOut(int x, int y, UINT options, const RECT* rc, const char* text, int n,
                          const INT* dx) = 0;
  // Blits from a memory DC are recorded as device-independent bits (META_DIBSTRETCHBLT).
  virtual BOOL StretchBlt(int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                          DWORD rop) = 0;
  virtual int StretchDIBits(int x, int y, int w, int h, int xs, int ys, int ws, int hs,
                            const void* bits, const void* bitmapInfo, UINT usage, DWORD rop) = 0;
  // A metafile played into this DC (nested recording) arrives as its records' calls.
};

}  // namespace zu::gdi
