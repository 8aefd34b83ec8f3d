/*
 * Replays the records of Windows metafiles without drawing them, to find where each text and shape
 * lands in device pixels, and reports layout faults. ReadPicture runs one Reader per layer; its
 * Record method updates the mapping, clip and selected objects, and the Add methods append texts
 * and marks to the shared Picture. Check and Describe then work on that Picture alone. The
 * functions at the end are separate: they read and write PNG files through cairo and compare a
 * rendered chart with its stored reference.
 */
#include "support/picture_check.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

namespace zu::test {

namespace {

// Builds the value from single bytes, low byte first, so neither the host's byte order nor the
// alignment of p matters.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int16_t S16(const uint8_t* p) { return static_cast<int16_t>(U16(p)); }
uint32_t U32(const uint8_t* p) { return U16(p) | (static_cast<uint32_t>(U16(p + 2)) << 16); }

// Record functions read here.
enum : uint16_t {
  kEof = 0x0000, kSaveDC = 0x001E, kRestoreDC = 0x0127, kSelectObject = 0x012D, kSetTextAlign = 0x012E,
  kDeleteObject = 0x01F0, kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C, kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E, kOffsetWindowOrg = 0x020F, kOffsetViewportOrg = 0x0211, kLineTo = 0x0213,
  kMoveTo = 0x0214, kSetMapMode = 0x0103, kCreatePen = 0x02FA, kCreateFont = 0x02FB, kCreateBrush = 0x02FC,
  kPolygon = 0x0324, kPolyline = 0x0325, kScaleWindowExt = 0x0410, kScaleViewportExt = 0x0412,
  kIntersectClip = 0x0416, kEllipse = 0x0418, kRectangle = 0x041B, kSetPixel = 0x041F, kTextOut = 0x0521,
  kPolyPolygon = 0x0538, kRoundRect = 0x061C, kPatBlt = 0x061D, kArc = 0x0817, kPie = 0x081A,
  kChord = 0x0830, kExtTextOut = 0x0A32, kDibBitBlt = 0x0940, kDibStretchBlt = 0x0B41, kStretchDib = 0x0F43,
  kSetDibToDev = 0x0D33,
  // Records that create an object and so take a slot of the table.
  kCreatePalette = 0x00F7, kCreatePatternBrush = 0x01F9, kDibCreatePatternBrush = 0x0142, kCreateRegion = 0x06FF,
  kSelectClipRegion = 0x012C,
};

struct Pen {
  int style = 0;
  // In logical units; PenPixels turns it into pixels.
  int width = 0;
  uint32_t colour = 0;
};
struct Brush {
  int style = 0;  // 1: hollow
};
struct Font {
  LOGFONT lf{};
};
// One slot of the metafile's object table. The kind tells which member counts, and None marks a
// slot that is free for reuse.
struct Object {
  enum Kind { None, PenObj, BrushObj, FontObj, Other } kind = None;
  Pen pen;
  Brush brush;
  Font font;
};

// Everything that SaveDC stores and RestoreDC brings back, copied as a whole. Selected objects are
// held by value, so deleting a table slot later does not change them.
struct State {
  // Origin and extent of the window, in logical units; the next line has those of the viewport, in
  // device pixels. The Reader replaces the extents of 1 at once.
  double wox = 0, woy = 0, wex = 1, wey = 1;
  double vox = 0, voy = 0, vex = 1, vey = 1;
  // No value means no clipping. Being in device pixels, the clip stays put when the mapping
  // changes afterwards.
  std::optional<Box> clip;  // device pixels
  unsigned align = 0;
  double cpx = 0, cpy = 0;  // logical
  Pen pen{0, 0, 0};
  Brush brush{0};
  // Until a font is selected, AddText records nothing.
  std::optional<Font> font;
};

// Measures text with the platform at a given pixel height, caching fonts.
class Measurer {
 public:
  Measurer() {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc_ = CreateCompatibleDC(screen);
    DeleteDC(screen);
  }
  ~Measurer() {
    // A font must not be deleted while it is selected, so the DC first gets back the font it
    // started with.
    if (old_) SelectObject(dc_, old_);
    for (auto& f : fonts_) DeleteObject(f.second);
    DeleteDC(dc_);
  }
  Measurer(const Measurer&) = delete;
  Measurer& operator=(const Measurer&) = delete;

