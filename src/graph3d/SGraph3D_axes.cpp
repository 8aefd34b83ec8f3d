// SGraph3D: the walls, ticks, grid lines, tick labels and titles of the three axes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "graph3d/SGraph3D.h"

namespace {

// Tenths of a degree per radian (1800 / pi), the unit in which CreateFont takes its escapement.
constexpr double kTenthsPerRadian = 572.958;
// Ends the tick loops when the minor step is tiny compared with the axis range.
constexpr int kMaxTicks = 1000;

// Keeps the grid pen selected for its own lifetime, so the early returns in the axis methods need
// no cleanup. The constructor uses dc at once, so callers check it for null first. Copying is
// disabled because two owners would delete the same pen.
struct AxisPen {
  CDC* dc;
  HGDIOBJ oldPen = 0;
  HPEN pen = 0;
  AxisPen(CDC* d, const SGraph3D& g) : dc(d) {
    const COLORREF fore = g.m_crGraphForeColorInUse;
    switch (g.m_nGridStyle) {
      case 1: pen = CreatePen(PS_SOLID, g.m_nGridLineWidth, fore); break;
      // Dotted and dashed pens stay at width 1, since GDI draws these styles solid when they are
      // wider.
      case 2: pen = CreatePen(PS_DOT, 1, fore); break;
      case 3: pen = CreatePen(PS_DASH, 1, fore); break;
      default: pen = CreatePen(PS_SOLID, 1, fore); break;
    }
    oldPen = dc->SelectObject(pen);
  }
  ~AxisPen() {
    dc->SelectObject(oldPen);
    DeleteObject(pen);
  }
  AxisPen(const AxisPen&) = delete;
  AxisPen& operator=(const AxisPen&) = delete;
};

// The tick values of an axis: the first multiple of the minor step at or above the minimum.
struct Ticks {
  // Stays false when MakeTicks rejects its input, and the axis then draws no ticks.
  bool ok = false;
  double m = 1.0;       // minor step in data units
  double t0 = 0.0;      // first tick value
  double cf = 1.0;      // cube factor
  // The first tick in hundredths of a data unit, the scale in which the minor and major steps are
  // given.
  double hundredths0 = 0.0;
};

// The steps arrive in hundredths. With minorStep 500 and cubeMin 12 the step is 5 and the leftover
// fraction is 0.4, so t0 falls back to 10 and is then raised to 15. With cubeMin -12 the fraction
// is -0.4, which moves t0 up to -10 directly, so only positive minima need the extra step.
Ticks MakeTicks(double minorStep, double cubeMin, double cubeFactor) {
  Ticks t;
  t.m = minorStep / 100.0;
  // Written as negated comparisons so that NaN is refused together with zero and negative steps or
  // factors.
  if (!(t.m > 0.0) || !std::isfinite(t.m) || !std::isfinite(cubeMin) || !(cubeFactor > 0.0)) return t;
  double whole = 0.0;
  const double g = std::modf(cubeMin / t.m, &whole);
  t.t0 = cubeMin - t.m * g;
  if (g != 0.0 && cubeMin > 0.0) t.t0 += t.m;
  t.cf = cubeFactor;
  t.hundredths0 = 100.0 * t.t0;
  t.ok = true;
  return t;
}

// The tick value is a running sum and drifts, so a twentieth of a major step is tolerated on both
// sides. With a major step of 1000, 1999.99 gives a fraction of 0.99999 and counts as major. A
// step of 0 means no major ticks.
bool IsMajor(double hundredths, double majorStep) {
  if (!(majorStep != 0.0) || !std::isfinite(majorStep)) return false;
  const double q = hundredths / majorStep;
  const double frac = std::fabs(q - std::trunc(q));
  return frac <= 0.05 || frac >= 0.95;
}

// The ticks of floor axis axis (0 X, 2 Z) for tick-label modes 0 to 3: at each minor step a
// short mark at both floor edges, or with grid a line across the floor; at each major step a
// longer mark, labelled in modes 0 and 2. at(c, across) answers the floor's (x, z) of cube
// position c along the axis and across along the other floor axis.
template <class At>
void DrawFloorTicks(SGraph3D& g, CDC* dc, int axis, const Ticks& t, double cubeMin, double minorStep,
                    double majorStep, bool grid, int mode, int fh, int fw, At at) {
  if (!t.ok || mode < 0 || mode > 3) return;
  // Cube position of the first tick. Continuing the example of minimum 12 and first tick 15, a
  // factor of 0.2 gives 3 * 0.2 - 10 = -9.4.
  double c = (t.t0 - cubeMin) * t.cf - 10.0;
  double value = t.hundredths0;
  // The limit of 10.05 instead of 10 keeps a last tick that rounding has pushed just past the
  // edge. The number n counts minor ticks from 1, so the labels of bars follow minor ticks, not
  // major ones.
  for (int n = 1; c < 10.05 && n <= kMaxTicks; ++n, c += t.m * t.cf, value += minorStep) {
    const float p = static_cast<float>(c);
    auto mark = [&](float from, float to) {
      const auto [x0, z0] = at(p, from);
      const auto [x1, z1] = at(p, to);
      g.MoveTo3D(dc, x0, 10, z0);
      g.LineTo3D(dc, x1, 10, z1);
    };
    if (grid) {
      mark(-10, 10);
    } else {
      mark(9.8f, 10);
      mark(-9.8f, -10);
    }
    if (!IsMajor(value, majorStep)) continue;
    // With the grid on, the major line sticks out 0.25 units at the low edge too. Modes 1 and 3
    // have no tick labels, and their mark ends at the cube edge.
    mark(grid ? -10.25f : 9.8f, (mode == 1 || mode == 3) ? 10.0f : 10.25f);
    if (mode != 0 && mode != 2) continue;
    g.DrawFloorTickLabel(dc, axis, n, value, c, fh, fw);
  }
}


}  // namespace

