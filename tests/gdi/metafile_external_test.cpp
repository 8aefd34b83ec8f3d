// Placeable metafiles written by the layer, read by programs written by others: libwmf
// (wmf2gd, wmf2svg) and ImageMagick. Their pictures are compared with the layer's own
// playback of the same metafile.
//
// Tolerance: the renderers differ in anti-aliasing, fonts, dash patterns and in how they
// read hatched and pattern brushes, so pixels cannot match one for one. Both pictures are
// reduced to grey and averaged over 8 × 8 blocks; only blocks with ink in either picture
// count, and such a block differs when the mean grey levels differ by more than 48 of 255.
// At most 15% of the inked blocks may differ from ImageMagick's picture, and 32% from
// wmf2gd's: libwmf's gd renderer draws no hatching, no round corners and no chord fill,
// leaves some ellipses and pies unfilled, inverts monochrome pattern brushes and sets text
// larger. Each test also checks that the
// comparison has teeth: a blank picture, and our own picture moved by 16 pixels, differ by
// more than the tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "files_tools.h"
#include "metafile_scene.h"
#include "platform/gdi/metafile.h"

namespace {

using zu::test::RunTool;
using zu::test::TmpPath;

constexpr int kBlock = 8;
constexpr int kGreyTolerance = 48;
constexpr double kPaper = 250;  // a block this light has no ink
constexpr double kMagickTolerance = 0.15;
constexpr double kGdTolerance = 0.32;

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0x00RRGGBB, top row first
};

// Any picture ImageMagick reads, as 8-bit RGB pixels over white.
bool Load(const std::string& path, Image* out) {
  const std::string ppm = path + ".ppm";  // one per input: tests run side by side
  int status = 0;
  RunTool("convert '" + path + "' -background white -flatten -depth 8 ppm:'" + ppm + "'", &status);
  if (status != 0) return false;
  const auto bytes = zu::test::ReadAll(ppm);
  int w = 0, h = 0, maxv = 0, consumed = 0;
  if (std::sscanf(reinterpret_cast<const char*>(bytes.data()), "P6 %d %d %d%n", &w, &h, &maxv, &consumed) != 3)
    return false;
  const std::size_t start = static_cast<std::size_t>(consumed) + 1;
  if (maxv != 255 || bytes.size() < start + std::size_t(w) * h * 3) return false;
  out->w = w;
  out->h = h;
  out->px.resize(std::size_t(w) * h);
  for (std::size_t i = 0; i < out->px.size(); ++i) {
    const unsigned char* p = bytes.data() + start + 3 * i;
    out->px[i] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  }
  return true;
}

double Grey(uint32_t p) { return 0.299 * (p >> 16 & 255) + 0.587 * (p >> 8 & 255) + 0.114 * (p & 255); }

// The share of inked 8 × 8 blocks whose mean grey levels differ by more than the tolerance.
double DifferingBlocks(const Image& a, const Image& b) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  int inked = 0, differing = 0;
  for (int by = 0; by + kBlock <= a.h; by += kBlock) {
    for (int bx = 0; bx + kBlock <= a.w; bx += kBlock) {
      double ga = 0, gb = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          ga += Grey(a.px[std::size_t(y) * a.w + x]);
          gb += Grey(b.px[std::size_t(y) * b.w + x]);
        }
      ga /= kBlock * kBlock;
      gb /= kBlock * kBlock;
      if (ga >= kPaper && gb >= kPaper) continue;
      ++inked;
      differing += std::fabs(ga - gb) > kGreyTolerance;
    }
  }
  return inked ? double(differing) / inked : 1.0;
}

Image Shifted(const Image& img, int dx, int dy) {
  Image out{img.w, img.h, std::vector<uint32_t>(img.px.size(), 0xFFFFFF)};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const int sx = x - dx, sy = y - dy;
      if (sx >= 0 && sy >= 0 && sx < img.w && sy < img.h) out.px[std::size_t(y) * img.w + x] = img.px[std::size_t(sy) * img.w + sx];
    }
  return out;
}

