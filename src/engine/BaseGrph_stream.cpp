// ChartStream: the graph engine's part, after the common part.
#include "engine/BaseGrph.h"

#include "chartbase/RBaseEnt_stream.h"

using namespace zu::stream;

namespace {
// Moves the graph engine's settings and data through an archive, with the same statements serving
// both loading and storing. SerializeObject runs the common part first, then passes one AxisRecord
// per Y axis, the bulky arrays if the block is a full one, and a long tail of settings. Items
// carry no name or number here, so their order is the format: inserting, dropping or swapping one
// shifts or misplaces what follows. The stream version and the object type decide where the list
// ends, and the caller's `partial` decides which arrays are in it.
constexpr int kAxes = 6;
// Objects of this type leave the list after m_nAutoScaleData, on storing as well as on loading.
constexpr int kTypePGraph = 308;
constexpr int kTypeGraph = 300;

// One record of 39 items per Y axis.
void AxisRecord(CArchive& a, BaseGrph& g, int k) {
  // Left and right axis settings are interleaved, so keep this order as it stands. Two swapped
  // neighbours of the same kind would still load without complaint, but into each other's fields.
  Dword(a, g.m_nPlottingMethod[k]);
  Dword(a, g.m_nCustomPlottingMethod[k]);
  Dword(a, g.m_nComparisonPlottingMethod[k]);
  Dword(a, g.m_nCustomComparisonPlottingMethod[k]);
  Dword(a, g.m_nYAxisScaleType[k]);
  Dword(a, g.m_nYAxisScalePower[k]);
  Text(a, g.m_szYAxisLabel[k], kShortLabelLimit);
  Dword(a, g.m_nYAxisRangeControl[k]);
  Double(a, g.m_dYAxisManualMin[k]);
  Double(a, g.m_dYAxisManualMax[k]);
  Dword(a, g.m_nRYAxisComparisonSubsets[k]);
  Dword(a, g.m_nRYAxisScaleType[k]);
  Dword(a, g.m_nRYAxisScalePower[k]);
  Dword(a, g.m_nRYAxisRangeControl[k]);
  Double(a, g.m_dRYAxisManualMin[k]);
  Double(a, g.m_dRYAxisManualMax[k]);
  Text(a, g.m_szRYAxisLabel[k], kShortLabelLimit);
  Dword(a, g.m_nHighLowStyle[k]);
  Dword(a, g.m_nPlotFromZero[k]);
  Dword(a, g.m_nYAxisManualTicks[k]);
  Double(a, g.m_dYAxisMinorTick[k]);
  Double(a, g.m_dYAxisMajorTick[k]);
  Dword(a, g.m_nRYAxisManualTicks[k]);
  Double(a, g.m_dRYAxisMinorTick[k]);
  Double(a, g.m_dRYAxisMajorTick[k]);
  Dword(a, g.m_nShowRYAxis[k]);
  Dword(a, g.m_nComparisonSubsets[k]);
  Double(a, g.m_dYAxisZoomMin[k]);
  Double(a, g.m_dYAxisZoomMax[k]);
  Double(a, g.m_dRYAxisZoomMin[k]);
  Double(a, g.m_dRYAxisZoomMax[k]);
  Dword(a, g.m_nYAxisTickLabels[k]);
  Dword(a, g.m_nRYAxisTickLabels[k]);
  Dword(a, g.m_nYAxisInvert[k]);
  Dword(a, g.m_nRYAxisInvert[k]);
  Dword(a, g.m_nYAxisColor[k]);
  Dword(a, g.m_nRYAxisColor[k]);
  Dword(a, g.m_nYAxisGrid[k]);
  Dword(a, g.m_nRYAxisGrid[k]);
}
}  // namespace

