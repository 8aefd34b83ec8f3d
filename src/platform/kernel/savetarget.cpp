#include "platform/kernel/savetarget.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace zu::kernel {

namespace {

// The loop limit of the system's own path lookup.
constexpr int kMaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash + 1);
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
      if (hops >= kMaxLinks) return false;
      char buf[PATH_MAX];
      const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
      if (n <= 0) return false;
      const std::string link(buf, static_cast<std::size_t>(n));
      path = link[0] == '/' ? link : DirectoryOf(path) + link;
      continue;
    }
    if (!S_ISREG(st.st_mode)) return false;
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

}  // namespace zu::kernel
