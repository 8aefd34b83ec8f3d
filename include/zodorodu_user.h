/* The window part of the platform layer a host calls: windows and the message loop, input,
 * scroll bars, timers, menus, cursors, the clipboard, message boxes, dialogs and controls,
 * common dialogs, automation of modal loops and capture. zodorodu_host.h gathers it with the
 * other parts. */
#ifndef ZODORODU_USER_H
#define ZODORODU_USER_H

#ifndef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_OWNER 5
#endif
#include "zodorodu_names.h"

#include "zodorodu_types.h"

typedef intptr_t LONG_PTR;
typedef int *LPINT;
/* Windows and messages. Windows are headless: each has its own drawing surface, and input
 * comes from the Host* calls below, which produce the messages a person's actions would.
 * Window handles are 32-bit, never in 1..32000 and never reused within a process.
 * Only the scroll bars (WS_HSCROLL, WS_VSCROLL) and WS_BORDER are non-client: windows have
 * no captions or frames. Everything runs on one thread. */
typedef LRESULT (*WNDPROC)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
typedef void (*TIMERPROC)(HWND hwnd, UINT msg, UINT_PTR idEvent, DWORD time);

#ifndef ZUW_MAKEINTRESOURCE
#define ZUW_MAKEINTRESOURCE(i) ((zuw_LPSTR)((uintptr_t)((zuw_WORD)(i))))
#endif
#ifndef ZUW_IS_INTRESOURCE
#define ZUW_IS_INTRESOURCE(r) ((((uintptr_t)(r)) >> 16) == 0)
#endif

/* Messages */
#define ZUW_WM_NULL 0x0000
#define ZUW_WM_CREATE 0x0001
#define ZUW_WM_DESTROY 0x0002
#define ZUW_WM_MOVE 0x0003
#define ZUW_WM_SIZE 0x0005
#define ZUW_WM_ACTIVATE 0x0006
#define ZUW_WM_SETFOCUS 0x0007
#define ZUW_WM_KILLFOCUS 0x0008
#define ZUW_WM_ENABLE 0x000A
#define ZUW_WM_SETREDRAW 0x000B
#define ZUW_WM_SETTEXT 0x000C
#define ZUW_WM_GETTEXT 0x000D
#define ZUW_WM_GETTEXTLENGTH 0x000E
#define ZUW_WM_PAINT 0x000F
#define ZUW_WM_CLOSE 0x0010
#define ZUW_WM_QUIT 0x0012
#define ZUW_WM_ERASEBKGND 0x0014
#define ZUW_WM_SHOWWINDOW 0x0018
#define ZUW_WM_CANCELMODE 0x001F
#define ZUW_WM_SETCURSOR 0x0020
#define ZUW_WM_GETMINMAXINFO 0x0024
#define ZUW_WM_DRAWITEM 0x002B
#define ZUW_WM_MEASUREITEM 0x002C
#define ZUW_WM_SETFONT 0x0030
#define ZUW_WM_GETFONT 0x0031
#define ZUW_WM_WINDOWPOSCHANGING 0x0046
#define ZUW_WM_WINDOWPOSCHANGED 0x0047
#define ZUW_WM_HELP 0x0053
#define ZUW_WM_CONTEXTMENU 0x007B
#define ZUW_WM_NCCREATE 0x0081
#define ZUW_WM_NCDESTROY 0x0082
#define ZUW_WM_NCCALCSIZE 0x0083
#define ZUW_WM_NCHITTEST 0x0084
#define ZUW_WM_NCPAINT 0x0085
#define ZUW_WM_GETDLGCODE 0x0087
#define ZUW_WM_KEYDOWN 0x0100
#define ZUW_WM_KEYUP 0x0101
#define ZUW_WM_CHAR 0x0102
#define ZUW_WM_SYSKEYDOWN 0x0104
#define ZUW_WM_SYSKEYUP 0x0105
#define ZUW_WM_SYSCHAR 0x0106
#define ZUW_WM_INITDIALOG 0x0110
#define ZUW_WM_COMMAND 0x0111
#define ZUW_WM_SYSCOMMAND 0x0112
#define ZUW_WM_TIMER 0x0113
#define ZUW_WM_HSCROLL 0x0114
#define ZUW_WM_VSCROLL 0x0115
#define ZUW_WM_INITMENU 0x0116
#define ZUW_WM_INITMENUPOPUP 0x0117
#define ZUW_WM_MENUSELECT 0x011F
#define ZUW_WM_ENTERIDLE 0x0121
#define ZUW_MN_GETHMENU 0x01E1
#define ZUW_WM_MOUSEMOVE 0x0200
#define ZUW_WM_LBUTTONDOWN 0x0201
#define ZUW_WM_LBUTTONUP 0x0202
#define ZUW_WM_LBUTTONDBLCLK 0x0203
#define ZUW_WM_RBUTTONDOWN 0x0204
#define ZUW_WM_RBUTTONUP 0x0205
#define ZUW_WM_RBUTTONDBLCLK 0x0206
#define ZUW_WM_MBUTTONDOWN 0x0207
#define ZUW_WM_MBUTTONUP 0x0208
#define ZUW_WM_MBUTTONDBLCLK 0x0209
#define ZUW_WM_MOUSEWHEEL 0x020A
#define ZUW_WM_ENTERMENULOOP 0x0211
#define ZUW_WM_EXITMENULOOP 0x0212
#define ZUW_WM_CAPTURECHANGED 0x0215
#define ZUW_WM_CUT 0x0300
#define ZUW_WM_COPY 0x0301
#define ZUW_WM_PASTE 0x0302
#define ZUW_WM_CLEAR 0x0303
#define ZUW_WM_RENDERFORMAT 0x0305
#define ZUW_WM_RENDERALLFORMATS 0x0306
#define ZUW_WM_DESTROYCLIPBOARD 0x0307
#define ZUW_WM_USER 0x0400

/* Window styles */
#define ZUW_WS_OVERLAPPED 0x00000000L
#define ZUW_WS_POPUP 0x80000000L
#define ZUW_WS_CHILD 0x40000000L
#define ZUW_WS_MINIMIZE 0x20000000L
#define ZUW_WS_VISIBLE 0x10000000L
#define ZUW_WS_DISABLED 0x08000000L
#define ZUW_WS_CLIPSIBLINGS 0x04000000L
#define ZUW_WS_CLIPCHILDREN 0x02000000L
#define ZUW_WS_MAXIMIZE 0x01000000L
#define ZUW_WS_CAPTION 0x00C00000L
#define ZUW_WS_BORDER 0x00800000L
#define ZUW_WS_DLGFRAME 0x00400000L
#define ZUW_WS_VSCROLL 0x00200000L
#define ZUW_WS_HSCROLL 0x00100000L
#define ZUW_WS_SYSMENU 0x00080000L
#define ZUW_WS_THICKFRAME 0x00040000L
#define ZUW_WS_GROUP 0x00020000L
#define ZUW_WS_TABSTOP 0x00010000L
#define ZUW_WS_MINIMIZEBOX 0x00020000L
#define ZUW_WS_MAXIMIZEBOX 0x00010000L
#define ZUW_WS_OVERLAPPEDWINDOW (ZUW_WS_OVERLAPPED | ZUW_WS_CAPTION | ZUW_WS_SYSMENU | ZUW_WS_THICKFRAME | ZUW_WS_MINIMIZEBOX | ZUW_WS_MAXIMIZEBOX)
#define ZUW_WS_POPUPWINDOW (ZUW_WS_POPUP | ZUW_WS_BORDER | ZUW_WS_SYSMENU)
#define ZUW_WS_CHILDWINDOW ZUW_WS_CHILD
#define ZUW_WS_EX_DLGMODALFRAME 0x00000001L
#define ZUW_WS_EX_NOPARENTNOTIFY 0x00000004L
#define ZUW_WS_EX_TOPMOST 0x00000008L
#define ZUW_WS_EX_TRANSPARENT 0x00000020L
#define ZUW_WS_EX_TOOLWINDOW 0x00000080L
#define ZUW_WS_EX_CLIENTEDGE 0x00000200L
#define ZUW_WS_EX_CONTROLPARENT 0x00010000L

