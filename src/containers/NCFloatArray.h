// NCFloatArray: a growable array of single-precision values (data vectors).
#pragma once

#include "containers/NCArrayBase.h"

class NCFloatArray : public zu::containers::NCArrayBase<float> {
  DECLARE_SERIAL(NCFloatArray)
 public:
  // Guarded: 0 for an index outside the array; a store outside it does nothing.
  float GetAt(int nIndex) const { return nIndex >= 0 && nIndex < m_nSize ? m_pData[nIndex] : 0.0f; }
  void SetAt(int nIndex, float value) {
    if (nIndex >= 0 && nIndex < m_nSize) m_pData[nIndex] = value;
  }
  // Unguarded: the index must lie inside the array.
  float& ElementAt(int nIndex) {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
  }
  float& operator[](int nIndex) { return ElementAt(nIndex); }
  float operator[](int nIndex) const {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
  }

  void CopyTo(float* pDest) const { CopyToImpl(pDest); }
  void CopyFrom(const float* pSource, int nCount) { CopyFromImpl(pSource, nCount); }
  void SetRange(const float* pSource, int nStart, int nCount, const float* pFill) {
    SetRangeImpl(pSource, nStart, nCount, pFill);
  }
  void GetRange(float* pDest, int nStart, int nCount) const { GetRangeImpl(pDest, nStart, nCount); }

  // Appends nNew points to each of nSubsets subsets of nPoints values, dropping as many at
  // the other end: at the end when bAtEnd is set, else at the front. Cell (s, p) is at
  // s * nPoints + p when bSubsetMajor is set, else at p * nSubsets + s; the source is laid
  // out the same way with nNew points per subset.
  void ShiftInPoints(const float* pSource, int nSubsets, int nPoints, int nNew, BOOL bAtEnd,
                     BOOL bSubsetMajor) {
    ShiftInPointsImpl(pSource, nSubsets, nPoints, nNew, bAtEnd, bSubsetMajor);
  }

  // Stores a 32-bit count; loads a 32-bit count from streams of version 3000 and later and
  // a 16-bit count from earlier ones; then the values as raw IEEE singles.
  void Serialize(CArchive& ar) override;
};
