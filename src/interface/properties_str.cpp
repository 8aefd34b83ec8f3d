// Text properties: ZUszset, ZUszget.
#include <zodorodu.h>

#include <climits>
#include <cstring>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "containers/CLabelArray.h"
#include "containers/CTrimString.h"
#include "interface/bindings.h"
#include "interface/catalogue.h"
#include "interface/limits.h"
#include "interface/chartapp.h"
#include "interface/objects.h"
#include "interface/properties.h"
#include "interface/registry.h"
#include "interface/report.h"

namespace zu::props {

namespace {

bool ContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// True when the bytes are well-formed UTF-8 (lead bytes and continuation bytes agree).
bool ValidUtf8(const unsigned char* s, int n) {
  int i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    int extra = 0;
    if (c < 0x80) extra = 0;
    else if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else return false;
    if (n - i - 1 < extra) return false;
    for (int k = 1; k <= extra; ++k)
      if (!ContinuationByte(s[i + k])) return false;
    i += extra + 1;
  }
  return true;
}

// The label count of a label id at this moment, at most INT_MAX.
int LabelCountOf(const RBaseEnt& o, LabelCount count) {
  int64_t n = 0;
  switch (count) {
    case LabelCount::Subsets: n = o.m_nSubsets; break;
    case LabelCount::Points: n = o.m_nPoints; break;
    case LabelCount::SubsetsTimesPoints:
      n = static_cast<int64_t>(o.m_nSubsets) * static_cast<int64_t>(o.m_nPoints);
      break;
    case LabelCount::None: break;
  }
  if (n < 0) n = 0;
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

}  // namespace

int CutLength(const char* text, int length, int limit) {
  if (length <= limit) return length;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  int cut = limit;
  // A UTF-8 text is not split inside a character.
  if (ValidUtf8(s, length))
    while (cut > 0 && ContinuationByte(s[cut])) --cut;
  return cut;
}

// Stores a text into a plain text member, cut to its limit. The cut copy is built before
// the member is touched, so a failure leaves the member as it was.
void StoreText(CString& member, const char* text, int limit) {
  if (!text) text = "";
  const std::size_t full = std::strlen(text);
  const int length = full > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(full);
  const std::string cut(text, static_cast<std::size_t>(CutLength(text, length, limit)));
  const CString value(cut.c_str());
  member = value;
}

// The limit of a plain text id on this object.
int TextLimit(const RBaseEnt& o, const StrRow& row) {
  return zu::objects::TypeOf(o) == ZUOT_SGRAPH3D ? row.limit3D : row.limit;
}

}  // namespace zu::props

using namespace zu::props;

ZU_API int32_t ZUszset(int32_t hObject, int32_t nProperty, const char* lpszText) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    zu::registry::Busy busy(o);
    if (!ValidateProperty(zu::objects::TypeOf(*o), nProperty)) return 0;
    const StrRow* row = FindStrRow(nProperty);
    if (!row) {
      zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
      return 0;
    }
    if (row->count != LabelCount::None) {
      CLabelArray* labels = LabelList(*o, nProperty);
      if (!labels) {
        zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
        return 0;
      }
      if (lpszText && !zu::limits::BytesFit(static_cast<int64_t>(
                           strnlen(lpszText, zu::limits::kMaxListBytes + 1)))) {
        zu::limits::Refuse();
        return 0;
      }
      labels->SetTabbed(lpszText ? lpszText : "", LabelCountOf(*o, row->count));
    } else {
      CString* member = StrMember(*o, nProperty);
      if (!member) {
        zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
        return 0;
      }
      StoreText(*member, lpszText, TextLimit(*o, *row));
    }
    o->m_bDirty = 1;
    return 1;
  } catch (...) {
    zu::report::Debug(ZUDBG_MEMORYEXCEPTION);
    return 0;
  }
}

ZU_API int32_t ZUszget(int32_t hObject, int32_t nProperty, char* lpszBuffer) {
  if (!zu::app::LibraryReady()) return 0;
  try {
    RBaseEnt* o = zu::registry::Lookup(hObject);
    if (!o) return 0;
    if (!ValidateProperty(zu::objects::TypeOf(*o), nProperty)) return 0;
    const StrRow* row = FindStrRow(nProperty);
    if (!row) {
      zu::report::Debug(ZUDBG_UNKNOWNPROPERTY);
      return 0;
    }
    if (!lpszBuffer) return 0;
    if (row->count != LabelCount::None) {
      CLabelArray* labels = LabelList(*o, nProperty);
      if (!labels) return 0;
      // A text longer than any size answer: the host cannot have sized its buffer for it.
      if (labels->GetTabbedBytes() > INT_MAX) {
        zu::limits::Refuse();
        return 0;
      }
      labels->GetTabbed(lpszBuffer);
      return 1;
    }
    CString* member = StrMember(*o, nProperty);
    if (!member) return 0;
    const char* text = static_cast<const char*>(*member);
    std::memcpy(lpszBuffer, text, std::strlen(text) + 1);
    return 1;
  } catch (...) {
    return 0;
  }
}
