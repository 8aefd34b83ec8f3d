/*
 * Exercises the Windows-style file calls on real files in a scratch folder of the test process.
 * Tests get their names from Path, open or create through OpenFile or _lcreat, then read, write
 * and seek by handle, and compare the resulting size through a plain stat. Failures are part of
 * the contract checked here: missing files, things that are not regular files, closed handles and
 * bad seek origins must yield the error value of the call concerned.
 */
#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Files : public testing::Test {
 protected:
  // The process id in the folder name keeps test processes running at the same time apart.
  void SetUp() override {
    const char* tmp = std::getenv("ZU_TEST_TMP");
    dir_ = std::string(tmp ? tmp : "/tmp") + "/kernel_files_" + std::to_string(::getpid());
    ::mkdir(dir_.c_str(), 0777);
  }
  // Files are unlinked before the folder because rmdir refuses a folder that is not empty. Names
  // that were never created, or are already deleted, merely make unlink fail, which is ignored.
  void TearDown() override {
    for (const std::string& p : made_) ::unlink(p.c_str());
    ::rmdir(dir_.c_str());
  }
  // The name is recorded before the file exists, so cleanup also covers a test that stops halfway.
  std::string Path(const std::string& name) {
    made_.push_back(dir_ + "/" + name);
    return made_.back();
  }
  // A missing file gives -1, which keeps it distinct from an empty one with size 0.
  static long SizeOf(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
  }
  std::string dir_;
  std::vector<std::string> made_;
};

}  // namespace

TEST_F(Files, CreateTruncatesWriteReadAndSeekAsOnWindows) {
  std::string path = Path("object.bin");
  OFSTRUCT of;
  HFILE h = OpenFile(path.c_str(), &of, OF_CREATE | OF_WRITE);
  ASSERT_NE(h, HFILE_ERROR);
  EXPECT_EQ(_hwrite(h, "0123456789", 10), 10);
  EXPECT_EQ(_lclose(h), 0u);
  EXPECT_EQ(SizeOf(path), 10);

  h = OpenFile(path.c_str(), &of, OF_READ);
  ASSERT_NE(h, HFILE_ERROR);
  char buf[16] = {};
  EXPECT_EQ(_hread(h, buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "0123");
  // Two bytes before the end of ten is position 8, so the next read finds just "89".
  EXPECT_EQ(_llseek(h, -2, FILE_END), 8);
  EXPECT_EQ(_hread(h, buf, 16), 2);  // a short read at the end answers what there was
  EXPECT_EQ(std::string(buf, 2), "89");
  EXPECT_EQ(_hread(h, buf, 16), 0);
  EXPECT_EQ(_llseek(h, 3, FILE_BEGIN), 3);
  // Relative to the 3 reached by the line above: 3 + 2 = 5.
  EXPECT_EQ(_llseek(h, 2, FILE_CURRENT), 5);
  // A position before the start and an unknown origin, here 7, are both refused with -1.
  EXPECT_EQ(_llseek(h, -1, FILE_BEGIN), -1);
  EXPECT_EQ(_llseek(h, 0, 7), -1);
  EXPECT_EQ(_hwrite(h, "x", 1), -1);  // opened for reading only
  EXPECT_EQ(_lclose(h), 0u);

  // Creating again truncates.
  h = OpenFile(path.c_str(), &of, OF_CREATE | OF_WRITE);
  ASSERT_NE(h, HFILE_ERROR);
  EXPECT_EQ(_lclose(h), 0u);
  EXPECT_EQ(SizeOf(path), 0);
}

TEST_F(Files, AWriteOfNothingTruncatesAtTheCurrentPosition) {
  std::string path = Path("cut.bin");
  HFILE h = _lcreat(path.c_str(), 0);
  ASSERT_NE(h, HFILE_ERROR);
  EXPECT_EQ(_lwrite(h, "abcdefgh", 8), 8u);
  // The write position stands at 8 after the eight letters. Moving it back to 3 and writing zero
  // bytes cuts the file there, leaving "abc".
  EXPECT_EQ(_llseek(h, 3, FILE_BEGIN), 3);
  EXPECT_EQ(_lwrite(h, nullptr, 0), 0u);
  EXPECT_EQ(_lclose(h), 0u);
  EXPECT_EQ(SizeOf(path), 3);
}

TEST_F(Files, MissingFilesAndStaleHandlesFail) {
  std::string missing = dir_ + "/does-not-exist";
  OFSTRUCT of;
  EXPECT_EQ(OpenFile(missing.c_str(), &of, OF_READ), HFILE_ERROR);
  EXPECT_EQ(of.nErrCode, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(OpenFile(missing.c_str(), &of, OF_EXIST), HFILE_ERROR);
  EXPECT_EQ(OpenFile(nullptr, &of, OF_READ), HFILE_ERROR);
  EXPECT_EQ(OpenFile(dir_.c_str(), &of, OF_READ), HFILE_ERROR);  // a folder is no file
  std::string fifo = Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OpenFile(fifo.c_str(), &of, OF_READ), HFILE_ERROR);  // nor is a pipe, and it does not block
  EXPECT_EQ(_lopen(missing.c_str(), OF_READ), HFILE_ERROR);
  EXPECT_FALSE(DeleteFile(missing.c_str()));
  EXPECT_FALSE(DeleteFile(dir_.c_str()));

  std::string path = Path("stale.bin");
  HFILE h = _lcreat(path.c_str(), 0);
  // The handle value is kept after closing on purpose; reading, writing, seeking and closing again
  // must all fail on it.
  ASSERT_EQ(_lclose(h), 0u);
  char c;
  EXPECT_EQ(_hread(h, &c, 1), -1);
  EXPECT_EQ(_hwrite(h, "x", 1), -1);
  EXPECT_EQ(_llseek(h, 0, FILE_BEGIN), -1);
  EXPECT_EQ(_lclose(h), HFILE_ERROR);
  EXPECT_EQ(_hread(HFILE_ERROR, &c, 1), -1);
  // Handle 0 must fail as well, and not reach descriptor 0, which is standard input on POSIX
  // systems.
  EXPECT_EQ(_hread(0, &c, 1), -1);
}

TEST_F(Files, ExistsDeleteAndPathsLongerThanTheOldLimit) {
  // The name alone is 200 characters, more than szPathName can hold, so the file must be opened by
  // the full path and not by the shortened copy.
  std::string longName(200, 'n');
  std::string path = Path(longName);
  OFSTRUCT of;
  HFILE h = OpenFile(path.c_str(), &of, OF_CREATE | OF_READWRITE);
  ASSERT_NE(h, HFILE_ERROR);
  // The structure keeps as much of the path as fits, always terminated.
  EXPECT_EQ(std::string(of.szPathName), path.substr(0, OFS_MAXPATHNAME - 1));
  EXPECT_EQ(_hwrite(h, "abc", 3), 3);
  // Writing left the position at 3, so without this rewind the read would return nothing.
  EXPECT_EQ(_llseek(h, 0, FILE_BEGIN), 0);
  char buf[3];
  EXPECT_EQ(_hread(h, buf, 3), 3);
  EXPECT_EQ(_lclose(h), 0u);
  // OF_EXIST answers 1 as a plain yes; there is no open handle to close afterwards.
  EXPECT_EQ(OpenFile(path.c_str(), &of, OF_EXIST), 1u);
  EXPECT_TRUE(DeleteFile(path.c_str()));
  EXPECT_EQ(OpenFile(path.c_str(), &of, OF_EXIST), HFILE_ERROR);
}
