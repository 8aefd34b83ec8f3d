// Image output: the copies of the chart's image to the clipboard and to files as metafile,
// placeable metafile, bitmap, BMP file, DIB, JPEG file and OLE object, and the packed-DIB
// routines behind them.
//
// Every output checks its size, has the chart build a separate image at that size, rebuilds
// the screen image, converts the separate image and releases it. A bitmap output that comes
// right after the host had the screen image built at its size plays that image instead. Files are written under a
// temporary name in the target's directory and renamed when complete, so that a failed or
// cancelled output leaves a previous file of that name as it was. Bitmap outputs are 24 bits
// per pixel whatever the screen is: a fixed depth that every reader takes.
#include <zodorodu_host.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chartbase/ExportDlg.h"
#include "chartbase/RBaseEnt.h"
#include "chartbase/dialogfactory.h"
#include "chartbase/framelink.h"
#include "platform/gdi/conv_jpg.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/savetarget.h"
#include "resources/resources.h"

namespace {

constexpr UINT kTextOpenError = 61735;
constexpr UINT kTextWriteError = 61736;

using zu::chartbase::Debug;

bool CheckMetaSize(int cx, int cy) {
  if (cx < 1 || cy < 1) {
    Debug(ZUDBG_EXPORTDIMENSION);
    return false;
  }
  return true;
}

bool CheckBitmapSize(int cx, int cy) {
  if (cx < 32 || cy < 32 || cx > 2000 || cy > 2000) {
    Debug(ZUDBG_BITMAPDIMENSION);
    return false;
  }
  return true;
}

bool CheckAspect(int cx, int cy) {
  const float r = static_cast<float>(cx) / static_cast<float>(cy);
  if (r < 0.333f || r > 10.0f) {
    Debug(ZUDBG_EXPORTASPECT);
    return false;
  }
  return true;
}

bool CheckFileName(LPCSTR fileName) {
  if (!fileName) {
    Debug(ZUDBG_NULLFILENAME);
    return false;
  }
  return true;
}

// The clipboard for one output: closed on every way out; emptied again when the output
// gives up after it was emptied, so that a failure never leaves part of a set behind.
class ClipboardSession {
 public:
  bool Open(HWND owner) { return open_ = OpenClipboard(owner) != 0; }
  void Empty() {
    EmptyClipboard();
    emptied_ = true;
  }
  void Done() { done_ = true; }
  ~ClipboardSession() {
    if (!open_) return;
    if (emptied_ && !done_) EmptyClipboard();
    CloseClipboard();
  }

 private:
  bool open_ = false;
  bool emptied_ = false;
  bool done_ = false;
};

// Puts one handle on the clipboard as its whole content; release frees what the clipboard
// did not take.
BOOL PutOnClipboard(HWND owner, UINT format, HANDLE data, const std::function<void()>& release) {
  ClipboardSession clipboard;
  if (!clipboard.Open(owner)) {
    release();
    return 0;
  }
  clipboard.Empty();
  if (!SetClipboardData(format, data)) {
    release();
    return 0;
  }
  clipboard.Done();
  return 1;
}

// A movable zero-initialised block holding bytes, or 0.
HGLOBAL BlockOf(const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!block) return 0;
  if (void* p = GlobalLock(block)) {
    if (data && size) std::memcpy(p, data, size);
    GlobalUnlock(block);
    return block;
  }
  GlobalFree(block);
  return 0;
}

HGLOBAL MetaFilePictBlock(int cx, int cy, HMETAFILE mf) {
  METAFILEPICT pict{MM_ANISOTROPIC, cx, cy, mf};
  return BlockOf(&pict, sizeof pict);
}

// The placeable header's box in thousandths of an inch. A picture too large for 16-bit
// coordinates at 1000 units per inch keeps its size with fewer units per inch; false when
// even one unit per inch does not hold it.
bool PlaceableBox(int cx, int cy, zu::gdi::wmf::PlaceableHeader* h) {
  const float right = static_cast<float>(cx) / 2.54f;
  const float bottom = static_cast<float>(cy) / 2.54f;
  for (int upi = 1000; upi >= 1; upi /= 10) {
    const float scale = static_cast<float>(upi) / 1000.0f;
    const float r = upi == 1000 ? right : right * scale;
    const float b = upi == 1000 ? bottom : bottom * scale;
    if (r <= 32767.0f && b <= 32767.0f) {
      h->left = h->top = 0;
      h->right = static_cast<int16_t>(static_cast<int>(r));
      h->bottom = static_cast<int16_t>(static_cast<int>(b));
      h->unitsPerInch = static_cast<WORD>(upi);
      return true;
    }
  }
  return false;
}

}  // namespace

