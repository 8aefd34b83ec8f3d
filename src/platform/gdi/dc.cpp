// Device contexts: creation, state, mapping, saving and restoring, device capabilities.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <numeric>
#include <set>
#include <string>

#include "platform/gdi/gdi_p.h"

namespace zu::gdi {

// Never destroyed: objects of static lifetime elsewhere may still delete their DCs at exit.
kernel::HandleTable<DC>& DCs() {
  static auto* table = new kernel::HandleTable<DC>;
  return *table;
}

namespace {

// Moves on after every DC that enters or leaves the table. Handles are never reused, so a
// thread's last lookup holds for as long as the table has not changed since it was made.
std::atomic<uint64_t> g_dcTableVersion{0};

// The release order pairs with the acquire load in GetDCPtr: a thread that sees the new number
// also sees the table change made before it. Callers must therefore change the table first and
// call this afterwards.
void DCTableChanged() { g_dcTableVersion.fetch_add(1, std::memory_order_release); }

}  // namespace

// Answers from a per-thread copy of the last lookup while the table version is unchanged, and asks
// the table otherwise. A null result is remembered too. The pointer is borrowed: it does not keep
// the DC alive once the handle is deleted.
DC* GetDCPtr(HDC hdc) {
  // Drawing calls look up the same DC again and again.
  struct Lookup {
    HDC hdc = 0;
    DC* dc = nullptr;
    // The counter starts at 0, so all ones cannot match it on a thread's first call. Without this,
    // handle 0 would seem to be cached already.
    uint64_t version = ~uint64_t{0};
  };
  thread_local Lookup last;
  // Read before the lookup, so that a change made during it is seen by the next call.
  const uint64_t version = g_dcTableVersion.load(std::memory_order_acquire);
  if (hdc == last.hdc && version == last.version) return last.dc;
  DC* dc = DCs().Get(hdc);
  last = Lookup{hdc, dc, version};
  return dc;
}

// Collects the calling thread's DCs that have a sink. The handles are listed first and looked up
// one by one, so one that has gone in between is skipped. The shared pointers keep the DCs alive
// for the caller even if they are deleted meanwhile.
std::vector<std::shared_ptr<DC>> SinkDCs() {
  std::vector<std::shared_ptr<DC>> out;
  auto& t = DCs();
  const std::thread::id me = std::this_thread::get_id();
  for (HDC h : t.Handles())
    if (auto dc = t.Share(h); dc && dc->sink && dc->thread == me) out.push_back(std::move(dc));
  return out;
}

DC::~DC() {
  // Clears the mark so that the bitmap no longer names a DC that is gone. Stock bitmaps are left
  // alone because many memory DCs can hold the same one at once.
  if (bitmap && bitmap->bitmap && !bitmap->stock) bitmap->bitmap->selectedIn = 0;
  // The cairo context holds its own reference to its target, so these calls just drop the one
  // reference the DC has to each object.
  if (vector) cairo_destroy(vector);
  if (page) cairo_surface_destroy(page);
  if (target) cairo_surface_destroy(target);
}

namespace {

// A new cairo image surface is all zero, which is black in RGB24, hence the white paint. If memory
// runs out cairo returns an error surface and not null, so failure shows in the surface's status.
cairo_surface_t* WhiteSurface(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

}  // namespace

// Finds the pixel surface to draw on and creates it on first need: the selected bitmap of a memory
// DC, the raster page of a vector DC, else the target. Null means that there are no pixels to draw
// on. The DC or its bitmap keeps ownership of the result.
cairo_surface_t* DC::Raster() const {
  if (kind == OBJ_MEMDC) return bitmap && bitmap->bitmap ? bitmap->bitmap->surface : nullptr;
  if (vector) {
    if (pageless) return nullptr;
    if (!page) {
      page = WhiteSurface(caps.horzRes, caps.vertRes);
      if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
        // No memory for the page: the document still gets every vector.
        cairo_surface_destroy(page);
        page = nullptr;
        // Stays set until the next page starts or RasterForRead clears it, so a failed allocation
        // is not tried again on each drawing call.
        pageless = true;
        return nullptr;
      }
      if (!unpainted.empty()) PaintPendingPictures(*this, page);
    }
    return page;
  }
  // The screen surface is made when pixels are first asked for, so a DC used just for capabilities
  // or mapping costs no such memory.
  if (!target && lazyScreen) target = WhiteSurface(caps.horzRes, caps.vertRes);
  return target;
}

cairo_surface_t* DC::RasterForRead() {
  if (VectorOnly() && !page) {
    ZU_NOT_BUILT("reading the pixels of a printer page drawn as vectors alone");
    // Lets the Raster call below try to create the page even if an earlier attempt gave up.
    pageless = false;
  }
  return Raster();
}

bool DC::SurfaceSize(int* w, int* h) const {
  // A vector DC answers from its capabilities, so asking for the size does not create the raster
  // page. The other kinds go through Raster, which may create the screen surface.
  if (vector) {
    *w = caps.horzRes;
    *h = caps.vertRes;
    return true;
  }
  cairo_surface_t* s = Raster();
  if (!s) return false;
  *w = cairo_image_surface_get_width(s);
  *h = cairo_image_surface_get_height(s);
  return true;
}

// Intersects, in surface pixels, the whole surface, the visible part of the frame and the DC's own
// clip region. A DC without a surface gets an empty region, so nothing passes the clip.
Region DC::ClipSurface() const {
  int w = 0, h = 0;
  if (!SurfaceSize(&w, &h)) return Region();
  Region r = Region::FromRect(0, 0, w, h);
  if (frameVisible) {
    const RECT& v = *frameVisible;
    r = Region::Combine(r, Region::FromRect(v.left, v.top, v.right, v.bottom), Region::Op::And);
  }
  if (st.clip) {
    // The clip region is kept relative to the frame origin, while frameVisible is in surface
    // pixels. With a frame origin of (100, 50), a clip corner at (0, 0) lands on (100, 50). A copy
    // is shifted so that the stored region stays as it was set.
    Region c = *st.clip;
    c.Offset(frameOrigin.x, frameOrigin.y);
    r = Region::Combine(r, c, Region::Op::And);
  }
  return r;
}

const DeviceCaps& ReferenceCaps() {
  static const DeviceCaps caps;
  return caps;
}

// ---- mapping ----

long long MulDivRound64(long long a, long long b, long long c) {
  // With a zero divisor the result is 0, so a mapping with a zero window extent puts each point on
  // the viewport origin.
  if (c == 0) return 0;
  // floor(a·b / c + 1/2) in 128 bits, so that no product or doubling overflows.
  __int128 n = static_cast<__int128>(a) * b;
  __int128 d = c;
  // The sign moves to the numerator because the rounding below relies on a positive denominator.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  // Halves round upwards: 7 / 2 becomes (14 + 2) / 4 = 4, and -7 / 2 becomes (-14 + 2) / 4 = -3.
  __int128 num = 2 * n + d, den = 2 * d;
  __int128 q = num / den;
  // Division in C++ cuts towards zero, so a negative quotient with a remainder must go down by one
  // to be a floor. For -5 / 3, (-10 + 3) / 6 gives -1 and is corrected to -2.
  if ((num % den != 0) && (num < 0)) --q;
  // Stopping at 2^62 leaves room for callers to add a 32-bit origin without overflowing 64 bits.
  const __int128 lim = static_cast<__int128>(1) << 62;
  if (q > lim) q = lim;
  if (q < -lim) q = -lim;
  return static_cast<long long>(q);
}

int MulDivRound(long long a, long long b, long long c) {
  return static_cast<int>(std::clamp<long long>(MulDivRound64(a, b, c), INT32_MIN, INT32_MAX));
}

namespace {

LONG ClampDevice(long long v) { return static_cast<LONG>(std::clamp(v, -kDeviceLimit, kDeviceLimit)); }
LONG ClampInt(long long v) { return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }
// The difference of two 32-bit coordinates can need 33 bits. Clamping it before the multiplication
// gives the bound on which the fast path's overflow limits rest, and both paths must clamp alike
// to give equal results.
long long Clamp32(long long v) { return std::clamp<long long>(v, INT32_MIN, INT32_MAX); }

}  // namespace

// Each axis is (logical - window origin) * viewport extent / window extent + viewport origin. With
// window origin 100, window extent 1000, viewport extent 500 and viewport origin 10, logical 300
// maps to 200 * 500 / 1000 + 10 = 110.
POINT ToDevice(const DCState& st, long long x, long long y) {
  return POINT{ClampDevice(MulDivRound64(Clamp32(x - st.winOrg.x), st.vpExt.cx, st.winExt.cx) + st.vpOrg.x),
               ClampDevice(MulDivRound64(Clamp32(y - st.winOrg.y), st.vpExt.cy, st.winExt.cy) + st.vpOrg.y)};
}

// Prepares division by d as a multiplication and a shift. 2^l is the first power of two not below
// d, and m_ is 2^(63 + l) / d rounded up, so n * m_ / 2^(64 + shift_), rounded down, is the
// quotient. It is exact for n below 2^63, because the excess from rounding up is less than 2^l.
// For d = 6, l is 3 and shift_ is 2.
FloorDivider::FloorDivider(uint64_t d) {
  // A divisor of 1 would need a 65-bit multiplier. Axis passes twice a reduced extent of 1 to
  // 2^31, which stays within this range.
  if (d < 2 || d > (uint64_t{1} << 32)) d = 2;
  int l = 1;
  while ((uint64_t{1} << l) < d) ++l;
  shift_ = l - 1;
  const unsigned __int128 p = static_cast<unsigned __int128>(1) << (63 + l);
  m_ = static_cast<uint64_t>((p + d - 1) / d);
}

// Prepares one axis so that MapFast needs no 128-bit division by the extent. It uses the same
// rounding as MulDivRound64, written as floor((2 * a * ve + we) / (2 * we)). Extents that do not
// qualify leave fast_ false, and Map then takes the slow path.
DeviceMapping::Axis::Axis(LONG winOrg, LONG winExt, LONG vpOrg, LONG vpExt)
    : winOrg_(winOrg), vpOrg_(vpOrg), winExt_(winExt), vpExt_(vpExt) {
  long long ve = vpExt, we = winExt;
  const long long g = we == 0 ? 0 : std::gcd(ve, we);
  // Reducing by the common divisor lets more extents qualify: 1000 over 600 becomes 5 over 3. With
  // ve below 2^29 and a at most 2^31 in size, 2 * a * ve stays below 2^61.
  fast_ = g != 0 && std::llabs(ve / g) < (1ll << 29);
  if (!fast_) return;
  ve /= g;
  we /= g;
  if (we < 0) {
    ve = -ve;
    we = -we;
  }
  // |2·a·ve + we| < 2^61 + 2^31, and lifted by less than 2^61 + 2^33 it stays below 2^63.
  const long long den = 2 * we;
  // The divider takes unsigned numbers, so a whole number of divisors is added beforehand and
  // lift_ is taken off the quotient afterwards. With ve = 5, we = 3 and a = -4 the numerator is
  // -37; a lift of 10 would give (-37 + 60) / 6 = 3, and 3 - 10 = -7, the floor wanted.
  lift_ = ((1ll << 61) + (1ll << 31)) / den + 1;
  twiceVp_ = 2 * ve;
  bias_ = we + lift_ * den;
  div_ = FloorDivider(static_cast<uint64_t>(den));
}

// Valid only when fast_ is true, since the constructor returns before setting the lift, bias and
// divider otherwise.
inline LONG DeviceMapping::Axis::MapFast(long long v) const {
  const long long a = Clamp32(v - winOrg_);
  const long long q = static_cast<long long>(div_(static_cast<uint64_t>(a * twiceVp_ + bias_))) - lift_;
  return ClampDevice(q + vpOrg_);
}

LONG DeviceMapping::Axis::Map(long long v) const {
  if (fast_) return MapFast(v);
  return ClampDevice(MulDivRound64(Clamp32(v - winOrg_), vpExt_, winExt_) + vpOrg_);
}

DeviceMapping::DeviceMapping(const DCState& st)
    : x_(st.winOrg.x, st.winExt.cx, st.vpOrg.x, st.vpExt.cx), y_(st.winOrg.y, st.winExt.cy, st.vpOrg.y, st.vpExt.cy) {}

// Maps n points and adds offset after the clamp to the device limit. Each point is computed in
// full before it is stored, so out may be the same array as logical, as it is in LPtoDP.
void DeviceMapping::Map(const POINT* logical, size_t n, POINT offset, POINT* out) const {
  if (x_.Fast() && y_.Fast()) {
    // A store through out cannot alter local copies, so their fields need not be reloaded for each
    // point.
    const Axis x = x_, y = y_;
    for (size_t i = 0; i < n; ++i)
      out[i] = POINT{x.MapFast(logical[i].x) + offset.x, y.MapFast(logical[i].y) + offset.y};
    return;
  }
  for (size_t i = 0; i < n; ++i)
    out[i] = POINT{x_.Map(logical[i].x) + offset.x, y_.Map(logical[i].y) + offset.y};
}

// Inverts ToDevice by swapping the extents and the origins. Rounding means that a round trip need
// not return the same value: with window extent 1000 and viewport extent 500, logical 301 maps to
// 151 and comes back as 302.
POINT ToLogical(const DCState& st, long long x, long long y) {
  return POINT{ClampInt(MulDivRound64(Clamp32(x - st.vpOrg.x), st.winExt.cx, st.vpExt.cx) + st.winOrg.x),
               ClampInt(MulDivRound64(Clamp32(y - st.vpOrg.y), st.winExt.cy, st.vpExt.cy) + st.winOrg.y)};
}

double ScaleX(const DCState& st) {
  return std::fabs(static_cast<double>(st.vpExt.cx) / st.winExt.cx);
}
// A length ignores the origins and the direction of the axis. The cap is needed because INT32_MIN
// at a scale of one has the absolute value 2^31, one more than an int holds.
int DeviceLengthX(const DCState& st, long long len) {
  return static_cast<int>(std::min<long long>(std::llabs(MulDivRound64(Clamp32(len), st.vpExt.cx, st.winExt.cx)), INT32_MAX));
}
int DeviceLengthY(const DCState& st, long long len) {
  return static_cast<int>(std::min<long long>(std::llabs(MulDivRound64(Clamp32(len), st.vpExt.cy, st.winExt.cy)), INT32_MAX));
}

namespace {

void SetMetricExtents(DCState& st, const DeviceCaps& c, int mode) {
  // Logical units per millimetre × 10 for each metric mode.
  long long perMM10 = 0;
  switch (mode) {
    case MM_LOMETRIC: perMM10 = 100; break;     // 0.1 mm
    case MM_HIMETRIC: perMM10 = 1000; break;    // 0.01 mm
    case MM_LOENGLISH: perMM10 = 10000; break;  // 0.01 inch, divided by 254 below
    case MM_HIENGLISH: perMM10 = 100000; break;
    case MM_TWIPS: perMM10 = 144000; break;
  }
  bool english = mode == MM_LOENGLISH || mode == MM_HIENGLISH || mode == MM_TWIPS;
  long long wx = english ? MulDivRound(c.horzSizeMM, perMM10, 254) : c.horzSizeMM * perMM10 / 10;
  long long wy = english ? MulDivRound(c.vertSizeMM, perMM10, 254) : c.vertSizeMM * perMM10 / 10;
  st.winExt = SIZE{static_cast<LONG>(wx), static_cast<LONG>(wy)};
  // The negative height makes y grow upwards in the metric modes. In MM_LOMETRIC a device 320 mm
  // wide gets a window extent of 320 * 100 / 10 = 3200 units across its horzRes pixels.
  st.vpExt = SIZE{c.horzRes, -c.vertRes};
}

// Keeps one logical unit the same physical size on both axes by shrinking the larger
// viewport extent.
void FixIsotropic(DC& dc) {
  DCState& st = dc.st;
  if (st.mapMode != MM_ISOTROPIC) return;
  // This is the size of one logical unit in millimetres. On a device with 1 mm pixels, a 1000 by
  // 500 viewport over a 100 by 100 window gives 10 and 5, so the viewport width shrinks to 1000 *
  // 5 / 10 = 500.
  double xdim = std::fabs(static_cast<double>(st.vpExt.cx)) * dc.caps.horzSizeMM /
                dc.caps.horzRes / std::fabs(static_cast<double>(st.winExt.cx));
  double ydim = std::fabs(static_cast<double>(st.vpExt.cy)) * dc.caps.vertSizeMM /
                dc.caps.vertRes / std::fabs(static_cast<double>(st.winExt.cy));
  if (xdim > ydim) {
    long v = std::lround(std::fabs(static_cast<double>(st.vpExt.cx)) * ydim / xdim);
    // An extent rounded down to zero would collapse the axis and leave ToLogical with a zero
    // divisor. The sign is put back below, so a mirrored axis stays mirrored.
    if (v == 0) v = 1;
    st.vpExt.cx = st.vpExt.cx < 0 ? -v : v;
  } else if (ydim > xdim) {
    long v = std::lround(std::fabs(static_cast<double>(st.vpExt.cy)) * xdim / ydim);
    if (v == 0) v = 1;
    st.vpExt.cy = st.vpExt.cy < 0 ? -v : v;
  }
}

// Takes ownership of the DC, enters it in the table and gives it the stock objects. The raw
// pointer stays usable after the move because the table now holds the DC.
HDC AddDC(std::unique_ptr<DC> dc) {
  DC* raw = dc.get();
  HDC h = DCs().Add(std::shared_ptr<DC>(std::move(dc)));
  DCTableChanged();
  raw->self = h;
  // Each default is kept both as an object and as a handle. GetCurrentObject reports the handle,
  // so code that selects another object must change the two together.
  raw->st.pen = Stock(BLACK_PEN);
  raw->st.penH = GetStockObject(BLACK_PEN);
  raw->st.brush = Stock(WHITE_BRUSH);
  raw->st.brushH = GetStockObject(WHITE_BRUSH);
  raw->st.font = Stock(SYSTEM_FONT);
  raw->st.fontH = GetStockObject(SYSTEM_FONT);
  raw->st.palette = Stock(DEFAULT_PALETTE);
  raw->st.paletteH = GetStockObject(DEFAULT_PALETTE);
  return h;
}

// Null until SetPrinterDCFactory is called. Until then CreateDC and CreateIC return 0 for anything
// but the display.
PrinterDCFactory g_printerFactory = nullptr;

HDC NewMemoryDC(const DeviceCaps& caps) {
  auto dc = std::make_unique<DC>();
  dc->kind = OBJ_MEMDC;
  dc->caps = caps;
  // A new memory DC holds the one-pixel monochrome stock bitmap.
  dc->bitmapH = DefaultBitmap();
  // selectedIn is not set for the stock bitmap, which matches the destructor's exception for it.
  dc->bitmap = Objects().Share(dc->bitmapH);
  HDC h = AddDC(std::move(dc));
  return h;
}

}  // namespace

// Takes over the sink, which then lives as long as the DC. With neither a target nor a vector
// context, such a DC has no pixels, and Raster returns null for it.
HDC CreateSinkDC(std::unique_ptr<MetaSink> sink) {
  if (!sink) return 0;
  auto dc = std::make_unique<DC>();
  dc->kind = OBJ_METADC;
  dc->caps = ReferenceCaps();
  dc->sink = std::move(sink);
  return AddDC(std::move(dc));
}

MetaSink* GetSink(HDC hdc) {
  DC* dc = GetDCPtr(hdc);
  return dc ? dc->sink.get() : nullptr;
}

// An image surface is drawn on directly. Any other type gets a cairo context for vectors, and its
// raster page comes later from Raster. The DC takes its own reference, so the caller keeps and
// must still release the one it has.
HDC CreateSurfaceDC(cairo_surface_t* surface, const DeviceCaps& caps) {
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return 0;
  auto dc = std::make_unique<DC>();
  dc->kind = OBJ_DC;
  dc->caps = caps;
  dc->target = cairo_surface_reference(surface);
  bool image = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
  if (image) {
    cairo_format_t f = cairo_image_surface_get_format(surface);
    // On an early return the DC is destroyed with its unique_ptr, and its destructor drops the
    // reference taken above.
    if (f != CAIRO_FORMAT_ARGB32 && f != CAIRO_FORMAT_RGB24) return 0;
  } else {
    // These sizes later become the raster page. At the limit, 20000 by 20000 pixels of four bytes
    // take 1.6 GB.
    if (caps.horzRes <= 0 || caps.vertRes <= 0 || caps.horzRes > 20000 || caps.vertRes > 20000)
      return 0;
    // The raster page is made when first drawn on.
    // The target's units are points: one device pixel is 72 / dpi of them.
    if (caps.logPixelsX <= 0 || caps.logPixelsY <= 0) return 0;
    dc->vector = cairo_create(surface);
    if (cairo_status(dc->vector) != CAIRO_STATUS_SUCCESS) return 0;
    // At 600 dpi the factor is 0.12, so 600 device pixels span 72 points, one inch.
    cairo_scale(dc->vector, 72.0 / caps.logPixelsX, 72.0 / caps.logPixelsY);
  }
  return AddDC(std::move(dc));
}

// For a vector DC this is the document surface and not the raster page. For a screen DC the call
// creates the surface if there is none yet. The caller gets no reference of its own.
cairo_surface_t* GetDCSurface(HDC hdc) {
  DC* dc = GetDCPtr(hdc);
  if (!dc) return nullptr;
  if (dc->kind == OBJ_MEMDC || dc->lazyScreen) return dc->Raster();
  return dc->target;
}

BOOL ShowSurfacePage(HDC hdc) {
  DC* dc = GetDCPtr(hdc);
  if (!dc || !dc->vector) return FALSE;
  cairo_show_page(dc->vector);
  // A cairo context that has met an error stays in that state, so once a page fails the later ones
  // fail here too.
  if (cairo_status(dc->vector) != CAIRO_STATUS_SUCCESS) return FALSE;
  // The next page starts white, with a raster page of its own when it draws on one.
  if (dc->page) cairo_surface_destroy(dc->page);
  dc->page = nullptr;
  dc->pageless = false;
  // Pictures still waiting belong to the page just finished and must not be painted on the next
  // one.
  dc->unpainted.clear();
  return TRUE;
}

HDC CreateScreenDC() {
  auto dc = std::make_unique<DC>();
  dc->kind = OBJ_DC;
  dc->caps = ReferenceCaps();
  dc->lazyScreen = true;
  return AddDC(std::move(dc));
}

// Sets where the DC's own origin lies on the surface and which part may be drawn on. A null
// visible lifts that limit. The mapping state is not touched, so SaveDC and RestoreDC do not
// affect the frame.
BOOL SetDeviceFrame(HDC hdc, POINT origin, const RECT* visible) {
  DC* dc = GetDCPtr(hdc);
  if (!dc) return FALSE;
  dc->frameOrigin = origin;
  if (visible)
    dc->frameVisible = *visible;
  else
    dc->frameVisible.reset();
  return TRUE;
}

void SetPrinterDCFactory(PrinterDCFactory factory) { g_printerFactory = factory; }

}  // namespace zu::gdi

