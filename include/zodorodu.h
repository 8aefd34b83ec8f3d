/* The chart library's interface: ZU functions and their constants.
 * All handles and results are 32-bit; buffers and records are native pointers. */
#ifndef ZODORODU_H
#define ZODORODU_H

#ifndef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_OWNER 2
#endif
#include "zodorodu_names.h"

#include "zodorodu_types.h"

/* ---- object types, object life and the registry ---- */

/* Object type codes (property ZUP_nOBJECTTYPE). */
#define ZUOT_GRAPH                       300
#define ZUOT_PIECHART                    302
#define ZUOT_SGRAPH                      304
#define ZUOT_PGRAPH                      308
#define ZUOT_SGRAPH3D                    312

/* Creates a chart object of a type (or gives the windowless object named by a handle a window).
 * Without a parent the handle is a number from 1 up; with one it is the chart window's handle.
 * Answers the handle, or 0. */
ZU_API int32_t ZUcreate(int32_t nObjectType, uint32_t dwStyle, const RECT *lpRect, HWND hWndParent,
                        int32_t nID);
/* Destroys an object; 1, or 0 for an unregistered handle. Called from inside a notification of
 * the object, the deletion waits until the library has left the object. */
ZU_API int32_t ZUdestroy(int32_t hObject);
/* Returns an object to the defaults of its type (window, handle and image stay); 1 or 0. */
ZU_API int32_t ZUreset(int32_t hObject);


/* ---- property ids (ZUP_*) and related constants ---- */

/* Property ids: integers (ZUP_n), texts (ZUP_sz), lists (fa float, da double, na integer,
 * dwa colour, sza label), scalars (f, d) and records (rect, struct, pt). Each id is described in
 * docs/properties.md (its calls, the chart types that accept it, its default, its values); the
 * notes here are copied there. */

/* The object's type code (ZUOT_*): 300 Graph, 302 PieChart, 304 SGraph, 308 PGraph,
 * 312 SGraph3D. */
#define ZUP_nOBJECTTYPE                          2100
/* The main title at the top of the chart (font ZUP_szMAINTITLEFONT). */
#define ZUP_szMAINTITLE                          2105
/* The subtitle under the main title; more lines go in ZUP_szaMULTISUBTITLES. */
#define ZUP_szSUBTITLE                           2110
/* The number of subsets (lines, bar series, pies); below 1 it is 1. Setting it sizes the data
 * lists to subsets x points. */
#define ZUP_nSUBSETS                             2115
/* The number of points of each subset; below 1 it is 1. Setting it sizes the data lists too. */
#define ZUP_nPOINTS                              2120
/* The subset labels (the legend's entries), one per subset: tab-separated as a text, or a label
 * list through the vector calls. */
#define ZUP_szSUBSETLABELS                       2125
/* The point labels, one per point: tab-separated as a text, or a label list through the vector
 * calls. */
#define ZUP_szPOINTLABELS                        2130
/* One X value per data cell; a pie's slice values; a Graph's serial dates with
 * ZUP_nDATETIMEMODE. */
#define ZUP_faXDATA                              2135
/* One Y value per data cell; the 3D graph's heights; for a pie, 0 or 1 per slice: exploded. */
#define ZUP_faYDATA                              2140
/* The monochrome style the viewing-style key cycles to: 1 with symbols, 0 plain. */
#define ZUP_nMONOWITHSYMBOLS                     2145
/* Paper orientation when printing: 0 the printer's own, 2 portrait, any other value landscape. */
#define ZUP_nPRINTORIENTATION                    2150
/* 1: the window paints through an off-screen bitmap stretched onto it. */
#define ZUP_nMEMORYBITMAP                        2155
/* A value handed to the print and text-export dialogs when they open. */
#define ZUP_nDIALOGFLAG                          2160
/* 1: the customization dialog is offered (menu entry, double click, keys). */
#define ZUP_nALLOWCUSTOMIZATION                  2165
/* 1: export is offered (the Export menu entry and buttons, the text-export and print keys). */
#define ZUP_nALLOWEXPORT                         2170
/* 1: the maximized view is offered (menu entry, key, sheet button). */
#define ZUP_nALLOWMAXIMIZE                       2175
/* 1: the popup menu opens on the right mouse button and from the keyboard. */
#define ZUP_nALLOWPOPUPMENU                      2180
/* Mouse and keyboard handling: 0 none, 1 both, 2 mouse only, 3 keyboard only; other values
 * become 1 at reinitialization. */
#define ZUP_nUSERINTERACTION                     2185
/* The colours (COLORREF) cycled over the subsets in the colour viewing style. */
#define ZUP_dwaSUBSETCOLORS                      2190
/* The grey shades cycled over the subsets in the monochrome viewing styles. */
#define ZUP_dwaSUBSETSHADES                      2195
/* The logical page width by which the window rectangle is scaled when the chart fits itself to
 * its parent (ZUWM_FITTOPARENT); 0 sends debug message 50003. */
#define ZUP_nPAGEWIDTH                           2200
/* The logical page height, as ZUP_nPAGEWIDTH; 0 sends debug message 50004. */
#define ZUP_nPAGEHEIGHT                          2205
/* The window's rectangle in page units (ZUP_nPAGEWIDTH x ZUP_nPAGEHEIGHT), used when the chart
 * fits itself to its parent. */
#define ZUP_rectPAGELOCATION                     2210
/* Set to 1 when the end user applied a change through the customization dialog or the popup
 * menu; the host reads and clears it. */
#define ZUP_nCUSTOMIZED                          2215
/* 1 while a modal dialog of the object is open. */
#define ZUP_nDIALOGACTIVE                        2220
/* Which settings are in effect: 0 the host's, 1 the end user's copies (the CUSTOM ids). */
#define ZUP_nUSECUSTOMSETTINGS                   2225
/* 0 colour, 1 monochrome, 2 monochrome with symbols. */
#define ZUP_nVIEWINGSTYLE                        2230
/* The end user's copy of ZUP_nVIEWINGSTYLE. */
#define ZUP_nCUSTOMVIEWINGSTYLE                  2235
/* Data shadows: 0 none, 1 shadow, 2 three-dimensional. */
#define ZUP_nDATASHADOWS                         2240
/* The end user's copy of ZUP_nDATASHADOWS. */
#define ZUP_nCUSTOMDATASHADOWS                   2245
/* The desk background colour (COLORREF) of the monochrome viewing styles. */
#define ZUP_nMONODESKBACKCOLOR                   2250
/* The desk foreground colour (COLORREF) of the monochrome viewing styles. */
#define ZUP_nMONODESKFORECOLOR                   2255
/* The shadow colour (COLORREF) of the monochrome viewing styles. */
#define ZUP_nMONOSHADOWCOLOR                     2260
/* The graph foreground colour (COLORREF) of the monochrome viewing styles. */
#define ZUP_nMONOGRAPHFORECOLOR                  2265
/* The graph background colour (COLORREF) of the monochrome viewing styles. */
#define ZUP_nMONOGRAPHBACKCOLOR                  2270
/* The table foreground colour (COLORREF) of the monochrome viewing styles. */
#define ZUP_nMONOTABLEFORECOLOR                  2275
/* The table background colour (COLORREF) of the monochrome viewing styles. */
#define ZUP_nMONOTABLEBACKCOLOR                  2280
/* The end user's copy of ZUP_nMONODESKBACKCOLOR. */
#define ZUP_nCUSTOMMONODESKBACKCOLOR             2285
/* The end user's copy of ZUP_nMONODESKFORECOLOR. */
#define ZUP_nCUSTOMMONODESKFORECOLOR             2290
/* The end user's copy of ZUP_nMONOSHADOWCOLOR. */
#define ZUP_nCUSTOMMONOSHADOWCOLOR               2295
/* The end user's copy of ZUP_nMONOGRAPHFORECOLOR. */
#define ZUP_nCUSTOMMONOGRAPHFORECOLOR            2300
/* The end user's copy of ZUP_nMONOGRAPHBACKCOLOR. */
#define ZUP_nCUSTOMMONOGRAPHBACKCOLOR            2305
/* The end user's copy of ZUP_nMONOTABLEFORECOLOR. */
#define ZUP_nCUSTOMMONOTABLEFORECOLOR            2310
/* The end user's copy of ZUP_nMONOTABLEBACKCOLOR. */
#define ZUP_nCUSTOMMONOTABLEBACKCOLOR            2315
/* The desk background colour (COLORREF) of the colour viewing style. */
#define ZUP_nDESKBACKCOLOR                       2320
/* The desk foreground colour (COLORREF) of the colour viewing style. */
#define ZUP_nDESKFORECOLOR                       2325
/* The shadow colour (COLORREF) of the colour viewing style. */
#define ZUP_nSHADOWCOLOR                         2330
/* The graph foreground colour (COLORREF) of the colour viewing style. */
#define ZUP_nGRAPHFORECOLOR                      2335
/* The graph background colour (COLORREF) of the colour viewing style. */
#define ZUP_nGRAPHBACKCOLOR                      2340
/* The table foreground colour (COLORREF) of the colour viewing style. */
#define ZUP_nTABLEFORECOLOR                      2345
/* The table background colour (COLORREF) of the colour viewing style. */
#define ZUP_nTABLEBACKCOLOR                      2350
/* The end user's copy of ZUP_nDESKBACKCOLOR. */
#define ZUP_nCUSTOMDESKBACKCOLOR                 2355
/* The end user's copy of ZUP_nDESKFORECOLOR. */
#define ZUP_nCUSTOMDESKFORECOLOR                 2360
/* The end user's copy of ZUP_nSHADOWCOLOR. */
#define ZUP_nCUSTOMSHADOWCOLOR                   2365
/* The end user's copy of ZUP_nGRAPHFORECOLOR. */
#define ZUP_nCUSTOMGRAPHFORECOLOR                2370
/* The end user's copy of ZUP_nGRAPHBACKCOLOR. */
#define ZUP_nCUSTOMGRAPHBACKCOLOR                2375
/* The end user's copy of ZUP_nTABLEFORECOLOR. */
#define ZUP_nCUSTOMTABLEFORECOLOR                2380
/* The end user's copy of ZUP_nTABLEBACKCOLOR. */
#define ZUP_nCUSTOMTABLEBACKCOLOR                2385
/* The desk background colour in effect, worked out at reinitialization from the viewing style
 * and the settings in use. */
#define ZUP_nDESKBACKCOLORINUSE                  2390
/* The desk foreground colour in effect, worked out at reinitialization from the viewing style
 * and the settings in use. */
#define ZUP_nDESKFORECOLORINUSE                  2395
/* The shadow colour in effect, worked out at reinitialization from the viewing style and the
 * settings in use. */
#define ZUP_nSHADOWCOLORINUSE                    2400
/* The graph foreground colour in effect, worked out at reinitialization from the viewing style
 * and the settings in use. */
#define ZUP_nGRAPHFORECOLORINUSE                 2405
/* The graph background colour in effect, worked out at reinitialization from the viewing style
 * and the settings in use. */
#define ZUP_nGRAPHBACKCOLORINUSE                 2410
/* The table foreground colour in effect, worked out at reinitialization from the viewing style
 * and the settings in use. */
#define ZUP_nTABLEFORECOLORINUSE                 2415
/* The table background colour in effect, worked out at reinitialization from the viewing style
 * and the settings in use. */
#define ZUP_nTABLEBACKCOLORINUSE                 2420
/* Decimals of the numbers shown, at most ZUP_nMAXPRECISION. */
#define ZUP_nPRECISION                           2425
/* The end user's copy of ZUP_nPRECISION, at most ZUP_nMAXPRECISION. */
#define ZUP_nCUSTOMPRECISION                     2430
/* The most decimals offered (the popup menu leaves out the others) and the cap of the two
 * precisions. */
#define ZUP_nMAXPRECISION                        2431
/* Text size: 0 large, 1 medium, 2 small. */
#define ZUP_nFONTSIZE                            2435
/* The end user's copy of ZUP_nFONTSIZE. */
#define ZUP_nCUSTOMFONTSIZE                      2440
/* The font face of the main title. */
#define ZUP_szMAINTITLEFONT                      2445
/* 1: the main title is bold. */
#define ZUP_nMAINTITLEBOLD                       2450
/* 1: the main title is italic. */
#define ZUP_nMAINTITLEITALIC                     2455
/* 1: the main title is underlined. */
#define ZUP_nMAINTITLEUNDERLINE                  2460
/* The end user's copy of ZUP_szMAINTITLEFONT. */
#define ZUP_szCUSTOMMAINTITLEFONT                2465
/* The end user's copy of ZUP_nMAINTITLEBOLD. */
#define ZUP_nCUSTOMMAINTITLEBOLD                 2470
/* The end user's copy of ZUP_nMAINTITLEITALIC. */
#define ZUP_nCUSTOMMAINTITLEITALIC               2475
/* The end user's copy of ZUP_nMAINTITLEUNDERLINE. */
#define ZUP_nCUSTOMMAINTITLEUNDERLINE            2480
/* The font face of the subtitle. */
#define ZUP_szSUBTITLEFONT                       2485
/* 1: the subtitle is bold. */
#define ZUP_nSUBTITLEBOLD                        2490
/* 1: the subtitle is italic. */
#define ZUP_nSUBTITLEITALIC                      2495
/* 1: the subtitle is underlined. */
#define ZUP_nSUBTITLEUNDERLINE                   2500
/* The end user's copy of ZUP_szSUBTITLEFONT. */
#define ZUP_szCUSTOMSUBTITLEFONT                 2505
/* The end user's copy of ZUP_nSUBTITLEBOLD. */
#define ZUP_nCUSTOMSUBTITLEBOLD                  2510
/* The end user's copy of ZUP_nSUBTITLEITALIC. */
#define ZUP_nCUSTOMSUBTITLEITALIC                2515
/* The end user's copy of ZUP_nSUBTITLEUNDERLINE. */
#define ZUP_nCUSTOMSUBTITLEUNDERLINE             2520
/* The font face of the labels. */
#define ZUP_szLABELFONT                          2525
/* 1: the labels are bold. */
#define ZUP_nLABELBOLD                           2530
/* 1: the labels are italic. */
#define ZUP_nLABELITALIC                         2535
/* 1: the labels are underlined. */
#define ZUP_nLABELUNDERLINE                      2540
/* The end user's copy of ZUP_szLABELFONT. */
#define ZUP_szCUSTOMLABELFONT                    2545
/* The end user's copy of ZUP_nLABELBOLD. */
#define ZUP_nCUSTOMLABELBOLD                     2550
/* The end user's copy of ZUP_nLABELITALIC. */
#define ZUP_nCUSTOMLABELITALIC                   2555
/* The end user's copy of ZUP_nLABELUNDERLINE. */
#define ZUP_nCUSTOMLABELUNDERLINE                2560
/* The font face of the data table. */
#define ZUP_szTABLEFONT                          2565
/* The end user's copy of ZUP_szTABLEFONT. */
#define ZUP_szCUSTOMTABLEFONT                    2570
/* With ZUP_nMEMORYBITMAP, 1: the memory DC and bitmap made by ZUallocateindmemory are kept
 * between paints instead of being made for each paint. */
