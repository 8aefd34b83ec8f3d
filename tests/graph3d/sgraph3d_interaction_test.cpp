// SGraph3D interaction and image structure: scroll steps, popup commands, menus, the
// recorded painter output, rotation text and bounding box, windowless animation and the
// partial overlay.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"
#include "mesh_faces.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace wmf = zu::gdi::wmf;

// Drives SGraph3D without a window, through its fields, scroll handlers, popup commands and image
// builds, and judges the outcome by the fields or by the recorded metafile. Surface applies the
// defaults, a mode and a method and reinitializes; a test then adjusts fields and calls Build,
// which records the picture. Records decodes a metafile into Record values, and Texts and Count
// reduce those to the strings and totals the tests compare. Changed data has to pass through
// Reinitialize before the next build, while view settings only need to be in place before Build. A
// table of setup and check callbacks covers unusual input.
struct Record {
  WORD function;
  std::vector<int16_t> params;
};

// Copies each record's parameters out as 16-bit words in stored order. A handle without metafile
// bits gives an empty list, so a missing picture shows up as zero counts and no texts.
std::vector<Record> Records(HMETAFILE mf) {
  std::vector<Record> out;
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  if (!bits) return out;
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    Record rec{r.function, {}};
    // The bound admits whole words only: 6 parameter bytes give i = 0, 1, 2, and a seventh byte
    // would be left out.
    for (size_t i = 0; 2 * i + 2 <= r.paramBytes; ++i) rec.params.push_back(r.S(i));
    out.push_back(rec);
    return true;
  });
  return out;
}

// The texts of the TEXTOUT records, in order.
std::vector<std::string> Texts(HMETAFILE mf) {
  std::vector<std::string> out;
  for (const Record& r : Records(mf)) {
    if (r.function != wmf::META_TEXTOUT || r.params.empty()) continue;
    // A TEXTOUT record starts with its character count, and the string follows from params[1], two
    // characters to a word.
    const int n = r.params[0];
    std::string s;
    for (int i = 0; i < n; ++i) {
      const int16_t w = r.params[1 + i / 2];
      // The low byte holds the earlier character. For "abc" the count is 3, params[1] holds 'a'
      // low and 'b' high, and params[2] holds 'c' in its low byte.
      s += static_cast<char>(i % 2 == 0 ? (w & 0xFF) : ((w >> 8) & 0xFF));
    }
    out.push_back(s);
  }
  return out;
}

// Compares on the function word alone, so it counts across the whole metafile whatever the
// parameters are. Tests use differences or lower bounds of these totals where frames and walls add
// records of their own.
int Count(HMETAFILE mf, WORD function) {
  int n = 0;
  for (const Record& r : Records(mf)) n += r.function == function;
  return n;
}

// A reinitialized sample surface.
struct Surface {
  // Mode and method go in between InitDefaults and Reinitialize, because the defaults would
  // otherwise overwrite them and the mesh has to be built for the chosen type. Tests may still
  // change fields afterwards, but new data needs another Reinitialize.
  SGraph3D g;
  explicit Surface(int mode = 1, int method = 0) {
    g.InitDefaults();
    g.m_nPolygonMode = mode;
    g.m_nPlottingMethod = method;
    g.Reinitialize();
  }
  BOOL Build() { return g.ResetImage(kResetTotal, 800, 600); }
};

// ---- scroll bars ----

struct ScrollCase {
  // Selects the handler and the meaning of start and want: elevation when true, rotation angle
  // when false.
  bool vertical;
  int start;
  UINT code;
  int position;
  bool rotating;
  int want;
};

