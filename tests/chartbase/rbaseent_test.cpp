// RBaseEnt: the common defaults of a new object, InitDefaults, the common reinitialization and
// the resolution of the settings in effect.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <zodorodu_host.h>

#include "chartbase/RBaseEnt.h"
#include "resources/resources.h"

namespace {

// A pointer to member lets one loop read any int field by table row. Handles, the page rectangle
// and the float factors do not fit this type, so they are checked one by one after the loop.
struct IntDefault {
  const char* name;
  int RBaseEnt::*member;
  int expected;
};

TEST(RBaseEntDefaults, ConstructorGivesEveryCommonSettingItsDefault) {
  const IntDefault cases[] = {
      {"m_nSubsets", &RBaseEnt::m_nSubsets, 1},
      {"m_nPoints", &RBaseEnt::m_nPoints, 4},
      {"m_nDataOrder", &RBaseEnt::m_nDataOrder, 1},
      {"m_nPageWidth", &RBaseEnt::m_nPageWidth, 800},
      {"m_nPageHeight", &RBaseEnt::m_nPageHeight, 620},
      {"m_nImageWidth", &RBaseEnt::m_nImageWidth, 5000},
      {"m_nImageHeight", &RBaseEnt::m_nImageHeight, 5000},
      {"m_nHitWidth", &RBaseEnt::m_nHitWidth, 5000},
      {"m_nHitHeight", &RBaseEnt::m_nHitHeight, 5000},
      {"m_nViewingStyle", &RBaseEnt::m_nViewingStyle, 0},
      {"m_nMonoWithSymbols", &RBaseEnt::m_nMonoWithSymbols, 0},
      {"m_nFontSize", &RBaseEnt::m_nFontSize, 1},
      {"m_nCustomFontSize", &RBaseEnt::m_nCustomFontSize, 1},
      {"m_nPrecision", &RBaseEnt::m_nPrecision, 3},
      {"m_nCustomPrecision", &RBaseEnt::m_nCustomPrecision, 3},
      {"m_nMaxPrecision", &RBaseEnt::m_nMaxPrecision, 3},
      {"m_nDataShadows", &RBaseEnt::m_nDataShadows, 1},
      {"m_nCustomDataShadows", &RBaseEnt::m_nCustomDataShadows, 1},
      {"m_nScrollingSubsets", &RBaseEnt::m_nScrollingSubsets, 0},
      {"m_nSubsetScrollPos", &RBaseEnt::m_nSubsetScrollPos, 1},
      {"m_nUseCustomSettings", &RBaseEnt::m_nUseCustomSettings, 0},
      {"m_nCustomizeHostValues", &RBaseEnt::m_nCustomizeHostValues, 0},
      {"m_nMainTitleBold", &RBaseEnt::m_nMainTitleBold, 0},
      {"m_nCustomLabelUnderline", &RBaseEnt::m_nCustomLabelUnderline, 0},
      {"m_nAnnotationsInFront", &RBaseEnt::m_nAnnotationsInFront, 1},
      {"m_nGraphAnnotationTextSize", &RBaseEnt::m_nGraphAnnotationTextSize, 50},
      {"m_nLineAnnotationStackLimit", &RBaseEnt::m_nLineAnnotationStackLimit, 20},
      {"m_nUserInteraction", &RBaseEnt::m_nUserInteraction, 1},
      {"m_nAllowCustomization", &RBaseEnt::m_nAllowCustomization, 1},
      {"m_nAllowMaximize", &RBaseEnt::m_nAllowMaximize, 1},
      {"m_nAllowExport", &RBaseEnt::m_nAllowExport, 1},
      {"m_nAllowPopupMenu", &RBaseEnt::m_nAllowPopupMenu, 1},
      {"m_nAllowJpegExport", &RBaseEnt::m_nAllowJpegExport, 0},
      {"m_nAllowTable", &RBaseEnt::m_nAllowTable, 1},
      {"m_nShowGeneralPage", &RBaseEnt::m_nShowGeneralPage, 1},
      {"m_nShowPieGeneralPage", &RBaseEnt::m_nShowPieGeneralPage, 1},
      {"m_nShow3DMorePage", &RBaseEnt::m_nShow3DMorePage, 1},
      {"m_nShowAxisPage", &RBaseEnt::m_nShowAxisPage, 1},
      {"m_nClearKeyToParent", &RBaseEnt::m_nClearKeyToParent, 0},
      {"m_nNoHelp", &RBaseEnt::m_nNoHelp, 0},
      {"m_nCursor", &RBaseEnt::m_nCursor, 1},
      {"m_nCursorPromptStyle", &RBaseEnt::m_nCursorPromptStyle, 2},
      {"m_nCursorPageStep", &RBaseEnt::m_nCursorPageStep, 20},
      {"m_nSubsetHotSpots", &RBaseEnt::m_nSubsetHotSpots, 0},
      {"m_nSubTitleHotSpot", &RBaseEnt::m_nSubTitleHotSpot, 0},
      {"m_nAutoRefresh", &RBaseEnt::m_nAutoRefresh, 1},
      {"m_nMemoryBitmap", &RBaseEnt::m_nMemoryBitmap, 0},
      {"m_nFocusRect", &RBaseEnt::m_nFocusRect, 1},
      {"m_nCharSet", &RBaseEnt::m_nCharSet, 0},
      {"m_nPrintOrientation", &RBaseEnt::m_nPrintOrientation, 1},
      {"m_nDialogFlag", &RBaseEnt::m_nDialogFlag, 1},
      {"m_nReserved2638", &RBaseEnt::m_nReserved2638, 1},
      {"m_nReserved2616", &RBaseEnt::m_nReserved2616, 0},
      {"m_nReserved2926", &RBaseEnt::m_nReserved2926, 0},
      {"m_nCustomized", &RBaseEnt::m_nCustomized, 0},
      {"m_nPainting", &RBaseEnt::m_nPainting, 0},
      {"m_bReinitialized", &RBaseEnt::m_bReinitialized, 1},
      {"m_bDirty", &RBaseEnt::m_bDirty, 0},
      {"m_bNeedLayout", &RBaseEnt::m_bNeedLayout, 0},
  };
  RBaseEnt o;
  // The name is streamed so that a failure tells which row broke; the loop would otherwise report
  // the same line for all of them.
  for (const IntDefault& c : cases) EXPECT_EQ(o.*c.member, c.expected) << c.name;
  EXPECT_EQ(o.m_nObjectType, 0);
  EXPECT_EQ(o.m_hNotifyWnd, 0u);
  EXPECT_EQ(o.m_hZoomCursor, 0u);
  EXPECT_EQ(o.m_hMeta, 0u);
  EXPECT_EQ(o.m_rectPageLocation, CRect(5, 5, 785, 605));
  // Exact comparison is sound here because 1.0f has an exact binary form and is expected as
  // stored, not as the result of a calculation.
  for (float f : {o.m_fScaleX, o.m_fScaleY, o.m_fPrintScaleX, o.m_fPrintScaleY, o.m_fPixelAspect,
                  o.m_fFontSizeFactor, o.m_fTitleFontSizeFactor})
    EXPECT_EQ(f, 1.0f);
  // A fresh object holds no data, labels or texts until InitDefaults.
  EXPECT_EQ(o.m_faYData.GetSize(), 0);
  EXPECT_TRUE(o.m_szMainTitle.IsEmpty());
  EXPECT_EQ(o.m_craSubsetColors.GetSize(), 0);
}

// Each row lists its seven colours in the order of the expected array: desk back, desk fore,
// shadow, graph fore, graph back, table fore, table back. A field added or moved in one row must
// move in all four and in the expected array, or the comparison pairs the wrong colours.
TEST(RBaseEntDefaults, AllFourColourSetsStartEqual) {
  RBaseEnt o;
  const COLORREF expected[7] = {0xFFFFFF, 0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
  const COLORREF sets[4][7] = {
      {o.m_crMonoDeskBackColor, o.m_crMonoDeskForeColor, o.m_crMonoShadowColor, o.m_crMonoGraphForeColor,
       o.m_crMonoGraphBackColor, o.m_crMonoTableForeColor, o.m_crMonoTableBackColor},
      {o.m_crDeskBackColor, o.m_crDeskForeColor, o.m_crShadowColor, o.m_crGraphForeColor,
       o.m_crGraphBackColor, o.m_crTableForeColor, o.m_crTableBackColor},
      {o.m_crCustomMonoDeskBackColor, o.m_crCustomMonoDeskForeColor, o.m_crCustomMonoShadowColor,
       o.m_crCustomMonoGraphForeColor, o.m_crCustomMonoGraphBackColor, o.m_crCustomMonoTableForeColor,
       o.m_crCustomMonoTableBackColor},
      {o.m_crCustomDeskBackColor, o.m_crCustomDeskForeColor, o.m_crCustomShadowColor,
       o.m_crCustomGraphForeColor, o.m_crCustomGraphBackColor, o.m_crCustomTableForeColor,
       o.m_crCustomTableBackColor},
  };
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < 7; ++i) EXPECT_EQ(sets[s][i], expected[i]) << "set " << s << " colour " << i;
  // COLORREF keeps red in the lowest byte and blue in the third, so 0x800000 is a dark blue and
  // 0x0000FF a full red. Both palettes are expected to start with the same sixteen entries in the
  // same order.
  const COLORREF palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                0x008080, 0x808080, 0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00,
                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(o.m_crColorPagePalette[i], palette[i]) << i;
    EXPECT_EQ(o.m_crStylePagePalette[i], palette[i]) << i;
  }
}

