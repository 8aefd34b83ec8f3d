// BMP and JPEG files from packed DIBs, checked by ImageMagick and libjpeg's djpeg.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "files_tools.h"
#include "platform/gdi/bmpfile.h"
#include "platform/gdi/conv_jpg.h"
#include "platform/gdi/wmf_format.h"

namespace {

using zu::gdi::DibLayout;
using zu::test::RunTool;
using zu::test::TmpPath;

// A packed DIB of w × h at the given depth; pixel (x, y) (y from the top) has colour
// fn(x, y) as 0xRRGGBB, through a grey or colour table for the palette depths.
std::vector<uint8_t> MakeDib(int w, int h, int bpp, uint32_t (*fn)(int, int), bool greyTable = false) {
  // Depths up to 8 bits carry a full table of four-byte entries; deeper ones have none.
  const uint32_t colors = bpp <= 8 ? (1u << bpp) : 0;
  // Rows are padded to a multiple of four bytes: 33 pixels at 1 bit round up to 64 bits, 8 bytes.
  const uint32_t stride = ((uint32_t(w) * bpp + 31) / 32) * 4;
  // The zero fill matters: header fields not set below, such as compression and colours used, must
  // read 0, and so must the row padding.
  std::vector<uint8_t> dib(40 + 4 * colors + stride * h, 0);
  // The value is copied in the host's byte order, which matches the DIB's fields on a
  // little-endian machine.
  auto put32 = [&](std::size_t at, uint32_t v) { std::memcpy(&dib[at], &v, 4); };
  put32(0, 40);
  put32(4, uint32_t(w));
  put32(8, uint32_t(h));
  dib[12] = 1;
  dib[14] = static_cast<uint8_t>(bpp);
  for (uint32_t i = 0; i < colors; ++i) {
    // Entries spread evenly over 0 to 255: a 1-bit table gets 0 and 255, and in an 8-bit table
    // entry i is simply i.
    const uint8_t v = static_cast<uint8_t>(i * 255 / (colors - 1));
    dib[40 + 4 * i] = v;                                   // blue
    dib[40 + 4 * i + 1] = greyTable ? v : uint8_t(255 - v);  // green
    dib[40 + 4 * i + 2] = v;                               // red
  }
  uint8_t* bits = dib.data() + 40 + 4 * colors;
  for (int y = 0; y < h; ++y) {
    // The height is positive, so rows are stored bottom-up: y = 0 goes into the last row of the
    // bits.
    uint8_t* row = bits + std::size_t(h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      const uint32_t c = fn(x, y);
      // At 1 and 8 bits the low bit or byte of fn's result is a table index, not a colour. Only
      // the four depths listed here draw anything; another depth would leave the bits zero.
      switch (bpp) {
        // The leftmost pixel sits in the highest bit of its byte.
        case 1: if (c & 1) row[x / 8] |= uint8_t(0x80 >> (x % 8)); break;
        case 8: row[x] = static_cast<uint8_t>(c); break;
        // Colours are stored blue first, so the low byte of 0xRRGGBB leads.
        case 24: row[3 * x] = uint8_t(c); row[3 * x + 1] = uint8_t(c >> 8); row[3 * x + 2] = uint8_t(c >> 16); break;
        case 32: row[4 * x] = uint8_t(c); row[4 * x + 1] = uint8_t(c >> 8); row[4 * x + 2] = uint8_t(c >> 16); break;
      }
    }
  }
  return dib;
}

// Nothing is masked, so x and y must stay below 128 or a channel spills into the next. At 8 bits
// only the constant 0x40 is left, a single index for the whole picture.
uint32_t Gradient(int x, int y) { return (uint32_t(x * 2) << 16) | (uint32_t(y * 2) << 8) | 0x40; }
// Squares of 4 × 4 pixels; 0xFF has its low bit set, so the pattern also works as a 1-bit index.
uint32_t Checker(int x, int y) { return ((x / 4 + y / 4) & 1) ? 0xFF : 0x00; }

TEST(FilesDib, LayoutSizesFollowTheRowStride) {
  struct Case {
    int w, h, bpp;
    uint32_t palette, image, bmpFile;
  } cases[] = {
      {100, 100, 24, 0, 30000, 30054},
      {100, 100, 32, 0, 40000, 40054},
      {33, 2, 1, 8, 16, 14 + 40 + 8 + 16},
      {3, 3, 24, 0, 36, 14 + 40 + 36},
      {5, 1, 8, 1024, 8, 14 + 40 + 1024 + 8},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> dib = MakeDib(c.w, c.h, c.bpp, Checker);
    DibLayout l;
    ASSERT_TRUE(zu::gdi::ReadDibLayout(dib.data(), dib.size(), &l)) << c.w << "x" << c.bpp;
    EXPECT_EQ(l.paletteBytes, c.palette);
    EXPECT_EQ(l.imageBytes, c.image);
    const std::vector<uint8_t> fh = zu::gdi::BmpFileHeader(l);
    ASSERT_EQ(fh.size(), 14u);
    EXPECT_EQ(fh[0], 'B');
    EXPECT_EQ(fh[1], 'M');
    EXPECT_EQ(zu::gdi::wmf::Dword(fh.data() + 2), c.bmpFile);
    // The dword at offset 10 says where the pixels start, past both headers and the table; the one
    // at 2 is the size of the whole file.
    EXPECT_EQ(zu::gdi::wmf::Dword(fh.data() + 10), 14 + 40 + c.palette);
  }
}

TEST(FilesDib, BadHeadersAreRefused) {
  const std::vector<uint8_t> good = MakeDib(8, 8, 24, Gradient);
  // Each case overwrites one header field of a valid DIB, at being its byte offset, so a refusal
  // can only come from that field.
  struct Case {
    const char* what;
    std::size_t at;
    uint32_t value;
  } cases[] = {
      {"header size", 0, 20}, {"zero width", 4, 0},     {"negative width", 4, 0xFFFFFFF0},
      {"zero height", 8, 0},           {"huge height", 8, 1u << 30}, {"bit count 7", 14, 7},
      {"compressed", 16, 1},           {"too many colours", 32, 257},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> dib = good;
    // The bit count is a 16-bit field, the others are 32 bits wide.
    std::memcpy(&dib[c.at], &c.value, c.at == 14 ? 2 : 4);
    EXPECT_FALSE(zu::gdi::ReadDibLayout(dib.data(), dib.size(), nullptr)) << c.what;
  }
  // Bits cut short.
  EXPECT_FALSE(zu::gdi::ReadDibLayout(good.data(), good.size() - 1, nullptr));
  // Eleven bytes end inside the header, before the height is complete.
  EXPECT_FALSE(zu::gdi::ReadDibLayout(good.data(), 11, nullptr));
  // Top-down rows are read as such.
  std::vector<uint8_t> topDown = good;
  const int32_t minus8 = -8;
  std::memcpy(&topDown[8], &minus8, 4);
  DibLayout l;
  ASSERT_TRUE(zu::gdi::ReadDibLayout(topDown.data(), topDown.size(), &l));
  // Only the sign of the height changed, not the bits. The first stored row, picture row 7 when
  // read bottom-up, now counts as row 0.
  EXPECT_EQ(zu::gdi::DibPixel(topDown.data(), l, 3, 0), Gradient(3, 7));
}

TEST(FilesBmp, IdentifyReadsSizeAndDepth) {
  ZU_REQUIRE_TOOL("identify");
  struct Case {
    int w, h, bpp;
    const char* depth;  // ImageMagick's channel depth; BMP3 is its name for the 40-byte header
  } cases[] = {{100, 60, 24, "8"}, {64, 32, 32, "8"}, {40, 20, 8, "8"}, {33, 9, 1, "1"}};
  for (const Case& c : cases) {
    // Gradient's lowest bit is always 0, so at 1 bit it would give a blank picture; Checker uses
    // both indices.
    const std::vector<uint8_t> dib = MakeDib(c.w, c.h, c.bpp, c.bpp == 1 ? Checker : Gradient);
    const std::string path = TmpPath("files_" + std::to_string(c.bpp) + ".bmp");
    ASSERT_TRUE(zu::gdi::WriteBmpFile(path.c_str(), dib.data(), dib.size()));
    int status = 0;
    const std::string out = RunTool("identify -format '%m %w %h %z' '" + path + "'", &status);
    EXPECT_EQ(status, 0) << zu::test::ToolFailure("identify");
    EXPECT_EQ(out, "BMP3 " + std::to_string(c.w) + " " + std::to_string(c.h) + " " + c.depth) << c.bpp;
    // The file is the 14-byte file header followed by the packed DIB at its full length.
    EXPECT_EQ(zu::test::ReadAll(path).size(), 14 + dib.size());
  }
}

TEST(FilesBmp, PixelsSurviveTheRoundTrip) {
  ZU_REQUIRE_TOOL("convert");
  const std::vector<uint8_t> dib = MakeDib(16, 8, 24, Gradient);
  const std::string path = TmpPath("files_pixels.bmp");
  ASSERT_TRUE(zu::gdi::WriteBmpFile(path.c_str(), dib.data(), dib.size()));
  // Top-left and bottom-right pixels as ImageMagick reads them.
  const std::string out =
      RunTool("convert '" + path + "' -format '%[hex:u.p{0,0}] %[hex:u.p{15,7}]' info:");
  char expect[32];
  // The corners are 000040 and 1E0E40, which would show up flipped rows as well as red and blue
  // exchanged.
  std::snprintf(expect, sizeof expect, "%06X %06X", Gradient(0, 0), Gradient(15, 7));
  EXPECT_EQ(out, expect) << zu::test::LastToolError();
}

TEST(FilesBmp, FailedWritesAreReported) {
  const std::vector<uint8_t> dib = MakeDib(100, 100, 24, Gradient);
  EXPECT_FALSE(zu::gdi::WriteBmpFile("/nonexistent-dir/a.bmp", dib.data(), dib.size()));
  EXPECT_FALSE(zu::gdi::WriteBmpFile(nullptr, dib.data(), dib.size()));
  EXPECT_FALSE(zu::gdi::WriteBmpFile(TmpPath("files_bad.bmp").c_str(), dib.data(), 20));
  struct stat st{};
  // A DIB cut to 20 bytes, less than its header, must not leave a file behind.
  EXPECT_NE(::stat(TmpPath("files_bad.bmp").c_str(), &st), 0);
  // A device that is always full: the short write is caught.
  struct stat full{};
  // On Linux this device opens normally but fails every write with "no space left"; where it does
  // not exist the check is skipped.
  if (::stat("/dev/full", &full) == 0) {
    EXPECT_FALSE(zu::gdi::WriteBmpFile("/dev/full", dib.data(), dib.size()));
  }
}

// The bytes are copied into a movable block, which has to be locked to get a pointer. The caller
// frees the handle with GlobalFree.
HGLOBAL ToBlock(const std::vector<uint8_t>& bytes) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size());
  void* p = GlobalLock(h);
  std::memcpy(p, bytes.data(), bytes.size());
  GlobalUnlock(h);
  return h;
}