// ---- the parts every output shares ----

namespace zu::chartbase {

// The export build: the separate image at the asked size, then the screen image again (its
// layout and hot spots belong to the window). The screen image of a windowless object, or of
// one whose window is hidden, waits until the object or its window is next reached.
void BuildExportImage(RBaseEnt& o, int cx, int cy, bool toBitmap = false) {
  o.CompleteScreenImage();
  struct Raster {
    RBaseEnt& o;
    ~Raster() { o.m_nExportRasterWidth = o.m_nExportRasterHeight = 0; }
  } raster{o};
  if (toBitmap) {
    o.m_nExportRasterWidth = cx;
    o.m_nExportRasterHeight = cy;
  }
  o.ResetImage(kResetExport, cx, cy);
  o.m_nExportRasterWidth = o.m_nExportRasterHeight = 0;
  if (o.m_hWnd && IsWindowVisible(o.m_hWnd))
    o.ResetImage(kResetTotal, 0, 0);
  else
    o.m_bScreenImagePending = 1;
}

// A length in hundredths of a millimetre as pixels of the screen (at least 1). vertical: by
// the screen's vertical resolution.
int ScreenPixels(int length, bool vertical) {
  HDC screen = GetDC(0);
  const int dpi = screen ? GetDeviceCaps(screen, vertical ? LOGPIXELSY : LOGPIXELSX) : 96;
  if (screen) ReleaseDC(0, screen);
  const long long px = (static_cast<long long>(length) * (dpi > 0 ? dpi : 96) + 1270) / 2540;
  return static_cast<int>(std::clamp<long long>(px, 1, INT32_MAX));
}

// A metafile's size in hundredths of a millimetre, built as the screen's pixels of that size:
// its text is then measured as the screen's bitmap of the same picture measures it, and one
// picture has one layout whatever unit it is asked in. A picture of only a few pixels keeps
// its own numbers: rounding them to whole pixels could change its aspect beyond what a build
// takes.
void BuildExportMetafile(RBaseEnt& o, int cx, int cy) {
  const int px = ScreenPixels(cx, false), py = ScreenPixels(cy, true);
  if (px < 32 || py < 32) BuildExportImage(o, cx, cy);
  else BuildExportImage(o, px, py);
}

// Asks with the retry/cancel box whether to try a failed file step again.
bool AskRetry(RBaseEnt& o, UINT textId) {
  const std::string text = zu::resources::Text(textId);
  std::snprintf(o.m_szWork, sizeof o.m_szWork, "%s", text.c_str());
  return MessageBox(o.m_hWnd, o.m_szWork, "Error", MB_RETRYCANCEL | MB_ICONQUESTION) == IDRETRY;
}

// Writes a file in the name's place (see platform/kernel/savetarget.h): write puts the whole
// content into the open file from its start and answers whether all of it went out. A
// temporary file that cannot be made, or a write that fails, is offered again to the person.
bool WriteReplacing(RBaseEnt& o, const char* caller, LPCSTR fileName, const std::function<bool(HFILE)>& write) {
  zu::kernel::FileReplacement file(caller);
  while (!file.Begin(fileName))
    if (file.Refused() || !AskRetry(o, kTextOpenError)) return false;
  OFSTRUCT of{};
  HFILE handle = OpenFile(file.Temp(), &of, OF_WRITE);
  if (handle == HFILE_ERROR) return false;
  for (;;) {
    errno = 0;
    if (write(handle)) break;
    file.ReportWriteFailure(errno ? errno : EIO);
    if (!AskRetry(o, kTextWriteError)) {
      _lclose(handle);
      return false;
    }
    _llseek(handle, 0, FILE_BEGIN);
  }
  if (_lclose(handle) == HFILE_ERROR) return false;
  return file.Commit();
}

// True when the export build left an image; else the object has none to give (its data was
// refused, or it was never reinitialized) and says so.
bool HasExportImage(const RBaseEnt& o) {
  if (o.m_hExportMeta) return true;
  Debug(ZUDBG_INVALIDDATA);
  return false;
}

// Plays a picture over cx by cy pixels of a memory DC.
void PlayAtSize(HDC memory, HMETAFILE picture, int cx, int cy) {
  const int oldMode = SetMapMode(memory, MM_ANISOTROPIC);
  SetViewportExtEx(memory, cx, cy, nullptr);
  PlayMetaFile(memory, picture);
  SetMapMode(memory, oldMode);
}

// Renders the export image into a screen-compatible bitmap of cx by cy pixels; 0 when the
// device contexts or the bitmap cannot be had.
HBITMAP RenderExportBitmap(RBaseEnt& o, int cx, int cy) {
  HDC window = GetDC(o.m_hWnd);
  if (!window) return 0;
  HDC memory = CreateCompatibleDC(window);
  HBITMAP bitmap = memory ? CreateCompatibleBitmap(window, cx, cy) : 0;
  if (!bitmap) {
    if (memory) DeleteDC(memory);
    ReleaseDC(o.m_hWnd, window);
    return 0;
  }
  HGDIOBJ old = SelectObject(memory, bitmap);
  if (o.ScreenImageReusable(cx, cy)) {
    // The screen image the host just had built at this size gives the export's pixels.
    PlayAtSize(memory, o.m_hMeta, cx, cy);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(o.m_hWnd, window);
    o.KeepScreenImageForReuse();
    return bitmap;
  }
  try {
    BuildExportImage(o, cx, cy, true);
  } catch (...) {
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(o.m_hWnd, window);
    if (o.m_hExportMeta) DeleteMetaFile(o.m_hExportMeta);
    o.m_hExportMeta = 0;
    throw;
  }
  if (!HasExportImage(o)) {
    // A blank bitmap would pass for the chart.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(o.m_hWnd, window);
    return 0;
  }
  if (o.m_hExportMeta) PlayAtSize(memory, o.m_hExportMeta, cx, cy);
  if (o.m_hExportMeta) DeleteMetaFile(o.m_hExportMeta);
  o.m_hExportMeta = 0;
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(o.m_hWnd, window);
  return bitmap;
}

// A memory copy of the export image; the export image itself is released.
HMETAFILE TakeExportCopy(RBaseEnt& o) {
  HMETAFILE copy = HasExportImage(o) ? CopyMetaFile(o.m_hExportMeta, nullptr) : 0;
  if (o.m_hExportMeta) DeleteMetaFile(o.m_hExportMeta);
  o.m_hExportMeta = 0;
  return copy;
}

}  // namespace zu::chartbase

