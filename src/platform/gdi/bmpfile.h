// Packed device-independent bitmaps (header, colour table, bits) as bytes, and the BMP file
// that carries one behind a 14-byte BITMAPFILEHEADER.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zu::gdi {

// What a packed DIB's header says, with every derived size checked against the bytes.
struct DibLayout {
  int32_t width = 0;
  int32_t height = 0;      // as stored: positive = rows bottom-up
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t headerBytes = 0;   // 40 (info header) or 12 (core header)
  uint32_t colors = 0;        // colour-table entries
  uint32_t paletteBytes = 0;  // 4 per entry, 3 for a core header
  uint32_t stride = 0;        // bytes per row, a multiple of four
  uint32_t imageBytes = 0;    // as the header says, else computed
  bool core() const { return headerBytes == 12; }
  std::size_t total() const { return std::size_t(headerBytes) + paletteBytes + imageBytes; }
  int32_t rows() const { return height < 0 ? -height : height; }
};

// Colour-table entries of a header: colours-used when set, else 2/16/256 for 1/4/8 bits.
uint32_t DibColorCount(uint32_t headerBytes, uint16_t bitCount, uint32_t clrUsed);

// Reads the layout of a packed DIB of size bytes; false for an unknown header, a size that
// does not hold header, colour table and bits, or dimensions out of range.
bool ReadDibLayout(const uint8_t* dib, std::size_t size, DibLayout* out);

// One pixel of row y (0 = top row of the picture) as 0x00RRGGBB, for uncompressed DIBs of
// 1, 4, 8, 16 (5-5-5), 24 or 32 bits.
uint32_t DibPixel(const uint8_t* dib, const DibLayout& l, int32_t x, int32_t y);

// The 14-byte file header for a packed DIB of the given layout.
std::vector<uint8_t> BmpFileHeader(const DibLayout& l);

// Writes a BMP file: file header, then the packed DIB's header, colour table and bits.
// Every write is checked; a failed write leaves no file.
bool WriteBmpFile(const char* path, const uint8_t* dib, std::size_t size);

// Encodes a packed DIB as a baseline JPEG file (quality 75) with one comment marker, in
// grey when every colour-table entry is grey, else in colour. Writes checked; the file is
// removed on failure.
bool WriteJpegFile(const char* path, const uint8_t* dib, std::size_t size);

// The text of the JPEG comment marker.
extern const char kJpegComment[];

}  // namespace zu::gdi
