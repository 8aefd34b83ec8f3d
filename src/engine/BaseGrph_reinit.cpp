// BaseGrph reinitialization: settings clamped, per-axis lists, the statistics and the scaling
// pass; then the values in effect, the lists in effect, pages, scroll bars, zoom and view lists.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/BaseGrph.h"
#include "engine/customs.h"
#include "engine/enginedate.h"
#include "chartbase/framelink.h"

namespace {

constexpr long long kMaxGraphCells = 1LL << 26;

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Whole days of a host serial as a bounded integer (non-finite gives 0).
int64_t BoundedFloor(double v) {
  if (!std::isfinite(v)) return 0;
  const double f = std::floor(v);
  if (f > 1e12) return static_cast<int64_t>(1e12);
  if (f < -1e12) return static_cast<int64_t>(-1e12);
  return static_cast<int64_t>(f);
}

}  // namespace

// The comparison and right-axis lists of every axis from its counts; counts that do not fit
// the axis are cleared.
static void BuildRoleLists(BaseGrph& g, int firstAxis, int lastAxis) {
  int t = 0;
  const int axes = g.m_naMultiAxesSubsets.GetSize();
  for (int a = 0; a < axes && a < kMaxAxes; ++a) {
    const int n = static_cast<int>(g.m_naMultiAxesSubsets.GetAt(a));
    if (a >= firstAxis && a <= lastAxis) {
      int& c = g.m_nComparisonSubsets[a];
      int& r = g.m_nRYAxisComparisonSubsets[a];
      if (c < 0) c = 0;
      if (r < 0) r = 0;
      if (static_cast<long long>(n) < static_cast<long long>(c) + r) c = r = 0;
      g.m_naAxisUnstackedSubsets[a].RemoveAll();
      g.m_naRYAxisSubsets[a].RemoveAll();
      for (int s = t + n - c - r; s <= t + n - r - 1; ++s) g.m_naAxisUnstackedSubsets[a].Add(static_cast<UINT>(s));
      for (int s = t + n - r; s <= t + n - 1; ++s) {
        g.m_naAxisUnstackedSubsets[a].Add(static_cast<UINT>(s));
        g.m_naRYAxisSubsets[a].Add(static_cast<UINT>(s));
      }
    }
    t += n;
  }
}

void BaseGrph::EngineDebug(UINT id) { zu::chartbase::Debug(id); }

