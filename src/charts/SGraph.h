// SGraph (object type 304): the scientific graph with X data. It adds no fields of its own.
#pragma once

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
};
