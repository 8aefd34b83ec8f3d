// The high/low family: floating bars, high/low lines with ticks, open/high/low/close bars
// and candles, from the first four subsets of an axis.
#include <cmath>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"
#include "plotting/PlotContext.h"
#include "plotting/PlotGdi.h"

using namespace zu::plot;

void BaseGrph::PlotHighLow(int slot) {
  CDC* dc = TargetDC(*this);
  if (!dc || !m_pPointsToGraph) return;
  slot = ClampSlot(slot);
  const int a = AxisOf(*this, slot);
  const NCUIntArray& all = m_naAxisSubsetsWork[a];
  const int nAll = all.GetSize();
  const NCUIntArray& graphed = m_naAxisGraphedSubsets[slot];
  if (nAll <= 0 || graphed.GetSize() <= 0) return;
  if (m_naAxisUnstackedSubsets[a].Contains(graphed.GetAt(0))) return;
  const int type = m_nHighLowStyle[a];
  // Values the sub-type reads: A and B always, C from 3 (and above 5), D from 4.
  const int need = type >= 4 || type > 5 ? 4 : type == 3 ? 3 : 2;

  COLORREF c[4];
  m_nColorCycle = 0;
  for (int k = 0; k < 4; ++k) {
    if (k < nAll)
      c[k] = m_nViewingStyleInUse != 0 ? NextSubsetColor()
                                       : m_craSubsetColors.GetAt(static_cast<int>(all.GetAt(k)));
    else
      c[k] = c[0];  // colours of subsets the axis does not have
  }
  const int s = static_cast<int>(all.GetAt(0));

  double h;
  if (IsGraph(*this)) {
    if (m_dBarWidth == 0.0) {
      h = m_dXAxisUnits / 4;
    } else {
      m_dBarWidth = ClampBarWidth(m_dBarWidth);
      h = m_dBarWidth * 0.5 * m_dXAxisUnits;
    }
  } else {
    const double w = m_dBarWidth != 0.0 ? m_dBarWidth : m_dXHalfStep;
    h = w * m_dXAxisUnits / 2;
  }
  if (!(h >= 16)) h = 16;
  const double bw = 2 * h;
  const int firstType = static_cast<int>(m_naSubsetLineTypes.GetAt(static_cast<int>(graphed.GetAt(0))));
  const int lw = firstType == 7 ? static_cast<int>(1.8f * static_cast<float>(m_nLineWidth))
               : firstType == 8 ? static_cast<int>(3.0f * static_cast<float>(m_nLineWidth)) : 1;
  const bool hlColours = m_nHighLowColors != 0;
  const bool bodyColour = m_nViewingStyle == 0 && hlColours;
  const bool pointColours = m_craPointColors.GetSize() > 0;
  GdiCache cache(*this, pointColours);

  ScopedPen linePen(PS_SOLID, lw, c[0]);
  ScopedBrush bodyBrush(bodyColour ? c[3] : c[0]);
  ScopedPen bodyPen(PS_SOLID, 1, bodyColour ? c[3] : c[0]);
  ScopedBrush fallBrush(bodyColour ? c[2] : m_crGraphBackColorInUse);
  ScopedPen tick1(PS_SOLID, lw, type == 2 ? c[1] : c[2]);
  ScopedPen tick2(PS_SOLID, lw, type == 2 ? c[2] : c[3]);
  ScopedBrush blackBrush(0);
  ScopedPen blackPen(PS_SOLID, 1, 0);
  int dx, dy;
  ApplyAspectRatio(&dx, &dy, 20);
  int mw, mh;
  GetMarkerSize(&mw, &mh, 0.003f);
  HotSpots hot(*this);
  const int step = m_nDataOrder ? m_nPoints : 1;
  const CRect& A = m_rectAxisArea[slot];

  auto valueY = [&](double v, int* y) {
    double yp;
    if (MissingY(*this, v) || !AxisOffset(v, m_bYAxisViewLog[slot], m_dYAxisViewMin[slot], &yp)) return false;
    *y = ClampCoord(A.bottom - yp * m_dYAxisUnits[slot], m_fClampLow, m_fClampHigh);
    return true;
  };

  const int n = m_pPointsToGraph->GetSize();
  for (int j = 1; j <= n; ++j) {
    const int q = static_cast<int>(m_pPointsToGraph->GetAt(j - 1));
    const int cell = CellOf(*this, s, q);
    double x;
    if (!PositionX(*this, j, q, cell, &x)) continue;
    double xp;
    if (!AxisOffset(x, m_bXAxisViewLog, m_dXAxisViewMin, &xp)) continue;
    int yv[4] = {};
    bool ok = true;
    for (int k = 0; k < need && ok; ++k) {
      if (k >= nAll) ok = false;  // the axis lacks the subset: the value is missing
      else ok = valueY(YValue(*this, cell + k * step), &yv[k]);
    }
    if (!ok) continue;
    int &yA = yv[0], &yB = yv[1], &yC = yv[2], &yD = yv[3];
    const int L = ClampCoord(m_rectGraphArea.left + xp * m_dXAxisUnits - h, m_fClampLow, m_fClampHigh);
    const int R = L + static_cast<int>(bw);
    const int M = L + static_cast<int>(h);
    if (yB == yA) yB += 1;
    if (type == 5 && yD == yC) yD += 1;

    DcState state(dc);
    HPEN lp = linePen.get();
    HBRUSH bb = bodyBrush.get();
    if (pointColours) {
      const COLORREF pc = m_craPointColors.GetAt(cell);
      lp = cache.Pen(PS_SOLID, lw, pc);
      bb = cache.Brush(pc);
    }
    auto element = [&](int ox, int oy, bool shadow) {
      auto line = [&](int x0, int y0, int x1, int y1, HPEN pen) {
        state.Pen(shadow ? blackPen.get() : pen);
        dc->MoveTo(x0 + ox, y0 + oy);
        dc->LineTo(x1 + ox, y1 + oy);
      };
      const HPEN t1 = hlColours && !pointColours ? tick1.get() : lp;
      const HPEN t2 = hlColours && !pointColours ? tick2.get() : lp;
      if (type == 1) {
        state.Pen(shadow ? blackPen.get() : lp);
        state.Brush(shadow ? blackBrush.get() : bb);
        dc->Rectangle(L + ox, yA + oy, R + ox, yB + oy);
        return;
      }
      line(M, yA, M, yB, lp);
      if (type == 2) {
        line(L, yA, R, yA, t1);
        line(L, yB, R, yB, t2);
      } else if (type == 3) {
        line(L, yC, R, yC, t1);
      } else if (type == 4) {
        line(L, yC, M, yC, t1);
        line(R, yD, R - static_cast<int>(h), yD, t2);
      } else if (type == 5) {
        state.Pen(shadow ? blackPen.get() : lp);
        state.Brush(shadow ? blackBrush.get() : yC < yD ? fallBrush.get() : bb);
        dc->Rectangle(L + ox, yC + oy, R + ox, yD + oy);
      }
    };
    if (m_nDataShadowsInUse) element(dx, dy, true);
    element(0, 0, false);

    if (hot.On() && hot.Record(RECT{L, yA - mh, R, yA + mh}, s, q)) {
      hot.Record(RECT{L, yB - mh, R, yB + mh}, s + 1, q, false);
      if (type == 3) hot.Record(RECT{L, yC - mh, R, yC + mh}, s + 2, q, false);
      if (type == 4) {
        hot.Record(RECT{L, yC - mh, M, yC + mh}, s + 2, q, false);
        hot.Record(RECT{M, yD - mh, R, yD + mh}, s + 3, q, false);
      }
      if (type == 5) {
        hot.Record(RECT{L, yC - mh, R, yC + mh}, s + 2, q, false);
        hot.Record(RECT{L, yD - mh, R, yD + mh}, s + 3, q, false);
      }
    }
  }
}
