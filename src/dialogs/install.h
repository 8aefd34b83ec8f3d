// Puts the chart's dialogs into the chart base's dialog table (at library start-up).
#pragma once

namespace zu::dialogs {

void InstallDialogs();

}  // namespace zu::dialogs