/* Class styles */
#define ZUW_CS_VREDRAW 0x0001
#define ZUW_CS_HREDRAW 0x0002
#define ZUW_CS_DBLCLKS 0x0008
#define ZUW_CS_OWNDC 0x0020
#define ZUW_CS_CLASSDC 0x0040
#define ZUW_CS_PARENTDC 0x0080
#define ZUW_CS_NOCLOSE 0x0200
#define ZUW_CS_SAVEBITS 0x0800
#define ZUW_CS_GLOBALCLASS 0x4000

#define ZUW_CW_USEDEFAULT ((int)0x80000000)
#define ZUW_HWND_DESKTOP ((zuw_HWND)0)
#define ZUW_HWND_TOP ((zuw_HWND)0)
#define ZUW_HWND_BOTTOM ((zuw_HWND)1)
#define ZUW_HWND_TOPMOST ((zuw_HWND)-1)
#define ZUW_HWND_NOTOPMOST ((zuw_HWND)-2)

/* Get/SetWindowLong indices */
#define ZUW_GWL_WNDPROC (-4)
#define ZUW_GWL_HINSTANCE (-6)
#define ZUW_GWL_HWNDPARENT (-8)
#define ZUW_GWL_ID (-12)
#define ZUW_GWL_STYLE (-16)
#define ZUW_GWL_EXSTYLE (-20)
#define ZUW_GWL_USERDATA (-21)
#define ZUW_GWLP_WNDPROC (-4)
#define ZUW_GWLP_HINSTANCE (-6)
#define ZUW_GWLP_HWNDPARENT (-8)
#define ZUW_GWLP_ID (-12)
#define ZUW_GWLP_USERDATA (-21)

/* GetWindow */
#define ZUW_GW_HWNDFIRST 0
#define ZUW_GW_HWNDLAST 1
#define ZUW_GW_HWNDNEXT 2
#define ZUW_GW_HWNDPREV 3
#define ZUW_GW_OWNER 4
#define ZUW_GW_CHILD 5

/* ShowWindow */
#define ZUW_SW_HIDE 0
#define ZUW_SW_SHOWNORMAL 1
#define ZUW_SW_NORMAL 1
#define ZUW_SW_SHOWMINIMIZED 2
#define ZUW_SW_SHOWMAXIMIZED 3
#define ZUW_SW_MAXIMIZE 3
#define ZUW_SW_SHOWNOACTIVATE 4
#define ZUW_SW_SHOW 5
#define ZUW_SW_MINIMIZE 6
#define ZUW_SW_SHOWMINNOACTIVE 7
#define ZUW_SW_SHOWNA 8
#define ZUW_SW_RESTORE 9

/* SetWindowPos */
#define ZUW_SWP_NOSIZE 0x0001
#define ZUW_SWP_NOMOVE 0x0002
#define ZUW_SWP_NOZORDER 0x0004
#define ZUW_SWP_NOREDRAW 0x0008
#define ZUW_SWP_NOACTIVATE 0x0010
#define ZUW_SWP_FRAMECHANGED 0x0020
#define ZUW_SWP_SHOWWINDOW 0x0040
#define ZUW_SWP_HIDEWINDOW 0x0080
#define ZUW_SWP_NOCOPYBITS 0x0100
#define ZUW_SWP_NOOWNERZORDER 0x0200
#define ZUW_SWP_NOSENDCHANGING 0x0400

/* WM_SIZE types */
#define ZUW_SIZE_RESTORED 0
#define ZUW_SIZE_MINIMIZED 1
#define ZUW_SIZE_MAXIMIZED 2

/* WM_NCHITTEST results */
#define ZUW_HTERROR (-2)
#define ZUW_HTNOWHERE 0
#define ZUW_HTCLIENT 1
#define ZUW_HTHSCROLL 6
#define ZUW_HTVSCROLL 7
#define ZUW_HTBORDER 18
#define ZUW_HTLEFT 10
#define ZUW_HTRIGHT 11
#define ZUW_HTTOP 12
#define ZUW_HTTOPLEFT 13
#define ZUW_HTTOPRIGHT 14
#define ZUW_HTBOTTOM 15
#define ZUW_HTBOTTOMLEFT 16
#define ZUW_HTBOTTOMRIGHT 17
#define ZUW_HTCLOSE 20

/* WM_SYSCOMMAND commands (the low four bits are the system's own) */
#define ZUW_SC_SIZE 0xF000
#define ZUW_SC_MOVE 0xF010
#define ZUW_SC_CLOSE 0xF060

/* WM_GETDLGCODE results */
#define ZUW_DLGC_WANTARROWS 0x0001
#define ZUW_DLGC_WANTTAB 0x0002
#define ZUW_DLGC_WANTALLKEYS 0x0004
#define ZUW_DLGC_WANTMESSAGE 0x0004
#define ZUW_DLGC_HASSETSEL 0x0008
#define ZUW_DLGC_DEFPUSHBUTTON 0x0010
#define ZUW_DLGC_UNDEFPUSHBUTTON 0x0020
#define ZUW_DLGC_RADIOBUTTON 0x0040
#define ZUW_DLGC_WANTCHARS 0x0080
#define ZUW_DLGC_STATIC 0x0100
#define ZUW_DLGC_BUTTON 0x2000

/* PeekMessage */
#define ZUW_PM_NOREMOVE 0x0000
#define ZUW_PM_REMOVE 0x0001
#define ZUW_PM_NOYIELD 0x0002

/* Mouse key flags */
#define ZUW_MK_LBUTTON 0x0001
#define ZUW_MK_RBUTTON 0x0002
#define ZUW_MK_SHIFT 0x0004
#define ZUW_MK_CONTROL 0x0008
#define ZUW_MK_MBUTTON 0x0010

/* Virtual keys (letters and digits are their upper-case ASCII codes) */
#define ZUW_VK_LBUTTON 0x01
#define ZUW_VK_RBUTTON 0x02
#define ZUW_VK_CANCEL 0x03
#define ZUW_VK_MBUTTON 0x04
#define ZUW_VK_BACK 0x08
#define ZUW_VK_TAB 0x09
#define ZUW_VK_CLEAR 0x0C
#define ZUW_VK_RETURN 0x0D
#define ZUW_VK_SHIFT 0x10
#define ZUW_VK_CONTROL 0x11
#define ZUW_VK_MENU 0x12
#define ZUW_VK_PAUSE 0x13
#define ZUW_VK_CAPITAL 0x14
#define ZUW_VK_ESCAPE 0x1B
#define ZUW_VK_SPACE 0x20
#define ZUW_VK_PRIOR 0x21
#define ZUW_VK_NEXT 0x22
#define ZUW_VK_END 0x23
#define ZUW_VK_HOME 0x24
#define ZUW_VK_LEFT 0x25
#define ZUW_VK_UP 0x26
#define ZUW_VK_RIGHT 0x27
#define ZUW_VK_DOWN 0x28
#define ZUW_VK_INSERT 0x2D
#define ZUW_VK_DELETE 0x2E
#define ZUW_VK_HELP 0x2F
#define ZUW_VK_NUMPAD0 0x60
#define ZUW_VK_NUMPAD9 0x69
#define ZUW_VK_MULTIPLY 0x6A
#define ZUW_VK_ADD 0x6B
#define ZUW_VK_SEPARATOR 0x6C
#define ZUW_VK_SUBTRACT 0x6D
#define ZUW_VK_DECIMAL 0x6E
#define ZUW_VK_DIVIDE 0x6F
#define ZUW_VK_F1 0x70
#define ZUW_VK_F4 0x73
#define ZUW_VK_F10 0x79
#define ZUW_VK_F12 0x7B
#define ZUW_VK_NUMLOCK 0x90
#define ZUW_VK_SCROLL 0x91
#define ZUW_VK_LSHIFT 0xA0
#define ZUW_VK_RSHIFT 0xA1
#define ZUW_VK_LCONTROL 0xA2
#define ZUW_VK_RCONTROL 0xA3
#define ZUW_VK_LMENU 0xA4
#define ZUW_VK_RMENU 0xA5

