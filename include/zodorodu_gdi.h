// GDI: device contexts, drawing objects, mapping, primitives, bitmaps and text, for the
// library and for hosts that draw (zodorodu_host.h gathers it with the other parts).
//
// Functions keep their Windows names and signatures with C linkage. Texts are byte strings,
// so there are no A/W pairs: TextOut, CreateFont, GetObject … take bytes. Constants keep
// their documented Windows values, since they cross the interface and live in metafiles.
#ifndef ZODORODU_GDI_H
#define ZODORODU_GDI_H

#ifndef ZODORODU_NAMES_OWNER
// The owner number 4 stays in force only if no including header claimed the role first. The names
// header is included here and again at the end with ZODORODU_NAMES_DONE, but that closing include
// runs only while the owner is still 4, so the number here and the test at the bottom must change
// together.
#define ZODORODU_NAMES_OWNER 4
#endif
#include "zodorodu_names.h"

#include "zodorodu_kernel.h"
#include "zodorodu_types.h"

/* Device contexts and bitmaps: a host renders a chart into a memory bitmap and reads its
 * pixels back as a device-independent bitmap. */
#define ZUW_BI_RGB 0
#define ZUW_DIB_RGB_COLORS 0
#define ZUW_DIB_PAL_COLORS 1
// This name, like the other constants of this block, is defined again further down. The
// preprocessor accepts a repeated definition only when both replacements are identical, so a value
// changed in one place must be changed in the other.
#define ZUW_MM_TEXT 1
#define ZUW_MM_ANISOTROPIC 8

// biSize holds 40 and tells a reader which header follows. By the DIB convention a positive
// biHeight means rows run bottom-up and a negative one top-down, and each row is padded to 4
// bytes: a 24-bit row of 5 pixels takes 15 bytes and is stored as 16.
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

// Blue comes first in memory, the reverse of PALETTEENTRY below, so the two 4-byte types cannot be
// copied over each other without swapping red and blue.
typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD;

// bmiColors is declared with one entry but stands for a table as long as the depth needs. An 8-bit
// DIB with a full table takes 40 + 256 * 4 = 1064 bytes, so a plain BITMAPINFO of 44 bytes is too
// small to receive one.
typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;

ZU_API HDC CreateCompatibleDC(HDC hdc);
ZU_API BOOL DeleteDC(HDC hdc);
ZU_API HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// The result is the object that was selected before. By GDI convention the caller keeps it and
// selects it back before deleting its own object or the DC, since an object should not be deleted
// while a DC still uses it.
ZU_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
ZU_API BOOL DeleteObject(HGDIOBJ obj);
ZU_API int GetDeviceCaps(HDC hdc, int index);
ZU_API int SetMapMode(HDC hdc, int mode);
ZU_API BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old);
ZU_API COLORREF GetPixel(HDC hdc, int x, int y);
// By GDI convention a call with null bits fills in the header alone, which lets the caller size
// the buffer from it before asking for the pixels.
ZU_API int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO *info,
                     UINT usage);

/* Metafiles: a handle holds a 16-bit Windows metafile (METAHEADER and records). Its bits are
 * the stream itself; PlayMetaFile interprets them onto any DC. */
/* A memory metafile (file null) or a disk metafile; CloseMetaFile ends the recording. */
ZU_API HDC CreateMetaFile(LPCSTR file);
// The recording DC is finished by this call and the metafile handle takes its place. That handle
// is released with DeleteMetaFile, not with DeleteObject or DeleteDC.
ZU_API HMETAFILE CloseMetaFile(HDC hdc);
ZU_API BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf);
ZU_API HMETAFILE CopyMetaFile(HMETAFILE hmf, LPCSTR file);
// The usual pattern is two calls: one with a null buffer to learn the byte count, then one with a
// buffer of that size. The bytes can go to SetMetaFileBitsEx to make another metafile.
ZU_API UINT GetMetaFileBitsEx(HMETAFILE hmf, UINT size, LPVOID buffer);
ZU_API HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE *data);
ZU_API BOOL DeleteMetaFile(HMETAFILE hmf);

