// Pixels of the primitives: GDI's edge conventions, pens, brushes, raster operations, clipping.
#include <random>
#include <set>

#include "gdi_fixture.h"

namespace {

// The expectations below rely on an untouched canvas reading white and on its starting pen drawing
// black.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

RECT Box(int l, int t, int r, int b) { return RECT{l, t, r, b}; }
// Boxes are half open: right and bottom are one past the last inked pixel. The sides are compared
// one by one so that a failure names the side that is off.
void ExpectBox(const RECT& got, const RECT& want) {
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
}

// The line runs from a, which must be drawn, to b, which must not.
struct LineCase {
  POINT a, b;
};

// The cases cover both directions along each axis, a diagonal and a slope, since a reversed line
// must leave out its own end and not simply the right or lower one.
TEST(Edges, LineToLeavesOutItsLastPixel) {
  const LineCase cases[] = {{{2, 5}, {12, 5}}, {{12, 5}, {2, 5}}, {{5, 2}, {5, 12}},
                            {{5, 12}, {5, 2}}, {{2, 2}, {12, 12}}, {{12, 2}, {2, 9}}};
  for (const auto& c : cases) {
    PixelCanvas cv;
    MoveToEx(cv.dc, c.a.x, c.a.y, nullptr);
    ASSERT_TRUE(LineTo(cv.dc, c.b.x, c.b.y));
    auto ink = cv.Inked();
    // A one-pixel line takes one step along its longer axis per pixel. From (12, 2) to (2, 9) that
    // is max(10, 7) = 10 pixels, the end not counted.
    int steps = std::max(std::abs(c.b.x - c.a.x), std::abs(c.b.y - c.a.y));
    EXPECT_EQ(static_cast<int>(ink.size()), steps);
    EXPECT_EQ(cv.At(c.a.x, c.a.y), kBlack);
    EXPECT_EQ(cv.At(c.b.x, c.b.y), kWhite);
    POINT cur{};
    // The current position still moves onto the end point although its pixel is not drawn. A
    // following LineTo begins there, so joined lines do not paint the joint twice.
    GetCurrentPositionEx(cv.dc, &cur);
    EXPECT_EQ(cur.x, c.b.x);
    EXPECT_EQ(cur.y, c.b.y);
  }
}

TEST(Edges, RectangleAndEllipseStayInsideTheirBox) {
  for (bool ellipse : {false, true}) {
    PixelCanvas cv;
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(cv.dc, b);
    if (ellipse)
      Ellipse(cv.dc, 10, 8, 30, 20);
    else
      Rectangle(cv.dc, 10, 8, 30, 20);
    // The right and bottom coordinates are excluded: the last inked column is 29 and the last row
    // 19.
    ExpectBox(cv.InkBox(), Box(10, 8, 30, 20));
    // The interior has the brush; the one-pixel border the pen.
    EXPECT_EQ(cv.At(20, 14), RGB(0, 0, 255));
    // An ellipse does not reach the corners of its box, so the corner pixels are checked for the
    // rectangle alone.
    if (!ellipse) {
      EXPECT_EQ(cv.At(10, 8), kBlack);
      EXPECT_EQ(cv.At(29, 19), kBlack);
      EXPECT_EQ(cv.At(11, 9), RGB(0, 0, 255));
    }
    // A stock brush takes the place of the created one, which must not be selected when it is
    // deleted.
    SelectObject(cv.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(b);
  }
}

// Without a pen the fill stops short of the column and row where the right and bottom border would
// have been. The box 10 to 30 by 8 to 20 leaves 19 x 11 = 209 pixels.
TEST(Edges, RectangleWithoutAPenIsOnePixelSmaller) {
  PixelCanvas cv;
  SelectObject(cv.dc, GetStockObject(NULL_PEN));
  SelectObject(cv.dc, GetStockObject(BLACK_BRUSH));
  Rectangle(cv.dc, 10, 8, 30, 20);
  ExpectBox(cv.InkBox(), Box(10, 8, 29, 19));
  EXPECT_EQ(cv.Inked().size(), 19u * 11u);
}

// A pixel is filled when its centre lies inside. The centre of column 4 is 4.5 and of column 13 is
// 13.5, both within 4 to 14, so the square gives 10 x 6 = 60 pixels. Unlike Rectangle without a
// pen, it loses no row or column.
TEST(Edges, PolygonFillSamplesPixelCentres) {
  PixelCanvas cv;
  SelectObject(cv.dc, GetStockObject(NULL_PEN));
  SelectObject(cv.dc, GetStockObject(BLACK_BRUSH));
  POINT sq[] = {{4, 4}, {14, 4}, {14, 10}, {4, 10}};
  Polygon(cv.dc, sq, 4);
  ExpectBox(cv.InkBox(), Box(4, 4, 14, 10));
  EXPECT_EQ(cv.Inked().size(), 60u);
}

TEST(Fill, AlternateAndWindingDifferOnOverlaps) {
  // Two overlapping squares traced the same way round: the overlap has winding 2.
  POINT pts[] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
  // The counts split the point array: the first four points are one square, the next four the
  // other.
  INT counts[] = {4, 4};
  for (int mode : {ALTERNATE, WINDING}) {
    PixelCanvas cv;
    SelectObject(cv.dc, GetStockObject(NULL_PEN));
    SelectObject(cv.dc, GetStockObject(BLACK_BRUSH));
    SetPolyFillMode(cv.dc, mode);
    ASSERT_TRUE(PolyPolygon(cv.dc, pts, counts, 2));
    // The point (15, 15) lies in both squares. Its winding number 2 is not zero, so WINDING fills
    // it; it is inside an even number of outlines, so ALTERNATE leaves it blank. The other two
    // points each lie in one square and are filled in both modes.
    EXPECT_EQ(cv.At(15, 15), mode == WINDING ? kBlack : kWhite);
    EXPECT_EQ(cv.At(5, 5), kBlack);
    EXPECT_EQ(cv.At(25, 25), kBlack);
  }
}

// Draws a figure twice under a raster operation on a patterned background.
using Draw = void (*)(HDC);
struct RopCase {
  const char* name;
  Draw draw;
};

// The colours vary from pixel to pixel, so a pixel that is not restored stands out. Each channel
// wraps at 256: x = 7 gives red 259, stored as 3.
void Background(PixelCanvas& cv) {
  for (int y = 0; y < cv.h; ++y)
    for (int x = 0; x < cv.w; ++x)
      SetPixel(cv.dc, x, y, RGB((x * 37) & 255, (y * 53) & 255, ((x ^ y) * 11) & 255));
}

// The lambdas capture nothing, so they convert to plain function pointers. Each draws the same
// pixels on every call, which the restoring test needs. Those without a pen of their own use the
// one selected by the test.
const RopCase kRopCases[] = {
    {"line", [](HDC dc) { MoveToEx(dc, 3, 40, nullptr); LineTo(dc, 60, 2); }},
    {"polyline", [](HDC dc) {
       // The path returns to its first point and then cuts across its own inside, so some pixels
       // are met more than once in a single call.
       POINT p[] = {{2, 2}, {40, 2}, {40, 30}, {2, 30}, {2, 2}, {50, 45}};
       Polyline(dc, p, 6);
     }},
    {"rectangle", [](HDC dc) { Rectangle(dc, 5, 5, 50, 40); }},
    {"polygon", [](HDC dc) {
       POINT p[] = {{5, 5}, {60, 20}, {10, 45}, {30, 2}};
       Polygon(dc, p, 4);
     }},
    {"ellipse", [](HDC dc) { Ellipse(dc, 4, 3, 58, 44); }},
    {"wide_pen_rect", [](HDC dc) {
       HPEN p = CreatePen(PS_SOLID, 5, RGB(10, 200, 30));
       HGDIOBJ old = SelectObject(dc, p);
       Rectangle(dc, 8, 8, 50, 40);
       SelectObject(dc, old);
       DeleteObject(p);
     }},
    {"dashed_opaque_line", [](HDC dc) {
       // The gaps matter as well: a new DC has an opaque background, so they are painted in the
       // background colour under the same raster operation.
       HPEN p = CreatePen(PS_DASHDOT, 0, RGB(200, 0, 0));
       HGDIOBJ old = SelectObject(dc, p);
       POINT pts[] = {{1, 1}, {62, 46}, {1, 46}};
       Polyline(dc, pts, 3);
       SelectObject(dc, old);
       DeleteObject(p);
     }},
};

// NOT and XOR undo themselves when applied again with the same pen and brush. Any pixel that the
// second drawing covers differently from the first therefore stays changed.
TEST(RasterOps, NotAndXorTwiceRestoreEveryPixel) {
  for (int rop : {R2_NOT, R2_XORPEN}) {
    for (const auto& c : kRopCases) {
      SCOPED_TRACE(c.name);
      PixelCanvas cv;
      Background(cv);
      auto before = cv.Pixels();
      SelectObject(cv.dc, GetStockObject(GRAY_BRUSH));
      HPEN pen = CreatePen(PS_SOLID, 0, RGB(90, 160, 30));  // XOR with black would change nothing
      SelectObject(cv.dc, pen);
      SetROP2(cv.dc, rop);
      c.draw(cv.dc);
      auto once = cv.Pixels();
      // Without this check a figure that drew nothing would pass the restoring test.
      EXPECT_NE(once, before);
      c.draw(cv.dc);
      EXPECT_EQ(cv.Pixels(), before);
      SelectObject(cv.dc, GetStockObject(BLACK_PEN));
      DeleteObject(pen);
    }
  }
}

// If the border were painted over an already inverted interior, its pixels would turn back to
// white. Finding all 10 x 10 = 100 pixels inked shows that each was inverted once.
TEST(RasterOps, NotInvertsBorderAndInteriorOnce) {
  PixelCanvas cv;
  SetROP2(cv.dc, R2_NOT);
  Rectangle(cv.dc, 10, 10, 20, 20);
  EXPECT_EQ(cv.Inked().size(), 100u);
  EXPECT_EQ(cv.At(15, 15), kBlack);
  EXPECT_EQ(cv.At(10, 10), kBlack);
}

TEST(RasterOps, TableOfBinaryOperations) {
  // Pen 0x0F0F0F... over destination 0x333333 for a few operations.
  struct Case {
    // Worked per channel with the pen at 0xF0 and the surface at 0x33: XOR gives 0xC3, AND 0x30,
    // OR 0xF3, the inverted surface 0xCC and the inverted pen 0x0F.
    int rop;
    COLORREF expect;
  } cases[] = {{R2_COPYPEN, RGB(0xF0, 0xF0, 0xF0)}, {R2_NOT, RGB(0xCC, 0xCC, 0xCC)},
               {R2_XORPEN, RGB(0xC3, 0xC3, 0xC3)}, {R2_MASKPEN, RGB(0x30, 0x30, 0x30)},
               {R2_MERGEPEN, RGB(0xF3, 0xF3, 0xF3)}, {R2_NOP, RGB(0x33, 0x33, 0x33)},
               {R2_BLACK, RGB(0, 0, 0)}, {R2_WHITE, RGB(255, 255, 255)},
               {R2_NOTCOPYPEN, RGB(0x0F, 0x0F, 0x0F)}};
  for (const auto& c : cases) {
    PixelCanvas cv;
    cv.Clear(RGB(0x33, 0x33, 0x33));
    HPEN p = CreatePen(PS_SOLID, 0, RGB(0xF0, 0xF0, 0xF0));
    SelectObject(cv.dc, p);
    SetROP2(cv.dc, c.rop);
    // The line covers columns 0 to 9 of row 3, so the pixel read at (5, 3) is well inside it.
    MoveToEx(cv.dc, 0, 3, nullptr);
    LineTo(cv.dc, 10, 3);
    EXPECT_EQ(cv.At(5, 3), c.expect) << "rop " << c.rop;
    SelectObject(cv.dc, GetStockObject(BLACK_PEN));
    DeleteObject(p);
  }
}

// Under this mapping one logical unit is far less than a pixel, 64 / 5000 across, yet widths 0 and
// 1 must both give a line one pixel thick.
TEST(Pens, CosmeticWidthIsOneDevicePixelUnderAnyMapping) {
  for (int width : {0, 1}) {
    PixelCanvas cv;
    SetMapMode(cv.dc, MM_ANISOTROPIC);
    SetWindowExtEx(cv.dc, 5000, 5000, nullptr);
    SetViewportExtEx(cv.dc, 64, 48, nullptr);
    HPEN p = CreatePen(PS_SOLID, width, kBlack);
    SelectObject(cv.dc, p);
    MoveToEx(cv.dc, 0, 2500, nullptr);
    LineTo(cv.dc, 5000, 2500);
    // The height 2500 maps to 2500 * 48 / 5000 = 24. The end maps to 64, which LineTo leaves out,
    // so the ink fills columns 0 to 63 of row 24.
    ExpectBox(cv.InkBox(), Box(0, 24, 64, 25));
    SelectObject(cv.dc, GetStockObject(BLACK_PEN));
    DeleteObject(p);
  }
}

// Two device pixels to the unit turn a width of 3 into 6. The line is horizontal and away from the
// edges, so the height of its ink is the pen width; the caps add to its length alone.
TEST(Pens, GeometricWidthFollowsTheMapping) {
  PixelCanvas cv;
  SetMapMode(cv.dc, MM_ANISOTROPIC);
  SetWindowExtEx(cv.dc, 100, 100, nullptr);
  SetViewportExtEx(cv.dc, 200, 200, nullptr);
  HPEN p = CreatePen(PS_SOLID, 3, kBlack);  // six device pixels
  SelectObject(cv.dc, p);
  MoveToEx(cv.dc, 5, 10, nullptr);
  LineTo(cv.dc, 25, 10);
  RECT ink = cv.InkBox();
  EXPECT_EQ(ink.bottom - ink.top, 6);
  SelectObject(cv.dc, GetStockObject(BLACK_PEN));
  DeleteObject(p);
}

// The line is exactly 48 pixels long because LineTo leaves out the pixel at 48. A dotted pen inks
// three pixels of every six, which gives 48 / 6 * 3 = 24.
TEST(Pens, DashPatternsInDevicePixels) {
  struct Case {
    int style;
    int inked;  // of 48 pixels
  } cases[] = {{PS_SOLID, 48}, {PS_DOT, 24}, {PS_DASH, 36}, {PS_DASHDOT, 12 + 12}, {PS_NULL, 0}};
  for (const auto& c : cases) {
    PixelCanvas cv;
    // The gaps have to stay untouched here, so that the ink counted is that of the dashes.
    SetBkMode(cv.dc, TRANSPARENT);
    HPEN p = CreatePen(c.style, 1, kBlack);
    SelectObject(cv.dc, p);
    MoveToEx(cv.dc, 0, 3, nullptr);
    LineTo(cv.dc, 48, 3);
    EXPECT_EQ(static_cast<int>(cv.Inked().size()), c.inked) << "style " << c.style;
    SelectObject(cv.dc, GetStockObject(BLACK_PEN));
    DeleteObject(p);
  }
}

// The same visible area as a clip of one rectangle on direct and of two (the second beyond the
// surface) on general.
void ClipOneAndTwoRectangles(PixelCanvas& direct, PixelCanvas& general) {
  HRGN clip = CreateRectRgn(5, 4, 57, 41);
  HRGN far = CreateRectRgn(5000, 5000, 5010, 5010);
  // CombineRgn writes into an existing region, so an empty one is made to receive the result.
  HRGN two = CreateRectRgn(0, 0, 0, 0);
  // The result must really hold two rectangles. Were the far one dropped, both canvases would have
  // the same simple clip and comparing them would prove nothing. A failing ASSERT leaves this
  // helper but not the test that called it.
  ASSERT_EQ(CombineRgn(two, clip, far, RGN_OR), COMPLEXREGION);
  SelectClipRgn(direct.dc, clip);
  SelectClipRgn(general.dc, two);
  // The regions can go at once because SelectClipRgn gives the DC its own copy.
  for (HRGN r : {clip, far, two}) DeleteObject(r);
}

// One-pixel pens and solid fills under a clip of one rectangle are written straight onto the
// surface; a clip of two rectangles (the second beyond the surface, so the same pixels are
// visible) takes the general path. Seeded lines, polylines and filled figures with outlines of
// every style must leave the same pixels.
TEST(Pens, OnePixelLinesOnTheSurfaceMatchTheGeneralPath) {
  // The fixed seed repeats the same figures on each run, so a failure can be reproduced.
  std::mt19937 rng(20261228);
  // The range reaches past all sides of the canvas, so many figures are cut by the clip and some
  // miss it.
  std::uniform_int_distribution<int> coord(-30, 100);
  const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
  for (int style : styles) {
    for (int mode : {TRANSPARENT, OPAQUE}) {
      SCOPED_TRACE(testing::Message() << "style " << style << " mode " << mode);
      PixelCanvas direct, general;
      ClipOneAndTwoRectangles(direct, general);
      HPEN pen = CreatePen(style, 0, RGB(200, 0, 0));
      HBRUSH brush = CreateSolidBrush(RGB(0, 160, 60));
      HPEN wide = CreatePen(PS_SOLID, 3, RGB(90, 90, 0));
      for (PixelCanvas* cv : {&direct, &general}) {
        SelectObject(cv->dc, pen);
        SetBkMode(cv->dc, mode);
        SetBkColor(cv->dc, RGB(0, 0, 255));
      }
      for (int k = 0; k < 60; ++k) {
        POINT pts[5];
        // The heights are scaled by two thirds to suit the lower canvas: -30 to 100 becomes -20 to
        // 66. The points are drawn once per round, outside the canvas loop, so both canvases get
        // the same ones.
        for (POINT& p : pts) p = POINT{coord(rng), coord(rng) * 2 / 3};
        for (PixelCanvas* cv : {&direct, &general}) {
          MoveToEx(cv->dc, pts[0].x, pts[0].y, nullptr);
          LineTo(cv->dc, pts[1].x, pts[1].y);
          Polyline(cv->dc, pts + 1, 4);
          if (k % 3 == 0) {
            // Figures with a solid fill, outlined in the pen, in a wide pen, or not at all.
            SelectObject(cv->dc, k % 3 == 0 && k % 2 ? pen : (k % 5 ? GetStockObject(NULL_PEN) : wide));
            // Filled rounds are the multiples of three. The odd ones, such as 3, are outlined in
            // the styled pen; the even ones have no outline, as 6, except those divisible by five,
            // 0 and 30, which take the wide pen.
            SelectObject(cv->dc, brush);
            SetPolyFillMode(cv->dc, k % 4 ? WINDING : ALTERNATE);
            Polygon(cv->dc, pts, 5);
            Rectangle(cv->dc, pts[2].x, pts[2].y, pts[3].x, pts[3].y);
            Ellipse(cv->dc, pts[3].x, pts[3].y, pts[4].x, pts[4].y);
            Pie(cv->dc, pts[0].x, pts[0].y, pts[4].x, pts[4].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y);
            // The styled pen must come back before the next round, whose lines would otherwise be
            // drawn with the wide or null pen.
            SelectObject(cv->dc, pen);
            SelectObject(cv->dc, GetStockObject(NULL_BRUSH));
          }
        }
      }
      // The pixels are compared once, after all sixty rounds have been drawn over each other.
      EXPECT_EQ(direct.Pixels(), general.Pixels());
      // Stock objects replace the created ones in both DCs so that these can be deleted.
      for (PixelCanvas* cv : {&direct, &general}) {
        SelectObject(cv->dc, GetStockObject(BLACK_PEN));
        SelectObject(cv->dc, GetStockObject(WHITE_BRUSH));
      }
      DeleteObject(pen);
      DeleteObject(wide);
      DeleteObject(brush);
    }
  }
}

// Wide outlines under a clip of one rectangle are written straight onto the surface from
// their mask; the clip of two rectangles takes the coverage canvas. Seeded polylines and
// figures, with and without a solid fill, in every cap and join, must leave the same pixels.
TEST(Pens, WideOutlinesOnTheSurfaceMatchTheGeneralPath) {
  std::mt19937 rng(20261229);
  std::uniform_int_distribution<int> coord(-30, 100);
  // Each entry joins a cap and a join in one value, which is combined with PS_SOLID to make the
  // style given to CreatePen.
  const UINT shapes[] = {PS_ENDCAP_ROUND | PS_JOIN_ROUND, PS_ENDCAP_FLAT | PS_JOIN_MITER,
                         PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, PS_ENDCAP_FLAT | PS_JOIN_ROUND};
  for (UINT shape : shapes) {
    for (int width : {2, 3, 7}) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << " width " << width);
      PixelCanvas direct, general;
      ClipOneAndTwoRectangles(direct, general);
      HPEN pen = CreatePen(static_cast<int>(PS_SOLID | shape), width, RGB(90, 90, 0));
      HBRUSH brush = CreateSolidBrush(RGB(0, 160, 60));
      for (PixelCanvas* cv : {&direct, &general}) SelectObject(cv->dc, pen);
      for (int k = 0; k < 40; ++k) {
        POINT pts[5];
        for (POINT& p : pts) p = POINT{coord(rng), coord(rng) * 2 / 3};
        for (PixelCanvas* cv : {&direct, &general}) {
          // Odd rounds fill the figures and even rounds leave them hollow, so the outline is
          // tested over a fill as well as alone.
          SelectObject(cv->dc, k % 2 ? brush : GetStockObject(NULL_BRUSH));
          // The polyline takes 2 to 5 points as the round number changes, which never exceeds the
          // five in the array. Two points give a plain line with caps and no join.
          Polyline(cv->dc, pts, k % 4 + 2);
          Polygon(cv->dc, pts, 5);
          Rectangle(cv->dc, pts[2].x, pts[2].y, pts[3].x, pts[3].y);
          Ellipse(cv->dc, pts[3].x, pts[3].y, pts[4].x, pts[4].y);
          MoveToEx(cv->dc, pts[0].x, pts[0].y, nullptr);
          LineTo(cv->dc, pts[0].x, pts[0].y);  // no length: nothing
        }
      }
      EXPECT_EQ(direct.Pixels(), general.Pixels());
      for (PixelCanvas* cv : {&direct, &general}) {
        SelectObject(cv->dc, GetStockObject(BLACK_PEN));
        SelectObject(cv->dc, GetStockObject(WHITE_BRUSH));
      }
      DeleteObject(pen);
      DeleteObject(brush);
    }
  }
}

