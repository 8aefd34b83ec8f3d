// Internals shared by the GDI sources: objects, device contexts and their state.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/surfacedc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/metasink.h"
#include "platform/gdi/region.h"
#include "platform/kernel/guard.h"
#include "platform/kernel/handles.h"
#include "platform/kernel/notbuilt.h"

namespace zu::gdi {

using kernel::Guard;

// A bitmap's pixels live in a cairo RGB24 image surface; bpp is 1 for monochrome bitmaps
// (whose pixels are only ever black or white) and 32 otherwise.
struct Bitmap {
  Bitmap(int w, int h, int bitsPixel);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  std::shared_ptr<Bitmap> Clone() const;

  uint32_t* Row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
  }
  int width;
  int height;
  int bpp;
  int stride;
  cairo_surface_t* surface;
  HDC selectedIn = 0;
};

struct FontFace;  // a resolved face (font.cpp)

struct GdiObject {
  DWORD type = 0;
  bool stock = false;
  LOGPEN pen{};
  LOGBRUSH brush{};
  std::shared_ptr<Bitmap> pattern;  // BS_PATTERN: the brush's own copy
  LOGFONTA font{};
  std::shared_ptr<FontFace> face;  // resolved on first use
  std::shared_ptr<Bitmap> bitmap;
  Region region;
  std::vector<PALETTEENTRY> palette;
};
using ObjectRef = std::shared_ptr<GdiObject>;

kernel::HandleTable<GdiObject>& Objects();
ObjectRef Stock(int index);
HBITMAP DefaultBitmap();

struct DCState {
  int mapMode = MM_TEXT;
  POINT winOrg{0, 0}, vpOrg{0, 0};
  SIZE winExt{1, 1}, vpExt{1, 1};
  POINT cur{0, 0};
  ObjectRef pen, brush, font, palette;
  HGDIOBJ penH = 0, brushH = 0, fontH = 0, paletteH = 0;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = 0;
  int rop2 = R2_COPYPEN;
  int polyFill = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  int charExtra = 0;
  POINT brushOrg{0, 0};
  std::optional<Region> clip;  // device coordinates (before the device frame)
};

struct PendingPicture;  // metafile.cpp

struct DC {
  DWORD kind = OBJ_DC;  // OBJ_DC, OBJ_MEMDC or OBJ_METADC
  HDC self = 0;
  DeviceCaps caps;
  bool infoOnly = false;
  std::unique_ptr<MetaSink> sink;
  // The thread that made the DC: its recorder hears only of that thread's deletions.
  std::thread::id thread = std::this_thread::get_id();
  mutable cairo_surface_t* target = nullptr;  // referenced
  // The reference screen's white surface is made when something first draws on it or reads
  // it back, so that the DCs taken only for metrics and palettes cost nothing.
  bool lazyScreen = false;
  // Non-image targets: the raster page, made white when first drawn on. A page whose picture
  // needs no pixel of it (pageless: a metafile of plain paint, see PlayMetaFile) goes out as
  // vectors alone and keeps no page.
  mutable cairo_surface_t* page = nullptr;
  mutable bool pageless = false;
  // The pictures a page-less page has drawn so far, painted onto the page when it gets one.
  mutable std::vector<std::shared_ptr<const PendingPicture>> unpainted;
  cairo_t* vector = nullptr;          // non-image targets: drawing in device pixels (vector.h)
  ObjectRef bitmap;                   // memory DCs: the selected bitmap
  HBITMAP bitmapH = 0;
  POINT frameOrigin{0, 0};
  std::optional<RECT> frameVisible;
  DCState st;
  std::vector<DCState> saved;

  ~DC();
  // The image surface drawing goes to, or null (sink and information DCs, and a page-less
  // vector page).
  cairo_surface_t* Raster() const;
  // A vector page drawn without its raster page.
  bool VectorOnly() const { return vector && pageless; }
  // The raster for an operation that reads pixels back: a page-less page gets its page again
  // (white, as nothing reads what went out as vectors alone).
  cairo_surface_t* RasterForRead();
  // The size of what the DC draws on, without making a page; false without a surface.
  bool SurfaceSize(int* w, int* h) const;
  // Device-to-surface: the frame origin added.
  int SurfX(int x) const { return x + frameOrigin.x; }
  int SurfY(int y) const { return y + frameOrigin.y; }
  // The region drawing may touch, in surface coordinates.
  Region ClipSurface() const;
};

// Paints the pictures a vector page drew as vectors alone onto its new raster page, as the
// page would have had them.
void PaintPendingPictures(const DC& dc, cairo_surface_t* page);

