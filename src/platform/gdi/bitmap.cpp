// Bitmaps, device-independent bitmaps and blits.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/gdi/raster.h"
#include "platform/gdi/vector.h"

using namespace zu::gdi;

namespace {

// Creates bitmaps, converts them to and from device-independent pixel layouts, and blits them onto
// device contexts. DIB input passes through Describe, which validates the header and works out the
// layout, then ReadTable, which resolves the colour table, then DibPixel, which decodes single
// pixels; the order matters because the later steps read DibDesc fields set by the earlier ones.
// Pixels are held as 32-bit 0xFFRRGGBB words even in 1-bit bitmaps, so bpp says how a bitmap
// behaves, not how it is stored. StretchBlt and StretchDIBits map corners to surface coordinates
// and finish in Blit, unless the destination has a sink, which takes the logical arguments
// instead.
constexpr int kMaxSide = 32767;
// The side limit alone would admit 32767 × 32767, about 2^30 pixels, so the area is capped
// separately; 16384 × 16384 is exactly 2^28 and still passes.
constexpr long long kMaxPixels = 1ll << 28;

// Takes long long so the product cannot overflow: both sides are already known to be at most 32767
// when w * h is evaluated.
bool SizeOk(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

HBITMAP AddBitmap(std::shared_ptr<Bitmap> bm) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BITMAP;
  o->bitmap = std::move(bm);
  return Objects().Add(o);
}

// The pointer is borrowed from the object table's entry, and is null when the handle finds no
// object or one of another type.
Bitmap* BitmapOf(HBITMAP h) {
  GdiObject* o = Objects().Get(h);
  return o && o->type == OBJ_BITMAP ? o->bitmap.get() : nullptr;
}

// Whether bitmaps compatible with this DC are monochrome (a memory DC holding one).
bool MonoDC(const DC& dc) {
  return dc.kind == OBJ_MEMDC && dc.bitmap && dc.bitmap->bitmap && dc.bitmap->bitmap->bpp == 1;
}

// The default colour tables of 4- and 8-bit DIBs that we write.
const std::vector<uint32_t>& DefaultTable(int bpp) {
  // The tables are built once and returned by reference, so a caller that wants to change one must
  // copy it. Entries are 0xFFRRGGBB, the same form as bitmap pixels.
  static const std::vector<uint32_t> mono{0xFF000000u, 0xFFFFFFFFu};
  static const std::vector<uint32_t> vga = [] {
    static const uint8_t c[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                     {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                     {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                     {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    std::vector<uint32_t> t;
    for (auto& e : c) t.push_back(0xFF000000u | (e[0] << 16) | (e[1] << 8) | e[2]);
    return t;
  }();
  // 8 bits: a 6×6×6 colour cube and 40 greys between its own, every entry distinct.
  static const std::vector<uint32_t> t256 = [] {
    std::vector<uint32_t> t;
    // Blue varies fastest, so a cube colour sits at index 36r + 6g + b, and the steps of 51 reach
    // exactly 255 at 5.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b)
          t.push_back(0xFF000000u | ((r * 51) << 16) | ((g * 51) << 8) | (b * 51));
    for (unsigned i = 0; i < 40; ++i) {
      // The greys run from 8 to 242 in steps of 6. They are even, which rules out 51, 153 and 255,
      // and the sequence passes over 102 (98, 104) and 204 (200, 206), so no cube grey is
      // repeated.
      unsigned v = 8 + i * 6;
      t.push_back(0xFF000000u | (v << 16) | (v << 8) | v);
    }
    return t;
  }();
  // A depth other than 1 or 4 gets the 256-entry table.
  return bpp == 1 ? mono : bpp == 4 ? vga : t256;
}

// Linear search by squared RGB distance, ignoring alpha. The strict comparison below keeps the
// lowest index on a tie, and an empty table answers 0.
int Nearest(const std::vector<uint32_t>& table, uint32_t p) {
  int best = 0;
  long bestD = 1l << 40;
  for (size_t i = 0; i < table.size(); ++i) {
    long dr = long((table[i] >> 16) & 0xFF) - long((p >> 16) & 0xFF);
    long dg = long((table[i] >> 8) & 0xFF) - long((p >> 8) & 0xFF);
    long db = long(table[i] & 0xFF) - long(p & 0xFF);
    long d = dr * dr + dg * dg + db * db;
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(i);
      if (d == 0) break;
    }
  }
  return best;
}

// A DIB described by a BITMAPINFO (40-byte or larger header, or the 12-byte core header).
struct DibDesc {
  int width = 0, height = 0;  // height positive
  bool topDown = false;
  int bpp = 0;
  DWORD compression = BI_RGB;
  // Red, green and blue in that order; filled in only for BI_BITFIELDS.
  uint32_t masks[3] = {0, 0, 0};
  std::vector<uint32_t> table;
  // Bytes from one stored scan line to the next, padding included.
  size_t stride = 0;
  const uint8_t* colors = nullptr;  // where the colour table starts
  // Describe leaves this at 0 above 8 bits per pixel, which makes ReadTable produce an empty
  // table.
  int tableEntries = 0;
  bool core = false;
};

// Fills d from the header without copying the colour table: d.colors points into info, so info
// must stay alive until ReadTable has run. No length is passed, so the caller must guarantee that
// the header, and the masks of a 40-byte BI_BITFIELDS header, are readable.
bool Describe(const BITMAPINFO* info, DibDesc& d) {
  if (!info) return false;
  // Both header kinds begin with their size, so this field can be read before the kind is known.
  DWORD size = info->bmiHeader.biSize;
  const uint8_t* base = reinterpret_cast<const uint8_t*>(info);
  if (size == sizeof(BITMAPCOREHEADER)) {
    const auto* c = reinterpret_cast<const BITMAPCOREHEADER*>(info);
    // A core header has no compression or colour-count field, so the defaults stand: BI_RGB,
    // bottom-up, and an entry count of 0 that becomes the full table below.
    d.core = true;
    d.width = c->bcWidth;
    d.height = c->bcHeight;
    d.bpp = c->bcBitCount;
    d.colors = base + size;
  } else if (size >= sizeof(BITMAPINFOHEADER) && size <= 1024) {
    const BITMAPINFOHEADER& h = info->bmiHeader;
    d.width = h.biWidth;
    d.topDown = h.biHeight < 0;
    // Widened before negating, because the smallest 32-bit height has no positive counterpart in
    // 32 bits.
    long long hh = h.biHeight;
    d.height = static_cast<int>(hh < 0 ? -hh : hh);
    d.bpp = h.biBitCount;
    d.compression = h.biCompression;
    d.colors = base + size;
    if (h.biCompression == BI_BITFIELDS) {
      // The masks follow a 40-byte header, and sit inside the longer headers at offset 40.
      if (size == sizeof(BITMAPINFOHEADER)) {
        std::memcpy(d.masks, base + size, 12);
        // With a 40-byte header the masks lie between header and colour table, so the table starts
        // 12 bytes later. Longer headers contain the masks, and their table still starts right
        // after the header.
        d.colors += 12;
      } else if (size >= sizeof(BITMAPINFOHEADER) + 12) {
        std::memcpy(d.masks, base + sizeof(BITMAPINFOHEADER), 12);
      } else {
        return false;
      }
    }
    // A count too large for int turns negative here and is replaced by the full table size below.
    d.tableEntries = static_cast<int>(h.biClrUsed);
  } else {
    return false;
  }
  if (d.width <= 0 || d.height <= 0 || !SizeOk(d.width, d.height)) return false;
  switch (d.bpp) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  if (d.compression == BI_RLE8 || d.compression == BI_RLE4) {
    ZU_NOT_BUILT("run-length encoded DIBs");
    return false;
  }
  // Bit fields make sense only where a pixel is a whole 16- or 32-bit word to be masked.
  if (d.compression != BI_RGB && !(d.compression == BI_BITFIELDS && (d.bpp == 16 || d.bpp == 32)))
    return false;
  if (d.bpp <= 8) {
    int maxEntries = 1 << d.bpp;
    // Zero means a full table, and an excessive count is cut to what the depth can index: at 4
    // bits, both 0 and 20 become 16.
    if (d.tableEntries <= 0 || d.tableEntries > maxEntries) d.tableEntries = maxEntries;
  } else {
    d.tableEntries = 0;
  }
  // Rows are padded to 32 bits. Five pixels at 24 bits are 120 bits; (120 + 31) / 32 = 4 words, so
  // 16 bytes for 15 bytes of pixels.
  d.stride = ((static_cast<size_t>(d.width) * d.bpp + 31) / 32) * 4;
  return true;
}

void ReadTable(DibDesc& d, UINT usage, const DC* dc) {
  // Starting from opaque black gives a defined colour to palette indices that turn out to be
  // beyond the palette.
  d.table.assign(static_cast<size_t>(d.tableEntries), 0xFF000000u);
  for (int i = 0; i < d.tableEntries; ++i) {
    // With DIB_PAL_COLORS the table holds 16-bit indices rather than colours. They are looked up
    // in the DC's selected palette, or in the stock default palette when there is no DC.
    if (usage == DIB_PAL_COLORS) {
      uint16_t idx;
      // Copied bytewise because a packed table need not be aligned for a 16-bit read.
      std::memcpy(&idx, d.colors + i * 2, 2);
      // Held in a local so that the reference outlives the raw pointer taken from it on the next
      // line.
      ObjectRef fallback = dc ? nullptr : Stock(DEFAULT_PALETTE);
      const GdiObject* pal = dc ? dc->st.palette.get() : fallback.get();
      if (pal && idx < pal->palette.size()) {
        const auto& e = pal->palette[idx];
        d.table[i] = 0xFF000000u | (e.peRed << 16) | (e.peGreen << 8) | e.peBlue;
      }
    } else {
      // Core tables use 3-byte entries and the others 4-byte ones; both store blue first, hence
      // the reversed indices when the pixel is assembled.
      const uint8_t* q = d.colors + i * (d.core ? 3 : 4);
      d.table[i] = 0xFF000000u | (q[2] << 16) | (q[1] << 8) | q[0];
    }
  }
}

// The zero test is needed because __builtin_ctz(0) is undefined.
int MaskShift(uint32_t m) { return m ? __builtin_ctz(m) : 0; }
// Moves the masked field down to bit 0 and scales it to 0..255 with rounding. For a 5-bit field
// holding 16, (16 * 255 + 15) / 31 = 132, and a full field of 31 gives exactly 255. An absent mask
// yields 0.
uint32_t MaskValue(uint32_t v, uint32_t m) {
  if (!m) return 0;
  uint32_t x = (v & m) >> MaskShift(m);
  uint32_t max = m >> MaskShift(m);
  return max ? (x * 255 + max / 2) / max : 0;
}

// Pixel x of a DIB scan line.
uint32_t DibPixel(const DibDesc& d, const uint8_t* line, int x) {
  auto fromTable = [&](unsigned i) {
    // A table may be shorter than the depth allows: with 10 entries at 8 bits, a pixel value of
    // 200 comes out black instead of reading past the end.
    return i < d.table.size() ? d.table[i] : 0xFF000000u;
  };
  switch (d.bpp) {
    // The leftmost pixel is the high bit of its byte: x = 10 reads byte 1, shifted right by 5.
    case 1: return fromTable((line[x >> 3] >> (7 - (x & 7))) & 1);
    // Even x takes the high half of the byte, odd x the low half.
    case 4: return fromTable((line[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
    case 8: return fromTable(line[x]);
    case 16: {
      uint16_t v;
      std::memcpy(&v, line + x * 2, 2);
      // Without bit fields a 16-bit pixel is 5-5-5, with red in the high bits and the top bit
      // unused.
      uint32_t rm = 0x7C00, gm = 0x03E0, bm = 0x001F;
      if (d.compression == BI_BITFIELDS) {
        rm = d.masks[0];
        gm = d.masks[1];
        bm = d.masks[2];
      }
      return 0xFF000000u | (MaskValue(v, rm) << 16) | (MaskValue(v, gm) << 8) | MaskValue(v, bm);
    }
    case 24: {
      const uint8_t* q = line + x * 3;
      return 0xFF000000u | (q[2] << 16) | (q[1] << 8) | q[0];
    }
    default: {
      uint32_t v;
      std::memcpy(&v, line + x * 4, 4);
      if (d.compression == BI_BITFIELDS)
        return 0xFF000000u | (MaskValue(v, d.masks[0]) << 16) | (MaskValue(v, d.masks[1]) << 8) |
               MaskValue(v, d.masks[2]);
      // The fourth byte is dropped and replaced by full alpha, so 32-bit input cannot bring
      // transparency into a bitmap.
      return 0xFF000000u | (v & 0xFFFFFF);
    }
  }
}

// Copies DIB scan lines [start, start+lines) (counted from the DIB's first stored line) into
// the bitmap; answers the lines copied.
int DibToBitmap(Bitmap& bm, const DibDesc& d, const uint8_t* bits, UINT start, UINT lines) {
  // bits must point at line start, not at the DIB's first line, since the offset below is computed
  // from i alone. This early return also keeps the subtraction on the next line from wrapping.
  if (start >= static_cast<UINT>(d.height)) return 0;
  UINT n = std::min<UINT>(lines, static_cast<UINT>(d.height) - start);
  // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards;
  // otherwise pending drawing or cached copies could disagree with the memory.
  cairo_surface_flush(bm.surface);
  for (UINT i = 0; i < n; ++i) {
    int stored = static_cast<int>(start + i);
    int y = d.topDown ? stored : d.height - 1 - stored;  // row in top-down order
    if (y < 0 || y >= bm.height) continue;
    const uint8_t* line = bits + static_cast<size_t>(i) * d.stride;
    uint32_t* row = bm.Row(y);
    // Widths are cropped, not scaled; columns of a wider bitmap beyond the DIB keep their old
    // pixels.
    int w = std::min(d.width, bm.width);
    for (int x = 0; x < w; ++x) {
      uint32_t p = DibPixel(d, line, x);
      row[x] = bm.bpp == 1 ? ToMono(p) : p;
    }
  }
  cairo_surface_mark_dirty(bm.surface);
  return static_cast<int>(n);
}

// The result is top-down whatever the DIB's orientation, so callers must convert bottom-up source
// coordinates themselves.
std::shared_ptr<Bitmap> DibToNewBitmap(const DibDesc& d, const uint8_t* bits) {
  auto bm = std::make_shared<Bitmap>(d.width, d.height, 32);
  DibToBitmap(*bm, d, bits, 0, static_cast<UINT>(d.height));
  return bm;
}

// ---- blits ----

struct Source {
  // Both pointers are borrowed and must outlive the blit. When pix is set it takes precedence over
  // surf.
  const Bitmap* pix = nullptr;     // pixels, when the source is a bitmap
  cairo_surface_t* surf = nullptr;  // or a surface
  bool mono = false;
  uint32_t bk = 0xFFFFFFFFu;  // the source DC's background, for colour-to-mono
  int width() const { return pix ? pix->width : cairo_image_surface_get_width(surf); }
  int height() const { return pix ? pix->height : cairo_image_surface_get_height(surf); }
};

// Bits 16 to 23 of the code are a truth table indexed by pattern, source and destination, in which
// bits 2, 3, 6 and 7 are the cases with the source bit set. The source matters if they differ from
// bits 0, 1, 4 and 5. SRCCOPY, 0xCC, compares 0x33 with 0x00 and needs one; PATCOPY, 0xF0,
// compares 0x30 with 0x30 and does not.
bool RopUsesSource(DWORD rop) {
  unsigned idx = (rop >> 16) & 0xFF;
  return ((idx >> 2) & 0x33) != (idx & 0x33);
}

// Copies source device rectangle s0..s1 (surface coordinates, any orientation) onto
// destination device rectangle d0..d1 with nearest-pixel stretching and a ternary raster op.
BOOL Blit(DC& dst, POINT d0, POINT d1, const Source* src, double s0x, double s0y, double s1x,
          double s1y, DWORD rop) {
  // Bitmaps reach a vector target as the pixels of its page.
  cairo_surface_t* ds = dst.RasterForRead();
  if (!ds) return dst.infoOnly ? FALSE : TRUE;
  // The corners may come in either order when an axis is mirrored. The box is sorted for clipping,
  // while d0 and d1 keep their order to drive the source mapping.
  RECT box{std::min(d0.x, d1.x), std::min(d0.y, d1.y), std::max(d0.x, d1.x), std::max(d0.y, d1.y)};
  // Besides saving work, this guarantees that dw and dh are nonzero where they are used as
  // divisors below.
  if (box.right == box.left || box.bottom == box.top) return TRUE;
  // The pixel loops do no bounds check of their own on the destination, so the clip has to lie
  // within its surface.
  Region clip = Region::Combine(dst.ClipSurface(),
                                Region::FromRect(box.left, box.top, box.right, box.bottom),
                                Region::Op::And);
  if (clip.Empty()) return TRUE;
  BrushPaint bp = BrushFor(dst, dst.st.brush.get());
  bp.opaque = true;
  bool dmono = MonoDC(dst);
  // These come from the destination DC and colour a monochrome source; the opposite conversion
  // uses the source DC's background in src->bk.
  uint32_t text = ToPixel(dst.st.textColor), bk = ToPixel(dst.st.bkColor);

  // Snapshot the source rows when source and destination share pixels.
  std::vector<uint32_t> copy;
  const uint8_t* sdata = nullptr;
  size_t sstride = 0;
  int sw = 0, sh = 0;
  if (src) {
    cairo_surface_t* ss = src->pix ? src->pix->surface : src->surf;
    cairo_surface_flush(ss);
    sdata = cairo_image_surface_get_data(ss);
    sstride = static_cast<size_t>(cairo_image_surface_get_stride(ss));
    sw = src->width();
    sh = src->height();
    // The loop writes in place, so without a copy a shift to the right by one pixel would read
    // pixels it had just overwritten and smear the first column.
    if (ss == ds) {
      copy.resize(static_cast<size_t>(sw) * sh);
      for (int y = 0; y < sh; ++y)
        std::memcpy(&copy[static_cast<size_t>(y) * sw], sdata + y * sstride, sizeof(uint32_t) * sw);
      sdata = reinterpret_cast<const uint8_t*>(copy.data());
      // The snapshot has no row padding, so its stride is the bare width and differs from the
      // surface's.
      sstride = sizeof(uint32_t) * sw;
    }
  }
  cairo_surface_flush(ds);
  unsigned char* data = cairo_image_surface_get_data(ds);
  int stride = cairo_image_surface_get_stride(ds);
  // These keep their sign. On a mirrored axis both the numerator and the divisor are negative, so
  // the fraction still runs from 0 to 1 from d0 towards d1.
  double dw = static_cast<double>(d1.x) - d0.x, dh = static_cast<double>(d1.y) - d0.y;
  // Averaging applies when at least one axis shrinks and both ends are colour; monochrome pixels
  // stand for text and background colours and are not blended.
  const bool average = src && !src->mono && !dmono && dst.st.stretchMode == HALFTONE &&
                       (std::fabs(s1x - s0x) > std::fabs(dw) || std::fabs(s1y - s0y) > std::fabs(dh));
  for (const auto& band : clip.Bands())
    for (int y = band.y0; y < band.y1; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      // Sampling at the pixel centre keeps mirrored and scaled copies symmetric. Shrinking 8
      // source pixels to 4, pixel 1 gives 1.5 / 4 * 8 = 3.
      double fy = (y + 0.5 - d0.y) / dh;
      // Uses floor because plain truncation would turn -0.5 into row 0 and draw an edge pixel that
      // lies outside the source.
      long sy = static_cast<long>(std::floor(s0y + fy * (s1y - s0y)));
      for (const auto& sp : band.spans)
        for (int x = sp.x0; x < sp.x1; ++x) {
          uint32_t s = 0;
          if (src && average) {
            // HALFTONE when shrinking: the mean of the source pixels under this one.
            double ax = s0x + (x - d0.x) / dw * (s1x - s0x), bx = s0x + (x + 1 - d0.x) / dw * (s1x - s0x);
            double ay = s0y + (y - d0.y) / dh * (s1y - s0y), by = s0y + (y + 1 - d0.y) / dh * (s1y - s0y);
            // ax and bx are the source positions of this pixel's two edges, swapped when mirrored,
            // hence the min and max. Shrinking 8 to 4, pixel 1 spans 2 to 4 and so averages
            // columns 2 and 3.
            long x0 = std::max(0l, static_cast<long>(std::floor(std::min(ax, bx))));
            long x1 = std::min<long>(sw, static_cast<long>(std::ceil(std::max(ax, bx))));
            long y0 = std::max(0l, static_cast<long>(std::floor(std::min(ay, by))));
            long y1 = std::min<long>(sh, static_cast<long>(std::ceil(std::max(ay, by))));
            // Nothing of the source lies under this pixel, so the destination is left as it was.
            // It also ensures at least one sample, so n is not zero in the division.
            if (x0 >= x1 || y0 >= y1) continue;
            // Strong reductions are sampled rather than summed in full, with at most 31 samples
            // per axis: a span of 31 steps by 1, a span of 100 steps by 6 and takes 17.
            long stepX = std::max(1l, (x1 - x0) / 16), stepY = std::max(1l, (y1 - y0) / 16);
            unsigned long r = 0, g = 0, b = 0, n = 0;
            for (long yy = y0; yy < y1; yy += stepY) {
              const uint32_t* srow = reinterpret_cast<const uint32_t*>(sdata + yy * sstride);
              for (long xx = x0; xx < x1; xx += stepX, ++n) {
                r += (srow[xx] >> 16) & 0xFF;
                g += (srow[xx] >> 8) & 0xFF;
                b += srow[xx] & 0xFF;
              }
            }
            // Adding n / 2 before dividing rounds to the nearest value instead of darkening the
            // result.
            s = 0xFF000000u | ((r + n / 2) / n << 16) | ((g + n / 2) / n << 8) | ((b + n / 2) / n);
          } else if (src) {
            double fx = (x + 0.5 - d0.x) / dw;
            long sx = static_cast<long>(std::floor(s0x + fx * (s1x - s0x)));
            // Destination pixels that map outside the source are skipped, not filled.
            if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) continue;
            s = reinterpret_cast<const uint32_t*>(sdata + sy * sstride)[sx];
            // Between depths, the raster operation works on converted colours. A mono source
            // becomes the destination's text and background colours; a colour source on a mono
            // target becomes white where it equals the source DC's background and black elsewhere.
            if (src->mono && !dmono)
              s = (s & 0xFFFFFF) ? bk : text;  // white takes the background colour
            else if (!src->mono && dmono)
              s = ((s & 0xFFFFFF) == (src->bk & 0xFFFFFF)) ? 0xFFFFFFFFu : 0xFF000000u;
          }
          uint32_t pat = 0;
          bp.At(x, y, pat);
          // The plain copy bypasses the general raster operation, and forces alpha so that the
          // stored pixel stays opaque.
          uint32_t v = rop == SRCCOPY ? (s | 0xFF000000u) : ApplyRop3(rop, pat, s, row[x]);
          row[x] = dmono ? ToMono(v) : v;
        }
    }
  cairo_surface_mark_dirty(ds);
  // Bitmaps reach a vector target as the image the page now shows over the box.
  VectorPixels(dst, box);
  return TRUE;
}

// Takes long long so callers can pass x + w without overflowing int. The result is in surface
// pixels, after the DC's logical mapping and its surface offset.
POINT DevPt(const DC& dc, long long x, long long y) {
  POINT p = ToDevice(dc.st, x, y);
  return POINT{dc.SurfX(p.x), dc.SurfY(p.y)};
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Guard<HBITMAP>(0, [&]() -> HBITMAP {
    // A zero side is not an error: it yields a 1 × 1 monochrome bitmap. This must come before
    // SizeOk, which would refuse it.
    if (width == 0 || height == 0) return AddBitmap(std::make_shared<Bitmap>(1, 1, 1));
    if (!SizeOk(width, height) || planes != 1) return 0;
    UINT bpp = bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return 0;
    // Colour depths other than 1 are widened to 32 on entry, so the requested depth matters only
    // for decoding bits.
    auto bm = std::make_shared<Bitmap>(width, height, bpp == 1 ? 1 : 32);
    if (bits) {
      // Device-dependent rows: top-down, each padded to a 16-bit boundary.
      size_t stride = ((static_cast<size_t>(width) * bpp + 15) / 16) * 2;
      const auto* src = static_cast<const uint8_t*>(bits);
      // Filled in by hand so that DibPixel can be reused. Compression stays BI_RGB, so 16-bit
      // input is read as 5-5-5. A 1-bit row 10 pixels wide takes 2 bytes here, where a DIB row
      // would take 4.
      DibDesc d;
      d.width = width;
      d.height = height;
      d.bpp = static_cast<int>(bpp);
      d.stride = stride;
      d.table = DefaultTable(bpp <= 8 ? static_cast<int>(bpp) : 8);
      if (bpp == 1) d.table = DefaultTable(1);
      cairo_surface_flush(bm->surface);
      for (int y = 0; y < height; ++y) {
        uint32_t* row = bm->Row(y);
        // No ToMono is needed for 1-bit input, because its table contains just black and white.
        for (int x = 0; x < width; ++x) row[x] = DibPixel(d, src + y * stride, x);
      }
      cairo_surface_mark_dirty(bm->surface);
    }
    return AddBitmap(bm);
  });
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  return Guard<HBITMAP>(0, [&]() -> HBITMAP {
    DC* dc = GetDCPtr(hdc);
    // Negative sizes are refused before the zero test, so they do not produce the 1 × 1 bitmap.
    if (!dc || width < 0 || height < 0) return 0;
    if (width == 0 || height == 0) return AddBitmap(std::make_shared<Bitmap>(1, 1, 1));
    if (!SizeOk(width, height)) return 0;
    // As on Windows, a memory DC that holds a monochrome bitmap makes monochrome ones.
    return AddBitmap(std::make_shared<Bitmap>(width, height, MonoDC(*dc) ? 1 : 32));
  });
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  return Guard<HBITMAP>(0, [&]() -> HBITMAP {
    DC* dc = GetDCPtr(hdc);
    // A null hdc is accepted and leads to a monochrome bitmap below, but a non-null handle that
    // finds no DC is an error.
    if (!header || (hdc && !dc)) return 0;
    int w, h;
    if (header->biSize == sizeof(BITMAPCOREHEADER)) {
      const auto* c = reinterpret_cast<const BITMAPCOREHEADER*>(header);
      w = c->bcWidth;
      h = c->bcHeight;
    } else if (header->biSize >= sizeof(BITMAPINFOHEADER)) {
      w = header->biWidth;
      long long hh = header->biHeight;
      h = static_cast<int>(hh < 0 ? -hh : hh);
    } else {
      return 0;
    }
    // The bitmap's size comes from header, while bits is laid out according to info. The two may
    // differ, in which case DibToBitmap crops or leaves a remainder.
    if (!SizeOk(w, h)) return 0;
    bool mono = !dc || MonoDC(*dc);
    auto bm = std::make_shared<Bitmap>(w, h, mono ? 1 : 32);
    if ((init & CBM_INIT) && bits) {
      DibDesc d;
      // Failing here discards the new bitmap before it has been given a handle.
      if (!Describe(info, d)) return 0;
      ReadTable(d, usage, dc);
      DibToBitmap(*bm, d, static_cast<const uint8_t*>(bits), 0, static_cast<UINT>(d.height));
    }
    return AddBitmap(bm);
  });
}

int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage) {
  return Guard<int>(0, [&]() -> int {
    // The DC serves only to look up DIB_PAL_COLORS indices, so a null one is acceptable and falls
    // back to the default palette.
    DC* dc = GetDCPtr(hdc);
    Bitmap* bm = BitmapOf(bitmap);
    DibDesc d;
    if (!bm || !bits || !Describe(info, d)) return 0;
    ReadTable(d, usage, dc);
    return DibToBitmap(*bm, d, static_cast<const uint8_t*>(bits), start, lines);
  });
}

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info,
              UINT usage) {
  return Guard<int>(0, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    Bitmap* bm = BitmapOf(bitmap);
    if (!dc || !bm || !info) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER)) {
      ZU_NOT_BUILT("GetDIBits with a core header");
      return 0;
    }
    // A zero bit count is a query: the header is filled in, bits is ignored and no colour table is
    // written. The depth reported is the bitmap's own.
    if (h.biBitCount == 0) {
      // Only the header: the bitmap's own format.
      h.biWidth = bm->width;
      h.biHeight = bm->height;
      h.biPlanes = 1;
      h.biBitCount = static_cast<WORD>(bm->bpp);
      h.biCompression = BI_RGB;
      h.biSizeImage = static_cast<DWORD>(((static_cast<size_t>(bm->width) * bm->bpp + 31) / 32) * 4 *
                                         bm->height);
      h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
      h.biClrUsed = h.biClrImportant = 0;
      return bm->height;
    }
    int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return 0;
    if (h.biCompression != BI_RGB) {
      ZU_NOT_BUILT("GetDIBits with compression or bit fields");
      return 0;
    }
    // The sign of biHeight is the one part of the caller's geometry that is kept, as it chooses
    // the row order; the dimensions are overwritten with the bitmap's.
    bool topDown = h.biHeight < 0;
    h.biWidth = bm->width;
    h.biHeight = topDown ? -bm->height : bm->height;
    h.biPlanes = 1;
    size_t stride = ((static_cast<size_t>(bm->width) * bpp + 31) / 32) * 4;
    h.biSizeImage = static_cast<DWORD>(stride * bm->height);
    // Zero announces a full table, matching the 2, 16 or 256 entries of DefaultTable. The caller's
    // BITMAPINFO must have room for that many after the header.
    h.biClrUsed = 0;
    h.biClrImportant = 0;
    std::vector<uint32_t> table;
    if (bpp <= 8) {
      table = DefaultTable(bpp);
      if (usage == DIB_RGB_COLORS)
        for (size_t i = 0; i < table.size(); ++i) {
          RGBQUAD q{static_cast<BYTE>(table[i] & 0xFF), static_cast<BYTE>((table[i] >> 8) & 0xFF),
                    static_cast<BYTE>((table[i] >> 16) & 0xFF), 0};
          std::memcpy(reinterpret_cast<uint8_t*>(info) + h.biSize + i * 4, &q, 4);
        }
    }
    if (!bits) return bm->height;  // header and colour table only
    if (start >= static_cast<UINT>(bm->height)) return 0;
    // Clamping against the remaining rows, instead of adding start and lines, avoids unsigned
    // wraparound. The output begins at line start, so bits needs room for n strides only.
    UINT n = std::min<UINT>(lines, static_cast<UINT>(bm->height) - start);
    auto* out = static_cast<uint8_t*>(bits);
    // Remembers the index found for each colour, since Nearest may scan 256 entries per lookup and
    // images tend to repeat colours. It is shared by all rows of the call.
    std::unordered_map<uint32_t, int> cache;
    cairo_surface_flush(bm->surface);
    for (UINT i = 0; i < n; ++i) {
      int stored = static_cast<int>(start + i);
      int y = topDown ? stored : bm->height - 1 - stored;
      const uint32_t* row = bm->Row(y);
      uint8_t* line = out + static_cast<size_t>(i) * stride;
      if (bpp == 24) {
        // The depth every output file takes, in one pass over the row: four pixels as twelve
        // bytes in two stores, then the rest byte by byte.
        uint8_t* o = line;
        const int width = bm->width;
        int x = 0;
        for (; x + 4 <= width; x += 4, o += 12) {
          const uint64_t p0 = row[x], p1 = row[x + 1], p2 = row[x + 2];
          const uint32_t p3 = row[x + 3];
          // Relies on little-endian stores. The first 8 bytes hold pixels 0 and 1 plus blue and
          // green of pixel 2; the last 4 hold red of pixel 2 and then pixel 3, whose alpha is
          // shifted out.
          const uint64_t low = (p0 & 0xFFFFFFu) | (p1 & 0xFFFFFFu) << 24 | (p2 & 0xFFFFu) << 48;
          const uint32_t high = static_cast<uint32_t>((p2 >> 16) & 0xFFu) | (p3 << 8);
          std::memcpy(o, &low, sizeof low);
          std::memcpy(o + 8, &high, sizeof high);
        }
        for (; x < width; ++x, o += 3) {
          const uint32_t p = row[x];
          o[0] = static_cast<uint8_t>(p);
          o[1] = static_cast<uint8_t>(p >> 8);
          o[2] = static_cast<uint8_t>(p >> 16);
        }
        // Clears the row padding, for example 16 - 15 = 1 byte at width 5. This branch leaves
        // before the general clearing below.
        std::memset(o, 0, stride - static_cast<size_t>(bm->width) * 3);
        continue;
      }
      // Must precede the pixel loop: 1- and 4-bit pixels are OR-ed into their bytes, so leftovers
      // in the caller's buffer would show through.
      std::memset(line, 0, stride);
      for (int x = 0; x < bm->width; ++x) {
        // Giving the key a fixed alpha keeps one cache entry per visible colour.
        uint32_t p = row[x] | 0xFF000000u;
        switch (bpp) {
          case 1:
          case 4:
          case 8: {
            int idx;
            if (bpp == 1) {
              // One-bit output is decided by ToMono rather than by table distance, the same rule
              // DibToBitmap applies when storing into a mono bitmap.
              idx = (ToMono(p) & 0xFFFFFF) ? 1 : 0;
            } else {
              auto it = cache.find(p);
              idx = it != cache.end() ? it->second : (cache[p] = Nearest(table, p));
            }
            if (bpp == 1)
              line[x >> 3] |= static_cast<uint8_t>(idx << (7 - (x & 7)));
            else if (bpp == 4)
              line[x >> 1] |= static_cast<uint8_t>(idx << ((x & 1) ? 0 : 4));
            else
              line[x] = static_cast<uint8_t>(idx);
            break;
          }
          case 16: {
            // Keeps the top five bits of each channel. A value of 128 becomes 16, which DibPixel
            // would later expand to 132, so the round trip is not exact.
            uint16_t v = static_cast<uint16_t>((((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) |
                                               ((p >> 3) & 31));
            std::memcpy(line + x * 2, &v, 2);
            break;
          }
          case 24:
            line[x * 3] = p & 0xFF;
            line[x * 3 + 1] = (p >> 8) & 0xFF;
            line[x * 3 + 2] = (p >> 16) & 0xFF;
            break;
          default: {
            uint32_t v = p & 0xFFFFFF;
            std::memcpy(line + x * 4, &v, 4);
          }
        }
      }
    }
    return static_cast<int>(n);
  });
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits) {
  return Guard<LONG>(0, [&]() -> LONG {
    Bitmap* bm = BitmapOf(bitmap);
    if (!bm || size < 0) return 0;
    // Rows are padded to 16 bits, not to 32 as in a DIB, and run top-down, matching the layout
    // CreateBitmap reads.
    size_t stride = ((static_cast<size_t>(bm->width) * bm->bpp + 15) / 16) * 2;
    size_t total = stride * bm->height;
    // A null buffer asks for the size in bytes, and the size argument is then not used as a limit.
    if (!bits) return static_cast<LONG>(total);
    size_t want = std::min(total, static_cast<size_t>(size));
    // The full image is built first, so that a smaller size can cut it at an arbitrary byte, even
    // in the middle of a row.
    std::vector<uint8_t> buf(total, 0);
    cairo_surface_flush(bm->surface);
    for (int y = 0; y < bm->height; ++y) {
      const uint32_t* row = bm->Row(y);
      uint8_t* line = buf.data() + y * stride;
      for (int x = 0; x < bm->width; ++x) {
        if (bm->bpp == 1) {
          if (row[x] & 0xFFFFFF) line[x >> 3] |= static_cast<uint8_t>(1 << (7 - (x & 7)));
        } else {
          uint32_t v = row[x] & 0xFFFFFF;
          std::memcpy(line + x * 4, &v, 4);
        }
      }
    }
    std::memcpy(bits, buf.data(), want);
    return static_cast<LONG>(want);
  });
}

BOOL StretchBlt(HDC hdst, int x, int y, int w, int h, HDC hsrc, int xs, int ys, int ws, int hs,
                DWORD rop) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dst = GetDCPtr(hdst);
    if (!dst) return FALSE;
    bool needSrc = RopUsesSource(rop);
    // An operation that ignores the source, such as PATCOPY, does not look at hsrc, so a null one
    // is fine there.
    DC* src = needSrc ? GetDCPtr(hsrc) : nullptr;
    if (needSrc && (!src || src->sink)) return FALSE;
    // The sink gets the untouched logical arguments and does its own mapping, so this has to come
    // before the conversion to surface coordinates.
    if (dst->sink) return dst->sink->StretchBlt(x, y, w, h, hsrc, xs, ys, ws, hs, rop);
    // Mapping both corners instead of the size lets the DC's scale and a negative w or h show up
    // as the order of the points, which Blit reads as mirroring.
    POINT d0 = DevPt(*dst, x, y), d1 = DevPt(*dst, 0ll + x + w, 0ll + y + h);
    if (!needSrc) return Blit(*dst, d0, d1, nullptr, 0, 0, 0, 0, rop);
    Source s;
    // A memory DC is read through its selected bitmap, which also tells whether the source is
    // monochrome; other DCs are read through their raster surface and count as colour.
    if (src->kind == OBJ_MEMDC) {
      s.pix = src->bitmap ? src->bitmap->bitmap.get() : nullptr;
      if (!s.pix) return FALSE;
      s.mono = s.pix->bpp == 1;
    } else {
      s.surf = src->RasterForRead();
      if (!s.surf) return FALSE;
    }
    s.bk = ToPixel(src->st.bkColor);
    // The source rectangle goes through the source DC's own mapping.
    POINT s0 = DevPt(*src, xs, ys), s1 = DevPt(*src, 0ll + xs + ws, 0ll + ys + hs);
    return Blit(*dst, d0, d1, &s, s0.x, s0.y, s1.x, s1.y, rop);
  });
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xs, int ys, DWORD rop) {
  // The sizes match in logical units only, so the copy still stretches when the two DCs have
  // different mappings.
  return StretchBlt(dst, x, y, w, h, src, xs, ys, w, h, rop);
}

