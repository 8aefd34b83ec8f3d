/* The Windows names of the platform layer's types, constants and calls.
 *
 * The headers declare everything under a prefix: types as zuw_<name> (zuw_HWND, zuw_RECT),
 * constants and macros as ZUW_<NAME> (ZUW_WM_PAINT, ZUW_RGB) or zuw_<Name> when the name has
 * small letters (zuw_GetRValue), and the library exports each function of zodorodu_host.h as
 * zuw_<name> (zuw_CreateWindowEx, zuw_Rectangle, zuw_GlobalAlloc ...), so that none of its
 * names can collide with a host's or another library's. The macros below give host code the
 * Windows names: CreateWindowEx(...) calls zuw_CreateWindowEx, HWND is zuw_HWND, WM_PAINT is
 * ZUW_WM_PAINT. A host that defines ZU_NO_WINDOWS_NAMES before including the headers gets only
 * the prefixed forms: the names below stand only while the headers are read, and any macro of
 * the host's own under one of them is saved before and given back after.
 *
 * Each public header includes this file at its start and, when it is the outermost one, with
 * ZODORODU_NAMES_DONE at its end. Inside the library (ZU_BUILDING_LIBRARY) the types and
 * constants have their Windows names too, and the functions are declared by them. A name
 * added to a header needs its line in the lists here; tests/tools/names.sh checks both ways. */
#if !defined(ZODORODU_NAMES_ON) && !defined(ZODORODU_NAMES_DONE)
#define ZODORODU_NAMES_ON

#ifdef ZU_NO_WINDOWS_NAMES
#pragma push_macro("ABORTPROC")
#pragma push_macro("ATOM")
#pragma push_macro("BITMAP")
#pragma push_macro("BITMAPCOREHEADER")
#pragma push_macro("BITMAPFILEHEADER")
#pragma push_macro("BITMAPINFO")
#pragma push_macro("BITMAPINFOHEADER")
#pragma push_macro("BOOL")
#pragma push_macro("BYTE")
#pragma push_macro("CHAR")
#pragma push_macro("CHOOSECOLOR")
#pragma push_macro("CHOOSECOLORA")
#pragma push_macro("COLORREF")
#pragma push_macro("COMPAREITEMSTRUCT")
#pragma push_macro("CREATESTRUCT")
#pragma push_macro("CREATESTRUCTA")
#pragma push_macro("DEVMODE")
#pragma push_macro("DEVMODEA")
#pragma push_macro("DLGPROC")
#pragma push_macro("DOCINFO")
#pragma push_macro("DOCINFOA")
#pragma push_macro("DRAWITEMSTRUCT")
#pragma push_macro("DWORD")
#pragma push_macro("DWORD_PTR")
#pragma push_macro("FLOAT")
#pragma push_macro("FONTENUMPROC")
#pragma push_macro("FONTENUMPROCA")
#pragma push_macro("HANDLE")
#pragma push_macro("HBITMAP")
#pragma push_macro("HBRUSH")
#pragma push_macro("HCURSOR")
#pragma push_macro("HDC")
#pragma push_macro("HFILE")
#pragma push_macro("HFONT")
#pragma push_macro("HGDIOBJ")
#pragma push_macro("HGLOBAL")
#pragma push_macro("HICON")
#pragma push_macro("HINSTANCE")
#pragma push_macro("HLOCAL")
#pragma push_macro("HMENU")
#pragma push_macro("HMETAFILE")
#pragma push_macro("HMODULE")
#pragma push_macro("HOSTCOMMONDIALOG")
#pragma push_macro("HOSTDEBUGPROC")
#pragma push_macro("HOSTHELPPROC")
#pragma push_macro("HOSTMODALPROC")
#pragma push_macro("HOSTPRINTER")
#pragma push_macro("HPALETTE")
#pragma push_macro("HPEN")
#pragma push_macro("HRGN")
#pragma push_macro("HRSRC")
#pragma push_macro("HWND")
#pragma push_macro("INT")
#pragma push_macro("INT_PTR")
#pragma push_macro("LOGBRUSH")
#pragma push_macro("LOGFONT")
#pragma push_macro("LOGFONTA")
#pragma push_macro("LOGPALETTE")
#pragma push_macro("LOGPEN")
#pragma push_macro("LONG")
#pragma push_macro("LONG_PTR")
#pragma push_macro("LPARAM")
#pragma push_macro("LPBITMAP")
#pragma push_macro("LPBITMAPINFO")
#pragma push_macro("LPBITMAPINFOHEADER")
#pragma push_macro("LPBYTE")
#pragma push_macro("LPCHOOSECOLOR")
#pragma push_macro("LPCOMPAREITEMSTRUCT")
#pragma push_macro("LPCREATESTRUCT")
#pragma push_macro("LPCRECT")
#pragma push_macro("LPCSCROLLINFO")
#pragma push_macro("LPCSTR")
#pragma push_macro("LPCVOID")
#pragma push_macro("LPDEVMODE")
#pragma push_macro("LPDRAWITEMSTRUCT")
#pragma push_macro("LPDWORD")
#pragma push_macro("LPINT")
#pragma push_macro("LPLOGBRUSH")
#pragma push_macro("LPLOGFONT")
#pragma push_macro("LPLOGPEN")
#pragma push_macro("LPMEASUREITEMSTRUCT")
#pragma push_macro("LPMETAFILEPICT")
#pragma push_macro("LPMINMAXINFO")
#pragma push_macro("LPMSG")
#pragma push_macro("LPNMHDR")
#pragma push_macro("LPOPENFILENAME")
#pragma push_macro("LPPAINTSTRUCT")
#pragma push_macro("LPPOINT")
#pragma push_macro("LPRECT")
#pragma push_macro("LPSCROLLINFO")
#pragma push_macro("LPSIZE")
#pragma push_macro("LPSTR")
#pragma push_macro("LPTCITEM")
#pragma push_macro("LPTEXTMETRIC")
#pragma push_macro("LPVOID")
#pragma push_macro("LPWINDOWPOS")
#pragma push_macro("LPWNDCLASS")
#pragma push_macro("LRESULT")
#pragma push_macro("MEASUREITEMSTRUCT")
#pragma push_macro("METAFILEPICT")
#pragma push_macro("MINMAXINFO")
#pragma push_macro("MSG")
#pragma push_macro("NMHDR")
#pragma push_macro("OPENFILENAME")
#pragma push_macro("OPENFILENAMEA")
#pragma push_macro("PAINTSTRUCT")
#pragma push_macro("PALETTEENTRY")
#pragma push_macro("POINT")
#pragma push_macro("PRINTER_DEFAULTS")
#pragma push_macro("PRINTER_DEFAULTSA")
#pragma push_macro("PRINTER_INFO_1")
#pragma push_macro("PRINTER_INFO_1A")
#pragma push_macro("PRINTER_INFO_2")
#pragma push_macro("PRINTER_INFO_2A")
#pragma push_macro("RECT")
#pragma push_macro("RGBQUAD")
#pragma push_macro("RGBTRIPLE")
#pragma push_macro("SCROLLINFO")
#pragma push_macro("SHORT")
#pragma push_macro("SIZE")
#pragma push_macro("TCITEM")
#pragma push_macro("TCITEMA")
#pragma push_macro("TEXTMETRIC")
#pragma push_macro("TEXTMETRICA")
#pragma push_macro("TIMERPROC")
#pragma push_macro("UCHAR")
#pragma push_macro("UINT")
#pragma push_macro("UINT_PTR")
#pragma push_macro("ULONG")
#pragma push_macro("USHORT")
#pragma push_macro("WINDOWPOS")
#pragma push_macro("WNDCLASS")
#pragma push_macro("WNDCLASSA")
#pragma push_macro("WNDPROC")
#pragma push_macro("WORD")
#pragma push_macro("WPARAM")
#pragma push_macro("_DOCINFOA")
#pragma push_macro("_PRINTER_DEFAULTSA")
#pragma push_macro("_PRINTER_INFO_1A")
#pragma push_macro("_PRINTER_INFO_2A")
#pragma push_macro("_devicemodeA")
#pragma push_macro("tagBITMAP")
#pragma push_macro("tagBITMAPCOREHEADER")
#pragma push_macro("tagBITMAPFILEHEADER")
#pragma push_macro("tagBITMAPINFO")
#pragma push_macro("tagBITMAPINFOHEADER")
#pragma push_macro("tagCHOOSECOLORA")
#pragma push_macro("tagCOMPAREITEMSTRUCT")
#pragma push_macro("tagCREATESTRUCTA")
#pragma push_macro("tagDRAWITEMSTRUCT")
#pragma push_macro("tagHOSTCOMMONDIALOG")
#pragma push_macro("tagHOSTPRINTER")
#pragma push_macro("tagLOGBRUSH")
#pragma push_macro("tagLOGFONTA")
#pragma push_macro("tagLOGPALETTE")
#pragma push_macro("tagLOGPEN")
#pragma push_macro("tagMEASUREITEMSTRUCT")
#pragma push_macro("tagMETAFILEPICT")
#pragma push_macro("tagMINMAXINFO")
#pragma push_macro("tagMSG")
#pragma push_macro("tagNMHDR")
#pragma push_macro("tagOFNA")
#pragma push_macro("tagPAINTSTRUCT")
#pragma push_macro("tagPALETTEENTRY")
#pragma push_macro("tagPOINT")
#pragma push_macro("tagRECT")
#pragma push_macro("tagRGBQUAD")
#pragma push_macro("tagRGBTRIPLE")
#pragma push_macro("tagSCROLLINFO")
#pragma push_macro("tagSIZE")
#pragma push_macro("tagTCITEMA")
#pragma push_macro("tagTEXTMETRICA")
#pragma push_macro("tagWINDOWPOS")
#pragma push_macro("tagWNDCLASSA")
#pragma push_macro("tagZUGLOBALPROPS")
#pragma push_macro("ALTERNATE")
#pragma push_macro("ANSI_CHARSET")
#pragma push_macro("ANSI_FIXED_FONT")
#pragma push_macro("ANSI_VAR_FONT")
#pragma push_macro("ANTIALIASED_QUALITY")
#pragma push_macro("ARABIC_CHARSET")
#pragma push_macro("ASPECTX")
#pragma push_macro("ASPECTXY")
#pragma push_macro("ASPECTY")
#pragma push_macro("BALTIC_CHARSET")
#pragma push_macro("BITSPIXEL")
#pragma push_macro("BI_BITFIELDS")
#pragma push_macro("BI_RGB")
#pragma push_macro("BI_RLE4")
#pragma push_macro("BI_RLE8")
#pragma push_macro("BLACKNESS")
#pragma push_macro("BLACKONWHITE")
#pragma push_macro("BLACK_BRUSH")
#pragma push_macro("BLACK_PEN")
#pragma push_macro("BM_CLICK")
#pragma push_macro("BM_GETCHECK")
#pragma push_macro("BM_GETSTATE")
#pragma push_macro("BM_SETCHECK")
#pragma push_macro("BM_SETSTATE")
#pragma push_macro("BM_SETSTYLE")
#pragma push_macro("BN_CLICKED")
#pragma push_macro("BN_DBLCLK")
#pragma push_macro("BN_DOUBLECLICKED")
#pragma push_macro("BST_CHECKED")
#pragma push_macro("BST_FOCUS")
#pragma push_macro("BST_PUSHED")
#pragma push_macro("BST_UNCHECKED")
#pragma push_macro("BS_AUTOCHECKBOX")
#pragma push_macro("BS_AUTORADIOBUTTON")
#pragma push_macro("BS_CHECKBOX")
#pragma push_macro("BS_DEFPUSHBUTTON")
#pragma push_macro("BS_DIBPATTERN")
#pragma push_macro("BS_DIBPATTERN8X8")
#pragma push_macro("BS_DIBPATTERNPT")
#pragma push_macro("BS_GROUPBOX")
#pragma push_macro("BS_HATCHED")
#pragma push_macro("BS_HOLLOW")
#pragma push_macro("BS_INDEXED")
#pragma push_macro("BS_LEFTTEXT")
#pragma push_macro("BS_NULL")
#pragma push_macro("BS_OWNERDRAW")
#pragma push_macro("BS_PATTERN")
#pragma push_macro("BS_PATTERN8X8")
#pragma push_macro("BS_PUSHBUTTON")
#pragma push_macro("BS_RADIOBUTTON")
#pragma push_macro("BS_SOLID")
#pragma push_macro("BS_TYPEMASK")
#pragma push_macro("CBM_INIT")
#pragma push_macro("CBN_CLOSEUP")
#pragma push_macro("CBN_DROPDOWN")
#pragma push_macro("CBN_KILLFOCUS")
#pragma push_macro("CBN_SELCHANGE")
#pragma push_macro("CBN_SETFOCUS")
#pragma push_macro("CBS_DROPDOWNLIST")
#pragma push_macro("CBS_HASSTRINGS")
#pragma push_macro("CBS_OWNERDRAWFIXED")
#pragma push_macro("CBS_SORT")
#pragma push_macro("CB_ADDSTRING")
#pragma push_macro("CB_DELETESTRING")
#pragma push_macro("CB_ERR")
#pragma push_macro("CB_FINDSTRING")
#pragma push_macro("CB_FINDSTRINGEXACT")
#pragma push_macro("CB_GETCOUNT")
#pragma push_macro("CB_GETCURSEL")
#pragma push_macro("CB_GETDROPPEDSTATE")
#pragma push_macro("CB_GETITEMDATA")
#pragma push_macro("CB_GETITEMHEIGHT")
#pragma push_macro("CB_GETLBTEXT")
#pragma push_macro("CB_GETLBTEXTLEN")
#pragma push_macro("CB_INSERTSTRING")
#pragma push_macro("CB_OKAY")
#pragma push_macro("CB_RESETCONTENT")
#pragma push_macro("CB_SETCURSEL")
#pragma push_macro("CB_SETITEMDATA")
#pragma push_macro("CB_SETITEMHEIGHT")
#pragma push_macro("CB_SHOWDROPDOWN")
#pragma push_macro("CC_FULLOPEN")
#pragma push_macro("CC_PREVENTFULLOPEN")
#pragma push_macro("CC_RGBINIT")
#pragma push_macro("CDERR_INITIALIZATION")
#pragma push_macro("CDERR_STRUCTSIZE")
#pragma push_macro("CF_BITMAP")
#pragma push_macro("CF_DIB")
#pragma push_macro("CF_DIF")
#pragma push_macro("CF_ENHMETAFILE")
#pragma push_macro("CF_GDIOBJFIRST")
#pragma push_macro("CF_GDIOBJLAST")
#pragma push_macro("CF_METAFILEPICT")
#pragma push_macro("CF_OEMTEXT")
#pragma push_macro("CF_OWNERDISPLAY")
#pragma push_macro("CF_PALETTE")
#pragma push_macro("CF_PRIVATEFIRST")
#pragma push_macro("CF_PRIVATELAST")
#pragma push_macro("CF_SYLK")
#pragma push_macro("CF_TEXT")
#pragma push_macro("CF_TIFF")
#pragma push_macro("CF_UNICODETEXT")
#pragma push_macro("CHINESEBIG5_CHARSET")
#pragma push_macro("CLIPCAPS")
#pragma push_macro("CLIP_CHARACTER_PRECIS")
#pragma push_macro("CLIP_DEFAULT_PRECIS")
#pragma push_macro("CLIP_STROKE_PRECIS")
#pragma push_macro("CLR_INVALID")
#pragma push_macro("COLORONCOLOR")
#pragma push_macro("COLORRES")
#pragma push_macro("COLOR_3DDKSHADOW")
#pragma push_macro("COLOR_3DLIGHT")
#pragma push_macro("COLOR_ACTIVECAPTION")
#pragma push_macro("COLOR_BACKGROUND")
#pragma push_macro("COLOR_BTNFACE")
#pragma push_macro("COLOR_BTNHIGHLIGHT")
#pragma push_macro("COLOR_BTNSHADOW")
#pragma push_macro("COLOR_BTNTEXT")
#pragma push_macro("COLOR_CAPTIONTEXT")
#pragma push_macro("COLOR_GRAYTEXT")
#pragma push_macro("COLOR_HIGHLIGHT")
#pragma push_macro("COLOR_HIGHLIGHTTEXT")
#pragma push_macro("COLOR_INACTIVECAPTION")
#pragma push_macro("COLOR_MENU")
#pragma push_macro("COLOR_MENUTEXT")
#pragma push_macro("COLOR_SCROLLBAR")
#pragma push_macro("COLOR_WINDOW")
#pragma push_macro("COLOR_WINDOWFRAME")
#pragma push_macro("COLOR_WINDOWTEXT")
#pragma push_macro("COMPLEXREGION")
#pragma push_macro("CS_CLASSDC")
#pragma push_macro("CS_DBLCLKS")
#pragma push_macro("CS_GLOBALCLASS")
#pragma push_macro("CS_HREDRAW")
#pragma push_macro("CS_NOCLOSE")
#pragma push_macro("CS_OWNDC")
#pragma push_macro("CS_PARENTDC")
#pragma push_macro("CS_SAVEBITS")
#pragma push_macro("CS_VREDRAW")
#pragma push_macro("CURVECAPS")
#pragma push_macro("CW_USEDEFAULT")
#pragma push_macro("CreateWindow")
#pragma push_macro("DC_BINNAMES")
#pragma push_macro("DC_BINS")
#pragma push_macro("DC_COPIES")
#pragma push_macro("DC_DRIVER")
#pragma push_macro("DC_ENUMRESOLUTIONS")
#pragma push_macro("DC_FIELDS")
#pragma push_macro("DC_HASDEFID")
#pragma push_macro("DC_ORIENTATION")
#pragma push_macro("DC_PAPERNAMES")
#pragma push_macro("DC_PAPERS")
#pragma push_macro("DC_PAPERSIZE")
#pragma push_macro("DEFAULT_CHARSET")
#pragma push_macro("DEFAULT_GUI_FONT")
#pragma push_macro("DEFAULT_PALETTE")
#pragma push_macro("DEFAULT_PITCH")
#pragma push_macro("DEFAULT_QUALITY")
#pragma push_macro("DEVICE_DEFAULT_FONT")
#pragma push_macro("DEVICE_FONTTYPE")
#pragma push_macro("DIB_PAL_COLORS")
#pragma push_macro("DIB_RGB_COLORS")
#pragma push_macro("DKGRAY_BRUSH")
#pragma push_macro("DLGC_BUTTON")
#pragma push_macro("DLGC_DEFPUSHBUTTON")
#pragma push_macro("DLGC_HASSETSEL")
#pragma push_macro("DLGC_RADIOBUTTON")
#pragma push_macro("DLGC_STATIC")
#pragma push_macro("DLGC_UNDEFPUSHBUTTON")
#pragma push_macro("DLGC_WANTALLKEYS")
#pragma push_macro("DLGC_WANTARROWS")
#pragma push_macro("DLGC_WANTCHARS")
#pragma push_macro("DLGC_WANTMESSAGE")
#pragma push_macro("DLGC_WANTTAB")
#pragma push_macro("DMBIN_AUTO")
#pragma push_macro("DMBIN_ONLYONE")
#pragma push_macro("DMCOLOR_COLOR")
#pragma push_macro("DMCOLOR_MONOCHROME")
#pragma push_macro("DMORIENT_LANDSCAPE")
#pragma push_macro("DMORIENT_PORTRAIT")
#pragma push_macro("DMPAPER_A3")
#pragma push_macro("DMPAPER_A4")
#pragma push_macro("DMPAPER_A5")
#pragma push_macro("DMPAPER_LEGAL")
#pragma push_macro("DMPAPER_LETTER")
#pragma push_macro("DM_COLOR")
#pragma push_macro("DM_COPIES")
#pragma push_macro("DM_COPY")
#pragma push_macro("DM_DEFAULTSOURCE")
#pragma push_macro("DM_GETDEFID")
#pragma push_macro("DM_IN_BUFFER")
#pragma push_macro("DM_IN_PROMPT")
#pragma push_macro("DM_MODIFY")
#pragma push_macro("DM_ORIENTATION")
#pragma push_macro("DM_OUT_BUFFER")
#pragma push_macro("DM_PAPERLENGTH")
#pragma push_macro("DM_PAPERSIZE")
#pragma push_macro("DM_PAPERWIDTH")
#pragma push_macro("DM_PRINTQUALITY")
#pragma push_macro("DM_PROMPT")
#pragma push_macro("DM_SCALE")
#pragma push_macro("DM_SETDEFID")
#pragma push_macro("DM_SPECVERSION")
#pragma push_macro("DM_UPDATE")
#pragma push_macro("DM_YRESOLUTION")
#pragma push_macro("DRAFT_QUALITY")
#pragma push_macro("DRIVERVERSION")
#pragma push_macro("DSTINVERT")
#pragma push_macro("DS_3DLOOK")
#pragma push_macro("DS_CENTER")
#pragma push_macro("DS_CONTROL")
#pragma push_macro("DS_MODALFRAME")
#pragma push_macro("DS_SETFONT")
#pragma push_macro("DT_BOTTOM")
#pragma push_macro("DT_CALCRECT")
#pragma push_macro("DT_CENTER")
#pragma push_macro("DT_CHARSTREAM")
#pragma push_macro("DT_DISPFILE")
#pragma push_macro("DT_EXPANDTABS")
#pragma push_macro("DT_EXTERNALLEADING")
#pragma push_macro("DT_LEFT")
#pragma push_macro("DT_METAFILE")
#pragma push_macro("DT_NOCLIP")
#pragma push_macro("DT_NOPREFIX")
#pragma push_macro("DT_PLOTTER")
#pragma push_macro("DT_RASCAMERA")
#pragma push_macro("DT_RASDISPLAY")
#pragma push_macro("DT_RASPRINTER")
#pragma push_macro("DT_RIGHT")
#pragma push_macro("DT_SINGLELINE")
#pragma push_macro("DT_TOP")
#pragma push_macro("DT_VCENTER")
#pragma push_macro("DT_WORDBREAK")
#pragma push_macro("EASTEUROPE_CHARSET")
#pragma push_macro("EM_GETLIMITTEXT")
#pragma push_macro("EM_GETSEL")
#pragma push_macro("EM_LIMITTEXT")
#pragma push_macro("EM_REPLACESEL")
#pragma push_macro("EM_SETLIMITTEXT")
#pragma push_macro("EM_SETREADONLY")
#pragma push_macro("EM_SETSEL")
#pragma push_macro("EN_CHANGE")
#pragma push_macro("EN_KILLFOCUS")
#pragma push_macro("EN_MAXTEXT")
#pragma push_macro("EN_SETFOCUS")
#pragma push_macro("EN_UPDATE")
#pragma push_macro("ERROR")
#pragma push_macro("ERROR_INSUFFICIENT_BUFFER")
#pragma push_macro("ERROR_INVALID_PRINTER_NAME")
#pragma push_macro("ES_AUTOHSCROLL")
#pragma push_macro("ES_LEFT")
#pragma push_macro("ES_NUMBER")
#pragma push_macro("ES_READONLY")
#pragma push_macro("ETO_CLIPPED")
#pragma push_macro("ETO_GLYPH_INDEX")
#pragma push_macro("ETO_OPAQUE")
#pragma push_macro("FALSE")
#pragma push_macro("FF_DECORATIVE")
#pragma push_macro("FF_DONTCARE")
#pragma push_macro("FF_MODERN")
#pragma push_macro("FF_ROMAN")
#pragma push_macro("FF_SCRIPT")
#pragma push_macro("FF_SWISS")
#pragma push_macro("FIXED_PITCH")
#pragma push_macro("FNERR_BUFFERTOOSMALL")
#pragma push_macro("FW_BOLD")
#pragma push_macro("FW_DONTCARE")
#pragma push_macro("FW_EXTRABOLD")
#pragma push_macro("FW_EXTRALIGHT")
#pragma push_macro("FW_HEAVY")
#pragma push_macro("FW_LIGHT")
#pragma push_macro("FW_MEDIUM")
#pragma push_macro("FW_NORMAL")
#pragma push_macro("FW_SEMIBOLD")
#pragma push_macro("FW_THIN")
#pragma push_macro("GB2312_CHARSET")
#pragma push_macro("GDI_ERROR")
#pragma push_macro("GET_X_LPARAM")
#pragma push_macro("GET_Y_LPARAM")
#pragma push_macro("GHND")
#pragma push_macro("GMEM_DISCARDABLE")
#pragma push_macro("GMEM_DISCARDED")
#pragma push_macro("GMEM_FIXED")
#pragma push_macro("GMEM_INVALID_HANDLE")
#pragma push_macro("GMEM_LOCKCOUNT")
#pragma push_macro("GMEM_MODIFY")
#pragma push_macro("GMEM_MOVEABLE")
#pragma push_macro("GMEM_NOCOMPACT")
#pragma push_macro("GMEM_NODISCARD")
#pragma push_macro("GMEM_ZEROINIT")
#pragma push_macro("GPTR")
#pragma push_macro("GRAY_BRUSH")
#pragma push_macro("GREEK_CHARSET")
#pragma push_macro("GWLP_HINSTANCE")
#pragma push_macro("GWLP_HWNDPARENT")
#pragma push_macro("GWLP_ID")
#pragma push_macro("GWLP_USERDATA")
#pragma push_macro("GWLP_WNDPROC")
#pragma push_macro("GWL_EXSTYLE")
#pragma push_macro("GWL_HINSTANCE")
#pragma push_macro("GWL_HWNDPARENT")
#pragma push_macro("GWL_ID")
#pragma push_macro("GWL_STYLE")
#pragma push_macro("GWL_USERDATA")
#pragma push_macro("GWL_WNDPROC")
#pragma push_macro("GW_CHILD")
#pragma push_macro("GW_HWNDFIRST")
#pragma push_macro("GW_HWNDLAST")
#pragma push_macro("GW_HWNDNEXT")
#pragma push_macro("GW_HWNDPREV")
#pragma push_macro("GW_OWNER")
#pragma push_macro("GetBValue")
#pragma push_macro("GetGValue")
#pragma push_macro("GetRValue")
#pragma push_macro("HALFTONE")
#pragma push_macro("HANGEUL_CHARSET")
#pragma push_macro("HANGUL_CHARSET")
#pragma push_macro("HEBREW_CHARSET")
#pragma push_macro("HELP_CONTENTS")
#pragma push_macro("HELP_CONTEXT")
#pragma push_macro("HELP_CONTEXTPOPUP")
#pragma push_macro("HELP_FINDER")
#pragma push_macro("HELP_HELPONHELP")
#pragma push_macro("HELP_INDEX")
#pragma push_macro("HELP_QUIT")
#pragma push_macro("HELP_SETINDEX")
#pragma push_macro("HGDI_ERROR")
#pragma push_macro("HIBYTE")
#pragma push_macro("HIWORD")
#pragma push_macro("HOLLOW_BRUSH")
#pragma push_macro("HORZRES")
#pragma push_macro("HORZSIZE")
#pragma push_macro("HOST_COMMONDIALOG_COLOR")
#pragma push_macro("HOST_COMMONDIALOG_PRINTSETUP")
#pragma push_macro("HOST_COMMONDIALOG_SAVEFILE")
#pragma push_macro("HOST_DISPLAY_HEADLESS")
#pragma push_macro("HOST_DISPLAY_X11")
#pragma push_macro("HOST_MODAL_COMMONDIALOG")
#pragma push_macro("HOST_MODAL_DIALOG")
#pragma push_macro("HOST_MODAL_MESSAGEBOX")
#pragma push_macro("HOST_MODAL_POPUPMENU")
#pragma push_macro("HOST_MODAL_PROPERTYSHEET")
#pragma push_macro("HS_BDIAGONAL")
#pragma push_macro("HS_CROSS")
#pragma push_macro("HS_DIAGCROSS")
#pragma push_macro("HS_FDIAGONAL")
#pragma push_macro("HS_HORIZONTAL")
#pragma push_macro("HS_VERTICAL")
#pragma push_macro("HTBORDER")
#pragma push_macro("HTLEFT")
#pragma push_macro("HTRIGHT")
#pragma push_macro("HTTOP")
#pragma push_macro("HTTOPLEFT")
#pragma push_macro("HTTOPRIGHT")
#pragma push_macro("HTBOTTOM")
#pragma push_macro("HTBOTTOMLEFT")
#pragma push_macro("HTBOTTOMRIGHT")
#pragma push_macro("HTCLOSE")
#pragma push_macro("SC_SIZE")
#pragma push_macro("SC_MOVE")
#pragma push_macro("SC_CLOSE")
#pragma push_macro("HTCAPTION")
#pragma push_macro("HTCLIENT")
#pragma push_macro("HTERROR")
#pragma push_macro("HTHSCROLL")
#pragma push_macro("HTNOWHERE")
#pragma push_macro("HTVSCROLL")
#pragma push_macro("HWND_BOTTOM")
#pragma push_macro("HWND_DESKTOP")
#pragma push_macro("HWND_NOTOPMOST")
#pragma push_macro("HWND_TOP")
#pragma push_macro("HWND_TOPMOST")
#pragma push_macro("IDABORT")
#pragma push_macro("IDCANCEL")
#pragma push_macro("IDC_APPSTARTING")
#pragma push_macro("IDC_ARROW")
#pragma push_macro("IDC_CROSS")
#pragma push_macro("IDC_HAND")
#pragma push_macro("IDC_IBEAM")
#pragma push_macro("IDC_ICON")
#pragma push_macro("IDC_NO")
#pragma push_macro("IDC_SIZE")
#pragma push_macro("IDC_SIZEALL")
#pragma push_macro("IDC_SIZENESW")
#pragma push_macro("IDC_SIZENS")
#pragma push_macro("IDC_SIZENWSE")
#pragma push_macro("IDC_SIZEWE")
#pragma push_macro("IDC_UPARROW")
#pragma push_macro("IDC_WAIT")
#pragma push_macro("IDIGNORE")
#pragma push_macro("IDI_ASTERISK")
#pragma push_macro("IDI_EXCLAMATION")
#pragma push_macro("IDI_HAND")
#pragma push_macro("IDI_QUESTION")
#pragma push_macro("IDNO")
#pragma push_macro("IDOK")
#pragma push_macro("IDRETRY")
#pragma push_macro("IDYES")
#pragma push_macro("IS_INTRESOURCE")
#pragma push_macro("JOHAB_CHARSET")
#pragma push_macro("LBN_DBLCLK")
#pragma push_macro("LBN_KILLFOCUS")
#pragma push_macro("LBN_SELCHANGE")
#pragma push_macro("LBN_SETFOCUS")
#pragma push_macro("LBS_EXTENDEDSEL")
#pragma push_macro("LBS_HASSTRINGS")
#pragma push_macro("LBS_MULTIPLESEL")
#pragma push_macro("LBS_NOINTEGRALHEIGHT")
#pragma push_macro("LBS_NOTIFY")
#pragma push_macro("LBS_OWNERDRAWFIXED")
#pragma push_macro("LBS_SORT")
#pragma push_macro("LB_ADDSTRING")
#pragma push_macro("LB_DELETESTRING")
#pragma push_macro("LB_ERR")
#pragma push_macro("LB_FINDSTRING")
#pragma push_macro("LB_FINDSTRINGEXACT")
#pragma push_macro("LB_GETCARETINDEX")
#pragma push_macro("LB_GETCOUNT")
#pragma push_macro("LB_GETCURSEL")
#pragma push_macro("LB_GETITEMDATA")
#pragma push_macro("LB_GETITEMHEIGHT")
#pragma push_macro("LB_GETITEMRECT")
#pragma push_macro("LB_GETSEL")
#pragma push_macro("LB_GETSELCOUNT")
#pragma push_macro("LB_GETSELITEMS")
#pragma push_macro("LB_GETTEXT")
#pragma push_macro("LB_GETTEXTLEN")
#pragma push_macro("LB_GETTOPINDEX")
#pragma push_macro("LB_INSERTSTRING")
#pragma push_macro("LB_OKAY")
#pragma push_macro("LB_RESETCONTENT")
#pragma push_macro("LB_SETCURSEL")
#pragma push_macro("LB_SETITEMDATA")
#pragma push_macro("LB_SETSEL")
#pragma push_macro("LB_SETTOPINDEX")
#pragma push_macro("LF_FACESIZE")
#pragma push_macro("LINECAPS")
#pragma push_macro("LOBYTE")
#pragma push_macro("LOGPIXELSX")
#pragma push_macro("LOGPIXELSY")
#pragma push_macro("LOWORD")
#pragma push_macro("LTGRAY_BRUSH")
#pragma push_macro("MAC_CHARSET")
#pragma push_macro("MAKEINTRESOURCE")
#pragma push_macro("MAKELONG")
#pragma push_macro("MAKELPARAM")
#pragma push_macro("MAKEWORD")
#pragma push_macro("MAKEWPARAM")
#pragma push_macro("MB_ABORTRETRYIGNORE")
#pragma push_macro("MB_APPLMODAL")
#pragma push_macro("MB_DEFBUTTON1")
#pragma push_macro("MB_DEFBUTTON2")
#pragma push_macro("MB_DEFBUTTON3")
#pragma push_macro("MB_DEFMASK")
#pragma push_macro("MB_ICONASTERISK")
#pragma push_macro("MB_ICONERROR")
#pragma push_macro("MB_ICONEXCLAMATION")
#pragma push_macro("MB_ICONHAND")
#pragma push_macro("MB_ICONINFORMATION")
#pragma push_macro("MB_ICONMASK")
#pragma push_macro("MB_ICONQUESTION")
#pragma push_macro("MB_ICONSTOP")
#pragma push_macro("MB_ICONWARNING")
#pragma push_macro("MB_OK")
#pragma push_macro("MB_OKCANCEL")
#pragma push_macro("MB_RETRYCANCEL")
#pragma push_macro("MB_SETFOREGROUND")
#pragma push_macro("MB_SYSTEMMODAL")
#pragma push_macro("MB_TASKMODAL")
#pragma push_macro("MB_TYPEMASK")
#pragma push_macro("MB_YESNO")
#pragma push_macro("MB_YESNOCANCEL")
#pragma push_macro("MERGECOPY")
#pragma push_macro("MERGEPAINT")
#pragma push_macro("MF_APPEND")
#pragma push_macro("MF_BITMAP")
#pragma push_macro("MF_BYCOMMAND")
#pragma push_macro("MF_BYPOSITION")
#pragma push_macro("MF_CHANGE")
#pragma push_macro("MF_CHECKED")
#pragma push_macro("MF_DEFAULT")
#pragma push_macro("MF_DELETE")
#pragma push_macro("MF_DISABLED")
#pragma push_macro("MF_ENABLED")
#pragma push_macro("MF_GRAYED")
#pragma push_macro("MF_HILITE")
#pragma push_macro("MF_INSERT")
#pragma push_macro("MF_MENUBARBREAK")
#pragma push_macro("MF_MENUBREAK")
#pragma push_macro("MF_OWNERDRAW")
#pragma push_macro("MF_POPUP")
#pragma push_macro("MF_REMOVE")
#pragma push_macro("MF_RIGHTJUSTIFY")
#pragma push_macro("MF_SEPARATOR")
#pragma push_macro("MF_STRING")
#pragma push_macro("MF_UNCHECKED")
#pragma push_macro("MF_UNHILITE")
#pragma push_macro("MF_USECHECKBITMAPS")
#pragma push_macro("MK_CONTROL")
#pragma push_macro("MK_LBUTTON")
#pragma push_macro("MK_MBUTTON")
#pragma push_macro("MK_RBUTTON")
#pragma push_macro("MK_SHIFT")
#pragma push_macro("MM_ANISOTROPIC")
#pragma push_macro("MM_HIENGLISH")
#pragma push_macro("MM_HIMETRIC")
#pragma push_macro("MM_ISOTROPIC")
#pragma push_macro("MM_LOENGLISH")
#pragma push_macro("MM_LOMETRIC")
#pragma push_macro("MM_TEXT")
#pragma push_macro("MM_TWIPS")
#pragma push_macro("MN_GETHMENU")
#pragma push_macro("NONANTIALIASED_QUALITY")
#pragma push_macro("NOTSRCCOPY")
#pragma push_macro("NOTSRCERASE")
#pragma push_macro("NULLREGION")
#pragma push_macro("NULL_BRUSH")
#pragma push_macro("NULL_PEN")
#pragma push_macro("NUMBRUSHES")
#pragma push_macro("NUMCOLORS")
#pragma push_macro("NUMFONTS")
#pragma push_macro("NUMMARKERS")
#pragma push_macro("NUMPENS")
#pragma push_macro("NUMRESERVED")
#pragma push_macro("OBJ_BITMAP")
#pragma push_macro("OBJ_BRUSH")
#pragma push_macro("OBJ_DC")
#pragma push_macro("OBJ_EXTPEN")
#pragma push_macro("OBJ_FONT")
#pragma push_macro("OBJ_MEMDC")
#pragma push_macro("OBJ_METADC")
#pragma push_macro("OBJ_METAFILE")
#pragma push_macro("OBJ_PAL")
#pragma push_macro("OBJ_PEN")
#pragma push_macro("OBJ_REGION")
#pragma push_macro("ODA_DRAWENTIRE")
#pragma push_macro("ODA_FOCUS")
#pragma push_macro("ODA_SELECT")
#pragma push_macro("ODS_CHECKED")
#pragma push_macro("ODS_DISABLED")
#pragma push_macro("ODS_FOCUS")
#pragma push_macro("ODS_GRAYED")
#pragma push_macro("ODS_SELECTED")
#pragma push_macro("ODT_BUTTON")
#pragma push_macro("ODT_COMBOBOX")
#pragma push_macro("ODT_LISTBOX")
#pragma push_macro("ODT_MENU")
#pragma push_macro("ODT_STATIC")
#pragma push_macro("OEM_CHARSET")
#pragma push_macro("OEM_FIXED_FONT")
#pragma push_macro("OFN_HIDEREADONLY")
#pragma push_macro("OFN_NOCHANGEDIR")
#pragma push_macro("OFN_OVERWRITEPROMPT")
#pragma push_macro("OFN_PATHMUSTEXIST")
#pragma push_macro("OFN_READONLY")
#pragma push_macro("OPAQUE")
#pragma push_macro("OUT_CHARACTER_PRECIS")
#pragma push_macro("OUT_DEFAULT_PRECIS")
#pragma push_macro("OUT_DEVICE_PRECIS")
#pragma push_macro("OUT_OUTLINE_PRECIS")
#pragma push_macro("OUT_RASTER_PRECIS")
#pragma push_macro("OUT_STRING_PRECIS")
#pragma push_macro("OUT_STROKE_PRECIS")
#pragma push_macro("OUT_TT_ONLY_PRECIS")
#pragma push_macro("OUT_TT_PRECIS")
#pragma push_macro("PATCOPY")
#pragma push_macro("PATINVERT")
#pragma push_macro("PATPAINT")
#pragma push_macro("PDEVICESIZE")
#pragma push_macro("PHYSICALHEIGHT")
#pragma push_macro("PHYSICALOFFSETX")
#pragma push_macro("PHYSICALOFFSETY")
#pragma push_macro("PHYSICALWIDTH")
#pragma push_macro("PLANES")
#pragma push_macro("PM_NOREMOVE")
#pragma push_macro("PM_NOYIELD")
#pragma push_macro("PM_REMOVE")
#pragma push_macro("POLYGONALCAPS")
#pragma push_macro("PRINTER_ATTRIBUTE_LOCAL")
#pragma push_macro("PRINTER_ENUM_CONNECTIONS")
#pragma push_macro("PRINTER_ENUM_DEFAULT")
#pragma push_macro("PRINTER_ENUM_LOCAL")
#pragma push_macro("PROOF_QUALITY")
#pragma push_macro("PSM_GETCURRENTPAGEHWND")
#pragma push_macro("PS_ALTERNATE")
#pragma push_macro("PS_COSMETIC")
#pragma push_macro("PS_DASH")
#pragma push_macro("PS_DASHDOT")
#pragma push_macro("PS_DASHDOTDOT")
#pragma push_macro("PS_DOT")
#pragma push_macro("PS_ENDCAP_FLAT")
#pragma push_macro("PS_ENDCAP_MASK")
#pragma push_macro("PS_ENDCAP_ROUND")
#pragma push_macro("PS_ENDCAP_SQUARE")
#pragma push_macro("PS_GEOMETRIC")
#pragma push_macro("PS_INSIDEFRAME")
#pragma push_macro("PS_JOIN_BEVEL")
#pragma push_macro("PS_JOIN_MASK")
#pragma push_macro("PS_JOIN_MITER")
#pragma push_macro("PS_JOIN_ROUND")
#pragma push_macro("PS_NULL")
#pragma push_macro("PS_SOLID")
#pragma push_macro("PS_STYLE_MASK")
#pragma push_macro("PS_TYPE_MASK")
#pragma push_macro("PS_USERSTYLE")
#pragma push_macro("R2_BLACK")
#pragma push_macro("R2_COPYPEN")
#pragma push_macro("R2_MASKNOTPEN")
#pragma push_macro("R2_MASKPEN")
#pragma push_macro("R2_MASKPENNOT")
#pragma push_macro("R2_MERGENOTPEN")
#pragma push_macro("R2_MERGEPEN")
#pragma push_macro("R2_MERGEPENNOT")
#pragma push_macro("R2_NOP")
#pragma push_macro("R2_NOT")
#pragma push_macro("R2_NOTCOPYPEN")
#pragma push_macro("R2_NOTMASKPEN")
#pragma push_macro("R2_NOTMERGEPEN")
#pragma push_macro("R2_NOTXORPEN")
#pragma push_macro("R2_WHITE")
#pragma push_macro("R2_XORPEN")
#pragma push_macro("RASTERCAPS")
#pragma push_macro("RASTER_FONTTYPE")
#pragma push_macro("RC_BANDING")
#pragma push_macro("RC_BIGFONT")
#pragma push_macro("RC_BITBLT")
#pragma push_macro("RC_BITMAP64")
#pragma push_macro("RC_DIBTODEV")
#pragma push_macro("RC_DI_BITMAP")
#pragma push_macro("RC_FLOODFILL")
#pragma push_macro("RC_GDI20_OUTPUT")
#pragma push_macro("RC_PALETTE")
#pragma push_macro("RC_SCALING")
#pragma push_macro("RC_STRETCHBLT")
#pragma push_macro("RC_STRETCHDIB")
#pragma push_macro("RGB")
#pragma push_macro("RGN_AND")
#pragma push_macro("RGN_COPY")
#pragma push_macro("RGN_DIFF")
#pragma push_macro("RGN_ERROR")
#pragma push_macro("RGN_OR")
#pragma push_macro("RGN_XOR")
#pragma push_macro("RUSSIAN_CHARSET")
#pragma push_macro("SBM_GETPOS")
#pragma push_macro("SBM_GETRANGE")
#pragma push_macro("SBM_SETPOS")
#pragma push_macro("SBM_SETRANGE")
#pragma push_macro("SBM_SETRANGEREDRAW")
#pragma push_macro("SBS_HORZ")
#pragma push_macro("SBS_VERT")
#pragma push_macro("SB_BOTH")
#pragma push_macro("SB_BOTTOM")
#pragma push_macro("SB_CTL")
#pragma push_macro("SB_ENDSCROLL")
#pragma push_macro("SB_HORZ")
#pragma push_macro("SB_LEFT")
#pragma push_macro("SB_LINEDOWN")
#pragma push_macro("SB_LINELEFT")
#pragma push_macro("SB_LINERIGHT")
#pragma push_macro("SB_LINEUP")
#pragma push_macro("SB_PAGEDOWN")
#pragma push_macro("SB_PAGELEFT")
#pragma push_macro("SB_PAGERIGHT")
#pragma push_macro("SB_PAGEUP")
#pragma push_macro("SB_RIGHT")
#pragma push_macro("SB_THUMBPOSITION")
#pragma push_macro("SB_THUMBTRACK")
#pragma push_macro("SB_TOP")
#pragma push_macro("SB_VERT")
#pragma push_macro("SCALINGFACTORX")
#pragma push_macro("SCALINGFACTORY")
#pragma push_macro("SHIFTJIS_CHARSET")
#pragma push_macro("SIF_ALL")
#pragma push_macro("SIF_DISABLENOSCROLL")
#pragma push_macro("SIF_PAGE")
#pragma push_macro("SIF_POS")
#pragma push_macro("SIF_RANGE")
#pragma push_macro("SIF_TRACKPOS")
#pragma push_macro("SIMPLEREGION")
#pragma push_macro("SIZEPALETTE")
#pragma push_macro("SIZE_MAXIMIZED")
#pragma push_macro("SIZE_MINIMIZED")
#pragma push_macro("SIZE_RESTORED")
#pragma push_macro("SM_CMOUSEBUTTONS")
#pragma push_macro("SM_CXBORDER")
#pragma push_macro("SM_CXCURSOR")
#pragma push_macro("SM_CXDLGFRAME")
#pragma push_macro("SM_CXDOUBLECLK")
#pragma push_macro("SM_CXEDGE")
#pragma push_macro("SM_CXFRAME")
#pragma push_macro("SM_CXFULLSCREEN")
#pragma push_macro("SM_CXHSCROLL")
#pragma push_macro("SM_CXHTHUMB")
#pragma push_macro("SM_CXICON")
#pragma push_macro("SM_CXMENUCHECK")
#pragma push_macro("SM_CXMIN")
#pragma push_macro("SM_CXSCREEN")
#pragma push_macro("SM_CXVSCROLL")
#pragma push_macro("SM_CYBORDER")
#pragma push_macro("SM_CYCAPTION")
#pragma push_macro("SM_CYCURSOR")
#pragma push_macro("SM_CYDLGFRAME")
#pragma push_macro("SM_CYDOUBLECLK")
#pragma push_macro("SM_CYEDGE")
#pragma push_macro("SM_CYFRAME")
#pragma push_macro("SM_CYFULLSCREEN")
#pragma push_macro("SM_CYHSCROLL")
#pragma push_macro("SM_CYICON")
#pragma push_macro("SM_CYMENU")
#pragma push_macro("SM_CYMENUCHECK")
#pragma push_macro("SM_CYMIN")
#pragma push_macro("SM_CYSCREEN")
#pragma push_macro("SM_CYVSCROLL")
#pragma push_macro("SM_CYVTHUMB")
#pragma push_macro("SM_MOUSEPRESENT")
#pragma push_macro("SM_SWAPBUTTON")
#pragma push_macro("SP_APPABORT")
#pragma push_macro("SP_ERROR")
#pragma push_macro("SP_OUTOFDISK")
#pragma push_macro("SP_OUTOFMEMORY")
#pragma push_macro("SP_USERABORT")
#pragma push_macro("SRCAND")
#pragma push_macro("SRCCOPY")
#pragma push_macro("SRCERASE")
#pragma push_macro("SRCINVERT")
#pragma push_macro("SRCPAINT")
#pragma push_macro("SS_CENTER")
#pragma push_macro("SS_ICON")
#pragma push_macro("SS_LEFT")
#pragma push_macro("SS_NOPREFIX")
#pragma push_macro("SS_RIGHT")
#pragma push_macro("SS_TYPEMASK")
#pragma push_macro("STM_GETICON")
#pragma push_macro("STM_SETICON")
#pragma push_macro("STRETCH_ANDSCANS")
#pragma push_macro("STRETCH_DELETESCANS")
#pragma push_macro("STRETCH_HALFTONE")
#pragma push_macro("STRETCH_ORSCANS")
#pragma push_macro("SWP_FRAMECHANGED")
#pragma push_macro("SWP_HIDEWINDOW")
#pragma push_macro("SWP_NOACTIVATE")
#pragma push_macro("SWP_NOCOPYBITS")
#pragma push_macro("SWP_NOMOVE")
#pragma push_macro("SWP_NOOWNERZORDER")
#pragma push_macro("SWP_NOREDRAW")
#pragma push_macro("SWP_NOSENDCHANGING")
#pragma push_macro("SWP_NOSIZE")
#pragma push_macro("SWP_NOZORDER")
#pragma push_macro("SWP_SHOWWINDOW")
#pragma push_macro("SW_HIDE")
#pragma push_macro("SW_MAXIMIZE")
#pragma push_macro("SW_MINIMIZE")
#pragma push_macro("SW_NORMAL")
#pragma push_macro("SW_RESTORE")
#pragma push_macro("SW_SHOW")
#pragma push_macro("SW_SHOWMAXIMIZED")
#pragma push_macro("SW_SHOWMINIMIZED")
#pragma push_macro("SW_SHOWMINNOACTIVE")
#pragma push_macro("SW_SHOWNA")
#pragma push_macro("SW_SHOWNOACTIVATE")
#pragma push_macro("SW_SHOWNORMAL")
#pragma push_macro("SYMBOL_CHARSET")
#pragma push_macro("SYSTEM_FIXED_FONT")
#pragma push_macro("SYSTEM_FONT")
#pragma push_macro("TA_BASELINE")
#pragma push_macro("TA_BOTTOM")
#pragma push_macro("TA_CENTER")
#pragma push_macro("TA_LEFT")
#pragma push_macro("TA_MASK")
#pragma push_macro("TA_NOUPDATECP")
#pragma push_macro("TA_RIGHT")
#pragma push_macro("TA_RTLREADING")
#pragma push_macro("TA_TOP")
#pragma push_macro("TA_UPDATECP")
#pragma push_macro("TCIF_TEXT")
#pragma push_macro("TCM_DELETEALLITEMS")
#pragma push_macro("TCM_GETCURSEL")
#pragma push_macro("TCM_GETITEM")
#pragma push_macro("TCM_GETITEMA")
#pragma push_macro("TCM_GETITEMCOUNT")
#pragma push_macro("TCM_GETITEMRECT")
#pragma push_macro("TCM_INSERTITEM")
#pragma push_macro("TCM_INSERTITEMA")
#pragma push_macro("TCM_SETCURSEL")
#pragma push_macro("TCN_SELCHANGE")
#pragma push_macro("TCN_SELCHANGING")
#pragma push_macro("TECHNOLOGY")
#pragma push_macro("TEXTCAPS")
#pragma push_macro("THAI_CHARSET")
#pragma push_macro("TMPF_DEVICE")
#pragma push_macro("TMPF_FIXED_PITCH")
#pragma push_macro("TMPF_TRUETYPE")
#pragma push_macro("TMPF_VECTOR")
#pragma push_macro("TPM_BOTTOMALIGN")
#pragma push_macro("TPM_CENTERALIGN")
#pragma push_macro("TPM_LEFTALIGN")
#pragma push_macro("TPM_LEFTBUTTON")
#pragma push_macro("TPM_NONOTIFY")
#pragma push_macro("TPM_RETURNCMD")
#pragma push_macro("TPM_RIGHTALIGN")
#pragma push_macro("TPM_RIGHTBUTTON")
#pragma push_macro("TPM_TOPALIGN")
#pragma push_macro("TPM_VCENTERALIGN")
#pragma push_macro("TRANSPARENT")
#pragma push_macro("TRUE")
#pragma push_macro("TRUETYPE_FONTTYPE")
#pragma push_macro("TURKISH_CHARSET")
#pragma push_macro("VARIABLE_PITCH")
#pragma push_macro("VERTRES")
#pragma push_macro("VERTSIZE")
#pragma push_macro("VIETNAMESE_CHARSET")
#pragma push_macro("VK_ADD")
#pragma push_macro("VK_BACK")
#pragma push_macro("VK_CANCEL")
#pragma push_macro("VK_CAPITAL")
#pragma push_macro("VK_CLEAR")
#pragma push_macro("VK_CONTROL")
#pragma push_macro("VK_DECIMAL")
#pragma push_macro("VK_DELETE")
#pragma push_macro("VK_DIVIDE")
#pragma push_macro("VK_DOWN")
#pragma push_macro("VK_END")
#pragma push_macro("VK_ESCAPE")
#pragma push_macro("VK_F1")
#pragma push_macro("VK_F10")
#pragma push_macro("VK_F12")
#pragma push_macro("VK_F4")
#pragma push_macro("VK_HELP")
#pragma push_macro("VK_HOME")
#pragma push_macro("VK_INSERT")
#pragma push_macro("VK_LBUTTON")
#pragma push_macro("VK_LCONTROL")
#pragma push_macro("VK_LEFT")
#pragma push_macro("VK_LMENU")
#pragma push_macro("VK_LSHIFT")
#pragma push_macro("VK_MBUTTON")
#pragma push_macro("VK_MENU")
#pragma push_macro("VK_MULTIPLY")
#pragma push_macro("VK_NEXT")
#pragma push_macro("VK_NUMLOCK")
#pragma push_macro("VK_NUMPAD0")
#pragma push_macro("VK_NUMPAD9")
#pragma push_macro("VK_PAUSE")
#pragma push_macro("VK_PRIOR")
#pragma push_macro("VK_RBUTTON")
#pragma push_macro("VK_RCONTROL")
#pragma push_macro("VK_RETURN")
#pragma push_macro("VK_RIGHT")
#pragma push_macro("VK_RMENU")
#pragma push_macro("VK_RSHIFT")
#pragma push_macro("VK_SCROLL")
#pragma push_macro("VK_SEPARATOR")
#pragma push_macro("VK_SHIFT")
#pragma push_macro("VK_SPACE")
#pragma push_macro("VK_SUBTRACT")
#pragma push_macro("VK_TAB")
#pragma push_macro("VK_UP")
#pragma push_macro("WHITENESS")
#pragma push_macro("WHITEONBLACK")
#pragma push_macro("WHITE_BRUSH")
#pragma push_macro("WHITE_PEN")
#pragma push_macro("WINDING")
#pragma push_macro("WM_ACTIVATE")
#pragma push_macro("WM_CANCELMODE")
#pragma push_macro("WM_CAPTURECHANGED")
#pragma push_macro("WM_CHAR")
#pragma push_macro("WM_CLEAR")
#pragma push_macro("WM_CLOSE")
#pragma push_macro("WM_COMMAND")
#pragma push_macro("WM_COMPAREITEM")
#pragma push_macro("WM_CONTEXTMENU")
#pragma push_macro("WM_COPY")
#pragma push_macro("WM_CREATE")
#pragma push_macro("WM_CUT")
#pragma push_macro("WM_DESTROY")
#pragma push_macro("WM_DESTROYCLIPBOARD")
#pragma push_macro("WM_DRAWITEM")
#pragma push_macro("WM_ENABLE")
#pragma push_macro("WM_ENTERIDLE")
#pragma push_macro("WM_ENTERMENULOOP")
#pragma push_macro("WM_ERASEBKGND")
#pragma push_macro("WM_EXITMENULOOP")
#pragma push_macro("WM_GETDLGCODE")
#pragma push_macro("WM_GETFONT")
#pragma push_macro("WM_GETMINMAXINFO")
#pragma push_macro("WM_GETTEXT")
#pragma push_macro("WM_GETTEXTLENGTH")
#pragma push_macro("WM_HELP")
#pragma push_macro("WM_HSCROLL")
#pragma push_macro("WM_INITDIALOG")
#pragma push_macro("WM_INITMENU")
#pragma push_macro("WM_INITMENUPOPUP")
#pragma push_macro("WM_KEYDOWN")
#pragma push_macro("WM_KEYUP")
#pragma push_macro("WM_KILLFOCUS")
#pragma push_macro("WM_LBUTTONDBLCLK")
#pragma push_macro("WM_LBUTTONDOWN")
#pragma push_macro("WM_LBUTTONUP")
#pragma push_macro("WM_MBUTTONDBLCLK")
#pragma push_macro("WM_MBUTTONDOWN")
#pragma push_macro("WM_MBUTTONUP")
#pragma push_macro("WM_MEASUREITEM")
#pragma push_macro("WM_MENUSELECT")
#pragma push_macro("WM_MOUSEMOVE")
#pragma push_macro("WM_MOUSEWHEEL")
#pragma push_macro("WM_MOVE")
#pragma push_macro("WM_NCCALCSIZE")
#pragma push_macro("WM_NCCREATE")
#pragma push_macro("WM_NCDESTROY")
#pragma push_macro("WM_NCHITTEST")
#pragma push_macro("WM_NCLBUTTONDOWN")
#pragma push_macro("WM_NCLBUTTONUP")
#pragma push_macro("WM_NCMOUSEMOVE")
#pragma push_macro("WM_NCPAINT")
#pragma push_macro("WM_NEXTDLGCTL")
#pragma push_macro("WM_NOTIFY")
#pragma push_macro("WM_NULL")
#pragma push_macro("WM_PAINT")
#pragma push_macro("WM_PASTE")
#pragma push_macro("WM_QUIT")
#pragma push_macro("WM_RBUTTONDBLCLK")
#pragma push_macro("WM_RBUTTONDOWN")
#pragma push_macro("WM_RBUTTONUP")
#pragma push_macro("WM_RENDERALLFORMATS")
#pragma push_macro("WM_RENDERFORMAT")
#pragma push_macro("WM_SETCURSOR")
#pragma push_macro("WM_SETFOCUS")
#pragma push_macro("WM_SETFONT")
#pragma push_macro("WM_SETREDRAW")
#pragma push_macro("WM_SETTEXT")
#pragma push_macro("WM_SHOWWINDOW")
#pragma push_macro("WM_SIZE")
#pragma push_macro("WM_SYSCHAR")
#pragma push_macro("WM_SYSCOMMAND")
#pragma push_macro("WM_SYSKEYDOWN")
#pragma push_macro("WM_SYSKEYUP")
#pragma push_macro("WM_TIMER")
#pragma push_macro("WM_USER")
#pragma push_macro("WM_VSCROLL")
#pragma push_macro("WM_WINDOWPOSCHANGED")
#pragma push_macro("WM_WINDOWPOSCHANGING")
#pragma push_macro("WS_BORDER")
#pragma push_macro("WS_CAPTION")
#pragma push_macro("WS_CHILD")
#pragma push_macro("WS_CHILDWINDOW")
#pragma push_macro("WS_CLIPCHILDREN")
#pragma push_macro("WS_CLIPSIBLINGS")
#pragma push_macro("WS_DISABLED")
#pragma push_macro("WS_DLGFRAME")
#pragma push_macro("WS_EX_CLIENTEDGE")
#pragma push_macro("WS_EX_CONTROLPARENT")
#pragma push_macro("WS_EX_DLGMODALFRAME")
#pragma push_macro("WS_EX_NOPARENTNOTIFY")
#pragma push_macro("WS_EX_TOOLWINDOW")
#pragma push_macro("WS_EX_TOPMOST")
#pragma push_macro("WS_EX_TRANSPARENT")
#pragma push_macro("WS_GROUP")
#pragma push_macro("WS_HSCROLL")
#pragma push_macro("WS_MAXIMIZE")
#pragma push_macro("WS_MAXIMIZEBOX")
#pragma push_macro("WS_MINIMIZE")
#pragma push_macro("WS_MINIMIZEBOX")
#pragma push_macro("WS_OVERLAPPED")
#pragma push_macro("WS_OVERLAPPEDWINDOW")
#pragma push_macro("WS_POPUP")
#pragma push_macro("WS_POPUPWINDOW")
#pragma push_macro("WS_SYSMENU")
#pragma push_macro("WS_TABSTOP")
#pragma push_macro("WS_THICKFRAME")
#pragma push_macro("WS_VISIBLE")
#pragma push_macro("WS_VSCROLL")
#undef ABORTPROC
#undef ATOM
#undef BITMAP
#undef BITMAPCOREHEADER
#undef BITMAPFILEHEADER
#undef BITMAPINFO
#undef BITMAPINFOHEADER
#undef BOOL
#undef BYTE
#undef CHAR
#undef CHOOSECOLOR
#undef CHOOSECOLORA
#undef COLORREF
#undef COMPAREITEMSTRUCT
#undef CREATESTRUCT
#undef CREATESTRUCTA
#undef DEVMODE
#undef DEVMODEA
#undef DLGPROC
#undef DOCINFO
#undef DOCINFOA
#undef DRAWITEMSTRUCT
#undef DWORD
#undef DWORD_PTR
#undef FLOAT
#undef FONTENUMPROC
#undef FONTENUMPROCA
#undef HANDLE
#undef HBITMAP
#undef HBRUSH
#undef HCURSOR
#undef HDC
#undef HFILE
#undef HFONT
#undef HGDIOBJ
#undef HGLOBAL
#undef HICON
#undef HINSTANCE
#undef HLOCAL
#undef HMENU
#undef HMETAFILE
#undef HMODULE
#undef HOSTCOMMONDIALOG
#undef HOSTDEBUGPROC
#undef HOSTHELPPROC
#undef HOSTMODALPROC
#undef HOSTPRINTER
#undef HPALETTE
#undef HPEN
#undef HRGN
#undef HRSRC
#undef HWND
#undef INT
#undef INT_PTR
#undef LOGBRUSH
#undef LOGFONT
#undef LOGFONTA
#undef LOGPALETTE
#undef LOGPEN
#undef LONG
#undef LONG_PTR
#undef LPARAM
#undef LPBITMAP
#undef LPBITMAPINFO
#undef LPBITMAPINFOHEADER
#undef LPBYTE
#undef LPCHOOSECOLOR
#undef LPCOMPAREITEMSTRUCT
#undef LPCREATESTRUCT
#undef LPCRECT
#undef LPCSCROLLINFO
#undef LPCSTR
#undef LPCVOID
#undef LPDEVMODE
#undef LPDRAWITEMSTRUCT
#undef LPDWORD
#undef LPINT
#undef LPLOGBRUSH
#undef LPLOGFONT
#undef LPLOGPEN
#undef LPMEASUREITEMSTRUCT
#undef LPMETAFILEPICT
#undef LPMINMAXINFO
#undef LPMSG
#undef LPNMHDR
#undef LPOPENFILENAME
#undef LPPAINTSTRUCT
#undef LPPOINT
#undef LPRECT
#undef LPSCROLLINFO
#undef LPSIZE
#undef LPSTR
#undef LPTCITEM
#undef LPTEXTMETRIC
#undef LPVOID
#undef LPWINDOWPOS
#undef LPWNDCLASS
#undef LRESULT
#undef MEASUREITEMSTRUCT
#undef METAFILEPICT
#undef MINMAXINFO
#undef MSG
#undef NMHDR
#undef OPENFILENAME
#undef OPENFILENAMEA
#undef PAINTSTRUCT
#undef PALETTEENTRY
#undef POINT
#undef PRINTER_DEFAULTS
#undef PRINTER_DEFAULTSA
#undef PRINTER_INFO_1
#undef PRINTER_INFO_1A
#undef PRINTER_INFO_2
#undef PRINTER_INFO_2A
#undef RECT
#undef RGBQUAD
#undef RGBTRIPLE
#undef SCROLLINFO
#undef SHORT
#undef SIZE
#undef TCITEM
#undef TCITEMA
#undef TEXTMETRIC
#undef TEXTMETRICA
#undef TIMERPROC
#undef UCHAR
#undef UINT
#undef UINT_PTR
#undef ULONG
#undef USHORT
#undef WINDOWPOS
#undef WNDCLASS
#undef WNDCLASSA
#undef WNDPROC
#undef WORD
#undef WPARAM
#undef _DOCINFOA
#undef _PRINTER_DEFAULTSA
#undef _PRINTER_INFO_1A
#undef _PRINTER_INFO_2A
#undef _devicemodeA
#undef tagBITMAP
#undef tagBITMAPCOREHEADER
#undef tagBITMAPFILEHEADER
#undef tagBITMAPINFO
#undef tagBITMAPINFOHEADER
#undef tagCHOOSECOLORA
#undef tagCOMPAREITEMSTRUCT
#undef tagCREATESTRUCTA
#undef tagDRAWITEMSTRUCT
#undef tagHOSTCOMMONDIALOG
#undef tagHOSTPRINTER
#undef tagLOGBRUSH
#undef tagLOGFONTA
#undef tagLOGPALETTE
#undef tagLOGPEN
#undef tagMEASUREITEMSTRUCT
#undef tagMETAFILEPICT
#undef tagMINMAXINFO
#undef tagMSG
#undef tagNMHDR
#undef tagOFNA
#undef tagPAINTSTRUCT
#undef tagPALETTEENTRY
#undef tagPOINT
#undef tagRECT
#undef tagRGBQUAD
#undef tagRGBTRIPLE
#undef tagSCROLLINFO
#undef tagSIZE
#undef tagTCITEMA
#undef tagTEXTMETRICA
#undef tagWINDOWPOS
#undef tagWNDCLASSA
#undef tagZUGLOBALPROPS
#undef ALTERNATE
#undef ANSI_CHARSET
#undef ANSI_FIXED_FONT
#undef ANSI_VAR_FONT
#undef ANTIALIASED_QUALITY
#undef ARABIC_CHARSET
#undef ASPECTX
#undef ASPECTXY
#undef ASPECTY
#undef BALTIC_CHARSET
#undef BITSPIXEL
#undef BI_BITFIELDS
#undef BI_RGB
#undef BI_RLE4
#undef BI_RLE8
#undef BLACKNESS
#undef BLACKONWHITE
#undef BLACK_BRUSH
#undef BLACK_PEN
#undef BM_CLICK
#undef BM_GETCHECK
#undef BM_GETSTATE
#undef BM_SETCHECK
#undef BM_SETSTATE
#undef BM_SETSTYLE
#undef BN_CLICKED
#undef BN_DBLCLK
#undef BN_DOUBLECLICKED
#undef BST_CHECKED
#undef BST_FOCUS
#undef BST_PUSHED
#undef BST_UNCHECKED
#undef BS_AUTOCHECKBOX
#undef BS_AUTORADIOBUTTON
#undef BS_CHECKBOX
#undef BS_DEFPUSHBUTTON
#undef BS_DIBPATTERN
#undef BS_DIBPATTERN8X8
#undef BS_DIBPATTERNPT
#undef BS_GROUPBOX
#undef BS_HATCHED
#undef BS_HOLLOW
#undef BS_INDEXED
#undef BS_LEFTTEXT
#undef BS_NULL
#undef BS_OWNERDRAW
#undef BS_PATTERN
#undef BS_PATTERN8X8
#undef BS_PUSHBUTTON
#undef BS_RADIOBUTTON
#undef BS_SOLID
#undef BS_TYPEMASK
#undef CBM_INIT
#undef CBN_CLOSEUP
#undef CBN_DROPDOWN
#undef CBN_KILLFOCUS
#undef CBN_SELCHANGE
#undef CBN_SETFOCUS
#undef CBS_DROPDOWNLIST
#undef CBS_HASSTRINGS
#undef CBS_OWNERDRAWFIXED
#undef CBS_SORT
#undef CB_ADDSTRING
#undef CB_DELETESTRING
#undef CB_ERR
#undef CB_FINDSTRING
#undef CB_FINDSTRINGEXACT
#undef CB_GETCOUNT
#undef CB_GETCURSEL
#undef CB_GETDROPPEDSTATE
#undef CB_GETITEMDATA
#undef CB_GETITEMHEIGHT
#undef CB_GETLBTEXT
#undef CB_GETLBTEXTLEN
#undef CB_INSERTSTRING
#undef CB_OKAY
#undef CB_RESETCONTENT
#undef CB_SETCURSEL
#undef CB_SETITEMDATA
#undef CB_SETITEMHEIGHT
#undef CB_SHOWDROPDOWN
#undef CC_FULLOPEN
#undef CC_PREVENTFULLOPEN
#undef CC_RGBINIT
#undef CDERR_INITIALIZATION
#undef CDERR_STRUCTSIZE
#undef CF_BITMAP
#undef CF_DIB
#undef CF_DIF
#undef CF_ENHMETAFILE
#undef CF_GDIOBJFIRST
#undef CF_GDIOBJLAST
#undef CF_METAFILEPICT
#undef CF_OEMTEXT
#undef CF_OWNERDISPLAY
#undef CF_PALETTE
#undef CF_PRIVATEFIRST
#undef CF_PRIVATELAST
#undef CF_SYLK
#undef CF_TEXT
#undef CF_TIFF
#undef CF_UNICODETEXT
#undef CHINESEBIG5_CHARSET
#undef CLIPCAPS
#undef CLIP_CHARACTER_PRECIS
#undef CLIP_DEFAULT_PRECIS
#undef CLIP_STROKE_PRECIS
#undef CLR_INVALID
#undef COLORONCOLOR
#undef COLORRES
#undef COLOR_3DDKSHADOW
#undef COLOR_3DLIGHT
#undef COLOR_ACTIVECAPTION
#undef COLOR_BACKGROUND
#undef COLOR_BTNFACE
#undef COLOR_BTNHIGHLIGHT
#undef COLOR_BTNSHADOW
#undef COLOR_BTNTEXT
#undef COLOR_CAPTIONTEXT
#undef COLOR_GRAYTEXT
#undef COLOR_HIGHLIGHT
#undef COLOR_HIGHLIGHTTEXT
#undef COLOR_INACTIVECAPTION
#undef COLOR_MENU
#undef COLOR_MENUTEXT
#undef COLOR_SCROLLBAR
#undef COLOR_WINDOW
#undef COLOR_WINDOWFRAME
#undef COLOR_WINDOWTEXT
#undef COMPLEXREGION
#undef CS_CLASSDC
#undef CS_DBLCLKS
#undef CS_GLOBALCLASS
#undef CS_HREDRAW
#undef CS_NOCLOSE
#undef CS_OWNDC
#undef CS_PARENTDC
#undef CS_SAVEBITS
#undef CS_VREDRAW
#undef CURVECAPS
#undef CW_USEDEFAULT
#undef CreateWindow
#undef DC_BINNAMES
#undef DC_BINS
#undef DC_COPIES
#undef DC_DRIVER
#undef DC_ENUMRESOLUTIONS
#undef DC_FIELDS
#undef DC_HASDEFID
#undef DC_ORIENTATION
#undef DC_PAPERNAMES
#undef DC_PAPERS
#undef DC_PAPERSIZE
#undef DEFAULT_CHARSET
#undef DEFAULT_GUI_FONT
#undef DEFAULT_PALETTE
#undef DEFAULT_PITCH
#undef DEFAULT_QUALITY
#undef DEVICE_DEFAULT_FONT
#undef DEVICE_FONTTYPE
#undef DIB_PAL_COLORS
#undef DIB_RGB_COLORS
#undef DKGRAY_BRUSH
#undef DLGC_BUTTON
#undef DLGC_DEFPUSHBUTTON
#undef DLGC_HASSETSEL
#undef DLGC_RADIOBUTTON
#undef DLGC_STATIC
#undef DLGC_UNDEFPUSHBUTTON
#undef DLGC_WANTALLKEYS
#undef DLGC_WANTARROWS
#undef DLGC_WANTCHARS
#undef DLGC_WANTMESSAGE
#undef DLGC_WANTTAB
#undef DMBIN_AUTO
#undef DMBIN_ONLYONE
#undef DMCOLOR_COLOR
#undef DMCOLOR_MONOCHROME
#undef DMORIENT_LANDSCAPE
#undef DMORIENT_PORTRAIT
#undef DMPAPER_A3
#undef DMPAPER_A4
#undef DMPAPER_A5
#undef DMPAPER_LEGAL
#undef DMPAPER_LETTER
#undef DM_COLOR
#undef DM_COPIES
#undef DM_COPY
#undef DM_DEFAULTSOURCE
#undef DM_GETDEFID
#undef DM_IN_BUFFER
#undef DM_IN_PROMPT
#undef DM_MODIFY
#undef DM_ORIENTATION
#undef DM_OUT_BUFFER
#undef DM_PAPERLENGTH
#undef DM_PAPERSIZE
#undef DM_PAPERWIDTH
#undef DM_PRINTQUALITY
#undef DM_PROMPT
#undef DM_SCALE
#undef DM_SETDEFID
#undef DM_SPECVERSION
#undef DM_UPDATE
#undef DM_YRESOLUTION
#undef DRAFT_QUALITY
#undef DRIVERVERSION
#undef DSTINVERT
#undef DS_3DLOOK
#undef DS_CENTER
#undef DS_CONTROL
#undef DS_MODALFRAME
#undef DS_SETFONT
#undef DT_BOTTOM
#undef DT_CALCRECT
#undef DT_CENTER
#undef DT_CHARSTREAM
#undef DT_DISPFILE
#undef DT_EXPANDTABS
#undef DT_EXTERNALLEADING
#undef DT_LEFT
#undef DT_METAFILE
#undef DT_NOCLIP
#undef DT_NOPREFIX
#undef DT_PLOTTER
#undef DT_RASCAMERA
#undef DT_RASDISPLAY
#undef DT_RASPRINTER
#undef DT_RIGHT
#undef DT_SINGLELINE
#undef DT_TOP
#undef DT_VCENTER
#undef DT_WORDBREAK
#undef EASTEUROPE_CHARSET
#undef EM_GETLIMITTEXT
#undef EM_GETSEL
#undef EM_LIMITTEXT
#undef EM_REPLACESEL
#undef EM_SETLIMITTEXT
#undef EM_SETREADONLY
#undef EM_SETSEL
#undef EN_CHANGE
#undef EN_KILLFOCUS
#undef EN_MAXTEXT
#undef EN_SETFOCUS
#undef EN_UPDATE
#undef ERROR
#undef ERROR_INSUFFICIENT_BUFFER
#undef ERROR_INVALID_PRINTER_NAME
#undef ES_AUTOHSCROLL
#undef ES_LEFT
#undef ES_NUMBER
#undef ES_READONLY
#undef ETO_CLIPPED
#undef ETO_GLYPH_INDEX
#undef ETO_OPAQUE
#undef FALSE
#undef FF_DECORATIVE
#undef FF_DONTCARE
#undef FF_MODERN
#undef FF_ROMAN
#undef FF_SCRIPT
#undef FF_SWISS
#undef FIXED_PITCH
#undef FNERR_BUFFERTOOSMALL
#undef FW_BOLD
#undef FW_DONTCARE
#undef FW_EXTRABOLD
#undef FW_EXTRALIGHT
#undef FW_HEAVY
#undef FW_LIGHT
#undef FW_MEDIUM
#undef FW_NORMAL
#undef FW_SEMIBOLD
#undef FW_THIN
#undef GB2312_CHARSET
#undef GDI_ERROR
#undef GET_X_LPARAM
#undef GET_Y_LPARAM
#undef GHND
#undef GMEM_DISCARDABLE
#undef GMEM_DISCARDED
#undef GMEM_FIXED
#undef GMEM_INVALID_HANDLE
#undef GMEM_LOCKCOUNT
#undef GMEM_MODIFY
#undef GMEM_MOVEABLE
#undef GMEM_NOCOMPACT
#undef GMEM_NODISCARD
#undef GMEM_ZEROINIT
#undef GPTR
#undef GRAY_BRUSH
#undef GREEK_CHARSET
#undef GWLP_HINSTANCE
#undef GWLP_HWNDPARENT
#undef GWLP_ID
#undef GWLP_USERDATA
#undef GWLP_WNDPROC
#undef GWL_EXSTYLE
#undef GWL_HINSTANCE
#undef GWL_HWNDPARENT
#undef GWL_ID
#undef GWL_STYLE
#undef GWL_USERDATA
#undef GWL_WNDPROC
#undef GW_CHILD
#undef GW_HWNDFIRST
#undef GW_HWNDLAST
#undef GW_HWNDNEXT
#undef GW_HWNDPREV
#undef GW_OWNER
#undef GetBValue
#undef GetGValue
#undef GetRValue
#undef HALFTONE
#undef HANGEUL_CHARSET
#undef HANGUL_CHARSET
#undef HEBREW_CHARSET
#undef HELP_CONTENTS
#undef HELP_CONTEXT
#undef HELP_CONTEXTPOPUP
#undef HELP_FINDER
#undef HELP_HELPONHELP
#undef HELP_INDEX
#undef HELP_QUIT
#undef HELP_SETINDEX
#undef HGDI_ERROR
#undef HIBYTE
#undef HIWORD
#undef HOLLOW_BRUSH
#undef HORZRES
#undef HORZSIZE
#undef HOST_COMMONDIALOG_COLOR
#undef HOST_COMMONDIALOG_PRINTSETUP
#undef HOST_COMMONDIALOG_SAVEFILE
#undef HOST_DISPLAY_HEADLESS
#undef HOST_DISPLAY_X11
#undef HOST_MODAL_COMMONDIALOG
#undef HOST_MODAL_DIALOG
#undef HOST_MODAL_MESSAGEBOX
#undef HOST_MODAL_POPUPMENU
#undef HOST_MODAL_PROPERTYSHEET
#undef HS_BDIAGONAL
#undef HS_CROSS
#undef HS_DIAGCROSS
#undef HS_FDIAGONAL
#undef HS_HORIZONTAL
#undef HS_VERTICAL
#undef HTBORDER
#undef HTLEFT
#undef HTRIGHT
#undef HTTOP
#undef HTTOPLEFT
#undef HTTOPRIGHT
#undef HTBOTTOM
#undef HTBOTTOMLEFT
#undef HTBOTTOMRIGHT
#undef HTCLOSE
#undef SC_SIZE
#undef SC_MOVE
#undef SC_CLOSE
#undef HTCAPTION
#undef HTCLIENT
#undef HTERROR
#undef HTHSCROLL
#undef HTNOWHERE
#undef HTVSCROLL
#undef HWND_BOTTOM
#undef HWND_DESKTOP
#undef HWND_NOTOPMOST
#undef HWND_TOP
#undef HWND_TOPMOST
#undef IDABORT
#undef IDCANCEL
#undef IDC_APPSTARTING
#undef IDC_ARROW
#undef IDC_CROSS
#undef IDC_HAND
#undef IDC_IBEAM
#undef IDC_ICON
#undef IDC_NO
#undef IDC_SIZE
#undef IDC_SIZEALL
#undef IDC_SIZENESW
#undef IDC_SIZENS
#undef IDC_SIZENWSE
#undef IDC_SIZEWE
#undef IDC_UPARROW
#undef IDC_WAIT
#undef IDIGNORE
#undef IDI_ASTERISK
#undef IDI_EXCLAMATION
#undef IDI_HAND
#undef IDI_QUESTION
#undef IDNO
#undef IDOK
#undef IDRETRY
#undef IDYES
#undef IS_INTRESOURCE
#undef JOHAB_CHARSET
#undef LBN_DBLCLK
#undef LBN_KILLFOCUS
#undef LBN_SELCHANGE
#undef LBN_SETFOCUS
#undef LBS_EXTENDEDSEL
#undef LBS_HASSTRINGS
#undef LBS_MULTIPLESEL
#undef LBS_NOINTEGRALHEIGHT
#undef LBS_NOTIFY
#undef LBS_OWNERDRAWFIXED
#undef LBS_SORT
#undef LB_ADDSTRING
#undef LB_DELETESTRING
#undef LB_ERR
#undef LB_FINDSTRING
#undef LB_FINDSTRINGEXACT
#undef LB_GETCARETINDEX
#undef LB_GETCOUNT
#undef LB_GETCURSEL
#undef LB_GETITEMDATA
#undef LB_GETITEMHEIGHT
#undef LB_GETITEMRECT
#undef LB_GETSEL
#undef LB_GETSELCOUNT
#undef LB_GETSELITEMS
#undef LB_GETTEXT
#undef LB_GETTEXTLEN
#undef LB_GETTOPINDEX
#undef LB_INSERTSTRING
#undef LB_OKAY
#undef LB_RESETCONTENT
#undef LB_SETCURSEL
#undef LB_SETITEMDATA
#undef LB_SETSEL
#undef LB_SETTOPINDEX
#undef LF_FACESIZE
#undef LINECAPS
#undef LOBYTE
#undef LOGPIXELSX
#undef LOGPIXELSY
#undef LOWORD
#undef LTGRAY_BRUSH
#undef MAC_CHARSET
#undef MAKEINTRESOURCE
#undef MAKELONG
#undef MAKELPARAM
#undef MAKEWORD
#undef MAKEWPARAM
#undef MB_ABORTRETRYIGNORE
#undef MB_APPLMODAL
#undef MB_DEFBUTTON1
#undef MB_DEFBUTTON2
#undef MB_DEFBUTTON3
#undef MB_DEFMASK
#undef MB_ICONASTERISK
#undef MB_ICONERROR
#undef MB_ICONEXCLAMATION
#undef MB_ICONHAND
#undef MB_ICONINFORMATION
#undef MB_ICONMASK
#undef MB_ICONQUESTION
#undef MB_ICONSTOP
#undef MB_ICONWARNING
#undef MB_OK
#undef MB_OKCANCEL
#undef MB_RETRYCANCEL
#undef MB_SETFOREGROUND
#undef MB_SYSTEMMODAL
#undef MB_TASKMODAL
#undef MB_TYPEMASK
#undef MB_YESNO
#undef MB_YESNOCANCEL
#undef MERGECOPY
#undef MERGEPAINT
#undef MF_APPEND
#undef MF_BITMAP
#undef MF_BYCOMMAND
#undef MF_BYPOSITION
#undef MF_CHANGE
#undef MF_CHECKED
#undef MF_DEFAULT
#undef MF_DELETE
#undef MF_DISABLED
#undef MF_ENABLED
#undef MF_GRAYED
#undef MF_HILITE
#undef MF_INSERT
#undef MF_MENUBARBREAK
#undef MF_MENUBREAK
#undef MF_OWNERDRAW
#undef MF_POPUP
#undef MF_REMOVE
#undef MF_RIGHTJUSTIFY
#undef MF_SEPARATOR
#undef MF_STRING
#undef MF_UNCHECKED
#undef MF_UNHILITE
#undef MF_USECHECKBITMAPS
#undef MK_CONTROL
#undef MK_LBUTTON
#undef MK_MBUTTON
#undef MK_RBUTTON
#undef MK_SHIFT
#undef MM_ANISOTROPIC
#undef MM_HIENGLISH
#undef MM_HIMETRIC
#undef MM_ISOTROPIC
#undef MM_LOENGLISH
#undef MM_LOMETRIC
#undef MM_TEXT
#undef MM_TWIPS
#undef MN_GETHMENU
#undef NONANTIALIASED_QUALITY
#undef NOTSRCCOPY
#undef NOTSRCERASE
#undef NULLREGION
#undef NULL_BRUSH
#undef NULL_PEN
#undef NUMBRUSHES
#undef NUMCOLORS
#undef NUMFONTS
#undef NUMMARKERS
#undef NUMPENS
#undef NUMRESERVED
#undef OBJ_BITMAP
#undef OBJ_BRUSH
#undef OBJ_DC
#undef OBJ_EXTPEN
#undef OBJ_FONT
#undef OBJ_MEMDC
#undef OBJ_METADC
#undef OBJ_METAFILE
#undef OBJ_PAL
#undef OBJ_PEN
#undef OBJ_REGION
#undef ODA_DRAWENTIRE
#undef ODA_FOCUS
#undef ODA_SELECT
#undef ODS_CHECKED
#undef ODS_DISABLED
#undef ODS_FOCUS
#undef ODS_GRAYED
#undef ODS_SELECTED
#undef ODT_BUTTON
#undef ODT_COMBOBOX
#undef ODT_LISTBOX
#undef ODT_MENU
#undef ODT_STATIC
#undef OEM_CHARSET
#undef OEM_FIXED_FONT
#undef OFN_HIDEREADONLY
#undef OFN_NOCHANGEDIR
#undef OFN_OVERWRITEPROMPT
#undef OFN_PATHMUSTEXIST
#undef OFN_READONLY
#undef OPAQUE
#undef OUT_CHARACTER_PRECIS
#undef OUT_DEFAULT_PRECIS
#undef OUT_DEVICE_PRECIS
#undef OUT_OUTLINE_PRECIS
#undef OUT_RASTER_PRECIS
#undef OUT_STRING_PRECIS
#undef OUT_STROKE_PRECIS
#undef OUT_TT_ONLY_PRECIS
#undef OUT_TT_PRECIS
#undef PATCOPY
#undef PATINVERT
#undef PATPAINT
#undef PDEVICESIZE
#undef PHYSICALHEIGHT
#undef PHYSICALOFFSETX
#undef PHYSICALOFFSETY
#undef PHYSICALWIDTH
#undef PLANES
#undef PM_NOREMOVE
#undef PM_NOYIELD
#undef PM_REMOVE
#undef POLYGONALCAPS
#undef PRINTER_ATTRIBUTE_LOCAL
#undef PRINTER_ENUM_CONNECTIONS
#undef PRINTER_ENUM_DEFAULT
#undef PRINTER_ENUM_LOCAL
#undef PROOF_QUALITY
#undef PSM_GETCURRENTPAGEHWND
#undef PS_ALTERNATE
#undef PS_COSMETIC
#undef PS_DASH
#undef PS_DASHDOT
#undef PS_DASHDOTDOT
#undef PS_DOT
#undef PS_ENDCAP_FLAT
#undef PS_ENDCAP_MASK
#undef PS_ENDCAP_ROUND
#undef PS_ENDCAP_SQUARE
#undef PS_GEOMETRIC
#undef PS_INSIDEFRAME
#undef PS_JOIN_BEVEL
#undef PS_JOIN_MASK
#undef PS_JOIN_MITER
#undef PS_JOIN_ROUND
#undef PS_NULL
#undef PS_SOLID
#undef PS_STYLE_MASK
#undef PS_TYPE_MASK
#undef PS_USERSTYLE
#undef R2_BLACK
#undef R2_COPYPEN
#undef R2_MASKNOTPEN
#undef R2_MASKPEN
#undef R2_MASKPENNOT
#undef R2_MERGENOTPEN
#undef R2_MERGEPEN
#undef R2_MERGEPENNOT
#undef R2_NOP
#undef R2_NOT
#undef R2_NOTCOPYPEN
#undef R2_NOTMASKPEN
#undef R2_NOTMERGEPEN
#undef R2_NOTXORPEN
#undef R2_WHITE
#undef R2_XORPEN
#undef RASTERCAPS
#undef RASTER_FONTTYPE
#undef RC_BANDING
#undef RC_BIGFONT
#undef RC_BITBLT
#undef RC_BITMAP64
#undef RC_DIBTODEV
#undef RC_DI_BITMAP
#undef RC_FLOODFILL
#undef RC_GDI20_OUTPUT
#undef RC_PALETTE
#undef RC_SCALING
#undef RC_STRETCHBLT
#undef RC_STRETCHDIB
#undef RGB
#undef RGN_AND
#undef RGN_COPY
#undef RGN_DIFF
#undef RGN_ERROR
#undef RGN_OR
#undef RGN_XOR
#undef RUSSIAN_CHARSET
#undef SBM_GETPOS
#undef SBM_GETRANGE
#undef SBM_SETPOS
#undef SBM_SETRANGE
#undef SBM_SETRANGEREDRAW
#undef SBS_HORZ
#undef SBS_VERT
#undef SB_BOTH
#undef SB_BOTTOM
#undef SB_CTL
#undef SB_ENDSCROLL
#undef SB_HORZ
#undef SB_LEFT
#undef SB_LINEDOWN
#undef SB_LINELEFT
#undef SB_LINERIGHT
#undef SB_LINEUP
#undef SB_PAGEDOWN
#undef SB_PAGELEFT
#undef SB_PAGERIGHT
#undef SB_PAGEUP
#undef SB_RIGHT
#undef SB_THUMBPOSITION
#undef SB_THUMBTRACK
#undef SB_TOP
#undef SB_VERT
#undef SCALINGFACTORX
#undef SCALINGFACTORY
#undef SHIFTJIS_CHARSET
#undef SIF_ALL
#undef SIF_DISABLENOSCROLL
#undef SIF_PAGE
#undef SIF_POS
#undef SIF_RANGE
#undef SIF_TRACKPOS
#undef SIMPLEREGION
#undef SIZEPALETTE
#undef SIZE_MAXIMIZED
#undef SIZE_MINIMIZED
#undef SIZE_RESTORED
#undef SM_CMOUSEBUTTONS
#undef SM_CXBORDER
#undef SM_CXCURSOR
#undef SM_CXDLGFRAME
#undef SM_CXDOUBLECLK
#undef SM_CXEDGE
#undef SM_CXFRAME
#undef SM_CXFULLSCREEN
#undef SM_CXHSCROLL
#undef SM_CXHTHUMB
#undef SM_CXICON
#undef SM_CXMENUCHECK
#undef SM_CXMIN
#undef SM_CXSCREEN
#undef SM_CXVSCROLL
#undef SM_CYBORDER
#undef SM_CYCAPTION
#undef SM_CYCURSOR
#undef SM_CYDLGFRAME
#undef SM_CYDOUBLECLK
#undef SM_CYEDGE
#undef SM_CYFRAME
#undef SM_CYFULLSCREEN
#undef SM_CYHSCROLL
#undef SM_CYICON
#undef SM_CYMENU
#undef SM_CYMENUCHECK
#undef SM_CYMIN
#undef SM_CYSCREEN
#undef SM_CYVSCROLL
#undef SM_CYVTHUMB
#undef SM_MOUSEPRESENT
#undef SM_SWAPBUTTON
#undef SP_APPABORT
#undef SP_ERROR
#undef SP_OUTOFDISK
#undef SP_OUTOFMEMORY
#undef SP_USERABORT
#undef SRCAND
#undef SRCCOPY
#undef SRCERASE
#undef SRCINVERT
#undef SRCPAINT
#undef SS_CENTER
#undef SS_ICON
#undef SS_LEFT
#undef SS_NOPREFIX
#undef SS_RIGHT
#undef SS_TYPEMASK
#undef STM_GETICON
#undef STM_SETICON
#undef STRETCH_ANDSCANS
#undef STRETCH_DELETESCANS
#undef STRETCH_HALFTONE
#undef STRETCH_ORSCANS
#undef SWP_FRAMECHANGED
#undef SWP_HIDEWINDOW
#undef SWP_NOACTIVATE
#undef SWP_NOCOPYBITS
#undef SWP_NOMOVE
#undef SWP_NOOWNERZORDER
#undef SWP_NOREDRAW
#undef SWP_NOSENDCHANGING
#undef SWP_NOSIZE
#undef SWP_NOZORDER
#undef SWP_SHOWWINDOW
#undef SW_HIDE
#undef SW_MAXIMIZE
#undef SW_MINIMIZE
#undef SW_NORMAL
#undef SW_RESTORE
#undef SW_SHOW
#undef SW_SHOWMAXIMIZED
#undef SW_SHOWMINIMIZED
#undef SW_SHOWMINNOACTIVE
#undef SW_SHOWNA
#undef SW_SHOWNOACTIVATE
#undef SW_SHOWNORMAL
#undef SYMBOL_CHARSET
#undef SYSTEM_FIXED_FONT
#undef SYSTEM_FONT
#undef TA_BASELINE
#undef TA_BOTTOM
#undef TA_CENTER
#undef TA_LEFT
#undef TA_MASK
#undef TA_NOUPDATECP
#undef TA_RIGHT
#undef TA_RTLREADING
#undef TA_TOP
#undef TA_UPDATECP
#undef TCIF_TEXT
#undef TCM_DELETEALLITEMS
#undef TCM_GETCURSEL
#undef TCM_GETITEM
#undef TCM_GETITEMA
#undef TCM_GETITEMCOUNT
#undef TCM_GETITEMRECT
#undef TCM_INSERTITEM
#undef TCM_INSERTITEMA
#undef TCM_SETCURSEL
#undef TCN_SELCHANGE
#undef TCN_SELCHANGING
#undef TECHNOLOGY
#undef TEXTCAPS
#undef THAI_CHARSET
#undef TMPF_DEVICE
#undef TMPF_FIXED_PITCH
#undef TMPF_TRUETYPE
#undef TMPF_VECTOR
#undef TPM_BOTTOMALIGN
#undef TPM_CENTERALIGN
#undef TPM_LEFTALIGN
#undef TPM_LEFTBUTTON
#undef TPM_NONOTIFY
#undef TPM_RETURNCMD
#undef TPM_RIGHTALIGN
#undef TPM_RIGHTBUTTON
#undef TPM_TOPALIGN
#undef TPM_VCENTERALIGN
#undef TRANSPARENT
#undef TRUE
#undef TRUETYPE_FONTTYPE
#undef TURKISH_CHARSET
#undef VARIABLE_PITCH
#undef VERTRES
#undef VERTSIZE
#undef VIETNAMESE_CHARSET
#undef VK_ADD
#undef VK_BACK
#undef VK_CANCEL
#undef VK_CAPITAL
#undef VK_CLEAR
#undef VK_CONTROL
#undef VK_DECIMAL
#undef VK_DELETE
#undef VK_DIVIDE
#undef VK_DOWN
#undef VK_END
#undef VK_ESCAPE
#undef VK_F1
#undef VK_F10
#undef VK_F12
#undef VK_F4
#undef VK_HELP
#undef VK_HOME
#undef VK_INSERT
#undef VK_LBUTTON
#undef VK_LCONTROL
#undef VK_LEFT
#undef VK_LMENU
#undef VK_LSHIFT
#undef VK_MBUTTON
#undef VK_MENU
#undef VK_MULTIPLY
#undef VK_NEXT
#undef VK_NUMLOCK
#undef VK_NUMPAD0
#undef VK_NUMPAD9
#undef VK_PAUSE
#undef VK_PRIOR
#undef VK_RBUTTON
#undef VK_RCONTROL
#undef VK_RETURN
#undef VK_RIGHT
#undef VK_RMENU
#undef VK_RSHIFT
#undef VK_SCROLL
#undef VK_SEPARATOR
#undef VK_SHIFT
#undef VK_SPACE
#undef VK_SUBTRACT
#undef VK_TAB
#undef VK_UP
#undef WHITENESS
#undef WHITEONBLACK
#undef WHITE_BRUSH
#undef WHITE_PEN
#undef WINDING
#undef WM_ACTIVATE
#undef WM_CANCELMODE
#undef WM_CAPTURECHANGED
#undef WM_CHAR
#undef WM_CLEAR
#undef WM_CLOSE
#undef WM_COMMAND
#undef WM_COMPAREITEM
#undef WM_CONTEXTMENU
#undef WM_COPY
#undef WM_CREATE
#undef WM_CUT
#undef WM_DESTROY
#undef WM_DESTROYCLIPBOARD
#undef WM_DRAWITEM
#undef WM_ENABLE
#undef WM_ENTERIDLE
#undef WM_ENTERMENULOOP
#undef WM_ERASEBKGND
#undef WM_EXITMENULOOP
#undef WM_GETDLGCODE
#undef WM_GETFONT
#undef WM_GETMINMAXINFO
#undef WM_GETTEXT
#undef WM_GETTEXTLENGTH
#undef WM_HELP
#undef WM_HSCROLL
#undef WM_INITDIALOG
#undef WM_INITMENU
#undef WM_INITMENUPOPUP
#undef WM_KEYDOWN
#undef WM_KEYUP
#undef WM_KILLFOCUS
#undef WM_LBUTTONDBLCLK
#undef WM_LBUTTONDOWN
#undef WM_LBUTTONUP
#undef WM_MBUTTONDBLCLK
#undef WM_MBUTTONDOWN
#undef WM_MBUTTONUP
#undef WM_MEASUREITEM
#undef WM_MENUSELECT
#undef WM_MOUSEMOVE
#undef WM_MOUSEWHEEL
#undef WM_MOVE
#undef WM_NCCALCSIZE
#undef WM_NCCREATE
#undef WM_NCDESTROY
#undef WM_NCHITTEST
#undef WM_NCLBUTTONDOWN
#undef WM_NCLBUTTONUP
#undef WM_NCMOUSEMOVE
#undef WM_NCPAINT
#undef WM_NEXTDLGCTL
#undef WM_NOTIFY
#undef WM_NULL
#undef WM_PAINT
#undef WM_PASTE
#undef WM_QUIT
#undef WM_RBUTTONDBLCLK
#undef WM_RBUTTONDOWN
#undef WM_RBUTTONUP
#undef WM_RENDERALLFORMATS
#undef WM_RENDERFORMAT
#undef WM_SETCURSOR
#undef WM_SETFOCUS
#undef WM_SETFONT
#undef WM_SETREDRAW
#undef WM_SETTEXT
#undef WM_SHOWWINDOW
#undef WM_SIZE
#undef WM_SYSCHAR
#undef WM_SYSCOMMAND
#undef WM_SYSKEYDOWN
#undef WM_SYSKEYUP
#undef WM_TIMER
#undef WM_USER
#undef WM_VSCROLL
#undef WM_WINDOWPOSCHANGED
#undef WM_WINDOWPOSCHANGING
#undef WS_BORDER
#undef WS_CAPTION
#undef WS_CHILD
#undef WS_CHILDWINDOW
#undef WS_CLIPCHILDREN
#undef WS_CLIPSIBLINGS
#undef WS_DISABLED
#undef WS_DLGFRAME
#undef WS_EX_CLIENTEDGE
#undef WS_EX_CONTROLPARENT
#undef WS_EX_DLGMODALFRAME
#undef WS_EX_NOPARENTNOTIFY
#undef WS_EX_TOOLWINDOW
#undef WS_EX_TOPMOST
#undef WS_EX_TRANSPARENT
#undef WS_GROUP
#undef WS_HSCROLL
#undef WS_MAXIMIZE
#undef WS_MAXIMIZEBOX
#undef WS_MINIMIZE
#undef WS_MINIMIZEBOX
#undef WS_OVERLAPPED
#undef WS_OVERLAPPEDWINDOW
#undef WS_POPUP
#undef WS_POPUPWINDOW
#undef WS_SYSMENU
#undef WS_TABSTOP
#undef WS_THICKFRAME
#undef WS_VISIBLE
#undef WS_VSCROLL
#ifndef ZU_BUILDING_LIBRARY
#pragma push_macro("AbortDoc")
#pragma push_macro("AppendMenu")
#pragma push_macro("Arc")
#pragma push_macro("BeginPaint")
#pragma push_macro("BitBlt")
#pragma push_macro("CallWindowProc")
#pragma push_macro("CheckDlgButton")
#pragma push_macro("CheckMenuItem")
#pragma push_macro("CheckRadioButton")
#pragma push_macro("ChooseColor")
#pragma push_macro("Chord")
#pragma push_macro("ClientToScreen")
#pragma push_macro("CloseClipboard")
#pragma push_macro("CloseMetaFile")
#pragma push_macro("ClosePrinter")
#pragma push_macro("CombineRgn")
#pragma push_macro("CommDlgExtendedError")
#pragma push_macro("CopyMetaFile")
#pragma push_macro("CopyRect")
#pragma push_macro("CountClipboardFormats")
#pragma push_macro("CreateBitmap")
#pragma push_macro("CreateBrushIndirect")
#pragma push_macro("CreateCompatibleBitmap")
#pragma push_macro("CreateCompatibleDC")
#pragma push_macro("CreateDC")
#pragma push_macro("CreateDIBPatternBrushPt")
#pragma push_macro("CreateDIBitmap")
#pragma push_macro("CreateDialogParam")
#pragma push_macro("CreateEllipticRgn")
#pragma push_macro("CreateFont")
#pragma push_macro("CreateFontIndirect")
#pragma push_macro("CreateHatchBrush")
#pragma push_macro("CreateIC")
#pragma push_macro("CreateMenu")
#pragma push_macro("CreateMetaFile")
#pragma push_macro("CreatePalette")
#pragma push_macro("CreatePatternBrush")
#pragma push_macro("CreatePen")
#pragma push_macro("CreatePenIndirect")
#pragma push_macro("CreatePolygonRgn")
#pragma push_macro("CreatePopupMenu")
#pragma push_macro("CreateRectRgn")
#pragma push_macro("CreateRectRgnIndirect")
#pragma push_macro("CreateSolidBrush")
#pragma push_macro("CreateWindowEx")
#pragma push_macro("DPtoLP")
#pragma push_macro("DefDlgProc")
#pragma push_macro("DefWindowProc")
#pragma push_macro("DeleteDC")
#pragma push_macro("DeleteMenu")
#pragma push_macro("DeleteMetaFile")
#pragma push_macro("DeleteObject")
#pragma push_macro("DestroyCursor")
#pragma push_macro("DestroyMenu")
#pragma push_macro("DestroyWindow")
#pragma push_macro("DeviceCapabilities")
#pragma push_macro("DialogBoxParam")
#pragma push_macro("DispatchMessage")
#pragma push_macro("DocumentProperties")
#pragma push_macro("DrawIcon")
#pragma push_macro("DrawText")
#pragma push_macro("Ellipse")
#pragma push_macro("EmptyClipboard")
#pragma push_macro("EnableMenuItem")
#pragma push_macro("EnableWindow")
#pragma push_macro("EndDialog")
#pragma push_macro("EndDoc")
#pragma push_macro("EndPage")
#pragma push_macro("EndPaint")
#pragma push_macro("EnumClipboardFormats")
#pragma push_macro("EnumFontFamilies")
#pragma push_macro("EnumFontFamiliesEx")
#pragma push_macro("EnumPrinters")
#pragma push_macro("EqualRect")
#pragma push_macro("EqualRgn")
#pragma push_macro("ExcludeClipRect")
#pragma push_macro("ExtSelectClipRgn")
#pragma push_macro("ExtTextOut")
#pragma push_macro("FillRect")
#pragma push_macro("FillRgn")
#pragma push_macro("FrameRect")
#pragma push_macro("GdiFlush")
#pragma push_macro("GetActiveWindow")
#pragma push_macro("GetAsyncKeyState")
#pragma push_macro("GetBitmapBits")
#pragma push_macro("GetBkColor")
#pragma push_macro("GetBkMode")
#pragma push_macro("GetBrushOrgEx")
#pragma push_macro("GetCapture")
#pragma push_macro("GetCharWidth32")
#pragma push_macro("GetClassInfo")
#pragma push_macro("GetClassName")
#pragma push_macro("GetClientRect")
#pragma push_macro("GetClipBox")
#pragma push_macro("GetClipRgn")
#pragma push_macro("GetClipboardData")
#pragma push_macro("GetClipboardFormatName")
#pragma push_macro("GetClipboardOwner")
#pragma push_macro("GetCurrentObject")
#pragma push_macro("GetCurrentPositionEx")
#pragma push_macro("GetCursor")
#pragma push_macro("GetCursorPos")
#pragma push_macro("GetDC")
#pragma push_macro("GetDIBits")
#pragma push_macro("GetDesktopWindow")
#pragma push_macro("GetDeviceCaps")
#pragma push_macro("GetDlgCtrlID")
#pragma push_macro("GetDlgItem")
#pragma push_macro("GetDlgItemText")
#pragma push_macro("GetDoubleClickTime")
#pragma push_macro("GetFocus")
#pragma push_macro("GetKeyState")
#pragma push_macro("GetMapMode")
#pragma push_macro("GetMenuItemCount")
#pragma push_macro("GetMenuItemID")
#pragma push_macro("GetMenuState")
#pragma push_macro("GetMenuString")
#pragma push_macro("GetMessage")
#pragma push_macro("GetMessageTime")
#pragma push_macro("GetMetaFileBitsEx")
#pragma push_macro("GetNextDlgGroupItem")
#pragma push_macro("GetNextDlgTabItem")
#pragma push_macro("GetObject")
#pragma push_macro("GetObjectType")
#pragma push_macro("GetOpenClipboardWindow")
#pragma push_macro("GetParent")
#pragma push_macro("GetPixel")
#pragma push_macro("GetPolyFillMode")
#pragma push_macro("GetPrinter")
#pragma push_macro("GetROP2")
#pragma push_macro("GetRgnBox")
#pragma push_macro("GetSaveFileName")
#pragma push_macro("GetScrollInfo")
#pragma push_macro("GetScrollPos")
#pragma push_macro("GetScrollRange")
#pragma push_macro("GetStockObject")
#pragma push_macro("GetStretchBltMode")
#pragma push_macro("GetSubMenu")
#pragma push_macro("GetSysColor")
#pragma push_macro("GetSystemMetrics")
#pragma push_macro("GetTextAlign")
#pragma push_macro("GetTextCharacterExtra")
#pragma push_macro("GetTextColor")
#pragma push_macro("GetTextExtentPoint")
#pragma push_macro("GetTextExtentPoint32")
#pragma push_macro("GetTextFace")
#pragma push_macro("GetTextMetrics")
#pragma push_macro("GetUpdateRect")
#pragma push_macro("GetViewportExtEx")
#pragma push_macro("GetViewportOrgEx")
#pragma push_macro("GetWindow")
#pragma push_macro("GetWindowExtEx")
#pragma push_macro("GetWindowLong")
#pragma push_macro("GetWindowLongPtr")
#pragma push_macro("GetWindowOrgEx")
#pragma push_macro("GetWindowRect")
#pragma push_macro("GetWindowText")
#pragma push_macro("GetWindowTextLength")
#pragma push_macro("GlobalAlloc")
#pragma push_macro("GlobalFlags")
#pragma push_macro("GlobalFree")
#pragma push_macro("GlobalLock")
#pragma push_macro("GlobalReAlloc")
#pragma push_macro("GlobalSize")
#pragma push_macro("GlobalUnlock")
#pragma push_macro("HostAdvanceClock")
#pragma push_macro("HostCaptureWindow")
#pragma push_macro("HostCaptureWindowPNG")
#pragma push_macro("HostClick")
#pragma push_macro("HostDefinePrinter")
#pragma push_macro("HostDisplayKind")
#pragma push_macro("HostDrag")
#pragma push_macro("HostEndModal")
#pragma push_macro("HostGetCommonDialog")
#pragma push_macro("HostGetDialogTemplate")
#pragma push_macro("HostGetModalWindow")
#pragma push_macro("HostGetNativeWindow")
#pragma push_macro("HostGetPrintOutput")
#pragma push_macro("HostKey")
#pragma push_macro("HostKeyStroke")
#pragma push_macro("HostMouseButton")
#pragma push_macro("HostMouseMove")
#pragma push_macro("HostPumpMessages")
#pragma push_macro("HostRemovePrinter")
#pragma push_macro("HostResize")
#pragma push_macro("HostScrollBar")
#pragma push_macro("HostSetDebugCallback")
#pragma push_macro("HostSetHelpCallback")
#pragma push_macro("HostSetModalHook")
#pragma push_macro("HostSetPrintDirectory")
#pragma push_macro("HostSetScreenSize")
#pragma push_macro("HostTypeText")
#pragma push_macro("InflateRect")
#pragma push_macro("InsertMenu")
#pragma push_macro("IntersectClipRect")
#pragma push_macro("IntersectRect")
#pragma push_macro("InvalidateRect")
#pragma push_macro("InvalidateRgn")
#pragma push_macro("InvertRect")
#pragma push_macro("IsChild")
#pragma push_macro("IsClipboardFormatAvailable")
#pragma push_macro("IsDialogMessage")
#pragma push_macro("IsDlgButtonChecked")
#pragma push_macro("IsMenu")
#pragma push_macro("IsRectEmpty")
#pragma push_macro("IsWindow")
#pragma push_macro("IsWindowEnabled")
#pragma push_macro("IsWindowVisible")
#pragma push_macro("KillTimer")
#pragma push_macro("LPtoDP")
#pragma push_macro("LineTo")
#pragma push_macro("LoadCursor")
#pragma push_macro("LoadIcon")
#pragma push_macro("MapDialogRect")
#pragma push_macro("MapWindowPoints")
#pragma push_macro("MessageBeep")
#pragma push_macro("MessageBox")
#pragma push_macro("ModifyMenu")
#pragma push_macro("MoveToEx")
#pragma push_macro("MoveWindow")
#pragma push_macro("OffsetClipRgn")
#pragma push_macro("OffsetRect")
#pragma push_macro("OffsetRgn")
#pragma push_macro("OffsetViewportOrgEx")
#pragma push_macro("OffsetWindowOrgEx")
#pragma push_macro("OpenClipboard")
#pragma push_macro("OpenPrinter")
#pragma push_macro("PatBlt")
#pragma push_macro("PeekMessage")
#pragma push_macro("Pie")
#pragma push_macro("PlayMetaFile")
#pragma push_macro("PolyPolygon")
#pragma push_macro("Polygon")
#pragma push_macro("Polyline")
#pragma push_macro("PostMessage")
#pragma push_macro("PostQuitMessage")
#pragma push_macro("PtInRect")
#pragma push_macro("PtInRegion")
#pragma push_macro("PtVisible")
#pragma push_macro("RealizePalette")
#pragma push_macro("RectInRegion")
#pragma push_macro("RectVisible")
#pragma push_macro("Rectangle")
#pragma push_macro("RegisterClass")
#pragma push_macro("RegisterClipboardFormat")
#pragma push_macro("ReleaseCapture")
#pragma push_macro("ReleaseDC")
#pragma push_macro("RemoveMenu")
#pragma push_macro("RestoreDC")
#pragma push_macro("RoundRect")
#pragma push_macro("SaveDC")
#pragma push_macro("ScaleViewportExtEx")
#pragma push_macro("ScaleWindowExtEx")
#pragma push_macro("ScreenToClient")
#pragma push_macro("SelectClipRgn")
#pragma push_macro("SelectObject")
#pragma push_macro("SelectPalette")
#pragma push_macro("SendDlgItemMessage")
#pragma push_macro("SendMessage")
#pragma push_macro("SetAbortProc")
#pragma push_macro("SetBkColor")
#pragma push_macro("SetBkMode")
#pragma push_macro("SetBrushOrgEx")
#pragma push_macro("SetCapture")
#pragma push_macro("SetClipboardData")
#pragma push_macro("SetCursor")
#pragma push_macro("SetCursorPos")
#pragma push_macro("SetDIBits")
#pragma push_macro("SetDlgItemText")
#pragma push_macro("SetFocus")
#pragma push_macro("SetMapMode")
#pragma push_macro("SetMetaFileBitsEx")
#pragma push_macro("SetParent")
#pragma push_macro("SetPixel")
#pragma push_macro("SetPixelV")
#pragma push_macro("SetPolyFillMode")
#pragma push_macro("SetROP2")
#pragma push_macro("SetRect")
#pragma push_macro("SetRectEmpty")
#pragma push_macro("SetRectRgn")
#pragma push_macro("SetScrollInfo")
#pragma push_macro("SetScrollPos")
#pragma push_macro("SetScrollRange")
#pragma push_macro("SetStretchBltMode")
#pragma push_macro("SetTextAlign")
#pragma push_macro("SetTextCharacterExtra")
#pragma push_macro("SetTextColor")
#pragma push_macro("SetTimer")
#pragma push_macro("SetViewportExtEx")
#pragma push_macro("SetViewportOrgEx")
#pragma push_macro("SetWindowExtEx")
#pragma push_macro("SetWindowLong")
#pragma push_macro("SetWindowLongPtr")
#pragma push_macro("SetWindowOrgEx")
#pragma push_macro("SetWindowPos")
#pragma push_macro("SetWindowText")
#pragma push_macro("ShowCursor")
#pragma push_macro("ShowScrollBar")
#pragma push_macro("ShowWindow")
#pragma push_macro("StartDoc")
#pragma push_macro("StartPage")
#pragma push_macro("StretchBlt")
#pragma push_macro("StretchDIBits")
#pragma push_macro("SubtractRect")
#pragma push_macro("TextOut")
#pragma push_macro("TrackPopupMenu")
#pragma push_macro("TranslateMessage")
#pragma push_macro("UnionRect")
#pragma push_macro("UnregisterClass")
#pragma push_macro("UpdateWindow")
#pragma push_macro("ValidateRect")
#pragma push_macro("ValidateRgn")
#pragma push_macro("WaitMessage")
#pragma push_macro("WinHelp")
#pragma push_macro("WindowFromDC")
#undef AbortDoc
#undef AppendMenu
#undef Arc
#undef BeginPaint
#undef BitBlt
#undef CallWindowProc
#undef CheckDlgButton
#undef CheckMenuItem
#undef CheckRadioButton
#undef ChooseColor
#undef Chord
#undef ClientToScreen
#undef CloseClipboard
#undef CloseMetaFile
#undef ClosePrinter
#undef CombineRgn
#undef CommDlgExtendedError
#undef CopyMetaFile
#undef CopyRect
#undef CountClipboardFormats
#undef CreateBitmap
#undef CreateBrushIndirect
#undef CreateCompatibleBitmap
#undef CreateCompatibleDC
#undef CreateDC
#undef CreateDIBPatternBrushPt
#undef CreateDIBitmap
#undef CreateDialogParam
#undef CreateEllipticRgn
#undef CreateFont
#undef CreateFontIndirect
#undef CreateHatchBrush
#undef CreateIC
#undef CreateMenu
#undef CreateMetaFile
#undef CreatePalette
#undef CreatePatternBrush
#undef CreatePen
#undef CreatePenIndirect
#undef CreatePolygonRgn
#undef CreatePopupMenu
#undef CreateRectRgn
#undef CreateRectRgnIndirect
#undef CreateSolidBrush
#undef CreateWindowEx
#undef DPtoLP
#undef DefDlgProc
#undef DefWindowProc
#undef DeleteDC
#undef DeleteMenu
#undef DeleteMetaFile
#undef DeleteObject
#undef DestroyCursor
#undef DestroyMenu
#undef DestroyWindow
#undef DeviceCapabilities
#undef DialogBoxParam
#undef DispatchMessage
#undef DocumentProperties
#undef DrawIcon
#undef DrawText
#undef Ellipse
#undef EmptyClipboard
#undef EnableMenuItem
#undef EnableWindow
#undef EndDialog
#undef EndDoc
#undef EndPage
#undef EndPaint
#undef EnumClipboardFormats
#undef EnumFontFamilies
#undef EnumFontFamiliesEx
#undef EnumPrinters
#undef EqualRect
#undef EqualRgn
#undef ExcludeClipRect
#undef ExtSelectClipRgn
#undef ExtTextOut
#undef FillRect
#undef FillRgn
#undef FrameRect
#undef GdiFlush
#undef GetActiveWindow
#undef GetAsyncKeyState
#undef GetBitmapBits
#undef GetBkColor
#undef GetBkMode
#undef GetBrushOrgEx
#undef GetCapture
#undef GetCharWidth32
#undef GetClassInfo
#undef GetClassName
#undef GetClientRect
#undef GetClipBox
#undef GetClipRgn
#undef GetClipboardData
#undef GetClipboardFormatName
#undef GetClipboardOwner
#undef GetCurrentObject
#undef GetCurrentPositionEx
#undef GetCursor
#undef GetCursorPos
#undef GetDC
#undef GetDIBits
#undef GetDesktopWindow
#undef GetDeviceCaps
#undef GetDlgCtrlID
#undef GetDlgItem
#undef GetDlgItemText
#undef GetDoubleClickTime
#undef GetFocus
#undef GetKeyState
#undef GetMapMode
#undef GetMenuItemCount
#undef GetMenuItemID
#undef GetMenuState
#undef GetMenuString
#undef GetMessage
#undef GetMessageTime
#undef GetMetaFileBitsEx
#undef GetNextDlgGroupItem
#undef GetNextDlgTabItem
#undef GetObject
#undef GetObjectType
#undef GetOpenClipboardWindow
#undef GetParent
#undef GetPixel
#undef GetPolyFillMode
#undef GetPrinter
#undef GetROP2
#undef GetRgnBox
#undef GetSaveFileName
#undef GetScrollInfo
#undef GetScrollPos
#undef GetScrollRange
#undef GetStockObject
#undef GetStretchBltMode
#undef GetSubMenu
#undef GetSysColor
#undef GetSystemMetrics
#undef GetTextAlign
#undef GetTextCharacterExtra
#undef GetTextColor
#undef GetTextExtentPoint
#undef GetTextExtentPoint32
#undef GetTextFace
#undef GetTextMetrics
#undef GetUpdateRect
#undef GetViewportExtEx
#undef GetViewportOrgEx
#undef GetWindow
#undef GetWindowExtEx
#undef GetWindowLong
#undef GetWindowLongPtr
#undef GetWindowOrgEx
#undef GetWindowRect
#undef GetWindowText
#undef GetWindowTextLength
#undef GlobalAlloc
#undef GlobalFlags
#undef GlobalFree
#undef GlobalLock
#undef GlobalReAlloc
#undef GlobalSize
#undef GlobalUnlock
#undef HostAdvanceClock
#undef HostCaptureWindow
#undef HostCaptureWindowPNG
#undef HostClick
#undef HostDefinePrinter
#undef HostDisplayKind
#undef HostDrag
#undef HostEndModal
#undef HostGetCommonDialog
#undef HostGetDialogTemplate
#undef HostGetModalWindow
#undef HostGetNativeWindow
#undef HostGetPrintOutput
#undef HostKey
#undef HostKeyStroke
#undef HostMouseButton
#undef HostMouseMove
#undef HostPumpMessages
#undef HostRemovePrinter
#undef HostResize
#undef HostScrollBar
#undef HostSetDebugCallback
#undef HostSetHelpCallback
#undef HostSetModalHook
#undef HostSetPrintDirectory
#undef HostSetScreenSize
#undef HostTypeText
#undef InflateRect
#undef InsertMenu
#undef IntersectClipRect
#undef IntersectRect
#undef InvalidateRect
#undef InvalidateRgn
#undef InvertRect
#undef IsChild
#undef IsClipboardFormatAvailable
#undef IsDialogMessage
#undef IsDlgButtonChecked
#undef IsMenu
#undef IsRectEmpty
#undef IsWindow
#undef IsWindowEnabled
#undef IsWindowVisible
#undef KillTimer
#undef LPtoDP
#undef LineTo
#undef LoadCursor
#undef LoadIcon
#undef MapDialogRect
#undef MapWindowPoints
#undef MessageBeep
#undef MessageBox
#undef ModifyMenu
#undef MoveToEx
#undef MoveWindow
#undef OffsetClipRgn
#undef OffsetRect
#undef OffsetRgn
#undef OffsetViewportOrgEx
#undef OffsetWindowOrgEx
#undef OpenClipboard
#undef OpenPrinter
#undef PatBlt
#undef PeekMessage
#undef Pie
#undef PlayMetaFile
#undef PolyPolygon
#undef Polygon
#undef Polyline
#undef PostMessage
#undef PostQuitMessage
#undef PtInRect
#undef PtInRegion
#undef PtVisible
#undef RealizePalette
#undef RectInRegion
#undef RectVisible
#undef Rectangle
#undef RegisterClass
#undef RegisterClipboardFormat
#undef ReleaseCapture
#undef ReleaseDC
#undef RemoveMenu
#undef RestoreDC
#undef RoundRect
#undef SaveDC
#undef ScaleViewportExtEx
#undef ScaleWindowExtEx
#undef ScreenToClient
#undef SelectClipRgn
#undef SelectObject
#undef SelectPalette
#undef SendDlgItemMessage
#undef SendMessage
#undef SetAbortProc
#undef SetBkColor
#undef SetBkMode
#undef SetBrushOrgEx
#undef SetCapture
#undef SetClipboardData
#undef SetCursor
#undef SetCursorPos
#undef SetDIBits
#undef SetDlgItemText
#undef SetFocus
#undef SetMapMode
#undef SetMetaFileBitsEx
#undef SetParent
#undef SetPixel
#undef SetPixelV
#undef SetPolyFillMode
#undef SetROP2
#undef SetRect
#undef SetRectEmpty
#undef SetRectRgn
#undef SetScrollInfo
#undef SetScrollPos
#undef SetScrollRange
#undef SetStretchBltMode
#undef SetTextAlign
#undef SetTextCharacterExtra
#undef SetTextColor
#undef SetTimer
#undef SetViewportExtEx
#undef SetViewportOrgEx
#undef SetWindowExtEx
#undef SetWindowLong
#undef SetWindowLongPtr
#undef SetWindowOrgEx
#undef SetWindowPos
#undef SetWindowText
#undef ShowCursor
#undef ShowScrollBar
#undef ShowWindow
#undef StartDoc
#undef StartPage
#undef StretchBlt
#undef StretchDIBits
#undef SubtractRect
#undef TextOut
#undef TrackPopupMenu
#undef TranslateMessage
#undef UnionRect
#undef UnregisterClass
#undef UpdateWindow
#undef ValidateRect
#undef ValidateRgn
#undef WaitMessage
#undef WinHelp
#undef WindowFromDC
#endif
#endif

/* types */
#define ABORTPROC zuw_ABORTPROC
/* The types list gives object-like macros, so the preprocessor swaps any whole token ATOM that
   follows, whatever it names: a type, a struct member, an enumerator or a local variable. A longer
   word that merely contains the name is left alone. Host headers read before and after this point
   may therefore see different spellings of the same identifier. */
#define ATOM zuw_ATOM
/* The typedef name and its struct tag are renamed on separate lines: BITMAP here and tagBITMAP
   further down. Both are needed, since a header that writes "typedef struct tagBITMAP {...}
   BITMAP" would otherwise leave the tag unprefixed, and in C++ a tag is a type name of its own
   that could clash. */
#define BITMAP zuw_BITMAP
#define BITMAPCOREHEADER zuw_BITMAPCOREHEADER
#define BITMAPFILEHEADER zuw_BITMAPFILEHEADER
#define BITMAPINFO zuw_BITMAPINFO
#define BITMAPINFOHEADER zuw_BITMAPINFOHEADER
/* No guard stands around this line, unlike FALSE and TRUE in the constants. Where the host has a
   macro BOOL with another body and has not asked for ZU_NO_WINDOWS_NAMES, the compiler reports a
   redefinition here. With ZU_NO_WINDOWS_NAMES the host's macro was pushed and undefined just
   before, so the define is fresh. */
#define BOOL zuw_BOOL
#define BYTE zuw_BYTE
#define CHAR zuw_CHAR
/* CHOOSECOLOR and CHOOSECOLORA each go straight to their own prefixed name; the first does not
   pass through the second. The header that declares the types therefore has to supply both
   zuw_CHOOSECOLOR and zuw_CHOOSECOLORA, or one of the spellings would lead to an undeclared name.
   The same holds for the other pairs here that differ by a final A. */
#define CHOOSECOLOR zuw_CHOOSECOLOR
#define CHOOSECOLORA zuw_CHOOSECOLORA
/* A COLORREF holds red in the lowest byte in Windows, then green, then blue, the reverse of the
   usual web notation. RGBQUAD and RGBTRIPLE store blue first, so a value cannot be copied bytewise
   from one to the other. */
#define COLORREF zuw_COLORREF
#define COMPAREITEMSTRUCT zuw_COMPAREITEMSTRUCT
#define CREATESTRUCT zuw_CREATESTRUCT
#define CREATESTRUCTA zuw_CREATESTRUCTA
#define DEVMODE zuw_DEVMODE
#define DEVMODEA zuw_DEVMODEA
#define DLGPROC zuw_DLGPROC
#define DOCINFO zuw_DOCINFO
#define DOCINFOA zuw_DOCINFOA
#define DRAWITEMSTRUCT zuw_DRAWITEMSTRUCT
/* DWORD is 32 bits wide in Windows on 32-bit and 64-bit targets alike. A pointer or a
   pointer-sized handle does not fit it on a 64-bit target; DWORD_PTR on the next line is the
   unsigned type that follows the pointer width. */
#define DWORD zuw_DWORD
#define DWORD_PTR zuw_DWORD_PTR
#define FLOAT zuw_FLOAT
#define FONTENUMPROC zuw_FONTENUMPROC
#define FONTENUMPROCA zuw_FONTENUMPROCA
/* Handles are opaque: code may compare them and hand them back to the layer but has to give them
   no other meaning. For HGLOBAL the kernel header says outright that the blocks are 32-bit
   handles, so casting one to a pointer does not reach the memory. */
#define HANDLE zuw_HANDLE
#define HBITMAP zuw_HBITMAP
#define HBRUSH zuw_HBRUSH
#define HCURSOR zuw_HCURSOR
#define HDC zuw_HDC
#define HFILE zuw_HFILE
#define HFONT zuw_HFONT
#define HGDIOBJ zuw_HGDIOBJ
/* GlobalAlloc is declared in zodorodu_kernel.h as "ZU_API HGLOBAL GlobalAlloc(UINT uFlags, size_t
   dwBytes)". With this line, the UINT line and the function line active, a host compiles it as
   "zuw_HGLOBAL zuw_GlobalAlloc(zuw_UINT uFlags, size_t dwBytes)". The parameter names and size_t
   have no entry in the lists and stay as written. */
#define HGLOBAL zuw_HGLOBAL
#define HICON zuw_HICON
#define HINSTANCE zuw_HINSTANCE
#define HLOCAL zuw_HLOCAL
#define HMENU zuw_HMENU
#define HMETAFILE zuw_HMETAFILE
#define HMODULE zuw_HMODULE
#define HOSTCOMMONDIALOG zuw_HOSTCOMMONDIALOG
/* This callback type is no Windows name, yet it gets the same treatment, because the aim is to
   keep every public identifier of the layer behind the prefix. The typedef in zodorodu_kernel.h is
   read with this macro on, so the type that really exists is zuw_HOSTDEBUGPROC, and a host using
   ZU_NO_WINDOWS_NAMES has to write it that way. */
#define HOSTDEBUGPROC zuw_HOSTDEBUGPROC
#define HOSTHELPPROC zuw_HOSTHELPPROC
#define HOSTMODALPROC zuw_HOSTMODALPROC
#define HOSTPRINTER zuw_HOSTPRINTER
#define HPALETTE zuw_HPALETTE
#define HPEN zuw_HPEN
#define HRGN zuw_HRGN
#define HRSRC zuw_HRSRC
#define HWND zuw_HWND
/* INT, LONG, FLOAT, CHAR and SHORT are favourite names for tokens in scanners and parsers. An
   enumerator called INT that is declared after the headers silently becomes zuw_INT, and one
   declared before them can no longer be reached by its own spelling. Such a host is the case for
   ZU_NO_WINDOWS_NAMES. */
#define INT zuw_INT
#define INT_PTR zuw_INT_PTR
#define LOGBRUSH zuw_LOGBRUSH
#define LOGFONT zuw_LOGFONT
#define LOGFONTA zuw_LOGFONTA
#define LOGPALETTE zuw_LOGPALETTE
#define LOGPEN zuw_LOGPEN
/* Windows keeps LONG at 32 bits on 64-bit targets too, whereas the C type long is 64 bits on most
   64-bit Unix systems. Code that prints or stores a LONG should not assume that the two have the
   same size. */
#define LONG zuw_LONG
/* LONG_PTR is the signed integer as wide as a pointer, and it is the type to use when a pointer
   travels through window data. Storing a pointer in a LONG would lose its upper half on a 64-bit
   target. */
#define LONG_PTR zuw_LONG_PTR
/* LPARAM carries either a plain number, two packed 16-bit halves or a pointer, depending on the
   message. It therefore has to be at least as wide as a pointer, and narrowing it to an int before
   the message is known can destroy an address. */
#define LPARAM zuw_LPARAM
#define LPBITMAP zuw_LPBITMAP
#define LPBITMAPINFO zuw_LPBITMAPINFO
#define LPBITMAPINFOHEADER zuw_LPBITMAPINFOHEADER
#define LPBYTE zuw_LPBYTE
/* The name splits as LP and CHOOSECOLOR, not as LPC and a type. The same reading applies to
   LPCOMPAREITEMSTRUCT and LPCREATESTRUCT below, which are pointers to writable structs, whereas
   LPCRECT, LPCSCROLLINFO, LPCSTR and LPCVOID are pointers to const. */
#define LPCHOOSECOLOR zuw_LPCHOOSECOLOR
#define LPCOMPAREITEMSTRUCT zuw_LPCOMPAREITEMSTRUCT
#define LPCREATESTRUCT zuw_LPCREATESTRUCT
/* Functions that merely read a rectangle take LPCRECT in Windows, those that fill one take LPRECT.
   Keeping the const form in the declarations lets a host pass a const RECT without a cast. */
#define LPCRECT zuw_LPCRECT
#define LPCSCROLLINFO zuw_LPCSCROLLINFO
/* LPCSTR is the pointer to const char and LPSTR further down the writable one. A string literal
   may be passed for the first; passing it for the second asks the callee to write to memory that
   must not change. */
#define LPCSTR zuw_LPCSTR
#define LPCVOID zuw_LPCVOID
#define LPDEVMODE zuw_LPDEVMODE
#define LPDRAWITEMSTRUCT zuw_LPDRAWITEMSTRUCT
#define LPDWORD zuw_LPDWORD
#define LPINT zuw_LPINT
#define LPLOGBRUSH zuw_LPLOGBRUSH
#define LPLOGFONT zuw_LPLOGFONT
#define LPLOGPEN zuw_LPLOGPEN
#define LPMEASUREITEMSTRUCT zuw_LPMEASUREITEMSTRUCT
#define LPMETAFILEPICT zuw_LPMETAFILEPICT
#define LPMINMAXINFO zuw_LPMINMAXINFO
#define LPMSG zuw_LPMSG
#define LPNMHDR zuw_LPNMHDR
#define LPOPENFILENAME zuw_LPOPENFILENAME
#define LPPAINTSTRUCT zuw_LPPAINTSTRUCT
#define LPPOINT zuw_LPPOINT
#define LPRECT zuw_LPRECT
#define LPSCROLLINFO zuw_LPSCROLLINFO
#define LPSIZE zuw_LPSIZE
#define LPSTR zuw_LPSTR
#define LPTCITEM zuw_LPTCITEM
#define LPTEXTMETRIC zuw_LPTEXTMETRIC
#define LPVOID zuw_LPVOID
/* Unlike most of the pointer names here, LPWINDOWPOS is normally met as the value of an lParam:
   Windows passes it with WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. During the first of them
   the receiver may change the struct and so alter the move; during the second the change has
   already happened. */
#define LPWINDOWPOS zuw_LPWINDOWPOS
#define LPWNDCLASS zuw_LPWNDCLASS
/* A window procedure returns LRESULT, which is pointer-sized, because some messages answer with a
   handle or an address. A procedure declared with a plain int result has another signature than
   WNDPROC and must not be cast to it. */
#define LRESULT zuw_LRESULT
#define MEASUREITEMSTRUCT zuw_MEASUREITEMSTRUCT
#define METAFILEPICT zuw_METAFILEPICT
#define MINMAXINFO zuw_MINMAXINFO
/* MSG, SIZE, POINT and RECT are short enough to occur as ordinary words in a host. Their macros
   hit the exact token alone, so SIZE_RESTORED and SM_CXSIZE-like names are not touched by the SIZE
   line; they need entries of their own to get a prefix. */
#define MSG zuw_MSG
#define NMHDR zuw_NMHDR
#define OPENFILENAME zuw_OPENFILENAME
#define OPENFILENAMEA zuw_OPENFILENAMEA
#define PAINTSTRUCT zuw_PAINTSTRUCT
/* PALETTEENTRY keeps its members in the order red, green, blue, flags in Windows, while RGBQUAD
   has blue first. Code that turns a DIB colour table into a logical palette has to swap red and
   blue rather than copy the four bytes. */
#define PALETTEENTRY zuw_PALETTEENTRY
#define POINT zuw_POINT
#define PRINTER_DEFAULTS zuw_PRINTER_DEFAULTS
#define PRINTER_DEFAULTSA zuw_PRINTER_DEFAULTSA
/* The digit in PRINTER_INFO_1 and PRINTER_INFO_2 is the information level that a caller passes to
   EnumPrinters or GetPrinter. The level and the struct used to read the buffer must agree, because
   the buffer itself says nothing about its layout. */
#define PRINTER_INFO_1 zuw_PRINTER_INFO_1
#define PRINTER_INFO_1A zuw_PRINTER_INFO_1A
#define PRINTER_INFO_2 zuw_PRINTER_INFO_2
#define PRINTER_INFO_2A zuw_PRINTER_INFO_2A
/* A RECT is half open in Windows: left and top belong to it, right and bottom do not. A rectangle
   of (10, 20, 110, 70) is thus 100 wide and 50 high, found by plain subtraction, and two
   rectangles that share an edge do not overlap. */
#define RECT zuw_RECT
#define RGBQUAD zuw_RGBQUAD
#define RGBTRIPLE zuw_RGBTRIPLE
/* SCROLLINFO, like several other Windows structs, starts with a member that holds its own size.
   The caller sets it before the call, and Windows refuses a struct whose size member has not been
   filled in. */
#define SCROLLINFO zuw_SCROLLINFO
#define SHORT zuw_SHORT
#define SIZE zuw_SIZE
#define TCITEM zuw_TCITEM
#define TCITEMA zuw_TCITEMA
#define TEXTMETRIC zuw_TEXTMETRIC
#define TEXTMETRICA zuw_TEXTMETRICA
#define TIMERPROC zuw_TIMERPROC
#define UCHAR zuw_UCHAR
#define UINT zuw_UINT
/* UINT_PTR is wide enough for a pointer, while UINT is not on a 64-bit target. Timer ids have this
   type in Windows, which lets a caller use the address of an object as an id that no other object
   has. */
#define UINT_PTR zuw_UINT_PTR
#define ULONG zuw_ULONG
#define USHORT zuw_USHORT
#define WINDOWPOS zuw_WINDOWPOS
#define WNDCLASS zuw_WNDCLASS
#define WNDCLASSA zuw_WNDCLASSA
/* A WNDPROC that is replaced through SetWindowLongPtr has to be called through CallWindowProc by
   the replacement, with the value that the replacing call returned. Losing that value cuts the
   window off from its former behaviour. */
#define WNDPROC zuw_WNDPROC
#define WORD zuw_WORD
/* Despite its name WPARAM is not a 16-bit WORD in Windows; it is unsigned and pointer-sized. Code
   that needs one of two packed values takes it out with LOWORD or HIWORD instead of relying on
   truncation. */
#define WPARAM zuw_WPARAM
/* The prefix is put in front of the name without touching it, so a name that itself begins with an
   underscore ends up with two: _DOCINFOA gives zuw__DOCINFOA. A search for the tag by a single
   underscore after zuw will not find it. */
#define _DOCINFOA zuw__DOCINFOA
#define _PRINTER_DEFAULTSA zuw__PRINTER_DEFAULTSA
#define _PRINTER_INFO_1A zuw__PRINTER_INFO_1A
#define _PRINTER_INFO_2A zuw__PRINTER_INFO_2A
/* This tag belongs to DEVMODEA, though it shares neither its case nor its spelling. Code that
   forward-declares the struct by tag needs the tag line; the typedef line alone does not change
   "struct _devicemodeA". */
#define _devicemodeA zuw__devicemodeA
/* The tag lines also serve code that never uses the typedef. A forward declaration such as "struct
   tagRECT;" in a host, read after the headers, becomes "struct zuw_tagRECT;" and so names the same
   struct that RECT stands for. Read before the headers, it would declare a separate, incomplete
   type. */
#define tagBITMAP zuw_tagBITMAP
#define tagBITMAPCOREHEADER zuw_tagBITMAPCOREHEADER
#define tagBITMAPFILEHEADER zuw_tagBITMAPFILEHEADER
#define tagBITMAPINFO zuw_tagBITMAPINFO
#define tagBITMAPINFOHEADER zuw_tagBITMAPINFOHEADER
#define tagCHOOSECOLORA zuw_tagCHOOSECOLORA
#define tagCOMPAREITEMSTRUCT zuw_tagCOMPAREITEMSTRUCT
#define tagCREATESTRUCTA zuw_tagCREATESTRUCTA
#define tagDRAWITEMSTRUCT zuw_tagDRAWITEMSTRUCT
/* Tags of the layer's own structs, such as this one and tagHOSTPRINTER, follow the same pattern as
   the Windows ones, so that one rule covers both. Their typedefs are HOSTCOMMONDIALOG and
   HOSTPRINTER. */
#define tagHOSTCOMMONDIALOG zuw_tagHOSTCOMMONDIALOG
#define tagHOSTPRINTER zuw_tagHOSTPRINTER
#define tagLOGBRUSH zuw_tagLOGBRUSH
#define tagLOGFONTA zuw_tagLOGFONTA
#define tagLOGPALETTE zuw_tagLOGPALETTE
#define tagLOGPEN zuw_tagLOGPEN
#define tagMEASUREITEMSTRUCT zuw_tagMEASUREITEMSTRUCT
#define tagMETAFILEPICT zuw_tagMETAFILEPICT
#define tagMINMAXINFO zuw_tagMINMAXINFO
#define tagMSG zuw_tagMSG
#define tagNMHDR zuw_tagNMHDR
/* The tag of OPENFILENAMEA is shortened to tagOFNA and so cannot be found by searching for the
   typedef name. Renaming the typedef alone would leave this tag exposed. */
#define tagOFNA zuw_tagOFNA
#define tagPAINTSTRUCT zuw_tagPAINTSTRUCT
#define tagPALETTEENTRY zuw_tagPALETTEENTRY
#define tagPOINT zuw_tagPOINT
#define tagRECT zuw_tagRECT
#define tagRGBQUAD zuw_tagRGBQUAD
#define tagRGBTRIPLE zuw_tagRGBTRIPLE
#define tagSCROLLINFO zuw_tagSCROLLINFO
#define tagSIZE zuw_tagSIZE
#define tagTCITEMA zuw_tagTCITEMA
#define tagTEXTMETRICA zuw_tagTEXTMETRICA
#define tagWINDOWPOS zuw_tagWINDOWPOS
#define tagWNDCLASSA zuw_tagWNDCLASSA
/* The last tag has no typedef of a similar name in the list above, so this line is its sole
   protection. It is undefined again in the closing branch like the rest, after which the struct
   can be named as zuw_tagZUGLOBALPROPS alone. */
#define tagZUGLOBALPROPS zuw_tagZUGLOBALPROPS

/* constants and macros */
#define ALTERNATE ZUW_ALTERNATE
/* A constant alias costs nothing and fixes nothing when it is defined: ZUW_ANSI_CHARSET is looked
   up at the point of use. The names file can therefore come before the header that defines the
   value, as it does in zodorodu_kernel.h, where the include precedes the ZUW_GMEM_ lines. */
#define ANSI_CHARSET ZUW_ANSI_CHARSET
/* ANSI_FIXED_FONT and the other stock names are indexes for GetStockObject, not handles. Passing
   one directly to SelectObject hands over a small number where a font handle is expected. */
#define ANSI_FIXED_FONT ZUW_ANSI_FIXED_FONT
#define ANSI_VAR_FONT ZUW_ANSI_VAR_FONT
#define ANTIALIASED_QUALITY ZUW_ANTIALIASED_QUALITY
#define ARABIC_CHARSET ZUW_ARABIC_CHARSET
#define ASPECTX ZUW_ASPECTX
#define ASPECTXY ZUW_ASPECTXY
#define ASPECTY ZUW_ASPECTY
#define BALTIC_CHARSET ZUW_BALTIC_CHARSET
/* A device's colour depth is BITSPIXEL times PLANES in Windows. A screen with 32 bits and 1 plane
   gives 32, an old one with 1 bit and 4 planes gives 4, so reading just one of the two can be
   wrong. */
#define BITSPIXEL ZUW_BITSPIXEL
/* With BI_BITFIELDS the header of a DIB is followed by three colour masks in Windows, and the
   pixel data starts after them. Code that computes the offset of the pixels has to add those 12
   bytes for a plain BITMAPINFOHEADER, while BI_RGB has no masks. */
#define BI_BITFIELDS ZUW_BI_BITFIELDS
#define BI_RGB ZUW_BI_RGB
/* The two run-length formats encode different pixel sizes, 4 and 8 bits per pixel. For both, the
   size of the image cannot be worked out from width and height, so the size member of the header
   has to hold it, whereas BI_RGB permits 0 there. */
#define BI_RLE4 ZUW_BI_RLE4
#define BI_RLE8 ZUW_BI_RLE8
/* The high word of a ternary raster operation is a truth table in Windows, built from pattern F0,
   source CC and destination AA. BLACKNESS has 00 there and uses none of the three. The same key
   explains the other codes: SRCAND is CC and AA, which gives 88. */
#define BLACKNESS ZUW_BLACKNESS
/* BLACKONWHITE and STRETCH_ANDSCANS are two names for one stretch mode in Windows, as COLORONCOLOR
   and STRETCH_DELETESCANS are. A switch that lists both names of a pair would have duplicate case
   labels. */
#define BLACKONWHITE ZUW_BLACKONWHITE
#define BLACK_BRUSH ZUW_BLACK_BRUSH
#define BLACK_PEN ZUW_BLACK_PEN
/* A button treats BM_CLICK as a press and release in Windows, so its parent gets the notification.
   BM_SETCHECK changes the mark without any notification, which makes it the choice for filling a
   dialog from stored settings. */
#define BM_CLICK ZUW_BM_CLICK
#define BM_GETCHECK ZUW_BM_GETCHECK
/* The answer to BM_GETSTATE combines the check state with the BST_PUSHED and BST_FOCUS bits. It
   should be tested with a mask; comparing it with BST_CHECKED fails as soon as the button has the
   focus: 1 | 8 is 9 in Windows, not 1. */
#define BM_GETSTATE ZUW_BM_GETSTATE
#define BM_SETCHECK ZUW_BM_SETCHECK
#define BM_SETSTATE ZUW_BM_SETSTATE
#define BM_SETSTYLE ZUW_BM_SETSTYLE
#define BN_CLICKED ZUW_BN_CLICKED
/* BN_DBLCLK and BN_DOUBLECLICKED mean the same notification in Windows. Both spellings are carried
   so that code written with either of them compiles. */
#define BN_DBLCLK ZUW_BN_DBLCLK
#define BN_DOUBLECLICKED ZUW_BN_DOUBLECLICKED
#define BST_CHECKED ZUW_BST_CHECKED
#define BST_FOCUS ZUW_BST_FOCUS
#define BST_PUSHED ZUW_BST_PUSHED
/* BST_UNCHECKED is 0 in Windows and cannot be detected with a bit test. "state & BST_UNCHECKED" is
   always false; the state has to be compared for equality or tested for the absence of
   BST_CHECKED. */
#define BST_UNCHECKED ZUW_BST_UNCHECKED
/* The BS_ prefix covers two unrelated sets: button styles such as this one, and brush styles such
   as BS_SOLID, BS_HATCHED and BS_PATTERN. Their numbers overlap in Windows, so the prefix says
   nothing about where a value may be used and the compiler will not object to a mix-up. */
#define BS_AUTOCHECKBOX ZUW_BS_AUTOCHECKBOX
/* Automatic radio buttons clear the others of their group by themselves, and the group runs from
   one control with WS_GROUP to the next in dialog order. A missing WS_GROUP on the control after
   the last button draws later controls into the group. */
#define BS_AUTORADIOBUTTON ZUW_BS_AUTORADIOBUTTON
#define BS_CHECKBOX ZUW_BS_CHECKBOX
#define BS_DEFPUSHBUTTON ZUW_BS_DEFPUSHBUTTON
/* Brushes built from a DIB differ in how the DIB is passed: BS_DIBPATTERN takes a global memory
   handle in Windows, BS_DIBPATTERNPT a pointer to the packed DIB. Since blocks here must be locked
   before they can be read, the two are not interchangeable. */
#define BS_DIBPATTERN ZUW_BS_DIBPATTERN
#define BS_DIBPATTERN8X8 ZUW_BS_DIBPATTERN8X8
#define BS_DIBPATTERNPT ZUW_BS_DIBPATTERNPT
#define BS_GROUPBOX ZUW_BS_GROUPBOX
#define BS_HATCHED ZUW_BS_HATCHED
/* BS_HOLLOW and BS_NULL are the same brush style in Windows, one that paints nothing. A LOGBRUSH
   read back cannot tell which name was used to make it. */
#define BS_HOLLOW ZUW_BS_HOLLOW
#define BS_INDEXED ZUW_BS_INDEXED
#define BS_LEFTTEXT ZUW_BS_LEFTTEXT
#define BS_NULL ZUW_BS_NULL
#define BS_OWNERDRAW ZUW_BS_OWNERDRAW
#define BS_PATTERN ZUW_BS_PATTERN
#define BS_PATTERN8X8 ZUW_BS_PATTERN8X8
#define BS_PUSHBUTTON ZUW_BS_PUSHBUTTON
#define BS_RADIOBUTTON ZUW_BS_RADIOBUTTON
#define BS_SOLID ZUW_BS_SOLID
/* Button types form a number in the low bits rather than independent flags, so a type is found by
   masking with BS_TYPEMASK and comparing. In Windows BS_DEFPUSHBUTTON is 1, BS_CHECKBOX 2 and
   BS_AUTOCHECKBOX 3; testing the bit of the first would also match the third. */
#define BS_TYPEMASK ZUW_BS_TYPEMASK
/* CreateDIBitmap fills the new bitmap from the given bits only if CBM_INIT is passed in Windows.
   Without it the bitmap is created with undefined contents, even where a pointer to bits was
   supplied. */
#define CBM_INIT ZUW_CBM_INIT
#define CBN_CLOSEUP ZUW_CBN_CLOSEUP
#define CBN_DROPDOWN ZUW_CBN_DROPDOWN
#define CBN_KILLFOCUS ZUW_CBN_KILLFOCUS
/* A combo box sends CBN_SELCHANGE for a choice of the user, not for CB_SETCURSEL. Code that sets
   the selection itself has to run its own update afterwards. */
#define CBN_SELCHANGE ZUW_CBN_SELCHANGE
#define CBN_SETFOCUS ZUW_CBN_SETFOCUS
#define CBS_DROPDOWNLIST ZUW_CBS_DROPDOWNLIST
/* An owner-drawn combo box stores texts only when CBS_HASSTRINGS is set in Windows. Without it the
   string argument of CB_ADDSTRING is kept as the 32-bit or pointer-sized item value, and
   CB_GETLBTEXT copies that value instead of a text. */
#define CBS_HASSTRINGS ZUW_CBS_HASSTRINGS
#define CBS_OWNERDRAWFIXED ZUW_CBS_OWNERDRAWFIXED
/* In a sorted box the index of an item is known only from the answer to CB_ADDSTRING.
   CB_INSERTSTRING puts the item at the given place and does not sort, so mixing the two breaks the
   order. */
#define CBS_SORT ZUW_CBS_SORT
#define CB_ADDSTRING ZUW_CB_ADDSTRING
#define CB_DELETESTRING ZUW_CB_DELETESTRING
/* CB_ERR is -1 in Windows and is also what CB_GETCURSEL answers when nothing is selected. It has
   to be checked before the value serves as an index or goes into an unsigned variable, where it
   would turn into a huge number. */
#define CB_ERR ZUW_CB_ERR
#define CB_FINDSTRING ZUW_CB_FINDSTRING
#define CB_FINDSTRINGEXACT ZUW_CB_FINDSTRINGEXACT
#define CB_GETCOUNT ZUW_CB_GETCOUNT
#define CB_GETCURSEL ZUW_CB_GETCURSEL
#define CB_GETDROPPEDSTATE ZUW_CB_GETDROPPEDSTATE
#define CB_GETITEMDATA ZUW_CB_GETITEMDATA
#define CB_GETITEMHEIGHT ZUW_CB_GETITEMHEIGHT
#define CB_GETLBTEXT ZUW_CB_GETLBTEXT
/* The length answered here does not count the closing null. A text of 5 characters needs a buffer
   of 6 bytes for CB_GETLBTEXT, which takes no buffer size and so cannot protect the caller. */
#define CB_GETLBTEXTLEN ZUW_CB_GETLBTEXTLEN
#define CB_INSERTSTRING ZUW_CB_INSERTSTRING
#define CB_OKAY ZUW_CB_OKAY
#define CB_RESETCONTENT ZUW_CB_RESETCONTENT
#define CB_SETCURSEL ZUW_CB_SETCURSEL
#define CB_SETITEMDATA ZUW_CB_SETITEMDATA
#define CB_SETITEMHEIGHT ZUW_CB_SETITEMHEIGHT
#define CB_SHOWDROPDOWN ZUW_CB_SHOWDROPDOWN
#define CC_FULLOPEN ZUW_CC_FULLOPEN
#define CC_PREVENTFULLOPEN ZUW_CC_PREVENTFULLOPEN
/* Without CC_RGBINIT the colour dialog ignores the colour that the caller put into the struct and
   starts with black. The result is written to the same member, so the caller can keep one variable
   for both directions. */
#define CC_RGBINIT ZUW_CC_RGBINIT
/* CDERR_ and FNERR_ codes come from CommDlgExtendedError, which has to be asked because a common
   dialog answers FALSE both when the user cancels and when it fails. An extended error of 0 means
   that the user cancelled. */
#define CDERR_INITIALIZATION ZUW_CDERR_INITIALIZATION
#define CDERR_STRUCTSIZE ZUW_CDERR_STRUCTSIZE
/* The clipboard format decides which kind of handle is exchanged: CF_BITMAP goes with a bitmap
   handle, CF_DIB and CF_TEXT with a global memory block. The receiver must use the calls for that
   kind and cannot lock a bitmap handle. */
#define CF_BITMAP ZUW_CF_BITMAP
#define CF_DIB ZUW_CF_DIB
#define CF_DIF ZUW_CF_DIF
#define CF_ENHMETAFILE ZUW_CF_ENHMETAFILE
/* CF_GDIOBJFIRST and CF_GDIOBJLAST mark the ends of a range, like CF_PRIVATEFIRST and
   CF_PRIVATELAST, and are compared with >= and <=. The ranges matter for ownership: Windows does
   not free the data of private formats when the clipboard is emptied. */
#define CF_GDIOBJFIRST ZUW_CF_GDIOBJFIRST
#define CF_GDIOBJLAST ZUW_CF_GDIOBJLAST
/* CF_METAFILEPICT data is a global block holding a METAFILEPICT, and that struct in turn holds the
   metafile handle. Freeing the block alone would leave the metafile behind, so both need to be
   released when the data is not handed over. */
#define CF_METAFILEPICT ZUW_CF_METAFILEPICT
#define CF_OEMTEXT ZUW_CF_OEMTEXT
#define CF_OWNERDISPLAY ZUW_CF_OWNERDISPLAY
#define CF_PALETTE ZUW_CF_PALETTE
#define CF_PRIVATEFIRST ZUW_CF_PRIVATEFIRST
#define CF_PRIVATELAST ZUW_CF_PRIVATELAST
#define CF_SYLK ZUW_CF_SYLK
/* Text under CF_TEXT ends with a null character, which has to be counted in the size of the block.
   For "abc" the block needs 4 bytes; GlobalSize may answer more than was asked for, so the length
   should come from the terminator. */
#define CF_TEXT ZUW_CF_TEXT
#define CF_TIFF ZUW_CF_TIFF
#define CF_UNICODETEXT ZUW_CF_UNICODETEXT
#define CHINESEBIG5_CHARSET ZUW_CHINESEBIG5_CHARSET
#define CLIPCAPS ZUW_CLIPCAPS
#define CLIP_CHARACTER_PRECIS ZUW_CLIP_CHARACTER_PRECIS
#define CLIP_DEFAULT_PRECIS ZUW_CLIP_DEFAULT_PRECIS
#define CLIP_STROKE_PRECIS ZUW_CLIP_STROKE_PRECIS
/* CLR_INVALID has all 32 bits set in Windows, whereas a real RGB value has 0 in its top byte. The
   two can thus never be equal, and the check works on the whole COLORREF. */
#define CLR_INVALID ZUW_CLR_INVALID
#define COLORONCOLOR ZUW_COLORONCOLOR
#define COLORRES ZUW_COLORRES
#define COLOR_3DDKSHADOW ZUW_COLOR_3DDKSHADOW
#define COLOR_3DLIGHT ZUW_COLOR_3DLIGHT
#define COLOR_ACTIVECAPTION ZUW_COLOR_ACTIVECAPTION
/* COLOR_ names are indexes for GetSysColor, not colours. Where a window class takes one in place
   of a brush, Windows wants the index plus 1, because COLOR_SCROLLBAR is 0 and would look like no
   brush at all: COLOR_WINDOW, which is 5, is given as 6. */
#define COLOR_BACKGROUND ZUW_COLOR_BACKGROUND
#define COLOR_BTNFACE ZUW_COLOR_BTNFACE
#define COLOR_BTNHIGHLIGHT ZUW_COLOR_BTNHIGHLIGHT
#define COLOR_BTNSHADOW ZUW_COLOR_BTNSHADOW
#define COLOR_BTNTEXT ZUW_COLOR_BTNTEXT
#define COLOR_CAPTIONTEXT ZUW_COLOR_CAPTIONTEXT
#define COLOR_GRAYTEXT ZUW_COLOR_GRAYTEXT
#define COLOR_HIGHLIGHT ZUW_COLOR_HIGHLIGHT
#define COLOR_HIGHLIGHTTEXT ZUW_COLOR_HIGHLIGHTTEXT
#define COLOR_INACTIVECAPTION ZUW_COLOR_INACTIVECAPTION
#define COLOR_MENU ZUW_COLOR_MENU
#define COLOR_MENUTEXT ZUW_COLOR_MENUTEXT
#define COLOR_SCROLLBAR ZUW_COLOR_SCROLLBAR
#define COLOR_WINDOW ZUW_COLOR_WINDOW
#define COLOR_WINDOWFRAME ZUW_COLOR_WINDOWFRAME
#define COLOR_WINDOWTEXT ZUW_COLOR_WINDOWTEXT
/* COMPLEXREGION belongs to the answers ERROR, NULLREGION, SIMPLEREGION and COMPLEXREGION, numbered
   0 to 3 in Windows. An empty region is therefore a success with the value 1, and testing for
   non-zero does not show that there is anything to draw. */
#define COMPLEXREGION ZUW_COMPLEXREGION
#define CS_CLASSDC ZUW_CS_CLASSDC
/* Double-click messages reach a window only if its class has CS_DBLCLKS. Without the style the
   second click arrives as another WM_LBUTTONDOWN, and a handler for WM_LBUTTONDBLCLK is never
   called. */
#define CS_DBLCLKS ZUW_CS_DBLCLKS
#define CS_GLOBALCLASS ZUW_CS_GLOBALCLASS
/* CS_HREDRAW and CS_VREDRAW invalidate the whole client area when the width or the height changes.
   A drawing that scales with its window needs both; without them just the newly exposed strip is
   repainted and old and new scales meet in the picture. */
#define CS_HREDRAW ZUW_CS_HREDRAW
#define CS_NOCLOSE ZUW_CS_NOCLOSE
/* A window with CS_OWNDC keeps one device context for life in Windows, so selected objects and
   modes persist between calls. Code that relies on a fresh context after GetDC gets whatever the
   last drawing left behind. */
#define CS_OWNDC ZUW_CS_OWNDC
#define CS_PARENTDC ZUW_CS_PARENTDC
#define CS_SAVEBITS ZUW_CS_SAVEBITS
#define CS_VREDRAW ZUW_CS_VREDRAW
#define CURVECAPS ZUW_CURVECAPS
/* CW_USEDEFAULT is meant for the x or the width of an overlapped window; in Windows the y or the
   height is then ignored. For child and popup windows it has no such meaning and yields a size or
   position of 0. */
#define CW_USEDEFAULT ZUW_CW_USEDEFAULT
/* CreateWindow sits among the constants and macros, not among the functions, which has two
   effects: its push, undef and pop happen without regard to ZU_BUILDING_LIBRARY, and the library
   sees this alias as well. Its target has small letters, so it takes the zuw_ prefix. Moving it to
   the function block would take the name away from library code. */
#define CreateWindow zuw_CreateWindow
/* The DC_ names are questions for DeviceCapabilities and have nothing to do with device contexts.
   For list answers the call is made twice in Windows: with a null buffer to get the count, then
   with room for that many entries of the fixed width which belongs to the question. */
#define DC_BINNAMES ZUW_DC_BINNAMES
#define DC_BINS ZUW_DC_BINS
#define DC_COPIES ZUW_DC_COPIES
#define DC_DRIVER ZUW_DC_DRIVER
#define DC_ENUMRESOLUTIONS ZUW_DC_ENUMRESOLUTIONS
#define DC_FIELDS ZUW_DC_FIELDS
#define DC_HASDEFID ZUW_DC_HASDEFID
#define DC_ORIENTATION ZUW_DC_ORIENTATION
#define DC_PAPERNAMES ZUW_DC_PAPERNAMES
#define DC_PAPERS ZUW_DC_PAPERS
#define DC_PAPERSIZE ZUW_DC_PAPERSIZE
/* DEFAULT_CHARSET is 1 and ANSI_CHARSET 0 in Windows. A LOGFONT cleared with zeros therefore asks
   for the ANSI set, not for the default one, and text in other scripts may come out in the wrong
   font. */
#define DEFAULT_CHARSET ZUW_DEFAULT_CHARSET
#define DEFAULT_GUI_FONT ZUW_DEFAULT_GUI_FONT
#define DEFAULT_PALETTE ZUW_DEFAULT_PALETTE
#define DEFAULT_PITCH ZUW_DEFAULT_PITCH
#define DEFAULT_QUALITY ZUW_DEFAULT_QUALITY
#define DEVICE_DEFAULT_FONT ZUW_DEVICE_DEFAULT_FONT
/* The font type bits come as a mask in the enumeration callback, and a scalable outline font of
   the old kind has neither RASTER_FONTTYPE nor TRUETYPE_FONTTYPE set. The absence of both has to
   be handled as a case of its own. */
#define DEVICE_FONTTYPE ZUW_DEVICE_FONTTYPE
/* With DIB_PAL_COLORS the colour table of a DIB holds 16-bit indexes into the selected palette
   instead of RGBQUAD entries. The table is then half as large: for 256 colours 512 bytes instead
   of 1024, and an offset computed for the wrong mode lands inside the pixels. */
#define DIB_PAL_COLORS ZUW_DIB_PAL_COLORS
#define DIB_RGB_COLORS ZUW_DIB_RGB_COLORS
#define DKGRAY_BRUSH ZUW_DKGRAY_BRUSH
/* DLGC_ values are bits of the answer to WM_GETDLGCODE, by which a control tells the dialog code
   which keys it wants for itself. A control without DLGC_WANTARROWS loses the arrow keys to the
   movement between controls. */
#define DLGC_BUTTON ZUW_DLGC_BUTTON
#define DLGC_DEFPUSHBUTTON ZUW_DLGC_DEFPUSHBUTTON
#define DLGC_HASSETSEL ZUW_DLGC_HASSETSEL
#define DLGC_RADIOBUTTON ZUW_DLGC_RADIOBUTTON
#define DLGC_STATIC ZUW_DLGC_STATIC
#define DLGC_UNDEFPUSHBUTTON ZUW_DLGC_UNDEFPUSHBUTTON
/* DLGC_WANTALLKEYS and DLGC_WANTMESSAGE share one value in Windows. A control that sets either of
   them also receives Tab, Enter and Escape, and then has to provide its own way out for the
   keyboard. */
#define DLGC_WANTALLKEYS ZUW_DLGC_WANTALLKEYS
#define DLGC_WANTARROWS ZUW_DLGC_WANTARROWS
#define DLGC_WANTCHARS ZUW_DLGC_WANTCHARS
#define DLGC_WANTMESSAGE ZUW_DLGC_WANTMESSAGE
#define DLGC_WANTTAB ZUW_DLGC_WANTTAB
#define DMBIN_AUTO ZUW_DMBIN_AUTO
#define DMBIN_ONLYONE ZUW_DMBIN_ONLYONE
/* Monochrome is 1 and colour 2 in Windows, so the value is not a yes-or-no flag. "if (dmColor)"
   holds for both; the comparison with DMCOLOR_COLOR is needed. */
#define DMCOLOR_COLOR ZUW_DMCOLOR_COLOR
#define DMCOLOR_MONOCHROME ZUW_DMCOLOR_MONOCHROME
#define DMORIENT_LANDSCAPE ZUW_DMORIENT_LANDSCAPE
#define DMORIENT_PORTRAIT ZUW_DMORIENT_PORTRAIT
/* Paper codes are not in order of size; in Windows A3 is 8, A4 is 9 and Letter is 1. The codes can
   be compared for equality only, and a size has to come from the printer or a table. */
#define DMPAPER_A3 ZUW_DMPAPER_A3
#define DMPAPER_A4 ZUW_DMPAPER_A4
#define DMPAPER_A5 ZUW_DMPAPER_A5
#define DMPAPER_LEGAL ZUW_DMPAPER_LEGAL
#define DMPAPER_LETTER ZUW_DMPAPER_LETTER
/* Under DM_ three sets meet: field bits such as DM_COLOR, which say which members of a DEVMODE are
   valid; modes for DocumentProperties such as DM_IN_BUFFER and DM_OUT_BUFFER; and the dialog
   messages DM_GETDEFID and DM_SETDEFID. Setting a member without its field bit leaves the setting
   without effect. */
#define DM_COLOR ZUW_DM_COLOR
#define DM_COPIES ZUW_DM_COPIES
/* DM_COPY and DM_OUT_BUFFER are the same mode in Windows, as DM_MODIFY and DM_IN_BUFFER, DM_PROMPT
   and DM_IN_PROMPT, DM_UPDATE and a further name are. The modes are combined with |; asking for
   input and output together merges the caller's changes and returns a complete DEVMODE. */
#define DM_COPY ZUW_DM_COPY
#define DM_DEFAULTSOURCE ZUW_DM_DEFAULTSOURCE
/* In its answer DM_GETDEFID puts a marker into the high word and the id of the default button into
   the low word in Windows. Without the check of the high word, a dialog that has no default button
   looks as if its button had the id 0. */
#define DM_GETDEFID ZUW_DM_GETDEFID
#define DM_IN_BUFFER ZUW_DM_IN_BUFFER
#define DM_IN_PROMPT ZUW_DM_IN_PROMPT
#define DM_MODIFY ZUW_DM_MODIFY
#define DM_ORIENTATION ZUW_DM_ORIENTATION
#define DM_OUT_BUFFER ZUW_DM_OUT_BUFFER
/* Paper length and width are given in tenths of a millimetre in a DEVMODE. A4 is 2970 by 2100, and
   a program that works in points has to convert: 297 mm / 25.4 * 72 is about 842 points. */
#define DM_PAPERLENGTH ZUW_DM_PAPERLENGTH
#define DM_PAPERSIZE ZUW_DM_PAPERSIZE
#define DM_PAPERWIDTH ZUW_DM_PAPERWIDTH
#define DM_PRINTQUALITY ZUW_DM_PRINTQUALITY
#define DM_PROMPT ZUW_DM_PROMPT
#define DM_SCALE ZUW_DM_SCALE
#define DM_SETDEFID ZUW_DM_SETDEFID
#define DM_SPECVERSION ZUW_DM_SPECVERSION
#define DM_UPDATE ZUW_DM_UPDATE
#define DM_YRESOLUTION ZUW_DM_YRESOLUTION
#define DRAFT_QUALITY ZUW_DRAFT_QUALITY
#define DRIVERVERSION ZUW_DRIVERVERSION
#define DSTINVERT ZUW_DSTINVERT
/* DS_ styles share the style word of a dialog with the WS_ styles. Since the low 16 bits are free
   for each window class, a DS_ value has its meaning on dialogs alone, and the same bit means
   something else on a button or list box. */
#define DS_3DLOOK ZUW_DS_3DLOOK
#define DS_CENTER ZUW_DS_CENTER
#define DS_CONTROL ZUW_DS_CONTROL
#define DS_MODALFRAME ZUW_DS_MODALFRAME
/* A dialog template with DS_SETFONT has extra fields after the title: a point size and a face
   name. A parser that overlooks the style bit reads them as the start of the first control. */
#define DS_SETFONT ZUW_DS_SETFONT
/* The DT_ prefix is used for the format flags of DrawText and for the answers to
   GetDeviceCaps(TECHNOLOGY), such as DT_PLOTTER or DT_RASPRINTER. The values overlap in Windows:
   DT_CENTER and DT_RASDISPLAY are both 1. Which set applies follows from the call alone. */
#define DT_BOTTOM ZUW_DT_BOTTOM
/* DT_CALCRECT turns DrawText into a measurement: nothing is drawn and the rectangle is changed to
   fit the text. With DT_WORDBREAK the width is kept and the bottom moves; for a single line the
   right edge moves. */
#define DT_CALCRECT ZUW_DT_CALCRECT
#define DT_CENTER ZUW_DT_CENTER
#define DT_CHARSTREAM ZUW_DT_CHARSTREAM
#define DT_DISPFILE ZUW_DT_DISPFILE
#define DT_EXPANDTABS ZUW_DT_EXPANDTABS
#define DT_EXTERNALLEADING ZUW_DT_EXTERNALLEADING
/* DT_LEFT and DT_TOP are 0 in Windows and act as the default when no other alignment is given.
   They cannot cancel another flag: DT_LEFT | DT_RIGHT is simply DT_RIGHT. */
#define DT_LEFT ZUW_DT_LEFT
#define DT_METAFILE ZUW_DT_METAFILE
#define DT_NOCLIP ZUW_DT_NOCLIP
/* Without DT_NOPREFIX an & in the text is taken as the mark for an underlined letter. The label
   "R&D" would come out as "RD" with the D underlined, so texts from data need this flag or a
   doubled &. */
#define DT_NOPREFIX ZUW_DT_NOPREFIX
#define DT_PLOTTER ZUW_DT_PLOTTER
#define DT_RASCAMERA ZUW_DT_RASCAMERA
#define DT_RASDISPLAY ZUW_DT_RASDISPLAY
#define DT_RASPRINTER ZUW_DT_RASPRINTER
#define DT_RIGHT ZUW_DT_RIGHT
#define DT_SINGLELINE ZUW_DT_SINGLELINE
#define DT_TOP ZUW_DT_TOP
/* DT_VCENTER and DT_BOTTOM work only together with DT_SINGLELINE in Windows. For text of several
   lines the caller first measures with DT_CALCRECT and shifts the rectangle itself: a text 40 high
   in a box of 100 starts 30 below the top. */
#define DT_VCENTER ZUW_DT_VCENTER
#define DT_WORDBREAK ZUW_DT_WORDBREAK
#define EASTEUROPE_CHARSET ZUW_EASTEUROPE_CHARSET
#define EM_GETLIMITTEXT ZUW_EM_GETLIMITTEXT
/* The answer to EM_GETSEL packs both ends into 16-bit halves, which is not enough beyond 65535
   characters. The message can also store the ends through two pointers, and that way has no such
   limit. */
#define EM_GETSEL ZUW_EM_GETSEL
/* EM_LIMITTEXT and EM_SETLIMITTEXT are one message under two names in Windows. The limit holds for
   what the user types or pastes; it neither shortens text already present nor stops WM_SETTEXT
   from setting a longer one. */
#define EM_LIMITTEXT ZUW_EM_LIMITTEXT
#define EM_REPLACESEL ZUW_EM_REPLACESEL
#define EM_SETLIMITTEXT ZUW_EM_SETLIMITTEXT
#define EM_SETREADONLY ZUW_EM_SETREADONLY
/* The selection runs from its start up to, but not including, its end. In Windows 0 and -1 select
   all of the text, and a start of -1 removes the selection; equal ends place the caret without
   selecting. */
#define EM_SETSEL ZUW_EM_SETSEL
/* EN_UPDATE comes before the control redraws the new text, EN_CHANGE after it. A handler that sets
   the text of the same control from EN_CHANGE triggers the notification again and needs a flag
   against endless recursion. */
#define EN_CHANGE ZUW_EN_CHANGE
#define EN_KILLFOCUS ZUW_EN_KILLFOCUS
#define EN_MAXTEXT ZUW_EN_MAXTEXT
#define EN_SETFOCUS ZUW_EN_SETFOCUS
#define EN_UPDATE ZUW_EN_UPDATE
/* ERROR is a plain word that logging code likes to use as a level, which makes this one of the
   likeliest lines to hit a host's own identifier. Any token ERROR after the headers becomes
   ZUW_ERROR, including an enumerator behind a scope operator. In Windows it is the region answer
   0, the same as RGN_ERROR. */
#define ERROR ZUW_ERROR
/* ERROR_INSUFFICIENT_BUFFER is the expected outcome of the first call when a list is fetched in
   two steps, not a real failure. The needed size has been stored by then, and any other error
   should stop the sequence. */
#define ERROR_INSUFFICIENT_BUFFER ZUW_ERROR_INSUFFICIENT_BUFFER
#define ERROR_INVALID_PRINTER_NAME ZUW_ERROR_INVALID_PRINTER_NAME
#define ES_AUTOHSCROLL ZUW_ES_AUTOHSCROLL
/* ES_LEFT is 0 in Windows, so a test for it by & is always false. An edit control is left aligned
   when neither the centre nor the right style is present. */
#define ES_LEFT ZUW_ES_LEFT
/* ES_NUMBER restrains typing and nothing else: a text set by the program can still hold letters,
   and there is no check of range or emptiness. The reader of the field has to parse it with care
   all the same. */
#define ES_NUMBER ZUW_ES_NUMBER
#define ES_READONLY ZUW_ES_READONLY
#define ETO_CLIPPED ZUW_ETO_CLIPPED
/* With ETO_GLYPH_INDEX the string given to ExtTextOut holds glyph numbers of the selected font,
   not characters. They mean nothing in another font, so such output must not outlive the font
   selection it was made for. */
#define ETO_GLYPH_INDEX ZUW_ETO_GLYPH_INDEX
#define ETO_OPAQUE ZUW_ETO_OPAQUE
#ifndef FALSE
/* The guard lets a FALSE that another library has already defined stand, since TRUE and FALSE are
   macros in many C headers and a second, different body would be reported. With
   ZU_NO_WINDOWS_NAMES the name was undefined above, so the guard is open and the closing branch
   can undo the define and restore the host's own. */
#define FALSE ZUW_FALSE
#endif
/* A font's family and pitch share one byte in Windows: the family in the high four bits, the pitch
   in the low two. FF_SWISS, 0x20, with VARIABLE_PITCH, 2, gives 0x22; to get the family back the
   byte is masked with 0xF0. */
#define FF_DECORATIVE ZUW_FF_DECORATIVE
#define FF_DONTCARE ZUW_FF_DONTCARE
#define FF_MODERN ZUW_FF_MODERN
#define FF_ROMAN ZUW_FF_ROMAN
#define FF_SCRIPT ZUW_FF_SCRIPT
#define FF_SWISS ZUW_FF_SWISS
/* FIXED_PITCH and VARIABLE_PITCH are requests in a LOGFONT. They are not the bits that a
   TEXTMETRIC reports, where TMPF_FIXED_PITCH has its own value and the opposite sense. */
#define FIXED_PITCH ZUW_FIXED_PITCH
/* When the file name does not fit, Windows stores the needed size in the first two bytes of the
   caller's buffer. The buffer then holds no text and must not be shown or opened as a path. */
#define FNERR_BUFFERTOOSMALL ZUW_FNERR_BUFFERTOOSMALL
/* Weights form a scale from 100 to 900 in steps of 100, with FW_NORMAL at 400 and FW_BOLD at 700.
   FW_DONTCARE is 0, so a test for bold should be "weight >= FW_BOLD" rather than a comparison with
   one value. */
#define FW_BOLD ZUW_FW_BOLD
#define FW_DONTCARE ZUW_FW_DONTCARE
#define FW_EXTRABOLD ZUW_FW_EXTRABOLD
#define FW_EXTRALIGHT ZUW_FW_EXTRALIGHT
#define FW_HEAVY ZUW_FW_HEAVY
#define FW_LIGHT ZUW_FW_LIGHT
#define FW_MEDIUM ZUW_FW_MEDIUM
#define FW_NORMAL ZUW_FW_NORMAL
#define FW_SEMIBOLD ZUW_FW_SEMIBOLD
#define FW_THIN ZUW_FW_THIN
#define GB2312_CHARSET ZUW_GB2312_CHARSET
/* GDI_ERROR and HGDI_ERROR express the same failure as a number and as a handle. SelectObject
   answers null for an ordinary failure and HGDI_ERROR for a failed region, so a test for null
   alone misses the second case. */
#define GDI_ERROR ZUW_GDI_ERROR
/* GET_X_LPARAM and GET_Y_LPARAM differ from LOWORD and HIWORD in the sign. A mouse dragged 5
   pixels left of the window gives the low half 0xFFFB: read as signed it is -5, read by LOWORD it
   is 65531. Coordinates from mouse messages need the signed form. */
#define GET_X_LPARAM ZUW_GET_X_LPARAM
#define GET_Y_LPARAM ZUW_GET_Y_LPARAM
/* GHND leads to ZUW_GHND, which zodorodu_kernel.h builds as 0x0002 | 0x0040, that is 0x0042. Its
   body uses the prefixed names, so ZUW_GHND still works for a host under ZU_NO_WINDOWS_NAMES,
   where GMEM_MOVEABLE no longer exists. */
#define GHND ZUW_GHND
#define GMEM_DISCARDABLE ZUW_GMEM_DISCARDABLE
/* The value 0x4000 lies outside the lock count mask 0x00FF. A flags word of 0x4000 therefore
   yields a lock count of 0 and, with this bit, the news that the block has no memory at present. A
   discarded block is still a handle that has to be freed. */
#define GMEM_DISCARDED ZUW_GMEM_DISCARDED
/* GMEM_FIXED is 0x0000 and so the mere absence of GMEM_MOVEABLE. "flags & GMEM_FIXED" is 0 for any
   flags and cannot be used as a test; look for the missing 0x0002 bit instead. */
#define GMEM_FIXED ZUW_GMEM_FIXED
/* An error answer of 0x8000 must be ruled out before the other bits are read. Masked with
   GMEM_LOCKCOUNT it gives 0, which would pass for an unlocked block. */
#define GMEM_INVALID_HANDLE ZUW_GMEM_INVALID_HANDLE
/* GMEM_LOCKCOUNT is a mask, not a count. A flags word of 0x0103 masked with 0x00FF gives 3 locks
   and leaves the 0x0100 bit, GMEM_DISCARDABLE, aside. */
#define GMEM_LOCKCOUNT ZUW_GMEM_LOCKCOUNT
/* GMEM_MODIFY is for GlobalReAlloc; its bit 0x0080 asks in Windows for a change of the block's
   attributes, in which case the size argument is not used. Passing it by mistake with a new size
   leaves the size as it was. */
#define GMEM_MODIFY ZUW_GMEM_MODIFY
/* The mask GMEM_LOCKCOUNT covers 0x0002, too. A flags word of 0x0002 thus stands for two locks and
   does not say that the block is movable, so allocation flags must not be looked up in the low
   byte of what GlobalFlags answers. */
#define GMEM_MOVEABLE ZUW_GMEM_MOVEABLE
#define GMEM_NOCOMPACT ZUW_GMEM_NOCOMPACT
#define GMEM_NODISCARD ZUW_GMEM_NODISCARD
/* The zero fill concerns the bytes a call adds. In Windows, GlobalReAlloc without this flag leaves
   a grown tail undefined: from 100 to 150 bytes, the bytes 100 to 149 hold anything at all. */
#define GMEM_ZEROINIT ZUW_GMEM_ZEROINIT
/* GPTR comes to 0x0000 | 0x0040, a fixed and cleared block. In Windows the result of such an
   allocation can be used as a pointer directly, but the kernel header rules that out here: fixed
   blocks are handles as well. Ported code that writes through the value has to gain a GlobalLock. */
#define GPTR ZUW_GPTR
#define GRAY_BRUSH ZUW_GRAY_BRUSH
#define GREEK_CHARSET ZUW_GREEK_CHARSET
/* The GWLP_ indexes go with GetWindowLongPtr and SetWindowLongPtr, and stand for values that are
   as wide as a pointer. Both they and the older GWL_ names are aliased here; Windows itself drops
   GWL_WNDPROC, GWL_USERDATA and their kin on 64-bit targets, because a 32-bit call would cut the
   address. */
#define GWLP_HINSTANCE ZUW_GWLP_HINSTANCE
#define GWLP_HWNDPARENT ZUW_GWLP_HWNDPARENT
#define GWLP_ID ZUW_GWLP_ID
#define GWLP_USERDATA ZUW_GWLP_USERDATA
#define GWLP_WNDPROC ZUW_GWLP_WNDPROC
/* GWL_EXSTYLE and GWL_STYLE have no GWLP_ partner in the list, since the style words stay 32 bits
   wide. The indexes are negative in Windows to keep them apart from the offsets 0 and up, which
   address the extra bytes of the window. */
#define GWL_EXSTYLE ZUW_GWL_EXSTYLE
#define GWL_HINSTANCE ZUW_GWL_HINSTANCE
#define GWL_HWNDPARENT ZUW_GWL_HWNDPARENT
#define GWL_ID ZUW_GWL_ID
#define GWL_STYLE ZUW_GWL_STYLE
#define GWL_USERDATA ZUW_GWL_USERDATA
#define GWL_WNDPROC ZUW_GWL_WNDPROC
/* GW_CHILD answers the topmost child, and the siblings follow with GW_HWNDNEXT. A loop that
   destroys or reorders windows on the way must fetch the next handle before it does so, or the
   chain breaks under it. */
#define GW_CHILD ZUW_GW_CHILD
#define GW_HWNDFIRST ZUW_GW_HWNDFIRST
#define GW_HWNDLAST ZUW_GW_HWNDLAST
#define GW_HWNDNEXT ZUW_GW_HWNDNEXT
#define GW_HWNDPREV ZUW_GW_HWNDPREV
/* Owner and parent are different relations: GW_OWNER answers the owner of a top-level window and
   null for a child window. GetParent answers one or the other depending on the style. */
#define GW_OWNER ZUW_GW_OWNER
/* GetBValue, GetGValue and GetRValue are macros of the layer and not exported functions, so they
   belong to this block and are also on inside the library. For the colour 0x000080FF they give 0,
   128 and 255, as red is in the lowest byte. */
#define GetBValue zuw_GetBValue
#define GetGValue zuw_GetGValue
#define GetRValue zuw_GetRValue
/* After HALFTONE has been set, Windows asks for a call of SetBrushOrgEx, because the mode uses a
   brush whose alignment would otherwise be off. HALFTONE averages source pixels when shrinking and
   so is slower than COLORONCOLOR, which drops them. */
#define HALFTONE ZUW_HALFTONE
/* HANGEUL_CHARSET is the older spelling of HANGUL_CHARSET and has the same value in Windows. Both
   can appear in ported sources, though not as two labels in one switch. */
#define HANGEUL_CHARSET ZUW_HANGEUL_CHARSET
#define HANGUL_CHARSET ZUW_HANGUL_CHARSET
#define HEBREW_CHARSET ZUW_HEBREW_CHARSET
/* HELP_CONTENTS and HELP_INDEX are two names for one command in Windows, and HELP_SETINDEX chooses
   what they show. HELP_QUIT is the counterpart to all of them: a program sends it when it closes,
   so that the help window does not stay open on its behalf. */
#define HELP_CONTENTS ZUW_HELP_CONTENTS
#define HELP_CONTEXT ZUW_HELP_CONTEXT
#define HELP_CONTEXTPOPUP ZUW_HELP_CONTEXTPOPUP
#define HELP_FINDER ZUW_HELP_FINDER
#define HELP_HELPONHELP ZUW_HELP_HELPONHELP
#define HELP_INDEX ZUW_HELP_INDEX
#define HELP_QUIT ZUW_HELP_QUIT
#define HELP_SETINDEX ZUW_HELP_SETINDEX
#define HGDI_ERROR ZUW_HGDI_ERROR
/* HIBYTE looks at bits 8 to 15 and ignores anything above. HIBYTE(0x12345678) is 0x56, not 0x12;
   for the top byte HIWORD has to be applied first. */
#define HIBYTE ZUW_HIBYTE
/* HIWORD returns bits 16 to 31 as an unsigned value. On a 64-bit target the upper half of a WPARAM
   or LPARAM is not seen at all, so the pair LOWORD and HIWORD cannot carry a pointer. */
#define HIWORD ZUW_HIWORD
/* HOLLOW_BRUSH and NULL_BRUSH name the same stock object in Windows. Selecting it before Rectangle
   or Ellipse draws the outline and leaves the interior as it was, which is different from a white
   brush. */
#define HOLLOW_BRUSH ZUW_HOLLOW_BRUSH
/* HORZRES counts pixels and HORZSIZE millimetres. Their quotient seldom agrees exactly with
   LOGPIXELSX, which on a screen is a logical figure, so text sizes should be based on LOGPIXELS
   and not on the physical size. */
#define HORZRES ZUW_HORZRES
#define HORZSIZE ZUW_HORZSIZE
#define HOST_COMMONDIALOG_COLOR ZUW_HOST_COMMONDIALOG_COLOR
#define HOST_COMMONDIALOG_PRINTSETUP ZUW_HOST_COMMONDIALOG_PRINTSETUP
#define HOST_COMMONDIALOG_SAVEFILE ZUW_HOST_COMMONDIALOG_SAVEFILE
#define HOST_DISPLAY_HEADLESS ZUW_HOST_DISPLAY_HEADLESS
#define HOST_DISPLAY_X11 ZUW_HOST_DISPLAY_X11
#define HOST_MODAL_COMMONDIALOG ZUW_HOST_MODAL_COMMONDIALOG
#define HOST_MODAL_DIALOG ZUW_HOST_MODAL_DIALOG
#define HOST_MODAL_MESSAGEBOX ZUW_HOST_MODAL_MESSAGEBOX
#define HOST_MODAL_POPUPMENU ZUW_HOST_MODAL_POPUPMENU
#define HOST_MODAL_PROPERTYSHEET ZUW_HOST_MODAL_PROPERTYSHEET
#define HS_BDIAGONAL ZUW_HS_BDIAGONAL
#define HS_CROSS ZUW_HS_CROSS
#define HS_DIAGCROSS ZUW_HS_DIAGCROSS
#define HS_FDIAGONAL ZUW_HS_FDIAGONAL
#define HS_HORIZONTAL ZUW_HS_HORIZONTAL
#define HS_VERTICAL ZUW_HS_VERTICAL
/* The hit-test codes form a small numbered set that WM_NCHITTEST answers. From here to SC_CLOSE
   the list leaves its alphabetical order; the blocks that save, undefine and restore the names
   repeat the same order, which lets them be compared line by line. */
#define HTBORDER ZUW_HTBORDER
#define HTLEFT ZUW_HTLEFT
#define HTRIGHT ZUW_HTRIGHT
#define HTTOP ZUW_HTTOP
#define HTTOPLEFT ZUW_HTTOPLEFT
#define HTTOPRIGHT ZUW_HTTOPRIGHT
#define HTBOTTOM ZUW_HTBOTTOM
#define HTBOTTOMLEFT ZUW_HTBOTTOMLEFT
#define HTBOTTOMRIGHT ZUW_HTBOTTOMRIGHT
#define HTCLOSE ZUW_HTCLOSE
/* The low four bits of the command in WM_SYSCOMMAND are used by Windows itself, so the value is
   masked with 0xFFF0 before it is compared. A drag of the right border arrives as 0xF002 and
   equals SC_SIZE, 0xF000, only after the mask. */
#define SC_SIZE ZUW_SC_SIZE
#define SC_MOVE ZUW_SC_MOVE
#define SC_CLOSE ZUW_SC_CLOSE
#define HTCAPTION ZUW_HTCAPTION
#define HTCLIENT ZUW_HTCLIENT
/* HTERROR is negative in Windows and HTNOWHERE is 0. Both mean that no part of a window was hit,
   so a check for "not HTNOWHERE" lets the error case through. */
#define HTERROR ZUW_HTERROR
#define HTHSCROLL ZUW_HTHSCROLL
#define HTNOWHERE ZUW_HTNOWHERE
#define HTVSCROLL ZUW_HTVSCROLL
/* The HWND_ names are special values in the place of a window handle and can be used just where a
   call provides for them, as SetWindowPos does. HWND_TOP and HWND_DESKTOP are both 0 in Windows,
   and HWND_TOPMOST is -1; none of them is a window that could be asked for its size. */
#define HWND_BOTTOM ZUW_HWND_BOTTOM
#define HWND_DESKTOP ZUW_HWND_DESKTOP
/* HWND_NOTOPMOST takes a window out of the topmost group and puts it above all ordinary windows.
   HWND_TOP does not do that: a topmost window stays topmost, and an ordinary one stays below the
   topmost group. */
#define HWND_NOTOPMOST ZUW_HWND_NOTOPMOST
#define HWND_TOP ZUW_HWND_TOP
#define HWND_TOPMOST ZUW_HWND_TOPMOST
/* The ID names are the answers of a message box and the ids of the buttons in ordinary dialogs.
   IDCANCEL is also sent for the Escape key, even if the dialog has no such button, so a dialog
   procedure should handle it in any case. */
#define IDABORT ZUW_IDABORT
#define IDCANCEL ZUW_IDCANCEL
#define IDC_APPSTARTING ZUW_IDC_APPSTARTING
/* Cursor names are small integers dressed as string pointers by MAKEINTRESOURCE in Windows. They
   may be handed to LoadCursor with a null instance, but must never be read as text; IS_INTRESOURCE
   tells them from real strings. */
#define IDC_ARROW ZUW_IDC_ARROW
#define IDC_CROSS ZUW_IDC_CROSS
#define IDC_HAND ZUW_IDC_HAND
#define IDC_IBEAM ZUW_IDC_IBEAM
#define IDC_ICON ZUW_IDC_ICON
#define IDC_NO ZUW_IDC_NO
#define IDC_SIZE ZUW_IDC_SIZE
#define IDC_SIZEALL ZUW_IDC_SIZEALL
#define IDC_SIZENESW ZUW_IDC_SIZENESW
#define IDC_SIZENS ZUW_IDC_SIZENS
#define IDC_SIZENWSE ZUW_IDC_SIZENWSE
#define IDC_SIZEWE ZUW_IDC_SIZEWE
#define IDC_UPARROW ZUW_IDC_UPARROW
#define IDC_WAIT ZUW_IDC_WAIT
#define IDIGNORE ZUW_IDIGNORE
#define IDI_ASTERISK ZUW_IDI_ASTERISK
#define IDI_EXCLAMATION ZUW_IDI_EXCLAMATION
#define IDI_HAND ZUW_IDI_HAND
#define IDI_QUESTION ZUW_IDI_QUESTION
#define IDNO ZUW_IDNO
#define IDOK ZUW_IDOK
#define IDRETRY ZUW_IDRETRY
#define IDYES ZUW_IDYES
/* IS_INTRESOURCE checks whether all bits above the low 16 are zero. An id such as 32512 passes, a
   real string address does not, since no string lives in the first 64 KiB of the address space. */
#define IS_INTRESOURCE ZUW_IS_INTRESOURCE
#define JOHAB_CHARSET ZUW_JOHAB_CHARSET
#define LBN_DBLCLK ZUW_LBN_DBLCLK
#define LBN_KILLFOCUS ZUW_LBN_KILLFOCUS
/* A list box sends LBN_SELCHANGE only with LBS_NOTIFY in its style, and for actions of the user,
   not for LB_SETCURSEL. Both conditions explain most cases of a handler that is never reached. */
#define LBN_SELCHANGE ZUW_LBN_SELCHANGE
#define LBN_SETFOCUS ZUW_LBN_SETFOCUS
#define LBS_EXTENDEDSEL ZUW_LBS_EXTENDEDSEL
#define LBS_HASSTRINGS ZUW_LBS_HASSTRINGS
/* The selection messages depend on the kind of list box: LB_GETCURSEL and LB_SETCURSEL are for
   single selection, LB_SETSEL, LB_GETSELCOUNT and LB_GETSELITEMS for multiple selection. In a
   multiple-selection box LB_GETCURSEL reports the item with the focus, selected or not. */
#define LBS_MULTIPLESEL ZUW_LBS_MULTIPLESEL
#define LBS_NOINTEGRALHEIGHT ZUW_LBS_NOINTEGRALHEIGHT
#define LBS_NOTIFY ZUW_LBS_NOTIFY
#define LBS_OWNERDRAWFIXED ZUW_LBS_OWNERDRAWFIXED
#define LBS_SORT ZUW_LBS_SORT
#define LB_ADDSTRING ZUW_LB_ADDSTRING
/* Deleting an item moves the later ones down by one. To remove the items 2 and 5, the higher one
   has to go first; in the other order the former item 5 has become item 4 when its turn comes. */
#define LB_DELETESTRING ZUW_LB_DELETESTRING
/* LB_ERR, like CB_ERR, is -1 in Windows. As item data may also be -1, the answer to LB_GETITEMDATA
   does not tell an error from such a value, and the index should be checked against LB_GETCOUNT. */
#define LB_ERR ZUW_LB_ERR
#define LB_FINDSTRING ZUW_LB_FINDSTRING
#define LB_FINDSTRINGEXACT ZUW_LB_FINDSTRINGEXACT
#define LB_GETCARETINDEX ZUW_LB_GETCARETINDEX
#define LB_GETCOUNT ZUW_LB_GETCOUNT
#define LB_GETCURSEL ZUW_LB_GETCURSEL
#define LB_GETITEMDATA ZUW_LB_GETITEMDATA
#define LB_GETITEMHEIGHT ZUW_LB_GETITEMHEIGHT
#define LB_GETITEMRECT ZUW_LB_GETITEMRECT
#define LB_GETSEL ZUW_LB_GETSEL
#define LB_GETSELCOUNT ZUW_LB_GETSELCOUNT
#define LB_GETSELITEMS ZUW_LB_GETSELITEMS
#define LB_GETTEXT ZUW_LB_GETTEXT
/* Here too the length leaves out the null, so the buffer for LB_GETTEXT needs one more byte. The
   text may change between the two messages if other code runs in between, which is why they belong
   directly together. */
#define LB_GETTEXTLEN ZUW_LB_GETTEXTLEN
#define LB_GETTOPINDEX ZUW_LB_GETTOPINDEX
#define LB_INSERTSTRING ZUW_LB_INSERTSTRING
#define LB_OKAY ZUW_LB_OKAY
#define LB_RESETCONTENT ZUW_LB_RESETCONTENT
#define LB_SETCURSEL ZUW_LB_SETCURSEL
#define LB_SETITEMDATA ZUW_LB_SETITEMDATA
#define LB_SETSEL ZUW_LB_SETSEL
#define LB_SETTOPINDEX ZUW_LB_SETTOPINDEX
/* LF_FACESIZE is 32 in Windows and includes the closing null, which leaves 31 characters for the
   face name. A longer name must be cut before it is copied into a LOGFONT, with the null set by
   hand. */
#define LF_FACESIZE ZUW_LF_FACESIZE
#define LINECAPS ZUW_LINECAPS
#define LOBYTE ZUW_LOBYTE
/* Fonts are sized through LOGPIXELSY: in Windows the height of p points is -(p * LOGPIXELSY / 72),
   negative to mean character height without internal leading. For 12 points at 96 dots per inch
   this is -16; a printer with 600 dots gives -100. */
#define LOGPIXELSX ZUW_LOGPIXELSX
#define LOGPIXELSY ZUW_LOGPIXELSY
/* LOWORD is unsigned, which suits ids and notification codes. For WM_COMMAND the low half of
   wParam is the control id and the high half the notification; swapping them goes unnoticed as
   long as the notification is 0, as it is for BN_CLICKED. */
#define LOWORD ZUW_LOWORD
#define LTGRAY_BRUSH ZUW_LTGRAY_BRUSH
#define MAC_CHARSET ZUW_MAC_CHARSET
/* MAKEINTRESOURCE makes a pseudo-pointer from a 16-bit id. The id must fit 16 bits: 70000 would be
   cut to 4464 and name a different resource. */
#define MAKEINTRESOURCE ZUW_MAKEINTRESOURCE
/* MAKELONG takes the low half first. MAKELONG(3, 1) is 0x00010003, that is 65539; with the
   arguments swapped the result is 0x00030001. */
#define MAKELONG ZUW_MAKELONG
#define MAKELPARAM ZUW_MAKELPARAM
/* MAKEWORD joins two bytes, low one first: MAKEWORD(0x34, 0x12) is 0x1234. MAKELONG does the same
   with two words, so the order of arguments is alike in the whole family. */
#define MAKEWORD ZUW_MAKEWORD
#define MAKEWPARAM ZUW_MAKEWPARAM
#define MB_ABORTRETRYIGNORE ZUW_MB_ABORTRETRYIGNORE
/* MB_OK, MB_DEFBUTTON1 and MB_APPLMODAL are all 0 in Windows and stand for what happens when
   nothing else is said. They make calls readable but cannot be tested for. */
#define MB_APPLMODAL ZUW_MB_APPLMODAL
#define MB_DEFBUTTON1 ZUW_MB_DEFBUTTON1
#define MB_DEFBUTTON2 ZUW_MB_DEFBUTTON2
#define MB_DEFBUTTON3 ZUW_MB_DEFBUTTON3
/* A message box style is made of number fields, each with a mask: MB_TYPEMASK for the buttons,
   MB_ICONMASK for the icon, MB_DEFMASK for the default button. Code that interprets a style has to
   mask first: MB_YESNOCANCEL is 3 in Windows and contains the bits of 1 and 2, which are other
   button sets. */
#define MB_DEFMASK ZUW_MB_DEFMASK
#define MB_ICONASTERISK ZUW_MB_ICONASTERISK
/* MB_ICONERROR, MB_ICONHAND and MB_ICONSTOP are one value in Windows; so are MB_ICONWARNING and
   MB_ICONEXCLAMATION, and MB_ICONINFORMATION and MB_ICONASTERISK. A mapping from style to picture
   needs four cases, not eight. */
#define MB_ICONERROR ZUW_MB_ICONERROR
#define MB_ICONEXCLAMATION ZUW_MB_ICONEXCLAMATION
#define MB_ICONHAND ZUW_MB_ICONHAND
#define MB_ICONINFORMATION ZUW_MB_ICONINFORMATION
#define MB_ICONMASK ZUW_MB_ICONMASK
#define MB_ICONQUESTION ZUW_MB_ICONQUESTION
#define MB_ICONSTOP ZUW_MB_ICONSTOP
#define MB_ICONWARNING ZUW_MB_ICONWARNING
#define MB_OK ZUW_MB_OK
#define MB_OKCANCEL ZUW_MB_OKCANCEL
#define MB_RETRYCANCEL ZUW_MB_RETRYCANCEL
#define MB_SETFOREGROUND ZUW_MB_SETFOREGROUND
#define MB_SYSTEMMODAL ZUW_MB_SYSTEMMODAL
#define MB_TASKMODAL ZUW_MB_TASKMODAL
#define MB_TYPEMASK ZUW_MB_TYPEMASK
#define MB_YESNO ZUW_MB_YESNO
/* The button sets with a cancel choice can also be closed by Escape, which then answers IDCANCEL.
   A box of the MB_YESNO kind has no such way out, so its caller needs no case for it. */
#define MB_YESNOCANCEL ZUW_MB_YESNOCANCEL
/* With the key pattern F0, source CC, destination AA, MERGECOPY is F0 and CC, or C0: the source
   shows where the pattern is set, and the destination does not matter. MERGEPAINT is not CC or AA,
   or BB, and uses no pattern. */
#define MERGECOPY ZUW_MERGECOPY
#define MERGEPAINT ZUW_MERGEPAINT
/* MF_APPEND, MF_CHANGE, MF_DELETE, MF_INSERT and MF_REMOVE are commands of an old single menu
   call, and in Windows they share bits with item flags: MF_APPEND equals MF_OWNERDRAW and
   MF_DELETE equals MF_USECHECKBITMAPS. Given to AppendMenu by mistake, they change the kind of the
   item. */
#define MF_APPEND ZUW_MF_APPEND
#define MF_BITMAP ZUW_MF_BITMAP
/* MF_BYCOMMAND is 0 and so the default: a number without MF_BYPOSITION is searched as a command
   id, through the submenus as well. A position passed without MF_BYPOSITION may hit an unrelated
   item that happens to have that id. */
#define MF_BYCOMMAND ZUW_MF_BYCOMMAND
#define MF_BYPOSITION ZUW_MF_BYPOSITION
#define MF_CHANGE ZUW_MF_CHANGE
/* Checking and enabling are separate properties with separate calls, and their neutral values
   MF_UNCHECKED and MF_ENABLED are both 0 in Windows. To clear a check mark the call has to be made
   with MF_UNCHECKED; just leaving out MF_CHECKED in another call does nothing. */
#define MF_CHECKED ZUW_MF_CHECKED
#define MF_DEFAULT ZUW_MF_DEFAULT
#define MF_DELETE ZUW_MF_DELETE
#define MF_DISABLED ZUW_MF_DISABLED
#define MF_ENABLED ZUW_MF_ENABLED
/* MF_GRAYED blocks an item and shows it pale, while MF_DISABLED blocks it without changing its
   look in the classic design. Both have to be considered when code asks whether an item can be
   chosen: the test is flags & (MF_GRAYED | MF_DISABLED). */
#define MF_GRAYED ZUW_MF_GRAYED
#define MF_HILITE ZUW_MF_HILITE
#define MF_INSERT ZUW_MF_INSERT
#define MF_MENUBARBREAK ZUW_MF_MENUBARBREAK
#define MF_MENUBREAK ZUW_MF_MENUBREAK
#define MF_OWNERDRAW ZUW_MF_OWNERDRAW
/* With MF_POPUP the id argument of the menu call holds the handle of a submenu instead of a
   command. The submenu then belongs to the parent menu and is destroyed with it, so it must not be
   destroyed separately. */
#define MF_POPUP ZUW_MF_POPUP
#define MF_REMOVE ZUW_MF_REMOVE
#define MF_RIGHTJUSTIFY ZUW_MF_RIGHTJUSTIFY
#define MF_SEPARATOR ZUW_MF_SEPARATOR
/* MF_STRING is 0 in Windows. An item is a string item when none of MF_BITMAP, MF_OWNERDRAW and
   MF_SEPARATOR is set, which is the only way to recognise one. */
#define MF_STRING ZUW_MF_STRING
#define MF_UNCHECKED ZUW_MF_UNCHECKED
#define MF_UNHILITE ZUW_MF_UNHILITE
#define MF_USECHECKBITMAPS ZUW_MF_USECHECKBITMAPS
/* The MK_ bits describe the state at the time of the mouse message, not at the time of the call. A
   handler should use them rather than ask the keyboard again, since the user may have released the
   key before the message was processed. */
#define MK_CONTROL ZUW_MK_CONTROL
#define MK_LBUTTON ZUW_MK_LBUTTON
#define MK_MBUTTON ZUW_MK_MBUTTON
#define MK_RBUTTON ZUW_MK_RBUTTON
#define MK_SHIFT ZUW_MK_SHIFT
/* MM_ANISOTROPIC and MM_ISOTROPIC are the two modes in which SetWindowExtEx and SetViewportExtEx
   have an effect. The isotropic one shrinks one of the extents to keep circles round, and to do so
   it needs the window extent set before the viewport extent. */
#define MM_ANISOTROPIC ZUW_MM_ANISOTROPIC
#define MM_HIENGLISH ZUW_MM_HIENGLISH
/* The fixed metric modes count in physical units with y growing upwards, so visible points below
   the origin have negative y. One inch is 2540 units in MM_HIMETRIC, 1000 in MM_HIENGLISH, 254 in
   MM_LOMETRIC, 100 in MM_LOENGLISH and 1440 in MM_TWIPS. */
#define MM_HIMETRIC ZUW_MM_HIMETRIC
#define MM_ISOTROPIC ZUW_MM_ISOTROPIC
#define MM_LOENGLISH ZUW_MM_LOENGLISH
#define MM_LOMETRIC ZUW_MM_LOMETRIC
/* MM_TEXT is the mode of a new device context: one unit per pixel, y growing downwards. A distance
   in this mode has a different physical length on a screen and on a printer, which makes it
   unsuitable for drawing the same picture on both. */
#define MM_TEXT ZUW_MM_TEXT
#define MM_TWIPS ZUW_MM_TWIPS
#define MN_GETHMENU ZUW_MN_GETHMENU
#define NONANTIALIASED_QUALITY ZUW_NONANTIALIASED_QUALITY
/* NOTSRCCOPY is the inverse of the source, 33 in the truth table; NOTSRCERASE is the inverse of
   source or destination, 11. In the second the old contents matter, so the target has to be
   prepared. */
#define NOTSRCCOPY ZUW_NOTSRCCOPY
#define NOTSRCERASE ZUW_NOTSRCERASE
#define NULLREGION ZUW_NULLREGION
#define NULL_BRUSH ZUW_NULL_BRUSH
#define NULL_PEN ZUW_NULL_PEN
#define NUMBRUSHES ZUW_NUMBRUSHES
/* NUMCOLORS is -1 in Windows for devices with more than 8 bits per pixel. Used unchecked as a size
   for a colour table, it would turn into a negative or enormous count. */
#define NUMCOLORS ZUW_NUMCOLORS
#define NUMFONTS ZUW_NUMFONTS
#define NUMMARKERS ZUW_NUMMARKERS
#define NUMPENS ZUW_NUMPENS
#define NUMRESERVED ZUW_NUMRESERVED
/* The OBJ_ codes are answers of GetObjectType and start at 1, so 0 is free to say that the handle
   is not valid. Memory, metafile and ordinary device contexts have separate codes, and a check for
   OBJ_DC alone refuses the others. */
#define OBJ_BITMAP ZUW_OBJ_BITMAP
#define OBJ_BRUSH ZUW_OBJ_BRUSH
#define OBJ_DC ZUW_OBJ_DC
#define OBJ_EXTPEN ZUW_OBJ_EXTPEN
#define OBJ_FONT ZUW_OBJ_FONT
#define OBJ_MEMDC ZUW_OBJ_MEMDC
#define OBJ_METADC ZUW_OBJ_METADC
#define OBJ_METAFILE ZUW_OBJ_METAFILE
#define OBJ_PAL ZUW_OBJ_PAL
#define OBJ_PEN ZUW_OBJ_PEN
#define OBJ_REGION ZUW_OBJ_REGION
/* An owner-drawn item can receive several ODA_ bits at once. ODA_DRAWENTIRE asks for everything;
   with ODA_FOCUS or ODA_SELECT it is enough to update the part that changed, and the ODS_ bits say
   what it should look like now. */
#define ODA_DRAWENTIRE ZUW_ODA_DRAWENTIRE
#define ODA_FOCUS ZUW_ODA_FOCUS
#define ODA_SELECT ZUW_ODA_SELECT
#define ODS_CHECKED ZUW_ODS_CHECKED
#define ODS_DISABLED ZUW_ODS_DISABLED
/* The focus rectangle is drawn by inverting in Windows, so drawing it twice removes it. The
   handler has to follow ODS_FOCUS exactly, or a frame stays behind. */
#define ODS_FOCUS ZUW_ODS_FOCUS
#define ODS_GRAYED ZUW_ODS_GRAYED
#define ODS_SELECTED ZUW_ODS_SELECTED
/* The ODT_ code tells which kind of control sent the request, which matters because menus carry no
   window handle in that place: for ODT_MENU the window member holds the menu handle instead. */
#define ODT_BUTTON ZUW_ODT_BUTTON
#define ODT_COMBOBOX ZUW_ODT_COMBOBOX
#define ODT_LISTBOX ZUW_ODT_LISTBOX
#define ODT_MENU ZUW_ODT_MENU
#define ODT_STATIC ZUW_ODT_STATIC
#define OEM_CHARSET ZUW_OEM_CHARSET
#define OEM_FIXED_FONT ZUW_OEM_FIXED_FONT
#define OFN_HIDEREADONLY ZUW_OFN_HIDEREADONLY
/* Without OFN_NOCHANGEDIR the file dialog may change the current directory of the process.
   Relative paths used elsewhere in the program would then point to another place. */
#define OFN_NOCHANGEDIR ZUW_OFN_NOCHANGEDIR
/* OFN_OVERWRITEPROMPT concerns the save dialog: the question about an existing file is asked
   before the dialog closes. A returned name then counts as agreed, and the program needs no second
   question. */
#define OFN_OVERWRITEPROMPT ZUW_OFN_OVERWRITEPROMPT
#define OFN_PATHMUSTEXIST ZUW_OFN_PATHMUSTEXIST
#define OFN_READONLY ZUW_OFN_READONLY
/* OPAQUE and TRANSPARENT are the two background modes, 2 and 1 in Windows. In OPAQUE the gaps of
   dashed lines and hatched brushes, too, are filled with the background colour, not only the cells
   behind text. */
#define OPAQUE ZUW_OPAQUE
#define OUT_CHARACTER_PRECIS ZUW_OUT_CHARACTER_PRECIS
#define OUT_DEFAULT_PRECIS ZUW_OUT_DEFAULT_PRECIS
#define OUT_DEVICE_PRECIS ZUW_OUT_DEVICE_PRECIS
#define OUT_OUTLINE_PRECIS ZUW_OUT_OUTLINE_PRECIS
#define OUT_RASTER_PRECIS ZUW_OUT_RASTER_PRECIS
#define OUT_STRING_PRECIS ZUW_OUT_STRING_PRECIS
#define OUT_STROKE_PRECIS ZUW_OUT_STROKE_PRECIS
#define OUT_TT_ONLY_PRECIS ZUW_OUT_TT_ONLY_PRECIS
#define OUT_TT_PRECIS ZUW_OUT_TT_PRECIS
/* PATCOPY, F0 in the truth table, PATINVERT, F0 xor AA or 5A, and DSTINVERT, 55, need no source
   and can therefore be given to PatBlt. An operation that involves a source, such as SRCCOPY,
   cannot. */
#define PATCOPY ZUW_PATCOPY
#define PATINVERT ZUW_PATINVERT
/* PATPAINT joins all three inputs: pattern or inverted source or destination, F0 | 33 | AA, which
   is FB. It needs a source in spite of its name and so belongs to BitBlt or StretchBlt. */
#define PATPAINT ZUW_PATPAINT
#define PDEVICESIZE ZUW_PDEVICESIZE
#define PHYSICALHEIGHT ZUW_PHYSICALHEIGHT
/* Printers cannot reach the edge of the sheet, and the origin of their device context is the
   corner of the printable area. To place something 300 dots from the paper's edge when
   PHYSICALOFFSETX is 100, it has to be drawn at x = 200. */
#define PHYSICALOFFSETX ZUW_PHYSICALOFFSETX
#define PHYSICALOFFSETY ZUW_PHYSICALOFFSETY
/* PHYSICALWIDTH and PHYSICALHEIGHT measure the whole sheet in device dots, HORZRES and VERTRES the
   printable part. On screens the physical figures are 0 in Windows, so they must not be used as
   divisors without a check. */
#define PHYSICALWIDTH ZUW_PHYSICALWIDTH
#define PLANES ZUW_PLANES
/* PM_NOREMOVE is 0 and leaves the message in the queue, so a loop that peeks without PM_REMOVE
   sees the same message over and over unless GetMessage takes it out. */
#define PM_NOREMOVE ZUW_PM_NOREMOVE
#define PM_NOYIELD ZUW_PM_NOYIELD
#define PM_REMOVE ZUW_PM_REMOVE
#define POLYGONALCAPS ZUW_POLYGONALCAPS
#define PRINTER_ATTRIBUTE_LOCAL ZUW_PRINTER_ATTRIBUTE_LOCAL
#define PRINTER_ENUM_CONNECTIONS ZUW_PRINTER_ENUM_CONNECTIONS
/* The PRINTER_ENUM_ values are bits that select where to look. PRINTER_ENUM_LOCAL |
   PRINTER_ENUM_CONNECTIONS gives the usual list of printers of a user; just one of them leaves out
   either the network or the local ones. */
#define PRINTER_ENUM_DEFAULT ZUW_PRINTER_ENUM_DEFAULT
#define PRINTER_ENUM_LOCAL ZUW_PRINTER_ENUM_LOCAL
#define PROOF_QUALITY ZUW_PROOF_QUALITY
#define PSM_GETCURRENTPAGEHWND ZUW_PSM_GETCURRENTPAGEHWND
#define PS_ALTERNATE ZUW_PS_ALTERNATE
/* PS_COSMETIC is 0 and PS_GEOMETRIC a bit of the type field. End caps and joins have meaning for
   geometric pens only, whose width is in logical units and scales with the mapping; a cosmetic pen
   is measured in device units. */
#define PS_COSMETIC ZUW_PS_COSMETIC
#define PS_DASH ZUW_PS_DASH
#define PS_DASHDOT ZUW_PS_DASHDOT
#define PS_DASHDOTDOT ZUW_PS_DASHDOTDOT
#define PS_DOT ZUW_PS_DOT
#define PS_ENDCAP_FLAT ZUW_PS_ENDCAP_FLAT
/* Pen styles are packed as fields: the line style in the lowest four bits, the end cap in bits 8
   to 11, the join in bits 12 to 15 and the type above. Each has a mask, so PS_DASHDOT, 3 in
   Windows, can be told from PS_DASH and PS_DOT, 1 and 2. */
#define PS_ENDCAP_MASK ZUW_PS_ENDCAP_MASK
/* PS_ENDCAP_ROUND and PS_JOIN_ROUND are 0 and thus the default of a geometric pen. Thick lines
   drawn without a cap style stick out by half their width at both ends: a line of width 10 from 0
   to 100 covers -5 to 105. */
#define PS_ENDCAP_ROUND ZUW_PS_ENDCAP_ROUND
#define PS_ENDCAP_SQUARE ZUW_PS_ENDCAP_SQUARE
#define PS_GEOMETRIC ZUW_PS_GEOMETRIC
/* PS_INSIDEFRAME keeps a thick outline within the given rectangle, where other pens are centred on
   the edge. A frame of width 6 then takes all its 6 units from the interior instead of sticking
   out by 3. */
#define PS_INSIDEFRAME ZUW_PS_INSIDEFRAME
#define PS_JOIN_BEVEL ZUW_PS_JOIN_BEVEL
#define PS_JOIN_MASK ZUW_PS_JOIN_MASK
#define PS_JOIN_MITER ZUW_PS_JOIN_MITER
#define PS_JOIN_ROUND ZUW_PS_JOIN_ROUND
/* PS_NULL draws no line. Shapes such as Rectangle then come out one unit smaller to the right and
   at the bottom, because the fill excludes the edge that the pen would have covered. */
#define PS_NULL ZUW_PS_NULL
#define PS_SOLID ZUW_PS_SOLID
#define PS_STYLE_MASK ZUW_PS_STYLE_MASK
#define PS_TYPE_MASK ZUW_PS_TYPE_MASK
#define PS_USERSTYLE ZUW_PS_USERSTYLE
/* The R2_ codes are truth tables, too, in a smaller form: with pen 1100 and destination 1010 the
   code in Windows is the table plus 1. R2_COPYPEN is 12 + 1 = 13, R2_XORPEN is (12 xor 10) + 1 =
   7, and R2_BLACK is 0 + 1. */
#define R2_BLACK ZUW_R2_BLACK
#define R2_COPYPEN ZUW_R2_COPYPEN
#define R2_MASKNOTPEN ZUW_R2_MASKNOTPEN
#define R2_MASKPEN ZUW_R2_MASKPEN
/* In the combined names the NOT belongs to what follows or precedes it: R2_MASKPENNOT is pen and
   inverted destination, 1100 & 0101 = 4, code 5; R2_MASKNOTPEN is inverted pen and destination,
   0011 & 1010 = 2, code 3. They are easily mistaken for each other. */
#define R2_MASKPENNOT ZUW_R2_MASKPENNOT
#define R2_MERGENOTPEN ZUW_R2_MERGENOTPEN
#define R2_MERGEPEN ZUW_R2_MERGEPEN
#define R2_MERGEPENNOT ZUW_R2_MERGEPENNOT
/* R2_NOP leaves the destination unchanged: its table is that of the destination itself, 10, and
   the code 11. Drawing still moves the current position, which separates it from not calling at
   all. */
#define R2_NOP ZUW_R2_NOP
#define R2_NOT ZUW_R2_NOT
#define R2_NOTCOPYPEN ZUW_R2_NOTCOPYPEN
#define R2_NOTMASKPEN ZUW_R2_NOTMASKPEN
#define R2_NOTMERGEPEN ZUW_R2_NOTMERGEPEN
#define R2_NOTXORPEN ZUW_R2_NOTXORPEN
#define R2_WHITE ZUW_R2_WHITE
/* R2_XORPEN is its own inverse. Drawing the same rubber band twice restores the pixels, provided
   that nothing else was painted there in between; a repaint between the two strokes leaves a ghost
   line. */
#define R2_XORPEN ZUW_R2_XORPEN
/* RASTERCAPS, LINECAPS, CURVECAPS, POLYGONALCAPS, TEXTCAPS and CLIPCAPS each answer a word of
   bits. The RC_ names belong to RASTERCAPS alone and have no meaning in the other words. */
#define RASTERCAPS ZUW_RASTERCAPS
#define RASTER_FONTTYPE ZUW_RASTER_FONTTYPE
#define RC_BANDING ZUW_RC_BANDING
#define RC_BIGFONT ZUW_RC_BIGFONT
/* Printers and plotters may lack RC_BITBLT or RC_STRETCHDIB. The capabilities have to be asked on
   the context that will be drawn to, since the screen says nothing about the printer. */
#define RC_BITBLT ZUW_RC_BITBLT
#define RC_BITMAP64 ZUW_RC_BITMAP64
#define RC_DIBTODEV ZUW_RC_DIBTODEV
#define RC_DI_BITMAP ZUW_RC_DI_BITMAP
#define RC_FLOODFILL ZUW_RC_FLOODFILL
#define RC_GDI20_OUTPUT ZUW_RC_GDI20_OUTPUT
/* RC_PALETTE has to be set before SIZEPALETTE, NUMRESERVED and COLORRES mean anything in Windows.
   On a true-colour device the bit is missing, and realizing a palette has no visible effect. */
#define RC_PALETTE ZUW_RC_PALETTE
#define RC_SCALING ZUW_RC_SCALING
#define RC_STRETCHBLT ZUW_RC_STRETCHBLT
#define RC_STRETCHDIB ZUW_RC_STRETCHDIB
/* RGB packs its arguments with red lowest: RGB(255, 128, 0) is 0x000080FF, decimal 33023. Each
   argument has to be within 0 to 255; the macro cuts others to a byte without notice, so that 256
   turns into 0. */
#define RGB ZUW_RGB
/* The combining modes number from 1 to 5 in Windows and are not bits. For RGN_DIFF the order of
   the two sources counts, as the second is taken from the first; RGN_COPY uses the first alone. */
#define RGN_AND ZUW_RGN_AND
#define RGN_COPY ZUW_RGN_COPY
#define RGN_DIFF ZUW_RGN_DIFF
#define RGN_ERROR ZUW_RGN_ERROR
#define RGN_OR ZUW_RGN_OR
#define RGN_XOR ZUW_RGN_XOR
#define RUSSIAN_CHARSET ZUW_RUSSIAN_CHARSET
/* The SBM_ messages are for scroll bar controls, which are windows of their own. The bars in a
   window's frame have no handle and can be reached only through the calls that take SB_HORZ or
   SB_VERT. */
#define SBM_GETPOS ZUW_SBM_GETPOS
#define SBM_GETRANGE ZUW_SBM_GETRANGE
#define SBM_SETPOS ZUW_SBM_SETPOS
#define SBM_SETRANGE ZUW_SBM_SETRANGE
#define SBM_SETRANGEREDRAW ZUW_SBM_SETRANGEREDRAW
#define SBS_HORZ ZUW_SBS_HORZ
#define SBS_VERT ZUW_SBS_VERT
/* Two sets share the SB_ prefix: SB_HORZ, SB_VERT, SB_CTL and SB_BOTH say which bar is meant, the
   others are the commands inside WM_HSCROLL and WM_VSCROLL. SB_HORZ and SB_LINEUP are both 0 in
   Windows, so a mix-up compiles and runs. */
#define SB_BOTH ZUW_SB_BOTH
#define SB_BOTTOM ZUW_SB_BOTTOM
#define SB_CTL ZUW_SB_CTL
/* SB_ENDSCROLL arrives after the user lets go and carries no movement. A handler that treats
   unknown codes as a line step would scroll once too often. */
#define SB_ENDSCROLL ZUW_SB_ENDSCROLL
#define SB_HORZ ZUW_SB_HORZ
#define SB_LEFT ZUW_SB_LEFT
#define SB_LINEDOWN ZUW_SB_LINEDOWN
/* The horizontal names repeat the vertical ones: SB_LINELEFT equals SB_LINEUP and SB_PAGERIGHT
   equals SB_PAGEDOWN in Windows. One function can thus serve both directions when it is told which
   bar is concerned. */
#define SB_LINELEFT ZUW_SB_LINELEFT
#define SB_LINERIGHT ZUW_SB_LINERIGHT
#define SB_LINEUP ZUW_SB_LINEUP
#define SB_PAGEDOWN ZUW_SB_PAGEDOWN
#define SB_PAGELEFT ZUW_SB_PAGELEFT
#define SB_PAGERIGHT ZUW_SB_PAGERIGHT
#define SB_PAGEUP ZUW_SB_PAGEUP
#define SB_RIGHT ZUW_SB_RIGHT
#define SB_THUMBPOSITION ZUW_SB_THUMBPOSITION
/* The position in a scroll message has 16 bits. For ranges above 65535 the handler has to ask
   GetScrollInfo with SIF_TRACKPOS for the full 32-bit value, and this works only while the
   SB_THUMBTRACK message is being handled. */
#define SB_THUMBTRACK ZUW_SB_THUMBTRACK
#define SB_TOP ZUW_SB_TOP
#define SB_VERT ZUW_SB_VERT
#define SCALINGFACTORX ZUW_SCALINGFACTORX
#define SCALINGFACTORY ZUW_SCALINGFACTORY
#define SHIFTJIS_CHARSET ZUW_SHIFTJIS_CHARSET
/* SIF_ALL joins range, page, position and track position, 1 | 2 | 4 | 16 = 23 in Windows.
   SIF_DISABLENOSCROLL is not part of it and has to be added by hand where a bar should be greyed
   rather than vanish. */
#define SIF_ALL ZUW_SIF_ALL
#define SIF_DISABLENOSCROLL ZUW_SIF_DISABLENOSCROLL
/* With a page size set, the highest position a user can reach is max - (page - 1). For a range of
   0 to 99 and a page of 10 that is 90, so the last page is full; code that waits for 99 never sees
   it. */
#define SIF_PAGE ZUW_SIF_PAGE
#define SIF_POS ZUW_SIF_POS
#define SIF_RANGE ZUW_SIF_RANGE
#define SIF_TRACKPOS ZUW_SIF_TRACKPOS
#define SIMPLEREGION ZUW_SIMPLEREGION
#define SIZEPALETTE ZUW_SIZEPALETTE
#define SIZE_MAXIMIZED ZUW_SIZE_MAXIMIZED
/* A minimized window gets WM_SIZE with a width and height of 0. Code that divides by the size or
   rebuilds its buffers should return early for SIZE_MINIMIZED. */
#define SIZE_MINIMIZED ZUW_SIZE_MINIMIZED
#define SIZE_RESTORED ZUW_SIZE_RESTORED
#define SM_CMOUSEBUTTONS ZUW_SM_CMOUSEBUTTONS
/* The SM_ indexes come in CX and CY pairs that need not be equal: borders, icons and scroll bar
   parts may differ by direction. SM_CXVSCROLL is the width of a vertical bar and SM_CYHSCROLL the
   height of a horizontal one, which is the pair needed to reserve room for both. */
#define SM_CXBORDER ZUW_SM_CXBORDER
#define SM_CXCURSOR ZUW_SM_CXCURSOR
#define SM_CXDLGFRAME ZUW_SM_CXDLGFRAME
/* The double-click figures describe a rectangle centred on the first click. A second click counts
   if it falls within half of SM_CXDOUBLECLK and SM_CYDOUBLECLK to each side, and within the time
   of GetDoubleClickTime. */
#define SM_CXDOUBLECLK ZUW_SM_CXDOUBLECLK
#define SM_CXEDGE ZUW_SM_CXEDGE
#define SM_CXFRAME ZUW_SM_CXFRAME
#define SM_CXFULLSCREEN ZUW_SM_CXFULLSCREEN
#define SM_CXHSCROLL ZUW_SM_CXHSCROLL
#define SM_CXHTHUMB ZUW_SM_CXHTHUMB
#define SM_CXICON ZUW_SM_CXICON
#define SM_CXMENUCHECK ZUW_SM_CXMENUCHECK
#define SM_CXMIN ZUW_SM_CXMIN
#define SM_CXSCREEN ZUW_SM_CXSCREEN
#define SM_CXVSCROLL ZUW_SM_CXVSCROLL
#define SM_CYBORDER ZUW_SM_CYBORDER
#define SM_CYCAPTION ZUW_SM_CYCAPTION
#define SM_CYCURSOR ZUW_SM_CYCURSOR
#define SM_CYDLGFRAME ZUW_SM_CYDLGFRAME
#define SM_CYDOUBLECLK ZUW_SM_CYDOUBLECLK
#define SM_CYEDGE ZUW_SM_CYEDGE
#define SM_CYFRAME ZUW_SM_CYFRAME
#define SM_CYFULLSCREEN ZUW_SM_CYFULLSCREEN
#define SM_CYHSCROLL ZUW_SM_CYHSCROLL
#define SM_CYICON ZUW_SM_CYICON
#define SM_CYMENU ZUW_SM_CYMENU
#define SM_CYMENUCHECK ZUW_SM_CYMENUCHECK
#define SM_CYMIN ZUW_SM_CYMIN
#define SM_CYSCREEN ZUW_SM_CYSCREEN
#define SM_CYVSCROLL ZUW_SM_CYVSCROLL
#define SM_CYVTHUMB ZUW_SM_CYVTHUMB
#define SM_MOUSEPRESENT ZUW_SM_MOUSEPRESENT
/* With swapped buttons Windows already exchanges the mouse messages, so WM_LBUTTONDOWN means the
   main button in either case. Only code that reads physical buttons, as with GetAsyncKeyState, has
   to look at SM_SWAPBUTTON. */
#define SM_SWAPBUTTON ZUW_SM_SWAPBUTTON
/* The SP_ codes are negative in Windows and come back from the printing calls. Success is
   therefore a result greater than 0, and a test for non-zero takes each of these errors for
   success. */
#define SP_APPABORT ZUW_SP_APPABORT
#define SP_ERROR ZUW_SP_ERROR
#define SP_OUTOFDISK ZUW_SP_OUTOFDISK
#define SP_OUTOFMEMORY ZUW_SP_OUTOFMEMORY
#define SP_USERABORT ZUW_SP_USERABORT
/* SRCAND and SRCPAINT make a transparent picture in two steps: first the mask with SRCAND, 88,
   which cuts a black hole where the mask is 0, then the picture on black with SRCPAINT, EE, which
   fills it. In the other order the mask would wipe out the picture. */
#define SRCAND ZUW_SRCAND
#define SRCCOPY ZUW_SRCCOPY
#define SRCERASE ZUW_SRCERASE
/* SRCINVERT is CC xor AA, or 66, and undoes itself when repeated with the same source. SRCERASE is
   CC and 55, or 44: the source where the destination was clear. */
#define SRCINVERT ZUW_SRCINVERT
#define SRCPAINT ZUW_SRCPAINT
#define SS_CENTER ZUW_SS_CENTER
#define SS_ICON ZUW_SS_ICON
#define SS_LEFT ZUW_SS_LEFT
#define SS_NOPREFIX ZUW_SS_NOPREFIX
#define SS_RIGHT ZUW_SS_RIGHT
/* Static control types are numbers in the low bits, to be masked with SS_TYPEMASK. SS_NOPREFIX
   lies outside the mask in Windows and can accompany any of them; it is needed where the text
   comes from data that may contain &. */
#define SS_TYPEMASK ZUW_SS_TYPEMASK
#define STM_GETICON ZUW_STM_GETICON
/* STM_SETICON answers the icon that was shown before. The control does not destroy it, so the
   caller that replaces an icon it created has to take care of the old one. */
#define STM_SETICON ZUW_STM_SETICON
#define STRETCH_ANDSCANS ZUW_STRETCH_ANDSCANS
#define STRETCH_DELETESCANS ZUW_STRETCH_DELETESCANS
#define STRETCH_HALFTONE ZUW_STRETCH_HALFTONE
#define STRETCH_ORSCANS ZUW_STRETCH_ORSCANS
/* A changed frame style takes effect only after SetWindowPos with SWP_FRAMECHANGED, because
   Windows keeps the computed frame. It is usually combined with SWP_NOMOVE, SWP_NOSIZE and
   SWP_NOZORDER, so that nothing but the frame is touched. */
#define SWP_FRAMECHANGED ZUW_SWP_FRAMECHANGED
#define SWP_HIDEWINDOW ZUW_SWP_HIDEWINDOW
#define SWP_NOACTIVATE ZUW_SWP_NOACTIVATE
#define SWP_NOCOPYBITS ZUW_SWP_NOCOPYBITS
/* The SWP_NO flags make the corresponding arguments void. Without SWP_NOSIZE a width and height of
   0 are taken literally and the window shrinks to nothing, a frequent result of a call meant just
   to move it. */
#define SWP_NOMOVE ZUW_SWP_NOMOVE
#define SWP_NOOWNERZORDER ZUW_SWP_NOOWNERZORDER
#define SWP_NOREDRAW ZUW_SWP_NOREDRAW
#define SWP_NOSENDCHANGING ZUW_SWP_NOSENDCHANGING
#define SWP_NOSIZE ZUW_SWP_NOSIZE
#define SWP_NOZORDER ZUW_SWP_NOZORDER
#define SWP_SHOWWINDOW ZUW_SWP_SHOWWINDOW
/* The SW_ values are numbers, not bits, and must not be combined. SW_SHOWNORMAL and SW_NORMAL are
   both 1 in Windows, SW_MAXIMIZE and SW_SHOWMAXIMIZED both 3, whereas SW_MINIMIZE, 6, and
   SW_SHOWMINIMIZED, 2, differ in which window is active afterwards. */
#define SW_HIDE ZUW_SW_HIDE
#define SW_MAXIMIZE ZUW_SW_MAXIMIZE
#define SW_MINIMIZE ZUW_SW_MINIMIZE
#define SW_NORMAL ZUW_SW_NORMAL
#define SW_RESTORE ZUW_SW_RESTORE
#define SW_SHOW ZUW_SW_SHOW
#define SW_SHOWMAXIMIZED ZUW_SW_SHOWMAXIMIZED
#define SW_SHOWMINIMIZED ZUW_SW_SHOWMINIMIZED
/* The variants with NOACTIVE, NOACTIVATE and NA leave the keyboard focus where it is. They suit
   windows that appear by themselves, such as tips, which would otherwise take the user's typing. */
#define SW_SHOWMINNOACTIVE ZUW_SW_SHOWMINNOACTIVE
#define SW_SHOWNA ZUW_SW_SHOWNA
#define SW_SHOWNOACTIVATE ZUW_SW_SHOWNOACTIVATE
#define SW_SHOWNORMAL ZUW_SW_SHOWNORMAL
#define SYMBOL_CHARSET ZUW_SYMBOL_CHARSET
#define SYSTEM_FIXED_FONT ZUW_SYSTEM_FIXED_FONT
#define SYSTEM_FONT ZUW_SYSTEM_FONT
#define TA_BASELINE ZUW_TA_BASELINE
#define TA_BOTTOM ZUW_TA_BOTTOM
#define TA_CENTER ZUW_TA_CENTER
#define TA_LEFT ZUW_TA_LEFT
/* The alignment flags are fields and the defaults TA_LEFT, TA_TOP and TA_NOUPDATECP are 0.
   TA_CENTER is 6 in Windows and contains TA_RIGHT, 2; TA_BASELINE, 24, contains TA_BOTTOM, 8. A
   test for right alignment is therefore (align & TA_CENTER) == TA_RIGHT. */
#define TA_MASK ZUW_TA_MASK
#define TA_NOUPDATECP ZUW_TA_NOUPDATECP
#define TA_RIGHT ZUW_TA_RIGHT
#define TA_RTLREADING ZUW_TA_RTLREADING
#define TA_TOP ZUW_TA_TOP
/* With TA_UPDATECP the coordinates given to TextOut are ignored and the current position is used
   and moved on. The flag stays set until changed, so later text by other code lands in unexpected
   places if it is not reset. */
#define TA_UPDATECP ZUW_TA_UPDATECP
/* Only the members announced in the mask of a TCITEM are read or written. Without TCIF_TEXT a
   query leaves the text buffer untouched, and it holds whatever was there before. */
#define TCIF_TEXT ZUW_TCIF_TEXT
#define TCM_DELETEALLITEMS ZUW_TCM_DELETEALLITEMS
#define TCM_GETCURSEL ZUW_TCM_GETCURSEL
/* TCM_GETITEM and TCM_INSERTITEM are aliased beside their forms with an A, each directly to a ZUW_
   name. In Windows the plain names choose between the byte and the wide form at compile time. */
#define TCM_GETITEM ZUW_TCM_GETITEM
#define TCM_GETITEMA ZUW_TCM_GETITEMA
#define TCM_GETITEMCOUNT ZUW_TCM_GETITEMCOUNT
#define TCM_GETITEMRECT ZUW_TCM_GETITEMRECT
#define TCM_INSERTITEM ZUW_TCM_INSERTITEM
#define TCM_INSERTITEMA ZUW_TCM_INSERTITEMA
#define TCM_SETCURSEL ZUW_TCM_SETCURSEL
#define TCN_SELCHANGE ZUW_TCN_SELCHANGE
/* TCN_SELCHANGING comes before a tab changes and can be refused with TRUE, for instance when the
   page holds invalid input. TCN_SELCHANGE comes afterwards and is too late for that. Neither is
   sent for TCM_SETCURSEL. */
#define TCN_SELCHANGING ZUW_TCN_SELCHANGING
#define TECHNOLOGY ZUW_TECHNOLOGY
#define TEXTCAPS ZUW_TEXTCAPS
#define THAI_CHARSET ZUW_THAI_CHARSET
#define TMPF_DEVICE ZUW_TMPF_DEVICE
/* In Windows TMPF_FIXED_PITCH is set when the font is NOT of fixed pitch. A test such as "if
   (tm.tmPitchAndFamily & TMPF_FIXED_PITCH)" thus selects the proportional fonts, and the branch
   has to be written the other way round. */
#define TMPF_FIXED_PITCH ZUW_TMPF_FIXED_PITCH
#define TMPF_TRUETYPE ZUW_TMPF_TRUETYPE
#define TMPF_VECTOR ZUW_TMPF_VECTOR
#define TPM_BOTTOMALIGN ZUW_TPM_BOTTOMALIGN
#define TPM_CENTERALIGN ZUW_TPM_CENTERALIGN
/* TPM_LEFTALIGN, TPM_TOPALIGN and TPM_LEFTBUTTON are 0 and describe the default. The alignment
   says which edge of the menu sits at the given point, so TPM_RIGHTALIGN makes the menu extend to
   the left. */
#define TPM_LEFTALIGN ZUW_TPM_LEFTALIGN
#define TPM_LEFTBUTTON ZUW_TPM_LEFTBUTTON
#define TPM_NONOTIFY ZUW_TPM_NONOTIFY
/* With TPM_RETURNCMD the chosen command comes back as the result, 0 when nothing was chosen, and
   no WM_COMMAND is sent. Command ids used this way have to differ from 0. */
#define TPM_RETURNCMD ZUW_TPM_RETURNCMD
#define TPM_RIGHTALIGN ZUW_TPM_RIGHTALIGN
#define TPM_RIGHTBUTTON ZUW_TPM_RIGHTBUTTON
#define TPM_TOPALIGN ZUW_TPM_TOPALIGN
#define TPM_VCENTERALIGN ZUW_TPM_VCENTERALIGN
#define TRANSPARENT ZUW_TRANSPARENT
#ifndef TRUE
/* The guard here matches the one around FALSE, and the two names are decided independently: a host
   that defined just one of them keeps it and gets the other from this file. In Windows a BOOL may
   be true with any non-zero value, so results are to be tested against zero and not compared with
   TRUE. */
#define TRUE ZUW_TRUE
#endif
#define TRUETYPE_FONTTYPE ZUW_TRUETYPE_FONTTYPE
#define TURKISH_CHARSET ZUW_TURKISH_CHARSET
#define VARIABLE_PITCH ZUW_VARIABLE_PITCH
#define VERTRES ZUW_VERTRES
#define VERTSIZE ZUW_VERTSIZE
#define VIETNAMESE_CHARSET ZUW_VIETNAMESE_CHARSET
/* The key codes listed here are those the layer defines, and the list has gaps. VK_F1, VK_F4,
   VK_F10 and VK_F12 are present, VK_F5 is not; as the function keys are consecutive in Windows, it
   can be written as VK_F1 + 4. */
#define VK_ADD ZUW_VK_ADD
#define VK_BACK ZUW_VK_BACK
/* VK_CANCEL is the Ctrl+Break key, not Escape, which has VK_ESCAPE. A dialog that listens for the
   wrong one appears to ignore the Escape key. */
#define VK_CANCEL ZUW_VK_CANCEL
#define VK_CAPITAL ZUW_VK_CAPITAL
#define VK_CLEAR ZUW_VK_CLEAR
#define VK_CONTROL ZUW_VK_CONTROL
#define VK_DECIMAL ZUW_VK_DECIMAL
/* VK_DELETE is the key on the main block, while VK_DECIMAL is the numeric pad with Num Lock on.
   With Num Lock off the pad key arrives as VK_DELETE, so a handler for the command needs no case
   of its own for the pad. */
#define VK_DELETE ZUW_VK_DELETE
#define VK_DIVIDE ZUW_VK_DIVIDE
#define VK_DOWN ZUW_VK_DOWN
#define VK_END ZUW_VK_END
#define VK_ESCAPE ZUW_VK_ESCAPE
#define VK_F1 ZUW_VK_F1
#define VK_F10 ZUW_VK_F10
#define VK_F12 ZUW_VK_F12
#define VK_F4 ZUW_VK_F4
#define VK_HELP ZUW_VK_HELP
#define VK_HOME ZUW_VK_HOME
#define VK_INSERT ZUW_VK_INSERT
#define VK_LBUTTON ZUW_VK_LBUTTON
/* VK_LCONTROL, VK_RCONTROL and their relatives for Shift and Alt can be asked for with
   GetKeyState, but WM_KEYDOWN reports VK_CONTROL, VK_SHIFT or VK_MENU for either side. A switch
   over wParam should use the neutral names. */
#define VK_LCONTROL ZUW_VK_LCONTROL
#define VK_LEFT ZUW_VK_LEFT
#define VK_LMENU ZUW_VK_LMENU
#define VK_LSHIFT ZUW_VK_LSHIFT
#define VK_MBUTTON ZUW_VK_MBUTTON
/* VK_MENU is the Alt key. Keys pressed while it is down arrive as WM_SYSKEYDOWN instead of
   WM_KEYDOWN, and a handler that swallows them also disables the menu shortcuts and Alt+F4. */
#define VK_MENU ZUW_VK_MENU
#define VK_MULTIPLY ZUW_VK_MULTIPLY
/* VK_NEXT and VK_PRIOR are the Page Down and Page Up keys. The names say nothing about moving to a
   next control, which is the job of VK_TAB. */
#define VK_NEXT ZUW_VK_NEXT
#define VK_NUMLOCK ZUW_VK_NUMLOCK
/* VK_NUMPAD0 and VK_NUMPAD9 are given as the ends of a run. A digit follows by subtraction: the 7
   on the pad is VK_NUMPAD0 + 7, and key - VK_NUMPAD0 gives 7 again after the check that the key
   lies within the two ends. */
#define VK_NUMPAD0 ZUW_VK_NUMPAD0
#define VK_NUMPAD9 ZUW_VK_NUMPAD9
#define VK_PAUSE ZUW_VK_PAUSE
#define VK_PRIOR ZUW_VK_PRIOR
#define VK_RBUTTON ZUW_VK_RBUTTON
#define VK_RCONTROL ZUW_VK_RCONTROL
#define VK_RETURN ZUW_VK_RETURN
#define VK_RIGHT ZUW_VK_RIGHT
#define VK_RMENU ZUW_VK_RMENU
#define VK_RSHIFT ZUW_VK_RSHIFT
#define VK_SCROLL ZUW_VK_SCROLL
#define VK_SEPARATOR ZUW_VK_SEPARATOR
#define VK_SHIFT ZUW_VK_SHIFT
#define VK_SPACE ZUW_VK_SPACE
#define VK_SUBTRACT ZUW_VK_SUBTRACT
#define VK_TAB ZUW_VK_TAB
#define VK_UP ZUW_VK_UP
/* WHITENESS has FF in the truth table and so needs neither source nor pattern. It sets all bits,
   which on a palette device means the last index and not necessarily the white of the chosen
   palette. */
#define WHITENESS ZUW_WHITENESS
#define WHITEONBLACK ZUW_WHITEONBLACK
#define WHITE_BRUSH ZUW_WHITE_BRUSH
#define WHITE_PEN ZUW_WHITE_PEN
/* WINDING and ALTERNATE differ where an outline crosses itself. The middle of a five-pointed star
   drawn in one stroke has winding number 2: WINDING fills it because 2 is not 0, ALTERNATE leaves
   it empty because 2 is even. */
#define WINDING ZUW_WINDING
#define WM_ACTIVATE ZUW_WM_ACTIVATE
#define WM_CANCELMODE ZUW_WM_CANCELMODE
/* WM_CAPTURECHANGED tells a window that it has lost the mouse, also when it did so itself with
   ReleaseCapture. It is the place to end a drag, since the button-up message may never arrive if
   another window took the capture. */
#define WM_CAPTURECHANGED ZUW_WM_CAPTURECHANGED
/* WM_CHAR results from TranslateMessage in the message loop and carries a character, whereas
   WM_KEYDOWN carries a key code. The letter a is 'a' in the first and 'A' in the second, whatever
   the state of Shift. */
#define WM_CHAR ZUW_WM_CHAR
#define WM_CLEAR ZUW_WM_CLEAR
/* WM_CLOSE is a request and may be refused by not calling DefWindowProc; WM_DESTROY reports a
   fact. The question whether to save belongs to the first, because at the second the window is
   already off the screen. */
#define WM_CLOSE ZUW_WM_CLOSE
/* Menus, accelerators and controls all send WM_COMMAND. The lParam tells them apart: it holds the
   window handle of a control and is 0 for the other two. */
#define WM_COMMAND ZUW_WM_COMMAND
#define WM_COMPAREITEM ZUW_WM_COMPAREITEM
#define WM_CONTEXTMENU ZUW_WM_CONTEXTMENU
#define WM_COPY ZUW_WM_COPY
/* A window procedure answers -1 to WM_CREATE to have the creation fail, and 0 to go on.
   WM_NCCREATE, which comes earlier, uses the reverse habit: FALSE stops and TRUE goes on. */
#define WM_CREATE ZUW_WM_CREATE
#define WM_CUT ZUW_WM_CUT
#define WM_DESTROY ZUW_WM_DESTROY
#define WM_DESTROYCLIPBOARD ZUW_WM_DESTROYCLIPBOARD
#define WM_DRAWITEM ZUW_WM_DRAWITEM
#define WM_ENABLE ZUW_WM_ENABLE
#define WM_ENTERIDLE ZUW_WM_ENTERIDLE
#define WM_ENTERMENULOOP ZUW_WM_ENTERMENULOOP
/* A non-zero answer to WM_ERASEBKGND says that the background is done. A window that paints its
   whole area from a memory bitmap returns 1 without drawing, which removes the flicker between
   erasing and painting. */
#define WM_ERASEBKGND ZUW_WM_ERASEBKGND
#define WM_EXITMENULOOP ZUW_WM_EXITMENULOOP
/* WM_GETDLGCODE may come with a message in lParam, so that the control can decide key by key. A
   control may thus claim the Enter key alone and still leave Tab to the dialog. */
#define WM_GETDLGCODE ZUW_WM_GETDLGCODE
#define WM_GETFONT ZUW_WM_GETFONT
#define WM_GETMINMAXINFO ZUW_WM_GETMINMAXINFO
/* For WM_GETTEXT the size in wParam includes the null, while the answer does not. With a size of
   10 at most 9 characters are copied, and an answer of 9 can mean that the text was cut. */
#define WM_GETTEXT ZUW_WM_GETTEXT
#define WM_GETTEXTLENGTH ZUW_WM_GETTEXTLENGTH
#define WM_HELP ZUW_WM_HELP
#define WM_HSCROLL ZUW_WM_HSCROLL
/* The answer to WM_INITDIALOG decides about the focus and not about success: TRUE lets the system
   set it to the first control, FALSE says that the procedure has set it itself. */
#define WM_INITDIALOG ZUW_WM_INITDIALOG
#define WM_INITMENU ZUW_WM_INITMENU
#define WM_INITMENUPOPUP ZUW_WM_INITMENUPOPUP
#define WM_KEYDOWN ZUW_WM_KEYDOWN
#define WM_KEYUP ZUW_WM_KEYUP
#define WM_KILLFOCUS ZUW_WM_KILLFOCUS
/* A double click gives four messages in Windows: down, up, double-click, up. The action of a
   single click has therefore already run when WM_LBUTTONDBLCLK arrives, and the two actions must
   be able to follow each other. */
#define WM_LBUTTONDBLCLK ZUW_WM_LBUTTONDBLCLK
#define WM_LBUTTONDOWN ZUW_WM_LBUTTONDOWN
#define WM_LBUTTONUP ZUW_WM_LBUTTONUP
#define WM_MBUTTONDBLCLK ZUW_WM_MBUTTONDBLCLK
#define WM_MBUTTONDOWN ZUW_WM_MBUTTONDOWN
#define WM_MBUTTONUP ZUW_WM_MBUTTONUP
#define WM_MEASUREITEM ZUW_WM_MEASUREITEM
#define WM_MENUSELECT ZUW_WM_MENUSELECT
#define WM_MOUSEMOVE ZUW_WM_MOUSEMOVE
/* WM_MOUSEWHEEL differs from other mouse messages in two ways: its position is in screen
   coordinates, and the distance is the signed high word of wParam in units of 120. Fine wheels
   send less, such as 40, so the rest has to be collected until 120 is reached. */
#define WM_MOUSEWHEEL ZUW_WM_MOUSEWHEEL
#define WM_MOVE ZUW_WM_MOVE
/* WM_NCCALCSIZE turns the window rectangle into the client rectangle. It can arrive before
   WM_CREATE, so a handler must not depend on data that is set up there. */
#define WM_NCCALCSIZE ZUW_WM_NCCALCSIZE
#define WM_NCCREATE ZUW_WM_NCCREATE
/* WM_NCDESTROY is the last message a window receives, after WM_DESTROY and after the children are
   gone. Memory attached to a window is best freed here, since messages in between may still use
   it. */
#define WM_NCDESTROY ZUW_WM_NCDESTROY
/* WM_NCHITTEST carries screen coordinates and is answered with an HT code, which the following
   mouse messages are based on. Answering HTCAPTION for the client area makes the window movable by
   its whole surface. */
#define WM_NCHITTEST ZUW_WM_NCHITTEST
#define WM_NCLBUTTONDOWN ZUW_WM_NCLBUTTONDOWN
#define WM_NCLBUTTONUP ZUW_WM_NCLBUTTONUP
#define WM_NCMOUSEMOVE ZUW_WM_NCMOUSEMOVE
#define WM_NCPAINT ZUW_WM_NCPAINT
#define WM_NEXTDLGCTL ZUW_WM_NEXTDLGCTL
#define WM_NOTIFY ZUW_WM_NOTIFY
#define WM_NULL ZUW_WM_NULL
/* WM_PAINT keeps coming as long as part of the window is invalid. A handler that neither calls
   BeginPaint nor validates the area is therefore called without end and keeps the processor busy. */
#define WM_PAINT ZUW_WM_PAINT
#define WM_PASTE ZUW_WM_PASTE
/* WM_QUIT does not go to a window procedure. It makes GetMessage answer 0 and ends the loop, so a
   nested loop that receives it has to post it again for the outer loop. */
#define WM_QUIT ZUW_WM_QUIT
#define WM_RBUTTONDBLCLK ZUW_WM_RBUTTONDBLCLK
#define WM_RBUTTONDOWN ZUW_WM_RBUTTONDOWN
#define WM_RBUTTONUP ZUW_WM_RBUTTONUP
#define WM_RENDERALLFORMATS ZUW_WM_RENDERALLFORMATS
#define WM_RENDERFORMAT ZUW_WM_RENDERFORMAT
/* The cursor set in WM_SETCURSOR holds until the next mouse movement. A SetCursor call elsewhere
   is soon replaced by the class cursor unless this message is handled as well and answered with
   TRUE. */
#define WM_SETCURSOR ZUW_WM_SETCURSOR
#define WM_SETFOCUS ZUW_WM_SETFOCUS
/* A control uses the font handle given with WM_SETFONT without copying it. The font must live as
   long as the control does, and the control does not delete it. */
#define WM_SETFONT ZUW_WM_SETFONT
/* While redrawing is off through WM_SETREDRAW, changes accumulate without being shown. After it is
   switched on again the window has to be invalidated, since the control does not know which part
   is out of date. */
#define WM_SETREDRAW ZUW_WM_SETREDRAW
#define WM_SETTEXT ZUW_WM_SETTEXT
#define WM_SHOWWINDOW ZUW_WM_SHOWWINDOW
#define WM_SIZE ZUW_WM_SIZE
#define WM_SYSCHAR ZUW_WM_SYSCHAR
#define WM_SYSCOMMAND ZUW_WM_SYSCOMMAND
#define WM_SYSKEYDOWN ZUW_WM_SYSKEYDOWN
#define WM_SYSKEYUP ZUW_WM_SYSKEYUP
/* WM_TIMER has low priority and is produced only when the queue is otherwise empty; several
   periods that have passed merge into one message. Counting the messages is thus no measure of
   time. */
#define WM_TIMER ZUW_WM_TIMER
/* WM_USER is the first number of the range for a window class's own messages. As many standard
   controls define theirs there as well, WM_USER + 1 means different things to different classes
   and must not be broadcast. */
#define WM_USER ZUW_WM_USER
#define WM_VSCROLL ZUW_WM_VSCROLL
#define WM_WINDOWPOSCHANGED ZUW_WM_WINDOWPOSCHANGED
#define WM_WINDOWPOSCHANGING ZUW_WM_WINDOWPOSCHANGING
#define WS_BORDER ZUW_WS_BORDER
/* WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME. The test (style & WS_CAPTION) is
   already true for a plain border; whether there is a title bar follows from (style & WS_CAPTION)
   == WS_CAPTION. */
#define WS_CAPTION ZUW_WS_CAPTION
/* For a child window the menu argument of the creating call is the control id and not a menu.
   WS_CHILD and WS_POPUP exclude each other, and WS_CHILDWINDOW is the same value as WS_CHILD in
   Windows. */
#define WS_CHILD ZUW_WS_CHILD
#define WS_CHILDWINDOW ZUW_WS_CHILDWINDOW
/* WS_CLIPCHILDREN keeps the drawing of a parent out of its children, WS_CLIPSIBLINGS that of
   overlapping siblings out of each other. Without the first a parent that repaints its background
   makes its controls flicker. */
#define WS_CLIPCHILDREN ZUW_WS_CLIPCHILDREN
#define WS_CLIPSIBLINGS ZUW_WS_CLIPSIBLINGS
#define WS_DISABLED ZUW_WS_DISABLED
#define WS_DLGFRAME ZUW_WS_DLGFRAME
#define WS_EX_CLIENTEDGE ZUW_WS_EX_CLIENTEDGE
#define WS_EX_CONTROLPARENT ZUW_WS_EX_CONTROLPARENT
#define WS_EX_DLGMODALFRAME ZUW_WS_EX_DLGMODALFRAME
#define WS_EX_NOPARENTNOTIFY ZUW_WS_EX_NOPARENTNOTIFY
#define WS_EX_TOOLWINDOW ZUW_WS_EX_TOOLWINDOW
#define WS_EX_TOPMOST ZUW_WS_EX_TOPMOST
#define WS_EX_TRANSPARENT ZUW_WS_EX_TRANSPARENT
/* WS_GROUP and WS_MINIMIZEBOX share a bit in Windows, as WS_TABSTOP and WS_MAXIMIZEBOX do. The
   meaning depends on whether the window is a control or has a title bar, which is why code that
   copies styles from one kind to the other needs care. */
#define WS_GROUP ZUW_WS_GROUP
#define WS_HSCROLL ZUW_WS_HSCROLL
#define WS_MAXIMIZE ZUW_WS_MAXIMIZE
#define WS_MAXIMIZEBOX ZUW_WS_MAXIMIZEBOX
#define WS_MINIMIZE ZUW_WS_MINIMIZE
#define WS_MINIMIZEBOX ZUW_WS_MINIMIZEBOX
/* WS_OVERLAPPED is 0, so a window is overlapped when it is neither a child nor a popup.
   WS_OVERLAPPEDWINDOW adds the title bar, system menu, sizing border and both boxes. */
#define WS_OVERLAPPED ZUW_WS_OVERLAPPED
#define WS_OVERLAPPEDWINDOW ZUW_WS_OVERLAPPEDWINDOW
#define WS_POPUP ZUW_WS_POPUP
/* WS_POPUPWINDOW brings WS_POPUP, WS_BORDER and WS_SYSMENU. The system menu shows up only when
   WS_CAPTION is added, because it sits in the title bar. */
#define WS_POPUPWINDOW ZUW_WS_POPUPWINDOW
#define WS_SYSMENU ZUW_WS_SYSMENU
#define WS_TABSTOP ZUW_WS_TABSTOP
#define WS_THICKFRAME ZUW_WS_THICKFRAME
#define WS_VISIBLE ZUW_WS_VISIBLE
#define WS_VSCROLL ZUW_WS_VSCROLL

#ifndef ZU_BUILDING_LIBRARY
/* functions */
#define AbortDoc zuw_AbortDoc
/* The functions are renamed for hosts only; the enclosing test on ZU_BUILDING_LIBRARY keeps the
   block from library sources. The same test surrounds the saving and the restoring of these names,
   so the setting has to be the same when the headers begin and when they end, or some names would
   be restored that were never saved. */
#define AppendMenu zuw_AppendMenu
#define Arc zuw_Arc
/* BeginPaint validates the region and EndPaint gives the context back, so in Windows they go in
   pairs and only within WM_PAINT. Drawing at any other time uses GetDC and ReleaseDC. */
#define BeginPaint zuw_BeginPaint
/* The aliases have no parameter list, so a function's name is replaced even where it is not
   called. "&BitBlt" or a table of function pointers reaches zuw_BitBlt, but a class member called
   BitBlt is renamed along with it. */
#define BitBlt zuw_BitBlt
/* A WNDPROC obtained from a window should be passed to CallWindowProc and not be called directly,
   since in Windows the value can be a special handle rather than an address. */
#define CallWindowProc zuw_CallWindowProc
#define CheckDlgButton zuw_CheckDlgButton
#define CheckMenuItem zuw_CheckMenuItem
#define CheckRadioButton zuw_CheckRadioButton
#define ChooseColor zuw_ChooseColor
/* Arc, Chord, Pie, Ellipse, Polygon and Rectangle are words that a drawing program may well use
   for its own classes. A class Chord declared after the headers really becomes zuw_Chord; a source
   file that declares it without them uses Chord, and the linker finds two different types. */
#define Chord zuw_Chord
#define ClientToScreen zuw_ClientToScreen
/* The clipboard is open to one window at a time, so each successful OpenClipboard needs its
   CloseClipboard soon and on all paths. Keeping it open blocks the other programs. */
#define CloseClipboard zuw_CloseClipboard
/* CloseMetaFile ends a recording and turns its device context into a metafile handle; the context
   is gone after that. DeleteDC is the wrong call for it, and the resulting handle in turn needs
   DeleteMetaFile. */
#define CloseMetaFile zuw_CloseMetaFile
#define ClosePrinter zuw_ClosePrinter
/* The target of CombineRgn must be an existing region, which the call overwrites; it does not
   create one. The usual preparation is CreateRectRgn(0, 0, 0, 0). The target may be the same as
   one of the sources. */
#define CombineRgn zuw_CombineRgn
#define CommDlgExtendedError zuw_CommDlgExtendedError
/* Copying gives a second, independent metafile with its own lifetime. A program that hands one to
   the clipboard while keeping its own needs the copy, as the clipboard becomes the owner of what
   it gets. */
#define CopyMetaFile zuw_CopyMetaFile
#define CopyRect zuw_CopyRect
#define CountClipboardFormats zuw_CountClipboardFormats
#define CreateBitmap zuw_CreateBitmap
#define CreateBrushIndirect zuw_CreateBrushIndirect
/* The bitmap takes the colour format of the given context. A new memory context holds a bitmap of
   one pixel in monochrome, so a bitmap compatible with it is monochrome, too; the screen or window
   context has to be passed. */
#define CreateCompatibleBitmap zuw_CreateCompatibleBitmap
/* A memory context is of use only after a bitmap has been selected into it. At the end the former
   bitmap is selected back, then the bitmap is deleted and after it the context. */
#define CreateCompatibleDC zuw_CreateCompatibleDC
#define CreateDC zuw_CreateDC
#define CreateDIBPatternBrushPt zuw_CreateDIBPatternBrushPt
#define CreateDIBitmap zuw_CreateDIBitmap
/* CreateDialogParam returns at once and needs IsDialogMessage in the message loop of the caller;
   DialogBoxParam runs a loop of its own and returns when the dialog ends. The first is closed with
   DestroyWindow, the second with EndDialog. */
#define CreateDialogParam zuw_CreateDialogParam
/* Elliptic and rectangular regions leave out their right and bottom edges, like RECT. A region
   covering the same pixels as a drawn outline may therefore need one unit more on these sides. */
#define CreateEllipticRgn zuw_CreateEllipticRgn
#define CreateFont zuw_CreateFont
#define CreateFontIndirect zuw_CreateFontIndirect
#define CreateHatchBrush zuw_CreateHatchBrush
/* An information context answers questions about a device without being ready to draw on it, which
   makes it cheaper than CreateDC for measuring text or asking capabilities. Both are released with
   DeleteDC. */
#define CreateIC zuw_CreateIC
#define CreateMenu zuw_CreateMenu
#define CreateMetaFile zuw_CreateMetaFile
#define CreatePalette zuw_CreatePalette
#define CreatePatternBrush zuw_CreatePatternBrush
#define CreatePen zuw_CreatePen
#define CreatePenIndirect zuw_CreatePenIndirect
#define CreatePolygonRgn zuw_CreatePolygonRgn
/* A popup menu belongs to the program until it is attached to another menu or a window. One made
   for a single TrackPopupMenu call must be destroyed by the caller afterwards. */
#define CreatePopupMenu zuw_CreatePopupMenu
#define CreateRectRgn zuw_CreateRectRgn
#define CreateRectRgnIndirect zuw_CreateRectRgnIndirect
#define CreateSolidBrush zuw_CreateSolidBrush
#define CreateWindowEx zuw_CreateWindowEx
/* DPtoLP and LPtoDP convert in place with the mapping mode, origins and extents that are set at
   that moment. Points converted before a change of the mapping do not fit afterwards. */
#define DPtoLP zuw_DPtoLP
#define DefDlgProc zuw_DefDlgProc
/* Messages that a window procedure does not handle have to go to DefWindowProc, with the answer
   returned. Dropping them disables moving, closing, painting of the frame and much else that a
   window is expected to do. */
#define DefWindowProc zuw_DefWindowProc
#define DeleteDC zuw_DeleteDC
#define DeleteMenu zuw_DeleteMenu
#define DeleteMetaFile zuw_DeleteMetaFile
/* An object must not be deleted while it is selected into a device context. The safe order is to
   select the old object back and then delete; stock objects need no deletion. */
#define DeleteObject zuw_DeleteObject
#define DestroyCursor zuw_DestroyCursor
#define DestroyMenu zuw_DestroyMenu
/* Destroying a window also destroys its children and the windows it owns, so their handles become
   invalid together. In Windows only the thread that created the window can destroy it. */
#define DestroyWindow zuw_DestroyWindow
#define DeviceCapabilities zuw_DeviceCapabilities
#define DialogBoxParam zuw_DialogBoxParam
#define DispatchMessage zuw_DispatchMessage
/* The size of a DEVMODE depends on the printer driver, which may append private data. The call is
   made with mode 0 first to learn the size, then with a buffer that large; sizeof(DEVMODE) is not
   enough. */
#define DocumentProperties zuw_DocumentProperties
#define DrawIcon zuw_DrawIcon
#define DrawText zuw_DrawText
#define Ellipse zuw_Ellipse
#define EmptyClipboard zuw_EmptyClipboard
#define EnableMenuItem zuw_EnableMenuItem
#define EnableWindow zuw_EnableWindow
/* EndDialog does not destroy the dialog at once. It sets a mark with the result, and the dialog
   goes away when its procedure returns, so code after the call still runs with a valid window. */
#define EndDialog zuw_EndDialog
/* A print job follows a fixed order: StartDoc, then StartPage and EndPage for each page, then
   EndDoc. After an error or a user's cancel AbortDoc takes the place of EndDoc, and the two are
   not both called. */
#define EndDoc zuw_EndDoc
#define EndPage zuw_EndPage
#define EndPaint zuw_EndPaint
/* Enumeration starts with 0 and passes the last answer back in until 0 comes again. The clipboard
   has to be open, and the formats appear in the order in which the owner placed them, best first
   by custom. */
#define EnumClipboardFormats zuw_EnumClipboardFormats
#define EnumFontFamilies zuw_EnumFontFamilies
#define EnumFontFamiliesEx zuw_EnumFontFamiliesEx
/* As with DeviceCapabilities, the list is fetched in two calls, the first to learn the size in
   bytes. The strings lie in the same buffer behind the structs, so the buffer must stay until the
   last name has been used. */
#define EnumPrinters zuw_EnumPrinters
#define EqualRect zuw_EqualRect
#define EqualRgn zuw_EqualRgn
/* Clip calls such as ExcludeClipRect take logical coordinates, whereas a region selected with
   SelectClipRgn is in device units. The two agree only in MM_TEXT with the origins at 0. */
#define ExcludeClipRect zuw_ExcludeClipRect
#define ExtSelectClipRgn zuw_ExtSelectClipRgn
#define ExtTextOut zuw_ExtTextOut
/* FillRect uses the brush it is given and neither pen nor selected brush, and it leaves out the
   right and bottom edges. Rectangle draws an outline with the current pen and fills with the
   current brush. */
#define FillRect zuw_FillRect
#define FillRgn zuw_FillRgn
#define FrameRect zuw_FrameRect
#define GdiFlush zuw_GdiFlush
#define GetActiveWindow zuw_GetActiveWindow
#define GetAsyncKeyState zuw_GetAsyncKeyState
#define GetBitmapBits zuw_GetBitmapBits
/* The background colour serves text, hatched brushes and styled lines, and monochrome to colour
   copies: there, 1 bits take the background colour and 0 bits the text colour. A blit of a mask
   thus depends on settings that look unrelated. */
#define GetBkColor zuw_GetBkColor
#define GetBkMode zuw_GetBkMode
#define GetBrushOrgEx zuw_GetBrushOrgEx
#define GetCapture zuw_GetCapture
#define GetCharWidth32 zuw_GetCharWidth32
#define GetClassInfo zuw_GetClassInfo
#define GetClassName zuw_GetClassName
#define GetClientRect zuw_GetClientRect
#define GetClipBox zuw_GetClipBox
/* GetClipRgn has three answers in Windows: 1 when a region was copied, 0 when no clip region is
   set and -1 for an error. With 0 the target region is not written, so the program has to remember
   that case when it restores the clip. */
#define GetClipRgn zuw_GetClipRgn
/* The handle from GetClipboardData still belongs to the clipboard. It may be locked and read while
   the clipboard is open but not freed or kept; data needed later has to be copied. */
#define GetClipboardData zuw_GetClipboardData
#define GetClipboardFormatName zuw_GetClipboardFormatName
#define GetClipboardOwner zuw_GetClipboardOwner
#define GetCurrentObject zuw_GetCurrentObject
#define GetCurrentPositionEx zuw_GetCurrentPositionEx
#define GetCursor zuw_GetCursor
#define GetCursorPos zuw_GetCursorPos
/* A context from GetDC is returned with ReleaseDC, one from CreateDC is ended with DeleteDC. The
   two ways are not interchangeable, although both kinds have the same handle type. */
#define GetDC zuw_GetDC
/* Called with a null pointer for the bits, GetDIBits fills in the header only, which gives the
   needed size. Rows are padded to 4 bytes: a 24-bit row of 5 pixels takes 15 bytes and occupies
   16. */
#define GetDIBits zuw_GetDIBits
#define GetDesktopWindow zuw_GetDesktopWindow
#define GetDeviceCaps zuw_GetDeviceCaps
#define GetDlgCtrlID zuw_GetDlgCtrlID
#define GetDlgItem zuw_GetDlgItem
#define GetDlgItemText zuw_GetDlgItemText
#define GetDoubleClickTime zuw_GetDoubleClickTime
#define GetFocus zuw_GetFocus
/* GetKeyState gives the state that belongs to the message being handled, GetAsyncKeyState the one
   at this instant. In the result the sign bit means pressed and bit 0 toggled, so "< 0" is the
   test for a held key. */
#define GetKeyState zuw_GetKeyState
#define GetMapMode zuw_GetMapMode
#define GetMenuItemCount zuw_GetMenuItemCount
/* An item that opens a submenu has no command id, and GetMenuItemID answers -1 for it in Windows.
   The value should be sorted out before it is compared with ids or stored as unsigned. */
#define GetMenuItemID zuw_GetMenuItemID
#define GetMenuState zuw_GetMenuState
#define GetMenuString zuw_GetMenuString
/* GetMessage has three outcomes in Windows: positive for a message, 0 for WM_QUIT and -1 for an
   error. A loop "while (GetMessage(...))" keeps running on -1 with an old message, so "> 0" is the
   better condition. */
#define GetMessage zuw_GetMessage
#define GetMessageTime zuw_GetMessageTime
#define GetMetaFileBitsEx zuw_GetMetaFileBitsEx
#define GetNextDlgGroupItem zuw_GetNextDlgGroupItem
#define GetNextDlgTabItem zuw_GetNextDlgTabItem
/* GetObject fills a struct that suits the kind of object: BITMAP, LOGPEN, LOGBRUSH or LOGFONT. The
   result is the number of bytes stored and 0 on failure, and the caller has to know the kind, for
   instance from GetObjectType. */
#define GetObject zuw_GetObject
#define GetObjectType zuw_GetObjectType
#define GetOpenClipboardWindow zuw_GetOpenClipboardWindow
#define GetParent zuw_GetParent
/* GetPixel answers CLR_INVALID for a point outside the clipping area, which is a normal case near
   the border of a window. Reading pixel by pixel is slow; for whole pictures GetDIBits is the way. */
#define GetPixel zuw_GetPixel
#define GetPolyFillMode zuw_GetPolyFillMode
#define GetPrinter zuw_GetPrinter
#define GetROP2 zuw_GetROP2
#define GetRgnBox zuw_GetRgnBox
#define GetSaveFileName zuw_GetSaveFileName
#define GetScrollInfo zuw_GetScrollInfo
#define GetScrollPos zuw_GetScrollPos
#define GetScrollRange zuw_GetScrollRange
/* Stock objects belong to the system. They can be selected and used without limits, and the result
   does not have to be released. */
#define GetStockObject zuw_GetStockObject
#define GetStretchBltMode zuw_GetStretchBltMode
#define GetSubMenu zuw_GetSubMenu
#define GetSysColor zuw_GetSysColor
#define GetSystemMetrics zuw_GetSystemMetrics
#define GetTextAlign zuw_GetTextAlign
/* The text spacing set for a device context is added to each character. A measurement done with
   another spacing than the drawing is wrong by the number of characters times the difference: 20
   characters with 2 more units make 40. */
#define GetTextCharacterExtra zuw_GetTextCharacterExtra
#define GetTextColor zuw_GetTextColor
#define GetTextExtentPoint zuw_GetTextExtentPoint
/* GetTextExtentPoint32 measures a single line with the font selected at the time. The font has to
   be selected before measuring, and the count given excludes a closing null, or one more character
   would be measured. */
#define GetTextExtentPoint32 zuw_GetTextExtentPoint32
#define GetTextFace zuw_GetTextFace
#define GetTextMetrics zuw_GetTextMetrics
/* The update rectangle has to be asked for before BeginPaint, which validates the window and so
   empties it. Within painting the same information is in the PAINTSTRUCT. */
#define GetUpdateRect zuw_GetUpdateRect
#define GetViewportExtEx zuw_GetViewportExtEx
#define GetViewportOrgEx zuw_GetViewportOrgEx
#define GetWindow zuw_GetWindow
#define GetWindowExtEx zuw_GetWindowExtEx
/* GetWindowLong can return 0 as a proper value. The two forms differ in width, so a pointer stored
   with SetWindowLongPtr must be read by GetWindowLongPtr and not by this one. */
#define GetWindowLong zuw_GetWindowLong
#define GetWindowLongPtr zuw_GetWindowLongPtr
#define GetWindowOrgEx zuw_GetWindowOrgEx
#define GetWindowRect zuw_GetWindowRect
#define GetWindowText zuw_GetWindowText
#define GetWindowTextLength zuw_GetWindowTextLength
/* In a host "GlobalAlloc(GHND, 100)" expands to "zuw_GlobalAlloc((0x0002 | 0x0040), 100)" in the
   end, as the result of each replacement is scanned again. The type, constant and function lists
   thus work together in one expression. */
#define GlobalAlloc zuw_GlobalAlloc
#define GlobalFlags zuw_GlobalFlags
#define GlobalFree zuw_GlobalFree
/* Locks are counted, so each GlobalLock that succeeded wants one GlobalUnlock. The pointer is good
   until the last unlock; a movable block may change its address afterwards, and a pointer kept
   across that point is stale. */
#define GlobalLock zuw_GlobalLock
/* A reallocation can fail, and in Windows the old block then remains valid. Assigning the result
   straight to the only variable that holds the handle would lose the block, so it goes to a second
   variable first. */
#define GlobalReAlloc zuw_GlobalReAlloc
#define GlobalSize zuw_GlobalSize
/* An answer of 0 from GlobalUnlock is no sign of failure in Windows: it says that the lock count
   has reached zero. GlobalFree follows yet another rule, with 0 as success, so the results of
   these calls cannot be checked in a uniform way. */
#define GlobalUnlock zuw_GlobalUnlock
/* From here on come the calls that begin with Host, which Windows does not have. They are renamed
   with the rest, so under ZU_NO_WINDOWS_NAMES they too are to be written with zuw_ in front. */
#define HostAdvanceClock zuw_HostAdvanceClock
#define HostCaptureWindow zuw_HostCaptureWindow
#define HostCaptureWindowPNG zuw_HostCaptureWindowPNG
#define HostClick zuw_HostClick
#define HostDefinePrinter zuw_HostDefinePrinter
#define HostDisplayKind zuw_HostDisplayKind
#define HostDrag zuw_HostDrag
#define HostEndModal zuw_HostEndModal
#define HostGetCommonDialog zuw_HostGetCommonDialog
#define HostGetDialogTemplate zuw_HostGetDialogTemplate
#define HostGetModalWindow zuw_HostGetModalWindow
#define HostGetNativeWindow zuw_HostGetNativeWindow
#define HostGetPrintOutput zuw_HostGetPrintOutput
#define HostKey zuw_HostKey
#define HostKeyStroke zuw_HostKeyStroke
#define HostMouseButton zuw_HostMouseButton
#define HostMouseMove zuw_HostMouseMove
#define HostPumpMessages zuw_HostPumpMessages
#define HostRemovePrinter zuw_HostRemovePrinter
#define HostResize zuw_HostResize
#define HostScrollBar zuw_HostScrollBar
/* The declaration in zodorodu_kernel.h, read through this line and the type line, becomes "void
   zuw_HostSetDebugCallback(zuw_HOSTDEBUGPROC proc, void *user)". The callback receives a pointer
   to const text and the user pointer, which lets one function serve several objects without global
   variables. */
#define HostSetDebugCallback zuw_HostSetDebugCallback
#define HostSetHelpCallback zuw_HostSetHelpCallback
#define HostSetModalHook zuw_HostSetModalHook
#define HostSetPrintDirectory zuw_HostSetPrintDirectory
#define HostSetScreenSize zuw_HostSetScreenSize
#define HostTypeText zuw_HostTypeText
/* Negative amounts shrink the rectangle. Both sides move, so InflateRect by -5 makes a width of
   100 into 90, and a width of 8 into -2, an inverted rectangle that should be checked with
   IsRectEmpty. */
#define InflateRect zuw_InflateRect
#define InsertMenu zuw_InsertMenu
#define IntersectClipRect zuw_IntersectClipRect
/* IntersectRect answers FALSE and sets an empty rectangle when the two do not overlap. Rectangles
   that merely touch, such as 0 to 10 and 10 to 20, have no common area because the right edge is
   excluded. */
#define IntersectRect zuw_IntersectRect
/* Invalid areas add up and are painted later in one WM_PAINT, so several calls in a row cost one
   repaint. A null rectangle stands for the whole client area; the last argument decides whether
   the background is erased first. */
#define InvalidateRect zuw_InvalidateRect
#define InvalidateRgn zuw_InvalidateRgn
#define InvertRect zuw_InvertRect
#define IsChild zuw_IsChild
#define IsClipboardFormatAvailable zuw_IsClipboardFormatAvailable
/* A message that IsDialogMessage has handled must not be passed on to TranslateMessage and
   DispatchMessage, or keys would be processed twice. The call therefore stands in the condition of
   the loop. */
#define IsDialogMessage zuw_IsDialogMessage
#define IsDlgButtonChecked zuw_IsDlgButtonChecked
#define IsMenu zuw_IsMenu
/* A rectangle counts as empty when its width or height is zero or negative. One with swapped
   corners, left 50 and right 10, is empty by this rule although it looks like 40 units. */
#define IsRectEmpty zuw_IsRectEmpty
#define IsWindow zuw_IsWindow
#define IsWindowEnabled zuw_IsWindowEnabled
#define IsWindowVisible zuw_IsWindowVisible
/* KillTimer does not remove WM_TIMER messages already waiting in the queue. The handler may thus
   run once more after the call and has to cope with data that is gone. */
#define KillTimer zuw_KillTimer
#define LPtoDP zuw_LPtoDP
/* The end point is not drawn by LineTo. A line from 0 to 10 covers the pixels 0 to 9, which lets
   connected lines avoid drawing their joints twice, an advantage with R2_XORPEN. */
#define LineTo zuw_LineTo
#define LoadCursor zuw_LoadCursor
#define LoadIcon zuw_LoadIcon
#define MapDialogRect zuw_MapDialogRect
/* MapWindowPoints converts between the client areas of two windows, with null standing for the
   screen. A RECT can be passed as two points, which saves a pair of ClientToScreen and
   ScreenToClient calls. */
#define MapWindowPoints zuw_MapWindowPoints
#define MessageBeep zuw_MessageBeep
#define MessageBox zuw_MessageBox
#define ModifyMenu zuw_ModifyMenu
/* The old position is stored through the last argument of MoveToEx, which may be null in Windows
   when it is of no interest. The position is a property of the device context and is saved by
   SaveDC. */
#define MoveToEx zuw_MoveToEx
#define MoveWindow zuw_MoveWindow
#define OffsetClipRgn zuw_OffsetClipRgn
#define OffsetRect zuw_OffsetRect
#define OffsetRgn zuw_OffsetRgn
/* The offsets are added to the origin that is already set, in contrast to SetViewportOrgEx, which
   replaces it. Repeating the call in each paint moves the picture further unless the context is
   saved and restored. */
#define OffsetViewportOrgEx zuw_OffsetViewportOrgEx
#define OffsetWindowOrgEx zuw_OffsetWindowOrgEx
#define OpenClipboard zuw_OpenClipboard
/* OpenPrinter yields a printer handle, not a device context, and is ended with ClosePrinter.
   Drawing needs CreateDC with the printer's name; the two handles are for different groups of
   calls. */
#define OpenPrinter zuw_OpenPrinter
#define PatBlt zuw_PatBlt
/* PeekMessage returns at once, with FALSE when nothing is waiting. A loop built on it alone uses
   the processor fully while idle, so it should end in WaitMessage or GetMessage when there is no
   work. */
#define PeekMessage zuw_PeekMessage
#define Pie zuw_Pie
/* A metafile carries mapping calls of its own and changes the target context when it is played.
   SaveDC before and RestoreDC after keep such changes away from the following drawing. */
#define PlayMetaFile zuw_PlayMetaFile
/* PolyPolygon draws several closed outlines as one shape, so that the fill mode decides about
   overlaps. A ring comes from two circles with ALTERNATE: points inside the inner one are crossed
   twice and stay empty. */
#define PolyPolygon zuw_PolyPolygon
#define Polygon zuw_Polygon
/* Polyline neither uses nor moves the current position and does not close the figure. A closed
   outline has to repeat its first point at the end, while Polygon adds that line itself. */
#define Polyline zuw_Polyline
/* PostMessage returns before the message is handled. Pointers to local variables must not be
   passed, as they are gone by then; SendMessage waits and allows them. */
#define PostMessage zuw_PostMessage
/* PostQuitMessage only sets a mark: GetMessage yields WM_QUIT once the queue is otherwise empty.
   Code after the call goes on running, and the exit code turns up in the wParam of that message. */
#define PostQuitMessage zuw_PostQuitMessage
/* PtInRect includes the left and top edges and leaves out the right and bottom ones. For a
   rectangle from 10 to 20 the x values 10 to 19 are inside, so neighbouring rectangles never both
   claim a point. */
#define PtInRect zuw_PtInRect
#define PtInRegion zuw_PtInRegion
#define PtVisible zuw_PtVisible
/* SelectPalette has to come before RealizePalette, and drawing after it. The answer is the number
   of entries that changed; if it is not 0 the window should be repainted. */
#define RealizePalette zuw_RealizePalette
#define RectInRegion zuw_RectInRegion
#define RectVisible zuw_RectVisible
#define Rectangle zuw_Rectangle
/* The name of a class can be registered once per program instance, and a second attempt fails. The
   class must outlive its windows: UnregisterClass fails while one of them exists. */
#define RegisterClass zuw_RegisterClass
#define RegisterClipboardFormat zuw_RegisterClipboardFormat
/* ReleaseCapture sends WM_CAPTURECHANGED before it returns. State that the handler of this message
   looks at should therefore be set before the call. */
#define ReleaseCapture zuw_ReleaseCapture
#define ReleaseDC zuw_ReleaseDC
#define RemoveMenu zuw_RemoveMenu
/* RestoreDC takes either the number that SaveDC answered or a negative count, with -1 for the
   latest state. Restoring an older state throws away the ones saved after it, and objects selected
   since then are deselected, which allows them to be deleted. */
#define RestoreDC zuw_RestoreDC
#define RoundRect zuw_RoundRect
#define SaveDC zuw_SaveDC
#define ScaleViewportExtEx zuw_ScaleViewportExtEx
#define ScaleWindowExtEx zuw_ScaleWindowExtEx
#define ScreenToClient zuw_ScreenToClient
/* The region is copied into the context, so the caller keeps its own and must delete it. A null
   region removes clipping, which differs from an empty region, under which nothing can be seen. */
#define SelectClipRgn zuw_SelectClipRgn
/* SelectObject returns the object of the same kind that it replaces. It has to be kept and
   selected back before the new one is deleted; for regions the result is a region code instead of
   a handle. */
#define SelectObject zuw_SelectObject
/* Palettes do not go through SelectObject but have this call of their own, with a flag that asks
   for background treatment. The former palette is returned and should be put back before the new
   one is deleted. */
#define SelectPalette zuw_SelectPalette
#define SendDlgItemMessage zuw_SendDlgItemMessage
/* SendMessage calls the window procedure directly and returns its answer, so the receiver may run
   in the middle of the caller's work. Data that both use has to be consistent before the call. */
#define SendMessage zuw_SendMessage
#define SetAbortProc zuw_SetAbortProc
#define SetBkColor zuw_SetBkColor
#define SetBkMode zuw_SetBkMode
#define SetBrushOrgEx zuw_SetBrushOrgEx
/* Only one window can have the capture, and it gets the mouse messages even when the pointer is
   outside. Coordinates can then be negative, which is where the signed GET_X_LPARAM counts. */
#define SetCapture zuw_SetCapture
/* On success the clipboard owns the memory block, and the program must not free or change it any
   more; on failure it stays with the program. In Windows the block must be movable, and
   EmptyClipboard has to come first to become the owner. */
#define SetClipboardData zuw_SetClipboardData
#define SetCursor zuw_SetCursor
#define SetCursorPos zuw_SetCursorPos
#define SetDIBits zuw_SetDIBits
#define SetDlgItemText zuw_SetDlgItemText
#define SetFocus zuw_SetFocus
#define SetMapMode zuw_SetMapMode
#define SetMetaFileBitsEx zuw_SetMetaFileBitsEx
/* The new parent does not change the style: making a child of a popup window requires switching
   WS_POPUP and WS_CHILD by hand. The position is then counted in the client area of the new
   parent. */
#define SetParent zuw_SetParent
/* SetPixel answers the colour that was really set, which may differ from the one asked for;
   SetPixelV leaves this out and so has less to do. Points outside the clip area are ignored. */
#define SetPixel zuw_SetPixel
#define SetPixelV zuw_SetPixelV
#define SetPolyFillMode zuw_SetPolyFillMode
#define SetROP2 zuw_SetROP2
#define SetRect zuw_SetRect
#define SetRectEmpty zuw_SetRectEmpty
/* SetRectRgn changes an existing region into a rectangle instead of making a new one. A scratch
   region can thus be kept and reused in a loop without creating and deleting. */
#define SetRectRgn zuw_SetRectRgn
/* Only the members named in the mask are taken from the struct. If the range or page makes
   scrolling needless the bar is hidden, which changes the client area and brings a WM_SIZE in the
   middle of the call. */
#define SetScrollInfo zuw_SetScrollInfo
#define SetScrollPos zuw_SetScrollPos
#define SetScrollRange zuw_SetScrollRange
#define SetStretchBltMode zuw_SetStretchBltMode
/* The alignment is a property of the device context and affects TextOut, ExtTextOut and DrawText.
   DrawText expects the default setting, so a changed alignment should be set back before it is
   used. */
#define SetTextAlign zuw_SetTextAlign
#define SetTextCharacterExtra zuw_SetTextCharacterExtra
#define SetTextColor zuw_SetTextColor
/* A second SetTimer with the same window and id replaces the first timer and starts the period
   anew. This makes it possible to wait for a pause in the input: each key sets the timer again,
   and it fires when no more come. */
#define SetTimer zuw_SetTimer
/* The extents count only in MM_ISOTROPIC and MM_ANISOTROPIC and are ignored in the other modes, so
   SetMapMode comes first. A negative y extent makes the axis point upwards, as in a chart. */
#define SetViewportExtEx zuw_SetViewportExtEx
#define SetViewportOrgEx zuw_SetViewportOrgEx
/* Window and viewport extents matter through their ratio. With a window of 1000 and a viewport of
   500 a length of 200 logical units becomes 200 * 500 / 1000 = 100 device units. */
#define SetWindowExtEx zuw_SetWindowExtEx
/* SetWindowLong returns the former value, which may be 0. In Windows an error can be told from it
   only by clearing the last error before the call and looking at it afterwards. */
#define SetWindowLong zuw_SetWindowLong
/* With GWLP_USERDATA a program can tie its own object to a window. Messages arrive before this has
   been done, during creation, so the window procedure has to expect 0 when it reads the value. */
#define SetWindowLongPtr zuw_SetWindowLongPtr
#define SetWindowOrgEx zuw_SetWindowOrgEx
#define SetWindowPos zuw_SetWindowPos
#define SetWindowText zuw_SetWindowText
/* ShowCursor works on a counter and not on a switch: the cursor is visible while the counter is 0
   or more. Two calls to hide need two to show, and unbalanced calls leave the pointer missing. */
#define ShowCursor zuw_ShowCursor
#define ShowScrollBar zuw_ShowScrollBar
/* The answer of ShowWindow tells whether the window was visible before, not whether the call
   worked. FALSE is the normal result for showing a hidden window. */
#define ShowWindow zuw_ShowWindow
#define StartDoc zuw_StartDoc
#define StartPage zuw_StartPage
/* StretchBlt mirrors the picture when source and target have extents of opposite sign. The quality
   on shrinking depends on the stretch mode of the target context, which has to be set before the
   call. */
#define StretchBlt zuw_StretchBlt
/* The height in the DIB header decides on the order of the rows: positive means that the first row
   in memory is the bottom one, negative the top one. Reading the sign wrongly turns the picture
   upside down. */
#define StretchDIBits zuw_StretchDIBits
/* SubtractRect can express its result only if it is a rectangle again. Taking 50 to 100 off a
   strip from 0 to 100 of equal height leaves 0 to 50; a piece cut from a corner or the middle
   leaves the first rectangle unchanged. */
#define SubtractRect zuw_SubtractRect
#define TextOut zuw_TextOut
/* For a menu that does not belong to the foreground window, a click elsewhere may fail to close
   it, so the window is brought forward first. The coordinates are those of the screen, not of the
   client area. */
#define TrackPopupMenu zuw_TrackPopupMenu
/* TranslateMessage does not change the message it gets; it posts an extra WM_CHAR where the key
   has a character. It has to stand before DispatchMessage, so that the character follows its key
   directly. */
#define TranslateMessage zuw_TranslateMessage
/* UnionRect ignores an empty rectangle instead of including its position. Starting with an empty
   one and adding rectangle after rectangle therefore yields the bounding box with no special case
   for the first. */
#define UnionRect zuw_UnionRect
#define UnregisterClass zuw_UnregisterClass
/* UpdateWindow sends WM_PAINT straight away if something is invalid and does nothing otherwise. It
   makes progress displays move during long work, but calls the paint code in the middle of that
   work. */
#define UpdateWindow zuw_UpdateWindow
/* ValidateRect takes an area out of the pending repaint, for code that has already drawn it.
   Validating more than was drawn leaves stale pixels until something else invalidates them. */
#define ValidateRect zuw_ValidateRect
#define ValidateRgn zuw_ValidateRgn
/* WaitMessage returns when new input arrives, and messages already seen by PeekMessage without
   removal do not count as new. The queue should be emptied before the wait, or a message may lie
   there unhandled. */
#define WaitMessage zuw_WaitMessage
#define WinHelp zuw_WinHelp
/* This closes the function list, which is sorted by character code like the type list, so LPtoDP
   stands before LineTo. WindowFromDC, the last entry, answers null for a memory or printer
   context, since those belong to no window. */
#define WindowFromDC zuw_WindowFromDC
/* end of functions */
#endif

#elif defined(ZODORODU_NAMES_ON) && defined(ZODORODU_NAMES_DONE) && defined(ZU_NO_WINDOWS_NAMES)
#undef ZODORODU_NAMES_ON
#undef ABORTPROC
#undef ATOM
#undef BITMAP
#undef BITMAPCOREHEADER
#undef BITMAPFILEHEADER
#undef BITMAPINFO
#undef BITMAPINFOHEADER
#undef BOOL
#undef BYTE
#undef CHAR
#undef CHOOSECOLOR
#undef CHOOSECOLORA
#undef COLORREF
#undef COMPAREITEMSTRUCT
#undef CREATESTRUCT
#undef CREATESTRUCTA
#undef DEVMODE
#undef DEVMODEA
#undef DLGPROC
#undef DOCINFO
#undef DOCINFOA
#undef DRAWITEMSTRUCT
#undef DWORD
#undef DWORD_PTR
#undef FLOAT
#undef FONTENUMPROC
#undef FONTENUMPROCA
#undef HANDLE
#undef HBITMAP
#undef HBRUSH
#undef HCURSOR
#undef HDC
#undef HFILE
#undef HFONT
#undef HGDIOBJ
#undef HGLOBAL
#undef HICON
#undef HINSTANCE
#undef HLOCAL
#undef HMENU
#undef HMETAFILE
#undef HMODULE
#undef HOSTCOMMONDIALOG
#undef HOSTDEBUGPROC
#undef HOSTHELPPROC
#undef HOSTMODALPROC
#undef HOSTPRINTER
#undef HPALETTE
#undef HPEN
#undef HRGN
#undef HRSRC
#undef HWND
#undef INT
#undef INT_PTR
#undef LOGBRUSH
#undef LOGFONT
#undef LOGFONTA
#undef LOGPALETTE
#undef LOGPEN
#undef LONG
#undef LONG_PTR
#undef LPARAM
#undef LPBITMAP
#undef LPBITMAPINFO
#undef LPBITMAPINFOHEADER
#undef LPBYTE
#undef LPCHOOSECOLOR
#undef LPCOMPAREITEMSTRUCT
#undef LPCREATESTRUCT
#undef LPCRECT
#undef LPCSCROLLINFO
#undef LPCSTR
#undef LPCVOID
#undef LPDEVMODE
#undef LPDRAWITEMSTRUCT
#undef LPDWORD
#undef LPINT
#undef LPLOGBRUSH
#undef LPLOGFONT
#undef LPLOGPEN
#undef LPMEASUREITEMSTRUCT
#undef LPMETAFILEPICT
#undef LPMINMAXINFO
#undef LPMSG
#undef LPNMHDR
#undef LPOPENFILENAME
#undef LPPAINTSTRUCT
#undef LPPOINT
#undef LPRECT
#undef LPSCROLLINFO
#undef LPSIZE
#undef LPSTR
#undef LPTCITEM
#undef LPTEXTMETRIC
#undef LPVOID
#undef LPWINDOWPOS
#undef LPWNDCLASS
#undef LRESULT
#undef MEASUREITEMSTRUCT
#undef METAFILEPICT
#undef MINMAXINFO
#undef MSG
#undef NMHDR
#undef OPENFILENAME
#undef OPENFILENAMEA
#undef PAINTSTRUCT
#undef PALETTEENTRY
#undef POINT
#undef PRINTER_DEFAULTS
#undef PRINTER_DEFAULTSA
#undef PRINTER_INFO_1
#undef PRINTER_INFO_1A
#undef PRINTER_INFO_2
#undef PRINTER_INFO_2A
#undef RECT
#undef RGBQUAD
#undef RGBTRIPLE
#undef SCROLLINFO
#undef SHORT
#undef SIZE
#undef TCITEM
#undef TCITEMA
#undef TEXTMETRIC
#undef TEXTMETRICA
#undef TIMERPROC
#undef UCHAR
#undef UINT
#undef UINT_PTR
#undef ULONG
#undef USHORT
#undef WINDOWPOS
#undef WNDCLASS
#undef WNDCLASSA
#undef WNDPROC
#undef WORD
#undef WPARAM
#undef _DOCINFOA
#undef _PRINTER_DEFAULTSA
#undef _PRINTER_INFO_1A
#undef _PRINTER_INFO_2A
#undef _devicemodeA
#undef tagBITMAP
#undef tagBITMAPCOREHEADER
#undef tagBITMAPFILEHEADER
#undef tagBITMAPINFO
#undef tagBITMAPINFOHEADER
#undef tagCHOOSECOLORA
#undef tagCOMPAREITEMSTRUCT
#undef tagCREATESTRUCTA
#undef tagDRAWITEMSTRUCT
#undef tagHOSTCOMMONDIALOG
#undef tagHOSTPRINTER
#undef tagLOGBRUSH
#undef tagLOGFONTA
#undef tagLOGPALETTE
#undef tagLOGPEN
#undef tagMEASUREITEMSTRUCT
#undef tagMETAFILEPICT
#undef tagMINMAXINFO
#undef tagMSG
#undef tagNMHDR
#undef tagOFNA
#undef tagPAINTSTRUCT
#undef tagPALETTEENTRY
#undef tagPOINT
#undef tagRECT
#undef tagRGBQUAD
#undef tagRGBTRIPLE
#undef tagSCROLLINFO
#undef tagSIZE
#undef tagTCITEMA
#undef tagTEXTMETRICA
#undef tagWINDOWPOS
#undef tagWNDCLASSA
#undef tagZUGLOBALPROPS
#undef ALTERNATE
#undef ANSI_CHARSET
#undef ANSI_FIXED_FONT
#undef ANSI_VAR_FONT
#undef ANTIALIASED_QUALITY
#undef ARABIC_CHARSET
#undef ASPECTX
#undef ASPECTXY
#undef ASPECTY
#undef BALTIC_CHARSET
#undef BITSPIXEL
#undef BI_BITFIELDS
#undef BI_RGB
#undef BI_RLE4
#undef BI_RLE8
#undef BLACKNESS
#undef BLACKONWHITE
#undef BLACK_BRUSH
#undef BLACK_PEN
#undef BM_CLICK
#undef BM_GETCHECK
#undef BM_GETSTATE
#undef BM_SETCHECK
#undef BM_SETSTATE
#undef BM_SETSTYLE
#undef BN_CLICKED
#undef BN_DBLCLK
#undef BN_DOUBLECLICKED
#undef BST_CHECKED
#undef BST_FOCUS
#undef BST_PUSHED
#undef BST_UNCHECKED
#undef BS_AUTOCHECKBOX
#undef BS_AUTORADIOBUTTON
#undef BS_CHECKBOX
#undef BS_DEFPUSHBUTTON
#undef BS_DIBPATTERN
#undef BS_DIBPATTERN8X8
#undef BS_DIBPATTERNPT
#undef BS_GROUPBOX
#undef BS_HATCHED
#undef BS_HOLLOW
#undef BS_INDEXED
#undef BS_LEFTTEXT
#undef BS_NULL
#undef BS_OWNERDRAW
#undef BS_PATTERN
#undef BS_PATTERN8X8
#undef BS_PUSHBUTTON
#undef BS_RADIOBUTTON
#undef BS_SOLID
#undef BS_TYPEMASK
#undef CBM_INIT
#undef CBN_CLOSEUP
#undef CBN_DROPDOWN
#undef CBN_KILLFOCUS
#undef CBN_SELCHANGE
#undef CBN_SETFOCUS
#undef CBS_DROPDOWNLIST
#undef CBS_HASSTRINGS
#undef CBS_OWNERDRAWFIXED
#undef CBS_SORT
#undef CB_ADDSTRING
#undef CB_DELETESTRING
#undef CB_ERR
#undef CB_FINDSTRING
#undef CB_FINDSTRINGEXACT
#undef CB_GETCOUNT
#undef CB_GETCURSEL
#undef CB_GETDROPPEDSTATE
#undef CB_GETITEMDATA
#undef CB_GETITEMHEIGHT
#undef CB_GETLBTEXT
#undef CB_GETLBTEXTLEN
#undef CB_INSERTSTRING
#undef CB_OKAY
#undef CB_RESETCONTENT
#undef CB_SETCURSEL
#undef CB_SETITEMDATA
#undef CB_SETITEMHEIGHT
#undef CB_SHOWDROPDOWN
#undef CC_FULLOPEN
#undef CC_PREVENTFULLOPEN
#undef CC_RGBINIT
#undef CDERR_INITIALIZATION
#undef CDERR_STRUCTSIZE
#undef CF_BITMAP
#undef CF_DIB
#undef CF_DIF
#undef CF_ENHMETAFILE
#undef CF_GDIOBJFIRST
#undef CF_GDIOBJLAST
#undef CF_METAFILEPICT
#undef CF_OEMTEXT
#undef CF_OWNERDISPLAY
#undef CF_PALETTE
#undef CF_PRIVATEFIRST
#undef CF_PRIVATELAST
#undef CF_SYLK
#undef CF_TEXT
#undef CF_TIFF
#undef CF_UNICODETEXT
#undef CHINESEBIG5_CHARSET
#undef CLIPCAPS
#undef CLIP_CHARACTER_PRECIS
#undef CLIP_DEFAULT_PRECIS
#undef CLIP_STROKE_PRECIS
#undef CLR_INVALID
#undef COLORONCOLOR
#undef COLORRES
#undef COLOR_3DDKSHADOW
#undef COLOR_3DLIGHT
#undef COLOR_ACTIVECAPTION
#undef COLOR_BACKGROUND
#undef COLOR_BTNFACE
#undef COLOR_BTNHIGHLIGHT
#undef COLOR_BTNSHADOW
#undef COLOR_BTNTEXT
#undef COLOR_CAPTIONTEXT
#undef COLOR_GRAYTEXT
#undef COLOR_HIGHLIGHT
#undef COLOR_HIGHLIGHTTEXT
#undef COLOR_INACTIVECAPTION
#undef COLOR_MENU
#undef COLOR_MENUTEXT
#undef COLOR_SCROLLBAR
#undef COLOR_WINDOW
#undef COLOR_WINDOWFRAME
#undef COLOR_WINDOWTEXT
#undef COMPLEXREGION
#undef CS_CLASSDC
#undef CS_DBLCLKS
#undef CS_GLOBALCLASS
#undef CS_HREDRAW
#undef CS_NOCLOSE
#undef CS_OWNDC
#undef CS_PARENTDC
#undef CS_SAVEBITS
#undef CS_VREDRAW
#undef CURVECAPS
#undef CW_USEDEFAULT
#undef CreateWindow
#undef DC_BINNAMES
#undef DC_BINS
#undef DC_COPIES
#undef DC_DRIVER
#undef DC_ENUMRESOLUTIONS
#undef DC_FIELDS
#undef DC_HASDEFID
#undef DC_ORIENTATION
#undef DC_PAPERNAMES
#undef DC_PAPERS
#undef DC_PAPERSIZE
#undef DEFAULT_CHARSET
#undef DEFAULT_GUI_FONT
#undef DEFAULT_PALETTE
#undef DEFAULT_PITCH
#undef DEFAULT_QUALITY
#undef DEVICE_DEFAULT_FONT
#undef DEVICE_FONTTYPE
#undef DIB_PAL_COLORS
#undef DIB_RGB_COLORS
#undef DKGRAY_BRUSH
#undef DLGC_BUTTON
#undef DLGC_DEFPUSHBUTTON
#undef DLGC_HASSETSEL
#undef DLGC_RADIOBUTTON
#undef DLGC_STATIC
#undef DLGC_UNDEFPUSHBUTTON
#undef DLGC_WANTALLKEYS
#undef DLGC_WANTARROWS
#undef DLGC_WANTCHARS
#undef DLGC_WANTMESSAGE
#undef DLGC_WANTTAB
#undef DMBIN_AUTO
#undef DMBIN_ONLYONE
#undef DMCOLOR_COLOR
#undef DMCOLOR_MONOCHROME
#undef DMORIENT_LANDSCAPE
#undef DMORIENT_PORTRAIT
#undef DMPAPER_A3
#undef DMPAPER_A4
#undef DMPAPER_A5
#undef DMPAPER_LEGAL
#undef DMPAPER_LETTER
#undef DM_COLOR
#undef DM_COPIES
#undef DM_COPY
#undef DM_DEFAULTSOURCE
#undef DM_GETDEFID
#undef DM_IN_BUFFER
#undef DM_IN_PROMPT
#undef DM_MODIFY
#undef DM_ORIENTATION
#undef DM_OUT_BUFFER
#undef DM_PAPERLENGTH
#undef DM_PAPERSIZE
#undef DM_PAPERWIDTH
#undef DM_PRINTQUALITY
#undef DM_PROMPT
#undef DM_SCALE
#undef DM_SETDEFID
#undef DM_SPECVERSION
#undef DM_UPDATE
#undef DM_YRESOLUTION
#undef DRAFT_QUALITY
#undef DRIVERVERSION
#undef DSTINVERT
#undef DS_3DLOOK
#undef DS_CENTER
#undef DS_CONTROL
#undef DS_MODALFRAME
#undef DS_SETFONT
#undef DT_BOTTOM
#undef DT_CALCRECT
#undef DT_CENTER
#undef DT_CHARSTREAM
#undef DT_DISPFILE
#undef DT_EXPANDTABS
#undef DT_EXTERNALLEADING
#undef DT_LEFT
#undef DT_METAFILE
#undef DT_NOCLIP
#undef DT_NOPREFIX
#undef DT_PLOTTER
#undef DT_RASCAMERA
#undef DT_RASDISPLAY
#undef DT_RASPRINTER
#undef DT_RIGHT
#undef DT_SINGLELINE
#undef DT_TOP
#undef DT_VCENTER
#undef DT_WORDBREAK
#undef EASTEUROPE_CHARSET
#undef EM_GETLIMITTEXT
#undef EM_GETSEL
#undef EM_LIMITTEXT
#undef EM_REPLACESEL
#undef EM_SETLIMITTEXT
#undef EM_SETREADONLY
#undef EM_SETSEL
#undef EN_CHANGE
#undef EN_KILLFOCUS
#undef EN_MAXTEXT
#undef EN_SETFOCUS
#undef EN_UPDATE
#undef ERROR
#undef ERROR_INSUFFICIENT_BUFFER
#undef ERROR_INVALID_PRINTER_NAME
#undef ES_AUTOHSCROLL
#undef ES_LEFT
#undef ES_NUMBER
#undef ES_READONLY
#undef ETO_CLIPPED
#undef ETO_GLYPH_INDEX
#undef ETO_OPAQUE
#undef FALSE
#undef FF_DECORATIVE
#undef FF_DONTCARE
#undef FF_MODERN
#undef FF_ROMAN
#undef FF_SCRIPT
#undef FF_SWISS
#undef FIXED_PITCH
#undef FNERR_BUFFERTOOSMALL
#undef FW_BOLD
#undef FW_DONTCARE
#undef FW_EXTRABOLD
#undef FW_EXTRALIGHT
#undef FW_HEAVY
#undef FW_LIGHT
#undef FW_MEDIUM
#undef FW_NORMAL
#undef FW_SEMIBOLD
#undef FW_THIN
#undef GB2312_CHARSET
#undef GDI_ERROR
#undef GET_X_LPARAM
#undef GET_Y_LPARAM
#undef GHND
#undef GMEM_DISCARDABLE
#undef GMEM_DISCARDED
#undef GMEM_FIXED
#undef GMEM_INVALID_HANDLE
#undef GMEM_LOCKCOUNT
#undef GMEM_MODIFY
#undef GMEM_MOVEABLE
#undef GMEM_NOCOMPACT
#undef GMEM_NODISCARD
#undef GMEM_ZEROINIT
#undef GPTR
#undef GRAY_BRUSH
#undef GREEK_CHARSET
#undef GWLP_HINSTANCE
#undef GWLP_HWNDPARENT
#undef GWLP_ID
#undef GWLP_USERDATA
#undef GWLP_WNDPROC
#undef GWL_EXSTYLE
#undef GWL_HINSTANCE
#undef GWL_HWNDPARENT
#undef GWL_ID
#undef GWL_STYLE
#undef GWL_USERDATA
#undef GWL_WNDPROC
#undef GW_CHILD
#undef GW_HWNDFIRST
#undef GW_HWNDLAST
#undef GW_HWNDNEXT
#undef GW_HWNDPREV
#undef GW_OWNER
#undef GetBValue
#undef GetGValue
#undef GetRValue
#undef HALFTONE
#undef HANGEUL_CHARSET
#undef HANGUL_CHARSET
#undef HEBREW_CHARSET
#undef HELP_CONTENTS
#undef HELP_CONTEXT
#undef HELP_CONTEXTPOPUP
#undef HELP_FINDER
#undef HELP_HELPONHELP
#undef HELP_INDEX
#undef HELP_QUIT
#undef HELP_SETINDEX
#undef HGDI_ERROR
#undef HIBYTE
#undef HIWORD
#undef HOLLOW_BRUSH
#undef HORZRES
#undef HORZSIZE
#undef HOST_COMMONDIALOG_COLOR
#undef HOST_COMMONDIALOG_PRINTSETUP
#undef HOST_COMMONDIALOG_SAVEFILE
#undef HOST_DISPLAY_HEADLESS
#undef HOST_DISPLAY_X11
#undef HOST_MODAL_COMMONDIALOG
#undef HOST_MODAL_DIALOG
#undef HOST_MODAL_MESSAGEBOX
#undef HOST_MODAL_POPUPMENU
#undef HOST_MODAL_PROPERTYSHEET
#undef HS_BDIAGONAL
#undef HS_CROSS
#undef HS_DIAGCROSS
#undef HS_FDIAGONAL
#undef HS_HORIZONTAL
#undef HS_VERTICAL
#undef HTBORDER
#undef HTLEFT
#undef HTRIGHT
#undef HTTOP
#undef HTTOPLEFT
#undef HTTOPRIGHT
#undef HTBOTTOM
#undef HTBOTTOMLEFT
#undef HTBOTTOMRIGHT
#undef HTCLOSE
#undef SC_SIZE
#undef SC_MOVE
#undef SC_CLOSE
#undef HTCAPTION
#undef HTCLIENT
#undef HTERROR
#undef HTHSCROLL
#undef HTNOWHERE
#undef HTVSCROLL
#undef HWND_BOTTOM
#undef HWND_DESKTOP
#undef HWND_NOTOPMOST
#undef HWND_TOP
#undef HWND_TOPMOST
#undef IDABORT
#undef IDCANCEL
#undef IDC_APPSTARTING
#undef IDC_ARROW
#undef IDC_CROSS
#undef IDC_HAND
#undef IDC_IBEAM
#undef IDC_ICON
#undef IDC_NO
#undef IDC_SIZE
#undef IDC_SIZEALL
#undef IDC_SIZENESW
#undef IDC_SIZENS
#undef IDC_SIZENWSE
#undef IDC_SIZEWE
#undef IDC_UPARROW
#undef IDC_WAIT
#undef IDIGNORE
#undef IDI_ASTERISK
#undef IDI_EXCLAMATION
#undef IDI_HAND
#undef IDI_QUESTION
#undef IDNO
#undef IDOK
#undef IDRETRY
#undef IDYES
#undef IS_INTRESOURCE
#undef JOHAB_CHARSET
#undef LBN_DBLCLK
#undef LBN_KILLFOCUS
#undef LBN_SELCHANGE
#undef LBN_SETFOCUS
#undef LBS_EXTENDEDSEL
#undef LBS_HASSTRINGS
#undef LBS_MULTIPLESEL
#undef LBS_NOINTEGRALHEIGHT
#undef LBS_NOTIFY
#undef LBS_OWNERDRAWFIXED
#undef LBS_SORT
#undef LB_ADDSTRING
#undef LB_DELETESTRING
#undef LB_ERR
#undef LB_FINDSTRING
#undef LB_FINDSTRINGEXACT
#undef LB_GETCARETINDEX
#undef LB_GETCOUNT
#undef LB_GETCURSEL
#undef LB_GETITEMDATA
#undef LB_GETITEMHEIGHT
#undef LB_GETITEMRECT
#undef LB_GETSEL
#undef LB_GETSELCOUNT
#undef LB_GETSELITEMS
#undef LB_GETTEXT
#undef LB_GETTEXTLEN
#undef LB_GETTOPINDEX
#undef LB_INSERTSTRING
#undef LB_OKAY
#undef LB_RESETCONTENT
#undef LB_SETCURSEL
#undef LB_SETITEMDATA
#undef LB_SETSEL
#undef LB_SETTOPINDEX
#undef LF_FACESIZE
#undef LINECAPS
#undef LOBYTE
#undef LOGPIXELSX
#undef LOGPIXELSY
#undef LOWORD
#undef LTGRAY_BRUSH
#undef MAC_CHARSET
#undef MAKEINTRESOURCE
#undef MAKELONG
#undef MAKELPARAM
#undef MAKEWORD
#undef MAKEWPARAM
#undef MB_ABORTRETRYIGNORE
#undef MB_APPLMODAL
#undef MB_DEFBUTTON1
#undef MB_DEFBUTTON2
#undef MB_DEFBUTTON3
#undef MB_DEFMASK
#undef MB_ICONASTERISK
#undef MB_ICONERROR
#undef MB_ICONEXCLAMATION
#undef MB_ICONHAND
#undef MB_ICONINFORMATION
#undef MB_ICONMASK
#undef MB_ICONQUESTION
#undef MB_ICONSTOP
#undef MB_ICONWARNING
#undef MB_OK
#undef MB_OKCANCEL
#undef MB_RETRYCANCEL
#undef MB_SETFOREGROUND
#undef MB_SYSTEMMODAL
#undef MB_TASKMODAL
#undef MB_TYPEMASK
#undef MB_YESNO
#undef MB_YESNOCANCEL
#undef MERGECOPY
#undef MERGEPAINT
#undef MF_APPEND
#undef MF_BITMAP
#undef MF_BYCOMMAND
#undef MF_BYPOSITION
#undef MF_CHANGE
#undef MF_CHECKED
#undef MF_DEFAULT
#undef MF_DELETE
#undef MF_DISABLED
#undef MF_ENABLED
#undef MF_GRAYED
#undef MF_HILITE
#undef MF_INSERT
#undef MF_MENUBARBREAK
#undef MF_MENUBREAK
#undef MF_OWNERDRAW
#undef MF_POPUP
#undef MF_REMOVE
#undef MF_RIGHTJUSTIFY
#undef MF_SEPARATOR
#undef MF_STRING
#undef MF_UNCHECKED
#undef MF_UNHILITE
#undef MF_USECHECKBITMAPS
#undef MK_CONTROL
#undef MK_LBUTTON
#undef MK_MBUTTON
#undef MK_RBUTTON
#undef MK_SHIFT
#undef MM_ANISOTROPIC
#undef MM_HIENGLISH
#undef MM_HIMETRIC
#undef MM_ISOTROPIC
#undef MM_LOENGLISH
#undef MM_LOMETRIC
#undef MM_TEXT
#undef MM_TWIPS
#undef MN_GETHMENU
#undef NONANTIALIASED_QUALITY
#undef NOTSRCCOPY
#undef NOTSRCERASE
#undef NULLREGION
#undef NULL_BRUSH
#undef NULL_PEN
#undef NUMBRUSHES
#undef NUMCOLORS
#undef NUMFONTS
#undef NUMMARKERS
#undef NUMPENS
#undef NUMRESERVED
#undef OBJ_BITMAP
#undef OBJ_BRUSH
#undef OBJ_DC
#undef OBJ_EXTPEN
#undef OBJ_FONT
#undef OBJ_MEMDC
#undef OBJ_METADC
#undef OBJ_METAFILE
#undef OBJ_PAL
#undef OBJ_PEN
#undef OBJ_REGION
#undef ODA_DRAWENTIRE
#undef ODA_FOCUS
#undef ODA_SELECT
#undef ODS_CHECKED
#undef ODS_DISABLED
#undef ODS_FOCUS
#undef ODS_GRAYED
#undef ODS_SELECTED
#undef ODT_BUTTON
#undef ODT_COMBOBOX
#undef ODT_LISTBOX
#undef ODT_MENU
#undef ODT_STATIC
#undef OEM_CHARSET
#undef OEM_FIXED_FONT
#undef OFN_HIDEREADONLY
#undef OFN_NOCHANGEDIR
#undef OFN_OVERWRITEPROMPT
#undef OFN_PATHMUSTEXIST
#undef OFN_READONLY
#undef OPAQUE
#undef OUT_CHARACTER_PRECIS
#undef OUT_DEFAULT_PRECIS
#undef OUT_DEVICE_PRECIS
#undef OUT_OUTLINE_PRECIS
#undef OUT_RASTER_PRECIS
#undef OUT_STRING_PRECIS
#undef OUT_STROKE_PRECIS
#undef OUT_TT_ONLY_PRECIS
#undef OUT_TT_PRECIS
#undef PATCOPY
#undef PATINVERT
#undef PATPAINT
#undef PDEVICESIZE
#undef PHYSICALHEIGHT
#undef PHYSICALOFFSETX
#undef PHYSICALOFFSETY
#undef PHYSICALWIDTH
#undef PLANES
#undef PM_NOREMOVE
#undef PM_NOYIELD
#undef PM_REMOVE
#undef POLYGONALCAPS
#undef PRINTER_ATTRIBUTE_LOCAL
#undef PRINTER_ENUM_CONNECTIONS
#undef PRINTER_ENUM_DEFAULT
#undef PRINTER_ENUM_LOCAL
#undef PROOF_QUALITY
#undef PSM_GETCURRENTPAGEHWND
#undef PS_ALTERNATE
#undef PS_COSMETIC
#undef PS_DASH
#undef PS_DASHDOT
#undef PS_DASHDOTDOT
#undef PS_DOT
#undef PS_ENDCAP_FLAT
#undef PS_ENDCAP_MASK
#undef PS_ENDCAP_ROUND
#undef PS_ENDCAP_SQUARE
#undef PS_GEOMETRIC
#undef PS_INSIDEFRAME
#undef PS_JOIN_BEVEL
#undef PS_JOIN_MASK
#undef PS_JOIN_MITER
#undef PS_JOIN_ROUND
#undef PS_NULL
#undef PS_SOLID
#undef PS_STYLE_MASK
#undef PS_TYPE_MASK
#undef PS_USERSTYLE
#undef R2_BLACK
#undef R2_COPYPEN
#undef R2_MASKNOTPEN
#undef R2_MASKPEN
#undef R2_MASKPENNOT
#undef R2_MERGENOTPEN
#undef R2_MERGEPEN
#undef R2_MERGEPENNOT
#undef R2_NOP
#undef R2_NOT
#undef R2_NOTCOPYPEN
#undef R2_NOTMASKPEN
#undef R2_NOTMERGEPEN
#undef R2_NOTXORPEN
#undef R2_WHITE
#undef R2_XORPEN
#undef RASTERCAPS
#undef RASTER_FONTTYPE
#undef RC_BANDING
#undef RC_BIGFONT
#undef RC_BITBLT
#undef RC_BITMAP64
#undef RC_DIBTODEV
#undef RC_DI_BITMAP
#undef RC_FLOODFILL
#undef RC_GDI20_OUTPUT
#undef RC_PALETTE
#undef RC_SCALING
#undef RC_STRETCHBLT
#undef RC_STRETCHDIB
#undef RGB
#undef RGN_AND
#undef RGN_COPY
#undef RGN_DIFF
#undef RGN_ERROR
#undef RGN_OR
#undef RGN_XOR
#undef RUSSIAN_CHARSET
#undef SBM_GETPOS
#undef SBM_GETRANGE
#undef SBM_SETPOS
#undef SBM_SETRANGE
#undef SBM_SETRANGEREDRAW
#undef SBS_HORZ
#undef SBS_VERT
#undef SB_BOTH
#undef SB_BOTTOM
#undef SB_CTL
#undef SB_ENDSCROLL
#undef SB_HORZ
#undef SB_LEFT
#undef SB_LINEDOWN
#undef SB_LINELEFT
#undef SB_LINERIGHT
#undef SB_LINEUP
#undef SB_PAGEDOWN
#undef SB_PAGELEFT
#undef SB_PAGERIGHT
#undef SB_PAGEUP
#undef SB_RIGHT
#undef SB_THUMBPOSITION
#undef SB_THUMBTRACK
#undef SB_TOP
#undef SB_VERT
#undef SCALINGFACTORX
#undef SCALINGFACTORY
#undef SHIFTJIS_CHARSET
#undef SIF_ALL
#undef SIF_DISABLENOSCROLL
#undef SIF_PAGE
#undef SIF_POS
#undef SIF_RANGE
#undef SIF_TRACKPOS
#undef SIMPLEREGION
#undef SIZEPALETTE
#undef SIZE_MAXIMIZED
#undef SIZE_MINIMIZED
#undef SIZE_RESTORED
#undef SM_CMOUSEBUTTONS
#undef SM_CXBORDER
#undef SM_CXCURSOR
#undef SM_CXDLGFRAME
#undef SM_CXDOUBLECLK
#undef SM_CXEDGE
#undef SM_CXFRAME
#undef SM_CXFULLSCREEN
#undef SM_CXHSCROLL
#undef SM_CXHTHUMB
#undef SM_CXICON
#undef SM_CXMENUCHECK
#undef SM_CXMIN
#undef SM_CXSCREEN
#undef SM_CXVSCROLL
#undef SM_CYBORDER
#undef SM_CYCAPTION
#undef SM_CYCURSOR
#undef SM_CYDLGFRAME
#undef SM_CYDOUBLECLK
#undef SM_CYEDGE
#undef SM_CYFRAME
#undef SM_CYFULLSCREEN
#undef SM_CYHSCROLL
#undef SM_CYICON
#undef SM_CYMENU
#undef SM_CYMENUCHECK
#undef SM_CYMIN
#undef SM_CYSCREEN
#undef SM_CYVSCROLL
#undef SM_CYVTHUMB
#undef SM_MOUSEPRESENT
#undef SM_SWAPBUTTON
#undef SP_APPABORT
#undef SP_ERROR
#undef SP_OUTOFDISK
#undef SP_OUTOFMEMORY
#undef SP_USERABORT
#undef SRCAND
#undef SRCCOPY
#undef SRCERASE
#undef SRCINVERT
#undef SRCPAINT
#undef SS_CENTER
#undef SS_ICON
#undef SS_LEFT
#undef SS_NOPREFIX
#undef SS_RIGHT
#undef SS_TYPEMASK
#undef STM_GETICON
#undef STM_SETICON
#undef STRETCH_ANDSCANS
#undef STRETCH_DELETESCANS
#undef STRETCH_HALFTONE
#undef STRETCH_ORSCANS
#undef SWP_FRAMECHANGED
#undef SWP_HIDEWINDOW
#undef SWP_NOACTIVATE
#undef SWP_NOCOPYBITS
#undef SWP_NOMOVE
#undef SWP_NOOWNERZORDER
#undef SWP_NOREDRAW
#undef SWP_NOSENDCHANGING
#undef SWP_NOSIZE
#undef SWP_NOZORDER
#undef SWP_SHOWWINDOW
#undef SW_HIDE
#undef SW_MAXIMIZE
#undef SW_MINIMIZE
#undef SW_NORMAL
#undef SW_RESTORE
#undef SW_SHOW
#undef SW_SHOWMAXIMIZED
#undef SW_SHOWMINIMIZED
#undef SW_SHOWMINNOACTIVE
#undef SW_SHOWNA
#undef SW_SHOWNOACTIVATE
#undef SW_SHOWNORMAL
#undef SYMBOL_CHARSET
#undef SYSTEM_FIXED_FONT
#undef SYSTEM_FONT
#undef TA_BASELINE
#undef TA_BOTTOM
#undef TA_CENTER
#undef TA_LEFT
#undef TA_MASK
#undef TA_NOUPDATECP
#undef TA_RIGHT
#undef TA_RTLREADING
#undef TA_TOP
#undef TA_UPDATECP
#undef TCIF_TEXT
#undef TCM_DELETEALLITEMS
#undef TCM_GETCURSEL
#undef TCM_GETITEM
#undef TCM_GETITEMA
#undef TCM_GETITEMCOUNT
#undef TCM_GETITEMRECT
#undef TCM_INSERTITEM
#undef TCM_INSERTITEMA
#undef TCM_SETCURSEL
#undef TCN_SELCHANGE
#undef TCN_SELCHANGING
#undef TECHNOLOGY
#undef TEXTCAPS
#undef THAI_CHARSET
#undef TMPF_DEVICE
#undef TMPF_FIXED_PITCH
#undef TMPF_TRUETYPE
#undef TMPF_VECTOR
#undef TPM_BOTTOMALIGN
#undef TPM_CENTERALIGN
#undef TPM_LEFTALIGN
#undef TPM_LEFTBUTTON
#undef TPM_NONOTIFY
#undef TPM_RETURNCMD
#undef TPM_RIGHTALIGN
#undef TPM_RIGHTBUTTON
#undef TPM_TOPALIGN
#undef TPM_VCENTERALIGN
#undef TRANSPARENT
#undef TRUE
#undef TRUETYPE_FONTTYPE
#undef TURKISH_CHARSET
#undef VARIABLE_PITCH
#undef VERTRES
#undef VERTSIZE
#undef VIETNAMESE_CHARSET
#undef VK_ADD
#undef VK_BACK
#undef VK_CANCEL
#undef VK_CAPITAL
#undef VK_CLEAR
#undef VK_CONTROL
#undef VK_DECIMAL
#undef VK_DELETE
#undef VK_DIVIDE
#undef VK_DOWN
#undef VK_END
#undef VK_ESCAPE
#undef VK_F1
#undef VK_F10
#undef VK_F12
#undef VK_F4
#undef VK_HELP
#undef VK_HOME
#undef VK_INSERT
#undef VK_LBUTTON
#undef VK_LCONTROL
#undef VK_LEFT
#undef VK_LMENU
#undef VK_LSHIFT
#undef VK_MBUTTON
#undef VK_MENU
#undef VK_MULTIPLY
#undef VK_NEXT
#undef VK_NUMLOCK
#undef VK_NUMPAD0
#undef VK_NUMPAD9
#undef VK_PAUSE
#undef VK_PRIOR
#undef VK_RBUTTON
#undef VK_RCONTROL
#undef VK_RETURN
#undef VK_RIGHT
#undef VK_RMENU
#undef VK_RSHIFT
#undef VK_SCROLL
#undef VK_SEPARATOR
#undef VK_SHIFT
#undef VK_SPACE
#undef VK_SUBTRACT
#undef VK_TAB
#undef VK_UP
#undef WHITENESS
#undef WHITEONBLACK
#undef WHITE_BRUSH
#undef WHITE_PEN
#undef WINDING
#undef WM_ACTIVATE
#undef WM_CANCELMODE
#undef WM_CAPTURECHANGED
#undef WM_CHAR
#undef WM_CLEAR
#undef WM_CLOSE
#undef WM_COMMAND
#undef WM_COMPAREITEM
#undef WM_CONTEXTMENU
#undef WM_COPY
#undef WM_CREATE
#undef WM_CUT
#undef WM_DESTROY
#undef WM_DESTROYCLIPBOARD
#undef WM_DRAWITEM
#undef WM_ENABLE
#undef WM_ENTERIDLE
#undef WM_ENTERMENULOOP
#undef WM_ERASEBKGND
#undef WM_EXITMENULOOP
#undef WM_GETDLGCODE
#undef WM_GETFONT
#undef WM_GETMINMAXINFO
#undef WM_GETTEXT
#undef WM_GETTEXTLENGTH
#undef WM_HELP
#undef WM_HSCROLL
#undef WM_INITDIALOG
#undef WM_INITMENU
#undef WM_INITMENUPOPUP
#undef WM_KEYDOWN
#undef WM_KEYUP
#undef WM_KILLFOCUS
#undef WM_LBUTTONDBLCLK
#undef WM_LBUTTONDOWN
#undef WM_LBUTTONUP
#undef WM_MBUTTONDBLCLK
#undef WM_MBUTTONDOWN
#undef WM_MBUTTONUP
#undef WM_MEASUREITEM
#undef WM_MENUSELECT
#undef WM_MOUSEMOVE
#undef WM_MOUSEWHEEL
#undef WM_MOVE
#undef WM_NCCALCSIZE
#undef WM_NCCREATE
#undef WM_NCDESTROY
#undef WM_NCHITTEST
#undef WM_NCLBUTTONDOWN
#undef WM_NCLBUTTONUP
#undef WM_NCMOUSEMOVE
#undef WM_NCPAINT
#undef WM_NEXTDLGCTL
#undef WM_NOTIFY
#undef WM_NULL
#undef WM_PAINT
#undef WM_PASTE
#undef WM_QUIT
#undef WM_RBUTTONDBLCLK
#undef WM_RBUTTONDOWN
#undef WM_RBUTTONUP
#undef WM_RENDERALLFORMATS
#undef WM_RENDERFORMAT
#undef WM_SETCURSOR
#undef WM_SETFOCUS
#undef WM_SETFONT
#undef WM_SETREDRAW
#undef WM_SETTEXT
#undef WM_SHOWWINDOW
#undef WM_SIZE
#undef WM_SYSCHAR
#undef WM_SYSCOMMAND
#undef WM_SYSKEYDOWN
#undef WM_SYSKEYUP
#undef WM_TIMER
#undef WM_USER
#undef WM_VSCROLL
#undef WM_WINDOWPOSCHANGED
#undef WM_WINDOWPOSCHANGING
#undef WS_BORDER
#undef WS_CAPTION
#undef WS_CHILD
#undef WS_CHILDWINDOW
#undef WS_CLIPCHILDREN
#undef WS_CLIPSIBLINGS
#undef WS_DISABLED
#undef WS_DLGFRAME
#undef WS_EX_CLIENTEDGE
#undef WS_EX_CONTROLPARENT
#undef WS_EX_DLGMODALFRAME
#undef WS_EX_NOPARENTNOTIFY
#undef WS_EX_TOOLWINDOW
#undef WS_EX_TOPMOST
#undef WS_EX_TRANSPARENT
#undef WS_GROUP
#undef WS_HSCROLL
#undef WS_MAXIMIZE
#undef WS_MAXIMIZEBOX
#undef WS_MINIMIZE
#undef WS_MINIMIZEBOX
#undef WS_OVERLAPPED
#undef WS_OVERLAPPEDWINDOW
#undef WS_POPUP
#undef WS_POPUPWINDOW
#undef WS_SYSMENU
#undef WS_TABSTOP
#undef WS_THICKFRAME
#undef WS_VISIBLE
#undef WS_VSCROLL
#pragma pop_macro("ABORTPROC")
#pragma pop_macro("ATOM")
#pragma pop_macro("BITMAP")
#pragma pop_macro("BITMAPCOREHEADER")
#pragma pop_macro("BITMAPFILEHEADER")
#pragma pop_macro("BITMAPINFO")
#pragma pop_macro("BITMAPINFOHEADER")
#pragma pop_macro("BOOL")
#pragma pop_macro("BYTE")
#pragma pop_macro("CHAR")
#pragma pop_macro("CHOOSECOLOR")
#pragma pop_macro("CHOOSECOLORA")
#pragma pop_macro("COLORREF")
#pragma pop_macro("COMPAREITEMSTRUCT")
#pragma pop_macro("CREATESTRUCT")
#pragma pop_macro("CREATESTRUCTA")
#pragma pop_macro("DEVMODE")
#pragma pop_macro("DEVMODEA")
#pragma pop_macro("DLGPROC")
#pragma pop_macro("DOCINFO")
#pragma pop_macro("DOCINFOA")
#pragma pop_macro("DRAWITEMSTRUCT")
#pragma pop_macro("DWORD")
#pragma pop_macro("DWORD_PTR")
#pragma pop_macro("FLOAT")
#pragma pop_macro("FONTENUMPROC")
#pragma pop_macro("FONTENUMPROCA")
#pragma pop_macro("HANDLE")
#pragma pop_macro("HBITMAP")
#pragma pop_macro("HBRUSH")
#pragma pop_macro("HCURSOR")
#pragma pop_macro("HDC")
#pragma pop_macro("HFILE")
#pragma pop_macro("HFONT")
#pragma pop_macro("HGDIOBJ")
#pragma pop_macro("HGLOBAL")
#pragma pop_macro("HICON")
#pragma pop_macro("HINSTANCE")
#pragma pop_macro("HLOCAL")
#pragma pop_macro("HMENU")
#pragma pop_macro("HMETAFILE")
#pragma pop_macro("HMODULE")
#pragma pop_macro("HOSTCOMMONDIALOG")
#pragma pop_macro("HOSTDEBUGPROC")
#pragma pop_macro("HOSTHELPPROC")
#pragma pop_macro("HOSTMODALPROC")
#pragma pop_macro("HOSTPRINTER")
#pragma pop_macro("HPALETTE")
#pragma pop_macro("HPEN")
#pragma pop_macro("HRGN")
#pragma pop_macro("HRSRC")
#pragma pop_macro("HWND")
#pragma pop_macro("INT")
#pragma pop_macro("INT_PTR")
#pragma pop_macro("LOGBRUSH")
#pragma pop_macro("LOGFONT")
#pragma pop_macro("LOGFONTA")
#pragma pop_macro("LOGPALETTE")
#pragma pop_macro("LOGPEN")
#pragma pop_macro("LONG")
#pragma pop_macro("LONG_PTR")
#pragma pop_macro("LPARAM")
#pragma pop_macro("LPBITMAP")
#pragma pop_macro("LPBITMAPINFO")
#pragma pop_macro("LPBITMAPINFOHEADER")
#pragma pop_macro("LPBYTE")
#pragma pop_macro("LPCHOOSECOLOR")
#pragma pop_macro("LPCOMPAREITEMSTRUCT")
#pragma pop_macro("LPCREATESTRUCT")
#pragma pop_macro("LPCRECT")
#pragma pop_macro("LPCSCROLLINFO")
#pragma pop_macro("LPCSTR")
#pragma pop_macro("LPCVOID")
#pragma pop_macro("LPDEVMODE")
#pragma pop_macro("LPDRAWITEMSTRUCT")
#pragma pop_macro("LPDWORD")
#pragma pop_macro("LPINT")
#pragma pop_macro("LPLOGBRUSH")
#pragma pop_macro("LPLOGFONT")
#pragma pop_macro("LPLOGPEN")
#pragma pop_macro("LPMEASUREITEMSTRUCT")
#pragma pop_macro("LPMETAFILEPICT")
#pragma pop_macro("LPMINMAXINFO")
#pragma pop_macro("LPMSG")
#pragma pop_macro("LPNMHDR")
#pragma pop_macro("LPOPENFILENAME")
#pragma pop_macro("LPPAINTSTRUCT")
#pragma pop_macro("LPPOINT")
#pragma pop_macro("LPRECT")
#pragma pop_macro("LPSCROLLINFO")
#pragma pop_macro("LPSIZE")
#pragma pop_macro("LPSTR")
#pragma pop_macro("LPTCITEM")
#pragma pop_macro("LPTEXTMETRIC")
#pragma pop_macro("LPVOID")
#pragma pop_macro("LPWINDOWPOS")
#pragma pop_macro("LPWNDCLASS")
#pragma pop_macro("LRESULT")
#pragma pop_macro("MEASUREITEMSTRUCT")
#pragma pop_macro("METAFILEPICT")
#pragma pop_macro("MINMAXINFO")
#pragma pop_macro("MSG")
#pragma pop_macro("NMHDR")
#pragma pop_macro("OPENFILENAME")
#pragma pop_macro("OPENFILENAMEA")
#pragma pop_macro("PAINTSTRUCT")
#pragma pop_macro("PALETTEENTRY")
#pragma pop_macro("POINT")
#pragma pop_macro("PRINTER_DEFAULTS")
#pragma pop_macro("PRINTER_DEFAULTSA")
#pragma pop_macro("PRINTER_INFO_1")
#pragma pop_macro("PRINTER_INFO_1A")
#pragma pop_macro("PRINTER_INFO_2")
#pragma pop_macro("PRINTER_INFO_2A")
#pragma pop_macro("RECT")
#pragma pop_macro("RGBQUAD")
#pragma pop_macro("RGBTRIPLE")
#pragma pop_macro("SCROLLINFO")
#pragma pop_macro("SHORT")
#pragma pop_macro("SIZE")
#pragma pop_macro("TCITEM")
#pragma pop_macro("TCITEMA")
#pragma pop_macro("TEXTMETRIC")
#pragma pop_macro("TEXTMETRICA")
#pragma pop_macro("TIMERPROC")
#pragma pop_macro("UCHAR")
#pragma pop_macro("UINT")
#pragma pop_macro("UINT_PTR")
#pragma pop_macro("ULONG")
#pragma pop_macro("USHORT")
#pragma pop_macro("WINDOWPOS")
#pragma pop_macro("WNDCLASS")
#pragma pop_macro("WNDCLASSA")
#pragma pop_macro("WNDPROC")
#pragma pop_macro("WORD")
#pragma pop_macro("WPARAM")
#pragma pop_macro("_DOCINFOA")
#pragma pop_macro("_PRINTER_DEFAULTSA")
#pragma pop_macro("_PRINTER_INFO_1A")
#pragma pop_macro("_PRINTER_INFO_2A")
#pragma pop_macro("_devicemodeA")
#pragma pop_macro("tagBITMAP")
#pragma pop_macro("tagBITMAPCOREHEADER")
#pragma pop_macro("tagBITMAPFILEHEADER")
#pragma pop_macro("tagBITMAPINFO")
#pragma pop_macro("tagBITMAPINFOHEADER")
#pragma pop_macro("tagCHOOSECOLORA")
#pragma pop_macro("tagCOMPAREITEMSTRUCT")
#pragma pop_macro("tagCREATESTRUCTA")
#pragma pop_macro("tagDRAWITEMSTRUCT")
#pragma pop_macro("tagHOSTCOMMONDIALOG")
#pragma pop_macro("tagHOSTPRINTER")
#pragma pop_macro("tagLOGBRUSH")
#pragma pop_macro("tagLOGFONTA")
#pragma pop_macro("tagLOGPALETTE")
#pragma pop_macro("tagLOGPEN")
#pragma pop_macro("tagMEASUREITEMSTRUCT")
#pragma pop_macro("tagMETAFILEPICT")
#pragma pop_macro("tagMINMAXINFO")
#pragma pop_macro("tagMSG")
#pragma pop_macro("tagNMHDR")
#pragma pop_macro("tagOFNA")
#pragma pop_macro("tagPAINTSTRUCT")
#pragma pop_macro("tagPALETTEENTRY")
#pragma pop_macro("tagPOINT")
#pragma pop_macro("tagRECT")
#pragma pop_macro("tagRGBQUAD")
#pragma pop_macro("tagRGBTRIPLE")
#pragma pop_macro("tagSCROLLINFO")
#pragma pop_macro("tagSIZE")
#pragma pop_macro("tagTCITEMA")
#pragma pop_macro("tagTEXTMETRICA")
#pragma pop_macro("tagWINDOWPOS")
#pragma pop_macro("tagWNDCLASSA")
#pragma pop_macro("tagZUGLOBALPROPS")
#pragma pop_macro("ALTERNATE")
#pragma pop_macro("ANSI_CHARSET")
#pragma pop_macro("ANSI_FIXED_FONT")
#pragma pop_macro("ANSI_VAR_FONT")
#pragma pop_macro("ANTIALIASED_QUALITY")
#pragma pop_macro("ARABIC_CHARSET")
#pragma pop_macro("ASPECTX")
#pragma pop_macro("ASPECTXY")
#pragma pop_macro("ASPECTY")
#pragma pop_macro("BALTIC_CHARSET")
#pragma pop_macro("BITSPIXEL")
#pragma pop_macro("BI_BITFIELDS")
#pragma pop_macro("BI_RGB")
#pragma pop_macro("BI_RLE4")
#pragma pop_macro("BI_RLE8")
#pragma pop_macro("BLACKNESS")
#pragma pop_macro("BLACKONWHITE")
#pragma pop_macro("BLACK_BRUSH")
#pragma pop_macro("BLACK_PEN")
#pragma pop_macro("BM_CLICK")
#pragma pop_macro("BM_GETCHECK")
#pragma pop_macro("BM_GETSTATE")
#pragma pop_macro("BM_SETCHECK")
#pragma pop_macro("BM_SETSTATE")
#pragma pop_macro("BM_SETSTYLE")
#pragma pop_macro("BN_CLICKED")
#pragma pop_macro("BN_DBLCLK")
#pragma pop_macro("BN_DOUBLECLICKED")
#pragma pop_macro("BST_CHECKED")
#pragma pop_macro("BST_FOCUS")
#pragma pop_macro("BST_PUSHED")
#pragma pop_macro("BST_UNCHECKED")
#pragma pop_macro("BS_AUTOCHECKBOX")
#pragma pop_macro("BS_AUTORADIOBUTTON")
#pragma pop_macro("BS_CHECKBOX")
#pragma pop_macro("BS_DEFPUSHBUTTON")
#pragma pop_macro("BS_DIBPATTERN")
#pragma pop_macro("BS_DIBPATTERN8X8")
#pragma pop_macro("BS_DIBPATTERNPT")
#pragma pop_macro("BS_GROUPBOX")
#pragma pop_macro("BS_HATCHED")
#pragma pop_macro("BS_HOLLOW")
#pragma pop_macro("BS_INDEXED")
#pragma pop_macro("BS_LEFTTEXT")
#pragma pop_macro("BS_NULL")
#pragma pop_macro("BS_OWNERDRAW")
#pragma pop_macro("BS_PATTERN")
#pragma pop_macro("BS_PATTERN8X8")
#pragma pop_macro("BS_PUSHBUTTON")
#pragma pop_macro("BS_RADIOBUTTON")
#pragma pop_macro("BS_SOLID")
#pragma pop_macro("BS_TYPEMASK")
#pragma pop_macro("CBM_INIT")
#pragma pop_macro("CBN_CLOSEUP")
#pragma pop_macro("CBN_DROPDOWN")
#pragma pop_macro("CBN_KILLFOCUS")
#pragma pop_macro("CBN_SELCHANGE")
#pragma pop_macro("CBN_SETFOCUS")
#pragma pop_macro("CBS_DROPDOWNLIST")
#pragma pop_macro("CBS_HASSTRINGS")
#pragma pop_macro("CBS_OWNERDRAWFIXED")
#pragma pop_macro("CBS_SORT")
#pragma pop_macro("CB_ADDSTRING")
#pragma pop_macro("CB_DELETESTRING")
#pragma pop_macro("CB_ERR")
#pragma pop_macro("CB_FINDSTRING")
#pragma pop_macro("CB_FINDSTRINGEXACT")
#pragma pop_macro("CB_GETCOUNT")
#pragma pop_macro("CB_GETCURSEL")
#pragma pop_macro("CB_GETDROPPEDSTATE")
#pragma pop_macro("CB_GETITEMDATA")
#pragma pop_macro("CB_GETITEMHEIGHT")
#pragma pop_macro("CB_GETLBTEXT")
#pragma pop_macro("CB_GETLBTEXTLEN")
#pragma pop_macro("CB_INSERTSTRING")
#pragma pop_macro("CB_OKAY")
#pragma pop_macro("CB_RESETCONTENT")
#pragma pop_macro("CB_SETCURSEL")
#pragma pop_macro("CB_SETITEMDATA")
#pragma pop_macro("CB_SETITEMHEIGHT")
#pragma pop_macro("CB_SHOWDROPDOWN")
#pragma pop_macro("CC_FULLOPEN")
#pragma pop_macro("CC_PREVENTFULLOPEN")
#pragma pop_macro("CC_RGBINIT")
#pragma pop_macro("CDERR_INITIALIZATION")
#pragma pop_macro("CDERR_STRUCTSIZE")
#pragma pop_macro("CF_BITMAP")
#pragma pop_macro("CF_DIB")
#pragma pop_macro("CF_DIF")
#pragma pop_macro("CF_ENHMETAFILE")
#pragma pop_macro("CF_GDIOBJFIRST")
#pragma pop_macro("CF_GDIOBJLAST")
#pragma pop_macro("CF_METAFILEPICT")
#pragma pop_macro("CF_OEMTEXT")
#pragma pop_macro("CF_OWNERDISPLAY")
#pragma pop_macro("CF_PALETTE")
#pragma pop_macro("CF_PRIVATEFIRST")
#pragma pop_macro("CF_PRIVATELAST")
#pragma pop_macro("CF_SYLK")
#pragma pop_macro("CF_TEXT")
#pragma pop_macro("CF_TIFF")
#pragma pop_macro("CF_UNICODETEXT")
#pragma pop_macro("CHINESEBIG5_CHARSET")
#pragma pop_macro("CLIPCAPS")
#pragma pop_macro("CLIP_CHARACTER_PRECIS")
#pragma pop_macro("CLIP_DEFAULT_PRECIS")
#pragma pop_macro("CLIP_STROKE_PRECIS")
#pragma pop_macro("CLR_INVALID")
#pragma pop_macro("COLORONCOLOR")
#pragma pop_macro("COLORRES")
#pragma pop_macro("COLOR_3DDKSHADOW")
#pragma pop_macro("COLOR_3DLIGHT")
#pragma pop_macro("COLOR_ACTIVECAPTION")
#pragma pop_macro("COLOR_BACKGROUND")
#pragma pop_macro("COLOR_BTNFACE")
#pragma pop_macro("COLOR_BTNHIGHLIGHT")
#pragma pop_macro("COLOR_BTNSHADOW")
#pragma pop_macro("COLOR_BTNTEXT")
#pragma pop_macro("COLOR_CAPTIONTEXT")
#pragma pop_macro("COLOR_GRAYTEXT")
#pragma pop_macro("COLOR_HIGHLIGHT")
#pragma pop_macro("COLOR_HIGHLIGHTTEXT")
#pragma pop_macro("COLOR_INACTIVECAPTION")
#pragma pop_macro("COLOR_MENU")
#pragma pop_macro("COLOR_MENUTEXT")
#pragma pop_macro("COLOR_SCROLLBAR")
#pragma pop_macro("COLOR_WINDOW")
#pragma pop_macro("COLOR_WINDOWFRAME")
#pragma pop_macro("COLOR_WINDOWTEXT")
#pragma pop_macro("COMPLEXREGION")
#pragma pop_macro("CS_CLASSDC")
#pragma pop_macro("CS_DBLCLKS")
#pragma pop_macro("CS_GLOBALCLASS")
#pragma pop_macro("CS_HREDRAW")
#pragma pop_macro("CS_NOCLOSE")
#pragma pop_macro("CS_OWNDC")
#pragma pop_macro("CS_PARENTDC")
#pragma pop_macro("CS_SAVEBITS")
#pragma pop_macro("CS_VREDRAW")
#pragma pop_macro("CURVECAPS")
#pragma pop_macro("CW_USEDEFAULT")
#pragma pop_macro("CreateWindow")
#pragma pop_macro("DC_BINNAMES")
#pragma pop_macro("DC_BINS")
#pragma pop_macro("DC_COPIES")
#pragma pop_macro("DC_DRIVER")
#pragma pop_macro("DC_ENUMRESOLUTIONS")
#pragma pop_macro("DC_FIELDS")
#pragma pop_macro("DC_HASDEFID")
#pragma pop_macro("DC_ORIENTATION")
#pragma pop_macro("DC_PAPERNAMES")
#pragma pop_macro("DC_PAPERS")
#pragma pop_macro("DC_PAPERSIZE")
#pragma pop_macro("DEFAULT_CHARSET")
#pragma pop_macro("DEFAULT_GUI_FONT")
#pragma pop_macro("DEFAULT_PALETTE")
#pragma pop_macro("DEFAULT_PITCH")
#pragma pop_macro("DEFAULT_QUALITY")
#pragma pop_macro("DEVICE_DEFAULT_FONT")
#pragma pop_macro("DEVICE_FONTTYPE")
#pragma pop_macro("DIB_PAL_COLORS")
#pragma pop_macro("DIB_RGB_COLORS")
#pragma pop_macro("DKGRAY_BRUSH")
#pragma pop_macro("DLGC_BUTTON")
#pragma pop_macro("DLGC_DEFPUSHBUTTON")
#pragma pop_macro("DLGC_HASSETSEL")
#pragma pop_macro("DLGC_RADIOBUTTON")
#pragma pop_macro("DLGC_STATIC")
#pragma pop_macro("DLGC_UNDEFPUSHBUTTON")
#pragma pop_macro("DLGC_WANTALLKEYS")
#pragma pop_macro("DLGC_WANTARROWS")
#pragma pop_macro("DLGC_WANTCHARS")
#pragma pop_macro("DLGC_WANTMESSAGE")
#pragma pop_macro("DLGC_WANTTAB")
#pragma pop_macro("DMBIN_AUTO")
#pragma pop_macro("DMBIN_ONLYONE")
#pragma pop_macro("DMCOLOR_COLOR")
#pragma pop_macro("DMCOLOR_MONOCHROME")
#pragma pop_macro("DMORIENT_LANDSCAPE")
#pragma pop_macro("DMORIENT_PORTRAIT")
#pragma pop_macro("DMPAPER_A3")
#pragma pop_macro("DMPAPER_A4")
#pragma pop_macro("DMPAPER_A5")
#pragma pop_macro("DMPAPER_LEGAL")
#pragma pop_macro("DMPAPER_LETTER")
#pragma pop_macro("DM_COLOR")
#pragma pop_macro("DM_COPIES")
#pragma pop_macro("DM_COPY")
#pragma pop_macro("DM_DEFAULTSOURCE")
#pragma pop_macro("DM_GETDEFID")
#pragma pop_macro("DM_IN_BUFFER")
#pragma pop_macro("DM_IN_PROMPT")
#pragma pop_macro("DM_MODIFY")
#pragma pop_macro("DM_ORIENTATION")
#pragma pop_macro("DM_OUT_BUFFER")
#pragma pop_macro("DM_PAPERLENGTH")
#pragma pop_macro("DM_PAPERSIZE")
#pragma pop_macro("DM_PAPERWIDTH")
#pragma pop_macro("DM_PRINTQUALITY")
#pragma pop_macro("DM_PROMPT")
#pragma pop_macro("DM_SCALE")
#pragma pop_macro("DM_SETDEFID")
#pragma pop_macro("DM_SPECVERSION")
#pragma pop_macro("DM_UPDATE")
#pragma pop_macro("DM_YRESOLUTION")
#pragma pop_macro("DRAFT_QUALITY")
#pragma pop_macro("DRIVERVERSION")
#pragma pop_macro("DSTINVERT")
#pragma pop_macro("DS_3DLOOK")
#pragma pop_macro("DS_CENTER")
#pragma pop_macro("DS_CONTROL")
#pragma pop_macro("DS_MODALFRAME")
#pragma pop_macro("DS_SETFONT")
#pragma pop_macro("DT_BOTTOM")
#pragma pop_macro("DT_CALCRECT")
#pragma pop_macro("DT_CENTER")
#pragma pop_macro("DT_CHARSTREAM")
#pragma pop_macro("DT_DISPFILE")
#pragma pop_macro("DT_EXPANDTABS")
#pragma pop_macro("DT_EXTERNALLEADING")
#pragma pop_macro("DT_LEFT")
#pragma pop_macro("DT_METAFILE")
#pragma pop_macro("DT_NOCLIP")
#pragma pop_macro("DT_NOPREFIX")
#pragma pop_macro("DT_PLOTTER")
#pragma pop_macro("DT_RASCAMERA")
#pragma pop_macro("DT_RASDISPLAY")
#pragma pop_macro("DT_RASPRINTER")
#pragma pop_macro("DT_RIGHT")
#pragma pop_macro("DT_SINGLELINE")
#pragma pop_macro("DT_TOP")
#pragma pop_macro("DT_VCENTER")
#pragma pop_macro("DT_WORDBREAK")
#pragma pop_macro("EASTEUROPE_CHARSET")
#pragma pop_macro("EM_GETLIMITTEXT")
#pragma pop_macro("EM_GETSEL")
#pragma pop_macro("EM_LIMITTEXT")
#pragma pop_macro("EM_REPLACESEL")
#pragma pop_macro("EM_SETLIMITTEXT")
#pragma pop_macro("EM_SETREADONLY")
#pragma pop_macro("EM_SETSEL")
#pragma pop_macro("EN_CHANGE")
#pragma pop_macro("EN_KILLFOCUS")
#pragma pop_macro("EN_MAXTEXT")
#pragma pop_macro("EN_SETFOCUS")
#pragma pop_macro("EN_UPDATE")
#pragma pop_macro("ERROR")
#pragma pop_macro("ERROR_INSUFFICIENT_BUFFER")
#pragma pop_macro("ERROR_INVALID_PRINTER_NAME")
#pragma pop_macro("ES_AUTOHSCROLL")
#pragma pop_macro("ES_LEFT")
#pragma pop_macro("ES_NUMBER")
#pragma pop_macro("ES_READONLY")
#pragma pop_macro("ETO_CLIPPED")
#pragma pop_macro("ETO_GLYPH_INDEX")
#pragma pop_macro("ETO_OPAQUE")
#pragma pop_macro("FALSE")
#pragma pop_macro("FF_DECORATIVE")
#pragma pop_macro("FF_DONTCARE")
#pragma pop_macro("FF_MODERN")
#pragma pop_macro("FF_ROMAN")
#pragma pop_macro("FF_SCRIPT")
#pragma pop_macro("FF_SWISS")
#pragma pop_macro("FIXED_PITCH")
#pragma pop_macro("FNERR_BUFFERTOOSMALL")
#pragma pop_macro("FW_BOLD")
#pragma pop_macro("FW_DONTCARE")
#pragma pop_macro("FW_EXTRABOLD")
#pragma pop_macro("FW_EXTRALIGHT")
#pragma pop_macro("FW_HEAVY")
#pragma pop_macro("FW_LIGHT")
#pragma pop_macro("FW_MEDIUM")
#pragma pop_macro("FW_NORMAL")
#pragma pop_macro("FW_SEMIBOLD")
#pragma pop_macro("FW_THIN")
#pragma pop_macro("GB2312_CHARSET")
#pragma pop_macro("GDI_ERROR")
#pragma pop_macro("GET_X_LPARAM")
#pragma pop_macro("GET_Y_LPARAM")
#pragma pop_macro("GHND")
#pragma pop_macro("GMEM_DISCARDABLE")
#pragma pop_macro("GMEM_DISCARDED")
#pragma pop_macro("GMEM_FIXED")
#pragma pop_macro("GMEM_INVALID_HANDLE")
#pragma pop_macro("GMEM_LOCKCOUNT")
#pragma pop_macro("GMEM_MODIFY")
#pragma pop_macro("GMEM_MOVEABLE")
#pragma pop_macro("GMEM_NOCOMPACT")
#pragma pop_macro("GMEM_NODISCARD")
#pragma pop_macro("GMEM_ZEROINIT")
#pragma pop_macro("GPTR")
#pragma pop_macro("GRAY_BRUSH")
#pragma pop_macro("GREEK_CHARSET")
#pragma pop_macro("GWLP_HINSTANCE")
#pragma pop_macro("GWLP_HWNDPARENT")
#pragma pop_macro("GWLP_ID")
#pragma pop_macro("GWLP_USERDATA")
#pragma pop_macro("GWLP_WNDPROC")
#pragma pop_macro("GWL_EXSTYLE")
#pragma pop_macro("GWL_HINSTANCE")
#pragma pop_macro("GWL_HWNDPARENT")
#pragma pop_macro("GWL_ID")
#pragma pop_macro("GWL_STYLE")
#pragma pop_macro("GWL_USERDATA")
#pragma pop_macro("GWL_WNDPROC")
#pragma pop_macro("GW_CHILD")
#pragma pop_macro("GW_HWNDFIRST")
#pragma pop_macro("GW_HWNDLAST")
#pragma pop_macro("GW_HWNDNEXT")
#pragma pop_macro("GW_HWNDPREV")
#pragma pop_macro("GW_OWNER")
#pragma pop_macro("GetBValue")
#pragma pop_macro("GetGValue")
#pragma pop_macro("GetRValue")
#pragma pop_macro("HALFTONE")
#pragma pop_macro("HANGEUL_CHARSET")
#pragma pop_macro("HANGUL_CHARSET")
#pragma pop_macro("HEBREW_CHARSET")
#pragma pop_macro("HELP_CONTENTS")
#pragma pop_macro("HELP_CONTEXT")
#pragma pop_macro("HELP_CONTEXTPOPUP")
#pragma pop_macro("HELP_FINDER")
#pragma pop_macro("HELP_HELPONHELP")
#pragma pop_macro("HELP_INDEX")
#pragma pop_macro("HELP_QUIT")
#pragma pop_macro("HELP_SETINDEX")
#pragma pop_macro("HGDI_ERROR")
#pragma pop_macro("HIBYTE")
#pragma pop_macro("HIWORD")
#pragma pop_macro("HOLLOW_BRUSH")
#pragma pop_macro("HORZRES")
#pragma pop_macro("HORZSIZE")
#pragma pop_macro("HOST_COMMONDIALOG_COLOR")
#pragma pop_macro("HOST_COMMONDIALOG_PRINTSETUP")
#pragma pop_macro("HOST_COMMONDIALOG_SAVEFILE")
#pragma pop_macro("HOST_DISPLAY_HEADLESS")
#pragma pop_macro("HOST_DISPLAY_X11")
#pragma pop_macro("HOST_MODAL_COMMONDIALOG")
#pragma pop_macro("HOST_MODAL_DIALOG")
#pragma pop_macro("HOST_MODAL_MESSAGEBOX")
#pragma pop_macro("HOST_MODAL_POPUPMENU")
#pragma pop_macro("HOST_MODAL_PROPERTYSHEET")
#pragma pop_macro("HS_BDIAGONAL")
#pragma pop_macro("HS_CROSS")
#pragma pop_macro("HS_DIAGCROSS")
#pragma pop_macro("HS_FDIAGONAL")
#pragma pop_macro("HS_HORIZONTAL")
#pragma pop_macro("HS_VERTICAL")
#pragma pop_macro("HTBORDER")
#pragma pop_macro("HTLEFT")
#pragma pop_macro("HTRIGHT")
#pragma pop_macro("HTTOP")
#pragma pop_macro("HTTOPLEFT")
#pragma pop_macro("HTTOPRIGHT")
#pragma pop_macro("HTBOTTOM")
#pragma pop_macro("HTBOTTOMLEFT")
#pragma pop_macro("HTBOTTOMRIGHT")
#pragma pop_macro("HTCLOSE")
#pragma pop_macro("SC_SIZE")
#pragma pop_macro("SC_MOVE")
#pragma pop_macro("SC_CLOSE")
#pragma pop_macro("HTCAPTION")
#pragma pop_macro("HTCLIENT")
#pragma pop_macro("HTERROR")
#pragma pop_macro("HTHSCROLL")
#pragma pop_macro("HTNOWHERE")
#pragma pop_macro("HTVSCROLL")
#pragma pop_macro("HWND_BOTTOM")
#pragma pop_macro("HWND_DESKTOP")
#pragma pop_macro("HWND_NOTOPMOST")
#pragma pop_macro("HWND_TOP")
#pragma pop_macro("HWND_TOPMOST")
#pragma pop_macro("IDABORT")
#pragma pop_macro("IDCANCEL")
#pragma pop_macro("IDC_APPSTARTING")
#pragma pop_macro("IDC_ARROW")
#pragma pop_macro("IDC_CROSS")
#pragma pop_macro("IDC_HAND")
#pragma pop_macro("IDC_IBEAM")
#pragma pop_macro("IDC_ICON")
#pragma pop_macro("IDC_NO")
#pragma pop_macro("IDC_SIZE")
#pragma pop_macro("IDC_SIZEALL")
#pragma pop_macro("IDC_SIZENESW")
#pragma pop_macro("IDC_SIZENS")
#pragma pop_macro("IDC_SIZENWSE")
#pragma pop_macro("IDC_SIZEWE")
#pragma pop_macro("IDC_UPARROW")
#pragma pop_macro("IDC_WAIT")
#pragma pop_macro("IDIGNORE")
#pragma pop_macro("IDI_ASTERISK")
#pragma pop_macro("IDI_EXCLAMATION")
#pragma pop_macro("IDI_HAND")
#pragma pop_macro("IDI_QUESTION")
#pragma pop_macro("IDNO")
#pragma pop_macro("IDOK")
#pragma pop_macro("IDRETRY")
#pragma pop_macro("IDYES")
#pragma pop_macro("IS_INTRESOURCE")
#pragma pop_macro("JOHAB_CHARSET")
#pragma pop_macro("LBN_DBLCLK")
#pragma pop_macro("LBN_KILLFOCUS")
#pragma pop_macro("LBN_SELCHANGE")
#pragma pop_macro("LBN_SETFOCUS")
#pragma pop_macro("LBS_EXTENDEDSEL")
#pragma pop_macro("LBS_HASSTRINGS")
#pragma pop_macro("LBS_MULTIPLESEL")
#pragma pop_macro("LBS_NOINTEGRALHEIGHT")
#pragma pop_macro("LBS_NOTIFY")
#pragma pop_macro("LBS_OWNERDRAWFIXED")
#pragma pop_macro("LBS_SORT")
#pragma pop_macro("LB_ADDSTRING")
#pragma pop_macro("LB_DELETESTRING")
#pragma pop_macro("LB_ERR")
#pragma pop_macro("LB_FINDSTRING")
#pragma pop_macro("LB_FINDSTRINGEXACT")
#pragma pop_macro("LB_GETCARETINDEX")
#pragma pop_macro("LB_GETCOUNT")
#pragma pop_macro("LB_GETCURSEL")
#pragma pop_macro("LB_GETITEMDATA")
#pragma pop_macro("LB_GETITEMHEIGHT")
#pragma pop_macro("LB_GETITEMRECT")
#pragma pop_macro("LB_GETSEL")
#pragma pop_macro("LB_GETSELCOUNT")
#pragma pop_macro("LB_GETSELITEMS")
#pragma pop_macro("LB_GETTEXT")
#pragma pop_macro("LB_GETTEXTLEN")
#pragma pop_macro("LB_GETTOPINDEX")
#pragma pop_macro("LB_INSERTSTRING")
#pragma pop_macro("LB_OKAY")
#pragma pop_macro("LB_RESETCONTENT")
#pragma pop_macro("LB_SETCURSEL")
#pragma pop_macro("LB_SETITEMDATA")
#pragma pop_macro("LB_SETSEL")
#pragma pop_macro("LB_SETTOPINDEX")
#pragma pop_macro("LF_FACESIZE")
#pragma pop_macro("LINECAPS")
#pragma pop_macro("LOBYTE")
#pragma pop_macro("LOGPIXELSX")
#pragma pop_macro("LOGPIXELSY")
#pragma pop_macro("LOWORD")
#pragma pop_macro("LTGRAY_BRUSH")
#pragma pop_macro("MAC_CHARSET")
#pragma pop_macro("MAKEINTRESOURCE")
#pragma pop_macro("MAKELONG")
#pragma pop_macro("MAKELPARAM")
#pragma pop_macro("MAKEWORD")
#pragma pop_macro("MAKEWPARAM")
#pragma pop_macro("MB_ABORTRETRYIGNORE")
#pragma pop_macro("MB_APPLMODAL")
#pragma pop_macro("MB_DEFBUTTON1")
#pragma pop_macro("MB_DEFBUTTON2")
#pragma pop_macro("MB_DEFBUTTON3")
#pragma pop_macro("MB_DEFMASK")
#pragma pop_macro("MB_ICONASTERISK")
#pragma pop_macro("MB_ICONERROR")
#pragma pop_macro("MB_ICONEXCLAMATION")
#pragma pop_macro("MB_ICONHAND")
#pragma pop_macro("MB_ICONINFORMATION")
#pragma pop_macro("MB_ICONMASK")
#pragma pop_macro("MB_ICONQUESTION")
#pragma pop_macro("MB_ICONSTOP")
#pragma pop_macro("MB_ICONWARNING")
#pragma pop_macro("MB_OK")
#pragma pop_macro("MB_OKCANCEL")
#pragma pop_macro("MB_RETRYCANCEL")
#pragma pop_macro("MB_SETFOREGROUND")
#pragma pop_macro("MB_SYSTEMMODAL")
#pragma pop_macro("MB_TASKMODAL")
#pragma pop_macro("MB_TYPEMASK")
#pragma pop_macro("MB_YESNO")
#pragma pop_macro("MB_YESNOCANCEL")
#pragma pop_macro("MERGECOPY")
#pragma pop_macro("MERGEPAINT")
#pragma pop_macro("MF_APPEND")
#pragma pop_macro("MF_BITMAP")
#pragma pop_macro("MF_BYCOMMAND")
#pragma pop_macro("MF_BYPOSITION")
#pragma pop_macro("MF_CHANGE")
#pragma pop_macro("MF_CHECKED")
#pragma pop_macro("MF_DEFAULT")
#pragma pop_macro("MF_DELETE")
#pragma pop_macro("MF_DISABLED")
#pragma pop_macro("MF_ENABLED")
#pragma pop_macro("MF_GRAYED")
#pragma pop_macro("MF_HILITE")
#pragma pop_macro("MF_INSERT")
#pragma pop_macro("MF_MENUBARBREAK")
#pragma pop_macro("MF_MENUBREAK")
#pragma pop_macro("MF_OWNERDRAW")
#pragma pop_macro("MF_POPUP")
#pragma pop_macro("MF_REMOVE")
#pragma pop_macro("MF_RIGHTJUSTIFY")
#pragma pop_macro("MF_SEPARATOR")
#pragma pop_macro("MF_STRING")
#pragma pop_macro("MF_UNCHECKED")
#pragma pop_macro("MF_UNHILITE")
#pragma pop_macro("MF_USECHECKBITMAPS")
#pragma pop_macro("MK_CONTROL")
#pragma pop_macro("MK_LBUTTON")
#pragma pop_macro("MK_MBUTTON")
#pragma pop_macro("MK_RBUTTON")
#pragma pop_macro("MK_SHIFT")
#pragma pop_macro("MM_ANISOTROPIC")
#pragma pop_macro("MM_HIENGLISH")
#pragma pop_macro("MM_HIMETRIC")
#pragma pop_macro("MM_ISOTROPIC")
#pragma pop_macro("MM_LOENGLISH")
#pragma pop_macro("MM_LOMETRIC")
#pragma pop_macro("MM_TEXT")
#pragma pop_macro("MM_TWIPS")
#pragma pop_macro("MN_GETHMENU")
#pragma pop_macro("NONANTIALIASED_QUALITY")
#pragma pop_macro("NOTSRCCOPY")
#pragma pop_macro("NOTSRCERASE")
#pragma pop_macro("NULLREGION")
#pragma pop_macro("NULL_BRUSH")
#pragma pop_macro("NULL_PEN")
#pragma pop_macro("NUMBRUSHES")
#pragma pop_macro("NUMCOLORS")
#pragma pop_macro("NUMFONTS")
#pragma pop_macro("NUMMARKERS")
#pragma pop_macro("NUMPENS")
#pragma pop_macro("NUMRESERVED")
#pragma pop_macro("OBJ_BITMAP")
#pragma pop_macro("OBJ_BRUSH")
#pragma pop_macro("OBJ_DC")
#pragma pop_macro("OBJ_EXTPEN")
#pragma pop_macro("OBJ_FONT")
#pragma pop_macro("OBJ_MEMDC")
#pragma pop_macro("OBJ_METADC")
#pragma pop_macro("OBJ_METAFILE")
#pragma pop_macro("OBJ_PAL")
#pragma pop_macro("OBJ_PEN")
#pragma pop_macro("OBJ_REGION")
#pragma pop_macro("ODA_DRAWENTIRE")
#pragma pop_macro("ODA_FOCUS")
#pragma pop_macro("ODA_SELECT")
#pragma pop_macro("ODS_CHECKED")
#pragma pop_macro("ODS_DISABLED")
#pragma pop_macro("ODS_FOCUS")
#pragma pop_macro("ODS_GRAYED")
#pragma pop_macro("ODS_SELECTED")
#pragma pop_macro("ODT_BUTTON")
#pragma pop_macro("ODT_COMBOBOX")
#pragma pop_macro("ODT_LISTBOX")
#pragma pop_macro("ODT_MENU")
#pragma pop_macro("ODT_STATIC")
#pragma pop_macro("OEM_CHARSET")
#pragma pop_macro("OEM_FIXED_FONT")
#pragma pop_macro("OFN_HIDEREADONLY")
#pragma pop_macro("OFN_NOCHANGEDIR")
#pragma pop_macro("OFN_OVERWRITEPROMPT")
#pragma pop_macro("OFN_PATHMUSTEXIST")
#pragma pop_macro("OFN_READONLY")
#pragma pop_macro("OPAQUE")
#pragma pop_macro("OUT_CHARACTER_PRECIS")
#pragma pop_macro("OUT_DEFAULT_PRECIS")
#pragma pop_macro("OUT_DEVICE_PRECIS")
#pragma pop_macro("OUT_OUTLINE_PRECIS")
#pragma pop_macro("OUT_RASTER_PRECIS")
#pragma pop_macro("OUT_STRING_PRECIS")
#pragma pop_macro("OUT_STROKE_PRECIS")
#pragma pop_macro("OUT_TT_ONLY_PRECIS")
#pragma pop_macro("OUT_TT_PRECIS")
#pragma pop_macro("PATCOPY")
#pragma pop_macro("PATINVERT")
#pragma pop_macro("PATPAINT")
#pragma pop_macro("PDEVICESIZE")
#pragma pop_macro("PHYSICALHEIGHT")
#pragma pop_macro("PHYSICALOFFSETX")
#pragma pop_macro("PHYSICALOFFSETY")
#pragma pop_macro("PHYSICALWIDTH")
#pragma pop_macro("PLANES")
#pragma pop_macro("PM_NOREMOVE")
#pragma pop_macro("PM_NOYIELD")
#pragma pop_macro("PM_REMOVE")
#pragma pop_macro("POLYGONALCAPS")
#pragma pop_macro("PRINTER_ATTRIBUTE_LOCAL")
#pragma pop_macro("PRINTER_ENUM_CONNECTIONS")
#pragma pop_macro("PRINTER_ENUM_DEFAULT")
#pragma pop_macro("PRINTER_ENUM_LOCAL")
#pragma pop_macro("PROOF_QUALITY")
#pragma pop_macro("PSM_GETCURRENTPAGEHWND")
#pragma pop_macro("PS_ALTERNATE")
#pragma pop_macro("PS_COSMETIC")
#pragma pop_macro("PS_DASH")
#pragma pop_macro("PS_DASHDOT")
#pragma pop_macro("PS_DASHDOTDOT")
#pragma pop_macro("PS_DOT")
#pragma pop_macro("PS_ENDCAP_FLAT")
#pragma pop_macro("PS_ENDCAP_MASK")
#pragma pop_macro("PS_ENDCAP_ROUND")
#pragma pop_macro("PS_ENDCAP_SQUARE")
#pragma pop_macro("PS_GEOMETRIC")
#pragma pop_macro("PS_INSIDEFRAME")
#pragma pop_macro("PS_JOIN_BEVEL")
#pragma pop_macro("PS_JOIN_MASK")
#pragma pop_macro("PS_JOIN_MITER")
#pragma pop_macro("PS_JOIN_ROUND")
#pragma pop_macro("PS_NULL")
#pragma pop_macro("PS_SOLID")
#pragma pop_macro("PS_STYLE_MASK")
#pragma pop_macro("PS_TYPE_MASK")
#pragma pop_macro("PS_USERSTYLE")
#pragma pop_macro("R2_BLACK")
#pragma pop_macro("R2_COPYPEN")
#pragma pop_macro("R2_MASKNOTPEN")
#pragma pop_macro("R2_MASKPEN")
#pragma pop_macro("R2_MASKPENNOT")
#pragma pop_macro("R2_MERGENOTPEN")
#pragma pop_macro("R2_MERGEPEN")
#pragma pop_macro("R2_MERGEPENNOT")
#pragma pop_macro("R2_NOP")
#pragma pop_macro("R2_NOT")
#pragma pop_macro("R2_NOTCOPYPEN")
#pragma pop_macro("R2_NOTMASKPEN")
#pragma pop_macro("R2_NOTMERGEPEN")
#pragma pop_macro("R2_NOTXORPEN")
#pragma pop_macro("R2_WHITE")
#pragma pop_macro("R2_XORPEN")
#pragma pop_macro("RASTERCAPS")
#pragma pop_macro("RASTER_FONTTYPE")
#pragma pop_macro("RC_BANDING")
#pragma pop_macro("RC_BIGFONT")
#pragma pop_macro("RC_BITBLT")
#pragma pop_macro("RC_BITMAP64")
#pragma pop_macro("RC_DIBTODEV")
#pragma pop_macro("RC_DI_BITMAP")
#pragma pop_macro("RC_FLOODFILL")
#pragma pop_macro("RC_GDI20_OUTPUT")
#pragma pop_macro("RC_PALETTE")
#pragma pop_macro("RC_SCALING")
#pragma pop_macro("RC_STRETCHBLT")
#pragma pop_macro("RC_STRETCHDIB")
#pragma pop_macro("RGB")
#pragma pop_macro("RGN_AND")
#pragma pop_macro("RGN_COPY")
#pragma pop_macro("RGN_DIFF")
#pragma pop_macro("RGN_ERROR")
#pragma pop_macro("RGN_OR")
#pragma pop_macro("RGN_XOR")
#pragma pop_macro("RUSSIAN_CHARSET")
#pragma pop_macro("SBM_GETPOS")
#pragma pop_macro("SBM_GETRANGE")
#pragma pop_macro("SBM_SETPOS")
#pragma pop_macro("SBM_SETRANGE")
#pragma pop_macro("SBM_SETRANGEREDRAW")
#pragma pop_macro("SBS_HORZ")
#pragma pop_macro("SBS_VERT")
#pragma pop_macro("SB_BOTH")
#pragma pop_macro("SB_BOTTOM")
#pragma pop_macro("SB_CTL")
#pragma pop_macro("SB_ENDSCROLL")
#pragma pop_macro("SB_HORZ")
#pragma pop_macro("SB_LEFT")
#pragma pop_macro("SB_LINEDOWN")
#pragma pop_macro("SB_LINELEFT")
#pragma pop_macro("SB_LINERIGHT")
#pragma pop_macro("SB_LINEUP")
#pragma pop_macro("SB_PAGEDOWN")
#pragma pop_macro("SB_PAGELEFT")
#pragma pop_macro("SB_PAGERIGHT")
#pragma pop_macro("SB_PAGEUP")
#pragma pop_macro("SB_RIGHT")
#pragma pop_macro("SB_THUMBPOSITION")
#pragma pop_macro("SB_THUMBTRACK")
#pragma pop_macro("SB_TOP")
#pragma pop_macro("SB_VERT")
#pragma pop_macro("SCALINGFACTORX")
#pragma pop_macro("SCALINGFACTORY")
#pragma pop_macro("SHIFTJIS_CHARSET")
#pragma pop_macro("SIF_ALL")
#pragma pop_macro("SIF_DISABLENOSCROLL")
#pragma pop_macro("SIF_PAGE")
#pragma pop_macro("SIF_POS")
#pragma pop_macro("SIF_RANGE")
#pragma pop_macro("SIF_TRACKPOS")
#pragma pop_macro("SIMPLEREGION")
#pragma pop_macro("SIZEPALETTE")
#pragma pop_macro("SIZE_MAXIMIZED")
#pragma pop_macro("SIZE_MINIMIZED")
#pragma pop_macro("SIZE_RESTORED")
#pragma pop_macro("SM_CMOUSEBUTTONS")
#pragma pop_macro("SM_CXBORDER")
#pragma pop_macro("SM_CXCURSOR")
#pragma pop_macro("SM_CXDLGFRAME")
#pragma pop_macro("SM_CXDOUBLECLK")
#pragma pop_macro("SM_CXEDGE")
#pragma pop_macro("SM_CXFRAME")
#pragma pop_macro("SM_CXFULLSCREEN")
#pragma pop_macro("SM_CXHSCROLL")
#pragma pop_macro("SM_CXHTHUMB")
#pragma pop_macro("SM_CXICON")
#pragma pop_macro("SM_CXMENUCHECK")
#pragma pop_macro("SM_CXMIN")
#pragma pop_macro("SM_CXSCREEN")
#pragma pop_macro("SM_CXVSCROLL")
#pragma pop_macro("SM_CYBORDER")
#pragma pop_macro("SM_CYCAPTION")
#pragma pop_macro("SM_CYCURSOR")
#pragma pop_macro("SM_CYDLGFRAME")
#pragma pop_macro("SM_CYDOUBLECLK")
#pragma pop_macro("SM_CYEDGE")
#pragma pop_macro("SM_CYFRAME")
#pragma pop_macro("SM_CYFULLSCREEN")
#pragma pop_macro("SM_CYHSCROLL")
#pragma pop_macro("SM_CYICON")
#pragma pop_macro("SM_CYMENU")
#pragma pop_macro("SM_CYMENUCHECK")
#pragma pop_macro("SM_CYMIN")
#pragma pop_macro("SM_CYSCREEN")
#pragma pop_macro("SM_CYVSCROLL")
#pragma pop_macro("SM_CYVTHUMB")
#pragma pop_macro("SM_MOUSEPRESENT")
#pragma pop_macro("SM_SWAPBUTTON")
#pragma pop_macro("SP_APPABORT")
#pragma pop_macro("SP_ERROR")
#pragma pop_macro("SP_OUTOFDISK")
#pragma pop_macro("SP_OUTOFMEMORY")
#pragma pop_macro("SP_USERABORT")
#pragma pop_macro("SRCAND")
#pragma pop_macro("SRCCOPY")
#pragma pop_macro("SRCERASE")
#pragma pop_macro("SRCINVERT")
#pragma pop_macro("SRCPAINT")
#pragma pop_macro("SS_CENTER")
#pragma pop_macro("SS_ICON")
#pragma pop_macro("SS_LEFT")
#pragma pop_macro("SS_NOPREFIX")
#pragma pop_macro("SS_RIGHT")
#pragma pop_macro("SS_TYPEMASK")
#pragma pop_macro("STM_GETICON")
#pragma pop_macro("STM_SETICON")
#pragma pop_macro("STRETCH_ANDSCANS")
#pragma pop_macro("STRETCH_DELETESCANS")
#pragma pop_macro("STRETCH_HALFTONE")
#pragma pop_macro("STRETCH_ORSCANS")
#pragma pop_macro("SWP_FRAMECHANGED")
#pragma pop_macro("SWP_HIDEWINDOW")
#pragma pop_macro("SWP_NOACTIVATE")
#pragma pop_macro("SWP_NOCOPYBITS")
#pragma pop_macro("SWP_NOMOVE")
#pragma pop_macro("SWP_NOOWNERZORDER")
#pragma pop_macro("SWP_NOREDRAW")
#pragma pop_macro("SWP_NOSENDCHANGING")
#pragma pop_macro("SWP_NOSIZE")
#pragma pop_macro("SWP_NOZORDER")
#pragma pop_macro("SWP_SHOWWINDOW")
#pragma pop_macro("SW_HIDE")
#pragma pop_macro("SW_MAXIMIZE")
#pragma pop_macro("SW_MINIMIZE")
#pragma pop_macro("SW_NORMAL")
#pragma pop_macro("SW_RESTORE")
#pragma pop_macro("SW_SHOW")
#pragma pop_macro("SW_SHOWMAXIMIZED")
#pragma pop_macro("SW_SHOWMINIMIZED")
#pragma pop_macro("SW_SHOWMINNOACTIVE")
#pragma pop_macro("SW_SHOWNA")
#pragma pop_macro("SW_SHOWNOACTIVATE")
#pragma pop_macro("SW_SHOWNORMAL")
#pragma pop_macro("SYMBOL_CHARSET")
#pragma pop_macro("SYSTEM_FIXED_FONT")
#pragma pop_macro("SYSTEM_FONT")
#pragma pop_macro("TA_BASELINE")
#pragma pop_macro("TA_BOTTOM")
#pragma pop_macro("TA_CENTER")
#pragma pop_macro("TA_LEFT")
#pragma pop_macro("TA_MASK")
#pragma pop_macro("TA_NOUPDATECP")
#pragma pop_macro("TA_RIGHT")
#pragma pop_macro("TA_RTLREADING")
#pragma pop_macro("TA_TOP")
#pragma pop_macro("TA_UPDATECP")
#pragma pop_macro("TCIF_TEXT")
#pragma pop_macro("TCM_DELETEALLITEMS")
#pragma pop_macro("TCM_GETCURSEL")
#pragma pop_macro("TCM_GETITEM")
#pragma pop_macro("TCM_GETITEMA")
#pragma pop_macro("TCM_GETITEMCOUNT")
#pragma pop_macro("TCM_GETITEMRECT")
#pragma pop_macro("TCM_INSERTITEM")
#pragma pop_macro("TCM_INSERTITEMA")
#pragma pop_macro("TCM_SETCURSEL")
#pragma pop_macro("TCN_SELCHANGE")
#pragma pop_macro("TCN_SELCHANGING")
#pragma pop_macro("TECHNOLOGY")
#pragma pop_macro("TEXTCAPS")
#pragma pop_macro("THAI_CHARSET")
#pragma pop_macro("TMPF_DEVICE")
#pragma pop_macro("TMPF_FIXED_PITCH")
#pragma pop_macro("TMPF_TRUETYPE")
#pragma pop_macro("TMPF_VECTOR")
#pragma pop_macro("TPM_BOTTOMALIGN")
#pragma pop_macro("TPM_CENTERALIGN")
#pragma pop_macro("TPM_LEFTALIGN")
#pragma pop_macro("TPM_LEFTBUTTON")
#pragma pop_macro("TPM_NONOTIFY")
#pragma pop_macro("TPM_RETURNCMD")
#pragma pop_macro("TPM_RIGHTALIGN")
#pragma pop_macro("TPM_RIGHTBUTTON")
#pragma pop_macro("TPM_TOPALIGN")
#pragma pop_macro("TPM_VCENTERALIGN")
#pragma pop_macro("TRANSPARENT")
#pragma pop_macro("TRUE")
#pragma pop_macro("TRUETYPE_FONTTYPE")
#pragma pop_macro("TURKISH_CHARSET")
#pragma pop_macro("VARIABLE_PITCH")
#pragma pop_macro("VERTRES")
#pragma pop_macro("VERTSIZE")
#pragma pop_macro("VIETNAMESE_CHARSET")
#pragma pop_macro("VK_ADD")
#pragma pop_macro("VK_BACK")
#pragma pop_macro("VK_CANCEL")
#pragma pop_macro("VK_CAPITAL")
#pragma pop_macro("VK_CLEAR")
#pragma pop_macro("VK_CONTROL")
#pragma pop_macro("VK_DECIMAL")
#pragma pop_macro("VK_DELETE")
#pragma pop_macro("VK_DIVIDE")
#pragma pop_macro("VK_DOWN")
#pragma pop_macro("VK_END")
#pragma pop_macro("VK_ESCAPE")
#pragma pop_macro("VK_F1")
#pragma pop_macro("VK_F10")
#pragma pop_macro("VK_F12")
#pragma pop_macro("VK_F4")
#pragma pop_macro("VK_HELP")
#pragma pop_macro("VK_HOME")
#pragma pop_macro("VK_INSERT")
#pragma pop_macro("VK_LBUTTON")
#pragma pop_macro("VK_LCONTROL")
#pragma pop_macro("VK_LEFT")
#pragma pop_macro("VK_LMENU")
#pragma pop_macro("VK_LSHIFT")
#pragma pop_macro("VK_MBUTTON")
#pragma pop_macro("VK_MENU")
#pragma pop_macro("VK_MULTIPLY")
#pragma pop_macro("VK_NEXT")
#pragma pop_macro("VK_NUMLOCK")
#pragma pop_macro("VK_NUMPAD0")
#pragma pop_macro("VK_NUMPAD9")
#pragma pop_macro("VK_PAUSE")
#pragma pop_macro("VK_PRIOR")
#pragma pop_macro("VK_RBUTTON")
#pragma pop_macro("VK_RCONTROL")
#pragma pop_macro("VK_RETURN")
#pragma pop_macro("VK_RIGHT")
#pragma pop_macro("VK_RMENU")
#pragma pop_macro("VK_RSHIFT")
#pragma pop_macro("VK_SCROLL")
#pragma pop_macro("VK_SEPARATOR")
#pragma pop_macro("VK_SHIFT")
#pragma pop_macro("VK_SPACE")
#pragma pop_macro("VK_SUBTRACT")
#pragma pop_macro("VK_TAB")
#pragma pop_macro("VK_UP")
#pragma pop_macro("WHITENESS")
#pragma pop_macro("WHITEONBLACK")
#pragma pop_macro("WHITE_BRUSH")
#pragma pop_macro("WHITE_PEN")
#pragma pop_macro("WINDING")
#pragma pop_macro("WM_ACTIVATE")
#pragma pop_macro("WM_CANCELMODE")
#pragma pop_macro("WM_CAPTURECHANGED")
#pragma pop_macro("WM_CHAR")
#pragma pop_macro("WM_CLEAR")
#pragma pop_macro("WM_CLOSE")
#pragma pop_macro("WM_COMMAND")
#pragma pop_macro("WM_COMPAREITEM")
#pragma pop_macro("WM_CONTEXTMENU")
#pragma pop_macro("WM_COPY")
#pragma pop_macro("WM_CREATE")
#pragma pop_macro("WM_CUT")
#pragma pop_macro("WM_DESTROY")
#pragma pop_macro("WM_DESTROYCLIPBOARD")
#pragma pop_macro("WM_DRAWITEM")
#pragma pop_macro("WM_ENABLE")
#pragma pop_macro("WM_ENTERIDLE")
#pragma pop_macro("WM_ENTERMENULOOP")
#pragma pop_macro("WM_ERASEBKGND")
#pragma pop_macro("WM_EXITMENULOOP")
#pragma pop_macro("WM_GETDLGCODE")
#pragma pop_macro("WM_GETFONT")
#pragma pop_macro("WM_GETMINMAXINFO")
#pragma pop_macro("WM_GETTEXT")
#pragma pop_macro("WM_GETTEXTLENGTH")
#pragma pop_macro("WM_HELP")
#pragma pop_macro("WM_HSCROLL")
#pragma pop_macro("WM_INITDIALOG")
#pragma pop_macro("WM_INITMENU")
#pragma pop_macro("WM_INITMENUPOPUP")
#pragma pop_macro("WM_KEYDOWN")
#pragma pop_macro("WM_KEYUP")
#pragma pop_macro("WM_KILLFOCUS")
#pragma pop_macro("WM_LBUTTONDBLCLK")
#pragma pop_macro("WM_LBUTTONDOWN")
#pragma pop_macro("WM_LBUTTONUP")
#pragma pop_macro("WM_MBUTTONDBLCLK")
#pragma pop_macro("WM_MBUTTONDOWN")
#pragma pop_macro("WM_MBUTTONUP")
#pragma pop_macro("WM_MEASUREITEM")
#pragma pop_macro("WM_MENUSELECT")
#pragma pop_macro("WM_MOUSEMOVE")
#pragma pop_macro("WM_MOUSEWHEEL")
#pragma pop_macro("WM_MOVE")
#pragma pop_macro("WM_NCCALCSIZE")
#pragma pop_macro("WM_NCCREATE")
#pragma pop_macro("WM_NCDESTROY")
#pragma pop_macro("WM_NCHITTEST")
#pragma pop_macro("WM_NCLBUTTONDOWN")
#pragma pop_macro("WM_NCLBUTTONUP")
#pragma pop_macro("WM_NCMOUSEMOVE")
#pragma pop_macro("WM_NCPAINT")
#pragma pop_macro("WM_NEXTDLGCTL")
#pragma pop_macro("WM_NOTIFY")
#pragma pop_macro("WM_NULL")
#pragma pop_macro("WM_PAINT")
#pragma pop_macro("WM_PASTE")
#pragma pop_macro("WM_QUIT")
#pragma pop_macro("WM_RBUTTONDBLCLK")
#pragma pop_macro("WM_RBUTTONDOWN")
#pragma pop_macro("WM_RBUTTONUP")
#pragma pop_macro("WM_RENDERALLFORMATS")
#pragma pop_macro("WM_RENDERFORMAT")
#pragma pop_macro("WM_SETCURSOR")
#pragma pop_macro("WM_SETFOCUS")
#pragma pop_macro("WM_SETFONT")
#pragma pop_macro("WM_SETREDRAW")
#pragma pop_macro("WM_SETTEXT")
#pragma pop_macro("WM_SHOWWINDOW")
#pragma pop_macro("WM_SIZE")
#pragma pop_macro("WM_SYSCHAR")
#pragma pop_macro("WM_SYSCOMMAND")
#pragma pop_macro("WM_SYSKEYDOWN")
#pragma pop_macro("WM_SYSKEYUP")
#pragma pop_macro("WM_TIMER")
#pragma pop_macro("WM_USER")
#pragma pop_macro("WM_VSCROLL")
#pragma pop_macro("WM_WINDOWPOSCHANGED")
#pragma pop_macro("WM_WINDOWPOSCHANGING")
#pragma pop_macro("WS_BORDER")
#pragma pop_macro("WS_CAPTION")
#pragma pop_macro("WS_CHILD")
#pragma pop_macro("WS_CHILDWINDOW")
#pragma pop_macro("WS_CLIPCHILDREN")
#pragma pop_macro("WS_CLIPSIBLINGS")
#pragma pop_macro("WS_DISABLED")
#pragma pop_macro("WS_DLGFRAME")
#pragma pop_macro("WS_EX_CLIENTEDGE")
#pragma pop_macro("WS_EX_CONTROLPARENT")
#pragma pop_macro("WS_EX_DLGMODALFRAME")
#pragma pop_macro("WS_EX_NOPARENTNOTIFY")
#pragma pop_macro("WS_EX_TOOLWINDOW")
#pragma pop_macro("WS_EX_TOPMOST")
#pragma pop_macro("WS_EX_TRANSPARENT")
#pragma pop_macro("WS_GROUP")
#pragma pop_macro("WS_HSCROLL")
#pragma pop_macro("WS_MAXIMIZE")
#pragma pop_macro("WS_MAXIMIZEBOX")
#pragma pop_macro("WS_MINIMIZE")
#pragma pop_macro("WS_MINIMIZEBOX")
#pragma pop_macro("WS_OVERLAPPED")
#pragma pop_macro("WS_OVERLAPPEDWINDOW")
#pragma pop_macro("WS_POPUP")
#pragma pop_macro("WS_POPUPWINDOW")
#pragma pop_macro("WS_SYSMENU")
#pragma pop_macro("WS_TABSTOP")
#pragma pop_macro("WS_THICKFRAME")
#pragma pop_macro("WS_VISIBLE")
#pragma pop_macro("WS_VSCROLL")
#ifndef ZU_BUILDING_LIBRARY
#undef AbortDoc
#undef AppendMenu
#undef Arc
#undef BeginPaint
#undef BitBlt
#undef CallWindowProc
#undef CheckDlgButton
#undef CheckMenuItem
#undef CheckRadioButton
#undef ChooseColor
#undef Chord
#undef ClientToScreen
#undef CloseClipboard
#undef CloseMetaFile
#undef ClosePrinter
#undef CombineRgn
#undef CommDlgExtendedError
#undef CopyMetaFile
#undef CopyRect
#undef CountClipboardFormats
#undef CreateBitmap
#undef CreateBrushIndirect
#undef CreateCompatibleBitmap
#undef CreateCompatibleDC
#undef CreateDC
#undef CreateDIBPatternBrushPt
#undef CreateDIBitmap
#undef CreateDialogParam
#undef CreateEllipticRgn
#undef CreateFont
#undef CreateFontIndirect
#undef CreateHatchBrush
#undef CreateIC
#undef CreateMenu
#undef CreateMetaFile
#undef CreatePalette
#undef CreatePatternBrush
#undef CreatePen
#undef CreatePenIndirect
#undef CreatePolygonRgn
#undef CreatePopupMenu
#undef CreateRectRgn
#undef CreateRectRgnIndirect
#undef CreateSolidBrush
#undef CreateWindowEx
#undef DPtoLP
#undef DefDlgProc
#undef DefWindowProc
#undef DeleteDC
#undef DeleteMenu
#undef DeleteMetaFile
#undef DeleteObject
#undef DestroyCursor
#undef DestroyMenu
#undef DestroyWindow
#undef DeviceCapabilities
#undef DialogBoxParam
#undef DispatchMessage
#undef DocumentProperties
#undef DrawIcon
#undef DrawText
#undef Ellipse
#undef EmptyClipboard
#undef EnableMenuItem
#undef EnableWindow
#undef EndDialog
#undef EndDoc
#undef EndPage
#undef EndPaint
#undef EnumClipboardFormats
#undef EnumFontFamilies
#undef EnumFontFamiliesEx
#undef EnumPrinters
#undef EqualRect
#undef EqualRgn
#undef ExcludeClipRect
#undef ExtSelectClipRgn
#undef ExtTextOut
#undef FillRect
#undef FillRgn
#undef FrameRect
#undef GdiFlush
#undef GetActiveWindow
#undef GetAsyncKeyState
#undef GetBitmapBits
#undef GetBkColor
#undef GetBkMode
#undef GetBrushOrgEx
#undef GetCapture
#undef GetCharWidth32
#undef GetClassInfo
#undef GetClassName
#undef GetClientRect
#undef GetClipBox
#undef GetClipRgn
#undef GetClipboardData
#undef GetClipboardFormatName
#undef GetClipboardOwner
#undef GetCurrentObject
#undef GetCurrentPositionEx
#undef GetCursor
#undef GetCursorPos
#undef GetDC
#undef GetDIBits
#undef GetDesktopWindow
#undef GetDeviceCaps
#undef GetDlgCtrlID
#undef GetDlgItem
#undef GetDlgItemText
#undef GetDoubleClickTime
#undef GetFocus
#undef GetKeyState
#undef GetMapMode
#undef GetMenuItemCount
#undef GetMenuItemID
#undef GetMenuState
#undef GetMenuString
#undef GetMessage
#undef GetMessageTime
#undef GetMetaFileBitsEx
#undef GetNextDlgGroupItem
#undef GetNextDlgTabItem
#undef GetObject
#undef GetObjectType
#undef GetOpenClipboardWindow
#undef GetParent
#undef GetPixel
#undef GetPolyFillMode
#undef GetPrinter
#undef GetROP2
#undef GetRgnBox
#undef GetSaveFileName
#undef GetScrollInfo
#undef GetScrollPos
#undef GetScrollRange
#undef GetStockObject
#undef GetStretchBltMode
#undef GetSubMenu
#undef GetSysColor
#undef GetSystemMetrics
#undef GetTextAlign
#undef GetTextCharacterExtra
#undef GetTextColor
#undef GetTextExtentPoint
#undef GetTextExtentPoint32
#undef GetTextFace
#undef GetTextMetrics
#undef GetUpdateRect
#undef GetViewportExtEx
#undef GetViewportOrgEx
#undef GetWindow
#undef GetWindowExtEx
#undef GetWindowLong
#undef GetWindowLongPtr
#undef GetWindowOrgEx
#undef GetWindowRect
#undef GetWindowText
#undef GetWindowTextLength
#undef GlobalAlloc
#undef GlobalFlags
#undef GlobalFree
#undef GlobalLock
#undef GlobalReAlloc
#undef GlobalSize
#undef GlobalUnlock
#undef HostAdvanceClock
#undef HostCaptureWindow
#undef HostCaptureWindowPNG
#undef HostClick
#undef HostDefinePrinter
#undef HostDisplayKind
#undef HostDrag
#undef HostEndModal
#undef HostGetCommonDialog
#undef HostGetDialogTemplate
#undef HostGetModalWindow
#undef HostGetNativeWindow
#undef HostGetPrintOutput
#undef HostKey
#undef HostKeyStroke
#undef HostMouseButton
#undef HostMouseMove
#undef HostPumpMessages
#undef HostRemovePrinter
#undef HostResize
#undef HostScrollBar
#undef HostSetDebugCallback
#undef HostSetHelpCallback
#undef HostSetModalHook
#undef HostSetPrintDirectory
#undef HostSetScreenSize
#undef HostTypeText
#undef InflateRect
#undef InsertMenu
#undef IntersectClipRect
#undef IntersectRect
#undef InvalidateRect
#undef InvalidateRgn
#undef InvertRect
#undef IsChild
#undef IsClipboardFormatAvailable
#undef IsDialogMessage
#undef IsDlgButtonChecked
#undef IsMenu
#undef IsRectEmpty
#undef IsWindow
#undef IsWindowEnabled
#undef IsWindowVisible
#undef KillTimer
#undef LPtoDP
#undef LineTo
#undef LoadCursor
#undef LoadIcon
#undef MapDialogRect
#undef MapWindowPoints
#undef MessageBeep
#undef MessageBox
#undef ModifyMenu
#undef MoveToEx
#undef MoveWindow
#undef OffsetClipRgn
#undef OffsetRect
#undef OffsetRgn
#undef OffsetViewportOrgEx
#undef OffsetWindowOrgEx
#undef OpenClipboard
#undef OpenPrinter
#undef PatBlt
#undef PeekMessage
#undef Pie
#undef PlayMetaFile
#undef PolyPolygon
#undef Polygon
#undef Polyline
#undef PostMessage
#undef PostQuitMessage
#undef PtInRect
#undef PtInRegion
#undef PtVisible
#undef RealizePalette
#undef RectInRegion
#undef RectVisible
#undef Rectangle
#undef RegisterClass
#undef RegisterClipboardFormat
#undef ReleaseCapture
#undef ReleaseDC
#undef RemoveMenu
#undef RestoreDC
#undef RoundRect
#undef SaveDC
#undef ScaleViewportExtEx
#undef ScaleWindowExtEx
#undef ScreenToClient
#undef SelectClipRgn
#undef SelectObject
#undef SelectPalette
#undef SendDlgItemMessage
#undef SendMessage
#undef SetAbortProc
#undef SetBkColor
#undef SetBkMode
#undef SetBrushOrgEx
#undef SetCapture
#undef SetClipboardData
#undef SetCursor
#undef SetCursorPos
#undef SetDIBits
#undef SetDlgItemText
#undef SetFocus
#undef SetMapMode
#undef SetMetaFileBitsEx
#undef SetParent
#undef SetPixel
#undef SetPixelV
#undef SetPolyFillMode
#undef SetROP2
#undef SetRect
#undef SetRectEmpty
#undef SetRectRgn
#undef SetScrollInfo
#undef SetScrollPos
#undef SetScrollRange
#undef SetStretchBltMode
#undef SetTextAlign
#undef SetTextCharacterExtra
#undef SetTextColor
#undef SetTimer
#undef SetViewportExtEx
#undef SetViewportOrgEx
#undef SetWindowExtEx
#undef SetWindowLong
#undef SetWindowLongPtr
#undef SetWindowOrgEx
#undef SetWindowPos
#undef SetWindowText
#undef ShowCursor
#undef ShowScrollBar
#undef ShowWindow
#undef StartDoc
#undef StartPage
#undef StretchBlt
#undef StretchDIBits
#undef SubtractRect
#undef TextOut
#undef TrackPopupMenu
#undef TranslateMessage
#undef UnionRect
#undef UnregisterClass
#undef UpdateWindow
#undef ValidateRect
#undef ValidateRgn
#undef WaitMessage
#undef WinHelp
#undef WindowFromDC
#pragma pop_macro("AbortDoc")
#pragma pop_macro("AppendMenu")
#pragma pop_macro("Arc")
#pragma pop_macro("BeginPaint")
#pragma pop_macro("BitBlt")
#pragma pop_macro("CallWindowProc")
#pragma pop_macro("CheckDlgButton")
#pragma pop_macro("CheckMenuItem")
#pragma pop_macro("CheckRadioButton")
#pragma pop_macro("ChooseColor")
#pragma pop_macro("Chord")
#pragma pop_macro("ClientToScreen")
#pragma pop_macro("CloseClipboard")
#pragma pop_macro("CloseMetaFile")
#pragma pop_macro("ClosePrinter")
#pragma pop_macro("CombineRgn")
#pragma pop_macro("CommDlgExtendedError")
#pragma pop_macro("CopyMetaFile")
#pragma pop_macro("CopyRect")
#pragma pop_macro("CountClipboardFormats")
#pragma pop_macro("CreateBitmap")
#pragma pop_macro("CreateBrushIndirect")
#pragma pop_macro("CreateCompatibleBitmap")
#pragma pop_macro("CreateCompatibleDC")
#pragma pop_macro("CreateDC")
#pragma pop_macro("CreateDIBPatternBrushPt")
#pragma pop_macro("CreateDIBitmap")
#pragma pop_macro("CreateDialogParam")
#pragma pop_macro("CreateEllipticRgn")
#pragma pop_macro("CreateFont")
#pragma pop_macro("CreateFontIndirect")
#pragma pop_macro("CreateHatchBrush")
#pragma pop_macro("CreateIC")
#pragma pop_macro("CreateMenu")
#pragma pop_macro("CreateMetaFile")
#pragma pop_macro("CreatePalette")
#pragma pop_macro("CreatePatternBrush")
#pragma pop_macro("CreatePen")
#pragma pop_macro("CreatePenIndirect")
#pragma pop_macro("CreatePolygonRgn")
#pragma pop_macro("CreatePopupMenu")
#pragma pop_macro("CreateRectRgn")
#pragma pop_macro("CreateRectRgnIndirect")
#pragma pop_macro("CreateSolidBrush")
#pragma pop_macro("CreateWindowEx")
#pragma pop_macro("DPtoLP")
#pragma pop_macro("DefDlgProc")
#pragma pop_macro("DefWindowProc")
#pragma pop_macro("DeleteDC")
#pragma pop_macro("DeleteMenu")
#pragma pop_macro("DeleteMetaFile")
#pragma pop_macro("DeleteObject")
#pragma pop_macro("DestroyCursor")
#pragma pop_macro("DestroyMenu")
#pragma pop_macro("DestroyWindow")
#pragma pop_macro("DeviceCapabilities")
#pragma pop_macro("DialogBoxParam")
#pragma pop_macro("DispatchMessage")
#pragma pop_macro("DocumentProperties")
#pragma pop_macro("DrawIcon")
#pragma pop_macro("DrawText")
#pragma pop_macro("Ellipse")
#pragma pop_macro("EmptyClipboard")
#pragma pop_macro("EnableMenuItem")
#pragma pop_macro("EnableWindow")
#pragma pop_macro("EndDialog")
#pragma pop_macro("EndDoc")
#pragma pop_macro("EndPage")
#pragma pop_macro("EndPaint")
#pragma pop_macro("EnumClipboardFormats")
#pragma pop_macro("EnumFontFamilies")
#pragma pop_macro("EnumFontFamiliesEx")
#pragma pop_macro("EnumPrinters")
#pragma pop_macro("EqualRect")
#pragma pop_macro("EqualRgn")
#pragma pop_macro("ExcludeClipRect")
#pragma pop_macro("ExtSelectClipRgn")
#pragma pop_macro("ExtTextOut")
#pragma pop_macro("FillRect")
#pragma pop_macro("FillRgn")
#pragma pop_macro("FrameRect")
#pragma pop_macro("GdiFlush")
#pragma pop_macro("GetActiveWindow")
#pragma pop_macro("GetAsyncKeyState")
#pragma pop_macro("GetBitmapBits")
#pragma pop_macro("GetBkColor")
#pragma pop_macro("GetBkMode")
#pragma pop_macro("GetBrushOrgEx")
#pragma pop_macro("GetCapture")
#pragma pop_macro("GetCharWidth32")
#pragma pop_macro("GetClassInfo")
#pragma pop_macro("GetClassName")
#pragma pop_macro("GetClientRect")
#pragma pop_macro("GetClipBox")
#pragma pop_macro("GetClipRgn")
#pragma pop_macro("GetClipboardData")
#pragma pop_macro("GetClipboardFormatName")
#pragma pop_macro("GetClipboardOwner")
#pragma pop_macro("GetCurrentObject")
#pragma pop_macro("GetCurrentPositionEx")
#pragma pop_macro("GetCursor")
#pragma pop_macro("GetCursorPos")
#pragma pop_macro("GetDC")
#pragma pop_macro("GetDIBits")
#pragma pop_macro("GetDesktopWindow")
#pragma pop_macro("GetDeviceCaps")
#pragma pop_macro("GetDlgCtrlID")
#pragma pop_macro("GetDlgItem")
#pragma pop_macro("GetDlgItemText")
#pragma pop_macro("GetDoubleClickTime")
#pragma pop_macro("GetFocus")
#pragma pop_macro("GetKeyState")
#pragma pop_macro("GetMapMode")
#pragma pop_macro("GetMenuItemCount")
#pragma pop_macro("GetMenuItemID")
#pragma pop_macro("GetMenuState")
#pragma pop_macro("GetMenuString")
#pragma pop_macro("GetMessage")
#pragma pop_macro("GetMessageTime")
#pragma pop_macro("GetMetaFileBitsEx")
#pragma pop_macro("GetNextDlgGroupItem")
#pragma pop_macro("GetNextDlgTabItem")
#pragma pop_macro("GetObject")
#pragma pop_macro("GetObjectType")
#pragma pop_macro("GetOpenClipboardWindow")
#pragma pop_macro("GetParent")
#pragma pop_macro("GetPixel")
#pragma pop_macro("GetPolyFillMode")
#pragma pop_macro("GetPrinter")
#pragma pop_macro("GetROP2")
#pragma pop_macro("GetRgnBox")
#pragma pop_macro("GetSaveFileName")
#pragma pop_macro("GetScrollInfo")
#pragma pop_macro("GetScrollPos")
#pragma pop_macro("GetScrollRange")
#pragma pop_macro("GetStockObject")
#pragma pop_macro("GetStretchBltMode")
#pragma pop_macro("GetSubMenu")
#pragma pop_macro("GetSysColor")
#pragma pop_macro("GetSystemMetrics")
#pragma pop_macro("GetTextAlign")
#pragma pop_macro("GetTextCharacterExtra")
#pragma pop_macro("GetTextColor")
#pragma pop_macro("GetTextExtentPoint")
#pragma pop_macro("GetTextExtentPoint32")
#pragma pop_macro("GetTextFace")
#pragma pop_macro("GetTextMetrics")
#pragma pop_macro("GetUpdateRect")
#pragma pop_macro("GetViewportExtEx")
#pragma pop_macro("GetViewportOrgEx")
#pragma pop_macro("GetWindow")
#pragma pop_macro("GetWindowExtEx")
#pragma pop_macro("GetWindowLong")
#pragma pop_macro("GetWindowLongPtr")
#pragma pop_macro("GetWindowOrgEx")
#pragma pop_macro("GetWindowRect")
#pragma pop_macro("GetWindowText")
#pragma pop_macro("GetWindowTextLength")
#pragma pop_macro("GlobalAlloc")
#pragma pop_macro("GlobalFlags")
#pragma pop_macro("GlobalFree")
#pragma pop_macro("GlobalLock")
#pragma pop_macro("GlobalReAlloc")
#pragma pop_macro("GlobalSize")
#pragma pop_macro("GlobalUnlock")
#pragma pop_macro("HostAdvanceClock")
#pragma pop_macro("HostCaptureWindow")
#pragma pop_macro("HostCaptureWindowPNG")
#pragma pop_macro("HostClick")
#pragma pop_macro("HostDefinePrinter")
#pragma pop_macro("HostDisplayKind")
#pragma pop_macro("HostDrag")
#pragma pop_macro("HostEndModal")
#pragma pop_macro("HostGetCommonDialog")
#pragma pop_macro("HostGetDialogTemplate")
#pragma pop_macro("HostGetModalWindow")
#pragma pop_macro("HostGetNativeWindow")
#pragma pop_macro("HostGetPrintOutput")
#pragma pop_macro("HostKey")
#pragma pop_macro("HostKeyStroke")
#pragma pop_macro("HostMouseButton")
#pragma pop_macro("HostMouseMove")
#pragma pop_macro("HostPumpMessages")
#pragma pop_macro("HostRemovePrinter")
#pragma pop_macro("HostResize")
#pragma pop_macro("HostScrollBar")
#pragma pop_macro("HostSetDebugCallback")
#pragma pop_macro("HostSetHelpCallback")
#pragma pop_macro("HostSetModalHook")
#pragma pop_macro("HostSetPrintDirectory")
#pragma pop_macro("HostSetScreenSize")
#pragma pop_macro("HostTypeText")
#pragma pop_macro("InflateRect")
#pragma pop_macro("InsertMenu")
#pragma pop_macro("IntersectClipRect")
#pragma pop_macro("IntersectRect")
#pragma pop_macro("InvalidateRect")
#pragma pop_macro("InvalidateRgn")
#pragma pop_macro("InvertRect")
#pragma pop_macro("IsChild")
#pragma pop_macro("IsClipboardFormatAvailable")
#pragma pop_macro("IsDialogMessage")
#pragma pop_macro("IsDlgButtonChecked")
#pragma pop_macro("IsMenu")
#pragma pop_macro("IsRectEmpty")
#pragma pop_macro("IsWindow")
#pragma pop_macro("IsWindowEnabled")
#pragma pop_macro("IsWindowVisible")
#pragma pop_macro("KillTimer")
#pragma pop_macro("LPtoDP")
#pragma pop_macro("LineTo")
#pragma pop_macro("LoadCursor")
#pragma pop_macro("LoadIcon")
#pragma pop_macro("MapDialogRect")
#pragma pop_macro("MapWindowPoints")
#pragma pop_macro("MessageBeep")
#pragma pop_macro("MessageBox")
#pragma pop_macro("ModifyMenu")
#pragma pop_macro("MoveToEx")
#pragma pop_macro("MoveWindow")
#pragma pop_macro("OffsetClipRgn")
#pragma pop_macro("OffsetRect")
#pragma pop_macro("OffsetRgn")
#pragma pop_macro("OffsetViewportOrgEx")
#pragma pop_macro("OffsetWindowOrgEx")
#pragma pop_macro("OpenClipboard")
#pragma pop_macro("OpenPrinter")
#pragma pop_macro("PatBlt")
#pragma pop_macro("PeekMessage")
#pragma pop_macro("Pie")
#pragma pop_macro("PlayMetaFile")
#pragma pop_macro("PolyPolygon")
#pragma pop_macro("Polygon")
#pragma pop_macro("Polyline")
#pragma pop_macro("PostMessage")
#pragma pop_macro("PostQuitMessage")
#pragma pop_macro("PtInRect")
#pragma pop_macro("PtInRegion")
#pragma pop_macro("PtVisible")
#pragma pop_macro("RealizePalette")
#pragma pop_macro("RectInRegion")
#pragma pop_macro("RectVisible")
#pragma pop_macro("Rectangle")
#pragma pop_macro("RegisterClass")
#pragma pop_macro("RegisterClipboardFormat")
#pragma pop_macro("ReleaseCapture")
#pragma pop_macro("ReleaseDC")
#pragma pop_macro("RemoveMenu")
#pragma pop_macro("RestoreDC")
#pragma pop_macro("RoundRect")
#pragma pop_macro("SaveDC")
#pragma pop_macro("ScaleViewportExtEx")
#pragma pop_macro("ScaleWindowExtEx")
#pragma pop_macro("ScreenToClient")
#pragma pop_macro("SelectClipRgn")
#pragma pop_macro("SelectObject")
#pragma pop_macro("SelectPalette")
#pragma pop_macro("SendDlgItemMessage")
#pragma pop_macro("SendMessage")
#pragma pop_macro("SetAbortProc")
#pragma pop_macro("SetBkColor")
#pragma pop_macro("SetBkMode")
#pragma pop_macro("SetBrushOrgEx")
#pragma pop_macro("SetCapture")
#pragma pop_macro("SetClipboardData")
#pragma pop_macro("SetCursor")
#pragma pop_macro("SetCursorPos")
#pragma pop_macro("SetDIBits")
#pragma pop_macro("SetDlgItemText")
#pragma pop_macro("SetFocus")
#pragma pop_macro("SetMapMode")
#pragma pop_macro("SetMetaFileBitsEx")
#pragma pop_macro("SetParent")
#pragma pop_macro("SetPixel")
#pragma pop_macro("SetPixelV")
#pragma pop_macro("SetPolyFillMode")
#pragma pop_macro("SetROP2")
#pragma pop_macro("SetRect")
#pragma pop_macro("SetRectEmpty")
#pragma pop_macro("SetRectRgn")
#pragma pop_macro("SetScrollInfo")
#pragma pop_macro("SetScrollPos")
#pragma pop_macro("SetScrollRange")
#pragma pop_macro("SetStretchBltMode")
#pragma pop_macro("SetTextAlign")
#pragma pop_macro("SetTextCharacterExtra")
#pragma pop_macro("SetTextColor")
#pragma pop_macro("SetTimer")
#pragma pop_macro("SetViewportExtEx")
#pragma pop_macro("SetViewportOrgEx")
#pragma pop_macro("SetWindowExtEx")
#pragma pop_macro("SetWindowLong")
#pragma pop_macro("SetWindowLongPtr")
#pragma pop_macro("SetWindowOrgEx")
#pragma pop_macro("SetWindowPos")
#pragma pop_macro("SetWindowText")
#pragma pop_macro("ShowCursor")
#pragma pop_macro("ShowScrollBar")
#pragma pop_macro("ShowWindow")
#pragma pop_macro("StartDoc")
#pragma pop_macro("StartPage")
#pragma pop_macro("StretchBlt")
#pragma pop_macro("StretchDIBits")
#pragma pop_macro("SubtractRect")
#pragma pop_macro("TextOut")
#pragma pop_macro("TrackPopupMenu")
#pragma pop_macro("TranslateMessage")
#pragma pop_macro("UnionRect")
#pragma pop_macro("UnregisterClass")
#pragma pop_macro("UpdateWindow")
#pragma pop_macro("ValidateRect")
#pragma pop_macro("ValidateRgn")
#pragma pop_macro("WaitMessage")
#pragma pop_macro("WinHelp")
#pragma pop_macro("WindowFromDC")
#endif
#endif
