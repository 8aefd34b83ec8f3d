/* What a Linux host needs of the library's platform layer: global memory, debug output,
 * device contexts and metafiles, printing, windows and the message loop, input, the
 * clipboard, automation of modal loops and capture. Functions keep their Windows names
 * and signatures, so that a host written for Windows keeps its calls. */
#ifndef ZODORODU_HOST_H
#define ZODORODU_HOST_H

#include "zodorodu_types.h"
#include "zodorodu_names.h"

/* ---- kernel: global memory, files, profile, debug output ---- */

/* Global memory. Blocks are 32-bit handles; a movable block is reached through GlobalLock
 * and may move while it is unlocked. Blocks the library hands out (ZUstore) belong to the
 * host, which frees them with GlobalFree. Stale or foreign handles are refused, and so are
 * blocks above 1 GiB. A movable block of 0 bytes is a discarded block (GlobalLock answers
 * null). Fixed blocks are handles too: reach them through GlobalLock. */
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_DISCARDED 0x4000
#define GMEM_LOCKCOUNT 0x00FF
#define GMEM_INVALID_HANDLE 0x8000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

ZU_API HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes);
ZU_API HGLOBAL GlobalReAlloc(HGLOBAL hMem, size_t dwBytes, UINT uFlags);
ZU_API LPVOID GlobalLock(HGLOBAL hMem);
ZU_API BOOL GlobalUnlock(HGLOBAL hMem);
ZU_API size_t GlobalSize(HGLOBAL hMem);
ZU_API UINT GlobalFlags(HGLOBAL hMem);
/* Answers 0 on success and hMem when the handle is not a live block. */
ZU_API HGLOBAL GlobalFree(HGLOBAL hMem);

/* Debug output. Every text the library sends to the debugger (OutputDebugString) goes to
 * the callback set here, with the text unchanged (the library's own messages end with
 * "\n"). Without a callback the texts go to stderr when the environment variable
 * ZU_DEBUG_STDERR is "1", else nowhere. A null proc removes the callback. */
typedef void (*HOSTDEBUGPROC)(const char *text, void *user);
ZU_API void HostSetDebugCallback(HOSTDEBUGPROC proc, void *user);

/* ---- drawing: device contexts, GDI objects, metafiles ---- */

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

/* ---- printing ---- */

/* Printers. The layer has a built-in file printer, "Zodorodu PDF" (driver "zupdf", port
 * "FILE:"), and any printer a host defines with HostDefinePrinter. A printer DC (CreateDC with
 * the printer's name as device) draws each page at the printer's resolution and writes the
 * document as one PDF: to DOCINFO.lpszOutput when given, else into the directory set with
 * HostSetPrintDirectory, else the one named by the environment variable ZU_PRINT_DIR, else
 * the system's temporary directory. Pages are vector PDF: figures as paths, text as text.
 * When a CUPS server answers, its queues are printers too (driver "cups", port "CUPS:"): a
 * document printed on one goes to the server as one job. The abort procedure is called from
 * EndPage. */
typedef struct _devicemodeA {
  BYTE dmDeviceName[32];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;
  WORD dmDriverExtra;
  DWORD dmFields;
  SHORT dmOrientation;
  SHORT dmPaperSize;
  SHORT dmPaperLength; /* 0.1 mm */
  SHORT dmPaperWidth;  /* 0.1 mm */
  SHORT dmScale;
  SHORT dmCopies;
  SHORT dmDefaultSource;
  SHORT dmPrintQuality; /* dots per inch when positive */
  SHORT dmColor;
  SHORT dmDuplex;
  SHORT dmYResolution;
  SHORT dmTTOption;
  SHORT dmCollate;
  BYTE dmFormName[32];
  WORD dmLogPixels;
  DWORD dmBitsPerPel;
  DWORD dmPelsWidth;
  DWORD dmPelsHeight;
  DWORD dmDisplayFlags;
  DWORD dmDisplayFrequency;
  DWORD dmICMMethod;
  DWORD dmICMIntent;
  DWORD dmMediaType;
  DWORD dmDitherType;
  DWORD dmReserved1;
  DWORD dmReserved2;
} DEVMODEA, DEVMODE, *LPDEVMODE;

#define DM_SPECVERSION 0x0400
#define DM_ORIENTATION 0x00000001
#define DM_PAPERSIZE 0x00000002
#define DM_PAPERLENGTH 0x00000004
#define DM_PAPERWIDTH 0x00000008
#define DM_SCALE 0x00000010
#define DM_COPIES 0x00000100
#define DM_DEFAULTSOURCE 0x00000200
#define DM_PRINTQUALITY 0x00000400
#define DM_COLOR 0x00000800
#define DM_YRESOLUTION 0x00002000
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A3 8
#define DMPAPER_A4 9
#define DMPAPER_A5 11
#define DMBIN_ONLYONE 1
#define DMBIN_AUTO 7
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_OUT_BUFFER DM_COPY
#define DM_IN_PROMPT DM_PROMPT
#define DM_IN_BUFFER DM_MODIFY

