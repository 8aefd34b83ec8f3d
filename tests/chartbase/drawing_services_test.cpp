// Drawing services of the chart object base: the image build frame and its layers, the size
// rules, font sizes, the pen and brush caches, titles, label placement, subset colours and
// the decimal point.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <memory>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace wmf = zu::gdi::wmf;

// One metafile record, with its parameters copied out as signed 16-bit words so that tests can
// compare them with plain vectors after the walk. A metafile stores most calls' arguments last to
// first, which is why expected values often read y before x.
struct Record {
  WORD function;
  std::vector<int16_t> params;
};

// A handle without bits gives an empty list, so a test that needs records must check the count
// before it indexes.
std::vector<Record> Records(HMETAFILE mf) {
  std::vector<Record> out;
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  if (!bits) return out;
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    Record rec{r.function, {}};
    // Takes whole words only: 5 parameter bytes give words 0 and 1, and the odd byte is left out.
    for (size_t i = 0; 2 * i + 2 <= r.paramBytes; ++i) rec.params.push_back(r.S(i));
    out.push_back(rec);
    return true;
  });
  return out;
}

// The x of every SetPixel record in order (SetPixel stores colour, y, x).
std::vector<int> PixelMarks(HMETAFILE mf) {
  std::vector<int> xs;
  // The colour fills words 0 and 1 and y is word 2, so x is word 3 and a record needs at least
  // four words.
  for (const Record& r : Records(mf))
    if (r.function == wmf::META_SETPIXEL && r.params.size() >= 4) xs.push_back(r.params[3]);
  return xs;
}

// Each test gets a new fixture and so a new chart object, with no window behind it. Whatever a
// test writes into the fields of `o` cannot reach the next one.
class Build : public ::testing::Test {
 protected:
  // The defaults come first, then Reinitialize on top of them. A failed ASSERT here keeps the test
  // body from running on a half prepared object.
  void SetUp() override {
    ASSERT_TRUE(o.InitDefaults());
    ASSERT_TRUE(o.Reinitialize());
  }
  // One build of the action that marks each layer it rebuilds with SetPixel at x = mark + layer.
  void MarkedBuild(int action, int mark, int cx = 400, int cy = 300) {
    // BeginImage gets pointers because it may rewrite the size it is given. EndImage must then get
    // the action as BeginImage left it.
    o.BeginImage(&action, &cx, &cy);
    // Read only after BeginImage, which opens the recording contexts. A null pointer means the
    // action keeps that layer from the build before, so it gets no new mark.
    CMetaFileDC* layers[4] = {o.m_pLayerDC0, o.m_pLayerDC1, o.m_pLayerDC2, o.m_pLayerDC3};
    for (int layer = 0; layer < 4; ++layer)
      if (layers[layer] && !o.m_bToMetafile) layers[layer]->SetPixel(mark + layer, 1, 0);
    // An export build draws straight into one metafile, so it leaves a single mark with no layer
    // number added.
    if (o.m_bToMetafile) o.m_pMetaDC->SetPixel(mark, 1, 0);
    o.EndImage(action);
  }
  RBaseEnt o;
};

// Layer 3 is played first and layers 0, 1 and 2 follow on top of it, so the marks come out as 103,
// 100, 101, 102. EndImage also closes the recording contexts, and their pointers must be null
// afterwards.
TEST_F(Build, LayersComposeInPlayOrderUnderTheLogicalWindow) {
  MarkedBuild(kResetTotal, 100);
  ASSERT_NE(o.m_hMeta, 0u);
  const std::vector<Record> records = Records(o.m_hMeta);
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0].function, wmf::META_SETWINDOWORG);
  EXPECT_EQ(records[0].params, (std::vector<int16_t>{0, 0}));
  EXPECT_EQ(records[1].function, wmf::META_SETWINDOWEXT);
  EXPECT_EQ(records[1].params, (std::vector<int16_t>{5000, 5000}));  // y, x
  EXPECT_EQ(PixelMarks(o.m_hMeta), (std::vector<int>{103, 100, 101, 102}));
  EXPECT_EQ(o.m_pMetaDC, nullptr);
  EXPECT_EQ(o.m_pLayoutDC, nullptr);
  EXPECT_EQ(o.m_pLayerDC0, nullptr);
}

// The hundreds of a mark name the build and the last digit names the layer: in 203, 100, 201, 102
// layers 3 and 1 come from the second build, layers 0 and 2 from the first.
TEST_F(Build, PartialActionsRebuildOnlyTheirLayers) {
  struct Case {
    int action;
    std::vector<int> marks;
  };
  const Case cases[] = {
      {kResetSubsets, {203, 100, 201, 102}},  // legend and data new, titles and labels kept
      {kResetPoints, {203, 100, 101, 202}},   // point labels and data new
  };
  for (const Case& c : cases) {
    // Every case starts with a total build, so that a kept layer shows a mark from the 100 series
    // and not one left by the case before.
    MarkedBuild(kResetTotal, 100);
    MarkedBuild(c.action, 200);
    EXPECT_EQ(PixelMarks(o.m_hMeta), c.marks) << c.action;
  }
}

