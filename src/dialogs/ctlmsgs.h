// Control messages and notification codes the pages use, with their Windows values.
#pragma once

#include <zodorodu_host.h>

#ifndef BN_CLICKED
// Each guard keeps a value that an earlier header has already defined.
#define BN_CLICKED 0
#endif
#ifndef BN_DOUBLECLICKED
#define BN_DOUBLECLICKED 5
#endif
#ifndef EN_SETFOCUS
#define EN_SETFOCUS 0x0100
#endif
#ifndef EN_KILLFOCUS
#define EN_KILLFOCUS 0x0200
#endif
#ifndef EN_CHANGE
#define EN_CHANGE 0x0300
#endif
#ifndef CBN_SELCHANGE
#define CBN_SELCHANGE 1
#endif
#ifndef BM_GETCHECK
#define BM_GETCHECK 0x00F0
#endif
#ifndef BM_SETCHECK
#define BM_SETCHECK 0x00F1
#endif
#ifndef BST_CHECKED
#define BST_CHECKED 1
#endif
#ifndef CB_ADDSTRING
#define CB_ADDSTRING 0x0143
#endif
#ifndef CB_GETCOUNT
#define CB_GETCOUNT 0x0146
#endif
#ifndef CB_GETCURSEL
#define CB_GETCURSEL 0x0147
#endif
#ifndef CB_GETLBTEXT
#define CB_GETLBTEXT 0x0148
#endif
#ifndef CB_GETLBTEXTLEN
// The length leaves out the closing null, so a buffer for CB_GETLBTEXT needs one character more.
#define CB_GETLBTEXTLEN 0x0149
#endif
#ifndef CB_RESETCONTENT
#define CB_RESETCONTENT 0x014B
#endif
#ifndef CB_FINDSTRINGEXACT
#define CB_FINDSTRINGEXACT 0x0158
#endif
#ifndef CB_SETCURSEL
// Selecting by this message sends the parent no CBN_SELCHANGE.
#define CB_SETCURSEL 0x014E
#endif
#ifndef CB_ERR
// Negative, so it can't be mistaken for an index; the parentheses keep the sign with the number.
#define CB_ERR (-1)
#endif
#ifndef PSM_SETCURSEL
// WM_USER is 0x0400, so this is 1125; the parentheses keep the sum whole inside a larger
// expression.
#define PSM_SETCURSEL (WM_USER + 101)
#endif
#ifndef PSM_GETCURRENTPAGEHWND
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)
#endif
#ifndef ID_APPLY_NOW
#define ID_APPLY_NOW 0xEA00
#endif
#ifndef ID_HELP
#define ID_HELP 0xE145
#endif
