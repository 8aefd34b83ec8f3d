// The data cursor of the graph engine: stepping it over present values, drawing it with
// R2_NOT straight onto the window, the prompt text of a value and of a plot position.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "engine/enginedate.h"
#include "platform/afx/afx.h"

namespace {

// Degrees in a radian. CursorLogicalPoint divides by it before taking cosine and sine, and
// GetPromptText multiplies by it after atan2, so both directions must keep sharing one factor.
constexpr double kDegrees = 57.295780181884766;
// Caps the search in MoveCursor. A subset search that wraps keeps coming back into the list, so
// without the cap it would never end when the point has no value in the graphed subsets.
constexpr int kSearchLimit = 29998;

// Entry i of a list, or 0 for a null list or an index outside it. That 0 cannot be told from a
// real entry 0; code that must notice a bad index uses ListEntry.
int ListAt(const NCUIntArray* list, int i) {
  if (!list || i < 0 || i >= list->GetSize()) return 0;
  return static_cast<int>(list->GetAt(i));
}

int ListSize(const NCUIntArray* list) { return list ? static_cast<int>(list->GetSize()) : 0; }

// Entry i of a list, or -1 outside it.
int ListEntry(const NCUIntArray* list, int i) {
  if (!list || i < 0 || i >= list->GetSize()) return -1;
  return static_cast<int>(list->GetAt(i));
}

}  // namespace

