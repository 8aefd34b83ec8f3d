// BaseGrph data ranges: the scaling pass of reinitialization (scan, stacked sums, given
// ranges, powers of ten, logarithmic choice, limit bands, padding, write-back), the view
// ranges of an image build and the histogram.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "chartbase/valuetext.h"
#include "engine/BaseGrph.h"
#include "engine/datarange.h"
#include "engine/enginedate.h"

using zu::engine::Extent;

namespace {

// A fingerprint of the data arrays, eight bytes at a time.
unsigned long long Fnv(const void* data, size_t bytes, unsigned long long h) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    unsigned long long w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 1099511628211ull;
    h ^= h >> 29;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h ^ bytes;
}

unsigned long long DataStamp(const BaseGrph& g) {
  unsigned long long h = 1469598103934665603ull;
  h = Fnv(g.m_faXData.GetData(), sizeof(float) * static_cast<size_t>(g.m_faXData.GetSize()), h);
  h = Fnv(g.m_faYData.GetData(), sizeof(float) * static_cast<size_t>(g.m_faYData.GetSize()), h);
  h = Fnv(g.m_daXData.GetData(), sizeof(double) * static_cast<size_t>(g.m_daXData.GetSize()), h);
  h = Fnv(g.m_daYData.GetData(), sizeof(double) * static_cast<size_t>(g.m_daYData.GetSize()), h);
  return h;
}

void RepairManual(double& min, double& max) {
  const Extent e = zu::engine::RepairManual({min, max});
  min = e.min;
  max = e.max;
}

// What the pass reads of the object once, before the first axis.
struct PassSetup {
  int axes = 1;
  int last = 0;
  bool pointX = false;
  bool txUsed = false;
  bool readZ = false;
  bool stacking = false;
  bool autoPowers = false;
};

// The X-direction extremes, gathered while the Y axes are scanned.
struct XExtents {
  Extent x, tx;
  float zMin = 1e38f, zMax = -1e38f;
};

// The ranges of one Y axis as the steps hand them on.
struct AxisRanges {
  Extent y, ry, stacked;
  bool ryUsed = false;
  bool stackThis = false;
  // The finite extremes of every stored Y cell, when the scan read each of them once and the
  // data is as scanned: the longest-value search then needs no pass of its own.
  zu::engine::CellBlocks cells;
  bool cellsScanned = false;
};

// Stored or preset powers come in as any int and are brought into range; a preset applies
// when the host set one or replaced the data since the last pass (data this pass divided
// already keeps its accumulated power). Answers whether any preset is set.
bool ApplyPresetPowers(BaseGrph& g, int axes) {
  bool anyPreset = g.m_nXAxisPresetPower != 0 || g.m_nTXAxisPresetPower != 0;
  for (int a = 0; a < axes; ++a) anyPreset = anyPreset || g.m_nYAxisPresetPower[a] != 0 || g.m_nRYAxisPresetPower[a] != 0;
  // The fingerprint costs a pass over the data; only presets need it.
  const bool dataReplaced = anyPreset && DataStamp(g) != g.m_nScaledDataStamp;
  auto applyPreset = [&](int slot, int preset, int& power) {
    if (preset != 0 && (dataReplaced || preset != g.m_nPresetSeen[slot])) power = zu::engine::AddPower(0, preset);
    g.m_nPresetSeen[slot] = preset;
  };
  g.m_nXAxisScalePower = zu::engine::AddPower(g.m_nXAxisScalePower, 0);
  g.m_nTXAxisScalePower = zu::engine::AddPower(g.m_nTXAxisScalePower, 0);
  for (int a = 0; a < kMaxAxes; ++a) {
    g.m_nYAxisScalePower[a] = zu::engine::AddPower(g.m_nYAxisScalePower[a], 0);
    g.m_nRYAxisScalePower[a] = zu::engine::AddPower(g.m_nRYAxisScalePower[a], 0);
  }
  applyPreset(0, g.m_nXAxisPresetPower, g.m_nXAxisScalePower);
  applyPreset(1, g.m_nTXAxisPresetPower, g.m_nTXAxisScalePower);
  for (int a = 0; a < axes; ++a) {
    applyPreset(2 + a, g.m_nYAxisPresetPower[a], g.m_nYAxisScalePower[a]);
    applyPreset(2 + kMaxAxes + a, g.m_nRYAxisPresetPower[a], g.m_nRYAxisScalePower[a]);
  }
  return anyPreset;
}

// Limit values are converted from the host's copy, never from an earlier conversion.
void KeepLimitSources(BaseGrph& g) {
  if (!g.m_bLimitSourceKept || g.m_dUpperLimit != g.m_dUpperLimitConverted) g.m_dUpperLimitSource = g.m_dUpperLimit;
  if (!g.m_bLimitSourceKept || g.m_dLowerLimit != g.m_dLowerLimitConverted) g.m_dLowerLimitSource = g.m_dLowerLimit;
  g.m_bLimitSourceKept = 1;
}