// The markers of a JPEG stream up to the start of scan: (marker, payload) pairs.
std::vector<std::pair<int, std::string>> Markers(const std::vector<unsigned char>& j) {
  std::vector<std::pair<int, std::string>> out;
  // The first two bytes are the start-of-image marker, which has no length field.
  std::size_t i = 2;
  while (i + 4 <= j.size() && j[i] == 0xFF) {
    const int marker = j[i + 1];
    // The length is big-endian and counts its own two bytes but not the marker, so the payload
    // runs from i + 4 to i + 2 + len. A length under 2 would put the end before the start.
    const std::size_t len = (std::size_t(j[i + 2]) << 8) | j[i + 3];
    if (len < 2 || i + 2 + len > j.size()) break;
    out.emplace_back(marker, std::string(j.begin() + i + 4, j.begin() + i + 2 + len));
    // Compressed data follows the scan header, and it is not laid out in segments.
    if (marker == 0xDA) break;
    i += 2 + len;
  }
  return out;
}

TEST(FilesJpeg, BaselineColourWithOneComment) {
  ZU_REQUIRE_TOOL("djpeg");
  const std::vector<uint8_t> dib = MakeDib(120, 80, 24, Gradient);
  HGLOBAL block = ToBlock(dib);
  const std::string path = TmpPath("files_colour.jpg");
  ASSERT_NE(DibToJpegFile(path.c_str(), block), 0);
  GlobalFree(block);

  const std::vector<unsigned char> j = zu::test::ReadAll(path);
  ASSERT_GE(j.size(), 4u);
  EXPECT_EQ(j[0], 0xFF);
  EXPECT_EQ(j[1], 0xD8);
  int comments = 0, sof0 = 0, otherSof = 0;
  for (const auto& [marker, payload] : Markers(j)) {
    if (marker == 0xFE) {
      ++comments;
      EXPECT_EQ(payload, zu::gdi::kJpegComment);
    }
    if (marker == 0xC0) {
      ++sof0;
      ASSERT_GE(payload.size(), 6u);
      // In a frame header the component count follows one byte of precision and two each of height
      // and width, hence index 5.
      EXPECT_EQ((unsigned char)payload[5], 3);  // components
    } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
      // C4 and CC lie in the same range but hold Huffman tables and arithmetic coding conditions,
      // not frame headers.
      ++otherSof;
    }
  }
  EXPECT_EQ(comments, 1);
  EXPECT_EQ(sof0, 1);
  EXPECT_EQ(otherSof, 0);

  int status = 0;
  // The first command yields "P6" without a newline and the second the size line, which join as
  // "P6120 80".
  const std::string ppm = RunTool("djpeg -pnm '" + path + "' | head -c 2; djpeg -pnm '" + path + "' | sed -n 2p", &status);
  EXPECT_EQ(ppm, "P6120 80\n") << zu::test::ToolFailure("djpeg");
  if (zu::test::HaveTool("rdjpgcom")) {
    EXPECT_EQ(RunTool("rdjpgcom '" + path + "'"), std::string(zu::gdi::kJpegComment) + "\n") << zu::test::LastToolError();
  }
  if (zu::test::HaveTool("identify")) {
    EXPECT_EQ(RunTool("identify -format '%m %w %h %[colorspace] %Q' '" + path + "'"), "JPEG 120 80 sRGB 75") << zu::test::LastToolError();
    // The comment as libjpeg's reader sees it.
    EXPECT_EQ(RunTool("identify -format '%c' '" + path + "'"), zu::gdi::kJpegComment) << zu::test::LastToolError();
  }
}

