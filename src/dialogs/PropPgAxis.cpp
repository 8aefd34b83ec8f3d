// The Axis page of Graph and SGraph charts with a single Y axis: linear or logarithmic scale
// and automatic or manual range of the left and right Y axes and the bottom and top X axes.
// It edits the host's axis settings directly; they have no end user's copies.
#include <zodorodu.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "chartbase/RBaseEnt.h"
#include "dialogs/apply.h"
#include "dialogs/pages.h"
#include "engine/BaseGrph.h"

namespace zu::dialogs {

namespace {

// The range edits are read back up to this many characters.
constexpr int kValueMax = 23;

// One group of the page: its controls and the chart fields it edits.
struct AxisIds {
  int group;  // -1: the group box has no id of its own
  int linear, log, autoRange, min, max, minMax;
  int minEdit, maxEdit;
  int minLabel, maxLabel;  // -1 for the left Y axis' labels
};

constexpr AxisIds kAxes[4] = {
    {-1, 1646, 1645, 1643, 1652, 1653, 1654, 1641, 1642, -1, -1},
    {1675, 1658, 1651, 1659, 1660, 1661, 1664, 1662, 1663, 1678, 1679},
    {1673, 1648, 1647, 1644, 1655, 1656, 1657, 1649, 1650, 1676, 1677},
    {1674, 1666, 1665, 1667, 1668, 1669, 1672, 1670, 1671, 1680, 1681},
};
enum { kY, kRY, kX, kTX };

struct AxisFields {
  int* scaleType;
  int* rangeControl;
  double* manualMin;
  double* manualMax;
  int power;
  bool logNow;
};

class CPropPgAxis : public CPropPage {
 public:
  CPropPgAxis() : CPropPage(150, "Axis") {}

  bool TakesPartInSwitch() const override { return false; }

 protected:
  BOOL OnInitDialog() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    for (int a = 0; a < 4; ++a) {
      const AxisFields f = Fields(a);
      m_scale[a] = *f.scaleType;
      if (m_scale[a] == 0) m_scale[a] = f.logNow ? 2 : 1;
      m_range[a] = *f.rangeControl;
      m_min[a] = *f.manualMin;
      m_max[a] = *f.manualMax;
      // An automatic range holds the computed one, as exponents on a logarithmic axis.
      if (m_range[a] == 0 && m_scale[a] == 2) {
        m_min[a] = std::pow(10.0, m_min[a]);
        m_max[a] = std::pow(10.0, m_max[a]);
      }
      if (f.power != 0) {
        const double scale = std::pow(10.0, f.power);
        m_min[a] *= scale;
        m_max[a] *= scale;
      }
      const AxisIds& ids = kAxes[a];
      SetText(ids.minEdit, Format(m_min[a]).c_str());
      SetText(ids.maxEdit, Format(m_max[a]).c_str());
      Check(ids.linear, m_scale[a] == 1);
      Check(ids.log, m_scale[a] == 2);
      const int range[4] = {ids.autoRange, ids.min, ids.max, ids.minMax};
      for (int r = 0; r < 4; ++r) Check(range[r], r == m_range[a]);
      if (m_range[a] >= 0 && m_range[a] <= 3) RangeClicked(a, range[m_range[a]]);
    }
    const bool graph = g.m_nObjectType == ZUOT_GRAPH;
    m_shown[kY] = true;
    m_shown[kRY] = g.m_naRYAxisSubsets[0].GetSize() > 0;
    m_shown[kX] = !graph;
    m_shown[kTX] = !graph && g.m_naTXAxisSubsets.GetSize() > 0;
    for (int a = 0; a < 4; ++a)
      if (!m_shown[a]) ShowGroup(a, false);
    return TRUE;
  }

  BOOL OnSetActive() override {
    SetModified(FALSE);  // the controls keep what they show
    return TRUE;
  }

