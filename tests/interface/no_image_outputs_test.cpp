// An object with no image to give (its data was refused at reinitialization, or a windowless
// object was never reinitialized): every copy, export and print answers 0 with a debug message
// and writes nothing: no file, no change to the clipboard, no printed document.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "props_fixture.h"

namespace {

// An empty ZU_TEST_TMP counts as unset. The process id keeps test processes running at the same
// time out of each other's directory.
std::string Scratch() {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : std::string(ZU_BINARY_DIR) + "/testtmp";
  return base + "/no_image_" + std::to_string(::getpid());
}

// A directory that cannot be opened also counts as 0, and subdirectories are not searched.
int Entries(const std::string& dir) {
  int n = 0;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) ++n;
    ::closedir(d);
  }
  return n;
}

constexpr char kMarker[] = "left by the host";

// SetClipboardData takes over the block, which is why it must be movable, is unlocked first and is
// not freed here. The copied size includes the terminating null that MarkerKept's strcmp relies
// on. A failed ASSERT leaves only this helper, not the calling test.
void PutMarker() {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof kMarker);
  std::memcpy(GlobalLock(block), kMarker, sizeof kMarker);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

bool MarkerKept() {
  if (!OpenClipboard(0)) return false;
  bool kept = false;
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(h))) kept = std::strcmp(p, kMarker) == 0;
    GlobalUnlock(h);
  }
  // Exactly one format may be present, so an output that added its own format beside the untouched
  // text is noticed as well.
  const bool others = CountClipboardFormats() != 1;
  CloseClipboard();
  return kept && !others;
}

class NoImageOutputs : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    dir_ = Scratch();
    // Starts from an empty directory, because the tests compare absolute entry counts.
    std::system(("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'").c_str());
    HostSetPrintDirectory(dir_.c_str());
    HOSTPRINTER printer{"No Image Printer", 2159, 2794, 50, 50, DT_RASPRINTER, DMORIENT_PORTRAIT};
    ASSERT_TRUE(HostDefinePrinter(&printer));
  }
  void TearDown() override {
    HostRemovePrinter("No Image Printer");
    HostSetPrintDirectory(nullptr);
    std::system(("rm -rf '" + dir_ + "'").c_str());
    PropsTest::TearDown();
  }
  // The point count follows the vector's length. The result of ZUreinitialize is not looked at,
  // since some callers pass data that is meant to be refused.
  int32_t Pie(std::vector<float> slices) {
    const int32_t h = Make(ZUOT_PIECHART);
    ZUnset(h, ZUP_nSUBSETS, 1);
    ZUnset(h, ZUP_nPOINTS, static_cast<int32_t>(slices.size()));
    ZUvset(h, ZUP_faXDATA, slices.data(), static_cast<int32_t>(slices.size()));
    ZUreinitialize(h);
    return h;
  }
  std::string dir_;
};

struct Output {
  const char* name;
  std::function<int32_t(int32_t chart, const std::string& dir)> run;
};

// The device name must match the printer defined in SetUp. Its output lands in the directory set
// there, where Entries counts it.
int32_t PrintOnce(int32_t h) {
  HDC dc = CreateDC("zupdf", "No Image Printer", "FILE:", nullptr);
  const int32_t r = ZUprintgraph(h, dc, 0, 0, 0);
  DeleteDC(dc);
  return r;
}

// The three file outputs use different names in dir, so none replaces another and each adds one
// entry.
const Output kOutputs[] = {
    {"metafile to clipboard", [](int32_t h, const std::string&) { const SIZE s{4000, 3000}; return ZUcopymetatoclipboard(h, &s); }},
    {"metafile to file", [](int32_t h, const std::string& d) { const SIZE s{4000, 3000}; return ZUcopymetatofile(h, &s, (d + "/a.wmf").c_str()); }},
    {"bitmap to clipboard", [](int32_t h, const std::string&) { const SIZE s{200, 150}; return ZUcopybitmaptoclipboard(h, &s); }},
    {"bitmap to file", [](int32_t h, const std::string& d) { const SIZE s{200, 150}; return ZUcopybitmaptofile(h, &s, (d + "/a.bmp").c_str()); }},
    {"DIB to clipboard", [](int32_t h, const std::string&) { const SIZE s{200, 150}; return ZUcopyjpegtoclipboard(h, &s); }},
    {"JPEG to file", [](int32_t h, const std::string& d) { const SIZE s{200, 150}; return ZUcopyjpegtofile(h, &s, (d + "/a.jpg").c_str()); }},
    {"OLE to clipboard", [](int32_t h, const std::string&) { const SIZE s{4000, 3000}; return ZUcopyoletoclipboard(h, &s); }},
    {"print", [](int32_t h, const std::string&) { return PrintOnce(h); }},
};

TEST_F(NoImageOutputs, EveryOutputAnswersZeroAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<int32_t()> make;
  };
  const Case cases[] = {
      {"pie with a negative slice", [&] { return Pie({3.0f, -1.0f, 2.0f}); }},
      {"pie with a zero and a negative slice", [&] { return Pie({0.0f, -1.0f, 4.0f}); }},
      {"pie of zero slices", [&] { return Pie({0.0f, 0.0f, 0.0f}); }},
      {"graph never reinitialized", [&] { return Make(ZUOT_GRAPH); }},
  };
  for (const Case& c : cases) {
    const int32_t h = c.make();
    for (const Output& o : kOutputs) {
      SCOPED_TRACE(std::string(c.name) + ", " + o.name);
      // The marker is renewed before each output, so one that disturbs the clipboard does not fail
      // those after it.
      PutMarker();
      // Called to drop the messages from making the chart, which would otherwise satisfy the check
      // for a debug message.
      Sent();
      EXPECT_EQ(o.run(h, dir_), 0);
      EXPECT_FALSE(Sent().empty()) << "no debug message";
      EXPECT_TRUE(MarkerKept()) << "the clipboard changed";
      // The directory is not emptied between outputs, so after one stray file the later checks
      // fail too; the first failure names the culprit.
      EXPECT_EQ(Entries(dir_), 0) << "something was written";
    }
  }
}

// The same outputs of the same pie once its data is sound draw and answer 1, so the table
// above fails for the missing image and for nothing else.
TEST_F(NoImageOutputs, ThePieWithSoundDataGivesEveryOutput) {
  // The same slices as the first refused pie, with only the sign of the second changed.
  const int32_t h = Pie({3.0f, 1.0f, 2.0f});
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.name);
    EXPECT_EQ(o.run(h, dir_), 1);
  }
  // The four clipboard outputs add nothing to the directory.
  EXPECT_EQ(Entries(dir_), 4);  // three files and one printed document
}

}  // namespace
