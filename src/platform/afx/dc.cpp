/*
 * Implements the device context and GDI object wrappers as thin calls into the platform's GDI,
 * plus the bookkeeping of who frees a handle. Creation calls pass the new handle to Attach, which
 * makes the wrapper its owner, and the destructor frees what is still attached. Handles that come
 * back from GDI, such as the object a selection replaced, are wrapped through a per-thread map of
 * temporary wrappers that do not free them. In CDC, drawing and state changes go to m_hDC, while
 * nearly all queries go to m_hAttribDC; Attach sets both to the same handle.
 */
#include "platform/afx/dc.h"

#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/gdi/metafile.h"

BOOL CResourceException::GetErrorMessage(LPSTR lpszError, UINT nMaxError) const {
  if (!lpszError || nMaxError == 0) return FALSE;
  const char msg[] = "A required resource was unavailable.";
  // One byte is kept back for the terminator, so a long message is cut to fit: with nMaxError 5
  // the caller gets "A re" and a NUL.
  size_t n = std::min<size_t>(sizeof(msg) - 1, nMaxError - 1);
  std::memcpy(lpszError, msg, n);
  lpszError[n] = 0;
  return TRUE;
}

void AfxThrowResourceException() { throw CResourceException(); }

namespace {

// Temporary wrappers, one per handle and class; pruned once their handles are gone. Each
// thread has its own, as the framework keeps them, so that threads drawing their own objects
// never share one.
template <class T>
std::unordered_map<HANDLE, std::unique_ptr<T>>& Temporaries() {
  // The map dies with its thread and takes its wrappers along, so a pointer from FromHandle must
  // not outlive the thread that asked for it. The handles survive, because the wrappers are marked
  // temporary.
  static thread_local std::unordered_map<HANDLE, std::unique_ptr<T>> map;
  return map;
}

template <class T>
void Prune(std::unordered_map<HANDLE, std::unique_ptr<T>>& map) {
  // Small maps are left alone to keep lookups cheap. The limit is a threshold for cleaning, not a
  // cap: when all 256 handles are still alive, nothing is erased and the map grows on.
  if (map.size() < 256) return;
  for (auto it = map.begin(); it != map.end();) {
    // GetObjectType answers 0 for a handle that no longer names an object. Erasing the entry
    // destroys its wrapper, so a pointer kept to it dangles from here on.
    if (::GetObjectType(it->first) == 0)
      it = map.erase(it);
    else
      ++it;
  }
}


// What a mapping call leaves in its last argument (the previous or the current value); zero
// when the call fails.
template <class Value, class... Params, class... Args>
Value Received(BOOL (*call)(HDC, Params...), HDC dc, Args... args) {
  // Zeroed first, so a failing call yields (0, 0). A caller cannot tell that from a real zero
  // value. With no extra arguments the call is just call(dc, &v), which is how the Get functions
  // fit the same helper.
  Value v{};
  call(dc, args..., &v);
  return v;
}

}  // namespace

// Finds or makes the wrapper of class T for a handle. The map is chosen by T, so one handle may
// have both a CGdiObject and a CPen wrapper, while repeated calls for the same class give the same
// pointer as long as the entry lives.
template <class T>
T* AfxTemporaryGdi(HGDIOBJ h) {
  // A zero handle becomes a null pointer, so a failed GDI selection reaches the caller as null
  // rather than as an empty wrapper.
  if (!h) return nullptr;
  auto& map = Temporaries<T>();
  auto it = map.find(h);
  if (it != map.end()) return it->second.get();
  // Cleaning comes before the insertion, so it happens only when a new wrapper is needed, and the
  // new one is not itself examined.
  Prune(map);
  auto w = std::make_unique<T>();
  w->m_hObject = h;
  // Without this flag the wrapper's destructor would delete an object that belongs to someone
  // else.
  w->m_temporary = true;
  // Taken before the move, which leaves w empty. The wrapper stays at this address when the map
  // rehashes, since the map holds only the owning pointer.
  T* raw = w.get();
  map.emplace(h, std::move(w));
  return raw;
}

