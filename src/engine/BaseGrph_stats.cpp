// Statistics subsets: per-point and whole-data statistics appended as comparison subsets of
// axis 0, or each subset sorted with its cumulative percentages on the right Y axis.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "resources/resources.h"

namespace {

bool ValidCode(UINT c) { return (c >= 1 && c <= 9) || (c >= 51 && c <= 60) || c == 90 || c == 91; }

std::string Text(UINT id, size_t limit) {
  std::string t = zu::resources::Text(id);
  if (t.size() > limit) t.resize(limit);
  return t;
}

struct Accum {
  double sum = 0.0, squares = 0.0, min = 1e38, max = -1e38;
  long long contributed = 0;
  void Add(double v) {
    sum += v;
    squares += v * v;
    if (min > v) min = v;
    if (!(max >= v)) max = v;
    ++contributed;
  }
};

// The value of a statistics code (whole-data codes 1..9 read as 51..60 less 50, with no sum).
// n counts values, nulls included; with nothing contributed the value is the null value.
double StatValue(int code, const Accum& acc, double n, double nullValue) {
  const int c = code > 50 ? code - 50 : code + 1;  // 1 sum, 2 min, 3 max, 4 mean, 5.. mean +- j s
  if (acc.contributed == 0) return nullValue;
  switch (c) {
    case 1: return acc.sum;
    case 2: return acc.min;
    case 3: return acc.max;
    default: break;
  }
  if (!(n > 0.0)) return nullValue;
  const double mean = acc.sum / n;
  if (c == 4) return mean;
  double s = 0.0;
  if (n > 1.0) {
    const double var = (acc.squares - acc.sum * acc.sum / n) / (n - 1.0);
    s = var > 0.0 ? std::sqrt(var) : 0.0;
  }
  switch (c) {
    case 5: return mean + s;
    case 6: return mean + 2.0 * s;
    case 7: return mean + 3.0 * s;
    case 8: return mean - s;
    case 9: return mean - 2.0 * s;
    case 10: return mean - 3.0 * s;
    default: return nullValue;
  }
}

UINT LabelId(int code) {
  // 62087.. interleave per-point (odd) and whole-data (even) labels.
  if (code >= 51) return 62087 + 2 * static_cast<UINT>(code - 51);
  return 62088 + 2 * static_cast<UINT>(code - 1);
}

}  // namespace

