// RBaseEnt: the window object every chart type derives from. It owns the settings that all
// chart types share, the state of the built image and of the window, and declares the
// virtual operations through which the exported functions, the window handlers and the
// dialogs drive a chart.
//
// Members are public: the property accessors, the persistence and the dialogs read and write
// them by name. Customizable settings come as triples: host value, end user's copy (Custom)
// and value in effect (InUse), which ReinitializeCustoms resolves.
#pragma once

#include <zodorodu.h>
#include <zodorodu_types.h>

#include <cstdint>

#include "chartbase/chartdefs.h"
#include "containers/CColorArray.h"
#include "containers/CHotSpotArray.h"
#include "containers/CLabelArray.h"
#include "containers/CRectArray.h"
#include "containers/CTrimString.h"
#include "containers/NCDoubleArray.h"
#include "containers/NCFloatArray.h"
#include "containers/NCUIntArray.h"
#include "platform/afx/afx.h"

class CMetaFileDC;
class CDC;
struct TextExportOptions;

// The point-information popup menu: one owner-drawn item whose item data points to the text
// to show.
class CPointInfoMenu : public CMenu {
 public:
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
};

// Object type codes.
inline constexpr int kObjectGraph = 300;
inline constexpr int kObjectPieChart = 302;
inline constexpr int kObjectSGraph = 304;
inline constexpr int kObjectPGraph = 308;
inline constexpr int kObjectSGraph3D = 312;

// Reset actions of ResetImage.
inline constexpr int kResetTotal = 0;
inline constexpr int kResetSubsets = 1;
inline constexpr int kResetPoints = 2;
inline constexpr int kResetExport = 9;

class RBaseEnt : public CWnd {
  DECLARE_DYNCREATE(RBaseEnt)

 public:
  RBaseEnt();
  ~RBaseEnt() override;

  // The virtual operations, in the order of their slots.
  virtual void DrawCursor(HDC dc, int mode);
  virtual void HitTestHotSpot(int x, int y);
  virtual BOOL ResetImage(int action, int cx, int cy);
  virtual BOOL PartialResetImage(int firstPoint, int pointCount);
  virtual int ShowPopupMenu(int x, int y);
  virtual BOOL OnPopupCommand(UINT id);
  virtual int LaunchCustomize();
  virtual void FindLongestValueText();
  virtual BOOL InitDefaults();
  virtual BOOL Reinitialize();
  // RBaseEnt::Reinitialize for a type's own: a failure or an exception leaves the object
  // without a layout and answers FALSE.
  BOOL ReinitializeBase();
  virtual BOOL ReinitializeCustoms();
  virtual void SerializeObject(CArchive& ar, BOOL partial);
  // The twelve customization-page switches, a run every type's stream part carries.
  void SerializePageSwitches(CArchive& ar);
  // Runs several types' stream parts carry: the memory-bitmap switch with the cursor and its
  // three handles, and the host-values, help switch and help file.
  void SerializeCursorRun(CArchive& ar);
  void SerializeHelpRun(CArchive& ar);
  virtual BOOL ExportText(BOOL toFile, LPCSTR fileName);
  virtual BOOL GetPromptText(CPoint* point, char* text);
  virtual void MoveCursor(int action);

  // ---- Text export (RBaseEnt_text.cpp) ----
  // Runs the text-export dialog on the record; on IDOK fills the row and column lists.
  int RunTextExportDialog(TextExportOptions* options);
  // Opens the text pool; FALSE (nothing held) when a block cannot be had.
  BOOL OpenExportTextPool();
  // Appends one cell text; throws the memory exception when the pool cannot grow.
  int AppendExportText(LPCSTR text);
  // Text number index of the pool (append order): its length, or -1 when there is none.
  int GetExportTextLength(int index) const;
  // Copies text number index into out, cut to outSize - 1 bytes and always terminated
  // (empty when there is none); answers out.
  char* GetExportText(int index, char* out, int outSize) const;
  // Joins the pool's texts and writes them to the file or the clipboard when *status is 1,
  // then releases the pool and the record's lists in every case.
  void WriteExportText(BOOL toFile, LPCSTR fileName, int* status, TextExportOptions* options);
  // Releases the pool (also done by WriteExportText).
  void ReleaseExportTextPool();