// The stacked axis and its subsets, chosen from the plotting methods of the set in effect;
// the sums buffer is made afresh.
zu::engine::StackedSubsets PrepareStacking(BaseGrph& g, const PassSetup& s) {
  g.m_nStackedAxis = 0;
  g.m_bStackedNegative = 0;
  delete[] g.m_pStackedSums;
  g.m_pStackedSums = nullptr;
  zu::engine::StackedSubsets out;
  out.member.assign(static_cast<size_t>(std::max(0, g.m_nSubsets)), 0);
  if (!s.stacking) return out;
  g.m_pStackedSums = new double[static_cast<size_t>(g.m_nPoints)]();
  const int* methods = g.m_nUseCustomSettings ? g.m_nCustomPlottingMethod : g.m_nPlottingMethod;
  zu::engine::AxisCounts counts;
  std::vector<std::vector<unsigned>> unstacked(static_cast<size_t>(s.axes));
  for (int a = 0; a < s.axes; ++a) {
    counts.subsets.push_back(static_cast<int>(g.m_naMultiAxesSubsets.GetAt(a)));
    counts.methods.push_back(methods[a]);
    counts.comparison.push_back(g.m_nComparisonSubsets[a]);
    counts.ryComparison.push_back(g.m_nRYAxisComparisonSubsets[a]);
    for (int i = 0; i < g.m_naAxisUnstackedSubsets[a].GetSize(); ++i)
      unstacked[static_cast<size_t>(a)].push_back(g.m_naAxisUnstackedSubsets[a].GetAt(i));
  }
  out = zu::engine::ChooseStackedSubsets(counts, g.m_nSubsets, unstacked);
  g.m_nStackedAxis = out.axis;
  return out;
}

// The Y extremes of one subset laid out as one run of cells, read straight from the array
// (their finite extremes into `cells` too, when given); cells beyond the array read as 0.
Extent ScanSubsetRun(const BaseGrph& g, int s, zu::engine::CellBlocks* cells) {
  const long long base = static_cast<long long>(s) * g.m_nPoints;
  const long long size = g.m_nDoubleYData ? g.m_daYData.GetSize() : g.m_faYData.GetSize();
  const long long n = std::min(base + g.m_nPoints, size) - base;
  Extent e;
  if (n > 0 && cells)
    e = g.m_nDoubleYData ? zu::engine::ScanExtent(g.m_daYData.GetData() + base, n, g.m_dNullDataValue, base, *cells)
                         : zu::engine::ScanExtent(g.m_faYData.GetData() + base, n, g.m_dNullDataValue, base, *cells);
  else if (n > 0)
    e = g.m_nDoubleYData ? zu::engine::ScanExtent(g.m_daYData.GetData() + base, n, g.m_dNullDataValue)
                         : zu::engine::ScanExtent(g.m_faYData.GetData() + base, n, g.m_dNullDataValue);
  if (base + g.m_nPoints > size && g.m_dNullDataValue != 0.0) e.Add(0.0);
  return e;
}

// The front of a subset laid out as one run whose Y and X cells are all in their arrays, both
// of one type, read straight from them; answers the number of points read.
int ScanPairedFront(const BaseGrph& g, int s, Extent& ey, Extent& ex) {
  if (g.m_nDoubleXData != g.m_nDoubleYData) return 0;
  const long long base = static_cast<long long>(s) * g.m_nPoints;
  const long long ySize = g.m_nDoubleYData ? g.m_daYData.GetSize() : g.m_faYData.GetSize();
  const long long xSize = g.m_nDoubleXData ? g.m_daXData.GetSize() : g.m_faXData.GetSize();
  const long long n = std::min({static_cast<long long>(g.m_nPoints), ySize - base, xSize - base});
  if (n <= 0) return 0;
  const double nullY = g.m_dNullDataValue, nullX = g.m_dNullDataValueX;
  auto scan = [&](const auto* x, const auto* y) {
    ey = zu::engine::ScanExtent(y, n, nullY);
    ex.Add(zu::engine::ScanPairedExtent(x, y, n, nullX, nullY));
  };
  if (g.m_nDoubleYData)
    scan(g.m_daXData.GetData() + base, g.m_daYData.GetData() + base);
  else
    scan(g.m_faXData.GetData() + base, g.m_faYData.GetData() + base);
  return static_cast<int>(n);
}

// The Y extremes of one subset cell by cell; with X data also the X (or top X) extremes of
// the cells whose Y counts, and on axis 0 the contour Z extremes.
Extent ScanSubsetCells(const BaseGrph& g, const PassSetup& setup, int a, int s, XExtents& xs) {
  const double nullY = g.m_dNullDataValue;
  const double nullX = g.m_dNullDataValueX;
  const bool top = !setup.pointX && g.m_naTXAxisSubsets.Contains(static_cast<UINT>(s));
  Extent e;
  int from = 0;
  if (g.m_nDataOrder == 1 && !setup.pointX && !(setup.readZ && a == 0))
    from = ScanPairedFront(g, s, e, top ? xs.tx : xs.x);
  for (int p = from; p < g.m_nPoints; ++p) {
    const long long c = g.CellIndex(s, p);
    const double y = g.YValueAt(c);
    if (y == nullY || !std::isfinite(y)) continue;
    e.Add(y);
    if (setup.pointX) continue;
    const double x = g.XValueAt(c);
    if (x == nullX || !std::isfinite(x)) continue;
    (top ? xs.tx : xs.x).Add(x);
    if (setup.readZ && a == 0 && c >= 0 && c <= INT32_MAX) {
      const float z = g.m_faZData.GetAt(static_cast<int>(c));
      if (static_cast<double>(z) == nullY || !std::isfinite(z)) continue;
      xs.zMin = std::min(xs.zMin, z);
      xs.zMax = std::max(xs.zMax, z);
    }
  }
  return e;
}

// Whether the list holds every subset exactly once.
bool EverySubsetOnce(const NCUIntArray& work, int subsets) {
  if (work.GetSize() != subsets) return false;
  std::vector<char> seen(static_cast<size_t>(subsets), 0);
  for (int i = 0; i < work.GetSize(); ++i) {
    const UINT s = work.GetAt(i);
    if (s >= static_cast<UINT>(subsets) || seen[s]) return false;
    seen[s] = 1;
  }
  return true;
}