/* Scroll bars */
#define ZUW_SB_HORZ 0
#define ZUW_SB_VERT 1
#define ZUW_SB_CTL 2
#define ZUW_SB_BOTH 3
#define ZUW_SB_LINEUP 0
#define ZUW_SB_LINELEFT 0
#define ZUW_SB_LINEDOWN 1
#define ZUW_SB_LINERIGHT 1
#define ZUW_SB_PAGEUP 2
#define ZUW_SB_PAGELEFT 2
#define ZUW_SB_PAGEDOWN 3
#define ZUW_SB_PAGERIGHT 3
#define ZUW_SB_THUMBPOSITION 4
#define ZUW_SB_THUMBTRACK 5
#define ZUW_SB_TOP 6
#define ZUW_SB_LEFT 6
#define ZUW_SB_BOTTOM 7
#define ZUW_SB_RIGHT 7
#define ZUW_SB_ENDSCROLL 8
#define ZUW_SIF_RANGE 0x0001
#define ZUW_SIF_PAGE 0x0002
#define ZUW_SIF_POS 0x0004
#define ZUW_SIF_DISABLENOSCROLL 0x0008
#define ZUW_SIF_TRACKPOS 0x0010
#define ZUW_SIF_ALL (ZUW_SIF_RANGE | ZUW_SIF_PAGE | ZUW_SIF_POS | ZUW_SIF_TRACKPOS)

/* System metrics */
#define ZUW_SM_CXSCREEN 0
#define ZUW_SM_CYSCREEN 1
#define ZUW_SM_CXVSCROLL 2
#define ZUW_SM_CYHSCROLL 3
#define ZUW_SM_CYCAPTION 4
#define ZUW_SM_CXBORDER 5
#define ZUW_SM_CYBORDER 6
#define ZUW_SM_CXDLGFRAME 7
#define ZUW_SM_CYDLGFRAME 8
#define ZUW_SM_CYVTHUMB 9
#define ZUW_SM_CXHTHUMB 10
#define ZUW_SM_CXICON 11
#define ZUW_SM_CYICON 12
#define ZUW_SM_CXCURSOR 13
#define ZUW_SM_CYCURSOR 14
#define ZUW_SM_CYMENU 15
#define ZUW_SM_CXFULLSCREEN 16
#define ZUW_SM_CYFULLSCREEN 17
#define ZUW_SM_MOUSEPRESENT 19
#define ZUW_SM_CYVSCROLL 20
#define ZUW_SM_CXHSCROLL 21
#define ZUW_SM_SWAPBUTTON 23
#define ZUW_SM_CXMIN 28
#define ZUW_SM_CYMIN 29
#define ZUW_SM_CXFRAME 32
#define ZUW_SM_CYFRAME 33
#define ZUW_SM_CXDOUBLECLK 36
#define ZUW_SM_CYDOUBLECLK 37
#define ZUW_SM_CMOUSEBUTTONS 43
#define ZUW_SM_CXEDGE 45
#define ZUW_SM_CYEDGE 46
#define ZUW_SM_CXMENUCHECK 71
#define ZUW_SM_CYMENUCHECK 72

/* Standard cursors (LoadCursor with a null instance) */
#define ZUW_IDC_ARROW ZUW_MAKEINTRESOURCE(32512)
#define ZUW_IDC_IBEAM ZUW_MAKEINTRESOURCE(32513)
#define ZUW_IDC_WAIT ZUW_MAKEINTRESOURCE(32514)
#define ZUW_IDC_CROSS ZUW_MAKEINTRESOURCE(32515)
#define ZUW_IDC_UPARROW ZUW_MAKEINTRESOURCE(32516)
#define ZUW_IDC_SIZE ZUW_MAKEINTRESOURCE(32640)
#define ZUW_IDC_ICON ZUW_MAKEINTRESOURCE(32641)
#define ZUW_IDC_SIZENWSE ZUW_MAKEINTRESOURCE(32642)
#define ZUW_IDC_SIZENESW ZUW_MAKEINTRESOURCE(32643)
#define ZUW_IDC_SIZEWE ZUW_MAKEINTRESOURCE(32644)
#define ZUW_IDC_SIZENS ZUW_MAKEINTRESOURCE(32645)
#define ZUW_IDC_SIZEALL ZUW_MAKEINTRESOURCE(32646)
#define ZUW_IDC_NO ZUW_MAKEINTRESOURCE(32648)
#define ZUW_IDC_HAND ZUW_MAKEINTRESOURCE(32649)
#define ZUW_IDC_APPSTARTING ZUW_MAKEINTRESOURCE(32650)

/* Menus */
#define ZUW_MF_INSERT 0x00000000L
#define ZUW_MF_CHANGE 0x00000080L
#define ZUW_MF_APPEND 0x00000100L
#define ZUW_MF_DELETE 0x00000200L
#define ZUW_MF_REMOVE 0x00001000L
#define ZUW_MF_BYCOMMAND 0x00000000L
#define ZUW_MF_BYPOSITION 0x00000400L
#define ZUW_MF_SEPARATOR 0x00000800L
#define ZUW_MF_ENABLED 0x00000000L
#define ZUW_MF_GRAYED 0x00000001L
#define ZUW_MF_DISABLED 0x00000002L
#define ZUW_MF_UNCHECKED 0x00000000L
#define ZUW_MF_CHECKED 0x00000008L
#define ZUW_MF_USECHECKBITMAPS 0x00000200L
#define ZUW_MF_STRING 0x00000000L
#define ZUW_MF_BITMAP 0x00000004L
#define ZUW_MF_OWNERDRAW 0x00000100L
#define ZUW_MF_POPUP 0x00000010L
#define ZUW_MF_MENUBARBREAK 0x00000020L
#define ZUW_MF_MENUBREAK 0x00000040L
#define ZUW_MF_UNHILITE 0x00000000L
#define ZUW_MF_HILITE 0x00000080L
#define ZUW_MF_DEFAULT 0x00001000L
#define ZUW_MF_RIGHTJUSTIFY 0x00004000L
#define ZUW_TPM_LEFTBUTTON 0x0000L
#define ZUW_TPM_RIGHTBUTTON 0x0002L
#define ZUW_TPM_LEFTALIGN 0x0000L
#define ZUW_TPM_CENTERALIGN 0x0004L
#define ZUW_TPM_RIGHTALIGN 0x0008L
#define ZUW_TPM_TOPALIGN 0x0000L
#define ZUW_TPM_VCENTERALIGN 0x0010L
#define ZUW_TPM_BOTTOMALIGN 0x0020L
#define ZUW_TPM_NONOTIFY 0x0080L
#define ZUW_TPM_RETURNCMD 0x0100L