#define ZUP_nKEEPMEMORYBITMAP                    2574
/* The handle of the off-screen bitmap. */
#define ZUP_nMEMORYBITMAPHANDLE                  2575
/* The handle of the off-screen memory DC. */
#define ZUP_nMEMORYDCHANDLE                      2580
/* 1: hot spots are recorded over the subset labels (the legend's entries). */
#define ZUP_nSUBSETHOTSPOTS                      2600
/* 1: hot spots are recorded over the point labels. */
#define ZUP_nPOINTHOTSPOTS                       2605
/* The hot spot found by the last hit test (ZUgethotspot); its kind is a ZUHS_* code. */
#define ZUP_structHOTSPOTDATA                    2610
/* The last key-down message the chart received. */
#define ZUP_structKEYDATA                        2612
/* 1: when the object changed or its image is stale, painting and ZUgetmeta first reinitialize
 * it and rebuild the image. */
#define ZUP_nAUTOREFRESH                         2615
/* Stored and returned; nothing else reads it. */
#define ZUP_nRESERVED2616                        2616
/* The data cursor: 0 none, 1 a vertical line at the cursor point, 2 a cross through the value,
 * 3 a small box around it, 4 the vertical line and a horizontal line at the mouse's height, 5 a
 * cross at the mouse position. */
#define ZUP_nCURSORMODE                          2617
/* The subset of the data cursor. */
#define ZUP_nCURSORSUBSET                        2618
/* The point of the data cursor; setting it moves and redraws the cursor and is refused on a
 * missing value. */
#define ZUP_nCURSORPOINT                         2619
/* The text shown with the data cursor: 0 none, 1 the X value, 2 the Y value, 3 both. */
#define ZUP_nCURSORPROMPTSTYLE                   2620
/* 1: the value text follows the mouse while it moves over data. */
#define ZUP_nCURSORPROMPTTRACKING                2621
/* 1: in cursor modes 4 and 5 a mouse click moves the data cursor. */
#define ZUP_nMOUSECURSORCONTROL                  2622
/* 1: the Show Annotations check box and menu entry are offered. */
#define ZUP_nALLOWANNOTATIONCONTROL              2623
/* When not empty, only these subsets get a legend entry. */
#define ZUP_naSUBSETSTOLEGEND                    2624
/* Extra legend entries: the symbol code of each; the list's length is their number. */
#define ZUP_naLEGENDANNOTATIONTYPE               2625
/* The text of each extra legend entry. */
#define ZUP_szaLEGENDANNOTATIONTEXT              2626
/* The colour of each extra legend entry. */
#define ZUP_dwaLEGENDANNOTATIONCOLOR             2627
/* The subset scroll bar's position, from 1: the first subset shown; on a PieChart the pie
 * shown. */
#define ZUP_nSUBSETSCROLLPOS                     2628
/* Debug output of the whole library, whichever object sets it: 0 off, 1 on (ZU_DEBUG_STDERR=1
 * switches it on from start-up). */
#define ZUP_nDEBUGOUTPUT                         2629
/* Up to 10 further title lines under the subtitle. */
#define ZUP_szaMULTISUBTITLES                    2630
/* Up to 10 title lines at the bottom of the chart. */
#define ZUP_szaMULTIBOTTOMTITLES                 2631
/* 1: an inverted rectangle is drawn around the client area while the chart has the focus. */
#define ZUP_nFOCUSRECT                           2632
/* Factor on the computed text font size. */
#define ZUP_fFONTSIZEFACTOR                      2634
/* Factor on the main title's and subtitle's font sizes. */
#define ZUP_fTITLEFONTSIZEFACTOR                 2635
/* How a cell number is made: 1 subset by subset (subset x points + point), 0 point by point
 * (point x subsets + subset). */
#define ZUP_nDATAORDER                           2636
/* The last mouse position in client pixels. */
#define ZUP_ptLASTMOUSEMOVE                      2637
/* Stored and returned; nothing else reads it. */
#define ZUP_nRESERVED2638                        2638
/* Z values: an SGraph's contour values, the 3D graph's depth data; a PGraph keeps its ring values
 * here. Setting a cell beyond the end grows the list. */
#define ZUP_faZDATA                              2900
/* Set by the library when the image is rebuilt; the next paint then redraws the kept memory
 * bitmap. */
#define ZUP_nIMAGECHANGED                        2905
/* 1: the U key sends WM_CLEAR to the parent window. */
#define ZUP_nCLEARKEYTOPARENT                    2910
/* A host window that the chart repaints (or sends ZUWM_INVALIDATE) instead of its own; see
 * ZUWM_INVALIDATE. */
#define ZUP_nNOTIFYWINDOW                        2915
/* 1 while the object is painting. */
#define ZUP_nPAINTING                            2916
/* The mouse cursor over the chart: a ZUCS_* code or a cursor handle; 0 becomes 1 at
 * reinitialization. */
#define ZUP_nCURSOR                              2917
/* The mouse cursor while a zoom box is large enough (a cursor handle; 0 the library's own). */
#define ZUP_nZOOMCURSOR                          2918
/* The mouse cursor over a hot spot (a cursor handle; 0 the library's hand). */
#define ZUP_nHOTSPOTCURSOR                       2919
/* The mouse cursor while a zoom box is below the minimum size (a cursor handle; 0 the library's
 * own). */
#define ZUP_nNOZOOMCURSOR                        2920
/* 1: the customization dialog and the menus change the host's settings themselves (no end-user
 * copies; the sheet's "Original" button is hidden). */
#define ZUP_nCUSTOMIZEHOSTVALUES                 2921
/* 1: the Help button and the Help menu entry are hidden. */
#define ZUP_nNOHELP                              2922
/* The help file the Help buttons and menu entry name. */
#define ZUP_szHELPFILE                           2923
/* 1: a hot spot (ZUHS_MAINTITLE) is recorded over the main title. */
#define ZUP_nMAINTITLEHOTSPOT                    2924
/* 1: a hot spot (ZUHS_SUBTITLE) is recorded over the subtitle. */
#define ZUP_nSUBTITLEHOTSPOT                     2925
/* Stored and returned; nothing else reads it. */
#define ZUP_nRESERVED2926                        2926
/* The character set of every font the object makes. */
#define ZUP_nCHARSET                             2927
/* 1: the Export dialog offers JPEG; 0 hides it. */
#define ZUP_nALLOWJPEGEXPORT                     2928
/* 1: the customization sheet shows its first page (General; on an SGraph3D and a PieChart their
 * own first page). */
#define ZUP_nSHOWGENERALPAGE                     2930
/* 1: the sheet shows its second page (Plot of the graph types, Slices of a PieChart, More of an
 * SGraph3D). */
#define ZUP_nSHOWPLOTPAGE                        2931
/* 1: the sheet shows the Subsets page (graph types only). */
#define ZUP_nSHOWSUBSETSPAGE                     2932
/* 1: the sheet shows the Points page (Graph only). */
#define ZUP_nSHOWPOINTSPAGE                      2933
/* 1: the sheet shows the Font page. */
#define ZUP_nSHOWFONTPAGE                        2934
/* 1: the sheet shows the Color page. */
#define ZUP_nSHOWCOLORPAGE                       2935
/* 1: the sheet shows the Style page. */
#define ZUP_nSHOWSTYLEPAGE                       2936
/* 1: the sheet shows the Axis page. */
#define ZUP_nSHOWAXISPAGE                        2937
/* The X-axis title (the 3D graph's X-axis title on an SGraph3D). */
#define ZUP_szXAXISLABEL                         3000
/* Several Y axes: the number of consecutive subsets on each axis, up to 6 entries; used only when
 * they add up to ZUP_nSUBSETS. */
#define ZUP_naMULTIAXESSUBSETS                   3001
/* Graph annotations: the axis (0 to 5) each belongs to. */
#define ZUP_naGRAPHANNOTATIONAXIS                3002
/* Y-axis annotations: the axis each belongs to. */
#define ZUP_naYAXISANNOTATIONAXIS                3003
/* An axis per horizontal line annotation, stored and saved; the drawing does not read it. */
#define ZUP_naHORZLINEANNOTATIONAXIS             3004
/* The Y-axis title of the current axis (ZUP_nCURRENTAXIS); the 3D graph's Y-axis title on an
 * SGraph3D. */
#define ZUP_szYAXISLABEL                         3005
/* The Y axis (0 to 5) that the per-axis properties read and write. */
#define ZUP_nCURRENTAXIS                         3006
/* Share of the plot height for each Y axis (up to 6); used only when each lies in 0.05 to 0.95 and
 * they add up to about 1, else the axes share equally. */
#define ZUP_faMULTIAXESPROPORTIONS               3007
/* The axis whose legend shows each extra legend entry. */
#define ZUP_naLEGENDANNOTATIONAXIS               3008
/* 1: logarithmic axes label their decades as powers of ten ("10" with a raised exponent). */
#define ZUP_nXTICKEVERYPOINT                     3009
/* Hatched limit bands: 0 none, 1 above ZUP_dUPPERLIMIT, 2 below ZUP_dLOWERLIMIT, 3 both. */
#define ZUP_nLIMITBANDS                          3010
/* The plotting method (ZUGPM_*) of the current axis's comparison subsets
 * (ZUP_nCOMPARISONSUBSETS). */
#define ZUP_nCOMPARISONPLOTTINGMETHOD            3011
/* The end user's copy of ZUP_nCOMPARISONPLOTTINGMETHOD. */
#define ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD      3012
/* X values in double precision, one per data cell; read instead of ZUP_faXDATA when
 * ZUP_nDOUBLEXDATA is 1. */
#define ZUP_daXDATA                              3013
/* Y values in double precision, one per data cell; read instead of ZUP_faYDATA when
 * ZUP_nDOUBLEYDATA is 1. */
#define ZUP_daYDATA                              3014
/* The upper limit: with ZUP_nLIMITBANDS 1 or 3 the band above it is hatched and labelled
 * (ZUP_szUPPERLIMITLABEL). */
#define ZUP_dUPPERLIMIT                          3015
/* 1: the X values come from the double list ZUP_daXDATA instead of the float one. */
#define ZUP_nDOUBLEXDATA                         3016
/* 1: the Y values come from the double list ZUP_daYDATA instead of the float one. */
#define ZUP_nDOUBLEYDATA                         3017
/* The X values are serial dates and the X axis shows dates and times: 0 no, 1 or 2 the
 * serial-date format (ZUSD_FROM1899, ZUSD_FROMYEAR1). */
#define ZUP_nDATETIMEMODE                        3018
/* Bar width: on a Graph a fraction of the point spacing (0.25 to 1.0 when used); on an SGraph
 * or PGraph a width in X units, 0 automatic. */
#define ZUP_dBARWIDTH                            3019
/* The lower limit: with ZUP_nLIMITBANDS 2 or 3 the band below it is hatched and labelled
 * (ZUP_szLOWERLIMITLABEL). */
#define ZUP_dLOWERLIMIT                          3020
/* The high/low method of the current axis: 1 and 2 high/low, 3 high/low/close, 4
 * open/high/low/close, 5 candle stick; 0 no high/low entry in the menu. */
#define ZUP_nHIGHLOWSTYLE                        3021
/* 1: Bar is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWBAR                            3022
/* The axis and the X and Y values of the point last given to the hot-spot test. */
#define ZUP_structGRAPHLOCATION                  3023
/* Appends new points to the double Y data, as ZUP_faAPPENDYDATA does. */
#define ZUP_daAPPENDYDATA                        3024
/* The label of the upper limit band. */
#define ZUP_szUPPERLIMITLABEL                    3025
/* 1: in vertical orientation the left and right Y sides exchange their room and labels. */
#define ZUP_nAXISLABELOPTION                     3026
/* What the current Y axis shows: 0 labels and title, 1 title only, 2 labels only, 3 neither, 4
 * title only. */
#define ZUP_nYAXISTICKLABELS                     3027
/* What the current right Y axis shows: 0 labels and title, 1 title only, 2 labels only, 3 neither,
 * 4 title only. */
#define ZUP_nRYAXISTICKLABELS                    3028
/* What the X axis shows: 0 labels and title, 1 title only, 2 labels only, 3 neither, 4 title only
 * (and no date axis). */
