#include "platform/gdi/metafile_recorder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/gdi/bmpfile.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surfacedc.h"
#include "platform/gdi/gdi_p.h"

namespace zu::gdi {

using wmf::Params;
namespace m = wmf;

namespace {

constexpr double kMin = -32768.0, kMax = 32767.0;
// Points per polyline or polygon record: the count is a 16-bit signed field.
constexpr int kMaxPoints = 32767;

bool InRange(long long v) { return v >= -32768 && v <= 32767; }
bool InRange(const POINT& p) { return InRange(p.x) && InRange(p.y); }

LONG Round(double v) { return static_cast<LONG>(std::lround(std::clamp(v, kMin, kMax))); }

// Liang–Barsky: the part of the segment inside the int16 square, if any.
std::optional<std::pair<POINT, POINT>> ClipSegment(POINT a, POINT b) {
  if (InRange(a) && InRange(b)) return std::make_pair(a, b);
  double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
  if (!zu::gdi::ClipSegment(x0, y0, x1, y1, kMin, kMax)) return std::nullopt;
  return std::make_pair(POINT{Round(x0), Round(y0)}, POINT{Round(x1), Round(y1)});
}

// Sutherland–Hodgman against the int16 square: the fill inside the square is unchanged.
std::vector<POINT> ClipPolygon(const POINT* pts, int n) {
  std::vector<std::pair<double, double>> poly(n);
  bool inside = true;
  for (int i = 0; i < n; ++i) {
    poly[i] = {double(pts[i].x), double(pts[i].y)};
    inside = inside && InRange(pts[i]);
  }
  if (inside) return std::vector<POINT>(pts, pts + n);
  for (int side = 0; side < 4 && !poly.empty(); ++side) {
    auto in = [side](const std::pair<double, double>& p) {
      switch (side) {
        case 0: return p.first >= kMin;
        case 1: return p.first <= kMax;
        case 2: return p.second >= kMin;
        default: return p.second <= kMax;
      }
    };
    auto cut = [side](const std::pair<double, double>& p, const std::pair<double, double>& q) {
      const double bound = side == 0 || side == 2 ? kMin : kMax;
      if (side < 2) {
        const double t = (bound - p.first) / (q.first - p.first);
        return std::make_pair(bound, p.second + t * (q.second - p.second));
      }
      const double t = (bound - p.second) / (q.second - p.second);
      return std::make_pair(p.first + t * (q.first - p.first), bound);
    };
    std::vector<std::pair<double, double>> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const auto& p = poly[i];
      const auto& q = poly[(i + 1) % poly.size()];
      if (in(p)) {
        out.push_back(p);
        if (!in(q)) out.push_back(cut(p, q));
      } else if (in(q)) {
        out.push_back(cut(p, q));
      }
    }
    poly.swap(out);
  }
  std::vector<POINT> res;
  res.reserve(poly.size());
  for (const auto& p : poly) res.push_back(POINT{Round(p.first), Round(p.second)});
  return res;
}

void PutPoints(Params& p, const POINT* pts, int n) {
  for (int i = 0; i < n; ++i) p.S(pts[i].x).S(pts[i].y);
}

// A coordinate as its stream word, clamped.
uint16_t Word16(long long v) { return static_cast<uint16_t>(m::Clamp16(v)); }

bool AllInRange(const POINT* pts, int n) {
  // A coordinate is within -32768 … 32767 when, plus 32768, it has no bit above the low 16:
  // one OR a coordinate, a loop the compiler widens.
  uint32_t high = 0;
  for (int i = 0; i < n; ++i)
    high |= (static_cast<uint32_t>(pts[i].x) + 32768u) | (static_cast<uint32_t>(pts[i].y) + 32768u);
  return high <= 0xFFFFu;
}

// A packed DIB from a BITMAPINFO and separate bits; empty when the header is unusable.
std::vector<uint8_t> PackDib(const void* info, const void* bits, UINT usage) {
  if (!info || !bits) return {};
  const auto* h = static_cast<const BITMAPINFOHEADER*>(info);
  if (h->biSize != 40) return {};
  if (h->biWidth <= 0 || h->biHeight == 0 || h->biPlanes != 1) return {};
  const uint32_t colors = DibColorCount(40, h->biBitCount, h->biClrUsed);
  const uint32_t palette = colors * (usage == DIB_PAL_COLORS ? 2 : 4);
  const long long rows = h->biHeight < 0 ? -(long long)h->biHeight : h->biHeight;
  const long long stride = ((long long)h->biWidth * h->biBitCount + 31) / 32 * 4;
  const long long image = stride * rows;
  if (image <= 0 || image > 0x7FFFFFFF || h->biCompression != BI_RGB) return {};
  std::vector<uint8_t> dib(40 + palette + std::size_t(image));
  std::memcpy(dib.data(), info, 40 + palette);
  std::memcpy(dib.data() + 40 + palette, bits, std::size_t(image));
  return dib;
}

// The pattern of a pattern brush as a packed DIB: 1 bit per pixel for a monochrome pattern
// (bit set = background colour at playback, clear = text colour), else 24 bits. A player
// takes the DC's colours at the time of drawing; the colour table holds the colours recorded
// so far, for readers that take the table instead.
std::vector<uint8_t> PatternDib(const Bitmap& bm, COLORREF text, COLORREF background) {
  const bool mono = bm.bpp == 1;
  const int bitCount = mono ? 1 : 24;
  const uint32_t stride = ((uint32_t(bm.width) * bitCount + 31) / 32) * 4;
  const uint32_t palette = mono ? 8 : 0;
  std::vector<uint8_t> dib(40 + palette + std::size_t(stride) * bm.height, 0);
  auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
  h->biSize = 40;
  h->biWidth = bm.width;
  h->biHeight = bm.height;
  h->biPlanes = 1;
  h->biBitCount = static_cast<WORD>(bitCount);
  h->biSizeImage = stride * bm.height;
  if (mono) {
    const COLORREF table[2] = {text, background};
    for (int i = 0; i < 2; ++i) {
      dib[40 + 4 * i] = static_cast<uint8_t>(table[i] >> 16);     // blue
      dib[40 + 4 * i + 1] = static_cast<uint8_t>(table[i] >> 8);  // green
      dib[40 + 4 * i + 2] = static_cast<uint8_t>(table[i]);       // red
    }
  }
  for (int y = 0; y < bm.height; ++y) {
    uint8_t* row = dib.data() + 40 + palette + std::size_t(bm.height - 1 - y) * stride;
    const uint32_t* src = bm.Row(y);
    for (int x = 0; x < bm.width; ++x) {
      const uint32_t px = src[x] & 0xFFFFFF;
      if (mono) {
        if (px != 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      } else {
        row[3 * x] = static_cast<uint8_t>(px);
        row[3 * x + 1] = static_cast<uint8_t>(px >> 8);
        row[3 * x + 2] = static_cast<uint8_t>(px >> 16);
      }
    }
  }
  return dib;
}

}  // namespace

WmfRecorder::WmfRecorder(std::string file)
    : file_(std::move(file)), writer_(file_.empty() ? m::kMemoryMetafile : m::kDiskMetafile) {}

wmf::Stream WmfRecorder::Finish() {
  // Every object the stream made goes before its end, also those the drawing never deleted
  // (stock objects, objects still selected): a player that does not clean up after a stream
  // keeps no handle of it. Nothing is drawn after these records.
  std::vector<std::pair<int, HGDIOBJ>> alive;
  alive.reserve(slots_.size());
  for (const auto& [obj, slot] : slots_) alive.emplace_back(slot, obj);
  std::sort(alive.begin(), alive.end());
  for (const auto& entry : alive) RecordDelete(entry.second);
  pendingDelete_.clear();
  return writer_.FinishStream();
}

void WmfRecorder::AppendRecords(const uint8_t* records, std::size_t bytes, std::size_t count,
                                DWORD maxWords, const POINT* end) {
  writer_.Append(records, bytes, count, maxWords);
  if (end) cur_ = recorded_ = *end;
}

// ---- state ----

void WmfRecorder::SetBkColor(COLORREF c) {
  bkColor_ = c;
  writer_.Record(m::META_SETBKCOLOR, Params().D(c));
}
void WmfRecorder::SetBkMode(int mode) { writer_.Record(m::META_SETBKMODE, Params().W(mode)); }
void WmfRecorder::SetMapMode(int mode) { writer_.Record(m::META_SETMAPMODE, Params().W(mode)); }
void WmfRecorder::SetROP2(int rop) { writer_.Record(m::META_SETROP2, Params().W(rop)); }
void WmfRecorder::SetPolyFillMode(int mode) {
  writer_.Record(m::META_SETPOLYFILLMODE, Params().W(mode));
}
void WmfRecorder::SetStretchBltMode(int mode) {
  writer_.Record(m::META_SETSTRETCHBLTMODE, Params().W(mode));
}
void WmfRecorder::SetTextColor(COLORREF c) {
  textColor_ = c;
  writer_.Record(m::META_SETTEXTCOLOR, Params().D(c));
}
void WmfRecorder::SetTextAlign(UINT align) {
  writer_.Record(m::META_SETTEXTALIGN, Params().W(static_cast<uint16_t>(align)));
}
void WmfRecorder::SetTextCharacterExtra(int extra) {
  writer_.Record(m::META_SETTEXTCHAREXTRA, Params().S(extra));
}
void WmfRecorder::Point2(WORD function, int x, int y) {
  writer_.RecordOf(function, Word16(y), Word16(x));
}
void WmfRecorder::SetWindowOrg(int x, int y) { Point2(m::META_SETWINDOWORG, x, y); }
void WmfRecorder::SetWindowExt(int x, int y) { Point2(m::META_SETWINDOWEXT, x, y); }
void WmfRecorder::SetViewportOrg(int x, int y) { Point2(m::META_SETVIEWPORTORG, x, y); }
void WmfRecorder::SetViewportExt(int x, int y) { Point2(m::META_SETVIEWPORTEXT, x, y); }
void WmfRecorder::OffsetWindowOrg(int dx, int dy) { Point2(m::META_OFFSETWINDOWORG, dx, dy); }
void WmfRecorder::OffsetViewportOrg(int dx, int dy) { Point2(m::META_OFFSETVIEWPORTORG, dx, dy); }
void WmfRecorder::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  writer_.Record(m::META_SCALEWINDOWEXT, Params().S(yDenom).S(yNum).S(xDenom).S(xNum));
}
void WmfRecorder::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  writer_.Record(m::META_SCALEVIEWPORTEXT, Params().S(yDenom).S(yNum).S(xDenom).S(xNum));
}
void WmfRecorder::SaveDC() {
  writer_.Record(m::META_SAVEDC);
  saved_.push_back(selected_);
}

