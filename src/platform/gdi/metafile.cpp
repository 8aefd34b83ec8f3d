#include "platform/gdi/metafile.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/gdi/bmpfile.h"
#include "platform/gdi/surfacedc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_p.h"
#include "platform/gdi/metafile_file.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/vector.h"
#include "platform/kernel/handles.h"

namespace zu::gdi {
namespace {

namespace m = wmf;

struct MetaFile {
  m::Stream bits;
};

kernel::HandleTable<MetaFile>& MetaFiles() {
  static kernel::HandleTable<MetaFile> table;
  return table;
}

bool WriteBits(const std::string& path, const m::Stream& bits) {
  CheckedFile f(path.c_str());
  if (!f.ok()) return false;
  f.Write(bits.data(), bits.size());
  return f.Commit();
}

// Plays one stream onto a DC with its own object table. Records that are too short for
// their parameters, or name a slot that holds nothing, are skipped: a damaged record never
// reads past its end and never reaches a stale handle.
class Player {
 public:
  Player(HDC hdc, const m::Header& h) : hdc_(hdc) {
    table_.resize(h.objects, 0);
    used_.resize(h.objects, false);
  }

  ~Player() {
    // As Windows does: the DC gets back the objects it had, and what the metafile made goes.
    if (pen_) ::SelectObject(hdc_, pen_);
    if (brush_) ::SelectObject(hdc_, brush_);
    if (font_) ::SelectObject(hdc_, font_);
    if (palette_) ::SelectPalette(hdc_, palette_, FALSE);
    for (HGDIOBJ o : table_)
      if (o) ::DeleteObject(o);
  }

  void Begin() {
    pen_ = ::GetCurrentObject(hdc_, OBJ_PEN);
    brush_ = ::GetCurrentObject(hdc_, OBJ_BRUSH);
    font_ = ::GetCurrentObject(hdc_, OBJ_FONT);
    palette_ = ::GetCurrentObject(hdc_, OBJ_PAL);
  }

  void Play(const m::RecordView& r);
  // Draws the lines held back; called before any other record and at the end.
  void FlushLines() {
    if (lines_.empty()) return;
    LineTos(hdc_, lines_.data(), lines_.size());
    lines_.clear();
  }

 private:
  // Puts a new object into the lowest free slot (the table grows when a stream understates
  // its size); a failed creation still takes its slot so that later indices stay right.
  void Add(HGDIOBJ obj) {
    for (std::size_t i = 0; i < used_.size(); ++i) {
      if (!used_[i]) {
        used_[i] = true;
        table_[i] = obj;
        return;
      }
    }
    if (table_.size() >= m::kMaxObjects) {
      if (obj) ::DeleteObject(obj);
      return;
    }
    table_.push_back(obj);
    used_.push_back(true);
  }
  HGDIOBJ At(std::size_t i) const { return i < table_.size() ? table_[i] : 0; }
  void Free(std::size_t i) {
    if (i >= table_.size() || !used_[i]) return;
    if (table_[i]) ::DeleteObject(table_[i]);
    table_[i] = 0;
    used_[i] = false;
  }
  HBRUSH PatternBrush(const uint8_t* dib, std::size_t size);
  // The objects the creation records make; 0 for a record too short for its parameters.
  static HGDIOBJ Pen(const m::RecordView& r);
  static HGDIOBJ Brush(const m::RecordView& r);
  HGDIOBJ DibPatternBrush(const m::RecordView& r);
  static HGDIOBJ Font(const m::RecordView& r);
  static HGDIOBJ Palette(const m::RecordView& r);
  void PlayFaces(const m::RecordView& r);
  HRGN Region(const m::RecordView& r);
  bool PatternBlit(const m::RecordView& r, std::size_t dibWord);
  void Dib(const m::RecordView& r, std::size_t word, int x, int y, int w, int h, int xs, int ys,
           int ws, int hs, DWORD rop, UINT usage);

  static constexpr std::size_t kLineBatch = 16384;