TEST_F(Build, ExportBuildLeavesTheScreenImageAndItsLayers) {
  MarkedBuild(kResetTotal, 100);
  const HMETAFILE screen = o.m_hMeta;
  // Cleared so that the two later checks can tell the builds apart: the export must leave it at 0
  // and the partial screen build must set it to 1.
  o.m_nImageChanged = 0;
  MarkedBuild(kResetExport, 300, 2540, 2540);
  EXPECT_EQ(o.m_hMeta, screen);
  EXPECT_EQ(o.m_nImageChanged, 0);
  ASSERT_NE(o.m_hExportMeta, 0u);
  EXPECT_EQ(PixelMarks(o.m_hExportMeta), (std::vector<int>{300}));
  // A later partial build still finds the titles and labels layers of the screen image.
  MarkedBuild(kResetSubsets, 200);
  EXPECT_EQ(PixelMarks(o.m_hMeta), (std::vector<int>{203, 100, 201, 102}));
  EXPECT_EQ(o.m_nImageChanged, 1);
}

// One build size going in and what BeginImage makes of it. The hit size equals the build size
// except for the tiny case, where the build grows to 50 x 80 while the hit size stays 5 x 8.
struct SizeCase {
  const char* what;
  int cx, cy;
  int lastW, lastH;  // the last build size of a windowless object
  int expectCx, expectCy, hitW, hitH;
};

// The limits are on width divided by height: 1000 / 50 = 20 is refused while 1000 / 100 = 10
// passes. The fallback size has to pass the same test: 1000 / 20 = 50 fails, so the build ends at
// 5000 x 5000.
TEST_F(Build, InvalidSizesFallBackAndTinySizesAreStepped) {
  const SizeCase cases[] = {
      {"valid", 300, 200, 5000, 5000, 300, 200, 300, 200},
      {"zero takes the last size", 0, 0, 640, 480, 640, 480, 640, 480},
      {"first build without a size", 0, 100, 5000, 5000, 5000, 5000, 5000, 5000},
      {"aspect 20 is invalid", 1000, 50, 640, 480, 640, 480, 640, 480},
      {"aspect 10 is valid", 1000, 100, 640, 480, 1000, 100, 1000, 100},
      {"aspect 0.33 is valid", 33, 100, 640, 480, 33, 100, 33, 100},
      {"negative", -5, 10, 640, 480, 640, 480, 640, 480},
      {"tiny sizes grow by tens", 5, 8, 5000, 5000, 50, 80, 5, 8},
      {"below a hundred stays", 20, 30, 5000, 5000, 20, 30, 20, 30},
      {"an invalid last size gives 5000", 0, 0, 1000, 20, 5000, 5000, 5000, 5000},
  };
  for (const SizeCase& c : cases) {
    // These fields are both input and output: BeginImage reads the last size from them and then
    // stores the size now in force, so each case must set them again.
    o.m_nHitWidth = c.lastW;
    o.m_nHitHeight = c.lastH;
    int action = kResetTotal, cx = c.cx, cy = c.cy;
    o.BeginImage(&action, &cx, &cy);
    EXPECT_EQ(cx, c.expectCx) << c.what;
    EXPECT_EQ(cy, c.expectCy) << c.what;
    EXPECT_EQ(o.m_nHitWidth, c.hitW) << c.what;
    EXPECT_EQ(o.m_nHitHeight, c.hitH) << c.what;
    ASSERT_NE(o.m_pLayoutDC, nullptr);
    // The viewport carries the device size while the window stays at 5000 logical units, so
    // drawing code can use the same coordinates at every image size.
    EXPECT_EQ(o.m_pLayoutDC->GetViewportExt().cx, c.expectCx) << c.what;
    EXPECT_EQ(o.m_pLayoutDC->GetWindowExt().cx, 5000) << c.what;
    EXPECT_FLOAT_EQ(o.m_fPixelAspect, static_cast<float>(c.expectCx) / c.expectCy) << c.what;
    o.EndImage(action);
  }
}

// A font setting and an image size, with the logical sizes expected from them.
struct FontCase {
  int fontSize, cx, cy;
  int height, width, shadowX, shadowY, line, grid;
};

