// PieChart (object type 302): one pie per subset, one slice per point.
#pragma once

#include "chartbase/RBaseEnt.h"

class PieChart : public RBaseEnt {
  DECLARE_DYNCREATE(PieChart)

 public:
  PieChart();
  ~PieChart() override;

  BOOL InitDefaults() override;
  void FindLongestValueText() override;
  void SerializeObject(CArchive& ar, BOOL partial) override;
  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;
  // The pie's own part of the reinitializations is not built: the base part runs, then
  // they answer FALSE (PieChart_notbuilt.cpp).
  BOOL Reinitialize() override;
  BOOL ReinitializeCustoms() override;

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
};