TEST(Pens, OpaqueGapsTakeTheBackgroundColour) {
  PixelCanvas cv;
  SetBkColor(cv.dc, RGB(0, 255, 0));
  HPEN p = CreatePen(PS_DOT, 0, kBlack);
  SelectObject(cv.dc, p);
  MoveToEx(cv.dc, 0, 3, nullptr);
  LineTo(cv.dc, 12, 3);
  // Dots and gaps are three pixels each: columns 0 to 2 are black, 3 to 5 green, 6 to 8 black, 9
  // to 11 green. No background mode is set because a new DC starts out opaque.
  for (int x = 0; x < 12; ++x) EXPECT_EQ(cv.At(x, 3), (x / 3) % 2 ? RGB(0, 255, 0) : kBlack) << x;
  SelectObject(cv.dc, GetStockObject(BLACK_PEN));
  DeleteObject(p);
}

// These style numbers are accepted, and the pen reads back as PS_SOLID. The test looks at the
// stored style and draws nothing.
TEST(Pens, UndocumentedStylesDrawSolid) {
  for (int style : {7, 8, 12, 15}) {
    HPEN p = CreatePen(style, 1, kBlack);
    ASSERT_NE(p, 0u);
    LOGPEN lp{};
    GetObject(p, sizeof lp, &lp);
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_SOLID));
    DeleteObject(p);
  }
}