using namespace zu::gdi;

namespace {

// A driver name, when given, decides alone: another driver with the device "DISPLAY" is not the
// display. Without a driver, a missing device counts as the display too.
bool IsDisplay(LPCSTR driver, LPCSTR device) {
  if (driver && strcasecmp(driver, "DISPLAY") == 0) return true;
  return !driver && (!device || strcasecmp(device, "DISPLAY") == 0);
}

}  // namespace


// ---- device contexts ----

HDC CreateCompatibleDC(HDC hdc) {
  return Guard<HDC>(0, [&]() -> HDC {
    if (hdc == 0) return NewMemoryDC(ReferenceCaps());
    DC* dc = GetDCPtr(hdc);
    if (!dc) return 0;
    // The capabilities carry over, so a metric mapping mode set on the memory DC scales as it does
    // on the source.
    return NewMemoryDC(dc->kind == OBJ_METADC ? ReferenceCaps() : dc->caps);
  });
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode) {
  return Guard<HDC>(0, [&]() -> HDC {
    if (IsDisplay(driver, device)) return CreateScreenDC();
    if (g_printerFactory) return g_printerFactory(driver, device, port, devMode, FALSE);
    return 0;
  });
}

HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode) {
  return Guard<HDC>(0, [&]() -> HDC {
    if (IsDisplay(driver, device)) {
      auto dc = std::make_unique<DC>();
      dc->caps = ReferenceCaps();
      // Unlike CreateScreenDC this does not set lazyScreen, so no screen surface is created for an
      // information context.
      dc->infoOnly = true;
      return AddDC(std::move(dc));
    }
    if (g_printerFactory) return g_printerFactory(driver, device, port, devMode, TRUE);
    return 0;
  });
}

