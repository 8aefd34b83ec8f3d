// ChartStream: header, version rules and the common part every chart type writes first.
#include "chartbase/RBaseEnt_stream.h"

#include <cmath>
#include <limits>

#include "chartbase/RBaseEnt.h"

namespace zu::stream {

// Stores and loads the fields common to all charts through one list of calls: the helpers ask the
// archive for its direction, so the order of the calls is the stream format itself.
// SerializeObject settles the header first, with ProbeHeader looking ahead without consuming
// anything, and then walks the members. Moving, adding or dropping a call puts all later items of
// existing streams out of step. Text limits are applied on loading only.
DWORD StreamVersion(const CArchive& ar) { return ar.GetStreamVersion(); }

// The version travels with the archive, so whoever reads further from it can ask for it.
void SetStreamVersion(CArchive& ar, DWORD version) { ar.SetStreamVersion(version); }

// A count of zero never touches the buffer, which may then be null.
void ReadExact(CArchive& ar, void* buffer, UINT count) {
  if (count > 0) ar.ReadExact(buffer, count);
}

// Keeps a double as a signed 32-bit whole number: 2.9 is stored as 2 and -2.9 as -2. Storing
// leaves v unchanged; the fraction is missing only after loading.
void TruncatedDouble(CArchive& ar, double& v) {
  if (ar.IsStoring()) {
    // Out-of-range values have no integer form; store the nearest one instead of relying
    // on an undefined conversion.
    double t = std::trunc(v);
    int32_t i;
    // Only a NaN differs from itself. It must be caught first, because it fails both range tests
    // and would reach the cast.
    if (!(t == t)) {
      i = 0;
    } else if (t >= 2147483647.0) {
      i = std::numeric_limits<int32_t>::max();
    } else if (t <= -2147483648.0) {
      i = std::numeric_limits<int32_t>::min();
    } else {
      i = static_cast<int32_t>(t);
    }
    // The bits pass through unsigned unchanged, so -1 travels as 4294967295; the signed cast on
    // loading turns it back into -1.
    ar << static_cast<DWORD>(static_cast<uint32_t>(i));
  } else {
    DWORD d = 0;
    ar >> d;
    v = static_cast<double>(static_cast<int32_t>(d));
  }
}

// Shortens s to at most limit bytes; a negative limit means no limit.
void CutText(CString& s, int limit) {
  int n = s.GetLength();
  if (limit < 0 || n <= limit) return;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(s));
  // Only a valid UTF-8 text moves the cut back to a character boundary; any other text
  // is a byte string.
  bool utf8 = true;
  // The whole text is checked, not just the part that is kept, so one bad byte anywhere makes it a
  // plain byte string.
  for (int i = 0; i < n && utf8;) {
    unsigned char c = p[i];
    // The lead byte gives the length of its character: 0xC3 shifted right by 5 is 6, so two bytes.
    // A stray continuation byte gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // This test also keeps the loop below from reading past the end of the text.
    if (len == 0 || i + len > n) {
      utf8 = false;
      break;
    }
    for (int k = 1; k < len; ++k)
      if ((p[i + k] & 0xC0) != 0x80) utf8 = false;
    i += len;
  }
  // p[cut] is the first byte dropped; it exists because the text is longer than the limit. With a
  // limit of 4, "abc" and a two-byte character would be split, so the cut moves from 4 back to 3.
  int cut = limit;
  if (utf8)
    while (cut > 0 && (p[cut] & 0xC0) == 0x80) --cut;
  s = s.Left(cut);
}

// A stored text goes out at full length. Loading goes through a local string, so s keeps its old
// value if the read throws.
void Text(CArchive& ar, CString& s, int limit) {
  if (ar.IsStoring()) {
    ar << s;
  } else {
    CString t;
    ar >> t;
    CutText(t, limit);
    s = t;
  }
}

// The two arrays are interleaved, colour 0, style 0, colour 1 and so on, and each must have 16
// entries.
void Palettes(CArchive& ar, COLORREF* colorPage, COLORREF* stylePage) {
  for (int i = 0; i < 16; ++i) {
    Dword(ar, colorPage[i]);
    Dword(ar, stylePage[i]);
  }
}

