// Every file the library writes goes in place of its name the same way: only a regular file
// or a new name takes it, a symbolic link is followed and stays, the replaced file keeps its
// mode, nothing is left beside the name, and a failure leaves the old file as it was with one
// debug line giving the system's reason. Each writer runs over each kind of target.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An empty ZU_TEST_TMP counts as unset, and "/testtmp" is added just to the fallback folder. The
// process id keeps test processes running side by side out of each other's files.
std::string ScratchDir() {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : std::string(ZU_BINARY_DIR) + "/testtmp";
  return base + "/file_writers_" + std::to_string(::getpid());
}

// A path that cannot be opened reads as an empty string, the same as an empty file.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Looks at the name itself without following a link, so a test can tell a link from its target. On
// failure the mode is 0, which matches no file type.
struct stat Lstat(const std::string& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) st.st_mode = 0;
  return st;
}

// Names in the folder that a writer left behind while working.
std::vector<std::string> Leftovers(const std::string& dir) {
  std::vector<std::string> out;
  // A folder that cannot be opened gives an empty list, just as one without leftovers does.
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d))
      if (std::strstr(e->d_name, ".~zu")) out.push_back(e->d_name);
    ::closedir(d);
  }
  return out;
}

// Modal hook that answers a dialog without a user. OK wins when both buttons exist; Cancel is
// clicked when there is no OK.
void PressOkOrCancel(HWND modal, UINT, void*) {
  if (HWND ok = GetDlgItem(modal, IDOK)) HostClick(ok, 0, 4, 4);
  else if (HWND cancel = GetDlgItem(modal, IDCANCEL)) HostClick(cancel, 0, 4, 4);
}

// Points at the running test's lines_ between SetUp and TearDown. While it is null, Collect drops
// what it gets.
std::vector<std::string>* g_lines = nullptr;
void Collect(const char* text, void*) {
  if (g_lines) g_lines->push_back(text);
}

// Reduces the writers' different calls and return values to one answer: true when the call reports
// success.
struct Writer {
  const char* name;
  std::function<bool(int32_t chart, const std::string& path)> write;
};

bool PrintToFile(const std::string& path) {
  HDC dc = CreateDC("zupdf", "Writer Printer", "FILE:", nullptr);
  if (!dc) return false;
  // The third field is the document's output file, so the print job goes to the path under test.
  DOCINFOA di{sizeof di, "writers", path.c_str(), nullptr, 0};
  bool ok = StartDoc(dc, &di) > 0 && StartPage(dc) > 0;
  if (ok) {
    Rectangle(dc, 10, 10, 100, 100);
    ok = EndPage(dc) > 0;
  }
  // EndDoc stands left of && so that it runs even when an earlier step failed; the other order
  // would skip it and leave a started job open.
  ok = EndDoc(dc) > 0 && ok;
  DeleteDC(dc);
  return ok;
}

const Writer kWriters[] = {
    {"bitmap", [](int32_t h, const std::string& p) {
       const SIZE s{200, 150};
       return ZUcopybitmaptofile(h, &s, p.c_str()) == 1;
     }},
    {"metafile", [](int32_t h, const std::string& p) {
       const SIZE s{4000, 3000};
       return ZUcopymetatofile(h, &s, p.c_str()) == 1;
     }},
    {"jpeg", [](int32_t h, const std::string& p) {
       const SIZE s{200, 150};
       return ZUcopyjpegtofile(h, &s, p.c_str()) == 1;
     }},
    {"text export", [](int32_t h, const std::string& p) {
       // The export waits on a modal dialog, so the hook must be in place before the call. The
       // result is held in r so that the hook is removed before returning and cannot click dialogs
       // of later calls.
       HostSetModalHook(PressOkOrCancel, nullptr);
       const int32_t r = ZUlaunchtextexport(h, TRUE, p.c_str());
       HostSetModalHook(nullptr, nullptr);
       return r == 1;
     }},
    {"object file", [](int32_t h, const std::string& p) { return ZUsavetofile(h, p.c_str()) == 1; }},
    {"printer", [](int32_t, const std::string& p) { return PrintToFile(p); }},
};

class FileWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ScratchDir();
    // Clears what an interrupted run with the same process id may have left, since an existing
    // name would make mkfifo, mkdir or symlink fail.
    std::system(("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'").c_str());
    const RECT rc{0, 0, 400, 300};
    chart_ = ZUcreate(ZUOT_GRAPH, 0, &rc, 0, 1);
    ZUnset(chart_, ZUP_nSUBSETS, 2);
    ZUnset(chart_, ZUP_nPOINTS, 3);
    // Two subsets of three points take 2 * 3 = 6 values.
    const float y[] = {1, 2, 3, 4, 5, 6};
    ZUvset(chart_, ZUP_faYDATA, y, 6);
    ZUreinitialize(chart_);
    // PrintToFile opens its device context by this name, so the two must match.
    HOSTPRINTER printer{"Writer Printer", 2159, 2794, 50, 50, DT_RASPRINTER, DMORIENT_PORTRAIT};
    ASSERT_TRUE(HostDefinePrinter(&printer));
    g_lines = &lines_;
    HostSetDebugCallback(Collect, nullptr);
  }
  void TearDown() override {
    // The callback goes before the pointer and the chart, so no later debug line can reach lines_
    // once the fixture is gone.
    HostSetDebugCallback(nullptr, nullptr);
    g_lines = nullptr;
    HostRemovePrinter("Writer Printer");
    ZUdestroy(chart_);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  std::string At(const std::string& name) const { return dir_ + "/" + name; }
  // Both texts must be in the same debug line; a path in one line and the reason in another do not
  // count.
  bool Said(const std::string& a, const std::string& b) const {
    for (const std::string& l : lines_)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  }

  std::string dir_;
  int32_t chart_ = 0;
  std::vector<std::string> lines_;
};