#define ZUP_nXAXISTICKLABELS                     3029
/* The label of the lower limit band. */
#define ZUP_szLOWERLIMITLABEL                    3030
/* The grid pen: 1 solid and heavier, 2 dotted, 3 dashed, any other value thin solid. */
#define ZUP_nGRIDSTYLE                           3032
/* 1: the current axis's Y values are shown negated, the axis running the other way. */
#define ZUP_nYAXISINVERT                         3033
/* 1: the current axis's right Y values are shown negated. */
#define ZUP_nRYAXISINVERT                        3034
/* When not 0, automatic scaling of the current axis's Y values starts from this power of ten. */
#define ZUP_nYAXISPRESETPOWER                    3035
/* Colour (COLORREF) of the current Y axis's labels; 1 the desk foreground colour. */
#define ZUP_nYAXISCOLOR                          3036
/* Colour of the current right Y axis's labels; 1 the desk foreground colour. */
#define ZUP_nRYAXISCOLOR                         3037
/* Colour of the X axis's labels; 1 the desk foreground colour. */
#define ZUP_nXAXISCOLOR                          3038
/* The scale powers record the power of ten the data has been divided by. Reinitialization
 * adds to them whenever the data span calls for it, so a host that sends its data again in
 * original units resets the powers (or sets the preset powers) first. */
#define ZUP_nYAXISSCALEPOWER                     3040
/* Stored and saved; nothing else reads it. */
#define ZUP_fRESERVEDFACTOR                      3041
/* Factor on the legend's font size. */
#define ZUP_fLEGENDFONTSIZEFACTOR                3042
/* 1: grid lines also at the minor ticks of the current Y axis, as far as ZUP_nGRIDLINES allows. */
#define ZUP_nYAXISGRID                           3043
/* 1: grid lines also at the minor ticks of the current right Y axis. */
#define ZUP_nRYAXISGRID                          3044
/* The Y scale of the current axis: 0 automatic (logarithmic when the data span more than three
 * decades), 1 linear, 2 logarithmic. */
#define ZUP_nYAXISSCALETYPE                      3045
/* The line between the bands of stacked axes: 0 none, 1 thin, 2 medium, 3 thick, 4 thick with
 * an X axis along it; on a PGraph the offset of the polar angle in degrees. */
#define ZUP_nDATAMARKERSTYLE                     3046
/* The axis under the lower edge of the last zoom box, recorded by mouse zooming. */
#define ZUP_nZOOMFIRSTPOINT                      3047
/* The axis under the upper edge of the last zoom box, recorded by mouse zooming. */
#define ZUP_nZOOMLASTPOINT                       3048
/* The plot area in client pixels (also on a PieChart). */
#define ZUP_rectGRAPHAREA                        3049
/* The Y range of the current axis: 0 automatic, 1 minimum given, 2 maximum given, 3 both given
 * (ZUP_dYAXISMANUALMIN, ZUP_dYAXISMANUALMAX). The other scales have their own. */
#define ZUP_nYAXISRANGECONTROL                   3050
/* The area of the current Y axis in client pixels; on a PGraph the box of the polar or Smith
 * circle. */
#define ZUP_rectAXISAREA                         3051
/* The title of the Y-axis annotations. */
#define ZUP_szYAXISANNOTATIONTITLE               3052
/* The title of the X-axis annotations. */
#define ZUP_szXAXISANNOTATIONTITLE               3053
/* The title of the right Y-axis annotations. */
#define ZUP_szRYAXISANNOTATIONTITLE              3054
/* The Y minimum of the current axis, used with ZUP_nYAXISRANGECONTROL 1 or 3. With an automatic
 * range (range control 0) reinitialization writes the range it chose back into the manual pair;
 * on a logarithmic scale those values are base-10 exponents. */
#define ZUP_dYAXISMANUALMIN                      3055
/* The title of the top X-axis annotations. */
#define ZUP_szTXAXISANNOTATIONTITLE              3056
/* 1: values beyond 99000 or below 0.01 are shown divided by a power of ten, which the axis
 * title shows. */
#define ZUP_nAUTOSCALEDATA                       3057
/* The best-fit coefficients the best-fit plotting worked out, read by cell only: cell = subset
 * x 10 + coefficient, for the first 14 subsets. */
#define ZUP_daBESTFITCOEFFS                      3058
/* The number of consecutive axes drawn over one another in each band (up to 6 entries). */
#define ZUP_naOVERLAPMULTIAXES                   3059
/* The Y maximum of the current axis, used with ZUP_nYAXISRANGECONTROL 2 or 3. */
#define ZUP_dYAXISMANUALMAX                      3060
/* An option read by the area plotter. */
#define ZUP_nAREAPLOTOPTION                      3061
/* 1: high/low bars take the subset colours (not in monochrome). */
#define ZUP_nHIGHLOWCOLORS                       3062
/* Percent of the data range added at both ends of an automatic axis; on a PGraph the radius
 * margin. */
#define ZUP_nAUTOSCALEPADDING                    3063
/* Logical units by which plotted coordinates may leave the 0 to 5000 plot space before they are
 * clamped. */
#define ZUP_nCLAMPMARGIN                         3064
/* 1: the scrolling-subsets controls are disabled; set with more than one axis. */
#define ZUP_nNOSCROLLINGSUBSETS                  3065
/* An option read by the line and point plotters. */
#define ZUP_nPOINTLINEOPTION                     3066
/* 1: Step is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWSTEP                           3067
/* The polynomial degree of the best-fit line or curve of each subset; 0 follows
 * ZUP_nBESTFITOPTION. */
#define ZUP_naBESTFITDEGREE                      3068
/* 1: with ZUP_nZOOMSTYLE 0 and no subset scrolling, the vertical scroll bar scrolls the zoomed
 * Y range; cleared with more than one axis. */
#define ZUP_nSCROLLOPTION                        3069
/* Subsets shown at once with a subset scroll bar; 0 no scrolling; forced to 0 with more than
 * one axis. */
#define ZUP_nSCROLLINGSUBSETS                    3070
/* Text put before or after the Y-axis values of the current axis (a prefix and a suffix). */
#define ZUP_szYAXISPREFIXSUFFIX                  3071
/* Text put before or after the right Y-axis values of the current axis. */
#define ZUP_szRYAXISPREFIXSUFFIX                 3072
/* The zoomed right Y minimum of the current axis. */
#define ZUP_dRYAXISZOOMMIN                       3073
/* The zoomed right Y maximum of the current axis. */
#define ZUP_dRYAXISZOOMMAX                       3074
/* The end user's copy of ZUP_nSCROLLINGSUBSETS. */
#define ZUP_nCUSTOMSCROLLINGSUBSETS              3075
/* 1: grid lines also at the minor ticks of the X axis. */
#define ZUP_nXAXISGRID                           3078
/* 1: grid lines also at the minor ticks of the top X axis. */
#define ZUP_nTXAXISGRID                          3079
/* The subsets to plot, by number; invalid entries are removed with debug message 50028. */
#define ZUP_naRANDOMSUBSETSTOGRAPH               3080
/* Point marker size: 0 small, 1 medium, 2 large (other values are stored back clamped when
 * markers are sized). */
#define ZUP_nPOINTSIZE                           3081
/* Where the legend goes: 0 rows above the plot, 1 rows below it, 2 columns at the left, 3
 * columns at the right. */
#define ZUP_nLEGENDSTYLE                         3082
/* 1: hot spots are recorded over the axis titles (ZUHS_YAXISLABEL, ZUHS_XAXISLABEL); its
 * other name is ZUP_nAXISLABELHOTSPOTS. */
#define ZUP_nFITPOINTLABELS                      3083
/* 1: hot spots are recorded over the axes. */
#define ZUP_nAXISHOTSPOTS                        3084
/* The end user's copy of ZUP_naRANDOMSUBSETSTOGRAPH. */
#define ZUP_naCUSTOMRANDOMSUBSETSTOGRAPH         3085
/* Graph, 1: appending data does not rebuild the image at once. */
#define ZUP_nAPPENDNOREFRESH                     3086
/* An option read by the point plotter. */
#define ZUP_nPOINTPLOTOPTION                     3087
/* Stored and returned; nothing else reads it. */
#define ZUP_nRESERVED3088                        3088
/* Graph annotations: nonzero records a hot spot for that one; an empty list records one for
 * every annotation. */
#define ZUP_naGRAPHANNOTATIONHOTSPOT             3089
/* How the current axis's subsets are drawn: a ZUGPM_* code (line, bar, point, area, ...); on an
 * SGraph3D a ZU3DPM_* code. */
#define ZUP_nPLOTTINGMETHOD                      3090
/* 1: Ribbon is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWRIBBON                         3091
/* 1: the ticks of every linear axis start at the shown minimum, and the legend's contour bands at
 * the lowest Z value. */
#define ZUP_nXAXISWHOLENUMBERS                   3092
/* 1: the current Y axis steps in binary fractions and labels its values as halves to
 * sixty-fourths. */
#define ZUP_nYAXISWHOLENUMBERS                   3093
/* 1: the current right Y axis steps in binary fractions, labelled as halves to sixty-fourths. */
#define ZUP_nRYAXISWHOLENUMBERS                  3094
/* The end user's copy of ZUP_nPLOTTINGMETHOD (in effect with ZUP_nUSECUSTOMSETTINGS 1). */
#define ZUP_nCUSTOMPLOTTINGMETHOD                3095
/* Graph date axis: the step between points: above 0 minutes, -1 a day, -2 a week, -3 a month. */
#define ZUP_nPOINTDATEINTERVAL                   3096
/* Graph date axis with steps in minutes: the number of points in one day. */
#define ZUP_nDATEOPTION                          3097
/* Date axis: the time of day (a fraction of a day) at which each day's points begin; with
 * ZUP_nDATETIMEXAXIS, values before this time of day are left out. */
#define ZUP_dDAYSTARTTIME                        3098
/* With ZUP_nDATETIMEXAXIS: values after this time of day (a day fraction) are left out. */
#define ZUP_dDAYENDTIME                          3099
/* Grid lines: 0 both axes, 1 Y only, 2 X only, 3 none. */
#define ZUP_nGRIDLINES                           3100
/* A logarithmic axis spanning fewer decades than this shows its intermediate ticks; 0 or less is
 * taken as 7. */
#define ZUP_nMINTICKSPACING                      3101
/* On a window, a smallest size of the point plotter's markers: 0 none, 1 to 3 raise small
 * markers to 1, 3 or 5 pixels. */
#define ZUP_nBESTFITDISPLAY                      3102
/* The end user's copy of ZUP_nGRIDLINES. */
#define ZUP_nCUSTOMGRIDLINES                     3105
/* 1: the grid is drawn in front of the data. */
#define ZUP_nGRIDINFRONT                         3110
/* The end user's copy of ZUP_nGRIDINFRONT. */
#define ZUP_nCUSTOMGRIDINFRONT                   3115
/* 1: comparison subsets are drawn like the others. */
#define ZUP_nCOMPARISONSASNORMAL                 3120
/* The end user's copy of ZUP_nCOMPARISONSASNORMAL. */
#define ZUP_nCUSTOMCOMPARISONSASNORMAL           3125
/* The number of the current axis's subsets, just before its right-axis ones, drawn as
 * comparison subsets. */
#define ZUP_nCOMPARISONSUBSETS                   3130
/* 1: a double click on data shows a popup with the text for that point. */
#define ZUP_nPOINTINFOONDBLCLK                   3200
/* Horizontal line annotations: the text of each. */
#define ZUP_szaHORZLINEANNOTATIONTEXT            3201
/* The end user's copy of ZUP_nSHOWANNOTATIONS. */
#define ZUP_nCUSTOMSHOWANNOTATIONS               3202
/* A setting with an end user's copy whose value in effect nothing reads. */
#define ZUP_nRESERVEDSETTING                     3203
/* The end user's copy of ZUP_nRESERVEDSETTING. */
#define ZUP_nCUSTOMRESERVEDSETTING               3204
/* 1: a hot spot is recorded over the plot area. */
#define ZUP_nGRAPHHOTSPOT                        3205
/* 1: annotations are drawn after the data, 0 before it. */
#define ZUP_nANNOTATIONSINFRONT                  3208
/* 1: hot spots are recorded over the data points. */
#define ZUP_nDATAHOTSPOTS                        3210
/* The points the data cursor moves on Page Up and Page Down. */
#define ZUP_nCURSORPAGESTEP                      3211
/* Lines do not join consecutive points further apart in X than this. */
#define ZUP_dLINEGAPTHRESHOLD                    3212
/* Y-axis annotations: the position of each on the Y axis; the list's length is their number. */
#define ZUP_daYAXISANNOTATION                    3213
/* Y-axis annotations: the text of each. */
#define ZUP_szaYAXISANNOTATIONTEXT               3214
/* 1: the data points are marked. */
#define ZUP_nMARKDATAPOINTS                      3215
/* Y-axis annotations: the type of each. */
#define ZUP_naYAXISANNOTATIONTYPE                3216
/* Y-axis annotations: the colour of each. */
#define ZUP_dwaYAXISANNOTATIONCOLOR              3217
/* X-axis annotations: the position of each on the X axis; the list's length is their number. */
#define ZUP_daXAXISANNOTATION                    3218
/* X-axis annotations: the text of each. */
#define ZUP_szaXAXISANNOTATIONTEXT               3219
/* The end user's copy of ZUP_nMARKDATAPOINTS. */
#define ZUP_nCUSTOMMARKDATAPOINTS                3220
/* X-axis annotations: the type of each. */
#define ZUP_naXAXISANNOTATIONTYPE                3221
/* X-axis annotations: the colour of each. */
#define ZUP_dwaXAXISANNOTATIONCOLOR              3222
/* 1: graph annotations are drawn even when annotations are switched off. */
#define ZUP_nSHOWGRAPHANNOTATIONS                3223
/* 1: vertical line annotations are drawn even when annotations are switched off. */
#define ZUP_nSHOWVERTLINEANNOTATIONS             3224
/* The number of the current axis's last subsets that are plotted against the right Y axis. */
#define ZUP_nRYAXISCOMPARISONSUBSETS             3225
/* 1: horizontal line annotations are drawn even when annotations are switched off. */
#define ZUP_nSHOWHORZLINEANNOTATIONS             3226
/* 1: Y-axis annotations are drawn even when annotations are switched off. */
#define ZUP_nSHOWYAXISANNOTATIONS                3227
/* 1: X-axis annotations are drawn even when annotations are switched off. */
#define ZUP_nSHOWXAXISANNOTATIONS                3228
/* 1: hot spots are recorded over the graph annotations (see ZUP_naGRAPHANNOTATIONHOTSPOT). */
#define ZUP_nGRAPHANNOTATIONHOTSPOTS             3229
/* The right Y scale of the current axis: 0 automatic (logarithmic when the data span more than
 * three decades), 1 linear, 2 logarithmic. */