  // Width of the text and the font's metrics, in pixels, for the font at lfHeight pixels.
  void Measure(const LOGFONT& base, long height, long charWidth, const std::string& text, double* width,
               TEXTMETRIC* tm) {
    // The text is measured flat; AddText applies the escapement itself when it places the corners.
    LOGFONT lf = base;
    lf.lfHeight = height;
    lf.lfWidth = charWidth;
    lf.lfEscapement = lf.lfOrientation = 0;
    // The key is the raw bytes of the structure, so two equal fonts match only if the bytes after
    // the face name agree too. Record starts from a zeroed LOGFONT, which ensures that.
    std::string key(reinterpret_cast<const char*>(&lf), sizeof lf);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) it = fonts_.emplace(key, CreateFontIndirect(&lf)).first;
    HGDIOBJ prev = SelectObject(dc_, it->second);
    // Only the first selection returns the DC's own font; later ones return a font from the cache.
    if (!old_) old_ = prev;
    SIZE sz{};
    GetTextExtentPoint32(dc_, text.data(), static_cast<int>(text.size()), &sz);
    GetTextMetrics(dc_, tm);
    *width = sz.cx;
  }

 private:
  HDC dc_ = 0;
  HGDIOBJ old_ = 0;
  std::map<std::string, HFONT> fonts_;
};

// Plays the records of one layer in order. It starts with a fresh state and an empty object table,
// and appends to a Picture that it does not own and that must outlive it.
class Reader {
 public:
  Reader(Picture& pic, int layer) : pic_(pic), layer_(layer) {
    // Window and viewport both start at the picture's size, a scale of 1. If a record then sets a
    // window 1000 wide on a picture 500 wide, one logical unit becomes half a pixel.
    st_.vex = st_.wex = pic.width;
    st_.vey = st_.wey = pic.height;
  }

  // Walks the records. The second word of the header gives its size in words, usually 9 for 18
  // bytes; each record then has its size in words as 32 bits, a function word and the parameters.
  void Read(const std::vector<uint8_t>& b) {
    if (b.size() < 18) return;
    size_t at = static_cast<size_t>(U16(b.data() + 2)) * 2;
    while (at + 6 <= b.size()) {
      const uint32_t words = U32(b.data() + at);
      const uint16_t fn = U16(b.data() + at + 4);
      // A record is at least 3 words long, and a size of 0 would keep the loop on the same spot
      // for ever. A record that runs past the end also stops the reading, and what was found so
      // far stays in the picture.
      if (words < 3 || at + static_cast<size_t>(words) * 2 > b.size()) break;
      if (fn == kEof) break;
      p_ = b.data() + at + 6;
      // Parameter bytes without the 6 of size and function: a record of 5 words has 4, enough for
      // one point.
      n_ = static_cast<size_t>(words) * 2 - 6;
      Record(fn);
      // Counted after the record is played, so marks and texts carry an index from 0 that runs on
      // through all layers.
      ++pic_.records;
      at += static_cast<size_t>(words) * 2;
    }
  }

 private:
  // Parameter word i, or 0 where the record is too short, so short records are never read past
  // their end.
  int W(size_t i) const { return 2 * i + 2 <= n_ ? U16(p_ + 2 * i) : 0; }
  int S(size_t i) const { return 2 * i + 2 <= n_ ? S16(p_ + 2 * i) : 0; }
  uint32_t D(size_t i) const { return static_cast<uint32_t>(W(i)) | (static_cast<uint32_t>(W(i + 1)) << 16); }

  // Pixels per logical unit, negative when window and viewport extents differ in sign and the axis
  // is mirrored.
  double SX() const { return st_.vex / st_.wex; }
  double SY() const { return st_.vey / st_.wey; }
  // With a window origin of 100, a scale of 0.5 and a viewport origin of 0, a logical x of 300
  // gives (300 - 100) * 0.5 = 100.
  double DX(double x) const { return (x - st_.wox) * SX() + st_.vox; }
  double DY(double y) const { return (y - st_.woy) * SY() + st_.voy; }

