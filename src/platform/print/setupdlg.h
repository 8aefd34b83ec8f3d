// The printer setup dialog that DocumentProperties shows for DM_IN_PROMPT.
#pragma once

#include <zodorodu_gdi.h>
#include <zodorodu_print.h>
#include <zodorodu_user.h>

#include <string>

namespace zu::print {

struct SetupChoice {
  short orientation = DMORIENT_PORTRAIT;  // DMORIENT_*
  short paper = 0;                        // DMPAPER_* (0: none chosen)
  short source = 0;                       // DMBIN_* (0: none chosen)
};

// Shows orientation, paper and source as the printer's capabilities offer them, starting
// from *choice; IDOK with the person's choice in *choice, IDCANCEL (choice untouched), or
// -1 when the dialog cannot be made. `mode` is the request's DocumentProperties mode.
int RunSetupDialog(HWND owner, const std::string& printer, const std::string& port, DWORD mode,
                   SetupChoice* choice);

}  // namespace zu::print