typedef struct _DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
} DOCINFOA, DOCINFO;

typedef BOOL (*ABORTPROC)(HDC hdc, int error);
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

ZU_API int StartDoc(HDC hdc, const DOCINFOA *info);
ZU_API int EndDoc(HDC hdc);
ZU_API int AbortDoc(HDC hdc);
ZU_API int StartPage(HDC hdc);
ZU_API int EndPage(HDC hdc);
ZU_API int SetAbortProc(HDC hdc, ABORTPROC proc);

/* The spooler calls (winspool). */
typedef struct _PRINTER_INFO_1A {
  DWORD Flags;
  LPSTR pDescription;
  LPSTR pName;
  LPSTR pComment;
} PRINTER_INFO_1A, PRINTER_INFO_1;

typedef struct _PRINTER_INFO_2A {
  LPSTR pServerName;
  LPSTR pPrinterName;
  LPSTR pShareName;
  LPSTR pPortName;
  LPSTR pDriverName;
  LPSTR pComment;
  LPSTR pLocation;
  DEVMODEA *pDevMode;
  LPSTR pSepFile;
  LPSTR pPrintProcessor;
  LPSTR pDatatype;
  LPSTR pParameters;
  void *pSecurityDescriptor;
  DWORD Attributes;
  DWORD Priority;
  DWORD DefaultPriority;
  DWORD StartTime;
  DWORD UntilTime;
  DWORD Status;
  DWORD cJobs;
  DWORD AveragePPM;
} PRINTER_INFO_2A, PRINTER_INFO_2;

typedef struct _PRINTER_DEFAULTSA {
  LPSTR pDatatype;
  DEVMODEA *pDevMode;
  DWORD DesiredAccess;
} PRINTER_DEFAULTSA, PRINTER_DEFAULTS;

#define PRINTER_ENUM_DEFAULT 0x00000001
#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_INVALID_PRINTER_NAME 1801

#define DC_FIELDS 1
#define DC_PAPERS 2
#define DC_PAPERSIZE 3
#define DC_BINS 6
#define DC_DRIVER 11
#define DC_BINNAMES 12
#define DC_ENUMRESOLUTIONS 13
#define DC_PAPERNAMES 16
#define DC_ORIENTATION 17
#define DC_COPIES 18

ZU_API BOOL EnumPrinters(DWORD flags, LPSTR name, DWORD level, LPBYTE buffer, DWORD size,
                         LPDWORD needed, LPDWORD returned);
ZU_API BOOL OpenPrinter(LPSTR name, HANDLE *printer, PRINTER_DEFAULTSA *defaults);
ZU_API BOOL GetPrinter(HANDLE printer, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed);
ZU_API BOOL ClosePrinter(HANDLE printer);
ZU_API LONG DocumentProperties(HWND hwnd, HANDLE printer, LPSTR device, DEVMODEA *out,
                               DEVMODEA *in, DWORD mode);
ZU_API int DeviceCapabilities(LPCSTR device, LPCSTR port, WORD capability, LPSTR output,
                              const DEVMODEA *devMode);

/* A printer of the host's: its name (at most 99 bytes), sheet in tenths of a millimetre,
 * resolution in dots per inch, technology as GetDeviceCaps(TECHNOLOGY) answers it (DT_PLOTTER 0,
 * DT_RASPRINTER 2, DT_CHARSTREAM 4 …) and default orientation (DMORIENT_*). A printer of the
 * same name is replaced. Answers FALSE for a bad name or size. */
typedef struct tagHOSTPRINTER {
  LPCSTR name;
  int paperWidth;
  int paperLength;
  int dpiX;
  int dpiY;
  int technology;
  int orientation;
} HOSTPRINTER;
ZU_API BOOL HostDefinePrinter(const HOSTPRINTER *printer);
ZU_API BOOL HostRemovePrinter(LPCSTR name);
/* The directory printed documents go to (null: back to ZU_PRINT_DIR or the default). */
ZU_API void HostSetPrintDirectory(LPCSTR directory);
/* The path of the last document a printer wrote, or "QUEUE-JOBID" for the last job sent to a
 * CUPS queue; its length, 0 when none. */
ZU_API int HostGetPrintOutput(LPSTR buffer, int size);

/* ---- windows, messages, input, scroll bars, timers, menus, cursors ---- */

