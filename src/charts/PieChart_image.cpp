// PieChart's image: the layout with its font fit, and the pie shown with its slices, the
// grouped "other" slice, labels on leader lines, exploded slices, a drop shadow or a 3D
// rim, the pie's title when pies scroll and the legend of grouped or empty slices.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "chartbase/framelink.h"
#include "chartbase/valuetext.h"
#include "charts/PieChart.h"
#include "charts/PieGeometry.h"
#include "platform/afx/dc.h"
#include "resources/resources.h"
#include "platform/kernel/saturate.h"

namespace {

using zu::pie::kTwoPi;

using zu::chartbase::FormatValue;

// Builds the pie image in two stages: a total reset first repeats the layout until the labels
// leave enough room for a pie, then each build draws the pie into a layer. DrawPie collects the
// charted values, plans the slices and fits the pie's box, in that order, since each step needs
// the one before; a PieDrawing carries the results to the drawing steps. The label width measured
// by FitLayout stays in m_nPieLabelWidth, so builds without a layout reuse it. Fonts made here
// belong to the caller, which must deselect and delete them.
HFONT PieFont(const RBaseEnt& o, int height, int width, int weight) {
  return CreateFont(height, width, 0, 0, weight, o.m_nLabelItalicInUse ? 1 : 0, o.m_nLabelUnderlineInUse ? 1 : 0,
                    0, static_cast<DWORD>(o.m_nCharSet & 0xFF), OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                    PROOF_QUALITY, FF_ROMAN, o.m_szLabelFontInUse);
}

// Darkens a slice's colour for the 3D rim; each channel is halved with the fraction dropped, so
// (200, 101, 0) gives (100, 50, 0).
COLORREF Halved(COLORREF c) {
  return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2);
}

}  // namespace

// Returns FALSE without drawing while another build runs or when the image has no layout. Only the
// total action runs the layout and draws the titles; other actions draw the pie into the existing
// graph area.
BOOL PieChart::ResetImage(int action, int cx, int cy) {
  // A build asked for while one runs (a host answering a notification, a paint while the
  // wait cursor pumps) would close the layer DCs under it.
  if (m_bBuildingImage) return FALSE;
  if (m_bDirty) {
    zu::chartbase::Debug(ZUDBG_FORCEREINITPIE);
    Reinitialize();
  }
  if (!ImageHasLayout()) return FALSE;
  action = KnownResetAction(action);
  return RunGuardedBuild([&] {
    BeginImage(&action, &cx, &cy);
    m_aDataHotSpots.RemoveAll();
    // Other actions leave the titles alone, so the graph hot spots are kept for them.
    if (action == kResetTotal) m_aGraphHotSpots.RemoveAll();
    const int W = m_nImageWidth;
    if (action == kResetTotal) {
      m_nFontSizeInUse = m_nUseCustomSettings ? m_nCustomFontSize : m_nFontSize;
      // Each round starts again from the full image, because the titles and the shadow depths cut
      // the graph area down and would otherwise be taken off twice. When no round fits, the build
      // still goes on with the last layout.
      for (int round = 0; round < 3; ++round) {
        const int m = static_cast<int>(0.005 * W);
        // With W = 5000 the margin m is 25; an aspect of 2 gives a vertical margin of 50, and so
        // does 0.5, while zero or a negative aspect leaves it at 25.
        const int vm = m_fPixelAspect > 1.0f ? static_cast<int>(m * m_fPixelAspect)
                                              : static_cast<int>(m / (m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f));
        m_rectGraphArea = CRect(m, vm, W - m, m_nImageHeight - vm);
        ComputeFontSizes(cx, cy);
        LayoutTitles();
        m_rectGraphArea.right -= m_nShadowDepthY;
        m_rectGraphArea.bottom -= m_nShadowDepthX;
        if (FitLayout() || m_nFontSizeInUse >= 3) break;
      }
    }
    const CRect g = m_rectGraphArea;
    // The slice steps select pens and brushes from this cache, so it has to exist before DrawPie
    // and may be freed only when the drawing is finished.
    CreateGdiCache();
    DrawShadowedBox(0, g.left, g.top, g.right, g.bottom);
    DrawPie();
    // Trims labels and slices that reach past the graph area. The titles come afterwards, so the
    // mask does not cover them.
    MaskOutsideRect(g.left, g.top, g.right, g.bottom);
    if (action == kResetTotal) DrawTitles();
    DrawShadowedBox(4, g.left, g.top, g.right, g.bottom);
    EndImage(action);
    FreeGdiCache();
  });
}