  HDC hdc_;
  std::vector<HGDIOBJ> table_;
  std::vector<POINT> lines_;  // LineTo ends held back
  std::vector<POINT> points_;  // a polyline's or polygon's points
  std::vector<bool> used_;
  HGDIOBJ pen_ = 0, brush_ = 0, font_ = 0, palette_ = 0;
};

// The faces of one face record (see facefill.h); a face that runs past the record ends it.
void Player::PlayFaces(const m::RecordView& r) {
  const std::size_t words = std::min<std::size_t>(r.W(1) / 2, r.paramBytes / 2 - 2);
  std::vector<FaceFill> faces;
  faces.reserve(words / 11);
  for (std::size_t at = 2; at + 3 <= words + 2;) {
    FaceFill f{};
    f.colour = r.D(at);
    f.n = r.W(at + 2);
    at += 3;
    if (f.n > kFaceFillVertices || at + 2 * static_cast<std::size_t>(f.n) > words + 2) break;
    for (int i = 0; i < f.n; ++i) f.pts[i] = POINT{r.S(at + 2 * i), r.S(at + 2 * i + 1)};
    at += 2 * static_cast<std::size_t>(f.n);
    faces.push_back(f);
  }
  FillFaces(hdc_, faces.data(), faces.size());
}

HBRUSH Player::PatternBrush(const uint8_t* dib, std::size_t size) {
  DibLayout l;
  if (!ReadDibLayout(dib, size, &l)) return 0;
  const int w = l.width, h = l.rows();
  if (l.bitCount == 1) {
    // A monochrome pattern: set bits are the background colour, clear bits the text colour,
    // whatever the colour table says (that is for readers without a DC).
    const std::size_t stride = ((std::size_t(w) + 15) / 16) * 2;
    std::vector<uint8_t> bits(stride * h, 0);
    const uint8_t* rows = dib + l.headerBytes + l.paletteBytes;
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = rows + std::size_t(l.height > 0 ? h - 1 - y : y) * l.stride;
      for (int x = 0; x < w; ++x)
        if (row[x / 8] & (0x80 >> (x % 8))) bits[y * stride + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    HBITMAP bm = ::CreateBitmap(w, h, 1, 1, bits.data());
    if (!bm) return 0;
    HBRUSH br = ::CreatePatternBrush(bm);
    ::DeleteObject(bm);
    return br;
  }
  // A colour pattern keeps its colours: a bitmap made for a fresh memory DC would be
  // monochrome. The brush copies the pixels, so the record's bytes may go.
  return ::CreateDIBPatternBrushPt(dib, DIB_RGB_COLORS);
}

HGDIOBJ Player::Pen(const m::RecordView& r) {
  if (!r.Has(5)) return 0;
  const LOGPEN lp{r.W(0), POINT{r.S(1), 0}, r.D(3)};
  return ::CreatePenIndirect(&lp);
}

HGDIOBJ Player::Brush(const m::RecordView& r) {
  if (!r.Has(4)) return 0;
  // Pattern brushes come in records of their own: a stray pattern style paints solid.
  const UINT style = r.W(0) == BS_PATTERN || r.W(0) > BS_HATCHED ? BS_SOLID : r.W(0);
  const LOGBRUSH lb{style, r.D(1), r.W(3)};
  return ::CreateBrushIndirect(&lb);
}

HGDIOBJ Player::DibPatternBrush(const m::RecordView& r) {
  if (!r.Has(2)) return 0;
  const std::vector<uint8_t> dib(r.params + 4, r.params + r.paramBytes);  // aligned copy
  return PatternBrush(dib.data(), dib.size());
}

HGDIOBJ Player::Font(const m::RecordView& r) {
  if (!r.Has(9)) return 0;
  LOGFONTA lf{};
  lf.lfHeight = r.S(0);
  lf.lfWidth = r.S(1);
  lf.lfEscapement = r.S(2);
  lf.lfOrientation = r.S(3);
  lf.lfWeight = r.S(4);
  const uint8_t* b = r.params + 10;
  lf.lfItalic = b[0];
  lf.lfUnderline = b[1];
  lf.lfStrikeOut = b[2];
  lf.lfCharSet = b[3];
  lf.lfOutPrecision = b[4];
  lf.lfClipPrecision = b[5];
  lf.lfQuality = b[6];
  lf.lfPitchAndFamily = b[7];
  const std::size_t faceBytes = std::min<std::size_t>(r.paramBytes - 18, LF_FACESIZE - 1);
  std::memcpy(lf.lfFaceName, r.params + 18, faceBytes);
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return ::CreateFontIndirect(&lf);
}

HGDIOBJ Player::Palette(const m::RecordView& r) {
  if (!r.Has(2)) return 0;
  const std::size_t n = std::min<std::size_t>(r.W(1), (r.paramBytes - 4) / 4);
  std::vector<uint8_t> buf(sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY), 0);
  auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = static_cast<WORD>(n);
  if (n) std::memcpy(lp->palPalEntry, r.params + 4, n * 4);
  return ::CreatePalette(lp);
}

HRGN Player::Region(const m::RecordView& r) {
  // Region object: chain, type, count (2 words), size, scans, max scan, box, then scans of
  // count, top, bottom, count x-values (left/right pairs), count.
  if (!r.Has(11)) return 0;
  const int scans = r.W(5);
  HRGN rgn = ::CreateRectRgn(0, 0, 0, 0);
  if (!rgn) return 0;
  std::size_t w = 11;
  for (int s = 0; s < scans; ++s) {
    if (!r.Has(w + 3)) break;
    const int count = r.W(w);
    const int top = r.S(w + 1), bottom = r.S(w + 2);
    if (count % 2 || !r.Has(w + 3 + count + 1)) break;
    for (int i = 0; i < count; i += 2) {
      HRGN part = ::CreateRectRgn(r.S(w + 3 + i), top, r.S(w + 4 + i), bottom);
      ::CombineRgn(rgn, rgn, part, RGN_OR);
      ::DeleteObject(part);
    }
    w += 3 + count + 1;
  }
  return rgn;
}

// The form of a blit record without a bitmap, one word longer than the words before the
// bitmap: a pattern operation over the rectangle of its last four words. False for the form
// with a bitmap.
bool Player::PatternBlit(const m::RecordView& r, std::size_t dibWord) {
  if (r.paramBytes != 2 * (dibWord + 1)) return false;
  ::PatBlt(hdc_, r.S(dibWord), r.S(dibWord - 1), r.S(dibWord - 2), r.S(dibWord - 3), r.D(0));
  return true;
}

void Player::Dib(const m::RecordView& r, std::size_t word, int x, int y, int w, int h, int xs,
                 int ys, int ws, int hs, DWORD rop, UINT usage) {
  if (r.paramBytes < word * 2) return;
  // Records keep 2-byte alignment only: the DIB is copied before its header is read as such.
  const std::vector<uint8_t> dib(r.params + word * 2, r.params + r.paramBytes);
  DibLayout l;
  if (!ReadDibLayout(dib.data(), dib.size(), &l) || l.core()) return;
  if (usage == DIB_PAL_COLORS) {
    ZU_NOT_BUILT("palette-indexed DIBs in metafiles");
    return;
  }
  // StretchDIBits counts the source y from the bottom row of a bottom-up DIB.
  ::StretchDIBits(hdc_, x, y, w, h, xs, ys, ws, hs, dib.data() + l.headerBytes + l.paletteBytes,
                  reinterpret_cast<const BITMAPINFO*>(dib.data()), usage, rop);
}

void Player::Play(const m::RecordView& r) {
  HDC dc = hdc_;
  // A run of lines is drawn in one go (a line per point, as each record draws it), in
  // batches of a bounded size so that a long run holds little memory.
  if (r.function == m::META_LINETO) {
    if (r.Has(2)) {
      lines_.push_back(POINT{r.S(1), r.S(0)});
      if (lines_.size() == kLineBatch) FlushLines();
    }
    return;
  }
  FlushLines();
  switch (r.function) {
    case m::META_SETBKCOLOR: if (r.Has(2)) ::SetBkColor(dc, r.D(0)); break;
    case m::META_SETBKMODE: if (r.Has(1)) ::SetBkMode(dc, r.W(0)); break;
    case m::META_SETMAPMODE: if (r.Has(1)) ::SetMapMode(dc, r.W(0)); break;
    case m::META_SETROP2: if (r.Has(1)) ::SetROP2(dc, r.W(0)); break;
    case m::META_SETPOLYFILLMODE: if (r.Has(1)) ::SetPolyFillMode(dc, r.W(0)); break;
    case m::META_SETSTRETCHBLTMODE: if (r.Has(1)) ::SetStretchBltMode(dc, r.W(0)); break;
    case m::META_SETTEXTCHAREXTRA: if (r.Has(1)) ::SetTextCharacterExtra(dc, r.S(0)); break;
    case m::META_SETTEXTCOLOR: if (r.Has(2)) ::SetTextColor(dc, r.D(0)); break;
    case m::META_SETTEXTALIGN: if (r.Has(1)) ::SetTextAlign(dc, r.W(0)); break;
    case m::META_SETWINDOWORG: if (r.Has(2)) ::SetWindowOrgEx(dc, r.S(1), r.S(0), nullptr); break;
    case m::META_SETWINDOWEXT: if (r.Has(2)) ::SetWindowExtEx(dc, r.S(1), r.S(0), nullptr); break;
    case m::META_SETVIEWPORTORG: if (r.Has(2)) ::SetViewportOrgEx(dc, r.S(1), r.S(0), nullptr); break;
    case m::META_SETVIEWPORTEXT: if (r.Has(2)) ::SetViewportExtEx(dc, r.S(1), r.S(0), nullptr); break;
    case m::META_OFFSETWINDOWORG: if (r.Has(2)) ::OffsetWindowOrgEx(dc, r.S(1), r.S(0), nullptr); break;
    case m::META_OFFSETVIEWPORTORG:
      if (r.Has(2)) ::OffsetViewportOrgEx(dc, r.S(1), r.S(0), nullptr);
      break;
    case m::META_SCALEWINDOWEXT:
      if (r.Has(4)) ::ScaleWindowExtEx(dc, r.S(3), r.S(2), r.S(1), r.S(0), nullptr);
      break;
    case m::META_SCALEVIEWPORTEXT:
      if (r.Has(4)) ::ScaleViewportExtEx(dc, r.S(3), r.S(2), r.S(1), r.S(0), nullptr);
      break;
    case m::META_SAVEDC: ::SaveDC(dc); break;
    case m::META_RESTOREDC: if (r.Has(1)) ::RestoreDC(dc, r.S(0)); break;
    case m::META_INTERSECTCLIPRECT:
      if (r.Has(4)) ::IntersectClipRect(dc, r.S(3), r.S(2), r.S(1), r.S(0));
      break;
    case m::META_EXCLUDECLIPRECT:
      if (r.Has(4)) ::ExcludeClipRect(dc, r.S(3), r.S(2), r.S(1), r.S(0));
      break;
    case m::META_OFFSETCLIPRGN: if (r.Has(2)) ::OffsetClipRgn(dc, r.S(1), r.S(0)); break;
    case m::META_SELECTCLIPREGION:
      if (r.Has(1) && At(r.W(0))) ::SelectClipRgn(dc, At(r.W(0)));
      break;

    // Objects.
    case m::META_CREATEPENINDIRECT: Add(Pen(r)); break;
    case m::META_CREATEBRUSHINDIRECT: Add(Brush(r)); break;
    case m::META_DIBCREATEPATTERNBRUSH: Add(DibPatternBrush(r)); break;
    case m::META_CREATEFONTINDIRECT: Add(Font(r)); break;
    case m::META_CREATEPALETTE: Add(Palette(r)); break;
    case m::META_CREATEREGION: Add(Region(r)); break;
    case m::META_CREATEPATTERNBRUSH:
      // The old device-dependent form: its slot is kept, its pattern is not read.
      ZU_NOT_BUILT("META_CREATEPATTERNBRUSH playback (a black brush stands in)");
      Add(::CreateSolidBrush(0));
      break;
    case m::META_SELECTOBJECT:
      if (r.Has(1) && At(r.W(0))) ::SelectObject(dc, At(r.W(0)));
      break;
    case m::META_SELECTPALETTE:
      if (r.Has(1) && At(r.W(0))) ::SelectPalette(dc, At(r.W(0)), FALSE);
      break;
    case m::META_REALIZEPALETTE: ::RealizePalette(dc); break;
    case m::META_DELETEOBJECT: if (r.Has(1)) Free(r.W(0)); break;

    // Drawing.
    case m::META_MOVETO: if (r.Has(2)) ::MoveToEx(dc, r.S(1), r.S(0), nullptr); break;
    case m::META_POLYLINE:
    case m::META_POLYGON: {
      if (!r.Has(1)) break;
      const int n = r.S(0);
      if (n <= 0 || !r.Has(1 + 2 * std::size_t(n))) break;
      // The points go into a buffer kept from record to record.
      if (points_.size() < std::size_t(n)) points_.resize(n);
      POINT* pts = points_.data();
      for (int i = 0; i < n; ++i) pts[i] = POINT{r.S(1 + 2 * i), r.S(2 + 2 * i)};
      if (r.function == m::META_POLYLINE) ::Polyline(dc, pts, n);
      else ::Polygon(dc, pts, n);
      break;
    }
    case m::META_POLYPOLYGON: {
      if (!r.Has(1)) break;
      const int polys = r.W(0);
      if (polys <= 0 || !r.Has(1 + std::size_t(polys))) break;
      std::vector<INT> counts(polys);
      std::size_t total = 0;
      for (int i = 0; i < polys; ++i) total += counts[i] = r.W(1 + i);
      if (!r.Has(1 + polys + 2 * total)) break;
      std::vector<POINT> pts(total);
      const std::size_t base = 1 + polys;
      for (std::size_t i = 0; i < total; ++i) pts[i] = POINT{r.S(base + 2 * i), r.S(base + 2 * i + 1)};
      ::PolyPolygon(dc, pts.data(), counts.data(), polys);
      break;
    }
    case m::META_RECTANGLE: if (r.Has(4)) ::Rectangle(dc, r.S(3), r.S(2), r.S(1), r.S(0)); break;
    case m::META_ELLIPSE: if (r.Has(4)) ::Ellipse(dc, r.S(3), r.S(2), r.S(1), r.S(0)); break;
    case m::META_ROUNDRECT:
      if (r.Has(6)) ::RoundRect(dc, r.S(5), r.S(4), r.S(3), r.S(2), r.S(1), r.S(0));
      break;
    case m::META_ARC:
    case m::META_PIE:
    case m::META_CHORD: {
      if (!r.Has(8)) break;
      auto f = r.function == m::META_ARC ? ::Arc : r.function == m::META_PIE ? ::Pie : ::Chord;
      f(dc, r.S(7), r.S(6), r.S(5), r.S(4), r.S(3), r.S(2), r.S(1), r.S(0));
      break;
    }
    case m::META_SETPIXEL: if (r.Has(4)) ::SetPixel(dc, r.S(3), r.S(2), r.D(0)); break;
    case m::META_PATBLT:
      if (r.Has(6)) ::PatBlt(dc, r.S(5), r.S(4), r.S(3), r.S(2), r.D(0));
      break;
    case m::META_TEXTOUT: {
      if (!r.Has(1)) break;
      const int n = r.S(0);
      const std::size_t strWords = (std::size_t(std::max(n, 0)) + 1) / 2;
      if (n < 0 || !r.Has(1 + strWords + 2)) break;
      const char* text = reinterpret_cast<const char*>(r.params + 2);
      ::TextOut(dc, r.S(2 + strWords), r.S(1 + strWords), text, n);
      break;
    }
    case m::META_EXTTEXTOUT: {
      if (!r.Has(4)) break;
      const int y = r.S(0), x = r.S(1), n = r.S(2);
      const UINT opts = r.W(3);
      if (n < 0) break;
      std::size_t w = 4;
      RECT rc{};
      const bool hasRect = (opts & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
      if (hasRect) {
        if (!r.Has(8)) break;
        rc = RECT{r.S(4), r.S(5), r.S(6), r.S(7)};
        w = 8;
      }
      const std::size_t strWords = (std::size_t(n) + 1) / 2;
      if (!r.Has(w + strWords)) break;
      const char* text = reinterpret_cast<const char*>(r.params + 2 * w);
      std::vector<INT> dx;
      if (n > 0 && r.Has(w + strWords + n)) {
        dx.resize(n);
        for (int i = 0; i < n; ++i) dx[i] = r.S(w + strWords + i);
      }
      ::ExtTextOut(dc, x, y, opts, hasRect ? &rc : nullptr, text, static_cast<UINT>(n),
                   dx.empty() ? nullptr : dx.data());
      break;
    }
    case m::META_DIBSTRETCHBLT:
      if (!r.Has(10) || PatternBlit(r, 10)) break;
      Dib(r, 10, r.S(9), r.S(8), r.S(7), r.S(6), r.S(5), r.S(4), r.S(3), r.S(2), r.D(0),
          DIB_RGB_COLORS);
      break;
    case m::META_DIBBITBLT:
      if (!r.Has(8) || PatternBlit(r, 8)) break;
      Dib(r, 8, r.S(7), r.S(6), r.S(5), r.S(4), r.S(3), r.S(2), r.S(5), r.S(4), r.D(0),
          DIB_RGB_COLORS);
      break;
    case m::META_STRETCHDIB:
      if (!r.Has(11)) break;
      Dib(r, 11, r.S(10), r.S(9), r.S(8), r.S(7), r.S(6), r.S(5), r.S(4), r.S(3), r.D(0), r.W(2));
      break;
    case m::META_ESCAPE:
      if (r.Has(2) && r.W(0) == kFaceFillEscape) PlayFaces(r);
      break;  // other escapes have no effect on these devices
    case m::META_SETMAPPERFLAGS:
    case m::META_SETRELABS:
    case m::META_SETLAYOUT:
      break;  // no effect on these devices
    default:
      ZU_NOT_BUILT("playback of some metafile records (skipped)");
      break;
  }
}

}  // namespace

const wmf::Stream* MetaFileBits(HMETAFILE hmf) {
  MetaFile* mf = MetaFiles().Get(hmf);
  return mf ? &mf->bits : nullptr;
}

wmf::PlaceableHeader PlaceableHeaderFor(int cx, int cy) {
  // Single precision with the divisor rounded to single precision: 2540 gives 1000.
  const float inch = 2.54f;
  wmf::PlaceableHeader h;
  h.right = static_cast<int16_t>(static_cast<uint16_t>(static_cast<long long>(static_cast<float>(cx) / inch)));
  h.bottom = static_cast<int16_t>(static_cast<uint16_t>(static_cast<long long>(static_cast<float>(cy) / inch)));
  h.unitsPerInch = 1000;
  return h;
}

BOOL WritePlaceableMetaFile(LPCSTR path, HMETAFILE hmf, int cx, int cy) {
  const wmf::Stream* bits = MetaFileBits(hmf);
  if (!path || !bits) return FALSE;
  return wmf::WritePlaceableFile(path, PlaceableHeaderFor(cx, cy), bits->data(), bits->size());
}

}  // namespace zu::gdi

using namespace zu::gdi;

HDC CreateMetaFile(LPCSTR file) {
  try {
    if (file) {
      // As on Windows, the file is made (or emptied) now; the stream is written at the close.
      CheckedFile f(file);
      if (!f.ok() || !f.Commit()) return 0;
    }
    return CreateSinkDC(std::make_unique<WmfRecorder>(file ? std::string(file) : std::string()));
  } catch (...) {
    return 0;
  }
}

HMETAFILE CloseMetaFile(HDC hdc) {
  try {
    auto* rec = dynamic_cast<WmfRecorder*>(GetSink(hdc));
    if (!rec) return 0;
    auto mf = std::make_shared<MetaFile>();
    mf->bits = rec->Finish();
    const std::string file = rec->file();
    ::DeleteDC(hdc);  // the sink goes with the DC
    if (!file.empty() && !WriteBits(file, mf->bits)) return 0;
    return MetaFiles().Add(std::move(mf));
  } catch (...) {
    return 0;
  }
}

namespace zu::gdi {

struct PendingPicture {
  std::shared_ptr<MetaFile> mf;
  DCState st;
  std::vector<DCState> saved;
  POINT frameOrigin;
  std::optional<RECT> frameVisible;
};

}  // namespace zu::gdi

namespace {

std::atomic<bool> recordByRecord{false};

// Whether a recording would record the record as it is, played through the DC's calls:
// lines, moves, polylines and polygons (all coordinates of a stream lie in the recordable
// range) whose size is exactly their parameters'.
bool RecordsAsItIs(WORD function, uint64_t words, const uint8_t* params) {
  namespace m = zu::gdi::wmf;
  switch (function) {
    case m::META_LINETO:
    case m::META_MOVETO: return words == 5;
    case m::META_POLYLINE:
    case m::META_POLYGON: {
      if (words < 4) return false;
      const int n = m::Short(params);
      return n >= 2 && words == 4 + 2 * static_cast<uint64_t>(n);
    }
    default: return false;
  }
}

// Whether a LineTo record of two parameter words starts at p (six bytes there at least).
inline bool IsLineTo(const uint8_t* p) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t head;
    std::memcpy(&head, p, 8);
    return (head & 0xFFFFFFFFFFFFull) == (uint64_t{zu::gdi::wmf::META_LINETO} << 32 | 5);
  } else {
    return zu::gdi::wmf::Dword(p) == 5 && zu::gdi::wmf::Word(p + 4) == zu::gdi::wmf::META_LINETO;
  }
}

