// SGraph3D graph annotations: the show gate, the recorded shapes and texts at the projected
// cube positions, the strict range test of markers, and the annotation hot spots.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graph3d/SGraph3D.h"
#include "interface/image_fixture.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace wmf = zu::gdi::wmf;

struct Text {
  std::string s;
  int x, y;
};

// The TEXTOUT records: string and reference point.
std::vector<Text> Texts(HMETAFILE mf) {
  // Stays empty when the metafile has no bits, so a missing picture reads as one without texts.
  std::vector<Text> out;
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  if (!bits) return out;
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    if (r.function != wmf::META_TEXTOUT) return true;
    const int n = r.S(0);
    // The string is padded to whole 16-bit words. For 5 characters it takes 3 words, S(1) to S(3),
    // which puts y in S(4) and x in S(5).
    const size_t words = (static_cast<size_t>(n) + 1) / 2;
    Text t{{}, 0, 0};
    for (int i = 0; i < n; ++i) {
      // Two characters share a word, the low byte first: characters 0 and 1 come from S(1), 2 and
      // 3 from S(2).
      const int16_t w = r.S(1 + i / 2);
      t.s += static_cast<char>(i % 2 == 0 ? (w & 0xFF) : ((w >> 8) & 0xFF));
    }
    // The record stores y ahead of x.
    t.y = r.S(1 + words);
    t.x = r.S(2 + words);
    out.push_back(t);
    return true;
  });
  return out;
}

// Matches the whole string and returns the first hit. The pointer leads into the caller's vector,
// so on a temporary list it is good only for a comparison with null.
const Text* Find(const std::vector<Text>& texts, const std::string& s) {
  for (const Text& t : texts)
    if (t.s == s) return &t;
  return nullptr;
}

// Picks the annotation hot spots out of the list and keeps their order. In them nData1 is the
// index of the annotation, which the tests use to tell which ones got a spot.
std::vector<HOTSPOTDATA> AnnotationSpots(const SGraph3D& g) {
  std::vector<HOTSPOTDATA> out;
  for (int i = 0; i < g.m_aDataHotSpots.GetSize(); ++i) {
    HOTSPOTDATA h;
    g.m_aDataHotSpots.GetAt(&h, i);
    if (h.nType == ZUHS_GRAPHANNOTATION) out.push_back(h);
  }
  return out;
}

struct Annotation {
  double x, y, z;
  unsigned type;
  const char* text;
};

