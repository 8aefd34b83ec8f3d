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

// Chooses tick steps and label formats for the scales in view, and writes the text of date ticks.
// ComputeTickSteps walks the scales; for each, ComputeTickStep gathers the inputs through
// FieldsOf, lets ChooseTickStep decide and stores steps multiplied by 100. Where no spacing was
// given, ComputeAndKeepTickStep also writes the steps back, divided by 100, as the axis spacing.
// Spans, units, axis lengths and m_naViewAxes must be set beforehand. FormatDateTickLabel stands
// apart and reads only its date and the time settings.
int BaseGrph::MaxIntegerDigits(double min, double max, int power, BOOL logFlag) {
  return zu::engine::MaxIntegerDigits(min, max, power, logFlag);
}

namespace {

// The fields of one scale that its tick step reads (the scale and its given spacings) and
// writes (the chosen steps, times 100, and the label decimals and format).
struct ScaleTickFields {
  // The scale is a copy of the values at the time of the call, while the pointers lead into the
  // BaseGrph given to FieldsOf and are valid only as long as it lives.
  TickScale scale;
  const int* manualTicks;
  double* majorTick;
  double* minorTick;
  double* major100;
  double* minor100;
  int* labelDecimals;
  CString* format;
};

// Scale `which` (0 X, 1 Y, 2 right Y, 3 top X) of view axis k on data axis v.
ScaleTickFields FieldsOf(BaseGrph& g, int which, int k, int v) {
  // On a horizontal graph the Y scales are fitted to the X axis length.
  const int yRoom = g.m_nHorizontal ? g.m_nXAxisLength : g.m_nYAxisLength[k];
  ScaleTickFields f{};
  switch (which) {
    case 0:
      f = {{}, &g.m_nXAxisManualTicks, &g.m_dXAxisMajorTick, &g.m_dXAxisMinorTick, &g.m_dXTickMajor100,
           &g.m_dXTickMinor100, &g.m_nXLabelDecimals, &g.m_szXLabelFormat};
      f.scale = {g.m_dXAxisSpan, g.m_dXAxisUnits, g.m_nXAxisLength};
      f.scale.leastDecimals = g.m_nXMaskDecimals;
      f.scale.zeroPadded = g.m_nXAxisTickOption != 0;
      break;
    case 1:
      // Settings are indexed by data axis v, results by view position k. With m_naViewAxes = {2,
      // 0}, k = 0 reads m_nYAxisManualTicks[2] and writes m_dYTickMajor100[0].
      f = {{}, &g.m_nYAxisManualTicks[v], &g.m_dYAxisMajorTick[v], &g.m_dYAxisMinorTick[v], &g.m_dYTickMajor100[k],
           &g.m_dYTickMinor100[k], &g.m_nYLabelDecimals[k], &g.m_szYLabelFormat[k]};
      f.scale = {g.m_dYAxisSpan[k], g.m_dYAxisUnits[k], yRoom};
      f.scale.binary = g.m_nYAxisWholeNumbers[v] == 1;
      f.scale.leastDecimals = g.m_nYMaskDecimals[v];
      break;
    case 2:
      f = {{}, &g.m_nRYAxisManualTicks[v], &g.m_dRYAxisMajorTick[v], &g.m_dRYAxisMinorTick[v], &g.m_dRYTickMajor100[k],
           &g.m_dRYTickMinor100[k], &g.m_nRYLabelDecimals[k], &g.m_szRYLabelFormat[k]};
      f.scale = {g.m_dRYAxisSpan[k], g.m_dRYAxisUnits[k], yRoom};
      f.scale.binary = g.m_nRYAxisWholeNumbers[v] == 1;
      f.scale.leastDecimals = g.m_nRYMaskDecimals[v];
      break;
    default:
      f = {{}, &g.m_nTXAxisManualTicks, &g.m_dTXAxisMajorTick, &g.m_dTXAxisMinorTick, &g.m_dTXTickMajor100,
           &g.m_dTXTickMinor100, &g.m_nTXLabelDecimals, &g.m_szTXLabelFormat};
      f.scale = {g.m_dTXAxisSpan, g.m_dTXAxisUnits, g.m_nXAxisLength};
      f.scale.leastDecimals = g.m_nTXMaskDecimals;
      break;
  }
  // The two spacings are filled in even when `manual` is false, and may then be steps kept from an
  // earlier run; only the flag tells given from kept.
  f.scale.manual = *f.manualTicks != 0;
  f.scale.manualMajor = *f.majorTick;
  f.scale.manualMinor = *f.minorTick;
  return f;
}

}  // namespace