// The scanned Y extremes of axis a, left and right scale apart. Runs that read every stored
// cell of a Graph once keep the cells' extremes for the longest-value search.
void ScanAxis(const BaseGrph& g, const PassSetup& setup, int a, AxisRanges& r, XExtents& xs) {
  const NCUIntArray& work = g.m_naAxisSubsetsWork[a];
  const bool runs = setup.pointX && g.m_nDataOrder == 1;
  r.cellsScanned = runs && a == 0 && g.m_nObjectType == kObjectGraph && EverySubsetOnce(work, g.m_nSubsets);
  if (r.cellsScanned) {
    const long long size = g.m_nDoubleYData ? g.m_daYData.GetSize() : g.m_faYData.GetSize();
    r.cells.Reset(std::min(zu::chartbase::CellCount(g.m_nSubsets, g.m_nPoints), size));
  }
  for (int i = 0; i < work.GetSize(); ++i) {
    const int s = static_cast<int>(work.GetAt(i));
    const Extent e =
        runs ? ScanSubsetRun(g, s, r.cellsScanned ? &r.cells : nullptr) : ScanSubsetCells(g, setup, a, s, xs);
    (g.m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s)) ? r.ry : r.y).Add(e);
  }
}

// Half the X step of the first subset's first two points (1 when not positive).
void SetXHalfStep(BaseGrph& g) {
  const double x0 = g.XValueAt(0);
  const double x1 = g.XValueAt(g.m_nDataOrder ? 1 : g.m_nSubsets);
  g.m_dXHalfStep = (x1 - x0) / 2.0;
  if (!(g.m_dXHalfStep > 0.0) || !std::isfinite(g.m_dXHalfStep)) g.m_dXHalfStep = 1.0;
}

Extent SumStackedSubsets(BaseGrph& g, const std::vector<char>& member) {
  bool negative = false;
  const Extent e = zu::engine::SumStacked(
      member, g.m_nPoints, g.m_dNullDataValue, [&g](int s, int p) { return g.YValueAt(g.CellIndex(s, p)); },
      g.m_pStackedSums, &negative);
  if (negative) g.m_bStackedNegative = 1;
  return e;
}

// Given ends replace scanned ones; the stacked ends follow the Y control when the stacked
// settings are non-zero.
void ApplyGivenYRanges(const BaseGrph& g, int a, AxisRanges& r) {
  const int yc = g.m_nYAxisRangeControl[a];
  r.y = zu::engine::ApplyRangeControl(r.y, yc, {g.m_dYAxisManualMin[a], g.m_dYAxisManualMax[a]});
  if (r.stackThis) {
    const double stMin = g.m_dYAxisStackedMin, stMax = g.m_dYAxisStackedMax;
    if ((yc == 1 || yc == 3) && stMin != 0.0 && std::isfinite(stMin)) r.stacked.min = stMin;
    if ((yc == 2 || yc == 3) && stMax != 0.0 && std::isfinite(stMax)) r.stacked.max = stMax;
  }
  if (r.ryUsed)
    r.ry = zu::engine::ApplyRangeControl(r.ry, g.m_nRYAxisRangeControl[a], {g.m_dRYAxisManualMin[a], g.m_dRYAxisManualMax[a]});
}

// No-data fallbacks, order and zero width.
void SettleYRanges(const BaseGrph& g, int a, AxisRanges& r) {
  using namespace zu::engine;
  r.y = OrWhenEmpty(r.y, {g.m_dYAxisManualMin[a], g.m_dYAxisManualMax[a]});
  if (r.stackThis && (r.stacked.Empty() || r.stacked.max == r.stacked.min)) {
    const double stMin = g.m_dYAxisStackedMin, stMax = g.m_dYAxisStackedMax;
    r.stacked = {std::isfinite(stMin) ? stMin : 0.0, stMax > 0.0 && std::isfinite(stMax) ? stMax : 100.0};
  }
  if (r.ryUsed) r.ry = Ordered(OrWhenEmpty(r.ry, {g.m_dRYAxisManualMin[a], g.m_dRYAxisManualMax[a]}));
  r.y = WidenedZero(Ordered(r.y));
  if (r.ryUsed) r.ry = WidenedZero(r.ry);
}

// FALSE for a zero span (quietly) or one that is not finite (with the invalid-data message).
BOOL CheckYSpans(const AxisRanges& r) {
  const double ySpan = r.y.max - r.y.min;
  const double rySpan = r.ryUsed ? r.ry.max - r.ry.min : 1.0;
  const double stSpan = r.stackThis ? r.stacked.max - r.stacked.min : 1.0;
  if (ySpan == 0.0 || rySpan == 0.0 || stSpan == 0.0) return FALSE;
  if (!std::isfinite(ySpan) || !std::isfinite(rySpan) || !std::isfinite(stSpan)) {
    BaseGrph::EngineDebug(ZUDBG_INVALIDDATA);
    return FALSE;
  }
  return TRUE;
}

// Divides the data of one scale by 10^e for its span, when its span calls for it; answers
// the factor applied (1 when none).
double ScaleByPower(BaseGrph& g, int axis, int which, Extent& e, bool smallAllowed, int& power) {
  const int p = zu::engine::PowerForSpan(e.max - e.min, smallAllowed);
  if (p == 0) return 1.0;
  const double f = std::pow(10.0, -p);
  g.ScaleData(axis, which, f);
  e.min *= f;
  e.max *= f;
  power = zu::engine::AddPower(power, p);
  return f;
}