BOOL BaseGrph::Reinitialize() {
  m_nDataHotSpotLimit = 900000;
  if (m_nMinTickSpacing < 1) m_nMinTickSpacing = 7;
  if (m_nMaxPointsForShadows == 0) m_nMaxPointsForShadows = 100;
  m_nLineAnnotationTextSize = ClampInt(m_nLineAnnotationTextSize, 20, 100);
  m_nAxisAnnotationTextSize = ClampInt(m_nAxisAnnotationTextSize, 20, 100);
  // Counts below 1 are raised by the base class later; the lists below need them now.
  if (m_nSubsets < 1) m_nSubsets = 1;
  if (m_nPoints < 1) m_nPoints = 1;
  if (m_nScrollingSubsets >= m_nSubsets) m_nScrollingSubsets = 0;
  if (m_nCustomScrollingSubsets >= m_nSubsets) m_nCustomScrollingSubsets = 0;
  // No data of more cells than the library holds can exist; counts beyond it would only make
  // the passes below walk cells that are not there.
  if (static_cast<long long>(m_nSubsets) * m_nPoints > kMaxGraphCells) {
    EngineDebug(ZUDBG_INVALIDDATA);
    m_bNeedLayout = 0;
    return FALSE;
  }

  try {
    if (m_naMultiAxesSubsets.GetSize() > 0) {
      if (m_naMultiAxesSubsets.GetSize() > kMaxAxes) m_naMultiAxesSubsets.SetSize(kMaxAxes);
      bool valid = true;
      long long sum = 0;
      for (int a = 0; a < m_naMultiAxesSubsets.GetSize(); ++a) {
        const UINT n = m_naMultiAxesSubsets.GetAt(a);
        if (n == 0 || n > static_cast<UINT>(m_nSubsets)) valid = false;
        sum += n;
      }
      if (!valid || sum != m_nSubsets) m_naMultiAxesSubsets.RemoveAll();
    }
    if (m_naMultiAxesSubsets.GetSize() == 0) m_naMultiAxesSubsets.Add(static_cast<UINT>(m_nSubsets));

    // The statistics subsets are appended after the last subset but counted into axis 0,
    // which with several axes would move subsets between axes; they need a single axis.
    if (m_nDataOrder == 0 || m_naMultiAxesSubsets.GetSize() > 1) m_naAutoStatSubsets.RemoveAll();
    if (m_naAutoStatSubsets.GetSize() > 0) {
      // The statistics leave out axis 0's comparison and right-axis subsets as the counts
      // give them now, not as a previous pass left the list.
      BuildRoleLists(*this, 0, 0);
      ComputeStatisticsSubsets();
    }

    const int axes = m_naMultiAxesSubsets.GetSize();
    int t = 0;
    for (int a = 0; a < kMaxAxes; ++a) {
      m_naAxisSubsetsWork[a].RemoveAll();
      if (a >= axes) continue;
      const int n = static_cast<int>(m_naMultiAxesSubsets.GetAt(a));
      m_naAxisSubsetsWork[a].SetSize(n);
      for (int i = 0; i < n; ++i) m_naAxisSubsetsWork[a].SetAt(i, static_cast<UINT>(t + i));
      t += n;
    }

    for (int b = 0; b < kMaxAxes; ++b) m_naAxisSubsets[b].RemoveAll();
    {
      UINT next = 0;
      for (int b = 0; b < m_naOverlapMultiAxes.GetSize() && b < kMaxAxes; ++b) {
        const UINT count = std::min<UINT>(m_naOverlapMultiAxes.GetAt(b), kMaxAxes);
        for (UINT i = 0; i < count; ++i) m_naAxisSubsets[b].Add(next++);
      }
    }

    if (axes > 1) {
      m_nAllowHistogram = 0;
      m_nAllowHorzBar = 0;
      m_nAllowBubble = 0;
      m_naAutoStatSubsets.RemoveAll();
      m_nLimitBands = 0;
      m_nScrollingSubsets = 0;
      m_nCustomScrollingSubsets = 0;
      m_nScrollOption = 0;
      m_nNoScrollingSubsets = 1;
    }

    BuildRoleLists(*this, 0, kMaxAxes - 1);
    for (int a = axes; a < kMaxAxes; ++a) {
      m_naAxisUnstackedSubsets[a].RemoveAll();
      m_naRYAxisSubsets[a].RemoveAll();
    }

    if (m_nTXAxisComparisonSubsets >= m_nSubsets || m_nTXAxisComparisonSubsets < 0) m_nTXAxisComparisonSubsets = 0;
    m_naTXAxisSubsets.RemoveAll();
    for (int s = m_nSubsets - m_nTXAxisComparisonSubsets; s < m_nSubsets; ++s) m_naTXAxisSubsets.Add(static_cast<UINT>(s));

    if (!RBaseEnt::Reinitialize()) {
      m_bNeedLayout = 0;
      return FALSE;
    }

    if (m_faXData.GetSize() == 0 && m_daXData.GetSize() == 0) m_bPointXAxis = 1;

    if (m_bPointXAxis) {
      m_naStatsWork.RemoveAll();
      if (m_nSubsetListOption == 0) {
        for (int g = 0; g < m_nSubsets; ++g) {
          bool unstacked = false;
          for (int a = 0; a < axes && !unstacked; ++a) unstacked = m_naAxisUnstackedSubsets[a].Contains(static_cast<UINT>(g));
          if (!unstacked) continue;
          const double first = YValueAt(CellIndex(g, 0));
          bool constant = true;
          for (int p = 1; p < m_nPoints && constant; ++p) {
            const double v = YValueAt(CellIndex(g, p));
            constant = v == first || v == m_dNullDataValue;
          }
          if (constant) m_naStatsWork.Add(static_cast<UINT>(g));
        }
      }
    }

    if (!ComputeDataRanges()) {
      m_bNeedLayout = 0;
      return FALSE;
    }
  } catch (...) {
    m_bNeedLayout = 0;
    return FALSE;
  }
  return ReinitializeCustoms();
}