BOOL DeleteDC(HDC hdc) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    const bool removed = DCs().Remove(hdc);
    // Must follow the removal. The new version makes the lookups cached by all threads stale, so
    // GetDCPtr no longer returns the removed DC.
    DCTableChanged();
    return removed ? TRUE : FALSE;
  });
}

int SaveDC(HDC hdc) {
  return Guard<int>(0, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return 0;
    if (dc->sink) dc->sink->SaveDC();
    // Saves the state in st alone. The selected bitmap, the capabilities and the frame lie outside
    // it and are not brought back by RestoreDC. The size returned is the level to pass there,
    // counted from 1.
    dc->saved.push_back(dc->st);
    return static_cast<int>(dc->saved.size());
  });
}

BOOL RestoreDC(HDC hdc, int saved) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    int n = static_cast<int>(dc->saved.size());
    // With three saved states, -1 gives level 3 and -3 gives level 1. Both 0 and -4 fall outside
    // the range and fail before the sink is told.
    int level = saved < 0 ? n + 1 + saved : saved;  // -1 is the latest
    if (level < 1 || level > n) return FALSE;
    if (dc->sink) dc->sink->RestoreDC(saved);
    dc->st = dc->saved[level - 1];
    // Drops the restored level and those above it, so restoring level 1 of 3 empties the stack.
    dc->saved.resize(level - 1);
    return TRUE;
  });
}