#define ZUP_nRYAXISSCALETYPE                     3230
/* 1: hot spots are recorded over the vertical line annotations. */
#define ZUP_nVERTLINEANNOTATIONHOTSPOTS          3231
/* 1: hot spots are recorded over the horizontal line annotations. */
#define ZUP_nHORZLINEANNOTATIONHOTSPOTS          3232
/* 1: hot spots are recorded over the Y-axis annotations. */
#define ZUP_nYAXISANNOTATIONHOTSPOTS             3233
/* 1: hot spots are recorded over the X-axis annotations. */
#define ZUP_nXAXISANNOTATIONHOTSPOTS             3234
/* When not 0, automatic scaling of the current axis's right Y values starts from this power of
 * ten. */
#define ZUP_nRYAXISPRESETPOWER                   3235
/* Graph annotations: the colour of each; an empty list gives all the graph foreground colour. */
#define ZUP_dwaGRAPHANNOTATIONCOLOR              3236
/* Vertical line annotations: the colour of each. */
#define ZUP_dwaVERTLINEANNOTATIONCOLOR           3237
/* Horizontal line annotations: the colour of each. */
#define ZUP_dwaHORZLINEANNOTATIONCOLOR           3238
/* The right Y range of the current axis: 0 automatic, 1 minimum given, 2 maximum given, 3 both
 * given (ZUP_dRYAXISMANUALMIN, ZUP_dRYAXISMANUALMAX). */
#define ZUP_nRYAXISRANGECONTROL                  3240
/* Text size of graph annotations in percent of the base font (kept within 20 to 100 at
 * reinitialization). */
#define ZUP_nGRAPHANNOTATIONTEXTSIZE             3242
/* Text size of line annotations in percent of the base font (kept within 20 to 100 at
 * reinitialization). */
#define ZUP_nLINEANNOTATIONTEXTSIZE              3243
/* Text size of axis annotations in percent (kept within 20 to 100 at reinitialization). */
#define ZUP_nAXISANNOTATIONTEXTSIZE              3244
/* The right Y minimum of the current axis, used with ZUP_nRYAXISRANGECONTROL 1 or 3. */
#define ZUP_dRYAXISMANUALMIN                     3245
/* Graph annotations: the type of each; below 1000 on the left Y scale, 1000 and up on the right
 * one (1000 taken off), 30000 and up not drawn. */
#define ZUP_naGRAPHANNOTATIONTYPE                3246
/* 0 the chart zooms itself; 1 a box is dragged and the ranges are only recorded and reported to
 * the host; 2 and up a line is dragged and the values at its ends reported. */
#define ZUP_nZOOMSTYLE                           3247
/* The zoomed X minimum. */
#define ZUP_dXAXISZOOMMIN                        3248
/* The zoomed X maximum. */
#define ZUP_dXAXISZOOMMAX                        3249
/* The right Y maximum of the current axis, used with ZUP_nRYAXISRANGECONTROL 2 or 3. */
#define ZUP_dRYAXISMANUALMAX                     3250
/* Data hot spots are recorded only while graphed subsets x points is at most this;
 * reinitialization sets it back to 900000. */
#define ZUP_nDATAHOTSPOTLIMIT                    3251
/* After an image build the data cursor is drawn only while graphed subsets x points exceeds
 * this value. */
#define ZUP_nCURSORDATALIMIT                     3252
/* The point scroll bar's page, from 1: the first point shown. */
#define ZUP_nPOINTSCROLLPOS                      3253
/* 1: Area is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWAREA                           3254
/* The right Y-axis title of the current axis. */
#define ZUP_szRYAXISLABEL                        3255
/* The power of ten the current axis's right Y values are shown divided by, worked out by the
 * scaling. */
#define ZUP_nRYAXISSCALEPOWER                    3256
/* Vertical X labels read from bottom to top when 1, from top to bottom when 0. */
#define ZUP_nXLABELSVERTICAL                     3257
/* A colour per data cell that replaces the subset colour for that value. */
#define ZUP_dwaPOINTCOLORS                       3258
/* 1: the end user may change the plotting method (Plot page and menu). */
#define ZUP_nALLOWPLOTCUSTOMIZATION              3260
/* 1: bars and areas of the current axis start at zero instead of the axis bottom. */
#define ZUP_nPLOTFROMZERO                        3261
/* 1: the current Y axis uses the tick spacings ZUP_dYAXISMINORTICK and ZUP_dYAXISMAJORTICK. */
#define ZUP_nYAXISMANUALTICKS                    3262
/* Minor tick spacing of the current Y axis, in axis units, with ZUP_nYAXISMANUALTICKS. */
#define ZUP_dYAXISMINORTICK                      3263
/* Major tick spacing (labels and grid lines) of the current Y axis, in axis units, with
 * ZUP_nYAXISMANUALTICKS. */
#define ZUP_dYAXISMAJORTICK                      3264
/* 1: the current right Y axis uses ZUP_dRYAXISMINORTICK and ZUP_dRYAXISMAJORTICK. */
#define ZUP_nRYAXISMANUALTICKS                   3265
/* Minor tick spacing of the current right Y axis, with ZUP_nRYAXISMANUALTICKS. */
#define ZUP_dRYAXISMINORTICK                     3266
/* Major tick spacing of the current right Y axis, with ZUP_nRYAXISMANUALTICKS. */
#define ZUP_dRYAXISMAJORTICK                     3267
/* The Y value that marks a missing value: such cells are not plotted. */
#define ZUP_dNULLDATAVALUE                       3268
/* Data marker size: 0 small, 1 and 2 larger, 3 micro. */
#define ZUP_nDATAPOINTSIZE                       3269
/* The point marker of each subset: 0 plus, 1 cross, 2 circle, 3 solid circle, 4 square, 5 solid
 * square, 6 diamond, 7 solid diamond, 8 up triangle, 9 solid up triangle, 10 down triangle, 11
 * solid down triangle. */
#define ZUP_naSUBSETPOINTTYPES                   3270
/* The line of each subset: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 thick, 6
 * thicker, 7 and 8 the grid pen, 9 to 11 solid of 0.6, 1.2 and 3 grid widths; other codes draw
 * nothing. */
#define ZUP_naSUBSETLINETYPES                    3271
/* 1: Points + Best Fit Curve is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWBESTFITCURVE                   3272
/* Best-fit curves of subsets whose ZUP_naBESTFITDEGREE entry is 0 have degree this value + 2
 * (kept within 1 to 9); best-fit lines have degree 1. */
#define ZUP_nBESTFITOPTION                       3273
/* 1: Spline is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWSPLINE                         3274
/* Steps computed along a fitted curve: 0 gives 200, 2 gives 800, any other value 400. */
#define ZUP_nSPLINEOPTION                        3275
/* Appends nItems new points: subsets x nItems values in the data order; the points already there
 * shift to make room (ZUP_nAPPENDTOEND says at which end). */
#define ZUP_faAPPENDYDATA                        3276
/* Appends point labels, shifted with the data like the appended values. */
#define ZUP_szaAPPENDPOINTLABELS                 3277
/* 1: Line is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWLINE                           3279
/* 1: Point is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWPOINT                          3280
/* 1: Points + Best Fit Line is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWBESTFITLINE                    3281
/* Mouse zooming: 0 off, 1 a band of full height zooms X only, 2 a band of full width zooms Y
 * only, 3 a free box zooms both. */
#define ZUP_nZOOMMODE                            3282
/* 1: the graph is zoomed (Undo Zoom is enabled). */
#define ZUP_nZOOMED                              3283
/* The zoomed Y minimum of the current axis, written by mouse zooming and scrolling. */
#define ZUP_dYAXISZOOMMIN                        3284
/* The zoomed Y maximum of the current axis. */
#define ZUP_dYAXISZOOMMAX                        3285
/* 1: the right Y axis of the current axis is drawn even without subsets on it. */
#define ZUP_nSHOWRYAXIS                          3286
/* 1: Points + Line is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWPOINTSPLUSLINE                 3287
/* 1: Points + Spline is offered in the plotting-method menu and on the Plot page. */
#define ZUP_nALLOWPOINTSPLUSSPLINE               3288
/* An index 0 to 9 read by the line and area plotters. */
#define ZUP_nPLOTLINEOPTION                      3289
/* 1: annotations are shown. */
#define ZUP_nSHOWANNOTATIONS                     3290
/* Graph annotations: the X of each (on a PGraph the angle in degrees); the list's length is the
 * number of annotations. */
#define ZUP_daGRAPHANNOTATIONX                   3291
/* Graph annotations: the Y of each (on a PGraph the radius). */
#define ZUP_daGRAPHANNOTATIONY                   3292
/* Graph annotations: the text of each (cut to 127 characters when drawn). */
#define ZUP_szaGRAPHANNOTATIONTEXT               3293
/* At most this many neighbouring line annotations are placed together; stored back within 5 to
 * 200 when drawn. */
#define ZUP_nLINEANNOTATIONSTACKLIMIT            3296
/* Vertical line annotations: the X of each line; with annotations on they are drawn when they
 * have texts too. */
#define ZUP_daVERTLINEANNOTATION                 3297
/* Vertical line annotations: the text of each, drawn turned by 90 degrees. */
#define ZUP_szaVERTLINEANNOTATIONTEXT            3298
/* Horizontal line annotations: the Y of each line; with annotations on they are drawn when they
 * have texts too. */
#define ZUP_daHORZLINEANNOTATION                 3299
/* Statistics codes, computed and consumed at reinitialization. Codes 90/91 sort every subset;
 * the point labels move with each subset's sort and so end in the last subset's order. */
#define ZUP_naAUTOSTATSUBSETS                    3300
/* Graph, 1: the stacked methods are not offered and are drawn as lines. */
#define ZUP_nNOSTACKEDDATA                       3305
/* 1: with a point scroll bar the view starts at the last points, 0 at the first. */
#define ZUP_nPOINTSCROLLATEND                    3310
/* The points shown: 0 a count (ZUP_nPOINTSTOGRAPH), 1 the list ZUP_naRANDOMPOINTSTOGRAPH. */
#define ZUP_nUSERANDOMPOINTSTOGRAPH              3315
/* The end user's copy of ZUP_nUSERANDOMPOINTSTOGRAPH. */
#define ZUP_nCUSTOMUSERANDOMPOINTSTOGRAPH        3320
/* Points shown at once with a point scroll bar; below 2 all. */
#define ZUP_nPOINTSTOGRAPH                       3325
/* The end user's copy of ZUP_nPOINTSTOGRAPH. */
#define ZUP_nCUSTOMPOINTSTOGRAPH                 3330
/* The points to plot, by number; invalid entries are removed with debug message 50029. */
#define ZUP_naRANDOMPOINTSTOGRAPH                3335
/* The end user's copy of ZUP_naRANDOMPOINTSTOGRAPH. */
#define ZUP_naCUSTOMRANDOMPOINTSTOGRAPH          3340
/* Point label direction: 0 automatic, 1 vertical, 2 horizontal, 3 slanted. */
#define ZUP_nPOINTLABELORIENTATION               3345
/* The end user's copy of ZUP_nPOINTLABELORIENTATION. */
#define ZUP_nCUSTOMPOINTLABELORIENTATION         3350
/* What a Graph shows: 0 the graph, 1 the table, 2 graph and table; other types are held at 0. */
#define ZUP_nGRAPHANDTABLE                       3355
/* The end user's copy of ZUP_nGRAPHANDTABLE. */
#define ZUP_nCUSTOMGRAPHANDTABLE                 3360
/* Subsets in the table: 0 the graphed ones, 1 all. */
#define ZUP_nSUBSETSTOTABLE                      3365
/* The end user's copy of ZUP_nSUBSETSTOTABLE. */
#define ZUP_nCUSTOMSUBSETSTOTABLE                3370
/* 1: hot spots are recorded over the data table. */
#define ZUP_nTABLEHOTSPOTS                       3400
/* Graph, 1: Histogram is offered (cleared with more than one axis). */
#define ZUP_nALLOWHISTOGRAM                      3401
/* Graph: candidate intervals between labelled points; the one giving the label count nearest
 * ZUP_nPOINTLABELTARGET is used. */
