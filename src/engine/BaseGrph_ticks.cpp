// BaseGrph: tick steps and label formats of every scale in view, and date tick labels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/BaseGrph.h"
#include "engine/axistext.h"
#include "resources/resources.h"

using zu::engine::TickScale;
using zu::engine::TickStep;

int BaseGrph::MaxIntegerDigits(double min, double max, int power, BOOL logFlag) {
  return zu::engine::MaxIntegerDigits(min, max, power, logFlag);
}

void BaseGrph::ComputeTickStep(int k, int which) {
  if (k < 0 || k >= kMaxAxes) k = 0;
  int v = 0;
  if (which == 1 || which == 2) {
    v = k < m_naViewAxes.GetSize() ? static_cast<int>(m_naViewAxes.GetAt(k)) : k;
    if (v < 0 || v >= kMaxAxes) v = 0;
  }
  TickScale s;
  s.imageWidth = m_nImageWidth;
  s.fit = which != 0 || m_nObjectType != kObjectGraph;
  char format[16] = {};
  switch (which) {
    case 0:
      s.span = m_dXAxisSpan;
      s.units = m_dXAxisUnits;
      s.room = m_nXAxisLength;
      s.manual = m_nXAxisManualTicks != 0;
      s.manualMajor = m_dXAxisMajorTick;
      s.manualMinor = m_dXAxisMinorTick;
      s.leastDecimals = m_nXMaskDecimals;
      s.zeroPadded = m_nXAxisTickOption != 0;
      break;
    case 1:
      s.span = m_dYAxisSpan[k];
      s.units = m_dYAxisUnits[k];
      s.room = m_nHorizontal ? m_nXAxisLength : m_nYAxisLength[k];
      s.manual = m_nYAxisManualTicks[v] != 0;
      s.manualMajor = m_dYAxisMajorTick[v];
      s.manualMinor = m_dYAxisMinorTick[v];
      s.binary = m_nYAxisWholeNumbers[v] == 1;
      s.leastDecimals = m_nYMaskDecimals[v];
      break;
    case 2:
      s.span = m_dRYAxisSpan[k];
      s.units = m_dRYAxisUnits[k];
      s.room = m_nHorizontal ? m_nXAxisLength : m_nYAxisLength[k];
      s.manual = m_nRYAxisManualTicks[v] != 0;
      s.manualMajor = m_dRYAxisMajorTick[v];
      s.manualMinor = m_dRYAxisMinorTick[v];
      s.binary = m_nRYAxisWholeNumbers[v] == 1;
      s.leastDecimals = m_nRYMaskDecimals[v];
      break;
    case 3:
      s.span = m_dTXAxisSpan;
      s.units = m_dTXAxisUnits;
      s.room = m_nXAxisLength;
      s.manual = m_nTXAxisManualTicks != 0;
      s.manualMajor = m_dTXAxisMajorTick;
      s.manualMinor = m_dTXAxisMinorTick;
      s.leastDecimals = m_nTXMaskDecimals;
      break;
    case 4:
      m_dBandSpan = m_dZDataMax - m_dZDataMin;
      s.span = m_dBandSpan;
      s.bands = true;
      s.fit = true;
      s.manual = m_dZAxisMajorTick != 0.0;
      s.manualMajor = m_dZAxisMajorTick;
      break;
    default:
      return;
  }
  const TickStep t = zu::engine::ChooseTickStep(s, format, sizeof format);
  switch (which) {
    case 0:
      m_dXTickMajor100 = t.major;
      m_dXTickMinor100 = t.minor;
      m_nXLabelDecimals = t.decimalsField;
      m_szXLabelFormat = format;
      break;
    case 1:
      m_dYTickMajor100[k] = t.major;
      m_dYTickMinor100[k] = t.minor;
      m_nYLabelDecimals[k] = t.decimalsField;
      m_szYLabelFormat[k] = format;
      break;
    case 2:
      m_dRYTickMajor100[k] = t.major;
      m_dRYTickMinor100[k] = t.minor;
      m_nRYLabelDecimals[k] = t.decimalsField;
      m_szRYLabelFormat[k] = format;
      break;
    case 3:
      m_dTXTickMajor100 = t.major;
      m_dTXTickMinor100 = t.minor;
      m_nTXLabelDecimals = t.decimalsField;
      m_szTXLabelFormat = format;
      break;
    case 4:
      m_dBandTickMajor100 = t.major;
      m_dBandTickMinor100 = t.minor;
      m_nBandLabelDecimals = t.decimalsField;
      m_szBandLabelFormat = format;
      m_dZAxisMajorStep = t.major;
      break;
  }
}

