// PieChart: construction, defaults and the longest-value search.
#include "charts/PieChart.h"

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
  // The Parts' fixed 39-character buffer cannot hold "%.3f" of every float; a text that
  // does not fit is skipped instead of overrunning it.
  zu::chartbase::FindWidestValue(
      zu::chartbase::CellCount(m_nSubsets, m_nPoints), m_faXData.GetSize(),
      [this](int c) { return static_cast<double>(m_faXData.GetAt(c)); }, m_nWidestValueWidth,
      m_fWidestValue);
}
