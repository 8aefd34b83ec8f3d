// Message boxes as modal windows with one button per answer, and WinHelp as a host hook.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog_p.h"

namespace zu::user {
namespace {

// MessageBox turns its type word into a list of answers, a default and a size, builds a dialog
// template from them and runs it modally. BoxProc gets these choices through the init message's
// LPARAM, keeps a copy per window, places the controls and ends the dialog with the id that
// becomes MessageBox's result. WinHelp shares none of this: it forwards its arguments to the
// callback that HostSetHelpCallback stored.
constexpr int kTextId = 0xFFFF;
constexpr int kButtonWidth = 75, kButtonHeight = 23;

struct Box {
  std::vector<int> buttons;
  int defButton;
  int closeAnswer;  // Escape and WM_CLOSE; 0 when the box has no way out but a button
  UINT type;
  // Client area in pixels; BoxProc adds the frame around it.
  int width, height;
};
// Entries live from WM_INITDIALOG to WM_NCDESTROY. The map is allocated once and not destroyed at
// exit.
std::map<HWND, Box>& Boxes() {
  static auto* m = new std::map<HWND, Box>;
  return *m;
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

// The box is a dialog of the dialog manager: its buttons are "Button" controls, its text a
// static with id 0xFFFF; the box places them in pixels once they exist.
INT_PTR BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    // The pointer leads to a local of MessageBox, so the box is copied for later messages.
    const Box& b = *reinterpret_cast<const Box*>(lp);
    Boxes()[hwnd] = b;
    ::SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(b.type));
    RECT wr;
    ::GetWindowRect(hwnd, &wr);
    RECT cr;
    ::GetClientRect(hwnd, &cr);
    // The client rectangle starts at 0,0, so these differences are the frame's size. The free
    // height is split one third above, two thirds below.
    const int extraW = (wr.right - wr.left) - cr.right, extraH = (wr.bottom - wr.top) - cr.bottom;
    ::MoveWindow(hwnd, (GetSystemMetrics(SM_CXSCREEN) - b.width - extraW) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - b.height - extraH) / 3, b.width + extraW, b.height + extraH, FALSE);
    const int icon = (b.type & MB_ICONMASK) ? 40 : 0;
    if (HWND t = ::GetDlgItem(hwnd, kTextId)) ::MoveWindow(t, 16 + icon, 16, b.width - 32 - icon, b.height - 64, FALSE);
    if (icon) {
      const char* which = (b.type & MB_ICONMASK) == MB_ICONQUESTION ? "#32514" : (b.type & MB_ICONMASK) == MB_ICONHAND ? "#32513" : (b.type & MB_ICONMASK) == MB_ICONASTERISK ? "#32516" : "#32515";
      if (HWND ic = ::GetDlgItem(hwnd, 0xFFFE)) {
        ::SetWindowText(ic, which);
        ::MoveWindow(ic, 12, 12, 32, 32, FALSE);
      }
    }
    // Right-aligns the row: two buttons in a width of 260 start at 94 and 177, and the last ends 8
    // pixels from the edge.
    int x = b.width - static_cast<int>(b.buttons.size()) * (kButtonWidth + 8);
    for (int id : b.buttons) {
      if (HWND c = ::GetDlgItem(hwnd, id)) ::MoveWindow(c, x, b.height - 36, kButtonWidth, kButtonHeight, FALSE);
      x += kButtonWidth + 8;
    }
    ::SendMessage(hwnd, DM_SETDEFID, static_cast<WPARAM>(b.defButton), 0);
    if (HWND def = ::GetDlgItem(hwnd, b.defButton)) ::SetFocus(def);
    return FALSE;  // the focus is set
  }
  auto it = Boxes().find(hwnd);
  if (it == Boxes().end()) return FALSE;
  Box& box = it->second;
  switch (msg) {
    case WM_COMMAND: {
      int id = LOWORD(wp);
      // A listed button answers with its own id. IDCANCEL without a Cancel button gives
      // closeAnswer: IDOK in an MB_OK box, while a Yes/No box ignores it.
      if (std::find(box.buttons.begin(), box.buttons.end(), id) != box.buttons.end()) ::EndDialog(hwnd, id);
      else if (id == IDCANCEL && box.closeAnswer) ::EndDialog(hwnd, box.closeAnswer);
      return TRUE;
    }
    case WM_KEYDOWN:
      // Keys sent to the box itself, as from a hook.
      if (wp == VK_ESCAPE && box.closeAnswer) ::EndDialog(hwnd, box.closeAnswer);
      else if (wp == VK_RETURN || wp == VK_SPACE) ::EndDialog(hwnd, box.defButton);
      return TRUE;
    // This invalidates the reference held in box, so nothing may use it afterwards.
    case WM_NCDESTROY: Boxes().erase(hwnd); return FALSE;
    default: return FALSE;
  }
}

}  // namespace
}  // namespace zu::user

