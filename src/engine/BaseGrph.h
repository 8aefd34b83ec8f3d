// BaseGrph: the common engine of the graph-like chart types (Graph, SGraph, PGraph). It owns
// every graph setting, the per-axis lists and the working state that reinitialization,
// scaling, layout, axes, navigation, plotting and serialization share.
//
// A graph has up to six Y axes; every per-axis setting is an array of six, and
// m_nCurrentAxis (0..5) chooses the element that the per-axis properties address.
#pragma once

#include <functional>
#include <string>

#include "chartbase/RBaseEnt.h"

inline constexpr int kMaxAxes = 6;
// Room for the longest prompt text (three parts and two separators) and for a date text.
inline constexpr size_t kPromptTextMax = 160;
inline constexpr size_t kPromptDateMax = 48;

class CFont;
class CPen;
namespace zu::engine {
struct CellBlocks;
struct SideRooms;
struct XRooms;
struct ZoomBoxCorners;
}  // namespace zu::engine

class BaseGrph : public RBaseEnt {
  DECLARE_DYNCREATE(BaseGrph)

 public:
  BaseGrph();
  ~BaseGrph() override;

  // Overrides of RBaseEnt's operations.
  void DrawCursor(HDC dc, int mode) override;
  void HitTestHotSpot(int x, int y) override;
  BOOL PartialResetImage(int firstPoint, int pointCount) override;
  void FindLongestValueText() override;
  // The same with the finite extremes of every stored Y cell already scanned (null: scans them).
  void FindLongestValueText(const zu::engine::CellBlocks* scanned);
  BOOL InitDefaults() override;
  BOOL Reinitialize() override;
  BOOL ReinitializeCustoms() override;
  void SerializeObject(CArchive& ar, BOOL partial) override;
  // The title and axis hot spots, label fitting, point size, legend style, the point, subset
  // list and character-set options and the JPEG switch: a run the PGraph part repeats.
  void SerializeTitleAndLabelRun(CArchive& a);
  BOOL GetPromptText(CPoint* point, char* text) override;
  void MoveCursor(int action) override;

  // Logarithmic and date/time X axes, filled in by the chart types.
  virtual void DrawLogXAxis(int pass, int top, int y);
  virtual void AddTimeToDate(int hours, int minutes, int seconds, ZUDateTime* date);
  virtual void FormatDateTickLabel(int unit, char* text, ZUDateTime* date);
  virtual void AlignDateToUnit(int unit, ZUDateTime* date);
  virtual void DrawDateXAxis(int pass);
  virtual void StepDateByUnit(int unit, double* serial, ZUDateTime* date);
  // The axis label font of height fh and width fw, turned by escapement (tenths of a degree).
  void CreateLabelFont(CFont* font, int fh, int fw, int escapement);
  // The grid pen made into pen and selected into dc, with transparent text behind it; answers
  // the pen it replaced.
  CPen* SelectAxisGridPen(CDC* dc, CPen* pen);
  // Steps of the date/time X axis both types draw. While a DateAxisTimeFormat lives (active),
  // times read as 24-hour text with lower-case day halves; the time format is put back.
  struct DateAxisTimeFormat {
    DateAxisTimeFormat(BaseGrph& graph, bool active);
    ~DateAxisTimeFormat();
    BaseGrph& g;
    int saved;
    bool on;
  };
  // The label font and the run of upright labels of one axis drawing.
  struct DateAxisText {
    int fh = 0, fw = 0, escapement = 0;
    int lastLabelEnd = -(1 << 30);
    bool captioned = false;
  };
  // Runs draw with the colours and label font (passes other than 1), the axis hot spot and
  // the grid pen set up in dc; the objects go back afterwards.
  void DrawWithDateAxisObjects(CDC* dc, int pass, const DateAxisText& t, const std::function<void()>& draw);
  // The tick or grid line of a labelled date at x.
  void DrawDateMajorTick(CDC* dc, int x, int pass);
  // The label of the tick at x; FALSE when an upright label would overlap the one before it
  // or run past the picture, and is left out.
  bool DrawDateTickLabel(CDC* dc, int x, const char* text, DateAxisText* t);
  // The day, and the month and year, at the left of the first label (text, of unit code unit).
  void DrawDateCaptions(CDC* dc, const ZUDateTime& d, const char* label, int unit, const DateAxisText& t);
  int DateLabelWidth(const DateAxisText& t, const char* text);
  // Text at (x, y) moved for the turned fonts.
  void DateTextOut(CDC* dc, int x, int y, const DateAxisText& t, const char* text);

