// SGraph3D (object type 312): one data set in a rotating perspective cube, drawn as a surface,
// as 3D bars, as host polygons or as a scatter. It derives from RBaseEnt directly and keeps
// its own members for the graph settings it shares by name with the graph engine.
#pragma once

#include "chartbase/RBaseEnt.h"
#include "containers/CPolygonArray.h"
#include "graph3d/AxisRanges.h"
#include "platform/gdi/facefill.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zu::graph3d {
struct ContourCorner;
}


class SGraph3D : public RBaseEnt {
  DECLARE_DYNCREATE(SGraph3D)
  DECLARE_MESSAGE_MAP()

 public:
  SGraph3D();
  ~SGraph3D() override;

  BOOL InitDefaults() override;
  void FindLongestValueText() override;
  void SerializeObject(CArchive& ar, BOOL partial) override;
  BOOL ExportText(BOOL toFile, LPCSTR fileName) override;

  // m_vLightDirection = (from - to) / |from - to|, the length taken as 1e-7 when it is 0.
  void SetLightDirection(const float from[3], const float to[3]);

  // ---- Interaction (SGraph3D_reinit.cpp) ----
  BOOL Reinitialize() override;
  BOOL ReinitializeCustoms() override;
  int ShowPopupMenu(int x, int y) override;
  BOOL OnPopupCommand(UINT id) override;
  void HitTestHotSpot(int x, int y) override;
  // Normalizes the angle, shows it on the rotation bar and turns the view to it.
  void SetRotation(float ax, float ay, float az, int angle);
  // Turns the records in place: about z, then x, then y, each step from the values before it.
  static void RotatePolygons(float ax, float ay, float az, double radians, CPolygonArray* polygons);
  void SetElevation(int elevation);
  void ApplyScrollRotation(int angle);
  // A turn or tilt by the person begins (or goes on): the view is rotating and customized.
  void StartViewChange();
  // The elevation parameters of an elevation e (-50..50), centring on the default desk.
  void ApplyElevationParameters(int e);
  // The increment of m_nRotationIncrement in degrees (any index outside 0..9 counts as 2).
  int RotationIncrementDegrees() const;
  // One animation step from the applied angle, wrapped once into 0..359.
  int NextAnimationAngle() const;
  // Whole-chart repaint: ZUWM_INVALIDATE with the 50..4950 rectangle, or InvalidateRect.
  void RepaintWholeChart();
  // Rebuilds the image (the chart's own ZUresetimage at window size).
  void RebuildImage();

  // ---- Scaling and projection (SGraph3D_project.cpp) ----
  BOOL ComputeAxisRanges();
  // The X, Y and Z spans of the finite cells (nulls left out where they end a bar or point);
  // bars span the point and subset numbers. An axis with no data reads 1e38..-1e38.
  void ScanDataSpans(zu::graph3d::Span spans[3]) const;
  void ScaleAxisData(int axis, float factor);
  BOOL ScaleAxesToCube();
  void ComputeAllTicks();
  void ComputeAxisTicks(int axis);
  void ProjectPoint(BOOL useY);
  // The screen point of a point in data units, mirrored on the inverted axes.
  POINT ProjectDataPoint(double X, double Y, double Z);
  void MoveTo3D(CDC* dc, float x, float y, float z);
  void LineTo3D(CDC* dc, float x, float y, float z);
  void ProjectToScreen(float x, float y, float z, float* sx, float* sy) const;
  // Screen points of a vertex already turned into view space: a surface face's, and the
  // bounding box's (its Y runs the other way).
  POINT ProjectFaceVertex(const float* v) const;
  POINT ProjectBoxVertex(const float* v) const;
  // Data access: the cell of (subset, point) by m_nDataOrder (-1 when it cannot be indexed),
  // and guarded reads of the three axes (0 beyond an array's end).
  long long CellIndex(long long s, long long p) const;
  double XValue(long long cell) const;
  double YValue(long long cell) const;
  double ZValue(long long cell) const;
  // Whether every value of the cell is finite.
  bool CellFinite(long long cell) const;