// ---- results and special values ----
#define ZUW_GDI_ERROR 0xFFFFFFFFu
#define ZUW_HGDI_ERROR ((zuw_HGDIOBJ)0xFFFFFFFFu)
// A colour built from red, green and blue leaves the top byte 0, so white is 0x00FFFFFF and cannot
// be confused with this error value.
#define ZUW_CLR_INVALID 0xFFFFFFFFu

// ---- object types (GetObjectType) ----
#define ZUW_OBJ_PEN 1
#define ZUW_OBJ_BRUSH 2
#define ZUW_OBJ_DC 3
// Three codes describe device contexts: 3 for an ordinary one, 4 for a metafile recording and 10
// for a memory DC. Code that asks whether a handle is a DC has to accept all three.
#define ZUW_OBJ_METADC 4
#define ZUW_OBJ_PAL 5
#define ZUW_OBJ_FONT 6
#define ZUW_OBJ_BITMAP 7
#define ZUW_OBJ_REGION 8
#define ZUW_OBJ_METAFILE 9
#define ZUW_OBJ_MEMDC 10
#define ZUW_OBJ_EXTPEN 11

// ---- stock objects ----
#define ZUW_WHITE_BRUSH 0
#define ZUW_LTGRAY_BRUSH 1
#define ZUW_GRAY_BRUSH 2
#define ZUW_DKGRAY_BRUSH 3
#define ZUW_BLACK_BRUSH 4
#define ZUW_NULL_BRUSH 5
#define ZUW_HOLLOW_BRUSH ZUW_NULL_BRUSH
#define ZUW_WHITE_PEN 6
#define ZUW_BLACK_PEN 7
#define ZUW_NULL_PEN 8
// Index 9 is unassigned, so the stock indices are not contiguous and a loop from 0 to 17 has to
// cope with a gap.
#define ZUW_OEM_FIXED_FONT 10
#define ZUW_ANSI_FIXED_FONT 11
#define ZUW_ANSI_VAR_FONT 12
#define ZUW_SYSTEM_FONT 13
#define ZUW_DEVICE_DEFAULT_FONT 14
#define ZUW_DEFAULT_PALETTE 15
#define ZUW_SYSTEM_FIXED_FONT 16
#define ZUW_DEFAULT_GUI_FONT 17

// ---- pens ----
#define ZUW_PS_SOLID 0
#define ZUW_PS_DASH 1
#define ZUW_PS_DOT 2
#define ZUW_PS_DASHDOT 3
#define ZUW_PS_DASHDOTDOT 4
#define ZUW_PS_NULL 5
#define ZUW_PS_INSIDEFRAME 6
#define ZUW_PS_USERSTYLE 7
#define ZUW_PS_ALTERNATE 8
// A pen style packs four fields into one value, each with its own mask. PS_GEOMETRIC |
// PS_JOIN_MITER | PS_ENDCAP_FLAT | PS_DASH is 0x00012201, and masking it with PS_ENDCAP_MASK gives
// 0x200. Round caps, round joins and cosmetic pens are 0, so they can be recognised only by
// masking and comparing, not by testing a bit.
#define ZUW_PS_STYLE_MASK 0x0000000F
#define ZUW_PS_ENDCAP_ROUND 0x00000000
#define ZUW_PS_ENDCAP_SQUARE 0x00000100
#define ZUW_PS_ENDCAP_FLAT 0x00000200
#define ZUW_PS_ENDCAP_MASK 0x00000F00
#define ZUW_PS_JOIN_ROUND 0x00000000
#define ZUW_PS_JOIN_BEVEL 0x00001000
#define ZUW_PS_JOIN_MITER 0x00002000
#define ZUW_PS_JOIN_MASK 0x0000F000
#define ZUW_PS_COSMETIC 0x00000000
#define ZUW_PS_GEOMETRIC 0x00010000
#define ZUW_PS_TYPE_MASK 0x000F0000