  // ---- Printing (RBaseEnt_print.cpp) ----
  // The print dialog and job: 1 when the job went through, 0 when refused or cancelled.
  int LaunchPrintDialog(int cx, int cy, BOOL fullPage);
  // Entries of the random subsets-to-graph list in effect while subsets page (graphs only).
  virtual int RandomSubsetCount() const { return 0; }

  // ---- Object identity and general state ----
  int16_t m_nObjectType = 0;
  int m_bDirty = 0;
  int m_bImageStale = 0;
  // The screen image of a windowless object or of one in a hidden window (and the layout and
  // hot spots that come with it) is rebuilt after an export when the object or its window is
  // next reached, not at once: an export followed only by destruction never draws it.
  int m_bScreenImagePending = 0;
  // How many host calls have reached the object (each find of its handle), and their count
  // when a host's ZUresetimage last built a windowless object's screen image whole, at
  // m_nReuseWidth × m_nReuseHeight. A bitmap copy of that size that is the very next call
  // plays the screen image: the same pixels as an export build, drawn once.
  uint64_t m_nHostReach = 0;
  uint64_t m_nReuseReach = 0;
  int m_nReuseWidth = 0, m_nReuseHeight = 0;
  void KeepScreenImageForReuse();
  bool ScreenImageReusable(int cx, int cy) const;
  int m_bNeedLayout = 0;
  int m_bReinitialized = 1;
  int m_nImageChanged = 0;
  int m_nPainting = 0;
  int m_nDialogActive = 0;
  int m_bPrinting = 0;  // set while a print job of the chart runs
  int m_nCustomized = 0;
  int m_nCustomSettingsSaved = 0;
  int m_nAutoRefresh = 1;
  HWND m_hNotifyWnd = 0;
  int m_nReservedWord = 0;
  DWORD m_dwStreamVersion = 0;

  // ---- Counts, data and labels ----
  int m_nSubsets = 1;
  int m_nPoints = 4;
  int m_nDataOrder = 1;
  NCFloatArray m_faXData;
  NCFloatArray m_faYData;
  NCFloatArray m_faZData;
  CLabelArray m_szaSubsetLabels;
  CLabelArray m_szaPointLabels;
  NCUIntArray m_naSubsetIndex;
  NCUIntArray m_naPointIndex;
  NCUIntArray m_naSubsetPointTypes;
  NCUIntArray m_naSubsetLineTypes;
  CTrimString m_szMainTitle;
  CTrimString m_szSubTitle;
  CLabelArray m_szaMultiSubTitles;
  CLabelArray m_szaMultiBottomTitles;
  CTrimString m_szTableWidthText;
  CTrimString m_szTableWidthValue;

  // Common annotations.
  CLabelArray m_szaGraphAnnotationText;
  NCDoubleArray m_daGraphAnnotationX;
  NCDoubleArray m_daGraphAnnotationY;
  NCUIntArray m_naGraphAnnotationType;
  CColorArray m_craGraphAnnotationColor;
  NCUIntArray m_naGraphAnnotationHotSpot;
  CLabelArray m_szaLegendAnnotationText;
  NCUIntArray m_naLegendAnnotationType;
  CColorArray m_craLegendAnnotationColor;
  NCUIntArray m_naSubsetsToLegend;
  int m_nShowGraphAnnotations = 0;
  int m_nGraphAnnotationTextSize = 50;
  int m_nGraphAnnotationHotSpots = 0;
  int m_nAnnotationsInFront = 1;
  int m_nLineAnnotationStackLimit = 20;
  int m_nAllowAnnotationControl = 0;

  // ---- Customizable settings: host value, end user's copy, in effect ----
  int m_nViewingStyle = 0;
  int m_nCustomViewingStyle = 0;
  int m_nViewingStyleInUse = 0;
  int m_nFontSize = 1;
  int m_nCustomFontSize = 1;
  int m_nFontSizeInUse = 0;
  int m_nPrecision = 3;
  int m_nCustomPrecision = 3;
  int m_nPrecisionInUse = 0;
  int m_nDataShadows = 1;
  int m_nCustomDataShadows = 1;
  int m_nDataShadowsInUse = 0;
  int m_nScrollingSubsets = 0;
  int m_nCustomScrollingSubsets = 0;
  int m_nScrollingSubsetsInUse = 0;

