// The growth rules and bulk operations shared by the library's own arrays (NCFloatArray,
// NCDoubleArray, NCUIntArray, CHotSpotArray, CRectArray):
//  - SetSize(n, step): step != -1 becomes the growth step; n = 0 frees the block; the first
//    block holds exactly n elements; n within the capacity keeps the block; a larger n
//    makes a block of max(capacity + step, n) elements. Elements between the old and the
//    new size are zero after every growth, whether or not the block moved.
//  - Allocation failure raises CMemoryException and leaves the array as it was.
// Guarded access (GetAt, SetAt) is offered by the numeric arrays; the bulk and unguarded
// forms answer a request outside the array as described at each one, never by touching
// memory outside the block.
#pragma once

#include <zodorodu_types.h>

#include <bit>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "platform/afx/afx.h"

namespace zu::containers {

// The bulk forms of the numeric and colour arrays, over any array with GetSize, GetData,
// SetSize and RemoveAll (the colour array grows as the framework array does).
template <class Array, class T>
void BulkCopyTo(const Array& a, T* pDest) {
  if (pDest && a.GetSize() > 0)
    std::memcpy(static_cast<void*>(pDest), a.GetData(), static_cast<size_t>(a.GetSize()) * sizeof(T));
}

// A block that already holds nCount elements is reused and only overwritten; a smaller one
// is replaced by a block of exactly nCount, never zeroed first.
template <class Array, class T>
int BulkCopyFrom(Array& a, const T* pSource, int nCount) {
  if (nCount < 0) return 0;
  if (nCount == 0 || !pSource) {
    a.RemoveAll();
    return 0;
  }
  if constexpr (requires { a.SetSizeForOverwrite(nCount); }) {
    if (nCount > a.GetAllocSize()) a.RemoveAll();
    a.SetSizeForOverwrite(nCount);
  } else {
    a.RemoveAll();
    a.SetSize(nCount);
  }
  std::memcpy(static_cast<void*>(a.GetData()), pSource, static_cast<size_t>(nCount) * sizeof(T));
  return nCount;
}

// A negative start or count, or a range that would pass INT_MAX, changes nothing.
template <class Array, class T>
void BulkSetRange(Array& a, const T* pSource, int nStart, int nCount, const T* pFill) {
  if (nStart < 0 || nCount < 0 || int64_t{nStart} + nCount > INT_MAX) return;
  int end = nStart + nCount;
  if (end > a.GetSize()) a.SetSize(end);
  T* data = a.GetData();
  if (pSource) {
    if (nCount > 0)
      std::memcpy(static_cast<void*>(data + nStart), pSource, static_cast<size_t>(nCount) * sizeof(T));
  } else if (pFill) {
    T fill = *pFill;
    for (int i = nStart; i < end; ++i) data[i] = fill;
  }
}

// Places of the range outside the array are written as zero, the answer of the guarded
// GetAt for them.
template <class Array, class T>
void BulkGetRange(const Array& a, T* pDest, int nStart, int nCount) {
  if (!pDest || nCount <= 0) return;
  const int size = a.GetSize();
  const T* data = a.GetData();
  for (int k = 0; k < nCount; ++k) {
    int64_t i = int64_t{nStart} + k;
    pDest[k] = (i >= 0 && i < size) ? data[i] : T{};
  }
}

// Blocks of kLargeBlock bytes and more (data vectors of millions of values) are mapped on
// their own, aligned to and asking for huge pages: the first write of each 2 MB takes one
// fault instead of 512, and freeing them is as quick. The pages arrive zeroed. Null when the
// mapping fails.
inline constexpr size_t kLargeBlock = size_t{4} << 20;
void* MapLargeBlock(size_t bytes);
void UnmapLargeBlock(void* p, size_t bytes);

template <class T>
class NCArrayBase : public CObject {
  static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes");

 public:
  using ElementType = T;

  NCArrayBase() = default;
  NCArrayBase(const NCArrayBase&) = delete;
  NCArrayBase& operator=(const NCArrayBase&) = delete;
  ~NCArrayBase() override { Release(m_pData, m_nMaxSize); }

  int GetSize() const { return m_nSize; }
  int GetUpperBound() const { return m_nSize - 1; }
  int GetAllocSize() const { return m_nMaxSize; }
  int GetGrowBy() const { return m_nGrowBy; }
  const T* GetData() const { return m_pData; }
  T* GetData() { return m_pData; }

