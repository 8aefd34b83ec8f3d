// The save-file dialog and the colour chooser, driven from the modal hook as a person would.
#include "user_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the current test does at a dialog. The lambdas capture the test's locals by reference, so
// TearDown() clears this before another test can run it.
std::function<void(HWND, UINT)> g_hook;

// The host takes a plain function pointer, which cannot carry captures; this passes the call on to
// g_hook. With g_hook empty nothing is done to the dialog, and it ends as cancelled.
void Hook(HWND h, UINT kind, void*) {
  if (g_hook) g_hook(h, kind);
}

std::string Text(HWND h) {
  char buf[1024] = {};
  GetWindowText(h, buf, sizeof buf);
  return buf;
}

std::string OutDir() {
  const char* t = std::getenv("ZU_TEST_TMP");
  // An empty variable counts as unset; both give the current folder.
  return t && *t ? t : ".";
}

// Clicks item `index` of a list box (twice for a double click).
void ClickItem(HWND list, int index, bool twice = false) {
  RECT rc{};
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  ASSERT_NE(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc)), LB_ERR);
  // The click lands 4 pixels in from the left, halfway down the item's row.
  HostClick(list, 0, rc.left + 4, (rc.top + rc.bottom) / 2);
  if (twice) HostClick(list, 0, rc.left + 4, (rc.top + rc.bottom) / 2);
}

int FindItem(HWND list, const char* text) {
  // The start index -1 searches the whole list. A missing text gives LB_ERR, which is negative, so
  // callers test the sign.
  return static_cast<int>(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
}

// Gives each test a folder of its own with a known content: a.bmp and b.wmf, and in.bmp one level
// down in sub. Two file types let a test see the filter work, and the subfolder gives it somewhere
// to go.
class CommonDialogs : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    g_hook = nullptr;
    HostSetModalHook(&Hook, nullptr);
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir_ = OutDir() + "/commdlg_" + std::to_string(getpid());
    mkdir(dir_.c_str(), 0755);
    mkdir((dir_ + "/sub").c_str(), 0755);
    for (const char* f : {"/a.bmp", "/b.wmf", "/sub/in.bmp"}) {
      FILE* fp = std::fopen((dir_ + f).c_str(), "wb");
      ASSERT_NE(fp, nullptr);
      std::fclose(fp);
    }
  }
  void TearDown() override {
    g_hook = nullptr;
    // Runs after every test, so files a test wants to keep go to OutDir() and not to dir_.
    std::system(("rm -rf '" + dir_ + "'").c_str());
    UserTest::TearDown();
  }

  // A save request on dir_ with the framework's bitmap filter.
  OPENFILENAMEA Request(char* file, DWORD size, const char* filter, const char* ext) {
    // The request holds pointers, not copies: the file buffer, the filter and dir_ have to outlive
    // the dialog call. Fields not set here stay zero, including nFilterIndex and Flags.
    OPENFILENAMEA o{};
    o.lStructSize = sizeof o;
    o.hwndOwner = owner_;
    o.lpstrFilter = filter;
    o.lpstrFile = file;
    o.nMaxFile = size;
    o.lpstrInitialDir = dir_.c_str();
    o.lpstrDefExt = ext;
    return o;
  }

  std::string dir_;
  HWND owner_ = 0;
};

// Pairs of description and patterns, each ended by a NUL. The literal's own NUL after the last one
// makes the empty string that ends the list.
constexpr char kBitmaps[] = "Bitmaps (*.bmp;*.dib)\0*.bmp;*.dib\0All Files (*.*)\0*.*\0";