// Date X values of a Graph: one per point from the start date and the interval.
static void GenerateDateXValues(BaseGrph& g) {
  const int n = g.m_nPoints;
  const bool useDouble = g.m_nDoubleXData != 0;
  const int have = useDouble ? g.m_daXData.GetSize() : g.m_faXData.GetSize();
  if (have == n) return;
  if (useDouble)
    g.m_daXData.SetSize(n);
  else
    g.m_faXData.SetSize(n);

  const int mode = g.m_nDateTimeMode;
  const int interval = g.m_nPointDateInterval;
  const double start = std::isfinite(g.m_dDayStartTime) ? g.m_dDayStartTime : 0.0;
  int64_t day = BoundedFloor(start);
  double fraction = start - static_cast<double>(day);
  if (!(fraction >= 0.0 && fraction < 1.0)) fraction = 0.0;
  if (interval < 0) fraction = 0.0;

  auto nextDay = [&](double value) {
    if (g.m_nSkipWeekends) {
      const int wd = zu::engine::WeekDay(BoundedFloor(value), mode);
      day += wd == 5 ? 3 : (wd == 6 ? 2 : 1);
    } else {
      day += 1;
    }
  };

  int k = 0;
  for (int i = 0; i < n; ++i) {
    double value;
    const double base = fraction + static_cast<double>(day);
    if (interval == -2)
      value = k * 7.0 + base;
    else if (interval > 0)
      value = (static_cast<double>(interval) * k) / 60.0 / 24.0 + base;
    else
      value = base;  // daily, monthly, and the undefined intervals
    if (useDouble)
      g.m_daXData.SetAt(i, value);
    else
      g.m_faXData.SetAt(i, static_cast<float>(value));
    ++k;
    if (interval == -1) {
      nextDay(value);
    } else if (interval == -3) {
      day = zu::engine::NextMonthSameDay(BoundedFloor(value), mode);
    } else if (interval > 0) {
      if (k >= g.m_nDateOption) {
        k = 0;
        nextDay(value);
      }
    }
  }
  g.m_dDayStartTime = fraction;
}

// The view lists from the candidate axes (all axes when candidates is null).
static void BuildViewLists(BaseGrph& g, const NCUIntArray* candidates) {
  for (int k = 0; k < kMaxAxes; ++k) g.m_naAxisGraphedSubsets[k].RemoveAll();
  g.m_naViewAxes.RemoveAll();
  const int axes = g.m_naMultiAxesSubsets.GetSize();
  const int count = candidates ? candidates->GetSize() : axes;
  int k = 0;
  for (int i = 0; i < count && k < kMaxAxes; ++i) {
    const int a = candidates ? static_cast<int>(candidates->GetAt(i)) : i;
    if (a < 0 || a >= axes || a >= kMaxAxes) continue;
    const NCUIntArray* list = g.m_pSubsetsToGraph;
    if (!list) continue;
    // Membership by a sorted copy: both lists can hold every subset of a large chart.
    const NCUIntArray& work = g.m_naAxisSubsetsWork[a];
    std::vector<UINT> members(static_cast<size_t>(work.GetSize()));
    if (!members.empty()) work.CopyTo(members.data());
    std::sort(members.begin(), members.end());
    // Sized once for every subset, then cut to those found: growing by one element per
    // subset would copy the list once per subset.
    NCUIntArray& graphed = g.m_naAxisGraphedSubsets[k];
    graphed.SetSizeForOverwrite(list->GetSize());
    int found = 0;
    for (int j = 0; j < list->GetSize(); ++j) {
      const UINT s = list->GetAt(j);
      if (std::binary_search(members.begin(), members.end(), s)) graphed.SetAt(found++, s);
    }
    graphed.SetSize(found);
    if (found > 0) {
      g.m_naViewAxes.Add(static_cast<UINT>(a));
      ++k;
    }
  }
}