void WmfRecorder::RestoreDC(int saved) {
  writer_.Record(m::META_RESTOREDC, Params().S(saved));
  // Negative: relative to the newest state; positive: the state of that number.
  const long long n = static_cast<long long>(saved_.size());
  const long long index = saved < 0 ? n + saved : static_cast<long long>(saved) - 1;
  if (saved == 0 || index < 0 || index >= n) return;
  selected_ = saved_[static_cast<std::size_t>(index)];
  saved_.resize(static_cast<std::size_t>(index));
  FlushPendingDeletes();
}
void WmfRecorder::Rect4(WORD function, int l, int t, int r, int b) {
  writer_.RecordOf(function, Word16(b), Word16(r), Word16(t), Word16(l));
}
void WmfRecorder::IntersectClipRect(int l, int t, int r, int b) {
  Rect4(m::META_INTERSECTCLIPRECT, l, t, r, b);
}
void WmfRecorder::ExcludeClipRect(int l, int t, int r, int b) {
  Rect4(m::META_EXCLUDECLIPRECT, l, t, r, b);
}
void WmfRecorder::OffsetClipRgn(int dx, int dy) { Point2(m::META_OFFSETCLIPRGN, dx, dy); }

void WmfRecorder::SelectClipRgn(HRGN rgn) {
  if (!rgn) {
    // A 16-bit metafile has no record that removes the clip region.
    ZU_NOT_BUILT("recording SelectClipRgn(NULL) into a metafile");
    return;
  }
  RECT box{};
  const int kind = ::GetRgnBox(rgn, &box);
  if (kind == ERROR) return;
  if (kind == COMPLEXREGION) ZU_NOT_BUILT("complex clip regions in metafiles (recorded by their box)");
  // A region object of one scan, selected as clip region (which copies it) and deleted.
  const int slot = writer_.TakeSlot();
  if (slot < 0) return;
  Params p;
  const bool empty = kind == NULLREGION;
  p.W(0).W(6).D(0);                          // next in chain, object type, object count
  p.W(empty ? 22 : 34).W(empty ? 0 : 1);     // region size, scan count
  p.W(empty ? 0 : 2);                        // largest scan
  p.S(box.left).S(box.top).S(box.right).S(box.bottom);
  if (!empty) p.W(2).S(box.top).S(box.bottom).S(box.left).S(box.right).W(2);
  writer_.Record(m::META_CREATEREGION, p);
  writer_.Record(m::META_SELECTCLIPREGION, Params().W(slot));
  writer_.Record(m::META_DELETEOBJECT, Params().W(slot));
  writer_.FreeSlot(slot);
}

