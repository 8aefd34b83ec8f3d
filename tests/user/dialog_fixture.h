// A dialog template of the tests' own, installed as the resource module, and a dialog
// procedure that records what the controls tell their dialog.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/kernel.h"
#include "platform/kernel/resfile.h"
#include "platform/user/user.h"

// Supplies dialog templates as text and the fixture that runs them. SetUp writes the text to a
// temporary file, loads it and makes it the resource module; TearDown undoes this. Run arms hook
// and opens a modal dialog, whose modal callback reaches the test through Hook. Meanwhile Proc
// appends incoming commands and scroll messages to notes, which CodesOf reads back by control.
inline const char kTestTemplates[] = R"(
[dialog 900 0 0 220 160]
caption "Test Dialog"
style WS_POPUP WS_CAPTION DS_MODALFRAME DS_CENTER
font 8 "MS Sans Serif"
control text -1 "&Name:" 5 7 30 10
control edit 10 "" 40 5 80 12
control group 11 "&Mode" 5 20 100 45
control radio 12 "&Alpha" 10 30 60 10 WS_GROUP WS_TABSTOP
control radio 13 "&Beta" 10 40 60 10
control radio 14 "&Gamma" 10 50 60 10
control check 15 "&Bold" 110 22 60 10 WS_GROUP
control listbox 16 "" 110 35 80 30 LBS_NOTIFY LBS_SORT
control combo 17 "" 5 70 80 60 CBS_SORT data "pear" "Apple" "fig"
control hscroll 18 "" 110 70 80 10
control edit 20 "fixed" 5 88 60 12 ES_READONLY
control listbox 21 "" 110 85 50 50 LBS_NOTIFY LBS_EXTENDEDSEL
control listbox 22 "" 165 85 50 50 LBS_MULTIPLESEL
control defpush 1 "OK" 40 140 50 14 WS_GROUP
control push 2 "Cancel" 100 140 50 14
control push 19 "&Zap" 160 140 40 14 WS_DISABLED

[dialog 902 0 0 120 60]
caption "Owner"
control ownerdraw 30 "" 5 5 20 20 WS_GROUP
control combo 31 "" 30 5 60 50 CBS_OWNERDRAWFIXED CBS_HASSTRINGS data "one" "two"
control defpush 1 "OK" 5 40 40 14 WS_GROUP
control push 2 "Cancel" 50 40 40 14

[dialog 910 0 0 160 80]
caption "First"
control text -1 "&Value:" 5 7 30 10
control edit 10 "" 40 5 60 12
control check 11 "&Flag" 5 25 60 10

[dialog 911 0 0 140 90]
caption "Second"
control edit 20 "" 5 5 60 12

[dialog 901 0 0 100 50]
caption "Bad"
control push 1 "OK" 10 10 40 14
)";

// The meaning of id and code depends on msg: for WM_COMMAND they are the control id and its
// notification code, for WM_HSCROLL the scroll position and the SB_ code.
struct Note {
  UINT msg;
  int id;
  int code;
  HWND from;
};

class DialogTest : public ::testing::Test {
 protected:
  // Proc and Hook are plain callbacks without an object, so what they share with a test is static.
  // It outlives a single test, which is why SetUp resets it.
  static inline std::vector<Note> notes;
  static inline std::function<void(HWND)> onInit;
  static inline std::function<void(HWND, UINT)> hook;
  // TRUE lets the dialog manager place the focus; FALSE keeps the focus that onInit set.
  static inline BOOL initAnswer = TRUE;

  static INT_PTR Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
      case WM_INITDIALOG:
        if (onInit) onInit(h);
        return initAnswer;
      case WM_COMMAND: {
        // Recording comes before EndDialog, so a click that closes the dialog is in notes too.
        notes.push_back({msg, LOWORD(wp), HIWORD(wp), static_cast<HWND>(lp)});
        const int id = LOWORD(wp);
        // OK, Cancel and button 19 end the run with their id as the result; other commands are
        // just recorded.
        if ((id == IDOK || id == IDCANCEL || id == 19) && HIWORD(wp) == BN_CLICKED) EndDialog(h, id);
        return TRUE;
      }
      case WM_HSCROLL:
        // The cast through short keeps the sign of the 16-bit position: 0xFFFF becomes -1, not
        // 65535.
        notes.push_back({msg, static_cast<int>(static_cast<short>(HIWORD(wp))), LOWORD(wp), static_cast<HWND>(lp)});
        return TRUE;
      default: return FALSE;
    }
  }
  static void Hook(HWND h, UINT kind, void*) {
    if (!hook) return;
    // Run's function clears hook while it is executing; calling the member directly would destroy
    // the running closure and its captures.
    auto f = hook;  // the hook may replace itself
    f(h, kind);
  }

  HMODULE module_ = 0;
  std::string path_;

  void SetUp() override {
    notes.clear();
    onInit = nullptr;
    hook = nullptr;
    initAnswer = TRUE;
    // One file per process: test cases run in parallel processes.
    path_ = ::testing::TempDir() + "/zu_dialog_templates_" + std::to_string(::getpid()) + ".rc";
    FILE* f = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(kTestTemplates, f);
    std::fclose(f);
    module_ = LoadLibrary(path_.c_str());
    ASSERT_NE(module_, HMODULE{});
    // The dialogs are opened with instance 0, so their templates are found through this module.
    zu::kernel::SetResourceModule(module_);
    HostSetModalHook(&Hook, nullptr);
  }
  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    zu::user::ResetForTests();
    zu::kernel::SetResourceModule(0);
    // The module is freed after the resource pointer to it is cleared. It is still 0 if SetUp
    // failed early, as TearDown runs even then.
    if (module_) FreeLibrary(module_);
    std::remove(path_.c_str());
  }

  // A modal run of template 900 with `act` as the person at the dialog.
  INT_PTR Run(std::function<void(HWND)> act, UINT id = 900) {
    // The closure holds its own copy of act, because it is stored in a static that can outlive
    // this call.
    hook = [act](HWND h, UINT) {
      hook = nullptr;  // nested boxes run without it
      act(h);
    };
    // Returns the value given to EndDialog, or -1 if the template doesn't exist.
    return DialogBoxParam(0, MAKEINTRESOURCE(id), 0, &Proc, 0);
  }

  static void Alt(UINT vk) {
    // The key stays down during the stroke and is released afterwards, so later input isn't
    // affected.
    HostKey(VK_MENU, TRUE);
    HostKeyStroke(vk);
    HostKey(VK_MENU, FALSE);
  }
  static void Shifted(UINT vk) {
    HostKey(VK_SHIFT, TRUE);
    HostKeyStroke(vk);
    HostKey(VK_SHIFT, FALSE);
  }
  static void Click(HWND dlg, int id, int x = 4, int y = 4) { HostClick(GetDlgItem(dlg, id), 0, x, y); }
  // Answers 0 when no window has the focus.
  static int FocusId() { return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0; }
  static std::string Text(HWND h) {
    // Text longer than 255 characters is cut to fit with its terminator.
    char buf[256] = {};
    GetWindowText(h, buf, sizeof buf);
    return buf;
  }
  // The notification codes control `id` sent, in order.
  static std::vector<int> CodesOf(int id, UINT msg = WM_COMMAND) {
    std::vector<int> out;
    // The id is not compared for WM_HSCROLL, because there it holds a position: scroll codes of
    // different bars come back in one sequence.
    for (const Note& n : notes)
      if (n.msg == msg && (msg == WM_HSCROLL || n.id == id)) out.push_back(n.code);
    return out;
  }
};