// Answers whether any Y data was divided.
bool ScaleYAxisByPowers(BaseGrph& g, int a, AxisRanges& r) {
  const double f = ScaleByPower(g, a, 1, r.y, true, g.m_nYAxisScalePower[a]);
  if (f != 1.0 && r.stackThis) {
    r.stacked.min *= f;
    r.stacked.max *= f;
    g.ScaleData(a, 2, f);
  }
  double ry = 1.0;
  if (g.m_naRYAxisSubsets[a].GetSize() > 0) ry = ScaleByPower(g, a, 3, r.ry, true, g.m_nRYAxisScalePower[a]);
  return f != 1.0 || ry != 1.0;
}

Extent Log10(Extent e) { return {std::log10(e.min), std::log10(e.max)}; }

// The logarithmic choice of both scales; with limit bands on the last axis both limits
// must be positive for a logarithmic Y. Answers whether Y is logarithmic.
bool ChooseYAxisLogs(BaseGrph& g, int a, bool lastAxis, AxisRanges& r, bool& ryLog) {
  bool yLog = zu::engine::ChooseLog(g.m_nYAxisScaleType[a], r.y.min, r.y.max);
  if (yLog && lastAxis && g.m_nLimitBands >= 1 && (!(g.m_dUpperLimitSource > 0.0) || !(g.m_dLowerLimitSource > 0.0)))
    yLog = false;
  ryLog = r.ryUsed && zu::engine::ChooseLog(g.m_nRYAxisScaleType[a], r.ry.min, r.ry.max);
  g.m_bYAxisLog[a] = yLog ? 1 : 0;
  g.m_bRYAxisLog[a] = ryLog ? 1 : 0;
  if (yLog) r.y = Log10(r.y);
  if (ryLog) r.ry = Log10(r.ry);
  return yLog;
}

// Limit values in the units of the rescaled data.
void ConvertLimits(BaseGrph& g, int a) {
  const int power = g.m_nYAxisScalePower[a];
  const double f = power != 0 ? std::pow(10.0, static_cast<double>(g.m_nYAxisPresetPower[a]) - power) : 1.0;
  g.m_dUpperLimit = g.m_dUpperLimitSource * f;
  g.m_dLowerLimit = g.m_dLowerLimitSource * f;
  g.m_dUpperLimitConverted = g.m_dUpperLimit;
  g.m_dLowerLimitConverted = g.m_dLowerLimit;
}

// Ranges, spans and the write-back of automatic ranges into the manual pairs; a right scale
// with no subsets of its own takes the left one.
void StoreYRanges(BaseGrph& g, int a, const AxisRanges& r) {
  g.m_dYAxisRangeMin[a] = r.y.min;
  g.m_dYAxisRangeMax[a] = r.y.max;
  if (r.ryUsed) {
    g.m_dRYAxisRangeMin[a] = r.ry.min;
    g.m_dRYAxisRangeMax[a] = r.ry.max;
  }
  if (r.stackThis) {
    g.m_dStackedMin = r.stacked.min;
    g.m_dStackedMax = r.stacked.max;
  }
  if (g.m_nObjectType == kObjectGraph && a == 0) g.FindLongestValueText(r.cellsScanned ? &r.cells : nullptr);
  g.m_dYAxisSpan[a] = r.y.max - r.y.min;
  if (r.ryUsed) g.m_dRYAxisSpan[a] = r.ry.max - r.ry.min;
  if (g.m_nYAxisRangeControl[a] == 0) {
    g.m_dYAxisManualMin[a] = r.y.min;
    g.m_dYAxisManualMax[a] = r.y.max;
  }
  if (g.m_nRYAxisRangeControl[a] != 0) return;
  if (g.m_naRYAxisSubsets[a].GetSize() == 0) {
    g.m_dRYAxisManualMin[a] = g.m_dRYAxisRangeMin[a] = r.y.min;
    g.m_dRYAxisManualMax[a] = g.m_dRYAxisRangeMax[a] = r.y.max;
    g.m_bRYAxisLog[a] = g.m_bYAxisLog[a];
    if (r.ryUsed) g.m_dRYAxisSpan[a] = r.y.max - r.y.min;
  } else {
    g.m_dRYAxisManualMin[a] = r.ry.min;
    g.m_dRYAxisManualMax[a] = r.ry.max;
  }
}

bool SpanValid(double span) { return span > 0.0 && std::isfinite(span); }

// The ranges of Y axis a, from the scan to the write-back; X-direction extremes are gathered
// on the way.
BOOL RangeYAxis(BaseGrph& g, const PassSetup& setup, const zu::engine::StackedSubsets& stacked, int a, XExtents& xs) {
  AxisRanges r;
  r.ryUsed = g.m_naRYAxisSubsets[a].GetSize() > 0 || g.m_nShowRYAxis[a] != 0;
  r.stackThis = setup.stacking && a == g.m_nStackedAxis;
  RepairManual(g.m_dYAxisManualMin[a], g.m_dYAxisManualMax[a]);
  RepairManual(g.m_dRYAxisManualMin[a], g.m_dRYAxisManualMax[a]);

  ScanAxis(g, setup, a, r, xs);
  if (g.m_nObjectType == kObjectSGraph && a == 0) SetXHalfStep(g);
  if (r.stackThis) r.stacked = SumStackedSubsets(g, stacked.member);
  ApplyGivenYRanges(g, a, r);
  SettleYRanges(g, a, r);
  if (!CheckYSpans(r)) return FALSE;
  if (setup.autoPowers && ScaleYAxisByPowers(g, a, r)) r.cellsScanned = false;
  const bool lastAxis = a == setup.last;
  bool ryLog = false;
  const bool yLog = ChooseYAxisLogs(g, a, lastAxis, r, ryLog);
  if (lastAxis) ConvertLimits(g, a);
  g.m_dYAxisDataMin[a] = r.y.min;
  g.m_dYAxisDataMax[a] = r.y.max;

  if (lastAxis) {
    const zu::engine::LimitBandRange bands =
        zu::engine::ApplyLimitBands(r.y, yLog, g.m_nLimitBands, g.m_dLowerLimit, g.m_dUpperLimit);
    r.y = bands.y;
    g.m_bLowerBandShown = bands.lowerShown ? 1 : 0;
    g.m_bUpperBandShown = bands.upperShown ? 1 : 0;
  }
  // Padding, from the span as it stands now.
  const int padding = g.m_nAutoScalePadding;
  if (!yLog) r.y = zu::engine::Padded(r.y, g.m_nYAxisRangeControl[a], padding, true);
  if (r.ryUsed && !ryLog) r.ry = zu::engine::Padded(r.ry, g.m_nRYAxisRangeControl[a], padding, true);
  if (r.stackThis) r.stacked = zu::engine::Padded(r.stacked, g.m_nYAxisRangeControl[a], padding, true);

  StoreYRanges(g, a, r);
  if (!SpanValid(g.m_dYAxisSpan[a]) || (r.ryUsed && !SpanValid(g.m_dRYAxisSpan[a]))) {
    BaseGrph::EngineDebug(ZUDBG_INVALIDDATA);
    return FALSE;
  }
  return TRUE;
}

