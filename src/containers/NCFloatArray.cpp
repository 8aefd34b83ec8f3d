#include "containers/NCFloatArray.h"

void NCFloatArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreElements<DWORD>(ar);
    return;
  }
  DWORD n;
  if (zu::containers::HasWideArrayCounts(ar.GetStreamVersion())) {
    ar >> n;
  } else {
    WORD w;
    ar >> w;
    n = w;
  }
  LoadElements(ar, n);
}