TEST(Brushes, HatchAndMonochromePatternTakeTheDCColours) {
  // An 8×8 monochrome pattern: white everywhere but a 2×2 black dot at rows/columns 3–4.
  WORD rows[8];
  // In each row the leftmost pixel is the highest bit. 0xE7 is 1110 0111, so columns 3 and 4 are
  // zero; zero bits are painted in the text colour and one bits in the background colour.
  for (int y = 0; y < 8; ++y) rows[y] = static_cast<WORD>((y == 3 || y == 4) ? 0xE7 : 0xFF);
  HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
  HBRUSH pat = CreatePatternBrush(bm);
  DeleteObject(bm);  // the brush keeps its own copy
  PixelCanvas cv;
  SetTextColor(cv.dc, RGB(255, 0, 0));
  SetBkColor(cv.dc, RGB(0, 0, 255));
  RECT rc{0, 0, 16, 16};
  FillRect(cv.dc, &rc, pat);
  EXPECT_EQ(cv.At(3, 3), RGB(255, 0, 0));
  // The pattern repeats every eight pixels: column 12 is pattern column 4 and row 11 is pattern
  // row 3, inside the dot.
  EXPECT_EQ(cv.At(12, 11), RGB(255, 0, 0));
  EXPECT_EQ(cv.At(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(cv.At(5, 3), RGB(0, 0, 255));
  DeleteObject(pat);

  // A hatch brush brings its own colour for the lines, and the DC supplies the gaps: its
  // background colour when opaque, nothing when transparent. The vertical lines fall on columns 0
  // and 8.
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 128, 0));
  for (int mode : {TRANSPARENT, OPAQUE}) {
    PixelCanvas c2;
    SetBkMode(c2.dc, mode);
    SetBkColor(c2.dc, RGB(200, 200, 0));
    SelectObject(c2.dc, GetStockObject(NULL_PEN));
    SelectObject(c2.dc, hatch);
    Rectangle(c2.dc, 0, 0, 17, 17);
    EXPECT_EQ(c2.At(0, 5), RGB(0, 128, 0));
    EXPECT_EQ(c2.At(8, 3), RGB(0, 128, 0));
    EXPECT_EQ(c2.At(3, 3), mode == OPAQUE ? RGB(200, 200, 0) : kWhite);
    SelectObject(c2.dc, GetStockObject(WHITE_BRUSH));
  }
  DeleteObject(hatch);
}

