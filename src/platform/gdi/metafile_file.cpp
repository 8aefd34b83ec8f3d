/*
 * Data goes through a raw descriptor into a temporary file; the first failure is reported and
 * clears good_ for good, so later writes are refused and Commit discards the temporary.
 */
#include "platform/gdi/metafile_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zu::gdi {

CheckedFile::CheckedFile(const char* path, const char* caller) : file_(caller) {
  if (!file_.Begin(path)) {
    good_ = false;
    return;
  }
  do {
    // Without O_CREAT this opens only a file that already exists, so Begin must come first.
    fd_ = ::open(file_.Temp(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    file_.ReportWriteFailure(errno);
    good_ = false;
  }
}

CheckedFile::~CheckedFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool CheckedFile::Write(const void* data, std::size_t n) {
  if (!ok()) return false;
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = ::write(fd_, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      // A write returning 0 sets no errno, so ENOSPC stands in.
      file_.ReportWriteFailure(w < 0 ? errno : ENOSPC);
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
  const bool closed = ::close(fd_) == 0;
  // An earlier failure was already reported.
  if (!closed && good_) file_.ReportWriteFailure(errno);
  fd_ = -1;
  if (!good_ || !closed) {
    file_.Discard();
    return false;
  }
  return file_.Commit();
}

}  // namespace zu::gdi
