// The text export's record, filled by a chart type's ExportText, completed by the text-export
// dialog and read by the writer, and the dialog that makes the end user's choices.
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

#include "chartbase/StandInDialog.h"
#include "chartbase/chartdefs.h"
#include "containers/NCUIntArray.h"

class RBaseEnt;

// TextExportOptions is declared with the chart base's shared records (chartdefs.h).

// "Export Text / Data". Starts with the dialog's defaults (all data, data and labels, list
// style with tab, the first data type, current precision); a hook that wants other choices
// sets the public members before it answers IDOK. On IDOK they go into the record.
class CTextExportDlg : public zu::chartbase::StandInDialog {
 public:
  static constexpr UINT kTemplate = 131;
  CTextExportDlg(TextExportOptions* options, int noHelp, const char* helpFile, HWND owner,
                 RBaseEnt* chart);

  TextExportOptions* Options() const { return m_pOptions; }
  RBaseEnt* Chart() const { return m_pChart; }

  int m_nDataChoice = 0;
  int m_nWhatChoice = 1;
  int m_nStyleChoice = 0;      // 0 list, 1 table
  int m_nSecondChoice = 0;     // list: delimiter; table: row order
  int m_nTypeChoice = 0;
  int m_nPrecisionChoice = 0;
  // With "Selected Data": the selected list entries, ascending.
  NCUIntArray m_naSelectedSubsets;
  NCUIntArray m_naSelectedPoints;

 protected:
  void OnOK() override;

 private:
  TextExportOptions* m_pOptions;
  RBaseEnt* m_pChart;
};
