// Graph (object type 300): the point-axis graph with its data table.
#pragma once

#include <string>
#include <vector>

#include "charts/GraphDates.h"
#include "engine/BaseGrph.h"

class Graph : public BaseGrph {
  DECLARE_DYNCREATE(Graph)

 public:
  Graph();
  ~Graph() override;

  // The data of view axis k and the axis annotations in the engine's image build.
  void PlotSubsets(int k) override;
  void PlotPartialRun(int k, int method, BOOL comparison) override;
  void DrawOverAxes() override;

  // Stacked areas of the stacking axis: values (mode 0) or percentages (mode 1).
  void PlotStackedArea(int mode);
  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;

  // Reinitialization builds the popup menu; its check marks and commands.
  BOOL Reinitialize() override;
  int ShowPopupMenu(int x, int y) override;
  BOOL OnPopupCommand(UINT id) override;
  void MoveCursor(int action) override;
  // The plotting-method submenu exists: customization allowed and a single axis.
  bool HasMethodMenu() const;

  // The image build and the drawers that only a Graph has.
  BOOL ResetImage(int action, int cx, int cy) override;
  void DrawTableXAxisTitle();
  void DrawPointLabels(BOOL tableMode);
  void DrawDataTable(BOOL recordHotSpots);
  void DrawHorzPointAxis(int pass);
  void DrawHorzValueAxis(int pass, BOOL right);
  void DrawDateXAxis(int pass) override;
  // Text of a data-table cell: empty for a null value, a share with "%" in a percent image,
  // else the number with the row axis's separators, prefix and suffix (rowAxis -1: none).
  std::string TableCellText(int s, int p, int rowAxis, bool rightAxis) const;

 private:
  BOOL BuildGraphImage(int action, int cx, int cy);
  int LayoutGraph(int cx, int cy);
  void GraphAxisPass(int pass);
  std::string CellNumberText(double value) const;
  int PointLabelIndex(int k, int shift) const;
  // The date rules of the graphed points' axis.
  zu::charts::GraphDateRules DateRules() const;
  // The dates of the graphed points; valid tells which had a finite serial.
  std::vector<ZUDateTime> GraphedPointDates(std::vector<bool>* valid) const;
};