  // ---- Polygons (SGraph3D_polygons.cpp) ----
  void BuildPolygons(int kind);
  void SortPolygons(CPolygonArray* polygons, BOOL byHeight);
  void ShadePolygons(CPolygonArray* polygons);
  // The working copies drawn: the masters turned by the applied angle.
  void RefreshTurnedPolygons();
  // Brush colour of a shaded face.
  COLORREF ShadeColor(COLORREF base, int shade) const;
  // The shade level of a face of 3 or 4 vertices as the light and the eye give it, and its
  // depth key (mean z, or mean y by height; bars lean by the elevation).
  int FaceShade(const POLYGONDATA& r) const;
  float FaceDepth(const POLYGONDATA& r, BOOL byHeight) const;

  // The built mesh is kept as its grid of unturned corners, not as face records: a face is
  // made from the grid when it is drawn, so a frame needs a corner and a sort key per cell.
  struct SurfaceGrid {
    bool built = false;
    size_t rows = 0, cols = 0;  // subsets and points
    bool skirts = false;
    size_t faces = 0;           // faces counted, drawn or not (quads and skirts)
    COLORREF base = 0;
    std::vector<float> xyz;     // three a corner, row by row
    std::vector<bool> finite;   // whether every value of the corner's cell is finite
    std::vector<COLORREF> colours;  // a colour a quad, only when the host gave point colours
  };
  // Faces are named in build order: quad index x 8, plus 1..4 for the skirts that follow it.
  static constexpr uint32_t kFaceKinds = 8;
  size_t SurfaceFaceCount() const;
  // The face as built (unturned), or turned by the applied angle; false when it is not
  // drawn (a missing corner).
  bool SurfaceFace(uint32_t id, bool turned, POLYGONDATA* out) const;
  // The face made from the given corners (the grid's, or TurnedCorners()).
  bool MeshFace(const float* xyz, uint32_t id, POLYGONDATA* out) const;
  // The grid's corners turned by the applied angle: a face made from them is the built face
  // turned.
  std::vector<float> TurnedCorners() const;
  // The drawn faces in the painter's order (far to near): the depth's ordered bits in the
  // high word, the face id in the low word.
  std::vector<uint64_t> PainterOrder() const;
  // Sorts words whose low halves ascend in the order given (the face ids of the painter's
  // keys) into ascending order.
  static void SortByHighHalf(std::vector<uint64_t>& keys);
  // Calls f(id) for every drawn face in build order.
  template <class F>
  void ForEachSurfaceFace(F&& f) const;
  SurfaceGrid m_surfaceGrid;
  // cos and sin of the applied angle, for the faces made from the grid.
  mutable int m_nTurnCacheAngle = 0;
  mutable double m_dTurnCos = 1.0, m_dTurnSin = 0.0;

  // ---- Image (SGraph3D_image.cpp) ----
  BOOL ResetImage(int action, int cx, int cy) override;
  BOOL PartialResetImage(int firstPoint, int pointCount) override;
  void DrawScene();
  // The three axes with their annotations, then the graph annotations drawn behind the data.
  void DrawAxesAndBackAnnotations(bool graphAnnotations);
  void PaintPolygons(CPolygonArray* polygons, CDC* dc);
  // Whether the 2D contour (show mode 1..4) is drawn behind (front false) or in front of the
  // mesh at this elevation.
  static bool ContourDrawnWith(int show2DContour, int elevation, bool front);
  void DrawContourPass(bool front);
  // The pen the faces are drawn with by plotting method; 0 keeps the frame pen.
  HPEN CreateSurfacePen(int method, bool full, bool mono) const;
  // Whether a bitmap export takes the shaded mesh's faces in bulk (on by default); tests
  // compare the two ways.
  static void SetFaceBatching(bool on);
  // Shrinks and moves the projection, when the cube with the room its tick labels and
  // titles need does not fit the graph area, so that it does.
  void FitSceneToGraphArea();
  // The width of the widest tick label the axes can draw, logical units.
  int WidestTickLabelWidth();
  // The boxes of the axis texts drawn so far in this picture, in logical x units (y taken
  // over by the pixel aspect), so that a later text can tell whether it would collide.
  struct LabelBox {
    float c[4][2];
  };
  std::vector<LabelBox> m_placedLabels;
  // The box of a text of width w and height fh at (x, y) with top alignment, left or right,
  // turned by escapement (tenths of a degree).
  LabelBox TextBoxAt(int x, int y, bool right, int escapement, int fh, int w) const;
  // Whether the box lies inside the graph area and clear of every text placed so far; a
  // box that fits is placed.
  bool ClaimLabel(const LabelBox& box);
  // Places an axis title at (x, y) or moved out from the cube until it claims its box;
  // false when no place is free.
  bool PlaceTitle(int* x, int* y, int escapement, int w);
  // The width of a label in the label font of height fh and width fw as the picture shows it.
  int MeasureLabel(const std::string& text, int fh, int fw);
  CDC* ImageDC() const;
  void DrawRotationText(CDC* dc);
  // Whether this build draws full detail (no rotation in progress, or detail above 0).
  bool FullDetail() const;
  bool Rotating() const;