// Types a name and presses Return, once for each rule. "chart" with "wmf" becomes chart.wmf,
// "chart.txt" keeps the extension it has, a relative folder is taken from dir_, spaces around the
// name are dropped, and without a default extension nothing is added.
TEST_F(CommonDialogs, SaveFileGivesTheFullPathWithTheDefaultExtension) {
  owner_ = Top();
  struct Case {
    std::string typed;
    const char* ext;
    std::string expected;  // below dir_, or absolute when it starts with "/"
  } cases[] = {
      {"chart", "wmf", "/chart.wmf"},
      {"chart.txt", "wmf", "/chart.txt"},
      {"sub/inner", "bmp", "/sub/inner.bmp"},
      {"  spaced  ", "bmp", "/spaced.bmp"},
      {"plain", nullptr, "/plain"},
      {"", nullptr, ""},  // replaced below by an absolute name
  };
  cases[5].typed = dir_ + "/sub/abs";
  cases[5].ext = "dat";
  cases[5].expected = "/sub/abs.dat";
  for (const Case& c : cases) {
    char file[512] = {};
    OPENFILENAMEA o = Request(file, sizeof file, kBitmaps, c.ext);
    // Shows that the hook ran, so that the checks inside it cannot be skipped unnoticed.
    bool seen = false;
    g_hook = [&](HWND dlg, UINT kind) {
      ASSERT_EQ(kind, static_cast<UINT>(HOST_MODAL_COMMONDIALOG));
      seen = true;
      // The keyboard alone: the name edit has the focus, its text selected.
      EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 1152));
      HostTypeText(c.typed.c_str());
      HostKeyStroke(VK_RETURN);
    };
    ASSERT_TRUE(GetSaveFileName(&o)) << c.typed;
    EXPECT_TRUE(seen);
    EXPECT_EQ(std::string(file), dir_ + c.expected) << c.typed;
    // nFileOffset is where the name starts after the last slash. For "/sub/inner.bmp" that slash
    // is at 4, so the text from 5 on, "inner.bmp", is expected.
    EXPECT_EQ(std::string(file + o.nFileOffset), c.expected.substr(c.expected.rfind('/') + 1));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
  }
  // The dialog disables its owner while it is open, and has to enable it again.
  EXPECT_TRUE(IsWindowEnabled(owner_));
}

// Checks what a host can read about an open save dialog. In the record each NUL of the filter
// becomes a bar, so "Data", "*.dat" and the closing empty string read "Data|*.dat||"; a filter
// with no complete pair, or none at all, reads "|".
TEST_F(CommonDialogs, SaveFileHookSeesTheRequest) {
  owner_ = Top();
  struct Case {
    std::vector<char> filter;  // as the request holds it, NUL-separated
    std::string record;
    std::vector<std::string> types;
  } cases[] = {
      {std::vector<char>(kBitmaps, kBitmaps + sizeof kBitmaps),
       "Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|All Files (*.*)|*.*||",
       {"Bitmaps (*.bmp;*.dib)", "All Files (*.*)"}},
      // A description whose patterns are missing is left out.
      {{'D', 'a', 't', 'a', '\0', '*', '.', 'd', 'a', 't', '\0', 'O', 'r', 'p', 'h', 'a', 'n', '\0', '\0'},
       "Data|*.dat||",
       {"Data"}},
      {{'O', 'n', 'l', 'y', '\0', '\0'}, "|", {}},
      {{}, "|", {}},
  };
  for (const Case& c : cases) {
    char file[256] = "keep";
    OPENFILENAMEA o = Request(file, sizeof file, c.filter.empty() ? nullptr : c.filter.data(), "bmp");
    o.Flags = OFN_HIDEREADONLY;
    HOSTCOMMONDIALOG r{};
    std::vector<std::string> types;
    std::string name;
    g_hook = [&](HWND dlg, UINT) {
      // The record is read while the dialog is open, since the owner's disabled state and the
      // controls below exist only then.
      ASSERT_TRUE(HostGetCommonDialog(dlg, &r));
      EXPECT_EQ(r.kind, static_cast<UINT>(HOST_COMMONDIALOG_SAVEFILE));
      EXPECT_EQ(r.owner, owner_);
      EXPECT_EQ(r.flags, static_cast<DWORD>(OFN_HIDEREADONLY));
      EXPECT_EQ(std::string(r.filter), c.record);
      EXPECT_EQ(std::string(r.defExt), "bmp");
      EXPECT_FALSE(IsWindowEnabled(owner_));
      // The list of file types is a combo box, hence the CB_ messages. It shows the descriptions
      // only, without the patterns.
      HWND list = GetDlgItem(dlg, 1136);
      for (int i = 0; i < SendMessage(list, CB_GETCOUNT, 0, 0); ++i) {
        char t[128] = {};
        SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
        types.push_back(t);
      }
      name = Text(GetDlgItem(dlg, 1152));
      HostClick(GetDlgItem(dlg, IDCANCEL), 0, 4, 4);
    };
    EXPECT_FALSE(GetSaveFileName(&o));
    // Cancel and failure both return FALSE; an extended error of 0 tells that it was Cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);  // cancelled
    EXPECT_EQ(types, c.types) << c.record;
    // The buffer's content on entry is the first name in the edit, and cancelling leaves the
    // buffer as it was.
    EXPECT_EQ(name, "keep");
    EXPECT_STREQ(file, "keep");
  }
  HOSTCOMMONDIALOG r{};
  // An ordinary window is not a common dialog, so there is no record for it.
  EXPECT_FALSE(HostGetCommonDialog(owner_, &r));
}

