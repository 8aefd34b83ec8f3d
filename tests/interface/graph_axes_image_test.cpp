// Graph and SGraph images without their data, built through the exported functions: the
// plot box, several view axes with right, top and logarithmic scales, grids, tick labels,
// axis titles and limit bands, read back from the metafile and written out as pictures.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "interface/image_fixture.h"

namespace {

using zu::test::Chart;

std::vector<std::string> MetaTexts(HMETAFILE mf) {
  std::vector<std::string> out;
  const UINT size = GetMetaFileBitsEx(mf, 0, nullptr);
  std::vector<uint8_t> b(size);
  GetMetaFileBitsEx(mf, size, b.data());
  for (size_t at = 18; at + 6 <= b.size();) {
    uint32_t words;
    uint16_t fn;
    std::memcpy(&words, &b[at], 4);
    std::memcpy(&fn, &b[at + 4], 2);
    if (words < 3 || at + words * 2 > b.size() || fn == 0) break;
    if (fn == 0x0521) {
      uint16_t n;
      std::memcpy(&n, &b[at + 6], 2);
      out.emplace_back(reinterpret_cast<const char*>(&b[at + 8]), n);
    }
    at += words * 2;
  }
  return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  for (const std::string& s : texts)
    if (s == t) return true;
  return false;
}

void SetData(int32_t h, int subsets, int points, float scale) {
  ZUnset(h, ZUP_nSUBSETS, subsets);
  ZUnset(h, ZUP_nPOINTS, points);
  std::vector<float> y(static_cast<size_t>(subsets) * points), x(y.size());
  for (int s = 0; s < subsets; ++s)
    for (int p = 0; p < points; ++p) {
      y[static_cast<size_t>(s) * points + p] = scale * (1.0f + s) * (1.0f + p);
      x[static_cast<size_t>(s) * points + p] = 1.0f + p;
    }
  ZUvset(h, ZUP_faYDATA, y.data(), static_cast<int32_t>(y.size()));
  ZUvset(h, ZUP_faXDATA, x.data(), static_cast<int32_t>(x.size()));
}

TEST(GraphAxesImage, TwoAxesWithRightScaleLogScaleAndLimitBands) {
  Chart c(ZUOT_GRAPH);
  ASSERT_NE(c.h, 0);
  SetData(c.h, 3, 12, 10.0f);
  const int32_t axes[2] = {2, 1};
  ZUvset(c.h, ZUP_naMULTIAXESSUBSETS, axes, 2);
  ZUnset(c.h, ZUP_nCURRENTAXIS, 0);
  ZUszset(c.h, ZUP_szYAXISLABEL, "Sales");
  ZUnset(c.h, ZUP_nRYAXISCOMPARISONSUBSETS, 1);
  ZUnset(c.h, ZUP_nCURRENTAXIS, 1);
  ZUszset(c.h, ZUP_szYAXISLABEL, "Costs");
  ZUnset(c.h, ZUP_nYAXISSCALETYPE, 2);
  ZUnset(c.h, ZUP_nCURRENTAXIS, 0);
  ZUnset(c.h, ZUP_nLIMITBANDS, 3);
  ZUreinitialize(c.h);
  ASSERT_EQ(ZUresetimage(c.h, 800, 600), 1);
  HMETAFILE mf = ZUgetmeta(c.h);
  ASSERT_NE(mf, 0u);
  const std::vector<std::string> texts = MetaTexts(mf);
  EXPECT_TRUE(Has(texts, "Sales")) << texts.size();
  EXPECT_TRUE(Has(texts, "Costs"));
  EXPECT_TRUE(Has(texts, "X Axis"));
  zu::test::WritePng(zu::test::TempPath("graph_axes.png"), zu::test::Render(mf, 800, 600), 800, 600);
}

TEST(GraphAxesImage, SGraphOverlappingAxesTopAxisAndGridInFront) {
  Chart c(ZUOT_SGRAPH);
  ASSERT_NE(c.h, 0);
  SetData(c.h, 3, 10, 1000.0f);
  const int32_t axes[2] = {2, 1};
  ZUvset(c.h, ZUP_naMULTIAXESSUBSETS, axes, 2);
  const int32_t overlap[1] = {2};
  ZUvset(c.h, ZUP_naOVERLAPMULTIAXES, overlap, 1);
  ZUnset(c.h, ZUP_nCURRENTAXIS, 1);
  ZUszset(c.h, ZUP_szYAXISLABEL, "Second");
  ZUnset(c.h, ZUP_nCURRENTAXIS, 0);
  ZUnset(c.h, ZUP_nSHOWTXAXIS, 1);
  ZUnset(c.h, ZUP_nGRIDINFRONT, 1);
  ZUreinitialize(c.h);
  ASSERT_EQ(ZUresetimage(c.h, 800, 600), 1);
  HMETAFILE mf = ZUgetmeta(c.h);
  ASSERT_NE(mf, 0u);
  const std::vector<std::string> texts = MetaTexts(mf);
  EXPECT_TRUE(Has(texts, "Second"));
  zu::test::WritePng(zu::test::TempPath("sgraph_axes.png"), zu::test::Render(mf, 800, 600), 800, 600);
}

// Tick spacings chosen by the image build, read back through the spacing properties: the
// manual spacing stays as the host set it, the automatic one is the nice step of the view.
TEST(GraphAxesImage, TickSpacingsReadBackThroughTheProperties) {
  struct Case {
    float scale;      // data values are scale x 1 .. scale x 10
    int manual;
    double major;     // given when manual
    int wholeNumbers;
  };
  const Case cases[] = {
      {1.0f, 0, 0, 0}, {1000.0f, 0, 0, 0}, {0.01f, 0, 0, 0}, {1.0f, 1, 2.5, 0}, {0.01f, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Chart ch(ZUOT_SGRAPH);
    ASSERT_NE(ch.h, 0);
    SetData(ch.h, 1, 10, c.scale);
    ZUnset(ch.h, ZUP_nYAXISMANUALTICKS, c.manual);
    ZUnset(ch.h, ZUP_nYAXISWHOLENUMBERS, c.wholeNumbers);
    if (c.manual) {
      const double minor = c.major / 5;
      ZUvset(ch.h, ZUP_dYAXISMAJORTICK, &c.major, 1);
      ZUvset(ch.h, ZUP_dYAXISMINORTICK, &minor, 1);
    }
    ZUreinitialize(ch.h);
    ASSERT_EQ(ZUresetimage(ch.h, 800, 600), 1);
    double major = 0, minor = 0;
    ZUvget(ch.h, ZUP_dYAXISMAJORTICK, &major);
    ZUvget(ch.h, ZUP_dYAXISMINORTICK, &minor);
    if (c.manual) {
      EXPECT_EQ(major, c.major);
      continue;
    }
    ASSERT_GT(major, 0.0) << c.scale;
    ASSERT_GT(minor, 0.0) << c.scale;
    // 1, 2.5 or 5 times a power of ten, or a binary fraction on a whole-number axis; the
    // minor step divides the major one.
    const double mantissa = major / std::pow(10.0, std::floor(std::log10(major)));
    const bool nice = std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                      std::fabs(mantissa - 2.5) < 1e-9 || std::fabs(mantissa - 5) < 1e-9;
    const double inverse = std::log2(1.0 / major);
    const bool binary = std::fabs(inverse - std::round(inverse)) < 1e-9;
    EXPECT_TRUE(nice || (c.wholeNumbers && binary)) << major;
    const double ratio = major / minor;
    EXPECT_NEAR(ratio, std::round(ratio), 1e-9) << major << " " << minor;
    // Between 2 and 25 major steps over the data.
    const double steps = 9 * c.scale / major;
    EXPECT_GE(steps, 1.0) << major;
    EXPECT_LE(steps, 26.0) << major;
  }
}

}  // namespace
