// BaseGrph: construction, the graph types' defaults and sample data, destruction and the
// longest-value search.
#include "engine/BaseGrph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "chartbase/valuetext.h"
#include "engine/longesttext.h"
#include "engine/valuelength.h"

IMPLEMENT_SERIAL(BaseGrph, RBaseEnt, 1)

BaseGrph::BaseGrph() {
  m_nZoomMinDrag = 20;
  m_nZoomMinDrag2 = 20;
  m_nSubsetScrollPos = 1;
}

BaseGrph::~BaseGrph() {
  delete[] m_pStackedSums;
  m_pStackedSums = nullptr;
}

// The base class runs first; if it fails, FALSE is returned before any setting here is touched.
BOOL BaseGrph::InitDefaults() {
  if (!RBaseEnt::InitDefaults()) return FALSE;
  for (int i = 0; i < kMaxAxes; ++i) {
    m_szYAxisPrefixSuffix[i] = "";
    m_szRYAxisPrefixSuffix[i] = "";
    m_szYAxisLabel[i] = "Y Axis";
    m_szRYAxisLabel[i] = "Right Y Axis";
  }
  m_szXAxisPrefixSuffix = "";
  m_szTXAxisPrefixSuffix = "";
  m_szXAxisLabel = "X Axis";
  m_szTXAxisLabel = "Top X Axis";
  m_szUpperLimitLabel = "Upper";
  m_szLowerLimitLabel = "Lower";
  m_szLeftLimitLabel = "Left";
  m_szRightLimitLabel = "Right";

  if (m_nObjectType == kObjectSGraph) {
    for (float v : {10.0f, 25.0f, 75.0f, 125.0f}) m_faXData.Add(v);
  } else if (m_nObjectType == kObjectPGraph) {
    static constexpr float kSample[4] = {0.0f, 0.1f, 1.0f, 10.0f};
    for (float v : kSample) m_faXData.Add(v);
    for (int i = 0; i < 4; ++i) m_faYData.SetAtGrow(i, kSample[i]);
    m_faZData.RemoveAll();
    for (float v : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 20.0f, 50.0f,
                    0.0f})
      m_faZData.Add(v);
  }

  // Emptying the lists first keeps a repeated call from doubling them. The first twelve point
  // types all differ and the line types repeat after seven, so entries 0 and 7 share line type 0
  // but have point types 3 and 4.
  m_naPointLabelIntervals.RemoveAll();
  m_naSubsetPointTypes.RemoveAll();
  for (UINT t : {3u, 9u, 5u, 11u, 1u, 0u, 2u, 4u, 8u, 10u, 7u, 6u, 3u, 9u}) m_naSubsetPointTypes.Add(t);
  m_naSubsetLineTypes.RemoveAll();
  for (UINT t : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 0u, 1u, 2u, 3u, 4u, 5u, 6u}) m_naSubsetLineTypes.Add(t);
  return TRUE;
}

void BaseGrph::FindLongestValueText() { FindLongestValueText(nullptr); }

void BaseGrph::FindLongestValueText(const zu::engine::CellBlocks* scanned) {
  // Cells run subset by subset whatever the data order; the first cell of the longest text
  // wins, and cells beyond the array read as 0.
  const long long cells = zu::chartbase::CellCount(m_nSubsets, m_nPoints);
  const int size = m_nDoubleYData ? m_daYData.GetSize() : m_faYData.GetSize();
  // Only cells the array really holds are scanned: 100 cells over 80 stored values give 80.
  const long long stored = cells < size ? cells : size;
  const zu::engine::LongestText longest = m_nDoubleYData
                                              ? zu::engine::FindLongestText(m_daYData.GetData(), stored, scanned)
                                              : zu::engine::FindLongestText(m_faYData.GetData(), stored, scanned);
  int width = longest.width;
  int32_t cell = static_cast<int32_t>(longest.cell);
  if (cells > stored) {
    const int n = zu::engine::FixedThreeLength(0.0);
    // The text of zero competes once for all the missing cells. The strict comparison keeps an
    // earlier winner on a tie; otherwise the first missing cell is taken, index 80 in that
    // example.
    if (n > width) {
      width = n;
      cell = static_cast<int32_t>(stored);
    }
  }
  m_nWidestValueWidth = width;
  // Despite its name, this member receives a cell index, not a value.
  m_fWidestValue = cell;
}

// These bodies are empty rather than pure virtual because run-time creation through
// IMPLEMENT_SERIAL needs a class that can be constructed. The date arguments come back unchanged,
// so a loop advancing by StepDateByUnit needs an override to move.
void BaseGrph::DrawLogXAxis(int, int, int) {}

void BaseGrph::AddTimeToDate(int, int, int, ZUDateTime*) {}

void BaseGrph::AlignDateToUnit(int, ZUDateTime*) {}

void BaseGrph::DrawDateXAxis(int) {}

void BaseGrph::StepDateByUnit(int, double*, ZUDateTime*) {}

void BaseGrph::PlotContour(int) {}