bool Play(HDC hdc, const zu::gdi::wmf::Header& h, const zu::gdi::wmf::Stream& bits) {
  namespace m = zu::gdi::wmf;
  Player player(hdc, h);
  player.Begin();
  auto* recorder = recordByRecord ? nullptr : dynamic_cast<zu::gdi::WmfRecorder*>(zu::gdi::GetSink(hdc));
  if (!recorder) {
    const bool whole = m::VisitRecords(bits.data(), bits.size(), [&](const m::RecordView& r) {
      if (r.function != m::META_EOF) player.Play(r);
      return true;
    });
    player.FlushLines();
    return whole;
  }
  // Into a recording: a run of records it would record unchanged is copied in one piece,
  // the rest is played. A LineTo records as itself only going on from the position
  // recorded last, which every move and line of a run leaves as the current one.
  const uint8_t* data = bits.data();
  const std::size_t size = bits.size();
  std::size_t runStart = 0, runRecords = 0;
  DWORD runMax = 0;
  bool continues = false, moved = false;
  POINT end{0, 0};
  auto copyRun = [&](std::size_t runEnd) {
    if (!runRecords) return;
    recorder->AppendRecords(data + runStart, runEnd - runStart, runRecords, runMax,
                            moved ? &end : nullptr);
    if (moved) zu::gdi::GetDCPtr(hdc)->st.cur = end;
    runRecords = 0;
    runMax = 0;
    moved = false;
  };
  // Room for about what is played, so that the copies need no growth.
  recorder->ExpectRecords(size);
  bool whole = false;
  std::size_t pos = m::kHeaderBytes;
  while (pos + 6 <= size) {
    const uint64_t words = m::Dword(data + pos);
    const WORD function = m::Word(data + pos + 4);
    if (words < 3 || words * 2 > size - pos) break;
    bool copies = function != m::META_EOF && RecordsAsItIs(function, words, data + pos + 6);
    if (copies && !runRecords) {
      player.FlushLines();
      continues = recorder->LinesContinue();
      runStart = pos;
    }
    if (copies && function == m::META_LINETO && !continues) copies = false;
    if (!copies) {
      copyRun(pos);
      if (function == m::META_EOF) {
        whole = true;
        break;
      }
      m::RecordView r;
      r.function = function;
      r.params = data + pos + 6;
      r.paramBytes = static_cast<std::size_t>(words * 2 - 6);
      r.offset = pos;
      player.Play(r);
      pos += static_cast<std::size_t>(words * 2);
      continue;
    }
    std::size_t next = pos + static_cast<std::size_t>(words * 2);
    ++runRecords;
    if (words > runMax) runMax = static_cast<DWORD>(words);
    if (function == m::META_LINETO) {
      // The lines that follow, by the million in a data layer, are walked by their headers.
      while (next + 10 <= size && IsLineTo(data + next)) next += 10;
      runRecords += (next - pos) / 10 - 1;
    }
    if (function == m::META_LINETO || function == m::META_MOVETO) {
      end = POINT{m::Short(data + next - 2), m::Short(data + next - 4)};
      moved = continues = true;
    }
    pos = next;
  }
  // A stream cut short: what came before the damage is recorded as it was played.
  copyRun(pos);
  player.FlushLines();
  return whole;
}

