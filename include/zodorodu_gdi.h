// GDI: device contexts, drawing objects, mapping, primitives, bitmaps and text, for the
// library and for hosts that draw (zodorodu_host.h gathers it with the other parts).
//
// Functions keep their Windows names and signatures with C linkage. Texts are byte strings,
// so there are no A/W pairs: TextOut, CreateFont, GetObject … take bytes. Constants keep
// their documented Windows values, since they cross the interface and live in metafiles.
#ifndef ZODORODU_GDI_H
#define ZODORODU_GDI_H

#include "zodorodu_kernel.h"
#include "zodorodu_types.h"
#include "zodorodu_names.h"

/* Device contexts and bitmaps: a host renders a chart into a memory bitmap and reads its
 * pixels back as a device-independent bitmap. */
#define BI_RGB 0
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define MM_TEXT 1
#define MM_ANISOTROPIC 8

typedef struct tagBITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;

ZU_API HDC CreateCompatibleDC(HDC hdc);
ZU_API BOOL DeleteDC(HDC hdc);
ZU_API HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
ZU_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
ZU_API BOOL DeleteObject(HGDIOBJ obj);
ZU_API int GetDeviceCaps(HDC hdc, int index);
ZU_API int SetMapMode(HDC hdc, int mode);
ZU_API BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old);
ZU_API COLORREF GetPixel(HDC hdc, int x, int y);
ZU_API int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO *info,
                     UINT usage);

/* Metafiles: a handle holds a 16-bit Windows metafile (METAHEADER and records). Its bits are
 * the stream itself; PlayMetaFile interprets them onto any DC. */
/* A memory metafile (file null) or a disk metafile; CloseMetaFile ends the recording. */
ZU_API HDC CreateMetaFile(LPCSTR file);
ZU_API HMETAFILE CloseMetaFile(HDC hdc);
ZU_API BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf);
ZU_API HMETAFILE CopyMetaFile(HMETAFILE hmf, LPCSTR file);
ZU_API UINT GetMetaFileBitsEx(HMETAFILE hmf, UINT size, LPVOID buffer);
ZU_API HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE *data);
ZU_API BOOL DeleteMetaFile(HMETAFILE hmf);

// ---- results and special values ----
#define GDI_ERROR 0xFFFFFFFFu
#define HGDI_ERROR ((HGDIOBJ)0xFFFFFFFFu)
#define CLR_INVALID 0xFFFFFFFFu

// ---- object types (GetObjectType) ----
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10
#define OBJ_EXTPEN 11

// ---- stock objects ----
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// ---- pens ----
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

// ---- brushes ----
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// ---- mapping modes ----
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// ---- binary raster operations (SetROP2) ----
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// ---- ternary raster operations (blits) ----
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// ---- background, fill and stretch modes ----
#define TRANSPARENT 1
#define OPAQUE 2
#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

// ---- text alignment and ExtTextOut options ----
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256
#define TA_MASK (TA_BASELINE + TA_CENTER + TA_UPDATECP + TA_RTLREADING)
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define ETO_GLYPH_INDEX 0x0010

// ---- regions ----
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// ---- device capabilities (GetDeviceCaps) ----
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define SCALINGFACTORX 114
#define SCALINGFACTORY 115

#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_CHARSTREAM 4
#define DT_METAFILE 5
#define DT_DISPFILE 6

#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

// ---- fonts ----
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define MAC_CHARSET 77
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define HANGUL_CHARSET 129
#define JOHAB_CHARSET 130
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define VIETNAMESE_CHARSET 163
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

// ---- bitmaps and DIBs ----
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04

// ---- structures ----
typedef struct tagLOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  UINT_PTR lbHatch;  // hatch style, or the pattern bitmap's handle for BS_PATTERN
} LOGBRUSH, *LPLOGBRUSH;

typedef struct tagLOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, LOGFONT, *LPLOGFONT;

typedef struct tagTEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
} TEXTMETRICA, TEXTMETRIC, *LPTEXTMETRIC;

typedef struct tagBITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP, *LPBITMAP;

#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
  WORD bfType;
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)

// BITMAPINFOHEADER, RGBQUAD and BITMAPINFO are in the host header.

typedef struct tagBITMAPCOREHEADER {
  DWORD bcSize;
  WORD bcWidth;
  WORD bcHeight;
  WORD bcPlanes;
  WORD bcBitCount;
} BITMAPCOREHEADER;


typedef struct tagRGBTRIPLE {
  BYTE rgbtBlue;
  BYTE rgbtGreen;
  BYTE rgbtRed;
} RGBTRIPLE;


typedef struct tagMETAFILEPICT {
  LONG mm;
  LONG xExt;
  LONG yExt;
  HMETAFILE hMF;
} METAFILEPICT, *LPMETAFILEPICT;