// The x of the wall that carries the Y axis lines. It changes sides at 180 degrees, a quarter turn
// apart from the switches of WallBZ.
float SGraph3D::WallAX() const { return m_nAppliedRotation < 180 ? 10.0f : -10.0f; }

float SGraph3D::WallBZ() const { return (m_nAppliedRotation >= 90 && m_nAppliedRotation < 270) ? 10.0f : -10.0f; }

// The caller owns the font; handing it to WriteText also releases it. The angle is in tenths of a
// degree and is used for both the line and the characters.
HFONT SGraph3D::CreateLabelFont(int escapement) const {
  return CreateFont(m_nFontHeight, m_nFontWidth, escapement, escapement, m_nLabelWeight, m_nLabelItalicInUse ? 1 : 0,
                    m_nLabelUnderlineInUse ? 1 : 0, 0, static_cast<DWORD>(m_nCharSet & 0xFF), OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, static_cast<LPCSTR>(m_szLabelFontInUse));
}

int SGraph3D::LabelTextWidth(const char* text, int extraX) {
  TextExtentSpec spec{m_nFontHeight, m_nFontWidth, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                      static_cast<LPCSTR>(m_szLabelFontInUse), text, extraX};
  return GetTextWidth(&spec);
}

namespace {

// Common preparation of an axis; false when the axis is not drawn.
bool AxisDrawn(const SGraph3D& g, int tickMode, bool elevationTest) {
  // While the picture turns on screen the axes are left out unless the rotation detail is 2. A
  // metafile gets them in any case.
  if ((g.m_bTimerRunning || g.m_bRotating) && !g.m_bToMetafile && g.m_nRotationDetail != 2) return false;
  if (tickMode == 5) return false;
  // Asked for by the two floor axes only: they vanish once the view drops more than 10 degrees
  // below the floor plane, while the Y axis stays.
  if (elevationTest && g.m_nElevation < -10) return false;
  return true;
}

// An axis colour of 1 stands for the desk foreground colour. Text alignment is set here too,
// because later steps assume left and top unless they change it.
void PrepareText(CDC* dc, const SGraph3D& g, int axisColour) {
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(axisColour != 1 ? static_cast<COLORREF>(axisColour) : g.m_crDeskForeColorInUse);
  dc->SetBkColor(g.m_crDeskBackColorInUse);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
}

// Takes ownership of the font. The old font is selected back first, because a font still in use
// must not be deleted.
void WriteText(CDC* dc, HFONT font, int x, int y, const std::string& text) {
  HGDIOBJ old = dc->SelectObject(font);
  dc->TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
  dc->SelectObject(old);
  DeleteObject(font);
}

// "%.<d>f" of a tick value; -0 prints as 0.
// An axis title with the power of ten its values are shown in.
std::string WithPower(const std::string& title, int power) {
  // A title "Load" with power 3 becomes "Load[e3]"; power 0 leaves it unchanged.
  return power != 0 ? title + "[e" + std::to_string(power) + "]" : title;
}

std::string TickText(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format[0] ? format : "%.0f", value);
  std::string s(text, strnlen(text, 17));
  bool zero = !s.empty() && s[0] == '-';
  for (size_t i = 1; zero && i < s.size(); ++i)
    if (s[i] != '0' && s[i] != '.' && s[i] != ',') zero = false;
  if (zero) s.erase(0, 1);
  return s;
}

// Applies the same limit of 63 characters as the axis annotation texts.
std::string CutLabel(const CString& label) {
  std::string s = static_cast<LPCSTR>(label);
  if (s.size() > 63) s.resize(63);
  return s;
}

// Two screen points as seen on square pixels: the pixel aspect k taken out of y (above 1) or x.
void OnSquarePixels(float k, float& p1x, float& p1y, float& p2x, float& p2y) {
  // For k = 2 both y values are halved, for k = 0.5 both x values are. Only the shape matters to
  // the callers, which take an angle from the result.
  if (k > 1.0f) {
    p1y /= k;
    p2y /= k;
  } else {
    p1x *= k;
    p2x *= k;
  }
}

}  // namespace

