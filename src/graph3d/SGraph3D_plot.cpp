// SGraph3D: scatter points, lines and floor areas, markers, line pens and the legend.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"

// Plots scatter points, lines, floor areas, marks and labels on the image's device context, and
// lays out and draws the legend. PlotData fills a DataPlot with sizes, colours and flags, then
// runs up to three passes over the subsets; PlotSubset makes the pens and brush for a subset and
// hands it to the line and marker routines. LayoutLegend has to run before DrawLegend, which
// relies on the counts, text size and entry list it leaves. The two halves share m_rectGraphArea,
// which the layout shrinks, and m_nColorCycle, which both restart from zero before taking subset
// colours.
void SGraph3D::GetMarkerSize(int* w, int* h, float factor) {
  m_nPointSize = std::clamp(m_nPointSize, 0, 2);
  int s = static_cast<int>(m_nImageWidth * factor * (1.0 + 0.125 * m_nPointSize));
  const int P = std::max(1, std::max(m_nHitWidth, m_nHitHeight));
  const double m = 2.0 + 0.5 * m_nPointSize;
  if (m_nImageWidth > 0 && static_cast<double>(s) / m_nImageWidth < m / P)
    s = static_cast<int>(std::ceil(static_cast<double>(m_nImageWidth) / P) * m);
  if (m_fPixelAspect > 1.0f) {
    if (w) *w = s;
    if (h) *h = static_cast<int>(m_fPixelAspect * s);
  } else {
    if (h) *h = s;
    if (w) *w = static_cast<int>(s / m_fPixelAspect);
  }
}

// Here x, y is the centre and w, h are half extents. Codes 0 to 35 select one of twelve shapes by
// remainder, so 3, 15 and 27 look the same and any size difference is up to the caller. Apart from
// code 73, shapes use the pen and brush already selected and ignore the colour argument.
void SGraph3D::DrawMarker(int code, CDC* dc, int x, int y, int w, int h, COLORREF colour) {
  if (!dc || code < 0) return;
  if (code == 72) {
    dc->MoveTo(x - w, y);
    dc->LineTo(x + w, y);
    return;
  }
  if (code == 73) {
    dc->SetPixel(x, y, colour);
    return;
  }
  if (code > 35) return;
  // Polyline neither closes nor fills a figure, so the first point is repeated at the end.
  // Polygon, used by the solid shapes, closes itself and fills with the current brush.
  auto outline = [&](std::initializer_list<POINT> pts) {
    std::vector<POINT> v(pts);
    v.push_back(v.front());
    dc->Polyline(v.data(), static_cast<int>(v.size()));
  };
  auto solid = [&](std::initializer_list<POINT> pts) {
    std::vector<POINT> v(pts);
    dc->Polygon(v.data(), static_cast<int>(v.size()));
  };
  switch (code % 12) {
    case 0:
      dc->MoveTo(x, y - h);
      dc->LineTo(x, y + h);
      dc->MoveTo(x - w, y);
      dc->LineTo(x + w, y);
      break;
    case 1:
      dc->MoveTo(x - w, y - h);
      dc->LineTo(x + w, y + h);
      dc->MoveTo(x + w, y - h);
      dc->LineTo(x - w, y + h);
      break;
    // An Arc whose start and end points coincide is drawn as a full ellipse, which gives the
    // hollow circle; Ellipse in the next case fills it.
    case 2: dc->Arc(x - w, y - h, x + w, y + h, x + w, y, x + w, y); break;
    case 3: dc->Ellipse(x - w, y - h, x + w, y + h); break;
    case 4: outline({{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}}); break;
    case 5: dc->Rectangle(x - w, y - h, x + w, y + h); break;
    case 6: outline({{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}}); break;
    case 7: solid({{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}}); break;
    case 8: outline({{x, y - h}, {x + w, y + h}, {x - w, y + h}}); break;
    case 9: solid({{x, y - h}, {x + w, y + h}, {x - w, y + h}}); break;
    case 10: outline({{x - w, y - h}, {x + w, y - h}, {x, y + h}}); break;
    default: solid({{x - w, y - h}, {x + w, y - h}, {x, y + h}}); break;
  }
}

// The caller owns the pen and must delete it. Types 0 to 4 stay at width 1 because CreatePen
// honours the dashed styles only at that width. Fractional widths are truncated: with a grid line
// width of 3, types 9, 10 and 11 give 1, 3 and 9. A result of 0 still draws one pixel wide.
void SGraph3D::CreateLinePen(HPEN* outPen, COLORREF colour, int lineType) {
  if (!outPen) return;
  const int g = m_nGridLineWidth;
  switch (lineType) {
    case 0: *outPen = CreatePen(PS_SOLID, 1, colour); break;
    case 1: *outPen = CreatePen(PS_DASH, 1, colour); break;
    case 2: *outPen = CreatePen(PS_DOT, 1, colour); break;
    case 3: *outPen = CreatePen(PS_DASHDOT, 1, colour); break;
    case 4: *outPen = CreatePen(PS_DASHDOTDOT, 1, colour); break;
    case 5: *outPen = CreatePen(PS_SOLID, g, colour); break;
    case 6: *outPen = CreatePen(PS_SOLID, static_cast<int>(2.0 * g), colour); break;
    // Types 7 and 8 follow the grid style rather than a style of their own.
    case 7:
    case 8:
      switch (m_nGridStyle) {
        case 1: *outPen = CreatePen(PS_SOLID, g, colour); break;
        case 2: *outPen = CreatePen(PS_DOT, 1, colour); break;
        case 3: *outPen = CreatePen(PS_DASH, 1, colour); break;
        default: *outPen = CreatePen(PS_SOLID, m_nLineWidth, colour); break;
      }
      break;
    case 9: *outPen = CreatePen(PS_SOLID, static_cast<int>(0.6 * g), colour); break;
    case 10: *outPen = CreatePen(PS_SOLID, static_cast<int>(1.2 * g), colour); break;
    case 11: *outPen = CreatePen(PS_SOLID, static_cast<int>(3.0 * g), colour); break;
    default: *outPen = CreatePen(PS_NULL, 1, colour); break;
  }
}