// Measures the widest number and point label, stores their sum as the room needed on each side of
// the pie, and checks what is left for the pie itself. ResetImage calls it after the titles and
// shadows have taken their share.
BOOL PieChart::FitLayout() {
  m_nLabelFontHeight = static_cast<int>(0.85 * m_nFontHeight);
  m_nLabelFontWidth = static_cast<int>(0.85 * m_nFontWidth);
  std::string value;
  if (m_nDataLabelTypeInUse == 1) {
    value = FormatValue(m_szNumberFormat, m_faXData.GetAt(m_fWidestValue));
  } else {
    value = "99." + std::string(static_cast<size_t>(std::clamp(m_nPrecisionInUse, 0, 7)), '0') + "%";
  }
  TextExtentSpec spec{m_nLabelFontHeight, m_nLabelFontWidth, 1, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                      m_szLabelFontInUse, value.c_str(), 1};
  const int d = GetTextWidth(&spec);
  spec.bold = 0;
  // The spec holds only a pointer to the text, so the label is kept in a local until it has been
  // measured.
  const CString label = m_szaPointLabels.GetLabel(MeasurePointLabels(TRUE));
  spec.text = label;
  int p = GetTextWidth(&spec);
  const std::string other = zu::resources::Text(62082);
  spec.text = other.c_str();
  // The name of the grouped slice may be longer than any point label, so the larger width counts.
  p = std::max(p, GetTextWidth(&spec));
  // Text of any length in a font of any size: the room is kept within what an image can hold.
  m_nPieLabelWidth = static_cast<int>(std::clamp<long long>(static_cast<long long>(d) + p, 0, 1 << 24));

  const int W = m_nImageWidth;
  const int e = static_cast<int>(0.05 * W);
  const CRect& g = m_rectGraphArea;
  const int width = (g.right - m_nPieLabelWidth - e) - (g.left + m_nPieLabelWidth + e);
  const int height = (g.bottom - 2 * m_nLabelFontWidth - e) - (g.top + 2 * m_nLabelFontHeight + e);
  const int limit = static_cast<int>(0.18 * W);
  // With W = 5000 the pie needs 900 units each way. An area from 25 to 4975 with a label width of
  // 800 leaves 2850 across and passes; a label width of 2000 leaves 450 and fails.
  if (width < limit || height < limit) {
    RaiseFontLevel();
    return FALSE;
  }
  return TRUE;
}

// What the steps of one pie drawing share.
struct PieChart::PieDrawing {
  // Counted from 1, while the label and hot spot calls take pie - 1.
  int pie = 1;
  bool percent = true;
  bool threeD = false;
  // Runs parallel to values: entry i of both describes the same charted slice, and the plan is
  // made from the values in this order.
  std::vector<int> points;     // charted point indices, in order
  std::vector<double> values;  // their values
  zu::pie::PiePlan plan;
  zu::pie::Box area;  // the graph area, kept well inside int
  zu::pie::Box box;   // the pie's box
  int cx = 0, cy = 0, hx = 0, hy = 0;
  double r = 0.0;    // radius of the leader lines' inner ends
  // The pie call takes only a direction from a ray's end, so a ray longer than the radius makes
  // the rounding to whole units matter less.
  double ray = 0.0;  // length of the rays that give a slice's ends
  HFONT labelFont = 0;
  HFONT numberFont = 0;
  // Plan positions count from 1: position 1 is points[0]. The position must lie between 1 and the
  // number of charted points.
  int Point(int position) const { return points[static_cast<size_t>(position - 1)]; }
};