  // ==== Reinitialization, statistics, data ranges, page lists, pens, markers, legend ====
  // Appends the statistics subsets that m_naAutoStatSubsets asks for (and empties the list).
  void ComputeStatisticsSubsets();
  // The scaling pass of reinitialization: one range per axis, written back when automatic.
  BOOL ComputeDataRanges();
  // Multiplies data in place: which 0 X (not top X), 4 top-X subsets' X, 1 Y of the axis's
  // left-scale subsets, 3 Y of its right-scale subsets, 2 the stacked sums.
  void ScaleData(int axis, int which, double factor);
  // The view ranges of an image build; FALSE (with 50021) when a span in view is zero.
  BOOL ResolveAxisRanges();
  // Counts the graphed values per bin into m_naHistogramCounts.
  void BuildHistogram();
  void BuildPageSubsetList();
  void BuildPagePointList();
  HPEN CreateLinePen(HPEN* outPen, COLORREF color, int lineType);
  void DrawMarker(int code, CDC* dc, int x, int y, int hx, int hy, COLORREF color);
  void GetMarkerSize(int* hx, int* hy, float fraction);
  void ApplyAspectRatio(int* hx, int* hy, int size);
  void SelectPointLabelFont(int* height, int* width, CDC* dc);
  void LayoutLegend(int availableWidth);
  void DrawLegend();
  void DrawLegendEntry(CDC* dc, int x, int y, int id, char letter, int axis, int skipped);
  // The steps of the legend layout and of an entry.
  void BuildBandLegend();
  int LegendTextWidth(const char* text, int extraChars);
  int WidestLegendLabel(bool bandsBuilt);
  int LegendEntryWidth(bool bandsBuilt, int* annotations);
  int CountLegendEntries(bool bandsBuilt, int annotations) const;
  void LayoutLegendColumns(int n, int availableWidth, bool bandsBuilt);
  void LayoutLegendRows(int n, int rowWidth, bool bandsBuilt);
  struct LegendSample;
  std::string LegendEntryText(int index, bool annotation, bool band) const;
  void LegendSampleColours(int index, bool annotation, int kind, COLORREF* fill, COLORREF* outline);
  LegendSample ChooseLegendSample(int index, bool annotation, int kind, UINT pointType, int v) const;
  void DrawLegendMarkerSample(CDC* dc, int x, int y, int code, COLORREF fill);
  void DrawLegendLineSample(CDC* dc, int x, int y, int lineType, UINT pointType, COLORREF fill, COLORREF outline,
                            bool annotation);
  void DrawLegendBoxSample(CDC* dc, int x, int y, UINT pointType, COLORREF fill, bool noMarker);

  // Y value of a cell (0 outside the data; cell indexes are 64-bit so that no product wraps).
  double YValueAt(long long cell) const;
  double XValueAt(long long cell) const;
  long long CellIndex(int subset, int point) const;
  // Debug message through the library's debug output.
  static void EngineDebug(UINT id);

  // Y zoom scrolling keeps its bar position apart from the point page.
  int m_nYZoomScrollPos = 0;
  // Contour/bubble Z range of the last scaling pass.
  double m_dZDataMin = 1.0;
  double m_dZDataMax = 100.0;
  // Histogram counts: graphed subset position i owns entries i * bins .. i * bins + bins - 1.
  NCUIntArray m_naHistogramCounts;
  // The limit values as the host set them, before the power-of-ten conversion, and the data
  // and preset powers the last pass saw (a preset applies again only when one of them changed).
  double m_dUpperLimitSource = 0.0;
  double m_dLowerLimitSource = 0.0;
  double m_dUpperLimitConverted = 0.0;
  double m_dLowerLimitConverted = 0.0;
  int m_bLimitSourceKept = 0;
  unsigned long long m_nScaledDataStamp = 0;
  int m_nPresetSeen[2 + 2 * kMaxAxes] = {};
  // The band legend's labels and entry order, kept apart from the host's subset settings.
  CLabelArray m_szaLegendBandLabels;
  NCUIntArray m_naLegendBandOrder;
  int m_bBandLegend = 0;
  // ==== end of reinitialization, statistics, ranges, pages, pens, legend ====

