// BaseGrph: the linear X axes and the linear and logarithmic Y axes with their ticks, grid
// lines, tick labels, hot spots and the separators between stacked bands.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/BaseGrph.h"
#include "engine/axistext.h"
#include "platform/afx/dc.h"
#include "platform/kernel/saturate.h"

namespace {

using zu::kernel::TruncFinite;

// Modes 0 and 2 give an axis its outer ticks and tick labels. Modes 1 and 3 still draw the part
// inside the plot, while negative modes and modes from 4 up are turned away earlier by DrawXAxis
// and PrepareYAxis.
bool ShowsLabels(int mode) { return mode == 0 || mode == 2; }

// A font or pen selected for the life of the object; the previous one is put back first. The
// previous one is kept by its handle: the framework's wrapper of a handle deleted meanwhile
// may itself be gone by then.
template <class Object>
class Selected {
 public:
  // Declare the pen or font before its Selected object: locals are destroyed in reverse order, so
  // the object is out of the DC before it is deleted. A failed selection returns null and leaves
  // m_old at 0, and the destructor then restores nothing.
  Selected(CDC* dc, Object* object) : m_dc(dc) {
    Object* old = dc->SelectObject(object);
    m_old = old ? old->m_hObject : 0;
  }
  ~Selected() {
    if (m_old) m_dc->SelectObject(m_old);
  }
  // Two copies would each put the old object back, the second perhaps after something else had
  // been selected, so copying is ruled out.
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  CDC* m_dc;
  HGDIOBJ m_old = 0;
};

// Tells whether a tick falls on a multiple of the major step, with 3% of a step allowed for
// rounding. With a major step of 5 (major100 500), value100 1500 gives r = 3 and is major, 1600
// gives 3.2 and is not. The test at 0.97 catches values just short of a multiple, such as 2.99.
// Without a positive major step each tick counts as major.
bool MajorTick(double value100, double major100) {
  if (!(major100 > 0.0)) return true;
  const double r = value100 / major100;
  const double d = std::fabs(r - std::trunc(r));
  return d >= 0.97 || d <= 0.03;
}

// Ticks of an axis walk from a first tick by a fixed step. The walk never takes more ticks
// than the axis has logical units, and minor ticks denser than one per unit are dropped,
// whatever spacing was asked for.
struct TickWalk {
  double first100 = 0;  // value of the first tick, times 100
  double step100 = 0;   // value step, times 100
  double unitsPerStep = 0;
  int limit = 0;
};

// Chooses the step and the first tick at or after min. With min 12, a step of 5 and 2 units per
// value, q is 2.4 and f 0.4, so first drops to 10 and then moves up to 15; the offset is (15 - 12)
// * 2 = 6 units and a step is 10 units. With wholeNumbers the walk starts at min itself and the
// offset is 0.
TickWalk PlanTicks(double min, double minor100, double major100, double units, int length, bool wholeNumbers,
                   float* offset) {
  TickWalk w;
  double step100 = minor100;
  // The step falls back from minor to major to 100 (a step of 1 in values), so that the divisions
  // by step below never meet zero, NaN or infinity.
  if (!(step100 > 0.0) || !std::isfinite(step100)) step100 = major100;
  if (!(step100 > 0.0) || !std::isfinite(step100)) step100 = 100.0;
  // The absolute value lets the density test work for a reversed scale too, where units is
  // negative.
  if (std::fabs(step100 / 100.0 * units) < 1.0 && major100 > step100) step100 = major100;
  const double step = step100 / 100.0;
  double first = min;
  if (!wholeNumbers) {
    const double q = min / step;
    const double f = q - std::trunc(q);
    first = min - step * f;
    // Truncation goes towards zero, so a positive min lands below itself and needs one step more.
    // A negative min has already moved up: -12 with a step of 5 gives f = -0.4 and first = -10.
    if (f != 0.0 && min > 0.0) first += step;
  }
  *offset = static_cast<float>((first - min) * units);
  w.first100 = first * 100.0;
  w.step100 = step100;
  w.unitsPerStep = step * units;
  // At most a tick per logical unit of the axis, and never more than a drawing can show: the
  // length comes from a layout of any settings.
  w.limit = std::clamp(length, 0, 65536) + 2;
  return w;
}

}  // namespace

// May return null; the axis methods here test for that before they draw.
CDC* BaseGrph::AxisDC() { return LayerDC(m_nGridInFrontInUse ? 0 : 3); }

// The caller owns the pen and must keep it alive while it is selected. Dots and dashes use width 1
// because GDI draws a wider pen of these styles as a solid line, so the grid line width applies to
// style 1 alone.
void BaseGrph::MakeGridPen(CPen* pen) {
  switch (m_nGridStyle) {
    case 1: pen->CreatePen(PS_SOLID, m_nGridLineWidth, m_crGraphForeColorInUse); break;
    case 2: pen->CreatePen(PS_DOT, 1, m_crGraphForeColorInUse); break;
    case 3: pen->CreatePen(PS_DASH, 1, m_crGraphForeColorInUse); break;
    // The thin grid is as thin as the thin data lines (one unit), so that it never draws
    // heavier than the data on a large picture.
    default: pen->CreatePen(PS_SOLID, kThinGridWidth, m_crGraphForeColorInUse); break;
  }
}