// Our playback at the size the other renderer chose, also written out for a look.
Image Ours(HMETAFILE mf, int w, int h, const std::string& path) {
  zu::test::Bitmap32 bmp(w, h);
  bmp.Play(mf);
  Image img{w, h, bmp.Pixels()};
  zu::test::WritePpm(path, img.px, w, h);
  return img;
}

class MetafileExternal : public ::testing::Test {
 protected:
  void SetUp() override {
    mf_ = zu::test::RecordScene();
    ASSERT_NE(mf_, 0u);
    // 4 × 4 inches: 10160 hundredths of a millimetre.
    path_ = TmpPath(std::string("external_") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wmf");
    ASSERT_TRUE(zu::gdi::WritePlaceableMetaFile(path_.c_str(), mf_, 10160, 10160));
  }
  void TearDown() override { DeleteMetaFile(mf_); }
  void ExpectAgreement(const std::string& rendered, const char* who, double tolerance) {
    Image theirs;
    ASSERT_TRUE(Load(rendered, &theirs)) << who << " output unreadable: " << rendered << "\n" << zu::test::ToolFailure("convert");
    ASSERT_GT(theirs.w, 50);
    ASSERT_EQ(theirs.w, theirs.h) << who << " kept the square bounding box";
    const std::string oursPath = rendered + ".ours.ppm";
    const Image ours = Ours(mf_, theirs.w, theirs.h, oursPath);
    const double d = DifferingBlocks(ours, theirs);
    std::printf("%s: %dx%d, %.2f%% of blocks differ\n", who, theirs.w, theirs.h, 100 * d);
    EXPECT_LE(d, tolerance) << who << ": compare " << rendered << " with "
                                      << oursPath;
    // The comparison has teeth: a blank picture and a moved one are further off.
    Image blank{theirs.w, theirs.h, std::vector<uint32_t>(theirs.px.size(), 0xFFFFFF)};
    const double blankDiff = DifferingBlocks(blank, theirs);
    const double movedDiff = DifferingBlocks(Shifted(ours, 16, 16), theirs);
    std::printf("%s: blank %.2f%%, moved %.2f%%\n", who, 100 * blankDiff, 100 * movedDiff);
    EXPECT_GT(blankDiff, tolerance) << who;
    EXPECT_GT(movedDiff, tolerance) << who;
  }
  HMETAFILE mf_ = 0;
  std::string path_;
};

TEST_F(MetafileExternal, Wmf2gdRendersWhatWePlay) {
  ZU_REQUIRE_TOOL("wmf2gd");
  ZU_REQUIRE_TOOL("convert");
  const std::string png = TmpPath("external_wmf2gd.png");
  int status = 0;
  RunTool("wmf2gd -t png --maxwidth=400 --maxheight=400 -o '" + png + "' '" + path_ + "'", &status);
  ASSERT_EQ(status, 0) << zu::test::ToolFailure("wmf2gd");
  ExpectAgreement(png, "wmf2gd", kGdTolerance);
}

TEST_F(MetafileExternal, ImageMagickRendersWhatWePlay) {
  ZU_REQUIRE_TOOL("convert");
  const std::string png = TmpPath("external_magick.png");
  int status = 0;
  RunTool("convert '" + path_ + "' '" + png + "'", &status);
  ASSERT_EQ(status, 0) << zu::test::ToolFailure("convert");
  ExpectAgreement(png, "ImageMagick", kMagickTolerance);
}

TEST_F(MetafileExternal, Wmf2svgReadsEveryKindOfRecord) {
  ZU_REQUIRE_TOOL("wmf2svg");
  const std::string svg = TmpPath("external_scene.svg");
  int status = 0;
  RunTool("wmf2svg -o '" + svg + "' '" + path_ + "'", &status);
  ASSERT_EQ(status, 0) << zu::test::ToolFailure("wmf2svg");
  const auto bytes = zu::test::ReadAll(svg);
  const std::string text(bytes.begin(), bytes.end());
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  // Texts, lines, shapes: every part of the drawing came through.
  EXPECT_EQ(count(">Zodorodu<"), 6u);
  EXPECT_EQ(count(">Opaque<"), 1u);
  EXPECT_GE(count("<ellipse") + count("<path"), 3u);
  EXPECT_GE(count("<polygon") + count("<polyline") + count("<line") + count("<path"), 10u);
}

}  // namespace