/* Owner-drawn items */
#define ZUW_ODT_MENU 1
#define ZUW_ODT_LISTBOX 2
#define ZUW_ODT_COMBOBOX 3
#define ZUW_ODT_BUTTON 4
#define ZUW_ODT_STATIC 5
#define ZUW_ODA_DRAWENTIRE 0x0001
#define ZUW_ODA_SELECT 0x0002
#define ZUW_ODA_FOCUS 0x0004
#define ZUW_ODS_SELECTED 0x0001
#define ZUW_ODS_GRAYED 0x0002
#define ZUW_ODS_DISABLED 0x0004
#define ZUW_ODS_CHECKED 0x0008
#define ZUW_ODS_FOCUS 0x0010

typedef struct tagWNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASS, WNDCLASSA, *LPWNDCLASS;

typedef struct tagCREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCT, CREATESTRUCTA, *LPCREATESTRUCT;

typedef struct tagWINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
} WINDOWPOS, *LPWINDOWPOS;

typedef struct tagMINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagSCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
} SCROLLINFO, *LPSCROLLINFO;
typedef const SCROLLINFO *LPCSCROLLINFO;

typedef struct tagMEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemWidth;
  UINT itemHeight;
  uintptr_t itemData;
} MEASUREITEMSTRUCT, *LPMEASUREITEMSTRUCT;

/* For a menu item hwndItem holds the menu's handle. */
typedef struct tagDRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  uintptr_t itemData;
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

/* Rectangles */
ZU_API BOOL SetRect(LPRECT rc, int left, int top, int right, int bottom);
ZU_API BOOL SetRectEmpty(LPRECT rc);
ZU_API BOOL CopyRect(LPRECT dst, const RECT *src);
ZU_API BOOL IsRectEmpty(const RECT *rc);
ZU_API BOOL EqualRect(const RECT *a, const RECT *b);
ZU_API BOOL PtInRect(const RECT *rc, POINT pt);
ZU_API BOOL OffsetRect(LPRECT rc, int dx, int dy);
ZU_API BOOL InflateRect(LPRECT rc, int dx, int dy);
ZU_API BOOL IntersectRect(LPRECT dst, const RECT *a, const RECT *b);
ZU_API BOOL UnionRect(LPRECT dst, const RECT *a, const RECT *b);
ZU_API BOOL SubtractRect(LPRECT dst, const RECT *a, const RECT *b);

/* Classes and windows */
ZU_API ATOM RegisterClass(const WNDCLASS *wc);
ZU_API BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
ZU_API BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS wc);
ZU_API HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                           int y, int width, int height, HWND parent, HMENU menuOrId,
                           HINSTANCE instance, LPVOID param);
#define zuw_CreateWindow(cls, name, style, x, y, w, h, parent, menu, inst, param) \
  ZU_FN(CreateWindowEx)(0, cls, name, style, x, y, w, h, parent, menu, inst, param)
ZU_API BOOL DestroyWindow(HWND hwnd);
ZU_API BOOL IsWindow(HWND hwnd);
ZU_API BOOL IsWindowVisible(HWND hwnd);
ZU_API BOOL IsWindowEnabled(HWND hwnd);
ZU_API BOOL EnableWindow(HWND hwnd, BOOL enable);
ZU_API BOOL ShowWindow(HWND hwnd, int cmdShow);
/* Moving and sizing send WM_WINDOWPOSCHANGING (which may change the place), then
 * WM_WINDOWPOSCHANGED, WM_MOVE and WM_SIZE. WM_GETMINMAXINFO limits top-level windows,
 * windows with a sizing frame and a person's resize (HostResize), not a program's move of a
 * child. Positions stay within ±2^24 and sizes within 0..4096. */
ZU_API BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
ZU_API BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
ZU_API BOOL GetWindowRect(HWND hwnd, LPRECT rc);
ZU_API BOOL GetClientRect(HWND hwnd, LPRECT rc);
ZU_API BOOL ClientToScreen(HWND hwnd, LPPOINT pt);
ZU_API BOOL ScreenToClient(HWND hwnd, LPPOINT pt);
ZU_API int MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT count);
ZU_API HWND GetParent(HWND hwnd);
ZU_API HWND SetParent(HWND hwnd, HWND newParent);
ZU_API HWND GetWindow(HWND hwnd, UINT cmd);
ZU_API HWND GetDesktopWindow(void);
ZU_API BOOL IsChild(HWND parent, HWND hwnd);
ZU_API int GetDlgCtrlID(HWND hwnd);
ZU_API HWND GetDlgItem(HWND parent, int id);
ZU_API LONG GetWindowLong(HWND hwnd, int index);
ZU_API LONG SetWindowLong(HWND hwnd, int index, LONG value);
ZU_API LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
ZU_API LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
ZU_API int GetClassName(HWND hwnd, LPSTR buffer, int size);
ZU_API BOOL SetWindowText(HWND hwnd, LPCSTR text);
ZU_API int GetWindowText(HWND hwnd, LPSTR buffer, int size);
ZU_API int GetWindowTextLength(HWND hwnd);
ZU_API LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Messages and the loop. SendMessage is synchronous and re-entrant. WM_PAINT is made from
 * the invalid areas and WM_TIMER from due timers, both only when the queue is empty. */
ZU_API LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API void PostQuitMessage(int exitCode);
ZU_API BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
ZU_API BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
ZU_API BOOL TranslateMessage(const MSG *msg);
ZU_API LRESULT DispatchMessage(const MSG *msg);
ZU_API BOOL WaitMessage(void);
ZU_API LONG GetMessageTime(void);

/* Painting */
ZU_API BOOL InvalidateRect(HWND hwnd, const RECT *rc, BOOL erase);
ZU_API BOOL ValidateRect(HWND hwnd, const RECT *rc);
/* The invalid area is kept as one rectangle: a region adds its bounding box. */
ZU_API BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
ZU_API BOOL ValidateRgn(HWND hwnd, HRGN rgn);
ZU_API BOOL GetUpdateRect(HWND hwnd, LPRECT rc, BOOL erase);
ZU_API BOOL UpdateWindow(HWND hwnd);
ZU_API HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
ZU_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *ps);
/* GetDC(NULL) is the reference screen. */
ZU_API HDC GetDC(HWND hwnd);
ZU_API int ReleaseDC(HWND hwnd, HDC hdc);
ZU_API HWND WindowFromDC(HDC hdc);

/* Text in a rectangle, in the DC's font and colours. Answers the height drawn (measured
 * with DT_CALCRECT, which also sets the rectangle's extent and draws nothing). */
#define ZUW_DT_TOP 0x00000000
#define ZUW_DT_LEFT 0x00000000
#define ZUW_DT_CENTER 0x00000001
#define ZUW_DT_RIGHT 0x00000002
#define ZUW_DT_VCENTER 0x00000004
#define ZUW_DT_BOTTOM 0x00000008
#define ZUW_DT_WORDBREAK 0x00000010
#define ZUW_DT_SINGLELINE 0x00000020
#define ZUW_DT_EXPANDTABS 0x00000040
#define ZUW_DT_NOCLIP 0x00000100
#define ZUW_DT_EXTERNALLEADING 0x00000200
#define ZUW_DT_CALCRECT 0x00000400
#define ZUW_DT_NOPREFIX 0x00000800
ZU_API int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rc, UINT format);