  // Gives out the lowest free slot. Later records name objects by slot number, so every creating
  // record has to take one in the same order, even for objects that have no effect here.
  int TakeSlot() {
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i].kind == Object::None) return static_cast<int>(i);
    objects_.emplace_back();
    return static_cast<int>(objects_.size() - 1);
  }

  void Record(uint16_t fn) {
    switch (fn) {
      case kSaveDC: saved_.push_back(st_); break;
      case kRestoreDC: {
        // A negative number counts back from the latest save, a positive one counts from the
        // first. With three saved states, -1 gives keep = 2 and 1 gives keep = 0. The chosen state
        // and all later ones leave the stack; going back further than the stack is deep changes
        // nothing.
        int n = S(0);
        size_t keep = n < 0 ? (saved_.size() >= static_cast<size_t>(-n) ? saved_.size() + n : saved_.size())
                            : static_cast<size_t>(n > 0 ? n - 1 : 0);
        if (keep < saved_.size()) {
          st_ = saved_[keep];
          saved_.resize(keep);
        }
        break;
      }
      case kSetMapMode: break;
      // Metafile records store the parameters of a call last to first, so y comes before x here
      // and in most cases below.
      case kSetWindowOrg: st_.woy = S(0), st_.wox = S(1); break;
      case kSetWindowExt:
        // A zero extent would make the scale divide by zero or collapse, so such a record is
        // ignored.
        if (S(0) && S(1)) st_.wey = S(0), st_.wex = S(1);
        break;
      case kSetViewportOrg: st_.voy = S(0), st_.vox = S(1); break;
      case kSetViewportExt:
        if (S(0) && S(1)) st_.vey = S(0), st_.vex = S(1);
        break;
      case kOffsetWindowOrg: st_.woy += S(0), st_.wox += S(1); break;
      case kOffsetViewportOrg: st_.voy += S(0), st_.vox += S(1); break;
      case kScaleWindowExt:
        // The words are y divisor, y factor, x divisor, x factor. A zero in any of them leaves
        // both extents as they are.
        if (S(0) && S(2) && S(1) && S(3)) st_.wey = st_.wey * S(1) / S(0), st_.wex = st_.wex * S(3) / S(2);
        break;
      case kScaleViewportExt:
        if (S(0) && S(2) && S(1) && S(3)) st_.vey = st_.vey * S(1) / S(0), st_.vex = st_.vex * S(3) / S(2);
        break;
      case kIntersectClip: {
        // If the old and new clip do not meet, left ends up beyond right or top beyond bottom, and
        // ClipBox then rejects every box.
        Box r = DeviceBox(S(3), S(2), S(1), S(0));
        if (st_.clip) {
          r.left = std::max(r.left, st_.clip->left), r.top = std::max(r.top, st_.clip->top);
          r.right = std::min(r.right, st_.clip->right), r.bottom = std::min(r.bottom, st_.clip->bottom);
        }
        st_.clip = r;
        break;
      }
      case kSelectClipRegion: st_.clip.reset(); break;
      case kSetTextAlign: st_.align = static_cast<unsigned>(W(0)); break;
      case kCreatePen: {
        Object o;
        o.kind = Object::PenObj;
        // The width is stored as a point; word 1 is its x, word 2 its unused y, and the colour
        // begins at word 3.
        o.pen = Pen{W(0), S(1), D(3)};
        objects_[TakeSlot()] = o;
        break;
      }
      case kCreateBrush: {
        Object o;
        o.kind = Object::BrushObj;
        o.brush.style = W(0);
        objects_[TakeSlot()] = o;
        break;
      }
      case kCreateFont: {
        Object o;
        o.kind = Object::FontObj;
        LOGFONT& lf = o.font.lf;
        lf.lfHeight = S(0), lf.lfWidth = S(1), lf.lfEscapement = S(2), lf.lfOrientation = S(3);
        lf.lfWeight = S(4);
        // After five words come eight single bytes, at 10 to 17, and then the face name. A shorter
        // record keeps only the size, angles and weight.
        if (n_ >= 18) {
          lf.lfItalic = p_[10], lf.lfUnderline = p_[11], lf.lfStrikeOut = p_[12], lf.lfCharSet = p_[13];
          lf.lfOutPrecision = p_[14], lf.lfClipPrecision = p_[15], lf.lfQuality = p_[16];
          lf.lfPitchAndFamily = p_[17];
          // The name may fill the rest of the record without a terminator, so one byte of the
          // array is kept for it.
          const size_t face = std::min<size_t>(n_ - 18, sizeof lf.lfFaceName - 1);
          std::memcpy(lf.lfFaceName, p_ + 18, face);
          lf.lfFaceName[face] = 0;
        }
        objects_[TakeSlot()] = o;
        break;
      }
      case kCreatePalette: case kCreatePatternBrush: case kDibCreatePatternBrush: case kCreateRegion: {
        Object o;
        o.kind = Object::Other;
        // Pattern brushes count as brushes of style 0 and therefore fill shapes; palettes and
        // regions only hold their slot.
        if (fn != kCreatePalette && fn != kCreateRegion) o.kind = Object::BrushObj;
        objects_[TakeSlot()] = o;
        break;
      }
      case kSelectObject: {
        const size_t i = static_cast<size_t>(W(0));
        // Numbers beyond the table are ignored, and a free slot or one of kind Other matches no
        // line below and leaves the state alone.
        if (i >= objects_.size()) break;
        const Object& o = objects_[i];
        if (o.kind == Object::PenObj) st_.pen = o.pen;
        if (o.kind == Object::BrushObj) st_.brush = o.brush;
        if (o.kind == Object::FontObj) st_.font = o.font;
        break;
      }
      case kDeleteObject:
        // The slot is emptied but not erased, because erasing it would shift the numbers of the
        // objects after it.
        if (static_cast<size_t>(W(0)) < objects_.size()) objects_[static_cast<size_t>(W(0))] = Object();
        break;
      case kMoveTo: st_.cpy = S(0), st_.cpx = S(1); break;
      case kLineTo: {
        const double y = S(0), x = S(1);
        AddPath(MarkKind::Line, {{st_.cpx, st_.cpy}, {x, y}}, false);
        // The current position moves even when the line itself left no mark, as with a null pen or
        // outside the clip.
        st_.cpx = x, st_.cpy = y;
        break;
      }
      case kPolyline: case kPolygon: {
        const int count = S(0);
        std::vector<std::pair<double, double>> pts;
        // Point i ends at byte 2 * (2 * i + 3), so the first needs 6 bytes: the count, x and y. A
        // truncated record gives only its whole points. Unlike other parameters, points are stored
        // x first.
        for (int i = 0; i < count && 2 * (1 + 2 * i + 2) <= static_cast<int>(n_); ++i)
          pts.emplace_back(S(1 + 2 * i), S(2 + 2 * i));
        AddPath(fn == kPolyline ? MarkKind::Polyline : MarkKind::Polygon, pts, fn == kPolygon);
        break;
      }
      case kPolyPolygon: {
        const int polys = S(0);
        // The points follow the list of counts: with 2 polygons they start at word 3. The position
        // runs on from one polygon to the next.
        size_t at = 1 + static_cast<size_t>(std::max(polys, 0));
        for (int k = 0; k < polys; ++k) {
          std::vector<std::pair<double, double>> pts;
          const int count = S(1 + k);
          for (int i = 0; i < count; ++i, at += 2) pts.emplace_back(S(at), S(at + 1));
          AddPath(MarkKind::Polygon, pts, true);
        }
        break;
      }
      case kRectangle: AddShape(MarkKind::Rectangle, S(3), S(2), S(1), S(0)); break;
      case kEllipse: AddShape(MarkKind::Ellipse, S(3), S(2), S(1), S(0)); break;
      // The first two words are the size of the corner ellipse, so the box starts at word 2.
      case kRoundRect: AddShape(MarkKind::RoundRect, S(5), S(4), S(3), S(2)); break;
      // Words 0 to 3 hold the two points that limit the arc. They are not used, so the mark of an
      // arc, pie or chord is bounded by its whole ellipse.
      case kArc: AddShape(MarkKind::Arc, S(7), S(6), S(5), S(4)); break;
      case kPie: AddShape(MarkKind::Pie, S(7), S(6), S(5), S(4)); break;
      case kChord: AddShape(MarkKind::Chord, S(7), S(6), S(5), S(4)); break;
      case kSetPixel: AddBox(MarkKind::Pixel, DeviceBox(S(3), S(2), S(3) + 1, S(2) + 1), 0, false); break;
      // Words 0 and 1 are the raster operation; height, width, y and x follow. The bitmap records
      // below also end with the target's height, width, y and x, after their source values.
      case kPatBlt: AddBox(MarkKind::Fill, DeviceBox(S(5), S(4), S(5) + S(3), S(4) + S(2)), 0, true); break;
      case kDibBitBlt: AddBox(MarkKind::Bitmap, DeviceBox(S(7), S(6), S(7) + S(5), S(6) + S(4)), 0, true); break;
      case kDibStretchBlt:
        AddBox(MarkKind::Bitmap, DeviceBox(S(9), S(8), S(9) + S(7), S(8) + S(6)), 0, true);
        break;
      case kStretchDib:
        AddBox(MarkKind::Bitmap, DeviceBox(S(10), S(9), S(10) + S(8), S(9) + S(7)), 0, true);
        break;
      case kSetDibToDev:
        AddBox(MarkKind::Bitmap, DeviceBox(S(8), S(7), S(8) + S(6), S(7) + S(5)), 0, true);
        break;
      case kTextOut: {
        const int count = std::max(0, S(0));
        // The string is padded to an even length and followed by y and x. For 5 characters padded
        // is 6, so y is word 4 and x is word 5.
        const size_t padded = static_cast<size_t>((count + 1) & ~1);
        if (2 + padded + 4 > n_) break;
        std::string s(reinterpret_cast<const char*>(p_ + 2), static_cast<size_t>(count));
        AddText(s, S(1 + padded / 2 + 1), S(1 + padded / 2), nullptr);
        break;
      }
      case kExtTextOut: {
        const int y = S(0), x = S(1), count = std::max(0, S(2)), options = W(3);
        size_t at = 8;
        // The 8 bytes of the rectangle are present only when one of these options is set.
        if (options & (ETO_OPAQUE | ETO_CLIPPED)) at += 8;
        if (at + static_cast<size_t>(count) > n_) break;
        std::string s(reinterpret_cast<const char*>(p_ + at), static_cast<size_t>(count));
        at += static_cast<size_t>((count + 1) & ~1);
        std::vector<int> dx;
        for (int i = 0; i < count && at + 2 <= n_; ++i, at += 2) dx.push_back(S16(p_ + at));
        // The advances are optional; they are used only when there is one for each character.
        const bool hasDx = dx.size() == static_cast<size_t>(count) && count > 0;
        AddText(s, x, y, hasDx ? &dx : nullptr);
        break;
      }
      default: break;
    }
  }

  // Maps two corners and puts them in order, since a mirrored axis or a negative width can swap
  // them.
  Box DeviceBox(double l, double t, double r, double b) const {
    Box d{DX(l), DY(t), DX(r), DY(b)};
    if (d.left > d.right) std::swap(d.left, d.right);
    if (d.top > d.bottom) std::swap(d.top, d.bottom);
    return d;
  }

  // Scales the pen with the horizontal factor but never below one pixel: at a scale of 0.5 a width
  // of 3 gives 1.5 and a width of 1 gives 1. Only a null pen gives 0.
  double PenPixels() const {
    if (st_.pen.style == PS_NULL) return 0;
    return st_.pen.width <= 0 ? 1.0 : std::max(1.0, st_.pen.width * std::fabs(SX()));
  }

  // Clips a box; false when nothing of it is left.
  bool ClipBox(Box& b) const {
    if (!st_.clip) return true;
    b.left = std::max(b.left, st_.clip->left), b.top = std::max(b.top, st_.clip->top);
    b.right = std::min(b.right, st_.clip->right), b.bottom = std::min(b.bottom, st_.clip->bottom);
    return b.left <= b.right && b.top <= b.bottom;
  }

  // The single place where marks are added. What the clip removes completely is not recorded;
  // otherwise the bounds are the visible part, while the points keep the whole path.
  void AddBox(MarkKind kind, Box b, double pen, bool filled, std::vector<std::pair<double, double>> pts = {}) {
    const double h = pen / 2;
    // The stroke lies half on each side of the outline, so a pen of 4 pixels widens the box by 2
    // all round.
    b.left -= h, b.top -= h, b.right += h, b.bottom += h;
    if (!ClipBox(b)) return;
    Mark m;
    m.kind = kind;
    m.bounds = b;
    m.penWidth = pen;
    m.penColour = st_.pen.colour;
    m.filled = filled;
    m.points = std::move(pts);
    m.record = pic_.records;
    m.layer = layer_;
    pic_.marks.push_back(std::move(m));
  }

  void AddShape(MarkKind kind, double l, double t, double r, double b) {
    const bool filled = kind != MarkKind::Arc && st_.brush.style != BS_HOLLOW;
    const double pen = PenPixels();
    // With neither fill nor pen nothing would be seen, so there is no mark.
    if (!filled && pen == 0) return;
    AddBox(kind, DeviceBox(l, t, r, b), pen, filled);
  }

  void AddPath(MarkKind kind, const std::vector<std::pair<double, double>>& logical, bool closed) {
    if (logical.empty()) return;
    const bool filled = closed && st_.brush.style != BS_HOLLOW;
    const double pen = PenPixels();
    if (!filled && pen == 0) return;
    std::vector<std::pair<double, double>> pts;
    // Starts inside out so that the first point sets all four sides.
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const auto& p : logical) {
      const double x = DX(p.first), y = DY(p.second);
      pts.emplace_back(x, y);
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    }
    AddBox(kind, b, pen, filled, std::move(pts));
  }

  // Measures a string in the font as scaled to the picture, moves the current position if the
  // alignment asks for it, then records the turned box with its four corners.
  void AddText(const std::string& s, double x, double y, const std::vector<int>* dx) {
    if (!st_.font) return;
    const LOGFONT& lf = st_.font->lf;
    const double sy = std::fabs(SY()), sx = std::fabs(SX());
    long h = std::lround(lf.lfHeight * sy);
    // A height of 0 would ask for the default size, so a font that rounds to nothing becomes 1
    // pixel: -8 at a scale of 0.05 gives -0.4, then 0, then -1. The sign is kept because negative
    // heights measure the character and positive ones the whole cell.
    if (h == 0) h = lf.lfHeight < 0 ? -1 : (lf.lfHeight > 0 ? 1 : 0);
    // A font asked for with a character width is as narrow or wide on the picture.
    long cw = std::lround(lf.lfWidth * sx);
    // A width of 0 means the font's natural width, so a requested width must not round down to it.
    if (lf.lfWidth != 0 && cw == 0) cw = 1;
    double width = 0;
    TEXTMETRIC tm{};
    measurer_.Measure(lf, h, cw, s, &width, &tm);
    if (dx) {
      double sum = 0;
      for (int d : *dx) sum += d;
      // The record's own advances replace the measured width; they are logical, so 10, 10 and 12
      // at a scale of 0.5 make 16 pixels.
      width = sum * sx;
    }
    const unsigned a = st_.align;
    // With TA_UPDATECP the text hangs on the current position and the coordinates in the record
    // are ignored.
    const double ref_x = (a & TA_UPDATECP) ? st_.cpx : x, ref_y = (a & TA_UPDATECP) ? st_.cpy : y;
    // The escapement is in tenths of a degree, so 900 is a quarter turn.
    const double angle = lf.lfEscapement / 10.0 * M_PI / 180.0;
    const double c = std::cos(angle), sn = std::sin(angle);
    if (a & TA_UPDATECP) {
      // Left-aligned text moves the position on by its width, right-aligned text moves it back,
      // and centred text leaves it where it was.
      const double step = (a & TA_CENTER) == TA_CENTER ? 0 : (a & TA_CENTER) == TA_RIGHT ? -width : width;
      // The position is logical, so text running up the screen lowers y, unless the vertical axis
      // is mirrored.
      const double ySign = (st_.vey < 0) != (st_.wey < 0) ? 1 : -1;
      st_.cpx += std::round(step / sx * c);
      st_.cpy += std::round(step / sy * sn * ySign);
    }
    // Blank text shows nothing and gets no box, but it has to pass the step above first so that
    // the text after it starts in the right place.
    if (s.find_first_not_of(" \t") == std::string::npos) return;
    // Box in the text's own frame: x along the baseline, y upwards from the baseline.
    double x0 = 0;
    // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so each is
    // compared in full before the smaller one is tried.
    if ((a & TA_CENTER) == TA_CENTER) x0 = -width / 2;
    else if ((a & TA_CENTER) == TA_RIGHT) x0 = -width;
    double base = 0;  // baseline's height above the reference point
    if ((a & TA_BASELINE) == TA_BASELINE) base = 0;
    else if (a & TA_BOTTOM) base = tm.tmDescent;
    else base = -tm.tmAscent;
    // The internal leading is left out of the box. For top-aligned text with ascent 12, descent 3
    // and leading 2, base is -12, up is -2 and down is -15.
    const double up = base + tm.tmAscent - tm.tmInternalLeading, down = base - tm.tmDescent;
    const double rx = DX(ref_x), ry = DY(ref_y);
    TextBox t;
    t.text = s;
    // The corners go round the box in order, because QuadsOverlap takes neighbouring entries as
    // edges.
    const double local[4][2] = {{x0, up}, {x0 + width, up}, {x0 + width, down}, {x0, down}};
    Box b{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
      // Device y grows downwards; the escapement turns counter-clockwise on the screen.
      const double px = rx + local[i][0] * c - local[i][1] * sn;
      // At 90 degrees c is 0 and sn is 1, so a corner 40 pixels along the baseline lands 40 pixels
      // above the reference point.
      const double py = ry - local[i][0] * sn - local[i][1] * c;
      t.corner[i][0] = px, t.corner[i][1] = py;
      b.left = std::min(b.left, px), b.right = std::max(b.right, px);
      b.top = std::min(b.top, py), b.bottom = std::max(b.bottom, py);
    }
    t.bounds = b;
    t.emHeight = tm.tmHeight - tm.tmInternalLeading;
    t.escapement = static_cast<int>(lf.lfEscapement);
    t.align = a;
    if (st_.clip) {
      const Box& k = *st_.clip;
      // Up to one pixel beyond the clip does not count as cut. Unlike a mark, the text keeps its
      // full bounds and only gets the flag.
      t.clipped = b.left < k.left - 1 || b.top < k.top - 1 || b.right > k.right + 1 || b.bottom > k.bottom + 1;
      if (b.right < k.left || b.left > k.right || b.bottom < k.top || b.top > k.bottom) return;  // not seen
    }
    t.record = pic_.records;
    t.layer = layer_;
    pic_.texts.push_back(std::move(t));
  }

  Picture& pic_;
  int layer_;
  State st_;
  std::vector<State> saved_;
  std::vector<Object> objects_;
  // The parameters of the record being played and their length in bytes; Read sets both before
  // each call of Record.
  const uint8_t* p_ = nullptr;
  size_t n_ = 0;
  Measurer measurer_;
};

