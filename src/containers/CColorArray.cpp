/*
 * Passes bulk colour copies and range operations to the helpers shared by the library's arrays,
 * which do the actual work. Copy adds one check of its own, so that an array is not refilled from
 * its own buffer.
 */
#include "containers/CColorArray.h"

#include "containers/NCArrayBase.h"

void CColorArray::CopyTo(COLORREF* pDest) const { zu::containers::BulkCopyTo(*this, pDest); }

void CColorArray::CopyFrom(const COLORREF* pSource, int nCount) {
  zu::containers::BulkCopyFrom(*this, pSource, nCount);
}

void CColorArray::SetRange(const COLORREF* pSource, int nStart, int nCount, const COLORREF* pFill) {
  zu::containers::BulkSetRange(*this, pSource, nStart, nCount, pFill);
}

void CColorArray::GetRange(COLORREF* pDest, int nStart, int nCount) const {
  zu::containers::BulkGetRange(*this, pDest, nStart, nCount);
}

void CColorArray::Copy(const CColorArray& source) {
  if (&source != this) zu::containers::BulkCopyFrom(*this, source.GetData(), source.GetSize());
}
