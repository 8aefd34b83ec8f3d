// The axes image of an SGraph as programs written by others read it: libwmf's wmf2svg must
// find every label and title, and ImageMagick's picture must agree with our own playback.
//
// Tolerance: both pictures are reduced to grey and averaged over 8 x 8 blocks; only blocks
// with ink in either picture count, and a block differs when the mean grey levels differ by
// more than 48 of 255. At most 15% of the inked blocks may differ (the renderers differ in
// anti-aliasing and set text in their own fonts). A blank picture and our picture moved by
// 16 pixels must both be further off than that, so the comparison has teeth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "gdi/files_tools.h"
#include "gdi/metafile_scene.h"
#include "platform/gdi/metafile.h"

namespace {

using zu::test::RunTool;
using zu::test::TmpPath;

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

bool Load(const std::string& path, Image* out) {
  const std::string ppm = path + ".ppm";
  int status = 0;
  RunTool("convert '" + path + "' -background white -flatten -depth 8 ppm:'" + ppm + "'", &status);
  if (status != 0) return false;
  const auto bytes = zu::test::ReadAll(ppm);
  int w = 0, h = 0, maxv = 0, consumed = 0;
  if (bytes.empty() ||
      std::sscanf(reinterpret_cast<const char*>(bytes.data()), "P6 %d %d %d%n", &w, &h, &maxv, &consumed) != 3)
    return false;
  const size_t start = static_cast<size_t>(consumed) + 1;
  if (maxv != 255 || bytes.size() < start + size_t(w) * h * 3) return false;
  *out = Image{w, h, std::vector<uint32_t>(size_t(w) * h)};
  for (size_t i = 0; i < out->px.size(); ++i) {
    const unsigned char* p = bytes.data() + start + 3 * i;
    out->px[i] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  }
  return true;
}

double Grey(uint32_t p) { return 0.299 * (p >> 16 & 255) + 0.587 * (p >> 8 & 255) + 0.114 * (p & 255); }

double DifferingBlocks(const Image& a, const Image& b) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  int inked = 0, differing = 0;
  for (int by = 0; by + 8 <= a.h; by += 8)
    for (int bx = 0; bx + 8 <= a.w; bx += 8) {
      double ga = 0, gb = 0;
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) {
          ga += Grey(a.px[size_t(y) * a.w + x]);
          gb += Grey(b.px[size_t(y) * b.w + x]);
        }
      ga /= 64;
      gb /= 64;
      if (ga >= 250 && gb >= 250) continue;
      ++inked;
      differing += std::fabs(ga - gb) > 48;
    }
  return inked ? double(differing) / inked : 1.0;
}

Image Shifted(const Image& img, int d) {
  Image out{img.w, img.h, std::vector<uint32_t>(img.px.size(), 0xFFFFFF)};
  for (int y = d; y < img.h; ++y)
    for (int x = d; x < img.w; ++x) out.px[size_t(y) * img.w + x] = img.px[size_t(y - d) * img.w + x - d];
  return out;
}

class AxesExternal : public ::testing::Test {
 protected:
  void SetUp() override {
    g = std::make_unique<BaseGrph>();
    g->m_nObjectType = kObjectSGraph;
    g->m_bPointXAxis = 0;
    ASSERT_TRUE(g->InitDefaults());
    g->m_nSubsets = 2;
    g->m_nPoints = 10;
    g->Reinitialize();
    g->ReinitializeCustoms();
    g->m_bNeedLayout = 1;
    g->m_bDirty = 0;
    g->m_naViewAxes.RemoveAll();
    for (int k = 0; k < kMaxAxes; ++k) {
      g->m_naAxisGraphedSubsets[k].RemoveAll();
      g->m_naRYAxisSubsets[k].RemoveAll();
    }
    g->m_naViewAxes.Add(0);
    g->m_naAxisGraphedSubsets[0].Add(0);
    g->m_faViewAxisShares.RemoveAll();
    g->m_faViewAxisShares.Add(1.0f);
    g->m_dXAxisRangeMin = 0;
    g->m_dXAxisRangeMax = 50;
    g->m_dYAxisRangeMin[0] = -20;
    g->m_dYAxisRangeMax[0] = 80;
    g->m_nShowRYAxis[0] = 1;
    g->m_dRYAxisRangeMin[0] = 0;
    g->m_dRYAxisRangeMax[0] = 1;
    g->m_szYAxisLabel[0] = "Left title";
    g->m_szXAxisLabel = "Bottom title";
    ASSERT_TRUE(g->ResetImage(kResetTotal, 800, 600));
    path = TmpPath("axes_external.wmf");
    // 8 x 6 inches.
    ASSERT_TRUE(zu::gdi::WritePlaceableMetaFile(path.c_str(), g->m_hMeta, 20320, 15240));
  }
  std::unique_ptr<BaseGrph> g;
  std::string path;
};

TEST_F(AxesExternal, Wmf2svgFindsEveryLabelAndTitle) {
  ZU_REQUIRE_TOOL("wmf2svg");
  const std::string svg = TmpPath("axes_external.svg");
  int status = 0;
  RunTool("wmf2svg -o '" + svg + "' '" + path + "'", &status);
  ASSERT_EQ(status, 0);
  const auto bytes = zu::test::ReadAll(svg);
  const std::string text(bytes.begin(), bytes.end());
  for (const char* t : {">Left title<", ">Bottom title<", ">Main Title<", ">-20<", ">80<", ">0.0<", ">1.0<", ">50<"})
    EXPECT_NE(text.find(t), std::string::npos) << t;
}

TEST_F(AxesExternal, ImageMagickDrawsWhatWePlay) {
  ZU_REQUIRE_TOOL("convert");
  const std::string png = TmpPath("axes_external_magick.png");
  int status = 0;
  RunTool("convert '" + path + "' '" + png + "'", &status);
  ASSERT_EQ(status, 0);
  Image theirs;
  ASSERT_TRUE(Load(png, &theirs));
  ASSERT_GT(theirs.w, 100);
  zu::test::Bitmap32 bmp(theirs.w, theirs.h);
  bmp.Play(g->m_hMeta);
  const Image ours{theirs.w, theirs.h, bmp.Pixels()};
  zu::test::WritePpm(png + ".ours.ppm", ours.px, ours.w, ours.h);
  const double d = DifferingBlocks(ours, theirs);
  EXPECT_LE(d, 0.15) << "compare " << png << " with " << png << ".ours.ppm";
  const Image blank{theirs.w, theirs.h, std::vector<uint32_t>(theirs.px.size(), 0xFFFFFF)};
  EXPECT_GT(DifferingBlocks(blank, theirs), 0.15);
  EXPECT_GT(DifferingBlocks(Shifted(ours, 16), theirs), 0.15);
}

}  // namespace