// ---- objects ----

bool WmfRecorder::RecordCreation(HGDIOBJ obj, DWORD type) {
  switch (type) {
    case OBJ_PEN: {
      LOGPEN lp{};
      if (::GetObject(obj, sizeof lp, &lp) != sizeof lp) return false;
      writer_.Record(m::META_CREATEPENINDIRECT,
                     Params().W(static_cast<uint16_t>(lp.lopnStyle)).S(lp.lopnWidth.x).S(0)
                         .D(lp.lopnColor));
      return true;
    }
    case OBJ_BRUSH: {
      LOGBRUSH lb{};
      if (::GetObject(obj, sizeof lb, &lb) != sizeof lb) return false;
      if (lb.lbStyle == BS_PATTERN) {
        GdiObject* o = Objects().Get(obj);
        if (o && o->pattern) {
          RecordDib(m::META_DIBCREATEPATTERNBRUSH, Params().W(BS_PATTERN).W(DIB_RGB_COLORS),
                    PatternDib(*o->pattern, textColor_, bkColor_));
          return true;
        }
        ZU_NOT_BUILT("pattern brush without its pattern (recorded as a solid brush)");
        lb.lbStyle = BS_SOLID;
      } else if (lb.lbStyle == BS_DIBPATTERN || lb.lbStyle == BS_DIBPATTERNPT) {
        const std::vector<uint8_t> dib = BrushPatternDib(obj);
        if (!dib.empty()) {
          RecordDib(m::META_DIBCREATEPATTERNBRUSH, Params().W(BS_DIBPATTERN).W(DIB_RGB_COLORS), dib);
          return true;
        }
        ZU_NOT_BUILT("DIB pattern brush without its pattern (recorded as a solid brush)");
        lb.lbStyle = BS_SOLID;
      } else if (lb.lbStyle != BS_SOLID && lb.lbStyle != BS_NULL && lb.lbStyle != BS_HATCHED) {
        ZU_NOT_BUILT("brush styles in metafiles other than solid, hollow, hatched and patterns");
        lb.lbStyle = BS_SOLID;
      }
      writer_.Record(m::META_CREATEBRUSHINDIRECT,
                     Params().W(static_cast<uint16_t>(lb.lbStyle)).D(lb.lbColor)
                         .W(static_cast<uint16_t>(lb.lbHatch)));
      return true;
    }
    case OBJ_FONT: {
      LOGFONTA lf{};
      if (::GetObject(obj, sizeof lf, &lf) != sizeof lf) return false;
      Params p;
      p.S(lf.lfHeight).S(lf.lfWidth).S(lf.lfEscapement).S(lf.lfOrientation).S(lf.lfWeight);
      p.B(lf.lfItalic).B(lf.lfUnderline).B(lf.lfStrikeOut).B(lf.lfCharSet);
      p.B(lf.lfOutPrecision).B(lf.lfClipPrecision).B(lf.lfQuality).B(lf.lfPitchAndFamily);
      char face[LF_FACESIZE] = {};
      std::memcpy(face, lf.lfFaceName, LF_FACESIZE - 1);
      p.Bytes(face, LF_FACESIZE);
      writer_.Record(m::META_CREATEFONTINDIRECT, p);
      return true;
    }
    case OBJ_PAL: {
      WORD count = 0;
      if (::GetObject(obj, sizeof count, &count) != sizeof count) return false;
      GdiObject* o = Objects().Get(obj);
      Params p;
      p.W(0x300).W(static_cast<uint16_t>(o ? o->palette.size() : 0));
      if (o)
        for (const PALETTEENTRY& e : o->palette) p.B(e.peRed).B(e.peGreen).B(e.peBlue).B(e.peFlags);
      writer_.Record(m::META_CREATEPALETTE, p);
      return true;
    }
    default:
      return false;
  }
}

