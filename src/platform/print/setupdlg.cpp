// The printer setup dialog: orientation, paper size and paper source, each offered as the
// printer's capabilities list them.
#include "platform/print/setupdlg.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/user/commondlg.h"

namespace zu::print {
namespace {

// Runs a dialog in which a person picks orientation, paper size and paper source for one printer.
// RunSetupDialog asks DeviceCapabilities for the lists, gathers them in a Setup on its own stack
// and passes its address to Proc. Proc fills the controls on WM_INITDIALOG and reads them back on
// OK. The dialog edits a working copy, which reaches the caller's choice only when the result is
// IDOK.
constexpr int kPortrait = 1056, kLandscape = 1057;
constexpr int kPapers = 1137, kSources = 1138;

struct Named {
  short id;
  std::string name;
};

// A numbered capability with its names (papers or bins): the driver's two counts may differ,
// so the smaller one is used, and each name is read within its fixed width even when the
// driver left it unterminated.
std::vector<Named> Capability(const std::string& printer, const std::string& port, WORD numbers, WORD names,
                              size_t width) {
  std::vector<Named> out;
  // With no output buffer DeviceCapabilities only counts; the second pair of calls fills buffers
  // sized from these counts.
  const int count = ::DeviceCapabilities(printer.c_str(), port.c_str(), numbers, nullptr, nullptr);
  const int nameCount = ::DeviceCapabilities(printer.c_str(), port.c_str(), names, nullptr, nullptr);
  // An empty result makes FillList disable the combo box. The cap bounds the allocation: 4096
  // names of 64 bytes are 256 KB.
  if (count <= 0 || nameCount <= 0 || count > 4096 || nameCount > 4096) return out;
  std::vector<WORD> ids(static_cast<size_t>(count));
  std::vector<char> text(static_cast<size_t>(nameCount) * width, '\0');
  if (::DeviceCapabilities(printer.c_str(), port.c_str(), numbers, reinterpret_cast<LPSTR>(ids.data()), nullptr) <= 0 ||
      ::DeviceCapabilities(printer.c_str(), port.c_str(), names, text.data(), nullptr) <= 0)
    return out;
  const int n = std::min(count, nameCount);
  for (int i = 0; i < n; ++i) {
    // Names sit at a fixed stride: with a width of 64, the third one starts at byte 128, whatever
    // the lengths before it.
    const char* at = text.data() + static_cast<size_t>(i) * width;
    out.push_back({static_cast<short>(ids[static_cast<size_t>(i)]), std::string(at, strnlen(at, width))});
  }
  return out;
}

struct Setup {
  // Points at RunSetupDialog's working copy, not at the caller's struct.
  SetupChoice* choice;
  std::vector<Named> papers, sources;
  // Whether the printer can turn the page at all, not whether landscape is chosen.
  bool landscape;
};

void FillList(HWND list, const std::vector<Named>& items, short current) {
  for (size_t i = 0; i < items.size(); ++i) {
    const LRESULT at = ::SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[i].name.c_str()));
    // The id travels with the entry as item data, so Chosen can read it back without the vector.
    if (at >= 0) ::SendMessage(list, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(items[i].id));
    // If no id equals current, as with paper 0 for a custom size, nothing is selected and Chosen
    // later falls back to its keep value.
    if (items[i].id == current) ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
  }
  if (items.empty()) ::EnableWindow(list, FALSE);
}