// Uses the end user's slice list when there is one, else the plain point index. With 4 points, the
// list {0, 2, 9} charts points 0 and 2.
void PieChart::ChartSlices(PieDrawing* p) const {
  // Those past the points are skipped.
  const NCUIntArray* charted = m_pSlicesInUse ? m_pSlicesInUse : &m_naPointIndex;
  for (int i = 0; i < charted->GetSize(); ++i) {
    const UINT q = charted->GetAt(i);
    if (q >= static_cast<UINT>(m_nPoints)) continue;
    const long long cell = SliceCell(p->pie, static_cast<int>(q));
    p->points.push_back(static_cast<int>(q));
    // A cell outside the range counts as 0 instead of being skipped, which keeps points and values
    // the same length.
    p->values.push_back(cell >= 0 && cell < INT32_MAX ? m_faXData.GetAt(static_cast<int>(cell)) : 0.0f);
  }
}

std::string PieChart::PieNumberText(double v) {
  std::string t = FormatValue(m_szNumberFormat, v);
  LocalizeDecimalPoint(t.data());
  return t;
}

std::string PieChart::PointLabelText(int q) const {
  return std::string(static_cast<LPCSTR>(m_szaPointLabels.GetLabel(q)));
}

// Measures by font sizes rather than by a font handle, which suits label placement;
// LayoutFontWidth measures the actual font for joining the two parts of a label.
int PieChart::PieLabelWidth(const std::string& text, int bold) {
  TextExtentSpec spec{m_nLabelFontHeight, m_nLabelFontWidth, bold, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                      m_szLabelFontInUse, text.c_str(), 0};
  return GetTextWidth(&spec);
}

int PieChart::LayoutFontWidth(HFONT font, const std::string& text) {
  // Measured as the device of this build shows it.
  if (!m_pLayoutDC || text.empty()) return 0;
  // The old font is put back below, so the caller can delete this one later.
  HGDIOBJ old = m_pLayoutDC->SelectObject(font);
  SIZE size{};
  const BOOL ok = GetTextExtentPoint32(m_pLayoutDC->m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
  m_pLayoutDC->SelectObject(old);
  return ok ? static_cast<int>(size.cx) : 0;
}

// Needs p->plan, because the legend's room depends on it. Fills the box, its centre and half
// sizes, and the two radii used by the labels and the slices.
void PieChart::LayOutPie(PieDrawing* p) {
  const int W = m_nImageWidth;
  // The graph area comes from a layout of any settings: kept well inside int, so that the
  // pie box's sums cannot overflow.
  auto inRange = [](LONG v) { return std::clamp<LONG>(v, -(1 << 24), 1 << 24); };
  p->area = {static_cast<int>(inRange(m_rectGraphArea.left)), static_cast<int>(inRange(m_rectGraphArea.top)),
             static_cast<int>(inRange(m_rectGraphArea.right)), static_cast<int>(inRange(m_rectGraphArea.bottom))};
  const bool drawable = p->plan.total > 0.0 && std::isfinite(p->plan.total);
  // Room for a title is taken only when pies scroll, which is also the only case where DrawPie
  // draws one.
  const int titleRoom = m_bSubsetScrolling ? m_nFontHeight : 0;
  const int legendRoom = drawable && p->plan.HasLegend() ? m_nLabelFontHeight : 0;
  // The label room is measured, or read back from a file: it never exceeds the graph area.
  const int labelRoom = std::clamp(m_nPieLabelWidth, 0, std::max(0, p->area.Width()));
  p->box = zu::pie::FitPieBox(p->area, static_cast<int>(0.05 * W), labelRoom, m_nLabelFontHeight, titleRoom,
                              legendRoom);
  const zu::pie::Box& b = p->box;
  p->cx = (b.left + b.right) / 2;
  p->cy = (b.top + b.bottom) / 2;
  p->hx = (b.right - b.left) / 2;
  p->hy = (b.bottom - b.top) / 2;
  p->r = p->cx - b.left;
  p->ray = 0.8 * W;
}

// The text is centred on the pie, so its hot spot is spread evenly around the same centre: a width
// of 301 reaches 150 units to each side.
void PieChart::DrawPieTitle(CDC* dc, const PieDrawing& p) {
  const std::string title = static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(p.pie - 1));
  const int ty = p.area.top + static_cast<int>(0.0016667 * m_nImageWidth);
  dc->SetTextAlign(TA_CENTER | TA_TOP);
  dc->TextOut(p.cx, ty, title.c_str(), static_cast<int>(title.size()));
  if (m_nSubsetHotSpots) {
    TextExtentSpec spec{m_nLabelFontHeight, m_nLabelFontWidth, m_nLabelWeight > 400, m_nLabelItalicInUse,
                        m_nLabelUnderlineInUse, m_szLabelFontInUse, title.c_str(), 0};
    const int w = GetTextWidth(&spec);
    m_aSubsetHotSpots.Add(p.cx - w / 2, ty, p.cx + w / 2, ty + m_nLabelFontHeight, ZUHS_SUBSET, p.pie - 1, 0);
  }
}