  // A negative size is refused (nothing changes).
  void SetSize(int nNewSize, int nGrowBy = -1) {
    if (nGrowBy != -1) m_nGrowBy = nGrowBy < 0 ? 0 : nGrowBy;
    if (nNewSize < 0) return;
    if (nNewSize == 0) {
      Release(m_pData, m_nMaxSize);
      m_pData = nullptr;
      m_nSize = m_nMaxSize = 0;
      return;
    }
    if (!m_pData) {
      m_pData = AllocateZeroed(nNewSize);
      m_nSize = m_nMaxSize = nNewSize;
      return;
    }
    if (nNewSize <= m_nMaxSize) {
      if (nNewSize > m_nSize) Zero(m_nSize, nNewSize);
      m_nSize = nNewSize;
      return;
    }
    int64_t want = int64_t{m_nMaxSize} + m_nGrowBy;
    if (want < nNewSize) want = nNewSize;
    if (want > INT_MAX) want = INT_MAX;
    T* p = AllocateZeroed(static_cast<int>(want));
    zu::afx::t_elementsMovedByGrowth += static_cast<unsigned long long>(m_nSize);
    std::memcpy(static_cast<void*>(p), m_pData, static_cast<size_t>(m_nSize) * sizeof(T));
    Release(m_pData, m_nMaxSize);
    m_pData = p;
    m_nSize = nNewSize;
    m_nMaxSize = static_cast<int>(want);
  }

  void RemoveAll() { SetSize(0, -1); }

  // SetSize for a caller that writes every element between the old and the new size itself:
  // they are not zeroed, and a block that has to grow is replaced without copying the old
  // elements. The block rules are SetSize's.
  void SetSizeForOverwrite(int nNewSize) {
    if (nNewSize <= 0 || nNewSize <= m_nMaxSize) {
      if (nNewSize <= 0 || !m_pData) {
        SetSize(nNewSize);
        return;
      }
      m_nSize = nNewSize;
      return;
    }
    int64_t want = m_pData ? int64_t{m_nMaxSize} + m_nGrowBy : nNewSize;
    if (want < nNewSize) want = nNewSize;
    if (want > INT_MAX) want = INT_MAX;
    T* p = Allocate(static_cast<int>(want));
    Release(m_pData, m_nMaxSize);
    m_pData = p;
    m_nSize = nNewSize;
    m_nMaxSize = static_cast<int>(want);
  }

  // Grows to nIndex + 1 when nIndex is at or beyond the size, then stores. A negative index
  // stores nothing.
  void SetAtGrow(int nIndex, const T& newElement) {
    if (nIndex < 0) return;
    T copy = newElement;  // the element may live in the block that is about to move
    if (nIndex >= m_nSize) {
      if (nIndex == INT_MAX) AfxThrowMemoryException();
      SetSize(nIndex + 1, -1);
    }
    m_pData[nIndex] = copy;
  }

  int Add(const T& newElement) {
    int nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
  }

 protected:
  // The element access and bulk forms shared by the numeric arrays, which make them public.
  // Guarded: 0 for an index outside the array; a store outside it does nothing.
  T GetAt(int nIndex) const { return nIndex >= 0 && nIndex < m_nSize ? m_pData[nIndex] : T{}; }
  void SetAt(int nIndex, T value) {
    if (nIndex >= 0 && nIndex < m_nSize) m_pData[nIndex] = value;
  }
  // CopyFrom answers the number of elements copied.
  void CopyTo(T* pDest) const { BulkCopyTo(*this, pDest); }
  int CopyFrom(const T* pSource, int nCount) { return BulkCopyFrom(*this, pSource, nCount); }
  void SetRange(const T* pSource, int nStart, int nCount, const T* pFill) {
    BulkSetRange(*this, pSource, nStart, nCount, pFill);
  }
  void GetRange(T* pDest, int nStart, int nCount) const { BulkGetRange(*this, pDest, nStart, nCount); }

  // Appends nNew points to each of nSubsets subsets of nPoints values, dropping as many at
  // the other end: at the end when bAtEnd is set, else at the front. Cell (s, p) is at
  // s * nPoints + p when bSubsetMajor is set, else at p * nSubsets + s; the source is laid
  // out the same way with nNew points per subset. The shape nSubsets x nPoints must lie
  // inside the array; any other request changes nothing (the callers grow the list first).
  void ShiftInPoints(const T* pSource, int nSubsets, int nPoints, int nNew, BOOL bAtEnd,
                         BOOL bSubsetMajor) {
    if (!pSource || nNew < 1 || nNew > nPoints || nSubsets < 1) return;
    if (int64_t{nSubsets} * nPoints > m_nSize) return;
    auto cell = [&](int64_t s, int64_t p) {
      return bSubsetMajor ? s * nPoints + p : p * nSubsets + s;
    };
    auto src = [&](int64_t s, int64_t k) { return bSubsetMajor ? s * nNew + k : k * nSubsets + s; };
    for (int s = 0; s < nSubsets; ++s) {
      if (bAtEnd) {
        for (int p = 0; p < nPoints - nNew; ++p) m_pData[cell(s, p)] = m_pData[cell(s, p + nNew)];
        for (int k = 0; k < nNew; ++k) m_pData[cell(s, nPoints - nNew + k)] = pSource[src(s, k)];
      } else {
        for (int p = nPoints - 1; p >= nNew; --p) m_pData[cell(s, p)] = m_pData[cell(s, p - nNew)];
        for (int k = 0; k < nNew; ++k) m_pData[cell(s, k)] = pSource[src(s, k)];
      }
    }
  }

