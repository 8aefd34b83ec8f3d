// The steps of the scaling pass, each against a table of hand-computed cases.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/datarange.h"

namespace {

using zu::engine::Extent;
using zu::engine::kNoMax;
using zu::engine::kNoMin;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// A whole number that float holds exactly, so a null cell still equals it after a double array is
// narrowed to float.
constexpr double kNull = -99999.0;

// Same bits, so that a zero's sign counts.
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One cell at a time, as the scan is defined.
Extent Reference(const std::vector<double>& y, double null) {
  // Starts as the empty extent, which is also the result when no cell counts.
  Extent e;
  for (double v : y) {
    // A null value of NaN equals nothing, so in that case the finiteness test alone drops the NaN
    // cells.
    if (v == null || !std::isfinite(v)) continue;
    // The strict comparison keeps the first of two zeros: 0.0 is not less than -0.0 nor the
    // reverse, so a later zero of the other sign does not replace it.
    if (v < e.min) e.min = v;
    if (v > e.max) e.max = v;
  }
  return e;
}

TEST(DataRangeSteps, ScanExtentSkipsNullAndNonFiniteValues) {
  struct Case { const char* name; std::vector<double> y; double null; Extent want; };
  // The largest float rather than the largest double, so the cell stays finite when the table is
  // narrowed to float.
  const float big = FLT_MAX;
  const Case cases[] = {
      {"empty", {}, kNull, {kNoMin, kNoMax}},
      {"one point", {4.5}, kNull, {4.5, 4.5}},
      {"all null", {kNull, kNull, kNull}, kNull, {kNoMin, kNoMax}},
      {"NaN and infinities", {kNaN, 2, kInf, -kInf, -3}, kNull, {-3, 2}},
      {"null value zero", {0, 0, 5, 0, 7}, 0.0, {5, 7}},
      {"null value NaN skips only NaN", {kNaN, 1, 2}, kNaN, {1, 2}},
      {"equal values", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, kNull, {7, 7}},
      {"huge and denormal", {big, -big, 1e-40, -1e-45}, kNull, {-big, big}},
      {"first zero's sign kept", {-0.0, 1, 0.0, 2}, kNull, {-0.0, 2}},
      {"null not a float", {0.1, 3}, 0.1, {static_cast<float>(0.1), 3}},
  };
  for (const Case& c : cases) {
    // The same table drives both cell types. Narrowing rounds the cells but not the null value,
    // which stays a double; so the cell 0.1 becomes a float that no longer equals the null 0.1 and
    // counts as the minimum.
    std::vector<float> f(c.y.begin(), c.y.end());
    // The reference takes doubles, so it gets the rounded float cells widened again, not the
    // original table.
    std::vector<double> asFloat(f.begin(), f.end());
    const Extent fe = zu::engine::ScanExtent(f.data(), static_cast<long long>(f.size()), c.null);
    // Compared bit by bit, since an ordinary comparison would take 0.0 for the expected -0.0.
    EXPECT_TRUE(Same(fe.min, c.want.min) && Same(fe.max, c.want.max))
        << c.name << ": float " << fe.min << " .. " << fe.max;
    EXPECT_TRUE(fe == Reference(asFloat, c.null)) << c.name;
    // As doubles, cell and null are equal, so the scan would give 3 .. 3 and not the minimum the
    // table expects for floats.
    if (std::string(c.name) == "null not a float") continue;  // the double cell 0.1 is null
    const Extent de = zu::engine::ScanExtent(c.y.data(), static_cast<long long>(c.y.size()), c.null);
    EXPECT_TRUE(Same(de.min, c.want.min) && Same(de.max, c.want.max))
        << c.name << ": double " << de.min << " .. " << de.max;
  }
}

// Long runs with every kind of cell at every lane and tail position, against the reference.
TEST(DataRangeSteps, ScanExtentMatchesTheCellByCellPassOnLongRuns) {
  // A fixed seed repeats the same cells on each run, so the length and trial printed on a failure
  // are enough to find the case again.
  std::mt19937 rng(23);
  const double kinds[] = {kNull, kNaN, kInf, -kInf, 0.0, -0.0};
  // Lengths on both sides of 16 give runs with no tail, a tail of one cell and a run that is all
  // tail; 33 is two blocks of 16 and one cell over.
  for (int n : {1, 7, 15, 16, 17, 33, 1000}) {
    for (int trial = 0; trial < 40; ++trial) {
      std::vector<double> y(static_cast<size_t>(n));
      for (double& v : y) v = std::uniform_real_distribution<double>(-50, 50)(rng);
      if (trial % 3 == 0)
        for (double& v : y) v = std::fabs(v);  // a minimum of zero, of either sign
      // About a quarter of the cells are overwritten, and at least one. Positions may repeat. For
      // a length of 1 the single cell is always a special one, so the result is either empty or a
      // zero of known sign.
      for (int k = 0; k < n / 4 + 1; ++k) y[rng() % y.size()] = kinds[rng() % 6];
      const Extent want = Reference(y, kNull);
      const Extent de = zu::engine::ScanExtent(y.data(), n, kNull);
      // A fatal check ends the test at the first mismatch instead of repeating it for the
      // remaining trials.
      ASSERT_TRUE(Same(de.min, want.min) && Same(de.max, want.max)) << n << " " << trial;
      std::vector<float> f(y.begin(), y.end());
      // Rounding to float moves the extremes, so the float scan needs an expectation made from the
      // rounded cells.
      const Extent fwant = Reference(std::vector<double>(f.begin(), f.end()), kNull);
      const Extent fe = zu::engine::ScanExtent(f.data(), n, kNull);
      ASSERT_TRUE(Same(fe.min, fwant.min) && Same(fe.max, fwant.max)) << n << " " << trial;
    }
  }
}

// X cells beside Y cells, each way the paired scan runs, against a pass in cell order: an X
// cell counts when it and its Y cell do; the first counted zero gives a zero extreme its sign.
TEST(DataRangeSteps, PairedScanMatchesTheCellByCellPass) {
  std::mt19937 rng(29);
  const double kinds[] = {kNull, kNaN, kInf, -kInf, 0.0, -0.0};
  // Zero cells must give the empty extent; the other short lengths lie around multiples of 4.
  for (int n : {0, 1, 3, 4, 5, 9, 17, 1000}) {
    for (int trial = 0; trial < 30; ++trial) {
      std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
      for (double& v : x) v = std::uniform_real_distribution<double>(-50, 50)(rng);
      for (double& v : y) v = std::uniform_real_distribution<double>(-50, 50)(rng);
      if (trial % 3 == 0)
        for (double& v : x) v = std::fabs(v);  // a minimum of zero, of either sign
      // The test on n matters for the empty arrays: the count n / 4 + 1 is 1 even then, and the
      // modulo by a size of zero would be undefined.
      for (int k = 0; k < n / 4 + 1 && n > 0; ++k) {
        // X and Y positions are drawn separately, so an entry can be spoiled in X alone, in Y
        // alone or in both.
        x[rng() % x.size()] = kinds[rng() % 6];
        y[rng() % y.size()] = kinds[rng() % 6];
      }
      // Filled in cell order with the rule written out in full, so it does not depend on any of
      // the scan kinds under test.
      Extent want;
      for (size_t i = 0; i < x.size(); ++i)
        if (y[i] != kNull && std::isfinite(y[i]) && x[i] != kNull && std::isfinite(x[i])) want.Add(x[i]);
      std::vector<float> fx(x.begin(), x.end()), fy(y.begin(), y.end());
      for (auto kind : {zu::engine::ScanLanesKind::kScalar, zu::engine::ScanLanesKind::kSse2,
                        zu::engine::ScanLanesKind::kAvx2, zu::engine::ScanLanesKind::kAuto}) {
        // A kind this machine cannot run is passed over, so how many kinds are checked depends on
        // the processor.
        if (!zu::engine::ScanLanesAvailable(kind)) continue;
        const Extent d = zu::engine::ScanPairedExtentWith(kind, x.data(), y.data(), n, kNull, kNull);
        ASSERT_TRUE(Same(d.min, want.min) && Same(d.max, want.max))
            << n << " " << trial << " way " << static_cast<int>(kind) << ": " << d.min << " .. " << d.max;
        // The float cells are the double ones rounded, kNull among them.
        const Extent f = zu::engine::ScanPairedExtentWith(kind, fx.data(), fy.data(), n, static_cast<float>(kNull),
                                                          static_cast<float>(kNull));
        // When no pair counts, the marker for an empty extent is compared as a double, because
        // casting it to float need not keep its value.
        ASSERT_TRUE(Same(f.min, static_cast<float>(want.min)) || (want.min == kNoMin && f.min == kNoMin))
            << n << " " << trial << " float, way " << static_cast<int>(kind);
        ASSERT_TRUE(Same(f.max, static_cast<float>(want.max)) || (want.max == kNoMax && f.max == kNoMax))
            << n << " " << trial << " float, way " << static_cast<int>(kind);
      }
    }
  }
}

TEST(DataRangeSteps, ManualPairsAndRangeControls) {
  struct Case { Extent manual, repaired; };
  // A bad lower end becomes 0 and a bad upper end 100, each on its own. Then, unless the pair is
  // in order, a tenth of the gap is taken off the first end and added to the second: 10 and 0 give
  // 9 and 1, and 0 and -200 give -20 and -180. Such a pair is still reversed afterwards.
  const Case repairs[] = {
      {{0, 100}, {0, 100}},
      {{kNaN, kInf}, {0, 100}},
      {{5, 5}, {4.9, 5.1}},    // equal ends: opened by a tenth of 1
      {{10, 0}, {9, 1}},       // reversed: opened by a tenth of the gap
      {{-kInf, -200}, {-20, -180}},  // 0 .. -200, reversed: opened around itself
  };
  for (const Case& c : repairs) {
    const Extent r = zu::engine::RepairManual(c.manual);
    EXPECT_NEAR(r.min, c.repaired.min, 1e-12) << c.manual.min;
    EXPECT_NEAR(r.max, c.repaired.max, 1e-12) << c.manual.max;
  }
  struct Control { int control; Extent want; };
  // The data range is 2 .. 8 and the manual one -1 .. 9. Control 1 takes the manual minimum, 2 the
  // manual maximum and 3 both; the unlisted value 4 behaves like 0 and keeps the data range.
  const Control controls[] = {{0, {2, 8}}, {1, {-1, 8}}, {2, {2, 9}}, {3, {-1, 9}}, {4, {2, 8}}};
  for (const Control& c : controls)
    EXPECT_TRUE(zu::engine::ApplyRangeControl({2, 8}, c.control, {-1, 9}) == c.want) << c.control;
  EXPECT_TRUE(zu::engine::OrWhenEmpty({}, {0, 100}) == (Extent{0, 100}));
  EXPECT_TRUE(zu::engine::OrWhenEmpty({3, kNoMax}, {0, 100}) == (Extent{0, 100}));  // half empty
  EXPECT_TRUE(zu::engine::OrWhenEmpty({3, 4}, {0, 100}) == (Extent{3, 4}));
}

TEST(DataRangeSteps, OrderAndZeroWidth) {
  struct Case { Extent in, want; };
  // Equal ends are moved apart by a tenth of their size: 7 gives 7 - 0.7 and 7 + 0.7. Zero has no
  // tenth to use and opens by 1. The last row stays finite, since 1.1e308 is below the largest
  // double.
  const Case cases[] = {
      {{1, 2}, {1, 2}},
      {{2, 1}, {1, 2}},
      {{7, 7}, {6.3, 7.7}},
      {{0, 0}, {-1, 1}},
      {{-5, -5}, {-5.5, -4.5}},  // the pad is made positive
      {{1e308, 1e308}, {9e307, 1.1e308}},
  };
  for (const Case& c : cases) {
    // Ordering comes first, so the widening step sees a minimum that is not above the maximum.
    const Extent e = zu::engine::WidenedZero(zu::engine::Ordered(c.in));
    // The tolerance is relative because the values reach 1e308. It never shrinks to zero here, as
    // no expected end is zero.
    EXPECT_NEAR(e.min, c.want.min, std::fabs(c.want.min) * 1e-15) << c.in.min;
    EXPECT_NEAR(e.max, c.want.max, std::fabs(c.want.max) * 1e-15) << c.in.max;
  }
}

TEST(DataRangeSteps, LogarithmicChoice) {
  struct Case { int type; double min, max; bool log; };
  // Type 0 decides by decades: 5 has the logarithm 0.7, which counts as 0, and 50000 has 4.7,
  // which counts as 5, so the difference is 5 and above 3. For 500 it is exactly 3, which is not
  // enough. Type 2 asks for a logarithm and type 1 refuses it, but an end that is zero, negative
  // or NaN rules it out even for type 2.
  const Case cases[] = {
      {0, 5, 50000, true},   // 5 - 0 decades > 3
      {0, 5, 500, false},    // 3 - 0 = 3
      {2, 5, 6, true},
      {1, 1, 1e9, false},
      {2, 0, 10, false},     // zero end
      {2, -1, 10, false},    // negative end
      {0, 1e-300, 1e300, true},
      {2, kNaN, 10, false},
      {0, 4.9e-324, 1, true},  // a denormal end
  };
  for (const Case& c : cases) EXPECT_EQ(zu::engine::ChooseLog(c.type, c.min, c.max), c.log) << c.type << " " << c.min;
}

TEST(DataRangeSteps, PowersOfTen) {
  struct Case { double span; bool small; int e; };
  // The sign of the span does not matter, and a span between the limits keeps the power 0: 99000
  // and 0.01 do, 2.5e5 and 0.005 do not. Small spans get a negative power only if the flag allows
  // it. The logarithm of 0.005 is about -2.3 and gives -2.
  const Case cases[] = {
      {2.5e5, true, 5},   {99000, true, 0},     {-2.5e5, true, 5},  {0.005, true, -2},
      {0.005, false, 0},  {0.01, true, 0},      {0, true, 0},       {kNaN, true, 0},
      {kInf, true, 0},    {1e308, true, 308},   {4.9e-324, true, -307},  // factor 10^307 stays finite
  };
  for (const Case& c : cases) EXPECT_EQ(zu::engine::PowerForSpan(c.span, c.small), c.e) << c.span;
  struct Sum { int power, e, want; };
  // The sum is held within a million either way, and the extreme integers show that it must not
  // overflow before that limit applies: 999999 + 2 gives 1000000.
  const Sum sums[] = {{5, 3, 8}, {0, -2, -2}, {INT32_MAX, 5, 1000000}, {INT32_MIN, -5, -1000000}, {999999, 2, 1000000}};
  for (const Sum& s : sums) EXPECT_EQ(zu::engine::AddPower(s.power, s.e), s.want) << s.power;
}

TEST(DataRangeSteps, Padding) {
  struct Case { Extent in; int control, percent; bool zeroKept; Extent want; };
  // The pad is a percentage of the span: 5 percent of 12 - 3 is 0.45, giving 2.55 and 12.45.
  // Control 1 holds the minimum, 2 the maximum and 3 both. A padded end may not cross zero if it
  // had not before: 5 - 47.5 stops at 0, whereas -0.2 is already below and moves on to -0.81.
  const Case cases[] = {
      {{3, 12}, 0, 5, true, {2.55, 12.45}},
      {{0, 12}, 0, 5, true, {0, 12.6}},        // a minimum of 0 stays
      {{0, 12}, 0, 5, false, {-0.6, 12.6}},    // the bottom X axis pads below zero
      {{-0.2, 12}, 0, 5, true, {-0.81, 12.61}},
      {{-12, -0.2}, 0, 5, true, {-12.59, 0}},  // the maximum would cross zero
      {{5, 100}, 0, 50, true, {0, 147.5}},     // so would the minimum
      {{3, 12}, 1, 5, true, {3, 12.45}},
      {{3, 12}, 2, 5, true, {2.55, 12}},
      {{3, 12}, 3, 5, true, {3, 12}},
      {{3, 12}, 0, 0, true, {3, 12}},
      {{3, 12}, 0, -5, true, {3, 12}},         // a negative percentage pads nothing
      {{-1e308, 1e308}, 0, 5, true, {-1e308, 1e308}},  // an infinite pad is not applied
  };
  for (const Case& c : cases) {
    const Extent e = zu::engine::Padded(c.in, c.control, c.percent, c.zeroKept);
    // Relative for large ends and absolute below 1, so an expected value of 0 still has a usable
    // tolerance.
    EXPECT_NEAR(e.min, c.want.min, 1e-9 * std::max(1.0, std::fabs(c.want.min))) << c.in.min << " " << c.control;
    EXPECT_NEAR(e.max, c.want.max, 1e-9 * std::max(1.0, std::fabs(c.want.max))) << c.in.max << " " << c.control;
  }
  // A zero span with padding set pads by 1; the span may come from elsewhere (a date axis).
  EXPECT_TRUE(zu::engine::Padded({4, 4}, 0, 5, true) == (Extent{3, 5}));
  // Here the pad is 10 percent of the given span of 100, not of the range's own 10, so both ends
  // move by 10.
  EXPECT_TRUE(zu::engine::Padded({10, 20}, 0, 10, 100.0, false) == (Extent{0, 30}));
}

TEST(DataRangeSteps, StackedSubsets) {
  using zu::engine::AxisCounts;
  struct Case {
    const char* name;
    AxisCounts axes;
    int subsets;
    // One list for each axis, holding subset numbers counted over the whole graph, not within the
    // axis.
    std::vector<std::vector<unsigned>> unstacked;
    int axis;
    std::vector<char> member;
  };
  // Axes own consecutive subsets. With counts 2 and 3 the second axis has subsets 2, 3 and 4;
  // taking out the unstacked 4 leaves 2 and 3. When the first axis claims 4 of only 3 subsets, the
  // second would start at 4, beyond the end, and subset 0 stands in.
  const Case cases[] = {
      {"one axis: all", {{4}, {0}, {0}, {0}}, 4, {{}}, 0, {1, 1, 1, 1}},
      {"one axis less unstacked", {{4}, {0}, {1}, {0}}, 4, {{3}}, 0, {1, 1, 1, 0}},
      {"second axis stacked", {{2, 3}, {0, 5}, {0, 1}, {0, 0}}, 5, {{}, {4}}, 1, {0, 0, 1, 1, 0}},
      {"no stacked method: first axis's own", {{3, 2}, {0, 0}, {1, 0}, {0, 0}}, 5, {{2}, {}}, 0, {1, 1, 0, 0, 0}},
      {"beyond the last subset: subset 0", {{4, 2}, {0, 6}, {0, 0}, {0, 0}}, 3, {{}, {}}, 1, {1, 0, 0}},
      {"no subsets", {{0}, {4}, {0}, {0}}, 0, {{}}, 0, {}},
  };
  for (const Case& c : cases) {
    const zu::engine::StackedSubsets s = zu::engine::ChooseStackedSubsets(c.axes, c.subsets, c.unstacked);
    EXPECT_EQ(s.axis, c.axis) << c.name;
    EXPECT_EQ(s.member, c.member) << c.name;
  }
}

TEST(DataRangeSteps, StackedSums) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> subsets;  // subset by subset
    std::vector<char> member;
    std::vector<double> sums;
    Extent want;
    bool negative;
  };
  // The sums add magnitudes: 1 and -3 give 4, -2 and 4 give 6. With a negative cell present the
  // range is -3 .. 4 and does not reach the sum of 6; without one it runs from 0 to the largest
  // sum. Having no points leaves the maximum at its empty marker.
  const Case cases[] = {
      {"positive", {{1, 2}, {3, 4}}, {1, 1}, {4, 6}, {0, 6}, false},
      {"mixed signs", {{1, -2}, {-3, 4}}, {1, 1}, {4, 6}, {-3, 4}, true},
      {"non-member left out", {{1, 2}, {100, 100}}, {1, 0}, {1, 2}, {0, 2}, false},
      {"null and NaN skipped", {{kNull, kNaN}, {2, kInf}}, {1, 1}, {2, 0}, {0, 2}, false},
      {"no points", {{}, {}}, {1, 1}, {}, {0, kNoMax}, false},
  };
  for (const Case& c : cases) {
    const int points = static_cast<int>(c.subsets[0].size());
    // Filled with -1 so that an entry the call fails to write shows up. A point whose cells are
    // all skipped must still come out as 0.
    std::vector<double> sums(static_cast<size_t>(points), -1.0);
    bool negative = false;
    const Extent e = zu::engine::SumStacked(
        c.member, points, kNull, [&](int s, int p) { return c.subsets[static_cast<size_t>(s)][static_cast<size_t>(p)]; },
        sums.data(), &negative);
    EXPECT_TRUE(e == c.want) << c.name << ": " << e.min << " .. " << e.max;
    EXPECT_EQ(sums, c.sums) << c.name;
    EXPECT_EQ(negative, c.negative) << c.name;
  }
}

