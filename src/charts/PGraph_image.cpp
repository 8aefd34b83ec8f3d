// PGraph's image: the page and the square polar rectangle, the radial scales, the polar
// grid with degree and radius labels or the Smith grid of R and X rings, and the stacked
// polar data of mode 2.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chartbase/framelink.h"
#include "chartbase/valuetext.h"
#include "charts/PGraph.h"
#include "charts/PolarGeometry.h"
#include "platform/afx/dc.h"
#include "platform/kernel/notbuilt.h"
#include "plotting/PlotContext.h"
#include "plotting/Plotters.h"

namespace {

using zu::chartbase::FormatValue;

// A ring value written with one decimal, or none when it is whole.
std::string RingText(double v) { return FormatValue(v == std::floor(v) ? "%.0f" : "%.1f", v); }

// The caller owns the returned font: it selects it, draws, selects the old font back and only then
// deletes it. GDI cannot properly delete a font that is still selected into a device context.
HFONT LabelFont(const RBaseEnt& o, int h, int w) {
  // A positive height asks GDI for a character cell of that height. The character set is masked to
  // its low byte because CreateFont takes a one-byte value there.
  return CreateFont(h, w, 0, 0, o.m_nLabelWeight, o.m_nLabelItalicInUse ? 1 : 0, o.m_nLabelUnderlineInUse ? 1 : 0, 0,
                    static_cast<DWORD>(o.m_nCharSet & 0xFF), OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                    PROOF_QUALITY, FF_ROMAN, o.m_szLabelFontInUse);
}

// Linear search; an empty list gives false, so without comparison subsets PlotStackedPolar stacks
// every graphed one.
bool Listed(const NCUIntArray& list, UINT v) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list.GetAt(i) == v) return true;
  return false;
}

}  // namespace

// Values outside 0 to 2 count as 0, the plain polar chart, so a stored 3 or -1 draws like 0. 1
// selects the Smith grid and 2 the stacked bars. Code that branches on the mode should ask here
// and not read m_nPGraphMode.
int PGraph::Mode() const { return m_nPGraphMode < 0 || m_nPGraphMode > 2 ? 0 : m_nPGraphMode; }

// Gathers what PolarPoint needs to turn an angle and a radius into a pixel. The rectangle, minimum
// and units come from LayoutImagePolar, so the map is valid only after a layout and goes stale
// with the next one.
zu::polar::PolarMap PGraph::Map(bool rightAxis) const {
  zu::polar::PolarMap m;
  // The halving is in integers, as in DrawPolarGrid, so data and grid share one centre: edges 10
  // and 101 give 55 in both.
  m.cx = (m_rectPolar.left + m_rectPolar.right) / 2;
  m.cy = (m_rectPolar.top + m_rectPolar.bottom) / 2;
  m.rMin = rightAxis ? m_dRYAxisViewMin[0] : m_dYAxisViewMin[0];
  m.xScale = rightAxis ? m_dTXAxisUnits : m_dXAxisUnits;
  m.yScale = rightAxis ? m_dRYAxisUnits[0] : m_dYAxisUnits[0];
  m.offset = m_nDataMarkerStyle;
  m.invert = m_nXAxisInvert != 0;
  m.clampLow = m_fClampLow;
  m.clampHigh = m_fClampHigh;
  return m;
}

// Gives the full width of the widest key bar for each direction, 2% of the image width, stretched
// on one side for non-square pixels. With a width of 800, aspect 1.25 gives 16 by 20 and aspect
// 0.5 gives 32 by 16. An aspect of zero or less counts as 1, and neither result drops below one
// pixel.
void PGraph::KeyBarWidths(int* kx, int* ky) const {
  const double d = m_nImageWidth * 0.01;
  const double aspect = m_fPixelAspect > 0 ? m_fPixelAspect : 1.0;
  double x = 2 * d, y = 2 * d;
  if (aspect > 1) y = 2 * d * aspect;
  else x = 2 * d / aspect;
  *kx = std::max(1, static_cast<int>(x));
  *ky = std::max(1, static_cast<int>(y));
}

