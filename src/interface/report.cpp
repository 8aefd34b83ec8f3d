// Debug messages of the exported functions go through the library's debug output.
#include "interface/report.h"

#include "interface/chartapp.h"

namespace zu::report {

void Debug(UINT id) { ZuDebug(id); }

bool Missing(const void* data, UINT id) {
  if (data) return false;
  Debug(id);
  return true;
}

}  // namespace zu::report