typedef struct tagPALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
} PALETTEENTRY;

typedef struct tagLOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
} LOGPALETTE;

#ifdef __cplusplus
static_assert(sizeof(LOGPEN) == 16, "LOGPEN layout");
static_assert(sizeof(LOGFONTA) == 60, "LOGFONT layout");
static_assert(sizeof(TEXTMETRICA) == 56, "TEXTMETRIC layout");
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER layout");
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER layout");
static_assert(sizeof(BITMAPCOREHEADER) == 12, "BITMAPCOREHEADER layout");
static_assert(sizeof(RGBQUAD) == 4, "RGBQUAD layout");
static_assert(sizeof(RGBTRIPLE) == 3, "RGBTRIPLE layout");
static_assert(sizeof(BITMAPINFO) == 44, "BITMAPINFO layout");
static_assert(sizeof(METAFILEPICT) == 16, "METAFILEPICT layout");
static_assert(sizeof(PALETTEENTRY) == 4, "PALETTEENTRY layout");
#endif

typedef int (*FONTENUMPROCA)(const LOGFONTA* lf, const TEXTMETRICA* tm, DWORD fontType,
                             LPARAM lParam);
typedef FONTENUMPROCA FONTENUMPROC;

// ---- device contexts ----
ZU_API HDC CreateCompatibleDC(HDC hdc);
// "DISPLAY" (or a null driver with a null device) gives a DC on the reference screen; other
// names go to the printer back end, when one is installed.
ZU_API HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode);
ZU_API HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode);
ZU_API BOOL DeleteDC(HDC hdc);
ZU_API int SaveDC(HDC hdc);
ZU_API BOOL RestoreDC(HDC hdc, int saved);
ZU_API int GetDeviceCaps(HDC hdc, int index);
ZU_API DWORD GetObjectType(HGDIOBJ h);
ZU_API HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
ZU_API BOOL GdiFlush(void);

// ---- mapping ----
ZU_API int SetMapMode(HDC hdc, int mode);
ZU_API int GetMapMode(HDC hdc);
ZU_API BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old);
ZU_API BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old);
ZU_API BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL GetWindowOrgEx(HDC hdc, LPPOINT pt);
ZU_API BOOL GetWindowExtEx(HDC hdc, LPSIZE sz);
ZU_API BOOL GetViewportOrgEx(HDC hdc, LPPOINT pt);
ZU_API BOOL GetViewportExtEx(HDC hdc, LPSIZE sz);
ZU_API BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old);
ZU_API BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old);
ZU_API BOOL ScaleWindowExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old);
ZU_API BOOL ScaleViewportExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old);
ZU_API BOOL LPtoDP(HDC hdc, LPPOINT pts, int n);
ZU_API BOOL DPtoLP(HDC hdc, LPPOINT pts, int n);

// ---- attributes ----
ZU_API COLORREF SetBkColor(HDC hdc, COLORREF c);
ZU_API COLORREF GetBkColor(HDC hdc);
ZU_API int SetBkMode(HDC hdc, int mode);
ZU_API int GetBkMode(HDC hdc);
ZU_API COLORREF SetTextColor(HDC hdc, COLORREF c);
ZU_API COLORREF GetTextColor(HDC hdc);
ZU_API UINT SetTextAlign(HDC hdc, UINT align);
ZU_API UINT GetTextAlign(HDC hdc);
ZU_API int SetROP2(HDC hdc, int rop);
ZU_API int GetROP2(HDC hdc);
ZU_API int SetPolyFillMode(HDC hdc, int mode);
ZU_API int GetPolyFillMode(HDC hdc);
ZU_API int SetStretchBltMode(HDC hdc, int mode);
ZU_API int GetStretchBltMode(HDC hdc);
ZU_API int SetTextCharacterExtra(HDC hdc, int extra);
ZU_API int GetTextCharacterExtra(HDC hdc);
ZU_API BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old);
ZU_API BOOL GetBrushOrgEx(HDC hdc, LPPOINT pt);
ZU_API BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old);
ZU_API BOOL GetCurrentPositionEx(HDC hdc, LPPOINT pt);

// ---- objects ----
ZU_API HPEN CreatePen(int style, int width, COLORREF color);
ZU_API HPEN CreatePenIndirect(const LOGPEN* lp);
ZU_API HBRUSH CreateSolidBrush(COLORREF color);
ZU_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
ZU_API HBRUSH CreatePatternBrush(HBITMAP bitmap);
ZU_API HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
// From a packed DIB (header, colour table, bits). A 1-bit DIB whose colours are black and
// white makes a monochrome pattern, which takes the DC's text and background colours.
ZU_API HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);
ZU_API HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                        DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                        DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                        DWORD pitchAndFamily, LPCSTR face);
ZU_API HFONT CreateFontIndirect(const LOGFONTA* lf);
ZU_API HPALETTE CreatePalette(const LOGPALETTE* lp);
ZU_API HGDIOBJ GetStockObject(int index);
ZU_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
ZU_API BOOL DeleteObject(HGDIOBJ obj);
ZU_API int GetObject(HGDIOBJ obj, int size, LPVOID out);
ZU_API HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL forceBackground);
ZU_API UINT RealizePalette(HDC hdc);

