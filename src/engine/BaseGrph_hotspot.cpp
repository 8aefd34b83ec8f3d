// Hot spots of the graph engine: titles, axes and graph items before the legend and point
// labels of the chart base; the graph location under a point, the data-table cell, and the
// point-information popup of a double click.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/BaseGrph.h"

namespace {

// Turns a mouse position into what lies under it. The hit test scales client coordinates to a
// 5000-unit square, asks the graph, table and data hot spots in that order, and falls back on the
// base class test with the unscaled position. Some hits also store the axis values under the
// point, computed from the rectangles and units left by the layout. A double click shows point
// text in a popup or goes to the base class.
bool Contains(const HOTSPOTDATA& hs, int x, int y) {
  return x >= hs.rect.left && x < hs.rect.right && y >= hs.rect.top && y < hs.rect.bottom;
}

}  // namespace

void BaseGrph::HitTestHotSpot(int x, int y) {
  RECT cr{};
  if (!ViewClientRect(&cr)) return;
  const int lx = static_cast<int>(static_cast<float>(x) * 5000.0f / static_cast<float>(cr.right));
  const int ly = static_cast<int>(static_cast<float>(y) * 5000.0f / static_cast<float>(cr.bottom));
  HOTSPOTDATA hs{};
  if (FindLastHotSpot(m_aGraphHotSpots, lx, ly, &hs)) {
    SetLastHotSpot(hs);
    return;
  }
  if (FindLastHotSpot(m_aTableHotSpots, lx, ly, &hs)) {
    SetLastHotSpot(hs);
    ComputeGraphLocation(lx, ly);
    return;
  }
  // Runs backwards so that later spots win: the image build adds the plot area before it plots the
  // subsets, and it must not hide them.
  for (int i = static_cast<int>(m_aDataHotSpots.GetSize()) - 1; i >= 0; --i) {
    m_aDataHotSpots.GetAt(&hs, i);
    if (!Contains(hs, lx, ly)) continue;
    switch (hs.nType) {
      case ZUHS_DATAPOINT: SetLastHotSpot(hs); return;
      case ZUHS_GRAPH:
        SetLastHotSpot(hs);
        ComputeGraphLocation(lx, ly);
        return;
      case ZUHS_TABLE: {
        const int rows = static_cast<int>(m_naHotSubsets.GetSize());
        const int h = m_nTableTextHeight;
        const float w = static_cast<float>(m_dXTickMajor100 / 100.0 * m_dXAxisUnits);
        const int points = m_pPointsToGraph ? static_cast<int>(m_pPointsToGraph->GetSize()) : 0;
        int subset = 0, point = 0;
        if (h > 0 && w > 0.0f && rows > 0) {
          // Clamped as doubles before the cast, so a press outside the rows takes the nearest one.
          // With h = 70, a press 100 below the top gives (100 - 20) / 70 = 1.14, row 1.
          const double rowF = std::floor((ly - m_rectTable.top - h / 3.5) / h);
          const double colF = std::floor((lx - m_rectTable.left - w / 2.0f) / w);
          const int row = static_cast<int>(std::clamp(rowF, 0.0, static_cast<double>(rows - 1)));
          const int col = static_cast<int>(std::clamp(colF, 0.0, static_cast<double>(std::max(0, points - 1))));
          subset = static_cast<int>(m_naHotSubsets.GetAt(row));
          const int first = points > 0 ? static_cast<int>(m_pPointsToGraph->GetAt(0)) : 0;
          if (m_dXTickMajor100 > 101.0) {
            const int k = static_cast<int>((m_dXTickMajor100 + 10.0) / 100.0);
            // A thinned column stands for the last point of its group: first 0, k = 3 and column 1
            // give 0 + 3 + 2 = 5, counted from zero.
            const long long p = static_cast<long long>(first) + static_cast<long long>(col) * k + k - 1;
            point = static_cast<int>(std::clamp<long long>(p, 0, std::max(0, m_nPoints - 1)));
          } else {
            point = points > 0 ? static_cast<int>(m_pPointsToGraph->GetAt(col)) : 0;
            point = std::clamp(point, 0, std::max(0, m_nPoints - 1));
          }
        }
        hs.nData1 = subset;
        hs.nData2 = point;
        SetLastHotSpot(hs);
        return;
      }
      default:
        // Annotations: the legend and point labels of the base test may still lie on top.
        SetLastHotSpot(hs);
        RBaseEnt::HitTestHotSpot(x, y);
        return;
    }
  }
  RBaseEnt::HitTestHotSpot(x, y);
}

