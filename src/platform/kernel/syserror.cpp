// Debug lines for failures whose reason the system knows.
#include "platform/kernel/kernel.h"

#include <cstring>
#include <string>

namespace zu::kernel {

void DebugSystemFailure(const char* what, const char* path, int error) {
  std::string line = "zodorodu: ";
  line += what;
  line += ' ';
  line += path ? path : "";
  line += ": ";
  line += error ? std::strerror(error) : "unknown reason";
  line += '\n';
  OutputDebugString(line.c_str());
}

}  // namespace zu::kernel
