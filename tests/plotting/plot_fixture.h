// A graph object scaled by hand, drawing into a metafile DC, for the plotter tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BaseGrph.h"
#include "gdi/metafile_scene.h"
#include "platform/afx/dc.h"

namespace zu::test {

// Drives a plotter against a BaseGrph whose plot area is the 500..4500 square of a 5000-unit
// window, and reads back what it drew as metafile records. A test builds the fixture, sets values
// and fields of g, runs the plotter, then reads the result. The first read closes dc and keeps the
// handle in mf, so all drawing has to come before it. The graph holds pointers to dc and to its
// own index arrays, which the destructor clears.
struct PlotFixture {
  BaseGrph g;
  CMetaFileDC dc;
  HMETAFILE mf = 0;

  explicit PlotFixture(int type = kObjectGraph, int subsets = 1, int points = 4) {
    g.m_nObjectType = static_cast<int16_t>(type);
    g.m_bPointXAxis = type == kObjectGraph;
    dc.Create();
    ::SetMapMode(dc.GetSafeHdc(), MM_ANISOTROPIC);
    ::SetWindowOrgEx(dc.GetSafeHdc(), 0, 0, nullptr);
    ::SetWindowExtEx(dc.GetSafeHdc(), 5000, 5000, nullptr);
    g.m_pLayerDC3 = &dc;
    g.m_rectGraphArea = CRect(500, 500, 4500, 4500);
    g.m_rectAxisArea[0] = CRect(500, 500, 4500, 4500);
    g.m_rectPolar = CRect(500, 500, 4500, 4500);
    g.m_nLineWidth = 5;
    g.m_nGridLineWidth = 5;
    g.m_nHitWidth = 500;
    g.m_nHitHeight = 500;
    g.m_naViewAxes.Add(0u);
    g.m_crGraphBackColorInUse = 0xFFFFFF;
    g.m_crGraphForeColorInUse = 0;
    g.m_nPlotFromZero[0] = 0;
    SetShape(subsets, points);
    Scale(1, points, 0, 10);
  }
  // A caller that keeps the metafile sets mf to 0 first, or the handle is deleted here. Members
  // are destroyed in reverse order, dc before g, so the pointer to dc must not outlive this body.
  ~PlotFixture() {
    if (mf) ::DeleteMetaFile(mf);
    g.m_pLayerDC3 = nullptr;
    g.m_pPointsToGraph = nullptr;
    g.m_pSubsetsToGraph = nullptr;
  }
  void SetShape(int subsets, int points) {
    g.m_nSubsets = subsets;
    g.m_nPoints = points;
    g.m_faYData.SetSize(subsets * points);
    g.m_faXData.SetSize(subsets * points);
    // Sized first: Add grows the array a few elements at a time.
    g.m_naPointIndex.SetSize(points);
    for (int q = 0; q < points; ++q) g.m_naPointIndex.GetData()[q] = static_cast<UINT>(q);
    // Emptied first because Add appends: a second SetShape would otherwise leave the old subsets
    // in front.
    g.m_naSubsetIndex.SetSize(0);
    g.m_naAxisGraphedSubsets[0].SetSize(0);
    for (int s = 0; s < subsets; ++s) {
      g.m_naSubsetIndex.Add(static_cast<UINT>(s));
      g.m_naAxisGraphedSubsets[0].Add(static_cast<UINT>(s));
      g.m_craSubsetColors.SetAtGrow(s, RGB(200, 40 * s, 0));
      g.m_naAxisSubsetsWork[0].SetAtGrow(s, static_cast<UINT>(s));
    }
    g.m_pPointsToGraph = &g.m_naPointIndex;
    g.m_pSubsetsToGraph = &g.m_naSubsetIndex;
  }
  // X from x0 to x1 and Y from y0 to y1 over the 4000-unit plot area.
  void Scale(double x0, double x1, double y0, double y1) {
    g.m_dXAxisViewMin = x0;
    g.m_dXAxisViewMax = x1;
    // An empty or reversed range, as the constructor passes for one point or none, falls back to 1
    // instead of dividing by zero. X from 1 to 3 gives 4000 / 2 = 2000 units per step.
    g.m_dXAxisUnits = x1 > x0 ? 4000.0 / (x1 - x0) : 1.0;
    g.m_dTXAxisViewMin = x0;
    g.m_dTXAxisUnits = g.m_dXAxisUnits;
    g.m_dYAxisViewMin[0] = y0;
    g.m_dYAxisViewMax[0] = y1;
    g.m_dYAxisUnits[0] = y1 > y0 ? 4000.0 / (y1 - y0) : 1.0;
    g.m_dRYAxisViewMin[0] = y0;
    g.m_dRYAxisViewMax[0] = y1;
    g.m_dRYAxisUnits[0] = g.m_dYAxisUnits[0];
  }
  // Values lie subset by subset: with 4 points, subset 1, point 2 is element 6.
  void Y(int s, int q, float v) { g.m_faYData.SetAt(s * g.m_nPoints + q, v); }
  void X(int s, int q, float v) { g.m_faXData.SetAt(s * g.m_nPoints + q, v); }
  HMETAFILE Close() {
    if (!mf) mf = dc.Close();
    return mf;
  }
  std::vector<Record> Records() { return RecordsOf(Close()); }
  // The records of one function, in order.
  std::vector<Record> Of(WORD fn) {
    std::vector<Record> out;
    for (Record& r : Records())
      if (r.function == fn) out.push_back(r);
    return out;
  }
  std::vector<HOTSPOTDATA> HotSpots() const {
    std::vector<HOTSPOTDATA> out;
    for (int k = 0; k < g.m_aDataHotSpots.GetSize(); ++k) {
      HOTSPOTDATA h;
      g.m_aDataHotSpots.GetAt(&h, k);
      out.push_back(h);
    }
    return out;
  }
};

// Line ends of MoveTo/LineTo records and Polyline vertices, as one path list of (x, y).
struct PathPoint {
  int x, y;
  bool move;
  bool operator==(const PathPoint&) const = default;
};
inline std::vector<PathPoint> PathOf(const std::vector<Record>& recs) {
  std::vector<PathPoint> out;
  for (const Record& r : recs) {
    // These records store their arguments last first, so y comes before x.
    if (r.function == zu::gdi::wmf::META_MOVETO) out.push_back({r.params[1], r.params[0], true});
    if (r.function == zu::gdi::wmf::META_LINETO) out.push_back({r.params[1], r.params[0], false});
    if (r.function == zu::gdi::wmf::META_POLYLINE) {
      const int n = r.params[0];
      // Vertices follow the count as x, y pairs. The first counts as a move, so a polyline equals
      // the same run drawn with MoveTo and LineTo.
      for (int k = 0; k < n; ++k) out.push_back({r.params[1 + 2 * k], r.params[2 + 2 * k], k == 0});
    }
  }
  return out;
}

inline std::string OutPath(const std::string& name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  return std::string(dir ? dir : ".") + "/" + name;
}

}  // namespace zu::test
