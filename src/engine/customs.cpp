// The rules of reinitializing the customs; see customs.h.
#include "engine/customs.h"

#include <cmath>
#include <set>

namespace zu::engine {

namespace {

// An entry of a list, 0 beyond its end (as the containers answer).
template <class T, class I>
double At(const std::vector<T>& v, I i) {
  // A negative index becomes a huge size_t and so also answers 0.
  return static_cast<size_t>(i) < v.size() ? static_cast<double>(v[static_cast<size_t>(i)]) : 0.0;
}

// Each part's value over the sum of the parts' values; equal shares when the sum is not
// positive.
template <class T>
std::vector<float> OverTheirSum(const std::vector<T>& values, const std::vector<unsigned>& parts) {
  // Proportions 0.2, 0.3 and 0.5 with parts 0 and 2 shown give 0.2 / 0.7 and 0.5 / 0.7, so the
  // shown parts fill the whole height.
  double sum = 0.0;
  for (unsigned p : parts) sum += At(values, p);
  std::vector<float> out;
  for (unsigned p : parts)
    out.push_back(sum > 0.0 ? static_cast<float>(At(values, p) / sum) : 1.0f / static_cast<float>(parts.size()));
  return out;
}

// Pads with 0 when the list is shorter than n.
std::vector<float> FirstOf(const std::vector<float>& values, size_t n) {
  std::vector<float> out;
  for (size_t k = 0; k < n; ++k) out.push_back(static_cast<float>(At(values, k)));
  return out;
}

}  // namespace

// Scrolling takes precedence over the random subset list, but random points take precedence over
// paging. Points are paged only when pointsToGraph is nonzero and differs from the total.
ListChoice ChooseLists(const ListSettings& s) {
  ListChoice c;
  const SubsetList listed = s.randomSubsetsEmpty ? SubsetList::kIndex : SubsetList::kRandom;
  c.graphed = s.scrollingSubsets >= 1 ? SubsetList::kPage : listed;
  // The histogram tables what it graphs.
  c.tableAll = s.subsetsToTable != 0 && s.methodOfAxis0 != 10;
  if (s.useRandomPoints)
    c.points = s.randomPointsEmpty ? PointList::kIndex : PointList::kRandom;
  else if (s.pointsToGraph != s.points && s.pointsToGraph != 0)
    c.points = PointList::kPage;
  else
    c.points = PointList::kIndex;
  return c;
}

SubsetPages BuildSubsetPages(int subsets, const std::vector<unsigned>& random, const std::vector<unsigned>& unstacked,
                             int pageSize) {
  SubsetPages out;
  // As a set, repeated entries count once in the subtraction below.
  const std::set<unsigned> inList(random.begin(), random.end());
  long long x = 0;
  // A subset in both lists is subtracted once, through the random list.
  for (unsigned s : unstacked)
    if (!inList.count(s)) ++x;
  const long long pages = static_cast<long long>(subsets) - static_cast<long long>(inList.size()) - x;
  if (pages < 1) return out;  // nothing is left to page through
  out.paged = true;
  const int p = static_cast<int>(pages);
  out.pageSize = p < pageSize ? p : pageSize;
  // Each position moves the window by one subset, and the last one still fills a page. Ten subsets
  // with 2 random and 9 unstacked leave 8; a page size of 3 gives 6 positions, starting at 0, 1,
  // 3, 4, 5 and 6.
  out.scrollMax = p - out.pageSize + 1;
  unsigned s = 0;
  for (int pos = 1; pos <= out.scrollMax; ++pos) {
    while (inList.count(s)) ++s;
    out.starts.push_back(s);
    ++s;
  }
  return out;
}

int ZoomBarPosition(double offset, double range, bool fromTop) {
  // Written negated so that a NaN range also answers 1.
  if (!(range > 0.0)) return 1;
  double pos = offset / range * kZoomBarRange;
  if (fromTop) pos = kZoomBarRange - pos;
  if (!std::isfinite(pos)) return 1;
  // Limits are applied before the cast, since converting an out-of-range double to int is
  // undefined. Offset 25 of 100 gives 7500, or 22500 from the top.
  if (pos < 1.0) return 1;
  if (pos > kZoomBarRange) return kZoomBarRange;
  return static_cast<int>(pos);
}

std::vector<float> ValidProportions(const std::vector<float>& proportions, int n) {
  if (!proportions.empty()) {
    bool valid = true;
    float sum = 0.0f;
    for (float f : proportions) {
      // Negated so that NaN fails too. A lone proportion of 1 also fails, but the fallback for n =
      // 1 is again 1.
      if (!(f >= 0.05f && f <= 0.95f)) valid = false;
      sum += f;
    }
    if (valid && sum >= 0.99f && sum <= 1.01f) return proportions;
  }
  return std::vector<float>(static_cast<size_t>(n > 0 ? n : 0), n > 0 ? 1.0f / static_cast<float>(n) : 0.0f);
}

// Zoom shares win over proportions and are returned unchanged unless bands exist and their count
// differs from the shown bands. Otherwise proportions are rescaled only when some axis or band is
// hidden.
std::vector<float> ViewShares(const ShareInputs& in) {
  const size_t shownBands = in.viewBands.size();
  if (!in.zoomShares.empty()) {
    if (in.bands > 0 && in.zoomShares.size() != shownBands) return OverTheirSum(in.zoomShares, in.viewBands);
    return in.zoomShares;
  }
  if (in.bands == 0) {
    if (static_cast<int>(in.viewAxes.size()) != in.axes) return OverTheirSum(in.proportions, in.viewAxes);
    return FirstOf(in.proportions, in.viewAxes.size());
  }
  if (static_cast<int>(shownBands) == in.bands) return FirstOf(in.proportions, shownBands);
  return OverTheirSum(in.proportions, in.viewBands);
}

}  // namespace zu::engine
