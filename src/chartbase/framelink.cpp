// The hooks through which chart code reaches the library frame.
#include "chartbase/framelink.h"

#include <atomic>

namespace zu::chartbase {

namespace {
std::atomic<DebugSink> g_debugSink{nullptr};
}  // namespace

void SetDebugSink(DebugSink sink) { g_debugSink.store(sink); }

void Debug(UINT id) {
  if (DebugSink sink = g_debugSink.load()) sink(id);
}

}  // namespace zu::chartbase
