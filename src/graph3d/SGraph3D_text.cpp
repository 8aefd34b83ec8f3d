// SGraph3D's text export: X, Z and Y of every cell, or Y alone for 3D bars.
#include <string>

#include "chartbase/TextExportCells.h"
#include "graph3d/SGraph3D.h"

// Hands RunTextExport a callback that formats one cell per subset and point, in the order
// AppendExportRows visits them. Polygon mode 2 yields Y alone; other modes yield X, Z and Y, so Y
// comes last in label and data alike.
BOOL SGraph3D::ExportText(BOOL toFile, LPCSTR fileName) {
  using namespace zu::chartbase;
  const bool yOnly = m_nPolygonMode == 2;
  const char* label = yOnly ? "Y values" : "X, Z, and Y values";
  return RunTextExport(*this, toFile, fileName, ZUDBG_INVALIDDATA, {label}, [&](TextExportOptions& o) {
    // Set before AppendExportRows receives the same options, and must match the values each cell
    // appends below.
    o.nValuesPerItem = yOnly ? 1 : 3;
    const bool maxPrecision = o.nPrecision != 0;
    const bool list = o.bListStyle != 0;
    AppendExportRows(*this, o, [&](int s, int p) {
      const int index = ExportIndex(*this, s, p);
      const std::string y =
          ExportNumber(*this, m_nDoubleYData ? m_daYData.GetAt(index) : m_faYData.GetAt(index), maxPrecision);
      if (yOnly) {
        AppendExportText(y.c_str());
        return;
      }
      const std::string x =
          ExportNumber(*this, m_nDoubleXData ? m_daXData.GetAt(index) : m_faXData.GetAt(index), maxPrecision);
      const std::string z =
          ExportNumber(*this, m_nDoubleZData ? m_daZData.GetAt(index) : m_faZData.GetAt(index), maxPrecision);
      if (list) {
        AppendExportText(x.c_str());
        AppendExportText(z.c_str());
        AppendExportText(y.c_str());
      } else {
        // Outside list style the three values form one appended text, for example "1, 3, 2" for
        // X=1, Z=3, Y=2.
        AppendExportText((x + ", " + z + ", " + y).c_str());
      }
    });
  });
}
