// CFile (a POSIX file) and CMemFile (a file in a growable memory block). Errors raise
// CFileException; memory exhaustion raises CMemoryException.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <cstdint>

#include "platform/afx/object.h"
#include "platform/afx/string.h"

class CFileException;

// 64-bit file positions and lengths (a repeated typedef of the same type is harmless).
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
  static constexpr int hFileNull = -1;

  CFile();
  // Opens or raises CFileException.
  CFile(LPCSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // FALSE on failure, with the cause in *pError when given. Sharing flags are accepted and
  // not enforced; text and binary are the same on this platform.
  virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  // Bytes read; fewer than nCount only at the end of the file.
  virtual UINT Read(void* lpBuf, UINT nCount);
  // Writes all nCount bytes or raises CFileException.
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual void Flush();
  virtual void Close();
  // Closes without raising anything.
  virtual void Abort();

  BOOL IsOpen() const { return m_hFile != hFileNull; }
  const CString& GetFilePath() const { return m_strFileName; }

  // Deletes a file or raises CFileException.
  static void Remove(LPCSTR lpszFileName);

  int m_hFile;

 protected:
  [[noreturn]] void ThrowOsError(int err) const;

  CString m_strFileName;
};

class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)
 public:
  // An empty file whose block grows in steps of nGrowBytes.
  explicit CMemFile(UINT nGrowBytes = 1024);
  // A file over the caller's buffer (see Attach).
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  // Takes the caller's buffer, which must come from malloc when the file may grow (it is
  // then reallocated and, unless detached, freed with free). With nGrowBytes 0 the buffer
  // cannot grow and its bytes are the file's contents; otherwise the file starts empty.
  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Hands the block to the caller (to free with free) and leaves the file empty.
  BYTE* Detach();

  BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override { return m_nPosition; }
  ULONGLONG GetLength() const override { return m_nFileSize; }
  void SetLength(ULONGLONG dwNewLen) override;
  void Flush() override {}
  void Close() override;
  void Abort() override;

  // The file's bytes (GetLength of them); valid until the next write or close.
  const BYTE* GetData() const { return m_lpBuffer; }
  size_t GetBufferSize() const { return m_nBufferSize; }

 protected:
  void GrowFile(size_t nNewLen);

  UINT m_nGrowBytes;
  size_t m_nPosition = 0;
  size_t m_nBufferSize = 0;
  size_t m_nFileSize = 0;
  BYTE* m_lpBuffer = nullptr;
  BOOL m_bAutoDelete = TRUE;
};