std::vector<uint8_t> Bits(HMETAFILE mf) {
  std::vector<uint8_t> out;
  if (!mf) return out;
  // The first call only asks for the size. A null handle gives an empty vector, which Read skips
  // as too short for a header.
  const UINT n = GetMetaFileBitsEx(mf, 0, nullptr);
  out.resize(n);
  if (n) GetMetaFileBitsEx(mf, n, out.data());
  return out;
}

// Separating-axis test of two convex quadrilaterals, each shrunk by slack.
bool QuadsOverlap(const double a[4][2], const double b[4][2], double slack) {
  const double (*quads[2])[2] = {a, b};
  for (int q = 0; q < 2; ++q)
    for (int e = 0; e < 4; ++e) {
      const double* p0 = quads[q][e];
      const double* p1 = quads[q][(e + 1) % 4];
      double nx = p0[1] - p1[1], ny = p1[0] - p0[0];
      const double len = std::hypot(nx, ny);
      // An edge of no length, as in a text of zero width, has no direction to test.
      if (len == 0) continue;
      nx /= len, ny /= len;
      double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
      for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) {
          const double d = quads[k][i][0] * nx + quads[k][i][1] * ny;
          lo[k] = std::min(lo[k], d), hi[k] = std::max(hi[k], d);
        }
      // One axis on which the two share no more than slack is enough to separate them. The ranges
      // 0 to 10 and 9 to 20 share 1, which a slack of 1 still allows.
      if (std::min(hi[0], hi[1]) - std::max(lo[0], lo[1]) <= slack) return false;
    }
  return true;
}

