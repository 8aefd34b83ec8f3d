/*
 * Checks the profile reading calls against a small ini file that the ZU_PROFILE variable names.
 * The fixture points the variable at a file of this process's own, a test writes its text, and the
 * calls then read it back as values, numbers or lists of names. The variable is process-wide
 * state, so its earlier setting is kept and put back after each test. Write must come before the
 * calls that are to see its text.
 */
#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

class Profile : public testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("ZU_TEST_TMP");
    // The process id keeps test programs running at the same time from sharing one file.
    path_ = std::string(tmp ? tmp : "/tmp") + "/kernel_profile_" + std::to_string(::getpid()) + ".ini";
    const char* old = std::getenv("ZU_PROFILE");
    // The flag tells a variable that was unset from one that was set to an empty string.
    if (old) saved_ = old, hadSaved_ = true;
    ::setenv("ZU_PROFILE", path_.c_str(), 1);
  }
  void TearDown() override {
    ::unlink(path_.c_str());
    if (hadSaved_)
      ::setenv("ZU_PROFILE", saved_.c_str(), 1);
    else
      ::unsetenv("ZU_PROFILE");
  }
  // The temporary stream is closed at the end of the statement, so the text is on file before the
  // next call reads it. Binary mode keeps zero bytes and line ends as given.
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Get(const char* app, const char* key, const char* def, DWORD size = 256, DWORD* n = nullptr) {
    // The filler is not zero, so a missing terminator would show up in the returned text.
    std::string buf(size ? size : 1, '\x7f');
    DWORD got = GetProfileString(app, key, def, buf.data(), size);
    if (n) *n = got;
    return size ? std::string(buf.c_str()) : std::string();
  }
  std::string path_;
  std::string saved_;
  bool hadSaved_ = false;
};

// Holds the odd forms on purpose: blanks around the equals sign, a quoted value, a number with a
// tail, a repeated key.
const char kWinIni[] =
    "; the Windows profile\n"
    "[windows]\n"
    "device=Office Laser,PSCRIPT,LPT1:\n"
    "[Intl]\n"
    "sList = ;\n"
    "sDecimal=,\n"
    "sShortDate=\"dd.MM.yyyy\"\n"
    "iDate=1\n"
    "iTime= 42abc\n"
    "iTLZero=x\n"
    "sList=ignored, the first one wins\n"
    "[devices]\n"
    "Office Laser=PSCRIPT,LPT1:\n"
    "Plotter=HPGL,COM1:\n";

}  // namespace

TEST_F(Profile, ValuesComeFromTheFileWithoutRegardToCase) {
  Write(kWinIni);
  EXPECT_EQ(Get("intl", "slist", "x"), ";");
  EXPECT_EQ(Get("INTL", "sDecimal", "."), ",");
  EXPECT_EQ(Get("intl", "sShortDate", "M/d/yy"), "dd.MM.yyyy");  // quotes removed
  EXPECT_EQ(Get("windows", "device", ""), "Office Laser,PSCRIPT,LPT1:");
  EXPECT_EQ(Get("intl", "sTime", ":"), ":");  // absent key: default
  EXPECT_EQ(Get("nosection", "device", "none  "), "none");  // default loses trailing blanks
  EXPECT_EQ(Get("intl", "sTime", nullptr), "");
}

TEST_F(Profile, AMissingFileOrVariableGivesDefaults) {
  ::unlink(path_.c_str());
  EXPECT_EQ(Get("intl", "sList", ","), ",");
  EXPECT_EQ(GetProfileInt("intl", "iDate", 0), 0u);
  ::unsetenv("ZU_PROFILE");
  EXPECT_EQ(Get("intl", "sLongDate", "dddd, MMMM dd, yyyy"), "dddd, MMMM dd, yyyy");
  EXPECT_EQ(GetProfileInt("intl", "iTime", 7), 7u);
}

TEST_F(Profile, ADeviceOrAFolderIsNoProfile) {
  // /dev/zero never ends, so a reader that went on to the end of the file would hang here.
  for (const char* path : {"/dev/zero", "/dev/null", "/"}) {
    SCOPED_TRACE(path);
    ::setenv("ZU_PROFILE", path, 1);
    EXPECT_EQ(Get("intl", "sList", ","), ",");
    EXPECT_EQ(GetProfileInt("intl", "iDate", 4), 4u);
  }
}

// Where Collect puts the debug lines; while it is null they are dropped.
std::vector<std::string>* g_lines = nullptr;
void Collect(const char* text, void*) {
  if (g_lines) g_lines->push_back(text);
}