// Checks the object through its run-time class alone, as code that knows just the class would make
// it: name, schema number and a factory that yields a CWnd-derived object.
TEST(RBaseEntDefaults, RunTimeClassIsSerialWithAFactory) {
  CRuntimeClass* rc = RUNTIME_CLASS(RBaseEnt);
  EXPECT_STREQ(rc->m_lpszClassName, "RBaseEnt");
  EXPECT_EQ(rc->m_wSchema, 1u);
  // CreateObject hands over a heap object, so the unique_ptr must own it; deleting through CObject
  // relies on that class's virtual destructor.
  std::unique_ptr<CObject> made(rc->CreateObject());
  // Fatal on purpose, since the next line dereferences the pointer.
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
}

TEST(RBaseEntInitDefaults, FillsSampleDataTitlesColourTablesAndFaces) {
  RBaseEnt o;
  ASSERT_TRUE(o.InitDefaults());
  EXPECT_EQ(std::string(o.m_szHelpFile), "zodorodu.hlp");
  ASSERT_EQ(o.m_faYData.GetSize(), 4);
  // Four values suit the constructor's counts of one subset by four points. X and Z data stay
  // empty after InitDefaults.
  const float y[4] = {100, 150, 75, 175};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(o.m_faYData.GetAt(i), y[i]);
  EXPECT_EQ(o.m_faXData.GetSize(), 0);
  EXPECT_EQ(o.m_faZData.GetSize(), 0);
  EXPECT_EQ(std::string(o.m_szMainTitle), "Main Title");
  EXPECT_EQ(std::string(o.m_szSubTitle), "Sub Title");

  const COLORREF colours[16] = {0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000,
                                0x808080, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050};
  // The size is asserted before the loop so that GetAt is not called past the end when the table
  // is short.
  ASSERT_EQ(o.m_craSubsetColors.GetSize(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(o.m_craSubsetColors.GetAt(i), colours[i]) << i;
  const COLORREF group[4] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000};
  ASSERT_EQ(o.m_craSubsetShades.GetSize(), 32);
  // The 32 shades are the same four-step run from white to black repeated eight times: entry 5
  // gives 5 % 4 = 1, which is 0xC0C0C0.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(o.m_craSubsetShades.GetAt(i), group[i % 4]) << i;

  // The face is held by reference, so the table reads the object's own strings and must not
  // outlive o.
  struct Face { const char* name; const CTrimString& face; const char* expected; };
  const Face faces[] = {
      {"main", o.m_szMainTitleFont, "Times New Roman"},
      {"custom main", o.m_szCustomMainTitleFont, "Times New Roman"},
      {"sub", o.m_szSubTitleFont, "Times New Roman"},
      {"custom sub", o.m_szCustomSubTitleFont, "Times New Roman"},
      {"label", o.m_szLabelFont, "Arial"},
      {"custom label", o.m_szCustomLabelFont, "Arial"},
      {"table", o.m_szTableFont, "Arial"},
      {"custom table", o.m_szCustomTableFont, "Arial"},
      // A new object draws with the host column until its customs are reinitialized.
      {"main in use", o.m_szMainTitleFontInUse, "Times New Roman"},
      {"table in use", o.m_szTableFontInUse, "Arial"},
  };
  for (const Face& f : faces) EXPECT_EQ(std::string(f.face), f.expected) << f.name;
}

// Label indexes start at 0 while the default texts count from 1, so index 2 reads "3".
// InitDefaults leaves the subset label without its prefix; Reinitialize turns "1" into "Subset 1",
// and the point label shows a bare number even then.
TEST(RBaseEntInitDefaults, SubsetLabelGetsItsPrefixOnlyAtReinitialize) {
  RBaseEnt o;
  ASSERT_TRUE(o.InitDefaults());
  EXPECT_EQ(std::string(o.m_szaSubsetLabels.GetLabel(0)), "1");
  ASSERT_TRUE(o.Reinitialize());
  EXPECT_EQ(std::string(o.m_szaSubsetLabels.GetLabel(0)), "Subset 1");
  EXPECT_EQ(std::string(o.m_szaPointLabels.GetLabel(2)), "3");
}

// Supplies an object that has been through InitDefaults but has no window and has not been
// reinitialized, so each test makes the first Reinitialize or ReinitializeCustoms call itself.
class RBaseEntReinitialize : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on the
  // defaults being filled in.
  void SetUp() override { ASSERT_TRUE(o.InitDefaults()); }
  RBaseEnt o;
};

