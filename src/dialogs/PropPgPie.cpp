// The pie chart's own pages: General (titles, viewing style, font size, precision, data
// labels, grouping of small slices, shadow) and Slices (which slices are exploded or
// charted, chosen from the point labels).
#include <zodorodu.h>

#include <algorithm>
#include <vector>

#include "charts/PieChart.h"
#include "dialogs/apply.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/pages.h"
#include "platform/afx/dialog.h"

namespace zu::dialogs {

namespace {

constexpr WORD kHelpPie = 220;
constexpr WORD kHelpTitles = 225;
constexpr WORD kHelpViewingStyle = 230;
constexpr WORD kHelpFontSize = 240;
constexpr WORD kHelpSlices = 250;
constexpr WORD kHelpLabels = 260;
constexpr WORD kHelpGrouping = 270;
constexpr WORD kHelpShadow = 295;

// Radio groups and the check box in page order, with the host's copies. The working values
// take the page; the end user's snapshot then copies them with the rest of the family.
const PageSetting<PieChart> kGeneralSettings[] = {
    {1101, 1102, &PieChart::m_nViewingStyleInUse, &PieChart::m_nViewingStyle},
    {1086, 1088, &PieChart::m_nFontSizeInUse, &PieChart::m_nFontSize},
    {1560, 1567, &PieChart::m_nPrecisionInUse, &PieChart::m_nPrecision},
    {1090, 1091, &PieChart::m_nDataLabelTypeInUse, &PieChart::m_nDataLabelType},
    {1574, 1579, &PieChart::m_nGroupPercentInUse, &PieChart::m_nGroupPercent},
    {1570, 1570, &PieChart::m_nDataShadowsInUse, &PieChart::m_nDataShadows},
};

class CPropPgPieGeneral : public CPropPage {
 public:
  CPropPgPieGeneral() : CPropPage(143, "General") {}

 protected:
  BOOL OnInitDialog() override {
    for (int decimals = 4; decimals <= 7; ++decimals)
      if (m_pChart->m_nMaxPrecision < decimals) Show(1560 + decimals, false);
    Help(Window(), kHelpPie);
    Help(1101, 1102, kHelpViewingStyle);
    Help(1086, 1088, kHelpFontSize);
    Help(1090, 1091, kHelpLabels);
    Help(1560, 1563, kHelpLabels);
    Help(1570, 1570, kHelpShadow);
    Help(1574, 1579, kHelpGrouping);
    Help(1600, 1601, kHelpTitles);
    return TRUE;
  }

  BOOL OnSetActive() override {
    ShowTitles();
    ShowSettings(static_cast<const PieChart&>(*m_pChart), kGeneralSettings);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    ReadTitles();
    ReadSettings(static_cast<PieChart&>(*m_pChart), kGeneralSettings);
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }
};

constexpr int kDefault = 1527;
constexpr int kExplode = 1528;
constexpr int kChartOnly = 1529;
constexpr int kList = 1524;

class CPropPgSlices : public CPropPage {
 public:
  CPropPgSlices() : CPropPage(144, "Slices") {}

 protected:
  BOOL OnInitDialog() override {
    HWND list = Item(kList);
    const int points = std::max(m_pChart->m_nPoints, 0);
    for (int p = 0; p < points; ++p) {
      const CString label = m_pChart->m_szaPointLabels.GetLabel(p);
      ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(label)));
    }
    Help(Window(), kHelpPie);
    Help(kDefault, kChartOnly, kHelpSlices);
    Help(list, kHelpSlices);
    return TRUE;
  }

  BOOL OnSetActive() override {
    auto& pie = static_cast<PieChart&>(*m_pChart);
    m_explode.Copy(pie.m_naSlicesToExplode);
    m_chart.Copy(pie.m_naSlicesToChart);
    const int mode = std::clamp(pie.m_nSliceModeInUse, 0, 2);
    CheckRadio(kDefault, kChartOnly, mode);
    ShowMode(mode);
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    if (id == kList && code == LBN_KILLFOCUS) {
      TakeSelection(false);
      return;
    }
    if (code != BN_CLICKED) return;
    if (id >= kDefault && id <= kChartOnly) ShowMode(id - kDefault);
  }

  BOOL OnKillActive() override {
    auto& pie = static_cast<PieChart&>(*m_pChart);
    // Enter or an accelerator leaves the page with the focus still in the list: a selection
    // that differs from the page's list is taken here as its loss of focus would have taken
    // it. An unchanged one keeps the list in the order the chart holds it.
    TakeSelection(true);
    if (Checked(kChartOnly) && m_chart.GetSize() < 2) {
      if (::AfxMessageBox(62129, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return FALSE;
      CheckRadio(kDefault, kChartOnly, 0);
      ShowMode(0);
    }
    const int mode = RadioOffset(kDefault, kChartOnly, pie.m_nCustomSliceMode);
    pie.m_nCustomSliceMode = mode;
    pie.m_nSliceModeInUse = mode;  // the snapshot copies it with the family
    pie.m_naSlicesToExplode.Copy(m_explode);
    pie.m_naSlicesToChart.Copy(m_chart);
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }

 private:
  // The list follows the mode: disabled and cleared for the default slices, otherwise
  // enabled with the page's list of that mode selected.
  void ShowMode(int mode) {
    HWND list = Item(kList);
    Enable(kList, mode != 0);
    ::SendMessage(list, LB_SETSEL, FALSE, -1);
    if (mode == 0) return;
    const NCUIntArray& chosen = mode == 1 ? m_explode : m_chart;
    for (int i = 0; i < chosen.GetSize(); ++i)
      ::SendMessage(list, LB_SETSEL, TRUE, static_cast<LPARAM>(chosen.GetAt(i)));
  }

  // The selected slices become the page's list of the checked custom mode, in ascending
  // order; onlyChanged leaves a list that holds the same slices as it is.
  void TakeSelection(bool onlyChanged) {
    NCUIntArray* target = Checked(kExplode) ? &m_explode : Checked(kChartOnly) ? &m_chart : nullptr;
    if (!target) return;
    HWND list = Item(kList);
    const int count = static_cast<int>(::SendMessage(list, LB_GETSELCOUNT, 0, 0));
    std::vector<int> items(static_cast<size_t>(std::max(count, 0)));
    const int got = count > 0 ? static_cast<int>(::SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(count),
                                                               reinterpret_cast<LPARAM>(items.data())))
                              : 0;
    items.resize(static_cast<size_t>(std::clamp(got, 0, count)));
    std::sort(items.begin(), items.end());
    std::vector<UINT> chosen;
    for (int i : items)
      if (i >= 0 && i < m_pChart->m_nPoints) chosen.push_back(static_cast<UINT>(i));
    if (onlyChanged) {
      std::vector<UINT> held;
      for (int i = 0; i < target->GetSize(); ++i) held.push_back(target->GetAt(i));
      std::sort(held.begin(), held.end());
      held.erase(std::unique(held.begin(), held.end()), held.end());
      if (held == chosen) return;
    }
    target->RemoveAll();
    for (UINT i : chosen) target->Add(i);
  }

  NCUIntArray m_chart;
  NCUIntArray m_explode;
};

}  // namespace

std::unique_ptr<CPropPage> MakePieGeneralPage() { return std::make_unique<CPropPgPieGeneral>(); }
std::unique_ptr<CPropPage> MakeSlicesPage() { return std::make_unique<CPropPgSlices>(); }

}  // namespace zu::dialogs
