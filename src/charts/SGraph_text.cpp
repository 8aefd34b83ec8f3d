// SGraph's text export: X and Y of every cell.
#include <cstdio>
#include <string>

#include "chartbase/TextExportCells.h"
#include "engine/enginedate.h"
#include "charts/SGraph.h"
#include "resources/resources.h"

std::string SGraph::DateTimeText(const ZUDateTime& d) const {
  // Date in the locale's order and separator, then hours and minutes.
  const int year = d.nYear > 99 ? d.nYear + 1900 : d.nYear;
  const std::string sep = m_szDateSep;
  const std::string m = std::to_string(d.nMonth), day = std::to_string(d.nDay), y = std::to_string(year);
  std::string text;
  switch (m_nDateOrder) {
    case 0: text = m + sep + day + sep + y; break;
    case 1: text = day + sep + m + sep + y; break;
    case 2: text = y + sep + m + sep + day; break;
    // Any other order leaves the date empty, and the result is then a space and the time.
    default: break;
  }
  char time[32];
  // The leading zero setting affects the hour only: 9:05 or 09:05, with minutes always in two
  // digits.
  std::snprintf(time, sizeof time, m_nTimeLeadingZero ? "%02d%s%02d" : "%d%s%02d", d.nHour, m_szTimeSep, d.nMinute);
  return text + " " + time;
}

BOOL SGraph::ExportText(BOOL toFile, LPCSTR fileName) {
  using namespace zu::chartbase;
  const std::string label = zu::resources::Text(62056);
  return RunTextExport(*this, toFile, fileName, ZUDBG_INVALIDDATA, {label.c_str()}, [&](TextExportOptions& o) {
    o.nValuesPerItem = 2;
    const bool maxPrecision = o.nPrecision != 0;
    const bool list = o.bListStyle != 0;
    AppendExportRows(*this, o, [&](int s, int p) {
      double x = 0.0, y = 0.0;
      ExportXY(*this, s, p, &x, &y);
      std::string xText;
      ZUDateTime date{};
      // X is written as a date only in date mode, when it is not the null value and can be
      // decoded; otherwise it falls back to a plain number, so the cell still gets text.
      if (m_nDateTimeMode != 0 && x != m_dNullDataValueX && zu::engine::DecodeSerial(x, m_nDateTimeMode, &date))
        xText = DateTimeText(date);
      else
        xText = ExportNumber(*this, x, maxPrecision);
      AppendExportPair(*this, xText, ExportNumber(*this, y, maxPrecision), list);
    });
  });
}
