// Saving an object file respects what is at the name: only a regular file is replaced, a
// symbolic link is followed and stays, and the replaced file's permissions carry over.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "persistence_util.h"

using namespace persist_test;

namespace {

// A scratch folder of its own per test, emptied afterwards.
class SaveOnFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = TempPath("savefs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::system(("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'").c_str());
    ZUszset(graph_.h(), ZUP_szMAINTITLE, "Saved through the file system");
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  std::string At(const std::string& name) const { return dir_ + "/" + name; }

  // The main title of the object file at path, or "" when it does not load.
  static std::string TitleIn(const std::string& path) {
    Object other(ZUOT_GRAPH);
    if (ZUloadfromfile(other.h(), path.c_str()) != 1) return "";
    char title[256] = {};
    ZUszget(other.h(), ZUP_szMAINTITLE, title);
    return title;
  }

  // Nothing was left beside the name, finished or not.
  void ExpectNoTempBeside(const std::string& path) const {
    const std::string folder = path.substr(0, path.find_last_of('/'));
    const std::string stem = path.substr(path.find_last_of('/') + 1) + ".~zu";
    if (DIR* d = ::opendir(folder.c_str())) {
      while (dirent* e = ::readdir(d)) EXPECT_NE(std::strncmp(e->d_name, stem.c_str(), stem.size()), 0) << e->d_name;
      ::closedir(d);
    }
  }

  std::string dir_;
  Object graph_{ZUOT_GRAPH};
};

struct stat Lstat(const std::string& path) {
  struct stat st{};
  ::lstat(path.c_str(), &st);
  return st;
}

}  // namespace

TEST_F(SaveOnFileSystem, ADeviceIsRefusedAndStaysADevice) {
  const struct stat before = Lstat("/dev/null");
  ASSERT_TRUE(S_ISCHR(before.st_mode));
  EXPECT_EQ(ZUsavetofile(graph_.h(), "/dev/null"), 0);
  const struct stat after = Lstat("/dev/null");
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  ExpectNoTempBeside("/dev/null");
}

TEST_F(SaveOnFileSystem, OtherSpecialFilesAreRefusedAndKept) {
  ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(At("folder").c_str(), 0700), 0);
  ASSERT_EQ(::symlink(At("pipe").c_str(), At("to_pipe").c_str()), 0);
  struct Case {
    const char* name;
    bool (*kind)(mode_t);
  } cases[] = {{"pipe", [](mode_t m) { return S_ISFIFO(m); }},
               {"folder", [](mode_t m) { return S_ISDIR(m); }},
               {"to_pipe", [](mode_t m) { return S_ISLNK(m); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZUsavetofile(graph_.h(), At(c.name).c_str()), 0);
    EXPECT_TRUE(c.kind(Lstat(At(c.name)).st_mode));
    ExpectNoTempBeside(At(c.name));
  }
  EXPECT_TRUE(S_ISFIFO(Lstat(At("pipe")).st_mode));
  // A link loop names no file at all.
  ASSERT_EQ(::symlink("loop_b", At("loop_a").c_str()), 0);
  ASSERT_EQ(::symlink("loop_a", At("loop_b").c_str()), 0);
  EXPECT_EQ(ZUsavetofile(graph_.h(), At("loop_a").c_str()), 0);
  EXPECT_TRUE(S_ISLNK(Lstat(At("loop_a")).st_mode));
}

TEST_F(SaveOnFileSystem, ALinkIsFollowedAndStays) {
  ASSERT_EQ(::mkdir(At("real").c_str(), 0700), 0);
  ASSERT_TRUE(WriteFile(At("real/chart.zuf"), Bytes{'o', 'l', 'd'}));
  struct Case {
    const char* link;
    std::string points_to;
  } cases[] = {{"absolute.zuf", At("real/chart.zuf")},
               {"relative.zuf", "real/chart.zuf"},
               {"chained.zuf", "relative.zuf"}};
  for (const Case& c : cases) ASSERT_EQ(::symlink(c.points_to.c_str(), At(c.link).c_str()), 0) << c.link;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string title = "Through link " + std::to_string(++n);
    ZUszset(graph_.h(), ZUP_szMAINTITLE, title.c_str());
    ASSERT_EQ(ZUsavetofile(graph_.h(), At(c.link).c_str()), 1);
    EXPECT_TRUE(S_ISLNK(Lstat(At(c.link)).st_mode));
    char target[512] = {};
    ASSERT_GT(::readlink(At(c.link).c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), c.points_to);
    EXPECT_TRUE(S_ISREG(Lstat(At("real/chart.zuf")).st_mode));
    EXPECT_EQ(TitleIn(At("real/chart.zuf")), title);
    ExpectNoTempBeside(At(c.link));
    ExpectNoTempBeside(At("real/chart.zuf"));
  }
  // A link to a name not taken yet makes the file there.
  ASSERT_EQ(::symlink("real/new.zuf", At("dangling.zuf").c_str()), 0);
  ASSERT_EQ(ZUsavetofile(graph_.h(), At("dangling.zuf").c_str()), 1);
  EXPECT_TRUE(S_ISLNK(Lstat(At("dangling.zuf")).st_mode));
  EXPECT_EQ(TitleIn(At("real/new.zuf")), "Through link 3");
}

TEST_F(SaveOnFileSystem, AReplacedFileKeepsItsMode) {
  for (mode_t mode : {0640, 0600, 0444, 0755}) {
    SCOPED_TRACE(mode);
    const std::string path = At("mode_" + std::to_string(mode) + ".zuf");
    ASSERT_TRUE(WriteFile(path, Bytes{'x'}));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_EQ(ZUsavetofile(graph_.h(), path.c_str()), 1);
    EXPECT_EQ(Lstat(path).st_mode & 07777, mode);
    EXPECT_EQ(TitleIn(path), "Saved through the file system");
  }
  // A new file gets what the process's umask leaves of rw for everyone.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_EQ(ZUsavetofile(graph_.h(), At("fresh.zuf").c_str()), 1);
  EXPECT_EQ(Lstat(At("fresh.zuf")).st_mode & 07777, 0666 & ~mask);
}
