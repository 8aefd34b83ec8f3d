// Persistence of chart objects: the stream of an object as bytes, and loading bytes into an
// object so that a block that cannot be read whole changes nothing.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

class RBaseEnt;

namespace zu::persist {

enum class LoadResult {
  kLoaded,   // the whole stream was read into the object
  kEarlier,  // the stream opens with the earlier identifier: nothing was loaded
  kRefused,  // truncated, malformed or absurd: the object is as it was
};

// A stream in a block of its own (from malloc), handed on without copying.
struct StreamBytes {
  std::unique_ptr<BYTE, void (*)(void*)> data{nullptr, &std::free};
  size_t size = 0;
};

// The object's stream. Raises the framework's exceptions (memory, archive).
StreamBytes StoreBytes(RBaseEnt& object, BOOL partial);

// Reads size bytes of a stream into the object. The bytes are first read into a scratch
// object of the same type; the object itself is touched only when that succeeded. Loaded
// positions and lists that index the data are brought back into range afterwards.
// Never raises.
LoadResult LoadBytes(RBaseEnt& object, const BYTE* data, size_t size, BOOL partial);

// A new object of the type with its construction defaults (no window, not registered), or
// null for a code that names no chart type.
std::unique_ptr<RBaseEnt> NewObject(int type);

// The store/load step of ZUreset: the stream of a new object of the target's type, with its
// defaults applied, is loaded into the target. 1 when that load succeeded, else 0. The
// caller reinitializes the object.
int ResetToDefaults(RBaseEnt& target);

}  // namespace zu::persist

// The library-wide partial-store flag: 1 only while ZUstorepartial or ZUloadpartial runs.
extern BOOL g_bPartialStore;