// The date values of a date X axis: the first Sunday, the skipped part of each day, the day
// start and end times and the end of the axis without them.
void SetDateAxisValues(BaseGrph& g, double xMin, double xMax) {
  const int mode = g.m_nDateTimeMode == 2 ? 2 : 1;
  auto bounded = [](double v) -> int64_t {
    if (!std::isfinite(v)) return 0;
    return static_cast<int64_t>(std::clamp(std::floor(v), -1e9, 1e9));
  };
  const int64_t first = bounded(xMin), lastDay = bounded(xMax);
  g.m_nDateXAxisFirstSunday = 0;
  // A Sunday, if there is one, lies within the first seven days.
  for (int64_t d = first; d <= lastDay && d < first + 7; ++d) {
    if (zu::engine::WeekDay(d, mode) == 0) {
      g.m_nDateXAxisFirstSunday = static_cast<int>(d);
      break;
    }
  }
  g.m_dDayFractionSkipped = 1.0 - (g.m_dDayEndTime - g.m_dDayStartTime);
  if (!std::isfinite(g.m_dDayFractionSkipped)) g.m_dDayFractionSkipped = 0.0;
  const zu::engine::DayTime start = zu::engine::DayTimeOf(g.m_dDayStartTime);
  const zu::engine::DayTime end = zu::engine::DayTimeOf(g.m_dDayEndTime);
  g.m_nDayStartHour = start.hour;
  g.m_nDayStartMinute = start.minute;
  g.m_nDayEndHour = end.hour;
  g.m_nDayEndMinute = end.minute;
  g.m_dDateXAxisEnd = zu::engine::DateAxisEnd(xMax, static_cast<double>(lastDay - first), g.m_dDayFractionSkipped,
                                              g.m_nDateXAxisFirstSunday != 0);
}

// Given ranges, fallbacks, order and zero width of X, top X and contour Z; FALSE (quietly)
// for a zero X or top-X span.
BOOL SettleXRanges(BaseGrph& g, const PassSetup& setup, XExtents& xs, Extent& z) {
  using namespace zu::engine;
  if (setup.readZ && setup.axes == 1) {
    const int zc = g.m_nZAxisRangeControl;
    if (zc == 1 || zc == 3) xs.zMin = static_cast<float>(g.m_dZAxisManualMin);
    if (zc == 2 || zc == 3) xs.zMax = static_cast<float>(g.m_dZAxisManualMax);
  }
  const Extent xManual{g.m_dXAxisManualMin, g.m_dXAxisManualMax};
  const Extent txManual{g.m_dTXAxisManualMin, g.m_dTXAxisManualMax};
  xs.x = ApplyRangeControl(xs.x, g.m_nXAxisRangeControl, xManual);
  if (setup.txUsed) xs.tx = ApplyRangeControl(xs.tx, g.m_nTXAxisRangeControl, txManual);
  xs.x = WidenedZero(Ordered(OrWhenEmpty(xs.x, xManual)));
  xs.tx = WidenedZero(Ordered(OrWhenEmpty(xs.tx, txManual)));
  z = WidenedZero(OrWhenEmpty({xs.zMin, xs.zMax}, {0.0, 100.0}));
  return xs.x.max - xs.x.min == 0.0 || (setup.txUsed && xs.tx.max - xs.tx.min == 0.0) ? FALSE : TRUE;
}

// Point numbers are not data: a point axis of 100,000 points is not rescaled (its extremes
// are counted afresh each pass, so the power would grow at every pass).
void ScaleXAxesByPowers(BaseGrph& g, const PassSetup& setup, XExtents& xs) {
  if (!g.m_nDateTimeMode && !setup.pointX) ScaleByPower(g, 0, 0, xs.x, true, g.m_nXAxisScalePower);
  if (g.m_naTXAxisSubsets.GetSize() > 0) ScaleByPower(g, 0, 4, xs.tx, !setup.pointX, g.m_nTXAxisScalePower);
}

// Padding of the bottom X axis: a point axis grows by one point at each end; a date axis pads
// by the span without the skipped parts of the days; a minimum of 0 is padded below zero.
Extent PadXAxis(const BaseGrph& g, const PassSetup& setup, Extent x) {
  const int xc = g.m_nXAxisRangeControl;
  if (setup.pointX) {
    if (xc != 3) x = {x.min - 1.0, x.max + 1.0};
    return x;
  }
  if (g.m_bXAxisLog) return x;
  const double span = g.m_nDateTimeXAxis ? g.m_dDateXAxisEnd - x.min : x.max - x.min;
  return zu::engine::Padded(x, xc, g.m_nAutoScalePadding, span, false);
}

