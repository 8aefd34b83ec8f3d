// NCDoubleArray: a growable array of double-precision values (data vectors).
#pragma once

#include "containers/NCArrayBase.h"

class NCDoubleArray : public zu::containers::NCArrayBase<double> {
  DECLARE_SERIAL(NCDoubleArray)
 public:
  // Guarded: 0 for an index outside the array; a store outside it does nothing.
  double GetAt(int nIndex) const { return nIndex >= 0 && nIndex < m_nSize ? m_pData[nIndex] : 0.0; }
  void SetAt(int nIndex, double value) {
    if (nIndex >= 0 && nIndex < m_nSize) m_pData[nIndex] = value;
  }

  void CopyTo(double* pDest) const { CopyToImpl(pDest); }
  void CopyFrom(const double* pSource, int nCount) { CopyFromImpl(pSource, nCount); }
  void SetRange(const double* pSource, int nStart, int nCount, const double* pFill) {
    SetRangeImpl(pSource, nStart, nCount, pFill);
  }
  void GetRange(double* pDest, int nStart, int nCount) const { GetRangeImpl(pDest, nStart, nCount); }

  // Appends nNew points to each of nSubsets subsets of nPoints values, dropping as many at
  // the other end: at the end when bAtEnd is set, else at the front. Cell (s, p) is at
  // s * nPoints + p when bSubsetMajor is set, else at p * nSubsets + s; the source is laid
  // out the same way with nNew points per subset.
  void ShiftInPoints(const double* pSource, int nSubsets, int nPoints, int nNew, BOOL bAtEnd,
                     BOOL bSubsetMajor) {
    ShiftInPointsImpl(pSource, nSubsets, nPoints, nNew, bAtEnd, bSubsetMajor);
  }

  // Stores a 32-bit count; loads a 32-bit count from streams of version 3000 and later and
  // a 16-bit count from earlier ones; then the values as raw IEEE doubles.
  void Serialize(CArchive& ar) override;
};
