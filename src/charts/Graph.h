// Graph (object type 300): the point-axis graph with its data table.
#pragma once

#include "engine/BaseGrph.h"

class Graph : public BaseGrph {
  DECLARE_DYNCREATE(Graph)

 public:
  Graph();
  ~Graph() override;

  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;
};