// Derives the label font, takes the label margins and in mode 2 the key off the page, then fits
// the polar rectangle into what is left. It reads m_rectGraphArea, so the legend must have taken
// its share before.
int PGraph::LayoutPolar() {
  m_nLabelFontHeight = static_cast<int>(m_nFontHeight * 0.75);
  m_nLabelFontWidth = static_cast<int>(m_nFontWidth * 0.75);
  const int h = m_nLabelFontHeight, w = m_nLabelFontWidth;
  // "270" stands in for the degree labels as a three-digit sample. Its width becomes the margin on
  // both sides, while one label height is kept above and below.
  TextExtentSpec spec{h, w, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse, m_szLabelFontInUse, "270",
                      std::clamp(m_nFontSizeInUse, 0, 5) + 3};
  m_nDegreeLabelWidth = GetTextWidth(&spec);
  CRect r(m_rectGraphArea.left + m_nDegreeLabelWidth, m_rectGraphArea.top + h, m_rectGraphArea.right - m_nDegreeLabelWidth,
          m_rectGraphArea.bottom - h);
  if (Mode() == 2) {
    // The stacked chart draws its own key in place of the legend, and the room for it has to be
    // reserved before the rectangle is made square.
    r.bottom -= 2 * h;
    int kx = 1, ky = 1;
    KeyBarWidths(&kx, &ky);
    // The widest subset label decides the room for the key. Without subsets an empty text is
    // measured, so no label is asked for.
    const CString widest = m_nSubsets > 0 ? m_szaSubsetLabels.GetLabel(MeasureSubsetLabels(FALSE, TRUE)) : CString();
    TextExtentSpec key{h, w, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse, m_szLabelFontInUse, widest, 5};
    m_nPolarKeyLabelWidth = GetTextWidth(&key);
    // The key stands to the right at an aspect of 1 or more and below otherwise. PlotStackedPolar
    // makes the same test, and both must change together or the key lands where no room was kept.
    if (m_fPixelAspect >= 1.0f) {
      // The margin already there counts towards the need. With a degree label of 20, w 6, a key
      // label of 60 and kx 16 the need is 126; the room is 20, so the right edge moves in by 106.
      const int need = m_nDegreeLabelWidth + 5 * w + m_nPolarKeyLabelWidth + kx;
      const int room = m_rectGraphArea.right - r.right;
      if (room < need) r.right -= need - room;
    } else {
      // The same sum for a key below: h 12 and ky 16 need 100, three label heights give 36, and
      // the bottom edge moves up by 64.
      const int need = 7 * h + ky;
      const int room = m_rectGraphArea.bottom - r.bottom;
      if (room < need) r.bottom -= need - room;
    }
  }
  // Zoom works on the finished square, so it comes last. Grid and data both take their size from
  // m_rectPolar and therefore grow together.
  RECT square = zu::polar::SquarePolar(r, m_fPixelAspect);
  if (m_nZoomed) square = zu::polar::ZoomPolar(square, m_rectGraphArea, m_fZoomGrowth, m_fZoomAnchorX, m_fZoomAnchorY);
  m_rectPolar = square;
  return 1;
}

// Adds up all subsets at each point and derives the outer radius from the sums. It also overwrites
// the view minimum, so LayoutImagePolar calls it after setting the minimum and before computing
// the span.
void PGraph::ComputeStackedRadius() {
  std::vector<double> sums;
  for (int p = 0; p < m_nPoints; ++p) {
    double sum = 0.0;
    for (int s = 0; s < m_nSubsets; ++s) {
      // m_nDataOrder chooses whether the cells run subset by subset or point by point. With 3
      // points and 2 subsets, subset 1 at point 0 is cell 3 in the first order and cell 1 in the
      // second. The index is computed in 64 bits so that a large product is skipped below instead
      // of wrapping.
      const long long cell = m_nDataOrder ? static_cast<long long>(s) * m_nPoints + p
                                          : static_cast<long long>(p) * m_nSubsets + s;
      if (cell > INT32_MAX) continue;
      const int c = static_cast<int>(cell);
      sum += m_nDoubleYData ? m_daYData.GetAt(c) : m_faYData.GetAt(c);
    }
    sums.push_back(sum);
  }
  m_dStackedRadiusMax = zu::polar::StackedRadiusMax(sums, m_nAutoScalePadding);
  // A negative minimum moves the zero radius away from the centre and leaves a hole for the disc
  // and text. A maximum of 200 gives -20, a span of 220, and bars that start at one eleventh of
  // the radius.
  m_dYAxisViewMin[0] = -0.1 * m_dStackedRadiusMax;
}

// Runs one redraw: pending reinitialization, layout, grid, data, masking, then frame, titles and
// legend. Only a total reset lays the image out again; other actions draw with the rectangle and
// scales left by the last one.
BOOL PGraph::ResetImage(int action, int cx, int cy) {
  // A call that arrives while an image is being built returns at once, so the build in progress
  // keeps its state.
  if (m_bBuildingImage) return FALSE;
  // Changed properties are taken over before the layout is tested and before drawing, since
  // Reinitialize may resize the data arrays.
  if (m_bDirty && m_nAutoRefresh) {
    zu::chartbase::Debug(ZUDBG_FORCEREINITSGRAPH);
    Reinitialize();
  }
  if (!ImageHasLayout()) return FALSE;
  action = KnownResetAction(action);
  return RunGuardedBuild([&] {
    BeginImage(&action, &cx, &cy);
    if (action < 2 && m_bSubsetScrolling) BuildPageSubsetList();
    // The data hot spots are collected anew by each redraw, while the graph hot spots outlive a
    // partial one.
    m_aDataHotSpots.RemoveAll();
    if (action == kResetTotal) m_aGraphHotSpots.RemoveAll();
    m_nDataHotSpotsAllowed = 1;
    SetAxesInView();
    bool drawable = true;
    if (action == kResetTotal) drawable = LayoutImagePolar(cx, cy);
    if (drawable) {
      const CRect g = m_rectGraphArea;
      if (m_nGraphHotSpot) m_aDataHotSpots.Add(g.left, g.top, g.right, g.bottom, ZUHS_GRAPH, 0, 0);
      ResetOccupiedAreas();
      // The grid and the data select their pens and brushes through the cache, so it has to exist
      // from here until FreeGdiCache.
      CreateGdiCache();
      DrawShadowedBox(0, g.left, g.top, g.right, g.bottom);
      // The grid goes first because its filled ellipse would otherwise cover the data.
      if (Mode() == 1) DrawSmithGrid();
      else DrawPolarGrid();
      // Graph annotations go behind or in front of the data; the masking then cuts off
      // whatever of them lies outside the plot area.
      const bool annotations =
          m_nShowGraphAnnotations || (m_nShowAnnotationsInUse && m_daGraphAnnotationX.GetSize() > 0);
      if (annotations && !m_nAnnotationsInFront) zu::plot::DrawGraphAnnotations(zu::plot::PlotContext(*this));
      if (Mode() == 2) PlotStackedPolar();
      else PlotPolarData();
      if (annotations && m_nAnnotationsInFront) zu::plot::DrawGraphAnnotations(zu::plot::PlotContext(*this));
      MaskOutsideRect(g.left, g.top, g.right, g.bottom);
      // The frame is drawn once the masking is done, so the mask cannot paint over it.
      DrawShadowedBox(4, g.left, g.top, g.right, g.bottom);
      if (action == kResetTotal) DrawTitles();
      // PlotPolarData sets the legend sample kinds, so the legend follows the plotting. Mode 2 has
      // no legend because PlotStackedPolar draws a key.
      if (action < 2 && Mode() != 2) DrawLegend();
      FreeGdiCache();
    } else {
      // Without a usable range there is no grid, data or legend, only the box, its frame and the
      // titles.
      const CRect g = m_rectGraphArea;
      DrawShadowedBox(0, g.left, g.top, g.right, g.bottom);
      DrawShadowedBox(4, g.left, g.top, g.right, g.bottom);
      if (action == kResetTotal) DrawTitles();
    }
    EndImage(action);
  });
}

