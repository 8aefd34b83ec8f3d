// The export dialog driven by clicks and typing: what each choice shows, the unit conversion
// of the size edits, and every refused Export, which keeps the dialog open and writes nothing.
#include <cstdlib>
#include <string>
#include <vector>

#include "interface/chartwindow_fixture.h"

namespace zu::test {
namespace {

// Opens the export dialog over a graph with ZUlaunchexport and works it from onModal, which is
// handed each modal window while the launch call is still running. The helpers reach controls by
// id and send clicks and keystrokes, and the hook keeps what it sees in locals captured by
// reference. The hook itself closes the dialog, and most expectations on those locals follow once
// the launch call has returned. The clipboard is the evidence of an accepted export: it is emptied
// before a run and its formats are counted afterwards.
std::string TextOf(HWND h) {
  char buffer[512] = {};
  GetWindowText(h, buffer, sizeof buffer);
  return buffer;
}

class ExportDialogTest : public ChartWindowTest {
 protected:
  static void Click(HWND dialog, int id) {
    HWND h = GetDlgItem(dialog, id);
    // A fatal assertion leaves only this function, so after a missing control the caller still
    // goes on with its next step.
    ASSERT_NE(h, 0u) << id;
    HostClick(h, 0, 4, 4);
  }
  // Clicks into the edit, selects its whole text and types over it.
  static void Type(HWND dialog, int id, const char* text) {
    // The keystrokes below name no window, so the click has to give this edit the focus first.
    Click(dialog, id);
    HostKeyStroke(VK_END);
    HostKey(VK_SHIFT, TRUE);
    HostKeyStroke(VK_HOME);
    // Shift must be up again before the text is typed, or it would stay held for the typing and
    // for later keys.
    HostKey(VK_SHIFT, FALSE);
    HostTypeText(text);
  }
  static bool Visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  static bool On(HWND dialog, int id) { return SendMessage(GetDlgItem(dialog, id), 0x00F0, 0, 0) == 1; }
};

}  // namespace

TEST_F(ExportDialogTest, EachRefusedExportShowsItsMessageAndKeepsTheDialogOpen) {
  struct Case {
    const char* name;
    // Ids of the controls the hook clicks, in this order.
    int format, destination, unit;
    const char* w;
    const char* h;
    const char* file;
    std::string message;  // empty: accepted
  };
  // The rows sit next to the limits: 1001 x 100 is 10.01 to 1 and refused, while 32 x 96 is
  // exactly 1 to 3 and accepted. The limits per unit are the same 1 to 17 inches: 17 x 72 = 1224
  // points and 17 x 25.4 = 431.8, rounded to 432 millimetres. The 31 x 100 bitmap is also narrower
  // than 1 to 3 but expects the range message alone, so the range has to be tested before the
  // ratio.
  const Case cases[] = {
      {"bitmap 31 wide", 1501, 1024, 1055, "31", "100", "",
       "Bitmap width and height dimensions must be at least 32 and not more than 2000 pixels. "},
      {"bitmap 32 x 96 is a third", 1501, 1024, 1055, "32", "96", "", ""},
      {"no unit 10001", 1500, 1024, 1055, "10001", "5000", "",
       "Image width and height dimensions must be between 1 and 10000 units."},
      {"18 inches", 1500, 1024, 1057, "18", "10", "", "Image width and height dimensions must be between 1 and 17 inches."},
      {"24 millimetres", 1500, 1024, 1056, "24", "30", "",
       "Image width and height dimensions must be between 25 and 432 millimeters."},
      {"1225 points", 1500, 1024, 1058, "1225", "800", "",
       "Image width and height dimensions must be between 72 and 1224 points."},
      {"wider than ten to one", 1500, 1024, 1055, "1001", "100", "",
       "The current width to height ratio is greater than 10 to 1.  This will produce an image that is hard to "
       "read.  Please adjust output dimensions."},
      {"taller than three to one", 1500, 1024, 1055, "100", "301", "",
       "The current width to height ratio is less than 1 to 3:  This will produce an image that is hard to read.  "
       "Please adjust output dimensions."},
      {"no number", 1500, 1024, 1055, "12abc", "100", "", "Please enter a number."},
      {"file without a name", 1501, 1025, 1055, "100", "100", "", "A filename is required."},
      {"text and data takes any size", 1504, 1024, 1055, "abc", "", "", ""},
  };
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  const int32_t h = static_cast<int32_t>(w);
  for (const Case& c : cases) {
    std::vector<std::string> messages;
    bool stayedOpen = false;
    bool textDialog = false;
    int focusAfter = 0;
    onModal = [&](HWND modal, UINT kind) {
      // A refusal's message box is a modal of its own, so the hook is entered again for it during
      // the click on IDOK below. Ending it here lets that click return.
      if (kind == HOST_MODAL_MESSAGEBOX) {
        messages.push_back(TextOf(GetDlgItem(modal, 0xFFFF)));
        HostEndModal(modal, IDOK);
        return;
      }
      if (GetWindowLongPtr(modal, GWLP_USERDATA) == 131) {  // the text-export dialog comes next
        textDialog = true;
        HostEndModal(modal, IDCANCEL);
        return;
      }
      Click(modal, c.format);
      Click(modal, c.destination);
      Click(modal, c.unit);
      if (c.format != 1504) {
        Type(modal, 1037, c.w);
        Type(modal, 1038, c.h);
      }
      Click(modal, IDOK);
      // By now a message box has been ended again, so finding this dialog as the current modal
      // means that the export was refused.
      stayedOpen = HostGetModalWindow() == modal;
      if (stayedOpen) {
        // Read before Cancel is clicked, because that click can move the focus.
        focusAfter = GetDlgCtrlID(GetFocus());
        Click(modal, IDCANCEL);
      }
    };
    // The clipboard outlives a case. Formats left by an earlier accepted export would make the
    // counts below meaningless.
    OpenClipboard(0);
    EmptyClipboard();
    CloseClipboard();
    // The result is 1 for an accepted export and for a cancelled dialog alike, so the outcome is
    // judged by the messages, stayedOpen and the clipboard.
    EXPECT_EQ(ZUlaunchexport(h), 1) << c.name;
    if (c.message.empty()) {
      EXPECT_TRUE(messages.empty()) << c.name;
      EXPECT_FALSE(stayedOpen) << c.name;
      if (c.format == 1504) { EXPECT_TRUE(textDialog) << c.name; }
      else { EXPECT_GT(CountClipboardFormats(), 0) << c.name; }
    } else {
      EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.name;
      EXPECT_TRUE(stayedOpen) << c.name;
      EXPECT_EQ(CountClipboardFormats(), 0) << c.name;
      // Size refusals return the focus to the width edit, even when the height is what makes the
      // ratio wrong, as in 100 x 301.
      if (c.message != "A filename is required.") { EXPECT_EQ(focusAfter, 1037) << c.name; }
    }
  }
}

TEST_F(ExportDialogTest, UnitsConvertTheSizeThroughInchesAndTheFormatChoosesWhatIsOffered) {
  HWND w = MakeChart(ZUOT_GRAPH);
  ASSERT_NE(w, 0u);
  // Filled by the hook and compared after the launch; a hook that never ran leaves them empty.
  std::string inches, caption, okText, unitLabel, printCaption;
  bool browseEnabled = false;
  // Each flag starts at the opposite of its expected value, so it fails unless the hook sets it.
  bool sizeShownForBitmap = false, printerEnabled = true, fileChecked = false, fullPageHidesSize = false;
  onModal = [&](HWND modal, UINT kind) {
    if (kind != HOST_MODAL_DIALOG) return;
    caption = TextOf(modal);
    EXPECT_TRUE(On(modal, 1500));
    EXPECT_TRUE(On(modal, 1024));
    EXPECT_FALSE(Visible(modal, 1503));
    Click(modal, 1056);  // millimetres
    Type(modal, 1037, "100");
    Click(modal, 1057);  // inches: the edit lost the focus under millimetres first
    inches = TextOf(GetDlgItem(modal, 1037));
    unitLabel = TextOf(GetDlgItem(modal, 1043));
    // Metafile to the printer without a unit is the full page: no size fields.
    Click(modal, 1026);
    Click(modal, 1055);
    printCaption = TextOf(GetDlgItem(modal, IDOK));
    // The button 1055 is the same one that means no unit elsewhere; only the start of its changed
    // label is compared.
    fullPageHidesSize = !Visible(modal, 1037) && !Visible(modal, 1038) &&
                        TextOf(GetDlgItem(modal, 1055)).rfind("Full Page", 0) == 0;
    // A bitmap cannot go to the printer: the file takes its place.
    Click(modal, 1501);
    okText = TextOf(GetDlgItem(modal, IDOK));
    sizeShownForBitmap = Visible(modal, 1037) && Visible(modal, 1038);
    printerEnabled = Enabled(modal, 1026);
    fileChecked = On(modal, 1025);
    browseEnabled = Enabled(modal, 1030);
    const char* dir = std::getenv("ZU_TEST_TMP");
    HostPumpMessages();  // pending repaints first
    EXPECT_TRUE(HostCaptureWindowPNG(modal, (std::string(dir ? dir : ".") + "/export_dialog.png").c_str()));
    Click(modal, IDCANCEL);
  };
  EXPECT_EQ(ZUlaunchexport(static_cast<int32_t>(w)), 1);
  // 100 / 25.4 = 3.93700787, shown with six decimals.
  EXPECT_EQ(inches, "3.937008");
  EXPECT_EQ(unitLabel, "Inches");
  EXPECT_EQ(printCaption, "Print...");
  EXPECT_TRUE(fullPageHidesSize);
  EXPECT_EQ(okText, "Export");
  EXPECT_TRUE(sizeShownForBitmap);
  EXPECT_FALSE(printerEnabled);
  EXPECT_TRUE(fileChecked);
  EXPECT_TRUE(browseEnabled);
  EXPECT_EQ(caption.rfind("Exporting ", 0), 0u);
}

}  // namespace zu::test
