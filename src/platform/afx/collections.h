// The framework's growable arrays (CDWordArray, CStringArray and their siblings) with the
// framework's growth rules:
//  - SetSize(n, nGrowBy): nGrowBy >= 0 becomes the growth step; n = 0 frees the block; the
//    first block holds exactly n elements; shrinking keeps the block; new elements are
//    zero (empty strings), whether or not the block was reallocated;
//  - a block that must grow gains the growth step, or with a step of 0 one eighth of the
//    current size, at least 4 and at most 1,024 elements, or what is needed when more.
// GetAt, ElementAt and operator[] check their index only in debug builds (an assertion);
// keeping it inside the array is the caller's duty. Allocation failure raises
// CMemoryException and leaves the array as it was.
#pragma once

#include <zodorodu_types.h>

#include <cassert>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/afx/exceptions.h"
#include "platform/afx/object.h"
#include "platform/afx/string.h"

namespace zu::afx {

// Elements moved into a larger block by the growth of any of the library's arrays on this
// thread: a deterministic measure of how the work of building a list grows with its length.
inline thread_local unsigned long long t_elementsMovedByGrowth = 0;
inline unsigned long long ElementsMovedByGrowth() { return t_elementsMovedByGrowth; }

template <class T>
class FrameworkArray : public CObject {
 public:
  using BaseType = T;

  FrameworkArray() = default;
  FrameworkArray(const FrameworkArray&) = delete;
  FrameworkArray& operator=(const FrameworkArray&) = delete;
  ~FrameworkArray() override { Free(); }

  INT_PTR GetSize() const { return m_nSize; }
  INT_PTR GetCount() const { return m_nSize; }
  BOOL IsEmpty() const { return m_nSize == 0; }
  INT_PTR GetUpperBound() const { return m_nSize - 1; }

  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    assert(nNewSize >= 0);
    if (nNewSize < 0) nNewSize = 0;
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    if (nNewSize == 0) {
      Free();
      return;
    }
    if (!m_pData) {
      m_pData = Allocate(nNewSize);
      Construct(m_pData, nNewSize);
      m_nSize = m_nMaxSize = nNewSize;
      return;
    }
    if (nNewSize <= m_nMaxSize) {
      if (nNewSize > m_nSize) {
        Construct(m_pData + m_nSize, nNewSize - m_nSize);
      } else {
        Destroy(m_pData + nNewSize, m_nSize - nNewSize);
      }
      m_nSize = nNewSize;
      return;
    }
    INT_PTR grow = m_nGrowBy;
    if (grow == 0) {
      grow = m_nSize / 8;
      grow = grow < 4 ? 4 : (grow > 1024 ? 1024 : grow);
    }
    INT_PTR newMax = m_nMaxSize + grow;
    if (newMax < nNewSize) newMax = nNewSize;
    T* p = Allocate(newMax);
    t_elementsMovedByGrowth += static_cast<unsigned long long>(m_nSize);
    for (INT_PTR i = 0; i < m_nSize; ++i) {
      new (p + i) T(std::move(m_pData[i]));
      m_pData[i].~T();
    }
    Construct(p + m_nSize, nNewSize - m_nSize);
    ::operator delete(m_pData);
    m_pData = p;
    m_nSize = nNewSize;
    m_nMaxSize = newMax;
  }

  void FreeExtra() {
    if (m_nSize == m_nMaxSize) return;
    if (m_nSize == 0) {
      Free();
      return;
    }
    T* p = Allocate(m_nSize);
    for (INT_PTR i = 0; i < m_nSize; ++i) {
      new (p + i) T(std::move(m_pData[i]));
      m_pData[i].~T();
    }
    ::operator delete(m_pData);
    m_pData = p;
    m_nMaxSize = m_nSize;
  }

  void RemoveAll() { SetSize(0, -1); }

  const T& GetAt(INT_PTR nIndex) const {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
  }
  void SetAt(INT_PTR nIndex, const T& newElement) {
    assert(nIndex >= 0 && nIndex < m_nSize);
    m_pData[nIndex] = newElement;
  }
  T& ElementAt(INT_PTR nIndex) {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
  }
  const T& ElementAt(INT_PTR nIndex) const {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
  }
  T& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
  const T& operator[](INT_PTR nIndex) const { return ElementAt(nIndex); }

  const T* GetData() const { return m_pData; }
  T* GetData() { return m_pData; }

  void SetAtGrow(INT_PTR nIndex, const T& newElement) {
    assert(nIndex >= 0);
    if (nIndex < 0) return;
    if (nIndex >= m_nSize) {
      T copy(newElement);  // the element may live in this array's block
      SetSize(nIndex + 1, -1);
      m_pData[nIndex] = std::move(copy);
      return;
    }
    m_pData[nIndex] = newElement;
  }

