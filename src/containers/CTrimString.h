// CTrimString: the string type of the objects' text settings; a CString that can give a
// copy of itself without trailing blanks and control characters.
#pragma once

#include "platform/afx/afx.h"

class CTrimString : public CString {
 public:
  CTrimString() = default;
  CTrimString(const CString& s) : CString(s) {}
  CTrimString(LPCSTR psz) : CString(psz) {}
  CTrimString(const CTrimString&) = default;
  CTrimString& operator=(const CTrimString& s) {
    CString::operator=(s);
    return *this;
  }
  CTrimString& operator=(const CString& s) {
    CString::operator=(s);
    return *this;
  }
  CTrimString& operator=(LPCSTR psz) {
    CString::operator=(psz);
    return *this;
  }

  // A copy without the trailing bytes whose code is 32 or less (blanks and control
  // characters); bytes above 127 stay. The string itself is unchanged.
  CTrimString TrimRight() const;
};
