// SGraph: contour lines with value labels and filled colour bands of the data grid (subsets
// are the rows, points the columns), traced level by level around each cell.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "charts/SGraph.h"
#include "charts/SGraphContour.h"
#include "platform/afx/dc.h"

namespace zu::charts {

// Returns ascending levels, each the previous one plus the step, summed in single precision. A
// step that is zero, negative or not finite, or a bound that is not finite, gives an empty list.
std::vector<float> ContourLevels(double zmin, double zmax, double step, bool whole) {
  std::vector<float> out;
  const float s = static_cast<float>(step);
  if (!std::isfinite(s) || !(s > 0.0f) || !std::isfinite(zmin) || !std::isfinite(zmax)) return out;
  double L0;
  if (whole) {
    L0 = zmin;
  } else {
    // trunc cuts toward zero, so f carries the sign of zmin and the estimate still has to be moved
    // to the multiple at or below zmin. With step 5, zmin 12 gives f 0.4 and L0 10, raised to 15
    // and lowered again to 10; zmin -12 gives f -0.4 and L0 -10, lowered to -15.
    const double q = zmin / s;
    const double f = q - std::trunc(q);
    L0 = zmin - s * f;
    if (f != 0.0 && zmin > 0.0) L0 += s;
    // The values between the minimum and the first multiple form a band of their own, drawn
    // and listed like the others, instead of staying unpainted.
    if (L0 > zmin) L0 -= s;
  }
  float L = static_cast<float>(L0);
  while (zmax >= L && out.size() < 10000) {
    out.push_back(L);
    const float next = L + s;
    // At 16777216 a step of 1 is lost in a float; without this test the loop would repeat one
    // level up to the cap.
    if (!(next > L)) break;  // the step no longer moves the level
    L = next;
  }
  return out;
}

namespace {

// Corner pairs of the edges 1 to 4 (0-based corners).
constexpr int kEdge[4][2] = {{0, 1}, {1, 3}, {2, 3}, {0, 2}};

// Both ends count, so a corner exactly on the level makes both edges that meet there cross.
bool Crosses(const ContourCell& c, int e, double L) {
  const double za = c.z[kEdge[e][0]], zb = c.z[kEdge[e][1]];
  return (za >= L && zb <= L) || (za <= L && zb >= L);
}

// Linear interpolation along the edge. It expects Crosses to be true, which keeps t in 0..1: ends
// 10 and 20 with level 15 give t 0.5, the midpoint.
ContourPoint Crossing(const ContourCell& c, int e, double L) {
  const int a = kEdge[e][0], b = kEdge[e][1];
  const double za = c.z[a], zb = c.z[b];
  // A flat edge on the level crosses at its start.
  const double t = zb == za ? 0.0 : (L - za) / (zb - za);
  return {c.x[a] + t * (c.x[b] - c.x[a]), c.y[a] + t * (c.y[b] - c.y[a])};
}

}  // namespace

// Starts at the first crossed edge, heads for its higher end and visits the four edges once,
// gathering crossings and, with colours, the corners above L. Corner values 0, 10, 0, 0 with level
// 5 give two crossings and one triangle around corner 2. Polygons are not cut off at L + s;
// PlotContour paints the higher levels later.
ContourCellResult WalkContourCell(const ContourCell& c, double L, double s, bool colours) {
  ContourCellResult r;
  int first = -1;
  for (int e = 0; e < 4 && first < 0; ++e)
    if (Crosses(c, e, L)) first = e;
  if (first < 0) {
    if (colours) {
      // With no edge crossed, the corners all lie on one side of L, so one above means all are.
      // Values 6 to 9 with L 5 and s 5 fill the cell; 11 to 14 do not and are left to the next
      // level.
      bool above = false, reaches = false;
      for (double z : c.z) {
        above = above || z >= L;
        reaches = reaches || z <= L + s;
      }
      r.wholeCell = above && reaches;
    }
    if (!colours) first = 0;
    else return r;
  }
  // Direction: 1 when the corner that follows in the cycle 1, 2, 4, 3 is the higher end.
  bool d;
  switch (first) {
    case 0: d = c.z[1] > c.z[0]; break;
    case 1: d = c.z[3] > c.z[1]; break;
    case 2: d = c.z[2] > c.z[3]; break;
    default: d = c.z[0] > c.z[2]; break;
  }
  // Corner at the end of each edge in the walk direction.
  constexpr int kEndUp[4] = {1, 3, 2, 0};
  constexpr int kEndDown[4] = {0, 1, 3, 2};
  constexpr int kNextUp[4] = {1, 2, 3, 0};
  constexpr int kNextDown[4] = {3, 0, 1, 2};
  std::vector<ContourPoint> polygon;
  int e = first;
  for (int step = 0; step < 4; ++step) {
    if (Crosses(c, e, L)) {
      const ContourPoint p = Crossing(c, e, L);
      r.crossings.push_back(p);
      polygon.push_back(p);
    }
    // The corner after the fourth edge is where the walk began, the lower end of the first edge
    // and so not above L; the last step therefore adds none. A corner at or below L closes the
    // polygon, which is how a saddle cell yields two.
    if (colours && step < 3) {
      const int corner = d ? kEndUp[e] : kEndDown[e];
      if (c.z[corner] > L) {
        polygon.push_back({c.x[corner], c.y[corner]});
      } else {
        if (!polygon.empty()) r.polygons.push_back(polygon);
        polygon.clear();
      }
    }
    e = d ? kNextUp[e] : kNextDown[e];
  }
  if (colours && !polygon.empty()) r.polygons.push_back(polygon);
  return r;
}

}  // namespace zu::charts