// Writes the heading and then one separator and label for each listed position. DrawPieLegend
// splits the text at the same separator, so the first piece is the heading and the piece after it
// belongs to the first position. Percentages divide by the plan's total, so call this only when
// that total is positive.
std::string PieChart::PieLegendText(const PieDrawing& p) {
  const char* sep = m_szListSep[0] ? m_szListSep : ", ";
  std::string legend = zu::resources::Text(p.plan.grouping ? 62082 : 62083);
  if (legend.size() > 20) legend.resize(20);
  for (int pos : p.plan.LegendPositions()) {
    legend += sep + PointLabelText(p.Point(pos));
    if (p.plan.grouping) {
      const double v = p.values[static_cast<size_t>(pos - 1)];
      legend += ' ';
      legend += p.percent ? PieNumberText(v / p.plan.total * 100.0) + "%" : PieNumberText(v);
    }
  }
  return legend;
}

bool PieChart::SliceExploded(int q) const {
  // The end user's list in slice mode 1, else the Y cells.
  if (m_nSliceModeInUse == 1) return m_naSlicesToExplode.Contains(static_cast<UINT>(q)) != 0;
  // Without Y data, or with a cell outside it, the slice stays in place; only the exact value 1
  // marks it as exploded.
  if (m_faYData.GetSize() == 0) return false;
  const long long cell = ExplodeFlagCell(q);
  if (cell < 0 || cell >= m_faYData.GetSize()) return false;
  return m_faYData.GetAt(static_cast<int>(cell)) == 1.0f;
}