#define ZUP_naPOINTLABELINTERVALS                3403
/* Graph: with many points the label interval is chosen so that about this many labels show. */
#define ZUP_nPOINTLABELTARGET                    3404
/* Graph: below this many graphed points every point is labelled. */
#define ZUP_nPOINTLABELTHRESHOLD                 3405
/* Graph, stacked methods: the upper Y bound used with a given maximum (ZUP_nYAXISRANGECONTROL 2
 * or 3) when not 0, and when there is no data range. */
#define ZUP_dYAXISSTACKEDMAX                     3406
/* The upper end of the point count on the Points page (the smaller of this and ZUP_nPOINTS). */
#define ZUP_nMAXPOINTSTOGRAPH                    3407
/* 1: no point selection: the Points page lists at most 15 points with its selection controls
 * disabled, and text export keeps its point list disabled. */
#define ZUP_nNOPOINTSELECTION                    3408
/* When not empty, this text stands for the widest point label when the data table is sized. */
#define ZUP_szTABLEWIDTHTEXT                     3409
/* When not empty, the number in this text stands for the widest data value when the table is
 * sized; a PGraph in mode 2 writes it at the centre. */
#define ZUP_szTABLEWIDTHVALUE                    3410
/* Graph, 1: Points + Best Fit Line II is offered. */
#define ZUP_nALLOWBESTFITLINEII                  3413
/* Graph, 1: Points + Best Fit Curve II is offered. */
#define ZUP_nALLOWBESTFITCURVEII                 3414
/* Where appended points go: 1 at the end (older values move toward the start), 0 at the start. */
#define ZUP_nAPPENDTOEND                         3415
/* Graph, 1: Horizontal Bar is offered. */
#define ZUP_nALLOWHORZBAR                        3416
/* Graph: the offset of the first labelled point when labels are thinned. */
#define ZUP_nPOINTLABELOFFSET                    3417
/* Graph, stacked methods: the lower Y bound used with a given minimum (ZUP_nYAXISRANGECONTROL 1
 * or 3) when not 0, and when there is no data range; one value for all axes. */
#define ZUP_dYAXISSTACKEDMIN                     3418
/* Graph, 1: Horizontal Bar Stacked and its percent form are offered. */
#define ZUP_nALLOWHORZBARSTACKED                 3419
/* Graph: 0 lists at reinitialization the subsets whose values are all equal or missing, which
 * the histogram leaves out; 1 keeps that list empty. */
#define ZUP_nSUBSETLISTOPTION                    3420
/* 1, with more than one axis: each table value is written with the prefix and suffix of its
 * subset's axis (ZUP_szYAXISPREFIXSUFFIX, ZUP_szRYAXISPREFIXSUFFIX). */
#define ZUP_nTABLEAXISCOLORS                     3421
/* Graph, 1: the table choices (graph, table or both; subsets to table) are offered in the
 * dialog and the menu. */
#define ZUP_nALLOWTABLE                          3422
/* Graph, 1: daily dates skip Saturdays and Sundays. */
#define ZUP_nSKIPWEEKENDS                        3423
/* When not 0, automatic scaling of the X values starts from this power of ten. */
#define ZUP_nXAXISPRESETPOWER                    3600
/* The power of ten the X values are shown divided by, worked out by the scaling. */
#define ZUP_nXAXISSCALEPOWER                     3605
/* The X scale: 0 automatic (logarithmic when the data span more than three decades), 1 linear,
 * 2 logarithmic. */
#define ZUP_nXAXISSCALETYPE                      3610
/* The X range: 0 automatic, 1 minimum given, 2 maximum given, 3 both given (ZUP_dXAXISMANUALMIN,
 * ZUP_dXAXISMANUALMAX). */
#define ZUP_nXAXISRANGECONTROL                   3615
/* The X minimum, used with ZUP_nXAXISRANGECONTROL 1 or 3. */
#define ZUP_dXAXISMANUALMIN                      3620
/* The X maximum, used with ZUP_nXAXISRANGECONTROL 2 or 3. */
#define ZUP_dXAXISMANUALMAX                      3625
/* 1: data labels of the kind ZUP_nALLOWDATALABELS names are drawn beside the values (the menu's
 * Include Data Labels). */
#define ZUP_nINCLUDEDATALABELS                   3630
/* The end user's copy of ZUP_nINCLUDEDATALABELS. */
#define ZUP_nCUSTOMINCLUDEDATALABELS             3635
/* SGraph and PGraph, 1: Bubble is offered (cleared with more than one axis). */
#define ZUP_nALLOWBUBBLE                         3640
/* Bubble size: 0 small, 1 medium, 2 large; other values draw as 1. */
#define ZUP_nBUBBLESIZE                          3641
/* The kind of data label: 0 none (and no Include Data Labels menu entry), 1 the X and Y values,
 * 2 the point label, 3 the value's own label (ZUP_szDATAPOINTLABELS). */
#define ZUP_nALLOWDATALABELS                     3642
/* A label per data cell, drawn beside its value with ZUP_nALLOWDATALABELS 3 and
 * ZUP_nINCLUDEDATALABELS 1. */
#define ZUP_szDATAPOINTLABELS                    3643
/* 1: the X axis uses the tick spacings ZUP_dXAXISMINORTICK and ZUP_dXAXISMAJORTICK. */
#define ZUP_nXAXISMANUALTICKS                    3644
/* Minor tick spacing of the X axis, with ZUP_nXAXISMANUALTICKS. */
#define ZUP_dXAXISMINORTICK                      3645
/* Major tick spacing of the X axis, with ZUP_nXAXISMANUALTICKS. */
#define ZUP_dXAXISMAJORTICK                      3646
/* SGraph and PGraph, 1: Stick is offered. */
#define ZUP_nALLOWSTICK                          3648
/* SGraph, 1: a horizontal scroll bar moves over the zoomed X range. */
#define ZUP_nSCROLLZOOMEDX                       3652
/* SGraph and PGraph: the setting of ZUP_nNOPOINTSELECTION under another number. */
#define ZUP_nSGNOPOINTSELECTION                  3653
/* SGraph and PGraph: the setting of ZUP_nPOINTLABELORIENTATION under another number. */
#define ZUP_nSGPOINTLABELORIENTATION             3654
/* SGraph numeric X labels are zero-padded to three characters (and marked with "+" when the
 * labels are vertical). */
#define ZUP_nXAXISTICKOPTION                     3655
/* The X value that marks a missing value. */
#define ZUP_dNULLDATAVALUEX                      3656
/* The library's comparison-pass flag while plotting: 1 draws only the comparison and right-axis
 * subsets, 0 only the others. Hosts leave it alone. */
#define ZUP_nPARTIALDRAW                         3657
/* Appends new points to the X data, as ZUP_faAPPENDYDATA does for Y. */
#define ZUP_faAPPENDXDATA                        3658
/* Appends new points to the double X data. */
#define ZUP_daAPPENDXDATA                        3659
/* The number of the last subsets that are plotted against the top X axis. */
#define ZUP_nTXAXISCOMPARISONSUBSETS             3661
/* The top X scale: 0 automatic (logarithmic when the data span more than three decades), 1 linear,
 * 2 logarithmic. */
#define ZUP_nTXAXISSCALETYPE                     3662
/* When not 0, automatic scaling of the top X values starts from this power of ten. */
#define ZUP_nTXAXISPRESETPOWER                   3663
/* The top X range: 0 automatic, 1 minimum given, 2 maximum given, 3 both given
 * (ZUP_dTXAXISMANUALMIN, ZUP_dTXAXISMANUALMAX). */
#define ZUP_nTXAXISRANGECONTROL                  3664
/* The top X minimum, used with ZUP_nTXAXISRANGECONTROL 1 or 3. */
#define ZUP_dTXAXISMANUALMIN                     3665
/* The top X maximum, used with ZUP_nTXAXISRANGECONTROL 2 or 3. */
#define ZUP_dTXAXISMANUALMAX                     3666
/* The top X-axis title. */
#define ZUP_szTXAXISLABEL                        3667
/* The power of ten the top X values are shown divided by, worked out by the scaling. */
#define ZUP_nTXAXISSCALEPOWER                    3668
/* 1: the top X axis uses ZUP_dTXAXISMINORTICK and ZUP_dTXAXISMAJORTICK. */
#define ZUP_nTXAXISMANUALTICKS                   3669
/* Minor tick spacing of the top X axis, with ZUP_nTXAXISMANUALTICKS. */
#define ZUP_dTXAXISMINORTICK                     3670
/* Major tick spacing of the top X axis, with ZUP_nTXAXISMANUALTICKS. */
#define ZUP_dTXAXISMAJORTICK                     3671
/* 1: the top X axis is scaled and drawn even when no subset is plotted against it. */
#define ZUP_nSHOWTXAXIS                          3672
/* 1: the bottom and top X axes change sides. */
#define ZUP_nTXAXISLAYOUT                        3673
/* 1: the X values are shown negated, the axis running the other way. */
#define ZUP_nXAXISINVERT                         3674
/* 1: the top X values are shown negated. */
#define ZUP_nTXAXISINVERT                        3675
/* What the top X axis shows: 0 labels and title, 1 title only, 2 labels only, 3 neither, 4 title
 * only. */
#define ZUP_nTXAXISTICKLABELS                    3676
/* Colour of the top X axis's labels; 1 the desk foreground colour. */
#define ZUP_nTXAXISCOLOR                         3677
/* Text put before or after the X-axis values. */
#define ZUP_szXAXISPREFIXSUFFIX                  3678
/* Text put before or after the top X-axis values. */
#define ZUP_szTXAXISPREFIXSUFFIX                 3679
/* SGraph and PGraph, 1: Contour Lines is offered. */
#define ZUP_nALLOWCONTOURLINES                   3680
/* SGraph and PGraph, 1: Contour Colors is offered. */
#define ZUP_nALLOWCONTOURCOLORS                  3681
/* The Z minimum, used with ZUP_nZAXISRANGECONTROL 1 or 3 (an SGraph's contour range, the 3D
 * graph's Z axis). */
#define ZUP_dZAXISMANUALMIN                      3682
/* The Z maximum, used with ZUP_nZAXISRANGECONTROL 2 or 3. */
#define ZUP_dZAXISMANUALMAX                      3683
/* The Z range (an SGraph's contour values, the 3D graph's Z axis): 0 automatic, 1 minimum given, 2
 * maximum given, 3 both given (ZUP_dZAXISMANUALMIN, ZUP_dZAXISMANUALMAX). */
#define ZUP_nZAXISRANGECONTROL                   3684
/* SGraph: the interval of the contour bands (0 automatic); SGraph3D: the major Z tick spacing. */
#define ZUP_dZAXISMAJORTICK                      3685
/* SGraph: spacing of the values written along contour lines when data labels are included, 0
 * densest to 9 sparsest. */
#define ZUP_nTXAXISWHOLENUMBERS                  3686
/* SGraph, 1: the date X axis keeps only each day's window from ZUP_dDAYSTARTTIME to
 * ZUP_dDAYENDTIME and leaves weekends out, closing up the positions. */
#define ZUP_nDATETIMEXAXIS                       3687
/* PGraph: 0 polar, 1 Smith chart, 2 radius scaled to the largest sum per point. */
#define ZUP_nPGRAPHMODE                          3800
/* PGraph Smith chart, 1: the grid's rings are trimmed, each stopping at a reactance circle of
 * 3, 5 or 10 (its other name is ZUP_nSMITHRINGTRIM); 0 draws them whole. */
#define ZUP_nSMITHRINGLABELS                     3801
/* PGraph: axis lines through the centre with the grid: 0 none, 1 horizontal, 2 horizontal and
 * vertical. */
#define ZUP_nPOLARAXISLINES                      3802
/* SGraph and PGraph: the setting of ZUP_nDATAMARKERSTYLE under another number. */
#define ZUP_nSGDATAMARKERSTYLE                   3803
/* PieChart: 0 no grouping; 1 to 5 slices of at most that percent are merged into one slice
 * labelled "* Other". */
#define ZUP_nGROUPPERCENT                        3900
/* The end user's copy of ZUP_nGROUPPERCENT. */
#define ZUP_nCUSTOMGROUPPERCENT                  3905
/* PieChart slice labels: 0 the percentage, 1 the value. */
#define ZUP_nDATALABELTYPE                       3910
/* The end user's copy of ZUP_nDATALABELTYPE. */
#define ZUP_nCUSTOMDATALABELTYPE                 3915
/* PieChart, 1: hot spots are recorded over the slices (point hot spots come on with them). */
#define ZUP_nSLICEHOTSPOTS                       3920
/* SGraph3D: the Z-axis title. */
#define ZUP_szZAXISLABEL                         4000
/* SGraph3D: the rotation of the view in degrees, 0 to 359 on the scroll bar (other values are
 * stored as given). */
#define ZUP_nROTATIONANGLE                       4001
/* SGraph3D, 1: the rotation-animation menu entries are offered and a double click starts or
 * stops the animation. */
#define ZUP_nALLOWANIMATION                      4002
/* SGraph3D, 1: the rotation animation runs. */
#define ZUP_nANIMATION                           4003
/* SGraph3D: the rotation step, an index 0 to 9 into 15, 10, 5, 2, 1, -1, -2, -5, -10, -15
 * degrees; other values take index 2. */
