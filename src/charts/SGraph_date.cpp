// SGraph: the date/time X axis of free serial dates: a minor and a major unit from the range,
// walks from a unit boundary with ticks, grid lines, labels and captions, the day window's
// compression, and the date arithmetic of the walk.
#include <zodorodu_host.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/enginedate.h"
#include "charts/SGraph.h"
#include "charts/SGraphDates.h"
#include "platform/afx/dc.h"
#include "resources/resources.h"
#include "platform/kernel/saturate.h"

namespace zu::charts {

DateUnits ChooseDateUnits(double R, bool dayWindow, bool zoomed) {
  struct Row { double above; int a, b; double d; };
  static const Row kRows[] = {
      {36500, 2, 0, 7300},        {9125, 2, 1, 3650},          {3650, 4, 2, 1825},
      {1095, 5, 4, 365},          {365, 6, 5, 96},             {96, 7, 6, 32},
      {14, 8, 7, 8},              {3, 9, 8, 1},                {1, 11, 9, 0.5},
      {0.25, 12, 11, 0.125},      {0.125, 13, 12, 1.0 / 24},   {1.0 / 24, 14, 13, 1.0 / 48},
      {1.0 / 96, 16, 15, 1.0 / 288}, {1.0 / 1440, 18, 16, 1.0 / 1440}, {1.0 / 5760, 20, 19, 5.0 / 86400},
  };
  DateUnits u{20, 20, 1.0 / 86400};
  for (const Row& r : kRows)
    if (R > r.above) {
      u = {r.a, r.b, r.d};
      break;
    }
  if (R > 1 && dayWindow && !zoomed) {
    u.minor = std::min(u.minor + 2, 20);
    u.major = std::min(u.major + 2, 20);
  }
  return u;
}

}  // namespace zu::charts

namespace {

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int MonthLength(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && Leap(year)) return 29;
  return kDays[std::clamp(month, 1, 12) - 1];
}

void NextDay(ZUDateTime* d) {
  if (++d->nDay > MonthLength(d->nMonth, d->nYear + 1900)) {
    d->nDay = 1;
    if (++d->nMonth > 12) {
      d->nMonth = 1;
      ++d->nYear;
    }
  }
}

}  // namespace

void SGraph::AddTimeToDate(int hours, int minutes, int seconds, ZUDateTime* d) {
  if (!d) return;
  d->nHour += hours;
  d->nMinute += minutes;
  d->nSecond += seconds;
  if (d->nSecond > 59) {
    d->nSecond = 0;
    ++d->nMinute;
  }
  if (d->nMinute > 59) {
    d->nMinute = 0;
    ++d->nHour;
  }
  if (d->nHour > 23) {
    d->nHour = m_nDateTimeXAxis ? d->nHour - 24 : 0;
    NextDay(d);
  }
}

void SGraph::AlignDateToUnit(int unit, ZUDateTime* d) {
  if (!d || unit < 0 || unit > 20) return;
  auto midnight = [d]() { d->nHour = d->nMinute = d->nSecond = 0; };
  auto dayStart = [this, d, &midnight]() {
    if (m_nDateTimeXAxis) {
      d->nHour = m_nDayStartHour;
      d->nMinute = m_nDayStartMinute;
      d->nSecond = 0;
    } else {
      midnight();
    }
  };
  switch (unit) {
    case 0:
    case 1:
    case 2: {
      const int m = unit == 0 ? 20 : unit == 1 ? 10 : 5;
      // Raised one year at a time until the year field is a multiple.
      while (((d->nYear % m) + m) % m != 0) ++d->nYear;
      d->nMonth = 1;
      d->nDay = 1;
      midnight();
      break;
    }
    case 3:
    case 4:
      d->nMonth = 1;
      d->nDay = 1;
      midnight();
      break;
    case 5:
      d->nMonth = (std::clamp(d->nMonth, 1, 12) - 1) / 3 * 3 + 1;
      d->nDay = 1;
      midnight();
      break;
    case 6:
      d->nDay = 1;
      midnight();
      break;
    case 7:
      d->nDay = d->nDay >= 22 ? 22 : d->nDay >= 15 ? 15 : d->nDay >= 8 ? 8 : 1;
      midnight();
      break;
    case 8: case 9: case 10: case 11: case 12:
      dayStart();
      break;
    case 13: case 14: case 15: case 16:
      d->nMinute = 0;
      d->nSecond = 0;
      break;
    default:
      d->nSecond = 0;
      break;
  }
}