TEST(SGraph3DScroll, StepTable) {
  const ScrollCase cases[] = {
      {false, 10, SB_PAGELEFT, 0, false, 0},     {false, 350, SB_PAGERIGHT, 0, false, 359},
      {false, 0, SB_LINELEFT, 0, false, 0},      {false, 359, SB_LINERIGHT, 0, false, 359},
      {false, 100, SB_LINERIGHT, 0, false, 101}, {false, 100, SB_LINERIGHT, 0, true, 100},
      {false, 100, SB_PAGERIGHT, 0, true, 115},  {false, 100, SB_THUMBTRACK, 250, false, 250},
      {false, 100, SB_LEFT, 0, false, 0},        {false, 100, SB_RIGHT, 0, false, 359},
      {true, 0, SB_PAGEUP, 0, false, -15},       {true, -40, SB_PAGEUP, 0, false, -50},
      {true, 40, SB_PAGEDOWN, 0, false, 50},     {true, 0, SB_TOP, 0, false, 50},
      {true, 0, SB_BOTTOM, 0, false, -50},       {true, 5, SB_LINEUP, 0, true, 5},
      {true, 5, SB_THUMBPOSITION, -15, false, -15},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.vertical ? "V " : "H ") << c.start << " code " << c.code);
    Surface s;
    // Vertical cases start from rotation 30, a value no elevation case expects, so a handler that
    // changed the wrong field would be noticed.
    s.g.m_nRotationAngle = c.vertical ? 30 : c.start;
    s.g.ApplyElevationParameters(c.vertical ? c.start : 0);
    ASSERT_TRUE(s.Build());
    // Set after the build, so that the starting picture is drawn at rest and only the scroll
    // handler sees the held state.
    s.g.m_bRotating = c.rotating ? 1 : 0;
    if (c.vertical) {
      s.g.HandleVScroll(c.code, c.position);
      EXPECT_EQ(s.g.m_nElevation, c.want);
      EXPECT_EQ(s.g.m_nRotationAngle, 30);  // the rotation stays
    } else {
      s.g.HandleHScroll(c.code, c.position);
      EXPECT_EQ(s.g.m_nRotationAngle, c.want);
    }
  }
}

// Follows one press of the bar: the first line step turns by 1 degree and sets m_bRotating, the
// repeat finds the flag set and leaves the angle at 1, and SB_ENDSCROLL clears the flag and
// redraws without turning further.
TEST(SGraph3DScroll, HeldBarEndsInOneEndScrollAtFullDetail) {
  Surface s;
  ASSERT_TRUE(s.Build());
  s.g.HandleHScroll(SB_LINERIGHT, 0);
  EXPECT_EQ(s.g.m_bRotating, 1);
  s.g.HandleHScroll(SB_LINERIGHT, 0);  // auto-repeat while held: ignored
  EXPECT_EQ(s.g.m_nRotationAngle, 1);
  // The rotating picture is outlines only.
  EXPECT_EQ(Count(s.g.m_hMeta, wmf::META_POLYGON) > 0, true);
  s.g.HandleHScroll(SB_ENDSCROLL, 0);
  EXPECT_EQ(s.g.m_bRotating, 0);
  EXPECT_EQ(s.g.m_nRotationAngle, 1);
  // Full detail again: the axis labels are back.
  const std::vector<std::string> texts = Texts(s.g.m_hMeta);
  // The axis title serves as the sign of full detail after the end of the scroll.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Y Axis"), texts.end());
}

// ---- menu commands ----

