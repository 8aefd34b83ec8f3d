// PGraph (object type 308): the polar, Smith and stacked polar chart.
#pragma once

#include "charts/PolarGeometry.h"
#include "engine/BaseGrph.h"

class PGraph : public BaseGrph {
  DECLARE_DYNCREATE(PGraph)

 public:
  PGraph();
  ~PGraph() override;

  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;
  BOOL ResetImage(int action, int cx, int cy) override;
  BOOL Reinitialize() override;
  int ShowPopupMenu(int x, int y) override;
  BOOL OnPopupCommand(UINT id) override;
  // Maps the cursor positions to the subset and point, notifies, and redraws the cursor.
  void MoveCursor(int action) override;

  // The image: the square polar rectangle (always 1), the radius of mode 2, the grids and
  // the data.
  int LayoutPolar();
  void ComputeStackedRadius();
  void PlotStackedPolar();
  void DrawPolarGrid();
  void DrawSmithGrid();
  // The chart mode in use: a loaded value outside 0..2 draws a polar chart.
  int Mode() const;
  // The polar mapping of the left (or right) radius axis in the current image.
  zu::polar::PolarMap Map(bool rightAxis) const;

  void SerializeObject(CArchive& ar, BOOL partial) override;

  int m_nPolarKeyLabelWidth = 0;   // mode 2: widest subset label plus five characters
  double m_dStackedRadiusMax = 0.0;  // mode 2: the largest stacked radius, padded
  // The zoom box's top-left corner relative to m_rectPolar, in logical units and as
  // fractions of its size, and the growth of the polar rectangle while zoomed.
  int m_nZoomAnchorX = 1;
  int m_nZoomAnchorY = 1;
  float m_fZoomAnchorX = 1.0f;
  float m_fZoomAnchorY = 1.0f;
  float m_fZoomGrowth = 1.0f;

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);

 private:
  bool ClientSize(int* w, int* h) const;
  RECT ToClient(const RECT& r, int w, int h) const;
  void DrawRubberBand();
  bool LayoutImagePolar(int cx, int cy);
  void KeyBarWidths(int* kx, int* ky) const;
  void SelectGridPen(CDC* dc);
  // The steps of DrawPolarGrid: the angle ticks, spokes and their labels, one radius scale
  // (left along the horizontal radius, right downward from the centre) and the stacked
  // mode's central disc and text.
  struct PolarGridFrame {
    double cx = 0.0, cy = 0.0;  // the centre, of the whole-unit halves of the polar rectangle
    double rx = 0.0, ry = 0.0;
  };
  void DrawAngleGrid(CDC* dc, const PolarGridFrame& f);
  void DrawRadiusScale(CDC* dc, const PolarGridFrame& f, bool right);
  void DrawStackedCentre(CDC* dc, const PolarGridFrame& f);
  void PlotPolarData();
};