// Writes the text of one floor axis position. A line across the floor at c is projected and its
// angle gives the escapement. The rotation then decides which floor edge carries the text and
// whether the text starts or ends there. Finally the box is checked against the labels already
// placed. Tick labels and annotations share this path and differ only in the collision rule and
// the font.
void SGraph3D::DrawCrossLabel(CDC* dc, int axis, double c, const std::string& text, int fh, int fw, bool annotation) {
  const int r = m_nAppliedRotation;
  const float k = m_fPixelAspect;
  // The gap between floor edge and text, in cube units, grows with the font: height 100 gives 1.0,
  // reduced to 0.5 when the pixel aspect is 2.
  float dgap = fh / 100.0f;
  dgap = k > 1.0f ? dgap / k : dgap * k;
  const float cc = static_cast<float>(c);
  float p1x, p1y, p2x, p2y;
  if (axis == 0) {
    ProjectToScreen(cc, 10, -10.5f, &p1x, &p1y);
    ProjectToScreen(cc, 10, 10.5f, &p2x, &p2y);
  } else {
    ProjectToScreen(-10.5f, 10, cc, &p1x, &p1y);
    ProjectToScreen(10.5f, 10, cc, &p2x, &p2y);
  }
  OnSquarePixels(k, p1x, p1y, p2x, p2y);
  double E = std::atan2(p1y - p2y, p1x - p2x) * kTenthsPerRadian + 2700.0;
  if (E >= 3600.0) E -= 3600.0;
  double a = c;
  // Set for rotations at which the text must end at the floor edge instead of starting there. For
  // X these are 1 to 89 and 180 to 269 degrees, for Z 90 to 179 and 271 to 359.
  bool shift = false;
  // A small step along the axis, in cube units and proportional to the character width. It moves
  // only the text's anchor, not the tick.
  const double nudge = fw / 150.0;
  if (axis == 0) {
    const bool behind = r > 89 && r < 270;
    if (!behind) {
      if (r == 0 || r >= 270) {
        E -= 1800.0;
        if (E <= 1250.0) a -= nudge;
      } else {
        if (E >= 650.0) a += nudge;
        shift = true;
      }
    } else if (r >= 180) {
      E -= 1800.0;
      if (E <= 1250.0) a -= nudge;
      shift = true;
    } else if (E >= 650.0) {
      a += nudge;
    }
  } else {
    if (r <= 89) {
      if (E >= 650.0) a -= nudge;
    } else if (r <= 179) {
      E -= 1800.0;
      if (E <= 1250.0) a += nudge;
      shift = true;
    } else if (r <= 270) {
      E -= 1800.0;
      if (E <= 1250.0) a += nudge;
    } else {
      if (E >= 650.0) a -= nudge;
      shift = true;
    }
  }
  const int e = static_cast<int>(E);
  float ax, ay;
  if (axis == 0) {
    const bool behind = r > 89 && r < 270;
    // The label sits outside the z = 10 edge, or outside the z = -10 edge for rotations from 90 to
    // 269 degrees.
    ProjectToScreen(static_cast<float>(a), 10, behind ? -10.0f - dgap : 10.0f + dgap, &ax, &ay);
  } else {
    ProjectToScreen(r < 180 ? -10.0f - dgap : 10.0f + dgap, 10, static_cast<float>(a), &ax, &ay);
  }
  const double rad = e / kTenthsPerRadian;
  int px = static_cast<int>(ax), py = static_cast<int>(ay);
  // Lifts level text by half its height and upright text not at all, since the cosine fades to 0.
  py -= static_cast<int>(std::cos(rad) * fh / 2);
  TextExtentSpec spec{fh, fw, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                      static_cast<LPCSTR>(m_szLabelFontInUse), text.c_str(), 0};
  const int W = GetTextWidth(&spec);
  if (shift) {
    // Moves the start back by the full text length along its own direction. The vertical part is
    // multiplied by k to turn the length into y units. Level text 300 wide moves 300 to the left
    // and stays at its height.
    px -= static_cast<int>(std::cos(rad) * W);
    py += static_cast<int>(static_cast<int>(std::sin(rad) * W) * k);
  }
  // A tick label that would run into another or out of the graph area is left out; the
  // host's annotation texts stay where they are asked for and the ticks keep clear of them.
  const LabelBox box = TextBoxAt(px, py, false, e, fh, MeasureLabel(text, fh, fw));
  if (annotation) m_placedLabels.push_back(box);
  else if (!ClaimLabel(box)) return;
  // The font is created after the claim, so a refused label leaves nothing to release. Annotations
  // use the scaled size passed in, tick labels the graph's own label size.
  HFONT font = annotation ? CreateFont(fh, fw, e, e, m_nLabelWeight, m_nLabelItalicInUse ? 1 : 0,
                                       m_nLabelUnderlineInUse ? 1 : 0, 0, static_cast<DWORD>(m_nCharSet & 0xFF),
                                       OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DRAFT_QUALITY, FF_ROMAN,
                                       static_cast<LPCSTR>(m_szLabelFontInUse))
                          : CreateLabelFont(e);
  WriteText(dc, font, px, py, text);
}

// The points are passed by value, so taking out the pixel aspect does not disturb the caller's
// copies. For the far side the angle is turned by half a circle, which makes 2700 into 900 and 900
// into 2700. The result is a whole number of tenths of a degree and can be negative when turn is
// 900 and farSide is false.
double SGraph3D::TitleEscapement(float p1x, float p1y, float p2x, float p2y, float k, double turn, bool farSide) {
  OnSquarePixels(k, p1x, p1y, p2x, p2y);
  double E = std::atan2(p2y - p1y, p2x - p1x) * kTenthsPerRadian + turn;
  if (E >= 3600.0) E -= 3600.0;
  if (farSide) E = E > 1800.0 ? E - 1800.0 : E + 1800.0;
  return std::trunc(E);
}

void SGraph3D::DrawFloorTickLabel(CDC* dc, int axis, int n, double value, double c, int fh, int fw) {
  // Bars name their rows and columns by the point and subset labels.
  const bool x = axis == 0;
  // In bar mode the tick number picks the label, tick 1 taking entry 0. Otherwise the value is
  // converted from hundredths, so 1500 prints as 15, or as -15 on an inverted axis.
  std::string text = m_nPolygonMode == 2
                         ? CutLabel((x ? m_szaPointLabels : m_szaSubsetLabels).GetLabel(n - 1))
                         : TickText(x ? m_szXLabelFormat : m_szZLabelFormat,
                                    ((x ? m_nXAxisInvert : m_nZAxisInvert) ? -1 : 1) * value / 100.0);
  // Recorded before the collision test, so the distance of the title does not depend on which
  // labels found room.
  m_nWidestAxisLabel = std::max(m_nWidestAxisLabel, static_cast<int>(text.size()));
  DrawCrossLabel(dc, axis, c, text, fh, fw, false);
}