// X and top X ranges, spans and the write-back of automatic ones; a top X axis with no
// subsets of its own takes the bottom one.
void StoreXRanges(BaseGrph& g, const XExtents& xs) {
  g.m_dXAxisRangeMin = xs.x.min;
  g.m_dXAxisRangeMax = xs.x.max;
  g.m_dTXAxisRangeMin = xs.tx.min;
  g.m_dTXAxisRangeMax = xs.tx.max;
  g.m_dXAxisSpan = xs.x.max - xs.x.min;
  g.m_dTXAxisSpan = xs.tx.max - xs.tx.min;
  if (g.m_nXAxisRangeControl == 0) {
    g.m_dXAxisManualMin = xs.x.min;
    g.m_dXAxisManualMax = xs.x.max;
  }
  if (g.m_nTXAxisRangeControl != 0) return;
  if (g.m_naTXAxisSubsets.GetSize() == 0) {
    g.m_dTXAxisManualMin = g.m_dTXAxisRangeMin = xs.x.min;
    g.m_dTXAxisManualMax = g.m_dTXAxisRangeMax = xs.x.max;
    g.m_bTXAxisLog = g.m_bXAxisLog;
    g.m_dTXAxisSpan = g.m_dXAxisSpan;
  } else {
    g.m_dTXAxisManualMin = xs.tx.min;
    g.m_dTXAxisManualMax = xs.tx.max;
  }
}

// X, top X and contour Z, finished after the last Y axis.
BOOL RangeXAxes(BaseGrph& g, const PassSetup& setup, XExtents& xs) {
  Extent z;
  if (!SettleXRanges(g, setup, xs, z)) return FALSE;
  if (setup.autoPowers) ScaleXAxesByPowers(g, setup, xs);
  g.m_bXAxisLog = g.m_nObjectType == kObjectSGraph && zu::engine::ChooseLog(g.m_nXAxisScaleType, xs.x.min, xs.x.max) ? 1 : 0;
  g.m_bTXAxisLog = setup.txUsed && zu::engine::ChooseLog(g.m_nTXAxisScaleType, xs.tx.min, xs.tx.max) ? 1 : 0;
  if (g.m_bXAxisLog) xs.x = Log10(xs.x);
  if (g.m_bTXAxisLog) xs.tx = Log10(xs.tx);
  if (g.m_nDateTimeXAxis) SetDateAxisValues(g, xs.x.min, xs.x.max);
  if (setup.readZ) {
    g.m_dZDataMin = z.min;
    g.m_dZDataMax = z.max;
  }
  xs.x = PadXAxis(g, setup, xs.x);
  if (setup.txUsed && !g.m_bTXAxisLog) xs.tx = zu::engine::Padded(xs.tx, g.m_nTXAxisRangeControl, g.m_nAutoScalePadding, true);
  StoreXRanges(g, xs);
  return TRUE;
}

}  // namespace

void BaseGrph::ScaleData(int axis, int which, double factor) {
  const float ffactor = static_cast<float>(factor);
  // One subset of the X or Y data, float or double, null values kept. Its cells lie `step`
  // apart from its first; those in the array are rewritten in one pass, a null one with itself.
  auto scale = [&](int s, bool doubles, NCDoubleArray& d, NCFloatArray& f, double null) {
    const long long first = CellIndex(s, 0), step = m_nDataOrder ? 1 : m_nSubsets;
    if (first >= 0 && step >= 1 && m_nPoints > 0) {
      const long long size = doubles ? d.GetSize() : f.GetSize();
      const long long count = first >= size ? 0 : std::min<long long>(m_nPoints, (size - 1 - first) / step + 1);
      if (doubles) {
        double* v = d.GetData() + first;
        for (long long k = 0; k < count * step; k += step) v[k] = v[k] != null ? v[k] * factor : v[k];
      } else {
        float* v = f.GetData() + first;
        for (long long k = 0; k < count * step; k += step)
          v[k] = static_cast<double>(v[k]) != null ? v[k] * ffactor : v[k];
      }
      return;
    }
    for (int p = 0; p < m_nPoints; ++p) {
      const long long c = CellIndex(s, p);
      if (c < 0 || c > INT32_MAX) continue;
      const int i = static_cast<int>(c);
      if (doubles) {
        if (i >= d.GetSize()) continue;
        double& v = d.GetData()[i];
        if (v != null) v *= factor;
      } else {
        if (i >= f.GetSize()) continue;
        float& v = f.GetData()[i];
        if (static_cast<double>(v) != null) v = v * ffactor;
      }
    }
  };
  auto scaleY = [&](int s) { scale(s, m_nDoubleYData != 0, m_daYData, m_faYData, m_dNullDataValue); };
  auto scaleX = [&](int s) { scale(s, m_nDoubleXData != 0, m_daXData, m_faXData, m_dNullDataValueX); };
  if (axis < 0 || axis >= kMaxAxes) return;
  if ((which == 0 || which == 4) && (m_nDoubleXData ? m_daXData.GetSize() : m_faXData.GetSize()) == 0) return;
  switch (which) {
    case 0:
      for (int s = 0; s < m_nSubsets; ++s)
        if (!m_naTXAxisSubsets.Contains(static_cast<UINT>(s))) scaleX(s);
      break;
    case 4:
      for (int i = 0; i < m_naTXAxisSubsets.GetSize(); ++i) scaleX(static_cast<int>(m_naTXAxisSubsets.GetAt(i)));
      break;
    case 1:
      for (int i = 0; i < m_naAxisSubsetsWork[axis].GetSize(); ++i) {
        const UINT s = m_naAxisSubsetsWork[axis].GetAt(i);
        if (!m_naRYAxisSubsets[axis].Contains(s)) scaleY(static_cast<int>(s));
      }
      break;
    case 3:
      for (int i = 0; i < m_naRYAxisSubsets[axis].GetSize(); ++i) scaleY(static_cast<int>(m_naRYAxisSubsets[axis].GetAt(i)));
      break;
    case 2:
      if (m_pStackedSums)
        for (int p = 0; p < m_nPoints; ++p) m_pStackedSums[p] *= factor;
      break;
    default:
      break;
  }
}