TEST(Shapes, ArcsRunCounterClockwiseAndSameRadialsCloseTheEllipse) {
  PixelCanvas cv;
  // From the east radial to the north one: the upper right quarter only.
  Arc(cv.dc, 10, 10, 40, 40, 40, 25, 25, 0);
  // The centre is (25, 25). The bounds allow one pixel to the left of it for rounding, so an arc
  // drawn the other way round would fail at once.
  for (auto [x, y] : cv.Inked()) {
    EXPECT_GE(x, 24);
    EXPECT_LE(y, 25);
  }
  PixelCanvas full;
  Arc(full.dc, 10, 10, 40, 40, 40, 25, 40, 25);
  ExpectBox(full.InkBox(), Box(10, 10, 40, 40));
  PixelCanvas ell;
  // Without a brush the ellipse leaves just its ring, which can then be counted against the full
  // arc.
  SelectObject(ell.dc, GetStockObject(NULL_BRUSH));
  Ellipse(ell.dc, 10, 10, 40, 40);
  ExpectBox(ell.InkBox(), full.InkBox());
  // The same ring, sampled from another starting angle.
  EXPECT_NEAR(static_cast<double>(full.Inked().size()), static_cast<double>(ell.Inked().size()), 4);
}

// Both figures run counter-clockwise from their first radial to the second. The pie goes from east
// to west over the top, the chord from west to east along the bottom, so exchanging the radials
// picks the other half.
TEST(Shapes, PieAndChordFillTheirSide) {
  PixelCanvas pie;
  SelectObject(pie.dc, GetStockObject(BLACK_BRUSH));
  Pie(pie.dc, 10, 10, 40, 40, 40, 25, 10, 25);  // upper half, closed through the centre
  EXPECT_EQ(pie.At(25, 15), kBlack);
  EXPECT_EQ(pie.At(25, 35), kWhite);
  PixelCanvas chord;
  SelectObject(chord.dc, GetStockObject(BLACK_BRUSH));
  Chord(chord.dc, 10, 10, 40, 40, 10, 25, 40, 25);  // lower half
  EXPECT_EQ(chord.At(25, 35), kBlack);
  EXPECT_EQ(chord.At(25, 15), kWhite);
  PixelCanvas rr;
  // The corner ellipse is 16 across, so the rounding takes 8 pixels along each side. The box still
  // touches all four edges.
  RoundRect(rr.dc, 5, 5, 45, 35, 16, 16);
  ExpectBox(rr.InkBox(), Box(5, 5, 45, 35));
  EXPECT_EQ(rr.At(5, 5), kWhite);  // the corner is cut
  EXPECT_EQ(rr.At(25, 5), kBlack);
}

