/*
 * Reports each distinct text once per process as a debug line, from whichever thread it comes
 * first; null counts as empty text.
 */
#include "platform/kernel/notbuilt.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/kernel/kernel.h"

namespace zu::kernel {

void NotBuilt(const char* what) {
  static std::mutex lock;
  static auto* said = new std::set<std::string>;  // outlives static destruction
  std::string text = what ? what : "";
  {
    std::lock_guard<std::mutex> guard(lock);
    // The insertion itself tells whether the text is new.
    if (!said->insert(text).second) return;
  }
  OutputDebugString(("zodorodu: not built yet: " + text + "\n").c_str());
}

}  // namespace zu::kernel
