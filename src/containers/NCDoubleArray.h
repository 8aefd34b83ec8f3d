// NCDoubleArray: a growable array of double-precision values (data vectors).
#pragma once

#include "containers/NCArrayBase.h"

class NCDoubleArray : public zu::containers::NCArrayBase<double> {
  DECLARE_SERIAL(NCDoubleArray)
 public:
  using NCArrayBase::GetAt, NCArrayBase::SetAt, NCArrayBase::CopyTo, NCArrayBase::CopyFrom;
  using NCArrayBase::SetRange, NCArrayBase::GetRange, NCArrayBase::ShiftInPoints;

  // Stores a 32-bit count; loads a 32-bit count from streams of version 3000 and later and
  // a 16-bit count from earlier ones; then the values as raw IEEE doubles.
  void Serialize(CArchive& ar) override;
};