// ---- brushes ----
#define ZUW_BS_SOLID 0
#define ZUW_BS_NULL 1
#define ZUW_BS_HOLLOW ZUW_BS_NULL
#define ZUW_BS_HATCHED 2
#define ZUW_BS_PATTERN 3
#define ZUW_BS_INDEXED 4
// The two DIB pattern styles differ in what lbHatch carries: a memory handle for this one, a
// pointer to the packed DIB for BS_DIBPATTERNPT.
#define ZUW_BS_DIBPATTERN 5
#define ZUW_BS_DIBPATTERNPT 6
#define ZUW_BS_PATTERN8X8 7
#define ZUW_BS_DIBPATTERN8X8 8

#define ZUW_HS_HORIZONTAL 0
#define ZUW_HS_VERTICAL 1
#define ZUW_HS_FDIAGONAL 2
#define ZUW_HS_BDIAGONAL 3
#define ZUW_HS_CROSS 4
#define ZUW_HS_DIAGCROSS 5

// ---- mapping modes ----
#define ZUW_MM_TEXT 1
// The metric and English modes and twips have fixed scales and a y axis that grows upwards, unlike
// MM_TEXT. Their units are 0.1 mm, 0.01 mm, 0.01 inch, 0.001 inch and 1/1440 inch in the order
// listed. The extents set by the program take effect in the last two modes only.
#define ZUW_MM_LOMETRIC 2
#define ZUW_MM_HIMETRIC 3
#define ZUW_MM_LOENGLISH 4
#define ZUW_MM_HIENGLISH 5
#define ZUW_MM_TWIPS 6
#define ZUW_MM_ISOTROPIC 7
#define ZUW_MM_ANISOTROPIC 8

// ---- binary raster operations (SetROP2) ----
#define ZUW_R2_BLACK 1
// Each code is one more than a 4-bit truth table built from pen = 1100 and destination = 1010.
// R2_XORPEN is 0110 = 6, plus 1 = 7; R2_COPYPEN is 1100 = 12, plus 1 = 13. The numbering therefore
// starts at 1, and 0 is left free to signal failure.
#define ZUW_R2_NOTMERGEPEN 2
#define ZUW_R2_MASKNOTPEN 3
#define ZUW_R2_NOTCOPYPEN 4
#define ZUW_R2_MASKPENNOT 5
#define ZUW_R2_NOT 6
#define ZUW_R2_XORPEN 7
#define ZUW_R2_NOTMASKPEN 8
#define ZUW_R2_MASKPEN 9
#define ZUW_R2_NOTXORPEN 10
#define ZUW_R2_NOP 11
#define ZUW_R2_MERGENOTPEN 12
#define ZUW_R2_COPYPEN 13
#define ZUW_R2_MERGEPENNOT 14
#define ZUW_R2_MERGEPEN 15
#define ZUW_R2_WHITE 16

// ---- ternary raster operations (blits) ----
#define ZUW_SRCCOPY 0x00CC0020u
// Bits 16 to 23 hold the truth table of the operation, with pattern = F0, source = CC and
// destination = AA. SRCPAINT is CC | AA = EE, SRCAND is CC & AA = 88 and PATINVERT is F0 ^ AA =
// 5A. An operation whose table does not depend on CC needs no source DC, which is what makes it
// fit for PatBlt.
#define ZUW_SRCPAINT 0x00EE0086u
#define ZUW_SRCAND 0x008800C6u
#define ZUW_SRCINVERT 0x00660046u
#define ZUW_SRCERASE 0x00440328u
#define ZUW_NOTSRCCOPY 0x00330008u
#define ZUW_NOTSRCERASE 0x001100A6u
#define ZUW_MERGECOPY 0x00C000CAu
#define ZUW_MERGEPAINT 0x00BB0226u
#define ZUW_PATCOPY 0x00F00021u
#define ZUW_PATPAINT 0x00FB0A09u
#define ZUW_PATINVERT 0x005A0049u
#define ZUW_DSTINVERT 0x00550009u
#define ZUW_BLACKNESS 0x00000042u
#define ZUW_WHITENESS 0x00FF0062u