TEST(Clipping, IntersectClipRectAndRegions) {
  PixelCanvas cv;
  SelectObject(cv.dc, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(IntersectClipRect(cv.dc, 10, 10, 20, 30), SIMPLEREGION);
  // The rectangle covers the whole canvas, so the ink that remains is the shape of the clip.
  Rectangle(cv.dc, 0, 0, 64, 48);
  ExpectBox(cv.InkBox(), Box(10, 10, 20, 30));
  RECT box{};
  EXPECT_EQ(GetClipBox(cv.dc, &box), SIMPLEREGION);
  ExpectBox(box, Box(10, 10, 20, 30));

  PixelCanvas c2;
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(20, 20, 30, 30);
  HRGN both = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(both, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(SelectClipRgn(c2.dc, both), COMPLEXREGION);
  for (HRGN r : {a, b, both}) DeleteObject(r);  // the DC keeps its own copy
  SelectObject(c2.dc, GetStockObject(BLACK_BRUSH));
  SelectObject(c2.dc, GetStockObject(NULL_PEN));
  Rectangle(c2.dc, 0, 0, 64, 48);
  // Two squares of 10 x 10 show through the clip. The column and row lost for want of a pen lie at
  // the canvas edge, outside both, and do not alter the count.
  EXPECT_EQ(c2.Inked().size(), 200u);
  EXPECT_EQ(c2.At(15, 15), kWhite);
  // Saved clips come back; a null region clears it.
  int saved = SaveDC(c2.dc);
  SelectClipRgn(c2.dc, 0);
  // Restoring by the returned level brings back the region of two rectangles after the null region
  // had removed it.
  RestoreDC(c2.dc, saved);
  EXPECT_EQ(GetClipBox(c2.dc, &box), COMPLEXREGION);
}

TEST(Pixels, SetPixelAndPatBlt) {
  PixelCanvas cv;
  EXPECT_EQ(SetPixel(cv.dc, 3, 4, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(cv.dc, 3, 4), RGB(1, 2, 3));
  // The canvas is 64 wide, so column 63 is the last one. Reading or writing beyond it gives
  // CLR_INVALID.
  EXPECT_EQ(GetPixel(cv.dc, 64, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(cv.dc, -1, 0, 0), CLR_INVALID);
  EXPECT_TRUE(PatBlt(cv.dc, 0, 0, 10, 10, DSTINVERT));
  // DSTINVERT subtracts each channel from 255, so (1, 2, 3) becomes (254, 253, 252). White turns
  // black up to column 9, and column 10 lies outside the rectangle.
  EXPECT_EQ(GetPixel(cv.dc, 3, 4), RGB(254, 253, 252));
  EXPECT_EQ(GetPixel(cv.dc, 9, 9), kBlack);
  EXPECT_EQ(GetPixel(cv.dc, 10, 9), kWhite);
  EXPECT_FALSE(PatBlt(cv.dc, 0, 0, 10, 10, SRCCOPY));  // needs a source
}

}  // namespace

namespace {

TEST(Brushes, PatternsTravelAsPackedDibs) {
  // Monochrome and colour patterns come back out of their packed DIB painting the same.
  WORD rows[8];
  // Even rows are 0x55 and odd rows 0xAA, which makes a checkerboard. One row out of step would
  // show up as exchanged colours.
  for (int y = 0; y < 8; ++y) rows[y] = static_cast<WORD>(0x55 << (y & 1));
  HBITMAP mono = CreateBitmap(8, 8, 1, 1, rows);
  HDC screen = zu::gdi::CreateScreenDC();
  HBITMAP colour = CreateCompatibleBitmap(screen, 4, 2);
  HDC mdc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mdc, colour);
  // The eight pixels all differ, so swapped rows, columns or channels would change what the brush
  // paints.
  for (int x = 0; x < 4; ++x) {
    SetPixel(mdc, x, 0, RGB(x * 60, 10, 200));
    SetPixel(mdc, x, 1, RGB(5, x * 60, 90));
  }
  // The bitmap is taken out of the memory DC before it is made into a brush and later deleted.
  SelectObject(mdc, old);
  for (HBITMAP src : {mono, colour}) {
    HBRUSH original = CreatePatternBrush(src);
    std::vector<uint8_t> dib = zu::gdi::BrushPatternDib(original);
    ASSERT_FALSE(dib.empty());
    HBRUSH copy = CreateDIBPatternBrushPt(dib.data(), DIB_RGB_COLORS);
    ASSERT_NE(copy, 0u);
    PixelCanvas a, b;
    // The monochrome pattern is painted in the text and background colours, so both canvases must
    // have the same ones. The filled area is larger than either pattern and covers several
    // repeats.
    for (PixelCanvas* c : {&a, &b}) {
      SetTextColor(c->dc, RGB(200, 30, 30));
      SetBkColor(c->dc, RGB(30, 30, 200));
    }
    RECT rc{0, 0, 20, 20};
    FillRect(a.dc, &rc, original);
    FillRect(b.dc, &rc, copy);
    EXPECT_EQ(a.Pixels(), b.Pixels());
    DeleteObject(original);
    DeleteObject(copy);
  }
  // A solid brush has no pattern to pack, so the result is empty.
  EXPECT_TRUE(zu::gdi::BrushPatternDib(static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))).empty());
  EXPECT_EQ(CreateDIBPatternBrushPt(nullptr, DIB_RGB_COLORS), 0u);
  DeleteObject(mono);
  DeleteObject(colour);
  DeleteDC(mdc);
  DeleteDC(screen);
}

}  // namespace

