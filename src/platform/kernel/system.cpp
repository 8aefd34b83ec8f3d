// Last-error codes, the tick count and the version the layer reports.
#include "platform/kernel/kernel.h"

#include <ctime>

namespace {
thread_local DWORD t_lastError = 0;
}

ZU_EXTERN_C DWORD GetLastError(void) { return t_lastError; }

ZU_EXTERN_C void SetLastError(DWORD dwErrCode) { t_lastError = dwErrCode; }

ZU_EXTERN_C DWORD GetTickCount(void) {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Unsigned arithmetic wraps at 2^32 as the Windows counter does.
  return static_cast<DWORD>(static_cast<unsigned long long>(ts.tv_sec) * 1000ull +
                            static_cast<unsigned long long>(ts.tv_nsec) / 1000000ull);
}

ZU_EXTERN_C DWORD GetVersion(void) {
  // Windows NT 5.1, build 2600: build number in the high word with the high bit clear
  // (NT), minor version in the second byte, major version in the low byte.
  return (DWORD{2600} << 16) | (DWORD{1} << 8) | DWORD{5};
}