TEST(SGraph3DCommands, ChoicesTogglesAndTheApply) {
  Surface s;
  ASSERT_TRUE(s.Build());
  // The grid choice in effect does nothing.
  s.g.m_nCustomized = 0;
  // The command is still reported as handled, but m_nCustomized stays 0, which shows that choosing
  // the current setting does not count as a customization.
  EXPECT_TRUE(s.g.OnPopupCommand(53042));
  EXPECT_EQ(s.g.m_nCustomized, 0);
  // Another grid choice changes only the grid and is applied to the end user's copy.
  s.g.m_nShowBoundingBox = 2;
  EXPECT_TRUE(s.g.OnPopupCommand(53044));
  EXPECT_EQ(s.g.m_nGridLinesInUse, 2);
  EXPECT_EQ(s.g.m_nCustomGridLines, 2);
  EXPECT_EQ(s.g.m_nShowBoundingBox, 2);
  EXPECT_EQ(s.g.m_nUseCustomSettings, 1);
  EXPECT_EQ(s.g.m_nCustomized, 1);
  struct Case {
    UINT id;
    // A pointer to member lets one loop read a different int field for each command.
    int SGraph3D::*field;
    int want;
  };
  const Case cases[] = {
      {53012, &SGraph3D::m_nPlottingMethodInUse, 2}, {53075, &SGraph3D::m_nRotationIncrement, 4},
      {53083, &SGraph3D::m_nShowBoundingBox, 1},     {53087, &SGraph3D::m_nRotationDetail, 2},
      {53091, &SGraph3D::m_nShow2DContour, 3},       {53093, &SGraph3D::m_nShadingStyle, 0},
  };
  // The commands run one after another on the same object, so each is applied on top of the
  // earlier choices and not on a fresh surface.
  for (const Case& c : cases) {
    EXPECT_TRUE(s.g.OnPopupCommand(c.id));
    EXPECT_EQ(s.g.*c.field, c.want) << c.id;
  }
  const int labels = s.g.m_nIncludeDataLabelsInUse;
  s.g.OnPopupCommand(53063);
  // The setting is used as a switch: 0 must become 1, and a nonzero value must become 0.
  EXPECT_EQ(s.g.m_nIncludeDataLabelsInUse, !labels);
  // The animation toggle on a windowless object: no timer, still a full picture.
  s.g.OnPopupCommand(53081);
  EXPECT_EQ(s.g.m_nAnimation, 1);
  EXPECT_EQ(s.g.m_bTimerRunning, 0);
}

// A scatter surface built with method 0 has rotation detail 1 right after construction, with no
// command sent.
TEST(SGraph3DCommands, ScatterModeRaisesWireFrameDetail) {
  Surface s(4, 0);
  EXPECT_EQ(s.g.m_nRotationDetail, 1);
  // In scatter mode only three methods exist.
  s.g.OnPopupCommand(53014);
  EXPECT_EQ(s.g.m_nPlottingMethodInUse, 0);
}

// ---- image structure ----

TEST(SGraph3DImage, ShadedSurfaceRecordsOneFilledFacePerDrawnRecord) {
  Surface shaded(1, 2);
  ASSERT_TRUE(shaded.Build());
  int drawn = 0;
  // Faces whose shade is 0 are not counted, since no filled polygon is expected for them.
  for (const POLYGONDATA& f : MeshFaces(shaded.g, true)) drawn += shaded.g.FaceShade(f) != 0;
  Surface wire(1, 0);
  ASSERT_TRUE(wire.Build());
  const int shadedPolygons = Count(shaded.g.m_hLayerMeta3, wmf::META_POLYGON);
  const int wirePolygons = Count(wire.g.m_hLayerMeta3, wmf::META_POLYGON);
  // The same frame, mask and walls in both: the faces make the difference.
  EXPECT_EQ(shadedPolygons - wirePolygons, drawn);
  EXPECT_GE(Count(wire.g.m_hLayerMeta3, wmf::META_POLYLINE), 81);
  // Painter's order: the depths ascend, equal depths in build order.
  const std::vector<uint64_t> order = shaded.g.PainterOrder();
  EXPECT_EQ(order.size(), MeshFaces(shaded.g, true).size());
  // Recovers the face from the low 32 bits of a key, which hold its number in build order; the
  // cast drops the high half.
  auto depth = [&](uint64_t k) {
    POLYGONDATA f{};
    EXPECT_TRUE(shaded.g.SurfaceFace(static_cast<uint32_t>(k), true, &f));
    return shaded.g.FaceDepth(f, FALSE);
  };
  // Each key's high word is its face's depth, bit for bit.
  for (const uint64_t key : order) {
    float d = depth(key);
    // Turns -0.0 into +0.0, since the two compare equal. Without it their bits would map to
    // 0x7FFFFFFF and 0x80000000, and faces of equal depth would get different keys.
    if (d == 0.0f) d = 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    // Maps float bits to unsigned integers that sort like the floats: negative values have all
    // bits inverted, others get the top bit set. So -2.0 (0xC0000000) gives 0x3FFFFFFF, -1.0
    // (0xBF800000) gives 0x407FFFFF and 1.0 (0x3F800000) gives 0xBF800000, in ascending order.
    EXPECT_EQ(static_cast<uint32_t>(key >> 32), (bits & 0x80000000u) ? ~bits : bits | 0x80000000u);
  }
  int ties = 0;
  for (size_t i = 1; i < order.size(); ++i) {
    const float a = depth(order[i - 1]), b = depth(order[i]);
    EXPECT_LE(a, b);
    if (a == b) {
      ++ties;
      // With equal high words the face number decides. The strict comparison also rules out the
      // same face appearing twice in a row.
      EXPECT_LT(static_cast<uint32_t>(order[i - 1]), static_cast<uint32_t>(order[i]));
    }
  }
  // Without at least one tie the check of build order above would pass without having tested
  // anything.
  EXPECT_GT(ties, 0);  // the sample surface has faces of equal depth
}

