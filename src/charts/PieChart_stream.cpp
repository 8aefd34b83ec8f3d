// ChartStream: the PieChart part, after the common part.
#include "charts/PieChart.h"

#include "chartbase/RBaseEnt_stream.h"

using namespace zu::stream;

// The same calls store and load, so their order is the stream format: new fields belong at the
// end, behind a version check.
void PieChart::SerializeObject(CArchive& a, BOOL partial) {
  RBaseEnt::SerializeObject(a, partial);
  const bool loading = a.IsLoading();
  // Streams of this version end with the common part; the pie's members keep their values.
  if (loading && StreamVersion(a) == kEarlierVersion) return;

  Dword(a, m_nGroupPercent);
  Dword(a, m_nCustomGroupPercent);
  Dword(a, m_nDataLabelType);
  Dword(a, m_nCustomDataLabelType);
  Dword(a, m_nCustomSliceMode);
  Array(a, m_naSlicesToChart);
  Array(a, m_naSlicesToExplode);
  Dword(a, m_nSliceHotSpots);
  SerializeCursorRun(a);
  if (loading && StreamVersion(a) < kVersion) return;

  SerializeHelpRun(a);
  Dword(a, m_nCharSet);
  Dword(a, m_nAllowJpegExport);
  SerializePageSwitches(a);
  Dword(a, m_nMaxPrecision);
  Palettes(a, m_crColorPagePalette, m_crStylePagePalette);
}