// ---- CGdiObject ----

CGdiObject::~CGdiObject() {
  // A wrapper whose creation failed also passes here; its handle is 0 and DeleteObject simply
  // returns FALSE.
  if (!m_temporary) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ h) {
  // A failed creation arrives as 0 and leaves the current handle untouched. A valid handle
  // replaces the current one without freeing it, so the wrapper should be empty beforehand.
  if (!h) return FALSE;
  m_hObject = h;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = 0;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach clears the member before the handle is deleted, so the wrapper is empty even if GDI
  // refuses, and the destructor will not try a second time.
  BOOL ok = ::DeleteObject(Detach());
  return ok;
}

int CGdiObject::GetObject(int size, LPVOID out) const { return ::GetObject(m_hObject, size, out); }
UINT CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }

BOOL CGdiObject::CreateStockObject(int index) {
  // The flag steers the destructor; it has to be set because the stock handle is attached like an
  // owned one.
  m_temporary = true;  // stock objects are never deleted
  return Attach(::GetStockObject(index));
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) { return AfxTemporaryGdi<CGdiObject>(h); }

// ---- pens, brushes, fonts, bitmaps, regions ----

CPen::CPen(int style, int width, COLORREF color) {
  // The constructor has no return value, so failure is thrown. Code that prefers a BOOL can
  // default-construct and call CreatePen.
  if (!CreatePen(style, width, color)) AfxThrowResourceException();
}
BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
BOOL CPen::CreatePenIndirect(const LOGPEN* lp) { return Attach(::CreatePenIndirect(lp)); }
CPen* CPen::FromHandle(HPEN h) { return AfxTemporaryGdi<CPen>(h); }

CBrush::CBrush(COLORREF color) {
  if (!CreateSolidBrush(color)) AfxThrowResourceException();
}
CBrush::CBrush(int hatch, COLORREF color) {
  if (!CreateHatchBrush(hatch, color)) AfxThrowResourceException();
}
CBrush::CBrush(CBitmap* bitmap) {
  if (!CreatePatternBrush(bitmap)) AfxThrowResourceException();
}
BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  // A null bitmap counts as a failed creation, which the CBrush(CBitmap*) constructor turns into
  // an exception.
  return bitmap ? Attach(::CreatePatternBrush(static_cast<HBITMAP>(bitmap->m_hObject))) : FALSE;
}
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lb) { return Attach(::CreateBrushIndirect(lb)); }
CBrush* CBrush::FromHandle(HBRUSH h) { return AfxTemporaryGdi<CBrush>(h); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
  return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline,
                             strikeOut, charSet, outPrecision, clipPrecision, quality,
                             pitchAndFamily, face));
}
BOOL CFont::CreateFontIndirect(const LOGFONTA* lf) { return Attach(::CreateFontIndirect(lf)); }
CFont* CFont::FromHandle(HFONT h) { return AfxTemporaryGdi<CFont>(h); }

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : 0, width, height));
}
CBitmap* CBitmap::FromHandle(HBITMAP h) { return AfxTemporaryGdi<CBitmap>(h); }

BOOL CRgn::CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT rc) { return Attach(::CreateRectRgnIndirect(rc)); }
BOOL CRgn::CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
BOOL CRgn::CreatePolygonRgn(const POINT* pts, int n, int fillMode) {
  return Attach(::CreatePolygonRgn(pts, n, fillMode));
}
int CRgn::CombineRgn(CRgn* a, CRgn* b, int mode) {
  // The result is written into the region this object already holds, so one of the Create calls
  // must come first. A null operand is passed as 0, which suits RGN_COPY, where the second source
  // is not used.
  return ::CombineRgn(static_cast<HRGN>(m_hObject), a ? static_cast<HRGN>(a->m_hObject) : 0,
                      b ? static_cast<HRGN>(b->m_hObject) : 0, mode);
}
int CRgn::OffsetRgn(int dx, int dy) { return ::OffsetRgn(static_cast<HRGN>(m_hObject), dx, dy); }
// Reshapes the existing region in place; the handle stays the same, unlike with CreateRectRgn.
void CRgn::SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn(static_cast<HRGN>(m_hObject), l, t, r, b); }
BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y); }
int CRgn::GetRgnBox(LPRECT rc) const { return ::GetRgnBox(static_cast<HRGN>(m_hObject), rc); }
CRgn* CRgn::FromHandle(HRGN h) { return AfxTemporaryGdi<CRgn>(h); }

