/*
 * Trims by scanning back from the end, so inner blanks stay.
 */
#include "containers/CTrimString.h"

CTrimString CTrimString::TrimRight() const {
  const LPCSTR p = GetString();
  int n = GetLength();
  while (n > 0 && static_cast<unsigned char>(p[n - 1]) <= 32) --n;
  return CTrimString(Left(n));
}
