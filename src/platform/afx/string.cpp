/*
 * Implements the framework's byte string on top of one std::string, m_str, which holds the length
 * and the terminator. Operations that may grow the text run inside Guard, while those that only
 * shrink it call m_str directly. Positions from callers are checked or clamped before they reach
 * m_str, so bad ones give an empty result, -1 or no change. Formatting builds its result apart and
 * swaps it in at the end. GetBuffer lends out the raw storage, and a caller that writes there ends
 * with ReleaseBuffer to set the length again.
 */
#include "platform/afx/string.h"

#include <locale.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/afx/exceptions.h"

namespace {

// Every growth of a string goes through here, so that an allocation failure becomes the
// framework's memory exception.
template <class F>
void Guard(F&& f) {
  try {
    f();
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  } catch (const std::length_error&) {
    AfxThrowMemoryException();
  }
}

// '\t' to '\r' are the codes 9 to 13. Unlike isspace, the result does not depend on the process
// locale.
bool IsCSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The C locale for formatting, made once and kept for the life of the process.
locale_t CLocale() {
  // newlocale gives 0 on failure; FormatV then formats in whatever locale the thread has.
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

}  // namespace

// The copy is made in the body, not in an initializer, so that its allocation happens inside
// Guard.
CString::CString(const CString& s) {
  Guard([&] { m_str = s.m_str; });
}

CString& CString::operator=(const CString& s) {
  if (this != &s) Guard([&] { m_str = s.m_str; });
  return *this;
}

CString::CString(LPCSTR psz) {
  if (psz) Guard([&] { m_str.assign(psz); });
}

CString::CString(LPCSTR pch, int nLength) {
  // Takes exactly nLength bytes, zero bytes included, so pch needs no terminator.
  if (pch && nLength > 0) Guard([&] { m_str.assign(pch, static_cast<size_t>(nLength)); });
}

CString::CString(char ch, int nRepeat) {
  if (nRepeat > 0) Guard([&] { m_str.assign(static_cast<size_t>(nRepeat), ch); });
}

CString& CString::operator=(LPCSTR psz) {
  if (!psz) {
    m_str.clear();
  } else {
    Guard([&] { m_str.assign(psz); });
  }
  return *this;
}

CString& CString::operator=(char ch) {
  Guard([&] { m_str.assign(1, ch); });
  return *this;
}

char CString::GetAt(int nIndex) const {
  // The index just past the end also gives 0: GetAt(3) on "abc" does. A zero byte stored in the
  // text looks the same, so only GetLength tells the end.
  if (nIndex < 0 || nIndex >= GetLength()) return '\0';
  return m_str[static_cast<size_t>(nIndex)];
}

void CString::SetAt(int nIndex, char ch) {
  // Storing a zero byte here leaves GetLength as it was but shortens the LPCSTR view.
  if (nIndex >= 0 && nIndex < GetLength()) m_str[static_cast<size_t>(nIndex)] = ch;
}

CString& CString::operator+=(const CString& s) {
  // Appends the whole of s, even past a zero byte; the LPCSTR form stops at the first one.
  Guard([&] { m_str.append(s.m_str); });
  return *this;
}

CString& CString::operator+=(LPCSTR psz) {
  if (psz) Guard([&] { m_str.append(psz); });
  return *this;
}

CString& CString::operator+=(char ch) {
  Guard([&] { m_str.push_back(ch); });
  return *this;
}

CString CString::Left(int nCount) const {
  nCount = Clamp(nCount, 0, GetLength());
  return CString(m_str.data(), nCount);
}

CString CString::Right(int nCount) const {
  nCount = Clamp(nCount, 0, GetLength());
  // Clamping first keeps the start inside the text: Right(2) of "hello" starts at 5 - 2 = 3 and
  // gives "lo".
  return CString(m_str.data() + (GetLength() - nCount), nCount);
}

// The full length is more than can remain after nFirst, and the other form cuts it down.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
  nFirst = Clamp(nFirst, 0, GetLength());
  // The limit depends on nFirst, which must be clamped first. Mid(3, 10) of "hello" becomes 2
  // bytes, "lo"; Mid(-2, 3) starts at 0 and still takes 3, "hel".
  nCount = Clamp(nCount, 0, GetLength() - nFirst);
  return CString(m_str.data() + nFirst, nCount);
}