// Whether a picture only paints: no raster operation that combines with the pixels below and
// no bitmap, so that nothing of it needs a page's pixels.
bool PaintsOnly(const zu::gdi::wmf::Stream& bits) {
  namespace m = zu::gdi::wmf;
  auto paintsRop3 = [](DWORD rop) { return rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS; };
  bool paints = true;
  m::ForEachRecord(bits.data(), bits.size(), [&](const m::RecordView& r) {
    switch (r.function) {
      case m::META_SETROP2: {
        bool nothing = false;
        int fixed = -1;
        paints = !r.Has(1) || zu::gdi::Rop2IsPaint(r.W(0), &nothing, &fixed);
        break;
      }
      case m::META_PATBLT: paints = !r.Has(6) || paintsRop3(r.D(0)); break;
      case m::META_DIBSTRETCHBLT: paints = r.paramBytes == 2 * 11 && paintsRop3(r.D(0)); break;
      case m::META_DIBBITBLT: paints = r.paramBytes == 2 * 9 && paintsRop3(r.D(0)); break;
      case m::META_STRETCHDIB: paints = false; break;
      default: break;
    }
    return paints;
  });
  return paints;
}

}  // namespace

void zu::gdi::PaintPendingPictures(const DC& dc, cairo_surface_t* page) {
  const std::vector<std::shared_ptr<const PendingPicture>> pictures = std::move(dc.unpainted);
  dc.unpainted.clear();
  for (const auto& picture : pictures) {
    HDC hdc = CreateSurfaceDC(page, dc.caps);
    DC* painter = GetDCPtr(hdc);
    if (!painter) continue;
    painter->st = picture->st;
    painter->saved = picture->saved;
    painter->frameOrigin = picture->frameOrigin;
    painter->frameVisible = picture->frameVisible;
    const zu::gdi::wmf::Stream& bits = picture->mf->bits;
    zu::gdi::wmf::Header h;
    if (zu::gdi::wmf::ReadHeader(bits.data(), bits.size(), &h)) Play(hdc, h, bits);
    DeleteDC(hdc);
  }
}

