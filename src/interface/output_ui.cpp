// The wrappers of the chart's user interface: the customization sheet and its colour and
// font entries, the maximize window, the popup menu, the hot-spot test and the data cursor.
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <cstdint>

#include "chartbase/RBaseEnt.h"
#include "interface/chartapp.h"
#include "interface/registry.h"

namespace {

using zu::registry::WithObject;

// Applies the viewing style in effect again after the sheet closed.
void ApplyViewingStyle(RBaseEnt& o) {
  if (o.m_hWnd && IsWindow(o.m_hWnd))
    SendMessage(o.m_hWnd, WM_COMMAND, static_cast<WPARAM>(ZUMC_VIEWCOLOR + o.m_nViewingStyleInUse), 0);
}

}  // namespace

ZU_API int32_t ZUlaunchcustomize(int32_t hObject) {
  return WithObject(hObject, -1, [](RBaseEnt& o) { return static_cast<int32_t>(o.LaunchCustomize()); });
}

ZU_API int32_t ZUlaunchmaximize(int32_t hObject) {
  return WithObject(hObject, 0, [](RBaseEnt& o) { return static_cast<int32_t>(o.LaunchMaximize()); });
}

ZU_API int32_t ZUlaunchcolordialog(int32_t hObject) {
  return WithObject(hObject, -1, [](RBaseEnt& o) {
    const int result = o.LaunchColorDialog();
    if (result == 1) ApplyViewingStyle(o);
    return static_cast<int32_t>(result);
  });
}

ZU_API int32_t ZUlaunchfontdialog(int32_t hObject) {
  return WithObject(hObject, -1, [](RBaseEnt& o) {
    const int result = o.LaunchFontDialog();
    if (result != 0) ApplyViewingStyle(o);
    return static_cast<int32_t>(result);
  });
}

ZU_API int32_t ZUlaunchpopupmenu(int32_t hObject, const POINT* lpPoint) {
  return WithObject(hObject, 0, [&](RBaseEnt& o) -> int32_t {
    if (!lpPoint) return 0;
    return static_cast<int32_t>(o.ShowPopupMenu(lpPoint->x, lpPoint->y));
  });
}

ZU_API int32_t ZUgethotspot(int32_t hObject, int32_t nX, int32_t nY) {
  return WithObject(hObject, 0, [&](RBaseEnt& o) -> int32_t {
    o.ClearLastHotSpotKind();
    o.HitTestHotSpot(nX, nY);
    return 1;
  });
}

ZU_API int32_t ZUdrawcursor(int32_t hObject, HDC hDC, int32_t nMode) {
  return WithObject(hObject, 0, [&](RBaseEnt& o) -> int32_t {
    o.DrawCursor(hDC, nMode);
    return 1;
  });
}