// Formats a value with the chart's number format, or without decimals if there is none, and cuts
// it to 15 characters. NaN and infinities are shown as 0.
std::string BaseGrph::PromptNumber(double value) {
  const char* format = m_szNumberFormat.IsEmpty() ? "%.0f" : static_cast<const char*>(m_szNumberFormat);
  char buf[512];
  if (!std::isfinite(value)) value = 0.0;
  // Magnitudes beyond what 15 characters can show are cut anyway; keep the work bounded.
  const int n = std::snprintf(buf, sizeof buf, format, std::clamp(value, -1e300, 1e300));
  // snprintf returns the length the full text would have had, which can exceed the buffer, or a
  // negative number on failure. Hence the limit of 511 characters and the empty text.
  std::string text(buf, n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
  if (text.size() > 15) text.resize(15);
  // LocalizeDecimalPoint edits the characters in place, so it gets a writable, terminated copy,
  // and the result is read back up to its terminator.
  std::vector<char> out(text.begin(), text.end());
  out.push_back('\0');
  LocalizeDecimalPoint(out.data());
  return std::string(out.data());
}

// Writes date, blank and time into text, which must have room for kPromptDateMax characters. An
// m_nIntlDate other than 0, 1 or 2 leaves the date part empty, so the text starts with the blank.
void BaseGrph::FormatDateTime(char* text, ZUDateTime* date) {
  int year = date->nYear;
  // Years above 99 count from 1900: 124 becomes 2024, while 99 stays 99.
  if (year > 99) year += 1900;
  std::string s;
  const std::string sep = m_szDateSep;
  auto num = [](int v) { return std::to_string(v); };
  switch (m_nIntlDate) {
    case 0: s = num(date->nMonth) + sep + num(date->nDay) + sep + num(year); break;
    case 1: s = num(date->nDay) + sep + num(date->nMonth) + sep + num(year); break;
    case 2: s = num(year) + sep + num(date->nMonth) + sep + num(date->nDay); break;
    default: break;
  }
  s += ' ';
  // The hour gets a leading zero only if the setting asks for it; the minute below is padded to
  // two digits regardless.
  if (m_nIntlTLZero && date->nHour >= 0 && date->nHour <= 9) s += '0';
  s += num(date->nHour);
  s += m_szTimeSep;
  char minute[16];
  std::snprintf(minute, sizeof minute, "%02d", date->nMinute);
  s += minute;
  if (s.size() > kPromptDateMax - 1) s.resize(kPromptDateMax - 1);
  std::memcpy(text, s.c_str(), s.size() + 1);
}

// Turns the cursor's list positions (m_nCursorPoint2, m_nCursorSubset2) into point and subset
// numbers and returns 0 if a value is present there, 1 if it is missing. The point number is
// stored even when the answer is 1, so calling this is not a mere query.
int BaseGrph::ResolveCursorCell() {
  const bool graph = m_nObjectType == kObjectGraph;
  const int p = graph ? m_nCursorPoint2 : ListAt(m_pPointsToGraph, m_nCursorPoint2);
  // Mode 5 keeps the mouse's x in the point member.
  if (m_nCursorMode != 5) m_nCursorPoint = p;
  auto present = [&](int s) {
    const long long c = CellIndex(s, p);
    // Missing values are marked by an exact null-data number, so the comparison is exact too. X is
    // checked only for objects other than a graph.
    if (YValueAt(c) == m_dNullDataValue) return false;
    return graph || XValueAt(c) != m_dNullDataValueX;
  };
  // These modes do not depend on the chosen subset: the first graphed subset with a value at the
  // point is taken, and the point counts as missing only when none has one.
  if (m_nCursorMode == 1 || m_nCursorMode == 4) {
    const int n = ListSize(m_pSubsetsToGraph);
    for (int j = 0; j < n; ++j) {
      const int s = ListAt(m_pSubsetsToGraph, j);
      if (!present(s)) continue;
      m_nCursorSubset2 = j;
      // Mode 4 keeps the mouse's y in the subset member.
      if (m_nCursorMode == 1) m_nCursorSubset = s;
      return 0;
    }
    return 1;
  }
  const int s = ListAt(m_pSubsetsToGraph, m_nCursorSubset2);
  if (m_nCursorMode != 5) m_nCursorSubset = s;
  return present(s) ? 0 : 1;
}

// Applies one cursor action in two stages: the position is moved and brought back into range,
// then, if the value there is missing, the search goes on in the direction of the move until
// ResolveCursorCell finds one.
void BaseGrph::MoveCursor(int action) {
  const bool graph = m_nObjectType == kObjectGraph;
  int page = m_nCursorPageStep;
  // A page is never longer than the number of points shown at once, when that number is set.
  if (graph && m_nPointsToGraphInUse != 0 && page > m_nPointsToGraphInUse) page = m_nPointsToGraphInUse;
  // A horizontal plot exchanges actions 0 to 5 with 6 to 11, so 2 becomes 8 and 8 becomes 2. This
  // has to come before both switches, as the move and the search direction must see the same
  // action.
  if (m_nHorizontal) {
    if (action >= 0 && action <= 5) action += 6;
    else if (action >= 6 && action <= 11) action -= 6;
  }
  const int startPoint = m_nCursorPoint2;
  const int startSubset = m_nCursorSubset2;
  const int lastSubset = ListSize(m_pSubsetsToGraph) - 1;
  switch (action) {
    case ZUCA_FIRSTPOINT: m_nCursorPoint2 = 0; break;
    case ZUCA_LASTPOINT: m_nCursorPoint2 = m_nPoints - 1; break;
    case ZUCA_NEXTPOINT: m_nCursorPoint2 += 1; break;
    case ZUCA_NEXTPAGE: m_nCursorPoint2 += page; break;
    case ZUCA_PREVPOINT: m_nCursorPoint2 -= 1; break;
    case ZUCA_PREVPAGE: m_nCursorPoint2 -= page; break;
    case ZUCA_FIRSTSUBSET: m_nCursorSubset2 = 0; break;
    case ZUCA_LASTSUBSET: m_nCursorSubset2 = std::max(0, lastSubset); break;
    case ZUCA_NEXTSUBSET: m_nCursorSubset2 += 1; break;
    case ZUCA_NEXTFIVESUBSETS: m_nCursorSubset2 += 5; break;
    case ZUCA_PREVSUBSET: m_nCursorSubset2 -= 1; break;
    case ZUCA_PREVFIVESUBSETS: m_nCursorSubset2 -= 5; break;
    default: break;
  }
  // Points stop at the ends instead of wrapping. The inner max keeps the upper bound at 0 when
  // there are no points, since std::clamp needs its bounds in order.
  m_nCursorPoint2 = std::clamp(m_nCursorPoint2, 0, std::max(0, m_nPoints - 1));
  const bool wraps = m_nCursorMode >= 1 && m_nCursorMode <= 3;
  // Passing either end of the subset list lands on the opposite end, not on a remainder. With
  // three subsets, five forward from index 1 gives 6, which becomes 0; one back from 0 gives -1,
  // which becomes 2.
  auto wrap = [&] {
    if (!wraps) return;
    if (m_nCursorSubset2 < 0) m_nCursorSubset2 = std::max(0, lastSubset);
    else if (m_nCursorSubset2 > lastSubset) m_nCursorSubset2 = 0;
  };
  wrap();
  // Search direction: moves to the first or a later entry look forward, moves to the last or an
  // earlier one look backward. So a jump to a last point with no value settles on the nearest
  // present one before it.
  int dp = 0, ds = 0;
  switch (action) {
    case ZUCA_FIRSTPOINT:
    case ZUCA_NEXTPOINT:
    case ZUCA_NEXTPAGE: dp = 1; break;
    case ZUCA_LASTPOINT:
    case ZUCA_PREVPOINT:
    case ZUCA_PREVPAGE: dp = -1; break;
    case ZUCA_FIRSTSUBSET:
    case ZUCA_NEXTSUBSET:
    case ZUCA_NEXTFIVESUBSETS: ds = 1; break;
    case ZUCA_LASTSUBSET:
    case ZUCA_PREVSUBSET:
    case ZUCA_PREVFIVESUBSETS: ds = -1; break;
    default: break;
  }
  const int pointLimit = graph ? m_nPoints - 1 : ListSize(m_pPointsToGraph) - 1;
  int count = 0;
  while (ResolveCursorCell() != 0) {
    // An action outside the switch has no direction, so the cell is resolved once and the position
    // stays, missing or not.
    if (dp == 0 && ds == 0) break;
    m_nCursorPoint2 += dp;
    m_nCursorSubset2 += ds;
    wrap();
    ++count;
    if (count > kSearchLimit) {
      // Every value in reach is missing: back to where the move started, subset included.
      m_nCursorPoint2 = startPoint;
      m_nCursorSubset2 = startSubset;
      break;
    }
    // The search ran off the points without finding a value: the point returns to where the move
    // began, so the cursor appears to stay put.
    if (m_nCursorPoint2 < 0 || m_nCursorPoint2 > pointLimit) {
      m_nCursorPoint2 = startPoint;
      break;
    }
  }
}

// Publishes the cursor's new position to the host and takes back any change the host makes to it.
// With pointByNumber, m_nCursorPoint2 is itself a point number; otherwise it is a position in the
// list of graphed points.
void BaseGrph::TakeCursorStep(bool pointByNumber) {
  const int mode = m_nCursorMode;
  const bool mouse = m_nMouseCursorControl != 0;
  auto pointAt = [&](int i) {
    if (!pointByNumber) return ListEntry(m_pPointsToGraph, i);
    return i >= 0 && i < m_nPoints ? i : -1;
  };
  // In mode 5 the point and subset members carry the mouse's x and y in pixels, so no list lookup
  // may touch them.
  if (mode == 5) {
    if (mouse) {
      m_nCursorPoint = m_ptLastMouseMove.x;
      m_nCursorSubset = m_ptLastMouseMove.y;
    }
  } else {
    if (pointByNumber) {
      m_nCursorPoint = m_nCursorPoint2;
    } else {
      // A position outside the list leaves the previous point number in place.
      const int p = pointAt(m_nCursorPoint2);
      if (p >= 0) m_nCursorPoint = p;
    }
    if (mode >= 1 && mode <= 3) {
      const int s = ListEntry(m_pSubsetsToGraph, m_nCursorSubset2);
      if (s >= 0) m_nCursorSubset = s;
    } else if (mode == 4 && mouse) {
      m_nCursorSubset = m_ptLastMouseMove.y;
    }
  }

  // The positions are remembered so that a change made by the host during the notification can be
  // recognised, and undone if it is out of range.
  const int subset2 = m_nCursorSubset2;
  const int point2 = m_nCursorPoint2;
  // The flag is up exactly while the host handles the step. Members are used again after Notify
  // returns, so the object has to outlive this call, unlike the last notification in DrawCursor.
  m_bCursorStepping = 1;
  Notify(ZUWN_CURSORSTEPPED);
  // A new subset position from the host counts only below mode 4, because from there on the subset
  // member holds a mouse coordinate. An invalid position is replaced by the remembered one.
  if (mode < 4 && m_nCursorSubset2 != subset2) {
    const int s = ListEntry(m_pSubsetsToGraph, m_nCursorSubset2);
    if (s >= 0) m_nCursorSubset = s;
    else m_nCursorSubset2 = subset2;
  }
  // The point may still be changed in mode 4, where only y comes from the mouse; mode 5 is left
  // out because its x does too.
  if (mode < 5 && m_nCursorPoint2 != point2) {
    const int p = pointAt(m_nCursorPoint2);
    if (p >= 0) m_nCursorPoint = p;
    else m_nCursorPoint2 = point2;
  }
  m_bCursorStepping = 0;
}

namespace {

// The scale the cursor's value is placed on.
struct CursorScale {
  // Limits are in scale units, so on a log axis they are exponents. The units are the logical
  // distance covered by one scale unit, and a sign of -1 marks an inverted axis, whose values are
  // negated for the prompt.
  double xMin = 0.0, xMax = 0.0, xUnits = 0.0;
  int xLog = 0;
  double xSign = 1.0;
  double yMin = 0.0, yMax = 0.0, yUnits = 0.0;
  int yLog = 0;
  double ySign = 1.0;
  // Index of the view axis holding the subset, -1 while none is known.
  int k = -1;
  bool topX = false;
};

// Besides NaN and infinity this refuses magnitudes from 2.0e9 up, just under the largest 32-bit
// int (2147483647), because positions are later converted to int.
bool Finite(double v) { return std::isfinite(v) && std::fabs(v) < 2.0e9; }

// Maps a value to scale units: 1000 becomes 3 on a log axis. Zero and negative values become NaN
// there, which fails the range tests in CursorInView and the Finite test in CursorLogicalPoint.
double OnScale(double v, int log) { return log ? (v > 0.0 ? std::log10(v) : NAN) : v; }

// The scale of the cursor subset s: the top or bottom X axis it is graphed on, the view axis
// holding it (mode 4: the first) and its left or right Y axis.
CursorScale ScaleOfCursor(const BaseGrph& g, int mode, int s) {
  CursorScale sc;
  if (mode < 1 || mode > 4) return sc;
  const bool polar = g.m_nObjectType == kObjectPGraph;
  sc.topX = g.m_naTXAxisSubsets.Contains(static_cast<UINT>(s)) != 0;
  if (sc.topX) {
    sc.xMin = g.m_dTXAxisViewMin, sc.xMax = g.m_dTXAxisViewMax, sc.xUnits = g.m_dTXAxisUnits, sc.xLog = g.m_bTXAxisViewLog;
    sc.xSign = g.m_nTXAxisInvert ? -1.0 : 1.0;
  } else {
    sc.xMin = g.m_dXAxisViewMin, sc.xMax = g.m_dXAxisViewMax, sc.xUnits = g.m_dXAxisUnits, sc.xLog = g.m_bXAxisViewLog;
    sc.xSign = g.m_nXAxisInvert ? -1.0 : 1.0;
  }
  const int views = g.ViewAxisCount();
  for (int k = 0; k < views && sc.k < 0; ++k)
    if (g.m_naAxisGraphedSubsets[k].Contains(static_cast<UINT>(s))) sc.k = k;
  if (mode == 4 && sc.k < 0) sc.k = 0;
  if (sc.k < 0) return sc;
  // Two indexes are in play from here: view limits, units and log flags go by view axis sc.k,
  // while subset membership and inversion go by data axis a. Mixing them up reads another axis's
  // settings.
  const int a = g.ViewAxisData(sc.k);
  if (g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s))) {
    sc.yMin = g.m_dRYAxisViewMin[sc.k], sc.yMax = g.m_dRYAxisViewMax[sc.k], sc.yUnits = g.m_dRYAxisUnits[sc.k];
    sc.yLog = g.m_bRYAxisViewLog[sc.k];
    sc.ySign = g.m_nRYAxisInvert[a] ? -1.0 : 1.0;
    if (polar) sc.xUnits = g.m_dTXAxisUnits;
  } else {
    sc.yMin = g.m_dYAxisViewMin[sc.k], sc.yMax = g.m_dYAxisViewMax[sc.k], sc.yUnits = g.m_dYAxisUnits[sc.k];
    sc.yLog = g.m_bYAxisViewLog[sc.k];
    sc.ySign = g.m_nYAxisInvert[a] ? -1.0 : 1.0;
  }
  return sc;
}

