// What the common dialogs share: the requests of the running ones, their modal run and the
// extended error.
#include <map>

#include "platform/user/commdlg_p.h"

namespace zu::user {
namespace {

// Runs a dialog template modally and keeps its request in a map by window handle while the loop
// runs, so that HostGetCommonDialog can answer for it. AcceptRequest clears the shared error code
// at the start of a call, and later failures set it for CommDlgExtendedError to read.
std::map<HWND, CommonRequest>& Requests() {
  // Allocated once and not deleted, so the map outlasts static destruction at exit.
  static auto* m = new std::map<HWND, CommonRequest>;
  return *m;
}
DWORD g_error = 0;

}  // namespace

void SetCommonDialogError(DWORD error) { g_error = error; }

bool AcceptRequest(const void* request, DWORD structSize, DWORD expected) {
  SetCommonDialogError(0);
  if (request && structSize == expected) return true;
  SetCommonDialogError(CDERR_STRUCTSIZE);
  return false;
}

kernel::DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy,
                                DWORD style) {
  kernel::DialogItemTemplate i;
  i.className = cls;
  i.id = id;
  i.text = text ? text : "";
  i.x = x;
  i.y = y;
  i.cx = cx;
  i.cy = cy;
  i.style = WS_CHILD | WS_VISIBLE | style;
  return i;
}

kernel::DialogTemplate Frame(const char* caption, int cx, int cy) {
  kernel::DialogTemplate t;
  t.caption = caption ? caption : "";
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_SYSMENU;
  t.cx = cx;
  t.cy = cy;
  return t;
}

BOOL ShowCommonDialog(const kernel::DialogTemplate& t, const CommonRequest& request, DLGPROC proc, LPARAM param) {
  const INT_PTR result = RunCommonDialog(t, request, proc, param);
  // Only -1 sets an error; a cancelled dialog also answers FALSE but leaves the code at 0, which
  // is how a caller tells the two apart.
  if (result == -1) SetCommonDialogError(CDERR_INITIALIZATION);
  return result == IDOK ? TRUE : FALSE;
}

INT_PTR RunCommonDialog(const kernel::DialogTemplate& t, const CommonRequest& request, DLGPROC proc, LPARAM param) {
  HWND dlg = CreateDialogFrom(t, request.owner, proc, param, HOST_MODAL_COMMONDIALOG);
  if (!dlg) return -1;
  // Centred on the screen, as the other common dialogs of the layer are.
  RECT wr;
  ::GetWindowRect(dlg, &wr);
  // A third of the spare height goes above the dialog: 600 high on a 1080 screen puts it at y =
  // 160.
  const int w = wr.right - wr.left, h = wr.bottom - wr.top;
  ::SetWindowPos(dlg, 0, (::GetSystemMetrics(SM_CXSCREEN) - w) / 2, (::GetSystemMetrics(SM_CYSCREEN) - h) / 3, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
  Requests()[dlg] = request;
  const INT_PTR r = RunDialog(dlg, IDCANCEL);
  Requests().erase(dlg);
  return r;
}

}  // namespace zu::user

using namespace zu::user;

DWORD CommDlgExtendedError() { return g_error; }

BOOL HostGetCommonDialog(HWND dialog, HOSTCOMMONDIALOG* request) {
  return Guarded<BOOL>("HostGetCommonDialog", FALSE, [&]() -> BOOL {
    auto it = Requests().find(dialog);
    if (it == Requests().end() || !request || !W(dialog)) return FALSE;
    const CommonRequest& r = it->second;
    request->kind = r.kind;
    request->owner = r.owner;
    request->flags = r.flags;
    // These pointers lead into the stored copy and end with the erase after the modal loop; a
    // caller that needs the text longer must copy it.
    request->filter = r.filter.c_str();
    request->defExt = r.defExt.c_str();
    request->color = r.color;
    request->printer = r.printer.c_str();
    return TRUE;
  });
}