  CTrimString m_szMainTitleFont;
  int m_nMainTitleBold = 0;
  int m_nMainTitleItalic = 0;
  int m_nMainTitleUnderline = 0;
  CTrimString m_szCustomMainTitleFont;
  int m_nCustomMainTitleBold = 0;
  int m_nCustomMainTitleItalic = 0;
  int m_nCustomMainTitleUnderline = 0;
  CTrimString m_szMainTitleFontInUse;
  int m_nMainTitleBoldInUse = 0;
  int m_nMainTitleItalicInUse = 0;
  int m_nMainTitleUnderlineInUse = 0;

  CTrimString m_szSubTitleFont;
  int m_nSubTitleBold = 0;
  int m_nSubTitleItalic = 0;
  int m_nSubTitleUnderline = 0;
  CTrimString m_szCustomSubTitleFont;
  int m_nCustomSubTitleBold = 0;
  int m_nCustomSubTitleItalic = 0;
  int m_nCustomSubTitleUnderline = 0;
  CTrimString m_szSubTitleFontInUse;
  int m_nSubTitleBoldInUse = 0;
  int m_nSubTitleItalicInUse = 0;
  int m_nSubTitleUnderlineInUse = 0;

  CTrimString m_szLabelFont;
  int m_nLabelBold = 0;
  int m_nLabelItalic = 0;
  int m_nLabelUnderline = 0;
  CTrimString m_szCustomLabelFont;
  int m_nCustomLabelBold = 0;
  int m_nCustomLabelItalic = 0;
  int m_nCustomLabelUnderline = 0;
  CTrimString m_szLabelFontInUse;
  int m_nLabelBoldInUse = 0;
  int m_nLabelItalicInUse = 0;
  int m_nLabelUnderlineInUse = 0;

  CTrimString m_szTableFont;
  CTrimString m_szCustomTableFont;
  CTrimString m_szTableFontInUse;

  // Colour sets, each in the order desk back, desk fore, shadow, graph fore, graph back,
  // table fore, table back.
  COLORREF m_crMonoDeskBackColor = 0xFFFFFF;
  COLORREF m_crMonoDeskForeColor = 0x000000;
  COLORREF m_crMonoShadowColor = 0x808080;
  COLORREF m_crMonoGraphForeColor = 0x000000;
  COLORREF m_crMonoGraphBackColor = 0xFFFFFF;
  COLORREF m_crMonoTableForeColor = 0x000000;
  COLORREF m_crMonoTableBackColor = 0xFFFFFF;
  COLORREF m_crDeskBackColor = 0xFFFFFF;
  COLORREF m_crDeskForeColor = 0x000000;
  COLORREF m_crShadowColor = 0x808080;
  COLORREF m_crGraphForeColor = 0x000000;
  COLORREF m_crGraphBackColor = 0xFFFFFF;
  COLORREF m_crTableForeColor = 0x000000;
  COLORREF m_crTableBackColor = 0xFFFFFF;
  COLORREF m_crCustomMonoDeskBackColor = 0xFFFFFF;
  COLORREF m_crCustomMonoDeskForeColor = 0x000000;
  COLORREF m_crCustomMonoShadowColor = 0x808080;
  COLORREF m_crCustomMonoGraphForeColor = 0x000000;
  COLORREF m_crCustomMonoGraphBackColor = 0xFFFFFF;
  COLORREF m_crCustomMonoTableForeColor = 0x000000;
  COLORREF m_crCustomMonoTableBackColor = 0xFFFFFF;
  COLORREF m_crCustomDeskBackColor = 0xFFFFFF;
  COLORREF m_crCustomDeskForeColor = 0x000000;
  COLORREF m_crCustomShadowColor = 0x808080;
  COLORREF m_crCustomGraphForeColor = 0x000000;
  COLORREF m_crCustomGraphBackColor = 0xFFFFFF;
  COLORREF m_crCustomTableForeColor = 0x000000;
  COLORREF m_crCustomTableBackColor = 0xFFFFFF;
  COLORREF m_crMonoColorsInUse[7] = {};
  COLORREF m_crColorsInUse[7] = {};

