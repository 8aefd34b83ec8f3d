// PGraph's text export: angle and radius (or R and X of a Smith chart) of every cell.
#include <cmath>
#include <string>

#include "chartbase/TextExportCells.h"
#include "charts/PGraph.h"
#include "resources/resources.h"

namespace {
constexpr int kNumberLength = 39;  // a number text of the polar export
}

BOOL PGraph::ExportText(BOOL toFile, LPCSTR fileName) {
  using namespace zu::chartbase;
  const std::string label = zu::resources::Text(m_nPGraphMode == 1 ? 62069 : 62068);
  return RunTextExport(*this, toFile, fileName, ZUDBG_INVALIDDATA, {label.c_str()}, [&](TextExportOptions& o) {
    o.nValuesPerItem = 2;
    const bool maxPrecision = o.nPrecision != 0;
    const bool list = o.bListStyle != 0;
    const double xScale = std::pow(10.0, m_nXAxisScalePower);
    const double yScale = std::pow(10.0, m_nYAxisScalePower[0]);
    AppendExportRows(*this, o, [&](int s, int p) {
      double x = 0.0, y = 0.0;
      ExportXY(*this, s, p, &x, &y);
      if (x != m_dNullDataValueX) x *= xScale;
      if (y != m_dNullDataValue) y *= yScale;
      const std::string xText = ExportNumber(*this, x, maxPrecision, "%g", kNumberLength);
      AppendExportPair(*this, xText, ExportNumber(*this, y, maxPrecision, "%g", kNumberLength), list);
    });
  });
}
