// The Plot page of the graphs: per Y axis the plotting method of the normal and of the
// comparison subsets, chosen from the methods the host allows and the data fit, and the
// data-shadow, mark-data-points and comparisons-as-normal switches.
#include <zodorodu.h>

#include "chartbase/RBaseEnt.h"
#include "dialogs/apply.h"
#include "dialogs/listctl.h"
#include "dialogs/pages.h"
#include "engine/BaseGrph.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

// Keeps a draft of the plotting methods for six axes and lets the user edit one axis at a time.
// Opening the dialog fills the two lists with the methods that Offered accepts; SelectAxis then
// adjusts the plot list to the axis and selects its drafted methods. A choice in a list goes into
// the draft of the checked axis, and OnKillActive copies the draft and the three switches to the
// working values, to the host's values too if those are being customized, before ApplyChange. List
// items are matched by their item data, the method code, and not by their text.
constexpr int kFirstAxis = 1601;
constexpr int kLastAxis = 1606;
constexpr int kPlotList = 1089;
constexpr int kComparisonList = 1090;
constexpr int kShadows = 1570;
constexpr int kMarkPoints = 1613;
constexpr int kComparisonsAsNormal = 1549;
constexpr WORD kHelpPage = 10;
constexpr WORD kHelpPlotStyle = 40;
constexpr WORD kHelpShadows = 126;
constexpr WORD kHelpSubsets = 100;
constexpr WORD kHelpMarkPoints = 10;

// A plotting method as the lists offer it. The item shows the string; its code travels with
// it as item data, so a replaced string cannot change what is stored.
struct Method {
  int code;
  UINT string;
  const char* name;
  bool comparison;  // offered in the comparison list too
};

// In the order the lists are filled.
constexpr Method kMethods[] = {
    {ZUGPM_RIBBON, 62141, "Ribbon", true},
    {ZUGPM_CONTOURLINES, 62142, "Contour Lines", false},
    {ZUGPM_CONTOURCOLORS, 62143, "Contour Colors", false},
    {ZUGPM_LINE, 61756, "Line", true},
    {ZUGPM_STEP, 62139, "Step", true},
    {ZUGPM_BAR, 61757, "Bar", false},
    {ZUGPM_HORZBAR, 61778, "Horizontal Bar", false},
    {ZUGPM_HORZBARSTACKED, 62136, "Horz Bar Stacked", false},
    {ZUGPM_HORZBARSTACKEDPERCENT, 62137, "Horz Bar Stacked Percent", false},
    {ZUGPM_POINT, 61758, "Points", true},
    {ZUGPM_AREA, 61759, "Area", false},
    {ZUGPM_BARSTACKED, 61762, "Bar, Stacked", false},
    {ZUGPM_BARSTACKEDPERCENT, 61763, "Bar, Stacked Percent", false},
    {ZUGPM_AREASTACKED, 61760, "Area, Stacked", false},
    {ZUGPM_AREASTACKEDPERCENT, 61761, "Area, Stacked Percent", false},
    {ZUGPM_POINTSPLUSBFL, 61764, "Points+BestFitLine", true},
    {ZUGPM_POINTSPLUSBFLII, 61765, "Points+BestFitLine II", true},
    {ZUGPM_POINTSPLUSBFC, 61772, "Points+BestFitCurve", true},
    {ZUGPM_POINTSPLUSBFCII, 61773, "Points+BestFitCurve II", true},
    {ZUGPM_POINTSPLUSLINE, 61777, "Points+Line", true},
    {ZUGPM_POINTSPLUSSPLINE, 61774, "Points+Spline", true},
    {ZUGPM_SPLINE, 61775, "Spline", true},
    {ZUGPM_HISTOGRAM, 61766, "Histogram", false},
};

const Method& MethodOf(int code) {
  for (const Method& m : kMethods)
    if (m.code == code) return m;
  // An unknown code falls back to the Line row by its position, so inserting a row above it
  // changes the fallback.
  return kMethods[3];
}