// Places a title from the projected middle of its axis. First it moves away from the axis by the
// room the tick labels need, then back by half its own length to be centred. For E = 900 this
// gives x + w and y + tw / 2 * k. PlaceTitle may push it further out or reject it.
void SGraph3D::DrawFloorAxisTitle(CDC* dc, const std::string& title, const std::string& plain, double E, bool clamped,
                                  float axf, float ayf, float e1, float e2) {
  const float k = m_fPixelAspect;
  const int w = LabelTextWidth("XXX", m_nWidestAxisLabel);
  const int tw = LabelTextWidth(plain.c_str(), 2);
  const double rad = E / kTenthsPerRadian;
  int x = static_cast<int>(axf) + static_cast<int>(std::sin(rad) * w);
  int y = static_cast<int>(ayf) + static_cast<int>(static_cast<int>(std::cos(rad) * w) * k);
  if (clamped) {
    // A clamped title is not centred sideways. It is moved past the outer end of the axis on its
    // side of the middle, using the screen x of both ends.
    if (x > 2500) x = std::max(x, static_cast<int>(std::max(e1, e2)) + w);
    else x = std::min(x, static_cast<int>(std::min(e1, e2)) - w);
  } else {
    x -= static_cast<int>(std::cos(rad) * tw / 2);
  }
  y += static_cast<int>(static_cast<int>(std::sin(rad) * tw / 2) * k);
  if (PlaceTitle(&x, &y, static_cast<int>(E), MeasureLabel(title, m_nFontHeight, m_nFontWidth)))
    WriteText(dc, CreateLabelFont(static_cast<int>(E)), x, y, title);
}

void SGraph3D::DrawXAxis() {
  CDC* dc = ImageDC();
  const int mode = m_nXAxisTickLabels;
  if (!dc || !AxisDrawn(*this, mode, true)) return;
  // Created after the early return on a null dc, because the pen's constructor selects into dc
  // immediately.
  AxisPen pen(dc, *this);
  PrepareText(dc, *this, m_nXAxisColor);
  const int r = m_nAppliedRotation;
  const float k = m_fPixelAspect;
  const int fh = m_nFontHeight, fw = m_nFontWidth;

  // Floor wall: the cube face with the greatest mean height.
  if (m_pTurnedCube && m_pTurnedCube->GetSize() == 6) {
    // Sorts the shared cube faces in place, so the indices used here are valid only after this
    // call. DrawYAxis sorts again and does not rely on this axis having been drawn.
    SortPolygons(m_pTurnedCube, TRUE);
    const POLYGONDATA& floor = m_pTurnedCube->GetData()[5];
    // Wall colour 1 means no fill, using a stock brush that this code does not own and so does not
    // delete. Viewing styles other than 0 paint the wall white.
    HBRUSH brush = m_nXWallColor == 1 ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))
                                      : CreateSolidBrush(m_nViewingStyleInUse ? 0xFFFFFF : static_cast<COLORREF>(m_nXWallColor));
    HGDIOBJ old = dc->SelectObject(brush);
    POINT pts[5];
    // At most four corners, which leaves room in pts for the repeated first corner that closes the
    // outline.
    const int n = std::clamp(floor.nVertices, 0, 4);
    for (int v = 0; v < n; ++v) pts[v] = ProjectBoxVertex(floor.vertex[v]);
    if (n > 0) {
      pts[n] = pts[0];
      dc->Polygon(pts, n + 1);
    }
    dc->SelectObject(old);
    if (m_nXWallColor != 1) DeleteObject(brush);
  }

  const Ticks t = MakeTicks(m_dXMinorStep, m_dXCubeMin, m_dXCubeFactor);
  const bool grid = m_nXAxisGrid && (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2);
  // The lambda puts the axis position in x and the cross position in z; the Z axis passes the
  // reverse.
  DrawFloorTicks(*this, dc, 0, t, m_dXCubeMin, m_dXMinorStep, m_dXMajorStep, grid, mode, fh, fw,
                 [](float c, float across) { return std::pair{c, across}; });

  if (mode == 2 || mode == 3) return;
  // The title along the front or back floor edge.
  const std::string plain = static_cast<LPCSTR>(m_szXAxisLabel);
  if (plain.empty()) return;
  const std::string title = WithPower(plain, m_nXAxisScalePower);
  // Chooses the floor edge for the title: z = 10 for rotations below 90 or from 270 up, and z =
  // -10 between them.
  const int s = (r < 90 || r >= 270) ? 1 : -1;
  // This offset applies only to the line from which the angle is taken, for example z = 12 at
  // rotation 0. The anchor computed further down stays on the edge itself.
  const float z = (r <= 90 || r >= 270) ? static_cast<float>(10 * s + 2 * s * std::cos(m_dRotationRadians))
                                        : static_cast<float>(10 * s);
  float p1x, p1y, p2x, p2y;
  ProjectToScreen(10, 10, z, &p1x, &p1y);
  ProjectToScreen(-10, 10, z, &p2x, &p2y);
  const float e1 = p1x, e2 = p2x;
  double E = TitleEscapement(p1x, p1y, p2x, p2y, k, 2700.0, s == -1);
  bool clamped = false;
  if (s == 1 && r > 45 && r <= 90 && E < 2700) E = 2700, clamped = true;
  else if (s == 1 && r >= 270 && r < 315 && E > 900) E = 900, clamped = true;
  else if (s == -1 && r > 225 && r <= 270 && E < 2700) E = 2700, clamped = true;
  else if (s == -1 && r >= 90 && r < 135 && E > 900) E = 900, clamped = true;
  // In these ranges the title counts as clamped even when its angle needed no correction.
  // Otherwise the sideways placement would switch on and off within a range as the angle crosses
  // its limit.
  if ((s == 1 && r > 45 && r <= 90) || (s == 1 && r >= 270 && r < 315) || (s == -1 && r > 225 && r <= 270) ||
      (s == -1 && r >= 90 && r < 135))
    clamped = true;
  float axf, ayf;
  ProjectToScreen(0, 10, static_cast<float>(10 * s), &axf, &ayf);
  DrawFloorAxisTitle(dc, title, plain, E, clamped, axf, ayf, e1, e2);
}