int GetDeviceCaps(HDC hdc, int index) {
  return Guard<int>(0, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return 0;
    const DeviceCaps& c = dc->caps;
    // Sizes, resolution and colour figures come from the DC's own capabilities, while the drawing
    // abilities are fixed answers. An unknown index gives 0, just as a bad handle does.
    switch (index) {
      case DRIVERVERSION: return 0x4000;
      case TECHNOLOGY: return dc->kind == OBJ_METADC ? DT_METAFILE : c.technology;
      case HORZSIZE: return c.horzSizeMM;
      case VERTSIZE: return c.vertSizeMM;
      case HORZRES: return c.horzRes;
      case VERTRES: return c.vertRes;
      case BITSPIXEL: return c.bitsPixel;
      case PLANES: return c.planes;
      case NUMBRUSHES: return -1;
      case NUMPENS: return -1;
      case NUMFONTS: return 0;
      case NUMCOLORS: return c.numColors;
      case CURVECAPS: return 0xFF;
      case LINECAPS: return 0xFE;
      case POLYGONALCAPS: return 0xFF;
      case TEXTCAPS: return 0x7807;
      case CLIPCAPS: return 1;
      case RASTERCAPS: return c.rasterCaps;
      case ASPECTX: return 36;
      case ASPECTY: return 36;
      case ASPECTXY: return 51;
      case LOGPIXELSX: return c.logPixelsX;
      case LOGPIXELSY: return c.logPixelsY;
      case SIZEPALETTE: return 0;
      case NUMRESERVED: return 20;
      case COLORRES: return 24;
      case PHYSICALWIDTH: return c.physicalWidth;
      case PHYSICALHEIGHT: return c.physicalHeight;
      case PHYSICALOFFSETX: return c.physicalOffsetX;
      case PHYSICALOFFSETY: return c.physicalOffsetY;
      case SCALINGFACTORX:
      case SCALINGFACTORY: return 0;
      default: return 0;
    }
  });
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  return Guard<HGDIOBJ>(0, [&]() -> HGDIOBJ {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return 0;
    switch (type) {
      case OBJ_PEN: return dc->st.penH;
      case OBJ_BRUSH: return dc->st.brushH;
      case OBJ_FONT: return dc->st.fontH;
      case OBJ_PAL: return dc->st.paletteH;
      // The bitmap is held by the DC and not by its saved state, so this answer does not change
      // with RestoreDC.
      case OBJ_BITMAP: return dc->bitmapH;
      default: return 0;
    }
  });
}