// Pass 0 draws an axis in one go. Passes 1 and 2 split the same work: pass 1 draws the part inside
// the plot, pass 2 the outer ticks and labels. Pass 1 writes no text and so leaves the text
// colours alone. A colour setting of 1 means the desk foreground colour; other values are used as
// the COLORREF itself.
void BaseGrph::PrepareAxisColours(CDC* dc, int pass, int colourSetting) {
  if (pass != 1) {
    dc->SetTextColor(colourSetting == 1 ? m_crDeskForeColorInUse : static_cast<COLORREF>(colourSetting));
    dc->SetBkColor(m_crDeskBackColorInUse);
  }
  // Set in each pass, since the background mode also decides whether the gaps of dotted and dashed
  // pens are filled.
  dc->SetBkMode(TRANSPARENT);
}

// Equal ends are a normal case: in pass 2 a major tick of a mode without labels both starts and
// ends on the axis, and nothing should appear. LineTo leaves out the end point itself.
void BaseGrph::Line(CDC* dc, int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

// Draws the bottom or top X axis by walking the ticks from PlanTicks. A yPos of 0 means the usual
// edge of the plot; DrawBandSeparator passes another value to repeat the ticks at a separator, and
// then no labels are written.
void BaseGrph::DrawXAxis(int pass, BOOL top, int yPos) {
  const int mode = top ? m_nTXAxisTickLabels : m_nXAxisTickLabels;
  if (!(top ? m_bTXAxisInUse : m_bXAxisInUse) || mode >= 4 || mode < 0) return;
  CDC* dc = AxisDC();
  if (!dc) return;
  const CRect& plot = m_rectGraphArea;
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const float aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f;
  // When both X axes are in use the major grid comes from the bottom one alone, so that two scales
  // do not lay two sets of lines over the plot.
  const bool gridAllowed = !top || !m_bXAxisInUse;
  // With the swapped layout the top axis sits at the bottom and the bottom one at the top.
  const bool atTop = m_nTXAxisLayout ? !top : top;

  PrepareAxisColours(dc, pass, top ? m_nTXAxisColor : m_nXAxisColor);
  CPen gridPen;
  MakeGridPen(&gridPen);
  Selected<CPen> penSel(dc, &gridPen);

  const double min = top ? m_dTXAxisViewMin : m_dXAxisViewMin;
  const double max = top ? m_dTXAxisViewMax : m_dXAxisViewMax;
  const double units = top ? m_dTXAxisUnits : m_dXAxisUnits;
  const double major100 = top ? m_dTXTickMajor100 : m_dXTickMajor100;
  const double minor100 = top ? m_dTXTickMinor100 : m_dXTickMinor100;
  const CString& ps = top ? m_szTXAxisPrefixSuffix : m_szXAxisPrefixSuffix;
  const CString& format = top ? m_szTXLabelFormat : m_szXLabelFormat;
  // An inverted axis changes the sign of the printed values, not the positions of the ticks.
  const int sign = (top ? m_nTXAxisInvert : m_nXAxisInvert) ? -1 : 1;
  // On a point axis this method draws ticks but no numbers, and therefore needs no label font.
  const bool values = !m_bPointXAxis;

  // Label font.
  CFont font;
  bool verticalLabels = false;
  int separators = top ? m_nTXSeparatorCount : m_nXSeparatorCount;
  if (pass != 1 && values) {
    verticalLabels = m_nPointLabelOrientation != 0;
    int h = fh, w = fw;
    int escapement = 0;
    if (verticalLabels) {
      // Escapement counts tenths of a degree, so 900 is a quarter turn anticlockwise and 2700 a
      // quarter turn clockwise.
      escapement = m_nXLabelsVertical ? 900 : 2700;
      dc->SetTextAlign(TA_LEFT | TA_TOP);
    } else {
      dc->SetTextAlign(TA_CENTER | TA_TOP);
      char a[64], b[64];
      int la = std::snprintf(a, sizeof a, format.IsEmpty() ? "%.0f" : static_cast<LPCSTR>(format), min);
      int lb = std::snprintf(b, sizeof b, format.IsEmpty() ? "%.0f" : static_cast<LPCSTR>(format), max);
      // snprintf returns the length the full text would have had, or a negative value on error,
      // hence the clamp to what the buffer can hold. The 3 added characters leave a gap between
      // neighbouring labels.
      int c = std::clamp(std::max(la, lb), 0, 63) + 3;
      const zu::engine::PrefixSuffixCounts counts = zu::engine::CountPrefixSuffix(ps);
      if (counts.separators) {
        separators = zu::engine::SeparatorCount(c);
        c += separators;
      }
      c += counts.prefixLength + counts.suffixLength;
      const double stepUnits = major100 / 100.0 * units;
      // Horizontal labels shrink when they would not fit between two major ticks. Texts "0" and
      // "1000" without prefix or separators give c = 4 + 3 = 7. With fw 10 they need 70 units; if
      // a major step has 50, w becomes 50 / 7 = 7 and h, at an aspect of 1, 7 / 0.425532 = 16.
      if (stepUnits < static_cast<double>(fw) * c) {
        w = TruncFinite(stepUnits / c);
        h = TruncFinite(w / 0.425532 * aspect);
      }
    }
    font.CreateFont(h, w, escapement, escapement, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                    static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                    m_szLabelFontInUse);
  }
  // Declared after font, so that the font is deselected before it is deleted. It stays empty when
  // no labels are to be drawn.
  std::unique_ptr<Selected<CFont>> fontSel;
  if (font.GetSafeHandle()) fontSel = std::make_unique<Selected<CFont>>(dc, &font);

  // The axis line lies on edge, and grid lines run from farEdge to it. At a separator yPos
  // replaces the bottom of the plot for either position of the axis.
  const int edge = atTop ? plot.top : (yPos ? yPos : plot.bottom);
  const int farEdge = atTop ? (yPos ? yPos : plot.bottom) : plot.top;
  const int inward = atTop ? 1 : -1;  // towards the plot
  // Pass 1 is left out so that drawing in passes 1 and 2 registers the strip along the axis once.
  if (m_nAxisHotSpots && pass != 1)
    m_aTableHotSpots.Add(plot.left, edge - fh / 2, plot.right, edge + fh / 2, ZUHS_XAXIS, atTop ? 1 : 0, 0);

  float offset = 0;
  TickWalk walk = PlanTicks(min, minor100, major100, units, m_nXAxisLength, m_nXAxisWholeNumbers != 0, &offset);
  // The stored offset belongs to the bottom axis; the top axis must not overwrite it.
  if (!top) m_fXFirstTickOffset = offset;
  double x0 = plot.left + offset;
  const int interval = std::max(TruncFinite(major100 / 100.0), 1);
  const bool pointAxis = m_bPointXAxis && !top;
  // Position and value move by the same number of points, so a value keeps its place on the plot
  // and just the start of the walk changes. An interval of 5 with first labelled point 3 starts
  // two points earlier; ticks that end up left of the plot are skipped in the loop.
  if (pointAxis && m_nGraphAndTableInUse == 0 && m_nFirstLabelledPoint >= 1 && m_nLabelledPoints != 0) {
    x0 -= (interval - m_nFirstLabelledPoint) * units;
    walk.first100 -= (interval - m_nFirstLabelledPoint) * 100.0;
  }
  const int outer = (atTop || yPos) ? fh / 2 : TruncFinite(0.75 * fh);
  // Grid setting as the X and Y axes read it together: 0 allows lines from both, 1 from the Y
  // axes, 2 from the X axes, and 3 from neither. A major grid needs no switch of its own, while
  // the minor grid also needs the grid flag of the axis.
  const bool minorGrid = (top ? m_nTXAxisGrid : m_nXAxisGrid) && (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2);
  const bool majorGrid = gridAllowed && m_nGridLinesInUse != 1 && m_nGridLinesInUse != 3;
  const bool outerPart = ShowsLabels(mode);
  int majors = 0;
  zu::engine::LinearLabelRule rule;
  rule.format = format.IsEmpty() ? "%.0f" : static_cast<LPCSTR>(format);
  rule.maxChars = 17;
  rule.separators = separators;
  rule.decimal = m_szDecimalSep[0] ? m_szDecimalSep[0] : '.';
  rule.prefixSuffix = ps;

  for (int i = 0; i < walk.limit; ++i) {
    // Computed from the index and not by adding up steps, so that rounding errors do not grow
    // along the axis.
    const double xf = x0 + i * walk.unitsPerStep;
    // Written as a negated comparison so that a NaN position ends the walk as well. A zero or
    // negative step stops after the first tick.
    if (!(xf < plot.right + 1) || (walk.unitsPerStep <= 0 && i > 0)) break;
    const int x = TruncFinite(xf);
    const double value100 = walk.first100 + i * walk.step100;
    const bool major = MajorTick(value100, major100);
    // The labelled points are used up. The count includes majors that were too close to a side to
    // be drawn, but not those left of the plot.
    if (pointAxis && m_nLabelledPoints != 0 && major && majors >= m_nLabelledPoints) break;
    if (x < plot.left) continue;
    // On a point axis, ticks less than 6 units from either side are not drawn, yet a major one
    // still counts as a labelled point.
    if (m_bPointXAxis && (x - plot.left < 6 || plot.right - x < 6)) {
      if (major) ++majors;
      continue;
    }
    // Minor part (every tick).
    if (pass != 2) {
      if (minorGrid) Line(dc, x, farEdge, x, edge);
      else Line(dc, x, edge, x, edge + inward * (fh / 2));
    }
    if (!major) continue;
    ++majors;
    // A major grid line within the shadow depth of either side is replaced by the short inner
    // tick.
    const bool nearEdge = x - plot.left < m_nShadowDepthX || plot.right - x < m_nShadowDepthX;
    int from;
    if (pass == 2) from = edge;
    else if (!nearEdge && majorGrid) from = farEdge;
    else from = edge + inward * (fh / 2);
    // A major tick is one line from the grid's far end, or the inner tick, across the axis to the
    // outer end. Pass 1 stops at the axis and pass 2 starts there, so together they cover what
    // pass 0 draws at once.
    const int to = (pass == 1 || !outerPart) ? edge : edge - inward * outer;
    Line(dc, x, from, x, to);

    // Label.
    if (pass == 1 || yPos != 0 || !outerPart || !values) continue;
    // The position is used before truncation to a whole unit, otherwise the label would carry the
    // error of the drawn x.
    const double value = (m_nXAxisWholeNumbers ? min + (xf - plot.left) / units : value100 / 100.0) * sign;
    // A residue below 1e-12 of the visible range prints as 0. The floor of 1e-300 keeps the
    // threshold above zero when min equals max.
    std::string text = zu::engine::LinearTickLabel(std::fabs(value) < 1e-12 * std::max(std::fabs(max - min), 1e-300) ? 0.0 : value, rule);
    int lx = x;
    int ly = atTop ? plot.top - m_nTXTickLength / 2 - fh : edge + m_nXTickLength;
    if (verticalLabels) {
      if (m_nXAxisTickOption && !top) text = zu::engine::StationLabel(text);
      const int esc = m_nXLabelsVertical ? 900 : 2700;
      // Turned text hangs from one corner of its first letter, so these shifts of about half a
      // letter height centre it on the tick: to the left for text reading upwards, to the right
      // for text reading downwards.
      if (atTop) ly += TruncFinite(0.8 * fh);
      if (!atTop && esc == 2700) lx += TruncFinite(1.25 * fw);
      if (atTop && esc == 900) lx -= TruncFinite(1.25 * fw);
      if (!atTop && esc == 900) lx -= fw;
      if (atTop && esc == 2700) lx += fw;
      int extent = 0;
      // Measures the length of the text as it runs. The font is deselected before measure goes out
      // of scope. Without a layout DC the extent stays 0 and the label is not moved by its length.
      if (m_pLayoutDC) {
        CFont measure;
        LOGFONTA lf = {};
        font.GetLogFont(&lf);
        lf.lfEscapement = lf.lfOrientation = 900;
        lf.lfWeight = 400;
        measure.CreateFontIndirect(&lf);
        CFont* old = m_pLayoutDC->SelectObject(&measure);
        extent = m_pLayoutDC->GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
        m_pLayoutDC->SelectObject(old);
      }
      // Brings the measured width to vertical units. At the bottom, upward text starts dy lower so
      // that it ends near the axis; at the top, downward text starts dy higher for the same
      // reason. The other two cases already read away from the axis.
      const int dy = TruncFinite(extent * aspect);
      // Text turned by 900 reads upwards from its start point, by 2700 downwards.
      if (esc == 900) ly += atTop ? 0 : dy;
      else ly -= atTop ? dy : 0;
    }
    dc->TextOut(lx, ly, text.c_str(), static_cast<int>(text.size()));
  }
}

// Adds up the room taken by the earlier axes of the same overlap group, which sets how far out
// axis k stands. One earlier left axis of mode 0 with label width 40, tick length 5 and title
// width 12 gives 40 + 10 + 12 = 62. The first axis of a group, or an axis in no group, gets 0.
int BaseGrph::YAxisOverlapOffset(int k, BOOL right) {
  if (m_naOverlapMultiAxes.GetSize() == 0) return 0;
  const int group = OverlapGroupOf(ViewAxisData(k));
  if (group < 0) return 0;
  const int* codes = right ? m_nRYAxisTickLabels : m_nYAxisTickLabels;
  const int* inView = right ? m_bRYAxisInView : m_bYAxisInView;
  int offset = 0;
  bool first = true;
  for (int j = 0; j < k; ++j) {
    const int v = ViewAxisData(j);
    // Two numberings meet here: in-view flags and label widths go by view position j, tick label
    // modes by data axis v. Mixing them up would read another axis's settings.
    if (OverlapGroupOf(v) != group || !inView[j]) continue;
    offset += right ? m_nRYLabelWidths[j] : m_nYLabelWidths[j];
    const int mode = codes[v];
    // Modes 0, 1, 2 and 4 reserve tick room, but mode 2 has no title room and mode 3 reserves its
    // label width alone.
    if (mode == 0 || mode == 1 || mode == 2 || mode == 4) offset += 2 * (right ? m_nRYTickLength : m_nYTickLength);
    if (mode == 0 || mode == 1 || mode == 4) offset += right ? m_nRYTitleWidth : m_nYTitleWidth;
    if (first) {
      // Must agree with drawnRight in PrepareYAxis. Axes on the right start beyond the plot's
      // shadow, so its depth is added once, with the first counted axis.
      const bool drawnLeft = right ? m_nAxisLabelOption != 0 : m_nAxisLabelOption == 0;
      if (!drawnLeft) offset += m_nShadowDepthY;
      first = false;
    }
  }
  return offset;
}

// Draws the line below band k; the last one has none. The Y axis methods call this last, because a
// repeated X axis changes the colours and text alignment of the same DC.
void BaseGrph::DrawBandSeparator(CDC* dc, int k, int pass) {
  const int views = ViewAxisCount();
  if (pass == 2 || m_nDataMarkerStyle == 0 || k >= views - 1) return;
  int y;
  if (m_naOverlapMultiAxes.GetSize() > 0) {
    // Several axes can share a band here, so just the first axis of each band draws the separator,
    // and the last band is left out.
    bool firstOfBand = false;
    for (int j = 0; j < m_naViewBands.GetSize() && j < kMaxAxes; ++j)
      if (m_naViewBandAxes[j].GetSize() > 0 && static_cast<int>(m_naViewBandAxes[j].GetAt(0)) == k &&
          j < m_naViewBands.GetSize() - 1)
        firstOfBand = true;
    if (!firstOfBand) return;
    y = m_rectAxisArea[k].bottom;
  } else {
    // Halfway through the gap: a band ending at 200 and the next starting at 210 give 205.
    y = (m_rectAxisArea[k].bottom + m_rectAxisArea[k + 1].top) / 2;
  }
  int width = m_nLineWidth;
  // Style 1 keeps the data line width, style 2 takes the grid line width, and styles 3 and up
  // twice that.
  if (m_nDataMarkerStyle == 2) width = m_nGridLineWidth;
  if (m_nDataMarkerStyle >= 3) width = 2 * m_nGridLineWidth;
  CPen pen;
  pen.CreatePen(PS_SOLID, width, m_crGraphForeColorInUse);
  {
    Selected<CPen> sel(dc, &pen);
    Line(dc, m_rectGraphArea.left, y, m_rectGraphArea.right, y);
  }
  // Style 4 also repeats the X axis ticks on the separator, taking the bottom axis first and the
  // top one if there is no bottom axis. This happens in pass 0 only.
  if (m_nDataMarkerStyle == 4 && pass == 0) {
    if (m_bXAxisInUse) {
      if (m_bXAxisDrawLog) DrawLogXAxis(0, FALSE, y);
      else DrawXAxis(0, FALSE, y);
    } else if (m_bTXAxisInUse) {
      if (m_bTXAxisDrawLog) DrawLogXAxis(0, TRUE, y);
      else DrawXAxis(0, TRUE, y);
    }
  }
}

// What the linear and logarithmic Y axes share: side, offset, axis line and hot spot.
struct BaseGrph::YAxisFrame {
  // Data axis shown at view position k; it indexes the settings arrays, while the computed view
  // values are indexed by k.
  int v = 0;
  int mode = 0;
  bool drawnRight = false;
  // Distance from the side of the plot to the axis; 0 for an axis right beside the plot, and the
  // grid is drawn only in that case.
  int offset = 0;
  int t = 0;
  int axisX = 0;    // x of the axis line
  int inward = 1;   // towards the plot
  CRect band;
};

// Fills the frame and readies the DC; false means that this axis is not drawn. The caller must
// have selected its pen beforehand, because the line of an offset axis is drawn here.
bool BaseGrph::PrepareYAxis(int k, int pass, BOOL right, CDC* dc, YAxisFrame* f) {
  if (k < 0 || k >= kMaxAxes) return false;
  f->v = ViewAxisData(k);
  f->mode = right ? m_nRYAxisTickLabels[f->v] : m_nYAxisTickLabels[f->v];
  if (!(right ? m_bRYAxisInView[k] : m_bYAxisInView[k]) || f->mode >= 4 || f->mode < 0) return false;
  f->drawnRight = m_nAxisLabelOption ? !right : right;
  f->band = m_rectAxisArea[k];
  f->t = right ? m_nRYTickLength : m_nYTickLength;
  f->offset = YAxisOverlapOffset(k, right);
  const CRect& plot = m_rectGraphArea;
  const int fw = m_nFontWidth;
  PrepareAxisColours(dc, pass, right ? m_nRYAxisColor[f->v] : m_nYAxisColor[f->v]);
  int hotX = f->drawnRight ? plot.right : plot.left;
  // An axis standing off the plot gets a line of its own with a short cap at each end. On the
  // left, with plot.left 100, offset 62 and t 5, the line is at 100 + 5 - 62 = 43. The offset then
  // drops to 57, so axisX below comes to 100 - 57 = 43 and the ticks meet the line.
  if (f->offset && ShowsLabels(f->mode)) {
    const int x = f->drawnRight ? plot.right + f->offset - f->t : plot.left + f->t - f->offset;
    if (pass != 2) {
      Line(dc, x, f->band.top, x, f->band.bottom);
      Line(dc, x - f->t / 2, f->band.top, x + f->t / 2, f->band.top);
      Line(dc, x - f->t / 2, f->band.bottom, x + f->t / 2, f->band.bottom);
    }
    hotX = x;
    f->offset -= f->t;
  }
  if (m_nAxisHotSpots && pass != 1)
    m_aTableHotSpots.Add(hotX - fw, f->band.top, hotX + fw, f->band.bottom, ZUHS_YAXIS, f->v, f->drawnRight ? 1 : 0);
  f->axisX = f->drawnRight ? plot.right + f->offset : plot.left - f->offset;
  f->inward = f->drawnRight ? -1 : 1;
  // Labels grow away from the plot: rightwards on the right side, leftwards on the left.
  dc->SetTextAlign((f->drawnRight ? TA_LEFT : TA_RIGHT) | TA_TOP);
  return true;
}

// Centres a label on its tick but keeps it inside its band, so that it does not run into a
// neighbour's labels. In a band from 100 to 200 with fh 20, a tick at 100 moves its label from 90
// to 100, and one at 200 from 190 to 180. The top of the first band and the bottom of the last
// have no neighbour, and labels may stick out there.
int BaseGrph::YLabelTop(int k, int y, bool lastBand) {
  const int fh = m_nFontHeight;
  const CRect& band = m_rectAxisArea[k];
  int top = y - fh / 2;
  bool keepTop = false, keepBottom = false;
  if (m_naOverlapMultiAxes.GetSize() > 0 && m_naViewBands.GetSize() > 0) {
    for (int i = 0; i < m_naViewBandAxes[0].GetSize(); ++i)
      if (static_cast<int>(m_naViewBandAxes[0].GetAt(i)) == k) keepTop = true;
    const int last = std::min<int>(m_naViewBands.GetSize(), kMaxAxes) - 1;
    for (int i = 0; last >= 0 && i < m_naViewBandAxes[last].GetSize(); ++i)
      if (static_cast<int>(m_naViewBandAxes[last].GetAt(i)) == k) keepBottom = true;
  } else {
    keepTop = k == 0;
    keepBottom = lastBand;
  }
  if (top < band.top && !keepTop) top = band.top;
  if (top + fh > band.bottom && !keepBottom) top = band.bottom - fh;
  return top;
}

// Draws a linear Y axis from the bottom of its band upwards, using the same tick planning and pass
// split as DrawXAxis.
void BaseGrph::DrawYAxis(int k, int pass, BOOL right) {
  CDC* dc = AxisDC();
  if (!dc) return;
  YAxisFrame f;
  CPen gridPen;
  MakeGridPen(&gridPen);
  Selected<CPen> penSel(dc, &gridPen);
  if (!PrepareYAxis(k, pass, right, dc, &f)) return;
  const CRect& plot = m_rectGraphArea;
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const double min = right ? m_dRYAxisViewMin[k] : m_dYAxisViewMin[k];
  const double units = right ? m_dRYAxisUnits[k] : m_dYAxisUnits[k];
  const double major100 = right ? m_dRYTickMajor100[k] : m_dYTickMajor100[k];
  const double minor100 = right ? m_dRYTickMinor100[k] : m_dYTickMinor100[k];
  const int sign = (right ? m_nRYAxisInvert[f.v] : m_nYAxisInvert[f.v]) ? -1 : 1;
  // If a left axis is shown at the same view position, it supplies the major grid and the right
  // axis draws short ticks instead.
  const bool sharesBand = right && m_bYAxisInView[k];
  const bool minorGrid = (right ? m_nRYAxisGrid[f.v] : m_nYAxisGrid[f.v]) && f.offset == 0 &&
                         (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 1);
  const bool majorGrid = !sharesBand && f.offset == 0 && m_nGridLinesInUse != 2 && m_nGridLinesInUse != 3;
  const bool outerPart = ShowsLabels(f.mode);
  const int farX = f.drawnRight ? plot.left : plot.right;
  // On the right, outer ticks are longer by the shadow depth so that they reach past the shadow.
  const int outside = f.t + (f.drawnRight ? m_nShadowDepthY : 0);

  CFont font;
  font.CreateFont(fh, fw, 0, 0, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                  static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                  m_szLabelFontInUse);
  Selected<CFont> fontSel(dc, &font);

  zu::engine::LinearLabelRule rule;
  const CString& format = right ? m_szRYLabelFormat[k] : m_szYLabelFormat[k];
  rule.format = format.IsEmpty() ? "%.0f" : static_cast<LPCSTR>(format);
  rule.maxChars = 15;
  rule.separators = right ? m_nRYSeparatorCount[f.v] : m_nYSeparatorCount[f.v];
  rule.fractions = (right ? m_nRYAxisWholeNumbers[f.v] : m_nYAxisWholeNumbers[f.v]) == 1;
  rule.major = major100 / 100.0;
  rule.decimal = m_szDecimalSep[0] ? m_szDecimalSep[0] : '.';
  rule.prefixSuffix = right ? m_szRYAxisPrefixSuffix[f.v] : m_szYAxisPrefixSuffix[f.v];

  float offset = 0;
  TickWalk walk = PlanTicks(min, minor100, major100, units, m_nYAxisLength[k], m_nXAxisWholeNumbers != 0, &offset);
  m_fYFirstTickOffset[k] = offset;
  const bool lastBand = k == ViewAxisCount() - 1;
  const int labelX = f.drawnRight ? plot.right + 2 * fw + m_nShadowDepthY + f.offset : plot.left - 2 * fw - f.offset;
  for (int i = 0; i < walk.limit; ++i) {
    const double yf = f.band.bottom - offset - i * walk.unitsPerStep;
    // A reversed scale walks away from the band: nothing of it lies inside.
    if (yf < f.band.top - 1 || yf > f.band.bottom + 1) break;
    // Device y grows downwards, so higher values have smaller y. The test above uses the exact
    // position with one unit of slack at both ends, which keeps a tick on the band's edge despite
    // rounding.
    const int y = TruncFinite(yf);
    const double value100 = walk.first100 + i * walk.step100;
    const bool major = MajorTick(value100, major100);
    if (pass != 2) {
      if (minorGrid) Line(dc, f.axisX, y, farX, y);
      else Line(dc, f.axisX, y, f.axisX + f.inward * f.t, y);
    }
    if (!major) continue;
    const bool nearEnds = y - f.band.top < m_nShadowDepthY || f.band.bottom - y < m_nShadowDepthY;
    int from;
    if (pass == 2) from = f.axisX;
    else if (!nearEnds && majorGrid) from = farX;
    else from = f.axisX + f.inward * f.t;
    const int to = (pass == 1 || !outerPart) ? f.axisX : f.axisX - f.inward * outside;
    Line(dc, from, y, to, y);
    if (pass == 1 || !outerPart) continue;
    double value = (m_nXAxisWholeNumbers ? min + (f.band.bottom - yf) / units : value100 / 100.0) * sign;
    // A tick at zero prints as zero, not as a rounding residue such as -0.0.
    if (std::fabs(value) < 1e-9 * std::max(std::fabs(rule.major), 1e-300)) value = 0.0;
    const std::string text = zu::engine::LinearTickLabel(value, rule);
    dc->TextOut(labelX, YLabelTop(k, y, lastBand), text.c_str(), static_cast<int>(text.size()));
  }
  DrawBandSeparator(dc, k, pass);
}

// Draws a Y axis whose view range is in powers of ten: min and max are base-10 logarithms, and
// units is the length of one decade.
void BaseGrph::DrawLogYAxis(int k, int pass, BOOL right) {
  CDC* dc = AxisDC();
  if (!dc) return;
  YAxisFrame f;
  CPen gridPen;
  MakeGridPen(&gridPen);
  Selected<CPen> penSel(dc, &gridPen);
  if (!PrepareYAxis(k, pass, right, dc, &f)) return;
  const CRect& plot = m_rectGraphArea;
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const double min = right ? m_dRYAxisViewMin[k] : m_dYAxisViewMin[k];
  const double max = right ? m_dRYAxisViewMax[k] : m_dYAxisViewMax[k];
  const double units = right ? m_dRYAxisUnits[k] : m_dYAxisUnits[k];
  // The decade bounds below are converted to int, which needs finite numbers, and a reversed range
  // has no ticks to draw.
  if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(units) || max < min) return;
  const bool sharesBand = right && m_bYAxisInView[k];
  const bool minorGrid = (right ? m_nRYAxisGrid[f.v] : m_nYAxisGrid[f.v]) && f.offset == 0 &&
                         (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 1);
  const bool majorGrid = !sharesBand && f.offset == 0 && m_nGridLinesInUse != 2 && m_nGridLinesInUse != 3;
  const bool outerPart = ShowsLabels(f.mode);
  const int farX = f.drawnRight ? plot.left : plot.right;
  const int outside = f.t + (f.drawnRight ? m_nShadowDepthY : 0);
  // The scale power raises the printed exponent alone; positions come from the unshifted range.
  const int power = (right ? m_bRYAxisViewLog[k] : m_bYAxisViewLog[k])
                        ? (right ? m_nRYAxisScalePower[f.v] : m_nYAxisScalePower[f.v])
                        : 0;
  const CString& ps = right ? m_szRYAxisPrefixSuffix[f.v] : m_szYAxisPrefixSuffix[f.v];
  const zu::engine::PrefixSuffixCounts counts = zu::engine::CountPrefixSuffix(ps);
  std::string prefix, suffix;
  zu::engine::DisplayedPrefixSuffix(ps, counts, &prefix, &suffix);

  CFont font, small;
  font.CreateFont(fh, fw, 0, 0, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                  static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                  m_szLabelFontInUse);
  if (m_nXTickEveryPoint)
    small.CreateFont(TruncFinite(0.7 * fh), TruncFinite(0.7 * fw), 0, 0, m_nLabelWeight, static_cast<BYTE>(m_nLabelItalicInUse),
                     static_cast<BYTE>(m_nLabelUnderlineInUse), 0, static_cast<BYTE>(m_nCharSet), 0, 0, 0, FF_ROMAN,
                     m_szLabelFontInUse);
  Selected<CFont> fontSel(dc, &font);

  const double dmin = std::floor(min), dmax = std::ceil(max);
  // Decides which multiples within a decade get labels when few decades are visible. A range of
  // 0.2 to 0.8 spans 0.6 and labels each multiple (2); 0.2 to 1.1 spans 0.9 and labels the even
  // ones (1); longer ranges label powers of ten alone (0).
  const int density = std::floor(max) - dmin < 2 ? (max - min <= 0.7 ? 2 : 1) : 0;
  const bool intermediate = dmax - dmin < m_nMinTickSpacing;
  const bool lastBand = k == ViewAxisCount() - 1;
  const int labelX = f.drawnRight ? plot.right + 2 * fw + m_nShadowDepthY + f.offset : plot.left - 2 * fw - f.offset;
  // Decades beyond a double's exponent range cannot come from data.
  const int d0 = static_cast<int>(std::max(dmin, -400.0)) - 1;
  const int d1 = static_cast<int>(std::min(dmax, 400.0));
  // The factor 0.7 must match the one used to create the small font, or the pieces of a label
  // would overlap or drift apart.
  auto width = [&](const std::string& text, bool useSmall) {
    TextExtentSpec s = LabelSpec(useSmall ? TruncFinite(0.7 * fh) : fh, useSmall ? TruncFinite(0.7 * fw) : fw, text.c_str(), 0);
    return GetTextWidth(&s);
  };
  for (int d = d0; d < d1; ++d) {
    // Starting at 2 and ending at 10 makes each power of ten appear once, as the last multiple of
    // the decade below it. That is why the walk starts one decade early: for min 0 the tick at 1
    // comes from d = -1 and i = 10.
    for (int i = 2; i <= 10; ++i) {
      // With i = 3 and d = 2 this is 0.477 + 2 = 2.477, the logarithm of 300. The tolerance in the
      // next test keeps ticks lying exactly on min or max.
      const double value = std::log10(static_cast<double>(i)) + d;
      if (value < min - 1e-9 || value > max + 1e-9) continue;
      if (!intermediate && i != 10) continue;
      // For example, with units 100, min 2 and bottom 400, the tick at 2.477 lies at 400 - 47.7,
      // drawn at 352.
      const int y = TruncFinite(f.band.bottom - units * (value - min));
      const bool labelled = i == 10 || density == 2 || (density == 1 && i % 2 == 0);
      if (pass != 2) {
        if (minorGrid && !labelled) Line(dc, f.axisX, y, farX, y);
        else if (!labelled) Line(dc, f.axisX, y, f.axisX + f.inward * f.t, y);
      }
      if (!labelled) continue;
      const bool nearEnds = y - f.band.top < m_nShadowDepthY || f.band.bottom - y < m_nShadowDepthY;
      int from;
      if (pass == 2) from = f.axisX;
      else if (!nearEnds && majorGrid) from = farX;
      else from = f.axisX + f.inward * f.t;
      const int to = (pass == 1 || !outerPart) ? f.axisX : f.axisX - f.inward * outside;
      Line(dc, from, y, to, y);
      if (pass == 1 || !outerPart) continue;
      // At i = 10 the value is the next power of ten, hence the added 1: d = 2 prints 10 with
      // exponent 3, whereas i = 3 prints 3*10 with exponent 2.
      const int e = d + (i == 10 ? 1 : 0) + power;
      const int top = YLabelTop(k, y, lastBand);
      if (m_nXTickEveryPoint && small.GetSafeHandle()) {
        const std::string base = i == 10 ? std::string("10") : std::to_string(i) + "*10";
        const std::string exponent = std::to_string(e);
        // Pieces in reading order; the left axis lays them out leftwards from its start.
        const std::string pieces[4] = {prefix, base, exponent, suffix};
        const bool isSmall[4] = {false, false, true, false};
        int x = labelX;
        // The pieces are placed one after another from the left, whichever side the axis is on;
        // the alignment set by PrepareYAxis is put back afterwards. All share one top, so the
        // smaller exponent looks raised.
        dc->SetTextAlign(TA_LEFT | TA_TOP);
        int total = 0;
        for (int p = 0; p < 4; ++p) total += pieces[p].empty() ? 0 : width(pieces[p], isSmall[p]);
        // Starting the full width further left makes the label end at labelX, where right-aligned
        // text would end.
        if (!f.drawnRight) x -= total;
        for (int p = 0; p < 4; ++p) {
          if (pieces[p].empty()) continue;
          if (isSmall[p]) {
            Selected<CFont> s(dc, &small);
            dc->TextOut(x, top, pieces[p].c_str(), static_cast<int>(pieces[p].size()));
          } else {
            dc->TextOut(x, top, pieces[p].c_str(), static_cast<int>(pieces[p].size()));
          }
          x += width(pieces[p], isSmall[p]);
        }
        dc->SetTextAlign((f.drawnRight ? TA_LEFT : TA_RIGHT) | TA_TOP);
      } else {
        std::string text = zu::engine::LogTickNumber(i, e);
        // Cut before separators, prefix and suffix are added; these last two come at the end so
        // that the number formatting does not touch them.
        if (text.size() > 60) text.resize(60);
        if (counts.separators) zu::engine::InsertThousandsSeparators(&text);
        zu::engine::LocalizeDecimal(&text, m_szDecimalSep[0] ? m_szDecimalSep[0] : '.');
        text = prefix + text + suffix;
        dc->TextOut(labelX, top, text.c_str(), static_cast<int>(text.size()));
      }
    }
  }
  DrawBandSeparator(dc, k, pass);
}

