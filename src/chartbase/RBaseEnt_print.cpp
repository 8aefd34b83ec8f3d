// Printing through the print dialog.
#include "chartbase/RBaseEnt.h"

int RBaseEnt::LaunchPrintDialog(int, int, BOOL) {
  // not built yet: the print dialog and the print job
  ZU_NOT_BUILT("RBaseEnt::LaunchPrintDialog");
  return 0;
}