BOOL GdiFlush(void) { return TRUE; }

// ---- mapping ----

int SetMapMode(HDC hdc, int mode) {
  return Guard<int>(0, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    if (dc->sink) dc->sink->SetMapMode(mode);
    DCState& st = dc->st;
    int old = st.mapMode;
    // Setting the current mode again keeps its extents, except in MM_ISOTROPIC, which starts over
    // from its default extents each time. The sink has been told by then in either case.
    if (mode == old && mode != MM_ISOTROPIC) return old;
    st.mapMode = mode;
    switch (mode) {
      case MM_TEXT:
        st.winExt = SIZE{1, 1};
        st.vpExt = SIZE{1, 1};
        break;
      case MM_ANISOTROPIC:
        break;  // keeps the extents of the previous mode
      case MM_ISOTROPIC:
        SetMetricExtents(st, dc->caps, MM_LOMETRIC);
        FixIsotropic(*dc);
        break;
      default:
        SetMetricExtents(st, dc->caps, mode);
    }
    return old;
  });
}

int GetMapMode(HDC hdc) {
  DC* dc = GetDCPtr(hdc);
  return dc ? dc->st.mapMode : 0;
}

namespace {

// Only these two modes take extents from the caller. In the others SetExtent and ScaleExtent
// change nothing but still return TRUE.
bool Scalable(const DCState& st) { return st.mapMode == MM_ISOTROPIC || st.mapMode == MM_ANISOTROPIC; }

// A mapping call: the sink (a metafile's) records it with the call's numbers, then change
// works on the DC; a bad DC fails.
template <class Change, class... Num>
BOOL Mapping(HDC hdc, void (MetaSink::*record)(Num...), Change change, Num... n) {
  // Num is deduced from both the sink method and the arguments, so the two must agree in number
  // and type. The sink is called before the change, so it also receives a call that the change
  // then refuses, such as a zero extent.
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    if (dc->sink) ((*dc->sink).*record)(n...);
    return change(*dc);
  });
}