namespace {

// Tick spacings that are not positive become 1.
void DefaultTickSpacings(BaseGrph& g) {
  auto positive = [](double& v) {
    if (!(v > 0.0)) v = 1.0;
  };
  for (int a = 0; a < kMaxAxes; ++a) {
    positive(g.m_dYAxisMinorTick[a]);
    positive(g.m_dYAxisMajorTick[a]);
    positive(g.m_dRYAxisMinorTick[a]);
    positive(g.m_dRYAxisMajorTick[a]);
  }
  positive(g.m_dXAxisMinorTick);
  positive(g.m_dXAxisMajorTick);
  positive(g.m_dTXAxisMinorTick);
  positive(g.m_dTXAxisMajorTick);
}

// What several axes cannot have; statistics need subset-major data.
void ClearMultiAxisSettings(BaseGrph& g, int axes) {
  if (axes > 1) {
    g.m_nAllowHistogram = 0;
    g.m_nAllowHorzBar = 0;
    g.m_nAllowBubble = 0;
    g.m_naAutoStatSubsets.RemoveAll();
    g.m_nLimitBands = 0;
    g.m_nScrollingSubsets = 0;
    g.m_nCustomScrollingSubsets = 0;
    g.m_nNoScrollingSubsets = 1;
  }
  if (g.m_nDataOrder == 0) g.m_naAutoStatSubsets.RemoveAll();
}

// Points to graph within the points (all of them with X data), 0 below two; no subset paging
// on several axes or for a high/low chart; no stacked methods when stacking is off.
void ClampPagingSettings(BaseGrph& g, int axes) {
  if (!g.m_bPointXAxis) {
    g.m_nPointsToGraph = g.m_nPoints;
    g.m_nCustomPointsToGraph = g.m_nPoints;
  }
  for (int* v : {&g.m_nPointsToGraph, &g.m_nCustomPointsToGraph}) {
    if (*v > g.m_nPoints) *v = g.m_nPoints;
    if (*v < 2) *v = 0;
  }
  if (axes == 1) {
    if (g.m_nHighLowStyle[0] != 0 && g.m_nCustomPlottingMethod[0] == 11) g.m_nCustomScrollingSubsets = 0;
    if (g.m_nHighLowStyle[0] != 0 && g.m_nPlottingMethod[0] == 11) g.m_nScrollingSubsets = 0;
  } else {
    g.m_nCustomScrollingSubsets = 0;
    g.m_nScrollingSubsets = 0;
  }
  if (g.m_bPointXAxis && g.m_nNoStackedData) {
    for (int a = 0; a < kMaxAxes; ++a) {
      if (g.m_nPlottingMethod[a] >= 4 && g.m_nPlottingMethod[a] <= 7) g.m_nPlottingMethod[a] = 0;
      if (g.m_nCustomPlottingMethod[a] >= 4 && g.m_nCustomPlottingMethod[a] <= 7) g.m_nCustomPlottingMethod[a] = 0;
    }
  }
}

// The set of settings in effect: the end user's copies or the host's values.
struct CustomsSet {
  NCUIntArray& randomSubsets;
  NCUIntArray& randomPoints;
  int useRandomPoints;
  int scrollingSubsets;
  int subsetsToTable;
  int pointsToGraph;
  const int* methods;
  const int* compMethods;
};

CustomsSet ChooseSet(BaseGrph& g) {
  const bool custom = g.m_nUseCustomSettings != 0;
  return {custom ? g.m_naCustomRandomSubsetsToGraph : g.m_naRandomSubsetsToGraph,
          custom ? g.m_naCustomRandomPointsToGraph : g.m_naRandomPointsToGraph,
          custom ? g.m_nCustomUseRandomPointsToGraph : g.m_nUseRandomPointsToGraph,
          custom ? g.m_nCustomScrollingSubsets : g.m_nScrollingSubsets,
          custom ? g.m_nCustomSubsetsToTable : g.m_nSubsetsToTable,
          custom ? g.m_nCustomPointsToGraph : g.m_nPointsToGraph,
          custom ? g.m_nCustomPlottingMethod : g.m_nPlottingMethod,
          custom ? g.m_nCustomComparisonPlottingMethod : g.m_nComparisonPlottingMethod};
}

// Entries of the random lists beyond the data go, each with its message.
void DropInvalidRandomEntries(const BaseGrph& g, const CustomsSet& set) {
  for (int i = set.randomSubsets.GetSize() - 1; i >= 0; --i) {
    if (set.randomSubsets.GetAt(i) >= static_cast<UINT>(g.m_nSubsets)) {
      set.randomSubsets.RemoveAt(i);
      BaseGrph::EngineDebug(ZUDBG_RANDOMSUBSETINDEX);
    }
  }
  if (!set.useRandomPoints || set.randomPoints.GetSize() == 0) return;
  for (int i = set.randomPoints.GetSize() - 1; i >= 0; --i) {
    if (set.randomPoints.GetAt(i) >= static_cast<UINT>(g.m_nPoints)) {
      set.randomPoints.RemoveAt(i);
      BaseGrph::EngineDebug(ZUDBG_RANDOMPOINTINDEX);
    }
  }
}

NCUIntArray* ListedSubsets(BaseGrph& g, const CustomsSet& set) {
  return set.randomSubsets.GetSize() == 0 ? &g.m_naSubsetIndex : &set.randomSubsets;
}

// The subset and point lists drawn and tabled.
void PointTheLists(BaseGrph& g, const CustomsSet& set) {
  using zu::engine::PointList;
  using zu::engine::SubsetList;
  zu::engine::ListSettings s;
  s.scrollingSubsets = set.scrollingSubsets;
  s.randomSubsetsEmpty = set.randomSubsets.GetSize() == 0;
  s.subsetsToTable = set.subsetsToTable;
  s.methodOfAxis0 = set.methods[0];
  s.useRandomPoints = set.useRandomPoints != 0;
  s.randomPointsEmpty = set.randomPoints.GetSize() == 0;
  s.pointsToGraph = set.pointsToGraph;
  s.points = g.m_nPoints;
  const zu::engine::ListChoice c = zu::engine::ChooseLists(s);
  g.m_pSubsetsToGraph = c.graphed == SubsetList::kPage ? &g.m_naPageSubsets : ListedSubsets(g, set);
  g.m_pSubsetsToTable = c.tableAll ? &g.m_naSubsetIndex : g.m_pSubsetsToGraph;
  g.m_pPointsToGraph = c.points == PointList::kRandom ? &set.randomPoints
                       : c.points == PointList::kPage ? &g.m_naPagePoints
                                                      : &g.m_naPointIndex;
}

// The set's values into the fields in use, and the paging flags that follow from them.
void CopySetInUse(BaseGrph& g, const CustomsSet& set) {
  const bool custom = g.m_nUseCustomSettings != 0;
  g.m_nSubsetsToTableInUse = set.subsetsToTable;
  g.m_nGraphAndTableInUse = custom ? g.m_nCustomGraphAndTable : g.m_nGraphAndTable;
  g.m_nScrollingSubsetsInUse = set.scrollingSubsets;
  g.m_nPointsToGraphInUse = set.pointsToGraph;
  g.m_nPointLabelOrientationInUse = custom ? g.m_nCustomPointLabelOrientation : g.m_nPointLabelOrientation;
  for (int a = 0; a < kMaxAxes; ++a) {
    g.m_nPlottingMethodInUse[a] = set.methods[a];
    g.m_nComparisonPlottingMethodInUse[a] = set.compMethods[a];
  }
  g.m_nGridLinesInUse = custom ? g.m_nCustomGridLines : g.m_nGridLines;
  g.m_nComparisonsAsNormalInUse = custom ? g.m_nCustomComparisonsAsNormal : g.m_nComparisonsAsNormal;
  g.m_nUseRandomPointsToGraphInUse = set.useRandomPoints;
  g.m_nIncludeDataLabelsInUse = custom ? g.m_nCustomIncludeDataLabels : g.m_nIncludeDataLabels;
  g.m_nGridInFrontInUse = custom ? g.m_nCustomGridInFront : g.m_nGridInFront;

  // A graph with X data has no table.
  if (!g.m_bPointXAxis) {
    g.m_nGraphAndTable = 0;
    g.m_nCustomGraphAndTable = 0;
    g.m_nGraphAndTableInUse = 0;
  }
  g.m_bSubsetScrolling = g.m_nScrollingSubsetsInUse >= 1 ? 1 : 0;
  g.m_bScrollRedraws = (g.m_nGraphAndTableInUse == 1 && g.m_nSubsetsToTableInUse == 1) ? 0 : 1;
  if (g.m_nUseRandomPointsToGraphInUse != 1) {
    if (g.m_nPointsToGraphInUse == 0) g.m_nPointsToGraphInUse = g.m_nPoints;
    g.m_bPointScrolling = g.m_nPointsToGraphInUse != g.m_nPoints ? 1 : 0;
  } else {
    g.m_nPointsToGraphInUse = g.m_pPointsToGraph->GetSize();
    g.m_bPointScrolling = 0;
  }
  g.m_nHorizontal = (g.m_nPlottingMethodInUse[0] >= 18 && g.m_nPlottingMethodInUse[0] <= 20) ? 1 : 0;
}

std::vector<unsigned> Entries(const NCUIntArray& a) {
  std::vector<unsigned> v(static_cast<size_t>(a.GetSize()));
  for (int i = 0; i < a.GetSize(); ++i) v[static_cast<size_t>(i)] = a.GetAt(i);
  return v;
}

// Subset pages; with nothing left to page through, paging is off and the listed subsets are
// drawn.
void PageSubsets(BaseGrph& g, const CustomsSet& set) {
  g.m_naSubsetPageStarts.RemoveAll();
  if (!g.m_bSubsetScrolling) return;
  g.m_nRandomSubsetCount = set.randomSubsets.GetSize();
  const zu::engine::SubsetPages pages = zu::engine::BuildSubsetPages(
      g.m_nSubsets, Entries(set.randomSubsets), Entries(g.m_naAxisUnstackedSubsets[0]), g.m_nScrollingSubsetsInUse);
  if (!pages.paged) {
    g.m_bSubsetScrolling = 0;
    g.m_nScrollingSubsetsInUse = 0;
    g.m_pSubsetsToGraph = ListedSubsets(g, set);
    if (!(set.subsetsToTable != 0 && set.methods[0] != 10)) g.m_pSubsetsToTable = g.m_pSubsetsToGraph;
    g.m_nSubsetScrollMax = 0;
    return;
  }
  g.m_nScrollingSubsetsInUse = pages.pageSize;
  g.m_nSubsetScrollMax = pages.scrollMax;
  for (unsigned s : pages.starts) g.m_naSubsetPageStarts.Add(s);
}

// Scroll positions within their ranges, and the subset and point bars of a window (they
// swap in horizontal orientation).
void SetScrollBars(BaseGrph& g, HWND wnd) {
  if (g.m_bSubsetScrolling) g.m_nSubsetScrollPos = ClampInt(g.m_nSubsetScrollPos, 1, std::max(1, g.m_nSubsetScrollMax));
  if (g.m_bPointScrolling) {
    const int maxPos = std::max(1, g.m_nPoints - g.m_nPointsToGraphInUse + 1);
    int pos = g.m_nPointScrollPos;
    if (pos == 1 && g.m_nPointScrollAtEnd == 1) pos = maxPos;
    g.m_nPointScrollPos = ClampInt(pos, 1, maxPos);
  }
  if (!wnd) return;
  const int subsetBarId = g.m_nHorizontal ? SB_HORZ : SB_VERT;
  const int pointBarId = g.m_nHorizontal ? SB_VERT : SB_HORZ;
  if (g.m_bSubsetScrolling) {
    ::SetScrollRange(wnd, subsetBarId, 1, g.m_nSubsetScrollMax, FALSE);
    ::SetScrollPos(wnd, subsetBarId, g.m_nSubsetScrollPos, TRUE);
  } else {
    ::SetScrollRange(wnd, subsetBarId, 0, 0, TRUE);
  }
  if (g.m_bPointScrolling) {
    ::SetScrollRange(wnd, pointBarId, 1, std::max(1, g.m_nPoints - g.m_nPointsToGraphInUse + 1), FALSE);
    ::SetScrollPos(wnd, pointBarId, g.m_nPointScrollPos, TRUE);
  } else {
    ::SetScrollRange(wnd, pointBarId, 0, 0, TRUE);
  }
}

// A bar that scrolls a zoom: shown at the zoom's position when zoomed, hidden otherwise.
// Answers whether it is shown.
bool SetZoomBar(HWND wnd, int bar, bool zoomed, int position) {
  if (wnd) {
    if (zoomed) {
      ::SetScrollRange(wnd, bar, 1, zu::engine::kZoomBarRange, FALSE);
      ::SetScrollPos(wnd, bar, position, TRUE);
    } else {
      ::SetScrollRange(wnd, bar, 0, 0, TRUE);
    }
  }
  return zoomed;
}

// An SGraph's zoom scrolled along X on the horizontal bar.
void SetXZoomScrolling(BaseGrph& g, HWND wnd) {
  if (!(g.m_nZoomStyle == 0 && g.m_nScrollZoomedX && g.m_nObjectType == kObjectSGraph)) return;
  if (g.m_nZoomed) {
    const double span = g.m_dXAxisZoomMax - g.m_dXAxisZoomMin;
    const double end = g.m_nDateTimeXAxis ? g.m_dDateXAxisEnd : g.m_dXAxisRangeMax;
    const double range = end - g.m_dXAxisRangeMin - span;
    g.m_nPointScrollPos = zu::engine::ZoomBarPosition(g.m_dXAxisZoomMin - g.m_dXAxisRangeMin, range, false);
  }
  g.m_bPointScrolling = SetZoomBar(wnd, SB_HORZ, g.m_nZoomed != 0, g.m_nPointScrollPos) ? 1 : 0;
}

// The page's subsets when paging; else a zoom scrolled along Y on the subset bar.
void SetPageOrYZoomScrolling(BaseGrph& g, HWND wnd) {
  if (g.m_bSubsetScrolling) {
    g.BuildPageSubsetList();
    g.m_bZoomScrollY = 0;
    return;
  }
  if (!(g.m_nZoomStyle == 0 && g.m_nScrollOption)) return;
  if (g.m_nZoomed) {
    const double span = g.m_dYAxisZoomMax[0] - g.m_dYAxisZoomMin[0];
    const double range = g.m_dYAxisRangeMax[0] - g.m_dYAxisRangeMin[0] - span;
    g.m_nYZoomScrollPos = zu::engine::ZoomBarPosition(g.m_dYAxisZoomMin[0] - g.m_dYAxisRangeMin[0], range, true);
  }
  g.m_bZoomScrollY = SetZoomBar(wnd, g.m_nHorizontal ? SB_HORZ : SB_VERT, g.m_nZoomed != 0, g.m_nYZoomScrollPos) ? 1 : 0;
}

void ClearViewLists(BaseGrph& g) {
  for (int k = 0; k < kMaxAxes; ++k) {
    g.m_naAxisGraphedSubsets[k].RemoveAll();
    g.m_naViewBandAxes[k].RemoveAll();
  }
  g.m_naViewAxes.RemoveAll();
  g.m_naViewBands.RemoveAll();
}

// The axes a zoom shows: in zoom mode 1 those holding a graphed subset, each with its ranges
// and its share of the proportions; else, with one axis, axis 0.
void ChooseZoomAxes(BaseGrph& g, int axes) {
  if (!g.m_nZoomed) return;
  if (g.m_nZoomMode != 1) {
    if (axes == 1) {
      g.m_naZoomAxes.RemoveAll();
      g.m_naZoomAxes.Add(0);
    }
    return;
  }
  g.m_naZoomAxes.RemoveAll();
  g.m_faZoomAxisShares.RemoveAll();
  double sum = 0.0;
  int k = 0;
  for (int a = 0; a < axes && a < kMaxAxes; ++a) {
    bool has = false;
    for (int j = 0; j < g.m_pSubsetsToGraph->GetSize() && !has; ++j)
      has = g.m_naAxisSubsetsWork[a].Contains(g.m_pSubsetsToGraph->GetAt(j));
    if (!has) continue;
    g.m_dYAxisZoomMin[k] = g.m_dYAxisRangeMin[a];
    g.m_dYAxisZoomMax[k] = g.m_dYAxisRangeMax[a];
    g.m_dRYAxisZoomMin[k] = g.m_dRYAxisRangeMin[a];
    g.m_dRYAxisZoomMax[k] = g.m_dRYAxisRangeMax[a];
    g.m_naZoomAxes.Add(static_cast<UINT>(a));
    sum += g.m_faMultiAxesProportions.GetAt(a);
    ++k;
  }
  if (sum > 0.0 && g.m_naOverlapMultiAxes.GetSize() == 0)
    for (int i = 0; i < g.m_naZoomAxes.GetSize(); ++i)
      g.m_faZoomAxisShares.Add(
          static_cast<float>(g.m_faMultiAxesProportions.GetAt(static_cast<int>(g.m_naZoomAxes.GetAt(i))) / sum));
}

// The zoomed axes show nothing any more: the zoom is undone and the parent told.
void UndoZoom(BaseGrph& g, HWND wnd) {
  g.m_nZoomed = 0;
  if (wnd) {
    const HWND parent = ::GetParent(wnd);
    if (parent)
      ::SendMessage(parent, WM_COMMAND,
                    static_cast<WPARAM>((static_cast<UINT>(ZUWN_UNDOZOOM) << 16) | (static_cast<UINT>(g.GetDlgCtrlID()) & 0xFFFF)),
                    static_cast<LPARAM>(wnd));
  }
  if (g.m_nZoomMode == 1 || g.m_nZoomMode == 3) {
    g.m_nPointScrollPos = g.m_nSavedPointScrollPos;
    g.m_nPointsToGraph = g.m_nSavedPointsToGraph;
    g.m_nCustomPointsToGraph = g.m_nSavedCustomPointsToGraph;
  }
}

// Per band, the view axes (positions in the view list) whose axis lies in it. Answers the
// number of bands.
int BuildViewBands(BaseGrph& g) {
  const int bands = std::min(g.m_naOverlapMultiAxes.GetSize(), kMaxAxes);
  int k = 0;
  for (int b = 0; b < bands; ++b) {
    for (int v = 0; v < g.m_naViewAxes.GetSize(); ++v)
      if (g.m_naAxisSubsets[b].Contains(g.m_naViewAxes.GetAt(v))) g.m_naViewBandAxes[k].Add(static_cast<UINT>(v));
    if (g.m_naViewBandAxes[k].GetSize() > 0) {
      g.m_naViewBands.Add(static_cast<UINT>(b));
      ++k;
    }
  }
  return bands;
}

std::vector<float> Entries(const NCFloatArray& a) {
  std::vector<float> v(static_cast<size_t>(a.GetSize()));
  for (int i = 0; i < a.GetSize(); ++i) v[static_cast<size_t>(i)] = a.GetAt(i);
  return v;
}

void SetEntries(NCFloatArray& a, const std::vector<float>& v) {
  a.RemoveAll();
  for (float f : v) a.Add(f);
}

// The proportions made valid, and the share of the plot height of each shown part.
void SetViewShares(BaseGrph& g, int bands, int axes) {
  SetEntries(g.m_faMultiAxesProportions, zu::engine::ValidProportions(Entries(g.m_faMultiAxesProportions), bands > 0 ? bands : axes));
  zu::engine::ShareInputs in;
  in.proportions = Entries(g.m_faMultiAxesProportions);
  in.axes = axes;
  in.bands = bands;
  in.viewAxes = Entries(g.m_naViewAxes);
  in.viewBands = Entries(g.m_naViewBands);
  if (g.m_nZoomed && g.m_nZoomStyle == 0) in.zoomShares = Entries(g.m_faZoomAxisShares);
  SetEntries(g.m_faViewAxisShares, zu::engine::ViewShares(in));
}

void NotifyCustomsReinitialized(BaseGrph& g) {
  const WPARAM wParam = static_cast<WPARAM>((static_cast<UINT>(ZUWN_CUSTOMSREINIT) << 16) |
                                            (static_cast<UINT>(g.m_hWnd ? g.GetDlgCtrlID() : 0) & 0xFFFF));
  HWND target = g.m_hNotifyWnd;
  if (!target && g.m_hWnd) target = ::GetParent(g.m_hWnd);
  if (target) ::SendMessage(target, WM_COMMAND, wParam, static_cast<LPARAM>(g.m_hWnd));
}

}  // namespace