void SGraph::StepDateByUnit(int unit, double* serial, ZUDateTime* d) {
  if (!d) return;
  const bool window = m_nDateTimeXAxis != 0;
  auto nextDayStart = [&]() {
    NextDay(d);
    d->nHour = m_nDayStartHour;
    d->nMinute = m_nDayStartMinute;
    d->nSecond = 0;
  };
  const bool atStart = d->nHour == m_nDayStartHour && d->nMinute == m_nDayStartMinute;
  const int he = m_nDayEndHour;
  switch (unit) {
    case 0: d->nYear += 20; break;
    case 1: d->nYear += 10; break;
    case 2: d->nYear += 5; break;
    case 3: d->nYear += 2; break;
    case 4: d->nYear += 1; break;
    case 5:
    case 6:
      d->nMonth += unit == 5 ? 3 : 1;
      if (d->nMonth > 12) {
        d->nMonth -= 12;
        ++d->nYear;
      }
      break;
    case 7:
      AddTimeToDate(24, 0, 0, d);
      for (int i = 0; i < 31 && d->nDay != 1 && d->nDay != 8 && d->nDay != 15 && d->nDay != 22; ++i)
        AddTimeToDate(24, 0, 0, d);
      break;
    case 8:
    case 9: AddTimeToDate(24, 0, 0, d); break;
    case 10:
    case 11:
    case 12: {
      const int hours = unit == 10 ? 6 : unit == 11 ? 3 : 1;
      const int room = unit == 10 ? 12 : unit == 11 ? 6 : 2;
      if (!window) {
        AddTimeToDate(hours, 0, 0, d);
      } else if (atStart) {
        if (unit == 10 && d->nHour + 12 > he) nextDayStart();
        else if (m_nDayStartMinute == 30) AddTimeToDate(unit == 12 ? 1 : hours - 1, 30, 0, d);
        else AddTimeToDate(hours, 0, 0, d);
      } else if (d->nHour + room <= he) {
        AddTimeToDate(hours, 0, 0, d);
      } else {
        nextDayStart();
      }
      break;
    }
    case 13: AddTimeToDate(0, 30, 0, d); break;
    case 14: AddTimeToDate(0, 15, 0, d); break;
    case 15: AddTimeToDate(0, 5, 0, d); break;
    case 16: AddTimeToDate(0, 1, 0, d); break;
    case 17: AddTimeToDate(0, 0, 30, d); break;
    case 18: AddTimeToDate(0, 0, 15, d); break;
    case 19: AddTimeToDate(0, 0, 5, d); break;
    case 20: AddTimeToDate(0, 0, 1, d); break;
    default: break;
  }
  if (serial) *serial = zu::engine::EncodeSerial(*d, m_nDateTimeMode == 2 ? 2 : 1);
}

