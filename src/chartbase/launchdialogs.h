// The results of the customization sheet that the launcher acts on.
#pragma once

#include <zodorodu_host.h>

// Results of the customization sheet besides IDOK and IDCANCEL.
constexpr int kSheetOriginal = 1109;
constexpr int kSheetExport = 1015;
constexpr int kSheetMaximize = 1016;