  int m_nMarkDataPoints = 0;
  int m_nCustomMarkDataPoints = 0;
  int m_nMarkDataPointsInUse = 0;
  int m_nShowAnnotations = 0;
  int m_nCustomShowAnnotations = 0;
  int m_nShowAnnotationsInUse = 0;
  int m_nReservedSetting = 0;
  int m_nCustomReservedSetting = 0;
  int m_nAnnotationStyleInUse = 0;

  int m_nUseCustomSettings = 0;
  int m_nCustomizeHostValues = 0;

  // Colours in effect, derived from the set the viewing style in effect selects.
  COLORREF m_crDeskBackColorInUse = 0;
  COLORREF m_crDeskForeColorInUse = 0;
  COLORREF m_crShadowColorInUse = 0;
  COLORREF m_crGraphForeColorInUse = 0;
  COLORREF m_crGraphBackColorInUse = 0;
  COLORREF m_crTableForeColorInUse = 0;
  COLORREF m_crTableBackColorInUse = 0;

  // Font weights in effect (800 bold, 400 otherwise) and the value format.
  int m_nMainTitleWeight = 0;
  int m_nSubTitleWeight = 0;
  int m_nLabelWeight = 0;
  CTrimString m_szNumberFormat;
  int m_nMonoWithSymbols = 0;

  // ---- Palettes and subset colours ----
  CColorArray m_craSubsetColors;
  CColorArray m_craSubsetShades;
  int m_nColorCycle = 0;
  COLORREF m_crColorPagePalette[16] = {};
  COLORREF m_crStylePagePalette[16] = {};

  // ---- Hot spots ----
  CHotSpotArray m_aSubsetHotSpots;  // kind 1: subset labels
  CHotSpotArray m_aPointHotSpots;   // kind 2: point labels
  CHotSpotArray m_aDataHotSpots;    // kinds 3 to 10: plot area, table, data points, annotations
  CHotSpotArray m_aGraphHotSpots;   // kinds 11 to 16: titles and axis titles
  CHotSpotArray m_aTableHotSpots;   // kinds 17 and 18: axes
  HOTSPOTDATA m_hsLast = {};
  int m_nHotSpotType = 0;
  int m_nHotSpotSubset = 0;
  int m_nHotSpotPoint = 0;
  int m_nSubsetHotSpots = 0;
  int m_nPointHotSpots = 0;
  int m_nDataHotSpots = 0;
  int m_nGraphHotSpot = 0;
  int m_nTableHotSpots = 0;
  int m_nMainTitleHotSpot = 0;
  int m_nSubTitleHotSpot = 0;
  int m_nPointInfoOnDblClk = 0;

  // ---- User interaction and window state ----
  int m_nUserInteraction = 1;
  int m_nAllowCustomization = 1;
  int m_nAllowMaximize = 1;
  int m_nAllowPopupMenu = 1;
  int m_nAllowExport = 1;
  int m_nAllowJpegExport = 0;
  int m_nAllowTable = 1;
  int m_nClearKeyToParent = 0;
  int m_nNoHelp = 0;
  int m_nShowGeneralPage = 1;
  int m_nShowPlotPage = 1;
  int m_nShowSubsetsPage = 1;
  int m_nShowPointsPage = 1;
  int m_nShowFontPage = 1;
  int m_nShowColorPage = 1;
  int m_nShowPieGeneralPage = 1;
  int m_nShowSlicesPage = 1;
  int m_nShow3DGeneralPage = 1;
  int m_nShow3DMorePage = 1;
  int m_nShowStylePage = 1;
  int m_nShowAxisPage = 1;
  int m_nMaxPrecision = 3;

  // Cursors: the setting, the host's handles (0 = built-in) and the built-in ones.
  int m_nCursor = 1;
  HCURSOR m_hZoomCursor = 0;
  HCURSOR m_hHotSpotCursor = 0;
  HCURSOR m_hNoZoomCursor = 0;
  HCURSOR m_hDefZoomCursor = 0;
  HCURSOR m_hDefNoZoomCursor = 0;
  HCURSOR m_hDefHotSpotCursor = 0;