// At twice the width a logical unit is twice as wide on the device, so extents are corrected by
// the square root of 2: the height grows from 139 to 197 and the width shrinks from 59 to 42. The
// shadow depths go from 54 and 54 to 76 and 38 in the same way, which keeps shapes in proportion.
TEST_F(Build, FontSizesFollowTheSettingAndTheAspect) {
  const FontCase cases[] = {
      {1, 500, 500, 139, 59, 54, 54, 6, 15},
      {1, 1000, 500, 197, 42, 76, 38, 4, 10},
      {0, 500, 500, 197, 84, 54, 54, 6, 15},
  };
  for (const FontCase& c : cases) {
    o.m_nFontSizeInUse = c.fontSize;
    o.ComputeFontSizes(c.cx, c.cy);
    EXPECT_EQ(o.m_nFontHeight, c.height) << c.fontSize << " " << c.cx;
    EXPECT_EQ(o.m_nFontWidth, c.width) << c.fontSize << " " << c.cx;
    EXPECT_EQ(o.m_nShadowDepthX, c.shadowX) << c.cx;
    EXPECT_EQ(o.m_nShadowDepthY, c.shadowY) << c.cx;
    EXPECT_EQ(o.m_nLineWidth, c.line) << c.cx;
    EXPECT_EQ(o.m_nGridLineWidth, c.grid) << c.cx;
  }
  // The factor scales both extents.
  o.m_nFontSizeInUse = 1;
  // Doubling the finished 139 would give 278. The expected 279 shows that the factor is applied
  // before the value is cut to an integer.
  o.m_fFontSizeFactor = 2.0f;
  o.ComputeFontSizes(500, 500);
  EXPECT_EQ(o.m_nFontHeight, 279);
}

TEST_F(Build, TitlesTakeTheirRoomFromThePlotArea) {
  o.m_nFontHeight = 100;
  o.m_nFontWidth = 40;
  o.m_fTitleFontSizeFactor = 1.0f;
  o.m_szaMultiSubTitles.Add("a|b");
  o.m_szaMultiBottomTitles.Add("c|");
  o.m_szaMultiBottomTitles.Add("d|");
  // LayoutTitles shrinks this rectangle in place, so it must hold the full area before the call.
  o.m_rectGraphArea = CRect(0, 0, 5000, 5000);
  o.LayoutTitles();
  EXPECT_EQ(o.m_nMainTitleFontHeight, 150);
  EXPECT_EQ(o.m_nMainTitleFontWidth, 60);
  // The main title is one and a half times the base font, 100 x 40 becoming 150 x 60. All title
  // rows together move the top edge down to 375, and the two bottom lines of 100 each raise the
  // bottom edge to 4800.
  EXPECT_EQ(o.m_rectGraphArea.top, 150 + 100 + 25 + 100);
  EXPECT_EQ(o.m_rectGraphArea.bottom, 5000 - 200);
}

// ---- the caches ----

class Caches : public Build {
 protected:
  void SetUp() override {
    Build::SetUp();
    dc.CreateCompatibleDC(nullptr);
    o.CreateGdiCache();
  }
  // This also runs after the test that has already freed the tables, so FreeGdiCache must accept
  // being called twice.
  void TearDown() override { o.FreeGdiCache(); }
  CDC dc;
};

// The tables stop at 99 entries. From then on a request creates nothing and gets an existing pen
// chosen by colour alone.
TEST_F(Caches, PensAreReusedAndTheHundredthColourTakesTheNearest) {
  std::vector<HPEN> pens;
  for (int i = 0; i < 99; ++i) pens.push_back(o.SelectCachedPen(&dc, PS_SOLID, 3, static_cast<COLORREF>(i * 1000)));
  EXPECT_EQ(o.m_nPenCacheCount, 99);
  EXPECT_EQ(o.SelectCachedPen(&dc, PS_SOLID, 3, 42000), pens[42]);  // exact match
  // Colours are compared as plain numbers: 50400 is 400 away from entry 50 (50000) and 600 away
  // from entry 51 (51000). For 50500 both distances are 500.
  EXPECT_EQ(o.SelectCachedPen(&dc, PS_SOLID, 3, 50400), pens[50]);  // nearest
  EXPECT_EQ(o.SelectCachedPen(&dc, PS_DASH, 1, 50600), pens[51]);   // style and width not compared
  EXPECT_EQ(o.SelectCachedPen(&dc, PS_SOLID, 3, 50500), pens[51]);  // a tie keeps the later entry
  EXPECT_EQ(o.m_nPenCacheCount, 99);
  // The call also selects the pen it returns, so the context holds the pen of the last request.
  EXPECT_EQ(GetCurrentObject(dc.m_hDC, OBJ_PEN), pens[51]);
}