// An origin moved to x, y (or by them); old receives the one before.
BOOL SetOrigin(HDC hdc, void (MetaSink::*record)(int, int), POINT DCState::*origin, int x, int y, LPPOINT old) {
  return Mapping(hdc, record, [&](DC& dc) -> BOOL {
    if (old) *old = dc.st.*origin;
    dc.st.*origin = POINT{x, y};
    return TRUE;
  }, x, y);
}

BOOL OffsetOrigin(HDC hdc, void (MetaSink::*record)(int, int), POINT DCState::*origin, int dx, int dy,
                  LPPOINT old) {
  return Mapping(hdc, record, [&](DC& dc) -> BOOL {
    POINT& o = dc.st.*origin;
    if (old) *old = o;
    // The 0ll makes the sum 64 bits wide, so it stops at the limit and does not wrap: 2147483600 +
    // 100 becomes 2147483647.
    o.x = ClampInt(0ll + o.x + dx);
    o.y = ClampInt(0ll + o.y + dy);
    return TRUE;
  }, dx, dy);
}

// An extent set; old receives the one before. The fixed modes keep theirs; a zero extent fails.
BOOL SetExtent(HDC hdc, void (MetaSink::*record)(int, int), SIZE DCState::*extent, int x, int y, LPSIZE old) {
  return Mapping(hdc, record, [&](DC& dc) -> BOOL {
    // Filled in before the checks, so the caller gets the current extent even when the call
    // changes nothing.
    if (old) *old = dc.st.*extent;
    if (!Scalable(dc.st)) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    dc.st.*extent = SIZE{x, y};
    // In MM_ISOTROPIC the viewport may shrink after either extent is set, so reading it back can
    // give less than was asked for. Setting the window extent first avoids shrinking the new
    // viewport against the old window.
    FixIsotropic(dc);
    return TRUE;
  }, x, y);
}

