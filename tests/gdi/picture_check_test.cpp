// The picture check reads hand-made pictures right and fails on broken ones.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/picture_check.h"

namespace {

using zu::test::Check;
using zu::test::CheckOptions;
using zu::test::Picture;

// A picture recorded over a 1000 x 1000 window and read at 500 x 500: half size.
Picture Record(const std::function<void(HDC)>& draw) {
  // The null name keeps the metafile in memory. The window origin and extent are recorded ahead of
  // the drawing, so a point drawn at 900 is expected back at pixel 450 once the picture is read at
  // 500 x 500.
  HDC dc = CreateMetaFile(nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, 1000, 1000, nullptr);
  draw(dc);
  HMETAFILE mf = CloseMetaFile(dc);
  Picture p = zu::test::ReadPicture(mf, 500, 500);
  DeleteMetaFile(mf);
  return p;
}

// A negative height asks for that em height, a positive one for the cell height with its internal
// leading. Escapement counts tenths of a degree counter-clockwise, so 900 runs the text upwards.
// The width stays zero, which leaves it to the font's own proportions.
HFONT Font(int height, int escapement = 0) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfEscapement = lf.lfOrientation = escapement;
  lf.lfWeight = FW_NORMAL;
  strcpy(lf.lfFaceName, "Liberation Sans");
  return CreateFontIndirect(&lf);
}

void Text(HDC dc, int x, int y, const char* s) { TextOut(dc, x, y, s, static_cast<int>(strlen(s))); }

// The width the platform measures for the text at a pixel height.
double Width(const char* s, int height) {
  // The memory DC is made to match the screen, whose own DC can go as soon as that is done.
  // Callers pass the height in picture pixels: -20 for a font recorded at -40.
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  DeleteDC(screen);
  HFONT f = Font(height);
  HGDIOBJ old = SelectObject(dc, f);
  SIZE sz{};
  GetTextExtentPoint32(dc, s, static_cast<int>(strlen(s)), &sz);
  // The font has to leave the DC before it is deleted.
  SelectObject(dc, old);
  DeleteObject(f);
  DeleteDC(dc);
  return sz.cx;
}

TEST(PictureCheck, TextBoxesFollowMappingAlignmentAndCurrentPosition) {
  const Picture p = Record([](HDC dc) {
    HFONT f = Font(-40);
    SelectObject(dc, f);
    Text(dc, 100, 100, "Hello");                  // top left
    SetTextAlign(dc, TA_CENTER | TA_BASELINE);
    Text(dc, 500, 500, "Mid");
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    Text(dc, 900, 900, "Corner");
    // With TA_UPDATECP each TextOut starts at the current position and moves it on by the width of
    // the text, so "CD" follows "AB" without a second MoveToEx.
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_UPDATECP);
    MoveToEx(dc, 100, 700, nullptr);
    Text(dc, 0, 0, "AB");                          // position ignored: at the current position
    Text(dc, 0, 0, "CD");                          // after "AB"
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
  });
  // Texts are indexed in the order they were drawn. The count is an ASSERT because the indexing
  // below would otherwise run past the end.
  ASSERT_EQ(p.texts.size(), 5u) << Describe(p);
  const auto& hello = p.texts[0];
  EXPECT_EQ(hello.text, "Hello");
  EXPECT_NEAR(hello.emHeight, 20, 1);
  EXPECT_NEAR(hello.bounds.left, 50, 1);
  EXPECT_NEAR(hello.bounds.Width(), Width("Hello", -20), 1);
  EXPECT_GT(hello.bounds.top, 50);   // the internal leading is above the letters
  EXPECT_LT(hello.bounds.top, 56);
  const auto& mid = p.texts[1];
  EXPECT_NEAR((mid.bounds.left + mid.bounds.right) / 2, 250, 1);
  // The baseline is recorded at 500 and read at 250, so the box has to reach to both sides of it.
  EXPECT_LT(mid.bounds.top, 250);
  EXPECT_GT(mid.bounds.bottom, 250);  // descent below the baseline
  const auto& corner = p.texts[2];
  EXPECT_NEAR(corner.bounds.right, 450, 1);
  EXPECT_NEAR(corner.bounds.bottom, 450, 1);
  const auto &ab = p.texts[3], &cd = p.texts[4];
  EXPECT_NEAR(ab.bounds.left, 50, 1);
  // "AB" has the font and top alignment of "Hello" but lies 600 units lower, so the tops differ by
  // 300 pixels whatever the leading is.
  EXPECT_NEAR(ab.bounds.top, hello.bounds.top + 300, 1);
  EXPECT_NEAR(cd.bounds.left, ab.bounds.right, 1);
  EXPECT_TRUE(Check(p, CheckOptions{}).empty()) << Describe(p);
}

