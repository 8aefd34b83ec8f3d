// Axis label steps the graph types share: the label font, the grid pen, and for the
// date/time X axis the label time format, the font, hot spot and grid pen, the major tick,
// the label and the captions of the first label.
#include <zodorodu_host.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>

#include "engine/BaseGrph.h"
#include "platform/afx/dc.h"
#include "engine/dateaxis.h"
#include "resources/resources.h"

namespace zu::engine {

namespace {

// The table is a run of three-character names with no separators, so index 2 reads characters 6 to
// 8. A negative index reads the first name, and one past the end gives an empty string.
std::string Name3(const std::string& table, int index) {
  const size_t at = static_cast<size_t>(std::max(index, 0)) * 3;
  return at + 3 <= table.size() ? table.substr(at, 3) : std::string();
}

}  // namespace

// Builds the text that completes the first label: a day part from unit 10 up, a month and year
// part from unit 5 up. A part stays empty when the label already shows it; an empty label
// suppresses nothing.
DateCaptions DateAxisCaptions(const ZUDateTime& d, const std::string& label, int unit, bool dayNameFirst,
                              const std::string& months, const std::string& days) {
  const size_t length = label.size();
  auto begins = [&](const std::string& c) { return length > 0 && c.compare(0, length, label) == 0; };
  DateCaptions out;
  if (unit >= 10) {
    int m = d.nMonth, y = d.nYear + 1900;
    if (m < 3) {
      m += 12;
      y -= 1;
    }
    // January and February count as months 13 and 14 of the year before. For day 15, month 1,
    // nYear 124, m is 13 and y is 2023, the sum is 2563 and w is 1, a Monday. 0 is Sunday, so the
    // day table has to start there.
    const int w = (((m + 1) * 26 / 10 + y * 125 / 100 + d.nDay - y / 100 + y / 400 - 1) % 7 + 7) % 7;
    const std::string caption = dayNameFirst ? Name3(days, w) + " " + std::to_string(d.nDay) + " "
                                             : std::to_string(d.nDay) + " " + Name3(days, w) + " ";
    if (!begins(caption)) out.day = caption;
  }
  if (unit >= 5) {
    std::string monthText = Name3(months, d.nMonth - 1) + " ";
    if (begins(monthText)) monthText.clear();
    // Years up to 99 are written as stored, later ones in full: 99 gives "99", 124 gives "2024".
    const std::string caption = monthText + std::to_string(d.nYear <= 99 ? d.nYear : d.nYear + 1900);
    // A label that already names the year ("2024") is not repeated by the caption under it.
    const bool ends = length > 0 && caption.size() >= length && caption.compare(caption.size() - length, length, label) == 0;
    if (!begins(caption) && !ends) out.month = caption;
  }
  return out;
}

}  // namespace zu::engine

void BaseGrph::CreateLabelFont(CFont* font, int fh, int fw, int escapement) {
  font->CreateFont(fh, fw, escapement, escapement, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                   static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                   m_szLabelFontInUse);
}

// Returns the pen that was selected before; the caller must select it back before the new pen is
// destroyed.
CPen* BaseGrph::SelectAxisGridPen(CDC* dc, CPen* pen) {
  MakeGridPen(pen);
  CPen* old = dc->SelectObject(pen);
  dc->SetBkMode(TRANSPARENT);
  return old;
}