// The flag that picks the logarithmic method is kept per view position and side, so a left and a
// right axis at one position may differ in scale.
void BaseGrph::DrawViewYAxes(int pass) {
  const int views = ViewAxisCount();
  for (int k = 0; k < views; ++k) {
    if (m_bYAxisInView[k]) {
      if (m_bYAxisDrawLog[k]) DrawLogYAxis(k, pass, FALSE);
      else DrawYAxis(k, pass, FALSE);
    }
    if (m_bRYAxisInView[k]) {
      if (m_bRYAxisDrawLog[k]) DrawLogYAxis(k, pass, TRUE);
      else DrawYAxis(k, pass, TRUE);
    }
  }
}

// Draws the axes of one pass, Y before X. The date axis stands in for the bottom axis alone; the
// top axis is still drawn on its own scale.
void BaseGrph::DrawAxes(int pass) {
  DrawViewYAxes(pass);
  // The date mode turns the date axis on for both types; the SGraph day window is separate.
  const bool dateAxis = m_nDateTimeMode && m_nXAxisTickLabels < 4;
  if (dateAxis) DrawDateXAxis(pass);
  else if (m_bXAxisDrawLog) DrawLogXAxis(pass, FALSE, 0);
  else DrawXAxis(pass, FALSE, 0);
  if (m_bTXAxisInUse) {
    if (m_bTXAxisDrawLog) DrawLogXAxis(pass, TRUE, 0);
    else DrawXAxis(pass, TRUE, 0);
  }
}
