// Fills the chart base's table of exported object calls with the library's own exports.
#pragma once

namespace zu::app {
void InstallObjectCalls();
}