TEST(DataRangeSteps, LimitBands) {
  struct Case { Extent y; bool log; int bands; double lower, upper; Extent want; bool lowerShown, upperShown; };
  // Band value 1 uses the upper limit, 2 the lower, 3 both. Limits -1 and 12 on 0 .. 10 put the
  // ends at -3 and 14, each 2 beyond its limit. On a logarithmic axis the range holds exponents
  // but the limits are plain values: 0 .. 2 means 1 .. 100, so 20 lies inside and 0.5 below.
  const Case cases[] = {
      {{0, 10}, false, 0, -100, 100, {0, 10}, true, true},        // no bands
      {{0, 10}, false, 3, -1, 12, {-3, 14}, true, true},          // both widen the range
      {{0, 10}, false, 1, -1, 12, {0, 14}, true, true},           // upper only
      {{0, 10}, false, 2, -1, 12, {-3, 10}, true, true},          // lower only
      {{0, 10}, false, 3, -10, 100, {0, 10}, false, false},       // far from the data
      {{0, 2}, true, 3, 0.1, 1000, {0, 2}, false, false},         // log: within the range
      {{0, 2}, true, 3, 0.5, 20, {0, 2}, false, true},            // log: a limit below the minimum
      {{0, 2}, true, 3, 2, 50, {0, 2}, true, true},               // log: limits inside: shown, never widened
  };
  for (const Case& c : cases) {
    const zu::engine::LimitBandRange r = zu::engine::ApplyLimitBands(c.y, c.log, c.bands, c.lower, c.upper);
    EXPECT_NEAR(r.y.min, c.want.min, 1e-12) << c.bands << " " << c.lower;
    EXPECT_NEAR(r.y.max, c.want.max, 1e-12) << c.bands << " " << c.upper;
    EXPECT_EQ(r.lowerShown, c.lowerShown) << c.bands << " " << c.lower;
    EXPECT_EQ(r.upperShown, c.upperShown) << c.bands << " " << c.upper;
  }
}

TEST(DataRangeSteps, DayTimesAndDateAxisEnd) {
  struct Case { double t; int hour, minute; };
  // The fraction of the day counts, measured upward from the whole day below: -0.25 is three
  // quarters into the day before, hence 18:00. Minutes are cut off, not rounded, so 0.999999 stays
  // at 23:59 and never becomes hour 24.
  const Case cases[] = {{0.0, 0, 0}, {0.375, 9, 0}, {35000.75, 18, 0}, {0.999999, 23, 59}, {-0.25, 18, 0}, {kNaN, 0, 0}};
  for (const Case& c : cases) {
    const zu::engine::DayTime d = zu::engine::DayTimeOf(c.t);
    EXPECT_EQ(d.hour, c.hour) << c.t;
    EXPECT_EQ(d.minute, c.minute) << c.t;
  }
  // From the end 110, half of 10 days is taken off, giving 105. With the weekend left out it is
  // half of 12 days, giving 104.
  EXPECT_DOUBLE_EQ(zu::engine::DateAxisEnd(110, 10, 0.5, false), 105);
  EXPECT_DOUBLE_EQ(zu::engine::DateAxisEnd(110, 10, 0.5, true), 104);  // the weekend's two days out
}

}  // namespace
