/*
 * Draws distinct handle values from one atomic counter that starts at 0x10000.
 */
#include "platform/kernel/handles.h"

namespace zu::kernel {

HANDLE NewHandleValue() {
  static std::atomic<HANDLE> next{0x10000};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace zu::kernel
