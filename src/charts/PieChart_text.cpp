// PieChart's text export: slice values or slice percentages.
#include <string>

#include "chartbase/TextExportCells.h"
#include "charts/PieChart.h"
#include "resources/resources.h"

namespace {
// "%f" of a large slice needs room: the longest value text the pie measures has 39.
constexpr int kNumberLength = 39;
}

BOOL PieChart::ExportText(BOOL toFile, LPCSTR fileName) {
  using namespace zu::chartbase;
  const std::string values = zu::resources::Text(62080);
  const std::string percentages = zu::resources::Text(62081);
  return RunTextExport(*this, toFile, fileName, ZUDBG_NULLFILENAME, {values.c_str(), percentages.c_str()}, [&](TextExportOptions& o) {
    o.nValuesPerItem = 1;
    const bool maxPrecision = o.nPrecision != 0;
    const bool percent = o.nDataType == 1;
    auto value = [&](int s, int p) { return m_faXData.GetAt(ExportIndex(*this, s, p)); };
    AppendExportRows(*this, o, [&](int s, int p) {
      double v = value(s, p);
      if (percent) {
        double sum = 0.0;
        for (int q = 0; q < m_nPoints; ++q) sum += value(s, q);
        // A pie whose slices sum to 0 has no shares: its slices read "0%".
        if (sum == 0.0) {
          AppendExportText("0%");
          return;
        }
        v = v / sum * 100.0;
      }
      std::string text = ExportNumber(*this, v, maxPrecision, "%f", kNumberLength);
      if (percent) text += "%";
      AppendExportText(text.c_str());
    });
  });
}
