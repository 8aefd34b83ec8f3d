/*
 * Gives byte-stream access to a POSIX descriptor (CFile) or to a block of memory (CMemFile)
 * through the same virtual methods. CFile leaves the position to the kernel, so reads, writes and
 * seeks share the descriptor's offset. CMemFile keeps its own position, length and capacity, and
 * its length never exceeds the capacity. Failures are thrown, except that Open reports them
 * through its result and optional exception object. Close reports an error where Abort drops it,
 * which is why destructors use Abort.
 */
#include "platform/afx/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/afx/exceptions.h"

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

// ---- CFile ----

CFile::CFile() : m_hFile(hFileNull) {}

// A throwing constructor means the destructor will not run, but a failed Open leaves no descriptor
// to release.
CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull) {
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e)) throw e;
}

CFile::~CFile() {
  if (m_hFile != hFileNull) Abort();
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // The previous file is given up before the new name is even checked, so after a failed Open the
  // object is closed.
  if (m_hFile != hFileNull) Abort();
  if (!lpszFileName || !*lpszFileName) {
    if (pError) *pError = CFileException(CFileException::badPath, ENOENT, lpszFileName);
    return FALSE;
  }
  int flags = O_CLOEXEC;
  // The low two bits carry the access mode; anything other than modeRead or modeWrite opens for
  // both.
  switch (nOpenFlags & 3) {
    case modeRead: flags |= O_RDONLY; break;
    case modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
  }
  if (nOpenFlags & modeCreate) {
    flags |= O_CREAT;
    // modeNoTruncate matters only together with modeCreate: it keeps the contents of a file that
    // already exists.
    if (!(nOpenFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  int fd;
  do {
    fd = ::open(lpszFileName, flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // Saved at once, because building the exception may allocate and change errno.
    int err = errno;
    if (pError)
      *pError = CFileException(CFileException::OsErrorToException(err), err, lpszFileName);
    return FALSE;
  }
  m_hFile = fd;
  m_strFileName = lpszFileName;
  return TRUE;
}

void CFile::ThrowOsError(int err) const {
  AfxThrowFileException(CFileException::OsErrorToException(err), err, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF);
  if (!lpBuf) AfxThrowFileException(CFileException::genericException, EINVAL, m_strFileName);
  UINT done = 0;
  BYTE* p = static_cast<BYTE*>(lpBuf);
  // One read may deliver less than asked, so the loop goes on until the count is met or the file
  // ends. With 60 bytes left, asking for 100 returns 60 and the next call 0.
  while (done < nCount) {
    ssize_t n = ::read(m_hFile, p + done, nCount - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF);
  if (!lpBuf) AfxThrowFileException(CFileException::genericException, EINVAL, m_strFileName);
  UINT done = 0;
  const BYTE* p = static_cast<const BYTE*>(lpBuf);
  while (done < nCount) {
    ssize_t n = ::write(m_hFile, p + done, nCount - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    // Without this a write that makes no progress would loop forever.
    if (n == 0) AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF);
  int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : -1;
  if (whence < 0) AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
  off_t r = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
  if (r < 0) ThrowOsError(errno);
  return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetPosition() const {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF);
  off_t r = ::lseek(m_hFile, 0, SEEK_CUR);
  if (r < 0) ThrowOsError(errno);
  return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF);
  struct stat st;
  if (::fstat(m_hFile, &st) != 0) ThrowOsError(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, EBADF);
  // A larger value would turn negative when converted to off_t.
  if (dwNewLen > static_cast<ULONGLONG>(INT64_MAX))
    AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
  // The file position does not move, even when it now lies past the end; CMemFile::SetLength pulls
  // it back instead.
  if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) ThrowOsError(errno);
}

void CFile::Flush() {
  if (m_hFile == hFileNull) return;
  // EINVAL and EROFS mean that the descriptor does not support syncing, as with a pipe, so there
  // is nothing to report.
  if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) ThrowOsError(errno);
}

void CFile::Close() {
  if (m_hFile == hFileNull) return;
  int fd = m_hFile;
  // Cleared before closing, so that a throw leaves the object closed and the destructor cannot
  // close the same number again, which might by then belong to another file.
  m_hFile = hFileNull;
  if (::close(fd) != 0 && errno != EINTR) ThrowOsError(errno);
}

void CFile::Abort() {
  if (m_hFile == hFileNull) return;
  ::close(m_hFile);
  m_hFile = hFileNull;
}

void CFile::Remove(LPCSTR lpszFileName) {
  if (!lpszFileName || ::unlink(lpszFileName) != 0) {
    // A null name never reached unlink, so errno would hold an unrelated older value.
    int err = lpszFileName ? errno : ENOENT;
    AfxThrowFileException(CFileException::OsErrorToException(err), err, lpszFileName);
  }
}

// ---- CMemFile ----

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(0) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { Abort(); }

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  Abort();
  m_lpBuffer = lpBuffer;
  m_nBufferSize = lpBuffer ? nBufferSize : 0;
  m_nGrowBytes = nGrowBytes;
  m_nPosition = 0;
  // With 64 bytes and no growth the file is 64 bytes long and ready to read. With growth the same
  // block is only capacity and the file starts empty; it must come from malloc, since realloc and
  // free will be used on it.
  m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
  // A buffer that cannot grow stays the caller's; one that can grow is reallocated here and
  // so becomes the file's.
  m_bAutoDelete = nGrowBytes != 0;
}

// Ownership of the block passes to the caller, who frees it with std::free if this class allocated
// it. The sizes are reset, so the length must be asked for beforehand.
BYTE* CMemFile::Detach() {
  BYTE* p = m_lpBuffer;
  m_lpBuffer = nullptr;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = TRUE;
  return p;
}

BOOL CMemFile::Open(LPCSTR, UINT, CFileException* pError) {
  // A memory file has no name to open.
  if (pError) *pError = CFileException(CFileException::genericException, EINVAL);
  return FALSE;
}

void CMemFile::GrowFile(size_t nNewLen) {
  if (nNewLen <= m_nBufferSize) return;
  // A fixed buffer cannot grow, so writing past its end throws before any byte is copied.
  if (m_nGrowBytes == 0) AfxThrowMemoryException();
  // The block grows by whole steps, from its current size, until the new length fits.
  size_t steps = (nNewLen - m_nBufferSize + m_nGrowBytes - 1) / m_nGrowBytes;
  // Checks by division that the new size fits in size_t. In the usual case, capacity 100, step 50
  // and new length 210 give 3 steps and 250 bytes.
  if (steps > (SIZE_MAX - m_nBufferSize) / m_nGrowBytes) AfxThrowMemoryException();
  size_t newSize = m_nBufferSize + steps * m_nGrowBytes;
  BYTE* p = static_cast<BYTE*>(std::realloc(m_lpBuffer, newSize));
  // When realloc fails the old block is still valid and still held in m_lpBuffer, so the contents
  // survive the exception.
  if (!p) AfxThrowMemoryException();
  m_lpBuffer = p;
  m_nBufferSize = newSize;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0 || m_nPosition >= m_nFileSize) return 0;
  if (!lpBuf) AfxThrowFileException(CFileException::genericException, EINVAL);
  size_t n = m_nFileSize - m_nPosition;
  if (n > nCount) n = nCount;
  std::memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (!lpBuf) AfxThrowFileException(CFileException::genericException, EINVAL);
  if (m_nPosition > SIZE_MAX - nCount) AfxThrowMemoryException();
  size_t end = m_nPosition + nCount;
  // Growing comes before any change to position or length, so a failure leaves the file as it was.
  GrowFile(end);
  // A write behind a seek past the end leaves zero bytes in the gap, not stale memory.
  if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
  m_nPosition = end;
  if (end > m_nFileSize) m_nFileSize = end;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base = nFrom == begin ? 0
                  : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                  : nFrom == end     ? static_cast<LONGLONG>(m_nFileSize)
                                     : -1;
  if (base < 0) AfxThrowFileException(CFileException::badSeek, EINVAL);
  // Both tests avoid signed overflow: base is not negative, so adding a negative offset cannot
  // overflow, and a positive one is compared with the room left.
  if ((lOff < 0 && base + lOff < 0) || (lOff > 0 && lOff > INT64_MAX - base))
    AfxThrowFileException(CFileException::badSeek, EINVAL);
  LONGLONG pos = base + lOff;
  if (static_cast<ULONGLONG>(pos) > SIZE_MAX) AfxThrowFileException(CFileException::badSeek, EINVAL);
  // A position past the end is allowed and allocates nothing; the next write grows the block and
  // fills the gap.
  m_nPosition = static_cast<size_t>(pos);
  return static_cast<ULONGLONG>(pos);
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  if (dwNewLen > SIZE_MAX) AfxThrowMemoryException();
  size_t n = static_cast<size_t>(dwNewLen);
  GrowFile(n);
  if (n > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, n - m_nFileSize);
  m_nFileSize = n;
  // Shrinking from 100 to 50 bytes with the position at 80 moves it to 50. The block keeps its
  // capacity.
  if (m_nPosition > n) m_nPosition = n;
}

void CMemFile::Close() { Abort(); }

void CMemFile::Abort() {
  // A caller's fixed buffer is only forgotten, not freed. The flag then returns to TRUE because
  // any block held later by growth is this object's own.
  if (m_bAutoDelete) std::free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = TRUE;
}