// A picture recorded to be played onto a bitmap holds the shaded faces in one escape record
// (the sample's faces fit in one) instead of a polygon each; a metafile export keeps them.
TEST(SGraph3DImage, BitmapExportRecordsTheShadedFacesInBulk) {
  Surface shaded(1, 2);
  int drawn = 0;
  for (const POLYGONDATA& f : MeshFaces(shaded.g, true)) drawn += shaded.g.FaceShade(f) != 0;
  // Makes sure that there are enough drawn faces for a bulk record to be worth testing.
  ASSERT_GT(drawn, 40);
  int polygons[3] = {}, escapes[3] = {};
  for (int run = 0; run < 3; ++run) {
    // 0: faces one at a time; 1: in bulk; 2: a metafile export, in bulk were it a bitmap.
    SGraph3D::SetFaceBatching(run != 0);
    shaded.g.m_nExportRasterWidth = run == 2 ? 0 : 800;
    shaded.g.m_nExportRasterHeight = run == 2 ? 0 : 600;
    shaded.g.ResetImage(kResetExport, 800, 600);
    ASSERT_TRUE(shaded.g.m_hExportMeta);
    polygons[run] = Count(shaded.g.m_hExportMeta, wmf::META_POLYGON);
    escapes[run] = Count(shaded.g.m_hExportMeta, wmf::META_ESCAPE);
    DeleteMetaFile(shaded.g.m_hExportMeta);
    // The handle is cleared along with the deletion, so the next export does not start with one
    // that is already freed.
    shaded.g.m_hExportMeta = 0;
  }
  // The batching switch is static and outlives this surface, so it is turned back on for the tests
  // that follow.
  SGraph3D::SetFaceBatching(true);
  shaded.g.m_nExportRasterWidth = shaded.g.m_nExportRasterHeight = 0;
  EXPECT_EQ(polygons[0] - polygons[1], drawn);
  EXPECT_EQ(polygons[2], polygons[0]);
  EXPECT_EQ(escapes[0], 0);
  EXPECT_EQ(escapes[1], 1);
  EXPECT_EQ(escapes[2], 0);
}

