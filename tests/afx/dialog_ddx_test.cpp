// CDialog on the dialog manager: data exchange with the float refusal, a person's keys and
// clicks from the hook, subclassed owner-drawn controls.
#include <gtest/gtest.h>

#include "../user/dialog_fixture.h"
#include "platform/afx/afx.h"

namespace {

// Runs real modal dialogs and plays the user from inside them, to check how control contents and
// drawing reach the C++ objects. A test sets the hook before DoModal; the hook works the open
// dialog with keys, clicks and messages and must end it, since DoModal returns only then. This
// class binds five members to controls with starting values that show whether an exchange took
// place. The later classes attach objects to owner-drawn controls and record what they are asked
// to draw.
class ExchangeDlg : public CDialog {
 public:
  ExchangeDlg() : CDialog(900) {}
  float value = 1.5f;
  int check = 0;
  int radio = 2;
  CString fruit = "fig";
  CString name = "kept";

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // The same list runs both ways: members to controls when the dialog opens, controls to members
    // on OK. A refused number breaks off the exchange here, before the later members are read.
    DDX_Text(pDX, 10, value);
    DDX_Check(pDX, 15, check);
    // 12 is the first button of the group and the member is an index from it: 2 selects button 14,
    // and a click on 13 gives 1.
    DDX_Radio(pDX, 12, radio);
    DDX_CBString(pDX, 17, fruit);
    DDX_Text(pDX, 20, name);
  }
};

TEST_F(DialogTest, DataExchangeRefusesANonNumberWithTheFrameworkMessageAndKeepsTheDialog) {
  ExchangeDlg d;
  std::string boxText;
  int boxes = 0;
  int focusAfterBox = 0;
  bool openAfterBox = false;
  hook = [&](HWND h, UINT) {
    // The refusal opens a message box of its own, which this inner hook answers with Enter; boxes
    // counts how often that happens.
    hook = [&](HWND box, UINT kind) {
      EXPECT_EQ(kind, static_cast<UINT>(HOST_MODAL_MESSAGEBOX));
      ++boxes;
      boxText = Text(GetDlgItem(box, 0xFFFF));
      HostKeyStroke(VK_RETURN);
    };
    // The members reached the controls.
    EXPECT_EQ(Text(GetDlgItem(h, 10)), "1.5");
    EXPECT_EQ(IsDlgButtonChecked(h, 14), 1u);
    EXPECT_EQ(Text(GetDlgItem(h, 17)), "fig");
    EXPECT_EQ(FocusId(), 10);  // the text is selected: typing replaces it
    HostTypeText("12abc");
    HostKeyStroke(VK_RETURN);
    openAfterBox = IsWindow(h) && IsWindowVisible(h);
    focusAfterBox = FocusId();
    // End drops any selection, so the three Backspaces take just "abc" from "12abc"; with ".25"
    // added the text is 12.25, and the second Enter is accepted.
    HostKeyStroke(VK_END);
    for (int i = 0; i < 3; ++i) HostKeyStroke(VK_BACK);
    HostTypeText(".25");
    Click(h, 13);
    Click(h, 15);
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(boxText, "Please enter a number.");
  EXPECT_TRUE(openAfterBox);
  EXPECT_EQ(focusAfterBox, 10);
  EXPECT_FLOAT_EQ(d.value, 12.25f);
  EXPECT_EQ(d.check, 1);
  EXPECT_EQ(d.radio, 1);
  EXPECT_EQ(std::string(d.fruit), "fig");
  EXPECT_EQ(std::string(d.name), "kept");
}

// Escape skips the exchange back, so the typed 99 and the clicked box never reach the members.
TEST_F(DialogTest, CancelLeavesTheMembersAsTheyWere) {
  ExchangeDlg d;
  hook = [&](HWND h, UINT) {
    HostTypeText("99");
    Click(h, 15);
    HostKeyStroke(VK_ESCAPE);
  };
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_FLOAT_EQ(d.value, 1.5f);
  EXPECT_EQ(d.check, 0);
  EXPECT_EQ(d.m_hWnd, HWND{});
}

// Paints its whole item red, a colour the test can find in the captured window, and keeps the last
// item state to show that focus was passed on.
class Swatch : public CWnd {
 public:
  int draws = 0;
  UINT lastState = 0;
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    ++draws;
    lastState = dis->itemState;
    HBRUSH b = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dis->hDC, &dis->rcItem, b);
    DeleteObject(b);
  }
};

// Sets the row height the test later asks the control for, and logs each item it is told to draw.
class Combo : public CWnd {
 public:
  std::vector<UINT> drawn;
  void MeasureItem(LPMEASUREITEMSTRUCT mis) override { mis->itemHeight = 20; }
  void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(dis->itemID); }
};

class OwnerDlg : public CDialog {
 public:
  OwnerDlg() : CDialog(902) {}
  Swatch swatch;
  Combo combo;

 protected:
  BOOL OnInitDialog() override {
    // The base class comes first, as it fills the controls; the objects can attach only now that
    // the control windows exist.
    CDialog::OnInitDialog();
    swatch.SubclassDlgItem(30, this);
    combo.SubclassDlgItem(31, this);
    return TRUE;
  }
};

TEST_F(DialogTest, OwnerDrawnControlsDrawThroughTheirObjects) {
  OwnerDlg d;
  int height = 0;
  DWORD pixel = 0;
  hook = [&](HWND h, UINT) {
    height = static_cast<int>(SendDlgItemMessage(h, 31, CB_GETITEMHEIGHT, 0, 0));
    SendDlgItemMessage(h, 31, CB_SETCURSEL, 1, 0);
    // The click gives the button the focus, which the ODS_FOCUS check relies on.
    Click(h, 30);
    // Lets the pending paint messages run, so that the capture shows the finished drawing.
    HostPumpMessages();
    std::vector<DWORD> px(1 << 20);
    int w = 0, hh = 0;
    HostCaptureWindow(h, px.data(), static_cast<int>(px.size()), &w, &hh);
    RECT dr, sr;
    GetWindowRect(h, &dr);
    GetWindowRect(GetDlgItem(h, 30), &sr);
    // Both rectangles are in screen coordinates, so their difference is the control's place in the
    // capture, whose rows are w pixels long. The 3 pixels step inside the control's edge, and the
    // mask drops the top byte.
    pixel = px[static_cast<size_t>((sr.top - dr.top + 3) * w + (sr.left - dr.left + 3))] & 0xFFFFFF;
    HostCaptureWindowPNG(h, (::testing::TempDir() + "/zu_dialog_902.png").c_str());
    EndDialog(h, IDOK);
  };
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(height, 20);  // measured when the object was attached
  EXPECT_GT(d.swatch.draws, 0);
  EXPECT_TRUE(d.swatch.lastState & ODS_FOCUS);
  // Captured pixels have red in the high colour byte, the reverse of a COLORREF, where RGB(255, 0,
  // 0) is 0x0000FF.
  EXPECT_EQ(pixel, 0xFF0000u);
  ASSERT_FALSE(d.combo.drawn.empty());
  // Item 1 was selected from the hook, so it must be the last one drawn.
  EXPECT_EQ(d.combo.drawn.back(), 1u);
}

}  // namespace
