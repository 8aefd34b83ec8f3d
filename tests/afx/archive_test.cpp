// Byte encodings of the archive, string escapes, the 16-bit string marker and truncation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "afx/archive_fixtures.h"
#include "platform/afx/afx.h"

namespace {

using zu::test::Bytes;
using zu::test::Hex;
using zu::test::Loader;
using zu::test::Store;

TEST(Archive, ScalarsAreLittleEndianOfFixedWidth) {
  Bytes b = Store([](CArchive& ar) {
    ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<DWORD>(0xDEADBEEF)
       << static_cast<LONG>(-2) << 1.5f << -2.0 << static_cast<LONGLONG>(-1);
  });
  EXPECT_EQ(b, Hex("AB 3412 EFBEADDE FEFFFFFF 0000C03F 00000000000000C0 FFFFFFFFFFFFFFFF"));

  Loader l(b);
  BYTE by; WORD w; DWORD dw; LONG lo; float f; double d; LONGLONG q;
  l.ar >> by >> w >> dw >> lo >> f >> d >> q;
  EXPECT_EQ(by, 0xAB);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(dw, 0xDEADBEEFu);
  EXPECT_EQ(lo, -2);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, -2.0);
  EXPECT_EQ(q, -1);
}

TEST(Archive, FloatsKeepTheirExactBits) {
  // A NaN payload and a negative zero survive a round trip, as raw bytes must.
  const uint32_t nanBits = 0x7FC01234;
  float nan;
  std::memcpy(&nan, &nanBits, 4);
  Bytes b = Store([&](CArchive& ar) { ar << nan << -0.0f << 0.1; });
  Loader l(b);
  float f1, f2;
  double d;
  l.ar >> f1 >> f2 >> d;
  uint32_t bits1, bits2;
  std::memcpy(&bits1, &f1, 4);
  std::memcpy(&bits2, &f2, 4);
  EXPECT_EQ(bits1, nanBits);
  EXPECT_EQ(bits2, 0x80000000u);
  EXPECT_EQ(d, 0.1);
}

struct LengthCase {
  size_t length;
  const char* prefix;  // the expected length prefix in hex
};

class StringLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StringLength, PrefixFormAndRoundTrip) {
  const LengthCase& c = GetParam();
  std::string text(c.length, 'x');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  Bytes b = Store([&](CArchive& ar) { ar << CString(text.c_str()); });
  Bytes prefix = Hex(c.prefix);
  ASSERT_EQ(b.size(), prefix.size() + c.length);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + prefix.size()), prefix);
  EXPECT_EQ(0, std::memcmp(b.data() + prefix.size(), text.data(), c.length));

  Loader l(b);
  CString back;
  l.ar >> back;
  EXPECT_EQ(back.str(), text);
  EXPECT_EQ(l.file.GetPosition(), l.file.GetLength());
}

INSTANTIATE_TEST_SUITE_P(Boundaries, StringLength,
                         ::testing::Values(LengthCase{0, "00"}, LengthCase{1, "01"},
                                           LengthCase{254, "FE"}, LengthCase{255, "FF FF00"},
                                           LengthCase{0xFFFD, "FF FDFF"},
                                           LengthCase{0xFFFE, "FF FFFF FEFF0000"},
                                           LengthCase{70000, "FF FFFF 70110100"}));

TEST(Archive, WideStringMarkerIsReadAsUtf8) {
  // 0xFF, 0xFFFE, then the length in units (3) and UTF-16LE: 'A', U+00E9, U+1F600.
  Bytes b = Hex("FF FEFF 04 4100 E900 3DD8 00DE");
  Loader l(b);
  CString s;
  l.ar >> s;
  EXPECT_EQ(s.str(), "A\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(Archive, WideStringWithLongLengthAndLoneSurrogate) {
  // The inner length may use the escapes too: 0xFF then WORD 2.
  Bytes b = Hex("FF FEFF FF 0200 00D8 4200");
  Loader l(b);
  CString s;
  l.ar >> s;
  EXPECT_EQ(s.str(), "\xEF\xBF\xBD" "B");
}

TEST(Archive, TruncatedInputRaisesEndOfFile) {
  const char* cases[] = {
      "",             // nothing for a DWORD
      "0102",         // half a DWORD
      "05 616263",    // string shorter than its length
      "FF 01",        // cut inside the 16-bit length
      "FF FFFF 0100", // cut inside the 32-bit length
      "FF FEFF 02 4100",  // wide string missing a unit
  };
  for (const char* hex : cases) {
    SCOPED_TRACE(hex);
    Loader l(Hex(hex));
    bool isString = std::strlen(hex) > 4;
    try {
      if (isString) {
        CString s;
        l.ar >> s;
      } else {
        DWORD d;
        l.ar >> d;
      }
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
  }
}

TEST(Archive, HugeStringLengthFailsWithoutHugeAllocation) {
  // A 4 GB length over a few bytes must end in endOfFile, not in an allocation of 4 GB.
  Loader l(Hex("FF FFFF FFFFFF7F 41424344"));
  CString s("kept");
  try {
    l.ar >> s;
    ADD_FAILURE() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
  EXPECT_EQ(s, "kept");
}

TEST(Archive, DirectionIsEnforced) {
  CMemFile file;
  CArchive st(&file, CArchive::store);
  DWORD d;
  EXPECT_THROW(st >> d, CArchiveException);
  Bytes b = Hex("01000000");
  Loader l(b);
  try {
    l.ar << static_cast<DWORD>(1);
    ADD_FAILURE();
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
  }
}

TEST(Archive, FileStaysPositionedAtTheNextItem) {
  // Serializers look at a header through the file; nothing may be held back in a buffer.
  Bytes b = Hex("11223344 55667788");
  Loader l(b);
  DWORD first;
  l.ar >> first;
  EXPECT_EQ(l.ar.GetFile()->GetPosition(), 4u);
  l.ar.GetFile()->Seek(0, CFile::begin);
  DWORD again;
  l.ar >> again;
  EXPECT_EQ(again, first);
}

TEST(Archive, StreamVersionIsCarried) {
  CMemFile file;
  CArchive ar(&file, CArchive::load);
  EXPECT_EQ(ar.GetStreamVersion(), 0u);
  ar.SetStreamVersion(3000);
  EXPECT_EQ(ar.m_nStreamVersion, 3000u);
}

TEST(Archive, EnsureAvailableChecksTheRest) {
  Bytes b = Hex("0102030405");
  Loader l(b);
  BYTE x;
  l.ar >> x;
  EXPECT_NO_THROW(l.ar.EnsureAvailable(4));
  EXPECT_THROW(l.ar.EnsureAvailable(5), CArchiveException);
}

}  // namespace