// Texts are compared whole, so spacing counts: angle 30 has to be written as "30.0" with two
// trailing spaces.
TEST(SGraph3DImage, RotationTextTickLabelsAndTitles) {
  Surface s;
  s.g.m_nRotationAngle = 30;
  // With scale power 0 the tick labels show the data values themselves, which is why "1000" is
  // expected below.
  s.g.m_nXAxisScalePower = 0;
  ASSERT_TRUE(s.Build());
  const std::vector<std::string> texts = Texts(s.g.m_hMeta);
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("30.0  "));
  EXPECT_TRUE(has("X Axis"));
  EXPECT_TRUE(has("Z Axis"));
  EXPECT_TRUE(has("1000"));
  for (const std::string& t : texts) EXPECT_NE(t, "-0");
  // Data scaled by a power of ten marks its title.
  Surface big;
  for (int i = 0; i < big.g.m_faXData.GetSize(); ++i) big.g.m_faXData.SetAt(i, big.g.m_faXData.GetAt(i) * 1000.0f);
  // The scaled values reach the axis only through a new reinitialization; the one in the
  // constructor saw the old data.
  big.g.Reinitialize();
  ASSERT_TRUE(big.Build());
  const std::vector<std::string> bigTexts = Texts(big.g.m_hMeta);
  EXPECT_NE(std::find(bigTexts.begin(), bigTexts.end(), "X Axis[e5]"), bigTexts.end());
}

// Mode 0 shows the box only while turning, mode 1 shows it at rest and mode 2 leaves it out while
// turning.
TEST(SGraph3DImage, BoundingBoxByModeAndRotatingState) {
  struct Case {
    int mode;
    bool rotating;
    bool drawn;
  };
  const Case cases[] = {{0, false, false}, {0, true, true}, {1, false, true}, {2, true, false}};
  for (const Case& c : cases) {
    Surface s(1, 2);
    s.g.m_nShowBoundingBox = c.mode;
    s.g.m_bRotating = c.rotating ? 1 : 0;
    // Keeps the faces shaded while rotating. Outlined faces would add polylines and spoil the
    // count below.
    s.g.m_nRotationDetail = 2;
    ASSERT_TRUE(s.Build());
    // The box outlines are the polylines of the shaded picture (faces are polygons).
    const int polylines = Count(s.g.m_hLayerMeta3, wmf::META_POLYLINE);
    // Six or more polylines count as a drawn box, and fewer as none.
    EXPECT_EQ(polylines >= 6, c.drawn) << c.mode << " " << c.rotating;
  }
}

TEST(SGraph3DImage, WindowlessAnimationStillExportsAFullPicture) {
  Surface s(1, 2);
  s.g.m_nAnimation = 1;
  ASSERT_TRUE(s.Build());
  EXPECT_EQ(s.g.m_bTimerRunning, 0);
  const std::vector<std::string> texts = Texts(s.g.m_hMeta);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Y Axis"), texts.end());
  // An export build while the animation runs draws full detail as well.
  s.g.m_bTimerRunning = 1;
  ASSERT_TRUE(s.g.ResetImage(kResetExport, 800, 600));
  const std::vector<std::string> exported = Texts(s.g.m_hExportMeta);
  EXPECT_NE(std::find(exported.begin(), exported.end(), "Y Axis"), exported.end());
  // Both flags go back to 0 before the surface is destroyed, as no real timer stands behind them.
  s.g.m_bTimerRunning = 0;
  s.g.m_nAnimation = 0;
}

// Covers input that the host changes between builds. Altered data must show up in the mesh after
// each Reinitialize, and angles out of range are reset to 0 by the build, not wrapped: 400 becomes
// 0 and not 40, and elevation 60 becomes 0 and not the limit 50.
TEST(SGraph3DImage, FollowsDataAtEveryReinitializationAndHostAngles) {
  Surface s(1, 1);
  ASSERT_TRUE(s.Build());
  s.g.Reinitialize();
  // Keeps the height of the first face's first corner; the larger first data value has to move it.
  const float before = MeshFaces(s.g, false).at(0).vertex[0][1];
  // New data after the second reinitialization reaches the mesh.
  s.g.m_faYData.SetAt(0, s.g.m_faYData.GetAt(0) + 800.0f);
  s.g.Reinitialize();
  EXPECT_NE(MeshFaces(s.g, false).at(0).vertex[0][1], before);
  // A host angle outside 0..359 is shown as the angle in effect.
  s.g.m_nRotationAngle = 400;
  ASSERT_TRUE(s.Build());
  EXPECT_EQ(s.g.m_nRotationAngle, 0);
  // An elevation out of range becomes 0.
  s.g.m_nElevation = 60;
  ASSERT_TRUE(s.Build());
  EXPECT_EQ(s.g.m_nElevation, 0);
}

