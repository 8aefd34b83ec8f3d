/*
 * Checks the resource text format and the modules that carry such resources. ParseResources turns
 * a text into strings and cursor images, or refuses it whole and names the faulty line.
 * LoadLibrary, given the resource library name, reads the file that ZU_RESOURCE_LIBRARY points to,
 * parses it and shares one counted module until the last FreeLibrary. The library's own module is
 * always present and serves as the resource module unless another is set, so tests that change the
 * variable, the callback or that setting put them back.
 */
#include "platform/kernel/kernel.h"
#include "platform/kernel/resfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using zu::kernel::ParseResources;
using zu::kernel::ResourceSet;

TEST(ResourceText, StringsWithEscapesAndComments) {
  ResourceSet set;
  std::string error;
  // Covers both a blank and a tab between number and text, a comment after a string, a CR before
  // the line end, and 65535 as a number that is still accepted.
  ASSERT_TRUE(ParseResources("# comment\n"
                             "\n"
                             "[strings]\n"
                             "  50009 \"ZODORODU.DLL Invalid object handle.\\n\"  # trailing comment\n"
                             "7\t\"tab\\there \\\"quoted\\\" back\\\\slash \\xE9\"\n"
                             "65535 \"\"\r\n",
                             &set, &error))
      << error;
  ASSERT_EQ(set.strings.size(), 3u);
  EXPECT_EQ(set.strings[50009], "ZODORODU.DLL Invalid object handle.\n");
  // The four characters \xE9 in the text become the single byte 0xE9.
  EXPECT_EQ(set.strings[7], "tab\there \"quoted\" back\\slash \xE9");
  EXPECT_EQ(set.strings[65535], "");
}

TEST(ResourceText, FaultyTextsAreRefusedWholeWithTheirLine) {
  using namespace std::string_view_literals;
  struct Case {
    // A string_view carries its length, so the case with a raw zero byte reaches the parser whole;
    // a plain C string would end at that byte.
    std::string_view text;
    const char* where;
  } cases[] = {
      {"50002 \"outside\"\n", "line 1"},
      {"[strings]\n1 \"a\"\n1 \"b\"\n", "line 3"},
      {"[strings]\n1 \"open\n", "line 2"},
      {"[strings]\n70000 \"big\"\n", "line 2"},
      {"[strings]\n\"no id\"\n", "line 2"},
      {"[strings]\n1 \"bad \\q escape\"\n", "line 2"},
      {"[strings]\n1 \"zero \\x00 byte\"\n", "line 2"},
      {"[strings]\n1 \"raw \0 zero\"\n"sv, "line 2"},
      {"[strings]\n1 \"short \\x4\"\n", "line 2"},
      {"[strings]\n1 \"a\" junk\n", "line 2"},
      {"[dialogs]\n", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    ResourceSet set;
    // An entry put in beforehand shows whether a refused text touched the output. In the duplicate
    // case the first line is valid, yet it must not replace or add anything.
    set.strings[1] = "kept";
    std::string error;
    EXPECT_FALSE(ParseResources(c.text, &set, &error));
    // rfind with start 0 matches at the very beginning, so the message has to open with the line
    // number.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    EXPECT_EQ(set.strings.size(), 1u);  // the output is untouched
  }
}

namespace {

// Points the environment variable at a file private to this process. The file does not exist until
// a test calls Write, which lets the missing-file case run first.
class Bundle : public testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("ZU_TEST_TMP");
    path_ = std::string(tmp ? tmp : "/tmp") + "/kernel_bundle_" + std::to_string(::getpid()) + ".txt";
    ::setenv("ZU_RESOURCE_LIBRARY", path_.c_str(), 1);
  }
  void TearDown() override {
    ::unlink(path_.c_str());
    ::unsetenv("ZU_RESOURCE_LIBRARY");
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next LoadLibrary reads it.
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string path_;
};

void Collect(const char* text, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(text); }

}  // namespace

TEST_F(Bundle, TheResourceLibraryNameLoadsTheFileOfTheSetting) {
  Write("[strings]\n50009 \"replaced\\n\"\n");
  HMODULE m = LoadLibrary("rovura32.dll");
  ASSERT_NE(m, 0u);
  EXPECT_NE(m, GetModuleHandle(nullptr));
  auto set = zu::kernel::ModuleResources(m);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->strings.at(50009), "replaced\n");
  // Loading again shares the module and counts the reference.
  EXPECT_EQ(LoadLibrary("ROVURA32.DLL"), m);
  EXPECT_EQ(GetModuleHandle("rovura32.dll"), m);
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_NE(zu::kernel::ModuleResources(m), nullptr);
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_EQ(zu::kernel::ModuleResources(m), nullptr);
  // The handle is stale after the last release, so one more FreeLibrary must fail and not disturb
  // the count.
  EXPECT_FALSE(FreeLibrary(m));
  EXPECT_EQ(GetModuleHandle("rovura32.dll"), 0u);
}