  // ---- Contours (SGraph3D_contour.cpp) ----
  // Level k = first + k x step in single precision; the same in the painter, map and legend.
  struct ContourLevels {
    bool valid = false;
    float first = 0.0f;
    float step = 0.0f;
    int count = 0;  // levels up to the bound, capped
    float Level(int k) const { return first + static_cast<float>(k) * step; }
  };
  // The levels from the first up to bound (m_dYDataMax for the painter's bands); none when
  // the step is not positive or not finite.
  ContourLevels ComputeContourLevels(double bound) const;
  void DrawContours(BOOL colours);
  // The screen point of a contour corner in data units (useY: through its height).
  POINT ProjectContourCorner(const zu::graph3d::ContourCorner& p, BOOL useY);
  COLORREF ContourColor(int k) const;
  static constexpr int kMaxContourLevels = 1000;
  // What the steps of one PaintPolygons call share.
  struct FacePainter {
    static constexpr size_t kBatch = 4096;
    struct Brush {
      COLORREF asked = 0;
      HBRUSH handle = 0;
      COLORREF colour = 0;  // the colour the brush fills with
    };
    CDC* dc = nullptr;
    int method = 0;
    bool full = true;
    COLORREF pixelColour = 0;
    ContourLevels bands, fallbackLevels;
    double cos = 1.0, sin = 0.0;  // of the angle that turns faces back to data units
    // The brush selected last (by colour), as the cache gave it.
    bool haveBrush = false;
    COLORREF lastColour = 0;
    Brush brush;
    // Faces in bulk: filled through FillFaces with the brushes' colours, the brushes met so far.
    bool batch = false;
    std::vector<Brush> brushes;
    std::vector<zu::gdi::FaceFill> faces;
  };
  void SelectFaceBrush(FacePainter& f, COLORREF c);
  void DrawFace(FacePainter& f, const POLYGONDATA& r);
  void FlushFaces(FacePainter& f);
  // The contour-colour bands over one face; true when a band crossed it (then it is painted).
  bool PaintContourBands(FacePainter& f, const POLYGONDATA& r);
  void PaintFace(FacePainter& f, const POLYGONDATA& r);
  // Every face in the painter's order (the mesh's from its grid).
  void PaintFaces(FacePainter& f, CPolygonArray* polygons);
  // The box's nearest face, and the floor or top when seen from its side.
  void OutlineFrontOfBox(CDC* dc, CPolygonArray* cube);

