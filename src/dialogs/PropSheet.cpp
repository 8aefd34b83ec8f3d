/*
 * Builds and runs the modal sheet in which a chart is customized. The constructor picks the pages
 * from the chart's type and its show flags, and the creation handler then lays out the tab strip
 * and the button row. Changing tabs, applying and OK all pass through LeaveActive, which lets the
 * current page write to the chart or refuse. LeaveActive also records in m_bApplied whether the
 * end user's set has been written, and OnOK takes a snapshot itself if it has not. The code given
 * to EndDialog tells the caller what to do next.
 */
#include "dialogs/PropSheet.h"

#include <zodorodu.h>
#include <zodorodu_gdi.h>

#include <algorithm>

#include "chartbase/RBaseEnt.h"
#include "charts/PieChart.h"
#include "dialogs/apply.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/exportdlg.h"
#include "dialogs/pages.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"
#include "platform/kernel/notbuilt.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kMargin = 14;
constexpr int kButtonWidth = 75;  // the framework's OK and Cancel
constexpr int kButtonHeight = 23;
constexpr int kGap = 6;
constexpr WORD kHelpGraph = 10;
constexpr WORD kHelpOriginal = 310;
constexpr WORD kHelpMaximize = 350;

}  // namespace

CPropSheet::CPropSheet(CWnd* pParentWnd, RBaseEnt* chart) : CPropertySheet(" ", pParentWnd), m_pChart(chart) {
  AddPages();
  // The sheet's framework part receives plain pointers while m_pages keeps ownership, so a page
  // must stay in m_pages as long as the sheet exists. The order of m_pages is also the order in
  // which the pages are added.
  for (auto& page : m_pages) {
    page->m_pSheet = this;
    AddPage(page.get());
  }
}

CPropSheet::~CPropSheet() {
  m_helpWindows.Clear();
  // This body runs before the members and the base class are destroyed, so each page's window
  // goes, last page first, while the page objects and the sheet still exist.
  for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it) (*it)->Destroy();
}

BEGIN_MESSAGE_MAP(CPropSheet, CPropertySheet)
  ON_WM_CREATE()
END_MESSAGE_MAP()

void CPropSheet::AddPages() {
  RBaseEnt& c = *m_pChart;
  const int type = c.m_nObjectType;
  // A factory may return null, and such a page is skipped. The chart is set here, before a page's
  // window can exist, because the pages read m_pChart as soon as they initialize.
  auto add = [&](std::unique_ptr<CPropPage> page) {
    if (!page) return;
    page->m_pChart = m_pChart;
    m_pages.push_back(std::move(page));
  };
  if (type == ZUOT_SGRAPH3D) {
    // A type's own pages edit the fields of its class; an object of another class gets none.
    const bool is3D = dynamic_cast<SGraph3D*>(m_pChart) != nullptr;
    if (c.m_nShow3DGeneralPage && is3D) add(Make3DGeneralPage());
    if (c.m_nShow3DMorePage && is3D) add(Make3DMorePage());
  } else {
    if (type != ZUOT_PIECHART) {
      if (c.m_nShowGeneralPage) add(MakeGeneralPage());
      // The cast is reached only for type ZUOT_PGRAPH and relies on such an object being a
      // BaseGrph.
      const bool pgraphMode2 = type == ZUOT_PGRAPH && static_cast<BaseGrph&>(c).m_nPGraphMode == 2;
      if (c.m_nShowPlotPage && !pgraphMode2) add(MakePlotPage());
      if (c.m_nShowSubsetsPage) add(MakeSubsetsPage());
    }
    if (type == ZUOT_GRAPH && c.m_nShowPointsPage) add(MakePointsPage());
    if (type == ZUOT_PIECHART) {
      const bool isPie = dynamic_cast<PieChart*>(m_pChart) != nullptr;
      if (c.m_nShowPieGeneralPage && isPie) add(MakePieGeneralPage());
      // Slices are offered only while the end user's values are being edited, not the host's.
      if (c.m_nShowSlicesPage && !c.m_nCustomizeHostValues && isPie) add(MakeSlicesPage());
    }
    auto* graph = dynamic_cast<BaseGrph*>(m_pChart);
    // The axis page needs a graph with fewer than two entries in m_naMultiAxesSubsets, so 0 or 1
    // entries allow it and 2 do not.
    if ((type == ZUOT_GRAPH || type == ZUOT_SGRAPH) && graph && graph->m_naMultiAxesSubsets.GetSize() < 2 &&
        c.m_nShowAxisPage)
      add(MakeAxisPage());
  }
  // These three pages do not depend on the chart type and come after the type's own pages.
  if (c.m_nShowFontPage) add(MakeFontPage());
  if (c.m_nShowColorPage) add(MakeColorPage());
  if (c.m_nShowStylePage) add(MakeStylePage());
}

