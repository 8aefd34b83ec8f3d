// The common dialogs' own shared internals (their interface for other modules is
// commondlg.h).
#pragma once

#include "platform/user/commondlg.h"
#include "platform/user/dialog_p.h"

namespace zu::user {

// The answer of CommDlgExtendedError.
void SetCommonDialogError(DWORD error);

}  // namespace zu::user
