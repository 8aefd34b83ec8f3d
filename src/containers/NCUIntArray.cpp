/*
 * Keeps an identity list as a bare length: a null data pointer with a positive size stands for 0
 * to n - 1. Methods that edit or store elements call Materialize first, while Contains and Copy
 * answer from the length alone.
 */
#include "containers/NCUIntArray.h"

void NCUIntArray::SetIdentity(int n) {
  Base::SetSize(0, -1);
  // The size goes in without a block, which is what IsIdentity tests for.
  if (n > 0) m_nSize = n;
}

void NCUIntArray::Materialize() {
  if (!IsIdentity()) return;
  const int n = m_nSize;
  Base::SetSizeForOverwrite(n);  // an empty block: a fresh one of exactly n
  for (int i = 0; i < n; ++i) m_pData[i] = static_cast<UINT>(i);
}

void NCUIntArray::RemoveAt(int nIndex, int nCount) {
  if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize) return;
  Materialize();
  // With 5 elements, index 3 and count 9 the count becomes 2.
  if (nCount > m_nSize - nIndex) nCount = m_nSize - nIndex;
  int nMove = m_nSize - (nIndex + nCount);
  if (nMove > 0)
    std::memmove(m_pData + nIndex, m_pData + nIndex + nCount, static_cast<size_t>(nMove) * sizeof(UINT));
  m_nSize -= nCount;
}

void NCUIntArray::Copy(const NCUIntArray& source) {
  if (&source == this) return;
  if (source.IsIdentity()) {
    SetIdentity(source.m_nSize);
    return;
  }
  Materialize();
  Base::CopyFrom(source.m_pData, source.m_nSize);
}

BOOL NCUIntArray::Contains(UINT value) const {
  if (IsIdentity()) return value < static_cast<UINT>(m_nSize);
  for (int i = 0; i < m_nSize; ++i)
    if (m_pData[i] == value) return TRUE;
  return FALSE;
}

void NCUIntArray::Serialize(CArchive& ar) {
  Materialize();
  if (ar.IsStoring()) {
    StoreElements<DWORD>(ar);
    return;
  }
  DWORD n;
  ar >> n;
  LoadElements(ar, n);
}