  // ---- Data plotting and legend (SGraph3D_plot.cpp) ----
  void PlotData(int method);
  // What the steps of one PlotData call share.
  struct DataPlot {
    CDC* dc = nullptr;
    int method = 0;
    bool perCell = false;  // the host gave point colours
    int pointCount = 0;
    double fx = 1.0, fz = 1.0;  // axis inversion of the floor points
    SIZE label{0, 0};   // the data label font's width and height
    SIZE symbol{0, 0};  // a symbol's half width and height
    SIZE mark{0, 0};    // a marker's (and hot spot's) half width and height
    int spacing = 0;    // least distance between line symbols
    HPEN markPen = 0;
    bool markPass = false;
    std::vector<COLORREF> table;  // SubsetColourTable
    // The last data hot spot taken, which the next may not overlap.
    bool haveSpot = false;
    RECT lastSpot{0, 0, 0, 0};
  };
  // A subset's colour, brush and line pen, its line type and point type while it is plotted.
  struct SubsetPens {
    COLORREF colour = 0;
    HBRUSH brush = 0;
    HPEN pen = 0;
    int lineType = 0, code = 0;
  };
  // The colour of each subset (and one more, for floor areas) as this viewing style shows it.
  std::vector<COLORREF> SubsetColourTable(bool mono);
  // The half width and height of a data symbol.
  SIZE DataSymbolSize() const;
  // The screen point of a cell; false when a value is missing.
  bool ProjectCell(long long cell, POINT* out);
  POINT FloorBelowCell(const DataPlot& d, long long cell);
  void AddDataHotSpot(DataPlot& d, int s, int p, POINT pt);
  std::string DataLabelText(long long cell, int p);
  void DrawDataLabel(const DataPlot& d, long long cell, int p, POINT pt);
  HFONT SelectDataLabelFont(const DataPlot& d, HGDIOBJ* old);
  int PointLineWidth(int lineType) const;
  // One subset (s from 1) in one pass: 0 lines or markers, 1 marks, 2 labels.
  void PlotSubset(DataPlot& d, int pass, int s, POINT& lastSymbol);
  void PlotSubsetLine(DataPlot& d, const SubsetPens& sp, int pass, int s, POINT& lastSymbol);
  void PlotSubsetMarkers(DataPlot& d, const SubsetPens& sp, int pass, int s);
  void GetMarkerSize(int* w, int* h, float factor);
  void DrawMarker(int code, CDC* dc, int x, int y, int w, int h, COLORREF colour);
  void CreateLinePen(HPEN* outPen, COLORREF colour, int lineType);
  void LayoutLegend();
  void DrawLegend();
  void DrawLegendEntry(CDC* dc, int x, int y, int entry, char letter);
  // The label text of a legend entry (band, subset or 10000 + annotation), cut to 127.
  std::string LegendEntryText(int entry) const;
  // Label-font helpers of the axes.
  HFONT CreateLabelFont(int escapement) const;
  int LabelTextWidth(const char* text, int extraX);
  // A tick label or annotation text of the X (axis 0) or Z (2) axis at position c along it,
  // turned along the projected cross line; fh, fw are the text extents.
  void DrawCrossLabel(CDC* dc, int axis, double c, const std::string& text, int fh, int fw, bool annotation);
  // The two back walls the Y ticks stand on: x = xA and z = zB by the applied rotation.
  float WallAX() const;
  float WallBZ() const;

  // ---- Axes (SGraph3D_axes.cpp) ----
  void DrawXAxis();
  // The escapement (whole tenths of a degree) of a title along the screen edge p1 -> p2 seen
  // with pixel aspect k, turned by turn, half a turn more from the far side.
  static double TitleEscapement(float p1x, float p1y, float p2x, float p2y, float k, double turn, bool farSide);
  // The tick label of the n-th tick (value in hundredths) of the X (axis 0) or Z (2) axis at
  // position c along it; the widest label so far grows to it.
  void DrawFloorTickLabel(CDC* dc, int axis, int n, double value, double c, int fh, int fw);
  // The title of the X or Z floor axis at escapement E (tenths of a degree), moved out from
  // the axis's projected point (axf, ayf) past the widest tick label; a clamped title stays
  // clear of the axis's projected ends e1 and e2. plain is the title without its power.
  void DrawFloorAxisTitle(CDC* dc, const std::string& title, const std::string& plain, double E, bool clamped,
                          float axf, float ayf, float e1, float e2);
  void DrawYAxis();
  void DrawZAxis();
  void DrawXAxisAnnotations();
  void DrawYAxisAnnotations();
  void DrawZAxisAnnotations();
  void DrawGraphAnnotations();