  INT_PTR Add(const T& newElement) {
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
  }

  INT_PTR Append(const FrameworkArray& src) {
    INT_PTR nOldSize = m_nSize;
    if (&src == this) {
      SetSize(2 * nOldSize);
      for (INT_PTR i = 0; i < nOldSize; ++i) m_pData[nOldSize + i] = m_pData[i];
      return nOldSize;
    }
    SetSize(m_nSize + src.m_nSize);
    for (INT_PTR i = 0; i < src.m_nSize; ++i) m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
  }

  void Copy(const FrameworkArray& src) {
    if (&src == this) return;
    SetSize(src.m_nSize);
    for (INT_PTR i = 0; i < src.m_nSize; ++i) m_pData[i] = src.m_pData[i];
  }

  // Inserts nCount copies of the element at nIndex; an index at or beyond the end grows
  // the array to nIndex + nCount.
  void InsertAt(INT_PTR nIndex, const T& newElement, INT_PTR nCount = 1) {
    assert(nIndex >= 0 && nCount > 0);
    if (nIndex < 0 || nCount <= 0) return;
    T copy(newElement);
    if (nIndex >= m_nSize) {
      SetSize(nIndex + nCount, -1);
    } else {
      INT_PTR nOldSize = m_nSize;
      SetSize(m_nSize + nCount, -1);
      for (INT_PTR i = nOldSize - 1; i >= nIndex; --i) m_pData[i + nCount] = std::move(m_pData[i]);
    }
    for (INT_PTR i = 0; i < nCount; ++i) m_pData[nIndex + i] = copy;
  }

  // Removes nCount elements from nIndex; the run is cut to the array.
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    assert(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
    if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize) return;
    if (nCount > m_nSize - nIndex) nCount = m_nSize - nIndex;
    for (INT_PTR i = nIndex; i + nCount < m_nSize; ++i) m_pData[i] = std::move(m_pData[i + nCount]);
    Destroy(m_pData + m_nSize - nCount, nCount);
    m_nSize -= nCount;
  }

  INT_PTR GetAllocSize() const { return m_nMaxSize; }
  INT_PTR GetGrowBy() const { return m_nGrowBy; }

 protected:
  static T* Allocate(INT_PTR n) {
    if (n <= 0 || static_cast<size_t>(n) > static_cast<size_t>(PTRDIFF_MAX) / sizeof(T))
      AfxThrowMemoryException();
    void* p = ::operator new(static_cast<size_t>(n) * sizeof(T), std::nothrow);
    if (!p) AfxThrowMemoryException();
    return static_cast<T*>(p);
  }
  static void Construct(T* p, INT_PTR n) {
    if constexpr (std::is_trivially_default_constructible_v<T>) {
      std::memset(static_cast<void*>(p), 0, static_cast<size_t>(n) * sizeof(T));
    } else {
      for (INT_PTR i = 0; i < n; ++i) new (p + i) T();
    }
  }
  static void Destroy(T* p, INT_PTR n) {
    if constexpr (!std::is_trivially_destructible_v<T>)
      for (INT_PTR i = 0; i < n; ++i) p[i].~T();
  }
  void Free() {
    if (m_pData) {
      Destroy(m_pData, m_nSize);
      ::operator delete(m_pData);
    }
    m_pData = nullptr;
    m_nSize = m_nMaxSize = 0;
  }

  T* m_pData = nullptr;
  INT_PTR m_nSize = 0;
  INT_PTR m_nMaxSize = 0;
  INT_PTR m_nGrowBy = 0;
};

}  // namespace zu::afx

class CDWordArray : public zu::afx::FrameworkArray<DWORD> {
  DECLARE_SERIAL(CDWordArray)
 public:
  // A 16-bit count, then the elements as DWORDs. At most 65,535 elements are stored, so
  // that the count always matches what follows it.
  void Serialize(CArchive& ar) override;
};

class CWordArray : public zu::afx::FrameworkArray<WORD> {
  DECLARE_DYNCREATE(CWordArray)
};

class CUIntArray : public zu::afx::FrameworkArray<UINT> {
  DECLARE_DYNCREATE(CUIntArray)
};

class CPtrArray : public zu::afx::FrameworkArray<void*> {
  DECLARE_DYNCREATE(CPtrArray)
};

class CObArray : public zu::afx::FrameworkArray<CObject*> {
  DECLARE_DYNCREATE(CObArray)
};

class CStringArray : public zu::afx::FrameworkArray<CString> {
  DECLARE_SERIAL(CStringArray)
 public:
  INT_PTR Add(LPCSTR psz) { return FrameworkArray::Add(CString(psz)); }
  INT_PTR Add(const CString& s) { return FrameworkArray::Add(s); }
};