// The table has one entry more than there are subsets because floor areas fill subset s (counted
// from 1) with entry s and keep entry 0 for their line, while the other methods use entry s - 1.
std::vector<COLORREF> SGraph3D::SubsetColourTable(bool mono) {
  std::vector<COLORREF> table(static_cast<size_t>(m_nSubsets) + 1);
  m_nColorCycle = 0;
  for (int i = 0; i <= m_nSubsets; ++i) {
    // With a point type for every subset the shapes tell them apart, so a single colour
    // contrasting with the background is enough; otherwise the colours come from the cycle, in
    // subset order.
    if (mono && static_cast<int>(m_naSubsetPointTypes.GetSize()) >= m_nSubsets)
      table[i] = m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0x000000;
    else if (mono)
      table[i] = NextSubsetColor();
    else
      table[i] = m_craSubsetColors.GetAt(i);
  }
  return table;
}

SIZE SGraph3D::DataSymbolSize() const {
  const double sizeFactor = m_nDataPointSize == 3 ? 0.001 : m_nDataPointSize == 0 ? 0.003 : m_nDataPointSize == 2 ? 0.007 : 0.0045;
  int sym = static_cast<int>(m_nImageWidth * sizeFactor);
  const int P = std::max(1, std::max(m_nHitWidth, m_nHitHeight));
  if (m_nImageWidth > 0 && static_cast<double>(sym) / m_nImageWidth < 1.0 / P)
    sym = static_cast<int>(std::ceil(static_cast<double>(m_nImageWidth) / P));
  return m_fPixelAspect > 1.0f ? SIZE{sym, static_cast<int>(sym * m_fPixelAspect)}
                               : SIZE{static_cast<int>(sym / m_fPixelAspect), sym};
}

// Returns false, leaving out untouched, when any coordinate equals its null value or is not
// finite. The null test is an exact comparison, and each axis has its own null value.
bool SGraph3D::ProjectCell(long long cell, POINT* out) {
  const double X = XValue(cell), Y = YValue(cell), Z = ZValue(cell);
  if (X == m_dNullDataValueX || Y == m_dNullDataValue || Z == m_dNullDataValueZ || !std::isfinite(X) ||
      !std::isfinite(Y) || !std::isfinite(Z))
    return false;
  *out = ProjectDataPoint(X, Y, Z);
  return true;
}

// Projects the point on the cube's floor under a cell. X and Z are scaled to cube units, mirrored
// about 10 when the axis is inverted, and scaled back: with minimum 0, factor 2 and fx = -1, X = 3
// becomes 6, then 14, then 7. With fx = 1 the value comes back unchanged. Input and result pass
// through the m_dProject and m_nProjected members, so they are overwritten here.
POINT SGraph3D::FloorBelowCell(const DataPlot& d, long long cell) {
  m_dProjectX = (d.fx * ((XValue(cell) - m_dXCubeMin) * m_dXCubeFactor - 10.0) + 10.0) / m_dXCubeFactor + m_dXCubeMin;
  m_dProjectY = m_dYCubeMin;
  m_dProjectZ = (d.fz * ((ZValue(cell) - m_dZCubeMin) * m_dZCubeFactor - 10.0) + 10.0) / m_dZCubeFactor + m_dZCubeMin;
  ProjectPoint(TRUE);
  return POINT{m_nProjectedX, m_nProjectedY};
}

// Subset s and point p are counted from 0 here.
void SGraph3D::AddDataHotSpot(DataPlot& d, int s, int p, POINT pt) {
  if (!m_nDataHotSpots) return;
  // A spot overlapping the last one taken is left out.
  RECT r{pt.x - d.mark.cx, pt.y - d.mark.cy, pt.x + d.mark.cx, pt.y + d.mark.cy};
  const RECT& last = d.lastSpot;
  // Only the last accepted spot is compared, and touching edges do not count as overlap. With a
  // half width of 3 and equal y, a spot at x = 10 covers 7 to 13, so one at 15 is left out and one
  // at 16 is taken.
  if (d.haveSpot && r.left < last.right && last.left < r.right && r.top < last.bottom && last.top < r.bottom) return;
  RECT clipped{std::max(r.left, m_rectGraphArea.left), std::max(r.top, m_rectGraphArea.top),
               std::min(r.right, m_rectGraphArea.right), std::min(r.bottom, m_rectGraphArea.bottom)};
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return;
  m_aDataHotSpots.Add(clipped.left, clipped.top, clipped.right, clipped.bottom, ZUHS_DATAPOINT, s, p);
  // The unclipped rectangle is remembered, so the overlap test does not depend on the edge of the
  // graph area.
  d.lastSpot = r;
  d.haveSpot = true;
}

// Mode 1 shows the X and Y values, mode 2 a label shared by all subsets for point p, and mode 3 a
// label of the single cell. Any other mode yields just the leading space.
std::string SGraph3D::DataLabelText(long long cell, int p) {
  std::string text = " ";
  if (m_nAllowDataLabels == 1) {
    char a[64], b[64];
    std::snprintf(a, sizeof a, static_cast<LPCSTR>(m_szNumberFormat), XValue(cell));
    std::snprintf(b, sizeof b, static_cast<LPCSTR>(m_szNumberFormat), YValue(cell));
    // Each number is cut to 15 characters before the decimal point is localized.
    a[15] = b[15] = '\0';
    LocalizeDecimalPoint(a);
    LocalizeDecimalPoint(b);
    text += std::string(a) + m_szListSep + b;
  } else if (m_nAllowDataLabels == 2) {
    text += static_cast<LPCSTR>(m_szaPointLabels.GetLabel(p));
  } else if (m_nAllowDataLabels == 3) {
    text += static_cast<LPCSTR>(m_szaDataPointLabels.GetLabel(static_cast<int>(cell)));
  }
  return text;
}

