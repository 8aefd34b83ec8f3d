// CMapHWndToPtr: object handle (window handle or windowless number) to chart object; the
// object registry. The map itself owns nothing; the registry deletes what it maps.
#pragma once

#include "containers/HandleMap.h"

class RBaseEnt;

class CMapHWndToPtr : public zu::containers::HandleMap<RBaseEnt*> {
  DECLARE_DYNAMIC(CMapHWndToPtr)
 public:
  explicit CMapHWndToPtr(int nBlockSize = 10) : HandleMap(nBlockSize) {}
};