// Computes what the drawing methods read: ranges, page, polar rectangle, pixels per unit and tick
// steps. It returns false when the ranges cannot be scaled, and ResetImage then draws an empty
// page.
bool PGraph::LayoutImagePolar(int cx, int cy) {
  m_bHistogram = 0;
  m_bStackedView = 0;
  m_bPercentView = 0;
  const int W = m_nImageWidth;
  const int m = static_cast<int>(W * 0.005);
  StartLayoutPass(m, W, m_nImageHeight, cx, cy);

  m_dXAxisViewMin = m_dXAxisRangeMin;
  m_dXAxisViewMax = m_dXAxisRangeMax;
  m_dYAxisViewMin[0] = m_dYAxisRangeMin[0];
  m_dYAxisViewMax[0] = m_dYAxisRangeMax[0];
  m_dRYAxisViewMin[0] = m_dRYAxisRangeMin[0];
  m_dRYAxisViewMax[0] = m_dRYAxisRangeMax[0];
  m_dXAxisSpan = m_dXAxisViewMax - m_dXAxisViewMin;
  m_dYAxisSpan[0] = m_dYAxisViewMax[0] - m_dYAxisViewMin[0];
  m_dRYAxisSpan[0] = m_dRYAxisViewMax[0] - m_dRYAxisViewMin[0];
  // A zero X span, a zero left span while that axis is in view, or a span that is not finite ends
  // the layout before anything is divided by it.
  if (m_dXAxisSpan == 0.0 || (m_bYAxisInView[0] && m_dYAxisSpan[0] == 0.0) || !std::isfinite(m_dXAxisSpan) ||
      !std::isfinite(m_dYAxisSpan[0])) {
    zu::chartbase::Debug(ZUDBG_INVALIDDATA);
    return false;
  }
  // Logarithmic drawing is turned off while a table or data labels are shown with the graph.
  const bool noTable = m_nGraphAndTableInUse == 0 && m_nIncludeDataLabelsInUse != 1;
  m_bXAxisDrawLog = noTable && m_bXAxisLog;
  m_bYAxisDrawLog[0] = noTable && m_bYAxisLog[0];
  m_bRYAxisDrawLog[0] = noTable && m_bRYAxisLog[0];

  m_rectGraphArea.left += m;
  m_rectGraphArea.top += m;
  m_rectGraphArea.right -= m + m_nShadowDepthY;
  m_rectGraphArea.bottom -= m + m_nShadowDepthX;
  // Legend room; the legend is laid out again until its height settles (a few rounds).
  const CRect saved = m_rectGraphArea;
  LayoutLegend(m_rectGraphArea.Width());
  // Styles 2 and 3 put the legend beside the graph and cost width. The others cost height at the
  // top, which is what the rounds below settle.
  if (m_nLegendStyle == 2) {
    m_rectGraphArea.left += m_nLegendWidth;
  } else if (m_nLegendStyle == 3) {
    m_rectGraphArea.right -= m_nLegendWidth;
  } else {
    for (int round = 0; round < 4; ++round) {
      const int height = m_nLegendHeight;
      // Each round starts again from the saved page, otherwise the legend heights of successive
      // rounds would add up.
      m_rectGraphArea = saved;
      m_rectGraphArea.top += height;
      LayoutLegend(m_rectGraphArea.Width());
      if (m_nLegendHeight == height) break;
    }
  }
  // The legend spreads its rows over the width it was laid out for.
  m_nXAxisLength = m_rectGraphArea.Width();
  LayoutPolar();

  // The Smith chart runs from 0 to a radius of 1 whatever the data range. The other modes start at
  // 0 unless range control 1 or 3 asks for the manual minimum.
  if (Mode() == 1) {
    m_dYAxisViewMin[0] = 0.0;
    m_dRYAxisViewMin[0] = 0.0;
  } else {
    const int yc = m_nYAxisRangeControl[0], ryc = m_nRYAxisRangeControl[0];
    m_dYAxisViewMin[0] = yc == 1 || yc == 3 ? m_dYAxisManualMin[0] : 0.0;
    m_dRYAxisViewMin[0] = ryc == 1 || ryc == 3 ? m_dRYAxisManualMin[0] : 0.0;
  }
  if (Mode() == 2) {
    ComputeStackedRadius();
    // Both directions get the radius span, as the angle has no share in the pixel scale. This
    // replaces the X span tested above, which came from the X data range.
    m_dXAxisSpan = m_dYAxisSpan[0] = m_dStackedRadiusMax - m_dYAxisViewMin[0];
  } else if (Mode() == 1) {
    m_dXAxisSpan = m_dYAxisSpan[0] = m_dRYAxisSpan[0] = 1.0;
  } else {
    m_dXAxisSpan = m_dYAxisSpan[0] = m_dYAxisViewMax[0] - m_dYAxisViewMin[0];
    m_dRYAxisSpan[0] = m_dRYAxisViewMax[0] - m_dRYAxisViewMin[0];
  }
  // The units are pixels per radius unit, vertical from the half height and horizontal from the
  // half width. A rectangle 440 wide and 330 high with a span of 220 gives 1 horizontally and 0.75
  // vertically, which keeps rings parallel to the outer ellipse.
  const double halfH = (m_rectPolar.bottom - m_rectPolar.top) / 2.0, halfW = (m_rectPolar.right - m_rectPolar.left) / 2.0;
  if (m_dYAxisSpan[0] > 0) {
    m_dXAxisUnits = halfH / m_dYAxisSpan[0];
    m_dYAxisUnits[0] = halfW / m_dYAxisSpan[0];
  }
  // Units are divided only for a positive span, so an unused right axis with an empty range cannot
  // cause a division by zero.
  if (m_dRYAxisSpan[0] > 0) {
    m_dTXAxisUnits = halfH / m_dRYAxisSpan[0];
    m_dRYAxisUnits[0] = halfW / m_dRYAxisSpan[0];
  }
  ComputeTickStep(0, 1);
  ComputeTickStep(0, 2);
  // The computed steps are held in hundredths, so 2500 means a tick every 25. Manual ticks stay as
  // they were set.
  if (!m_nYAxisManualTicks[0]) {
    m_dYAxisMajorTick[0] = m_dYTickMajor100[0] / 100;
    m_dYAxisMinorTick[0] = m_dYTickMinor100[0] / 100;
  }
  if (!m_nRYAxisManualTicks[0]) {
    m_dRYAxisMajorTick[0] = m_dRYTickMajor100[0] / 100;
    m_dRYAxisMinorTick[0] = m_dRYTickMinor100[0] / 100;
  }
  return true;
}