void SGraph3D::DrawDataLabel(const DataPlot& d, long long cell, int p, POINT pt) {
  const std::string text = DataLabelText(cell, p);
  TextExtentSpec spec{d.label.cy, d.label.cx, 0, 0, 0, static_cast<LPCSTR>(m_szTableFontInUse), text.c_str(), 0};
  const int width = GetTextWidth(&spec);
  RECT r{};
  PlaceLabelRect(d.label.cy, 0, &r, pt.x, pt.y, static_cast<int>(0.75 * d.symbol.cx), static_cast<int>(0.75 * d.symbol.cy), width);
  d.dc->TextOut(r.left, r.top, text.c_str(), static_cast<int>(text.size()));
}

// The caller owns the returned font and has to select *old back before deleting it. Text colour,
// background mode and alignment are changed on the device context and are not restored.
HFONT SGraph3D::SelectDataLabelFont(const DataPlot& d, HGDIOBJ* old) {
  HFONT font = CreateFont(d.label.cy, d.label.cx, 0, 0, m_nLabelWeight, m_nLabelItalicInUse ? 1 : 0, m_nLabelUnderlineInUse ? 1 : 0, 0,
                          static_cast<DWORD>(m_nCharSet & 0xFF), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          FF_ROMAN, static_cast<LPCSTR>(m_szLabelFontInUse));
  *old = d.dc->SelectObject(font);
  d.dc->SetTextColor(m_crGraphForeColorInUse);
  d.dc->SetBkMode(TRANSPARENT);
  d.dc->SetTextAlign(TA_LEFT | TA_TOP);
  return font;
}

// The pen width of a per-point line of the given line type.
int SGraph3D::PointLineWidth(int lineType) const {
  // These widths repeat those of CreateLinePen for types 5, 6, 9, 10 and 11, so the two must be
  // changed together.
  const int g = m_nGridLineWidth;
  return lineType == 5 ? g : lineType == 6 ? static_cast<int>(2.0 * g) : lineType == 9 ? static_cast<int>(0.6 * g)
         : lineType == 10 ? static_cast<int>(1.2 * g) : lineType == 11 ? static_cast<int>(3.0 * g) : 1;
}

// Handles methods 1 to 3. Pass 0 draws the line and gathers the floor outline; pass 2 adds labels
// and mid-segment symbols for method 1. The subset s counts from 1, while CellIndex and the hot
// spots get s - 1.
void SGraph3D::PlotSubsetLine(DataPlot& d, const SubsetPens& sp, int pass, int s, POINT& lastSymbol) {
  CDC* dc = d.dc;
  const int method = d.method;
  POINT last{INT32_MIN, INT32_MIN};
  bool started = false;
  std::vector<POINT> area;
  long long lastCell = -1;
  for (int i = 0; i < d.pointCount; ++i) {
    // A redraw list, when present, picks the points and their order. An entry outside the point
    // range is skipped without breaking the line, unlike a missing cell.
    const int p = m_pRedrawPoints ? static_cast<int>(m_pRedrawPoints->GetAt(i)) : i;
    if (p < 0 || p >= m_nPoints) continue;
    const long long cell = CellIndex(s - 1, p);
    POINT pt;
    if (!ProjectCell(cell, &pt)) {
      started = false;  // a missing cell breaks the line
      continue;
    }
    // A point landing on the same pixel as the one before adds nothing to the line, so its label,
    // hot spot and area vertex are skipped as well.
    if (started && pt.x == last.x && pt.y == last.y) continue;
    // The pen must be selected before LineTo, so a segment takes the colour of the point it leads
    // to.
    if (d.perCell && pass == 0) {
      const COLORREF pc = m_craPointColors.GetAt(static_cast<int>(cell));
      SelectCachedBrush(dc, pc);
      // Line types 0 to 4 have the same values as the GDI styles PS_SOLID to PS_DASHDOTDOT and can
      // be passed on directly; the rest are solid and differ only in width.
      const int style = sp.lineType >= 0 && sp.lineType <= 4 ? sp.lineType : PS_SOLID;
      SelectCachedPen(dc, style, PointLineWidth(sp.lineType), pc);
    }
    if (method == 3 && pass == 0) {
      // The outline starts on the floor below the first usable point. A missing cell does not
      // restart it, so the area runs straight across the gap even though the line is broken there.
      if (area.empty()) area.push_back(FloorBelowCell(d, cell));
      area.push_back(pt);
      lastCell = cell;
    }
    if (method == 1 && pass == 0) AddDataHotSpot(d, s - 1, p, pt);
    if (pass == 0) {
      if (!started) dc->MoveTo(pt.x, pt.y);
      else dc->LineTo(pt.x, pt.y);
    }
    // Restricted to method 1 because method 2 also runs PlotSubsetMarkers, which draws its labels;
    // without the test they would appear twice.
    if (pass == 2 && method == 1 && !d.markPass) {
      if (m_nIncludeDataLabelsInUse) DrawDataLabel(d, cell, p, pt);
      // Requiring started keeps a symbol from being placed across a gap, where last belongs to the
      // other side of the missing cell.
      if (m_nViewingStyleInUse == 2 && started) {
        const POINT mid{(pt.x + last.x) / 2, (pt.y + last.y) / 2};
        // A symbol is drawn once it is further than the spacing from the last one on either axis.
        // lastSymbol is carried from subset to subset within a pass, so symbols of neighbouring
        // lines are kept apart too.
        if (std::abs(mid.x - lastSymbol.x) > d.spacing || std::abs(mid.y - lastSymbol.y) > d.spacing) {
          DrawMarker(sp.code, dc, mid.x, mid.y, d.symbol.cx, d.symbol.cy, sp.colour);
          lastSymbol = mid;
        }
      }
    }
    last = pt;
    started = true;
  }
  if (method == 3 && pass == 0 && area.size() >= 2 && lastCell >= 0) {
    // The floor area closes on the floor below the last point.
    area.push_back(FloorBelowCell(d, lastCell));
    // Another pen was selected for the line itself, so the subset's own pen is put back for the
    // outline. The fill uses whichever brush is selected at this point.
    dc->SelectObject(sp.pen);
    dc->Polygon(area.data(), static_cast<int>(area.size()));
  }
}