int WmfRecorder::SlotFor(HGDIOBJ obj, DWORD type) {
  auto it = slots_.find(obj);
  if (it != slots_.end()) return it->second;
  const int slot = writer_.TakeSlot();
  if (slot < 0) return -1;
  if (!RecordCreation(obj, type)) {
    writer_.FreeSlot(slot);
    return -1;
  }
  slots_.emplace(obj, slot);
  return slot;
}

void WmfRecorder::RecordDelete(HGDIOBJ obj) {
  auto it = slots_.find(obj);
  if (it == slots_.end()) return;
  writer_.RecordOf(m::META_DELETEOBJECT, static_cast<uint16_t>(it->second));
  writer_.FreeSlot(it->second);
  slots_.erase(it);
}

void WmfRecorder::SelectObject(HGDIOBJ obj) {
  const DWORD type = ::GetObjectType(obj);
  Kind kind;
  switch (type) {
    case OBJ_PEN: kind = kPen; break;
    case OBJ_BRUSH: kind = kBrush; break;
    case OBJ_FONT: kind = kFont; break;
    case OBJ_REGION: SelectClipRgn(obj); return;
    default: return;  // bitmaps cannot be selected into a metafile DC
  }
  const int slot = SlotFor(obj, type);
  if (slot < 0) return;
  writer_.RecordOf(m::META_SELECTOBJECT, static_cast<uint16_t>(slot));
  const HGDIOBJ previous = selected_[kind];
  selected_[kind] = obj;
  // An object deleted while it was selected goes once nothing uses it.
  if (previous && previous != obj && pendingDelete_.count(previous)) FlushPendingDeletes();
}

bool WmfRecorder::InUse(HGDIOBJ obj) const {
  for (HGDIOBJ s : selected_)
    if (s == obj) return true;
  for (const auto& state : saved_)
    for (HGDIOBJ s : state)
      if (s == obj) return true;
  return false;
}