// Works like the X axis with the roles of x and z exchanged, and fills no wall.
void SGraph3D::DrawZAxis() {
  CDC* dc = ImageDC();
  const int mode = m_nZAxisTickLabels;
  if (!dc || !AxisDrawn(*this, mode, true)) return;
  AxisPen pen(dc, *this);
  PrepareText(dc, *this, m_nZAxisColor);
  const int r = m_nAppliedRotation;
  const float k = m_fPixelAspect;
  const int fh = m_nFontHeight, fw = m_nFontWidth;
  const Ticks t = MakeTicks(m_dZMinorStep, m_dZCubeMin, m_dZCubeFactor);
  const bool grid = m_nZAxisGrid && (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2);
  DrawFloorTicks(*this, dc, 2, t, m_dZCubeMin, m_dZMinorStep, m_dZMajorStep, grid, mode, fh, fw,
                 [](float c, float across) { return std::pair{across, c}; });
  if (mode == 2 || mode == 3) return;
  const std::string plain = static_cast<LPCSTR>(m_szZAxisLabel);
  if (plain.empty()) return;
  const std::string title = WithPower(plain, m_nZAxisScalePower);
  // The title follows the x = 10 edge from 180 degrees on and the x = -10 edge below that.
  const int s = r >= 180 ? 1 : -1;
  const float x0 = static_cast<float>(10 * s);
  float p1x, p1y, p2x, p2y;
  ProjectToScreen(x0, 10, 10, &p1x, &p1y);
  ProjectToScreen(x0, 10, -10, &p2x, &p2y);
  const float e1 = p1x, e2 = p2x;
  double E = TitleEscapement(p1x, p1y, p2x, p2y, k, 900.0, s == -1);
  bool clamped = false;
  if (s == 1 && r > 315) {
    // The angle can come back negative here. Without the wrap, -300 would be forced to 2700; as
    // 3300 it passes the limit unchanged.
    if (E < 0) E += 3600.0;
    if (E < 2700) E = 2700;
    clamped = true;
  } else if (s == 1 && r >= 180 && r < 225) {
    if (E > 900) E = 900;
    clamped = true;
  } else if (s == -1 && r > 135) {
    if (E < 2700) E = 2700;
    clamped = true;
  } else if (s == -1 && r < 45) {
    if (E > 900) E = 900;
    clamped = true;
  }
  float axf, ayf;
  ProjectToScreen(x0, 10, 0, &axf, &ayf);
  DrawFloorAxisTitle(dc, title, plain, E, clamped, axf, ayf, e1, e2);
}

