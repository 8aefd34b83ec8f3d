// BaseGrph: construction, the graph types' defaults and sample data, destruction and the
// longest-value search.
#include "engine/BaseGrph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "chartbase/valuetext.h"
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

  m_naPointLabelIntervals.RemoveAll();
  m_naSubsetPointTypes.RemoveAll();
  for (UINT t : {3u, 9u, 5u, 11u, 1u, 0u, 2u, 4u, 8u, 10u, 7u, 6u, 3u, 9u}) m_naSubsetPointTypes.Add(t);
  m_naSubsetLineTypes.RemoveAll();
  for (UINT t : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 0u, 1u, 2u, 3u, 4u, 5u, 6u}) m_naSubsetLineTypes.Add(t);
  return TRUE;
}

namespace {

// The first cell of the longest "%.3f" text among y[0 .. count - 1]. The length grows with
// the magnitude on either sign, so one branch-free pass finds the largest positive and
// negative magnitudes, which give the longest length; a second pass finds the first cell of
// that length.
// The largest magnitudes of either sign among the values that are numbers (-1 for none),
// and whether any is NaN.
struct Magnitudes {
  double maxPositive = -1.0, maxNegative = -1.0;
  bool anyNaN = false;
};

Magnitudes LargestMagnitudes(const double* y, long long count) {
  Magnitudes m;
  for (long long c = 0; c < count; ++c) {
    const double v = y[c];
    const double a = std::fabs(v);
    const bool negative = std::signbit(v);
    m.anyNaN |= a != a;
    m.maxPositive = !negative && a > m.maxPositive ? a : m.maxPositive;
    m.maxNegative = negative && a > m.maxNegative ? a : m.maxNegative;
  }
  return m;
}

// Floats by their bits: below the NaNs, the magnitude bits order as the magnitudes do, so
// the pass is integer maxima the compiler vectorizes.
Magnitudes LargestMagnitudes(const float* y, long long count) {
  constexpr int32_t kInf = 0x7F800000;
  int32_t positive = -1, negative = -1, nan = 0;
  for (long long c = 0; c < count; ++c) {
    uint32_t b;
    std::memcpy(&b, y + c, sizeof b);
    const int32_t a = static_cast<int32_t>(b & 0x7FFFFFFFu);
    const int32_t isNaN = a > kInf;
    const int32_t sign = static_cast<int32_t>(b >> 31);
    nan |= isNaN;
    const int32_t p = sign | isNaN ? -1 : a;
    const int32_t n = (sign & ~isNaN) ? a : -1;
    positive = p > positive ? p : positive;
    negative = n > negative ? n : negative;
  }
  auto magnitude = [](int32_t bits) {
    float f;
    const uint32_t u = static_cast<uint32_t>(bits);
    std::memcpy(&f, &u, sizeof f);
    return static_cast<double>(f);
  };
  Magnitudes m;
  m.anyNaN = nan != 0;
  if (positive >= 0) m.maxPositive = magnitude(positive);
  if (negative >= 0) m.maxNegative = magnitude(negative);
  return m;
}

template <class T>
void LongestText(const T* y, long long count, int& width, int32_t& cell) {
  const Magnitudes m = LargestMagnitudes(y, count);
  const double maxPositive = m.maxPositive, maxNegative = m.maxNegative;
  const bool anyNaN = m.anyNaN;
  const int positiveLength = maxPositive >= 0.0 ? zu::engine::FixedThreeLength(maxPositive) : 0;
  const int negativeLength = maxNegative >= 0.0 ? zu::engine::FixedThreeLength(-maxNegative) : 0;
  const int best = std::max(positiveLength, negativeLength);
  if ((anyNaN && best < 5) || positiveLength < 0 || negativeLength < 0) {
    // Texts such as "nan", or values too long to count, break the order by magnitude:
    // measure every cell.
    for (long long c = 0; c < count; ++c) {
      const int n = zu::engine::FixedThreeLength(static_cast<double>(y[c]));
      if (n > width) {
        width = n;
        cell = static_cast<int32_t>(c);
      }
    }
    return;
  }
  if (best <= width) return;
  // Digits of a text of length best: best - 4 for a positive value, best - 5 for a negative.
  const double positive = zu::engine::FixedThreeThreshold(best - 4);
  const double negative = zu::engine::FixedThreeThreshold(best - 5);
  for (long long c = 0; c < count; ++c) {
    const double v = static_cast<double>(y[c]);
    if (!(std::fabs(v) >= (std::signbit(v) ? negative : positive))) continue;
    if (zu::engine::FixedThreeLength(v) == best) {
      width = best;
      cell = static_cast<int32_t>(c);
      return;
    }
  }
}

}  // namespace

void BaseGrph::FindLongestValueText() {
  // Cells run subset by subset whatever the data order; the first cell of the longest text
  // wins, and cells beyond the array read as 0.
  const long long cells = zu::chartbase::CellCount(m_nSubsets, m_nPoints);
  const int size = m_nDoubleYData ? m_daYData.GetSize() : m_faYData.GetSize();
  const long long stored = cells < size ? cells : size;
  int width = 0;
  int32_t cell = 0;
  if (m_nDoubleYData)
    LongestText(m_daYData.GetData(), stored, width, cell);
  else
    LongestText(m_faYData.GetData(), stored, width, cell);
  if (cells > stored) {
    const int n = zu::engine::FixedThreeLength(0.0);
    if (n > width) {
      width = n;
      cell = static_cast<int32_t>(stored);
    }
  }
  m_nWidestValueWidth = width;
  m_fWidestValue = cell;
}






void BaseGrph::DrawLogXAxis(int, int, int) {}

void BaseGrph::AddTimeToDate(int, int, int, ZUDateTime*) {}

void BaseGrph::AlignDateToUnit(int, ZUDateTime*) {}

void BaseGrph::DrawDateXAxis(int) {}

void BaseGrph::StepDateByUnit(int, double*, ZUDateTime*) {}

void BaseGrph::PlotContour(int) {}