BOOL CPalette::CreatePalette(const LOGPALETTE* lp) { return Attach(::CreatePalette(lp)); }
CPalette* CPalette::FromHandle(HPALETTE h) { return AfxTemporaryGdi<CPalette>(h); }

// ---- CDC ----

CDC::~CDC() {
  // CMetaFileDC empties m_hDC in its own destructor, so DeleteDC is not called for a metafile DC
  // here.
  if (!m_temporary && m_hDC) DeleteDC();
}

// Repeats the scheme of AfxTemporaryGdi for device contexts, which are not CGdiObjects and need
// two handles filled in.
CDC* CDC::FromHandle(HDC h) {
  if (!h) return nullptr;
  auto& map = Temporaries<CDC>();
  auto it = map.find(h);
  if (it != map.end()) return it->second.get();
  // Same threshold and liveness test as Prune; erase returns the next entry, so the loop advances
  // in both cases.
  if (map.size() >= 256)
    for (auto i = map.begin(); i != map.end();)
      i = ::GetObjectType(i->first) == 0 ? map.erase(i) : std::next(i);
  auto w = std::make_unique<CDC>();
  w->m_hDC = w->m_hAttribDC = h;
  w->m_temporary = true;
  CDC* raw = w.get();
  map.emplace(h, std::move(w));
  return raw;
}

BOOL CDC::Attach(HDC h) {
  if (!h) return FALSE;
  // As with GDI objects, a DC already held is overwritten, not deleted.
  m_hDC = m_hAttribDC = h;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  // Both handles are cleared together, so no query can reach a DC that has been given away.
  m_hDC = m_hAttribDC = 0;
  return h;
}

// A null dc passes 0, which asks for a memory DC compatible with the screen.
BOOL CDC::CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : 0)); }
BOOL CDC::CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode) {
  return Attach(::CreateDC(driver, device, port, devMode));
}
BOOL CDC::CreateIC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode) {
  return Attach(::CreateIC(driver, device, port, devMode));
}
BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}
int CDC::SaveDC() { return ::SaveDC(m_hDC); }
// Takes the level returned by SaveDC, or a negative count back from the top: -1 undoes the latest
// save.
BOOL CDC::RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }

int CDC::SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
CPoint CDC::SetWindowOrg(int x, int y) { return CPoint(Received<POINT>(::SetWindowOrgEx, m_hDC, x, y)); }
// Extents count only in the isotropic and anisotropic mapping modes, so SetMapMode has to come
// first. The previous extent is returned.
CSize CDC::SetWindowExt(int x, int y) { return CSize(Received<SIZE>(::SetWindowExtEx, m_hDC, x, y)); }
CPoint CDC::SetViewportOrg(int x, int y) { return CPoint(Received<POINT>(::SetViewportOrgEx, m_hDC, x, y)); }
CSize CDC::SetViewportExt(int x, int y) { return CSize(Received<SIZE>(::SetViewportExtEx, m_hDC, x, y)); }
CSize CDC::GetWindowExt() const { return CSize(Received<SIZE>(::GetWindowExtEx, m_hAttribDC)); }
CSize CDC::GetViewportExt() const { return CSize(Received<SIZE>(::GetViewportExtEx, m_hAttribDC)); }
CPoint CDC::OffsetWindowOrg(int dx, int dy) { return CPoint(Received<POINT>(::OffsetWindowOrgEx, m_hDC, dx, dy)); }
CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  return CPoint(Received<POINT>(::OffsetViewportOrgEx, m_hDC, dx, dy));
}
CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  // Multiplies before dividing: a width of 100 with xNum 3 and xDenom 2 becomes 150. The result is
  // the extent before scaling.
  return CSize(Received<SIZE>(::ScaleWindowExtEx, m_hDC, xNum, xDenom, yNum, yDenom));
}
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  return CSize(Received<SIZE>(::ScaleViewportExtEx, m_hDC, xNum, xDenom, yNum, yDenom));
}
void CDC::LPtoDP(LPPOINT pts, int n) const { ::LPtoDP(m_hAttribDC, pts, n); }
// A RECT is four LONGs laid out like two POINTs, top left and bottom right, hence the count of 2.
// Where the mapping flips an axis, the converted edges come out crossed and may need
// NormalizeRect.
void CDC::LPtoDP(LPRECT rc) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(rc), 2); }
void CDC::DPtoLP(LPPOINT pts, int n) const { ::DPtoLP(m_hAttribDC, pts, n); }
void CDC::DPtoLP(LPRECT rc) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(rc), 2); }

