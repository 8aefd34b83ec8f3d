// The printer setup dialog of DocumentProperties (DM_IN_PROMPT), driven from the modal hook.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace {

// The hook handed to HostSetModalHook is a plain function and can't carry captures, so each test
// stores a lambda here. Those lambdas hold references to test locals, which are gone once the test
// body returns.
std::function<void(HWND, UINT)> g_hook;
void Hook(HWND h, UINT kind, void*) {
  // With no lambda set, the dialog gets no input at all; the cancel test relies on this for its
  // second call.
  if (g_hook) g_hook(h, kind);
}

std::string Text(HWND h) {
  char buf[256] = {};
  GetWindowText(h, buf, sizeof buf);
  return buf;
}

class PrinterSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The paper is in tenths of a millimetre: 2159 by 2794 is 215.9 by 279.4 mm, the Letter sheet
    // the dialog must show first.
    HOSTPRINTER p{"Office Printer", 2159, 2794, 100, 100, DT_RASPRINTER, DMORIENT_PORTRAIT};
    ASSERT_TRUE(HostDefinePrinter(&p));
    ASSERT_TRUE(OpenPrinter(name_, &printer_, nullptr));
    // DM_OUT_BUFFER without a prompt fills block_ with the printer's defaults, so every test
    // starts from a complete block.
    ASSERT_EQ(DocumentProperties(0, printer_, name_, &block_, nullptr, DM_OUT_BUFFER), IDOK);
    HostSetModalHook(&Hook, nullptr);
    owner_ = CreateWindowEx(0, "Static", "owner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, nullptr);
  }
  void TearDown() override {
    g_hook = nullptr;
    HostSetModalHook(nullptr, nullptr);
    ClosePrinter(printer_);
    HostRemovePrinter(name_);
    zu::user::ResetForTests();
  }
  // Walks a closed drop-down list with the arrows until it shows `want`.
  static void ChooseIn(HWND combo, const std::string& want) {
    // Keystrokes go to the focused window, so focus comes first. Up runs to the top unless it
    // meets the entry, then Down scans the rest. The limit of 20 ends the search when the text is
    // absent, leaving the caller's expectations to fail.
    SetFocus(combo);
    for (int i = 0; i < 20 && Text(combo) != want; ++i) HostKeyStroke(VK_UP);
    for (int i = 0; i < 20 && Text(combo) != want; ++i) HostKeyStroke(VK_DOWN);
  }

  char name_[32] = "Office Printer";
  HANDLE printer_ = 0;
  DEVMODEA block_{};
  HWND owner_ = 0;
};

constexpr DWORD kPrompt = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER;

TEST_F(PrinterSetup, OkWritesTheChoiceWithItsFields) {
  const bool keyboardOnly[] = {false, true};
  for (bool keys : keyboardOnly) {
    // The mouse pass leaves landscape and A4 in block_; reloading the defaults lets the keyboard
    // pass start from portrait and Letter again.
    ASSERT_EQ(DocumentProperties(0, printer_, name_, &block_, nullptr, DM_OUT_BUFFER), IDOK);
    HOSTCOMMONDIALOG r{};
    std::string firstPaper, firstSource;
    bool portraitChecked = false;
    g_hook = [&](HWND dlg, UINT kind) {
      ASSERT_EQ(kind, static_cast<UINT>(HOST_MODAL_COMMONDIALOG));
      // A failed ASSERT here leaves only the lambda, not the test, so the checks after
      // DocumentProperties still run.
      ASSERT_TRUE(HostGetCommonDialog(dlg, &r));
      EXPECT_STREQ(r.printer, "Office Printer");
      portraitChecked = IsDlgButtonChecked(dlg, 1056) == BST_CHECKED;
      firstPaper = Text(GetDlgItem(dlg, 1137));
      firstSource = Text(GetDlgItem(dlg, 1138));
      if (keys) {
        // The radio's arrow, then the size list by its mnemonic, then Enter.
        EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 1056));
        HostKeyStroke(VK_DOWN);
        // Alt must stay down around the Z for it to act as a mnemonic; it moves the focus from the
        // radios to the size list.
        HostKey(VK_MENU, TRUE);
        HostKeyStroke('Z');
        HostKey(VK_MENU, FALSE);
        for (int i = 0; i < 10 && Text(GetDlgItem(dlg, 1137)) != "A4"; ++i) HostKeyStroke(VK_DOWN);
        HostKeyStroke(VK_RETURN);
        return;
      }
      HostClick(GetDlgItem(dlg, 1057), 0, 4, 4);
      ChooseIn(GetDlgItem(dlg, 1137), "A4");
      const char* tmp = std::getenv("ZU_TEST_TMP");
      HostCaptureWindowPNG(dlg, (std::string(tmp ? tmp : ".") + "/printer_setup.png").c_str());
      HostClick(GetDlgItem(dlg, IDOK), 0, 4, 4);
    };
    // The print dialog hands one block as input and output.
    block_.dmFields = 0;  // nothing marked: the dialog must mark what it writes
    EXPECT_EQ(DocumentProperties(owner_, printer_, name_, &block_, &block_, kPrompt), IDOK) << keys;
    EXPECT_EQ(r.kind, static_cast<UINT>(HOST_COMMONDIALOG_PRINTSETUP));
    EXPECT_EQ(r.owner, owner_);
    EXPECT_EQ(r.flags, kPrompt);
    EXPECT_TRUE(portraitChecked);
    EXPECT_EQ(firstPaper, "Letter");
    EXPECT_EQ(firstSource, "Automatically Select");
    EXPECT_EQ(block_.dmOrientation, DMORIENT_LANDSCAPE) << keys;
    EXPECT_EQ(block_.dmPaperSize, DMPAPER_A4) << keys;
    // A4 is 210 mm wide, hence 2100: choosing a size has to update the measurements along with the
    // paper code.
    EXPECT_EQ(block_.dmPaperWidth, 2100);
    EXPECT_EQ(block_.dmDefaultSource, DMBIN_AUTO);
    const DWORD need = DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE;
    EXPECT_EQ(block_.dmFields & need, need);
  }
}