// Pass 0 draws the symbols and records hot spots, pass 1 draws the outlined marks, and pass 2
// writes the labels. A missing cell is simply skipped, as there is no line to break.
void SGraph3D::PlotSubsetMarkers(DataPlot& d, const SubsetPens& sp, int pass, int s) {
  CDC* dc = d.dc;
  if (pass == 1) dc->SelectObject(d.markPen);
  POINT last{INT32_MIN, INT32_MIN};
  bool started = false;
  for (int i = 0; i < d.pointCount; ++i) {
    const int p = m_pRedrawPoints ? static_cast<int>(m_pRedrawPoints->GetAt(i)) : i;
    if (p < 0 || p >= m_nPoints) continue;
    const long long cell = CellIndex(s - 1, p);
    POINT pt;
    if (!ProjectCell(cell, &pt)) continue;
    if (started && pt.x == last.x && pt.y == last.y) continue;
    last = pt;
    started = true;
    COLORREF colour = sp.colour;
    if (d.perCell && pass == 0) {
      colour = m_craPointColors.GetAt(static_cast<int>(cell));
      SelectCachedPen(dc, PS_SOLID, 1, colour);
      SelectCachedBrush(dc, colour);
    } else if (pass == 0) {
      // For method 2 the line has just been drawn with another pen, so the subset's pen and brush
      // are selected again before its symbols.
      dc->SelectObject(sp.pen);
      dc->SelectObject(sp.brush);
    }
    if (pass == 0) {
      DrawMarker(sp.code, dc, pt.x, pt.y, d.symbol.cx, d.symbol.cy, colour);
      AddDataHotSpot(d, s - 1, p, pt);
    } else if (pass == 1) {
      dc->SelectObject(sp.brush);
      dc->Ellipse(pt.x - d.mark.cx, pt.y - d.mark.cy, pt.x + d.mark.cx, pt.y + d.mark.cy);
    } else if (m_nIncludeDataLabelsInUse) {
      DrawDataLabel(d, cell, p, pt);
    }
  }
}

void SGraph3D::PlotSubset(DataPlot& d, int pass, int s, POINT& lastSymbol) {
  CDC* dc = d.dc;
  const int method = d.method;
  SubsetPens sp;
  // Method 3 reads one entry further on because entry 0 is the pen colour of its lines; this
  // matches the extra entry made by SubsetColourTable.
  sp.colour = d.table[method == 3 ? s : s - 1];
  sp.brush = CreateSolidBrush(sp.colour);
  sp.lineType = static_cast<int>(m_naSubsetLineTypes.GetAt(s - 1));
  CreateLinePen(&sp.pen, sp.colour, sp.lineType);
  sp.code = static_cast<int>(m_naSubsetPointTypes.GetAt(s - 1));
  HGDIOBJ oldBrush = dc->SelectObject(sp.brush);
  HGDIOBJ oldPen = dc->SelectObject(pass == 1 ? d.markPen : sp.pen);
  HPEN plainPen = 0;
  // Pass 1 belongs to the marks and keeps markPen selected. With per-point colours no plain pen is
  // made, since PlotSubsetLine selects a cached pen for each point.
  if (method >= 1 && pass != 1) {
    if (!d.perCell) {
      plainPen = CreatePen(PS_SOLID, 1, method == 3 ? d.table[0] : sp.colour);
      dc->SelectObject(plainPen);
    }
    PlotSubsetLine(d, sp, pass, s, lastSymbol);
  }
  // Run after the line, so for method 2 the symbols lie on top of it.
  if (method == 0 || method == 2) PlotSubsetMarkers(d, sp, pass, s);
  // The old objects go back first, because GDI will not properly delete a pen or brush that is
  // still selected.
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  DeleteObject(sp.brush);
  DeleteObject(sp.pen);
  if (plainPen) DeleteObject(plainPen);
}

