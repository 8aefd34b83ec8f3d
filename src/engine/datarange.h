// The computations of the scaling pass, one per step: the extent of the Y values, manual
// ranges, order and zero width, the logarithmic choice, powers of ten, the stacked subsets and
// sums, limit bands, padding and the day window of a date axis. An empty extent holds the
// markers 1e38 / -1e38, so that a step can tell that no value was seen.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace zu::engine {

inline constexpr double kNoMin = 1e38;
inline constexpr double kNoMax = -1e38;

struct Extent {
  double min = kNoMin;
  double max = kNoMax;
  bool Empty() const { return min >= 1e37 || max <= -1e37; }
  void Add(const Extent& e) {
    min = std::min(min, e.min);
    max = std::max(max, e.max);
  }
  void Add(double v) { Add(Extent{v, v}); }
  bool operator==(const Extent& o) const { return min == o.min && max == o.max; }
};

// The finite extremes of the cells by blocks of kCells counted from cell 0 of the array, null
// cells included and every zero read as +0: what the longest-text search needs to pass over
// blocks that cannot hold its cell. A block no scan reached holds +inf .. -inf.
struct CellBlocks {
  static constexpr long long kCells = 4096;
  std::vector<double> lo, hi;
  // Empty blocks for the cells 0 .. cells - 1.
  void Reset(long long cells);
  long long Count() const { return static_cast<long long>(lo.size()); }
};

// Extremes of n Y cells, skipping the null value and values that are not finite. The result
// is the one a cell-by-cell pass gives, to the sign of a zero. With blocks, y[0] is cell
// `first` of the array and the cells' finite extremes go into the blocks as well.
Extent ScanExtent(const float* y, long long n, double nullValue);
Extent ScanExtent(const double* y, long long n, double nullValue);
Extent ScanExtent(const float* y, long long n, double nullValue, long long first, CellBlocks& blocks);
Extent ScanExtent(const double* y, long long n, double nullValue, long long first, CellBlocks& blocks);

// Extremes of the X cells x[0 .. n-1] that count (not null, finite) beside a Y cell y[i]
// that counts, as a pass in cell order gives them.
Extent ScanPairedExtent(const float* x, const float* y, long long n, double nullX, double nullY);
Extent ScanPairedExtent(const double* x, const double* y, long long n, double nullX, double nullY);

// The ways a scan can run, for the tests that hold them against each other: kAuto picks the
// widest the processor has.
enum class ScanLanesKind { kAuto, kScalar, kSse2, kAvx2 };
bool ScanLanesAvailable(ScanLanesKind kind);
template <class T>
Extent ScanExtentWith(ScanLanesKind kind, const T* y, long long n, T null, long long first, CellBlocks* blocks);
template <class T>
Extent ScanPairedExtentWith(ScanLanesKind kind, const T* x, const T* y, long long n, T nullX, T nullY);

// A manual pair from outside: non-finite ends fall back to 0 and 100, and a pair that is not
// increasing is opened around itself.
Extent RepairManual(Extent manual);

// Range control 1 or 3 gives the minimum, 2 or 3 the maximum.
Extent ApplyRangeControl(Extent scanned, int control, Extent manual);

// The extent, or the fallback when no value was seen.
Extent OrWhenEmpty(Extent e, Extent fallback);

// Ends swapped when the maximum is below the minimum.
Extent Ordered(Extent e);

// A range of zero width opened by a tenth of its value (1 at zero) on each side.
Extent WidenedZero(Extent e);

// Scale type 2 is logarithmic, 0 when the decades spanned exceed three; both ends must be
// positive.
bool ChooseLog(int scaleType, double min, double max);

// Power of ten for a span: e > 0 divides by 10^e (spans above 99000), e < 0 multiplies
// (spans below 0.01, when allowed); 0 leaves the data alone.
int PowerForSpan(double span, bool smallAllowed);

// An accumulated power plus e, held within +-1,000,000 so that stored or preset powers of any
// size cannot overflow.
int AddPower(int power, int e);

// Padding of a linear scale by its range control (3: none, 2: the minimum only, 1: the
// maximum only). The pad is `percent` of `span`; zeroKept leaves a minimum of exactly 0.
Extent Padded(Extent e, int control, int percent, double span, bool zeroKept);
inline Extent Padded(Extent e, int control, int percent, bool zeroKept) {
  return Padded(e, control, percent, e.max - e.min, zeroKept);
}

// Which subsets take part in the stacked sums, and on which axis they lie.
struct StackedSubsets {
  int axis = 0;
  std::vector<char> member;  // one per subset
};
struct AxisCounts {
  std::vector<int> subsets;       // per axis: its subset count
  std::vector<int> methods;       // per axis: its plotting method
  std::vector<int> comparison;    // per axis: comparison subsets
  std::vector<int> ryComparison;  // per axis: comparison subsets on the right scale
};
// With two or more axes the first with a stacked method (4..7) is stacked; without one, the
// first axis's own subsets. The subsets in `unstacked` of the chosen axis never take part.
StackedSubsets ChooseStackedSubsets(const AxisCounts& axes, int subsets,
                                    const std::vector<std::vector<unsigned>>& unstacked);

// Sums per point of the member subsets: `sums` gets pos - neg per point; the result is 0 or
// the smallest negative sum .. the largest positive sum; `negative` tells whether a negative
// sum lowered it. Subsets are added in subset order, so the sums are the same bits whatever
// the layout of the cells.
template <class Value>
Extent SumStacked(const std::vector<char>& member, int points, double nullValue, Value value,
                  double* sums, bool* negative) {
  std::vector<double> pos(static_cast<size_t>(points), 0.0), neg(static_cast<size_t>(points), 0.0);
  for (size_t s = 0; s < member.size(); ++s) {
    if (!member[s]) continue;
    for (int p = 0; p < points; ++p) {
      const double v = value(static_cast<int>(s), p);
      if (v == nullValue || !std::isfinite(v)) continue;
      if (v >= 0.0)
        pos[static_cast<size_t>(p)] += v;
      else
        neg[static_cast<size_t>(p)] += v;
    }
  }
  Extent e{0.0, kNoMax};
  *negative = false;
  for (int p = 0; p < points; ++p) {
    sums[p] = pos[static_cast<size_t>(p)] - neg[static_cast<size_t>(p)];
    if (pos[static_cast<size_t>(p)] > e.max) e.max = pos[static_cast<size_t>(p)];
    if (neg[static_cast<size_t>(p)] < e.min) {
      e.min = neg[static_cast<size_t>(p)];
      *negative = true;
    }
  }
  return e;
}

// Limit bands around the Y range (bands: 1 upper, 2 lower, 3 both): a band far from the data
// is not shown, and a shown linear band selected by `bands` widens the range to hold it.
struct LimitBandRange {
  Extent y;
  bool lowerShown = true;
  bool upperShown = true;
};
LimitBandRange ApplyLimitBands(Extent y, bool log, int bands, double lower, double upper);

// Hour and minute of the time of day of a serial date, to the second.
struct DayTime {
  int hour = 0;
  int minute = 0;
};
DayTime DayTimeOf(double serial);

// The end of a date axis once the skipped part of every day (and the weekend, when the range
// holds a Sunday) is taken out.
double DateAxisEnd(double max, double days, double fractionSkipped, bool sunday);

}  // namespace zu::engine
