// The colour chooser: a grid of basic colours, the Red/Green/Blue edits and a sample of the
// colour they make.
#include <cctype>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/commdlg_p.h"

namespace zu::user {
namespace {

// Builds the chooser's template in memory and runs it as a modal common dialog. One ColorDialog on
// ChooseColor's stack reaches Proc as the WM_INITDIALOG parameter and stays in the window's user
// data; its current colour drives the frame in the grid, the edits and the sample. A click on a
// box writes the edits, and typing in the edits writes the colour back, so a flag keeps the one
// from setting off the other. The caller's structure changes at OK, once the three edits have been
// read again.
constexpr int kFirstBox = 720;
constexpr int kBoxes = 48;
constexpr int kRed = 706, kGreen = 707, kBlue = 708;
constexpr int kSample = 709;

// Six rows of eight, as 0xRRGGBB.
constexpr DWORD kBasic[kBoxes] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x404040, 0xFFFFFF,
};

// COLORREF keeps red in its low byte, the reverse of the table, so the bytes are swapped: 0xFF8040
// becomes RGB(255, 128, 64), which is 0x004080FF.
COLORREF Basic(int i) {
  const DWORD v = kBasic[i];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

struct ColorDialog {
  CHOOSECOLORA* cc;
  // The last valid colour; it lags behind the edits while one of them is empty or out of range.
  COLORREF current;
  bool filling = false;  // the edits are being written by the dialog itself
};

// A component edit's value: one to three digits, 0..255; -1 otherwise.
int Component(HWND edit) {
  std::string s = WindowText(edit);
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  // Three digits at most keep v at 999 or below, so the sum below cannot overflow; "007" passes as
  // 7.
  if (s.empty() || s.size() > 3) return -1;
  int v = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    v = v * 10 + (c - '0');
  }
  return v <= 255 ? v : -1;
}

void ShowComponents(HWND dlg, ColorDialog& d) {
  // Setting an edit's text sends EN_CHANGE at once. Going from black to 0xFF8000 without the flag,
  // the handler would read 255, 0, 0 after the first write and store that as current, and green
  // would then be written as 0.
  d.filling = true;
  ::SetDlgItemText(dlg, kRed, std::to_string(GetRValue(d.current)).c_str());
  ::SetDlgItemText(dlg, kGreen, std::to_string(GetGValue(d.current)).c_str());
  ::SetDlgItemText(dlg, kBlue, std::to_string(GetBValue(d.current)).c_str());
  d.filling = false;
}

void Repaint(HWND dlg) {
  // The box that was framed before is not remembered, so the whole grid is repainted to move the
  // frame.
  for (int i = 0; i < kBoxes; ++i) ::InvalidateRect(::GetDlgItem(dlg, kFirstBox + i), nullptr, TRUE);
  ::InvalidateRect(::GetDlgItem(dlg, kSample), nullptr, TRUE);
}

void DrawBox(const DRAWITEMSTRUCT& di, COLORREF color, bool chosen) {
  RECT rc = di.rcItem;
  if (chosen) FrameSolid(di.hDC, rc, SysColor(COLOR_WINDOWTEXT));
  InflateRect(&rc, -1, -1);
  if (chosen) FrameSolid(di.hDC, rc, SysColor(COLOR_WINDOW));
  InflateRect(&rc, -1, -1);
  FillSolid(di.hDC, rc, color);
  FrameSolid(di.hDC, rc, SysColor(COLOR_BTNSHADOW));
  if (di.itemState & ODS_FOCUS) FocusRect(di.hDC, di.rcItem);
}

INT_PTR Proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    ColorDialog& d = *reinterpret_cast<ColorDialog*>(lp);
    ::SetWindowLongPtr(dlg, GWLP_USERDATA, lp);
    for (int id : {kRed, kGreen, kBlue}) ::SendDlgItemMessage(dlg, id, EM_LIMITTEXT, 3, 0);
    ShowComponents(dlg, d);
    // The focus starts on the basic colour that is the first colour, else on the grid's first.
    int focus = kFirstBox;
    for (int i = 0; i < kBoxes; ++i)
      if (Basic(i) == d.current) {
        focus = kFirstBox + i;
        break;
      }
    ::SetFocus(::GetDlgItem(dlg, focus));
    // FALSE keeps the focus set above; TRUE would let the dialog manager choose its own.
    return FALSE;
  }
  auto* d = reinterpret_cast<ColorDialog*>(::GetWindowLongPtr(dlg, GWLP_USERDATA));
  // Messages that come before WM_INITDIALOG find no state yet.
  if (!d) return FALSE;
  switch (msg) {
    case WM_DRAWITEM: {
      const auto& di = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      if (di.CtlID == kSample) {
        FillSolid(di.hDC, di.rcItem, d->current);
        FrameSolid(di.hDC, di.rcItem, SysColor(COLOR_WINDOWFRAME));
      } else if (di.CtlID >= kFirstBox && di.CtlID < kFirstBox + kBoxes) {
        const COLORREF c = Basic(static_cast<int>(di.CtlID) - kFirstBox);
        DrawBox(di, c, c == d->current);
      }
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wp), code = HIWORD(wp);
      if (id >= kFirstBox && id < kFirstBox + kBoxes) {
        if (code == BN_CLICKED || code == BN_DOUBLECLICKED) {
          d->current = Basic(id - kFirstBox);
          ShowComponents(dlg, *d);
          Repaint(dlg);
        }
        return TRUE;
      }
      if ((id == kRed || id == kGreen || id == kBlue) && code == EN_CHANGE) {
        if (d->filling) return TRUE;
        const int r = Component(::GetDlgItem(dlg, kRed)), g = Component(::GetDlgItem(dlg, kGreen)),
                  b = Component(::GetDlgItem(dlg, kBlue));
        // The sample follows while the three make a colour; OK checks them.
        if (r >= 0 && g >= 0 && b >= 0) {
          d->current = RGB(r, g, b);
          Repaint(dlg);
        }
        return TRUE;
      }
      // OK reads the edits again instead of using current, which may hold an older colour. The
      // first bad edit gets the focus with its text selected, and the dialog stays open.
      if (id == IDOK) {
        int v[3];
        const int ids[3] = {kRed, kGreen, kBlue};
        for (int i = 0; i < 3; ++i) {
          HWND edit = ::GetDlgItem(dlg, ids[i]);
          v[i] = Component(edit);
          if (v[i] < 0) {
            ::MessageBox(dlg, "Enter a whole number from 0 to 255.", "Color", MB_OK | MB_ICONEXCLAMATION);
            ::SetFocus(edit);
            ::SendMessage(edit, EM_SETSEL, 0, -1);
            return TRUE;
          }
        }
        d->cc->rgbResult = RGB(v[0], v[1], v[2]);
        ::EndDialog(dlg, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        ::EndDialog(dlg, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    }
    default: return FALSE;
  }
}

}  // namespace
}  // namespace zu::user

