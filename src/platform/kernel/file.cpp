// Files with POSIX paths behind the old Windows file calls.
//
// A file handle is an id from the handle table that owns the descriptor; a stale handle is
// refused with HFILE_ERROR. Paths are used as given (no drive letters, no separator
// translation, no length limit).
#include "platform/kernel/handles.h"
#include "platform/kernel/kernel.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct OpenedFile {
  int fd = -1;
  ~OpenedFile() {
    if (fd >= 0) ::close(fd);
  }
};

struct FileTable {
  std::mutex lock;
  zu::kernel::HandleTable<OpenedFile> files;
};

FileTable& Files() {
  static FileTable* table = new FileTable;
  return *table;
}

DWORD ErrorFromErrno(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST: return ERROR_FILE_EXISTS;
    default: return ERROR_INVALID_PARAMETER;
  }
}

HFILE Fail(int e) {
  SetLastError(ErrorFromErrno(e));
  return HFILE_ERROR;
}

// The descriptor behind a handle, or -1 with ERROR_INVALID_HANDLE. The descriptor stays
// valid for the call because the table is only changed by _lclose on the caller's own thread.
int DescriptorOf(HFILE h) {
  FileTable& t = Files();
  std::lock_guard<std::mutex> guard(t.lock);
  OpenedFile* f = t.files.Get(h);
  const int fd = f ? f->fd : -1;
  if (fd < 0) SetLastError(ERROR_INVALID_HANDLE);
  return fd;
}

HFILE Enter(int fd) {
  try {
    auto f = std::make_shared<OpenedFile>();
    f->fd = fd;
    FileTable& t = Files();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.files.Add(std::move(f));
  } catch (...) {
    ::close(fd);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return HFILE_ERROR;
  }
}

int AccessFlags(UINT style) {
  switch (style & 0x3) {
    case OF_WRITE: return O_WRONLY;
    case OF_READWRITE: return O_RDWR;
    default: return O_RDONLY;
  }
}

// Reads up to n bytes, retrying interrupted and partial reads; -1 on error.
long long ReadAll(int fd, void* buffer, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t r = ::read(fd, static_cast<char*>(buffer) + done, n - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (r == 0) break;
    done += static_cast<size_t>(r);
  }
  return static_cast<long long>(done);
}

long long WriteAll(int fd, const void* buffer, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t r = ::write(fd, static_cast<const char*>(buffer) + done, n - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    done += static_cast<size_t>(r);
  }
  return static_cast<long long>(done);
}

// The bytes a read or write loop moved; a missing buffer is refused, and a failed system
// call leaves its error.
template <class Loop>
long long Transferred(const void* buffer, Loop loop) {
  if (!buffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  const long long n = loop();
  if (n < 0) SetLastError(ErrorFromErrno(errno));
  return n;
}

// A write of 0 bytes truncates the file at the current position, as on Windows.
long long WriteOrTruncate(HFILE h, const void* buffer, size_t n) {
  const int fd = DescriptorOf(h);
  if (fd < 0) return -1;
  if (n == 0) {
    off_t pos = ::lseek(fd, 0, SEEK_CUR);
    if (pos < 0 || ::ftruncate(fd, pos) != 0) {
      SetLastError(ErrorFromErrno(errno));
      return -1;
    }
    return 0;
  }
  return Transferred(buffer, [&] { return WriteAll(fd, buffer, n); });
}

long long ReadInto(HFILE h, void* buffer, size_t n) {
  const int fd = DescriptorOf(h);
  if (fd < 0) return -1;
  if (n == 0) return 0;
  return Transferred(buffer, [&] { return ReadAll(fd, buffer, n); });
}

}  // namespace