  BOOL OnKillActive() override {
    RBaseEnt& c = *m_pChart;
    for (int a = 0; a < 4; ++a) {
      // A group the chart does not show was never offered: its settings stay as they are.
      if (!m_shown[a]) continue;
      const AxisFields f = Fields(a);
      *f.scaleType = m_scale[a];
      *f.rangeControl = m_range[a];
      double lo = 0.0, hi = 0.0;
      const bool loOk = Read(kAxes[a].minEdit, &lo);
      const bool hiOk = Read(kAxes[a].maxEdit, &hi);
      if (m_range[a] != 0 && f.power != 0) {
        const double scale = std::pow(10.0, f.power);
        lo /= scale;
        hi /= scale;
      }
      if (loOk && std::isfinite(lo)) *f.manualMin = lo;
      if (hiOk && std::isfinite(hi)) *f.manualMax = hi;
    }
    c.m_nCustomized = 1;
    c.Reinitialize();
    Redraw(c);
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    if (code != BN_CLICKED) return;
    for (int a = 0; a < 4; ++a) {
      const AxisIds& ids = kAxes[a];
      if (id == ids.linear) m_scale[a] = 1;
      else if (id == ids.log) m_scale[a] = 2;
      else if (id == ids.autoRange || id == ids.min || id == ids.max || id == ids.minMax) RangeClicked(a, id);
    }
  }

 private:
  AxisFields Fields(int a) {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    switch (a) {
      case kY:
        return {&g.m_nYAxisScaleType[0], &g.m_nYAxisRangeControl[0], &g.m_dYAxisManualMin[0],
                &g.m_dYAxisManualMax[0], g.m_nYAxisScalePower[0], g.m_bYAxisLog[0] != 0};
      case kRY:
        return {&g.m_nRYAxisScaleType[0], &g.m_nRYAxisRangeControl[0], &g.m_dRYAxisManualMin[0],
                &g.m_dRYAxisManualMax[0], g.m_nRYAxisScalePower[0], g.m_bRYAxisLog[0] != 0};
      case kX:
        return {&g.m_nXAxisScaleType, &g.m_nXAxisRangeControl, &g.m_dXAxisManualMin, &g.m_dXAxisManualMax,
                g.m_nXAxisScalePower, g.m_bXAxisLog != 0};
      default:
        return {&g.m_nTXAxisScaleType, &g.m_nTXAxisRangeControl, &g.m_dTXAxisManualMin, &g.m_dTXAxisManualMax,
                g.m_nTXAxisScalePower, g.m_bTXAxisLog != 0};
    }
  }

  // A range radio chosen: the range it stands for, and which edits take input.
  void RangeClicked(int a, int id) {
    const AxisIds& ids = kAxes[a];
    if (id == ids.autoRange) {
      if (!Checked(id)) return;
      m_range[a] = 0;
    } else {
      m_range[a] = id == ids.min ? 1 : id == ids.max ? 2 : 3;
    }
    Enable(ids.minEdit, m_range[a] == 1 || m_range[a] == 3);
    Enable(ids.maxEdit, m_range[a] == 2 || m_range[a] == 3);
  }

  void ShowGroup(int a, bool show) {
    const AxisIds& ids = kAxes[a];
    for (int id : {ids.group, ids.linear, ids.log, ids.autoRange, ids.min, ids.max, ids.minMax, ids.minEdit,
                   ids.maxEdit, ids.minLabel, ids.maxLabel})
      if (id != -1) Show(id, show);
  }

  static std::string Format(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
  }

  // The standard decimal conversion: leading blanks skipped, the longest number read, 0 when
  // the text starts with none.
  bool Read(int id, double* out) const {
    if (!Item(id)) return false;
    const std::string text = Text(id, kValueMax);
    *out = std::strtod(text.c_str(), nullptr);
    return true;
  }

  int m_scale[4] = {1, 1, 1, 1};
  int m_range[4] = {};
  double m_min[4] = {};
  double m_max[4] = {};
  bool m_shown[4] = {true, true, true, true};
};

}  // namespace

std::unique_ptr<CPropPage> MakeAxisPage() { return std::make_unique<CPropPgAxis>(); }

}  // namespace zu::dialogs