// The X and Y values of the cursor cell; in mode 4 Y is the mouse's y, in mode 5 both are the
// mouse's pixels.
void CursorValues(const BaseGrph& g, int mode, double* xv, double* yv) {
  if (mode < 1 || mode > 4) {
    *xv = g.m_nCursorPoint;
    *yv = g.m_nCursorSubset;
    return;
  }
  // Mode 4 keeps a pixel in the subset member, so the X value is read from subset 0 instead.
  const long long cell = g.CellIndex(mode == 4 ? 0 : g.m_nCursorSubset, g.m_nCursorPoint);
  // X has three sources: the cell's own X for other objects, the X stored at the point number for
  // a graph with dates, and otherwise a count from the first graphed point. If the list starts at
  // 10, position 12 gives 3.
  if (g.m_nObjectType != kObjectGraph) *xv = g.XValueAt(cell);
  else if (g.m_nDateTimeMode) *xv = g.XValueAt(g.m_nCursorPoint);
  else *xv = g.m_nCursorPoint2 - ListAt(g.m_pPointsToGraph, 0) + 1;
  *yv = mode == 4 ? g.m_nCursorSubset : g.YValueAt(cell);
}

// Whether the cursor is drawn at all: not when only erasing (draw mode 2), not over a table
// shown alone, not without an axis, and a cross or box only inside the axes' view.
bool CursorInView(const BaseGrph& g, int mode, int drawMode, const CursorScale& sc, double xv, double yv) {
  bool drawn = drawMode != 2;
  // Polar objects and mode 5 skip the axis tests; CursorLogicalPoint checks a polar position
  // against the plot itself.
  if (g.m_nObjectType == kObjectPGraph || mode < 1 || mode > 4) return drawn;
  drawn = drawn && g.m_nGraphAndTableInUse != 1 && (mode == 1 || mode == 4 || sc.k >= 0);
  // Both limits belong to the view. A NaN from OnScale fails these comparisons, so a non-positive
  // value on a log axis hides the cross or box.
  if (drawn && (mode == 2 || mode == 3)) {
    const double x = OnScale(xv, sc.xLog), y = OnScale(yv, sc.yLog);
    drawn = x >= sc.xMin && x <= sc.xMax && y >= sc.yMin && y <= sc.yMax;
  }
  return drawn;
}