void SGraph3D::DrawYAxis() {
  CDC* dc = ImageDC();
  const int mode = m_nYAxisTickLabels;
  // No elevation test, so unlike the floor axes this one is drawn from below as well.
  if (!dc || !AxisDrawn(*this, mode, false)) return;
  AxisPen pen(dc, *this);
  PrepareText(dc, *this, m_nYAxisColor);
  const float xA = WallAX(), zB = WallBZ();
  const int fh = m_nFontHeight, fw = m_nFontWidth;

  // The two back walls: the side faces meeting at the back corner of the floor or top.
  if (m_pTurnedCube && m_pTurnedCube->GetSize() == 6) {
    // After sorting, the lowest and highest faces are at the ends of the array and the four sides
    // at indices 1 to 4, which the loops below depend on.
    SortPolygons(m_pTurnedCube, TRUE);
    const POLYGONDATA* f = m_pTurnedCube->GetData();
    const POLYGONDATA& ref = m_nElevation > 0 ? f[5] : f[0];
    int back = 0;
    float best = -1.0f;
    for (int v = 0; v < 4; ++v) {
      // Squared distances are enough to find the farthest corner, so no root is taken.
      const float dx = ref.vertex[v][0] + 1.0f, dy = ref.vertex[v][1] - m_vViewPoint[1], dz = ref.vertex[v][2] - 100.0f;
      const float d = dx * dx + dy * dy + dz * dz;
      if (d > best) {
        best = d;
        back = v;
      }
    }
    HBRUSH brush = m_nYWallColor == 1 ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))
                                      : CreateSolidBrush(m_nViewingStyleInUse ? 0xFFFFFF : static_cast<COLORREF>(m_nYWallColor));
    HGDIOBJ old = dc->SelectObject(brush);
    // Fills the side faces that contain the back corner. Corners are compared with exact float
    // equality, so a corner shared by several faces must hold identical coordinates in each of
    // them.
    for (int i = 1; i <= 4; ++i) {
      bool has = false;
      for (int v = 0; v < 4; ++v)
        if (f[i].vertex[v][0] == ref.vertex[back][0] && f[i].vertex[v][1] == ref.vertex[back][1] &&
            f[i].vertex[v][2] == ref.vertex[back][2])
          has = true;
      if (!has) continue;
      POINT pts[5];
      for (int v = 0; v < 4; ++v) pts[v] = ProjectBoxVertex(f[i].vertex[v]);
      pts[4] = pts[0];
      dc->Polygon(pts, 5);
    }
    dc->SelectObject(old);
    if (m_nYWallColor != 1) DeleteObject(brush);
  }

  // The candidate farthest from the middle of the image carries the label.
  auto outermost = [&](float h, float* ox, float* oy) {
    // The same four candidates as for the Y annotations, so tick labels and annotations at one
    // height choose the same side.
    const float cand[4][3] = {{xA, h, -10}, {xA, h, 10}, {10, h, zB}, {-9.8f, h, zB}};
    float bestX = 0, bestY = 0, bestD = -1;
    for (const auto& c : cand) {
      float sx, sy;
      ProjectToScreen(c[0], c[1], c[2], &sx, &sy);
      if (std::fabs(sx - 2500.0f) > bestD) {
        bestD = std::fabs(sx - 2500.0f);
        bestX = sx;
        bestY = sy;
      }
    }
    *ox = bestX;
    *oy = bestY;
  };

  const Ticks t = MakeTicks(m_dYMinorStep, m_dYCubeMin, m_dYCubeFactor);
  const bool grid = m_nYAxisGrid && (m_nGridLinesInUse == 0 || m_nGridLinesInUse == 2);
  const bool majorGrid = m_nGridLinesInUse == 0 || m_nGridLinesInUse == 1;
  if (t.ok && mode >= 0 && mode <= 3) {
    // Cube y runs downwards: the minimum lies at 10 on the floor and the ticks climb towards -10,
    // with the same margin of 0.05 for rounding at the far end.
    double h = 10.0 - (t.t0 - m_dYCubeMin) * t.cf;
    double value = t.hundredths0;
    for (int n = 1; h > -10.05 && n <= kMaxTicks; ++n, h -= t.m * t.cf, value += m_dYMinorStep) {
      const float y = static_cast<float>(h);
      if (grid) {
        MoveTo3D(dc, xA, y, -10);
        LineTo3D(dc, xA, y, 10);
        MoveTo3D(dc, -10, y, zB);
        LineTo3D(dc, 10, y, zB);
      } else {
        MoveTo3D(dc, xA, y, 9.8f);
        LineTo3D(dc, xA, y, 10);
        MoveTo3D(dc, xA, y, -9.8f);
        LineTo3D(dc, xA, y, -10);
        MoveTo3D(dc, 9.8f, y, zB);
        LineTo3D(dc, 10, y, zB);
        MoveTo3D(dc, -9.8f, y, zB);
        LineTo3D(dc, -10, y, zB);
      }
      if (!IsMajor(value, m_dYMajorStep)) continue;
      // Depends on the grid line setting alone, so major lines cross both walls even when the grid
      // of the Y axis is switched off.
      if (majorGrid) {
        MoveTo3D(dc, xA, y, -10);
        LineTo3D(dc, xA, y, 10);
        MoveTo3D(dc, 10, y, zB);
        LineTo3D(dc, -9.8f, y, zB);
      }
      if (mode != 0 && mode != 2) continue;
      const std::string text = TickText(m_szYLabelFormat, (m_nYAxisInvert ? -1 : 1) * value / 100.0);
      m_nWidestAxisLabel = std::max(m_nWidestAxisLabel, static_cast<int>(text.size()));
      float sx, sy;
      outermost(y, &sx, &sy);
      int x = static_cast<int>(sx);
      if (sx >= 2500.0f) {
        dc->SetTextAlign(TA_LEFT | TA_TOP);
        x += 2 * fw;
      } else {
        dc->SetTextAlign(TA_RIGHT | TA_TOP);
        x -= 2 * fw;
      }
      // Left of the middle the text is right-aligned, and the box must be told so or it would
      // extend over the cube instead of away from it. The font is created only for a label that
      // was accepted.
      if (ClaimLabel(TextBoxAt(x, static_cast<int>(sy) - fh / 2, sx < 2500.0f, 0, fh, MeasureLabel(text, fh, fw))))
        WriteText(dc, CreateLabelFont(0), x, static_cast<int>(sy) - fh / 2, text);
    }
    // Puts the alignment back for the title and later text, since the loop may have ended on a
    // right-aligned label.
    dc->SetTextAlign(TA_LEFT | TA_TOP);
  }
  if (mode == 2 || mode == 3) return;
  const std::string plain = static_cast<LPCSTR>(m_szYAxisLabel);
  if (plain.empty()) return;
  const std::string title = WithPower(plain, m_nYAxisScalePower);
  const int w = LabelTextWidth("XXX", m_nWidestAxisLabel);
  const int tw = LabelTextWidth(plain.c_str(), 2);
  float sx, sy;
  outermost(0.0f, &sx, &sy);
  int x = static_cast<int>(sx);
  // Two character widths for the gap plus the room for the widest label, outwards on whichever
  // side the labels stand.
  x += sx >= 2500.0f ? 2 * fw + w : -(2 * fw + w);
  // The title runs upwards at 900, so it starts half its length below the middle height of the
  // wall.
  const int y = static_cast<int>(sy) + static_cast<int>(tw * m_fPixelAspect) / 2;
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  int ty = y;
  if (PlaceTitle(&x, &ty, 900, MeasureLabel(title, m_nFontHeight, m_nFontWidth))) WriteText(dc, CreateLabelFont(900), x, ty, title);
}

// Estimates the label width before any tick exists, from the formatted ends of each axis. Both
// signs are tried because an inverted axis prints negated values. The longest text by character
// count is then measured once. In bar mode up to 1000 point labels and 1000 subset labels compete
// as well.
int SGraph3D::WidestTickLabelWidth() {
  std::string widest;
  auto consider = [&](const std::string& t) {
    if (t.size() > widest.size()) widest = t;
  };
  const double lo[3] = {m_dXCubeMin, m_dYCubeMin, m_dZCubeMin}, hi[3] = {m_dXCubeMax, m_dYCubeMax, m_dZCubeMax};
  const char* formats[3] = {m_szXLabelFormat, m_szYLabelFormat, m_szZLabelFormat};
  for (int a = 0; a < 3; ++a) {
    consider(TickText(formats[a], lo[a]));
    consider(TickText(formats[a], hi[a]));
    consider(TickText(formats[a], -lo[a]));
    consider(TickText(formats[a], -hi[a]));
  }
  if (m_nPolygonMode == 2) {
    for (int p = 0; p < m_nPoints && p < 1000; ++p) consider(CutLabel(m_szaPointLabels.GetLabel(p)));
    for (int s = 0; s < m_nSubsets && s < 1000; ++s) consider(CutLabel(m_szaSubsetLabels.GetLabel(s)));
  }
  return MeasureLabel(widest, m_nFontHeight, m_nFontWidth);
}

