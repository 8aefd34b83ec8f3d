// Data labels of the plotters: the text of a point by the data-label kind, measured in the
// face it is drawn in and placed clear of earlier labels.
#include <cstring>
#include <string>

#include "platform/afx/dc.h"
#include "engine/enginedate.h"
#include "plotting/PlotContext.h"
#include "plotting/Plotters.h"

namespace zu::plot {

namespace {

// A number in the host's format, at most 15 characters, with the locale's decimal point.
std::string LabelNumber(BaseGrph& g, double v) {
  std::string t = g.NumberText(v);
  if (t.size() > 15) t.resize(15);
  char buffer[64];
  std::memcpy(buffer, t.c_str(), t.size() + 1);
  g.LocalizeDecimalPoint(buffer);
  return std::string(buffer);
}

}  // namespace

std::string DataLabelText(BaseGrph& g, double x, double y, int q, int cell) {
  std::string text;
  switch (g.m_nAllowDataLabels) {
    case 1:
      if (g.m_nDateTimeMode != 0) {
        ZUDateTime date{};
        zu::engine::DecipherSerial(x, &date, g.m_nDateTimeMode);
        char buffer[64] = {};
        g.FormatDateTime(buffer, &date);
        text = buffer;
      } else {
        text = LabelNumber(g, x);
      }
      text += g.m_szListSep + LabelNumber(g, y);
      break;
    case 2:
      text = static_cast<const char*>(g.m_szaPointLabels.GetLabel(q));
      break;
    case 3:
      text = static_cast<const char*>(g.m_szaDataPointLabels.GetLabel(cell));
      break;
    default:
      break;
  }
  // The label buffer holds 63 characters.
  if (text.size() > 63) text.resize(63);
  return text;
}

void DrawDataLabel(BaseGrph& g, CDC* dc, const std::string& text, int px, int py, int dx, int dy, int height,
                   int width) {
  if (text.empty()) return;
  TextExtentSpec spec = g.LabelSpec(height, width, text.c_str(), 0);
  const int w = g.GetTextWidth(&spec);
  RECT r{};
  g.PlaceLabelRect(height, 0, &r, px, py, dx, dy, w);
  dc->TextOut(r.left, r.top, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace zu::plot