std::string Name(const TextBox& t) {
  std::ostringstream o;
  o << '"' << t.text << "\" at (" << std::lround(t.bounds.left) << ',' << std::lround(t.bounds.top) << ")-("
    << std::lround(t.bounds.right) << ',' << std::lround(t.bounds.bottom) << ')';
  return o.str();
}

const char* KindName(MarkKind k) {
  // Indexed by the value of the enumerator, so the names must stay in the order of MarkKind.
  static const char* names[] = {"line", "polyline", "polygon", "rectangle", "roundrect", "ellipse",
                                "arc", "pie", "chord", "pixel", "bitmap", "fill"};
  return names[static_cast<int>(k)];
}

bool Outside(const Box& b, const Box& area, double slack) {
  return b.left < area.left - slack || b.top < area.top - slack || b.right > area.right + slack ||
         b.bottom > area.bottom + slack;
}

}  // namespace

Picture ReadPicture(const std::vector<HMETAFILE>& layers, int width, int height) {
  Picture pic;
  pic.width = width, pic.height = height;
  int layer = 0;
  for (HMETAFILE mf : layers) {
    // A new Reader for each layer, so mapping, clip and objects do not carry over from one
    // metafile to the next.
    Reader r(pic, layer++);
    r.Read(Bits(mf));
  }
  return pic;
}