  int m_bHasFocus = 0;
  int m_nFocusRect = 1;
  CPoint m_ptLastMouseMove;
  KEYDATA m_kdLastKey = {};
  int m_nMouseState = 0;
  int m_bRubberBand = 0;
  CRect m_rectRubberBand;
  int m_bMouseCaptured = 0;
  int m_nZoomMinDrag = 0;
  int m_nZoomMinDrag2 = 0;

  // Data cursor.
  int m_nCursorMode = 0;
  int m_nCursorSubset = 0;
  int m_nCursorPoint = 0;
  int m_nCursorSubset2 = 0;  // position in the graphed-subset list
  int m_nCursorPoint2 = 0;
  int m_nCursorPromptStyle = 2;
  int m_nCursorPromptTracking = 0;
  int m_nMouseCursorControl = 0;
  int m_nCursorPageStep = 20;

  // Popup menu and the common submenus.
  HMENU m_hPopupMenu = 0;
  HMENU m_hViewingStyleMenu = 0;
  HMENU m_hFontSizeMenu = 0;
  HMENU m_hPrecisionMenu = 0;
  HMENU m_hDataShadowsMenu = 0;
  CPointInfoMenu m_menuPointInfo;
  // Steps every chart type's popup menu takes: a string-table text cut to the 80 characters
  // a menu item holds, an item with such a text, a submenu (nothing without menu or submenu),
  // the tail of separator, maximize, customization, export and help as allowed, and the end
  // of a command that changed the values in effect: customized, the settings and the image
  // rebuilt, the view repainted and the parent told with notification.
  static std::string PopupMenuText(UINT textId);
  static void AppendPopupItem(HMENU menu, UINT textId, UINT command);
  static void AppendPopupSubmenu(HMENU menu, HMENU sub, UINT textId);
  // Whether popup holds sub as one of its submenus.
  static bool MenuHoldsSubmenu(HMENU popup, HMENU sub);
  // The check marks of a group of items first...last: all cleared, and first + value checked
  // when value names one of the group's count items (a value outside them checks nothing).
  static void UncheckMenuRange(HMENU menu, UINT first, UINT last);
  static void CheckMenuInRange(HMENU menu, UINT first, int value, int count);
  void AppendPopupTail(HMENU popup);
  // The head every type's popup menu starts with: viewing style, font size and precision.
  void AppendStyleSubmenus(HMENU popup);
  void FinishPopupCommand(UINT notification);
  // A popup command picking value for a setting: false when it is already in effect, else the
  // host value (while the host's values are customized) or the value in effect takes it.
  static bool PickMenuValue(bool host, int value, int& hostField, int& inUseField) {
    if (value == inUseField) return false;
    (host ? hostField : inUseField) = value;
    return true;
  }

  CString m_szHelpFile;

  // Scrolling state, kept here and driven by the graph engine.
  int m_bScrolling = 0;
  int m_bSubsetScrolling = 0;
  int m_bPointScrolling = 0;
  int m_bScrollRedraws = 0;
  int m_nSubsetScrollPos = 1;
  int m_nSubsetScrollMax = 0;
  int m_nHorizontal = 0;

  // ---- Page geometry, logical extents and scale ----
  int m_nPageWidth = 800;
  int m_nPageHeight = 620;
  CRect m_rectPageLocation{5, 5, 785, 605};
  int m_nImageWidth = 5000;
  int m_nImageHeight = 5000;
  int m_nHitWidth = 5000;
  int m_nHitHeight = 5000;
  float m_fPixelAspect = 1.0f;
  CRect m_rectGraphArea;
  int m_nClientWidth = 0;
  int m_nClientHeight = 0;
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  float m_fPrintScaleX = 1.0f;
  float m_fPrintScaleY = 1.0f;
  int m_nPrinterHorzRes = 0;
  int m_nPrinterVertRes = 0;
  int m_nPrinterLogPixelsX = 0;
  int m_nPrinterLogPixelsY = 0;

  // Text sizes of the current image.
  int m_nFontHeight = 0;
  int m_nFontWidth = 0;
  int m_nMainTitleFontHeight = 0;
  int m_nMainTitleFontWidth = 0;
  int m_nSubTitleFontHeight = 0;
  int m_nSubTitleFontWidth = 0;
  int m_nLabelFontHeight = 0;
  int m_nLabelFontWidth = 0;
  int m_nLegendTextHeight = 0;
  int m_nLegendTextWidth = 0;
  int m_nTableTextHeight = 0;
  int m_nTableTextWidth = 0;
  int m_nShadowDepthX = 0;
  int m_nShadowDepthY = 0;
  int m_nLineWidth = 0;
  int m_nGridLineWidth = 0;
  float m_fFontSizeFactor = 1.0f;
  float m_fTitleFontSizeFactor = 1.0f;
  int m_nCharSet = 0;