TEST_F(PrinterSetup, CancelLeavesTheBlockAsItWas) {
  block_.dmOrientation = DMORIENT_PORTRAIT;
  const DEVMODEA before = block_;
  std::string printer;
  g_hook = [&](HWND dlg, UINT) {
    HOSTCOMMONDIALOG r{};
    if (HostGetCommonDialog(dlg, &r)) printer = r.printer;
    // Landscape is picked before Escape so that there is a change for Cancel to discard.
    HostClick(GetDlgItem(dlg, 1057), 0, 4, 4);
    HostKeyStroke(VK_ESCAPE);
  };
  EXPECT_EQ(DocumentProperties(owner_, printer_, name_, &block_, &block_, kPrompt), IDCANCEL);
  EXPECT_EQ(printer, "Office Printer");
  EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
  // Nobody at the dialog: Cancel as well.
  g_hook = nullptr;
  EXPECT_EQ(DocumentProperties(owner_, printer_, name_, &block_, &block_, kPrompt), IDCANCEL);
  EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
}

TEST_F(PrinterSetup, TheBlocksSourceCarriesThrough) {
  // A source the block names survives a run without the dialog and one with it.
  DEVMODEA in = block_;
  in.dmFields = DM_DEFAULTSOURCE;
  // This differs from the DMBIN_AUTO the defaults give, so falling back to the default source
  // would show.
  in.dmDefaultSource = DMBIN_ONLYONE;
  DEVMODEA out{};
  EXPECT_EQ(DocumentProperties(0, printer_, name_, &out, &in, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
  EXPECT_EQ(out.dmDefaultSource, DMBIN_ONLYONE);
  g_hook = [&](HWND dlg, UINT) { HostClick(GetDlgItem(dlg, IDOK), 0, 4, 4); };
  EXPECT_EQ(DocumentProperties(owner_, printer_, name_, &out, &in, kPrompt), IDOK);
  EXPECT_EQ(out.dmDefaultSource, DMBIN_ONLYONE);
}

TEST_F(PrinterSetup, TabVisitsEachControlInReadingOrder) {
  // Landscape, 1057, is absent because the radio pair takes a single tab stop, at its checked
  // button.
  const std::vector<int> stops = {1056, 1137, 1138, IDOK, IDCANCEL};
  std::vector<int> seen;
  HWND dialog = 0;
  g_hook = [&](HWND dlg, UINT) {
    dialog = dlg;
    seen.push_back(GetDlgCtrlID(GetFocus()));
    // Five tabs from the first stop give six entries, the last one back at 1056, which proves that
    // the order wraps.
    for (size_t i = 1; i <= stops.size(); ++i) {
      HostKeyStroke(VK_TAB);
      seen.push_back(GetDlgCtrlID(GetFocus()));
    }
    HostKeyStroke(VK_ESCAPE);
  };
  EXPECT_EQ(DocumentProperties(owner_, printer_, name_, &block_, &block_, kPrompt), IDCANCEL);
  std::vector<int> expected = stops;
  expected.push_back(stops.front());
  EXPECT_EQ(seen, expected);
  // The dialog's window must be destroyed by the time the call returns.
  EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
