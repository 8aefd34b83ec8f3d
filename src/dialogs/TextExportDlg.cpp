// The "Export Text / Data" dialog: which subsets and points, with or without labels, which
// of the chart type's kinds of data, list or table layout with its delimiter or row order,
// and the precision; OK writes the choices into the chart type's text-export record.
#include <zodorodu.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "chartbase/TextExport.h"
#include "dialogs/controls.h"
#include "dialogs/helpentries.h"
#include "dialogs/launchers.h"
#include "engine/BaseGrph.h"
#include "platform/kernel/kernel.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kAllData = 1507, kSelectedData = 1508;
constexpr int kSubsetList = 1505, kPointList = 1506;
constexpr int kData = 1509, kDataAndLabels = 1510;
constexpr int kType1 = 1526, kType2 = 1527, kType3 = 1528;
constexpr int kList = 1517, kTable = 1516;
constexpr int kTab = 1558, kComma = 1559;
constexpr int kSubsetsAsRows = 1519, kPointsAsRows = 1520;
constexpr int kCurrentPrecision = 1521, kMaximumPrecision = 1522;
constexpr int kHelp = 1518;
constexpr WORD kHelpTextExport = 320;
constexpr int kNoPointSelectionShown = 15;  // point labels listed when point selection is off

// The controls that get the dialog's help context. OnInitDialog registers each of them, so a new
// control needs an entry here to have help.
constexpr int kHelpIds[] = {kAllData, kSelectedData, kSubsetList, kPointList, kData, kDataAndLabels,
                            kType1,   kType2,        kType3,      kTable,     kList, kSubsetsAsRows,
                            kPointsAsRows, kTab,     kComma,      kCurrentPrecision, kMaximumPrecision,
                            IDOK,     IDCANCEL,      kHelp};

