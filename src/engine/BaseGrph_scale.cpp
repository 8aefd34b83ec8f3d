// BaseGrph data ranges: the scaling pass of reinitialization (scan, stacked sums, given
// ranges, powers of ten, logarithmic choice, limit bands, padding, write-back), the view
// ranges of an image build and the histogram.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/BaseGrph.h"
#include "engine/enginedate.h"

namespace {

constexpr double kNoMin = 1e38;
constexpr double kNoMax = -1e38;

bool NoData(double min, double max) { return min >= 1e37 || max <= -1e37; }

// Manual range values from outside: non-finite ones fall back to the defaults.
void RepairManual(double& min, double& max) {
  if (!std::isfinite(min)) min = 0.0;
  if (!std::isfinite(max)) max = 100.0;
  if (!(max > min)) {
    double d = min - max;
    if (d == 0.0) d = 1.0;
    min -= d * 0.1;
    max += d * 0.1;
  }
}

void Order(double& min, double& max) {
  if (max < min) std::swap(min, max);
}

void WidenZero(double& min, double& max) {
  if (max == min) {
    double pad = max * 0.1;
    if (pad == 0.0) pad = 1.0;
    pad = std::fabs(pad);
    min -= pad;
    max += pad;
  }
}

bool ChooseLog(int scaleType, double min, double max) {
  if (!(min > 0.0 && max > 0.0)) return false;
  if (scaleType == 2) return true;
  if (scaleType == 0) return std::ceil(std::log10(max)) - std::floor(std::log10(min)) > 3.0;
  return false;
}

// Padding of a linear scale by its control. zeroKept: a minimum of exactly 0 is not padded.
void Pad(double& min, double& max, int control, int padding, bool zeroKept) {
  if (control == 3) return;
  const int percent = padding < 0 ? 0 : padding;
  double p = percent / 100.0 * (max - min);
  if (p == 0.0 && percent != 0) p = 1.0;
  if (!std::isfinite(p)) return;
  if (control != 2) {
    if (max >= 0.0 || max + p <= 0.0)
      max += p;
    else
      max = 0.0;
  }
  if (control != 1) {
    if (min == 0.0 && zeroKept) {
    } else if (min <= 0.0 || min - p >= 0.0) {
      min -= p;
    } else {
      min = 0.0;
    }
  }
}

// Power of ten for a span: e > 0 divides by 10^e (large spans), e < 0 multiplies (small ones).
int PowerForSpan(double span, bool smallAllowed) {
  const double a = std::fabs(span);
  if (!std::isfinite(a) || a == 0.0) return 0;
  if (a > 99000.0) return static_cast<int>(std::floor(std::log10(a)));
  // log10(0.1 / a) without the quotient, which overflows for the smallest doubles; the
  // factor 10^-e must stay a finite double.
  if (smallAllowed && a < 0.01) return -std::min(307, static_cast<int>(std::ceil(-1.0 - std::log10(a))));
  return 0;
}

// A power of ten added to an axis's accumulated power; a stored or preset power can be any
// int, and no sum may overflow.
void AddPower(int& power, int e) {
  constexpr long long kLimit = 1000000;
  power = static_cast<int>(std::clamp(static_cast<long long>(power) + e, -kLimit, kLimit));
}

// Extremes of a run of Y cells, skipping null and non-finite values.
template <class T>
void ScanRun(const T* y, long long from, long long to, double nullValue, double& lo, double& hi) {
  double l = lo, h = hi;
  // Branch-free, so that the loop runs at memory speed.
  for (long long c = from; c < to; ++c) {
    const double v = static_cast<double>(y[c]);
    const bool use = v != nullValue && v - v == 0.0;
    l = use && v < l ? v : l;
    h = use && v > h ? v : h;
  }
  lo = l;
  hi = h;
}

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

}  // namespace

