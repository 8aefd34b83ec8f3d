#include "dialogs/PropSheet.h"

#include <zodorodu.h>
#include <zodorodu_gdi.h>

#include <algorithm>

#include "chartbase/RBaseEnt.h"
#include "chartbase/objectlife.h"
#include "containers/CMapHWndToWord.h"
#include "dialogs/apply.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/pages.h"
#include "engine/BaseGrph.h"
#include "platform/kernel/notbuilt.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kMargin = 14;
constexpr int kButtonWidth = 75;  // the framework's OK and Cancel
constexpr int kButtonHeight = 23;
constexpr int kGap = 6;
constexpr int kTabHeight = 20;
constexpr WORD kHelpGraph = 10;
constexpr WORD kHelpOriginal = 310;
constexpr WORD kHelpExport = 300;
constexpr WORD kHelpMaximize = 350;

std::string ResourceText(UINT id, const char* fallback) {
  char buffer[81] = {};
  if (::LoadString(zu::resources::ResourceModule(), id, buffer, sizeof buffer) > 0) return buffer;
  return fallback;
}

}  // namespace

CPropSheet::CPropSheet(CWnd* pParentWnd, RBaseEnt* chart) : CDialog(0, pParentWnd), m_pChart(chart) {
  m_strCaption = " ";
  m_nModalKind = HOST_MODAL_PROPERTYSHEET;
  AddPages();
}

CPropSheet::~CPropSheet() {
  RemoveHelp();
  for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it) (*it)->Destroy();
}

void CPropSheet::AddPages() {
  RBaseEnt& c = *m_pChart;
  const int type = c.m_nObjectType;
  auto add = [&](std::unique_ptr<CPropPage> page) {
    if (!page) return;
    page->m_pChart = m_pChart;
    m_pages.push_back(std::move(page));
  };
  if (type == ZUOT_SGRAPH3D) {
    if (c.m_nShow3DGeneralPage) ZU_NOT_BUILT("3D General page");
    if (c.m_nShow3DMorePage) ZU_NOT_BUILT("3D More page");
  } else {
    if (type != ZUOT_PIECHART) {
      if (c.m_nShowGeneralPage) add(MakeGeneralPage());
      const bool pgraphMode2 = type == ZUOT_PGRAPH && static_cast<BaseGrph&>(c).m_nPGraphMode == 2;
      if (c.m_nShowPlotPage && !pgraphMode2) ZU_NOT_BUILT("Plot page");
      if (c.m_nShowSubsetsPage) ZU_NOT_BUILT("Subsets page");
    }
    if (type == ZUOT_GRAPH && c.m_nShowPointsPage) ZU_NOT_BUILT("Points page");
    if (type == ZUOT_PIECHART) {
      if (c.m_nShowPieGeneralPage) ZU_NOT_BUILT("pie General page");
      if (c.m_nShowSlicesPage && !c.m_nCustomizeHostValues) ZU_NOT_BUILT("Slices page");
    }
    if ((type == ZUOT_GRAPH || type == ZUOT_SGRAPH) &&
        static_cast<BaseGrph&>(c).m_naMultiAxesSubsets.GetSize() < 2 && c.m_nShowAxisPage)
      ZU_NOT_BUILT("Axis page");
  }
  if (c.m_nShowFontPage) add(MakeFontPage());
  if (c.m_nShowColorPage) add(MakeColorPage());
  if (c.m_nShowStylePage) ZU_NOT_BUILT("Style page");
}

BOOL CPropSheet::OnInitDialog() {
  RBaseEnt& c = *m_pChart;
  const HWND self = m_hWnd;
  // The row of seven buttons sets the sheet's width: 0.75 of the framework's button each.
  const int width = kButtonWidth * 3 / 4;
  const int sheetWidth = std::max(440, 6 * kGap + 7 * width + 2 * kMargin);
  const int sheetHeight = 360;
  ::SetWindowPos(self, 0, 0, 0, sheetWidth, sheetHeight, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  ::GetClientRect(self, &client);

  // Caption: the main title's first 48 characters and " Customization".
  std::string title = static_cast<const char*>(c.m_szMainTitle);
  if (title.size() > 48) title.resize(48);
  ::SetWindowText(self, (title + ResourceText(62132, " Customization")).c_str());

  HWND tabs = CreateControl(self, Ctl::Tabs, kTabs, "", 6, 6, client.right - 12, kTabHeight);
  std::vector<std::string> labels;
  for (auto& p : m_pages) labels.push_back(p->Caption());
  SetTabs(tabs, labels.data(), static_cast<int>(labels.size()), 0);
  const int rowY = client.bottom - kButtonHeight - 8;
  m_pageArea = RECT{6, 6 + kTabHeight, client.right - 6, rowY - 8};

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
      {kOriginal, ResourceText(62130, "Original"), kHelpOriginal, !c.m_nCustomizeHostValues},
      {kExport, ResourceText(62111, "Export"), kHelpExport, c.m_nAllowExport != 0},
      {kMaximize, ResourceText(62131, "Maximize"), kHelpMaximize, c.m_nAllowMaximize != 0},
  };
  for (int k = 0; k < 7; ++k) {
    const Button& b = buttons[k];
    HWND h = CreateControl(self, k == 0 ? Ctl::DefPush : Ctl::Push, b.id, b.text.c_str(),
                           kMargin + k * (width + kGap), rowY, width, kButtonHeight);
    if (!b.shown) ::ShowWindow(h, SW_HIDE);
    if (b.help) EnterHelp(h, b.help);
  }
  EnableControl(::GetDlgItem(self, ID_APPLY_NOW), false);
  EnterHelp(self, kHelpGraph);
  if (!Activate(0)) return TRUE;
  return FALSE;  // the focus went to the page
}