// DCs enter the table through AddDC and leave it through DeleteDC only: GetDCPtr keeps each
// thread's last lookup until the table changes.
kernel::HandleTable<DC>& DCs();
DC* GetDCPtr(HDC hdc);
// Every DC that has a sink (DeleteObject tells them).
// The recording DCs of the calling thread, kept alive while the caller holds them: a
// thread's objects are drawn by its own DCs only.
std::vector<std::shared_ptr<DC>> SinkDCs();

// Mapping, with Windows' rounding. Device coordinates stay within ±kDeviceLimit, so that
// sums and differences of them never overflow; nothing that far out can be seen.
constexpr long long kDeviceLimit = 1ll << 29;
long long MulDivRound64(long long a, long long b, long long c);
int MulDivRound(long long a, long long b, long long c);
POINT ToDevice(const DCState& st, long long x, long long y);

// floor(n / d) for 0 <= n < 2^63 and a fixed 2 <= d <= 2^32, by a multiplication and a shift.
// With l = ceil(log2 d), s = 63 + l and m = ceil(2^s / d): m·d - 2^s < d <= 2^l, so n·m / 2^s
// lies within n / d + 1/d of n / d and its floor is floor(n / d); m fits 64 bits, and s >= 64
// leaves the high word of n·m shifted by s - 64.
class FloorDivider {
 public:
  explicit FloorDivider(uint64_t d = 2);
  uint64_t operator()(uint64_t n) const {
    return static_cast<uint64_t>((static_cast<unsigned __int128>(n) * m_) >> 64) >> shift_;
  }

 private:
  uint64_t m_;
  int shift_;  // s - 64
};

// The logical-to-device mapping of one DC state, for many points: exactly what ToDevice
// answers, without its 128-bit division where the extents allow. With the extents divided by
// their greatest common divisor (which leaves the quotient as it is) and a viewport extent
// below 2^29 in magnitude, the rounded quotient floor((2·a·ve + we) / (2·we)) of any
// |a| <= 2^31 keeps its numerator within 64 bits; a multiple of the divisor added to it makes
// it positive, so that it divides by multiplying.
class DeviceMapping {
 public:
  explicit DeviceMapping(const DCState& st);
  POINT operator()(long long x, long long y) const { return POINT{x_.Map(x), y_.Map(y)}; }
  // Maps n points and adds offset to each (a device frame's origin).
  void Map(const POINT* logical, size_t n, POINT offset, POINT* out) const;

 private:
  class Axis {
   public:
    Axis(LONG winOrg, LONG winExt, LONG vpOrg, LONG vpExt);
    bool Fast() const { return fast_; }
    LONG Map(long long v) const;
    // Map for an axis that is Fast().
    LONG MapFast(long long v) const;

   private:
    bool fast_;
    long long winOrg_, vpOrg_;
    LONG winExt_, vpExt_;
    long long twiceVp_ = 0, bias_ = 0, lift_ = 0;  // numerator 2·a·ve + we + lift·2·we
    FloorDivider div_;                             // by 2·we
  };
  Axis x_, y_;
};
POINT ToLogical(const DCState& st, long long x, long long y);
// Lengths along x and y (absolute), as pen widths and font sizes are mapped.
double ScaleX(const DCState& st);
int DeviceLengthX(const DCState& st, long long len);
int DeviceLengthY(const DCState& st, long long len);

// Clips a segment to the square [lo, hi]² in doubles (Liang–Barsky); false when nothing
// is left.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double lo, double hi);

// Colours.
inline uint32_t ToPixel(COLORREF c) {
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF FromPixel(uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}
inline uint32_t ApplyRop2(int rop, uint32_t pen, uint32_t dst) {
  unsigned idx = static_cast<unsigned>(rop - 1) & 15;
  uint32_t r = 0;
  if (idx & 1) r |= ~pen & ~dst;
  if (idx & 2) r |= ~pen & dst;
  if (idx & 4) r |= pen & ~dst;
  if (idx & 8) r |= pen & dst;
  return 0xFF000000u | (r & 0xFFFFFF);
}
inline uint32_t ApplyRop3(DWORD rop, uint32_t pat, uint32_t src, uint32_t dst) {
  unsigned idx = (rop >> 16) & 0xFF;
  uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(idx & (1u << i))) continue;
    r |= ((i & 4) ? pat : ~pat) & ((i & 2) ? src : ~src) & ((i & 1) ? dst : ~dst);
  }
  return 0xFF000000u | (r & 0xFFFFFF);
}
// Monochrome bitmaps keep only black and white.
inline uint32_t ToMono(uint32_t p) {
  unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return (r * 30 + g * 59 + b * 11) >= 12750 ? 0xFFFFFFFFu : 0xFF000000u;
}

// Text (text.cpp): what the state's font needs for measuring and drawing.
struct TextLayout;
std::u32string DecodeText(const char* text, int n, int charSet);

}  // namespace zu::gdi