// ---- background, fill and stretch modes ----
#define ZUW_TRANSPARENT 1
#define ZUW_OPAQUE 2
// The background, fill and stretch families reuse the same small numbers, so a name from the wrong
// family compiles and selects another setting without a warning.
#define ZUW_ALTERNATE 1
#define ZUW_WINDING 2
#define ZUW_BLACKONWHITE 1
#define ZUW_WHITEONBLACK 2
#define ZUW_COLORONCOLOR 3
#define ZUW_HALFTONE 4
#define ZUW_STRETCH_ANDSCANS ZUW_BLACKONWHITE
#define ZUW_STRETCH_ORSCANS ZUW_WHITEONBLACK
#define ZUW_STRETCH_DELETESCANS ZUW_COLORONCOLOR
#define ZUW_STRETCH_HALFTONE ZUW_HALFTONE

// ---- text alignment and ExtTextOut options ----
#define ZUW_TA_NOUPDATECP 0
#define ZUW_TA_UPDATECP 1
#define ZUW_TA_LEFT 0
#define ZUW_TA_RIGHT 2
#define ZUW_TA_CENTER 6
#define ZUW_TA_TOP 0
#define ZUW_TA_BOTTOM 8
// The values are not independent bits: TA_BASELINE (24) contains TA_BOTTOM (8), and TA_CENTER (6)
// contains TA_RIGHT (2). Mask out the whole group and compare, because a test for TA_RIGHT alone
// is also true for centred text.
#define ZUW_TA_BASELINE 24
#define ZUW_TA_RTLREADING 256
// 24 + 6 + 1 + 256 = 287 (0x11F). The sum equals a bitwise OR only because the four terms share no
// bits; TA_BOTTOM and TA_RIGHT are already covered by the larger values.
#define ZUW_TA_MASK (ZUW_TA_BASELINE + ZUW_TA_CENTER + ZUW_TA_UPDATECP + ZUW_TA_RTLREADING)
#define ZUW_ETO_OPAQUE 0x0002
#define ZUW_ETO_CLIPPED 0x0004
#define ZUW_ETO_GLYPH_INDEX 0x0010

// ---- regions ----
#define ZUW_ERROR 0
// An empty region is a valid result with the value 1, and failure is 0. A plain nonzero test
// therefore tells success from failure but not whether there is any area left.
#define ZUW_NULLREGION 1
#define ZUW_SIMPLEREGION 2
#define ZUW_COMPLEXREGION 3
#define ZUW_RGN_ERROR ZUW_ERROR
#define ZUW_RGN_AND 1
#define ZUW_RGN_OR 2
#define ZUW_RGN_XOR 3
#define ZUW_RGN_DIFF 4
// RGN_COPY takes just the first source, so CombineRgn's second source plays no part in it.
#define ZUW_RGN_COPY 5

// ---- device capabilities (GetDeviceCaps) ----
#define ZUW_DRIVERVERSION 0
#define ZUW_TECHNOLOGY 2
// The answer to this index is one of the DT_ codes below. DT_PLOTTER is 0, the same as the usual
// answer for an unsupported index, so 0 alone is not proof of failure.
#define ZUW_HORZSIZE 4
#define ZUW_VERTSIZE 6
#define ZUW_HORZRES 8
#define ZUW_VERTRES 10
#define ZUW_BITSPIXEL 12
#define ZUW_PLANES 14
#define ZUW_NUMBRUSHES 16
#define ZUW_NUMPENS 18
#define ZUW_NUMMARKERS 20
#define ZUW_NUMFONTS 22
#define ZUW_NUMCOLORS 24
#define ZUW_PDEVICESIZE 26
#define ZUW_CURVECAPS 28
#define ZUW_LINECAPS 30
#define ZUW_POLYGONALCAPS 32
#define ZUW_TEXTCAPS 34
#define ZUW_CLIPCAPS 36
#define ZUW_RASTERCAPS 38
#define ZUW_ASPECTX 40
#define ZUW_ASPECTY 42
#define ZUW_ASPECTXY 44
// Pixels per logical inch, used to turn a point size into a font height: 10 points at 96 gives 10
// * 96 / 72 = 13.3, passed as -13 to ask for character height.
#define ZUW_LOGPIXELSX 88
#define ZUW_LOGPIXELSY 90
#define ZUW_SIZEPALETTE 104
#define ZUW_NUMRESERVED 106
#define ZUW_COLORRES 108
// The physical sizes cover the whole sheet in device units, while HORZRES and VERTRES cover the
// printable part. The two offsets give the distance from the sheet's edge to the printable origin.
#define ZUW_PHYSICALWIDTH 110
#define ZUW_PHYSICALHEIGHT 111
#define ZUW_PHYSICALOFFSETX 112
#define ZUW_PHYSICALOFFSETY 113
#define ZUW_SCALINGFACTORX 114
#define ZUW_SCALINGFACTORY 115

