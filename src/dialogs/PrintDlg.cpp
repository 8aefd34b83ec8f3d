// The Print dialog: the printer chosen from the layer's printers, its orientation and paper,
// and for a chart whose subsets scroll whether to print the further subset pages.
#include <zodorodu.h>
#include <zodorodu_gdi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chartbase/Printing.h"
#include "dialogs/controls.h"
#include "dialogs/helpentries.h"
#include "dialogs/ctlmsgs.h"
#include "dialogs/printdlg.h"
#include "resources/resources.h"

namespace zu::dialogs {

namespace {

constexpr int kPaperSize = 1080;
constexpr int kPaperSource = 1081;
constexpr int kRevolveBar = 1537;
constexpr int kSetup = 1071;
constexpr WORD kHelpPrint = 340;

// Asks twice: the first call reports the bytes needed, the second fills the buffer. No printers,
// or a failed second call, give an empty list.
std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  DWORD needed = 0, returned = 0;
  EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed, &returned);
  if (needed == 0) return names;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buffer.data(), needed, &needed,
                    &returned))
    return names;
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  // The name pointers lead into the buffer, so the names are copied into strings before it goes
  // away.
  for (DWORD i = 0; i < returned; ++i) names.emplace_back(info[i].pPrinterName ? info[i].pPrinterName : "");
  return names;
}

// The name the driver gives to one of its numbered capabilities (papers or bins), copied
// bounded, with the smaller of the two counts.
std::string CapabilityName(const std::string& printer, const std::string& port, WORD numbers, WORD names,
                           int nameSize, int wanted) {
  // The driver answers two parallel lists, numbers and names, where the entry at one position
  // describes the same paper or bin in both. With no buffer given, the call answers the count
  // alone.
  const int count = ::DeviceCapabilities(printer.c_str(), port.c_str(), numbers, nullptr, nullptr);
  const int nameCount = ::DeviceCapabilities(printer.c_str(), port.c_str(), names, nullptr, nullptr);
  const int n = std::min(count, nameCount);
  // A negative count means that the driver failed or lacks the capability; the empty answer makes
  // ShowPrinter write "Unknown".
  if (n <= 0) return std::string();
  // Each buffer is sized by its own list's count, since the driver fills in the full list; only
  // the search is limited to the smaller count.
  std::vector<WORD> ids(static_cast<size_t>(count));
  std::vector<char> text(static_cast<size_t>(nameCount) * static_cast<size_t>(nameSize) + 1, '\0');
  ::DeviceCapabilities(printer.c_str(), port.c_str(), numbers, reinterpret_cast<LPSTR>(ids.data()), nullptr);
  ::DeviceCapabilities(printer.c_str(), port.c_str(), names, text.data(), nullptr);
  for (int i = 0; i < n; ++i) {
    if (ids[static_cast<size_t>(i)] != wanted) continue;
    // Names sit in fields of fixed width: with 64 bytes each, the name at position 2 starts at
    // byte 128. A name that fills its field has no terminator, so its length is bounded by the
    // width.
    const char* at = text.data() + static_cast<size_t>(i) * static_cast<size_t>(nameSize);
    return std::string(at, strnlen(at, static_cast<size_t>(nameSize)));
  }
  return std::string();
}

// The base class holds the printer name, handle and settings block. Choosing a printer goes
// through SelectPrinter, and ShowPrinter then displays what the block says. The page count lives
// in the scroll bar's position, which the text field mirrors and OnOK reads.
class CPrintDialog : public CPrintDlg {
 public:
  // A null help file becomes an empty string, as a std::string cannot be built from a null
  // pointer.
  CPrintDialog(const char* title, int revolveAllowed, int revolveMaximum, int orientation, int noHelp,
               const char* helpFile, CWnd* parent)
      : CPrintDlg(title, revolveAllowed, revolveMaximum, orientation, noHelp, helpFile, parent, false),
        m_bNoHelp(noHelp != 0),
        m_strHelpFile(helpFile ? helpFile : "") {}
  ~CPrintDialog() override { RemoveHelp(); }

