// PieChart (object type 302): one pie per subset, one slice per point.
#pragma once

#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "charts/PieGeometry.h"

class PieChart : public RBaseEnt {
  DECLARE_DYNCREATE(PieChart)

 public:
  PieChart();
  ~PieChart() override;

  BOOL InitDefaults() override;
  BOOL Reinitialize() override;
  BOOL ReinitializeCustoms() override;
  BOOL ResetImage(int action, int cx, int cy) override;
  int ShowPopupMenu(int x, int y) override;
  BOOL OnPopupCommand(UINT id) override;
  void FindLongestValueText() override;
  void SerializeObject(CArchive& ar, BOOL partial) override;
  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;

  HMENU m_hDataLabelTypeMenu = 0;
  HMENU m_hGroupPercentMenu = 0;
  int m_nPieLabelWidth = 0;
  int m_nGroupPercent = 0;  // 0 no grouping; 1..5: slices of at most that percent merge
  int m_nCustomGroupPercent = 0;
  int m_nGroupPercentInUse = 0;
  int m_nDataLabelType = 0;  // 0 percentages, 1 values
  int m_nCustomDataLabelType = 0;
  int m_nDataLabelTypeInUse = 0;
  int m_nCustomSliceMode = 0;  // 0 default, 1 explode the listed slices, 2 chart only the listed
  int m_nSliceModeInUse = 0;
  NCUIntArray m_naSlicesToChart;
  NCUIntArray* m_pSlicesInUse = nullptr;  // not owned
  NCUIntArray m_naSlicesToExplode;
  int m_nSliceHotSpots = 0;

  // Shows pie (1-based) and repaints the plot area.
  void ScrollToPie(int pie);
  // TRUE when the pie fits with the fonts of the font size in use; else the size goes up.
  BOOL FitLayout();
  void DrawPie();
  // The pie drawn: the scroll position clamped to the pies, or 1 when pies do not scroll.
  int PieShown() const;
  // The X-data cell of point q of a pie, in the data order.
  long long SliceCell(int pie, int q) const;
  // The Y-data cell holding point q's exploded flag.
  long long ExplodeFlagCell(int q) const;

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);

 private:
  // Repaints the plot area, shrunk by a small margin, through the notify window or directly.
  void InvalidatePlotArea(BOOL updateNow);

  // The steps of DrawPie: the charted slices and their values, the pie's box, the title of a
  // scrolled pie, the legend text, each pass over the slices (shadow or rim, then the slices
  // with their labels on leader lines), a 3D pass's faces back to front and the legend.
  struct PieDrawing;
  // What the 3D style keeps of a slice until its faces are drawn.
  struct PieFace {
    COLORREF colour;
    POINT startRim, endRim;
    zu::pie::Offset offset;
    double start, end;
    int depth;
  };
  void ChartSlices(PieDrawing* p) const;
  void LayOutPie(PieDrawing* p);
  void DrawPieTitle(CDC* dc, const PieDrawing& p);
  std::string PieLegendText(const PieDrawing& p);
  void DrawSlices(CDC* dc, const PieDrawing& p);
  void DrawSliceLabel(CDC* dc, const PieDrawing& p, const zu::pie::PlannedSlice& s, std::vector<zu::pie::Box>* labelBoxes);
  void DrawFlatSlice(CDC* dc, const PieDrawing& p, const zu::pie::PlannedSlice& s, zu::pie::Offset off);
  void DrawPieFaces(CDC* dc, const PieDrawing& p, std::vector<PieFace>* faces, bool rimPass, std::vector<POINT>* buffer);
  void DrawPieLegend(CDC* dc, const PieDrawing& p, const std::string& legend);
  // Point q is exploded: by the end user's list in slice mode 1, else by its Y cell.
  bool SliceExploded(int q) const;
  std::string PieNumberText(double v);
  std::string PointLabelText(int q) const;
  int PieLabelWidth(const std::string& text, int bold);
  // A text's width in a font the drawing uses, on the layout device; 0 without one.
  int LayoutFontWidth(HFONT font, const std::string& text);
};