// Method 0 draws symbols, 1 lines, 2 both and 3 floor areas. One call draws either the comparison
// subsets or the others, depending on m_bPlottingComparison, so showing both kinds takes two
// calls.
void SGraph3D::PlotData(int method) {
  CDC* dc = ImageDC();
  if (!dc || method < 0 || method > 3 || m_nSubsets < 1 || m_nPoints < 1) return;
  // Cell numbers are cast to int for the colour and label lookups, so the product of subsets and
  // points has to fit; it is computed in 64 bits to make the test itself reliable.
  if (static_cast<long long>(m_nSubsets) * m_nPoints > INT32_MAX) return;  // cells cannot be indexed
  DataPlot d;
  d.dc = dc;
  d.method = method;
  d.perCell = m_craPointColors.GetSize() > 0;
  if (d.perCell) {
    FreeGdiCache();
    CreateGdiCache();
  }
  d.pointCount = m_pRedrawPoints ? static_cast<int>(m_pRedrawPoints->GetSize()) : m_nPoints;
  d.fx = m_nXAxisInvert ? -1.0 : 1.0;
  d.fz = m_nZAxisInvert ? -1.0 : 1.0;
  d.label.cy = static_cast<int>(0.85 * m_nFontHeight);
  d.label.cx = static_cast<int>(0.85 * m_nFontWidth);
  HFONT labelFont = 0;
  HGDIOBJ oldFont = 0;
  if (m_nIncludeDataLabelsInUse) labelFont = SelectDataLabelFont(d, &oldFont);
  // Built once before the passes, so a subset keeps its colour whatever order the subsets are
  // drawn in.
  d.table = SubsetColourTable(m_nViewingStyleInUse > 0);
  d.symbol = DataSymbolSize();
  m_nPlotLineOption = std::clamp(m_nPlotLineOption, 0, 9);
  // Higher options place symbols closer together: at an image width of 1000 the spacing is about
  // 210 pixels for option 0 and about 30 for option 9.
  d.spacing = static_cast<int>((0.21f - 0.02f * m_nPlotLineOption) * m_nImageWidth);
  GetMarkerSize(&d.mark.cx, &d.mark.cy, 0.003f);
  d.markPen = CreatePen(PS_SOLID, 1, 0x000000);
  d.markPass = m_nMarkDataPointsInUse != 0;

  // The last pass is also needed without labels, because it draws the mid-segment symbols when
  // there is more than one subset.
  const bool labelPass = m_nIncludeDataLabelsInUse || (m_nViewingStyleInUse == 2 && m_nSubsets > 1);
  // Filled areas paint over those drawn earlier, so between 90 and 270 degrees the subsets are
  // taken from last to first.
  const bool reverse = method == 3 && m_nAppliedRotation >= 90 && m_nAppliedRotation <= 270;
  // Each pass covers all the chosen subsets before the next begins, so marks and labels are not
  // covered by a later subset's symbols or areas.
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 1 && !d.markPass) continue;
    if (pass == 2 && !labelPass) continue;
    POINT lastSymbol{0, 0};
    for (int si = 1; si <= m_nSubsets; ++si) {
      const int s = reverse ? m_nSubsets - si + 1 : si;
      const bool comparison = m_naComparisonSubsetList.Contains(static_cast<UINT>(s - 1)) != 0;
      if (comparison == (m_bPlottingComparison != 0)) PlotSubset(d, pass, s, lastSymbol);
    }
  }
  DeleteObject(d.markPen);
  if (labelFont) {
    dc->SelectObject(oldFont);
    DeleteObject(labelFont);
  }
  // Every subset has put the old pen and brush back by now, so no cached object is still selected
  // when the cache is freed.
  if (d.perCell) FreeGdiCache();
}

// ---- legend ----

std::string SGraph3D::LegendEntryText(int entry) const {
  std::string text;
  if (entry >= 10000) {
    text = static_cast<LPCSTR>(m_szaLegendAnnotationText.GetLabel(entry - 10000));
  } else if (m_nLegendKind == 1) {
    if (entry >= 0 && entry < static_cast<int>(m_saContourBandTexts.size())) text = m_saContourBandTexts[entry];
  } else {
    text = static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(entry));
  }
  if (text.size() > 127) text.resize(127);
  return text;
}

