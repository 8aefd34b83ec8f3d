// Statistics subsets: per-point and whole-data statistics appended as comparison subsets of
// axis 0, or each subset sorted with its cumulative percentages on the right Y axis.
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "engine/statistics.h"
#include "resources/resources.h"

namespace {

std::string Text(UINT id, size_t limit) {
  std::string t = zu::resources::Text(id);
  if (t.size() > limit) t.resize(limit);
  return t;
}

// Codes that are not statistics go, each with its message.
void DropInvalidCodes(BaseGrph& g) {
  for (int i = 0; i < g.m_naAutoStatSubsets.GetSize();) {
    if (!zu::engine::ValidStatisticCode(g.m_naAutoStatSubsets.GetAt(i))) {
      g.m_naAutoStatSubsets.RemoveAt(i);
      BaseGrph::EngineDebug(ZUDBG_AUTOSTATSUBSET);
    } else {
      ++i;
    }
  }
}

// The subset labels cut or filled to the subsets, with the default prefix.
void FitSubsetLabels(BaseGrph& g, int subsets) {
  const int have = g.m_szaSubsetLabels.GetSize();
  g.m_szaSubsetLabels.SetSize(subsets);
  for (int i = have; i < subsets; ++i) g.m_szaSubsetLabels.SetAt(i, ("Subset " + std::to_string(i + 1)).c_str());
  g.m_szaSubsetLabels.SetCountOverride(subsets);
  g.m_szaSubsetLabels.SetPrefix("Subset ");
}

// The Y data in use cut to its cells; appended subsets follow them in subset order.
void CutYData(BaseGrph& g, long long cells) {
  if (g.m_nDoubleYData) {
    if (g.m_daYData.GetSize() > cells) g.m_daYData.SetSize(static_cast<int>(cells));
  } else if (g.m_faYData.GetSize() > cells) {
    g.m_faYData.SetSize(static_cast<int>(cells));
  }
}

// One subset's values written at its cells (rounded to floats in the float array); an
// appended subset grows the array to hold it, a subset in place writes only the cells there.
void WriteSubset(BaseGrph& g, int subset, const std::vector<double>& values, bool append) {
  const int P = g.m_nPoints;
  const long long start = static_cast<long long>(subset) * P;
  const long long end = start + P;
  if (append && end > INT32_MAX) AfxThrowMemoryException();
  if (g.m_nDoubleYData) {
    if (append && g.m_daYData.GetSize() < end) g.m_daYData.SetSize(static_cast<int>(end));
    for (int p = 0; p < P; ++p) g.m_daYData.SetAt(static_cast<int>(start + p), values[static_cast<size_t>(p)]);
  } else {
    if (append && g.m_faYData.GetSize() < end) g.m_faYData.SetSize(static_cast<int>(end));
    for (int p = 0; p < P; ++p) g.m_faYData.SetAt(static_cast<int>(start + p), static_cast<float>(values[static_cast<size_t>(p)]));
  }
}

std::vector<double> ReadSubset(const BaseGrph& g, int subset) {
  std::vector<double> v(static_cast<size_t>(g.m_nPoints));
  for (int p = 0; p < g.m_nPoints; ++p) v[static_cast<size_t>(p)] = g.YValueAt(static_cast<long long>(subset) * g.m_nPoints + p);
  return v;
}

void SetLabel(BaseGrph& g, int subset, const std::string& label, bool exactSize) {
  const int size = g.m_szaSubsetLabels.GetSize();
  if (exactSize ? size != subset + 1 : size < subset + 1) g.m_szaSubsetLabels.SetSize(subset + 1);
  g.m_szaSubsetLabels.SetAt(subset, label.c_str());
}

// The statistics codes before any sort, each appended as subset S + k; answers how many.
int AppendStatistics(BaseGrph& g, int S) {
  const int P = g.m_nPoints;
  std::vector<char> excluded(static_cast<size_t>(S), 0);
  for (int i = 0; i < g.m_naAxisUnstackedSubsets[0].GetSize(); ++i) {
    const UINT s = g.m_naAxisUnstackedSubsets[0].GetAt(i);
    if (s < static_cast<UINT>(S)) excluded[s] = 1;
  }
  const int E = g.m_naAxisUnstackedSubsets[0].GetSize();
  const double nullValue = g.m_dNullDataValue;
  auto value = [&g, P](int s, int p) { return g.YValueAt(static_cast<long long>(s) * P + p); };
  int done = 0;
  for (int k = 0; k < g.m_naAutoStatSubsets.GetSize(); ++k) {
    const int code = static_cast<int>(g.m_naAutoStatSubsets.GetAt(k));
    if (code == 90 || code == 91) break;
    const std::vector<double> values =
        code >= 51 ? zu::engine::PerPointStatistic(code, S, P, excluded, static_cast<double>(S - E), nullValue, value)
                   : std::vector<double>(static_cast<size_t>(P),
                                         zu::engine::WholeDataStatistic(code, S, P, excluded, static_cast<double>(S - E) * P,
                                                                        nullValue, value));
    WriteSubset(g, S + k, values, true);
    SetLabel(g, S + k, Text(zu::engine::StatisticLabelId(code), 40), true);
    g.m_naAxisUnstackedSubsets[0].Add(static_cast<UINT>(S + k));
    g.m_naSubsetIndex.Add(static_cast<UINT>(S + k));
    ++done;
  }
  return done;
}

// Each of the first S subsets sorted in place, with its cumulative percentages appended from
// subset `first` on, drawn against a right axis of 0..103.
void SortWithCumulativePercentages(BaseGrph& g, int S, int first, bool ascending) {
  const int P = g.m_nPoints;
  for (int s = 0; s < S; ++s) {
    const std::vector<double> values = ReadSubset(g, s);
    const std::vector<int> order = zu::engine::SortOrder(values, ascending);
    std::vector<double> permuted(static_cast<size_t>(P));
    for (int p = 0; p < P; ++p) permuted[static_cast<size_t>(p)] = values[static_cast<size_t>(order[p])];
    WriteSubset(g, s, permuted, false);
    // Point labels follow every subset's sort, so they end in the last subset's order.
    if (g.m_szaPointLabels.GetSize() > 0) {
      std::vector<CString> labels(static_cast<size_t>(P));
      for (int p = 0; p < P; ++p) labels[static_cast<size_t>(p)] = g.m_szaPointLabels.GetAt(order[p]);
      for (int p = 0; p < P; ++p) g.m_szaPointLabels.SetAt(p, labels[static_cast<size_t>(p)]);
    }
    // The percentages of the values as stored (rounded to floats in the float array).
    WriteSubset(g, first + s, zu::engine::CumulativePercentages(ReadSubset(g, s)), true);
    SetLabel(g, first + s, "* " + std::string(static_cast<LPCSTR>(g.m_szaSubsetLabels.GetLabel(s))) + Text(62085, 25), false);
    g.m_naSubsetIndex.Add(static_cast<UINT>(first + s));
  }
  g.m_szRYAxisLabel[0] = Text(62086, 30).c_str();
  g.m_nRYAxisRangeControl[0] = 3;
  g.m_dRYAxisManualMin[0] = 0.0;
  g.m_dRYAxisManualMax[0] = 103.0;
  g.m_naMultiAxesSubsets.SetAt(0, g.m_naMultiAxesSubsets.GetAt(0) + static_cast<UINT>(S));
  g.m_nRYAxisComparisonSubsets[0] += S;
  g.m_nSubsets += S;
  g.m_szaSubsetLabels.SetCountOverride(g.m_nSubsets);
}

}  // namespace

void BaseGrph::ComputeStatisticsSubsets() {
  DropInvalidCodes(*this);
  const int count = m_naAutoStatSubsets.GetSize();
  if (count == 0 || !m_bPointXAxis) return;
  const int S = m_nSubsets;
  FitSubsetLabels(*this, S);
  CutYData(*this, static_cast<long long>(S) * m_nPoints);

  const int done = AppendStatistics(*this, S);
  // The subsets appended so far become comparison subsets of axis 0.
  m_nSubsets += done;
  m_naMultiAxesSubsets.SetAt(0, m_naMultiAxesSubsets.GetAt(0) + static_cast<UINT>(done));
  m_nComparisonSubsets[0] += done;
  m_szaSubsetLabels.SetCountOverride(m_nSubsets);
  // A sort ends the list: the cumulative subsets follow the statistics ones.
  if (done < count) SortWithCumulativePercentages(*this, S, S + done, m_naAutoStatSubsets.GetAt(done) == 90);
  m_naAutoStatSubsets.RemoveAll();
}
