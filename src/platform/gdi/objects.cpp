// GDI objects: pens, brushes, fonts, bitmaps, regions, palettes; selection and deletion.
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/gdi/gdi_p.h"
#include "platform/gdi/metafile.h"

namespace zu::gdi {

namespace {

// Pixel memory of large bitmaps: aligned to the huge page so that the kernel can back it with
// a few large pages (one fault per 2 MB, not per 4 KB), and the last few blocks let go kept for
// the next bitmaps of about their size, so that one export after another does not fault its
// pages in again.
constexpr size_t kHugePage = size_t{2} << 20;
// Measured in bytes of pixel rows. At 4 bytes a pixel, a 512 × 512 surface is exactly 1,048,576
// bytes and goes on a pixel block, while 512 × 511 stays with cairo's own allocation.
constexpr size_t kLargePixels = size_t{1} << 20;
constexpr size_t kSpareBlocks = 4;

// The struct is made with new and its data with aligned_alloc, so they are released separately,
// with delete and std::free. Null data marks an empty slot among the spares; otherwise capacity is
// a whole multiple of kHugePage.
struct PixelBlock {
  void* data = nullptr;
  size_t capacity = 0;
};

// The lock guards every slot, since a surface may be destroyed, and its block given back, on a
// different thread from the one taking a block.
struct Spares {
  std::mutex lock;
  PixelBlock blocks[kSpareBlocks];
};

// The object is never deleted, so a bitmap destroyed during process exit still finds a usable lock
// and slots when its surface hands the block back.
Spares& SparePixels() {
  static auto* spares = new Spares;
  return *spares;
}

PixelBlock* TakePixels(size_t bytes) {
  // Rounds up to whole huge pages, which aligned_alloc needs as its size must be a multiple of the
  // alignment. A 1920 × 1080 surface takes 8,294,400 bytes and gets 8,388,608 (four pages). A 1920
  // × 1000 one gets the same capacity, so either can reuse the other's block.
  const size_t capacity = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  {
    Spares& spares = SparePixels();
    std::lock_guard<std::mutex> guard(spares.lock);
    for (PixelBlock& spare : spares.blocks) {
      // Capacities must be equal, so a small bitmap does not tie up a much larger block. A reused
      // block still holds the pixels of its last bitmap, and the Bitmap constructor has to
      // overwrite them.
      if (spare.data && spare.capacity == capacity) {
        auto* block = new PixelBlock(spare);
        // Emptying the slot passes ownership to the new PixelBlock. If the pointer stayed here, a
        // second bitmap could be given the same memory.
        spare = PixelBlock{};
        return block;
      }
    }
  }
  // Reached with the lock already released, so a slow allocation does not hold up other threads.
  void* data = std::aligned_alloc(kHugePage, capacity);
  if (!data) return nullptr;
  // This is a hint and its result is ignored: if the kernel declines, the block works the same on
  // ordinary pages.
  madvise(data, capacity, MADV_HUGEPAGE);
  return new PixelBlock{data, capacity};
}

// Keeps the block in a free slot, else in place of the oldest spare.
void GivePixels(void* p) {
  // cairo calls this with the pointer that NewPixelSurface attached as user data, when the surface
  // is destroyed.
  auto* block = static_cast<PixelBlock*>(p);
  PixelBlock old;
  {
    Spares& spares = SparePixels();
    std::lock_guard<std::mutex> guard(spares.lock);
    PixelBlock* slot = nullptr;
    for (PixelBlock& spare : spares.blocks)
      if (!spare.data) slot = &spare;
    if (!slot) {
      old = spares.blocks[0];
      std::move(spares.blocks + 1, spares.blocks + kSpareBlocks, spares.blocks);
      slot = &spares.blocks[kSpareBlocks - 1];
    }
    *slot = *block;
  }
  // Done outside the lock. When a free slot was found, old is still empty and freeing its null
  // pointer does nothing.
  std::free(old.data);
  delete block;
}

// cairo tells user data apart by the address of the key, so the content does not matter but the
// object must stay at one place for the life of the process.
const cairo_user_data_key_t kPixelsKey{};

// An RGB24 surface of w × h; large ones on pixel blocks.
cairo_surface_t* NewPixelSurface(int w, int h) {
  // cairo answers -1 for a width it cannot represent. The byte count is then 0, which skips the
  // block path and leaves cairo_image_surface_create to report the failure through the surface's
  // status.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
  const size_t bytes = stride > 0 ? static_cast<size_t>(stride) * static_cast<size_t>(h) : 0;
  if (bytes >= kLargePixels) {
    if (PixelBlock* block = TakePixels(bytes)) {
      cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(block->data),
                                                               CAIRO_FORMAT_RGB24, w, h, stride);
      // Once the user data is attached, the surface owns the block and GivePixels runs at its
      // destruction. The status is tested first because a surface in error cannot take ownership.
      if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
          cairo_surface_set_user_data(s, &kPixelsKey, block, GivePixels) == CAIRO_STATUS_SUCCESS)
        return s;
      // No callback was registered on this path, so the block is released by hand, after the
      // surface that points into it. Control then falls through to an ordinary cairo surface.
      cairo_surface_destroy(s);
      std::free(block->data);
      delete block;
    }
  }
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
}

}  // namespace