// Dotted and dashed pens get width 0 because GDI draws broken styles only in lines one pixel wide.
// Only style 1 uses m_nGridLineWidth.
void PGraph::SelectGridPen(CDC* dc) {
  switch (m_nGridStyle) {
    case 1: SelectCachedPen(dc, PS_SOLID, m_nGridLineWidth, m_crGraphForeColorInUse); break;
    case 2: SelectCachedPen(dc, PS_DOT, 0, m_crGraphForeColorInUse); break;
    case 3: SelectCachedPen(dc, PS_DASH, 0, m_crGraphForeColorInUse); break;
    default: SelectCachedPen(dc, PS_SOLID, kThinGridWidth, m_crGraphForeColorInUse); break;
  }
}

// Draws short minor ticks at the rim, then the major spokes with their labels. Both walks turn an
// angle into a pixel through one lambda, so ticks and spokes line up.
void PGraph::DrawAngleGrid(CDC* dc, const PolarGridFrame& f) {
  const int offset = m_nDataMarkerStyle;
  const bool invert = m_nXAxisInvert != 0;
  // Without manual ticks this gives 72 ticks and 8 spokes.
  double minor = 5, major = 45;
  if (m_nXAxisManualTicks) {
    minor = m_dXAxisMinorTick;
    major = m_dXAxisMajorTick;
  }
  // The range leaves out its upper end, since 360 falls on 0 and would draw that spoke and label
  // twice.
  const double from = invert ? -360.0 : 0.0, to = invert ? 0.0 : 360.0;
  // The grid walks negative angles when inverted: offset + a is then the clockwise angle.
  auto at = [&](double deg, double k) {
    const double t = zu::polar::AngleRadians(deg, offset, false);
    // The sine is subtracted because screen y grows downward: a quarter turn with k 1 lands on the
    // top of the ellipse. A k of 0.98 gives the inner end of a minor tick.
    return POINT{static_cast<int>(f.cx + std::cos(t) * f.rx * k), static_cast<int>(f.cy - std::sin(t) * f.ry * k)};
  };
  // The loop advances by the step alone, and a step of zero would never reach the end, so it is
  // tested first.
  if (zu::polar::UsableAngleStep(minor)) {
    for (double a = from; a < to; a += minor) {
      const POINT p0 = at(a, 0.98), p1 = at(a, 1.0);
      dc->MoveTo(p0.x, p0.y);
      dc->LineTo(p1.x, p1.y);
    }
  }
  if (zu::polar::UsableAngleStep(major)) {
    // Point labels are matched to spokes by their order in the walk, not by angle. With 8 spokes
    // and 3 points the first three spokes take point labels and the other five show degrees.
    int label = 0;
    for (double a = from; a < to; a += major, ++label) {
      const POINT edge = at(a, 1.0);
      // Grid values 0 and 1 draw spokes. With 2 and 3 the labels still appear around the rim.
      if (m_nGridLinesInUse < 2) {
        dc->MoveTo(static_cast<int>(f.cx), static_cast<int>(f.cy));
        dc->LineTo(edge.x, edge.y);
      }
      const zu::polar::SpokeLabel place = zu::polar::SpokeLabelPlace(offset, a);
      const int y = place.raised ? edge.y - m_nLabelFontHeight / 2 : edge.y;
      std::string text;
      if (m_szaPointLabels.GetSize() > 0 && label < m_nPoints) text = static_cast<LPCSTR>(m_szaPointLabels.GetLabel(label));
      else text = std::to_string(zu::polar::SpokeDegrees(a));
      dc->SetTextAlign(place.align);
      dc->TextOut(edge.x, y, text.c_str(), static_cast<int>(text.size()));
    }
  }
  dc->SetTextAlign(TA_LEFT | TA_TOP);
}

