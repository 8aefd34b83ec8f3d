// The default printer when the profile names none: the printing layer, which knows the
// printers, answers the profile's windows/device entry for it ("name,driver,port").
#pragma once

#include <string>

namespace zu::kernel {

// Fills entry and answers true when there is a default printer besides the built-in one.
using DefaultDeviceSource = bool (*)(std::string* entry);
void SetDefaultDeviceSource(DefaultDeviceSource source);

}  // namespace zu::kernel