// Depth is reduced to two kinds: 1 stays 1, and anything else, such as 8 or 24, becomes 32. Either
// way the pixels are stored as 32-bit RGB24, so bpp describes the bitmap to callers and not its
// memory layout. Width and height keep the values asked for, while the storage is at least 1 × 1.
Bitmap::Bitmap(int w, int h, int bitsPixel) : width(w), height(h), bpp(bitsPixel == 1 ? 1 : 32) {
  surface = NewPixelSurface(std::max(w, 1), std::max(h, 1));
  stride = cairo_image_surface_get_stride(surface);
  // cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards;
  // without the latter it may go on using stale cached content.
  cairo_surface_flush(surface);
  // New bitmaps are black (Windows leaves them undefined; black is what they show).
  unsigned char* d = cairo_image_surface_get_data(surface);
  // The data pointer is null when the surface could not be created, and the bitmap is then left
  // without pixels.
  if (d) {
    const int rowPixels = std::max(w, 1);
    // Rows without padding form one continuous run, so a 100 × 50 bitmap is a single fill of 5000
    // pixels. With padding, each row is filled on its own and the gap is left alone.
    if (stride == rowPixels * 4) {
      auto* all = reinterpret_cast<uint32_t*>(d);
      std::fill(all, all + static_cast<size_t>(rowPixels) * std::max(h, 1), 0xFF000000u);
    } else {
      for (int y = 0; y < std::max(h, 1); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(d + y * stride);
        std::fill(row, row + rowPixels, 0xFF000000u);
      }
    }
  }
  cairo_surface_mark_dirty(surface);
}

// For a bitmap on a pixel block, dropping the last reference to the surface is what leads to
// GivePixels.
Bitmap::~Bitmap() { cairo_surface_destroy(surface); }

// Makes an independent bitmap of the same size and depth. Pixels are copied, but the selectedIn
// mark is not, so the copy does not count as selected in the source's DC.
std::shared_ptr<Bitmap> Bitmap::Clone() const {
  auto b = std::make_shared<Bitmap>(width, height, bpp);
  // Drawing that cairo still holds back must reach the source's memory before its rows are read.
  cairo_surface_flush(surface);
  for (int y = 0; y < std::max(height, 1); ++y)
    std::memcpy(b->Row(y), Row(y), sizeof(uint32_t) * std::max(width, 1));
  cairo_surface_mark_dirty(b->surface);
  return b;
}

// Never destroyed: objects of static lifetime elsewhere may still delete theirs at exit.
kernel::HandleTable<GdiObject>& Objects() {
  static auto* table = new kernel::HandleTable<GdiObject>;
  return *table;
}

namespace {

// Indexed directly by the stock object constants. Slots that Stocks does not fill keep handle 0.
struct StockSet {
  HGDIOBJ handles[DEFAULT_GUI_FONT + 1] = {};
};

// Builds the object without a handle; the caller adds it to the table. As in any LOGPEN, the width
// sits in the x of a POINT and y is unused.
ObjectRef MakePen(UINT style, int width, COLORREF c) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_PEN;
  o->pen = LOGPEN{style, POINT{width, 0}, c};
  return o;
}

// What hatch means depends on the style: a hatch code for BS_HATCHED, the source bitmap's handle
// for BS_PATTERN, and 0 for solid and null brushes.
ObjectRef MakeBrush(UINT style, COLORREF c, UINT_PTR hatch) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BRUSH;
  o->brush = LOGBRUSH{style, c, hatch};
  return o;
}

