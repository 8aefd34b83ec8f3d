// The kernel services of the platform layer, under their Windows names: global memory,
// files with POSIX paths, the profile store, modules and their resources, debug output,
// tick count and version, last-error codes.
//
// What a host calls is exported and declared in <zodorodu_kernel.h>; the rest is declared
// here with C linkage for the library's own code.
#pragma once

#include <zodorodu_kernel.h>
#include <zodorodu_types.h>

#include <cstddef>

// ---- last error ----
#define ERROR_SUCCESS 0
#define NO_ERROR 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_DATA 13
#define ERROR_OUTOFMEMORY 14
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_HANDLE_EOF 38
#define ERROR_FILE_EXISTS 80
#define ERROR_INVALID_PARAMETER 87
#define ERROR_DISK_FULL 112
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_BAD_FORMAT 11
#define ERROR_NOT_LOCKED 158
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814

ZU_EXTERN_C DWORD GetLastError(void);
ZU_EXTERN_C void SetLastError(DWORD dwErrCode);

// ---- global memory (the exported part is in zodorodu_kernel.h) ----
// The handle of the block whose locked storage starts at pMem, or 0.
ZU_EXTERN_C HGLOBAL GlobalHandle(LPCVOID pMem);

// ---- files ----
#define HFILE_ERROR ((HFILE)-1)
#define OFS_MAXPATHNAME 128

#define OF_READ 0x00000000
#define OF_WRITE 0x00000001
#define OF_READWRITE 0x00000002
#define OF_SHARE_COMPAT 0x00000000
#define OF_SHARE_EXCLUSIVE 0x00000010
#define OF_SHARE_DENY_WRITE 0x00000020
#define OF_SHARE_DENY_READ 0x00000030
#define OF_SHARE_DENY_NONE 0x00000040
#define OF_PARSE 0x00000100
#define OF_DELETE 0x00000200
#define OF_VERIFY 0x00000400
#define OF_CANCEL 0x00000800
#define OF_CREATE 0x00001000
#define OF_PROMPT 0x00002000
#define OF_EXIST 0x00004000
#define OF_REOPEN 0x00008000

#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

typedef struct _OFSTRUCT {
  BYTE cBytes;
  BYTE fFixedDisk;
  WORD nErrCode;
  WORD Reserved1;
  WORD Reserved2;
  CHAR szPathName[OFS_MAXPATHNAME];
} OFSTRUCT, *LPOFSTRUCT;

// Paths are POSIX paths of any length; szPathName receives as much of it as fits.
ZU_EXTERN_C HFILE OpenFile(LPCSTR lpFileName, LPOFSTRUCT lpReOpenBuff, UINT uStyle);
ZU_EXTERN_C HFILE _lcreat(LPCSTR lpPathName, int iAttribute);
ZU_EXTERN_C HFILE _lopen(LPCSTR lpPathName, int iReadWrite);
ZU_EXTERN_C UINT _lread(HFILE hFile, LPVOID lpBuffer, UINT uBytes);
ZU_EXTERN_C UINT _lwrite(HFILE hFile, LPCSTR lpBuffer, UINT uBytes);
ZU_EXTERN_C LONG _hread(HFILE hFile, LPVOID lpBuffer, LONG lBytes);
ZU_EXTERN_C LONG _hwrite(HFILE hFile, LPCSTR lpBuffer, LONG lBytes);
ZU_EXTERN_C LONG _llseek(HFILE hFile, LONG lOffset, int iOrigin);
ZU_EXTERN_C HFILE _lclose(HFILE hFile);
ZU_EXTERN_C BOOL DeleteFile(LPCSTR lpFileName);

// ---- profile store ----
// The profile is an ini-style file named by the environment variable ZU_PROFILE, read
// afresh at every call; without the file every key answers its default.
ZU_EXTERN_C DWORD GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                   LPSTR lpReturnedString, DWORD nSize);
ZU_EXTERN_C UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault);

// ---- modules ----
// The library itself is one module (GetModuleHandle(NULL)). LoadLibrary knows one other
// kind of module: a resource bundle file (see resfile.h). The name "rovura32.dll" stands
// for the file named by the environment variable ZU_RESOURCE_LIBRARY; any other name
// containing a '/' is taken as the path of a bundle file.
ZU_EXTERN_C HMODULE GetModuleHandle(LPCSTR lpModuleName);
ZU_EXTERN_C HMODULE LoadLibrary(LPCSTR lpLibFileName);
ZU_EXTERN_C BOOL FreeLibrary(HMODULE hLibModule);

// ---- debug output, time, version ----
ZU_EXTERN_C void OutputDebugString(LPCSTR lpOutputString);
// Milliseconds of a monotonic clock, wrapping at 2^32.
ZU_EXTERN_C DWORD GetTickCount(void);
// Windows NT 5.1: high bit clear (NT), major version in the low byte.
ZU_EXTERN_C DWORD GetVersion(void);

namespace zu::kernel {

// GlobalAlloc for a block its caller overwrites whole before anyone reads it: the storage is
// not zeroed first. The block is an ordinary global-memory block otherwise.
HGLOBAL GlobalAllocForOverwrite(UINT uFlags, size_t dwBytes);

// One debug line for a call the system refused: "zodorodu: <what> <path>: <the system's
// reason for error>" (an errno value).
void DebugSystemFailure(const char* what, const char* path, int error);

}  // namespace zu::kernel