void BaseGrph::ComputeStatisticsSubsets() {
  for (int i = 0; i < m_naAutoStatSubsets.GetSize();) {
    if (!ValidCode(m_naAutoStatSubsets.GetAt(i))) {
      m_naAutoStatSubsets.RemoveAt(i);
      EngineDebug(ZUDBG_AUTOSTATSUBSET);
    } else {
      ++i;
    }
  }
  const int count = m_naAutoStatSubsets.GetSize();
  if (count == 0 || !m_bPointXAxis) return;

  const int S = m_nSubsets;
  const int P = m_nPoints;
  if (m_szaSubsetLabels.GetSize() >= S) {
    m_szaSubsetLabels.SetSize(S);
  } else {
    const int have = m_szaSubsetLabels.GetSize();
    m_szaSubsetLabels.SetSize(S);
    for (int i = have; i < S; ++i)
      m_szaSubsetLabels.SetAt(i, ("Subset " + std::to_string(i + 1)).c_str());
  }
  m_szaSubsetLabels.SetCountOverride(S);
  m_szaSubsetLabels.SetPrefix("Subset ");

  const long long cellsAtStart = static_cast<long long>(S) * P;
  // Appended subsets go after the S x P cells in subset order; the array is sized to them.
  auto appendSubset = [&](int subset, const std::vector<double>& values) {
    const long long start = static_cast<long long>(subset) * P;
    const long long end = start + P;
    if (end > INT32_MAX) AfxThrowMemoryException();
    if (m_nDoubleYData) {
      if (m_daYData.GetSize() < end) m_daYData.SetSize(static_cast<int>(end));
      for (int p = 0; p < P; ++p) m_daYData.SetAt(static_cast<int>(start + p), values[static_cast<size_t>(p)]);
    } else {
      if (m_faYData.GetSize() < end) m_faYData.SetSize(static_cast<int>(end));
      for (int p = 0; p < P; ++p)
        m_faYData.SetAt(static_cast<int>(start + p), static_cast<float>(values[static_cast<size_t>(p)]));
    }
  };
  if (m_nDoubleYData) {
    if (m_daYData.GetSize() > cellsAtStart) m_daYData.SetSize(static_cast<int>(cellsAtStart));
  } else if (m_faYData.GetSize() > cellsAtStart) {
    m_faYData.SetSize(static_cast<int>(cellsAtStart));
  }

  std::vector<char> excluded(static_cast<size_t>(S), 0);
  for (int i = 0; i < m_naAxisUnstackedSubsets[0].GetSize(); ++i) {
    const UINT s = m_naAxisUnstackedSubsets[0].GetAt(i);
    if (s < static_cast<UINT>(S)) excluded[s] = 1;
  }
  const int E = m_naAxisUnstackedSubsets[0].GetSize();
  const double nPerPoint = static_cast<double>(S - E);
  const double nWhole = static_cast<double>(S - E) * P;
  const double nullValue = m_dNullDataValue;
  auto cell = [&](int s, int p) { return static_cast<long long>(s) * P + p; };

  std::vector<double> values(static_cast<size_t>(P));
  int done = 0;
  for (int k = 0; k < count; ++k) {
    const int code = static_cast<int>(m_naAutoStatSubsets.GetAt(k));
    if (code == 90 || code == 91) break;
    if (code >= 51) {
      for (int p = 0; p < P; ++p) {
        Accum acc;
        for (int s = 0; s < S; ++s) {
          if (excluded[static_cast<size_t>(s)]) continue;
          const double v = YValueAt(cell(s, p));
          if (v == nullValue || !std::isfinite(v)) continue;
          acc.Add(v);
        }
        values[static_cast<size_t>(p)] = StatValue(code, acc, nPerPoint, nullValue);
      }
    } else {
      Accum acc;
      for (int s = 0; s < S; ++s) {
        if (excluded[static_cast<size_t>(s)]) continue;
        for (int p = 0; p < P; ++p) {
          const double v = YValueAt(cell(s, p));
          if (v == nullValue || !std::isfinite(v)) continue;
          acc.Add(v);
        }
      }
      std::fill(values.begin(), values.end(), StatValue(code, acc, nWhole, nullValue));
    }
    appendSubset(S + k, values);
    if (m_szaSubsetLabels.GetSize() != S + k + 1) m_szaSubsetLabels.SetSize(S + k + 1);
    m_szaSubsetLabels.SetAt(S + k, Text(LabelId(code), 40).c_str());
    m_naAxisUnstackedSubsets[0].Add(static_cast<UINT>(S + k));
    m_naSubsetIndex.Add(static_cast<UINT>(S + k));
    ++done;
  }

  // The subsets appended so far become comparison subsets of axis 0.
  m_nSubsets += done;
  m_naMultiAxesSubsets.SetAt(0, m_naMultiAxesSubsets.GetAt(0) + static_cast<UINT>(done));
  m_nComparisonSubsets[0] += done;
  m_szaSubsetLabels.SetCountOverride(m_nSubsets);

  if (done < count) {
    const bool ascending = m_naAutoStatSubsets.GetAt(done) == 90;
    const int first = S + done;  // the cumulative subsets follow the statistics ones
    std::vector<double> sorted(static_cast<size_t>(P));
    std::vector<int> order(static_cast<size_t>(P));
    for (int s = 0; s < S; ++s) {
      for (int p = 0; p < P; ++p) sorted[static_cast<size_t>(p)] = YValueAt(cell(s, p));
      std::iota(order.begin(), order.end(), 0);
      // A stable sort gives the order the adjacent-swap passes give.
      if (ascending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sorted[a] < sorted[b]; });
      else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sorted[a] > sorted[b]; });
      std::vector<double> permuted(static_cast<size_t>(P));
      for (int p = 0; p < P; ++p) permuted[static_cast<size_t>(p)] = sorted[static_cast<size_t>(order[p])];
      for (int p = 0; p < P; ++p) {
        const int c = static_cast<int>(cell(s, p));
        if (m_nDoubleYData)
          m_daYData.SetAt(c, permuted[static_cast<size_t>(p)]);
        else
          m_faYData.SetAt(c, static_cast<float>(permuted[static_cast<size_t>(p)]));
      }
      // Point labels follow every subset's sort, so they end in the last subset's order.
      if (m_szaPointLabels.GetSize() > 0) {
        std::vector<CString> labels(static_cast<size_t>(P));
        for (int p = 0; p < P; ++p) labels[static_cast<size_t>(p)] = m_szaPointLabels.GetAt(order[p]);
        for (int p = 0; p < P; ++p) m_szaPointLabels.SetAt(p, labels[static_cast<size_t>(p)]);
      }
      double total = 0.0;
      for (int p = 0; p < P; ++p) total += YValueAt(cell(s, p));
      double r = 0.0;
      for (int p = 0; p < P; ++p) {
        if (total != 0.0 && std::isfinite(total)) r = r + YValueAt(cell(s, p)) / total * 100.0;
        values[static_cast<size_t>(p)] = r;
      }
      appendSubset(first + s, values);
      const std::string label = "* " + std::string(static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(s))) + Text(62085, 25);
      if (m_szaSubsetLabels.GetSize() < first + s + 1) m_szaSubsetLabels.SetSize(first + s + 1);
      m_szaSubsetLabels.SetAt(first + s, label.c_str());
      m_naSubsetIndex.Add(static_cast<UINT>(first + s));
    }
    m_szRYAxisLabel[0] = Text(62086, 30).c_str();
    m_nRYAxisRangeControl[0] = 3;
    m_dRYAxisManualMin[0] = 0.0;
    m_dRYAxisManualMax[0] = 103.0;
    m_naMultiAxesSubsets.SetAt(0, m_naMultiAxesSubsets.GetAt(0) + static_cast<UINT>(S));
    m_nRYAxisComparisonSubsets[0] += S;
    m_nSubsets += S;
    m_szaSubsetLabels.SetCountOverride(m_nSubsets);
  }
  m_naAutoStatSubsets.RemoveAll();
}