using zu::chartbase::AskRetry;
using zu::chartbase::BuildExportMetafile;
using zu::chartbase::WriteReplacing;
using zu::chartbase::RenderExportBitmap;
using zu::chartbase::TakeExportCopy;

namespace {

// The export bitmap once the size, the aspect and (for a file) the name pass their checks;
// 0 when one fails or no bitmap can be had.
HBITMAP CheckedExportBitmap(RBaseEnt& o, int cx, int cy, bool toFile = false, LPCSTR fileName = nullptr) {
  if (!CheckBitmapSize(cx, cy) || !CheckAspect(cx, cy) || (toFile && !CheckFileName(fileName))) return 0;
  return RenderExportBitmap(o, cx, cy);
}

// The same image as a device-independent block at the output depth.
HGLOBAL CheckedExportDib(RBaseEnt& o, int cx, int cy, bool toFile = false, LPCSTR fileName = nullptr) {
  HBITMAP bitmap = CheckedExportBitmap(o, cx, cy, toFile, fileName);
  if (!bitmap) return 0;
  HGLOBAL dib = o.DibFromBitmap(bitmap, BI_RGB, RBaseEnt::kOutputBitCount, 0);
  DeleteObject(bitmap);
  return dib;
}

}  // namespace

// ---- metafiles ----

