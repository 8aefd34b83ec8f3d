// CRectArray: rectangles already taken while labels are placed. Image-building state only;
// never stored.
#pragma once

#include <zodorodu_types.h>

#include "containers/NCArrayBase.h"

class CRectArray : public zu::containers::NCArrayBase<RECT> {
  DECLARE_DYNAMIC(CRectArray)
 public:
  using NCArrayBase::Add;
  using NCArrayBase::SetAtGrow;
  int Add(int left, int top, int right, int bottom) { return Add(RECT{left, top, right, bottom}); }
  void SetAtGrow(int nIndex, int left, int top, int right, int bottom) {
    SetAtGrow(nIndex, RECT{left, top, right, bottom});
  }
  // Copies element nIndex into the caller's rectangle and answers it. The index must lie
  // inside the array (the callers keep it there); outside it the rectangle is cleared.
  RECT* GetAt(RECT* pDest, int nIndex) const {
    if (!pDest) return pDest;
    *pDest = nIndex >= 0 && nIndex < m_nSize ? m_pData[nIndex] : RECT{};
    return pDest;
  }
};
