/*
 * Runs MessageBox and WinHelp against a host that answers for the user. A hook set with
 * HostSetModalHook is called while the box is up; it reads the box or feeds it a click or key, and
 * MessageBox returns the button that results. With no hook, or one that leaves the box alone, a
 * fixed answer for the button set comes back. AnswerHook and its test share g_seen: clickOn goes
 * in, the other fields come out.
 */
#include "user_fixture.h"

#include <string>

namespace {

using MessageBoxes = UserTest;

TEST_F(MessageBoxes, WithoutHookTheAnswerChangesNothing) {
  HWND owner = Top();
  // The fallback is Cancel where the set has that button, else No, Abort or the lone OK.
  struct Case {
    UINT type;
    int answer;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDCANCEL},
      {MB_RETRYCANCEL | MB_ICONQUESTION, IDCANCEL},
      {MB_YESNOCANCEL, IDCANCEL},
      {MB_YESNO, IDNO},
      {MB_ABORTRETRYIGNORE, IDABORT},
      {MB_OK | MB_ICONHAND, IDOK},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageBox(owner, "text", "Error", c.type), c.answer) << c.type;
  EXPECT_EQ(MessageBox(owner, "text", "Error", 7), 0);  // no such button set
  EXPECT_EQ(MessageBox(0x7FFFFFFDu, "text", "Error", MB_OK), 0);
  EXPECT_EQ(MessageBox(0, nullptr, nullptr, MB_OK), IDOK);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

struct Seen {
  std::string caption, text;
  UINT type = 0;
  // Starts as true so that the check for a disabled owner can pass only if the hook ran.
  bool ownerEnabled = true;
  int clickOn = IDRETRY;
};
Seen g_seen;

void AnswerHook(HWND box, UINT kind, void*) {
  ASSERT_EQ(kind, static_cast<UINT>(HOST_MODAL_MESSAGEBOX));
  char buf[256];
  GetWindowText(box, buf, sizeof buf);
  g_seen.caption = buf;
  // The message text sits in a child control with id 0xFFFF, and the type flags in the box's
  // GWLP_USERDATA.
  GetWindowText(GetDlgItem(box, 0xFFFF), buf, sizeof buf);
  g_seen.text = buf;
  g_seen.type = static_cast<UINT>(GetWindowLongPtr(box, GWLP_USERDATA));
  g_seen.ownerEnabled = IsWindowEnabled(GetWindow(box, GW_OWNER));
  // A person clicks the button.
  HostClick(GetDlgItem(box, g_seen.clickOn), 0, 5, 5);
}

TEST_F(MessageBoxes, TheHookSeesTheBoxAndAnswersByClicking) {
  HWND owner = Top();
  g_seen = {};
  HostSetModalHook(AnswerHook, nullptr);
  EXPECT_EQ(MessageBox(owner, "Cannot write the file.", "Error", MB_RETRYCANCEL | MB_ICONQUESTION), IDRETRY);
  EXPECT_EQ(g_seen.caption, "Error");
  EXPECT_EQ(g_seen.text, "Cannot write the file.");
  EXPECT_EQ(g_seen.type, static_cast<UINT>(MB_RETRYCANCEL | MB_ICONQUESTION));
  EXPECT_FALSE(g_seen.ownerEnabled);  // the owner waits while the box is up
  EXPECT_TRUE(IsWindowEnabled(owner));
  g_seen.clickOn = IDCANCEL;
  EXPECT_EQ(MessageBox(owner, "again", "Error", MB_RETRYCANCEL), IDCANCEL);
}

void KeyHook(HWND box, UINT, void*) { SendMessage(box, WM_KEYDOWN, VK_ESCAPE, 0); }
void IdleHook(HWND, UINT, void*) {}

TEST_F(MessageBoxes, EscapeAndAHookThatDoesNothing) {
  HWND owner = Top();
  HostSetModalHook(KeyHook, nullptr);
  EXPECT_EQ(MessageBox(owner, "t", "c", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBox(owner, "t", "c", MB_OK), IDOK);
  // Escape does nothing on Yes/No: the loop runs out and answers No.
  EXPECT_EQ(MessageBox(owner, "t", "c", MB_YESNO), IDNO);
  HostSetModalHook(IdleHook, nullptr);
  EXPECT_EQ(MessageBox(owner, "t", "c", MB_RETRYCANCEL), IDCANCEL);
}

void EnterHook(HWND, UINT, void*) { HostKeyStroke(VK_RETURN); }

TEST_F(MessageBoxes, KeysGoToTheBoxAndFocusComesBack) {
  HWND owner = Top();
  SetFocus(owner);
  HostSetModalHook(EnterHook, nullptr);
  // HostKeyStroke names no window, so Enter has to reach the box through the focus. Retry differs
  // from the fallback answer, Cancel, and so shows that it did.
  EXPECT_EQ(MessageBox(owner, "t", "c", MB_RETRYCANCEL), IDRETRY);  // the default button
  EXPECT_EQ(MessageBox(owner, "t", "c", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
  EXPECT_EQ(GetFocus(), owner);
}

struct Help {
  HWND hwnd;
  std::string file;
  UINT cmd;
  uintptr_t data;
};

TEST_F(MessageBoxes, WinHelpGoesToTheHostCallback) {
  HWND w = Top();
  EXPECT_FALSE(WinHelp(w, "chart.hlp", HELP_CONTEXT, 10));
  // Static, because the callback is a plain function pointer: its lambda cannot capture, but may
  // use a static local.
  static Help got;
  HostSetHelpCallback(
      [](HWND h, LPCSTR f, UINT c, uintptr_t d, void*) -> BOOL {
        got = {h, f ? f : "", c, d};
        return TRUE;
      },
      nullptr);
  EXPECT_TRUE(WinHelp(w, "chart.hlp", HELP_CONTEXT, 130));
  EXPECT_EQ(got.hwnd, w);
  EXPECT_EQ(got.file, "chart.hlp");
  EXPECT_EQ(got.cmd, static_cast<UINT>(HELP_CONTEXT));
  EXPECT_EQ(got.data, 130u);
  EXPECT_FALSE(WinHelp(0x7FFFFFFDu, "x", HELP_CONTEXT, 1));
  HostSetHelpCallback(nullptr, nullptr);
}

}  // namespace
