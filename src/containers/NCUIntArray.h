// NCUIntArray: a growable array of unsigned 32-bit integers (index lists, type codes).
#pragma once

#include "containers/NCArrayBase.h"

class NCUIntArray : public zu::containers::NCArrayBase<UINT> {
  DECLARE_SERIAL(NCUIntArray)
 public:
  // Guarded: 0 for an index outside the array; a store outside it does nothing.
  UINT GetAt(int nIndex) const { return nIndex >= 0 && nIndex < m_nSize ? m_pData[nIndex] : 0u; }
  void SetAt(int nIndex, UINT value) {
    if (nIndex >= 0 && nIndex < m_nSize) m_pData[nIndex] = value;
  }

  void CopyTo(UINT* pDest) const { CopyToImpl(pDest); }
  // Answers the number of elements copied.
  int CopyFrom(const UINT* pSource, int nCount) { return CopyFromImpl(pSource, nCount); }
  void SetRange(const UINT* pSource, int nStart, int nCount, const UINT* pFill) {
    SetRangeImpl(pSource, nStart, nCount, pFill);
  }
  void GetRange(UINT* pDest, int nStart, int nCount) const { GetRangeImpl(pDest, nStart, nCount); }

  // Removes nCount elements from nIndex, moving the rest down; the capacity stays. The run
  // is cut to the array; a negative index or count removes nothing.
  void RemoveAt(int nIndex, int nCount = 1);
  // A copy of the source's elements; copying the array onto itself does nothing.
  void Copy(const NCUIntArray& source);
  BOOL Contains(UINT value) const;

  // A 32-bit count in every stream version, then the elements as 4 bytes each.
  void Serialize(CArchive& ar) override;
};
