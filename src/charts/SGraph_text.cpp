// SGraph's text export: X and Y of every cell.
#include <string>

#include "chartbase/TextExportCells.h"
#include "charts/SGraph.h"
#include "resources/resources.h"

namespace {
constexpr int kDbgInvalidData = 50021;
}

BOOL SGraph::ExportText(BOOL toFile, LPCSTR fileName) {
  using namespace zu::chartbase;
  const std::string label = zu::resources::Text(62056);
  TextExportOptions record{};
  record.pszTypeLabels[0] = label.c_str();
  return RunTextExport(*this, toFile, fileName, kDbgInvalidData, record, [&](TextExportOptions& o) {
    o.nValuesPerItem = 2;
    const bool maxPrecision = o.nPrecision != 0;
    const bool list = o.bListStyle != 0;
    AppendExportRows(*this, o, [&](int s, int p) {
      const long long cell = ExportCell(*this, s, p);
      const int index = cell >= 0 && cell <= INT32_MAX ? static_cast<int>(cell) : -1;
      const double x = m_nDoubleXData ? m_daXData.GetAt(index) : m_faXData.GetAt(index);
      const double y = m_nDoubleYData ? m_daYData.GetAt(index) : m_faYData.GetAt(index);
      if (m_nDateTimeMode != 0 && x != m_dNullDataValueX)
        ZU_NOT_BUILT("SGraph text export: X values as dates (the engine's date texts)");
      const std::string xText = ExportNumber(*this, x, maxPrecision);
      const std::string yText = ExportNumber(*this, y, maxPrecision);
      if (list) {
        AppendExportText(xText.c_str());
        AppendExportText(yText.c_str());
      } else {
        AppendExportText((xText + ", " + yText).c_str());
      }
    });
  });
}