using namespace zu::user;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  try {
    if (owner && !W(owner)) return 0;
    std::vector<int> buttons;
    // The order in each list is both the order on screen and what the default-button bits count
    // through.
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
    // MB_DEFBUTTON2 is 0x100, which shifts to index 1. An index past the end takes the last
    // button.
    size_t def = ((type & MB_DEFMASK) >> 8);
    int defButton = buttons[std::min(def, buttons.size() - 1)];

    // The text's lines decide the box's size.
    std::string body = text ? text : "";
    int lines = 1, longest = 0, run = 0;
    for (char c : body) {
      if (c == '\n') {
        ++lines;
        run = 0;
      } else {
        longest = std::max(longest, ++run);
      }
    }
    const int icon = (type & MB_ICONMASK) ? 40 : 0;
    Box box{buttons, defButton, closeAnswer, type, 0, 0};
    // Text is estimated at 6 pixels a character: a 50-character line without an icon wants 348,
    // which beats the 273 that three buttons need.
    box.width = std::max<int>({static_cast<int>(buttons.size()) * (kButtonWidth + 8) + 24, 260,
                               std::min(longest * 6 + 48 + icon, 600)});
    // One line would give 94, so 120 applies; from 30 lines on the height stays at 500.
    box.height = std::max(64 + std::min(lines, 30) * 14 + 16, 120);
    zu::kernel::DialogTemplate t;
    t.caption = caption ? caption : "Error";
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_SYSMENU;
    // A placeholder size, replaced when BoxProc handles WM_INITDIALOG.
    t.cx = 10;
    t.cy = 10;
    zu::kernel::DialogItemTemplate label;
    label.className = "Static";
    label.id = kTextId;
    label.text = body;
    // SS_NOPREFIX shows an ampersand in the message as it is; in button labels it marks the access
    // key.
    label.style = WS_CHILD | WS_VISIBLE | SS_NOPREFIX;
    t.items.push_back(label);
    if (icon) {
      zu::kernel::DialogItemTemplate ic;
      ic.className = "Static";
      // Must match the id BoxProc looks up, since the icon's name is set there.
      ic.id = 0xFFFE;
      ic.style = WS_CHILD | WS_VISIBLE | SS_ICON;
      t.items.push_back(ic);
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
      zu::kernel::DialogItemTemplate b;
      b.className = "Button";
      b.id = buttons[i];
      b.text = ButtonText(buttons[i]);
      b.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (buttons[i] == defButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                (i == 0 ? WS_GROUP : 0);
      t.items.push_back(b);
    }
    HWND dlg = CreateDialogFrom(t, owner, &BoxProc, reinterpret_cast<LPARAM>(&box), HOST_MODAL_MESSAGEBOX);
    if (!dlg) return 0;
    ::SetWindowLong(dlg, GWL_EXSTYLE, ::GetWindowLong(dlg, GWL_EXSTYLE) | WS_EX_TOPMOST);
    return static_cast<int>(RunDialog(dlg, fallback));
  } catch (...) {
    Debug("MessageBox: unexpected exception\n");
    return 0;
  }
}

// A null proc makes WinHelp return FALSE again; user is handed back as the callback's last
// argument.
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