// Plans the label's place first and draws the leader and both text parts only when one is found,
// so a label left out also gets no hot spot.
void PieChart::DrawSliceLabel(CDC* dc, const PieDrawing& p, const zu::pie::PlannedSlice& s,
                              std::vector<zu::pie::Box>* labelBoxes) {
  const int q = p.Point(s.position);
  const double mid = s.Mid();
  const int W = m_nImageWidth;
  const POINT inner{static_cast<int>(p.cx + std::cos(mid) * p.r), static_cast<int>(p.cy + std::sin(mid) * p.r)};
  const double outer = p.r + 0.0766667 * W;
  const zu::pie::LabelQuadrant quadrant = zu::pie::QuadrantOf(mid);
  const bool rightSide = zu::pie::IsRightSide(quadrant);
  const double total = p.plan.total;
  // A sweep becomes a percentage through 15.915494, which is 100 / kTwoPi: a quarter circle of
  // 1.5708 gives 25. With a total of 400 the same sweep as a value gives 100. A single slice's
  // value is read directly rather than computed back from its angle.
  const double shown = s.other ? (p.percent ? s.trueSweep * 15.915494 : s.trueSweep / kTwoPi * total)
                               : (p.percent ? s.trueSweep * 15.915494 : p.values[static_cast<size_t>(s.position - 1)]);
  const std::string number = PieNumberText(shown);
  // The grouped slice reads "n% Other *" on the right; on the left its name comes first, as
  // the other left-side labels show theirs.
  std::string head, tail;
  if (rightSide) {
    head = number + "%";
    tail = s.other ? zu::resources::Text(62084).substr(1) : std::string(" ").append(PointLabelText(q));
  } else {
    head = " " + number + "%";
    tail = s.other ? zu::resources::Text(62082) : PointLabelText(q);
  }
  // Both sides add a percent sign above; it is cut off again when values are shown.
  const std::string headShown = p.percent ? head : head.substr(0, head.size() - 1);
  // Many thin slices put labels on top of each other: a label that would cover one already
  // drawn moves out along its leader, and is left out (leader and all) when no place within
  // the graph area is free.
  const int textWidth = PieLabelWidth(headShown, 1) + PieLabelWidth(tail, m_nLabelBoldInUse);
  double radius = outer;
  if (!zu::pie::PlaceLabel(p.cx, p.cy, mid, outer, textWidth, m_nLabelFontHeight, p.area, *labelBoxes, &radius))
    return;
  // Recorded at the radius finally chosen, so that later labels in this pass avoid this one.
  labelBoxes->push_back(zu::pie::LabelBoxAt(p.cx, p.cy, mid, radius, textWidth, m_nLabelFontHeight));
  POINT anchor{static_cast<int>(p.cx + std::cos(mid) * radius), static_cast<int>(p.cy + std::sin(mid) * radius)};
  SelectCachedPen(dc, PS_SOLID, m_nLineWidth, p.threeD ? RGB(0, 0, 0) : m_crGraphForeColorInUse);
  dc->MoveTo(inner.x, inner.y);
  dc->LineTo(anchor.x, anchor.y);
  // Text hangs down from its anchor, so in the upper quadrants it is raised by one line to stand
  // above the leader's end. This comes after the leader is drawn, which must still end at the
  // original point.
  if (zu::pie::IsUpper(quadrant)) anchor.y -= m_nLabelFontHeight;
  if (m_nPointHotSpots) {
    const int w = PieLabelWidth(head + tail, m_nLabelBoldInUse);
    // The grouped slice stands for several points and is reported by kOtherPoint instead of a
    // point index.
    const int data1 = s.other ? zu::pie::kOtherPoint : q;
    if (rightSide)
      m_aPointHotSpots.Add(anchor.x, anchor.y, anchor.x + w, anchor.y + m_nLabelFontHeight, ZUHS_POINT, data1,
                           p.pie - 1);
    else
      m_aPointHotSpots.Add(anchor.x - w, anchor.y, anchor.x, anchor.y + m_nLabelFontHeight, ZUHS_POINT, data1,
                           p.pie - 1);
  }
  // The label's second part starts where the first one ends, on the left of it for a
  // right-aligned label: both parts at explicit positions, which every reader of the metafile
  // draws in order (the current position after right-aligned text is not).
  const int headWidth = LayoutFontWidth(p.numberFont, headShown);
  dc->SetTextAlign((rightSide ? TA_LEFT : TA_RIGHT) | TA_TOP);
  dc->SelectObject(p.numberFont);
  dc->TextOut(anchor.x, anchor.y, headShown.c_str(), static_cast<int>(headShown.size()));
  dc->SelectObject(p.labelFont);
  dc->TextOut(rightSide ? anchor.x + headWidth : anchor.x - headWidth, anchor.y, tail.c_str(),
              static_cast<int>(tail.size()));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
}

// Angles fall from start to end, so start - end is the sweep. A slice filling the circle is drawn
// as an ellipse, which has no radial line from the centre to the edge.
void PieChart::DrawFlatSlice(CDC* dc, const PieDrawing& p, const zu::pie::PlannedSlice& s, zu::pie::Offset off) {
  const zu::pie::Box& b = p.box;
  if (s.start - s.end >= zu::pie::kFullSweep) {
    dc->Ellipse(b.left + off.dx, b.top + off.dy, b.right + off.dx, b.bottom + off.dy);
    return;
  }
  dc->Pie(b.left + off.dx, b.top + off.dy, b.right + off.dx, b.bottom + off.dy,
          zu::kernel::SaturateToInt(p.cx + off.dx + std::cos(s.start) * p.ray),
          zu::kernel::SaturateToInt(p.cy + off.dy + std::sin(s.start) * p.ray),
          zu::kernel::SaturateToInt(p.cx + off.dx + std::cos(s.end) * p.ray),
          zu::kernel::SaturateToInt(p.cy + off.dy + std::sin(s.end) * p.ray));
}

