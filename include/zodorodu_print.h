/* The printing part of the platform layer a host calls: printer DCs and documents, the
 * spooler calls and the host's own printers. zodorodu_host.h gathers it with the other parts. */
#ifndef ZODORODU_PRINT_H
#define ZODORODU_PRINT_H

#ifndef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_OWNER 7
#endif
#include "zodorodu_names.h"

#include "zodorodu_types.h"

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

#define ZUW_DM_SPECVERSION 0x0400
#define ZUW_DM_ORIENTATION 0x00000001
#define ZUW_DM_PAPERSIZE 0x00000002
#define ZUW_DM_PAPERLENGTH 0x00000004
#define ZUW_DM_PAPERWIDTH 0x00000008
#define ZUW_DM_SCALE 0x00000010
#define ZUW_DM_COPIES 0x00000100
#define ZUW_DM_DEFAULTSOURCE 0x00000200
#define ZUW_DM_PRINTQUALITY 0x00000400
#define ZUW_DM_COLOR 0x00000800
#define ZUW_DM_YRESOLUTION 0x00002000
#define ZUW_DMORIENT_PORTRAIT 1
#define ZUW_DMORIENT_LANDSCAPE 2
#define ZUW_DMPAPER_LETTER 1
#define ZUW_DMPAPER_LEGAL 5
#define ZUW_DMPAPER_A3 8
#define ZUW_DMPAPER_A4 9
#define ZUW_DMPAPER_A5 11
#define ZUW_DMBIN_ONLYONE 1
#define ZUW_DMBIN_AUTO 7
#define ZUW_DMCOLOR_MONOCHROME 1
#define ZUW_DMCOLOR_COLOR 2
#define ZUW_DM_UPDATE 1
#define ZUW_DM_COPY 2
#define ZUW_DM_PROMPT 4
#define ZUW_DM_MODIFY 8
#define ZUW_DM_OUT_BUFFER ZUW_DM_COPY
#define ZUW_DM_IN_PROMPT ZUW_DM_PROMPT
#define ZUW_DM_IN_BUFFER ZUW_DM_MODIFY

typedef struct _DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
} DOCINFOA, DOCINFO;

typedef BOOL (*ABORTPROC)(HDC hdc, int error);
#define ZUW_SP_ERROR (-1)
#define ZUW_SP_APPABORT (-2)
#define ZUW_SP_USERABORT (-3)
#define ZUW_SP_OUTOFDISK (-4)
#define ZUW_SP_OUTOFMEMORY (-5)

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

/* Xlib defines Status as a macro; the field keeps its name whatever a host included first. */
#pragma push_macro("Status")
#undef Status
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
#pragma pop_macro("Status")

typedef struct _PRINTER_DEFAULTSA {
  LPSTR pDatatype;
  DEVMODEA *pDevMode;
  DWORD DesiredAccess;
} PRINTER_DEFAULTSA, PRINTER_DEFAULTS;

#define ZUW_PRINTER_ENUM_DEFAULT 0x00000001
#define ZUW_PRINTER_ENUM_LOCAL 0x00000002
#define ZUW_PRINTER_ENUM_CONNECTIONS 0x00000004
#define ZUW_PRINTER_ATTRIBUTE_LOCAL 0x00000040
#define ZUW_ERROR_INSUFFICIENT_BUFFER 122
#define ZUW_ERROR_INVALID_PRINTER_NAME 1801

#define ZUW_DC_FIELDS 1
#define ZUW_DC_PAPERS 2
#define ZUW_DC_PAPERSIZE 3
#define ZUW_DC_BINS 6
#define ZUW_DC_DRIVER 11
#define ZUW_DC_BINNAMES 12
#define ZUW_DC_ENUMRESOLUTIONS 13
#define ZUW_DC_PAPERNAMES 16
#define ZUW_DC_ORIENTATION 17
#define ZUW_DC_COPIES 18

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

#if ZODORODU_NAMES_OWNER == 7
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
