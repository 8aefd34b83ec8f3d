/*
 * Turns numbers and strings into little-endian bytes on a CFile and back. The multi-byte number
 * operators go through a few unsigned helpers that end in Write or ReadExact, so the direction
 * check and the end-of-data test live in one place each. Strings put a length prefix of varying
 * form before their characters. Failures leave as archive or memory exceptions, and the file
 * position is not put back, so a failed transfer can stop in the middle of an item.
 */
#include "platform/afx/archive.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/afx/exceptions.h"

namespace {

// Strings and blocks whose length comes from the data are read in pieces of this size, so
// that a corrupt length costs no more memory than the data really holds.
constexpr UINT kReadChunk = 64 * 1024;

// Shifting the value, not copying its memory, makes the result independent of the host's byte
// order: 0x1234 with n = 2 gives 0x34, 0x12.
void PutLE(BYTE* p, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}

uint64_t GetLE(const BYTE* p, int n) {
  uint64_t v = 0;
  // The byte is widened before the shift, since shifting an int by 32 or more bits is undefined.
  for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

// The stored numbers: unsigned, little-endian, of their type's size.
template <class T>
CArchive& ReadUnsigned(CArchive& ar, T& v) {
  BYTE p[sizeof(T)];
  // Throws on a short read before v is assigned, so the caller's variable keeps its old value.
  ar.ReadExact(p, sizeof(T));
  v = static_cast<T>(GetLE(p, sizeof(T)));
  return ar;
}

template <class T>
CArchive& WriteUnsigned(CArchive& ar, T v) {
  BYTE p[sizeof(T)];
  PutLE(p, v, sizeof(T));
  ar.Write(p, sizeof(T));
  return ar;
}

// A signed or floating value is stored as the bits of the unsigned number of its size.
template <class Stored, class T>
CArchive& ReadBits(CArchive& ar, T& v) {
  // Equal sizes let memcpy carry the whole bit pattern over, sign bit and NaN payload included,
  // with no numeric conversion.
  static_assert(sizeof(Stored) == sizeof(T));
  Stored u;
  ar >> u;
  std::memcpy(&v, &u, sizeof v);
  return ar;
}

// The lead byte takes the top bits and each following byte six more: U+20AC becomes E2 82 AC.
// Surrogates are not tested here; ReadString pairs or replaces them first.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// A null file is refused at once; later a null m_pFile means that the archive was closed or
// aborted.
CArchive::CArchive(CFile* pFile, UINT nMode, int, void*) : m_nMode(nMode), m_pFile(pFile) {
  if (!pFile) AfxThrowArchiveException(CArchiveException::genericException);
}

// Only lets go of the file, which is neither closed nor deleted here and remains its owner's
// concern.
CArchive::~CArchive() { Abort(); }

// The file is tested before the direction, so use after Close or Abort raises genericException
// whatever the mode.
void CArchive::CheckStoring() {
  if (!m_pFile) AfxThrowArchiveException(CArchiveException::genericException);
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly);
}

void CArchive::CheckLoading() {
  if (!m_pFile) AfxThrowArchiveException(CArchiveException::genericException);
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly);
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  CheckLoading();
  if (nMax == 0) return 0;
  return m_pFile->Read(lpBuf, nMax);
}

void CArchive::ReadExact(void* lpBuf, UINT nCount) {
  if (Read(lpBuf, nCount) != nCount) AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  CheckStoring();
  if (nMax == 0) return;
  m_pFile->Write(lpBuf, nMax);
}

