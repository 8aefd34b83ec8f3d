// The export driver: the dialog's choice, converted to the outputs' sizes and dispatched;
// cancel and an unknown handle.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "interface/image_fixture.h"

namespace {

using zu::test::Chart;
using zu::test::TempPath;

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint16_t Word(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Fills the export dialog as a person would and presses Export: clicks the format,
// destination and unit, types the sizes over the edits' text. The file name goes straight
// into its read-only edit, where the save-file dialog of Browse would put it. A refused
// Export's message box is confirmed and the dialog cancelled.
struct ExportChoice {
  int format, destination, unit;
  std::string w, h, file;
  int dialogs = 0;
  std::vector<std::string> messages;
  ExportChoice(int f, int d, int u, const char* width, const char* height, std::string name)
      : format(f), destination(d), unit(u), w(width), h(height), file(std::move(name)) {
    HostSetModalHook(&ExportChoice::Hook, this);
  }
  ~ExportChoice() { HostSetModalHook(nullptr, nullptr); }
  static void Click(HWND dialog, int id) { HostClick(GetDlgItem(dialog, id), 0, 4, 4); }
  static void Type(HWND dialog, int id, const std::string& text) {
    Click(dialog, id);
    HostKeyStroke(VK_END);
    HostKey(VK_SHIFT, TRUE);
    HostKeyStroke(VK_HOME);
    HostKey(VK_SHIFT, FALSE);
    HostTypeText(text.c_str());
  }
  static void Hook(HWND modal, UINT kind, void* user) {
    auto* self = static_cast<ExportChoice*>(user);
    if (kind == HOST_MODAL_MESSAGEBOX) {
      char text[512] = {};
      HWND label = GetDlgItem(modal, 0xFFFF);
      if (label) GetWindowText(label, text, sizeof text);
      self->messages.push_back(text);
      HostEndModal(modal, IDOK);
      return;
    }
    if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 127) return;
    ++self->dialogs;
    Click(modal, self->format);
    Click(modal, self->destination);
    Click(modal, self->unit);
    Type(modal, 1037, self->w);
    Type(modal, 1038, self->h);
    SetWindowText(GetDlgItem(modal, 1027), self->file.c_str());
    Click(modal, IDOK);
    if (IsWindow(modal) && HostGetModalWindow() == modal) Click(modal, IDCANCEL);
  }
};

struct MetaCase {
  const char* what;
  int unit;
  const char* w;
  const char* h;
  int right, bottom;  // thousandths of an inch of the placeable header
};

TEST(LaunchExport, MetafileSizesFollowTheUnit) {
  const MetaCase cases[] = {
      {"no unit 4 x 3 is 4000 x 3000", 1055, "4", "3", 1574, 1181},
      {"no unit 12 x 15 is 1200 x 1500", 1055, "12", "15", 472, 590},
      {"2 x 1 inches", 1057, "2", "1", 2000, 1000},
      {"144 x 72 points, truncated through hundredths of a millimetre", 1058, "144", "72", 1999, 999},
      {"50 x 25 millimetres", 1056, "50", "25", 1968, 984},
  };
  Chart c(ZUOT_GRAPH);
  for (const MetaCase& k : cases) {
    const std::string path = TempPath("launch.wmf");
    std::remove(path.c_str());
    ExportChoice choice(1500, 1025, k.unit, k.w, k.h, path);
    EXPECT_EQ(ZUlaunchexport(c.h), 1) << k.what;
    EXPECT_EQ(choice.dialogs, 1) << k.what;
    const Bytes f = ReadFile(path);
    ASSERT_GT(f.size(), 22u) << k.what;
    EXPECT_EQ(Word(f, 10), k.right) << k.what;
    EXPECT_EQ(Word(f, 12), k.bottom) << k.what;
    std::remove(path.c_str());
  }
}

TEST(LaunchExport, BitmapNumbersArePixels) {
  Chart c(ZUOT_PIECHART);
  const std::string path = TempPath("launch.bmp");
  ExportChoice choice(1501, 1025, 1055, "120", "90", path);
  EXPECT_EQ(ZUlaunchexport(c.h), 1);
  const Bytes f = ReadFile(path);
  ASSERT_EQ(f.size(), 54u + 90u * 360u);
  EXPECT_EQ(Word(f, 18), 120);
  EXPECT_EQ(Word(f, 22), 90);
  std::remove(path.c_str());
}

TEST(LaunchExport, TheDefaultChoiceCopiesAMetafileToTheClipboard) {
  Chart c(ZUOT_SGRAPH);
  ExportChoice choice(1500, 1024, 1057, "3", "2", "");
  OpenClipboard(0);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(ZUlaunchexport(c.h), 1);
  EXPECT_TRUE(choice.messages.empty());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
}

TEST(LaunchExport, CancelOrNoHookExportsNothing) {
  Chart c(ZUOT_GRAPH);
  OpenClipboard(0);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(ZUlaunchexport(c.h), 1);  // nobody pressed Export: the dialog answers Cancel
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_EQ(ZUlaunchexport(31999), 0);
}

}  // namespace