BOOL ScaleExtent(HDC hdc, void (MetaSink::*record)(int, int, int, int), SIZE DCState::*extent, int xNum,
                 int xDenom, int yNum, int yDenom, LPSIZE old) {
  return Mapping(hdc, record, [&](DC& dc) -> BOOL {
    SIZE& ext = dc.st.*extent;
    if (old) *old = ext;
    if (!Scalable(dc.st)) return TRUE;
    if (xDenom == 0 || yDenom == 0) return FALSE;
    // The product is formed in 64 bits and the division cuts towards zero: 100 * 2 / 3 gives 66.
    // An extent of 1 scaled by 1 / 2 gives 0, which is refused below with the old extent kept.
    int x = ClampInt(static_cast<long long>(ext.cx) * xNum / xDenom);
    int y = ClampInt(static_cast<long long>(ext.cy) * yNum / yDenom);
    if (x == 0 || y == 0) return FALSE;
    ext = SIZE{x, y};
    FixIsotropic(dc);
    return TRUE;
  }, xNum, xDenom, yNum, yDenom);
}

template <class T>
BOOL GetMapping(HDC hdc, T DCState::*field, T* out) {
  DC* dc = GetDCPtr(hdc);
  if (!dc || !out) return FALSE;
  *out = dc->st.*field;
  return TRUE;
}

}  // namespace

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  return SetOrigin(hdc, &MetaSink::SetWindowOrg, &DCState::winOrg, x, y, old);
}
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  return SetOrigin(hdc, &MetaSink::SetViewportOrg, &DCState::vpOrg, x, y, old);
}
BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old) {
  return SetExtent(hdc, &MetaSink::SetWindowExt, &DCState::winExt, x, y, old);
}
BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old) {
  return SetExtent(hdc, &MetaSink::SetViewportExt, &DCState::vpExt, x, y, old);
}
BOOL GetWindowOrgEx(HDC hdc, LPPOINT pt) { return GetMapping(hdc, &DCState::winOrg, pt); }
BOOL GetWindowExtEx(HDC hdc, LPSIZE sz) { return GetMapping(hdc, &DCState::winExt, sz); }
BOOL GetViewportOrgEx(HDC hdc, LPPOINT pt) { return GetMapping(hdc, &DCState::vpOrg, pt); }
BOOL GetViewportExtEx(HDC hdc, LPSIZE sz) { return GetMapping(hdc, &DCState::vpExt, sz); }
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
  return OffsetOrigin(hdc, &MetaSink::OffsetWindowOrg, &DCState::winOrg, dx, dy, old);
}
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
  return OffsetOrigin(hdc, &MetaSink::OffsetViewportOrg, &DCState::vpOrg, dx, dy, old);
}
BOOL ScaleWindowExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) {
  return ScaleExtent(hdc, &MetaSink::ScaleWindowExt, &DCState::winExt, xNum, xDenom, yNum, yDenom, old);
}
BOOL ScaleViewportExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) {
  return ScaleExtent(hdc, &MetaSink::ScaleViewportExt, &DCState::vpExt, xNum, xDenom, yNum, yDenom, old);
}

