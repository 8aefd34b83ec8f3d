// The framework's exception classes. They are thrown by value and caught by reference
// (const CException&) at every exported boundary; std::bad_alloc raised by framework code
// is turned into CMemoryException where the allocation happens.
#pragma once

#include <zodorodu_types.h>

#include "platform/afx/object.h"
#include "platform/afx/string.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  CException() = default;
  // Copies a readable description into the buffer (always terminated); FALSE when the
  // buffer cannot take anything.
  virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError) const;
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError) const override;
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum {
    none,
    genericException,
    readOnly,    // tried to write into an archive opened for loading
    endOfFile,   // reached the end of the data while reading
    writeOnly,   // tried to read from an archive opened for storing
    badIndex,
    badClass,
    badSchema
  };
  explicit CArchiveException(int cause = none, LPCSTR lpszArchiveName = nullptr);
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError) const override;

  int m_cause;
  CString m_strFileName;
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };
  explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError) const override;

  // The cause for a POSIX errno value.
  static int OsErrorToException(LONG lOsError);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1,
                                        LPCSTR lpszFileName = nullptr);