Picture ReadPicture(const std::vector<uint8_t>& bits, int width, int height) {
  Picture pic;
  pic.width = width, pic.height = height;
  Reader r(pic, 0);
  r.Read(bits);
  return pic;
}

// The upright bounds settle most pairs cheaply. Slanted texts can have overlapping bounds without
// touching, so the turned corners decide the rest.
bool Overlap(const TextBox& a, const TextBox& b, double slack) {
  const Box &x = a.bounds, &y = b.bounds;
  if (std::min(x.right, y.right) - std::max(x.left, y.left) <= slack ||
      std::min(x.bottom, y.bottom) - std::max(x.top, y.top) <= slack)
    return false;
  return QuadsOverlap(a.corner, b.corner, slack);
}

std::vector<std::string> Check(const Picture& pic, const CheckOptions& opt) {
  std::vector<std::string> out;
  const Box all{0, 0, static_cast<double>(pic.width), static_cast<double>(pic.height)};
  // A frame without width or height switches the frame checks off.
  const bool framed = opt.frame.Width() > 0 && opt.frame.Height() > 0;
  for (const TextBox& t : pic.texts) {
    if (opt.minTextHeight > 0 && t.emHeight < opt.minTextHeight)
      out.push_back("text " + Name(t) + " is " + std::to_string(std::lround(t.emHeight)) + " px high");
    // The picture is tested first, so a text that leaves it is not reported a second time for
    // leaving the frame.
    if (opt.checkOutside && Outside(t.bounds, all, opt.slack)) out.push_back("text " + Name(t) + " leaves the picture");
    else if (opt.checkOutside && framed && Outside(t.bounds, opt.frame, opt.slack))
      out.push_back("text " + Name(t) + " leaves the frame");
    if (opt.checkClippedText && t.clipped) out.push_back("text " + Name(t) + " is cut by its clip rectangle");
  }
  // Compares each pair once, across layers as well as within one.
  if (opt.checkOverlap)
    for (size_t i = 0; i < pic.texts.size(); ++i)
      for (size_t j = i + 1; j < pic.texts.size(); ++j)
        if (Overlap(pic.texts[i], pic.texts[j], opt.slack))
          out.push_back("texts " + Name(pic.texts[i]) + " and " + Name(pic.texts[j]) + " overlap");
  if (opt.checkOutside)
    for (const Mark& m : pic.marks) {
      // The bounds were already cut to the clip, so a shape reaching outside is reported only if
      // its visible part does.
      const bool out1 = Outside(m.bounds, all, opt.slack);
      if (out1 || (framed && Outside(m.bounds, opt.frame, opt.slack))) {
        std::ostringstream o;
        o << KindName(m.kind) << " (record " << m.record << ") at (" << std::lround(m.bounds.left) << ','
          << std::lround(m.bounds.top) << ")-(" << std::lround(m.bounds.right) << ','
          << std::lround(m.bounds.bottom) << ") leaves the " << (out1 ? "picture" : "frame");
        out.push_back(o.str());
      }
    }
  return out;
}