BOOL BaseGrph::ComputeDataRanges() {
  PassSetup setup;
  setup.axes = std::max(1, std::min(m_naMultiAxesSubsets.GetSize(), kMaxAxes));
  setup.last = setup.axes - 1;
  setup.pointX = m_bPointXAxis != 0;
  setup.txUsed = m_naTXAxisSubsets.GetSize() > 0 || m_nShowTXAxis != 0;
  setup.readZ = !setup.pointX && (m_nAllowBubble || m_nAllowContourLines || m_nAllowContourColors);
  setup.autoPowers = m_nAutoScaleData && m_nObjectType != kObjectPGraph;

  const bool anyPreset = ApplyPresetPowers(*this, setup.axes);
  KeepLimitSources(*this);
  if (!setup.pointX) m_nNoStackedData = 1;
  setup.stacking = setup.pointX && m_nNoStackedData == 0;

  XExtents xs;
  if (setup.pointX) xs.x = {1.0, static_cast<double>(m_nPoints)};
  RepairManual(m_dXAxisManualMin, m_dXAxisManualMax);
  RepairManual(m_dTXAxisManualMin, m_dTXAxisManualMax);
  RepairManual(m_dZAxisManualMin, m_dZAxisManualMax);
  const zu::engine::StackedSubsets stacked = PrepareStacking(*this, setup);

  for (int a = 0; a < setup.axes; ++a)
    if (!RangeYAxis(*this, setup, stacked, a, xs)) return FALSE;
  if (!RangeXAxes(*this, setup, xs)) return FALSE;

  if (anyPreset) m_nScaledDataStamp = DataStamp(*this);
  if (!SpanValid(m_dXAxisSpan) || (setup.txUsed && !SpanValid(m_dTXAxisSpan))) {
    EngineDebug(ZUDBG_INVALIDDATA);
    return FALSE;
  }
  return TRUE;
}