typedef intptr_t LONG_PTR;
typedef int *LPINT;
/* Windows and messages. Windows are headless: each has its own drawing surface, and input
 * comes from the Host* calls below, which produce the messages a person's actions would.
 * Window handles are 32-bit, never in 1..32000 and never reused within a process.
 * Only the scroll bars (WS_HSCROLL, WS_VSCROLL) and WS_BORDER are non-client: windows have
 * no captions or frames. Everything runs on one thread. */
typedef LRESULT (*WNDPROC)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
typedef void (*TIMERPROC)(HWND hwnd, UINT msg, UINT_PTR idEvent, DWORD time);

#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) ((LPSTR)((uintptr_t)((WORD)(i))))
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(r) ((((uintptr_t)(r)) >> 16) == 0)
#endif

/* Messages */
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_GETMINMAXINFO 0x0024
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_HELP 0x0053
#define WM_CONTEXTMENU 0x007B
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_GETDLGCODE 0x0087
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define MN_GETHMENU 0x01E1
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_CAPTURECHANGED 0x0215
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
#define WM_USER 0x0400

/* Window styles */
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTROLPARENT 0x00010000L

/* Class styles */
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

#define CW_USEDEFAULT ((int)0x80000000)
#define HWND_DESKTOP ((HWND)0)
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

/* Get/SetWindowLong indices */
#define GWL_WNDPROC (-4)
#define GWL_HINSTANCE (-6)
#define GWL_HWNDPARENT (-8)
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWLP_USERDATA (-21)

/* GetWindow */
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

/* ShowWindow */
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

/* SetWindowPos */
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400

/* WM_SIZE types */
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

/* WM_NCHITTEST results */
#define HTERROR (-2)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTBORDER 18
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTCLOSE 20

/* WM_SYSCOMMAND commands (the low four bits are the system's own) */
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_CLOSE 0xF060

/* WM_GETDLGCODE results */
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

/* PeekMessage */
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

/* Mouse key flags */
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

/* Virtual keys (letters and digits are their upper-case ASCII codes) */
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_NUMPAD0 0x60
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F4 0x73
#define VK_F10 0x79
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

/* Scroll bars */
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

/* System metrics */
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CMOUSEBUTTONS 43
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXMENUCHECK 71
#define SM_CYMENUCHECK 72

/* Standard cursors (LoadCursor with a null instance) */
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)

/* Menus */
#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_USECHECKBITMAPS 0x00000200L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_UNHILITE 0x00000000L
#define MF_HILITE 0x00000080L
#define MF_DEFAULT 0x00001000L
#define MF_RIGHTJUSTIFY 0x00004000L
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

/* Owner-drawn items */
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODT_STATIC 5
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010

typedef struct tagWNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASS, WNDCLASSA, *LPWNDCLASS;

typedef struct tagCREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCT, CREATESTRUCTA, *LPCREATESTRUCT;

typedef struct tagWINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
} WINDOWPOS, *LPWINDOWPOS;

typedef struct tagMINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagSCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
} SCROLLINFO, *LPSCROLLINFO;
typedef const SCROLLINFO *LPCSCROLLINFO;

typedef struct tagMEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemWidth;
  UINT itemHeight;
  uintptr_t itemData;
} MEASUREITEMSTRUCT, *LPMEASUREITEMSTRUCT;

/* For a menu item hwndItem holds the menu's handle. */
typedef struct tagDRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  uintptr_t itemData;
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

/* Rectangles */
ZU_API BOOL SetRect(LPRECT rc, int left, int top, int right, int bottom);
ZU_API BOOL SetRectEmpty(LPRECT rc);
ZU_API BOOL CopyRect(LPRECT dst, const RECT *src);
ZU_API BOOL IsRectEmpty(const RECT *rc);
ZU_API BOOL EqualRect(const RECT *a, const RECT *b);
ZU_API BOOL PtInRect(const RECT *rc, POINT pt);
ZU_API BOOL OffsetRect(LPRECT rc, int dx, int dy);
ZU_API BOOL InflateRect(LPRECT rc, int dx, int dy);
ZU_API BOOL IntersectRect(LPRECT dst, const RECT *a, const RECT *b);
ZU_API BOOL UnionRect(LPRECT dst, const RECT *a, const RECT *b);
ZU_API BOOL SubtractRect(LPRECT dst, const RECT *a, const RECT *b);

/* Classes and windows */
ZU_API ATOM RegisterClass(const WNDCLASS *wc);
ZU_API BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
ZU_API BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS wc);
ZU_API HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                           int y, int width, int height, HWND parent, HMENU menuOrId,
                           HINSTANCE instance, LPVOID param);
