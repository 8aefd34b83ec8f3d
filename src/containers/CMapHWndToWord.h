// CMapHWndToWord: window handle to 16-bit help context id; the help-context map. Windows
// enter themselves while they exist and leave when they close; the map owns nothing.
#pragma once

#include "containers/HandleMap.h"

class CMapHWndToWord : public zu::containers::HandleMap<WORD> {
  DECLARE_DYNAMIC(CMapHWndToWord)
 public:
  explicit CMapHWndToWord(int nBlockSize = 10) : HandleMap(nBlockSize) {}
};