// Draws the collected slices as polygons: the top faces in one pass, and in the rim pass the lower
// face, both cut sides and the outer wall. The rim points in each face already include its offset,
// so only the centre is shifted here.
void PieChart::DrawPieFaces(CDC* dc, const PieDrawing& p, std::vector<PieFace>* faces, bool rimPass,
                            std::vector<POINT>* buffer) {
  // Back to front.
  for (PieFace& k : *faces) k.depth = zu::pie::FaceDepth(k.startRim, k.endRim);
  // Faces of equal depth keep the order of the plan, which a plain sort would not promise.
  std::stable_sort(faces->begin(), faces->end(), [](const PieFace& a, const PieFace& b) { return a.depth < b.depth; });
  constexpr int h = 100;
  for (const PieFace& k : *faces) {
    const int ox = p.cx + k.offset.dx, oy = p.cy + k.offset.dy;
    auto rim = [&](int lower) {
      // Steps along the arc by 0.002 radians and runs slightly past the end, so rounding leaves no
      // gap at the next slice. A full circle takes about 3,140 points, well under the limit of
      // 7,200.
      for (double t = k.start; t >= k.end - 0.004 && buffer->size() < 7200; t -= 0.002)
        buffer->push_back({static_cast<int>(ox + std::cos(t) * p.hx), static_cast<int>(oy + std::sin(t) * p.hy + lower)});
    };
    SelectCachedPen(dc, PS_SOLID, m_nLineWidth, RGB(0, 0, 0));
    SelectCachedBrush(dc, k.colour);
    buffer->clear();
    // The top pass needs only the upper face, drawn over the rim that the earlier pass left.
    if (!rimPass) {
      buffer->push_back({ox, oy});
      rim(0);
      dc->Polygon(buffer->data(), static_cast<int>(buffer->size()));
      continue;
    }
    buffer->push_back({ox, oy + h});
    rim(h);
    dc->Polygon(buffer->data(), static_cast<int>(buffer->size()));
    const POINT sideStart[4] = {{ox, oy + h}, {k.startRim.x, k.startRim.y + h}, k.startRim, {ox, oy}};
    const POINT sideEnd[4] = {{ox, oy + h}, {k.endRim.x, k.endRim.y + h}, k.endRim, {ox, oy}};
    // The cut side whose rim point has the larger y is painted last and so lies over the other.
    if (k.startRim.y > k.endRim.y) {
      dc->Polygon(sideEnd, 4);
      dc->Polygon(sideStart, 4);
    } else {
      dc->Polygon(sideStart, 4);
      dc->Polygon(sideEnd, 4);
    }
    // The outer wall is drawn only when the two rim ends average more than 2500 in y: 2400 and
    // 2700 give 2550 and get one.
    if ((k.startRim.y + k.endRim.y) / 2.0 > 2500) {
      buffer->clear();
      rim(h);
      const size_t n = buffer->size();
      // Walks the lower arc backwards, raised by h, so that the outline closes into a band: three
      // arc points become six corners.
      for (size_t i = n; i-- > 0 && buffer->size() < 7201;) buffer->push_back({(*buffer)[i].x, (*buffer)[i].y - h});
      dc->Polygon(buffer->data(), static_cast<int>(buffer->size()));
    }
  }
}