#define ZUP_nROTATIONINCREMENT                   4004
/* SGraph3D, detail while rotating: 0 wire frame, 1 the plotting style, 2 full detail. */
#define ZUP_nROTATIONDETAIL                      4005
/* SGraph3D, 1: the rotation scroll bar (0 to 359) is shown. */
#define ZUP_nROTATIONSCROLLBAR                   4006
/* SGraph3D, 1: the elevation scroll bar (-50 to 50) is shown. */
#define ZUP_nELEVATIONSCROLLBAR                  4007
/* SGraph3D: the elevation of the view, -50 to 50. */
#define ZUP_nELEVATION                           4008
/* SGraph3D: stored and returned; nothing else reads it. */
#define ZUP_nRESERVED4009                        4009
/* SGraph3D, the bounding box: 0 while rotating, 1 always, 2 never. */
#define ZUP_nSHOWBOUNDINGBOX                     4010
/* SGraph3D: the interval of the rotation animation in milliseconds. */
#define ZUP_nANIMATIONINTERVAL                   4011
/* SGraph3D, 1: the surface mesh gets skirt faces down to the floor. */
#define ZUP_nSKIRTS                              4012
/* SGraph3D, the kind of polygon data: 0 none yet, 1 surface mesh, 2 three-dimensional bars, 3
 * the host's polygons (ZUP_structaPOLYGONDATA), 4 scatter. */
#define ZUP_nPOLYGONMODE                         4013
/* SGraph3D: the host's polygons for polygon mode 3, records of 64 bytes (4 vertices of x, y, z
 * floats, vertex count 3 or 4, fill colour, shade, depth). */
#define ZUP_structaPOLYGONDATA                   4014
/* SGraph3D: the colour of the wall drawn with the X axis; 1 hollow; white in monochrome. */
#define ZUP_nXWALLCOLOR                          4015
/* SGraph3D: the colour of the wall drawn with the Y axis; 1 hollow; white in monochrome. */
#define ZUP_nYWALLCOLOR                          4016
/* SGraph3D: the colour of the Z axis. */
#define ZUP_nZAXISCOLOR                          4017
/* SGraph3D, what the Z axis shows, coded as ZUP_nYAXISTICKLABELS. */
#define ZUP_nZAXISTICKLABELS                     4018
/* SGraph3D, 1: the Z axis uses the tick spacings ZUP_dZAXISMINORTICK and ZUP_dZAXISMAJORTICK. */
#define ZUP_nZAXISMANUALTICKS                    4019
/* SGraph3D: the minor Z tick spacing. */
#define ZUP_dZAXISMINORTICK                      4020
/* SGraph3D, 1: grid lines of the Z axis. */
#define ZUP_nZAXISGRID                           4021
/* SGraph3D: the perspective distance of the projection. */
#define ZUP_fVIEWINGDISTANCE                     4022
/* SGraph3D, 1: the Z values are shown negated. */
#define ZUP_nZAXISINVERT                         4023
/* SGraph3D, two-dimensional contour: 0 off, 1 lines on top, 2 lines on the bottom, 3 colours on
 * top, 4 colours on the bottom. */
#define ZUP_nSHOW2DCONTOUR                       4024
/* SGraph3D, 1: the 2D-contour menu is offered. */
#define ZUP_nALLOW2DCONTOUR                      4025
/* SGraph3D, 1: the contour-colour legend is shown with colour contours. */
#define ZUP_nSHOWCONTOURLEGEND                   4026
/* SGraph3D: the interval between contour levels, 0 automatic. */
#define ZUP_dCONTOURINTERVAL                     4027
/* SGraph3D: the first contour level, used with ZUP_nCONTOURFACTOR 1 or 3. */
#define ZUP_dCONTOURMANUALMIN                    4028
/* SGraph3D: the last contour level, used with ZUP_nCONTOURFACTOR 2 or 3. */
#define ZUP_dCONTOURMANUALMAX                    4029
/* SGraph3D, the contour range: 0 automatic, 1 first level given, 2 last level given, 3 both
 * (ZUP_dCONTOURMANUALMIN, ZUP_dCONTOURMANUALMAX). */
#define ZUP_nCONTOURFACTOR                       4030
/* SGraph3D shading: 0 white, 1 colour. */
#define ZUP_nSHADINGSTYLE                        4031
/* SGraph3D, 1: every image build first applies the end-user settings again. */
#define ZUP_nREBUILDEACHIMAGE                    4032
/* SGraph3D, 1: Z-axis annotations are drawn even when annotations are switched off. */
#define ZUP_nSHOWZAXISANNOTATIONS                4035
/* SGraph3D Z-axis annotations: the position of each; the list's length is their number. */
#define ZUP_daZAXISANNOTATION                    4036
/* SGraph3D Z-axis annotations: the text of each. */
#define ZUP_szaZAXISANNOTATIONTEXT               4037
/* SGraph3D Z-axis annotations: the type of each. */
#define ZUP_naZAXISANNOTATIONTYPE                4038
/* SGraph3D Z-axis annotations: the colour of each. */
#define ZUP_dwaZAXISANNOTATIONCOLOR              4039
/* SGraph3D graph annotations: the Z of each. */
#define ZUP_daGRAPHANNOTATIONZ                   4040
/* SGraph3D, 1: graph annotations are drawn over solid surfaces and bars too (without it only
 * with the wire frame, in scatter mode or while rotating in wire frame). */
#define ZUP_nGRAPHANNOTATIONS3D                  4041
/* SGraph3D, 1: Wire Frame is offered in the plotting-method menu. */
#define ZUP_nALLOWWIREFRAME                      4042
/* SGraph3D, 1: Solid is offered in the plotting-method menu. */
#define ZUP_nALLOWSOLIDSURFACE                   4043
/* SGraph3D, 1: Solid with Shading is offered in the plotting-method menu. */
#define ZUP_nALLOWSURFACESHADING                 4044
/* SGraph3D, 1: Solid with Contour is offered (not with host polygons). */
#define ZUP_nALLOWSURFACECONTOUR                 4045
/* SGraph3D, 1: Pixel is offered in the plotting-method menu. */
#define ZUP_nALLOWPIXELS                         4046
/* SGraph3D, 1: the Z values come from the double list ZUP_daZDATA. */
#define ZUP_nDOUBLEZDATA                         4047
/* SGraph3D: Z values in double precision, one per data cell; read when ZUP_nDOUBLEZDATA is 1. */
#define ZUP_daZDATA                              4048
/* SGraph3D: appends new points to the Z data. */
#define ZUP_faAPPENDZDATA                        4049
/* SGraph3D: the Z value that marks a missing value. */
#define ZUP_dNULLDATAVALUEZ                      4050
/* SGraph3D: when not 0, automatic scaling of the Z values starts from this power of ten. */
#define ZUP_nZAXISPRESETPOWER                    4051
/* SGraph3D: the power of ten the Z values are shown divided by. */
#define ZUP_nZAXISSCALEPOWER                     4052
/* SGraph3D: appends new points to the double Z data. */
#define ZUP_daAPPENDZDATA                        4053
/* SGraph3D, 1: rotation and elevation are shown in degrees. */
#define ZUP_nSHOWROTATIONVALUES                  4054

/* Other names of the same ids. */

/* Stored and returned; nothing else reads it. */
#define ZUP_nUNUSED2926                  ZUP_nRESERVED2926
/* The setting of ZUP_nFITPOINTLABELS: 1 records hot spots over the axis titles. */
#define ZUP_nAXISLABELHOTSPOTS           ZUP_nFITPOINTLABELS
/* The setting of ZUP_nXTICKEVERYPOINT: 1 labels the decades of logarithmic axes as powers of
 * ten. */
#define ZUP_nLOGEXPONENTLABELS           ZUP_nXTICKEVERYPOINT
/* The setting of ZUP_nTABLEAXISCOLORS: 1 writes each table value with its axis's prefix and
 * suffix. */
#define ZUP_nTABLEAXISFORMAT             ZUP_nTABLEAXISCOLORS
/* The setting of ZUP_nTXAXISWHOLENUMBERS: an SGraph's spacing of contour-line values, 0 densest
 * to 9 sparsest. */
#define ZUP_nCONTOURLABELSPACING         ZUP_nTXAXISWHOLENUMBERS
/* The setting of ZUP_nSMITHRINGLABELS: 1 trims the rings of the Smith chart's grid. */
#define ZUP_nSMITHRINGTRIM               ZUP_nSMITHRINGLABELS
/* SGraph3D: stored and returned; nothing else reads it. */
#define ZUP_nUNUSED4009                  ZUP_nRESERVED4009

/* Plotting methods of the graph types (ZUP_nPLOTTINGMETHOD, ZUP_nCUSTOMPLOTTINGMETHOD,
 * ZUP_nCOMPARISONPLOTTINGMETHOD, ZUP_nCUSTOMCOMPARISONPLOTTINGMETHOD). */
#define ZUGPM_LINE                       0
#define ZUGPM_BAR                        1
#define ZUGPM_POINT                      2
#define ZUGPM_AREA                       3
#define ZUGPM_AREASTACKED                4
#define ZUGPM_AREASTACKEDPERCENT         5
#define ZUGPM_BARSTACKED                 6
#define ZUGPM_BARSTACKEDPERCENT          7
#define ZUGPM_POINTSPLUSBFL              8
#define ZUGPM_POINTSPLUSBFLII            9
#define ZUGPM_HISTOGRAM                  10
#define ZUGPM_HIGHLOW                    11
#define ZUGPM_BUBBLE                     12
#define ZUGPM_POINTSPLUSBFC              13
#define ZUGPM_POINTSPLUSBFCII            14
#define ZUGPM_POINTSPLUSSPLINE           15
#define ZUGPM_SPLINE                     16
#define ZUGPM_POINTSPLUSLINE             17
#define ZUGPM_HORZBAR                    18
#define ZUGPM_HORZBARSTACKED             19
#define ZUGPM_HORZBARSTACKEDPERCENT      20
#define ZUGPM_STEP                       21
#define ZUGPM_RIBBON                     22
#define ZUGPM_CONTOURLINES               23
#define ZUGPM_CONTOURCOLORS              24

/* Plotting methods of the three-dimensional graph, the values its ZUP_nPLOTTINGMETHOD takes:
   the first five for surfaces, bars and host polygons, the last three in scatter mode
   (polygon mode 4). */
#define ZU3DPM_WIREFRAME                 0
#define ZU3DPM_SURFACE                   1
#define ZU3DPM_SURFACESHADING            2
#define ZU3DPM_PIXELS                    3
#define ZU3DPM_SURFACECONTOUR            4
#define ZU3DPM_POINTS                    0
#define ZU3DPM_LINES                     1
#define ZU3DPM_POINTSPLUSLINES           2

/* Hot-spot kinds (HOTSPOTDATA nType). */
#define ZUHS_NONE                        0
#define ZUHS_SUBSET                      1
#define ZUHS_POINT                       2
#define ZUHS_GRAPH                       3
#define ZUHS_TABLE                       4
#define ZUHS_DATAPOINT                   5
#define ZUHS_GRAPHANNOTATION             6
#define ZUHS_VERTLINEANNOTATION          7
#define ZUHS_HORZLINEANNOTATION          8
#define ZUHS_YAXISANNOTATION             9
#define ZUHS_XAXISANNOTATION             10
#define ZUHS_MAINTITLE                   11
#define ZUHS_SUBTITLE                    12
#define ZUHS_MULTISUBTITLE               13
#define ZUHS_MULTIBOTTOMTITLE            14
#define ZUHS_YAXISLABEL                  15
#define ZUHS_XAXISLABEL                  16
#define ZUHS_YAXIS                       17
#define ZUHS_XAXIS                       18

/* Image rebuild actions (ZUresetimage). */
#define ZURI_TOTAL                       0
#define ZURI_SUBSETS                     1
#define ZURI_POINTS                      2
#define ZURI_EXPORT                      9

/* Mouse cursor codes (ZUP_nCURSOR); any other value is a cursor handle. */
#define ZUCS_NONE                        0
#define ZUCS_ARROW                       1
#define ZUCS_IBEAM                       2
#define ZUCS_WAIT                        3
#define ZUCS_CROSS                       4
#define ZUCS_UPARROW                     5
#define ZUCS_SIZE                        6
#define ZUCS_ICON                        7
#define ZUCS_SIZENWSE                    8
#define ZUCS_SIZENESW                    9
#define ZUCS_SIZEWE                      10
#define ZUCS_SIZENS                      11

/* Data cursor moves. */
#define ZUCA_NONE                        -1
#define ZUCA_FIRSTPOINT                  0
#define ZUCA_LASTPOINT                   1
#define ZUCA_NEXTPOINT                   2
#define ZUCA_NEXTPAGE                    3
#define ZUCA_PREVPOINT                   4
#define ZUCA_PREVPAGE                    5
#define ZUCA_FIRSTSUBSET                 6
#define ZUCA_LASTSUBSET                  7
#define ZUCA_NEXTSUBSET                  8
#define ZUCA_NEXTFIVESUBSETS             9
#define ZUCA_PREVSUBSET                  10
#define ZUCA_PREVFIVESUBSETS             11

