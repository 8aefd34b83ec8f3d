// ChartStream item I/O shared by the serializers of every chart type.
//
// Each serializer lists its items once; the archive's direction decides whether an item is
// written or read, so the two directions cannot drift apart. Every item has a fixed
// encoding: DWORD (32-bit value, signed fields keep their bits), raw float and double bytes,
// the framework string encoding, or the member array's own serialized form.
#pragma once

#include <zodorodu_types.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/afx/afx.h"

namespace zu::stream {

inline constexpr BYTE kCurrentIdentifier[16] = {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11,
                                                0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, 0xF5};
inline constexpr BYTE kEarlierIdentifier[16] = {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11,
                                                0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, 0xF4};
inline constexpr DWORD kVersion = 3000;
// The version recorded for a stream that opens with the earlier identifier.
inline constexpr DWORD kEarlierVersion = 1;

// Text limits of the setters; loaded texts are cut to them so that code sized for the
// setters' texts never sees a longer one.
inline constexpr int kTitleLimit = 255;
inline constexpr int kFontLimit = 48;
inline constexpr int kHelpFileLimit = 30;
inline constexpr int kLongLabelLimit = 100;
inline constexpr int kShortLabelLimit = 48;
inline constexpr int kAnnotationTitleLimit = 127;

// The stream version recorded in the archive for the load in progress (0 when storing).
DWORD StreamVersion(const CArchive& ar);
void SetStreamVersion(CArchive& ar, DWORD version);

// Reads the 20 header bytes straight from the archive's file at its position and moves back
// to that position. Answers 2 for the current identifier (version in *version), 1 for the
// earlier one and 0 for a stream without header.
int ProbeHeader(CArchive& ar, DWORD* version);
// Skips count bytes: the header, after a probe that found one.
void SkipBytes(CArchive& ar, UINT count);

// Cuts a text to at most limit bytes; a valid UTF-8 text is cut at a character boundary.
void CutText(CString& s, int limit);

// Reads exactly count bytes or raises the archive's end-of-file exception.
void ReadExact(CArchive& ar, void* buffer, UINT count);

// A 32-bit integer field (int, UINT, handles, COLORREF, BOOL, ...).
template <class T>
  requires(std::is_integral_v<T> && sizeof(T) <= 4)
inline void Dword(CArchive& ar, T& v) {
  if (ar.IsStoring()) {
    ar << static_cast<DWORD>(static_cast<std::make_unsigned_t<T>>(v));
  } else {
    DWORD d = 0;
    ar >> d;
    v = static_cast<T>(d);
  }
}

inline void Float(CArchive& ar, float& v) {
  static_assert(sizeof(float) == 4);
  if (ar.IsStoring()) {
    ar.Write(&v, 4);
  } else {
    float f;
    ReadExact(ar, &f, 4);
    v = f;
  }
}

inline void Double(CArchive& ar, double& v) {
  static_assert(sizeof(double) == 8);
  if (ar.IsStoring()) {
    ar.Write(&v, 8);
  } else {
    double d;
    ReadExact(ar, &d, 8);
    v = d;
  }
}

// A double field stored as its value truncated to a 32-bit integer.
void TruncatedDouble(CArchive& ar, double& v);

// A text field in the framework string encoding, cut to limit bytes on loading.
void Text(CArchive& ar, CString& s, int limit);

// A member array in its own serialized form.
template <class A>
inline void Array(CArchive& ar, A& a) {
  a.Serialize(ar);
}

// The two 16-entry palettes of the customization pages, interleaved entry by entry.
void Palettes(CArchive& ar, COLORREF* colorPage, COLORREF* stylePage);

}  // namespace zu::stream
