// The image of every chart type as the wrappers hand it out: desk, plot frame with its
// shadow and the titles, rebuilt when the object changed and auto-refresh is on.
#include "interface/image_fixture.h"

namespace {

using zu::test::Chart;
using zu::test::kAllTypes;

TEST(ImageOfEveryType, ShowsDeskFrameShadowAndTitles) {
  for (int32_t type : kAllTypes) {
    Chart c(type);
    ASSERT_NE(c.h, 0) << type;
    ASSERT_EQ(ZUresetimage(c.h, 500, 400), 1) << type;
    HMETAFILE mf = ZUgetmeta(c.h);
    ASSERT_NE(mf, 0u) << type;
    const std::vector<uint32_t> px = zu::test::Render(mf, 500, 400);
    zu::test::WritePng(zu::test::TempPath("image_" + std::to_string(type) + ".png"), px, 500, 400);
    // Nothing of the clear colour shows through: the desk covers the whole image.
    EXPECT_EQ(zu::test::CountColour(px, 0xFF00FF), 0u) << type;
    // The shadow is grey, the titles black on the white desk.
    EXPECT_GT(zu::test::CountColour(px, 0x808080), 500u) << type;
    size_t titleInk = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 500; ++x) titleInk += (px[y * 500 + x] & 0x808080) == 0;  // dark ink
    EXPECT_GT(titleInk, 100u) << type;
  }
}

}  // namespace
