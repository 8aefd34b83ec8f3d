// CColorArray: the framework's DWORD array holding RGB colours, with guarded access and the
// bulk forms of the library's arrays. It grows, and is stored, as the framework array does
// (a 16-bit count, so at most 65,535 colours are stored).
#pragma once

#include <zodorodu_types.h>

#include "platform/afx/afx.h"

class CColorArray : public CDWordArray {
 public:
  int GetSize() const { return static_cast<int>(m_nSize); }

  // Guarded: 0 for an index outside the array; a store outside it does nothing.
  COLORREF GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < m_nSize ? m_pData[nIndex] : 0u;
  }
  void SetAt(int nIndex, COLORREF value) {
    if (nIndex >= 0 && nIndex < m_nSize) m_pData[nIndex] = value;
  }

  void CopyTo(COLORREF* pDest) const;
  void CopyFrom(const COLORREF* pSource, int nCount);
  // Grows to nStart + nCount when shorter, then copies from the source or stores the fill
  // value; a negative start or count changes nothing.
  void SetRange(const COLORREF* pSource, int nStart, int nCount, const COLORREF* pFill);
  // Places outside the array are written as 0.
  void GetRange(COLORREF* pDest, int nStart, int nCount) const;
  // A copy of the source's colours; copying the array onto itself does nothing.
  void Copy(const CColorArray& source);
};