#define CreateWindow(cls, name, style, x, y, w, h, parent, menu, inst, param) \
  CreateWindowEx(0, cls, name, style, x, y, w, h, parent, menu, inst, param)
ZU_API BOOL DestroyWindow(HWND hwnd);
ZU_API BOOL IsWindow(HWND hwnd);
ZU_API BOOL IsWindowVisible(HWND hwnd);
ZU_API BOOL IsWindowEnabled(HWND hwnd);
ZU_API BOOL EnableWindow(HWND hwnd, BOOL enable);
ZU_API BOOL ShowWindow(HWND hwnd, int cmdShow);
/* Moving and sizing send WM_WINDOWPOSCHANGING (which may change the place), then
 * WM_WINDOWPOSCHANGED, WM_MOVE and WM_SIZE. WM_GETMINMAXINFO limits top-level windows,
 * windows with a sizing frame and a person's resize (HostResize), not a program's move of a
 * child. Positions stay within ±2^24 and sizes within 0..4096. */
ZU_API BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
ZU_API BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
ZU_API BOOL GetWindowRect(HWND hwnd, LPRECT rc);
ZU_API BOOL GetClientRect(HWND hwnd, LPRECT rc);
ZU_API BOOL ClientToScreen(HWND hwnd, LPPOINT pt);
ZU_API BOOL ScreenToClient(HWND hwnd, LPPOINT pt);
ZU_API int MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT count);
ZU_API HWND GetParent(HWND hwnd);
ZU_API HWND SetParent(HWND hwnd, HWND newParent);
ZU_API HWND GetWindow(HWND hwnd, UINT cmd);
ZU_API HWND GetDesktopWindow(void);
ZU_API BOOL IsChild(HWND parent, HWND hwnd);
ZU_API int GetDlgCtrlID(HWND hwnd);
ZU_API HWND GetDlgItem(HWND parent, int id);
ZU_API LONG GetWindowLong(HWND hwnd, int index);
ZU_API LONG SetWindowLong(HWND hwnd, int index, LONG value);
ZU_API LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
ZU_API LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
ZU_API int GetClassName(HWND hwnd, LPSTR buffer, int size);
ZU_API BOOL SetWindowText(HWND hwnd, LPCSTR text);
ZU_API int GetWindowText(HWND hwnd, LPSTR buffer, int size);
ZU_API int GetWindowTextLength(HWND hwnd);
ZU_API LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Messages and the loop. SendMessage is synchronous and re-entrant. WM_PAINT is made from
 * the invalid areas and WM_TIMER from due timers, both only when the queue is empty. */
ZU_API LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API void PostQuitMessage(int exitCode);
ZU_API BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
ZU_API BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
ZU_API BOOL TranslateMessage(const MSG *msg);
ZU_API LRESULT DispatchMessage(const MSG *msg);
ZU_API BOOL WaitMessage(void);
ZU_API LONG GetMessageTime(void);

/* Painting */
ZU_API BOOL InvalidateRect(HWND hwnd, const RECT *rc, BOOL erase);
ZU_API BOOL ValidateRect(HWND hwnd, const RECT *rc);
/* The invalid area is kept as one rectangle: a region adds its bounding box. */
ZU_API BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
ZU_API BOOL ValidateRgn(HWND hwnd, HRGN rgn);
ZU_API BOOL GetUpdateRect(HWND hwnd, LPRECT rc, BOOL erase);
ZU_API BOOL UpdateWindow(HWND hwnd);
ZU_API HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
ZU_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *ps);
/* GetDC(NULL) is the reference screen. */
ZU_API HDC GetDC(HWND hwnd);
ZU_API int ReleaseDC(HWND hwnd, HDC hdc);
ZU_API HWND WindowFromDC(HDC hdc);

/* Text in a rectangle, in the DC's font and colours. Answers the height drawn (measured
 * with DT_CALCRECT, which also sets the rectangle's extent and draws nothing). */
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
ZU_API int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rc, UINT format);

/* Input: focus, capture, keys, cursors. GetKeyState reflects the keys injected so far. */
ZU_API HWND SetFocus(HWND hwnd);
ZU_API HWND GetFocus(void);
ZU_API HWND GetActiveWindow(void);
ZU_API HWND SetCapture(HWND hwnd);
ZU_API BOOL ReleaseCapture(void);
ZU_API HWND GetCapture(void);
ZU_API SHORT GetKeyState(int virtKey);
ZU_API SHORT GetAsyncKeyState(int virtKey);
ZU_API UINT GetDoubleClickTime(void);
ZU_API BOOL GetCursorPos(LPPOINT pt);
ZU_API BOOL SetCursorPos(int x, int y);
/* Cursor handles are always above 11. A null instance loads a standard shape (IDC_*), any
 * other instance a cursor resource of that module by id. */