int StretchDIBits(HDC hdc, int x, int y, int w, int h, int xs, int ys, int ws, int hs,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  return Guard<int>(0, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return 0;
    bool needSrc = RopUsesSource(rop);
    DibDesc d;
    // For an operation without a source neither bits nor info is examined, and d stays at its
    // defaults.
    if (needSrc && (!bits || !Describe(info, d))) return 0;
    if (dc->sink) return dc->sink->StretchDIBits(x, y, w, h, xs, ys, ws, hs, bits, info, usage, rop);
    POINT d0 = DevPt(*dc, x, y), d1 = DevPt(*dc, 0ll + x + w, 0ll + y + h);
    if (!needSrc) return Blit(*dc, d0, d1, nullptr, 0, 0, 0, 0, rop) ? hs : 0;
    ReadTable(d, usage, dc);
    // The entire DIB is decoded even for a small source rectangle. bm owns the pixels that s.pix
    // borrows, so it must live until Blit returns.
    auto bm = DibToNewBitmap(d, static_cast<const uint8_t*>(bits));
    Source s;
    // s.mono stays false even for a 1-bit DIB, so its own colour table is used and not the DC's
    // text and background colours.
    s.pix = bm.get();
    // A bottom-up DIB counts its source rectangle from the lower-left corner; the decoded
    // copy is top-down.
    double top = d.topDown ? ys : d.height - ys - hs;
    // For a bottom-up DIB of height 100 with ys = 10 and hs = 20, top is 70 and rows 70 to 90 of
    // the decoded copy are used.
    BOOL ok = Blit(*dc, d0, d1, &s, xs, top, xs + ws, top + hs, rop);
    return ok ? hs : 0;
  });
}

HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage) {
  return Guard<HBRUSH>(0, [&]() -> HBRUSH {
    if (!packedDib) return 0;
    const auto* info = static_cast<const BITMAPINFO*>(packedDib);
    DibDesc d;
    if (!Describe(info, d)) return 0;
    // No DC is involved in creating a brush, so DIB_PAL_COLORS indices are resolved through the
    // stock default palette.
    ReadTable(d, usage, nullptr);
    size_t entry = usage == DIB_PAL_COLORS ? 2 : d.core ? 3 : 4;
    // In a packed DIB the pixels follow the colour table directly, so the entry size must agree
    // with the one ReadTable used.
    const uint8_t* bits = d.colors + static_cast<size_t>(d.tableEntries) * entry;
    // Only a table of black followed by white makes a monochrome pattern. Other two-colour tables
    // are kept at 32 bits, because a mono bitmap could not hold their colours.
    bool mono = d.bpp == 1 && d.table.size() == 2 && (d.table[0] & 0xFFFFFF) == 0 &&
                (d.table[1] & 0xFFFFFF) == 0xFFFFFF;
    auto bm = std::make_shared<Bitmap>(d.width, d.height, mono ? 1 : 32);
    DibToBitmap(*bm, d, bits, 0, static_cast<UINT>(d.height));
    auto o = std::make_shared<GdiObject>();
    o->type = OBJ_BRUSH;
    // The LOGBRUSH records the address passed in, while the pixels are decoded into pattern, a
    // bitmap the brush object shares ownership of.
    o->brush = LOGBRUSH{BS_DIBPATTERNPT, static_cast<COLORREF>(usage), reinterpret_cast<UINT_PTR>(packedDib)};
    o->pattern = bm;
    return Objects().Add(o);
  });
}