int CString::Find(char ch, int nStart) const {
  if (nStart < 0 || nStart >= GetLength()) return -1;
  size_t p = m_str.find(ch, static_cast<size_t>(nStart));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(LPCSTR pszSub, int nStart) const {
  // A start equal to the length is allowed here, unlike in the char form, so an empty pszSub is
  // found at the end.
  if (!pszSub || nStart < 0 || nStart > GetLength()) return -1;
  size_t p = m_str.find(pszSub, static_cast<size_t>(nStart));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const {
  size_t p = m_str.rfind(ch);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

// strcmp stops at the first zero byte, and its result is reduced to -1, 0 or 1. Null compares as
// the empty string.
int CString::Compare(LPCSTR psz) const { return Sign(std::strcmp(m_str.c_str(), psz ? psz : "")); }

int CString::CompareNoCase(LPCSTR psz) const {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(m_str.c_str());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
  // Only A to Z are folded, by adding 32 ('A' 65 becomes 'a' 97). If one text ends first, its 0
  // differs from the other's byte; if both end together, ca == 0 stops the loop. Neither pointer
  // passes its terminator.
  for (;; ++a, ++b) {
    int ca = (*a >= 'A' && *a <= 'Z') ? *a + 32 : *a;
    int cb = (*b >= 'A' && *b <= 'Z') ? *b + 32 : *b;
    if (ca != cb || ca == 0) return Sign(ca - cb);
  }
}

CString& CString::TrimRight() {
  size_t n = m_str.size();
  while (n > 0 && IsCSpace(static_cast<unsigned char>(m_str[n - 1]))) --n;
  // Shrinking needs no new memory, hence no Guard.
  m_str.resize(n);
  return *this;
}

CString& CString::TrimRight(char chTarget) {
  size_t n = m_str.size();
  while (n > 0 && m_str[n - 1] == chTarget) --n;
  m_str.resize(n);
  return *this;
}

CString& CString::TrimRight(LPCSTR pszTargets) {
  if (!pszTargets) return *this;
  // pszTargets is a set of bytes, not a suffix. strchr also matches the set's own terminator, so
  // the loop tests for '\0' first; otherwise zero bytes at the end would be trimmed too.
  size_t n = m_str.size();
  while (n > 0 && m_str[n - 1] != '\0' && std::strchr(pszTargets, m_str[n - 1])) --n;
  m_str.resize(n);
  return *this;
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_str.size() && IsCSpace(static_cast<unsigned char>(m_str[i]))) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(char chTarget) {
  size_t i = 0;
  while (i < m_str.size() && m_str[i] == chTarget) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(LPCSTR pszTargets) {
  if (!pszTargets) return *this;
  // Zero bytes stop the scan for the same reason as in TrimRight.
  size_t i = 0;
  while (i < m_str.size() && m_str[i] != '\0' && std::strchr(pszTargets, m_str[i])) ++i;
  m_str.erase(0, i);
  return *this;
}

int CString::Replace(char chOld, char chNew) {
  int n = 0;
  for (char& c : m_str)
    if (c == chOld) {
      c = chNew;
      ++n;
    }
  return n;
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew) {
  // An empty pattern would match at pos without moving it, and the loop below would not end.
  if (!pszOld || !*pszOld) return 0;
  const size_t oldLen = std::strlen(pszOld);
  const std::string repl = pszNew ? pszNew : "";
  int n = 0;
  Guard([&] {
    std::string out;
    size_t pos = 0;
    // Matches are taken left to right without overlap, and inserted text is not searched again:
    // "aa" to "b" in "aaa" gives "ba" and a count of 1.
    for (size_t hit; (hit = m_str.find(pszOld, pos, oldLen)) != std::string::npos;) {
      out.append(m_str, pos, hit - pos).append(repl);
      pos = hit + oldLen;
      ++n;
    }
    if (n == 0) return;
    out.append(m_str, pos, std::string::npos);
    // m_str stays untouched until here, so pszOld may point into it, and a failed allocation
    // leaves the old text.
    m_str.swap(out);
  });
  return n;
}

int CString::Remove(char ch) {
  size_t before = m_str.size();
  std::erase(m_str, ch);
  return static_cast<int>(before - m_str.size());
}

int CString::Insert(int nIndex, LPCSTR psz) {
  // A negative index inserts at the front, one past the end appends.
  nIndex = Clamp(nIndex, 0, GetLength());
  if (psz) Guard([&] { m_str.insert(static_cast<size_t>(nIndex), psz); });
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  // The count is not reduced along with the index: Delete(-2, 3) removes the first three bytes.
  if (nIndex < 0) nIndex = 0;
  if (nIndex < GetLength() && nCount > 0) {
    nCount = Clamp(nCount, 0, GetLength() - nIndex);
    m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
  }
  return GetLength();
}

void CString::Format(LPCSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  // FormatV may throw, and va_end has to run on that path as well.
  try {
    FormatV(pszFormat, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

void CString::FormatV(LPCSTR pszFormat, va_list args) {
  if (!pszFormat) {
    m_str.clear();
    return;
  }
  locale_t c = CLocale();
  // uselocale affects only the calling thread. The old locale is put back on both the normal and
  // the throwing path.
  locale_t old = c ? uselocale(c) : static_cast<locale_t>(0);
  std::string out;
  try {
    // vsnprintf uses up its argument list, so the measuring pass works on a copy and args stays
    // fresh for the second pass.
    va_list probe;
    va_copy(probe, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, probe);
    va_end(probe);
    // n leaves out the terminator: 42 with "%d" gives n = 2, and the second call may write 3
    // bytes, the last over out's own terminator. An error or empty output leaves out empty.
    if (n > 0) {
      Guard([&] { out.resize(static_cast<size_t>(n)); });
      std::vsnprintf(out.data(), static_cast<size_t>(n) + 1, pszFormat, args);
    }
  } catch (...) {
    if (c) uselocale(old);
    throw;
  }
  if (c) uselocale(old);
  // Swapping last lets an argument point at this string's own text, as in s.Format("%s!",
  // s.GetString()).
  m_str.swap(out);
}

LPSTR CString::GetBuffer(int nMinBufLength) {
  // Until ReleaseBuffer, GetLength reports the enlarged size: 10 after GetBuffer(10) on "abc".
  if (nMinBufLength > GetLength()) {
    // The bytes past the old end are zero, so that a ReleaseBuffer(-1) after a caller
    // that wrote nothing finds the old text.
    Guard([&] { m_str.resize(static_cast<size_t>(nMinBufLength), '\0'); });
  }
  return m_str.data();
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
  if (nNewLength < 0) nNewLength = 0;
  Guard([&] { m_str.resize(static_cast<size_t>(nNewLength), '\0'); });
  return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0) {
    nNewLength = static_cast<int>(strnlen(m_str.c_str(), m_str.size()));
  } else if (nNewLength > GetLength()) {
    // A length beyond the buffer is cut down, so the resize below can only shrink.
    nNewLength = GetLength();
  }
  m_str.resize(static_cast<size_t>(nNewLength));
}

namespace {

// Every concatenation: a copy of the left side with the right one appended.
template <class A, class B>
CString Joined(const A& a, const B& b) {
  // Direct initialization is needed because the char constructor is explicit.
  CString r(a);
  r += b;
  return r;
}

}  // namespace

CString operator+(const CString& a, const CString& b) { return Joined(a, b); }
CString operator+(const CString& a, LPCSTR b) { return Joined(a, b); }
CString operator+(LPCSTR a, const CString& b) { return Joined(a, b); }
CString operator+(const CString& a, char b) { return Joined(a, b); }
CString operator+(char a, const CString& b) { return Joined(a, b); }

// Compares lengths and bytes past zero bytes too, while the LPCSTR forms and the orderings go
// through Compare and stop at the first zero.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
bool operator!=(LPCSTR a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, LPCSTR b) { return a.Compare(b) < 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