ZU_API HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
ZU_API HCURSOR SetCursor(HCURSOR cursor);
ZU_API HCURSOR GetCursor(void);
ZU_API BOOL DestroyCursor(HCURSOR cursor);
ZU_API int ShowCursor(BOOL show);
ZU_API int GetSystemMetrics(int index);
ZU_API BOOL MessageBeep(UINT type);

/* Scroll bars (the window's standard bars SB_HORZ and SB_VERT). Positions are clamped to
 * the range; a range 0..0 hides the bar and gives its room back to the client area. */
ZU_API int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
ZU_API int GetScrollPos(HWND hwnd, int bar);
ZU_API BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
ZU_API BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos);
ZU_API int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO si, BOOL redraw);
ZU_API BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO si);
ZU_API BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

/* Timers: WM_TIMER is posted only when nothing else is waiting, at most one per timer. */
ZU_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR idEvent, UINT elapse, TIMERPROC proc);
ZU_API BOOL KillTimer(HWND hwnd, UINT_PTR idEvent);

/* Menus */
ZU_API HMENU CreateMenu(void);
ZU_API HMENU CreatePopupMenu(void);
/* Destroys the menu and, recursively, its submenus. */
ZU_API BOOL DestroyMenu(HMENU menu);
ZU_API BOOL IsMenu(HMENU menu);
ZU_API BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR item);
ZU_API BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item);
ZU_API BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item);
/* DeleteMenu destroys a submenu, RemoveMenu leaves it alive. */
ZU_API BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
ZU_API BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
ZU_API DWORD CheckMenuItem(HMENU menu, UINT idItem, UINT check);
ZU_API BOOL EnableMenuItem(HMENU menu, UINT idItem, UINT enable);
ZU_API int GetMenuItemCount(HMENU menu);
ZU_API UINT GetMenuItemID(HMENU menu, int pos);
ZU_API HMENU GetSubMenu(HMENU menu, int pos);
ZU_API UINT GetMenuState(HMENU menu, UINT id, UINT flags);
ZU_API int GetMenuString(HMENU menu, UINT idItem, LPSTR buffer, int size, UINT flags);
/* A modal loop on a popup-menu window (see HostSetModalHook). The choice is sent as
 * WM_COMMAND to owner, or returned with TPM_RETURNCMD (0: dismissed). */
ZU_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                           const RECT *rc);

/* ---- clipboard, message boxes, help ---- */

/* The clipboard, in-process with Windows semantics. Data are global-memory blocks, except
 * CF_BITMAP (an HBITMAP) and CF_METAFILEPICT (a block holding a METAFILEPICT). Data set
 * with SetClipboardData belong to the clipboard from then on: EmptyClipboard frees them.
 * A host reads them with OpenClipboard(NULL), GetClipboardData and GlobalLock. */
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14
#define CF_OWNERDISPLAY 0x0080
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF
#define CF_GDIOBJFIRST 0x0300
#define CF_GDIOBJLAST 0x03FF

ZU_API BOOL OpenClipboard(HWND owner);
ZU_API BOOL CloseClipboard(void);
ZU_API BOOL EmptyClipboard(void);
ZU_API HANDLE SetClipboardData(UINT format, HANDLE data);
ZU_API HANDLE GetClipboardData(UINT format);
ZU_API BOOL IsClipboardFormatAvailable(UINT format);
ZU_API UINT EnumClipboardFormats(UINT format);
ZU_API int CountClipboardFormats(void);
/* Registered formats are 0xC000..0xFFFF; the same name (case-insensitive) gives the same one. */
ZU_API UINT RegisterClipboardFormat(LPCSTR name);
ZU_API int GetClipboardFormatName(UINT format, LPSTR buffer, int size);
ZU_API HWND GetClipboardOwner(void);
ZU_API HWND GetOpenClipboardWindow(void);

/* Message boxes: a modal window (class "#32770") with a static text (id 0xFFFF) and one
 * button child per answer, ids IDOK … IDNO. See HostSetModalHook. */
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

ZU_API int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

/* Help: WinHelp goes to the host's help callback; without one it answers FALSE. */
#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_SETINDEX 0x0005
#define HELP_CONTEXTPOPUP 0x0008
#define HELP_FINDER 0x000B
typedef BOOL (*HOSTHELPPROC)(HWND hwnd, LPCSTR helpFile, UINT command, uintptr_t data, void *user);
ZU_API void HostSetHelpCallback(HOSTHELPPROC proc, void *user);
ZU_API BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, uintptr_t data);

