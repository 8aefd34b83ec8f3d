// The framework's save-file and colour dialogs: the "|" filter handed on as pairs (a filter
// cut short or missing a pattern handled safely), the chosen path and colour read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/afx/afx.h"
#include "platform/afx/commdlg.h"
#include "platform/user/user.h"

namespace {

// Drives the modal common dialogs as a person would and checks what goes in and what comes back.
// DoModal does not return until the dialog closes, so each test first stores its script here;
// Hook, a plain function the host can call, passes the modal window on to it. The script reads the
// dialog's record, sends keys and ends the dialog, after which the test compares the results. One
// test may replace the script between dialogs.
std::function<void(HWND, UINT)> g_hook;
void Hook(HWND modal, UINT kind, void*) {
  if (g_hook) g_hook(modal, kind);
}

class FrameworkCommonDialogs : public ::testing::Test {
 protected:
  void SetUp() override { HostSetModalHook(&Hook, nullptr); }
  // The scripts capture locals of the test body by reference, so the stored one is dropped before
  // another test can open a dialog.
  void TearDown() override {
    g_hook = nullptr;
    HostSetModalHook(nullptr, nullptr);
    zu::user::ResetForTests();
  }
};

TEST_F(FrameworkCommonDialogs, TheFilterReachesTheDialogAsPairs) {
  // The record writes each pair as description|patterns| and closes the list with one more "|", so
  // an empty list is just "|". In the JPEGS case the second description is taken as the first
  // one's pattern, which makes a single pair.
  struct Case {
    const char* filter;
    std::string record;
  } cases[] = {
      {"MetaFiles (*.wmf;*.mfp)|*.wmf;*.mfp|All Files (*.*)|*.*||",
       "MetaFiles (*.wmf;*.mfp)|*.wmf;*.mfp|All Files (*.*)|*.*||"},
      {"Data (*.dat)|*.dat", "Data (*.dat)|*.dat||"},  // no closing entry: it ends with the text
      {"JPEGS (*.jpg)|All Files (*.*)", "JPEGS (*.jpg)|All Files (*.*)||"},
      {"Orphan|", "|"},  // a description without patterns is left out
      {nullptr, "|"},
  };
  for (const Case& c : cases) {
    // Starts empty for each case: if the hook never ran, the comparison would fail even where "|"
    // is expected.
    std::string record;
    g_hook = [&](HWND dlg, UINT kind) {
      ASSERT_EQ(kind, static_cast<UINT>(HOST_MODAL_COMMONDIALOG));
      HOSTCOMMONDIALOG r{};
      ASSERT_TRUE(HostGetCommonDialog(dlg, &r));
      record = r.filter;
      // Escape lets DoModal return, with IDCANCEL.
      HostKeyStroke(VK_ESCAPE);
    };
    CFileDialog dialog(FALSE, "wmf", nullptr, 0, c.filter, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(record, c.record) << (c.filter ? c.filter : "(none)");
  }
}

TEST_F(FrameworkCommonDialogs, OkGivesThePathAndTheColour) {
  char cwd[4096] = {};
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const char* tmp = std::getenv("ZU_TEST_TMP");
  const std::string dir = tmp && *tmp ? tmp : cwd;
  g_hook = [&](HWND, UINT) {
    // Typed without an extension, so the expected ".bmp" must come from the dialog's default
    // extension.
    HostTypeText((dir + "/picked").c_str());
    HostKeyStroke(VK_RETURN);
  };
  CFileDialog save(FALSE, "bmp", nullptr, 0, "Bitmaps (*.bmp)|*.bmp||", nullptr);
  ASSERT_EQ(save.DoModal(), IDOK);
  // dir holds its own copy of the path, so cwd can serve as realpath's output buffer. Resolving
  // dir keeps the comparison true when it is reached through a symbolic link.
  EXPECT_EQ(std::string(save.GetPathName()), std::string(realpath(dir.c_str(), cwd)) + "/picked.bmp");
  EXPECT_EQ(std::string(save.GetFileName()), "picked.bmp");

  DWORD flags = 0;
  COLORREF first = 0;
  g_hook = [&](HWND dlg, UINT) {
    HOSTCOMMONDIALOG r{};
    ASSERT_TRUE(HostGetCommonDialog(dlg, &r));
    flags = r.flags;
    first = r.color;
    // Alt+R goes to the red field, and the 7 replaces its value only: (1, 2, 3) becomes (7, 2, 3).
    HostKey(VK_MENU, TRUE);
    HostKeyStroke('R');
    HostKey(VK_MENU, FALSE);
    HostTypeText("7");
    HostKeyStroke(VK_RETURN);
  };
  CColorDialog color(RGB(1, 2, 3));
  ASSERT_EQ(color.DoModal(), IDOK);
  EXPECT_EQ(color.GetColor(), RGB(7, 2, 3));
  EXPECT_EQ(first, RGB(1, 2, 3));
  EXPECT_EQ(flags, static_cast<DWORD>(CC_RGBINIT));

  // Open mode is not offered: Cancel at once, no dialog.
  bool opened = false;
  // This script sends no keys; it only notes whether a dialog appeared.
  g_hook = [&](HWND, UINT) { opened = true; };
  CFileDialog open(TRUE, nullptr, nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  EXPECT_FALSE(opened);
}

}  // namespace