void WmfRecorder::FlushPendingDeletes() {
  std::vector<HGDIOBJ> done;
  for (HGDIOBJ h : pendingDelete_)
    if (!InUse(h)) done.push_back(h);
  std::sort(done.begin(), done.end());
  for (HGDIOBJ h : done) {
    pendingDelete_.erase(h);
    RecordDelete(h);
  }
}

void WmfRecorder::ObjectDeleted(HGDIOBJ obj) {
  if (!slots_.count(obj)) return;
  if (InUse(obj)) {
    pendingDelete_.insert(obj);
    return;
  }
  RecordDelete(obj);
}

// ---- drawing ----

BOOL WmfRecorder::MoveTo(int x, int y) {
  cur_ = POINT{x, y};
  if (InRange(cur_)) {
    Point2(m::META_MOVETO, x, y);
    recorded_ = cur_;
  }
  return TRUE;
}

BOOL WmfRecorder::LineTo(int x, int y) {
  const POINT from = cur_, to{x, y};
  cur_ = to;
  // A line on from the end of the last one, within the square, as lines mostly are.
  if (from.x == recorded_.x && from.y == recorded_.y && InRange(to)) {
    writer_.RecordOf(m::META_LINETO, static_cast<uint16_t>(y), static_cast<uint16_t>(x));
    recorded_ = to;
    return TRUE;
  }
  auto seg = ClipSegment(from, to);
  if (!seg) return TRUE;
  if (seg->first.x != recorded_.x || seg->first.y != recorded_.y)
    Point2(m::META_MOVETO, seg->first.x, seg->first.y);
  Point2(m::META_LINETO, seg->second.x, seg->second.y);
  recorded_ = seg->second;
  return TRUE;
}

void WmfRecorder::LineTos(const POINT* pts, size_t n) {
  // At most this many records are made room for at a time.
  constexpr size_t kRun = 4096;
  for (size_t k = 0; k < n;) {
    // A run on from the end of the last line, within the square, as runs mostly are: its
    // records go straight in together, up to the first point outside.
    if (cur_.x == recorded_.x && cur_.y == recorded_.y) {
      const POINT* run = pts + k;
      const size_t made =
          writer_.RecordRun(m::META_LINETO, 2, std::min(n - k, kRun), [run](size_t i, uint8_t* p) {
            const POINT to = run[i];
            // Both coordinates moved by 32768 fit 16 bits unsigned for a point within the square.
            if (((static_cast<uint32_t>(to.x) + 0x8000u) | (static_cast<uint32_t>(to.y) + 0x8000u)) > 0xFFFFu)
              return false;
            m::StoreDword(p, static_cast<uint16_t>(to.y) | static_cast<uint32_t>(static_cast<uint16_t>(to.x)) << 16);
            return true;
          });
      if (made > 0) {
        cur_ = recorded_ = pts[k + made - 1];
        k += made;
        continue;
      }
    }
    LineTo(pts[k].x, pts[k].y);
    ++k;
  }
}

void RecordPolylineClipped(wmf::Writer& w, const POINT* pts, int n) {
  std::vector<POINT> run;
  auto flush = [&] {
    if (run.size() >= 2) {
      Params p;
      p.W(static_cast<uint16_t>(run.size()));
      PutPoints(p, run.data(), static_cast<int>(run.size()));
      w.Record(m::META_POLYLINE, p);
    }
    run.clear();
  };
  for (int i = 0; i + 1 < n; ++i) {
    auto seg = ClipSegment(pts[i], pts[i + 1]);
    if (!seg) {
      flush();
      continue;
    }
    const POINT& a = seg->first;
    if (run.empty() || run.back().x != a.x || run.back().y != a.y) {
      flush();
      run.push_back(a);
    }
    run.push_back(seg->second);
    // A polyline record holds at most 32767 points; the next one starts where it ended.
    if (static_cast<int>(run.size()) == kMaxPoints) {
      const POINT last = run.back();
      flush();
      run.push_back(last);
    }
  }
  flush();
}

bool RecordPolylineInRange(wmf::Writer& w, const POINT* pts, int n) {
  if (!AllInRange(pts, n)) return false;
  // Every segment is whole, so each record takes the next points as they come.
  for (int start = 0; start < n - 1;) {
    const int count = std::min(n - start, kMaxPoints);
    uint8_t* out = w.Begin(m::META_POLYLINE, 1 + 2 * static_cast<std::size_t>(count));
    m::StoreWord(out, static_cast<uint16_t>(count));
    out += 2;
    const POINT* p = pts + start;
    if constexpr (std::endian::native == std::endian::little) {
      // Each point as one double word of its two words, a loop the compiler widens.
      for (int i = 0; i < count; ++i, out += 4) {
        const uint32_t xy = static_cast<uint16_t>(p[i].x) | static_cast<uint32_t>(static_cast<uint16_t>(p[i].y)) << 16;
        std::memcpy(out, &xy, 4);
      }
    } else {
      for (int i = 0; i < count; ++i, out += 4) {
        m::StoreWord(out, static_cast<uint16_t>(p[i].x));
        m::StoreWord(out + 2, static_cast<uint16_t>(p[i].y));
      }
    }
    start += count - 1;
  }
  return true;
}