// Draws one radius scale, the left one from the centre to the right and the right one from the
// centre downward. Each major tick gives a ring or a cross tick and, where there is room, a value.
void PGraph::DrawRadiusScale(CDC* dc, const PolarGridFrame& f, bool right) {
  const int h = m_nLabelFontHeight, w = m_nLabelFontWidth;
  const int colour = m_nYAxisColor[0];
  // A colour value of 1 means that the text colour already selected is kept.
  if (colour != 1) dc->SetTextColor(static_cast<COLORREF>(colour));
  const double min = right ? m_dRYAxisViewMin[0] : m_dYAxisViewMin[0];
  // A stacked chart ends at the largest sum, as its single subsets say nothing about how far the
  // bars reach.
  const double max = Mode() == 2 ? m_dStackedRadiusMax : (right ? m_dRYAxisViewMax[0] : m_dYAxisViewMax[0]);
  const double step = (right ? m_dRYTickMinor100[0] : m_dYTickMinor100[0]) / 100;
  const double majorStep = (right ? m_dRYTickMajor100[0] : m_dYTickMajor100[0]) / 100;
  const double scale = right ? m_dTXAxisUnits : m_dYAxisUnits[0];
  if (!zu::polar::UsableRadiusScale(step, majorStep, scale)) return;
  const std::vector<zu::polar::RadiusTick> ticks =
      zu::polar::RadiusTicks(min, max, step, majorStep, scale, (right ? f.ry : f.rx) - 4, Mode() == 2);
  // Both scales write the same element, so when each has ticks the right scale's value remains,
  // being drawn second.
  if (!ticks.empty()) m_fYFirstTickOffset[0] = static_cast<float>(ticks.front().d);
  const std::string format = static_cast<LPCSTR>(right ? m_szRYLabelFormat[0] : m_szYLabelFormat[0]);
  // Rings closer than their labels: a label that would run into the one before it is left out.
  double lastEnd = -1e300;
  const int gap = w;
  auto crossTick = [&](int px, int py, int t) {
    if (right) {
      dc->MoveTo(px - t, py);
      dc->LineTo(px + t, py);
    } else {
      dc->MoveTo(px, py - t);
      dc->LineTo(px, py + t);
    }
  };
  for (const zu::polar::RadiusTick& tick : ticks) {
    const double d = tick.d;
    const int px = right ? static_cast<int>(f.cx) : static_cast<int>(f.cx + d);
    const int py = right ? static_cast<int>(f.cy + d) : static_cast<int>(f.cy);
    if (tick.kind == zu::polar::RadiusTick::kMinor) {
      crossTick(px, py, right ? w / 4 : h / 10);
      continue;
    }
    if (tick.kind == zu::polar::RadiusTick::kHidden) continue;
    // Grid values 1 and 3 leave out the rings and mark the radius with a tick on the axis only.
    if (m_nGridLinesInUse == 1 || m_nGridLinesInUse == 3) {
      crossTick(px, py, right ? w / 3 : h / 8);
    } else {
      // On the right scale d is a vertical distance and has to be converted. With rx 200 and ry
      // 100, 50 pixels down and 100 pixels across both give a ring of 100 by 50, so the two scales
      // draw matching ellipses.
      const double ringX = right ? d * f.rx / f.ry : d;
      const double ringY = ringX * f.ry / f.rx;
      const int l = static_cast<int>(f.cx - ringX), r = static_cast<int>(f.cx + ringX);
      const int t = static_cast<int>(f.cy - ringY), b = static_cast<int>(f.cy + ringY);
      SelectCachedBrush(dc, 0xFFFFFFFFu);
      // Two half arcs make the ring: from the right end over the top to the left, then back
      // underneath.
      dc->Arc(l, t, r, b, r, static_cast<int>(f.cy), l, static_cast<int>(f.cy));
      dc->Arc(l, t, r, b, l, static_cast<int>(f.cy), r, static_cast<int>(f.cy));
    }
    // The values depend on m_nGridInFrontInUse, whereas rings and ticks are drawn regardless of
    // it.
    if (!m_nGridInFrontInUse) continue;
    std::string text = format.empty() ? FormatValue("%g", tick.value) : FormatValue(format.c_str(), tick.value);
    LocalizeDecimalPoint(text.data());
    TextExtentSpec spec{h, w, m_nLabelWeight > 400, m_nLabelItalicInUse, m_nLabelUnderlineInUse, m_szLabelFontInUse,
                        text.c_str(), 0};
    const int tw = GetTextWidth(&spec);
    // Along the horizontal radius the label starts just outside its ring instead of lying
    // across it.
    const int lx = px + w / 2;
    // Extents are compared along the scale's own direction, downward or across. With w 6, labels
    // 24 wide and rings at 20, 40 and 60 from the centre, the first covers 23 to 47; the second
    // would start at 43, short of 53, and is dropped; the third starts at 63 and fits. A
    // horizontal label that would pass the rim is dropped too.
    const double start = right ? py - 0.4 * h - h : lx;
    const double end = right ? py - 0.4 * h : lx + tw;
    if (start < lastEnd + gap || (!right && end > f.cx + f.rx)) continue;
    // Only a written label moves the limit, so a dropped one does not block the next.
    lastEnd = end;
    if (right) {
      dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
      dc->TextOut(px + w, py - static_cast<int>(0.4 * h), text.c_str(), static_cast<int>(text.size()));
    } else {
      dc->SetTextAlign(TA_LEFT | TA_TOP);
      dc->TextOut(lx, py + h / 5, text.c_str(), static_cast<int>(text.size()));
    }
  }
  dc->SetTextAlign(TA_LEFT | TA_TOP);
}

