// Debug messages of the exported functions.
#pragma once

#include <zodorodu_types.h>

namespace zu::report {

// Sends the debug text of id (a ZUDBG_ value) when debug output is switched on.
void Debug(UINT id);

}  // namespace zu::report