using namespace zu::user;

BOOL ChooseColor(LPCHOOSECOLOR cc) {
  return CommonDialogCall("ChooseColor", cc, [&]() -> BOOL {
    if (cc->hwndOwner && !W(cc->hwndOwner)) {
      SetCommonDialogError(CDERR_INITIALIZATION);
      return FALSE;
    }
    // The mask drops the caller's high byte, which would otherwise make the comparison with a
    // basic colour fail.
    ColorDialog d{cc, (cc->Flags & CC_RGBINIT) ? (cc->rgbResult & 0xFFFFFF) : RGB(0, 0, 0)};
    zu::kernel::DialogTemplate t = Frame("Color", 184, 124);
    t.items.push_back(Item("Static", -1, "&Basic colors:", 6, 4, 100, 9, 0));
    for (int i = 0; i < kBoxes; ++i) {
      // Boxes of 12 by 10 on a pitch of 13 by 11 leave a gap of one unit: i = 10 is row 1, column
      // 2, at (32, 25).
      const int row = i / 8, col = i % 8;
      // The group and tab stop on the first box make the grid one stop for Tab, with the arrow
      // keys moving inside it; the sample's WS_GROUP ends that group.
      t.items.push_back(Item("Button", kFirstBox + i, "", 6 + col * 13, 14 + row * 11, 12, 10,
                             BS_OWNERDRAW | (i == 0 ? WS_GROUP | WS_TABSTOP : 0)));
    }
    t.items.push_back(Item("Button", kSample, "", 118, 14, 60, 28, BS_OWNERDRAW | WS_DISABLED | WS_GROUP));
    t.items.push_back(Item("Static", -1, "&Red:", 118, 50, 28, 9, 0));
    t.items.push_back(Item("Edit", kRed, "", 148, 48, 30, 12, WS_TABSTOP | WS_GROUP));
    t.items.push_back(Item("Static", -1, "&Green:", 118, 66, 28, 9, 0));
    t.items.push_back(Item("Edit", kGreen, "", 148, 64, 30, 12, WS_TABSTOP | WS_GROUP));
    // The mnemonic is U because "&Basic colors:" already uses B.
    t.items.push_back(Item("Static", -1, "Bl&ue:", 118, 82, 28, 9, 0));
    t.items.push_back(Item("Edit", kBlue, "", 148, 80, 30, 12, WS_TABSTOP | WS_GROUP));
    t.items.push_back(Item("Button", IDOK, "OK", 6, 104, 50, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON));
    t.items.push_back(Item("Button", IDCANCEL, "Cancel", 62, 104, 50, 14, WS_TABSTOP));

    CommonRequest r;
    r.kind = HOST_COMMONDIALOG_COLOR;
    r.owner = cc->hwndOwner;
    r.flags = cc->Flags;
    // The request holds the starting colour and does not follow later choices.
    r.color = d.current;
    return ShowCommonDialog(t, r, &Proc, reinterpret_cast<LPARAM>(&d));
  });
}
