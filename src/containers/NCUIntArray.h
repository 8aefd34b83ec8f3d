// NCUIntArray: a growable array of unsigned 32-bit integers (index lists, type codes).
// An identity list 0, 1, … n - 1 (SetIdentity) is kept as its length alone until something
// needs its elements in memory (GetData, a change of an element or of the size, storing); it
// answers every call as the filled list would.
#pragma once

#include "containers/NCArrayBase.h"

class NCUIntArray : public zu::containers::NCArrayBase<UINT> {
  DECLARE_SERIAL(NCUIntArray)
  using Base = zu::containers::NCArrayBase<UINT>;

 public:
  // Guarded: 0 for an index outside the array; a store outside it does nothing.
  UINT GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nSize) return 0u;
    return m_pData ? m_pData[nIndex] : static_cast<UINT>(nIndex);
  }
  void SetAt(int nIndex, UINT value) {
    if (nIndex >= 0 && nIndex < m_nSize) {
      Materialize();
      m_pData[nIndex] = value;
    }
  }

  // The list 0, 1, … n - 1 (n < 1 empties the list), kept without its elements.
  void SetIdentity(int n);
  bool IsIdentity() const { return !m_pData && m_nSize > 0; }

  // The elements, filled in first for an identity list.
  const UINT* GetData() const {
    const_cast<NCUIntArray*>(this)->Materialize();
    return m_pData;
  }
  UINT* GetData() {
    Materialize();
    return m_pData;
  }
  void SetSize(int nNewSize, int nGrowBy = -1) {
    Materialize();
    Base::SetSize(nNewSize, nGrowBy);
  }
  void SetSizeForOverwrite(int nNewSize) {
    Materialize();
    Base::SetSizeForOverwrite(nNewSize);
  }
  void SetAtGrow(int nIndex, const UINT& newElement) {
    Materialize();
    Base::SetAtGrow(nIndex, newElement);
  }
  int Add(const UINT& newElement) {
    Materialize();
    return Base::Add(newElement);
  }
  void RemoveAll() { SetSize(0, -1); }

  void CopyTo(UINT* pDest) const { GetRange(pDest, 0, m_nSize); }
  // Answers the number of elements copied.
  int CopyFrom(const UINT* pSource, int nCount) {
    Materialize();
    return Base::CopyFrom(pSource, nCount);
  }
  void SetRange(const UINT* pSource, int nStart, int nCount, const UINT* pFill) {
    Materialize();
    Base::SetRange(pSource, nStart, nCount, pFill);
  }
  void GetRange(UINT* pDest, int nStart, int nCount) const {
    if (!pDest) return;
    for (int k = 0; k < nCount; ++k) {
      const int64_t i = int64_t{nStart} + k;
      pDest[k] = i >= 0 && i < m_nSize ? GetAt(static_cast<int>(i)) : 0u;
    }
  }

  // Removes nCount elements from nIndex, moving the rest down; the capacity stays. The run
  // is cut to the array; a negative index or count removes nothing.
  void RemoveAt(int nIndex, int nCount = 1);
  // A copy of the source's elements; copying the array onto itself does nothing.
  void Copy(const NCUIntArray& source);
  BOOL Contains(UINT value) const;

  // A 32-bit count in every stream version, then the elements as 4 bytes each.
  void Serialize(CArchive& ar) override;

 private:
  // Puts an identity list's elements into memory.
  void Materialize();
};