// A positive height is a cell height and a negative one a character height, as in LOGFONT. At most
// LF_FACESIZE - 1 characters of the face name are copied, so the last byte of the field is not
// written.
ObjectRef MakeFont(int height, int weight, BYTE pitchFamily, const char* face) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_FONT;
  o->font.lfHeight = height;
  o->font.lfWeight = weight;
  o->font.lfPitchAndFamily = pitchFamily;
  std::strncpy(o->font.lfFaceName, face, LF_FACESIZE - 1);
  return o;
}

// Built once, on first use, by the initializer of a function static, which C++ runs under its own
// lock. Afterwards the handles do not change, so callers may keep and compare them.
StockSet& Stocks() {
  static StockSet set = [] {
    StockSet s;
    auto add = [&](int i, ObjectRef o) {
      // Set before the handle exists, so no caller can obtain a stock handle that DeleteObject
      // would really delete.
      o->stock = true;
      s.handles[i] = Objects().Add(std::move(o));
    };
    add(WHITE_BRUSH, MakeBrush(BS_SOLID, RGB(255, 255, 255), 0));
    add(LTGRAY_BRUSH, MakeBrush(BS_SOLID, RGB(192, 192, 192), 0));
    add(GRAY_BRUSH, MakeBrush(BS_SOLID, RGB(128, 128, 128), 0));
    add(DKGRAY_BRUSH, MakeBrush(BS_SOLID, RGB(64, 64, 64), 0));
    add(BLACK_BRUSH, MakeBrush(BS_SOLID, RGB(0, 0, 0), 0));
    add(NULL_BRUSH, MakeBrush(BS_NULL, 0, 0));
    // Width 0 is GDI's pen of one device pixel, whatever the mapping mode.
    add(WHITE_PEN, MakePen(PS_SOLID, 0, RGB(255, 255, 255)));
    add(BLACK_PEN, MakePen(PS_SOLID, 0, RGB(0, 0, 0)));
    add(NULL_PEN, MakePen(PS_NULL, 0, 0));
    // The screen fonts, as metric-compatible faces at their Windows cell heights.
    add(OEM_FIXED_FONT, MakeFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New"));
    add(ANSI_FIXED_FONT, MakeFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New"));
    add(ANSI_VAR_FONT, MakeFont(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "Arial"));
    add(SYSTEM_FONT, MakeFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "Arial"));
    add(DEVICE_DEFAULT_FONT, MakeFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "Arial"));
    add(SYSTEM_FIXED_FONT, MakeFont(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New"));
    // The negative height asks for characters 11 units high without internal leading, unlike the
    // cell heights of the fonts above.
    add(DEFAULT_GUI_FONT, MakeFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "Arial"));
    auto pal = std::make_shared<GdiObject>();
    pal->type = OBJ_PAL;
    static const BYTE vga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (auto& e : vga) pal->palette.push_back(PALETTEENTRY{e[0], e[1], e[2], 0});
    add(DEFAULT_PALETTE, pal);
    return s;
  }();
  return set;
}

// Must be passed before the handle array is indexed. Index 9 is a gap in the Windows numbering and
// has no object, and indices past DEFAULT_GUI_FONT would read beyond the array.
bool ValidStock(int i) {
  return i >= 0 && i <= DEFAULT_GUI_FONT && i != 9;
}

}  // namespace

// Answers a shared reference where GetStockObject answers the handle, so internal code can put the
// object straight into a DC's state. An invalid index gives null.
ObjectRef Stock(int index) {
  if (!ValidStock(index)) return nullptr;
  return Objects().Share(Stocks().handles[index]);
}

HBITMAP DefaultBitmap() {
  // What a new memory DC holds: one monochrome pixel, shared by every such DC.
  static HBITMAP h = [] {
    auto o = std::make_shared<GdiObject>();
    o->type = OBJ_BITMAP;
    // The stock mark lets many DCs hold this bitmap at once: SelectObject neither checks nor sets
    // selectedIn for it, and DeleteObject leaves it in place.
    o->stock = true;
    o->bitmap = std::make_shared<Bitmap>(1, 1, 1);
    return Objects().Add(o);
  }();
  return h;
}

}  // namespace zu::gdi

using namespace zu::gdi;