// The prompt of modes 1 to 3: X (a date and time on serial dates, but for a top-X subset),
// the list separator and Y as the prompt style asks, then blanks over what was there.
std::string CursorPromptText(BaseGrph& g, const CursorScale& sc) {
  std::string text;
  // Style 1 shows X, 2 shows Y and 3 shows both. The values come from m_dCursorX and m_dCursorY,
  // which DrawCursor must set before calling this.
  const int style = g.m_nCursorPromptStyle;
  if (style == 1 || style == 3) {
    if (g.m_nDateTimeMode && !sc.topX) {
      ZUDateTime date{};
      zu::engine::DecipherSerial(g.m_dCursorX, &date, g.m_nDateTimeMode);
      char when[kPromptDateMax];
      g.FormatDateTime(when, &date);
      text = when;
    } else {
      text = g.PromptNumber(g.m_dCursorX);
    }
  }
  if (style == 3) text += g.m_szListSep;
  if (style == 2 || style == 3) text += g.PromptNumber(g.m_dCursorY);
  // The prompt is drawn with an opaque background, so the trailing blanks paint over the tail of a
  // longer earlier prompt.
  text += "        ";
  return text;
}

// The cursor value's logical position: polar or Smith for a PGraph, else on the axes (Y only
// for a cross or box). FALSE when it has none inside the plot.
bool CursorLogicalPoint(const BaseGrph& g, int mode, const CursorScale& sc, double xv, double yv, double* px,
                        double* py) {
  const CRect& plot = g.m_rectGraphArea;
  double x = 0.0, y = 0.0;
  bool placed = true;
  if (g.m_nObjectType == kObjectPGraph && mode >= 1 && mode <= 4) {
    const CRect& P = g.m_rectPolar;
    // The centre of the polar rectangle. In this branch m_dYAxisUnits[0] scales horizontally and
    // m_dXAxisUnits vertically, so the circle may be drawn as an ellipse.
    const double cx = static_cast<float>(P.left + P.right) / 2.0f;
    const double cy = static_cast<float>(P.top + P.bottom) / 2.0f;
    const double r = OnScale(yv, sc.yLog) - sc.yMin;
    if (g.m_nPGraphMode == 1) {
      // On the unit Smith chart, f is the radius of the circle of constant xv and m that of the
      // circle of constant r. The two meet at the chart's right end and at the wanted point. For
      // xv 1 and r 1: f is 0.5, m is 1, and a and b come out as 0.8 and 0.4.
      const double f = 1.0 / (xv + 1.0);
      // For r equal to 0 the second circle is a straight line, so a huge radius stands in for an
      // infinite one and the point lands on the horizontal axis.
      const double m = r == 0.0 ? 1000000000.0 : 1.0 / r;
      double phi = 2.0 * std::atan2(m, f);
      double a = 0.0;
      // Angles beyond a right angle are folded back. As cos(pi - phi) is -cos(phi) and the sine is
      // unchanged, both branches yield the same distance a.
      if (phi > 1.5707963f) {
        phi = 3.1415925f - phi;
        a = f + f * std::cos(phi);
      } else {
        a = f - f * std::cos(phi);
      }
      const double b = f * std::sin(phi);
      // Distance a is measured leftward from the chart's right end, and b upward from the centre
      // line, against the downward logical y.
      x = P.right - g.m_dYAxisUnits[0] * a;
      y = cy - g.m_dXAxisUnits * b;
    } else {
      const double offset = g.m_nDataMarkerStyle;
      // The angle runs counterclockwise from the offset, or clockwise when inverted. With an
      // offset of 90, value 0 points up in both cases, while value 90 points left normally and
      // right when inverted. GetPromptText undoes exactly this.
      const double theta = g.m_nXAxisInvert ? -(xv - offset) / kDegrees : (xv + offset) / kDegrees;
      x = std::cos(theta) * r * g.m_dYAxisUnits[0] + cx;
      y = cy - std::sin(theta) * r * g.m_dXAxisUnits;
    }
    placed = Finite(x) && Finite(y) && x >= plot.left && x < plot.right && y >= plot.top && y < plot.bottom;
  } else if (mode >= 1 && mode <= 4) {
    // With a view minimum of 0, 400 units and a plot starting at 500, value 5 lands at 2500. Y
    // below is measured up from the bottom of the subset's own axis area.
    x = sc.xUnits * (OnScale(xv, sc.xLog) - sc.xMin) + plot.left;
    if (mode <= 3 && sc.k >= 0) y = g.m_rectAxisArea[sc.k].bottom - sc.yUnits * (OnScale(yv, sc.yLog) - sc.yMin);
    // Modes 1 and 4 need only x: mode 1 draws no horizontal line and mode 4 takes its y from the
    // mouse.
    placed = Finite(x) && (mode == 1 || mode == 4 || Finite(y));
  }
  *px = x;
  *py = y;
  return placed;
}

}  // namespace

