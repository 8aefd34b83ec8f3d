/* The kernel part of the platform layer a host calls: global memory and debug output.
 * zodorodu_host.h gathers it with the other parts. */
#ifndef ZODORODU_KERNEL_H
#define ZODORODU_KERNEL_H

#ifndef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_OWNER 3
#endif
#include "zodorodu_names.h"

#include "zodorodu_types.h"


/* Global memory. Blocks are 32-bit handles; a movable block is reached through GlobalLock
 * and may move while it is unlocked. Blocks the library hands out (ZUstore) belong to the
 * host, which frees them with GlobalFree. Stale or foreign handles are refused, and so are
 * blocks above 1 GiB. A movable block of 0 bytes is a discarded block (GlobalLock answers
 * null). Fixed blocks are handles too: reach them through GlobalLock. */
#define ZUW_GMEM_FIXED 0x0000
#define ZUW_GMEM_MOVEABLE 0x0002
#define ZUW_GMEM_NOCOMPACT 0x0010
#define ZUW_GMEM_NODISCARD 0x0020
#define ZUW_GMEM_ZEROINIT 0x0040
#define ZUW_GMEM_MODIFY 0x0080
#define ZUW_GMEM_DISCARDABLE 0x0100
#define ZUW_GMEM_DISCARDED 0x4000
#define ZUW_GMEM_LOCKCOUNT 0x00FF
#define ZUW_GMEM_INVALID_HANDLE 0x8000
#define ZUW_GHND (ZUW_GMEM_MOVEABLE | ZUW_GMEM_ZEROINIT)
#define ZUW_GPTR (ZUW_GMEM_FIXED | ZUW_GMEM_ZEROINIT)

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
 * ZU_DEBUG_STDERR is "1", else nowhere; ZU_DEBUG_STDERR=1 also switches the chart library's
 * debug messages on from start-up (ZUP_nDEBUGOUTPUT, a switch of the whole library). A null
 * proc removes the callback. */
typedef void (*HOSTDEBUGPROC)(const char *text, void *user);
ZU_API void HostSetDebugCallback(HOSTDEBUGPROC proc, void *user);

#if ZODORODU_NAMES_OWNER == 3
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