std::vector<uint8_t> zu::gdi::BrushPatternDib(HBRUSH brush) {
  try {
    GdiObject* o = Objects().Get(brush);
    // An empty vector covers a handle that is not a brush as well as a brush without a pattern.
    if (!o || o->type != OBJ_BRUSH || !o->pattern) return {};
    const Bitmap& bm = *o->pattern;
    // Colour patterns are written at 24 bits, which needs no colour table; mono ones keep 1 bit
    // and carry two 4-byte entries.
    int bpp = bm.bpp == 1 ? 1 : 24;
    size_t stride = ((static_cast<size_t>(bm.width) * bpp + 31) / 32) * 4;
    size_t table = bpp == 1 ? 8 : 0;
    // The zero fill is relied on below: it supplies the black table entry, the row padding and the
    // clear bits that the 1-bit branch ORs into.
    std::vector<uint8_t> out(sizeof(BITMAPINFOHEADER) + table + stride * bm.height, 0);
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = bm.width;
    h.biHeight = bm.height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bpp);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(stride * bm.height);
    std::memcpy(out.data(), &h, sizeof h);
    uint8_t* p = out.data() + sizeof h;
    if (bpp == 1) {
      const uint8_t white[4] = {255, 255, 255, 0};
      std::memcpy(p + 4, white, 4);  // entry 0 stays black
    }
    p += table;
    cairo_surface_flush(bm.surface);
    for (int y = 0; y < bm.height; ++y) {
      const uint32_t* row = bm.Row(bm.height - 1 - y);  // bottom-up
      uint8_t* line = p + static_cast<size_t>(y) * stride;
      for (int x = 0; x < bm.width; ++x) {
        uint32_t px = row[x];
        if (bpp == 1) {
          if (px & 0xFFFFFF) line[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
        } else {
          line[x * 3] = px & 0xFF;
          line[x * 3 + 1] = (px >> 8) & 0xFF;
          line[x * 3 + 2] = (px >> 16) & 0xFF;
        }
      }
    }
    return out;
  } catch (...) {
    return {};
  }
}