// While an active scope lives, the graph's time format is 0; the destructor puts the saved one
// back. The AM and PM texts are lowered in place and stay so afterwards.
BaseGrph::DateAxisTimeFormat::DateAxisTimeFormat(BaseGrph& graph, bool active)
    : g(graph), saved(graph.m_nTimeFormat), on(active) {
  if (!on) return;
  g.m_nTimeFormat = 0;
  for (char* s : {g.m_szAM, g.m_szPM})
    for (char* c = s; *c; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
}

BaseGrph::DateAxisTimeFormat::~DateAxisTimeFormat() {
  if (on) g.m_nTimeFormat = saved;
}

// Pass 1 draws without text, so it sets up no font. Font and pen are locals: both are deselected
// after draw() returns, before their destructors delete them.
void BaseGrph::DrawWithDateAxisObjects(CDC* dc, int pass, const DateAxisText& t, const std::function<void()>& draw) {
  const CRect plot = m_rectGraphArea;
  CFont font;
  CFont* oldFont = nullptr;
  if (pass != 1) {
    dc->SetTextColor(m_nXAxisColor != 1 ? static_cast<COLORREF>(m_nXAxisColor) : m_crDeskForeColorInUse);
    dc->SetBkColor(m_crDeskBackColorInUse);
    dc->SetTextAlign(t.escapement ? (TA_LEFT | TA_TOP) : (TA_CENTER | TA_TOP));
    CreateLabelFont(&font, t.fh, t.fw, t.escapement);
    oldFont = dc->SelectObject(&font);
  }
  if (m_nAxisHotSpots)
    m_aTableHotSpots.Add(plot.left, plot.bottom - m_nFontHeight / 2, plot.right, plot.bottom + m_nFontHeight / 2,
                         ZUHS_XAXIS, 0, 0);
  CPen pen;
  CPen* oldPen = SelectAxisGridPen(dc, &pen);
  draw();
  dc->SelectObject(oldPen);
  if (oldFont) dc->SelectObject(oldFont);
}

// Pass 1 draws the part inside the plot, pass 2 the part below it, any other pass both in one
// line. With a font height of 20, the short form starts 10 above the plot's bottom and the tick
// ends 15 below it.
void BaseGrph::DrawDateMajorTick(CDC* dc, int x, int pass) {
  const CRect plot = m_rectGraphArea;
  const int t = m_nXAxisTickLabels;
  int from;
  if (pass == 2) from = plot.bottom;
  else if (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2) from = plot.top;
  else from = plot.bottom - static_cast<int>(m_nFontHeight * 0.5);
  const int to = (pass == 1 || t == 1 || t == 3) ? plot.bottom : plot.bottom + static_cast<int>(m_nFontHeight * 0.75);
  dc->MoveTo(x, from);
  dc->LineTo(x, to);
}

int BaseGrph::DateLabelWidth(const DateAxisText& t, const char* text) {
  TextExtentSpec spec = LabelSpec(t.fh, t.fw, text, 0);
  return GetTextWidth(&spec);
}

// Turned text needs its anchor moved. At 900 it reads upwards, so it starts lower by its own
// length: a width of 60 at aspect 1.5 moves y down by 90.
void BaseGrph::DateTextOut(CDC* dc, int x, int y, const DateAxisText& t, const char* text) {
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  if (t.escapement == 2700) x += static_cast<int>(t.fw * 1.25);
  if (t.escapement == 900) {
    x -= t.fw;
    y += static_cast<int>(aspect * DateLabelWidth(t, text));
  }
  dc->TextOut(x, y, text, static_cast<int>(std::strlen(text)));
}

bool BaseGrph::DrawDateTickLabel(CDC* dc, int x, const char* text, DateAxisText* t) {
  // Upright labels that would run into the one before them, or past the picture, are left out.
  if (!t->escapement) {
    const int half = DateLabelWidth(*t, text) / 2;
    // Labels must come from left to right. With lastLabelEnd 120 and fw 8, a label at x 140 with
    // half 20 starts at 120, short of 124, and is skipped; lastLabelEnd then stays 120.
    if (x - half < t->lastLabelEnd + t->fw / 2 || x + half > m_nImageWidth) return false;
    t->lastLabelEnd = x + half;
  }
  DateTextOut(dc, x, m_rectGraphArea.bottom + m_nXTickLength, *t, text);
  return true;
}

void BaseGrph::DrawDateCaptions(CDC* dc, const ZUDateTime& d, const char* label, int unit, const DateAxisText& t) {
  const CRect plot = m_rectGraphArea;
  const zu::engine::DateCaptions captions = zu::engine::DateAxisCaptions(
      d, label, unit, m_nTimeFormat == 1, zu::resources::Text(62057), zu::resources::Text(62058));
  int cx = plot.left - 2 * m_nFontWidth;
  int cy = plot.bottom + m_nXTickLength + (t.escapement ? 0 : m_nXLabelHeight);
  // Left-aligned from the left end; the month caption continues after the day caption.
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  auto write = [&](const std::string& caption) {
    DateTextOut(dc, cx, cy, t, caption.c_str());
    if (!t.escapement) cx += DateLabelWidth(t, caption.c_str());
  };
  if (unit >= 10) {
    if (!captions.day.empty()) write(captions.day);
    // Turned captions stand in columns instead of one row: with plot.left 100 and a font width of
    // 8, the day is placed from 84 and the month from 68.
    if (t.escapement) {
      cx = plot.left - 4 * m_nFontWidth;
      cy = plot.bottom + m_nXTickLength;
    }
  }
  if (!captions.month.empty()) write(captions.month);
  // Later tick labels rely on the alignment DrawWithDateAxisObjects chose, so it is set again
  // here.
  dc->SetTextAlign(t.escapement ? (TA_LEFT | TA_TOP) : (TA_CENTER | TA_TOP));
}
