#include "containers/NCUIntArray.h"

void NCUIntArray::RemoveAt(int nIndex, int nCount) {
  if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize) return;
  if (nCount > m_nSize - nIndex) nCount = m_nSize - nIndex;
  int nMove = m_nSize - (nIndex + nCount);
  if (nMove > 0)
    std::memmove(m_pData + nIndex, m_pData + nIndex + nCount, static_cast<size_t>(nMove) * sizeof(UINT));
  m_nSize -= nCount;
}

void NCUIntArray::Copy(const NCUIntArray& source) {
  if (&source != this) CopyFrom(source.m_pData, source.m_nSize);
}

BOOL NCUIntArray::Contains(UINT value) const {
  for (int i = 0; i < m_nSize; ++i)
    if (m_pData[i] == value) return TRUE;
  return FALSE;
}

void NCUIntArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreElements<DWORD>(ar);
    return;
  }
  DWORD n;
  ar >> n;
  LoadElements(ar, n);
}
