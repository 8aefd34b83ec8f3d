// Message boxes as modal windows with one button per answer, and WinHelp as a host hook.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/user_p.h"

namespace zu::user {
namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kButtonWidth = 75, kButtonHeight = 23;

struct Box {
  HWND hwnd;
  std::vector<int> buttons;
  int defButton;
  int closeAnswer;  // Escape and WM_CLOSE; 0 when the box has no way out but a button
};
std::vector<Box> g_boxes;

Box* BoxOf(HWND h) {
  for (auto& b : g_boxes)
    if (b.hwnd == h) return &b;
  return nullptr;
}

const char* ButtonText(int id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return "";
  }
}

void PaintLabel(HWND hwnd, bool frame) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd, &ps);
  if (!dc) return;
  RECT rc;
  ::GetClientRect(hwnd, &rc);
  HBRUSH face = CreateSolidBrush(frame ? RGB(225, 225, 225) : RGB(255, 255, 255));
  FillRect(dc, &rc, face);
  DeleteObject(face);
  if (frame) {
    HBRUSH edge = CreateSolidBrush(RGB(173, 173, 173));
    FrameRect(dc, &rc, edge);
    DeleteObject(edge);
  }
  char text[512];
  int n = ::GetWindowText(hwnd, text, sizeof text);
  std::string s(text, static_cast<size_t>(std::max(n, 0)));
  s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // One line per "\n".
  int y = frame ? 4 : 0;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find('\n', start);
    std::string line = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    TextOut(dc, frame ? 8 : 0, y, line.c_str(), static_cast<int>(line.size()));
    y += 16;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ::EndPaint(hwnd, &ps);
}

LRESULT TextProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PaintLabel(hwnd, false);
    return 0;
  }
  return ::DefWindowProc(hwnd, msg, wp, lp);
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: PaintLabel(hwnd, true); return 0;
    case WM_LBUTTONUP: {
      // A click reports to the box as a button's BN_CLICKED (code 0).
      HWND parent = ::GetParent(hwnd);
      if (parent) Send(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hwnd), 0), static_cast<LPARAM>(hwnd));
      return 0;
    }
    default: return ::DefWindowProc(hwnd, msg, wp, lp);
  }
}

LRESULT BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Box* box = BoxOf(hwnd);
  if (!box) return ::DefWindowProc(hwnd, msg, wp, lp);
  switch (msg) {
    case WM_COMMAND: {
      int id = LOWORD(wp);
      if (std::find(box->buttons.begin(), box->buttons.end(), id) != box->buttons.end()) EndModalLoop(hwnd, id);
      else if (id == IDCANCEL && box->closeAnswer) EndModalLoop(hwnd, box->closeAnswer);
      return 0;
    }
    case WM_CLOSE:
      if (box->closeAnswer) EndModalLoop(hwnd, box->closeAnswer);
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_ESCAPE && box->closeAnswer) EndModalLoop(hwnd, box->closeAnswer);
      else if (wp == VK_RETURN || wp == VK_SPACE) EndModalLoop(hwnd, box->defButton);
      return 0;
    default: return ::DefWindowProc(hwnd, msg, wp, lp);
  }
}

const char* EnsureClass(const char* preferred, const char* own, WNDPROC proc) {
  WNDCLASS probe;
  if (preferred && ::GetClassInfo(0, preferred, &probe)) return preferred;
  if (::GetClassInfo(0, own, &probe)) return own;
  WNDCLASS wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = own;
  ::RegisterClass(&wc);
  return own;
}

}  // namespace
}  // namespace zu::user

using namespace zu::user;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  try {
    if (owner && !W(owner)) return 0;
    std::vector<int> buttons;
    switch (type & MB_TYPEMASK) {
      case MB_OK: buttons = {IDOK}; break;
      case MB_OKCANCEL: buttons = {IDOK, IDCANCEL}; break;
      case MB_ABORTRETRYIGNORE: buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
      case MB_YESNOCANCEL: buttons = {IDYES, IDNO, IDCANCEL}; break;
      case MB_YESNO: buttons = {IDYES, IDNO}; break;
      case MB_RETRYCANCEL: buttons = {IDRETRY, IDCANCEL}; break;
      default: return 0;
    }
    bool hasCancel = std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end();
    int closeAnswer = hasCancel ? IDCANCEL : buttons.size() == 1 ? buttons[0] : 0;
    // Without a person, the answer that changes nothing: Cancel, the only button, else the
    // refusing one (No, Abort).
    int fallback = closeAnswer ? closeAnswer : (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDABORT;
    size_t def = ((type & MB_DEFMASK) >> 8);
    int defButton = buttons[std::min(def, buttons.size() - 1)];

    const char* boxClass = EnsureClass(nullptr, "#32770", BoxProc);
    const char* textClass = EnsureClass("Static", "ZuMessageBoxText", TextProc);
    const char* buttonClass = EnsureClass("Button", "ZuMessageBoxButton", ButtonProc);
    int width = std::max<int>(static_cast<int>(buttons.size()) * (kButtonWidth + 8) + 24, 260);
    int height = 140;
    HWND box = ::CreateWindowEx(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, boxClass, caption ? caption : "Error",
                                WS_POPUP | WS_CAPTION | WS_BORDER, 200, 200, width, height, owner, 0, 0, nullptr);
    if (!box) return 0;
    g_boxes.push_back(Box{box, buttons, defButton, closeAnswer});
    ::SetWindowLongPtr(box, GWLP_USERDATA, static_cast<LONG_PTR>(type));
    ::CreateWindowEx(0, textClass, text ? text : "", WS_CHILD | WS_VISIBLE, 16, 16, width - 32, 60, box,
                     static_cast<HMENU>(kTextId), 0, nullptr);
    int x = width - static_cast<int>(buttons.size()) * (kButtonWidth + 8) - 8;
    for (int id : buttons) {
      ::CreateWindowEx(0, buttonClass, ButtonText(id), WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, height - 40,
                       kButtonWidth, kButtonHeight, box, static_cast<HMENU>(id), 0, nullptr);
      x += kButtonWidth + 8;
    }
    HWND hadFocus = ::GetFocus();
    ::ShowWindow(box, SW_SHOW);
    ::SetFocus(box);  // keys go to the box while it is up
    INT_PTR answer = RunModalLoop(box, HOST_MODAL_MESSAGEBOX, fallback);
    g_boxes.erase(std::remove_if(g_boxes.begin(), g_boxes.end(), [&](const Box& b) { return b.hwnd == box; }),
                  g_boxes.end());
    ::DestroyWindow(box);
    if (hadFocus && W(hadFocus)) ::SetFocus(hadFocus);
    return static_cast<int>(answer);
  } catch (...) {
    Debug("MessageBox: unexpected exception\n");
    return 0;
  }
}

void HostSetHelpCallback(HOSTHELPPROC proc, void* user) {
  S().helpHook = proc;
  S().helpHookUser = user;
}

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, uintptr_t data) {
  try {
    if (hwnd && !W(hwnd)) return FALSE;
    if (!S().helpHook) return FALSE;
    return S().helpHook(hwnd, helpFile, command, data, S().helpHookUser) ? TRUE : FALSE;
  } catch (...) {
    Debug("WinHelp: unexpected exception\n");
    return FALSE;
  }
}
