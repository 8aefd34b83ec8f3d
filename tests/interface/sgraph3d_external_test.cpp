// Pictures of the 3D graph read back by others: each method's placeable metafile, turned into
// SVG by libwmf and rasterized by ImageMagick, must look like the library's own bitmap of the
// same chart (after a 1-pixel blur, few pixels off by more than 40 of 255). The charts carry
// no texts, since each reader brings its own fonts. What remains apart is the line work: the
// readers place one-pixel lines up to a pixel away from each other, which the blur does not
// even out; filled faces agree. The bound is 4 % of the pixels.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gdi/files_tools.h"
#include "props_fixture.h"

namespace {

std::string Shell(const std::string& cmd) {
  int status = 0;
  std::string out = zu::test::RunTool(cmd, &status);
  EXPECT_EQ(status, 0) << zu::test::ToolFailure(cmd);
  return out;
}

// The RGB bytes of a picture at w x h, blurred by one pixel, through ImageMagick.
std::vector<unsigned char> Pixels(const std::string& image, int w, int h, const std::string& dir) {
  const std::string raw = dir + "/pixels.rgb";
  Shell("convert '" + image + "' -background white -flatten -resize " + std::to_string(w) + "x" + std::to_string(h) +
        "! -blur 1x1 -depth 8 rgb:'" + raw + "'");
  std::ifstream in(raw, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

class SGraph3DExternal : public PropsTest {};

TEST_F(SGraph3DExternal, MetafilesReadByLibwmfAgreeWithThePlayback) {
  const char* tmp = std::getenv("ZU_TEST_TMP");
  const std::string dir = std::string(tmp && *tmp ? tmp : ZU_BINARY_DIR "/testtmp") + "/sgraph3d_external";
  Shell("rm -rf '" + dir + "' && mkdir -p '" + dir + "'");
  struct Case {
    const char* name;
    int mode, method, contour;
  };
  const Case cases[] = {{"wireframe", 1, 0, 0}, {"solid", 1, 1, 0}, {"shaded", 1, 2, 0},
                        {"contour", 1, 4, 3},   {"bars", 2, 2, 0}};
  constexpr int kW = 400, kH = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RECT r{0, 0, kW, kH};
    const int32_t h = ZUcreate(ZUOT_SGRAPH3D, 0, &r, 0, 1);
    ASSERT_NE(h, 0);
    ZUnset(h, ZUP_nPOLYGONMODE, c.mode);
    ZUnset(h, ZUP_nPLOTTINGMETHOD, c.method);
    ZUnset(h, ZUP_nSHOW2DCONTOUR, c.contour);
    ZUnset(h, ZUP_nROTATIONANGLE, 30);
    ZUnset(h, ZUP_nELEVATION, 15);
    ZUnset(h, ZUP_nROTATIONDETAIL, 2);
    // Shapes only: the readers' fonts are their own, so no texts are drawn.
    ZUszset(h, ZUP_szMAINTITLE, "");
    ZUszset(h, ZUP_szSUBTITLE, "");
    ZUnset(h, ZUP_nSHOWROTATIONVALUES, 0);
    ZUnset(h, ZUP_nXAXISTICKLABELS, 3);
    ZUnset(h, ZUP_nYAXISTICKLABELS, 3);
    ZUnset(h, ZUP_nZAXISTICKLABELS, 3);
    ZUnset(h, ZUP_nSHOWCONTOURLEGEND, 0);
    ZUreinitialize(h);
    const std::string base = dir + "/" + c.name;
    const SIZE meta{10160, 7620};
    const SIZE px{kW, kH};
    ASSERT_EQ(ZUcopymetatofile(h, &meta, (base + ".wmf").c_str()), 1);
    ASSERT_EQ(ZUcopybitmaptofile(h, &px, (base + ".bmp").c_str()), 1);
    ZUdestroy(h);
    Shell("wmf2svg -o '" + base + ".svg' '" + base + ".wmf'");
    // wmf2svg writes polylines without a fill, which SVG then fills black: a polyline has
    // none in the metafile.
    Shell("sed -i 's/style=\"stroke-width/style=\"fill:none; stroke-width/' '" + base + ".svg'");
    // Pens of width 1 are one device pixel wide (cosmetic), which wmf2svg scales down to a
    // hairline: draw them one output pixel wide.
    const std::string size = Shell("identify -format '%w' '" + base + ".svg'");
    const double pixel = std::atof(size.c_str()) / kW;
    char width[32];
    std::snprintf(width, sizeof width, "%.3f", pixel);
    Shell("sed -i -E 's/stroke-width:0\\.[0-9]+/stroke-width:" + std::string(width) + "/g' '" + base + ".svg'");
    const std::vector<unsigned char> theirs = Pixels(base + ".svg", kW, kH, dir);
    const std::vector<unsigned char> ours = Pixels(base + ".bmp", kW, kH, dir);
    ASSERT_EQ(theirs.size(), static_cast<size_t>(kW * kH * 3));
    ASSERT_EQ(ours.size(), theirs.size());
    int off = 0;
    for (size_t i = 0; i < ours.size(); i += 3) {
      int worst = 0;
      for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(ours[i + k] - theirs[i + k]));
      off += worst > 40;
    }
    EXPECT_LE(off, kW * kH * 4 / 100) << off << " pixels differ";
  }
}

}  // namespace