  // Master buffers hold the unturned records (built, or the host's); the turned copies are
  // what the painter and the axes draw and sort.
  CPolygonArray* m_pTurnedSurface = nullptr;
  CPolygonArray* m_pTurnedCube = nullptr;
  NCUIntArray* m_pRedrawPoints = nullptr;
  int m_bPlottingComparison = 0;
  int m_nLegendSymbol = 0;
  int m_nComparisonLegendSymbol = 0;
  int m_nWidestAxisLabel = 0;
  // Legend layout working fields.
  int m_nLegendGraphWidth = 0;
  int m_nLegendRow1Count = 0;
  int m_nLegendRow2Count = 0;
  int m_nLegendCol1Count = 0;
  int m_nLegendCol2Count = 0;
  int m_nLegendBandHeight = 0;
  int m_nLegendBandWidth = 0;
  int m_nLegendEntryWidth = 0;
  int m_nLegendKind = 0;  // 0 no subset entries, 1 contour bands, 2 scatter subsets
  std::vector<std::string> m_saContourBandTexts;
  NCUIntArray m_naLegendEntries;
  // Window handlers.
  afx_msg void OnLButtonDblClk3D(UINT flags, CPoint point);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  // The scroll steps behind the handlers; position is sign-extended from its 16 bits.
  void HandleHScroll(UINT code, int position);
  void HandleVScroll(UINT code, int position);
  // A scroll of the elevation bar (or of the rotation bar): step, show, turn and tell the parent.
  void HandleViewScroll(bool elevation, UINT code, int position);

  // Projection input (data units) and output (logical units).
  double m_dProjectX = 0.0;
  double m_dProjectZ = 0.0;
  double m_dProjectY = 0.0;
  int m_nProjectedX = 0;
  int m_nProjectedY = 0;
  int m_nPartialImageWork = 0;

  int m_nShowRotationValues = 1;
  float m_fClampLow = -10000.0f;
  float m_fClampHigh = 15000.0f;
  int m_nPlotFromZero = 0;
  int m_nAutoScalePadding = 5;
  int m_nPlotLineOption = 8;
  CLabelArray m_szaDataPointLabels;
  int m_nComparisonSubsets = 0;
  NCUIntArray m_naComparisonSubsetList;
  int m_nComparisonPlottingMethod = 0;
  int m_nCustomComparisonPlottingMethod = 0;
  int m_nComparisonPlottingMethodInUse = 0;
  int m_nAppendToEnd = 1;
  int m_nAllowLine = 1;
  int m_nAllowPoint = 1;
  int m_nAllowPointsPlusLine = 1;
  int m_nAllowWireframe = 1;
  int m_nAllowSolidSurface = 1;
  int m_nAllowSurfaceShading = 1;
  int m_nAllowSurfaceContour = 1;
  int m_nAllowPixels = 1;
  int m_nGraphAnnotations3D = 0;
  NCDoubleArray m_daGraphAnnotationZ;

  // Axis annotations.
  int m_nShowZAxisAnnotations = 0;
  NCDoubleArray m_daZAxisAnnotation;
  NCUIntArray m_naZAxisAnnotationType;
  CColorArray m_craZAxisAnnotationColor;
  CLabelArray m_szaZAxisAnnotationText;
  int m_nShowXAxisAnnotations = 0;
  NCDoubleArray m_daXAxisAnnotation;
  NCUIntArray m_naXAxisAnnotationType;
  CColorArray m_craXAxisAnnotationColor;
  CLabelArray m_szaXAxisAnnotationText;
  int m_nAxisAnnotationTextSize = 100;
  int m_nShowYAxisAnnotations = 0;
  NCDoubleArray m_daYAxisAnnotation;
  NCUIntArray m_naYAxisAnnotationType;
  CColorArray m_craYAxisAnnotationColor;
  CLabelArray m_szaYAxisAnnotationText;