void SGraph::DrawDateXAxis(int pass) {
  const double lo = m_dXAxisViewMin, hi = m_dXAxisViewMax;
  if (!(lo >= 1.0) || !std::isfinite(hi)) return;
  const bool window = m_nDateTimeXAxis != 0;
  const int mode = m_nDateTimeMode == 2 ? 2 : 1;
  const int savedFormat = m_nTimeFormat;
  struct Restore {
    int& field;
    int value;
    bool active;
    ~Restore() {
      if (active) field = value;
    }
  } restore{m_nTimeFormat, savedFormat, window};
  if (window) {
    m_nTimeFormat = 0;
    for (char* s : {m_szAM, m_szPM})
      for (char* c = s; *c; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  double R = hi - lo;
  if (window && !m_nZoomed && m_nDateXAxisFirstSunday) R -= 2;
  const zu::charts::DateUnits units = zu::charts::ChooseDateUnits(R, window, m_nZoomed != 0);
  CDC* dc = LayerDC(m_nGridInFrontInUse ? 0 : 3);
  if (!dc) return;
  const CRect plot = m_rectGraphArea;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  const int t = m_nXAxisTickLabels;

  const int escapement = m_nPointLabelOrientation ? (m_nXLabelsVertical ? 900 : 2700) : 0;
  int fh = m_nFontHeight, fw = m_nFontWidth;
  if (!escapement) {
    const int room = zu::kernel::SaturateToInt(m_dXAxisUnits * units.days);
    if (room < 10 * m_nFontWidth) {
      fw = room / 10;
      fh = zu::kernel::SaturateToInt(fw / 0.425532f * aspect);
    }
  }
  CFont font;
  CFont* oldFont = nullptr;
  if (pass != 1) {
    dc->SetTextColor(m_nXAxisColor != 1 ? static_cast<COLORREF>(m_nXAxisColor) : m_crDeskForeColorInUse);
    dc->SetBkColor(m_crDeskBackColorInUse);
    dc->SetTextAlign(escapement ? (TA_LEFT | TA_TOP) : (TA_CENTER | TA_TOP));
    font.CreateFont(fh, fw, escapement, escapement, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                    static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                    m_szLabelFontInUse);
    oldFont = dc->SelectObject(&font);
  }
  if (m_nAxisHotSpots)
    m_aTableHotSpots.Add(plot.left, plot.bottom - m_nFontHeight / 2, plot.right, plot.bottom + m_nFontHeight / 2,
                         ZUHS_XAXIS, 0, 0);
  CPen pen;
  MakeGridPen(&pen);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->SetBkMode(TRANSPARENT);
  const std::string months = zu::resources::Text(62057), days = zu::resources::Text(62058);
  auto name3 = [](const std::string& table, int index) {
    const size_t at = static_cast<size_t>(std::max(index, 0)) * 3;
    return at + 3 <= table.size() ? table.substr(at, 3) : std::string();
  };
  auto measure900 = [&](const char* text) {
    TextExtentSpec spec = LabelSpec(fh, fw, text, 0);
    return GetTextWidth(&spec);
  };
  auto position = [&](double s) {
    double sp = s;
    if (window) {
      const double k = std::trunc(s) - std::trunc(m_dXAxisRangeMin);
      sp = s - k * m_dDayFractionSkipped;
      if (m_nDateXAxisFirstSunday && std::trunc(s) >= m_nDateXAxisFirstSunday)
        sp = s - (k - 2) * m_dDayFractionSkipped - 2;
    }
    return (sp - lo) * m_dXAxisUnits + plot.left;
  };
  const double E = window ? 5.0 : 0.0;
  bool captioned = false;
  int lastLabelEnd = INT_MIN / 2;

  auto walk = [&](int unit, bool major) {
    ZUDateTime d{};
    if (!zu::engine::DecodeSerial(lo, mode, &d)) return;
    AlignDateToUnit(unit, &d);
    double s = zu::engine::EncodeSerial(d, mode);
    for (int guard = 0; guard < 200000 && s <= hi + E; ++guard) {
      const double before = s;
      auto step = [&]() {
        StepDateByUnit(unit, &s, &d);
      };
      if (s <= lo) {
        step();
        if (!(s > before)) break;  // a walk that does not move ends
        continue;
      }
      if (window) {
        const double tod = s - std::floor(s);
        ZUDateTime w{};
        zu::engine::DecodeSerial(s, mode, &w);
        const bool weekend = w.nWeekDay == 0 || w.nWeekDay == 6;
        const bool atEnd = major && d.nHour == m_nDayEndHour && d.nMinute == m_nDayEndMinute;
        if (tod < m_dDayStartTime - 1e-9 || tod >= m_dDayEndTime - 1e-9 || weekend || atEnd) {
          step();
          if (!(s > before)) break;
          continue;
        }
      }
      const double xf = position(s);
      if (!std::isfinite(xf)) break;
      const int x = static_cast<int>(std::clamp(xf, -1e9, 1e9));
      if (x > plot.right) break;
      if (x >= plot.left) {
        if (!major) {
          dc->MoveTo(x, plot.bottom - m_nFontHeight / 3);
          dc->LineTo(x, plot.bottom);
        } else {
          int from;
          if (pass == 2) from = plot.bottom;
          else if (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2) from = plot.top;
          else from = plot.bottom - static_cast<int>(m_nFontHeight * 0.5);
          const int to = (pass == 1 || t == 1 || t == 3) ? plot.bottom : plot.bottom + static_cast<int>(m_nFontHeight * 0.75);
          dc->MoveTo(x, from);
          dc->LineTo(x, to);
          if (pass != 1 && (t == 0 || t == 2)) {
            char text[45] = {};
            FormatDateTickLabel(unit, text, &d);
            const size_t length = std::strlen(text);
            int lx = x, ly = plot.bottom + m_nXTickLength;
            if (escapement == 2700) lx += static_cast<int>(fw * 1.25);
            if (escapement == 900) {
              lx -= fw;
              ly += static_cast<int>(measure900(text) * aspect);
            }
            // Upright labels that would run into the one before them, or past the picture, are
            // left out.
            bool shown = true;
            if (!escapement) {
              const int half = measure900(text) / 2;
              shown = lx - half >= lastLabelEnd + fw / 2 && lx + half <= m_nImageWidth;
              if (shown) lastLabelEnd = lx + half;
            }
            if (shown) dc->TextOut(lx, ly, text, static_cast<int>(length));
            if (!captioned) {
              captioned = true;
              int cx = plot.left - 2 * m_nFontWidth;
              int cy = plot.bottom + m_nXTickLength + (escapement ? 0 : m_nXLabelHeight);
              auto begins = [&](const std::string& c) { return length > 0 && c.compare(0, length, text) == 0; };
              dc->SetTextAlign(TA_LEFT | TA_TOP);
              auto write = [&](const std::string& c) {
                int wx = cx, wy = cy;
                if (escapement == 2700) wx += static_cast<int>(1.25 * fw);
                if (escapement == 900) {
                  wx -= fw;
                  wy += static_cast<int>(measure900(c.c_str()) * aspect);
                }
                dc->TextOut(wx, wy, c.c_str(), static_cast<int>(c.size()));
                if (!escapement) cx += measure900(c.c_str());
              };
              if (units.major >= 10) {
                int m = d.nMonth, y = d.nYear + 1900;
                if (m < 3) {
                  m += 12;
                  y -= 1;
                }
                const int w = (((m + 1) * 26 / 10 + y * 125 / 100 + d.nDay - y / 100 + y / 400 - 1) % 7 + 7) % 7;
                const std::string caption = m_nTimeFormat == 1 ? name3(days, w) + " " + std::to_string(d.nDay) + " "
                                                               : std::to_string(d.nDay) + " " + name3(days, w) + " ";
                if (!begins(caption)) write(caption);
                if (escapement) {
                  cx = plot.left - 4 * m_nFontWidth;
                  cy = plot.bottom + m_nXTickLength;
                }
              }
              if (units.major >= 5) {
                std::string monthText = name3(months, d.nMonth - 1) + " ";
                if (begins(monthText)) monthText.clear();
                const std::string caption = monthText + std::to_string(d.nYear <= 99 ? d.nYear : d.nYear + 1900);
                // A label that already names the year ("2024") is not repeated by the caption.
                const bool ends = length > 0 && caption.size() >= length &&
                                  caption.compare(caption.size() - length, length, text) == 0;
                if (!begins(caption) && !ends) write(caption);
              }
              dc->SetTextAlign(escapement ? (TA_LEFT | TA_TOP) : (TA_CENTER | TA_TOP));
            }
          }
        }
      }
      step();
      if (!(s > before)) break;
    }
  };
  if (pass == 0 || pass == 1) walk(units.minor, false);
  walk(units.major, true);
  dc->SelectObject(oldPen);
  if (oldFont) dc->SelectObject(oldFont);
}