// A sample surface, built once so that the cube ranges are known, then given annotations at
// fractions of those ranges.
struct Annotated {
  // Public on purpose: tests change its settings directly and then call Build, which applies them.
  SGraph3D g;
  Annotated(int mode, int method) {
    g.InitDefaults();
    g.m_nPolygonMode = mode;
    g.m_nPlottingMethod = method;
    g.m_nRotationAngle = 35;
    g.m_nElevation = 20;
    g.m_nRotationDetail = 2;
    g.m_nShowAnnotations = 1;
    g.Reinitialize();
    // Set after Reinitialize, so that nothing done there can override it; the picture test repeats
    // the pair in the same order.
    g.m_nShowAnnotationsInUse = 1;
    // The first build establishes the cube ranges. X, Y and Z read them, so they have meaning only
    // from here on.
    g.ResetImage(kResetTotal, 800, 600);
  }
  // Turns a fraction of the range into a data value: 0 and 1 are the ends, 0.5 the middle, and a
  // value such as 1.1 lies outside the cube. With a range of 10 to 30, X(0.5) is 20.
  double X(double f) const { return g.m_dXCubeMin + f * (g.m_dXCubeMax - g.m_dXCubeMin); }
  double Y(double f) const { return g.m_dYCubeMin + f * (g.m_dYCubeMax - g.m_dYCubeMin); }
  double Z(double f) const { return g.m_dZCubeMin + f * (g.m_dZCubeMax - g.m_dZCubeMin); }
  // Replaces five parallel arrays in which one index stands for one annotation, so they must grow
  // together. Colours and the hot-spot list are left as they are, and nothing is redrawn until
  // Build.
  void Set(const std::vector<Annotation>& list) {
    g.m_daGraphAnnotationX.RemoveAll();
    g.m_daGraphAnnotationY.RemoveAll();
    g.m_daGraphAnnotationZ.RemoveAll();
    g.m_naGraphAnnotationType.RemoveAll();
    g.m_szaGraphAnnotationText.RemoveAll();
    for (const Annotation& a : list) {
      g.m_daGraphAnnotationX.Add(a.x);
      g.m_daGraphAnnotationY.Add(a.y);
      g.m_daGraphAnnotationZ.Add(a.z);
      g.m_naGraphAnnotationType.Add(a.type);
      g.m_szaGraphAnnotationText.Add(a.text);
    }
  }
  BOOL Build() { return g.ResetImage(kResetTotal, 800, 600); }
  // The projection written out apart from the object's own routines.
  POINT Expected(double X, double Y, double Z) const {
    // The low end of each range becomes -10 whatever the factor is. An inverted axis is mirrored
    // about 0, which moves that end to +10.
    double u = (X - g.m_dXCubeMin) * g.m_dXCubeFactor - 10.0;
    double v = (Y - g.m_dYCubeMin) * g.m_dYCubeFactor - 10.0;
    double w = (Z - g.m_dZCubeMin) * g.m_dZCubeFactor - 10.0;
    if (g.m_nXAxisInvert) u = -u;
    if (g.m_nYAxisInvert) v = -v;
    if (g.m_nZAxisInvert) w = -w;
    const double th = g.m_dRotationRadians;
    // A turn about the vertical axis, giving depth d and horizontal offset h. At angle 0 they are
    // simply w and u.
    const double d = std::cos(th) * w - std::sin(th) * u, h = std::cos(th) * u + std::sin(th) * w;
    // Dividing by the distance from the eye makes the perspective: a larger depth pulls a point
    // towards the centre.
    const double D = g.m_fViewingDistance + d;
    // Cut towards zero, not rounded, because the tests compare these coordinates for equality and
    // without tolerance.
    return POINT{static_cast<LONG>(std::trunc(g.m_fProjScaleX * h / D + g.m_fCentreX)),
                 static_cast<LONG>(std::trunc((v - g.m_fEyeHeight) * g.m_fProjScaleY / D + g.m_fCentreY))};
  }
};

