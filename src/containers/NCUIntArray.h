// NCUIntArray: a growable array of unsigned 32-bit integers (index lists, type codes).
#pragma once

#include "containers/NCArrayBase.h"

class NCUIntArray : public zu::containers::NCArrayBase<UINT> {
  DECLARE_SERIAL(NCUIntArray)
 public:
  using NCArrayBase::GetAt, NCArrayBase::SetAt, NCArrayBase::CopyTo, NCArrayBase::CopyFrom;
  using NCArrayBase::SetRange, NCArrayBase::GetRange;

  // Removes nCount elements from nIndex, moving the rest down; the capacity stays. The run
  // is cut to the array; a negative index or count removes nothing.
  void RemoveAt(int nIndex, int nCount = 1);
  // A copy of the source's elements; copying the array onto itself does nothing.
  void Copy(const NCUIntArray& source);
  BOOL Contains(UINT value) const;

  // A 32-bit count in every stream version, then the elements as 4 bytes each.
  void Serialize(CArchive& ar) override;
};
