// What the chart object base needs of the library frame above it, reached through hooks the
// frame installs at start-up, so that chart code never includes the exported interface.
#pragma once

#include <zodorodu_types.h>

namespace zu::chartbase {

// Sends debug message id (a ZUDBG_ value) through the library's debug output; nothing
// happens before the frame installs its sink.
using DebugSink = void (*)(UINT id);
void SetDebugSink(DebugSink sink);
void Debug(UINT id);

}  // namespace zu::chartbase