TEST_F(CommonDialogs, SaveFileStaysOpenForAnEmptyNameOrAMissingFolder) {
  owner_ = Top();
  char file[256] = {};
  OPENFILENAMEA o = Request(file, sizeof file, kBitmaps, "bmp");
  std::string boxText;
  bool openAfterEmpty = false, openAfterMissing = false;
  int focusAfterMissing = 0;
  g_hook = [&](HWND dlg, UINT kind) {
    // The hook is entered a second time, from within the Return key below, when the missing folder
    // brings up a message box. Without this branch the box would be handled as if it were the save
    // dialog.
    if (kind == HOST_MODAL_MESSAGEBOX) {
      boxText = Text(GetDlgItem(dlg, 0xFFFF));
      HostClick(GetDlgItem(dlg, IDOK), 0, 4, 4);
      return;
    }
    HostClick(GetDlgItem(dlg, IDOK), 0, 4, 4);
    // Taken inside the hook, because the dialog is gone once GetSaveFileName returns.
    openAfterEmpty = IsWindow(dlg) && IsWindowVisible(dlg);
    HostClick(GetDlgItem(dlg, 1152), 0, 4, 4);
    HostTypeText("nosuch/x");
    HostKeyStroke(VK_RETURN);
    openAfterMissing = IsWindow(dlg) && IsWindowVisible(dlg);
    // After the box the focus is to be back in the name edit, ready for a correction.
    focusAfterMissing = GetDlgCtrlID(GetFocus());
    // Ends the dialog, which has refused both names and is still open.
    HostKeyStroke(VK_ESCAPE);
  };
  EXPECT_FALSE(GetSaveFileName(&o));
  EXPECT_TRUE(openAfterEmpty);
  EXPECT_TRUE(openAfterMissing);
  EXPECT_NE(boxText.find(dir_ + "/nosuch"), std::string::npos) << boxText;
  EXPECT_EQ(focusAfterMissing, 1152);
  EXPECT_STREQ(file, "");
}

