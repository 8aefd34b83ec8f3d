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

#include "chartbase/chartdefs.h"
#include "containers/NCUIntArray.h"
#include "platform/afx/afx.h"

class RBaseEnt;

// TextExportOptions is declared with the chart base's shared records (chartdefs.h).

// "Export Text / Data". Its items hold the choices as a person would leave them: radio
// buttons "1" when checked (1507/1508 all or selected data, 1509/1510 data or data and
// labels, 1526-1528 the data type, 1517/1516 list or table, 1558/1559 tab or comma,
// 1519/1520 subsets or points as rows, 1521/1522 current or maximum precision) and the
// selected entries of the subset and point lists (1505, 1506) as blank-separated indexes.
// It opens with the dialog's defaults: all data, data and labels, list style with tab, the
// first data type, current precision. On OK the choices go into the record.
class CTextExportDlg : public CDialog {
 public:
  static constexpr UINT kTemplate = 131;
  CTextExportDlg(TextExportOptions* options, int noHelp, const char* helpFile, CWnd* parent,
                 RBaseEnt* chart);

  TextExportOptions* Options() const { return m_pOptions; }
  RBaseEnt* Chart() const { return m_pChart; }
  int m_nDialogFlag = 0;  // the chart's ZUP_nDIALOGFLAG, kept and not used

 protected:
  void OnOK() override;

 private:
  TextExportOptions* m_pOptions;
  RBaseEnt* m_pChart;
};
