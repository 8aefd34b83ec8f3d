// CString: the framework's byte string. Lengths and positions count bytes; a string may
// hold any byte except that its LPCSTR form ends at the first zero byte. Formatting runs
// in the C locale whatever the process locale is. Every operation that allocates raises
// CMemoryException when memory runs out.
#pragma once

#include <zodorodu_types.h>

#include <cstdarg>
#include <string>

class CString {
 public:
  CString() = default;
  CString(const CString& s);
  CString(CString&&) noexcept = default;
  CString(LPCSTR psz);  // null gives the empty string
  CString(LPCSTR pch, int nLength);
  explicit CString(char ch, int nRepeat = 1);
  CString& operator=(const CString& s);
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(LPCSTR psz);
  CString& operator=(char ch);

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  operator LPCSTR() const { return m_str.c_str(); }
  LPCSTR GetString() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }

  // The byte at nIndex; 0 outside the string.
  char GetAt(int nIndex) const;
  char operator[](int nIndex) const { return GetAt(nIndex); }
  // Stores when nIndex is inside the string.
  void SetAt(int nIndex, char ch);

  CString& operator+=(const CString& s);
  CString& operator+=(LPCSTR psz);
  CString& operator+=(char ch);

  // Counts and starts are clamped to the string, as the framework does.
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;

  // Position of the first occurrence at or after nStart, or -1.
  int Find(char ch, int nStart = 0) const;
  int Find(LPCSTR pszSub, int nStart = 0) const;
  int ReverseFind(char ch) const;

  int Compare(LPCSTR psz) const;
  int CompareNoCase(LPCSTR psz) const;

  // Whitespace forms remove the C locale's white space (blank, tab, CR, LF, VT, FF).
  CString& TrimRight();
  CString& TrimRight(char chTarget);
  CString& TrimRight(LPCSTR pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(char chTarget);
  CString& TrimLeft(LPCSTR pszTargets);
  CString& Trim() { return TrimRight().TrimLeft(); }

  int Replace(char chOld, char chNew);
  int Replace(LPCSTR pszOld, LPCSTR pszNew);
  int Remove(char ch);
  int Insert(int nIndex, LPCSTR psz);
  int Delete(int nIndex, int nCount = 1);

  // printf-style formatting in the C locale.
  void Format(LPCSTR pszFormat, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(LPCSTR pszFormat, va_list args);

  // A writable buffer of at least nMinBufLength bytes plus a terminator; the contents are
  // the string's. ReleaseBuffer(-1) takes the length up to the first zero byte.
  LPSTR GetBuffer(int nMinBufLength = 0);
  LPSTR GetBufferSetLength(int nNewLength);
  void ReleaseBuffer(int nNewLength = -1);

 private:
  std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCSTR b);
CString operator+(LPCSTR a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCSTR b);
bool operator==(LPCSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCSTR b);
bool operator!=(LPCSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCSTR b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);
