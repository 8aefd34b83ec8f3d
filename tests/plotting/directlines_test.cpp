#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <functional>
#include <random>

#include "plot_fixture.h"
#include "plotting/DirectLines.h"
#include "plotting/PlotContext.h"
#include "plotting/Plotters.h"

using namespace zu::test;
using zu::plot::DirectForm;

namespace {

std::vector<BYTE> BytesOf(HMETAFILE mf) {
  std::vector<BYTE> bytes(GetMetaFileBitsEx(mf, 0, nullptr));
  GetMetaFileBitsEx(mf, static_cast<UINT>(bytes.size()), bytes.data());
  return bytes;
}

// A seeded walk about 250 with every kind of value a line meets: the missing-value marker
// (0), NaN, ±inf, ±FLT_MAX, far excursions, and runs that stand still.
float Walk(std::mt19937& rng, float& y) {
  const unsigned r = rng() % 1000;
  if (r < 4) return 0.0f;
  if (r < 6) return NAN;
  if (r < 7) return r % 2 ? INFINITY : -INFINITY;
  if (r < 8) return rng() % 2 ? FLT_MAX : -FLT_MAX;
  if (r < 10) return 1e7f;
  if (r < 12) return -1e7f;
  if (r < 80) return y;  // the same value again
  y += std::normal_distribution<float>(0.0f, 0.6f)(rng);
  return y;
}

struct DirectCase {
  const char* what;
  int n;
  bool step = false;
  std::function<void(PlotFixture&)> setup = nullptr;  // data and settings beyond the walk
  bool walk = true;
};

}  // namespace

// Styled lines of the direct case are placed a block at a time in vector lanes and handed to
// the DC in runs; drawn one point and one LineTo call at a time they must give the same
// records, byte for byte, at every width.
TEST(DirectLines, BlocksRecordWhatPointByPointRecords) {
  const DirectCase cases[] = {
      {"no point", 0},
      {"one point", 1},
      {"a few points, not a whole register", 7},
      {"block edges", 2 * 1024 + 9},
      {"dense, standing still often", 60000},
      {"steps", 5003, true},
      {"steps, dense", 60000, true},
      {"point-major data", 4099, false,
       [](PlotFixture& f) {
         f.g.m_nDataOrder = 0;
       }},
      {"a list of points", 3001, true,
       [](PlotFixture& f) {
         static NCUIntArray list;
         list.SetSize(0);
         for (int q = 0; q < f.g.m_nPoints; ++q)
           if (q % 7 != 3) list.Add(static_cast<UINT>(q));
         f.g.m_pPointsToGraph = &list;
       }},
      {"outside the int16 square, split and clipped", 4000, false,
       [](PlotFixture& f) {
         f.g.m_fClampLow = -1e6f;
         f.g.m_fClampHigh = 1e6f;
       }},
      {"outside the int16 square, steps", 4000, true,
       [](PlotFixture& f) {
         f.g.m_fClampLow = -1e6f;
         f.g.m_fClampHigh = 1e6f;
       }},
      {"unclamped: NaN limits leave the int saturation", 3000, true,
       [](PlotFixture& f) {
         f.g.m_fClampLow = NAN;
         f.g.m_fClampHigh = NAN;
         for (int q = 100; q < f.g.m_nPoints; q += 200) f.Y(0, q, (q / 200) % 2 ? FLT_MAX : -FLT_MAX);
       }},
      {"crossed limits", 1000, false,
       [](PlotFixture& f) {
         f.g.m_fClampLow = 3000.0f;
         f.g.m_fClampHigh = 1000.0f;
       }},
      {"log axis", 5000, true,
       [](PlotFixture& f) {
         f.Scale(1, f.g.m_nPoints, 0, 3);
         f.g.m_bYAxisViewLog[0] = 1;
       }},
      {"an infinite scale: positions of ±inf and NaN", 1000, false,
       [](PlotFixture& f) {
         f.g.m_dYAxisUnits[0] = INFINITY;
       }},
      {"an infinite X scale: the point at the X minimum has no position", 100, false,
       [](PlotFixture& f) {
         f.g.m_dXAxisViewMin = 50;
         f.g.m_dXAxisUnits = INFINITY;
       }},
      {"a marker no float equals, beside values that round to it", 3000, false,
       [](PlotFixture& f) {
         f.g.m_dNullDataValue = 0.1;
         for (int q = 0; q < f.g.m_nPoints; q += 5) f.Y(0, q, 0.1f);
       }},
      {"a NaN missing-value marker", 3000, false,
       [](PlotFixture& f) {
         f.g.m_dNullDataValue = NAN;
       }},
      {"the first point at (0, 0) stands still", 50, true,
       [](PlotFixture& f) {
         // X 2 … 10 puts point 1 at 500 - 500 = 0; Y 11.25 on 0 … 10 at 4500 - 4500.
         f.Scale(2, 10, 0, 10);
         f.Y(0, 0, 11.25f);
         f.Y(0, 1, 11.25f);
         f.Y(0, 2, 3.0f);
       },
       false},
  };
  auto draw = [](const DirectCase& c, DirectForm form) {
    PlotFixture f(kObjectGraph, 1, c.n);
    f.Scale(1, c.n, -100, 600);
    f.g.m_naSubsetLineTypes.SetAtGrow(0, 1u);  // dashed: not thinned
    if (c.walk) {
      std::mt19937 rng(static_cast<unsigned>(c.n) + c.step);
      float y = 250;
      for (int q = 0; q < c.n; ++q) f.Y(0, q, Walk(rng, y));
    } else {
      for (int q = 0; q < c.n; ++q) f.Y(0, q, 5.0f + static_cast<float>(q % 3));
    }
    if (c.setup) c.setup(f);
    zu::plot::SetDirectForm(form);
    zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, c.step);
    zu::plot::SetDirectForm(DirectForm::Widest);
    f.g.m_pPointsToGraph = &f.g.m_naPointIndex;
    return BytesOf(f.Close());
  };
  for (const DirectCase& c : cases) {
    const std::vector<BYTE> points = draw(c, DirectForm::PointByPoint);
    for (DirectForm form : {DirectForm::Widest, DirectForm::Sse2, DirectForm::Scalar})
      EXPECT_EQ(draw(c, form), points) << c.what << ", form " << static_cast<int>(form);
  }
}

