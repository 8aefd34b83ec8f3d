// The Subsets and Points pages of the graphs: which subsets are graphed and how many scroll
// at once; whether a sequential run of points (and how long) or chosen points are graphed,
// and how the point labels stand.
#include <zodorodu.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "dialogs/apply.h"
#include "dialogs/listctl.h"
#include "dialogs/pages.h"
#include "engine/BaseGrph.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kNumberMax = 9;  // characters of a count read back from its edit
constexpr int kLabelsWithoutSelection = 15;

int ScrollPos(HWND bar) { return static_cast<int>(::SendMessage(bar, SBM_GETPOS, 0, 0)); }

// One scroll message on a count bar: line and page steps move by one inside [low, high] (a
// step at a limit does nothing), the thumb brings its own position; the bar is redrawn and the
// edit shows the new count. Other codes keep the position.
void StepCount(HWND bar, HWND edit, WPARAM wp, int low, int high) {
  int pos = ScrollPos(bar);
  switch (LOWORD(wp)) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
      if (pos - 1 < low) return;
      --pos;
      break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
      if (pos + 1 > high) return;
      ++pos;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = static_cast<short>(HIWORD(wp)); break;
    default: return;
  }
  ::SendMessage(bar, SBM_SETPOS, static_cast<WPARAM>(pos), TRUE);
  ::SetWindowText(edit, std::to_string(ScrollPos(bar)).c_str());
}

void SelectIndices(HWND list, const NCUIntArray& indices) {
  for (int i = 0; i < indices.GetSize(); ++i)
    ::SendMessage(list, LB_SETSEL, TRUE, static_cast<LPARAM>(indices.GetAt(i)));
}

void StoreIndices(NCUIntArray& target, const std::vector<int>& indices) {
  target.RemoveAll();
  for (int i : indices) target.Add(static_cast<UINT>(i));
}


class CPropPgSubsets : public CPropPage {
 public:
  CPropPgSubsets() : CPropPage(139, "Subsets") {}

 protected:
  static constexpr int kList = 1110;
  static constexpr int kEdit = 1113;
  static constexpr int kBar = 1120;

  BOOL OnInitDialog() override {
    RBaseEnt& c = *m_pChart;
    for (int s = 0; s < c.m_nSubsets; ++s)
      ListAdd(Item(kList), static_cast<const char*>(c.m_szaSubsetLabels.GetLabel(s)), s);
    Help(Window(), 10);
    Help(Item(kList), 100);
    Help(Item(kBar), 100);
    return TRUE;
  }

  BOOL OnSetActive() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    SetText(kEdit, std::to_string(g.m_nScrollingSubsetsInUse).c_str());
    ::SendMessage(Item(kBar), SBM_SETRANGE, 0, g.m_nSubsets);
    ::SendMessage(Item(kBar), SBM_SETPOS, static_cast<WPARAM>(g.m_nScrollingSubsetsInUse), FALSE);
    if (g.m_naMultiAxesSubsets.GetSize() > 1 && g.m_nZoomed)
      for (int id : {kList, kEdit, kBar}) Enable(id, false);
    if (g.m_nNoScrollingSubsets) {
      Enable(kEdit, false);
      Enable(kBar, false);
    }
    SelectIndices(Item(kList), g.m_nUseCustomSettings == 1 ? g.m_naCustomRandomSubsetsToGraph : g.m_naRandomSubsetsToGraph);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    const std::vector<int> chosen = ListSelection(Item(kList));
    const int scrolling = std::atoi(Text(kEdit, kNumberMax).c_str());
    g.m_nScrollingSubsetsInUse = scrolling;
    if (g.m_nCustomizeHostValues) {
      g.m_nScrollingSubsets = scrolling;
      StoreIndices(g.m_naRandomSubsetsToGraph, chosen);
    } else {
      // The snapshot completes the end user's set (the host's points list included while the
      // host set is in effect); the subsets list is this page's.
      EndUserSnapshot(m_pChart);
      StoreIndices(g.m_naCustomRandomSubsetsToGraph, chosen);
    }
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    if (id == kEdit && code == EN_SETFOCUS) ::SetFocus(Item(kBar));
  }

  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled) override {
    if (msg != WM_HSCROLL || static_cast<HWND>(lp) != Item(kBar)) return 0;
    *handled = true;
    StepCount(Item(kBar), Item(kEdit), wp, 0, m_pChart->m_nSubsets);
    return 0;
  }
};

class CPropPgPoints : public CPropPage {
 public:
  CPropPgPoints() : CPropPage(140, "Points") {}

 protected:
  static constexpr int kSequential = 1552;
  static constexpr int kSelected = 1553;
  static constexpr int kEdit = 1119;
  static constexpr int kBar = 1121;
  static constexpr int kList = 1554;
  static constexpr int kFirstOrientation = 1610;
  static constexpr int kLastOrientation = 1612;

