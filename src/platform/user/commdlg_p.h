// The common dialogs' own shared internals (their interface for other modules is
// commondlg.h).
#pragma once

#include "platform/user/commondlg.h"
#include "platform/user/dialog_p.h"

namespace zu::user {

// The answer of CommDlgExtendedError.
void SetCommonDialogError(DWORD error);

// How every common dialog call starts: the last error cleared; a request that is missing or
// whose lStructSize is not its structure's size fails with CDERR_STRUCTSIZE (false).
bool AcceptRequest(const void* request, DWORD structSize, DWORD expected);

// The dialog of a common dialog call run (RunCommonDialog): TRUE for OK; a dialog that
// cannot be made sets CDERR_INITIALIZATION.
BOOL ShowCommonDialog(const kernel::DialogTemplate& t, const CommonRequest& request, DLGPROC proc, LPARAM param);

// A common dialog call: guarded as an exported call, run once the request is accepted.
template <class Request, class Run>
BOOL CommonDialogCall(const char* fn, Request* request, Run run) {
  return Guarded<BOOL>(fn, FALSE, [&]() -> BOOL {
    if (!AcceptRequest(request, request ? request->lStructSize : 0, sizeof(Request))) return FALSE;
    return run();
  });
}

}  // namespace zu::user
