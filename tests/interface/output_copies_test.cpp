// The copies of a chart's image: the size and aspect rules with their debug messages, the
// placeable metafile file, BMP and JPEG files, the clipboard formats and the OLE object, and
// the failures that must leave nothing behind.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "interface/image_fixture.h"
#include "interface/registry.h"

namespace {

using zu::test::Chart;
using zu::test::TempPath;

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened yields an empty vector, not an error, so tests check the size
// before they index into the result.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// stat also succeeds for a directory, which lets the missing-directory test ask about the
// directory itself.
bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// Reads little-endian without a bounds check: the caller must know that at + 1 lies inside the
// buffer.
uint16_t Word(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
// Low word first: the bytes D7 CD C6 9A give the words 0xCDD7 and 0x9AC6, hence 0x9AC6CDD7.
uint32_t Dword(const Bytes& b, size_t at) { return Word(b, at) | (static_cast<uint32_t>(Word(b, at + 2)) << 16); }

// Debug output switched on and collected.
struct DebugLog {
  // The callback goes in before the property is switched on, so no text is lost in between. It
  // keeps a pointer to this object, which therefore must not be moved or copied while it lives.
  explicit DebugLog(int32_t h) : h(h) {
    HostSetDebugCallback(&DebugLog::Sink, this);
    ZUnset(h, ZUP_nDEBUGOUTPUT, 1);
  }
  // Needs the chart's handle to be still valid, so a DebugLog is declared after its Chart and is
  // destroyed before it.
  ~DebugLog() {
    ZUnset(h, ZUP_nDEBUGOUTPUT, 0);
    HostSetDebugCallback(nullptr, nullptr);
  }
  int32_t h;
  // Messages are run together without a separator. Has therefore searches everything said since
  // construction, not just the last message.
  static void Sink(const char* text, void* user) { static_cast<DebugLog*>(user)->text += text; }
  bool Has(const char* s) const { return text.find(s) != std::string::npos; }
  std::string text;
};

// Message boxes seen while it lives, answered with Cancel.
struct MessageBoxes {
  MessageBoxes() { HostSetModalHook(&MessageBoxes::Hook, this); }
  ~MessageBoxes() { HostSetModalHook(nullptr, nullptr); }
  // Runs while the box is up. Caption and text must be read before HostEndModal closes it, and
  // other kinds of modal window are left unanswered. 0xFFFF is the control id of a message box's
  // text. Each box is stored as "caption|text".
  static void Hook(HWND modal, UINT kind, void* user) {
    auto* self = static_cast<MessageBoxes*>(user);
    if (kind != HOST_MODAL_MESSAGEBOX) return;
    char caption[64] = {}, text[512] = {};
    GetWindowText(modal, caption, sizeof caption);
    GetWindowText(GetDlgItem(modal, 0xFFFF), text, sizeof text);
    self->seen.push_back(std::string(caption) + "|" + text);
    HostEndModal(modal, IDCANCEL);
  }
  std::vector<std::string> seen;
};

// One row of a size table. The message is null for sizes that pass, and the tests use that to
// choose which check to make.
struct SizeRule {
  const char* what;
  int cx, cy;
  bool passes;
  const char* message;  // the debug text of a refusal
};

TEST(ExportSizes, BitmapRulesRefuseWithTheirMessages) {
  const SizeRule rules[] = {
      {"largest", 2000, 2000, true, nullptr},
      {"smallest", 32, 32, true, nullptr},
      {"one too wide", 2001, 2000, false, "Invalid export bitmap dimensions."},
      {"one too small", 31, 100, false, "Invalid export bitmap dimensions."},
      {"negative", -100, 100, false, "Invalid export bitmap dimensions."},
      {"ratio 0.3322 is below 0.333", 100, 301, false, "Illegal export aspect ratio."},
      {"ratio one to three passes", 100, 300, true, nullptr},
      {"ratio above ten", 1000, 99, false, "Illegal export aspect ratio."},
      {"ratio ten passes", 1000, 100, true, nullptr},
  };
  Chart c(ZUOT_GRAPH);
  for (const SizeRule& r : rules) {
    // A fresh log for each row, so that a message from an earlier row cannot satisfy this one.
    DebugLog log(c.h);
    SIZE size{r.cx, r.cy};
    const std::string path = TempPath("rule.bmp");
    // A file left by an earlier run would make a refused copy look as if it had written one.
    std::remove(path.c_str());
    EXPECT_EQ(ZUcopybitmaptofile(c.h, &size, path.c_str()), r.passes ? 1 : 0) << r.what;
    EXPECT_EQ(Exists(path), r.passes) << r.what;
    if (r.message) { EXPECT_TRUE(log.Has(r.message)) << r.what << ": " << log.text; }
    else { EXPECT_FALSE(log.Has("export")) << r.what << ": " << log.text; }
    std::remove(path.c_str());
  }
}

// Sizes are in hundredths of a millimetre, so 2540 is one inch. Unlike bitmaps, there is no
// smallest or largest side for the clipboard: 1 by 1 and 2147483647 by 2147483647 both pass. The
// negative row has a ratio of 1, so the ratio rule alone would let it through.
TEST(ExportSizes, MetafileRulesRefuseWithTheirMessages) {
  const SizeRule rules[] = {
      {"zero width", 0, 1000, false, "Illegal export dimension."},
      {"zero height", 1000, 0, false, "Illegal export dimension."},
      {"negative", -2540, -2540, false, "Illegal export dimension."},
      {"ratio 332 to 1000", 332, 1000, false, "Illegal export aspect ratio."},
      {"ratio 1 to 3", 1000, 3000, true, nullptr},
      {"tiny but square", 1, 1, true, nullptr},
      {"huge but square", 2147483647, 2147483647, true, nullptr},
  };
  Chart c(ZUOT_PIECHART);
  for (const SizeRule& r : rules) {
    DebugLog log(c.h);
    SIZE size{r.cx, r.cy};
    EXPECT_EQ(ZUcopymetatoclipboard(c.h, &size), r.passes ? 1 : 0) << r.what;
    if (r.message) { EXPECT_TRUE(log.Has(r.message)) << r.what << ": " << log.text; }
  }
}

// The handle is valid, and 100 by 100 satisfies both the bitmap and the metafile rules, so each 0
// can be put down to the null pointer.
TEST(ExportSizes, NullSizeOrFileNameCopiesNothing) {
  Chart c(ZUOT_SGRAPH);
  DebugLog log(c.h);
  SIZE size{100, 100};
  EXPECT_EQ(ZUcopymetatofile(c.h, nullptr, "x.wmf"), 0);
  EXPECT_EQ(ZUcopybitmaptoclipboard(c.h, nullptr), 0);
  EXPECT_EQ(ZUcopybitmaptofile(c.h, &size, nullptr), 0);
  // Checked before the last two calls, so the message cannot have come from them.
  EXPECT_TRUE(log.Has("Null pointer to lpszFilename."));
  EXPECT_EQ(ZUcopymetatofile(c.h, &size, nullptr), 0);
  EXPECT_EQ(ZUcopyjpegtofile(c.h, &size, nullptr), 0);
}

// Debug output was switched on through the valid chart, yet the message about a handle that
// belongs to no chart must reach the log too.
TEST(ExportSizes, UnknownHandleAnswersZeroWithItsMessage) {
  Chart c(ZUOT_GRAPH);
  DebugLog log(c.h);
  SIZE size{100, 100};
  EXPECT_EQ(ZUcopybitmaptoclipboard(31999, &size), 0);
  EXPECT_EQ(ZUgetmeta(31999), 0u);
  EXPECT_EQ(ZUresetimage(31999, 100, 100), 0);
  EXPECT_TRUE(log.Has("Invalid object handle."));
}

// The box is the size at 1000 units per inch, rounded down: 4000 * 1000 / 2540 = 1574.8 gives
// 1574. The checksum is the XOR of the ten header words before it. For the 4000 by 3000 unit box,
// 0xCDD7 ^ 0x9AC6 ^ 4000 ^ 3000 ^ 1000 = 0x50E1, the remaining words being zero.
struct PlaceableCase {
  int cx, cy;
  int right, bottom;
  uint16_t checksum;
};

TEST(PlaceableMetafile, HeaderBoxAndChecksumAsComputed) {
  const PlaceableCase cases[] = {
      {2540, 2540, 1000, 1000, 0x54F9},
      {4000, 3000, 1574, 1181, 0x5642},
      {10160, 7620, 4000, 3000, 0x50E1},
  };
  Chart c(ZUOT_GRAPH);
  for (const PlaceableCase& k : cases) {
    const std::string path = TempPath("placeable.wmf");
    SIZE size{k.cx, k.cy};
    ASSERT_EQ(ZUcopymetatofile(c.h, &size, path.c_str()), 1);
    const Bytes f = ReadFile(path);
    // 22 bytes of placeable header and 18 of metafile header; the fixed offsets below rely on
    // this.
    ASSERT_GT(f.size(), 22u + 18u);
    EXPECT_EQ(Dword(f, 0), 0x9AC6CDD7u);
    EXPECT_EQ(Word(f, 4), 0);
    EXPECT_EQ(Word(f, 6), 0);
    EXPECT_EQ(Word(f, 8), 0);
    EXPECT_EQ(Word(f, 10), k.right) << k.cx;
    EXPECT_EQ(Word(f, 12), k.bottom) << k.cy;
    EXPECT_EQ(Word(f, 14), 1000);
    EXPECT_EQ(Dword(f, 16), 0u);
    EXPECT_EQ(Word(f, 20), k.checksum) << k.cx;
    // The metafile follows: a memory metafile header whose size in words covers the rest.
    EXPECT_EQ(Word(f, 22), 1);
    // The header's own length in words: 9 * 2 = 18 bytes.
    EXPECT_EQ(Word(f, 24), 9);
    EXPECT_EQ(Word(f, 26), 0x0300);
    EXPECT_EQ(size_t{Dword(f, 28)} * 2, f.size() - 22);
    // The last record before META_EOF sets the window extents to the box (y first), after
    // all drawing: what a player that follows the placement rule set before playing.
    const size_t end = f.size() - 6;
    // META_EOF is three words long, so it fills the last 6 bytes of the file.
    EXPECT_EQ(Dword(f, end), 3u);
    // The record before it has five words, 10 bytes: a size of two words at end - 10, the function
    // 0x020C (META_SETWINDOWEXT) at end - 6, then y and x.
    EXPECT_EQ(Dword(f, end - 10), 5u);
    EXPECT_EQ(Word(f, end - 6), 0x020C);
    EXPECT_EQ(Word(f, end - 4), k.bottom);
    EXPECT_EQ(Word(f, end - 2), k.right);
    std::remove(path.c_str());
  }
}

// The clipboard accepts this size, but the placeable header holds its box in signed 16-bit
// numbers. 2147483647 / 2540 is about 845000 inches, more than 32767 even at one unit per inch, so
// no resolution can make it fit.
TEST(PlaceableMetafile, PictureBeyondEveryBoxIsRefused) {
  Chart c(ZUOT_GRAPH);
  DebugLog log(c.h);
  const std::string path = TempPath("huge.wmf");
  SIZE size{2147483647, 2147483647};
  EXPECT_EQ(ZUcopymetatofile(c.h, &size, path.c_str()), 0);
  EXPECT_TRUE(log.Has("Illegal export dimension."));
  EXPECT_FALSE(Exists(path));
}

// At 1000 units per inch the width would be 100000 * 1000 / 2540 = 39370, above the 32767 a box
// can hold. At 100 units it is 3937, and 3937 / 100 * 25.4 is again about 1000 mm.
TEST(PlaceableMetafile, PictureTooLargeForTheBoxKeepsItsSizeWithFewerUnits) {
  Chart c(ZUOT_GRAPH);
  const std::string path = TempPath("large.wmf");
  SIZE size{100000, 50000};  // 1 m by 0.5 m
  ASSERT_EQ(ZUcopymetatofile(c.h, &size, path.c_str()), 1);
  const Bytes f = ReadFile(path);
  ASSERT_GT(f.size(), 22u);
  // Read as signed, as a player reads it, so a box that overflowed would show up as a negative
  // number.
  const int16_t right = static_cast<int16_t>(Word(f, 10));
  const uint16_t upi = Word(f, 14);
  EXPECT_GT(right, 0);
  EXPECT_EQ(upi, 100);
  EXPECT_NEAR(right / static_cast<double>(upi) * 25.4, 1000.0, 1.0);  // millimetres
  std::remove(path.c_str());
}

// A row of 100 pixels takes 300 bytes, already a multiple of 4, so there is no padding: 14 + 40 +
// 100 * 300 = 30054.
TEST(BmpFile, TwentyFourBitsAtEveryTypeWithTheDocumentedSize) {
  for (int32_t type : zu::test::kAllTypes) {
    Chart c(type);
    const std::string path = TempPath("chart.bmp");
    SIZE size{100, 100};
    ASSERT_EQ(ZUcopybitmaptofile(c.h, &size, path.c_str()), 1) << type;
    const Bytes f = ReadFile(path);
    ASSERT_EQ(f.size(), 30054u) << type;
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(Dword(f, 2), 30054u);
    EXPECT_EQ(Dword(f, 10), 54u);
    EXPECT_EQ(Dword(f, 14), 40u);
    EXPECT_EQ(Dword(f, 18), 100u);
    EXPECT_EQ(Dword(f, 22), 100u);  // positive: rows bottom-up
    EXPECT_EQ(Word(f, 28), 24);
    EXPECT_EQ(Dword(f, 30), 0u);
    // The picture is a chart: white desk in a corner, title ink in the middle of the top.
    EXPECT_EQ(f[54], 0xFF);  // bottom-left pixel, blue byte
    size_t ink = 0;
    for (int y = 92; y < 100; ++y)  // top rows are stored last
      for (int x = 30; x < 70; ++x) {
        const size_t at = 54 + static_cast<size_t>(y) * 300 + x * 3;
        // A pixel counts as ink when all three channels are below 0xC0, which leaves out white and
        // light backgrounds. The area scanned is 8 rows of 40 pixels.
        ink += f[at] < 0xC0 && f[at + 1] < 0xC0 && f[at + 2] < 0xC0;
      }
    EXPECT_GT(ink, 5u) << type;
    // The rename keeps the ZUOT_GRAPH picture after the test; the remove that follows then finds
    // nothing at the old name.
    if (type == ZUOT_GRAPH) std::rename(path.c_str(), TempPath("chart_300.bmp").c_str());
    std::remove(path.c_str());
  }
}

TEST(JpegFile, BaselineColourWithOneComment) {
  Chart c(ZUOT_PGRAPH);
  const std::string path = TempPath("chart.jpg");
  SIZE size{320, 240};
  ASSERT_EQ(ZUcopyjpegtofile(c.h, &size, path.c_str()), 1);
  const Bytes f = ReadFile(path);
  ASSERT_GT(f.size(), 4u);
  EXPECT_EQ(f[0], 0xFF);
  EXPECT_EQ(f[1], 0xD8);
  EXPECT_EQ(f[f.size() - 2], 0xFF);
  EXPECT_EQ(f[f.size() - 1], 0xD9);
  int sof0 = 0, progressive = 0, comments = 0, components = 0, width = 0, height = 0;
  // Walks the segments from just after the two-byte start marker. Each has 0xFF, a marker byte and
  // a big-endian length that counts its own two bytes but not the marker, hence the step of 2 +
  // length.
  for (size_t i = 2; i + 4 < f.size();) {
    if (f[i] != 0xFF) break;
    const uint8_t marker = f[i + 1];
    const size_t length = (f[i + 2] << 8) | f[i + 3];
    // Baseline frame header: after the length comes one byte of precision at i + 4, then height,
    // width and the component count. A width of 320 is stored as 01 40.
    if (marker == 0xC0) {
      ++sof0;
      height = (f[i + 5] << 8) | f[i + 6];
      width = (f[i + 7] << 8) | f[i + 8];
      components = f[i + 9];
    }
    if (marker == 0xC2) ++progressive;
    if (marker == 0xFE) ++comments;
    if (marker == 0xDA) break;  // entropy-coded data follows
    i += 2 + length;
  }
  EXPECT_EQ(sof0, 1);
  EXPECT_EQ(progressive, 0);
  EXPECT_EQ(comments, 1);
  EXPECT_EQ(components, 3);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 240);
  std::remove(path.c_str());
}

// The parent directory does not exist, so opening the output must fail. Metafile and bitmap copies
// ask the user through a message box, while the JPEG copy fails silently.
TEST(FileFailures, MissingDirectoryAsksThenLeavesNothing) {
  Chart c(ZUOT_GRAPH);
  const std::string dir = TempPath("no-such-dir");
  SIZE pixels{100, 100}, metric{2540, 2540};
  struct Road {
    const char* what;
    int32_t (*copy)(int32_t, const SIZE*, const char*);
    const SIZE* size;
    bool asks;
  };
  const Road roads[] = {{"metafile", &ZUcopymetatofile, &metric, true},
                        {"bitmap", &ZUcopybitmaptofile, &pixels, true},
                        {"jpeg", &ZUcopyjpegtofile, &pixels, false}};
  for (const Road& r : roads) {
    // Made anew for each road, so the count of boxes belongs to that copy alone.
    MessageBoxes boxes;
    const std::string path = dir + "/out.file";
    EXPECT_EQ(r.copy(c.h, r.size, path.c_str()), 0) << r.what;
    EXPECT_FALSE(Exists(dir)) << r.what;
    if (r.asks) {
      // Exactly one box: after Cancel the copy must give up and not ask again.
      ASSERT_EQ(boxes.seen.size(), 1u) << r.what;
      // rfind with position 0 tests for a prefix, so the rest of the message is left open.
      EXPECT_EQ(boxes.seen[0].rfind("Error|Error attempting to open file.  Make sure", 0), 0u) << boxes.seen[0];
    } else {
      EXPECT_TRUE(boxes.seen.empty()) << r.what;
    }
  }
}

// The size must be judged before the file is opened for writing; otherwise a refused copy would
// already have emptied it.
TEST(FileFailures, RefusedCopyKeepsThePreviousFile) {
  Chart c(ZUOT_GRAPH);
  const std::string path = TempPath("keep.bmp");
  {
    // The inner block closes the stream, so the text is on disk before the copy runs.
    std::ofstream out(path, std::ios::binary);
    out << "previous";
  }
  SIZE tooLarge{2001, 2001};
  EXPECT_EQ(ZUcopybitmaptofile(c.h, &tooLarge, path.c_str()), 0);
  const Bytes kept = ReadFile(path);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "previous");
  SIZE fine{64, 64};
  EXPECT_EQ(ZUcopybitmaptofile(c.h, &fine, path.c_str()), 1);
  // 64 * 3 = 192 bytes a row needs no padding.
  EXPECT_EQ(ReadFile(path).size(), 14u + 40u + 64u * 64u * 3u);
  std::remove(path.c_str());
}