BOOL RBaseEnt::CopyMetaToClipboard(int cx, int cy) {
  if (!CheckMetaSize(cx, cy) || !CheckAspect(cx, cy)) return 0;
  BuildExportMetafile(*this, cx, cy);
  HMETAFILE copy = TakeExportCopy(*this);
  if (!copy) return 0;
  HGLOBAL block = MetaFilePictBlock(cx, cy, copy);
  if (!block) {
    DeleteMetaFile(copy);
    return 0;
  }
  return PutOnClipboard(m_hWnd, CF_METAFILEPICT, block, [&] {
    DeleteMetaFile(copy);
    GlobalFree(block);
  });
}

BOOL RBaseEnt::CopyMetaToFile(int cx, int cy, LPCSTR fileName) {
  if (!CheckMetaSize(cx, cy) || !CheckAspect(cx, cy) || !CheckFileName(fileName)) return 0;
  zu::gdi::wmf::PlaceableHeader box;
  if (!PlaceableBox(cx, cy, &box)) {
    Debug(ZUDBG_EXPORTDIMENSION);
    return 0;
  }
  BuildExportMetafile(*this, cx, cy);
  if (!zu::chartbase::HasExportImage(*this)) return 0;
  HMETAFILE mf = m_hExportMeta;
  m_hExportMeta = 0;
  const UINT size = mf ? GetMetaFileBitsEx(mf, 0, nullptr) : 0;
  HGLOBAL bits = size ? GlobalAlloc(GMEM_FIXED, size) : 0;
  BYTE* data = bits ? static_cast<BYTE*>(GlobalLock(bits)) : nullptr;
  if (!data || GetMetaFileBitsEx(mf, size, data) != size) {
    if (data) GlobalUnlock(bits);
    if (bits) GlobalFree(bits);
    if (mf) DeleteMetaFile(mf);
    return 0;
  }
  DeleteMetaFile(mf);
  // The image ends by setting the window extents to the box, as a player that follows the
  // placement rule set them before playing it. Nothing is drawn after it; a reader that takes
  // the picture's frame from the stream's window records (LibreOffice) then finds the box
  // instead of the square grid of the drawing.
  std::vector<uint8_t> stream(data, data + size);
  zu::gdi::wmf::InsertBeforeEof(stream, zu::gdi::wmf::META_SETWINDOWEXT,
                                zu::gdi::wmf::Params().S(box.bottom - box.top).S(box.right - box.left));

  const std::vector<uint8_t> header = zu::gdi::wmf::PlaceableHeaderBytes(box);
  const BOOL result = WriteReplacing(*this, "ZUcopymetatofile", fileName, [&](HFILE file) {
    const UINT written = _lwrite(file, reinterpret_cast<LPCSTR>(header.data()), static_cast<UINT>(header.size()));
    const UINT n = static_cast<UINT>(stream.size());
    return written == header.size() && _lwrite(file, reinterpret_cast<LPCSTR>(stream.data()), n) == n;
  }) ? 1 : 0;
  GlobalUnlock(bits);
  GlobalFree(bits);
  return result;
}

// ---- bitmaps ----

BOOL RBaseEnt::CopyBitmapToClipboard(int cx, int cy) {
  HBITMAP bitmap = CheckedExportBitmap(*this, cx, cy);
  if (!bitmap) return 0;
  return PutOnClipboard(m_hWnd, CF_BITMAP, bitmap, [&] { DeleteObject(bitmap); });
}

BOOL RBaseEnt::CopyBitmapToFile(int cx, int cy, LPCSTR fileName) {
  HBITMAP bitmap = CheckedExportBitmap(*this, cx, cy, true, fileName);
  if (!bitmap) return 0;
  const BOOL result =
      WriteReplacing(*this, "ZUcopybitmaptofile", fileName, [&](HFILE file) { return WriteBitmapFile(file, bitmap); })
          ? 1 : 0;
  DeleteObject(bitmap);
  return result;
}

BOOL RBaseEnt::CopyJpegToClipboard(int cx, int cy) {
  HGLOBAL dib = CheckedExportDib(*this, cx, cy);
  if (!dib) return 0;
  return PutOnClipboard(m_hWnd, CF_DIB, dib, [&] { GlobalFree(dib); });
}

BOOL RBaseEnt::CopyJpegToFile(int cx, int cy, LPCSTR fileName) {
  HGLOBAL dib = CheckedExportDib(*this, cx, cy, true, fileName);
  if (!dib) return 0;
  // The encoder writes in the name's place as every file writer does.
  const bool written = DibToJpegFile(fileName, dib) != 0;
  GlobalFree(dib);
  return written ? 1 : 0;
}