/* Input: focus, capture, keys, cursors. GetKeyState reflects the keys injected so far. */
ZU_API HWND SetFocus(HWND hwnd);
ZU_API HWND GetFocus(void);
ZU_API HWND GetActiveWindow(void);
ZU_API HWND SetCapture(HWND hwnd);
ZU_API BOOL ReleaseCapture(void);
ZU_API HWND GetCapture(void);
ZU_API SHORT GetKeyState(int virtKey);
ZU_API SHORT GetAsyncKeyState(int virtKey);
ZU_API UINT GetDoubleClickTime(void);
ZU_API BOOL GetCursorPos(LPPOINT pt);
ZU_API BOOL SetCursorPos(int x, int y);
/* Cursor handles are always above 11. A null instance loads a standard shape (IDC_*), any
 * other instance a cursor resource of that module by id. */
ZU_API HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
ZU_API HCURSOR SetCursor(HCURSOR cursor);
ZU_API HCURSOR GetCursor(void);
ZU_API BOOL DestroyCursor(HCURSOR cursor);
ZU_API int ShowCursor(BOOL show);
ZU_API int GetSystemMetrics(int index);
ZU_API BOOL MessageBeep(UINT type);

/* Scroll bars (the window's standard bars SB_HORZ and SB_VERT). Positions are clamped to
 * the range; a range 0..0 hides the bar and gives its room back to the client area. */
ZU_API int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
ZU_API int GetScrollPos(HWND hwnd, int bar);
ZU_API BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
ZU_API BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos);
ZU_API int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO si, BOOL redraw);
ZU_API BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO si);
ZU_API BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

/* Timers: WM_TIMER is posted only when nothing else is waiting, at most one per timer. */
ZU_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR idEvent, UINT elapse, TIMERPROC proc);
ZU_API BOOL KillTimer(HWND hwnd, UINT_PTR idEvent);

/* Menus */
ZU_API HMENU CreateMenu(void);
ZU_API HMENU CreatePopupMenu(void);
/* Destroys the menu and, recursively, its submenus. */
ZU_API BOOL DestroyMenu(HMENU menu);
ZU_API BOOL IsMenu(HMENU menu);
ZU_API BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR item);
ZU_API BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item);
ZU_API BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR item);
/* DeleteMenu destroys a submenu, RemoveMenu leaves it alive. */
ZU_API BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
ZU_API BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
ZU_API DWORD CheckMenuItem(HMENU menu, UINT idItem, UINT check);
ZU_API BOOL EnableMenuItem(HMENU menu, UINT idItem, UINT enable);
ZU_API int GetMenuItemCount(HMENU menu);
ZU_API UINT GetMenuItemID(HMENU menu, int pos);
ZU_API HMENU GetSubMenu(HMENU menu, int pos);
ZU_API UINT GetMenuState(HMENU menu, UINT id, UINT flags);
ZU_API int GetMenuString(HMENU menu, UINT idItem, LPSTR buffer, int size, UINT flags);
/* A modal loop on a popup-menu window (see HostSetModalHook). The choice is sent as
 * WM_COMMAND to owner, or returned with TPM_RETURNCMD (0: dismissed). */
ZU_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                           const RECT *rc);

/* ---- clipboard, message boxes, help ---- */

/* The clipboard, in-process with Windows semantics. Data are global-memory blocks, except
 * CF_BITMAP (an HBITMAP) and CF_METAFILEPICT (a block holding a METAFILEPICT). Data set
 * with SetClipboardData belong to the clipboard from then on: EmptyClipboard frees them.
 * A host reads them with OpenClipboard(NULL), GetClipboardData and GlobalLock. */
#define ZUW_CF_TEXT 1
#define ZUW_CF_BITMAP 2
#define ZUW_CF_METAFILEPICT 3
#define ZUW_CF_SYLK 4
#define ZUW_CF_DIF 5
#define ZUW_CF_TIFF 6
#define ZUW_CF_OEMTEXT 7
#define ZUW_CF_DIB 8
#define ZUW_CF_PALETTE 9
#define ZUW_CF_UNICODETEXT 13
#define ZUW_CF_ENHMETAFILE 14
#define ZUW_CF_OWNERDISPLAY 0x0080
#define ZUW_CF_PRIVATEFIRST 0x0200
#define ZUW_CF_PRIVATELAST 0x02FF
#define ZUW_CF_GDIOBJFIRST 0x0300
#define ZUW_CF_GDIOBJLAST 0x03FF

ZU_API BOOL OpenClipboard(HWND owner);
ZU_API BOOL CloseClipboard(void);
ZU_API BOOL EmptyClipboard(void);
ZU_API HANDLE SetClipboardData(UINT format, HANDLE data);
ZU_API HANDLE GetClipboardData(UINT format);
ZU_API BOOL IsClipboardFormatAvailable(UINT format);
ZU_API UINT EnumClipboardFormats(UINT format);
ZU_API int CountClipboardFormats(void);
/* Registered formats are 0xC000..0xFFFF; the same name (case-insensitive) gives the same one. */
ZU_API UINT RegisterClipboardFormat(LPCSTR name);
ZU_API int GetClipboardFormatName(UINT format, LPSTR buffer, int size);
ZU_API HWND GetClipboardOwner(void);
ZU_API HWND GetOpenClipboardWindow(void);

/* Message boxes: a modal window (class "#32770") with a static text (id 0xFFFF) and one
 * button child per answer, ids IDOK … IDNO. See HostSetModalHook. */
#define ZUW_MB_OK 0x00000000L
#define ZUW_MB_OKCANCEL 0x00000001L
#define ZUW_MB_ABORTRETRYIGNORE 0x00000002L
#define ZUW_MB_YESNOCANCEL 0x00000003L
#define ZUW_MB_YESNO 0x00000004L
#define ZUW_MB_RETRYCANCEL 0x00000005L
#define ZUW_MB_ICONHAND 0x00000010L
#define ZUW_MB_ICONERROR ZUW_MB_ICONHAND
#define ZUW_MB_ICONSTOP ZUW_MB_ICONHAND
#define ZUW_MB_ICONQUESTION 0x00000020L
#define ZUW_MB_ICONEXCLAMATION 0x00000030L
#define ZUW_MB_ICONWARNING ZUW_MB_ICONEXCLAMATION
#define ZUW_MB_ICONASTERISK 0x00000040L
#define ZUW_MB_ICONINFORMATION ZUW_MB_ICONASTERISK
#define ZUW_MB_DEFBUTTON1 0x00000000L
#define ZUW_MB_DEFBUTTON2 0x00000100L
#define ZUW_MB_DEFBUTTON3 0x00000200L
#define ZUW_MB_APPLMODAL 0x00000000L
#define ZUW_MB_SYSTEMMODAL 0x00001000L
#define ZUW_MB_TASKMODAL 0x00002000L
#define ZUW_MB_SETFOREGROUND 0x00010000L
#define ZUW_MB_TYPEMASK 0x0000000FL
#define ZUW_MB_ICONMASK 0x000000F0L
#define ZUW_MB_DEFMASK 0x00000F00L
#define ZUW_IDOK 1
#define ZUW_IDCANCEL 2
#define ZUW_IDABORT 3
#define ZUW_IDRETRY 4
#define ZUW_IDIGNORE 5
#define ZUW_IDYES 6
#define ZUW_IDNO 7

ZU_API int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

