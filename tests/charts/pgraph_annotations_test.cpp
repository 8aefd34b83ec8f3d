// PGraph graph annotations: placed by the polar rule of the data, drawn behind or in front of
// the data as the setting says, and written out as a picture to look at.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "charts/PGraph.h"
#include "charts/pie_fixture.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/wmf_format.h"

namespace {

namespace wmf = zu::gdi::wmf;

constexpr int kSize = 500;
constexpr COLORREF kRight = RGB(0, 190, 190), kTop = RGB(230, 120, 0);

std::unique_ptr<PGraph> NewPolar() {
  auto g = std::make_unique<PGraph>();
  EXPECT_TRUE(g->InitDefaults());
  std::strcpy(g->m_szListSep, ", ");
  std::strcpy(g->m_szDecimalSep, ".");
  g->m_nPGraphMode = 0;
  g->m_nSubsets = 1;
  g->m_nPoints = 8;
  g->m_faXData.RemoveAll();
  g->m_faYData.RemoveAll();
  for (int p = 0; p < 8; ++p) {
    g->m_faXData.Add(static_cast<float>(p * 45));
    g->m_faYData.Add(static_cast<float>(4 + (p % 2)));
  }
  // Solid circles (marker type 4) at 0 and 90 degrees on the ring of radius 4.
  const struct { double x; COLORREF c; } marks[] = {{0.0, kRight}, {90.0, kTop}};
  for (const auto& m : marks) {
    g->m_daGraphAnnotationX.Add(m.x);
    g->m_daGraphAnnotationY.Add(4.0);
    g->m_naGraphAnnotationType.Add(4u);
    g->m_naGraphAnnotationAxis.Add(0u);
    g->m_craGraphAnnotationColor.Add(m.c);
  }
  g->m_nShowAnnotations = 1;
  g->m_nShowGraphAnnotations = 1;
  return g;
}

// Centre of the pixels of one colour, in pixels; count 0 when there are none.
struct Blob { double x = 0, y = 0; int count = 0; };
Blob Find(const std::vector<uint32_t>& px, COLORREF c) {
  const uint32_t want = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  Blob b;
  for (int i = 0; i < static_cast<int>(px.size()); ++i)
    if (px[i] == want) {
      b.x += i % kSize;
      b.y += i / kSize;
      ++b.count;
    }
  if (b.count) {
    b.x /= b.count;
    b.y /= b.count;
  }
  return b;
}

// Position of the first record that makes a pen (or brush) of the colour, -1 when none does.
int FirstObjectOf(HMETAFILE mf, WORD function, COLORREF c) {
  const zu::gdi::wmf::Stream* bits = zu::gdi::MetaFileBits(mf);
  int at = -1, k = 0;
  if (!bits) return at;
  wmf::ForEachRecord(bits->data(), bits->size(), [&](const wmf::RecordView& r) {
    if (r.function == function) {
      const size_t lo = function == wmf::META_CREATEPENINDIRECT ? 3 : 1;
      const COLORREF got = static_cast<uint16_t>(r.S(lo)) | (static_cast<COLORREF>(static_cast<uint16_t>(r.S(lo + 1))) << 16);
      if (got == c) {
        at = k;
        return false;
      }
    }
    ++k;
    return true;
  });
  return at;
}

TEST(PGraphAnnotations, MarkersSitWhereThePolarRulePutsTheirValues) {
  auto g = NewPolar();
  ASSERT_TRUE(g->Reinitialize());
  ASSERT_TRUE(g->ResetImage(0, kSize, kSize));
  const auto px = zu::test::RenderMeta(g->m_hMeta, kSize, kSize);
  EXPECT_TRUE(zu::test::WritePng(zu::test::TempPath("polar_annotations.png"), px, kSize, kSize));
  const double f = static_cast<double>(kSize) / g->m_nImageWidth;
  const double cx = (g->m_rectPolar.left + g->m_rectPolar.right) / 2.0 * f;
  const double cy = (g->m_rectPolar.top + g->m_rectPolar.bottom) / 2.0 * f;
  // Radius 4 of a 0-based radius axis, in pixels along each direction.
  const double rx = (4.0 - g->m_dYAxisViewMin[0]) * g->m_dYAxisUnits[0] * f;
  const double ry = (4.0 - g->m_dYAxisViewMin[0]) * g->m_dXAxisUnits * f;
  const Blob right = Find(px, kRight), top = Find(px, kTop);
  ASSERT_GT(right.count, 10);
  ASSERT_GT(top.count, 10);
  EXPECT_NEAR(right.x, cx + rx, 3.0);
  EXPECT_NEAR(right.y, cy, 3.0);
  EXPECT_NEAR(top.x, cx, 3.0);
  EXPECT_NEAR(top.y, cy - ry, 3.0);
}

TEST(PGraphAnnotations, DrawnBehindOrInFrontOfTheData) {
  for (int front : {0, 1}) {
    auto g = NewPolar();
    g->m_nAnnotationsInFront = front;
    ASSERT_TRUE(g->Reinitialize());
    ASSERT_TRUE(g->ResetImage(0, kSize, kSize));
    const COLORREF data = g->m_craSubsetColors.GetAt(0);
    const int line = FirstObjectOf(g->m_hLayerMeta3, wmf::META_CREATEPENINDIRECT, data);
    const int mark = FirstObjectOf(g->m_hLayerMeta3, wmf::META_CREATEBRUSHINDIRECT, kRight);
    ASSERT_GE(line, 0) << front;
    ASSERT_GE(mark, 0) << front;
    if (front) { EXPECT_GT(mark, line); }
    else { EXPECT_LT(mark, line); }
  }
}

TEST(PGraphAnnotations, NoneWithoutTheSwitches) {
  auto g = NewPolar();
  g->m_nShowAnnotations = 0;
  g->m_nShowGraphAnnotations = 0;
  ASSERT_TRUE(g->Reinitialize());
  ASSERT_TRUE(g->ResetImage(0, kSize, kSize));
  const auto px = zu::test::RenderMeta(g->m_hMeta, kSize, kSize);
  EXPECT_EQ(Find(px, kRight).count, 0);
  EXPECT_EQ(Find(px, kTop).count, 0);
}

}  // namespace