// Twelve Dwords that SerializeObject passes between m_nMaxPointsForShadows and m_nTableAxisColors.
// An item added or removed here moves everything from m_nTableAxisColors on.
void BaseGrph::SerializeTitleAndLabelRun(CArchive& a) {
  Dword(a, m_nMainTitleHotSpot);
  Dword(a, m_nSubTitleHotSpot);
  // Keeps its slot in the run: without it m_nAxisHotSpots and the items after it would each be
  // read one place too early.
  Dword(a, m_nReserved2926);
  Dword(a, m_nAxisHotSpots);
  Dword(a, m_nFitPointLabels);
  Dword(a, m_nAppendNoRefresh);
  Dword(a, m_nPointSize);
  Dword(a, m_nLegendStyle);
  Dword(a, m_nPointPlotOption);
  Dword(a, m_nSubsetListOption);
  Dword(a, m_nCharSet);
  Dword(a, m_nAllowJpegExport);
}

// Kept whole: a field list in stream order.
void BaseGrph::SerializeObject(CArchive& a, BOOL partial) {
  // The common part precedes these items in the block, so it has to run before any of them; the
  // tests below on the version and m_nObjectType also come after it.
  RBaseEnt::SerializeObject(a, partial);
  const bool loading = a.IsLoading();
  // A block of this version holds nothing for this part, so the members below keep the values they
  // had before loading. Storing never stops here.
  if (loading && StreamVersion(a) == kEarlierVersion) return;

  Dword(a, m_nPointScrollPos);
  Array(a, m_naRandomSubsetsToGraph);
  Array(a, m_naCustomRandomSubsetsToGraph);
  Dword(a, m_nSubsetsToTable);
  Dword(a, m_nCustomSubsetsToTable);
  Array(a, m_naRandomPointsToGraph);
  Array(a, m_naCustomRandomPointsToGraph);
  Dword(a, m_nGraphAndTable);
  Dword(a, m_nCustomGraphAndTable);
  // Passed for a type 300 object too, although loading then overrides it with 1: the item still
  // occupies its place and must be consumed.
  Dword(a, m_bPointXAxis);
  // A Graph always plots against point numbers, whatever a foreign block says.
  if (loading && m_nObjectType == kTypeGraph) m_bPointXAxis = 1;
  Dword(a, m_nPointsToGraph);
  Dword(a, m_nCustomPointsToGraph);
  Dword(a, m_nPointScrollAtEnd);
  Dword(a, m_nPointLabelOrientation);
  Dword(a, m_nCustomPointLabelOrientation);
  // Always six records, however many axes are in use: 6 x 39 = 234 items. A new item in AxisRecord
  // would therefore add six to the block.
  for (int k = 0; k < kAxes; ++k) AxisRecord(a, *this, k);
  Dword(a, m_nGridLines);
  Dword(a, m_nCustomGridLines);
  Dword(a, m_nXAxisScaleType);
  Dword(a, m_nXAxisScalePower);
  Text(a, m_szXAxisLabel, kLongLabelLimit);
  Dword(a, m_nLimitBands);
  Double(a, m_dUpperLimit);
  Double(a, m_dLowerLimit);
  Text(a, m_szUpperLimitLabel, kShortLabelLimit);
  Text(a, m_szLowerLimitLabel, kShortLabelLimit);
  Dword(a, m_nLimitBandMode);
  Double(a, m_dLeftLimit);
  Double(a, m_dRightLimit);
  Text(a, m_szLeftLimitLabel, kShortLabelLimit);
  Text(a, m_szRightLimitLabel, kShortLabelLimit);
  Array(a, m_naPageSubsets);
  Dword(a, m_nComparisonsAsNormal);
  Dword(a, m_nCustomComparisonsAsNormal);
  Dword(a, m_nUseRandomPointsToGraph);
  Dword(a, m_nCustomUseRandomPointsToGraph);
  Dword(a, m_nNoStackedData);
  Dword(a, m_nNoScrollingSubsets);
  Dword(a, m_nIncludeDataLabels);
  Dword(a, m_nCustomIncludeDataLabels);
  Dword(a, m_nGridInFront);
  Dword(a, m_nCustomGridInFront);
  Dword(a, m_nXAxisRangeControl);
  Double(a, m_dXAxisManualMin);
  Double(a, m_dXAxisManualMax);
  Dword(a, m_nScrollZoomedX);
  // A partial block leaves out these 28 arrays. The flag is not an item of this list, so loading
  // must be given the same `partial` as storing was, or the items after this branch are read from
  // the wrong places.
  if (!partial) {
    Array(a, m_szaDataPointLabels);
    Array(a, m_szaVertLineAnnotationText);
    Array(a, m_szaHorzLineAnnotationText);
    Array(a, m_szaYAxisAnnotationText);
    Array(a, m_szaXAxisAnnotationText);
    Array(a, m_naYAxisAnnotationType);
    Array(a, m_naXAxisAnnotationType);
    Array(a, m_daVertLineAnnotation);
    Array(a, m_daHorzLineAnnotation);
    Array(a, m_daYAxisAnnotation);
    Array(a, m_daXAxisAnnotation);
    Array(a, m_craYAxisAnnotationColor);
    Array(a, m_craXAxisAnnotationColor);
    Array(a, m_craVertLineAnnotationColor);
    Array(a, m_craHorzLineAnnotationColor);
    // The axis annotation colours go into every block twice; on loading the second copy
    // is the one that stays.
    Array(a, m_craYAxisAnnotationColor);
    Array(a, m_craXAxisAnnotationColor);
    Array(a, m_craPointColors);
    Array(a, m_naMultiAxesSubsets);
    Array(a, m_naGraphAnnotationAxis);
    Array(a, m_naYAxisAnnotationAxis);
    Array(a, m_naHorzLineAnnotationAxis);
    Array(a, m_faMultiAxesProportions);
    Array(a, m_naZoomAxes);
    Array(a, m_faZoomAxisShares);
    Array(a, m_naLegendAnnotationAxis);
    Array(a, m_daXData);
    Array(a, m_daYData);
  }
  Dword(a, m_nAllowPlotCustomization);
  Dword(a, m_nAllowHistogram);
  Dword(a, m_nAllowBubble);
  Dword(a, m_nBubbleSize);
  Dword(a, m_nAllowDataLabels);
  Dword(a, m_nXAxisManualTicks);
  // When m_nXAxisManualTicks is 0 this pair can hold the steps that ComputeAndKeepTickStep last
  // chose rather than given ones, so a nonzero value alone does not mean a manual spacing.
  Double(a, m_dXAxisMinorTick);
  Double(a, m_dXAxisMajorTick);
  Dword(a, m_nPointLabelTarget);
  Dword(a, m_nPointLabelThreshold);
  Double(a, m_dNullDataValue);
  Dword(a, m_nDataPointSize);
  Dword(a, m_nAllowBestFitCurve);
  Dword(a, m_nBestFitOption);
  Dword(a, m_nAllowSpline);
  Dword(a, m_nSplineOption);
  Double(a, m_dYAxisStackedMax);
  Dword(a, m_nMaxPointsToGraph);
  Dword(a, m_nNoPointSelection);
  Array(a, m_naPointLabelIntervals);
  Array(a, m_naSubsetPointTypes);
  Array(a, m_naSubsetLineTypes);
  Dword(a, m_nZoomMode);
  Dword(a, m_nZoomed);
  Double(a, m_dXAxisZoomMin);
  Double(a, m_dXAxisZoomMax);
  Dword(a, m_nAllowLine);
  Dword(a, m_nAllowBar);
  Dword(a, m_nAllowPoint);
  Dword(a, m_nAllowBestFitLine);
  Dword(a, m_nAllowArea);
  Dword(a, m_nAllowStick);
  Dword(a, m_nPlotLineOption);
  Dword(a, m_nAllowBestFitLineII);
  Dword(a, m_nAllowBestFitCurveII);
  Dword(a, m_nAllowPointsPlusSpline);
  Dword(a, m_nAllowPointsPlusLine);
  Dword(a, m_nDataHotSpotLimit);
  Double(a, m_dLineGapThreshold);
  Double(a, m_dNullDataValueX);
  // One slot, two meanings: the other setting of the pair is never stored.
  if (m_nObjectType == kTypeGraph)
    Dword(a, m_nAllowHorzBarStacked);
  else
    Dword(a, m_nXAxisTickOption);
  Dword(a, m_nShowVertLineAnnotations);
  Dword(a, m_nShowHorzLineAnnotations);
  Dword(a, m_nShowYAxisAnnotations);
  Dword(a, m_nShowXAxisAnnotations);
  Dword(a, m_nVertLineAnnotationHotSpots);
  Dword(a, m_nHorzLineAnnotationHotSpots);
  Dword(a, m_nYAxisAnnotationHotSpots);
  Dword(a, m_nXAxisAnnotationHotSpots);
  Dword(a, m_nLineAnnotationTextSize);
  Dword(a, m_nAxisAnnotationTextSize);
  Dword(a, m_nAllowHorzBar);
  Dword(a, m_nZoomStyle);
  Dword(a, m_nCursorDataLimit);
  Dword(a, m_nPartialDraw);
  Dword(a, m_nXLabelsVertical);
  Dword(a, m_nXTickEveryPoint);
  Double(a, m_dBarWidth);
  Dword(a, m_nDoubleXData);
  // Comes long after the data arrays of a full block. While loading, code placed between the two
  // must not use this flag to choose between the float and the double Y array.
  Dword(a, m_nDoubleYData);
  Dword(a, m_nDateTimeMode);
  Dword(a, m_nTXAxisComparisonSubsets);
  Dword(a, m_nTXAxisScaleType);
  Dword(a, m_nTXAxisScalePower);
  Dword(a, m_nTXAxisRangeControl);
  Double(a, m_dTXAxisManualMin);
  Double(a, m_dTXAxisManualMax);
  Text(a, m_szTXAxisLabel, kLongLabelLimit);
  Dword(a, m_nTXAxisManualTicks);
  Double(a, m_dTXAxisMinorTick);
  Double(a, m_dTXAxisMajorTick);
  Dword(a, m_nShowTXAxis);
  Double(a, m_dTXAxisZoomMin);
  Double(a, m_dTXAxisZoomMax);
  Dword(a, m_nTXAxisLayout);
  Dword(a, m_nAxisLabelOption);
  Dword(a, m_nPointLabelOffset);
  Dword(a, m_nXAxisTickLabels);
  Dword(a, m_nTXAxisTickLabels);
  Dword(a, m_nGridStyle);
  Dword(a, m_nXAxisColor);
  Dword(a, m_nTXAxisColor);
  Float(a, m_fReservedFactor);
  Float(a, m_fLegendFontSizeFactor);
  Dword(a, m_nXAxisInvert);
  Dword(a, m_nTXAxisInvert);
  Dword(a, m_nXAxisGrid);
  Dword(a, m_nTXAxisGrid);
  Dword(a, m_nDataMarkerStyle);
  // The limits alternate: the left and right Y titles go with kAnnotationTitleLimit, the bottom
  // and top X titles with kShortLabelLimit.
  Text(a, m_szYAxisAnnotationTitle, kAnnotationTitleLimit);
  Text(a, m_szXAxisAnnotationTitle, kShortLabelLimit);
  Text(a, m_szRYAxisAnnotationTitle, kAnnotationTitleLimit);
  Text(a, m_szTXAxisAnnotationTitle, kShortLabelLimit);
  Dword(a, m_nAutoScaleData);
  // Unlike the version tests, this one does not ask for loading, so both directions stop at the
  // same item. The four arrays that a partial block carries further down are not passed here for
  // this type either.
  if (m_nObjectType == kTypePGraph) return;  // its own part repeats the rest

  // The items from here to m_dYAxisStackedMin are also expected in streams older than kVersion. A
  // new item must not go among them, or those streams would be read out of step.
  Array(a, m_naOverlapMultiAxes);
  Dword(a, m_nAreaPlotOption);
  SerializeCursorRun(a);
  Dword(a, m_nAutoScalePadding);
  Dword(a, m_nHighLowColors);
  Double(a, m_dYAxisStackedMin);
  // An older stream ends here; the later settings keep their values.
  if (loading && StreamVersion(a) < kVersion) return;

  // Loading gets this far only with a stream of kVersion or above, while storing writes these
  // items whatever version was loaded before.
  Dword(a, m_nPointLineOption);
  Dword(a, m_nAllowStep);
  Array(a, m_naBestFitDegree);
  Dword(a, m_nScrollOption);
  SerializeHelpRun(a);
  // A full block has already carried these four arrays in the `!partial` branch, so either kind
  // holds them once, at different places. A partial block older than kVersion ends before them,
  // and the members then keep their values.
  if (partial) {
    // A partial block has no room for these in items 280 to 307, so it carries them here.
    Array(a, m_naMultiAxesSubsets);
    Array(a, m_faMultiAxesProportions);
    Array(a, m_naZoomAxes);
    Array(a, m_faZoomAxisShares);
  }
  // Grouped by side, six left texts and then six right ones, where AxisRecord alternates the sides
  // within one axis. Merging the two loops would change the order to left, right, left, right.
  for (int k = 0; k < kAxes; ++k) Text(a, m_szYAxisPrefixSuffix[k], kShortLabelLimit);
  for (int k = 0; k < kAxes; ++k) Text(a, m_szRYAxisPrefixSuffix[k], kShortLabelLimit);
  Text(a, m_szXAxisPrefixSuffix, kShortLabelLimit);
  Text(a, m_szTXAxisPrefixSuffix, kShortLabelLimit);
  Dword(a, m_nMaxPointsForShadows);
  SerializeTitleAndLabelRun(a);
  Dword(a, m_nTableAxisColors);
  // Keeps its slot, as m_nReserved2926 does: the Z axis settings after it depend on the place
  // being filled.
  Dword(a, m_nReserved3088);
  Dword(a, m_nZAxisRangeControl);
  Double(a, m_dZAxisManualMin);
  Double(a, m_dZAxisManualMax);
  // The Z scale has no manual-ticks item beside it. ComputeTickStep takes any nonzero value here
  // as a given spacing and 0 as a request to choose one.
  Double(a, m_dZAxisMajorTick);
  Dword(a, m_nAllowContourLines);
  Dword(a, m_nAllowContourColors);
  Dword(a, m_nTXAxisWholeNumbers);
  Dword(a, m_nAllowRibbon);
  Dword(a, m_nXAxisWholeNumbers);
  // Grouped by side like the prefix and suffix texts. FieldsOf tests these values for exactly 1,
  // so another nonzero value does not switch its binary steps on.
  for (int k = 0; k < kAxes; ++k) Dword(a, m_nYAxisWholeNumbers[k]);
  for (int k = 0; k < kAxes; ++k) Dword(a, m_nRYAxisWholeNumbers[k]);
  Dword(a, m_nPointDateInterval);
  Dword(a, m_nDateOption);
  Double(a, m_dDayStartTime);
  Double(a, m_dDayEndTime);
  Dword(a, m_nDateTimeXAxis);
  Dword(a, m_nMinTickSpacing);
  Array(a, m_naGraphAnnotationHotSpot);
  Float(a, m_fClampLow);
  Float(a, m_fClampHigh);
  Dword(a, m_nSkipWeekends);
  SerializePageSwitches(a);
  Dword(a, m_nAllowTable);
  Dword(a, m_nMaxPrecision);
  Dword(a, m_nBestFitDisplay);
  Palettes(a, m_crColorPagePalette, m_crStylePagePalette);
}