// ---- OLE ----

BOOL RBaseEnt::CopyOleToClipboard(int cx, int cy) {
  if (!CheckMetaSize(cx, cy) || !CheckAspect(cx, cy)) return 0;
  // The picture first: without one the clipboard is left as the host had it.
  BuildExportMetafile(*this, cx, cy);
  HMETAFILE copy = TakeExportCopy(*this);
  if (!copy) return 0;
  ClipboardSession clipboard;
  if (!clipboard.Open(m_hWnd)) {
    DeleteMetaFile(copy);
    return 0;
  }
  clipboard.Empty();
  RegisterClipboardFormat("ObjectLink");  // registered; no data goes under it
  const UINT ownerLink = RegisterClipboardFormat("OwnerLink");
  const UINT native = RegisterClipboardFormat("Native");
  if (!ownerLink || !native) {
    DeleteMetaFile(copy);
    return 0;
  }
  HGLOBAL pict = MetaFilePictBlock(cx, cy, copy);
  if (!pict || !SetClipboardData(CF_METAFILEPICT, pict)) {
    DeleteMetaFile(copy);
    if (pict) GlobalFree(pict);
    return 0;
  }

  HGLOBAL state = 0;
  try {
    CMemFile file(4096);
    CArchive ar(&file, CArchive::store);
    ar << static_cast<WORD>(0xDEDE) << static_cast<WORD>(1) << static_cast<WORD>(m_nObjectType)
       << static_cast<WORD>(cx) << static_cast<WORD>(cy);
    SerializeObject(ar, FALSE);
    ar.Close();
    const size_t length = static_cast<size_t>(file.GetLength());
    BYTE* bytes = file.Detach();
    state = BlockOf(bytes, length);
    free(bytes);
  } catch (...) {
    if (state) GlobalFree(state);
    return 0;
  }
  if (!state || !SetClipboardData(native, state)) {
    if (state) GlobalFree(state);
    return 0;
  }

  char link[40] = {'T', 'e', 's', 't'};
  HGLOBAL owner = BlockOf(link, sizeof link);
  if (!owner || !SetClipboardData(ownerLink, owner)) {
    if (owner) GlobalFree(owner);
    return 0;
  }
  clipboard.Done();
  return 1;
}

// ---- packed DIBs ----

WORD RBaseEnt::GetDibColorCount(const BITMAPINFOHEADER* header) {
  if (!header) return 0;
  WORD bits;
  if (header->biSize == sizeof(BITMAPCOREHEADER)) {
    bits = reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcBitCount;
  } else {
    if (header->biClrUsed) return static_cast<WORD>(header->biClrUsed);
    bits = header->biBitCount;
  }
  switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

WORD RBaseEnt::GetPaletteSize(const BITMAPINFOHEADER* header) {
  if (!header) return 0;
  const WORD entry = header->biSize == sizeof(BITMAPCOREHEADER) ? 3 : 4;
  return static_cast<WORD>(GetDibColorCount(header) * entry);
}

BOOL RBaseEnt::GetDibInfo(HGLOBAL dib, BITMAPINFOHEADER* out) {
  if (!dib || !out) return 0;
  const void* p = GlobalLock(dib);
  if (!p) return 0;
  const size_t size = GlobalSize(dib);
  std::memset(out, 0, sizeof *out);
  std::memcpy(out, p, size < sizeof *out ? size : sizeof *out);
  GlobalUnlock(dib);
  if (out->biSize != sizeof(BITMAPCOREHEADER)) {
    if (out->biSizeImage == 0)
      out->biSizeImage = static_cast<DWORD>((static_cast<uint64_t>(out->biBitCount) * out->biWidth + 31) / 32 * 4 *
                                            (out->biHeight < 0 ? -out->biHeight : out->biHeight));
    if (out->biClrUsed == 0) out->biClrUsed = GetDibColorCount(out);
  }
  return 1;
}

namespace {

// The header a DIB of the bitmap asks GetDIBits for.
BITMAPINFOHEADER DibHeader(const BITMAP& bm, WORD bitCount, DWORD compression) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = bm.bmWidth;
  header.biHeight = bm.bmHeight;
  header.biPlanes = 1;
  header.biBitCount = bitCount;
  header.biCompression = compression;
  return header;
}

}  // namespace