BOOL BaseGrph::ReinitializeCustoms() {
  m_nCurrentAxis = 0;
  m_nColorCycle = 0;
  try {
    if (m_nObjectType == kObjectGraph && m_nDateTimeMode != 0) GenerateDateXValues(*this);
  } catch (...) {
    m_bNeedLayout = 0;
    return FALSE;
  }
  DefaultTickSpacings(*this);
  if (m_nObjectType == kObjectSGraph && m_nDateTimeMode != 0 && m_dXAxisRangeMin < 1.0) m_nDateTimeMode = 0;
  const int axes = std::max(1, m_naMultiAxesSubsets.GetSize());
  ClearMultiAxisSettings(*this, axes);

  try {
    m_bReinitialized = 1;
    if (!RBaseEnt::ReinitializeCustoms()) {
      m_bReinitialized = 0;
      return FALSE;
    }
    const HWND wnd = m_hWnd;
    // A zoom that shows no axis is undone and the lists are made again.
    for (int round = 0; round < 4; ++round) {
      ClampPagingSettings(*this, axes);
      const CustomsSet set = ChooseSet(*this);
      DropInvalidRandomEntries(*this, set);
      PointTheLists(*this, set);
      CopySetInUse(*this, set);
      PageSubsets(*this, set);
      SetScrollBars(*this, wnd);
      SetXZoomScrolling(*this, wnd);
      SetPageOrYZoomScrolling(*this, wnd);
      ClearViewLists(*this);
      ChooseZoomAxes(*this, axes);
      if (m_nZoomed && m_nZoomStyle == 0 && m_naZoomAxes.GetSize() > 0) {
        BuildViewLists(*this, &m_naZoomAxes);
        if (m_naViewAxes.GetSize() > 0) break;
        UndoZoom(*this, wnd);
        continue;
      }
      BuildViewLists(*this, nullptr);
      break;
    }
    SetViewShares(*this, BuildViewBands(*this), axes);
  } catch (...) {
    m_bReinitialized = 0;
    m_bNeedLayout = 0;
    return FALSE;
  }

  m_bReinitialized = 0;
  NotifyCustomsReinitialized(*this);
  return TRUE;
}