// Zero and a negative count are both tried, because each must end as 1. The index lists are then
// rebuilt as 0, 1, 2 and so on, with one entry per subset or point.
TEST_F(RBaseEntReinitialize, CountsBelowOneBecomeOneAndIndexListsFollowTheCounts) {
  o.m_nSubsets = 0;
  o.m_nPoints = -7;
  ASSERT_TRUE(o.Reinitialize());
  EXPECT_EQ(o.m_nSubsets, 1);
  EXPECT_EQ(o.m_nPoints, 1);
  o.m_nSubsets = 3;
  o.m_nPoints = 5;
  ASSERT_TRUE(o.Reinitialize());
  ASSERT_EQ(o.m_naSubsetIndex.GetSize(), 3);
  // The list elements are unsigned; the cast keeps the comparison from mixing signed and unsigned
  // operands.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(o.m_naSubsetIndex.GetAt(i), static_cast<UINT>(i));
  ASSERT_EQ(o.m_naPointIndex.GetSize(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(o.m_naPointIndex.GetAt(i), static_cast<UINT>(i));
}

TEST_F(RBaseEntReinitialize, LabelsAreCutToTheCountsAndShowTheCounts) {
  // Five labels go into each list, more than either count below, so both lists have something to
  // cut. The counts differ, 3 and 4, so that swapping them would show.
  for (const char* text : {"a", "b", "c", "d", "e"}) {
    o.m_szaSubsetLabels.Add(text);
    o.m_szaPointLabels.Add(text);
  }
  o.m_nSubsets = 3;
  o.m_nPoints = 4;
  ASSERT_TRUE(o.Reinitialize());
  EXPECT_EQ(o.m_szaSubsetLabels.GetSize(), 3);
  EXPECT_EQ(o.m_szaSubsetLabels.GetCountOverride(), 3);
  EXPECT_EQ(o.m_szaPointLabels.GetSize(), 4);
  EXPECT_EQ(o.m_szaPointLabels.GetCountOverride(), 4);
  // A shorter list keeps its labels; the rest read as defaults.
  o.m_nSubsets = 6;
  // Raising the count to 6 does not bring back the labels cut before: the list stays at three
  // entries. Index 4 lies past its end and reads as the default text, numbered 4 + 1 = 5.
  ASSERT_TRUE(o.Reinitialize());
  EXPECT_EQ(o.m_szaSubsetLabels.GetSize(), 3);
  EXPECT_EQ(std::string(o.m_szaSubsetLabels.GetLabel(4)), "Subset 5");
}

TEST_F(RBaseEntReinitialize, RepairsOutOfRangeSettingsAndMarksTheImageStale) {
  struct Case { int shadows; int expected; };
  // Values 0, 1 and 2 survive; 5 and -1 fall back to 1, not to the nearest limit. The host and
  // custom fields get the same bad value because both are repaired, whichever column is in effect.
  for (Case c : {Case{5, 1}, Case{2, 2}, Case{0, 0}, Case{-1, 1}, Case{1, 1}}) {
    o.m_nDataShadows = c.shadows;
    o.m_nCustomDataShadows = c.shadows;
    ASSERT_TRUE(o.Reinitialize());
    EXPECT_EQ(o.m_nDataShadows, c.expected) << c.shadows;
    EXPECT_EQ(o.m_nCustomDataShadows, c.expected) << c.shadows;
  }
  // 4 is the first value tried above the accepted 3, which is checked further down. As with the
  // shadows, a bad value returns to the default 1 instead of being clamped.
  for (int interaction : {-1, 4, 100}) {
    o.m_nUserInteraction = interaction;
    ASSERT_TRUE(o.Reinitialize());
    EXPECT_EQ(o.m_nUserInteraction, 1) << interaction;
  }
  o.m_nUserInteraction = 3;
  o.m_szHelpFile = "";
  // The two flags are set to the opposite of what is expected, so the checks pass only if
  // Reinitialize really writes them.
  o.m_bDirty = 1;
  o.m_bImageStale = 0;
  ASSERT_TRUE(o.Reinitialize());
  EXPECT_EQ(o.m_nUserInteraction, 3);
  EXPECT_EQ(std::string(o.m_szHelpFile), "zodorodu.hlp");
  EXPECT_EQ(o.m_bDirty, 0);
  EXPECT_EQ(o.m_bImageStale, 1);
  EXPECT_EQ(o.m_bNeedLayout, 1);
  // Both are reset to -1, a value that cannot be an index, so no result from an earlier layout or
  // hit carries over.
  EXPECT_EQ(o.m_nLastHitSubset, -1);
  EXPECT_EQ(o.m_nWidestPointLabel, -1);
}

// The fixture never calls Create, so there is no window, and Reinitialize must succeed while
// leaving the submenu handles at zero. The windowed fixture below covers the other road.
TEST_F(RBaseEntReinitialize, WindowlessObjectGetsNoSubmenus) {
  ASSERT_TRUE(o.Reinitialize());
  EXPECT_EQ(o.m_hViewingStyleMenu, 0u);
  EXPECT_EQ(o.m_hFontSizeMenu, 0u);
  EXPECT_EQ(o.m_hPrecisionMenu, 0u);
  EXPECT_EQ(o.m_hDataShadowsMenu, 0u);
}

// Adds nothing to the parent fixture; it gives the tests of ReinitializeCustoms a suite name of
// their own with the same setup.
class RBaseEntCustoms : public RBaseEntReinitialize {};

// A precision outside 0 to 7 becomes 1, and the repair is written back to the column it came from,
// not just to the value in use. The number format follows the repaired value, so 9 gives "%.1f"
// and 7 gives "%.7f".
TEST_F(RBaseEntCustoms, PrecisionOutsideZeroToSevenIsRepairedInItsSourceField) {
  struct Case { int useCustom; int precision; int expected; const char* format; };
  const Case cases[] = {
      {0, 9, 1, "%.1f"}, {1, 9, 1, "%.1f"}, {0, -1, 1, "%.1f"}, {0, 7, 7, "%.7f"}, {1, 0, 0, "%.0f"},
  };
  for (const Case& c : cases) {
    o.m_nUseCustomSettings = c.useCustom;
    // The column not in effect is given 3, a valid value different from all the expected results,
    // so a write to the wrong column is noticed.
    o.m_nPrecision = c.useCustom ? 3 : c.precision;
    o.m_nCustomPrecision = c.useCustom ? c.precision : 3;
    ASSERT_TRUE(o.ReinitializeCustoms());
    EXPECT_EQ(c.useCustom ? o.m_nCustomPrecision : o.m_nPrecision, c.expected) << c.precision;
    EXPECT_EQ(c.useCustom ? o.m_nPrecision : o.m_nCustomPrecision, 3) << "other column untouched";
    EXPECT_EQ(o.m_nPrecisionInUse, c.expected);
    EXPECT_EQ(std::string(o.m_szNumberFormat), c.format);
  }
}

// The limits are 20 and 100. Compared as unsigned, -5 is a huge number and so ends at the upper
// limit, 100; a signed clamp would give 20. 7 rises to 20 and 150 drops to 100.
TEST_F(RBaseEntCustoms, AnnotationTextSizeIsClampedAsUnsigned) {
  struct Case { int value; int expected; };
  for (Case c : {Case{-5, 100}, Case{7, 20}, Case{150, 100}, Case{20, 20}, Case{100, 100}, Case{50, 50}}) {
    o.m_nGraphAnnotationTextSize = c.value;
    ASSERT_TRUE(o.ReinitializeCustoms());
    EXPECT_EQ(o.m_nGraphAnnotationTextSize, c.expected) << c.value;
  }
}

TEST_F(RBaseEntCustoms, ViewingStyleInEffectChoosesTheColourSetAndTheSymbolStyle) {
  // Four different marker values show by themselves which of the four colour sets was copied.
  o.m_crGraphBackColor = 0x112233;
  o.m_crCustomGraphBackColor = 0x445566;
  o.m_crMonoGraphBackColor = 0x778899;
  o.m_crCustomMonoGraphBackColor = 0xAABBCC;
  struct Case { int useCustom; int hostStyle; int customStyle; COLORREF back; int symbols; };
  // The order of the rows matters, because the same object runs through all of them and a colour
  // style leaves m_nMonoWithSymbols alone. The first row sets it to 1, the second back to 0, and
  // the colour rows then expect that 0 to remain.
  const Case cases[] = {
      {1, 0, 2, 0xAABBCC, 1},  // end user's monochrome with symbols
      {1, 0, 1, 0xAABBCC, 0},  // end user's plain monochrome
      {1, 2, 0, 0x445566, 0},  // end user's colour: the symbol switch stays as it was
      {0, 0, 2, 0x112233, 0},  // host colour
      {0, 1, 0, 0x778899, 0},
  };
  for (const Case& c : cases) {
    o.m_nUseCustomSettings = c.useCustom;
    o.m_nViewingStyle = c.hostStyle;
    o.m_nCustomViewingStyle = c.customStyle;
    ASSERT_TRUE(o.ReinitializeCustoms());
    // The message prints the three inputs run together: "102" means custom settings on, host style
    // 0, custom style 2.
    EXPECT_EQ(o.m_crGraphBackColorInUse, c.back) << c.useCustom << c.hostStyle << c.customStyle;
    EXPECT_EQ(o.m_nMonoWithSymbols, c.symbols) << c.useCustom << c.hostStyle << c.customStyle;
  }
}

// The titles are bold in the custom column and the labels in the host column, so switching columns
// must flip all three weights between 800 and 400. Flags read from the wrong column would fail in
// both halves.
TEST_F(RBaseEntCustoms, BoldFlagsOfTheColumnInEffectGiveTheWeights) {
  o.m_nCustomMainTitleBold = 1;
  o.m_nCustomSubTitleBold = 1;
  o.m_nLabelBold = 1;
  o.m_nUseCustomSettings = 1;
  ASSERT_TRUE(o.ReinitializeCustoms());
  EXPECT_EQ(o.m_nMainTitleWeight, 800);
  EXPECT_EQ(o.m_nSubTitleWeight, 800);
  EXPECT_EQ(o.m_nLabelWeight, 400);
  o.m_nUseCustomSettings = 0;
  ASSERT_TRUE(o.ReinitializeCustoms());
  EXPECT_EQ(o.m_nMainTitleWeight, 400);
  EXPECT_EQ(o.m_nSubTitleWeight, 400);
  EXPECT_EQ(o.m_nLabelWeight, 800);
}

TEST_F(RBaseEntCustoms, CopiesTheChosenColumnIntoTheValuesInEffect) {
  o.m_szCustomLabelFont = "Courier New";
  o.m_nCustomFontSize = 2;
  o.m_nCustomDataShadows = 2;
  o.m_nCustomMarkDataPoints = 1;
  o.m_nCustomShowAnnotations = 1;
  // This custom setting is the source of m_nAnnotationStyleInUse, a link the names do not show;
  // the checks below expect the 7 there, and 0 once the host column is back.
  o.m_nCustomReservedSetting = 7;
  o.m_crCustomDeskForeColor = 0x010203;
  o.m_nUseCustomSettings = 1;
  ASSERT_TRUE(o.ReinitializeCustoms());
  EXPECT_EQ(std::string(o.m_szLabelFontInUse), "Courier New");
  EXPECT_EQ(std::string(o.m_szMainTitleFontInUse), "Times New Roman");
  EXPECT_EQ(o.m_nFontSizeInUse, 2);
  EXPECT_EQ(o.m_nDataShadowsInUse, 2);
  EXPECT_EQ(o.m_nMarkDataPointsInUse, 1);
  EXPECT_EQ(o.m_nShowAnnotationsInUse, 1);
  EXPECT_EQ(o.m_nAnnotationStyleInUse, 7);
  // The desk foreground is kept twice, as entry 1 of the colour array and as a named field; both
  // must receive the chosen colour.
  EXPECT_EQ(o.m_crColorsInUse[1], 0x010203u);
  EXPECT_EQ(o.m_crDeskForeColorInUse, 0x010203u);
  // Going back to the host column must restore its values, which proves that the first pass copied
  // into the fields in use and did not overwrite the host settings.
  o.m_nUseCustomSettings = 0;
  ASSERT_TRUE(o.ReinitializeCustoms());
  EXPECT_EQ(std::string(o.m_szLabelFontInUse), "Arial");
  EXPECT_EQ(o.m_nFontSizeInUse, 1);
  EXPECT_EQ(o.m_nAnnotationStyleInUse, 0);
  EXPECT_EQ(o.m_crDeskForeColorInUse, 0x000000u);
}

// The zoom cursor is still zero from the constructor and takes the default handle. The other
// cursor is already set and must be left alone. ReinitializeCustoms also clears the dirty flag by
// itself, without a full Reinitialize.
TEST_F(RBaseEntCustoms, ZeroCursorSettingsTakeTheBuiltInOnes) {
  o.m_nCursor = 0;
  o.m_hDefZoomCursor = 0x20001;
  o.m_hNoZoomCursor = 0x20009;
  o.m_bDirty = 1;
  ASSERT_TRUE(o.ReinitializeCustoms());
  EXPECT_EQ(o.m_nCursor, 1);
  EXPECT_EQ(o.m_hZoomCursor, 0x20001u);
  EXPECT_EQ(o.m_hNoZoomCursor, 0x20009u) << "a host cursor is kept";
  EXPECT_EQ(o.m_bDirty, 0);
  o.m_hDefZoomCursor = 0;  // not a real cursor: nothing to destroy
}

TEST(RBaseEntVirtuals, BaseOperationsAnswerTheirDocumentedResults) {
  RBaseEnt o;
  EXPECT_TRUE(o.ResetImage(kResetTotal, 100, 100));
  EXPECT_TRUE(o.PartialResetImage(0, 1));
  EXPECT_TRUE(o.OnPopupCommand(53000));
  EXPECT_TRUE(o.ExportText(FALSE, nullptr));
  // The buffer starts with known text because a FALSE answer must also leave the caller's buffer
  // untouched.
  char text[16] = "unchanged";
  CPoint p(1, 1);
  EXPECT_FALSE(o.GetPromptText(&p, text));
  EXPECT_STREQ(text, "unchanged");
  // A nonzero value is planted so that a base version that reset or recomputed the width would be
  // noticed.
  o.m_nWidestValueWidth = 9;
  o.FindLongestValueText();
  EXPECT_EQ(o.m_nWidestValueWidth, 9);
}

TEST(RBaseEntDestruction, FreesCachesLeftByAnInterruptedDrawingPass) {
  // LeakSanitizer reports the tables if the destructor leaves them.
  auto o = std::make_unique<RBaseEnt>();
  // The empty parentheses value-initialize the slots. The tables are allocated with new[] and left
  // to the object, whose destructor has to release them.
  o->m_pPenCache = new PenCacheEntry[kGdiCacheSlots]();
  o->m_pBrushCache = new BrushCacheEntry[kGdiCacheSlots]();
  // Destroying the object here runs the destructor inside the test body. There is nothing left to
  // compare afterwards, so reaching the end counts as success.
  o.reset();
  SUCCEED();
}

}  // namespace

namespace {

// An RBaseEnt with a child window of a plain class, so that the windowed road of the
// reinitialization runs.
class WindowedRBaseEnt : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "ZuChartBaseTest";
    // This runs before each test of the fixture and its result is not checked; a class that cannot
    // be used shows up in the assertion on the parent window instead.
    RegisterClass(&wc);
    parent = CreateWindowEx(0, "ZuChartBaseTest", "host", WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
    ASSERT_TRUE(parent);
    o = std::make_unique<RBaseEnt>();
    // The defaults are filled in before the window is created, so the object already has its data
    // when the first window messages can reach it.
    ASSERT_TRUE(o->InitDefaults());
    ASSERT_TRUE(o->Create("ZuChartBaseTest", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 100},
                          CWnd::FromHandle(parent), 7));
  }
  // The order matters: the chart goes first, while its parent still exists, because destroying the
  // parent would also destroy the child window under a live C++ object. The temporary CWnd that
  // FromHandle made for the parent is dropped last.
  void TearDown() override {
    o.reset();
    DestroyWindow(parent);
    CWnd::DeleteTempMap();
  }
  // Returns the command ids in menu order. For an invalid handle the item count is -1, so the loop
  // does not run and the result is empty.
  static std::vector<UINT> Commands(HMENU menu) {
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) ids.push_back(GetMenuItemID(menu, i));
    return ids;
  }
  // The zeroed buffer makes a command that is not in the menu read as an empty string; texts are
  // cut at 63 characters.
  static std::string Text(HMENU menu, UINT id) {
    char buffer[64] = {};
    GetMenuString(menu, id, buffer, sizeof buffer, MF_BYCOMMAND);
    return buffer;
  }
  HWND parent = 0;
  std::unique_ptr<RBaseEnt> o;
};