#define ZUW_DT_PLOTTER 0
#define ZUW_DT_RASDISPLAY 1
#define ZUW_DT_RASPRINTER 2
#define ZUW_DT_RASCAMERA 3
#define ZUW_DT_CHARSTREAM 4
#define ZUW_DT_METAFILE 5
#define ZUW_DT_DISPFILE 6

// The RC_ values are bits of the RASTERCAPS answer and are tested with &, unlike the DT_ codes
// above, which are compared as whole numbers.
#define ZUW_RC_BITBLT 0x0001
#define ZUW_RC_BANDING 0x0002
#define ZUW_RC_SCALING 0x0004
#define ZUW_RC_BITMAP64 0x0008
#define ZUW_RC_GDI20_OUTPUT 0x0010
#define ZUW_RC_DI_BITMAP 0x0080
#define ZUW_RC_PALETTE 0x0100
#define ZUW_RC_DIBTODEV 0x0200
#define ZUW_RC_BIGFONT 0x0400
#define ZUW_RC_STRETCHBLT 0x0800
#define ZUW_RC_FLOODFILL 0x1000
#define ZUW_RC_STRETCHDIB 0x2000

// ---- fonts ----
#define ZUW_LF_FACESIZE 32
#define ZUW_FW_DONTCARE 0
#define ZUW_FW_THIN 100
#define ZUW_FW_EXTRALIGHT 200
#define ZUW_FW_LIGHT 300
#define ZUW_FW_NORMAL 400
#define ZUW_FW_MEDIUM 500
#define ZUW_FW_SEMIBOLD 600
#define ZUW_FW_BOLD 700
#define ZUW_FW_EXTRABOLD 800
#define ZUW_FW_HEAVY 900

#define ZUW_ANSI_CHARSET 0
#define ZUW_DEFAULT_CHARSET 1
#define ZUW_SYMBOL_CHARSET 2
#define ZUW_MAC_CHARSET 77
#define ZUW_SHIFTJIS_CHARSET 128
#define ZUW_HANGEUL_CHARSET 129
#define ZUW_HANGUL_CHARSET 129
#define ZUW_JOHAB_CHARSET 130
#define ZUW_GB2312_CHARSET 134
#define ZUW_CHINESEBIG5_CHARSET 136
#define ZUW_GREEK_CHARSET 161
#define ZUW_TURKISH_CHARSET 162
#define ZUW_VIETNAMESE_CHARSET 163
#define ZUW_HEBREW_CHARSET 177
#define ZUW_ARABIC_CHARSET 178
#define ZUW_BALTIC_CHARSET 186
#define ZUW_RUSSIAN_CHARSET 204
#define ZUW_THAI_CHARSET 222
#define ZUW_EASTEUROPE_CHARSET 238
#define ZUW_OEM_CHARSET 255