void BaseGrph::ComputeGraphLocation(int x, int y) {
  GraphLocation gl{};
  std::memset(&gl, 0, sizeof gl);
  if (m_nObjectType == kObjectPGraph) {
    const double cx = static_cast<float>(m_rectPolar.left + m_rectPolar.right) / 2.0f;
    const double cy = static_cast<float>(m_rectPolar.top + m_rectPolar.bottom) / 2.0f;
    const double hw = m_rectPolar.Width() / 2.0f, hh = m_rectPolar.Height() / 2.0f;
    const double dx = x - cx, dy = cy - y;
    if (m_nPGraphMode == 1) {
      const double u = dx / m_dYAxisUnits[0], v = dy / m_dXAxisUnits;
      // Inverts the Smith chart mapping: u = 0.5, v = 0 gives 0.75 / 0.25 = 3 and 0. At u = 1, v =
      // 0 the divisor is zero, and the finite checks below store 0 for both.
      const double d = (1.0 - u) * (1.0 - u) + v * v;
      gl.dX = (1.0 - u * u - v * v) / d;
      gl.dY = 2.0 * v / d;
    } else {
      // Cross-scaling by the half sizes undoes the stretch of a box that is not square: hw 200, hh
      // 100, dx 100, dy 50 gives 45 degrees.
      double angle = m_nXAxisInvert ? std::atan2(-dy * hw, dx * hh) : std::atan2(dy * hw, dx * hh);
      angle *= 57.295780181884766;
      if (angle < 0.0) angle += 360.0;
      angle += m_nXAxisInvert ? m_nDataMarkerStyle : -m_nDataMarkerStyle;
      if (angle < 0.0) angle += 360.0;
      if (angle >= 360.0) angle -= 360.0;
      const double a = dx / m_dYAxisUnits[0], b = dy / m_dXAxisUnits;
      gl.dX = angle;
      gl.dY = std::sqrt(a * a + b * b) + m_dYAxisViewMin[0];
    }
    if (!std::isfinite(gl.dX)) gl.dX = 0.0;
    if (!std::isfinite(gl.dY)) gl.dY = 0.0;
    m_glLastLocation = gl;
    return;
  }
  const CRect& plot = m_rectGraphArea;
  double v = 0.0;
  if (m_bXAxisInUse) {
    const double f = (m_nHorizontal ? (y - plot.top) : (x - plot.left)) / m_dXAxisUnits;
    v = m_dXAxisViewMin + f;
    if (m_bXAxisViewLog) v = std::pow(10.0, v);
    v *= std::pow(10.0, m_nXAxisScalePower);
    // The scale counts from the first graphed point, so a page starting at index 20 adds 20.
    if (m_nObjectType == kObjectGraph && m_pPointsToGraph && m_pPointsToGraph->GetSize() > 0)
      v += m_pPointsToGraph->GetAt(0);
  } else {
    v = m_dTXAxisViewMin + (x - plot.left) / m_dTXAxisUnits;
    if (m_bTXAxisViewLog) v = std::pow(10.0, v);
    v *= std::pow(10.0, m_nTXAxisScalePower);
  }
  gl.dX = v;
  const int i = AxisBandAt(y, 0);
  // Two indexes from here on: i is the view position, used for units, ranges and log flags; c is
  // the data axis, used for the scale powers.
  const int c = ViewAxisData(i);
  gl.nAxis = c;
  const bool left = m_bYAxisInView[i] != 0;
  const double units = left ? m_dYAxisUnits[i] : m_dRYAxisUnits[i];
  // A horizontal graph has units only in element 0; a vertical one measures up from the bottom of
  // its own band, since y grows downwards.
  const double f =
      m_nHorizontal ? (x - plot.left) / (left ? m_dYAxisUnits[0] : m_dRYAxisUnits[0]) : (m_rectAxisArea[i].bottom - y) / units;
  double yv = (left ? m_dYAxisViewMin[i] : m_dRYAxisViewMin[i]) + f;
  if (left ? m_bYAxisViewLog[i] : m_bRYAxisViewLog[i]) yv = std::pow(10.0, yv);
  yv *= std::pow(10.0, left ? m_nYAxisScalePower[c] : m_nRYAxisScalePower[c]);
  gl.dY = yv;
  // A zero scale has no location to give.
  if (!std::isfinite(gl.dX)) gl.dX = 0.0;
  if (!std::isfinite(gl.dY)) gl.dY = 0.0;
  m_glLastLocation = gl;
}

void BaseGrph::OnLButtonDblClk(UINT flags, CPoint point) {
  RECT cr{};
  if (!ViewClientRect(&cr) || m_nUserInteraction == 0 || m_nUserInteraction == 3) {
    RBaseEnt::OnLButtonDblClk(flags, point);
    return;
  }
  char text[kPromptTextMax];
  if (m_nPointInfoOnDblClk && m_nGraphAndTableInUse != 1 && GetPromptText(&point, text)) {
    RECT wr{};
    ::GetWindowRect(m_hWnd, &wr);
    m_menuPointInfo.CreatePopupMenu();
    // An owner-drawn item keeps only the pointer, so text must outlive the tracking call, which
    // returns once the menu closes.
    m_menuPointInfo.AppendMenu(MF_OWNERDRAW, ZUMC_POINTINFO, reinterpret_cast<LPCSTR>(text));
    const CRect area(wr);
    m_menuPointInfo.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, wr.left + point.x, wr.top + point.y, this, &area);
    // The menu member is reused, so its handle is released before the next double click creates
    // another.
    m_menuPointInfo.DestroyMenu();
    return;
  }
  RBaseEnt::OnLButtonDblClk(flags, point);
}