  int m_nPointSize = 0;
  CColorArray m_craPointColors;
  int m_nRebuildEachImage = 0;
  int m_nShadingStyle = 1;  // 0 white, 1 colour
  int m_nShowContourLegend = 1;
  int m_nDataPointSize = 1;
  int m_nLegendStyle = 0;
  float m_fLegendFontSizeFactor = 0.8f;
  int m_nAllow2DContour = 1;
  int m_nShow2DContour = 0;
  int m_nXAxisWholeNumbers = 0;
  double m_dContourStepInUse = 1.0;
  double m_dContourInterval = 0.0;
  double m_dContourManualMin = 1.0;
  double m_dContourManualMax = 100.0;
  double m_dContourFactor = 0.0;  // an integer setting held as a double
  int m_nXWallColor = 1;
  int m_nYWallColor = 1;
  int m_nSkirts = 0;
  int m_nPolygonMode = 0;  // 0, 1 surface; 2 bars; 3 host polygons; 4 scatter
  int m_nBuiltPolygonMode = -1;
  int m_nAnimationInterval = 200;
  int m_nShowBoundingBox = 0;
  int m_nRotationDetail = 0;
  int m_nUnused4009 = 0;
  int m_nAnimation = 0;
  int m_nElevation = 0;
  int m_nElevationScrollBar = 1;
  float m_fEyeHeightRange = 55.0f;
  float m_fCentreShift = 4000.0f;
  float m_fScaleYDrop = -700.0f;
  float m_fEyeHeight = 0.0f;
  int m_nRotationScrollBar = 1;
  int m_bRotating = 0;
  HMENU m_hShadingMenu = 0;
  HMENU m_hGridMenu = 0;
  HMENU m_hContourMenu = 0;
  HMENU m_hIncrementMenu = 0;
  HMENU m_hDetailMenu = 0;
  HMENU m_hBoundingBoxMenu = 0;
  int m_nRotationIncrement = 2;
  int m_nAllowAnimation = 1;
  int m_nRotationAngle = 0;
  int m_nAppliedRotation = 0;
  int m_nGridStyle = 0;

  // Axes: X, Y (height) and Z (depth).
  int m_nXAxisInvert = 0;
  int m_nXAxisTickLabels = 0;
  int m_nXAxisGrid = 0;
  int m_nXAxisColor = 1;
  int m_nYAxisInvert = 0;
  int m_nYAxisTickLabels = 0;
  int m_nYAxisGrid = 0;
  int m_nYAxisColor = 1;
  int m_nZAxisInvert = 0;
  int m_nZAxisTickLabels = 0;
  int m_nZAxisGrid = 0;
  int m_nZAxisColor = 1;
  double m_dRotationDegrees = 0.0;
  double m_dRotationRadians = 0.0;
  int m_nAutoScaleData = 1;
  int m_nDoubleXData = 0;
  int m_nDoubleYData = 0;
  int m_nDoubleZData = 0;
  NCDoubleArray m_daXData;
  NCDoubleArray m_daYData;
  NCDoubleArray m_daZData;
  double m_dNullDataValue = 0.0;
  double m_dNullDataValueX = 0.0;
  double m_dNullDataValueZ = 0.0;
  CTrimString m_szXAxisLabel;
  CTrimString m_szYAxisLabel;
  CTrimString m_szZAxisLabel;
  int m_nXAxisPresetPower = 0;
  int m_nYAxisPresetPower = 0;
  int m_nZAxisPresetPower = 0;
  int m_nXAxisScalePower = 0;
  int m_nYAxisScalePower = 0;
  int m_nZAxisScalePower = 0;

  // Working ranges: after padding and manual limits, before them, and mapped onto the cube.
  double m_dXAxisMin = 0.0, m_dXAxisMax = 10.0;
  double m_dYAxisMin = 0.0, m_dYAxisMax = 10.0;
  double m_dZAxisMin = 0.0, m_dZAxisMax = 10.0;
  double m_dXDataMin = 0.0, m_dXDataMax = 10.0;
  double m_dYDataMin = 0.0, m_dYDataMax = 10.0;
  double m_dZDataMin = 0.0, m_dZDataMax = 10.0;
  double m_dXCubeMin = 0.0, m_dXCubeMax = 10.0;
  double m_dYCubeMin = 0.0, m_dYCubeMax = 10.0;
  double m_dZCubeMin = 0.0, m_dZCubeMax = 10.0;