void PGraph::DrawStackedCentre(CDC* dc, const PolarGridFrame& f) {
  // The central disc and the centre text, split at "|".
  const CRect P = m_rectPolar;
  const int h = m_nLabelFontHeight;
  const int cx = static_cast<int>(f.cx), cy = static_cast<int>(f.cy);
  SelectCachedBrush(dc, m_crGraphForeColorInUse);
  // The disc stays inside the hole left by the negative minimum: in a rectangle of 440 its radius
  // is 10, while the bars start at 20.
  const int dx = static_cast<int>((P.right - P.left) / 21.9), dy = static_cast<int>((P.bottom - P.top) / 21.9);
  dc->Ellipse(cx - dx / 2, cy - dy / 2, cx + dx / 2, cy + dy / 2);
  if (m_szTableWidthValue.IsEmpty()) return;
  const std::string text = static_cast<LPCSTR>(m_szTableWidthValue);
  // Only the first bar splits the text, so "a|b|c" gives "a" above and "b|c" below. Text without a
  // bar is centred by setting its bottom half a label height under the centre.
  const size_t bar = text.find('|');
  dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
  if (bar == std::string::npos) {
    dc->TextOut(cx, cy + h / 2, text.c_str(), static_cast<int>(text.size()));
  } else {
    const std::string above = text.substr(0, bar), below = text.substr(bar + 1);
    dc->TextOut(cx, cy, above.c_str(), static_cast<int>(above.size()));
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    dc->TextOut(cx, cy, below.c_str(), static_cast<int>(below.size()));
  }
  dc->SetTextAlign(TA_LEFT | TA_TOP);
}