#define ZUW_OUT_DEFAULT_PRECIS 0
#define ZUW_OUT_STRING_PRECIS 1
#define ZUW_OUT_CHARACTER_PRECIS 2
#define ZUW_OUT_STROKE_PRECIS 3
#define ZUW_OUT_TT_PRECIS 4
#define ZUW_OUT_DEVICE_PRECIS 5
#define ZUW_OUT_RASTER_PRECIS 6
#define ZUW_OUT_TT_ONLY_PRECIS 7
#define ZUW_OUT_OUTLINE_PRECIS 8
#define ZUW_CLIP_DEFAULT_PRECIS 0
#define ZUW_CLIP_CHARACTER_PRECIS 1
#define ZUW_CLIP_STROKE_PRECIS 2
#define ZUW_DEFAULT_QUALITY 0
#define ZUW_DRAFT_QUALITY 1
#define ZUW_PROOF_QUALITY 2
#define ZUW_NONANTIALIASED_QUALITY 3
#define ZUW_ANTIALIASED_QUALITY 4
#define ZUW_DEFAULT_PITCH 0
#define ZUW_FIXED_PITCH 1
#define ZUW_VARIABLE_PITCH 2
// Pitch occupies the low bits and family the high nibble of one byte, so FF_SWISS | VARIABLE_PITCH
// is 0x22. Mask with 0xF0 to compare families.
#define ZUW_FF_DONTCARE 0x00
#define ZUW_FF_ROMAN 0x10
#define ZUW_FF_SWISS 0x20
#define ZUW_FF_MODERN 0x30
#define ZUW_FF_SCRIPT 0x40
#define ZUW_FF_DECORATIVE 0x50

// The sense is the reverse of the name: in tmPitchAndFamily this bit is set for a variable-pitch
// font and clear for a fixed-pitch one.
#define ZUW_TMPF_FIXED_PITCH 0x01
#define ZUW_TMPF_VECTOR 0x02
#define ZUW_TMPF_TRUETYPE 0x04
#define ZUW_TMPF_DEVICE 0x08

#define ZUW_RASTER_FONTTYPE 0x0001
#define ZUW_DEVICE_FONTTYPE 0x0002
#define ZUW_TRUETYPE_FONTTYPE 0x0004

// ---- bitmaps and DIBs ----
#define ZUW_BI_RGB 0
#define ZUW_BI_RLE8 1
#define ZUW_BI_RLE4 2
// With BI_BITFIELDS and a 40-byte header, three DWORD masks for red, green and blue stand where
// the colour table would begin, so the pixel offset has to count 12 more bytes.
#define ZUW_BI_BITFIELDS 3
#define ZUW_DIB_RGB_COLORS 0
#define ZUW_DIB_PAL_COLORS 1
#define ZUW_CBM_INIT 0x04

// ---- structures ----
typedef struct tagLOGPEN {
  // The width is a POINT, but GDI uses its x and ignores y. The unused half still counts in the
  // layout: 4 + 8 + 4 = 16 bytes, as checked below.
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN, *LPLOGPEN;

// The size of this structure is not checked below, and lbHatch is a pointer-sized integer, so its
// layout depends on the width of the platform. It should not be written to a file as raw bytes.
typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  UINT_PTR lbHatch;  // hatch style, or the pattern bitmap's handle for BS_PATTERN
} LOGBRUSH, *LPLOGBRUSH;

// A negative lfHeight asks for character height and a positive one for cell height, which includes
// internal leading. Escapement and orientation are in tenths of a degree, so 900 is a quarter
// turn. The layout is 5 * 4 + 8 + 32 = 60 bytes.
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
  // The 32 bytes include the terminating NUL, which leaves 31 for the name.
  CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, LOGFONT, *LPLOGFONT;

// tmHeight is tmAscent + tmDescent and already contains the internal leading; the external leading
// is added between lines by the caller. Eleven LONGs and nine bytes make 53, which alignment
// rounds up to the 56 checked below.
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
  // Rows of a device-dependent bitmap are padded to 2 bytes, not to 4 as in a DIB: a monochrome
  // row of 10 pixels takes 2 bytes here and 4 in a DIB.
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP, *LPBITMAP;

#pragma pack(push, 2)
// This is the header at the start of a bitmap file, so its bytes must match the file exactly.
// Packing to 2 keeps bfSize right after bfType, giving 2 + 4 + 2 + 2 + 4 = 14; natural alignment
// would insert 2 bytes and make it 16. For a 24-bit image without a colour table bfOffBits is 14 +
// 40 = 54.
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
  // A size of 12 here, against 40 in BITMAPINFOHEADER, is how a reader tells the two headers
  // apart. It has to be checked before any other field, because the width and height are 16-bit in
  // this one, and its colour table is made of 3-byte RGBTRIPLE entries.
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