TEST(FilesJpeg, GreyTableGivesAGreyImage) {
  ZU_REQUIRE_TOOL("identify");
  // With the grey table each index is its own grey level, here 0 to 126. The file should then hold
  // a grey image and not three equal channels.
  const std::vector<uint8_t> dib = MakeDib(64, 64, 8, [](int x, int y) { return uint32_t(x + y); }, true);
  HGLOBAL block = ToBlock(dib);
  const std::string path = TmpPath("files_grey.jpg");
  ASSERT_NE(DibToJpegFile(path.c_str(), block), 0);
  GlobalFree(block);
  EXPECT_EQ(RunTool("identify -format '%m %w %h %[colorspace]' '" + path + "'"), "JPEG 64 64 Gray") << zu::test::LastToolError();
}

TEST(FilesJpeg, BadInputAnswersZeroAndLeavesNoFile) {
  const std::vector<uint8_t> dib = MakeDib(32, 32, 24, Gradient);
  HGLOBAL good = ToBlock(dib);
  // The header survives whole, but only 60 of the 3072 bytes of pixels do.
  std::vector<uint8_t> cut(dib.begin(), dib.begin() + 100);
  HGLOBAL shortBlock = ToBlock(cut);
  const std::string path = TmpPath("files_none.jpg");
  EXPECT_EQ(DibToJpegFile(nullptr, good), 0);
  EXPECT_EQ(DibToJpegFile("", good), 0);
  EXPECT_EQ(DibToJpegFile(path.c_str(), 0), 0);
  EXPECT_EQ(DibToJpegFile(path.c_str(), 0x12345678), 0);  // not a block
  EXPECT_EQ(DibToJpegFile(path.c_str(), shortBlock), 0);
  struct stat st{};
  // The zero handle, the invalid handle and the cut block were all tried with this path, and none
  // may leave a file there.
  EXPECT_NE(::stat(path.c_str(), &st), 0);
  // The DIB is good this time, so the failure comes from the destination.
  EXPECT_EQ(DibToJpegFile("/nonexistent-dir/x.jpg", good), 0);
  struct stat full{};
  if (::stat("/dev/full", &full) == 0) { EXPECT_EQ(DibToJpegFile("/dev/full", good), 0); }
  // The conversion does not take over the block: the same handle served several calls and is still
  // freed here.
  GlobalFree(good);
  GlobalFree(shortBlock);
}

}  // namespace