  // The count, then the elements as little-endian bytes.
  template <class Count>
  void StoreElements(CArchive& ar) const {
    ar << static_cast<Count>(m_nSize);
    WriteElements(ar, m_pData, m_nSize);
  }

  // SetSize(count) and the elements in index order. A count larger than the data left in
  // the stream raises CArchiveException::endOfFile before anything is changed.
  // A guarding read (CArchive::SkipsBulk) checks the count against the data left and skips
  // the elements, changing nothing. Otherwise the elements are read straight into the block,
  // which is reused when it holds them.
  void LoadElements(CArchive& ar, DWORD nCount) {
    if (nCount > static_cast<DWORD>(INT_MAX)) AfxThrowArchiveException(CArchiveException::endOfFile);
    if (ar.SkipsBulk()) {
      ar.SkipBulk(ULONGLONG{nCount} * sizeof(T), nCount);
      return;
    }
    ar.EnsureAvailable(ULONGLONG{nCount} * sizeof(T));
    SetSizeForOverwrite(static_cast<int>(nCount));
    ReadElements(ar, m_pData, static_cast<int>(nCount));
  }

  // The data vectors' form: stores a 32-bit count; loads a 32-bit count from streams that
  // carry wide counts and a 16-bit count from earlier ones; then the elements.
  void SerializeVersionedCount(CArchive& ar);

  // Little-endian hosts move the elements as bytes, in pieces below 4 GB per call.
  template <class Byte, class Move>
  static void InPieces(Byte* b, int n, Move move) {
    size_t left = static_cast<size_t>(n) * sizeof(T);
    while (left > 0) {
      UINT part = left > 0x40000000u ? 0x40000000u : static_cast<UINT>(left);
      move(b, part);
      b += part;
      left -= part;
    }
  }

  static void WriteElements(CArchive& ar, const T* p, int n) {
    if (n <= 0) return;
    if constexpr (std::endian::native == std::endian::little) {
      InPieces(reinterpret_cast<const BYTE*>(p), n, [&](const BYTE* b, UINT part) { ar.Write(b, part); });
    } else {
      for (int i = 0; i < n; ++i) ar << p[i];
    }
  }

  static void ReadElements(CArchive& ar, T* p, int n) {
    if (n <= 0) return;
    if constexpr (std::endian::native == std::endian::little) {
      InPieces(reinterpret_cast<BYTE*>(p), n, [&](BYTE* b, UINT part) { ar.ReadExact(b, part); });
    } else {
      for (int i = 0; i < n; ++i) ar >> p[i];
    }
  }

  static T* Allocate(int n) { return Obtain(n, false); }

  // A large zeroed block comes from fresh pages that are not touched until they are written,
  // so that a size set ahead of the data costs no pass over it.
  static T* AllocateZeroed(int n) { return Obtain(n, true); }

  static T* Obtain(int n, bool zeroed) {
    const size_t bytes = static_cast<size_t>(n) * sizeof(T);
    void* p = bytes >= kLargeBlock ? MapLargeBlock(bytes)
              : zeroed             ? std::calloc(static_cast<size_t>(n), sizeof(T))
                                   : std::malloc(bytes);
    if (!p) AfxThrowMemoryException();
    return static_cast<T*>(p);
  }

  // Frees a block of capacity elements made by Allocate or AllocateZeroed.
  static void Release(T* p, int capacity) {
    if (!p) return;
    const size_t bytes = static_cast<size_t>(capacity) * sizeof(T);
    if (bytes >= kLargeBlock)
      UnmapLargeBlock(p, bytes);
    else
      std::free(p);
  }

  void Zero(int from, int to) {
    std::memset(static_cast<void*>(m_pData + from), 0, static_cast<size_t>(to - from) * sizeof(T));
  }

  T* m_pData = nullptr;
  int m_nSize = 0;
  int m_nMaxSize = 0;
  int m_nGrowBy = 0;
};

// Whether a stream of this version carries 32-bit counts for the float and double arrays:
// every version from 3000 on does (earlier and headerless streams have 16-bit counts).
inline bool HasWideArrayCounts(DWORD nStreamVersion) { return nStreamVersion >= 3000; }

template <class T>
void NCArrayBase<T>::SerializeVersionedCount(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreElements<DWORD>(ar);
    return;
  }
  DWORD n;
  if (HasWideArrayCounts(ar.GetStreamVersion())) {
    ar >> n;
  } else {
    WORD w;
    ar >> w;
    n = w;
  }
  LoadElements(ar, n);
}

}  // namespace zu::containers