namespace {

// The area is found by asking PtInRegion for each pixel of the bounding box, so it works for any
// shape and does not lean on how the region is stored. An empty region has an empty box and gives
// 0.
int Area(HRGN r) {
  int n = 0;
  RECT box{};
  GetRgnBox(r, &box);
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) n += PtInRegion(r, x, y) ? 1 : 0;
  return n;
}

TEST(Regions, CombineTable) {
  // Two 10 × 10 squares overlapping in a 5 × 5 corner.
  struct Case {
    // The areas follow from 100 pixels per square and 25 shared: OR gives 200 - 25 = 175, XOR 175
    // - 25 = 150 and DIFF 100 - 25 = 75. RGN_COPY takes the first source and ignores the second.
    int mode, kind, area;
  } cases[] = {{RGN_AND, SIMPLEREGION, 25}, {RGN_OR, COMPLEXREGION, 175}, {RGN_XOR, COMPLEXREGION, 150},
               {RGN_DIFF, COMPLEXREGION, 75}, {RGN_COPY, SIMPLEREGION, 100}};
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15);
  for (const auto& c : cases) {
    HRGN d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.kind) << c.mode;
    EXPECT_EQ(Area(d), c.area) << c.mode;
    DeleteObject(d);
  }
  HRGN far = CreateRectRgn(100, 100, 110, 110), none = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(none, a, far, RGN_AND), NULLREGION);
  // An unknown mode and a missing second source are both reported as ERROR.
  EXPECT_EQ(CombineRgn(none, a, far, 9), ERROR);
  EXPECT_EQ(CombineRgn(none, a, 0, RGN_OR), ERROR);
  // Moved by -95 the far square covers 5 to 15 both ways, which makes it equal to b.
  EXPECT_EQ(OffsetRgn(far, -95, -95), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(far, b));
  EXPECT_FALSE(PtInRegion(a, 10, 5));  // right edge excluded
  EXPECT_TRUE(PtInRegion(a, 9, 9));
  // The probe shares just the pixel (9, 9) with the square, and that is enough for RectInRegion.
  RECT probe{9, 9, 20, 20};
  EXPECT_TRUE(RectInRegion(a, &probe));
  HRGN ell = CreateEllipticRgn(0, 0, 20, 10);
  RECT box{};
  EXPECT_EQ(GetRgnBox(ell, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 20);
  EXPECT_FALSE(PtInRegion(ell, 0, 0));
  POINT tri[] = {{0, 0}, {10, 0}, {0, 10}};
  HRGN t = CreatePolygonRgn(tri, 3, ALTERNATE);
  // The exact area is 10 * 10 / 2 = 50. The tolerance covers the pixels that the slanted side cuts
  // through.
  EXPECT_NEAR(Area(t), 50, 6);
  // One point makes no polygon, so no region is created.
  EXPECT_EQ(CreatePolygonRgn(tri, 1, ALTERNATE), 0u);
  for (HRGN r : {a, b, far, none, ell, t}) DeleteObject(r);
}

}  // namespace