CPen* CDC::SelectObject(CPen* pen) {
  // The answer wraps the handle that was selected before, for the caller to select back when done.
  // It is a temporary wrapper, not the caller's own object: after selecting pen a and then pen b,
  // the second call returns a different CPen that shares a's handle.
  return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pen ? pen->m_hObject : 0)));
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, brush ? brush->m_hObject : 0)));
}
CFont* CDC::SelectObject(CFont* font) {
  return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font ? font->m_hObject : 0)));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : 0)));
}
// A region becomes the clip region, so the result is a region type code and there is no previous
// object to put back. Null removes the clip region.
int CDC::SelectObject(CRgn* rgn) { return ::SelectClipRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : 0); }
HGDIOBJ CDC::SelectObject(HGDIOBJ obj) { return ::SelectObject(m_hDC, obj); }
CGdiObject* CDC::SelectStockObject(int index) {
  HGDIOBJ stock = ::GetStockObject(index);
  // Checked before selecting, so a bad index leaves the DC as it was.
  if (!stock) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, stock));
}
CPalette* CDC::SelectPalette(CPalette* pal, BOOL forceBackground) {
  return CPalette::FromHandle(
      ::SelectPalette(m_hDC, pal ? static_cast<HPALETTE>(pal->m_hObject) : 0, forceBackground));
}
// Selecting a palette does not map its colours by itself; this call does, and so belongs after
// SelectPalette.
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

COLORREF CDC::SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
UINT CDC::SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
int CDC::SetROP2(int rop) { return ::SetROP2(m_hDC, rop); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::SetPolyFillMode(int mode) { return ::SetPolyFillMode(m_hDC, mode); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
int CDC::SetTextCharacterExtra(int extra) { return ::SetTextCharacterExtra(m_hDC, extra); }

CPoint CDC::MoveTo(int x, int y) {
  // Preset so that a failed call returns (0, 0) instead of an undefined position.
  POINT old{0, 0};
  ::MoveToEx(m_hDC, x, y, &old);
  return CPoint(old);
}
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
void CDC::LineTos(const POINT* pts, size_t n) { zu::gdi::LineTos(m_hDC, pts, n); }
CPoint CDC::GetCurrentPosition() const {
  POINT p{0, 0};
  ::GetCurrentPositionEx(m_hAttribDC, &p);
  return CPoint(p);
}
BOOL CDC::Polyline(const POINT* pts, int n) { return ::Polyline(m_hDC, pts, n); }
BOOL CDC::Polygon(const POINT* pts, int n) { return ::Polygon(m_hDC, pts, n); }
BOOL CDC::PolyPolygon(const POINT* pts, const INT* counts, int polys) {
  return ::PolyPolygon(m_hDC, pts, counts, polys);
}
BOOL CDC::Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
BOOL CDC::RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
BOOL CDC::Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
BOOL CDC::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ::Arc(m_hDC, l, t, r, b, xs, ys, xe, ye);
}
BOOL CDC::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ::Pie(m_hDC, l, t, r, b, xs, ys, xe, ye);
}
BOOL CDC::Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ::Chord(m_hDC, l, t, r, b, xs, ys, xe, ye);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
// Reads from the drawing handle, since the pixel wanted is the one on the output surface;
// GetClipBox does the same for the clip.
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
void CDC::FillRect(LPCRECT rc, CBrush* brush) {
  ::FillRect(m_hDC, rc, brush ? static_cast<HBRUSH>(brush->m_hObject) : 0);
}
void CDC::FillSolidRect(LPCRECT rc, COLORREF c) {
  // Through the background colour and an opaque ExtTextOut, as the framework does.
  COLORREF old = ::SetBkColor(m_hDC, c);
  ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rc, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}
