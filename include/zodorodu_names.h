/* The exported names of the platform calls.
 *
 * The library exports each function of zodorodu_host.h and zodorodu_gdi.h under the prefix
 * zuw_ (zuw_CreateWindowEx, zuw_Rectangle, zuw_GlobalAlloc ...), so that its names cannot
 * collide with a host's or another library's. The macros below let host code keep the
 * Windows names: CreateWindowEx(...) calls zuw_CreateWindowEx. A host that defines
 * ZU_NO_WINDOWS_NAMES before including the headers gets only the zuw_ forms.
 *
 * zodorodu_host.h and zodorodu_gdi.h include this file before their declarations and again
 * after them; a name added to either header needs its line in both lists here. */
#ifndef ZU_BUILDING_LIBRARY
#ifndef ZODORODU_NAMES_ON
#define ZODORODU_NAMES_ON
#define AbortDoc zuw_AbortDoc
#define AppendMenu zuw_AppendMenu
#define Arc zuw_Arc
#define BeginPaint zuw_BeginPaint
#define BitBlt zuw_BitBlt
#define CallWindowProc zuw_CallWindowProc
#define CheckMenuItem zuw_CheckMenuItem
#define Chord zuw_Chord
#define ClientToScreen zuw_ClientToScreen
#define CloseClipboard zuw_CloseClipboard
#define CloseMetaFile zuw_CloseMetaFile
#define ClosePrinter zuw_ClosePrinter
#define CombineRgn zuw_CombineRgn
#define CopyMetaFile zuw_CopyMetaFile
#define CopyRect zuw_CopyRect
#define CountClipboardFormats zuw_CountClipboardFormats
#define CreateBitmap zuw_CreateBitmap
#define CreateBrushIndirect zuw_CreateBrushIndirect
#define CreateCompatibleBitmap zuw_CreateCompatibleBitmap
#define CreateCompatibleDC zuw_CreateCompatibleDC
#define CreateDC zuw_CreateDC
#define CreateDIBPatternBrushPt zuw_CreateDIBPatternBrushPt
#define CreateDIBitmap zuw_CreateDIBitmap
#define CreateEllipticRgn zuw_CreateEllipticRgn
#define CreateFont zuw_CreateFont
#define CreateFontIndirect zuw_CreateFontIndirect
#define CreateHatchBrush zuw_CreateHatchBrush
#define CreateIC zuw_CreateIC
#define CreateMenu zuw_CreateMenu
#define CreateMetaFile zuw_CreateMetaFile
#define CreatePalette zuw_CreatePalette
#define CreatePatternBrush zuw_CreatePatternBrush
#define CreatePen zuw_CreatePen
#define CreatePenIndirect zuw_CreatePenIndirect
#define CreatePolygonRgn zuw_CreatePolygonRgn
#define CreatePopupMenu zuw_CreatePopupMenu
#define CreateRectRgn zuw_CreateRectRgn
#define CreateRectRgnIndirect zuw_CreateRectRgnIndirect
#define CreateSolidBrush zuw_CreateSolidBrush
#define CreateWindowEx zuw_CreateWindowEx
#define DPtoLP zuw_DPtoLP
#define DefWindowProc zuw_DefWindowProc
#define DeleteDC zuw_DeleteDC
#define DeleteMenu zuw_DeleteMenu
#define DeleteMetaFile zuw_DeleteMetaFile
#define DeleteObject zuw_DeleteObject
#define DestroyCursor zuw_DestroyCursor
#define DestroyMenu zuw_DestroyMenu
#define DestroyWindow zuw_DestroyWindow
#define DeviceCapabilities zuw_DeviceCapabilities
#define DispatchMessage zuw_DispatchMessage
#define DocumentProperties zuw_DocumentProperties
#define DrawText zuw_DrawText
#define Ellipse zuw_Ellipse
#define EmptyClipboard zuw_EmptyClipboard
#define EnableMenuItem zuw_EnableMenuItem
#define EnableWindow zuw_EnableWindow
#define EndDoc zuw_EndDoc
#define EndPage zuw_EndPage
#define EndPaint zuw_EndPaint
#define EnumClipboardFormats zuw_EnumClipboardFormats
#define EnumFontFamilies zuw_EnumFontFamilies
#define EnumFontFamiliesEx zuw_EnumFontFamiliesEx
#define EnumPrinters zuw_EnumPrinters
#define EqualRect zuw_EqualRect
#define EqualRgn zuw_EqualRgn
#define ExcludeClipRect zuw_ExcludeClipRect
#define ExtSelectClipRgn zuw_ExtSelectClipRgn
#define ExtTextOut zuw_ExtTextOut
#define FillRect zuw_FillRect
#define FillRgn zuw_FillRgn
#define FrameRect zuw_FrameRect
#define GdiFlush zuw_GdiFlush
#define GetActiveWindow zuw_GetActiveWindow
#define GetAsyncKeyState zuw_GetAsyncKeyState
#define GetBitmapBits zuw_GetBitmapBits
#define GetBkColor zuw_GetBkColor
#define GetBkMode zuw_GetBkMode
#define GetBrushOrgEx zuw_GetBrushOrgEx
#define GetCapture zuw_GetCapture
#define GetCharWidth32 zuw_GetCharWidth32
#define GetClassInfo zuw_GetClassInfo
#define GetClassName zuw_GetClassName
#define GetClientRect zuw_GetClientRect
#define GetClipBox zuw_GetClipBox
#define GetClipRgn zuw_GetClipRgn
#define GetClipboardData zuw_GetClipboardData
#define GetClipboardFormatName zuw_GetClipboardFormatName
#define GetClipboardOwner zuw_GetClipboardOwner
#define GetCurrentObject zuw_GetCurrentObject
#define GetCurrentPositionEx zuw_GetCurrentPositionEx
#define GetCursor zuw_GetCursor
#define GetCursorPos zuw_GetCursorPos
#define GetDC zuw_GetDC
#define GetDIBits zuw_GetDIBits
#define GetDesktopWindow zuw_GetDesktopWindow
#define GetDeviceCaps zuw_GetDeviceCaps
#define GetDlgCtrlID zuw_GetDlgCtrlID
#define GetDlgItem zuw_GetDlgItem
#define GetDoubleClickTime zuw_GetDoubleClickTime
#define GetFocus zuw_GetFocus
#define GetKeyState zuw_GetKeyState
#define GetMapMode zuw_GetMapMode
#define GetMenuItemCount zuw_GetMenuItemCount
#define GetMenuItemID zuw_GetMenuItemID
#define GetMenuState zuw_GetMenuState
#define GetMenuString zuw_GetMenuString
#define GetMessage zuw_GetMessage
#define GetMessageTime zuw_GetMessageTime
#define GetMetaFileBitsEx zuw_GetMetaFileBitsEx
#define GetObject zuw_GetObject
#define GetObjectType zuw_GetObjectType
#define GetOpenClipboardWindow zuw_GetOpenClipboardWindow
#define GetParent zuw_GetParent
#define GetPixel zuw_GetPixel
#define GetPolyFillMode zuw_GetPolyFillMode
#define GetPrinter zuw_GetPrinter
#define GetROP2 zuw_GetROP2
#define GetRgnBox zuw_GetRgnBox
#define GetScrollInfo zuw_GetScrollInfo
#define GetScrollPos zuw_GetScrollPos
#define GetScrollRange zuw_GetScrollRange
#define GetStockObject zuw_GetStockObject
#define GetStretchBltMode zuw_GetStretchBltMode
#define GetSubMenu zuw_GetSubMenu
#define GetSystemMetrics zuw_GetSystemMetrics
#define GetTextAlign zuw_GetTextAlign
#define GetTextCharacterExtra zuw_GetTextCharacterExtra
#define GetTextColor zuw_GetTextColor
#define GetTextExtentPoint zuw_GetTextExtentPoint
#define GetTextExtentPoint32 zuw_GetTextExtentPoint32
#define GetTextFace zuw_GetTextFace
#define GetTextMetrics zuw_GetTextMetrics
#define GetUpdateRect zuw_GetUpdateRect
#define GetViewportExtEx zuw_GetViewportExtEx
#define GetViewportOrgEx zuw_GetViewportOrgEx
#define GetWindow zuw_GetWindow
#define GetWindowExtEx zuw_GetWindowExtEx
#define GetWindowLong zuw_GetWindowLong
#define GetWindowLongPtr zuw_GetWindowLongPtr
#define GetWindowOrgEx zuw_GetWindowOrgEx
#define GetWindowRect zuw_GetWindowRect
#define GetWindowText zuw_GetWindowText
#define GetWindowTextLength zuw_GetWindowTextLength
#define GlobalAlloc zuw_GlobalAlloc
#define GlobalFlags zuw_GlobalFlags
#define GlobalFree zuw_GlobalFree
#define GlobalLock zuw_GlobalLock
#define GlobalReAlloc zuw_GlobalReAlloc
#define GlobalSize zuw_GlobalSize
#define GlobalUnlock zuw_GlobalUnlock
#define HostAdvanceClock zuw_HostAdvanceClock
#define HostCaptureWindow zuw_HostCaptureWindow
#define HostCaptureWindowPNG zuw_HostCaptureWindowPNG
#define HostClick zuw_HostClick
#define HostDefinePrinter zuw_HostDefinePrinter
#define HostDisplayKind zuw_HostDisplayKind
#define HostDrag zuw_HostDrag
#define HostEndModal zuw_HostEndModal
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
#define HostSetDebugCallback zuw_HostSetDebugCallback
#define HostSetHelpCallback zuw_HostSetHelpCallback
#define HostSetModalHook zuw_HostSetModalHook
#define HostSetPrintDirectory zuw_HostSetPrintDirectory
#define HostTypeText zuw_HostTypeText
#define InflateRect zuw_InflateRect
#define InsertMenu zuw_InsertMenu
#define IntersectClipRect zuw_IntersectClipRect
#define IntersectRect zuw_IntersectRect
#define InvalidateRect zuw_InvalidateRect
#define InvalidateRgn zuw_InvalidateRgn
#define InvertRect zuw_InvertRect
#define IsChild zuw_IsChild
#define IsClipboardFormatAvailable zuw_IsClipboardFormatAvailable
#define IsMenu zuw_IsMenu
#define IsRectEmpty zuw_IsRectEmpty
#define IsWindow zuw_IsWindow
#define IsWindowEnabled zuw_IsWindowEnabled
#define IsWindowVisible zuw_IsWindowVisible
#define KillTimer zuw_KillTimer
#define LPtoDP zuw_LPtoDP
#define LineTo zuw_LineTo
#define LoadCursor zuw_LoadCursor
#define MapWindowPoints zuw_MapWindowPoints
#define MessageBeep zuw_MessageBeep
#define MessageBox zuw_MessageBox
#define ModifyMenu zuw_ModifyMenu
#define MoveToEx zuw_MoveToEx
#define MoveWindow zuw_MoveWindow
#define OffsetClipRgn zuw_OffsetClipRgn
#define OffsetRect zuw_OffsetRect
#define OffsetRgn zuw_OffsetRgn
#define OffsetViewportOrgEx zuw_OffsetViewportOrgEx
#define OffsetWindowOrgEx zuw_OffsetWindowOrgEx
#define OpenClipboard zuw_OpenClipboard
#define OpenPrinter zuw_OpenPrinter
#define PatBlt zuw_PatBlt
#define PeekMessage zuw_PeekMessage
#define Pie zuw_Pie
#define PlayMetaFile zuw_PlayMetaFile
#define PolyPolygon zuw_PolyPolygon
#define Polygon zuw_Polygon
#define Polyline zuw_Polyline
#define PostMessage zuw_PostMessage
#define PostQuitMessage zuw_PostQuitMessage
#define PtInRect zuw_PtInRect
#define PtInRegion zuw_PtInRegion
#define PtVisible zuw_PtVisible
#define RealizePalette zuw_RealizePalette
#define RectInRegion zuw_RectInRegion
#define RectVisible zuw_RectVisible
#define Rectangle zuw_Rectangle
#define RegisterClass zuw_RegisterClass
#define RegisterClipboardFormat zuw_RegisterClipboardFormat
#define ReleaseCapture zuw_ReleaseCapture
#define ReleaseDC zuw_ReleaseDC
#define RemoveMenu zuw_RemoveMenu
#define RestoreDC zuw_RestoreDC
#define RoundRect zuw_RoundRect
#define SaveDC zuw_SaveDC
#define ScaleViewportExtEx zuw_ScaleViewportExtEx
#define ScaleWindowExtEx zuw_ScaleWindowExtEx
#define ScreenToClient zuw_ScreenToClient
#define SelectClipRgn zuw_SelectClipRgn
#define SelectObject zuw_SelectObject
#define SelectPalette zuw_SelectPalette
#define SendMessage zuw_SendMessage
#define SetAbortProc zuw_SetAbortProc
#define SetBkColor zuw_SetBkColor
#define SetBkMode zuw_SetBkMode
#define SetBrushOrgEx zuw_SetBrushOrgEx
#define SetCapture zuw_SetCapture
#define SetClipboardData zuw_SetClipboardData
#define SetCursor zuw_SetCursor
#define SetCursorPos zuw_SetCursorPos
#define SetDIBits zuw_SetDIBits
#define SetFocus zuw_SetFocus
#define SetMapMode zuw_SetMapMode
#define SetMetaFileBitsEx zuw_SetMetaFileBitsEx
#define SetParent zuw_SetParent
#define SetPixel zuw_SetPixel
#define SetPixelV zuw_SetPixelV
#define SetPolyFillMode zuw_SetPolyFillMode
#define SetROP2 zuw_SetROP2
#define SetRect zuw_SetRect
#define SetRectEmpty zuw_SetRectEmpty
#define SetRectRgn zuw_SetRectRgn
#define SetScrollInfo zuw_SetScrollInfo
#define SetScrollPos zuw_SetScrollPos
#define SetScrollRange zuw_SetScrollRange
#define SetStretchBltMode zuw_SetStretchBltMode
#define SetTextAlign zuw_SetTextAlign
#define SetTextCharacterExtra zuw_SetTextCharacterExtra
#define SetTextColor zuw_SetTextColor
#define SetTimer zuw_SetTimer
#define SetViewportExtEx zuw_SetViewportExtEx
#define SetViewportOrgEx zuw_SetViewportOrgEx
#define SetWindowExtEx zuw_SetWindowExtEx
#define SetWindowLong zuw_SetWindowLong
#define SetWindowLongPtr zuw_SetWindowLongPtr
#define SetWindowOrgEx zuw_SetWindowOrgEx
#define SetWindowPos zuw_SetWindowPos
#define SetWindowText zuw_SetWindowText
#define ShowCursor zuw_ShowCursor
#define ShowScrollBar zuw_ShowScrollBar
#define ShowWindow zuw_ShowWindow
#define StartDoc zuw_StartDoc
#define StartPage zuw_StartPage
#define StretchBlt zuw_StretchBlt
#define StretchDIBits zuw_StretchDIBits
#define SubtractRect zuw_SubtractRect
#define TextOut zuw_TextOut
#define TrackPopupMenu zuw_TrackPopupMenu
#define TranslateMessage zuw_TranslateMessage
#define UnionRect zuw_UnionRect
#define UnregisterClass zuw_UnregisterClass
#define UpdateWindow zuw_UpdateWindow
#define ValidateRect zuw_ValidateRect
#define ValidateRgn zuw_ValidateRgn
#define WaitMessage zuw_WaitMessage
#define WinHelp zuw_WinHelp
#define WindowFromDC zuw_WindowFromDC
#define DialogBoxParam zuw_DialogBoxParam
#define CreateDialogParam zuw_CreateDialogParam
#define EndDialog zuw_EndDialog
#define DefDlgProc zuw_DefDlgProc
#define IsDialogMessage zuw_IsDialogMessage
#define GetDlgItemText zuw_GetDlgItemText
#define SetDlgItemText zuw_SetDlgItemText
#define SendDlgItemMessage zuw_SendDlgItemMessage
#define CheckDlgButton zuw_CheckDlgButton
#define IsDlgButtonChecked zuw_IsDlgButtonChecked
#define CheckRadioButton zuw_CheckRadioButton
#define GetNextDlgTabItem zuw_GetNextDlgTabItem
#define GetNextDlgGroupItem zuw_GetNextDlgGroupItem
#define MapDialogRect zuw_MapDialogRect
#define HostGetDialogTemplate zuw_HostGetDialogTemplate
#define GetSaveFileName zuw_GetSaveFileName
#define ChooseColor zuw_ChooseColor
#define CommDlgExtendedError zuw_CommDlgExtendedError
#define HostGetCommonDialog zuw_HostGetCommonDialog
#define HostSetScreenSize zuw_HostSetScreenSize
#define DrawIcon zuw_DrawIcon
#define LoadIcon zuw_LoadIcon
#define GetSysColor zuw_GetSysColor
#elif defined(ZU_NO_WINDOWS_NAMES) && defined(ZODORODU_HOST_DONE) && defined(ZODORODU_GDI_DONE) && \
    !defined(ZODORODU_NAMES_OFF)
