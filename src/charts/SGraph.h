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
};