std::string Describe(const Picture& pic) {
  std::ostringstream o;
  o << pic.width << 'x' << pic.height << ", " << pic.records << " records, " << pic.texts.size() << " texts\n";
  for (const TextBox& t : pic.texts)
    o << "  " << Name(t) << " h=" << t.emHeight << " esc=" << t.escapement << " align=" << t.align << '\n';
  // The map sorts the kinds by name, so the summary does not depend on drawing order.
  std::map<std::string, int> kinds;
  for (const Mark& m : pic.marks) ++kinds[KindName(m.kind)];
  o << " ";
  for (const auto& k : kinds) o << ' ' << k.first << '=' << k.second;
  o << '\n';
  return o.str();
}

}  // namespace zu::test

namespace zu::test {

// Returns false and leaves out untouched if the file cannot be read. Cairo returns a surface even
// then, so it is destroyed in both cases.
bool ReadPng(const std::string& path, Pixels* out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(s);
    out->width = cairo_image_surface_get_width(s);
    out->height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    out->rgb.resize(static_cast<size_t>(out->width) * static_cast<size_t>(out->height));
    for (int y = 0; y < out->height; ++y) {
      // Rows are found through the stride, which may be larger than the width times 4; the top
      // byte of each pixel is dropped.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
      for (int x = 0; x < out->width; ++x)
        out->rgb[static_cast<size_t>(y) * static_cast<size_t>(out->width) + static_cast<size_t>(x)] = row[x] & 0xFFFFFFu;
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

bool WritePng(const std::string& path, const Pixels& p) {
  if (p.rgb.size() != static_cast<size_t>(p.width) * static_cast<size_t>(p.height)) return false;
  std::vector<uint32_t> argb(p.rgb.size());
  // Full opacity keeps the colours as they are, since this cairo format expects them multiplied by
  // alpha.
  for (size_t i = 0; i < p.rgb.size(); ++i) argb[i] = p.rgb[i] | 0xFF000000u;
  // The surface draws on the memory of argb instead of copying it, so the vector has to outlive
  // the surface.
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                           CAIRO_FORMAT_ARGB32, p.width, p.height, p.width * 4);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// An empty answer means the pictures match; otherwise it says how they differ.
std::string ComparePixels(const Pixels& want, const Pixels& got) {
  if (want.width != got.width || want.height != got.height || want.rgb.size() != got.rgb.size())
    return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) + " instead of " +
           std::to_string(want.width) + "x" + std::to_string(want.height);
  size_t differ = 0;
  for (size_t i = 0; i < want.rgb.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>((want.rgb[i] >> shift) & 0xFF), b = static_cast<int>((got.rgb[i] >> shift) & 0xFF);
      // A channel may be off by up to 16. The break makes a pixel count once, however many of its
      // channels differ.
      if (std::abs(a - b) > 16) {
        ++differ;
        break;
      }
    }
  // Half a percent of the pixels may differ: 600 in a picture of 400 by 300.
  if (static_cast<double>(differ) <= 0.005 * static_cast<double>(want.rgb.size())) return std::string();
  return std::to_string(differ) + " of " + std::to_string(want.rgb.size()) + " pixels differ";
}

// Returns an empty string on a match and a message otherwise. With the update variable set to 1 it
// writes the new picture as the reference and compares nothing.
std::string MatchesChartReference(const std::string& name, const Pixels& got) {
  const std::string ref = std::string(ZU_SOURCE_DIR) + "/tests/data/charts/" + name + ".png";
  const char* update = std::getenv("ZU_UPDATE_CHART_REFERENCES");
  if (update && std::string(update) == "1") {
    ::mkdir((std::string(ZU_SOURCE_DIR) + "/tests/data/charts").c_str(), 0777);
    return WritePng(ref, got) ? std::string() : "cannot write " + ref;
  }
  Pixels want;
  if (!ReadPng(ref, &want)) return "no reference " + ref + " (ZU_UPDATE_CHART_REFERENCES=1 writes it)";
  std::string diff = ComparePixels(want, got);
  if (!diff.empty()) {
    // On a difference the picture is saved under the build directory, so it can be looked at
    // beside the reference.
    const std::string dir = std::string(ZU_BINARY_DIR) + "/chart-diffs";
    ::mkdir(dir.c_str(), 0777);
    WritePng(dir + "/" + name + ".png", got);
    diff = name + ": " + diff + " (the picture is in " + dir + ")";
  }
  return diff;
}

}  // namespace zu::test
