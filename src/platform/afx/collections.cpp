/*
 * Defines the class records of the array types and the stored form of CDWordArray.
 */
#include "platform/afx/collections.h"

#include "platform/afx/archive.h"

IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNCREATE(CWordArray, CObject)
IMPLEMENT_DYNCREATE(CUIntArray, CObject)
IMPLEMENT_DYNCREATE(CPtrArray, CObject)
IMPLEMENT_DYNCREATE(CObArray, CObject)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)

void CDWordArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    INT_PTR n = m_nSize < 0xFFFF ? m_nSize : 0xFFFF;
    ar << static_cast<WORD>(n);
    for (INT_PTR i = 0; i < n; ++i) ar << static_cast<DWORD>(m_pData[i]);
  } else {
    WORD n = 0;
    ar >> n;
    // Checked before SetSize, so a count larger than the remaining data raises endOfFile while the
    // array still has its old contents.
    ar.EnsureAvailable(ULONGLONG{n} * 4);
    SetSize(n);
    for (INT_PTR i = 0; i < n; ++i) ar >> m_pData[i];
  }
}