// While there is room, style, width and colour must all match for a pen to be reused. Only a full
// table drops the first two.
TEST_F(Caches, PenOfAnotherStyleOrWidthIsANewEntry) {
  HPEN a = o.SelectCachedPen(&dc, PS_SOLID, 1, 0x123456);
  HPEN b = o.SelectCachedPen(&dc, PS_DOT, 1, 0x123456);
  HPEN c = o.SelectCachedPen(&dc, PS_SOLID, 2, 0x123456);
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(o.m_nPenCacheCount, 3);
}

TEST_F(Caches, BrushesAreSolidOrHollowAndOverflowToTheNearest) {
  // This value is no real colour but the request for a hollow brush, so it must not be treated as
  // a shade of white.
  HBRUSH hollow = o.SelectCachedBrush(&dc, 0xFFFFFFFF);
  LOGBRUSH lb{};
  GetObject(hollow, sizeof lb, &lb);
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_NULL));
  HBRUSH red = o.SelectCachedBrush(&dc, 0x0000FF);
  GetObject(red, sizeof lb, &lb);
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(lb.lbColor, 0x0000FFu);
  // More colours than the table can hold; the count has to stop at 99 and the rest must be served
  // from what is there.
  for (int i = 0; i < 120; ++i) o.SelectCachedBrush(&dc, static_cast<COLORREF>(0x100 + i * 0x100));
  EXPECT_EQ(o.m_nBrushCacheCount, 99);
  // 0x0000FE is 1 away from the red entry 0x0000FF and 2 away from 0x000100, so red is the
  // nearest.
  EXPECT_EQ(o.SelectCachedBrush(&dc, 0x0000FE), red);
}

TEST_F(Caches, FreeAndRecreateEmptyTheTables) {
  o.SelectCachedPen(&dc, PS_SOLID, 1, 1);
  o.SelectCachedBrush(&dc, 1);
  // Called over filled tables on purpose: it must start again from zero entries without a separate
  // free.
  o.CreateGdiCache();
  EXPECT_EQ(o.m_nPenCacheCount, 0);
  EXPECT_EQ(o.m_nBrushCacheCount, 0);
  o.FreeGdiCache();
  EXPECT_EQ(o.m_pPenCache, nullptr);
  EXPECT_EQ(o.m_pBrushCache, nullptr);
}

// ---- titles, boxes, masks ----

std::vector<std::string> Texts(HMETAFILE mf) {
  std::vector<std::string> out;
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    if (r.function == wmf::META_TEXTOUT && r.Has(1)) {
      // TextOut stores the length in word 0 and the characters right after it, at byte 2. The
      // length is needed because the record's text has no terminator.
      const size_t n = r.W(0);
      out.emplace_back(reinterpret_cast<const char*>(r.params + 2), n);
    } else if (r.function == wmf::META_EXTTEXTOUT && r.Has(4)) {
      const size_t n = r.W(2);
      // The words y, x, length and options take 8 bytes. A rectangle of another 8 bytes follows
      // only when an opaque or clipped option is set, and the text begins after it.
      const size_t at = (r.W(3) & (ETO_OPAQUE | ETO_CLIPPED)) ? 16 : 8;
      out.emplace_back(reinterpret_cast<const char*>(r.params + at), n);
    }
    return true;
  });
  return out;
}

// A line is split at its bars and only parts with text are drawn, so "Only left|" gives one text
// and one hot spot. A line without a bar draws nothing at all.
TEST_F(Build, MultiLineTitlesDrawTheirPartsWithHotSpots) {
  o.m_szaMultiSubTitles.Add("Left|Centre|Right");
  o.m_szaMultiSubTitles.Add("Only left|");
  o.m_szaMultiSubTitles.Add("No bar at all");
  o.m_szaMultiBottomTitles.Add("Bottom|");
  o.m_nSubTitleHotSpot = 1;
  o.m_nMainTitleHotSpot = 1;
  ASSERT_TRUE(o.ResetImage(kResetTotal, 600, 600));
  EXPECT_EQ(Texts(o.m_hLayerMeta0),
            (std::vector<std::string>{"Main Title", "Sub Title", "Left", "Centre", "Right", "Only left", "Bottom"}));
  std::vector<int> kinds, first, second;
  for (int i = 0; i < o.m_aGraphHotSpots.GetSize(); ++i) {
    HOTSPOTDATA h{};
    o.m_aGraphHotSpots.GetAt(&h, i);
    kinds.push_back(h.nType);
    first.push_back(h.nData1);
    second.push_back(h.nData2);
    EXPECT_LT(h.rect.left, h.rect.right);
  }
  EXPECT_EQ(kinds, (std::vector<int>{ZUHS_MAINTITLE, ZUHS_SUBTITLE, ZUHS_MULTISUBTITLE, ZUHS_MULTISUBTITLE,
                                     ZUHS_MULTISUBTITLE, ZUHS_MULTISUBTITLE, ZUHS_MULTIBOTTOMTITLE}));
  EXPECT_EQ(first, (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(second, (std::vector<int>{0, 0, 0, 1, 2, 0, 0}));
}

std::vector<LOGFONTA> Fonts(HMETAFILE mf) {
  std::vector<LOGFONTA> out;
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    // Nine words, 18 bytes, come before the face name: five words from height to weight, then
    // eight single bytes. That puts the character set at byte 13 and the quality at byte 16.
    if (r.function == wmf::META_CREATEFONTINDIRECT && r.Has(9)) {
      LOGFONTA lf{};
      lf.lfHeight = r.S(0);
      lf.lfWidth = r.S(1);
      lf.lfWeight = r.S(4);
      lf.lfCharSet = r.params[13];
      lf.lfQuality = r.params[16];
      // The precision keeps the read inside the record, and snprintf cuts a long name to the field
      // and terminates it.
      std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%.*s", static_cast<int>(r.paramBytes - 18),
                    reinterpret_cast<const char*>(r.params + 18));
      out.push_back(lf);
    }
    return true;
  });
  return out;
}