// Both a plausible subset and point pair and one far out of range are refused, and the refusal
// leaves neither a redraw buffer nor a partial update flag behind.
TEST(SGraph3DImage, PartialRebuildNeedsAWindowAndABitmap) {
  Surface s(4, 1);
  ASSERT_TRUE(s.Build());
  EXPECT_FALSE(s.g.PartialResetImage(5, 3));
  EXPECT_FALSE(s.g.PartialResetImage(-100, 1000000));
  EXPECT_EQ(s.g.m_pRedrawPoints, nullptr);
  EXPECT_EQ(s.g.m_bPartialUpdate, 0);
}

TEST(SGraph3DImage, HitTestWithoutAClientIsNoHit) {
  Surface s(4, 0);
  // Has to be set before the build, which collects the hot spots.
  s.g.m_nDataHotSpots = 1;
  ASSERT_TRUE(s.Build());
  // Shows that regions exist, so the missing hit below comes from the absent client window and not
  // from an empty list.
  EXPECT_GT(s.g.m_aDataHotSpots.GetSize(), 0);
  s.g.ClearLastHotSpotKind();
  s.g.HitTestHotSpot(10, 10);
  EXPECT_EQ(s.g.m_nHotSpotType, ZUHS_NONE);
}

// The list holds zero-based subset numbers while the default labels count from 1, so 5 and 0
// select "Subset 6" and "Subset 1". Subsets that are not listed get neither a text nor a hot spot.
TEST(SGraph3DImage, ScatterLegendSelectsTheListedSubsets) {
  Surface s(4, 0);
  s.g.m_nSubsetHotSpots = 1;
  s.g.m_naSubsetsToLegend.Add(5);
  s.g.m_naSubsetsToLegend.Add(0);
  ASSERT_TRUE(s.Build());
  const std::vector<std::string> texts = Texts(s.g.m_hMeta);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Subset 1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Subset 6"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Subset 2"), texts.end());
  ASSERT_EQ(s.g.m_aSubsetHotSpots.GetSize(), 2);
  HOTSPOTDATA hs{};
  s.g.m_aSubsetHotSpots.GetAt(&hs, 1);
  EXPECT_EQ(hs.nType, ZUHS_SUBSET);
  // The second hot spot carries subset 5 although 5 was added first, so hot spots do not follow
  // the order of the list.
  EXPECT_EQ(hs.nData1, 5);
}

TEST(SGraph3DImage, ContourBandLegendTexts) {
  Surface s(1, 4);
  s.g.m_nShowContourLegend = 1;
  ASSERT_TRUE(s.Build());
  const std::vector<std::string> texts = Texts(s.g.m_hMeta);
  int bands = 0;
  for (const std::string& t : texts) bands += t.find(" to ") != std::string::npos;
  // Band texts are recognized by " to ", and one entry of m_saContourBandTexts is not of that
  // form, hence the minus one.
  EXPECT_EQ(bands, static_cast<int>(s.g.m_saContourBandTexts.size()) - 1);
  EXPECT_LE(bands, 14);
  EXPECT_GT(bands, 0);
}

