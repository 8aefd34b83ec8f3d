// SGraph (object type 304): the scientific graph with X data. It adds no fields of its own.
#pragma once

#include "engine/BaseGrph.h"

class SGraph : public BaseGrph {
  DECLARE_DYNCREATE(SGraph)

 public:
  SGraph();
  ~SGraph() override;

  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;
};
