/*
 * Keeps polygon records in one locked global block, replaced whole on every resize, and streams
 * them as a count and raw bytes.
 */
#include "containers/CPolygonArray.h"

#include <zodorodu_host.h>

CPolygonArray::~CPolygonArray() { Free(); }

void CPolygonArray::Free() {
  if (m_hData) {
    GlobalUnlock(m_hData);
    GlobalFree(m_hData);
  }
  m_hData = 0;
  m_pData = nullptr;
  m_nCount = 0;
}

void CPolygonArray::SetSize(int n) {
  Free();
  if (n <= 0 || n > kMaxPolygons) return;
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(n) * sizeof(POLYGONDATA));
  if (!h) return;
  void* p = GlobalLock(h);
  if (!p) {
    // No member holds this block yet, so Free could not release it later.
    GlobalFree(h);
    return;
  }
  m_hData = h;
  m_pData = static_cast<POLYGONDATA*>(p);
  m_nCount = n;
}

void CPolygonArray::Serialize(CArchive& ar, BOOL) {
  if (ar.IsStoring()) {
    ar << static_cast<DWORD>(m_nCount);
    if (m_nCount > 0) ar.Write(m_pData, static_cast<UINT>(m_nCount) * sizeof(POLYGONDATA));
    return;
  }
  DWORD n;
  ar >> n;
  // Multiplied in 64 bits: 67,108,864 records of 64 bytes would wrap to 0 in 32.
  ar.EnsureAvailable(ULONGLONG{n} * sizeof(POLYGONDATA));
  if (n > static_cast<DWORD>(kMaxPolygons)) AfxThrowMemoryException();
  SetSize(static_cast<int>(n));
  // SetSize shows a failed allocation only by a count of 0.
  if (m_nCount != static_cast<int>(n)) AfxThrowMemoryException();
  if (n > 0) ar.ReadExact(m_pData, static_cast<UINT>(n) * sizeof(POLYGONDATA));
}
