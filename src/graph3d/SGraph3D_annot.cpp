// SGraph3D: axis annotations (marks and texts at values of the three axes) and the graph
// annotations at projected cube positions.
#include <algorithm>
#include <cmath>
#include <string>

#include "chartbase/AnnotationShapes.h"
#include "graph3d/SGraph3D.h"

namespace {

// Borrowed pointers to four parallel arrays of the graph, where index i describes one annotation.
// Picking the set once lets the drawing loop treat the three axes alike.
struct AxisAnnotations {
  const NCDoubleArray* values;
  const NCUIntArray* types;
  const CColorArray* colours;
  const CLabelArray* texts;
};

}  // namespace

// Draws the annotations of one axis (0 X, 1 Y, 2 Z).
static void DrawAxisAnnotations(SGraph3D& g, int axis) {
  CDC* dc = g.ImageDC();
  if (!dc) return;
  const AxisAnnotations a = axis == 0   ? AxisAnnotations{&g.m_daXAxisAnnotation, &g.m_naXAxisAnnotationType,
                                                        &g.m_craXAxisAnnotationColor, &g.m_szaXAxisAnnotationText}
                            : axis == 1 ? AxisAnnotations{&g.m_daYAxisAnnotation, &g.m_naYAxisAnnotationType,
                                                          &g.m_craYAxisAnnotationColor, &g.m_szaYAxisAnnotationText}
                                        : AxisAnnotations{&g.m_daZAxisAnnotation, &g.m_naZAxisAnnotationType,
                                                          &g.m_craZAxisAnnotationColor, &g.m_szaZAxisAnnotationText};
  const int n = static_cast<int>(a.values->GetSize());
  // The reset comes before the empty check, so an axis without annotations does not inherit the
  // previous axis's width. Tick labels only raise this count, and the axis title is spaced by it,
  // so annotations belong before the ticks of the same axis.
  g.m_nWidestAxisLabel = 0;
  if (n == 0) return;
  // The annotation text size is a percentage of the label font: size 75 with a font height of 120
  // gives 90.
  const int fa = static_cast<int>(static_cast<double>(g.m_nAxisAnnotationTextSize) * g.m_nFontHeight / 100);
  const int wa = static_cast<int>(static_cast<double>(g.m_nAxisAnnotationTextSize) * g.m_nFontWidth / 100);
  HFONT font = CreateFont(fa, wa, 0, 0, g.m_nLabelWeight, g.m_nLabelItalicInUse ? 1 : 0, g.m_nLabelUnderlineInUse ? 1 : 0,
                          0, static_cast<DWORD>(g.m_nCharSet & 0xFF), OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                          DRAFT_QUALITY, FF_ROMAN, static_cast<LPCSTR>(g.m_szLabelFontInUse));
  HGDIOBJ oldFont = dc->SelectObject(font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  // True while the picture is moving on screen and the rotation detail is not 2. Types 7 and 8 are
  // then skipped, and the other types are still drawn.
  const bool turning = (g.m_bTimerRunning || g.m_bRotating) && !g.m_bToMetafile && g.m_nRotationDetail != 2;
  const bool mono = g.m_nViewingStyleInUse != 0;
  // The monochrome styles replace each annotation colour by white on a black background and by
  // black on any other.
  const COLORREF monoColour = g.m_crGraphBackColorInUse == 0 ? 0xFFFFFF : 0x000000;
  const double cubeMin = axis == 0 ? g.m_dXCubeMin : axis == 1 ? g.m_dYCubeMin : g.m_dZCubeMin;
  const double factor = axis == 0 ? g.m_dXCubeFactor : axis == 1 ? g.m_dYCubeFactor : g.m_dZCubeFactor;
  const int invert = axis == 0 ? g.m_nXAxisInvert : axis == 1 ? g.m_nYAxisInvert : g.m_nZAxisInvert;
  const int grid = axis == 0 ? g.m_nXAxisGrid : axis == 1 ? g.m_nYAxisGrid : g.m_nZAxisGrid;
  // Only the floor axes read this, so it does not matter that Y falls into the Z branch.
  const int tickMode = axis == 0 ? g.m_nXAxisTickLabels : g.m_nZAxisTickLabels;
  const int lines = g.m_nGridLinesInUse;
  const float xA = g.WallAX(), zB = g.WallBZ();

  for (int i = 0; i < n; ++i) {
    COLORREF colour = g.m_crGraphForeColorInUse;
    if (mono) colour = monoColour;
    else if (a.colours->GetSize() > 0) {
      colour = a.colours->GetAt(i);
      // A stored colour of 1 means the graph's foreground colour, not the near-black RGB value 1.
      if (colour == 1) colour = g.m_crGraphForeColorInUse;
    }
    const int type = a.types->GetSize() > 0 ? static_cast<int>(a.types->GetAt(i)) : 0;
    if ((type == 7 || type == 8) && turning) continue;
    const double value = a.values->GetAt(i);
    if (!std::isfinite(value)) continue;
    // Maps the value to cube units, where -10 to 10 spans the axis. With a minimum of 0 and a
    // factor of 0.2, the value 75 becomes 75 * 0.2 - 10 = 5, or -5 on an inverted axis.
    double c = (value - cubeMin) * factor - 10.0;
    if (axis != 1 && invert) c = -c;
    // Y stands in the ticks' sense (10 is the floor), mirrored like the data when inverted.
    const double H = axis == 1 ? (invert ? (value - cubeMin) * factor - 10.0 : 10.0 - (value - cubeMin) * factor) : 0.0;
    // Positions are not clipped to the cube, so a value slightly out of range still gets its line.
    // This only drops extremes before they are narrowed to float and projected.
    if (std::fabs(c) > 1e6 || std::fabs(H) > 1e6) continue;
    const float p = static_cast<float>(axis == 1 ? H : c);
    HPEN pen = 0;
    g.CreateLinePen(&pen, colour, type);
    HGDIOBJ oldPen = dc->SelectObject(pen);
    // A line across the floor at x = p (X) or z = p (Z), or across both back walls (Y).
    auto across = [&](float from, float to) {
      if (axis == 0) {
        g.MoveTo3D(dc, p, 10, from);
        g.LineTo3D(dc, p, 10, to);
      } else if (axis == 2) {
        g.MoveTo3D(dc, from, 10, p);
        g.LineTo3D(dc, to, 10, p);
      }
    };
    // One line at height p over the wall at x = xA, and one over the wall at z = zB that stops at
    // endB.
    auto walls = [&](float endB) {
      g.MoveTo3D(dc, xA, p, -10);
      g.LineTo3D(dc, xA, p, 10);
      g.MoveTo3D(dc, 10, p, zB);
      g.LineTo3D(dc, endB, p, zB);
    };
    // Type 7 is drawn like a minor tick. Type 8 joins it when the grid line setting is 2 or 3, and
    // otherwise gets the major tick form further down.
    const bool minorLike = type == 7 || (type == 8 && (lines == 2 || lines == 3));
    if (minorLike) {
      const bool gridLine = grid && (lines == 0 || lines == 2);
      if (axis == 1) {
        if (gridLine) {
          walls(-10);
        } else {
          // Without a grid line, each wall gets a mark 0.2 units long at both of its ends.
          g.MoveTo3D(dc, xA, p, 9.8f);
          g.LineTo3D(dc, xA, p, 10);
          g.MoveTo3D(dc, xA, p, -9.8f);
          g.LineTo3D(dc, xA, p, -10);
          g.MoveTo3D(dc, 9.8f, p, zB);
          g.LineTo3D(dc, 10, p, zB);
          g.MoveTo3D(dc, -9.8f, p, zB);
          g.LineTo3D(dc, -10, p, zB);
        }
      } else if (gridLine) {
        across(-10, 10);
      } else {
        across(9.8f, 10);
        across(-9.8f, -10);
      }
    } else if (type == 8) {
      // In the major form a floor line starts 0.25 units outside the cube with grid setting 0, and
      // is a short mark at one edge otherwise. Tick label modes 1 and 3, which show no tick
      // labels, end it at the edge instead of 0.25 beyond.
      if (axis == 1) walls(-10);
      else across(lines == 0 ? -10.25f : 9.8f, (tickMode == 1 || tickMode == 3) ? 10.0f : 10.25f);
    } else {
      if (axis == 1) walls(-10);
      else across(-10, 10);
    }
    // The pen has to leave the device context before it is deleted, because GDI does not delete a
    // selected pen.
    dc->SelectObject(oldPen);
    DeleteObject(pen);

    std::string text = static_cast<LPCSTR>(a.texts->GetAt(i));
    if (text.size() > 63) text.resize(63);
    if (text.empty()) continue;
    // Counted in characters after the cut to 63, and before a leading "|" is taken off.
    g.m_nWidestAxisLabel = std::max(g.m_nWidestAxisLabel, static_cast<int>(text.size()));
    dc->SetTextColor(mono ? monoColour : (type == 7 || type == 8) ? g.m_crDeskForeColorInUse : colour);
    if (axis != 1) {
      // The final true marks host text: its box is recorded without a collision test, so it is
      // drawn even over other labels.
      g.DrawCrossLabel(dc, axis, c, text, fa, wa, true);
      continue;
    }
    // Y: horizontal, beside the outermost of the four candidates at the height.
    const float cand[4][3] = {{xA, p, -10}, {xA, p, 10}, {10, p, zB}, {-9.8f, p, zB}};
    float bx = 0, by = 0, bd = -1;
    for (const auto& q : cand) {
      float sx, sy;
      g.ProjectToScreen(q[0], q[1], q[2], &sx, &sy);
      // 2500 serves as the horizontal middle of the picture. The distance starts at -1 so that the
      // first candidate is accepted, and on a tie the earlier one stays.
      if (std::fabs(sx - 2500.0f) > bd) {
        bd = std::fabs(sx - 2500.0f);
        bx = sx;
        by = sy;
      }
    }
    int x = static_cast<int>(bx);
    if (bx >= 2500.0f) {
      dc->SetTextAlign(TA_LEFT | TA_TOP);
      x += 2 * g.m_nFontWidth;
    } else {
      dc->SetTextAlign(TA_RIGHT | TA_TOP);
      x -= 2 * g.m_nFontWidth;
    }
    // Half a text height up, which centres the first line on the mark. Further lines hang below
    // it.
    int y = static_cast<int>(by) - fa / 2;
    // A leading "|" drops the two characters present at most.
    if (text[0] == '|') text.erase(0, std::min<size_t>(2, text.size()));
    size_t start = 0;
    // Draws the text line by line. Empty lines do not advance y, so "A\n\nB" puts B directly under
    // A. The <= lets a trailing newline end in one last empty piece, for which substr at the end
    // of the string is still valid.
    while (start <= text.size()) {
      const size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!line.empty()) {
        dc->TextOut(x, y, line.c_str(), static_cast<int>(line.size()));
        y += fa;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    dc->SetTextAlign(TA_LEFT | TA_TOP);
  }
  dc->SelectObject(oldFont);
  DeleteObject(font);
}

void SGraph3D::DrawXAxisAnnotations() { DrawAxisAnnotations(*this, 0); }

void SGraph3D::DrawYAxisAnnotations() { DrawAxisAnnotations(*this, 1); }

void SGraph3D::DrawZAxisAnnotations() { DrawAxisAnnotations(*this, 2); }

void SGraph3D::DrawGraphAnnotations() {
  // Solid surfaces and bars hide the graph annotations unless the host asks for them.
  const bool shown = m_nGraphAnnotations3D || m_nPolygonMode == 4 || m_nPlottingMethodInUse <= 0 ||
                     ((m_bTimerRunning || m_bRotating) && m_nRotationDetail == 0);
  // The X array sets how many annotations are visited, but an empty Z array suppresses them all.
  if (!shown || m_daGraphAnnotationZ.GetSize() == 0) return;
  CDC* dc = ImageDC();
  if (!dc) return;
  zu::annot::PassOptions options;
  options.dc = dc;
  options.marker = [this](int code, CDC* d, int x, int y, int hx, int hy, COLORREF c) {
    DrawMarker(code, d, x, y, hx, hy, c);
  };
  options.ownCache = false;  // the image build holds the pen and brush cache open
  zu::annot::GraphAnnotationPass pass(*this, std::move(options));
  // A Y or Z array shorter than X reads as 0 for the missing entries.
  auto at = [](const NCDoubleArray& a, int i) { return i < a.GetSize() ? a.GetAt(i) : 0.0; };
  const int n = static_cast<int>(m_daGraphAnnotationX.GetSize());
  for (int i = 0; i < n; ++i) {
    // No axis numbers here: types keep their values, and from 87 up draw only their text.
    const int t = i < m_naGraphAnnotationType.GetSize() ? static_cast<int>(m_naGraphAnnotationType.GetAt(i)) : 0;
    if (t >= 30000) continue;
    const double X = m_daGraphAnnotationX.GetAt(i), Y = at(m_daGraphAnnotationY, i), Z = at(m_daGraphAnnotationZ, i);
    const std::string text = i < m_szaGraphAnnotationText.GetSize()
                                 ? zu::annot::CutText(m_szaGraphAnnotationText.GetLabel(i))
                                 : std::string();
    // Offered to the pass before the position tests, so text it takes up is not lost because its
    // coordinates lie outside the cube.
    if (pass.FeedBlock(t, text)) continue;
    // Types up to 37 must lie strictly inside the X and Y ranges: with X from 0 to 100, a point at
    // exactly 100 is dropped. Z is not tested, and higher types may stand outside. The negated
    // form also rejects NaN.
    if (t <= 37 && !(X > m_dXCubeMin && X < m_dXCubeMax && Y > m_dYCubeMin && Y < m_dYCubeMax)) continue;
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z)) continue;  // no position
    const COLORREF colour = pass.Colour(i, t);
    // Projected like the data.
    const POINT pt = ProjectDataPoint(X, Y, Z);
    pass.Draw(i, t, X, Y, pt.x, pt.y, colour, text);
  }
}
