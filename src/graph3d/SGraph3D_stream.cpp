// ChartStream: the SGraph3D part, after the common part.
#include "graph3d/SGraph3D.h"

#include <zodorodu_host.h>

#include "chartbase/RBaseEnt_stream.h"
#include "chartbase/framelink.h"

using namespace zu::stream;

namespace {
constexpr int kHostPolygons = 3;
}

namespace {

// The per-cell colour array carries a 16-bit count.
constexpr int kMaxStoredColours = 65535;

// A cursor handle from a stream names a cursor only while that cursor exists here.
HCURSOR LiveCursorOrNone(HCURSOR h) {
  if (!h) return 0;
  const HCURSOR old = ::GetCursor();
  ::SetCursor(h);
  const bool live = ::GetCursor() == h;
  ::SetCursor(old);
  return live ? h : 0;
}

}  // namespace

// Kept whole: the SGraph3D part of the stream, field after field in the order it is stored.
void SGraph3D::SerializeObject(CArchive& a, BOOL partial) {
  const bool loading = a.IsLoading();
  if (!loading && m_craPointColors.GetSize() > kMaxStoredColours) {
    // A longer array cannot be counted in the stream: refuse rather than write a corrupt one.
    zu::chartbase::Debug(ZUDBG_INVALIDDATA);
    AfxThrowArchiveException(CArchiveException::genericException);
  }
  RBaseEnt::SerializeObject(a, partial);
  if (loading && StreamVersion(a) == kEarlierVersion) return;

  Dword(a, m_nRotationAngle);
  Dword(a, m_nRotationIncrement);
  Dword(a, m_nAllowAnimation);
  Dword(a, m_nAnimation);
  Dword(a, m_nShowBoundingBox);
  Dword(a, m_nRotationDetail);
  Dword(a, m_nElevation);
  Dword(a, m_nUnused4009);
  Dword(a, m_nElevationScrollBar);
  Dword(a, m_nRotationScrollBar);
  Dword(a, m_nCharSet);
  Dword(a, m_nAllowJpegExport);
  Dword(a, m_nSkirts);
  Dword(a, m_nPolygonMode);
  Dword(a, m_nPlottingMethod);
  Dword(a, m_nCustomPlottingMethod);
  Dword(a, m_nComparisonPlottingMethod);
  Dword(a, m_nCustomComparisonPlottingMethod);
  Dword(a, m_nXWallColor);
  Dword(a, m_nYWallColor);
  Dword(a, m_nXAxisColor);
  Dword(a, m_nYAxisColor);
  Dword(a, m_nZAxisColor);
  Text(a, m_szXAxisLabel, kLongLabelLimit);
  Text(a, m_szYAxisLabel, kLongLabelLimit);
  Text(a, m_szZAxisLabel, kLongLabelLimit);
  // The host polygons travel only in a whole block and only in polygon mode 3 (read from
  // the stream just above when loading).
  if (m_nPolygonMode == kHostPolygons && !partial) {
    if (m_pSurfacePolygons) {
      m_pSurfacePolygons->Serialize(a, partial);
    } else if (loading) {
      AfxThrowMemoryException();
    } else {
      a << static_cast<DWORD>(0);
    }
  }
  Dword(a, m_nXAxisRangeControl);
  Double(a, m_dXAxisManualMin);
  Double(a, m_dXAxisManualMax);
  Dword(a, m_nYAxisRangeControl);
  Double(a, m_dYAxisManualMin);
  Double(a, m_dYAxisManualMax);
  Dword(a, m_nZAxisRangeControl);
  Double(a, m_dZAxisManualMin);
  Double(a, m_dZAxisManualMax);
  Dword(a, m_nXAxisManualTicks);
  Double(a, m_dXAxisMinorTick);
  Double(a, m_dXAxisMajorTick);
  Dword(a, m_nYAxisManualTicks);
  Double(a, m_dYAxisMinorTick);
  Double(a, m_dYAxisMajorTick);
  Dword(a, m_nZAxisManualTicks);
  Double(a, m_dZAxisMinorTick);
  Double(a, m_dZAxisMajorTick);
  Dword(a, m_nShow2DContour);
  Dword(a, m_nAllow2DContour);
  Dword(a, m_nLegendStyle);
  Dword(a, m_nShowContourLegend);
  Float(a, m_fLegendFontSizeFactor);
  Double(a, m_dContourInterval);
  Double(a, m_dContourManualMin);
  Double(a, m_dContourManualMax);
  TruncatedDouble(a, m_dContourFactor);
  Dword(a, m_nShadingStyle);
  Dword(a, m_nRebuildEachImage);
  Dword(a, m_nAxisAnnotationTextSize);
  Dword(a, m_nShowYAxisAnnotations);
  Array(a, m_daYAxisAnnotation);
  Array(a, m_naYAxisAnnotationType);
  Array(a, m_craYAxisAnnotationColor);
  Array(a, m_szaYAxisAnnotationText);
  Dword(a, m_nPointSize);
  Array(a, m_craPointColors);
  Dword(a, m_nShowXAxisAnnotations);
  Array(a, m_daXAxisAnnotation);
  Array(a, m_naXAxisAnnotationType);
  Array(a, m_craXAxisAnnotationColor);
  Array(a, m_szaXAxisAnnotationText);
  Dword(a, m_nShowZAxisAnnotations);
  Array(a, m_daZAxisAnnotation);
  Array(a, m_naZAxisAnnotationType);
  Array(a, m_craZAxisAnnotationColor);
  Array(a, m_szaZAxisAnnotationText);
  Array(a, m_daGraphAnnotationZ);
  Dword(a, m_nGraphAnnotations3D);
  Dword(a, m_nAppendToEnd);
  Dword(a, m_nAllowLine);
  Dword(a, m_nAllowPoint);
  Dword(a, m_nAllowPointsPlusLine);
  Dword(a, m_nAllowWireframe);
  Dword(a, m_nAllowSolidSurface);
  Dword(a, m_nAllowSurfaceShading);
  Dword(a, m_nAllowSurfaceContour);
  Dword(a, m_nAllowPixels);
  Array(a, m_szaDataPointLabels);
  Dword(a, m_nPlotLineOption);
  Dword(a, m_nAutoScaleData);
  SerializeCursorRun(a);
  if (loading) {
    m_hZoomCursor = LiveCursorOrNone(m_hZoomCursor);
    m_hNoZoomCursor = LiveCursorOrNone(m_hNoZoomCursor);
    m_hHotSpotCursor = LiveCursorOrNone(m_hHotSpotCursor);
  }
  Dword(a, m_nAutoScalePadding);
  SerializeHelpRun(a);
  Dword(a, m_nMainTitleHotSpot);
  Dword(a, m_nSubTitleHotSpot);
  Dword(a, m_nReserved2926);
  // The point size goes in a second time; the second value is the one kept.
  Dword(a, m_nPointSize);
  Dword(a, m_nXAxisWholeNumbers);
  Dword(a, m_nPlotFromZero);
  Dword(a, m_nDataPointSize);
  Array(a, m_naSubsetPointTypes);
  Array(a, m_naSubsetLineTypes);
  if (!partial) {
    Array(a, m_daXData);
    Array(a, m_daYData);
    Array(a, m_daZData);
  }
  Dword(a, m_nDoubleXData);
  Dword(a, m_nDoubleYData);
  Dword(a, m_nDoubleZData);
  Dword(a, m_nXAxisInvert);
  Dword(a, m_nXAxisTickLabels);
  Dword(a, m_nXAxisGrid);
  Dword(a, m_nYAxisInvert);
  Dword(a, m_nYAxisTickLabels);
  Dword(a, m_nYAxisGrid);
  Dword(a, m_nZAxisInvert);
  Dword(a, m_nZAxisTickLabels);
  Dword(a, m_nZAxisGrid);
  Dword(a, m_nGridStyle);
  Array(a, m_naGraphAnnotationHotSpot);
  Float(a, m_fClampLow);
  Float(a, m_fClampHigh);
  Dword(a, m_nXAxisScalePower);
  Dword(a, m_nYAxisScalePower);
  Dword(a, m_nZAxisScalePower);
  Dword(a, m_nIncludeDataLabels);
  Dword(a, m_nCustomIncludeDataLabels);
  Dword(a, m_nAllowDataLabels);
  Double(a, m_dNullDataValue);
  Double(a, m_dNullDataValueX);
  Double(a, m_dNullDataValueZ);
  Dword(a, m_nAnimationInterval);
  Float(a, m_fViewingDistance);
  Dword(a, m_nComparisonSubsets);
  Dword(a, m_nShowRotationValues);
  if (loading) {
    // The polygon buffers are rebuilt and turned afresh for the loaded settings.
    m_nAppliedRotation = 0;
    m_dRotationRadians = 0.0;
    m_dRotationDegrees = 0.0;
    m_nBuiltPolygonMode = -1;
    // The cube is rebuilt unturned; the drawn copies follow the loaded masters.
    BuildPolygons(0);
  }
  SerializePageSwitches(a);
  Dword(a, m_nMaxPrecision);
  Palettes(a, m_crColorPagePalette, m_crStylePagePalette);
}