/* ---- dialogs and controls ---- */

/* Dialogs are windows of class "#32770" made from a template of the resource module (see
 * the resource text format); their controls are windows of the built-in classes "Button",
 * "Edit", "Static", "ListBox", "ComboBox" and "ScrollBar", each keeping its own state and
 * sending its notifications to its parent as WM_COMMAND(MAKEWPARAM(id, code), hwnd). A modal
 * dialog runs a modal loop of kind HOST_MODAL_DIALOG (see HostSetModalHook). */
typedef INT_PTR (*DLGPROC)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

#define WM_NEXTDLGCTL 0x0028
#define WM_COMPAREITEM 0x0039
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B
#define HTCAPTION 2

#define DS_3DLOOK 0x0004L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L

/* Buttons */
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_OWNERDRAW 0x0000000BL
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define BN_DBLCLK BN_DOUBLECLICKED

/* Edits (single line) */
#define ES_LEFT 0x0000L
#define ES_AUTOHSCROLL 0x0080L
#define ES_READONLY 0x0800L
#define ES_NUMBER 0x2000L
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

/* Statics */
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_TYPEMASK 0x0000001FL
#define SS_NOPREFIX 0x00000080L
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171

/* List boxes */
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_HASSTRINGS 0x0040L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_EXTENDEDSEL 0x0800L
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_GETCARETINDEX 0x019F
#define LB_GETITEMHEIGHT 0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_OKAY 0
#define LB_ERR (-1)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

/* Drop-down lists */
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_OKAY 0
#define CB_ERR (-1)
#define CBN_SELCHANGE 1
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8

/* Scroll-bar controls (class "ScrollBar"): the SB_CTL bar of the Get/SetScroll* calls. */
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define SBM_SETRANGEREDRAW 0x00E6

typedef struct tagCOMPAREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  HWND hwndItem;
  UINT itemID1;
  uintptr_t itemData1;
  UINT itemID2;
  uintptr_t itemData2;
} COMPAREITEMSTRUCT, *LPCOMPAREITEMSTRUCT;

/* System colours: fixed values, so that a capture is the same everywhere. */
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
ZU_API DWORD GetSysColor(int index);

/* The tab strip (class "SysTabControl32") of property sheets. Its parent hears of a
 * person's tab change by WM_NOTIFY: TCN_SELCHANGING first (a nonzero answer keeps the
 * tab), then TCN_SELCHANGE. */
#define WM_NOTIFY 0x004E
typedef struct tagNMHDR {
  HWND hwndFrom;
  uintptr_t idFrom;
  UINT code;
} NMHDR, *LPNMHDR;
typedef struct tagTCITEMA {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMA, TCITEM, *LPTCITEM;
#define TCIF_TEXT 0x0001
#define TCM_GETITEMCOUNT 0x1304
#define TCM_GETITEMA 0x1305
#define TCM_GETITEM TCM_GETITEMA
#define TCM_INSERTITEMA 0x1307
#define TCM_INSERTITEM TCM_INSERTITEMA
#define TCM_DELETEALLITEMS 0x1309
#define TCM_GETITEMRECT 0x130A
#define TCM_GETCURSEL 0x130B
#define TCM_SETCURSEL 0x130C
#define TCN_SELCHANGE (0U - 551U)
#define TCN_SELCHANGING (0U - 552U)
/* A property sheet's current page window. */
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)

/* Icons: the library's 528 (portrait sheet) and 529 (landscape sheet) and the system's
 * IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION and IDI_ASTERISK (null instance), 32 by 32. */
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
ZU_API HICON LoadIcon(HINSTANCE instance, LPCSTR name);
ZU_API BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
/* The virtual screen's size (default 1024 x 768), which SM_CXSCREEN and SM_CYSCREEN give and
 * dialogs are centred on; FALSE outside 640 x 480 .. 16384 x 16384. */
ZU_API BOOL HostSetScreenSize(int width, int height);

/* Modal run of template `templateName` (MAKEINTRESOURCE id) of the resource module; the
 * instance is ignored. Answers EndDialog's result, or -1 when the template is missing or the
 * dialog cannot be made. Without a modal hook it answers IDCANCEL. */
ZU_API INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
/* A modeless dialog (visible when its template says WS_VISIBLE); 0 on failure. */
ZU_API HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
ZU_API BOOL EndDialog(HWND dialog, INT_PTR result);
ZU_API LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
/* The dialog keyboard: Tab, arrows in groups, Enter, Esc and mnemonics. TRUE when the
 * message was the dialog's (it has then been handled). */