// Goes over the plan once or twice. Flat slices are painted as they come, while 3D slices are
// gathered and handed to DrawPieFaces after the loop, since their order depends on depth.
void PieChart::DrawSlices(CDC* dc, const PieDrawing& p) {
  const zu::pie::PiePlan& plan = p.plan;
  std::vector<POINT> buffer;
  buffer.reserve(7201);
  const int passes = m_nDataShadowsInUse == 1 || p.threeD ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    // Flat: pass 0 is the shadow when there are two. 3D: pass 0 the rim, pass 1 the top.
    const bool shadowPass = !p.threeD && passes == 2 && pass == 0;
    const bool rimPass = p.threeD && pass == 0;
    const bool labelPass = pass == passes - 1;
    // Restarting the colours in each pass gives a slice the same colour both times, so a rim
    // matches the top above it.
    m_nColorCycle = 0;
    COLORREF first = 0;
    bool anyDrawn = false;
    std::vector<PieFace> faces;
    std::vector<zu::pie::Box> labelBoxes;
    for (const zu::pie::PieStep& step : plan.steps) {
      if (!step.drawn) {
        // In viewing style 0 a slice that is not drawn still uses up its colour, so the slices
        // after it keep theirs.
        if (m_nViewingStyleInUse == 0) NextSubsetColor();
        continue;
      }
      const zu::pie::PlannedSlice& s = plan.slices[static_cast<size_t>(step.slice)];
      const int q = p.Point(s.position);
      COLORREF colour = NextSubsetColor();
      if (!anyDrawn) {
        // The last slice touches the first around the circle. If the colours come round to the
        // same one, the last slice takes the next colour so that the two can be told apart.
        first = colour;
      } else if ((s.other || (!plan.grouping && s.position == plan.lastNonZero)) && colour == first) {
        colour = NextSubsetColor();
      }
      anyDrawn = true;
      if (shadowPass) {
        SelectCachedBrush(dc, RGB(0, 0, 0));
        SelectCachedPen(dc, PS_SOLID, m_nLineWidth, RGB(0, 0, 0));
      } else if (rimPass) {
        SelectCachedBrush(dc, Halved(colour));
        SelectCachedPen(dc, PS_SOLID, m_nLineWidth, RGB(0, 0, 0));
      } else {
        SelectCachedBrush(dc, colour);
        SelectCachedPen(dc, PS_SOLID, m_nLineWidth, m_crGraphForeColorInUse);
      }
      // Labels wait for the last pass so that a shadow or rim cannot cover them. The call leaves
      // its leader pen selected, which for flat slices equals the pen chosen above; 3D faces
      // select their own later.
      if (labelPass) DrawSliceLabel(dc, p, s, &labelBoxes);
      zu::pie::Offset off{};
      // The grouped slice is never pulled out. The offset follows the middle angle of the slice.
      if (!s.other && SliceExploded(q)) off = zu::pie::ExplodeOffset(s.Mid(), m_nImageWidth);
      if (shadowPass) {
        // Shifts the shadow by the same amount both ways, on top of an exploded slice's own
        // offset.
        off.dx += 40;
        off.dy += 40;
      }
      if (p.threeD) {
        faces.push_back({rimPass ? Halved(colour) : colour, zu::pie::RimPoint(p.cx, p.cy, off, s.start, p.hx, p.hy),
                         zu::pie::RimPoint(p.cx, p.cy, off, s.end, p.hx, p.hy), off, s.start, s.end, 0});
        continue;
      }
      DrawFlatSlice(dc, p, s, off);
    }
    if (p.threeD) DrawPieFaces(dc, p, &faces, rimPass, &buffer);
  }
}