short Chosen(HWND list, short keep) {
  const LRESULT sel = ::SendMessage(list, CB_GETCURSEL, 0, 0);
  // A negative index means no selection. Returning keep lets OK preserve a paper or source that
  // the list doesn't offer.
  if (sel < 0) return keep;
  return static_cast<short>(::SendMessage(list, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
}

INT_PTR Proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    // lp carries the Setup only in this message, so the pointer is stored in the window for the
    // later WM_COMMAND.
    Setup& s = *reinterpret_cast<Setup*>(lp);
    ::SetWindowLongPtr(dlg, GWLP_USERDATA, lp);
    const bool landscape = s.landscape && s.choice->orientation == DMORIENT_LANDSCAPE;
    ::CheckRadioButton(dlg, kPortrait, kLandscape, landscape ? kLandscape : kPortrait);
    if (!s.landscape) ::EnableWindow(::GetDlgItem(dlg, kLandscape), FALSE);
    FillList(::GetDlgItem(dlg, kPapers), s.papers, s.choice->paper);
    FillList(::GetDlgItem(dlg, kSources), s.sources, s.choice->source);
    return TRUE;
  }
  auto* s = reinterpret_cast<Setup*>(::GetWindowLongPtr(dlg, GWLP_USERDATA));
  // Messages that arrive before WM_INITDIALOG find no stored pointer and are left unhandled.
  if (!s || msg != WM_COMMAND) return FALSE;
  switch (LOWORD(wp)) {
    case IDOK: {
      SetupChoice& c = *s->choice;
      c.orientation = s->landscape && ::IsDlgButtonChecked(dlg, kLandscape) == BST_CHECKED ? DMORIENT_LANDSCAPE
                                                                                          : DMORIENT_PORTRAIT;
      c.paper = Chosen(::GetDlgItem(dlg, kPapers), c.paper);
      c.source = Chosen(::GetDlgItem(dlg, kSources), c.source);
      ::EndDialog(dlg, IDOK);
      return TRUE;
    }
    case IDCANCEL: ::EndDialog(dlg, IDCANCEL); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

int RunSetupDialog(HWND owner, const std::string& printer, const std::string& port, DWORD mode,
                   SetupChoice* choice) {
  if (!choice) return -1;
  SetupChoice working = *choice;
  // Both working and s must outlive the dialog, since Proc reaches them by pointer. 64 and 24 are
  // the fixed field widths of paper and bin names.
  Setup s{&working, Capability(printer, port, DC_PAPERS, DC_PAPERNAMES, 64),
          Capability(printer, port, DC_BINS, DC_BINNAMES, 24),
          ::DeviceCapabilities(printer.c_str(), port.c_str(), DC_ORIENTATION, nullptr, nullptr) > 0};

  namespace u = zu::user;
  const std::string caption = printer + " Setup";
  zu::kernel::DialogTemplate t = u::Frame(caption.c_str(), 236, 76);
  t.items.push_back(u::Item("Button", -1, "Orientation", 6, 4, 70, 44, BS_GROUPBOX));
  t.items.push_back(u::Item("Button", kPortrait, "P&ortrait", 12, 16, 60, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP));
  // Without WS_GROUP this button stays in Portrait's group, so checking one clears the other.
  t.items.push_back(u::Item("Button", kLandscape, "&Landscape", 12, 30, 60, 10, BS_AUTORADIOBUTTON));
  t.items.push_back(u::Item("Button", -1, "Paper", 82, 4, 148, 44, BS_GROUPBOX));
  t.items.push_back(u::Item("Static", -1, "Si&ze:", 88, 16, 30, 9, 0));
  t.items.push_back(u::Item("ComboBox", kPapers, "", 120, 14, 104, 80, CBS_DROPDOWNLIST | WS_GROUP | WS_TABSTOP));
  t.items.push_back(u::Item("Static", -1, "&Source:", 88, 31, 30, 9, 0));
  t.items.push_back(u::Item("ComboBox", kSources, "", 120, 29, 104, 80, CBS_DROPDOWNLIST | WS_GROUP | WS_TABSTOP));
  t.items.push_back(u::Item("Button", IDOK, "OK", 6, 56, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP));
  t.items.push_back(u::Item("Button", IDCANCEL, "Cancel", 62, 56, 50, 14, WS_TABSTOP));

  u::CommonRequest r;
  r.kind = HOST_COMMONDIALOG_PRINTSETUP;
  r.owner = owner;
  r.flags = mode;
  r.printer = printer;
  const INT_PTR result = u::RunCommonDialog(t, r, &Proc, reinterpret_cast<LPARAM>(&s));
  if (result == IDOK) *choice = working;
  // Results other than IDOK and -1 are folded into IDCANCEL, so callers have three answers to
  // handle.
  return result == IDOK ? IDOK : result == -1 ? -1 : IDCANCEL;
}

}  // namespace zu::print