namespace {

TEST(Clipping, ClipSetBeforeTheBitmapHoldsAfterAndExcludeCutsHoles) {
  HDC screen = zu::gdi::CreateScreenDC();
  HDC dc = CreateCompatibleDC(screen);
  IntersectClipRect(dc, 2, 2, 30, 30);  // nothing of it shows on the one-pixel bitmap yet
  HBITMAP bm = CreateCompatibleBitmap(screen, 40, 40);
  HGDIOBJ old = SelectObject(dc, bm);
  RECT all{0, 0, 40, 40};
  PatBlt(dc, 0, 0, 40, 40, WHITENESS);  // clipped too
  // The pixel is on the bitmap, but GetPixel answers CLR_INVALID for a point outside the clip.
  EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);  // outside the clip
  EXPECT_EQ(GetPixel(dc, 29, 29), RGB(255, 255, 255));
  // Cutting a hole out of the rectangle leaves a region that takes several rectangles to describe.
  EXPECT_EQ(ExcludeClipRect(dc, 10, 10, 20, 20), COMPLEXREGION);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 15, 15), CLR_INVALID);
  // The hole can be read again only with the clip gone. It is still white, which shows that the
  // black fill did not reach it.
  SelectClipRgn(dc, 0);
  EXPECT_EQ(GetPixel(dc, 15, 15), RGB(255, 255, 255));
  SelectObject(dc, old);
  DeleteObject(bm);
  DeleteDC(dc);
  DeleteDC(screen);
}

}  // namespace