  // Label-measure caches.
  int m_nLastHitSubset = 0;
  int m_nWidestPointLabel = 0;
  int m_nWidestValueWidth = 0;
  int32_t m_fWidestValue = 0;  // the cell index of the widest value text

  // ---- Image and drawing state ----
  HMETAFILE m_hMeta = 0;
  HMETAFILE m_hExportMeta = 0;
  HMETAFILE m_hLayerMeta0 = 0;
  HMETAFILE m_hLayerMeta1 = 0;
  HMETAFILE m_hLayerMeta2 = 0;
  HMETAFILE m_hLayerMeta3 = 0;
  CMetaFileDC* m_pLayerDC0 = nullptr;
  CMetaFileDC* m_pLayerDC1 = nullptr;
  CMetaFileDC* m_pLayerDC2 = nullptr;
  CMetaFileDC* m_pLayerDC3 = nullptr;
  CMetaFileDC* m_pMetaDC = nullptr;
  CDC* m_pLayoutDC = nullptr;  // screen-compatible memory DC: text is measured on it
  int m_bToMetafile = 0;
  // The pixel size of the bitmap an export build is played onto once and then dropped (a
  // bitmap export); 0 when its recording may be played at any size.
  int m_nExportRasterWidth = 0;
  int m_nExportRasterHeight = 0;
  int m_nMemoryBitmap = 0;
  int m_nKeepMemoryBitmap = 0;
  HDC m_hMemoryDC = 0;
  HBITMAP m_hMemoryBitmap = 0;
  PenCacheEntry* m_pPenCache = nullptr;
  int m_nPenCacheCount = 0;
  BrushCacheEntry* m_pBrushCache = nullptr;
  int m_nBrushCacheCount = 0;
  CRectArray m_aOccupiedRects;
  int m_bPartialUpdate = 0;
  NCUIntArray* m_pPartialPoints = nullptr;

  // Text export pool (exists only during one export): the texts, each with its zero byte,
  // and the start offset of each text, in two movable blocks kept locked.
  HGLOBAL m_hTextExport = 0;
  HGLOBAL m_hTextExport2 = 0;
  char* m_pTextExport = nullptr;
  int32_t* m_pTextExportOffsets = nullptr;
  int m_nTextExportUsed = 0;
  int m_nTextExportCount = 0;
  int m_nTextExportBlockSize = 0;
  int m_nTextExportOffsetsSize = 0;
  int m_nTextExportTotal = 0;

  // ---- Locale copies (filled by ZUcreate) and the work buffer ----
  char m_szListSep[8] = {};  // list separator followed by a blank
  char m_szTimeSep[4] = {};
  char m_szDateSep[4] = {};
  char m_szDecimalSep[4] = {};
  char m_szAM[10] = {};
  char m_szPM[10] = {};
  char m_szShortDate[20] = {};
  char m_szLongDate[40] = {};
  int m_nTimeLeadingZero = 0;
  int m_nTimeFormat = 0;
  int m_nDateOrder = 0;
  char m_szWork[256] = {};

  // ---- Other stored settings ----
  int m_nPrintOrientation = 1;
  int m_nDialogFlag = 1;
  int m_nReserved2616 = 0;
  int m_nReserved2638 = 1;
  int m_nReserved2926 = 0;


  // ==== Drawing services and image output ====
  // The image build frame, the measures of the target device, the per-pass GDI caches, text
  // measurement, titles, boxes and masks, label placement, subset colours, and the outputs of
  // the built image. Coordinates are logical units (5000 x 5000) unless stated.

  // Screen and device measures.
  void UpdateClientSize();
  void UpdateScreenScale();
  void GetPrinterMetrics(CDC* dc);
  void UpdatePrinterScale(CDC* dc);

