// PieChart: construction, defaults and the longest-value search.
#include "charts/PieChart.h"

#include <cstdint>
#include <cstdio>
#include <new>

#include "chartbase/valuetext.h"

IMPLEMENT_SERIAL(PieChart, RBaseEnt, 1)

PieChart::PieChart() {
  m_nObjectType = kObjectPieChart;
  m_bSubsetScrolling = 0;
  m_nSubsetScrollPos = 1;
}

PieChart::~PieChart() = default;

BOOL PieChart::InitDefaults() {
  try {
    if (!RBaseEnt::InitDefaults()) return FALSE;
    // One pie of four slices: the slice values are the X data.
    m_faXData.RemoveAll();
    for (float v : {100.0f, 150.0f, 75.0f, 175.0f}) m_faXData.Add(v);
    m_faYData.RemoveAll();
    return TRUE;
  } catch (const CException&) {
    return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

void PieChart::FindLongestValueText() {
  // Every value counts, however long its text: a float as large as 3.4e38 takes 43
  // characters, and it is measured rather than written into a fixed buffer.
  m_nWidestValueWidth = 0;
  m_fWidestValue = 0;
  const long long cells = zu::chartbase::CellCount(m_nSubsets, m_nPoints);
  for (long long c = 0; c < cells && c <= INT32_MAX; ++c) {
    const int n = std::snprintf(nullptr, 0, "%.3f", static_cast<double>(m_faXData.GetAt(static_cast<int>(c))));
    if (n > m_nWidestValueWidth) {
      m_nWidestValueWidth = n;
      m_fWidestValue = static_cast<int32_t>(c);
    }
  }
}