HGLOBAL RBaseEnt::DibFromBitmap(HBITMAP bitmap, DWORD compression, WORD bitCount, HPALETTE palette) {
  if (!bitmap) return 0;
  if (!palette) palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  BITMAP bm{};
  if (!GetObject(bitmap, sizeof bm, &bm)) return 0;
  if (bitCount == 0) bitCount = static_cast<WORD>(bm.bmPlanes * bm.bmBitsPixel);

  BITMAPINFOHEADER header = DibHeader(bm, bitCount, compression);
  const DWORD paletteBytes = GetPaletteSize(&header);

  HDC screen = GetDC(0);
  if (!screen) return 0;
  HPALETTE oldPalette = SelectPalette(screen, palette, FALSE);
  RealizePalette(screen);
  auto restore = [&]() {
    if (oldPalette) SelectPalette(screen, oldPalette, FALSE);
    ReleaseDC(0, screen);
  };

  HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, header.biSize + paletteBytes);
  auto* info = dib ? static_cast<BITMAPINFO*>(GlobalLock(dib)) : nullptr;
  if (!info) {
    if (dib) GlobalFree(dib);
    restore();
    return 0;
  }
  info->bmiHeader = header;
  GetDIBits(screen, bitmap, 0, static_cast<UINT>(bm.bmHeight), nullptr, info, DIB_RGB_COLORS);
  header = info->bmiHeader;
  GlobalUnlock(dib);
  if (header.biSizeImage == 0) {
    header.biSizeImage = static_cast<DWORD>((static_cast<uint64_t>(bm.bmWidth) * bitCount + 31) / 32 * 4 * bm.bmHeight);
    if (compression != BI_RGB) header.biSizeImage = header.biSizeImage * 3 / 2;
  }

  HGLOBAL grown = GlobalReAlloc(dib, header.biSize + paletteBytes + header.biSizeImage, GMEM_MOVEABLE | GMEM_ZEROINIT);
  if (!grown) {
    GlobalFree(dib);
    restore();
    return 0;
  }
  dib = grown;
  info = static_cast<BITMAPINFO*>(GlobalLock(dib));
  if (!info) {
    GlobalFree(dib);
    restore();
    return 0;
  }
  info->bmiHeader = header;
  BYTE* bits = reinterpret_cast<BYTE*>(info) + header.biSize + paletteBytes;
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(bm.bmHeight), bits, info, DIB_RGB_COLORS);
  GlobalUnlock(dib);
  restore();
  if (rows == 0) {
    GlobalFree(dib);
    return 0;
  }
  return dib;
}

bool RBaseEnt::WriteBitmapFile(HFILE file, HBITMAP bitmap) {
  if (!bitmap || file == HFILE_ERROR || !file) return false;
  BITMAP bm{};
  if (!GetObject(bitmap, sizeof bm, &bm) || bm.bmHeight < 1) return false;
  BITMAPINFO info{};
  BITMAPINFOHEADER& header = info.bmiHeader;
  header = DibHeader(bm, kOutputBitCount, BI_RGB);
  HDC screen = GetDC(0);
  if (!screen) return false;
  struct Release {
    HDC dc;
    ~Release() { ReleaseDC(0, dc); }
  } release{screen};
  if (!GetDIBits(screen, bitmap, 0, static_cast<UINT>(bm.bmHeight), nullptr, &info, DIB_RGB_COLORS)) return false;
  const size_t stride = (static_cast<size_t>(bm.bmWidth) * kOutputBitCount + 31) / 32 * 4;
  if (header.biSizeImage == 0) header.biSizeImage = static_cast<DWORD>(stride * bm.bmHeight);
  if (header.biSizeImage != stride * bm.bmHeight) return false;
  const DWORD length = header.biSize + header.biSizeImage;
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = 0x4D42;
  fileHeader.bfSize = static_cast<DWORD>(sizeof fileHeader) + length;
  fileHeader.bfOffBits = static_cast<DWORD>(sizeof fileHeader) + header.biSize;
  if (_lwrite(file, reinterpret_cast<LPCSTR>(&fileHeader), sizeof fileHeader) != sizeof fileHeader) return false;
  const BITMAPINFOHEADER written = header;
  if (_lwrite(file, reinterpret_cast<LPCSTR>(&written), sizeof written) != sizeof written) return false;
  // Rows go out bottom-up, as the file stores them, a strip of about 256 KB at a time.
  const UINT rows = static_cast<UINT>(bm.bmHeight);
  const UINT strip = static_cast<UINT>(std::clamp<size_t>((256u << 10) / stride, 1, rows));
  std::vector<BYTE> bits(strip * stride);
  for (UINT start = 0; start < rows; start += strip) {
    const UINT lines = std::min(strip, rows - start);
    if (GetDIBits(screen, bitmap, start, lines, bits.data(), &info, DIB_RGB_COLORS) != static_cast<int>(lines))
      return false;
    const LONG bytes = static_cast<LONG>(lines * stride);
    if (_hwrite(file, reinterpret_cast<LPCSTR>(bits.data()), bytes) != bytes) return false;
  }
  return true;
}