// The standard buttons exist now: the row of seven, 0.75 of the framework's button each,
// sets the sheet's width; the tab strip takes the room above it.
int CPropSheet::OnCreate(LPCREATESTRUCT) {
  RBaseEnt& c = *m_pChart;
  const HWND self = m_hWnd;
  // Integer division makes this 56, not 56.25.
  const int width = kButtonWidth * 3 / 4;
  // Six gaps of 6, seven buttons of 56 and two margins of 14 give 456, which exceeds the minimum
  // of 440 and is therefore used.
  const int sheetWidth = std::max(440, 6 * kGap + 7 * width + 2 * kMargin);
  const int sheetHeight = 360;
  ::SetWindowPos(self, 0, (::GetSystemMetrics(SM_CXSCREEN) - sheetWidth) / 2,
                 (::GetSystemMetrics(SM_CYSCREEN) - sheetHeight) / 3, sheetWidth, sheetHeight, SWP_NOZORDER);
  RECT client;
  ::GetClientRect(self, &client);
  // The row ends 8 pixels above the client area's bottom edge. The tab strip starts at 6 and is
  // rowY - 10 high, so it ends 4 pixels above the buttons.
  const int rowY = client.bottom - kButtonHeight - 8;
  ::MoveWindow(::GetDlgItem(self, kTabs), 6, 6, client.right - 12, rowY - 8 - 6 + 4, FALSE);

  struct Button {
    int id;
    std::string text;
    WORD help;
    bool shown;
  };
  const Button buttons[7] = {
      {IDOK, "OK", kHelpOriginal, true},
      {IDCANCEL, "Cancel", kHelpGraph, true},
      {ID_APPLY_NOW, "&Apply Now", 0, true},
      {ID_HELP, "Help", kHelpGraph, !c.m_nNoHelp},
      {kOriginal, zu::resources::TextOr(62130, "Original", 80), kHelpOriginal, !c.m_nCustomizeHostValues},
      {kExport, zu::resources::TextOr(62111, "Export", 80), kHelpExport, c.m_nAllowExport != 0},
      {kMaximize, zu::resources::TextOr(62131, "Maximize", 80), kHelpMaximize, c.m_nAllowMaximize != 0},
  };
  const HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
  for (int k = 0; k < 7; ++k) {
    const Button& b = buttons[k];
    // Buttons start every 62 pixels, at 14, 76 and so on up to 386. A hidden button keeps its
    // place, which leaves a gap in the row.
    const int x = kMargin + k * (width + kGap);
    HWND h = ::GetDlgItem(self, b.id);
    if (h) {  // one of the framework's
      ::MoveWindow(h, x, rowY, width, kButtonHeight, FALSE);
      ::SetWindowText(h, b.text.c_str());
      ::SendMessage(h, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    } else {
      h = CreateControl(self, Ctl::Push, b.id, b.text.c_str(), x, rowY, width, kButtonHeight);
    }
    if (!b.shown) ::ShowWindow(h, SW_HIDE);
    // A help context of 0, as for Apply Now, means that the button gets no entry.
    if (b.help) m_helpWindows.Add(h, b.help);
  }
  m_helpWindows.Add(self, kHelpGraph);
  return 0;
}

BOOL CPropSheet::OnInitDialog() {
  // Caption: the main title's first 48 characters and " Customization".
  std::string title = static_cast<const char*>(m_pChart->m_szMainTitle);
  if (title.size() > 48) title.resize(48);
  ::SetWindowText(m_hWnd, (title + zu::resources::TextOr(62132, " Customization", 80)).c_str());
  ::SendDlgItemMessage(m_hWnd, kTabs, WM_SETFONT, static_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return CPropertySheet::OnInitDialog();  // the creation handler, then the first page
}

// The downcast holds because the constructor adds only CPropPage objects.
CPropPage* CPropSheet::Active() const { return static_cast<CPropPage*>(GetActivePage()); }

// Returns FALSE only when the page refuses, and in that case m_bApplied is left alone. The flag is
// set only while the end user's values are edited and only by pages that take part in the switch.
BOOL CPropSheet::LeaveActive() {
  CPropPage* page = Active();
  if (!page) return TRUE;
  if (!page->OnKillActive()) return FALSE;
  if (!m_pChart->m_nCustomizeHostValues && page->TakesPartInSwitch()) m_bApplied = true;
  return TRUE;
}

BOOL CPropSheet::PageKillActive(CPropertyPage* pPage) {
  // For the active page LeaveActive replaces the framework's own step; the base class handles a
  // page that is not active.
  if (pPage != GetActivePage()) return CPropertySheet::PageKillActive(pPage);
  if (!LeaveActive()) return FALSE;
  pPage->SetModified(FALSE);  // applied
  return TRUE;
}

BOOL CPropSheet::PageSetActive(CPropertyPage* pPage) {
  const BOOL shown = CPropertySheet::PageSetActive(pPage);
  pPage->SetModified(FALSE);  // what the page put into its controls is no change
  return shown;
}

void CPropSheet::OnOK() {
  if (!LeaveActive()) return;
  // OK switches to the end user's set: it must hold what is shown, even when the active page
  // wrote no snapshot of its own.
  if (!m_bApplied && !m_pChart->m_nCustomizeHostValues) EndUserSnapshot(m_pChart);
  EndDialog(IDOK);
}

void CPropSheet::OnCancel() { EndDialog(IDCANCEL); }

BOOL CPropSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CPropertySheet::OnCommand(wParam, lParam);
  switch (id) {
    case kOriginal: EndDialog(kOriginal); return TRUE;
    case kExport:
    case kMaximize:
      // The page is called directly, not through LeaveActive, so m_bApplied does not change and
      // the sheet closes even if the page returns FALSE.
      if (CPropPage* page = Active()) page->OnKillActive();  // its answer is not consulted
      EndDialog(id);
      return TRUE;
    case ID_HELP: {
      HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
      ::WinHelp(owner, static_cast<const char*>(m_pChart->m_szHelpFile), HELP_CONTEXT, kHelpGraph);
      return TRUE;
    }
    default: return CPropertySheet::OnCommand(wParam, lParam);
  }
}

LRESULT CPropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case PSM_SETCURSEL: return SetActivePage(static_cast<int>(wParam));
    // Clear can run here, again on WM_DESTROY and once more in the destructor, so it has to cope
    // with an already empty list.
    case WM_CLOSE: m_helpWindows.Clear(); break;
    case WM_DESTROY: m_helpWindows.Clear(); break;  // the normal end (OK, Cancel) sends no WM_CLOSE
    default: break;
  }
  return CPropertySheet::WindowProc(message, wParam, lParam);
}

}  // namespace zu::dialogs
