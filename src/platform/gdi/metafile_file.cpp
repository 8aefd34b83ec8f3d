#include "platform/gdi/metafile_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zu::gdi {

CheckedFile::CheckedFile(const char* path) {
  if (!path || !*path) {
    good_ = false;
    return;
  }
  path_ = path;
  do {
    fd_ = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    good_ = false;
    return;
  }
  // Only a regular file is ever removed again (never a device such as /dev/full).
  struct stat st{};
  removable_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

CheckedFile::~CheckedFile() {
  if (committed_) return;
  if (fd_ >= 0) ::close(fd_);
  if (removable_ && fd_ >= 0) ::unlink(path_.c_str());
}

bool CheckedFile::Write(const void* data, std::size_t n) {
  if (!ok()) return false;
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = ::write(fd_, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      good_ = false;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool CheckedFile::Commit() {
  if (fd_ < 0) return false;
  bool closed = ::close(fd_) == 0;
  if (good_ && closed) {
    committed_ = true;
    fd_ = -1;
    return true;
  }
  if (removable_) ::unlink(path_.c_str());
  committed_ = true;  // nothing left to clean up
  fd_ = -1;
  return false;
}

}  // namespace zu::gdi
