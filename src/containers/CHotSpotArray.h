// CHotSpotArray: the clickable areas of an image as HOTSPOTDATA records. Image-building
// state only; never stored.
#pragma once

#include <zodorodu.h>
#include <zodorodu_types.h>

#include "containers/NCArrayBase.h"

// One clickable area: its rectangle in the image's logical units, its kind (ZUHS_NONE to
// ZUHS_XAXIS) and two indices whose meaning depends on the kind (subset, point, annotation
// or axis). Hosts read it through property 2610.
// The public header may carry the record for hosts; it then defines ZU_HOTSPOTDATA_DEFINED.
#ifndef ZU_HOTSPOTDATA_DEFINED
#define ZU_HOTSPOTDATA_DEFINED
typedef struct tagHOTSPOTDATA {
  RECT rect;
  INT nType;
  INT nData1;
  INT nData2;
} HOTSPOTDATA;
#endif
static_assert(sizeof(HOTSPOTDATA) == 28, "HOTSPOTDATA is a 28-byte record");

class CHotSpotArray : public zu::containers::NCArrayBase<HOTSPOTDATA> {
  DECLARE_DYNAMIC(CHotSpotArray)
 public:
  using NCArrayBase::Add;
  using NCArrayBase::SetAtGrow;
  int Add(int left, int top, int right, int bottom, int nType, int nData1, int nData2) {
    return Add(Make(left, top, right, bottom, nType, nData1, nData2));
  }
  void SetAtGrow(int nIndex, int left, int top, int right, int bottom, int nType, int nData1,
                 int nData2) {
    SetAtGrow(nIndex, Make(left, top, right, bottom, nType, nData1, nData2));
  }
  // Copies element nIndex into the caller's record and answers it. The index must lie
  // inside the array (the callers keep it there); outside it the record is cleared.
  HOTSPOTDATA* GetAt(HOTSPOTDATA* pDest, int nIndex) const {
    if (!pDest) return pDest;
    *pDest = nIndex >= 0 && nIndex < m_nSize ? m_pData[nIndex] : HOTSPOTDATA{};
    return pDest;
  }

 private:
  static HOTSPOTDATA Make(int left, int top, int right, int bottom, int nType, int nData1, int nData2) {
    return HOTSPOTDATA{{left, top, right, bottom}, nType, nData1, nData2};
  }
};
