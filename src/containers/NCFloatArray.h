// NCFloatArray: a growable array of single-precision values (data vectors).
#pragma once

#include "containers/NCArrayBase.h"

class NCFloatArray : public zu::containers::NCArrayBase<float> {
  DECLARE_SERIAL(NCFloatArray)
 public:
  // Unguarded: the index must lie inside the array.
  float& ElementAt(int nIndex) {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
  }
  float& operator[](int nIndex) { return ElementAt(nIndex); }
  float operator[](int nIndex) const {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
  }

  using NCArrayBase::GetAt, NCArrayBase::SetAt, NCArrayBase::CopyTo, NCArrayBase::CopyFrom;
  using NCArrayBase::SetRange, NCArrayBase::GetRange, NCArrayBase::ShiftInPoints;

  // Stores a 32-bit count; loads a 32-bit count from streams of version 3000 and later and
  // a 16-bit count from earlier ones; then the values as raw IEEE singles.
  void Serialize(CArchive& ar) override;
};