// Whether the stacked values of some point sum below zero, as the scaling found.
bool StackedNegatives(const BaseGrph& g) { return g.m_nStackedHasNegatives || g.m_bStackedNegative; }

// This is a range test on the numeric codes. A constant whose value falls between the two ends
// counts as stacked and is taken off the list by SelectAxis.
bool IsStacked(int code) { return code >= ZUGPM_AREASTACKED && code <= ZUGPM_BARSTACKEDPERCENT; }

// Whether the host allows a method and the data fit it, before the per-axis choice.
bool Offered(const BaseGrph& g, bool graph, int code) {
  // The graph flag guards methods that a ZUOT_GRAPH chart alone may use: the horizontal bars, both
  // II fits and the histogram.
  switch (code) {
    case ZUGPM_RIBBON: return g.m_nAllowRibbon != 0;
    case ZUGPM_CONTOURLINES: return g.m_nAllowContourLines != 0;
    case ZUGPM_CONTOURCOLORS: return g.m_nAllowContourColors != 0;
    case ZUGPM_LINE: return g.m_nAllowLine != 0;
    case ZUGPM_STEP: return g.m_nAllowStep != 0;
    case ZUGPM_BAR: return g.m_nAllowBar != 0;
    case ZUGPM_HORZBAR: return graph && g.m_nAllowHorzBar;
    case ZUGPM_HORZBARSTACKED: return graph && g.m_nAllowHorzBarStacked;
    case ZUGPM_HORZBARSTACKEDPERCENT: return graph && g.m_nAllowHorzBarStacked && !StackedNegatives(g);
    case ZUGPM_POINT: return g.m_nAllowPoint != 0;
    case ZUGPM_AREA: return g.m_nAllowArea != 0;
    case ZUGPM_BARSTACKED: return !g.m_nNoStackedData;
    // Percent and area stacks need values that do not sum below zero, while plain stacked bars
    // above need just stacked data. SelectAxis repeats this rule and has to change with it.
    case ZUGPM_BARSTACKEDPERCENT:
    case ZUGPM_AREASTACKED:
    case ZUGPM_AREASTACKEDPERCENT: return !g.m_nNoStackedData && !StackedNegatives(g);
    case ZUGPM_POINTSPLUSBFL: return g.m_nAllowBestFitLine != 0;
    case ZUGPM_POINTSPLUSBFLII: return graph && g.m_nAllowBestFitLineII;
    case ZUGPM_POINTSPLUSBFC: return g.m_nAllowBestFitCurve != 0;
    case ZUGPM_POINTSPLUSBFCII: return graph && g.m_nAllowBestFitCurveII;
    case ZUGPM_POINTSPLUSLINE: return g.m_nAllowPointsPlusLine != 0;
    case ZUGPM_POINTSPLUSSPLINE: return g.m_nAllowPointsPlusSpline != 0;
    case ZUGPM_SPLINE: return g.m_nAllowSpline != 0;
    case ZUGPM_HISTOGRAM: return graph && g.m_nAllowHistogram;
    // High/low ends here as well; AddHighLow brings it in by the style of the axis.
    default: return false;
  }
}

class CPropPgPlot : public CPropPage {
 public:
  CPropPgPlot() : CPropPage(138, "Plot") {}

