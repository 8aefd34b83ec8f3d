// PieChart (object type 302): one pie per subset, one slice per point.
#pragma once

#include "chartbase/RBaseEnt.h"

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
};