// Draws the cursor purely from the stored pixel members. Under R2_NOT a second call with the same
// members restores the pixels, so those members must not change between drawing and erasing.
void BaseGrph::DrawCursorShape(CDC* dc) {
  const int mode = m_nCursorMode;
  if (mode == 3) {
    dc->Rectangle(m_nCursorLineLeft, m_nCursorLineTop, m_nCursorLineRight, m_nCursorLineBottom);
    return;
  }
  if (mode == 1 || mode == 2 || mode == 4 || mode == 5) {
    dc->MoveTo(m_nCursorPixelX, m_nCursorLineTop);
    dc->LineTo(m_nCursorPixelX, m_nCursorLineBottom);
  }
  if (mode == 2 || mode == 4 || mode == 5) {
    dc->MoveTo(m_nCursorLineLeft, m_nCursorPixelY);
    dc->LineTo(m_nCursorLineRight, m_nCursorPixelY);
  }
}

void BaseGrph::DrawPromptText(CDC* dc, const char* text) {
  CFont font;
  // The font follows the system's menu height: a 20 pixel menu bar gives a height of 13.
  const int height = static_cast<int>(::GetSystemMetrics(SM_CYMENU) / 1.5);
  font.CreateFont(height, 0, 0, 0, 0, 0, 0, 0, static_cast<BYTE>(m_nCharSet), 2, 1, 2, 16,
                  static_cast<const char*>(m_szLabelFontInUse));
  CFont* old = dc->SelectObject(&font);
  const UINT oldAlign = dc->SetTextAlign(TA_TOP | TA_LEFT);
  // Text is not subject to the R2_NOT drawing mode, so the prompt is painted over rather than
  // inverted away; the opaque background is what replaces the old one.
  const int oldMode = dc->SetBkMode(OPAQUE);
  const COLORREF oldText = dc->SetTextColor(m_crDeskForeColorInUse);
  const COLORREF oldBack = dc->SetBkColor(m_crDeskBackColorInUse);
  dc->TextOut(6, 3, text, static_cast<int>(std::strlen(text)));
  dc->SetBkColor(oldBack);
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
  dc->SetTextAlign(oldAlign);
  // The font has to leave the device context before it is deleted, since GDI objects must not be
  // deleted while selected.
  dc->SelectObject(old);
  font.DeleteObject();
}