  // Image build frame. BeginImage may change all three arguments: action 9 becomes 0 with
  // m_bToMetafile set, an invalid size is replaced.
  void BeginImage(int* action, int* cx, int* cy);
  void EndImage(int action);
  // Closes a recording with the stock pen, brush and font selected back, so that the
  // recording leaves no object of its own selected; its metafile.
  static HMETAFILE CloseRecording(CMetaFileDC* dc);
  void ReleaseImage();
  // Rebuilds the screen image an export left to be rebuilt; nothing when none is pending.
  void CompleteScreenImage();
  // After a build cut short: its recordings and layout DC go, the caches are freed and the
  // export flag cleared; the image it was to replace stays.
  void AbandonImage();
  // The checks of a chart type's build once the object is reinitialized: the image is no
  // longer stale; without a layout it is released and marked changed, and false answered.
  bool ImageHasLayout() {
    m_bImageStale = 0;
    if (m_bNeedLayout) return true;
    m_nImageChanged = 1;
    ReleaseImage();
    return false;
  }
  // A reset action ResetImage knows, else a total reset.
  static int KnownResetAction(int action) {
    const bool known = action == kResetTotal || action == kResetSubsets || action == kResetPoints || action == kResetExport;
    return known ? action : kResetTotal;
  }
  // A chart type's build body under the re-entry flag: a body cut short is abandoned, its image
  // released and FALSE answered; a finished one clears the export flag.
  template <class Body>
  BOOL RunGuardedBuild(Body&& body) {
    m_bBuildingImage = 1;
    try {
      body();
    } catch (...) {
      AbandonImage();
      ReleaseImage();
      m_bBuildingImage = 0;
      return FALSE;
    }
    m_bToMetafile = 0;
    m_bBuildingImage = 0;
    return TRUE;
  }
  // The DC a drawing service of the current build draws into for a layer (0 titles and
  // frame, 1 legend, 2 point labels, 3 plot area and data): m_pMetaDC in an export build.
  CDC* LayerDC(int layer) const;
  // The placeholder the window shows while there is no image.
  void DrawPlaceholder(CDC* dc);
  // The window's off-screen DC and bitmap (ZUallocateindmemory); FALSE when none was made.
  BOOL AllocateMemoryBitmap();

  // Per-pass pen and brush caches; colour 0xFFFFFFFF selects a hollow brush.
  void CreateGdiCache();
  void FreeGdiCache();
  HPEN SelectCachedPen(CDC* dc, int style, int width, COLORREF colour);
  HBRUSH SelectCachedBrush(CDC* dc, COLORREF colour);

  // Fonts and titles; fontSet 0 main title, 1 subtitle, 2 label font.
  void ComputeFontSizes(int cx, int cy);
  // The least height of the base font on the device, in pixels (cell height).
  static constexpr int kMinFontPixels = 11;
  // One font-size level smaller; a level a host set at the top of the range stays there.
  void RaiseFontLevel() {
    if (m_nFontSizeInUse < 0x7FFFFFFF) ++m_nFontSizeInUse;
  }
  void LayoutTitles();
  int FitFontToWidth(int* height, int* width, int maxWidth, LPCSTR text, int extraChars, int fontSet);
  void DrawTitles();
  // Styles 0 and 1 filled (graph or table colours), 4 and 5 outlined; others draw nothing.
  void DrawShadowedBox(int style, int left, int top, int right, int bottom);
  void MaskOutsideRect(int left, int top, int right, int bottom);

  // Text measurement, in logical units on m_pLayoutDC.
  int GetTextWidth(const TextExtentSpec* spec);
  int MeasureSubsetLabels(BOOL tableFont, BOOL returnIndex);
  int MeasurePointLabels(BOOL returnIndex);

  // Label placement, subset colours, numbers.
  void ResetOccupiedAreas();
  void PlaceLabelRect(int height, int mode, RECT* rect, int x, int y, int dx, int dy, int width);
  COLORREF NextSubsetColor();
  void LocalizeDecimalPoint(char* text);