TEST_F(FileWriters, SpecialFilesAreRefusedAndLeftAsTheyAre) {
  struct Special {
    const char* name;
    std::function<bool(const std::string&)> make;
    mode_t type;
  };
  const Special kinds[] = {
      {"pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, S_IFIFO},
      {"folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }, S_IFDIR},
      {"socket",
       [](const std::string& p) {
         sockaddr_un a{};
         a.sun_family = AF_UNIX;
         // The path and its terminating zero must fit the fixed array: with 108 bytes, 107
         // characters pass and 108 are refused. The caller then skips this row.
         if (p.size() >= sizeof a.sun_path) return false;
         std::strcpy(a.sun_path, p.c_str());
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool ok = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
         // Closing the descriptor leaves the name that bind made in the folder, and that node is
         // the target.
         if (s >= 0) ::close(s);
         return ok;
       },
       S_IFSOCK},
      // A device of our own (the null device's numbers), where the system lets us make one.
      {"device", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       S_IFCHR},
  };
  for (const Special& k : kinds) {
    const std::string node = At(k.name);
    if (!k.make(node)) {
      std::printf("no %s can be made here; its row is skipped\n", k.name);
      continue;
    }
    // The inode number is kept because a node replaced by another of the same type would still
    // pass the type check.
    const struct stat before = Lstat(node);
    const std::string link = At(std::string("to_") + k.name);
    ASSERT_EQ(::symlink(node.c_str(), link.c_str()), 0);
    for (const Writer& w : kWriters) {
      for (const std::string& target : {node, link}) {
        SCOPED_TRACE(std::string(w.name) + " onto " + target);
        EXPECT_FALSE(w.write(chart_, target));
        const struct stat after = Lstat(node);
        EXPECT_EQ(after.st_mode & S_IFMT, k.type);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(S_ISLNK(Lstat(link).st_mode));
      }
    }
  }
  EXPECT_TRUE(Leftovers(dir_).empty());
}

TEST_F(FileWriters, LinksAreFollowedAndModesKept) {
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    // A regular file of its own mode, reached directly and through a link.
    const std::string file = At("kept_mode");
    WriteText(file, "old");
    // chmod sets the mode regardless of the umask. 0640 differs from the 0644 a new file gets
    // under umask 022 and from the 0600 of mkstemp, so a mode that was not carried over shows.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    EXPECT_TRUE(w.write(chart_, file));
    EXPECT_EQ(Lstat(file).st_mode & 07777, 0640u);
    EXPECT_NE(Read(file), "old");
    const std::string link = At("link_to_file");
    // A relative target is resolved from the link's own folder, not from the working directory.
    ASSERT_EQ(::symlink("kept_mode", link.c_str()), 0);
    WriteText(file, "old");
    EXPECT_TRUE(w.write(chart_, link));
    EXPECT_TRUE(S_ISLNK(Lstat(link).st_mode));
    EXPECT_TRUE(S_ISREG(Lstat(file).st_mode));
    EXPECT_NE(Read(file), "old");
    EXPECT_EQ(Lstat(file).st_mode & 07777, 0640u);
    // A dangling link makes its target.
    const std::string dangling = At("dangling");
    ASSERT_EQ(::symlink("made_by_link", dangling.c_str()), 0);
    EXPECT_TRUE(w.write(chart_, dangling));
    EXPECT_TRUE(S_ISLNK(Lstat(dangling).st_mode));
    EXPECT_TRUE(S_ISREG(Lstat(At("made_by_link")).st_mode));
    EXPECT_GT(Lstat(At("made_by_link")).st_size, 0);
    EXPECT_TRUE(Leftovers(dir_).empty());
    // The next writer uses the same names, and symlink fails on one that exists.
    for (const char* n : {"kept_mode", "link_to_file", "dangling", "made_by_link"}) ::unlink(At(n).c_str());
  }
}

TEST_F(FileWriters, FailuresKeepTheOldFileAndSayWhy) {
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    // A folder that does not exist.
    lines_.clear();
    const std::string missing = At("no_such_folder/out");
    EXPECT_FALSE(w.write(chart_, missing));
    EXPECT_TRUE(Said(missing, std::strerror(ENOENT))) << "no debug line names the path and the reason";
    // A write cut short by the file size limit: the old content stays whole.
    const std::string file = At("old_file");
    WriteText(file, "old content");
    // Drops the lines of the missing-folder case, so the check below sees just this failure.
    lines_.clear();
    struct sigaction ignore{}, previous{};
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
    // EFBIG, which the writer can report.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{}, saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Output beyond 64 bytes fails, while the 11 bytes of old content are under the limit. The
    // hard limit stays as it was, so the soft one can be raised again afterwards.
    limit.rlim_cur = 64;
    limit.rlim_max = saved.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The result is kept rather than checked here, because the limit also applies to files the
    // test framework may write; it is restored first.
    const bool written = w.write(chart_, file);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(file), "old content");
    EXPECT_TRUE(Said(file, std::strerror(EFBIG))) << "no debug line names the path and the reason";
    EXPECT_TRUE(Leftovers(dir_).empty());
  }
}

}  // namespace
