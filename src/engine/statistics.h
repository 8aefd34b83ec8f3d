// The computations of the statistics subsets: which codes are valid, the value of a code
// from its accumulators, the per-point and whole-data statistics over the contributing
// subsets, and the sort with cumulative percentages.
#pragma once

#include <cmath>
#include <vector>

namespace zu::engine {

// 1..9 whole-data, 51..60 per-point, 90 and 91 the sorts.
bool ValidStatisticCode(unsigned code);

// Sum, sum of squares and extremes of the values that contributed.
struct StatAccum {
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

// The value of a code (whole-data codes 1..9 read as 51..60 less 50, with no sum). n counts
// the values, nulls included; with nothing contributed the value is the null value.
double StatisticValue(int code, const StatAccum& acc, double n, double nullValue);

// The string id of a code's subset label.
unsigned StatisticLabelId(int code);

// The value of a per-point code (51..60) at every point, over the subsets not excluded;
// n = the subsets less the excluded count.
template <class Value>
std::vector<double> PerPointStatistic(int code, int subsets, int points, const std::vector<char>& excluded, double n,
                                      double nullValue, Value value) {
  std::vector<double> out(static_cast<size_t>(points));
  for (int p = 0; p < points; ++p) {
    StatAccum acc;
    for (int s = 0; s < subsets; ++s) {
      if (excluded[static_cast<size_t>(s)]) continue;
      const double v = value(s, p);
      if (v == nullValue || !std::isfinite(v)) continue;
      acc.Add(v);
    }
    out[static_cast<size_t>(p)] = StatisticValue(code, acc, n, nullValue);
  }
  return out;
}

// The value of a whole-data code (1..9) over every point of the subsets not excluded;
// n = (the subsets less the excluded count) x the points.
template <class Value>
double WholeDataStatistic(int code, int subsets, int points, const std::vector<char>& excluded, double n,
                          double nullValue, Value value) {
  StatAccum acc;
  for (int s = 0; s < subsets; ++s) {
    if (excluded[static_cast<size_t>(s)]) continue;
    for (int p = 0; p < points; ++p) {
      const double v = value(s, p);
      if (v == nullValue || !std::isfinite(v)) continue;
      acc.Add(v);
    }
  }
  return StatisticValue(code, acc, n, nullValue);
}

// The order that sorts the values ascending (or descending), equal values keeping their
// order: the order that passes of adjacent swaps give.
std::vector<int> SortOrder(const std::vector<double>& values, bool ascending);

// The running sum of each value as a percentage of the total (all zero when the total is
// zero or not finite).
std::vector<double> CumulativePercentages(const std::vector<double>& values);

}  // namespace zu::engine