// ---- the clipboard ----

std::vector<UINT> ClipboardFormats() {
  std::vector<UINT> formats;
  OpenClipboard(0);
  for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) formats.push_back(f);
  CloseClipboard();
  return formats;
}

// Copies the whole memory block, or returns nothing if the format is absent. The handle stays the
// clipboard's and must not be freed. Not for CF_BITMAP, whose handle is a GDI object and not
// global memory.
Bytes ClipboardBytes(UINT format) {
  Bytes out;
  OpenClipboard(0);
  if (HANDLE h = GetClipboardData(format)) {
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(h));
    out.assign(p, p + GlobalSize(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

// The block from ZUstore belongs to the caller, unlike a clipboard handle, and is freed after
// copying. The length is the size ZUstore reports, not that of the block. Failure gives an empty
// result.
Bytes StoreBytes(int32_t h) {
  HGLOBAL block = 0;
  DWORD size = 0;
  Bytes out;
  if (!ZUstore(h, &block, &size)) return out;
  const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(block));
  out.assign(p, p + size);
  GlobalUnlock(block);
  GlobalFree(block);
  return out;
}

TEST(ClipboardCopies, MetafilePictureNamesItsSizeAndHoldsTheImage) {
  Chart c(ZUOT_GRAPH);
  SIZE size{4000, 3000};
  ASSERT_EQ(ZUcopymetatoclipboard(c.h, &size), 1);
  EXPECT_EQ(ClipboardFormats(), std::vector<UINT>{CF_METAFILEPICT});
  const Bytes b = ClipboardBytes(CF_METAFILEPICT);
  ASSERT_EQ(b.size(), 16u);
  METAFILEPICT pict;
  std::memcpy(&pict, b.data(), sizeof pict);
  EXPECT_EQ(pict.mm, MM_ANISOTROPIC);
  EXPECT_EQ(pict.xExt, 4000);
  EXPECT_EQ(pict.yExt, 3000);
  // The metafile handle is still owned by the clipboard, so it is drawn but not deleted. 200 by
  // 150 keeps the 4 to 3 shape of the extents.
  const std::vector<uint32_t> px = zu::test::Render(pict.hMF, 200, 150);
  EXPECT_EQ(zu::test::CountColour(px, 0xFF00FF), 0u);
}

// The JPEG clipboard copy places an uncompressed DIB. After it CF_BITMAP must be gone, which shows
// that a copy empties the clipboard first.
TEST(ClipboardCopies, BitmapAndDibAtTheAskedSize) {
  Chart c(ZUOT_SGRAPH3D);
  SIZE size{120, 90};
  ASSERT_EQ(ZUcopybitmaptoclipboard(c.h, &size), 1);
  EXPECT_EQ(ClipboardFormats(), std::vector<UINT>{CF_BITMAP});
  OpenClipboard(0);
  BITMAP bm{};
  GetObject(GetClipboardData(CF_BITMAP), sizeof bm, &bm);
  CloseClipboard();
  EXPECT_EQ(bm.bmWidth, 120);
  EXPECT_EQ(bm.bmHeight, 90);

  ASSERT_EQ(ZUcopyjpegtoclipboard(c.h, &size), 1);
  EXPECT_EQ(ClipboardFormats(), std::vector<UINT>{CF_DIB});
  const Bytes dib = ClipboardBytes(CF_DIB);
  // 120 * 3 = 360 bytes a row, no padding. The test is "at least" because a memory block may be
  // larger than was asked for.
  ASSERT_GE(dib.size(), 40u + 90u * 360u);
  EXPECT_EQ(Dword(dib, 0), 40u);
  EXPECT_EQ(Dword(dib, 4), 120u);
  EXPECT_EQ(Dword(dib, 8), 90u);
  EXPECT_EQ(Word(dib, 14), 24);
}

// The BMP file is written a strip of rows at a time; after its file header it holds the very
// DIB the clipboard copy makes whole: odd widths (padded rows), one strip and several.
TEST(BmpFile, BodyIsTheDibOfTheClipboardCopy) {
  struct Case {
    int32_t type;
    int cx, cy;
  };
  std::vector<Case> cases;
  for (int32_t type : zu::test::kAllTypes) {
    // 101 * 3 = 303 bytes is padded to 304, whereas 640 * 3 = 1920 needs no padding.
    cases.push_back({type, 101, 77});
    cases.push_back({type, 640, 481});
  }
  cases.push_back({ZUOT_GRAPH, 1600, 1200});
  // 1999 * 3 = 5997 is padded to 6000, so this row has both padding and about 8 MB of pixels.
  cases.push_back({ZUOT_SGRAPH3D, 1999, 1333});
  for (const Case& k : cases) {
    Chart c(k.type);
    const SIZE size{k.cx, k.cy};
    const std::string path = TempPath("body.bmp");
    ASSERT_EQ(ZUcopybitmaptofile(c.h, &size, path.c_str()), 1) << k.type;
    ASSERT_EQ(ZUcopyjpegtoclipboard(c.h, &size), 1) << k.type;
    const Bytes file = ReadFile(path), dib = ClipboardBytes(CF_DIB);
    std::remove(path.c_str());
    // Must be an assertion: std::equal below is given no end for the file and would run past it if
    // the file were shorter.
    ASSERT_EQ(file.size(), 14 + dib.size()) << k.type << " " << k.cx;
    EXPECT_EQ(Dword(file, 2), file.size());
    EXPECT_EQ(Dword(file, 10), 54u);
    EXPECT_TRUE(std::equal(dib.begin(), dib.end(), file.begin() + 14)) << k.type << " " << k.cx << "x" << k.cy;
  }
}

TEST(ClipboardCopies, OleObjectCarriesPictureNativeStreamAndOwnerLinkInOrder) {
  for (int32_t type : zu::test::kAllTypes) {
    Chart c(type);
    SIZE size{5080, 2540};
    ASSERT_EQ(ZUcopyoletoclipboard(c.h, &size), 1) << type;
    // Registering a name that is already registered returns the same number, so these match the
    // formats the copy used.
    const UINT native = RegisterClipboardFormat("Native");
    const UINT ownerLink = RegisterClipboardFormat("OwnerLink");
    EXPECT_EQ(ClipboardFormats(), (std::vector<UINT>{CF_METAFILEPICT, native, ownerLink})) << type;
    const Bytes n = ClipboardBytes(native);
    ASSERT_GT(n.size(), 26u);
    // The native data starts with five words: 0xDEDE, 1, the chart type, and the width and height
    // asked for. From byte 10 on it must be exactly what ZUstore gives for the same chart.
    EXPECT_EQ(Word(n, 0), 0xDEDE);
    EXPECT_EQ(Word(n, 2), 1);
    EXPECT_EQ(Word(n, 4), type);
    EXPECT_EQ(Word(n, 6), 5080);
    EXPECT_EQ(Word(n, 8), 2540);
    EXPECT_EQ(Bytes(n.begin() + 10, n.end()), StoreBytes(c.h)) << type;
    const Bytes link = ClipboardBytes(ownerLink);
    // 40 bytes, zero after the four letters.
    Bytes expected(40, 0);
    std::memcpy(expected.data(), "Test", 4);
    EXPECT_EQ(link, expected);
  }
}

// ---- after every output ----

// A windowless object's screen image is rebuilt when the object is next reached, so that an
// export followed by destruction draws only once.
TEST(AfterOutput, ExportImageIsReleasedAndTheScreenImageRebuiltAfterEveryCopy) {
  Chart c(ZUOT_GRAPH);
  RBaseEnt* o = zu::registry::Find(c.h);
  ASSERT_NE(o, nullptr);
  SIZE pixels{200, 100}, metric{2540, 1270};
  const std::string path = TempPath("after.out");
  // All seven copies, so that each is held to the same release and rebuild rules.
  const std::function<int32_t()> copies[] = {
      [&] { return ZUcopymetatoclipboard(c.h, &metric); },
      [&] { return ZUcopymetatofile(c.h, &metric, path.c_str()); },
      [&] { return ZUcopybitmaptoclipboard(c.h, &pixels); },
      [&] { return ZUcopybitmaptofile(c.h, &pixels, path.c_str()); },
      [&] { return ZUcopyjpegtoclipboard(c.h, &pixels); },
      [&] { return ZUcopyjpegtofile(c.h, &pixels, path.c_str()); },
      [&] { return ZUcopyoletoclipboard(c.h, &metric); },
  };
  int i = 0;
  for (const auto& copy : copies) {
    // Gives every round a finished screen image of its own, whose handle is compared below.
    ZUresetimage(c.h, 300, 300);
    HMETAFILE screen = o->m_hMeta;
    ASSERT_EQ(copy(), 1) << i;
    // These two checks read through the pointer kept from before. Calling Find here would count as
    // reaching the object and rebuild the image too early.
    EXPECT_EQ(o->m_hExportMeta, 0u) << i;
    EXPECT_EQ(o->m_bScreenImagePending, 1) << i;
    // This lookup is what triggers the pending rebuild, so it has to stand between the checks
    // before and after it.
    ASSERT_EQ(zu::registry::Find(c.h), o);
    EXPECT_EQ(o->m_bScreenImagePending, 0) << i;
    EXPECT_NE(o->m_hMeta, 0u) << i;
    EXPECT_NE(o->m_hMeta, screen) << i;  // rebuilt after the export build
    ++i;
  }
  std::remove(path.c_str());
}

// The screen image rebuilt after an export is the one a rebuild at the export's size makes.
// A chart in a hidden window makes its screen image again when its window is next reached
// (here: shown), not inside the export; a shown window's is made at once. Both are the same
// picture.
TEST(AfterOutput, HiddenWindowMakesItsScreenImageWhenShown) {
  HWND parent = zu::test::HostWindow("ZuHiddenChartHost");
  ASSERT_TRUE(parent);
  const std::string path = TempPath("hidden.bmp");
  std::vector<Bytes> pictures;
  for (bool visible : {true, false}) {
    SCOPED_TRACE(visible ? "shown" : "hidden");
    RECT r{0, 0, 480, 360};
    const int32_t h = ZUcreate(ZUOT_GRAPH, visible ? WS_VISIBLE : 0, &r, parent, 20);
    ASSERT_NE(h, 0);
    ZUreinitialize(h);
    ZUresetimage(h, 0, 0);
    // Looked up before the export, so that the pending flag is afterwards read without another
    // lookup.
    RBaseEnt* o = zu::registry::Find(h);
    ASSERT_NE(o, nullptr);
    const SIZE size{200, 100};
    ASSERT_EQ(ZUcopybitmaptofile(h, &size, path.c_str()), 1);
    EXPECT_EQ(o->m_bScreenImagePending, visible ? 0 : 1);
    if (!visible) {
      ShowWindow(static_cast<HWND>(h), SW_SHOW);
      // The window's messages have to be served before the image can be expected to be there.
      HostPumpMessages();
      EXPECT_EQ(o->m_bScreenImagePending, 0);
    }
    ASSERT_NE(o->m_hMeta, 0u);
    // With no buffer the call returns the number of bytes needed; the second call fills them in.
    Bytes bits(GetMetaFileBitsEx(o->m_hMeta, 0, nullptr));
    GetMetaFileBitsEx(o->m_hMeta, static_cast<UINT>(bits.size()), bits.data());
    pictures.push_back(bits);
    ZUdestroy(h);
  }
  // Guards the comparison below, since two empty pictures would also be equal.
  EXPECT_GT(pictures[0].size(), 100u);
  EXPECT_TRUE(pictures[0] == pictures[1]);
  DestroyWindow(parent);
  std::remove(path.c_str());
}

// One chart goes from 300 by 300 through an export at 200 by 100; the other is simply reset to 200
// by 100. Equal bytes show that the late rebuild takes the export's size, not the earlier 300 by
// 300.
TEST(AfterOutput, ScreenImageRebuiltLaterIsTheOneARebuildMakes) {
  auto bits = [](HMETAFILE mf) {
    // A null metafile gives an empty vector, which the check for emptiness below then reports.
    Bytes b(mf ? GetMetaFileBitsEx(mf, 0, nullptr) : 0);
    if (!b.empty()) GetMetaFileBitsEx(mf, static_cast<UINT>(b.size()), b.data());
    return b;
  };
  Chart exported(ZUOT_GRAPH), rebuilt(ZUOT_GRAPH);
  const SIZE pixels{200, 100};
  const std::string path = TempPath("later.bmp");
  ZUresetimage(exported.h, 300, 300);
  ASSERT_EQ(ZUcopybitmaptofile(exported.h, &pixels, path.c_str()), 1);
  ASSERT_EQ(ZUresetimage(rebuilt.h, 200, 100), 1);
  // ZUgetmeta reaches the object, so the pending screen image is made before its handle is
  // returned.
  const Bytes later = bits(ZUgetmeta(exported.h));
  EXPECT_FALSE(later.empty());
  EXPECT_EQ(later, bits(ZUgetmeta(rebuilt.h)));
  std::remove(path.c_str());
}

}  // namespace