BOOL WmfRecorder::Polyline(const POINT* pts, int n) {
  if (!pts || n < 2) return FALSE;
  if (!RecordPolylineInRange(writer_, pts, n)) RecordPolylineClipped(writer_, pts, n);
  return TRUE;
}

BOOL WmfRecorder::Polygon(const POINT* pts, int n) {
  if (!pts || n < 2) return FALSE;
  // A polygon within the recordable range, as most are, goes straight in.
  if (AllInRange(pts, n)) {
    if (n > kMaxPoints) return FALSE;
    uint8_t* out = writer_.Begin(m::META_POLYGON, 1 + 2 * static_cast<std::size_t>(n));
    m::StoreWord(out, static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i) {
      m::StoreWord(out + 2 + 4 * i, static_cast<uint16_t>(pts[i].x));
      m::StoreWord(out + 4 + 4 * i, static_cast<uint16_t>(pts[i].y));
    }
    return TRUE;
  }
  const std::vector<POINT> poly = ClipPolygon(pts, n);
  if (poly.size() < 2) return TRUE;  // wholly outside the recordable range
  if (poly.size() > static_cast<std::size_t>(kMaxPoints)) return FALSE;
  Params p;
  p.W(static_cast<uint16_t>(poly.size()));
  PutPoints(p, poly.data(), static_cast<int>(poly.size()));
  writer_.Record(m::META_POLYGON, p);
  return TRUE;
}

BOOL WmfRecorder::FillFaces(const FaceFill* faces, size_t n) {
  // Escape records of at most this many data bytes (their count is a 16-bit field), stored
  // straight into the stream.
  constexpr size_t kChunk = 65000;
  uint8_t* record = nullptr;  // the parameters of the open record
  size_t used = 0;            // its parameter words so far
  auto flush = [&] {
    if (used <= 2) return;
    m::StoreWord(record + 2, static_cast<uint16_t>(2 * (used - 2)));
    writer_.Commit(m::META_ESCAPE, used);
    record = nullptr;
    used = 0;
  };
  // A face clipped to the recordable range gains at most four points.
  for (size_t i = 0; i < n; ++i)
    if (faces[i].n > 4 && !AllInRange(faces[i].pts, faces[i].n)) return FALSE;
  for (size_t i = 0; i < n; ++i) {
    if (faces[i].n < 2) continue;
    // Clipped to the recordable range as Polygon records are.
    const FaceFill& f = faces[i];
    std::vector<POINT> clipped;
    const bool inside = AllInRange(f.pts, f.n);
    if (!inside) clipped = ClipPolygon(f.pts, f.n);
    const POINT* pts = inside ? f.pts : clipped.data();
    const size_t count = inside ? static_cast<size_t>(f.n) : clipped.size();
    if (count < 2) continue;
    if (record && 2 * (used - 2 + 3 + 2 * count) > kChunk) flush();
    if (!record) {
      record = writer_.Reserve(2 + kChunk / 2);
      m::StoreWord(record, kFaceFillEscape);
      used = 2;
    }
    uint8_t* out = record + 2 * used;
    m::StoreDword(out, f.colour);
    m::StoreWord(out + 4, static_cast<uint16_t>(count));
    out += 6;
    for (size_t k = 0; k < count; ++k, out += 4) {
      m::StoreWord(out, static_cast<uint16_t>(pts[k].x));
      m::StoreWord(out + 2, static_cast<uint16_t>(pts[k].y));
    }
    used += 3 + 2 * count;
  }
  flush();
  return TRUE;
}

BOOL WmfRecorder::PolyPolygon(const POINT* pts, const INT* counts, int polys) {
  if (!pts || !counts || polys <= 0 || polys > kMaxPoints) return FALSE;
  std::vector<std::vector<POINT>> clipped;
  std::size_t total = 0;
  const POINT* p = pts;
  for (int i = 0; i < polys; ++i) {
    if (counts[i] < 2) return FALSE;
    clipped.push_back(ClipPolygon(p, counts[i]));
    if (clipped.back().size() > static_cast<std::size_t>(kMaxPoints)) return FALSE;
    if (clipped.back().size() < 2) clipped.pop_back();
    else total += clipped.back().size();
    p += counts[i];
  }
  if (clipped.empty()) return TRUE;
  if (total > 0x7FFFFFF0 / 4) return FALSE;
  Params rec;
  rec.W(static_cast<uint16_t>(clipped.size()));
  for (const auto& c : clipped) rec.W(static_cast<uint16_t>(c.size()));
  for (const auto& c : clipped) PutPoints(rec, c.data(), static_cast<int>(c.size()));
  writer_.Record(m::META_POLYPOLYGON, rec);
  return TRUE;
}