// Reads m_dContourX/Y and overwrites m_nContourPixelX/Y. On a logarithmic axis the value becomes
// its exponent first, 1000 giving 3; zero or less becomes minus infinity, which ends at a clamp
// limit.
void SGraph::ContourPointToPixel() {
  double x = m_dContourX, y = m_dContourY;
  if (m_bXAxisViewLog) x = x > 0 ? std::log10(x) : -HUGE_VAL;
  if (m_bYAxisViewLog[0]) y = y > 0 ? std::log10(y) : -HUGE_VAL;
  float px = static_cast<float>(m_dXAxisUnits * (x - m_dXAxisViewMin) + m_rectGraphArea.left);
  float py = static_cast<float>(m_rectAxisArea[0].bottom - m_dYAxisUnits[0] * (y - m_dYAxisViewMin[0]));
  // Non-finite positions lie outside the clamp.
  if (!std::isfinite(px)) px = std::isnan(px) || px < 0 ? m_fClampLow : m_fClampHigh;
  if (!std::isfinite(py)) py = std::isnan(py) || py < 0 ? m_fClampLow : m_fClampHigh;
  m_nContourPixelX = static_cast<int>(std::clamp(px, m_fClampLow, m_fClampHigh));
  m_nContourPixelY = static_cast<int>(std::clamp(py, m_fClampLow, m_fClampHigh));
}