// Returns 1 for the earlier identifier, 2 for the current one and 0 for no header. The position is
// put back, so the caller must skip the 20 bytes itself. version is filled whenever 20 bytes could
// be read, even with a result of 0, and means something only with 1 or 2.
int ProbeHeader(CArchive& ar, DWORD* version) {
  // The archive keeps no buffer, so its file stands at the next item.
  CFile* file = ar.GetFile();
  BYTE head[20] = {};
  ULONGLONG at = file->GetPosition();
  UINT got = file->Read(head, sizeof head);
  file->Seek(static_cast<LONGLONG>(at), CFile::begin);
  // Fewer than 20 bytes cannot hold a header and count as headerless.
  if (got == sizeof head) {
    // Low byte first, whatever the machine's byte order: 2, 1, 0, 0 gives 258.
    DWORD v = static_cast<DWORD>(head[16]) | static_cast<DWORD>(head[17]) << 8 |
              static_cast<DWORD>(head[18]) << 16 | static_cast<DWORD>(head[19]) << 24;
    if (version) *version = v;
    if (std::memcmp(head, kEarlierIdentifier, 16) == 0) return 1;
    if (std::memcmp(head, kCurrentIdentifier, 16) == 0) return 2;
  }
  return 0;
}

// Reads in pieces of at most 32 bytes: 70 bytes take reads of 32, 32 and 6.
void SkipBytes(CArchive& ar, UINT count) {
  BYTE skip[32];
  while (count > 0) {
    UINT n = count < sizeof skip ? count : static_cast<UINT>(sizeof skip);
    ReadExact(ar, skip, n);
    count -= n;
  }
}

}  // namespace zu::stream

using namespace zu::stream;

namespace {

// A font's face and its bold, italic and underline switches.
void FontRecord(CArchive& a, CString& face, int& bold, int& italic, int& underline) {
  Text(a, face, kFontLimit);
  Dword(a, bold);
  Dword(a, italic);
  Dword(a, underline);
}

}  // namespace

// Common part of ChartStream. Storing writes the current header and all 140 items (less the
// partial ones); loading takes the header road first: the earlier identifier loads nothing,
// the current one records its version, anything else is read as a headerless stream.
void RBaseEnt::SerializePageSwitches(CArchive& ar) {
  // The order of this list is the order in the stream. SerializeObject calls neither this run nor
  // the two after it; whoever does must use the same place when storing and loading.
  for (int* page : {&m_nShowGeneralPage, &m_nShowPlotPage, &m_nShowSubsetsPage, &m_nShowPointsPage,
                    &m_nShowFontPage, &m_nShowColorPage, &m_nShowPieGeneralPage, &m_nShowSlicesPage,
                    &m_nShow3DGeneralPage, &m_nShow3DMorePage, &m_nShowStylePage, &m_nShowAxisPage})
    Dword(ar, *page);
}

void RBaseEnt::SerializeCursorRun(CArchive& ar) {
  Dword(ar, m_nKeepMemoryBitmap);
  Dword(ar, m_nCursor);
  Dword(ar, m_hZoomCursor);
  Dword(ar, m_hNoZoomCursor);
  Dword(ar, m_hHotSpotCursor);
}

void RBaseEnt::SerializeHelpRun(CArchive& ar) {
  Dword(ar, m_nCustomizeHostValues);
  Dword(ar, m_nNoHelp);
  Text(ar, m_szHelpFile, kHelpFileLimit);
}