TEST(SGraph3DGraphAnnotations, ShownOnlyWhereTheSurfaceDoesNotHideThem) {
  struct Case {
    const char* name;
    int mode, method, annotations3D;
    bool rotating;
    int detail;
    bool drawn;
  };
  // A surface or bars suppress annotations unless annotations3D asks for them, while wire frame
  // and scatter show them. The last two rows differ only in detail: while turning, 0 lets the
  // annotation show and 2 does not.
  const Case cases[] = {
      {"wire frame", 1, 0, 0, false, 2, true},
      {"solid surface", 1, 1, 0, false, 2, false},
      {"shaded surface", 1, 2, 0, false, 2, false},
      {"solid surface, asked for", 1, 2, 1, false, 2, true},
      {"bars", 2, 2, 0, false, 2, false},
      {"bars, asked for", 2, 2, 1, false, 2, true},
      {"scatter", 4, 2, 0, false, 2, true},
      {"shaded while turning as wire frame", 1, 2, 0, true, 0, true},
      {"shaded while turning at full detail", 1, 2, 0, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Annotated a(c.mode, c.method);
    a.Set({{a.X(0.5), a.Y(0.5), a.Z(0.5), 0, "|Lnote"}});
    a.g.m_nGraphAnnotations3D = c.annotations3D;
    a.g.m_nGraphAnnotationHotSpots = 1;
    a.g.m_nRotationDetail = c.detail;
    a.g.m_bRotating = c.rotating ? 1 : 0;
    ASSERT_TRUE(a.Build());
    a.g.m_bRotating = 0;
    EXPECT_EQ(Find(Texts(a.g.m_hMeta), "note") != nullptr, c.drawn);
    // The hot spot goes with the drawing: an annotation that is held back must not leave an active
    // area behind.
    EXPECT_EQ(AnnotationSpots(a.g).size(), c.drawn ? 1u : 0u);
  }
}

TEST(SGraph3DGraphAnnotations, WithoutZValuesNothingIsDrawn) {
  Annotated a(1, 0);
  a.Set({{a.X(0.5), a.Y(0.5), a.Z(0.5), 0, "|Lnote"}});
  // X and Y still have their entry. A wire frame would otherwise show this note, as the first case
  // of the test above does, so the empty Z array alone decides.
  a.g.m_daGraphAnnotationZ.RemoveAll();
  ASSERT_TRUE(a.Build());
  EXPECT_EQ(Find(Texts(a.g.m_hMeta), "note"), nullptr);
}

TEST(SGraph3DGraphAnnotations, CodedTextsStandAtTheProjectedPoint) {
  struct View {
    int rotation, elevation, invertX, invertY, invertZ;
  };
  const View views[] = {{0, 0, 0, 0, 0}, {35, 20, 0, 0, 0}, {120, -30, 1, 0, 0}, {250, 45, 0, 1, 1}, {359, 50, 1, 1, 1}};
  for (const View& v : views) {
    SCOPED_TRACE(testing::Message() << "rotation " << v.rotation << " elevation " << v.elevation);
    Annotated a(4, 0);
    a.g.m_nXAxisInvert = v.invertX;
    a.g.m_nYAxisInvert = v.invertY;
    a.g.m_nZAxisInvert = v.invertZ;
    a.g.m_nRotationAngle = v.rotation;
    a.g.m_nElevation = v.elevation;
    // Builds once with the new view before the annotation values are taken from the cube ranges,
    // then again with the annotations in place.
    ASSERT_TRUE(a.Build());
    const Annotation list[] = {{a.X(0.2), a.Y(0.3), a.Z(0.9), 0, "|Lfirst"},
                               {a.X(0.8), a.Y(0.7), a.Z(0.1), 3, "|Csecond"},
                               {a.X(0.5), a.Y(0.95), a.Z(0.5), 40, "|rthird"}};
    a.Set({list[0], list[1], list[2]});
    ASSERT_TRUE(a.Build());
    const std::vector<Text> texts = Texts(a.g.m_hMeta);
    for (const Annotation& an : list) {
      // Skips the two-character code, such as "|L", which steers the placing and is not part of
      // the recorded string.
      const std::string body = an.text + 2;
      SCOPED_TRACE(body);
      const Text* t = Find(texts, body);
      ASSERT_NE(t, nullptr);
      const POINT p = a.Expected(an.x, an.y, an.z);
      EXPECT_EQ(t->x, p.x);
      EXPECT_EQ(t->y, p.y);
    }
  }
}

TEST(SGraph3DGraphAnnotations, MarkersTestTheirRangeStrictlyAndLinesDoNot) {
  Annotated a(4, 0);
  a.g.m_nGraphAnnotationHotSpots = 1;
  // Values exactly on the ends of the ranges. Types 2 and 37 are dropped there, whereas type 38 on
  // the same X end stays. Z is not held to its range, so the marker at 1.1 is drawn; the NaN and
  // type 30000 vanish.
  const double hiX = a.g.m_dXCubeMax, loY = a.g.m_dYCubeMin;
  // A missing hot-spot list means every annotation has one.
  a.Set({{a.X(0.5), a.Y(0.5), a.Z(0.5), 1, "|Linside"},
         {hiX, a.Y(0.5), a.Z(0.5), 2, "|Lon the X end"},
         {a.X(0.5), loY, a.Z(0.5), 37, "|Lon the Y end"},
         {a.X(0.5), a.Y(0.5), a.Z(1.1), 5, "|Lbeyond in Z"},
         {hiX, a.Y(0.5), a.Z(0.5), 38, "|Lline start"},
         {a.X(0.5), std::numeric_limits<double>::quiet_NaN(), a.Z(0.5), 45, "|Lnot a number"},
         {a.X(0.5), a.Y(0.5), a.Z(0.5), 30000, "|Lskipped"},
         {a.X(0.4), a.Y(0.4), a.Z(0.4), 1003, "|Ltext only"}});
  ASSERT_TRUE(a.Build());
  const std::vector<Text> texts = Texts(a.g.m_hMeta);
  EXPECT_NE(Find(texts, "inside"), nullptr);
  EXPECT_EQ(Find(texts, "on the X end"), nullptr);
  EXPECT_EQ(Find(texts, "on the Y end"), nullptr);
  EXPECT_NE(Find(texts, "beyond in Z"), nullptr);
  EXPECT_NE(Find(texts, "line start"), nullptr);
  EXPECT_EQ(Find(texts, "not a number"), nullptr);
  EXPECT_EQ(Find(texts, "skipped"), nullptr);
  EXPECT_NE(Find(texts, "text only"), nullptr);

  // Marker boxes centred on the projected point, and none for a type that draws only text.
  const std::vector<HOTSPOTDATA> spots = AnnotationSpots(a.g);
  std::vector<int> indices;
  for (const HOTSPOTDATA& h : spots) indices.push_back(h.nData1);
  // Five texts minus those without a spot: entry 7 is written but has no marker box, and entries
  // 1, 2, 5 and 6 were not drawn at all.
  EXPECT_EQ(indices, (std::vector<int>{0, 3, 4}));
  for (const HOTSPOTDATA& h : spots) {
    const int i = h.nData1;
    const POINT p = a.Expected(a.g.m_daGraphAnnotationX.GetAt(i), a.g.m_daGraphAnnotationY.GetAt(i),
                               a.g.m_daGraphAnnotationZ.GetAt(i));
    // The midpoint of the edges equals the point when the box reaches equally far both ways: (p -
    // r + p + r) / 2 is p.
    EXPECT_EQ((h.rect.left + h.rect.right) / 2, p.x) << i;
    EXPECT_EQ((h.rect.top + h.rect.bottom) / 2, p.y) << i;
    EXPECT_GT(h.rect.right, h.rect.left);
  }
  // A point projected beside the graph area keeps its text but gets no hot spot: the
  // nearest depth along Z outside the cube that projects beside it.
  const int reach = a.g.m_nImageWidth / 100;
  auto beside = [&](double f) {
    const int x = a.Expected(a.X(0.5), a.Y(0.5), a.Z(f)).x;
    return x + reach < a.g.m_rectGraphArea.left || x - reach > a.g.m_rectGraphArea.right;
  };
  double far = 0.0;
  // Tries both sides of the cube at growing distance: for d = 0.2 first -0.2, then 1.2, then the
  // same with 0.25, until one projects beside the area. If none does before 20, the assertion
  // below stops the test.
  for (double d = 0.2; d < 20.0 && !beside(far); d += 0.05) far = beside(-d) ? -d : 1.0 + d;
  ASSERT_TRUE(beside(far));
  a.g.m_daGraphAnnotationZ.SetAt(3, a.Z(far));
  ASSERT_TRUE(a.Build());
  // Asked again because Expected reads the projection from the object, which has just been
  // rebuilt.
  EXPECT_TRUE(beside(far));
  EXPECT_NE(Find(Texts(a.g.m_hMeta), "beyond in Z"), nullptr);
  indices.clear();
  for (const HOTSPOTDATA& h : AnnotationSpots(a.g)) indices.push_back(h.nData1);
  EXPECT_EQ(indices, (std::vector<int>{0, 4}));
}

TEST(SGraph3DGraphAnnotations, HotSpotsFollowTheMasterSwitchAndTheList) {
  struct Case {
    int master;
    std::vector<unsigned> list;
    std::vector<int> expected;
  };
  // The master switch at 0 wins even over a list of ones. With it on, an empty list selects all
  // three and {1, 0, 1} leaves out the middle one.
  const Case cases[] = {{0, {}, {}}, {1, {}, {0, 1, 2}}, {1, {1, 0, 1}, {0, 2}}, {0, {1, 1, 1}, {}}};
  for (const Case& c : cases) {
    Annotated a(1, 0);
    a.Set({{a.X(0.3), a.Y(0.3), a.Z(0.3), 4, ""},
           {a.X(0.5), a.Y(0.5), a.Z(0.5), 20, ""},
           {a.X(0.7), a.Y(0.7), a.Z(0.7), 0, "plain text"}});
    a.g.m_nGraphAnnotationHotSpots = c.master;
    for (unsigned v : c.list) a.g.m_naGraphAnnotationHotSpot.Add(v);
    ASSERT_TRUE(a.Build());
    std::vector<int> got;
    for (const HOTSPOTDATA& h : AnnotationSpots(a.g)) got.push_back(h.nData1);
    EXPECT_EQ(got, c.expected) << "master " << c.master << ", list of " << c.list.size();
  }
}

TEST(SGraph3DGraphAnnotations, BlockTextAndPlacedTextAreWritten) {
  Annotated a(4, 0);
  // The two block lines have no position of their own; their zeros are ignored and entry 86
  // supplies the point. The first line starts there, the second is stacked below it, and the
  // trailing newline is not recorded.
  a.Set({{0, 0, 0, 84, "block one\n"},
         {0, 0, 0, 85, "block two"},
         {a.X(0.1), a.Y(0.9), a.Z(0.1), 86, ""},
         {a.X(0.6), a.Y(0.4), a.Z(0.6), 12, "placed"}});
  ASSERT_TRUE(a.Build());
  const std::vector<Text> texts = Texts(a.g.m_hMeta);
  const Text* one = Find(texts, "block one");
  const Text* two = Find(texts, "block two");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  const POINT p = a.Expected(a.X(0.1), a.Y(0.9), a.Z(0.1));
  EXPECT_EQ(one->x, p.x);
  EXPECT_EQ(one->y, p.y);
  EXPECT_EQ(two->x, p.x);
  EXPECT_GT(two->y, one->y);
  EXPECT_NE(Find(texts, "placed"), nullptr);
}

TEST(SGraph3DGraphAnnotations, PictureOfAnAnnotatedSurface) {
  Annotated a(1, 0);
  a.g.m_nPlottingMethod = 2;
  a.g.m_nGraphAnnotations3D = 1;
  a.g.m_nAnnotationsInFront = 1;
  a.g.m_nGraphAnnotationTextSize = 150;
  a.g.Reinitialize();
  a.g.m_nShowAnnotationsInUse = 1;
  ASSERT_TRUE(a.Build());
  a.g.m_craGraphAnnotationColor.RemoveAll();
  a.Set({{a.X(0.5), a.Y(0.9), a.Z(0.5), 30, "peak"},
         {a.X(0.2), a.Y(0.5), a.Z(0.8), 37, "pointer"},
         {a.X(0.15), a.Y(0.1), a.Z(0.15), 38, ""},
         {a.X(0.85), a.Y(0.1), a.Z(0.15), 45, ""},
         {a.X(0.85), a.Y(0.1), a.Z(0.85), 45, "|Rchain"},
         {a.X(0.7), a.Y(0.6), a.Z(0.3), 17, "|Cmarker"}});
  // One colour per annotation, in the same order as the list above. A COLORREF keeps red in the
  // low byte, so 0x0000FF is red and 0xFF0000 blue; the entries of types 38, 45 and 45 share the
  // blue.
  for (COLORREF c : {0x0000FFu, 0x00A000u, 0xFF0000u, 0xFF0000u, 0xFF0000u, 0x800080u})
    a.g.m_craGraphAnnotationColor.Add(c);
  ASSERT_TRUE(a.Build());
  const std::vector<uint32_t> px = zu::test::Render(a.g.m_hMeta, 800, 600);
  ASSERT_EQ(px.size(), 800u * 600u);
  // The picture is written for viewing; what the test itself checks is the pixel count and the
  // four texts.
  zu::test::WritePng(zu::test::TempPath("sgraph3d_graph_annotations.png"), px, 800, 600);
  const std::vector<Text> texts = Texts(a.g.m_hMeta);
  for (const char* s : {"peak", "pointer", "chain", "marker"}) EXPECT_NE(Find(texts, s), nullptr) << s;
}

}  // namespace
