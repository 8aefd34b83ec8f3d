// Common dialogs built on the dialog manager, for the modules that add one of their own
// (the printer setup): the request a running common dialog serves (which the modal hook reads
// through HostGetCommonDialog), the modal run that keeps it, and template building in dialog
// units.
#pragma once

#include <zodorodu_user.h>

#include <string>

#include "platform/kernel/resfile.h"

namespace zu::user {

struct CommonRequest {
  UINT kind = 0;  // HOST_COMMONDIALOG_*
  HWND owner = 0;
  DWORD flags = 0;
  std::string filter;  // "description|patterns|...||"
  std::string defExt;
  COLORREF color = 0;
  std::string printer;
};

// Makes the dialog of t owned by the request's owner (a child owner stands for its
// top-level window), keeps the request for the hook while the modal loop of kind
// HOST_MODAL_COMMONDIALOG runs, and answers EndDialog's result: IDCANCEL when nobody ends
// it, -1 when the dialog cannot be made.
INT_PTR RunCommonDialog(const kernel::DialogTemplate& t, const CommonRequest& request, DLGPROC proc, LPARAM param);


// A template control: class, id, text, rectangle in dialog units, style (WS_CHILD and
// WS_VISIBLE are added).
kernel::DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy,
                                DWORD style);
// A modal frame with a caption, in dialog units.
kernel::DialogTemplate Frame(const char* caption, int cx, int cy);

}  // namespace zu::user
