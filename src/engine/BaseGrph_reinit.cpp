// BaseGrph reinitialization: settings clamped, per-axis lists, the statistics and the scaling
// pass; then the values in effect, the lists in effect, pages, scroll bars, zoom and view lists.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/BaseGrph.h"
#include "engine/enginedate.h"
#include "chartbase/framelink.h"

namespace {

constexpr int kZoomBarRange = 30000;
constexpr long long kMaxGraphCells = 1LL << 26;

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A bar position from a fraction of the free range: 1 when the range is empty or the result
// is not finite; always within 1..30000.
int ZoomBarPosition(double offset, double range, bool fromTop) {
  if (!(range > 0.0)) return 1;
  double pos = offset / range * kZoomBarRange;
  if (fromTop) pos = kZoomBarRange - pos;
  if (!std::isfinite(pos)) return 1;
  if (pos < 1.0) return 1;
  if (pos > kZoomBarRange) return kZoomBarRange;
  return static_cast<int>(pos);
}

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

BOOL BaseGrph::ReinitializeCustoms() {
  m_nCurrentAxis = 0;
  m_nColorCycle = 0;
  const bool isGraph = m_nObjectType == kObjectGraph;
  const bool isSGraph = m_nObjectType == kObjectSGraph;

  try {
    if (isGraph && m_nDateTimeMode != 0) GenerateDateXValues(*this);
  } catch (...) {
    m_bNeedLayout = 0;
    return FALSE;
  }

  for (int a = 0; a < kMaxAxes; ++a) {
    if (!(m_dYAxisMinorTick[a] > 0.0)) m_dYAxisMinorTick[a] = 1.0;
    if (!(m_dYAxisMajorTick[a] > 0.0)) m_dYAxisMajorTick[a] = 1.0;
    if (!(m_dRYAxisMinorTick[a] > 0.0)) m_dRYAxisMinorTick[a] = 1.0;
    if (!(m_dRYAxisMajorTick[a] > 0.0)) m_dRYAxisMajorTick[a] = 1.0;
  }
  if (!(m_dXAxisMinorTick > 0.0)) m_dXAxisMinorTick = 1.0;
  if (!(m_dXAxisMajorTick > 0.0)) m_dXAxisMajorTick = 1.0;
  if (!(m_dTXAxisMinorTick > 0.0)) m_dTXAxisMinorTick = 1.0;
  if (!(m_dTXAxisMajorTick > 0.0)) m_dTXAxisMajorTick = 1.0;

  if (isSGraph && m_nDateTimeMode != 0 && m_dXAxisRangeMin < 1.0) m_nDateTimeMode = 0;

  const int axes = std::max(1, m_naMultiAxesSubsets.GetSize());
  if (axes > 1) {
    m_nAllowHistogram = 0;
    m_nAllowHorzBar = 0;
    m_nAllowBubble = 0;
    m_naAutoStatSubsets.RemoveAll();
    m_nLimitBands = 0;
    m_nScrollingSubsets = 0;
    m_nCustomScrollingSubsets = 0;
    m_nNoScrollingSubsets = 1;
  }
  if (m_nDataOrder == 0) m_naAutoStatSubsets.RemoveAll();

  try {
    m_bReinitialized = 1;
    if (!RBaseEnt::ReinitializeCustoms()) {
      m_bReinitialized = 0;
      return FALSE;
    }
    const HWND wnd = m_hWnd;

    for (int round = 0; round < 4; ++round) {
      // Step 7 onwards; a zoom that shows no axis is undone and the loop runs once more.
      if (!m_bPointXAxis) {
        m_nPointsToGraph = m_nPoints;
        m_nCustomPointsToGraph = m_nPoints;
      }
      for (int* v : {&m_nPointsToGraph, &m_nCustomPointsToGraph}) {
        if (*v > m_nPoints) *v = m_nPoints;
        if (*v < 2) *v = 0;
      }
      if (axes == 1) {
        if (m_nHighLowStyle[0] != 0 && m_nCustomPlottingMethod[0] == 11) m_nCustomScrollingSubsets = 0;
        if (m_nHighLowStyle[0] != 0 && m_nPlottingMethod[0] == 11) m_nScrollingSubsets = 0;
      } else {
        m_nCustomScrollingSubsets = 0;
        m_nScrollingSubsets = 0;
      }
      if (m_bPointXAxis && m_nNoStackedData) {
        for (int a = 0; a < kMaxAxes; ++a) {
          if (m_nPlottingMethod[a] >= 4 && m_nPlottingMethod[a] <= 7) m_nPlottingMethod[a] = 0;
          if (m_nCustomPlottingMethod[a] >= 4 && m_nCustomPlottingMethod[a] <= 7) m_nCustomPlottingMethod[a] = 0;
        }
      }

      const bool custom = m_nUseCustomSettings != 0;
      NCUIntArray& randomSubsets = custom ? m_naCustomRandomSubsetsToGraph : m_naRandomSubsetsToGraph;
      NCUIntArray& randomPoints = custom ? m_naCustomRandomPointsToGraph : m_naRandomPointsToGraph;
      const int useRandomPoints = custom ? m_nCustomUseRandomPointsToGraph : m_nUseRandomPointsToGraph;
      const int scrollingSubsets = custom ? m_nCustomScrollingSubsets : m_nScrollingSubsets;
      const int subsetsToTable = custom ? m_nCustomSubsetsToTable : m_nSubsetsToTable;
      const int pointsToGraph = custom ? m_nCustomPointsToGraph : m_nPointsToGraph;
      const int* methods = custom ? m_nCustomPlottingMethod : m_nPlottingMethod;
      const int* compMethods = custom ? m_nCustomComparisonPlottingMethod : m_nComparisonPlottingMethod;

      for (int i = randomSubsets.GetSize() - 1; i >= 0; --i) {
        if (randomSubsets.GetAt(i) >= static_cast<UINT>(m_nSubsets)) {
          randomSubsets.RemoveAt(i);
          EngineDebug(ZUDBG_RANDOMSUBSETINDEX);
        }
      }
      if (useRandomPoints && randomPoints.GetSize() > 0) {
        for (int i = randomPoints.GetSize() - 1; i >= 0; --i) {
          if (randomPoints.GetAt(i) >= static_cast<UINT>(m_nPoints)) {
            randomPoints.RemoveAt(i);
            EngineDebug(ZUDBG_RANDOMPOINTINDEX);
          }
        }
      }
      NCUIntArray* subsetsList = randomSubsets.GetSize() == 0 ? &m_naSubsetIndex : &randomSubsets;
      m_pSubsetsToGraph = scrollingSubsets >= 1 ? &m_naPageSubsets : subsetsList;
      m_pSubsetsToTable = subsetsToTable != 0 && methods[0] != 10 ? &m_naSubsetIndex : m_pSubsetsToGraph;
      if (useRandomPoints)
        m_pPointsToGraph = randomPoints.GetSize() == 0 ? &m_naPointIndex : &randomPoints;
      else if (pointsToGraph != m_nPoints && pointsToGraph != 0)
        m_pPointsToGraph = &m_naPagePoints;
      else
        m_pPointsToGraph = &m_naPointIndex;

      m_nSubsetsToTableInUse = subsetsToTable;
      m_nGraphAndTableInUse = custom ? m_nCustomGraphAndTable : m_nGraphAndTable;
      m_nScrollingSubsetsInUse = scrollingSubsets;
      m_nPointsToGraphInUse = pointsToGraph;
      m_nPointLabelOrientationInUse = custom ? m_nCustomPointLabelOrientation : m_nPointLabelOrientation;
      for (int a = 0; a < kMaxAxes; ++a) {
        m_nPlottingMethodInUse[a] = methods[a];
        m_nComparisonPlottingMethodInUse[a] = compMethods[a];
      }
      m_nGridLinesInUse = custom ? m_nCustomGridLines : m_nGridLines;
      m_nComparisonsAsNormalInUse = custom ? m_nCustomComparisonsAsNormal : m_nComparisonsAsNormal;
      m_nUseRandomPointsToGraphInUse = useRandomPoints;
      m_nIncludeDataLabelsInUse = custom ? m_nCustomIncludeDataLabels : m_nIncludeDataLabels;
      m_nGridInFrontInUse = custom ? m_nCustomGridInFront : m_nGridInFront;

      if (!m_bPointXAxis) {
        m_nGraphAndTable = 0;
        m_nCustomGraphAndTable = 0;
        m_nGraphAndTableInUse = 0;
      }

      m_bSubsetScrolling = m_nScrollingSubsetsInUse >= 1 ? 1 : 0;
      m_bScrollRedraws = (m_nGraphAndTableInUse == 1 && m_nSubsetsToTableInUse == 1) ? 0 : 1;

      if (m_nUseRandomPointsToGraphInUse != 1) {
        if (m_nPointsToGraphInUse == 0) m_nPointsToGraphInUse = m_nPoints;
        m_bPointScrolling = m_nPointsToGraphInUse != m_nPoints ? 1 : 0;
      } else {
        m_nPointsToGraphInUse = m_pPointsToGraph->GetSize();
        m_bPointScrolling = 0;
      }

      m_nHorizontal = (m_nPlottingMethodInUse[0] >= 18 && m_nPlottingMethodInUse[0] <= 20) ? 1 : 0;

      // Subset pages: the subsets outside the random list and axis 0's unstacked list.
      m_naSubsetPageStarts.RemoveAll();
      if (m_bSubsetScrolling) {
        std::set<UINT> inList;
        for (int i = 0; i < randomSubsets.GetSize(); ++i) inList.insert(randomSubsets.GetAt(i));
        m_nRandomSubsetCount = randomSubsets.GetSize();
        int x = 0;
        for (int i = 0; i < m_naAxisUnstackedSubsets[0].GetSize(); ++i)
          if (!inList.count(m_naAxisUnstackedSubsets[0].GetAt(i))) ++x;
        const long long pages = static_cast<long long>(m_nSubsets) - static_cast<long long>(inList.size()) - x;
        if (pages < 1) {
          // Nothing is left to page through.
          m_bSubsetScrolling = 0;
          m_nScrollingSubsetsInUse = 0;
          m_pSubsetsToGraph = subsetsList;
          if (!(subsetsToTable != 0 && methods[0] != 10)) m_pSubsetsToTable = m_pSubsetsToGraph;
          m_nSubsetScrollMax = 0;
        } else {
          const int p = static_cast<int>(pages);
          if (p < m_nScrollingSubsetsInUse) m_nScrollingSubsetsInUse = p;
          m_nSubsetScrollMax = p - m_nScrollingSubsetsInUse + 1;
          UINT s = 0;
          for (int pos = 1; pos <= m_nSubsetScrollMax; ++pos) {
            if (!inList.empty())
              while (inList.count(s)) ++s;
            m_naSubsetPageStarts.Add(s);
            ++s;
          }
        }
      }

      const int subsetBarId = m_nHorizontal ? SB_HORZ : SB_VERT;
      const int pointBarId = m_nHorizontal ? SB_VERT : SB_HORZ;
      if (m_bSubsetScrolling) m_nSubsetScrollPos = ClampInt(m_nSubsetScrollPos, 1, std::max(1, m_nSubsetScrollMax));
      if (m_bPointScrolling) {
        const int maxPos = std::max(1, m_nPoints - m_nPointsToGraphInUse + 1);
        int pos = m_nPointScrollPos;
        if (pos == 1 && m_nPointScrollAtEnd == 1) pos = maxPos;
        m_nPointScrollPos = ClampInt(pos, 1, maxPos);
      }
      if (wnd) {
        if (m_bSubsetScrolling) {
          ::SetScrollRange(wnd, subsetBarId, 1, m_nSubsetScrollMax, FALSE);
          ::SetScrollPos(wnd, subsetBarId, m_nSubsetScrollPos, TRUE);
        } else {
          ::SetScrollRange(wnd, subsetBarId, 0, 0, TRUE);
        }
        if (m_bPointScrolling) {
          ::SetScrollRange(wnd, pointBarId, 1, std::max(1, m_nPoints - m_nPointsToGraphInUse + 1), FALSE);
          ::SetScrollPos(wnd, pointBarId, m_nPointScrollPos, TRUE);
        } else {
          ::SetScrollRange(wnd, pointBarId, 0, 0, TRUE);
        }
      }

      if (m_nZoomStyle == 0 && m_nScrollZoomedX && isSGraph) {
        if (m_nZoomed) {
          const double span = m_dXAxisZoomMax - m_dXAxisZoomMin;
          const double end = m_nDateTimeXAxis ? m_dDateXAxisEnd : m_dXAxisRangeMax;
          const double range = end - m_dXAxisRangeMin - span;
          m_nPointScrollPos = ZoomBarPosition(m_dXAxisZoomMin - m_dXAxisRangeMin, range, false);
          if (wnd) {
            ::SetScrollRange(wnd, SB_HORZ, 1, kZoomBarRange, FALSE);
            ::SetScrollPos(wnd, SB_HORZ, m_nPointScrollPos, TRUE);
          }
          m_bPointScrolling = 1;
        } else {
          if (wnd) ::SetScrollRange(wnd, SB_HORZ, 0, 0, TRUE);
          m_bPointScrolling = 0;
        }
      }

      if (m_bSubsetScrolling) {
        BuildPageSubsetList();
        m_bZoomScrollY = 0;
      } else if (m_nZoomStyle == 0 && m_nScrollOption) {
        const int bar = m_nHorizontal ? SB_HORZ : SB_VERT;
        if (m_nZoomed) {
          const double span = m_dYAxisZoomMax[0] - m_dYAxisZoomMin[0];
          const double range = m_dYAxisRangeMax[0] - m_dYAxisRangeMin[0] - span;
          m_nYZoomScrollPos = ZoomBarPosition(m_dYAxisZoomMin[0] - m_dYAxisRangeMin[0], range, true);
          if (wnd) {
            ::SetScrollRange(wnd, bar, 1, kZoomBarRange, FALSE);
            ::SetScrollPos(wnd, bar, m_nYZoomScrollPos, TRUE);
          }
          m_bZoomScrollY = 1;
        } else {
          if (wnd) ::SetScrollRange(wnd, bar, 0, 0, TRUE);
          m_bZoomScrollY = 0;
        }
      }

      for (int k = 0; k < kMaxAxes; ++k) {
        m_naAxisGraphedSubsets[k].RemoveAll();
        m_naViewBandAxes[k].RemoveAll();
      }
      m_naViewAxes.RemoveAll();
      m_naViewBands.RemoveAll();

      if (m_nZoomed) {
        if (m_nZoomMode == 1) {
          m_naZoomAxes.RemoveAll();
          m_faZoomAxisShares.RemoveAll();
          double sum = 0.0;
          int k = 0;
          for (int a = 0; a < axes && a < kMaxAxes; ++a) {
            bool has = false;
            for (int j = 0; j < m_pSubsetsToGraph->GetSize() && !has; ++j)
              has = m_naAxisSubsetsWork[a].Contains(m_pSubsetsToGraph->GetAt(j));
            if (!has) continue;
            m_dYAxisZoomMin[k] = m_dYAxisRangeMin[a];
            m_dYAxisZoomMax[k] = m_dYAxisRangeMax[a];
            m_dRYAxisZoomMin[k] = m_dRYAxisRangeMin[a];
            m_dRYAxisZoomMax[k] = m_dRYAxisRangeMax[a];
            m_naZoomAxes.Add(static_cast<UINT>(a));
            sum += m_faMultiAxesProportions.GetAt(a);
            ++k;
          }
          if (sum > 0.0 && m_naOverlapMultiAxes.GetSize() == 0)
            for (int i = 0; i < m_naZoomAxes.GetSize(); ++i)
              m_faZoomAxisShares.Add(static_cast<float>(m_faMultiAxesProportions.GetAt(static_cast<int>(m_naZoomAxes.GetAt(i))) / sum));
        } else if (axes == 1) {
          m_naZoomAxes.RemoveAll();
          m_naZoomAxes.Add(0);
        }
      }

      if (m_nZoomed && m_nZoomStyle == 0 && m_naZoomAxes.GetSize() > 0) {
        BuildViewLists(*this, &m_naZoomAxes);
        if (m_naViewAxes.GetSize() > 0) break;
        // The zoomed axes show nothing any more: undo the zoom.
        m_nZoomed = 0;
        if (wnd) {
          const HWND parent = ::GetParent(wnd);
          if (parent)
            ::SendMessage(parent, WM_COMMAND,
                          static_cast<WPARAM>((static_cast<UINT>(ZUWN_UNDOZOOM) << 16) | (static_cast<UINT>(GetDlgCtrlID()) & 0xFFFF)),
                          static_cast<LPARAM>(wnd));
        }
        if (m_nZoomMode == 1 || m_nZoomMode == 3) {
          m_nPointScrollPos = m_nSavedPointScrollPos;
          m_nPointsToGraph = m_nSavedPointsToGraph;
          m_nCustomPointsToGraph = m_nSavedCustomPointsToGraph;
        }
        continue;
      }
      BuildViewLists(*this, nullptr);
      break;
    }

    // Bands: per band, the view axes (positions in m_naViewAxes) whose axis lies in it.
    const int bands = std::min(m_naOverlapMultiAxes.GetSize(), kMaxAxes);
    if (bands > 0) {
      int k = 0;
      for (int b = 0; b < bands; ++b) {
        for (int v = 0; v < m_naViewAxes.GetSize(); ++v)
          if (m_naAxisSubsets[b].Contains(m_naViewAxes.GetAt(v))) m_naViewBandAxes[k].Add(static_cast<UINT>(v));
        if (m_naViewBandAxes[k].GetSize() > 0) {
          m_naViewBands.Add(static_cast<UINT>(b));
          ++k;
        }
      }
    }

    m_faViewAxisShares.RemoveAll();
    if (m_faMultiAxesProportions.GetSize() > 0) {
      bool valid = true;
      float sum = 0.0f;
      for (int i = 0; i < m_faMultiAxesProportions.GetSize(); ++i) {
        const float f = m_faMultiAxesProportions.GetAt(i);
        if (!(f >= 0.05f && f <= 0.95f)) valid = false;
        sum += f;
      }
      if (!valid || !(sum >= 0.99f && sum <= 1.01f)) m_faMultiAxesProportions.RemoveAll();
    }
    if (m_faMultiAxesProportions.GetSize() == 0) {
      const int n = bands > 0 ? bands : axes;
      for (int i = 0; i < n; ++i) m_faMultiAxesProportions.Add(1.0f / static_cast<float>(n));
    }

    const int viewAxes = m_naViewAxes.GetSize();
    const int shownBands = m_naViewBands.GetSize();
    auto proportion = [this](int i) { return static_cast<double>(m_faMultiAxesProportions.GetAt(i)); };
    if (!m_nZoomed || m_nZoomStyle != 0 || m_faZoomAxisShares.GetSize() == 0) {
      if (bands == 0) {
        if (viewAxes != axes) {
          double sum = 0.0;
          for (int k = 0; k < viewAxes; ++k) sum += proportion(static_cast<int>(m_naViewAxes.GetAt(k)));
          for (int k = 0; k < viewAxes; ++k)
            m_faViewAxisShares.Add(sum > 0.0 ? static_cast<float>(proportion(static_cast<int>(m_naViewAxes.GetAt(k))) / sum)
                                             : 1.0f / static_cast<float>(viewAxes));
        } else {
          for (int k = 0; k < viewAxes; ++k) m_faViewAxisShares.Add(static_cast<float>(proportion(k)));
        }
      } else if (shownBands == bands) {
        for (int k = 0; k < shownBands; ++k) m_faViewAxisShares.Add(static_cast<float>(proportion(k)));
      } else {
        double sum = 0.0;
        for (int k = 0; k < shownBands; ++k) sum += proportion(static_cast<int>(m_naViewBands.GetAt(k)));
        for (int k = 0; k < shownBands; ++k)
          m_faViewAxisShares.Add(sum > 0.0 ? static_cast<float>(proportion(static_cast<int>(m_naViewBands.GetAt(k))) / sum)
                                           : 1.0f / static_cast<float>(shownBands));
      }
    } else {
      const int zs = m_faZoomAxisShares.GetSize();
      if (bands > 0 && zs != shownBands) {
        double sum = 0.0;
        for (int k = 0; k < shownBands; ++k) sum += m_faZoomAxisShares.GetAt(static_cast<int>(m_naViewBands.GetAt(k)));
        for (int k = 0; k < shownBands; ++k)
          m_faViewAxisShares.Add(sum > 0.0 ? static_cast<float>(m_faZoomAxisShares.GetAt(static_cast<int>(m_naViewBands.GetAt(k))) / sum)
                                           : 1.0f / static_cast<float>(shownBands));
      } else {
        for (int k = 0; k < zs; ++k) m_faViewAxisShares.Add(m_faZoomAxisShares.GetAt(k));
      }
    }
  } catch (...) {
    m_bReinitialized = 0;
    m_bNeedLayout = 0;
    return FALSE;
  }

  m_bReinitialized = 0;
  const WPARAM wParam = static_cast<WPARAM>((static_cast<UINT>(ZUWN_CUSTOMSREINIT) << 16) |
                                            (static_cast<UINT>(m_hWnd ? GetDlgCtrlID() : 0) & 0xFFFF));
  HWND target = m_hNotifyWnd;
  if (!target && m_hWnd) target = ::GetParent(m_hWnd);
  if (target) ::SendMessage(target, WM_COMMAND, wParam, static_cast<LPARAM>(m_hWnd));
  return TRUE;
}