// Covers how annotation texts are written: a line break splits a Y text into separate TEXTOUT
// records but stays inside an X text, and a Y text of "|" alone is not written at all.
TEST(SGraph3DAnnotations, AxisMarksAndTexts) {
  Surface s(1, 2);
  s.g.m_nShowXAxisAnnotations = s.g.m_nShowYAxisAnnotations = s.g.m_nShowZAxisAnnotations = 1;
  s.g.m_daXAxisAnnotation.Add(900.0);
  s.g.m_szaXAxisAnnotationText.Add("limit\nX");
  s.g.m_daYAxisAnnotation.Add(0.0);
  s.g.m_szaYAxisAnnotationText.Add("first\nsecond");
  s.g.m_daYAxisAnnotation.Add(500.0);
  s.g.m_szaYAxisAnnotationText.Add("|");
  s.g.m_daZAxisAnnotation.Add(520.0);
  // The type matters for the second half of the test, where type 7 has to disappear during
  // rotation.
  s.g.m_naZAxisAnnotationType.Add(7);
  s.g.m_szaZAxisAnnotationText.Add("twenty characters ..");
  ASSERT_TRUE(s.Build());
  const std::vector<std::string> texts = Texts(s.g.m_hMeta);
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("limit\nX"));  // X and Z texts are written in one piece
  EXPECT_TRUE(has("first"));
  EXPECT_TRUE(has("second"));
  EXPECT_TRUE(has("twenty characters .."));
  for (const std::string& t : texts) EXPECT_NE(t, "|");
  // While turning at plotting-style detail, types 7 and 8 vanish with their texts.
  s.g.m_bRotating = 1;
  s.g.m_nRotationDetail = 1;
  ASSERT_TRUE(s.Build());
  const std::vector<std::string> turning = Texts(s.g.m_hMeta);
  EXPECT_EQ(std::find(turning.begin(), turning.end(), "twenty characters .."), turning.end());
  // The Y annotation was given no type and stays visible, so the turning picture drops only
  // certain types and not all annotations.
  EXPECT_NE(std::find(turning.begin(), turning.end(), "first"), turning.end());
  s.g.m_bRotating = 0;
}

}  // namespace