// Takes a size, not a far corner: (10, 20) with 30 by 5 fills (10, 20, 40, 25).
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
  RECT rc{x, y, x + cx, y + cy};
  FillSolidRect(&rc, c);
}
void CDC::FrameRect(LPCRECT rc, CBrush* brush) {
  ::FrameRect(m_hDC, rc, brush ? static_cast<HBRUSH>(brush->m_hObject) : 0);
}
// Inverting the same rectangle twice restores the pixels.
void CDC::InvertRect(LPCRECT rc) { ::InvertRect(m_hDC, rc); }
BOOL CDC::PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }
BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop) {
  // A null source becomes 0, which fits raster operations that read no source, such as BLACKNESS.
  return ::BitBlt(m_hDC, x, y, w, h, src ? src->m_hDC : 0, xs, ys, rop);
}
BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, w, h, src ? src->m_hDC : 0, xs, ys, ws, hs, rop);
}
BOOL CDC::PlayMetaFile(HMETAFILE hmf) { return ::PlayMetaFile(m_hDC, hmf); }

// The count n governs the length, so the text needs no terminating NUL.
BOOL CDC::TextOut(int x, int y, LPCSTR text, int n) { return ::TextOut(m_hDC, x, y, text, n); }
BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rc, LPCSTR text, UINT n, const INT* dx) {
  return ::ExtTextOut(m_hDC, x, y, options, rc, text, n, dx);
}
// Measures with the font selected at the time of the call, so select the font first.
CSize CDC::GetTextExtent(LPCSTR text, int n) const {
  SIZE s{0, 0};
  ::GetTextExtentPoint32(m_hAttribDC, text, n, &s);
  return CSize(s);
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const { return ::GetTextMetrics(m_hAttribDC, tm); }
int CDC::GetTextFace(int size, LPSTR face) const { return ::GetTextFace(m_hAttribDC, size, face); }

// Can only shrink the clip; to widen it again, restore a saved DC or call SelectClipRgn.
int CDC::IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
int CDC::ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
int CDC::SelectClipRgn(CRgn* rgn) { return ::SelectClipRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : 0); }
int CDC::GetClipBox(LPRECT rc) const { return ::GetClipBox(m_hDC, rc); }

// ---- metafile DCs ----

CMetaFileDC::~CMetaFileDC() {
  if (m_hDC) {
    // Close detaches the DC, so the base destructor finds nothing to delete. The finished metafile
    // has no other owner at this point and is freed as well.
    HMETAFILE h = Close();
    if (h) ::DeleteMetaFile(h);
  }
}

BOOL CMetaFileDC::Create(LPCSTR file) {
  // Refuses while a recording is open, since attaching a new DC would lose the old one.
  if (m_hDC) return FALSE;
  return Attach(::CreateMetaFile(file));
}

HMETAFILE CMetaFileDC::Close() {
  if (!m_hDC) return 0;
  // Ends the recording and hands the metafile to the caller, who must free it with DeleteMetaFile.
  // A second call finds no DC and returns 0.
  return ::CloseMetaFile(Detach());
}
