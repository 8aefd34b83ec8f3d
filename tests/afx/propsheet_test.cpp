// The property sheet's protocol driven from the modal hook: lazy pages, kill-active that
// keeps the tab and blocks OK, Apply Now, Cancel, Ctrl+Tab, and the standard buttons at
// the sheet's creation handler.
#include <gtest/gtest.h>

#include "../user/dialog_fixture.h"
#include "platform/afx/afx.h"

namespace {

// Drives a property sheet with simulated clicks and keys from inside its modal run and counts what
// its pages are asked to do. Page counts initialisation, activation and deactivation and can
// refuse to be left; Sheet records whether the buttons exist when its creation handler runs. The
// fixture adds two pages before each test, and the script in hook runs once DoModal has built the
// sheet. Page windows exist just during the run, so their state is sampled in the script, while
// the counters can also be read afterwards.
class Page : public CPropertyPage {
 public:
  explicit Page(UINT id) : CPropertyPage(id) {}
  int inits = 0, actives = 0, kills = 0;
  // While set, OnKillActive returns FALSE and the sheet must stay on this page.
  bool refuse = false;

 protected:
  BOOL OnInitDialog() override {
    ++inits;
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    ++actives;
    return TRUE;
  }
  BOOL OnKillActive() override {
    ++kills;
    return refuse ? FALSE : TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The high word of wParam is the notification code. Typing sends EN_CHANGE and a button sends
    // BN_CLICKED; either marks the page as modified, which enables Apply Now. BN_CLICKED is 0, so
    // a command without a notification code counts too.
    if (HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == BN_CLICKED) SetModified(TRUE);
    return CPropertyPage::OnCommand(wParam, lParam);
  }
};

class Sheet : public CPropertySheet {
 public:
  Sheet() : CPropertySheet("Options") {}
  bool buttonsAtCreate = false;
  int OnCreate(LPCREATESTRUCT cs) {
    buttonsAtCreate = true;
    // The flag starts as true and is combined with each lookup, so one missing button leaves it
    // false.
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP}) buttonsAtCreate = buttonsAtCreate && ::GetDlgItem(m_hWnd, id);
    return CWnd::OnCreate(cs);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Sheet, CPropertySheet)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class SheetTest : public DialogTest {
 protected:
  // The pages are declared before the sheet, so the sheet, which was given their addresses, is
  // destroyed first.
  Page first{910}, second{911};
  Sheet sheet;
  void SetUp() override {
    DialogTest::SetUp();
    sheet.AddPage(&first);
    sheet.AddPage(&second);
  }
  static int Tab(HWND h) { return static_cast<int>(SendDlgItemMessage(h, AFX_IDC_TAB_CONTROL, TCM_GETCURSEL, 0, 0)); }
  // Asks the strip for the tab's rectangle and clicks its middle. This takes the path of a real
  // mouse click, in which the current page is asked whether it may be left.
  static void ClickTab(HWND h, int i) {
    HWND tabs = GetDlgItem(h, AFX_IDC_TAB_CONTROL);
    RECT r;
    SendMessage(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    HostClick(tabs, 0, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
};

TEST_F(SheetTest, PagesAreMadeOnFirstActivationAndTheSheetAnswersItsCurrentPage) {
  UINT kind = 0;
  hook = [&](HWND h, UINT k) {
    kind = k;
    EXPECT_TRUE(sheet.buttonsAtCreate);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(second.m_hWnd, HWND{});
    HWND page = static_cast<HWND>(SendMessage(h, PSM_GETCURRENTPAGEHWND, 0, 0));
    EXPECT_EQ(HostGetDialogTemplate(page), 910u);
    EXPECT_EQ(FocusId(), 10);  // the page's first control
    char title[32] = {};
    // Reads the title of the second tab while that page still has no window, so the title cannot
    // depend on the page having been made.
    TCITEMA item{TCIF_TEXT, 0, 0, title, sizeof title, 0, 0};
    SendDlgItemMessage(h, AFX_IDC_TAB_CONTROL, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(title, "Second");
    ClickTab(h, 1);
    EXPECT_EQ(Tab(h), 1);
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(first.kills, 1);
    EXPECT_FALSE(IsWindowVisible(first.m_hWnd));
    page = static_cast<HWND>(SendMessage(h, PSM_GETCURRENTPAGEHWND, 0, 0));
    EXPECT_EQ(HostGetDialogTemplate(page), 911u);
    HostCaptureWindowPNG(h, (::testing::TempDir() + "/zu_sheet.png").c_str());
    ClickTab(h, 0);
    EXPECT_EQ(first.inits, 1);  // made once
    // Once when the sheet opened and once on coming back; the page window itself was kept.
    EXPECT_EQ(first.actives, 2);
    // Ctrl is held down around the Tab stroke and must be released, or it would alter the keys
    // that follow. The step goes from tab 0 to tab 1.
    HostKey(VK_CONTROL, TRUE);
    HostKeyStroke(VK_TAB);
    HostKey(VK_CONTROL, FALSE);
    EXPECT_EQ(Tab(h), 1);
    EndDialog(h, 1109);  // a code of the sheet's own
  };
  EXPECT_EQ(sheet.DoModal(), 1109);
  EXPECT_EQ(kind, static_cast<UINT>(HOST_MODAL_PROPERTYSHEET));
}

TEST_F(SheetTest, AFalseKillActiveKeepsTheTabAndBlocksOk) {
  bool openAfterOk = false;
  hook = [&](HWND h, UINT) {
    first.refuse = true;
    ClickTab(h, 1);
    EXPECT_EQ(Tab(h), 0);
    EXPECT_EQ(second.inits, 0);
    // Enter presses OK, but the page still refuses, so the sheet has to stay open and visible.
    HostKeyStroke(VK_RETURN);
    openAfterOk = IsWindow(h) && IsWindowVisible(h);
    first.refuse = false;
    Click(h, IDOK);
  };
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(openAfterOk);
  // The refused tab click, the refused Enter and the accepted OK make three.
  EXPECT_EQ(first.kills, 3);
}

TEST_F(SheetTest, ApplyNowFollowsSetModifiedAndCancelSkipsKillActive) {
  bool enabledBefore = true, enabledAfterTyping = false, enabledAfterApply = true;
  int killsAtApply = 0;
  hook = [&](HWND h, UINT) {
    HWND apply = GetDlgItem(h, ID_APPLY_NOW);
    enabledBefore = IsWindowEnabled(apply);
    // The digit goes to the focused control of the page, whose EN_CHANGE reaches Page::OnCommand
    // and marks the page as modified.
    HostTypeText("7");
    enabledAfterTyping = IsWindowEnabled(apply);
    Click(h, ID_APPLY_NOW);
    // Apply Now asks the page through OnKillActive just as OK does, but leaves the sheet open. The
    // count is kept here to compare with the one after Cancel.
    killsAtApply = first.kills;
    enabledAfterApply = IsWindowEnabled(apply);
    EXPECT_TRUE(IsWindowVisible(h));
    // The click on the check box marks the page as modified again, so the state of Apply Now had
    // to be sampled before it.
    Alt('F');  // the page's own mnemonic
    EXPECT_EQ(IsDlgButtonChecked(first.m_hWnd, 11), 1u);
    HostKeyStroke(VK_ESCAPE);
  };
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_FALSE(enabledBefore);
  EXPECT_TRUE(enabledAfterTyping);
  EXPECT_EQ(killsAtApply, 1);
  EXPECT_FALSE(enabledAfterApply);
  EXPECT_EQ(first.kills, 1);  // Cancel ran none
}

TEST_F(SheetTest, ASheetWithoutPagesDoesNotRun) {
  Sheet empty;
  // With no page to show, DoModal returns -1 instead of opening an empty sheet.
  EXPECT_EQ(empty.DoModal(), -1);
}

}  // namespace

namespace {

// A creation handler that moves the tab strip, and a page titled by its object.
class MovingSheet : public CPropertySheet {
 public:
  MovingSheet() : CPropertySheet("Moved") {}
  // Runs while the sheet is being created, when the tab strip already exists. The sheet has to
  // work out the page area from the strip's position after this handler, not before.
  int OnCreate(LPCREATESTRUCT cs) {
    ::MoveWindow(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL), 20, 30, 200, 150, FALSE);
    return CWnd::OnCreate(cs);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MovingSheet, CPropertySheet)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class TitledPage : public CPropertyPage {
 public:
  // A caption set in the object takes the place of the title from template 910. It is set in the
  // constructor, before the sheet makes its tabs.
  TitledPage() : CPropertyPage(910) { m_strCaption = "Renamed"; }
};

}  // namespace

TEST_F(DialogTest, ThePageAreaFollowsTheTabStripTheCreationHandlerMovedAndTheObjectTitlesItsTab) {
  MovingSheet sheet;
  TitledPage page;
  sheet.AddPage(&page);
  // Filled by the script, because the windows are there just during the run, and compared after
  // it.
  RECT tabs{}, area{};
  std::string title;
  hook = [&](HWND h, UINT) {
    GetWindowRect(GetDlgItem(h, AFX_IDC_TAB_CONTROL), &tabs);
    GetWindowRect(page.m_hWnd, &area);
    char text[32] = {};
    TCITEMA item{TCIF_TEXT, 0, 0, text, sizeof text, 0, 0};
    SendDlgItemMessage(h, AFX_IDC_TAB_CONTROL, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    title = text;
    EndDialog(h, IDCANCEL);
  };
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  // The width of 200 shows that the handler's move was kept. Both rectangles are in screen
  // coordinates, so the page can be checked to lie strictly inside the strip on its four sides.
  EXPECT_EQ(tabs.right - tabs.left, 200);
  EXPECT_GT(area.left, tabs.left);
  EXPECT_GT(area.top, tabs.top);
  EXPECT_LT(area.right, tabs.right);
  EXPECT_LT(area.bottom, tabs.bottom);
  EXPECT_EQ(title, "Renamed");
}
