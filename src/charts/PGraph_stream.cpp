// ChartStream: the PGraph part, after the common part and the engine part up to its item 401.
#include "charts/PGraph.h"

#include "chartbase/RBaseEnt_stream.h"

using namespace zu::stream;

void PGraph::SerializeObject(CArchive& a, BOOL partial) {
  if (a.IsLoading()) {
    DWORD version = 0;
    switch (ProbeHeader(a, &version)) {
      case 1:
        // Earlier identifier: nothing at all is loaded.
        SkipBytes(a, 20);
        SetStreamVersion(a, kEarlierVersion);
        return;
      case 2:
        BaseGrph::SerializeObject(a, partial);
        break;
      default:
        // A headerless PGraph stream holds the common part twice.
        RBaseEnt::SerializeObject(a, partial);
        BaseGrph::SerializeObject(a, partial);
        break;
    }
  } else {
    BaseGrph::SerializeObject(a, partial);
  }
  const bool loading = a.IsLoading();
  if (loading && StreamVersion(a) == kEarlierVersion) return;

  // Items 9 on repeat engine settings; read last, this copy wins.
  Dword(a, m_nPGraphMode);
  Dword(a, m_nSmithRingLabels);
  Dword(a, m_nPolarAxisLines);
  Dword(a, m_nZoomAnchorX);
  Dword(a, m_nZoomAnchorY);
  Float(a, m_fZoomAnchorX);
  Float(a, m_fZoomAnchorY);
  Float(a, m_fZoomGrowth);
  Array(a, m_naOverlapMultiAxes);
  Dword(a, m_nAreaPlotOption);
  SerializeCursorRun(a);
  Dword(a, m_nAutoScalePadding);
  Dword(a, m_nHighLowColors);
  if (loading && StreamVersion(a) < kVersion) return;

  Dword(a, m_nPointLineOption);
  Dword(a, m_nAllowStep);
  Array(a, m_naBestFitDegree);
  Dword(a, m_nScrollOption);
  SerializeHelpRun(a);
  SerializeTitleAndLabelRun(a);
  Array(a, m_naGraphAnnotationHotSpot);
  Float(a, m_fClampLow);
  Float(a, m_fClampHigh);
  SerializePageSwitches(a);
  Dword(a, m_nAllowTable);
  Dword(a, m_nMaxPrecision);
  Dword(a, m_nBestFitDisplay);
  Palettes(a, m_crColorPagePalette, m_crStylePagePalette);
}