// A quarter turn swaps the sides of the box: the measured text width becomes its height. The
// reference point (100, 500) is read at (50, 250) and ends up as the lower right corner.
TEST(PictureCheck, TurnedTextStandsUpright) {
  const Picture p = Record([](HDC dc) {
    HFONT f = Font(-40, 900);
    SelectObject(dc, f);
    SetTextAlign(dc, TA_LEFT | TA_BOTTOM);
    Text(dc, 100, 500, "Y Axis Title");  // runs upwards from its reference point
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
  });
  ASSERT_EQ(p.texts.size(), 1u);
  const auto& b = p.texts[0].bounds;
  EXPECT_NEAR(b.Height(), Width("Y Axis Title", -20), 1);
  EXPECT_LT(b.Width(), 25);
  EXPECT_NEAR(b.right, 50, 1);  // the bottom of the letters faces right when turned
  EXPECT_NEAR(b.bottom, 250, 1);
}

// Each broken picture is found, and its mended form passes.
TEST(PictureCheck, FailsOnBrokenPictures) {
  // One row draws both forms of a picture, chosen by the flag, so they differ in a single detail.
  // The text in says must occur in the reported problem. The frame in the options is in picture
  // pixels: text at 20 lands at 10, left of the frame's 50, while text at 120 lands at 60.
  const struct Case {
    const char* name;
    void (*draw)(HDC dc, bool broken);
    CheckOptions options;
    const char* says;
  } cases[] = {
      {"overlapping texts",
       [](HDC dc, bool broken) {
         // The broken second label starts 100 units along and 10 down, inside the first one's
         // letters. The mended one lies 100 units lower, well clear of a 40 unit font.
         Text(dc, 100, 100, "First label");
         Text(dc, broken ? 200 : 100, broken ? 110 : 200, "Second label");
       },
       {}, "overlap"},
      {"text beyond the right edge",
       [](HDC dc, bool broken) { Text(dc, broken ? 900 : 600, 100, "Running off"); }, {}, "leaves the picture"},
      {"turned text beyond the bottom",
       [](HDC dc, bool broken) {
         HFONT f = Font(-40, 900);
         HGDIOBJ old = SelectObject(dc, f);
         // The text runs upwards from its reference point, so 1100, read at 550, puts its start
         // below the 500 pixel edge.
         Text(dc, 100, broken ? 1100 : 600, "Long turned text");
         SelectObject(dc, old);
         DeleteObject(f);
       },
       {}, "leaves the picture"},
      {"text smaller than allowed",
       [](HDC dc, bool broken) {
         // Half size makes these em heights 5 and 10 pixels, on either side of the minimum of 8.
         HFONT f = Font(broken ? -10 : -20);
         HGDIOBJ old = SelectObject(dc, f);
         Text(dc, 100, 100, "tiny");
         SelectObject(dc, old);
         DeleteObject(f);
       },
       {8.0}, "px high"},
      {"text outside the frame",
       [](HDC dc, bool broken) { Text(dc, broken ? 20 : 120, 120, "Near the edge"); },
       {0, true, true, true, {50, 50, 450, 450}}, "leaves the frame"},
      {"text cut by a clip rectangle",
       [](HDC dc, bool broken) {
         // The clip begins at 200, so text starting at 150 loses its first 50 units and text at
         // 250 is whole.
         IntersectClipRect(dc, 200, 0, 1000, 1000);
         Text(dc, broken ? 150 : 250, 100, "Cut label");
       },
       {}, "cut by its clip"},
      {"line past the left edge",
       [](HDC dc, bool broken) {
         MoveToEx(dc, broken ? -100 : 10, 500, nullptr);
         LineTo(dc, 500, 500);
       },
       {}, "line"},
      {"marker past the bottom",
       [](HDC dc, bool broken) { Rectangle(dc, 400, broken ? 990 : 900, 440, broken ? 1030 : 940); }, {},
       "rectangle"},
  };
  // Each case is recorded twice, mended first, into a fresh metafile, so no clip or font carries
  // over. The font set here serves the cases that choose none.
  for (const Case& c : cases) {
    for (int broken = 0; broken < 2; ++broken) {
      const Picture p = Record([&](HDC dc) {
        HFONT f = Font(-40);
        HGDIOBJ old = SelectObject(dc, f);
        c.draw(dc, broken);
        SelectObject(dc, old);
        DeleteObject(f);
      });
      const auto problems = Check(p, c.options);
      if (!broken) {
        EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]) << Describe(p);
      } else {
        // Exactly one problem is wanted, so a fault that also sets off a second check fails too.
        // The ASSERT guards the read of the first element.
        ASSERT_EQ(problems.size(), 1u) << c.name << Describe(p);
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << c.name << ": " << problems[0];
      }
    }
  }
}