namespace {

struct BadInput {
  const char* name;
  int mode;
  int method;
  // Runs after mode and method are set; check runs once the picture has been built. Both are
  // captureless lambdas, so they can work only through the graph passed in.
  void (*setup)(SGraph3D&);
  void (*check)(SGraph3D&);
};

// Each case gets a fresh graph, must still record a picture, and then has its own check for the
// fallback. Examples: a rotation of -5 becomes 0, an increment of 99 gives 5 degrees, and a
// scatter with all data missing gets the range 0..100. The cases with 100000 subsets and points
// ask for 10^10 cells, more than a 32-bit count can hold, and are expected to give no faces or a
// default range.
TEST(SGraph3DBadInput, EveryCaseBuildsACleanPicture) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  (void)nan;
  const BadInput cases[] = {
      {"non-finite cell", 1, 2, [](SGraph3D& g) { g.m_faYData.SetAt(11, std::numeric_limits<float>::infinity()); },
       [](SGraph3D& g) {
         // Cell 11 is a corner of the first four quads: they are counted and not drawn.
         POLYGONDATA f{};
         EXPECT_FALSE(g.SurfaceFace(0, false, &f));
         // MeshFaces returns only the faces that can be drawn, while SurfaceFaceCount includes the
         // four skipped ones.
         EXPECT_EQ(MeshFaces(g, false).size() + 4, g.SurfaceFaceCount());
       }},
      {"negative contour interval", 1, 4, [](SGraph3D& g) { g.m_dContourInterval = -1.0; g.m_nShow2DContour = 3; },
       [](SGraph3D& g) { EXPECT_FALSE(g.ComputeContourLevels(g.m_dYDataMax).valid); }},
      {"tiny contour interval", 1, 4, [](SGraph3D& g) { g.m_dContourInterval = 1e-9; g.m_nShow2DContour = 1; },
       [](SGraph3D& g) { EXPECT_EQ(g.ComputeContourLevels(g.m_dYDataMax).count, SGraph3D::kMaxContourLevels); }},
      {"zero manual ticks", 1, 1, [](SGraph3D& g) { g.m_nYAxisManualTicks = 1; g.m_dYAxisMinorTick = 0; g.m_dYAxisMajorTick = 0; },
       [](SGraph3D& g) { EXPECT_GT(g.m_dYMinorStep, 0.0); }},
      {"viewing distance zero", 1, 2, [](SGraph3D& g) { g.m_fViewingDistance = 0.0f; }, [](SGraph3D&) {}},
      {"host vertex counts 7 and -1", 3, 2,
       [](SGraph3D& g) {
         // Replaces the records with exactly two, one with too many vertices and one with a
         // negative count. The check expects both to be kept in the turned surface.
         g.m_pSurfacePolygons->SetSize(2);
         g.m_pSurfacePolygons->GetData()[0].nVertices = 7;
         g.m_pSurfacePolygons->GetData()[1].nVertices = -1;
       },
       [](SGraph3D& g) { EXPECT_EQ(g.m_pTurnedSurface->GetSize(), 2); }},
      {"counts beyond any buffer", 1, 2, [](SGraph3D& g) { g.m_nSubsets = 100000; g.m_nPoints = 100000; },
       [](SGraph3D& g) { EXPECT_EQ(g.SurfaceFaceCount(), 0u); }},
      {"bars beyond any buffer", 2, 2, [](SGraph3D& g) { g.m_nSubsets = 100000; g.m_nPoints = 100000; },
       [](SGraph3D& g) { EXPECT_EQ(g.m_pSurfacePolygons->GetSize(), 0); }},
      {"scatter beyond any index", 4, 2, [](SGraph3D& g) { g.m_nSubsets = 100000; g.m_nPoints = 100000; },
       [](SGraph3D& g) { EXPECT_EQ(g.m_dYDataMax, 100.0); }},
      {"rotation and increment out of range", 1, 1, [](SGraph3D& g) { g.m_nRotationAngle = -5; g.m_nRotationIncrement = 99; },
       [](SGraph3D& g) { EXPECT_EQ(g.m_nRotationAngle, 0); EXPECT_EQ(g.RotationIncrementDegrees(), 5); }},
      {"elevation far out", 1, 2, [](SGraph3D& g) { g.m_nElevation = 1000; }, [](SGraph3D& g) { EXPECT_EQ(g.m_nElevation, 0); }},
      {"all data missing", 4, 0,
       [](SGraph3D& g) {
         for (int i = 0; i < g.m_faYData.GetSize(); ++i) g.m_faYData.SetAt(i, std::numeric_limits<float>::quiet_NaN());
       },
       [](SGraph3D& g) { EXPECT_EQ(g.m_dYDataMin, 0.0); EXPECT_EQ(g.m_dYDataMax, 100.0); }},
      {"huge values", 1, 2, [](SGraph3D& g) { g.m_faXData.SetAt(0, 3.0e38f); }, [](SGraph3D&) {}},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    SGraph3D g;
    ASSERT_TRUE(g.InitDefaults());
    g.m_nPolygonMode = c.mode;
    g.m_nPlottingMethod = c.method;
    g.m_nRotationDetail = 2;
    c.setup(g);
    // Other modes take the setup before the only reinitialization, so the values pass through its
    // checks. For mode 3 the setup runs twice and so has to be repeatable.
    if (c.mode != 3) g.Reinitialize();
    else {
      // Host records stay as given: set them after the reinitialization built the cube.
      g.Reinitialize();
      c.setup(g);
    }
    EXPECT_TRUE(g.ResetImage(kResetTotal, 640, 480));
    EXPECT_NE(g.m_hMeta, 0u);
    c.check(g);
  }
}

}  // namespace