// ---- bitmaps and DIBs ----
// Bitmaps of 1 bit per pixel are monochrome; any other depth is stored as 32-bit colour.
ZU_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
ZU_API HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
ZU_API HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                              const BITMAPINFO* info, UINT usage);
ZU_API int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info,
                     UINT usage);
ZU_API int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
                     const BITMAPINFO* info, UINT usage);
ZU_API LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);

// ---- regions and clipping ----
ZU_API HRGN CreateRectRgn(int l, int t, int r, int b);
ZU_API HRGN CreateRectRgnIndirect(const RECT* rc);
ZU_API HRGN CreateEllipticRgn(int l, int t, int r, int b);
ZU_API HRGN CreatePolygonRgn(const POINT* pts, int n, int fillMode);
ZU_API BOOL SetRectRgn(HRGN rgn, int l, int t, int r, int b);
ZU_API int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
ZU_API int OffsetRgn(HRGN rgn, int dx, int dy);
ZU_API int GetRgnBox(HRGN rgn, LPRECT rc);
ZU_API BOOL PtInRegion(HRGN rgn, int x, int y);
ZU_API BOOL RectInRegion(HRGN rgn, const RECT* rc);
ZU_API BOOL EqualRgn(HRGN a, HRGN b);
ZU_API BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush);
ZU_API int SelectClipRgn(HDC hdc, HRGN rgn);
ZU_API int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode);
ZU_API int IntersectClipRect(HDC hdc, int l, int t, int r, int b);
ZU_API int ExcludeClipRect(HDC hdc, int l, int t, int r, int b);
ZU_API int OffsetClipRgn(HDC hdc, int dx, int dy);
ZU_API int GetClipBox(HDC hdc, LPRECT rc);
ZU_API int GetClipRgn(HDC hdc, HRGN rgn);
ZU_API BOOL PtVisible(HDC hdc, int x, int y);
ZU_API BOOL RectVisible(HDC hdc, const RECT* rc);

// ---- drawing ----
ZU_API BOOL LineTo(HDC hdc, int x, int y);
ZU_API BOOL Polyline(HDC hdc, const POINT* pts, int n);
ZU_API BOOL Polygon(HDC hdc, const POINT* pts, int n);
ZU_API BOOL PolyPolygon(HDC hdc, const POINT* pts, const INT* counts, int polys);
ZU_API BOOL Rectangle(HDC hdc, int l, int t, int r, int b);
ZU_API BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int w, int h);
ZU_API BOOL Ellipse(HDC hdc, int l, int t, int r, int b);
ZU_API BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
ZU_API BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
ZU_API BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
ZU_API COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c);
ZU_API BOOL SetPixelV(HDC hdc, int x, int y, COLORREF c);
ZU_API COLORREF GetPixel(HDC hdc, int x, int y);
ZU_API int FillRect(HDC hdc, const RECT* rc, HBRUSH brush);
ZU_API int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush);
ZU_API BOOL InvertRect(HDC hdc, const RECT* rc);
ZU_API BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
ZU_API BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xs, int ys, DWORD rop);
ZU_API BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                       DWORD rop);
ZU_API int StretchDIBits(HDC hdc, int x, int y, int w, int h, int xs, int ys, int ws, int hs,
                         const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

// ---- text ----
ZU_API BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int n);
ZU_API BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCSTR text, UINT n,
                       const INT* dx);
ZU_API BOOL GetTextExtentPoint32(HDC hdc, LPCSTR text, int n, LPSIZE size);
ZU_API BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int n, LPSIZE size);
ZU_API BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC tm);
ZU_API int GetTextFace(HDC hdc, int size, LPSTR face);
ZU_API BOOL GetCharWidth32(HDC hdc, UINT first, UINT last, INT* widths);
// Calls back once per face and character set; a DEFAULT_CHARSET query lists every character
// set a face covers, an empty face name lists every face.
ZU_API int EnumFontFamiliesEx(HDC hdc, const LOGFONTA* lf, FONTENUMPROCA proc, LPARAM lParam,
                              DWORD flags);
// Calls back once per face (family null), or for the named face's styles.
ZU_API int EnumFontFamilies(HDC hdc, LPCSTR family, FONTENUMPROCA proc, LPARAM lParam);

#define ZODORODU_GDI_DONE
#include "zodorodu_names.h"

#endif
