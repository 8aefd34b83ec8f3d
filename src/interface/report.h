// Debug messages of the exported functions.
#pragma once

#include <zodorodu_types.h>

namespace zu::report {

// Sends the debug text of id (a ZUDBG_ value) when debug output is switched on.
void Debug(UINT id);

// A call given a null pointer for its data: sends id (ZUDBG_NULLSOURCE, ZUDBG_NULLDESTINATION)
// and answers true, and the call gives up.
bool Missing(const void* data, UINT id);

}  // namespace zu::report