// ---- the export driver ----

namespace {

// The dialog's numbers as the outputs' sizes: hundredths of a millimetre for the metafile
// and OLE formats, pixels for the bitmap formats, unused for text.
void ExportSize(const CExportChoice& d, int* cx, int* cy) {
  float w = d.m_fWidth, h = d.m_fHeight;
  switch (d.m_nUnits) {
    case ZUIDC_UNITINCH:
      w *= 2540.0f;
      h *= 2540.0f;
      break;
    case ZUIDC_UNITMM:
      w *= 100.0f;
      h *= 100.0f;
      break;
    case ZUIDC_UNITPOINT:
      w *= 35.27777f;
      h *= 35.27777f;
      break;
    default:
      // Without a unit the metafile formats scale both numbers by tens until both reach
      // 1000; numbers below 1 stay as they are, and the outputs refuse them.
      if (d.m_nFormat == ZUIDC_FMTMETAFILE || d.m_nFormat == ZUIDC_FMTOLE)
        while ((w < 1000.0f || h < 1000.0f) && w >= 1.0f && h >= 1.0f) {
          w *= 10.0f;
          h *= 10.0f;
        }
      break;
  }
  auto toInt = [](float v) { return v >= 2147483520.0f ? 0x7FFFFFFF : v <= -2147483520.0f ? -0x7FFFFFFF : static_cast<int>(v); };
  *cx = toInt(w);
  *cy = toInt(h);
}

}  // namespace

int RBaseEnt::LaunchExport() {
  std::unique_ptr<CExportChoice> made;
  if (auto make = zu::chartbase::GetDialogFactory().exportDialog) made = make(DialogParent(), this);
  if (!made) made = std::make_unique<CExportChoice>(DialogParent(), this);
  CExportChoice& dialog = *made;
  const int result = RunModalDialog(&dialog);
  // 3: the dialog ended at once when it opened, as one that could not be shown.
  if (result == -1 || result == 3) return 0;
  if (result != IDOK) return 1;
  dialog.ReadChoice();
  int cx = 0, cy = 0;
  ExportSize(dialog, &cx, &cy);
  const CString name = dialog.m_strFileName;
  const int destination = dialog.m_nDestination;
  switch (dialog.m_nFormat) {
    case ZUIDC_FMTMETAFILE:
      if (destination == ZUIDC_DESTFILE) CopyMetaToFile(cx, cy, name);
      else if (destination == ZUIDC_DESTPRINTER) LaunchPrintDialog(cx, cy, dialog.m_nUnits == ZUIDC_NOSPECIFICSIZE);
      else CopyMetaToClipboard(cx, cy);
      break;
    case ZUIDC_FMTBITMAP:
      if (destination == ZUIDC_DESTCLIPBOARD) CopyBitmapToClipboard(cx, cy);
      else CopyBitmapToFile(cx, cy, name);
      break;
    case ZUIDC_FMTJPEG:
      if (destination == ZUIDC_DESTCLIPBOARD) CopyJpegToClipboard(cx, cy);
      else CopyJpegToFile(cx, cy, name);
      break;
    case ZUIDC_FMTOLE:
      CopyOleToClipboard(cx, cy);
      break;
    case ZUIDC_FMTTEXT:
      ExportText(destination == ZUIDC_DESTFILE, name);
      break;
    default:
      break;
  }
  return 1;
}