namespace {

HGDIOBJ Add(ObjectRef o) { return Objects().Add(std::move(o)); }

}  // namespace

HGDIOBJ GetStockObject(int index) {
  return Guard<HGDIOBJ>(0, [&]() -> HGDIOBJ {
    if (!ValidStock(index)) return 0;
    return Stocks().handles[index];
  });
}

// Tries the three kinds of handle in turn: table objects, DCs, then metafiles. A DC's kind is
// itself an OBJ_ value and can be returned unchanged. Sinks rely on this function to tell what
// they are given.
DWORD GetObjectType(HGDIOBJ h) {
  if (GdiObject* o = Objects().Get(h)) return o->type;
  if (DC* dc = GetDCPtr(h)) return dc->kind;
  if (zu::gdi::MetaFileBits(h)) return OBJ_METAFILE;
  return 0;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  return Guard<HPEN>(0, [&]() -> HPEN {
    // Pen styles outside the documented ones draw solid; the chart code passes line-type
    // codes straight through as styles.
    UINT s = static_cast<UINT>(style) & PS_STYLE_MASK;
    // The mask keeps the low style bits, so 18 becomes 2 (PS_DOT), while 7 passes the mask, lies
    // beyond PS_INSIDEFRAME and turns into a solid pen.
    if (s > PS_INSIDEFRAME) s = PS_SOLID;
    // A negative width becomes 0, the thinnest pen. The top byte of a COLORREF can carry palette
    // flags, which are dropped so that plain RGB is stored.
    return Add(MakePen(s, width < 0 ? 0 : width, color & 0x00FFFFFF));
  });
}