void BaseGrph::ComputeTickSteps() {
  m_nXLabelDecimals = 0;
  m_nTXLabelDecimals = 0;
  m_nBandLabelDecimals = 0;
  if (!m_bPointXAxis) {
    if (m_bXAxisViewLog && m_nXTickEveryPoint) {
      m_dXTickMajor100 = m_dXTickMinor100 = 100.0;
    } else {
      ComputeTickStep(0, 0);
      if (!m_nXAxisManualTicks) {
        m_dXAxisMajorTick = m_dXTickMajor100 / 100.0;
        m_dXAxisMinorTick = m_dXTickMinor100 / 100.0;
      }
    }
    if (m_bTXAxisInUse) {
      if (m_bTXAxisViewLog && m_nXTickEveryPoint) {
        m_dTXTickMajor100 = m_dTXTickMinor100 = 100.0;
      } else {
        ComputeTickStep(0, 3);
        if (!m_nTXAxisManualTicks) {
          m_dTXAxisMajorTick = m_dTXTickMajor100 / 100.0;
          m_dTXAxisMinorTick = m_dTXTickMinor100 / 100.0;
        }
      }
    }
    if (m_nDateTimeMode) m_dXTickMajor100 = m_dXTickMinor100 = 100.0;
    if (m_nAllowContourLines || m_nAllowContourColors) ComputeTickStep(0, 4);
  }
  const int views = std::min<int>(m_naViewAxes.GetSize(), kMaxAxes);
  for (int k = 0; k < views; ++k) {
    const int v = static_cast<int>(m_naViewAxes.GetAt(k));
    if (v < 0 || v >= kMaxAxes) continue;
    m_nYLabelDecimals[k] = 0;
    m_nRYLabelDecimals[k] = 0;
    if (!m_bYAxisViewLog[k] || !m_nXTickEveryPoint) {
      ComputeTickStep(k, 1);
      if (!m_nYAxisManualTicks[v]) {
        m_dYAxisMajorTick[v] = m_dYTickMajor100[k] / 100.0;
        m_dYAxisMinorTick[v] = m_dYTickMinor100[k] / 100.0;
      }
    }
    if (m_bRYAxisInView[k] && (!m_bRYAxisViewLog[k] || !m_nXTickEveryPoint)) {
      ComputeTickStep(k, 2);
      if (!m_nRYAxisManualTicks[v]) {
        m_dRYAxisMajorTick[v] = m_dRYTickMajor100[k] / 100.0;
        m_dRYAxisMinorTick[v] = m_dRYTickMinor100[k] / 100.0;
      }
    }
  }
}

void BaseGrph::FormatDateTickLabel(int unit, char* text, ZUDateTime* date) {
  if (!text || !date || unit < 0 || unit > 20) return;
  const std::string months = zu::resources::Text(62057);
  const std::string days = zu::resources::Text(62058);
  auto name3 = [](const std::string& table, int index) {
    const size_t at = static_cast<size_t>(index) * 3;
    return at + 3 <= table.size() ? table.substr(at, 3) : std::string();
  };
  const int month = std::clamp<int>(date->nMonth, 1, 12);
  const int day = date->nDay;
  const int yearField = date->nYear;
  const int hour = date->nHour;
  const int minute = date->nMinute;
  const int second = date->nSecond;
  const bool clock24 = m_nTimeFormat == 1;
  const std::string sep = m_szTimeSep;

  auto dayLabel = [&]() {
    const std::string name = day == 1 ? name3(months, month - 1)
                                      : name3(days, zu::engine::WeekdayOf(day, month, yearField + 1900));
    return clock24 ? name + " " + std::to_string(day) : std::to_string(day) + " " + name;
  };
  auto hourText = [&](int h) {
    char b[16];
    std::snprintf(b, sizeof b, m_nTimeLeadingZero ? "%02d" : "%d", h);
    return std::string(b);
  };
  auto two = [](int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return std::string(b);
  };

  std::string out;
  if (unit <= 4) {
    out = std::to_string(yearField + 1900);
  } else if (unit <= 6) {
    out = name3(months, month - 1);
    if (month == 1) {
      out += ' ';
      out += std::to_string(yearField <= 99 ? yearField : yearField + 1900);
    }
  } else if (unit <= 8) {
    out = dayLabel();
  } else if (unit <= 12) {
    const bool dayStart = m_nDateTimeXAxis && hour == m_nDayStartHour && minute == m_nDayStartMinute;
    if (hour == 0 || dayStart) {
      out = dayLabel();
    } else if (m_nTimeFormat == 0) {
      if (hour < 12) out = hourText(hour) + m_szAM;
      else if (hour == 12) out = std::string("12") + m_szPM;
      else out = hourText(hour - 12) + m_szPM;
    } else {
      out = hourText(hour) + sep + two(minute);
    }
  } else if (unit <= 16) {
    if (hour == 0 && minute == 0) {
      out = dayLabel();
    } else {
      int h = hour;
      const bool dateAxis = (m_nObjectType == kObjectGraph && m_nDateTimeMode) ||
                            (m_nObjectType == kObjectSGraph && m_nDateTimeXAxis);
      if (h > 12 && !clock24 && dateAxis) h -= 12;
      out = hourText(h) + sep + two(minute);
    }
  } else {
    if (hour == 0 && minute == 0 && second == 0) out = dayLabel();
    else out = hourText(hour) + sep + two(minute) + sep + two(second);
  }
  // The callers' buffers hold 45 bytes.
  std::snprintf(text, 45, "%s", out.c_str());
}
