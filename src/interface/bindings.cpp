// The member behind every property id. One case per id; the cases were written from the
// catalogue rows and the class members named after them.
#include "interface/bindings.h"

#include <zodorodu.h>

#include <type_traits>

#include "chartbase/RBaseEnt.h"
#include "charts/Graph.h"
#include "charts/PGraph.h"
#include "charts/PieChart.h"
#include "charts/SGraph.h"
#include "engine/BaseGrph.h"
#include "graph3d/SGraph3D.h"
#include "interface/objects.h"

// The records handed out whole keep the sizes hosts were given.
static_assert(sizeof(CRect) == zu::props::kRectBytes);
static_assert(sizeof(CPoint) == zu::props::kPointBytes);
static_assert(sizeof(HOTSPOTDATA) == zu::props::kHotSpotBytes);
static_assert(sizeof(KEYDATA) == zu::props::kKeyDataBytes);
static_assert(sizeof(GraphLocation) == zu::props::kGraphLocationBytes);

namespace zu::props {

using zu::objects::As3D;
using zu::objects::AsGraphEngine;
using zu::objects::AsPie;
using zu::objects::TypeOf;

namespace {

// Integer settings are 32-bit members of any signedness (ints, colours, handles).
template <class T>
int32_t* IntRef(T& member) {
  static_assert(std::is_integral_v<T> && sizeof(T) == 4, "an integer property is 32 bits");
  return reinterpret_cast<int32_t*>(&member);
}

// The customization-sheet switches whose member depends on the type; none where the type has
// no such page.
int32_t* PageSwitch(RBaseEnt& o, int32_t id) {
  const int32_t t = TypeOf(o);
  const bool graph = AsGraphEngine(o) != nullptr;
  switch (id) {
    case ZUP_nSHOWGENERALPAGE:
      if (graph) return IntRef(o.m_nShowGeneralPage);
      return IntRef(t == ZUOT_PIECHART ? o.m_nShowPieGeneralPage : o.m_nShow3DGeneralPage);
    case ZUP_nSHOWPLOTPAGE:
      if (graph) return IntRef(o.m_nShowPlotPage);
      return IntRef(t == ZUOT_PIECHART ? o.m_nShowSlicesPage : o.m_nShow3DMorePage);
    case ZUP_nSHOWSUBSETSPAGE: return graph ? IntRef(o.m_nShowSubsetsPage) : nullptr;
    case ZUP_nSHOWPOINTSPAGE: return t == ZUOT_GRAPH ? IntRef(o.m_nShowPointsPage) : nullptr;
    default: return nullptr;
  }
}

// Vector ids whose member is chosen by more than the type.
void* SpecialVecMember(RBaseEnt& o, int32_t id) {
  switch (id) {
    case ZUP_rectAXISAREA:
      if (TypeOf(o) == ZUOT_PGRAPH) return &static_cast<PGraph&>(o).m_rectPolar;
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_rectAxisArea[CurrentAxis(o)];
      return nullptr;
    case ZUP_structaPOLYGONDATA:
      if (SGraph3D* s = As3D(o)) return s->m_pSurfacePolygons;
      return nullptr;
    // The appends reach the data list they shift into.
    case ZUP_faAPPENDYDATA: return VecMember(o, ZUP_faYDATA);
    case ZUP_daAPPENDYDATA: return VecMember(o, ZUP_daYDATA);
    case ZUP_faAPPENDXDATA: return VecMember(o, ZUP_faXDATA);
    case ZUP_daAPPENDXDATA: return VecMember(o, ZUP_daXDATA);
    case ZUP_faAPPENDZDATA: return VecMember(o, ZUP_faZDATA);
    case ZUP_daAPPENDZDATA: return VecMember(o, ZUP_daZDATA);
    case ZUP_szaAPPENDPOINTLABELS: return VecMember(o, ZUP_szPOINTLABELS);
    default: return nullptr;
  }
}

}  // namespace

int CurrentAxis(RBaseEnt& o) {
  BaseGrph* g = AsGraphEngine(o);
  if (!g) return 0;
  const int axis = g->m_nCurrentAxis;
  return axis < 0 ? 0 : (axis > 5 ? 5 : axis);
}

int32_t* IntMember(RBaseEnt& o, int32_t id) {
  switch (id) {
    case ZUP_nSUBSETS:
      return IntRef(o.m_nSubsets);
    case ZUP_nPOINTS:
      return IntRef(o.m_nPoints);
    case ZUP_nMONOWITHSYMBOLS:
      return IntRef(o.m_nMonoWithSymbols);
    case ZUP_nPRINTORIENTATION:
      return IntRef(o.m_nPrintOrientation);
    case ZUP_nMEMORYBITMAP:
      return IntRef(o.m_nMemoryBitmap);
    case ZUP_nDIALOGFLAG:
      return IntRef(o.m_nDialogFlag);
    case ZUP_nALLOWCUSTOMIZATION:
      return IntRef(o.m_nAllowCustomization);
    case ZUP_nALLOWEXPORT:
      return IntRef(o.m_nAllowExport);
    case ZUP_nALLOWMAXIMIZE:
      return IntRef(o.m_nAllowMaximize);
    case ZUP_nALLOWPOPUPMENU:
      return IntRef(o.m_nAllowPopupMenu);
    case ZUP_nUSERINTERACTION:
      return IntRef(o.m_nUserInteraction);
    case ZUP_nPAGEWIDTH:
      return IntRef(o.m_nPageWidth);
    case ZUP_nPAGEHEIGHT:
      return IntRef(o.m_nPageHeight);
    case ZUP_nCUSTOMIZED:
      return IntRef(o.m_nCustomized);
    case ZUP_nDIALOGACTIVE:
      return IntRef(o.m_nDialogActive);
    case ZUP_nUSECUSTOMSETTINGS:
      return IntRef(o.m_nUseCustomSettings);
    case ZUP_nVIEWINGSTYLE:
      return IntRef(o.m_nViewingStyle);
    case ZUP_nCUSTOMVIEWINGSTYLE:
      return IntRef(o.m_nCustomViewingStyle);
    case ZUP_nDATASHADOWS:
      return IntRef(o.m_nDataShadows);
    case ZUP_nCUSTOMDATASHADOWS:
      return IntRef(o.m_nCustomDataShadows);
    case ZUP_nMONODESKBACKCOLOR:
      return IntRef(o.m_crMonoDeskBackColor);
    case ZUP_nMONODESKFORECOLOR:
      return IntRef(o.m_crMonoDeskForeColor);
    case ZUP_nMONOSHADOWCOLOR:
      return IntRef(o.m_crMonoShadowColor);
    case ZUP_nMONOGRAPHFORECOLOR:
      return IntRef(o.m_crMonoGraphForeColor);
    case ZUP_nMONOGRAPHBACKCOLOR:
      return IntRef(o.m_crMonoGraphBackColor);
    case ZUP_nMONOTABLEFORECOLOR:
      return IntRef(o.m_crMonoTableForeColor);
    case ZUP_nMONOTABLEBACKCOLOR:
      return IntRef(o.m_crMonoTableBackColor);
    case ZUP_nCUSTOMMONODESKBACKCOLOR:
      return IntRef(o.m_crCustomMonoDeskBackColor);
    case ZUP_nCUSTOMMONODESKFORECOLOR:
      return IntRef(o.m_crCustomMonoDeskForeColor);
    case ZUP_nCUSTOMMONOSHADOWCOLOR:
      return IntRef(o.m_crCustomMonoShadowColor);
    case ZUP_nCUSTOMMONOGRAPHFORECOLOR:
      return IntRef(o.m_crCustomMonoGraphForeColor);
    case ZUP_nCUSTOMMONOGRAPHBACKCOLOR:
      return IntRef(o.m_crCustomMonoGraphBackColor);
    case ZUP_nCUSTOMMONOTABLEFORECOLOR:
      return IntRef(o.m_crCustomMonoTableForeColor);
    case ZUP_nCUSTOMMONOTABLEBACKCOLOR:
      return IntRef(o.m_crCustomMonoTableBackColor);
    case ZUP_nDESKBACKCOLOR:
      return IntRef(o.m_crDeskBackColor);
    case ZUP_nDESKFORECOLOR:
      return IntRef(o.m_crDeskForeColor);
    case ZUP_nSHADOWCOLOR:
      return IntRef(o.m_crShadowColor);
    case ZUP_nGRAPHFORECOLOR:
      return IntRef(o.m_crGraphForeColor);
    case ZUP_nGRAPHBACKCOLOR:
      return IntRef(o.m_crGraphBackColor);
    case ZUP_nTABLEFORECOLOR:
      return IntRef(o.m_crTableForeColor);
    case ZUP_nTABLEBACKCOLOR:
      return IntRef(o.m_crTableBackColor);
    case ZUP_nCUSTOMDESKBACKCOLOR:
      return IntRef(o.m_crCustomDeskBackColor);
    case ZUP_nCUSTOMDESKFORECOLOR:
      return IntRef(o.m_crCustomDeskForeColor);
    case ZUP_nCUSTOMSHADOWCOLOR:
      return IntRef(o.m_crCustomShadowColor);
    case ZUP_nCUSTOMGRAPHFORECOLOR:
      return IntRef(o.m_crCustomGraphForeColor);
    case ZUP_nCUSTOMGRAPHBACKCOLOR:
      return IntRef(o.m_crCustomGraphBackColor);
    case ZUP_nCUSTOMTABLEFORECOLOR:
      return IntRef(o.m_crCustomTableForeColor);
    case ZUP_nCUSTOMTABLEBACKCOLOR:
      return IntRef(o.m_crCustomTableBackColor);
    case ZUP_nDESKBACKCOLORINUSE:
      return IntRef(o.m_crDeskBackColorInUse);
    case ZUP_nDESKFORECOLORINUSE:
      return IntRef(o.m_crDeskForeColorInUse);
    case ZUP_nSHADOWCOLORINUSE:
      return IntRef(o.m_crShadowColorInUse);
    case ZUP_nGRAPHFORECOLORINUSE:
      return IntRef(o.m_crGraphForeColorInUse);
    case ZUP_nGRAPHBACKCOLORINUSE:
      return IntRef(o.m_crGraphBackColorInUse);
    case ZUP_nTABLEFORECOLORINUSE:
      return IntRef(o.m_crTableForeColorInUse);
    case ZUP_nTABLEBACKCOLORINUSE:
      return IntRef(o.m_crTableBackColorInUse);
    case ZUP_nPRECISION:
      return IntRef(o.m_nPrecision);
    case ZUP_nCUSTOMPRECISION:
      return IntRef(o.m_nCustomPrecision);
    case ZUP_nMAXPRECISION:
      return IntRef(o.m_nMaxPrecision);
    case ZUP_nFONTSIZE:
      return IntRef(o.m_nFontSize);
    case ZUP_nCUSTOMFONTSIZE:
      return IntRef(o.m_nCustomFontSize);
    case ZUP_nMAINTITLEBOLD:
      return IntRef(o.m_nMainTitleBold);
    case ZUP_nMAINTITLEITALIC:
      return IntRef(o.m_nMainTitleItalic);
    case ZUP_nMAINTITLEUNDERLINE:
      return IntRef(o.m_nMainTitleUnderline);
    case ZUP_nCUSTOMMAINTITLEBOLD:
      return IntRef(o.m_nCustomMainTitleBold);
    case ZUP_nCUSTOMMAINTITLEITALIC:
      return IntRef(o.m_nCustomMainTitleItalic);
    case ZUP_nCUSTOMMAINTITLEUNDERLINE:
      return IntRef(o.m_nCustomMainTitleUnderline);
    case ZUP_nSUBTITLEBOLD:
      return IntRef(o.m_nSubTitleBold);
    case ZUP_nSUBTITLEITALIC:
      return IntRef(o.m_nSubTitleItalic);
    case ZUP_nSUBTITLEUNDERLINE:
      return IntRef(o.m_nSubTitleUnderline);
    case ZUP_nCUSTOMSUBTITLEBOLD:
      return IntRef(o.m_nCustomSubTitleBold);
    case ZUP_nCUSTOMSUBTITLEITALIC:
      return IntRef(o.m_nCustomSubTitleItalic);
    case ZUP_nCUSTOMSUBTITLEUNDERLINE:
      return IntRef(o.m_nCustomSubTitleUnderline);
    case ZUP_nLABELBOLD:
      return IntRef(o.m_nLabelBold);
    case ZUP_nLABELITALIC:
      return IntRef(o.m_nLabelItalic);
    case ZUP_nLABELUNDERLINE:
      return IntRef(o.m_nLabelUnderline);
    case ZUP_nCUSTOMLABELBOLD:
      return IntRef(o.m_nCustomLabelBold);
    case ZUP_nCUSTOMLABELITALIC:
      return IntRef(o.m_nCustomLabelItalic);
    case ZUP_nCUSTOMLABELUNDERLINE:
      return IntRef(o.m_nCustomLabelUnderline);
    case ZUP_nKEEPMEMORYBITMAP:
      return IntRef(o.m_nKeepMemoryBitmap);
    case ZUP_nMEMORYBITMAPHANDLE:
      return IntRef(o.m_hMemoryBitmap);
    case ZUP_nMEMORYDCHANDLE:
      return IntRef(o.m_hMemoryDC);
    case ZUP_nSUBSETHOTSPOTS:
      return IntRef(o.m_nSubsetHotSpots);
    case ZUP_nPOINTHOTSPOTS:
      return IntRef(o.m_nPointHotSpots);
    case ZUP_nAUTOREFRESH:
      return IntRef(o.m_nAutoRefresh);
    case ZUP_nRESERVED2616:
      return IntRef(o.m_nReserved2616);
    case ZUP_nCURSORMODE:
      return IntRef(o.m_nCursorMode);
    case ZUP_nCURSORSUBSET:
      return IntRef(o.m_nCursorSubset);
    case ZUP_nCURSORPOINT:
      return IntRef(o.m_nCursorPoint);
    case ZUP_nCURSORPROMPTSTYLE:
      return IntRef(o.m_nCursorPromptStyle);
    case ZUP_nCURSORPROMPTTRACKING:
      return IntRef(o.m_nCursorPromptTracking);
    case ZUP_nMOUSECURSORCONTROL:
      return IntRef(o.m_nMouseCursorControl);
    case ZUP_nALLOWANNOTATIONCONTROL:
      return IntRef(o.m_nAllowAnnotationControl);
    case ZUP_nSUBSETSCROLLPOS:
      return IntRef(o.m_nSubsetScrollPos);
    case ZUP_nFOCUSRECT:
      return IntRef(o.m_nFocusRect);
    case ZUP_nDATAORDER:
      return IntRef(o.m_nDataOrder);
    case ZUP_nRESERVED2638:
      return IntRef(o.m_nReserved2638);
    case ZUP_nIMAGECHANGED:
      return IntRef(o.m_nImageChanged);
    case ZUP_nCLEARKEYTOPARENT:
      return IntRef(o.m_nClearKeyToParent);
    case ZUP_nNOTIFYWINDOW:
      return IntRef(o.m_hNotifyWnd);
    case ZUP_nPAINTING:
      return IntRef(o.m_nPainting);
    case ZUP_nCURSOR:
      return IntRef(o.m_nCursor);
    case ZUP_nZOOMCURSOR:
      return IntRef(o.m_hZoomCursor);
    case ZUP_nHOTSPOTCURSOR:
      return IntRef(o.m_hHotSpotCursor);
    case ZUP_nNOZOOMCURSOR:
      return IntRef(o.m_hNoZoomCursor);
    case ZUP_nCUSTOMIZEHOSTVALUES:
      return IntRef(o.m_nCustomizeHostValues);
    case ZUP_nNOHELP:
      return IntRef(o.m_nNoHelp);
    case ZUP_nMAINTITLEHOTSPOT:
      return IntRef(o.m_nMainTitleHotSpot);
    case ZUP_nSUBTITLEHOTSPOT:
      return IntRef(o.m_nSubTitleHotSpot);
    case ZUP_nRESERVED2926:
      return IntRef(o.m_nReserved2926);
    case ZUP_nCHARSET:
      return IntRef(o.m_nCharSet);
    case ZUP_nALLOWJPEGEXPORT:
      return IntRef(o.m_nAllowJpegExport);
    case ZUP_nSHOWFONTPAGE:
      return IntRef(o.m_nShowFontPage);
    case ZUP_nSHOWCOLORPAGE:
      return IntRef(o.m_nShowColorPage);
    case ZUP_nSHOWSTYLEPAGE:
      return IntRef(o.m_nShowStylePage);
    case ZUP_nSHOWAXISPAGE:
      return IntRef(o.m_nShowAxisPage);
    case ZUP_nCURRENTAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCurrentAxis);
      return nullptr;
    case ZUP_nXTICKEVERYPOINT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXTickEveryPoint);
      return nullptr;
    case ZUP_nLIMITBANDS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nLimitBands);
      return nullptr;
    case ZUP_nCOMPARISONPLOTTINGMETHOD:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nComparisonPlottingMethod[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nComparisonPlottingMethod);
      return nullptr;
    case ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomComparisonPlottingMethod[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nCustomComparisonPlottingMethod);
      return nullptr;
    case ZUP_nDOUBLEXDATA:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDoubleXData);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nDoubleXData);
      return nullptr;
    case ZUP_nDOUBLEYDATA:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDoubleYData);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nDoubleYData);
      return nullptr;
    case ZUP_nDATETIMEMODE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDateTimeMode);
      return nullptr;
    case ZUP_nHIGHLOWSTYLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nHighLowStyle[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nALLOWBAR:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowBar);
      return nullptr;
    case ZUP_nAXISLABELOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAxisLabelOption);
      return nullptr;
    case ZUP_nYAXISTICKLABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisTickLabels[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisTickLabels);
      return nullptr;
    case ZUP_nRYAXISTICKLABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisTickLabels[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nXAXISTICKLABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisTickLabels);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisTickLabels);
      return nullptr;
    case ZUP_nGRIDSTYLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nGridStyle);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nGridStyle);
      return nullptr;
    case ZUP_nYAXISINVERT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisInvert[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisInvert);
      return nullptr;
    case ZUP_nRYAXISINVERT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisInvert[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nYAXISPRESETPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisPresetPower[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisPresetPower);
      return nullptr;
    case ZUP_nYAXISCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisColor[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisColor);
      return nullptr;
    case ZUP_nRYAXISCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisColor[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nXAXISCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisColor);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisColor);
      return nullptr;
    case ZUP_nYAXISSCALEPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisScalePower[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisScalePower);
      return nullptr;
    case ZUP_nYAXISGRID:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisGrid[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisGrid);
      return nullptr;
    case ZUP_nRYAXISGRID:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisGrid[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nYAXISSCALETYPE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisScaleType[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nDATAMARKERSTYLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDataMarkerStyle);
      return nullptr;
    case ZUP_nZOOMFIRSTPOINT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nZoomBottomAxis);
      return nullptr;
    case ZUP_nZOOMLASTPOINT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nZoomTopAxis);
      return nullptr;
    case ZUP_nYAXISRANGECONTROL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisRangeControl[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisRangeControl);
      return nullptr;
    case ZUP_nAUTOSCALEDATA:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAutoScaleData);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAutoScaleData);
      return nullptr;
    case ZUP_nAREAPLOTOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAreaPlotOption);
      return nullptr;
    case ZUP_nHIGHLOWCOLORS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nHighLowColors);
      return nullptr;
    case ZUP_nAUTOSCALEPADDING:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAutoScalePadding);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAutoScalePadding);
      return nullptr;
    case ZUP_nNOSCROLLINGSUBSETS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nNoScrollingSubsets);
      return nullptr;
    case ZUP_nPOINTLINEOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointLineOption);
      return nullptr;
    case ZUP_nALLOWSTEP:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowStep);
      return nullptr;
    case ZUP_nSCROLLOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nScrollOption);
      return nullptr;
    case ZUP_nSCROLLINGSUBSETS:
      return IntRef(o.m_nScrollingSubsets);
    case ZUP_nCUSTOMSCROLLINGSUBSETS:
      return IntRef(o.m_nCustomScrollingSubsets);
    case ZUP_nXAXISGRID:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisGrid);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisGrid);
      return nullptr;
    case ZUP_nTXAXISGRID:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisGrid);
      return nullptr;
    case ZUP_nPOINTSIZE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointSize);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nPointSize);
      return nullptr;
    case ZUP_nLEGENDSTYLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nLegendStyle);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nLegendStyle);
      return nullptr;
    case ZUP_nFITPOINTLABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nFitPointLabels);
      return nullptr;
    case ZUP_nAXISHOTSPOTS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAxisHotSpots);
      return nullptr;
    case ZUP_nAPPENDNOREFRESH:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAppendNoRefresh);
      return nullptr;
    case ZUP_nPOINTPLOTOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointPlotOption);
      return nullptr;
    case ZUP_nRESERVED3088:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nReserved3088);
      return nullptr;
    case ZUP_nPLOTTINGMETHOD:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPlottingMethod[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nPlottingMethod);
      return nullptr;
    case ZUP_nALLOWRIBBON:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowRibbon);
      return nullptr;
    case ZUP_nXAXISWHOLENUMBERS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisWholeNumbers);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisWholeNumbers);
      return nullptr;
    case ZUP_nYAXISWHOLENUMBERS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisWholeNumbers[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nRYAXISWHOLENUMBERS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisWholeNumbers[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nCUSTOMPLOTTINGMETHOD:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomPlottingMethod[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nCustomPlottingMethod);
      return nullptr;
    case ZUP_nPOINTDATEINTERVAL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointDateInterval);
      return nullptr;
    case ZUP_nDATEOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDateOption);
      return nullptr;
    case ZUP_nGRIDLINES:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nGridLines);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nGridLines);
      return nullptr;
    case ZUP_nMINTICKSPACING:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nMinTickSpacing);
      return nullptr;
    case ZUP_nBESTFITDISPLAY:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nBestFitDisplay);
      return nullptr;
    case ZUP_nCUSTOMGRIDLINES:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomGridLines);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nCustomGridLines);
      return nullptr;
    case ZUP_nGRIDINFRONT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nGridInFront);
      return nullptr;
    case ZUP_nCUSTOMGRIDINFRONT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomGridInFront);
      return nullptr;
    case ZUP_nCOMPARISONSASNORMAL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nComparisonsAsNormal);
      return nullptr;
    case ZUP_nCUSTOMCOMPARISONSASNORMAL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomComparisonsAsNormal);
      return nullptr;
    case ZUP_nCOMPARISONSUBSETS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nComparisonSubsets[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nComparisonSubsets);
      return nullptr;
    case ZUP_nPOINTINFOONDBLCLK:
      return IntRef(o.m_nPointInfoOnDblClk);
    case ZUP_nCUSTOMSHOWANNOTATIONS:
      return IntRef(o.m_nCustomShowAnnotations);
    case ZUP_nRESERVEDSETTING:
      return IntRef(o.m_nReservedSetting);
    case ZUP_nCUSTOMRESERVEDSETTING:
      return IntRef(o.m_nCustomReservedSetting);
    case ZUP_nGRAPHHOTSPOT:
      return IntRef(o.m_nGraphHotSpot);
    case ZUP_nANNOTATIONSINFRONT:
      return IntRef(o.m_nAnnotationsInFront);
    case ZUP_nDATAHOTSPOTS:
      return IntRef(o.m_nDataHotSpots);
    case ZUP_nCURSORPAGESTEP:
      return IntRef(o.m_nCursorPageStep);
    case ZUP_nMARKDATAPOINTS:
      return IntRef(o.m_nMarkDataPoints);
    case ZUP_nCUSTOMMARKDATAPOINTS:
      return IntRef(o.m_nCustomMarkDataPoints);
    case ZUP_nSHOWGRAPHANNOTATIONS:
      return IntRef(o.m_nShowGraphAnnotations);
    case ZUP_nSHOWVERTLINEANNOTATIONS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nShowVertLineAnnotations);
      return nullptr;
    case ZUP_nRYAXISCOMPARISONSUBSETS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisComparisonSubsets[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nSHOWHORZLINEANNOTATIONS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nShowHorzLineAnnotations);
      return nullptr;
    case ZUP_nSHOWYAXISANNOTATIONS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nShowYAxisAnnotations);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShowYAxisAnnotations);
      return nullptr;
    case ZUP_nSHOWXAXISANNOTATIONS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nShowXAxisAnnotations);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShowXAxisAnnotations);
      return nullptr;
    case ZUP_nGRAPHANNOTATIONHOTSPOTS:
      return IntRef(o.m_nGraphAnnotationHotSpots);
    case ZUP_nRYAXISSCALETYPE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisScaleType[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nVERTLINEANNOTATIONHOTSPOTS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nVertLineAnnotationHotSpots);
      return nullptr;
    case ZUP_nHORZLINEANNOTATIONHOTSPOTS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nHorzLineAnnotationHotSpots);
      return nullptr;
    case ZUP_nYAXISANNOTATIONHOTSPOTS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisAnnotationHotSpots);
      return nullptr;
    case ZUP_nXAXISANNOTATIONHOTSPOTS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisAnnotationHotSpots);
      return nullptr;
    case ZUP_nRYAXISPRESETPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisPresetPower[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nRYAXISRANGECONTROL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisRangeControl[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nGRAPHANNOTATIONTEXTSIZE:
      return IntRef(o.m_nGraphAnnotationTextSize);
    case ZUP_nLINEANNOTATIONTEXTSIZE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nLineAnnotationTextSize);
      return nullptr;
    case ZUP_nAXISANNOTATIONTEXTSIZE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAxisAnnotationTextSize);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAxisAnnotationTextSize);
      return nullptr;
    case ZUP_nZOOMSTYLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nZoomStyle);
      return nullptr;
    case ZUP_nDATAHOTSPOTLIMIT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDataHotSpotLimit);
      return nullptr;
    case ZUP_nCURSORDATALIMIT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCursorDataLimit);
      return nullptr;
    case ZUP_nPOINTSCROLLPOS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointScrollPos);
      return nullptr;
    case ZUP_nALLOWAREA:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowArea);
      return nullptr;
    case ZUP_nRYAXISSCALEPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisScalePower[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nXLABELSVERTICAL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXLabelsVertical);
      return nullptr;
    case ZUP_nALLOWPLOTCUSTOMIZATION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowPlotCustomization);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowPlotCustomization);
      return nullptr;
    case ZUP_nPLOTFROMZERO:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPlotFromZero[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nPlotFromZero);
      return nullptr;
    case ZUP_nYAXISMANUALTICKS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nYAxisManualTicks[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYAxisManualTicks);
      return nullptr;
    case ZUP_nRYAXISMANUALTICKS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nRYAxisManualTicks[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nDATAPOINTSIZE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDataPointSize);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nDataPointSize);
      return nullptr;
    case ZUP_nALLOWBESTFITCURVE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowBestFitCurve);
      return nullptr;
    case ZUP_nBESTFITOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nBestFitOption);
      return nullptr;
    case ZUP_nALLOWSPLINE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowSpline);
      return nullptr;
    case ZUP_nSPLINEOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nSplineOption);
      return nullptr;
    case ZUP_nALLOWLINE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowLine);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowLine);
      return nullptr;
    case ZUP_nALLOWPOINT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowPoint);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowPoint);
      return nullptr;
    case ZUP_nALLOWBESTFITLINE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowBestFitLine);
      return nullptr;
    case ZUP_nZOOMMODE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nZoomMode);
      return nullptr;
    case ZUP_nZOOMED:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nZoomed);
      return nullptr;
    case ZUP_nSHOWRYAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nShowRYAxis[CurrentAxis(o)]);
      return nullptr;
    case ZUP_nALLOWPOINTSPLUSLINE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowPointsPlusLine);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowPointsPlusLine);
      return nullptr;
    case ZUP_nALLOWPOINTSPLUSSPLINE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowPointsPlusSpline);
      return nullptr;
    case ZUP_nPLOTLINEOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPlotLineOption);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nPlotLineOption);
      return nullptr;
    case ZUP_nSHOWANNOTATIONS:
      return IntRef(o.m_nShowAnnotations);
    case ZUP_nLINEANNOTATIONSTACKLIMIT:
      return IntRef(o.m_nLineAnnotationStackLimit);
    case ZUP_nNOSTACKEDDATA:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nNoStackedData);
      return nullptr;
    case ZUP_nPOINTSCROLLATEND:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointScrollAtEnd);
      return nullptr;
    case ZUP_nUSERANDOMPOINTSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nUseRandomPointsToGraph);
      return nullptr;
    case ZUP_nCUSTOMUSERANDOMPOINTSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomUseRandomPointsToGraph);
      return nullptr;
    case ZUP_nPOINTSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointsToGraph);
      return nullptr;
    case ZUP_nCUSTOMPOINTSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomPointsToGraph);
      return nullptr;
    case ZUP_nPOINTLABELORIENTATION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointLabelOrientation);
      return nullptr;
    case ZUP_nCUSTOMPOINTLABELORIENTATION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomPointLabelOrientation);
      return nullptr;
    case ZUP_nGRAPHANDTABLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nGraphAndTable);
      return nullptr;
    case ZUP_nCUSTOMGRAPHANDTABLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomGraphAndTable);
      return nullptr;
    case ZUP_nSUBSETSTOTABLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nSubsetsToTable);
      return nullptr;
    case ZUP_nCUSTOMSUBSETSTOTABLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomSubsetsToTable);
      return nullptr;
    case ZUP_nTABLEHOTSPOTS:
      return IntRef(o.m_nTableHotSpots);
    case ZUP_nALLOWHISTOGRAM:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowHistogram);
      return nullptr;
    case ZUP_nPOINTLABELTARGET:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointLabelTarget);
      return nullptr;
    case ZUP_nPOINTLABELTHRESHOLD:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointLabelThreshold);
      return nullptr;
    case ZUP_nMAXPOINTSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nMaxPointsToGraph);
      return nullptr;
    case ZUP_nNOPOINTSELECTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nNoPointSelection);
      return nullptr;
    case ZUP_nALLOWBESTFITLINEII:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowBestFitLineII);
      return nullptr;
    case ZUP_nALLOWBESTFITCURVEII:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowBestFitCurveII);
      return nullptr;
    case ZUP_nAPPENDTOEND:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAppendToEnd);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAppendToEnd);
      return nullptr;
    case ZUP_nALLOWHORZBAR:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowHorzBar);
      return nullptr;
    case ZUP_nPOINTLABELOFFSET:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointLabelOffset);
      return nullptr;
    case ZUP_nALLOWHORZBARSTACKED:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowHorzBarStacked);
      return nullptr;
    case ZUP_nSUBSETLISTOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nSubsetListOption);
      return nullptr;
    case ZUP_nTABLEAXISCOLORS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTableAxisColors);
      return nullptr;
    case ZUP_nALLOWTABLE:
      return IntRef(o.m_nAllowTable);
    case ZUP_nSKIPWEEKENDS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nSkipWeekends);
      return nullptr;
    case ZUP_nXAXISPRESETPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisPresetPower);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisPresetPower);
      return nullptr;
    case ZUP_nXAXISSCALEPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisScalePower);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisScalePower);
      return nullptr;
    case ZUP_nXAXISSCALETYPE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisScaleType);
      return nullptr;
    case ZUP_nXAXISRANGECONTROL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisRangeControl);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisRangeControl);
      return nullptr;
    case ZUP_nINCLUDEDATALABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nIncludeDataLabels);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nIncludeDataLabels);
      return nullptr;
    case ZUP_nCUSTOMINCLUDEDATALABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nCustomIncludeDataLabels);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nCustomIncludeDataLabels);
      return nullptr;
    case ZUP_nALLOWBUBBLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowBubble);
      return nullptr;
    case ZUP_nBUBBLESIZE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nBubbleSize);
      return nullptr;
    case ZUP_nALLOWDATALABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowDataLabels);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowDataLabels);
      return nullptr;
    case ZUP_nXAXISMANUALTICKS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisManualTicks);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisManualTicks);
      return nullptr;
    case ZUP_nALLOWSTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowStick);
      return nullptr;
    case ZUP_nSCROLLZOOMEDX:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nScrollZoomedX);
      return nullptr;
    case ZUP_nSGNOPOINTSELECTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nNoPointSelection);
      return nullptr;
    case ZUP_nSGPOINTLABELORIENTATION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPointLabelOrientation);
      return nullptr;
    case ZUP_nXAXISTICKOPTION:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisTickOption);
      return nullptr;
    case ZUP_nPARTIALDRAW:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPartialDraw);
      return nullptr;
    case ZUP_nTXAXISCOMPARISONSUBSETS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisComparisonSubsets);
      return nullptr;
    case ZUP_nTXAXISSCALETYPE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisScaleType);
      return nullptr;
    case ZUP_nTXAXISPRESETPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisPresetPower);
      return nullptr;
    case ZUP_nTXAXISRANGECONTROL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisRangeControl);
      return nullptr;
    case ZUP_nTXAXISSCALEPOWER:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisScalePower);
      return nullptr;
    case ZUP_nTXAXISMANUALTICKS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisManualTicks);
      return nullptr;
    case ZUP_nSHOWTXAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nShowTXAxis);
      return nullptr;
    case ZUP_nTXAXISLAYOUT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisLayout);
      return nullptr;
    case ZUP_nXAXISINVERT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nXAxisInvert);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXAxisInvert);
      return nullptr;
    case ZUP_nTXAXISINVERT:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisInvert);
      return nullptr;
    case ZUP_nTXAXISTICKLABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisTickLabels);
      return nullptr;
    case ZUP_nTXAXISCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisColor);
      return nullptr;
    case ZUP_nALLOWCONTOURLINES:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowContourLines);
      return nullptr;
    case ZUP_nALLOWCONTOURCOLORS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nAllowContourColors);
      return nullptr;
    case ZUP_nZAXISRANGECONTROL:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nZAxisRangeControl);
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisRangeControl);
      return nullptr;
    case ZUP_nTXAXISWHOLENUMBERS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nTXAxisWholeNumbers);
      return nullptr;
    case ZUP_nDATETIMEXAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDateTimeXAxis);
      return nullptr;
    case ZUP_nPGRAPHMODE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPGraphMode);
      return nullptr;
    case ZUP_nSMITHRINGLABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nSmithRingLabels);
      return nullptr;
    case ZUP_nPOLARAXISLINES:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nPolarAxisLines);
      return nullptr;
    case ZUP_nSGDATAMARKERSTYLE:
      if (BaseGrph* g = AsGraphEngine(o)) return IntRef(g->m_nDataMarkerStyle);
      return nullptr;
    case ZUP_nGROUPPERCENT:
      if (PieChart* p = AsPie(o)) return IntRef(p->m_nGroupPercent);
      return nullptr;
    case ZUP_nCUSTOMGROUPPERCENT:
      if (PieChart* p = AsPie(o)) return IntRef(p->m_nCustomGroupPercent);
      return nullptr;
    case ZUP_nDATALABELTYPE:
      if (PieChart* p = AsPie(o)) return IntRef(p->m_nDataLabelType);
      return nullptr;
    case ZUP_nCUSTOMDATALABELTYPE:
      if (PieChart* p = AsPie(o)) return IntRef(p->m_nCustomDataLabelType);
      return nullptr;
    case ZUP_nSLICEHOTSPOTS:
      if (PieChart* p = AsPie(o)) return IntRef(p->m_nSliceHotSpots);
      return nullptr;
    case ZUP_nROTATIONANGLE:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nRotationAngle);
      return nullptr;
    case ZUP_nALLOWANIMATION:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowAnimation);
      return nullptr;
    case ZUP_nANIMATION:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAnimation);
      return nullptr;
    case ZUP_nROTATIONINCREMENT:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nRotationIncrement);
      return nullptr;
    case ZUP_nROTATIONDETAIL:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nRotationDetail);
      return nullptr;
    case ZUP_nROTATIONSCROLLBAR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nRotationScrollBar);
      return nullptr;
    case ZUP_nELEVATIONSCROLLBAR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nElevationScrollBar);
      return nullptr;
    case ZUP_nELEVATION:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nElevation);
      return nullptr;
    case ZUP_nRESERVED4009:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nUnused4009);
      return nullptr;
    case ZUP_nSHOWBOUNDINGBOX:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShowBoundingBox);
      return nullptr;
    case ZUP_nANIMATIONINTERVAL:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAnimationInterval);
      return nullptr;
    case ZUP_nSKIRTS:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nSkirts);
      return nullptr;
    case ZUP_nPOLYGONMODE:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nPolygonMode);
      return nullptr;
    case ZUP_nXWALLCOLOR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nXWallColor);
      return nullptr;
    case ZUP_nYWALLCOLOR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nYWallColor);
      return nullptr;
    case ZUP_nZAXISCOLOR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisColor);
      return nullptr;
    case ZUP_nZAXISTICKLABELS:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisTickLabels);
      return nullptr;
    case ZUP_nZAXISMANUALTICKS:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisManualTicks);
      return nullptr;
    case ZUP_nZAXISGRID:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisGrid);
      return nullptr;
    case ZUP_nZAXISINVERT:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisInvert);
      return nullptr;
    case ZUP_nSHOW2DCONTOUR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShow2DContour);
      return nullptr;
    case ZUP_nALLOW2DCONTOUR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllow2DContour);
      return nullptr;
    case ZUP_nSHOWCONTOURLEGEND:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShowContourLegend);
      return nullptr;
    case ZUP_nSHADINGSTYLE:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShadingStyle);
      return nullptr;
    case ZUP_nREBUILDEACHIMAGE:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nRebuildEachImage);
      return nullptr;
    case ZUP_nSHOWZAXISANNOTATIONS:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShowZAxisAnnotations);
      return nullptr;
    case ZUP_nGRAPHANNOTATIONS3D:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nGraphAnnotations3D);
      return nullptr;
    case ZUP_nALLOWWIREFRAME:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowWireframe);
      return nullptr;
    case ZUP_nALLOWSOLIDSURFACE:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowSolidSurface);
      return nullptr;
    case ZUP_nALLOWSURFACESHADING:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowSurfaceShading);
      return nullptr;
    case ZUP_nALLOWSURFACECONTOUR:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowSurfaceContour);
      return nullptr;
    case ZUP_nALLOWPIXELS:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nAllowPixels);
      return nullptr;
    case ZUP_nDOUBLEZDATA:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nDoubleZData);
      return nullptr;
    case ZUP_nZAXISPRESETPOWER:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisPresetPower);
      return nullptr;
    case ZUP_nZAXISSCALEPOWER:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nZAxisScalePower);
      return nullptr;
    case ZUP_nSHOWROTATIONVALUES:
      if (SGraph3D* s = As3D(o)) return IntRef(s->m_nShowRotationValues);
      return nullptr;
    default: return PageSwitch(o, id);
  }
}