BOOL BaseGrph::ResolveAxisRanges() {
  if (m_bXAxisInUse) {
    m_dXAxisViewMin = m_dXAxisRangeMin;
    m_dXAxisViewMax = m_dXAxisRangeMax;
    m_bXAxisViewLog = m_bXAxisLog;
  }
  if (m_bTXAxisInUse) {
    m_dTXAxisViewMin = m_dTXAxisRangeMin;
    m_dTXAxisViewMax = m_dTXAxisRangeMax;
    m_bTXAxisViewLog = m_bTXAxisLog;
  }
  if (m_bPointXAxis) {
    m_bXAxisViewLog = 0;
    const int n = (m_pPointsToGraph && m_nPointsToGraphInUse < m_nPoints) ? m_pPointsToGraph->GetSize() : m_nPoints;
    m_dXAxisViewMin = 0.0;
    m_dXAxisViewMax = n + 1.0;
  }
  const int views = std::min(m_naViewAxes.GetSize(), kMaxAxes);
  for (int k = 0; k < views; ++k) {
    const int v = static_cast<int>(m_naViewAxes.GetAt(k));
    if (v < 0 || v >= kMaxAxes) continue;
    if (m_bYAxisInView[k]) {
      m_dYAxisViewMin[k] = m_dYAxisRangeMin[v];
      m_dYAxisViewMax[k] = m_dYAxisRangeMax[v];
      m_bYAxisViewLog[k] = m_bYAxisLog[v];
    }
    if (m_bRYAxisInView[k]) {
      m_dRYAxisViewMin[k] = m_dRYAxisRangeMin[v];
      m_dRYAxisViewMax[k] = m_dRYAxisRangeMax[v];
      m_bRYAxisViewLog[k] = m_bRYAxisLog[v];
    }
    if (m_bStackedView && v == m_nStackedAxis) {
      m_dYAxisViewMin[k] = m_bPercentView ? 0.0 : m_dStackedMin;
      m_dYAxisViewMax[k] = m_bPercentView ? 102.0 : m_dStackedMax;
      m_bYAxisViewLog[k] = 0;
    }
  }
  if (m_bHistogram) {
    BuildHistogram();
    m_dXAxisViewMin = 0.0;
    m_dXAxisViewMax = m_nHistogramBins + 1.0;
    m_dYAxisViewMin[0] = 0.0;
    m_dYAxisViewMax[0] = m_nHistogramMaxCount;
    m_bYAxisViewLog[0] = 0;
  }
  if (m_nZoomed && m_nZoomStyle == 0 && !m_bHistogram) {
    if (m_nObjectType == kObjectSGraph) {
      if (m_dXAxisZoomMin > m_dXAxisZoomMax - 0.00003) m_dXAxisZoomMin = m_dXAxisZoomMax - 0.00003;
      m_dXAxisViewMin = m_dXAxisZoomMin;
      m_dXAxisViewMax = m_dXAxisZoomMax;
      m_dTXAxisViewMin = m_dTXAxisZoomMin;
      m_dTXAxisViewMax = m_dTXAxisZoomMax;
    }
    for (int k = 0; k < views; ++k) {
      if (m_dYAxisZoomMin[k] > m_dYAxisZoomMax[k] - 0.00003) m_dYAxisZoomMin[k] = m_dYAxisZoomMax[k] - 0.00003;
      m_dYAxisViewMin[k] = m_dYAxisZoomMin[k];
      m_dYAxisViewMax[k] = m_dYAxisZoomMax[k];
      m_dRYAxisViewMin[k] = m_dRYAxisZoomMin[k];
      m_dRYAxisViewMax[k] = m_dRYAxisZoomMax[k];
    }
  }

  bool ok = true;
  auto check = [&ok](double span) {
    if (span == 0.0 || !std::isfinite(span)) ok = false;
  };
  if (m_bXAxisInUse) {
    // The SGraph date axis; its day window (weekends and off-hours taken out) only when set.
    const bool dateAxis = m_nObjectType == kObjectSGraph && m_nDateTimeMode != 0 && !m_bPointXAxis;
    if (dateAxis) {
      m_dDateXAxisViewMin = m_dXAxisViewMin;
      if (m_nZoomed || !m_nDateTimeXAxis) {
        m_dDateXAxisViewEnd = m_dXAxisViewMax;
      } else {
        const double lo = std::isfinite(m_dXAxisViewMin) ? std::trunc(m_dXAxisViewMin) : 0.0;
        const double hi = std::isfinite(m_dXAxisViewMax) ? std::trunc(m_dXAxisViewMax) : 0.0;
        const double d = hi - lo;
        m_dDateXAxisViewEnd =
            zu::engine::DateAxisEnd(m_dXAxisViewMax, d, m_dDayFractionSkipped, m_nDateXAxisFirstSunday != 0);
      }
      m_dXAxisSpan = m_dDateXAxisViewEnd - m_dDateXAxisViewMin;
    } else {
      m_dXAxisSpan = m_dXAxisViewMax - m_dXAxisViewMin;
    }
    check(m_dXAxisSpan);
  }
  if (m_bTXAxisInUse) {
    m_dTXAxisSpan = m_dTXAxisViewMax - m_dTXAxisViewMin;
    check(m_dTXAxisSpan);
  }
  for (int k = 0; k < views; ++k) {
    if (m_bYAxisInView[k]) {
      m_dYAxisSpan[k] = m_dYAxisViewMax[k] - m_dYAxisViewMin[k];
      check(m_dYAxisSpan[k]);
    }
    if (m_bRYAxisInView[k]) {
      m_dRYAxisSpan[k] = m_dRYAxisViewMax[k] - m_dRYAxisViewMin[k];
      check(m_dRYAxisSpan[k]);
    }
  }
  if (!ok) {
    EngineDebug(ZUDBG_INVALIDDATA);
    return FALSE;
  }
  const bool plain = m_nGraphAndTableInUse == 0 && m_nIncludeDataLabelsInUse != 1;
  m_bXAxisDrawLog = m_bXAxisViewLog && plain ? 1 : 0;
  m_bTXAxisDrawLog = m_bTXAxisViewLog && plain ? 1 : 0;
  for (int k = 0; k < kMaxAxes; ++k) {
    m_bYAxisDrawLog[k] = m_bYAxisViewLog[k] && plain ? 1 : 0;
    m_bRYAxisDrawLog[k] = m_bRYAxisViewLog[k] && plain ? 1 : 0;
  }
  return TRUE;
}

void BaseGrph::BuildHistogram() {
  m_naHistogramCounts.RemoveAll();
  const int N = m_pPointsToGraph ? m_pPointsToGraph->GetSize() : 0;
  const int S = m_pSubsetsToGraph ? m_pSubsetsToGraph->GetSize() : 0;
  m_nHistogramBins = N < 30 ? 7 : N < 70 ? 9 : N < 150 ? 11 : N < 250 ? 13 : 15;
  const int bins = m_nHistogramBins;
  m_dHistogramBinWidth = (m_dYAxisDataMax[0] - m_dYAxisDataMin[0]) / bins;
  m_naHistogramCounts.SetSize(S * bins);
  m_nHistogramMaxCount = 0;
  const double width = m_dHistogramBinWidth;
  for (int i = 0; i < S; ++i) {
    const UINT s = m_pSubsetsToGraph->GetAt(i);
    if (m_naStatsWork.Contains(s) || m_naRYAxisSubsets[0].Contains(s)) continue;
    for (int j = 0; j < N; ++j) {
      const int p = static_cast<int>(m_pPointsToGraph->GetAt(j));
      const double y = YValueAt(CellIndex(static_cast<int>(s), p));
      if (y == m_dNullDataValue || !std::isfinite(y)) continue;
      const double u = (m_bYAxisLog[0] ? std::log10(y) : y) - m_dYAxisDataMin[0];
      const double q = std::ceil(u / width);
      if (std::isnan(q)) continue;
      const int bin = q < 1.0 ? 1 : (q > bins ? bins : static_cast<int>(q));
      const int e = i * bins + bin - 1;
      const UINT count = m_naHistogramCounts.GetAt(e) + 1;
      m_naHistogramCounts.SetAt(e, count);
      if (static_cast<int>(count) > m_nHistogramMaxCount) m_nHistogramMaxCount = static_cast<int>(count);
    }
  }
  m_nHistogramMaxCount += 1;
  m_dHistogramStart = m_dYAxisDataMin[0];
  m_dHistogramEnd = m_dYAxisDataMax[0];
}