// Draws the legend on one line at the bottom of the graph area, shrinking its font until the text
// fits. With point hot spots on, it is drawn piece by piece so that each listed name can get its
// own spot.
void PieChart::DrawPieLegend(CDC* dc, const PieDrawing& p, const std::string& legend) {
  const int W = m_nImageWidth;
  const zu::pie::Box& P = p.area;
  int fh = m_nLabelFontHeight, fw = m_nLabelFontWidth;
  for (int round = 0; round < 50 && fh > 0 && fw > 0; ++round) {
    TextExtentSpec spec{fh, fw, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse, m_szLabelFontInUse,
                        legend.c_str(), 2};
    if (GetTextWidth(&spec) <= P.Width()) break;
    // Each round takes off a tenth and drops the fraction: 100, 90, 81, 72. The loop also stops
    // once a size reaches 0.
    fh = static_cast<int>(fh * 0.9);
    fw = static_cast<int>(fw * 0.9);
  }
  HFONT legendFont = PieFont(*this, fh, fw, m_nLabelWeight);
  dc->SelectObject(legendFont);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  int x = P.left + std::clamp(m_nPieLabelWidth, 0, std::max(0, P.Width()));
  const int y = P.bottom - fh - static_cast<int>(0.005 * W);
  if (m_nPointHotSpots) {
    // Must be the separator PieLegendText used, or the pieces no longer line up with the listed
    // positions.
    const std::string sepText = m_szListSep[0] ? m_szListSep : ", ";
    std::vector<std::string> pieces;
    size_t at = 0;
    while (at < legend.size()) {
      const size_t found = legend.find(sepText, at);
      // The separator stays with the piece before it: "Empty, A, B" splits into "Empty, ", "A, "
      // and "B", which together give the whole text.
      const size_t end = found == std::string::npos ? legend.size() : found + sepText.size();
      pieces.push_back(legend.substr(at, end - at));
      at = end;
    }
    const std::vector<int>& listed = p.plan.LegendPositions();
    for (size_t k = 0; k < pieces.size(); ++k) {
      TextExtentSpec spec{fh, fw, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse, m_szLabelFontInUse,
                          pieces[k].c_str(), 0};
      const int w = GetTextWidth(&spec);
      dc->TextOut(x, y, pieces[k].c_str(), static_cast<int>(pieces[k].size()));
      if (k > 0 && k - 1 < listed.size()) {
        // The piece names a point: its index through the charted list.
        m_aPointHotSpots.Add(x, y, x + w - fw, y + fh, ZUHS_POINT, p.Point(listed[k - 1]), p.pie - 1);
      }
      x += w;
    }
  } else {
    dc->TextOut(x, y, legend.c_str(), static_cast<int>(legend.size()));
  }
  // The label font goes back in first, because a font should not be deleted while it is selected.
  dc->SelectObject(p.labelFont);
  DeleteObject(legendFont);
}

// Does nothing, and leaves the old hot spots in place, when the layer has no device context.
// Otherwise it clears the enabled hot spot lists before the steps refill them.
void PieChart::DrawPie() {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  if (m_nSubsetHotSpots) m_aSubsetHotSpots.RemoveAll();
  if (m_nPointHotSpots) m_aPointHotSpots.RemoveAll();
  PieDrawing p;
  p.threeD = m_nDataShadowsInUse == 2;
  p.pie = PieShown();
  p.percent = m_nDataLabelTypeInUse != 1;
  ChartSlices(&p);
  p.plan = zu::pie::PlanPie(p.values, m_nGroupPercentInUse);
  // Values that add up to zero, or to something not finite, have no usable shares; only the title
  // of a scrolled pie is drawn then.
  const bool drawable = p.plan.total > 0.0 && std::isfinite(p.plan.total);

  p.labelFont = PieFont(*this, m_nLabelFontHeight, m_nLabelFontWidth, m_nLabelWeight);
  p.numberFont = PieFont(*this, m_nLabelFontHeight, m_nLabelFontWidth, 850);
  HGDIOBJ oldFont = dc->SelectObject(p.labelFont);
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  LayOutPie(&p);
  if (m_bSubsetScrolling) DrawPieTitle(dc, p);
  if (drawable) {
    const std::string legend = PieLegendText(p);
    DrawSlices(dc, p);
    // Legend of the grouped or empty slices.
    if (p.plan.HasLegend() && legend.size() < 100) DrawPieLegend(dc, p, legend);
  }
  // The original font is selected again before both of this drawing's fonts are deleted.
  dc->SelectObject(oldFont);
  DeleteObject(p.labelFont);
  DeleteObject(p.numberFont);
}