TEST_F(Bundle, AMissingOrFaultyFileIsNoModule) {
  EXPECT_EQ(LoadLibrary("rovura32.dll"), 0u);  // no file written
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  ::unsetenv("ZU_RESOURCE_LIBRARY");
  // Without the setting even the resource library name finds nothing, and other names are not
  // looked up as files.
  EXPECT_EQ(LoadLibrary("rovura32.dll"), 0u);
  EXPECT_EQ(LoadLibrary("kernel32.dll"), 0u);
  EXPECT_EQ(LoadLibrary(""), 0u);
  EXPECT_EQ(LoadLibrary(nullptr), 0u);
  // Devices and folders are refused. Reading /dev/zero to its end would not finish.
  for (const char* device : {"/dev/zero", "/dev/null", "/"}) {
    ::setenv("ZU_RESOURCE_LIBRARY", device, 1);
    EXPECT_EQ(LoadLibrary("rovura32.dll"), 0u) << device;
  }
  // A file far larger than any resource text is refused before it is read.
  ::setenv("ZU_RESOURCE_LIBRARY", path_.c_str(), 1);
  Write("[strings]\n");
  // truncate extends the file to 17 MiB without writing data. The error is now ERROR_BAD_FORMAT,
  // while a missing file gives ERROR_MOD_NOT_FOUND.
  ASSERT_EQ(::truncate(path_.c_str(), off_t{17} << 20), 0);
  EXPECT_EQ(LoadLibrary("rovura32.dll"), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));

  ::setenv("ZU_RESOURCE_LIBRARY", path_.c_str(), 1);
  Write("[strings]\n1 \"unclosed\n");
  std::vector<std::string> got;
  HostSetDebugCallback(Collect, &got);
  EXPECT_EQ(LoadLibrary("rovura32.dll"), 0u);
  HostSetDebugCallback(nullptr, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NE(got[0].find("line 2"), std::string::npos);
}

TEST(Modules, TheLibraryModuleIsStableAndCannotBeFreed) {
  HMODULE self = GetModuleHandle(nullptr);
  ASSERT_NE(self, 0u);
  EXPECT_EQ(zu::kernel::LibraryModule(), self);
  EXPECT_EQ(GetModuleHandle("libzodorodu.so"), self);
  // The library's own module is not counted like a loaded one; freeing it is refused and its
  // resources stay available.
  EXPECT_FALSE(FreeLibrary(self));
  EXPECT_NE(zu::kernel::ModuleResources(self), nullptr);
  // Both an invalid module and a null resource set are refused, so a module cannot lose its
  // resources this way.
  EXPECT_FALSE(zu::kernel::SetModuleResources(0, std::make_shared<ResourceSet>()));
  EXPECT_FALSE(zu::kernel::SetModuleResources(self, nullptr));
}

TEST(ResourceText, CursorsAreRowsOfPixelsWithAHotSpot) {
  ResourceSet set;
  std::string error;
  // The header gives the number 1581 and the hot spot, column 1 and row 2, counted from 0. In a
  // row, # is black, o white, . transparent and ~ inverted. Since # also starts a comment, "#o.~"
  // and "###." must be told apart from "# a comment", which adds no row.
  ASSERT_TRUE(ParseResources("[cursor 1581 1 2]\n"
                             "#o.~\n"
                             "....\n"
                             "# a comment, not a row\n"
                             "###.\n"
                             "[strings]\n"
                             "1 \"after\"\n",
                             &set, &error))
      << error;
  ASSERT_EQ(set.cursors.count(1581), 1u);
  const zu::kernel::CursorImage& c = set.cursors.at(1581);
  EXPECT_EQ(c.width, 4);
  EXPECT_EQ(c.height, 3);
  EXPECT_EQ(c.hotX, 1);
  EXPECT_EQ(c.hotY, 2);
  using P = zu::kernel::CursorImage;
  // Pixels lie row by row from the top, 4 times 3 entries, so the pixel at column x and row y is
  // at y * 4 + x.
  const std::vector<unsigned char> want = {P::kBlack,       P::kWhite,       P::kTransparent, P::kInvert,
                                           P::kTransparent, P::kTransparent, P::kTransparent, P::kTransparent,
                                           P::kBlack,       P::kBlack,       P::kBlack,       P::kTransparent};
  EXPECT_EQ(c.pixels, want);
  EXPECT_EQ(set.strings.at(1), "after");
}

TEST(ResourceText, FaultyCursorsAreRefused) {
  // The hot spot must lie inside the image: with three columns the last valid one is 2, so 3
  // fails, and with a single row 1 fails. The height is known only after the rows have been read.
  const char* cases[] = {
      "[cursor 1 0 0]\n",                       // no rows
      "[cursor 1 0 0]\n...\n..\n",              // ragged
      "[cursor 1 3 0]\n...\n",                  // hot spot beyond the width
      "[cursor 1 0 1]\n...\n",                  // hot spot below the rows
      "[cursor 1 0 0]\n.x.\n",                  // unknown pixel
      "[cursor 1 0 0]\n.\n[cursor 1 0 0]\n.\n", // given twice
      "[cursor 70000 0 0]\n.\n",
      "[cursor 1 0]\n.\n",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    ResourceSet set;
    std::string error;
    EXPECT_FALSE(ParseResources(text, &set, &error));
    EXPECT_FALSE(error.empty());
  }
  // One column too many here and one row too many below: 65 is refused in either direction,
  // although the shape is otherwise regular.
  std::string tooWide = "[cursor 1 0 0]\n" + std::string(65, '.') + "\n";
  std::string tooTall = "[cursor 1 0 0]\n";
  for (int i = 0; i < 65; ++i) tooTall += "..\n";
  for (const std::string& text : {tooWide, tooTall}) {
    ResourceSet set;
    // The error pointer may be null when the caller does not want the message.
    EXPECT_FALSE(ParseResources(text, &set, nullptr));
  }
}

TEST(Modules, TheResourceModuleIsTheLibraryUnlessABundleIsSet) {
  HMODULE self = GetModuleHandle(nullptr);
  EXPECT_EQ(zu::kernel::ResourceModule(), self);
  // The handle is stored as given, without a check that it names a loaded module. Setting 0 brings
  // the library's own module back, which also keeps later tests unaffected.
  zu::kernel::SetResourceModule(0x12345678u);
  EXPECT_EQ(zu::kernel::ResourceModule(), 0x12345678u);
  zu::kernel::SetResourceModule(0);
  EXPECT_EQ(zu::kernel::ResourceModule(), self);
}
