// CDialog: the modal run driven by the modal hook, its answers without a hook, and the item
// texts a caller reads after the run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/afx/afx.h"
#include "platform/user/user.h"

namespace {

// Runs dialogs against a scripted host and checks the result code, the handler counts and the item
// texts left in the object. A test stores its script in g_hook, and the Hook function registered
// by the fixture forwards the modal window and its kind to it while DoModal is still running. The
// script sends commands or ends the run, and the checks after DoModal read what the object kept.
// Scripts capture locals of the test body, so the teardown clears g_hook before it unregisters the
// hook and resets the window layer. The modeless test needs no script and hands a key message to
// the application object instead.
std::function<void(HWND, UINT)> g_hook;
void Hook(HWND modal, UINT kind, void*) {
  if (g_hook) g_hook(modal, kind);
}

class TestDialog : public CDialog {
 public:
  // Item 1500 stores its check state as text: "1" reads as checked and "0" as unchecked.
  // Registering 1015 as an end command makes a WM_COMMAND with that id finish the run with 1015 as
  // its result.
  TestDialog() : CDialog(127) {
    m_strCaption = "Export Control";
    AddItem(1027, "start.wmf");
    AddItem(1500, "1");
    AddEndCommand(1015);
  }
  int inits = 0;
  int oks = 0;

 protected:
  BOOL OnInitDialog() override {
    ++inits;
    return TRUE;
  }
  void OnOK() override {
    // The count shows that the command reached this override; the base call is what then ends the
    // run with IDOK.
    ++oks;
    CDialog::OnOK();
  }
};

class Dialog : public ::testing::Test {
 protected:
  void SetUp() override { HostSetModalHook(&Hook, nullptr); }
  void TearDown() override {
    g_hook = nullptr;
    HostSetModalHook(nullptr, nullptr);
    zu::user::ResetForTests();
  }
};

TEST_F(Dialog, WithoutAHookTheRunAnswersCancelAndKeepsTheItems) {
  // Takes out the hook that SetUp installed, so nothing is there to answer the dialog and the run
  // falls back to IDCANCEL.
  HostSetModalHook(nullptr, nullptr);
  TestDialog d;
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_EQ(d.inits, 1);
  EXPECT_EQ(d.m_hWnd, 0u);
  EXPECT_EQ(std::string(d.GetItemText(1027)), "start.wmf");
  EXPECT_TRUE(d.IsItemChecked(1500));
}

TEST_F(Dialog, TheHookSeesTheDialogAndItsItemsAndEndsIt) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    INT_PTR result;
    int oks;
  };
  // The command 1016 was not registered with AddEndCommand, so the script returns with the dialog
  // still open and the result is IDCANCEL, as it is without a hook. 1109 shows that the host can
  // end the run with a code no button has.
  const Case cases[] = {
      {"ok button", [](HWND h) { SendMessage(h, WM_COMMAND, IDOK, 0); }, IDOK, 1},
      {"cancel button", [](HWND h) { SendMessage(h, WM_COMMAND, IDCANCEL, 0); }, IDCANCEL, 0},
      {"close", [](HWND h) { SendMessage(h, WM_CLOSE, 0, 0); }, IDCANCEL, 0},
      {"end command", [](HWND h) { PostMessage(h, WM_COMMAND, 1015, 0); }, 1015, 0},
      {"other command does not end", [](HWND h) { SendMessage(h, WM_COMMAND, 1016, 0); }, IDCANCEL, 0},
      {"host end", [](HWND h) { HostEndModal(h, 1109); }, 1109, 0},
  };
  for (const Case& c : cases) {
    TestDialog d;
    UINT seenKind = 0;
    LONG_PTR seenTemplate = 0;
    g_hook = [&](HWND h, UINT kind) {
      seenKind = kind;
      seenTemplate = GetWindowLongPtr(h, GWLP_USERDATA);
      // These texts go into the controls, while the checks after the run read the object. They
      // must be carried back for every way of ending, cancelling included.
      SetWindowText(GetDlgItem(h, 1027), "chosen.wmf");
      SetWindowText(GetDlgItem(h, 1500), "0");
      c.act(h);
    };
    EXPECT_EQ(d.DoModal(), c.result) << c.name;
    EXPECT_EQ(seenKind, static_cast<UINT>(HOST_MODAL_DIALOG)) << c.name;
    EXPECT_EQ(seenTemplate, 127) << c.name;
    EXPECT_EQ(d.oks, c.oks) << c.name;
    EXPECT_EQ(std::string(d.GetItemText(1027)), "chosen.wmf") << c.name;
    EXPECT_FALSE(d.IsItemChecked(1500)) << c.name;
  }
}

TEST_F(Dialog, TheOwnerIsDisabledDuringTheRunAndEnabledAfter) {
  WNDCLASS wc{};
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT { return DefWindowProc(h, m, w, l); };
  wc.lpszClassName = "DialogTestOwner";
  RegisterClass(&wc);
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "DialogTestOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0));
  class Owned : public CDialog {
   public:
    explicit Owned(CWnd* o) : CDialog(130, o) {}
  } d(&owner);
  BOOL enabledDuring = TRUE;
  g_hook = [&](HWND h, UINT) {
    // Sampled inside the script because the owner is enabled again once DoModal returns. The
    // variable starts as TRUE, so a script that did not run would fail the check.
    enabledDuring = IsWindowEnabled(owner.m_hWnd);
    HostEndModal(h, IDOK);
  };
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_FALSE(enabledDuring);
  EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd));
}

TEST_F(Dialog, ANestedRunOfTheSameObjectIsRefused) {
  TestDialog d;
  INT_PTR nested = 0;
  g_hook = [&](HWND h, UINT) {
    // The object is already in a run here, so the inner call returns -1 at once and leaves the
    // outer run for the next line to end.
    nested = d.DoModal();
    HostEndModal(h, IDOK);
  };
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(nested, -1);
}

}  // namespace

namespace {

// A modeless dialog gets the dialog keyboard from the host's loop: Enter in it presses its
// default button; other messages and the windows of no dialog pass through.
TEST_F(Dialog, AModelessDialogTakesItsKeysFromTheHostsLoop) {
  TestDialog d;
  ASSERT_TRUE(d.Create(127));
  HWND edit = GetDlgItem(d.m_hWnd, 1027);
  ASSERT_TRUE(edit);
  SetFocus(edit);
  // The message names the edit control, not the dialog, so the application has to find the dialog
  // from its child window.
  MSG enter{edit, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  EXPECT_TRUE(AfxGetApp()->PreTranslateMessage(&enter));
  HostPumpMessages();
  EXPECT_EQ(d.oks, 1);
  MSG paint{edit, WM_PAINT, 0, 0, 0, {0, 0}};
  EXPECT_FALSE(AfxGetApp()->PreTranslateMessage(&paint));
  // OnOK has already run and may have taken the window with it, so the handle is tested before it
  // is destroyed.
  if (IsWindow(d.m_hWnd)) d.DestroyWindow();
}

}  // namespace