// The filled ellipse comes first, then the spokes, the radius scales and the centre on top. The
// angle labels precede the scales because DrawRadiusScale may change the text colour.
void PGraph::DrawPolarGrid() {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  dc->SetTextColor(m_nXAxisColor != 1 ? static_cast<COLORREF>(m_nXAxisColor) : m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  HFONT font = LabelFont(*this, m_nLabelFontHeight, m_nLabelFontWidth);
  HGDIOBJ oldFont = dc->SelectObject(font);
  SelectGridPen(dc);
  SelectCachedBrush(dc, m_crGraphBackColorInUse);
  const CRect P = m_rectPolar;
  dc->Ellipse(P.left, P.top, P.right, P.bottom);
  PolarGridFrame f;
  f.cx = (P.left + P.right) / 2;
  f.cy = (P.top + P.bottom) / 2;
  f.rx = (P.right - P.left) / 2.0;
  f.ry = (P.bottom - P.top) / 2.0;
  DrawAngleGrid(dc, f);
  // Radius scales: left along the horizontal radius, right downward from the centre.
  if (m_bYAxisInView[0]) DrawRadiusScale(dc, f, false);
  if (m_bRYAxisInView[0]) DrawRadiusScale(dc, f, true);
  if (Mode() == 2) DrawStackedCentre(dc, f);
  dc->SelectObject(oldFont);
  DeleteObject(font);
}

// Draws the Smith grid inside the same polar rectangle. Grid value 0 shows both families of rings,
// 1 only the resistance rings, and 2 only the reactance arcs with the axis lines.
void PGraph::DrawSmithGrid() {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  const int h = static_cast<int>(m_nLabelFontHeight * 0.8), w = static_cast<int>(m_nLabelFontWidth * 0.8);
  HFONT font = LabelFont(*this, h, w);
  HGDIOBJ oldFont = dc->SelectObject(font);
  dc->SetTextColor(m_nXAxisColor != 1 ? static_cast<COLORREF>(m_nXAxisColor) : m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  SelectGridPen(dc);
  SelectCachedBrush(dc, m_crGraphBackColorInUse);
  const CRect P = m_rectPolar;
  dc->Ellipse(P.left, P.top, P.right, P.bottom);
  SelectCachedBrush(dc, 0xFFFFFFFFu);
  const int cx = (P.left + P.right) / 2, cy = (P.top + P.bottom) / 2;
  const int grid = m_nGridLinesInUse;
  const bool trim = m_nSmithRingLabels != 0;
  if (grid == 0 || grid == 2) {
    // One axis line gives the horizontal diameter; two or more add the vertical.
    if (m_nPolarAxisLines >= 1) {
      dc->MoveTo(P.left, cy);
      dc->LineTo(P.right, cy);
    }
    if (m_nPolarAxisLines >= 2) {
      dc->MoveTo(cx, P.top);
      dc->LineTo(cx, P.bottom);
    }
  }
  const std::vector<double> rings =
      zu::polar::RingValues(m_faZData.GetSize() ? &m_faZData.ElementAt(0) : nullptr, m_faZData.GetSize(), true);
  if (grid == 0 || grid == 1) {
    for (double r : rings) {
      const zu::polar::SmithArc a = zu::polar::ResistanceRing(r, P, trim);
      if (a.skip) continue;
      // The ring runs from e over the top to its left end and underneath to e2. Whatever lies
      // between e2 and e stays open.
      dc->Arc(a.box.left, a.box.top, a.box.right, a.box.bottom, a.e.x, a.e.y, a.leftEnd.x, a.leftEnd.y);
      dc->Arc(a.box.left, a.box.top, a.box.right, a.box.bottom, a.leftEnd.x, a.leftEnd.y, a.e2.x, a.e2.y);
      if (m_nGridInFrontInUse) {
        std::string text = RingText(r);
        LocalizeDecimalPoint(text.data());
        // The label sits on the horizontal diameter, so its opaque background blanks the line
        // behind the digits. The mode is set back for the text that follows.
        dc->SetBkMode(OPAQUE);
        dc->SetTextAlign(TA_LEFT | TA_TOP);
        dc->TextOut(a.box.left, cy - h / 2, text.c_str(), static_cast<int>(text.size()));
        dc->SetBkMode(TRANSPARENT);
      }
    }
  }
  if (grid == 0 || grid == 2) {
    const std::vector<double> xs =
        zu::polar::RingValues(m_faZData.GetSize() ? &m_faZData.ElementAt(0) : nullptr, m_faZData.GetSize(), false);
    dc->SetBkMode(TRANSPARENT);
    // The same values serve both halves, with the sign changed below the diameter: 0.5 is written
    // as 0.5 above and -0.5 below.
    for (int half = 0; half < 2; ++half) {
      const bool upper = half == 0;
      for (double x : xs) {
        const zu::polar::ReactanceArc a = zu::polar::ReactanceRing(x, upper, P, trim);
        if (a.skip) continue;
        // Counter-clockwise on the screen: from the outer end down to the inner one above the
        // diameter, from the inner end out below it.
        if (upper)
          dc->Arc(a.box.left, a.box.top, a.box.right, a.box.bottom, a.to.x, a.to.y, a.from.x, a.from.y);
        else
          dc->Arc(a.box.left, a.box.top, a.box.right, a.box.bottom, a.from.x, a.from.y, a.to.x, a.to.y);
        std::string text = RingText(upper ? x : -x);
        LocalizeDecimalPoint(text.data());
        // The alignment pushes each label away from the circle, to the left in the left half and
        // upward in the upper one.
        dc->SetTextAlign((a.to.x < cx ? TA_RIGHT : TA_LEFT) | (upper ? TA_BOTTOM : TA_TOP));
        dc->TextOut(a.to.x, a.to.y, text.c_str(), static_cast<int>(text.size()));
      }
    }
    dc->SetTextAlign(TA_LEFT | TA_TOP);
  }
  dc->SelectObject(oldFont);
  DeleteObject(font);
}

// Takes the graphed subsets in order and draws for each a key entry and a bar at every point,
// starting where the previous subset ended. One width factor serves key and bars, so the key shows
// the true widths.
void PGraph::PlotStackedPolar() {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  int kx = 1, ky = 1;
  KeyBarWidths(&kx, &ky);
  const int h = m_nLabelFontHeight, w = m_nLabelFontWidth;
  HFONT font = LabelFont(*this, h, w);
  HGDIOBJ oldFont = dc->SelectObject(font);
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkMode(TRANSPARENT);
  const bool mono = m_nViewingStyleInUse != 0;
  const NCUIntArray& graphed = m_naAxisGraphedSubsets[0];
  const int n = m_nSubsets;
  // The shade cycle restarts with each drawing, so a subset keeps its shade from one redraw to the
  // next.
  m_nColorCycle = 0;
  // In a monochrome style each call uses up a shade and wraps at the end: with 3 shades the fourth
  // subset gets the first again. It must therefore be called exactly once per subset. An empty
  // shade list or a missing colour falls back to the foreground.
  auto colourOf = [&](UINT s) {
    if (mono) {
      const int shades = m_craSubsetShades.GetSize();
      if (shades == 0) return m_crGraphForeColorInUse;
      if (m_nColorCycle < 0 || m_nColorCycle >= shades) m_nColorCycle = 0;
      return m_craSubsetShades.GetAt(m_nColorCycle++);
    }
    return static_cast<int>(s) < m_craSubsetColors.GetSize() ? m_craSubsetColors.GetAt(static_cast<int>(s))
                                                               : m_crGraphForeColorInUse;
  };
  // The running total per point is carried from subset to subset and gives the inner end of the
  // next bar.
  std::vector<float> running(static_cast<size_t>(std::max(0, m_nPoints)), 0.0f);
  const zu::polar::PolarMap map = Map(false);
  const CRect P = m_rectPolar;
  const int entries = std::max(1, n);
  for (int k = 1; k <= graphed.GetSize(); ++k) {
    const UINT s = graphed.GetAt(k - 1);
    COLORREF colour = colourOf(s);
    // White bars get a black outline, as they could vanish on a white page.
    COLORREF pen = mono && colour == RGB(255, 255, 255) ? RGB(0, 0, 0) : colour;
    const double fk = zu::polar::StackedBarFactor(k, n);
    SelectCachedPen(dc, PS_SOLID, m_nLineWidth, pen);
    SelectCachedBrush(dc, colour);
    // The key entry of this subset.
    const std::string label = static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(static_cast<int>(s)));
    if (m_fPixelAspect >= 1.0f) {
      const int x = P.right + kx / 2 + 2 * w + m_nDegreeLabelWidth;
      const int each = P.Height() / entries;
      const int top = P.top + (k - 1) * each, bottom = top + each;
      const int half = static_cast<int>(fk * kx);
      // The first subset is a plain line, in the key as in the data; the later ones are bars with
      // a width.
      if (k == 1) {
        dc->MoveTo(x, top);
        dc->LineTo(x, bottom);
      } else {
        dc->Rectangle(x - half, top, x + half, bottom);
      }
      dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
      dc->TextOut(x + w + kx, bottom, label.c_str(), static_cast<int>(label.size()));
    } else {
      const int y = P.bottom + static_cast<int>(4.5 * h) + ky / 2;
      const int each = P.Width() / entries;
      const int left = P.left + (k - 1) * each, right = left + each;
      const int half = static_cast<int>(fk * ky);
      if (k == 1) {
        dc->MoveTo(left, y);
        dc->LineTo(right, y);
      } else {
        dc->Rectangle(left, y - half, right, y + half);
      }
      // When the slots are narrower than the widest label, every second label moves above the key
      // so that neighbours do not overlap.
      const bool alternate = each < m_nPolarKeyLabelWidth && k % 2 == 0;
      dc->SetTextAlign(TA_RIGHT | TA_TOP);
      dc->TextOut(right, alternate ? y - ky - h : y + h / 2 + ky, label.c_str(), static_cast<int>(label.size()));
    }
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    // A comparison subset keeps its key entry but draws no bar and adds nothing to the totals, so
    // the next subset starts where the last stacked one ended.
    if (Listed(m_naAxisUnstackedSubsets[0], s)) continue;  // comparison subsets
    for (int i = 0; m_pPointsToGraph && i < m_pPointsToGraph->GetSize(); ++i) {
      const int p = static_cast<int>(m_pPointsToGraph->GetAt(i));
      if (p < 0 || p >= m_nPoints) continue;
      const long long cell = m_nDataOrder ? static_cast<long long>(s) * m_nPoints + p
                                          : static_cast<long long>(p) * m_nSubsets + s;
      if (cell > INT32_MAX) continue;
      const int c = static_cast<int>(cell);
      const double xv = m_nDoubleXData ? m_daXData.GetAt(c) : m_faXData.GetAt(c);
      const double yv = m_nDoubleYData ? m_daYData.GetAt(c) : m_faYData.GetAt(c);
      const float r0 = running[static_cast<size_t>(p)];
      const float r1 = static_cast<float>(r0 + yv);
      // The total is raised before the point is mapped, so a bar that cannot be placed still lifts
      // those after it. Values 3 and 4 give bars from 0 to 3 and from 3 to 7.
      running[static_cast<size_t>(p)] = r1;
      POINT a{}, b{};
      if (!zu::polar::PolarPoint(map, xv, r0, &a) || !zu::polar::PolarPoint(map, xv, r1, &b)) continue;
      if (k == 1) {
        dc->MoveTo(a.x, a.y);
        dc->LineTo(b.x, b.y);
        continue;
      }
      // Offsets across the bar, perpendicular to its drawn direction.
      const double t = zu::polar::AngleRadians(xv, map.offset, map.invert);
      // The bar runs along (cos t, -sin t) on the screen, and (sin t, cos t) is at right angles to
      // it. At t 0 the bar points right and the offset is purely vertical.
      const int ox = static_cast<int>(std::sin(t) * fk * kx), oy = static_cast<int>(std::cos(t) * fk * ky);
      const int tiny = static_cast<int>(0.001 * m_nImageWidth);
      // A bar with next to no length is drawn as a line beside its axis instead of a polygon.
      if (std::abs(b.x - a.x) < tiny && std::abs(b.y - a.y) < tiny) {
        dc->MoveTo(a.x + ox, a.y + oy);
        dc->LineTo(b.x + ox, b.y + oy);
        continue;
      }
      const POINT poly[5] = {{a.x + ox, a.y + oy}, {b.x + ox, b.y + oy}, {b.x - ox, b.y - oy}, {a.x - ox, a.y - oy},
                             {a.x + ox, a.y + oy}};
      dc->Polygon(poly, 5);
    }
  }
  dc->SelectObject(oldFont);
  DeleteObject(font);
}

// Hands the points to the shared plotters, first with the main method and then, unless comparisons
// count as normal, with the comparison method. The returned number is the legend sample: 2 for a
// line, 1 for points, 0 for none.
void PGraph::PlotPolarData() {
  // Only the first axis counts: a polar chart has one radius scale per side.
  auto dispatch = [this](int method, bool comparison) -> int {
    switch (method) {
      case ZUGPM_LINE: zu::plot::PlotLine(zu::plot::PlotContext(*this, 0), 0, false); return 2;
      case 1:  // sticks from the centre
        if (comparison) return 0;  // the comparison pass draws no sticks
        zu::plot::PlotLine(zu::plot::PlotContext(*this, 0), 1, false);
        return 2;
      case ZUGPM_POINT: zu::plot::PlotPoints(zu::plot::PlotContext(*this, 0), 0); return 1;
      case ZUGPM_POINTSPLUSLINE: zu::plot::PlotPoints(zu::plot::PlotContext(*this, 0), 7); return 1;
      default: return 0;
    }
  };
  m_nLegendSampleKind[0] = 0;
  m_nLegendSampleKind[0] = dispatch(m_nPlottingMethodInUse[0], false);
  if (!m_nComparisonsAsNormalInUse) {
    // m_nPartialDraw marks the comparison pass for the plotters and must be back at 0 before
    // anything else is drawn.
    m_nPartialDraw = 1;
    m_nComparisonLegendSampleKind[0] = 0;
    m_nComparisonLegendSampleKind[0] = dispatch(m_nComparisonPlottingMethodInUse[0], true);
    m_nPartialDraw = 0;
  }
}
