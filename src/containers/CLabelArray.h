// CLabelArray: a string array for subset labels, point labels, multi-line titles and
// annotation texts. An element beyond the end reads as a default label (the prefix and the
// one-based index), and the whole array is exchanged with hosts as one tab-separated text.
//
// Empty labels at the end are kept as a count, not as strings: a list grown to millions of
// points by a point count costs nothing per point until a label is stored there. Every call
// answers as if they were stored; the few that hand out the strings themselves (ElementAt,
// operator[], GetData, InsertAt, RemoveAt) make them first.
#pragma once

#include <zodorodu_types.h>

#include "platform/afx/afx.h"

class CLabelArray : public CStringArray {
 public:
  CLabelArray();
  ~CLabelArray() override;

  int GetSize() const { return static_cast<int>(m_nSize) + m_nEmptyTail; }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return GetSize() == 0; }
  int GetUpperBound() const { return GetSize() - 1; }
  // Labels 0 ... GetStoredCount() - 1 are held as strings; those from there to the size are
  // empty.
  int GetStoredCount() const { return static_cast<int>(m_nSize); }

  // The framework array's growth, with new labels empty.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
  void RemoveAll();
  void SetAtGrow(INT_PTR nIndex, const CString& text);
  INT_PTR Add(const CString& text);
  INT_PTR Add(LPCSTR psz) { return Add(CString(psz)); }
  void Copy(const CLabelArray& src);
  // The element itself: the labels up to it are made strings first.
  CString& ElementAt(INT_PTR nIndex);
  CString& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
  CString* GetData();
  const CString* GetData() const = delete;
  void InsertAt(INT_PTR nIndex, const CString& newElement, INT_PTR nCount = 1);
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);
  void Append(const CLabelArray&) = delete;
  void FreeExtra() = delete;

  // Guarded: a copy of the element, or the empty string for an index outside the array.
  CString GetAt(int nIndex) const;
  // Stores when the index is inside the array; otherwise nothing happens.
  void SetAt(int nIndex, LPCSTR pszText);

  // The element's own text inside the array, the empty string below 0, and the default
  // label (prefix and nIndex + 1) beyond the end.
  CString GetLabel(int nIndex) const;

  // When nonzero, the number of labels the tab-joined forms produce instead of the size.
  int GetCountOverride() const { return m_nCountOverride; }
  void SetCountOverride(int nCount) { m_nCountOverride = nCount; }
  const CString& GetPrefix() const { return m_szPrefix; }
  void SetPrefix(LPCSTR pszPrefix) { m_szPrefix = pszPrefix; }

  // Bytes that GetTabbed writes: label length + 1 summed over its labels. Both forms stop
  // at the last whole label within INT_MAX bytes.
  int GetTabbedLength() const;
  // The whole tabbed length in 64 bits, never cut: of the first nCount labels (default
  // labels beyond the end), or of what GetTabbed would write.
  int64_t GetTabbedBytes(int64_t nCount) const;
  int64_t GetTabbedBytes() const;
  // Each label followed by a tab, for the count override (when nonzero) or the size; no
  // terminating zero. The buffer must hold GetTabbedLength() bytes.
  void GetTabbed(LPSTR pBuffer) const;
  // GetLabel(i) and a tab for i = nStart ... nStart + nCount - 1; no terminating zero.
  void GetTabbedRange(LPSTR pBuffer, int nStart, int nCount) const;

  // Splitting cuts a text at tab characters; a run of tabs is one separator and leading and
  // trailing tabs are ignored, so an empty label cannot be set between two tabs.
  //
  // Replaces the array: nCount empty labels, then token k in element k; with fewer tokens
  // than nCount (but at least one) the size is cut to the number of tokens. A negative
  // count does nothing.
  void SetTabbed(LPCSTR pszText, int nCount);
  // Grows to nStart + nCount, then puts token k in element nStart + k; when the tokens run
  // out early the size is cut there. Without tokens only the growth happens.
  void SetTabbedRange(LPCSTR pszText, int nStart, int nCount);
  // Shifts nNew labels in: at the end (dropping the first nNew) when bAtEnd is set, else at
  // the front (dropping the last nNew). Labels the text does not supply are empty.
  //
  // With nPoints < 0 the whole array shifts, and only when 0 < nNew < size. Given the
  // number of points of the data (nPoints >= 0), the array first grows to nPoints, each new
  // element taking its default label, and the first nPoints labels shift for
  // 1 <= nNew <= nPoints, in step with the data.
  void ShiftInTabbed(LPCSTR pszText, int nNew, BOOL bAtEnd, int nPoints = -1);

  // A 16-bit count and that many strings, the count override (32-bit) and the prefix; the
  // same in every stream version. At most 65,535 labels are stored.
  void Serialize(CArchive& ar) override;

 private:
  int64_t TabbedBytes(int64_t n, int64_t cap) const;
  // Makes labels 0 ... nEnd - 1 strings, leaving the size as it is.
  void StoreUpTo(int nEnd);
  void StoreAll() { StoreUpTo(GetSize()); }

  int m_nEmptyTail = 0;

  CString m_szEmpty;
  int m_nCountOverride = 0;
  CString m_szPrefix;
  mutable CString m_szScratch;
};
