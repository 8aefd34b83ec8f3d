// BaseGrph page lists: the subsets of the current subset page (then the subsets named on every
// page) and the points of the current point page.
#include <zodorodu_host.h>

#include <algorithm>
#include <set>

#include "engine/BaseGrph.h"

void BaseGrph::BuildPageSubsetList() {
  int p = m_hWnd ? ::GetScrollPos(m_hWnd, m_nHorizontal ? SB_HORZ : SB_VERT) : m_nSubsetScrollPos;
  if (m_nSubsetScrollMax >= 1) p = std::clamp(p, 1, m_nSubsetScrollMax);
  m_nSubsetScrollPos = p;
  UINT s = m_naSubsetPageStarts.GetAt(p - 1);
  m_naPageSubsets.RemoveAll();
  m_naAxisGraphedSubsets[0].RemoveAll();
  const NCUIntArray& list = m_nUseCustomSettings ? m_naCustomRandomSubsetsToGraph : m_naRandomSubsetsToGraph;
  std::set<UINT> named;
  for (int i = 0; i < list.GetSize(); ++i) named.insert(list.GetAt(i));
  for (int i = 0; i < m_nScrollingSubsetsInUse; ++i) {
    if (!named.empty())
      while (named.count(s)) ++s;
    m_naPageSubsets.Add(s);
    m_naAxisGraphedSubsets[0].Add(s);
    ++s;
  }
  for (int i = 0; i < list.GetSize(); ++i) {
    m_naPageSubsets.Add(list.GetAt(i));
    m_naAxisGraphedSubsets[0].Add(list.GetAt(i));
  }
}

void BaseGrph::BuildPagePointList() {
  if (m_bPointScrolling) {
    const int count = std::clamp(m_nPointsToGraphInUse, 0, m_nPoints);
    const int maxPos = std::max(1, m_nPoints - count + 1);
    int p;
    if (m_hWnd) {
      p = ::GetScrollPos(m_hWnd, m_nHorizontal ? SB_VERT : SB_HORZ);
    } else {
      p = m_nPointScrollPos;
      // Without a bar the scroll-at-end choice applies here, as the bar would apply it.
      if (p == 1 && m_nPointScrollAtEnd == 1) p = maxPos;
    }
    p = std::clamp(p, 1, maxPos);
    m_nPointScrollPos = p;
    m_naPagePoints.SetSize(count);
    for (int i = 0; i < count; ++i) m_naPagePoints.SetAt(i, static_cast<UINT>(p - 1 + i));
  }
  m_dXAxisViewMin = 0.0;
  m_dXAxisViewMax = m_nPointsToGraphInUse + 1.0;
}