/* Help: WinHelp goes to the host's help callback; without one it answers FALSE. */
#define ZUW_HELP_CONTEXT 0x0001
#define ZUW_HELP_QUIT 0x0002
#define ZUW_HELP_INDEX 0x0003
#define ZUW_HELP_CONTENTS 0x0003
#define ZUW_HELP_HELPONHELP 0x0004
#define ZUW_HELP_SETINDEX 0x0005
#define ZUW_HELP_CONTEXTPOPUP 0x0008
#define ZUW_HELP_FINDER 0x000B
typedef BOOL (*HOSTHELPPROC)(HWND hwnd, LPCSTR helpFile, UINT command, uintptr_t data, void *user);
ZU_API void HostSetHelpCallback(HOSTHELPPROC proc, void *user);
ZU_API BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, uintptr_t data);

/* ---- dialogs and controls ---- */

/* Dialogs are windows of class "#32770" made from a template of the resource module (see
 * the resource text format); their controls are windows of the built-in classes "Button",
 * "Edit", "Static", "ListBox", "ComboBox" and "ScrollBar", each keeping its own state and
 * sending its notifications to its parent as WM_COMMAND(MAKEWPARAM(id, code), hwnd). A modal
 * dialog runs a modal loop of kind HOST_MODAL_DIALOG (see HostSetModalHook). */
typedef INT_PTR (*DLGPROC)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

#define ZUW_WM_NEXTDLGCTL 0x0028
#define ZUW_WM_COMPAREITEM 0x0039
#define ZUW_WM_NCMOUSEMOVE 0x00A0
#define ZUW_WM_NCLBUTTONDOWN 0x00A1
#define ZUW_WM_NCLBUTTONUP 0x00A2
#define ZUW_DM_GETDEFID (ZUW_WM_USER + 0)
#define ZUW_DM_SETDEFID (ZUW_WM_USER + 1)
#define ZUW_DC_HASDEFID 0x534B
#define ZUW_HTCAPTION 2

#define ZUW_DS_3DLOOK 0x0004L
#define ZUW_DS_SETFONT 0x0040L
#define ZUW_DS_MODALFRAME 0x0080L
#define ZUW_DS_CONTROL 0x0400L
#define ZUW_DS_CENTER 0x0800L

/* Buttons */
#define ZUW_BS_PUSHBUTTON 0x00000000L
#define ZUW_BS_DEFPUSHBUTTON 0x00000001L
#define ZUW_BS_CHECKBOX 0x00000002L
#define ZUW_BS_AUTOCHECKBOX 0x00000003L
#define ZUW_BS_RADIOBUTTON 0x00000004L
#define ZUW_BS_GROUPBOX 0x00000007L
#define ZUW_BS_AUTORADIOBUTTON 0x00000009L
#define ZUW_BS_OWNERDRAW 0x0000000BL
#define ZUW_BS_TYPEMASK 0x0000000FL
#define ZUW_BS_LEFTTEXT 0x00000020L
#define ZUW_BM_GETCHECK 0x00F0
#define ZUW_BM_SETCHECK 0x00F1
#define ZUW_BM_GETSTATE 0x00F2
#define ZUW_BM_SETSTATE 0x00F3
#define ZUW_BM_SETSTYLE 0x00F4
#define ZUW_BM_CLICK 0x00F5
#define ZUW_BST_UNCHECKED 0x0000
#define ZUW_BST_CHECKED 0x0001
#define ZUW_BST_PUSHED 0x0004
#define ZUW_BST_FOCUS 0x0008
#define ZUW_BN_CLICKED 0
#define ZUW_BN_DOUBLECLICKED 5
#define ZUW_BN_DBLCLK ZUW_BN_DOUBLECLICKED

/* Edits (single line) */
#define ZUW_ES_LEFT 0x0000L
#define ZUW_ES_AUTOHSCROLL 0x0080L
#define ZUW_ES_READONLY 0x0800L
#define ZUW_ES_NUMBER 0x2000L
#define ZUW_EM_GETSEL 0x00B0
#define ZUW_EM_SETSEL 0x00B1
#define ZUW_EM_REPLACESEL 0x00C2
#define ZUW_EM_LIMITTEXT 0x00C5
#define ZUW_EM_SETLIMITTEXT ZUW_EM_LIMITTEXT
#define ZUW_EM_SETREADONLY 0x00CF
#define ZUW_EM_GETLIMITTEXT 0x00D5
#define ZUW_EN_SETFOCUS 0x0100
#define ZUW_EN_KILLFOCUS 0x0200
#define ZUW_EN_CHANGE 0x0300
#define ZUW_EN_UPDATE 0x0400
#define ZUW_EN_MAXTEXT 0x0501

/* Statics */
#define ZUW_SS_LEFT 0x00000000L
#define ZUW_SS_CENTER 0x00000001L
#define ZUW_SS_RIGHT 0x00000002L
#define ZUW_SS_ICON 0x00000003L
#define ZUW_SS_TYPEMASK 0x0000001FL
#define ZUW_SS_NOPREFIX 0x00000080L
#define ZUW_STM_SETICON 0x0170
#define ZUW_STM_GETICON 0x0171

/* List boxes */
#define ZUW_LBS_NOTIFY 0x0001L
#define ZUW_LBS_SORT 0x0002L
#define ZUW_LBS_MULTIPLESEL 0x0008L
#define ZUW_LBS_OWNERDRAWFIXED 0x0010L
#define ZUW_LBS_HASSTRINGS 0x0040L
#define ZUW_LBS_NOINTEGRALHEIGHT 0x0100L
#define ZUW_LBS_EXTENDEDSEL 0x0800L
#define ZUW_LB_ADDSTRING 0x0180
#define ZUW_LB_INSERTSTRING 0x0181
#define ZUW_LB_DELETESTRING 0x0182
#define ZUW_LB_RESETCONTENT 0x0184
#define ZUW_LB_SETSEL 0x0185
#define ZUW_LB_SETCURSEL 0x0186
#define ZUW_LB_GETSEL 0x0187
#define ZUW_LB_GETCURSEL 0x0188
#define ZUW_LB_GETTEXT 0x0189
#define ZUW_LB_GETTEXTLEN 0x018A
#define ZUW_LB_GETCOUNT 0x018B
#define ZUW_LB_GETTOPINDEX 0x018E
#define ZUW_LB_FINDSTRING 0x018F
#define ZUW_LB_GETSELCOUNT 0x0190
#define ZUW_LB_GETSELITEMS 0x0191
#define ZUW_LB_SETTOPINDEX 0x0197
#define ZUW_LB_GETITEMRECT 0x0198
#define ZUW_LB_GETITEMDATA 0x0199
#define ZUW_LB_SETITEMDATA 0x019A
#define ZUW_LB_GETCARETINDEX 0x019F
#define ZUW_LB_GETITEMHEIGHT 0x01A1
#define ZUW_LB_FINDSTRINGEXACT 0x01A2
#define ZUW_LB_OKAY 0
#define ZUW_LB_ERR (-1)
#define ZUW_LBN_SELCHANGE 1
#define ZUW_LBN_DBLCLK 2
#define ZUW_LBN_SETFOCUS 4
#define ZUW_LBN_KILLFOCUS 5