ZU_API BOOL IsDialogMessage(HWND dialog, LPMSG msg);
ZU_API UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
ZU_API BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
ZU_API LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
ZU_API UINT IsDlgButtonChecked(HWND dialog, int id);
ZU_API BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
ZU_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
ZU_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
/* Dialog units of rc into pixels of the dialog's font. */
ZU_API BOOL MapDialogRect(HWND dialog, LPRECT rc);
/* The template id a dialog was made from (0 for any other window). */
ZU_API UINT HostGetDialogTemplate(HWND hwnd);

/* ---- common dialogs ---- */

/* The save-file and colour dialogs (and the printer setup of DocumentProperties with
 * DM_IN_PROMPT) are drawn dialogs of class "#32770" on the dialog manager, each running a
 * modal loop of kind HOST_MODAL_COMMONDIALOG. Without a modal hook they answer as Cancel. */
typedef struct tagOFNA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter; /* pairs of description and patterns ("*.wmf;*.mfp"), each closed by
                         a NUL, the list by an empty string */
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex; /* 1-based; 0 takes the first */
  LPSTR lpstrFile;    /* in: the first name (may be empty); out: the full path */
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir; /* null: the current directory */
  LPCSTR lpstrTitle;      /* null: "Save As" */
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt; /* appended (after a dot) to a name without an extension */
  LPARAM lCustData;
  void *lpfnHook;
  LPCSTR lpTemplateName;
} OPENFILENAMEA, OPENFILENAME, *LPOPENFILENAME;
#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
/* Save-file: TRUE with the chosen full path in lpstrFile; FALSE on Cancel (extended error
 * 0) or when the request cannot be served (CommDlgExtendedError says why). */
ZU_API BOOL GetSaveFileName(LPOPENFILENAME ofn);

typedef struct tagCHOOSECOLORA {
  DWORD lStructSize;
  HWND hwndOwner;
  HWND hInstance;
  COLORREF rgbResult;     /* in: the first colour (with CC_RGBINIT); out: the chosen one */
  COLORREF *lpCustColors; /* 16 custom colours; may be null */
  DWORD Flags;
  LPARAM lCustData;
  void *lpfnHook;
  LPCSTR lpTemplateName;
} CHOOSECOLORA, CHOOSECOLOR, *LPCHOOSECOLOR;
#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
/* Colour chooser: a grid of basic colours and Red/Green/Blue edits of 0..255. TRUE with the
 * colour in rgbResult; FALSE on Cancel, rgbResult unchanged. */
ZU_API BOOL ChooseColor(LPCHOOSECOLOR cc);

#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define FNERR_BUFFERTOOSMALL 0x3003
/* Why the last common dialog failed; 0 after OK or Cancel. */
ZU_API DWORD CommDlgExtendedError(void);

/* The request a common dialog serves, for a modal hook: the kind, the owner the request
 * named, its flags (OFN_*, CC_* or the DM_* mode of DocumentProperties), the save-file
 * filter as "description|patterns|...||" and default extension, the colour chooser's first
 * colour, the printer setup's printer name. The texts live as long as the dialog. FALSE for
 * any other window. Controls: save-file 1152 name edit, 1121 folder list (double-click or
 * Enter opens a folder), 1120 file list, 1136 type list, 1088 the current folder; colour
 * 720 + i the basic colours, 706/707/708 the Red/Green/Blue edits, 709 the sample; printer
 * setup 1056/1057 Portrait/Landscape, 1137 paper list, 1138 source list. */
#define HOST_COMMONDIALOG_SAVEFILE 1
#define HOST_COMMONDIALOG_COLOR 2
#define HOST_COMMONDIALOG_PRINTSETUP 3
typedef struct tagHOSTCOMMONDIALOG {
  UINT kind;
  HWND owner;
  DWORD flags;
  LPCSTR filter;
  LPCSTR defExt;
  COLORREF color;
  LPCSTR printer;
} HOSTCOMMONDIALOG;
ZU_API BOOL HostGetCommonDialog(HWND dialog, HOSTCOMMONDIALOG *request);

/* ---- automation of modal loops and capture ---- */

/* Automation. The modal hook runs whenever a modal loop starts, with the modal window and
 * its kind. It may drive the window with the messages a person's actions would produce
 * (SendMessage, PostMessage, the Host* input calls, timers), end it with HostEndModal, or
 * return and let the loop run. When the loop has nothing left to do (no message, no timer,
 * or 5 seconds of the clock with nothing but timers) it ends with the default answer: a message box answers IDCANCEL (or its only button), a
 * popup menu is dismissed, a dialog answers IDCANCEL; nothing ever waits forever.
 * Message box: GetWindowText gives the caption, GetDlgItem(h, 0xFFFF) the text,
 * GetWindowLongPtr(h, GWLP_USERDATA) the MB_* type; WM_COMMAND with a button id answers.
 * Popup menu (class "#32768"): SendMessage(h, MN_GETHMENU, 0, 0) gives the menu; WM_COMMAND
 * with an enabled item's id chooses it; WM_KEYDOWN VK_DOWN/VK_UP/VK_RETURN move and choose,
 * VK_ESCAPE or WM_CANCELMODE dismisses. */
