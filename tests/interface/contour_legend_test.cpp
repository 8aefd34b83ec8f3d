// The contour-colour legend of an SGraph image: one entry per band that the contours fill,
// each labelled from its start to its end, with the spacing the contours use.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "charts/SGraph.h"
#include "charts/SGraphContour.h"
#include "interface/image_fixture.h"
#include "interface/registry.h"

namespace {

using zu::test::Chart;

constexpr int kW = 640, kH = 480;

// A 20 x 24 grid with Z between zlo and zhi.
void SetGrid(int32_t h, double zlo, double zhi) {
  const int S = 20, P = 24;
  ZUnset(h, ZUP_nSUBSETS, S);
  ZUnset(h, ZUP_nPOINTS, P);
  std::vector<float> x(S * P), y(S * P), z(S * P);
  for (int s = 0; s < S; ++s)
    for (int p = 0; p < P; ++p) {
      const int i = s * P + p;
      x[i] = static_cast<float>(p);
      y[i] = static_cast<float>(s);
      const double u = 0.5 + 0.5 * std::sin(p / 4.0) * std::cos(s / 5.0);  // 0..1
      z[i] = static_cast<float>(zlo + (zhi - zlo) * u);
    }
  z[0] = static_cast<float>(zlo);
  z[1] = static_cast<float>(zhi);
  ZUvset(h, ZUP_faXDATA, x.data(), S * P);
  ZUvset(h, ZUP_faYDATA, y.data(), S * P);
  ZUvset(h, ZUP_faZDATA, z.data(), S * P);
  ZUnset(h, ZUP_nDATAORDER, 1);
  ZUnset(h, ZUP_nALLOWCONTOURCOLORS, 1);
  ZUnset(h, ZUP_nPLOTTINGMETHOD, ZUGPM_CONTOURCOLORS);
}

std::vector<std::string> Labels(const BaseGrph& g) {
  std::vector<std::string> out;
  for (int i = 0; i < g.m_szaLegendBandLabels.GetSize(); ++i) out.emplace_back(g.m_szaLegendBandLabels.GetAt(i));
  return out;
}

TEST(ContourLegend, BandLabelsRunFromEachBandStartToItsEnd) {
  const struct {
    const char* name;
    double zlo, zhi, manualStep;
  } cases[] = {
      {"auto_26_93", 26.0, 93.0, 0.0},   // the spacing chosen from the Z range
      {"auto_small", 0.2, 1.7, 0.0},     // a fractional spacing
      {"manual_10", 0.0, 100.0, 10.0},   // the host's spacing
  };
  for (const auto& c : cases) {
    Chart chart(ZUOT_SGRAPH);
    SetGrid(chart.h, c.zlo, c.zhi);
    if (c.manualStep > 0) ZUvset(chart.h, ZUP_dZAXISMAJORTICK, &c.manualStep, 0);
    ZUreinitialize(chart.h);
    ASSERT_EQ(ZUresetimage(chart.h, kW, kH), 1) << c.name;
    const auto px = zu::test::Render(ZUgetmeta(chart.h), kW, kH);
    zu::test::WritePng(zu::test::TempPath(std::string("contour_legend_") + c.name + ".png"), px, kW, kH);

    auto* g = dynamic_cast<SGraph*>(zu::registry::Find(chart.h));
    ASSERT_NE(g, nullptr);
    const double step = g->m_dZAxisMajorStep / 100.0;
    if (c.manualStep > 0) { EXPECT_DOUBLE_EQ(step, c.manualStep) << c.name; }
    // The legend lists the levels the contours fill, each "start to start + step".
    const std::vector<float> levels = zu::charts::ContourLevels(g->m_dZDataMin, g->m_dZDataMax, step, false);
    const std::vector<std::string> labels = Labels(*g);
    ASSERT_FALSE(labels.empty()) << c.name;
    ASSERT_EQ(labels.size(), std::min<size_t>(levels.size(), 31)) << c.name;
    const char* format = g->m_szBandLabelFormat.IsEmpty() ? "%.0f" : static_cast<LPCSTR>(g->m_szBandLabelFormat);
    for (size_t i = 0; i < labels.size(); ++i) {
      char from[32], to[32];
      std::snprintf(from, sizeof from, format, static_cast<double>(levels[i]));
      std::snprintf(to, sizeof to, format, static_cast<double>(levels[i]) + step);
      EXPECT_EQ(labels[i], std::string(from) + " to " + to) << c.name << " band " << i;
      EXPECT_NE(std::string(from), std::string(to)) << c.name << " band " << i;
    }
  }
}

}  // namespace