  BOOL OnInitDialog() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    const int labels = g.m_nNoPointSelection ? std::min(g.m_nPoints, kLabelsWithoutSelection) : g.m_nPoints;
    for (int p = 0; p < labels; ++p)
      ListAdd(Item(kList), static_cast<const char*>(g.m_szaPointLabels.GetLabel(p)), p);
    if (g.m_nNoPointSelection)
      for (int id : {kSequential, kSelected, kList}) Enable(id, false);
    Help(Window(), 10);
    for (int id : {kSequential, kSelected, kBar, kList, 1610, 1611, 1612}) Help(Item(id), 90);
    return TRUE;
  }

  BOOL OnSetActive() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    ShowMode(g.m_nUseRandomPointsToGraphInUse == 1);
    CheckRadio(kSequential, kSelected, g.m_nUseRandomPointsToGraphInUse);
    if (!g.m_nNoPointSelection)
      SelectIndices(Item(kList), g.m_nUseCustomSettings == 1 ? g.m_naCustomRandomPointsToGraph : g.m_naRandomPointsToGraph);
    HWND bar = Item(kBar);
    const int high = Highest();
    if (high <= 1) {
      ::SendMessage(bar, SBM_SETRANGE, 1, 1);
    } else {
      ::SendMessage(bar, SBM_SETRANGE, 2, high);
      const int count = g.m_nPointsToGraphInUse == 0 ? high : g.m_nPointsToGraphInUse;
      ::SendMessage(bar, SBM_SETPOS, static_cast<WPARAM>(count), FALSE);
    }
    SetText(kEdit, std::to_string(ScrollPos(bar)).c_str());
    CheckRadio(kFirstOrientation, kLastOrientation, g.m_nPointLabelOrientationInUse);
    SetModified(FALSE);
    return TRUE;
  }

  BOOL OnKillActive() override {
    auto& g = static_cast<BaseGrph&>(*m_pChart);
    const std::vector<int> chosen = ListSelection(Item(kList));
    if (!g.m_nNoPointSelection && Checked(kSelected) && chosen.size() < 2) {
      AfxMessageBox(zu::resources::TextOr(61779, "At least two points must be selected. ").c_str(), MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    }
    g.m_nUseRandomPointsToGraphInUse = RadioOffset(kSequential, kSelected, g.m_nUseRandomPointsToGraphInUse);
    int count = std::atoi(Text(kEdit, kNumberMax).c_str());
    if (count >= g.m_nPoints) count = 0;  // every point
    g.m_nPointsToGraphInUse = count;
    g.m_nPointLabelOrientationInUse = RadioOffset(kFirstOrientation, kLastOrientation, g.m_nPointLabelOrientationInUse);
    const bool writeList = !g.m_nNoPointSelection && !chosen.empty();
    if (g.m_nCustomizeHostValues) {
      g.m_nUseRandomPointsToGraph = g.m_nUseRandomPointsToGraphInUse;
      g.m_nPointsToGraph = g.m_nPointsToGraphInUse;
      g.m_nPointLabelOrientation = g.m_nPointLabelOrientationInUse;
      if (writeList) StoreIndices(g.m_naRandomPointsToGraph, chosen);
    } else {
      // The snapshot completes the end user's set (the host's subsets list included while the
      // host set is in effect); the points list is this page's, and kept when not written.
      NCUIntArray kept;
      kept.Copy(g.m_naCustomRandomPointsToGraph);
      EndUserSnapshot(m_pChart);
      if (writeList)
        StoreIndices(g.m_naCustomRandomPointsToGraph, chosen);
      else
        g.m_naCustomRandomPointsToGraph.Copy(kept);
    }
    ApplyChange(m_pChart);
    SetModified(FALSE);
    return TRUE;
  }

  void OnCommand(int id, int code, HWND) override {
    if ((id == kSequential || id == kSelected) && code == BN_CLICKED) ShowMode(id == kSelected);
    if (id == kEdit && code == EN_SETFOCUS) ::SetFocus(Item(kBar));
  }

  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled) override {
    if (msg != WM_HSCROLL || static_cast<HWND>(lp) != Item(kBar)) return 0;
    *handled = true;
    // The count never passes the bar's upper end, which the allowed maximum may lower.
    StepCount(Item(kBar), Item(kEdit), wp, 2, Highest());
    return 0;
  }

 private:
  int Highest() const {
    const auto& g = static_cast<const BaseGrph&>(*m_pChart);
    return std::min(g.m_nPoints, g.m_nMaxPointsToGraph);
  }

  // Selected points use the list; a sequential run its count.
  void ShowMode(bool selected) {
    Enable(kEdit, !selected);
    Enable(kBar, !selected);
    if (!static_cast<const BaseGrph&>(*m_pChart).m_nNoPointSelection) Enable(kList, selected);
  }
};

}  // namespace

std::unique_ptr<CPropPage> MakeSubsetsPage() { return std::make_unique<CPropPgSubsets>(); }
std::unique_ptr<CPropPage> MakePointsPage() { return std::make_unique<CPropPgPoints>(); }

}  // namespace zu::dialogs