void BaseGrph::ScaleData(int axis, int which, double factor) {
  const float ffactor = static_cast<float>(factor);
  // One subset of the X or Y data, float or double, null values kept.
  auto scale = [&](int s, bool doubles, NCDoubleArray& d, NCFloatArray& f, double null) {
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
  const int axes = std::max(1, std::min(m_naMultiAxesSubsets.GetSize(), kMaxAxes));
  const int last = axes - 1;
  const bool pointX = m_bPointXAxis != 0;
  const bool isPGraph = m_nObjectType == kObjectPGraph;
  const bool isSGraph = m_nObjectType == kObjectSGraph;
  const bool isGraph = m_nObjectType == kObjectGraph;
  const bool txUsed = m_naTXAxisSubsets.GetSize() > 0 || m_nShowTXAxis != 0;
  const bool contourOffered = m_nAllowBubble || m_nAllowContourLines || m_nAllowContourColors;
  const bool readZ = !pointX && contourOffered;
  const double nullY = m_dNullDataValue;
  const double nullX = m_dNullDataValueX;

  // Presets apply when the host set one or replaced the data since the last pass; data that
  // this pass divided already keeps its accumulated power.
  bool anyPreset = m_nXAxisPresetPower != 0 || m_nTXAxisPresetPower != 0;
  for (int a = 0; a < axes; ++a) anyPreset = anyPreset || m_nYAxisPresetPower[a] != 0 || m_nRYAxisPresetPower[a] != 0;
  // The fingerprint costs a pass over the data; only presets need it.
  const bool dataReplaced = anyPreset && DataStamp(*this) != m_nScaledDataStamp;
    auto applyPreset = [&](int slot, int preset, int& power) {
    if (preset != 0 && (dataReplaced || preset != m_nPresetSeen[slot])) {
      power = 0;
      AddPower(power, preset);
    }
    m_nPresetSeen[slot] = preset;
  };
  // Powers come back from stored files as any int: bring them into range before use.
  AddPower(m_nXAxisScalePower, 0);
  AddPower(m_nTXAxisScalePower, 0);
  for (int a = 0; a < kMaxAxes; ++a) {
    AddPower(m_nYAxisScalePower[a], 0);
    AddPower(m_nRYAxisScalePower[a], 0);
  }
  applyPreset(0, m_nXAxisPresetPower, m_nXAxisScalePower);
  applyPreset(1, m_nTXAxisPresetPower, m_nTXAxisScalePower);
  for (int a = 0; a < axes; ++a) {
    applyPreset(2 + a, m_nYAxisPresetPower[a], m_nYAxisScalePower[a]);
    applyPreset(2 + kMaxAxes + a, m_nRYAxisPresetPower[a], m_nRYAxisScalePower[a]);
  }

  // Limit values are converted from the host's copy, never from an earlier conversion.
  if (!m_bLimitSourceKept || m_dUpperLimit != m_dUpperLimitConverted) m_dUpperLimitSource = m_dUpperLimit;
  if (!m_bLimitSourceKept || m_dLowerLimit != m_dLowerLimitConverted) m_dLowerLimitSource = m_dLowerLimit;
  m_bLimitSourceKept = 1;

  if (!pointX) m_nNoStackedData = 1;
  const bool stacking = pointX && m_nNoStackedData == 0;

  double xMin = kNoMin, xMax = kNoMax, txMin = kNoMin, txMax = kNoMax;
  float zMin = 1e38f, zMax = -1e38f;
  if (pointX) {
    xMin = 1.0;
    xMax = static_cast<double>(m_nPoints);
  }
  RepairManual(m_dXAxisManualMin, m_dXAxisManualMax);
  RepairManual(m_dTXAxisManualMin, m_dTXAxisManualMax);
  RepairManual(m_dZAxisManualMin, m_dZAxisManualMax);

  // The stacked axis, chosen from the plotting methods of the set in effect.
  m_nStackedAxis = 0;
  m_bStackedNegative = 0;
  delete[] m_pStackedSums;
  m_pStackedSums = nullptr;
  const int* methods = m_nUseCustomSettings ? m_nCustomPlottingMethod : m_nPlottingMethod;
  std::vector<char> stackedMember(static_cast<size_t>(m_nSubsets), 0);
  if (stacking) {
    m_pStackedSums = new double[static_cast<size_t>(m_nPoints)]();
    if (axes >= 2) {
      int t = 0;
      int chosen = -1;
      for (int a = 0; a < axes; ++a) {
        if (methods[a] >= 4 && methods[a] <= 7) {
          chosen = a;
          break;
        }
        t += static_cast<int>(m_naMultiAxesSubsets.GetAt(a));
      }
      if (chosen >= 0) {
        m_nStackedAxis = chosen;
        const int n = static_cast<int>(m_naMultiAxesSubsets.GetAt(chosen));
        int from = t, to = t + n - m_nComparisonSubsets[chosen] - m_nRYAxisComparisonSubsets[chosen] - 1;
        if (from > m_nSubsets - 1) from = to = 0;
        for (int s = std::max(0, from); s <= to && s < m_nSubsets; ++s) stackedMember[static_cast<size_t>(s)] = 1;
      } else {
        // No stacked method: the sums of the first axis's own subsets.
        const int n = static_cast<int>(m_naMultiAxesSubsets.GetAt(0));
        for (int s = 0; s < n - m_nComparisonSubsets[0] - m_nRYAxisComparisonSubsets[0] && s < m_nSubsets; ++s)
          stackedMember[static_cast<size_t>(s)] = 1;
      }
    } else {
      std::fill(stackedMember.begin(), stackedMember.end(), 1);
    }
    for (int i = 0; i < m_naAxisUnstackedSubsets[m_nStackedAxis].GetSize(); ++i) {
      const UINT s = m_naAxisUnstackedSubsets[m_nStackedAxis].GetAt(i);
      if (s < static_cast<UINT>(m_nSubsets)) stackedMember[s] = 0;
    }
  }

  for (int a = 0; a < axes; ++a) {
    double yMin = kNoMin, yMax = kNoMax, ryMin = kNoMin, ryMax = kNoMax;
    double stMin = kNoMin, stMax = kNoMax;
    const bool ryUsed = m_naRYAxisSubsets[a].GetSize() > 0 || m_nShowRYAxis[a] != 0;
    const bool stackThis = stacking && a == m_nStackedAxis;
    RepairManual(m_dYAxisManualMin[a], m_dYAxisManualMax[a]);
    RepairManual(m_dRYAxisManualMin[a], m_dRYAxisManualMax[a]);

    // Scan.
    const NCUIntArray& work = m_naAxisSubsetsWork[a];
    for (int i = 0; i < work.GetSize(); ++i) {
      const int s = static_cast<int>(work.GetAt(i));
      const bool right = m_naRYAxisSubsets[a].Contains(static_cast<UINT>(s));
      const bool top = !pointX && m_naTXAxisSubsets.Contains(static_cast<UINT>(s));
      double lo = kNoMin, hi = kNoMax;
      if (pointX && m_nDataOrder == 1) {
        // The common layout: one run of cells per subset, read straight from the array.
        const long long base = static_cast<long long>(s) * m_nPoints;
        const long long size = m_nDoubleYData ? m_daYData.GetSize() : m_faYData.GetSize();
        const long long end = std::min(base + m_nPoints, size);
        if (m_nDoubleYData)
          ScanRun(m_daYData.GetData(), base, end, nullY, lo, hi);
        else
          ScanRun(m_faYData.GetData(), base, end, nullY, lo, hi);
        if (base + m_nPoints > size && nullY != 0.0) {  // cells beyond the array read as 0
          lo = std::min(lo, 0.0);
          hi = std::max(hi, 0.0);
        }
      } else
      for (int p = 0; p < m_nPoints; ++p) {
        const long long c = CellIndex(s, p);
        const double y = YValueAt(c);
        if (y == nullY || !std::isfinite(y)) continue;
        if (y < lo) lo = y;
        if (y > hi) hi = y;
        if (!pointX) {
          const double x = XValueAt(c);
          if (x == nullX || !std::isfinite(x)) continue;
          if (top) {
            txMin = std::min(txMin, x);
            txMax = std::max(txMax, x);
          } else {
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
          }
          if (readZ && a == 0 && c >= 0 && c <= INT32_MAX) {
            const float z = m_faZData.GetAt(static_cast<int>(c));
            if (static_cast<double>(z) == nullY || !std::isfinite(z)) continue;
            zMin = std::min(zMin, z);
            zMax = std::max(zMax, z);
          }
        }
      }
      if (right) {
        ryMin = std::min(ryMin, lo);
        ryMax = std::max(ryMax, hi);
      } else {
        yMin = std::min(yMin, lo);
        yMax = std::max(yMax, hi);
      }
    }

    if (isSGraph && a == 0) {
      const double x0 = XValueAt(0);
      const double x1 = XValueAt(m_nDataOrder ? 1 : m_nSubsets);
      m_dXHalfStep = (x1 - x0) / 2.0;
      if (!(m_dXHalfStep > 0.0) || !std::isfinite(m_dXHalfStep)) m_dXHalfStep = 1.0;
    }

    if (stackThis) {
      // Sums per point, subset by subset in subset order, so the sums are the same bits
      // whichever way the data is laid out.
      std::vector<double> pos(static_cast<size_t>(m_nPoints), 0.0), neg(static_cast<size_t>(m_nPoints), 0.0);
      for (int s = 0; s < m_nSubsets; ++s) {
        if (!stackedMember[static_cast<size_t>(s)]) continue;
        for (int p = 0; p < m_nPoints; ++p) {
          const double v = YValueAt(CellIndex(s, p));
          if (v == nullY || !std::isfinite(v)) continue;
          if (v >= 0.0)
            pos[static_cast<size_t>(p)] += v;
          else
            neg[static_cast<size_t>(p)] += v;
        }
      }
      stMin = 0.0;
      for (int p = 0; p < m_nPoints; ++p) {
        m_pStackedSums[p] = pos[static_cast<size_t>(p)] - neg[static_cast<size_t>(p)];
        if (pos[static_cast<size_t>(p)] > stMax) stMax = pos[static_cast<size_t>(p)];
        if (neg[static_cast<size_t>(p)] < stMin) {
          stMin = neg[static_cast<size_t>(p)];
          m_bStackedNegative = 1;
        }
      }
    }

    // Given ranges.
    const int yc = m_nYAxisRangeControl[a];
    const int ryc = m_nRYAxisRangeControl[a];
    if (yc == 1 || yc == 3) {
      yMin = m_dYAxisManualMin[a];
      if (stackThis && m_dYAxisStackedMin != 0.0 && std::isfinite(m_dYAxisStackedMin)) stMin = m_dYAxisStackedMin;
    }
    if (yc == 2 || yc == 3) {
      yMax = m_dYAxisManualMax[a];
      if (stackThis && m_dYAxisStackedMax != 0.0 && std::isfinite(m_dYAxisStackedMax)) stMax = m_dYAxisStackedMax;
    }
    if (ryUsed) {
      if (ryc == 1 || ryc == 3) ryMin = m_dRYAxisManualMin[a];
      if (ryc == 2 || ryc == 3) ryMax = m_dRYAxisManualMax[a];
    }

    // No-data fallbacks.
    if (NoData(yMin, yMax)) {
      yMin = m_dYAxisManualMin[a];
      yMax = m_dYAxisManualMax[a];
    }
    if (stackThis && (NoData(stMin, stMax) || stMax == stMin)) {
      stMin = std::isfinite(m_dYAxisStackedMin) ? m_dYAxisStackedMin : 0.0;
      stMax = m_dYAxisStackedMax > 0.0 && std::isfinite(m_dYAxisStackedMax) ? m_dYAxisStackedMax : 100.0;
    }
    if (ryUsed && NoData(ryMin, ryMax)) {
      ryMin = m_dRYAxisManualMin[a];
      ryMax = m_dRYAxisManualMax[a];
    }
    Order(yMin, yMax);
    if (ryUsed) Order(ryMin, ryMax);
    WidenZero(yMin, yMax);
    if (ryUsed) WidenZero(ryMin, ryMax);

    double ySpan = yMax - yMin;
    double rySpan = ryUsed ? ryMax - ryMin : 1.0;
    double stSpan = stackThis ? stMax - stMin : 1.0;
    if (ySpan == 0.0 || rySpan == 0.0 || stSpan == 0.0) return FALSE;
    if (!std::isfinite(ySpan) || !std::isfinite(rySpan) || !std::isfinite(stSpan)) {
      EngineDebug(ZUDBG_INVALIDDATA);
      return FALSE;
    }

    // Powers of ten.
    if (m_nAutoScaleData && !isPGraph) {
      const int e = PowerForSpan(ySpan, true);
      if (e != 0) {
        const double f = std::pow(10.0, -e);
        ScaleData(a, 1, f);
        yMin *= f;
        yMax *= f;
        AddPower(m_nYAxisScalePower[a], e);
        if (stackThis) {
          stMin *= f;
          stMax *= f;
          ScaleData(a, 2, f);
        }
      }
      if (m_naRYAxisSubsets[a].GetSize() > 0) {
        const int er = PowerForSpan(rySpan, true);
        if (er != 0) {
          const double f = std::pow(10.0, -er);
          ScaleData(a, 3, f);
          ryMin *= f;
          ryMax *= f;
          AddPower(m_nRYAxisScalePower[a], er);
        }
      }
    }

    // Logarithmic choice.
    bool yLog = ChooseLog(m_nYAxisScaleType[a], yMin, yMax);
    if (yLog && a == last && m_nLimitBands >= 1 && (!(m_dUpperLimitSource > 0.0) || !(m_dLowerLimitSource > 0.0)))
      yLog = false;
    const bool ryLog = ryUsed && ChooseLog(m_nRYAxisScaleType[a], ryMin, ryMax);
    m_bYAxisLog[a] = yLog ? 1 : 0;
    m_bRYAxisLog[a] = ryLog ? 1 : 0;
    if (yLog) {
      yMin = std::log10(yMin);
      yMax = std::log10(yMax);
    }
    if (ryLog) {
      ryMin = std::log10(ryMin);
      ryMax = std::log10(ryMax);
    }

    // Limit values in the units of the rescaled data.
    if (a == last) {
      const int power = m_nYAxisScalePower[a];
      const double f = power != 0 ? std::pow(10.0, static_cast<double>(m_nYAxisPresetPower[a]) - power) : 1.0;
      m_dUpperLimit = m_dUpperLimitSource * f;
      m_dLowerLimit = m_dLowerLimitSource * f;
      m_dUpperLimitConverted = m_dUpperLimit;
      m_dLowerLimitConverted = m_dLowerLimit;
    }

    m_dYAxisRangeMin[a] = yMin;
    m_dYAxisRangeMax[a] = yMax;
    if (ryUsed) {
      m_dRYAxisRangeMin[a] = ryMin;
      m_dRYAxisRangeMax[a] = ryMax;
    }
    if (stackThis) {
      m_dStackedMin = stMin;
      m_dStackedMax = stMax;
    }
    m_dYAxisDataMin[a] = yMin;
    m_dYAxisDataMax[a] = yMax;

    // Limit bands.
    if (a == last) {
      m_bUpperBandShown = 1;
      m_bLowerBandShown = 1;
      if (m_nLimitBands >= 1) {
        const double span = yMax - yMin;
        if (yLog) {
          const double L = static_cast<float>(std::log10(m_dLowerLimit));
          const double U = static_cast<float>(std::log10(m_dUpperLimit));
          if (yMin - 0.333 * span > L || yMin >= L) m_bLowerBandShown = 0;
          if (yMax + 0.333 * span < U || yMax <= U) m_bUpperBandShown = 0;
        } else {
          if (yMin - 0.333 * span > m_dLowerLimit) m_bLowerBandShown = 0;
          if (yMax + 0.333 * span < m_dUpperLimit) m_bUpperBandShown = 0;
          if (m_bLowerBandShown && (m_nLimitBands == 2 || m_nLimitBands == 3))
            yMin = std::min(yMin, m_dLowerLimit - 0.2 * span);
          if (m_bUpperBandShown && (m_nLimitBands == 1 || m_nLimitBands == 3))
            yMax = std::max(yMax, m_dUpperLimit + 0.2 * span);
        }
      }
    }

    // Padding, from the span as it stands now.
    if (!yLog) Pad(yMin, yMax, yc, m_nAutoScalePadding, true);
    if (ryUsed && !ryLog) Pad(ryMin, ryMax, ryc, m_nAutoScalePadding, true);
    if (stackThis) Pad(stMin, stMax, yc, m_nAutoScalePadding, true);

    m_dYAxisRangeMin[a] = yMin;
    m_dYAxisRangeMax[a] = yMax;
    if (ryUsed) {
      m_dRYAxisRangeMin[a] = ryMin;
      m_dRYAxisRangeMax[a] = ryMax;
    }
    if (stackThis) {
      m_dStackedMin = stMin;
      m_dStackedMax = stMax;
    }

    if (isGraph && a == 0) FindLongestValueText();

    m_dYAxisSpan[a] = yMax - yMin;
    if (ryUsed) m_dRYAxisSpan[a] = ryMax - ryMin;

    if (yc == 0) {
      m_dYAxisManualMin[a] = yMin;
      m_dYAxisManualMax[a] = yMax;
    }
    if (ryc == 0) {
      if (m_naRYAxisSubsets[a].GetSize() == 0) {
        m_dRYAxisManualMin[a] = m_dRYAxisRangeMin[a] = yMin;
        m_dRYAxisManualMax[a] = m_dRYAxisRangeMax[a] = yMax;
        m_bRYAxisLog[a] = m_bYAxisLog[a];
        if (ryUsed) m_dRYAxisSpan[a] = yMax - yMin;
      } else {
        m_dRYAxisManualMin[a] = ryMin;
        m_dRYAxisManualMax[a] = ryMax;
      }
    }

    if (!(m_dYAxisSpan[a] > 0.0) || !std::isfinite(m_dYAxisSpan[a]) ||
        (ryUsed && (!(m_dRYAxisSpan[a] > 0.0) || !std::isfinite(m_dRYAxisSpan[a])))) {
      EngineDebug(ZUDBG_INVALIDDATA);
      return FALSE;
    }
  }

  // X, top X and contour Z, finished after the last axis.
  if (readZ && axes == 1) {
    const int zc = m_nZAxisRangeControl;
    if (zc == 1 || zc == 3) zMin = static_cast<float>(m_dZAxisManualMin);
    if (zc == 2 || zc == 3) zMax = static_cast<float>(m_dZAxisManualMax);
  }
  const int xc = m_nXAxisRangeControl;
  if (xc == 1 || xc == 3) xMin = m_dXAxisManualMin;
  if (xc == 2 || xc == 3) xMax = m_dXAxisManualMax;
  const int txc = m_nTXAxisRangeControl;
  if (txUsed) {
    if (txc == 1 || txc == 3) txMin = m_dTXAxisManualMin;
    if (txc == 2 || txc == 3) txMax = m_dTXAxisManualMax;
  }
  if (NoData(xMin, xMax)) {
    xMin = m_dXAxisManualMin;
    xMax = m_dXAxisManualMax;
  }
  if (NoData(txMin, txMax)) {
    txMin = m_dTXAxisManualMin;
    txMax = m_dTXAxisManualMax;
  }
  double zLo = zMin, zHi = zMax;
  if (NoData(zLo, zHi)) {
    zLo = 0.0;
    zHi = 100.0;
  }
  Order(xMin, xMax);
  Order(txMin, txMax);
  WidenZero(xMin, xMax);
  WidenZero(txMin, txMax);
  WidenZero(zLo, zHi);
  if (xMax - xMin == 0.0 || (txUsed && txMax - txMin == 0.0)) return FALSE;

  if (m_nAutoScaleData && !isPGraph) {
    // Point numbers are not data: a point axis of 100,000 points is not rescaled (its
    // extremes are counted afresh each pass, so the power would grow at every pass).
    if (!m_nDateTimeMode && !pointX) {
      const int e = PowerForSpan(xMax - xMin, true);
      if (e != 0) {
        const double f = std::pow(10.0, -e);
        ScaleData(0, 0, f);
        xMin *= f;
        xMax *= f;
        AddPower(m_nXAxisScalePower, e);
      }
    }
    if (m_naTXAxisSubsets.GetSize() > 0) {
      const int e = PowerForSpan(txMax - txMin, !pointX);
      if (e != 0) {
        const double f = std::pow(10.0, -e);
        ScaleData(0, 4, f);
        txMin *= f;
        txMax *= f;
        AddPower(m_nTXAxisScalePower, e);
      }
    }
  }

  m_bXAxisLog = isSGraph && ChooseLog(m_nXAxisScaleType, xMin, xMax) ? 1 : 0;
  m_bTXAxisLog = txUsed && ChooseLog(m_nTXAxisScaleType, txMin, txMax) ? 1 : 0;
  if (m_bXAxisLog) {
    xMin = std::log10(xMin);
    xMax = std::log10(xMax);
  }
  if (m_bTXAxisLog) {
    txMin = std::log10(txMin);
    txMax = std::log10(txMax);
  }

  m_dXAxisRangeMin = xMin;
  m_dXAxisRangeMax = xMax;
  m_dTXAxisRangeMin = txMin;
  m_dTXAxisRangeMax = txMax;

  if (m_nDateTimeXAxis) {
    const int mode = m_nDateTimeMode == 2 ? 2 : 1;
    auto bounded = [](double v) -> int64_t {
      if (!std::isfinite(v)) return 0;
      const double f = std::floor(v);
      return static_cast<int64_t>(std::clamp(f, -1e9, 1e9));
    };
    const int64_t first = bounded(xMin), lastDay = bounded(xMax);
    m_nDateXAxisFirstSunday = 0;
    // A Sunday, if there is one, lies within the first seven days.
    for (int64_t d = first; d <= lastDay && d < first + 7; ++d) {
      if (zu::engine::WeekDay(d, mode) == 0) {
        m_nDateXAxisFirstSunday = static_cast<int>(d);
        break;
      }
    }
    m_dDayFractionSkipped = 1.0 - (m_dDayEndTime - m_dDayStartTime);
    if (!std::isfinite(m_dDayFractionSkipped)) m_dDayFractionSkipped = 0.0;
    auto hm = [](double t, int* h, int* m) {
      double f = std::isfinite(t) ? t - std::floor(t) : 0.0;
      long long secs = static_cast<long long>(f * 86400.0 + 0.136);
      if (secs >= 86400) secs = 86399;
      *h = static_cast<int>(secs / 3600);
      *m = static_cast<int>((secs % 3600) / 60);
    };
    hm(m_dDayStartTime, &m_nDayStartHour, &m_nDayStartMinute);
    hm(m_dDayEndTime, &m_nDayEndHour, &m_nDayEndMinute);
    const double days = static_cast<double>(lastDay - first);
    m_dDateXAxisEnd = m_nDateXAxisFirstSunday ? xMax - (days - 2.0) * m_dDayFractionSkipped - 2.0
                                              : xMax - days * m_dDayFractionSkipped;
  }
  if (readZ) {
    m_dZDataMin = zLo;
    m_dZDataMax = zHi;
  }

  if (pointX) {
    if (xc != 3) {
      xMin -= 1.0;
      xMax += 1.0;
    }
  } else if (!m_bXAxisLog) {
    if (m_nDateTimeXAxis && xc != 3) {
      const int percent = m_nAutoScalePadding < 0 ? 0 : m_nAutoScalePadding;
      double p = percent / 100.0 * (m_dDateXAxisEnd - xMin);
      if (p == 0.0 && percent != 0) p = 1.0;
      if (std::isfinite(p)) {
        if (xc != 2) {
          if (xMax >= 0.0 || xMax + p <= 0.0) xMax += p; else xMax = 0.0;
        }
        if (xc != 1) {
          if (xMin <= 0.0 || xMin - p >= 0.0) xMin -= p; else xMin = 0.0;
        }
      }
    } else {
      Pad(xMin, xMax, xc, m_nAutoScalePadding, false);
    }
  }
  if (txUsed && !m_bTXAxisLog) Pad(txMin, txMax, txc, m_nAutoScalePadding, true);

  m_dXAxisRangeMin = xMin;
  m_dXAxisRangeMax = xMax;
  m_dTXAxisRangeMin = txMin;
  m_dTXAxisRangeMax = txMax;
  m_dXAxisSpan = xMax - xMin;
  m_dTXAxisSpan = txMax - txMin;

  if (xc == 0) {
    m_dXAxisManualMin = xMin;
    m_dXAxisManualMax = xMax;
  }
  if (txc == 0) {
    if (m_naTXAxisSubsets.GetSize() == 0) {
      m_dTXAxisManualMin = m_dTXAxisRangeMin = xMin;
      m_dTXAxisManualMax = m_dTXAxisRangeMax = xMax;
      m_bTXAxisLog = m_bXAxisLog;
      m_dTXAxisSpan = m_dXAxisSpan;
    } else {
      m_dTXAxisManualMin = txMin;
      m_dTXAxisManualMax = txMax;
    }
  }

  if (anyPreset) m_nScaledDataStamp = DataStamp(*this);

  if (!(m_dXAxisSpan > 0.0) || !std::isfinite(m_dXAxisSpan) ||
      (txUsed && (!(m_dTXAxisSpan > 0.0) || !std::isfinite(m_dTXAxisSpan)))) {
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
        m_dDateXAxisViewEnd = m_nDateXAxisFirstSunday ? m_dXAxisViewMax - (d - 2.0) * m_dDayFractionSkipped - 2.0
                                                      : m_dXAxisViewMax - d * m_dDayFractionSkipped;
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
