/* Base types shared by the library's interface and its host API.
 *
 * Handles are 32-bit opaque ids from the library's handle tables, not pointers, so that
 * every handle crossing the interface fits the 32-bit values the chart interface uses.
 * WPARAM and LPARAM are pointer-sized. */
#ifndef ZODORODU_TYPES_H
#define ZODORODU_TYPES_H

#include <stdint.h>
#include <stddef.h>

#ifndef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_OWNER 1
#endif
#include "zodorodu_names.h"

#ifdef __cplusplus
#define ZU_EXTERN_C extern "C"
#else
#define ZU_EXTERN_C
#endif
#define ZU_EXPORT __attribute__((visibility("default")))
#define ZU_API ZU_EXTERN_C ZU_EXPORT
/* A platform call as a macro of these headers calls it: by its library name inside the library,
 * by its exported zuw_ name in a host. */
#ifdef ZU_BUILDING_LIBRARY
#define ZU_FN(name) name
#else
#define ZU_FN(name) zuw_##name
#endif

typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef int32_t INT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef uintptr_t DWORD_PTR;
typedef DWORD COLORREF;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef const void *LPCVOID;
typedef BYTE *LPBYTE;
typedef DWORD *LPDWORD;
typedef WORD ATOM;

typedef uint32_t HANDLE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef HANDLE HWND;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HPEN;
typedef HANDLE HBRUSH;
typedef HANDLE HFONT;
typedef HANDLE HBITMAP;
typedef HANDLE HRGN;
typedef HANDLE HPALETTE;
typedef HANDLE HMETAFILE;
typedef HANDLE HMENU;
typedef HANDLE HCURSOR;
typedef HANDLE HICON;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HFILE;
typedef HANDLE HRSRC;

#ifndef ZUW_TRUE
#define ZUW_TRUE 1
#endif
#ifndef ZUW_FALSE
#define ZUW_FALSE 0
#endif

typedef struct tagPOINT { LONG x; LONG y; } POINT, *LPPOINT;
typedef struct tagSIZE { LONG cx; LONG cy; } SIZE, *LPSIZE;
typedef struct tagRECT { LONG left; LONG top; LONG right; LONG bottom; } RECT, *LPRECT;
typedef const RECT *LPCRECT;

typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG, *LPMSG;

#define ZUW_MAKEWORD(a, b) ((zuw_WORD)(((zuw_BYTE)((zuw_DWORD_PTR)(a) & 0xff)) | ((zuw_WORD)((zuw_BYTE)((zuw_DWORD_PTR)(b) & 0xff))) << 8))
#define ZUW_MAKELONG(a, b) ((zuw_LONG)(((zuw_WORD)((zuw_DWORD_PTR)(a) & 0xffff)) | ((zuw_DWORD)((zuw_WORD)((zuw_DWORD_PTR)(b) & 0xffff))) << 16))
#define ZUW_LOWORD(l) ((zuw_WORD)((zuw_DWORD_PTR)(l) & 0xffff))
#define ZUW_HIWORD(l) ((zuw_WORD)((zuw_DWORD_PTR)(l) >> 16))
#define ZUW_LOBYTE(w) ((zuw_BYTE)((zuw_DWORD_PTR)(w) & 0xff))
#define ZUW_HIBYTE(w) ((zuw_BYTE)((zuw_DWORD_PTR)(w) >> 8))
#define ZUW_MAKEWPARAM(l, h) ((zuw_WPARAM)(zuw_DWORD)ZUW_MAKELONG(l, h))
#define ZUW_MAKELPARAM(l, h) ((zuw_LPARAM)(zuw_DWORD)ZUW_MAKELONG(l, h))
#define ZUW_GET_X_LPARAM(lp) ((int)(zuw_SHORT)ZUW_LOWORD(lp))
#define ZUW_GET_Y_LPARAM(lp) ((int)(zuw_SHORT)ZUW_HIWORD(lp))

#define ZUW_RGB(r, g, b) ((zuw_COLORREF)(((zuw_BYTE)(r) | ((zuw_WORD)((zuw_BYTE)(g)) << 8)) | (((zuw_DWORD)(zuw_BYTE)(b)) << 16)))
#define zuw_GetRValue(rgb) (ZUW_LOBYTE(rgb))
#define zuw_GetGValue(rgb) (ZUW_LOBYTE(((zuw_WORD)(rgb)) >> 8))
#define zuw_GetBValue(rgb) (ZUW_LOBYTE((rgb) >> 16))

#if ZODORODU_NAMES_OWNER == 1
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