// Goes through CreatePen so that style, width and colour are normalized the same way; the y of the
// width is ignored.
HPEN CreatePenIndirect(const LOGPEN* lp) {
  if (!lp) return 0;
  return CreatePen(static_cast<int>(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return Guard<HBRUSH>(0, [&]() -> HBRUSH { return Add(MakeBrush(BS_SOLID, color & 0xFFFFFF, 0)); });
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  return Guard<HBRUSH>(0, [&]() -> HBRUSH {
    // The hatch codes are consecutive, so two comparisons cover them all. Anything else gives no
    // brush, unlike an unknown pen style, which falls back to solid.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
    return Add(MakeBrush(BS_HATCHED, color & 0xFFFFFF, static_cast<UINT_PTR>(hatch)));
  });
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  return Guard<HBRUSH>(0, [&]() -> HBRUSH {
    GdiObject* b = Objects().Get(bitmap);
    if (!b || b->type != OBJ_BITMAP || !b->bitmap) return 0;
    // The source handle is kept as lbHatch, which GetObject reports back. It does not keep the
    // bitmap alive, and since the brush has its own pixels the caller may delete or redraw the
    // bitmap afterwards.
    auto o = MakeBrush(BS_PATTERN, 0, bitmap);
    o->pattern = b->bitmap->Clone();  // the brush keeps its own copy
    return Add(o);
  });
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return 0;
  // The style decides how lbHatch is read: as a hatch code, a bitmap handle, or a pointer to a
  // packed DIB. In the DIB case lbColor is not a colour but says how the DIB's colour table is to
  // be used.
  switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_NULL:
      return Guard<HBRUSH>(0, [&]() -> HBRUSH { return Add(MakeBrush(BS_NULL, 0, 0)); });
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(lb->lbHatch), lb->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePatternBrush(static_cast<HBITMAP>(lb->lbHatch));
    case BS_DIBPATTERNPT:
      return CreateDIBPatternBrushPt(reinterpret_cast<const void*>(lb->lbHatch), lb->lbColor);
    default:
      ZU_NOT_BUILT("brush styles other than solid, hollow, hatched, pattern and DIB pattern");
      return 0;
  }
}

HFONT CreateFontIndirect(const LOGFONTA* lf) {
  return Guard<HFONT>(0, [&]() -> HFONT {
    if (!lf) return 0;
    auto o = std::make_shared<GdiObject>();
    o->type = OBJ_FONT;
    o->font = *lf;
    // A caller's face name may fill the whole field without a terminator, so the last byte is
    // forced to zero before anything reads it as a string.
    o->font.lfFaceName[LF_FACESIZE - 1] = 0;
    return Add(o);
  });
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
  // Zeroing the structure gives an empty face name when face is null, and a terminator after a
  // name cut to LF_FACESIZE - 1 characters.
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // Any nonzero flag counts as set. A plain cast to BYTE would turn 256 into 0 and lose it.
  lf.lfItalic = static_cast<BYTE>(italic ? 1 : 0);
  lf.lfUnderline = static_cast<BYTE>(underline ? 1 : 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut ? 1 : 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

HPALETTE CreatePalette(const LOGPALETTE* lp) {
  return Guard<HPALETTE>(0, [&]() -> HPALETTE {
    if (!lp || lp->palNumEntries == 0) return 0;
    auto o = std::make_shared<GdiObject>();
    o->type = OBJ_PAL;
    // LOGPALETTE declares a single entry but is followed by the rest in memory, so the caller must
    // supply as many as palNumEntries says.
    o->palette.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return Add(o);
  });
}

// Answers the handle that was selected before, which callers pass back later to restore the DC.
// Regions are the exception and answer a region kind.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  return Guard<HGDIOBJ>(0, [&]() -> HGDIOBJ {
    DC* dc = GetDCPtr(hdc);
    // The DC stores this shared reference next to the handle, so a pen, brush, font or bitmap
    // deleted while selected can still be drawn with.
    ObjectRef o = Objects().Share(obj);
    if (!dc || !o) return 0;
    DCState& st = dc->st;
    // Pens, brushes and fonts: recorded, then held in their slot of the state.
    auto selectInto = [&](ObjectRef& slot, HGDIOBJ& slotH) {
      if (dc->sink) dc->sink->SelectObject(obj);
      HGDIOBJ old = slotH;
      slot = o;
      slotH = obj;
      return old;
    };
    switch (o->type) {
      case OBJ_PEN: return selectInto(st.pen, st.penH);
      case OBJ_BRUSH: return selectInto(st.brush, st.brushH);
      case OBJ_FONT: return selectInto(st.font, st.fontH);
      case OBJ_BITMAP: {
        // Bitmaps go into memory DCs alone, and this selection is not passed to a sink.
        if (dc->kind != OBJ_MEMDC || !o->bitmap) return 0;
        // An ordinary bitmap can be in one DC at a time. If it is selected in DC A, selecting it
        // into B fails until A is given another bitmap, but selecting it into A again is allowed.
        if (!o->stock && o->bitmap->selectedIn && o->bitmap->selectedIn != hdc) return 0;
        // The outgoing bitmap's mark is cleared before the new one's is set. When the same bitmap
        // is selected again both steps touch one mark, and the reverse order would leave it
        // cleared while still selected.
        if (dc->bitmap && dc->bitmap->bitmap && !dc->bitmap->stock) dc->bitmap->bitmap->selectedIn = 0;
        HGDIOBJ old = dc->bitmapH;
        dc->bitmap = o;
        dc->bitmapH = obj;
        if (!o->stock) o->bitmap->selectedIn = hdc;
        return old;
      }
      case OBJ_REGION: {
        // SelectClipRgn does the recording and copies the region into the clip, so the DC keeps no
        // hold on this object and the region may be selected into several DCs.
        int kind = SelectClipRgn(hdc, obj);
        return static_cast<HGDIOBJ>(kind == ERROR ? 0 : kind);
      }
      case OBJ_PAL: return 0;  // SelectPalette selects palettes
      default: return 0;
    }
  });
}

BOOL DeleteObject(HGDIOBJ obj) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    GdiObject* o = Objects().Get(obj);
    if (!o) return FALSE;
    // Stock objects report success and stay, so code that deletes whatever SelectObject handed
    // back works even when that was a stock object.
    if (o->stock) return TRUE;
    // Recorders write their deletion record while the object can still be described.
    for (const auto& dc : SinkDCs()) dc->sink->ObjectDeleted(obj);
    // A DC that still has the object selected keeps it alive until it is deselected.
    Objects().Remove(obj);
    return TRUE;
  });
}