// For MM_ISOTROPIC and MM_ANISOTROPIC the extents suggest a picture size in 0.01 mm instead of
// giving a size in units of mm. The 16 bytes checked below are three 4-byte LONGs and the handle,
// so the handle must stay 4 bytes wide; a pointer-sized one would break the check on a 64-bit
// build.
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

// palPalEntry stands for palNumEntries entries, so the caller allocates more than sizeof: 256
// entries need 4 + 256 * 4 = 1028 bytes.
typedef struct tagLOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
} LOGPALETTE;

#ifdef __cplusplus
// These checks are compiled for C++ alone, so a layout change shows up when a C++ source includes
// the header and goes unnoticed in a C source.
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

// The callback returns nonzero to go on and 0 to stop. By GDI convention its last return value
// becomes the result of the enumeration call.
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
// A positive value names a level returned by SaveDC, a negative one counts back from the latest.
// After two saves that returned 1 and 2, passing -1 restores level 2, while passing 1 restores the
// first and discards both.
ZU_API BOOL RestoreDC(HDC hdc, int saved);
ZU_API int GetDeviceCaps(HDC hdc, int index);
ZU_API DWORD GetObjectType(HGDIOBJ h);
ZU_API HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
ZU_API BOOL GdiFlush(void);

// ---- mapping ----
ZU_API int SetMapMode(HDC hdc, int mode);
ZU_API int GetMapMode(HDC hdc);
ZU_API BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old);
// A device coordinate is (logical - window origin) * viewport extent / window extent + viewport
// origin. With window extent 1000, viewport extent 500 and both origins 0, logical 200 becomes
// device 100. A zero window extent would make this a division by zero.
ZU_API BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old);
ZU_API BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old);
ZU_API BOOL GetWindowOrgEx(HDC hdc, LPPOINT pt);
ZU_API BOOL GetWindowExtEx(HDC hdc, LPSIZE sz);
ZU_API BOOL GetViewportOrgEx(HDC hdc, LPPOINT pt);
ZU_API BOOL GetViewportExtEx(HDC hdc, LPSIZE sz);
ZU_API BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old);
ZU_API BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old);
// Each axis becomes extent * num / denom, so both denominators must be nonzero.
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
// The structure written depends on the object's type: LOGPEN, LOGBRUSH, LOGFONT or BITMAP. The
// caller passes a buffer and size that fit the object in hand.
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
// dst must be an existing region, since the call replaces its contents and does not create one.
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
// The usual results are 1 when a clip region was copied, 0 when the DC has none and -1 on failure,
// so this is not a BOOL.
ZU_API int GetClipRgn(HDC hdc, HRGN rgn);
ZU_API BOOL PtVisible(HDC hdc, int x, int y);
ZU_API BOOL RectVisible(HDC hdc, const RECT* rc);

// ---- drawing ----
ZU_API BOOL LineTo(HDC hdc, int x, int y);
ZU_API BOOL Polyline(HDC hdc, const POINT* pts, int n);
ZU_API BOOL Polygon(HDC hdc, const POINT* pts, int n);
ZU_API BOOL PolyPolygon(HDC hdc, const POINT* pts, const INT* counts, int polys);
// By GDI convention the right and bottom edges lie outside the figure: corners (0, 0) and (10, 10)
// cover pixels 0 to 9 on each axis.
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
// Both ends are included, so widths needs last - first + 1 entries: 32 to 126 takes 95.
ZU_API BOOL GetCharWidth32(HDC hdc, UINT first, UINT last, INT* widths);
// Calls back once per face and character set; a DEFAULT_CHARSET query lists every character
// set a face covers, an empty face name lists every face.
ZU_API int EnumFontFamiliesEx(HDC hdc, const LOGFONTA* lf, FONTENUMPROCA proc, LPARAM lParam,
                              DWORD flags);
// Calls back once per face (family null), or for the named face's styles.
ZU_API int EnumFontFamilies(HDC hdc, LPCSTR family, FONTENUMPROCA proc, LPARAM lParam);

#define ZODORODU_GDI_DONE

#if ZODORODU_NAMES_OWNER == 4
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