// On a bitmap DC a block's lines go to the raster in one call: the pixels of a LineTo call a
// point, for styled and wide pens, steps, points beyond the int16 square and missing values.
TEST(DirectLines, RunsOnABitmapGiveThePixelsOfLineToCalls) {
  struct Case {
    const char* what;
    int lineType;
    bool step, wide;
  };
  const Case cases[] = {{"dashed", 1, false, false},        {"dotted steps", 2, true, false},
                        {"dash-dot, far out", 3, false, true}, {"a wide pen", 5, false, false},
                        {"a wide pen, steps", 6, true, true}};
  auto draw = [](const Case& c, DirectForm form) {
    const int n = 20000;
    PlotFixture f(kObjectGraph, 1, n);
    f.Scale(1, n, -100, 600);
    f.g.m_naSubsetLineTypes.SetAtGrow(0, static_cast<UINT>(c.lineType));
    std::mt19937 rng(99);
    float y = 250;
    for (int q = 0; q < n; ++q) f.Y(0, q, Walk(rng, y));
    if (c.wide) {
      f.g.m_fClampLow = -1e6f;
      f.g.m_fClampHigh = 1e6f;
    }
    Bitmap32 b(500, 400);
    SetMapMode(b.dc, MM_ANISOTROPIC);
    SetWindowExtEx(b.dc, 5000, 5000, nullptr);
    SetViewportExtEx(b.dc, 500, 400, nullptr);
    CMetaFileDC bitmap;  // the plotters' DC type; the bitmap's DC attached
    bitmap.Attach(b.dc);
    f.g.m_pLayerDC3 = &bitmap;
    zu::plot::SetDirectForm(form);
    zu::plot::PlotLine(zu::plot::PlotContext(f.g, 0), 0, c.step);
    zu::plot::SetDirectForm(DirectForm::Widest);
    f.g.m_pLayerDC3 = &f.dc;
    bitmap.Detach();
    return b.Pixels();
  };
  for (const Case& c : cases) {
    const std::vector<uint32_t> points = draw(c, DirectForm::PointByPoint), blocks = draw(c, DirectForm::Widest);
    EXPECT_EQ(CountDiffering(points, blocks), 0u) << c.what;
    EXPECT_GT(std::count_if(points.begin(), points.end(), [](uint32_t p) { return p != 0xFFFFFF; }), 2000) << c.what;
  }
}
