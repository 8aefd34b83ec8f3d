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

#include "block_compare.h"
#include "files_tools.h"
#include "metafile_scene.h"
#include "platform/gdi/metafile.h"

namespace {

using zu::test::RunTool;
using zu::test::TmpPath;

constexpr double kMagickTolerance = 0.15;
constexpr double kGdTolerance = 0.32;
using zu::test::DifferingBlocks;
using zu::test::Image;
using zu::test::Load;
using zu::test::Shifted;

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