CString* StrMember(RBaseEnt& o, int32_t id) {
  switch (id) {
    case ZUP_szMAINTITLE:
      return &o.m_szMainTitle;
    case ZUP_szSUBTITLE:
      return &o.m_szSubTitle;
    case ZUP_szMAINTITLEFONT:
      return &o.m_szMainTitleFont;
    case ZUP_szCUSTOMMAINTITLEFONT:
      return &o.m_szCustomMainTitleFont;
    case ZUP_szSUBTITLEFONT:
      return &o.m_szSubTitleFont;
    case ZUP_szCUSTOMSUBTITLEFONT:
      return &o.m_szCustomSubTitleFont;
    case ZUP_szLABELFONT:
      return &o.m_szLabelFont;
    case ZUP_szCUSTOMLABELFONT:
      return &o.m_szCustomLabelFont;
    case ZUP_szTABLEFONT:
      return &o.m_szTableFont;
    case ZUP_szCUSTOMTABLEFONT:
      return &o.m_szCustomTableFont;
    case ZUP_szHELPFILE:
      return &o.m_szHelpFile;
    case ZUP_szXAXISLABEL:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szXAxisLabel;
      if (SGraph3D* s = As3D(o)) return &s->m_szXAxisLabel;
      return nullptr;
    case ZUP_szYAXISLABEL:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szYAxisLabel[CurrentAxis(o)];
      if (SGraph3D* s = As3D(o)) return &s->m_szYAxisLabel;
      return nullptr;
    case ZUP_szUPPERLIMITLABEL:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szUpperLimitLabel;
      return nullptr;
    case ZUP_szLOWERLIMITLABEL:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szLowerLimitLabel;
      return nullptr;
    case ZUP_szYAXISANNOTATIONTITLE:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szYAxisAnnotationTitle;
      return nullptr;
    case ZUP_szXAXISANNOTATIONTITLE:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szXAxisAnnotationTitle;
      return nullptr;
    case ZUP_szRYAXISANNOTATIONTITLE:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szRYAxisAnnotationTitle;
      return nullptr;
    case ZUP_szTXAXISANNOTATIONTITLE:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szTXAxisAnnotationTitle;
      return nullptr;
    case ZUP_szYAXISPREFIXSUFFIX:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szYAxisPrefixSuffix[CurrentAxis(o)];
      return nullptr;
    case ZUP_szRYAXISPREFIXSUFFIX:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szRYAxisPrefixSuffix[CurrentAxis(o)];
      return nullptr;
    case ZUP_szRYAXISLABEL:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szRYAxisLabel[CurrentAxis(o)];
      return nullptr;
    case ZUP_szTABLEWIDTHTEXT:
      return &o.m_szTableWidthText;
    case ZUP_szTABLEWIDTHVALUE:
      return &o.m_szTableWidthValue;
    case ZUP_szTXAXISLABEL:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szTXAxisLabel;
      return nullptr;
    case ZUP_szXAXISPREFIXSUFFIX:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szXAxisPrefixSuffix;
      return nullptr;
    case ZUP_szTXAXISPREFIXSUFFIX:
      if (BaseGrph* g = AsGraphEngine(o)) return &g->m_szTXAxisPrefixSuffix;
      return nullptr;
    case ZUP_szZAXISLABEL:
      if (SGraph3D* s = As3D(o)) return &s->m_szZAxisLabel;
      return nullptr;
    default: return nullptr;
  }
}