// Whole id lists are compared, so a missing, extra or reordered entry fails. The precision menu
// has four entries because the default maximum is 3, giving 0 to 3 decimals.
TEST_F(WindowedRBaseEnt, BuildsTheFourCommonSubmenus) {
  ASSERT_TRUE(o->Reinitialize());
  EXPECT_EQ(Commands(o->m_hViewingStyleMenu), (std::vector<UINT>{52999, 53000, 53001}));
  EXPECT_EQ(Commands(o->m_hFontSizeMenu), (std::vector<UINT>{53002, 53003, 53004}));
  EXPECT_EQ(Commands(o->m_hPrecisionMenu), (std::vector<UINT>{53098, 53099, 53100, 53101}));
  EXPECT_EQ(Commands(o->m_hDataShadowsMenu), (std::vector<UINT>{53095, 53096, 53097}));
  EXPECT_EQ(Text(o->m_hDataShadowsMenu, 53095), "None");
  EXPECT_EQ(Text(o->m_hDataShadowsMenu, 53096), "Shadow");
  EXPECT_EQ(Text(o->m_hDataShadowsMenu, 53097), "3D");
  EXPECT_EQ(Text(o->m_hViewingStyleMenu, 53000), zu::resources::Text(61990));
  EXPECT_EQ(Text(o->m_hPrecisionMenu, 53098), zu::resources::Text(62161));
}