// Chooses the legend's kind, counts its entries, sizes its text and cuts the band it needs out of
// m_rectGraphArea. The cut is applied to the current rectangle, so that has to be set afresh
// before each call or the graph keeps shrinking.
void SGraph3D::LayoutLegend() {
  m_nLegendRow1Count = m_nLegendRow2Count = m_nLegendCol1Count = m_nLegendCol2Count = 0;
  m_nLegendBandHeight = m_nLegendBandWidth = m_nLegendEntryWidth = 0;
  // The factor is a host's or a file's float: legend text stays within the font size limits.
  const float factor = std::isfinite(m_fLegendFontSizeFactor) ? std::clamp(m_fLegendFontSizeFactor, -100.0f, 100.0f) : 1.0f;
  m_nLegendTextHeight = static_cast<int>(m_nFontHeight * factor);
  m_nLegendTextWidth = static_cast<int>(m_nFontWidth * factor);
  m_saContourBandTexts.clear();
  m_naLegendEntries.RemoveAll();
  const bool bands = (m_nShow2DContour > 2 || m_nPlottingMethodInUse == 4) && m_nShowContourLegend && m_nPolygonMode != 4;
  m_nLegendKind = bands ? 1 : m_nPolygonMode == 4 ? 2 : 0;
  int n = 0;
  std::string widest;
  if (bands) {
    const double step = m_dContourStepInUse / 100.0;
    if (step > 0.0 && std::isfinite(step)) {
      double L0 = m_dYDataMin, B = m_dYDataMax, whole = 0.0;
      if (!m_nXAxisWholeNumbers) {
        // The lowest level is the data minimum rounded down to a multiple of the step. With step
        // 10, a minimum of 23 gives f = 0.3 and level 20; a minimum of -23 gives -23 - 0.7 x 10 =
        // -30. A maximum of 47 gives an upper limit of 50.
        const double f = std::fabs(std::modf(m_dYDataMin / step, &whole));
        L0 = m_dYDataMin >= 0.0 ? m_dYDataMin - f * step : m_dYDataMin - (1.0 - f) * step;
        const double g = std::fabs(std::modf(m_dYDataMax / step, &whole));
        B = m_dYDataMax + (1.0 - g) * step;
      }
      // Factor 1 replaces the lower limit with the manual one, 2 the upper, and 3 both.
      const int factor = static_cast<int>(m_dContourFactor);
      if (factor == 1 || factor == 3) L0 = m_dContourManualMin;
      if (factor == 2 || factor == 3) B = m_dContourManualMax;
      // The same levels as the map: level k = L0 + k x step.
      for (int k = 0; k < 32 && L0 + k * step <= B; ++k) {
        char a[64], b[64];
        std::snprintf(a, sizeof a, m_szYLabelFormat[0] ? m_szYLabelFormat : "%.0f", L0 + k * step);
        std::snprintf(b, sizeof b, m_szYLabelFormat[0] ? m_szYLabelFormat : "%.0f", L0 + (k + 1) * step);
        a[16] = b[16] = '\0';
        m_saContourBandTexts.push_back(std::string(a) + " to " + b);
      }
      const int k = static_cast<int>(m_saContourBandTexts.size());
      // The last text starts at the top level and is not listed: limits 20 and 50 with step 10
      // give four texts but entries 0 to 2. Side legends list the highest band first, as they are
      // drawn downwards.
      if (m_nLegendStyle == 2 || m_nLegendStyle == 3) {
        for (int i = k - 2; i >= 0; --i) m_naLegendEntries.Add(static_cast<UINT>(i));
      } else {
        for (int i = 0; i <= k - 2; ++i) m_naLegendEntries.Add(static_cast<UINT>(i));
      }
      for (const std::string& t : m_saContourBandTexts)
        if (t.size() > widest.size()) widest = t;
    }
    const int entries = static_cast<int>(m_naLegendEntries.GetSize());
    n = m_nSubsets == 1 ? (entries > 0 ? 1 : 0) : entries;
  } else if (m_nPolygonMode == 4) {
    const bool list = m_naSubsetsToLegend.GetSize() > 0;
    if (!list) {
      n = m_nSubsets == 1 ? 0 : std::min(m_nSubsets, 14);
    } else {
      // The subsets the list names, each once.
      std::vector<UINT> named;
      for (int i = 0; i < static_cast<int>(m_naSubsetsToLegend.GetSize()); ++i) {
        const UINT v = m_naSubsetsToLegend.GetAt(i);
        // Duplicates and numbers beyond the last subset must not be counted, since DrawLegend goes
        // through the subsets and shows each one once.
        if (v < static_cast<UINT>(m_nSubsets) && std::find(named.begin(), named.end(), v) == named.end()) named.push_back(v);
      }
      n = m_nSubsets == 1 ? 1 : static_cast<int>(named.size());
    }
    for (int s = 0; s < m_nSubsets && s < 1000; ++s) {
      const std::string t = static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(s));
      if (t.size() > widest.size()) widest = t;
    }
  }
  const int annotations = m_naLegendAnnotationType.GetSize() > 0 ? static_cast<int>(m_szaLegendAnnotationText.GetSize()) : 0;
  for (int j = 0; j < annotations; ++j) {
    const std::string t = static_cast<LPCSTR>(m_szaLegendAnnotationText.GetLabel(j));
    if (t.size() > widest.size()) widest = t;
  }
  // Fourteen entries is the limit, matching the letters A to N that DrawLegend hands out.
  n = std::clamp(n + annotations, 0, 14);
  if (widest.size() > 127) widest.resize(127);
  // Reads the current text size, so it has to be called again after the font shrinks. Side legends
  // are at least twelve text widths wide. The widest text was chosen by its number of characters,
  // not by measured width.
  auto measure = [&] {
    TextExtentSpec spec{m_nLegendTextHeight, m_nLegendTextWidth, m_nLabelBoldInUse, m_nLabelItalicInUse,
                        m_nLabelUnderlineInUse, static_cast<LPCSTR>(m_szLabelFontInUse), widest.c_str(), 3};
    int w = GetTextWidth(&spec);
    if (m_nLegendStyle == 2 || m_nLegendStyle == 3) w = std::max(w, 12 * m_nLegendTextWidth);
    return w;
  };
  int w = measure();
  m_nLegendEntryWidth = w;
  // With nothing to show, the graph area is left whole; even the shadow depths are not taken off.
  if (n == 0) {
    m_nLegendGraphWidth = m_rectGraphArea.Width();
    return;
  }
  if (m_nLegendStyle == 2 || m_nLegendStyle == 3) {
    const int H = m_rectGraphArea.Height();
    // An entry takes two text heights, symbol above text. At text height 20 and graph height 400,
    // nine entries fit one column and ten are split into 5 and 5; an odd one goes to the first
    // column.
    if (2 * m_nLegendTextHeight * n < H) {
      m_nLegendCol1Count = n;
    } else {
      m_nLegendCol1Count = (n + 1) / 2;
      m_nLegendCol2Count = n - m_nLegendCol1Count;
    }
    bool shrunk = false;
    // The text shrinks by a tenth per round until the longer column fits. For seven entries in a
    // height of 200, text height 20 goes to 18, 16 and 14, where 2 x 14 x 7 = 196 fits.
    for (int round = 0; round < 100 && 2 * m_nLegendTextHeight * m_nLegendCol1Count > H && m_nLegendTextHeight > 1; ++round) {
      m_nLegendTextHeight = static_cast<int>(m_nLegendTextHeight * 0.9);
      m_nLegendTextWidth = static_cast<int>(m_nLegendTextWidth * 0.9);
      shrunk = true;
    }
    if (shrunk) w = measure();
    m_nLegendEntryWidth = w;
    m_nLegendBandWidth = m_nLegendCol2Count ? 2 * w : w;
    if (m_nLegendStyle == 2) m_rectGraphArea.left += m_nLegendBandWidth;
    else m_rectGraphArea.right -= m_nLegendBandWidth;
  } else {
    const int W = m_rectGraphArea.Width();
    if (static_cast<long long>(w) * n < W) {
      m_nLegendRow1Count = n;
    } else {
      m_nLegendRow1Count = (n + 1) / 2;
      m_nLegendRow2Count = n - m_nLegendRow1Count;
      FitFontToWidth(&m_nLegendTextHeight, &m_nLegendTextWidth, W / m_nLegendRow1Count, widest.c_str(), 2, 2);
    }
    m_nLegendBandHeight = (m_nLegendRow2Count ? 4 : 2) * m_nLegendTextHeight;
    if (m_nLegendStyle == 0) m_rectGraphArea.top += m_nLegendBandHeight;
    else m_rectGraphArea.bottom -= m_nLegendBandHeight;
  }
  // The shadow field ending in Y shortens the width and the one ending in X the height; DrawLegend
  // adds the latter back when placing a bottom legend.
  m_rectGraphArea.right -= m_nShadowDepthY;
  m_rectGraphArea.bottom -= m_nShadowDepthX;
  m_nLegendGraphWidth = m_rectGraphArea.Width();
}