/* Popup-menu commands (ZUMC_DECIMALS is the first of eight precisions). */
#define ZUMC_POINTINFO                   30684
#define ZUMC_MAXIMIZE                    52994
#define ZUMC_EXPORTDIALOG                52995
#define ZUMC_FONTDIALOG                  52996
#define ZUMC_COLORDIALOG                 52997
#define ZUMC_CUSTOMIZEDIALOG             52998
#define ZUMC_VIEWCOLOR                   52999
#define ZUMC_VIEWMONOCHROME              53000
#define ZUMC_VIEWMONOSYMBOL              53001
#define ZUMC_FONTLARGE                   53002
#define ZUMC_FONTMEDIUM                  53003
#define ZUMC_FONTSMALL                   53004
#define ZUMC_PLOTMETHOD                  53010
#define ZUMC_COMPARISONNORMAL            53041
#define ZUMC_GRIDBOTH                    53042
#define ZUMC_GRIDY                       53043
#define ZUMC_GRIDX                       53044
#define ZUMC_GRIDNONE                    53045
#define ZUMC_GRIDINFRONT                 53046
#define ZUMC_SHOWGRAPH                   53047
#define ZUMC_SHOWTABLE                   53048
#define ZUMC_SHOWGRAPHTABLE              53049
#define ZUMC_TABLEGRAPHEDSUBSETS         53050
#define ZUMC_TABLEALLSUBSETS             53051
#define ZUMC_UNDOZOOM                    53053
#define ZUMC_PIELABELPERCENT             53054
#define ZUMC_PIELABELVALUE               53055
#define ZUMC_HELP                        53056
#define ZUMC_GROUPPERCENT                53057
#define ZUMC_DATALABELS                  53063
#define ZUMC_MARKDATAPOINTS              53064
#define ZUMC_ANNOTATIONS                 53065
#define ZUMC_LABELAUTO                   53066
#define ZUMC_LABELVERTICAL               53067
#define ZUMC_LABELHORIZONTAL             53068
#define ZUMC_LABELSLANTED                53069
#define ZUMC_ROTATIONINCREMENT           53071
#define ZUMC_ROTATIONANIMATION           53081
#define ZUMC_BOXWHILEROTATING            53082
#define ZUMC_BOXALWAYS                   53083
#define ZUMC_BOXNEVER                    53084
#define ZUMC_DETAILWIREFRAME             53085
#define ZUMC_DETAILPLOTSTYLE             53086
#define ZUMC_DETAILFULL                  53087
#define ZUMC_CONTOUROFF                  53088
#define ZUMC_CONTOURLINESTOP             53089
#define ZUMC_CONTOURLINESBOTTOM          53090
#define ZUMC_CONTOURCOLORSTOP            53091
#define ZUMC_CONTOURCOLORSBOTTOM         53092
#define ZUMC_SHADINGWHITE                53093
#define ZUMC_SHADINGCOLOR                53094
#define ZUMC_SHADOWNONE                  53095
#define ZUMC_SHADOWSHADOW                53096
#define ZUMC_SHADOW3D                    53097
#define ZUMC_DECIMALS                    53098

/* Notifications sent to the parent window (WM_COMMAND notification codes): the chart sends
 * them synchronously with wParam MAKEWPARAM(control id, code) and lParam the chart window;
 * ZUWN_CUSTOMSREINIT goes to the ZUP_nNOTIFYWINDOW window when one is set. A handler may
 * call back into the library, and may even destroy the chart (it goes once its handler
 * returns). */
#define ZUWN_CURSORMOVED                 0xF71
#define ZUWN_LBUTTONDOWN                 0xF72
#define ZUWN_LBUTTONDBLCLK               0xF73
#define ZUWN_SETFOCUS                    0xF74
#define ZUWN_KILLFOCUS                   0xF75
#define ZUWN_CUSTOMSREINIT               0xF79
#define ZUWN_ZOOMIN                      0xF7E
#define ZUWN_UNDOZOOM                    0xF7F
#define ZUWN_RBUTTONDOWN                 0xF80
#define ZUWN_MOUSEMOVE                   0xF81
#define ZUWN_RBUTTONDBLCLK               0xF82
#define ZUWN_LBUTTONUP                   0xF83
#define ZUWN_RBUTTONUP                   0xF84
#define ZUWN_CURSORSTEPPED               0xF85
#define ZUWN_CUSTOMIZEDONE               0xF86
#define ZUWN_POPUPCOMMAND                0xF87
#define ZUWN_KEYDOWN                     0xF88

/* Window messages of the library. ZUWM_FITTOPARENT (to the chart window) fits it to its
 * parent's client area by the page geometry. A host that names its own window with
 * ZUP_nNOTIFYWINDOW paints the chart there itself: the chart focuses, measures and draws its
 * cursor on that window and, instead of invalidating its own, sends it ZUWM_INVALIDATE
 * (lParam: the changed rectangle in logical units, or 0 for all); the host then plays
 * ZUgetmeta and calls ZUdrawcursor with mode 0. A window destroyed meanwhile counts as
 * unset. */
#define ZUWM_SWATCHCLICK                 0x5F4
#define ZUWM_FITTOPARENT                 0xF76
#define ZUWM_INVALIDATE                  0xF7A
#define ZUWM_ADDFONTFACE                 0xF7B
#define ZUWM_NEXTPAGE                    0xF7D

/* ---- property access ---- */

/* Which ids objects of a type accept: 1 or 0 (also for a number that is no type). */
ZU_API int32_t ZUValidateProperty(int32_t nObjectType, int32_t nProperty);
/* Integers. ZUnset: 1 when stored, else 0. ZUnget: the value; -1 for an unregistered handle or an
 * id that is no integer, 0 when the type refuses the id. */
ZU_API int32_t ZUnset(int32_t hObject, int32_t nProperty, int32_t nValue);
ZU_API int32_t ZUnget(int32_t hObject, int32_t nProperty);
/* Texts: 1 or 0. ZUszget copies the whole text and its zero byte without a bound (the buffer
 * holds the id's limit + 1); for the label ids it writes each label followed by a tab and no
 * zero byte: size such a buffer with ZUvget(h, id, NULL). A null buffer answers 0. */
ZU_API int32_t ZUszset(int32_t hObject, int32_t nProperty, const char *lpszText);
ZU_API int32_t ZUszget(int32_t hObject, int32_t nProperty, char *lpszBuffer);
/* The data-size limit, the same on every road into an object (ZUnset of the counts,
 * ZUsetglobal, ZUvset, cells, ranges, appends, ZUload and object files), so that whatever a host
 * sets can be stored and loaded again: subsets x points (a count below 1 taken as 1) at most
 * ZU_MAX_CELLS, every list at most ZU_MAX_CELLS elements, and no list larger than
 * ZU_MAX_LIST_BYTES as the vector calls exchange it (ZU_MAX_CELLS doubles; for a label list
 * its texts with their tabs). A request beyond the limit is refused before anything is
 * allocated: 0 (ZUvget: -1) with debug message 50013, and the object keeps its counts and data. */
#define ZU_MAX_CELLS      67108864
#define ZU_MAX_LIST_BYTES 536870912
/* Vectors. ZUvset: 1 or 0. ZUvget with a null buffer answers the bytes the vector needs (4 or 8
 * for a scalar); with a buffer it copies the whole vector without a bound and answers 0, which
 * a refused id answers as well; -1 for an unregistered handle or an id without a vector case. */
ZU_API int32_t ZUvset(int32_t hObject, int32_t nProperty, const void *lpData, int32_t nItems);
ZU_API int32_t ZUvget(int32_t hObject, int32_t nProperty, void *lpData);
/* Cells: nCell -1 on setting resizes the list to the value given (a size that is no finite
 * count in 0..ZU_MAX_CELLS is refused). A label read by cell is appended to the text already in
 * the buffer. A negative subset or point never names a cell. A null buffer answers 0. 1 or 0. */
ZU_API int32_t ZUvsetcell(int32_t hObject, int32_t nProperty, int32_t nCell, const void *lpValue);
ZU_API int32_t ZUvgetcell(int32_t hObject, int32_t nProperty, int32_t nCell, void *lpValue);
ZU_API int32_t ZUvsetcellEx(int32_t hObject, int32_t nProperty, int32_t nSubset, int32_t nPoint,
                            const void *lpValue);
ZU_API int32_t ZUvgetcellEx(int32_t hObject, int32_t nProperty, int32_t nSubset, int32_t nPoint,
                            void *lpValue);
/* Ranges of the cell lists: 1 or 0. lpFill, when lpData is null, is stored in every place.
 * ZUvgetEx copies without a bound; a null buffer answers 0. */
ZU_API int32_t ZUvsetEx(int32_t hObject, int32_t nProperty, int32_t nStart, int32_t nCount,
                        const void *lpData, const void *lpFill);
ZU_API int32_t ZUvgetEx(int32_t hObject, int32_t nProperty, int32_t nStart, int32_t nCount,
                        void *lpData);

/* The common settings in one record of 776 bytes. Text fields hold 48 bytes: titles come back
 * as 47 characters and a zero byte, font faces of 48 characters without a zero byte. */
typedef struct tagZUGLOBALPROPS {
  int32_t nOBJECTTYPE;
  char szMAINTITLE[48];
  char szSUBTITLE[48];
  int32_t nSUBSETS;
  int32_t nPOINTS;
  int32_t nMONOWITHSYMBOLS;
  int32_t nPRINTORIENTATION;
  int32_t nMEMORYBITMAP;
  int32_t nDIALOGFLAG;
  int32_t nDATASHADOWS;
  int32_t nALLOWCUSTOMIZATION;
  int32_t nALLOWEXPORT;
  int32_t nALLOWMAXIMIZE;
  int32_t nALLOWPOPUPMENU;
  int32_t nUSERINTERACTION;
  int32_t nPAGEWIDTH;
  int32_t nPAGEHEIGHT;
  RECT rectPAGELOCATION;
  int32_t nUSECUSTOMSETTINGS;
  int32_t nVIEWINGSTYLE;
  int32_t nCUSTOMVIEWINGSTYLE;
  int32_t nMONODESKBACKCOLOR;
  int32_t nMONODESKFORECOLOR;
  int32_t nMONOSHADOWCOLOR;
  int32_t nMONOGRAPHFORECOLOR;
  int32_t nMONOGRAPHBACKCOLOR;
  int32_t nMONOTABLEFORECOLOR;
  int32_t nMONOTABLEBACKCOLOR;
  int32_t nCUSTOMMONODESKBACKCOLOR;
  int32_t nCUSTOMMONODESKFORECOLOR;
  int32_t nCUSTOMMONOSHADOWCOLOR;
  int32_t nCUSTOMMONOGRAPHFORECOLOR;
  int32_t nCUSTOMMONOGRAPHBACKCOLOR;
  int32_t nCUSTOMMONOTABLEFORECOLOR;
  int32_t nCUSTOMMONOTABLEBACKCOLOR;
  int32_t nDESKBACKCOLOR;
  int32_t nDESKFORECOLOR;
  int32_t nSHADOWCOLOR;
  int32_t nGRAPHFORECOLOR;
  int32_t nGRAPHBACKCOLOR;
  int32_t nTABLEFORECOLOR;
  int32_t nTABLEBACKCOLOR;
  int32_t nCUSTOMDESKBACKCOLOR;
  int32_t nCUSTOMDESKFORECOLOR;
  int32_t nCUSTOMSHADOWCOLOR;
  int32_t nCUSTOMGRAPHFORECOLOR;
  int32_t nCUSTOMGRAPHBACKCOLOR;
  int32_t nCUSTOMTABLEFORECOLOR;
  int32_t nCUSTOMTABLEBACKCOLOR;
  int32_t nPRECISION;
  int32_t nCUSTOMPRECISION;
  int32_t nFONTSIZE;
  int32_t nCUSTOMFONTSIZE;
  char szMAINTITLEFONT[48];
  int32_t nMAINTITLEBOLD;
  int32_t nMAINTITLEITALIC;
  int32_t nMAINTITLEUNDERLINE;
  char szCUSTOMMAINTITLEFONT[48];
  int32_t nCUSTOMMAINTITLEBOLD;
  int32_t nCUSTOMMAINTITLEITALIC;
  int32_t nCUSTOMMAINTITLEUNDERLINE;
  char szSUBTITLEFONT[48];
  int32_t nSUBTITLEBOLD;
  int32_t nSUBTITLEITALIC;
  int32_t nSUBTITLEUNDERLINE;
  char szCUSTOMSUBTITLEFONT[48];
  int32_t nCUSTOMSUBTITLEBOLD;
  int32_t nCUSTOMSUBTITLEITALIC;
  int32_t nCUSTOMSUBTITLEUNDERLINE;
  char szLABELFONT[48];
  int32_t nLABELBOLD;
  int32_t nLABELITALIC;
  int32_t nLABELUNDERLINE;
  char szCUSTOMLABELFONT[48];
  int32_t nCUSTOMLABELBOLD;
  int32_t nCUSTOMLABELITALIC;
  int32_t nCUSTOMLABELUNDERLINE;
  char szTABLEFONT[48];
  char szCUSTOMTABLEFONT[48];
  int32_t nSUBSETHOTSPOTS;
  int32_t nPOINTHOTSPOTS;
} ZUGLOBALPROPS;

/* 1, or 0 for a null record or an unregistered handle. ZUsetglobal stores the values as they are
 * (no clamps, no resizing) and ignores nOBJECTTYPE; its texts lose trailing blanks and are cut to
 * 47 characters. */
ZU_API int32_t ZUsetglobal(int32_t hObject, const ZUGLOBALPROPS *lpGlobalRecord);
ZU_API int32_t ZUgetglobal(int32_t hObject, ZUGLOBALPROPS *lpGlobalRecord);
/* Kept for hosts that call them: they read nothing, change nothing and answer 1. */
ZU_API int32_t ZUsetgraph(int32_t hObject, void *lpRecord);
ZU_API int32_t ZUgetgraph(int32_t hObject, void *lpRecord);
ZU_API int32_t ZUsetsgraph(int32_t hObject, void *lpRecord);
ZU_API int32_t ZUgetsgraph(int32_t hObject, void *lpRecord);
ZU_API int32_t ZUsetpiechart(int32_t hObject, void *lpRecord);
ZU_API int32_t ZUgetpiechart(int32_t hObject, void *lpRecord);

/* ---- persistence ---- */

/* An object's whole state as a ChartStream in a movable global-memory block. *lpdwSize must
 * be below 65536 on entry (set it to 0); it receives the stream length. The block belongs to
 * the host, which frees it with GlobalFree. 1, or 0. */