/* Drop-down lists */
#define ZUW_CBS_DROPDOWNLIST 0x0003L
#define ZUW_CBS_OWNERDRAWFIXED 0x0010L
#define ZUW_CBS_SORT 0x0100L
#define ZUW_CBS_HASSTRINGS 0x0200L
#define ZUW_CB_ADDSTRING 0x0143
#define ZUW_CB_DELETESTRING 0x0144
#define ZUW_CB_GETCOUNT 0x0146
#define ZUW_CB_GETCURSEL 0x0147
#define ZUW_CB_GETLBTEXT 0x0148
#define ZUW_CB_GETLBTEXTLEN 0x0149
#define ZUW_CB_INSERTSTRING 0x014A
#define ZUW_CB_RESETCONTENT 0x014B
#define ZUW_CB_FINDSTRING 0x014C
#define ZUW_CB_SETCURSEL 0x014E
#define ZUW_CB_SHOWDROPDOWN 0x014F
#define ZUW_CB_GETITEMDATA 0x0150
#define ZUW_CB_SETITEMDATA 0x0151
#define ZUW_CB_SETITEMHEIGHT 0x0153
#define ZUW_CB_GETITEMHEIGHT 0x0154
#define ZUW_CB_GETDROPPEDSTATE 0x0157
#define ZUW_CB_FINDSTRINGEXACT 0x0158
#define ZUW_CB_OKAY 0
#define ZUW_CB_ERR (-1)
#define ZUW_CBN_SELCHANGE 1
#define ZUW_CBN_SETFOCUS 3
#define ZUW_CBN_KILLFOCUS 4
#define ZUW_CBN_DROPDOWN 7
#define ZUW_CBN_CLOSEUP 8

/* Scroll-bar controls (class "ScrollBar"): the SB_CTL bar of the Get/SetScroll* calls. */
#define ZUW_SBS_HORZ 0x0000L
#define ZUW_SBS_VERT 0x0001L
#define ZUW_SBM_SETPOS 0x00E0
#define ZUW_SBM_GETPOS 0x00E1
#define ZUW_SBM_SETRANGE 0x00E2
#define ZUW_SBM_GETRANGE 0x00E3
#define ZUW_SBM_SETRANGEREDRAW 0x00E6

typedef struct tagCOMPAREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  HWND hwndItem;
  UINT itemID1;
  uintptr_t itemData1;
  UINT itemID2;
  uintptr_t itemData2;
} COMPAREITEMSTRUCT, *LPCOMPAREITEMSTRUCT;

/* System colours: fixed values, so that a capture is the same everywhere. */
#define ZUW_COLOR_SCROLLBAR 0
#define ZUW_COLOR_BACKGROUND 1
#define ZUW_COLOR_ACTIVECAPTION 2
#define ZUW_COLOR_INACTIVECAPTION 3
#define ZUW_COLOR_MENU 4
#define ZUW_COLOR_WINDOW 5
#define ZUW_COLOR_WINDOWFRAME 6
#define ZUW_COLOR_MENUTEXT 7
#define ZUW_COLOR_WINDOWTEXT 8
#define ZUW_COLOR_CAPTIONTEXT 9
#define ZUW_COLOR_HIGHLIGHT 13
#define ZUW_COLOR_HIGHLIGHTTEXT 14
#define ZUW_COLOR_BTNFACE 15
#define ZUW_COLOR_BTNSHADOW 16
#define ZUW_COLOR_GRAYTEXT 17
#define ZUW_COLOR_BTNTEXT 18
#define ZUW_COLOR_BTNHIGHLIGHT 20
#define ZUW_COLOR_3DDKSHADOW 21
#define ZUW_COLOR_3DLIGHT 22
ZU_API DWORD GetSysColor(int index);

/* The tab strip (class "SysTabControl32") of property sheets. Its parent hears of a
 * person's tab change by WM_NOTIFY: TCN_SELCHANGING first (a nonzero answer keeps the
 * tab), then TCN_SELCHANGE. */
#define ZUW_WM_NOTIFY 0x004E
typedef struct tagNMHDR {
  HWND hwndFrom;
  uintptr_t idFrom;
  UINT code;
} NMHDR, *LPNMHDR;
typedef struct tagTCITEMA {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMA, TCITEM, *LPTCITEM;
#define ZUW_TCIF_TEXT 0x0001
#define ZUW_TCM_GETITEMCOUNT 0x1304
#define ZUW_TCM_GETITEMA 0x1305
#define ZUW_TCM_GETITEM ZUW_TCM_GETITEMA
#define ZUW_TCM_INSERTITEMA 0x1307
#define ZUW_TCM_INSERTITEM ZUW_TCM_INSERTITEMA
#define ZUW_TCM_DELETEALLITEMS 0x1309
#define ZUW_TCM_GETITEMRECT 0x130A
#define ZUW_TCM_GETCURSEL 0x130B
#define ZUW_TCM_SETCURSEL 0x130C
#define ZUW_TCN_SELCHANGE (0U - 551U)
#define ZUW_TCN_SELCHANGING (0U - 552U)
/* A property sheet's current page window. */
#define ZUW_PSM_GETCURRENTPAGEHWND (ZUW_WM_USER + 118)

/* Icons: the library's 528 (portrait sheet) and 529 (landscape sheet) and the system's
 * IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION and IDI_ASTERISK (null instance), 32 by 32. */
#define ZUW_IDI_HAND ZUW_MAKEINTRESOURCE(32513)
#define ZUW_IDI_QUESTION ZUW_MAKEINTRESOURCE(32514)
#define ZUW_IDI_EXCLAMATION ZUW_MAKEINTRESOURCE(32515)
#define ZUW_IDI_ASTERISK ZUW_MAKEINTRESOURCE(32516)
ZU_API HICON LoadIcon(HINSTANCE instance, LPCSTR name);
ZU_API BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
/* The virtual screen's size (default 1024 x 768), which SM_CXSCREEN and SM_CYSCREEN give and
 * dialogs are centred on; FALSE outside 640 x 480 .. 16384 x 16384. */
ZU_API BOOL HostSetScreenSize(int width, int height);

/* Modal run of template `templateName` (MAKEINTRESOURCE id) of the resource module; the
 * instance is ignored. Answers EndDialog's result, or -1 when the template is missing or the
 * dialog cannot be made. Without a modal hook it answers IDCANCEL. */
ZU_API INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
/* A modeless dialog (visible when its template says WS_VISIBLE); 0 on failure. */
ZU_API HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
ZU_API BOOL EndDialog(HWND dialog, INT_PTR result);
ZU_API LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
/* The dialog keyboard: Tab, arrows in groups, Enter, Esc and mnemonics. TRUE when the
 * message was the dialog's (it has then been handled). */
ZU_API BOOL IsDialogMessage(HWND dialog, LPMSG msg);
ZU_API UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
ZU_API BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
ZU_API LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
ZU_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
ZU_API UINT IsDlgButtonChecked(HWND dialog, int id);
ZU_API BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
ZU_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
ZU_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
/* Dialog units of rc into pixels of the dialog's font. */
ZU_API BOOL MapDialogRect(HWND dialog, LPRECT rc);
/* The template id a dialog was made from (0 for any other window). */
ZU_API UINT HostGetDialogTemplate(HWND hwnd);

/* ---- common dialogs ---- */

/* The save-file and colour dialogs (and the printer setup of DocumentProperties with
 * DM_IN_PROMPT) are drawn dialogs of class "#32770" on the dialog manager, each running a
 * modal loop of kind HOST_MODAL_COMMONDIALOG. Without a modal hook they answer as Cancel. */
typedef struct tagOFNA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter; /* pairs of description and patterns ("*.wmf;*.mfp"), each closed by
                         a NUL, the list by an empty string */
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex; /* 1-based; 0 takes the first */
  LPSTR lpstrFile;    /* in: the first name (may be empty); out: the full path */
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir; /* null: the current directory */
  LPCSTR lpstrTitle;      /* null: "Save As" */
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt; /* appended (after a dot) to a name without an extension */
  LPARAM lCustData;
  void *lpfnHook;
  LPCSTR lpTemplateName;
} OPENFILENAMEA, OPENFILENAME, *LPOPENFILENAME;
#define ZUW_OFN_READONLY 0x00000001
#define ZUW_OFN_OVERWRITEPROMPT 0x00000002
#define ZUW_OFN_HIDEREADONLY 0x00000004
#define ZUW_OFN_NOCHANGEDIR 0x00000008
#define ZUW_OFN_PATHMUSTEXIST 0x00000800
/* Save-file: TRUE with the chosen full path in lpstrFile; FALSE on Cancel (extended error
 * 0) or when the request cannot be served (CommDlgExtendedError says why). */