void CPropSheet::EnterHelp(HWND hwnd, WORD context) {
  if (!g_mapHelpContexts || !hwnd) return;
  g_mapHelpContexts->SetAt(hwnd, context);
  m_helpWindows.push_back(hwnd);
}

void CPropSheet::RemoveHelp() {
  if (g_mapHelpContexts)
    for (HWND h : m_helpWindows) g_mapHelpContexts->RemoveKey(h);
  m_helpWindows.clear();
}

CPropPage* CPropSheet::Active() const {
  return m_nActive >= 0 && m_nActive < PageCount() ? m_pages[static_cast<size_t>(m_nActive)].get() : nullptr;
}

bool CPropSheet::Activate(int index) {
  if (index < 0 || index >= PageCount()) return false;
  CPropPage* page = m_pages[static_cast<size_t>(index)].get();
  if (!page->Window() && !page->Create(this, m_hWnd, m_pageArea)) return false;
  if (CPropPage* old = Active(); old && old != page) ::ShowWindow(old->Window(), SW_HIDE);
  m_nActive = index;
  page->OnSetActive();
  page->SetModified(FALSE);
  ::ShowWindow(page->Window(), SW_SHOW);
  SetTabs(::GetDlgItem(m_hWnd, kTabs), nullptr, 0, index);
  std::vector<std::string> labels;
  for (auto& p : m_pages) labels.push_back(p->Caption());
  SetTabs(::GetDlgItem(m_hWnd, kTabs), labels.data(), static_cast<int>(labels.size()), index);
  // The focus goes to the page's first control that takes it, in creation order.
  HWND last = ::GetWindow(page->Window(), GW_CHILD);
  if (last) last = ::GetWindow(last, GW_HWNDLAST);
  for (HWND child = last; child; child = ::GetWindow(child, GW_HWNDPREV)) {
    const LONG style = ::GetWindowLong(child, GWL_STYLE);
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) {
      ::SetFocus(child);
      break;
    }
  }
  return true;
}

BOOL CPropSheet::LeaveActive() {
  CPropPage* page = Active();
  if (!page) return TRUE;
  if (!page->OnKillActive()) return FALSE;
  if (!m_pChart->m_nCustomizeHostValues) m_bApplied = true;
  return TRUE;
}

void CPropSheet::PageModified(CPropPage* page) {
  if (page != Active() || !m_hWnd) return;
  EnableControl(::GetDlgItem(m_hWnd, ID_APPLY_NOW), page->IsModified() != FALSE);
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
  if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
  switch (id) {
    case ID_APPLY_NOW: LeaveActive(); return TRUE;
    case kOriginal: EndDialog(kOriginal); return TRUE;
    case kExport:
    case kMaximize:
      if (CPropPage* page = Active()) page->OnKillActive();  // its answer is not consulted
      EndDialog(id);
      return TRUE;
    case ID_HELP: {
      HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
      ::WinHelp(owner, static_cast<const char*>(m_pChart->m_szHelpFile), HELP_CONTEXT, kHelpGraph);
      return TRUE;
    }
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CPropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case PSM_SETCURSEL: {
      const int index = static_cast<int>(wParam);
      if (index < 0 || index >= PageCount() || index == m_nActive) return FALSE;
      if (!LeaveActive()) return FALSE;  // the page keeps the tab
      return Activate(index) ? TRUE : FALSE;
    }
    case PSM_GETCURRENTPAGEHWND: {
      CPropPage* page = Active();
      return page ? static_cast<LRESULT>(page->Window()) : 0;
    }
    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || nm->idFrom != static_cast<UINT_PTR>(kTabs)) break;
      if (nm->code == TCN_SELCHANGING) return LeaveActive() ? FALSE : TRUE;  // a refusing page keeps the tab
      if (nm->code == TCN_SELCHANGE) {
        Activate(static_cast<int>(::SendMessage(nm->hwndFrom, TCM_GETCURSEL, 0, 0)));
        return 0;
      }
      break;
    }
    case WM_CLOSE: RemoveHelp(); break;
    default: break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

}  // namespace zu::dialogs
