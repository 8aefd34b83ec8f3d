// SGraph (object type 304): the scientific graph with X data. It adds no fields of its own.
#pragma once

#include <string>

#include "engine/BaseGrph.h"

class SGraph : public BaseGrph {
  DECLARE_DYNCREATE(SGraph)

 public:
  SGraph();
  ~SGraph() override;

  // The data of view axis k and the axis annotations in the engine's image build.
  void PlotSubsets(int k) override;
  void PlotPartialRun(int k, int method, BOOL comparison) override;
  void DrawOverAxes() override;
  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;

  // Reinitialization builds the popup menu; its check marks and commands.
  BOOL Reinitialize() override;
  int ShowPopupMenu(int x, int y) override;
  BOOL OnPopupCommand(UINT id) override;
  void MoveCursor(int action) override;
  bool HasMethodMenu() const;
  // Scroll position (0..30000) that brings X value x back into the zoomed window, or -1
  // when it is inside it or no scroll is possible.
  int CursorScrollPosition(double x) const;

  // The image build, the logarithmic and date/time X axes and the contour plotter.
  BOOL ResetImage(int action, int cx, int cy) override;
  void DrawLogXAxis(int pass, int top, int y) override;
  void DrawDateXAxis(int pass) override;
  void AddTimeToDate(int hours, int minutes, int seconds, ZUDateTime* date) override;
  void AlignDateToUnit(int unit, ZUDateTime* date) override;
  void StepDateByUnit(int unit, double* serial, ZUDateTime* date) override;
  void PlotContour(int colours) override;
  // Logical position of (m_dContourX, m_dContourY) into m_nContourPixelX/Y.
  void ContourPointToPixel();
  double m_dContourX = 0.0;
  double m_dContourY = 0.0;
  int m_nContourPixelX = 0;
  int m_nContourPixelY = 0;
  // Date and time text of the text export.
  std::string DateTimeText(const ZUDateTime& date) const;

 private:
  BOOL BuildSGraphImage(int action, int cx, int cy);
  void SGraphAxisPass(int pass);
  // The date axis: the logical x of serial s (the day window's hours and weekends left out),
  // whether a date of the walk lies outside the day window, one unit's walk over the view and
  // the tick, label and captions of one date.
  double DateAxisX(double s) const;
  bool OutsideDayWindow(double s, const ZUDateTime& d, bool major) const;
  void WalkDateUnit(CDC* dc, int pass, int unit, bool major, int captionUnit, DateAxisText* text);
  void DrawDateUnitTick(CDC* dc, int pass, int unit, bool major, int captionUnit, int x, ZUDateTime d,
                        DateAxisText* text);
};
