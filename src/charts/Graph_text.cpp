// Graph's text export: the Y values, or the point numbers with them.
#include <cstdio>
#include <string>

#include "chartbase/TextExportCells.h"
#include "charts/Graph.h"
#include "resources/resources.h"

// Supplies the cell writer for the shared export: each subset and point pair becomes a Y value, or
// a point number with its value for data type 1.
BOOL Graph::ExportText(BOOL toFile, LPCSTR fileName) {
  using namespace zu::chartbase;
  // Both strings must outlive the export call, which receives pointers into them.
  const std::string yValue = zu::resources::Text(62051);
  const std::string withPoint = zu::resources::Text(62052);
  return RunTextExport(*this, toFile, fileName, ZUDBG_NULLFILENAME, {yValue.c_str(), withPoint.c_str()}, [&](TextExportOptions& o) {
    const bool pointNumbers = o.nDataType == 1;
    o.nValuesPerItem = pointNumbers ? 2 : 1;
    const bool maxPrecision = o.nPrecision != 0;
    const bool list = o.bListStyle != 0;
    // An axis outside 0 to 5 falls back to 0, whereas the image build clamps to the nearest end.
    const int axis = m_nStackedAxis >= 0 && m_nStackedAxis < 6 ? m_nStackedAxis : 0;
    const int method = m_nPlottingMethodInUse[axis];
    const bool stackedPercent = method == 5 || method == 7 || method == 20;
    AppendExportRows(*this, o, [&](int s, int p) {
      const int index = ExportIndex(*this, s, p);
      const double value = m_nDoubleYData ? m_daYData.GetAt(index) : m_faYData.GetAt(index);
      const bool share = stackedPercent && m_naAxisSubsetsWork[axis].Contains(static_cast<UINT>(s)) &&
                         !m_naAxisUnstackedSubsets[axis].Contains(static_cast<UINT>(s));
      double shown = value;
      // A null value is exported as it stands, not as a share. 30 in a stack totalling 120 becomes
      // 25.
      if (share && value != m_dNullDataValue) {
        // A share of the point's stack; 0 without totals or with a zero total.
        const double total = m_pStackedSums && p >= 0 && p < m_nPoints ? m_pStackedSums[p] : 0.0;
        shown = total != 0.0 ? value / total * 100.0 : 0.0;
      }
      std::string text = ExportNumber(*this, shown, maxPrecision);
      // The sign depends on the percent view, so a share can appear without it.
      if (share && m_bPercentView) text += "%";
      if (pointNumbers) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(p + 1));
        std::string n = number;
        LocalizeDecimal(*this, n);
        // List style writes number and value as separate entries; otherwise they share one, such
        // as "3, 12.5".
        if (list) {
          AppendExportText(n.c_str());
        } else {
          text = n + ", " + text;
        }
      }
      AppendExportText(text.c_str());
    });
  });
}