int GetObject(HGDIOBJ obj, int size, LPVOID out) {
  return Guard<int>(0, [&]() -> int {
    GdiObject* o = Objects().Get(obj);
    if (!o || size < 0) return 0;
    // With no buffer the answer is the full size needed; otherwise at most size bytes are copied
    // and that count is answered. Asking for 4 bytes of a LOGPEN copies just its style and answers
    // 4.
    auto copy = [&](const void* src, int n) -> int {
      if (!out) return n;
      int m = std::min(n, size);
      std::memcpy(out, src, static_cast<size_t>(m));
      return m;
    };
    switch (o->type) {
      case OBJ_PEN: return copy(&o->pen, sizeof(LOGPEN));
      case OBJ_BRUSH: return copy(&o->brush, sizeof(LOGBRUSH));
      case OBJ_FONT: return copy(&o->font, sizeof(LOGFONTA));
      case OBJ_BITMAP: {
        BITMAP bm{};
        bm.bmWidth = o->bitmap->width;
        bm.bmHeight = o->bitmap->height;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = static_cast<WORD>(o->bitmap->bpp);
        // Rows are rounded up to whole 16-bit words, as BITMAP defines it: 17 pixels at 1 bit give
        // (17 + 15) / 16 × 2 = 4 bytes, and 10 pixels at 32 bits give 40. This is computed from
        // bpp and not taken from stride, since monochrome bitmaps are stored at 32 bits a pixel.
        bm.bmWidthBytes = ((o->bitmap->width * o->bitmap->bpp + 15) / 16) * 2;
        return copy(&bm, sizeof(BITMAP));
      }
      case OBJ_PAL: {
        // A palette describes itself by its entry count alone, so the answer is 2 bytes and not
        // the entries.
        WORD n = static_cast<WORD>(o->palette.size());
        return copy(&n, sizeof(WORD));
      }
      default: return 0;
    }
  });
}

// The unnamed last argument, which asks for a background palette, has no effect. The state holds a
// shared reference as well as the handle, as it does for pens and brushes.
HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL) {
  return Guard<HPALETTE>(0, [&]() -> HPALETTE {
    DC* dc = GetDCPtr(hdc);
    ObjectRef o = Objects().Share(pal);
    if (!dc || !o || o->type != OBJ_PAL) return 0;
    HPALETTE old = dc->st.paletteH;
    dc->st.palette = o;
    dc->st.paletteH = pal;
    return old;
  });
}

// True-colour devices have nothing to realize.
UINT RealizePalette(HDC hdc) { return GetDCPtr(hdc) ? 0 : GDI_ERROR; }

// ---- regions ----

namespace {

// Answers null for an unknown handle and for an object of another type, so callers need one check.
// The table still owns the object, and the pointer must not be kept past the handle's deletion.
GdiObject* Rgn(HRGN h) {
  GdiObject* o = Objects().Get(h);
  return o && o->type == OBJ_REGION ? o : nullptr;
}

HRGN AddRegion(Region r) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_REGION;
  o->region = std::move(r);
  return Objects().Add(o);
}

}  // namespace

HRGN CreateRectRgn(int l, int t, int r, int b) {
  return Guard<HRGN>(0, [&]() -> HRGN { return AddRegion(Region::FromRect(l, t, r, b)); });
}

HRGN CreateRectRgnIndirect(const RECT* rc) {
  if (!rc) return 0;
  return CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom);
}

// Changes the region behind the existing handle. DCs that already clip to it are unaffected,
// because they hold copies.
BOOL SetRectRgn(HRGN rgn, int l, int t, int r, int b) {
  GdiObject* o = Rgn(rgn);
  if (!o) return FALSE;
  o->region = Region::FromRect(l, t, r, b);
  return TRUE;
}

namespace {

// The region operation of an RGN_ combining mode (RGN_COPY has none); false for another mode.
bool RegionOp(int mode, Region::Op* op) {
  switch (mode) {
    case RGN_AND: *op = Region::Op::And; return true;
    case RGN_OR: *op = Region::Op::Or; return true;
    case RGN_XOR: *op = Region::Op::Xor; return true;
    case RGN_DIFF: *op = Region::Op::Diff; return true;
    default: return false;
  }
}

}  // namespace

int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
  return Guard<int>(ERROR, [&]() -> int {
    GdiObject* d = Rgn(dst);
    GdiObject* a = Rgn(src1);
    if (!d || !a) return ERROR;
    // Copying needs one source, so src2 is not looked at here and may be 0.
    if (mode == RGN_COPY) {
      d->region = a->region;
      return d->region.Kind();
    }
    GdiObject* b = Rgn(src2);
    if (!b) return ERROR;
    Region::Op op;
    if (!RegionOp(mode, &op)) return ERROR;
    // Combine returns a new region that is assigned afterwards, so dst may be the same handle as
    // either source.
    d->region = Region::Combine(a->region, b->region, op);
    return d->region.Kind();
  });
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  GdiObject* o = Rgn(rgn);
  if (!o) return ERROR;
  o->region.Offset(dx, dy);
  return o->region.Kind();
}

