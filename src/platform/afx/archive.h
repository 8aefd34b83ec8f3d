// CArchive: storing or loading of values over a CFile in the framework's byte encodings,
// all little-endian:
//   BYTE 1 byte, WORD and SHORT 2, LONG/int/DWORD/UINT 4, LONGLONG/ULONGLONG 8;
//   float and double as the raw bytes of their IEEE values;
//   CString as its length (one byte below 255; else 0xFF and a WORD below 0xFFFE; else 0xFF,
//   the WORD 0xFFFF and a DWORD) followed by its bytes without terminator. On loading, the
//   marker of a 16-bit character string (0xFF, WORD 0xFFFE, then the length again in the
//   same form and that many UTF-16 units) is also accepted and turned into UTF-8.
//
// The archive reads and writes straight through to its file (it keeps no buffer of its
// own), so a serializer may use GetFile() at any point, for instance to look at a header,
// and find the file positioned at the next item.
//
// A load that runs past the end of the data raises CArchiveException::endOfFile.
//
// The stream version: every serializer of a chain and every member array reads the version
// of the stream being loaded from the archive (m_nStreamVersion, GetStreamVersion). The
// reader of the stream header records it with SetStreamVersion; it is 0 until then and
// stays 0 while storing.
#pragma once

#include <zodorodu_types.h>

#include <cstdint>

#include "platform/afx/file.h"
#include "platform/afx/string.h"

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // nBufSize and lpBuf are accepted for the framework's signature; nothing is buffered.
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  CFile* GetFile() const { return m_pFile; }

  DWORD GetStreamVersion() const { return m_nStreamVersion; }
  void SetStreamVersion(DWORD nVersion) { m_nStreamVersion = nVersion; }

  // Bytes read; fewer than nMax only at the end of the data.
  UINT Read(void* lpBuf, UINT nMax);
  // Reads exactly nCount bytes or raises CArchiveException::endOfFile.
  void ReadExact(void* lpBuf, UINT nCount);
  void Write(const void* lpBuf, UINT nMax);
  // Raises CArchiveException::endOfFile unless the file holds at least nBytes more bytes
  // behind its position; used before sizing a container by a count read from the data.
  void EnsureAvailable(ULONGLONG nBytes);

  // A guarding read that proves a stream without keeping its bulk: the element arrays check
  // their counts against the data left and skip their elements (SkipBulk) instead of reading
  // them. The largest element count skipped is kept for the caller's limits.
  void SetBulkSkipping(BOOL bSkip) { m_bSkipBulk = bSkip; }
  BOOL SkipsBulk() const { return m_bSkipBulk; }
  void SkipBulk(ULONGLONG nBytes, DWORD nElements);
  DWORD GetLargestBulkCount() const { return m_nLargestBulk; }

  void Flush();
  void Close();
  // Detaches from the file without raising anything.
  void Abort();

  CArchive& operator<<(BYTE b);
  CArchive& operator<<(char ch) { return *this << static_cast<BYTE>(ch); }
  CArchive& operator<<(WORD w);
  CArchive& operator<<(SHORT w) { return *this << static_cast<WORD>(w); }
  CArchive& operator<<(DWORD dw);
  CArchive& operator<<(LONG l) { return *this << static_cast<DWORD>(l); }
  CArchive& operator<<(ULONGLONG q);
  CArchive& operator<<(LONGLONG q) { return *this << static_cast<ULONGLONG>(q); }
  CArchive& operator<<(float f);
  CArchive& operator<<(double d);
  CArchive& operator<<(const CString& s);
  CArchive& operator<<(LPCSTR psz);

  CArchive& operator>>(BYTE& b);
  CArchive& operator>>(char& ch);
  CArchive& operator>>(WORD& w);
  CArchive& operator>>(SHORT& w);
  CArchive& operator>>(DWORD& dw);
  CArchive& operator>>(LONG& l);
  CArchive& operator>>(ULONGLONG& q);
  CArchive& operator>>(LONGLONG& q);
  CArchive& operator>>(float& f);
  CArchive& operator>>(double& d);
  CArchive& operator>>(CString& s);

  // The string encoding on its own: the length prefix, then the bytes.
  void WriteString(LPCSTR pch, size_t nLength);
  void ReadString(CString& s);

  UINT m_nMode;
  DWORD m_nStreamVersion = 0;

 private:
  void CheckStoring();
  void CheckLoading();
  UINT ReadLengthPrefix(bool allowWide, bool* wide);

  CFile* m_pFile;
  BOOL m_bSkipBulk = FALSE;
  DWORD m_nLargestBulk = 0;
};
