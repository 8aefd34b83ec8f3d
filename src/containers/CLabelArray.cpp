#include "containers/CLabelArray.h"

#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Default labels are at most this many bytes less one, as they are built in a fixed buffer.
constexpr int kDefaultLabelBuffer = 128;

std::vector<CString> Split(LPCSTR pszText) {
  std::vector<CString> tokens;
  if (!pszText) return tokens;
  try {
    const char* p = pszText;
    while (*p) {
      while (*p == '\t') ++p;
      if (!*p) break;
      const char* start = p;
      while (*p && *p != '\t') ++p;
      tokens.emplace_back(start, static_cast<int>(p - start));
    }
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  return tokens;
}

// Length of a prefix cut to n bytes; a valid UTF-8 prefix is cut at a character boundary.
int CutPrefix(const CString& prefix, int n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(prefix.GetString());
  int len = prefix.GetLength();
  if (len <= n) return len;
  bool utf8 = true;
  for (int i = 0; i < len && utf8;) {
    unsigned char c = p[i];
    int k = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (k == 0 || i + k > len) {
      utf8 = false;
      break;
    }
    for (int j = 1; j < k; ++j)
      if ((p[i + j] & 0xC0) != 0x80) utf8 = false;
    i += k;
  }
  if (utf8)
    while (n > 0 && (p[n] & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

CLabelArray::CLabelArray() : m_szScratch("Subset 1") {}

CLabelArray::~CLabelArray() = default;

void CLabelArray::StoreUpTo(int nEnd) {
  if (nEnd <= m_nSize) return;
  const int size = GetSize();
  CStringArray::SetSize(nEnd);
  m_nEmptyTail = size > nEnd ? size - nEnd : 0;
}

void CLabelArray::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy) {
  assert(nNewSize >= 0);
  if (nNewSize < 0) nNewSize = 0;
  if (nNewSize <= m_nSize) {
    CStringArray::SetSize(nNewSize, nGrowBy);
    m_nEmptyTail = 0;
    return;
  }
  if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
  m_nEmptyTail = static_cast<int>(nNewSize - m_nSize);
}

void CLabelArray::RemoveAll() { SetSize(0, -1); }

void CLabelArray::SetAtGrow(INT_PTR nIndex, const CString& text) {
  assert(nIndex >= 0);
  if (nIndex < 0) return;
  if (nIndex >= m_nSize && text.IsEmpty()) {
    if (nIndex >= GetSize()) SetSize(nIndex + 1);
    return;
  }
  CString copy(text);  // the text may live in this array's block
  if (nIndex >= GetSize()) SetSize(nIndex + 1);
  StoreUpTo(static_cast<int>(nIndex + 1));
  m_pData[nIndex] = std::move(copy);
}

INT_PTR CLabelArray::Add(const CString& text) {
  const INT_PTR nIndex = GetSize();
  SetAtGrow(nIndex, text);
  return nIndex;
}

void CLabelArray::Copy(const CLabelArray& src) {
  if (&src == this) return;
  CStringArray::Copy(src);
  m_nEmptyTail = src.m_nEmptyTail;
}

CString& CLabelArray::ElementAt(INT_PTR nIndex) {
  assert(nIndex >= 0 && nIndex < GetSize());
  StoreUpTo(static_cast<int>(nIndex + 1));
  return m_pData[nIndex];
}

CString* CLabelArray::GetData() {
  StoreAll();
  return m_pData;
}

void CLabelArray::InsertAt(INT_PTR nIndex, const CString& newElement, INT_PTR nCount) {
  StoreAll();
  CStringArray::InsertAt(nIndex, newElement, nCount);
}

void CLabelArray::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
  StoreAll();
  CStringArray::RemoveAt(nIndex, nCount);
}

CString CLabelArray::GetAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_nSize) return m_szEmpty;
  return m_pData[nIndex];
}

void CLabelArray::SetAt(int nIndex, LPCSTR pszText) {
  if (nIndex >= 0 && nIndex < GetSize()) SetAtGrow(nIndex, pszText);
}

CString CLabelArray::GetLabel(int nIndex) const {
  if (nIndex < 0) return m_szEmpty;
  if (nIndex < m_nSize) return m_pData[nIndex];
  if (nIndex < GetSize()) return m_szEmpty;
  // The number always fits: a prefix too long for the buffer is cut, not the number.
  char number[16];
  int digits = std::snprintf(number, sizeof number, "%lld", static_cast<long long>(nIndex) + 1);
  char buffer[kDefaultLabelBuffer];
  int keep = CutPrefix(m_szPrefix, kDefaultLabelBuffer - 1 - digits);
  std::memcpy(buffer, m_szPrefix.GetString(), static_cast<size_t>(keep));
  std::memcpy(buffer + keep, number, static_cast<size_t>(digits));
  m_szScratch = CString(buffer, keep + digits);
  return m_szScratch;
}

// The bytes of the first n labels in tabbed form, ending with the last whole label within cap.
int64_t CLabelArray::TabbedBytes(int64_t n, int64_t cap) const {
  int64_t total = 0;
  const int64_t stored = n < m_nSize ? n : m_nSize;
  for (int64_t i = 0; i < stored; ++i) {
    const int64_t next = total + m_pData[i].GetLength() + 1;
    if (next > cap) return total;
    total = next;
  }
  // The empty labels take one tab each.
  const int64_t own = n < GetSize() ? n : GetSize();
  if (own - stored > cap - total) return cap;
  total += own - stored;
  // Default labels are summed by the number of digits of their numbers (i + 1), so that a
  // large count costs no more than a few steps.
  int64_t first = own + 1;  // the first number behind the stored labels
  int64_t pow = 1;
  for (int digits = 1; digits <= 18 && first <= n; ++digits, pow *= 10) {
    const int64_t hi = pow * 10 - 1;  // the largest number with this many digits
    if (hi < first) continue;
    const int64_t last = hi < n ? hi : n;
    const int64_t each = CutPrefix(m_szPrefix, kDefaultLabelBuffer - 1 - digits) + digits + 1;
    const int64_t fit = (cap - total) / each;
    if (last - first + 1 > fit) return total + fit * each;
    total += (last - first + 1) * each;
    first = last + 1;
  }
  return total;
}

