// Drawing services of the chart object base: the measures of the target device, the image
// build frame with its four layers, the per-pass pen and brush caches, font sizes, titles,
// framed boxes and masks, text measurement, label placement, the subset colour cycle and
// the locale decimal point; and the base image build that every chart type's own build
// extends (desk, plot frame with its shadow, titles).
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "chartbase/framelink.h"
#include "platform/kernel/saturate.h"

namespace {

// Text handled by the label measurements and by one part of a multi-line title.
constexpr int kLabelChars = 124;
constexpr int kTitleLineChars = 256;
constexpr int kTitlePartChars = 98;

bool ValidImageSize(int cx, int cy) {
  if (cx < 1 || cy < 1) return false;
  const float aspect = static_cast<float>(cx) / static_cast<float>(cy);
  return !(aspect > 10.0f || aspect < 0.33f);
}

void ClientSizeOf(HWND hwnd, int& w, int& h) {
  RECT r{};
  w = h = 0;
  if (hwnd && IsWindow(hwnd) && GetClientRect(hwnd, &r)) {
    w = r.right;
    h = r.bottom;
  }
}

CMetaFileDC* NewMetaDC() {
  auto* dc = new CMetaFileDC;
  if (!dc->Create()) {
    delete dc;
    return nullptr;
  }
  return dc;
}

// Which layers an action rebuilds: 0 all, 1 legend and data, 2 point labels and data.
bool Rebuilds(int action, int layer) {
  switch (layer) {
    case 0: return action == 0;
    case 1: return action == 0 || action == 1;
    case 2: return action == 0 || action == 2;
    default: return action < 3;
  }
}

template <class DCType>
void DestroyDC(DCType*& dc) {
  delete dc;
  dc = nullptr;
}

void DeleteMeta(HMETAFILE& mf) {
  if (mf) DeleteMetaFile(mf);
  mf = 0;
}

// The recording DCs of a build: the four layers, the composed image and the layout DC.
void DestroyImageDCs(RBaseEnt& o) {
  DestroyDC(o.m_pLayerDC0);
  DestroyDC(o.m_pLayerDC1);
  DestroyDC(o.m_pLayerDC2);
  DestroyDC(o.m_pLayerDC3);
  DestroyDC(o.m_pMetaDC);
  DestroyDC(o.m_pLayoutDC);
}

// A face in effect may carry a character set after "|": "Arial|161".
void SplitFace(const char* face, std::string& name, int& charSet, int defaultCharSet) {
  const char* bar = std::strchr(face, '|');
  if (!bar) {
    name = face;
    charSet = defaultCharSet;
    return;
  }
  name.assign(face, static_cast<size_t>(bar - face));
  charSet = std::atoi(bar + 1);
}

HFONT MakeFont(int height, int width, int escapement, int weight, int italic, int underline,
               int charSet, int quality, const char* face) {
  return CreateFont(height, width, escapement, escapement, weight, italic ? 1 : 0, underline ? 1 : 0, 0,
                    static_cast<DWORD>(charSet & 0xFF), OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                    static_cast<DWORD>(quality), FF_ROMAN, face);
}

bool Intersects(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// ---- screen and device measures ----

void RBaseEnt::UpdateClientSize() {
  // A host window named to stand in for the chart window is measured in its place.
  HWND measured = (m_hNotifyWnd && IsWindow(m_hNotifyWnd)) ? m_hNotifyWnd : m_hWnd;
  ClientSizeOf(measured, m_nClientWidth, m_nClientHeight);
}

void RBaseEnt::UpdateScreenScale() {
  UpdateClientSize();
  if (m_nClientWidth) m_fScaleX = static_cast<float>(m_nImageWidth) / static_cast<float>(m_nClientWidth);
  if (m_nClientHeight) m_fScaleY = static_cast<float>(m_nImageHeight) / static_cast<float>(m_nClientHeight);
}

void RBaseEnt::GetPrinterMetrics(CDC* dc) {
  if (!dc) return;
  m_nPrinterHorzRes = dc->GetDeviceCaps(HORZRES);
  m_nPrinterVertRes = dc->GetDeviceCaps(VERTRES);
  m_nPrinterLogPixelsX = dc->GetDeviceCaps(LOGPIXELSX);
  m_nPrinterLogPixelsY = dc->GetDeviceCaps(LOGPIXELSY);
}

void RBaseEnt::UpdatePrinterScale(CDC* dc) {
  GetPrinterMetrics(dc);
  UpdateClientSize();
  if (m_nPrinterLogPixelsX)
    m_fPrintScaleX = static_cast<float>(m_nClientWidth) / static_cast<float>(m_nPrinterLogPixelsX);
  if (m_nPrinterLogPixelsY)
    m_fPrintScaleY = static_cast<float>(m_nClientHeight) / static_cast<float>(m_nPrinterLogPixelsY);
}

// ---- image build frame ----

void RBaseEnt::BeginImage(int* action, int* cx, int* cy) {
  m_bToMetafile = 0;
  if (*action == kResetExport) {
    m_bToMetafile = 1;
    *action = kResetTotal;
  } else {
    m_nImageChanged = 1;
  }

  if (!ValidImageSize(*cx, *cy)) {
    if (m_hNotifyWnd && IsWindow(m_hNotifyWnd)) {
      ClientSizeOf(m_hNotifyWnd, *cx, *cy);
    } else if (m_hWnd && IsWindow(m_hWnd)) {
      ClientSizeOf(m_hWnd, *cx, *cy);
      if (*cx < 50 || *cy < 50) *cx = *cy = 500;
    } else {
      *cx = m_nHitWidth;
      *cy = m_nHitHeight;
    }
  }
  if (!ValidImageSize(*cx, *cy)) *cx = *cy = 5000;
  m_nHitWidth = *cx;
  m_nHitHeight = *cy;

  // Tiny outputs are measured at ten times their size, and a hundred times, while both
  // sides stay below 100: only the rounding of text measurements depends on it.
  while (*cx < 10 && *cy < 10) {
    *cx *= 10;
    *cy *= 10;
  }
  m_fPixelAspect = static_cast<float>(*cx) / static_cast<float>(*cy);

  if (m_bToMetafile) {
    DeleteMeta(m_hExportMeta);
  } else {
    DeleteMeta(m_hMeta);
    if (Rebuilds(*action, 0)) DeleteMeta(m_hLayerMeta0);
    if (Rebuilds(*action, 1)) DeleteMeta(m_hLayerMeta1);
    if (Rebuilds(*action, 2)) DeleteMeta(m_hLayerMeta2);
    if (Rebuilds(*action, 3)) DeleteMeta(m_hLayerMeta3);
  }

  DestroyDC(m_pMetaDC);
  DestroyDC(m_pLayoutDC);
  m_pMetaDC = NewMetaDC();
  if (m_pMetaDC) {
    m_pMetaDC->SetWindowOrg(0, 0);
    m_pMetaDC->SetWindowExt(m_nImageWidth, m_nImageHeight);
  }
  auto* layout = new CDC;
  if (layout->CreateCompatibleDC(nullptr)) {
    layout->SetMapMode(MM_ANISOTROPIC);
    layout->SetWindowExt(m_nImageWidth, m_nImageHeight);
    layout->SetViewportExt(*cx, *cy);
    m_pLayoutDC = layout;
  } else {
    delete layout;
  }

  // The layers each get a fresh recording DC. An export build draws everything into
  // m_pMetaDC; its layer DCs only catch stray drawing and are thrown away at the end, so
  // the screen image's layers stay whole for the next partial rebuild.
  CMetaFileDC** dcs[4] = {&m_pLayerDC0, &m_pLayerDC1, &m_pLayerDC2, &m_pLayerDC3};
  for (int layer = 0; layer < 4; ++layer) {
    DestroyDC(*dcs[layer]);
    if (Rebuilds(*action, layer)) *dcs[layer] = NewMetaDC();
  }
}

HMETAFILE RBaseEnt::CloseRecording(CMetaFileDC* dc) {
  dc->SelectStockObject(BLACK_PEN);
  dc->SelectStockObject(WHITE_BRUSH);
  dc->SelectStockObject(SYSTEM_FONT);
  return dc->Close();
}

void RBaseEnt::EndImage(int action) {
  CMetaFileDC** dcs[4] = {&m_pLayerDC0, &m_pLayerDC1, &m_pLayerDC2, &m_pLayerDC3};
  HMETAFILE* metas[4] = {&m_hLayerMeta0, &m_hLayerMeta1, &m_hLayerMeta2, &m_hLayerMeta3};
  for (int layer = 0; layer < 4; ++layer) {
    CMetaFileDC*& dc = *dcs[layer];
    if (!dc) continue;
    if (Rebuilds(action, layer)) {
      HMETAFILE closed = CloseRecording(dc);
      if (m_bToMetafile) {
        if (closed) DeleteMetaFile(closed);
      } else {
        DeleteMeta(*metas[layer]);
        *metas[layer] = closed;
      }
    }
    DestroyDC(dc);
  }

  if (m_pMetaDC) {
    if (!m_bToMetafile) {
      // The data layer lies below titles, legend and point labels.
      for (HMETAFILE layer : {m_hLayerMeta3, m_hLayerMeta0, m_hLayerMeta1, m_hLayerMeta2})
        if (layer) m_pMetaDC->PlayMetaFile(layer);
    }
    HMETAFILE closed = CloseRecording(m_pMetaDC);
    if (m_bToMetafile) {
      DeleteMeta(m_hExportMeta);
      m_hExportMeta = closed;
    } else {
      DeleteMeta(m_hMeta);
      m_hMeta = closed;
    }
  }
  DestroyDC(m_pMetaDC);
  DestroyDC(m_pLayoutDC);
}

void RBaseEnt::AbandonImage() {
  DestroyImageDCs(*this);
  FreeGdiCache();
  m_bToMetafile = 0;
}

void RBaseEnt::ReleaseImage() {
  DeleteMeta(m_hMeta);
  DeleteMeta(m_hExportMeta);
  DestroyImageDCs(*this);
  m_bNeedLayout = 0;
}

void RBaseEnt::CompleteScreenImage() {
  if (!m_bScreenImagePending) return;
  m_bScreenImagePending = 0;
  // The export that left it has answered already; a rebuild that fails leaves what a failed
  // rebuild leaves, as it did when it ran inside the export.
  try {
    ResetImage(kResetTotal, 0, 0);
  } catch (...) {
  }
}

void RBaseEnt::KeepScreenImageForReuse() {
  m_nReuseWidth = m_nReuseHeight = 0;
  if (m_hWnd || !m_hMeta || m_bScreenImagePending || m_bDirty) return;
  m_nReuseReach = m_nHostReach;
  m_nReuseWidth = m_nHitWidth;
  m_nReuseHeight = m_nHitHeight;
}

bool RBaseEnt::ScreenImageReusable(int cx, int cy) const {
  // The copy's own call is the one reach since the image was built; the object has no
  // window whose messages could have changed it, and nothing left it to be rebuilt.
  return !m_hWnd && m_hMeta && !m_bScreenImagePending && !m_bDirty && m_nReuseWidth == cx && m_nReuseHeight == cy &&
         m_nHostReach == m_nReuseReach + 1;
}

CDC* RBaseEnt::LayerDC(int layer) const {
  if (m_bToMetafile) return m_pMetaDC;
  switch (layer) {
    case 0: return m_pLayerDC0;
    case 1: return m_pLayerDC1;
    case 2: return m_pLayerDC2;
    default: return m_pLayerDC3;
  }
}

void RBaseEnt::DrawPlaceholder(CDC* dc) {
  if (!dc) return;
  dc->SetWindowExt(m_nImageWidth, m_nImageHeight);
  RECT all{0, 0, m_nImageWidth + 1, m_nImageHeight + 1};
  HGDIOBJ white = GetStockObject(WHITE_BRUSH);
  FillRect(dc->m_hDC, &all, static_cast<HBRUSH>(white));
  HGDIOBJ oldPen = dc->SelectObject(GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = dc->SelectObject(white);
  dc->Ellipse(1000, 1000, 2000, 2000);
  dc->Ellipse(3000, 1000, 4000, 2000);
  dc->Ellipse(2250, 2250, 2750, 2750);
  dc->Ellipse(1000, 3000, 4000, 4000);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

BOOL RBaseEnt::AllocateMemoryBitmap() {
  int w = 0, h = 0;
  ClientSizeOf(m_hWnd, w, h);
  HDC screen = GetDC(0);
  if (m_hMemoryDC) DeleteDC(m_hMemoryDC);
  m_hMemoryDC = 0;
  if (m_hMemoryBitmap) DeleteObject(m_hMemoryBitmap);
  m_hMemoryBitmap = 0;
  // Without a client area (no window) there is nothing to paint through.
  if (!screen || w < 1 || h < 1) {
    if (screen) ReleaseDC(0, screen);
    return FALSE;
  }
  m_hMemoryDC = CreateCompatibleDC(screen);
  if (!m_hMemoryDC) {
    ReleaseDC(0, screen);
    return FALSE;
  }
  SetMapMode(m_hMemoryDC, MM_ANISOTROPIC);
  m_hMemoryBitmap = CreateCompatibleBitmap(screen, w, h);
  if (!m_hMemoryBitmap) {
    DeleteDC(m_hMemoryDC);
    m_hMemoryDC = 0;
    ReleaseDC(0, screen);
    return FALSE;
  }
  ReleaseDC(0, screen);
  return TRUE;
}

// ---- pen and brush caches ----

void RBaseEnt::CreateGdiCache() {
  if (m_pPenCache || m_pBrushCache) FreeGdiCache();
  m_pPenCache = new PenCacheEntry[kGdiCacheSlots]();
  m_pBrushCache = new BrushCacheEntry[kGdiCacheSlots]();
  m_nPenCacheCount = 0;
  m_nBrushCacheCount = 0;
}

void RBaseEnt::FreeGdiCache() {
  if (m_pPenCache) {
    for (int i = 0; i < m_nPenCacheCount; ++i)
      if (m_pPenCache[i].pen) DeleteObject(m_pPenCache[i].pen);
    delete[] m_pPenCache;
  }
  if (m_pBrushCache) {
    for (int i = 0; i < m_nBrushCacheCount; ++i)
      if (m_pBrushCache[i].brush) DeleteObject(m_pBrushCache[i].brush);
    delete[] m_pBrushCache;
  }
  m_pPenCache = nullptr;
  m_pBrushCache = nullptr;
  m_nPenCacheCount = 0;
  m_nBrushCacheCount = 0;
}

namespace {

// Distance of two colours taken as signed 32-bit values.
int64_t ColourDistance(COLORREF a, COLORREF b) {
  int64_t d = static_cast<int64_t>(static_cast<int32_t>(a)) - static_cast<int32_t>(b);
  return d < 0 ? -d : d;
}

// The entry of a pen or brush cache that matches, searched from the newest; else -1, with the
// entry of the nearest colour in *nearest (-1 in an empty cache).
template <class Entry, class Match>
int FindCacheEntry(const Entry* entries, int count, COLORREF colour, Match match, int* nearest) {
  *nearest = -1;
  int64_t best = 0;
  for (int i = count - 1; i >= 0; --i) {
    if (match(entries[i])) return i;
    const int64_t d = ColourDistance(entries[i].colour, colour);
    if (*nearest < 0 || d < best) {
      *nearest = i;
      best = d;
    }
  }
  return -1;
}

// The object of a pen or brush cache for colour: the entry that matches; else, with the
// cache full, the entry of the nearest colour; else a new entry make() gives. Selected into
// dc when there is one.
template <class Entry, class Handle, class Match, class Make>
Handle SelectFromCache(CDC* dc, Entry* entries, int& count, COLORREF colour, Handle Entry::*handle, Match match,
                       Make make) {
  int nearest = -1;
  int index = FindCacheEntry(entries, count, colour, match, &nearest);
  if (index < 0 && count >= kGdiCacheSlots - 1) index = nearest;
  if (index < 0) {
    entries[count] = make();
    index = count++;
  }
  if (dc) dc->SelectObject(entries[index].*handle);
  return entries[index].*handle;
}

}  // namespace

HPEN RBaseEnt::SelectCachedPen(CDC* dc, int style, int width, COLORREF colour) {
  // A pass that did not open the caches still gets its pen, owned by nobody but the DC's
  // next selection; opening them here keeps the pen counted and freed with the pass.
  if (!m_pPenCache) CreateGdiCache();
  return SelectFromCache(
      dc, m_pPenCache, m_nPenCacheCount, colour, &PenCacheEntry::pen,
      [&](const PenCacheEntry& e) { return e.style == style && e.width == width && e.colour == colour; },
      [&] { return PenCacheEntry{CreatePen(style, width, colour), style, width, colour}; });
}

HBRUSH RBaseEnt::SelectCachedBrush(CDC* dc, COLORREF colour) {
  if (!m_pBrushCache) CreateGdiCache();
  return SelectFromCache(
      dc, m_pBrushCache, m_nBrushCacheCount, colour, &BrushCacheEntry::brush,
      [&](const BrushCacheEntry& e) { return e.colour == colour; },
      [&] {
        if (colour != 0xFFFFFFFFu) return BrushCacheEntry{CreateSolidBrush(colour), colour};
        LOGBRUSH lb{BS_NULL, 0, 0};
        return BrushCacheEntry{CreateBrushIndirect(&lb), colour};
      });
}

// ---- fonts and titles ----

namespace {
// Font and line sizes stay within the metafiles' 16-bit coordinates whatever the size factors
// say (a host or a file can give any float), so the layout's sums and products cannot overflow.
int ToInt(float v) {
  const int n = zu::kernel::SaturateToInt(v);
  return n > 32767 ? 32767 : n < -32767 ? -32767 : n;
}
}  // namespace

void RBaseEnt::ComputeFontSizes(int cx, int cy) {
  const float W = static_cast<float>(m_nImageWidth);
  float k;
  switch (m_nFontSizeInUse) {
    case 0: k = 0.0006666667f; break;
    case 1: k = 0.0003333333f; break;
    case 2: k = 0.0001666667f; break;
    case 3: k = 0.0000833333f; break;
    case 4: k = 0.0000333333f; break;
    default: k = 0.0000166667f; break;
  }
  const float d = W * W * k;
  const float e = (cx != 0 && cy != 0) ? static_cast<float>(cx) / static_cast<float>(cy) : 1.0f;
  const float h = 0.425532f / e;
  m_nFontHeight = ToInt(std::sqrt(d / h) * m_fFontSizeFactor);
  m_nFontWidth = ToInt(std::sqrt(d * h) * m_fFontSizeFactor);
  // On a small picture the sizes above fall below what can be read: the base font keeps at
  // least kMinFontPixels on the device, its width in proportion.
  if (cy > 0 && m_nFontHeight > 0) {
    const int least = ToInt(std::ceil(static_cast<float>(kMinFontPixels) * W / static_cast<float>(cy)));
    if (m_nFontHeight < least) {
      m_nFontWidth = ToInt(static_cast<float>(m_nFontWidth) * least / static_cast<float>(m_nFontHeight));
      m_nFontHeight = least;
    }
  }
  const float w = std::sqrt(9.0f * W / h);
  const float b = std::sqrt(9.0f * W * h);
  m_nShadowDepthX = ToInt(w / 6.0f);
  m_nShadowDepthY = ToInt(w / 6.0f / e);
  m_nLineWidth = ToInt(b * 0.05f);
  m_nGridLineWidth = ToInt(b * 0.11f);
}

void RBaseEnt::LayoutTitles() {
  const float t = m_fTitleFontSizeFactor;
  m_nMainTitleFontHeight = ToInt(static_cast<float>(m_nFontHeight) * t * 1.5f);
  m_nMainTitleFontWidth = ToInt(static_cast<float>(m_nFontWidth) * t * 1.5f);
  m_nSubTitleFontHeight = ToInt(static_cast<float>(m_nFontHeight) * t);
  m_nSubTitleFontWidth = ToInt(static_cast<float>(m_nFontWidth) * t);
  const int s = m_nSubTitleFontHeight;
  if (!m_szMainTitle.IsEmpty()) m_rectGraphArea.top += m_nMainTitleFontHeight;
  if (!m_szSubTitle.IsEmpty()) m_rectGraphArea.top += s + s / 4;
  m_rectGraphArea.top += s * m_szaMultiSubTitles.GetSize();
  m_rectGraphArea.bottom -= s * m_szaMultiBottomTitles.GetSize();
}

int RBaseEnt::FitFontToWidth(int* height, int* width, int maxWidth, LPCSTR text, int extraChars,
                             int fontSet) {
  std::string face;
  int charSet = 0;
  TextExtentSpec spec{*height, *width, 0, 0, 0, nullptr, text, extraChars};
  switch (fontSet) {
    case 0:
      // Measured in the face the title is drawn with, without its character-set suffix.
      SplitFace(m_szMainTitleFontInUse, face, charSet, m_nCharSet);
      spec.bold = m_nMainTitleBoldInUse;
      spec.italic = m_nMainTitleItalicInUse;
      spec.underline = m_nMainTitleUnderlineInUse;
      break;
    case 1:
      face = static_cast<LPCSTR>(m_szSubTitleFontInUse);
      spec.bold = m_nSubTitleBoldInUse;
      spec.italic = m_nSubTitleItalicInUse;
      spec.underline = m_nSubTitleUnderlineInUse;
      break;
    default:
      face = static_cast<LPCSTR>(m_szLabelFontInUse);
      spec.bold = m_nLabelBoldInUse;
      spec.italic = m_nLabelItalicInUse;
      spec.underline = m_nLabelUnderlineInUse;
      break;
  }
  spec.faceName = face.c_str();
  int measured = GetTextWidth(&spec);
  if (measured > maxWidth && measured > 0) {
    const float f = static_cast<float>(maxWidth) / static_cast<float>(measured);
    *height = static_cast<int>(static_cast<float>(*height) * f);
    *width = static_cast<int>(f * static_cast<float>(*width));
    spec.height = *height;
    spec.width = *width;
    measured = GetTextWidth(&spec);
  }
  for (int i = 0; i < 20 && measured > maxWidth; ++i) {
    *height = static_cast<int>(static_cast<float>(*height) * 0.9f);
    *width = static_cast<int>(static_cast<float>(*width) * 0.9f);
    spec.height = *height;
    spec.width = *width;
    measured = GetTextWidth(&spec);
  }
  return maxWidth;
}

namespace {

// One part of a multi-line title: its text and where it is anchored.
struct TitlePart {
  std::string text;
  UINT align;
  int x;
};

// Splits a title line into its left, centre and right parts: without "|" nothing is drawn,
// with one "|" only the left part.
int SplitTitleLine(const std::string& line, int W, int margin, TitlePart parts[3]) {
  const size_t first = line.find('|');
  if (first == std::string::npos) return 0;
  parts[0] = {line.substr(0, first), TA_LEFT | TA_TOP, margin};
  const size_t second = line.find('|', first + 1);
  if (second == std::string::npos) return 1;
  parts[1] = {line.substr(first + 1, second - first - 1), TA_CENTER | TA_TOP, W / 2};
  parts[2] = {line.substr(second + 1), TA_RIGHT | TA_TOP, W - margin};
  return 3;
}

}  // namespace

void RBaseEnt::DrawTitles() {
  CDC* dc = LayerDC(0);
  if (!dc) return;
  const int W = m_nImageWidth;
  const int maxWidth = static_cast<int>(static_cast<float>(W) * 0.98f);
  dc->SetTextColor(m_crDeskForeColorInUse);
  dc->SetBkMode(TRANSPARENT);

  int mainH = 0, mainW = 0;
  const bool hasMain = !m_szMainTitle.IsEmpty();
  if (hasMain) {
    mainH = m_nMainTitleFontHeight;
    mainW = m_nMainTitleFontWidth;
    FitFontToWidth(&mainH, &mainW, maxWidth, m_szMainTitle, 2, 0);
    std::string face;
    int charSet = 0;
    SplitFace(m_szMainTitleFontInUse, face, charSet, m_nCharSet);
    HFONT font = MakeFont(mainH, mainW, 0, m_nMainTitleWeight, m_nMainTitleItalicInUse,
                          m_nMainTitleUnderlineInUse, charSet, PROOF_QUALITY, face.c_str());
    dc->SelectObject(font);
    DeleteObject(font);  // the recorded DC keeps the selected font alive
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    const int y = (m_nMainTitleFontHeight - mainH) / 2;
    dc->TextOut(W / 2, y, m_szMainTitle);
    if (m_nMainTitleHotSpot) {
      TextExtentSpec spec{mainH, mainW, m_nMainTitleBoldInUse, m_nMainTitleItalicInUse,
                          m_nMainTitleUnderlineInUse, face.c_str(), m_szMainTitle, 1};
      const int width = GetTextWidth(&spec);
      const int left = W / 2 - width / 2;
      m_aGraphHotSpots.Add(left, y, left + width, y + mainH, ZUHS_MAINTITLE, 0, 0);
    }
  }

  if (!m_szSubTitle.IsEmpty()) {
    int subH = m_nSubTitleFontHeight, subW = m_nSubTitleFontWidth;
    FitFontToWidth(&subH, &subW, maxWidth, m_szSubTitle, 2, 1);
    if (hasMain && mainH < subH) {
      subH = mainH;
      subW = mainW;
    }
    HFONT font = MakeFont(subH, subW, 0, m_nSubTitleWeight, m_nSubTitleItalicInUse, m_nSubTitleUnderlineInUse,
                          m_nCharSet, PROOF_QUALITY, m_szSubTitleFontInUse);
    dc->SelectObject(font);
    DeleteObject(font);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    int y = (m_nSubTitleFontHeight - subH) / 2;
    if (hasMain) y += m_nMainTitleFontHeight;
    dc->TextOut(W / 2, y, m_szSubTitle);
    if (m_nMainTitleHotSpot) {
      TextExtentSpec spec{subH, subW, m_nSubTitleBoldInUse, m_nSubTitleItalicInUse,
                          m_nSubTitleUnderlineInUse, m_szSubTitleFontInUse, m_szSubTitle, 1};
      const int width = GetTextWidth(&spec);
      const int left = W / 2 - width / 2;
      m_aGraphHotSpots.Add(left, y, left + width, y + subH, ZUHS_SUBTITLE, 0, 0);
    }
  }

  const int lines = m_szaMultiSubTitles.GetSize();
  const int bottomLines = m_szaMultiBottomTitles.GetSize();
  if (lines == 0 && bottomLines == 0) return;

  // The multi-line titles share one font of the unfitted subtitle size.
  const int s = m_nSubTitleFontHeight;
  HFONT font = MakeFont(s, m_nSubTitleFontWidth, 0, m_nSubTitleWeight, m_nSubTitleItalicInUse,
                        m_nSubTitleUnderlineInUse, m_nCharSet, PROOF_QUALITY, m_szSubTitleFontInUse);
  dc->SelectObject(font);
  DeleteObject(font);
  const int margin = 2 * m_nSubTitleFontWidth;
  auto drawLines = [&](const CLabelArray& titles, int count, int y, int step, int kind) {
    for (int i = 0; i < count; ++i, y += step) {
      std::string line = static_cast<LPCSTR>(titles.GetAt(i));
      if (line.size() > kTitleLineChars) line.resize(kTitleLineChars);
      TitlePart parts[3];
      const int n = SplitTitleLine(line, W, margin, parts);
      for (int p = 0; p < n; ++p) {
        if (parts[p].text.empty()) continue;
        dc->SetTextAlign(parts[p].align);
        dc->TextOut(parts[p].x, y, parts[p].text.c_str(), static_cast<int>(parts[p].text.size()));
        if (!m_nSubTitleHotSpot) continue;
        std::string measured = parts[p].text.substr(0, kTitlePartChars);
        TextExtentSpec spec{s, m_nSubTitleFontWidth, m_nSubTitleBoldInUse, m_nSubTitleItalicInUse,
                            m_nSubTitleUnderlineInUse, m_szSubTitleFontInUse, measured.c_str(), 0};
        const int width = GetTextWidth(&spec);
        int left = parts[p].x;
        if (p == 1) left -= width / 2;
        if (p == 2) left -= width;
        m_aGraphHotSpots.Add(left, y, left + width, y + s, kind, i, p);
      }
    }
  };
  int y = 0;
  if (hasMain) y += m_nMainTitleFontHeight;
  if (!m_szSubTitle.IsEmpty()) y += m_nSubTitleFontHeight;
  drawLines(m_szaMultiSubTitles, lines, y, s, ZUHS_MULTISUBTITLE);
  drawLines(m_szaMultiBottomTitles, bottomLines, W - s, -s, ZUHS_MULTIBOTTOMTITLE);
}

void RBaseEnt::DrawShadowedBox(int style, int left, int top, int right, int bottom) {
  COLORREF fore, back;
  switch (style) {
    case 0:
    case 4:
      fore = m_crGraphForeColorInUse;
      back = m_crGraphBackColorInUse;
      break;
    case 1:
    case 5:
      fore = m_crTableForeColorInUse;
      back = m_crTableBackColorInUse;
      break;
    default:
      return;  // no colours belong to another style: nothing is drawn
  }
  CDC* dc = LayerDC(3);
  if (!dc) return;

  HPEN shadowPen = CreatePen(PS_SOLID, 1, m_crShadowColorInUse);
  HBRUSH shadowBrush = CreateSolidBrush(m_crShadowColorInUse);
  HGDIOBJ oldPen = dc->SelectObject(shadowPen);
  HGDIOBJ oldBrush = dc->SelectObject(shadowBrush);
  dc->Rectangle(left + m_nShadowDepthY, bottom, right + m_nShadowDepthY, bottom + m_nShadowDepthX);
  dc->Rectangle(right, top + m_nShadowDepthX, right + m_nShadowDepthY, bottom + m_nShadowDepthX);

  HPEN border = CreatePen(PS_SOLID, m_nLineWidth, fore);
  dc->SelectObject(border);
  const POINT box[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  HBRUSH fill = 0;
  if (style == 0 || style == 1) {
    fill = CreateSolidBrush(back);
    dc->SelectObject(fill);
    dc->Polygon(box, 5);
  } else {
    dc->Polyline(box, 5);
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  DeleteObject(shadowPen);
  DeleteObject(shadowBrush);
  DeleteObject(border);
  if (fill) DeleteObject(fill);
}

void RBaseEnt::MaskOutsideRect(int left, int top, int right, int bottom) {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  const int W = m_nImageWidth;
  HBRUSH brush = CreateSolidBrush(m_crDeskBackColorInUse);
  HGDIOBJ oldPen = dc->SelectObject(GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = dc->SelectObject(brush);
  const RECT areas[4] = {{0, 0, W, top}, {0, top, left, bottom}, {right, top, W, bottom}, {0, bottom, W, W}};
  for (const RECT& r : areas) {
    const POINT pts[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    dc->Polygon(pts, 4);
  }
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  DeleteObject(brush);
}

// ---- text measurement ----

namespace {

// The layout DC of the build, or one made for this measurement at the last build's size.
class MeasuringDC {
 public:
  explicit MeasuringDC(RBaseEnt& o) : o_(o) {
    if (o_.m_pLayoutDC) return;
    auto* dc = new CDC;
    if (!dc->CreateCompatibleDC(nullptr)) {
      delete dc;
      return;
    }
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(o_.m_nImageWidth, o_.m_nImageHeight);
    dc->SetViewportExt(o_.m_nHitWidth > 0 ? o_.m_nHitWidth : 5000, o_.m_nHitHeight > 0 ? o_.m_nHitHeight : 5000);
    own_ = dc;
  }
  ~MeasuringDC() { delete own_; }
  MeasuringDC(const MeasuringDC&) = delete;
  MeasuringDC& operator=(const MeasuringDC&) = delete;
  CDC* get() const { return own_ ? own_ : o_.m_pLayoutDC; }

 private:
  RBaseEnt& o_;
  CDC* own_ = nullptr;
};

int Extent(CDC* dc, const std::string& text) {
  SIZE size{};
  if (!GetTextExtentPoint32(dc->m_hDC, text.c_str(), static_cast<int>(text.size()), &size)) return 0;
  return size.cx;
}

}  // namespace

int RBaseEnt::GetTextWidth(const TextExtentSpec* spec) {
  if (!spec || spec->height == 0 || spec->width == 0) return 0;
  std::string work = spec->text ? spec->text : "";
  for (int i = 0; i < spec->extraChars; ++i) work += 'X';
  if (work.size() > sizeof m_szWork - 1) work.resize(sizeof m_szWork - 1);
  MeasuringDC measuring(*this);
  CDC* dc = measuring.get();
  if (!dc) return 0;
  HFONT font = MakeFont(spec->height, spec->width, 0, spec->bold ? 800 : 400, spec->italic, spec->underline,
                        m_nCharSet, DEFAULT_QUALITY, spec->faceName ? spec->faceName : "");
  HGDIOBJ old = dc->SelectObject(font);
  const int width = Extent(dc, work);
  dc->SelectObject(old);
  DeleteObject(font);
  return width;
}

namespace {

std::string LabelText(const CString& label, const char* tail) {
  std::string text = static_cast<LPCSTR>(label);
  if (text.size() > kLabelChars) text.resize(kLabelChars);
  return text + tail;
}

// The widest label measure() finds with the label font (of the given size and escapement)
// selected into a measuring context; 0 without one.
template <class Measure>
int MeasureInLabelFont(RBaseEnt& o, int height, int width, int escapement, Measure&& measure) {
  MeasuringDC measuring(o);
  CDC* dc = measuring.get();
  if (!dc) return 0;
  HFONT font = MakeFont(height, width, escapement, o.m_nLabelWeight, o.m_nLabelItalicInUse, o.m_nLabelUnderlineInUse,
                        o.m_nCharSet, DEFAULT_QUALITY, o.m_szLabelFontInUse);
  HGDIOBJ old = dc->SelectObject(font);
  const int widest = measure(dc);
  dc->SelectObject(old);
  DeleteObject(font);
  return widest;
}

// A label family's widest label, whose index widestIndex keeps (-1 until a measure(dc) of
// the whole family has found it; measure then sets it): with returnIndex that index, 0 while
// it is unknown, else the width measured, 0 for a font of no size.
template <class Measure>
int MeasureWidestLabel(RBaseEnt& o, int height, int width, int escapement, const int& widestIndex,
                       BOOL returnIndex, Measure&& measure) {
  if (returnIndex && widestIndex >= 0) return widestIndex;
  const int labelWidth = MeasureInLabelFont(o, height, width, escapement, measure);
  if (returnIndex) return widestIndex < 0 ? 0 : widestIndex;
  return (height == 0 || width == 0) ? 0 : labelWidth;
}

}  // namespace

int RBaseEnt::MeasureSubsetLabels(BOOL tableFont, BOOL returnIndex) {
  const int height = tableFont ? m_nTableTextHeight : m_nLegendTextHeight;
  const int width = tableFont ? m_nTableTextWidth : m_nLegendTextWidth;
  return MeasureWidestLabel(*this, height, width, 0, m_nLastHitSubset, returnIndex, [&](CDC* dc) {
    int widest = 0;
    if (m_nLastHitSubset == -1) {
      int index = 0;
      for (int i = 0; i < m_nSubsets; ++i) {
        const int w = Extent(dc, LabelText(m_szaSubsetLabels.GetLabel(i), "   "));
        if (w > widest) {
          widest = w;
          index = i;
        }
      }
      m_nLastHitSubset = index;
    } else {
      widest = Extent(dc, LabelText(m_szaSubsetLabels.GetLabel(m_nLastHitSubset), "   "));
    }
    return widest;
  });
}

int RBaseEnt::MeasurePointLabels(BOOL returnIndex) {
  const int height = m_nLabelFontHeight;
  const int width = m_nLabelFontWidth;
  const int escapement = m_nHorizontal ? 0 : 2700;
  return MeasureWidestLabel(*this, height, width, escapement, m_nWidestPointLabel, returnIndex, [&](CDC* dc) {
    int widest = 0;
    if (!m_szTableWidthText.IsEmpty()) {
      widest = Extent(dc, LabelText(m_szTableWidthText, " "));
      if (m_nWidestPointLabel < 0) m_nWidestPointLabel = 0;
    } else if (m_nWidestPointLabel == -1) {
      int index = 0;
      // The host's own labels are measured one by one; the default labels beyond them differ
      // only in their numbers, so with digits of one width only the first label of each
      // number length can be the widest.
      const int own = std::min(m_nPoints, m_szaPointLabels.GetSize());
      // The empty labels behind the stored strings are all equal: only the first of them
      // is measured.
      const int strings = std::min(own, m_szaPointLabels.GetStoredCount());
      const int measured = own > strings ? strings + 1 : own;
      CString previous;
      for (int i = 0; i < measured; ++i) {
        // A label equal to the one before it cannot be wider (the first of equals wins).
        const CString label = m_szaPointLabels.GetLabel(i);
        if (i > 0 && label == previous) continue;
        previous = label;
        const int w = Extent(dc, LabelText(label, " "));
        if (w > widest) {
          widest = w;
          index = i;
        }
      }
      bool evenDigits = true;
      const int digit0 = Extent(dc, "0");
      for (char d = '1'; d <= '9' && evenDigits; ++d) evenDigits = Extent(dc, std::string(1, d)) == digit0;
      for (int i = own; i < m_nPoints;) {
        const int w = Extent(dc, LabelText(m_szaPointLabels.GetLabel(i), " "));
        if (w > widest) {
          widest = w;
          index = i;
        }
        if (!evenDigits) {
          ++i;
          continue;
        }
        // Next number length: labels i + 1 = 10^k start one.
        long long next = 1;
        while (next <= i + 1) next *= 10;
        i = static_cast<int>(std::min<long long>(next - 1, m_nPoints));
      }
      m_nWidestPointLabel = index;
    } else {
      widest = Extent(dc, LabelText(m_szaPointLabels.GetLabel(m_nWidestPointLabel), " "));
    }
    return widest;
  });
}

// ---- placement, colours, numbers ----

void RBaseEnt::ResetOccupiedAreas() {
  m_aOccupiedRects.RemoveAll();
  const CRect& g = m_rectGraphArea;
  m_aOccupiedRects.Add(-5000, -5000, g.left, 10000);
  m_aOccupiedRects.Add(g.right, -5000, 10000, 10000);
  m_aOccupiedRects.Add(-5000, -5000, 10000, g.top);
  m_aOccupiedRects.Add(-5000, g.bottom, 10000, 10000);
}

void RBaseEnt::PlaceLabelRect(int height, int mode, RECT* rect, int x, int y, int dx, int dy, int width) {
  if (!rect) return;
  RECT r = *rect;
  if (mode != 1) {
    auto free = [&](const RECT& c) {
      RECT taken{};
      for (int i = 0; i < m_aOccupiedRects.GetSize(); ++i)
        if (Intersects(c, *m_aOccupiedRects.GetAt(&taken, i))) return false;
      return true;
    };
    const int aboveBottom = y - dy, belowTop = y + dy;
    const RECT candidates[4] = {
        {x + dx, aboveBottom - height, x + dx + width, aboveBottom},      // above right
        {x - dx - width, aboveBottom - height, x - dx, aboveBottom},      // above left
        {x - dx - width, belowTop, x - dx, belowTop + height},            // below left
        {x + dx, belowTop, x + dx + width, belowTop + height},            // below right
    };
    r = candidates[3];
    for (const RECT& c : candidates) {
      if (free(c)) {
        r = c;
        break;
      }
    }
  }
  *rect = r;
  m_aOccupiedRects.Add(r);
}

COLORREF RBaseEnt::NextSubsetColor() {
  const bool mono = m_nViewingStyleInUse != 0;
  const CColorArray& list = mono ? m_craSubsetShades : m_craSubsetColors;
  const int n = list.GetSize();
  if (n == 0) return m_crGraphForeColorInUse;
  if (m_nColorCycle < 0 || m_nColorCycle >= n) m_nColorCycle = 0;
  auto excluded = [&](COLORREF c) {
    return c == m_crGraphBackColorInUse || (!mono && c == m_crGraphForeColorInUse);
  };
  // One full round at most: a list whose every colour is excluded gives its entry at the
  // cycle position instead of searching for ever.
  const int start = m_nColorCycle;
  for (int tries = 0; tries < n; ++tries) {
    const COLORREF c = list.GetAt(m_nColorCycle);
    m_nColorCycle = m_nColorCycle + 1 >= n ? 0 : m_nColorCycle + 1;
    if (!excluded(c)) return c;
  }
  m_nColorCycle = start + 1 >= n ? 0 : start + 1;
  return list.GetAt(start);
}

void RBaseEnt::LocalizeDecimalPoint(char* text) {
  if (!text || m_szDecimalSep[0] == '.' || m_szDecimalSep[0] == '\0') return;
  if (char* point = std::strchr(text, '.')) *point = m_szDecimalSep[0];
}

// ---- the base image build ----

namespace {

// Deletes the recording and measuring DCs of a build cut short; the images stay.
void AbandonBuild(RBaseEnt& o) {
  for (CMetaFileDC** dc : {&o.m_pLayerDC0, &o.m_pLayerDC1, &o.m_pLayerDC2, &o.m_pLayerDC3, &o.m_pMetaDC}) {
    delete *dc;
    *dc = nullptr;
  }
  delete o.m_pLayoutDC;
  o.m_pLayoutDC = nullptr;
  o.FreeGdiCache();
  o.m_bToMetafile = 0;
}

}  // namespace

BOOL RBaseEnt::ResetImage(int action, int cx, int cy) {
  if (m_bBuildingImage) return FALSE;
  if (action != kResetTotal && action != kResetSubsets && action != kResetPoints && action != kResetExport) {
    zu::chartbase::Debug(ZUDBG_RESETIMAGEACTION);
    action = kResetTotal;
  }
  if (!m_bNeedLayout) {
    // Nothing usable to draw (no reinitialization yet, or it failed): the window shows the
    // placeholder.
    ReleaseImage();
    return TRUE;
  }
  m_bBuildingImage = 1;
  try {
    BeginImage(&action, &cx, &cy);
    ComputeFontSizes(cx, cy);
    if (action == kResetTotal) {
      // The plot frame takes the desk less a margin; the titles take their room above it.
      const int W = m_nImageWidth, H = m_nImageHeight;
      m_rectGraphArea = CRect(W * 6 / 100, H * 3 / 100, W * 94 / 100, H * 93 / 100);
      m_aGraphHotSpots.RemoveAll();
      LayoutTitles();
    }
    ResetOccupiedAreas();
    const CRect g = m_rectGraphArea;
    MaskOutsideRect(g.left, g.top, g.right, g.bottom);
    DrawShadowedBox(0, g.left, g.top, g.right, g.bottom);
    if (action == kResetTotal) DrawTitles();
    EndImage(action);
    m_bImageStale = 0;
  } catch (...) {
    AbandonBuild(*this);
    m_bBuildingImage = 0;
    throw;
  }
  m_bToMetafile = 0;
  m_bBuildingImage = 0;
  return TRUE;
}