 protected:
  BOOL OnInitDialog() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    // With one axis the radios have nothing to choose between.
    const bool multiAxes = g.m_naMultiAxesSubsets.GetSize() > 1;
    // The size is tested before GetAt, so a short array is not read past its end. With subset
    // counts 2, 0, 1 radios 1601 and 1603 stay enabled and the other four are disabled.
    for (int i = 0; i < 6; ++i) {
      const bool axis = multiAxes && i < g.m_naMultiAxesSubsets.GetSize() && g.m_naMultiAxesSubsets.GetAt(i) != 0;
      if (!axis) {
        Enable(kFirstAxis + i, false);
        continue;
      }
      const std::string title = static_cast<const char*>(g.m_szYAxisLabel[i]);
      // An axis without a title keeps the caption the dialog gave its radio.
      if (!title.empty()) SetText(kFirstAxis + i, title.c_str());
    }
    const bool graph = g.m_nObjectType == ZUOT_GRAPH;
    // The lists are filled once per dialog; later activations and axis changes alter just the
    // stacked and high/low items.
    for (const Method& m : kMethods) {
      if (!Offered(g, graph, m.code)) continue;
      const std::string text = zu::resources::TextOr(m.string, m.name, 80);
      ListAdd(Item(kPlotList), text, m.code);
      if (m.comparison) ListAdd(Item(kComparisonList), text, m.code);
    }
    AddHighLow(g.m_nHighLowStyle[0]);
    // Axis 0 alone decides whether the comparisons-as-normal switch can be used.
    if (g.m_naAxisUnstackedSubsets[0].GetSize() == 0) Enable(kComparisonsAsNormal, false);
    Help(Window(), kHelpPage);
    Help(Item(kPlotList), kHelpPlotStyle);
    Help(Item(kComparisonList), kHelpPlotStyle);
    Help(kFirstAxis, kLastAxis, kHelpPlotStyle);
    Help(Item(kShadows), kHelpShadows);
    Help(Item(kComparisonsAsNormal), kHelpSubsets);
    Help(Item(kMarkPoints), kHelpMarkPoints);
    return TRUE;
  }

  BOOL OnSetActive() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    for (int a = 0; a < 6; ++a) {
      m_method[a] = g.m_nPlottingMethodInUse[a];
      m_comparison[a] = g.m_nComparisonPlottingMethodInUse[a];
    }
    CheckRadio(kFirstAxis, kLastAxis, 0);
    // Must follow the loop above, because SelectAxis takes its selections from the draft.
    SelectAxis(0);
    Check(kShadows, g.m_nDataShadowsInUse != 0);
    Check(kComparisonsAsNormal, g.m_nComparisonsAsNormalInUse != 0);
    Check(kMarkPoints, g.m_nMarkDataPointsInUse != 0);
    // Has to come after SelectAxis, which enables the comparison list when the axis has comparison
    // subsets. With the radios disabled too, no click on an axis can enable it again.
    if (!g.m_nAllowPlotCustomization) {
      for (int id = kFirstAxis; id <= kLastAxis; ++id) Enable(id, false);
      Enable(kPlotList, false);
      Enable(kComparisonList, false);
    }
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    for (int a = 0; a < 6; ++a) {
      g.m_nPlottingMethodInUse[a] = m_method[a];
      g.m_nComparisonPlottingMethodInUse[a] = m_comparison[a];
    }
    g.m_nDataShadowsInUse = Checked(kShadows) ? 1 : 0;
    g.m_nComparisonsAsNormalInUse = Checked(kComparisonsAsNormal) ? 1 : 0;
    g.m_nMarkDataPointsInUse = Checked(kMarkPoints) ? 1 : 0;
    // The host's values are copied from what was just stored, so host and working values agree
    // when ApplyChange runs.
    if (g.m_nCustomizeHostValues) {
      g.m_nDataShadows = g.m_nDataShadowsInUse;
      g.m_nComparisonsAsNormal = g.m_nComparisonsAsNormalInUse;
      g.m_nMarkDataPoints = g.m_nMarkDataPointsInUse;
      for (int a = 0; a < 6; ++a) {
        g.m_nPlottingMethod[a] = m_method[a];
        g.m_nComparisonPlottingMethod[a] = m_comparison[a];
      }
    }
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    if (id >= kFirstAxis && id <= kLastAxis && code == BN_CLICKED) {
      SelectAxis(id - kFirstAxis);
      return;
    }
    if ((id == kPlotList || id == kComparisonList) && code == LBN_SELCHANGE) {
      HWND list = Item(id);
      const LRESULT sel = ::SendMessage(list, LB_GETCURSEL, 0, 0);
      // LB_GETCURSEL gives a negative value when nothing is selected, and the draft then stays as
      // it is.
      if (sel < 0) return;
      const int axis = RadioOffset(kFirstAxis, kLastAxis, m_axis);
      int* target = id == kPlotList ? m_method : m_comparison;
      // The item data is the method code, so it can be stored without knowing the position or the
      // text of the item.
      target[axis] = static_cast<int>(ListData(list, static_cast<int>(sel)));
    }
  }

 private:
  // The high/low item that fits an axis' high/low style; a style of 0 offers none.
  void AddHighLow(int style) {
    if (style == 0) return;
    // Styles other than 0, 3, 4 and 5 keep this plain caption. Whatever the caption, the item
    // carries ZUGPM_HIGHLOW, so the stored method does not tell the styles apart.
    UINT id = 61767;
    const char* name = "High/Low";
    if (style == 3) id = 61768, name = "High/Low/Close";
    if (style == 4) id = 61769, name = "Open/High/Low/Close";
    if (style == 5) id = 61770, name = "Box Plot";
    ListAdd(Item(kPlotList), zu::resources::TextOr(id, name, 80), ZUGPM_HIGHLOW);
  }

  // Removes the items of the plot-style list that match; only the first one when once is set.
  void RemoveItems(bool (*match)(int), bool once) {
    HWND list = Item(kPlotList);
    // The count is asked for again on each pass because deletions shorten the list, and the index
    // moves on just past an item that stays.
    for (int i = 0; i < ListCount(list);) {
      if (match(static_cast<int>(ListData(list, i)))) {
        ::SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(i), 0);
        if (once) return;
        i = 0;  // the scan starts again after a deletion
      } else {
        ++i;
      }
    }
  }

  static void SelectCode(HWND list, int code) {
    // The first item with the code is selected; if none has it, the selection is left alone.
    for (int i = 0; i < ListCount(list); ++i)
      if (ListData(list, i) == code) {
        ::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
        return;
      }
  }

  void SelectAxis(int a) {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    m_axis = a;
    HWND plot = Item(kPlotList);
    // Other chart types keep the stacked items that OnInitDialog put in, whichever axis is chosen.
    if (g.m_nObjectType == ZUOT_GRAPH) {
      // The stacked methods are offered on the axis that holds the stacked data only.
      RemoveItems(&IsStacked, false);
      if (!g.m_nNoStackedData && a == g.m_nStackedAxis) {
        // Stacked bars must stay first: with negative sums the loop runs once and adds just them,
        // otherwise it adds all four.
        const int codes[4] = {ZUGPM_BARSTACKED, ZUGPM_AREASTACKED, ZUGPM_AREASTACKEDPERCENT, ZUGPM_BARSTACKEDPERCENT};
        for (int k = 0; k < (StackedNegatives(g) ? 1 : 4); ++k) {
          const Method& m = MethodOf(codes[k]);
          ListAdd(plot, zu::resources::TextOr(m.string, m.name, 80), m.code);
        }
      }
    }
    // One removal is enough, since each AddHighLow after the first follows a removal and the list
    // so holds at most one such item. Removing before adding fits the caption to the style of the
    // new axis.
    RemoveItems([](int code) { return code == ZUGPM_HIGHLOW; }, true);
    AddHighLow(g.m_nHighLowStyle[a]);
    // Selecting comes after the items are removed and added, as those steps change which items
    // exist and where they stand.
    SelectCode(plot, m_method[a]);
    HWND comparison = Item(kComparisonList);
    // An axis without comparison subsets gets a disabled list, and its drafted comparison method
    // is kept unchanged.
    const bool comparisons = g.m_naAxisUnstackedSubsets[a].GetSize() > 0;
    EnableControl(comparison, comparisons);
    if (comparisons) SelectCode(comparison, m_comparison[a]);
  }

  // Both arrays are indexed by axis and hold method codes, so edits made on one axis survive a
  // switch to another.
  int m_method[6] = {};
  int m_comparison[6] = {};
  int m_axis = 0;
};

}  // namespace

std::unique_ptr<CPropPage> MakePlotPage() { return std::make_unique<CPropPgPlot>(); }

}  // namespace zu::dialogs
