// The rules of reinitializing the customs, one per step: which lists a graph draws and
// tables, how subsets are cut into pages, where a zoom puts its scroll bar, and the share of
// the plot height each shown axis or band gets.
#pragma once

#include <vector>

namespace zu::engine {

// The lists drawn and tabled, chosen from the set of settings in effect.
enum class SubsetList { kPage, kIndex, kRandom };
enum class PointList { kPage, kIndex, kRandom };
struct ListSettings {
  int scrollingSubsets = 0;
  bool randomSubsetsEmpty = true;
  int subsetsToTable = 0;
  int methodOfAxis0 = 0;
  bool useRandomPoints = false;
  bool randomPointsEmpty = true;
  int pointsToGraph = 0;
  int points = 0;
};
struct ListChoice {
  SubsetList graphed = SubsetList::kIndex;
  bool tableAll = false;  // the table lists every subset, else the graphed ones
  PointList points = PointList::kIndex;
};
ListChoice ChooseLists(const ListSettings& s);

// The first subset of every page position when subsets are paged: the subsets in the random
// list are passed over, and the pages hold the subsets outside it and outside axis 0's
// comparison and right-axis list. No pages when nothing is left to page through.
struct SubsetPages {
  bool paged = false;
  int pageSize = 0;
  int scrollMax = 0;
  std::vector<unsigned> starts;
};
SubsetPages BuildSubsetPages(int subsets, const std::vector<unsigned>& random, const std::vector<unsigned>& unstacked,
                             int pageSize);

// The position 1..30000 of a zoom's scroll bar from the zoom's offset into the free range
// (counted from the top when fromTop); 1 when the range is empty or the result not finite.
inline constexpr int kZoomBarRange = 30000;
int ZoomBarPosition(double offset, double range, bool fromTop);

// The axis proportions kept when each lies in 0.05..0.95 and they sum to 0.99..1.01, else
// equal shares of n parts.
std::vector<float> ValidProportions(const std::vector<float>& proportions, int n);

// The shares of the shown parts of the plot: the view axes (without bands) or the shown bands,
// from their proportions or, zoomed, from the zoom shares; a part of several not all shown
// gets its proportion over the shown ones' sum.
struct ShareInputs {
  std::vector<float> proportions;  // per axis, or per band with bands
  int axes = 1;
  int bands = 0;
  std::vector<unsigned> viewAxes;   // data axis of each view axis
  std::vector<unsigned> viewBands;  // band of each shown band
  std::vector<float> zoomShares;    // empty unless a zoom set them
};
std::vector<float> ViewShares(const ShareInputs& in);

}  // namespace zu::engine
