/*
 * Reads the header of a packed bitmap in memory, fetches single pixels from it and writes it out
 * as a BMP file. ReadDibLayout turns the raw header into a DibLayout whose sizes are checked
 * against the buffer. DibPixel, BmpFileHeader and WriteBmpFile then take their offsets from that
 * struct without checking them again, so a layout must come from a successful ReadDibLayout on the
 * same bytes.
 */
#include "platform/gdi/bmpfile.h"

#include "platform/gdi/metafile_file.h"
#include "platform/gdi/wmf_format.h"

namespace zu::gdi {

using wmf::Dword;
using wmf::PutDword;
using wmf::PutWord;
using wmf::Word;

uint32_t DibColorCount(uint32_t headerBytes, uint16_t bitCount, uint32_t clrUsed) {
  // A 12-byte header has no colours-used field, so its table size follows from the bit depth
  // alone.
  if (headerBytes != 12 && clrUsed != 0) return clrUsed;
  switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

bool ReadDibLayout(const uint8_t* dib, std::size_t size, DibLayout* out) {
  if (!dib || size < 12) return false;
  DibLayout l;
  l.headerBytes = Dword(dib);
  uint32_t clrUsed = 0;
  if (l.headerBytes == 12) {
    l.width = Word(dib + 4);
    l.height = static_cast<int16_t>(Word(dib + 6));
    if (Word(dib + 8) != 1) return false;
    l.bitCount = Word(dib + 10);
  } else if (l.headerBytes >= 40 && l.headerBytes <= 124) {
    if (size < l.headerBytes) return false;
    l.width = static_cast<int32_t>(Dword(dib + 4));
    l.height = static_cast<int32_t>(Dword(dib + 8));
    if (Word(dib + 12) != 1) return false;
    l.bitCount = Word(dib + 14);
    l.compression = Dword(dib + 16);
    l.imageBytes = Dword(dib + 20);
    clrUsed = Dword(dib + 32);
  } else {
    return false;
  }
  switch (l.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  // Uncompressed RGB only (BI_BITFIELDS at 16/32 bits keeps its masks after the header).
  if (l.compression != 0) return false;
  // INT32_MIN is refused before rows() is called, because its negation does not fit in 32 bits.
  if (l.width <= 0 || l.height == 0 || l.height == INT32_MIN) return false;
  if (l.width > 65535 || l.rows() > 65535) return false;
  if (clrUsed > 256) return false;
  l.colors = DibColorCount(l.headerBytes, l.bitCount, clrUsed);
  l.paletteBytes = l.colors * (l.core() ? 3 : 4);
  // Rows are padded to 32 bits: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8 words, so
  // 32 bytes.
  const uint64_t stride = ((uint64_t(l.width) * l.bitCount + 31) / 32) * 4;
  l.stride = static_cast<uint32_t>(stride);
  const uint64_t needed = stride * uint64_t(l.rows());
  if (needed > 0x7FFFFFFF) return false;
  // A larger size from the header is kept, but one too small is raised, so total() covers each row
  // that DibPixel may read.
  if (l.imageBytes == 0 || l.imageBytes < needed) l.imageBytes = static_cast<uint32_t>(needed);
  if (l.total() > size) return false;
  if (out) *out = l;
  return true;
}

uint32_t DibPixel(const uint8_t* dib, const DibLayout& l, int32_t x, int32_t y) {
  // In a bottom-up bitmap of 10 rows, picture row 0 is stored row 9.
  const int32_t storedRow = l.height > 0 ? l.rows() - 1 - y : y;
  const uint8_t* row = dib + l.headerBytes + l.paletteBytes + std::size_t(storedRow) * l.stride;
  auto palette = [&](uint32_t i) -> uint32_t {
    if (i >= l.colors) return 0;
    const uint8_t* e = dib + l.headerBytes + i * (l.core() ? 3 : 4);
    return (uint32_t(e[2]) << 16) | (uint32_t(e[1]) << 8) | e[0];
  };
  switch (l.bitCount) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
    case 1: return palette((row[x / 8] >> (7 - x % 8)) & 1);
    case 4: return palette((row[x / 2] >> (x % 2 ? 0 : 4)) & 15);
    case 8: return palette(row[x]);
    case 16: {
      const uint16_t v = Word(row + 2 * x);
      // Repeating the top bits at the bottom makes 31 become 248 | 7 = 255, so full intensity
      // stays full.
      auto expand = [](uint32_t c) { return (c << 3) | (c >> 2); };
      return (expand((v >> 10) & 31) << 16) | (expand((v >> 5) & 31) << 8) | expand(v & 31);
    }
    case 24: {
      const uint8_t* p = row + 3 * x;
      return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    default: {
      const uint8_t* p = row + 4 * x;
      return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
  }
}

std::vector<uint8_t> BmpFileHeader(const DibLayout& l) {
  std::vector<uint8_t> h;
  h.reserve(14);
  PutWord(h, 0x4D42);  // "BM"
  PutDword(h, static_cast<uint32_t>(14 + l.total()));
  PutWord(h, 0);
  PutWord(h, 0);
  PutDword(h, 14 + l.headerBytes + l.paletteBytes);
  return h;
}

bool WriteBmpFile(const char* path, const uint8_t* dib, std::size_t size) {
  DibLayout l;
  if (!path || !ReadDibLayout(dib, size, &l)) return false;
  CheckedFile f(path);
  if (!f.ok()) return false;
  const std::vector<uint8_t> head = BmpFileHeader(l);
  f.Write(head.data(), head.size());
  // Writes total() bytes and not size, since the buffer may be longer than the bitmap.
  f.Write(dib, l.total());
  return f.Commit();
}

}  // namespace zu::gdi
