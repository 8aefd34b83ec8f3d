/*
 * Turns failure causes into exception objects and short English messages. Code that fails calls an
 * AfxThrow function, or maps an errno with OsErrorToException first, and the object carries the
 * cause to the catcher. GetErrorMessage is virtual, so a handler holding a CException reference
 * gets the text of the actual class, chosen by cause and copied into the handler's own buffer. The
 * cause numbers of archives and files are separate enumerations and must not be mixed.
 */
#include "platform/afx/exceptions.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

// Truncation still counts as success: with nMax 5, "Out of memory." becomes "Out " plus the
// terminator. The zero test must come first, because nMax - 1 would wrap around.
BOOL CopyMessage(LPCSTR text, LPSTR out, UINT nMax) {
  if (!out || nMax == 0) return FALSE;
  size_t n = std::strlen(text);
  if (n > nMax - 1) n = nMax - 1;
  std::memcpy(out, text, n);
  out[n] = '\0';
  return TRUE;
}

// The causes none and genericException have no text of their own and get the default.
LPCSTR ArchiveCauseText(int cause) {
  switch (cause) {
    case CArchiveException::readOnly: return "Attempt to write to an archive opened for loading.";
    case CArchiveException::endOfFile: return "Unexpected end of archive.";
    case CArchiveException::writeOnly: return "Attempt to read from an archive opened for storing.";
    case CArchiveException::badIndex: return "Invalid archive format.";
    case CArchiveException::badClass: return "Unexpected object in archive.";
    case CArchiveException::badSchema: return "Incorrect version of archive.";
    default: return "Archive error.";
  }
}

// Besides none and genericException, removeCurrentDir also falls through to the default text.
LPCSTR FileCauseText(int cause) {
  switch (cause) {
    case CFileException::fileNotFound: return "File not found.";
    case CFileException::badPath: return "Invalid path.";
    case CFileException::tooManyOpenFiles: return "Too many open files.";
    case CFileException::accessDenied: return "Access denied.";
    case CFileException::invalidFile: return "Invalid file handle.";
    case CFileException::directoryFull: return "Directory full.";
    case CFileException::badSeek: return "Seek failed.";
    case CFileException::hardIO: return "Hardware I/O error.";
    case CFileException::sharingViolation: return "Sharing violation.";
    case CFileException::lockViolation: return "Lock violation.";
    case CFileException::diskFull: return "Disk full.";
    case CFileException::endOfFile: return "Unexpected end of file.";
    default: return "File error.";
  }
}

}  // namespace

// Serves an exception class that does not override the message.
BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError) const {
  return CopyMessage("Unknown error.", lpszError, nMaxError);
}

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError) const {
  return CopyMessage("Out of memory.", lpszError, nMaxError);
}

CArchiveException::CArchiveException(int cause, LPCSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError) const {
  return CopyMessage(ArchiveCauseText(m_cause), lpszError, nMaxError);
}

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError) const {
  return CopyMessage(FileCauseText(m_cause), lpszError, nMaxError);
}

// Several errno values share one cause, so EACCES and EEXIST both become accessDenied; m_lOsError
// keeps the number that tells them apart. Unlisted values, including the default -1, become
// genericException.
int CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return removeCurrentDir;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    case ETXTBSY: return sharingViolation;
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return diskFull;
    default: return genericException;
  }
}

void AfxThrowMemoryException() { throw CMemoryException(); }

void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName) {
  throw CArchiveException(cause, lpszArchiveName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
  throw CFileException(cause, lOsError, lpszFileName);
}