// The number after the bar becomes the character set and is cut from the face name, but for the
// main title only.
TEST_F(Build, MainTitleFaceMayNameItsCharacterSet) {
  o.m_szMainTitleFontInUse = "Arial|161";
  o.m_szSubTitleFontInUse = "Times|7";
  o.m_nMainTitleWeight = 800;
  ASSERT_TRUE(o.ResetImage(kResetTotal, 500, 500));
  const std::vector<LOGFONTA> fonts = Fonts(o.m_hLayerMeta0);
  ASSERT_GE(fonts.size(), 2u);
  EXPECT_STREQ(fonts[0].lfFaceName, "Arial");
  EXPECT_EQ(fonts[0].lfCharSet, 161);
  EXPECT_EQ(fonts[0].lfWeight, 800);
  EXPECT_EQ(fonts[0].lfQuality, PROOF_QUALITY);
  EXPECT_STREQ(fonts[1].lfFaceName, "Times|7");  // the subtitle's face is taken whole
  EXPECT_EQ(fonts[1].lfCharSet, 0);
}

TEST_F(Build, LongTitleIsFittedToTheWidth) {
  o.m_szMainTitle = "A main title that is far too long to fit across the chart at its normal size, twice as long as that";
  ASSERT_TRUE(o.ResetImage(kResetTotal, 500, 500));
  const std::vector<LOGFONTA> fonts = Fonts(o.m_hLayerMeta0);
  ASSERT_GE(fonts.size(), 1u);
  // The first font created on layer 0 is the main title's. The fitted height goes only into that
  // font, and the layout's own height field keeps its normal value.
  EXPECT_LT(fonts[0].lfHeight, o.m_nMainTitleFontHeight);
  int height = fonts[0].lfHeight, width = fonts[0].lfWidth;
  TextExtentSpec spec{height, width, 0, 0, 0, "Times New Roman", o.m_szMainTitle, 2};
  // Measures the text again with the fitted font: it must leave at least 100 of the 5000 logical
  // units free.
  EXPECT_LE(o.GetTextWidth(&spec), 4900);
}

