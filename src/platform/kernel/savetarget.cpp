/*
 * Replaces a file by writing a temporary file beside it and renaming that over the target, so the
 * old content keeps its name until the new one is complete. ResolveSaveTarget first follows links
 * to the real file, so that a link survives and its target is replaced. A FileReplacement goes
 * from Begin, through the caller's writing to Temp(), to Commit or Discard; temp_ is non-empty
 * just while a temporary file is pending. ReplaceFileWith runs that sequence for content held in
 * memory.
 */
#include "platform/kernel/savetarget.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/kernel/kernel.h"

namespace zu::kernel {

namespace {

// The loop limit of the system's own path lookup.
constexpr int kMaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
  // Keeps the slash, so a link's text can be appended directly; a bare name gives an empty string,
  // which means the current directory.
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash + 1);
}

void Report(const std::string& caller, const char* what, const std::string& path, int e) {
  char line[1024];
  std::snprintf(line, sizeof line, "%s: cannot %s %s: %s\n", caller.c_str(), what, path.c_str(),
                std::strerror(e));
  OutputDebugString(line);
}

}  // namespace

bool ResolveSaveTarget(const char* name, SaveTarget* target) {
  if (!name || !*name || !target) return false;
  std::string path = name;
  for (int hops = 0;; ++hops) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) {
      // A name not taken yet (a dangling link's target too) gets a new file.
      if (errno != ENOENT) return false;
      target->path = path;
      target->replaces = false;
      target->mode = 0;
      return true;
    }
    if (S_ISLNK(st.st_mode)) {
      // Forty links are followed and the next one is refused, which also ends a circle of links.
      if (hops >= kMaxLinks) return false;
      char buf[PATH_MAX];
      const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
      if (n <= 0) return false;
      // readlink writes no closing zero, so the length must come from n.
      const std::string link(buf, static_cast<std::size_t>(n));
      // A relative link counts from the directory of the link itself: /a/b pointing to c/d becomes
      // /a/c/d.
      path = link[0] == '/' ? link : DirectoryOf(path) + link;
      continue;
    }
    if (!S_ISREG(st.st_mode)) {
      errno = 0;  // refused by rule, not by the system
      return false;
    }
    target->path = path;
    target->replaces = true;
    target->mode = st.st_mode & 07777;
    return true;
  }
}

bool KeepMode(const SaveTarget& target, const char* written) {
  if (!target.replaces) return true;
  return ::chmod(written, target.mode) == 0;
}

bool FileReplacement::Begin(const char* name) {
  Discard();
  // Cleared first because a refusal by rule sets no system error; the report below chooses its
  // message by errno.
  errno = 0;
  refused_ = false;
  if (!ResolveSaveTarget(name, &target_)) {
    refused_ = true;
    if (name && *name) {
      if (errno != 0) {
        Report(caller_, "write", name, errno);
      } else {
        char line[1024];
        std::snprintf(line, sizeof line, "%s: %s is not a regular file; it is left as it is\n", caller_.c_str(), name);
        OutputDebugString(line);
      }
    }
    return false;
  }
  // Created exclusively, never through a link, with the permissions a new file gets.
  static std::atomic<unsigned> counter{0};
  // A name left over from another process with the same id gives EEXIST, and the next counter
  // value is tried. Other errors would repeat, so they end the loop at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".~zu%d.%u", static_cast<int>(::getpid()), counter.fetch_add(1));
    // In the target's own directory, because rename cannot cross file systems.
    std::string temp = target_.path + suffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      temp_ = std::move(temp);
      return true;
    }
    if (errno != EEXIST) break;
  }
  Report(caller_, "write", target_.path, errno);
  return false;
}

bool FileReplacement::Commit() {
  if (temp_.empty()) return false;
  // The mode is set before the rename, so the new file never appears under the target's name with
  // other permissions.
  if (!KeepMode(target_, temp_.c_str()) || std::rename(temp_.c_str(), target_.path.c_str()) != 0) {
    Report(caller_, "replace", target_.path, errno);
    Discard();
    return false;
  }
  // The temporary name no longer exists; clearing it keeps a later Discard from trying to unlink
  // it.
  temp_.clear();
  return true;
}

void FileReplacement::Discard() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void FileReplacement::ReportWriteFailure(int e) const { Report(caller_, "write", target_.path, e); }

bool ReplaceFileWith(const char* caller, const char* name, std::initializer_list<FilePiece> pieces) {
  FileReplacement file(caller);
  if (!file.Begin(name)) return false;
  const int fd = ::open(file.Temp(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    file.ReportWriteFailure(errno);
    return false;
  }
  int e = 0;
  for (const FilePiece& piece : pieces) {
    const char* p = static_cast<const char*>(piece.data);
    size_t left = piece.size;
    while (left > 0 && e == 0) {
      const ssize_t n = ::write(fd, p, left);
      // A signal before any byte was written is no failure. A short write just advances p, and the
      // loop sends the rest.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        e = n < 0 ? errno : ENOSPC;
        break;
      }
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  // close can report a write error that came late; an earlier error takes precedence.
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e != 0) {
    file.ReportWriteFailure(e);
    return false;
  }
  return file.Commit();
}

}  // namespace zu::kernel