ZU_API int32_t ZUstore(int32_t hObject, HGLOBAL *lphGlobal, DWORD *lpdwSize);
/* Loads a block made by ZUstore. A block that cannot be read whole (truncated, malformed,
 * absurd counts) is refused and the object keeps its state; a block of the earlier release
 * loads nothing; both answer 0. The object is not reinitialized: call ZUreinitialize. */
ZU_API int32_t ZUload(int32_t hObject, HGLOBAL *lphGlobal);
/* The same without the data, the labels and the annotation and other bulk arrays. A partial
 * block does not say that it is partial: read it with ZUloadpartial. */
ZU_API int32_t ZUstorepartial(int32_t hObject, HGLOBAL *lphGlobal, DWORD *lpdwSize);
ZU_API int32_t ZUloadpartial(int32_t hObject, HGLOBAL *lphGlobal);
/* Object files: a 44-byte header (3, 0, type, stream length, 32 zero bytes) and the stream.
 * ZUsavetofile answers 0 and leaves no file under the name when any write fails.
 * ZUloadfromfile wants a file of the object's own type; a file that does not load leaves
 * the object unchanged and answers 0. ZUcreatefromfile makes a visible child window object
 * of the stored type, or answers 0 (and makes nothing) when the file does not load. */
ZU_API int32_t ZUsavetofile(int32_t hObject, const char *lpszFilename);
ZU_API int32_t ZUloadfromfile(int32_t hObject, const char *lpszFilename);
ZU_API int32_t ZUcreatefromfile(const char *lpszFilename, HWND hWndParent, const RECT *lpRect,
                                int32_t nID);

/* ---- output, printing and launchers ---- */

/* -- the image and its copies --
 * Every function answers its failure result (0) for an unknown handle, with debug message
 * 50009. Sizes of the metafile and OLE copies are hundredths of a millimetre, those of the
 * bitmap, DIB and JPEG copies pixels (32 to 2000 a side); width / height must lie between
 * 0.333 and 10. A null size record answers 0 and copies nothing. Bitmap files and the DIB
 * the JPEG copy puts on the clipboard (CF_DIB, no JPEG bytes) are 24 bits per pixel,
 * uncompressed, bottom-up; JPEG files are baseline at quality 75 with one comment marker.
 * A copy to a file that fails leaves the file as it was (it is written under a temporary
 * name and renamed); a copy to the clipboard that fails after emptying it leaves it empty. */
/* The object's image: rebuilt first when ZUP_nAUTOREFRESH is set and the object changed or
 * its image is stale. The metafile stays the object's: do not delete it. 0 when none. */
ZU_API HMETAFILE ZUgetmeta(int32_t hObject);
/* Builds the image at nWidth x nHeight (device units); a size that is not valid means the
 * window's client size (or the last size for an object without window). */
ZU_API int32_t ZUresetimage(int32_t hObject, int32_t nWidth, int32_t nHeight);
ZU_API int32_t ZUpartialresetimage(int32_t hObject, int32_t nFirstPoint, int32_t nPoints);
ZU_API int32_t ZUreinitialize(int32_t hObject);
ZU_API int32_t ZUreinitializecustoms(int32_t hObject);
/* Runs the export dialog and carries out the choice; 1 also when cancelled. */
ZU_API int32_t ZUlaunchexport(int32_t hObject);
ZU_API int32_t ZUcopymetatoclipboard(int32_t hObject, const SIZE *lpSize);
/* A placeable metafile file (22-byte header, then the metafile). */
ZU_API int32_t ZUcopymetatofile(int32_t hObject, const SIZE *lpSize, const char *lpszFilename);
ZU_API int32_t ZUcopybitmaptoclipboard(int32_t hObject, const SIZE *lpSize);
ZU_API int32_t ZUcopybitmaptofile(int32_t hObject, const SIZE *lpSize, const char *lpszFilename);
ZU_API int32_t ZUcopyjpegtoclipboard(int32_t hObject, const SIZE *lpSize);
ZU_API int32_t ZUcopyjpegtofile(int32_t hObject, const SIZE *lpSize, const char *lpszFilename);
/* CF_METAFILEPICT, "Native" (DE DE 01 00, type, cx, cy as 16-bit words, then the object's
 * stream as ZUstore makes it) and "OwnerLink", in this order. */
ZU_API int32_t ZUcopyoletoclipboard(int32_t hObject, const SIZE *lpSize);
/* Makes the memory DC and bitmap of the client size that the window paints through when
 * ZUP_nMEMORYBITMAP is set (kept between paints with ZUP_nKEEPMEMORYBITMAP). 1, or 0. */
ZU_API int32_t ZUallocateindmemory(int32_t hObject);
/* Converts between client pixels and graph values of a Graph, SGraph or PGraph (1);
 * a PieChart answers 0 and an SGraph3D 1, both converting nothing. All five pointers must
 * be valid. Without a window the last build size stands for the client size. */
ZU_API int32_t ZUconvpixeltograph(int32_t hObject, int32_t *lpnAxis, int32_t *lpnX, int32_t *lpnY,
                                  double *lpdX, double *lpdY, BOOL bRightAxis, BOOL bTopAxis,
                                  BOOL bGraphToPixel);
/* -- end of the image and its copies -- */

/* -- dialogs, popup menu, hot spots and the data cursor --
 * An unknown handle sends debug message 50009 and answers the failure result: -1 for the
 * customization, colour and font launchers, 0 for the others. The dialogs run modally in
 * the calling thread (HostSetModalHook in zodorodu_host.h drives them); without a modal
 * hook they answer IDCANCEL (2). */
/* The customization sheet: IDOK (1), IDCANCEL (2), 1109 ("Original"), 1015 (Export) or
 * 1016 (Maximize). */
ZU_API int32_t ZUlaunchcustomize(int32_t hObject);
/* The maximize window: 1 when it ran, 0 when maximizing is not allowed or it could not be
 * shown. */
ZU_API int32_t ZUlaunchmaximize(int32_t hObject);
/* The customization sheet opened for colours or fonts; afterwards (colour: on IDOK, font:
 * on any result but 0) the viewing style in effect is applied again with a WM_COMMAND of
 * ZUMC_VIEWCOLOR + that style to the chart window. The sheet's result. */
ZU_API int32_t ZUlaunchcolordialog(int32_t hObject);
ZU_API int32_t ZUlaunchfontdialog(int32_t hObject);
/* The popup menu at a client point: nonzero when it was shown. The chosen command arrives
 * as WM_COMMAND at the chart window and runs when the host's loop dispatches it, after this
 * call returned. A null point, or an object without a window, answers 0. */
ZU_API int32_t ZUlaunchpopupmenu(int32_t hObject, const POINT *lpPoint);
/* The hot spot under a client point: clears the kind of the last hot spot (property
 * ZUP_structHOTSPOTDATA) and records the one found there; read it with ZUvget. 1. */
ZU_API int32_t ZUgethotspot(int32_t hObject, int32_t nX, int32_t nY);
/* The data cursor in inverting mode on hDC (0: the window's DC, the notify window's when
 * one is set): nMode 0 draws it after a repaint, 1 moves it (erases the old one, draws the
 * new one, reports the move), 2 only erases it. A host that paints the chart on its own
 * window calls it with mode 0 after playing the image. Charts without a data cursor draw
 * nothing. 1. */
ZU_API int32_t ZUdrawcursor(int32_t hObject, HDC hDC, int32_t nMode);
/* -- end of dialogs, popup menu, hot spots and the data cursor -- */

/* ---- serial dates ---- */

/* A date and time broken down. year counts from 1900 (2000 is 100); weekday is 0 for
 * Sunday to 6 for Saturday; yearday is 1 to 366. ZUcreateserialdate reads the first six
 * fields, ZUdecipherserialdate writes all eight (the date fields only for a serial whose
 * whole part is above 0). */
typedef struct ZUDateTime {
  int32_t nMonth;
  int32_t nDay;
  int32_t nYear;
  int32_t nHour;
  int32_t nMinute;
  int32_t nSecond;
  int32_t nWeekDay;
  int32_t nYearDay;
} ZUDateTime;

/* Serial formats: days since 30 December 1899, or since 31 December of year 0 (a format-2
 * serial is the format-1 serial plus 693594); the fraction is the time of day. */
#define ZUSD_FROM1899 1
#define ZUSD_FROMYEAR1 2

/* Both functions do nothing for a null pointer or a format other than the two above; the
 * decoder also ignores a serial that is not finite or whose whole part is beyond 32 bits.
 * Decoding is exact for format 1 from 31 December 1899 to 31 December 3395 and for format 2
 * from 1 January 1505 to 31 December 3011; outside, a date that does not decode to a day of
 * its year leaves the date fields as they were. */
ZU_API void ZUcreateserialdate(double *lpdSerial, const ZUDateTime *lpDateTime, int32_t nMode);
ZU_API void ZUdecipherserialdate(const double *lpdSerial, ZUDateTime *lpDateTime, int32_t nMode);

/* ---- library services: debug output, help, host-loop hooks ---- */

/* Debug messages: string-table texts, each opening with "ZODORODU.DLL " and ending with
 * "\n", sent to the debugger (see HostSetDebugCallback in zodorodu_host.h) while debug
 * output is switched on: property ZUP_nDEBUGOUTPUT, set through any object, switches it for the
 * whole library, and the environment variable ZU_DEBUG_STDERR=1 switches it on from start-up
 * (so that a first failing ZUcreate says why). The platform layer adds lines of its own, each
 * naming a path and the system's reason, when it cannot read a file the settings name or reach
 * the display. */
#define ZUDBG_CREATEERROR 50002
#define ZUDBG_PAGEWIDTHZERO 50003
#define ZUDBG_PAGEHEIGHTZERO 50004
#define ZUDBG_EXPORTDIMENSION 50005
#define ZUDBG_EXPORTASPECT 50006
#define ZUDBG_NORASTER 50007
#define ZUDBG_OBJECTSNOTDESTROYED 50008
#define ZUDBG_INVALIDHANDLE 50009
#define ZUDBG_NULLSOURCE 50010
#define ZUDBG_NULLDESTINATION 50011
#define ZUDBG_UNKNOWNPROPERTY 50012
#define ZUDBG_MEMORYEXCEPTION 50013
#define ZUDBG_CREATEARGS 50014
#define ZUDBG_CREATEOBJECTTYPE 50015
#define ZUDBG_LOADARG 50016
#define ZUDBG_STOREARG 50017
#define ZUDBG_RESETIMAGEACTION 50018
#define ZUDBG_NULLFILENAME 50019
#define ZUDBG_BITMAPDIMENSION 50020
#define ZUDBG_INVALIDDATA 50021
#define ZUDBG_WRONGOBJECTTYPE 50022
#define ZUDBG_FORCEREINITGRAPH 50023
#define ZUDBG_FORCEREINITSGRAPH 50024
#define ZUDBG_FORCEREINITPIE 50025
#define ZUDBG_FORCEREINITANDRESET 50026
#define ZUDBG_FORCERESETIMAGE 50027
#define ZUDBG_RANDOMSUBSETINDEX 50028
#define ZUDBG_RANDOMPOINTINDEX 50029
#define ZUDBG_AUTOSTATSUBSET 50030

/* ---- printing and text export ---- */

/* Orientation of ZUprintgraph on the default printer (and of ZUP_nPRINTORIENTATION). */
#define ZUPO_DEFAULT                     0
#define ZUPO_LANDSCAPE                   1
#define ZUPO_PORTRAIT                    2

/* The print dialog and the print job (with its progress window and Cancel Printing). lpSize
 * gives the image size in hundredths of a millimetre, centred on the page; with bFullPage the
 * image fills the page less margins of 2 % of each side (a null lpSize reads as 0 x 0).
 * Answers 1 when the job went through (also when it was cancelled while printing), else 0. */
ZU_API int32_t ZUlaunchprintdialog(int32_t hObject, BOOL bFullPage, const SIZE *lpSize);
/* The text-export dialog and the export of the chart's data as tab or comma delimited text,
 * to the file lpszFilename (bToFile) or to the clipboard as CF_TEXT. Answers 1 when written,
 * the dialog's result (2) when it was cancelled, else 0. A file that cannot be written
 * completely is not left under the name. */
ZU_API int32_t ZUlaunchtextexport(int32_t hObject, BOOL bToFile, const char *lpszFilename);
/* Prints the chart on one page without dialogs: on the host's printer DC hDC (kept by the
 * host; nOrientation is then not used) or, with hDC 0, on the default printer (the profile's
 * windows/device entry, else the built-in "Zodorodu PDF") in the orientation ZUPO_*.
 * nWidth x nHeight in hundredths of a millimetre, centred; 0 x 0 is the full page less 2 %
 * margins. Answers 0 before the document started (bad handle, size or printer), else 1. */
ZU_API int32_t ZUprintgraph(int32_t hObject, HDC hDC, int32_t nWidth, int32_t nHeight,
                            int32_t nOrientation);

/* Sends string-table text nStringId (at most 254 bytes; empty for an id without text) to
 * the debugger when debug output is on; nothing when it is off. Answers 1 when a text was
 * sent, else 0. */
ZU_API int32_t ZUDebugOutput(int32_t nStringId);
/* A host with its own message loop passes every message here before dispatching it; a
 * nonzero answer means the library handled it and the host must not dispatch it. A null
 * pointer answers 0. */
ZU_API int32_t ZUfilterdllmsg(MSG *lpMsg);
/* A host calls this when its queue is empty; it runs the library's idle work and answers 0. */
ZU_API int32_t ZUprocessdllidle(void);
/* The help context id of a chart window, dialog or page (0 when it has none). */
ZU_API int32_t ZUgethelpcontext(HWND hWnd);

#if ZODORODU_NAMES_OWNER == 2
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