  // ---- Settings reached by property ids (per-axis ones are arrays of six) ----
  CTrimString m_szXAxisLabel;
  NCUIntArray m_naMultiAxesSubsets;
  NCUIntArray m_naGraphAnnotationAxis;
  NCUIntArray m_naYAxisAnnotationAxis;
  NCUIntArray m_naHorzLineAnnotationAxis;
  CTrimString m_szYAxisLabel[6];
  int m_nCurrentAxis = 0;
  NCFloatArray m_faMultiAxesProportions;
  NCUIntArray m_naLegendAnnotationAxis;
  int m_nXTickEveryPoint = 1;
  int m_nLimitBands = 0;
  int m_nComparisonPlottingMethod[6] = {};
  int m_nCustomComparisonPlottingMethod[6] = {};
  NCDoubleArray m_daXData;
  NCDoubleArray m_daYData;
  double m_dUpperLimit = 0.0;
  int m_nDoubleXData = 0;
  int m_nDoubleYData = 0;
  int m_nDateTimeMode = 0;
  double m_dBarWidth = 0.0;
  double m_dLowerLimit = 0.0;
  int m_nHighLowStyle[6] = {};
  int m_nAllowBar = 1;
  CTrimString m_szUpperLimitLabel;
  int m_nAxisLabelOption = 0;
  int m_nYAxisTickLabels[6] = {};
  int m_nRYAxisTickLabels[6] = {};
  int m_nXAxisTickLabels = 0;
  CTrimString m_szLowerLimitLabel;
  int m_nGridStyle = 0;
  int m_nYAxisInvert[6] = {};
  int m_nRYAxisInvert[6] = {};
  int m_nYAxisPresetPower[6] = {};
  int m_nYAxisColor[6] = {1, 1, 1, 1, 1, 1};
  int m_nRYAxisColor[6] = {1, 1, 1, 1, 1, 1};
  int m_nXAxisColor = 1;
  int m_nYAxisScalePower[6] = {};
  float m_fReservedFactor = 1.0f;
  float m_fLegendFontSizeFactor = 1.0f;
  int m_nYAxisGrid[6] = {};
  int m_nRYAxisGrid[6] = {};
  int m_nYAxisScaleType[6] = {1, 1, 1, 1, 1, 1};
  int m_nDataMarkerStyle = 0;
  int m_nZoomBottomAxis = 0;
  int m_nZoomTopAxis = 0;
  int m_nYAxisRangeControl[6] = {};
  CTrimString m_szYAxisAnnotationTitle;
  CTrimString m_szXAxisAnnotationTitle;
  CTrimString m_szRYAxisAnnotationTitle;
  double m_dYAxisManualMin[6] = {};
  CTrimString m_szTXAxisAnnotationTitle;
  int m_nAutoScaleData = 1;
  double m_dBestFitCoeffs[140] = {};
  NCUIntArray m_naOverlapMultiAxes;
  double m_dYAxisManualMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  int m_nAreaPlotOption = 0;
  int m_nHighLowColors = 0;
  int m_nAutoScalePadding = 5;
  int m_nNoScrollingSubsets = 0;
  int m_nPointLineOption = 0;
  int m_nAllowStep = 0;
  NCUIntArray m_naBestFitDegree;
  int m_nScrollOption = 0;
  CTrimString m_szYAxisPrefixSuffix[6];
  CTrimString m_szRYAxisPrefixSuffix[6];
  double m_dRYAxisZoomMin[6] = {};
  double m_dRYAxisZoomMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  int m_nXAxisGrid = 0;
  int m_nTXAxisGrid = 0;
  NCUIntArray m_naRandomSubsetsToGraph;
  int m_nPointSize = 0;
  int m_nLegendStyle = 0;
  int m_nFitPointLabels = 0;
  int m_nAxisHotSpots = 0;
  NCUIntArray m_naCustomRandomSubsetsToGraph;
  int m_nAppendNoRefresh = 0;
  int m_nPointPlotOption = 0;
  int m_nReserved3088 = 0;
  int m_nPlottingMethod[6] = {};
  int m_nAllowRibbon = 0;
  int m_nXAxisWholeNumbers = 0;
  int m_nYAxisWholeNumbers[6] = {};
  int m_nRYAxisWholeNumbers[6] = {};
  int m_nCustomPlottingMethod[6] = {};
  int m_nPointDateInterval = 0;
  int m_nDateOption = 0;
  double m_dDayStartTime = 0.0;
  double m_dDayEndTime = 0.0;
  int m_nGridLines = 0;
  int m_nMinTickSpacing = 0;
  int m_nBestFitDisplay = 0;
  int m_nCustomGridLines = 0;
  int m_nGridInFront = 0;
  int m_nCustomGridInFront = 0;
  int m_nComparisonsAsNormal = 0;
  int m_nCustomComparisonsAsNormal = 0;
  int m_nComparisonSubsets[6] = {};
  CLabelArray m_szaHorzLineAnnotationText;
  double m_dLineGapThreshold = static_cast<double>(1e37f);
  NCDoubleArray m_daYAxisAnnotation;
  CLabelArray m_szaYAxisAnnotationText;
  NCUIntArray m_naYAxisAnnotationType;
  CColorArray m_craYAxisAnnotationColor;
  NCDoubleArray m_daXAxisAnnotation;
  CLabelArray m_szaXAxisAnnotationText;
  NCUIntArray m_naXAxisAnnotationType;
  CColorArray m_craXAxisAnnotationColor;
  int m_nShowVertLineAnnotations = 0;
  int m_nRYAxisComparisonSubsets[6] = {};
  int m_nShowHorzLineAnnotations = 0;
  int m_nShowYAxisAnnotations = 0;
  int m_nShowXAxisAnnotations = 0;
  int m_nRYAxisScaleType[6] = {1, 1, 1, 1, 1, 1};
  int m_nVertLineAnnotationHotSpots = 0;
  int m_nHorzLineAnnotationHotSpots = 0;
  int m_nYAxisAnnotationHotSpots = 0;
  int m_nXAxisAnnotationHotSpots = 0;
  int m_nRYAxisPresetPower[6] = {};
  CColorArray m_craVertLineAnnotationColor;
  CColorArray m_craHorzLineAnnotationColor;
  int m_nRYAxisRangeControl[6] = {};
  int m_nLineAnnotationTextSize = 50;
  int m_nAxisAnnotationTextSize = 50;
  double m_dRYAxisManualMin[6] = {};
  int m_nZoomStyle = 0;
  double m_dXAxisZoomMin = 0.0;
  double m_dXAxisZoomMax = 100.0;
  double m_dRYAxisManualMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  int m_nDataHotSpotLimit = 32000;
  int m_nCursorDataLimit = 6000;
  int m_nPointScrollPos = 1;
  int m_nAllowArea = 1;
  CTrimString m_szRYAxisLabel[6];
  int m_nRYAxisScalePower[6] = {};
  int m_nXLabelsVertical = 0;
  CColorArray m_craPointColors;
  int m_nAllowPlotCustomization = 1;
  int m_nPlotFromZero[6] = {1, 1, 1, 1, 1, 1};
  int m_nYAxisManualTicks[6] = {};
  double m_dYAxisMinorTick[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dYAxisMajorTick[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  int m_nRYAxisManualTicks[6] = {};
  double m_dRYAxisMinorTick[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dRYAxisMajorTick[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dNullDataValue = 0.0;
  int m_nDataPointSize = 1;
  int m_nAllowBestFitCurve = 1;
  int m_nBestFitOption = 0;
  int m_nAllowSpline = 1;
  int m_nSplineOption = 1;
  int m_nAllowLine = 1;
  int m_nAllowPoint = 1;
  int m_nAllowBestFitLine = 1;
  int m_nZoomMode = 0;
  int m_nZoomed = 0;
  double m_dYAxisZoomMin[6] = {};
  double m_dYAxisZoomMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  int m_nShowRYAxis[6] = {};
  int m_nAllowPointsPlusLine = 1;
  int m_nAllowPointsPlusSpline = 1;
  int m_nPlotLineOption = 8;
  NCDoubleArray m_daVertLineAnnotation;
  CLabelArray m_szaVertLineAnnotationText;
  NCDoubleArray m_daHorzLineAnnotation;
  NCUIntArray m_naAutoStatSubsets;
  int m_nNoStackedData = 1;
  int m_nPointScrollAtEnd = 0;
  int m_nUseRandomPointsToGraph = 0;
  int m_nCustomUseRandomPointsToGraph = 0;
  int m_nPointsToGraph = 0;
  int m_nCustomPointsToGraph = 0;
  NCUIntArray m_naRandomPointsToGraph;
  NCUIntArray m_naCustomRandomPointsToGraph;
  int m_nPointLabelOrientation = 0;
  int m_nCustomPointLabelOrientation = 0;
  int m_nGraphAndTable = 0;
  int m_nCustomGraphAndTable = 0;
  int m_nSubsetsToTable = 0;
  int m_nCustomSubsetsToTable = 0;
  int m_nAllowHistogram = 1;
  NCUIntArray m_naPointLabelIntervals;
  int m_nPointLabelTarget = 10;
  int m_nPointLabelThreshold = 25;
  double m_dYAxisStackedMax = 0.0;
  int m_nMaxPointsToGraph = 100;
  int m_nNoPointSelection = 0;
  int m_nAllowBestFitLineII = 1;
  int m_nAllowBestFitCurveII = 1;
  int m_nAppendToEnd = 1;
  int m_nAllowHorzBar = 0;
  int m_nPointLabelOffset = 0;
  double m_dYAxisStackedMin = 0.0;
  int m_nAllowHorzBarStacked = 0;
  int m_nSubsetListOption = 0;
  int m_nTableAxisColors = 0;
  int m_nSkipWeekends = 0;
  int m_nXAxisPresetPower = 0;
  int m_nXAxisScalePower = 0;
  int m_nXAxisScaleType = 1;
  int m_nXAxisRangeControl = 0;
  double m_dXAxisManualMin = 0.0;
  double m_dXAxisManualMax = 100.0;
  int m_nIncludeDataLabels = 0;
  int m_nCustomIncludeDataLabels = 0;
  int m_nAllowBubble = 0;
  int m_nBubbleSize = 1;
  int m_nAllowDataLabels = 1;
  CLabelArray m_szaDataPointLabels;
  int m_nXAxisManualTicks = 0;
  double m_dXAxisMinorTick = 1.0;
  double m_dXAxisMajorTick = 1.0;
  int m_nAllowStick = 1;
  int m_nScrollZoomedX = 0;
  int m_nXAxisTickOption = 0;
  double m_dNullDataValueX = 0.0;
  int m_nPartialDraw = 0;
  int m_nTXAxisComparisonSubsets = 0;
  int m_nTXAxisScaleType = 1;
  int m_nTXAxisPresetPower = 0;
  int m_nTXAxisRangeControl = 0;
  double m_dTXAxisManualMin = 0.0;
  double m_dTXAxisManualMax = 100.0;
  CTrimString m_szTXAxisLabel;
  int m_nTXAxisScalePower = 0;
  int m_nTXAxisManualTicks = 0;
  double m_dTXAxisMinorTick = 1.0;
  double m_dTXAxisMajorTick = 1.0;
  int m_nShowTXAxis = 0;
  int m_nTXAxisLayout = 0;
  int m_nXAxisInvert = 0;
  int m_nTXAxisInvert = 0;
  int m_nTXAxisTickLabels = 0;
  int m_nTXAxisColor = 1;
  CTrimString m_szXAxisPrefixSuffix;
  CTrimString m_szTXAxisPrefixSuffix;
  int m_nAllowContourLines = 0;
  int m_nAllowContourColors = 0;
  double m_dZAxisManualMin = 0.0;
  double m_dZAxisManualMax = 100.0;
  int m_nZAxisRangeControl = 0;
  double m_dZAxisMajorTick = 0.0;
  int m_nTXAxisWholeNumbers = 0;
  int m_nDateTimeXAxis = 0;
  int m_nPGraphMode = 0;
  int m_nSmithRingLabels = 0;
  int m_nPolarAxisLines = 0;

  // Clamp margin: every plotted logical coordinate is clamped to these limits.
  float m_fClampLow = -10000.0f;
  float m_fClampHigh = 15000.0f;

  // Stored with the settings, without a property of their own.
  int m_nMaxPointsForShadows = 0;
  int m_nLimitBandMode = 0;
  double m_dLeftLimit = 0.0;
  double m_dRightLimit = 0.0;
  CTrimString m_szLeftLimitLabel;
  CTrimString m_szRightLimitLabel;

  // ---- Values in effect of the settings with an end user's copy ----
  int m_nPlottingMethodInUse[6] = {};
  int m_nComparisonPlottingMethodInUse[6] = {};
  int m_nUseRandomPointsToGraphInUse = 0;
  int m_nPointsToGraphInUse = 0;
  int m_nPointLabelOrientationInUse = 0;
  int m_nIncludeDataLabelsInUse = 0;
  int m_nComparisonsAsNormalInUse = 0;
  int m_nSubsetsToTableInUse = 0;
  int m_nGraphAndTableInUse = 0;
  int m_nGridLinesInUse = 0;
  int m_nGridInFrontInUse = 0;

  // ---- Working lists ----
  NCUIntArray m_naAxisSubsets[6];           // per plot band: the axes drawn over one another
  NCUIntArray m_naViewBandAxes[6];          // per shown band: its view axes
  NCUIntArray m_naViewBands;                // bands holding at least one view axis
  NCUIntArray m_naTXAxisSubsets;            // subsets plotted against the top X axis
  NCFloatArray m_faViewAxisShares;          // height share of each shown band or view axis
  NCUIntArray m_naZoomAxes;                 // axes shown while zoomed
  NCFloatArray m_faZoomAxisShares;          // height shares of m_naZoomAxes
  NCUIntArray m_naAxisSubsetsWork[6];       // per axis: the subsets that belong to it
  NCUIntArray m_naAxisGraphedSubsets[6];    // per view axis: its graphed subsets
  NCUIntArray m_naViewAxes;                 // axes with a graphed subset; position = view axis
  NCUIntArray m_naHotSubsets;               // subsets of the data table rows
  NCUIntArray m_naSubsetPageStarts;
  NCUIntArray m_naPageSubsets;
  NCUIntArray m_naPagePoints;
  NCUIntArray m_naRYAxisSubsets[6];         // per axis: subsets on its right Y axis
  NCUIntArray m_naAxisUnstackedSubsets[6];  // per axis: comparison and right-axis subsets
  NCUIntArray m_naStatsWork;                // comparison subsets whose values are all equal
  CRect m_rectAxisArea[6];                  // per view axis: its band of the plot area

  // Lists in effect (not owned) and the one owned buffer.
  NCUIntArray* m_pSubsetsToGraph = nullptr;
  NCUIntArray* m_pPointsToGraph = nullptr;
  NCUIntArray* m_pSubsetsToTable = nullptr;
  double* m_pStackedSums = nullptr;  // one value per point

  // 1 when the X axis counts points instead of showing X values.
  int m_bPointXAxis = 1;

  // ---- Working state of scaling, layout and navigation ----
  double m_dXAxisViewMin = 1.0;
  double m_dXAxisViewMax = 100.0;
  double m_dTXAxisViewMin = 1.0;
  double m_dTXAxisViewMax = 100.0;
  double m_dYAxisViewMin[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dYAxisViewMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  double m_dRYAxisViewMin[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dRYAxisViewMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  int m_bXAxisViewLog = 0;
  int m_bTXAxisViewLog = 0;
  int m_bYAxisViewLog[6] = {};
  int m_bRYAxisViewLog[6] = {};
  int m_bXAxisDrawLog = 0;
  int m_bTXAxisDrawLog = 0;
  int m_bYAxisDrawLog[6] = {};
  int m_bRYAxisDrawLog[6] = {};
  double m_dXAxisUnits = 0.0;  // logical units per X unit
  double m_dTXAxisUnits = 0.0;
  double m_dYAxisUnits[6] = {};
  double m_dRYAxisUnits[6] = {};
  double m_dXTickMajor100 = 1.0;  // tick steps in hundredths of a unit
  double m_dXTickMinor100 = 1.0;
  double m_dTXTickMajor100 = 1.0;
  double m_dTXTickMinor100 = 1.0;
  double m_dYTickMajor100[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dYTickMinor100[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dRYTickMajor100[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dRYTickMinor100[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  int m_nLabelledPoints = 0;
  int m_nFirstLabelledPoint = 0;
  int m_bVerticalPointLabels = 0;
  int m_bSlantedPointLabels = 0;
  int m_bLongXAxisTitle = 0;
  int m_nTableHeight = 0;
  CRect m_rectTable;
  int m_bHistogram = 0;
  int m_bStackedView = 0;
  int m_bPercentView = 0;
  int m_nStackedAxis = 0;
  int m_nStackedHasNegatives = 0;
  int m_bYAxisInView[6] = {};
  int m_bRYAxisInView[6] = {};
  int m_bAnyYAxisInView = 0;
  int m_bAnyRYAxisInView = 0;
  int m_nLegendSampleKind[6] = {};
  int m_nComparisonLegendSampleKind[6] = {};
  int m_nDateXAxisFirstSunday = 0;
  int m_nSavedPointScrollPos = 0;
  int m_nSavedPointsToGraph = 0;
  int m_nSavedCustomPointsToGraph = 0;
  int m_bCursorStepping = 0;
  int m_bCursorScroll = 0;
  GraphLocation m_glLastLocation = {};

  // Zoom of the top X axis and the scroll and cursor state of navigation.
  double m_dTXAxisZoomMin = 0.0;
  double m_dTXAxisZoomMax = 100.0;
  int m_bZoomScrollY = 0;
  int m_bScrollForwarding = 0;
  int m_nRandomSubsetCount = 0;
  int RandomSubsetCount() const override { return m_nRandomSubsetCount; }
  int m_bCursorShown = 0;
  int m_nCursorPixelX = 0;
  int m_nCursorPixelY = 0;
  int m_nCursorLineLeft = 0;
  int m_nCursorLineRight = 0;
  int m_nCursorLineTop = 0;
  int m_nCursorLineBottom = 0;
  int m_nCursorNotifiedSubset = 0;
  int m_nCursorNotifiedPoint = 0;
  double m_dCursorX = 0.0;
  double m_dCursorY = 0.0;

  // Scaling: data ranges, final ranges, spans and the logarithmic choices.
  int m_bXAxisInUse = 0;
  int m_bTXAxisInUse = 0;
  int m_bXAxisLog = 0;
  int m_bTXAxisLog = 0;
  int m_bYAxisLog[6] = {};
  int m_bRYAxisLog[6] = {};
  double m_dYAxisDataMin[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dYAxisDataMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  double m_dYAxisRangeMin[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dYAxisRangeMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  double m_dRYAxisRangeMin[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double m_dRYAxisRangeMax[6] = {100.0, 100.0, 100.0, 100.0, 100.0, 100.0};
  double m_dXAxisRangeMin = 1.0;
  double m_dXAxisRangeMax = 100.0;
  double m_dTXAxisRangeMin = 1.0;
  double m_dTXAxisRangeMax = 100.0;
  double m_dXAxisSpan = 0.0;
  double m_dTXAxisSpan = 0.0;
  double m_dYAxisSpan[6] = {};
  double m_dRYAxisSpan[6] = {};
  double m_dStackedMin = 1.0;
  double m_dStackedMax = 100.0;
  int m_bStackedNegative = 0;
  double m_dXHalfStep = 0.0;  // SGraph only
  double m_dAutoBarWidth = 0.0;  // SGraph: automatic bar width in X units
  double m_dBubbleZMin = 1.0;    // range of the third data while bubbles are allowed
  double m_dBubbleZMax = 100.0;
  double m_dZAxisMajorStep = 1.0;  // contour scale step in hundredths of a Z unit
  int m_bUpperBandShown = 0;
  int m_bLowerBandShown = 0;
  int m_nViewAxisNormalSubsets[6] = {};   // per view axis: graphed subsets drawn normally
  int m_nAxisComparisonCount[6] = {};     // per view axis: comparison and right-axis subsets
  int m_nDataHotSpotsAllowed = 0;         // this image records data hot spots

  // Date/time X axis and the histogram.
  double m_dDateXAxisViewMin = 1.0;
  double m_dDateXAxisViewEnd = 100.0;
  double m_dDateXAxisEnd = 0.0;
  double m_dDayFractionSkipped = 0.0;
  int m_nDayStartHour = 0;
  int m_nDayStartMinute = 0;
  int m_nDayEndHour = 0;
  int m_nDayEndMinute = 0;
  int m_nHistogramBins = 0;
  double m_dHistogramBinWidth = 0.0;
  double m_dHistogramStart = 0.0;
  double m_dHistogramEnd = 0.0;
  int m_nHistogramMaxCount = 0;

  // Layout: axis lengths, tick, label and title extents, label decimals and formats.
  int m_nXAxisLength = 100;
  int m_nYAxisLength[6] = {100, 100, 100, 100, 100, 100};
  int m_nXTickLength = 0;
  int m_nXLabelHeight = 0;
  int m_nXTitleHeight = 0;
  int m_nTXTickLength = 0;
  int m_nTXLabelHeight = 0;
  int m_nTXTitleHeight = 0;
  int m_nYTickLength = 0;
  int m_nYLabelWidth = 0;
  int m_nYTitleWidth = 0;
  int m_nRYTickLength = 0;
  int m_nRYLabelWidth = 0;
  int m_nRYTitleWidth = 0;
  int m_nYLabelWidths[6] = {};
  int m_nRYLabelWidths[6] = {};
  int m_nXLabelDecimals = 0;
  int m_nTXLabelDecimals = 0;
  int m_nYLabelDecimals[6] = {};
  int m_nRYLabelDecimals[6] = {};
  int m_nBandLabelDecimals = 0;
  int m_nXMaskDecimals = 0;
  int m_nTXMaskDecimals = 0;
  int m_nYMaskDecimals[6] = {};
  int m_nRYMaskDecimals[6] = {};
  int m_nXPrefixLength = 0;
  int m_nXSuffixLength = 0;
  int m_nXSeparatorCount = 0;
  int m_nTXPrefixLength = 0;
  int m_nTXSuffixLength = 0;
  int m_nTXSeparatorCount = 0;
  int m_nYPrefixLength[6] = {};
  int m_nYSuffixLength[6] = {};
  int m_nYSeparatorCount[6] = {};
  int m_nRYPrefixLength[6] = {};
  int m_nRYSuffixLength[6] = {};
  int m_nRYSeparatorCount[6] = {};
  CString m_szXLabelFormat;
  CString m_szTXLabelFormat;
  CString m_szYLabelFormat[6];
  CString m_szRYLabelFormat[6];
  CString m_szBandLabelFormat;
  double m_dBandTickMajor100 = 1.0;
  double m_dBandTickMinor100 = 1.0;
  double m_dBandSpan = 0.0;
  float m_fXFirstTickOffset = 1.0f;
  float m_fYFirstTickOffset[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  int m_nTableSubsets = 0;

  // Legend layout.
  int m_nLegendRow1 = 0;
  int m_nLegendRow2 = 0;
  int m_nLegendCol1 = 0;
  int m_nLegendCol2 = 0;
  int m_nLegendHeight = 0;
  // Room the layout adds between a top legend and the plot beyond the rooms of the top axis:
  // the legend stands that much higher (0 without a legend above).
  int m_nTopLegendGap = 0;
  int m_nLegendWidth = 0;
  int m_nLegendEntryWidth = 0;

  // The locale copies under the names the cursor prompt uses.
  int& m_nIntlDate = m_nDateOrder;
  int& m_nIntlTLZero = m_nTimeLeadingZero;

  // PGraph geometry kept in the engine.
  CRect m_rectPolar;
  int m_nDegreeLabelWidth = 0;

  // ---- Plotting and annotations (src/plotting) ----
  // Contour lines (0) or colour bands (1) of the whole data grid; an SGraph draws them.
  virtual void PlotContour(int colours);

  // Submenus of the graph types' popup menus.
  HMENU m_hPlotMethodMenu = 0;
  HMENU m_hGridMenu = 0;
  HMENU m_hGraphTableMenu = 0;
  HMENU m_hTableSubsetsMenu = 0;
  HMENU m_hLabelOrientationMenu = 0;

  // ---- Layout, tick steps, axes, axis titles, limit bands and the interim image build ----
  // Lays the plot out: 1 done, 0 the texts do not fit (the font-size level was raised), -1 a
  // scale is zero.
  int ComputeLayout();
  // The steps of the layout, in the order it runs them.
  struct LayoutGrants;
  void ResetLayoutRooms();
  void CheckTableMode();
  void ReserveYAxisRooms(bool right);
  int OverlapGroupsLabelRoom(bool right) const;
  void ReserveXLabelRooms();
  void ReserveXTickAndTitleRooms();
  int LegendAbove() const;
  int LegendBelow() const;
  int TopLegendGap() const;
  void SetPointLabelOrientation();
  void ReserveAnnotationCaptions();
  void ReserveTopXCaption();
  int TurnedCaptionRoom(const char* text);
  int RunLayoutPasses(const CRect& entry);
  void ReserveTurnedPointLabels();
  long long LayoutHeightNeed() const;
  bool FitTableRows();
  void ThinTableColumns(int usedHeight);
  zu::engine::XRooms CurrentXRooms() const;
  zu::engine::SideRooms SideRoomsDrawn(bool rightSide) const;
  void PlaceGraphAlone(CRect* r);
  void PlaceGraphWithTable(CRect* r, LayoutGrants* grants);
  void SplitAxisBands(const CRect& r);
  void PlaceTable(const CRect& r);
  void ApplyAxisScales();
  bool WidenForDecimals(LayoutGrants* grants);
  bool WidenYLabelsForDecimals(bool right, LayoutGrants* grants);
  bool LimitTurnedLabelFont();
  int CheckLayoutScales();
  static int MaxIntegerDigits(double min, double max, int power, BOOL logFlag);
  void ComputeTickStep(int viewAxis, int which);
  void ComputeTickSteps();
  void ChoosePointLabelOrientation();
  void FitTableFont(int usedHeight);
  void DrawXAxis(int pass, BOOL top, int yPos);
  void DrawYAxis(int k, int pass, BOOL right);
  void DrawLogYAxis(int k, int pass, BOOL right);
  void DrawAxisTitles(BOOL noYTitles);
  // The steps of the axis titles.
  void MakeTitleFont(CFont* font, int h, int w, int escapement, int weight, int quality);
  void SetTitleColour(CDC* dc, int setting);
  void DrawFlatTitle(CDC* dc, CFont* font, int alignAfterSelect, int x, int y, const std::string& text, int h, int w,
                     bool below, int kind, int data1, int data2);
  void DrawTurnedTitle(CDC* dc, CFont* font, int x, int y, const std::string& text, int h, int length, bool upwards,
                       int kind, int data1, int data2);
  void DrawHorizontalYTitle(CDC* dc, int k, bool right, const std::string& text);
  void DrawTurnedYTitle(CDC* dc, int k, bool right, const std::string& text);
  int FlatXTitleFont(CFont* font, const std::string& text, int* h, int* w);
  void DrawXTitle(CDC* dc);
  void DrawTXTitle(CDC* dc);
  void DrawLimitBands();
  void FitTextToWidth(int* height, int* width, LPCSTR text, int maxLength, int* length);
  // The Graph and SGraph image until their chart types build their own: everything but the
  // data, which PlotSubsets draws per view axis (empty here; the chart types fill it in).
  BOOL ResetImage(int action, int cx, int cy) override;
  virtual void PlotSubsets(int k);
  // Drawn after the axes in front of the data (the axis annotations); empty here.
  virtual void DrawOverAxes();
  // Runs the axes of one pass (1 behind the data, 2 in front of it, 0 everything).
  void DrawAxes(int pass);
  // The left and right Y axes of every view axis, linear or logarithmic.
  void DrawYAxes(int pass);

  // Layout state besides the rooms: the caption slack on each side, the table's label column.
  int m_nLeftSlack = 0;
  int m_nRightSlack = 0;
  int m_nTopSlack = 0;
  int m_nBottomSlack = 0;
  int m_nTableLabelWidth = 0;

  // Helpers of the layout and the axes.
  int GraphedPointCount() const;
  int ViewAxisCount() const;
  int ViewAxisData(int k) const;
  int OverlapGroupOf(int v) const;
  TextExtentSpec LabelSpec(int height, int width, const char* text, int extraChars) const;
  // The least cell height of the data table's text on the device, in pixels.
  static constexpr int kMinTableTextPixels = 10;
  // Width of the thin grid pen: that of the thin data lines.
  static constexpr int kThinGridWidth = 1;
  CString WidestPointLabel();
  // The X-axis text of point p: its label, or its one-based number when the label is empty
  // (the pre-sizing of a large data set leaves every label it grows empty).
  std::string ShownPointLabel(int p) const;
  std::string NumberText(double value) const;
  std::string HistogramSample() const;
  void CountAllPrefixSuffixes();
  int ScaleLabelChars(double min, double max, int power, int drawLog, const char* prefixSuffix,
                      bool yScale, int* separatorCount);
  void ChoosePointLabelInterval();
  int CaptionWidth(const char* text);
  int VerticalCaptionExtent(const char* text);
  void PointLabelOverhang(int* right, int rooms, bool table);
  int YAxisOverlapOffset(int k, BOOL right);
  CDC* AxisDC();
  void MakeGridPen(CPen* pen);
  void PrepareAxisColours(CDC* dc, int pass, int colourSetting);
  static void Line(CDC* dc, int x1, int y1, int x2, int y2);
  void DrawBandSeparator(CDC* dc, int k, int pass);
  struct YAxisFrame;
  bool PrepareYAxis(int k, int pass, BOOL right, CDC* dc, YAxisFrame* frame);
  int YLabelTop(int k, int y, bool lastBand);
  // The steps both Y axes share, and those of the linear X axis.
  CDC* BeginYAxis(int k, int pass, BOOL right, YAxisFrame* frame);
  void DrawYMinorTick(CDC* dc, const YAxisFrame& frame, int pass, int y);
  void DrawYMajorTick(CDC* dc, const YAxisFrame& frame, int pass, int y);
  struct XLabelFrame;
  bool MakeXLabelFont(CDC* dc, BOOL top, CFont* font, int* separators);
  void DrawXTickLabel(CDC* dc, CFont& font, const XLabelFrame& frame, int x, double xf, double value100);
  std::string YTitleText(int k, bool right) const;
  void SetAxesInView();
  // The hot-spot lists at the start of a build of action over n graphed cells.
  void ResetHotSpotsForBuild(int action, long long n);
  // Per view axis, how many graphed subsets draw as normal and how many as comparisons.
  void CountViewAxisSubsets();
  // The legend samples of the view axes' methods: a point marker, a line sample or a box.
  void SetLegendSampleKinds();
  // The start of a type's build over n graphed cells after the page lists: hot-spot lists,
  // axes in view and the subsets of each view axis; its end closes the layers (TRUE).
  void PrepareTypeBuild(int action, long long n);
  BOOL FinishTypeBuild(int action);
  void SetViewMethodFlags();
  // The layout loop of a build: 1 laid out, -1 failed.
  int LayoutImage(int cx, int cy);
  // One pass of a layout loop once titles and methods have their rooms: the ranges resolved
  // and the layout computed (its answer when not 0); 0 to try again, from the smallest font
  // level on keeping the layout.
  int LayoutPass();
  // The start of a layout pass: the plot area inset by margin m (across by m scaled with the
  // pixel aspect) from a width by height image, then the font sizes and the titles' rooms.
  void StartLayoutPass(int m, int width, int height, int cx, int cy);
  // The build between BeginImage and EndImage.
  BOOL BuildImage(int action, int cx, int cy);
  // Ends a build however it leaves: the font level it began at back, the smallest-font layout
  // and the re-entry guard cleared.
  struct BuildRestore {
    BaseGrph& g;
    int level;
    ~BuildRestore() {
      g.m_nFontSizeInUse = level;
      g.m_bLayoutAtSmallestFont = 0;
      g.m_bBuildingImage = 0;
    }
  };
  // The frame of a chart type's own build: the re-entry guard, the forced reinitialization of
  // a changed object (reported with reinitText), the font level restored afterwards, and a
  // build cut short abandoned and answered FALSE.
  template <class Build>
  BOOL RunTypeBuild(UINT reinitText, Build&& build) {
    // A nested build would close the layers under the running one.
    if (m_bBuildingImage) return FALSE;
    m_bBuildingImage = 1;
    const BuildRestore restore{*this, m_nFontSizeInUse};
    if (m_bDirty && m_nAutoRefresh) {
      EngineDebug(reinitText);
      Reinitialize();
    }
    if (!ImageHasLayout()) return FALSE;
    try {
      return build();
    } catch (...) {
      // The recordings of a build cut short are dropped and the image released.
      AbandonImage();
      ReleaseImage();
      return FALSE;
    }
  }
  // Set once the smallest font level did not fit either: that layout is kept.
  int m_bLayoutAtSmallestFont = 0;

  // ==== Interaction: scrolling and paging, the partial image, mouse zoom, cursor, hot spots ====
  void ScrollSubsets(int position);
  void ScrollPoints(int position);
  void InvalidatePlotArea(BOOL withAxisMargins);
  void InvalidateTableArea();
  // A logical rectangle: to the host paint window as ZUWM_INVALIDATE, else scaled to client
  // pixels and invalidated without erasing.
  void InvalidateLogical(const CRect& r);
  // The client rectangle of the view window; FALSE when it is empty.
  BOOL ViewClientRect(RECT* rc) const;
  CRect LogicalToClient(const CRect& r, const RECT& client) const;
  int ResolveCursorCell();
  // A chart type's cursor step after MoveCursor: the cursor members take the new position,
  // the parent hears ZUWN_CURSORSTEPPED while m_bCursorStepping is set, and a position the
  // host set meanwhile is taken over when it lies inside the lists (else the step's stays).
  // pointByNumber: the point index is a point number (Graph), not a position in the
  // points-to-graph list.
  void TakeCursorStep(bool pointByNumber);
  void FormatDateTime(char* text, ZUDateTime* date);
  void ComputeGraphLocation(int x, int y);
  // The band of a zoom drag, drawn once with R2_NOT (drawing it twice removes it).
  void DrawRubberBand(HDC dc);
  // Up to 15 characters of a prompt number, with the locale decimal.
  std::string PromptNumber(double value);
  // Draws the run listed in m_pPointsToGraph of view axis k by a plotting method of the
  // partial-image table (comparison: the comparison pass, whose bar methods draw nothing).
  virtual void PlotPartialRun(int k, int method, BOOL comparison);
  // The zoom-scroll steps of a span and its free part: FALSE when the range cannot move.
  static BOOL ZoomScrollSteps(double span, double free, int* line, int* page);

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  // The position of value in a graphed list (subsets or points), 0 when it is not there.
  static int PositionIn(const NCUIntArray* list, int value);
  // The steps of a zoom by the mouse.
  struct ZoomCorners;
  zu::engine::ZoomBoxCorners ZoomBoxInLogicalUnits(const CRect& band, const RECT& client) const;
  int AxisBandAt(int y, int fallback) const;
  double ZoomViewEnd(double v, int log) const;
  void ReadZoomCorners(ZoomCorners* corners) const;
  void SetZoomRanges(const ZoomCorners& corners);
  void SetZoomAxes(const ZoomCorners& corners);
  void SetZoomOverlapAxes(const ZoomCorners& corners, float height);
  double ViewEndOf(int k, bool right, bool max) const;
  void SetZoomSlot(int t, int k, double lo, double hi, double rlo, double rhi);
  bool ZoomGraphPoints();
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  void SubsetScroll(UINT code, UINT position);
  void PointScroll(UINT code, UINT position);
  void ForwardScroll(UINT message, UINT code, int position);
  void DrawCursorShape(CDC* dc);
  void DrawPromptText(CDC* dc, const char* text);

 public:
};

inline long long BaseGrph::CellIndex(int subset, int point) const {
  return m_nDataOrder ? static_cast<long long>(subset) * m_nPoints + point
                      : static_cast<long long>(point) * m_nSubsets + subset;
}

inline double BaseGrph::YValueAt(long long cell) const {
  if (cell < 0 || cell > INT32_MAX) return 0.0;
  const int c = static_cast<int>(cell);
  return m_nDoubleYData ? m_daYData.GetAt(c) : static_cast<double>(m_faYData.GetAt(c));
}

inline double BaseGrph::XValueAt(long long cell) const {
  if (cell < 0 || cell > INT32_MAX) return 0.0;
  const int c = static_cast<int>(cell);
  return m_nDoubleXData ? m_daXData.GetAt(c) : static_cast<double>(m_faXData.GetAt(c));
}