ZU_API BOOL GetSaveFileName(LPOPENFILENAME ofn);

typedef struct tagCHOOSECOLORA {
  DWORD lStructSize;
  HWND hwndOwner;
  HWND hInstance;
  COLORREF rgbResult;     /* in: the first colour (with CC_RGBINIT); out: the chosen one */
  COLORREF *lpCustColors; /* 16 custom colours; may be null */
  DWORD Flags;
  LPARAM lCustData;
  void *lpfnHook;
  LPCSTR lpTemplateName;
} CHOOSECOLORA, CHOOSECOLOR, *LPCHOOSECOLOR;
#define ZUW_CC_RGBINIT 0x00000001
#define ZUW_CC_FULLOPEN 0x00000002
#define ZUW_CC_PREVENTFULLOPEN 0x00000004
/* Colour chooser: a grid of basic colours and Red/Green/Blue edits of 0..255. TRUE with the
 * colour in rgbResult; FALSE on Cancel, rgbResult unchanged. */
ZU_API BOOL ChooseColor(LPCHOOSECOLOR cc);

#define ZUW_CDERR_STRUCTSIZE 0x0001
#define ZUW_CDERR_INITIALIZATION 0x0002
#define ZUW_FNERR_BUFFERTOOSMALL 0x3003
/* Why the last common dialog failed; 0 after OK or Cancel. */
ZU_API DWORD CommDlgExtendedError(void);

/* The request a common dialog serves, for a modal hook: the kind, the owner the request
 * named, its flags (OFN_*, CC_* or the DM_* mode of DocumentProperties), the save-file
 * filter as "description|patterns|...||" and default extension, the colour chooser's first
 * colour, the printer setup's printer name. The texts live as long as the dialog. FALSE for
 * any other window. Controls: save-file 1152 name edit, 1121 folder list (double-click or
 * Enter opens a folder), 1120 file list, 1136 type list, 1088 the current folder; colour
 * 720 + i the basic colours, 706/707/708 the Red/Green/Blue edits, 709 the sample; printer
 * setup 1056/1057 Portrait/Landscape, 1137 paper list, 1138 source list. */
#define ZUW_HOST_COMMONDIALOG_SAVEFILE 1
#define ZUW_HOST_COMMONDIALOG_COLOR 2
#define ZUW_HOST_COMMONDIALOG_PRINTSETUP 3
typedef struct tagHOSTCOMMONDIALOG {
  UINT kind;
  HWND owner;
  DWORD flags;
  LPCSTR filter;
  LPCSTR defExt;
  COLORREF color;
  LPCSTR printer;
} HOSTCOMMONDIALOG;
ZU_API BOOL HostGetCommonDialog(HWND dialog, HOSTCOMMONDIALOG *request);

/* ---- automation of modal loops and capture ---- */

/* Automation. The modal hook runs whenever a modal loop starts, with the modal window and
 * its kind. It may drive the window with the messages a person's actions would produce
 * (SendMessage, PostMessage, the Host* input calls, timers), end it with HostEndModal, or
 * return and let the loop run. When the loop has nothing left to do (no message, no timer,
 * or 5 seconds of the clock with nothing but timers) it ends with the default answer: a message box answers IDCANCEL (or its only button), a
 * popup menu is dismissed, a dialog answers IDCANCEL; nothing ever waits forever.
 * Message box: GetWindowText gives the caption, GetDlgItem(h, 0xFFFF) the text,
 * GetWindowLongPtr(h, GWLP_USERDATA) the MB_* type; WM_COMMAND with a button id answers.
 * Popup menu (class "#32768"): SendMessage(h, MN_GETHMENU, 0, 0) gives the menu; WM_COMMAND
 * with an enabled item's id chooses it; WM_KEYDOWN VK_DOWN/VK_UP/VK_RETURN move and choose,
 * VK_ESCAPE or WM_CANCELMODE dismisses. */
#define ZUW_HOST_MODAL_MESSAGEBOX 1
#define ZUW_HOST_MODAL_POPUPMENU 2
#define ZUW_HOST_MODAL_DIALOG 3
#define ZUW_HOST_MODAL_PROPERTYSHEET 4
#define ZUW_HOST_MODAL_COMMONDIALOG 5
typedef void (*HOSTMODALPROC)(HWND modal, UINT kind, void *user);
ZU_API void HostSetModalHook(HOSTMODALPROC proc, void *user);
/* Ends the modal loop running on that window with the given result. */
ZU_API BOOL HostEndModal(HWND modal, INT_PTR result);
/* The innermost running modal window (0 outside modal loops). */
ZU_API HWND HostGetModalWindow(void);

/* A person's input, in client coordinates of hwnd. The messages go where Windows would send
 * them (to the capture window while there is one; keys to the focus window) through the
 * queue, and the queue is processed before these calls return. button: 0 left, 1 right,
 * 2 middle. A click is a button down and up; two clicks within the double-click time and
 * distance on a CS_DBLCLKS class make a double click. A press on a window's scroll bar
 * works that bar (arrows, shaft, thumb drag) instead of reaching the window as a click. */
ZU_API BOOL HostMouseMove(HWND hwnd, int x, int y);
ZU_API BOOL HostMouseButton(HWND hwnd, int button, BOOL down, int x, int y);
ZU_API BOOL HostClick(HWND hwnd, int button, int x, int y);
/* Down at (x0, y0), moves in steps to (x1, y1), up there. */
ZU_API BOOL HostDrag(HWND hwnd, int button, int x0, int y0, int x1, int y1, int steps);
/* One key down or up to the focus window; a stroke is down and up; text types characters. */
ZU_API BOOL HostKey(UINT virtKey, BOOL down);
ZU_API BOOL HostKeyStroke(UINT virtKey);
ZU_API BOOL HostTypeText(LPCSTR text);
/* A person on a standard scroll bar: action SB_LINEUP / SB_LINEDOWN clicks an arrow,
 * SB_PAGEUP / SB_PAGEDOWN clicks the shaft, SB_THUMBTRACK drags the thumb to position pos
 * (thumb-track messages, then thumb-position, then end-scroll). */
ZU_API BOOL HostScrollBar(HWND hwnd, int bar, int action, int pos);
/* Resizes the window (outer size) as a person dragging its frame would. */
ZU_API BOOL HostResize(HWND hwnd, int width, int height);
/* Processes every message, paint and due timer as a host's loop would (the library's
 * pre-translation, TranslateMessage, DispatchMessage); answers how many were taken. */
ZU_API int HostPumpMessages(void);

/* The clock behind GetTickCount, timers and double clicks: a monotonic clock plus an offset
 * the host may advance. HostAdvanceClock moves time forward without waiting. */
ZU_API void HostAdvanceClock(DWORD milliseconds);

/* Capture: the window and its visible children (scroll bars included) as they show now.
 * HostCaptureWindow fills pixels (0x00RRGGBB, rows top-down) when the buffer holds
 * width × height of them and answers width × height (0 on failure). */
ZU_API int HostCaptureWindow(HWND hwnd, DWORD *pixels, int maxPixels, int *width, int *height);
ZU_API BOOL HostCaptureWindowPNG(HWND hwnd, LPCSTR path);

#if ZODORODU_NAMES_OWNER == 5
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