BOOL LPtoDP(HDC hdc, LPPOINT pts, int n) {
  DC* dc = GetDCPtr(hdc);
  if (!dc || n < 0 || (n > 0 && !pts)) return FALSE;
  // The zero offset leaves the frame origin out, so the results are relative to the DC's own
  // origin and not to the surface.
  DeviceMapping(dc->st).Map(pts, static_cast<size_t>(n), POINT{0, 0}, pts);
  return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT pts, int n) {
  DC* dc = GetDCPtr(hdc);
  if (!dc || n < 0 || (n > 0 && !pts)) return FALSE;
  for (int i = 0; i < n; ++i) pts[i] = ToLogical(dc->st, pts[i].x, pts[i].y);
  return TRUE;
}

// ---- attributes ----

#define ZU_STATE_SETTER(Type, Name, field, fail, check)          \
  Type Set##Name(HDC hdc, Type v) {                              \
    DC* dc = GetDCPtr(hdc);                                      \
    if (!dc || !(check)) return fail;                            \
    try {                                                        \
      if (dc->sink) dc->sink->Set##Name(v);                      \
    } catch (...) {                                              \
      return fail;                                               \
    }                                                            \
    Type old = dc->st.field;                                     \
    dc->st.field = v;                                            \
    return old;                                                  \
  }                                                              \
  Type Get##Name(HDC hdc) {                                      \
    DC* dc = GetDCPtr(hdc);                                      \
    return dc ? dc->st.field : fail;                             \
  }

// Each line defines a setter and a getter. The setter gives the value to the sink first, and if
// that throws it returns the fail value with the state unchanged. A value that does not pass the
// check, such as a background mode other than TRANSPARENT or OPAQUE, is refused in the same way
// before the sink sees it.
ZU_STATE_SETTER(COLORREF, BkColor, bkColor, CLR_INVALID, true)
ZU_STATE_SETTER(COLORREF, TextColor, textColor, CLR_INVALID, true)
ZU_STATE_SETTER(int, BkMode, bkMode, 0, v == TRANSPARENT || v == OPAQUE)
ZU_STATE_SETTER(UINT, TextAlign, textAlign, GDI_ERROR, true)
ZU_STATE_SETTER(int, ROP2, rop2, 0, v >= R2_BLACK && v <= R2_WHITE)
ZU_STATE_SETTER(int, PolyFillMode, polyFill, 0, v == ALTERNATE || v == WINDING)
ZU_STATE_SETTER(int, StretchBltMode, stretchMode, 0, v >= BLACKONWHITE && v <= HALFTONE)
ZU_STATE_SETTER(int, TextCharacterExtra, charExtra, static_cast<int>(0x80000000), true)

BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  DC* dc = GetDCPtr(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->st.brushOrg;
  // Changes the DC's state alone; the sink is not told, unlike for the window and viewport
  // origins.
  dc->st.brushOrg = POINT{x, y};
  return TRUE;
}

BOOL GetBrushOrgEx(HDC hdc, LPPOINT pt) {
  DC* dc = GetDCPtr(hdc);
  if (!dc || !pt) return FALSE;
  *pt = dc->st.brushOrg;
  return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->st.cur;
    dc->st.cur = POINT{x, y};
    // The position is stored before the sink is asked, so GetCurrentPositionEx works on a metafile
    // DC too, and the sink's answer becomes the result.
    if (dc->sink) return dc->sink->MoveTo(x, y);
    return TRUE;
  });
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT pt) {
  DC* dc = GetDCPtr(hdc);
  if (!dc || !pt) return FALSE;
  *pt = dc->st.cur;
  return TRUE;
}