// The position is compared first because both numbers are unsigned: with pos beyond len, the
// difference would wrap to a huge value and the request would pass.
void CArchive::EnsureAvailable(ULONGLONG nBytes) {
  CheckLoading();
  ULONGLONG len = m_pFile->GetLength();
  ULONGLONG pos = m_pFile->GetPosition();
  if (pos > len || len - pos < nBytes) AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::SkipBulk(ULONGLONG nBytes, DWORD nElements) {
  EnsureAvailable(nBytes);
  // Seek takes a signed offset; a larger count would turn negative and move the file backwards.
  if (nBytes > static_cast<ULONGLONG>(INT64_MAX)) AfxThrowArchiveException(CArchiveException::endOfFile);
  m_pFile->Seek(static_cast<LONGLONG>(nBytes), CFile::current);
  if (nElements > m_nLargestBulk) m_nLargestBulk = nElements;
}

// Everything is already in the file: the archive holds no buffer. Committing the file to
// disk is the file's own Flush, which its owner calls when it wants it.
void CArchive::Flush() {}

void CArchive::Close() {
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() { m_pFile = nullptr; }

CArchive& CArchive::operator<<(BYTE b) {
  Write(&b, 1);
  return *this;
}

CArchive& CArchive::operator<<(WORD w) { return WriteUnsigned(*this, w); }
CArchive& CArchive::operator<<(DWORD dw) { return WriteUnsigned(*this, dw); }
CArchive& CArchive::operator<<(ULONGLONG q) { return WriteUnsigned(*this, q); }

CArchive& CArchive::operator<<(float f) {
  static_assert(sizeof(float) == 4);
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return *this << static_cast<DWORD>(bits);
}

CArchive& CArchive::operator<<(double d) {
  static_assert(sizeof(double) == 8);
  uint64_t bits;
  std::memcpy(&bits, &d, 8);
  return *this << static_cast<ULONGLONG>(bits);
}

CArchive& CArchive::operator<<(const CString& s) {
  WriteString(s.str().data(), s.str().size());
  return *this;
}

// A null pointer is stored like an empty string, as a single zero byte.
CArchive& CArchive::operator<<(LPCSTR psz) {
  WriteString(psz ? psz : "", psz ? std::strlen(psz) : 0);
  return *this;
}

// The prefix grows with the length: 254 is stored as FE, 255 as FF FF 00, and 65,534 as FF FF FF
// FE FF 00 00. That last length needs the long form because the WORD 0xFFFE is taken as the
// wide-string marker.
void CArchive::WriteString(LPCSTR pch, size_t nLength) {
  CheckStoring();
  if (nLength > 0xFFFFFFFFu) AfxThrowArchiveException(CArchiveException::genericException);
  if (nLength < 255) {
    *this << static_cast<BYTE>(nLength);
  } else if (nLength < 0xFFFE) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(nLength);
  } else {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(nLength);
  }
  Write(pch, static_cast<UINT>(nLength));
}

CArchive& CArchive::operator>>(BYTE& b) {
  ReadExact(&b, 1);
  return *this;
}

CArchive& CArchive::operator>>(char& ch) { return ReadBits<BYTE>(*this, ch); }
CArchive& CArchive::operator>>(WORD& w) { return ReadUnsigned(*this, w); }
CArchive& CArchive::operator>>(SHORT& w) { return ReadBits<WORD>(*this, w); }
CArchive& CArchive::operator>>(DWORD& dw) { return ReadUnsigned(*this, dw); }
CArchive& CArchive::operator>>(LONG& l) { return ReadBits<DWORD>(*this, l); }
CArchive& CArchive::operator>>(ULONGLONG& q) { return ReadUnsigned(*this, q); }
CArchive& CArchive::operator>>(LONGLONG& q) { return ReadBits<ULONGLONG>(*this, q); }
CArchive& CArchive::operator>>(float& f) { return ReadBits<DWORD>(*this, f); }
CArchive& CArchive::operator>>(double& d) { return ReadBits<ULONGLONG>(*this, d); }

CArchive& CArchive::operator>>(CString& s) {
  ReadString(s);
  return *this;
}

// The marker is followed by a second prefix, read by one recursive call that no longer accepts a
// marker, so a repeated one raises badIndex. For example, FF FE FF 03 sets wide and returns 3,
// which then counts 16-bit units, not bytes.
UINT CArchive::ReadLengthPrefix(bool allowWide, bool* wide) {
  BYTE b;
  *this >> b;
  if (b < 0xFF) return b;
  WORD w;
  *this >> w;
  if (w == 0xFFFE && allowWide) {
    *wide = true;
    return ReadLengthPrefix(false, wide);
  }
  if (w < 0xFFFE) return w;
  if (w == 0xFFFE) AfxThrowArchiveException(CArchiveException::badIndex);
  DWORD dw;
  *this >> dw;
  return dw;
}

// The text is gathered in a local string and assigned at the end, so a read that fails leaves s
// unchanged.
void CArchive::ReadString(CString& s) {
  CheckLoading();
  bool wide = false;
  UINT n = ReadLengthPrefix(true, &wide);
  if (n > 0x7FFFFFFF) AfxThrowMemoryException();  // beyond what a CString can hold
  try {
    if (!wide) {
      std::string bytes;
      for (UINT done = 0; done < n;) {
        UINT part = n - done < kReadChunk ? n - done : kReadChunk;
        bytes.resize(done + part);
        ReadExact(bytes.data() + done, part);
        done += part;
      }
      s = CString(bytes.data(), static_cast<int>(bytes.size()));
      return;
    }
    // 16-bit characters: UTF-16 little-endian, converted to UTF-8; a lone surrogate becomes
    // U+FFFD.
    std::string out;
    // A high surrogate waiting for its partner. It is declared outside the chunk loop so that a
    // pair split between two chunks is still joined.
    uint32_t pendingHigh = 0;
    BYTE buf[kReadChunk];
    for (UINT done = 0; done < n;) {
      // Each unit takes two bytes, so a full buffer holds 32,768 of them.
      UINT units = n - done < kReadChunk / 2 ? n - done : kReadChunk / 2;
      ReadExact(buf, units * 2);
      for (UINT i = 0; i < units; ++i) {
        uint32_t u = static_cast<uint32_t>(GetLE(buf + 2 * i, 2));
        if (u >= 0xD800 && u < 0xDC00) {
          if (pendingHigh) AppendUtf8(out, 0xFFFD);
          pendingHigh = u;
          continue;
        }
        if (u >= 0xDC00 && u < 0xE000) {
          if (pendingHigh) {
            // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
            pendingHigh = 0;
          } else {
            AppendUtf8(out, 0xFFFD);
          }
          continue;
        }
        if (pendingHigh) {
          AppendUtf8(out, 0xFFFD);
          pendingHigh = 0;
        }
        AppendUtf8(out, u);
      }
      done += units;
    }
    if (pendingHigh) AppendUtf8(out, 0xFFFD);
    // Checked again because one unit can become three UTF-8 bytes, so the result may outgrow a
    // count that passed above.
    if (out.size() > 0x7FFFFFFF) AfxThrowMemoryException();
    s = CString(out.data(), static_cast<int>(out.size()));
  } catch (const std::bad_alloc&) {
    // Only the standard library's allocation failures are translated; archive exceptions pass
    // through unchanged.
    AfxThrowMemoryException();
  } catch (const std::length_error&) {
    AfxThrowMemoryException();
  }
}