TEST(PictureCheck, ClippedMarksCountOnlyWhatIsSeen) {
  const Picture p = Record([](HDC dc) {
    SaveDC(dc);
    IntersectClipRect(dc, 100, 100, 900, 900);
    // Unclipped, this line would run from -250 to 750 pixels. The clip from 100 to 900 leaves 50
    // to 450, and the bounds must be those of the visible part.
    MoveToEx(dc, -500, 500, nullptr);
    LineTo(dc, 1500, 500);   // clipped to the rectangle: inside
    RestoreDC(dc, -1);
    HPEN pen = CreatePen(PS_SOLID, 6, RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 100, 200, nullptr);
    LineTo(dc, 900, 200);
    SelectObject(dc, old);
    DeleteObject(pen);
  });
  ASSERT_EQ(p.marks.size(), 2u);
  EXPECT_NEAR(p.marks[0].bounds.left, 50, 1);
  EXPECT_NEAR(p.marks[0].bounds.right, 450, 1);
  EXPECT_NEAR(p.marks[1].penWidth, 3, 0.01);  // six logical units at half size
  EXPECT_EQ(p.marks[1].penColour, RGB(0, 0, 255));
  EXPECT_TRUE(Check(p, CheckOptions{}).empty());
}

}  // namespace

namespace {

// A picture of lines and text played over 320 x 240, moved right by dx pixels.
zu::test::Pixels Scene(int dx, bool blank) {
  const int w = 320, h = 240;
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  DeleteDC(screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all{0, 0, w, h};
  // The white fill is the whole of the blank scene and the ground under the grid in the others.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (!blank) {
    for (int x = 20; x < 300; x += 40) {
      MoveToEx(dc, x + dx, 10, nullptr);
      LineTo(dc, x + dx, 200);
    }
    HFONT f = Font(-14);
    HGDIOBJ of = SelectObject(dc, f);
    Text(dc, 40 + dx, 210, "Labels under the grid");
    SelectObject(dc, of);
    DeleteObject(f);
  }
  zu::test::Pixels p;
  p.width = w, p.height = h;
  p.rgb.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      // Pixels are stored row by row as 0xRRGGBB. A COLORREF keeps red in its low byte, so red and
      // blue change places here.
      p.rgb[static_cast<size_t>(y) * w + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  return p;
}

TEST(PictureCheck, PixelComparisonFailsOnABlankOrShiftedPicture) {
  const zu::test::Pixels want = Scene(0, false);
  EXPECT_EQ(zu::test::ComparePixels(want, Scene(0, false)), "");
  EXPECT_NE(zu::test::ComparePixels(want, Scene(0, true)), "");
  // Two pixels are enough to move every one-pixel grid line off its old column, and the comparison
  // must notice that.
  EXPECT_NE(zu::test::ComparePixels(want, Scene(2, false)), "");
  zu::test::Pixels smaller = want;
  smaller.height -= 1;
  // Dropping one row also drops its width in pixels, so the buffer still holds width times height
  // entries and the sizes alone differ.
  smaller.rgb.resize(smaller.rgb.size() - static_cast<size_t>(smaller.width));
  EXPECT_NE(zu::test::ComparePixels(want, smaller), "");
  // A few pixels off, as another renderer's anti-aliasing gives, still match.
  zu::test::Pixels near = want;
  // The largest index is 299 * 97 = 29003, below the 76800 pixels, so 300 different pixels change,
  // about 0.4 percent. The XOR moves each channel by 128.
  for (size_t i = 0; i < 300; ++i) near.rgb[i * 97 % near.rgb.size()] ^= 0x808080;
  EXPECT_EQ(zu::test::ComparePixels(want, near), "");
}

}  // namespace
