// The computations of the statistics subsets; see statistics.h.
#include "engine/statistics.h"

#include <algorithm>
#include <numeric>

namespace zu::engine {

bool ValidStatisticCode(unsigned c) { return (c >= 1 && c <= 9) || (c >= 51 && c <= 60) || c == 90 || c == 91; }

double StatisticValue(int code, const StatAccum& acc, double n, double nullValue) {
  // Codes 1..9 and 52..60 meet on the same cases: 1 and 52 both become 2, 9 and 60 both become 10;
  // only 51 reaches the sum.
  const int c = code > 50 ? code - 50 : code + 1;  // 1 sum, 2 min, 3 max, 4 mean, 5.. mean +- j s
  // With nothing added, min and max still hold their starting 1e38 and -1e38, which must not come
  // out as results.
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
    // The sample variance comes from the running sums, without a second pass: values 2 and 4 with
    // n = 3 give mean 2, (20 - 36 / 3) / 2 = 4 and s = 2.
    const double var = (acc.squares - acc.sum * acc.sum / n) / (n - 1.0);
    // Rounding can leave nearly equal values a tiny negative variance, whose root would be NaN.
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

unsigned StatisticLabelId(int code) {
  // 62087.. interleave per-point (odd) and whole-data (even) labels.
  if (code >= 51) return 62087 + 2 * static_cast<unsigned>(code - 51);
  return 62088 + 2 * static_cast<unsigned>(code - 1);
}

std::vector<int> SortOrder(const std::vector<double>& values, bool ascending) {
  std::vector<int> order(values.size());
  // Indices are sorted, not values, so the caller can reorder parallel data alike.
  std::iota(order.begin(), order.end(), 0);
  if (ascending)
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
  else
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] > values[b]; });
  return order;
}

std::vector<double> CumulativePercentages(const std::vector<double>& values) {
  double total = 0.0;
  for (double v : values) total += v;
  std::vector<double> out(values.size());
  double r = 0.0;
  for (size_t p = 0; p < values.size(); ++p) {
    // Values 3 and -1 give 150, then 100: negative values let the sum pass 100 midway.
    if (total != 0.0 && std::isfinite(total)) r = r + values[p] / total * 100.0;
    out[p] = r;
  }
  return out;
}

}  // namespace zu::engine
