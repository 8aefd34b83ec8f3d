// The text export's record, filled by a chart type's ExportText, completed by the text-export
// dialog and read by the writer.
//
// A chart type's export reads:
//
//   TextExportOptions o{};                 // zeroed
//   o.pszTypeLabels[0] = ...; o.nTypeMask = ...;
//   int status = RunTextExportDialog(&o);
//   if (status == IDOK) {
//     status = 0;
//     o.nValuesPerItem = ...;
//     if (OpenExportTextPool()) try { ... AppendExportText(cell) ...; status = 1; } catch ...
//   }
//   WriteExportText(toFile, fileName, &status, &o);   // always: it releases the pool and lists
//   return status;
#pragma once

#include <zodorodu_types.h>

#include "chartbase/chartdefs.h"
#include "containers/NCUIntArray.h"
#include "platform/afx/afx.h"

class RBaseEnt;

// TextExportOptions is declared with the chart base's shared records (chartdefs.h).