// Reserves a margin for labels and titles, then shrinks and shifts the projection until the cube
// fits inside it. It adjusts the scale and centre already set for the view, so it must come after
// those are set and before anything is drawn through them.
void SGraph3D::FitSceneToGraphArea() {
  const CRect& g = m_rectGraphArea;
  if (g.Width() <= 0 || g.Height() <= 0) return;
  const float k = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;
  // The room beside the cube: a tick label, its gap and a title, in logical x units; the
  // same length on the picture is k times as many y units.
  const float fhx = static_cast<float>(m_nFontHeight) / k;
  // Tick labels show in modes 0 and 2, titles in 0 and 1.
  const int modes[3] = {m_nXAxisTickLabels, m_nYAxisTickLabels, m_nZAxisTickLabels};
  const CTrimString* titles[3] = {&m_szXAxisLabel, &m_szYAxisLabel, &m_szZAxisLabel};
  bool labels = false, anyTitle = false;
  for (int a = 0; a < 3; ++a) {
    labels = labels || modes[a] == 0 || modes[a] == 2;
    anyTitle = anyTitle || ((modes[a] == 0 || modes[a] == 1) && !titles[a]->IsEmpty());
  }
  // With a label width of 200, a font width of 10 and fhx of 40, the margin is 200 + 20 + 100 =
  // 320 in x, and 640 in y for k = 2.
  float roomX = (labels ? static_cast<float>(WidestTickLabelWidth()) + 2.0f * m_nFontWidth : 0.0f) +
                (anyTitle ? 2.5f * fhx : 0.0f);
  float roomY = roomX * k;
  // A margin may take at most 30 percent on each side, so long labels still leave the cube at
  // least 40 percent of the area.
  roomX = std::min(roomX, 0.3f * g.Width());
  roomY = std::min(roomY, 0.3f * g.Height());
  float l = 3.4e38f, t = 3.4e38f, r = -3.4e38f, b = -3.4e38f;
  for (int i = 0; i < 8; ++i) {
    float sx, sy;
    // The three low bits of i select the signs of x, y and z, which visits all eight corners.
    ProjectToScreen(i & 1 ? 10.0f : -10.0f, i & 2 ? 10.0f : -10.0f, i & 4 ? 10.0f : -10.0f, &sx, &sy);
    l = std::min(l, sx);
    r = std::max(r, sx);
    t = std::min(t, sy);
    b = std::max(b, sy);
  }
  const float al = g.left + roomX, ar = g.right - roomX, at = g.top + roomY, ab = g.bottom - roomY;
  // A flat or undefined extent, or no room left, keeps the projection as it is and avoids the
  // division below.
  if (!(r > l) || !(b > t) || !(ar > al) || !(ab > at)) return;
  // The cube is never enlarged, and both directions share one factor to keep its proportions. A
  // box 3000 wide with room for 2400 gives 0.8, even if the height would allow 0.9.
  const float f = std::min({1.0f, (ar - al) / (r - l), (ab - at) / (b - t)});
  m_fProjScaleX *= f;
  m_fProjScaleY *= f;
  // The box scales about the projection centre; then it moves in.
  const float cx = m_fCentreX, cy = m_fCentreY;
  // Follows the new scale without projecting again: with the centre at 2500 and f = 0.8, an edge
  // at 1000 moves to 1300.
  l = cx + f * (l - cx);
  r = cx + f * (r - cx);
  t = cy + f * (t - cy);
  b = cy + f * (b - cy);
  // A cube that had to shrink is centred in the room left for it.
  auto shift = [f](float lo, float hi, float alo, float ahi) {
    if (f < 1.0f) return (alo + ahi) / 2 - (lo + hi) / 2;
    // An unshrunk cube moves only as far as needed to bring the side that sticks out back to its
    // limit.
    if (lo < alo) return alo - lo;
    if (hi > ahi) return ahi - hi;
    return 0.0f;
  };
  m_fCentreX += shift(l, r, al, ar);
  m_fCentreY += shift(t, b, at, ab);
}

// Returns the four corners of a text in square pixel space, where y is divided by k so that
// rotated boxes keep right angles. Boxes may be compared only with others in this space. One
// direction runs along the text and the other down from it. The anchor is the top left corner, or
// the top right one when right is set.
SGraph3D::LabelBox SGraph3D::TextBoxAt(int x, int y, bool right, int escapement, int fh, int w) const {
  const float k = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;
  const double a = escapement / kTenthsPerRadian;
  const float ux = static_cast<float>(std::cos(a)), uy = static_cast<float>(-std::sin(a));
  const float vx = -uy, vy = ux;
  // The measured width runs short of what large pictures show by up to a fifth: a
  // quarter more keeps the boxes on the safe side.
  const float W = 1.25f * static_cast<float>(right ? -w : w), H = static_cast<float>(fh) / k;
  const float px = static_cast<float>(x), py = static_cast<float>(y) / k;
  LabelBox b;
  const float along[4] = {0, W, W, 0}, down[4] = {0, 0, H, H};
  for (int i = 0; i < 4; ++i) {
    b.c[i][0] = px + along[i] * ux + down[i] * vx;
    b.c[i][1] = py + along[i] * uy + down[i] * vy;
  }
  return b;
}

namespace {

// Whether two convex polygons overlap by more than slack along every separating direction.
bool ConvexOverlap(const float (*a)[2], int na, const float (*b)[2], int nb, float slack) {
  // Separating axis test: each edge of both polygons supplies a direction, and one direction with
  // a clear gap proves them apart. A negative slack demands distance instead of allowing overlap.
  // With slack -30, shapes whose projections end at 100 and start at 120 still count as
  // overlapping.
  for (int pass = 0; pass < 2; ++pass) {
    const float(*q)[2] = pass ? b : a;
    const int nq = pass ? nb : na;
    for (int i = 0; i < nq; ++i) {
      const float ex = q[(i + 1) % nq][0] - q[i][0], ey = q[(i + 1) % nq][1] - q[i][1];
      const float len = std::sqrt(ex * ex + ey * ey);
      // Repeated corners have no direction, and dividing by their zero length would spoil the
      // normal.
      if (len <= 0.0f) continue;
      const float nx = -ey / len, ny = ex / len;
      float amin = 3.4e38f, amax = -3.4e38f, bmin = 3.4e38f, bmax = -3.4e38f;
      for (int j = 0; j < na; ++j) {
        const float p = a[j][0] * nx + a[j][1] * ny;
        amin = std::min(amin, p);
        amax = std::max(amax, p);
      }
      for (int j = 0; j < nb; ++j) {
        const float p = b[j][0] * nx + b[j][1] * ny;
        bmin = std::min(bmin, p);
        bmax = std::max(bmax, p);
      }
      if (amax - slack <= bmin || bmax - slack <= amin) return false;
    }
  }
  return true;
}

bool QuadsOverlap(const SGraph3D::LabelBox& a, const SGraph3D::LabelBox& b, float slack) {
  return ConvexOverlap(a.c, 4, b.c, 4, slack);
}

}  // namespace