#define ZODORODU_NAMES_OFF
#undef CreateWindow
#undef AbortDoc
#undef AppendMenu
#undef Arc
#undef BeginPaint
#undef BitBlt
#undef CallWindowProc
#undef CheckMenuItem
#undef Chord
#undef ClientToScreen
#undef CloseClipboard
#undef CloseMetaFile
#undef ClosePrinter
#undef CombineRgn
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
#undef DefWindowProc
#undef DeleteDC
#undef DeleteMenu
#undef DeleteMetaFile
#undef DeleteObject
#undef DestroyCursor
#undef DestroyMenu
#undef DestroyWindow
#undef DeviceCapabilities
#undef DispatchMessage
#undef DocumentProperties
#undef DrawText
#undef Ellipse
#undef EmptyClipboard
#undef EnableMenuItem
#undef EnableWindow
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
#undef GetObject
#undef GetObjectType
#undef GetOpenClipboardWindow
#undef GetParent
#undef GetPixel
#undef GetPolyFillMode
#undef GetPrinter
#undef GetROP2
#undef GetRgnBox
#undef GetScrollInfo
#undef GetScrollPos
#undef GetScrollRange
#undef GetStockObject
#undef GetStretchBltMode
#undef GetSubMenu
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
#undef IsMenu
#undef IsRectEmpty
#undef IsWindow
#undef IsWindowEnabled
#undef IsWindowVisible
#undef KillTimer
#undef LPtoDP
#undef LineTo
#undef LoadCursor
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
#undef DialogBoxParam
#undef CreateDialogParam
#undef EndDialog
#undef DefDlgProc
#undef IsDialogMessage
#undef GetDlgItemText
#undef SetDlgItemText
#undef SendDlgItemMessage
#undef CheckDlgButton
#undef IsDlgButtonChecked
#undef CheckRadioButton
#undef GetNextDlgTabItem
#undef GetNextDlgGroupItem
#undef MapDialogRect
#undef HostGetDialogTemplate
#undef GetSaveFileName
#undef ChooseColor
#undef CommDlgExtendedError
#undef HostGetCommonDialog
#undef HostSetScreenSize
#undef DrawIcon
#undef LoadIcon
#undef GetSysColor
#endif
#endif
