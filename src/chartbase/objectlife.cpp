#include "chartbase/objectlife.h"

#include <mutex>
#include <unordered_map>

CMapHWndToWord* g_mapHelpContexts = nullptr;

namespace zu::life {

namespace {

// Frames pinning an object, and how to end an object ended while pinned.
struct Life {
  int depth = 0;
  EndProc end = nullptr;
};

// Never destroyed: shut-down ends objects from the library's unload destructor, which may run
// after static destructors.
std::unordered_map<const RBaseEnt*, Life>& Lives() {
  static auto* lives = new std::unordered_map<const RBaseEnt*, Life>;
  return *lives;
}

// Threads with objects of their own pin and end them at the same time; the lock is never
// held while an object ends.
std::mutex& LivesLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

}  // namespace

Pin::Pin(RBaseEnt* object) : object_(object) {
  if (!object_) return;
  std::lock_guard<std::mutex> guard(LivesLock());
  ++Lives()[object_].depth;
}

Pin::~Pin() {
  if (!object_) return;
  EndProc end = nullptr;
  {
    std::lock_guard<std::mutex> guard(LivesLock());
    auto it = Lives().find(object_);
    if (it == Lives().end()) return;
    if (--it->second.depth > 0) return;
    end = it->second.end;
    Lives().erase(it);
  }
  if (end) end(object_);
}

bool Pin::Alive() const {
  if (!object_) return false;
  std::lock_guard<std::mutex> guard(LivesLock());
  auto it = Lives().find(object_);
  return it == Lives().end() || !it->second.end;
}

bool IsPinned(const RBaseEnt* object) {
  std::lock_guard<std::mutex> guard(LivesLock());
  auto it = Lives().find(object);
  return it != Lives().end() && it->second.depth > 0;
}

void EndWhenFree(RBaseEnt* object, EndProc end) {
  {
    std::lock_guard<std::mutex> guard(LivesLock());
    auto it = Lives().find(object);
    if (it != Lives().end() && it->second.depth > 0) {
      it->second.end = end;
      return;
    }
  }
  end(object);
}

}  // namespace zu::life
