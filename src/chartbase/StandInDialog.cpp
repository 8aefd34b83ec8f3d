// Modeless dialog windows of the chart: a pop-up with the caption and its controls.
#include "chartbase/StandInDialog.h"

#include <map>
#include <utility>


namespace zu::chartbase {
namespace {

constexpr char kDialogClass[] = "ZuStandInDialog";
constexpr char kControlClass[] = "ZuStandInControl";

// Maps a dialog's window to its object from CreateWindowOnce until DestroyWindowOnce; a map is
// needed because GWLP_USERDATA is taken by the template id.
std::map<HWND, StandInDialog*>& Dialogs() {
  static std::map<HWND, StandInDialog*> dialogs;
  return dialogs;
}

void PaintText(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  RECT rc;
  GetClientRect(hwnd, &rc);
  // CreateStandInControl stores 1 here for a button and 0 for plain text, which gets no edge and
  // starts at the top left.
  const bool button = GetWindowLongPtr(hwnd, GWLP_USERDATA) != 0;
  HBRUSH face = CreateSolidBrush(button ? RGB(225, 225, 225) : RGB(240, 240, 240));
  FillRect(dc, &rc, face);
  DeleteObject(face);
  if (button) {
    HBRUSH edge = CreateSolidBrush(RGB(120, 120, 120));
    FrameRect(dc, &rc, edge);
    DeleteObject(edge);
  }
  char text[256];
  // The buffer holds 255 characters and the terminator, so a longer text is cut.
  const int n = GetWindowText(hwnd, text, sizeof text);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawText(dc, text, n, &rc, button ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE) : DT_LEFT);
  EndPaint(hwnd, &ps);
}

LRESULT ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: PaintText(hwnd); return 0;
    case WM_LBUTTONUP:
      if (GetWindowLongPtr(hwnd, GWLP_USERDATA)) {
        // The notification code in the high word is 0, BN_CLICKED, so a button with id 5 sends
        // wParam 5.
        if (HWND parent = GetParent(hwnd))
          SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), 0),
                      static_cast<LPARAM>(hwnd));
      }
      return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

// Registers the class on first use; later calls find it through GetClassInfo and return.
void EnsureClass(const char* name, WNDPROC proc) {
  WNDCLASS probe;
  if (GetClassInfo(0, name, &probe)) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

}  // namespace

StandInDialog::StandInDialog(UINT templateId, std::string caption, HWND owner)
    : templateId_(templateId), caption_(std::move(caption)), owner_(owner) {}

StandInDialog::~StandInDialog() { DestroyWindowOnce(); }

StandInDialog* StandInDialog::FromHandle(HWND hwnd) {
  auto it = Dialogs().find(hwnd);
  return it == Dialogs().end() ? nullptr : it->second;
}

bool StandInDialog::CreateWindowOnce(DWORD style) {
  if (hwnd_) return true;
  EnsureClass(kDialogClass, Proc);
  // An owner destroyed in the meantime is replaced by none.
  HWND owner = owner_ && IsWindow(owner_) ? owner_ : 0;
  hwnd_ = CreateWindowEx(WS_EX_DLGMODALFRAME, kDialogClass, caption_.c_str(), style, 100, 100, 320,
                         160, owner, 0, 0, nullptr);
  if (!hwnd_) return false;
  // Proc finds the object only from here on: messages sent during CreateWindowEx, such as
  // WM_CREATE, go to DefWindowProc and never reach OnMessage.
  Dialogs()[hwnd_] = this;
  SetWindowLongPtr(hwnd_, GWLP_USERDATA, static_cast<LONG_PTR>(templateId_));
  return true;
}

// Clears hwnd_ and the map entry before DestroyWindow, so messages sent during destruction bypass
// OnMessage; when the destructor calls this, the derived part is already gone. A second call does
// nothing.
void StandInDialog::DestroyWindowOnce() {
  if (!hwnd_) return;
  HWND h = hwnd_;
  hwnd_ = 0;
  Dialogs().erase(h);
  if (IsWindow(h)) DestroyWindow(h);
}

LRESULT StandInDialog::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  StandInDialog* d = FromHandle(hwnd);
  if (!d) return DefWindowProc(hwnd, msg, wp, lp);
  LRESULT r = 0;
  if (d->OnMessage(msg, wp, lp, &r)) return r;
  return DefWindowProc(hwnd, msg, wp, lp);
}

HWND CreateStandInControl(HWND parent, int id, const char* text, bool button, int x, int y, int cx,
                          int cy) {
  EnsureClass(kControlClass, ControlProc);
  // For a child window the menu argument carries the control id, which GetDlgCtrlID returns on a
  // click.
  HWND h = CreateWindowEx(0, kControlClass, text, WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent,
                          static_cast<HMENU>(id), 0, nullptr);
  if (h) SetWindowLongPtr(h, GWLP_USERDATA, button ? 1 : 0);
  return h;
}

}  // namespace zu::chartbase