BOOL WmfRecorder::Rectangle(int l, int t, int r, int b) {
  Rect4(m::META_RECTANGLE, l, t, r, b);
  return TRUE;
}

BOOL WmfRecorder::RoundRect(int l, int t, int r, int b, int w, int h) {
  writer_.Record(m::META_ROUNDRECT, Params().S(h).S(w).S(b).S(r).S(t).S(l));
  return TRUE;
}

BOOL WmfRecorder::Ellipse(int l, int t, int r, int b) {
  Rect4(m::META_ELLIPSE, l, t, r, b);
  return TRUE;
}

namespace {

// The point where the ray from the ellipse's centre through p meets the ellipse. GDI takes
// only the ray's direction, but readers that count every coordinate of a record in the
// picture's bounds (libwmf) are misled by a point far outside; on the ellipse it lies inside
// the box. A degenerate box or a point at the centre stays as it is.
POINT OnEllipse(int l, int t, int r, int b, POINT p) {
  const double cx = (double(l) + r) / 2, cy = (double(t) + b) / 2;
  const double a = std::fabs(double(r) - l) / 2, c = std::fabs(double(b) - t) / 2;
  const double dx = p.x - cx, dy = p.y - cy;
  if (a < 1 || c < 1 || (dx == 0 && dy == 0)) return p;
  const double k = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / c) * (dy / c));
  return POINT{Round(cx + k * dx), Round(cy + k * dy)};
}

}  // namespace

void WmfRecorder::Arcish(WORD function, int l, int t, int r, int b, int xs, int ys, int xe,
                         int ye) {
  const POINT s0{xs, ys}, e0{xe, ye};
  POINT s = OnEllipse(l, t, r, b, s0), e = OnEllipse(l, t, r, b, e0);
  // Equal end points draw the whole figure: a sliver whose two rays round to one point on a
  // small ellipse keeps its given points.
  if (s.x == e.x && s.y == e.y && (s0.x != e0.x || s0.y != e0.y)) {
    s = s0;
    e = e0;
  }
  writer_.Record(function, Params().S(e.y).S(e.x).S(s.y).S(s.x).S(b).S(r).S(t).S(l));
}

BOOL WmfRecorder::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  Arcish(m::META_ARC, l, t, r, b, xs, ys, xe, ye);
  return TRUE;
}
BOOL WmfRecorder::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  Arcish(m::META_PIE, l, t, r, b, xs, ys, xe, ye);
  return TRUE;
}
BOOL WmfRecorder::Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  Arcish(m::META_CHORD, l, t, r, b, xs, ys, xe, ye);
  return TRUE;
}

COLORREF WmfRecorder::SetPixel(int x, int y, COLORREF c) {
  if (!InRange(POINT{x, y})) return c;
  writer_.Record(m::META_SETPIXEL, Params().D(c).S(y).S(x));
  return c;
}

BOOL WmfRecorder::PatBlt(int x, int y, int w, int h, DWORD rop) {
  writer_.Record(m::META_PATBLT, Params().D(rop).S(h).S(w).S(y).S(x));
  return TRUE;
}

BOOL WmfRecorder::FillRect(const RECT* rc, HBRUSH brush) {
  if (!rc || ::GetObjectType(brush) != OBJ_BRUSH) return FALSE;
  // The DC's brush is unchanged by FillRect: the brush is selected for the PatBlt only, and
  // what was there is selected back. The selection bookkeeping stays as it is, so that a
  // brush deleted while selected is not deleted under the DC here.
  const int slot = SlotFor(brush, OBJ_BRUSH);
  HGDIOBJ previous = selected_[kBrush] ? selected_[kBrush] : ::GetStockObject(WHITE_BRUSH);
  const int back = SlotFor(previous, OBJ_BRUSH);
  if (slot < 0 || back < 0) return FALSE;
  writer_.Record(m::META_SELECTOBJECT, Params().W(static_cast<uint16_t>(slot)));
  PatBlt(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top, PATCOPY);
  writer_.Record(m::META_SELECTOBJECT, Params().W(static_cast<uint16_t>(back)));
  if (!selected_[kBrush]) selected_[kBrush] = previous;
  return TRUE;
}

BOOL WmfRecorder::TextOut(int x, int y, const char* text, int n) {
  if (n < 0 || (n > 0 && !text)) return FALSE;
  if (n > kMaxPoints) n = kMaxPoints;
  Params p;
  p.W(static_cast<uint16_t>(n)).Bytes(text, n).S(y).S(x);
  writer_.Record(m::META_TEXTOUT, p);
  return TRUE;
}

