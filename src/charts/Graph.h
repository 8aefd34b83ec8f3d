// Graph (object type 300): the point-axis graph with its data table.
#pragma once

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
};