  int m_nXAxisRangeControl = 0;
  double m_dXAxisManualMin = 0.0;
  double m_dXAxisManualMax = 10.0;
  int m_nYAxisRangeControl = 0;
  double m_dYAxisManualMin = 0.0;
  double m_dYAxisManualMax = 10.0;
  int m_nZAxisRangeControl = 0;
  double m_dZAxisManualMin = 0.0;
  double m_dZAxisManualMax = 10.0;
  double m_dXExtent = 1.0, m_dYExtent = 1.0, m_dZExtent = 1.0;
  double m_dXMajorStep = 1.0, m_dYMajorStep = 1.0, m_dZMajorStep = 1.0;
  double m_dXMinorStep = 1.0, m_dYMinorStep = 1.0, m_dZMinorStep = 1.0;
  double m_dXCubeFactor = 1.0, m_dYCubeFactor = 1.0, m_dZCubeFactor = 1.0;
  char m_szXLabelFormat[16] = {};
  char m_szYLabelFormat[16] = {};
  char m_szZLabelFormat[16] = {};
  int m_nXLabelPrecision = 0;
  int m_nYLabelPrecision = 0;
  int m_nZLabelPrecision = 0;
  int m_nXAxisManualTicks = 0;
  double m_dXAxisMinorTick = 1.0;
  double m_dXAxisMajorTick = 1.0;
  int m_nYAxisManualTicks = 0;
  double m_dYAxisMinorTick = 1.0;
  double m_dYAxisMajorTick = 1.0;
  int m_nZAxisManualTicks = 0;
  double m_dZAxisMinorTick = 1.0;
  double m_dZAxisMajorTick = 1.0;

  int m_nAllowDataLabels = 0;
  int m_nIncludeDataLabels = 0;
  int m_nCustomIncludeDataLabels = 0;
  int m_nIncludeDataLabelsInUse = 0;
  int m_nPlottingMethod = 0;
  int m_nCustomPlottingMethod = 0;
  int m_nPlottingMethodInUse = 0;
  int m_nGridLines = 0;  // 0 both, 1 Y, 2 X, 3 none
  int m_nCustomGridLines = 0;
  int m_nGridLinesInUse = 0;
  int m_bTimerRunning = 0;
  int m_nAllowPlotCustomization = 1;
  HMENU m_hPlotMethodMenu = 0;

  // Polygon buffers (owned): the surface, bars or host polygons, and the six cube faces.
  CPolygonArray* m_pSurfacePolygons = nullptr;
  CPolygonArray* m_pCubePolygons = nullptr;

  // Shading and projection.
  float m_vViewPoint[3] = {0.0f, 0.0f, 0.0f};
  float m_vLightDirection[3] = {0.0f, 0.0f, 0.0f};
  float m_fDiffuse = 1.0f;
  float m_fAmbient = 1.0f;
  float m_fViewingDistance = -25.0f;
  float m_fProjScaleX = 2500.0f;
  float m_fProjScaleY = 2500.0f;
  float m_fCentreX = 2500.0f;
  float m_fCentreY = 2500.0f;
};

template <class F>
void SGraph3D::ForEachSurfaceFace(F&& f) const {
  const SurfaceGrid& g = m_surfaceGrid;
  if (!g.built || g.rows < 2 || g.cols < 2) return;
  const size_t S = g.rows, P = g.cols;
  for (size_t s = 0; s + 1 < S; ++s) {
    for (size_t p = 0; p + 1 < P; ++p) {
      const size_t a = s * P + p, b = a + P;
      if (!g.finite[a] || !g.finite[b] || !g.finite[b + 1] || !g.finite[a + 1]) continue;
      const uint32_t id = static_cast<uint32_t>(s * (P - 1) + p) * kFaceKinds;
      f(id);
      if (!g.skirts) continue;
      if (s == 0) f(id + 1);
      if (s == S - 2) f(id + 2);
      if (p == 0) f(id + 3);
      if (p == P - 2) f(id + 4);
    }
  }
}