void zu::gdi::PlayIntoRecordingsRecordByRecord(bool on) { recordByRecord = on; }

BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf) {
  try {
    // Shared: a record may delete the metafile being played (through a nested recording);
    // a metafile's bits never change once it is made.
    const std::shared_ptr<MetaFile> mf = MetaFiles().Share(hmf);
    DC* target = GetDCPtr(hdc);
    if (!mf || !target) return FALSE;
    const zu::gdi::wmf::Stream& bits = mf->bits;
    zu::gdi::wmf::Header h;
    if (!zu::gdi::wmf::ReadHeader(bits.data(), bits.size(), &h)) return FALSE;
    // A printed page that has not drawn on its raster page yet and whose picture only paints
    // goes out as vectors alone, with no page-sized raster beside it. Should the page later
    // want its raster, the picture is painted onto it then, from the DC as it is now.
    std::shared_ptr<PendingPicture> pending;
    if (target->vector && !target->page && !target->pageless && PaintsOnly(bits)) {
      pending = std::make_shared<PendingPicture>(
          PendingPicture{mf, target->st, target->saved, target->frameOrigin, target->frameVisible});
      target->pageless = true;
    }
    struct Done {
      HDC hdc;
      std::shared_ptr<PendingPicture> pending;
      ~Done() {
        if (!pending) return;
        if (DC* dc = GetDCPtr(hdc)) {
          dc->pageless = false;
          dc->unpainted.push_back(std::move(pending));
        }
      }
    } done{hdc, pending};
    return Play(hdc, h, bits) ? TRUE : FALSE;
  } catch (...) {
    return FALSE;
  }
}

