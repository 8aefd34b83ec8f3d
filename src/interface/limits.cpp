/*
 * Reports a request over the size limit and answers false.
 */
#include "interface/limits.h"

#include "interface/report.h"

namespace zu::limits {

bool Refuse() {
  zu::report::Debug(ZUDBG_MEMORYEXCEPTION);
  return false;
}

}  // namespace zu::limits