 protected:
  BOOL OnInitDialog() override {
    const HWND s = m_hWnd;
    // The present printer is looked up by its exact name. If it is not listed, the search answers
    // -1, which clears the selection, and Chosen then falls back to the stored name.
    HWND list = ::GetDlgItem(s, kPrinterList);
    for (const std::string& name : PrinterNames())
      ::SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ::SendMessage(list, CB_SETCURSEL,
                  static_cast<WPARAM>(::SendMessage(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>(m_strPrinterName.c_str()))),
                  0);
    if (RevolveAllowed()) {
      // From one graph to the maximum, starting at the maximum; the count waits for its radio.
      CheckRadioRange(s, kCurrent, kRevolve, kCurrent);
      // A maximum below 1 still gives a valid scroll range of 1 to 1.
      const int most = std::max(1, RevolveMaximum());
      HWND bar = ::GetDlgItem(s, kRevolveBar);
      ::SetScrollRange(bar, SB_CTL, 1, most, FALSE);
      ::SetScrollPos(bar, SB_CTL, most, TRUE);
      m_nRevolveCount = most;
      ShowRevolveCount();
      // The current-page radio is checked at the start, so the count is disabled until the other
      // one is clicked.
      EnableRevolveCount(false);
    } else {
      for (int id : {1530, kCurrent, kRevolve, kRevolveCount, kRevolveBar, 1536}) ::ShowWindow(::GetDlgItem(s, id), SW_HIDE);
    }
    if (m_bNoHelp) ::ShowWindow(::GetDlgItem(s, 3), SW_HIDE);
    ShowPrinter();
    Help(s);
    for (int id : {kPrinterList, kCurrent, kRevolve, kRevolveBar, IDOK, IDCANCEL, kSetup, 3}) Help(::GetDlgItem(s, id));
    return TRUE;
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kPrinterList && code == CBN_SELCHANGE) {
      // The printer is switched at once, not on OK, so that the orientation, paper and Setup
      // button shown belong to the new choice.
      SelectPrinter(Chosen().c_str());
      ShowPrinter();
      return TRUE;
    }
    if (code == BN_CLICKED && id == kSetup) {
      OnSetup();
      return TRUE;
    }
    if (code == BN_CLICKED && (id == kCurrent || id == kRevolve)) {
      EnableRevolveCount(id == kRevolve);
      return TRUE;
    }
    // The count is set by the scroll bar, not typed, so the field passes the focus on to it.
    if (code == EN_SETFOCUS && id == kRevolveCount) {
      ::SetFocus(::GetDlgItem(m_hWnd, kRevolveBar));
      return TRUE;
    }
    if (code == BN_CLICKED && id == 3) {
      ::WinHelp(::GetWindow(m_hWnd, GW_OWNER), m_strHelpFile.c_str(), HELP_CONTEXT, kHelpPrint);
      return TRUE;
    }
    return CPrintDlg::OnCommand(wParam, lParam);
  }

  void OnOK() override {
    const std::string name = Chosen();
    // A printer that is already selected is not selected again, so changes made in its setup
    // dialog are kept.
    if (name != m_strPrinterName) SelectPrinter(name.c_str());
    // Mode 1 asks for the further subset pages, 0 for the current one. The count below is stored
    // in both cases, so it has a meaning only with mode 1.
    m_nPrintMode = RevolveAllowed() && ::SendMessage(::GetDlgItem(m_hWnd, kRevolve), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    if (RevolveAllowed()) m_nRevolveCount = ::GetScrollPos(::GetDlgItem(m_hWnd, kRevolveBar), SB_CTL);
    RemoveHelp();
    EndDialog(IDOK);
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // For a scroll bar control lParam carries its window handle, which keeps other scroll messages
    // on the base class's route.
    if (message == WM_HSCROLL && static_cast<HWND>(lParam) == ::GetDlgItem(m_hWnd, kRevolveBar)) {
      OnRevolveScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    }
    if (message == WM_CLOSE) RemoveHelp();
    return CPrintDlg::WindowProc(message, wParam, lParam);
  }

 private:
  // The driver's setup dialog on the open printer, over the settings block itself; OK shows
  // the new settings, Cancel leaves the block as it was.
  void OnSetup() {
    // The driver's dialog needs both an open printer and a settings block to work on.
    if (!m_hPrinter || !m_pDevMode) return;
    // The call takes a writable name, so it gets a copy of its own, cut to 99 characters.
    std::string name = m_strPrinterName.substr(0, 99);
    if (::DocumentProperties(m_hWnd, m_hPrinter, name.data(), m_pDevMode, m_pDevMode,
                             DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER) == IDOK)
      ShowPrinter();
  }

  // One step per arrow or page click within 1..maximum; a thumb moved sets its position.
  void OnRevolveScroll(int code, int carried) {
    HWND bar = ::GetDlgItem(m_hWnd, kRevolveBar);
    const int most = std::max(1, RevolveMaximum());
    // The steps start from the bar's own position, which is the only running record of the count.
    int pos = ::GetScrollPos(bar, SB_CTL);
    switch (code) {
      case SB_LINELEFT:
      case SB_PAGELEFT:
        if (pos > 1) --pos;
        break;
      case SB_LINERIGHT:
      case SB_PAGERIGHT:
        if (pos < most) ++pos;
        break;
      // Ends a scroll whose steps were already handled; the default case would take its position
      // word for a new one.
      case SB_ENDSCROLL: return;
      // Home and End carry no position: they go to the ends.
      case SB_LEFT: pos = 1; break;
      case SB_RIGHT: pos = most; break;
      // Thumb messages carry the new position, held within the range: with a maximum of 5, a
      // carried 9 becomes 5.
      default: pos = std::clamp(carried, 1, most); break;
    }
    ::SetScrollPos(bar, SB_CTL, pos, TRUE);
    ShowRevolveCount();
  }
  void ShowRevolveCount() {
    const int pos = ::GetScrollPos(::GetDlgItem(m_hWnd, kRevolveBar), SB_CTL);
    ::SetWindowText(::GetDlgItem(m_hWnd, kRevolveCount), std::to_string(pos).c_str());
  }
  // The text field and the bar are switched together, and the bar is repainted to show its new
  // state.
  void EnableRevolveCount(bool on) {
    EnableControl(::GetDlgItem(m_hWnd, kRevolveCount), on);
    ::EnableWindow(::GetDlgItem(m_hWnd, kRevolveBar), on ? TRUE : FALSE);
    ::InvalidateRect(::GetDlgItem(m_hWnd, kRevolveBar), nullptr, TRUE);
  }

  // The name selected in the list, or the stored printer name when nothing is selected or the text
  // does not fit.
  std::string Chosen() const {
    HWND list = ::GetDlgItem(m_hWnd, kPrinterList);
    const LRESULT sel = ::SendMessage(list, CB_GETCURSEL, 0, 0);
    if (sel < 0) return m_strPrinterName;
    char name[256] = {};
    // CB_GETLBTEXT takes no buffer size, so the length is tested first; 255 characters and the
    // terminator just fit.
    if (::SendMessage(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(sel), 0) >= static_cast<LRESULT>(sizeof name))
      return m_strPrinterName;
    ::SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(name));
    return name;
  }

  void ShowPrinter() {
    // Without a settings block the printer is shown as portrait, with paper and source unknown.
    const bool landscape = m_pDevMode && m_pDevMode->dmOrientation == DMORIENT_LANDSCAPE;
    ::SendDlgItemMessage(m_hWnd, 1068, STM_SETICON,
                         static_cast<WPARAM>(::LoadIcon(zu::resources::ResourceModule(), MAKEINTRESOURCE(landscape ? 529 : 528))),
                         0);
    ::SetWindowText(::GetDlgItem(m_hWnd, kOrientation),
                    landscape ? zu::resources::TextOr(62126, "Landscape").c_str() : zu::resources::TextOr(62125, "Portrait").c_str());
    std::string paper, source;
    if (m_pDevMode) {
      // 64 and 24 are the field widths that DeviceCapabilities uses for paper names and bin names;
      // a wrong width would cut the names at the wrong places.
      paper = CapabilityName(m_strPrinterName, m_strPortName, DC_PAPERS, DC_PAPERNAMES, 64, m_pDevMode->dmPaperSize);
      source = CapabilityName(m_strPrinterName, m_strPortName, DC_BINS, DC_BINNAMES, 24, m_pDevMode->dmDefaultSource);
    }
    const std::string unknown = zu::resources::TextOr(62124, "Unknown");
    ::SetWindowText(::GetDlgItem(m_hWnd, kPaperSize), paper.empty() ? unknown.c_str() : paper.c_str());
    ::SetWindowText(::GetDlgItem(m_hWnd, kPaperSource), source.empty() ? unknown.c_str() : source.c_str());
    // Matches the test in OnSetup, which does nothing without a settings block.
    EnableControl(::GetDlgItem(m_hWnd, kSetup), m_pDevMode != nullptr);
  }

  void Help(HWND h) { m_help.Add(h, kHelpPrint); }
  void RemoveHelp() { m_help.Clear(); }

  bool m_bNoHelp;
  std::string m_strHelpFile;
  // Emptied on OK, on WM_CLOSE and in the destructor, so that no path leaves help entries for
  // windows that are gone.
  HelpEntries m_help;
};

}  // namespace

std::unique_ptr<CPrintDlg> MakePrintDialog(const char* title, int revolveAllowed, int revolveMaximum,
                                           int orientation, int noHelp, const char* helpFile, CWnd* parent) {
  return std::make_unique<CPrintDialog>(title, revolveAllowed, revolveMaximum, orientation, noHelp, helpFile,
                                        parent);
}

}  // namespace zu::dialogs