// Erases the old cursor and draws the new one with its prompt. Draw mode 0 draws without erasing,
// 1 erases, draws and reports a move, 2 only erases. The order is fixed: erase with the old pixel
// members, compute new ones, draw, release the context, then report.
void BaseGrph::DrawCursor(HDC hdc, int drawMode) {
  const bool graph = m_nObjectType == kObjectGraph;
  const int mode = m_nCursorMode;
  HWND view = ViewWnd();
  HDC dcHandle = hdc;
  bool owned = false;
  // Without a context from the caller the view's own is fetched, and only that one is released in
  // finish.
  if (!dcHandle && view && ::IsWindow(view)) {
    dcHandle = ::GetDC(view);
    owned = dcHandle != 0;
  }
  auto report = [&] {
    if (drawMode != 1) return;
    // The host hears of a move only when the point or subset differs from the last one reported.
    // The new pair is stored before Notify, as nothing may be touched after it.
    if (m_nCursorSubset == m_nCursorNotifiedSubset && m_nCursorPoint == m_nCursorNotifiedPoint) return;
    m_nCursorNotifiedSubset = m_nCursorSubset;
    m_nCursorNotifiedPoint = m_nCursorPoint;
    Notify(ZUWN_CURSORMOVED);  // last: the host may destroy the chart in its handler
  };
  // The numbers are derived afresh from the list positions, except where a mode stores mouse
  // pixels in them.
  if (mode != 0) {
    if (mode != 4 && mode != 5) m_nCursorSubset = ListAt(m_pSubsetsToGraph, m_nCursorSubset2);
    if (mode != 5) m_nCursorPoint = graph ? m_nCursorPoint2 : ListAt(m_pPointsToGraph, m_nCursorPoint2);
  }
  if (!dcHandle) {
    // Nothing can be drawn without a context, yet the host is still told of the move.
    m_bCursorShown = 0;
    report();
    return;
  }
  CDC dc;
  dc.Attach(dcHandle);
  const int saved = dc.SaveDC();
  // The cursor members are pixels, so the context must count in pixels. RestoreDC in finish puts
  // back this and the other settings changed below.
  dc.SetMapMode(MM_TEXT);

  const CursorScale sc = ScaleOfCursor(*this, mode, mode == 4 ? 0 : m_nCursorSubset);
  dc.SetROP2(R2_NOT);
  dc.SetBkMode(OPAQUE);
  dc.SetTextColor(m_crDeskForeColorInUse);
  dc.SetBkColor(m_crDeskBackColorInUse);
  auto finish = [&] {
    dc.RestoreDC(saved);
    dc.Detach();
    if (owned) ::ReleaseDC(view, dcHandle);
  };
  // This must precede the code that recomputes the pixel members, or the inversion would hit the
  // new place and leave the old cursor on the window.
  if (mode != 0 && drawMode >= 1 && m_bCursorShown) DrawCursorShape(&dc);
  m_bCursorShown = 0;
  // While a rubber band is active the cursor stays erased; with draw mode 0 the band is drawn in
  // its stead.
  if (m_bRubberBand || mode == 0) {
    if (m_bRubberBand && drawMode == 0) DrawRubberBand(dcHandle);
    finish();
    return;
  }

  double xv = 0.0, yv = 0.0;
  CursorValues(*this, mode, &xv, &yv);
  if (!CursorInView(*this, mode, drawMode, sc, xv, yv)) {
    finish();
    report();
    return;
  }
  if (mode >= 1 && mode <= 3) {
    // A graph without dates shows the point counted from 1, so position 4 reads 5. Other values
    // are negated if their axis is inverted.
    m_dCursorX = graph && !m_nDateTimeMode ? m_nCursorPoint2 + 1.0 : sc.xSign * xv;
    m_dCursorY = sc.ySign * yv;
    // The prompt comes before the placement test, so it is updated even when the value has no
    // position to draw at.
    if (m_nCursorPromptStyle != 0) DrawPromptText(&dc, CursorPromptText(*this, sc).c_str());
  }
  double x = 0.0, y = 0.0;
  if (!CursorLogicalPoint(*this, mode, sc, xv, yv, &x, &y)) {
    finish();
    report();
    return;
  }

  RECT cr{};
  if (view && ::IsWindow(view)) ::GetClientRect(view, &cr);
  const CRect pp = LogicalToClient(m_rectGraphArea, cr);
  if (mode == 3) {
    // Logical coordinates span 0 to 5000 across the client area: 2500 in a window 800 pixels wide
    // is pixel 400.
    m_nCursorPixelX = static_cast<int>(x / 5000.0 * cr.right);
    m_nCursorPixelY = static_cast<int>(y / 5000.0 * cr.bottom);
    // Rectangle leaves out its right and bottom edges, so -5 and +6 give an 11 pixel box centred
    // on the value.
    m_nCursorLineLeft = m_nCursorPixelX - 5;
    m_nCursorLineRight = m_nCursorPixelX + 6;
    m_nCursorLineTop = m_nCursorPixelY - 5;
    m_nCursorLineBottom = m_nCursorPixelY + 6;
  } else {
    m_nCursorPixelX = mode == 5 ? static_cast<int>(xv) : static_cast<int>(x / 5000.0 * cr.right);
    m_nCursorPixelY = (mode == 4 || mode == 5) ? static_cast<int>(yv) : static_cast<int>(y / 5000.0 * cr.bottom);
    // The lines of a cross run the full height and width of the plot.
    m_nCursorLineTop = pp.top;
    m_nCursorLineBottom = pp.bottom;
    m_nCursorLineLeft = pp.left;
    m_nCursorLineRight = pp.right;
    // Keeps the lines on the plot, also for mouse positions outside it. The max guards std::clamp
    // against reversed bounds when the plot's rectangle is inverted.
    m_nCursorPixelX = std::clamp(m_nCursorPixelX, pp.left, std::max(pp.left, pp.right));
    m_nCursorPixelY = std::clamp(m_nCursorPixelY, pp.top, std::max(pp.top, pp.bottom));
  }
  // Tells the next call that a shape is on the window and has to be inverted away first.
  m_bCursorShown = 1;
  DrawCursorShape(&dc);
  finish();
  report();
}