void SGraph::PlotContour(int colours) {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  const int S = m_nSubsets, P = m_nPoints;
  CFont font;
  font.CreateFont(static_cast<int>(m_nFontHeight * 0.65), static_cast<int>(m_nFontWidth * 0.65), 0, 0, m_nLabelWeight,
                  static_cast<BYTE>(m_nLabelItalicInUse), static_cast<BYTE>(m_nLabelUnderlineInUse), 0,
                  static_cast<BYTE>(m_nCharSet), 0, 0, 0, 16, m_szLabelFontInUse);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  // The opaque background blanks the contour line behind a label, keeping the number readable.
  dc->SetBkMode(OPAQUE);
  dc->SetTextAlign(TA_CENTER);
  CPen linePen;
  linePen.CreatePen(PS_SOLID, 1, m_crGraphForeColorInUse);
  CPen* oldPen = dc->SelectObject(&linePen);
  CBrush* oldBrush = nullptr;
  // Declared after font and linePen, so it is destroyed first and deselects them before they are
  // deleted, on the early return too. The brush is held by address because oldBrush is filled in
  // later, when the first level selects its own.
  struct Restore {
    CDC* dc;
    CFont* font;
    CPen* pen;
    CBrush** brush;
    ~Restore() {
      dc->SelectObject(font);
      dc->SelectObject(pen);
      if (*brush) dc->SelectObject(*brush);
    }
  } restore{dc, oldFont, oldPen, &oldBrush};

  // A larger g spaces the labels wider: with 24 rows, A is 2 at g 0 and 11 at g 9. The clamp keeps
  // both divisors above zero.
  m_nTXAxisWholeNumbers = std::clamp(m_nTXAxisWholeNumbers, 0, 9);
  const int g = m_nTXAxisWholeNumbers;
  const int A = static_cast<int>(S / (12.0f - 11.0f * g / 10.0f));
  const int B = static_cast<int>(P / (2.7f - 1.7f * g / 10.0f));

  // The grid is read through the arrays in use; a short array draws nothing.
  const long long cells = static_cast<long long>(S) * P;
  const int xs = m_nDoubleXData ? m_daXData.GetSize() : m_faXData.GetSize();
  const int ys = m_nDoubleYData ? m_daYData.GetSize() : m_faYData.GetSize();
  // The 64-bit cell count is tested against INT32_MAX so that the int index n below cannot
  // overflow.
  if (S < 2 || P < 2 || cells > INT32_MAX || xs < cells || ys < cells || m_faZData.GetSize() < cells) return;
  // Narrowed to float as ContourLevels does, so the height of a band agrees with the step between
  // levels.
  const double s = static_cast<float>(m_dZAxisMajorStep / 100.0);
  const std::vector<float> levels =
      zu::charts::ContourLevels(m_dZDataMin, m_dZDataMax, m_dZAxisMajorStep / 100.0, m_nXAxisWholeNumbers != 0);
  auto pixel = [this](const zu::charts::ContourPoint& p) {
    m_dContourX = p.x;
    m_dContourY = p.y;
    ContourPointToPixel();
    return POINT{m_nContourPixelX, m_nContourPixelY};
  };
  auto value = [&](const NCFloatArray& f, const NCDoubleArray& dd, bool useDouble, int i) {
    return useDouble ? dd.GetAt(i) : static_cast<double>(f.GetAt(i));
  };
  // Levels run upward and a colour polygon covers everything above its level, so the higher bands
  // must paint over the lower ones.
  for (size_t k = 0; k < levels.size(); ++k) {
    const double L = levels[k];
    CBrush brush;
    CPen bandPen;
    if (colours) {
      const COLORREF colour = static_cast<int>(k) < m_craSubsetColors.GetSize() ? m_craSubsetColors.GetAt(static_cast<int>(k)) : 0;
      brush.CreateSolidBrush(colour);
      bandPen.CreatePen(PS_SOLID, 1, colour);
      CBrush* ob = dc->SelectObject(&brush);
      if (!oldBrush) oldBrush = ob;
      dc->SelectObject(&bandPen);
    }
    // r counts rows with a period of A + 1, and rows where it is 0 may carry labels: with 24 rows
    // and A 11 it starts at 3, so these are rows 9 and 21.
    int r = A / 3;
    int c = B / 2;
    for (int row = 0; row + 1 < S; ++row) {
      for (int p = 0; p + 1 < P; ++p) {
        const int n = row * P + p;
        const int corner[4] = {n, n + 1, n + P, n + P + 1};
        zu::charts::ContourCell cell{};
        for (int i = 0; i < 4; ++i) {
          cell.x[i] = value(m_faXData, m_daXData, m_nDoubleXData != 0, corner[i]);
          cell.y[i] = value(m_faYData, m_daYData, m_nDoubleYData != 0, corner[i]);
          cell.z[i] = m_faZData.GetAt(corner[i]);
        }
        const zu::charts::ContourCellResult res = zu::charts::WalkContourCell(cell, L, s, colours != 0);
        if (colours) {
          if (res.wholeCell) {
            POINT pts[4];
            // This order goes round the cell; storage order would make a self-crossing figure.
            const int order[4] = {0, 1, 3, 2};
            for (int i = 0; i < 4; ++i) pts[i] = pixel({cell.x[order[i]], cell.y[order[i]]});
            dc->Polygon(pts, 4);
          }
          for (const auto& poly : res.polygons) {
            std::vector<POINT> pts;
            for (const auto& q : poly) pts.push_back(pixel(q));
            // A level that just touches a peak corner yields a single-point polygon, dropped here.
            if (pts.size() >= 2) dc->Polygon(pts.data(), static_cast<int>(pts.size()));
          }
          c += res.crossings.empty() ? 1 : 5;
          continue;
        }
        c += 4;  // one per walk step
        // Consecutive crossings are paired, so a saddle with four gives two separate lines, each
        // cutting off one corner.
        if (res.crossings.size() >= 2) {
          const POINT a = pixel(res.crossings[0]), b = pixel(res.crossings[1]);
          dc->MoveTo(a.x, a.y);
          dc->LineTo(b.x, b.y);
          if (res.crossings.size() == 4) {
            const POINT e = pixel(res.crossings[2]), f = pixel(res.crossings[3]);
            dc->MoveTo(e.x, e.y);
            dc->LineTo(f.x, f.y);
          }
        }
        if (!res.crossings.empty() && r == 0 && c >= B && m_nIncludeDataLabelsInUse && row + A / 3 <= S &&
            row + A / 3 + B / 4 <= P) {
          const char* format = m_szBandLabelFormat.IsEmpty() ? "%.1f" : static_cast<LPCSTR>(m_szBandLabelFormat);
          char text[64];
          // snprintf returns the untruncated length, or a negative value on error; the clamp makes
          // it 0 to 17 characters, inside the buffer.
          const int len = std::clamp(std::snprintf(text, sizeof text, format, L), 0, 17);
          const POINT at = pixel(res.crossings[0]);
          dc->TextOut(at.x, at.y, text, len);
          // Restarts the spacing. c gains 5 per cell, so with B 11 the next label comes three
          // cells later at the earliest.
          c = 0;
        }
        c += 1;
      }
      c = B / 2;
      if (++r > A) r = 0;
    }
  }
}
