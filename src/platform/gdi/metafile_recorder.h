// The metafile DC's sink: turns the GDI calls made on the DC into 16-bit metafile records.
#pragma once

#include <zodorodu_types.h>

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gdi/metasink.h"
#include "platform/gdi/wmf_format.h"

namespace zu::gdi {

// The records of a polyline: its parts inside the int16 square, each run split at 32767
// points with the next run starting where one ended. Nothing for fewer than two points.
void RecordPolylineClipped(wmf::Writer& w, const POINT* pts, int n);
// The same records for a polyline wholly inside the int16 square, stored straight into the
// stream; false, with nothing recorded, when a point lies outside.
bool RecordPolylineInRange(wmf::Writer& w, const POINT* pts, int n);

class WmfRecorder : public MetaSink {
 public:
  // file: where CloseMetaFile also writes the stream (empty for a memory metafile).
  explicit WmfRecorder(std::string file = {});

  const std::string& file() const { return file_; }
  // Ends the stream. Every object still alive in it is deleted first.
  wmf::Stream Finish();

  // For a player that copies records this recorder would record unchanged: whether a LineTo
  // now records as itself (it goes on from the position recorded last), and the copy of
  // `count` such records; `end`, unless null, is the position the last move or line leaves.
  bool LinesContinue() const { return cur_.x == recorded_.x && cur_.y == recorded_.y; }
  void ExpectRecords(std::size_t bytes) { writer_.Expect(bytes); }
  void AppendRecords(const uint8_t* records, std::size_t bytes, std::size_t count, DWORD maxWords,
                     const POINT* end);

  void SetBkColor(COLORREF c) override;
  void SetBkMode(int mode) override;
  void SetMapMode(int mode) override;
  void SetROP2(int rop) override;
  void SetPolyFillMode(int mode) override;
  void SetStretchBltMode(int mode) override;
  void SetTextColor(COLORREF c) override;
  void SetTextAlign(UINT align) override;
  void SetTextCharacterExtra(int extra) override;
  void SetWindowOrg(int x, int y) override;
  void SetWindowExt(int x, int y) override;
  void SetViewportOrg(int x, int y) override;
  void SetViewportExt(int x, int y) override;
  void OffsetWindowOrg(int dx, int dy) override;
  void OffsetViewportOrg(int dx, int dy) override;
  void ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) override;
  void ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) override;
  void SaveDC() override;
  void RestoreDC(int saved) override;
  void IntersectClipRect(int l, int t, int r, int b) override;
  void ExcludeClipRect(int l, int t, int r, int b) override;
  void OffsetClipRgn(int dx, int dy) override;
  void SelectClipRgn(HRGN rgn) override;
  void SelectObject(HGDIOBJ obj) override;
  void ObjectDeleted(HGDIOBJ obj) override;

  BOOL MoveTo(int x, int y) override;
  BOOL LineTo(int x, int y) override;
  void LineTos(const POINT* pts, size_t n) override;
  BOOL Polyline(const POINT* pts, int n) override;
  BOOL Polygon(const POINT* pts, int n) override;
  BOOL PolyPolygon(const POINT* pts, const INT* counts, int polys) override;
  BOOL FillFaces(const FaceFill* faces, size_t n) override;
  BOOL Rectangle(int l, int t, int r, int b) override;
  BOOL RoundRect(int l, int t, int r, int b, int w, int h) override;
  BOOL Ellipse(int l, int t, int r, int b) override;
  BOOL Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override;
  BOOL Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override;
  BOOL Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override;
  COLORREF SetPixel(int x, int y, COLORREF c) override;
  BOOL PatBlt(int x, int y, int w, int h, DWORD rop) override;
  BOOL FillRect(const RECT* rc, HBRUSH brush) override;
  BOOL TextOut(int x, int y, const char* text, int n) override;
  BOOL ExtTextOut(int x, int y, UINT options, const RECT* rc, const char* text, int n,
                  const INT* dx) override;
  BOOL StretchBlt(int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                  DWORD rop) override;
  int StretchDIBits(int x, int y, int w, int h, int xs, int ys, int ws, int hs, const void* bits,
                    const void* bitmapInfo, UINT usage, DWORD rop) override;

 private:
  enum Kind { kPen, kBrush, kFont, kPalette, kKinds };
  // The object's slot, recording its creation when it has none yet; -1 when it cannot be.
  int SlotFor(HGDIOBJ obj, DWORD type);
  bool RecordCreation(HGDIOBJ obj, DWORD type);
  void RecordDelete(HGDIOBJ obj);
  void Arcish(WORD function, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  void Rect4(WORD function, int l, int t, int r, int b);
  void Point2(WORD function, int x, int y);
  void RecordDib(WORD function, wmf::Params head, const std::vector<uint8_t>& dib);

  std::string file_;
  wmf::Writer writer_;
  std::unordered_map<HGDIOBJ, int> slots_;
  // Whether the DC uses the object now or in one of its saved states.
  bool InUse(HGDIOBJ obj) const;
  // Records the deletion of objects deleted while in use that nothing uses any more.
  void FlushPendingDeletes();

  std::unordered_set<HGDIOBJ> pendingDelete_;  // deleted while in use
  std::array<HGDIOBJ, kKinds> selected_ = {};
  std::vector<std::array<HGDIOBJ, kKinds>> saved_;  // selections of the saved states
  COLORREF textColor_ = 0;         // as recorded so far (the DC's defaults before)
  COLORREF bkColor_ = 0xFFFFFF;
  POINT cur_{0, 0};       // the DC's current position, in logical units
  POINT recorded_{0, 0};  // the position the recorded stream leaves
};

}  // namespace zu::gdi