int GetRgnBox(HRGN rgn, LPRECT rc) {
  GdiObject* o = Rgn(rgn);
  if (!o || !rc) return ERROR;
  *rc = o->region.Box();
  return o->region.Kind();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  GdiObject* o = Rgn(rgn);
  return o && o->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rc) {
  GdiObject* o = Rgn(rgn);
  return o && rc && o->region.Intersects(*rc) ? TRUE : FALSE;
}

// Compares the areas, not the handles: two separate regions with the same shape are equal, while
// an invalid handle equals nothing, itself included.
BOOL EqualRgn(HRGN a, HRGN b) {
  GdiObject* x = Rgn(a);
  GdiObject* y = Rgn(b);
  return x && y && x->region == y->region ? TRUE : FALSE;
}

// ---- clipping (device coordinates) ----

namespace {

// Two opposite corners are enough, because x and y are mapped independently of each other.
Region LogicalRect(const DCState& st, int l, int t, int r, int b) {
  POINT a = ToDevice(st, l, t), c = ToDevice(st, r, b);
  return Region::FromRect(a.x, a.y, c.x, c.y);
}

Region DeviceArea(const DC& dc);

// What a DC can draw on, as a region kind.
int ClipKind(const DC& dc) {
  if (!dc.st.clip) return SIMPLEREGION;
  // The kind describes what can be seen, not the stored clip. On a 100 × 100 surface a clip from
  // 200 to 300 is kept as it is, yet answers NULLREGION.
  return Region::Combine(*dc.st.clip, DeviceArea(dc), Region::Op::And).Kind();
}

// Without a clip region, clip operations start from everything: the device's own bounds
// are applied when drawing, so a clip set before a bitmap is selected still holds after.
Region Unclipped() {
  // Bounds of ±2^30 cover any surface and still leave room in an int: shifting them by less than
  // 2^30 cannot overflow.
  constexpr int kFar = 1 << 30;
  return Region::FromRect(-kFar, -kFar, kFar, kFar);
}

// The clip of a DC without one: everything the device shows.
Region DeviceArea(const DC& dc) {
  if (int w = 0, h = 0; dc.SurfaceSize(&w, &h)) {
    // What the device frame lets through, in the DC's own device coordinates.
    Region r = Region::FromRect(0, 0, w, h);
    // frameVisible is in surface pixels like the rectangle above, so the two are intersected
    // before the shift into the DC's coordinates.
    if (dc.frameVisible) {
      const RECT& v = *dc.frameVisible;
      r = Region::Combine(r, Region::FromRect(v.left, v.top, v.right, v.bottom), Region::Op::And);
    }
    // With a frame origin of (10, 20), a 200 × 100 surface becomes the area from (-10, -20) to
    // (190, 80), so that the DC's own (0, 0) falls on the frame's origin.
    r.Offset(-dc.frameOrigin.x, -dc.frameOrigin.y);
    return r;
  }
  // Without a surface to measure, the resolution in the DC's capabilities stands in for it.
  return Region::FromRect(0, 0, dc.caps.horzRes, dc.caps.vertRes);
}

// The DC's clip combined with a region; answers the new clip's kind.
int CombineClip(DC& dc, const Region& with, Region::Op op) {
  Region cur = dc.st.clip ? *dc.st.clip : Unclipped();
  // The result is stored without cutting it to the device area, which ClipKind applies just for
  // the answer.
  dc.st.clip = Region::Combine(cur, with, op);
  return ClipKind(dc);
}

}  // namespace

int SelectClipRgn(HDC hdc, HRGN rgn) { return ExtSelectClipRgn(hdc, rgn, RGN_COPY); }