TEST_F(CommonDialogs, SaveFileWalksFoldersAndPicksAFile) {
  owner_ = Top();
  char file[512] = {};
  OPENFILENAMEA o = Request(file, sizeof file, kBitmaps, "bmp");
  std::vector<std::string> shown;
  std::string folder;
  g_hook = [&](HWND dlg, UINT) {
    HWND files = GetDlgItem(dlg, 1120), folders = GetDlgItem(dlg, 1121);
    EXPECT_GE(FindItem(files, "a.bmp"), 0);
    EXPECT_LT(FindItem(files, "b.wmf"), 0);  // not of the chosen type
    // The double click goes into the folder. The file list is filled anew, so the handles stay
    // good but the items read below are those of sub.
    ClickItem(folders, FindItem(folders, "sub"), true);
    folder = Text(GetDlgItem(dlg, 1088));
    for (int i = 0; i < SendMessage(files, LB_GETCOUNT, 0, 0); ++i) {
      char t[128] = {};
      SendMessage(files, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
      shown.push_back(t);
    }
    ClickItem(files, 0);
    // Written before OK closes the dialog, and outside dir_ so that the picture outlives the test.
    HostCaptureWindowPNG(dlg, (OutDir() + "/commdlg_savefile.png").c_str());
    HostClick(GetDlgItem(dlg, IDOK), 0, 4, 4);
  };
  ASSERT_TRUE(GetSaveFileName(&o));
  EXPECT_EQ(folder, dir_ + "/sub");
  EXPECT_EQ(shown, std::vector<std::string>{"in.bmp"});
  EXPECT_EQ(std::string(file), dir_ + "/sub/in.bmp");
  // The index counts from 1, and the request went in with 0; the first filter was in force.
  EXPECT_EQ(o.nFilterIndex, 1u);
}

// Goes through the ways a request can fail, each with its own extended error, and ends with a
// plain Cancel to show that the error goes back to 0.
TEST_F(CommonDialogs, SaveFileRefusesWhatItCannotServe) {
  owner_ = Top();
  char small[8] = {};
  OPENFILENAMEA o = Request(small, sizeof small, kBitmaps, "bmp");
  g_hook = [&](HWND dlg, UINT) {
    HostClick(GetDlgItem(dlg, 1152), 0, 4, 4);
    HostTypeText("long-name");
    HostKeyStroke(VK_RETURN);
  };
  EXPECT_FALSE(GetSaveFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  WORD need = 0;
  // When the buffer is too small, its first two bytes receive the size needed, with the NUL. For a
  // dir_ of 20 characters that is 20 + 14 for "/long-name.bmp" + 1 = 35. The copy avoids reading a
  // WORD through a char buffer that may not be aligned for it.
  std::memcpy(&need, small, sizeof need);
  EXPECT_EQ(need, (dir_ + "/long-name.bmp").size() + 1);

  // With nobody at the dialog a request let through by mistake would end as cancelled with error
  // 0, so the codes below can only come from a refusal.
  g_hook = nullptr;
  o.lStructSize = 12;
  EXPECT_FALSE(GetSaveFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
  // Builds the request anew to restore the size spoilt above, leaving the owner as the only thing
  // wrong.
  o = Request(small, sizeof small, kBitmaps, "bmp");
  o.hwndOwner = 0x7FFFFFF1u;
  EXPECT_FALSE(GetSaveFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_INITIALIZATION));
  o.hwndOwner = owner_;
  EXPECT_FALSE(GetSaveFileName(&o));  // nobody at the dialog: Cancel
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

// Tab from the first focus visits each stop in reading order and wraps; Shift+Tab goes back.
TEST_F(CommonDialogs, TheKeyboardReachesEveryControlInReadingOrder) {
  owner_ = Top();
  struct Case {
    const char* name;
    std::vector<int> stops;  // from the first focus on
    std::function<BOOL()> run;
  };
  char file[256] = {};
  OPENFILENAMEA o = Request(file, sizeof file, kBitmaps, "bmp");
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner_;
  cc.rgbResult = RGB(255, 0, 0);  // a basic colour: its box has the first focus
  cc.Flags = CC_RGBINIT;
  const Case cases[] = {
      {"save", {1152, 1120, 1136, 1121, IDOK, IDCANCEL}, [&] { return GetSaveFileName(&o); }},
      {"color", {720 + 8, 706, 707, 708, IDOK, IDCANCEL}, [&] { return ChooseColor(&cc); }},
  };
  for (const Case& c : cases) {
    std::vector<int> forward, back;
    // Kept for the check after the call that the handle has died with the dialog.
    HWND seen = 0;
    g_hook = [&](HWND dlg, UINT) {
      seen = dlg;
      // Holds the first focus and then one entry for each Tab, so it is one longer than the stops:
      // seven for the six of the save dialog, the last being the wrap.
      forward.push_back(GetDlgCtrlID(GetFocus()));
      for (size_t i = 0; i < c.stops.size(); ++i) {
        HostKeyStroke(VK_TAB);
        forward.push_back(GetDlgCtrlID(GetFocus()));
      }
      for (size_t i = 0; i < c.stops.size(); ++i) {
        // Shift is held down around the Tab and released again, so that it does not affect the
        // keys that follow.
        HostKey(VK_SHIFT, TRUE);
        HostKeyStroke(VK_TAB);
        HostKey(VK_SHIFT, FALSE);
        back.push_back(GetDlgCtrlID(GetFocus()));
      }
      HostKeyStroke(VK_ESCAPE);
    };
    EXPECT_FALSE(c.run()) << c.name;
    // Back at the start: the grid is entered at its tab stop, its first box.
    const int entry = c.name == std::string("color") ? 720 : c.stops.front();
    std::vector<int> wrapped = c.stops;
    wrapped.push_back(entry);
    EXPECT_EQ(forward, wrapped) << c.name;
    // Backwards from the wrapped first stop: the last, and so on down to the grid's tab stop.
    std::vector<int> reverse(c.stops.rbegin(), c.stops.rend() - 1);
    // The copy above leaves out the first stop, and the entry takes its place. For the save dialog
    // the way back is IDCANCEL, IDOK, 1121, 1136, 1120 and then 1152.
    reverse.push_back(entry);
    EXPECT_EQ(back, reverse) << c.name;
    EXPECT_FALSE(IsWindow(seen)) << c.name;  // a closed dialog's handle is dead
  }
}

// The colour chooser.

CHOOSECOLORA ColorRequest(HWND owner, COLORREF first, DWORD flags = CC_RGBINIT) {
  // By default the first colour is honoured; passing flags without CC_RGBINIT makes the dialog
  // ignore it.
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = first;
  cc.Flags = flags;
  return cc;
}

// Puts the focus on an edit by its mnemonic (which selects its text) and types.
void TypeInto(UINT mnemonic, const char* text) {
  // Alt is released before typing, so the characters reach the edit as text and not as further
  // mnemonics.
  HostKey(VK_MENU, TRUE);
  HostKeyStroke(mnemonic);
  HostKey(VK_MENU, FALSE);
  HostTypeText(text);
}

TEST_F(CommonDialogs, ColorFromTheGridOrTheEdits) {
  HWND owner = Top();
  // A basic colour clicked shows its components and becomes the answer.
  CHOOSECOLORA cc = ColorRequest(owner, RGB(1, 2, 3));
  HOSTCOMMONDIALOG r{};
  std::string red, green, blue, firstRed;
  g_hook = [&](HWND dlg, UINT kind) {
    ASSERT_EQ(kind, static_cast<UINT>(HOST_MODAL_COMMONDIALOG));
    ASSERT_TRUE(HostGetCommonDialog(dlg, &r));
    // Read before the click, to show that the edits start with the requested colour.
    firstRed = Text(GetDlgItem(dlg, 706));
    // The boxes are numbered from 720 row by row, eight to a row, so 720 + 8 starts the second
    // row.
    HostClick(GetDlgItem(dlg, 720 + 8), 0, 3, 3);  // second row, first box
    red = Text(GetDlgItem(dlg, 706));
    green = Text(GetDlgItem(dlg, 707));
    blue = Text(GetDlgItem(dlg, 708));
    HostCaptureWindowPNG(dlg, (OutDir() + "/commdlg_color.png").c_str());
    HostClick(GetDlgItem(dlg, IDOK), 0, 4, 4);
  };
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(r.kind, static_cast<UINT>(HOST_COMMONDIALOG_COLOR));
  EXPECT_EQ(r.owner, owner);
  // The record was taken before the click, so it still has the first colour.
  EXPECT_EQ(r.color, RGB(1, 2, 3));
  EXPECT_EQ(r.flags, static_cast<DWORD>(CC_RGBINIT));
  EXPECT_EQ(firstRed, "1");
  // The test does not fix which colour the box has; it compares the answer with the components the
  // edits showed. The last check makes sure that the click changed something.
  const COLORREF box = cc.rgbResult;
  EXPECT_EQ(red, std::to_string(GetRValue(box)));
  EXPECT_EQ(green, std::to_string(GetGValue(box)));
  EXPECT_EQ(blue, std::to_string(GetBValue(box)));
  EXPECT_NE(box, RGB(1, 2, 3));

  // Typed components, the keyboard alone.
  cc = ColorRequest(owner, RGB(200, 200, 200));
  g_hook = [&](HWND, UINT) {
    TypeInto('R', "12");
    TypeInto('G', "34");
    TypeInto('U', "56");
    HostKeyStroke(VK_RETURN);
  };
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(12, 34, 56));
}

// A component has to be a whole number from 0 to 255. The cases are one too large, an empty edit,
// a negative number, letters, and two numbers with a space; each spoils one edit and leaves the
// other two good.
TEST_F(CommonDialogs, ColorRefusesComponentsOutsideTheRange) {
  HWND owner = Top();
  struct Case {
    UINT mnemonic;
    const char* typed;
    int edit;
  } cases[] = {{'R', "256", 706}, {'G', "", 707}, {'U', "-1", 708}, {'R', "abc", 706}, {'G', "1 2", 707}};
  for (const Case& c : cases) {
    CHOOSECOLORA cc = ColorRequest(owner, RGB(10, 20, 30));
    int boxes = 0, focus = 0;
    bool open = false;
    g_hook = [&](HWND dlg, UINT kind) {
      // OK brings up a message box while its click is still being handled, which enters this hook
      // again. Return closes the box, and the count shows that it came once.
      if (kind == HOST_MODAL_MESSAGEBOX) {
        ++boxes;
        HostKeyStroke(VK_RETURN);
        return;
      }
      TypeInto(c.mnemonic, c.typed);
      // Typing an empty text leaves the old number selected, so Backspace is needed to clear the
      // edit.
      if (!*c.typed) HostKeyStroke(VK_BACK);
      HostClick(GetDlgItem(dlg, IDOK), 0, 4, 4);
      open = IsWindow(dlg) && IsWindowVisible(dlg);
      // The focus is expected on the edit that was refused.
      focus = GetDlgCtrlID(GetFocus());
      HostClick(GetDlgItem(dlg, IDCANCEL), 0, 4, 4);
    };
    EXPECT_FALSE(ChooseColor(&cc)) << c.typed;
    EXPECT_EQ(boxes, 1) << c.typed;
    EXPECT_TRUE(open) << c.typed;
    EXPECT_EQ(focus, c.edit) << c.typed;
    // The refused value must not leak into the request, which keeps its colour after Cancel.
    EXPECT_EQ(cc.rgbResult, RGB(10, 20, 30)) << c.typed;
  }
}

TEST_F(CommonDialogs, ColorWithoutAPersonOrWithABadRequest) {
  HWND owner = Top();
  CHOOSECOLORA cc = ColorRequest(owner, RGB(9, 9, 9));
  // SetUp() left g_hook empty, so nobody answers and the dialog counts as cancelled.
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(9, 9, 9));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // Without CC_RGBINIT the first colour is black.
  std::string red;
  // Only reads the edits and returns without closing the dialog, which then ends as cancelled too.
  // Red and green are joined, so black gives "0" and "0", that is "00".
  g_hook = [&](HWND dlg, UINT) { red = Text(GetDlgItem(dlg, 706)) + Text(GetDlgItem(dlg, 707)); };
  cc = ColorRequest(owner, RGB(9, 9, 9), 0);
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(red, "00");
  cc.lStructSize = 4;
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
  EXPECT_FALSE(ChooseColor(nullptr));
}

}  // namespace