TEST_F(Build, ShadowedBoxStylesDrawTheirShapesAndUnknownStylesNothing) {
  struct Case {
    int style;
    int polygons, polylines, rectangles;
  };
  // Styles 0 and 1 use a polygon and styles 4 and 5 a polyline, each with two rectangles. Any
  // value without a shape of its own, such as 2 or -1, must add no record of these kinds.
  const Case cases[] = {{0, 1, 0, 2}, {1, 1, 0, 2}, {4, 0, 1, 2}, {5, 0, 1, 2}, {2, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    int action = kResetTotal, cx = 500, cy = 500;
    o.BeginImage(&action, &cx, &cy);
    // Sets the shadow depths and line widths for this size before the box is drawn.
    o.ComputeFontSizes(cx, cy);
    o.DrawShadowedBox(c.style, 1000, 1000, 2000, 2000);
    o.EndImage(action);
    int polygons = 0, polylines = 0, rectangles = 0;
    for (const Record& r : Records(o.m_hLayerMeta3)) {
      polygons += r.function == wmf::META_POLYGON;
      polylines += r.function == wmf::META_POLYLINE;
      rectangles += r.function == wmf::META_RECTANGLE;
    }
    EXPECT_EQ(polygons, c.polygons) << c.style;
    EXPECT_EQ(polylines, c.polylines) << c.style;
    EXPECT_EQ(rectangles, c.rectangles) << c.style;
  }
}

// The top and bottom bands span the full width, and the left and right ones only fill the height
// between 1500 and 3500, so the four do not overlap. They are recorded on layer 3, which plays
// first, so titles and labels on the later layers stay visible over the mask.
TEST_F(Build, MaskPaintsTheFourAreasOutsideTheRectangle) {
  int action = kResetTotal, cx = 500, cy = 500;
  o.BeginImage(&action, &cx, &cy);
  o.MaskOutsideRect(1000, 1500, 4000, 3500);
  o.EndImage(action);
  std::vector<std::vector<int16_t>> polygons;
  for (const Record& r : Records(o.m_hLayerMeta3))
    if (r.function == wmf::META_POLYGON) polygons.push_back(r.params);
  ASSERT_EQ(polygons.size(), 4u);
  // count, then x, y pairs
  EXPECT_EQ(polygons[0], (std::vector<int16_t>{4, 0, 0, 5000, 0, 5000, 1500, 0, 1500}));
  EXPECT_EQ(polygons[1], (std::vector<int16_t>{4, 0, 1500, 1000, 1500, 1000, 3500, 0, 3500}));
  EXPECT_EQ(polygons[2], (std::vector<int16_t>{4, 4000, 1500, 5000, 1500, 5000, 3500, 4000, 3500}));
  EXPECT_EQ(polygons[3], (std::vector<int16_t>{4, 0, 3500, 5000, 3500, 5000, 5000, 0, 5000}));
}

// ---- measuring ----

TEST_F(Build, TextWidthGrowsWithTextAndExtraCharacters) {
  TextExtentSpec spec{139, 59, 0, 0, 0, "Arial", "Label", 0};
  const int plain = o.GetTextWidth(&spec);
  spec.extraChars = 2;
  const int padded = o.GetTextWidth(&spec);
  EXPECT_GT(plain, 0);
  EXPECT_GT(padded, plain);
  // A zero height must give a width of 0. Creating a font with height 0 would instead let the
  // system choose a default size.
  spec.height = 0;
  EXPECT_EQ(o.GetTextWidth(&spec), 0);
}

TEST_F(Build, WidestSubsetLabelIsFoundOnceAndCached) {
  o.m_nSubsets = 3;
  o.m_szaSubsetLabels.Add("a");
  o.m_szaSubsetLabels.Add("a much longer label");
  o.m_szaSubsetLabels.Add("a much longer label");  // equal width: the first one wins
  o.m_nLegendTextHeight = 100;
  o.m_nLegendTextWidth = 40;
  // -1 means that no widest label is known yet and makes the next call search.
  o.m_nLastHitSubset = -1;
  EXPECT_EQ(o.MeasureSubsetLabels(FALSE, TRUE), 1);
  EXPECT_EQ(o.m_nLastHitSubset, 1);
  o.m_szaSubsetLabels.SetAt(0, "now the longest label of all of them");
  EXPECT_EQ(o.MeasureSubsetLabels(FALSE, TRUE), 1);  // cached until the next Reinitialize
  // With FALSE as the second argument the call answers the width of the label instead of its
  // index. It still measures entry 1, although entry 0 is now longer.
  const int width = o.MeasureSubsetLabels(FALSE, FALSE);
  // Three trailing spaces are part of the measured label, so a caller gets the padding included.
  TextExtentSpec spec{100, 40, 0, 0, 0, "Arial", "a much longer label   ", 0};
  EXPECT_EQ(width, o.GetTextWidth(&spec));
  o.m_nLegendTextWidth = 0;
  EXPECT_EQ(o.MeasureSubsetLabels(FALSE, FALSE), 0);
}

// The first call answers the index of the widest label. Once the table text is set, that text with
// one trailing space is measured instead, whatever the labels hold.
TEST_F(Build, TableWidthTextReplacesThePointLabels) {
  o.m_nPoints = 2;
  o.m_szaPointLabels.Add("x");
  o.m_szaPointLabels.Add("yy");
  o.m_nLabelFontHeight = 100;
  o.m_nLabelFontWidth = 40;
  o.m_nHorizontal = 1;
  o.m_nWidestPointLabel = -1;
  EXPECT_EQ(o.MeasurePointLabels(TRUE), 1);
  o.m_szTableWidthText = "WWWWWWWWWW";
  TextExtentSpec spec{100, 40, 0, 0, 0, "Arial", "WWWWWWWWWW ", 0};
  EXPECT_EQ(o.MeasurePointLabels(FALSE), o.GetTextWidth(&spec));
}

// ---- placement, colours, numbers ----

TEST_F(Build, LabelPlacementTriesFourCornersAndKeepsTheLast) {
  o.m_rectGraphArea = CRect(0, 0, 5000, 5000);
  o.ResetOccupiedAreas();
  // The list starts with four rectangles already in it, so checks on its size must compare with a
  // count taken before.
  EXPECT_EQ(o.m_aOccupiedRects.GetSize(), 4);
  RECT r{};
  // The label keeps 10 units away from the point at (2000, 2000), hence 2010 and 1990. Each call
  // records the rectangle it chose, which is why the same request moves on to the next corner.
  o.PlaceLabelRect(100, 0, &r, 2000, 2000, 10, 10, 300);
  EXPECT_EQ(r.left, 2010);  // above right
  EXPECT_EQ(r.bottom, 1990);
  o.PlaceLabelRect(100, 0, &r, 2000, 2000, 10, 10, 300);
  EXPECT_EQ(r.right, 1990);  // above left
  EXPECT_EQ(r.bottom, 1990);
  o.PlaceLabelRect(100, 0, &r, 2000, 2000, 10, 10, 300);
  EXPECT_EQ(r.right, 1990);  // below left
  EXPECT_EQ(r.top, 2010);
  o.PlaceLabelRect(100, 0, &r, 2000, 2000, 10, 10, 300);
  EXPECT_EQ(r.left, 2010);  // below right
  EXPECT_EQ(r.top, 2010);
  const int before = o.m_aOccupiedRects.GetSize();
  o.PlaceLabelRect(100, 0, &r, 2000, 2000, 10, 10, 300);
  EXPECT_EQ(r.left, 2010);  // all taken: below right anyway, and still recorded
  EXPECT_EQ(r.top, 2010);
  EXPECT_EQ(o.m_aOccupiedRects.GetSize(), before + 1);
  RECT given{1, 2, 3, 4};
  // With 1 as the second argument the caller's rectangle is used as it stands and no corner is
  // tried.
  o.PlaceLabelRect(100, 1, &given, 0, 0, 0, 0, 0);
  EXPECT_EQ(given.left, 1);
  EXPECT_EQ(given.bottom, 4);
}

TEST_F(Build, LabelOutsideThePlotAreaIsRejected) {
  o.m_rectGraphArea = CRect(1000, 1000, 4000, 4000);
  o.ResetOccupiedAreas();
  RECT r{};
  o.PlaceLabelRect(100, 0, &r, 1050, 1050, 10, 10, 300);  // above: outside the top edge
  EXPECT_EQ(r.top, 1060);
  // To the left of the point only 40 units remain inside the area, from 1000 to 1040, too few for
  // the label, so the last corner is used.
  EXPECT_EQ(r.left, 1060);
}

TEST_F(Build, SubsetColoursCycleAndSkipTheGraphColours) {
  o.m_nViewingStyleInUse = 0;
  o.m_crGraphForeColorInUse = 0x000000;
  o.m_crGraphBackColorInUse = 0xFFFFFF;
  o.m_craSubsetColors.RemoveAll();
  // Black and white equal the graph colours set above, so only the two others can be handed out,
  // and the search wraps round to repeat them.
  for (COLORREF c : {0x0000FFu, 0x000000u, 0xFFFFFFu, 0x00FF00u}) o.m_craSubsetColors.Add(c);
  o.m_nColorCycle = 0;
  std::vector<COLORREF> got;
  for (int i = 0; i < 4; ++i) got.push_back(o.NextSubsetColor());
  EXPECT_EQ(got, (std::vector<COLORREF>{0x0000FF, 0x00FF00, 0x0000FF, 0x00FF00}));
  // Monochrome takes the shades and excludes only the background.
  o.m_nViewingStyleInUse = 1;
  o.m_craSubsetShades.RemoveAll();
  // White is the background and is skipped. Black is the foreground, yet allowed here, so both
  // calls give it.
  for (COLORREF c : {0xFFFFFFu, 0x000000u}) o.m_craSubsetShades.Add(c);
  o.m_nColorCycle = 0;
  EXPECT_EQ(o.NextSubsetColor(), 0x000000u);
  EXPECT_EQ(o.NextSubsetColor(), 0x000000u);
}

// The search has to stop after one round, or a list holding nothing but the graph colours would
// loop for ever. An empty list gives the foreground colour.
TEST_F(Build, SubsetColourSearchEndsForEmptyOrFullyExcludedLists) {
  o.m_nViewingStyleInUse = 0;
  o.m_crGraphForeColorInUse = 0x111111;
  o.m_crGraphBackColorInUse = 0x222222;
  o.m_craSubsetColors.RemoveAll();
  EXPECT_EQ(o.NextSubsetColor(), 0x111111u);
  o.m_craSubsetColors.Add(0x111111);
  o.m_craSubsetColors.Add(0x222222);
  o.m_nColorCycle = 1;
  EXPECT_EQ(o.NextSubsetColor(), 0x222222u);  // the entry at the cycle position
  // The position still moves on when nothing suitable was found: from entry 1 of 2 it wraps to 0.
  EXPECT_EQ(o.m_nColorCycle, 0);
}

// The text is changed in place, so it must be a writable buffer. Only the first point is replaced,
// which keeps "1.2.3" from becoming "1,2,3".
TEST_F(Build, DecimalPointIsLocalizedOnce) {
  std::strcpy(o.m_szDecimalSep, ",");
  char a[] = "12.50";
  o.LocalizeDecimalPoint(a);
  EXPECT_STREQ(a, "12,50");
  char b[] = "1.2.3";
  o.LocalizeDecimalPoint(b);
  EXPECT_STREQ(b, "1,2.3");
  std::strcpy(o.m_szDecimalSep, ".");
  char c[] = "7.5";
  o.LocalizeDecimalPoint(c);
  EXPECT_STREQ(c, "7.5");
}

// ---- the base build ----

TEST_F(Build, BaseBuildGuardsAgainstReentryAndClearsTheStaleFlag) {
  o.m_bImageStale = 1;
  ASSERT_TRUE(o.ResetImage(kResetTotal, 400, 300));
  EXPECT_EQ(o.m_bImageStale, 0);
  EXPECT_NE(o.m_hMeta, 0u);
  // Set by hand to stand for a build in progress. The nested call must answer FALSE and leave the
  // finished image untouched.
  o.m_bBuildingImage = 1;
  const HMETAFILE kept = o.m_hMeta;
  EXPECT_FALSE(o.ResetImage(kResetTotal, 400, 300));
  EXPECT_EQ(o.m_hMeta, kept);
  o.m_bBuildingImage = 0;
}

TEST_F(Build, UnknownActionIsATotalRebuild) {
  MarkedBuild(kResetTotal, 100);
  // ResetImage adds no marks of its own, so any mark from 100 to 103 found afterwards would belong
  // to a layer that was kept.
  ASSERT_TRUE(o.ResetImage(7, 400, 300));
  EXPECT_NE(o.m_hLayerMeta0, 0u);
  EXPECT_TRUE(PixelMarks(o.m_hMeta).empty());  // every layer rebuilt, none kept
}

TEST_F(Build, WithoutUsableLayoutTheImageIsReleased) {
  ASSERT_TRUE(o.ResetImage(kResetTotal, 400, 300));
  // With this flag cleared the next build must drop the image that the first one made, so that no
  // outdated picture is left.
  o.m_bNeedLayout = 0;
  o.ResetImage(kResetTotal, 400, 300);
  EXPECT_EQ(o.m_hMeta, 0u);
  EXPECT_EQ(o.m_hExportMeta, 0u);
}

TEST_F(Build, ScalesFromTheClientAndThePrinter) {
  CDC printer;
  ASSERT_TRUE(printer.CreateCompatibleDC(nullptr));
  o.UpdatePrinterScale(&printer);
  EXPECT_EQ(o.m_nPrinterHorzRes, printer.GetDeviceCaps(HORZRES));
  EXPECT_EQ(o.m_nPrinterLogPixelsY, printer.GetDeviceCaps(LOGPIXELSY));
  EXPECT_EQ(o.m_nClientWidth, 0);  // no window
  // Without a client width the scale must come out as 0, even though the printer's resolution has
  // been read.
  EXPECT_FLOAT_EQ(o.m_fPrintScaleX, 0.0f);
}

}  // namespace

