// Debug messages of the exported functions go through the library's debug output.
#include "interface/report.h"

#include "interface/chartapp.h"

namespace zu::report {

void Debug(UINT id) { ZuDebug(id); }

}  // namespace zu::report