size_t zu::gdi::PackedDibSize(const void* dib, size_t avail, UINT usage, size_t* bitsOffset) {
  try {
    // The size field must be readable before anything else, and it is copied out because dib may
    // be unaligned.
    if (!dib || avail < sizeof(DWORD)) return 0;
    DWORD hsize;
    std::memcpy(&hsize, dib, sizeof hsize);
    // Applies the same header sizes as Describe, and so also bounds the allocation below.
    if (hsize != sizeof(BITMAPCOREHEADER) && (hsize < sizeof(BITMAPINFOHEADER) || hsize > 1024)) return 0;
    size_t need = hsize + 12;  // room for bit-field masks, checked below
    if (avail < hsize) return 0;
    // Describe reads the header and, for bit fields, the three masks after it.
    std::vector<uint8_t> head(need, 0);
    // Describe takes no length, so it works on a zero-padded copy that is sure to hold a header
    // and three masks. If the input ends before its masks, they read as zero, and the total comes
    // out larger than avail and is refused.
    std::memcpy(head.data(), dib, std::min(avail, need));
    DibDesc d;
    if (!Describe(reinterpret_cast<const BITMAPINFO*>(head.data()), d)) return 0;
    // d.colors points into the copy, so it is turned into an offset that holds equally for the
    // caller's buffer.
    size_t colors = static_cast<size_t>(d.colors - head.data());
    size_t entry = usage == DIB_PAL_COLORS ? 2 : d.core ? 3 : 4;
    size_t bits = colors + static_cast<size_t>(d.tableEntries) * entry;
    // For a 10 × 10 DIB at 8 bits with a 40-byte header and a full table of 4-byte entries: the
    // bits start at 40 + 1024 = 1064, and ten 12-byte rows bring the total to 1184.
    size_t total = bits + d.stride * d.height;
    if (total > avail) return 0;
    // Written only on success, so the caller's variable is unchanged when the result is 0.
    if (bitsOffset) *bitsOffset = bits;
    return total;
  } catch (...) {
    return 0;
  }
}