TEST_F(Profile, AFileTooLargeIsNoProfileAndTheDebugOutputSaysSoOnce) {
  std::string big = "[intl]\nsList=;\n";
  // 4194305 bytes, one over 4 MiB. The key at the front is well formed, so ";" would come back if
  // the file were read.
  big.resize((size_t{4} << 20) + 1, ' ');
  Write(big);
  std::vector<std::string> lines;
  g_lines = &lines;
  HostSetDebugCallback(Collect, nullptr);
  EXPECT_EQ(Get("intl", "sList", ","), ",");
  EXPECT_EQ(Get("intl", "sList", ","), ",");
  // Unhooked before the ASSERT below, which can leave the test early while lines goes out of
  // scope.
  HostSetDebugCallback(nullptr, nullptr);
  g_lines = nullptr;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(path_), std::string::npos);
  EXPECT_NE(lines[0].find("larger than 4 MiB"), std::string::npos);
}

TEST_F(Profile, ALongValueIsCutToTheBuffer) {
  Write("[intl]\nsShortDate=abcdefghijklmnopqrstuvwxy\n");  // 25 characters
  DWORD n = 0;
  // A 20-byte buffer holds 19 characters, a to s, and the terminator.
  EXPECT_EQ(Get("intl", "sShortDate", "", 20, &n), "abcdefghijklmnopqrs");
  EXPECT_EQ(n, 19u);
  EXPECT_EQ(Get("intl", "sShortDate", "", 1, &n), "");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(GetProfileString("intl", "sShortDate", "", nullptr, 10), 0u);
  EXPECT_EQ(Get("intl", "sNone", "0123456789", 4, &n), "012");  // defaults are cut alike
  EXPECT_EQ(n, 3u);
}

TEST_F(Profile, NumbersReadTheirLeadingDigits) {
  Write(kWinIni);
  EXPECT_EQ(GetProfileInt("intl", "iDate", 0), 1u);
  EXPECT_EQ(GetProfileInt("intl", "iTime", 0), 42u);
  EXPECT_EQ(GetProfileInt("intl", "iTLZero", 5), 0u);  // present but not a number
  EXPECT_EQ(GetProfileInt("intl", "iNone", 5), 5u);
  EXPECT_EQ(GetProfileInt(nullptr, "iDate", 3), 3u);
}

TEST_F(Profile, NullNamesListKeysAndSections) {
  Write(kWinIni);
  char buf[64];
  DWORD n = GetProfileString("devices", nullptr, "", buf, sizeof buf);
  // The count takes in the zero after each name, 12 + 1 + 7 + 1 = 21, but not the extra zero that
  // closes the list.
  EXPECT_EQ(std::string(buf, n), std::string("Office Laser\0Plotter\0", 21));
  EXPECT_EQ(buf[n], '\0');
  n = GetProfileString(nullptr, nullptr, "", buf, sizeof buf);
  EXPECT_EQ(std::string(buf, n), std::string("windows\0Intl\0devices\0", 21));
  // A list that does not fit answers the size less two and stays double-terminated.
  n = GetProfileString("devices", nullptr, "", buf, 10);
  EXPECT_EQ(n, 8u);
  EXPECT_EQ(buf[8], '\0');
  EXPECT_EQ(buf[9], '\0');
  n = GetProfileString("nosection", nullptr, "", buf, sizeof buf);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(buf[1], '\0');
}

// Names that fill the buffer to its last byte, followed by one more: nothing of that one fits
// and nothing is written past the buffer.
TEST_F(Profile, AListFilledToTheLastByteIsCutWithoutOverrun) {
  Write("[s]\nabcde=1\nxyz=2\n");
  // Only 7 of the 16 bytes are offered; the rest are there to show a write past the end.
  std::string buf(16, '\x7f');
  // "abcde\0" is 6 bytes, so a 7-byte buffer is full before "xyz" comes.
  const DWORD n = GetProfileString("s", nullptr, "", buf.data(), 7);
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(std::string(buf.data(), 7), std::string("abcde\0\0", 7));
  EXPECT_EQ(buf[7], '\x7f');
}

// A zero byte ends its line's text, so that names and values are whole C strings.
TEST_F(Profile, AZeroByteEndsTheLine) {
  // The length is given because a plain C string would stop at the zero byte.
  Write(std::string("[intl]\nsDecimal=,x\0junk\nsList=;\n", 32));
  DWORD n = 0;
  EXPECT_EQ(Get("intl", "sDecimal", "", 256, &n), ",x");
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(Get("intl", "sList", ""), ";");
}