ZU_EXTERN_C HFILE OpenFile(LPCSTR lpFileName, LPOFSTRUCT lpReOpenBuff, UINT uStyle) {
  if (lpReOpenBuff) {
    std::memset(lpReOpenBuff, 0, sizeof(OFSTRUCT));
    lpReOpenBuff->cBytes = sizeof(OFSTRUCT);
    lpReOpenBuff->fFixedDisk = 1;
  }
  auto fail = [&](int e) {
    HFILE r = Fail(e);
    if (lpReOpenBuff) lpReOpenBuff->nErrCode = static_cast<WORD>(GetLastError());
    return r;
  };
  if (!lpFileName || !*lpFileName) return fail(ENOENT);
  if (lpReOpenBuff) {
    std::strncpy(lpReOpenBuff->szPathName, lpFileName, OFS_MAXPATHNAME - 1);
    lpReOpenBuff->szPathName[OFS_MAXPATHNAME - 1] = '\0';
  }
  if (uStyle & OF_PARSE) return 0;  // only fills the structure
  if (uStyle & OF_DELETE) {
    if (::unlink(lpFileName) != 0) return fail(errno);
    return 1;
  }
  if (uStyle & OF_EXIST) {
    struct stat st{};
    if (::stat(lpFileName, &st) != 0) return fail(errno);
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    return 1;
  }
  int flags = AccessFlags(uStyle) | O_CLOEXEC;
  if (uStyle & OF_CREATE) {
    // Create or truncate; a file created for reading alone is opened read-write, as
    // Windows does.
    if ((flags & O_ACCMODE) == O_RDONLY) flags = (flags & ~O_ACCMODE) | O_RDWR;
    flags |= O_CREAT | O_TRUNC;
  }
  // Opened without blocking, so that a named pipe cannot stall the caller; folders, pipes
  // and sockets are no files here.
  int fd = ::open(lpFileName, flags | O_NONBLOCK, 0666);
  if (fd < 0) return fail(errno);
  struct stat st{};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
    ::close(fd);
    return fail(EISDIR);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return Enter(fd);
}

ZU_EXTERN_C HFILE _lcreat(LPCSTR lpPathName, int iAttribute) {
  (void)iAttribute;  // read-only, hidden and system attributes have no POSIX meaning here
  return OpenFile(lpPathName, nullptr, OF_CREATE | OF_READWRITE);
}

ZU_EXTERN_C HFILE _lopen(LPCSTR lpPathName, int iReadWrite) {
  return OpenFile(lpPathName, nullptr, static_cast<UINT>(iReadWrite) & 0x3);
}

ZU_EXTERN_C UINT _lread(HFILE hFile, LPVOID lpBuffer, UINT uBytes) {
  long long r = ReadInto(hFile, lpBuffer, uBytes);
  return r < 0 ? HFILE_ERROR : static_cast<UINT>(r);
}

ZU_EXTERN_C UINT _lwrite(HFILE hFile, LPCSTR lpBuffer, UINT uBytes) {
  long long w = WriteOrTruncate(hFile, lpBuffer, uBytes);
  return w < 0 ? HFILE_ERROR : static_cast<UINT>(w);
}

namespace {

// The huge calls take a signed count: a negative one is refused; they answer -1 on failure.
template <class Transfer>
LONG HugeTransfer(LONG lBytes, Transfer transfer) {
  if (lBytes < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  const long long n = transfer(static_cast<size_t>(lBytes));
  return n < 0 ? -1 : static_cast<LONG>(n);
}

}  // namespace

ZU_EXTERN_C LONG _hread(HFILE hFile, LPVOID lpBuffer, LONG lBytes) {
  return HugeTransfer(lBytes, [&](size_t n) { return ReadInto(hFile, lpBuffer, n); });
}

ZU_EXTERN_C LONG _hwrite(HFILE hFile, LPCSTR lpBuffer, LONG lBytes) {
  return HugeTransfer(lBytes, [&](size_t n) { return WriteOrTruncate(hFile, lpBuffer, n); });
}

ZU_EXTERN_C LONG _llseek(HFILE hFile, LONG lOffset, int iOrigin) {
  const int fd = DescriptorOf(hFile);
  if (fd < 0) return -1;
  int whence;
  switch (iOrigin) {
    case FILE_BEGIN: whence = SEEK_SET; break;
    case FILE_CURRENT: whence = SEEK_CUR; break;
    case FILE_END: whence = SEEK_END; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return -1;
  }
  off_t pos = ::lseek(fd, lOffset, whence);
  if (pos < 0) {
    SetLastError(ErrorFromErrno(errno));
    return -1;
  }
  if (pos > LONG_MAX) {  // beyond what the 32-bit answer can say
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  return static_cast<LONG>(pos);
}

ZU_EXTERN_C HFILE _lclose(HFILE hFile) {
  FileTable& t = Files();
  std::shared_ptr<OpenedFile> gone;
  {
    std::lock_guard<std::mutex> guard(t.lock);
    gone = t.files.Share(hFile);
    if (!gone) {
      SetLastError(ERROR_INVALID_HANDLE);
      return HFILE_ERROR;
    }
    t.files.Remove(hFile);
  }
  int fd = gone->fd;
  gone->fd = -1;
  if (::close(fd) != 0 && errno != EINTR) return Fail(errno);
  return 0;
}

ZU_EXTERN_C BOOL DeleteFile(LPCSTR lpFileName) {
  if (!lpFileName || !*lpFileName) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  struct stat st{};
  if (::lstat(lpFileName, &st) == 0 && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (::unlink(lpFileName) != 0) {
    SetLastError(ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}
