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

// Fills the export dialog as a person would and presses Export.
struct ExportChoice {
  std::map<int, std::string> items;
  int dialogs = 0;
  explicit ExportChoice(std::map<int, std::string> set) : items(std::move(set)) {
    HostSetModalHook(&ExportChoice::Hook, this);
  }
  ~ExportChoice() { HostSetModalHook(nullptr, nullptr); }
  static void Hook(HWND modal, UINT kind, void* user) {
    auto* self = static_cast<ExportChoice*>(user);
    if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 127) return;
    ++self->dialogs;
    for (const auto& [id, text] : self->items) SetWindowText(GetDlgItem(modal, id), text.c_str());
    SendMessage(modal, WM_COMMAND, IDOK, 0);
  }
};

// Radio groups: the chosen button "1", the others of its group "0".
std::map<int, std::string> Choice(int format, int destination, int unit, const char* w, const char* h,
                                  const std::string& file) {
  std::map<int, std::string> items{{1027, file}, {1037, w}, {1038, h}};
  for (int id = 1500; id <= 1504; ++id) items[id] = id == format ? "1" : "0";
  for (int id = 1024; id <= 1026; ++id) items[id] = id == destination ? "1" : "0";
  for (int id = 1055; id <= 1058; ++id) items[id] = id == unit ? "1" : "0";
  return items;
}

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
      {"10 x 10 points is 352 each", 1058, "10", "10", 138, 138},
      {"50 x 25 millimetres", 1056, "50", "25", 1968, 984},
  };
  Chart c(ZUOT_GRAPH);
  for (const MetaCase& k : cases) {
    const std::string path = TempPath("launch.wmf");
    std::remove(path.c_str());
    ExportChoice choice(Choice(1500, 1025, k.unit, k.w, k.h, path));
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
  ExportChoice choice(Choice(1501, 1025, 1055, "120", "90", path));
  EXPECT_EQ(ZUlaunchexport(c.h), 1);
  const Bytes f = ReadFile(path);
  ASSERT_EQ(f.size(), 54u + 90u * 360u);
  EXPECT_EQ(Word(f, 18), 120);
  EXPECT_EQ(Word(f, 22), 90);
  std::remove(path.c_str());
}

TEST(LaunchExport, OleGoesToTheClipboard) {
  Chart c(ZUOT_SGRAPH);
  ExportChoice choice(Choice(1503, 1025, 1057, "3", "2", ""));
  OpenClipboard(0);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(ZUlaunchexport(c.h), 1);
  EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormat("Native")));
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
