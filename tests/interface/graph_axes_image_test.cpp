// Graph and SGraph images without their data, built through the exported functions: the
// plot box, several view axes with right, top and logarithmic scales, grids, tick labels,
// axis titles and limit bands, read back from the metafile and written out as pictures.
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

}  // namespace
