// The image of every chart type as the wrappers hand it out: desk, plot frame with its
// shadow and the titles, rebuilt when the object changed and auto-refresh is on.
#include "interface/image_fixture.h"

#include <limits>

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

namespace {

// A chart window paints the image built for its client size; the capture is the chart.
TEST(ImageOfEveryType, WindowPaintsTheImageOfItsClientSize) {
  HWND parent = zu::test::HostWindow("ZuImageBuildHost");
  ASSERT_TRUE(parent);
  for (int32_t type : kAllTypes) {
    RECT r{0, 0, 480, 360};
    const int32_t h = ZUcreate(type, WS_VISIBLE, &r, parent, 10);
    ASSERT_NE(h, 0) << type;
    ZUszset(h, ZUP_szMAINTITLE, "Window Title");
    ZUvset(h, ZUP_szaMULTISUBTITLES, "left part|centre part|right part", 1);
    ZUreinitialize(h);
    ZUresetimage(h, 0, 0);
    InvalidateRect(static_cast<HWND>(h), nullptr, FALSE);
    UpdateWindow(static_cast<HWND>(h));
    HostPumpMessages();
    const std::string path = zu::test::TempPath("window_" + std::to_string(type) + ".png");
    EXPECT_TRUE(HostCaptureWindowPNG(static_cast<HWND>(h), path.c_str())) << type;
    std::vector<DWORD> px(480 * 360);
    int w = 0, ht = 0;
    ASSERT_GT(HostCaptureWindow(static_cast<HWND>(h), px.data(), static_cast<int>(px.size()), &w, &ht), 0);
    size_t grey = 0, ink = 0;
    for (int i = 0; i < w * ht; ++i) {
      grey += (px[i] & 0xFFFFFF) == 0x808080;
      ink += (px[i] & 0x808080) == 0;
    }
    EXPECT_GT(grey, 300u) << type;  // the frame's shadow
    EXPECT_GT(ink, 100u) << type;   // titles and frame
    ZUdestroy(h);
  }
  DestroyWindow(parent);
}

}  // namespace

namespace {

// Size factors come from hosts and files unchecked; any float still gives an image (and no
// overflow in the layout that follows from the font sizes).
TEST(ImageOfEveryType, ExtremeSizeFactorsStillBuildAnImage) {
  const float values[] = {1e30f, -1e30f, 1e9f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(), 0.0f};
  const int32_t props[] = {ZUP_fFONTSIZEFACTOR, ZUP_fTITLEFONTSIZEFACTOR};
  for (int32_t type : kAllTypes)
    for (int32_t prop : props)
      for (float v : values) {
        Chart c(type);
        ZUszset(c.h, ZUP_szMAINTITLE, "Title");
        ZUszset(c.h, ZUP_szSUBTITLE, "Sub");
        float f = v;
        ASSERT_EQ(ZUvset(c.h, prop, &f, 1), 1);
        ZUreinitialize(c.h);
        EXPECT_EQ(ZUresetimage(c.h, 300, 200), 1) << type << " " << prop << " " << v;
        EXPECT_NE(ZUgetmeta(c.h), 0u) << type << " " << prop << " " << v;
      }
}

}  // namespace
