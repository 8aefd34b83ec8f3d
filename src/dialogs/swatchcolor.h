// The colour chooser a swatch opens on a double click.
#pragma once

#include <zodorodu_host.h>

namespace zu::dialogs {

// Runs the colour chooser on the swatch's colour, owned by the swatch's page so that the
// sheet cannot close under it. On OK the swatch takes the colour, tells its parent
// (kSwatchClick) and repaints; on Cancel nothing changes.
void ChooseSwatchColor(HWND swatch);

}  // namespace zu::dialogs