#define HOST_MODAL_MESSAGEBOX 1
#define HOST_MODAL_POPUPMENU 2
#define HOST_MODAL_DIALOG 3
#define HOST_MODAL_PROPERTYSHEET 4
#define HOST_MODAL_COMMONDIALOG 5
typedef void (*HOSTMODALPROC)(HWND modal, UINT kind, void *user);
ZU_API void HostSetModalHook(HOSTMODALPROC proc, void *user);
/* Ends the modal loop running on that window with the given result. */
ZU_API BOOL HostEndModal(HWND modal, INT_PTR result);
/* The innermost running modal window (0 outside modal loops). */
ZU_API HWND HostGetModalWindow(void);

/* A person's input, in client coordinates of hwnd. The messages go where Windows would send
 * them (to the capture window while there is one; keys to the focus window) through the
 * queue, and the queue is processed before these calls return. button: 0 left, 1 right,
 * 2 middle. A click is a button down and up; two clicks within the double-click time and
 * distance on a CS_DBLCLKS class make a double click. A press on a window's scroll bar
 * works that bar (arrows, shaft, thumb drag) instead of reaching the window as a click. */
ZU_API BOOL HostMouseMove(HWND hwnd, int x, int y);
ZU_API BOOL HostMouseButton(HWND hwnd, int button, BOOL down, int x, int y);
ZU_API BOOL HostClick(HWND hwnd, int button, int x, int y);
/* Down at (x0, y0), moves in steps to (x1, y1), up there. */
ZU_API BOOL HostDrag(HWND hwnd, int button, int x0, int y0, int x1, int y1, int steps);
/* One key down or up to the focus window; a stroke is down and up; text types characters. */
ZU_API BOOL HostKey(UINT virtKey, BOOL down);
ZU_API BOOL HostKeyStroke(UINT virtKey);
ZU_API BOOL HostTypeText(LPCSTR text);
/* A person on a standard scroll bar: action SB_LINEUP / SB_LINEDOWN clicks an arrow,
 * SB_PAGEUP / SB_PAGEDOWN clicks the shaft, SB_THUMBTRACK drags the thumb to position pos
 * (thumb-track messages, then thumb-position, then end-scroll). */
ZU_API BOOL HostScrollBar(HWND hwnd, int bar, int action, int pos);
/* Resizes the window (outer size) as a person dragging its frame would. */
ZU_API BOOL HostResize(HWND hwnd, int width, int height);
/* Processes every message, paint and due timer as a host's loop would (the library's
 * pre-translation, TranslateMessage, DispatchMessage); answers how many were taken. */
ZU_API int HostPumpMessages(void);

/* The clock behind GetTickCount, timers and double clicks: a monotonic clock plus an offset
 * the host may advance. HostAdvanceClock moves time forward without waiting. */
ZU_API void HostAdvanceClock(DWORD milliseconds);

/* Capture: the window and its visible children (scroll bars included) as they show now.
 * HostCaptureWindow fills pixels (0x00RRGGBB, rows top-down) when the buffer holds
 * width × height of them and answers width × height (0 on failure). */
ZU_API int HostCaptureWindow(HWND hwnd, DWORD *pixels, int maxPixels, int *width, int *height);
ZU_API BOOL HostCaptureWindowPNG(HWND hwnd, LPCSTR path);

/* The display, chosen once when the library starts: headless when the environment variable
 * ZU_DISPLAY is "headless", when DISPLAY is not set or when its server does not answer
 * (one debug message says so); else the X display of DISPLAY, on which each top-level
 * window shows as an X window of its own, painted from the same surfaces the capture reads,
 * and input from it arrives as messages. When the X server goes away the library is
 * headless from then on. */
#define HOST_DISPLAY_HEADLESS 0
#define HOST_DISPLAY_X11 1
ZU_API int HostDisplayKind(void);
/* The X window that shows a top-level window (for a child: its top-level window's); 0 when
 * headless, for a hidden window never shown, or a bad handle. */
ZU_API UINT_PTR HostGetNativeWindow(HWND hwnd);

/* Device contexts, GDI objects and drawing: every GDI call the layer exports. */
#include "zodorodu_gdi.h"

#define ZODORODU_HOST_DONE
#include "zodorodu_names.h"

#endif