HMETAFILE CopyMetaFile(HMETAFILE hmf, LPCSTR file) {
  try {
    MetaFile* mf = MetaFiles().Get(hmf);
    if (!mf) return 0;
    auto copy = std::make_shared<MetaFile>(*mf);
    if (file) {
      // On disk the header says so.
      zu::gdi::wmf::Stream disk = copy->bits;
      disk.data()[0] = zu::gdi::wmf::kDiskMetafile;
      disk.data()[1] = 0;
      if (!WriteBits(file, disk)) return 0;
      copy->bits = std::move(disk);
    }
    return MetaFiles().Add(std::move(copy));
  } catch (...) {
    return 0;
  }
}

UINT GetMetaFileBitsEx(HMETAFILE hmf, UINT size, LPVOID buffer) {
  try {
    MetaFile* mf = MetaFiles().Get(hmf);
    if (!mf) return 0;
    const UINT n = static_cast<UINT>(mf->bits.size());
    if (!buffer) return n;
    if (size < n) return 0;
    std::memcpy(buffer, mf->bits.data(), n);
    return n;
  } catch (...) {
    return 0;
  }
}

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data) {
  try {
    const std::size_t n = zu::gdi::wmf::ValidStreamLength(data, size);
    if (n == 0) return 0;
    auto mf = std::make_shared<MetaFile>();
    mf->bits.assign(data, data + n);
    return MetaFiles().Add(std::move(mf));
  } catch (...) {
    return 0;
  }
}

BOOL DeleteMetaFile(HMETAFILE hmf) {
  try {
    return MetaFiles().Remove(hmf) ? TRUE : FALSE;
  } catch (...) {
    return FALSE;
  }
}