// The region is taken in device coordinates as it stands, unlike the rectangles of
// IntersectClipRect and ExcludeClipRect, which are logical and get mapped first.
int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode) {
  return Guard<int>(ERROR, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return ERROR;
    if (dc->sink && mode == RGN_COPY) dc->sink->SelectClipRgn(rgn);
    // A null region with RGN_COPY removes the clip altogether; the combining modes have nothing to
    // work with and fail.
    if (rgn == 0) {
      if (mode != RGN_COPY) return ERROR;
      dc->st.clip.reset();
      return SIMPLEREGION;
    }
    GdiObject* o = Rgn(rgn);
    if (!o) return ERROR;
    if (mode == RGN_COPY) {
      dc->st.clip = o->region;  // a copy: the region may be deleted at once
      return ClipKind(*dc);
    }
    Region::Op op;
    if (!RegionOp(mode, &op)) return ERROR;
    return CombineClip(*dc, o->region, op);
  });
}

namespace {

// A rectangle in logical units combined into the clip region; the sink records the call.
int ClipRect(HDC hdc, void (MetaSink::*record)(int, int, int, int), Region::Op op, int l, int t, int r, int b) {
  return Guard<int>(ERROR, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return ERROR;
    // The sink gets the logical numbers as passed, while the DC's own clip below gets the mapped
    // rectangle. The call through the member pointer is virtual, so it reaches the recorder's
    // override.
    if (dc->sink) ((*dc->sink).*record)(l, t, r, b);
    return CombineClip(*dc, LogicalRect(dc->st, l, t, r, b), op);
  });
}

}  // namespace

int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
  return ClipRect(hdc, &MetaSink::IntersectClipRect, Region::Op::And, l, t, r, b);
}

int ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
  return ClipRect(hdc, &MetaSink::ExcludeClipRect, Region::Op::Diff, l, t, r, b);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
  return Guard<int>(ERROR, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return ERROR;
    if (dc->sink) dc->sink->OffsetClipRgn(dx, dy);
    // Without a clip there is nothing to move, and the DC stays unclipped; the call has been
    // recorded all the same.
    if (!dc->st.clip) return SIMPLEREGION;
    dc->st.clip->Offset(DeviceLengthX(dc->st, dx) * (dx < 0 ? -1 : 1),
                        DeviceLengthY(dc->st, dy) * (dy < 0 ? -1 : 1));
    return ClipKind(*dc);
  });
}

int GetClipBox(HDC hdc, LPRECT rc) {
  return Guard<int>(ERROR, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc || !rc) return ERROR;
    // Starting from the device area keeps the box finite even where the stored clip reaches far
    // beyond the surface.
    Region area = DeviceArea(*dc);
    if (dc->st.clip) area = Region::Combine(area, *dc->st.clip, Region::Op::And);
    RECT box = area.Box();
    // Mapping back can swap the edges when an axis runs the other way. If device rows 0 and 100
    // map to logical 0 and -100, the minimum and maximum give top -100 and bottom 0.
    POINT a = ToLogical(dc->st, box.left, box.top), b = ToLogical(dc->st, box.right, box.bottom);
    *rc = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return area.Kind();
  });
}

// Answers -1 for a bad handle, 0 when the DC has no clip, leaving rgn untouched, and 1 after
// copying the clip into the existing region. The copy is in device coordinates and is not cut to
// the device area, unlike the box from GetClipBox.
int GetClipRgn(HDC hdc, HRGN rgn) {
  DC* dc = GetDCPtr(hdc);
  GdiObject* o = Rgn(rgn);
  if (!dc || !o) return -1;
  if (!dc->st.clip) return 0;
  o->region = *dc->st.clip;
  return 1;
}

BOOL PtVisible(HDC hdc, int x, int y) {
  DC* dc = GetDCPtr(hdc);
  // A bad DC gives -1, which is nonzero, so a caller that must tell it from a visible point has to
  // compare with TRUE.
  if (!dc) return -1;
  POINT p = ToDevice(dc->st, x, y);
  Region area = DeviceArea(*dc);
  if (dc->st.clip) area = Region::Combine(area, *dc->st.clip, Region::Op::And);
  return area.Contains(p.x, p.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rc) {
  DC* dc = GetDCPtr(hdc);
  if (!dc || !rc) return FALSE;
  Region r = LogicalRect(dc->st, rc->left, rc->top, rc->right, rc->bottom);
  Region area = DeviceArea(*dc);
  if (dc->st.clip) area = Region::Combine(area, *dc->st.clip, Region::Op::And);
  // Any overlap is enough: a rectangle mostly outside the clip is visible if a single pixel of it
  // lies inside.
  return Region::Combine(area, r, Region::Op::And).Empty() ? FALSE : TRUE;
}