// The tabbed forms are limited to INT_MAX bytes, the largest length they can announce: they
// end with the last whole label that fits, so that GetTabbedLength always matches what
// GetTabbed writes.
int CLabelArray::GetTabbedLength() const {
  const int64_t n = m_nCountOverride != 0 ? m_nCountOverride : GetSize();
  return static_cast<int>(TabbedBytes(n, INT_MAX));
}

int64_t CLabelArray::GetTabbedBytes(int64_t nCount) const { return TabbedBytes(nCount, INT64_MAX); }

int64_t CLabelArray::GetTabbedBytes() const {
  return GetTabbedBytes(m_nCountOverride != 0 ? m_nCountOverride : GetSize());
}

void CLabelArray::GetTabbed(LPSTR pBuffer) const {
  int n = m_nCountOverride != 0 ? m_nCountOverride : GetSize();
  GetTabbedRange(pBuffer, 0, n);
}

void CLabelArray::GetTabbedRange(LPSTR pBuffer, int nStart, int nCount) const {
  if (!pBuffer || nCount <= 0) return;
  char* out = pBuffer;
  int64_t written = 0;
  for (int64_t i = nStart; i < int64_t{nStart} + nCount; ++i) {
    CString label = i > INT_MAX ? m_szEmpty : GetLabel(static_cast<int>(i));
    if (written + label.GetLength() + 1 > INT_MAX) return;
    std::memcpy(out, label.GetString(), static_cast<size_t>(label.GetLength()));
    out += label.GetLength();
    *out++ = '\t';
    written += label.GetLength() + 1;
  }
}

void CLabelArray::SetTabbed(LPCSTR pszText, int nCount) {
  if (nCount < 0) return;
  RemoveAll();
  if (nCount == 0) return;
  // The size it ends with is made at once: a large count with a few tokens never builds the
  // empty labels it would cut again.
  std::vector<CString> tokens = Split(pszText);
  const int n = tokens.empty() ? nCount
                               : (static_cast<int>(tokens.size()) < nCount ? static_cast<int>(tokens.size()) : nCount);
  SetSize(n);
  if (tokens.empty()) return;
  StoreUpTo(n);
  for (int k = 0; k < n; ++k) m_pData[k] = std::move(tokens[static_cast<size_t>(k)]);
}

void CLabelArray::SetTabbedRange(LPCSTR pszText, int nStart, int nCount) {
  if (nStart < 0 || nCount < 0 || int64_t{nStart} + nCount > INT_MAX) return;
  if (nStart + nCount > GetSize()) SetSize(nStart + nCount);
  std::vector<CString> tokens = Split(pszText);
  if (tokens.empty()) return;
  StoreUpTo(nStart + (static_cast<int>(tokens.size()) < nCount ? static_cast<int>(tokens.size()) : nCount));
  for (int k = 0; k < nCount; ++k) {
    if (k >= static_cast<int>(tokens.size())) {
      SetSize(nStart + k);
      return;
    }
    m_pData[nStart + k] = tokens[k];
  }
}

void CLabelArray::ShiftInTabbed(LPCSTR pszText, int nNew, BOOL bAtEnd, int nPoints) {
  StoreAll();
  int n;
  if (nPoints < 0) {
    n = GetSize();
    if (nNew <= 0 || nNew >= n) return;
  } else {
    if (nNew < 1 || nNew > nPoints) return;
    int old = GetSize();
    if (nPoints > old) {
      // Grown elements keep the text they showed before: their default labels.
      std::vector<CString> defaults;
      try {
        defaults.reserve(static_cast<size_t>(nPoints - old));
      } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
      }
      for (int i = old; i < nPoints; ++i) defaults.push_back(GetLabel(i));
      SetSize(nPoints);
      StoreAll();
      for (int i = old; i < nPoints; ++i) m_pData[i] = std::move(defaults[static_cast<size_t>(i - old)]);
    }
    n = nPoints;
  }
  CLabelArray fresh;
  fresh.SetTabbed(pszText, nNew);
  if (bAtEnd) {
    for (int i = 0; i < n - nNew; ++i) m_pData[i] = std::move(m_pData[i + nNew]);
    for (int k = 0; k < nNew; ++k) m_pData[n - nNew + k] = fresh.GetAt(k);
  } else {
    for (int i = n - 1; i >= nNew; --i) m_pData[i] = std::move(m_pData[i - nNew]);
    for (int k = 0; k < nNew; ++k) m_pData[k] = fresh.GetAt(k);
  }
}

void CLabelArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    int n = GetSize() < 0xFFFF ? GetSize() : 0xFFFF;
    ar << static_cast<WORD>(n);
    for (int i = 0; i < n; ++i) ar << (i < m_nSize ? m_pData[i] : m_szEmpty);
    ar << static_cast<LONG>(m_nCountOverride);
    ar << m_szPrefix;
    return;
  }
  WORD n;
  ar >> n;
  ar.EnsureAvailable(n);  // every string takes at least its length byte
  SetSize(n);
  StoreAll();
  for (int i = 0; i < n; ++i) ar >> m_pData[i];
  LONG nOverride;
  ar >> nOverride;
  m_nCountOverride = nOverride;
  ar >> m_szPrefix;
}