void SGraph3D::DrawLegend() {
  // Cleared before the early returns, so spots of an earlier legend do not outlive it.
  if (m_nSubsetHotSpots) m_aSubsetHotSpots.RemoveAll();
  if (m_nLegendRow1Count < 1 && m_nLegendCol1Count < 1) return;
  CDC* dc = ImageDC();
  if (!dc) return;
  dc->SetBkColor(m_crDeskBackColorInUse);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_CENTER | TA_TOP);
  m_nLegendGraphWidth = m_rectGraphArea.Width();
  // The width of one slot in a row; entries are centred in their slots. A lone entry gets a third
  // of the width, so in a graph 600 wide it is centred 100 from the left.
  const int p = m_nLegendRow1Count == 1 ? m_nLegendGraphWidth / 3
                                        : m_nLegendGraphWidth / std::max(1, m_nLegendRow1Count);
  HFONT font = CreateFont(m_nLegendTextHeight, m_nLegendTextWidth, 0, 0, m_nLabelWeight, m_nLabelItalicInUse ? 1 : 0,
                          m_nLabelUnderlineInUse ? 1 : 0, 0, static_cast<DWORD>(m_nCharSet & 0xFF), OUT_CHARACTER_PRECIS,
                          CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN, static_cast<LPCSTR>(m_szLabelFontInUse));
  HGDIOBJ oldFont = dc->SelectObject(font);
  m_nColorCycle = 0;
  std::vector<int> entries;
  if (m_nLegendKind == 1) {
    for (int i = 0; i < static_cast<int>(m_naLegendEntries.GetSize()); ++i)
      entries.push_back(static_cast<int>(m_naLegendEntries.GetAt(i)));
  } else if (m_nLegendKind == 2) {
    // Every subset the list selects (all when it is empty); skipped ones advance the cycle.
    const bool list = m_naSubsetsToLegend.GetSize() > 0;
    UINT last = 0;
    for (int i = 0; i < static_cast<int>(m_naSubsetsToLegend.GetSize()); ++i)
      last = std::max(last, m_naSubsetsToLegend.GetAt(i));
    int drawn = 0;
    for (int s = 0; s < m_nSubsets && drawn < 14 && (!list || static_cast<UINT>(s) <= last); ++s) {
      if (!list || m_naSubsetsToLegend.Contains(static_cast<UINT>(s))) {
        entries.push_back(s);
        ++drawn;
      } else {
        // The placeholder makes the loop below draw one colour without drawing an entry, so later
        // subsets keep their own colours.
        entries.push_back(-1);
      }
    }
  }
  const int annotations = m_naLegendAnnotationType.GetSize() > 0 ? static_cast<int>(m_szaLegendAnnotationText.GetSize()) : 0;
  for (int j = 0; j < annotations; ++j) entries.push_back(10000 + j);
  const int th = m_nLegendTextHeight, w = m_nLegendEntryWidth;
  const CRect& g = m_rectGraphArea;
  int k = 0;
  for (int entry : entries) {
    if (entry < 0) {
      NextSubsetColor();
      continue;
    }
    ++k;
    if (k > 14) break;
    if (entry < 10000) {
      const bool marker = m_nViewingStyleInUse == 2 && m_nLegendSymbol == 1;
      dc->SetTextColor(marker ? m_crGraphForeColorInUse : m_crDeskForeColorInUse);
    }
    int x = 0, y = 0;
    if (m_nLegendStyle == 2 || m_nLegendStyle == 3) {
      const bool first = k <= m_nLegendCol1Count;
      // y is the bottom of the entry, which reaches two text heights up from it; row k therefore
      // ends at 2 x th x k.
      y = g.top + 2 * th * (first ? k : k - m_nLegendCol1Count);
      if (m_nLegendStyle == 2) x = first ? static_cast<int>(0.5 * w) : static_cast<int>(1.5 * w);
      else x = first ? (m_nLegendCol2Count ? m_nImageWidth - static_cast<int>(1.5 * w) : m_nImageWidth - static_cast<int>(0.5 * w))
                     : m_nImageWidth - static_cast<int>(0.5 * w);
    } else {
      const bool first = k <= m_nLegendRow1Count;
      x = g.left + p * (first ? k : k - m_nLegendRow1Count) - p / 2;
      // The layout has already moved the graph area's edge, so top rows stack upwards from g.top
      // and the first of two rows sits one row higher.
      if (m_nLegendStyle == 0) y = (first && m_nLegendRow2Count) ? g.top - 2 * th : g.top;
      else y = g.bottom + m_nShadowDepthX + (first ? 2 : 4) * th;
    }
    DrawLegendEntry(dc, x, y, entry, static_cast<char>('A' + k - 1));
  }
  dc->SelectObject(oldFont);
  DeleteObject(font);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
}