BOOL WmfRecorder::ExtTextOut(int x, int y, UINT options, const RECT* rc, const char* text, int n,
                             const INT* dx) {
  if (n < 0 || (n > 0 && !text)) return FALSE;
  if (n > kMaxPoints) n = kMaxPoints;
  UINT opts = options & 0xFFFF;
  if (!rc) opts &= ~static_cast<UINT>(ETO_OPAQUE | ETO_CLIPPED);
  Params p;
  p.S(y).S(x).W(static_cast<uint16_t>(n)).W(static_cast<uint16_t>(opts));
  if (opts & (ETO_OPAQUE | ETO_CLIPPED)) p.S(rc->left).S(rc->top).S(rc->right).S(rc->bottom);
  p.Bytes(text, n);
  if (dx)
    for (int i = 0; i < n; ++i) p.S(dx[i]);
  writer_.Record(m::META_EXTTEXTOUT, p);
  return TRUE;
}

void WmfRecorder::RecordDib(WORD function, Params head, const std::vector<uint8_t>& dib) {
  head.Bytes(dib.data(), dib.size());
  writer_.Record(function, head);
}

BOOL WmfRecorder::StretchBlt(int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                             DWORD rop) {
  const bool usesSource = ((rop >> 2) ^ rop) & 0x330000;
  if (!usesSource || !src) return PatBlt(x, y, w, h, rop);
  // The source rectangle in the source bitmap's pixels, through the source DC's mapping.
  POINT corners[2] = {{xs, ys}, {xs + ws, ys + hs}};
  if (!::LPtoDP(src, corners, 2)) return FALSE;
  HBITMAP hbm = ::GetCurrentObject(src, OBJ_BITMAP);
  BITMAP bm{};
  if (!hbm || ::GetObject(hbm, sizeof bm, &bm) != sizeof bm) return FALSE;
  int sx0 = std::min(corners[0].x, corners[1].x), sx1 = std::max(corners[0].x, corners[1].x);
  int sy0 = std::min(corners[0].y, corners[1].y), sy1 = std::max(corners[0].y, corners[1].y);
  sx0 = std::clamp(sx0, 0, int(bm.bmWidth));
  sx1 = std::clamp(sx1, 0, int(bm.bmWidth));
  sy0 = std::clamp(sy0, 0, int(bm.bmHeight));
  sy1 = std::clamp(sy1, 0, int(bm.bmHeight));
  if (sx1 <= sx0 || sy1 <= sy0) return TRUE;
  // The whole bitmap at 24 bits, bottom-up, then the source rectangle cut out of it.
  BITMAPINFO info{};
  info.bmiHeader.biSize = 40;
  info.bmiHeader.biWidth = bm.bmWidth;
  info.bmiHeader.biHeight = bm.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  const std::size_t fullStride = ((std::size_t(bm.bmWidth) * 24 + 31) / 32) * 4;
  std::vector<uint8_t> full(fullStride * bm.bmHeight);
  if (::GetDIBits(src, hbm, 0, bm.bmHeight, full.data(), &info, DIB_RGB_COLORS) == 0) return FALSE;
  const int cw = sx1 - sx0, ch = sy1 - sy0;
  const std::size_t stride = ((std::size_t(cw) * 24 + 31) / 32) * 4;
  std::vector<uint8_t> dib(40 + stride * ch, 0);
  auto* hdr = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
  hdr->biSize = 40;
  hdr->biWidth = cw;
  hdr->biHeight = ch;
  hdr->biPlanes = 1;
  hdr->biBitCount = 24;
  hdr->biSizeImage = static_cast<DWORD>(stride * ch);
  for (int row = 0; row < ch; ++row) {
    // Row `row` from the top of the cut is stored at ch-1-row; in the full bitmap the top
    // row sy0+row is stored at height-1-(sy0+row).
    const uint8_t* from = full.data() + std::size_t(bm.bmHeight - 1 - (sy0 + row)) * fullStride + 3 * sx0;
    std::memcpy(dib.data() + 40 + std::size_t(ch - 1 - row) * stride, from, 3 * std::size_t(cw));
  }
  // Mirrored source rectangles keep their direction through the destination size.
  if (ws < 0) w = -w;
  if (hs < 0) h = -h;
  RecordDib(m::META_DIBSTRETCHBLT,
            Params().D(rop).S(ch).S(cw).S(0).S(0).S(h).S(w).S(y).S(x), dib);
  return TRUE;
}

int WmfRecorder::StretchDIBits(int x, int y, int w, int h, int xs, int ys, int ws, int hs,
                               const void* bits, const void* bitmapInfo, UINT usage, DWORD rop) {
  const std::vector<uint8_t> dib = PackDib(bitmapInfo, bits, usage);
  if (dib.empty()) return 0;
  RecordDib(m::META_STRETCHDIB,
            Params().D(rop).W(static_cast<uint16_t>(usage)).S(hs).S(ws).S(ys).S(xs).S(h).S(w).S(y)
                .S(x),
            dib);
  return hs < 0 ? -hs : hs;
}

}  // namespace zu::gdi
