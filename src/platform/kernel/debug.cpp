// Debug output: the host's callback, else stderr on request, else nowhere.
#include "platform/kernel/kernel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

struct DebugSink {
  std::mutex lock;
  HOSTDEBUGPROC proc = nullptr;
  void* user = nullptr;
};

DebugSink& Sink() {
  static DebugSink* sink = new DebugSink;  // usable from static destructors
  return *sink;
}

bool StderrRequested() {
  const char* v = std::getenv("ZU_DEBUG_STDERR");
  return v && std::strcmp(v, "1") == 0;
}

}  // namespace

ZU_API void HostSetDebugCallback(HOSTDEBUGPROC proc, void* user) {
  DebugSink& sink = Sink();
  std::lock_guard<std::mutex> guard(sink.lock);
  sink.proc = proc;
  sink.user = proc ? user : nullptr;
}

ZU_EXTERN_C void OutputDebugString(LPCSTR lpOutputString) {
  const char* text = lpOutputString ? lpOutputString : "";
  DebugSink& sink = Sink();
  HOSTDEBUGPROC proc;
  void* user;
  {
    std::lock_guard<std::mutex> guard(sink.lock);
    proc = sink.proc;
    user = sink.user;
  }
  // The callback runs outside the lock, so that it may itself set a new callback.
  if (proc) {
    try {
      proc(text, user);
    } catch (...) {
      // A C++ host's exception must not unwind through the library's frames.
    }
    return;
  }
  if (StderrRequested()) {
    std::fputs(text, stderr);
    std::fflush(stderr);
  }
}