// Draws one symbol with its text centred on x below it. In the code q, 1 to 36 are marker shapes,
// 38 to 44 line samples, and anything else a filled box.
void SGraph3D::DrawLegendEntry(CDC* dc, int x, int y, int entry, char letter) {
  if (!dc || letter > 'N') return;
  const int th = m_nLegendTextHeight, tw = m_nLegendTextWidth;
  const std::string text = LegendEntryText(entry);
  const bool annotation = entry >= 10000;
  const bool comparison = m_naComparisonSubsetList.Contains(static_cast<UINT>(entry)) != 0;
  const int kind = annotation || m_nPolygonMode != 4 ? 0 : (comparison ? m_nComparisonLegendSymbol : m_nLegendSymbol);
  COLORREF c = 0, l = m_crGraphForeColorInUse;
  if (m_nViewingStyleInUse == 0) {
    if (annotation) c = m_craLegendAnnotationColor.GetAt(entry - 10000);
    // Floor areas take the colour of the entry after theirs; the legend shows what is drawn.
    else c = m_craSubsetColors.GetAt(m_nPolygonMode == 4 && m_nPlottingMethodInUse == 3 ? entry + 1 : entry);
  } else if (annotation) {
    c = m_craLegendAnnotationColor.GetAt(entry - 10000);
  } else {
    // Each call advances the colour cycle, so an entry has to be drawn exactly once and in order,
    // even when its colour is replaced just below.
    c = m_nPolygonMode == 4 ? NextSubsetColor() : m_craSubsetShades.GetAt(entry);
    const COLORREF bw = m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0x000000;
    if (kind == 1) c = bw;
    if (kind == 2) c = l = bw;
  }
  int q = 0, t = 0;
  if (annotation) {
    q = static_cast<int>(m_naLegendAnnotationType.GetAt(entry - 10000));
    if (q >= 1000) q -= 1000;
  } else if (kind == 1) {
    // Adding 13 puts point types 0 to 11 in the smaller group and 12 to 23 in the larger one: type
    // 3 gives 16, shape 3 at 0.8 size, and type 15 gives 28, shape 3 at 1.2.
    q = static_cast<int>(m_naSubsetPointTypes.GetAt(entry)) + 13;
  } else if (kind == 2) {
    t = static_cast<int>(m_naSubsetLineTypes.GetAt(entry));
    // Line types above 6 share code 38, but t keeps the real type so that the thickness of types 9
    // to 11 can still be chosen below.
    q = t <= 6 ? 38 + t : 38;
  }
  const int yc = y - th - th / 2;
  const int hw = static_cast<int>(th / 2 / m_fPixelAspect), hh = static_cast<int>(0.45 * th);
  HPEN pen = 0;
  HBRUSH brush = 0;
  HGDIOBJ oldPen = 0, oldBrush = 0;
  if (q >= 1 && q <= 36) {
    pen = CreatePen(PS_SOLID, m_nLineWidth, c);
    oldPen = dc->SelectObject(pen);
    HBRUSH patch = CreateSolidBrush(m_crGraphBackColorInUse);
    oldBrush = dc->SelectObject(patch);
    // A box in the graph's background colour goes underneath, so the symbol appears against the
    // same background as in the graph.
    DrawMarker(5, dc, x, yc, 2 * hw, hh, c);
    brush = CreateSolidBrush(c);
    // The new brush is selected before the patch brush is deleted, since that one is in use until
    // then.
    dc->SelectObject(brush);
    DeleteObject(patch);
    int shape = q - 1, w2 = hw, h2 = hh;
    if (q >= 13 && q <= 24) shape = q - 13, w2 = static_cast<int>(hw * 0.8), h2 = static_cast<int>(hh * 0.8);
    if (q >= 25) shape = q - 25, w2 = static_cast<int>(hw * 1.2), h2 = static_cast<int>(hh * 1.2);
    DrawMarker(shape, dc, x, yc, w2 / 2, h2 / 2, c);
  } else if (q >= 38 && q <= 44) {
    brush = CreateSolidBrush(c);
    pen = CreatePen(PS_SOLID, m_nLineWidth, l);
    oldPen = dc->SelectObject(pen);
    oldBrush = dc->SelectObject(brush);
    // Annotations arrive with t still 0 and get their line type from q; for subset types up to 6
    // this changes nothing.
    if (q - 38 <= 6 && t <= 6) t = q - 38;
    int b = static_cast<int>(0.3 * th);
    if (t == 5) b = static_cast<int>(0.5 * th);
    if (t == 6) b = static_cast<int>(0.75 * th);
    if (t == 9) b = static_cast<int>(0.4 * th);
    if (t == 10) b = static_cast<int>(0.63 * th);
    if (t == 11) b = static_cast<int>(0.9 * th);
    const int half = static_cast<int>(3.25 * tw);
    if (t == 0 || t == 5 || t == 6 || t >= 9) {
      DrawMarker(5, dc, x, yc, half, b / 2, c);
    } else if (t >= 1 && t <= 4) {
      // Dashes and dots along the same span.
      static const int kPattern[4][6] = {{3, 1, 3, 1, 3, 1}, {1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 3, 1}, {3, 1, 1, 1, 1, 1}};
      int pos = x - half;
      for (int i = 0; pos < x + half; i = (i + 1) % 6) {
        const int len = kPattern[t - 1][i] * tw / 2 + 1;
        if (i % 2 == 0) dc->Rectangle(pos, yc - b / 2, std::min(pos + len, x + half), yc + b / 2 + 1);
        pos += len;
      }
    }
  } else {
    brush = CreateSolidBrush(c);
    pen = CreatePen(PS_SOLID, m_nLineWidth, m_crGraphForeColorInUse);
    oldPen = dc->SelectObject(pen);
    oldBrush = dc->SelectObject(brush);
    dc->Rectangle(x - 2 * tw, y - 2 * th + static_cast<int>(0.1 * th), x + 2 * tw, y - th);
  }
  dc->TextOut(x, y - th, text.c_str(), static_cast<int>(text.size()));
  if (!annotation && m_nSubsetHotSpots) {
    TextExtentSpec spec{th, tw, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                        static_cast<LPCSTR>(m_szLabelFontInUse), text.c_str(), 1};
    const int wt = GetTextWidth(&spec);
    // The hot spot covers the text only, not the symbol, and is centred on x like the text itself.
    m_aSubsetHotSpots.Add(x - wt / 2, y - th, x - wt / 2 + wt, y, ZUHS_SUBSET, entry, 0);
  }
  if (oldPen) dc->SelectObject(oldPen);
  if (oldBrush) dc->SelectObject(oldBrush);
  if (pen) DeleteObject(pen);
  if (brush) DeleteObject(brush);
}