// The radio exchange of one group, given in tab order: the index of the checked button
// (-1 for none) or, loading, the button of that index checked and the others not.
void ExchangeRadio(CDataExchange* pDX, std::initializer_list<int> group, int& value) {
  HWND dlg = pDX->m_pDlgWnd->m_hWnd;
  // Starting from -1 lets the loop keep the first checked button only. For the group {kList,
  // kTable} with kTable checked, the value becomes 1.
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (int id : group) {
    HWND b = ::GetDlgItem(dlg, id);
    if (pDX->m_bSaveAndValidate) {
      if (b && ::SendMessage(b, BM_GETCHECK, 0, 0) == BST_CHECKED && value < 0) value = index;
    } else if (b) {
      ::SendMessage(b, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // A missing control is still counted, so the values of the buttons after it do not shift.
    ++index;
  }
}

bool PointSelectionOff(const RBaseEnt* chart) {
  if (!chart) return false;
  const int t = chart->m_nObjectType;
  // This test must come before the cast below, which is valid only for these three graph types.
  // Other charts, and no chart at all, count as having point selection on.
  if (t != kObjectGraph && t != kObjectSGraph && t != kObjectPGraph) return false;
  return static_cast<const BaseGrph*>(chart)->m_nNoPointSelection != 0;
}

// The choices live in the members until OnOK copies them to the caller's record, so cancelling
// leaves that record as it was. Both the record and the chart may be null, and the code checks
// before using either.
class CTextExportDlg : public CDialog {
 public:
  static constexpr UINT kTemplate = 131;
  CTextExportDlg(TextExportOptions* options, int noHelp, const char* helpFile, CWnd* parent, RBaseEnt* chart)
      : CDialog(kTemplate, parent),
        m_pChart(chart),
        m_pOptions(options),
        m_nNoHelp(noHelp),
        m_strHelpFile(helpFile ? helpFile : "") {}
  ~CTextExportDlg() override { RemoveHelp(); }

 protected:
  BOOL OnInitDialog() override {
    const HWND s = m_hWnd;
    m_nStyleChoice = 0;
    m_nSecondChoice = 0;
    std::string title;
    if (m_pChart) {
      title = static_cast<const char*>(m_pChart->m_szMainTitle);
      // A chart without a main title is named by its subtitle in the caption. The limit of 48
      // characters below applies to that name, not to the prefix.
      if (title.empty()) title = static_cast<const char*>(m_pChart->m_szSubTitle);
    }
    if (title.size() > 48) title.resize(48);
    ::SetWindowText(s, (zu::resources::TextOr(62133, "Export ") + title).c_str());
    for (int i = 0; i < 3; ++i) {
      HWND radio = Item(kType1 + i);
      const char* label = m_pOptions ? m_pOptions->pszTypeLabels[i] : nullptr;
      // Bit i of the mask enables radio i: a mask of 5 enables the first and third kinds and
      // disables the second. A kind without a label is hidden whatever its bit says, and the ids
      // must stay consecutive for kType1 + i to work.
      EnableControl(radio, m_pOptions && (m_pOptions->nTypeMask & (1 << i)) != 0);
      if (label) ::SetWindowText(radio, label);
      else ::ShowWindow(radio, SW_HIDE);
    }
    // The row-order and delimiter buttons belong to no exchange group, so they are checked by hand
    // after this call and read directly in OnOK.
    CDialog::OnInitDialog();  // the choices into the radios
    ::SendMessage(Item(kSubsetsAsRows), BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessage(Item(kTab), BM_SETCHECK, BST_CHECKED, 0);

    FillLists();

    try {
      Help(s);
      for (int id : kHelpIds) Help(Item(id));
    } catch (...) {
      // An exception while help is being registered closes the dialog with 3, which the caller can
      // tell from IDOK (1) and IDCANCEL (2).
      EndDialog(3);
      return TRUE;
    }
    if (m_nNoHelp) ::ShowWindow(Item(kHelp), SW_HIDE);
    return TRUE;
  }

  // The order inside each pair of braces defines the stored value, not the control ids: kList is 0
  // and kTable is 1, although kTable has the lower id. OnOK depends on that when it tests
  // m_nStyleChoice.
  void DoDataExchange(CDataExchange* pDX) override {
    ExchangeRadio(pDX, {kAllData, kSelectedData}, m_nDataChoice);
    ExchangeRadio(pDX, {kData, kDataAndLabels}, m_nWhatChoice);
    ExchangeRadio(pDX, {kList, kTable}, m_nStyleChoice);
    ExchangeRadio(pDX, {kType1, kType2, kType3}, m_nTypeChoice);
    ExchangeRadio(pDX, {kCurrentPrecision, kMaximumPrecision}, m_nPrecisionChoice);
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
      switch (id) {
        case kAllData:
          EnableControl(Item(kSubsetList), false);
          EnableControl(Item(kPointList), false);
          return TRUE;
        case kSelectedData:
          EnableControl(Item(kSubsetList), true);
          // The point list stays disabled for a graph with point selection off, even though it
          // shows some labels.
          EnableControl(Item(kPointList), !PointSelectionOff(m_pChart));
          return TRUE;
        case kTable:
          ShowRowOrder(true);
          return TRUE;
        case kList:
          ShowRowOrder(false);
          return TRUE;
        case kHelp:
          ::WinHelp(::GetWindow(m_hWnd, GW_OWNER), m_strHelpFile.c_str(), HELP_CONTEXT, kHelpTextExport);
          return TRUE;
        default: break;
      }
    }
    return CDialog::OnCommand(wParam, lParam);
  }

  void OnOK() override {
    TextExportOptions* o = m_pOptions;
    if (o) {
      // Both counts are cleared first, so exporting all data leaves them at 0 whatever is still
      // highlighted in the lists.
      o->nSelSubsets = 0;
      o->nSelPoints = 0;
      if (IsOn(kSelectedData) && m_pChart) {
        // The caller's buffers must have room for m_nSubsets and m_nPoints entries, since these
        // are the capacities passed on. A negative count is treated as 0.
        o->nSelSubsets = TakeSelection(kSubsetList, o->pnSelSubsets, std::max(m_pChart->m_nSubsets, 0));
        o->nSelPoints = TakeSelection(kPointList, o->pnSelPoints, std::max(m_pChart->m_nPoints, 0));
      }
    }
    // Brings the checked radios into the members, so it must come before the choices are read
    // below.
    UpdateData(TRUE);
    // nStyleOption has two meanings, depending on bListStyle. For a table 0 is subsets as rows and
    // 1 is points as rows; for a list 0 is tab and 1 is comma. A table with points as rows is thus
    // stored as bListStyle 0 and nStyleOption 1.
    if (m_nStyleChoice == 1) {
      m_nSecondChoice = IsOn(kPointsAsRows) ? 1 : 0;
      if (o) o->bListStyle = 0;
    } else {
      m_nSecondChoice = IsOn(kComma) ? 1 : 0;
      if (o) o->bListStyle = 1;
    }
    if (o) {
      o->nDataChoice = m_nDataChoice;
      o->bWithLabels = m_nWhatChoice;
      o->nStyleOption = m_nSecondChoice;
      o->nDataType = m_nTypeChoice;
      o->nPrecision = m_nPrecisionChoice;
    }
    EndDialog(IDOK);
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The help entries are dropped before the base class handles the message, while the window
    // handles still exist.
    if (message == WM_CLOSE || message == WM_DESTROY) RemoveHelp();
    return CDialog::WindowProc(message, wParam, lParam);
  }

 private:
  // A list box holds 32,767 entries: the entries past them are not offered for selection,
  // and the debug output says so.
  static int Listed(int count, const char* what) {
    constexpr int kListBoxCapacity = 32767;
    if (count <= kListBoxCapacity) return count;
    char line[160];
    std::snprintf(line, sizeof line, "text export: the %s list shows the first %d of %d entries\n", what,
                  kListBoxCapacity, count);
    OutputDebugString(line);
    return kListBoxCapacity;
  }

  void FillLists() {
    // Without a chart both lists simply stay empty.
    if (!m_pChart) return;
    HWND subsets = Item(kSubsetList), points = Item(kPointList);
    const int listedSubsets = Listed(m_pChart->m_nSubsets, "subset");
    for (int i = 0; i < listedSubsets; ++i)
      ::SendMessage(subsets, LB_ADDSTRING, 0,
                    reinterpret_cast<LPARAM>(static_cast<const char*>(m_pChart->m_szaSubsetLabels.GetLabel(i))));
    int shown = m_pChart->m_nPoints;
    // With selection off, a graph of 40 points lists 15 and one of 10 lists all 10. The list box
    // limit is applied after this.
    if (PointSelectionOff(m_pChart)) shown = std::min(shown, kNoPointSelectionShown);
    shown = Listed(shown, "point");
    for (int i = 0; i < shown; ++i)
      ::SendMessage(points, LB_ADDSTRING, 0,
                    reinterpret_cast<LPARAM>(static_cast<const char*>(m_pChart->m_szaPointLabels.GetLabel(i))));
  }

  // The selected entries of a list into the caller's buffer of capacity entries.
  int TakeSelection(int id, int* to, int capacity) {
    // Without a buffer or any capacity nothing is written, and the count is 0.
    if (!to || capacity <= 0) return 0;
    HWND list = Item(id);
    const LRESULT n = ::SendMessage(list, LB_GETSELCOUNT, 0, 0);
    // Covers both an empty selection and the negative LB_ERR.
    if (n <= 0) return 0;
    // The request is cut to the capacity: with 5 entries selected and room for 3, only 3 are
    // fetched.
    std::vector<int> picked(static_cast<size_t>(std::min<LRESULT>(n, capacity)));
    const LRESULT got =
        ::SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(picked.size()), reinterpret_cast<LPARAM>(picked.data()));
    int kept = 0;
    // If the call fails, got is negative and the loop does not run. Indices outside the capacity
    // are dropped and the rest closed up, so the returned count can be smaller than got.
    for (LRESULT i = 0; i < got; ++i)
      if (picked[static_cast<size_t>(i)] >= 0 && picked[static_cast<size_t>(i)] < capacity) to[kept++] = picked[static_cast<size_t>(i)];
    return kept;
  }

  // Makes one pair of buttons available at a time: row order for a table, delimiter for a list.
  // The buttons keep their check marks, and OnOK reads only the pair that fits the chosen layout.
  void ShowRowOrder(bool table) {
    EnableControl(Item(kSubsetsAsRows), table);
    EnableControl(Item(kPointsAsRows), table);
    EnableControl(Item(kTab), !table);
    EnableControl(Item(kComma), !table);
  }

  HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
  bool IsOn(int id) const { return ::SendMessage(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

  void Help(HWND h) { m_help.Add(h, kHelpTextExport); }
  void RemoveHelp() { m_help.Clear(); }

  // The chart and the record belong to the caller and must outlive the dialog; the help file name
  // is copied.
  RBaseEnt* m_pChart;
  TextExportOptions* m_pOptions;
  int m_nNoHelp;
  std::string m_strHelpFile;
  // Each choice is a position in its radio group, as ExchangeRadio counts them. The dialog opens
  // with these defaults (all data, data with labels, the first kind, current precision) and does
  // not load earlier choices from the record.
  int m_nDataChoice = 0;
  int m_nWhatChoice = 1;
  int m_nSecondChoice = 0;
  int m_nStyleChoice = 0;
  int m_nTypeChoice = 0;
  int m_nPrecisionChoice = 0;
  HelpEntries m_help;
};

}  // namespace

std::unique_ptr<CDialog> MakeTextExportDialog(TextExportOptions* options, int noHelp, const char* helpFile,
                                              CWnd* parent, RBaseEnt* chart) {
  return std::make_unique<CTextExportDlg>(options, noHelp, helpFile, parent, chart);
}

}  // namespace zu::dialogs