  // Image output: cx, cy in hundredths of a millimetre for metafiles and OLE, in pixels for
  // the bitmap outputs; each answers 1 on success, 0 otherwise.
  int LaunchExport();
  BOOL CopyMetaToClipboard(int cx, int cy);
  BOOL CopyMetaToFile(int cx, int cy, LPCSTR fileName);
  BOOL CopyBitmapToClipboard(int cx, int cy);
  BOOL CopyBitmapToFile(int cx, int cy, LPCSTR fileName);
  BOOL CopyJpegToClipboard(int cx, int cy);
  BOOL CopyJpegToFile(int cx, int cy, LPCSTR fileName);
  BOOL CopyOleToClipboard(int cx, int cy);
  // Packed DIBs: the bitmap outputs pass kOutputBitCount (24) as the depth.
  HGLOBAL DibFromBitmap(HBITMAP bitmap, DWORD compression, WORD bitCount, HPALETTE palette);
  // The bitmap as a 24-bit BMP file: after the file header, the bytes of DibFromBitmap's DIB,
  // converted a strip of rows at a time rather than held whole.
  static bool WriteBitmapFile(HFILE file, HBITMAP bitmap);
  BOOL GetDibInfo(HGLOBAL dib, BITMAPINFOHEADER* out);
  static WORD GetDibColorCount(const BITMAPINFOHEADER* header);
  static WORD GetPaletteSize(const BITMAPINFOHEADER* header);
  static constexpr WORD kOutputBitCount = 24;

  // One flag guards every type's image build: a build asked for while one runs answers FALSE.
  int m_bBuildingImage = 0;
  // ==== end of drawing services and image output ====

  // ==== Window messages, hot spots, popup menu and launchers ====
  // Notifications go to the parent window as WM_COMMAND, MAKEWPARAM(control id, code) and
  // the chart window in lParam; the customs-reinitialized one to m_hNotifyWnd when set. A
  // notify window that no longer exists counts as unset everywhere.
  void Notify(UINT code);
  void NotifyCustomsReinit();
  // m_hNotifyWnd when it names a window, else 0.
  HWND NotifyWnd() const;
  // The window the chart is shown, focused and measured on: the notify window, else its own.
  HWND ViewWnd() const;
  // Invalidates the view without erasing: the notify window gets ZUWM_INVALIDATE (lParam 0).
  void InvalidateView();
  // Invalidates the focus frame along the client edge (the client less its 2-pixel inset).
  void InvalidateFocusFrame();
  // Whether a record of one array lies under a logical point (copied to *found), skipping the
  // plot-area kind when skipPlotArea; the first in index order wins.
  BOOL FindHotSpot(const CHotSpotArray& spots, int lx, int ly, BOOL skipPlotArea, HOTSPOTDATA* found) const;
  // The same from the last record back (a later record lies over an earlier one).
  BOOL FindLastHotSpot(const CHotSpotArray& spots, int lx, int ly, HOTSPOTDATA* found) const;
  // The record of a hit: m_hsLast and its mirrors m_nHotSpotType, m_nHotSpotSubset and
  // m_nHotSpotPoint. The button handlers and ZUgethotspot clear the kind before a test.
  void SetLastHotSpot(const HOTSPOTDATA& hs);
  void ClearLastHotSpotKind();
  // Client pixels to logical units; FALSE when the client size is unknown (no window).
  BOOL ClientToLogical(int x, int y, int* lx, int* ly) const;
  void SetMouseCursor(int setting);

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  int LaunchColorDialog();
  int LaunchFontDialog();
  int LaunchMaximize();
  int RunModalDialog(CDialog* dialog);
  // The window object dialogs of the chart are owned by (null: none).
  CWnd* DialogParent() const;
  // The object's complete stream in a new movable global block, or 0.
  HGLOBAL StoreToGlobal();
  // ==== end of window messages, hot spots, popup menu and launchers ====

 protected:
  // Message handlers of the chart window.
  DECLARE_MESSAGE_MAP()
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg LRESULT OnFitToParent(WPARAM wParam, LPARAM lParam);
  // The S and T keys: the viewing style or the column in effect changed.
  void ApplyViewChange();

  // Every message runs with the object pinned in the registry, so that a host that destroys
  // it from a handler of a message the chart sent meanwhile (a notification, a mouse message
  // passed on to the parent) only unregisters it; it is deleted once this frame is left.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Frees the menus, metafiles, memory DC and bitmap and the built-in cursors the object
  // holds; used by the destructor.
  void ReleaseHandles();
};