namespace {

TEST_F(Build, PlaceholderIsFourEllipsesOnWhite) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  // Draws into the context it is given, so no image build has to be opened around it.
  o.DrawPlaceholder(&dc);
  HMETAFILE mf = dc.Close();
  std::vector<std::vector<int16_t>> ellipses;
  int windowExt = 0;
  for (const Record& r : Records(mf)) {
    if (r.function == wmf::META_ELLIPSE) ellipses.push_back(r.params);  // bottom, right, top, left
    if (r.function == wmf::META_SETWINDOWEXT && r.params == std::vector<int16_t>{5000, 5000}) ++windowExt;
  }
  EXPECT_EQ(windowExt, 1);
  // The second entry, for example, runs from 3000 to 4000 across and from 1000 to 2000 down. Two
  // circles are at the top, a smaller one in the middle, and a wide ellipse from 1000 to 4000 lies
  // below.
  EXPECT_EQ(ellipses, (std::vector<std::vector<int16_t>>{{2000, 2000, 1000, 1000},
                                                         {2000, 4000, 1000, 3000},
                                                         {2750, 2750, 2250, 2250},
                                                         {4000, 4000, 3000, 1000}}));
  // Close handed the metafile over to the test, which therefore has to delete it.
  DeleteMetaFile(mf);
}

}  // namespace