void* VecMember(RBaseEnt& o, int32_t id) {
  switch (id) {
    case ZUP_szSUBSETLABELS:
      return static_cast<void*>(&o.m_szaSubsetLabels);
    case ZUP_szPOINTLABELS:
      return static_cast<void*>(&o.m_szaPointLabels);
    case ZUP_faXDATA:
      return static_cast<void*>(&o.m_faXData);
    case ZUP_faYDATA:
      return static_cast<void*>(&o.m_faYData);
    case ZUP_dwaSUBSETCOLORS:
      return static_cast<void*>(&o.m_craSubsetColors);
    case ZUP_dwaSUBSETSHADES:
      return static_cast<void*>(&o.m_craSubsetShades);
    case ZUP_rectPAGELOCATION:
      return static_cast<void*>(&o.m_rectPageLocation);
    case ZUP_structHOTSPOTDATA:
      return static_cast<void*>(&o.m_hsLast);
    case ZUP_structKEYDATA:
      return static_cast<void*>(&o.m_kdLastKey);
    case ZUP_naSUBSETSTOLEGEND:
      return static_cast<void*>(&o.m_naSubsetsToLegend);
    case ZUP_naLEGENDANNOTATIONTYPE:
      return static_cast<void*>(&o.m_naLegendAnnotationType);
    case ZUP_szaLEGENDANNOTATIONTEXT:
      return static_cast<void*>(&o.m_szaLegendAnnotationText);
    case ZUP_dwaLEGENDANNOTATIONCOLOR:
      return static_cast<void*>(&o.m_craLegendAnnotationColor);
    case ZUP_szaMULTISUBTITLES:
      return static_cast<void*>(&o.m_szaMultiSubTitles);
    case ZUP_szaMULTIBOTTOMTITLES:
      return static_cast<void*>(&o.m_szaMultiBottomTitles);
    case ZUP_fFONTSIZEFACTOR:
      return static_cast<void*>(&o.m_fFontSizeFactor);
    case ZUP_fTITLEFONTSIZEFACTOR:
      return static_cast<void*>(&o.m_fTitleFontSizeFactor);
    case ZUP_ptLASTMOUSEMOVE:
      return static_cast<void*>(&o.m_ptLastMouseMove);
    case ZUP_faZDATA:
      return static_cast<void*>(&o.m_faZData);
    case ZUP_naMULTIAXESSUBSETS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naMultiAxesSubsets);
      return nullptr;
    case ZUP_naGRAPHANNOTATIONAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naGraphAnnotationAxis);
      return nullptr;
    case ZUP_naYAXISANNOTATIONAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naYAxisAnnotationAxis);
      return nullptr;
    case ZUP_naHORZLINEANNOTATIONAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naHorzLineAnnotationAxis);
      return nullptr;
    case ZUP_faMULTIAXESPROPORTIONS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_faMultiAxesProportions);
      return nullptr;
    case ZUP_naLEGENDANNOTATIONAXIS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naLegendAnnotationAxis);
      return nullptr;
    case ZUP_daXDATA:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_daXData);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_daXData);
      return nullptr;
    case ZUP_daYDATA:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_daYData);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_daYData);
      return nullptr;
    case ZUP_dUPPERLIMIT:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dUpperLimit);
      return nullptr;
    case ZUP_dBARWIDTH:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dBarWidth);
      return nullptr;
    case ZUP_dLOWERLIMIT:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dLowerLimit);
      return nullptr;
    case ZUP_structGRAPHLOCATION:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_glLastLocation);
      return nullptr;
    case ZUP_fRESERVEDFACTOR:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_fReservedFactor);
      return nullptr;
    case ZUP_fLEGENDFONTSIZEFACTOR:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_fLegendFontSizeFactor);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_fLegendFontSizeFactor);
      return nullptr;
    case ZUP_rectGRAPHAREA:
      return static_cast<void*>(&o.m_rectGraphArea);
    case ZUP_dYAXISMANUALMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisManualMin[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dYAxisManualMin);
      return nullptr;
    case ZUP_daBESTFITCOEFFS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dBestFitCoeffs[CurrentAxis(o)]);
      return nullptr;
    case ZUP_naOVERLAPMULTIAXES:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naOverlapMultiAxes);
      return nullptr;
    case ZUP_dYAXISMANUALMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisManualMax[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dYAxisManualMax);
      return nullptr;
    case ZUP_naBESTFITDEGREE:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naBestFitDegree);
      return nullptr;
    case ZUP_dRYAXISZOOMMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dRYAxisZoomMin[CurrentAxis(o)]);
      return nullptr;
    case ZUP_dRYAXISZOOMMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dRYAxisZoomMax[CurrentAxis(o)]);
      return nullptr;
    case ZUP_naRANDOMSUBSETSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naRandomSubsetsToGraph);
      return nullptr;
    case ZUP_naCUSTOMRANDOMSUBSETSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naCustomRandomSubsetsToGraph);
      return nullptr;
    case ZUP_naGRAPHANNOTATIONHOTSPOT:
      return static_cast<void*>(&o.m_naGraphAnnotationHotSpot);
    case ZUP_dDAYSTARTTIME:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dDayStartTime);
      return nullptr;
    case ZUP_dDAYENDTIME:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dDayEndTime);
      return nullptr;
    case ZUP_szaHORZLINEANNOTATIONTEXT:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_szaHorzLineAnnotationText);
      return nullptr;
    case ZUP_dLINEGAPTHRESHOLD:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dLineGapThreshold);
      return nullptr;
    case ZUP_daYAXISANNOTATION:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_daYAxisAnnotation);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_daYAxisAnnotation);
      return nullptr;
    case ZUP_szaYAXISANNOTATIONTEXT:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_szaYAxisAnnotationText);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_szaYAxisAnnotationText);
      return nullptr;
    case ZUP_naYAXISANNOTATIONTYPE:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naYAxisAnnotationType);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_naYAxisAnnotationType);
      return nullptr;
    case ZUP_dwaYAXISANNOTATIONCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_craYAxisAnnotationColor);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_craYAxisAnnotationColor);
      return nullptr;
    case ZUP_daXAXISANNOTATION:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_daXAxisAnnotation);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_daXAxisAnnotation);
      return nullptr;
    case ZUP_szaXAXISANNOTATIONTEXT:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_szaXAxisAnnotationText);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_szaXAxisAnnotationText);
      return nullptr;
    case ZUP_naXAXISANNOTATIONTYPE:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naXAxisAnnotationType);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_naXAxisAnnotationType);
      return nullptr;
    case ZUP_dwaXAXISANNOTATIONCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_craXAxisAnnotationColor);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_craXAxisAnnotationColor);
      return nullptr;
    case ZUP_dwaGRAPHANNOTATIONCOLOR:
      return static_cast<void*>(&o.m_craGraphAnnotationColor);
    case ZUP_dwaVERTLINEANNOTATIONCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_craVertLineAnnotationColor);
      return nullptr;
    case ZUP_dwaHORZLINEANNOTATIONCOLOR:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_craHorzLineAnnotationColor);
      return nullptr;
    case ZUP_dRYAXISMANUALMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dRYAxisManualMin[CurrentAxis(o)]);
      return nullptr;
    case ZUP_naGRAPHANNOTATIONTYPE:
      return static_cast<void*>(&o.m_naGraphAnnotationType);
    case ZUP_dXAXISZOOMMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dXAxisZoomMin);
      return nullptr;
    case ZUP_dXAXISZOOMMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dXAxisZoomMax);
      return nullptr;
    case ZUP_dRYAXISMANUALMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dRYAxisManualMax[CurrentAxis(o)]);
      return nullptr;
    case ZUP_dwaPOINTCOLORS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_craPointColors);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_craPointColors);
      return nullptr;
    case ZUP_dYAXISMINORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisMinorTick[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dYAxisMinorTick);
      return nullptr;
    case ZUP_dYAXISMAJORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisMajorTick[CurrentAxis(o)]);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dYAxisMajorTick);
      return nullptr;
    case ZUP_dRYAXISMINORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dRYAxisMinorTick[CurrentAxis(o)]);
      return nullptr;
    case ZUP_dRYAXISMAJORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dRYAxisMajorTick[CurrentAxis(o)]);
      return nullptr;
    case ZUP_dNULLDATAVALUE:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dNullDataValue);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dNullDataValue);
      return nullptr;
    case ZUP_naSUBSETPOINTTYPES:
      return static_cast<void*>(&o.m_naSubsetPointTypes);
    case ZUP_naSUBSETLINETYPES:
      return static_cast<void*>(&o.m_naSubsetLineTypes);
    case ZUP_dYAXISZOOMMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisZoomMin[CurrentAxis(o)]);
      return nullptr;
    case ZUP_dYAXISZOOMMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisZoomMax[CurrentAxis(o)]);
      return nullptr;
    case ZUP_daGRAPHANNOTATIONX:
      return static_cast<void*>(&o.m_daGraphAnnotationX);
    case ZUP_daGRAPHANNOTATIONY:
      return static_cast<void*>(&o.m_daGraphAnnotationY);
    case ZUP_szaGRAPHANNOTATIONTEXT:
      return static_cast<void*>(&o.m_szaGraphAnnotationText);
    case ZUP_daVERTLINEANNOTATION:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_daVertLineAnnotation);
      return nullptr;
    case ZUP_szaVERTLINEANNOTATIONTEXT:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_szaVertLineAnnotationText);
      return nullptr;
    case ZUP_daHORZLINEANNOTATION:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_daHorzLineAnnotation);
      return nullptr;
    case ZUP_naAUTOSTATSUBSETS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naAutoStatSubsets);
      return nullptr;
    case ZUP_naRANDOMPOINTSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naRandomPointsToGraph);
      return nullptr;
    case ZUP_naCUSTOMRANDOMPOINTSTOGRAPH:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naCustomRandomPointsToGraph);
      return nullptr;
    case ZUP_naPOINTLABELINTERVALS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_naPointLabelIntervals);
      return nullptr;
    case ZUP_dYAXISSTACKEDMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisStackedMax);
      return nullptr;
    case ZUP_dYAXISSTACKEDMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dYAxisStackedMin);
      return nullptr;
    case ZUP_dXAXISMANUALMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dXAxisManualMin);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dXAxisManualMin);
      return nullptr;
    case ZUP_dXAXISMANUALMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dXAxisManualMax);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dXAxisManualMax);
      return nullptr;
    case ZUP_szDATAPOINTLABELS:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_szaDataPointLabels);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_szaDataPointLabels);
      return nullptr;
    case ZUP_dXAXISMINORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dXAxisMinorTick);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dXAxisMinorTick);
      return nullptr;
    case ZUP_dXAXISMAJORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dXAxisMajorTick);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dXAxisMajorTick);
      return nullptr;
    case ZUP_dNULLDATAVALUEX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dNullDataValueX);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dNullDataValueX);
      return nullptr;
    case ZUP_dTXAXISMANUALMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dTXAxisManualMin);
      return nullptr;
    case ZUP_dTXAXISMANUALMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dTXAxisManualMax);
      return nullptr;
    case ZUP_dTXAXISMINORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dTXAxisMinorTick);
      return nullptr;
    case ZUP_dTXAXISMAJORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dTXAxisMajorTick);
      return nullptr;
    case ZUP_dZAXISMANUALMIN:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dZAxisManualMin);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dZAxisManualMin);
      return nullptr;
    case ZUP_dZAXISMANUALMAX:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dZAxisManualMax);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dZAxisManualMax);
      return nullptr;
    case ZUP_dZAXISMAJORTICK:
      if (BaseGrph* g = AsGraphEngine(o)) return static_cast<void*>(&g->m_dZAxisMajorTick);
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dZAxisMajorTick);
      return nullptr;
    case ZUP_dZAXISMINORTICK:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dZAxisMinorTick);
      return nullptr;
    case ZUP_fVIEWINGDISTANCE:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_fViewingDistance);
      return nullptr;
    case ZUP_dCONTOURINTERVAL:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dContourInterval);
      return nullptr;
    case ZUP_dCONTOURMANUALMIN:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dContourManualMin);
      return nullptr;
    case ZUP_dCONTOURMANUALMAX:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dContourManualMax);
      return nullptr;
    case ZUP_daZAXISANNOTATION:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_daZAxisAnnotation);
      return nullptr;
    case ZUP_szaZAXISANNOTATIONTEXT:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_szaZAxisAnnotationText);
      return nullptr;
    case ZUP_naZAXISANNOTATIONTYPE:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_naZAxisAnnotationType);
      return nullptr;
    case ZUP_dwaZAXISANNOTATIONCOLOR:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_craZAxisAnnotationColor);
      return nullptr;
    case ZUP_daGRAPHANNOTATIONZ:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_daGraphAnnotationZ);
      return nullptr;
    case ZUP_daZDATA:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_daZData);
      return nullptr;
    case ZUP_dNULLDATAVALUEZ:
      if (SGraph3D* s = As3D(o)) return static_cast<void*>(&s->m_dNullDataValueZ);
      return nullptr;
    default: return SpecialVecMember(o, id);
  }
}


}  // namespace zu::props
