// The dialog manager: dialogs from templates, modal and modeless runs, the default dialog
// procedure and the dialog keyboard.
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog_p.h"

namespace zu::user {
namespace {

constexpr const char* kDialogClass = "#32770";

// State kept for one dialog window. CreateDialogFrom adds the entry just after the window exists
// and DialogWndProc erases it at WM_NCDESTROY; between the two, the entry itself is what makes
// IsDialog true.
struct DialogInfo {
  DLGPROC proc = nullptr;
  LPARAM param = 0;
  UINT templateId = 0;
  UINT kind = HOST_MODAL_DIALOG;
  HFONT font = 0;
  SIZE base{6, 13};
  // Zero stands for no default button: DM_GETDEFID then answers 0 and Enter does nothing unless a
  // push button has the focus.
  int defId = IDOK;
  HWND savedFocus = 0;
  HWND restoreFocus = 0;  // the focus before the dialog, given back after a modal run
  // Kept here and not just in the modal loop, because EndDialog may be called from WM_INITDIALOG,
  // before RunDialog has started a loop.
  bool ended = false;
  INT_PTR result = IDCANCEL;
};
// The map is allocated once and not deleted, so it still exists for windows destroyed during
// program exit. A std::map also keeps an entry's address steady while nested dialogs add and
// remove others.
std::map<HWND, DialogInfo>& Dialogs() {
  static auto* m = new std::map<HWND, DialogInfo>;
  return *m;
}
// Null for a window that is not a dialog or is already gone. The pointer dies with the entry, so
// look it up again after a call that may destroy the dialog.
DialogInfo* Info(HWND h) {
  auto it = Dialogs().find(h);
  return it == Dialogs().end() ? nullptr : &it->second;
}

bool Usable(HWND h) { return ::IsWindowVisible(h) && ::IsWindowEnabled(h); }

// Asks with an empty message, so the answer describes the control in general and not its wish for
// one particular key.
UINT CodeOf(HWND h) {
  MSG m{};
  m.hwnd = h;
  return QueryDlgCode(h, &m);
}

bool IsPushButton(HWND h) { return (CodeOf(h) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

// The dialog a control belongs to: its nearest ancestor of the dialog class.
HWND DialogOf(HWND h) {
  // The walk starts at h itself and passes over DS_CONTROL dialogs, so a key pressed in a property
  // page is handled by the dialog around it. The depth limit ends the walk on a broken parent
  // chain.
  for (int depth = 0; h && depth < 64; ++depth, h = ::GetParent(h))
    if (IsDialog(h) && !(::GetWindowLong(h, GWL_STYLE) & DS_CONTROL)) return h;
  return 0;
}

// A child whose own controls the dialog's keyboard walks in its place: a child dialog
// (DS_CONTROL, a property page) or a window marked WS_EX_CONTROLPARENT.
bool IsControlParent(HWND c) {
  return (IsDialog(c) && (::GetWindowLong(c, GWL_STYLE) & DS_CONTROL)) ||
         (::GetWindowLong(c, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
}

// The control of dlg's navigation that holds h: h itself for a control of dlg or of one of
// its control parents, else the child of dlg that holds it.
HWND ControlOf(HWND dlg, HWND h) {
  // Climbs from the focus window to the level the navigation lists. For an edit field inside a
  // combo box the parent is the combo box, whose own parent is dlg, so the combo box is returned.
  for (int depth = 0; h && depth < 64; ++depth) {
    HWND p = ::GetParent(h);
    if (p == dlg) return h;
    if (p && IsControlParent(p) && ::IsChild(dlg, p)) return h;
    h = p;
  }
  return 0;
}

// The controls a navigation walks: those of the dialog and, for a control parent, its own
// controls in its place.
void Flatten(HWND parent, std::vector<HWND>* out, int depth = 0) {
  if (depth > 8) return;
  for (HWND c : DialogControls(parent)) {
    if (IsControlParent(c)) {
      // A control parent is not listed itself, and a hidden one adds nothing, so the keyboard
      // cannot land on a page that is not showing.
      if (::IsWindowVisible(c)) Flatten(c, out, depth + 1);
      continue;
    }
    out->push_back(c);
  }
}

// The first control of h's WS_GROUP group in dlg's navigation.
HWND GroupStart(HWND dlg, HWND h) {
  std::vector<HWND> all;
  Flatten(dlg, &all);
  auto at = std::find(all.begin(), all.end(), h);
  // A control outside the navigation has no group here and is handed back unchanged.
  if (at == all.end()) return h;
  while (at != all.begin() && !(::GetWindowLong(*at, GWL_STYLE) & WS_GROUP)) --at;
  return *at;
}

void SetDlgFocus(HWND ctl) {
  if (!ctl) return;
  ::SetFocus(ctl);
  // Controls that report DLGC_HASSETSEL, such as edit fields, get their whole text selected, so
  // typing replaces it.
  if (CodeOf(ctl) & DLGC_HASSETSEL) ::SendMessage(ctl, EM_SETSEL, 0, -1);
}

// The checked radio of the group h starts or belongs to, or h.
HWND CheckedInGroup(HWND dlg, HWND h) {
  // Makes a radio group one stop: with radios A, B and C and B checked, a Tab that arrives at A
  // ends on B. Other controls come back as they are.
  if (!(CodeOf(h) & DLGC_RADIOBUTTON)) return h;
  HWND c = h;
  // The count matters when h is hidden or disabled: GetNextDlgGroupItem then skips it, so the walk
  // may not come back to h and would not end by itself.
  for (int i = 0; i < 256; ++i) {
    if ((CodeOf(c) & DLGC_RADIOBUTTON) && Usable(c) && ::SendMessage(c, BM_GETCHECK, 0, 0) == BST_CHECKED) return c;
    c = ::GetNextDlgGroupItem(dlg, c, FALSE);
    if (!c || c == h) break;
  }
  return h;
}

// Marks the push buttons for repainting, since a new focus or default id can change which of them
// should look like the default.
void UpdateDefaultLook(HWND dlg) {
  std::vector<HWND> all;
  Flatten(dlg, &all);
  for (HWND c : all)
    if (IsPushButton(c)) ::InvalidateRect(c, nullptr, TRUE);
}

// Mnemonic: the next control (after the focus, cyclic) whose text has it; a static or group
// box hands on to the next control that takes the focus.
bool DoMnemonic(HWND dlg, char letter) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which letters above 127 can be.
  letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  std::vector<HWND> all;
  Flatten(dlg, &all);
  std::vector<size_t> hits;
  for (size_t i = 0; i < all.size(); ++i) {
    HWND c = all[i];
    if (!Usable(c)) continue;
    UINT code = CodeOf(c);
    if (code & DLGC_STATIC && (::GetWindowLong(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) continue;
    // With SS_NOPREFIX an ampersand is plain text, not a mnemonic mark. The static check belongs
    // to the test, as the low style bits mean something else in other window classes.
    if (::GetWindowLong(c, GWL_STYLE) & SS_NOPREFIX && (code & DLGC_STATIC)) continue;
    if (Mnemonic(WindowText(c)) == letter) hits.push_back(i);
  }
  if (hits.empty()) return false;
  HWND focus = ControlOf(dlg, ::GetFocus());
  // Searching starts just after the focus and wraps. With hits at 2 and 5 and the focus at 2,
  // start is 3 and 5 is picked; with the focus at 5, start is 6, no hit qualifies and hits[0], 2,
  // stands. Without a focus in the dialog, start stays 0.
  size_t start = 0;
  for (size_t k = 0; k < all.size(); ++k)
    if (all[k] == focus) start = k + 1;
  size_t pick = hits[0];
  for (size_t h : hits)
    if (h >= start) {
      pick = h;
      break;
    }
  HWND c = all[pick];
  UINT code = CodeOf(c);
  // When several controls share the letter it moves the focus and does not click, so the user can
  // step between them before choosing.
  const bool shared = hits.size() > 1;
  if (code & DLGC_STATIC || (code & DLGC_BUTTON && (::GetWindowLong(c, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)) {
    // A label hands on to a control that follows it in the navigation order, without wrapping to
    // the top. The letter counts as used even if nothing after the label can take the focus.
    for (size_t k = pick + 1; k < all.size(); ++k) {
      HWND n = all[k];
      if (!Usable(n)) continue;
      UINT nc = CodeOf(n);
      if (nc & DLGC_STATIC) continue;
      if ((nc & DLGC_BUTTON) && (::GetWindowLong(n, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX) continue;
      SetDlgFocus(CheckedInGroup(dlg, n));
      return true;
    }
    return true;
  }
  // A push button with a letter of its own is clicked without being given the focus here; check
  // boxes and radio buttons further down get the focus first and the click after.
  if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
    if (shared) SetDlgFocus(c);
    else ::SendMessage(c, BM_CLICK, 0, 0);
    return true;
  }
  SetDlgFocus(c);
  if ((code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) && !shared) ::SendMessage(c, BM_CLICK, 0, 0);
  return true;
}

// Enter prefers the push button that has the focus and falls back to the dialog's default id. A
// disabled default button blocks the command, but an id without a control still sends WM_COMMAND,
// with a null handle.
void PressDefault(HWND dlg, HWND focus) {
  HWND btn = 0;
  if (focus && IsPushButton(focus)) btn = focus;
  int id = 0;
  if (btn) {
    id = ::GetDlgCtrlID(btn);
  } else {
    // Asked by message and not read from DialogInfo, so a dialog procedure can answer DM_GETDEFID
    // itself.
    LRESULT def = ::SendMessage(dlg, DM_GETDEFID, 0, 0);
    if (HIWORD(def) != DC_HASDEFID) return;
    id = LOWORD(def);
    btn = ::GetDlgItem(dlg, id);
    if (btn && !::IsWindowEnabled(btn)) return;
  }
  ::SendMessage(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), static_cast<LPARAM>(btn));
}

// The dialog procedure sees a message first; a nonzero answer is final and zero hands the message
// to DefDlgProc. Messages sent while the window is being created come before the entry exists, so
// the procedure does not get them.
LRESULT DialogWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  DialogInfo* info = Info(hwnd);
  // The last message a window receives. The procedure must run before the entry is erased, and the
  // font can go now because the child controls that used it are already destroyed.
  if (msg == WM_NCDESTROY) {
    if (info && info->proc) info->proc(hwnd, msg, wp, lp);
    if (info && info->font) ::DeleteObject(info->font);
    Dialogs().erase(hwnd);
    return ::DefWindowProc(hwnd, msg, wp, lp);
  }
  if (info && info->proc) {
    INT_PTR r = info->proc(hwnd, msg, wp, lp);
    if (r) return static_cast<LRESULT>(r);
    // The procedure may have destroyed the dialog. Its entry is then gone, and default handling
    // must not run on a dead window.
    if (!Info(hwnd)) return 0;
  }
  return ::DefDlgProc(hwnd, msg, wp, lp);
}

// Paints the parent before its children. The handle is checked on each call because painting one
// window can run code that destroys another from the list already taken.
void UpdateTree(HWND h, int depth = 0) {
  if (!::IsWindow(h) || depth > 16) return;
  ::UpdateWindow(h);
  for (HWND c : DialogControls(h)) UpdateTree(c, depth + 1);
}

// Multiplies in 64 bits so the product cannot overflow, and adds half the divisor to round: 8
// points at 96 dpi give (768 + 36) / 72 = 11. A zero divisor gives 0.
int MulDiv(int a, int b, int c) { return c ? static_cast<int>((static_cast<long long>(a) * b + (c / 2)) / c) : 0; }
// A horizontal dialog unit is a quarter of the base width, a vertical one an eighth of the base
// height. With the 6 by 13 base, 50 by 14 units become 302 / 4 = 75 by 186 / 8 = 23 pixels.
int DluX(const SIZE& b, int v) { return MulDiv(v, b.cx, 4); }
int DluY(const SIZE& b, int v) { return MulDiv(v, b.cy, 8); }

}  // namespace

bool IsDialog(HWND h) { return Info(h) != nullptr; }

HFONT DialogFont(HWND dlg) {
  DialogInfo* i = Info(dlg);
  return i ? i->font : 0;
}

SIZE DialogBaseUnits(HWND dlg) {
  DialogInfo* i = Info(dlg);
  return i ? i->base : SIZE{6, 13};
}

// Lists direct children from the bottom of the z-order to the top. Tab, group and mnemonic walks
// all take their order from this list, so changing it changes the keyboard order of the dialogs.
std::vector<HWND> DialogControls(HWND dlg) {
  std::vector<HWND> out;
  HWND c = ::GetWindow(dlg, GW_CHILD);
  if (!c) return out;
  c = ::GetWindow(c, GW_HWNDLAST);
  for (int i = 0; c && i < 100000; ++i, c = ::GetWindow(c, GW_HWNDPREV)) out.push_back(c);
  return out;
}

// Can be called repeatedly: the dialog class is registered only if the lookup fails. It has no
// background brush, since DefDlgProc fills the background itself.
void EnsureDialogClasses() {
  WNDCLASS probe;
  if (!::GetClassInfo(0, kDialogClass, &probe)) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &DialogWndProc;
    wc.lpszClassName = kDialogClass;
    ::RegisterClass(&wc);
  }
  EnsureControlClasses();
}

// The pointer leads into the module's resource set, not to a copy, so it holds only as long as
// that set does.
const kernel::DialogTemplate* FindDialogTemplate(UINT id) {
  auto set = kernel::ModuleResources(kernel::ResourceModule());
  if (!set) return nullptr;
  auto it = set->dialogs.find(id);
  return it == set->dialogs.end() ? nullptr : &it->second;
}

// Builds the window hidden, adds its entry, creates the controls, sends WM_INITDIALOG, places the
// focus and shows the dialog last if the template asks for it. A zero return means that creation
// failed or that the dialog was destroyed on the way.
HWND CreateDialogFrom(const kernel::DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param, UINT kind) {
  EnsureDialogClasses();
  if (owner && !W(owner)) return 0;
  // Read before any window is created, because creating the dialog can move the focus that
  // RunDialog must later give back.
  const HWND focusBefore = ::GetFocus();
  const bool child = (t.style & WS_CHILD) != 0;
  if (child && !owner) return 0;
  // The font and the dialog units it gives.
  HDC screen = ::GetDC(0);
  // The negative height asks CreateFont for a character height instead of a cell height, as point
  // sizes require.
  const int height = -MulDiv(t.pointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
  HFONT font = ::CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, t.face.c_str());
  SIZE base{6, 13};
  if (font) {
    HGDIOBJ old = ::SelectObject(screen, font);
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE ext{};
    TEXTMETRIC tm{};
    if (::GetTextExtentPoint32(screen, kAlphabet, 52, &ext) && ::GetTextMetrics(screen, &tm)) {
      // Average letter width, rounded, from the 52 letters: a total of 312 pixels gives 312 / 26 =
      // 12, then (12 + 1) / 2 = 6. The lower limit of 1 keeps the units from collapsing to zero.
      base.cx = std::max<LONG>(1, (ext.cx / 26 + 1) / 2);
      base.cy = std::max<LONG>(1, tm.tmHeight);
    }
    ::SelectObject(screen, old);
  }
  ::ReleaseDC(0, screen);

  // A layout in pixels keeps its numbers; dialog units scale with the font.
  const SIZE scale = t.pixels ? SIZE{4, 8} : base;
  const int w = DluX(scale, t.cx), h = DluY(scale, t.cy);
  int x = DluX(scale, t.x), y = DluY(scale, t.y);
  RECT frame{0, 0, w, h};
  // Visibility is held back until the controls exist and WM_INITDIALOG has run, so a half-built
  // dialog does not appear.
  DWORD style = t.style & ~WS_VISIBLE;
  // The template gives the client size, so caption and border are added around it for a top-level
  // dialog. A child dialog keeps the template size as its window size.
  if (!child) {
    if ((style & WS_CAPTION) == WS_CAPTION && (style & (DS_MODALFRAME | WS_CAPTION))) frame.bottom += ::GetSystemMetrics(SM_CYCAPTION);
    if (style & (DS_MODALFRAME | WS_CAPTION))
      InflateRect(&frame, ::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
  }
  const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  if (!child) {
    // Centred dialogs and those without an owner ignore the template position. They sit a third of
    // the way down the free height: a 400 by 300 frame on a 1024 by 768 screen goes to 312, 156.
    // Otherwise the position counts from the owner's client corner.
    if (t.style & DS_CENTER || !owner) {
      x = (::GetSystemMetrics(SM_CXSCREEN) - fw) / 2;
      y = (::GetSystemMetrics(SM_CYSCREEN) - fh) / 3;
    } else {
      POINT o{0, 0};
      ::ClientToScreen(owner, &o);
      x += o.x;
      y += o.y;
    }
  }
  DWORD ex = (!child && (t.style & (DS_MODALFRAME | WS_CAPTION))) ? WS_EX_DLGMODALFRAME : 0;
  // Lets the keyboard navigation of the surrounding dialog walk into this one's controls.
  if (child) ex |= WS_EX_CONTROLPARENT;
  HWND dlg = ::CreateWindowEx(ex, kDialogClass, t.caption.c_str(), style, x, y, fw, fh, owner, 0, 0, nullptr);
  if (!dlg) {
    // Until the entry takes the font, it must be freed here; from then on WM_NCDESTROY frees it.
    if (font) ::DeleteObject(font);
    return 0;
  }
  DialogInfo& info = Dialogs()[dlg];
  info.proc = proc;
  info.param = param;
  info.templateId = t.id;
  info.kind = kind;
  info.restoreFocus = focusBefore;
  info.font = font;
  info.base = base;
  // The first default push button in the template sets the default id; without one it stays IDOK.
  for (const auto& item : t.items) {
    if (item.className == "Button" && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      info.defId = item.id;
      break;
    }
  }
  for (const auto& item : t.items) {
    // Control ids are 16 bits wide, where -1 reads as 0xFFFF.
    const int id = item.id == -1 ? 0xFFFF : item.id;
    HWND c = ::CreateWindowEx(0, item.className.c_str(), item.text.c_str(), item.style, DluX(scale, item.x),
                              DluY(scale, item.y), DluX(scale, item.cx), DluY(scale, item.cy), dlg,
                              static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
    // One failed control fails the whole dialog. Destroying the window also clears up its font and
    // entry through WM_NCDESTROY.
    if (!c) {
      ::DestroyWindow(dlg);
      return 0;
    }
    ::SendMessage(c, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    for (const auto& d : item.data) ::SendMessage(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.c_str()));
  }
  if (!W(dlg)) return 0;
  // The focus rule: a nonzero answer gives the focus to the first control that takes it.
  HWND first = ::GetNextDlgTabItem(dlg, 0, FALSE);
  LRESULT give = ::SendMessage(dlg, WM_INITDIALOG, static_cast<WPARAM>(first), param);
  // The WM_INITDIALOG handler may have destroyed the dialog. EndDialog called there leaves the
  // window in place, so RunDialog can still fetch the result.
  if (!W(dlg)) return 0;
  if (give && !child) {
    // Looked up again, since the handler may have hidden, disabled or added controls. Child
    // dialogs skip this step and leave the focus alone.
    first = ::GetNextDlgTabItem(dlg, 0, FALSE);
    if (first) SetDlgFocus(CheckedInGroup(dlg, first));
  }
  if (t.style & WS_VISIBLE) ::ShowWindow(dlg, SW_SHOW);
  return dlg;
}

// Shows the dialog, runs its message loop, destroys it and returns its result. Returns -1 if dlg
// is not a dialog; fallback is the result when EndDialog has not supplied one.
INT_PTR RunDialog(HWND dlg, INT_PTR fallback, std::function<bool(MSG*)> filter) {
  DialogInfo* info = Info(dlg);
  if (!info) return -1;
  // Copied now because the entry is gone once the dialog is destroyed.
  HWND hadFocus = info->restoreFocus;
  if (!info->ended) {
    ::ShowWindow(dlg, SW_SHOW);
    ActivateWindow(dlg);
    // A focus that could not be set while the dialog was hidden is set now: the dialog
    // decides where (its WM_SETFOCUS).
    if (!::GetFocus() || !::IsChild(dlg, ::GetFocus())) ::SendMessage(dlg, WM_SETFOCUS, 0, 0);
    // Painted before the hook looks at it, as a person would first see it.
    UpdateTree(dlg);
  }
  INT_PTR result = fallback;
  // A dialog ended before the loop starts skips it, and its stored result is used directly.
  if (info->ended) {
    result = info->result;
  } else {
    if (!filter) filter = [dlg](MSG* m) { return ::IsDialogMessage(dlg, m) != 0; };
    result = RunModalLoop(dlg, info->kind, fallback, filter);
    // If the dialog was destroyed inside the loop, no entry is left and the value from the loop
    // stands.
    if (DialogInfo* after = Info(dlg); after && after->ended) result = after->result;
  }
  if (W(dlg)) ::DestroyWindow(dlg);
  // Comes after the dialog is destroyed, and only if the earlier window still exists.
  if (hadFocus && W(hadFocus) && !::IsChild(dlg, hadFocus)) ::SetFocus(hadFocus);
  return result;
}

}  // namespace zu::user

using namespace zu::user;

// Accepts integer resource ids only; a name given as a string fails with -1, as do an unknown
// template and a failed creation.
INT_PTR DialogBoxParam(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
  return Guarded<INT_PTR>("DialogBoxParam", -1, [&]() -> INT_PTR {
    if (!IS_INTRESOURCE(templateName)) return -1;
    const auto* t = FindDialogTemplate(static_cast<UINT>(reinterpret_cast<uintptr_t>(templateName)));
    if (!t) return -1;
    HWND dlg = CreateDialogFrom(*t, owner, proc, param, HOST_MODAL_DIALOG);
    if (!dlg) return -1;
    return RunDialog(dlg);
  });
}

// Returns at once with the dialog left open. The caller's own message loop must pass messages to
// IsDialogMessage for the dialog keyboard to work.
HWND CreateDialogParam(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
  return Guarded<HWND>("CreateDialogParam", 0, [&]() -> HWND {
    if (!IS_INTRESOURCE(templateName)) return 0;
    const auto* t = FindDialogTemplate(static_cast<UINT>(reinterpret_cast<uintptr_t>(templateName)));
    if (!t) return 0;
    return CreateDialogFrom(*t, owner, proc, param, HOST_MODAL_DIALOG);
  });
}

// Records the result and asks the loop to stop. The window is destroyed later by RunDialog, so the
// handler that called this can still use it.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  DialogInfo* info = Info(dialog);
  if (!info) return FALSE;
  info->ended = true;
  info->result = result;
  EndModalLoop(dialog, result);
  return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  DialogInfo* info = Info(dialog);
  if (!info) return ::DefWindowProc(dialog, msg, wp, lp);
  switch (msg) {
    case WM_INITDIALOG: return TRUE;
    case DM_GETDEFID:
      return info->defId ? MAKELONG(info->defId, DC_HASDEFID) : 0;
    // Takes the default style from the old button and gives it to the new one. The code checks
    // leave check boxes and other controls untouched. Setting the same id again makes the button
    // plain and then default, so it ends as it began.
    case DM_SETDEFID: {
      const int old = info->defId;
      info->defId = static_cast<int>(wp);
      if (HWND o = ::GetDlgItem(dialog, old); o && (CodeOf(o) & DLGC_DEFPUSHBUTTON))
        ::SendMessage(o, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      if (HWND n = ::GetDlgItem(dialog, info->defId); n && (CodeOf(n) & DLGC_UNDEFPUSHBUTTON))
        ::SendMessage(n, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      UpdateDefaultLook(dialog);
      return TRUE;
    }
    // Closing is turned into a Cancel command and destroys nothing itself. A disabled Cancel
    // button blocks it; a dialog without one still gets the command, with a null handle.
    case WM_CLOSE: {
      HWND cancel = ::GetDlgItem(dialog, IDCANCEL);
      if (cancel && !::IsWindowEnabled(cancel)) return 0;
      ::PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), static_cast<LPARAM>(cancel));
      return 0;
    }
    // With a nonzero lp, wp is the window to focus; otherwise wp is a direction, nonzero meaning
    // backwards.
    case WM_NEXTDLGCTL: {
      HWND target = lp ? static_cast<HWND>(wp) : ::GetNextDlgTabItem(dialog, ::GetFocus(), wp != 0);
      SetDlgFocus(target);
      return 0;
    }
    // The dialog passes a focus of its own on to a control. RunDialog also sends this message
    // directly when the focus is not inside the dialog.
    case WM_SETFOCUS: {
      HWND target = info->savedFocus && ::IsChild(dialog, info->savedFocus) ? info->savedFocus
                                                                             : ::GetNextDlgTabItem(dialog, 0, FALSE);
      if (target) SetDlgFocus(CheckedInGroup(dialog, target));
      else ::SetFocus(dialog);
      return 0;
    }
    case WM_KILLFOCUS: return 0;
    case WM_GETFONT: return static_cast<LRESULT>(info->font);
    case WM_ERASEBKGND: {
      RECT rc;
      ::GetClientRect(dialog, &rc);
      FillSolid(static_cast<HDC>(wp), rc, SysColor(COLOR_BTNFACE));
      return 1;
    }
    case WM_PAINT: {
      ControlPaint p(dialog, HFONT{});
      if (p.dc) FillSolid(p.dc, p.rc, SysColor(COLOR_BTNFACE));
      return 0;
    }
    case WM_GETDLGCODE: return 0;
    default: return ::DefWindowProc(dialog, msg, wp, lp);
  }
}

// TRUE means the message has been dealt with and must not be dispatched again; FALSE leaves it to
// the caller. What the focused control says it wants decides which keys the dialog may take.
BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
  return Guarded<BOOL>("IsDialogMessage", FALSE, [&]() -> BOOL {
    if (!msg || !IsDialog(dialog)) return FALSE;
    if (msg->hwnd != dialog && !::IsChild(dialog, msg->hwnd)) return FALSE;
    HWND dlg = DialogOf(msg->hwnd);
    if (!dlg) dlg = dialog;
    const UINT code = QueryDlgCode(msg->hwnd, msg);
    // A control that wants the message keeps it, except for Alt with a letter, which still reaches
    // the mnemonics.
    if (code & DLGC_WANTMESSAGE && msg->message != WM_SYSCHAR) return FALSE;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    HWND focus = ::GetFocus();
    switch (msg->message) {
      case WM_KEYDOWN:
        switch (msg->wParam) {
          case VK_TAB: {
            if (code & DLGC_WANTTAB || ctrl) return FALSE;
            // Backwards from a radio group starts at the group's first button, so that the
            // group is one stop both ways.
            HWND from = ControlOf(dlg, focus);
            if (shift && (CodeOf(from) & DLGC_RADIOBUTTON)) from = GroupStart(dlg, from);
            HWND next = ::GetNextDlgTabItem(dlg, from, shift);
            if (next) SetDlgFocus(CheckedInGroup(dlg, next));
            UpdateDefaultLook(dlg);
            return TRUE;
          }
          case VK_LEFT:
          case VK_UP:
          case VK_RIGHT:
          case VK_DOWN: {
            if (code & DLGC_WANTARROWS) return FALSE;
            const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
            HWND from = ControlOf(dlg, focus);
            HWND next = ::GetNextDlgGroupItem(dlg, from, back);
            // GetNextDlgGroupItem returns the starting control when the group has no other usable
            // one; then nothing is focused or clicked.
            if (next && next != from) {
              SetDlgFocus(next);
              // Arrow keys in a group of automatic radio buttons move the check along with the
              // focus. Other controls get only the focus.
              if ((CodeOf(next) & DLGC_RADIOBUTTON) &&
                  (::GetWindowLong(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                ::SendMessage(next, BM_CLICK, 0, 0);
              UpdateDefaultLook(dlg);
            }
            return TRUE;
          }
          case VK_RETURN:
            PressDefault(dlg, ControlOf(dlg, focus));
            return TRUE;
          // Unlike WM_CLOSE, the command is sent and not posted, so it has been handled when this
          // returns. The dialog may be gone by then, and nothing touches it afterwards.
          case VK_ESCAPE: {
            HWND cancel = ::GetDlgItem(dlg, IDCANCEL);
            if (cancel && !::IsWindowEnabled(cancel)) return TRUE;
            ::SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), static_cast<LPARAM>(cancel));
            return TRUE;
          }
          default: return FALSE;
        }
      case WM_CHAR: {
        if (code & (DLGC_WANTCHARS)) return FALSE;
        const unsigned char c = static_cast<unsigned char>(msg->wParam);
        if (c == '\t' || c == '\r' || c == 27) return TRUE;  // the keys have done their work
        if (!std::isalnum(c)) return FALSE;
        // A letter without Alt works as a mnemonic when the control does not want characters, as
        // on a button. Without a match the message goes back to the caller.
        return DoMnemonic(dlg, static_cast<char>(c)) ? TRUE : FALSE;
      }
      case WM_SYSCHAR: {
        const unsigned char c = static_cast<unsigned char>(msg->wParam);
        if (!std::isalnum(c)) return FALSE;
        return DoMnemonic(dlg, static_cast<char>(c)) ? TRUE : FALSE;
      }
      default: return FALSE;
    }
  });
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Emptied first, so the caller gets an empty string when the control does not exist.
  buffer[0] = '\0';
  HWND c = ::GetDlgItem(dialog, id);
  if (!c) return 0;
  return static_cast<UINT>(::GetWindowText(c, buffer, size));
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  HWND c = ::GetDlgItem(dialog, id);
  return c ? ::SetWindowText(c, text ? text : "") : FALSE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND c = ::GetDlgItem(dialog, id);
  return c ? ::SendMessage(c, msg, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND c = ::GetDlgItem(dialog, id);
  if (!c) return FALSE;
  ::SendMessage(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND c = ::GetDlgItem(dialog, id);
  return c ? static_cast<UINT>(::SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

// The range includes both ends and ids without a control are skipped. If check lies outside the
// range, every button found in it is cleared.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  if (!W(dialog) || first > last) return FALSE;
  for (int id = first; id <= last; ++id)
    if (HWND c = ::GetDlgItem(dialog, id)) ::SendMessage(c, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

// Finds the next visible, enabled WS_TABSTOP control and wraps at the ends. If no control
// qualifies, a valid starting control is returned, otherwise 0.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  return Guarded<HWND>("GetNextDlgTabItem", 0, [&]() -> HWND {
    if (!W(dialog)) return 0;
    std::vector<HWND> all;
    Flatten(dialog, &all);
    const size_t n = all.size();
    if (!n) return 0;
    size_t at = n;
    for (size_t i = 0; i < n; ++i)
      if (all[i] == control) at = i;
    for (size_t step = 1; step <= n; ++step) {
      size_t i;
      // Here at equals n when the starting control is null or not in the list: the search then
      // begins at the first control, or backwards at the last. Otherwise, with five controls,
      // forward from 4 gives (4 + 1) % 5 = 0 and backwards from 0 gives (0 + 5 - 1) % 5 = 4.
      if (at == n) i = previous ? n - step : step - 1;
      else i = previous ? (at + n - step) % n : (at + step) % n;
      HWND c = all[i];
      if ((::GetWindowLong(c, GWL_STYLE) & WS_TABSTOP) && Usable(c)) return c;
    }
    return control && W(control) ? control : 0;
  });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  return Guarded<HWND>("GetNextDlgGroupItem", 0, [&]() -> HWND {
    if (!W(dialog)) return 0;
    std::vector<HWND> all;
    Flatten(dialog, &all);
    size_t at = all.size();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == control) at = i;
    if (at == all.size()) return 0;
    // A group runs from a control with WS_GROUP up to the one before the next WS_GROUP, or to the
    // ends of the list.
    size_t lo = at, hi = at;
    while (lo > 0 && !(::GetWindowLong(all[lo], GWL_STYLE) & WS_GROUP)) --lo;
    while (hi + 1 < all.size() && !(::GetWindowLong(all[hi + 1], GWL_STYLE) & WS_GROUP)) ++hi;
    const size_t n = hi - lo + 1;
    for (size_t step = 1; step < n; ++step) {
      // Wraps inside the group. For indexes 3 to 5, forward from 5 gives 3 + (2 + 1) % 3 = 3, and
      // backwards from 3 gives 3 + (0 + 3 - 1) % 3 = 5. Adding n keeps the unsigned subtraction
      // from going below zero.
      size_t i = lo + (previous ? (at - lo + n - step) % n : (at - lo + step) % n);
      HWND c = all[i];
      if (Usable(c) && !(CodeOf(c) & DLGC_STATIC)) return c;
    }
    return control;
  });
}

// Converts dialog units to pixels in place, with the font's base even for a dialog whose template
// was laid out in pixels.
BOOL MapDialogRect(HWND dialog, LPRECT rc) {
  if (!rc || !IsDialog(dialog)) return FALSE;
  SIZE b = DialogBaseUnits(dialog);
  rc->left = DluX(b, rc->left);
  rc->right = DluX(b, rc->right);
  rc->top = DluY(b, rc->top);
  rc->bottom = DluY(b, rc->bottom);
  return TRUE;
}

UINT HostGetDialogTemplate(HWND hwnd) {
  DialogInfo* i = Info(hwnd);
  return i ? i->templateId : 0;
}