TEST_F(WindowedRBaseEnt, PrecisionSubmenuOffersDecimalsUpToTheMaximum) {
  struct Case { int maxPrecision; int entries; };
  // A maximum of n gives n + 1 entries, so 5 gives six. Too small values, 0 and -4, act like 2 and
  // give three; 12 acts like 7 and gives eight.
  for (Case c : {Case{5, 6}, Case{2, 3}, Case{0, 3}, Case{-4, 3}, Case{7, 8}, Case{12, 8}}) {
    o->m_nMaxPrecision = c.maxPrecision;
    // Reinitialize stores a new menu in the field, so the old handle must be saved first to be
    // destroyed afterwards. In the first round it is zero, since SetUp does not reinitialize.
    HMENU previous = o->m_hPrecisionMenu;
    ASSERT_TRUE(o->Reinitialize());
    if (previous) DestroyMenu(previous);  // what the chart type does with the old popup menu
    EXPECT_EQ(GetMenuItemCount(o->m_hPrecisionMenu), c.entries) << c.maxPrecision;
    // Ids run on from 53098, one per entry, so with six entries the last is 53103.
    EXPECT_EQ(GetMenuItemID(o->m_hPrecisionMenu, c.entries - 1), 53098u + c.entries - 1) << c.maxPrecision;
  }
}

TEST_F(WindowedRBaseEnt, DestructionDestroysTheMenusItHolds) {
  ASSERT_TRUE(o->Reinitialize());
  // The popup menu is made by hand and the submenus are not attached to it here, so destroying the
  // popup would not take them along; each handle needs its own release.
  o->m_hPopupMenu = CreatePopupMenu();
  const HMENU menus[] = {o->m_hPopupMenu, o->m_hViewingStyleMenu, o->m_hFontSizeMenu,
                         o->m_hPrecisionMenu, o->m_hDataShadowsMenu};
  // Zero is accepted because the new popup is empty. The check shows that the handles are live
  // now, which gives meaning to the -1 expected after the reset.
  for (HMENU m : menus) ASSERT_GE(GetMenuItemCount(m), 0);
  o.reset();
  // GetMenuItemCount returns -1 for a handle that is no longer a menu. The handles were copied
  // beforehand because the fields vanish with the object.
  for (HMENU m : menus) EXPECT_EQ(GetMenuItemCount(m), -1);
}

}  // namespace
