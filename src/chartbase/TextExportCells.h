// What every chart type's text export shares: the run around the dialog, the pool and the
// writer, the walk over rows and columns in output order, and the number texts.
#pragma once

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <initializer_list>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "chartbase/framelink.h"
#include "chartbase/TextExport.h"
#include "platform/afx/afx.h"

namespace zu::chartbase {

// Replaces the first "." of text by the locale's decimal character.
void LocalizeDecimal(RBaseEnt& chart, std::string& text);

// A value as the export writes it, at most maxLength characters: maxFormat ("%g", or "%f"
// for the pie) at maximum precision, else the chart's number format; decimal point localized.
std::string ExportNumber(RBaseEnt& chart, double value, bool maxPrecision,
                         const char* maxFormat = "%g", int maxLength = 20);

// A chart type's export: refuses a file export without a name (debug message nullNameId,
// answer 0), runs the dialog on a zeroed record that offers the data types of typeLabels
// (one type, or up to three to choose from), and on OK opens the pool and lets
// collect(record) append every cell with the wait cursor shown. The writer always runs last.
// Answers the status: 1 when the text was written, the dialog's result when it was not left
// with OK, else 0.
template <class Collect>
int RunTextExport(RBaseEnt& chart, BOOL toFile, LPCSTR fileName, int nullNameId,
                  std::initializer_list<const char*> typeLabels, Collect collect) {
  if (toFile && !fileName) {
    zu::chartbase::Debug(nullNameId);
    return 0;
  }
  TextExportOptions record{};
  int types = 0;
  for (const char* label : typeLabels)
    if (types < 3) record.pszTypeLabels[types++] = label;
  record.nTypeMask = types > 1 ? (1 << types) - 1 : 0;  // a single type is no choice
  int status = 0;
  try {
    status = chart.RunTextExportDialog(&record);
    if (status == IDOK) {
      status = 0;
      chart.BeginWaitCursor();
      try {
        if (chart.OpenExportTextPool()) {
          collect(record);
          status = 1;
        }
      } catch (...) {
        chart.EndWaitCursor();
        throw;
      }
      chart.EndWaitCursor();
    }
  } catch (const CMemoryException&) {
    status = 0;
  } catch (const std::bad_alloc&) {
    status = 0;
  }
  chart.WriteExportText(toFile, fileName, &status, &record);
  return status;
}

// Appends the cells in output order. Rows are the record's row list (subsets when
// bRowsAreSubsets, else points), columns the other list. A table with labels opens with the
// corner " " and the column labels, and every later row with its row label; a list with
// labels gives every item the subset and the point label. values(subset, point) appends the
// item's or cell's value texts.
template <class Values>
void AppendExportRows(RBaseEnt& chart, const TextExportOptions& record, Values values) {
  const NCUIntArray& rows = *record.pRowIndexes;
  const NCUIntArray& columns = *record.pColumnIndexes;
  const bool list = record.bListStyle != 0;
  const bool header = !list && record.nHeaderRows == 1;
  const bool rowsAreSubsets = record.bRowsAreSubsets != 0;
  auto rowLabel = [&](UINT index) {
    return rowsAreSubsets ? chart.m_szaSubsetLabels.GetLabel(static_cast<int>(index))
                          : chart.m_szaPointLabels.GetLabel(static_cast<int>(index));
  };
  auto columnLabel = [&](UINT index) {
    return rowsAreSubsets ? chart.m_szaPointLabels.GetLabel(static_cast<int>(index))
                          : chart.m_szaSubsetLabels.GetLabel(static_cast<int>(index));
  };
  const int rowCount = rows.GetSize() + (header ? 1 : 0);
  for (int r = 0; r < rowCount; ++r) {
    UINT row = 0;
    if (header) {
      if (r == 0) {
        chart.AppendExportText(" ");
        for (int c = 0; c < columns.GetSize(); ++c) chart.AppendExportText(columnLabel(columns.GetAt(c)));
        continue;
      }
      row = rows.GetAt(r - 1);
      chart.AppendExportText(rowLabel(row));
    } else {
      row = rows.GetAt(r);
    }
    for (int c = 0; c < columns.GetSize(); ++c) {
      const UINT column = columns.GetAt(c);
      const int s = static_cast<int>(rowsAreSubsets ? row : column);
      const int p = static_cast<int>(rowsAreSubsets ? column : row);
      if (list && record.bWithLabels == 1) {
        chart.AppendExportText(chart.m_szaSubsetLabels.GetLabel(s));
        chart.AppendExportText(chart.m_szaPointLabels.GetLabel(p));
      }
      values(s, p);
    }
  }
}

// The cell of (subset, point) by the chart's data order.
inline long long ExportCell(const RBaseEnt& chart, int s, int p) {
  return chart.m_nDataOrder ? static_cast<long long>(s) * chart.m_nPoints + p
                            : s + static_cast<long long>(chart.m_nSubsets) * p;
}

// The array index of that cell; a cell outside int reads as index -1.
inline int ExportIndex(const RBaseEnt& chart, int s, int p) {
  const long long cell = ExportCell(chart, s, p);
  return cell >= 0 && cell <= INT32_MAX ? static_cast<int>(cell) : -1;
}

// The X and Y data of a cell of (subset, point) of a graph in their float or double form.
template <class Graph>
void ExportXY(const Graph& chart, int s, int p, double* x, double* y) {
  const int index = ExportIndex(chart, s, p);
  *x = chart.m_nDoubleXData ? chart.m_daXData.GetAt(index) : chart.m_faXData.GetAt(index);
  *y = chart.m_nDoubleYData ? chart.m_daYData.GetAt(index) : chart.m_faYData.GetAt(index);
}

// An item of two values: two items in the list style, else one "x, y".
inline void AppendExportPair(RBaseEnt& chart, const std::string& x, const std::string& y, bool list) {
  if (list) {
    chart.AppendExportText(x.c_str());
    chart.AppendExportText(y.c_str());
  } else {
    chart.AppendExportText((x + ", " + y).c_str());
  }
}

}  // namespace zu::chartbase