namespace {

TEST(FarCoordinates, ClipInsteadOfWrapping) {
  constexpr int kMin = INT32_MIN, kMax = INT32_MAX;
  PixelCanvas cv;
  SelectObject(cv.dc, GetStockObject(BLACK_BRUSH));
  // The width, kMax - kMin, does not fit in 32 bits. If it wrapped, the rectangle would turn out
  // empty or narrow instead of covering the canvas.
  ASSERT_TRUE(Rectangle(cv.dc, kMin, kMin, kMax, kMax));
  EXPECT_EQ(cv.Inked().size(), static_cast<size_t>(cv.w * cv.h));

  PixelCanvas line;
  MoveToEx(line.dc, kMin, 10, nullptr);
  ASSERT_TRUE(LineTo(line.dc, kMax, 10));
  RECT ink = line.InkBox();
  EXPECT_EQ(ink.left, 0);
  EXPECT_EQ(ink.right, line.w);
  EXPECT_EQ(ink.bottom - ink.top, 1);

  // Scaled far points keep their sign; offsets stop at the end of the range.
  HDC dc = CreateCompatibleDC(0);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1, 1, nullptr);
  // One unit is 1000 pixels with y turned over, so the products go far beyond 32 bits. A wrapped
  // result could have either sign; the signs must be those of the true values.
  SetViewportExtEx(dc, 1000, -1000, nullptr);
  POINT p[2] = {{kMax, kMax}, {kMin, kMin}};
  LPtoDP(dc, p, 2);
  EXPECT_GT(p[0].x, 0);
  EXPECT_LT(p[0].y, 0);
  EXPECT_LT(p[1].x, 0);
  EXPECT_GT(p[1].y, 0);
  OffsetWindowOrgEx(dc, kMax, kMax, nullptr);
  // The first offset already reaches the end of the range, and the second must leave the origin
  // there.
  OffsetWindowOrgEx(dc, kMax, kMax, nullptr);
  POINT org{};
  GetWindowOrgEx(dc, &org);
  EXPECT_EQ(org.x, kMax);
  DeleteDC(dc);

  PixelCanvas blit;
  // Adding the extents to these corners overflows 32 bits. For this call and those that follow,
  // the test asks that they succeed and does not look at the pixels.
  EXPECT_TRUE(StretchBlt(blit.dc, kMin, kMin, kMax, kMax, cv.dc, kMax, kMax, kMax, kMax, SRCCOPY));
  EXPECT_TRUE(PatBlt(blit.dc, kMax, kMax, kMax, kMax, BLACKNESS));
  RECT huge{kMin, kMin, kMax, kMax};
  EXPECT_TRUE(InvertRect(blit.dc, &huge));
  HPEN wide = CreatePen(PS_SOLID, kMax, RGB(0, 0, 0));
  SelectObject(blit.dc, wide);
  EXPECT_TRUE(Ellipse(blit.dc, -5, -5, 5, 5));
  SelectObject(blit.dc, GetStockObject(BLACK_PEN));
  DeleteObject(wide);
}

}  // namespace

// A metafile's runs of LineTo records are drawn in one go; the pixels must be those of the
// same LineTo calls made one by one, whatever the pen (styles restarting at each line, null,
// wide), background mode, mapping and clip.
TEST(Pens, PlayedRunsOfLinesMatchLinesDrawnOneByOne) {
  std::mt19937 rng(2812);
  std::uniform_int_distribution<int> coord(-40, 140);
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    HDC rec = CreateMetaFile(nullptr);
    PixelCanvas played, called;
    // Every third round is scaled and every fourth has a clip of two rectangles, so both meet now
    // and then, as in round 7.
    const bool scaled = round % 3 == 1, twoRects = round % 4 == 3;
    // Mapping and clip are set on the two canvases and not in the recording, so the metafile is
    // played into a DC that is already set up. A region given to SelectClipRgn is in device units,
    // which the scaling does not change.
    for (HDC dc : {played.dc, called.dc}) {
      if (scaled) {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 100, 100, nullptr);
        SetViewportExtEx(dc, 64, 48, nullptr);
      }
      HRGN clip = CreateRectRgn(3, 2, 59, 44);
      if (twoRects) {
        HRGN far = CreateRectRgn(5000, 5000, 5010, 5010);
        CombineRgn(clip, clip, far, RGN_OR);
        DeleteObject(far);
      }
      SelectClipRgn(dc, clip);
      DeleteObject(clip);
    }
    std::vector<HPEN> pens;
    for (int style : {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL})
      pens.push_back(CreatePen(style, 0, RGB(200, 30 * (style + 1), 0)));
    pens.push_back(CreatePen(PS_SOLID, 3, RGB(0, 90, 90)));
    for (int k = 0; k < 80; ++k) {
      // Seven values in ten draw a line, so runs of LineTo build up between changes of pen,
      // background and position. The step and its point are drawn before the inner loop, so the
      // recording and the direct canvas receive the same call.
      const unsigned what = rng() % 10;
      const POINT p{coord(rng), coord(rng)};
      for (HDC dc : {rec, called.dc}) {
        if (what == 0) {
          // Adding 40 lifts the lowest coordinate to 0, which keeps the cast to an unsigned index
          // in range.
          SelectObject(dc, pens[static_cast<size_t>(p.x + 40) % pens.size()]);
        } else if (what == 1) {
          SetBkMode(dc, p.y % 2 ? OPAQUE : TRANSPARENT);
          SetBkColor(dc, RGB(0, 0, 255));
        } else if (what == 2) {
          MoveToEx(dc, p.x, p.y, nullptr);
        } else {
          LineTo(dc, p.x, p.y);
        }
      }
    }
    SelectObject(called.dc, GetStockObject(BLACK_PEN));
    HMETAFILE mf = CloseMetaFile(rec);
    // Played into a recording first, the runs are recorded as the lines were.
    HDC again = CreateMetaFile(nullptr);
    ASSERT_TRUE(PlayMetaFile(again, mf));
    HMETAFILE copy = CloseMetaFile(again);
    // Odd rounds play the copy, which went through a second recording, and even rounds the first
    // metafile. Either has to match the lines drawn directly.
    ASSERT_TRUE(PlayMetaFile(played.dc, round % 2 ? copy : mf));
    EXPECT_EQ(played.Pixels(), called.Pixels());
    // Two blank canvases would also be equal, so a minimum of ink is required.
    EXPECT_GT(called.Inked().size(), 20u);
    DeleteMetaFile(copy);
    DeleteMetaFile(mf);
    for (HPEN pen : pens) DeleteObject(pen);
  }
}
