// The swatch's colour chooser.
#include "dialogs/swatchcolor.h"

#include "dialogs/controls.h"
#include "platform/afx/commdlg.h"

namespace zu::dialogs {

void ChooseSwatchColor(HWND swatch) {
  if (!swatch || !::IsWindow(swatch)) return;
  const HWND page = ::GetParent(swatch);
  CColorDialog dialog(GetSwatchColor(swatch), 0, page ? CWnd::FromHandle(page) : nullptr);
  // The modal dialog pumps messages, so the swatch may be destroyed while it is open.
  if (dialog.DoModal() != IDOK || !::IsWindow(swatch)) return;
  SetSwatchColor(swatch, dialog.GetColor());
  // The colour is stored before this message, so a parent that reads the swatch gets the new one;
  // its handler may destroy the swatch, hence the last check.
  if (page && ::IsWindow(page))
    ::SendMessage(page, kSwatchClick, static_cast<WPARAM>(::GetDlgCtrlID(swatch)), 0);
  if (::IsWindow(swatch)) ::InvalidateRect(swatch, nullptr, TRUE);
}

}  // namespace zu::dialogs