// Builds the prompt for a window position: the stored values if a data point is hit, otherwise the
// values read back from the scales. The buffer must hold kPromptTextMax characters; if it is
// given, it is left empty whenever FALSE is returned.
BOOL BaseGrph::GetPromptText(CPoint* point, char* text) {
  if (!text) return FALSE;
  text[0] = '\0';
  RECT cr{};
  if (!point || !ViewClientRect(&cr)) return FALSE;
  ClearLastHotSpotKind();
  // The hit test supplies the hot spot kind and, for a data point, the subset and point read from
  // m_hsLast below, so it has to run first.
  HitTestHotSpot(point->x, point->y);
  // Pixels become logical units of 0 to 5000, the reverse of DrawCursor: pixel 400 of 800 is 2500.
  const int lx = static_cast<int>(static_cast<float>(point->x) * 5000.0f / static_cast<float>(cr.right));
  const int ly = static_cast<int>(static_cast<float>(point->y) * 5000.0f / static_cast<float>(cr.bottom));
  const int kind = m_nHotSpotType;
  if (kind == ZUHS_GRAPHANNOTATION || kind == ZUHS_VERTLINEANNOTATION || kind == ZUHS_HORZLINEANNOTATION) return FALSE;
  const CRect& plot = m_rectGraphArea;
  if (!(lx >= plot.left && lx < plot.right && ly >= plot.top && ly < plot.bottom)) return FALSE;
  const int style = m_nCursorPromptStyle;
  const bool xPart = style == 1 || style == 3;
  const bool yPart = style == 2 || style == 3;
  std::string out;
  auto dateText = [&](double serial) {
    ZUDateTime date{};
    zu::engine::DecipherSerial(serial, &date, m_nDateTimeMode);
    char when[kPromptDateMax];
    FormatDateTime(when, &date);
    return std::string(when);
  };
  // Reverses OnScale: 3 on a log axis becomes 1000.
  auto logBack = [](double v, int log) { return log ? std::pow(10.0, v) : v; };
  if (kind == ZUHS_DATAPOINT) {
    const int s = m_hsLast.nData1, p = m_hsLast.nData2;
    int k = 0;
    for (int i = 0; i < ViewAxisCount(); ++i)
      if (m_naAxisGraphedSubsets[i].Contains(static_cast<UINT>(s))) {
        k = i;
        break;
      }
    // Right-axis membership and inversion are kept per data axis, not per view axis, hence the
    // translation.
    const int g = ViewAxisData(k);
    const long long cell = CellIndex(s, p);
    if (xPart) {
      double xv = m_bPointXAxis ? p : XValueAt(cell);
      if (m_naTXAxisSubsets.Contains(static_cast<UINT>(s))) {
        if (m_nTXAxisInvert) xv = -xv;
        out += PromptNumber(xv);
      } else if (m_nDateTimeMode) {
        out += dateText(m_nObjectType == kObjectGraph ? XValueAt(p) : xv);
      } else {
        if (m_nXAxisInvert) xv = -xv;
        // Points are numbered from 0 but shown from 1. The step follows the sign change, so it is
        // not negated with the value.
        if (m_bPointXAxis) xv += 1.0;
        out += PromptNumber(xv);
      }
    }
    if (style == 3) out += m_szListSep;
    if (yPart) {
      double yv = YValueAt(cell);
      const bool right = m_naRYAxisSubsets[g].Contains(static_cast<UINT>(s)) != 0;
      if (right ? m_nRYAxisInvert[g] : m_nYAxisInvert[g]) yv = -yv;
      out += PromptNumber(yv);
    }
  } else if (m_nObjectType == kObjectPGraph) {
    const float cx = static_cast<float>(m_rectPolar.left + m_rectPolar.right) / 2.0f;
    const float cy = static_cast<float>(m_rectPolar.top + m_rectPolar.bottom) / 2.0f;
    const float hw = static_cast<float>(m_rectPolar.Width()) / 2.0f;
    const float hh = static_cast<float>(m_rectPolar.Height()) / 2.0f;
    const float dx = static_cast<float>(lx) - cx, dy = cy - static_cast<float>(ly);
    double first = 0.0, second = 0.0;
    if (m_nPGraphMode == 1) {
      // Reverses the Smith placement: with u and v as distances from the centre, 0.2 and 0.4 give
      // d 0.8 and both values 1. At the right end d is 0, and the finite test further down turns
      // the result away.
      const double u = dx / m_dYAxisUnits[0], v = dy / m_dXAxisUnits;
      const double d = (1.0 - u) * (1.0 - u) + v * v;
      first = (1.0 - u * u - v * v) / d;
      second = 2.0 * v / d;
    } else {
      double angle = 0.0;
      const double offset = m_nDataMarkerStyle;
      if (!m_nXAxisInvert) {
        // Multiplying by the opposite half size removes the stretch of an elliptical plot, so the
        // angle is that of the undistorted circle.
        angle = std::atan2(static_cast<double>(dy) * hw, static_cast<double>(dx) * hh) * kDegrees;
        if (angle < 0.0) angle += 360.0;
        angle -= offset;
      } else {
        angle = std::atan2(-static_cast<double>(dy) * hw, static_cast<double>(dx) * hh) * kDegrees;
        if (angle < 0.0) angle += 360.0;
        angle += offset;
      }
      // Taking off or adding the offset can leave the 0 to 360 range again. With an offset of 90 a
      // point due right gives -90, shown as 270.
      if (angle < 0.0) angle += 360.0;
      if (angle >= 360.0) angle -= 360.0;
      first = angle;
      const double a = dx / m_dYAxisUnits[0], b = dy / m_dXAxisUnits;
      // The distance from the centre starts at the view minimum, so that is added back.
      second = std::sqrt(a * a + b * b) + m_dYAxisViewMin[0];
    }
    if (!std::isfinite(first) || !std::isfinite(second)) return FALSE;
    if (xPart) out += PromptNumber(first);
    if (style == 3) out += m_szListSep;
    if (yPart) out += PromptNumber(second);
  } else {
    double xv = 0.0;
    // The bottom axis decides X when it is in use; the top axis serves only in its absence.
    if (m_bXAxisInUse) {
      xv = logBack((lx - plot.left) / m_dXAxisUnits + m_dXAxisViewMin, m_bXAxisViewLog);
    } else {
      xv = logBack((lx - plot.left) / m_dTXAxisUnits + m_dTXAxisViewMin, m_bTXAxisViewLog);
    }
    const int i = AxisBandAt(ly, 0);
    const int g = ViewAxisData(i);
    double yv = 0.0;
    // The left axis is preferred, and the right one is read only if the left is not in view. The
    // same choice governs units, minimum, log flag and inversion.
    const bool left = m_bYAxisInView[i] != 0;
    const double units = left ? m_dYAxisUnits[i] : m_dRYAxisUnits[i];
    const double vmin = left ? m_dYAxisViewMin[i] : m_dRYAxisViewMin[i];
    if (m_nHorizontal) yv = -(plot.left - lx) / (left ? m_dYAxisUnits[0] : m_dRYAxisUnits[0]) + vmin;
    else yv = -(ly - m_rectAxisArea[i].bottom) / units + vmin;
    yv = logBack(yv, left ? m_bYAxisViewLog[i] : m_bRYAxisViewLog[i]);
    if (!std::isfinite(xv) || !std::isfinite(yv)) return FALSE;
    if (xPart) {
      if (m_nDateTimeMode && m_bXAxisInUse) out += dateText(xv);
      else out += PromptNumber((m_bXAxisInUse ? m_nXAxisInvert : m_nTXAxisInvert) ? -xv : xv);
    }
    if (style == 3) out += m_szListSep;
    if (yPart) out += PromptNumber((left ? m_nYAxisInvert[g] : m_nRYAxisInvert[g]) ? -yv : yv);
    const int method = m_nPlottingMethodInUse[0];
    // These two plotting methods add a third value: the Z of the cell picked by the first subset
    // whose first Y reaches yv, and within it the first point whose X reaches xv. With first Ys of
    // 0, 10 and 20, a yv of 12 picks the third subset.
    if (method == 23 || method == 24) {
      int j = 0;
      for (int t = 0; t < m_nSubsets; ++t)
        if (YValueAt(CellIndex(t, 0)) >= yv) {
          j = t;
          break;
        }
      int h = 0;
      for (int q = 0; q < m_nPoints; ++q)
        if (XValueAt(CellIndex(j, q)) >= xv) {
          h = q;
          break;
        }
      out += m_szListSep;
      const long long zc = CellIndex(j, h);
      // The cell index is 64 bits wide while GetAt is given an int, so an index outside that range
      // yields 0 instead of being narrowed.
      out += PromptNumber(zc >= 0 && zc <= INT32_MAX ? m_faZData.GetAt(static_cast<int>(zc)) : 0.0);
    }
  }
  // One character is kept free for the terminator copied along with the text.
  if (out.size() > kPromptTextMax - 1) out.resize(kPromptTextMax - 1);
  std::memcpy(text, out.c_str(), out.size() + 1);
  return TRUE;
}