// An axis out of range falls back to 0, but an unknown scale changes nothing. Scale 4 is the
// contour bands, which FieldsOf does not handle.
void BaseGrph::ComputeTickStep(int k, int which) {
  if (k < 0 || k >= kMaxAxes) k = 0;
  if (which < 0 || which > 4) return;
  char format[16] = {};
  if (which == 4) {
    // The contour bands: fitted by their count.
    m_dBandSpan = m_dZDataMax - m_dZDataMin;
    TickScale s;
    s.imageWidth = m_nImageWidth;
    s.span = m_dBandSpan;
    s.bands = true;
    s.fit = true;
    s.manual = m_dZAxisMajorTick != 0.0;
    s.manualMajor = m_dZAxisMajorTick;
    const TickStep t = zu::engine::ChooseTickStep(s, format, sizeof format);
    m_dBandTickMajor100 = t.major;
    m_dBandTickMinor100 = t.minor;
    m_nBandLabelDecimals = t.decimalsField;
    m_szBandLabelFormat = format;
    // The step is not written to m_dZAxisMajorTick, because a nonzero value there would count as a
    // given spacing on the next call.
    m_dZAxisMajorStep = t.major;
    return;
  }
  int v = 0;
  if (which == 1 || which == 2) {
    // Past the end of the view list, k itself serves as the data axis: with the list {3, 1}, k = 1
    // gives 1 and k = 2 gives 2.
    v = k < m_naViewAxes.GetSize() ? static_cast<int>(m_naViewAxes.GetAt(k)) : k;
    if (v < 0 || v >= kMaxAxes) v = 0;
  }
  ScaleTickFields f = FieldsOf(*this, which, k, v);
  f.scale.imageWidth = m_nImageWidth;
  f.scale.fit = which != 0 || m_nObjectType != kObjectGraph;
  const TickStep t = zu::engine::ChooseTickStep(f.scale, format, sizeof format);
  *f.major100 = t.major;
  *f.minor100 = t.minor;
  *f.labelDecimals = t.decimalsField;
  *f.format = format;
}

namespace {

// The tick step of one scale (of view axis k, which is in the view list); a scale without
// given spacings keeps the chosen ones.
void ComputeAndKeepTickStep(BaseGrph& g, int k, int which) {
  g.ComputeTickStep(k, which);
  // Reads the list without a range check, so k must be in it and name a valid data axis;
  // ComputeTickSteps tests both first.
  const int v = which == 1 || which == 2 ? static_cast<int>(g.m_naViewAxes.GetAt(k)) : 0;
  const ScaleTickFields f = FieldsOf(g, which, k, v);
  // Given spacings must survive, so they are not overwritten. Otherwise a stored 250 becomes a
  // spacing of 2.5.
  if (*f.manualTicks) return;
  *f.majorTick = *f.major100 / 100.0;
  *f.minorTick = *f.minor100 / 100.0;
}

}  // namespace

void BaseGrph::ComputeTickSteps() {
  // Cleared first because the log branches below bypass ComputeTickStep, which would otherwise set
  // the decimals.
  m_nXLabelDecimals = 0;
  m_nTXLabelDecimals = 0;
  m_nBandLabelDecimals = 0;
  if (!m_bPointXAxis) {
    if (m_bXAxisViewLog && m_nXTickEveryPoint)
      m_dXTickMajor100 = m_dXTickMinor100 = 100.0;
    else
      ComputeAndKeepTickStep(*this, 0, 0);
    if (m_bTXAxisInUse) {
      if (m_bTXAxisViewLog && m_nXTickEveryPoint)
        m_dTXTickMajor100 = m_dTXTickMinor100 = 100.0;
      else
        ComputeAndKeepTickStep(*this, 0, 3);
    }
    // Has to follow the calculation above, which would overwrite the fixed 100; the spacing
    // already kept in m_dXAxisMajorTick is not changed.
    if (m_nDateTimeMode) m_dXTickMajor100 = m_dXTickMinor100 = 100.0;
    // Called directly, since in ComputeAndKeepTickStep scale 4 would fall into the top X case of
    // FieldsOf.
    if (m_nAllowContourLines || m_nAllowContourColors) ComputeTickStep(0, 4);
  }
  const int views = std::min<int>(m_naViewAxes.GetSize(), kMaxAxes);
  for (int k = 0; k < views; ++k) {
    const int v = static_cast<int>(m_naViewAxes.GetAt(k));
    if (v < 0 || v >= kMaxAxes) continue;
    m_nYLabelDecimals[k] = 0;
    m_nRYLabelDecimals[k] = 0;
    // With m_nXTickEveryPoint set, a log Y scale keeps its earlier steps, whereas a log X scale is
    // given 100.
    if (!m_bYAxisViewLog[k] || !m_nXTickEveryPoint) ComputeAndKeepTickStep(*this, k, 1);
    if (m_bRYAxisInView[k] && (!m_bRYAxisViewLog[k] || !m_nXTickEveryPoint)) ComputeAndKeepTickStep(*this, k, 2);
  }
}

// Units select ever finer labels: 0 to 4 year, 5 to 6 month, 7 to 8 day, 9 to 12 hour, 13 to 16
// minutes, 17 to 20 seconds. A null pointer or another unit leaves `text` untouched.
void BaseGrph::FormatDateTickLabel(int unit, char* text, ZUDateTime* date) {
  if (!text || !date || unit < 0 || unit > 20) return;
  const std::string months = zu::resources::Text(62057);
  const std::string days = zu::resources::Text(62058);
  auto name3 = [](const std::string& table, int index) {
    // Names stand three characters each without separators, so index 2 takes characters 6 to 8. A
    // table too short yields an empty name.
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
    // The first of a month shows the month's name in place of the weekday.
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
      // Years count from 1900: 99 gives "99", but 105 gives "2005".
      out += std::to_string(yearField <= 99 ? yearField : yearField + 1900);
    }
  } else if (unit <= 8) {
    out = dayLabel();
  } else if (unit <= 12) {
    // A working day that starts at 9:30 gets its day label on the 9:30 tick, as midnight does.
    const bool dayStart = m_nDateTimeXAxis && hour == m_nDayStartHour && minute == m_nDayStartMinute;
    if (hour == 0 || dayStart) {
      out = dayLabel();
    } else if (m_nTimeFormat == 0) {
      // Hour 0 has already become a day label, so this sees 1 to 23: 12 stays 12 and 13 becomes 1,
      // both with the PM text.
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
      // On a date axis 13:05 turns into 1:05 with no AM or PM text; elsewhere the hour stays 13.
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
