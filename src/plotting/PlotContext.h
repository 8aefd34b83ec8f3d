// What every plotter of a graphed axis shares: the drawing target, the axes and position
// rules of a subset, the data cells, the comparison skip rule and the hot-spot recording.
#pragma once

#include <cmath>

#include "engine/BaseGrph.h"
#include "plotting/plotmath.h"

namespace zu::plot {

inline CDC* TargetDC(BaseGrph& g) {
  return reinterpret_cast<CDC*>(g.m_bToMetafile ? g.m_pMetaDC : g.m_pLayerDC3);
}

inline bool IsGraph(const BaseGrph& g) { return g.m_nObjectType == kObjectGraph; }
inline bool IsPGraph(const BaseGrph& g) { return g.m_nObjectType == kObjectPGraph; }

inline int CellOf(const BaseGrph& g, int s, int q) {
  return g.m_nDataOrder ? s * g.m_nPoints + q : s + g.m_nSubsets * q;
}
inline double XValue(const BaseGrph& g, int cell) {
  return g.m_nDoubleXData ? g.m_daXData.GetAt(cell) : static_cast<double>(g.m_faXData.GetAt(cell));
}
inline double YValue(const BaseGrph& g, int cell) {
  return g.m_nDoubleYData ? g.m_daYData.GetAt(cell) : static_cast<double>(g.m_faYData.GetAt(cell));
}

// The axis number of a view-axis slot.
inline int AxisOf(const BaseGrph& g, int slot) {
  const int a = static_cast<int>(g.m_naViewAxes.GetAt(slot));
  return a >= 0 && a < kMaxAxes ? a : 0;
}
inline int ClampSlot(int slot) { return slot < 0 ? 0 : slot >= kMaxAxes ? kMaxAxes - 1 : slot; }

// The normal pass leaves out an axis's comparison and right-axis subsets, the comparison pass
// everything else, unless comparisons are drawn as normal (always is the bubble rule).
inline bool SkippedByComparison(const BaseGrph& g, int a, int s, bool always = false) {
  if (g.m_nComparisonsAsNormalInUse && !always) return false;
  const bool listed = g.m_naAxisUnstackedSubsets[a].Contains(static_cast<UINT>(s));
  return g.m_nPartialDraw ? !listed : listed;
}

// The axes subset s of view axis slot is drawn against.
SubsetAxes AxesOf(const BaseGrph& g, int slot, int s);
// The position rules of slot (the day window only where the plotter applies it).
PositionRules RulesOf(const BaseGrph& g, int slot, bool dayWindow);
// Whether a value is the host's missing-value marker, or no number at all.
inline bool MissingY(const BaseGrph& g, double y) { return y == g.m_dNullDataValue || std::isnan(y); }
inline bool MissingX(const BaseGrph& g, double x) { return x == g.m_dNullDataValueX || std::isnan(x); }

// X of position j (1-based) of the point list: a Graph's position (with the partial-update
// rule; false to skip), else the cell's X value (false when missing).
bool PositionX(const BaseGrph& g, int j, int q, int cell, double* x);

// Data hot spots of one pass: each is kept only when it misses the last one recorded, and
// only its part inside the plot area.
class HotSpots {
 public:
  explicit HotSpots(BaseGrph& g) : g_(g), on_(g.m_nDataHotSpots && g.m_nDataHotSpotsAllowed) {}
  bool On() const { return on_; }
  // Answers whether the rectangle was recorded; one tested against the last becomes the last.
  bool Record(const RECT& r, int s, int q, bool testLast = true);
  void ResetLast() { last_ = RECT{}; }

 private:
  BaseGrph& g_;
  bool on_;
  RECT last_{};
};

bool Intersects(const RECT& a, const RECT& b);
bool Intersect(RECT* out, const RECT& a, const RECT& b);

// Colour of each subset of a slot by the viewing-style rule; lineTypes chooses the list whose
// length decides the black-or-white rule (line types for lines, point types for points).
void SubsetColours(BaseGrph& g, int slot, const NCUIntArray& typeList, bool blackWhiteRule, COLORREF* out,
                   int n);

// What a plotter reads and where it records: the graph (its scales, pens, data cells and
// settings), the target DC, and the view-axis slot with its axis and graphed subsets, as
// every plotter works them out before drawing.
struct PlotContext {
  explicit PlotContext(BaseGrph& graph, int viewSlot = 0);

  BaseGrph& g;
  CDC* dc;                  // the metafile or the layer drawn into; none draws nothing
  int slot;                 // the view-axis slot, brought into 0..kMaxAxes-1
  int a;                    // the axis number of the slot
  const NCUIntArray& subs;  // the subsets graphed on the slot
  int nSubs;
  bool graph;
  bool pgraph;
  bool pointColours;        // point colours are set and override the subsets'

  // A target, a point list and a subset to draw.
  bool Drawable() const { return dc && g.m_pPointsToGraph && nSubs > 0; }
};

// Whether monochrome symbols are placed along the data.
inline bool SymbolsAlongData(const BaseGrph& g) {
  return g.m_nViewingStyleInUse == 2 && g.m_pSubsetsToGraph &&
         (g.m_pSubsetsToGraph->GetSize() > 1 || g.m_pSubsetsToGraph == &g.m_naCustomRandomSubsetsToGraph);
}

}  // namespace zu::plot
