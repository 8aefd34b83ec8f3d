#include "containers/CColorArray.h"

#include <climits>
#include <cstdint>
#include <cstring>

void CColorArray::CopyTo(COLORREF* pDest) const {
  if (pDest && m_nSize > 0) std::memcpy(pDest, m_pData, static_cast<size_t>(m_nSize) * sizeof(COLORREF));
}

void CColorArray::CopyFrom(const COLORREF* pSource, int nCount) {
  if (nCount < 0) return;
  RemoveAll();
  if (nCount == 0 || !pSource) return;
  SetSize(nCount);
  std::memcpy(m_pData, pSource, static_cast<size_t>(nCount) * sizeof(COLORREF));
}

void CColorArray::SetRange(const COLORREF* pSource, int nStart, int nCount, const COLORREF* pFill) {
  if (nStart < 0 || nCount < 0 || int64_t{nStart} + nCount > INT_MAX) return;
  int end = nStart + nCount;
  if (end > m_nSize) SetSize(end);
  if (pSource) {
    if (nCount > 0) std::memcpy(m_pData + nStart, pSource, static_cast<size_t>(nCount) * sizeof(COLORREF));
  } else if (pFill) {
    for (int i = nStart; i < end; ++i) m_pData[i] = *pFill;
  }
}

void CColorArray::GetRange(COLORREF* pDest, int nStart, int nCount) const {
  if (!pDest || nCount <= 0) return;
  for (int k = 0; k < nCount; ++k) {
    int64_t i = int64_t{nStart} + k;
    pDest[k] = (i >= 0 && i < m_nSize) ? m_pData[i] : 0u;
  }
}

void CColorArray::Copy(const CColorArray& source) {
  if (&source == this) return;
  RemoveAll();
  SetSize(source.m_nSize);
  for (INT_PTR i = 0; i < source.m_nSize; ++i) m_pData[i] = source.m_pData[i];
}