// Accepts a box only if it lies wholly in the graph area and keeps its distance from every box
// placed so far, and then records it. Earlier labels therefore win over later ones, which makes
// the drawing order the order of priority.
bool SGraph3D::ClaimLabel(const LabelBox& box) {
  const float k = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;
  const CRect& g = m_rectGraphArea;
  for (const auto& c : box.c)
    if (c[0] < g.left || c[0] > g.right || c[1] < g.top / k || c[1] > g.bottom / k) return false;
  // A gap of a third of the font height keeps neighbours apart as they are seen.
  const float gap = -0.3f * static_cast<float>(m_nFontHeight) / k;
  for (const LabelBox& p : m_placedLabels)
    if (QuadsOverlap(box, p, gap)) return false;
  m_placedLabels.push_back(box);
  return true;
}

// On success the position is updated and the box is already recorded, so the caller should draw
// the title. On failure x and y are left as they were.
bool SGraph3D::PlaceTitle(int* x, int* y, int escapement, int w) {
  // Out along the line from the cube's centre, half a font height a step, until the title
  // is clear of the cube and of the labels before it; left out when it never is.
  const float k = m_fPixelAspect > 0.0f ? m_fPixelAspect : 1.0f;
  std::vector<std::array<float, 2>> corners;
  for (int i = 0; i < 8; ++i) {
    float sx, sy;
    ProjectToScreen(i & 1 ? 10.0f : -10.0f, i & 2 ? 10.0f : -10.0f, i & 4 ? 10.0f : -10.0f, &sx, &sy);
    corners.push_back({sx, sy / k});
  }
  // The cube's outline: the convex hull of its corners (monotone chain).
  std::sort(corners.begin(), corners.end());
  std::vector<std::array<float, 2>> hull;
  auto turn = [](const std::array<float, 2>& o, const std::array<float, 2>& a, const std::array<float, 2>& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  };
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass builds the opposite side of the hull, and base stops it from removing points
    // of the first. Each pass drops its last point because the other pass starts with it.
    const size_t base = hull.size();
    for (size_t n = 0; n < corners.size(); ++n) {
      const auto& p = pass ? corners[corners.size() - 1 - n] : corners[n];
      while (hull.size() >= base + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();
  }
  float cx, cy;
  ProjectToScreen(0, 0, 0, &cx, &cy);
  const LabelBox first = TextBoxAt(*x, *y, false, escapement, m_nFontHeight, w);
  float mx = 0, my = 0;
  for (const auto& c : first.c) {
    mx += c[0] / 4;
    my += c[1] / 4;
  }
  float dx = mx - cx, dy = my - cy / k;
  const float len = std::sqrt(dx * dx + dy * dy);
  // A title centred exactly on the cube's centre has no outward direction, so it is sent straight
  // down.
  if (len <= 0.0f) dx = 0, dy = 1;
  else dx /= len, dy /= len;
  const float step = 0.5f * static_cast<float>(m_nFontHeight) / k;
  float outline[8][2];
  for (size_t i = 0; i < hull.size() && i < 8; ++i) outline[i][0] = hull[i][0], outline[i][1] = hull[i][1];
  // The first try is the requested position and the last lies 20 font heights out. With a font
  // height of 100 and k = 1 the steps are 50 units.
  for (int i = 0; i <= 40; ++i) {
    // The direction was found in square pixel space, so its y part is multiplied by k to get back
    // to picture units.
    const int tx = *x + static_cast<int>(dx * step * i), ty = *y + static_cast<int>(dy * step * i * k);
    const LabelBox box = TextBoxAt(tx, ty, false, escapement, m_nFontHeight, w);
    // The cube is tested before claiming, because a successful claim records the box at once. A
    // hull of fewer than three points encloses no area and is ignored.
    if (hull.size() >= 3 && ConvexOverlap(box.c, 4, outline, static_cast<int>(hull.size()), 0.0f)) continue;
    if (ClaimLabel(box)) {
      *x = tx;
      *y = ty;
      return true;
    }
  }
  return false;
}

// Without a layout context the width comes from the label font's own size, and fh and fw are not
// used.
int SGraph3D::MeasureLabel(const std::string& text, int fh, int fw) {
  // On the picture's own mapping, in the label font: the width the text is drawn at.
  if (!m_pLayoutDC) return LabelTextWidth(text.c_str(), 0);
  // Created without rotation, so the extent is the length along the text whatever angle it is
  // later drawn at.
  HFONT font = CreateFont(fh, fw, 0, 0, m_nLabelWeight, m_nLabelItalicInUse ? 1 : 0, m_nLabelUnderlineInUse ? 1 : 0, 0,
                          static_cast<DWORD>(m_nCharSet & 0xFF), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          FF_ROMAN, static_cast<LPCSTR>(m_szLabelFontInUse));
  HGDIOBJ old = m_pLayoutDC->SelectObject(font);
  const int w = m_pLayoutDC->GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
  m_pLayoutDC->SelectObject(old);
  DeleteObject(font);
  return w;
}