// Kept whole: after the header, a field list in stream order.
void RBaseEnt::SerializeObject(CArchive& ar, BOOL partial) {
  // Sixteen identifier bytes and the version make up the 20 bytes that ProbeHeader looks for.
  if (ar.IsStoring()) {
    ar.Write(kCurrentIdentifier, 16);
    ar << kVersion;
  } else {
    DWORD version = 0;
    switch (ProbeHeader(ar, &version)) {
      case 1:
        SkipBytes(ar, 20);
        m_dwStreamVersion = version;
        // The archive gets the fixed kEarlierVersion, while m_dwStreamVersion keeps the number
        // read. The return leaves the chart's other members as they were.
        SetStreamVersion(ar, kEarlierVersion);
        return;
      case 2:
        SkipBytes(ar, 20);
        m_dwStreamVersion = version;
        SetStreamVersion(ar, version);
        break;
      // Nothing has been consumed, so the field list starts at the very first byte, and
      // m_dwStreamVersion is not changed.
      default:
        break;
    }
  }
  CArchive& a = ar;
  // The header does not record partial, so a stream must be loaded with the same value it was
  // stored with; otherwise the items no longer line up.
  if (!partial) {
    Array(a, m_faXData);
    Array(a, m_faYData);
    Array(a, m_faZData);
  }
  Dword(a, m_nPrintOrientation);
  Dword(a, m_nSubsetScrollPos);
  Dword(a, m_nScrollingSubsets);
  Dword(a, m_nCustomScrollingSubsets);
  Dword(a, m_nAllowCustomization);
  Dword(a, m_nAllowMaximize);
  Dword(a, m_nAllowExport);
  Dword(a, m_nAllowPopupMenu);
  Dword(a, m_nUserInteraction);
  Dword(a, m_nMonoWithSymbols);
  Dword(a, m_nFontSize);
  Dword(a, m_nCustomFontSize);
  Dword(a, m_nPrecision);
  Dword(a, m_nCustomPrecision);
  Dword(a, m_nDialogFlag);
  Dword(a, m_nDataShadows);
  Dword(a, m_nCustomDataShadows);
  Dword(a, m_nCustomSettingsSaved);
  Dword(a, m_nPageWidth);
  Dword(a, m_nPageHeight);
  Dword(a, m_rectPageLocation.left);
  Dword(a, m_rectPageLocation.top);
  Dword(a, m_rectPageLocation.right);
  Dword(a, m_rectPageLocation.bottom);
  Dword(a, m_nImageWidth);
  Dword(a, m_nImageHeight);
  Dword(a, m_nSubsets);
  Dword(a, m_nPoints);
  Dword(a, m_nMemoryBitmap);
  Text(a, m_szMainTitle, kTitleLimit);
  Text(a, m_szSubTitle, kTitleLimit);
  if (!partial) {
    Array(a, m_szaPointLabels);
    Array(a, m_szaSubsetLabels);
  }
  // The subset colours and shades are outside the partial test and are written in both cases.
  Array(a, m_craSubsetColors);
  Array(a, m_craSubsetShades);
  Dword(a, m_nUseCustomSettings);
  Dword(a, m_nViewingStyle);
  Dword(a, m_nCustomViewingStyle);
  // For each title and label the font in use comes first, then its custom counterpart.
  FontRecord(a, m_szMainTitleFont, m_nMainTitleBold, m_nMainTitleItalic, m_nMainTitleUnderline);
  FontRecord(a, m_szCustomMainTitleFont, m_nCustomMainTitleBold, m_nCustomMainTitleItalic, m_nCustomMainTitleUnderline);
  FontRecord(a, m_szSubTitleFont, m_nSubTitleBold, m_nSubTitleItalic, m_nSubTitleUnderline);
  FontRecord(a, m_szCustomSubTitleFont, m_nCustomSubTitleBold, m_nCustomSubTitleItalic, m_nCustomSubTitleUnderline);
  FontRecord(a, m_szLabelFont, m_nLabelBold, m_nLabelItalic, m_nLabelUnderline);
  FontRecord(a, m_szCustomLabelFont, m_nCustomLabelBold, m_nCustomLabelItalic, m_nCustomLabelUnderline);
  // The table fonts have a face and no switches; FontRecord would take three items too many.
  Text(a, m_szTableFont, kFontLimit);
  Text(a, m_szCustomTableFont, kFontLimit);
  // Reserved items are carried along so that those after them keep their places.
  Dword(a, m_nReservedWord);
  // Colour sets: graph fore, graph back, table fore, table back, desk back, desk fore, shadow.
  Dword(a, m_crMonoGraphForeColor);
  Dword(a, m_crMonoGraphBackColor);
  Dword(a, m_crMonoTableForeColor);
  Dword(a, m_crMonoTableBackColor);
  Dword(a, m_crMonoDeskBackColor);
  Dword(a, m_crMonoDeskForeColor);
  Dword(a, m_crMonoShadowColor);
  // Four sets of seven follow each other in the same inner order: mono, colour, custom mono,
  // custom colour.
  Dword(a, m_crGraphForeColor);
  Dword(a, m_crGraphBackColor);
  Dword(a, m_crTableForeColor);
  Dword(a, m_crTableBackColor);
  Dword(a, m_crDeskBackColor);
  Dword(a, m_crDeskForeColor);
  Dword(a, m_crShadowColor);
  Dword(a, m_crCustomMonoGraphForeColor);
  Dword(a, m_crCustomMonoGraphBackColor);
  Dword(a, m_crCustomMonoTableForeColor);
  Dword(a, m_crCustomMonoTableBackColor);
  Dword(a, m_crCustomMonoDeskBackColor);
  Dword(a, m_crCustomMonoDeskForeColor);
  Dword(a, m_crCustomMonoShadowColor);
  Dword(a, m_crCustomGraphForeColor);
  Dword(a, m_crCustomGraphBackColor);
  Dword(a, m_crCustomTableForeColor);
  Dword(a, m_crCustomTableBackColor);
  Dword(a, m_crCustomDeskBackColor);
  Dword(a, m_crCustomDeskForeColor);
  Dword(a, m_crCustomShadowColor);
  Dword(a, m_nSubsetHotSpots);
  Dword(a, m_nPointHotSpots);
  Dword(a, m_nGraphHotSpot);
  Dword(a, m_nTableHotSpots);
  Dword(a, m_nDataHotSpots);
  Dword(a, m_nPointInfoOnDblClk);
  Dword(a, m_nMarkDataPoints);
  Dword(a, m_nCustomMarkDataPoints);
  Dword(a, m_nReserved2616);
  Dword(a, m_nShowAnnotations);
  Dword(a, m_nCustomShowAnnotations);
  Dword(a, m_nAnnotationsInFront);
  Dword(a, m_nAllowAnnotationControl);
  Dword(a, m_nLineAnnotationStackLimit);
  Dword(a, m_nReservedSetting);
  Dword(a, m_nCustomReservedSetting);
  Dword(a, m_nShowGraphAnnotations);
  Dword(a, m_nGraphAnnotationTextSize);
  Dword(a, m_nGraphAnnotationHotSpots);
  // In a partial stream the hot spot switch above is followed directly by the cursor items below.
  if (!partial) {
    Array(a, m_craGraphAnnotationColor);
    Array(a, m_naGraphAnnotationType);
    Array(a, m_szaGraphAnnotationText);
    Array(a, m_szaLegendAnnotationText);
    Array(a, m_naSubsetsToLegend);
    Array(a, m_naLegendAnnotationType);
    Array(a, m_daGraphAnnotationX);
    Array(a, m_daGraphAnnotationY);
    Array(a, m_craLegendAnnotationColor);
    Array(a, m_szaMultiSubTitles);
    Array(a, m_szaMultiBottomTitles);
  }
  Dword(a, m_nCursorMode);
  Dword(a, m_nCursorSubset);
  Dword(a, m_nCursorPoint);
  Dword(a, m_nCursorSubset2);
  Dword(a, m_nCursorPoint2);
  Dword(a, m_nCursorPromptStyle);
  Dword(a, m_nCursorPromptTracking);
  Dword(a, m_nMouseCursorControl);
  Dword(a, m_nCursorPageStep);
  Dword(a, m_nFocusRect);
  Float(a, m_fFontSizeFactor);
  Float(a, m_fTitleFontSizeFactor);
  Dword(a, m_nDataOrder);
  // A chart type's own items start right behind this one, so an item added here shifts them as
  // well.
  Dword(a, m_nReserved2638);
}
